#include "engine/qxslicer/src/ModelsFit.h"

#include <algorithm>
#include <cfloat>

namespace qxslicer {
namespace {

// What the plate's edge and height allow beyond themselves: the rounding of
// the coordinates a model file went through.
constexpr float kSlack = 0.001f;

} // namespace

ModelsFit judgeModelsFit(const std::vector<FitBox>& boxes, const slicer_config_t& cfg,
                         bool layerList) {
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
