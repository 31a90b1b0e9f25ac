#pragma once

#include <cstdint>

namespace qxrepair {

// Finaliser of MurmurHash3: every input bit reaches every output bit, so keys
// that differ only in a few low bits (neighbouring vertex ids, adjacent grid
// cells) land in distant slots of an open-addressing table.
inline uint64_t mixBits(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
}

} // namespace qxrepair
