#pragma once

// Models users print, made in code for the slicing benchmarks: a Menger
// sponge, an organic blob (with holes punched in it if asked) and a
// thin-walled tube, as flat xyz and index arrays wound outward.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

struct SliceModel {
    std::vector<float> xyz;
    std::vector<uint32_t> indices;

    uint32_t vertex(double x, double y, double z) {
        xyz.insert(xyz.end(), {float(x), float(y), float(z)});
        return uint32_t(xyz.size() / 3 - 1);
    }
    void face(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

inline constexpr double kSliceModelPi = 3.14159265358979323846;

// A Menger sponge of level 3, 54 mm across: only the sides of filled cells
// that face an empty one, so no face lies inside.
inline SliceModel sponge() {
    const int n = 27;
    const double cell = 2.0;
    const auto filled = [&](int x, int y, int z) {
        if (x < 0 || y < 0 || z < 0 || x >= n || y >= n || z >= n)
            return false;
        for (; x || y || z; x /= 3, y /= 3, z /= 3) {
            if ((x % 3 == 1) + (y % 3 == 1) + (z % 3 == 1) >= 2)
                return false;
        }
        return true;
    };
    SliceModel m;
    const int dirs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                if (!filled(x, y, z))
                    continue;
                for (const auto& d : dirs) {
                    if (filled(x + d[0], y + d[1], z + d[2]))
                        continue;
                    // The side's corners, counter-clockwise seen from outside.
                    const int axis = d[0] ? 0 : d[1] ? 1 : 2;
                    const int sign = d[0] + d[1] + d[2];
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    uint32_t c[4];
                    for (int k = 0; k < 4; ++k) {
                        int p[3] = {x, y, z};
                        p[axis] += sign > 0 ? 1 : 0;
                        p[u] += (k == 1 || k == 2) ? 1 : 0;
                        p[v] += (k >= 2) ? 1 : 0;
                        c[k] =
                            m.vertex((p[0] - n / 2.0) * cell, (p[1] - n / 2.0) * cell, p[2] * cell);
                    }
                    if (sign > 0) {
                        m.face(c[0], c[1], c[2]);
                        m.face(c[0], c[2], c[3]);
                    } else {
                        m.face(c[0], c[2], c[1]);
                        m.face(c[0], c[3], c[2]);
                    }
                }
            }
    return m;
}

// A closed bumpy surface around the point (0, 0, 30), `rings` from pole to
// pole and `sides` around, with `holes` single quads left out of its middle.
inline SliceModel blob(int rings, int sides, int holes) {
    SliceModel m;
    const double lift = 30.0;
    const auto at = [&](int i, int j) {
        const double theta = kSliceModelPi * i / rings, phi = 2 * kSliceModelPi * j / sides;
        const double sinTheta = (i == 0 || i == rings) ? 0.0 : std::sin(theta); // poles exact
        // Bumps that vanish at the poles, so each pole is one point.
        const double r = 25.0 * (1.0 + sinTheta * (0.15 * std::sin(3 * theta) * std::sin(4 * phi) +
                                                   0.05 * std::sin(9 * phi + 2 * theta)));
        return m.vertex(r * sinTheta * std::cos(phi), r * sinTheta * std::sin(phi),
                        lift - 1.2 * r * std::cos(theta));
    };
    std::vector<uint32_t> grid;
    grid.reserve(size_t(rings + 1) * sides);
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j < sides; ++j)
            grid.push_back(at(i, j));
    const auto g = [&](int i, int j) { return grid[size_t(i) * sides + size_t(j % sides)]; };
    // Holes: single quads spread over the middle rings, none next to another.
    const int candidates = (rings / 4) * (sides / 2);
    const int step = holes ? std::max(1, candidates / holes) : 0;
    int candidate = 0, made = 0;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            const bool middle =
                i >= rings / 4 && i < rings / 4 + rings / 2 && i % 2 == 0 && j % 2 == 0;
            if (holes && middle && candidate++ % step == 0 && made < holes) {
                ++made;
                continue;
            }
            // Corners taken from the lower ring around, then up: outward.
            if (i > 0)
                m.face(g(i, j), g(i, j + 1), g(i + 1, j));
            if (i < rings - 1)
                m.face(g(i, j + 1), g(i + 1, j + 1), g(i + 1, j));
        }
    return m;
}

// A tube 40 mm high and 40 mm across with a wall of 1.2 mm.
inline SliceModel tube() {
    SliceModel m;
    const int sides = 256;
    const double outer = 20.0, inner = 18.8, height = 40.0;
    std::vector<uint32_t> ring[4]; // outer bottom, outer top, inner bottom, inner top
    for (int j = 0; j < sides; ++j) {
        const double a = 2 * kSliceModelPi * j / sides;
        ring[0].push_back(m.vertex(outer * std::cos(a), outer * std::sin(a), 0));
        ring[1].push_back(m.vertex(outer * std::cos(a), outer * std::sin(a), height));
        ring[2].push_back(m.vertex(inner * std::cos(a), inner * std::sin(a), 0));
        ring[3].push_back(m.vertex(inner * std::cos(a), inner * std::sin(a), height));
    }
    for (int j = 0; j < sides; ++j) {
        const int k = (j + 1) % sides;
        m.face(ring[0][j], ring[0][k], ring[1][k]); // outside, facing out
        m.face(ring[0][j], ring[1][k], ring[1][j]);
        m.face(ring[2][j], ring[3][k], ring[2][k]); // inside, facing the axis
        m.face(ring[2][j], ring[3][j], ring[3][k]);
        m.face(ring[1][j], ring[1][k], ring[3][k]); // top
        m.face(ring[1][j], ring[3][k], ring[3][j]);
        m.face(ring[0][j], ring[2][k], ring[0][k]); // bottom
        m.face(ring[0][j], ring[2][j], ring[2][k]);
    }
    return m;
}

} // namespace bench
