/*
 * Cuts a binary STL mesh down to the slab between two heights. readStlFaces loads every face's
 * twelve floats and the lowest and highest corner height. writeSlab keeps faces wholly inside and
 * drops those wholly outside. It passes the rest through cutFace, whose outline is fanned into
 * triangles, then writes the buffer with its face count patched in.
 */
#include "engine/program/src/SlabCut.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace qxslicer {

namespace {

// The 80-byte header is followed by a four-byte face count, read and written right after it.
constexpr std::size_t kHeader = 80;
constexpr std::size_t kRecord = 50; // twelve floats and two bytes of attributes
constexpr std::size_t kValues = 12;
// A convex face cut by two planes keeps at most five corners; room for all
// three corners and two crossings of each edge.
constexpr int kMostCorners = 9;

struct Corner {
    float x, y, z;
};

bool operator==(const Corner& a, const Corner& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Strict on both sides: an end lying exactly on the plane is no crossing, and cutFace keeps such a
// corner as a corner of its own.
bool crosses(float from, float to, float height) {
    return (from < height && to > height) || (from > height && to < height);
}

// Where the edge crosses `height`, interpolated from its lower end: the same
// point for both faces of the edge, whichever way they run along it. Only
// called for an edge that crosses, so its ends are never level.
Corner crossing(Corner p, Corner q, float height) {
    if (q.z < p.z) {
        std::swap(p, q);
    }
    const double t = (static_cast<double>(height) - p.z) / (static_cast<double>(q.z) - p.z);
    return {static_cast<float>(p.x + t * (static_cast<double>(q.x) - p.x)),
            static_cast<float>(p.y + t * (static_cast<double>(q.y) - p.y)), height};
}

// The outline of the part of a face between the planes, corners in the
// face's order; fewer than three when the face only touches the slab.
int cutFace(const Corner face[3], float bottom, float top, Corner out[kMostCorners]) {
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        const Corner& p = face[k];
        const Corner& q = face[(k + 1) % 3];
        if (p.z >= bottom && p.z <= top) {
            out[n++] = p;
        }
        const bool low = crosses(p.z, q.z, bottom);
        const bool high = crosses(p.z, q.z, top);
        // Along the edge from p: the plane nearer to p first.
        const bool lowFirst = p.z < q.z;
        // Example: with bottom 2 and top 5, an edge from z 0 to 10 adds the bottom crossing, then
        // the top one; from 10 to 0 it adds top, then bottom, so the outline keeps walking the
        // face's way.
        if (low && (lowFirst || !high)) {
            out[n++] = crossing(p, q, bottom);
        }
        if (high) {
            out[n++] = crossing(p, q, top);
        }
        if (low && !lowFirst && high) {
            out[n++] = crossing(p, q, bottom);
        }
    }
    return n;
}

void putRecord(std::vector<unsigned char>& out, const float* normal, const Corner& a,
               const Corner& b, const Corner& c) {
    float values[kValues] = {normal[0], normal[1], normal[2], a.x, a.y, a.z,
                             b.x,       b.y,       b.z,       c.x, c.y, c.z};
    const std::size_t at = out.size();
    // Resizing with zeros leaves the two attribute bytes at zero. The floats are copied in the
    // machine's byte order, and a cut piece keeps the normal of its whole face.
    out.resize(at + kRecord, 0);
    std::memcpy(out.data() + at, values, sizeof(values));
}

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

StlFaces readStlFaces(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        fail("cannot read the engine's model file", path);
    }
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    unsigned char head[kHeader + 4];
    if (size < static_cast<long>(sizeof(head)) ||
        std::fread(head, 1, sizeof(head), file.get()) != sizeof(head)) {
        throw std::runtime_error("the engine's model file is not binary STL: " + path);
    }
    uint32_t count = 0;
    std::memcpy(&count, head + kHeader, sizeof(count));
    // Example: two faces need exactly 84 + 2 × 50 = 184 bytes; a failed ftell's -1 or any other
    // size is refused.
    if (static_cast<unsigned long long>(size) != sizeof(head) + kRecord * count) {
        throw std::runtime_error("the engine's model file is not binary STL: " + path);
    }
    StlFaces faces;
    faces.values.resize(kValues * count);
    // Starting at the extremes lets the first corner set both; with no faces, bottom stays above
    // top.
    faces.bottom = std::numeric_limits<float>::max();
    faces.top = -std::numeric_limits<float>::max();
    unsigned char record[kRecord];
    for (uint32_t i = 0; i < count; ++i) {
        if (std::fread(record, 1, kRecord, file.get()) != kRecord) {
            fail("cannot read the engine's model file", path);
        }
        float* values = faces.values.data() + kValues * i;
        std::memcpy(values, record, kValues * sizeof(float));
        for (int k = 0; k < 3; ++k) {
            // Offsets 5, 8 and 11 are the three corners' z, after the three normal floats.
            faces.bottom = std::min(faces.bottom, values[5 + 3 * k]);
            faces.top = std::max(faces.top, values[5 + 3 * k]);
        }
    }
    return faces;
}

std::size_t writeSlab(const StlFaces& faces, float bottom, float top, const std::string& path) {
    // The header and count start as zeros; the count is patched once the number of faces written
    // is known.
    std::vector<unsigned char> out(kHeader + 4, 0);
    out.reserve(kHeader + 4 + kRecord * faces.count());
    std::size_t written = 0;
    for (std::size_t i = 0; i < faces.count(); ++i) {
        const float* values = faces.values.data() + kValues * i;
        const Corner face[3] = {{values[3], values[4], values[5]},
                                {values[6], values[7], values[8]},
                                {values[9], values[10], values[11]}};
        const float low = std::min({face[0].z, face[1].z, face[2].z});
        const float high = std::max({face[0].z, face[1].z, face[2].z});
        // A face whose highest corner lies on the bottom plane passes here; unless it is flat,
        // cutFace keeps fewer than three corners of it and no triangle comes of it.
        if (high < bottom || low > top) {
            continue;
        }
        if (low >= bottom && high <= top) {
            putRecord(out, values, face[0], face[1], face[2]);
            ++written;
            continue;
        }
        Corner part[kMostCorners];
        const int n = cutFace(face, bottom, top, part);
        // The outline is fanned from its first corner; a triangle with two equal corners has no
        // area and is skipped.
        for (int k = 1; k + 1 < n; ++k) {
            if (part[0] == part[k] || part[k] == part[k + 1] || part[0] == part[k + 1]) {
                continue;
            }
            putRecord(out, values, part[0], part[k], part[k + 1]);
            ++written;
        }
    }
    if (written == 0) {
        return 0;
    }
    const uint32_t count = static_cast<uint32_t>(written);
    std::memcpy(out.data() + kHeader, &count, sizeof(count));
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    // Closing through release() checks fclose's result without a second close; when fwrite fails
    // first, the unique_ptr still closes the file.
    if (!file || std::fwrite(out.data(), 1, out.size(), file.get()) != out.size() ||
        std::fclose(file.release()) != 0) {
        fail("cannot write the engine's model file", path);
    }
    return written;
}

} // namespace qxslicer
