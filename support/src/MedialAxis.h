#pragma once

#include "support/src/Units.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace support {

// Centre lines of a thin area (one part: an outer contour and its holes) as
// open polylines in micrometres: the inside edges of the part's segment
// Voronoi diagram as a tree, the forks at the axis's ends straightened, side
// branches shorter than the prune length pruned. The diagram (Boost.Polygon)
// and its colours stay in the .cpp. One object serves one part after another.
//
// Cost: O(n log n) in the part's points for the diagram, linear after it.
class MedialAxis {
public:
    struct GraphNode {
        double x = 0, y = 0; // moved in place by the fork rules
        int32_t degree = 0;  // inside edges at the vertex: 1 a leaf, 3+ a junction
        int32_t parent = -1; // position in `nodes`, -1 for the root
        std::vector<int32_t> children;
    };

    MedialAxis();
    ~MedialAxis();
    MedialAxis(const MedialAxis&) = delete;
    MedialAxis& operator=(const MedialAxis&) = delete;

    // Clears `out`, then fills it with the axis of the part. A part whose
    // outline still crosses itself after cleaning gives no paths: the Voronoi
    // builder's result is undefined for such input.
    void construct(const Paths& part, int32_t pruneLength, Paths& out);

    // The steps of construct, in order; each works on the state the one
    // before left.
    void makeVoronoi(const Paths& polygons);
    void markOutside();
    void markInside(size_t outerPoints);
    bool makeGraph();
    void mergeLeafs();
    void mergeStarLeaf();
    void mergeHeadLeaf(int32_t head);
    void pruneGraph(double pruneLength);
    void buildPath(Paths& out) const;
    void clear();

    // The part as the builder may take it: repeated points dropped,
    // self-touching resolved, the largest ring first. False when segments
    // still cross or a coordinate does not fit 32 bits.
    static bool cleanPart(const Paths& part, Paths& clean);
    // Whether two segments of the closed rings cross, overlap or touch
    // anywhere but at one shared end point.
    static bool hasCrossingSegments(const Paths& rings);

    int32_t insideEdgeCount = 0;
    std::vector<GraphNode> nodes; // nodes[0] is the root

private:
    struct Diagram;
    std::unique_ptr<Diagram> m_diagram;
};

} // namespace support
