// The per-layer lists of the expert dialog against the slicer program: each
// value a list's editor takes reaches the print as the list shows it.

#include "support/SliceJobs.h"
#include "support/UiTestApp.h"

#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/ui/slice/SliceCfgRowDef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace slicejobs;

// The layers an entry covers: inside the sparse infill of the cube, so that
// every list shows in the print; the list's base value holds again after.
constexpr int kFirst = 8;
constexpr int kLast = 9;

// Sparse-infill filament of a printed layer (from 1).
double sparseFilament(const Gcode& g, int layer) {
    double e = 0;
    for (const Move& m : g.moves) {
        if (m.layer == layer - 1 && m.extrudes && m.structure == "infill-sparse") {
            e += m.e;
        }
    }
    return e;
}

// The value of `letter` in the first command of a printed layer that starts
// with one of `prefixes` and holds `part`; NaN when there is none. M107 reads
// as S0.
double commandValue(const Gcode& g, int layer, std::vector<std::string> prefixes, char letter,
                    const std::string& part = std::string()) {
    if (layer < 1 || layer > int(g.commands.size())) {
        return std::nan("");
    }
    for (const std::string& line : g.commands[std::size_t(layer - 1)]) {
        for (const std::string& prefix : prefixes) {
            if (line.rfind(prefix, 0) != 0 || line.find(part) == std::string::npos) {
                continue;
            }
            double v = 0;
            if (word(line, letter, v)) {
                return v;
            }
            if (prefix == "M107") {
                return 0;
            }
        }
    }
    return std::nan("");
}

// How a list is switched on, and what its value at layer kFirst reads as in
// the print: empty when it reads as the list shows it. A list of per cents
// of another key names that key.
struct ListCheck {
    std::function<void(SliceProfile&)> enable;
    std::function<std::string(const Gcode& changed, const Gcode& base, float value,
                              const SliceProfile& profile)>
        read;
    const char* percentOf = nullptr;
};

std::string differs(double found, double expected, double tolerance) {
    if (std::fabs(found - expected) <= tolerance) {
        return {};
    }
    return "printed " + std::to_string(found) + " for " + std::to_string(expected);
}

ListCheck temperature(const char* prefix, const char* part) {
    return {[](SliceProfile& p) { p.layerTempsEnable = true; },
            [prefix, part](const Gcode& g, const Gcode&, float value, const SliceProfile&) {
                return differs(commandValue(g, kFirst, {prefix}, 'S', part), value, 0.5);
            }};
}

// A fan's command holds the speed out of 255.
ListCheck fan(std::function<void(SliceProfile&)> enable) {
    return {std::move(enable), [](const Gcode& g, const Gcode&, float value, const SliceProfile&) {
                return differs(commandValue(g, kFirst, {"M106", "M107"}, 'S'),
                               std::lround(value / 100.0 * 255.0), 0.5);
            }};
}

const std::map<std::string, ListCheck>& listChecks() {
    static const std::map<std::string, ListCheck> checks = {
        {"layerExtruderTemps0", temperature("M104", "T0")},
        {"layerExtruderTemps1", temperature("M104", "T1")},
        {"layerPlatTemps", temperature("M140", "")},
        {"layerChamberTemps", temperature("M141", "")},
        {"fanLayerSpeeds0", fan([](SliceProfile& p) { p.fanLayerSpeedsEnable0 = true; })},
        {"fanLayerSpeeds1", fan([](SliceProfile& p) { p.fanLayerSpeedsEnable1 = true; })},
        {"auxFanLayerSpeeds", fan([](SliceProfile& p) { p.auxFanLayerSpeedsEnable = true; })},
        // Sparse filament grows with the density: none at 0 %, else in
        // proportion to the base layer's at the profile's density.
        {"fillLayerDensitys",
         {[](SliceProfile& p) { p.fillLayerDensityEnable = true; },
          [](const Gcode& g, const Gcode& base, float value, const SliceProfile& p) {
              const double at = sparseFilament(g, kFirst);
              const double was = sparseFilament(base, kFirst);
              if (value == 0 || was <= 0) {
                  return differs(at, 0, 1e-6);
              }
              const double ratio = at / was;
              const double expected = value / (p.fillDensity * 100.0);
              return differs(ratio, expected, expected * 0.2);
          }}},
        // Per cent of the layer height, to the micrometre.
        {"layerLHeights",
         {[](SliceProfile& p) { p.layerLHeightsEnable = true; },
          [](const Gcode& g, const Gcode&, float value, const SliceProfile& p) -> std::string {
              if (kFirst > int(g.thickness.size())) {
                  return "no layer " + std::to_string(kFirst);
              }
              return differs(g.thickness[kFirst - 1], value / 100.0 * p.layerHeight, 0.0005);
          },
          "layerHeight"}},
    };
    return checks;
}

// The list rows of every settings page.
std::vector<const SliceCfgRowDef*> listRows() {
    std::vector<const SliceCfgRowDef*> rows;
    for (int page = 0; page < kCfgPageCount; ++page) {
        for (const SliceCfgRowDef& def : sliceCfgRows(CfgPage(page))) {
            if (def.ctrl == CfgCtrl::RangeList || def.ctrl == CfgCtrl::PointList) {
                rows.push_back(&def);
            }
        }
    }
    return rows;
}

// A model on each extruder, tall enough for sparse infill at kFirst, every
// layer's sparse infill printed in its own layer.
Job listJob(const DatMachine& machine) {
    Job j = jobOf({model({box(-24, -10, 0, -4, 10, 4)}, 0), model({box(4, -10, 0, 24, 10, 4)}, 1)},
                  machine);
    j.profile.fillSparseCombineCnt = 1;
    j.profile.fillDensity = 0.4f;
    return j;
}

} // namespace

// Every list row of the settings pages, set to each end of the value range
// its editor takes on a machine with every feature (a list of per cents of
// another key with that key at each end of its own range), prints that value
// at the entry's layers. A list row without a way to read it back fails, so
// a new list is covered.
TEST(SliceCfgListRange, EveryValueAListTakesReachesThePrintUnchanged) {
    ensureProgramApp();
    const DatMachine machine = withoutWipe(fullMachine());
    ASSERT_TRUE(machine.fanSpeedCtrl);
    const float nozzle = 0.4f;
    struct Case {
        std::string what;
        const ListCheck* check;
        float value;
        std::size_t job;
        std::size_t base;
    };
    std::vector<Job> jobs;
    std::vector<Case> cases;
    std::map<float, std::size_t> baseJobs; // by layer height
    const auto baseJob = [&](float layerHeight) {
        if (!baseJobs.count(layerHeight)) {
            Job j = listJob(machine);
            j.profile.layerHeight = layerHeight;
            j.label = "base";
            baseJobs[layerHeight] = jobs.size();
            jobs.push_back(j);
        }
        return baseJobs[layerHeight];
    };
    const std::vector<const SliceCfgRowDef*> rows = listRows();
    ASSERT_FALSE(rows.empty());
    for (const SliceCfgRowDef* def : rows) {
        const auto it = listChecks().find(def->key);
        if (it == listChecks().end()) {
            ADD_FAILURE() << def->key << ": a list without a check";
            continue;
        }
        const SliceProfileKey* key = findSliceProfileKey(QLatin1String(def->key));
        ASSERT_TRUE(key) << def->key;
        SliceProfileKey bound{};
        bound.bound = def->listBound;
        bound.high = def->listHigh;
        const float upper =
            def->listBound == ProfileBound::Fixed ? def->listHigh : bound.upper(machine, nozzle);
        // A list of per cents of another key: at each end of that key's range.
        const char* percentOf = it->second.percentOf;
        const SliceProfileKey* of =
            percentOf ? findSliceProfileKey(QLatin1String(percentOf)) : nullptr;
        const auto ofMember = of ? std::get_if<float SliceProfile::*>(&of->member) : nullptr;
        ASSERT_TRUE(!percentOf || ofMember) << def->key;
        std::vector<float> bases = {standard().layerHeight};
        if (ofMember) {
            bases = {of->low, of->upper(machine, nozzle)};
        }
        for (const float ofValue : bases) {
            for (const float value : {cfgListLow(*def, ofValue), upper}) {
                Job j = listJob(machine);
                if (ofMember) {
                    j.profile.** ofMember = ofValue;
                }
                const float height = j.profile.layerHeight;
                j.label = def->key;
                it->second.enable(j.profile);
                if (const auto ranges = std::get_if<SliceRangeCfgs SliceProfile::*>(&key->member)) {
                    j.profile.** ranges = {{kFirst, kLast, value}};
                } else if (const auto points =
                               std::get_if<LayerIdxValues SliceProfile::*>(&key->member)) {
                    j.profile.** points = {{kFirst, value}};
                } else {
                    ADD_FAILURE() << def->key << ": not a list of values";
                    continue;
                }
                const std::size_t base = baseJob(height);
                cases.push_back({std::string(def->key) + " = " + std::to_string(value) +
                                     " (layer height " + std::to_string(height) + ")",
                                 &it->second, value, jobs.size(), base});
                jobs.push_back(j);
            }
        }
    }
    Slicer slicer(parallelSlices());
    const std::vector<Gcode> out = slicer.sliceAll(jobs);
    for (const Case& c : cases) {
        const Gcode& g = out[c.job];
        const Gcode& base = out[c.base];
        if (!g.sliced || !base.sliced) {
            ADD_FAILURE() << c.what << ": not sliced: " << g.why << base.why;
            continue;
        }
        const std::string fault = c.check->read(g, base, c.value, jobs[c.job].profile);
        EXPECT_EQ(fault, "") << c.what;
    }
}
