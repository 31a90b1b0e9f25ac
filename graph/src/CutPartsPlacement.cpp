#include "graph/src/CutPartsPlacement.h"

#include "graph/src/Model.h"
#include "graph/src/ModelLayout.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace graph {

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// The tolerance of the room tests, mm.
constexpr float kEps = 0.001f;

Rectangle footprint(const Model& model) {
    const qxmesh::AABB box = model.allAABB();
    return Rectangle(box.min.x, box.min.y, box.max.x, box.max.y);
}

// How far apart two footprints are: the larger of their gaps in x and y,
// negative when they overlap.
float clearance(const Rectangle& a, const Rectangle& b) {
    return std::max(std::max(a.minX - b.maxX, b.minX - a.maxX),
                    std::max(a.minY - b.maxY, b.minY - a.maxY));
}

// Moves a model that is not in the document yet; its new place becomes its
// initial one, and it stays as clean as the cut made it.
void shift(Model& model, const qxmesh::Vector3& by) {
    model.translate(by, true);
    model.setInitMatrix(model.fullTransformedMatrix());
    model.setTransformedMatrix(qxmesh::Matrix4::identity);
    model.clearDirtyFlag();
}

// A model on the plate as the placement sees it.
struct Piece {
    std::shared_ptr<Model> model;
    int source = -1; // the part's source; -1 for a model that stays
    size_t part = 0; // the part's index
    Rectangle rect;
    bool moved = false; // put on a free place of the plate
};

class Placement {
public:
    Placement(const Models& parts, const Models& sources, const qxmesh::Vector3& offset,
              const qxmesh::Vector3& normal, const CutPartsRoom& room)
        : m_parts(parts), m_offset(offset), m_room(room),
          m_halvesGap(2.0f * std::fabs(offset.dotProduct(normal))) {
        for (const auto& source : sources) {
            m_sourceRects.push_back(footprint(*source));
            m_sourceOnPlate.push_back(room.onPlate(source));
        }
    }

    CutPlacement run(const Models& others) {
        std::vector<Piece> settled;
        for (const auto& model : others) {
            const qxmesh::AABB box = model->allAABB();
            if (box.min.x <= box.max.x && box.min.y <= box.max.y) {
                settled.push_back({model, -1, 0, footprint(*model), false});
            }
        }
        std::vector<Piece> parts;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            parts.push_back({m_parts[i], int(i / 2), i, footprint(*m_parts[i]), false});
        }

        // The parts that have their room where the cut put them, judged
        // against every other part as it stands there too.
        std::vector<Piece> kept;
        std::vector<Piece> pending;
        for (const Piece& p : parts) {
            (staysAmong(p, settled) && staysAmong(p, parts) ? kept : pending).push_back(p);
        }
        if (pending.empty()) {
            return CP_APART;
        }
        settled.insert(settled.end(), kept.begin(), kept.end());
        std::stable_sort(pending.begin(), pending.end(), [](const Piece& a, const Piece& b) {
            return a.model->allAABB().min.z < b.model->allAABB().min.z;
        });

        std::vector<qxmesh::Vector3> moved(m_parts.size(), qxmesh::Vector3::zero);
        bool anyMoved = false;
        for (Piece& p : pending) {
            if (staysAmong(p, settled)) {
                settled.push_back(p);
                continue;
            }
            Models fixed;
            fixed.reserve(settled.size());
            for (const Piece& s : settled) {
                fixed.push_back(s.model);
            }
            qxmesh::Vector3 to;
            m_room.layout.getPlatePos(to, fixed, {p.model}, m_room.spacing);
            shift(*p.model, to);
            moved[p.part] = to;
            p.moved = true;
            p.rect = footprint(*p.model);
            if (!m_room.onPlate(p.model) || !staysAmong(p, settled)) {
                keepInPlace(moved);
                return CP_KEPT_IN_PLACE;
            }
            settled.push_back(p);
            anyMoved = true;
        }
        return anyMoved ? CP_MOVED : CP_APART;
    }

private:
    // Whether `p` has its room beside each of `around` (itself excepted) and
    // on the plate.
    bool staysAmong(const Piece& p, const std::vector<Piece>& around) const {
        if (!p.moved && m_sourceOnPlate[size_t(p.source)] && !m_room.onPlate(p.model)) {
            return false;
        }
        for (const Piece& q : around) {
            if (q.model != p.model && !hasRoom(p, q)) {
                return false;
            }
        }
        return true;
    }

    bool hasRoom(const Piece& p, const Piece& q) const {
        const float gap = clearance(p.rect, q.rect);
        const float spacing = m_room.spacing;
        if (p.moved || q.moved) {
            return gap >= spacing - kEps;
        }
        const Rectangle& from = m_sourceRects[size_t(p.source)];
        if (q.source < 0) {
            // Never closer than the spacing, unless the source stood closer.
            return gap >= std::min(spacing, clearance(from, q.rect)) - kEps;
        }
        if (q.source == p.source) {
            // The two halves of one model: the cut plane lies between them,
            // so footprints apart, or far enough apart along the plane's
            // normal, keep them from printing as one body. Halves moved
            // sideways past each other (a cut across z) are neither.
            return gap > kEps || m_halvesGap >= spacing - kEps;
        }
        return gap >= std::min(spacing, clearance(from, m_sourceRects[size_t(q.source)])) - kEps;
    }

    // Every part back where its source stood: the placement taken back, then
    // the cut's own move.
    void keepInPlace(const std::vector<qxmesh::Vector3>& moved) {
        for (size_t i = 0; i < m_parts.size(); ++i) {
            const qxmesh::Vector3 apart = i % 2 == 0 ? m_offset : -m_offset;
            shift(*m_parts[i], -(moved[i] + apart));
        }
    }

    const Models& m_parts;
    const qxmesh::Vector3 m_offset;
    const CutPartsRoom& m_room;
    const float m_halvesGap;
    std::vector<Rectangle> m_sourceRects;
    std::vector<bool> m_sourceOnPlate;
};

} // namespace

CutPlacement placeCutParts(const Models& parts, const Models& sources, const Models& others,
                           const qxmesh::Vector3& offset, const qxmesh::Vector3& normal,
                           const CutPartsRoom& room) {
    assert(parts.size() == 2 * sources.size() && "two parts of each source");
    if (parts.empty() || parts.size() != 2 * sources.size()) {
        return CP_APART;
    }
    return Placement(parts, sources, offset, normal, room).run(others);
}

} // namespace graph
