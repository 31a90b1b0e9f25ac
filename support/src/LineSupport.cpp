/*
 * Generates line supports in two steps that must run in order. optimizeSupportArea turns each
 * layer's support area into boxed PathPolygons per model in m_areaPolygons.
 * generateSupportByStation then walks a square grid over the union of those boxes and puts a point
 * at the layers where a station meets the area. updateSupportPath drops each point's column
 * through m_sliceData, the model's own slices, down to the model or the plate. Area tests use a
 * box prefilter before the exact polygon test. checkStop runs once per model entry and once per
 * station, so a stop asked for during a generation ends it at the next check.
 */
#include "support/src/LineSupport.h"

#include "qxmesh/src/Log.h"
#include "support/src/BoostGeo.h"
#include "support/src/GenerationStop.h"
#include "support/src/ModelSliceData.h"
#include "support/src/Polygon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace support {

namespace {

const double kDegree = 3.14159265358979 / 180.0;

// A one-point path at the station; updateSupportPath adds its bottom, and a path left with this
// single point is dropped.
SupportPath stationPoint(int64_t x, int64_t y, int32_t layer, int32_t modelIndex) {
    SupportPath path;
    SupportPoint p;
    p.x = x;
    p.y = y;
    p.layer = layer;
    path.points.push_back(p);
    path.normal = qxmesh::Vector3(0, 0, -1);
    path.hasTip = true;
    path.hasFoot = true;
    path.modelIndex = modelIndex;
    return path;
}

} // namespace

int LineSupport::generateSupport(std::vector<SupportPath>& paths,
                                 const SupportLayout::SupportArea& area,
                                 qxmesh::ProgressCallback callback, void* user, int startPercent,
                                 int endPercent) {
    optimizeSupportArea(area);
    // The area conversion gets the first tenth of the range: from 0 to 100, 10 is reported before
    // the station walk.
    const int mid = startPercent + (endPercent - startPercent) / 10;
    if (callback)
        callback(mid, user);
    generateSupportByStation(paths, callback, user, mid, endPercent);
    if (callback)
        callback(endPercent, user);
    return 0;
}

void LineSupport::optimizeSupportArea(const SupportLayout::SupportArea& area) {
    m_areaPolygons.clear();
    m_areaPolygons.resize(area.layers.size());
    for (size_t i = 0; i < area.layers.size(); ++i) {
        const auto& models = area.layers[i];
        std::vector<ModelPolygons>& layer = m_areaPolygons[i];
        layer.resize(models.size());
        for (size_t j = 0; j < models.size(); ++j) {
            checkStop();
            ModelPolygons& entry = layer[j];
            entry.modelIndex = models[j].modelIndex;
            optimizePathPolygon(models[j].parts, entry.polygons);
            if (!entry.polygons.empty()) {
                // The entry's box is the union of its polygons' outer-ring boxes; entries without
                // polygons are skipped by every later test, so their box is never read.
                entry.box = AABB2i();
                for (const PathPolygon& polygon : entry.polygons)
                    if (!polygon.rings.empty())
                        entry.box.merge(polygon.rings.front().box);
            }
        }
    }
}

void LineSupport::optimizePathPolygon(const std::vector<SupportLayout::PartArea>& parts,
                                      std::vector<PathPolygon>& out) {
    Paths contours;
    for (const SupportLayout::PartArea& part : parts)
        contours.insert(contours.end(), part.area.begin(), part.area.end());
    if (contours.empty())
        return;
    // The contours of all parts of one model go through Polygon::split together, and each group it
    // returns becomes one polygon, its rings in the group's order with a box each.
    std::vector<Part> groups;
    Polygon::split(contours, groups);
    for (const Part& group : groups) {
        PathPolygon polygon;
        for (const Path& ring : group) {
            PathRing r;
            r.box = Polygon::aabb(ring);
            r.points = ring;
            polygon.rings.push_back(std::move(r));
        }
        out.push_back(std::move(polygon));
    }
}

void LineSupport::generateSupportByStation(std::vector<SupportPath>& paths,
                                           qxmesh::ProgressCallback callback, void* user,
                                           int startPercent, int endPercent) {
    AABB2i all;
    for (const auto& layer : m_areaPolygons)
        for (const ModelPolygons& entry : layer)
            if (!entry.polygons.empty())
                all.merge(entry.box);
    if (all.isEmpty())
        return;
    const int64_t pitch = m_stationSpace + m_boxLength;
    if (pitch <= 0)
        return;
    // Centres the grid: with minX 0, maxX 9500 and pitch 3000, the leftover 500 is split to put x0
    // at 250 and nX at 4. Stations then stand at 250, 3250, 6250 and 9250, 250 from either edge.
    const int64_t x0 = all.minX + ((all.maxX - all.minX + pitch) % pitch) / 2;
    const int64_t y0 = all.minY + ((all.maxY - all.minY + pitch) % pitch) / 2;
    if (y0 > all.maxY)
        return;
    const int64_t nX = (all.maxX - all.minX + pitch) / pitch;
    const int64_t nY = (all.maxY - all.minY + pitch) / pitch;
    // The station walk covers the first quarter of the range; the caller
    // reports the end.
    const double step = double(endPercent - startPercent) / (4.0 * double(nY) * double(nX));
    double progress = 0.0;
    int reported = 0;
    // The test square is half the column's side: a box length of 2000 gives a half-size of 500, a
    // square 1000 wide.
    const int64_t halfSquare = m_boxLength / 4;
    const int32_t layers = int32_t(m_areaPolygons.size());
    std::vector<SupportPath> station;
    for (int64_t y = y0; y <= all.maxY; y += pitch) {
        for (int64_t x = x0; x <= all.maxX; x += pitch) {
            checkStop();
            const IntPoint s(x, y);
            station.clear();
            int32_t lo = -1, hi = -1, model = -1;
            // Layers are walked upwards. A layer whose centre lies in the area gets a point and
            // drops any open run. A run of layers where only the square grazes the area gets one
            // point when the square leaves it; a run still open after the last layer gets none.
            // model holds the index from the last hit.
            for (int32_t i = 0; i < layers; ++i) {
                int32_t layerForPoint = -1;
                if (isIntersectLayerPolygon(s, halfSquare, i, model)) {
                    if (isPointInLayerPolygon(s, i, model))
                        layerForPoint = i;
                    else {
                        if (lo < 0)
                            lo = i;
                        hi = i;
                    }
                } else if (lo >= 0) {
                    // The square grazed the area over a run of layers: one
                    // point in its middle.
                    layerForPoint = (lo + hi) / 2;
                }
                if (layerForPoint >= 0) {
                    // Inserting at the front keeps the station highest first, which
                    // updateSupportPath relies on.
                    station.insert(station.begin(), stationPoint(x, y, layerForPoint, model));
                    lo = hi = -1;
                }
            }
            updateSupportPath(station);
            for (SupportPath& path : station)
                if (path.points.size() > 1)
                    paths.push_back(std::move(path));
            progress += step;
            // A callback is made only when the whole-number progress grows, so at most once per
            // percent.
            if (callback && int(progress) > reported) {
                reported = int(progress);
                callback(startPercent + reported, user);
            }
        }
    }
}

bool LineSupport::columnMeetsModel(const IntPoint& p, int32_t layer) const {
    if (layer < 0 || size_t(layer) >= m_sliceData->polygons.size())
        return false;
    // Unlike the area test, this uses the column's full side, against the model's slices rather
    // than the support area.
    const int64_t half = m_boxLength / 2;
    const IntPoint lo(p.X - half, p.Y - half), hi(p.X + half, p.Y + half);
    for (const ModelPolygons& model : m_sliceData->polygons[size_t(layer)]) {
        if (model.polygons.empty() || hi.X < model.box.minX || lo.X > model.box.maxX ||
            hi.Y < model.box.minY || lo.Y > model.box.maxY)
            continue;
        for (const PathPolygon& polygon : model.polygons)
            if (isIntersectPolygon(lo, hi, polygon))
                return true;
    }
    return false;
}

int32_t LineSupport::endAllowance(double tangent) const {
    // A cache that sliced nothing has no layer height, and no layers either.
    const double h = m_sliceData->layerHeight > 0 ? double(m_sliceData->layerHeight) : 1.0;
    // Half the column's diagonal, in millimetres.
    const double reach = double(m_boxLength) * 0.70710678 / 1000.0;
    // A face standing (nearly) upright rises across the whole model.
    const double layers = std::min(std::ceil(reach * tangent / h), 1.0e6);
    // For example, a box length of 2000 gives a reach of 1.414; with a tangent of 1 and h of 1
    // that is ceil(1.414) = 2 layers. The cap keeps a near-vertical tangent within int32 range.
    return int32_t(layers);
}

void LineSupport::updateSupportPath(std::vector<SupportPath>& station) const {
    // How steeply an overhang may slope (rise over run): the overhang a
    // column holds may fall across its top by so many layers; a face under
    // its foot that rises no more steeply than a wall, across its foot.
    const double slope =
        std::tan((90.0 - std::min(90.0, std::max(0.0, double(m_overhangAngle)))) * kDegree);
    // The angle is clamped to 0..90 first. 45 gives a slope of 1 and 60 gives tan 30 = 0.577. 90
    // gives 0, where the foot's tangent is held at 1/0.01 = 100 by the max.
    const int32_t topLayers = endAllowance(slope);
    const int32_t footLayers = endAllowance(1.0 / std::max(slope, 0.01));
    for (SupportPath& path : station) {
        const SupportPoint top = path.points.front();
        const IntPoint p(top.x, top.y);
        int32_t found = -1;
        bool blocked = false, cleared = false;
        // Searches downward from the layer under the point. The centre meeting the model ends the
        // search there, and the square missing the model marks the column clear. The square
        // meeting the model before the column has cleared is tolerated within topLayers of the
        // top; past that it blocks the point.
        for (int32_t n = top.layer - 1; n >= 0; --n) {
            int32_t model = -1;
            if (m_sliceData->isPointInPolygon(p, n, false, model)) {
                found = n;
                break;
            }
            if (!columnMeetsModel(p, n)) {
                cleared = true;
                continue;
            }
            if (!cleared) {
                // The model beside the column's top: the overhang sloping
                // across it for a few layers, or a wall it would run along.
                if (n >= top.layer - topLayers)
                    continue;
                blocked = true;
                break;
            }
            // The column's square reaches the model below it: the foot cuts
            // into a face where its centre meets it soon, or else stands on
            // the edge its square found.
            found = n + 1;
            for (int32_t m = n; m >= std::max(0, n - footLayers); --m) {
                if (m_sliceData->isPointInPolygon(p, m, false, model)) {
                    found = m;
                    break;
                }
            }
            break;
        }
        // The path keeps its single point, so generateSupportByStation drops it.
        if (blocked)
            continue; // a column here would run inside the model along its side
        SupportPoint bottom = top;
        // Top 10 and found 8 give a gap of 2, so the path stays one point and is dropped.
        if (found >= 0) {
            // Too short a gap to the model below makes no column.
            if (top.layer - found >= 3) {
                bottom.layer = found;
                path.points.push_back(bottom);
            }
            continue;
        }
        bottom.layer = 0;
        path.points.push_back(bottom);
        // Each lower point of the station keeps only its own point and is dropped by the caller.
        return; // the lower points of this station stand under this column
    }
}

bool LineSupport::isPointInLayerPolygon(const IntPoint& p, int32_t layer,
                                        int32_t& modelIndex) const {
    // An out-of-range layer is logged and reported as a miss; modelIndex is written only on a hit.
    if (layer < 0 || size_t(layer) >= m_areaPolygons.size()) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "[%s] %i line support outofrange: layer (%i), total (%i)\n",
                      "src/LineSupport", __LINE__, layer, int(m_areaPolygons.size()));
        return false;
    }
    for (const ModelPolygons& entry : m_areaPolygons[size_t(layer)]) {
        if (entry.polygons.empty() || !entry.box.contains(p))
            continue;
        for (const PathPolygon& polygon : entry.polygons) {
            if (isPointInPolygon(p, polygon)) {
                modelIndex = entry.modelIndex;
                return true;
            }
        }
    }
    return false;
}

bool LineSupport::isIntersectLayerPolygon(const IntPoint& p, int64_t halfSize, int32_t layer,
                                          int32_t& modelIndex) const {
    if (layer < 0 || size_t(layer) >= m_areaPolygons.size()) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "[%s] %i line support outofrange: layer (%i), total (%i)\n",
                      "src/LineSupport", __LINE__, layer, int(m_areaPolygons.size()));
        return false;
    }
    const IntPoint lo(p.X - halfSize, p.Y - halfSize), hi(p.X + halfSize, p.Y + halfSize);
    for (const ModelPolygons& entry : m_areaPolygons[size_t(layer)]) {
        if (entry.polygons.empty())
            continue;
        AABB2i grown = entry.box;
        grown.minX -= halfSize;
        grown.minY -= halfSize;
        grown.maxX += halfSize;
        grown.maxY += halfSize;
        // Growing the entry's box by halfSize makes this centre test equal to the square
        // overlapping the box.
        if (!grown.contains(p))
            continue;
        for (const PathPolygon& polygon : entry.polygons) {
            if (isIntersectPolygon(lo, hi, polygon)) {
                modelIndex = entry.modelIndex;
                return true;
            }
        }
    }
    return false;
}

bool LineSupport::isPointInPolygon(const IntPoint& p, const PathPolygon& polygon) {
    return polygon.contains(p);
}

bool LineSupport::isIntersectPolygon(const IntPoint& min, const IntPoint& max,
                                     const PathPolygon& polygon) {
    if (polygon.rings.empty())
        return false;
    const AABB2i& box = polygon.rings.front().box;
    // The outer ring's box rejects squares that miss it before the exact Boost test.
    if (max.X < box.minX || min.X > box.maxX || max.Y < box.minY || min.Y > box.maxY)
        return false;
    return BoostGeo::intersectsBox(min, max, polygon);
}

std::pair<int32_t, int32_t> LineSupport::intersect(const IntPoint& p, int32_t layer, bool down,
                                                   int32_t offset) const {
    const int32_t count = int32_t(m_sliceData->polygons.size());
    // For example, with 10 layers, layer 9 and offset 3, a downward search starts at 6 and an
    // upward one at 12, which returns (-1, -1). A start below layer 0 is clamped to 0, and a
    // downward start above the top is clamped to the last layer.
    int32_t start = down ? std::max(0, layer - offset) : std::max(0, layer + offset);
    if (!down && start >= count)
        return {-1, -1};
    if (down && start >= count)
        start = count - 1; // nothing above the last layer to meet
    for (int32_t l = start; down ? l >= 0 : l < count; l += down ? -1 : 1) {
        int32_t model = -1;
        if (m_sliceData->isPointInPolygon(p, l, false, model))
            return {model, l};
    }
    return {-1, -1};
}

} // namespace support
