#pragma once

#include "gcode/src/BulkMemory.h"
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
//
// A long run can also be planned in pieces on several cores (Piece): the
// speeds of a block depend on the blocks before it only through the carry
// of the move before (position, speeds), so a piece's planner first replays
// a few moves before the piece to take on that carry; its blocks that settle
// inside the piece are timed there, and the rest are timed once the next
// piece's first entry speed is known (timeWaiting). Adding the times in
// block order gives the run's time bit for bit as one planner does.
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

    // What the planner carries from one move to the next: two planners with
    // the same carry make the same blocks of the same moves.
    struct Carry {
        float previousSpeed[4];
        float position[4];
        float previousNominalSpeed;
        bool hasBlock;

        // Exact equality (a NaN never matches).
        bool operator==(const Carry& other) const;
        bool operator!=(const Carry& other) const { return !(*this == other); }
    };

    // One piece of a run, planned apart.
    struct Piece {
        Carry start{}; // the carry the piece was planned from
        Carry end{};   // the carry after its last move
        // Seconds of its blocks in order, as they are timed: room for one a
        // move, given by the caller.
        double* times = nullptr;
        size_t timed = 0;
        // Its last blocks, untimed until the next piece's first entry speed
        // is known.
        std::vector<Block> waiting;
        bool frontFinal = false; // the entry speed of waiting[0] is final
        bool firstEntryKnown = false;
        float firstEntry = 0.0f; // the entry speed of the piece's first block, once final
    };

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

    Carry carry() const;
    // Starts planning a piece: the moves planned so far only gave the carry,
    // and their blocks are dropped untimed. A piece that starts the run
    // (`runStart`) keeps its first block's entry speed, as one planner does.
    // The blocks' times go to `times`, which has room for one a move.
    void beginPiece(Piece& piece, bool runStart, double* times);
    // Ends the piece begun last; the planner is reset.
    void endPiece(Piece& piece);
    // Times a piece's waiting blocks once the entry speed of the block after
    // them is known (`hasNext` false: the piece ends the run); afterwards
    // they hold the entry speed of the piece's first block, unless the piece
    // has no block. Pieces are so timed from the run's last back.
    static void timeWaiting(Piece& piece, bool& hasNext, float& nextEntry, const GTimeParam& param);

private:
    void trapezoid(Block& block, float initialRate, float finalRate) const;
    double blockTime(const Block& block) const;
    // The reverse pass of one block before a block entering at `nextEntry`.
    void reverse(Block& current, float nextEntry) const;
    // Times and drops the blocks whose speeds are final.
    void flush();
    void addTime(double seconds);

    float m_previousSpeed[4];
    float m_position[4];
    float m_previousNominalSpeed;
    GTimeParam m_param;
    // A run whose short moves never settle holds all its blocks: such a
    // run of a million moves takes some 80 MB, asked for in huge pages.
    std::vector<Block, BulkAllocator<Block>> m_blocks;

    size_t m_flushBlocks;
    size_t m_nextFlush;
    // Where a flush stops looking for a settled block: the blocks between
    // the front and here were found unsettled by an earlier flush, and
    // nothing changes them until a block after them settles.
    size_t m_scanFrom = 1;
    bool m_hasBlock = false;
    double m_time = 0.0;
    // The entry speed of the first block held is final: the run's first
    // block, or one a flush settled. A piece's first block is not final.
    bool m_frontFinal = true;
    // The piece being planned, whose times are kept apart; null otherwise.
    Piece* m_piece = nullptr;
};

} // namespace graph
