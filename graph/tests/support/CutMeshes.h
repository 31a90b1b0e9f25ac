#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Matrix4.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Closed models of real-looking shapes made in code, and the checks that a
// cut of one left two closed halves, for the plane cut's tests.
namespace cuttest {

using qxmesh::Mesh;
using qxmesh::Vector3;

inline void append(Mesh& into, const Mesh& part, bool reversed = false) {
    const uint32_t base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (size_t f = 0; f + 2 < part.indices.size(); f += 3) {
        const uint32_t a = part.indices[f], b = part.indices[f + 1], c = part.indices[f + 2];
        into.indices.insert(into.indices.end(),
                            {base + a, base + (reversed ? c : b), base + (reversed ? b : c)});
    }
}

inline std::shared_ptr<Mesh> finished(std::shared_ptr<Mesh> mesh) {
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

inline std::shared_ptr<Mesh> moved(const Mesh& mesh, const Vector3& offset, const Vector3& scale) {
    auto out = std::make_shared<Mesh>();
    out->vertices = mesh.vertices;
    out->indices = mesh.indices;
    for (Vector3& v : out->vertices) {
        v = Vector3(v.x * scale.x, v.y * scale.y, v.z * scale.z) + offset;
    }
    return finished(out);
}

inline std::shared_ptr<Mesh> torus() {
    return qxmesh::Simple3DObject::makeTorus(20.0f, 6.0f, 48, 96);
}

// About 200,000 faces with bumps, so that no two rings are alike.
inline std::shared_ptr<Mesh> bumpySphere() {
    auto mesh = qxmesh::Simple3DObject::makeSphere(30.0f, 400, 251);
    for (Vector3& v : mesh->vertices) {
        const float r = v.length();
        const float bump = 1.0f + 0.04f * std::sin(v.x * 0.7f) * std::cos(v.y * 0.5f + v.z * 0.3f);
        v = v * (bump * r / 30.0f);
    }
    return finished(mesh);
}

// A square tube (a box with a through-hole along z), a closed cavity inside
// one of its walls and a separate cube floating inside the hole: cut across
// z, the cap is a square ring with a second hole and an island in the first.
inline std::shared_ptr<Mesh> boxWithHoleCavityAndIsland() {
    auto mesh = std::make_shared<Mesh>();
    const auto tube = qxmesh::Simple3DObject::makeHollowCuboid(20.0f, 6.0f);
    append(*mesh, *moved(*tube, Vector3(0, 0, 0), Vector3(1, 1, 20)));
    const auto cube = qxmesh::Simple3DObject::makeCube(1.0f);                // -0.5..0.5, z 0..1
    append(*mesh, *moved(*cube, Vector3(7, 0, 4), Vector3(2, 2, 12)), true); // the cavity
    append(*mesh, *moved(*cube, Vector3(0, 0, 5), Vector3(3, 3, 10)));       // the island
    return finished(mesh);
}

inline std::shared_ptr<Mesh> twoShells() {
    auto mesh = std::make_shared<Mesh>();
    const auto cube = qxmesh::Simple3DObject::makeCube(10.0f);
    append(*mesh, *moved(*cube, Vector3(-8, 0, 0), Vector3(1, 1, 1)));
    append(*mesh, *moved(*cube, Vector3(8, 3, 2), Vector3(1, 1, 1.5f)));
    return finished(mesh);
}

// A closed cylinder of `rings` + 1 rings of vertices from z = 0 to z = height,
// each cap a fan about a centre vertex.
inline std::shared_ptr<Mesh> ringedCylinder(float radius, float height, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r) {
        const float z = height * float(r) / float(rings);
        for (int s = 0; s < segments; ++s) {
            const float a = 6.2831853f * float(s) / float(segments);
            mesh->vertices.emplace_back(radius * std::cos(a), radius * std::sin(a), z);
        }
    }
    const uint32_t bottom = static_cast<uint32_t>(mesh->vertices.size());
    mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
    mesh->vertices.emplace_back(0.0f, 0.0f, height);
    const uint32_t n = static_cast<uint32_t>(segments);
    for (uint32_t r = 0; r < uint32_t(rings); ++r) {
        for (uint32_t s = 0; s < n; ++s) {
            const uint32_t a = r * n + s, b = r * n + (s + 1) % n;
            mesh->indices.insert(mesh->indices.end(), {a, b, b + n, a, b + n, a + n});
        }
    }
    const uint32_t top = uint32_t(rings) * n;
    for (uint32_t s = 0; s < n; ++s) {
        mesh->indices.insert(mesh->indices.end(), {bottom, (s + 1) % n, s});
        mesh->indices.insert(mesh->indices.end(), {bottom + 1, top + s, top + (s + 1) % n});
    }
    return finished(mesh);
}

// A closed prism over a convex polygon (x, y, counter-clockwise) from z = 0
// to `height`, the polygon ends fanned from its first corner, as exported
// meshes of cylinders often are (long slivers meeting in one vertex).
inline std::shared_ptr<Mesh> prism(const std::vector<std::pair<float, float>>& polygon,
                                   float height) {
    auto mesh = std::make_shared<Mesh>();
    const uint32_t n = static_cast<uint32_t>(polygon.size());
    for (float z : {0.0f, height}) {
        for (const auto& p : polygon) {
            mesh->vertices.emplace_back(p.first, p.second, z);
        }
    }
    for (uint32_t s = 0; s < n; ++s) {
        const uint32_t a = s, b = (s + 1) % n;
        mesh->indices.insert(mesh->indices.end(), {a, b, b + n, a, b + n, a + n});
    }
    for (uint32_t s = 1; s + 1 < n; ++s) {
        mesh->indices.insert(mesh->indices.end(), {0, s + 1, s});
        mesh->indices.insert(mesh->indices.end(), {n, n + s, n + s + 1});
    }
    return finished(mesh);
}

inline std::shared_ptr<Mesh> fineCylinder(float radius, float height, int segments) {
    std::vector<std::pair<float, float>> circle;
    for (int s = 0; s < segments; ++s) {
        const double a = 6.283185307179586 * double(s) / double(segments);
        circle.emplace_back(float(radius * std::cos(a)), float(radius * std::sin(a)));
    }
    return prism(circle, height);
}

// A closed cylinder like `ringedCylinder` whose radius follows a helical
// ridge of `depth` at `pitch` along z: a screw's thread in `turns` turns.
inline std::shared_ptr<Mesh> screw(float radius, float depth, float pitch, float turns,
                                   int segments, int ringsPerTurn) {
    const int rings = int(turns * float(ringsPerTurn));
    const float height = pitch * turns;
    auto mesh = ringedCylinder(radius, height, segments, rings);
    for (Vector3& v : mesh->vertices) {
        const float r = std::sqrt(v.x * v.x + v.y * v.y);
        if (r == 0.0f) {
            continue; // the caps' centres
        }
        const float turn = std::atan2(v.y, v.x) / 6.2831853f - v.z / pitch;
        const float tooth = std::fabs(2.0f * (turn - std::floor(turn)) - 1.0f); // 0..1..0
        v = v * ((radius - depth * tooth) / r);
    }
    return finished(mesh);
}

// A closed model of unit cells of `size` on a grid, each listed as its
// (x, y, z); every exposed side of a cell is two triangles, so flat sides
// are subdivided (contours along them run through collinear points) and a
// step between cells puts faces into an axis plane. Cells that touch only
// along an edge would make an over-shared edge: callers avoid them.
inline std::shared_ptr<Mesh> cells(const std::vector<std::array<int, 3>>& filled, float size) {
    auto mesh = std::make_shared<Mesh>();
    std::map<std::array<int, 3>, uint32_t> corners;
    const auto corner = [&](std::array<int, 3> at) {
        const auto found = corners.emplace(at, static_cast<uint32_t>(mesh->vertices.size()));
        if (found.second) {
            mesh->vertices.emplace_back(size * float(at[0]), size * float(at[1]),
                                        size * float(at[2]));
        }
        return found.first->second;
    };
    const std::map<std::array<int, 3>, bool> full = [&] {
        std::map<std::array<int, 3>, bool> m;
        for (const auto& c : filled) {
            m[c] = true;
        }
        return m;
    }();
    for (const auto& c : filled) {
        for (int a = 0; a < 3; ++a) {
            for (int side = 0; side < 2; ++side) {
                std::array<int, 3> next = c;
                next[size_t(a)] += side ? 1 : -1;
                if (full.count(next)) {
                    continue;
                }
                const int b = (a + 1) % 3;
                const int d = (a + 2) % 3;
                // Corners counter-clockwise about +a (e_b x e_d = e_a); the
                // side facing -a runs them the other way.
                uint32_t q[4];
                const int square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int k = 0; k < 4; ++k) {
                    std::array<int, 3> at = c;
                    at[size_t(a)] += side;
                    at[size_t(b)] += square[side ? k : 3 - k][0];
                    at[size_t(d)] += square[side ? k : 3 - k][1];
                    q[k] = corner(at);
                }
                mesh->indices.insert(mesh->indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
            }
        }
    }
    return finished(mesh);
}

// A block of nx x ny x nz cells.
inline std::shared_ptr<Mesh> block(int nx, int ny, int nz, float size) {
    std::vector<std::array<int, 3>> filled;
    for (int x = 0; x < nx; ++x) {
        for (int y = 0; y < ny; ++y) {
            for (int z = 0; z < nz; ++z) {
                filled.push_back({x, y, z});
            }
        }
    }
    return cells(filled, size);
}

inline std::shared_ptr<Mesh> cube() {
    return moved(*qxmesh::Simple3DObject::makeCube(10.0f), Vector3(0, 0, -5), Vector3(1, 1, 1));
}

inline double volume(const Mesh& mesh) {
    double sum = 0.0;
    for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
        const Vector3& a = mesh.vertices[mesh.indices[f]];
        const Vector3& b = mesh.vertices[mesh.indices[f + 1]];
        const Vector3& c = mesh.vertices[mesh.indices[f + 2]];
        sum += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                double(a.z) * (double(b.x) * c.y - double(b.y) * c.x));
    }
    return sum / 6.0;
}

// Every edge is used by exactly two faces and run once each way (a closed,
// consistently wound surface), after the vertices are welded by exact
// position. Returns an empty text or the first fault.
inline std::string closedAndConsistent(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, uint32_t> weld;
    std::vector<uint32_t> id(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& v = mesh.vertices[i];
        id[i] = weld.emplace(std::make_tuple(v.x + 0.0f, v.y + 0.0f, v.z + 0.0f),
                             static_cast<uint32_t>(weld.size()))
                    .first->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = id[mesh.indices[f + k]];
            const uint32_t b = id[mesh.indices[f + (k + 1) % 3]];
            if (a == b) {
                return "a face with two corners in one place";
            }
            ++directed[{a, b}];
        }
    }
    for (const auto& edge : directed) {
        if (edge.second != 1) {
            return "an edge run " + std::to_string(edge.second) + " times the same way";
        }
        if (directed.find({edge.first.second, edge.first.first}) == directed.end()) {
            return "an open edge";
        }
    }
    return std::string();
}

// The area of the faces lying in the plane (the caps), signed by whether
// they face along the normal: negative when the caps of a positive half face
// away from it; with `unsigned` set, every face's area counts positive, so
// that a cap laid back to back over a face of the model shows. Slivers of
// the sides that happen to lie in the plane add next to nothing.
inline double capArea(const Mesh& half, const Vector3& normal, float d, bool unsignedArea = false) {
    const double scale = normal.length();
    double sum = 0.0;
    for (size_t f = 0; f + 2 < half.indices.size(); f += 3) {
        const Vector3& a = half.vertices[half.indices[f]];
        const Vector3& b = half.vertices[half.indices[f + 1]];
        const Vector3& c = half.vertices[half.indices[f + 2]];
        const float tol = 1e-3f * float(scale);
        if (std::fabs(normal.dotProduct(a) + d) > tol ||
            std::fabs(normal.dotProduct(b) + d) > tol ||
            std::fabs(normal.dotProduct(c) + d) > tol) {
            continue;
        }
        const double area = 0.5 * double((b - a).crossProduct(c - a).dotProduct(normal)) / scale;
        sum += unsignedArea ? std::fabs(area) : area;
    }
    return sum;
}

} // namespace cuttest
