/*
 * Builds synthetic test meshes as flat vertex and index arrays, along with damaging edits applied
 * to them. Builders lay vertices on integer lattices so that neighbouring quads share vertex ids,
 * and they split each quad into two triangles with addQuad. The edits rewind faces, append copies
 * or bridges, or shift coordinates. Random edits draw from a std::mt19937 seeded by the caller, so
 * a test gets the same mesh on every run. Each function that changes the index count ends by
 * resizing normals to match.
 */
#include "support/CorpusMeshes.h"

#include "support/HoleFixtures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace qxrepair::test {

namespace {

const float kTwoPi = 6.2831853f;

// Two faces (a, b, c) and (a, c, d) of the quad a, b, c, d.
void addQuad(std::vector<uint32_t>& indices, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Both triangles keep the quad's a-b-c-d turn and share the diagonal a-c, so a quad wound
    // outward gives two outward faces.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void resetNormals(_s_mesh_data& mesh) {
    // One zero for every index entry, so the normals array matches the current face list; callers
    // run it after any change to the index count.
    mesh.normals.assign(mesh.indices.size(), 0.0f);
}

// A box of side 2 on a lattice of `unit` steps a side; side s is split into
// quads of resolution[s] steps (each a divisor of `unit`), wound outward.
// Lattice points are shared, so sides of equal resolution meet edge to edge.
_s_mesh_data latticeBox(int unit, const int resolution[6]) {
    _s_mesh_data mesh;
    // Keys are lattice points, so a point reached from two sides gets one vertex id and the sides
    // meet edge to edge.
    std::map<std::vector<int>, uint32_t> index;
    auto vertex = [&](int x, int y, int z) {
        const auto found = index.find({x, y, z});
        if (found != index.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(mesh.vertices.size() / 3);
        for (const int c : {x, y, z})
            mesh.vertices.push_back(2.0f * float(c) / float(unit) - 1.0f);
        index.emplace(std::vector<int>{x, y, z}, id);
        return id;
    };
    struct Side {
        int axis, value, u, v;
    };
    // Each side fixes one axis at 0 or unit and spans the other two as u and v, ordered so u x v
    // points outward: on x = unit, y x z is +x; on x = 0, z x y is -x.
    const Side sides[6] = {{0, unit, 1, 2}, {0, 0, 2, 1},    {1, unit, 2, 0},
                           {1, 0, 0, 2},    {2, unit, 0, 1}, {2, 0, 1, 0}};
    for (int s = 0; s < 6; ++s) {
        const Side& side = sides[s];
        const int step = unit / resolution[s];
        auto at = [&](int i, int j) {
            int c[3];
            c[side.axis] = side.value;
            c[side.u] = i * step;
            c[side.v] = j * step;
            return vertex(c[0], c[1], c[2]);
        };
        // Corners go counterclockwise in (u, v), so each face takes its side's outward turn.
        for (int i = 0; i < resolution[s]; ++i)
            for (int j = 0; j < resolution[s]; ++j)
                addQuad(mesh.indices, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
    resetNormals(mesh);
    return mesh;
}

} // namespace

_s_mesh_data makeHeightField(int n, float amplitude) {
    _s_mesh_data mesh;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const float x = -10.0f + 20.0f * float(i) / float(n);
            const float y = -10.0f + 20.0f * float(j) / float(n);
            mesh.vertices.insert(mesh.vertices.end(),
                                 {x, y, amplitude * std::sin(x / 3.0f) * std::cos(y / 4.0f)});
        }
    }
    // Vertex (i, j) sits at i * (n + 1) + j; with n = 2, (1, 1) is vertex 4. The quads turn
    // counterclockwise in x, y, so the faces face +z.
    auto at = [n](int i, int j) { return uint32_t(i * (n + 1) + j); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            addQuad(mesh.indices, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    resetNormals(mesh);
    return mesh;
}

_s_mesh_data makeTwistedBand(int around, int across, float offsetX) {
    _s_mesh_data mesh;
    const float radius = 8.0f, halfWidth = 2.0f;
    // Only `around` rings are made: a ring at the full turn would coincide with ring 0 flipped, so
    // ring 0 is reused by the join below.
    for (int i = 0; i < around; ++i) {
        const float t = kTwoPi * float(i) / float(around);
        for (int j = 0; j <= across; ++j) {
            // Across the band, turning by half the angle around it.
            const float s = -halfWidth + 2.0f * halfWidth * float(j) / float(across);
            const float dr = s * std::cos(t / 2.0f), dz = s * std::sin(t / 2.0f);
            mesh.vertices.insert(mesh.vertices.end(), {offsetX + (radius + dr) * std::cos(t),
                                                       (radius + dr) * std::sin(t), dz});
        }
    }
    auto at = [&](int i, int j) { return uint32_t((i % around) * (across + 1) + j); };
    for (int i = 0; i < around; ++i) {
        for (int j = 0; j < across; ++j) {
            // The last ring of quads meets the first one upside down.
            const bool last = i == around - 1;
            // At the full turn the half angle is pi, so cross offset s lands where -s lies on ring
            // 0. The point matching j is therefore across - j, and the next corners are across - j
            // and across - 1 - j instead of j and j + 1.
            const uint32_t c = last ? at(0, across - 1 - j) : at(i + 1, j + 1);
            const uint32_t d = last ? at(0, across - j) : at(i + 1, j);
            addQuad(mesh.indices, at(i, j), d, c, at(i, j + 1));
        }
    }
    resetNormals(mesh);
    return mesh;
}

_s_mesh_data makeBoxWithWall(int n) {
    const int resolution[6] = {n, n, n, n, n, n};
    _s_mesh_data mesh = latticeBox(n, resolution);
    // The wall at x = 0 on the same lattice; n is even, so its rim vertices
    // are the box's own.
    std::map<std::pair<int, int>, uint32_t> boxVertex;
    // Box vertices on x = 0 are indexed by their lattice y and z, recovered by rounding; with n
    // even, lattice n / 2 gives exactly 0.
    for (size_t v = 0; v < mesh.vertices.size() / 3; ++v) {
        const float* p = &mesh.vertices[3 * v];
        if (p[0] == 0.0f)
            boxVertex[{int(std::lround((p[1] + 1.0f) * float(n) / 2.0f)),
                       int(std::lround((p[2] + 1.0f) * float(n) / 2.0f))}] = uint32_t(v);
    }
    // Rim points reuse the box's vertices, and interior points of the wall are appended once each.
    // With n = 4, the wall's 25 points include 16 rim ones, so 9 are new.
    auto at = [&](int j, int k) {
        const auto found = boxVertex.find({j, k});
        if (found != boxVertex.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(mesh.vertices.size() / 3);
        mesh.vertices.insert(mesh.vertices.end(), {0.0f, 2.0f * float(j) / float(n) - 1.0f,
                                                   2.0f * float(k) / float(n) - 1.0f});
        boxVertex[{j, k}] = id;
        return id;
    };
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            addQuad(mesh.indices, at(j, k), at(j + 1, k), at(j + 1, k + 1), at(j, k + 1));
    resetNormals(mesh);
    return mesh;
}

_s_mesh_data makeBoxWithTJunctions(int n) {
    // The top (+z) is the fifth side of latticeBox.
    const int resolution[6] = {n, n, n, n, 2 * n, n};
    return latticeBox(2 * n, resolution);
}

_s_mesh_data joined(_s_mesh_data mesh, const _s_mesh_data& extra) {
    // Appended indices shift by the vertex count of `mesh`; with 8 vertices already there, extra's
    // vertex 0 becomes 8.
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size() / 3);
    mesh.vertices.insert(mesh.vertices.end(), extra.vertices.begin(), extra.vertices.end());
    for (const uint32_t index : extra.indices)
        mesh.indices.push_back(base + index);
    resetNormals(mesh);
    return mesh;
}

void reversePatches(_s_mesh_data& mesh, uint32_t seed, int count, int minFaces, int maxFaces) {
    const size_t faces = mesh.indices.size() / 3;
    std::map<std::pair<uint32_t, uint32_t>, std::vector<size_t>> facesOfPair;
    auto pairOf = [&](size_t f, int k) {
        const uint32_t a = mesh.indices[3 * f + size_t(k)];
        const uint32_t b = mesh.indices[3 * f + size_t(k + 1) % 3];
        return std::make_pair(std::min(a, b), std::max(a, b));
    };
    for (size_t f = 0; f < faces; ++f)
        for (int k = 0; k < 3; ++k)
            facesOfPair[pairOf(f, k)].push_back(f);
    std::mt19937 rng(seed);
    std::vector<bool> turned(faces, false);
    for (int p = 0; p < count; ++p) {
        std::queue<size_t> open;
        // A seed that is already turned is skipped and adds nothing, so a patch may come out
        // empty. Turned faces are never expanded, so a patch does not grow through an earlier one.
        open.push(std::uniform_int_distribution<size_t>(0, faces - 1)(rng));
        const int want = std::uniform_int_distribution<int>(minFaces, maxFaces)(rng);
        // Breadth-first: faces nearer the seed turn first, and growth stops at `want` faces or
        // when the connected region runs out.
        for (int taken = 0; !open.empty() && taken < want;) {
            const size_t f = open.front();
            open.pop();
            if (turned[f])
                continue;
            turned[f] = true;
            ++taken;
            for (int k = 0; k < 3; ++k)
                for (const size_t g : facesOfPair[pairOf(f, k)])
                    open.push(g);
        }
    }
    for (size_t f = 0; f < faces; ++f)
        if (turned[f])
            std::swap(mesh.indices[3 * f + 1], mesh.indices[3 * f + 2]);
}

void duplicateFaces(_s_mesh_data& mesh, uint32_t seed, int count) {
    std::mt19937 rng(seed);
    const size_t faces = mesh.indices.size() / 3;
    for (int i = 0; i < count; ++i) {
        const size_t f = std::uniform_int_distribution<size_t>(0, faces - 1)(rng);
        uint32_t corner[3] = {mesh.indices[3 * f], mesh.indices[3 * f + 1],
                              mesh.indices[3 * f + 2]};
        if (i % 2 == 1)
            std::swap(corner[1], corner[2]);
        mesh.indices.insert(mesh.indices.end(), corner, corner + 3);
    }
    resetNormals(mesh);
}

void addBridges(_s_mesh_data& mesh, int n, uint32_t seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> cell(2, n - 3);
    auto at = [n](int i, int j) { return uint32_t(i * (n + 1) + j); };
    auto coord = [&](uint32_t v, int k) { return mesh.vertices[3 * size_t(v) + size_t(k)]; };
    const int steps = 6;
    for (int b = 0; b < count; ++b) {
        // A bridge whose two ends fall on the same grid edge is dropped, so fewer than `count`
        // bridges may be added.
        const int i0 = cell(rng), j0 = cell(rng), i1 = cell(rng), j1 = cell(rng);
        if (i0 == i1 && j0 == j1)
            continue;
        // Each end is the grid edge from (i, j) to (i, j + 1), found through the height field's
        // vertex order; the field's vertices must come first in `mesh`.
        uint32_t end0[2] = {at(i0, j0), at(i0, j0 + 1)};
        uint32_t end1[2] = {at(i1, j1), at(i1, j1 + 1)};
        const bool twisted = rng() % 2 == 1;
        const bool backwards = rng() % 2 == 1;
        if (twisted)
            std::swap(end1[0], end1[1]);
        std::vector<uint32_t> rail[2] = {{end0[0]}, {end0[1]}};
        for (int s = 1; s < steps; ++s) {
            const float t = float(s) / float(steps);
            const float lift = 4.0f * std::sin(3.14159265f * t);
            for (int r = 0; r < 2; ++r) {
                for (int k = 0; k < 3; ++k)
                    mesh.vertices.push_back(coord(end0[r], k) +
                                            t * (coord(end1[r], k) - coord(end0[r], k)) +
                                            (k == 2 ? lift : 0.0f));
                rail[r].push_back(static_cast<uint32_t>(mesh.vertices.size() / 3 - 1));
            }
        }
        rail[0].push_back(end1[0]);
        rail[1].push_back(end1[1]);
        // Each rail holds the near end, five new points and the far end, seven in all, so six
        // quads.
        for (int s = 0; s < steps; ++s) {
            const uint32_t a = rail[0][size_t(s)], bb = rail[1][size_t(s)];
            const uint32_t c = rail[1][size_t(s) + 1], d = rail[0][size_t(s) + 1];
            if (backwards)
                addQuad(mesh.indices, a, d, c, bb);
            else
                addQuad(mesh.indices, a, bb, c, d);
        }
    }
    resetNormals(mesh);
}

void nudgeCoordinates(_s_mesh_data& mesh, size_t first, size_t step, float by) {
    // Coordinates are flat x, y, z triples: first 1 with step 6 moves the y of every second
    // vertex.
    for (size_t i = first; i < mesh.vertices.size(); i += step)
        mesh.vertices[i] += by;
}

} // namespace qxrepair::test
