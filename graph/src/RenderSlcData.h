#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector2.h"

#include <cfloat>
#include <memory>
#include <vector>

class GLUtesselator;

namespace qxmesh {
struct slc_data_t;
}

namespace graph {

// 2-D box; the default box is inverted, the start of every union.
struct AABB2f {
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float maxX = -FLT_MAX;
    float maxY = -FLT_MAX;
};

// One contour of a layer: its index in the layer and its box.
struct PolygonItem {
    int index = 0;
    AABB2f aabb;
};

// One polygon of a layer: its outer contour first, then the holes directly
// inside it; the box is the union of theirs. (Before the tree is made, the
// same record holds all contours of a layer sorted by size.)
struct LayerPolygon {
    AABB2f aabb;
    std::vector<PolygonItem> items;
};

struct LayerPolygonTree {
    AABB2f aabb;
    std::vector<LayerPolygon> polygons;
};

// The display side of a slice-contour model: each layer drawn as a solid slab
// (tessellated bottom and top, side walls) through display lists, the box of
// the stack, and each layer's contours grouped into polygons for picking.
// Built on the task thread, in its context that shares lists with the view,
// and shared by a model and its duplicates.
class RenderSlcData {
public:
    enum { LIST_WEIGHT = 20000 }; // coordinates per display list, whole layers only

    // Throws std::runtime_error("gluNewTess") without a tessellator and
    // std::bad_alloc when OpenGL runs out of memory for the lists.
    explicit RenderSlcData(std::shared_ptr<qxmesh::slc_data_t> const& data);
    ~RenderSlcData();
    RenderSlcData(const RenderSlcData&) = delete;
    RenderSlcData& operator=(const RenderSlcData&) = delete;

    const std::shared_ptr<qxmesh::slc_data_t>& data() const { return m_data; }
    const qxmesh::AABB& aabb() const { return m_aabb; }
    bool isUnrenderable() const { return m_unrenderable; }
    const std::vector<unsigned>& displayLists() const { return m_displayLists; }
    const std::vector<LayerPolygonTree>& layerPolygons() const { return m_layerPolygons; }

    void calcAABB();
    // The OpenGL error code, 0 on success; draws while it compiles.
    int generateDisplayList();
    void render();
    void destoryDisplayList();

    void makePolygons();
    // All contours of the layer, smallest box diagonal first.
    void makeSortedLayerPolygon(LayerPolygon& out, int layer) const;
    // The layer's polygons from its sorted contours. O(n log n) in the number
    // of contours plus the containment tests of nested boxes.
    LayerPolygonTree makeLayerPolygonTree(LayerPolygon const& sorted, int layer) const;
    // Whether the contour at position parent of the sorted list encloses the
    // one at position child (boundaries may touch).
    bool isParent(LayerPolygon const& sorted, int layer, int parent, int child) const;
    static void mergeAABB2f(AABB2f& a, AABB2f const& b);

private:
    typedef std::vector<std::vector<qxmesh::Vector2>> Contours;
    void renderSurface(Contours const& contours, std::vector<double>& buffer, float z, bool top);
    void renderSide(Contours const& contours, float thickness, float z);

    bool m_unrenderable = false;
    qxmesh::AABB m_aabb;
    std::shared_ptr<qxmesh::slc_data_t> m_data;
    std::vector<unsigned> m_displayLists;
    std::vector<LayerPolygonTree> m_layerPolygons;
    GLUtesselator* m_tess = nullptr;
};

} // namespace graph
