#pragma once

#include "graph/src/Model.h"
#include "graph/src/RenderMesh.h"
#include "qxmesh/src/MeshLoadReport.h"

#include <memory>
#include <vector>

namespace graph {

struct Color;

// The printable model of one triangle mesh, drawn from the mesh's display
// lists with the scene's shaders and colours. The mesh is shared by copies and
// duplicates; its vertices are in the model's own coordinates.
class MeshModel : public Model {
public:
    explicit MeshModel(const std::shared_ptr<qxmesh::Mesh>& mesh);
    // Shares the mesh; the error edges start empty.
    MeshModel(const MeshModel& o);
    ~MeshModel() override;

    const std::shared_ptr<qxmesh::Mesh>& mesh() const { return m_renderMesh.mesh(); }

    void render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                float clipHeight, float alpha, ExtruderType extruder) override;
    void renderForImage() override;
    void renderSupportForImage() override;
    bool isUnrenderable() const override { return m_renderMesh.isUnrenderable(); }
    // Recomputed from the vertices when marked, never during a drag.
    const qxmesh::AABB& aabb() const override;
    qxmesh::AABB projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                const int* viewport, bool withSupports) const override;
    std::shared_ptr<Model> duplicate() const override;
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray) override;
    bool rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                       const qxmesh::Matrix4& view, const double* projection,
                       const int* viewport) override;
    qxmesh::Vector3 modelCenter() const override;

    void beginRender(ModelRenderMode mode);
    void endRender();
    void prepareModelColor(ExtruderType extruder);
    void renderShaderWithOutline(ExtruderType extruder, const Color& color);
    void renderOutline();
    void renderErrorEdge();
    // Two points per edge, in model coordinates.
    void setErrorEdges(const std::vector<qxmesh::Vector3>& points);
    const std::vector<qxmesh::Vector3>& errorEdges() const { return m_errorEdges; }
    void clearErrorEdges();
    // After the mesh's contents were replaced in place.
    void updateMesh();
    // What the reader left out of this model's part of its file, for the
    // user to be told once the model is loaded.
    const qxmesh::MeshLoadReport& loadReport() const { return m_loadReport; }
    void setLoadReport(const qxmesh::MeshLoadReport& report) { m_loadReport = report; }

private:
    void useGeneralShader(ClipType clip, float alpha, float clipHeight);

    RenderMesh m_renderMesh;
    unsigned m_errorEdgeList = 0;
    std::vector<qxmesh::Vector3> m_errorEdges;
    qxmesh::MeshLoadReport m_loadReport;
};

typedef std::shared_ptr<MeshModel> MeshModelPtr;

} // namespace graph
