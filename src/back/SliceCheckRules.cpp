/*
 * Runs the checks made before a slice from the application's profile, the machine data and the
 * scene facts, without keeping any state. `extruderUsedEx` is the common base: the
 * over-temperature, dual-spacing, one-at-a-time blocker and clearance checks all start from the
 * sides it reports, so changing it moves all of them. `chooseRaftOrBrim` only decides, through the
 * caller's question callbacks, and `applyAddition` writes that choice into the profile, so callers
 * ask first and apply after. `raftHeight`, `brimRings` and `firstPathWidth` feed both the
 * clearance and the overlap checks. `slicedGrowth`, `modelsFit` and `towerReach` work on the
 * engine profile made afterwards.
 */
#include "src/back/SliceCheckRules.h"

#include "engine/src/SliceProfile.h"
#include "src/back/DatMachine.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"

#include <algorithm>
#include <cmath>

namespace {

// Thinner tops and bottoms than this print badly.
constexpr double kMinSolidThickness = 0.4;
// A shrinkage compensation below this leaves the gantry limit alone.
constexpr float kNoGrowth = 0.000001f;

// The comparison is strict, so a layer exactly at the limit passes, and an empty list never counts
// as too hot.
bool hotterThan(const SliceRangeCfgs& ranges, float limit) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [limit](const SliceRangeCfg& r) { return r.value > limit; });
}

// The brim's width beyond the first path.
float brimRings(const SliceProfile& p) {
    // The margin is rounded to whole path widths: a margin of 3.0 with a width of 0.4 gives
    // round(7.5) = 8 rings, or 3.2 mm.
    return std::round(p.brimMargin / p.pathWidth) * p.pathWidth;
}

// With a raft, the first layer laid is the raft's bottom, so its path width is used instead of the
// normal one.
float firstPathWidth(const SliceProfile& p) {
    return p.raftEnable ? p.raftBottomPathWidth : p.pathWidth;
}

} // namespace

void SliceCheckRules::extruderUsedEx(const SliceProfile& profile, const SliceSceneFacts& scene,
                                     bool& right, bool& left) {
    right = scene.usedRight;
    left = scene.usedLeft;
    // Side codes are 1 for right and 2 for left. A brimMode of 1 is taken as no brim; any other
    // mode puts a brim on brimExtruderType.
    const auto byRaftOrBrim = [&profile](int side) {
        return (profile.raftEnable && profile.raftExtruderType == side) ||
               (profile.brimMode != 1 && profile.brimExtruderType == side);
    };
    // The sides are only ever added with OR, so a side the scene uses is never switched off here.
    right = right || byRaftOrBrim(1);
    left = left || byRaftOrBrim(2);
}

bool SliceCheckRules::isDittoPrint(const DatMachine& machine, const SliceSceneFacts& scene) {
    return scene.frameMode != 0 && machine.independentX;
}

bool SliceCheckRules::hasDblExtruderSizeDiffX(const SliceProfile& profile,
                                              const DatMachine& machine,
                                              const SliceSceneFacts& scene) {
    // Duplicate and mirror prints (any nonzero frameMode) and machines with no extra X spacing
    // return false before the sides are looked at.
    if (machine.dualExtraX == 0 || scene.frameMode != 0) {
        return false;
    }
    bool right = false;
    bool left = false;
    extruderUsedEx(profile, scene, right, left);
    return right && left;
}

float SliceCheckRules::rawFitDx(const SliceProfile& profile, const DatMachine& machine,
                                const SliceSceneFacts& scene) {
    // For example, a dualExtraX of 30 gives -15.
    return hasDblExtruderSizeDiffX(profile, machine, scene) ? -machine.dualExtraX / 2 : 0.0f;
}

// Only the first bottom layer has its own height. With layers of 0.2, a first layer of 0.3 and 2
// bottom layers, the bottom is 0.2 + 0.3 = 0.5; a single top layer gives 0.2, which is thin.
bool SliceCheckRules::isTopBottomThin(const SliceProfile& profile, float& top, float& bottom) {
    top = profile.layerHeight * profile.fillTopSolidCnt;
    bottom =
        profile.fillBottomSolidCnt == 0
            ? 0.0f
            : profile.layerHeight * (profile.fillBottomSolidCnt - 1) + profile.firstLayerHeight;
    // A count of 0 means the profile asks for no solid layer there, so a thickness of 0 is not
    // reported as thin.
    return (profile.fillTopSolidCnt > 0 && double(top) < kMinSolidThickness) ||
           (profile.fillBottomSolidCnt > 0 && double(bottom) < kMinSolidThickness);
}

bool SliceCheckRules::isOverTemp(const SliceProfile& profile, const DatMachine& machine,
                                 const SliceSceneFacts& scene) {
    bool right = false;
    bool left = false;
    extruderUsedEx(profile, scene, right, left);
    // Both sides are held to the same machine limit.
    const float limit = machine.nozzleTempLimit;
    // The per-layer lists only reach the slicer while they are switched on.
    const bool lists = profile.layerTempsEnable;
    const bool hotRight = right && (profile.extruderTemp0 > limit ||
                                    (lists && hotterThan(profile.layerExtruderTemps0, limit)));
    const bool hotLeft = left && (profile.extruderTemp1 > limit ||
                                  (lists && hotterThan(profile.layerExtruderTemps1, limit)));
    return hotRight || hotLeft;
}

bool SliceCheckRules::isSequential(const SliceProfile& p, const DatMachine& m) {
    // Elsewhere the setting never reaches the slicer.
    return m.seqPrint && p.sequentialPrinting;
}

SliceCheckRules::Addition SliceCheckRules::chooseRaftOrBrim(
    const SliceProfile& p, const DatMachine& m, const SliceSceneFacts& scene,
    const std::function<bool(TextId)>& askYes, const std::function<int(TextId)>& askRaftOrBrim) {
    const bool seq = isSequential(p, m);
    // The duplicate-print question is skipped when printing one at a time or when a raft is
    // already on. A "no" falls through to the later questions.
    if (isDittoPrint(m, scene) && !seq && !p.raftEnable &&
        askYes(TextId::MsgRaftSuggestedAddPrinting)) {
        return Addition::Raft;
    }
    const auto asked = [&askRaftOrBrim](TextId id) {
        const int answer = askRaftOrBrim(id);
        // Any answer other than 0 or 1 counts as ignore.
        return answer == 0 ? Addition::Raft : answer == 1 ? Addition::Brim : Addition::None;
    };
    // Asked only when neither a raft nor a brim holds the models. Ignoring this question leaves
    // the supports' question to be asked.
    if (!p.raftEnable && p.brimMode == 1 && p.wallEnable) {
        const Addition a = asked(TextId::MsgRaftBrimSuggestedFixingWalls);
        if (a != Addition::None) {
            return a;
        }
    }
    // Its answer, ignore included, is final.
    if (!p.raftEnable && p.brimMode == 1 && scene.supportCnt != 0 && scene.supportType == 0) {
        return asked(TextId::MsgRaftBrimSuggestedFixingTreelike);
    }
    return Addition::None;
}

void SliceCheckRules::applyAddition(SliceProfile& p, Addition addition,
                                    const SliceSceneFacts& scene) {
    // The model side uses the same codes as extruderUsedEx: 1 when models are on the right,
    // otherwise 2. Addition::None changes nothing.
    const int modelSide = scene.modelRight ? 1 : 2;
    if (addition == Addition::Raft) {
        p.raftEnable = true;
        p.raftExtruderType = modelSide;
    } else if (addition == Addition::Brim) {
        p.brimMode = 0;
        p.brimExtruderType = modelSide;
    }
}

float SliceCheckRules::raftHeight(const SliceProfile& p) {
    if (!p.raftEnable) {
        return 0;
    }
    // For example, a bottom of 0.3, 2 middle layers of 0.25 and 3 top layers of 0.2 give 0.3 + 0.5
    // + 0.6 = 1.4.
    return p.raftBottomHeight + p.raftMiddleHeight * p.raftMiddleCnt +
           p.raftTopHeight * p.raftTopCnt;
}

TextId SliceCheckRules::seqBlocker(const SliceProfile& profile, const SliceSceneFacts& scene) {
    bool right = false;
    bool left = false;
    extruderUsedEx(profile, scene, right, left);
    // The order of the tests decides which single message is shown. The two-sides test includes a
    // side used only by the raft or the brim.
    if (scene.primeTowerCnt > 0) {
        return TextId::MsgPrintingOneTimeNotSupportWiping;
    }
    if (right && left) {
        return TextId::MsgPrintingOneTimeNotSupportUse;
    }
    if (profile.wallEnable) {
        return TextId::MsgPrintingOneTimeNotSupportWall;
    }
    if (!profile.layerPauses.empty()) {
        return TextId::MsgPrintingOneTimeNotSupportPause;
    }
    return TextId(-1);
}

SliceCheckRules::SeqLimits SliceCheckRules::seqLimits(const SliceProfile& p,
                                                      const DatMachine& machine,
                                                      const SliceSceneFacts& scene,
                                                      float modelsTop) {
    // Each feature spreads round a model by its margin plus one path. For example, a raft margin
    // of 5 with a bottom width of 0.8 gives 5.8, and a brim of 3 mm gives 3.2 + 0.8 = 4.0. The
    // larger value, 5.8, is added to both axes.
    const float raftExtent = p.raftEnable ? p.raftMargin + p.raftBottomPathWidth : 0.0f;
    const float brimExtent = p.brimMode == 1 ? 0.0f : brimRings(p) + firstPathWidth(p);
    const float margin = std::max(raftExtent, brimExtent);

    float headX = 0;
    float headY = 0;
    // For a normal print, the head margins of the side in use are taken; side 0 wins when both are
    // used or neither is. For duplicate and mirror prints both heads move, so the larger margin of
    // each axis is used.
    if (scene.frameMode == 0) {
        bool right = false;
        bool left = false;
        extruderUsedEx(p, scene, right, left);
        const int side = right ? 0 : 1;
        headX = machine.seqMarginX[side];
        headY = machine.seqMarginY[side];
    } else {
        headX = std::max(machine.seqMarginX[0], machine.seqMarginX[1]);
        headY = std::max(machine.seqMarginY[0], machine.seqMarginY[1]);
    }

    SeqLimits out;
    out.clearanceX = margin + headX;
    out.clearanceY = margin + headY;
    // X and Z shrinkage combine: 0.01 and 0.02 give 1.01 × 1.02 − 1 = 0.0302, so a model top of
    // 100 takes 3.02 mm off the height. Zero or negative growth leaves only the raft subtracted.
    const float growth = (1 + p.shrinkageOffsetX) * (1 + p.shrinkageOffsetZ) - 1;
    out.maxHeight = machine.gantryHeight - raftHeight(p);
    if (growth >= kNoGrowth) {
        out.maxHeight -= growth * modelsTop;
    }
    return out;
}

TextId SliceCheckRules::seqOverlap(const SliceProfile& p, float gap) {
    // Neighbouring models each spread outward, so twice the margin plus one path must fit in the
    // gap. The tests run in order, and only the first overlap found is reported.
    if (p.preExtrudeEnable && 2 * p.preExtrudeMargin + p.pathWidth > gap) {
        return TextId::MsgPreExtrusionsModelsOverlap;
    }
    if (p.raftEnable && 2 * p.raftMargin + p.raftBottomPathWidth > gap) {
        return TextId::MsgRaftsModelsOverlapMake;
    }
    // Only brimMode 0 is tested here. For example, a path width of 0.4 and a margin of 3 give 0.4
    // + 2 × 3.2 = 6.8, so any gap under 6.8 mm warns.
    if (p.brimMode == 0 && firstPathWidth(p) + 2 * brimRings(p) > gap) {
        return TextId::MsgBrimsModelsOverlapMake;
    }
    return TextId(-1);
}

SliceCheckRules::Growth SliceCheckRules::slicedGrowth(const SliceProfile& p,
                                                      const engine::SliceProfile& engine) {
    Growth g;
    // Travel lift mode 1 never lifts.
    const float zHop = engine.config.travel.travelLift == 1 ? 0.0f : p.zHopHeight;
    // The Z growth is the raft plus a travel lift. Models grow by fuzzy skin and the outer offset;
    // supports grow by the outer offset and their horizontal expansion.
    g.gz = raftHeight(p) + zHop;
    const float fuzzy = p.fuzzyEnable ? p.fuzzyThickness : 0.0f;
    const float outer = p.offsetEnable ? p.offsetOuter : 0.0f;
    g.gm = fuzzy + outer;
    g.gs = outer + p.supportLineHorzExpansion;
    g.sx = g.sy = 1 + p.shrinkageOffsetX;
    // sz is the same product of both shrinkages that seqLimits uses for its growth.
    g.sz = (1 + p.shrinkageOffsetZ) * (1 + p.shrinkageOffsetX);
    return g;
}

qxslicer::ModelsFit SliceCheckRules::modelsFit(const engine::SliceProfile& engine,
                                               const SliceFitBoxes& boxes,
                                               const SliceSceneFacts& scene) {
    // One scale, taken from the models' boxes, is applied to the model and support boxes alike.
    // Models are placed first, then supports.
    const qxslicer::ShrinkageScale scale = qxslicer::shrinkageScale(engine.config, boxes.models);
    std::vector<qxslicer::FitBox> placed;
    placed.reserve(boxes.models.size() + boxes.supports.size());
    for (const auto* list : {&boxes.models, &boxes.supports}) {
        for (const qxslicer::FitBox& box : *list) {
            placed.push_back(qxslicer::scaledBox(box, scale));
        }
    }
    // As the program sees the job: both extruders when models or supports
    // of both are sent (a duplicate or mirror print sends the models on
    // their own and every support on the right one), one model after another
    // when the models get sequence numbers of their own.
    qxslicer::TowerFacts towers;
    towers.bothExtruders = scene.frameMode == 0
                               ? scene.usedRight && scene.usedLeft
                               : (scene.modelRight || scene.supportCnt > 0) && scene.modelLeft;
    // A single model is never treated as one-by-one.
    towers.oneByOne = engine.sequential && boxes.models.size() > 1;
    return qxslicer::judgeModelsFit(placed, engine.config, !engine.gradualHeights.empty(), towers);
}

float SliceCheckRules::towerReach(const engine::SliceProfile& engine, float towerSize) {
    // The tower is on the first layer, at least as wide as its column (the
    // engine's own is round): the skirt's loops round it are at least that long.
    constexpr float kPi = 3.14159265f;
    // A negative size is clamped to 0. The skirt's loop is taken as the circumference π × size; a
    // 10 mm tower gives about 31.4 mm.
    return qxslicer::printReach(engine.config, qxslicer::SmallBase::Unknown,
                                kPi * std::max(0.0f, towerSize))
        .most;
}
