#pragma once

#include "engine/program/src/GcodeRewriter.h"

#include <vector>

namespace qxslicer {

// Where a wipe machine lays its purge line: straight along the front or back
// edge of the plate, 3 mm inside it, from 10 mm inside the left or right end.
struct PurgeLine {
    double x0 = 0; // where it starts
    double x1 = 0; // where it ends
    double y = 0;
    bool laid() const { return x0 != x1; }
};

// The line a wipe setting lays on the plate of `s`; not laid when the plate
// has no room for it.
PurgeLine purgeLineOf(const RewriteSettings& s, const RewriteSettings::WipeLine& wipe);

struct PurgePlacement {
    RewriteSettings::WipeLine wipe; // the setting with the edge and end it runs along
    PurgeLine line;
    bool clear = true; // false: every edge and end crosses the first layer's print
};

// The purge line clear of what the first layer prints: along the edge and
// from the end the settings name when that is clear, else from the other end
// of that edge, else along the other edge. `firstLayer` holds the first
// printed layer's extruding moves on the plate, four numbers each (from x,
// y, to x, y). A line keeps half its own width, half a path and a millimetre
// from every move. When no place is clear the settings' own is kept and said
// not clear. Cost: the moves times the four places.
PurgePlacement placePurgeLine(const RewriteSettings& s, const std::vector<double>& firstLayer);

} // namespace qxslicer
