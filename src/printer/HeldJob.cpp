#include "src/printer/HeldJob.h"

#include "src/back/PathMgr.h"
#include "src/back/Utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Each batch of this process gets a name of its own: a stopped upload may
// still be reading the last batch's file when the next batch begins.
int g_lastNumber = 0;

} // namespace

const char* const HeldJob::kPrefix = "send";

HeldJob::HeldJob(const QString& source) : m_path(source) {
    const QString folder = PathMgr::instance()->appTempDir;
    QDir().mkpath(folder);
    QString name = QStringLiteral("%1%2_%3")
                       .arg(QLatin1String(kPrefix))
                       .arg(++g_lastNumber)
                       .arg(QCoreApplication::applicationPid());
    const QString suffix = QFileInfo(source).suffix();
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    const QString own = Utils::joinPath(folder, name);
    // Left by an earlier program that had this process id.
    QFile::remove(own);
    // A link shares the file's contents with no copying; the file it came
    // from is only ever removed or replaced by a rename, never rewritten in
    // place, so the link keeps the job as sent. A symbolic link is followed
    // to the job itself.
    if (::linkat(AT_FDCWD, QFile::encodeName(source).constData(), AT_FDCWD,
                 QFile::encodeName(own).constData(), AT_SYMLINK_FOLLOW) != 0) {
        // Another file system, or one without links.
        const QString linkError = QString::fromLocal8Bit(std::strerror(errno));
        QFile file(source);
        if (!file.copy(own)) {
            qWarning().noquote() << QStringLiteral(
                                        "The job %1 is read where it lies: it could be neither "
                                        "linked (%2) nor copied (%3) as %4")
                                        .arg(source, linkError, file.errorString(), own);
            return;
        }
    }
    m_path = own;
    m_held = true;
}

HeldJob::~HeldJob() {
    if (m_held)
        QFile::remove(m_path);
}
