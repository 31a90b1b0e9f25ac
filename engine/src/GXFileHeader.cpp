/*
 * Lays out the 58-byte ".gx" header as bytes: a 16-byte magic, then fixed offsets for each field,
 * each written little-endian. timeAndFilamentBytes builds the 12-byte time-and-filament block that
 * toBytes places at kTime, and it can also build a patch for a header already written.
 */
#include "engine/src/GXFileHeader.h"

#include <cstring>

namespace engine {

namespace {

constexpr int kMagicSize = 16;

// Writes sizeof(T) bytes, lowest first. For example, a uint16_t of 0x0102 at offset 42 puts 0x02
// at 42 and 0x01 at 43.
template <class T>
void put(QByteArray& out, int offset, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[offset + static_cast<int>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Field offsets in the file.
enum : int {
    kThumb0 = 16,
    kThumb1 = 20,
    kGcode = 24,
    kTime = 28,
    kFilamentR = 32,
    kFilamentL = 36,
    kFlags = 40,
    kLayerHeight = 42,
    kInfill = 44,
    kShells = 46,
    kBaseSpeed = 48,
    kPlatTemp = 50,
    kRightTemp = 52,
    kLeftTemp = 54,
    kMaterialR = 56,
    kMaterialL = 57,
};

} // namespace

QByteArray GXFileHeader::toBytes() const {
    QByteArray out(kSize, '\0');
    // The size minus one leaves out the string's terminating zero. The bytes up to 16 stay zero
    // from the array's construction.
    std::memcpy(out.data(), kMagic, sizeof kMagic - 1);
    put(out, kThumb0, thumb0Offset);
    put(out, kThumb1, thumb1Offset);
    put(out, kGcode, gcodeOffset);
    out.replace(kTime, 12, timeAndFilamentBytes(printTime, filamentR, filamentL));
    put(out, kFlags, flags);
    put(out, kLayerHeight, layerHeight);
    put(out, kInfill, infillDensity);
    put(out, kShells, shellCount);
    put(out, kBaseSpeed, baseSpeed);
    put(out, kPlatTemp, platTemp);
    put(out, kRightTemp, rightTemp);
    put(out, kLeftTemp, leftTemp);
    put(out, kMaterialR, materialIdR);
    put(out, kMaterialL, materialIdL);
    // Ties the private offsets to kSize and to the public kTimeOffset and kGcodeOffsetAt, so a
    // layout change that moves them fails to compile.
    static_assert(kMaterialL + 1 == kSize && kMagicSize == kThumb0 && kTime == kTimeOffset &&
                      kGcode == kGcodeOffsetAt,
                  "header layout");
    return out;
}

QByteArray GXFileHeader::timeAndFilamentBytes(uint32_t printTime, uint32_t filamentR,
                                              uint32_t filamentL) {
    QByteArray out(12, '\0');
    // Offsets are relative to kTime, so the three values stand at 0, 4 and 8 of the block.
    put(out, kTime - kTime, printTime);
    put(out, kFilamentR - kTime, filamentR);
    put(out, kFilamentL - kTime, filamentL);
    return out;
}

} // namespace engine
