/*
 * Table-driven CRC-32 and bitwise CRC-8/MAXIM, both taking the lowest bit of each byte first; the
 * 256-entry CRC-32 table is built once, on the first update.
 */
#include "com/src/Crc.h"

#include <array>

namespace com {

namespace {

std::array<uint32_t, 256> makeCrc32Table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

uint32_t crc32_update(uint32_t crc, const void* data, size_t length) {
    static const std::array<uint32_t, 256> table = makeCrc32Table();
    const auto* p = static_cast<const unsigned char*>(data);
    // Complementing on entry and exit lets calls chain: a start of 0 gives the initial register
    // 0xFFFFFFFF, and a previous result is turned back into its raw register.
    uint32_t c = ~crc;
    for (size_t i = 0; i < length; ++i)
        c = table[(c ^ p[i]) & 0xFFu] ^ (c >> 8);
    return ~c;
}

uint32_t crc32(const void* data, size_t length) {
    return crc32_update(0, data, length);
}

uint8_t crc8_maxim(const void* data, size_t length) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint8_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? static_cast<uint8_t>((crc >> 1) ^ 0x8C)
                            : static_cast<uint8_t>(crc >> 1);
    }
    return crc;
}

} // namespace com
