// Writes the nozzle mesh the G-code preview draws at the print head's
// position: a closed solid of revolution about the z axis with its tip at the
// origin, a cone rising to a round barrel and a wider hexagonal nut, as a
// binary STL. Usage: nozzlemesh <output.stl>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

struct Vec {
    float x, y, z;
};

Vec sub(const Vec& a, const Vec& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec unitNormal(const Vec& a, const Vec& b, const Vec& c) {
    const Vec u = sub(b, a);
    const Vec v = sub(c, a);
    Vec n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return length > 0 ? Vec{n.x / length, n.y / length, n.z / length} : Vec{0, 0, 0};
}

struct Triangle {
    Vec a, b, c;
};

// One ring of the profile: radius and height.
struct Ring {
    float radius;
    float z;
};

// Rings from the tip upwards, in millimetres. Both caps are closed.
const Ring kRound[] = {{0.2f, 0.0f}, {1.6f, 2.5f}, {1.6f, 4.0f}, {2.4f, 4.0f}, {2.4f, 5.0f}};
const Ring kNut[] = {{2.4f, 5.0f}, {4.0f, 5.0f}, {4.0f, 8.0f}, {0.0f, 8.0f}};
constexpr int kRoundSides = 32;
constexpr int kNutSides = 6;

// Side `sides` is side 0 again, with the very same coordinates, so that the
// last faces of a ring share their edge exactly with the first.
Vec at(const Ring& ring, int side, int sides) {
    const double angle = 2.0 * M_PI * (side % sides) / sides;
    return {float(ring.radius * std::cos(angle)), float(ring.radius * std::sin(angle)), ring.z};
}

// The band between two rings of equal sides, outward facing when the profile
// runs upwards or outwards.
void band(std::vector<Triangle>& out, const Ring& lower, const Ring& upper, int sides) {
    for (int i = 0; i < sides; ++i) {
        const Vec a = at(lower, i, sides);
        const Vec b = at(lower, i + 1, sides);
        const Vec c = at(upper, i + 1, sides);
        const Vec d = at(upper, i, sides);
        if (lower.radius > 0) {
            out.push_back({a, b, c});
        }
        if (upper.radius > 0) {
            out.push_back({a, c, d});
        }
    }
}

// A flat disc closing the tip, facing down.
void tipCap(std::vector<Triangle>& out, const Ring& ring, int sides) {
    const Vec centre{0, 0, ring.z};
    for (int i = 0; i < sides; ++i) {
        out.push_back({centre, at(ring, i + 1, sides), at(ring, i, sides)});
    }
}

std::vector<Triangle> nozzle() {
    std::vector<Triangle> out;
    tipCap(out, kRound[0], kRoundSides);
    for (size_t i = 0; i + 1 < std::size(kRound); ++i) {
        band(out, kRound[i], kRound[i + 1], kRoundSides);
    }
    // The round barrel's top rim meets the nut's underside: the nut's first
    // ring is the same circle, sampled with the barrel's sides, fanned out to
    // the hexagon so that every edge is shared by exactly two faces.
    const Ring& rim = kNut[0];
    const Ring& outer = kNut[1];
    for (int i = 0; i < kRoundSides; ++i) {
        const int corner = i * kNutSides / kRoundSides;
        const Vec a = at(rim, i, kRoundSides);
        const Vec b = at(rim, i + 1, kRoundSides);
        const Vec hex = at(outer, corner, kNutSides);
        out.push_back({a, b, hex});
        const int next = (i + 1) * kNutSides / kRoundSides;
        if (next != corner) {
            out.push_back({b, at(outer, next, kNutSides), hex});
        }
    }
    for (size_t i = 1; i + 1 < std::size(kNut); ++i) {
        band(out, kNut[i], kNut[i + 1], kNutSides);
    }
    return out;
}

bool write(const char* path, const std::vector<Triangle>& triangles) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        return false;
    }
    char header[80] = {};
    std::strncpy(header, "nozzle", sizeof header);
    const uint32_t count = uint32_t(triangles.size());
    bool ok = std::fwrite(header, sizeof header, 1, file) == 1 &&
              std::fwrite(&count, sizeof count, 1, file) == 1;
    for (const Triangle& t : triangles) {
        const Vec n = unitNormal(t.a, t.b, t.c);
        const float record[12] = {n.x,   n.y,   n.z,   t.a.x, t.a.y, t.a.z,
                                  t.b.x, t.b.y, t.b.z, t.c.x, t.c.y, t.c.z};
        const uint16_t attributes = 0;
        ok = ok && std::fwrite(record, sizeof record, 1, file) == 1 &&
             std::fwrite(&attributes, sizeof attributes, 1, file) == 1;
    }
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nozzlemesh <output.stl>\n");
        return 2;
    }
    if (!write(argv[1], nozzle())) {
        std::fprintf(stderr, "nozzlemesh: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
