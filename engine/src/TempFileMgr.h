#pragma once

#include <QSharedMemory>
#include <QString>

namespace engine {

// Names the temporary files of slicing jobs and removes those that instances
// no longer running left behind. Several instances share one folder: every
// name carries the process id of its owner after its last "_", and a running
// instance marks itself alive with a one-byte shared-memory segment "ZQ_<pid>".
class TempFileMgr {
public:
    TempFileMgr();
    explicit TempFileMgr(const QString& path);
    ~TempFileMgr();
    TempFileMgr(const TempFileMgr&) = delete;
    TempFileMgr& operator=(const TempFileMgr&) = delete;
    // The program's instance (Singleton<TempFileMgr>) gives its mark up when
    // the process exits, so a later instance does not take its files for a
    // running one's.
    static constexpr bool kDestroyAtExit = true;

    // Marks this process alive; false when the mark could not be made.
    bool lock();
    // The folder, created with its parents when missing; kept as absolute path.
    void setPath(const QString& path);
    const QString& path() const { return m_path; }

    // folder/<base>_<pid>[.<suffix>]: the base is the name up to its first
    // ".", the suffix what follows its last one. Touches no file.
    QString getTempFile(const QString& name) const;
    // Deletes the folder's files whose names begin with prefix (any case)
    // and whose owner no longer runs. Failures are skipped.
    void removeTempFiles(const QString& prefix) const;
    // Whether a running instance of the program has the process id pid.
    static bool isLock(const QString& pid);

private:
    QSharedMemory m_mark;
    QString m_path;
};

} // namespace engine
