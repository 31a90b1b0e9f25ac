/*
 * Groups the connected parts of meshes into bodies that stand apart on the plate. partBoxes joins,
 * in a union-find, vertices at equal positions and the corners of each face, then gives each
 * resulting part the box of its vertices. gatherBodies takes each group's part boxes as flat boxes
 * on the plate and repeats rounds of mergeRound, which fuse boxes lying within twice the slack of
 * each other, until a round fuses none; each remaining box becomes one body of that group.
 */
#include "engine/program/src/ModelBodies.h"

#include "qxmesh/src/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace qxslicer {

namespace {

// Union-find over the vertices, the smaller root winning.
class Parts {
public:
    explicit Parts(std::size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0u); }

    uint32_t root(uint32_t i) {
        while (m_parent[i] != i) {
            // Path halving: each step points a vertex at its grandparent, shortening later walks.
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }

    void join(uint32_t a, uint32_t b) {
        a = root(a);
        b = root(b);
        if (a != b) {
            // The larger root hangs under the smaller, so a parent never exceeds its child and a
            // part's root is its smallest vertex index.
            m_parent[std::max(a, b)] = std::min(a, b);
        }
    }

private:
    std::vector<uint32_t> m_parent;
};

struct Box2 {
    float lo[2];
    float hi[2];

    // Within `gap` of each other.
    bool overlaps(const Box2& o, float gap) const {
        // Boxes that fall short of touching by up to gap still count: with gap 2, x ranges [0,10]
        // and [11.5,20] meet, while [0,10] and [12.5,20] do not.
        return lo[0] <= o.hi[0] + gap && o.lo[0] <= hi[0] + gap && lo[1] <= o.hi[1] + gap &&
               o.lo[1] <= hi[1] + gap;
    }

    void merge(const Box2& o) {
        for (int a = 0; a < 2; ++a) {
            lo[a] = std::min(lo[a], o.lo[a]);
            hi[a] = std::max(hi[a], o.hi[a]);
        }
    }
};

// One round: boxes that overlap become one. False when none did.
bool mergeRound(std::vector<Box2>& boxes, float gap) {
    std::sort(boxes.begin(), boxes.end(),
              [](const Box2& a, const Box2& b) { return a.lo[0] < b.lo[0]; });
    std::vector<Box2> done;
    std::vector<Box2> open; // boxes a later one may still reach along x
    bool merged = false;
    for (const Box2& box : boxes) {
        std::size_t keep = 0;
        for (const Box2& o : open) {
            // Boxes come in order of lo x, so an open box ending more than gap before this one's
            // lo x can reach no later box and is set aside.
            if (o.hi[0] + gap < box.lo[0]) {
                done.push_back(o);
            } else {
                open[keep++] = o;
            }
        }
        open.resize(keep);
        Box2 grown = box;
        // A merged box may reach boxes the parts did not: merge until it does not.
        for (bool again = true; again;) {
            again = false;
            for (std::size_t i = 0; i < open.size();) {
                if (grown.overlaps(open[i], gap)) {
                    grown.merge(open[i]);
                    // Order within open does not matter, so the last box fills the place of the
                    // removed one.
                    open[i] = open.back();
                    open.pop_back();
                    merged = again = true;
                } else {
                    ++i;
                }
            }
        }
        open.push_back(grown);
    }
    done.insert(done.end(), open.begin(), open.end());
    // A grown box's lo x can fall back past boxes already set aside, so one round may miss merges;
    // gatherBodies repeats rounds until none merges.
    boxes.swap(done);
    return merged;
}

} // namespace

std::vector<qxmesh::AABB> partBoxes(const qxmesh::Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    // Vertices at one position are one: a part's faces need not share indices.
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    const auto key = [&](uint32_t i) {
        const qxmesh::Vector3& v = mesh.vertices[i];
        return std::make_tuple(v.x, v.y, v.z);
    };
    // Sorting by exact position puts equal positions next to each other, where the loop below
    // joins them.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    Parts parts(n);
    for (std::size_t i = 1; i < n; ++i) {
        if (key(order[i]) == key(order[i - 1])) {
            parts.join(order[i], order[i - 1]);
        }
    }
    // Joining each face's first corner with the other two puts the whole face in one part.
    for (std::size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
        parts.join(mesh.indices[f], mesh.indices[f + 1]);
        parts.join(mesh.indices[f], mesh.indices[f + 2]);
    }
    std::vector<int> slot(n, -1);
    std::vector<qxmesh::AABB> boxes;
    // Only vertices used by a face get a box; slots number the parts in the order their first
    // index appears.
    for (uint32_t i : mesh.indices) {
        const uint32_t r = parts.root(i);
        if (slot[r] < 0) {
            slot[r] = static_cast<int>(boxes.size());
            boxes.push_back(qxmesh::AABB::invalid);
        }
        boxes[static_cast<std::size_t>(slot[r])].merge(mesh.vertices[i]);
    }
    return boxes;
}

std::vector<ModelBody> gatherBodies(const std::vector<std::vector<qxmesh::AABB>>& groups,
                                    float slack) {
    std::vector<ModelBody> bodies;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<Box2> boxes;
        boxes.reserve(groups[g].size());
        for (const qxmesh::AABB& b : groups[g]) {
            // Boxes whose minimum exceeds their maximum on x or y are left out.
            if (b.min.x <= b.max.x && b.min.y <= b.max.y) {
                boxes.push_back({{b.min.x, b.min.y}, {b.max.x, b.max.y}});
            }
        }
        // Each box grown by slack on every side meets another when the gap between them is at most
        // twice the slack; the body keeps the ungrown merged box.
        while (mergeRound(boxes, 2.0f * slack)) {
        }
        for (const Box2& b : boxes) {
            ModelBody body;
            body.box[0] = b.lo[0];
            body.box[1] = b.lo[1];
            body.box[2] = b.hi[0];
            body.box[3] = b.hi[1];
            body.group = static_cast<int>(g);
            bodies.push_back(body);
        }
    }
    return bodies;
}

} // namespace qxslicer
