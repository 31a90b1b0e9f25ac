/*
 * Checks a repair mesh for problems by sorting edges on how many faces share them. checkHole marks
 * edges with one or three faces as boundary and builds a BoundaryGraph. It counts the mesh as open
 * only if some triangle hole or, failing that, some loop is not a straight line, and then it emits
 * those edges as line segments. detectErrEdge sorts edges into boundary, folded, three-face and
 * over-shared lists, and subModel gives each connected piece of faces its own group number.
 */
#include "qxrepair/src/core/BoundaryGraph.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/RepairModel.h"

#include <cmath>
#include <memory>
#include <vector>

namespace qxrepair {

namespace {

// Corners this straight (|cos| of the angle at the middle one) make no hole.
constexpr double kStraightCos = 0.9999999;

bool isStraight(const ModelRepairData& data, uint32_t a, uint32_t b, uint32_t c) {
    const float cos =
        Math::getCosValOfPnts(data.pos(static_cast<int>(a)), data.pos(static_cast<int>(b)),
                              data.pos(static_cast<int>(c)));
    // A |cos| near 1 means the angle at b is near 0 or 180 degrees, so the three points are
    // collinear.
    return std::fabs(static_cast<double>(cos)) > kStraightCos;
}

// A loop of boundary vertices that encloses nothing: fewer than three, or
// every run of three along it (without wrapping) straight.
bool isDegenerateLoop(const ModelRepairData& data, const std::vector<uint32_t>& loop) {
    if (loop.size() < 3) {
        return true;
    }
    // The closing corners, from the last vertices back to the first, are not tested.
    for (size_t i = 0; i + 2 < loop.size(); ++i) {
        const float cos = Math::getCosValOfPnts(data.pos(static_cast<int>(loop[i])),
                                                data.pos(static_cast<int>(loop[i + 1])),
                                                data.pos(static_cast<int>(loop[i + 2])));
        // A single bent corner is enough to make the loop enclose area.
        if (std::fabs(static_cast<double>(cos)) < kStraightCos) {
            return false;
        }
    }
    return true;
}

// The corner of the face that is not on the edge.
int oppositeCorner(const Face& f, const Edge& e) {
    for (const int v : f.v) {
        if (!e.hasVertex(v)) {
            return v;
        }
    }
    // This is reached only when every corner lies on the edge, which means the face is degenerate.
    return f.v[0];
}

void appendSegment(const ModelRepairData& data, const Edge& e, std::vector<float>& segments) {
    for (const int v : e.v) {
        const Vector3& p = data.pos(v);
        // Each edge adds its two endpoints, six floats, in edge vertex order.
        segments.insert(segments.end(), {p.x, p.y, p.z});
    }
}

// Two faces of an edge folded onto each other: exactly parallel normals and
// both far corners on the same side of the edge.
bool isFoldedPair(const ModelRepairData& data, const Edge& e) {
    const Face& f1 = *data.faces[e.adjFaces[0]];
    const Face& f2 = *data.faces[e.adjFaces[1]];
    // The normals are compared exactly, so faces that are only nearly parallel are never reported
    // as folded.
    if (std::fabs(f1.normal.dotProduct(f2.normal)) != 1.0f) {
        return false;
    }
    const Vector3& a = data.pos(e.v[0]);
    const Vector3& b = data.pos(e.v[1]);
    const Vector3& p1 = data.pos(oppositeCorner(f1, e));
    const Vector3& p2 = data.pos(oppositeCorner(f2, e));
    // Each cross product is the normal of triangle (a, b, p); a positive dot product puts p1 and
    // p2 on the same side of the edge, so the two coplanar faces overlap.
    return (p2 - a).crossProduct(p2 - b).dotProduct((p1 - a).crossProduct(p1 - b)) > 0;
}

} // namespace

bool ModelRepairData::checkHole(std::vector<float>& segments) {
    segments.clear();
    boundaryEdges.clear();
    for (Edge* e : edges) {
        if (!e->isDeleted()) {
            e->flag &= ~FLAG_VISITED;
        }
    }
    // Edges of three faces count as open here too: a third face means a
    // sheet that ends there.
    for (Edge* e : edges) {
        // Deleted edges are not skipped here, and EDGE_BOUNDARY bits set by earlier calls are not
        // cleared.
        if (e->faceCount() == 1 || e->faceCount() == 3) {
            e->flag |= EDGE_BOUNDARY;
            boundaryEdges.push_back(static_cast<uint32_t>(e->id));
        }
    }
    if (boundaryEdges.empty()) {
        return false;
    }
    std::unique_ptr<BoundaryGraph> graph = createGraph();
    holes.clear();
    bool open = false;
    // Triangle holes come first; all-straight triangles are slivers, so the model is open only if
    // at least one is not straight. For example, two found with one straight gives 1 != 2, which
    // is open.
    if (graph->findTriangleHoles(holes)) {
        size_t straight = 0;
        for (const auto& t : holes) {
            straight += isStraight(*this, t[0], t[1], t[2]);
        }
        open = straight != holes.size();
    }
    // Loops are searched when no triangle hole was found or every one was straight.
    if (!open) {
        holes.clear();
        graph->findLoops(holes);
        for (const auto& loop : holes) {
            open = open || !isDegenerateLoop(*this, loop);
        }
    }
    // holes is a member and is left empty once the check ends.
    holes.clear();
    graph.reset();
    if (open) {
        for (const uint32_t id : boundaryEdges) {
            appendSegment(*this, *edges[id], segments);
        }
    }
    return open;
}

int ModelRepairData::detectErrEdge() {
    boundaryEdges.clear();
    foldedEdges.clear();
    threeFaceEdges.clear();
    overSharedEdges.clear();
    for (Edge* e : edges) {
        if (!e->isDeleted()) {
            e->flag &= ~FLAG_VISITED;
        }
    }
    // Each edge lands in at most one list; edges with no faces land in none, and two-face edges
    // only when folded.
    for (Edge* e : edges) {
        const auto id = static_cast<uint32_t>(e->id);
        const int n = e->faceCount();
        if (n == 1) {
            e->flag |= EDGE_BOUNDARY;
            boundaryEdges.push_back(id);
        } else if (n == 2) {
            if (isFoldedPair(*this, *e)) {
                e->flag |= EDGE_FOLDED;
                foldedEdges.push_back(id);
            }
        } else if (n == 3) {
            e->flag |= EDGE_THREE;
            threeFaceEdges.push_back(id);
        } else if (n >= 4) {
            e->flag |= EDGE_OVERSHARE;
            overSharedEdges.push_back(id);
        }
    }
    return static_cast<int>(boundaryEdges.size() + foldedEdges.size() + threeFaceEdges.size() +
                            overSharedEdges.size());
}

int ModelRepairData::detectErrEdge(std::vector<float>& segments) {
    segments.clear();
    for (Edge* e : edges) {
        if (!e->isDeleted()) {
            e->flag &= ~FLAG_VISITED;
        }
    }
    for (Edge* e : edges) {
        if (e->faceCount() != 2 || isFoldedPair(*this, *e)) {
            appendSegment(*this, *e, segments);
        }
    }
    // Unlike the other overload, this neither fills the edge lists nor sets flags, and it also
    // emits edges with zero faces.
    return static_cast<int>(segments.size() / 2);
}

void ModelRepairData::subModel() {
    for (Face* f : faces) {
        if (!f->isDeleted()) {
            f->flag &= ~FLAG_VISITED;
        }
    }
    // Iterative depth-first search over adjFaces; pieces are numbered from 0 in face order, and
    // deleted faces keep whatever group they had.
    int piece = 0;
    std::vector<uint32_t> stack;
    for (Face* start : faces) {
        if (start->flag & (FLAG_VISITED | FLAG_DELETED)) {
            continue;
        }
        stack.assign(1, static_cast<uint32_t>(start->id));
        while (!stack.empty()) {
            // faces[id] must be the face with that id, because ids taken from adjFaces and
            // start->id are used as indices.
            Face* f = faces[stack.back()];
            stack.pop_back();
            // A face can be pushed twice before it is popped; the repeat visit writes the same
            // group again, and the search still ends once every reachable face is visited.
            f->flag |= FLAG_VISITED;
            f->group = piece;
            for (const uint32_t g : f->adjFaces) {
                if (!(faces[g]->flag & (FLAG_VISITED | FLAG_DELETED))) {
                    stack.push_back(g);
                }
            }
        }
        ++piece;
    }
}

bool RepairModel::checkModel(std::vector<float>& segments) {
    // Without loaded data this reports no holes and leaves segments unchanged.
    return m_data && m_data->checkHole(segments);
}

} // namespace qxrepair
