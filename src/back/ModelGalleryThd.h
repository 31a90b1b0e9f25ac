#pragma once

#include "src/back/DblEvent.h"
#include "src/back/Singleton.h"
#include "src/back/WaitEvent.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class QGLContext;

namespace graph {
class Model;
typedef std::vector<std::shared_ptr<Model>> ModelPtrs;
} // namespace graph

// The model gallery's own worker: it reads a model file the user adds to the
// gallery (to check it and to have models for the thumbnail), copies the
// file into the gallery folder and sets the models on the plate. It owns an
// OpenGL context that shares with the 3-D view's, as the task thread does,
// because reading a model builds display lists; the task thread stays free
// for the document meanwhile.
//
// The models read here never enter the document: they get no number, and
// nothing shared of the graph library is touched (graph/THREADS.md).
//
// Threads: init, preProcModel, isBusy, waitIdle and exit are called on the
// GUI thread; run() and updateCall run on the worker. The two paths are
// written only while no request is pending and copied by the worker before
// it answers. Both signals are emitted on the worker.
//
// Made on first use and never destroyed.
class ModelGalleryThd : public QThread, public Singleton<ModelGalleryThd> {
    Q_OBJECT
public:
    using Singleton<ModelGalleryThd>::instance;

    // Once, by the 3-D view, with its context before it is made current.
    // Starts the worker; when a shared context cannot be made, the worker
    // runs without one.
    void init(QGLContext* ctx);

    // Hands a file over: read `src`, copy it to `dst`. False, with nothing
    // changed, while the previous file is in work or the worker is not
    // running (never started, or asked to exit).
    bool preProcModel(const QString& src, const QString& dst);
    // A file is in work.
    bool isBusy() const;
    // One wait of at most ms milliseconds for the file in work.
    void waitIdle(unsigned long ms);
    // Asks the worker to end once the file in work is done and waits at most
    // ms milliseconds; true when it has ended. Hides QThread::exit.
    bool exit(int ms);

    // The reader's progress callback; `thread` is the gallery thread.
    static void updateCall(int percent, void* thread);

signals:
    // -1 when a file starts, the reading's 0 to 95, 100 when it was copied.
    void progressUpdated(int percent);
    // Once per file: the models read (empty when reading failed) and an
    // error text, empty on success. The worker is idle again by then, so a
    // receiver may hand over the next file at once.
    void procFinished(graph::ModelPtrs models, QString errorStr);

protected:
    void run() override;

private:
    friend class Singleton<ModelGalleryThd>;
    ModelGalleryThd();
    ~ModelGalleryThd() override;

    // One request: the answer's error text, empty on success.
    QString process(const QString& src, const QString& dst, graph::ModelPtrs& models);

    QGLContext* m_context = nullptr;
    WaitEvent m_contextReady{false};
    QString m_src;
    QString m_dst;
    // True from the hand-over until the answer is about to be sent.
    DblEvent m_request{false};
    std::atomic<bool> m_exit{false};
};
