/*
 * Draws sliced layer data as solid slabs and groups each layer's contours into outlines with their
 * holes. Each layer gives a bottom and top cap, filled by a GLU tessellator from all its contours
 * at once, and quad-strip side walls. These are compiled into display lists, with a new list
 * started between layers once LIST_WEIGHT coordinates have gone into the current one. The
 * constructor sets up the tessellator, computes the bounds, compiles (drawing as it compiles) and
 * then builds the polygon trees. makePolygons sorts each layer's contours by box size, finds each
 * contour's smallest covering contour via an R-tree, and turns the nesting depth into outlines and
 * holes.
 */
#include "graph/src/RenderSlcData.h"

#include "graph/src/DisplayLists.h"
#include "qxmesh/src/Mesh.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/relation.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>

namespace graph {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

// Passed with __LINE__ to the display-list helpers, so a failure names this file and line.
const char* const kSource = "src/RenderSlcData";

typedef bg::model::d2::point_xy<double> Point2;
typedef bg::model::ring<Point2> Ring;
typedef bg::model::box<Point2> Box2;

// Vertices the tessellator makes where contours touch or cross; a deque keeps
// their addresses while the polygon is open.
struct TessSession {
    // One session per polygon, freed when renderSurface returns, after gluTessEndPolygon.
    std::deque<std::array<double, 3>> extra;
};

// GLU calls this when it needs a new vertex where edges cross. The position is copied into the
// session and its address handed back, and that address then reaches glVertex3dv. Weights are
// unused because vertices carry only a position.
void tessCombine(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4], void** outData,
                 void* polygonData) {
    TessSession* session = static_cast<TessSession*>(polygonData);
    session->extra.push_back({coords[0], coords[1], coords[2]});
    *outData = session->extra.back().data();
}

template <class Fn>
_GLUfuncptr tessCallback(Fn* fn) {
    return reinterpret_cast<_GLUfuncptr>(fn);
}

// Coordinates the tessellator reads from a contour: all points but the
// repeated first one.
size_t contourWeight(const std::vector<qxmesh::Vector2>& contour) {
    // A contour of 5 points whose first repeats gives 4 points, so 12 doubles, matching what
    // renderSurface pushes.
    return contour.empty() ? 0 : 3 * (contour.size() - 1);
}

AABB2f contourBox(const std::vector<qxmesh::Vector2>& contour) {
    AABB2f box;
    for (const qxmesh::Vector2& p : contour) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// The squared diagonal orders boxes exactly as the diagonal would, without a square root.
float squaredDiagonal(const AABB2f& box) {
    const float dx = box.maxX - box.minX;
    const float dy = box.maxY - box.minY;
    return dx * dx + dy * dy;
}

bool boxInside(const AABB2f& child, const AABB2f& parent) {
    // Edges may coincide.
    return child.minX >= parent.minX && child.minY >= parent.minY && parent.maxX >= child.maxX &&
           parent.maxY >= child.maxY;
}

// A closed ring of the geometry library's orientation, whichever way the
// contour runs.
Ring makeRing(const std::vector<qxmesh::Vector2>& contour) {
    Ring ring;
    ring.reserve(contour.size() + 1);
    for (const qxmesh::Vector2& p : contour)
        ring.push_back(Point2(p.x, p.y));
    bg::correct(ring);
    return ring;
}

// The child lies inside the parent, boundaries may touch: one of the
// covered-by patterns of the DE-9IM model.
bool ringCoveredBy(const Ring& child, const Ring& parent) {
    // A closed ring needs at least 4 points (a triangle plus the repeat) to enclose any area.
    if (child.size() < 4 || parent.size() < 4)
        return false;
    try {
        // The 9 characters relate the child's interior, boundary and exterior, as rows, to those
        // of the parent, as columns.
        const std::string m = bg::relation(child, parent).str();
        // 'T' accepts dimension 0, 1 or 2, 'F' means empty and '*' accepts anything. Every mask
        // needs positions 2 and 5 empty: neither the child's interior nor its boundary meets the
        // parent's exterior.
        static const char* const kMasks[4] = {"T*F**F***", "*TF**F***", "**FT*F***", "**F*TF***"};
        for (const char* mask : kMasks) {
            bool match = true;
            // Stops at the first mismatching position.
            for (int i = 0; i < 9 && match; ++i) {
                const char want = mask[i];
                const char have = m[i];
                if (want == 'T')
                    match = have == '0' || have == '1' || have == '2';
                else if (want == 'F')
                    match = have == 'F';
            }
            if (match)
                return true;
        }
    } catch (const std::exception&) {
        // Contours the geometry library cannot relate enclose nothing.
    }
    return false;
}

} // namespace

RenderSlcData::RenderSlcData(std::shared_ptr<qxmesh::slc_data_t> const& data) : m_data(data) {
    // The tessellator and its callbacks must exist before generateDisplayList, whose caps use it.
    m_tess = gluNewTess();
    if (!m_tess)
        throw std::runtime_error("gluNewTess");
    gluTessCallback(m_tess, GLU_TESS_BEGIN, tessCallback(&glBegin));
    gluTessCallback(m_tess, GLU_TESS_VERTEX, tessCallback(&glVertex3dv));
    gluTessCallback(m_tess, GLU_TESS_END, tessCallback(&glEnd));
    // Holes that touch their outline meet it in shared points and edges.
    gluTessCallback(m_tess, GLU_TESS_COMBINE_DATA, tessCallback(&tessCombine));
    calcAABB();
    // A throwing constructor runs no destructor, so the tessellator is freed here before
    // rethrowing.
    try {
        generateDisplayList();
        makePolygons();
    } catch (...) {
        gluDeleteTess(m_tess);
        throw;
    }
}

RenderSlcData::~RenderSlcData() {
    releaseDisplayLists(m_displayLists);
    gluDeleteTess(m_tess);
}

void RenderSlcData::calcAABB() {
    // Without data the bounds stay qxmesh::AABB::invalid.
    m_aabb = qxmesh::AABB::invalid;
    if (!m_data)
        return;
    for (const qxmesh::slc_data_t::layer_t& layer : m_data->layers) {
        for (const qxmesh::slc_data_t::contour_t& contour : layer) {
            for (const qxmesh::Vector2& p : contour) {
                m_aabb.min.x = std::min(m_aabb.min.x, p.x);
                m_aabb.min.y = std::min(m_aabb.min.y, p.y);
                m_aabb.max.x = std::max(m_aabb.max.x, p.x);
                m_aabb.max.y = std::max(m_aabb.max.y, p.y);
            }
        }
    }
    m_aabb.min.z = m_data->minZ;
    // With minZ 0.2 and 100 layers of 0.1, the top is 10.2.
    m_aabb.max.z =
        m_data->minZ + static_cast<float>(m_data->layers.size()) * m_data->layerThickness;
}

int RenderSlcData::generateDisplayList() {
    // Clears an error left by earlier calls, so the check at the end reports this build.
    glGetError();
    destoryDisplayList();
    if (!m_data)
        return 0;

    std::vector<unsigned> ids;
    // The first list is opened before any layer; the lists draw while they compile.
    if (const int error =
            openDisplayList(GL_COMPILE_AND_EXECUTE, kSource, __LINE__, ids, m_unrenderable))
        return error;
    const float thickness = m_data->layerThickness;
    float z = m_data->minZ;
    size_t sum = 0;
    std::vector<double> buffer;
    for (const qxmesh::slc_data_t::layer_t& layer : m_data->layers) {
        // weight counts the doubles each cap of this layer pushes into buffer.
        size_t weight = 0;
        for (const qxmesh::slc_data_t::contour_t& contour : layer)
            weight += contourWeight(contour);
        // The tessellator keeps pointers into the buffer until the polygon ends.
        buffer.reserve(weight);
        // The list is switched only between layers, so a layer heavier than LIST_WEIGHT still sits
        // whole in one list.
        if (sum > LIST_WEIGHT) {
            glEndList();
            if (const int error =
                    openDisplayList(GL_COMPILE_AND_EXECUTE, kSource, __LINE__, ids, m_unrenderable))
                return error;
            sum = 0;
        }
        // Bottom cap at z facing down, top cap at z + thickness facing up, then the walls between
        // them.
        renderSurface(layer, buffer, z, false);
        renderSurface(layer, buffer, z + thickness, true);
        renderSide(layer, thickness, z);
        z += thickness;
        sum += weight;
    }
    glEndList();
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        return failDisplayListBuild(kSource, __LINE__, error, ids, m_unrenderable);
    // The member receives the new ids only after the error check has passed.
    m_displayLists.swap(ids);
    return 0;
}

void RenderSlcData::renderSurface(Contours const& contours, std::vector<double>& buffer, float z,
                                  bool top) {
    // One normal for the whole cap.
    glNormal3f(0.0f, 0.0f, top ? 1.0f : -1.0f);
    TessSession session;
    // &session comes back to tessCombine as polygonData.
    gluTessBeginPolygon(m_tess, &session);
    for (const std::vector<qxmesh::Vector2>& contour : contours) {
        // Contours with fewer than 2 points are skipped.
        if (contour.size() < 2)
            continue;
        gluTessBeginContour(m_tess);
        // Starts at 1 to leave out the first point, which the last one repeats.
        for (size_t i = 1; i < contour.size(); ++i) {
            buffer.push_back(contour[i].x);
            buffer.push_back(contour[i].y);
            buffer.push_back(z);
            // The capacity reserved for the layer's weight means push_back in this call never
            // moves the array, so the pointers already given to GLU stay valid.
            double* coords = &buffer[buffer.size() - 3];
            gluTessVertex(m_tess, coords, coords);
        }
        gluTessEndContour(m_tess);
    }
    gluTessEndPolygon(m_tess);
    // Clearing keeps the capacity for the top cap and the next layer.
    buffer.clear();
}

void RenderSlcData::renderSide(Contours const& contours, float thickness, float z) {
    const float top = z + thickness;
    for (const std::vector<qxmesh::Vector2>& contour : contours) {
        const size_t n = contour.size();
        if (n < 2)
            continue;
        // The point before the first is the last one that is not its repeat,
        // so the first wall gets a real normal.
        const size_t last = contour[n - 1] == contour[0] ? n - 2 : n - 1;
        glBegin(GL_QUAD_STRIP);
        // Runs to n inclusive so that i % n wraps back to point 0 and closes the strip.
        for (size_t i = 0; i <= n; ++i) {
            const qxmesh::Vector2& p = contour[i % n];
            const qxmesh::Vector2& prev = (i % n) == 0 ? contour[last] : contour[i % n - 1];
            // (dy, -dx) points to the right of the edge from prev to p: outward for a
            // counter-clockwise outline, and towards the hole's inside for a clockwise hole.
            glNormal3f(p.y - prev.y, -(p.x - prev.x), 0.0f);
            glVertex3f(p.x, p.y, z);
            glVertex3f(p.x, p.y, top);
        }
        glEnd();
    }
}

void RenderSlcData::render() {
    if (m_unrenderable)
        return;
    if (m_displayLists.empty()) {
        generateDisplayList(); // draws while it compiles
        return;
    }
    for (unsigned id : m_displayLists)
        glCallList(id);
}

void RenderSlcData::destoryDisplayList() {
    releaseDisplayLists(m_displayLists);
}

void RenderSlcData::mergeAABB2f(AABB2f& a, AABB2f const& b) {
    // Widens a to take in b.
    a.minX = std::min(a.minX, b.minX);
    a.minY = std::min(a.minY, b.minY);
    a.maxX = std::max(a.maxX, b.maxX);
    a.maxY = std::max(a.maxY, b.maxY);
}

void RenderSlcData::makePolygons() {
    const int layers = m_data ? static_cast<int>(m_data->layers.size()) : 0;
    // One tree per layer, replacing any trees built before.
    m_layerPolygons.assign(layers, LayerPolygonTree());
    for (int layer = 0; layer < layers; ++layer) {
        LayerPolygon sorted;
        makeSortedLayerPolygon(sorted, layer);
        m_layerPolygons[layer] = makeLayerPolygonTree(sorted, layer);
    }
}

void RenderSlcData::makeSortedLayerPolygon(LayerPolygon& out, int layer) const {
    const size_t layerSize = m_data ? m_data->layers.size() : 0;
    // The assert is only in debug builds; (void) silences the unused-variable warning in release
    // builds.
    assert(layer >= 0 && layer < (int)layerSize && "makeSortedLayerPolygon");
    (void)layerSize;
    const qxmesh::slc_data_t::layer_t& contours = m_data->layers[layer];
    out = LayerPolygon();
    out.items.reserve(contours.size());
    for (size_t i = 0; i < contours.size(); ++i) {
        PolygonItem item;
        item.index = static_cast<int>(i);
        item.aabb = contourBox(contours[i]);
        mergeAABB2f(out.aabb, item.aabb);
        out.items.push_back(item);
    }
    // Ascending by size. A covering contour has a box at least as large, so a parent always sorts
    // after its child.
    std::sort(out.items.begin(), out.items.end(), [](const PolygonItem& a, const PolygonItem& b) {
        return squaredDiagonal(a.aabb) < squaredDiagonal(b.aabb);
    });
}

bool RenderSlcData::isParent(LayerPolygon const& sorted, int layer, int parent, int child) const {
    const PolygonItem& p = sorted.items[parent];
    const PolygonItem& c = sorted.items[child];
    // The cheap box test comes first; exact containment is tested only when one box lies inside
    // the other.
    if (!boxInside(c.aabb, p.aabb))
        return false;
    assert(layer >= 0 && layer < (int)m_data->layers.size() && "isParent");
    const qxmesh::slc_data_t::layer_t& contours = m_data->layers[layer];
    return ringCoveredBy(makeRing(contours[c.index]), makeRing(contours[p.index]));
}

LayerPolygonTree RenderSlcData::makeLayerPolygonTree(LayerPolygon const& sorted, int layer) const {
    assert(layer >= 0 && layer < (int)m_data->layers.size() && "makeLayerPolygonTree");
    const qxmesh::slc_data_t::layer_t& contours = m_data->layers[layer];
    const int n = static_cast<int>(sorted.items.size());

    // Each contour's parent is the smallest contour that covers it: the first
    // later position of the size-sorted list that does. Candidates come from
    // an index of the boxes, so disjoint contours are never compared.
    typedef std::pair<Box2, int> Entry;
    std::vector<Entry> entries;
    entries.reserve(n);
    for (int pos = 0; pos < n; ++pos) {
        const AABB2f& b = sorted.items[pos].aabb;
        // Inverted boxes, as from an empty contour, stay out of the index and therefore get no
        // parent.
        if (b.minX <= b.maxX && b.minY <= b.maxY)
            entries.emplace_back(Box2(Point2(b.minX, b.minY), Point2(b.maxX, b.maxY)), pos);
    }
    // The R*-tree holds at most 16 entries per node and is built from the whole range at once.
    const bgi::rtree<Entry, bgi::rstar<16>> index(entries.begin(), entries.end());
    std::vector<Ring> rings(n);
    std::vector<char> ringMade(n, 0);
    // Rings are built lazily, at most once each, and only for contours actually compared.
    auto ringAt = [&](int pos) -> const Ring& {
        if (!ringMade[pos]) {
            rings[pos] = makeRing(contours[sorted.items[pos].index]);
            ringMade[pos] = 1;
        }
        return rings[pos];
    };

    std::vector<int> parentPos(n, -1);
    std::vector<Entry> found;
    std::vector<int> candidates;
    for (const Entry& entry : entries) {
        const int pos = entry.second;
        found.clear();
        // Finds entries whose boxes cover this box: the only possible parents.
        index.query(bgi::covers(entry.first), std::back_inserter(found));
        candidates.clear();
        for (const Entry& e : found) {
            // Only later positions, of equal or larger size, can be the parent.
            if (e.second > pos)
                candidates.push_back(e.second);
        }
        // Ascending, so the first candidate that covers this contour is the smallest one.
        std::sort(candidates.begin(), candidates.end());
        for (int cand : candidates) {
            if (ringCoveredBy(ringAt(pos), ringAt(cand))) {
                parentPos[pos] = cand;
                break;
            }
        }
    }

    // Depth from the largest contours down (a parent sits later in the list):
    // even depths are outlines, odd ones holes of their parent. An island in a
    // hole is an outline again, with holes of its own.
    std::vector<int> depth(n, 0);
    // Parents sit at higher positions, so a parent's depth is already set. An outline at position
    // 5 gets depth 0, its hole at 3 depth 1, and an island at 1 inside that hole depth 2.
    for (int pos = n - 1; pos >= 0; --pos)
        depth[pos] = parentPos[pos] < 0 ? 0 : depth[parentPos[pos]] + 1;

    // Maps each original contour index to its sorted position.
    std::vector<int> posOfIndex(contours.size(), -1);
    for (int pos = 0; pos < n; ++pos)
        posOfIndex[sorted.items[pos].index] = pos;
    std::vector<std::vector<int>> holes(n);
    // Walking in original index order keeps each outline's holes in file order.
    for (size_t index = 0; index < contours.size(); ++index) {
        const int pos = posOfIndex[index];
        if (pos >= 0 && depth[pos] % 2 == 1)
            holes[parentPos[pos]].push_back(pos);
    }

    LayerPolygonTree tree;
    for (size_t index = 0; index < contours.size(); ++index) {
        const int pos = posOfIndex[index];
        if (pos < 0 || depth[pos] % 2 != 0)
            continue;
        LayerPolygon polygon;
        polygon.items.reserve(1 + holes[pos].size());
        // Each polygon lists its outline first, then its holes.
        polygon.items.push_back(sorted.items[pos]);
        mergeAABB2f(polygon.aabb, sorted.items[pos].aabb);
        for (int hole : holes[pos]) {
            polygon.items.push_back(sorted.items[hole]);
            mergeAABB2f(polygon.aabb, sorted.items[hole].aabb);
        }
        // The tree's box is the union of its polygons' boxes.
        mergeAABB2f(tree.aabb, polygon.aabb);
        tree.polygons.push_back(std::move(polygon));
    }
    return tree;
}

} // namespace graph
