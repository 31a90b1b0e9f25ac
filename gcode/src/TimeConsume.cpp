/*
 * Estimates print time for one run of moves. Each move that changes position goes to plan, which
 * makes a block with a nominal speed, an acceleration and a maximum entry speed limited by jerk.
 * Blocks collect in m_blocks. Once m_nextFlush blocks are held, flush finds the last settled
 * block, times every block before it and erases them. calculate then reverse-passes the rest, ends
 * the last block at the minimum planner speed and adds everything into m_time. Between beginPiece
 * and endPiece, addTime writes each block's seconds in order into the piece's array instead. The
 * blocks still held at the end wait for timeWaiting, which times them back to front.
 */
#include "gcode/src/TimeConsume.h"

#include "gcode/src/GcodeCommand.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graph {

namespace {

// Limits are held within these bounds; the lower one is for limits that
// divide.
const float kMaxLimit = 1e7f;
const float kMinDivisor = 0.001f;
// Below this previous nominal speed a block enters at its safe speed.
const float kMinPreviousSpeed = 0.0001f;

// Values at or above `lowest` are capped at kMaxLimit; anything below it, including negatives and
// NaN, becomes `lowest`. For example, hold(0, 0.001) gives 0.001, hold(1e9, 0.001) gives 1e7 and
// hold(+inf, 0) gives 1e7.
float hold(float value, float lowest) {
    // NaN fails the comparison and takes the lowest value too.
    return value >= lowest ? std::min(value, kMaxLimit) : lowest;
}

// Feed rates and accelerations are divisors in plan and blockTime, so they get a positive floor.
// The jerks and the minimum planner speed may stay zero, because plan only divides by a jerk
// difference after checking that it exceeds the limit.
GTimeParam soundParam(const GTimeParam& param) {
    GTimeParam sound = param;
    sound.minPlannerSpeed = hold(param.minPlannerSpeed, 0.0f);
    sound.minFeedRate = hold(param.minFeedRate, kMinDivisor);
    sound.acceleration = hold(param.acceleration, kMinDivisor);
    for (int axis = 0; axis < 4; ++axis) {
        sound.maxFeedRate[axis] = hold(param.maxFeedRate[axis], kMinDivisor);
        sound.maxAcceleration[axis] = hold(param.maxAcceleration[axis], kMinDivisor);
    }
    sound.jerkXY = hold(param.jerkXY, 0.0f);
    sound.jerkZ = hold(param.jerkZ, 0.0f);
    sound.jerkE = hold(param.jerkE, 0.0f);
    return sound;
}

// A block whose speeds are final: no later block can lower its entry speed.
bool isSettled(const TimeConsume::Block& block) {
    // reverse never makes either kind depend on the next block: it returns early when the entry is
    // already at its maximum, and it gives a block with nominalLength 1 its maximum entry whatever
    // comes next.
    return block.entrySpeed == block.maxEntrySpeed || block.nominalLength != 0.0f;
}

} // namespace

// The floor of 2 means a flush always holds the last block, which it never times, plus at least
// one other block.
TimeConsume::TimeConsume(const GTimeParam& param, size_t flushBlocks)
    : m_param(soundParam(param)), m_flushBlocks(std::max<size_t>(flushBlocks, 2)) {
    reset();
}

bool TimeConsume::Carry::operator==(const Carry& other) const {
    for (int axis = 0; axis < 4; ++axis) {
        if (!(previousSpeed[axis] == other.previousSpeed[axis]) ||
            !(position[axis] == other.position[axis]))
            return false;
    }
    return previousNominalSpeed == other.previousNominalSpeed && hasBlock == other.hasBlock;
}

// FLT_MAX in x, y and z marks the position as unknown, so the next plan only records its target; e
// starts from 0. The front is final because the first block of a new run keeps its entry speed.
void TimeConsume::reset() {
    for (int axis = 0; axis < 4; ++axis) {
        m_previousSpeed[axis] = 0.0f;
        m_position[axis] = axis < 3 ? FLT_MAX : 0.0f;
    }
    m_previousNominalSpeed = 0.0f;
    m_blocks.clear();
    m_nextFlush = m_flushBlocks;
    m_scanFrom = 1;
    m_hasBlock = false;
    m_time = 0.0;
    m_frontFinal = true;
    m_piece = nullptr;
}

// More than m_flushBlocks blocks are only held when blocks never settle, so the reservation stops
// at the flush size.
void TimeConsume::reserveBlock(int count) {
    if (count > 0)
        m_blocks.reserve(std::min(static_cast<size_t>(count), m_flushBlocks));
}

void TimeConsume::plan(const G1Command& move) {
    const float target[4] = {move.x, move.y, move.z, static_cast<float>(move.e)};
    // Until a move has given all three of x, y and z, moves only set the position and make no
    // block.
    if (m_position[0] == FLT_MAX && m_position[1] == FLT_MAX && m_position[2] == FLT_MAX) {
        std::copy(target, target + 4, m_position);
        return;
    }

    // Computed in double: a feed the file never gave is FLT_MAX, and the axis
    // speeds it gives before the limits apply do not fit a float.
    double d[4];
    double steps = 0.0;
    for (int axis = 0; axis < 4; ++axis) {
        // An axis whose old or new coordinate is unknown counts as not moving; e always moves by
        // its difference.
        const bool unknown = axis < 3 && (m_position[axis] == FLT_MAX || target[axis] == FLT_MAX);
        d[axis] = unknown ? 0.0 : double(target[axis]) - double(m_position[axis]);
        steps = std::max(steps, std::fabs(d[axis]));
    }
    // A move that changes no axis (or only by NaN) makes no block and leaves the junction state as
    // it was.
    if (!(steps > 0.0))
        return;

    // Feed is in mm/min and is held at no less than minFeedRate mm/s; F3000 gives 50 mm/s.
    double speed = std::max(double(m_param.minFeedRate), move.feed / 60.0);
    double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // For a pure extrusion the length is the e distance, so e moves at the full speed.
    if (length == 0.0)
        length = std::fabs(d[3]);

    double axisSpeed[4];
    double factor = 1.0;
    // One factor scales every axis, so the direction is kept and each axis stays within its
    // maxFeedRate. With d = (3, 4, 0, 0) and speed 50, the axis speeds are (30, 40). A y limit of
    // 20 gives factor 0.5, speed 25 and axis speeds (15, 20).
    for (int axis = 0; axis < 4; ++axis) {
        axisSpeed[axis] = d[axis] * speed / length;
        if (std::fabs(axisSpeed[axis]) > m_param.maxFeedRate[axis])
            factor = std::min(factor, m_param.maxFeedRate[axis] / std::fabs(axisSpeed[axis]));
    }
    if (factor < 1.0) {
        for (double& s : axisSpeed)
            s *= factor;
        speed *= factor;
    }

    // When an axis's share of the acceleration exceeds its own limit, the acceleration becomes
    // that limit. Later axes are compared against the lowered value.
    double acceleration = m_param.acceleration;
    for (int axis = 0; axis < 4; ++axis) {
        if (std::fabs(d[axis]) / length * acceleration > m_param.maxAcceleration[axis])
            acceleration = m_param.maxAcceleration[axis];
    }

    // safeSpeed is the speed the block may start at from standstill: half the xy jerk, lowered to
    // half the z or e jerk when that axis's speed exceeds it, and never above the nominal speed.
    double safeSpeed = m_param.jerkXY / 2.0;
    if (std::fabs(axisSpeed[2]) > m_param.jerkZ / 2.0)
        safeSpeed = std::min(safeSpeed, m_param.jerkZ / 2.0);
    if (std::fabs(axisSpeed[3]) > m_param.jerkE / 2.0)
        safeSpeed = std::min(safeSpeed, m_param.jerkE / 2.0);
    safeSpeed = std::min(safeSpeed, speed);

    double maxEntry = safeSpeed;
    // This junction limit applies only after a block whose nominal speed was not negligible. g
    // shrinks this block's speed until each axis's change from the previous block's speed fits its
    // jerk. For example, going from (10, 0) to (0, 10) with jerkXY 10 gives a change of 14.14, so
    // g is 0.707 and maxEntry is min(10, 7.07) = 7.07.
    if (m_hasBlock && m_previousNominalSpeed > kMinPreviousSpeed) {
        const double jx = axisSpeed[0] - m_previousSpeed[0];
        const double jy = axisSpeed[1] - m_previousSpeed[1];
        const double jerk = std::sqrt(jx * jx + jy * jy);
        const double jz = std::fabs(axisSpeed[2] - m_previousSpeed[2]);
        const double je = std::fabs(axisSpeed[3] - m_previousSpeed[3]);
        double g = 1.0;
        if (jerk > m_param.jerkXY)
            g = m_param.jerkXY / jerk;
        if (jz > m_param.jerkZ)
            g = std::min(g, m_param.jerkZ / jz);
        if (je > m_param.jerkE)
            g = std::min(g, m_param.jerkE / je);
        maxEntry = std::min(double(m_previousNominalSpeed), g * speed);
    }
    // This is the highest entry speed from which the block can still slow to minPlannerSpeed
    // within its length: sqrt(vmin² + 2aL). With vmin 0, a 1000 and L 0.05 it is 10.
    const double allowable = std::sqrt(double(m_param.minPlannerSpeed) * m_param.minPlannerSpeed +
                                       2.0 * acceleration * length);

    // The position moves on before the length check, so a move too long to time still becomes the
    // start of the next one.
    std::copy(target, target + 4, m_position);
    // Coordinates near the float range give lengths beyond it: no time can
    // be told for such a move.
    if (!(length <= FLT_MAX))
        return;

    Block block;
    block.recalculate = true;
    block.accelerateUntil = 0.0f;
    block.decelerateAfter = 0.0f;
    block.initialRate = 0.0f;
    block.finalRate = 0.0f;
    block.entrySpeed = static_cast<float>(std::min(maxEntry, allowable));
    block.maxEntrySpeed = static_cast<float>(maxEntry);
    // The value is 1 when the nominal speed is at most `allowable`, meaning the block can slow
    // from full speed to the minimum within its own length, so reverse gives it its maximum entry.
    block.nominalLength = speed <= allowable ? 1.0f : 0.0f;
    block.nominalSpeed = static_cast<float>(speed);
    block.stepCount = static_cast<float>(steps);
    block.millimeters = static_cast<float>(length);
    block.acceleration = static_cast<float>(acceleration);
    for (int axis = 0; axis < 4; ++axis) {
        block.delta[axis] = static_cast<float>(d[axis]);
        block.absDelta[axis] = std::fabs(block.delta[axis]);
        // The axis speeds are stored after scaling, because the next block's jerk is measured
        // against them.
        m_previousSpeed[axis] = static_cast<float>(axisSpeed[axis]);
    }
    m_previousNominalSpeed = block.nominalSpeed;
    // Every trapezoid is made once the speeds around it are final.
    m_blocks.push_back(block);
    m_hasBlock = true;
    // flush moves m_nextFlush to size + m_flushBlocks, so a flush that finds nothing settled waits
    // for another m_flushBlocks blocks.
    if (m_blocks.size() >= m_nextFlush)
        flush();
}

void TimeConsume::trapezoid(Block& block, float initialRate, float finalRate) const {
    const float a = block.acceleration;
    const float v = block.nominalSpeed;
    const float length = block.millimeters;
    float accelerate = 0.0f;
    float decelerate = 0.0f;
    if (a != 0.0f) {
        // These are the distances to accelerate from the initial rate to v and to decelerate from
        // v to the final rate.
        accelerate = (v * v - initialRate * initialRate) / (2.0f * a);
        decelerate = (finalRate * finalRate - v * v) / (-2.0f * a);
    }
    float plateau = length - accelerate - decelerate;
    // When the two ramps overlap there is no cruise; they meet where (vf² + 2aL − vi²)/(4a),
    // clamped to [0, L]. With a 1000, v 100, vi = vf = 0 and L 5, the ramps need 5 + 5 mm, so they
    // meet at 2.5.
    if (plateau < 0.0f) {
        accelerate = a != 0.0f
                         ? (finalRate * finalRate + 2.0f * a * length - initialRate * initialRate) /
                               (4.0f * a)
                         : 0.0f;
        accelerate = std::min(std::max(accelerate, 0.0f), length);
        plateau = 0.0f;
    }
    block.accelerateUntil = accelerate;
    block.decelerateAfter = accelerate + plateau;
    block.initialRate = initialRate;
    block.finalRate = finalRate;
}

void TimeConsume::calcBlockTrapezoid(Block* block, float entryFactor, float exitFactor) const {
    trapezoid(*block, entryFactor * block->nominalSpeed, exitFactor * block->nominalSpeed);
}

double TimeConsume::blockTime(const Block& block) const {
    const double a = block.acceleration;
    const double vi = block.initialRate;
    const double vf = block.finalRate;
    const double cruise =
        (double(block.decelerateAfter) - block.accelerateUntil) / double(block.nominalSpeed);
    const double up =
        (std::sqrt(std::max(0.0, 2.0 * a * block.accelerateUntil + vi * vi)) - vi) / a;
    const double down =
        (std::sqrt(std::max(0.0, 2.0 * a * (double(block.millimeters) - block.decelerateAfter) +
                                     vf * vf)) -
         vf) /
        a;
    const double time = cruise + up + down;
    return std::isfinite(time) ? time : 0.0;
}

void TimeConsume::plannerReversePass(Block* current, const Block* next) const {
    reverse(*current, next->entrySpeed);
}

void TimeConsume::reverse(Block& current, float nextEntry) const {
    if (current.entrySpeed == current.maxEntrySpeed)
        return;
    // A block that cannot slow from full speed within its length, and whose maximum entry is above
    // the next entry, enters at the speed from which it can just reach the next entry: sqrt(2aL +
    // next²). With a 1000, L 0.05 and next 5 that is 11.18. Otherwise it enters at its maximum.
    if (current.nominalLength == 0.0f && current.maxEntrySpeed > nextEntry) {
        current.entrySpeed = std::min(
            current.maxEntrySpeed,
            std::sqrt(2.0f * current.acceleration * current.millimeters + nextEntry * nextEntry));
    } else {
        current.entrySpeed = current.maxEntrySpeed;
    }
    current.recalculate = true;
}

void TimeConsume::reversePass() {
    // The first block of the run and the last keep their entry speeds. After
    // a flush the front block is final already, so the pass leaves it alone
    // as well.
    for (size_t i = m_blocks.size(); i-- > 2;)
        plannerReversePass(&m_blocks[i - 1], &m_blocks[i]);
}

void TimeConsume::recalcTrapezoids() {
    if (m_blocks.empty())
        return;
    // Each block exits at the next block's entry speed, and its trapezoid is only redone when
    // either of the two changed.
    for (size_t i = 0; i + 1 < m_blocks.size(); ++i) {
        Block& current = m_blocks[i];
        if (current.recalculate || m_blocks[i + 1].recalculate) {
            trapezoid(current, current.entrySpeed, m_blocks[i + 1].entrySpeed);
            current.recalculate = false;
        }
    }
    Block& last = m_blocks.back();
    trapezoid(last, last.entrySpeed, m_param.minPlannerSpeed);
    last.recalculate = false;
}

void TimeConsume::flush() {
    // This is set first so that the early return below also waits for another m_flushBlocks
    // blocks.
    m_nextFlush = m_blocks.size() + m_flushBlocks;
    // The last block whose speed is final, the last block held excepted (it
    // may end the run). Only the blocks added since the last flush are
    // looked at: a long run of short moves that never settles would
    // otherwise be searched whole at every flush, quadratic in the run's
    // length.
    const size_t last = m_blocks.size() - 1;
    size_t settled = 0;
    bool found = false;
    // The search covers indices last−1 down to m_scanFrom and takes the highest settled block.
    for (size_t i = last; i-- > m_scanFrom;) {
        if (isSettled(m_blocks[i])) {
            settled = i;
            found = true;
            break;
        }
    }
    // Everything after the block found (or after the front) is unsettled,
    // the last block held being still unseen.
    m_scanFrom = std::max<size_t>(found ? last - settled : last, 1);
    if (!found)
        return;

    Block& final = m_blocks[settled];
    // A settled block's entry is its maximum either way, so it is set outright; it is the anchor
    // the reverse pass starts from.
    if (final.entrySpeed != final.maxEntrySpeed) {
        final.entrySpeed = final.maxEntrySpeed;
        final.recalculate = true;
    }
    // A front that is already final keeps its entry; a piece's front (not final) is reverse-passed
    // too.
    const size_t firstOpen = m_frontFinal ? 1 : 0;
    for (size_t i = settled; i-- > firstOpen;)
        plannerReversePass(&m_blocks[i], &m_blocks[i + 1]);
    // At this point the front block's entry can no longer change, so the piece's first entry is
    // recorded the first time this happens.
    if (m_piece && !m_piece->firstEntryKnown) {
        m_piece->firstEntryKnown = true;
        m_piece->firstEntry = m_blocks.front().entrySpeed;
    }
    // Every block before the settled one exits at its successor's final entry and is timed in
    // order. The settled block becomes the new front, which is why m_frontFinal is set.
    for (size_t i = 0; i < settled; ++i) {
        Block& current = m_blocks[i];
        trapezoid(current, current.entrySpeed, m_blocks[i + 1].entrySpeed);
        current.recalculate = false;
        addTime(blockTime(current));
    }
    m_blocks.erase(m_blocks.begin(), m_blocks.begin() + static_cast<std::ptrdiff_t>(settled));
    m_frontFinal = true;
    m_nextFlush = m_blocks.size() + m_flushBlocks;
}

void TimeConsume::addTime(double seconds) {
    // The piece's times go by index in the order the blocks are timed; m_time is untouched while a
    // piece is planned.
    if (m_piece)
        m_piece->times[m_piece->timed++] = seconds;
    else
        m_time += seconds;
}

TimeConsume::Carry TimeConsume::carry() const {
    Carry carry;
    std::copy(m_previousSpeed, m_previousSpeed + 4, carry.previousSpeed);
    std::copy(m_position, m_position + 4, carry.position);
    carry.previousNominalSpeed = m_previousNominalSpeed;
    carry.hasBlock = m_hasBlock;
    return carry;
}

// The blocks made while replaying moves before the piece are dropped untimed, and only the carry
// is kept. When the piece does not start the run, index 0 is also searched and reverse-passed,
// because its entry is not final.
void TimeConsume::beginPiece(Piece& piece, bool runStart, double* times) {
    m_blocks.clear();
    m_nextFlush = m_flushBlocks;
    m_scanFrom = runStart ? 1 : 0;
    m_frontFinal = runStart;
    m_time = 0.0;
    m_piece = &piece;
    piece = Piece();
    piece.start = carry();
    piece.times = times;
}

// The unsettled blocks are copied out untimed for timeWaiting; reset also clears m_piece.
void TimeConsume::endPiece(Piece& piece) {
    piece.end = carry();
    piece.frontFinal = m_frontFinal;
    piece.waiting.assign(m_blocks.begin(), m_blocks.end());
    reset();
}

void TimeConsume::timeWaiting(Piece& piece, bool& hasNext, float& nextEntry,
                              const GTimeParam& param) {
    // The planner is built only to get the same sound parameters that plan used.
    const TimeConsume planner(param);
    // From the piece's last block back: each waiting block enters at the
    // speed the reverse pass gives it before the block after it; the run's
    // last block keeps its own and slows down to the minimum planner speed.
    double* const times = piece.times + piece.timed;
    for (size_t i = piece.waiting.size(); i-- > 0;) {
        Block& block = piece.waiting[i];
        if (hasNext) {
            // A front block that a flush or the run start made final keeps its entry, as in flush.
            if (i > 0 || !piece.frontFinal)
                planner.reverse(block, nextEntry);
            planner.trapezoid(block, block.entrySpeed, nextEntry);
        } else {
            // Without a next block this is the run's last block: its entry is kept, as reversePass
            // does, and it ends at the minimum planner speed, as recalcTrapezoids does.
            planner.trapezoid(block, block.entrySpeed, planner.m_param.minPlannerSpeed);
        }
        times[i] = planner.blockTime(block);
        nextEntry = block.entrySpeed;
        hasNext = true;
    }
    piece.timed += piece.waiting.size();
    if (piece.waiting.empty())
        return;
    if (!piece.firstEntryKnown) {
        piece.firstEntryKnown = true;
        piece.firstEntry = piece.waiting.front().entrySpeed;
    }
    // The piece before this one then reverse-passes against this piece's first entry. That value
    // is either the one a flush recorded or the one just computed for waiting[0].
    nextEntry = piece.firstEntry;
    piece.waiting = std::vector<Block>();
}

float TimeConsume::calculate() {
    // m_time already holds the times of blocks flushed earlier; the held blocks are added to it
    // here.
    reversePass();
    recalcTrapezoids();
    for (const Block& block : m_blocks)
        m_time += blockTime(block);
    m_blocks.clear();
    m_nextFlush = m_flushBlocks;
    m_scanFrom = 1;
    // The sum is held to the float range.
    return m_time <= FLT_MAX ? static_cast<float>(m_time) : FLT_MAX;
}

} // namespace graph
