#pragma once

#include "src/back/Singleton.h"

#include "engine/src/Slicer.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace engine {
struct SliceProfile;
}

// The application's holder of the slicing engine: one slicer over the
// document, made once and reused by every slice. It makes no OpenGL object:
// its first use may be an abort on the GUI thread before any slice ran.
//
// Threads: slice runs on the task thread; abortSlice and errorString may be
// called from any thread.
class SliceMgr : public QObject, public Singleton<SliceMgr> {
public:
    using Singleton<SliceMgr>::instance;

    // A holder over another document; the application's one is made by
    // instance(). When no slicer can be made over the scene, every slice
    // fails with the engine's text.
    explicit SliceMgr(std::shared_ptr<engine::SliceScene> scene);
    ~SliceMgr() override;

    // The engine's result: 0 done, 1 cancelled, anything else failed (its
    // text is then in errorString). Null thumbnails are written as none.
    int slice(std::vector<std::shared_ptr<graph::Model>>& models, engine::SliceProfile& profile,
              const graph::GTimeParam& param, const QImage* image, const QImage* image2,
              const QString& path, graph::GcodeInfo& info, engine::ProgressCallback cb, void* user);
    // Stops the running slice; nothing when none runs.
    void abortSlice();
    QString errorString() const;
    // Why the last slice failed, as the engine tells it (the slicer
    // program's own reason where it gave one); empty when it did not fail or
    // the engine says nothing more than errorString.
    QString errorReason() const;

private:
    friend class Singleton<SliceMgr>;
    SliceMgr();

    std::unique_ptr<engine::Slicer> m_slicer;
    mutable QMutex m_errorLock;
    QString m_errorString;
    QString m_errorReason;
};
