/*
 * Cuts triangle meshes into outlines at the planes z = step/2 + i * step in micrometres. doSlice
 * sorts each mesh's facets into the layers they span, then for each layer intersectFacets makes
 * one directed segment per crossing facet and records it in a facet-to-segment map, which the
 * chaining code follows through facet adjacency. Unclipped meshes chain in generatePolygons, with
 * leftover open chains joined by endpoint in connectUnclosedPaths; clipped meshes go through
 * chainWhole and clippedOutlines, which cut the result to a window with Clipper. m_buckets,
 * m_facetToSegment and m_segments live only through one doSlice call.
 */
#include "support/src/StlSlicer.h"

#include "support/src/GenerationStop.h"
#include "support/src/PolyOrderFix.h"
#include "support/src/Polygon.h"
#include "support/src/TriMesh.h"
#include "support/src/Units.h"

#include <algorithm>

namespace support {

namespace {

const int kAreaTolerance = 50;        // micrometres, see Polygon::optimizePolygon
const int kDistTolerance = 10;        // micrometres
const double kJoinDistance2 = 2500.0; // open chain ends closer than 50 micrometres meet

IntPoint startOf(const StlSlicer::Segment& s) {
    return IntPoint(s.startX, s.startY);
}
IntPoint endOf(const StlSlicer::Segment& s) {
    return IntPoint(s.endX, s.endY);
}

// Rounds the quotient towards negative infinity where C++ division truncates towards zero:
// floorDiv(-7, 2) gives -3 with remainder -1, the signs differ, so -4; bucketFacets needs this for
// facets below the first plane.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The crossing of the edge L-U (L the lower vertex) with the plane z.
void crossing(const Point3i& a, const Point3i& b, int32_t z, int64_t& x, int64_t& y) {
    // Taking the lower vertex first, whatever order the arguments come in, makes both facets
    // sharing an edge compute the same integer point on it, which the exact == matching of segment
    // ends depends on. Example: (0,0,0) to (1000,0,100) at z = 50 gives x = 1000 * 50 / 100 = 500.
    const Point3i& lo = a.z <= b.z ? a : b;
    const Point3i& hi = a.z <= b.z ? b : a;
    const int64_t dz = int64_t(hi.z) - lo.z;
    if (dz == 0) {
        x = lo.x;
        y = lo.y;
        return;
    }
    const int64_t t = int64_t(z) - lo.z;
    x = lo.x + (int64_t(hi.x) - lo.x) * t / dz;
    y = lo.y + (int64_t(hi.y) - lo.y) * t / dz;
}

double distance2(const IntPoint& a, const IntPoint& b) {
    const double dx = double(a.X) - double(b.X);
    const double dy = double(a.Y) - double(b.Y);
    return dx * dx + dy * dy;
}

// A run of chains being joined: order holds tags (chain index + 1, negative when the chain is
// taken end to start, which is why index 0 is shifted to 1); start and end are the run's current
// free ends.
struct Group {
    std::deque<int32_t> order;
    IntPoint start, end;
};

// The start and end point of a chain.
IntPoint chainStart(const std::vector<StlSlicer::Segment>& segments,
                    const std::vector<int32_t>& chain) {
    return startOf(segments[size_t(chain.front())]);
}
IntPoint chainEnd(const std::vector<StlSlicer::Segment>& segments,
                  const std::vector<int32_t>& chain) {
    return endOf(segments[size_t(chain.back())]);
}

} // namespace

void StlSlicer::setProgressCallback(qxmesh::ProgressCallback callback, void* user, int start,
                                    int end) {
    m_callback = callback;
    m_user = user;
    m_start = start;
    m_end = end;
}

void StlSlicer::bucketFacets(const TriMesh& mesh, int32_t layerCount, int32_t layerStep,
                             LayerBuckets& out) const {
    // Plane i lies at half + i * step; i0 is the first plane strictly above the facet's lowest z
    // and i1 the last at or below its highest. Example, step 100, z from 120 to 260: i0 =
    // floorDiv(70, 100) + 1 = 1 (z 150), i1 = floorDiv(210, 100) = 2 (z 250). A facet whose lowest
    // vertex sits on a plane is left out of it, as intersectFacets would find all three vertices
    // above.
    const int64_t half = layerStep / 2;
    const size_t n = mesh.facets.size();
    // Layer range of every facet: planes z_i = half + i step with lo < z_i <= hi.
    std::vector<int32_t> first(n, 0), last(n, -1);
    // Counting sort: each facet adds one to offsets[i + 1] for every layer it spans, the prefix
    // sum then makes layer i's facets the range facets[offsets[i], offsets[i + 1]), and fill holds
    // each layer's next free slot for the second pass; skipped facets keep first 0, last -1 and
    // take no slot.
    out.offsets.assign(size_t(layerCount) + 1, 0);
    for (size_t f = 0; f < n; ++f) {
        if (f % kItemsPerStopCheck == 0)
            checkStop();
        const TriFacet& facet = mesh.facets[f];
        if (facet.invalid)
            continue;
        const Point3i& a = mesh.vertices[size_t(facet.vertices[0])];
        const Point3i& b = mesh.vertices[size_t(facet.vertices[1])];
        const Point3i& c = mesh.vertices[size_t(facet.vertices[2])];
        const int64_t lo = std::min({a.z, b.z, c.z});
        const int64_t hi = std::max({a.z, b.z, c.z});
        const int64_t i0 = std::max<int64_t>(0, floorDiv(lo - half, layerStep) + 1);
        const int64_t i1 = std::min<int64_t>(layerCount - 1, floorDiv(hi - half, layerStep));
        if (i0 > i1)
            continue;
        first[f] = int32_t(i0);
        last[f] = int32_t(i1);
        for (int64_t i = i0; i <= i1; ++i)
            ++out.offsets[size_t(i) + 1];
    }
    for (size_t i = 1; i < out.offsets.size(); ++i)
        out.offsets[i] += out.offsets[i - 1];
    out.facets.resize(out.offsets.back());
    std::vector<uint32_t> fill(out.offsets.begin(), out.offsets.end() - 1);
    // Facet order within a layer stays ascending: chaining starts from the
    // first unused segment in facet order.
    for (size_t f = 0; f < n; ++f)
        for (int32_t i = first[f]; i <= last[f]; ++i)
            out.facets[fill[size_t(i)]++] = int32_t(f);
}

void StlSlicer::doSlice(const std::vector<TriMesh>& meshes, float layerHeight,
                        SliceData& sliceData) {
    const int32_t step = static_cast<int32_t>(mmToMicrons(layerHeight));
    int32_t top = INT32_MIN;
    for (const TriMesh& mesh : meshes)
        if (!mesh.vertices.empty())
            top = std::max(top, mesh.box[5]);
    // The count is (top + step/2) / step truncated: step 100 and a highest box[5] of 1000 give
    // 10.5, so 10 layers at z 50 to 950. Meshes without vertices are ignored; no such mesh, or a
    // step not above zero, leaves no layers.
    int32_t layerCount = 0;
    if (step > 0 && top != INT32_MIN) {
        const float count = (float(top) + float(step / 2)) / float(step);
        layerCount = count > 0.0f ? static_cast<int32_t>(count) : 0;
    }
    sliceData.layers.resize(size_t(layerCount));
    if (layerCount == 0)
        return;

    m_layerStep = step;
    m_buckets.assign(meshes.size(), {});
    m_facetToSegment.assign(meshes.size(), {});
    for (size_t m = 0; m < meshes.size(); ++m) {
        bucketFacets(meshes[m], layerCount, step, m_buckets[m]);
        m_facetToSegment[m].assign(meshes[m].facets.size(), -1);
    }
    for (int32_t i = 0; i < layerCount; ++i) {
        sliceLayer(meshes, i, step / 2 + i * step, sliceData.layers[size_t(i)]);
        if (m_callback)
            m_callback(m_start + (m_end - m_start) * (i + 1) / layerCount, m_user);
    }
    m_buckets.clear();
    m_facetToSegment.clear();
}

void StlSlicer::sliceLayer(const std::vector<TriMesh>& meshes, int32_t layerIndex, int32_t z,
                           LayerData& layer) {
    layer.models.resize(meshes.size());
    for (size_t m = 0; m < meshes.size(); ++m) {
        checkStop();
        const TriMesh& mesh = meshes[m];
        ModelData& entry = layer.models[m];
        entry.modelIndex = mesh.modelIndex;
        entry.polygons.clear();
        if (m >= m_buckets.size() || size_t(layerIndex) + 1 >= m_buckets[m].offsets.size())
            continue;
        // For a clipped mesh clip[4] is an upper bound on z: planes at or above it give no
        // outline.
        if (mesh.clipped && z >= mesh.clip[4])
            continue;
        const LayerBuckets& buckets = m_buckets[m];
        const uint32_t from = buckets.offsets[size_t(layerIndex)];
        const uint32_t to = buckets.offsets[size_t(layerIndex) + 1];
        std::vector<int32_t>& facetToSegment = m_facetToSegment[m];
        m_segments.clear();
        intersectFacets(mesh.vertices, mesh.facets, buckets.facets.data() + from, to - from, z,
                        m_segments, facetToSegment);
        if (mesh.clipped) {
            // The window is the box spanned by (clip[0], clip[1]) and (clip[2], clip[3]).
            AABB2i window;
            window.merge(IntPoint(mesh.clip[0], mesh.clip[1]));
            window.merge(IntPoint(mesh.clip[2], mesh.clip[3]));
            clippedOutlines(mesh.facets, m_segments, facetToSegment, window, entry.polygons);
        } else {
            // Chain the segments, drop what removeInvalidPath rejects, union the paths onto
            // themselves so overlaps and orientation are settled, then thin the points.
            generatePolygons(mesh.facets, m_segments, facetToSegment, entry.polygons);
            Polygon::removeInvalidPath(entry.polygons, 3);
            Polygon::union_(entry.polygons, entry.polygons);
            Polygon::optimizePolygons(entry.polygons, kAreaTolerance, kDistTolerance);
        }
        // Resetting only the facets that got a segment puts the map back to all -1 before the next
        // layer, at a cost set by this layer's segments rather than the mesh size.
        for (const Segment& s : m_segments)
            facetToSegment[size_t(s.facet)] = -1;
    }
}

namespace {

// The segment whose start is the end of `s` (forward) or whose end is the
// start of `s`, among the facets next to its own: the first that `free`
// takes, else `closing` when it is one of them, else -1 (where a mesh meets
// itself at an edge, as generatePolygons chooses).
template <class Free>
int32_t neighbourSegment(const std::vector<TriFacet>& facets,
                         const std::vector<StlSlicer::Segment>& segments,
                         const std::vector<int32_t>& facetToSegment, int32_t s, bool forward,
                         const Free& free, int32_t closing) {
    const StlSlicer::Segment& seg = segments[size_t(s)];
    const IntPoint at = forward ? endOf(seg) : startOf(seg);
    bool closes = false;
    for (int32_t adj : facets[size_t(seg.facet)].adjacent) {
        if (adj == TriMesh::kNoFacet)
            continue;
        const int32_t t = facetToSegment[size_t(adj)];
        if (t < 0 || !((forward ? startOf(segments[size_t(t)]) : endOf(segments[size_t(t)])) == at))
            continue;
        if (free(t))
            return t;
        // A taken neighbour equal to closing is only remembered, so any free continuation wins
        // over closing the loop.
        closes = closes || t == closing;
    }
    return closes ? closing : -1;
}

bool outside(const AABB2i& box, const IntPoint& p) {
    return !box.contains(p);
}

// Where a point outside the window lands on the frame, straight away from
// the window, and its distance along the frame counter-clockwise from the
// frame's corner (min x, min y).
IntPoint onFrame(const AABB2i& window, const AABB2i& frame, const IntPoint& p, int64_t& along) {
    const int64_t w = frame.maxX - frame.minX, h = frame.maxY - frame.minY;
    // Sides are tested x first, so a point beyond a corner lands on the left or right side. Along
    // runs 0..w on the bottom, w..w+h up the right, w+h..2w+h leftward across the top and on to
    // 2(w+h) down the left; with w = 10, h = 4 and frame minY 0, a point right of the window at y
    // = 3 gives 13.
    if (p.X > window.maxX) {
        along = w + (p.Y - frame.minY);
        return IntPoint(frame.maxX, p.Y);
    }
    if (p.X < window.minX) {
        along = 2 * w + h + (frame.maxY - p.Y);
        return IntPoint(frame.minX, p.Y);
    }
    if (p.Y > window.maxY) {
        along = w + h + (frame.maxX - p.X);
        return IntPoint(p.X, frame.maxY);
    }
    along = p.X - frame.minX;
    return IntPoint(p.X, frame.minY);
}

// The signed crossing of the edge a-b with the ray from q towards -y: +1
// where the edge runs towards +x below q, -1 the other way. Half-open in x,
// so a closed path's crossings add up to its winding round q.
int rayCrossing(const IntPoint& a, const IntPoint& b, const IntPoint& q) {
    // Half-open: the edge counts only when exactly one end has X > q.X, so a vertex straight below
    // q is counted once by the two edges meeting there.
    if ((a.X > q.X) == (b.X > q.X))
        return 0;
    // num divided by b.X - a.X is the edge's y at x = q.X minus q.Y, so its sign, flipped for
    // edges running towards -x, tells whether the crossing lies below q; 128-bit products keep the
    // 64-bit differences from overflowing.
    const __int128 num = __int128(a.Y - q.Y) * (b.X - a.X) + __int128(b.Y - a.Y) * (q.X - a.X);
    const bool below = b.X > a.X ? num < 0 : num > 0;
    if (!below)
        return 0;
    return b.X > a.X ? 1 : -1;
}

// Each path starts at its least point (x, then y) and the paths are in the
// order of their starts: what a Clipper result looks like does not depend
// on how its input ran outside the window.
void canonicalize(Paths& paths) {
    for (Path& path : paths) {
        if (path.empty())
            continue;
        auto least =
            std::min_element(path.begin(), path.end(), [](const IntPoint& a, const IntPoint& b) {
                return a.X < b.X || (a.X == b.X && a.Y < b.Y);
            });
        std::rotate(path.begin(), least, path.end());
    }
    std::sort(paths.begin(), paths.end(), [](const Path& a, const Path& b) {
        if (a.empty() || b.empty())
            return a.size() < b.size();
        if (a[0].X != b[0].X)
            return a[0].X < b[0].X;
        if (a[0].Y != b[0].Y)
            return a[0].Y < b[0].Y;
        return a.size() < b.size();
    });
}

} // namespace

// Splits a layer's segments into closed loops and open chains of segment indices. For each unused
// segment it first walks backward to where its chain begins, then forward from there marking
// segments used, so an open chain is always taken whole from its first segment; a forward step
// that can only return to that first segment closes it as a loop.
void StlSlicer::chainWhole(const std::vector<TriFacet>& facets,
                           const std::vector<Segment>& segments,
                           const std::vector<int32_t>& facetToSegment,
                           std::vector<std::vector<int32_t>>& loops,
                           std::vector<std::vector<int32_t>>& open) {
    const size_t n = segments.size();
    std::vector<uint8_t> used(n, 0);
    std::vector<int32_t> walk(n, -1); // the start of the backward walk that met it
    for (size_t k = 0; k < n; ++k) {
        if (used[k])
            continue;
        // Back to where the chain begins, or round a loop to k again.
        const int32_t start = int32_t(k);
        int32_t first = start;
        walk[k] = start;
        // walk marks the segments this backward walk has met, so on a loop it stops after one
        // round, at the segment following k, instead of circling forever.
        const auto unwalked = [&](int32_t t) {
            return !used[size_t(t)] && walk[size_t(t)] != start;
        };
        for (;;) {
            const int32_t before =
                neighbourSegment(facets, segments, facetToSegment, first, false, unwalked, -1);
            if (before < 0)
                break;
            walk[size_t(before)] = start;
            first = before;
        }
        std::vector<int32_t> chain;
        int32_t current = first;
        bool closed = false;
        const auto unused = [&](int32_t t) { return !used[size_t(t)]; };
        for (;;) {
            chain.push_back(current);
            used[size_t(current)] = 1;
            const int32_t next =
                neighbourSegment(facets, segments, facetToSegment, current, true, unused, first);
            if (next < 0)
                break;
            if (next == first) {
                closed = true;
                break;
            }
            current = next;
        }
        (closed ? loops : open).push_back(std::move(chain));
    }
}

// Builds a mesh's outline cut to the window: closed loops go in as they are, open chains with both
// ends outside the window are closed round a frame, other open chains are joined by endpoint, then
// extra frame loops cancel the winding the detours add inside the window, and Clipper intersects
// everything with the window under the non-zero rule.
void StlSlicer::clippedOutlines(const std::vector<TriFacet>& facets,
                                const std::vector<Segment>& segments,
                                const std::vector<int32_t>& facetToSegment, const AABB2i& window,
                                Paths& paths) {
    paths.clear();
    std::vector<std::vector<int32_t>> loops, open;
    chainWhole(facets, segments, facetToSegment, loops, open);

    // The frame: clear of the window and of every segment.
    AABB2i frame = window;
    for (const Segment& s : segments) {
        frame.merge(startOf(s));
        frame.merge(endOf(s));
    }
    // The frame is the box of the window and every segment end, grown by 1000 units on each side,
    // so every detour runs outside both.
    const int64_t kFrameGap = 1000;
    frame.minX -= kFrameGap;
    frame.minY -= kFrameGap;
    frame.maxX += kFrameGap;
    frame.maxY += kFrameGap;
    // Corners run counter-clockwise from (maxX, minY); cornerAlong holds each one's distance along
    // the frame as onFrame measures it, the last being the full perimeter at (minX, minY).
    const IntPoint corners[4] = {IntPoint(frame.maxX, frame.minY), IntPoint(frame.maxX, frame.maxY),
                                 IntPoint(frame.minX, frame.maxY),
                                 IntPoint(frame.minX, frame.minY)};
    const int64_t w = frame.maxX - frame.minX, h = frame.maxY - frame.minY;
    const int64_t cornerAlong[4] = {w, w + h, 2 * w + h, 2 * (w + h)};
    const IntPoint q(window.minX, window.minY);

    auto pathOf = [&](const std::vector<int32_t>& chain) {
        Path path;
        path.reserve(chain.size() + 8);
        path.push_back(startOf(segments[size_t(chain.front())]));
        for (int32_t s : chain) {
            const IntPoint p = endOf(segments[size_t(s)]);
            if (!(p == path.back()))
                path.push_back(p);
        }
        return path;
    };

    Paths subject;
    subject.reserve(loops.size() + open.size() + 1);
    for (const std::vector<int32_t>& loop : loops)
        subject.push_back(pathOf(loop));
    // A chain cut off by the faces left out runs from outside the window to
    // outside it: it is closed round the frame. Whatever that adds inside
    // the window is the same everywhere in it, and is taken back below.
    std::vector<std::vector<int32_t>> loose;
    int winding = 0;
    for (std::vector<int32_t>& chain : open) {
        Path path = pathOf(chain);
        const IntPoint s = path.front(), e = path.back();
        if (!outside(window, s) || !outside(window, e)) {
            loose.push_back(std::move(chain));
            continue;
        }
        // detourFrom is the index of the chain's last point, so the winding below counts only the
        // added edges: out to the frame, along it, and back to s, with s pushed only for that last
        // edge and popped after.
        const size_t detourFrom = path.size() - 1;
        int64_t at = 0, to = 0;
        path.push_back(onFrame(window, frame, e, at));
        const IntPoint end = onFrame(window, frame, s, to);
        // The detour walks the frame counter-clockwise from e's landing to s's, so when s lands
        // earlier its position moves one perimeter on, and corners strictly between are added over
        // two laps. Example: w = 10, h = 4, at = 13 and to = 2 make to = 30, adding the corners at
        // 14, 24 and 28.
        if (to < at)
            to += 2 * (w + h);
        for (int lap = 0; lap < 2; ++lap)
            for (int c = 0; c < 4; ++c) {
                const int64_t along = cornerAlong[c] + lap * 2 * (w + h);
                if (along > at && along < to)
                    path.push_back(corners[c]);
            }
        path.push_back(end);
        path.push_back(s);
        for (size_t i = detourFrom; i + 1 < path.size(); ++i)
            winding -= rayCrossing(path[i], path[i + 1], q);
        path.pop_back(); // closed implicitly
        subject.push_back(std::move(path));
    }
    if (!loose.empty()) {
        Paths joined; // apart: the join sets its own contours' direction
        connectUnclosedPaths(segments, loose, joined);
        subject.insert(subject.end(), joined.begin(), joined.end());
    }
    // The frame as often as it takes to bring the window's winding back.
    const Path around = {IntPoint(frame.minX, frame.minY), corners[0], corners[1], corners[2]};
    for (int i = 0; i < std::abs(winding); ++i)
        subject.push_back(winding > 0 ? around : Path(around.rbegin(), around.rend()));

    const Paths clip = {{{window.minX, window.minY},
                         {window.maxX, window.minY},
                         {window.maxX, window.maxY},
                         {window.minX, window.maxY}}};
    ClipperLib::Clipper clipper;
    // With both operands closed and filled non-zero, the intersection keeps the parts of the
    // window where the summed winding is not zero.
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctIntersection, paths, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    canonicalize(paths);
    Polygon::optimizePolygons(paths, kAreaTolerance, kDistTolerance);
}

void StlSlicer::intersectFacets(const std::vector<Point3i>& vertices,
                                const std::vector<TriFacet>& facets, const int32_t* candidates,
                                size_t candidateCount, int32_t z, std::vector<Segment>& segments,
                                std::vector<int32_t>& facetToSegment) {
    for (size_t c = 0; c < candidateCount; ++c) {
        const int32_t f = candidates[c];
        const TriFacet& facet = facets[size_t(f)];
        if (facet.invalid)
            continue;
        const Point3i* v[3] = {&vertices[size_t(facet.vertices[0])],
                               &vertices[size_t(facet.vertices[1])],
                               &vertices[size_t(facet.vertices[2])]};
        // A vertex on the plane counts as above.
        const bool above[3] = {v[0]->z >= z, v[1]->z >= z, v[2]->z >= z};
        const int aboveCount = int(above[0]) + int(above[1]) + int(above[2]);
        // A facet with all vertices on one side gives no segment; with on-plane vertices counted
        // above, a facet lying flat on the plane gives none either.
        if (aboveCount == 0 || aboveCount == 3)
            continue;
        const bool loneAbove = aboveCount == 1;
        int lone = 0;
        while (above[lone] != loneAbove)
            ++lone;
        // The lone vertex is the one alone on its side. Swapping the other two when it is below
        // ties the segment's direction to the facet's vertex order on either side, so segments of
        // neighbouring facets meet end to start.
        const int after = (lone + 1) % 3;
        const int before = (lone + 2) % 3;
        Segment segment;
        segment.facet = f;
        if (loneAbove)
            instrectFace(*v[lone], *v[after], *v[before], z, segment);
        else
            instrectFace(*v[lone], *v[before], *v[after], z, segment);
        facetToSegment[size_t(f)] = int32_t(segments.size());
        segments.push_back(segment);
    }
}

void StlSlicer::instrectFace(const Point3i& lone, const Point3i& first, const Point3i& second,
                             int32_t z, Segment& segment) {
    crossing(lone, first, z, segment.startX, segment.startY);
    crossing(lone, second, z, segment.endX, segment.endY);
}

// Greedily chains segments, each step taking the first unused segment of an adjacent facet whose
// start is the current end; meeting the chain's own first segment closes it when makePolygon
// accepts the points. A chain started inside an open run leaves its earlier part to a later chain,
// and the two meet at an exactly shared point, which the first join pass matches.
void StlSlicer::generatePolygons(const std::vector<TriFacet>& facets,
                                 const std::vector<Segment>& segments,
                                 const std::vector<int32_t>& facetToSegment, Paths& paths) {
    std::vector<uint8_t> used(segments.size(), 0);
    std::vector<std::vector<int32_t>> openChains;
    std::vector<int32_t> chain;
    for (size_t k = 0; k < segments.size(); ++k) {
        if (used[k])
            continue;
        chain.clear();
        int32_t current = int32_t(k);
        bool closed = false;
        for (;;) {
            chain.push_back(current);
            used[size_t(current)] = 1;
            const Segment& seg = segments[size_t(current)];
            const IntPoint end = endOf(seg);
            int32_t next = -1;
            for (int32_t adj : facets[size_t(seg.facet)].adjacent) {
                if (adj == TriMesh::kNoFacet)
                    continue;
                const int32_t s = facetToSegment[size_t(adj)];
                if (s < 0 || !(startOf(segments[size_t(s)]) == end))
                    continue;
                if (!used[size_t(s)]) {
                    next = s;
                    break;
                }
                if (s == chain.front() && makePolygon(segments, chain, paths)) {
                    closed = true;
                    break;
                }
            }
            if (next < 0)
                break;
            current = next;
        }
        if (!closed)
            openChains.push_back(chain);
    }
    if (!openChains.empty())
        connectUnclosedPaths(segments, openChains, paths);
}

bool StlSlicer::makePolygon(const std::vector<Segment>& segments, const std::vector<int32_t>& chain,
                            Paths& paths) {
    Path path;
    path.reserve(chain.size() + 1);
    path.push_back(startOf(segments[size_t(chain.front())]));
    for (int32_t s : chain) {
        const IntPoint p = endOf(segments[size_t(s)]);
        if (!(p == path.back()))
            path.push_back(p);
    }
    if (path.size() < 3)
        return false;
    Polygon::optimizePolygon(path, kAreaTolerance, kDistTolerance);
    paths.push_back(std::move(path));
    return true;
}

// Joins open chains end to end in two passes, exact equality first, then ends closer than 50
// micrometres. Each chain not yet used this pass seeds a group; later chains are tried at either
// end in either direction, and after each join the scan restarts at g + 1, as the new ends may
// meet chains passed over. A group whose ends meet becomes a path through makePolygon, which
// empties its chains, so pass 1 sees only what pass 0 left.
bool StlSlicer::connectUnclosedPaths(const std::vector<Segment>& segments,
                                     std::vector<std::vector<int32_t>>& chains, Paths& paths) {
    const size_t before = paths.size();
    for (int pass = 0; pass < 2; ++pass) {
        auto same = [pass](const IntPoint& a, const IntPoint& b) {
            return pass == 0 ? a == b : distance2(a, b) < kJoinDistance2;
        };
        std::vector<uint8_t> used(chains.size(), 0);
        for (size_t g = 0; g < chains.size(); ++g) {
            if (chains[g].empty() || used[g])
                continue;
            used[g] = 1;
            Group group;
            group.order.push_back(int32_t(g) + 1);
            group.start = chainStart(segments, chains[g]);
            group.end = chainEnd(segments, chains[g]);
            bool closed = same(group.start, group.end);
            size_t u = g + 1;
            while (!closed && u < chains.size()) {
                if (chains[u].empty() || used[u]) {
                    ++u;
                    continue;
                }
                const IntPoint us = chainStart(segments, chains[u]);
                const IntPoint ue = chainEnd(segments, chains[u]);
                const int32_t tag = int32_t(u) + 1;
                bool joined = true;
                // The four cases: u's end meets the group start (prepend), u's start meets it
                // (prepend reversed), u's start meets the group end (append), u's end meets it
                // (append reversed).
                if (same(ue, group.start)) {
                    group.order.push_front(tag);
                    group.start = us;
                } else if (same(us, group.start)) {
                    group.order.push_front(-tag);
                    group.start = ue;
                } else if (same(us, group.end)) {
                    group.order.push_back(tag);
                    group.end = ue;
                } else if (same(ue, group.end)) {
                    group.order.push_back(-tag);
                    group.end = us;
                } else {
                    joined = false;
                }
                if (!joined) {
                    ++u;
                    continue;
                }
                used[u] = 1;
                closed = same(group.start, group.end);
                u = g + 1;
            }
            if (closed)
                makePolygon(segments, chains, group.order, paths);
        }
    }
    // Chains still open after both passes are dropped with the caller's list.
    const bool added = paths.size() > before;
    if (added) {
        PolyOrderFix fix;
        fix.fixPointOrder(paths);
    }
    return added;
}

bool StlSlicer::makePolygon(const std::vector<Segment>& segments,
                            std::vector<std::vector<int32_t>>& chains,
                            const std::deque<int32_t>& order, Paths& paths) {
    Path path;
    auto add = [&path](const IntPoint& p) {
        if (path.empty() || !(p == path.back()))
            path.push_back(p);
    };
    // A reversed head starts from the end of its last segment, and reversed chains add segment
    // starts walking backward, so every chain's points follow the group's direction; add skips a
    // point equal to the last, so exact joints are not doubled, while near joints from pass 1 keep
    // both points.
    const int32_t head = order.front();
    const std::vector<int32_t>& first = chains[size_t(std::abs(head) - 1)];
    add(head > 0 ? startOf(segments[size_t(first.front())])
                 : endOf(segments[size_t(first.back())]));
    for (int32_t tag : order) {
        const std::vector<int32_t>& chain = chains[size_t(std::abs(tag) - 1)];
        if (tag > 0) {
            for (int32_t s : chain)
                add(endOf(segments[size_t(s)]));
        } else {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                add(startOf(segments[size_t(*it)]));
        }
    }
    if (path.size() < 3)
        return false;
    Polygon::optimizePolygon(path, kAreaTolerance, kDistTolerance);
    paths.push_back(std::move(path));
    for (int32_t tag : order)
        chains[size_t(std::abs(tag) - 1)].clear();
    return true;
}

} // namespace support
