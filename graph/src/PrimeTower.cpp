/*
 * A prime tower in the scene: its size, base size, wall thickness, height, extruder and position,
 * with a mesh built from them when needed and drawn and picked at its position. Setters that
 * change the shape mark the mesh dirty and ask for a rerender. Setters of saved values mark the
 * scene dirty while the tower is visible. updateMesh rebuilds only a dirty mesh, and render and
 * pointPick both call it first, so a change takes effect at the next draw or pick.
 */
#include "graph/src/PrimeTower.h"

#include "graph/src/ColorManager.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graph {

const float PrimeTower::tan5 = 0.08748866617679596f;

PrimeTower::PrimeTower(Scene* scene) : m_scene(scene) {}

// Copies every field, the scene pointer and the dirty flag included, so a duplicate reports to the
// same scene.
PrimeTower::PrimeTower(const PrimeTower& o)
    : Object(o), m_meshDirty(o.m_meshDirty), m_error(o.m_error), m_size(o.m_size),
      m_baseSize(o.m_baseSize), m_thickness(o.m_thickness), m_height(o.m_height),
      m_extruder(o.m_extruder), m_position(o.m_position), m_renderMesh(o.m_renderMesh),
      m_scene(o.m_scene) {}

PrimeTower::~PrimeTower() = default;

void PrimeTower::needUpdate() {
    if (m_scene) {
        m_scene->needRerender(UT_PRIME_TOWER);
    }
}

// Changes to a hidden tower do not mark the scene dirty. setVisible calls this after show or hide,
// so it sees the new visibility.
void PrimeTower::needResave() {
    if (m_scene && isVisible()) {
        m_scene->setDirty(true);
    }
}

void PrimeTower::setVisible(bool visible) {
    if (visible == isVisible()) {
        return;
    }
    if (visible) {
        show();
    } else {
        hide();
    }
    needResave();
}

void PrimeTower::setExtruder(ExtruderType extruder) {
    if (m_extruder != extruder) {
        m_extruder = extruder;
        needResave();
    }
}

// The error only changes the colour and is not part of state(), so only a rerender is asked for.
void PrimeTower::setError(bool error) {
    if (m_error != error) {
        m_error = error;
        needUpdate();
    }
}

void PrimeTower::setSize(float size) {
    if (m_size != size) {
        m_size = size;
        needUpdateMesh();
        needResave();
    }
}

void PrimeTower::setBaseSize(float size) {
    if (m_baseSize != size) {
        m_baseSize = size;
        needUpdateMesh();
        needResave();
    }
}

void PrimeTower::setThickness(float thickness) {
    if (m_thickness != thickness) {
        m_thickness = thickness;
        needUpdateMesh();
        needResave();
    }
}

PrimeTowerData PrimeTower::state() const {
    PrimeTowerData d;
    d.visible = isVisible();
    d.size = m_size;
    d.baseSize = m_baseSize;
    d.thickness = m_thickness;
    d.extruder = m_extruder;
    d.position = m_position;
    return d;
}

void PrimeTower::setPosition(const qxmesh::Vector2& position) {
    // There is no equality test, so each call marks the scene dirty. The mesh stays, since it is
    // built without the position and placed when drawn.
    m_position = position;
    needResave();
}

void PrimeTower::setHeight(float height) {
    // Height shapes the mesh but is not in state(), so it causes no resave.
    if (m_height != height) {
        m_height = height;
        needUpdateMesh();
    }
}

float PrimeTower::footHeight() const {
    return qxmesh::Simple3DObject::towerFootHeight(m_size, m_baseSize, m_height, tan5);
}

void PrimeTower::needUpdateMesh() {
    // Only the change that makes the mesh dirty asks for a rerender; later ones before updateMesh
    // add nothing.
    if (!m_meshDirty) {
        m_meshDirty = true;
        if (m_scene) {
            m_scene->needRerender(UT_PRIME_TOWER);
        }
    }
}

void PrimeTower::updateMesh() {
    if (!m_meshDirty) {
        return;
    }
    // The tower panel allows a wall of half the size: a solid tower.
    const float wall = qxmesh::Simple3DObject::towerWall(m_size, m_thickness);
    m_renderMesh.setMesh(qxmesh::Simple3DObject::makeHollowCuboidWithBase(
        m_size, m_baseSize, m_height, footHeight(), wall));
    m_meshDirty = false;
}

namespace {

// Translation goes in the last column and a scale on z; render passes the height as that scale,
// pointPick passes 1.
qxmesh::Matrix4 placement(const qxmesh::Vector2& position, float zScale) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    m[0][3] = position.x;
    m[1][3] = position.y;
    m[2][2] = zScale;
    return m;
}

} // namespace

Color PrimeTower::renderColor() const {
    const ColorManager* colors = Singleton<ColorManager>::instance();
    // The error colour wins over the edit colours, and hover shows only in the prime tower edit
    // mode.
    if (m_error) {
        return colors->getSupportPreviewErrorColor();
    }
    if (Singleton<Scene>::instance()->renderMode() == RM_PRIME_TOWER_EDIT) {
        return (status() & RS_HOVER) ? colors->towerHoverColor(m_extruder)
                                     : colors->towerEditColor(m_extruder);
    }
    return colors->towerColor(m_extruder);
}

void PrimeTower::beginRender(bool transparent) {
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // A transparent tower writes no depth and blends by alpha, so what lies behind it still draws
    // and shows through.
    if (transparent) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
    }
    glTranslatef(m_position.x, m_position.y, 0.0f);
}

void PrimeTower::endRender() {
    glPopAttrib();
    glPopMatrix();
}

void PrimeTower::render(float alpha) {
    if (!isVisible()) {
        return;
    }
    // Alpha more than 0.001 below 1 counts as transparent: 0.99 does, 0.9995 does not.
    const bool transparent = alpha - 1.0f < -0.001f;
    updateMesh();
    beginRender(transparent);
    Color color = renderColor();
    color.a = alpha;
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, color.data());
    const ColorManager* colors = Singleton<ColorManager>::instance();
    ShaderManager* shaders = ShaderManager::instance();
    shaders->useGeneralShader(false, colors->getTouchFloorSurfaceColor(), false, color, 1.0f,
                              placement(m_position, m_height), transparent ? CT_BELOW : CT_NONE,
                              alpha, -FLT_MAX, false);
    m_renderMesh.render();
    shaders->unuseGeneralShader();
    endRender();
}

bool PrimeTower::pointPick(PickInfo& info, const qxmesh::Ray& ray) {
    // This is set before any return, so a miss leaves the largest float and any real hit compares
    // nearer.
    info.distance = FLT_MAX;
    updateMesh();
    if (!m_renderMesh.mesh()) {
        return false;
    }
    const qxmesh::Matrix4 place = placement(m_position, 1.0f);
    // The ray moves into the mesh's own frame by the inverse placement, and the first hit's point,
    // normal and triangle are moved back out by it.
    const qxmesh::Ray local = PublicFunc::transformRay(ray, place.inverse());
    std::vector<RenderMesh::PickResult> hits;
    if (!m_renderMesh.pointPick(local, hits) || hits.empty()) {
        return false;
    }
    const RenderMesh::PickResult& hit = hits.front();
    info.distance = hit.distance;
    info.point = place * hit.point;
    info.normal = PublicFunc::getNormalMatrix(place) * hit.normal;
    info.facet = m_renderMesh.mesh()->getTriangle(hit.faceIndex);
    info.facet.transform(place);
    return true;
}

std::shared_ptr<PrimeTower> PrimeTower::duplicate() const {
    return std::make_shared<PrimeTower>(*this);
}

} // namespace graph
