/*
 * Keeps the sliced outlines of the models between generations and answers point and distance
 * queries against them. sliceModel asks keepsSlices whether the meshes, contour models, matrices,
 * clips, array stamps and layer height match the last slicing, and slices again through TriMesh
 * and Slicer only when they do not. optimizeData then turns each layer's model outlines into
 * PathPolygons with ring boxes, both as sliced and grown by that layer's clearance, and gathers a
 * box per layer. needOptimize remembers the support sizes so this reruns when they change. The
 * queries read those tables by layer index.
 */
#include "support/src/ModelSliceData.h"

#include "qxmesh/src/Log.h"
#include "support/src/GenerationStop.h"
#include "support/src/Polygon.h"
#include "support/src/Slicer.h"
#include "support/src/SupportParam.h"
#include "support/src/TriMesh.h"
#include "support/src/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace support {

namespace {

// Exact, element by element: a NaN never matches.
bool sameMatrix(const qxmesh::Matrix4& a, const qxmesh::Matrix4& b) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(a.m[r][c] == b.m[r][c]))
                return false;
    return true;
}

// Exact float equality on all six bounds.
bool sameBox(const qxmesh::AABB& a, const qxmesh::AABB& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.min.z == b.min.z && a.max.x == b.max.x &&
           a.max.y == b.max.y && a.max.z == b.max.z;
}

// Unclipped records match whatever their clip box holds; clipped ones also need equal boxes.
bool sameClip(const MeshInfo& a, const MeshInfo& b) {
    return a.clipped == b.clipped && (!a.clipped || sameBox(a.clip, b.clip));
}

} // namespace

// The addresses and sizes of the mesh's vertex and index arrays. A mesh whose arrays were replaced
// or resized behind the same shared pointer no longer matches its stamp. A record without a mesh
// gets a default stamp.
ModelSliceData::ArrayStamp ModelSliceData::stampOf(const MeshInfo& record) {
    ArrayStamp stamp;
    if (record.mesh) {
        stamp.vertices = record.mesh->vertices.data();
        stamp.vertexCount = record.mesh->vertices.size();
        stamp.indices = record.mesh->indices.data();
        stamp.indexCount = record.mesh->indices.size();
    }
    return stamp;
}

// The records are compared in order: the model index of a slice is its
// position, so the same models in another order must slice again, or the
// supports would go to the wrong models.
bool ModelSliceData::keepsSlices(const ModelInfo& models, float newLayerHeight) const {
    // A change of wholeModels always slices again. The layer height may differ by up to 0.001, so
    // 0.05 against 0.0505 keeps the slices.
    if (wholeModels != m_slicedWhole || models.meshes.size() != modelInfo.meshes.size() ||
        models.slcs.size() != modelInfo.slcs.size() ||
        !(std::fabs(layerHeight - newLayerHeight) <= 0.001f))
        return false;
    for (size_t i = 0; i < models.meshes.size(); ++i) {
        const MeshInfo& now = models.meshes[i];
        const MeshInfo& then = modelInfo.meshes[i];
        // The same shared mesh is not enough: the matrix, the array stamp and the clip must match
        // too.
        if (now.mesh != then.mesh || !sameMatrix(now.matrix, then.matrix) ||
            !(stampOf(now) == m_stamps[i]) || !sameClip(now, then))
            return false;
    }
    for (size_t i = 0; i < models.slcs.size(); ++i) {
        const SlcInfo& now = models.slcs[i];
        const SlcInfo& then = modelInfo.slcs[i];
        if (now.slc != then.slc || !sameMatrix(now.matrix, then.matrix))
            return false;
    }
    return true;
}

void ModelSliceData::sliceModel(const ModelInfo& models, const SupportParam& param,
                                qxmesh::ProgressCallback callback, void* user, int startPercent,
                                int endPercent) {
    bool sliced = false;
    if (!keepsSlices(models, param.layerHeight)) {
        // The caller may hand us our own copy: take it before clearing.
        ModelInfo incoming = models;
        clear();
        std::vector<TriMesh> meshes;
        meshes.reserve(incoming.meshes.size());
        for (size_t i = 0; i < incoming.meshes.size(); ++i) {
            checkStop();
            // Each mesh is given its position as model index, which is why keepsSlices compares
            // the records in order.
            meshes.emplace_back(incoming.meshes[i], int32_t(i), wholeModels);
        }
        Slicer slicer;
        slicer.setProgressCallback(callback, user, startPercent, endPercent);
        slicer.doSlice(meshes, incoming.slcs, param.layerHeight, sliceData);
        modelInfo = std::move(incoming);
        m_stamps.clear();
        for (const MeshInfo& record : modelInfo.meshes)
            m_stamps.push_back(stampOf(record));
        // Recorded only after slicing, so the next keepsSlices compares against what was actually
        // sliced.
        layerHeight = param.layerHeight;
        m_slicedWhole = wholeModels;
        ++m_sliceCount;
        sliced = true;
    }
    // needOptimize goes first because it also stores the new sizes; with sliced first, a fresh
    // slicing would skip that update.
    if (needOptimize(param) || sliced)
        optimizeData();
}

void ModelSliceData::clear() {
    sliceData.layers.clear();
    layerBoxes.clear();
    polygons.clear();
    clearancePolygons.clear();
    modelInfo.meshes.clear();
    modelInfo.slcs.clear();
    m_stamps.clear();
}

// Returns true and stores the new values when any clearance input changed. For example, postSize 1
// mm and baseSize 4 mm give a post clearance of 650 µm, a post radius of 500 µm and a base
// clearance of 2000 µm.
bool ModelSliceData::needOptimize(const SupportParam& param) {
    const int64_t post = mmToMicrons(param.postSize * 0.65f);
    const int64_t base = mmToMicrons(param.baseSize * 0.5f);
    const int64_t radius = mmToMicrons(param.postSize * 0.5f);
    if (post == postClearance && base == baseClearance && radius == postRadius &&
        param.baseLayers == baseLayers)
        return false;
    postClearance = post;
    baseClearance = base;
    postRadius = radius;
    baseLayers = param.baseLayers;
    return true;
}

int64_t ModelSliceData::clearance(int32_t layer) const {
    // Above the base, or with no base layers, only the post clearance applies.
    if (layer >= baseLayers || baseLayers <= 0)
        return postClearance;
    // The base's radius at the bottom of this layer, where it is widest.
    const int64_t widening = (baseClearance - postRadius) * (baseLayers - layer) / baseLayers;
    // max keeps the result at least the post clearance when the base is narrower than the post.
    return std::max(postClearance, postClearance + widening);
}

void ModelSliceData::optimizeData() {
    const size_t n = sliceData.layers.size();
    // The tables follow sliceData's layer count, so the queries bound layers by polygons.size().
    polygons.resize(n);
    clearancePolygons.resize(n);
    layerBoxes.resize(n);
    std::vector<Part> parts;
    for (size_t i = 0; i < n; ++i) {
        const LayerData& layer = sliceData.layers[i];
        const size_t k = layer.models.size();
        // In each layer, slot j of both tables belongs to the slice's model j.
        polygons[i].assign(k, {});
        clearancePolygons[i].assign(k, {});
        layerBoxes[i] = AABB2i();
        const int64_t margin = clearance(int32_t(i));
        for (size_t j = 0; j < k; ++j) {
            checkStop();
            const ModelData& model = layer.models[j];
            ModelPolygons& plain = polygons[i][j];
            plain.modelIndex = model.modelIndex;
            updatePathPolygons(model.polygons, plain.polygons);
            updateAABB(plain.polygons, plain.box);
            // The layer box covers the plain outlines only, not the grown ones.
            layerBoxes[i].merge(plain.box);

            ModelPolygons& grownOutline = clearancePolygons[i][j];
            grownOutline.modelIndex = model.modelIndex;
            parts.clear();
            // The outline grown outward by the layer's clearance, kept as parts with their holes.
            Polygon::offsetParts(model.polygons, int(margin), parts);
            updatePathPolygons(parts, grownOutline.polygons);
            updateAABB(grownOutline.polygons, grownOutline.box);
        }
    }
}

bool ModelSliceData::isPointInPolygon(const IntPoint& p, int32_t layer, bool useClearance,
                                      int32_t& modelIndex) const {
    // An out-of-range layer logs a warning and answers false.
    if (layer < 0 || size_t(layer) >= polygons.size()) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "[%s] %i line support out of range: layer (%i), total (%i)\n",
                      "src/ModelSliceData", __LINE__, layer, int(polygons.size()));
        return false;
    }
    const auto& models = useClearance ? clearancePolygons[size_t(layer)] : polygons[size_t(layer)];
    // The first polygon that contains p decides; modelIndex is written only on a hit.
    for (const ModelPolygons& model : models) {
        for (const PathPolygon& polygon : model.polygons) {
            if (isPointInPolygon(p, polygon)) {
                modelIndex = model.modelIndex;
                return true;
            }
        }
    }
    return false;
}

bool ModelSliceData::isPointInPolygon(const IntPoint& p, const PathPolygon& polygon) {
    return polygon.contains(p);
}

bool ModelSliceData::isPointInPolygon(const IntPoint& p, int32_t layer, float margin,
                                      int32_t& modelIndex) const {
    if (layer < 0 || size_t(layer) >= polygons.size()) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "[%s] %i line support outofrange: layer (%i), total (%i)\n",
                      "src/ModelSliceData", __LINE__, layer, int(polygons.size()));
        return false;
    }
    // The outlines are grown by margin on each call instead of being read from the tables, so each
    // query offsets every model on the layer.
    const LayerData& slices = sliceData.layers[size_t(layer)];
    if (slices.models.empty())
        return false;
    const int d = int(mmToMicrons(margin));
    Paths grown;
    std::vector<PathPolygon> outline;
    for (const ModelData& model : slices.models) {
        Polygon::offset(model.polygons, d, grown);
        outline.clear();
        updatePathPolygons(grown, outline);
        for (const PathPolygon& polygon : outline) {
            if (polygon.contains(p)) {
                modelIndex = model.modelIndex;
                return true;
            }
        }
    }
    return false;
}

namespace {

// The squared distance from p to the segment a-b, and its nearest point.
double segmentDistance2(const IntPoint& p, const IntPoint& a, const IntPoint& b, IntPoint& near) {
    const double abx = double(b.X - a.X), aby = double(b.Y - a.Y);
    const double apx = double(p.X - a.X), apy = double(p.Y - a.Y);
    const double length2 = abx * abx + aby * aby;
    // t is p's projection onto a-b as a fraction of its length, clamped to the segment; a
    // zero-length segment uses a. With a=(0,0) and b=(10,0), p=(4,3) gives t=0.4, nearest point
    // (4,0) and a squared distance of 9, while p=(-2,1) clamps to a with a squared distance of 5.
    double t = length2 > 0 ? (apx * abx + apy * aby) / length2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    const double qx = double(a.X) + abx * t, qy = double(a.Y) + aby * t;
    // The nearest point is rounded to whole units; the returned distance uses the unrounded one.
    near = IntPoint(int64_t(std::llround(qx)), int64_t(std::llround(qy)));
    const double dx = double(p.X) - qx, dy = double(p.Y) - qy;
    return dx * dx + dy * dy;
}

// Whether p lies within radius of the box on both axes: a cheap test that can only rule a box out.
bool nearBox(const AABB2i& box, const IntPoint& p, int64_t radius) {
    return p.X >= box.minX - radius && p.X <= box.maxX + radius && p.Y >= box.minY - radius &&
           p.Y <= box.maxY + radius;
}

} // namespace

bool ModelSliceData::isNearPolygon(const IntPoint& p, int32_t layer, int64_t radius,
                                   IntPoint* closest) const {
    if (layer < 0 || size_t(layer) >= polygons.size())
        return false;
    // Distances are compared squared. best starts at radius², so only segments within radius
    // count, with the limit itself included.
    const double limit2 = double(radius) * double(radius);
    double best = limit2;
    bool found = false;
    for (const ModelPolygons& model : polygons[size_t(layer)]) {
        if (!nearBox(model.box, p, radius))
            continue;
        for (const PathPolygon& polygon : model.polygons) {
            // The first ring's box stands for the whole polygon; polygons without rings are
            // skipped.
            if (polygon.rings.empty() || !nearBox(polygon.rings.front().box, p, radius))
                continue;
            // A point inside the polygon is its own nearest point, at distance zero.
            if (polygon.contains(p)) {
                if (closest)
                    *closest = p;
                return true;
            }
            for (const PathRing& ring : polygon.rings) {
                if (!nearBox(ring.box, p, radius))
                    continue;
                const Path& pts = ring.points;
                // j trails i, so the first segment runs from the last point to the first and
                // closes the ring.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    IntPoint near;
                    const double d2 = segmentDistance2(p, pts[j], pts[i], near);
                    // With <=, a later segment at the same distance replaces closest.
                    if (d2 <= best) {
                        best = d2;
                        found = true;
                        if (closest)
                            *closest = near;
                    }
                }
            }
        }
    }
    return found;
}

void ModelSliceData::updatePathPolygons(const Paths& paths, std::vector<PathPolygon>& out) {
    // Empty input leaves out as it is; results are appended to what out already holds.
    if (paths.empty())
        return;
    std::vector<Part> parts;
    // Each part from the split becomes one PathPolygon.
    Polygon::split(paths, parts);
    updatePathPolygons(parts, out);
}

void ModelSliceData::updatePathPolygons(const std::vector<Paths>& parts,
                                        std::vector<PathPolygon>& out) {
    out.reserve(out.size() + parts.size());
    for (const Part& part : parts) {
        PathPolygon polygon;
        polygon.rings.reserve(part.size());
        for (const Path& ring : part)
            polygon.rings.push_back({Polygon::aabb(ring), ring});
        out.push_back(std::move(polygon));
    }
}

AABB2i ModelSliceData::layerAABB(int32_t layer, int64_t margin) const {
    AABB2i box;
    // An out-of-range layer grows a default-constructed box instead.
    if (layer >= 0 && size_t(layer) < layerBoxes.size())
        box = layerBoxes[size_t(layer)];
    box.minX -= margin;
    box.minY -= margin;
    box.maxX += margin;
    box.maxY += margin;
    return box;
}

void ModelSliceData::updateAABB(const std::vector<PathPolygon>& list, AABB2i& box) {
    // An empty list leaves box untouched; otherwise box is rebuilt from each polygon's first ring
    // box.
    if (list.empty())
        return;
    box = AABB2i();
    for (const PathPolygon& polygon : list)
        if (!polygon.rings.empty())
            box.merge(polygon.rings.front().box);
}

} // namespace support
