#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/UnionFind.h"
#include "qxrepair/src/core/Vertex.h"

#include <algorithm>
#include <string>

namespace qxrepair {

namespace {

// Whether the group is a closed, consistently wound shell: every side of
// every face is shared with exactly one other live face, which runs it the
// other way. Such a shell is a small part of the model, not debris.
bool closedShell(const ModelRepairData& data, const std::vector<uint32_t>& group) {
    for (const uint32_t fid : group) {
        const Face& f = *data.faces[fid];
        for (int k = 0; k < 3; ++k) {
            const Edge& e = *data.edges[f.e[k]];
            if (e.adjFaces.size() != 2)
                return false;
            const Face& g = *data.faces[e.otherFace(fid)];
            if (g.isDeleted() || runsFromTo(g, f.v[k], f.v[(k + 1) % 3]) >= 0)
                return false;
        }
    }
    return true;
}

} // namespace

int ModelRepairData::removeIsolateFace(int threshold) {
    const size_t count = faces.size();
    // Groups are found by joining every live face with its live neighbours
    // in a union-find, walking the faces in order (no search that could run
    // deep, and the records are read in the order they lie in memory). A
    // group's root is its lowest face, since the later root always hangs
    // from the earlier one.
    uint32_t* parent = m_scratch.words(0, count);
    for (size_t f = 0; f < count; ++f)
        parent[f] = static_cast<uint32_t>(f);
    const size_t kAhead = 8; // neighbours of the face this many on are fetched
    for (size_t f = 0; f < count; ++f) {
        if (f + kAhead < count)
            for (const uint32_t g : faces[f + kAhead]->adjFaces)
                __builtin_prefetch(faces[g]);
        Face* face = faces[f];
        if (face->isDeleted())
            continue;
        face->flag |= FLAG_VISITED;
        for (const uint32_t g : face->adjFaces) {
            if (faces[g]->isDeleted())
                continue;
            joinSets(parent, static_cast<uint32_t>(f), g);
        }
    }

    // Groups are numbered in the order of their first face; sizes are
    // counted at the root.
    uint32_t* size = m_scratch.words(1, count);
    std::fill(size, size + count, 0u);
    int groupNumber = 0;
    for (size_t f = 0; f < count; ++f) {
        Face* face = faces[f];
        if (face->isDeleted())
            continue;
        const uint32_t root = findRoot(parent, static_cast<uint32_t>(f));
        face->group = root == f ? groupNumber++ : faces[root]->group;
        ++size[root];
    }

    // The faces of the groups below the threshold, group after group, each
    // in face order.
    std::vector<uint32_t> small;
    for (size_t f = 0; f < count; ++f)
        if (!faces[f]->isDeleted() &&
            static_cast<long long>(size[findRoot(parent, static_cast<uint32_t>(f))]) < threshold)
            small.push_back(static_cast<uint32_t>(f));
    std::stable_sort(small.begin(), small.end(),
                     [&](uint32_t a, uint32_t b) { return faces[a]->group < faces[b]->group; });

    std::vector<uint32_t> deleted;
    std::vector<uint32_t> group;
    for (size_t i = 0; i < small.size();) {
        size_t end = i + 1;
        while (end < small.size() && faces[small[end]]->group == faces[small[i]]->group)
            ++end;
        group.assign(small.begin() + static_cast<std::ptrdiff_t>(i),
                     small.begin() + static_cast<std::ptrdiff_t>(end));
        if (!closedShell(*this, group)) {
            for (const uint32_t fid : group) {
                faces[fid]->flag |= FACE_ISOLATED | FLAG_DELETED;
                deleted.push_back(fid);
                detachFace(fid);
            }
        }
        i = end;
    }

    report = "del isolate face:" + std::to_string(deleted.size());
    updateAdjFaceForDelFace(deleted);
    formNormalDisplayLists();
    return static_cast<int>(deleted.size());
}

} // namespace qxrepair
