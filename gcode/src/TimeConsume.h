#pragma once

#include "gcode/src/GTimeParam.h"

#include <cstddef>
#include <vector>

namespace graph {

struct G1Command;

// Look-ahead motion planner with trapezoidal speed profiles for the print
// time of one run of moves: each move becomes a block with a nominal speed,
// an acceleration and a junction speed limited by jerk; a reverse pass lowers
// entry speeds so that every block can still slow down; the trapezoids of the
// blocks are then timed and summed. There is no forward pass.
//
// A block's final entry speed depends on the blocks after it only through a
// chain of blocks that are too short to reach their speed. Where that chain
// ends, everything before it is final, so the planner times and drops those
// blocks once it holds `flushBlocks` of them: memory stays bounded on files
// whose whole job is one run, and the result is the same as with every block
// kept. O(n) in the number of moves.
class TimeConsume {
public:
    struct Block {
        bool recalculate;
        float accelerateUntil; // mm from the block's start
        float decelerateAfter; // mm from the block's start
        float initialRate;     // mm/s
        float finalRate;       // mm/s
        float entrySpeed;      // mm/s
        float maxEntrySpeed;   // mm/s
        float nominalLength;   // 1 when the block reaches its nominal speed from the minimum
        float nominalSpeed;    // mm/s
        float stepCount;       // largest absolute axis delta
        float millimeters;     // length
        float acceleration;    // mm/s²
        float delta[4];        // x, y, z, e
        float absDelta[4];
    };

    static const size_t kFlushBlocks = 4096;

    // Parameters that would divide by zero or give no finite time (zero,
    // negative, NaN or infinite limits) are held within sound bounds.
    explicit TimeConsume(const GTimeParam& param, size_t flushBlocks = kFlushBlocks);

    // Drops every block; the position is unknown again.
    void reset();
    // Room for `count` blocks (at most the flush size).
    void reserveBlock(int count);
    void plan(const G1Command& move);
    // The time in seconds of every block planned since the planner was made
    // or reset, the last one slowing down to the minimum planner speed: the
    // run ends here, and a move planned afterwards starts a new one.
    float calculate();

    // The trapezoid of a block from entry factor × nominal speed to exit
    // factor × nominal speed.
    void calcBlockTrapezoid(Block* block, float entryFactor, float exitFactor) const;

    void reversePass();
    void plannerReversePass(Block* current, const Block* next) const;
    void recalcTrapezoids();

private:
    void trapezoid(Block& block, float initialRate, float finalRate) const;
    double blockTime(const Block& block) const;
    // Times and drops the blocks whose speeds are final.
    void flush();

    float m_previousSpeed[4];
    float m_position[4];
    float m_previousNominalSpeed;
    GTimeParam m_param;
    std::vector<Block> m_blocks;

    size_t m_flushBlocks;
    size_t m_nextFlush;
    // Where a flush stops looking for a settled block: the blocks between
    // the front and here were found unsettled by an earlier flush, and
    // nothing changes them until a block after them settles.
    size_t m_scanFrom = 1;
    bool m_hasBlock = false;
    double m_time = 0.0;
};

} // namespace graph
