#pragma once

#include "qxmesh/src/base/AABB.h"

#include <vector>

namespace qxmesh {
class Mesh;
} // namespace qxmesh

namespace qxslicer {

// A part of the print that stands apart on the plate: the connected parts of
// a group's models whose boxes on the plate overlap, gathered until no two
// bodies' boxes, each grown by a slack, overlap: how far a model's printed
// lines may stand outside the box of its parts (the engine insets its walls;
// a horizontal expansion of the outlines grows them). Every line of a model printed
// within a body's box is that body's, so a body's layers can be told from
// the job's: a model part that stops and starts again above is seen even
// while other models, a prime tower or supports go on in those layers.
struct ModelBody {
    float box[4] = {0, 0, 0, 0}; // min x, min y, max x, max y on the plate
    int group = 0;               // the print group of models printed one at a time

    // The point lies within the box grown by `slack`.
    bool holds(double x, double y, double slack) const {
        return x >= box[0] - slack && x <= box[2] + slack && y >= box[1] - slack &&
               y <= box[3] + slack;
    }
};

// The boxes of a mesh's connected parts: faces that share a position are
// one part. O(n log n) in the vertices.
std::vector<qxmesh::AABB> partBoxes(const qxmesh::Mesh& mesh);

// The bodies of each group's part boxes (by group index), in no particular
// order. Rounds of a sweep along x; each round costs O(n * bodies open at
// once), and rounds repeat only while a merged box reaches another.
std::vector<ModelBody> gatherBodies(const std::vector<std::vector<qxmesh::AABB>>& groups,
                                    float slack);

} // namespace qxslicer
