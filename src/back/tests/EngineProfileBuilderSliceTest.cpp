// Every slicer settings field the application writes, changed on a small
// job made as the window makes it (EngineProfileBuilder over a machine
// record, a slicing profile and the scene's facts), sliced by the build's
// slicer program with CuraEngine: the G-code changes the way the field
// says, or the job's header names the field as one this engine does not
// honour.

#include "src/back/EngineProfileBuilder.h"

#include "support/SliceJobs.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "src/back/PathMgr.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace slicejobs;

// ---------------------------------------------------------------------------
// The fields the application writes: those of the job record that come out
// the same whatever the base settings file holds. Two base files that differ
// in every field, and jobs that switch every machine feature on once.

// Another value within the field's range or table.
double otherValue(const qxslicer::ConfigField& f, double v) {
    // Bool flips between 0 and 1. Enum steps to the next table index and wraps, so with three
    // words 2 becomes 0. Int takes the point 37% into [min, max], rounded, or 61% when that equals
    // v: a range of 0 to 100 gives 37, or 61 when v is 37. Other types do the same without
    // rounding but narrowed to float precision. The fallback exists because returning v would
    // leave the field equal in both base files.
    switch (f.type) {
    case qxslicer::FieldType::Bool:
        return v != 0 ? 0 : 1;
    case qxslicer::FieldType::Enum:
        return std::fmod(v + 1, static_cast<double>(f.words->size()));
    case qxslicer::FieldType::Int: {
        const double w = std::round(f.min + (f.max - f.min) * 0.37);
        return w != v ? w : std::round(f.min + (f.max - f.min) * 0.61);
    }
    default: {
        const double w = static_cast<float>(f.min + (f.max - f.min) * 0.37);
        return w != v ? w : static_cast<float>(f.min + (f.max - f.min) * 0.61);
    }
    }
}

// Writes two base settings files that differ in every written field: a is the engine directory's
// default-fdm.cfg, and b is a copy with each written field moved by otherValue. Each job is turned
// into a profile over each file. A field counts as written when the two profiles agree on it, or
// when some job gives it another value than the plain job does. The temporary directories and
// their files are removed when the function returns, after the last engineProfile call.
std::set<std::string> writtenFields() {
    QTemporaryDir dirs[2];
    qxslicer::slicer_config_t a;
    qxslicer::ConfigParser().load(
        std::make_shared<qxslicer::DiskFile>(
            (PathMgr::instance()->engineDir + "/default-fdm.cfg").toStdString()),
        a);
    // b starts as a full copy of a, so only the written fields differ between the two files.
    qxslicer::slicer_config_t b = a;
    for (const qxslicer::ConfigField& f : qxslicer::configFields()) {
        if (f.written) {
            f.set(b, otherValue(f, f.get(a)));
        }
    }
    // Both configs are saved under the same name, each in its own directory, because engineProfile
    // is handed a directory path.
    const qxslicer::slicer_config_t files[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        qxslicer::ConfigParser().save(
            std::make_shared<qxslicer::DiskFile>(
                dirs[i].filePath(QStringLiteral("default-fdm.cfg")).toStdString()),
            files[i]);
    }

    // Six jobs, each built from an earlier one, switch on machine and scene features so that a
    // field following one of them differs from the plain job at least once. The plain job uses the
    // right extruder alone, twin adds the left one with frame mode 1, towers and oneTower add
    // support and prime towers, and side and room set extruder side space and extra X room.
    std::vector<Job> jobs;
    Job plain;
    plain.machine = vk240();
    plain.profile = standard();
    plain.scene.usedRight = plain.scene.modelRight = true;
    plain.materials.materialId[0] = kPla;
    jobs.push_back(plain);
    Job twin = plain;
    twin.machine = fullMachine();
    // Chamber and voltage options are on from twin onwards, so every later job derived from it
    // carries them too.
    twin.machine.heatedChamber = twin.machine.voltage = true;
    twin.scene.usedLeft = twin.scene.modelLeft = true;
    twin.scene.frameMode = 1;
    twin.materials.enabled[1] = true;
    twin.materials.materialId[1] = kPla;
    jobs.push_back(twin);
    Job towers = twin;
    towers.scene.frameMode = 0;
    towers.scene.supportCnt = 1;
    towers.scene.supportType = 0;
    towers.scene.primeTowerCnt = 2;
    towers.scene.doublePrimeTower = true;
    // Towers 1 and 2 differ only in their second member, 40 for tower 1 and 80 for tower 2;
    // oneTower later fills tower 0 the same way at 40.
    for (int t : {1, 2}) {
        towers.scene.towers[t] = {true, 40.0f * t, 40, 20, 24, 2};
    }
    jobs.push_back(towers);
    Job oneTower = towers;
    oneTower.scene.doublePrimeTower = false;
    oneTower.scene.primeTowerCnt = 1;
    oneTower.scene.towers[0] = {true, 40, 40, 20, 24, 2};
    jobs.push_back(oneTower);
    // A side only one extruder reaches, and more room for two.
    Job side = plain;
    side.machine = fullMachine();
    // side keeps the single right-extruder scene of plain but on the full machine, with side space
    // and extra X room set.
    side.machine.extruderSideSpace = 8;
    side.machine.dualExtraX = 10;
    jobs.push_back(side);
    Job room = twin;
    room.scene.frameMode = 0;
    room.machine.dualExtraX = 10;
    jobs.push_back(room);

    // A field is the application's when its value does not come from the
    // base file, or when it follows the machine or the scene.
    std::set<std::string> written;
    // The plain job's profile from file a is the reference for the second test: a field whose
    // value in some job differs from this one follows the machine or the scene. For the plain job
    // itself that test is always false, so only the first test can mark a field there.
    const engine::SliceProfile first = engineProfile(jobs.front(), dirs[0].path(), dirs[0].path());
    for (const Job& job : jobs) {
        const engine::SliceProfile fromA = engineProfile(job, dirs[0].path(), dirs[0].path());
        const engine::SliceProfile fromB = engineProfile(job, dirs[1].path(), dirs[1].path());
        for (const qxslicer::ConfigField& f : qxslicer::configFields()) {
            // Worked case: a field read straight from the base file has different values from A
            // and B and, in every job, the same value as the plain job, so it is left out. A field
            // the builder always sets to one value is equal from A and B and goes in. Only fields
            // flagged written are ever considered.
            if (f.written && (f.get(fromA.config) == f.get(fromB.config) ||
                              f.get(fromA.config) != f.get(first.config))) {
                written.insert(f.path);
            }
        }
    }
    return written;
}

// Which moves a measure looks at: by structure word (all when empty), by
// printed layer, by extruder.
struct Sel {
    std::vector<std::string> structures;
    int from = 0;
    int to = INT_MAX; // exclusive
    // -1 keeps moves of any extruder; 0 or more keeps only that extruder's moves.
    int tool = -1;

    // Only moves that extrude are ever selected, so travel and empty lifts never reach a measure
    // through a Sel. Layers are kept when from <= layer < to; for example, layers(1, 4) keeps
    // layers 1, 2 and 3.
    bool operator()(const Move& m) const {
        return m.extrudes && m.layer >= from && m.layer < to && (tool < 0 || m.tool == tool) &&
               (structures.empty() ||
                std::find(structures.begin(), structures.end(), m.structure) != structures.end());
    }
};

// The layer range defaults to every layer and the extruder to any. For example, of(kShells, 1)
// keeps the shells from layer 1 up and skips the first layer.
Sel of(std::vector<std::string> structures, int from = 0, int to = INT_MAX) {
    return Sel{std::move(structures), from, to, -1};
}
Sel layers(int from, int to = INT_MAX) {
    return Sel{{}, from, to, -1};
}
Sel tool(int t) {
    return Sel{{}, 0, INT_MAX, t};
}
// Default members select every extruding move.
const Sel kAll;
// Structure words as Move::structure holds them. kModel is the model's own paths, leaving out
// support, raft, brim, wall and the other helper structures.
const std::vector<std::string> kShells = {"shell-outer", "shell-inner"};
const std::vector<std::string> kModel = {"shell-outer", "shell-inner", "infill-solid",
                                         "infill-sparse"};
const std::vector<std::string> kSupport = {"line-support-sparse", "line-support-solid",
                                           "tree-support"};

using Measure = std::function<double(const Gcode&)>;

// Sums e over the selected moves; 0 when none are selected.
Measure filament(Sel s) {
    return [s](const Gcode& g) {
        double sum = 0;
        for (const Move& m : g.moves) {
            sum += s(m) ? m.e : 0.0;
        }
        return sum;
    };
}
// Total Move::length of the selected moves; 0 when none are selected.
Measure pathLength(Sel s) {
    return [s](const Gcode& g) {
        double sum = 0;
        for (const Move& m : g.moves) {
            sum += s(m) ? m.length() : 0.0;
        }
        return sum;
    };
}
// Filament per millimetre of path.
Measure flow(Sel s) {
    // Filament over length for the same selection, or 0 when there is no path; for example, 3 of
    // filament over 150 mm gives 0.02. A change of width or extrusion ratio shows here even when
    // the path length changes as well.
    return [s](const Gcode& g) {
        const double length = pathLength(s)(g);
        return length > 0 ? filament(s)(g) / length : 0.0;
    };
}
// The mean speed along the paths, mm/s.
Measure speedOf(Sel s) {
    // Moves without a positive speed are left out so the division is defined. The mean is total
    // length over total time, so it is weighted by time. For example, 10 mm at 10 mm/s plus 10 mm
    // at 40 mm/s take 1.25 s, giving 16 mm/s rather than 25. The result is 0 when nothing is
    // selected.
    return [s](const Gcode& g) {
        double time = 0, length = 0;
        for (const Move& m : g.moves) {
            if (s(m) && m.speed > 0) {
                time += m.length() / m.speed;
                length += m.length();
            }
        }
        return time > 0 ? length / time : 0.0;
    };
}
// Highest speed among the selected moves, or 0 when none, so a rises check on a selection that
// stays empty always fails.
Measure fastest(Sel s) {
    return [s](const Gcode& g) {
        double top = 0;
        for (const Move& m : g.moves) {
            top = s(m) ? std::max(top, m.speed) : top;
        }
        return top;
    };
}
// Lowest speed among the selected moves. The start value 1e9 comes back when nothing is selected,
// so a changed job with an empty selection fails any falls check.
Measure slowest(Sel s) {
    return [s](const Gcode& g) {
        double low = 1e9;
        for (const Move& m : g.moves) {
            low = s(m) ? std::min(low, m.speed) : low;
        }
        return low;
    };
}
// The extent of the paths along x (0), y (1) or z (2): max minus min.
Measure extent(Sel s, int axis) {
    // axis 0 reads x, 1 reads y and anything else reads z. The result is 0 when nothing is
    // selected, because hi then stays below lo, or when all moves share one coordinate.
    return [s, axis](const Gcode& g) {
        double lo = 1e9, hi = -1e9;
        for (const Move& m : g.moves) {
            if (s(m)) {
                const double v = axis == 0 ? m.x : axis == 1 ? m.y : m.z;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        return hi >= lo ? hi - lo : 0.0;
    };
}
// The lowest, highest and mean coordinate of the paths along an axis.
Measure lowest(Sel s, int axis) {
    // Smallest coordinate along the axis; 1e9 when nothing is selected.
    return [s, axis](const Gcode& g) {
        double lo = 1e9;
        for (const Move& m : g.moves) {
            if (s(m)) {
                lo = std::min(lo, axis == 0 ? m.x : axis == 1 ? m.y : m.z);
            }
        }
        return lo;
    };
}
// Largest coordinate along the axis; -1e9 when nothing is selected.
Measure highest(Sel s, int axis) {
    return [s, axis](const Gcode& g) {
        double hi = -1e9;
        for (const Move& m : g.moves) {
            if (s(m)) {
                hi = std::max(hi, axis == 0 ? m.x : axis == 1 ? m.y : m.z);
            }
        }
        return hi;
    };
}
Measure layerCount() {
    // Gcode::thickness holds one entry per layer, so its size is the layer count.
    return [](const Gcode& g) { return static_cast<double>(g.thickness.size()); };
}
Measure thicknessOf(int layer) {
    return [layer](const Gcode& g) {
        // Returns 0 for a layer past the last one, so an is check on a missing layer fails instead
        // of reading out of range.
        return layer < static_cast<int>(g.thickness.size()) ? g.thickness[layer] : 0.0;
    };
}
// Layers holding paths of the selection.
Measure layersWith(Sel s) {
    // Counts distinct layer numbers, not moves: a raft of three layers gives 3 however many lines
    // each layer holds.
    return [s](const Gcode& g) {
        std::set<int> found;
        for (const Move& m : g.moves) {
            if (s(m)) {
                found.insert(m.layer);
            }
        }
        return static_cast<double>(found.size());
    };
}
// Lifts: moves that only raise the nozzle, later lowered again in the same layer.
Measure lifts() {
    // z tracks the previous move's height, starting at 0. A non-planar move that extrudes nothing
    // and rises by more than 1e-4 marks its layer; a later such move that drops in the same layer
    // counts one lift and clears the mark. For example, if z on layer 5 goes 1.0, 1.4, 1.0, that
    // is one lift. A rise whose drop lands in another layer, as at a layer change, is not counted.
    return [](const Gcode& g) {
        int n = 0;
        double z = 0;
        int up = -1;
        for (const Move& m : g.moves) {
            if (!m.planar && m.e == 0) {
                if (m.z > z + 1e-4) {
                    up = m.layer;
                } else if (m.z < z - 1e-4 && up == m.layer) {
                    ++n;
                    up = -1;
                }
            }
            z = m.z;
        }
        return static_cast<double>(n);
    };
}
// The highest speed of moves that only change the nozzle's height.
Measure liftSpeed() {
    // Any non-planar move whose height differs from the previous move's counts, whether it
    // extrudes or not and whether it goes up or down, so layer changes count too. The result is
    // the fastest of them, or 0 when there are none.
    return [](const Gcode& g) {
        double top = 0;
        double z = 0;
        for (const Move& m : g.moves) {
            if (std::fabs(m.z - z) > 1e-4 && !m.planar) {
                top = std::max(top, m.speed);
            }
            z = m.z;
        }
        return top;
    };
}
Measure commands(const std::string& prefix) {
    return [prefix](const Gcode& g) { return static_cast<double>(g.count(prefix)); };
}

// The first number after `letter` in a start-code or layer command that
// starts with `prefix` and holds `part`.
Measure commandWith(const std::string& prefix, const std::string& part, char letter) {
    // l.rfind(prefix, 0) == 0 tests that the line starts with the prefix, and an empty part
    // matches any such line. The start code is searched before the layers' events and the first
    // match wins; the result is -1 when no line matches. For example, prefix "M104 S", part "T1"
    // and letter 'S' read 200 from "M104 S200 T1".
    return [prefix, part, letter](const Gcode& g) {
        const auto pick = [&](const std::string& l, double& v) {
            return l.rfind(prefix, 0) == 0 && l.find(part) != std::string::npos &&
                   word(l, letter, v);
        };
        double v = -1;
        for (const std::string& l : g.start) {
            if (pick(l, v)) {
                return v;
            }
        }
        for (const auto& e : g.events) {
            if (pick(e.second, v)) {
                return v;
            }
        }
        return -1.0;
    };
}
// The lowest such number among the layers' commands.
Measure lowestCommandValue(const std::string& prefix, const std::string& part, char letter,
                           int from = 0, int to = INT_MAX) {
    // Scans layers from `from` up to, but not including, `to`, clipped to the layers that exist.
    // Values of 0 or less are skipped, so an S0 line never counts as the lowest; the result is 1e9
    // when nothing matches. The idle rows start at layer 1, which leaves the first layer's heating
    // out.
    return [=](const Gcode& g) {
        double low = 1e9;
        for (int l = from; l < std::min<int>(to, static_cast<int>(g.commands.size())); ++l) {
            for (const std::string& line : g.commands[static_cast<std::size_t>(l)]) {
                double v;
                if (line.rfind(prefix, 0) == 0 && line.find(part) != std::string::npos &&
                    word(line, letter, v) && v > 0) {
                    low = std::min(low, v);
                }
            }
        }
        return low;
    };
}
Measure endValue(const std::string& prefix, char letter) {
    // First end-code line that starts with the prefix and yields a number for the letter; -1 when
    // there is none.
    return [prefix, letter](const Gcode& g) {
        double v = -1;
        for (const std::string& l : g.end) {
            if (l.rfind(prefix, 0) == 0 && word(l, letter, v)) {
                return v;
            }
        }
        return -1.0;
    };
}
// Filament the start code pushes, and the speed it pushes it at.
Measure startFilament() {
    // Only the start code's moves count here, so the purge before the print is measured apart from
    // the print itself.
    return [](const Gcode& g) {
        double sum = 0;
        for (const Move& m : g.startMoves) {
            sum += m.extrudes ? m.e : 0.0;
        }
        return sum;
    };
}
Measure startSpeed() {
    // Fastest extruding move of the start code; 0 when it has none.
    return [](const Gcode& g) {
        double top = 0;
        for (const Move& m : g.startMoves) {
            top = m.extrudes ? std::max(top, m.speed) : top;
        }
        return top;
    };
}
// The first layer that holds a command with this prefix; a large number when none.
Measure firstLayerWith(const std::string& prefix) {
    // Scans the layers' commands in order and returns the index of the first layer with a line
    // starting with the prefix. The result is 1e9 when no layer has one, so a change that makes
    // such a command appear at all passes a falls check.
    return [prefix](const Gcode& g) {
        for (std::size_t l = 0; l < g.commands.size(); ++l) {
            for (const std::string& line : g.commands[l]) {
                if (line.rfind(prefix, 0) == 0) {
                    return static_cast<double>(l);
                }
            }
        }
        return 1e9;
    };
}
// Retractions (moves that only pull filament back) and primes, of one
// extruder or all: how many, the largest amount, the fastest speed.
enum class Pull { Count, Amount, Speed };
// A pull is a move with no length whose e is below -1e-7; with prime set, it is one whose e is
// above 1e-7 instead. toolOf >= 0 keeps a single extruder. Count adds one per move, Amount keeps
// the largest |e| and Speed the highest speed. For example, pulls of -1, -2.5 and -0.8 give a
// Count of 3 and an Amount of 2.5.
Measure retractions(Pull what, int toolOf = -1, bool prime = false) {
    return [=](const Gcode& g) {
        double v = 0;
        for (const Move& m : g.moves) {
            const bool pull = m.length() < 1e-9 && (prime ? m.e > 1e-7 : m.e < -1e-7);
            if (!pull || (toolOf >= 0 && m.tool != toolOf)) {
                continue;
            }
            v = what == Pull::Count    ? v + 1
                : what == Pull::Amount ? std::max(v, std::fabs(m.e))
                                       : std::max(v, m.speed);
        }
        return v;
    };
}
// The retraction of the extruder that is put away at each change of extruder.
Measure changeRetraction(int toolOf) {
    // last holds the most recent pull by toolOf. Whenever the next move belongs to another
    // extruder, that pull is taken as the one made at the change, and the largest over all changes
    // is returned. For example, a 1 mm pull mid-layer and an 8 mm pull just before switching give
    // 8. A change with no new pull reuses the earlier value.
    return [toolOf](const Gcode& g) {
        double v = 0;
        double last = 0;
        for (std::size_t i = 0; i < g.moves.size(); ++i) {
            const Move& m = g.moves[i];
            if (m.tool == toolOf && m.length() < 1e-9 && m.e < -1e-7) {
                last = -m.e;
            }
            if (i + 1 < g.moves.size() && m.tool == toolOf && g.moves[i + 1].tool != toolOf) {
                v = std::max(v, last);
            }
        }
        return v;
    };
}
// Travel: its fastest speed within layers.
Measure travelSpeed(int from, int to = INT_MAX) {
    // Travel here is any non-extruding move longer than 1e-6, so zero-length pulls and primes are
    // left out; layers are kept in [from, to).
    return [from, to](const Gcode& g) {
        double top = 0;
        for (const Move& m : g.moves) {
            if (!m.extrudes && m.length() > 1e-6 && m.layer >= from && m.layer < to) {
                top = std::max(top, m.speed);
            }
        }
        return top;
    };
}
// The highest lift above the layer's print.
Measure liftHeight() {
    // Considers rises of non-planar, non-extruding moves from layer 1 on, measured from the
    // previous move's height. Returns the largest such rise, or 0 when there is none.
    return [](const Gcode& g) {
        double top = 0;
        double z = 0;
        for (const Move& m : g.moves) {
            if (m.z > z + 1e-4 && !m.planar && m.e == 0 && m.layer >= 1) {
                top = std::max(top, m.z - z);
            }
            z = m.z;
        }
        return top;
    };
}
// Extruding moves that climb: a spiral's.
Measure climbing() {
    // Counts extruding moves that end more than 1e-5 away in height from the previous move.
    return [](const Gcode& g) {
        int n = 0;
        double z = 0;
        for (const Move& m : g.moves) {
            n += m.extrudes && std::fabs(m.z - z) > 1e-5 ? 1 : 0;
            z = m.z;
        }
        return static_cast<double>(n);
    };
}
Measure moveCount(Sel s) {
    // The Sel itself is the predicate, so only the selection's extruding moves are counted.
    return [s](const Gcode& g) {
        return static_cast<double>(std::count_if(g.moves.begin(), g.moves.end(), s));
    };
}
// The direction (degrees from 0 to 180) the longest share of the paths runs.
Measure direction(Sel s) {
    // Moves of 1 mm or less are skipped. Each angle is rounded to 5 degrees and folded into [0,
    // 180), so a line and its reverse share a bin. For example, (10,10) to (0,0) gives atan2
    // -135°, which folds to 45, like (0,0) to (10,10). The bin with the most length wins, the
    // smaller angle on a tie, and the result is -1 when nothing is selected.
    return [s](const Gcode& g) {
        std::map<int, double> along;
        for (const Move& m : g.moves) {
            if (s(m) && m.length() > 1.0) {
                int a = static_cast<int>(std::lround(std::atan2(m.y - m.y0, m.x - m.x0) * 180.0 /
                                                     3.14159265358979 / 5.0)) *
                        5;
                a = ((a % 180) + 180) % 180;
                along[a] += m.length();
            }
        }
        int best = -1;
        double most = 0;
        for (const auto& d : along) {
            if (d.second > most) {
                most = d.second;
                best = d.first;
            }
        }
        return static_cast<double>(best);
    };
}
// Directions that carry at least a fifth of the paths.
Measure directions(Sel s) {
    // Uses the same binning as direction and counts the bins holding more than a fifth of the
    // selected length. Lines crossing at 45 and 135 degrees in equal shares give 2, lines in one
    // direction give 1, and six equal directions give 0.
    return [s](const Gcode& g) {
        std::map<int, double> along;
        double all = 0;
        for (const Move& m : g.moves) {
            if (s(m) && m.length() > 1.0) {
                int a = static_cast<int>(std::lround(std::atan2(m.y - m.y0, m.x - m.x0) * 180.0 /
                                                     3.14159265358979 / 5.0)) *
                        5;
                a = ((a % 180) + 180) % 180;
                along[a] += m.length();
                all += m.length();
            }
        }
        return static_cast<double>(std::count_if(
            along.begin(), along.end(), [&](const auto& d) { return d.second > all / 5; }));
    };
}
// Where the outer shell's loops start: the mean distance from a point, and
// the spread of the starts.
Measure seamDistance(Sel s, double x, double y) {
    // A run is a sequence of outer-shell moves with only zero-length non-extruding moves between
    // them; the start point (x0, y0) of each run's first move is one seam. So outer, pull, outer
    // is one start, while outer, travel, outer is two. The result is the mean distance of the
    // starts from (x, y), or 0 when there are none.
    return [=](const Gcode& g) {
        double sum = 0;
        int n = 0;
        bool inRun = false;
        for (const Move& m : g.moves) {
            const bool outer = s(m) && m.structure == "shell-outer";
            if (outer && !inRun) {
                sum += std::hypot(m.x0 - x, m.y0 - y);
                ++n;
            }
            inRun = outer || (inRun && !m.extrudes && m.length() < 1e-9);
        }
        return n > 0 ? sum / n : 0.0;
    };
}
Measure seamSpread(Sel s) {
    // Uses the same runs as seamDistance. The result is the mean distance of the starts from their
    // own mean point, so seams stacked in one place give nearly 0 and scattered seams give more.
    return [s](const Gcode& g) {
        std::vector<std::pair<double, double>> starts;
        bool inRun = false;
        for (const Move& m : g.moves) {
            const bool outer = s(m) && m.structure == "shell-outer";
            if (outer && !inRun) {
                starts.emplace_back(m.x0, m.y0);
            }
            inRun = outer || (inRun && !m.extrudes && m.length() < 1e-9);
        }
        double mx = 0, my = 0;
        for (const auto& p : starts) {
            // Each coordinate is divided as it is added, so the loop yields the mean directly;
            // with no starts the loops do not run and the spread stays 0.
            mx += p.first / starts.size();
            my += p.second / starts.size();
        }
        double spread = 0;
        for (const auto& p : starts) {
            spread += std::hypot(p.first - mx, p.second - my) / starts.size();
        }
        return spread;
    };
}
// Layers whose first shell loop is the outer one.
Measure outerFirst() {
    return [](const Gcode& g) {
        // emplace keeps the first entry per layer, so the map holds each layer's first shell
        // structure in print order.
        std::map<int, std::string> first;
        for (const Move& m : g.moves) {
            if (m.extrudes && (m.structure == "shell-outer" || m.structure == "shell-inner")) {
                first.emplace(m.layer, m.structure);
            }
        }
        return static_cast<double>(std::count_if(
            first.begin(), first.end(), [](const auto& f) { return f.second == "shell-outer"; }));
    };
}
// How far ahead of its next use an idle extruder starts heating again: the
// longest path printed between a rise of its temperature and its return.
Measure heatAhead(int toolOf) {
    // The tag is " T" followed by the number, for example " T1"; only M104 lines holding it count.
    // A rise is a temperature above that extruder's previous one, so its first line never counts.
    // From a rise's move index, extruded length is summed until the extruder's next move. For
    // example, 150 raised to 215, followed by 40 mm printed by the other extruder, gives 40.
    return [toolOf](const Gcode& g) {
        const std::string tag = " T" + std::to_string(toolOf);
        double lastTemp = -1;
        double best = 0;
        for (std::size_t k = 0; k < g.events.size(); ++k) {
            const std::string& line = g.events[k].second;
            double t = 0;
            if (line.rfind("M104 S", 0) != 0 || line.find(tag) == std::string::npos ||
                !word(line, 'S', t)) {
                continue;
            }
            const bool rise = lastTemp >= 0 && t > lastTemp;
            lastTemp = t;
            if (!rise) {
                continue;
            }
            double printed = 0;
            // events[k].first is a move index, so the sum starts at the move where the rising
            // command sits.
            for (std::size_t i = g.events[k].first; i < g.moves.size(); ++i) {
                if (g.moves[i].tool == toolOf) {
                    break;
                }
                printed += g.moves[i].extrudes ? g.moves[i].length() : 0.0;
            }
            best = std::max(best, printed);
        }
        return best;
    };
}

// What a row expects of the changed job against the base job: empty when
// it holds, else what was found.
using Check = std::function<std::string(const Gcode& before, const Gcode& after)>;

// %.6g keeps six significant digits, and snprintf cuts the text to fit the 160-byte buffer.
std::string found(const char* what, double before, double after) {
    char text[160];
    std::snprintf(text, sizeof(text), "%s: %.6g before, %.6g after", what, before, after);
    return text;
}

// The measure rises (by more than a part in a thousand) or falls.
Check rises(Measure m, const char* what) {
    // The margin is the larger of 1e-6 and a thousandth of the base value. With 20 before, the
    // changed job must exceed 20.02; with 0 before, it must exceed 1e-6. An empty string means the
    // check holds.
    return [m, what](const Gcode& b, const Gcode& a) {
        const double x = m(b), y = m(a);
        return y > x + std::max(1e-6, std::fabs(x) * 1e-3) ? std::string() : found(what, x, y);
    };
}
// Mirror of rises: with 20 before, the changed job must come in under 19.98.
Check falls(Measure m, const char* what) {
    return [m, what](const Gcode& b, const Gcode& a) {
        const double x = m(b), y = m(a);
        return y < x - std::max(1e-6, std::fabs(x) * 1e-3) ? std::string() : found(what, x, y);
    };
}
// The measure of the changed job, within a part in a thousand.
Check is(Measure m, double expected, const char* what) {
    // Only the changed job is compared with the expected value; the base job's measure is computed
    // for the message alone. For example, an expected 0.35 accepts anything from 0.34965 to
    // 0.35035.
    return [m, expected, what](const Gcode& b, const Gcode& a) {
        const double y = m(a);
        return std::fabs(y - expected) <= std::max(1e-6, std::fabs(expected) * 1e-3)
                   ? std::string()
                   : found(what, m(b), y) + ", expected " + std::to_string(expected);
    };
}
// A command appears, with a text of the changed job's own.
Check command(const std::string& line) {
    // The line must be absent from the base job and present in the changed one, where an empty
    // result from Gcode::command means absent. The message reads "already there" when the base had
    // it and "missing" otherwise.
    return [line](const Gcode& b, const Gcode& a) {
        const bool was = !b.command(line).empty();
        const bool is = !a.command(line).empty();
        return is && !was ? std::string()
                          : "\"" + line + "\" " + (is ? "already there" : "missing");
    };
}
// The header names the setting as one the engine does not honour.
Check reported(const std::string& path) {
    // The key is ";not_honoured:" + path + " = ", for example ";not_honoured:startEndFlavor = ". A
    // base job that already names the field fails, since the header then says nothing about the
    // change.
    return [path](const Gcode& b, const Gcode& a) {
        const std::string key = ";not_honoured:" + path + " = ";
        if (b.headerHas(key)) {
            return std::string("already reported in the base job");
        }
        return a.headerHas(key) ? std::string() : "no header line " + key;
    };
}
Check endHas(const std::string& prefix) {
    // Passes only when some end-code line starts with the prefix in the changed job and none does
    // in the base job.
    return [prefix](const Gcode& b, const Gcode& a) {
        const auto has = [&](const Gcode& g) {
            return std::any_of(g.end.begin(), g.end.end(),
                               [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        };
        return has(a) && !has(b) ? std::string() : "end code: \"" + prefix + "\" not new";
    };
}
Check headerHas(const std::string& prefix) {
    // Same rule as endHas, applied to the header through Gcode::headerHas.
    return [prefix](const Gcode& b, const Gcode& a) {
        return a.headerHas(prefix) && !b.headerHas(prefix) ? std::string()
                                                           : "header: \"" + prefix + "\" not new";
    };
}
// ---------------------------------------------------------------------------
// The table: one row per field the application writes.

struct Row {
    // A settings path as in configFields' path. The second test matches it against writtenFields,
    // and the main test uses it as the changed job's label and for QX_ROWS.
    const char* field;
    // Name handed to baseJob; rows without prepare that name the same base share one sliced base
    // job.
    const char* base;
    // Applied to a copy of the base job to make the changed job.
    Change change;
    // Compares the sliced base and changed jobs; an empty result passes.
    Check check;
    // Applied to the base job first when the row needs a setting of its own
    // there; the row then slices a base job of its own.
    Change prepare = nullptr;
};

Sel with(std::vector<std::string> structures, int toolOf) {
    // Like of over all layers, but limited to one extruder; for example, with({"raft"}, 1) keeps
    // the raft lines printed by extruder 1.
    Sel s = of(std::move(structures));
    s.tool = toolOf;
    return s;
}

// Raft layers as printed: the bottom first, then the middle, then the top.
Sel raftLayers(int from, int to) {
    // With raft layers numbered from 0, raftLayers(0, 1) is the bottom, (1, 2) the middle and (2,
    // 4) layers 2 and 3.
    return of({"raft"}, from, to);
}

std::vector<Row> rows() {
    using P = SliceProfile;
    // Changes used by several rows, or as a prepare step, are built once here.
    const Change hop = set(&P::zHopMode, 1);
    const Change fuzzy = set(&P::fuzzyEnable, true);
    const Change lineStart = then(set(&P::shellStartPosMode, 1), set(&P::shellPrintOrder, 2));
    // The change for the idleExtruderTemp.enable row: it switches the feature on in the machine
    // record and in the profile, and sets the heat-ahead value to 5.
    const Change idle = then(
        machine([](DatMachine& m) { m.idleExtruderTemp = true; }),
        then(set(&P::idleExtruderTempEnable, true), set(&P::idleExtruderTempHeatAheadOfTime, 5)));
    // tower fills slot 0 only, while twoTowers fills slots 1 and 2 with different sizes and sets
    // doublePrimeTower; all six second-tower rows expect only a header report from twoTowers.
    const Change tower = [](Job& j) {
        j.scene.primeTowerCnt = 1;
        j.scene.towers[0] = {true, 0, 20, 10, 10, 1.5f};
    };
    const Change twoTowers = [](Job& j) {
        j.scene.primeTowerCnt = 2;
        j.scene.doublePrimeTower = true;
        j.scene.towers[2] = {true, 0, 20, 10, 10, 1.5f};
        j.scene.towers[1] = {true, 0, -20, 12, 14, 2.0f};
    };
    const Change chamber = machine([](DatMachine& m) { m.heatedChamber = true; });
    const Change voltage = machine([](DatMachine& m) { m.voltage = true; });
    // Changes only the machine id. The stopPos row expects a new end-code line starting "G1 X"
    // from it, and platform.centerX applies it to its own base first.
    const Change stopCentre = machine([](DatMachine& m) { m.id = 7; });
    // Layers 2 and 3 of the raft, taken as its top.
    const Sel raftTop = raftLayers(2, 4);
    // Shared by calPad.enable and dittoPrint.extruderGap, which expect only a header report, and
    // by dittoPrint.enable, which expects a new "M109 S" line; sceneOf runs after the frame mode
    // is set.
    const Change duplicate = [](Job& j) {
        j.machine.gcodeFlavor = 0;
        j.scene.frameMode = 1;
        sceneOf(j);
    };
    // Each row gives field, base job name, change, check and, optionally as a fifth item, a
    // prepare step. A prepare step gives the row a base job of its own, for cases where the change
    // needs another setting present in both jobs; for example, dimension.enable needs an outer
    // offset, and infill.startAngle needs a zero cross angle. Rows checked by reported expect the
    // header to name the field as one the engine does not honour.
    return {
        // Temperatures and the chamber.
        {"rightTemp", "low", set(&P::extruderTemp0, 230),
         rises(commandWith("M104 S", "T0", 'S'), "right extruder's temperature")},
        {"leftTemp", "dual", set(&P::extruderTemp1, 230),
         rises(commandWith("M104 S", "T1", 'S'), "left extruder's temperature")},
        {"platTemp", "low", set(&P::platformTemp, 70),
         rises(commandWith("M140 S", "", 'S'), "platform temperature")},
        {"chamber.enable", "full", chamber, command("M141 S")},
        {"chamber.temp", "chamber", set(&P::chamberTemp, 45),
         rises(commandWith("M141 S", "", 'S'), "chamber temperature")},
        {"chamber.preheatTime", "chamber", set(&P::chamberPreheatTime, 2),
         is(commandWith("G4 S", "", 'S'), 120, "seconds the chamber is held before printing")},
        {"idleExtruderTemp.enable", "dual", idle,
         falls(lowestCommandValue("M104 S", "T0", 'S', 1),
               "right extruder's lowest temperature while idle")},
        {"idleExtruderTemp.coolingTemp0", "idle", set(&P::idleExtruderTempCoolingTemp0, 150),
         falls(lowestCommandValue("M104 S", "T0", 'S', 1), "right extruder's idle temperature")},
        {"idleExtruderTemp.coolingTemp1", "idle", set(&P::idleExtruderTempCoolingTemp1, 150),
         falls(lowestCommandValue("M104 S", "T1", 'S', 1), "left extruder's idle temperature")},
        {"idleExtruderTemp.heatAheadOfTime", "idle", set(&P::idleExtruderTempHeatAheadOfTime, 15),
         rises(heatAhead(1), "path printed while the left extruder heats up again")},

        // Layers and extrusion.
        {"layerHeight", "cube", set(&P::layerHeight, 0.25f), falls(layerCount(), "layers")},
        {"firstLayerHeight", "low", set(&P::firstLayerHeight, 0.35f),
         is(thicknessOf(0), 0.35, "first layer's thickness")},
        {"pathWidth", "cube", set(&P::pathWidth, 0.5f),
         rises(flow(of(kShells, 1)), "filament per mm of shell")},
        {"extrusionRatio", "cube", set(&P::extrusionRatio, 1.25f),
         rises(flow(of(kModel, 1)), "filament per mm of the model")},
        {"infill.solidExtrusionRatio", "cube",
         edit([](auto& c) { c.infill.solidExtrusionRatio = 1.3f; }),
         rises(flow(of({"infill-solid"}, 1)), "filament per mm of solid infill")},
        {"infill.sparseExtrusionRatio", "cube",
         edit([](auto& c) { c.infill.sparseExtrusionRatio = 1.3f; }),
         rises(flow(of({"infill-sparse"}, 1)), "filament per mm of sparse infill")},
        {"firstExtrusionRatio", "brim", edit([](auto& c) { c.firstExtrusionRatio = 1.4f; }),
         rises(flow(of({"brim"}, 0, 1)), "filament per mm of the first layer's brim")},
        {"shell.firstExtrusionRatio", "low",
         edit([](auto& c) { c.shell.firstExtrusionRatio = 1.3f; }),
         rises(flow(of(kShells, 0, 1)), "filament per mm of the first layer's shells")},
        {"infill.firstExtrusionRatio", "low",
         edit([](auto& c) { c.infill.firstExtrusionRatio = 1.3f; }),
         rises(flow(of({"infill-solid"}, 0, 1)),
               "filament per mm of the first layer's solid infill")},
        {"filamentDiameter0", "cube", [](Job& j) { j.materials.filamentSize[0] = 2.85f; },
         falls(flow(kAll), "filament per mm of path")},
        {"filamentDiameter1", "dual", [](Job& j) { j.materials.filamentSize[1] = 2.85f; },
         falls(flow(tool(1)), "left extruder's filament per mm")},
        {"precision", "round", set(&P::pathPrecision, 0.3f),
         falls(moveCount(of({"shell-outer"})), "outer shell's moves")},

        // Speeds.
        {"baseSpeed", "cube", set(&P::baseSpeed, 220),
         rises(speedOf(of({"infill-sparse"})), "sparse infill's speed")},
        {"travelSpeed", "cube", set(&P::travelSpeed, 400), rises(travelSpeed(1), "travel speed")},
        {"minSpeed", "small", set(&P::minSpeed, 15),
         rises(slowest(of(kModel)), "slowest line of a small layer")},
        {"speed.firstLayerMax", "low", set(&P::firstLayerMaxSpeed, 10),
         falls(speedOf(layers(0, 1)), "first layer's speed")},
        {"speed.firstLayerMaxTravel", "low", set(&P::firstLayerMaxTravelSpeed, 30),
         falls(travelSpeed(0, 1), "first layer's travel speed")},
        {"speed.firstFewLayersCnt", "cube",
         then(set(&P::firstFewLayerCnt, 3), set(&P::firstFewLayerMaxSpeed, 10)),
         falls(speedOf(layers(1, 4)), "speed of layers 2 to 4")},
        {"speed.firstFewLayersMax", "fewLayers", set(&P::firstFewLayerMaxSpeed, 10),
         falls(fastest(layers(1, 4)), "fastest line of layers 2 to 4")},
        {"speed.accelerateStart", "cube", set(&P::shellStartAccEnable, false),
         rises(speedOf(of(kShells)), "shells' speed")},
        {"speed.accelerateDist", "cube", set(&P::shellStartAccDist, 150),
         falls(speedOf(of(kShells)), "shells' speed")},
        {"flowrate.speedUpThinInfill", "thin",
         edit([](auto& c) { c.flowrate.speedUpThinInfill = true; }),
         rises(fastest(of({"infill-solid"}, 1)), "fastest solid line (the gap in the fin)"),
         edit([](auto& c) { c.flowrate.speedUpThinInfill = false; })},
        {"flowrate.maxSpeed", "thin", edit([](auto& c) { c.flowrate.maxSpeed = 40; }),
         falls(fastest(of({"infill-solid"}, 1)), "fastest solid line")},
        {"maxVolumeSpeed", "cube", set(&P::maxVolumeSpeed, 2),
         falls(speedOf(of(kModel)), "speed of the model's lines")},
        {"overhangSpeed.reduceOverhangSpeed", "tee", set(&P::overhangSpeedEnable, true),
         falls(slowest(of(kShells)), "slowest shell line"),
         then(overhangOn,
              then(set(&P::overhangSpeedShell75, 10), set(&P::overhangSpeedEnable, false)))},
        {"overhangSpeed.overhangShellMaxSpeed75", "overhang", set(&P::overhangSpeedShell75, 10),
         falls(slowest(of(kShells)), "slowest shell line")},
        {"overhangSpeed.overhangShellMaxSpeed50", "overhang", set(&P::overhangSpeedShell50, 10),
         falls(slowest(of(kShells)), "slowest shell line")},
        {"overhangSpeed.overhangShellMaxSpeed25", "overhang", set(&P::overhangSpeedShell25, 10),
         falls(slowest(of(kShells)), "slowest shell line")},
        {"overhangSpeed.overhangShellMaxSpeed10", "overhang", set(&P::overhangSpeedShell10, 10),
         falls(slowest(of(kShells)), "slowest shell line")},
        {"overhangSpeed.overhangInfillMaxSpeed", "overhang", set(&P::overhangSpeedInfill, 10),
         falls(slowest(of({"infill-solid"})), "slowest solid infill line")},

        // Accelerations.
        {"acceleration.enable", "cube", machine([](DatMachine& m) { m.accelerationCtrl = false; }),
         falls(commands("M204"), "acceleration commands")},
        {"acceleration.general", "cube", set(&P::accelerationGeneral, 1000),
         falls(lowestCommandValue("M204", "", 'S', 0, 1), "first layer's acceleration")},
        {"acceleration.outerShell", "cube", set(&P::accelerationOuterShell, 1000),
         falls(lowestCommandValue("M204", "", 'S', 1), "lowest acceleration")},
        {"acceleration.innerShell", "cube", set(&P::accelerationInnerShell, 1000),
         falls(lowestCommandValue("M204", "", 'S', 1), "lowest acceleration")},
        {"acceleration.solidInfill", "cube", set(&P::accelerationSolidInfill, 1000),
         falls(lowestCommandValue("M204", "", 'S', 1), "lowest acceleration")},
        {"acceleration.sparseInfill", "cube", set(&P::accelerationSparseInfill, 1000),
         falls(lowestCommandValue("M204", "", 'S', 1), "lowest acceleration")},
        {"acceleration.travel", "cube", set(&P::accelerationTravel, 1000),
         falls(lowestCommandValue("M204", "", 'S', 1), "lowest acceleration")},

        // Retraction.
        {"retract.lengthT0", "cube", set(&P::retractLen0, 3),
         rises(retractions(Pull::Amount), "retraction")},
        {"retract.retractSpeedT0", "cube", set(&P::retractInSpeed0, 60),
         rises(retractions(Pull::Speed), "retraction speed")},
        {"retract.extrudeSpeedT0", "cube", set(&P::retractOutSpeed0, 60),
         rises(retractions(Pull::Speed, -1, true), "prime speed")},
        {"retract.overExtrudeT0", "cube", set(&P::retractOverExtrudeLen0, 2),
         rises(retractions(Pull::Amount, -1, true), "largest prime")},
        {"retract.lengthT1", "dual", set(&P::retractLen1, 3),
         rises(retractions(Pull::Amount, 1), "left extruder's retraction")},
        {"retract.retractSpeedT1", "dual", set(&P::retractInSpeed1, 60),
         rises(retractions(Pull::Speed, 1), "left extruder's retraction speed")},
        {"retract.extrudeSpeedT1", "dual", set(&P::retractOutSpeed1, 60),
         rises(retractions(Pull::Speed, 1, true), "left extruder's prime speed")},
        {"retract.overExtrudeT1", "dual", set(&P::retractOverExtrudeLen1, 2),
         rises(retractions(Pull::Amount, 1, true), "left extruder's largest prime")},
        {"retract.lengthE0", "dual", set(&P::retractLenE0, 8),
         rises(changeRetraction(0), "right extruder's retraction at a change")},
        {"retract.retractSpeedE0", "dual", set(&P::retractInSpeedE0, 60),
         rises(retractions(Pull::Speed, 0), "right extruder's fastest retraction")},
        {"retract.extrudeSpeedE0", "dual", set(&P::retractOutSpeedE0, 60),
         rises(retractions(Pull::Speed, 0, true), "right extruder's fastest prime")},
        {"retract.overExtrudeE0", "dual", set(&P::retractOverExtrudeLenE0, 3),
         rises(retractions(Pull::Amount, 0, true), "right extruder's largest prime")},
        {"retract.lengthE1", "dual", set(&P::retractLenE1, 8),
         rises(changeRetraction(1), "left extruder's retraction at a change")},
        {"retract.retractSpeedE1", "dual", set(&P::retractInSpeedE1, 60),
         rises(retractions(Pull::Speed, 1), "left extruder's fastest retraction")},
        {"retract.extrudeSpeedE1", "dual", set(&P::retractOutSpeedE1, 60),
         rises(retractions(Pull::Speed, 1, true), "left extruder's fastest prime")},
        {"retract.overExtrudeE1", "dual", set(&P::retractOverExtrudeLenE1, 3),
         rises(retractions(Pull::Amount, 1, true), "left extruder's largest prime")},
        {"retract.interiorEnable", "ring", set(&P::retractCrossOutlineOnly, true),
         falls(retractions(Pull::Count), "retractions")},

        // Shells.
        {"shell.count", "cube", set(&P::shellCnt, 4),
         rises(filament(of(kShells)), "shells' filament")},
        {"shell.innerOverlapRatio", "thin", set(&P::shellMaxOverlapRatio, 0),
         reported("shell.innerOverlapRatio")},
        {"shell.outerSpeedRatio", "cube", set(&P::shellOuterSpeedRatio, 0.2f),
         falls(speedOf(of({"shell-outer"})), "outer shell's speed")},
        {"shell.outerMaxSpeed", "cube", set(&P::shellOuterMaxSpeed, 15),
         falls(speedOf(of({"shell-outer"})), "outer shell's speed")},
        {"shell.visibleInnerSpeedRatio", "cube", set(&P::shellVisibleInnerSpeedRatio, 0.3f),
         falls(speedOf(of({"shell-inner"})), "inner shells' speed")},
        {"shell.visibleInnerMaxSpeed", "cube", set(&P::shellVisibleInnerMaxSpeed, 15),
         falls(speedOf(of({"shell-inner"})), "inner shells' speed")},
        {"shell.invisibleInnerSpeedRatio", "cube", set(&P::shellInvisibleInnerSpeedRatio, 0.3f),
         falls(speedOf(of({"shell-inner"}, 1)), "inner shells' speed (those of sparse layers)")},
        {"shell.invisibleInnerMaxSpeed", "cube", set(&P::shellInvisibleInnerMaxSpeed, 15),
         falls(speedOf(of({"shell-inner"}, 1)), "inner shells' speed (those of sparse layers)")},
        {"shell.shellPlanType", "cube", set(&P::shellPrintOrder, 1),
         rises(outerFirst(), "layers printing the outer shell first")},
        {"shell.startMode", "seam", set(&P::shellStartPosMode, 0),
         rises(seamSpread(kAll), "spread of the loops' starts")},
        {"shell.startClosestX0", "seam", set(&P::shellStartPosClosestX0, 10000),
         rises(seamDistance(kAll, -1000, 0), "distance of the starts from the far left")},
        {"shell.startClosestY0", "seam", set(&P::shellStartPosClosestY0, 10000),
         rises(seamDistance(kAll, 0, -1000), "distance of the starts from the far front")},
        {"shell.startClosestX1", "seamDual", set(&P::shellStartPosClosestX1, 10000),
         rises(seamDistance(tool(1), -1000, 0),
               "distance of the left model's starts from the far left")},
        {"shell.startClosestY1", "seamDual", set(&P::shellStartPosClosestY1, 10000),
         rises(seamDistance(tool(1), 0, -1000),
               "distance of the left model's starts from the far front")},
        {"shell.alterableStart", "bent", set(&P::shellAlterableStartPos, false),
         falls(seamDistance(kAll, 0, -8.6),
               "distance of the starts from the outline's point nearest the point given"),
         then(then(set(&P::shellStartPosMode, 1), set(&P::shellPrintOrder, 2)),
              then(set(&P::shellStartPosClosestX0, 0), set(&P::shellStartPosClosestY0, -100)))},
        {"fuzzySkin.enable", "cube", fuzzy,
         rises(pathLength(of({"shell-outer"})), "outer shell's length")},
        {"fuzzySkin.outsideOnly", "fuzzyRing", set(&P::fuzzyOutsideOnly, true),
         falls(pathLength(of({"shell-outer"})), "outer shells' length")},
        {"fuzzySkin.thickness", "fuzzy", set(&P::fuzzyThickness, 1.0f),
         rises(extent(of({"shell-outer"}), 0), "outer shell's width")},
        {"fuzzySkin.pointDist", "fuzzy", set(&P::fuzzyPointDist, 0.3f),
         rises(moveCount(of({"shell-outer"})), "outer shell's moves")},
        {"dimension.enable", "cube", set(&P::offsetEnable, true),
         rises(extent(of({"shell-outer"}), 0), "outer shell's width"), set(&P::offsetOuter, 0.5f)},
        {"dimension.outerOfs", "offset", set(&P::offsetOuter, 0.5f),
         rises(extent(of({"shell-outer"}), 0), "outer shell's width")},
        {"dimension.innerOfs", "offsetRing", set(&P::offsetInner, 0.5f),
         rises(pathLength(of(kShells)), "shells' length (the hole grows)")},

        // Infill.
        {"infill.topSolidCnt", "cube", set(&P::fillTopSolidCnt, 6),
         rises(layersWith(of({"infill-solid"})), "layers of solid infill")},
        {"infill.bottomSolidCnt", "cube", set(&P::fillBottomSolidCnt, 6),
         rises(layersWith(of({"infill-solid"})), "layers of solid infill")},
        {"infill.density", "cube", set(&P::fillDensity, 0.4f),
         rises(filament(of({"infill-sparse"})), "sparse infill's filament")},
        {"infill.shape", "cube", set(&P::fillPattern, 0),
         falls(directions(of({"infill-sparse"})), "directions of the sparse infill")},
        {"infill.startAngle", "lines", set(&P::fillStartAngle, 30),
         is(direction(of({"infill-sparse"})), 30, "sparse infill's direction"),
         set(&P::fillCrossAngle, 0)},
        {"infill.crossAngle", "lines", set(&P::fillCrossAngle, 0),
         falls(directions(of({"infill-sparse"})), "directions of the sparse infill")},
        {"infill.overlapRatio", "cube", set(&P::fillOverlapShellRatio, 0.7f),
         rises(extent(of({"infill-sparse"}), 0), "sparse infill's width")},
        {"spiralize.vaseMode", "cube", set(&P::vaseMode, true),
         rises(climbing(), "moves that climb")},
        {"infill.solidSpeedRatio", "cube",
         then(set(&P::fillSolidSpeedRatio, 0.2f), set(&P::fillSoildOnSparseSpeedRatio, 0.2f)),
         falls(speedOf(of({"infill-solid"}, 1)), "solid infill's speed")},
        {"infill.solidOnSparseSpeedRatio", "cube", set(&P::fillSoildOnSparseSpeedRatio, 0.15f),
         falls(slowest(of({"infill-solid"}, 1)), "slowest solid infill line")},
        {"infill.sparseSpeedRatio", "cube", set(&P::fillSparseSpeedRatio, 0.5f),
         falls(speedOf(of({"infill-sparse"})), "sparse infill's speed")},
        {"infill.solidCombineCnt", "cube", set(&P::fillSolidCombineCnt, 2),
         reported("infill.solidCombineCnt")},
        {"infill.sparseCombineCnt", "cube", set(&P::fillSparseCombineCnt, 1),
         rises(layersWith(of({"infill-sparse"})), "layers of sparse infill")},
        {"infill.minCombineLayerArea", "cube", set(&P::fillMinCombineLayerArea, 1000),
         rises(layersWith(of({"infill-sparse"})), "layers of sparse infill")},
        {"infill.insideSolidInterval", "tall", set(&P::fillInsideSolidInterval, 6),
         rises(filament(of({"infill-sparse"})), "infill's filament")},
        {"infill.insideSolidCnt", "strength", set(&P::fillInsideSolidCnt, 3),
         rises(filament(of({"infill-sparse"})), "infill's filament")},
        {"infillSmallDensity.enable", "islands", set(&P::fillSmallAreaEnable, true),
         rises(filament(of({"infill-sparse"})), "infill's filament"),
         set(&P::fillSmallAreaThreashold, 40)},
        {"infillSmallDensity.areaThreshold", "smallAreas", set(&P::fillSmallAreaThreashold, 40),
         rises(filament(of({"infill-sparse"})), "infill's filament")},
        {"infillSmallDensity.widthThreshold", "smallAreas", set(&P::fillSmallAreaWidth, 7),
         rises(filament(of({"infill-sparse"})), "infill's filament")},
        {"infillSmallDensity.density", "smallAreas", set(&P::fillSmallAreaDensity, 0.9f),
         rises(filament(of({"infill-sparse"})), "infill's filament"),
         set(&P::fillSmallAreaThreashold, 40)},
        {"ironing.enable", "cube", set(&P::ironingEnable, true),
         rises(pathLength(of({"infill-solid"})), "solid infill's length")},
        {"bridge.enable", "tee", set(&P::bridgeEnable, false),
         falls(fastest(of({"infill-solid"})), "fastest solid infill line")},
        {"bridge.minArea", "tee", set(&P::bridgeAreaThreshold, 500),
         falls(fastest(of(kShells)), "fastest shell line")},
        {"bridge.speedRatio", "tee", set(&P::bridgeSpeedRatio, 0.5f),
         falls(fastest(of({"infill-solid"})), "fastest solid infill line")},

        // Supports.
        {"lineSupport.speedRatio", "shelf", set(&P::supportLineSpeedRatio, 0.4f),
         falls(speedOf(of(kSupport)), "supports' speed")},
        {"lineSupport.deltaXY", "shelf", set(&P::supportLineSpaceXy, 1.0f),
         rises(lowest(of(kSupport), 0), "supports' left edge")},
        {"lineSupport.deltaZ", "shelf", set(&P::supportLineSpaceZ, 0.6f),
         falls(highest(of(kSupport), 2), "supports' top")},
        {"lineSupport.deltaRaft", "raftShelf", set(&P::supportLineSpaceRaft, 0.4f),
         rises(lowest(of(kSupport), 2), "supports' bottom above the raft")},
        {"lineSupport.extrusionRatio", "shelf", set(&P::supportLineThickness, 1.2f),
         rises(flow(of(kSupport)), "supports' filament per mm")},
        {"lineSupport.pathShape", "shelf", set(&P::supportLinePattern, 1),
         rises(directions(of(kSupport)), "directions of the supports' lines")},
        {"lineSupport.pathDensity", "shelf", set(&P::supportLinePathSpace, 1),
         rises(filament(of(kSupport)), "supports' filament")},
        {"lineSupport.outlinePath", "shelf", set(&P::supportLineWithOutline, true),
         rises(pathLength(of(kSupport)), "supports' length")},
        {"lineSupport.pathAngle", "shelf", set(&P::supportLinePathAngle, 0),
         is(direction(of({"line-support-sparse"})), 45, "supports' direction (the first layer's)")},
        {"lineSupport.topSolidCnt", "shelf", set(&P::supportLineTopSolidCnt, 2),
         rises(filament(of({"line-support-solid"})), "supports' solid top")},
        {"lineSupport.topSolidDensity", "shelfTop", set(&P::supportLineTopSolidDensity, 0.4f),
         falls(filament(of({"line-support-solid"})), "supports' solid top")},
        {"lineSupport.margin", "shelf", set(&P::supportLineHorzExpansion, 2),
         rises(extent(of(kSupport), 1), "supports' depth")},
        {"lineSupport.firstSolidCnt", "shelf", set(&P::supportLineRaftCnt, 2),
         reported("lineSupport.firstSolidCnt")},
        {"lineSupport.firstSolidDensity", "shelfBase", set(&P::supportLineRaftDensity, 0.5f),
         reported("lineSupport.firstSolidDensity")},
        {"lineSupport.postUnionSpace", "posts",
         edit([](auto& c) { c.lineSupport.postUnionSpace = 6; }),
         rises(filament(of(kSupport)), "supports' filament (the posts join)")},
        {"overhangSpeed.reduceSupportedSpeed", "shelf",
         [](Job& j) { j.profile.supportLineReduceSpeed = 1; },
         falls(slowest(of({"infill-solid"}, 1)), "slowest solid infill line (on the support)"),
         [](Job& j) { j.profile.supportLineReduceSpeed = 0; }},
        {"overhangSpeed.supportedShellMaxSpeed", "shelf", set(&P::supportLineShellMaxSpeed, 10),
         falls(slowest(of(kShells, 1)), "slowest shell line (on the support)")},
        {"overhangSpeed.supportedInfillMaxSpeed", "shelf", set(&P::supportLineInfillMaxSpeed, 10),
         falls(slowest(of({"infill-solid"}, 1)), "slowest solid infill line (on the support)")},
        {"treeSupport.speedRatio", "tree", set(&P::supportTreeSpeedRatio, 0.3f),
         falls(speedOf(of(kSupport)), "supports' speed")},
        {"treeSupport.deltaXY", "tree", set(&P::supportTreeSpaceXy, 0.5f),
         rises(lowest(of(kSupport), 0), "supports' left edge")},
        {"treeSupport.shellCnt", "tree", set(&P::supportTreeShellCnt, 1),
         falls(filament(of(kSupport)), "supports' filament")},

        // Raft.
        {"raft.enable", "low", set(&P::raftEnable, true),
         rises(layersWith(of({"raft"})), "raft layers")},
        {"raft.extruderId", "dualRaft", set(&P::raftExtruderType, 2),
         rises(filament(with({"raft"}, 1)), "raft printed by the left extruder")},
        {"raft.margin", "raft", set(&P::raftMargin, 9),
         rises(extent(of({"raft"}), 0), "raft's width")},
        {"raft.liftHeight", "raft", set(&P::raftAboveLift, 0.35f),
         rises(lowest(of(kShells), 2), "model's first layer")},
        {"raft.aboveExtrusionRatio", "raft", set(&P::raftAboveExtrusionRatio, 1.4f),
         rises(flow(of(kModel, 4, 5)), "filament per mm of the first layer above the raft")},
        {"raft.aboveCrossAngle", "raft", set(&P::raftTopAngleBetweenModel, 45),
         is(direction(of({"infill-solid"}, 4, 5)), 135, "first model layer's direction")},
        {"raft.bottomHeight", "raft", set(&P::raftBottomHeight, 0.5f),
         is(thicknessOf(0), 0.5, "raft bottom's thickness")},
        {"raft.bottomWidth", "raft", set(&P::raftBottomPathWidth, 2.5f),
         rises(flow(raftLayers(0, 1)), "raft bottom's filament per mm")},
        {"raft.bottomDensity", "raft", set(&P::raftBottomDensity, 0.8f),
         rises(filament(raftLayers(0, 1)), "raft bottom's filament")},
        {"raft.bottomSpeed", "raft", set(&P::raftBottomSpeed, 25),
         rises(speedOf(raftLayers(0, 1)), "raft bottom's speed")},
        {"raft.middleHeight", "raft", set(&P::raftMiddleHeight, 0.4f),
         is(thicknessOf(1), 0.4, "raft middle's thickness")},
        {"raft.middleLayerCnt", "raft", set(&P::raftMiddleCnt, 3),
         rises(layersWith(of({"raft"})), "raft layers")},
        {"raft.middleWidth", "raft", set(&P::raftMiddlePathWidth, 0.8f),
         rises(flow(raftLayers(1, 2)), "raft middle's filament per mm")},
        {"raft.middleDensity", "raft", set(&P::raftMiddleDensity, 0.8f),
         rises(filament(raftLayers(1, 2)), "raft middle's filament")},
        {"raft.middleSpeed", "raft", set(&P::raftMiddleSpeed, 20),
         falls(speedOf(raftLayers(1, 2)), "raft middle's speed")},
        {"raft.topHeight", "raft", set(&P::raftTopHeight, 0.3f),
         is(thicknessOf(2), 0.3, "raft top's thickness")},
        {"raft.topLayerCnt", "raft", set(&P::raftTopCnt, 4),
         rises(layersWith(of({"raft"})), "raft layers")},
        {"raft.topWidth", "raft", set(&P::raftTopPathWidth, 0.8f),
         rises(flow(raftTop), "raft top's filament per mm")},
        {"raft.topSpeed", "raft", set(&P::raftTopSpeed, 20),
         falls(speedOf(raftTop), "raft top's speed")},
        {"raft.topExtrusionRatio", "raft", edit([](auto& c) { c.raft.topExtrusionRatio = 1.4f; }),
         rises(flow(raftTop), "raft top's filament per mm")},

        // Adhesion, walls and the prime tower.
        {"preExtrude.enable", "low", set(&P::preExtrudeEnable, false),
         falls(startFilament(), "filament purged before the print")},
        {"preExtrude.length0", "low", set(&P::preExtrudeLen, 190),
         rises(startFilament(), "filament purged before the print")},
        {"preExtrude.length1", "skirtLeft", set(&P::preExtrudeLen, 50),
         falls(filament(with({"pre-extrude"}, 1)), "left extruder's pre-extrusion")},
        {"preExtrude.margin", "skirt", set(&P::preExtrudeMargin, 9),
         rises(extent(of({"pre-extrude"}), 0), "pre-extrusion's width")},
        {"preExtrude.speed", "skirt", set(&P::preExtrudeSpeed, 40),
         rises(speedOf(of({"pre-extrude"})), "pre-extrusion's speed")},
        {"wipeExtrude.enable", "skirt", machine([](DatMachine& m) { m.wipeExtrude = true; }),
         rises(startFilament(), "filament purged before the print")},
        {"wipeExtrude.speed", "low", set(&P::preExtrudeSpeed, 40),
         rises(startSpeed(), "purge line's speed")},
        {"brim.state", "low", set(&P::brimMode, 0),
         rises(filament(of({"brim"})), "brim's filament")},
        {"brim.maxEnableBaseArea", "low",
         then(set(&P::brimMode, 2), set(&P::brimMaxContactArea, 600)),
         rises(filament(of({"brim"})), "brim's filament")},
        {"brim.margin", "brim", set(&P::brimMargin, 9),
         rises(filament(of({"brim"})), "brim's filament")},
        {"brim.spaceToModel", "brim", set(&P::brimSpaceToModel, 1.5f),
         rises(extent(of({"brim"}), 0), "brim's width")},
        {"brim.layerCnt", "brim", set(&P::brimLayerCnt, 3),
         rises(layersWith(of({"brim"})), "layers with brim")},
        {"brim.speed", "brim", set(&P::brimSpeed, 20),
         falls(speedOf(of({"brim"})), "brim's speed")},
        {"brim.genInterior", "brimRing", set(&P::brimGenInner, false),
         falls(filament(of({"brim"})), "brim's filament (none in the hole)")},
        {"brim.extruderId", "dualBrim", set(&P::brimExtruderType, 2),
         rises(filament(with({"brim"}, 1)), "brim printed by the left extruder")},
        {"wall.enable", "dual", set(&P::wallEnable, true),
         rises(filament(of({"wall"})), "wall's filament")},
        {"wall.count", "wall", set(&P::wallShellCnt, 4),
         rises(filament(of({"wall"})), "wall's filament")},
        {"wall.distance", "wall", set(&P::wallMargin, 6),
         rises(extent(of({"wall"}), 0), "wall's width")},
        {"wall.speed", "wall", set(&P::wallSpeed, 20),
         falls(speedOf(of({"wall"})), "wall's speed")},
        {"wall.excludeInterior", "wallRing", set(&P::wallGenInner, false),
         falls(filament(of({"wall"})), "wall's filament (none between the models)")},
        {"primeTower.enable", "dual", tower,
         rises(filament(of({"prime-tower"})), "prime tower's filament")},
        {"primeTower.posX0", "tower", [](Job& j) { j.scene.towers[0].x = 30; },
         rises(lowest(of({"prime-tower"}), 0), "prime tower's left edge")},
        {"primeTower.posY0", "tower", [](Job& j) { j.scene.towers[0].y = 35; },
         rises(lowest(of({"prime-tower"}), 1), "prime tower's front edge")},
        {"primeTower.outerSize0", "tower",
         [](Job& j) { j.scene.towers[0].size = j.scene.towers[0].baseSize = 16; },
         rises(extent(of({"prime-tower"}), 0), "prime tower's width")},
        {"primeTower.innerSize0", "tower", [](Job& j) { j.scene.towers[0].wall = 4; },
         rises(filament(of({"prime-tower"})), "prime tower's filament (a smaller hollow)")},
        {"primeTower.bottomSizeRatio0", "tower", [](Job& j) { j.scene.towers[0].baseSize = 16; },
         reported("primeTower.bottomSizeRatio0")},
        {"primeTower.combinedTower", "tower", twoTowers, reported("primeTower.combinedTower")},
        {"primeTower.posX1", "tower", twoTowers, reported("primeTower.posX1")},
        {"primeTower.posY1", "tower", twoTowers, reported("primeTower.posY1")},
        {"primeTower.outerSize1", "tower", twoTowers, reported("primeTower.outerSize1")},
        {"primeTower.innerSize1", "tower", twoTowers, reported("primeTower.innerSize1")},
        {"primeTower.bottomSizeRatio1", "tower", twoTowers,
         reported("primeTower.bottomSizeRatio1")},
        {"primeTower.speed", "tower", set(&P::primeTowerSpeed, 20),
         falls(speedOf(of({"prime-tower"})), "prime tower's speed")},

        // Cooling.
        {"delay.decelerateMM2", "small", set(&P::decelerateAreaThreshold, 300),
         falls(speedOf(of(kModel)), "speed of the small layers")},
        {"delay.delayMM2", "small", set(&P::delayAreaThreshold, 100),
         rises(commands("G4 P"), "waits after small layers")},
        {"delay.maxDelayMsec", "delay", set(&P::delayMaxTime, 5),
         rises(commandWith("G4 P", "", 'P'), "wait after a small layer")},
        {"fan.state0", "low", set(&P::fanMode0, 0),
         falls(firstLayerWith("M106"), "layer the fan starts")},
        {"fan.speed0", "low", set(&P::fanSpeed0, 40),
         falls(commandWith("M106 S", "", 'S'), "fan's speed")},
        {"fan.separatedFan", "dual", machine([](DatMachine& m) { m.separatedFan = false; }),
         falls(commands("M106 P1"), "commands of the left fan")},
        {"fan.state1", "dual", set(&P::fanMode1, 0),
         falls(firstLayerWith("M106 P1"), "layer the left fan starts")},
        {"fan.speed1", "dual", set(&P::fanSpeed1, 40),
         falls(commandWith("M106 P1", "", 'S'), "left fan's speed")},
        {"fan.extraState", "full", set(&P::extraFanMode, 1), command("M107 P3")},
        {"fan.extraSpeed", "full", set(&P::extraFanSpeed, 40),
         falls(commandWith("M106 P3", "", 'S'), "back fan's speed")},
        {"fan.auxState", "low", machine([](DatMachine& m) { m.auxFan = true; }), command("M106 P2"),
         machine([](DatMachine& m) { m.auxFan = false; })},
        {"fan.auxSpeed", "low", set(&P::auxFanSpeed, 40),
         falls(commandWith("M106 P2", "", 'S'), "auxiliary fan's speed")},

        // The machine and the printer's firmware.
        {"gcodeFlavor", "low", machine([](DatMachine& m) { m.gcodeFlavor = 0; }),
         headerHas(";gcode_flavor:kestrovane")},
        {"startEndFlavor", "low", machine([](DatMachine& m) { m.startEndFlavor = 1; }),
         reported("startEndFlavor")},
        {"stopPos", "low", stopCentre, endHas("G1 X")},
        {"lineNumber", "low", machine([](DatMachine& m) { m.lineNumber = true; }),
         rises([](const Gcode& g) { return double(g.numbered); }, "numbered lines")},
        {"lineNumberMod", "low", machine([](DatMachine& m) {
             // lineNumberMod turns line numbers on as well; with a modulus of 50, the check
             // expects the highest number seen to be 49.
             m.lineNumber = true;
             m.lineNumberMod = 50;
         }),
         is([](const Gcode& g) { return double(g.highestNumber); }, 49, "highest line number")},
        {"travelZSpeed", "hop", machine([](DatMachine& m) { m.travelZSpeed = 5; }),
         falls(liftSpeed(), "lifts' speed")},
        {"platform.sizeX", "low", machine([](DatMachine& m) { m.sizeX = 180; }),
         falls(commandWith("G1 X", "", 'X'), "purge line's start")},
        {"platform.sizeY", "low", machine([](DatMachine& m) { m.sizeY = 180; }),
         falls(commandWith("G1 X", "", 'Y'), "purge line's place")},
        {"platform.sizeZ", "low", machine([](DatMachine& m) { m.sizeZ = 5; }),
         falls(endValue("G1 Z", 'Z'), "height the nozzle leaves at")},
        {"platform.centerX", "full", machine([](DatMachine& m) { m.extruderSideSpace = 8; }),
         rises(endValue("G1 X", 'X'), "plate's centre the nozzle stops at"), stopCentre},
        {"voltage.enable", "full", voltage, command("M907")},
        {"voltage.voltageX", "voltage", set(&P::voltageX, 60),
         falls(commandWith("M907", "", 'X'), "X motor's current")},
        {"voltage.voltageY", "voltage", set(&P::voltageY, 60),
         falls(commandWith("M907", "", 'Y'), "Y motor's current")},
        {"voltage.voltageZ", "voltage", set(&P::voltageZ, 20),
         falls(commandWith("M907", "", 'Z'), "Z motor's current")},
        {"voltage.voltageA", "voltage", set(&P::voltageE0, 60),
         falls(commandWith("M907", "", 'E'), "right extruder's motor current")},
        {"voltage.voltageB", "voltage", set(&P::voltageE1, 60),
         falls(commandWith("M907", "", 'B'), "left extruder's motor current")},
        {"linearAdvance.enable", "skirt", machine([](DatMachine& m) { m.linearAdvance = true; }),
         command("M900"), machine([](DatMachine& m) { m.linearAdvance = false; })},
        {"linearAdvance.k0", "low", set(&P::linearAdvanceK0, 0.08f),
         rises(commandWith("M900", "T0", 'K'), "right extruder's K factor")},
        {"linearAdvance.k1", "dual",
         then(machine([](DatMachine& m) { m.linearAdvance = true; }),
              set(&P::linearAdvanceK1, 0.08f)),
         rises(commandWith("M900", "T1", 'K'), "left extruder's K factor")},
        {"calPad.enable", "full", duplicate, reported("calPad.enable")},
        {"dittoPrint.enable", "maker", duplicate, command("M109 S")},
        {"dittoPrint.mirror", "ditto",
         [](Job& j) {
             // Frame mode 2 on the "ditto" base, with sceneOf called afterwards as in duplicate;
             // the check expects the T word of the "M109 S" line to rise.
             j.scene.frameMode = 2;
             sceneOf(j);
         },
         rises(commandWith("M109 S", "", 'T'), "carriage of the copy (mirror)")},
        {"dittoPrint.extruderGap", "full", duplicate, reported("dittoPrint.extruderGap")},

        // Z hop, offsets and shrinkage.
        {"travel.travelLift", "cube", hop, rises(lifts(), "lifts")},
        {"travel.liftHeight", "hop", set(&P::zHopHeight, 2), rises(liftHeight(), "lift's height")},
        {"travel.minLiftDist", "hop", set(&P::zHopMinDist, 30), falls(lifts(), "lifts")},
        {"gcodeTransform.transZ", "low", set(&P::zTranslate, 0.3f),
         rises(lowest(kAll, 2), "first layer's height")},
        {"gcodeTransform.enable", "low", edit([](auto& c) { c.gcodeTransform.enable = true; }),
         rises(lowest(kAll, 2), "first layer's height"),
         then(set(&P::zTranslate, 0.3f), edit([](auto& c) { c.gcodeTransform.enable = false; }))},
        {"modelTransform.enable", "cube", edit([](auto& c) { c.modelTransform.enable = true; }),
         rises(extent(of({"shell-outer"}), 0), "model's width"),
         then(set(&P::shrinkageOffsetX, 0.03f),
              edit([](auto& c) { c.modelTransform.enable = false; }))},
        {"modelTransform.scaleX", "cube", set(&P::shrinkageOffsetX, 0.03f),
         rises(extent(of({"shell-outer"}), 0), "model's width")},
        {"modelTransform.scaleY", "cube", set(&P::shrinkageOffsetY, 0.03f),
         rises(extent(of({"shell-outer"}), 1), "model's depth")},
        {"modelTransform.scaleZ", "cube", set(&P::shrinkageOffsetZ, 0.05f),
         rises(highest(of(kShells), 2), "model's height")},
    };
}

} // namespace

// Each row changes one field on its base job; both are sliced and the
// change must show the way the row says. The base jobs of rows without a
// setting of their own are sliced once.
TEST(EngineProfileBuilderSlice, EveryFieldChangesThePrintAsItSaysOrIsReported) {
    std::vector<Row> table = rows();
    // QX_ROWS=field,field runs only those rows, to look at them.
    if (qEnvironmentVariableIsSet("QX_ROWS")) {
        // Names are compared whole, so QX_ROWS=raft.margin,brim.speed keeps exactly those two
        // rows, and a name that matches no row adds nothing.
        const QStringList only = qEnvironmentVariable("QX_ROWS").split(QLatin1Char(','));
        table.erase(
            std::remove_if(table.begin(), table.end(),
                           [&](const Row& r) { return !only.contains(QLatin1String(r.field)); }),
            table.end());
    }
    // jobs holds every job to slice, bases and changed jobs together. baseOf[r] and changedOf[r]
    // are the positions of row r's pair in it, and later in the sliced results.
    std::vector<Job> jobs;
    std::map<std::string, std::size_t> sharedBase;
    std::vector<std::size_t> baseOf, changedOf;
    for (const Row& row : table) {
        std::size_t base;
        // Rows without prepare share one base job per base name, sliced once. A row with prepare
        // gets a base of its own, labelled after its field.
        if (!row.prepare) {
            const auto it = sharedBase.find(row.base);
            if (it == sharedBase.end()) {
                base = jobs.size();
                jobs.push_back(baseJob(row.base));
                // Labels tell the jobs apart in the slicer's output and its failure reasons.
                jobs.back().label = std::string("base ") + row.base;
                sharedBase.emplace(row.base, base);
            } else {
                base = it->second;
            }
        } else {
            base = jobs.size();
            Job j = baseJob(row.base);
            row.prepare(j);
            j.label = std::string("base of ") + row.field;
            jobs.push_back(j);
        }
        // The changed job is copied from the base as it stands, after any prepare, so the pair
        // differs only by the row's change.
        Job changed = jobs[base];
        row.change(changed);
        changed.label = row.field;
        baseOf.push_back(base);
        // jobs.size() taken before the push is the index the changed job is about to take.
        changedOf.push_back(jobs.size());
        jobs.push_back(changed);
    }
    // Only the batch slice is timed; the printout gives the job count, seconds taken and the
    // number of jobs run at once.
    const auto start = std::chrono::steady_clock::now();
    // parallelSlices sets how many jobs run at once. Results are read back with the indices
    // recorded above, so they are expected in the same order as jobs.
    const std::vector<Gcode> sliced = Slicer(parallelSlices()).sliceAll(jobs);
    std::printf("%zu jobs sliced in %.1f s, %d at once\n", jobs.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                parallelSlices());
    // Shared base jobs are read once per row that uses them, with no second slice.
    for (std::size_t r = 0; r < table.size(); ++r) {
        SCOPED_TRACE(table[r].field);
        const Gcode& before = sliced[baseOf[r]];
        const Gcode& after = sliced[changedOf[r]];
        // ASSERT in the test body returns from the whole test, so a job that fails to slice stops
        // all later rows from being checked; why carries the slicer's reason.
        ASSERT_TRUE(before.sliced) << "base job " << table[r].base << ": " << before.why;
        ASSERT_TRUE(after.sliced) << "changed job: " << after.why;
        // The trace and the message both name the field, so a failure shows which row and what its
        // measure found.
        EXPECT_EQ(table[r].check(before, after), "") << table[r].field;
    }
}

// The table holds a row for every field the window's conversion writes,
// and no other.
TEST(EngineProfileBuilderSlice, EveryWrittenFieldHasARow) {
    // insert's second member is false on a repeat, which flags two rows for one field.
    std::set<std::string> inTable;
    for (const Row& row : rows()) {
        EXPECT_TRUE(inTable.insert(row.field).second) << "two rows for " << row.field;
    }
    // Nothing is sliced here: writtenFields only builds profiles through engineProfile.
    const std::set<std::string> written = writtenFields();
    std::vector<std::string> missing, extra;
    // std::set iterates in sorted order, as set_difference needs. missing holds fields the builder
    // writes without a row; extra holds rows whose field it does not write.
    std::set_difference(written.begin(), written.end(), inTable.begin(), inTable.end(),
                        std::back_inserter(missing));
    std::set_difference(inTable.begin(), inTable.end(), written.begin(), written.end(),
                        std::back_inserter(extra));
    EXPECT_EQ(missing, std::vector<std::string>()) << "fields the window writes without a row";
    EXPECT_EQ(extra, std::vector<std::string>()) << "rows of fields the window does not write";
}
