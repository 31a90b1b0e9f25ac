#include "graph/src/BaseFrame.h"

#include "graph/src/ExtruderType.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/Scene.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Ray.h"

#include <algorithm>

namespace graph {

namespace {

// Boxes may exceed the plate by this much in x and y, and in z by twice that.
constexpr float kSideTolerance = 0.0025f;
constexpr float kHeightTolerance = 0.005f;

qxmesh::AABB extentOf(const qxmesh::Vector3& size) {
    const float r = 1.75f * size.length();
    return qxmesh::AABB(qxmesh::Vector3(-r, -r, 0.0f), qxmesh::Vector3(r, r, size.z));
}

} // namespace

BaseFrame::BaseFrame(const qxmesh::Vector3& size, Scene* scene)
    : m_scene(scene), m_size(size), m_extentAABB(extentOf(size)) {
    updateFanceState(qxmesh::AABB(), false, false);
}

BaseFrame::~BaseFrame() = default;

void BaseFrame::setFrameSize(const qxmesh::Vector3& size) {
    m_size = size;
    m_extentAABB = extentOf(size);
}

void BaseFrame::resetFanceState() {
    m_leftFence = m_rightFence = m_topFence = m_bottomFence = false;
    m_frontFence = m_backFence = m_separateLeftFence = m_separateRightFence = false;
}

void BaseFrame::updateFanceState(const qxmesh::AABB& box, bool leftUsed, bool rightUsed) {
    resetFanceState();
    if (!m_fenceEnabled) {
        return;
    }
    qxmesh::AABB all = box;
    if (m_scene) {
        for (ExtruderType e : {ET_LEFT, ET_RIGHT}) {
            const auto tower = m_scene->primeTower(e);
            if (tower && tower->isVisible()) {
                const float half = 0.5f * std::max(tower->size(), tower->baseSize());
                const qxmesh::Vector2 p = tower->position();
                all.merge(qxmesh::AABB(qxmesh::Vector3(p.x - half, p.y - half, 0.0f),
                                       qxmesh::Vector3(p.x + half, p.y + half, 0.0f)));
            }
        }
    }
    updateFanceStateX(all, leftUsed, rightUsed);
    updateFanceStateYZ(all);
}

void BaseFrame::updateFanceStateX(const qxmesh::AABB& box, bool leftUsed, bool rightUsed) {
    const float w = m_size.x;
    const FrameMode mode = m_scene ? m_scene->frameMode() : FM_NORMAL;
    if (mode == FM_NORMAL) {
        const float s = m_scene ? m_scene->extruderSideSpace() : 0.0f;
        const float a = rightUsed ? s : 0.0f;
        const float b = leftUsed ? s : 0.0f;
        m_leftFence = box.min.x - (a - 0.5f * w) < -kSideTolerance;
        m_rightFence = box.max.x - (0.5f * w - b) > kSideTolerance;
        return;
    }
    // Each copy has a quarter of what is left beside the gap on either side of
    // its centre; the second copy is printed mirrored in mirror mode.
    const float h = (w - m_scene->dittoMidSpace()) * 0.25f;
    if (box.max.x - h > kSideTolerance) {
        m_rightFence = true;
        (mode == FM_DUPLICATE ? m_separateLeftFence : m_leftFence) = true;
    }
    if (box.min.x + h < -kSideTolerance) {
        m_separateRightFence = true;
        (mode == FM_DUPLICATE ? m_leftFence : m_separateLeftFence) = true;
    }
}

void BaseFrame::updateFanceStateYZ(const qxmesh::AABB& box) {
    const float halfDepth = 0.5f * m_size.y;
    m_frontFence = box.min.y + halfDepth < -kSideTolerance;
    m_backFence = box.max.y - halfDepth > kSideTolerance;
    m_bottomFence = box.min.z < -kHeightTolerance;
    m_topFence = box.max.z - m_size.z > kHeightTolerance;
}

bool BaseFrame::pointPick(FramePicked& picked, const qxmesh::Ray& ray) {
    const float x0 = -0.5f * m_size.x, x1 = 0.5f * m_size.x;
    const float y0 = -0.5f * m_size.y, y1 = 0.5f * m_size.y;
    const float z0 = 0.0f, z1 = m_size.z;
    // Two triangles per face: front, back, left, right, top, bottom.
    const qxmesh::Vector3 faces[6][4] = {
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
        {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}},
        {{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}},
        {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
        {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}},
    };
    int face = 0;
    float nearest = 0.0f;
    for (int f = 0; f < 6; ++f) {
        const qxmesh::Vector3* q = faces[f];
        const std::pair<bool, float> hits[2] = {qxmesh::Math::intersects(ray, q[0], q[1], q[2]),
                                                qxmesh::Math::intersects(ray, q[0], q[2], q[3])};
        for (const auto& hit : hits) {
            if (hit.first && hit.second > 0.0f && (face == 0 || hit.second < nearest)) {
                face = f + 1;
                nearest = hit.second;
            }
        }
    }
    picked.face = face;
    if (face != m_pickedFace) {
        m_pickedFace = face;
        if (m_scene) {
            m_scene->needRerender(UT_FRAME);
        }
    }
    return face != 0;
}

bool BaseFrame::resetFramePicked() {
    const bool was = m_pickedFace != 0;
    m_pickedFace = 0;
    return was;
}

} // namespace graph
