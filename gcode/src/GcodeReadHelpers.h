#pragma once

// What the G-code and X3G readers share: how a number of a file is read, and
// the file itself.

#include "qxmesh/src/base/Maths.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace graph {

// The number at `text` (blanks, sign, digits, fraction, exponent). One that
// cannot be read, or does not fit a float, counts as 0: an infinite
// coordinate would poison the preview's box and the time estimate.
inline float readGcodeNumber(const char* text) {
    const float value = qxmesh::Math::atof(text);
    return std::isfinite(value) ? value : 0.0f;
}

// The height of a run: the layer height times the extrude ratio. Each fits
// a float, but their product may not; it then counts as 0, as a number that
// does not fit, rather than giving the preview a box reaching infinity.
inline float runHeight(float layerValue, float extrudeRatio) {
    const float height = layerValue * extrudeRatio;
    return std::isfinite(height) ? height : 0.0f;
}

// A little-endian 32-bit value of a file's bytes.
inline uint32_t readLe32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A job file opened for reading. Only regular files are taken: a folder or
// a device has no size to read to.
class GcodeFile {
public:
    GcodeFile() = default;
    ~GcodeFile();
    GcodeFile(const GcodeFile&) = delete;
    GcodeFile& operator=(const GcodeFile&) = delete;

    bool open(const std::string& path);
    long long size() const { return m_size; }
    // Reads up to `length` bytes from `offset` into `buffer`; `got` is what
    // was read (less when the file ended sooner). False on a read error. A
    // long read is shared out over several threads, each filling (and so
    // faulting in) its own part of the buffer.
    bool read(long long offset, void* buffer, size_t length, size_t& got);

private:
    int m_fd = -1;
    long long m_size = 0;
};

} // namespace graph
