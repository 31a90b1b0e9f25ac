#pragma once

#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeCommand.h"

#include <vector>

namespace graph {

// The print time and the filament used by each extruder of a loaded job:
// either the values stored in a "gx" header, or computed from the moves with
// the TimeConsume planner, one fresh planner per extruder for each path run
// (a long run planned in pieces on several cores to the same time).
// Extruder changes are not part of it: the model manager adds their time.
class GcodeConsume {
public:
    // Computes over every run of every layer.
    GcodeConsume(const std::vector<LayerCommand>& layers, const GTimeParam& param);
    // Computes over one flat list of commands.
    GcodeConsume(const GcodeCommandSpan& commands, const GTimeParam& param);
    // Keeps the given values: minutes, metres of ExtruderType 1 and of
    // ExtruderType 2; the parameters are the default ones.
    GcodeConsume(float time, float filament1, float filament2);

    // Minutes.
    float getTimeConsume() const { return m_time; }
    // Metres of ExtruderType 1 when `extruder` is 1, otherwise of ExtruderType 2.
    float getExtrusionConsume(int extruder) const {
        return extruder == 1 ? m_filament1 : m_filament2;
    }
    const GTimeParam& param() const { return m_param; }

    // The estimate of one command list, added to the totals: time in
    // seconds, filament in metres. `lastE1` and `lastE2` carry the last
    // counted filament position of each extruder from one list to the next.
    // The sums are doubles: a long run adds millions of small values.
    void calculateConsume(const GcodeCommandSpan& commands, double& time, double& filament1,
                          double& filament2, double& lastE1, double& lastE2) const;

private:
    // Seconds of one command list with fresh planners.
    double planRun(const GcodeCommandSpan& commands) const;
    // Metres of filament of one command list, from the last positions.
    static void addFilament(const GcodeCommandSpan& commands, double& filament1, double& filament2,
                            double& lastE1, double& lastE2);
    void store(double seconds, double filament1, double filament2);

    float m_time = 0.0f;
    float m_filament1 = 0.0f;
    float m_filament2 = 0.0f;
    GTimeParam m_param;
};

} // namespace graph
