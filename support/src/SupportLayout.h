#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Progress.h"
#include "support/src/Polygon.h"
#include "support/src/SliceData.h"
#include "support/src/SupportPath.h"
#include "support/src/Units.h"

#include <cstdint>
#include <vector>

namespace support {

struct SupportParam;

// Where models need support: the overhang area of every part of every layer
// (makeArea, the input of line supports), and the support points placed on
// those areas (makeLayout, the contact points tree and pillar supports grow
// from). Lives for one generation on the pipeline's stack.
//
// Cost: the overhang test of a part subtracts only the sections below whose
// boxes overlap it; a point touches only the parts of the few layers it
// reaches (halfSpacing / layerThickness).
class SupportLayout {
public:
    struct PartInfo {
        Paths polygons; // the part's outline in its layer: outer contour, then holes
        // Bands 10 micrometres to either side of each outline ring, as parts;
        // built when points are first placed on the part.
        std::vector<Part> expandedPolygons;
        bool isolated = false; // the whole part needs support: nothing below overlaps it
    };
    struct PartArea {
        Paths area; // what of the part needs support
        PartInfo info;
    };
    struct ModelArea {
        int32_t modelIndex = 0;
        std::vector<PartArea> parts;
    };
    struct SupportArea {
        std::vector<std::vector<ModelArea>> layers; // layer 0 never has entries
    };

    SupportLayout() = default;

    void setProgressCallback(qxmesh::ProgressCallback callback, void* user, int begin, int end);
    // Only these models get areas and points; the others still hold up what
    // stands on them. Empty (the default): every model.
    void setWantedModels(const std::vector<int32_t>& modelIndices) { wantedModels = modelIndices; }
    // Derives every parameter from param; one start layer per box (per model).
    void initParam(const SupportParam& param, const std::vector<qxmesh::AABB>& boxes);

    // The support areas alone. A request that fails the check gives none.
    void makeArea(const SliceData& slices, const SupportParam& param, SupportArea& area);
    // The support areas and then the points: one new path per point.
    void makeLayout(const SliceData& slices, const SupportParam& param,
                    const std::vector<qxmesh::AABB>& boxes, std::vector<SupportPath>& paths);

    // The outlines cleaned of slivers; of a model not wanted (see
    // setWantedModels) only in the layers right below a wanted model's, the
    // only ones its areas look at, the others left empty.
    void preProcessSliceData(const SliceData& in, SliceData& out);
    void makeSupportArea(const SliceData& slices, SupportArea& area);
    void makeSupportArea(const Paths& part, const LayerData& lower, Paths& out) const;
    bool makeDiffArea(const Paths& part, const LayerData& lower, Paths& out) const;
    void stableOffsetRemove(const Paths& in, int distance, Paths& out) const;

    // Support points (the second half of makeLayout). Each placing operation
    // returns how many paths it appended: they are the newest of `paths`.
    void makeSupportPoint(SupportArea& area, std::vector<SupportPath>& paths);
    int32_t makeSupportPoint(const Paths& area, PartInfo& info, std::vector<SupportPath>& paths);
    int32_t makeOuterPolygonsSupportPoint(const Paths& polygons, std::vector<SupportPath>& paths);
    int32_t makeInnerPolygonsSupportPoint(const Paths& polygons, std::vector<SupportPath>& paths);
    int32_t makePolygonSupportPoint(const Path& contour, std::vector<SupportPath>& paths);
    int32_t makePathSupportPoint(const Path& contour, size_t start, size_t end, float startMargin,
                                 float endMargin, std::vector<SupportPath>& paths);
    int32_t makeOuterPathSupportPoint(const Path& contour, size_t start, size_t end, int32_t margin,
                                      std::vector<SupportPath>& paths);
    // Points every `step` along the contour from vertex `start`, the first
    // at offset + step; returns how many were placed (at most count).
    int32_t dumpSupportPoint(const Path& contour, size_t start, float offset, float step,
                             int32_t count, std::vector<SupportPath>& paths);
    int32_t makeOuterThinAreaSupportPoint(const Paths& polygons, PartInfo& info,
                                          std::vector<SupportPath>& paths, bool treatAsRim);
    int32_t makeInnerThinAreaSupportPoint(const Paths& polygons, std::vector<SupportPath>& paths);
    int32_t makeOuterIsolatedPartSupportPoint(const Paths& polygons, PartInfo& info,
                                              std::vector<SupportPath>& paths);
    void findLappedSection(const Path& contour, PartInfo& info, Paths& sections) const;
    int32_t removeOvercloseTailPoints(std::vector<SupportPath>& paths, int32_t newest,
                                      int64_t minDistance) const;
    void updateSupportedArea(SupportArea& area, int32_t layer,
                             const std::vector<SupportPath>& paths, int32_t newest) const;
    static void makeSupportedPolygon(const SupportPoint& p, int64_t halfSide, Paths& polygons);

    int32_t layerThickness = 0;
    int32_t overhangStep = 0;
    int32_t tinyArea = 0;
    int32_t pointSpacing = 0;
    int32_t halfSpacing = 0;
    int32_t tipRadius = 0;
    int32_t postWidth = 0;
    int32_t postRadius = 0;
    int32_t ringSpacing = 0;
    int32_t halfRingSpacing = 0;
    int32_t bandWidth = 0;
    int32_t cleanDistance = 0;
    bool thinAreaSections = true;
    bool bottomLayersOnly = false;
    std::vector<int32_t> modelStartLayers;
    std::vector<int32_t> wantedModels;

    qxmesh::ProgressCallback progressCallback = nullptr;
    void* progressUser = nullptr;
    int32_t progressBegin = 0;
    int32_t sliceProgressEnd = 0;
    int32_t areaProgressBegin = 0;
    int32_t areaProgressEnd = 0;
    int32_t pointProgressBegin = 0;
    int32_t progressEnd = 0;

private:
    bool wanted(int32_t modelIndex) const;
    // Removes a point's square from an area above it and cleans the slivers
    // the cut leaves.
    void trimSupported(Paths& area, const Paths& square) const;
    void report(int percent) const {
        if (progressCallback)
            progressCallback(percent, progressUser);
    }
    // A thin area's medial-axis paths, each given points by `place`; parts of
    // three or more rings get their points thinned before they are kept.
    template <class Place>
    int32_t axisPoints(const Paths& part, int32_t pruneLength, std::vector<SupportPath>& paths,
                       Place place);
};

} // namespace support
