#pragma once

#include "occtw/src/OCCTWrapper.h"

#include <TopoDS_Shape.hxx>

#include <vector>

namespace occtw {

// Meshes a placed solid and appends its triangles as corner triples, wound
// counter-clockwise seen from outside. `deflection` is relative to the size of
// each meshed edge, `angle` in radians (see occtwLoadStep).
void meshSolid(const TopoDS_Shape& solid, float deflection, float angle,
               std::vector<occtw_coord3f_t>& corners);

} // namespace occtw
