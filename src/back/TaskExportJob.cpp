/*
 * Exports a slicing result as a task. run builds a watch that reports changed percentages and
 * answers false once abort has raised the flag. copy streams the source into the atomic file in 64
 * KiB chunks, starting at the file's start or at the G-code offset in the gx header, and commits
 * only after every write and the close succeeded. A false result with an empty reason is a cancel
 * and emits aborted; any other reason becomes a SaveFile error.
 */
#include "src/back/TaskExportJob.h"

#include "src/back/TaskSaveFile.h"
#include "src/back/TextMgr.h"

#include "engine/src/GXFileHeader.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"

#include <QFile>
#include <QtEndian>

namespace {

using engine::GXFileHeader;

constexpr qint64 kCopyChunk = 65536;
// Progress is told at most this often in bytes: a report per chunk would
// flood the window's queue on a fast disk.
constexpr qint64 kReportEvery = 4 * 1024 * 1024;

} // namespace

TaskExportJob::TaskExportJob() = default;

TaskExportJob::~TaskExportJob() = default;

void TaskExportJob::setArgs(const QString& source, const QString& target, bool gcodeOnly) {
    m_source = source;
    m_target = target;
    m_gcodeOnly = gcodeOnly;
    // Cleared here so that a stop asked during an earlier run does not cancel this one.
    m_abortRequested = false;
}

void TaskExportJob::abort() {
    // Only raises the flag; the watch reads it every 4 MiB of copying, so the copy ends at the
    // next such point.
    m_abortRequested = true;
}

bool TaskExportJob::canAbort() const {
    return true;
}

bool TaskExportJob::readsDocument() const {
    return false;
}

QString TaskExportJob::description() const {
    return TextMgr::get(TextId::TaskSavingFile) + QLatin1Char(' ') + m_target;
}

void TaskExportJob::run() {
    report(0, description());
    int told = 0;
    const Watch watch = [this, &told](qint64 copied, qint64 total) {
        // An empty source counts as done; for example, 3 MiB copied of 12 MiB gives 25.
        const int percent = total > 0 ? int(copied * 100 / total) : 100;
        if (percent != told) {
            told = percent;
            report(percent, description());
        }
        return !m_abortRequested.load();
    };
    QString why;
    if (copy(m_source, m_target, m_gcodeOnly, why, watch)) {
        qxmesh::logText("exported %s to %s\n", m_gcodeOnly ? "the G-code" : "the job",
                        QFile::encodeName(m_target).constData());
        return;
    }
    if (why.isEmpty()) {
        emit aborted();
        return;
    }
    qxmesh::logAt(qxmesh::LogLevel::Error, "export to %s failed: %s\n",
                  QFile::encodeName(m_target).constData(), why.toUtf8().constData());
    emit errored(TaskError{TaskError::SaveFile, why});
}

bool TaskExportJob::copy(const QString& sourcePath, const QString& targetPath, bool gcodeOnly,
                         QString& why, const Watch& watch) {
    why.clear();
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        why = source.errorString();
        return false;
    }
    qint64 offset = 0;
    if (gcodeOnly) {
        char header[GXFileHeader::kSize];
        // A file shorter than the header reads fewer bytes; that leaves offset 0, which the check
        // below refuses.
        const qint64 got = source.read(header, GXFileHeader::kSize);
        if (got < 0) {
            why = source.errorString();
            return false;
        }
        offset = got == GXFileHeader::kSize
                     ? qFromLittleEndian<quint32>(header + GXFileHeader::kGcodeOffsetAt)
                     : 0;
        // The G-code follows the header and lies inside the file; a job that
        // does not say so is no job of ours.
        if (offset < GXFileHeader::kSize || offset > source.size()) {
            // No system error applies here, so the user gets the generic save-failed text with the
            // target path.
            why = TextMgr::get(TextId::MsgSaveFileFailed) + QLatin1Char(' ') + targetPath;
            return false;
        }
    }
    if (!source.seek(offset)) {
        why = source.errorString();
        return false;
    }
    // Written beside the target and renamed over it once complete.
    qxmesh::AtomicFile replaced(QFile::encodeName(targetPath).toStdString());
    if (!replaced.open()) {
        why = TaskSaveFile::failureText(targetPath);
        return false;
    }
    // QFile writes to the path that replaced hands out, so the loop never touches targetPath
    // directly.
    QFile target(QFile::decodeName(replaced.writePath().c_str()));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        why = target.errorString();
        return false;
    }
    const qint64 total = source.size() - offset;
    qint64 copied = 0;
    qint64 nextReport = 0;
    QByteArray buffer(int(kCopyChunk), Qt::Uninitialized);
    for (;;) {
        // The watch is first asked at 0 bytes, then each time 4 MiB more have gone. For example, a
        // 10 MiB copy asks at 0, 4 and 8 MiB, and once more after the commit.
        if (watch && copied >= nextReport) {
            nextReport = copied + kReportEvery;
            if (!watch(copied, total)) {
                return false;
            }
        }
        const qint64 got = source.read(buffer.data(), kCopyChunk);
        if (got < 0) {
            why = source.errorString();
            return false;
        }
        if (got == 0) {
            break;
        }
        // A full card takes part of a chunk without a word; the next write
        // of the rest says why.
        for (qint64 done = 0; done < got;) {
            const qint64 written = target.write(buffer.constData() + done, got - done);
            // A write of 0 bytes with no error set still fails, with the generic failure text for
            // the target.
            if (written <= 0) {
                why = target.error() != QFileDevice::NoError
                          ? target.errorString()
                          : TaskSaveFile::failureText(targetPath);
                return false;
            }
            done += written;
        }
        copied += got;
    }
    // The close writes what is buffered and keeps a failure of it.
    target.close();
    if (target.error() != QFileDevice::NoError) {
        why = target.errorString();
        return false;
    }
    if (!replaced.commit()) {
        why = TaskSaveFile::failureText(targetPath);
        return false;
    }
    // The final 100 % report; its answer is ignored because the file is already in place.
    if (watch) {
        watch(total, total);
    }
    return true;
}
