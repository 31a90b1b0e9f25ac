#pragma once

#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeCommand.h"

#include <cstddef>

namespace graph {

// The print time of one long run of records, planned in pieces on several
// cores, bit for bit as one planner per extruder planning the whole run in
// order gives it (TimeConsume, Piece). Each piece's planners first replay
// the moves before the piece that give them the carry one planner would
// have there; the pieces' block times are added up in order as the pieces
// are done, so only the pieces under way hold their times.
//
// O(n) in the run's length. Memory beyond the records: the times of the
// pieces under way, 8 bytes a record of a piece, about three pieces a
// thread; more only while a slow piece holds up the ones after it.
class PiecewiseEstimate {
public:
    // Pieces of about this many records.
    static const size_t kPieceRecords = size_t(1) << 13;

    // The run's seconds with fresh planners, as GcodeConsume adds them (the
    // two planners' times, each as a float). False when the pieces' planners
    // could not take on the carry one planner would have (a position that
    // was never known or left the float range): the caller then plans the
    // run on one thread.
    static bool plan(const GcodeCommandSpan& commands, const GTimeParam& param, double& seconds,
                     size_t pieceRecords = kPieceRecords);
};

} // namespace graph
