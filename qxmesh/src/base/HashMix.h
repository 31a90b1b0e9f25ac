#pragma once

#include <cstdint>

namespace qxmesh {

// Finaliser of MurmurHash3: every input bit reaches every output bit, so keys
// that differ only in a few low bits (neighbouring ids, nearby coordinates)
// land in distant slots of an open-addressing table.
inline uint64_t mixBits(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

} // namespace qxmesh
