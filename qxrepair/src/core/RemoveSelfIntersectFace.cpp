#include "qxrepair/src/core/Intersect.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/SpatialHash.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qxrepair {

namespace {

// The faces each face crosses, for the faces that cross any. The table lives
// for one run only: the face records stay as small as the automatic repair
// needs them.
using Crossings = std::unordered_map<uint32_t, std::vector<uint32_t>>;

void addUnique(std::vector<uint32_t>& list, uint32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) {
        list.push_back(id);
    }
}

size_t crossingCount(const Crossings& crossings, const Face* f) {
    const auto found = crossings.find(static_cast<uint32_t>(f->id));
    return found == crossings.end() ? 0 : found->second.size();
}

// True when a goes before b: more crossings first, then the larger perimeter.
bool compareSortIntersectFaceCount(const Crossings& crossings, const Face* a, const Face* b) {
    const size_t na = crossingCount(crossings, a);
    const size_t nb = crossingCount(crossings, b);
    if (na != nb) {
        return na > nb;
    }
    return a->perimeter > b->perimeter;
}

} // namespace

unsigned int ModelRepairData::removeSelfInterSectFace() {
    removeIsolateFace(10);
    const bool anyLive =
        std::any_of(faces.begin(), faces.end(), [](const Face* f) { return !f->isDeleted(); });
    if (!anyLive) {
        return 0; // nothing to grid, and nothing that could cross
    }
    SpatialHash<Face> grid(coordinates);
    grid.build(faces, Box3());
    for (Face* f : faces) {
        if (!f->isDeleted()) {
            f->flag &= ~(FACE_EXAMINED | FLAG_VISITED);
        }
    }

    // Each pair is tested once, from its earlier face: a finished face is no
    // longer returned by the grid. Faces of different pieces, and faces that
    // share an edge, are never tested.
    const Intersect intersect(coordinates);
    Crossings crossings;
    std::vector<uint8_t> crosses(faces.size(), 0); // by face id: has a crossing list
    std::vector<Face*> work;
    std::vector<Face*> near;
    for (Face* f : faces) {
        if (f->isDeleted()) {
            continue;
        }
        f->flag |= FACE_EXAMINED;
        if (!hasFiniteCorners(*f, coordinates)) {
            continue; // never stored in the grid, and never said to cross
        }
        grid.queryBox(faceBox(*f, coordinates), near);
        for (Face* g : near) {
            g->flag &= ~FLAG_VISITED;
            if (g == f || !hasFiniteCorners(*g, coordinates) || g->isDeleted() ||
                g->group != f->group || f->adjFaces.contains(static_cast<uint32_t>(g->id)) ||
                !intersect.testFaceFaceIntersection(f, g)) {
                continue;
            }
            addUnique(crossings[static_cast<uint32_t>(f->id)], static_cast<uint32_t>(g->id));
            addUnique(crossings[static_cast<uint32_t>(g->id)], static_cast<uint32_t>(f->id));
            crosses[static_cast<size_t>(f->id)] = crosses[static_cast<size_t>(g->id)] = 1;
        }
        if (crosses[static_cast<size_t>(f->id)]) {
            work.push_back(f);
        }
    }

    // Faces crossing two or more others go first, most crossings first; each
    // deletion lowers its partners' counts and may spare them. Then, of faces
    // still crossing, the one of a pair with the larger perimeter goes.
    std::vector<uint32_t> deleted;
    const auto byCrossings = [&](const Face* a, const Face* b) {
        return compareSortIntersectFaceCount(crossings, a, b);
    };
    for (const size_t atLeast : {size_t{2}, size_t{1}}) {
        std::sort(work.begin(), work.end(), byCrossings);
        std::vector<Face*> kept;
        for (Face* f : work) {
            const auto found = crossings.find(static_cast<uint32_t>(f->id));
            if (found == crossings.end() || found->second.size() < atLeast) {
                kept.push_back(f);
                continue;
            }
            f->flag |= FLAG_DELETED;
            deleted.push_back(static_cast<uint32_t>(f->id));
            const std::vector<uint32_t> partners = found->second;
            for (const uint32_t other : partners) {
                std::vector<uint32_t>& list = crossings[other];
                const auto at = std::find(list.begin(), list.end(), static_cast<uint32_t>(f->id));
                if (at != list.end()) {
                    list.erase(at);
                }
            }
        }
        work.swap(kept);
    }
    updateAdjFaceForDelFace(deleted);
    formNormalDisplayLists();
    return static_cast<unsigned int>(deleted.size());
}

} // namespace qxrepair
