/*
 * Fills in and patches the fixed-size header that opens a gx file, and offers small path and
 * analysis helpers for a slicing job. makeGxHeader places the thumbnails right after the header
 * and the G-code after them, and turns float settings into whole units. updatePrintTimeAndMaterial
 * later overwrites only the time and filament fields of a written file. Every float-to-integer
 * step goes through truncated or rounded, which clamp instead of overflowing.
 */
#include "engine/src/Utils.h"

#include "engine/src/GXFileHeader.h"
#include "engine/src/SliceProfile.h"
#include "engine/src/SliceScene.h"
#include "graph/src/GcodeInfo.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// A non-negative whole part of v that fits T; NaN and negatives give 0.
template <class T>
T truncated(float v) {
    // Written as !(v > 0) so that NaN, for which every comparison is false, lands here too.
    if (!(v > 0)) {
        return 0;
    }
    const float max = static_cast<float>(std::numeric_limits<T>::max());
    // For uint32_t the limit becomes 4294967296.0f in float, so >= catches every value whose cast
    // would overflow.
    return v >= max ? std::numeric_limits<T>::max() : static_cast<T>(v);
}

// The whole number nearest to v that fits T; NaN and negatives give 0. For
// settings the user chose in whole units: 53 % is 0.53, and 0.53 × 100 is
// 52.99… in single precision, which truncated would tell 52.
template <class T>
T rounded(float v) {
    return truncated<T>(std::round(v));
}

} // namespace

void Utils::makeGxHeader(GXFileHeader& header, const SliceProfile& profile, uint32_t thumb0Size,
                         uint32_t thumb1Size, uint16_t flags) {
    const qxslicer::slicer_config_t& cfg = profile.config;
    header = GXFileHeader();
    header.thumb0Offset = GXFileHeader::kSize;
    header.thumb1Offset = header.thumb0Offset + thumb0Size;
    // With a 900-byte first thumbnail and no second one, the offsets are kSize, kSize + 900 and
    // kSize + 900.
    header.gcodeOffset = header.thumb1Offset + thumb1Size;
    header.flags = flags;
    // Millimetres to microns: 0.1234 gives 123.4, which is stored as 123.
    header.layerHeight = rounded<uint16_t>(cfg.layerHeight * 1000.0f);
    header.infillDensity = rounded<uint16_t>(cfg.infill.density * 100.0f);
    // Int settings keep their low 16 bits; their ranges fit.
    header.shellCount = static_cast<uint16_t>(cfg.shell.count);
    header.baseSpeed = static_cast<uint16_t>(cfg.baseSpeed);
    header.platTemp = static_cast<uint16_t>(cfg.platTemp);
    header.rightTemp = static_cast<uint16_t>(cfg.rightTemp);
    header.leftTemp = static_cast<uint16_t>(cfg.leftTemp);
    header.materialIdR = static_cast<uint8_t>(profile.materialIdR);
    header.materialIdL = static_cast<uint8_t>(profile.materialIdL);
}

uint16_t Utils::getGxHeaderFlags(const GHeaderFlags& flags) {
    const bool bits[] = {flags.rightUsed,   flags.leftUsed,  flags.raftUsed,
                         flags.supportUsed, flags.duplicate, flags.mirror};
    uint16_t word = 0;
    for (int i = 0; i < 6; ++i) {
        // Bit i follows the array order, so leftUsed together with supportUsed gives 2 + 8 = 10.
        word = static_cast<uint16_t>(word | (bits[i] ? 1u << i : 0u));
    }
    return word;
}

int Utils::updatePrintTimeAndMaterial(const QString& gxPath, float minutes, float metresR,
                                      float metresL) {
    QFile file(gxPath);
    if (!file.open(QIODevice::ReadWrite) || file.size() < GXFileHeader::kSize) {
        return -1;
    }
    // Minutes become seconds and metres become millimetres, both truncated: 90.5 min gives 5430
    // and 0.0016 m gives 1.
    const QByteArray patch = GXFileHeader::timeAndFilamentBytes(
        truncated<uint32_t>(minutes * 60.0f), truncated<uint32_t>(metresR * 1000.0f),
        truncated<uint32_t>(metresL * 1000.0f));
    // A short write or a failed flush counts as failure, so an error cannot stay hidden in a
    // buffer.
    if (!file.seek(GXFileHeader::kTimeOffset) || file.write(patch) != patch.size() ||
        !file.flush()) {
        return -1;
    }
    return 0;
}

QByteArray Utils::encodePath(const QString& path) {
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

std::string Utils::toNativeStdFilePath(const QString& path) {
    return encodePath(path).toStdString();
}

void Utils::getGcodeInformation(SliceScene& scene, const QString& path,
                                const graph::GTimeParam& timeParam, float secondsPerChange,
                                graph::GcodeInfo& info) {
    const int result = scene.getGcodeInformation(path, timeParam, secondsPerChange, info);
    if (result != 0) {
        throw std::runtime_error("getGcodeInformation failed " + std::to_string(result) + ".");
    }
}

} // namespace engine
