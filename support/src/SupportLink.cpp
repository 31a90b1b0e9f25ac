/*
 * Braces support pillars with zig-zag link segments, then prunes them. makeFullLinks gives every
 * pillar a SupportNode and, for pairs in range, makeLinks finds the layers both pillars can offer,
 * lays out alternating layers on each and turns each step into a two-point PathNode unless it
 * crosses the model. Both nodes record the same segments. reduceLinks cuts links through
 * eraseLink, which drops the neighbour's matching record, empties the shared segments and nulls
 * its own slot for compact to sweep. Nodes point at one another by raw pointer, so the node vector
 * must outlive both stages.
 */
#include "support/src/SupportLink.h"

#include "support/src/GenerationStop.h"
#include "support/src/ModelSliceData.h"
#include "support/src/SupportParam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace support {

namespace {

const float kPi = 3.14159265f;

// The vector from a node's tip to its neighbour's and its length.
struct Arm {
    int64_t x, y;
    float length;
};

Arm arm(const SupportNode& from, const SupportNode& to) {
    Arm a{to.x - from.x, to.y - from.y, 0.0f};
    a.length = float(std::sqrt(double(a.x) * double(a.x) + double(a.y) * double(a.y)));
    return a;
}

// A cosine computed in single precision can land just outside [-1, 1] for
// tips in a row; acos of that would be NaN.
float angleBetween(const Arm& u, const Arm& w) {
    const float c = float(u.x * w.x + u.y * w.y) / (u.length * w.length);
    return std::acos(std::max(-1.0f, std::min(1.0f, c)));
}

// Removes the slots eraseLink nulled at this node; nulling instead of erasing keeps indices valid
// inside the callers' loops until this sweep.
void compact(SupportNode& node) {
    node.links.erase(std::remove_if(node.links.begin(), node.links.end(),
                                    [](const SupportLinkInfo& l) { return !l.neighbour; }),
                     node.links.end());
}

} // namespace

void SupportLink::init(ModelSliceData* cache, const SupportParam& param) {
    sliceData = cache;
    touchPlateOnly = param.touchPlateOnly;
    // All distances are whole microns, rounded: spacing 4 mm gives linkDistance 6000,
    // farLinkDistance 14000 and idealDistance 2000, and postSize 0.8 mm gives minLinkDistance
    // 1000.
    minLinkDistance = float(int64_t(double(param.postSize) * 1.25 * 1000.0 + 0.5));
    linkDistance = float(int64_t(1.5 * double(param.spacing) * 1000.0 + 0.5));
    farLinkDistance = float(int64_t(3.5 * double(param.spacing) * 1000.0 + 0.5));
    idealDistance = float(int64_t(double(param.spacing) * 0.5 * 1000.0 + 0.5));
    // The larger gap from idealDistance to zero or to linkDistance, so each distance term in the
    // scores stays in [0, 1] for arms up to linkDistance; spacing 4 mm gives max(4000, 2000) =
    // 4000.
    distanceSpan =
        linkDistance - idealDistance > idealDistance ? linkDistance - idealDistance : idealDistance;
    layerHeightUm = int32_t(mmToMicrons(param.layerHeight));
    layersPerMm = int32_t(1.0f / param.layerHeight);
    topGapLayers = std::max(param.tipLayers, layersPerMm);
    // minRiseLayers, three post sizes of height, is the least climb riseFor allows; tallLayers,
    // five post sizes, separates tall pillars from short ones when pruning.
    minRiseLayers = int32_t(3.0f * param.postSize / param.layerHeight);
    tallLayers = int32_t(param.postSize * 5.0f / param.layerHeight);
    linkAngle = 0.7853982f;
}

// Pillars are appended only after reduceLinks, because eraseRemovedDstNodes drops every entry of
// out with no points and would also drop a pillar with an empty points list.
void SupportLink::linkSupports(const std::vector<PathNodePtr>& pillars,
                               std::vector<PathNodePtr>& out) {
    // Owns the SupportNode objects that links point at by raw pointer.
    std::vector<std::shared_ptr<SupportNode>> nodes;
    makeFullLinks(pillars, out, nodes);
    reduceLinks(nodes, out);
    out.insert(out.end(), pillars.begin(), pillars.end());
}

void SupportLink::makeFullLinks(const std::vector<PathNodePtr>& pillars,
                                std::vector<PathNodePtr>& out,
                                std::vector<std::shared_ptr<SupportNode>>& nodes) {
    nodes.clear();
    std::vector<bool> eligible;
    for (const PathNodePtr& p : pillars) {
        auto node = std::make_shared<SupportNode>();
        if (!p->points.empty()) {
            node->x = p->points.front().x;
            node->y = p->points.front().y;
            // The front point is the tip and the back point the foot, so height is the pillar's
            // span in layers; an empty pillar keeps the zero defaults.
            node->height = p->points.front().layer - p->points.back().layer;
        }
        nodes.push_back(node);
        // Every pillar gets a node so indices match pillars, but an ineligible one never links;
        // with touchPlateOnly only pillars whose foot is on layer 0 qualify.
        eligible.push_back(!p->points.empty() && (!touchPlateOnly || p->points.back().layer == 0));
    }
    const size_t n = pillars.size();
    for (size_t i = 0; i < n; ++i) {
        checkStop();
        for (size_t j = i + 1; j < n; ++j)
            if (eligible[i] && eligible[j])
                makeLinks(pillars[i], pillars[j], out, *nodes[i], *nodes[j], linkDistance);
    }
    // A pillar left with no link after the first pass tries every other eligible pillar, in either
    // index order, out to farLinkDistance.
    for (size_t i = 0; i < n; ++i) {
        checkStop();
        if (!eligible[i] || !nodes[i]->links.empty())
            continue;
        for (size_t j = 0; j < n; ++j)
            if (j != i && eligible[j])
                makeLinks(pillars[i], pillars[j], out, *nodes[i], *nodes[j], farLinkDistance);
    }
}

int32_t SupportLink::riseFor(double distance) const {
    // With linkAngle at pi/4 the tangent is about 1: with layerHeightUm 100, tips 6000 microns
    // apart give 60 layers, unless minRiseLayers is larger.
    const double n = std::round(std::tan(double(linkAngle)) * distance / double(layerHeightUm));
    return std::max(int32_t(n), minRiseLayers);
}

void SupportLink::makeLinks(const PathNodePtr& a, const PathNodePtr& b,
                            std::vector<PathNodePtr>& out, SupportNode& na, SupportNode& nb,
                            float maxDistance) {
    const double dx = double(na.x - nb.x), dy = double(na.y - nb.y);
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < double(minLinkDistance) || dist > double(maxDistance))
        return;
    const int32_t v = riseFor(dist);
    int32_t aLow, aHigh, bLow, bHigh;
    if (!getZSection(*a, *b, v, aLow, aHigh, bLow, bHigh))
        return;
    std::vector<int32_t> za, zb;
    // The pillar with the shorter usable span is laid out first, so its layers set the pattern the
    // other follows.
    if (aHigh - aLow < bHigh - bLow)
        layoutNodeZ(aLow, aHigh, bLow, bHigh, v, za, zb);
    else
        layoutNodeZ(bLow, bHigh, aLow, aHigh, v, zb, za);
    if (!za.empty() && !zb.empty())
        linkNodeZList(a, b, za, zb, out, na, nb);
}

bool SupportLink::getZSection(const PathNode& a, const PathNode& b, int32_t v, int32_t& aLow,
                              int32_t& aHigh, int32_t& bLow, int32_t& bHigh) const {
    if (a.points.empty() || b.points.empty())
        return false;
    // Usable span: from layersPerMm above the foot up to topGapLayers below the tip.
    aLow = a.points.back().layer + layersPerMm;
    aHigh = a.points.front().layer - topGapLayers;
    bLow = b.points.back().layer + layersPerMm;
    bHigh = b.points.front().layer - topGapLayers;
    if (aLow > bHigh + v || (aLow >= aHigh && bLow >= bHigh) || aHigh < bLow - v)
        return false;
    // Clips each end so the two spans start and finish within v of each other: with aLow 20, bLow
    // 100 and v 30, aLow becomes 70.
    if (aLow < bLow - v)
        aLow = bLow - v;
    else if (bLow < aLow - v)
        bLow = aLow - v;
    if (aHigh > bHigh + v)
        aHigh = bHigh + v;
    else if (bHigh > aHigh + v)
        bHigh = aHigh + v;
    return true;
}

void SupportLink::layoutNodeZ(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t v,
                              std::vector<int32_t>& z1, std::vector<int32_t>& z2) {
    z1.clear();
    z2.clear();
    // A long span gets layers every 2v with the remainder split across both ends: lo1 0, hi1 250,
    // v 30 leaves remainder 10, so z1 = 5, 65, 125, 185, 245.
    if (hi1 - lo1 > 2 * v) {
        for (int32_t z = lo1 + ((hi1 - lo1) % (2 * v)) / 2; z <= hi1; z += 2 * v)
            z1.push_back(z);
    } else {
        z1.push_back(getBestZ1(lo1, hi1, lo2, hi2, v));
    }
    // The other pillar starts one rise below z1[0], or one rise above when that falls under lo2;
    // in the example with lo2 0 and hi2 250, -25 is too low, so z2 = 35, 95, 155, 215, capped at
    // one entry more than z1.
    int32_t z = z1[0] - v;
    if (z < lo2)
        z = z1[0] + v;
    if (z > hi2)
        return;
    for (; z <= hi2 && z2.size() <= z1.size(); z += 2 * v)
        z2.push_back(z);
}

// Places the single layer of a short span: option A puts z1 one rise below a layer of the other
// span, option B one rise above; each aims at the mean of both midpoints, the other span shifted
// by the rise, clamped to the layers that fit.
int32_t SupportLink::getBestZ1(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t v) {
    bool hasA = false, hasB = false;
    int32_t zA = 0, zB = 0, dA = 0, dB = 0;
    const int32_t aLo = std::max(lo1, lo2 - v), aHi = std::min(hi1, hi2 - v);
    if (aLo <= aHi) {
        const int32_t m = (lo1 + hi1 + (lo2 - v) + (hi2 - v)) / 4;
        zA = std::max(aLo, std::min(aHi, m));
        dA = std::abs(m - zA);
        hasA = true;
    }
    const int32_t bLo = std::max(lo1, lo2 + v), bHi = std::min(hi1, hi2 + v);
    if (bLo <= bHi) {
        const int32_t m = (lo1 + hi1 + (lo2 + v) + (hi2 + v)) / 4;
        zB = std::max(bLo, std::min(bHi, m));
        dB = std::abs(m - zB);
        hasB = true;
    }
    // The option clamped less wins, B on a tie: with lo1 100, hi1 120, lo2 90, hi2 200 and v 30, A
    // targets 112 unclamped while B is clamped from 142 to 120, so 112 is returned; with neither
    // feasible, the span's middle is used.
    if (hasA && (!hasB || dA < dB))
        return zA;
    if (hasB)
        return zB;
    return (lo1 + hi1) / 2;
}

void SupportLink::linkNodeZList(const PathNodePtr& a, const PathNodePtr& b,
                                const std::vector<int32_t>& za, const std::vector<int32_t>& zb,
                                std::vector<PathNodePtr>& out, SupportNode& na, SupportNode& nb) {
    SupportLinkInfo ia, ib;
    ia.neighbour = &na;
    ib.neighbour = &nb;
    // When a starts lower, b's i-th layer runs down to a's i-th and a's next layer runs down to
    // b's i-th, forming the zig-zag with each segment starting at its upper end; the else branch
    // mirrors this when b starts lower or level.
    if (za[0] < zb[0]) {
        for (size_t i = 0; i < za.size() && i < zb.size(); ++i) {
            linkNodeZ(b, a, zb[i], za[i], out, ia, ib);
            if (i + 1 < za.size())
                linkNodeZ(a, b, za[i + 1], zb[i], out, ia, ib);
        }
    } else {
        for (size_t i = 0; i < zb.size() && i < za.size(); ++i) {
            linkNodeZ(a, b, za[i], zb[i], out, ia, ib);
            if (i + 1 < zb.size())
                linkNodeZ(b, a, zb[i + 1], za[i], out, ia, ib);
        }
    }
    // Each side's record names the other pillar and both hold the same segments; a pair whose
    // every segment hit the model leaves no record.
    if (!ib.linkNodes.empty())
        na.links.push_back(ib);
    if (!ia.linkNodes.empty())
        nb.links.push_back(ia);
}

void SupportLink::linkNodeZ(const PathNodePtr& from, const PathNodePtr& to, int32_t fromLayer,
                            int32_t toLayer, std::vector<PathNodePtr>& out, SupportLinkInfo& i1,
                            SupportLinkInfo& i2) {
    const IntPoint pf = getPoint(*from, fromLayer), pt = getPoint(*to, toLayer);
    if (isIntersectModel(pf, fromLayer, pt, toLayer))
        return;
    auto segment = std::make_shared<PathNode>();
    SupportPoint s, e;
    s.x = pf.X, s.y = pf.Y, s.layer = fromLayer;
    e.x = pt.X, e.y = pt.Y, e.layer = toLayer;
    segment->points = {s, e};
    segment->normal = qxmesh::Vector3(0, 0, -1);
    segment->hasTip = false;
    segment->hasFoot = false;
    segment->modelIndex = from->modelIndex;
    segment->parent = from;
    out.push_back(segment);
    i1.linkNodes.push_back(segment);
    i2.linkNodes.push_back(segment);
}

// Interpolates the pillar's x and y at a layer, walking points from tip to foot: with a point at
// layer 100, x 0 above one at layer 50, x 1000, layer 75 gives t 0.5 and x 500. Layers at or below
// the foot return the foot.
IntPoint SupportLink::getPoint(const PathNode& pillar, int32_t layer) {
    const std::vector<SupportPoint>& points = pillar.points;
    if (points.empty())
        return IntPoint(0, 0);
    if (layer <= points.back().layer)
        return IntPoint(points.back().x, points.back().y);
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].layer > layer)
            continue;
        const SupportPoint& p = points[i];
        const SupportPoint& q = points[i - 1];
        if (q.layer == p.layer)
            return IntPoint(p.x, p.y);
        const float t = float(layer - p.layer) / float(q.layer - p.layer);
        return IntPoint(p.x + int64_t(float(q.x - p.x) * t), p.y + int64_t(float(q.y - p.y) * t));
    }
    return IntPoint(points.back().x, points.back().y);
}

bool SupportLink::isIntersectModel(const IntPoint& p1_, int32_t l1_, const IntPoint& p2_,
                                   int32_t l2_) const {
    IntPoint p1 = p1_, p2 = p2_;
    int32_t l1 = l1_, l2 = l2_;
    if (l1 > l2) {
        std::swap(p1, p2);
        std::swap(l1, l2);
    }
    for (int32_t l = l1; l <= l2; ++l) {
        const float ratio = l2 == l1 ? 0.0f : float(l - l1) / float(l2 - l1);
        const IntPoint p(p1.X + int64_t(float(p2.X - p1.X) * ratio),
                         p1.Y + int64_t(float(p2.Y - p1.Y) * ratio));
        int32_t model = -1;
        if (sliceData->isPointInPolygon(p, l, true, model))
            return true;
    }
    return false;
}

// Order matters: near-duplicate directions go first so pair scores never see them, then crowded
// nodes are cut to two or three links, then short pillars lose links, and last the emptied
// segments leave out.
void SupportLink::reduceLinks(std::vector<std::shared_ptr<SupportNode>>& nodes,
                              std::vector<PathNodePtr>& out) {
    for (const auto& node : nodes)
        removeLappedLinks(*node);
    for (;;) {
        SupportNode* pick = nullptr;
        // Each round re-scans because a cut at one node also removes the matching record at its
        // neighbour; the unreduced node with the fewest links, at least 3, goes first, the
        // earliest on ties, and marking it reduced bounds the loop to one round per node.
        for (const auto& node : nodes)
            if (!node->reduced && node->links.size() >= 3 &&
                (!pick || node->links.size() < pick->links.size()))
                pick = node.get();
        if (!pick)
            break;
        checkStop();
        reduceNodeLinks(*pick);
        pick->reduced = true;
    }
    for (const auto& node : nodes)
        removeUnnecessaryLinks(*node);
    eraseRemovedDstNodes(out);
}

void SupportLink::removeLappedLinks(SupportNode& node) {
    for (size_t i = 0; i < node.links.size(); ++i) {
        for (size_t j = i + 1; j < node.links.size() && node.links[i].neighbour; ++j) {
            if (!node.links[j].neighbour)
                continue;
            const Arm u = arm(node, *node.links[i].neighbour);
            const Arm w = arm(node, *node.links[j].neighbour);
            const float c = float(u.x * w.x + u.y * w.y) / (u.length * w.length);
            // A cosine above 0.995 means the two arms point within about 5.7 degrees of each
            // other.
            if (!(c > 0.995f))
                continue;
            // The longer link goes; on equal lengths link i goes, and the break moves on because
            // slot i is now empty.
            if (w.length > u.length) {
                eraseLink(node, j);
            } else {
                eraseLink(node, i);
                break;
            }
        }
    }
    compact(node);
}

void SupportLink::reduceNodeLinks(SupportNode& node) {
    const size_t n = node.links.size();
    if (n < 3)
        return;
    struct Pair {
        size_t i, j;
        int value;
    };
    std::vector<Pair> pairs;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            pairs.push_back({i, j, calcLinkPairVal(node, i, j)});
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.value > b.value; });
    const size_t p = pairs[0].i, q = pairs[0].j;
    const int r = findHighValLink(node, p, q);
    // Only the best pair and at most one extra link survive; r is -1 when findHighValLink finds
    // none, so it matches no k.
    for (size_t k = 0; k < n; ++k)
        if (k != p && k != q && int(k) != r && node.links[k].neighbour)
            eraseLink(node, k);
    compact(node);
}

void SupportLink::removeUnnecessaryLinks(SupportNode& node) {
    // Tall pillars skip this step, though a short neighbour may still erase a link to them.
    if (node.height >= tallLayers)
        return;
    for (size_t i = 0; i < node.links.size(); ++i) {
        SupportNode* s = node.links[i].neighbour;
        if (!s)
            continue;
        if (s->height < tallLayers) {
            eraseLink(node, i);
            continue;
        }
        if (s->links.size() < 2)
            continue;
        // Among the tall neighbour's links to short pillars, the one whose tip is farthest from it
        // is cut, and only when that is this node; earlier erasures change s->links, so the
        // outcome depends on node order.
        const SupportNode* farthest = nullptr;
        double best = -1;
        for (const SupportLinkInfo& l : s->links) {
            if (!l.neighbour || l.neighbour->height >= tallLayers)
                continue;
            const double dx = double(l.neighbour->x - s->x), dy = double(l.neighbour->y - s->y);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > best) {
                best = d;
                farthest = l.neighbour;
            }
        }
        if (farthest == &node)
            eraseLink(node, i);
    }
    compact(node);
}

void SupportLink::eraseRemovedDstNodes(std::vector<PathNodePtr>& out) {
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const PathNodePtr& n) { return n->points.empty(); }),
              out.end());
}

// Undoes a link from both sides: removes the first record at the neighbour naming this node,
// empties every shared segment so eraseRemovedDstNodes drops it, and nulls this slot for compact.
void SupportLink::eraseLink(SupportNode& node, size_t index) {
    SupportLinkInfo& link = node.links[index];
    if (link.neighbour) {
        auto& back = link.neighbour->links;
        auto it = std::find_if(back.begin(), back.end(),
                               [&](const SupportLinkInfo& l) { return l.neighbour == &node; });
        if (it != back.end())
            back.erase(it);
    }
    for (const PathNodePtr& segment : link.linkNodes)
        segment->points.clear();
    link.neighbour = nullptr;
}

int SupportLink::calcLinkPairVal(const SupportNode& node, size_t i, size_t j) const {
    const SupportNode& ni = *node.links[i].neighbour;
    const SupportNode& nj = *node.links[j].neighbour;
    const Arm u = arm(node, ni), w = arm(node, nj);
    const float angle = angleBetween(u, w);
    int bonus = 0;
    // A tall neighbour with two or fewer links adds 10,000,000 plus 1,000,000 per link short of
    // two, so such pairs outrank any base score.
    for (const SupportNode* s : {&ni, &nj})
        if (s->links.size() <= 2 && s->height > tallLayers)
            bonus += (2 - int(s->links.size())) * 1000000 + 10000000;
    const float termAngle = std::pow(angle / kPi, 0.75f);
    const float termDist = (1.0f - std::fabs(idealDistance - u.length) / distanceSpan) +
                           (1.0f - std::fabs(idealDistance - w.length) / distanceSpan);
    const float termCount =
        std::sqrt(std::min(1.0f, 0.1f * float(node.links[i].linkNodes.size()))) +
        std::sqrt(std::min(1.0f, 0.1f * float(node.links[j].linkNodes.size())));
    return int((termAngle + termDist + termCount) * 1000000.0f / 5.0f) + bonus;
}

// Picks a third link to keep, only among neighbours with at most one link, taking the highest
// calcLinkPair3Val and the earliest on ties; -1 when there is none.
int SupportLink::findHighValLink(const SupportNode& node, size_t p, size_t q) const {
    int best = -1, bestValue = 0;
    for (size_t k = 0; k < node.links.size(); ++k) {
        if (k == p || k == q || !node.links[k].neighbour ||
            node.links[k].neighbour->links.size() > 1)
            continue;
        const int value = calcLinkPair3Val(node, p, q, k);
        if (best < 0 || value > bestValue) {
            best = int(k);
            bestValue = value;
        }
    }
    return best;
}

int SupportLink::calcLinkPair3Val(const SupportNode& node, size_t p, size_t q, size_t k) const {
    const Arm up = arm(node, *node.links[p].neighbour);
    const Arm uq = arm(node, *node.links[q].neighbour);
    const Arm uk = arm(node, *node.links[k].neighbour);
    const float angleP = angleBetween(up, uk), angleQ = angleBetween(uq, uk);
    // Rewards an arm near idealDistance, balance between the two kept arms (1 when k makes equal
    // angles with both) and a wide spread from them; the scale matters only against other calls.
    return int(((1.0f - std::fabs(idealDistance - uk.length) / distanceSpan) +
                (1.0f - std::fabs(angleP - angleQ) / kPi) + (angleP + angleQ) / (2 * kPi)) *
               100000000.0f);
}

} // namespace support
