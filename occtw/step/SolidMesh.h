#pragma once

#include "occtw/src/OCCTWrapper.h"

#include <TopoDS_Shape.hxx>

#include <vector>

namespace occtw {

// Meshes a placed solid and appends its triangles as corner triples, wound
// counter-clockwise seen from outside; triangles with two equal corners are
// left out, so a closed solid gives corners that weld into a closed mesh. `deflection` is relative
// to the size of each meshed edge, `angle` in radians (see occtwLoadStep).
void meshSolid(const TopoDS_Shape& solid, float deflection, float angle,
               std::vector<occtw_coord3f_t>& corners);

} // namespace occtw
