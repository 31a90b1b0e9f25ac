#pragma once

// Meshes shaped like the files users ask the repair to mend, made from fixed
// seeds: scanned heads with an open neck, holes, patches wound the wrong way,
// doubled faces, a vertex pulled out of place and ears that cross or touch
// the head; the same head written chart by chart or corner by corner, as
// scanners and exporters write OBJ files, some charts a hair apart; a CAD
// part written side by side, with and without an inner wall; small boxes
// with one bad vertex. `MeshTool corpus DIR` writes them and
// `MeshTool defects FILE` weighs a repair of each.
#include "bench/GeneratedMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace bench::corpus {

// A grid of rows x columns quads around a closed loop of columns, on points
// `at(row, column)` (rows + 1 of them); the first row of points may collapse
// to one point (a pole): then its quads are single faces.
struct Sheet {
    FlatMesh mesh;
    int rows = 0, columns = 0;
    std::vector<int> faceRow, faceColumn; // per face, its quad
};

template <typename At>
Sheet makeSheet(int rows, int columns, bool pole, At at) {
    Sheet s;
    s.rows = rows;
    s.columns = columns;
    auto point = [&](int r, int c) {
        const uint32_t id = uint32_t(s.mesh.vertices.size() / 3);
        const std::array<float, 3> p = at(r, c);
        s.mesh.vertices.insert(s.mesh.vertices.end(), p.begin(), p.end());
        return id;
    };
    std::vector<uint32_t> ids;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < columns; ++c)
            ids.push_back(pole && r == 0 && c > 0 ? ids[0] : point(r, c));
    auto id = [&](int r, int c) { return ids[size_t(r) * size_t(columns) + size_t(c % columns)]; };
    auto face = [&](uint32_t a, uint32_t b, uint32_t c, int r, int col) {
        s.mesh.indices.insert(s.mesh.indices.end(), {a, b, c});
        s.faceRow.push_back(r);
        s.faceColumn.push_back(col);
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!(pole && r == 0))
                face(id(r, c), id(r + 1, c), id(r, c + 1), r, c);
            face(id(r, c + 1), id(r + 1, c), id(r + 1, c + 1), r, c);
        }
    }
    return s;
}

// A head of `rows` x `columns` quads, about 160 mm tall: a stretched sphere
// with a nose and a chin, its surface rippled as scans are, open at the neck
// (the last row ends in a rim), wound outward.
inline Sheet makeHead(int rows, int columns, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 0.08f);
    const float pi = 3.14159265f;
    return makeSheet(rows, columns, true, [&](int r, int c) {
        const float theta = 0.8f * pi * float(r) / float(rows); // from the crown down
        const float phi = 2.0f * pi * float(c) / float(columns);
        auto bump = [&](float t0, float p0, float width) {
            const float dp = std::remainder(phi - p0, 2.0f * pi);
            return std::exp(-((theta - t0) * (theta - t0) + dp * dp) / (width * width));
        };
        float radius = 70.0f * (1.0f + 0.18f * bump(0.55f * pi, 0.0f, 0.12f) +
                                0.10f * bump(0.72f * pi, 0.0f, 0.2f) +
                                0.03f * std::sin(5.0f * theta) * std::cos(3.0f * phi));
        if (r > 0)
            radius += noise(rng);
        return std::array<float, 3>{radius * std::sin(theta) * std::cos(phi),
                                    radius * std::sin(theta) * std::sin(phi),
                                    1.2f * radius * std::cos(theta)};
    });
}

// A sphere of `rows` x `columns` quads and the given radius about `centre`,
// rippled a little; open where its south pole would be.
inline Sheet makeBall(int rows, int columns, float radius, std::array<float, 3> centre,
                      uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 0.02f * radius);
    const float pi = 3.14159265f;
    return makeSheet(rows, columns, true, [&](int r, int c) {
        const float theta = 0.97f * pi * float(r) / float(rows);
        const float phi = 2.0f * pi * float(c) / float(columns);
        const float rr = radius + (r > 0 ? noise(rng) : 0.0f);
        return std::array<float, 3>{centre[0] + rr * std::sin(theta) * std::cos(phi),
                                    centre[1] + rr * std::sin(theta) * std::sin(phi),
                                    centre[2] + rr * std::cos(theta)};
    });
}

// Faces of a sheet that lie in random roundish patches of the grid, up to
// `maxRadius` quads across (fixed seed).
inline std::vector<uint8_t> patches(const Sheet& s, uint32_t seed, int count, int maxRadius) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> in(s.faceRow.size(), 0);
    for (int i = 0; i < count; ++i) {
        const int r0 = std::uniform_int_distribution<int>(2, s.rows - 2)(rng);
        const int c0 = std::uniform_int_distribution<int>(0, s.columns - 1)(rng);
        const int radius = std::uniform_int_distribution<int>(1, maxRadius)(rng);
        for (size_t f = 0; f < in.size(); ++f) {
            const int dr = s.faceRow[f] - r0;
            const int dc = std::abs(s.faceColumn[f] - c0);
            const int around = std::min(dc, s.columns - dc);
            if (dr * dr + around * around <= radius * radius)
                in[f] = 1;
        }
    }
    return in;
}

// The faces marked (the first `marked.size()` may be) are left out, or
// wound the other way.
inline void dropFaces(Sheet& s, const std::vector<uint8_t>& marked) {
    std::vector<uint32_t> kept;
    std::vector<int> rows, columns;
    for (size_t f = 0; f < s.faceRow.size(); ++f) {
        if (f < marked.size() && marked[f])
            continue;
        kept.insert(kept.end(), s.mesh.indices.begin() + std::ptrdiff_t(3 * f),
                    s.mesh.indices.begin() + std::ptrdiff_t(3 * f + 3));
        rows.push_back(s.faceRow[f]);
        columns.push_back(s.faceColumn[f]);
    }
    s.mesh.indices.swap(kept);
    s.faceRow.swap(rows);
    s.faceColumn.swap(columns);
}
inline void turnFaces(FlatMesh& m, const std::vector<uint8_t>& marked) {
    for (size_t f = 0; f < marked.size(); ++f)
        if (marked[f])
            std::swap(m.indices[3 * f + 1], m.indices[3 * f + 2]);
}

// `count` random faces appended again, every second one wound the other way.
inline void doubleFaces(FlatMesh& m, uint32_t seed, int count) {
    std::mt19937 rng(seed);
    const size_t faces = m.indices.size() / 3;
    for (int i = 0; i < count; ++i) {
        const size_t f = std::uniform_int_distribution<size_t>(0, faces - 1)(rng);
        const uint32_t a = m.indices[3 * f], b = m.indices[3 * f + 1], c = m.indices[3 * f + 2];
        if (i % 2)
            m.indices.insert(m.indices.end(), {a, c, b});
        else
            m.indices.insert(m.indices.end(), {a, b, c});
    }
}

// `extra` appended after `m`; its vertex `touching` (when given) is replaced
// by `m`'s vertex `onto`, so that the two touch at that one vertex.
inline void append(FlatMesh& m, const FlatMesh& extra, long touching = -1, uint32_t onto = 0) {
    const uint32_t base = uint32_t(m.vertices.size() / 3);
    m.vertices.insert(m.vertices.end(), extra.vertices.begin(), extra.vertices.end());
    for (const uint32_t i : extra.indices)
        m.indices.push_back(long(i) == touching ? onto : base + i);
}

// The mesh written with the faces of each chart (a block of `block` x
// `block` quads of the sheet) on vertices of their own; a chart whose
// number hits `shiftEvery` is moved by `hair` along x, so that its seams
// stay open where the others' are joined again by position.
inline FlatMesh byCharts(const Sheet& s, int block, int shiftEvery, float hair) {
    FlatMesh out;
    std::map<std::pair<uint32_t, int>, uint32_t> copies; // (vertex, chart) -> copy
    for (size_t f = 0; f < s.faceRow.size(); ++f) {
        const int chart = (s.faceRow[f] / block) * 1000 + s.faceColumn[f] / block;
        const bool shifted = shiftEvery > 0 && chart % shiftEvery == 0;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t v = s.mesh.indices[3 * f + k];
            const auto found =
                copies.emplace(std::make_pair(v, chart), uint32_t(out.vertices.size() / 3));
            if (found.second)
                for (size_t a = 0; a < 3; ++a)
                    out.vertices.push_back(s.mesh.vertices[3 * v + a] +
                                           (shifted && a == 0 ? hair : 0.0f));
            out.indices.push_back(found.first->second);
        }
    }
    return out;
}

// The mesh written with every face corner a vertex of its own; one corner
// in `every` is nudged by `hair`, as an exporter that works out each face's
// corners on its own leaves them.
inline FlatMesh byCorners(const FlatMesh& m, uint32_t seed, int every, float hair) {
    std::mt19937 rng(seed);
    FlatMesh out;
    for (const uint32_t v : m.indices) {
        const bool nudged = std::uniform_int_distribution<int>(0, every - 1)(rng) == 0;
        for (size_t a = 0; a < 3; ++a)
            out.vertices.push_back(m.vertices[3 * v + a] + (nudged && a == 1 ? hair : 0.0f));
        out.indices.push_back(uint32_t(out.indices.size()));
    }
    return out;
}

// A box of 40 x 30 x 20 mm, its sides split into `n` x `n` quads (n even),
// optionally with an inner wall across its middle, written as a CAD
// exporter writes a part: every flat side on vertices of its own. `holes`
// quads of its sides are left out.
inline FlatMesh makePartBySides(int n, bool wall, uint32_t seed, int holes) {
    const float half[3] = {20.0f, 15.0f, 10.0f};
    FlatMesh out;
    std::mt19937 rng(seed);
    auto plane = [&](int axis, float at, int sign, bool holed) {
        const int u = (axis + (sign > 0 ? 1 : 2)) % 3;
        const int v = (axis + (sign > 0 ? 2 : 1)) % 3;
        const uint32_t first = uint32_t(out.vertices.size() / 3);
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                float p[3];
                p[axis] = at;
                p[u] = -half[u] + 2.0f * half[u] * float(i) / float(n);
                p[v] = -half[v] + 2.0f * half[v] * float(j) / float(n);
                out.vertices.insert(out.vertices.end(), {p[0], p[1], p[2]});
            }
        }
        std::vector<uint8_t> gone(size_t(n) * size_t(n), 0);
        for (int h = 0; holed && h < holes; ++h)
            gone[std::uniform_int_distribution<size_t>(0, gone.size() - 1)(rng)] = 1;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                if (gone[size_t(j) * size_t(n) + size_t(i)])
                    continue;
                const uint32_t a = first + uint32_t(j * (n + 1) + i);
                const uint32_t b = a + 1, c = a + uint32_t(n) + 2, d = a + uint32_t(n) + 1;
                out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
            }
        }
    };
    for (int axis = 0; axis < 3; ++axis) {
        plane(axis, half[axis], 1, axis == 2);
        plane(axis, -half[axis], -1, false);
    }
    if (wall)
        plane(0, 0.0f, 1, false);
    return out;
}

// A closed 20 mm cube of twelve faces, eight vertices.
inline FlatMesh makeCube() {
    FlatMesh m;
    for (int i = 0; i < 8; ++i)
        m.vertices.insert(m.vertices.end(),
                          {i & 1 ? 20.0f : 0.0f, i & 2 ? 20.0f : 0.0f, i & 4 ? 20.0f : 0.0f});
    m.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return m;
}

} // namespace bench::corpus
