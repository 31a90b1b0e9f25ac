#pragma once

#include <string>
#include <vector>

namespace qxslicer {

struct SlicePlan;
struct slicer_config_t;

// A setting of the job that this engine does not carry out, with what the
// print does instead.
struct NotHonoured {
    std::string path;   // "shell.invisibleInnerSpeedRatio"
    std::string value;  // as the settings file writes it
    std::string reason; // "every interior shell prints at the visible interior speed"
};

// The settings of `cfg` that this engine leaves undone and whose values
// would make a difference: every setting the program has no use for is in
// one table with the value at which leaving it undone changes nothing (its
// default, unless the row says otherwise).
std::vector<NotHonoured> notHonoured(const slicer_config_t& cfg, const SlicePlan& plan);

// The header line of one, without its ";not_honoured:" key:
// "<path> = <value> (<reason>)".
std::string headerText(const NotHonoured& setting);

// Every path of the table, for its tests.
std::vector<std::string> notHonouredPaths();

} // namespace qxslicer
