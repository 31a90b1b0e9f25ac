/*
 * Checks and orders models for printing one at a time. sort first rejects any pair whose boxes
 * stand too close, then allows at most one model above the height limit and sets it aside. The
 * rest are ordered greedily: starting from the frame corner, each next model is the one whose x-y
 * centre lies nearest the previous one's, with near ties going to the larger y. The tall model is
 * appended last. m_models is a working copy that the ordering empties.
 */
#include "graph/src/ModelSliceSort.h"

#include "graph/src/Model.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graph {

namespace {

// Two models whose centres lie this close to equally far count as a tie.
constexpr float kTieTolerance = 0.001f;

bool overlaps(float aMin, float aMax, float bMin, float bMax) {
    return aMax >= bMin && bMax >= aMin;
}

// Whether the head can pass between the two boxes.
bool farEnough(const qxmesh::AABB& a, const qxmesh::AABB& b, float xSpace, float ySpace) {
    if (a.intersect(b)) {
        return false;
    }
    const float xGap = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float yGap = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    // When the y ranges overlap, only the x gap counts: with a.x in [0,10] and b.x in [15,20],
    // xGap = max(0-20, 15-10) = 5, which passes only when xSpace is below 5.
    if (overlaps(a.min.y, a.max.y, b.min.y, b.max.y)) {
        return xGap > xSpace; // side by side
    }
    if (overlaps(a.min.x, a.max.x, b.min.x, b.max.x)) {
        return yGap > ySpace; // one behind the other
    }
    // Diagonal neighbours pass when either gap clears its space.
    return xGap > xSpace || yGap > ySpace;
}

qxmesh::Vector2 centerXY(const Model& model) {
    const qxmesh::Vector3 c = model.allAABB().getCenter();
    return {c.x, c.y};
}

} // namespace

ModelSliceSort::ModelSliceSort(float xSpace, float ySpace, float heightLimit)
    : m_xSpace(xSpace), m_ySpace(ySpace), m_heightLimit(heightLimit) {}

int ModelSliceSort::sort(std::vector<std::shared_ptr<Model>>& models, float& minSpace) {
    // Working copy: findNext's loop erases from it, and the caller's vector is only rewritten once
    // both checks have passed.
    m_models = models;
    if (!calcSpace(minSpace)) {
        return TOO_CLOSE;
    }
    int count = 0;
    const size_t highest = findHighest(count);
    // Only the last model printed may stand above the limit, and two cannot both be last.
    if (count > 1) {
        return TOO_MANY_TALL;
    }
    std::shared_ptr<Model> last;
    // highest equals size() when no model exceeds the limit; nothing is then set aside.
    if (highest < m_models.size()) {
        last = m_models[highest];
        m_models.erase(m_models.begin() + highest);
    }
    models.clear();
    const qxmesh::Vector3 frame = Singleton<Scene>::instance()->frameSize();
    // The walk starts at (frame.x, frame.y), so the first model chosen is the one nearest that
    // corner.
    qxmesh::Vector2 p(frame.x, frame.y);
    while (!m_models.empty()) {
        const size_t next = findNext(p);
        models.push_back(m_models[next]);
        p = centerXY(*m_models[next]);
        m_models.erase(m_models.begin() + next);
    }
    if (last) {
        models.push_back(last);
    }
    return SORTED;
}

bool ModelSliceSort::calcSpace(float& minSpace) const {
    minSpace = FLT_MAX;
    std::vector<qxmesh::AABB> boxes;
    boxes.reserve(m_models.size());
    for (const auto& model : m_models) {
        boxes.push_back(model->allAABB());
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (!farEnough(boxes[i], boxes[j], m_xSpace, m_ySpace)) {
                return false;
            }
            // On TOO_CLOSE, minSpace holds only the pairs checked before the failing one.
            minSpace = std::min(minSpace, boxes[i].space(boxes[j]));
        }
    }
    return true;
}

size_t ModelSliceSort::findHighest(int& count) const {
    count = 0;
    // Starting at the limit means only models strictly above it can be chosen; of equal heights
    // the earlier one wins.
    float best = m_heightLimit;
    size_t result = m_models.size();
    for (size_t i = 0; i < m_models.size(); ++i) {
        const float h = m_models[i]->allAABB().max.z;
        if (h > m_heightLimit) {
            ++count;
        }
        if (h > best) {
            best = h;
            result = i;
        }
    }
    return result;
}

size_t ModelSliceSort::findNext(qxmesh::Vector2 point) const {
    size_t best = 0;
    float bestDistance = FLT_MAX;
    float bestY = 0.0f;
    for (size_t i = 0; i < m_models.size(); ++i) {
        const qxmesh::Vector2 c = centerXY(*m_models[i]);
        const float d = (c - point).length();
        // Example from (100,100): centres (90,100) and (100,90) are both 10 away; the second ties
        // but its y of 90 is not above 100, so the first stays.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
            bestY = c.y;
        } else if (d - bestDistance <= kTieTolerance && c.y > bestY) {
            // Equally near: the one further back first; the distance stays the earlier one's.
            best = i;
            bestY = c.y;
        }
    }
    return best;
}

} // namespace graph
