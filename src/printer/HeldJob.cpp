#include "src/printer/HeldJob.h"

#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Each batch of this process gets a name of its own: a stopped upload may
// still be reading the last batch's file when the next batch begins.
int g_lastNumber = 0;

std::atomic<HeldJob::CopyObserver> g_observer{nullptr};
std::atomic<void*> g_observerUser{nullptr};

// A job is read in blocks this large; a cancel is seen between two of them.
constexpr size_t kCopyBlock = 1 << 20;
// Copies begun again when the source changed while it was read, before the
// job counts as unreadable: a program that is still writing it.
constexpr int kCopyAttempts = 3;

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether a file kept its contents between two looks at it: a write in
// place moves its change time, whatever it does to the modification time.
bool unchanged(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && sameTime(a.st_mtim, b.st_mtim) &&
           sameTime(a.st_ctim, b.st_ctim);
}

struct CopyResult {
    enum End { Done, Changed, ReadFailed, WriteFailed, Cancelled } end = Done;
    int error = 0;
};

// Copies the open file once, from its start: Changed when it was written to
// while it was read, so that what was copied may be of two versions.
CopyResult copyOnce(int in, int out, std::vector<char>& block, const std::atomic<bool>& cancelled) {
    CopyResult r;
    auto fail = [&](CopyResult::End end, int error) {
        r.end = end;
        r.error = error;
        return r;
    };
    struct stat before;
    if (::fstat(in, &before) != 0 || ::lseek(in, 0, SEEK_SET) != 0)
        return fail(CopyResult::ReadFailed, errno);
    if (::ftruncate(out, 0) != 0 || ::lseek(out, 0, SEEK_SET) != 0)
        return fail(CopyResult::WriteFailed, errno);
    long long copied = 0;
    for (;;) {
        if (const HeldJob::CopyObserver observer = g_observer.load())
            observer(g_observerUser.load());
        if (cancelled.load())
            return fail(CopyResult::Cancelled, 0);
        const ssize_t n = ::read(in, block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(CopyResult::ReadFailed, errno);
        }
        if (n == 0)
            break;
        for (ssize_t written = 0; written < n;) {
            const ssize_t w =
                ::write(out, block.data() + written, static_cast<size_t>(n - written));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return fail(CopyResult::WriteFailed, errno);
            }
            written += w;
        }
        copied += n;
    }
    struct stat after;
    if (::fstat(in, &after) != 0)
        return fail(CopyResult::ReadFailed, errno);
    if (!unchanged(before, after) || copied != static_cast<long long>(before.st_size))
        r.end = CopyResult::Changed;
    return r;
}

} // namespace

// What the copying thread and the job share. The owner goes away without
// waiting for the thread: it only says so, under the lock, and the thread
// then removes what it wrote itself.
struct HeldJob::Copy {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    HeldJob* owner = nullptr; // null once the owner has gone
    bool running = true;
};

const char* const HeldJob::kPrefix = "send";

void HeldJob::setCopyObserver(CopyObserver observer, void* user) {
    g_observerUser.store(user);
    g_observer.store(observer);
}

HeldJob::HeldJob(const QString& source, JobOrigin origin) : m_path(source) {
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
    // A link shares the file's contents with no copying, and keeps the job
    // as sent only where the file is never rewritten in place. A symbolic
    // link is followed to the job itself.
    if (origin == JobOrigin::Own &&
        ::linkat(AT_FDCWD, QFile::encodeName(source).constData(), AT_FDCWD,
                 QFile::encodeName(own).constData(), AT_SYMLINK_FOLLOW) == 0) {
        m_path = own;
        m_ownPath = own;
        m_held = true;
        m_ready = true;
        return;
    }
    // Another file system, one without links, or a file of the user's.
    m_path = own;
    m_ownPath = own;
    startCopy(source);
}

HeldJob::~HeldJob() {
    bool copying = false;
    if (m_copy) {
        std::lock_guard<std::mutex> lock(m_copy->mutex);
        m_copy->cancelled.store(true);
        m_copy->owner = nullptr;
        copying = m_copy->running;
    }
    // A copy still running removes its file itself once it sees the cancel;
    // one that ended may have done so before its end reached this job.
    if (m_held || (m_copy && !copying))
        QFile::remove(m_ownPath);
}

void HeldJob::startCopy(const QString& source) {
    m_copy = std::make_shared<Copy>();
    m_copy->owner = this;
    const std::shared_ptr<Copy> copy = m_copy;
    // Opened here: the job is the file as it was when it was sent, whatever
    // takes its name before the copy has read it.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    const int openError = in < 0 ? errno : 0;
    const QByteArray to = QFile::encodeName(m_path);
    const QString sourcePath = source;
    const QString ownPath = m_path;
    auto work = [copy, in, openError, to, sourcePath, ownPath] {
        CopyResult r;
        const int out =
            in < 0 ? -1 : ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (in < 0) {
            r.end = CopyResult::ReadFailed;
            r.error = openError;
        } else if (out < 0) {
            r.end = CopyResult::WriteFailed;
            r.error = errno;
        } else {
            std::vector<char> block(kCopyBlock);
            for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
                r = copyOnce(in, out, block, copy->cancelled);
                if (r.end != CopyResult::Changed)
                    break;
            }
            if (::close(out) != 0 && r.end == CopyResult::Done) {
                r.end = CopyResult::WriteFailed;
                r.error = errno;
            }
        }
        if (in >= 0)
            ::close(in);
        const bool kept = r.end == CopyResult::Done;
        std::lock_guard<std::mutex> lock(copy->mutex);
        copy->running = false;
        if (!kept || !copy->owner)
            ::unlink(to.constData());
        if (!copy->owner)
            return;
        // The batch's own name could not be written: the job is read where
        // it lies, as it was before there was a name of the batch's own.
        const bool fallBack = r.end == CopyResult::WriteFailed;
        if (fallBack) {
            qWarning().noquote() << QStringLiteral("The job %1 is read where it lies: it could "
                                                   "not be copied as %2: %3")
                                        .arg(sourcePath, ownPath, errorText(r.error));
        }
        Copied copied;
        copied.ready = kept || fallBack;
        copied.path = fallBack ? sourcePath : ownPath;
        copied.changed = r.end == CopyResult::Changed;
        if (r.end == CopyResult::ReadFailed || copied.changed)
            copied.unreadFile = sourcePath;
        if (r.end == CopyResult::ReadFailed)
            copied.readError = errorText(r.error);
        HeldJob* owner = copy->owner;
        // Posted to the owner, which the lock keeps alive until then; once
        // it is gone, so is the event.
        QMetaObject::invokeMethod(
            owner, [owner, copied] { owner->onCopied(copied); }, Qt::QueuedConnection);
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error& e) {
        // No thread to copy on: the job is read where it lies.
        qWarning().noquote() << QStringLiteral("The job %1 is read where it lies: no thread to "
                                               "copy it on: %2")
                                    .arg(source, QString::fromLocal8Bit(e.what()));
        if (in >= 0)
            ::close(in);
        m_copy.reset();
        m_path = source;
        m_ready = true;
    }
}

void HeldJob::onCopied(const Copied& copied) {
    m_ready = copied.ready;
    m_path = copied.path;
    m_held = copied.ready && copied.path == m_ownPath;
    m_unreadFile = copied.unreadFile;
    // Said in the window's language, on the window's thread.
    m_readError =
        copied.changed ? TextMgr::get(TextId::MsgJobChangedWhileCopied) : copied.readError;
    emit finished(m_ready);
}
