#pragma once

#include "qxmesh/src/base/Progress.h"
#include "support/src/AABB2i.h"
#include "support/src/ModelInfo.h"
#include "support/src/PathPolygon.h"
#include "support/src/SliceData.h"

#include <cstdint>
#include <vector>

namespace support {

struct SupportParam;

// The slices of the last set of models, kept between generations, and the
// outlines the planners query many times: per layer and model as PathPolygons,
// the same grown by a clearance, and a box per layer. One instance per process
// (Singleton<ModelSliceData>); one caller at a time.
class ModelSliceData {
public:
    // Brings the cache up to date for these models and settings: slices again
    // only when the models, their order, their arrays, their placement, their clip, the
    // layer height or wholeModels changed; rebuilds the prepared outlines when a clearance
    // changed. Progress goes to [startPercent, endPercent] while slicing.
    void sliceModel(const ModelInfo& models, const SupportParam& param,
                    qxmesh::ProgressCallback callback, void* user, int startPercent,
                    int endPercent);
    // Empties the slices, outlines and model records; the layer height, the
    // clearances and the models' box stay.
    void clear();
    // True, with the new values stored, when a clearance or the base layer
    // count of param differs from the stored one.
    bool needOptimize(const SupportParam& param);
    void optimizeData();

    // Whether the point lies in a model outline of the layer (grown by the
    // layer's clearance when useClearance); on true writes the outline's model.
    bool isPointInPolygon(const IntPoint& p, int32_t layer, bool useClearance,
                          int32_t& modelIndex) const;
    static bool isPointInPolygon(const IntPoint& p, const PathPolygon& polygon);
    // The same against the outlines grown by `margin` millimetres, built anew
    // for every call.
    bool isPointInPolygon(const IntPoint& p, int32_t layer, float margin,
                          int32_t& modelIndex) const;
    static void updatePathPolygons(const Paths& paths, std::vector<PathPolygon>& out);
    static void updatePathPolygons(const std::vector<Paths>& parts, std::vector<PathPolygon>& out);
    // The margin of the clearance zone at this layer: what is built there
    // plus the margin the post keeps beyond its radius. Above the base
    // layers that is the post's clearance; in them the base, which widens
    // from the post's radius to `baseClearance` at the plate.
    int64_t clearance(int32_t layer) const;
    // Whether the point lies in a model outline of the layer or within
    // `radius` micrometres of one, measured exactly to the outlines' edges.
    // On true `closest` (when given) is the nearest point of an outline (the
    // point itself when inside). Cost: linear in the points of the rings
    // whose boxes come within `radius`.
    bool isNearPolygon(const IntPoint& p, int32_t layer, int64_t radius,
                       IntPoint* closest = nullptr) const;
    // The layer's box grown by margin micrometres on every side.
    AABB2i layerAABB(int32_t layer, int64_t margin) const;
    static void updateAABB(const std::vector<PathPolygon>& polygons, AABB2i& box);

    // How many times the models were sliced: what tells a kept cache from a
    // rebuilt one.
    uint64_t sliceCount() const { return m_sliceCount; }

    // Slice every face of a clipped model, not only those that can reach its
    // window: the outlines are the same, only slower (for checks).
    bool wholeModels = false;
    float layerHeight = 0.0f;
    int64_t postClearance = 0;
    int64_t baseClearance = 0; // the base's radius at the plate
    int64_t postRadius = 0;
    int32_t baseLayers = 1;
    SliceData sliceData;
    std::vector<AABB2i> layerBoxes;
    ModelInfo modelInfo;
    std::vector<std::vector<ModelPolygons>> polygons;
    std::vector<std::vector<ModelPolygons>> clearancePolygons;

private:
    // What a mesh's arrays looked like when it was sliced: the repair
    // hand-over swaps new arrays into the same mesh object.
    struct ArrayStamp {
        const void* vertices = nullptr;
        size_t vertexCount = 0;
        const void* indices = nullptr;
        size_t indexCount = 0;
        bool operator==(const ArrayStamp& o) const {
            return vertices == o.vertices && vertexCount == o.vertexCount && indices == o.indices &&
                   indexCount == o.indexCount;
        }
    };
    static ArrayStamp stampOf(const MeshInfo& record);
    bool keepsSlices(const ModelInfo& models, float newLayerHeight) const;

    std::vector<ArrayStamp> m_stamps;
    bool m_slicedWhole = false;
    uint64_t m_sliceCount = 0;
};

} // namespace support
