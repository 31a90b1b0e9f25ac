#pragma once

#include <cstdint>

namespace support {

// Kind of support a request asks for.
enum SupportType : int32_t {
    ST_TREE = 0,
    ST_LINE = 1,
    ST_PILLAR = 2,
};

// One cached shape mesh of the support shape builder.
enum SupportDateType : int32_t {
    SDT_TIP = 0,  // tip frustum
    SDT_POST = 1, // post cylinder
    SDT_BASE = 2, // base frustum
    SDT_BALL = 3,
    SDT_LINE = 4, // square column of a line support
};

// The kind a stored or requested type value stands for: anything but line and
// pillar is a tree support, so an unknown value from a file still builds.
inline SupportType supportKind(int32_t type) {
    return (type == ST_LINE || type == ST_PILLAR) ? static_cast<SupportType>(type) : ST_TREE;
}

} // namespace support
