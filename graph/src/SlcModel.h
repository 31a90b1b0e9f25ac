#pragma once

#include "graph/src/Model.h"

#include <memory>
#include <vector>

namespace graph {

class RenderSlcData;
struct AABB2f;

// The printable model read from an SLC file: layers of closed contours at a
// fixed thickness, layer i at minimum z + i * thickness in its own
// coordinates. Drawn as stacked slabs; picked layer by layer on the layer
// planes. The contour data is shared by copies.
class SlcModel : public Model {
public:
    SlcModel();
    SlcModel(const SlcModel& o);
    ~SlcModel() override;

    // The data must not be empty. The box is valid at once for a model at the identity.
    void setData(const std::shared_ptr<RenderSlcData>& data);
    const std::shared_ptr<RenderSlcData>& data() const { return m_data; }

    void render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                float clipHeight, float alpha, ExtruderType extruder) override;
    void renderForImage() override;
    void renderSupportForImage() override;
    bool isUnrenderable() const override;
    const qxmesh::AABB& aabb() const override;
    qxmesh::AABB projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                const int* viewport, bool withSupports) const override;
    std::shared_ptr<Model> duplicate() const override;
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray) override;
    bool rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                       const qxmesh::Matrix4& view, const double* projection,
                       const int* viewport) override;
    qxmesh::Vector3 modelCenter() const override;

    // The placed box from the contour points (x and y through the XY rows of
    // the full matrix).
    qxmesh::AABB calcAABB() const;
    bool isIntersectLayer(const qxmesh::Ray& ray, int layer, qxmesh::Vector3& point,
                          qxmesh::Vector3& normal) const;
    // Inside more outer contours than holes of the layer.
    bool isPointInPolygons(const qxmesh::Vector2& point, int layer) const;
    float layerZValue(int layer) const;
    // Whether the box, at the layer's height and projected, meets the rectangle.
    bool isIntersectLayerAABB(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                              const double* modelView, const double* projection,
                              const int* viewport, const AABB2f& box, int layer) const;

private:
    int layerCount() const;
    bool containsAt(const qxmesh::Vector2& point, int layer) const {
        return layer >= 0 && layer < layerCount() && isPointInPolygons(point, layer);
    }

    std::shared_ptr<RenderSlcData> m_data;
};

typedef std::shared_ptr<SlcModel> SlcModelPtr;

} // namespace graph
