#include "graph/src/PrimeTower.h"

#include "graph/src/Scene.h"
#include "graph/src/UpdateType.h"

#include <algorithm>
#include <cmath>

namespace graph {

const float PrimeTower::tan5 = 0.08748866617679596f;

PrimeTower::PrimeTower(Scene* scene) : m_scene(scene) {}

PrimeTower::PrimeTower(const PrimeTower& o)
    : Object(o), m_meshDirty(o.m_meshDirty), m_error(o.m_error), m_size(o.m_size),
      m_baseSize(o.m_baseSize), m_thickness(o.m_thickness), m_height(o.m_height),
      m_extruder(o.m_extruder), m_position(o.m_position), m_scene(o.m_scene) {}

PrimeTower::~PrimeTower() = default;

void PrimeTower::needUpdate() {
    if (m_scene) {
        m_scene->needRerender(UT_PRIME_TOWER);
    }
}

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

void PrimeTower::setPosition(const qxmesh::Vector2& position) {
    m_position = position;
    needResave();
}

void PrimeTower::setHeight(float height) {
    if (m_height != height) {
        m_height = height;
        needUpdateMesh();
    }
}

float PrimeTower::footHeight() const {
    return std::min(m_height, std::fabs(m_baseSize - m_size) * tan5);
}

void PrimeTower::needUpdateMesh() {
    if (!m_meshDirty) {
        m_meshDirty = true;
        if (m_scene) {
            m_scene->needRerender(UT_PRIME_TOWER);
        }
    }
}

std::shared_ptr<PrimeTower> PrimeTower::duplicate() const {
    return std::make_shared<PrimeTower>(*this);
}

} // namespace graph
