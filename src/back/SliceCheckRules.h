#pragma once

#include "engine/qxslicer/src/ModelsFit.h"
#include "src/back/TextId.h"

#include <functional>

namespace engine {
struct SliceProfile;
}
struct DatMachine;
struct SliceFitBoxes;
struct SliceProfile;
struct SliceSceneFacts;

// The arithmetic of the questions asked before a slice: which sides print,
// how thick top and bottom are, what is too hot, how much room printing one
// model after another needs and how far the enabled features grow the models.
// Stateless; the boxes that ask the user live with the slicing dialogs.
class SliceCheckRules {
public:
    SliceCheckRules() = delete;

    // The sides the scene uses, plus a side that only the raft or the brim
    // uses ("raftExtruderType", "brimExtruderType": 1 right, 2 left).
    static void extruderUsedEx(const SliceProfile& profile, const SliceSceneFacts& scene,
                               bool& right, bool& left);
    // A duplicate or mirror print on a machine that can make one.
    static bool isDittoPrint(const DatMachine& machine, const SliceSceneFacts& scene);
    // Both nozzles print side by side, so X reaches further by the spacing.
    static bool hasDblExtruderSizeDiffX(const SliceProfile& profile, const DatMachine& machine,
                                        const SliceSceneFacts& scene);
    // The X growth of the fit tests: minus half the nozzle spacing when both
    // nozzles print side by side, else 0.
    static float rawFitDx(const SliceProfile& profile, const DatMachine& machine,
                          const SliceSceneFacts& scene);

    // Top and bottom thickness in mm; true when a present one is under 0.4.
    static bool isTopBottomThin(const SliceProfile& profile, float& top, float& bottom);

    // True when a used side's temperature, or a value of its per-layer list
    // while per-layer temperatures are on, is above the machine's limit.
    static bool isOverTemp(const SliceProfile& profile, const DatMachine& machine,
                           const SliceSceneFacts& scene);

    // What is added under the models to hold them: the questions for a
    // duplicate or mirror print, for walls and for tree supports, in this
    // order. A raft chosen for the print skips the other two; a raft or brim
    // chosen for the walls skips the supports' question. `askYes` asks a
    // yes-no question, `askRaftOrBrim` one with the buttons raft, brim and
    // ignore (0, 1, anything else).
    enum class Addition { None, Raft, Brim };
    static Addition chooseRaftOrBrim(const SliceProfile& profile, const DatMachine& machine,
                                     const SliceSceneFacts& scene,
                                     const std::function<bool(TextId)>& askYes,
                                     const std::function<int(TextId)>& askRaftOrBrim);
    // Switches the chosen addition on, on the models' extruder.
    static void applyAddition(SliceProfile& profile, Addition addition,
                              const SliceSceneFacts& scene);
    // One-at-a-time printing where the machine can do it.
    static bool isSequential(const SliceProfile& profile, const DatMachine& machine);

    // Raft thickness under the models; 0 without a raft.
    static float raftHeight(const SliceProfile& profile);

    // The first reason why the models cannot be printed one at a time before
    // they are ordered (a prime tower, both sides, a wall, pauses);
    // TextId(-1) when there is none.
    static TextId seqBlocker(const SliceProfile& profile, const SliceSceneFacts& scene);

    // What the ordering of models for printing one at a time is given.
    struct SeqLimits {
        float clearanceX = 0;
        float clearanceY = 0;
        float maxHeight = 0;
    };
    // `modelsTop`: the top of the box of all models.
    static SeqLimits seqLimits(const SliceProfile& profile, const DatMachine& machine,
                               const SliceSceneFacts& scene, float modelsTop);
    // With the smallest gap between ordered models: the warning for
    // pre-extrusions, rafts or brims that would overlap; TextId(-1) when none.
    static TextId seqOverlap(const SliceProfile& profile, float gap);

    // How far the enabled features grow the models and supports, for the
    // fit test after the engine profile is made.
    struct Growth {
        float sx = 1, sy = 1, sz = 1;
        float gm = 0; // models in X and Y
        float gs = 0; // supports in X and Y
        float gz = 0; // top
    };
    static Growth slicedGrowth(const SliceProfile& profile, const engine::SliceProfile& engine);

    // Whether the slicer program will take the models: its own rule
    // (qxslicer::judgeModelsFit) on the boxes it will be given, placed as the
    // engine settings place them (their plate and first layer, shrinkage
    // compensation, a list of layer heights), and on the prime towers the
    // settings place, with what is laid round them.
    static qxslicer::ModelsFit modelsFit(const engine::SliceProfile& engine,
                                         const SliceFitBoxes& boxes, const SliceSceneFacts& scene);
    // How far what the engine lays round a prime tower `towerSize` wide
    // reaches beyond its foot at the farthest (qxslicer::printReach): how much
    // free plate a tower needs round its base to be sliced with `engine`.
    static float towerReach(const engine::SliceProfile& engine, float towerSize);
};
