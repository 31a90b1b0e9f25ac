#include "engine/qxslicer/src/ModelsFit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qxslicer {
namespace {

// What the plate's edge and height allow beyond themselves: the rounding of
// the coordinates a model file went through.
constexpr float kSlack = 0.001f;
// What the slicer program allows its finished print beyond the plate's edge:
// a tower's surround is judged as the finished print is.
constexpr float kPrintSlack = 0.01f;
constexpr double kPi = 3.14159265358979323846;

FitBox square(float x, float y, float side) {
    const float half = side / 2.0f;
    return FitBox{{x - half, y - half, 0.0f}, {x + half, y + half, 0.0f}};
}

// The foot of a tower the program builds, `outer` wide on a base `ratio`
// times as wide, where the first layer is cut: the foot flares out from the
// tower to the base over its height, which rises by its overhang times the
// slope's tangent (as the program's tower mesh does), but not above `top`.
float footWidth(float outer, float ratio, int gradient, float top, float cut) {
    const float base = outer * std::max(1.0f, ratio);
    const auto slope = static_cast<float>(std::tan(std::clamp(gradient, 1, 85) * kPi / 180.0));
    const float footHeight = std::min(top, std::fabs(base - outer) * slope);
    if (!(footHeight > 0)) {
        return base;
    }
    return base - (base - outer) * std::min(1.0f, cut / footHeight);
}

// Where `boxes` reach in X (0) or Y (1) once grown by `grow`, and whether
// that is beyond the plate by more than `slack`.
ModelsFit::Side sideOf(const std::vector<FitBox>& boxes, int a, float grow, float slack,
                       float plateLow, float plateHigh) {
    ModelsFit::Side side;
    side.plateLow = plateLow;
    side.plateHigh = plateHigh;
    if (boxes.empty()) {
        return side;
    }
    side.low = FLT_MAX;
    side.high = -FLT_MAX;
    for (const FitBox& box : boxes) {
        side.low = std::min(side.low, box.min[a] - grow);
        side.high = std::max(side.high, box.max[a] + grow);
    }
    side.beyond = side.low < plateLow - slack || side.high > plateHigh + slack;
    return side;
}

} // namespace

std::vector<FitBox> towerFeet(const slicer_config_t& cfg, const TowerFacts& facts, float top) {
    const auto& p = cfg.primeTower;
    std::vector<FitBox> feet;
    if (!p.enable) {
        return feet;
    }
    if (facts.bothExtruders) {
        // The engine's own: round, as wide as the tower, without a foot.
        feet.push_back(square(p.posX0, p.posY0, p.outerSize0));
        return feet;
    }
    if (facts.oneByOne || cfg.spiralize.vaseMode || cfg.spiralize.spiralizeMode) {
        return feet;
    }
    const float cut = cfg.firstLayerHeight / 2.0f;
    feet.push_back(
        square(p.posX0, p.posY0,
               footWidth(p.outerSize0, p.bottomSizeRatio0, p.bottomGradient0, top, cut)));
    if (!p.combinedTower) {
        feet.push_back(
            square(p.posX1, p.posY1,
                   footWidth(p.outerSize1, p.bottomSizeRatio1, p.bottomGradient1, top, cut)));
    }
    return feet;
}

ModelsFit judgeModelsFit(const std::vector<FitBox>& boxes, const slicer_config_t& cfg,
                         bool layerList, const TowerFacts& towers) {
    ModelsFit fit;
    const float centre[2] = {cfg.platform.centerX, cfg.platform.centerY};
    const float size[2] = {cfg.platform.sizeX, cfg.platform.sizeY};
    float low[2] = {FLT_MAX, FLT_MAX};
    float high[2] = {-FLT_MAX, -FLT_MAX};
    float top = -FLT_MAX;
    for (const FitBox& box : boxes) {
        top = std::max(top, box.max[2]);
        if (box.min[2] < -kSlack) {
            continue;
        }
        for (int a = 0; a < 2; ++a) {
            low[a] = std::min(low[a], box.min[a]);
            high[a] = std::max(high[a], box.max[a]);
        }
    }
    for (int a = 0; a < 2; ++a) {
        ModelsFit::Side& side = fit.side[a];
        side.plateLow = centre[a] - size[a] / 2.0f;
        side.plateHigh = centre[a] + size[a] / 2.0f;
        if (low[a] > high[a]) {
            continue; // nothing stands on the plate
        }
        side.low = low[a];
        side.high = high[a];
        side.beyond = low[a] < side.plateLow - kSlack || high[a] > side.plateHigh + kSlack;
    }
    fit.height = cfg.platform.sizeZ;
    fit.firstMiddle = cfg.firstLayerHeight / 2.0f;
    if (boxes.empty()) {
        return fit;
    }
    // Only what is printed for certain is counted around the towers: the
    // program then refuses no job that would print.
    const std::vector<FitBox> feet = towerFeet(cfg, towers, std::max(0.0f, top));
    if (!feet.empty()) {
        const PrintReach reach = printReach(cfg, towers.smallBase, 0.0f);
        ModelsFit::Towers& t = fit.towers;
        t.any = true;
        t.surround = reach.surround;
        t.reach = reach.least;
        for (int a = 0; a < 2; ++a) {
            const ModelsFit::Side& plate = fit.side[a];
            t.side[a] = sideOf(feet, a, reach.least, kPrintSlack, plate.plateLow, plate.plateHigh);
            t.footBeyond = t.footBeyond ||
                           sideOf(feet, a, 0.0f, kSlack, plate.plateLow, plate.plateHigh).beyond;
        }
    }
    fit.top = top;
    fit.tooHigh = top > fit.height + kSlack;
    fit.tooThin = !layerList && top < fit.firstMiddle - kSlack;
    return fit;
}

bool scalesModels(const slicer_config_t& cfg) {
    const auto& t = cfg.modelTransform;
    return t.enable && (t.scaleX != 1.0f || t.scaleY != 1.0f || t.scaleZ != 1.0f);
}

ShrinkageScale shrinkageScale(const slicer_config_t& cfg, const std::vector<FitBox>& modelBoxes) {
    ShrinkageScale how;
    if (!scalesModels(cfg)) {
        return how;
    }
    const auto& t = cfg.modelTransform;
    how.active = true;
    how.scale[0] = t.scaleX;
    how.scale[1] = t.scaleY;
    how.scale[2] = t.scaleZ;
    float low[2] = {FLT_MAX, FLT_MAX};
    float high[2] = {-FLT_MAX, -FLT_MAX};
    for (const FitBox& box : modelBoxes) {
        for (int a = 0; a < 2; ++a) {
            low[a] = std::min(low[a], box.min[a]);
            high[a] = std::max(high[a], box.max[a]);
        }
    }
    for (int a = 0; a < 2; ++a) {
        how.centre[a] = low[a] <= high[a] ? (low[a] + high[a]) / 2.0f : 0.0f;
    }
    return how;
}

FitBox scaledBox(const FitBox& box, const ShrinkageScale& how) {
    if (!how.active) {
        return box;
    }
    FitBox out = box;
    for (int a = 0; a < 2; ++a) {
        out.min[a] = how.centre[a] + (box.min[a] - how.centre[a]) * how.scale[a];
        out.max[a] = how.centre[a] + (box.max[a] - how.centre[a]) * how.scale[a];
    }
    out.min[2] = box.min[2] * how.scale[2];
    out.max[2] = box.max[2] * how.scale[2];
    return out;
}

} // namespace qxslicer
