#pragma once

#include "support/src/PathNode.h"
#include "support/src/Units.h"

#include <memory>
#include <vector>

namespace support {

class ModelSliceData;
struct SupportParam;
struct SupportNode;

// One link between two pillars: the zig-zag segments, shared with the
// matching record on the neighbour's side.
struct SupportLinkInfo {
    SupportNode* neighbour = nullptr; // null once erased, until the list is compacted
    std::vector<PathNodePtr> linkNodes;
};

// A pillar as the linker sees it.
struct SupportNode {
    int64_t x = 0, y = 0; // the tip
    int32_t height = 0;   // in layers
    bool reduced = false;
    std::vector<SupportLinkInfo> links;
};

// Braces neighbouring pillars with zig-zag link segments, each rising a
// fixed number of layers from one pillar to the other, then thins the links:
// those in almost the same direction from a pillar, those beyond a pillar's
// best two or three, and those between short pillars. Link segments are path
// nodes returned ahead of the pillars. One object per pass.
//
// Cost: quadratic in the pillars (the distance test comes first), one
// clearance test per layer a segment spans.
class SupportLink {
public:
    void init(ModelSliceData* sliceData, const SupportParam& param);
    void linkSupports(const std::vector<PathNodePtr>& pillars, std::vector<PathNodePtr>& out);

    void makeFullLinks(const std::vector<PathNodePtr>& pillars, std::vector<PathNodePtr>& out,
                       std::vector<std::shared_ptr<SupportNode>>& nodes);
    void reduceLinks(std::vector<std::shared_ptr<SupportNode>>& nodes,
                     std::vector<PathNodePtr>& out);
    void makeLinks(const PathNodePtr& a, const PathNodePtr& b, std::vector<PathNodePtr>& out,
                   SupportNode& na, SupportNode& nb, float maxDistance);
    bool getZSection(const PathNode& a, const PathNode& b, int32_t rise, int32_t& aLow,
                     int32_t& aHigh, int32_t& bLow, int32_t& bHigh) const;
    static void layoutNodeZ(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t rise,
                            std::vector<int32_t>& z1, std::vector<int32_t>& z2);
    static int32_t getBestZ1(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t rise);
    void linkNodeZList(const PathNodePtr& a, const PathNodePtr& b, const std::vector<int32_t>& za,
                       const std::vector<int32_t>& zb, std::vector<PathNodePtr>& out,
                       SupportNode& na, SupportNode& nb);
    void linkNodeZ(const PathNodePtr& from, const PathNodePtr& to, int32_t fromLayer,
                   int32_t toLayer, std::vector<PathNodePtr>& out, SupportLinkInfo& i1,
                   SupportLinkInfo& i2);
    static IntPoint getPoint(const PathNode& pillar, int32_t layer);
    bool isIntersectModel(const IntPoint& p1, int32_t l1, const IntPoint& p2, int32_t l2) const;

    void removeLappedLinks(SupportNode& node);
    void reduceNodeLinks(SupportNode& node);
    void removeUnnecessaryLinks(SupportNode& node);
    static void eraseRemovedDstNodes(std::vector<PathNodePtr>& out);
    static void eraseLink(SupportNode& node, size_t index);
    int calcLinkPairVal(const SupportNode& node, size_t i, size_t j) const;
    int findHighValLink(const SupportNode& node, size_t i, size_t j) const;
    int calcLinkPair3Val(const SupportNode& node, size_t i, size_t j, size_t k) const;
    // How many layers a link climbs between tips this far apart.
    int32_t riseFor(double distance) const;

    bool touchPlateOnly = false;
    float minLinkDistance = 0;
    float linkDistance = 0;
    float farLinkDistance = 0;
    float idealDistance = 0;
    float distanceSpan = 0;
    int32_t layerHeightUm = 200;
    int32_t layersPerMm = 5;
    int32_t topGapLayers = 5;
    int32_t minRiseLayers = 30;
    int32_t tallLayers = 50;
    float linkAngle = 0.7853982f;
    ModelSliceData* sliceData = nullptr;
};

} // namespace support
