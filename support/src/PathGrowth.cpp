// The middle of tree planning: one layer of growth for every branch still
// growing, and the rules by which branches join into trunks.
#include "support/src/GenerationStop.h"
#include "support/src/ModelSliceData.h"
#include "support/src/PathPlanning.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_set>

namespace support {

namespace {

// Pairs are searched within consecutive groups of this many candidates: the
// search is quadratic, and pairs across groups are never considered.
const size_t kPairGroup = 250;

// A node is free while no junction holds it as a child: `parent` is a weak link, so a reset link
// and a junction that is no longer owned both count as free.
bool isFree(const PathNode& node) {
    return node.parent.expired();
}

} // namespace

// Builds a tipless junction node at `point` with `left`'s model index. `right` may be null, which
// gives a single-child target as adjustPath uses. The node is kept alive in m_planned, because
// children point to it only through weak parent links.
PathNodePtr PathPlanning::makeJunction(const SupportPoint& point, const PathNodePtr& left,
                                       const PathNodePtr& right) {
    auto junction = std::make_shared<PathNode>();
    pushPathPoint(junction->points, point, false);
    junction->hasTip = false;
    junction->modelIndex = left->modelIndex;
    junction->leftChild = left;
    junction->rightChild = right;
    left->parent = junction;
    if (right)
        right->parent = junction;
    m_planned.push_back(junction);
    return junction;
}

// Runs the phases in order: top paths, middle growth, optimization and bottom paths, all on a copy
// of `paths`. Middle growth gets the progress range after its first tenth; for example, 20 to 70
// reports 25 first. The return value is 0 on every path.
int PathPlanning::generatePaths(const std::vector<SupportPath>& paths, NodeList& out,
                                qxmesh::ProgressCallback callback, void* user, int startPercent,
                                int endPercent) {
    if (paths.empty())
        return 0;
    m_roots.clear();
    m_planned.clear();
    std::vector<SupportPath> work = paths;
    prepareGrowth();
    generateTopPaths(work);
    const int mid = startPercent + (endPercent - startPercent) / 10;
    if (callback)
        callback(mid, user);
    generateMiddlePaths(work, callback, user, mid, endPercent);
    optimizePaths();
    generateBottomPaths();
    // What was planned and never reached is not part of any tree.
    m_planned.clear();
    // Only trees reached from m_roots survive the clearing of m_planned above.
    out = m_roots;
    return 0;
}

// Steps the frontier down one layer at a time, from its highest last point to layer 1. Each branch
// still growing is then finished at the plate or on the model, and the roots are collected.
// Progress moves by range/top per layer and is reported only when its integer part rises; 90
// points over 300 layers gives one report about every 3.3 layers.
void PathPlanning::generateMiddlePaths(const std::vector<SupportPath>& paths,
                                       qxmesh::ProgressCallback callback, void* user,
                                       int startPercent, int endPercent) {
    NodeList frontier;
    convertPathNode(paths, frontier);
    int32_t top = -1;
    for (const PathNodePtr& node : frontier)
        if (!node->points.empty())
            top = std::max(top, node->points.back().layer);
    if (top >= 1) {
        const double step = double(endPercent - startPercent) / double(top);
        double acc = 0.0;
        int reported = startPercent;
        for (int32_t layer = top; layer >= 1; --layer) {
            checkStop();
            // An emptied frontier skips growth but still checks for a stop on every remaining
            // layer.
            if (frontier.empty())
                continue;
            growPaths(frontier, layer);
            acc += step;
            const int value = int(startPercent + acc);
            if (callback && value > reported) {
                reported = value;
                callback(value, user);
            }
        }
    }

    // Whatever still grows runs on to the plate, or stops on the model below.
    for (const PathNodePtr& node : frontier) {
        checkStop();
        if (node->points.empty() || node->points.back().layer <= 0)
            continue;
        const SupportPoint last = node->points.back();
        SupportPoint end;
        end.layer = 0;
        const PathNodePtr parent = node->getParent();
        // With a target, the line from the last point through the junction is extended to layer 0.
        // Last at layer 10, x 0 and junction at layer 6, x 40 give g = 2.5 and end.x = 100. A
        // junction at or above the last layer is used as the end directly.
        if (parent && !parent->points.empty()) {
            const SupportPoint& j = parent->points.front();
            if (last.layer > j.layer) {
                const float g = float(last.layer) / float(last.layer - j.layer);
                end.x = int64_t(float(j.x - last.x) * g + float(last.x));
                end.y = int64_t(float(j.y - last.y) * g + float(last.y));
            } else {
                end.x = j.x;
                end.y = j.y;
            }
        } else {
            // Without a target the branch drops straight down. It ends on the first layer, going
            // down, whose model outline holds the point without clearance; if none does, it ends
            // on layer 0.
            node->hasFoot = true;
            end.x = last.x;
            end.y = last.y;
            for (int32_t l = last.layer; l >= 0; --l) {
                if (isPointInLayerPolygon(IntPoint(last.x, last.y), l, false)) {
                    end.layer = l;
                    break;
                }
            }
        }
        pushPathPoint(node->points, end, node->hasTip || node->hasFoot);
    }
    // A node with more than one point is a root itself. A single-point node is a junction that
    // never grew, so its branches become the roots instead.
    for (const PathNodePtr& node : frontier) {
        if (node->points.size() > 1) {
            node->hasFoot = true;
            m_roots.push_back(node);
            continue;
        }
        // A junction that never grew: its branches are the trees.
        for (const PathNodePtr& child : {node->leftChild, node->rightChild}) {
            if (!child)
                continue;
            child->hasFoot = true;
            m_roots.push_back(child);
        }
    }
}

// Grows one layer: merges branches closer than a post radius, pairs free branches, and retargets
// free branches that reach this layer. Every branch with a target is then stepped to the layer
// below. It lands when the post would touch the model, replans at the clearance zone, or hands
// over to its junction once that junction is reached.
void PathPlanning::growPaths(NodeList& frontier, int32_t layer) {
    const int32_t below = layer - 1;
    const int64_t postRadius = mmToMicrons(m_param.postSize * 0.5f);
    combinePaths(frontier, layer, postRadius);
    groupPaths(frontier, layer);
    for (const PathNodePtr& node : frontier)
        if (node && isFree(*node) && !node->hasFoot && !node->points.empty() &&
            node->points.back().layer >= layer)
            adjustPath(node);

    NodeList junctions;
    std::unordered_set<const PathNode*> recorded;
    // Entries are reset rather than erased inside the loop, so indices stay valid. Nulls are
    // removed at the end, and new junctions join the frontier only after that.
    const size_t count = frontier.size();
    for (size_t i = 0; i < count; ++i) {
        checkStop();
        const PathNodePtr node = frontier[i];
        if (!node || node->points.empty())
            continue;
        PathNodePtr parent = node->getParent();
        // Branches without a target, or whose last point already lies below `below`, wait for a
        // later layer.
        if (!parent || node->points.back().layer < below)
            continue;
        const bool keepAll = node->hasTip || node->hasFoot;
        const IntPoint q = positionAt(*node, below);
        IntPoint hit;
        if (m_sliceData->isNearPolygon(q, below, postRadius, &hit)) {
            // The post here would touch the model: land one layer above it,
            // on the nearest point of the model.
            if (node->points.size() == 1 && node->points.front().layer == layer) {
                // A junction placed on this layer that never grew: its children land instead, with
                // their last points moved onto the model.
                const PathNodePtr children[2] = {node->leftChild, node->rightChild};
                for (const PathNodePtr& child : children) {
                    if (!child)
                        continue;
                    child->points.back().x = hit.X;
                    child->points.back().y = hit.Y;
                    m_roots.push_back(child);
                    child->hasFoot = true;
                    endPathGrowth(child, layer);
                }
            } else {
                // A last point above this layer gets a new landing point on this layer; a last
                // point already on it is moved.
                if (node->points.back().layer > layer) {
                    pushPathPoint(node->points, pointOnLayer(hit, layer), keepAll);
                } else {
                    node->points.back().x = hit.X;
                    node->points.back().y = hit.Y;
                }
                node->hasFoot = true;
                endPathGrowth(node, layer);
                m_roots.push_back(node);
            }
            frontier[i].reset();
            continue;
        }
        if (isPointInLayerPolygon(q, below, true)) {
            // Heading into the clearance zone: plan anew from here.
            if (node->points.back().layer > layer)
                pushPathPoint(node->points, pointOnLayer(positionAt(*node, layer), layer), keepAll);
            else if (!parent->points.empty() && parent->points.front().layer < 1)
                parent->hasFoot = false;
            // The old plans below are dropped, and a new target up to m_adjustLayers lower is set.
            // When the point already lies on this layer and the old target was on the plate, that
            // target's foot flag is cleared first.
            endPathGrowth(node, layer);
            adjustPath(node);
            if (below == 0)
                node->hasFoot = false;
            // adjustPath made a new junction, so the parent is fetched again.
            parent = node->getParent();
        }
        // Once the target lies at or above `below`, the branch ends at the junction point and
        // leaves the frontier. The junction joins the frontier once, even when both of its
        // children arrive here.
        if (parent && !parent->points.empty() && parent->points.front().layer >= below) {
            pushPathPoint(node->points, parent->points.front(), node->hasTip || parent->hasFoot);
            node->hasFoot = false;
            if (recorded.insert(parent.get()).second)
                junctions.push_back(parent);
            frontier[i].reset();
        }
    }
    frontier.erase(std::remove(frontier.begin(), frontier.end(), nullptr), frontier.end());
    frontier.insert(frontier.end(), junctions.begin(), junctions.end());
}

// For each branch reaching this layer, takes the first other branch less than `radius` away and
// joins the two at their midpoint, lowered by half their distance over the slope. It skips a
// branch whose two-child junction is within `radius` in height. It also skips a partner that lies
// farther away than the branch's own target. Both branches stay on the frontier, with the new
// junction as their target.
void PathPlanning::combinePaths(NodeList& frontier, int32_t layer, int64_t radius) {
    const float h = layerHeightMicrons();
    const double radius2 = double(radius) * double(radius);
    for (size_t i = 0; i < frontier.size(); ++i) {
        checkStop();
        const PathNodePtr a = frontier[i];
        if (!a || a->points.empty() || a->points.back().layer < layer)
            continue;
        const PathNodePtr planned = a->getParent();
        if (planned && planned->leftChild && planned->rightChild && !planned->points.empty() &&
            mmToMicrons(float(layer - planned->points.front().layer) * m_param.layerHeight) <=
                radius)
            continue; // about to meet its partner anyway
        const IntPoint pa = positionAt(*a, layer);
        PathNodePtr b;
        IntPoint pb;
        int64_t dist2 = 0;
        for (const PathNodePtr& other : frontier) {
            if (!other || other == a || other->points.empty() || other->points.back().layer < layer)
                continue;
            const IntPoint p = positionAt(*other, layer);
            const double dx = double(p.X - pa.X), dy = double(p.Y - pa.Y);
            const int64_t d = int64_t(dx * dx + dy * dy);
            // Strictly closer than the radius; an equal distance does not merge.
            if (!(double(d) < radius2))
                continue;
            if (planned && !planned->points.empty()) {
                const double jx = double(planned->points.front().x - pa.X);
                const double jy = double(planned->points.front().y - pa.Y);
                if (!(int64_t(jx * jx + jy * jy) > d))
                    continue;
            }
            b = other;
            pb = p;
            dist2 = d;
            break;
        }
        if (!b)
            continue;
        // Both old plans are undone before the pair is tied to the new junction.
        endPathGrowth(a, layer);
        endPathGrowth(b, layer);
        SupportPoint j;
        j.x = (pa.X + pb.X) / 2;
        j.y = (pa.Y + pb.Y) / 2;
        // The distance is truncated to whole units before halving.
        const float reach = float(int(std::sqrt(double(dist2))));
        // Near the plate half the distance over the slope can reach below
        // layer 0; the junction then lies on the plate.
        j.layer = std::max(0, int32_t(float(layer) - reach * 0.5f * m_invTanAngle / h));
        makeJunction(j, a, b);
    }
    // No entry is reset here, so only nulls already present are removed.
    frontier.erase(std::remove(frontier.begin(), frontier.end(), nullptr), frontier.end());
}

// Candidates are the free branches above the base layers, plus each distinct planned junction of
// the frontier. The best pair is joined repeatedly and replaced by its junction, so junctions can
// pair again into larger trees. With no free branch above the base layers nothing is paired.
// `layer` is unused.
void PathPlanning::groupPaths(NodeList& frontier, int32_t layer) {
    (void)layer;
    NodeList candidates;
    for (const PathNodePtr& node : frontier)
        if (node && isFree(*node) && !node->points.empty() &&
            node->points.back().layer > m_param.baseLayers)
            candidates.push_back(node);
    if (candidates.empty())
        return;
    std::unordered_set<const PathNode*> seen;
    for (const PathNodePtr& node : frontier) {
        if (!node)
            continue;
        const PathNodePtr parent = node->getParent();
        if (parent && seen.insert(parent.get()).second)
            candidates.push_back(parent);
    }
    NodePair pair;
    SupportPoint j;
    while (getValidNodePair(pair, j, candidates)) {
        checkStop();
        const PathNodePtr junction = makeJunction(j, pair.first, pair.second);
        pair.first->hasFoot = false;
        pair.second->hasFoot = false;
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const PathNodePtr& n) {
                                            return n == pair.first || n == pair.second;
                                        }),
                         candidates.end());
        candidates.push_back(junction);
    }
}

// Up to kPairGroup candidates are searched together. Beyond that each consecutive block is
// searched alone and the smallest cost wins; 600 candidates give blocks 0–249, 250–499 and
// 500–599.
bool PathPlanning::getValidNodePair(NodePair& pair, SupportPoint& junction,
                                    const NodeList& candidates) const {
    if (candidates.empty())
        return false;
    if (candidates.size() <= kPairGroup) {
        float best = std::numeric_limits<float>::max();
        return getValidNodePairGroup(pair, junction, best, candidates);
    }
    bool found = false;
    float bestOverall = std::numeric_limits<float>::max();
    NodeList group;
    for (size_t start = 0; start < candidates.size(); start += kPairGroup) {
        const size_t end = std::min(candidates.size(), start + kPairGroup);
        group.assign(candidates.begin() + long(start), candidates.begin() + long(end));
        NodePair groupPair;
        SupportPoint groupJunction;
        float best = std::numeric_limits<float>::max();
        if (getValidNodePairGroup(groupPair, groupJunction, best, group) && best < bestOverall) {
            bestOverall = best;
            pair = groupPair;
            junction = groupJunction;
            found = true;
        }
    }
    return found;
}

// Cost is the plane distance plus the horizontal reach of the layer gap. It keeps the pair with
// the smallest positive cost below both `best` and m_maxMergeDistance whose junction lies at or
// above the base layers and outside the clearance zone. `best` is read and lowered, so it carries
// the bound from pair to pair.
bool PathPlanning::getValidNodePairGroup(NodePair& pair, SupportPoint& junction, float& best,
                                         const NodeList& candidates) const {
    const float h = layerHeightMicrons();
    bool found = false;
    for (const PathNodePtr& a : candidates) {
        if (!isFree(*a) || a->points.empty())
            continue;
        const SupportPoint& la = a->points.back();
        for (const PathNodePtr& b : candidates) {
            if (b == a || !isFree(*b) || b->points.empty())
                continue;
            const SupportPoint& lb = b->points.back();
            // The cost is never below either axis difference, so such pairs cannot win.
            if (float(std::llabs(la.x - lb.x)) > best || float(std::llabs(la.y - lb.y)) > best)
                continue;
            const float d = a->distance(lb);
            float sum = d, difference = d;
            if (la.layer != lb.layer) {
                // The gap is scaled by 1000 and rounded before use: a gap of 4 with layer height
                // 0.05 and m_tanAngle 1 gives 200.
                const float reach =
                    float(int64_t(float(std::abs(la.layer - lb.layer)) * 1000.0f + 0.5f)) *
                    m_param.layerHeight * m_tanAngle;
                sum = d + reach;
                difference = d - reach;
            }
            if (!(sum > 0.0f && sum < best && sum < float(m_maxMergeDistance)))
                continue;
            const SupportPoint& lower = la.layer < lb.layer ? la : lb;
            const SupportPoint& upper = la.layer < lb.layer ? lb : la;
            SupportPoint j;
            // When the horizontal slack is within one layer height, the junction goes one layer
            // straight below the lower point.
            if (difference <= h) {
                j = lower;
                j.layer = lower.layer - 1;
            } else {
                // t runs from the upper point towards the lower, and is 0.5 for equal layers. For
                // example, d 1000, h 50 and m_invTanAngle 1 give the midpoint, 10 layers below.
                const float t = (sum * 0.5f) / d;
                j.x = int64_t(float(lower.x - upper.x) * t + float(upper.x));
                j.y = int64_t(float(lower.y - upper.y) * t + float(upper.y));
                j.layer =
                    lower.layer - int32_t(int64_t((difference + h) * m_invTanAngle * 0.5f / h));
            }
            // The trunk below the junction is a post: it must fit there.
            if (j.layer < m_param.baseLayers ||
                isPointInLayerPolygon(IntPoint(j.x, j.y), j.layer, true))
                continue;
            best = sum;
            pair = NodePair(a, b);
            junction = j;
            found = true;
        }
    }
    return found;
}

// The new target comes from getValidPathPoint, searching m_adjustLayers down. Failing that, it
// lies straight below, clamped at layer 0. It is attached as a single-child junction.
void PathPlanning::adjustPath(const PathNodePtr& node) {
    const SupportPoint& last = node->points.back();
    SupportPoint target;
    if (!getValidPathPoint(target, last, m_adjustLayers, false)) {
        target = last;
        target.layer = std::max(0, last.layer - m_adjustLayers);
    }
    makeJunction(target, node, nullptr);
}

void PathPlanning::endPathGrowth(const PathNodePtr& node, int32_t layer) {
    // Undoes the plans below a branch that stops, down to the first free node;
    // a loop, as chains of targets can be long.
    PathNodePtr current = node;
    while (current) {
        const PathNodePtr parent = current->getParent();
        if (!parent)
            return;
        PathNodePtr sibling;
        // A node found under neither child slot is still detached, and has no sibling.
        if (parent->leftChild == current) {
            parent->leftChild.reset();
            sibling = parent->rightChild;
        } else if (parent->rightChild == current) {
            parent->rightChild.reset();
            sibling = parent->leftChild;
        }
        current->parent.reset();
        // A sibling that still reaches this layer keeps the junction and gets a point on this
        // layer. A sibling already below this layer is cut loose.
        if (sibling && !sibling->points.empty()) {
            if (sibling->points.back().layer < layer) {
                sibling->parent.reset();
                (parent->leftChild == sibling ? parent->leftChild : parent->rightChild).reset();
            } else {
                pushPathPoint(sibling->points, pointOnLayer(positionAt(*sibling, layer), layer),
                              sibling->hasTip);
            }
        }
        current = parent;
    }
}

} // namespace support
