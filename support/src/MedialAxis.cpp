/*
 * Computes the centre lines of one polygon part with Boost.Polygon's segment Voronoi diagram.
 * construct cleans the part and splits off pieces that only touch at a point. For each piece it
 * runs makeVoronoi, markOutside, markInside, makeGraph, mergeLeafs, pruneGraph and buildPath in
 * that order, then clear. The colours on the diagram's edges and vertices carry state from the
 * marking steps into makeGraph. From makeGraph on, the tree in `nodes` is what the later steps
 * read and rewrite: the root is at 0, and parents and children are held by position.
 */
#include "support/src/MedialAxis.h"

#include "support/src/Polygon.h"

#include <boost/polygon/voronoi.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace support {

namespace {

// Plain 32-bit point and segment types that the specializations below register with Boost.Polygon,
// so construct_voronoi can take them as input sites.
struct VPoint {
    int32_t x, y;
};
struct VSegment {
    VPoint p0, p1;
};

} // namespace
} // namespace support

namespace boost {
namespace polygon {
// Traits that let Boost.Polygon read VPoint as a point and VSegment as a segment; direction 0
// gives p0 and direction 1 gives p1.
template <>
struct geometry_concept<support::VPoint> {
    typedef point_concept type;
};
template <>
struct point_traits<support::VPoint> {
    typedef int32_t coordinate_type;
    static coordinate_type get(const support::VPoint& p, orientation_2d o) {
        return o == HORIZONTAL ? p.x : p.y;
    }
};
template <>
struct geometry_concept<support::VSegment> {
    typedef segment_concept type;
};
template <>
struct segment_traits<support::VSegment> {
    typedef int32_t coordinate_type;
    typedef support::VPoint point_type;
    static point_type get(const support::VSegment& s, direction_1d d) {
        return d.to_int() ? s.p1 : s.p0;
    }
};
} // namespace polygon
} // namespace boost

namespace support {

namespace {

typedef boost::polygon::voronoi_diagram<double> VoronoiDiagram;
typedef VoronoiDiagram::edge_type Edge;
typedef VoronoiDiagram::vertex_type Vertex;

// Edge colours; vertex colours count the inside edges at the vertex.
enum : uint32_t { kUnvisited = 0, kInside = 1, kOutside = 2, kTaken = 3 };

// Colours both halves of the edge, so a search that reaches it from either end finds it already
// taken and the edge is counted once.
void paint(const Edge& e, uint32_t colour) {
    e.color(colour);
    e.twin()->color(colour);
}

// Calls f for every edge that starts at v.
template <class F>
void aroundVertex(const Vertex& v, F f) {
    // A vertex with no incident edge has nothing to visit; otherwise rot_next walks round the
    // vertex until it is back at the first edge.
    const Edge* first = v.incident_edge();
    if (!first)
        return;
    const Edge* e = first;
    do {
        f(*e);
        e = e->rot_next();
    } while (e != first);
}

// The product of two coordinate differences can need more than 64 bits, so cross products are
// taken in 128 bits.
typedef __int128 Wide;

// Twice the signed area of triangle o, a, b: positive when b lies left of the direction from o to
// a, negative when it lies right, and zero on the line.
Wide cross(const IntPoint& o, const IntPoint& a, const IntPoint& b) {
    return Wide(a.X - o.X) * Wide(b.Y - o.Y) - Wide(a.Y - o.Y) * Wide(b.X - o.X);
}

int sign(Wide v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Only a box test: callers use it after a zero cross product, when p is already known to lie on
// the segment's line.
bool onSegment(const IntPoint& a, const IntPoint& b, const IntPoint& p) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

// Whether two segments meet anywhere but at one shared end point.
bool badMeeting(const IntPoint& a, const IntPoint& b, const IntPoint& c, const IntPoint& d) {
    // d1 and d2 tell on which side of line c-d the ends a and b lie; d3 and d4 tell the same for c
    // and d against a-b.
    const int d1 = sign(cross(c, d, a)), d2 = sign(cross(c, d, b));
    const int d3 = sign(cross(a, b, c)), d4 = sign(cross(a, b, d));
    const bool shared = a == c || a == d || b == c || b == d;
    if (d1 == 0 && d2 == 0) { // collinear: bad when they overlap beyond one point
        // Measures the overlap along X, or along Y when a-b is vertical. For a=(0,0), b=(4,0):
        // c=(4,0), d=(8,0) gives lo=hi=4 at a shared end, which is fine; c=(3,0) gives lo=3, hi=4,
        // an overlap.
        auto key = [&](const IntPoint& p) { return a.X != b.X ? p.X : p.Y; };
        const int64_t lo1 = std::min(key(a), key(b)), hi1 = std::max(key(a), key(b));
        const int64_t lo2 = std::min(key(c), key(d)), hi2 = std::max(key(c), key(d));
        const int64_t lo = std::max(lo1, lo2), hi = std::min(hi1, hi2);
        return lo < hi || (lo == hi && !shared);
    }
    // Segments that are not collinear and share an end point can meet only at that point.
    if (shared)
        return false;
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other segment.
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // Otherwise an end point resting on the other segment is still a bad meeting.
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// How far ahead of (fromX, fromY) along the unit direction (dx, dy) the
// farthest of the children reaches, counting only children ahead (first wins
// ties) and leaving out `skipA`, `skipB` and, with leavesOnly, inner nodes.
// -1 when none lies ahead; `which` gets the child.
double reachAlong(const std::vector<MedialAxis::GraphNode>& nodes,
                  const std::vector<int32_t>& children, double fromX, double fromY, double dx,
                  double dy, int32_t skipA, int32_t skipB, bool leavesOnly, int32_t* which) {
    double best = -1.0;
    for (int32_t c : children) {
        const MedialAxis::GraphNode& child = nodes[size_t(c)];
        if (c == skipA || c == skipB || (leavesOnly && child.degree != 1))
            continue;
        const double proj = (child.x - fromX) * dx + (child.y - fromY) * dy;
        if (proj > 0 && proj > best) {
            best = proj;
            if (which)
                *which = c;
        }
    }
    return best;
}

} // namespace

// A sweep along the longer side of the rings' box over the segments sorted by
// where they start on it: near-linear for outlines and strips, whichever way
// they run.
bool MedialAxis::hasCrossingSegments(const Paths& rings) {
    const AABB2i box = Polygon::aabb(rings);
    // Sweeping along the longer side spreads the start values further, so fewer pairs overlap on
    // the sweep axis; an empty box sweeps along X.
    const bool alongX = box.isEmpty() || box.maxX - box.minX >= box.maxY - box.minY;
    struct Seg {
        IntPoint a, b;
        int64_t lo, hi; // extent along the sweep
    };
    std::vector<Seg> segs;
    for (const Path& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
            const IntPoint& a = ring[i];
            // The modulo closes the ring with the segment from the last point back to the first.
            const IntPoint& b = ring[(i + 1) % ring.size()];
            const int64_t u = alongX ? a.X : a.Y, v = alongX ? b.X : b.Y;
            segs.push_back({a, b, std::min(u, v), std::max(u, v)});
        }
    std::sort(segs.begin(), segs.end(), [](const Seg& l, const Seg& r) { return l.lo < r.lo; });
    // The segments are sorted by lo, so once one starts beyond segs[i].hi, no later segment shares
    // sweep range with segment i and the inner loop stops. Neighbouring segments of a ring are
    // always compared, but their shared end point alone is not a bad meeting.
    for (size_t i = 0; i < segs.size(); ++i)
        for (size_t j = i + 1; j < segs.size() && segs[j].lo <= segs[i].hi; ++j)
            if (badMeeting(segs[i].a, segs[i].b, segs[j].a, segs[j].b))
                return true;
    return false;
}

// Holds the Boost diagram so the header needs no Boost types; one exists from makeVoronoi until
// clear.
struct MedialAxis::Diagram {
    VoronoiDiagram vd;
};

MedialAxis::MedialAxis() = default;
MedialAxis::~MedialAxis() = default;

bool MedialAxis::cleanPart(const Paths& part, Paths& clean) {
    Paths rings;
    rings.reserve(part.size());
    for (const Path& ring : part) {
        Path r;
        r.reserve(ring.size());
        // Consecutive repeats are dropped, then trailing points equal to the first. So
        // (0,0),(5,0),(5,5),(0,0) keeps three points. Rings left with fewer than three points are
        // skipped.
        for (const IntPoint& p : ring)
            if (r.empty() || !(p == r.back()))
                r.push_back(p);
        while (r.size() > 1 && r.front() == r.back())
            r.pop_back();
        if (r.size() >= 3)
            rings.push_back(std::move(r));
    }
    // Input with no ring of three points counts as clean and gives an empty result, which
    // construct leaves without output.
    clean.clear();
    if (rings.empty())
        return true;
    // Self-touching rings become separate rings that share the touching point.
    ClipperLib::SimplifyPolygons(rings, clean, ClipperLib::pftNonZero);
    // Simplifying can leave rings of fewer than three points; they are removed.
    clean.erase(
        std::remove_if(clean.begin(), clean.end(), [](const Path& p) { return p.size() < 3; }),
        clean.end());
    if (clean.empty())
        return true;
    // The ring of largest absolute area goes first, because makeVoronoi adds segments ring by ring
    // and markInside takes the first ring's segments as the outer ones.
    size_t outer = 0;
    for (size_t i = 1; i < clean.size(); ++i)
        if (std::fabs(ClipperLib::Area(clean[i])) > std::fabs(ClipperLib::Area(clean[outer])))
            outer = i;
    std::swap(clean[0], clean[outer]);
    // The bound is symmetric, so the lowest int32 value is refused too; every accepted coordinate
    // fits the int32 casts in makeVoronoi.
    const int64_t limit = std::numeric_limits<int32_t>::max();
    for (const Path& ring : clean)
        for (const IntPoint& p : ring)
            if (p.X > limit || p.X < -limit || p.Y > limit || p.Y < -limit)
                return false;
    return !hasCrossingSegments(clean);
}

void MedialAxis::construct(const Paths& part, int32_t pruneLength, Paths& out) {
    out.clear();
    Paths clean;
    // Nothing is drawn when cleaning fails or leaves no ring.
    if (!cleanPart(part, clean) || clean.empty())
        return;
    // Resolving a self-touching outline can leave pieces that only meet at a
    // point; each gets an axis of its own, since the search for the outside
    // would leak through the shared point into both.
    std::vector<Part> pieces;
    // A single ring is its own piece; with more rings, Polygon::split groups them into pieces.
    if (clean.size() > 1)
        Polygon::split(clean, pieces);
    else
        pieces.push_back(clean);
    Paths lines;
    for (const Part& piece : pieces) {
        if (piece.empty())
            continue;
        // These steps must run in this order for each piece. clear drops the diagram and the nodes
        // before the next piece, so nothing from one piece reaches the next.
        makeVoronoi(piece);
        markOutside();
        // The first ring's point count equals its segment count, which markInside uses to tell
        // outer-ring cells from the rest.
        markInside(piece.front().size());
        // makeGraph returns false when no edge was marked inside, and the piece then adds no line.
        if (makeGraph()) {
            mergeLeafs();
            pruneGraph(double(pruneLength));
            lines.clear();
            buildPath(lines);
            // lines is cleared before buildPath, which appends, so out gains only this piece's
            // lines.
            out.insert(out.end(), lines.begin(), lines.end());
        }
        clear();
    }
}

void MedialAxis::makeVoronoi(const Paths& polygons) {
    std::vector<VSegment> segments;
    for (const Path& ring : polygons) {
        const size_t n = ring.size();
        // Segment i runs from point i-1 to point i, and the first segment runs from the last
        // point. So segment indices follow the points ring by ring, and the first ring's segments
        // take indices 0 to its size minus one.
        for (size_t i = 0; i < n; ++i) {
            const IntPoint& a = ring[(i + n - 1) % n];
            const IntPoint& b = ring[i];
            segments.push_back({{int32_t(a.X), int32_t(a.Y)}, {int32_t(b.X), int32_t(b.Y)}});
        }
    }
    m_diagram = std::make_unique<Diagram>();
    boost::polygon::construct_voronoi(segments.begin(), segments.end(), &m_diagram->vd);
}

void MedialAxis::markOutside() {
    std::vector<const Vertex*> stack;
    for (const Edge& e : m_diagram->vd.edges()) {
        // Each unpainted infinite primary edge starts a flood. Such an edge runs off to infinity
        // and so lies outside the bounded part.
        if (!e.is_primary() || e.color() != kUnvisited || e.is_finite())
            continue;
        paint(e, kOutside);
        // An infinite edge lacks one end, so the flood starts from whichever end exists.
        const Vertex* start = e.vertex0() ? e.vertex0() : e.vertex1();
        if (start)
            stack.push_back(start);
        while (!stack.empty()) {
            const Vertex* v = stack.back();
            stack.pop_back();
            // The flood crosses vertices along primary edges only, painting each edge and its twin
            // as outside and going on to the edge's far vertex.
            aroundVertex(*v, [&](const Edge& around) {
                if (!around.is_primary() || around.color() != kUnvisited)
                    return;
                paint(around, kOutside);
                if (around.vertex1())
                    stack.push_back(around.vertex1());
            });
        }
    }
}

// Paints the inside edges by a flood from one vertex and counts them in insideEdgeCount. Each
// vertex's colour ends as the number of inside edges at it, the degree that makeGraph copies.
void MedialAxis::markInside(size_t outerPoints) {
    insideEdgeCount = 0;
    const Edge* start = nullptr;
    for (const Edge& e : m_diagram->vd.edges()) {
        // The start is an unvisited primary edge, with a start vertex, in the cell of an
        // outer-ring segment (source index below outerPoints). So the flood begins inside the
        // outline rather than in a hole's own cells.
        if (e.is_primary() && e.color() == kUnvisited && e.cell()->source_index() < outerPoints &&
            e.vertex0()) {
            start = &e;
            break;
        }
    }
    if (!start)
        return;
    std::vector<const Vertex*> stack{start->vertex0()};
    while (!stack.empty()) {
        const Vertex* v = stack.back();
        stack.pop_back();
        aroundVertex(*v, [&](const Edge& e) {
            // Edges without a far vertex are not followed, and already painted edges are skipped
            // so each edge is counted once.
            if (!e.is_primary() || e.color() != kUnvisited || !e.vertex1())
                return;
            paint(e, kInside);
            // Both ends gain one, so a vertex with colour 1 is a leaf and one with 3 or more is a
            // junction.
            e.vertex0()->color(e.vertex0()->color() + 1);
            e.vertex1()->color(e.vertex1()->color() + 1);
            stack.push_back(e.vertex1());
            ++insideEdgeCount;
        });
    }
}

bool MedialAxis::makeGraph() {
    nodes.clear();
    // Each inside edge adds one node below the root, hence one node per edge plus the root.
    nodes.reserve(size_t(insideEdgeCount) + 1);
    const Edge* first = nullptr;
    for (const Edge& e : m_diagram->vd.edges()) {
        if (e.color() == kInside) {
            first = &e;
            break;
        }
    }
    if (!first)
        return false;
    // The root is the first inside edge's start vertex unless that vertex is a leaf, in which case
    // it is the other end. For example, an end edge of a strip running from a leaf to a fork makes
    // the fork the root.
    const Vertex* rootVertex = first->vertex0()->color() >= 2 ? first->vertex0() : first->vertex1();
    std::vector<const Vertex*> vertexOf;
    auto addNode = [&](const Vertex* v, int32_t parent) {
        GraphNode node;
        node.x = v->x();
        node.y = v->y();
        node.degree = int32_t(v->color());
        node.parent = parent;
        nodes.push_back(std::move(node));
        vertexOf.push_back(v);
        return int32_t(nodes.size() - 1);
    };
    // A depth-first walk: each inside edge met is painted taken and adds a node at its far vertex.
    // A vertex on a cycle round a hole can be reached along two edges and get two nodes, which
    // cuts the cycle. Such a node keeps the vertex's full degree although it has fewer children.
    std::vector<int32_t> stack{addNode(rootVertex, -1)};
    while (!stack.empty()) {
        const int32_t n = stack.back();
        stack.pop_back();
        aroundVertex(*vertexOf[size_t(n)], [&](const Edge& e) {
            if (e.color() != kInside)
                return;
            // Painting the twin as well stops the walk from coming back along the same edge from
            // its far vertex.
            paint(e, kTaken);
            const int32_t child = addNode(e.vertex1(), n);
            nodes[size_t(n)].children.push_back(child);
            stack.push_back(child);
        });
    }
    return !nodes.empty();
}

void MedialAxis::mergeLeafs() {
    if (nodes.empty())
        return;
    auto isLeaf = [this](int32_t n) { return nodes[size_t(n)].degree == 1; };
    // A copy, because the merges below may replace root.children while the walk still uses the
    // root's children as they were.
    const std::vector<int32_t> rootChildren = nodes[0].children;
    size_t inner = 0;
    int32_t head = -1;
    for (int32_t c : rootChildren)
        if (!isLeaf(c)) {
            ++inner;
            head = c;
        }
    const size_t leaves = rootChildren.size() - inner;
    // All leaves means a star at the root. One inner child with two or more leaves means a fork at
    // the root's end of a strip.
    if (inner == 0)
        mergeStarLeaf();
    else if (inner == 1 && leaves >= 2)
        mergeHeadLeaf(head);

    // Pushed in reverse so the root's first child is looked at first.
    std::vector<int32_t> stack(rootChildren.rbegin(), rootChildren.rend());
    while (!stack.empty()) {
        const int32_t n = stack.back();
        stack.pop_back();
        GraphNode& node = nodes[size_t(n)];
        const bool innerChild = std::any_of(node.children.begin(), node.children.end(),
                                            [&](int32_t c) { return !isLeaf(c); });
        // The walk goes on downwards when a child is inner, or when the degree exceeds children
        // plus parent, which marks a node where a cycle was cut.
        if (innerChild || node.degree > int32_t(node.children.size()) + 1) {
            stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
            continue;
        }
        // Only forks of two or more leaves are straightened here; the root is handled by the
        // merges above.
        if (node.children.size() < 2 || node.parent < 0)
            continue;
        // A fork at the end of a strip: both branches go, the axis runs on
        // straight by as far as the longer one reached.
        const GraphNode& parent = nodes[size_t(node.parent)];
        const double len = length(node.x - parent.x, node.y - parent.y);
        if (len == 0)
            continue;
        // Unit direction from parent to node. For parent (0,0), node (10,0) and leaves (14,3) and
        // (13,-3), the leaves reach 4 and 3 ahead, so the node moves to (14,0) and becomes a leaf.
        const double cx = (node.x - parent.x) / len, cy = (node.y - parent.y) / len;
        const double best =
            reachAlong(nodes, node.children, node.x, node.y, cx, cy, -1, -1, false, nullptr);
        // When no leaf lies ahead, the fork stays as it is.
        if (best > 0) {
            node.x += cx * best;
            node.y += cy * best;
            node.children.clear();
            node.degree = 1;
        }
    }
}

// Handles a fork at the root. The root moves away from its inner child by as far as the farthest
// leaf reaches in that direction, keeps the inner child as its only child and becomes a leaf. For
// head (0,0), root (10,0) and leaves (13,2) and (12,-2), the root moves to (13,0).
void MedialAxis::mergeHeadLeaf(int32_t head) {
    GraphNode& root = nodes[0];
    const GraphNode& h = nodes[size_t(head)];
    const double len = length(root.x - h.x, root.y - h.y);
    // A root lying on its head gives no direction, and nothing changes.
    if (len == 0)
        return;
    const double bx = (root.x - h.x) / len, by = (root.y - h.y) / len;
    const double best =
        reachAlong(nodes, root.children, root.x, root.y, bx, by, head, -1, true, nullptr);
    if (!(best > 0))
        return;
    root.x += bx * best;
    root.y += by * best;
    root.children = {head};
    root.degree = 1;
}

// Straightens a star of leaves into one line through the root. r is the farthest leaf, q the other
// leaf lying most in r's direction, and t the leaf reaching farthest back through the root. For
// root (0,0) and leaves (10,1), (10,-1), (-8,0): r=(10,1), since the first wins the tie,
// q=(10,-1), their midpoint is (10,0), and t=(-8,0) lies 8 ahead; r moves to (10,0) and the root
// keeps r and t.
void MedialAxis::mergeStarLeaf() {
    GraphNode& root = nodes[0];
    const std::vector<int32_t> children = root.children;
    // A root with fewer than two children has no fork to merge.
    if (children.size() < 2)
        return;
    const double ax = root.x, ay = root.y;
    int32_t r = -1;
    double far = 0;
    for (int32_t c : children) {
        const double d = length(nodes[size_t(c)].x - ax, nodes[size_t(c)].y - ay);
        if (d > far) {
            far = d;
            r = c;
        }
    }
    // r stays -1 only when every leaf lies on the root, which gives no direction.
    if (r < 0)
        return;
    const double ex = (nodes[size_t(r)].x - ax) / far, ey = (nodes[size_t(r)].y - ay) / far;
    int32_t q = -1;
    // The low start lets any leaf, even one behind the root, become q; with >=, the last of equal
    // projections wins.
    double best = -1000000.0;
    for (int32_t c : children) {
        if (c == r)
            continue;
        const double proj = (nodes[size_t(c)].x - ax) * ex + (nodes[size_t(c)].y - ay) * ey;
        if (proj >= best) {
            best = proj;
            q = c;
        }
    }
    if (q < 0)
        return;
    const double mx = (nodes[size_t(r)].x + nodes[size_t(q)].x) / 2;
    const double my = (nodes[size_t(r)].y + nodes[size_t(q)].y) / 2;
    const double ml = length(ax - mx, ay - my);
    if (ml == 0)
        return;
    const double ux = (ax - mx) / ml, uy = (ay - my) / ml;
    int32_t t = -1;
    const double reach = reachAlong(nodes, children, ax, ay, ux, uy, r, q, false, &t);
    // With only two leaves, or none ahead of the root, there is no t and the star stays as it is.
    if (t < 0)
        return;
    nodes[size_t(r)].x = mx;
    nodes[size_t(r)].y = my;
    nodes[size_t(t)].x = ax + ux * reach;
    nodes[size_t(t)].y = ay + uy * reach;
    // Leaves other than r and t are no longer reached from the root; their nodes stay in the
    // vector.
    root.children = {r, t};
    root.degree = 2;
}

// Keeps each branch whose length, its edge plus the longest path below it, reaches pruneLength. It
// always keeps the longest branch at a plain node and the two longest at the root, which become
// the line's two ends.
void MedialAxis::pruneGraph(double d) {
    if (nodes.empty())
        return;
    struct StackInfo {
        int32_t node;
        size_t parentIndex;
        std::vector<double> childLengths;
    };
    std::vector<StackInfo> stack;
    // Entry 0 is a sentinel that receives the root's result, so every entry has a parent entry to
    // report to; the loop ends when only the sentinel remains.
    stack.push_back({-1, 0, {}});
    stack.push_back({0, 0, {}});
    while (stack.size() > 1) {
        StackInfo& top = stack.back();
        GraphNode& node = nodes[size_t(top.node)];
        // A post-order walk without recursion: a node's entry stays until every child has
        // reported, and one child is pushed at a time. top is not used after the push_back, which
        // may move the stack's storage.
        if (top.childLengths.size() < node.children.size()) {
            const int32_t child = node.children[top.childLengths.size()];
            const size_t parent = stack.size() - 1;
            stack.push_back({child, parent, {}});
            continue;
        }
        double result;
        // A plain leaf reports 0; a cut-cycle node reports d, so it is never pruned as short.
        if (node.children.empty()) {
            // The second node of a cut cycle carries the rest of the cycle.
            result = node.degree >= 2 ? d : 0.0;
        } else {
            std::vector<std::pair<double, int32_t>> branches;
            for (size_t i = 0; i < node.children.size(); ++i) {
                const GraphNode& c = nodes[size_t(node.children[i])];
                // A branch's length is the edge to the child plus the longest path the child
                // reported.
                branches.emplace_back(length(c.x - node.x, c.y - node.y) + top.childLengths[i],
                                      node.children[i]);
            }
            std::stable_sort(branches.begin(), branches.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            // keep is 2 at the root, and 1 at a node whose degree is fully made up of children
            // plus parent. It is 0 at a cut-cycle node, whose missing cycle edge hangs from
            // elsewhere.
            const size_t keep =
                top.node == 0 ? 2 : (int32_t(node.children.size()) + 1 >= node.degree ? 1 : 0);
            node.children.clear();
            for (size_t i = 0; i < branches.size(); ++i) {
                // The branches are sorted longest first, so the first branch below d beyond the
                // kept ones ends the list. With d=5, keep 1 and branches 12, 7 and 3, the branches
                // of 12 and 7 stay, 3 goes, and the node reports 12.
                if (i >= keep && branches[i].first < d)
                    break;
                node.children.push_back(branches[i].second);
            }
            result = branches.front().first;
            // A cut-cycle node reports at least d, so its parent keeps it.
            if (keep == 0)
                result = std::max(result, d);
        }
        // Read before pop_back destroys the entry that top refers to.
        const size_t parent = top.parentIndex;
        stack.pop_back();
        stack[parent].childLengths.push_back(result);
    }
}

// Emits the tree as polylines by a depth-first walk. current grows from a fork down to a leaf and
// is then written out, and the next branch starts again at its fork. The root's second branch is
// reversed and put before the first, so the two make one line through the root.
void MedialAxis::buildPath(Paths& out) const {
    if (nodes.empty())
        return;
    // Adds 0.5 before the integer conversion, so 3.6 gives 4.
    auto rounded = [](const GraphNode& n) {
        return IntPoint(ClipperLib::cInt(n.x + 0.5), ClipperLib::cInt(n.y + 0.5));
    };
    std::vector<int32_t> stack{0};
    Path current;
    while (true) {
        const int32_t n = stack.back();
        stack.pop_back();
        current.push_back(rounded(nodes[size_t(n)]));
        const GraphNode& node = nodes[size_t(n)];
        if (!node.children.empty()) {
            // The last child is pushed last and so is followed first.
            stack.insert(stack.end(), node.children.begin(), node.children.end());
            continue;
        }
        // Recognised by starting at the same rounded point as the first line, which is the root.
        if (!out.empty() && !out.front().empty() && current.front() == out.front().front()) {
            // The root's second branch joins the first into one line through the root.
            std::reverse(current.begin(), current.end());
            // Dropping the last point, the root, keeps it from appearing twice where the two
            // branches meet.
            current.pop_back();
            out.front().insert(out.front().begin(), current.begin(), current.end());
        } else {
            out.push_back(current);
        }
        current.clear();
        if (stack.empty())
            break;
        // The next branch hangs from the parent of the node on top of the stack, so its line
        // starts at that fork.
        const int32_t parent = nodes[size_t(stack.back())].parent;
        if (parent >= 0)
            current.push_back(rounded(nodes[size_t(parent)]));
    }
}

void MedialAxis::clear() {
    // Drops the diagram and the tree; insideEdgeCount is reset by the next markInside.
    m_diagram.reset();
    nodes.clear();
}

} // namespace support
