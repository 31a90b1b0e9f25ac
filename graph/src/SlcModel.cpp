/*
 * Draws, bounds and picks a model made of stacked layers of 2-D contours, which it reads through a
 * RenderSlcData that copies of the model share. Drawing applies the full transform inside pushed
 * GL state and wraps m_data->render() in either the gradual or the general shader. Point picking
 * moves the ray into model space, meets it with every layer plane, keeps the nearest hit, and then
 * tests the point five layers down and up to choose a normal. Rectangle picking and
 * projectionAABB() project contour points to window coordinates with gluProject, and rectangle
 * picking tests them against the screen rectangle with Boost.Geometry. Rectangle picking first
 * uses the per-layer and per-group boxes from layerPolygons() to skip layers and groups that
 * cannot meet the rectangle.
 */
#include "graph/src/SlcModel.h"

#include "graph/src/ColorManager.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>

namespace graph {

namespace bg = boost::geometry;

namespace {

// Window-space points are held in double because gluProject works in double.
typedef bg::model::d2::point_xy<double> Point2;
typedef bg::model::box<Point2> Box2;
typedef bg::model::polygon<Point2, false, false> Polygon2; // either winding, open rings

// The overhang threshold contour models are drawn with: sin 45 degrees.
constexpr float kSin45 = 0.70710677f;
// Rays closer than this to horizontal meet no layer plane.
constexpr float kFlatRay = 0.001f;
// Hits this far below the clip height still count.
constexpr float kPickClipMargin = 0.001f;
// How far the normal of a hit looks up and down to tell walls from floors.
constexpr int kNormalProbeLayers = 5;

// Returns only the window x and y of a model-space point; the depth that gluProject also writes is
// dropped.
Point2 project(double x, double y, double z, const double* modelView, const double* projection,
               const int* viewport) {
    double wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, modelView, projection, viewport, &wx, &wy, &wz);
    return Point2(wx, wy);
}

// Orders two corners given in any order, so a=(50,10) and b=(20,40) give the box (20,10)–(50,40).
Box2 pickBox(const qxmesh::Vector2& a, const qxmesh::Vector2& b) {
    return Box2(Point2(std::min(a.x, b.x), std::min(a.y, b.y)),
                Point2(std::max(a.x, b.x), std::max(a.y, b.y)));
}

} // namespace

SlcModel::SlcModel() = default;

// The copy holds the same contour data as o, since only the shared pointer is copied; its box is
// marked for recomputation.
SlcModel::SlcModel(const SlcModel& o) : Model(o), m_data(o.m_data) {
    needUpdateAABB();
}

SlcModel::~SlcModel() = default;

// Zero when there is no data or no SLC data, so every range check against it fails on an empty
// model.
int SlcModel::layerCount() const {
    return m_data && m_data->data() ? static_cast<int>(m_data->data()->layers.size()) : 0;
}

// The cached box becomes the data's own untransformed box, which is the placed box only while the
// transform is the identity.
void SlcModel::setData(const std::shared_ptr<RenderSlcData>& data) {
    assert(data && "slcData");
    m_data = data;
    needUpdateAABB();
    setCachedAABB(m_data->aabb());
}

bool SlcModel::isUnrenderable() const {
    return m_data && m_data->isUnrenderable();
}

qxmesh::Vector3 SlcModel::modelCenter() const {
    return m_data ? m_data->aabb().getCenter() : qxmesh::Vector3::zero;
}

const qxmesh::AABB& SlcModel::aabb() const {
    // While the scene reports a drag, the last cached box is returned even when it is dirty, so no
    // pass over all contour points runs until the drag ends.
    if (isAABBDirty() && !Singleton<Scene>::instance()->isDrag()) {
        setCachedAABB(calcAABB());
    }
    return Model::aabb();
}

// Returns AABB::invalid when there is no data.
qxmesh::AABB SlcModel::calcAABB() const {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    if (!m_data || !m_data->data()) {
        return box;
    }
    const qxmesh::slc_data_t& slc = *m_data->data();
    const qxmesh::Matrix4 m = fullTransformedMatrix();
    for (const auto& layer : slc.layers) {
        for (const auto& contour : layer) {
            for (const auto& p : contour) {
                // Contour points have no z, so only the x, y and translation columns of the first
                // two rows are used; any z coupling in the matrix is ignored.
                const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][3];
                const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][3];
                box.min.x = std::min(box.min.x, x);
                box.min.y = std::min(box.min.y, y);
                box.max.x = std::max(box.max.x, x);
                box.max.y = std::max(box.max.y, y);
            }
        }
    }
    // The top is one thickness above the base of the last layer. For example, 100 layers of 0.05
    // from minZ 0 give a top of 5.
    const float top = slc.minZ + static_cast<float>(slc.layers.size()) * slc.layerThickness;
    const float z0 = m[2][2] * slc.minZ + m[2][3];
    const float z1 = m[2][2] * top + m[2][3];
    // Taking min and max keeps the box ordered when m[2][2] is negative. For example, m[2][2]=-1
    // and m[2][3]=5 turn 0..5 into z1=0 and z0=5.
    box.min.z = std::min(z0, z1);
    box.max.z = std::max(z0, z1);
    return box;
}

// Gives the base height of a layer: with minZ 0.2 and thickness 0.1, layer 3 is at 0.5. The range
// is only asserted, so in release builds the caller must keep layer in range.
float SlcModel::layerZValue(int layer) const {
    assert(layer >= 0 && layer < layerCount() &&
           "layer >= 0 && layer < (int)m_data->data()->layers.size()");
    const qxmesh::slc_data_t& slc = *m_data->data();
    return slc.minZ + static_cast<float>(layer) * slc.layerThickness;
}

void SlcModel::render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                      float clipHeight, float alpha, ExtruderType extruder) {
    // Nothing is drawn for a hidden model, a model with no scene, or a model with no data.
    if (!isVisible() || !scene() || !m_data) {
        return;
    }
    // Every attribute and the matrix are pushed, so the blend, depth mask and material set below
    // are undone by the pops at the end.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glTransform(fullTransformedMatrix());
    ShaderManager* shaders = ShaderManager::instance();
    // The gradual shader colours by height between the z limits of heightRange.
    if (mode == MRM_GRADUAL) {
        shaders->useGradualShader(fullTransformedMatrix(), heightRange.min.z, heightRange.max.z);
        m_data->render();
        shaders->unuseGradualShader();
    } else {
        const ColorManager* colors = Singleton<ColorManager>::instance();
        const Scene* scene = Singleton<Scene>::instance();
        const Color color = stateColor(extruder);
        if (mode == MRM_TRANSPARENT) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // A transparent model writes no depth, so objects behind it are still drawn.
            glDepthMask(GL_FALSE);
        } else {
            glDepthMask(GL_TRUE);
        }
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, color.data());
        // The current-height line is requested only in support-edit mode while the visual slice is
        // shown.
        const bool currentHeight =
            scene->isVisualSliceShown() && scene->renderMode() == RM_SUPPORT_EDIT;
        // The floor colour is on and overhang colouring is off. The shader's return value is
        // ignored, so when the program is not ready the slabs are drawn with the fixed-function
        // state alone.
        shaders->useGeneralShader(true, colors->getTouchFloorSurfaceColor(), false,
                                  colors->getSteepSurfaceColor(), kSin45, fullTransformedMatrix(),
                                  clip, alpha, clipHeight, currentHeight);
        m_data->render();
        shaders->unuseGeneralShader();
    }
    glPopMatrix();
    glPopAttrib();
}

void SlcModel::renderForImage() {
    if (!m_data) {
        return;
    }
    // Image rendering binds no shader and uses the plain model colour of the extruder, not the
    // state colour. It pushes only the enable and lighting bits it changes.
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
    glPushMatrix();
    glTransform(fullTransformedMatrix());
    // The slabs already stand at their layers' heights.
    const Color& color = Singleton<ColorManager>::instance()->getModelColor(extruder());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color.data());
    m_data->render();
    glPopMatrix();
    glPopAttrib();
}

void SlcModel::renderSupportForImage() {
    for (const auto& support : supports()) {
        support->renderForImage();
    }
}

std::shared_ptr<Model> SlcModel::duplicate() const {
    return duplicateAs(*this);
}

bool SlcModel::isPointInPolygons(const qxmesh::Vector2& point, int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return false;
    }
    // The layer's box rejects a point cheaply, but only when a polygon tree exists for that layer.
    const auto& trees = m_data->layerPolygons();
    if (layer < static_cast<int>(trees.size())) {
        const AABB2f& box = trees[layer].aabb;
        if (point.x < box.minX || point.x > box.maxX || point.y < box.minY || point.y > box.maxY) {
            return false;
        }
    }
    const auto& contours = m_data->data()->layers[layer];
    if (contours.empty()) {
        return false;
    }
    if (contours.size() == 1) {
        return PublicFunc::isPointInPolygon(point, contours[0]);
    }
    // Clockwise contours count as holes. For a point inside an outer ring and one hole, outer=1
    // and holes=1, so the result is false; for a point on an island inside that hole, 2 > 1 gives
    // true.
    int outer = 0;
    int holes = 0;
    for (const auto& contour : contours) {
        if (PublicFunc::isPointInPolygon(point, contour)) {
            ++(PublicFunc::isPolygonClockwise(contour) ? holes : outer);
        }
    }
    return outer > holes;
}

bool SlcModel::isIntersectLayer(const qxmesh::Ray& ray, int layer, qxmesh::Vector3& point,
                                qxmesh::Vector3& normal) const {
    // The ray must be in model coordinates. Near-horizontal rays are rejected before the division
    // by direction.z below.
    if (layer < 0 || layer >= layerCount() || m_data->data()->layers[layer].empty() ||
        std::fabs(ray.direction.z) <= kFlatRay) {
        return false;
    }
    const float z = layerZValue(layer);
    // The normal faces the side the ray comes from: +z when the origin is above the layer plane.
    normal = qxmesh::Vector3(0, 0, ray.origin.z > z ? 1.0f : -1.0f);
    // For example, an origin at z 10 with direction z -1 meets a layer at z 2 at t = 8. t is not
    // checked for sign.
    const float t = (z - ray.origin.z) / ray.direction.z;
    const qxmesh::Vector2 p(ray.origin.x + t * ray.direction.x, ray.origin.y + t * ray.direction.y);
    if (!isPointInPolygons(p, layer)) {
        return false;
    }
    point = qxmesh::Vector3(p.x, p.y, z);
    return true;
}

bool SlcModel::pointPick(PickInfo& info, const qxmesh::Ray& ray) {
    // Distance starts at FLT_MAX so a miss leaves no usable distance in info.
    info.distance = FLT_MAX;
    if (!m_data) {
        return false;
    }
    const qxmesh::Matrix4 full = fullTransformedMatrix();
    const qxmesh::Ray local = PublicFunc::transformRay(ray, full.inverse());
    // A ray that misses the data's whole box skips the per-layer loop.
    if (!qxmesh::Math::intersects(local, m_data->aabb()).first) {
        return false;
    }
    int hitLayer = -1;
    qxmesh::Vector2 hitXY;
    const int layers = layerCount();
    for (int i = 0; i < layers; ++i) {
        qxmesh::Vector3 point, normal;
        if (!isIntersectLayer(local, i, point, normal)) {
            continue;
        }
        // The distance is measured in model space, from the local ray's origin.
        const float d = (point - local.origin).length();
        if (d < info.distance) {
            info.distance = d;
            info.point = point;
            info.normal = normal;
            // A hit from above is attributed to the layer above the plane it struck; this index is
            // where the wall/floor probes are centred.
            hitLayer = normal.z > 0 ? i + 1 : i;
            hitXY = qxmesh::Vector2(point.x, point.y);
        }
    }
    // A model hit names no support, and info.support is cleared even on a miss.
    info.support.reset();
    if (hitLayer < 0) {
        return false;
    }
    // A point inside the model five layers down and up lies on a side wall.
    const bool below = containsAt(hitXY, hitLayer - kNormalProbeLayers);
    const bool above = containsAt(hitXY, hitLayer + kNormalProbeLayers);
    // Model inside both probes means a side wall and gets an unnormalised (1,1,0) normal. Only
    // below means a top face (+z), only above means a bottom face (−z), and neither keeps the
    // plane's normal.
    if (below && above) {
        info.normal = qxmesh::Vector3(1, 1, 0);
    } else if (below) {
        info.normal = qxmesh::Vector3(0, 0, 1);
    } else if (above) {
        info.normal = qxmesh::Vector3(0, 0, -1);
    }
    info.point = full * info.point;
    // Hits below the clip height are discarded after moving the point to world space.
    if (info.point.z < clipHeight() - kPickClipMargin) {
        return false;
    }
    // A negative z scale mirrors the model, so the model-space up and down are swapped in world
    // space.
    if (full[2][2] < 0) {
        info.normal.z = -info.normal.z; // mirrored in z
    }
    return true;
}

bool SlcModel::isIntersectLayerAABB(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                                    const double* modelView, const double* projection,
                                    const int* viewport, const AABB2f& box, int layer) const {
    // The box corners are projected at the layer's height, so the quad is the layer's footprint on
    // screen, not the box's full 3-D extent.
    const double z = layerZValue(layer);
    Polygon2 quad;
    auto& ring = quad.outer();
    ring.push_back(project(box.minX, box.minY, z, modelView, projection, viewport));
    ring.push_back(project(box.maxX, box.minY, z, modelView, projection, viewport));
    ring.push_back(project(box.maxX, box.maxY, z, modelView, projection, viewport));
    ring.push_back(project(box.minX, box.maxY, z, modelView, projection, viewport));
    return bg::intersects(quad, pickBox(a, b));
}

bool SlcModel::rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                             const qxmesh::Matrix4& view, const double* projection,
                             const int* viewport) {
    // The whole data box is projected first, and the method returns false when its window
    // rectangle misses the pick rectangle.
    if (!m_data || !m_data->data()) {
        return false;
    }
    const Box2 rect = pickBox(a, b);
    const qxmesh::Matrix4 mv = view * fullTransformedMatrix();
    qxmesh::Vector2 lo, hi;
    PublicFunc::projectAABB(m_data->aabb(), mv, projection, viewport, lo, hi);
    if (hi.x < rect.min_corner().x() || lo.x > rect.max_corner().x() ||
        hi.y < rect.min_corner().y() || lo.y > rect.max_corner().y()) {
        return false;
    }
    double glmv[16];
    PublicFunc::toGLMatrix(mv, glmv);
    const auto& layers = m_data->data()->layers;
    const auto& trees = m_data->layerPolygons();
    // Only layers that have both contours and a polygon tree are tested.
    const int count = std::min(static_cast<int>(trees.size()), layerCount());
    for (int i = 0; i < count; ++i) {
        if (!isIntersectLayerAABB(a, b, glmv, projection, viewport, trees[i].aabb, i)) {
            continue;
        }
        const double z = layerZValue(i);
        // Each group is one polygon: its first item is the outer ring and the rest are holes, each
        // indexing a contour of the layer.
        for (const auto& group : trees[i].polygons) {
            if (group.items.empty() ||
                !isIntersectLayerAABB(a, b, glmv, projection, viewport, group.aabb, i)) {
                continue;
            }
            Polygon2 polygon;
            for (size_t k = 0; k < group.items.size(); ++k) {
                const int index = group.items[k].index;
                if (index < 0 || index >= static_cast<int>(layers[i].size())) {
                    continue;
                }
                auto& ring = k == 0 ? polygon.outer()
                                    : (polygon.inners().emplace_back(), polygon.inners().back());
                for (const auto& p : layers[i][index]) {
                    ring.push_back(project(p.x, p.y, z, glmv, projection, viewport));
                }
            }
            // The method returns at the first group whose projected polygon meets the rectangle.
            if (bg::intersects(polygon, rect)) {
                return true;
            }
        }
    }
    return false;
}

qxmesh::AABB SlcModel::projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                      const int* viewport, bool withSupports) const {
    // Returns a default AABB when there is no data.
    if (!m_data || !m_data->data()) {
        return qxmesh::AABB();
    }
    double glmv[16];
    PublicFunc::toGLMatrix(view * fullTransformedMatrix(), glmv);
    // The result is a window-space box with z fixed at 0. With no contour points it keeps the
    // FLT_MAX/−FLT_MAX extremes.
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    const qxmesh::slc_data_t& slc = *m_data->data();
    for (size_t i = 0; i < slc.layers.size(); ++i) {
        // This is the same height as layerZValue() but without its assertion.
        const double z = slc.minZ + static_cast<float>(i) * slc.layerThickness;
        for (const auto& contour : slc.layers[i]) {
            // Contours are closed: the first point is the last.
            for (size_t k = 1; k < contour.size(); ++k) {
                const Point2 w = project(contour[k].x, contour[k].y, z, glmv, projection, viewport);
                minX = std::min(minX, static_cast<float>(w.x()));
                minY = std::min(minY, static_cast<float>(w.y()));
                maxX = std::max(maxX, static_cast<float>(w.x()));
                maxY = std::max(maxY, static_cast<float>(w.y()));
            }
        }
    }
    qxmesh::AABB box(qxmesh::Vector3(minX, minY, 0), qxmesh::Vector3(maxX, maxY, 0));
    if (withSupports) {
        for (const auto& support : supports()) {
            // Supports add their own window-space boxes when they are asked for.
            box.merge(support->getProjectionAABB(view, projection, viewport));
        }
    }
    return box;
}

} // namespace graph
