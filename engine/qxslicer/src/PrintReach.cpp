#include "engine/qxslicer/src/PrintReach.h"

#include <algorithm>
#include <cmath>

namespace qxslicer {

namespace {

// Words of "brim.state".
constexpr int kBrimEnable = 0;
constexpr int kBrimByBaseArea = 2;
// The engine's outermost raft path runs this far inside the raft's margin.
constexpr float kRaftInset = 0.2f;
// More skirt loops than any setting asks for: the count stops here.
constexpr int kMostSkirtLoops = 1000;
constexpr double kPi = 3.14159265358979323846;

// The brim's lines side by side from its gap, as many as fill its margin.
float brimReach(const slicer_config_t& cfg) {
    const float width = cfg.pathWidth;
    if (!(width > 0)) {
        return std::max(0.0f, cfg.brim.spaceToModel);
    }
    const int lines = std::max(1, static_cast<int>(std::ceil(cfg.brim.margin / width)));
    return cfg.brim.spaceToModel + (static_cast<float>(lines) - 0.5f) * width;
}

// The skirt's loops: one, and more while the loops laid so far are shorter
// than the settings ask. Loop k of a skirt round an outline of length L
// lies (gap + (k + 1/2) width) out and is L + 2 pi that distance long.
int skirtLoops(const slicer_config_t& cfg, float outlineLength) {
    const double width = cfg.preExtrude.pathWidth;
    const double asked = std::max(cfg.preExtrude.length0, cfg.preExtrude.length1);
    double laid = 0;
    int loops = 0;
    do {
        const double out = cfg.preExtrude.margin + (loops + 0.5) * width;
        laid += std::max(0.0f, outlineLength) + 2.0 * kPi * std::max(0.0, out);
        ++loops;
    } while (laid < asked && width > 0 && loops < kMostSkirtLoops);
    return loops;
}

float skirtReach(const slicer_config_t& cfg, int loops) {
    return cfg.preExtrude.margin + (static_cast<float>(loops) - 0.5f) * cfg.preExtrude.pathWidth;
}

bool skirtPrinted(const slicer_config_t& cfg) {
    return cfg.preExtrude.enable && !cfg.wipeExtrude.enable;
}

} // namespace

Surround surroundOf(const slicer_config_t& cfg, bool smallBase) {
    if (cfg.raft.enable) {
        return Surround::Raft;
    }
    if (cfg.brim.state == kBrimEnable || (cfg.brim.state == kBrimByBaseArea && smallBase)) {
        return Surround::Brim;
    }
    return skirtPrinted(cfg) ? Surround::Skirt : Surround::None;
}

PrintReach printReach(const slicer_config_t& cfg, SmallBase smallBase, float outlineLength) {
    const auto reachOf = [&](Surround surround) {
        PrintReach reach;
        reach.surround = surround;
        switch (surround) {
        case Surround::None:
            break;
        case Surround::Raft:
            reach.least = std::max(0.0f, cfg.raft.margin - kRaftInset);
            reach.most = std::max(0.0f, cfg.raft.margin);
            break;
        case Surround::Brim:
            reach.least = reach.most = brimReach(cfg);
            break;
        case Surround::Skirt:
            reach.least = skirtReach(cfg, 1);
            reach.most = skirtReach(cfg, skirtLoops(cfg, outlineLength));
            break;
        }
        return reach;
    };
    if (smallBase != SmallBase::Unknown) {
        return reachOf(surroundOf(cfg, smallBase == SmallBase::Yes));
    }
    const PrintReach small = reachOf(surroundOf(cfg, true));
    const PrintReach large = reachOf(surroundOf(cfg, false));
    PrintReach reach = small.least <= large.least ? small : large;
    reach.most = std::max(small.most, large.most);
    return reach;
}

} // namespace qxslicer
