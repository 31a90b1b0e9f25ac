#include "support/src/PathPlanning.h"

#include "support/src/GenerationStop.h"
#include "support/src/ModelSliceData.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

const float kDegree = 0.017453292f;
const float kHalfSqrt2 = 0.70710677f;

} // namespace

void PathPlanning::setSupportParam(const SupportParam& param) {
    m_param = param;
    m_tanAngle = std::tan(std::min(param.overhangAngle, 45.0f) * kDegree);
    m_invTanAngle = 1.0f / m_tanAngle;
}

void PathPlanning::prepareGrowth() {
    m_clearance = mmToMicrons(0.65f * m_param.postSize);
    m_maxMergeDistance = mmToMicrons(m_param.postSize) * 8;
    m_adjustLayers = 10;
}

bool PathPlanning::postTouches(const IntPoint& p, int32_t layer) const {
    return m_sliceData->isNearPolygon(p, layer, mmToMicrons(m_param.postSize * 0.5f));
}

int64_t PathPlanning::clearanceAt(int32_t layer) const {
    return std::max(m_clearance, m_sliceData->clearance(layer));
}

float PathPlanning::layerHeightMicrons() const {
    return float(mmToMicrons(m_param.layerHeight));
}

IntPoint PathPlanning::calcInterpolationPoint(const SupportPoint& upper, const SupportPoint& lower,
                                              int32_t layer) {
    if (layer == upper.layer || upper.layer == lower.layer)
        return IntPoint(upper.x, upper.y);
    if (layer == lower.layer)
        return IntPoint(lower.x, lower.y);
    const float t = float(layer - upper.layer) / float(lower.layer - upper.layer);
    return IntPoint(int64_t(float(lower.x - upper.x) * t + float(upper.x)),
                    int64_t(float(lower.y - upper.y) * t + float(upper.y)));
}

IntPoint PathPlanning::positionAt(const PathNode& node, int32_t layer) {
    const SupportPoint& last = node.points.back();
    const PathNodePtr parent = node.getParent();
    if (!parent || parent->points.empty())
        return IntPoint(last.x, last.y);
    return calcInterpolationPoint(last, parent->points.front(), layer);
}

bool PathPlanning::isPointInLayerPolygon(const IntPoint& p, int32_t layer,
                                         bool useClearance) const {
    int32_t model = -1;
    return m_sliceData->isPointInPolygon(p, layer, useClearance, model);
}

void PathPlanning::pushPathPoint(std::vector<SupportPoint>& points, const SupportPoint& p,
                                 bool keepAll) const {
    if (keepAll || points.size() < 2 || p.layer == 0) {
        points.push_back(p);
        return;
    }
    SupportPoint& a = points[points.size() - 1];
    const SupportPoint& b = points[points.size() - 2];
    // Only a point that continues the line B-A in space replaces A: one on
    // the line in the plane but at another slope (a drop straight down after
    // a lean) would turn the built branch off the way that was tested.
    // Exact in 64 bits for plate-sized coordinates (below 2^31 micrometres).
    const int64_t dl = int64_t(p.layer - a.layer), al = int64_t(a.layer - b.layer);
    if ((a.x - b.x) * dl == (p.x - a.x) * al && (a.y - b.y) * dl == (p.y - a.y) * al)
        a = p;
    else
        points.push_back(p);
}

bool PathPlanning::getValidPathPoint(SupportPoint& out, const SupportPoint& from, int32_t layers,
                                     bool tipMode) const {
    out.layer = std::max(0, from.layer - layers);
    const float drop =
        float(mmToMicrons(float(std::min(layers, from.layer)) * m_param.layerHeight));
    const int64_t reach = int64_t(drop * m_tanAngle);
    const IntPoint p(from.x, from.y);

    // A post at the end of the drop must fit there: a branch's end keeps out
    // of the clearance zone, which is as wide as the post or the base built
    // at that layer with a margin; a tip, which touches the model above, only
    // needs room for the post it widens to, and its start has to miss the
    // model.
    auto fits = [&](const IntPoint& c) {
        if (tipMode)
            return !postTouches(c, out.layer) && !isPointInLayerPolygon(c, from.layer, false);
        return !isPointInLayerPolygon(c, out.layer, true) &&
               !isPointInLayerPolygon(c, from.layer, true);
    };
    const AABB2i box = m_sliceData->layerAABB(from.layer, clearanceAt(from.layer));
    const bool outside = box.maxX > box.minX && box.maxY > box.minY && !box.contains(p);
    if (outside) {
        // Outside everything of this layer: lean towards the models, where
        // the post still fits.
        const IntPoint lean(from.x < box.minX   ? from.x + reach
                            : from.x > box.maxX ? from.x - reach
                                                : from.x,
                            from.y < box.minY   ? from.y + reach
                            : from.y > box.maxY ? from.y - reach
                                                : from.y);
        if (fits(lean)) {
            out.x = lean.X;
            out.y = lean.Y;
            return true;
        }
    }
    const int64_t d = int64_t(float(reach) * kHalfSqrt2);
    const IntPoint candidates[9] = {
        p,
        IntPoint(p.X + reach, p.Y),
        IntPoint(p.X - reach, p.Y),
        IntPoint(p.X, p.Y + reach),
        IntPoint(p.X, p.Y - reach),
        IntPoint(p.X + d, p.Y + d),
        IntPoint(p.X + d, p.Y - d),
        IntPoint(p.X - d, p.Y + d),
        IntPoint(p.X - d, p.Y - d),
    };
    // Near the models a branch stays within their box; one that could not
    // lean towards them may go anywhere it fits.
    const AABB2i target = m_sliceData->layerAABB(out.layer, clearanceAt(out.layer));
    for (const IntPoint& c : candidates) {
        if ((!outside && !target.contains(c)) || !fits(c))
            continue;
        out.x = c.X;
        out.y = c.Y;
        return true;
    }
    return false;
}

bool PathPlanning::isHitLayerPolygon(const IntPoint& p, float radius, int32_t layer,
                                     IntPoint& hit) const {
    const int64_t d = mmToMicrons(radius * 0.8f);
    const int64_t e = int64_t(float(d) * kHalfSqrt2);
    const IntPoint probes[9] = {
        p,
        IntPoint(p.X + d, p.Y),
        IntPoint(p.X - d, p.Y),
        IntPoint(p.X, p.Y + d),
        IntPoint(p.X, p.Y - d),
        IntPoint(p.X + e, p.Y + e),
        IntPoint(p.X - e, p.Y - e),
        IntPoint(p.X - e, p.Y + e),
        IntPoint(p.X + e, p.Y - e),
    };
    for (const IntPoint& q : probes) {
        if (isPointInLayerPolygon(q, layer, false)) {
            hit = q;
            return true;
        }
    }
    return false;
}

void PathPlanning::generateTopPaths(std::vector<SupportPath>& paths) const {
    const float h = float(mmToMicrons(float(m_param.tipLayers) * m_param.layerHeight));
    for (SupportPath& path : paths) {
        checkStop();
        if (path.points.empty() || !(path.normal.z < -0.001f))
            continue;
        const SupportPoint first = path.points.front();
        SupportPoint end;
        end.layer = std::max(0, path.points.back().layer - m_param.tipLayers);
        end.x = first.x + int64_t((h / path.normal.z) * path.normal.x);
        end.y = first.y + int64_t((h / path.normal.z) * path.normal.y);
        // The tip widens to the post at its end: the post must fit there.
        if (postTouches(IntPoint(end.x, end.y), end.layer)) {
            SupportPoint free;
            if (getValidPathPoint(free, first, m_param.tipLayers, true))
                pushPathPoint(path.points, free, path.hasTip);
        } else {
            pushPathPoint(path.points, end, path.hasTip);
        }
    }
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [](const SupportPath& p) { return p.points.size() < 2; }),
                paths.end());
}

void PathPlanning::convertPathNode(const std::vector<SupportPath>& paths, NodeList& out) {
    out.reserve(out.size() + paths.size());
    for (const SupportPath& path : paths)
        out.push_back(std::make_shared<PathNode>(path));
}

void PathPlanning::optimizePaths() {
    for (const PathNodePtr& root : m_roots) {
        checkStop();
        optimizePath(root);
    }
}

void PathPlanning::optimizePath(const PathNodePtr& start) {
    // Chains of single children are joined in a loop; only real forks recurse,
    // so the depth is that of the tree's forks.
    const PathNodePtr& node = start;
    for (;;) {
        const bool hasLeft = bool(node->leftChild), hasRight = bool(node->rightChild);
        if (hasLeft == hasRight)
            break;
        PathNodePtr child = hasLeft ? node->leftChild : node->rightChild;
        node->leftChild.reset();
        node->rightChild.reset();
        std::vector<SupportPoint> joined = child->points;
        for (size_t i = 1; i < node->points.size(); ++i) {
            const SupportPoint& p = node->points[i];
            if (joined.size() >= 2) {
                SupportPoint& a = joined[joined.size() - 1];
                const SupportPoint& b = joined[joined.size() - 2];
                const int64_t dl = int64_t(p.layer - a.layer), al = int64_t(a.layer - b.layer);
                if ((a.x - b.x) * dl == (p.x - a.x) * al && (a.y - b.y) * dl == (p.y - a.y) * al) {
                    a = p;
                    continue;
                }
            }
            joined.push_back(p);
        }
        node->points = std::move(joined);
        node->leftChild = child->leftChild;
        node->rightChild = child->rightChild;
        if (node->leftChild)
            node->leftChild->parent = node;
        if (node->rightChild)
            node->rightChild->parent = node;
        node->hasTip = child->hasTip;
    }
    if (node->leftChild)
        optimizePath(node->leftChild);
    if (node->rightChild)
        optimizePath(node->rightChild);
}

void PathPlanning::generateBottomPaths() {
    NodeList roots;
    roots.swap(m_roots);
    for (const PathNodePtr& root : roots) {
        checkStop();
        if (root->points.empty())
            continue;
        const int32_t first = root->points.front().layer;
        const int32_t last = root->points.back().layer;
        if (last == 0 && root->hasFoot && m_param.baseLayers == 0)
            root->hasFoot = false;
        if (last >= 1 && root->hasTip && first - last < 2 * m_param.tipLayers)
            continue; // too short for a tip above and a contact below
        int32_t d = last >= 1 ? m_param.tipLayers : m_param.baseLayers;
        if (first <= d)
            d = first - (root->hasTip ? m_param.tipLayers : 0);
        // Nor does the run reach into the tip of a root a little longer.
        if (root->hasTip)
            d = std::min(d, first - last - m_param.tipLayers);
        const SupportPoint end = root->points.back();
        if (d >= 1 && !runsFit(*root, end, d)) {
            // The straight run would not keep clear of the model: the root
            // keeps the way it grew, and on the plate it stands without a
            // base, which would not fit either.
            if (last == 0)
                root->hasFoot = false;
            m_roots.push_back(root);
            continue;
        }
        backAdjustPath(root, end, d);
    }
}

// The node's points with the last `layers` layers above `end` made a straight
// run into it; `cut` is the index of the last point kept before the run, or
// -1 when the points only gain the end.
std::vector<SupportPoint> PathPlanning::straightRun(const PathNode& node, const SupportPoint& end,
                                                    int32_t layers, int& cut) const {
    std::vector<SupportPoint> points = node.points;
    const int32_t top = end.layer + layers;
    const bool keepAll = node.hasTip || node.hasFoot;
    size_t k = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].layer >= top)
            k = i;
    if (layers < 1 || points[k].layer < 1) {
        cut = -1;
        if (end.layer < points.back().layer)
            pushPathPoint(points, end, keepAll);
        return points;
    }
    cut = int(k);
    const SupportPoint from = points[k];
    points.resize(k + 1);
    // A point already on the run's top layer starts the run itself.
    if (from.layer != top)
        pushPathPoint(points, pointOnLayer(calcInterpolationPoint(from, end, top), top), keepAll);
    pushPathPoint(points, end, keepAll);
    return points;
}

bool PathPlanning::runsFit(const PathNode& node, const SupportPoint& end, int32_t layers) const {
    const int32_t top = end.layer + layers;
    if (node.points.empty())
        return true;
    if (node.points.front().layer < top) {
        // The junction lies within the run: its branches run to the end.
        for (const PathNodePtr& child : {node.leftChild, node.rightChild})
            if (child && !runsFit(*child, end, layers))
                return false;
        return true;
    }
    int cut = -1;
    straightRun(node, end, layers, cut);
    if (cut < 0)
        return true;
    const SupportPoint& from = node.points[size_t(cut)];
    const SupportPoint run = pointOnLayer(calcInterpolationPoint(from, end, top), top);
    const int64_t post = mmToMicrons(m_param.postSize * 0.5f);
    const int64_t tip = mmToMicrons(m_param.tipSize * 0.5f);
    const int64_t base = mmToMicrons(m_param.baseSize * 0.5f);
    // Above the run: the post, or the tip widening to it below a contact.
    const bool fromTip = cut == 0 && node.hasTip;
    const int32_t span = std::max(1, from.layer - top);
    for (int32_t l = from.layer - 1; l > top; --l) {
        const int64_t radius = fromTip ? tip + (post - tip) * (from.layer - l) / span : post;
        if (m_sliceData->isNearPolygon(calcInterpolationPoint(from, run, l), l, radius))
            return false;
    }
    // The run: a base widening to the plate, or a foot narrowing onto the
    // model (its contact layer is the model's own).
    const bool onPlate = end.layer == 0;
    for (int32_t l = top; l >= (onPlate ? 0 : end.layer + 1); --l) {
        const int64_t radius = onPlate ? post + (base - post) * (top - l) / layers
                                       : tip + (post - tip) * (l - end.layer) / layers;
        if (m_sliceData->isNearPolygon(calcInterpolationPoint(run, end, l), l, radius))
            return false;
    }
    return true;
}

bool PathPlanning::backAdjustPath(const PathNodePtr& node, const SupportPoint& endPoint,
                                  int32_t layers) {
    // A copy: the end is often the node's own last point, which the cut drops.
    const SupportPoint end = endPoint;
    const int32_t top = end.layer + layers;
    if (!node->points.empty() && node->points.front().layer >= top) {
        int cut = -1;
        node->points = straightRun(*node, end, layers, cut);
        m_roots.push_back(node);
        return true;
    }
    // The junction lies within the run: its branches run straight to the end.
    bool any = false;
    PathNodePtr children[2] = {node->leftChild, node->rightChild};
    for (int side = 0; side < 2; ++side) {
        const PathNodePtr& child = children[side];
        if (!child)
            continue;
        child->hasFoot = node->hasFoot;
        if (backAdjustPath(child, end, layers)) {
            any = true;
        } else {
            child->parent.reset();
            (side == 0 ? node->leftChild : node->rightChild).reset();
        }
    }
    return any;
}

bool PathPlanning::checkPath(const SupportPath& path) const {
    const std::vector<SupportPoint>& points = path.points;
    if (points.empty())
        return true;
    int32_t b = points.front().layer - m_param.tipLayers;
    const int32_t a = points.back().layer;
    if (b <= a)
        return true;
    size_t i = points.size() > 1 && points[1].layer > b ? 1 : 0;
    while (i + 1 < points.size()) {
        const IntPoint q = calcInterpolationPoint(points[i], points[i + 1], b);
        if (isPointInLayerPolygon(q, b, false))
            return false;
        const int32_t old = b--;
        if (b <= a)
            return true;
        if (old <= points[i + 1].layer)
            ++i;
    }
    return true;
}

} // namespace support
