#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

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
            const uint32_t gid = e.adjFaces[0] == fid ? e.adjFaces[1] : e.adjFaces[0];
            const Face& g = *data.faces[gid];
            if (g.isDeleted() || runsFromTo(g, f.v[k], f.v[(k + 1) % 3]) >= 0)
                return false;
        }
    }
    return true;
}

} // namespace

int ModelRepairData::removeIsolateFace(int threshold) {
    clearFaceVisitFlag();

    // An explicit stack: one connected surface of a million faces would
    // exhaust the call stack with a recursive search.
    std::vector<uint32_t> stack;
    std::vector<uint32_t> group;
    std::vector<uint32_t> deleted;
    int groupNumber = 0;

    for (size_t start = 0; start < faces.size(); ++start) {
        Face* first = faces[start];
        if (first->flag & (FLAG_VISITED | FLAG_DELETED))
            continue;

        // Only a group below the threshold is needed face by face; the
        // faces of a larger one are counted, not listed.
        group.clear();
        size_t groupSize = 0;
        stack.push_back(static_cast<uint32_t>(start));
        while (!stack.empty()) {
            const uint32_t fid = stack.back();
            stack.pop_back();
            if (static_cast<long long>(++groupSize) < threshold)
                group.push_back(fid);
            Face* f = faces[fid];
            f->flag |= FLAG_VISITED;
            f->group = groupNumber;
            for (const uint32_t g : f->adjFaces) {
                Face* other = faces[g];
                if (other->flag & (FLAG_VISITED | FLAG_DELETED))
                    continue;
                // Marked on push, so no face enters the stack twice.
                other->flag |= FLAG_VISITED;
                stack.push_back(g);
            }
        }

        if (static_cast<long long>(groupSize) < threshold && !closedShell(*this, group)) {
            for (const uint32_t fid : group) {
                Face* f = faces[fid];
                f->flag |= FACE_ISOLATED | FLAG_DELETED;
                deleted.push_back(fid);
                detachFace(fid);
            }
        }
        ++groupNumber;
    }

    report = "del isolate face:" + std::to_string(deleted.size());
    updateAdjFaceForDelFace(deleted);
    formNormalDisplayLists();
    return static_cast<int>(deleted.size());
}

} // namespace qxrepair
