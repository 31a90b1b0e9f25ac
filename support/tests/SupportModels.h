#pragma once

// Generated models of real shape and size (about 200,000 faces each) for the
// support checks and the support benchmark: closed, outward-facing surfaces
// of revolution placed on the plate by their matrices.
#include "qxmesh/src/Mesh.h"
#include "support/src/ModelInfo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace supportmodels {

const float kPi = 3.14159265358979f;

struct ProfilePoint {
    float r, z;
};

inline void orientOutwards(qxmesh::Mesh& mesh) {
    double volume = 0;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        const qxmesh::Vector3& a = mesh.vertices[mesh.indices[3 * f]];
        const qxmesh::Vector3& b = mesh.vertices[mesh.indices[3 * f + 1]];
        const qxmesh::Vector3& c = mesh.vertices[mesh.indices[3 * f + 2]];
        volume += a.dotProduct(b.crossProduct(c));
    }
    if (volume < 0)
        for (size_t f = 0; f < mesh.faceCount(); ++f)
            std::swap(mesh.indices[3 * f + 1], mesh.indices[3 * f + 2]);
    qxmesh::Mesh::computeFaceNormals(mesh.normals, mesh.vertices, mesh.indices);
    mesh.updateBoundingBox();
}

// An open profile from a point on the z axis to another, turned a full
// circle about z in `sides` steps; `displace` may move each vertex after.
inline std::shared_ptr<qxmesh::Mesh>
revolve(const std::string& name, const std::vector<ProfilePoint>& profile, int sides,
        const std::function<qxmesh::Vector3(const qxmesh::Vector3&)>& displace = nullptr) {
    auto mesh = std::make_shared<qxmesh::Mesh>(name);
    std::vector<uint32_t> first(profile.size());
    for (size_t i = 0; i < profile.size(); ++i) {
        first[i] = uint32_t(mesh->vertices.size());
        const int count = profile[i].r == 0.0f ? 1 : sides;
        for (int k = 0; k < count; ++k) {
            const float a = 2.0f * kPi * float(k) / float(sides);
            qxmesh::Vector3 v(profile[i].r * std::cos(a), profile[i].r * std::sin(a), profile[i].z);
            mesh->vertices.push_back(displace ? displace(v) : v);
        }
    }
    auto at = [&](size_t i, int k) {
        return profile[i].r == 0.0f ? first[i] : first[i] + uint32_t(k % sides);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int k = 0; k < sides; ++k) {
            const uint32_t a = at(i, k), b = at(i, k + 1), c = at(i + 1, k + 1), d = at(i + 1, k);
            if (a != b)
                mesh->indices.insert(mesh->indices.end(), {a, b, c});
            if (c != d)
                mesh->indices.insert(mesh->indices.end(), {a, c, d});
        }
    }
    orientOutwards(*mesh);
    return mesh;
}

// Joins rings of `m` vertices stored one after another: ring s to ring s + 1
// for s below `steps`, the last to the first when `steps` equals `rings`.
inline void joinRings(qxmesh::Mesh& mesh, uint32_t m, int steps, int rings) {
    for (int s = 0; s < steps; ++s) {
        const uint32_t r0 = uint32_t(s) * m, r1 = uint32_t((s + 1) % rings) * m;
        for (uint32_t i = 0; i < m; ++i) {
            const uint32_t j = (i + 1) % m;
            mesh.indices.insert(mesh.indices.end(), {r0 + i, r0 + j, r1 + j});
            mesh.indices.insert(mesh.indices.end(), {r0 + i, r1 + j, r1 + i});
        }
    }
}

// Closes the (convex) ring of `m` vertices from `base` by a fan over its
// centre, turned against the ring's order at the first end of a tube.
inline void closeRing(qxmesh::Mesh& mesh, uint32_t base, uint32_t m, bool firstEnd) {
    qxmesh::Vector3 c(0, 0, 0);
    for (uint32_t i = 0; i < m; ++i)
        c = c + mesh.vertices[base + i];
    const uint32_t centre = uint32_t(mesh.vertices.size());
    mesh.vertices.push_back(c * (1.0f / float(m)));
    for (uint32_t i = 0; i < m; ++i) {
        const uint32_t j = (i + 1) % m;
        if (firstEnd)
            mesh.indices.insert(mesh.indices.end(), {centre, base + j, base + i});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, base + i, base + j});
    }
}

// A closed section loop in (r, z) turned about z over [0, sweep) radians in
// `steps`; a partial sweep is closed by a fan over each end section (the loop
// must be convex then).
inline std::shared_ptr<qxmesh::Mesh>
sweep(const std::string& name, const std::vector<ProfilePoint>& loop, int steps, float angle) {
    auto mesh = std::make_shared<qxmesh::Mesh>(name);
    const bool full = angle >= 2.0f * kPi - 1e-6f;
    const int rings = full ? steps : steps + 1;
    const uint32_t m = uint32_t(loop.size());
    for (int s = 0; s < rings; ++s) {
        const float a = angle * float(s) / float(steps);
        for (const ProfilePoint& p : loop)
            mesh->vertices.emplace_back(p.r * std::cos(a), p.r * std::sin(a), p.z);
    }
    joinRings(*mesh, m, steps, rings);
    if (!full) {
        closeRing(*mesh, 0, m, true);
        closeRing(*mesh, uint32_t(steps) * m, m, false);
    }
    orientOutwards(*mesh);
    return mesh;
}

// Points along a polyline, `per` steps on every segment.
inline std::vector<ProfilePoint> subdivide(const std::vector<ProfilePoint>& corners, int per,
                                           bool closed) {
    std::vector<ProfilePoint> out;
    const size_t n = corners.size();
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        const ProfilePoint a = corners[i], b = corners[(i + 1) % n];
        for (int k = 0; k < per; ++k) {
            const float t = float(k) / float(per);
            out.push_back({a.r + (b.r - a.r) * t, a.z + (b.z - a.z) * t});
        }
    }
    if (!closed)
        out.push_back(corners.back());
    return out;
}

inline support::MeshInfo place(const std::shared_ptr<qxmesh::Mesh>& mesh,
                               const qxmesh::Matrix4& matrix) {
    support::MeshInfo info;
    info.mesh = mesh;
    info.matrix = matrix;
    info.box = qxmesh::AABB::invalid;
    for (const auto& v : mesh->vertices)
        info.box.merge(matrix * v);
    return info;
}

inline support::ModelInfo single(const support::MeshInfo& record) {
    support::ModelInfo models;
    models.meshes.push_back(record);
    models.box = record.box;
    return models;
}

// A ring 100 mm across and 30 mm thick standing on edge, its lowest point on
// the plate: 400 x 250 quads.
inline support::ModelInfo standingTorus() {
    std::vector<ProfilePoint> circle;
    for (int k = 0; k < 250; ++k) {
        const float a = 2.0f * kPi * float(k) / 250.0f;
        circle.push_back({35.0f + 15.0f * std::cos(a), 15.0f * std::sin(a)});
    }
    const auto mesh = sweep("torus", circle, 400, 2.0f * kPi);
    // A quarter turn about x, then up by the outer radius.
    return single(place(mesh, qxmesh::Matrix4(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 50, 0, 0, 0, 1)));
}

// A disc 60 mm across and 5 mm thick on a stem 8 mm across and 30 mm tall.
inline support::ModelInfo discOnStem() {
    const std::vector<ProfilePoint> corners = {{0, 0},   {4, 0},   {4, 30},
                                               {30, 30}, {30, 35}, {0, 35}};
    return single(
        place(revolve("disc", subdivide(corners, 28, false), 720), qxmesh::Matrix4::identity));
}

// A half ring standing on its two feet: inner radius 20 mm, outer 30 mm,
// 20 mm deep; its inner underside overhangs.
inline support::ModelInfo arch() {
    const std::vector<ProfilePoint> section =
        subdivide({{20, -10}, {30, -10}, {30, 10}, {20, 10}}, 50, true);
    const auto mesh = sweep("arch", section, 500, kPi);
    // Swept about z from +x to -x; a quarter turn about x stands it up over
    // the x axis, its feet on the plate.
    return single(place(mesh, qxmesh::Matrix4(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1)));
}

// A sphere of radius 25 mm whose radius varies by 10 % over its surface,
// its lowest point 10 mm above the plate.
inline support::ModelInfo bumpySphere() {
    std::vector<ProfilePoint> half;
    const int stacks = 170;
    for (int k = 0; k <= stacks; ++k) {
        const float a = -kPi / 2 + kPi * float(k) / float(stacks);
        half.push_back({k == 0 || k == stacks ? 0.0f : std::cos(a), std::sin(a)});
    }
    const auto mesh = revolve("sphere", half, 600, [](const qxmesh::Vector3& v) {
        const float phi = std::atan2(v.y, v.x);
        const float theta = std::acos(std::max(-1.0f, std::min(1.0f, v.z)));
        const float r = 25.0f * (1.0f + 0.1f * std::sin(5 * phi) * std::sin(4 * theta));
        return v * r;
    });
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& v : mesh->vertices)
        box.merge(v);
    return single(place(mesh, qxmesh::Matrix4::translation({0, 0, 10.0f - box.min.z})));
}

// Closed loops of equal point count joined in order into a tube, each end
// closed by a fan over its centre (the end loops must be convex); faces
// oriented outwards. Loops are lists of points in space.
inline std::shared_ptr<qxmesh::Mesh> loft(const std::string& name,
                                          const std::vector<std::vector<qxmesh::Vector3>>& loops) {
    auto mesh = std::make_shared<qxmesh::Mesh>(name);
    const uint32_t m = uint32_t(loops.front().size());
    for (const auto& loop : loops)
        mesh->vertices.insert(mesh->vertices.end(), loop.begin(), loop.end());
    joinRings(*mesh, m, int(loops.size()) - 1, int(loops.size()));
    closeRing(*mesh, 0, m, true);
    closeRing(*mesh, uint32_t(loops.size() - 1) * m, m, false);
    orientOutwards(*mesh);
    return mesh;
}

// Several closed shells in one mesh, as a model made of overlapping parts.
inline std::shared_ptr<qxmesh::Mesh>
merged(const std::string& name, const std::vector<std::shared_ptr<qxmesh::Mesh>>& parts) {
    auto mesh = std::make_shared<qxmesh::Mesh>(name);
    for (const auto& part : parts) {
        const uint32_t base = uint32_t(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), part->vertices.begin(), part->vertices.end());
        for (uint32_t i : part->indices)
            mesh->indices.push_back(base + i);
    }
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    mesh->updateBoundingBox();
    return mesh;
}

// A T standing on its stem: a stem 10 mm wide and 15 mm tall under a bar
// 50 mm long, 5 mm thick and 20 mm deep, which overhangs the stem by 20 mm
// on either side at 15 mm. Each face is cut into strips about 1 mm wide.
inline support::ModelInfo tShape() {
    // The outline in (x, z), counter-clockwise, cut every millimetre.
    const std::vector<ProfilePoint> corners = {{-5, 0},  {5, 0},    {5, 15},   {25, 15},
                                               {25, 20}, {-25, 20}, {-25, 15}, {-5, 15}};
    std::vector<std::vector<qxmesh::Vector3>> loops;
    for (int k = 0; k <= 20; ++k) {
        const float y = -10.0f + float(k);
        std::vector<qxmesh::Vector3> loop;
        for (size_t i = 0; i < corners.size(); ++i) {
            const ProfilePoint a = corners[i], b = corners[(i + 1) % corners.size()];
            const int steps = std::max(1, int(std::hypot(b.r - a.r, b.z - a.z) + 0.5f));
            for (int s = 0; s < steps; ++s) {
                const float t = float(s) / float(steps);
                loop.emplace_back(a.r + (b.r - a.r) * t, y, a.z + (b.z - a.z) * t);
            }
        }
        loops.push_back(std::move(loop));
    }
    // The ends of the sweep are flat T outlines, not convex: close them by
    // hand, a strip of the stem and the bar each at a time.
    auto mesh = std::make_shared<qxmesh::Mesh>("tshape");
    const uint32_t m = uint32_t(loops.front().size());
    for (const auto& loop : loops)
        mesh->vertices.insert(mesh->vertices.end(), loop.begin(), loop.end());
    joinRings(*mesh, m, int(loops.size()) - 1, int(loops.size()));
    for (int end = 0; end < 2; ++end) {
        const uint32_t base = end == 0 ? 0 : uint32_t(loops.size() - 1) * m;
        const float y = end == 0 ? -10.0f : 10.0f;
        // Every end vertex by its place on the grid of 1 mm: the outline's
        // own, then those inside as they are first used.
        std::map<std::pair<int, int>, uint32_t> grid;
        for (uint32_t i = 0; i < m; ++i) {
            const qxmesh::Vector3& v = mesh->vertices[base + i];
            grid[{int(std::lround(v.x)), int(std::lround(v.z))}] = base + i;
        }
        auto at = [&](float x, float z) {
            const auto key = std::make_pair(int(std::lround(x)), int(std::lround(z)));
            auto found = grid.find(key);
            if (found != grid.end())
                return found->second;
            mesh->vertices.emplace_back(x, y, z);
            return grid[key] = uint32_t(mesh->vertices.size() - 1);
        };
        auto square = [&](float x, float z) {
            const uint32_t a = at(x, z), b = at(x + 1, z), c = at(x + 1, z + 1), d = at(x, z + 1);
            if (end == 0)
                mesh->indices.insert(mesh->indices.end(), {a, c, b, a, d, c});
            else
                mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
        };
        for (int z = 0; z < 20; ++z)
            for (int x = -25; x < 25; ++x)
                if (z >= 15 || (x >= -5 && x < 5))
                    square(float(x), float(z));
    }
    orientOutwards(*mesh);
    return single(place(mesh, qxmesh::Matrix4::identity));
}

// A mushroom: a stem 11.8 mm across and 20 mm tall under a cap 44 mm across
// whose underside droops 2.5 mm to its rim, domed 14.5 mm above that.
inline support::ModelInfo mushroom() {
    std::vector<ProfilePoint> profile =
        subdivide({{0, 0}, {5.9f, 0}, {5.9f, 20}, {22, 17.5f}}, 20, false);
    profile.pop_back();
    for (int k = 0; k <= 40; ++k) {
        const float a = 0.5f * kPi * float(k) / 40.0f;
        profile.push_back({k == 40 ? 0.0f : 22.0f * std::cos(a), 17.5f + 14.5f * std::sin(a)});
    }
    return single(place(revolve("mushroom", profile, 360), qxmesh::Matrix4::identity));
}

// A three-bladed propeller standing on its hub: a hub 12 mm across and
// 18 mm tall with a flange 20 mm across on top, and blades 16 mm wide and
// 2.5 mm thick out to 40 mm, pitched 30 degrees at the hub and 15 at the tip.
inline support::ModelInfo propeller() {
    std::vector<std::shared_ptr<qxmesh::Mesh>> parts;
    parts.push_back(revolve(
        "hub", subdivide({{0, 0}, {6, 0}, {6, 18}, {10, 18}, {10, 22}, {0, 22}}, 8, false), 240));
    const std::vector<ProfilePoint> section =
        subdivide({{-8, -1.25f}, {8, -1.25f}, {8, 1.25f}, {-8, 1.25f}}, 8, true);
    for (int blade = 0; blade < 3; ++blade) {
        const float heading = 2.0f * kPi * float(blade) / 3.0f;
        std::vector<std::vector<qxmesh::Vector3>> loops;
        for (int k = 0; k <= 69; ++k) {
            const float r = 5.5f + 0.5f * float(k);
            const float pitch = (30.0f - 15.0f * (r - 5.5f) / 34.5f) * kPi / 180.0f;
            const qxmesh::Vector3 radial(std::cos(heading), std::sin(heading), 0);
            const qxmesh::Vector3 along(-std::sin(heading), std::cos(heading), 0);
            std::vector<qxmesh::Vector3> loop;
            for (const ProfilePoint& p : section) {
                // r of the section is the chord, z its thickness.
                const float a = p.r * std::cos(pitch) - p.z * std::sin(pitch);
                const float up = p.r * std::sin(pitch) + p.z * std::cos(pitch);
                loop.push_back(radial * r + along * a + qxmesh::Vector3(0, 0, 11.0f + up));
            }
            loops.push_back(std::move(loop));
        }
        parts.push_back(loft("blade", loops));
    }
    return single(place(merged("propeller", parts), qxmesh::Matrix4::identity));
}

} // namespace supportmodels
