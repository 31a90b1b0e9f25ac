#include "src/back/LogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <mutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::mutex g_mutex;
QString g_folder; // the folder of the claim; empty before one
QString g_path;   // the log claimed there
int g_lock = -1;  // the descriptor that holds the lock on it

enum class Lock { Taken, Held, Failed };

// Locks `path` (created when missing) for this process alone, without
// waiting. The descriptor is closed when the program starts another, so a
// program it started cannot keep the log held after it ends.
Lock lock(const QString& path, int& fd) {
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Lock::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return Lock::Taken;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    fd = -1;
    return held ? Lock::Held : Lock::Failed;
}

// The own logs of programs that have ended: no one holds them any more.
void removeEndedOwnLogs(const QDir& folder, const QString& keep) {
    const QStringList own = folder.entryList({QStringLiteral("ui-*.log")}, QDir::Files);
    for (const QString& name : own) {
        const QString path = folder.filePath(name);
        int fd = -1;
        if (path == keep || lock(path, fd) != Lock::Taken) {
            continue;
        }
        QFile::remove(path);
        ::close(fd);
    }
}

} // namespace

namespace LogFile {

QString claim(const QString& folder, QString* taken) {
    std::lock_guard<std::mutex> guard(g_mutex);
    if (g_lock >= 0) {
        ::close(g_lock);
        g_lock = -1;
    }
    const QDir dir(folder);
    const QString shared = dir.filePath(QLatin1String(kName));
    QString path = shared;
    int fd = -1;
    // A lock that cannot be had for another reason (a file system without
    // locks) leaves the log as it always was: "ui.log", rewritten.
    if (lock(shared, fd) == Lock::Held) {
        path = dir.filePath(QStringLiteral("ui-%1.log").arg(QCoreApplication::applicationPid()));
        if (lock(path, fd) != Lock::Taken) {
            fd = -1;
        }
    }
    if (taken) {
        *taken = path == shared ? QString() : shared;
    }
    g_lock = fd;
    g_folder = folder;
    g_path = path;
    removeEndedOwnLogs(dir, path);
    return path;
}

QString current(const QString& folder) {
    std::lock_guard<std::mutex> guard(g_mutex);
    return !g_folder.isEmpty() && folder == g_folder ? g_path
                                                     : QDir(folder).filePath(QLatin1String(kName));
}

} // namespace LogFile
