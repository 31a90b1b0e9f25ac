#pragma once

#include "qxmesh/src/base/Progress.h"
#include "support/src/AABB2i.h"
#include "support/src/SliceData.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace support {

class TriMesh;
struct Point3i;
struct TriFacet;

// Cuts triangle meshes into per-layer closed contours in integer micrometres.
// Crossings are computed from the lower vertex of each edge, so the two
// facets of an edge produce the very same point and chains meet exactly.
//
// Cost: each facet is visited only in the layers its height range crosses
// (facets are bucketed by layer first); chaining follows the facet adjacency
// and is linear in the segments, apart from the joining of open chains, which
// is quadratic in their number (small for sound meshes).
class StlSlicer {
public:
    struct Segment {
        int32_t facet = 0;
        int64_t startX = 0, startY = 0;
        int64_t endX = 0, endY = 0;
    };

    void setProgressCallback(qxmesh::ProgressCallback callback, void* user, int start, int end);
    void doSlice(const std::vector<TriMesh>& meshes, float layerHeight, SliceData& sliceData);
    // One layer at plane height z (micrometres); `layerIndex` picks the
    // facets that cross it.
    void sliceLayer(const std::vector<TriMesh>& meshes, int32_t layerIndex, int32_t z,
                    LayerData& layer);

    // The segments of the candidate facets at height z; facetToSegment (one
    // slot per facet, -1 when none) gets each segment's position.
    static void intersectFacets(const std::vector<Point3i>& vertices,
                                const std::vector<TriFacet>& facets, const int32_t* candidates,
                                size_t candidateCount, int32_t z, std::vector<Segment>& segments,
                                std::vector<int32_t>& facetToSegment);
    static void instrectFace(const Point3i& lone, const Point3i& first, const Point3i& second,
                             int32_t z, Segment& segment);
    static void generatePolygons(const std::vector<TriFacet>& facets,
                                 const std::vector<Segment>& segments,
                                 const std::vector<int32_t>& facetToSegment, Paths& paths);
    static bool makePolygon(const std::vector<Segment>& segments, const std::vector<int32_t>& chain,
                            Paths& paths);
    // The outlines of a clipped model within its window, from the segments of
    // the faces it keeps (TriMesh::keepsFace): the same whether every face
    // was kept or only those. The chains cut where faces were left out run
    // from outside the window to outside it; each is closed round a frame
    // clear of the window, and the winding that adds inside the window is
    // taken back by the frame itself, counted along the reference ray.
    // Chains that end inside the window (a hole in the mesh) are joined as
    // generatePolygons joins them. Cost: linear in the segments, and one
    // clip of the chains to the window.
    static void clippedOutlines(const std::vector<TriFacet>& facets,
                                const std::vector<Segment>& segments,
                                const std::vector<int32_t>& facetToSegment, const AABB2i& window,
                                Paths& paths);
    // Whole chains: each open one from the segment nothing leads into, each
    // closed one as a loop.
    static void chainWhole(const std::vector<TriFacet>& facets,
                           const std::vector<Segment>& segments,
                           const std::vector<int32_t>& facetToSegment,
                           std::vector<std::vector<int32_t>>& loops,
                           std::vector<std::vector<int32_t>>& open);
    // Joins open chains end to end, first exactly, then within 50 micrometres;
    // true when it added a contour.
    static bool connectUnclosedPaths(const std::vector<Segment>& segments,
                                     std::vector<std::vector<int32_t>>& chains, Paths& paths);
    // One contour from a group of chains: +k is chain k - 1 as it runs, -k
    // the same chain reversed.
    static bool makePolygon(const std::vector<Segment>& segments,
                            std::vector<std::vector<int32_t>>& chains,
                            const std::deque<int32_t>& order, Paths& paths);

private:
    // Per mesh, the facets crossing each layer: facets of layer i are
    // buckets[offsets[i]] .. buckets[offsets[i + 1]].
    struct LayerBuckets {
        std::vector<uint32_t> offsets;
        std::vector<int32_t> facets;
    };
    void bucketFacets(const TriMesh& mesh, int32_t layerCount, int32_t layerStep,
                      LayerBuckets& out) const;

    qxmesh::ProgressCallback m_callback = nullptr;
    void* m_user = nullptr;
    int m_start = 0;
    int m_end = 100;
    int32_t m_layerStep = 0;
    std::vector<LayerBuckets> m_buckets;
    std::vector<Segment> m_segments;                    // scratch of one mesh in one layer
    std::vector<std::vector<int32_t>> m_facetToSegment; // per mesh, -1 between layers
};

} // namespace support
