#include "gcode/src/GcodeConsume.h"

#include "gcode/src/ParallelParts.h"
#include "gcode/src/PiecewiseEstimate.h"
#include "gcode/src/TimeConsume.h"

#include <cfloat>
#include <cmath>

namespace graph {

namespace {

// A run worth planning in pieces on several cores: on a shorter one,
// starting the threads costs about what they save.
bool isLong(const GcodeCommandSpan& commands) {
    return commands.size() >= 16 * PiecewiseEstimate::kPieceRecords;
}

// A sum as a float the header and the dialogs can take: never NaN, never
// beyond the float range.
float toFloat(double value) {
    if (!(value == value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

} // namespace

GcodeConsume::GcodeConsume(const std::vector<LayerCommand>& layers, const GTimeParam& param)
    : m_param(param) {
    std::vector<const GcodeCommandSpan*> runs;
    for (const LayerCommand& layer : layers) {
        for (const PathCommand& run : layer)
            runs.push_back(&run.commands);
    }
    // Each run plans with fresh planners, so the runs' times are worked out
    // apart on several cores and added up in file order, which gives the
    // sum bit for bit as one thread would. The filament carries its last
    // position from run to run and is cheap: it is added up in order.
    std::vector<double> runSeconds(runs.size(), 0.0);
    // A long run is planned in pieces on several cores itself.
    std::vector<size_t> shortRuns;
    for (size_t run = 0; run < runs.size(); ++run) {
        if (isLong(*runs[run]))
            runSeconds[run] = planRun(*runs[run]);
        else
            shortRuns.push_back(run);
    }
    runParts(shortRuns.size(),
             [&](size_t i) { runSeconds[shortRuns[i]] = planRun(*runs[shortRuns[i]]); });
    double time = 0.0, filament1 = 0.0, filament2 = 0.0, lastE1 = 0.0, lastE2 = 0.0;
    for (size_t run = 0; run < runs.size(); ++run) {
        time += runSeconds[run];
        addFilament(*runs[run], filament1, filament2, lastE1, lastE2);
    }
    store(time, filament1, filament2);
}

GcodeConsume::GcodeConsume(const GcodeCommandSpan& commands, const GTimeParam& param)
    : m_param(param) {
    double time = 0.0, filament1 = 0.0, filament2 = 0.0, lastE1 = 0.0, lastE2 = 0.0;
    calculateConsume(commands, time, filament1, filament2, lastE1, lastE2);
    store(time, filament1, filament2);
}

GcodeConsume::GcodeConsume(float time, float filament1, float filament2)
    : m_time(time), m_filament1(filament1), m_filament2(filament2) {}

void GcodeConsume::store(double seconds, double filament1, double filament2) {
    m_time = toFloat(seconds / 60.0);
    m_filament1 = toFloat(filament1);
    m_filament2 = toFloat(filament2);
}

void GcodeConsume::calculateConsume(const GcodeCommandSpan& commands, double& time,
                                    double& filament1, double& filament2, double& lastE1,
                                    double& lastE2) const {
    time += planRun(commands);
    addFilament(commands, filament1, filament2, lastE1, lastE2);
}

double GcodeConsume::planRun(const GcodeCommandSpan& commands) const {
    double seconds = 0.0;
    if (isLong(commands) && PiecewiseEstimate::plan(commands, m_param, seconds))
        return seconds;
    int moves1 = 0, moves2 = 0;
    for (const GcodeCommand& command : commands) {
        if (command.isG1())
            ++(command.extruder() == 2 ? moves2 : moves1);
    }
    // Each list starts with fresh planners: the first move of each extruder
    // only sets the position.
    TimeConsume planner1(m_param), planner2(m_param);
    planner1.reserveBlock(moves1);
    planner2.reserveBlock(moves2);
    for (const GcodeCommand& command : commands) {
        if (!command.isG1())
            continue;
        const G1Command move = command.g1();
        // A retraction before any extrusion counts for nothing.
        if (move.e < 0.0)
            continue;
        (move.extruder == 2 ? planner2 : planner1).plan(move);
    }
    return double(planner1.calculate()) + double(planner2.calculate());
}

void GcodeConsume::addFilament(const GcodeCommandSpan& commands, double& filament1,
                               double& filament2, double& lastE1, double& lastE2) {
    double millimetres1 = 0.0, millimetres2 = 0.0;
    for (const GcodeCommand& command : commands) {
        if (!command.isG1())
            continue;
        const G1Command move = command.g1();
        if (move.e < 0.0)
            continue;
        if (move.extruder == 2) {
            millimetres2 += move.e - lastE2;
            lastE2 = move.e;
        } else {
            millimetres1 += move.e - lastE1;
            lastE1 = move.e;
        }
    }
    filament1 += millimetres1 * 0.001;
    filament2 += millimetres2 * 0.001;
}

} // namespace graph
