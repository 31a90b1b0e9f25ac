#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Where the job of a send comes from.
enum class JobOrigin {
    // The program's own slicing result: only ever removed or replaced by a
    // rename, never rewritten in place.
    Own,
    // A file the program did not write, such as a job the user loaded:
    // another program may rewrite it in place at any time.
    User,
};

// The job of a multi-printer send under a name of the batch's own, so that
// every printer of the batch gets the job as it was sent, whatever becomes of
// the file it came from: a sliced result is removed by the next plate edit, a
// load or an undo, and the next slice writes a new one under the same name; a
// job the user loaded may be written over by another program.
//
// The name is "send<n>_<pid>.<suffix>" in the program's temporary folder. The
// program's own result is held by a hard link, made at once (no bytes are
// copied); any other file is copied, on a thread of its own so that the
// window never waits for a large job. The process id stays the last part of
// the name, as in every temporary file of the program, so that a later start
// removes the files of a program that was killed. GUI thread only.
class HeldJob : public QObject {
    Q_OBJECT

public:
    HeldJob(const QString& source, JobOrigin origin);
    // Removes the batch's own name and ends a copy still running without
    // waiting for it; the source stays as it is.
    ~HeldJob() override;
    HeldJob(const HeldJob&) = delete;
    HeldJob& operator=(const HeldJob&) = delete;

    // Whether the job can be read from path(): at once for a link, once
    // finished has come for a copy.
    bool ready() const { return m_ready; }
    // The file the uploads read: the batch's own, or the source itself where
    // the batch's own could not be written (the log says why).
    const QString& path() const { return m_path; }
    bool held() const { return m_held; }
    // After a finished(false): the file that could not be read, and why.
    const QString& unreadFile() const { return m_unreadFile; }
    const QString& readError() const { return m_readError; }

    // The names start with this.
    static const char* const kPrefix;

    // For tests: called on the thread that copies a job, before each block it
    // reads, so a test can tell that the window's thread does not copy, and
    // change the source while it is copied. Null removes the observer.
    using CopyObserver = void (*)(void* user);
    static void setCopyObserver(CopyObserver observer, void* user);

signals:
    // A copy ended: the job is ready, or could not be read (unreadFile and
    // readError say why). Never emitted for a link, nor from the constructor.
    void finished(bool ready);

private:
    struct Copy;
    // How a copy ended, as its thread hands it over.
    struct Copied {
        bool ready = false;
        QString path;
        bool changed = false; // the source kept changing while it was read
        QString unreadFile;
        QString readError;
    };
    void startCopy(const QString& source);
    void onCopied(const Copied& copied);

    QString m_path;
    QString m_ownPath;
    bool m_held = false;
    bool m_ready = false;
    QString m_unreadFile;
    QString m_readError;
    std::shared_ptr<Copy> m_copy;
};
