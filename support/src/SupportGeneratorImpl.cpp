/*
 * Builds the render meshes of a support from the shared shape meshes. Each piece between two
 * consecutive points becomes one shape, placed by a matrix that stretches it to the piece's height
 * and shears it along the slant. A line support gets one line piece. Tree and pillar supports get
 * tip, post and base pieces, and when param.useBall is set, their end points are moved to make
 * room for contact balls.
 */
#include "support/src/SupportGeneratorImpl.h"

#include "support/src/Singleton.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

const float kOnPlate = 0.001f; // mm; a point this low stands on the plate
// This is the height given to a piece whose ends share a z, so that the shear divisions in
// makeTransformMatrix stay finite.
const float kFlatHeight = 0.000001f;

} // namespace

qxmesh::MeshList SupportGeneratorImpl::getSupportMesh(const SupportData& data,
                                                      const SupportParam& param) const {
    SupportMesh& shapes = Singleton<SupportMesh>::instance();
    if (param.type == ST_LINE) {
        shapes.initialize(param.postSize / 2);
        return getLineMeshInfo(data);
    }
    shapes.initialize(param.type, param.postSize / 2, param.tipSize / 2, param.ballSize / 2,
                      param.baseSize / 2, param.segments);
    return getTreeMeshInfo(data, param, qxmesh::Vector3(0, 0, -1));
}

qxmesh::MeshList SupportGeneratorImpl::getLineMeshInfo(const SupportData& data) const {
    qxmesh::MeshList list;
    // Only the first two points are used. Fewer points, or two points at the same height but apart
    // in x or y, give an empty list.
    if (data.points.size() < 2 || !canPlacePiece(data.points[0], data.points[1]))
        return list;
    list.emplace_back(Singleton<SupportMesh>::instance().getData(SDT_LINE),
                      makeTransformMatrix(data.points[0], data.points[1], false));
    return list;
}

qxmesh::MeshList SupportGeneratorImpl::getTreeMeshInfo(const SupportData& data,
                                                       const SupportParam& param,
                                                       const qxmesh::Vector3& direction) const {
    qxmesh::MeshList list;
    const size_t n = data.points.size();
    if (n < 2)
        return list;
    const SupportMesh& shapes = Singleton<SupportMesh>::instance();
    std::vector<qxmesh::Vector3> p = data.points;

    bool footBall = false;
    if (param.useBall) {
        // This is how far a contact end moves for its ball. For example, ballSize 1.0 and tipSize
        // 0.6 give sqrt(1.0 - 0.36) / 4 = 0.2. A ball no bigger than the tip gives 0.
        const float c =
            param.ballSize > param.tipSize
                ? std::sqrt(param.ballSize * param.ballSize - param.tipSize * param.tipSize) / 4
                : 0.0f;
        float d = 0.0f, e = 0.0f;
        // The tip ball is left out only when the end lies on the plate and the top ball would
        // reach down to the plate.
        if (data.hasTip && (p[n - 1].z > kOnPlate || p[0].z - param.ballSize / 2 > kOnPlate)) {
            list.emplace_back(shapes.getData(SDT_BALL), qxmesh::Matrix4::translation(p[0]));
            p[0] = p[0] + direction * c;
            d = c;
        }
        if (data.hasFoot && p[n - 1].z > kOnPlate) {
            // The foot ball sits no lower than its own radius. For example, ballSize 1.0, c 0.2
            // and a foot at z 0.3 give zb 0.5, e 0.4 and an end height of 0.7.
            const float zb = std::max(param.ballSize / 2, p[n - 1].z);
            list.emplace_back(shapes.getData(SDT_BALL),
                              qxmesh::Matrix4::translation({p[n - 1].x, p[n - 1].y, zb}));
            e = c + zb - p[n - 1].z;
            p[n - 1].z = zb + c;
            footBall = true;
        }
        // The second point follows the moved tip along direction's z and is clamped at the plate.
        // When n is 2, this second point is the end point itself.
        p[1].z = std::max(0.0f, p[1].z + d * direction.z);
        if (n >= 3) {
            // With three points and a foot ball, the middle point moves halfway between the ends.
            // Otherwise the next-to-last point rises by e. If it then lies above the second point,
            // both take their mean height, so 4 and 3 become 3.5.
            if (n == 3 && footBall) {
                p[1].z = (p[0].z + p[2].z) / 2;
            } else {
                p[n - 2].z += e;
                if (p[n - 2].z > p[1].z) {
                    const float mean = (p[n - 2].z + p[1].z) / 2;
                    p[n - 2].z = p[1].z = mean;
                }
            }
        }
    }

    // This is judged on the moved end. A foot above the plate becomes an upside-down tip, and a
    // foot on the plate becomes a base.
    const bool footOnModel = data.hasFoot && p[n - 1].z > kOnPlate;
    for (size_t k = 0; k + 1 < n; ++k) {
        const bool first = k == 0;
        const bool last = k + 2 == n;
        SupportDateType shape = SDT_POST;
        if (first && data.hasTip) {
            shape = SDT_TIP;
        } else if (last && data.hasFoot) {
            shape = p[n - 1].z <= kOnPlate ? SDT_BASE : SDT_TIP;
        }
        if (!canPlacePiece(p[k], p[k + 1]))
            continue;
        const bool flip = last && footOnModel;
        list.emplace_back(shapes.getData(shape), makeTransformMatrix(p[k], p[k + 1], flip));
    }
    return list;
}

bool SupportGeneratorImpl::canPlacePiece(const qxmesh::Vector3& a, const qxmesh::Vector3& b) {
    return a.z != b.z || (a.x == b.x && a.y == b.y);
}

qxmesh::Matrix4 SupportGeneratorImpl::makeTransformMatrix(const qxmesh::Vector3& a,
                                                          const qxmesh::Vector3& b, bool flip) {
    // The unit shape's z 0 lands on b and its z 1 lands on a. For example, a (1, 0, 5) and b (0,
    // 0, 3) give c 2, and x moves 1 over the piece.
    float c = a.z - b.z;
    if (c == 0.0f)
        c = kFlatHeight;
    qxmesh::Matrix4 stretch = qxmesh::Matrix4::identity;
    stretch.m[2][2] = c;
    qxmesh::Matrix4 place = qxmesh::Matrix4::identity;
    if (!flip) {
        place.m[0][2] = (a.x - b.x) / c;
        place.m[1][2] = (a.y - b.y) / c;
        place.m[0][3] = b.x;
        place.m[1][3] = b.y;
        place.m[2][3] = b.z;
    } else {
        place.m[0][2] = (b.x - a.x) / c;
        place.m[1][2] = (b.y - a.y) / c;
        place.m[1][1] = -1;
        place.m[2][2] = -1;
        place.m[0][3] = a.x;
        place.m[1][3] = a.y;
        place.m[2][3] = a.z;
    }
    return place * stretch;
}

} // namespace support
