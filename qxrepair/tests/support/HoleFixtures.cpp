/*
 * Builds closed test meshes and damages them in repeatable ways, then measures the result.
 * makeGridCube gives a closed mesh with shared vertices. punchHoles and punchDiscs pick faces of
 * the unchanged mesh and drop them all at once through withoutFaces. reverseFaces flips windings,
 * and separateVertices and separatePlanes split shared vertices without moving any position.
 * signedVolume, edgeStats and closedAndConsistent check meshes, and liveFaces turns repair data
 * back into a record. Each random helper seeds its own std::mt19937, so one seed always gives the
 * same damage.
 */
#include "support/HoleFixtures.h"

#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <queue>
#include <random>
#include <utility>

namespace qxrepair::test {

// Lattice coordinates 0..n map to [-1, 1]; with n = 2, x = 1 lands at 0. The index map makes the
// sides share their border vertices, which gives (n+1)^3 - (n-1)^3 vertices (26 for n = 2) and
// 12n^2 faces (48). Every lattice point on the surface has a coordinate of ±1, so the sphere's
// length is never zero.
_s_mesh_data makeGridCube(int n, bool sphere) {
    _s_mesh_data mesh;
    std::map<std::vector<int>, uint32_t> index; // lattice point -> vertex
    auto vertex = [&](int x, int y, int z) {
        const std::vector<int> key = {x, y, z};
        const auto found = index.find(key);
        if (found != index.end())
            return found->second;
        float p[3] = {2.0f * float(x) / float(n) - 1.0f, 2.0f * float(y) / float(n) - 1.0f,
                      2.0f * float(z) / float(n) - 1.0f};
        if (sphere) {
            const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            for (float& c : p)
                c = 10.0f * c / len;
        }
        const uint32_t id = static_cast<uint32_t>(mesh.vertices.size() / 3);
        mesh.vertices.insert(mesh.vertices.end(), {p[0], p[1], p[2]});
        index.emplace(key, id);
        return id;
    };
    // Each side: the fixed axis, its value, and the two running axes ordered
    // so that (u x v) points outwards.
    struct Side {
        int axis, value, u, v;
    };
    // For example, {0, n, 1, 2} is the side x = n with u = y and v = z, and y x z = +x points out.
    // On the side x = 0, the order z, y gives -x.
    const Side sides[6] = {{0, n, 1, 2}, {0, 0, 2, 1}, {1, n, 2, 0},
                           {1, 0, 0, 2}, {2, n, 0, 1}, {2, 0, 1, 0}};
    for (const Side& s : sides) {
        auto at = [&](int i, int j) {
            int c[3];
            c[s.axis] = s.value;
            c[s.u] = i;
            c[s.v] = j;
            return vertex(c[0], c[1], c[2]);
        };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // a, b, c, d go counter-clockwise in (u, v), so both triangles take the outward
                // normal u x v.
                const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1),
                               d = at(i, j + 1);
                mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
            }
        }
    }
    // One zero per index, the same layout that makeMesh uses.
    mesh.normals.assign(mesh.indices.size(), 0.0f);
    return mesh;
}

// Vertices are copied unchanged, so indices stay valid and vertices left unused by the removed
// faces remain. Out-of-range and repeated face numbers are harmless, and the kept faces keep their
// order.
_s_mesh_data withoutFaces(const _s_mesh_data& mesh, const std::vector<size_t>& faces) {
    _s_mesh_data out;
    out.vertices = mesh.vertices;
    const size_t count = mesh.indices.size() / 3;
    std::vector<bool> gone(count, false);
    for (const size_t f : faces)
        if (f < count)
            gone[f] = true;
    for (size_t f = 0; f < count; ++f) {
        if (gone[f])
            continue;
        out.indices.insert(out.indices.end(), mesh.indices.begin() + std::ptrdiff_t(3 * f),
                           mesh.indices.begin() + std::ptrdiff_t(3 * f + 3));
    }
    out.normals.assign(out.indices.size(), 0.0f);
    return out;
}

namespace {
std::pair<uint32_t, uint32_t> pairOf(uint32_t a, uint32_t b) {
    return {std::min(a, b), std::max(a, b)};
}
} // namespace

size_t punchHoles(_s_mesh_data& mesh, uint32_t seed, int count, int minFaces, int maxFaces) {
    const size_t faces = mesh.indices.size() / 3;
    // Maps each unordered vertex pair to every face that uses it, so the breadth-first search can
    // step to edge neighbours.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<size_t>> facesOfEdge;
    for (size_t f = 0; f < faces; ++f)
        for (int k = 0; k < 3; ++k)
            facesOfEdge[pairOf(mesh.indices[3 * f + size_t(k)],
                               mesh.indices[3 * f + size_t(k + 1) % 3])]
                .push_back(f);
    std::mt19937 rng(seed);
    std::vector<bool> gone(faces, false);
    std::vector<size_t> removed;
    for (int h = 0; h < count; ++h) {
        // The start may already have been removed by an earlier patch. The search then finds
        // nothing, and this patch removes no face. The total can therefore fall below count *
        // minFaces.
        const size_t start = std::uniform_int_distribution<size_t>(0, faces - 1)(rng);
        const int want = std::uniform_int_distribution<int>(minFaces, maxFaces)(rng);
        std::queue<size_t> open;
        open.push(start);
        int taken = 0;
        while (!open.empty() && taken < want) {
            const size_t f = open.front();
            open.pop();
            // A face can be queued more than once by several neighbours; only its first visit
            // counts.
            if (gone[f])
                continue;
            gone[f] = true;
            removed.push_back(f);
            ++taken;
            for (int k = 0; k < 3; ++k)
                for (const size_t g : facesOfEdge[pairOf(mesh.indices[3 * f + size_t(k)],
                                                         mesh.indices[3 * f + size_t(k + 1) % 3])])
                    if (!gone[g])
                        open.push(g);
        }
    }
    // Face numbers refer to the unchanged mesh throughout, so the removal happens once, here.
    mesh = withoutFaces(mesh, removed);
    return removed.size();
}

size_t punchDiscs(_s_mesh_data& mesh, uint32_t seed, int count, float minRadius, float maxRadius) {
    const size_t faces = mesh.indices.size() / 3;
    auto centroid = [&](size_t f, int axis) {
        float sum = 0.0f;
        for (int k = 0; k < 3; ++k)
            sum += mesh.vertices[3 * size_t(mesh.indices[3 * f + size_t(k)]) + size_t(axis)];
        return sum / 3.0f;
    };
    std::mt19937 rng(seed);
    std::vector<size_t> removed;
    std::vector<bool> gone(faces, false);
    for (int h = 0; h < count; ++h) {
        // The centroid of the centre is taken from the unchanged mesh, so a centre already inside
        // an earlier disc still works. Each disc scans every face.
        const size_t centre = std::uniform_int_distribution<size_t>(0, faces - 1)(rng);
        const float radius = std::uniform_real_distribution<float>(minRadius, maxRadius)(rng);
        for (size_t f = 0; f < faces; ++f) {
            float d2 = 0.0f;
            for (int axis = 0; axis < 3; ++axis) {
                const float d = centroid(f, axis) - centroid(centre, axis);
                d2 += d * d;
            }
            // Squared distances avoid a square root. The gone check keeps overlapping discs from
            // listing a face twice.
            if (d2 <= radius * radius && !gone[f]) {
                gone[f] = true;
                removed.push_back(f);
            }
        }
    }
    mesh = withoutFaces(mesh, removed);
    return removed.size();
}

// Swapping corners 1 and 2 reverses a face's winding and keeps its first corner. One number is
// drawn per face, so a fraction of 0 reverses none and 1 reverses all.
size_t reverseFaces(_s_mesh_data& mesh, uint32_t seed, float fraction) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    size_t reversed = 0;
    for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
        if (chance(rng) < fraction) {
            std::swap(mesh.indices[f + 1], mesh.indices[f + 2]);
            ++reversed;
        }
    }
    return reversed;
}

// After this, vertex i is the corner at index slot i, so the vertex count equals indices.size().
// Positions that no face uses are dropped.
void separateVertices(_s_mesh_data& mesh) {
    std::vector<float> xyz;
    xyz.reserve(mesh.indices.size() * 3);
    for (uint32_t& index : mesh.indices) {
        const size_t at = 3 * size_t(index);
        index = static_cast<uint32_t>(xyz.size() / 3);
        xyz.insert(xyz.end(), mesh.vertices.begin() + std::ptrdiff_t(at),
                   mesh.vertices.begin() + std::ptrdiff_t(at + 3));
    }
    mesh.vertices = std::move(xyz);
}

// A plane key is the normal from (p1 - p0) x (p2 - p0), scaled to unit length, and n·p0, all times
// 1000 and rounded. On the cube side x = 1 this gives (1000, 0, 0, 1000), and on x = -1 it gives
// (-1000, 0, 0, 1000). Faces facing opposite ways on one plane therefore get separate vertices.
void separatePlanes(_s_mesh_data& mesh) {
    // A plane by its unit normal and its distance from the origin, rounded.
    auto planeOf = [&](size_t f) {
        double p[3][3];
        for (size_t k = 0; k < 3; ++k)
            for (size_t axis = 0; axis < 3; ++axis)
                p[k][axis] = mesh.vertices[3 * size_t(mesh.indices[3 * f + k]) + axis];
        double n[3];
        for (size_t axis = 0; axis < 3; ++axis) {
            const size_t a = (axis + 1) % 3, b = (axis + 2) % 3;
            n[axis] = (p[1][a] - p[0][a]) * (p[2][b] - p[0][b]) -
                      (p[1][b] - p[0][b]) * (p[2][a] - p[0][a]);
        }
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        std::array<long, 4> key{};
        double distance = 0.0;
        for (size_t axis = 0; axis < 3; ++axis) {
            key[axis] = std::lround(1000.0 * n[axis] / length);
            distance += n[axis] / length * p[0][axis];
        }
        key[3] = std::lround(1000.0 * distance);
        return key;
    };
    std::map<std::array<long, 4>, std::map<uint32_t, uint32_t>> own; // plane: vertex -> copy
    std::vector<float> xyz;
    for (size_t f = 0; f < mesh.indices.size() / 3; ++f) {
        // A new plane gets an empty vertex map here.
        std::map<uint32_t, uint32_t>& copies = own[planeOf(f)];
        for (size_t k = 0; k < 3; ++k) {
            uint32_t& index = mesh.indices[3 * f + k];
            // Inserts fail when the vertex already has a copy on this plane. Only a new copy
            // appends a position, and its id is the next slot in xyz.
            const auto found = copies.emplace(index, static_cast<uint32_t>(xyz.size() / 3));
            if (found.second)
                xyz.insert(xyz.end(), mesh.vertices.begin() + std::ptrdiff_t(3 * size_t(index)),
                           mesh.vertices.begin() + std::ptrdiff_t(3 * size_t(index) + 3));
            index = found.first->second;
        }
    }
    mesh.vertices = std::move(xyz);
}

// Each term is p0 · (p1 x p2), six times the signed volume of the tetrahedron from the origin to
// the face. The cube of side 2 gives 48. Only for a closed mesh does the sum not depend on where
// the origin lies.
double signedVolume(const _s_mesh_data& mesh) {
    double volume = 0.0;
    for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
        double p[3][3];
        for (int k = 0; k < 3; ++k)
            for (int axis = 0; axis < 3; ++axis)
                p[k][axis] = mesh.vertices[3 * size_t(mesh.indices[f + size_t(k)]) + size_t(axis)];
        volume += p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) -
                  p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
                  p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0]);
    }
    return volume;
}

EdgeStats edgeStats(const _s_mesh_data& mesh) {
    // Keyed by the unordered pair, this keeps each use in the direction its face runs it. Two
    // opposite uses then read (a,b) and (b,a).
    std::map<std::pair<uint32_t, uint32_t>, std::vector<std::pair<uint32_t, uint32_t>>> uses;
    for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = mesh.indices[f + size_t(k)];
            const uint32_t b = mesh.indices[f + size_t(k + 1) % 3];
            uses[pairOf(a, b)].push_back({a, b});
        }
    EdgeStats stats;
    stats.edges = uses.size();
    for (const auto& entry : uses) {
        const auto& directed = entry.second;
        // A pair with three or more uses counts only as notTwoFaces; its direction is not checked.
        if (directed.size() != 2)
            ++stats.notTwoFaces;
        else if (directed[0] == directed[1])
            ++stats.sameDirection;
    }
    return stats;
}

::testing::AssertionResult closedAndConsistent(const _s_mesh_data& mesh) {
    // A record with no faces passes, since both counts are zero.
    const EdgeStats stats = edgeStats(mesh);
    if (stats.notTwoFaces == 0 && stats.sameDirection == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << stats.notTwoFaces << " vertex pairs not used by exactly two faces, "
           << stats.sameDirection << " run the same way by both of theirs (of " << stats.edges
           << ")";
}

// Every coordinate is copied, including those used only by deleted faces, so the live faces keep
// their indices.
_s_mesh_data liveFaces(const ModelRepairData& data) {
    _s_mesh_data out;
    for (const Vector3& c : data.coordinates)
        out.vertices.insert(out.vertices.end(), {c.x, c.y, c.z});
    for (const Face* f : data.faces)
        if (!f->isDeleted())
            out.indices.insert(out.indices.end(),
                               {uint32_t(f->v[0]), uint32_t(f->v[1]), uint32_t(f->v[2])});
    out.normals.assign(out.indices.size(), 0.0f);
    return out;
}

} // namespace qxrepair::test
