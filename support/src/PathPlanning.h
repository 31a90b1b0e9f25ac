#pragma once

#include "qxmesh/src/base/Progress.h"
#include "support/src/PathNode.h"
#include "support/src/SupportParam.h"
#include "support/src/Units.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace support {

class ModelSliceData;

// Plans tree supports: from every support point a branch runs down layer by
// layer, branches join pairwise into trunks, every branch keeps clear of the
// models, and each tree ends on the plate or on a model. Integer micrometres
// and layer indices throughout; the models are asked through the slice cache.
// One planner per generation, one thread.
//
// Cost: per layer, the pair search is quadratic within groups of 250
// candidates (pruned by coordinate differences); straight runs carry no
// intermediate points, so a branch costs one position per layer.
class PathPlanning {
public:
    typedef std::vector<PathNodePtr> NodeList;
    typedef std::pair<PathNodePtr, PathNodePtr> NodePair;

    explicit PathPlanning(ModelSliceData* sliceData) : m_sliceData(sliceData) {}

    void setSupportParam(const SupportParam& param);
    // Whether a hand-made path stays out of the models below its tip.
    bool checkPath(const SupportPath& path) const;

    // The whole planning: tips, growth, joining chains, the last run to the
    // plate or model. The output is replaced with the roots; an empty input
    // leaves it untouched.
    int generatePaths(const std::vector<SupportPath>& paths, NodeList& out,
                      qxmesh::ProgressCallback callback, void* user, int startPercent,
                      int endPercent);

    // Stages.
    void generateTopPaths(std::vector<SupportPath>& paths) const;
    void generateMiddlePaths(const std::vector<SupportPath>& paths,
                             qxmesh::ProgressCallback callback, void* user, int startPercent,
                             int endPercent);
    void optimizePaths();
    void generateBottomPaths();

    // Growth of one layer and what it calls.
    void growPaths(NodeList& frontier, int32_t layer);
    void combinePaths(NodeList& frontier, int32_t layer, int64_t radius);
    void groupPaths(NodeList& frontier, int32_t layer);
    bool getValidNodePair(NodePair& pair, SupportPoint& junction, const NodeList& candidates) const;
    bool getValidNodePairGroup(NodePair& pair, SupportPoint& junction, float& best,
                               const NodeList& candidates) const;
    void adjustPath(const PathNodePtr& node);
    void endPathGrowth(const PathNodePtr& node, int32_t layer);

    // Primitives.
    void pushPathPoint(std::vector<SupportPoint>& points, const SupportPoint& p,
                       bool keepAll) const;
    bool getValidPathPoint(SupportPoint& out, const SupportPoint& from, int32_t layers,
                           bool tipMode) const;
    bool isHitLayerPolygon(const IntPoint& p, float radius, int32_t layer, IntPoint& hit) const;
    static IntPoint calcInterpolationPoint(const SupportPoint& upper, const SupportPoint& lower,
                                           int32_t layer);
    bool isPointInLayerPolygon(const IntPoint& p, int32_t layer, bool useClearance) const;
    static void convertPathNode(const std::vector<SupportPath>& paths, NodeList& out);
    void optimizePath(const PathNodePtr& node);
    bool backAdjustPath(const PathNodePtr& node, const SupportPoint& end, int32_t layers);
    // Whether the straight runs backAdjustPath would make keep room for the
    // post, the tip above it and the base or foot they end in.
    bool runsFit(const PathNode& node, const SupportPoint& end, int32_t layers) const;
    // The node's position at a layer: on the straight line from its last
    // point to its parent's first point, or its last point when free.
    static IntPoint positionAt(const PathNode& node, int32_t layer);

    const NodeList& roots() const { return m_roots; }
    float tanAngle() const { return m_tanAngle; }
    int64_t maxMergeDistance() const { return m_maxMergeDistance; }
    // Tests set up growth by hand; generatePaths sets these itself.
    void prepareGrowth();

private:
    PathNodePtr makeJunction(const SupportPoint& point, const PathNodePtr& left,
                             const PathNodePtr& right);
    float layerHeightMicrons() const;
    std::vector<SupportPoint> straightRun(const PathNode& node, const SupportPoint& end,
                                          int32_t layers, int& cut) const;
    // The margin of the clearance zone at a layer: the post's, or the base's
    // in the base layers.
    int64_t clearanceAt(int32_t layer) const;
    // Whether a post at p would touch a model section of the layer.
    bool postTouches(const IntPoint& p, int32_t layer) const;

    SupportParam m_param;
    float m_tanAngle = 1.0f;
    float m_invTanAngle = 1.0f;
    int64_t m_clearance = 0;
    int64_t m_maxMergeDistance = 1000;
    int32_t m_adjustLayers = 10;
    NodeList m_roots;
    // Junctions and targets planned but not yet reached are owned here (the
    // children's parent links do not own); released after each planning.
    NodeList m_planned;
    ModelSliceData* m_sliceData = nullptr;
};

} // namespace support
