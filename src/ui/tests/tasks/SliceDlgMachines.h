#pragma once

class GraphMgr;

namespace slicedlgtest {

// The graph facade of the slicing tests (see slicetest::facade), under the
// program's application object and style sheet, with, the
// first time and before any machine record is read, the machines the slicing
// dialogs' tests need beside the shipped VK240 (34):
//   21  one extruder, 0.4 and 0.6 mm nozzles offering PLA and HS PLA (22);
//   950 two extruders, 0.4 mm: PLA and ABS with profiles of their own, PVA
//       only with PLA (one two-material record, PLA first, tabs "Standard"
//       and "Fine");
//   951 one extruder, 0.4 mm: PLA with four profiles, ABS with one, PETG
//       with none; 0.6 mm: a material id the material table lacks (777).
// Every profile of these records has the layer height 0.1 × (its position
// + 1), so a tab tells which one it shows.
GraphMgr* facade();

} // namespace slicedlgtest
