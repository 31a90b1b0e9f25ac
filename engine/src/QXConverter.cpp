/*
 * Builds the job's target from the slicer program's output under a temporary name beside the
 * target, then renames it into place. For a ".gx" target, writeGx writes a header built from the
 * two thumbnails' sizes, then the thumbnails and the output's bytes, and checks the file's length
 * against the header's G-code offset; the print time and filament are then patched into the file.
 * Any other target gets a plain byte copy. Failures travel as std::runtime_error inside
 * convertGcode, which logs them, deletes both the temporary file and the target, and returns
 * false.
 */
#include "engine/src/QXConverter.h"

#include "qxmesh/src/Log.h"

#include "engine/src/GXFileHeader.h"
#include "engine/src/SliceProfile.h"
#include "engine/src/Utils.h"
#include "graph/src/GcodeInfo.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Read size of writeFile's copy loop; the buffer is allocated once at this size and reused for
// every block.
constexpr qint64 kBlockSize = 4096;

// A thumbnail's bytes; a missing or unreadable one counts as absent, which
// keeps the header's offsets true to what follows it.
QByteArray readThumb(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile::write may take fewer bytes than asked, so a short write counts as failure and no file
// goes on with a gap in it.
void writeAll(QFile& out, const QByteArray& bytes) {
    if (out.write(bytes) != bytes.size()) {
        throw std::runtime_error("fail to write file " + out.fileName().toStdString());
    }
}

void writeGx(const QString& tmp, const QString& output, const GHeaderFlags& flags,
             const SliceProfile& profile, const QString& thumb0, const QString& thumb1) {
    const QByteArray thumb0Bytes = readThumb(thumb0);
    const QByteArray thumb1Bytes = readThumb(thumb1);
    GXFileHeader header;
    // The header records the thumbnails' lengths, so both are read before it is built, and it is
    // built from the sizes actually read.
    Utils::makeGxHeader(header, profile, static_cast<uint32_t>(thumb0Bytes.size()),
                        static_cast<uint32_t>(thumb1Bytes.size()), Utils::getGxHeaderFlags(flags));

    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("fail to open file " + tmp.toStdString());
    }
    writeAll(out, header.toBytes());
    writeAll(out, thumb0Bytes);
    writeAll(out, thumb1Bytes);
    // The output's length, needed for the size check below; -1 means the output could not be read
    // or appended.
    const qint64 gcode = QXConverter::writeFile(out, output);
    if (gcode < 0 || !out.flush()) {
        throw std::runtime_error("fail to write file " + tmp.toStdString());
    }
    // Closed before the size check so the length on disk includes every buffered byte; for
    // example, a gcodeOffset of 1000 and 5000 bytes of output must give a file of exactly 6000
    // bytes.
    out.close();
    // Everything the header promises must be in the file.
    if (QFile(tmp).size() != static_cast<qint64>(header.gcodeOffset) + gcode) {
        throw std::runtime_error("short file " + tmp.toStdString());
    }
}

void copyOutput(const QString& tmp, const QString& output) {
    QFile::remove(tmp);
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("fail to open file " + tmp.toStdString());
    }
    // out stays open here and is closed when it goes out of scope at return, before convertGcode
    // renames the file.
    if (QXConverter::writeFile(out, output) < 0 || !out.flush()) {
        throw std::runtime_error("fail to write file " + tmp.toStdString());
    }
}

} // namespace

// Reads 4096-byte blocks until read returns 0 at end of file; a 10000-byte file takes blocks of
// 4096, 4096 and 1808 and returns 10000. On failure, the bytes already written stay in out.
qint64 QXConverter::writeFile(QFile& out, const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QByteArray block(static_cast<int>(kBlockSize), '\0');
    qint64 total = 0;
    for (;;) {
        const qint64 got = in.read(block.data(), kBlockSize);
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            return total;
        }
        if (out.write(block.constData(), got) != got) {
            return -1;
        }
        total += got;
    }
}

bool QXConverter::convertGcode(SliceScene& scene, const QString& target, const QString& output,
                               const GHeaderFlags& flags, const SliceProfile& profile,
                               const graph::GTimeParam& timeParam, const QString& thumb0,
                               const QString& thumb1, graph::GcodeInfo& info, bool analyse) {
    // The temporary file sits beside the target, for example "job.gx" becomes "job.gx.tmp", so the
    // rename stays within one folder.
    const QString tmp = target + QStringLiteral(".tmp");
    try {
        // Runs before conversion so that info's print time and filament are ready for the ".gx"
        // patch below.
        if (analyse) {
            Utils::getGcodeInformation(scene, output, timeParam, profile.extruderSwitchTime, info);
        }
        // The suffix test ignores case, so "JOB.GX" gets a header too.
        if (target.endsWith(QStringLiteral(".gx"), Qt::CaseInsensitive)) {
            writeGx(tmp, output, flags, profile, thumb0, thumb1);
            // Any nonzero result from the patch counts as failure.
            if (Utils::updatePrintTimeAndMaterial(tmp, info.printTime, info.filamentR,
                                                  info.filamentL) != 0) {
                throw std::runtime_error("fail to update file " + tmp.toStdString());
            }
        } else {
            copyOutput(tmp, output);
        }
        // An existing target is not replaced; the caller removes it first.
        return QFile::rename(tmp, target);
    } catch (const std::exception& e) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", e.what());
    } catch (...) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "[%s, %d]: Unknown Exception!\n", __FILE__,
                      __LINE__);
    }
    // A half-written file is of no use to anyone.
    QFile::remove(tmp);
    // The target is removed as well, so a failed job leaves no target at all.
    QFile::remove(target);
    return false;
}

} // namespace engine
