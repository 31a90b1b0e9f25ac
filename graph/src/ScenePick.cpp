// The scene's picks: which model, support or face of the build volume lies
// under a viewport point, and which models or supports meet a rectangle.
#include "graph/src/BaseFrame.h"
#include "graph/src/CutPlane.h"
#include "graph/src/Model.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "qxmesh/src/base/Ray.h"

#include <cfloat>

namespace graph {

namespace {

// The face numbers of the frame's pick and the views that look at them.
ViewMode viewOfFace(int face, ViewMode unchanged) {
    switch (face) {
    case 1:
        return VM_FRONT;
    case 2:
        return VM_BACK;
    case 3:
        return VM_LEFT;
    case 4:
        return VM_RIGHT;
    case 5:
        return VM_TOP;
    case 6:
        return VM_BOTTOM;
    default:
        return unchanged;
    }
}

using ModelPick = bool (Model::*)(PickInfo&, const qxmesh::Ray&);

// The nearest hit of the models along the ray; ties keep the earlier model.
// Each model fills a fresh record, so nothing of one model's hit (a group
// member, say) sticks to another's.
bool nearestModelHit(const std::vector<std::shared_ptr<Model>>& models, const qxmesh::Ray& ray,
                     ModelPick pick, PickInfo& info) {
    bool hit = false;
    for (const auto& model : models) {
        PickInfo work;
        if (!((*model).*pick)(work, ray)) {
            continue;
        }
        work.distance = (work.point - ray.origin).length();
        if (work.distance < info.distance) {
            info = work;
            info.model = model;
            hit = true;
        }
    }
    return hit;
}

} // namespace

bool Scene::pointPick(PickInfo& info, const qxmesh::Vector2& point) {
    if (m_models.empty()) {
        return false;
    }
    const qxmesh::Ray ray = getSceneRay(point);
    info.distance = FLT_MAX;
    bool hit = nearestModelHit(m_models, ray, &Model::pointPick, info);
    if (m_cutPlane) {
        m_cutPlane->setPicked(false);
        PickInfo plane;
        // A model exactly as near as the plane keeps the hit.
        if (m_cutPlane->pointPick(plane, ray) && info.distance > plane.distance) {
            m_cutPlane->setPicked(true);
            info = plane;
            hit = true;
        }
    }
    return hit;
}

bool Scene::pointPickSupport(PickInfo& info, const qxmesh::Vector2& point) {
    if (m_models.empty()) {
        return false;
    }
    const qxmesh::Ray ray = getSceneRay(point);
    info.distance = FLT_MAX;
    return nearestModelHit(m_models, ray, &Model::pointPickSupport, info);
}

bool Scene::pointPickPrimeTower(PickInfo& info, const qxmesh::Vector2& point) {
    const qxmesh::Ray ray = getSceneRay(point);
    info.distance = FLT_MAX;
    bool hit = false;
    if (m_primeTower->pointPick(info, ray)) {
        info.primeTower = m_primeTower;
        info.distance = (info.point - ray.origin).length();
        hit = true;
    }
    PickInfo second;
    if (m_secondPrimeTower->pointPick(second, ray)) {
        hit = true;
        second.distance = (second.point - ray.origin).length();
        if (second.distance < info.distance) {
            info = second;
            info.primeTower = m_secondPrimeTower;
        }
    }
    return hit;
}

bool Scene::pointPickFrame(ViewMode& view, const qxmesh::Vector2& point) {
    if (!m_baseFrame) {
        return false;
    }
    // The frame is one, whatever the copies: no copy placement here.
    const qxmesh::Ray ray = PublicFunc::getRay(point, getCameraMatrix() * getViewMatrix(),
                                               m_viewport, m_projectionMatrix);
    BaseFrame::FramePicked picked;
    const bool hit = m_baseFrame->pointPick(picked, ray);
    view = viewOfFace(picked.face, view);
    return hit;
}

bool Scene::rectanglePick(std::vector<PickInfo>& picks, const qxmesh::Vector2& corner1,
                          const qxmesh::Vector2& corner2) {
    if (m_models.empty()) {
        return false;
    }
    picks.clear();
    const qxmesh::Matrix4 view = getCameraViewMatrix();
    for (const auto& model : m_models) {
        if (model->rectanglePick(corner1, corner2, view, m_projectionMatrix, m_viewport)) {
            PickInfo info;
            info.model = model;
            picks.push_back(std::move(info));
        }
    }
    return !picks.empty();
}

bool Scene::rectanglePickSupport(std::vector<PickInfo>& picks, const qxmesh::Vector2& corner1,
                                 const qxmesh::Vector2& corner2) {
    if (m_models.empty()) {
        return false;
    }
    picks.clear();
    const qxmesh::Matrix4 view = getCameraViewMatrix();
    for (const auto& model : m_models) {
        std::vector<PickInfo> own;
        if (model->rectanglePickSupport(own, corner1, corner2, view, m_projectionMatrix,
                                        m_viewport)) {
            for (auto& info : own) {
                info.model = model;
                picks.push_back(std::move(info));
            }
        }
    }
    return !picks.empty();
}

} // namespace graph
