#include "engine/program/src/LayerBandPlanner.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace qxslicer {

namespace {

constexpr double kMicrons = 1000.0;

// The range the settings allow a layer height, in mm.
std::pair<double, double> heightRange() {
    static const auto range = [] {
        for (const ConfigField& field : configFields()) {
            if (std::strcmp(field.path, "layerHeight") == 0) {
                return std::make_pair(field.min, field.max);
            }
        }
        return std::make_pair(0.01, 2.0);
    }();
    return range;
}

// A layer height in micrometres, held to the range the settings allow one.
int microns(float mm) {
    const auto range = heightRange();
    const double held = std::clamp(static_cast<double>(mm), range.first, range.second);
    return static_cast<int>(std::lround(held * kMicrons));
}

// The model layer a printed layer prints: printed layers count from 1 with
// the raft's, model layers from 0.
int modelLayerOf(int printed, int raftLayers) {
    return printed - 1 - raftLayers;
}

// The height of `layer` from the steps alone, or `otherwise` when none has
// begun by then; of several steps at one layer the last holds.
int stepHeightAt(const StepList& steps, int raftLayers, int layer, int otherwise) {
    int height = otherwise;
    for (const auto& step : steps) {
        if (modelLayerOf(step.first, raftLayers) > layer) {
            break;
        }
        height = microns(step.second);
    }
    return height;
}

// A band that begins `bottom` µm up, printed by a run whose layer tops lie on
// the band's: the run's first layer reaches the remainder of `bottom` over
// the height, plus one height (no layer thinner than the band's), and the
// band begins at the run's layer after the last that ends at `bottom`.
LayerBand bandFrom(int bottom, int height, int firstModelLayer) {
    LayerBand band;
    band.height = height;
    band.bottom = bottom;
    band.firstModelLayer = firstModelLayer;
    const int below =
        std::max(0, bottom / height - 1); // run layers ending at or under bottom, less the first
    band.firstHeight = bottom - below * height;
    band.firstEngineLayer = below + 1;
    return band;
}

} // namespace

std::vector<LayerBand> planLayerBands(const StepList& heights, const slicer_config_t& cfg,
                                      int raftLayers, float top) {
    const int base = microns(cfg.layerHeight);
    std::vector<LayerBand> bands(1);
    LayerBand& first = bands.front();
    first.firstHeight = stepHeightAt(heights, raftLayers, 0, microns(cfg.firstLayerHeight));
    first.height = stepHeightAt(heights, raftLayers, 1, base);

    const long long topMicrons = std::llround(static_cast<double>(top) * kMicrons);
    long long bottom = first.firstHeight; // of the layer `layer`
    int layer = 1;
    for (std::size_t k = 0; k < heights.size(); ++k) {
        const int stepLayer = modelLayerOf(heights[k].first, raftLayers);
        if (stepLayer <= 1) {
            continue; // in the first band's heights already
        }
        // Of several steps at one layer the last holds.
        if (k + 1 < heights.size() && heights[k + 1].first == heights[k].first) {
            continue;
        }
        const int height = microns(heights[k].second);
        LayerBand& current = bands.back();
        if (height == current.height) {
            continue;
        }
        bottom += static_cast<long long>(stepLayer - layer) * current.height;
        layer = stepLayer;
        if (bottom >= topMicrons) {
            break;
        }
        current.layerCount = layer - current.firstModelLayer;
        bands.push_back(bandFrom(static_cast<int>(bottom), height, layer));
    }
    return bands;
}

int leastLayerHeight() {
    return static_cast<int>(std::lround(heightRange().first * kMicrons));
}

void endAtHeight(std::vector<LayerBand>& bands, float top, float height) {
    if (bands.empty()) {
        return;
    }
    LayerBand& last = bands.back();
    // Where the band's layers of its own height begin, and the model layer there.
    const bool first = bands.size() == 1;
    const long long base = first ? last.firstHeight : last.bottom;
    const int baseLayer = first ? 1 : last.firstModelLayer;
    const long long limit = std::llround(static_cast<double>(height) * kMicrons);
    const long long reach = std::llround(static_cast<double>(top) * kMicrons);
    if (limit <= base) {
        return;
    }
    // The layer that reaches past the height, if the engine prints it.
    const long long under = (limit - base) / last.height;
    const long long bottom = base + under * last.height;
    if (bottom == limit || 2 * bottom + last.height > 2 * reach) {
        return;
    }
    const long long thin = limit - bottom;
    if (thin < leastLayerHeight()) {
        return;
    }
    const int layer = baseLayer + static_cast<int>(under);
    last.layerCount = layer - last.firstModelLayer;
    bands.push_back(bandFrom(static_cast<int>(bottom), static_cast<int>(thin), layer));
}

std::vector<HeldHeight> heldLayerHeights(const StepList& heights) {
    std::vector<HeldHeight> held;
    for (const auto& step : heights) {
        const float printed = static_cast<float>(microns(step.second) / kMicrons);
        if (std::fabs(static_cast<double>(printed - step.second)) * kMicrons >= 0.5) {
            held.push_back({step.first, step.second, printed});
        }
    }
    return held;
}

float layerBottom(const std::vector<LayerBand>& bands, int layer) {
    if (layer <= 0 || bands.empty()) {
        return 0.0f;
    }
    std::size_t k = 0;
    while (k + 1 < bands.size() && bands[k + 1].firstModelLayer <= layer) {
        ++k;
    }
    const LayerBand& band = bands[k];
    const long long bottom =
        k == 0 ? band.firstHeight + static_cast<long long>(layer - 1) * band.height
               : band.bottom + static_cast<long long>(layer - band.firstModelLayer) * band.height;
    return static_cast<float>(static_cast<double>(bottom) / kMicrons);
}

slicer_config_t bandConfig(const slicer_config_t& cfg, const LayerBand& band) {
    // A height the settings hold already stays as written: a job without a
    // list is the run it always was, to the last digit.
    slicer_config_t run = cfg;
    if (band.height != microns(cfg.layerHeight)) {
        run.layerHeight = static_cast<float>(band.height / kMicrons);
    }
    if (band.firstHeight != microns(cfg.firstLayerHeight)) {
        run.firstLayerHeight = static_cast<float>(band.firstHeight / kMicrons);
    }
    return run;
}

BandSlab bandSlab(const LayerBand& band, bool last, int below, int above) {
    // Where the run's layer `layer` (1 or above) begins.
    const auto bottomOf = [&band](int layer) {
        return band.firstHeight + (layer - 1) * band.height;
    };
    BandSlab slab;
    // The engine removes an empty first layer under a second that is not,
    // whatever it is told: a part begins two layers up at the least.
    const int lowest = band.firstEngineLayer - below;
    if (lowest >= 2) {
        slab.fromPlate = false;
        slab.bottom = bottomOf(lowest);
    }
    if (!last) {
        slab.toTop = false;
        slab.top = bottomOf(band.firstEngineLayer + band.layerCount + above);
    }
    return slab;
}

} // namespace qxslicer
