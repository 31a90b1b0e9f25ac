#pragma once

// Generated models of real shape and size (about 200,000 faces each) for the
// support checks and the support benchmark: closed, outward-facing surfaces
// of revolution placed on the plate by their matrices.
#include "qxmesh/src/Mesh.h"
#include "support/src/ModelInfo.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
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
    for (int s = 0; s < steps; ++s) {
        const uint32_t r0 = uint32_t(s) * m, r1 = uint32_t((s + 1) % rings) * m;
        for (uint32_t i = 0; i < m; ++i) {
            const uint32_t j = (i + 1) % m;
            mesh->indices.insert(mesh->indices.end(), {r0 + i, r0 + j, r1 + j});
            mesh->indices.insert(mesh->indices.end(), {r0 + i, r1 + j, r1 + i});
        }
    }
    if (!full) {
        for (int end = 0; end < 2; ++end) {
            const uint32_t base = end == 0 ? 0 : uint32_t(steps) * m;
            qxmesh::Vector3 c(0, 0, 0);
            for (uint32_t i = 0; i < m; ++i)
                c = c + mesh->vertices[base + i];
            const uint32_t centre = uint32_t(mesh->vertices.size());
            mesh->vertices.push_back(c * (1.0f / float(m)));
            for (uint32_t i = 0; i < m; ++i) {
                const uint32_t j = (i + 1) % m;
                if (end == 0)
                    mesh->indices.insert(mesh->indices.end(), {centre, base + j, base + i});
                else
                    mesh->indices.insert(mesh->indices.end(), {centre, base + i, base + j});
            }
        }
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

} // namespace supportmodels
