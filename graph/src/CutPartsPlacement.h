#pragma once

#include "graph/src/CutPlacement.h"
#include "qxmesh/src/base/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

namespace graph {

class Model;
class ModelLayout;

// What the parts of a cut are placed on: the plate's layout, whose free
// places a part may take; the room a part keeps to the models around it, mm;
// and whether a model stands within the plate.
struct CutPartsRoom {
    const ModelLayout& layout;
    float spacing;
    std::function<bool(const std::shared_ptr<Model>&)> onPlate;
};

// Settles the parts of a cut that moved them apart: parts[2k] by +offset and
// parts[2k + 1] by -offset, both made from sources[k], on either side of the
// cut plane whose unit normal is `normal`. `others` are the models that stay.
//
// A part keeps the place the cut gave it when it keeps the spacing to every
// other model and to the parts of other sources (or at least the room its
// source had there), does not lie on its own other half, and stays on the
// plate if its source stood on it. Any other part goes to a free place of
// the plate, as a loaded model does, standing on the plate; the parts
// standing lower settle first, so that of the halves of a cut across z the
// upper one moves. When a part finds no free place on the plate, every part
// goes back to where its source stood and the result says so.
//
// Parts are moved through their initial matrix: they are not in the document
// yet, and resetting a part's position brings it back to where it is put here.
// Cost: O(p (p + n)) box tests for p parts and n other models, and one layout
// search per part that moves.
CutPlacement placeCutParts(const std::vector<std::shared_ptr<Model>>& parts,
                           const std::vector<std::shared_ptr<Model>>& sources,
                           const std::vector<std::shared_ptr<Model>>& others,
                           const qxmesh::Vector3& offset, const qxmesh::Vector3& normal,
                           const CutPartsRoom& room);

} // namespace graph
