/*
 * Names temporary files after the process that owns them and deletes files whose owner has gone. A
 * live instance holds a one-byte shared-memory segment keyed by its pid. removeTempFiles reads the
 * owner pid back from each file name and asks isLock, which needs both a running process of that
 * id and a segment that can be attached. Both constructors call lock first, so the mark exists
 * before any file can be named.
 */
#include "engine/src/TempFileMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <signal.h>

namespace engine {

namespace {

QString markKey(const QString& pid) {
    return QStringLiteral("ZQ_%1").arg(pid);
}

QString ownPid() {
    return QString::number(QCoreApplication::applicationPid());
}

// A process of that id exists (perhaps under another user).
bool processExists(const QString& pid) {
    bool ok = false;
    const qint64 id = pid.toLongLong(&ok);
    // Ids that are zero, negative or outside pid_t are refused, because kill with 0 or a negative
    // id addresses process groups rather than one process.
    if (!ok || id <= 0 || id != static_cast<pid_t>(id)) {
        return false;
    }
    // Signal 0 only probes. EPERM means the process exists but belongs to someone else.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

} // namespace

// The default folder stays as given, relative to the working directory, unlike a path passed
// through setPath.
TempFileMgr::TempFileMgr() : m_path(QStringLiteral(".")) {
    lock();
}

TempFileMgr::TempFileMgr(const QString& path) {
    lock();
    setPath(path);
}

TempFileMgr::~TempFileMgr() = default; // the segment goes with its last user

bool TempFileMgr::lock() {
    m_mark.setKey(markKey(ownPid()));
    // create fails when a segment with this key already exists; the constructors ignore the
    // result.
    return m_mark.create(1, QSharedMemory::ReadWrite);
}

void TempFileMgr::setPath(const QString& path) {
    QDir().mkpath(path);
    m_path = QFileInfo(path).absoluteFilePath();
}

QString TempFileMgr::getTempFile(const QString& name) const {
    // For a/b.tar.gz the base is b and the suffix is gz, giving folder/b_<pid>.gz.
    const QString fileName = QFileInfo(name).fileName();
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    QString result = m_path + QLatin1Char('/') + base + QLatin1Char('_') + ownPid();
    if (!suffix.isEmpty()) {
        result += QLatin1Char('.') + suffix;
    }
    return result;
}

void TempFileMgr::removeTempFiles(const QString& prefix) const {
    QDir dir(m_path);
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files);
    for (const QString& name : names) {
        const QString base = name.section(QLatin1Char('.'), 0, 0);
        // For QXTemp0_0_1234.qxm the base is QXTemp0_0_1234 and the owner is 1234. A name without
        // "_" yields the whole base, which counts as not running unless it parses as a number.
        const QString owner = base.mid(base.lastIndexOf(QLatin1Char('_')) + 1);
        if (!isLock(owner)) {
            QFile::remove(dir.filePath(name));
        }
    }
}

bool TempFileMgr::isLock(const QString& pid) {
    // A mark outlives an instance that crashed (a segment is only removed by
    // its last user), so the process itself must still run too.
    if (!processExists(pid)) {
        return false;
    }
    QSharedMemory mark(markKey(pid));
    if (!mark.attach(QSharedMemory::ReadWrite)) {
        return false;
    }
    mark.detach();
    return true;
}

} // namespace engine
