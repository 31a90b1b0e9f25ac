#pragma once

#include "qxmesh/src/base/Progress.h"
#include "support/src/AABB2i.h"
#include "support/src/PathPolygon.h"
#include "support/src/SupportLayout.h"
#include "support/src/SupportPath.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace support {

class ModelSliceData;

// Line supports: straight vertical square columns on a regular grid of
// stations. Each station gets a point at every layer where the support area
// lies under it, and a column from each point straight down to a model or to
// the plate. Integer micrometres and layer indices.
//
// Cost: stations x layers box tests, exact polygon tests only where a box
// matches; the support area is converted to boxed polygons once.
class LineSupport {
public:
    explicit LineSupport(ModelSliceData* sliceData) : m_sliceData(sliceData) {}

    void setStationSpace(int64_t space) { m_stationSpace = space; }
    void setBoxLength(int64_t length) { m_boxLength = length; }
    // The overhang angle of the request (degrees from the vertical): how
    // steeply the faces at a column's ends may slope across its square.
    void setOverhangAngle(float degrees) { m_overhangAngle = degrees; }
    int64_t stationSpace() const { return m_stationSpace; }
    int64_t boxLength() const { return m_boxLength; }

    // The whole generation; paths (top point, bottom point) are appended.
    int generateSupport(std::vector<SupportPath>& paths, const SupportLayout::SupportArea& area,
                        qxmesh::ProgressCallback callback, void* user, int startPercent,
                        int endPercent);
    void optimizeSupportArea(const SupportLayout::SupportArea& area);
    void generateSupportByStation(std::vector<SupportPath>& paths,
                                  qxmesh::ProgressCallback callback, void* user, int startPercent,
                                  int endPercent);
    static void optimizePathPolygon(const std::vector<SupportLayout::PartArea>& parts,
                                    std::vector<PathPolygon>& out);

    bool isPointInLayerPolygon(const IntPoint& p, int32_t layer, int32_t& modelIndex) const;
    bool isIntersectLayerPolygon(const IntPoint& p, int64_t halfSize, int32_t layer,
                                 int32_t& modelIndex) const;
    static bool isPointInPolygon(const IntPoint& p, const PathPolygon& polygon);
    static bool isIntersectPolygon(const IntPoint& min, const IntPoint& max,
                                   const PathPolygon& polygon);

    // Drops the column of every point of one station (highest first). A
    // column keeps its whole square out of the model on its way down: it
    // stops on the model where its centre or square meets it, and a point
    // whose column would run along the model's side gets none.
    void updateSupportPath(std::vector<SupportPath>& station) const;
    // Whether the column's square at p meets a model section of the layer.
    bool columnMeetsModel(const IntPoint& p, int32_t layer) const;
    // The first layer, starting `offset` layers beyond `layer` in the given
    // direction, where p lies in a model section: (model index, layer), or
    // (-1, -1).
    std::pair<int32_t, int32_t> intersect(const IntPoint& p, int32_t layer, bool down,
                                          int32_t offset) const;

    const std::vector<std::vector<ModelPolygons>>& areaPolygons() const { return m_areaPolygons; }

private:
    // The layers a face sloping at this tangent rises across half the
    // column's diagonal.
    int32_t endAllowance(double tangent) const;

    int64_t m_stationSpace = 1000;
    float m_overhangAngle = 45.0f;
    int64_t m_boxLength = 2000;
    ModelSliceData* m_sliceData = nullptr;
    std::vector<std::vector<ModelPolygons>> m_areaPolygons;
};

} // namespace support
