#pragma once

#include "qxmesh/src/base/Vector2.h"

#include <vector>

namespace qxmesh {
class Mesh;
} // namespace qxmesh

namespace qxslicer {

// The heights a job's layers are cut at: the middle of each sliced layer,
// the first of its own thickness.
struct LayerHeights {
    float first = 0.27f; // thickness of layer 0
    float other = 0.18f; // thickness of the layers above
    int count = 0;

    float bottom(int layer) const;
    float middle(int layer) const;
    // The layer whose middle is nearest above `z`, clamped to [0, count].
    int layerAbove(float z) const;
};

// The area a closed mesh covers at the middle of each layer, mm²: the
// oriented segments where its faces cross each height, summed without
// joining them into loops. O(faces + crossings).
std::vector<double> crossSectionAreas(const qxmesh::Mesh& mesh, const LayerHeights& layers);

// The outlines of a closed mesh at the middle of each layer: the loops
// where its faces cross that height, outer loops counter-clockwise and
// holes clockwise seen from above, as the mesh faces outwards. Equal
// positions are one vertex. Loops that do not close (an open mesh) are
// dropped. O(faces log faces + crossings).
using Loop = std::vector<qxmesh::Vector2>;
std::vector<std::vector<Loop>> crossSections(const qxmesh::Mesh& mesh, const LayerHeights& layers);

// The signed area of a loop: positive when it runs counter-clockwise.
double loopArea(const Loop& loop);
double loopLength(const Loop& loop);

} // namespace qxslicer
