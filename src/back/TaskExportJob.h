#pragma once

#include "src/back/TaskBase.h"

#include <QString>

#include <atomic>
#include <functional>

// Copies a slicing result to a file the user chose, on the task thread: the
// whole job, or only its G-code (what follows the gx header). Exports often
// go to a memory card, where a large job takes seconds; the window stays
// usable and the copy can be cancelled. The chosen file is replaced whole or
// not at all, so a failed, cancelled or killed export leaves a file of that
// name as it was.
class TaskExportJob : public TaskBase {
    Q_OBJECT
public:
    // Told the bytes copied so far and the whole; false stops the copy.
    using Watch = std::function<bool(qint64 copied, qint64 total)>;

    TaskExportJob();
    ~TaskExportJob() override;

    // GUI thread, while the task thread is idle.
    void setArgs(const QString& source, const QString& target, bool gcodeOnly);

    void abort() override;
    bool canAbort() const override;
    // The job file is the result an edit removes, and edits wait for tasks:
    // what is copied is never the document.
    bool readsDocument() const override;
    QString description() const override;
    void run() override;

    // The copy itself, on any thread: true when `target` holds it. False
    // with `why` telling the user the reason, or with `why` empty when the
    // watch stopped it. The G-code of a gx job starts where its header
    // (engine::GXFileHeader) says, after the header and inside the file.
    static bool copy(const QString& source, const QString& target, bool gcodeOnly, QString& why,
                     const Watch& watch = Watch());

private:
    QString m_source;
    QString m_target;
    bool m_gcodeOnly = false;
    std::atomic<bool> m_abortRequested{false};
};
