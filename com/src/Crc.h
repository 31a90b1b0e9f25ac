#pragma once

#include <cstddef>
#include <cstdint>

namespace com {

// CRC-32 (reflected polynomial 0xEDB88320, initial value 0xFFFFFFFF, final
// complement): the check of upload packets and of firmware files.
uint32_t crc32(const void* data, size_t length);

// Continues a CRC-32 over more bytes: start with 0 and pass the previous result.
uint32_t crc32_update(uint32_t crc, const void* data, size_t length);

// CRC-8/MAXIM (Dallas 1-Wire): the check of parameter packets.
uint8_t crc8_maxim(const void* data, size_t length);

} // namespace com
