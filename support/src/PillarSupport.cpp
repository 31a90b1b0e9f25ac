/*
 * Builds straight pillar supports. Each downward-facing support point gets a tip stepping along
 * its normal, then a vertical post that ends either on a model below (a foot) or on the plate,
 * with a base when there is room. generatePaths runs the stages in a fixed order on a copy of the
 * input: top, post, base, then removal of paths that stay within the slice test. Paths of two or
 * more points become PathNodes, optionally linked by SupportLink. The stages share the slice cache
 * through inModel and inClearance, and each calls checkStop once per path.
 */
#include "support/src/PillarSupport.h"

#include "support/src/GenerationStop.h"
#include "support/src/ModelSliceData.h"
#include "support/src/SupportLink.h"
#include "support/src/SupportParam.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// Calls the progress callback only when one is set.
void report(qxmesh::ProgressCallback callback, void* user, int percent) {
    if (callback)
        callback(percent, user);
}

} // namespace

// Both tests throw away the model index the slice cache reports. inClearance asks with the
// clearance margin; inModel asks without it.
bool PillarSupport::inModel(const IntPoint& p, int32_t layer) const {
    int32_t model = -1;
    return m_sliceData->isPointInPolygon(p, layer, false, model);
}

bool PillarSupport::inClearance(const IntPoint& p, int32_t layer) const {
    int32_t model = -1;
    return m_sliceData->isPointInPolygon(p, layer, true, model);
}

// Always returns 0. makeSupportPath reports only up to endPercent - 10, and the last ten points
// are reported after linking, so nothing reports them when there is no linking. Linking needs
// linkPillars and more than one path left after the stages.
int PillarSupport::generatePaths(std::vector<PathNodePtr>& out,
                                 const std::vector<SupportPath>& paths, const SupportParam& param,
                                 qxmesh::ProgressCallback callback, void* user, int startPercent,
                                 int endPercent) const {
    std::vector<SupportPath> work = paths;
    makeSupportTop(work, param);
    makeSupportPath(work, param, callback, user, startPercent, endPercent - 10);
    makeSupportBase(work, param);
    removeAttachedSupport(work, param);
    std::vector<PathNodePtr> posts;
    for (const SupportPath& path : work)
        if (path.points.size() >= 2)
            posts.push_back(std::make_shared<PathNode>(path));
    if (param.linkPillars && work.size() > 1) {
        SupportLink links;
        links.init(m_sliceData, param);
        links.linkSupports(posts, out);
        report(callback, user, int(float(endPercent - 10) + 10.0f));
    } else {
        out.insert(out.end(), posts.begin(), posts.end());
    }
    return 0;
}

void PillarSupport::makeSupportTop(std::vector<SupportPath>& paths,
                                   const SupportParam& param) const {
    // Drops paths that cannot hang a tip: those with no points, a first point on or below layer 0,
    // or a normal that does not point down. A NaN z fails the test as well.
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [](const SupportPath& p) {
                                   return p.points.empty() || p.points[0].layer <= 0 ||
                                          !(p.normal.z < -0.001f);
                               }),
                paths.end());
    const float t0 = float(param.tipLayers) * param.layerHeight;
    for (SupportPath& path : paths) {
        checkStop();
        const qxmesh::Vector3& n = path.normal;
        // The tip drops t millimetres and steps t times the normal's plane part sideways. Example:
        // tipLayers 40 and layerHeight 0.05 give t0 = 2. With n = (0.8, 0, -0.6) and postSize 1,
        // dx = 1.6 exceeds the post, so t = 1.25 and dx = 1.0, and the tip drops 25 layers instead
        // of 40.
        float dx = t0 * n.x, dy = t0 * n.y, t = t0;
        if (dx * dx + dy * dy > param.postSize * param.postSize) {
            // A steep face: the horizontal step is limited to one post size.
            t = param.postSize / std::sqrt(n.x * n.x + n.y * n.y);
            dx = t * n.x;
            dy = t * n.y;
        }
        SupportPoint top;
        top.x = path.points[0].x + mmToMicrons(dx);
        top.y = path.points[0].y + mmToMicrons(dy);
        // The layer drop t / layerHeight is truncated, and the result is clamped at layer 0.
        top.layer = std::max(0, int(float(path.points.back().layer) - t / param.layerHeight));
        path.points.push_back(top);
    }
}

void PillarSupport::makeSupportPath(std::vector<SupportPath>& paths, const SupportParam& param,
                                    qxmesh::ProgressCallback callback, void* user, int startPercent,
                                    int endPercent) const {
    const float range = float(endPercent - startPercent);
    if (paths.empty()) {
        report(callback, user, int(range * 0.95f + float(startPercent)));
        return;
    }
    report(callback, user, int(range * 0.05f + float(startPercent)));
    // k is the length in layers of the foot that narrows onto a model. The scan stays above layer
    // k, so a foot's upper point at layer + k always lies above the plate.
    const int32_t k = std::min(param.tipLayers, param.baseLayers);
    // The post touches the model's side where the model comes within its
    // own radius of the axis.
    const int64_t postRadius = mmToMicrons(param.postSize * 0.5f);
    const size_t n = paths.size();
    for (size_t i = 0; i < n; ++i) {
        checkStop();
        SupportPath& path = paths[i];
        // Posts already ending on the plate are left untouched.
        if (path.points.size() < 2 || path.points.back().layer == 0)
            continue;
        const SupportPoint last = path.points.back();
        const IntPoint c(last.x, last.y);
        bool leaning = false;
        int count = 0;
        IntPoint saved;
        // Walks straight down under the tip. If the axis is inside a model on a layer, the post
        // ends there. If it is in the clearance zone and within a post radius of a model, that
        // starts or continues a run of leaning layers, and the first touch point is remembered.
        // Any other layer resets the run. A post that finds no end keeps its points unchanged for
        // makeSupportBase.
        for (int32_t layer = last.layer - 1; layer > k; --layer) {
            IntPoint end;
            bool ends = false;
            IntPoint touch;
            if (inModel(c, layer)) {
                end = c;
                ends = true;
            } else if (!inClearance(c, layer) ||
                       !m_sliceData->isNearPolygon(c, layer, postRadius, &touch)) {
                leaning = false;
                count = 0;
            } else if (!leaning) {
                leaning = true;
                count = 1;
                saved = touch;
            } else if (count >= 5) {
                // Six layers against the model's side: the post rests there.
                end = saved;
                ends = true;
            } else {
                ++count;
            }
            // Ending adds a vertical point k layers above the end, unless the tip is already that
            // low, and then adds the end itself. The end is off the axis when the post rests
            // against a side. Example: last layer 200 and k 10, ending at 120, push points on
            // layers 130 and 120.
            if (ends) {
                if (layer + k < last.layer)
                    path.points.push_back(pointOnLayer(c, layer + k));
                path.points.push_back(pointOnLayer(end, layer));
                path.hasFoot = true;
                break;
            }
        }
        // Reports after each path at about 5% plus 90% times (i + 1) / n of the range.
        report(callback, user,
               int((float(i + 1) * 0.9f / float(n) + 0.05f) * range + float(startPercent)));
    }
    report(callback, user, int(range * 0.95f + float(startPercent)));
}

void PillarSupport::makeSupportBase(std::vector<SupportPath>& paths,
                                    const SupportParam& param) const {
    for (SupportPath& path : paths) {
        checkStop();
        // Only paths of one or two points that are not on the plate get a base. A post that got a
        // foot in makeSupportPath has three or four points and is skipped.
        if (path.points.empty() || path.points.size() > 2 || path.points.back().layer == 0)
            continue;
        const SupportPoint last = path.points.back();
        const IntPoint c(last.x, last.y);
        const int32_t top = last.layer;
        bool near = false, ended = false;
        // Scans the base zone under the post's end, from min(top, baseLayers) down to layer 1. A
        // model section there takes a foot, with its vertical point baseLayers above the contact
        // when that is below the top. Meeting the clearance zone on any scanned layer marks the
        // post as too near for a base.
        for (int32_t n = std::min(top, param.baseLayers); n >= 1; --n) {
            if (inModel(c, n)) {
                if (param.baseLayers + n < top)
                    path.points.push_back(pointOnLayer(c, param.baseLayers + n));
                path.points.push_back(pointOnLayer(c, n));
                path.hasFoot = true;
                ended = true;
                break;
            }
            if (!near)
                near = inClearance(c, n);
        }
        if (ended)
            continue;
        // Too close to the model for a base: the post stands on the plate as is.
        if (!near)
            path.points.push_back(pointOnLayer(c, std::min(param.baseLayers, top)));
        // Here hasFoot marks a base. A post without one goes straight from its end to layer 0.
        // When top lies within the base zone, the base's top point repeats the end's layer.
        path.hasFoot = !near;
        path.points.push_back(pointOnLayer(c, 0));
    }
}

void PillarSupport::removeAttachedSupport(std::vector<SupportPath>& paths,
                                          const SupportParam& param) const {
    const float margin = param.postSize / 2;
    // Walks backwards, so erasing a path leaves the indices still to visit unchanged. Every second
    // layer strictly between a path's ends is sampled. The path is kept as soon as one sample
    // fails the slice test with postSize / 2. Otherwise it is removed, including when it has no
    // points or no layer lies between its ends.
    for (size_t k = paths.size(); k-- > 0;) {
        checkStop();
        const std::vector<SupportPoint>& points = paths[k].points;
        bool keep = false;
        if (!points.empty()) {
            for (int32_t i = points[0].layer - 1; i > points.back().layer; i -= 2) {
                int32_t model = -1;
                if (!m_sliceData->isPointInPolygon(getIinterpolationPoint(points, i), i, margin,
                                                   model)) {
                    keep = true;
                    break;
                }
            }
        }
        if (!keep)
            paths.erase(paths.begin() + long(k));
    }
}

// Probes 16 points on a circle of radius tipSize / 2: the axes first, then the diagonals, then the
// eight 22.5° offsets. It returns the first probe inside a model. Example: r = 200 µm gives a =
// 141, m = 184 and o = 76.
bool PillarSupport::getPointInPolygon(const IntPoint& centre, int32_t layer,
                                      const SupportParam& param, IntPoint& out) const {
    static const float s4 = std::sin(3.14159265f / 4), s8 = std::sin(3.14159265f / 8),
                       c8 = std::cos(3.14159265f / 8);
    const int64_t r = mmToMicrons(param.tipSize * 0.5f);
    const int64_t a = int64_t(s4 * float(r)), m = int64_t(float(r) * c8),
                  o = int64_t(s8 * float(r));
    const int64_t x = centre.X, y = centre.Y;
    const IntPoint ring[16] = {
        {x + r, y},     {x - r, y},     {x, y + r},     {x, y - r},
        {x + a, y + a}, {x - a, y + a}, {x - a, y - a}, {x + a, y - a},
        {x + m, y + o}, {x + o, y + m}, {x - o, y + m}, {x - m, y + o},
        {x - m, y - o}, {x - o, y - m}, {x + o, y - m}, {x + m, y - o},
    };
    for (const IntPoint& p : ring) {
        if (inModel(p, layer)) {
            out = p;
            return true;
        }
    }
    return false;
}

// Points run from top to bottom. The first point after the first that lies below the layer gives
// the segment from its predecessor, interpolated linearly and truncated. Example: points at layer
// 100, x 0 and layer 50, x 1000 give x 500 at layer 75. With no such point the first point is
// returned; with no points, the origin.
IntPoint PillarSupport::getIinterpolationPoint(const std::vector<SupportPoint>& points,
                                               int32_t layer) {
    if (points.empty())
        return IntPoint(0, 0);
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].layer >= layer)
            continue;
        const SupportPoint& p = points[i - 1];
        const SupportPoint& q = points[i];
        const float t = float(layer - p.layer) / float(q.layer - p.layer);
        return IntPoint(int64_t(int32_t(float(p.x) + float(q.x - p.x) * t)),
                        int64_t(int32_t(float(p.y) + float(q.y - p.y) * t)));
    }
    return IntPoint(points[0].x, points[0].y);
}

// Checks every layer strictly between the ends against the model, without margin. s tracks the
// segment whose lower point is at or below the layer and moves at most one point per layer. When
// no segment is left, the path passes.
bool PillarSupport::checkPath(const SupportPath& path) const {
    const std::vector<SupportPoint>& points = path.points;
    if (points.empty())
        return true;
    size_t s = 0;
    for (int32_t layer = points[0].layer - 1; layer > points.back().layer; --layer) {
        if (s + 1 < points.size() && points[s + 1].layer > layer)
            ++s;
        if (s + 1 >= points.size())
            return true;
        const SupportPoint& a = points[s];
        const SupportPoint& b = points[s + 1];
        IntPoint p(b.x, b.y);
        // A segment within one layer (a base point repeating the top's layer)
        // has no slope to follow: its lower point stands for it.
        if (a.layer != b.layer) {
            const float t = float(layer - a.layer) / float(b.layer - a.layer);
            p = IntPoint(int64_t(float(a.x) + float(b.x - a.x) * t),
                         int64_t(float(a.y) + float(b.y - a.y) * t));
        }
        if (inModel(p, layer))
            return false;
    }
    return true;
}

// Maps a fraction from 0 to 1 onto the percent range. For example, 0.5 between 20 and 60 reports
// 40.
void PillarSupport::updateProgress(qxmesh::ProgressCallback callback, void* user, int startPercent,
                                   int endPercent, float fraction) {
    report(callback, user, int(float(startPercent) + float(endPercent - startPercent) * fraction));
}

} // namespace support
