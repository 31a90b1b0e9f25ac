// One support at a time for manual editing: a tree or pillar dragged between
// two points, a line or pillar placed by one click. Each is tested against
// the slices and refused (null) when it cannot be made.
#include "support/src/LineSupport.h"
#include "support/src/ModelInfo.h"
#include "support/src/ModelSliceData.h"
#include "support/src/PathPlanning.h"
#include "support/src/PillarSupport.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGeneratorImpl.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"
#include "support/src/Units.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// π/180, which turns degrees into radians for the trigonometric calls.
const float kDegree = 0.017453292f;
// Ends closer than this are one point: the segment has no direction.
const float kMinLength = 0.001f;

// Every single-support call goes through the one shared singleton cache and asks it to slice with
// the current parameters, with no progress callback.
ModelSliceData& slicedCache(const ModelInfo& models, const SupportParam& param) {
    ModelSliceData& cache = Singleton<ModelSliceData>::instance();
    cache.sliceModel(models, param, nullptr, nullptr, 0, 100);
    return cache;
}

bool usableNormal(const qxmesh::Vector3& n) {
    // The squared-length bound means the length must exceed 1e-6, since these normals are later
    // normalised or scaled into directions.
    return std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z) &&
           n.squaredLength() > 1e-12f;
}

} // namespace

void SupportGeneratorImpl::prepareRoundShapes(const SupportParam& param) {
    // Radii are half the configured diameters, and the shared mesh generator is set up before each
    // round-shape mesh is built.
    Singleton<SupportMesh>::instance().initialize(param.type, param.postSize / 2, param.tipSize / 2,
                                                  param.ballSize / 2, param.baseSize / 2,
                                                  param.segments);
}

SupportPoint SupportGeneratorImpl::convertVector3ToPoint(const qxmesh::Vector3& v,
                                                         float layerHeight) {
    SupportPoint p;
    p.x = mmToMicrons(v.x);
    p.y = mmToMicrons(v.y);
    p.layer = heightToLayer(v.z, layerHeight);
    return p;
}

qxmesh::Vector3 SupportGeneratorImpl::convertPointToVector3(const SupportPoint& p,
                                                            float layerHeight, float shift) {
    // Every call in this file passes a shift of 0.
    return qxmesh::Vector3(micronsToMm(p.x), micronsToMm(p.y),
                           layerToHeight(p.layer, layerHeight, shift));
}

SupportStructurePtr SupportGeneratorImpl::generateSingleTreeSupport(
    const ModelInfo& models, const qxmesh::Vector3& start, const qxmesh::Vector3& end, bool hasTip,
    bool hasFoot, const SupportParam& param) const {
    const float h = param.layerHeight;
    const int32_t tipRun =
        (hasTip ? param.tipLayers : 0) + (hasFoot && end.z > 0.0f ? param.tipLayers : 0);
    // The tip and foot runs must fit in the height. With tipLayers 5 and a layer height of 0.05,
    // both ends need 0.5 mm. The foot counts only when the end is above the plate.
    if (float(tipRun) * h > std::fabs(start.z - end.z))
        return nullptr;
    const qxmesh::Vector3& top = start.z >= end.z ? start : end;
    const qxmesh::Vector3& bottom = start.z >= end.z ? end : start;
    // Rejects ends at the same height, within 0.001 mm.
    if (bottom.z - top.z >= -0.001f)
        return nullptr;

    ModelSliceData& cache = slicedCache(models, param);
    PathPlanning planner(&cache);
    planner.setSupportParam(param);

    // This path only serves the collision check; its tip and foot flags do not describe the
    // structure being built.
    SupportPath path;
    path.hasTip = true;
    path.hasFoot = false;
    path.modelIndex = -1;
    SupportPoint t = convertVector3ToPoint(top, h), b = convertVector3ToPoint(bottom, h);
    const int32_t v = t.layer, w = b.layer;
    // Snaps the point where the straight top-to-bottom line crosses a layer onto that layer.
    auto onLine = [&](int32_t layer) {
        return pointOnLayer(PathPlanning::calcInterpolationPoint(t, b, layer), layer);
    };
    path.points.push_back(t);
    int32_t span = 0;
    if (hasTip) {
        // With a tip, the straight part starts tipLayers below the top, leaving room for the tip
        // cone above it.
        path.points[0] = onLine(v - param.tipLayers);
        span = param.tipLayers;
    }
    if (hasFoot) {
        // A foot resting on a model takes tipLayers and one on the plate (layer 0 or below) takes
        // baseLayers. i is the layer where that foot would begin.
        const int32_t g = w > 0 ? param.tipLayers : param.baseLayers;
        const int32_t i = w + g;
        SupportPoint& last = path.points.back();
        // When the foot would begin above the current last point, no point is added; the last
        // point is only placed again on the line at its own layer.
        if (i > last.layer)
            last = onLine(last.layer);
        else
            path.points.push_back(onLine(i));
        span += param.tipLayers;
    }
    path.points.push_back(b);
    // Refused when the layer span cannot hold the counted runs or when the planner finds the path
    // passing through a model.
    if (v - w < span || !planner.checkPath(path))
        return nullptr;

    auto structure = std::make_shared<SupportStructure>();
    structure->hasTip = hasTip;
    structure->hasFoot = hasFoot;
    if (hasTip)
        structure->points.push_back(top);
    for (size_t k = 0; k + 1 < path.points.size(); ++k)
        structure->points.push_back(convertPointToVector3(path.points[k], h, 0.0f));
    // Without a tip, the first converted point is t snapped to a layer, so it is replaced with the
    // exact top the user picked.
    if (!hasTip)
        structure->points.front() = top;
    structure->points.push_back(bottom);
    prepareRoundShapes(param);
    // The mesh builder is given straight down as the direction.
    structure->meshes = getTreeMeshInfo(*structure, param, qxmesh::Vector3(0, 0, -1));
    return structure;
}

SupportStructurePtr SupportGeneratorImpl::generateSinglePillarSupport_2(
    const ModelInfo& models, const qxmesh::Vector3& start, const qxmesh::Vector3& startNormal,
    const qxmesh::Vector3& end, const qxmesh::Vector3& endNormal, bool hasTip, bool hasFoot,
    const SupportParam& param) const {
    if (!usableNormal(startNormal) || !usableNormal(endNormal))
        return nullptr;
    const bool startOnTop = start.z >= end.z;
    const qxmesh::Vector3& top = startOnTop ? start : end;
    const qxmesh::Vector3& bottom = startOnTop ? end : start;
    const qxmesh::Vector3& topNormal = startOnTop ? startNormal : endNormal;
    const qxmesh::Vector3& bottomNormal = startOnTop ? endNormal : startNormal;
    const qxmesh::Vector3 d = bottom - top;
    const float length = d.length();
    // Written negated so that a NaN length is refused too.
    if (!(length >= kMinLength))
        return nullptr;
    const float horizontal = std::sqrt(d.x * d.x + d.y * d.y);
    // -d.z / length is the cosine of the lean from vertical. At a 45-degree overhang (cos 0.707),
    // d = (1,0,−1) gives 0.707 and is refused, while d = (0.5,0,−1) gives 0.894 and passes.
    if (-d.z / length - std::cos(param.overhangAngle * kDegree) <= 0.001f)
        return nullptr; // leans more than the overhang angle allows

    ModelSliceData& cache = slicedCache(models, param);
    const float h = param.layerHeight;
    const float t = float(param.tipLayers) * h;
    // Horizontal run per unit of height at the overhang angle, so horizontal / s is the height the
    // slope needs.
    const float s = std::tan(param.overhangAngle * kDegree);

    auto extension = [&](const qxmesh::Vector3& n, float& e, float& allowance) {
        const float side = std::sqrt(n.x * n.x + n.y * n.y);
        allowance = param.postSize;
        // The horizontal step of an extension, e times the normal's horizontal part, is capped at
        // postSize. For t = 0.5, a horizontal normal part of 1 and postSize 0.4, e becomes 0.4. A
        // vertical normal keeps e = t without dividing by zero.
        e = t * side > param.postSize ? param.postSize / side : t;
    };
    float e1 = 0, p1 = 0, e2 = 0, p2 = 0;
    if (hasTip)
        extension(topNormal, e1, p1);
    // Only a foot above the plate, resting on a model, gets an extension.
    if (hasFoot && bottom.z > 0.001f)
        extension(bottomNormal, e2, p2);

    const float height = top.z - bottom.z;
    float ex = topNormal.x, ey = topNormal.y, fx = bottomNormal.x, fy = bottomNormal.y;
    if (horizontal / s > height - p1 - p2 || horizontal / s > height - e1 - e2) {
        // Too little height for the slope: the extensions follow the segment.
        const float spare = height - horizontal / s;
        ex = d.x / length;
        ey = d.y / length;
        fx = -d.x / length;
        fy = -d.y / length;
        if (spare > 0.001f) {
            e1 = hasTip ? (hasFoot ? spare / 2 : spare) : 0.0f;
            e2 = !hasTip && hasFoot ? spare : 0.0f;
        }
    }
    // The points are the top, the optional tip extension end, the optional foot extension end and
    // the bottom, from top to bottom.
    std::vector<qxmesh::Vector3> points = {top};
    if (e1 > 0.001f)
        points.push_back(top + qxmesh::Vector3(ex * e1, ey * e1, -e1));
    if (e2 > 0.001f)
        points.push_back(bottom + qxmesh::Vector3(fx * e2, fy * e2, e2));
    points.push_back(bottom);

    SupportPath check;
    check.hasTip = true;
    check.hasFoot = false;
    check.modelIndex = -1;
    // Only the straight middle, between the extension ends or the picked points themselves, is
    // checked against the slices as one segment.
    check.points.push_back(convertVector3ToPoint(points[e1 > 0.001f ? 1 : 0], h));
    check.points.push_back(
        convertVector3ToPoint(points[e2 > 0.001f ? points.size() - 2 : points.size() - 1], h));
    if (!PillarSupport(&cache).checkPath(check))
        return nullptr;

    auto structure = std::make_shared<SupportStructure>();
    structure->hasTip = hasTip;
    structure->hasFoot = hasFoot;
    structure->points = points;
    prepareRoundShapes(param);
    structure->meshes = getTreeMeshInfo(*structure, param, d * (1.0f / length));
    return structure;
}

std::pair<SupportStructurePtr, int32_t>
SupportGeneratorImpl::generateSingleLineSupport(const ModelInfo& models, const qxmesh::AABB& box,
                                                const qxmesh::Vector3& point, bool downward,
                                                float height, const SupportParam& param) const {
    std::pair<SupportStructurePtr, int32_t> result(nullptr, -1);
    // With no models, the result is a null structure with -1.
    if (models.modelCount() == 0)
        return result;
    // The edit manager always clicks on a model inside the box of all models;
    // a point beside it gets no support.
    if (point.x < box.min.x - 0.001f || point.x > box.max.x + 0.001f ||
        point.y < box.min.y - 0.001f || point.y > box.max.y + 0.001f)
        return result;
    const float h = param.layerHeight;
    ModelSliceData& cache = slicedCache(models, param);
    const SupportPoint p = convertVector3ToPoint(point, h);
    const std::pair<int32_t, int32_t> met =
        LineSupport(&cache).intersect(IntPoint(p.x, p.y), p.layer, downward, 1);
    float top, bottom;
    bool openTop = false;
    if (downward) {
        top = point.z;
        // With no hit (met.first negative), a downward line runs to the plate. Otherwise it stops
        // on top of layer met.second: with h 0.05 and layer 40, at 2.05 mm.
        bottom = met.first < 0 ? 0.0f : float(met.second + 1) * h;
    } else if (met.first < 0) {
        bottom = point.z;
        top = height;
        openTop = true;
    } else {
        bottom = point.z;
        // An upward line stops at the bottom of the layer it meets: with h 0.05 and layer 40, at
        // 2.0 mm. With no hit, it runs to `height` and is marked open at the top.
        top = float(met.second) * h;
    }
    // A line no longer than one layer is refused.
    if (h >= top - bottom)
        return result;
    auto structure = std::make_shared<SupportStructure>();
    structure->openTop = openTop;
    structure->points = {qxmesh::Vector3(point.x, point.y, top),
                         qxmesh::Vector3(point.x, point.y, bottom)};
    // Lines use the single-radius setup, which takes the post radius only.
    Singleton<SupportMesh>::instance().initialize(param.postSize / 2);
    structure->meshes = getLineMeshInfo(*structure);
    return {structure, met.first};
}

SupportStructurePtr SupportGeneratorImpl::generateSinglePillarSupport_1(
    const ModelInfo& models, const qxmesh::Vector3& point, const qxmesh::Vector3& normal,
    const SupportParam& param) const {
    // Points below 0.009 mm are refused.
    if (point.z - 0.01f < -0.001f || !usableNormal(normal))
        return nullptr;
    ModelSliceData& cache = slicedCache(models, param);
    SupportPath path;
    path.points.push_back(convertVector3ToPoint(point, param.layerHeight));
    path.hasTip = true;
    path.hasFoot = false;
    path.modelIndex = -1;
    qxmesh::Vector3 n = normal;
    n.normalise();
    // When no lean is needed, the normal is stored exactly as given, without normalising.
    path.normal = normal;
    if (-n.z - std::cos(45.0f * kDegree) <= 0.001f) {
        // Steeper than 45 degrees or facing up: lean the tip further down.
        qxmesh::Vector3 lean(n.x / 2, n.y / 2, n.z);
        lean.normalise();
        path.normal = lean;
    }
    std::vector<PathNodePtr> nodes;
    PillarSupport(&cache).generatePaths(nodes, {path}, param, nullptr, nullptr, 0, 100);
    // No node comes back when the pillar generator rejects or drops this post.
    if (nodes.empty())
        return nullptr;
    PathNode& node = *nodes.front();
    // The top moves up one layer and the bottom down one, but the bottom never goes below layer 0.
    node.points.front().layer += 1;
    if (node.points.back().layer > 0)
        node.points.back().layer -= 1;
    auto structure = std::make_shared<SupportStructure>();
    structure->hasTip = true;
    structure->hasFoot = node.hasFoot;
    for (const SupportPoint& q : node.points)
        structure->points.push_back(convertPointToVector3(q, param.layerHeight, 0.0f));
    prepareRoundShapes(param);
    // The mesh direction is the normal as given, not the leaned one.
    structure->meshes = getTreeMeshInfo(*structure, param, normal);
    return structure;
}

} // namespace support
