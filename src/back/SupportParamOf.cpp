#include "src/back/SupportParamOf.h"

#include "src/back/CfgSupport.h"

#include <algorithm>

namespace {

// Fixed values of the generator's record that the settings do not hold.
constexpr float kTreeSpacing = 3.6f;
constexpr float kLayerHeight = 0.2f;
constexpr float kZOffset = 0.1f;
constexpr float kTipSize = 0.6f;
constexpr float kBallSize = 0.8f;
constexpr float kLineBaseSize = 3.6f;
constexpr int kSegments = 16;
constexpr int kMinTreeTipLayers = 3;
constexpr int kLineTipLayers = 3;
constexpr int kLineBaseLayers = 2;

} // namespace

support::SupportParam supportParamOf(const CfgSupport& cfg) {
    const bool tree = cfg.type == 0;
    support::SupportParam p;
    p.type = tree ? support::ST_TREE : support::ST_LINE;
    p.overhangAngle = static_cast<float>(cfg.overhagThresh);
    p.spacing = tree ? kTreeSpacing : static_cast<float>(cfg.lineSpacing);
    p.layerHeight = kLayerHeight;
    p.thinAreaSections = true;
    p.touchPlateOnly = cfg.touchPlatOnly;
    p.linkPillars = false;
    p.useBall = false;
    p.bottomLayersOnly = false;
    p.zOffset = kZOffset;
    p.postSize = static_cast<float>(tree ? cfg.treePostSize : cfg.linePillarSize);
    p.tipSize = kTipSize;
    p.ballSize = kBallSize;
    p.baseSize = tree ? static_cast<float>(cfg.treeBaseSize) : kLineBaseSize;
    p.segments = kSegments;
    // In double precision, and divided by the layer height as stored (a float
    // widened to double): 0.5 mm of base gives 2 layers, not 3, as it always did.
    p.tipLayers = tree ? std::max(kMinTreeTipLayers, static_cast<int>(1.5 * cfg.treePostSize))
                       : kLineTipLayers;
    p.baseLayers =
        tree ? static_cast<int>(cfg.treeBaseHeight / static_cast<double>(kLayerHeight) + 0.5)
             : kLineBaseLayers;
    p.liftHeight = 0.0f;
    return p;
}
