#include "qxmesh/src/MeshLevel.h"

#include "qxmesh/src/Mesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <queue>

namespace qxmesh {

namespace {

const float kSameDirection = 0.99999f; // about 0.256 degrees
const float kSameDistance = 0.0001f;
const float kStraightDown = -0.9999999f;
const float kDownwardFavour = 1.5f;
const float kCloseWeight = 1.05f;
const float kBehindTolerance = 0.005f; // mm

// Non-positive and NaN weights count as nothing, so the orders below stay strict
// weak orders whatever a list holds.
float weightKey(float area) {
    return area > 0.0f ? area : 0.0f;
}

void sortByWeight(std::vector<MeshLevel::PlaneInfo>& planes) {
    std::stable_sort(planes.begin(), planes.end(),
                     [](const MeshLevel::PlaneInfo& a, const MeshLevel::PlaneInfo& b) {
                         return weightKey(a.area) > weightKey(b.area);
                     });
}

// Preference order: a plane comes first when it is more than 5 % heavier, and
// among planes within 5 % of each other the one facing further down comes first.
// That rule is not transitive (chains of weights each within 5 % of the next), so
// it cannot be handed to a sort. Instead the planes are taken one at a time: of
// those still left that are within 5 % of the heaviest left, the one with the
// smallest normal z (then the heavier, then the earlier). Whenever the rule is
// free of cycles on the given planes this yields an order that satisfies it for
// every pair; with cycles it still finishes and keeps weight first.
std::vector<size_t> preferenceOrder(const std::vector<MeshLevel::PlaneInfo>& planes) {
    const size_t n = planes.size();
    std::vector<size_t> byWeight(n);
    for (size_t i = 0; i < n; ++i)
        byWeight[i] = i;
    std::stable_sort(byWeight.begin(), byWeight.end(), [&](size_t a, size_t b) {
        return weightKey(planes[a].area) > weightKey(planes[b].area);
    });
    std::vector<float> weight(n);
    std::vector<float> z(n);
    for (size_t k = 0; k < n; ++k) {
        const MeshLevel::PlaneInfo& p = planes[byWeight[k]];
        weight[k] = weightKey(p.area);
        const float nz = p.plane.normal.z;
        z[k] = nz == nz ? nz : HUGE_VALF;
    }

    typedef std::pair<float, size_t> Candidate; // (normal z, rank by weight)
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<Candidate>> window;
    std::vector<char> taken(n, 0);
    std::vector<size_t> order;
    order.reserve(n);
    size_t heaviest = 0; // rank of the heaviest plane left
    size_t next = 0;     // rank of the next plane to enter the window
    while (order.size() < n) {
        while (taken[heaviest])
            ++heaviest;
        const float top = weight[heaviest];
        while (next < n && !(top > kCloseWeight * weight[next])) {
            window.emplace(z[next], next);
            ++next;
        }
        const size_t pick = window.top().second;
        window.pop();
        taken[pick] = 1;
        order.push_back(byWeight[pick]);
    }
    return order;
}

bool hasAllVerticesBehind(const Mesh& mesh, const Plane& plane) {
    const Vector3& n = plane.normal;
    for (const Vector3& v : mesh.vertices) {
        const float distance = ((n.x * v.x + n.y * v.y) + n.z * v.z) + plane.d;
        if (!(distance <= kBehindTolerance))
            return false;
    }
    return true;
}

} // namespace

bool MeshLevel::getLevelPlane(const Mesh& mesh, const TriAdjacency& adjacency, Plane& plane) {
    std::vector<PlaneInfo> planes;
    getPlanes(mesh, adjacency, planes);
    selLargePlanes(planes);
    mergePlanes(planes);
    const int chosen = findLevelPlane(mesh, planes);
    if (chosen < 0)
        return false;
    plane.normal = planes[chosen].plane.normal;
    plane.d = planes[chosen].plane.d;
    return true;
}

void MeshLevel::getPlanes(const Mesh& mesh, const TriAdjacency& adjacency,
                          std::vector<PlaneInfo>& planes) {
    const size_t faces = std::min({adjacency.size(), mesh.faceCount(), mesh.normals.size()});
    assert(faces == adjacency.size());
    std::vector<char> visited(faces, 0);
    // An explicit stack: one flat region can hold millions of faces.
    std::vector<uint32_t> stack;
    for (size_t seed = 0; seed < faces; ++seed) {
        if (visited[seed])
            continue;
        // A face that names a missing vertex has no area to weigh and no point to
        // put a plane through: it neither seeds nor joins a region.
        if (!mesh.faceInRange(seed)) {
            visited[seed] = 1;
            continue;
        }
        const Vector3 seedNormal = mesh.normals[seed];
        float weight = 0.0f;
        float largest = 0.0f;
        size_t representative = seed;
        stack.push_back(uint32_t(seed));
        visited[seed] = 1;
        while (!stack.empty()) {
            const uint32_t f = stack.back();
            stack.pop_back();
            const float area = getTriArea(mesh.vertices, mesh.indices, f);
            if (area > largest) {
                largest = area;
                representative = f;
            }
            weight += area;
            for (uint32_t g : adjacency[f]) {
                if (g >= faces || visited[g] || !mesh.faceInRange(g))
                    continue;
                // Against the seed, not f: a gently curved surface must not creep
                // into one region face by face.
                if (mesh.normals[g].dotProduct(seedNormal) > kSameDirection) {
                    visited[g] = 1;
                    stack.push_back(g);
                }
            }
        }
        PlaneInfo info;
        const Vector3& normal = mesh.normals[representative];
        info.plane.redefine(normal, mesh.vertices[mesh.indices[3 * representative]]);
        info.area = weight;
        planes.push_back(info);
    }
}

void MeshLevel::selLargePlanes(std::vector<PlaneInfo>& planes) {
    sortByWeight(planes);
    float total = 0.0f;
    for (const PlaneInfo& p : planes)
        total += p.area;
    // 1 % of the surface for small models, 25 mm² for medium ones, 0.2 % above.
    const float threshold = std::max(std::min(25.0f, 0.01f * total), 0.002f * total);
    auto firstSmall = std::find_if(planes.begin(), planes.end(),
                                   [&](const PlaneInfo& p) { return p.area < threshold; });
    planes.erase(firstSmall, planes.end());
}

void MeshLevel::mergePlanes(std::vector<PlaneInfo>& planes) {
    for (size_t i = 0; i < planes.size(); ++i) {
        PlaneInfo& a = planes[i];
        if (!(a.area > 0.0f))
            continue;
        for (size_t j = i + 1; j < planes.size(); ++j) {
            PlaneInfo& b = planes[j];
            if (!(b.area > 0.0f))
                continue;
            if (a.plane.normal.dotProduct(b.plane.normal) > kSameDirection &&
                std::fabs(a.plane.d - b.plane.d) < kSameDistance) {
                a.area += b.area;
                b.area = 0.0f;
            }
        }
    }
    sortByWeight(planes);
    auto firstEmpty = std::find_if(planes.begin(), planes.end(),
                                   [](const PlaneInfo& p) { return !(p.area > 0.0f); });
    planes.erase(firstEmpty, planes.end());
}

int MeshLevel::findLevelPlane(const Mesh& mesh, std::vector<PlaneInfo>& planes) {
    for (PlaneInfo& p : planes) {
        if (p.plane.normal.z < kStraightDown)
            p.area *= kDownwardFavour;
    }
    const std::vector<size_t> order = preferenceOrder(planes);
    std::vector<PlaneInfo> sorted;
    sorted.reserve(planes.size());
    for (size_t i : order)
        sorted.push_back(planes[i]);
    planes.swap(sorted);

    for (size_t i = 0; i < planes.size(); ++i) {
        if (hasAllVerticesBehind(mesh, planes[i].plane))
            return int(i);
    }
    return -1;
}

float MeshLevel::getTriArea(const std::vector<Vector3>& vertices,
                            const std::vector<uint32_t>& indices, uint32_t face) {
    const uint32_t* f = &indices[3 * size_t(face)];
    const Vector3& p = vertices[f[0]];
    return (vertices[f[1]] - p).crossProduct(vertices[f[2]] - p).length() * 0.5f;
}

} // namespace qxmesh
