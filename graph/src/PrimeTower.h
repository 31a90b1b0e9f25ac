#pragma once

#include "graph/src/Color.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/Object.h"
#include "graph/src/PrimeTowerData.h"
#include "graph/src/RenderMesh.h"
#include "qxmesh/src/base/Vector2.h"

#include <memory>

namespace qxmesh {
class Ray;
}

namespace graph {

class PickInfo;
class Scene;

// The hollow square tower printed beside the models to prime one extruder
// after a tool change: its size, tapered foot, wall, height, plate position
// and extruder. Its mesh is rebuilt on demand from those dimensions. A hidden
// tower never marks the project modified; its height follows the models and
// is not saved.
class PrimeTower : public Object {
public:
    // tan 5 degrees: the slope of the foot's taper.
    static const float tan5;

    explicit PrimeTower(Scene* scene);
    // The object state starts fresh; the rest is copied, the mesh shared.
    PrimeTower(const PrimeTower& o);
    ~PrimeTower() override;

    void needUpdate() override;
    void needResave() override;

    void setVisible(bool visible);
    void setExtruder(ExtruderType extruder);
    ExtruderType extruder() const { return m_extruder; }
    void setError(bool error);
    bool isError() const { return m_error; }
    void setSize(float size);
    float size() const { return m_size; }
    void setBaseSize(float size);
    float baseSize() const { return m_baseSize; }
    void setThickness(float thickness);
    float thickness() const { return m_thickness; }
    void setPosition(const qxmesh::Vector2& position);
    qxmesh::Vector2 position() const { return m_position; }
    // What a recorded state holds: visibility, sizes, extruder and position.
    PrimeTowerData state() const;
    void setHeight(float height);
    float height() const { return m_height; }
    // The height of the tapered foot: the taper, but never above the tower.
    float footHeight() const;
    void needUpdateMesh();
    bool isMeshDirty() const { return m_meshDirty; }
    // Rebuilds the mesh from the dimensions when they changed.
    void updateMesh();
    const RenderMesh& renderMesh() const { return m_renderMesh; }

    // Blended without depth writes when alpha is below 0.999.
    void render(float alpha);
    void beginRender(bool transparent);
    void endRender();
    Color renderColor() const;
    // The mesh placed at the tower's position, whether shown or not.
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray);
    Scene* scene() const { return m_scene; }

    std::shared_ptr<PrimeTower> duplicate() const;

private:
    bool m_meshDirty = true;
    bool m_error = false;
    float m_size = 1.0f;
    float m_baseSize = 1.0f;
    float m_thickness = 0.1f;
    float m_height = 1.0f;
    ExtruderType m_extruder = ET_RIGHT;
    qxmesh::Vector2 m_position;
    RenderMesh m_renderMesh;
    Scene* m_scene = nullptr; // notified; not owned
};

} // namespace graph
