#include "support/src/PathPlanning.h"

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
    // Exact in 64 bits for plate-sized coordinates (below 2^31 micrometres).
    if ((p.y - a.y) * (a.x - b.x) == (a.y - b.y) * (p.x - a.x))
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

    const AABB2i box = m_sliceData->layerAABB(from.layer, m_clearance);
    if (box.maxX > box.minX && box.maxY > box.minY && !box.contains(p)) {
        // Outside everything of this layer: lean towards the models.
        out.x = from.x < box.minX ? from.x + reach : from.x > box.maxX ? from.x - reach : from.x;
        out.y = from.y < box.minY ? from.y + reach : from.y > box.maxY ? from.y - reach : from.y;
        return true;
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
    const AABB2i target = m_sliceData->layerAABB(out.layer, m_clearance);
    const bool useClearance = !tipMode;
    for (const IntPoint& c : candidates) {
        if (!target.contains(c) || isPointInLayerPolygon(c, out.layer, useClearance) ||
            isPointInLayerPolygon(c, from.layer, useClearance))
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
        if (path.points.empty() || !(path.normal.z < -0.001f))
            continue;
        const SupportPoint first = path.points.front();
        SupportPoint end;
        end.layer = std::max(0, path.points.back().layer - m_param.tipLayers);
        end.x = first.x + int64_t((h / path.normal.z) * path.normal.x);
        end.y = first.y + int64_t((h / path.normal.z) * path.normal.y);
        if (isPointInLayerPolygon(IntPoint(end.x, end.y), end.layer, false)) {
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
    for (const PathNodePtr& root : m_roots)
        optimizePath(root);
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
        backAdjustPath(root, root->points.back(), d);
    }
}

bool PathPlanning::backAdjustPath(const PathNodePtr& node, const SupportPoint& endPoint,
                                  int32_t layers) {
    // A copy: the end is often the node's own last point, which the cut drops.
    const SupportPoint end = endPoint;
    const int32_t top = end.layer + layers;
    if (!node->points.empty() && node->points.front().layer >= top) {
        std::vector<SupportPoint>& points = node->points;
        const bool keepAll = node->hasTip || node->hasFoot;
        size_t k = 0;
        for (size_t i = 0; i + 1 < points.size(); ++i)
            if (points[i].layer >= top)
                k = i;
        if (layers < 1 || points[k].layer < 1) {
            if (end.layer < points.back().layer)
                pushPathPoint(points, end, keepAll);
        } else {
            const SupportPoint from = points[k];
            points.resize(k + 1);
            pushPathPoint(points, pointOnLayer(calcInterpolationPoint(from, end, top), top),
                          keepAll);
            pushPathPoint(points, end, keepAll);
        }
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
