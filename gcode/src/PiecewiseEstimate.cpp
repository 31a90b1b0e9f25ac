#include "gcode/src/PiecewiseEstimate.h"

#include "gcode/src/BulkMemory.h"
#include "gcode/src/ParallelParts.h"
#include "gcode/src/TimeConsume.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace graph {

namespace {

// A piece's planners time their settled blocks every so many blocks: a
// small array, made and freed once a piece.
const size_t kPieceFlushBlocks = 512;
const size_t kNone = SIZE_MAX;

// Which of a run's two planners takes a record: 1 that of ExtruderType 2, 0
// the other's; -1 for a record no planner takes (not a move, or a
// retraction before any extrusion, which counts for nothing).
int plannerOf(const GcodeCommand& command) {
    if (!command.isG1())
        return -1;
    const G1Command move = command.g1();
    if (move.e < 0.0)
        return -1;
    return move.extruder == 2 ? 1 : 0;
}

// Whether a planner at `a` goes somewhere planning `b`.
bool movesOn(const G1Command& a, const G1Command& b) {
    return a.x != b.x || a.y != b.y || a.z != b.z ||
           static_cast<float>(a.e) != static_cast<float>(b.e);
}

// What a piece holds for each planner: whether it has moves, and where its
// last move that went somewhere starts (the record of the move before it).
// From there on a planner carries what one planner through the whole run
// carries, once it has replayed the moves up to a later piece.
struct LastStep {
    bool hasMoves = false;
    size_t from = kNone;
};

void findLastSteps(const GcodeCommandSpan& commands, size_t from, size_t to, LastStep step[2]) {
    G1Command later[2];
    for (size_t i = to; i-- > from && (step[0].from == kNone || step[1].from == kNone);) {
        const int which = plannerOf(commands[i]);
        if (which < 0 || step[which].from != kNone)
            continue;
        const G1Command move = commands[i].g1();
        if (step[which].hasMoves && movesOn(move, later[which]))
            step[which].from = i;
        later[which] = move;
        step[which].hasMoves = true;
    }
}

float toSeconds(double time) {
    return time <= FLT_MAX ? static_cast<float>(time) : FLT_MAX;
}

class Run {
public:
    Run(const GcodeCommandSpan& commands, const GTimeParam& param, size_t pieceRecords)
        : m_commands(commands), m_param(param),
          m_count(std::max<size_t>(1, (commands.size() + pieceRecords / 2) / pieceRecords)),
          m_slotSize(commands.size() / m_count + m_count), m_finished(m_count, 0) {
        for (Planned& planned : m_planned)
            planned.pieces.resize(m_count);
    }

    bool plan(double& seconds) {
        findReplays();
        // Room for the times of the pieces under way, a slot a piece and
        // planner, used again once their times are added: one block of
        // memory whose pages are touched as times are written, in few large
        // pages where the system gives them. Fresh small pages cost more
        // than the planning.
        const size_t slots = 3 * partThreads(m_count) + 2;
        m_pool.resize(slots * m_slotSize);
        for (size_t slot = slots; slot-- > 0;)
            m_freeSlots.push_back(&m_pool[slot * m_slotSize]);
        runParts(m_count, [this](size_t piece) { planPiece(piece); });

        float planner[2];
        for (int which = 0; which < 2; ++which) {
            const Planned& planned = m_planned[which];
            if (!planned.sound || planned.next != m_count)
                return false;
            planner[which] = toSeconds(planned.time);
        }
        seconds = double(planner[0]) + double(planner[1]);
        return true;
    }

private:
    // One planner's pieces and the sum of the times added so far.
    struct Planned {
        std::vector<TimeConsume::Piece> pieces;
        std::vector<size_t> replayFrom;
        std::vector<char> hasMoves; // the piece has a move of this planner
        size_t next = 0;            // the first piece whose times are not added
        double time = 0.0;
        bool sound = true;
    };

    size_t pieceStart(size_t piece) const {
        return piece == m_count ? m_commands.size() : m_commands.size() / m_count * piece;
    }

    // Where each piece's planners start replaying: the last step of the
    // nearest piece before that has one, else the run's start; nowhere when
    // the planner had no move before the piece.
    void findReplays() {
        std::vector<LastStep> lastStep(2 * m_count);
        runParts(m_count, [&](size_t piece) {
            findLastSteps(m_commands, pieceStart(piece), pieceStart(piece + 1),
                          &lastStep[2 * piece]);
        });
        for (int which = 0; which < 2; ++which) {
            std::vector<size_t>& replayFrom = m_planned[which].replayFrom;
            replayFrom.assign(m_count, kNone);
            m_planned[which].hasMoves.resize(m_count);
            for (size_t piece = 0; piece < m_count; ++piece)
                m_planned[which].hasMoves[piece] = lastStep[2 * piece + which].hasMoves;
            for (size_t piece = 1; piece < m_count; ++piece) {
                const LastStep& before = lastStep[2 * (piece - 1) + which];
                if (before.from != kNone)
                    replayFrom[piece] = before.from;
                else if (replayFrom[piece - 1] != kNone)
                    replayFrom[piece] = replayFrom[piece - 1];
                else if (before.hasMoves)
                    replayFrom[piece] = 0;
            }
        }
    }

    void planPiece(size_t piece) {
        const size_t from = pieceStart(piece), to = pieceStart(piece + 1);
        std::unique_ptr<Planners> planners;
        double* slots[2] = {nullptr, nullptr};
        {
            std::lock_guard<std::mutex> hold(m_lock);
            planners = takePlanners();
            for (int which = 0; which < 2; ++which) {
                if (m_planned[which].hasMoves[piece])
                    slots[which] = takeSlot();
            }
        }
        TimeConsume* const planner = planners->planner;
        const size_t replay[2] = {m_planned[0].replayFrom[piece], m_planned[1].replayFrom[piece]};
        for (size_t i = std::min(replay[0], replay[1]); i < from; ++i) {
            const int which = plannerOf(m_commands[i]);
            if (which >= 0 && i >= replay[which])
                planner[which].plan(m_commands[i].g1());
        }
        for (int which = 0; which < 2; ++which)
            planner[which].beginPiece(m_planned[which].pieces[piece], piece == 0, slots[which]);
        for (size_t i = from; i < to; ++i) {
            const int which = plannerOf(m_commands[i]);
            if (which >= 0)
                planner[which].plan(m_commands[i].g1());
        }
        for (int which = 0; which < 2; ++which)
            planner[which].endPiece(m_planned[which].pieces[piece]);

        std::lock_guard<std::mutex> hold(m_lock);
        m_idlePlanners.push_back(std::move(planners));
        m_finished[piece] = 1;
        drain(m_planned[0]);
        drain(m_planned[1]);
    }

    // A piece's two planners, used again by the pieces after it: their
    // arrays stay warm instead of being made and freed at every piece.
    struct Planners {
        explicit Planners(const GTimeParam& param)
            : planner{TimeConsume(param, kPieceFlushBlocks),
                      TimeConsume(param, kPieceFlushBlocks)} {
            planner[0].reserveBlock(int(kPieceFlushBlocks));
            planner[1].reserveBlock(int(kPieceFlushBlocks));
        }
        TimeConsume planner[2];
    };

    std::unique_ptr<Planners> takePlanners() {
        if (m_idlePlanners.empty())
            return std::make_unique<Planners>(m_param);
        std::unique_ptr<Planners> planners = std::move(m_idlePlanners.back());
        m_idlePlanners.pop_back();
        return planners;
    }

    // Adds the times of the pieces, in order, as far as they are known.
    // Called under the lock.
    void drain(Planned& planned) {
        while (planned.sound && planned.next < m_count && m_finished[planned.next]) {
            const size_t piece = planned.next;
            std::vector<TimeConsume::Piece>& pieces = planned.pieces;
            if (!pieces[piece].waiting.empty()) {
                // Its waiting blocks need the entry speed of the block after
                // them: that of the first later piece whose first entry
                // speed is final, or the run's end. Pieces between, done
                // or without a move of this planner, are timed from it back;
                // all of them must be done, as a piece's planner sets its
                // record up whether it has a move or not.
                size_t after = piece + 1;
                for (; after < m_count; ++after) {
                    if (!m_finished[after])
                        return;
                    if (planned.hasMoves[after] && pieces[after].firstEntryKnown)
                        break;
                }
                bool hasNext = after < m_count;
                float nextEntry = hasNext ? pieces[after].firstEntry : 0.0f;
                for (size_t p = after; p-- > piece;)
                    TimeConsume::timeWaiting(pieces[p], hasNext, nextEntry, m_param);
            }

            // A piece that did not start from the carry its predecessor
            // ended with timed other blocks than one planner makes.
            if (piece > 0 && pieces[piece].start != pieces[piece - 1].end) {
                planned.sound = false;
                return;
            }
            for (size_t i = 0; i < pieces[piece].timed; ++i)
                planned.time += pieces[piece].times[i];
            if (pieces[piece].times)
                m_freeSlots.push_back(pieces[piece].times);
            pieces[piece].times = nullptr;
            ++planned.next;
        }
    }

    // Room for the times of one planner's piece; one more of its own when
    // every slot waits for a piece before to be done.
    double* takeSlot() {
        if (m_freeSlots.empty()) {
            m_extraSlots.emplace_back(m_slotSize);
            return m_extraSlots.back().data();
        }
        double* slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        return slot;
    }

    const GcodeCommandSpan& m_commands;
    const GTimeParam m_param;
    const size_t m_count;
    const size_t m_slotSize;
    Planned m_planned[2]; // [0] the other extruder's planner, [1] ExtruderType 2's

    std::mutex m_lock;
    std::vector<char> m_finished;
    std::vector<double, BulkAllocator<double>> m_pool;
    std::vector<std::vector<double, BulkAllocator<double>>> m_extraSlots;
    std::vector<double*> m_freeSlots;
    std::vector<std::unique_ptr<Planners>> m_idlePlanners;
};

} // namespace

bool PiecewiseEstimate::plan(const GcodeCommandSpan& commands, const GTimeParam& param,
                             double& seconds, size_t pieceRecords) {
    return Run(commands, param, std::max<size_t>(pieceRecords, 1)).plan(seconds);
}

} // namespace graph
