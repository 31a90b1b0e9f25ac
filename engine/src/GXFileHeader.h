#pragma once

#include <QByteArray>

#include <cstdint>

namespace engine {

// The 58-byte head of a ".gx" file: little-endian, packed. Two thumbnails
// (BMP, then PNG) follow it, then the G-code.
struct GXFileHeader {
    static constexpr int kSize = 58;
    static constexpr char kMagic[] = "xgcode 1.0\n"; // then zero bytes up to 16

    uint32_t thumb0Offset = kSize;
    uint32_t thumb1Offset = kSize;
    uint32_t gcodeOffset = kSize;
    uint32_t printTime = 0; // seconds
    uint32_t filamentR = 0; // millimetres
    uint32_t filamentL = 0;
    uint16_t flags = 0;         // GHeaderFlags, bit 0 first
    uint16_t layerHeight = 0;   // micrometres
    uint16_t infillDensity = 0; // percent
    uint16_t shellCount = 0;
    uint16_t baseSpeed = 0;
    uint16_t platTemp = 0;
    uint16_t rightTemp = 0;
    uint16_t leftTemp = 0;
    uint8_t materialIdR = 255;
    uint8_t materialIdL = 255;

    QByteArray toBytes() const;

    // Where gcodeOffset stands: readers find the G-code from it.
    static constexpr int kGcodeOffsetAt = 24;

    // printTime, filamentR and filamentL as the 12 bytes that stand at
    // kTimeOffset, for patching a written header in place.
    static constexpr int kTimeOffset = 28;
    static QByteArray timeAndFilamentBytes(uint32_t printTime, uint32_t filamentR,
                                           uint32_t filamentL);
};

// What a job prints with, for the header's flags word.
struct GHeaderFlags {
    bool rightUsed = false;
    bool leftUsed = false;
    bool raftUsed = false;
    bool supportUsed = false;
    bool duplicate = false;
    bool mirror = false;
};

} // namespace engine
