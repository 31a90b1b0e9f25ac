#include "gcode/src/SplitGcodeCmdLayer.h"

#include "gcode/src/ParallelParts.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

namespace graph {

namespace {

// A move whose filament grows by less than this does not extrude.
const double kNoExtrusion = 0.000001;
// Heights and points closer than this are the same.
const float kSameHeight = 0.001f;
const float kSamePoint = 0.001f;
// A layer is thicker than this when its z rose by more.
const float kMinRise = 0.01f;
const float kDefaultHeight = 0.2f;
// Cross-section of a 1.75 mm filament, whatever the file declares.
const float kFilamentArea = 2.4052875f;
// Path widths outside (kMinWidth, kMaxWidth) are not paths.
const float kMinWidth = 0.01f;
const float kMaxWidth = 10.0f;
// Widths within this ratio of their group's first width are one width.
const float kSameWidth = 1.01f;
// The reference width occurs more often than this share of all widths and is
// at least this share of their mean.
const float kRefShare = 0.1f;
const float kRefMeanShare = 0.25f;
// A layer wider than the mean by this ratio may span two heights.
const float kWideRatio = 1.1f;

// Sorts positive finite floats by their bits, which order as the values do:
// three counting passes of 11 bits, O(n), where a comparison sort of every
// layer's widths was most of the split's time. The order is that of
// std::sort, so the widths chosen are the same.
void sortPositive(std::vector<float>& values) {
    if (values.size() < 256) {
        std::sort(values.begin(), values.end());
        return;
    }
    std::vector<uint32_t> keys(values.size()), spare(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        std::memcpy(&keys[i], &values[i], sizeof(float));
    for (int shift = 0; shift < 32; shift += 11) {
        size_t counts[2049] = {};
        for (uint32_t key : keys)
            ++counts[((key >> shift) & 2047) + 1];
        for (size_t b = 1; b < 2049; ++b)
            counts[b] += counts[b - 1];
        for (uint32_t key : keys)
            spare[counts[(key >> shift) & 2047]++] = key;
        keys.swap(spare);
    }
    for (size_t i = 0; i < values.size(); ++i)
        std::memcpy(&values[i], &keys[i], sizeof(float));
}

// One thread takes the widths of consecutive layers of about this many
// records at a time; a smaller job is measured on the calling thread alone,
// where starting threads would cost more than they save.
const size_t kRecordsPerPart = size_t(1) << 15;

// A move carried from layer to layer, or none.
struct Carried {
    G1Command move;
    bool has = false;
};

// The last move of a layer's first run (the only run the split makes).
Carried lastMove(const LayerCommand& layer) {
    Carried last;
    if (layer.empty())
        return last;
    const GcodeCommandSpan& commands = layer.front().commands;
    for (size_t i = commands.size(); i-- > 0;) {
        if (commands[i].isG1()) {
            last.move = commands[i].g1();
            last.has = true;
            break;
        }
    }
    return last;
}

float distance(const G1Command& a, const G1Command& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void SplitGcodeCmdLayer::splitCmds(const GcodeCommandSpan& commands,
                                   std::vector<LayerCommand>& layers) {
    assert(layers.empty() && "layers.empty()");
    makeLayers(commands, layers);
    procUnnormalPathWidthLayer(layers);
}

namespace {

// How an extruding move that travels along the plate goes in height.
enum class Slope { None, Climbs, Level, Other };

// Whether a move whose squared length along the plate is `squared` goes
// further than kSamePoint. The root is taken only near the bound, where it
// decides as it always did; every move of a job asks.
bool travelsAlong(float squared) {
    if (squared > 4.0f * kSamePoint * kSamePoint)
        return true;
    if (!(squared >= 0.25f * kSamePoint * kSamePoint))
        return false;
    return std::sqrt(squared) > kSamePoint;
}

// A move of a spiral (a vase) extrudes along the wall while Z climbs. Its Z
// is written with few decimals, so a short move of the spiral may keep the Z
// of the one before: such a level move goes on with the spiral when it
// follows one. Flat layers never climb while they extrude, so their cuts stay
// as they are.
Slope slopeOf(const G1Command* previous, const G1Command& move) {
    if (!previous || move.e - previous->e < kNoExtrusion)
        return Slope::None;
    const float dx = move.x - previous->x, dy = move.y - previous->y;
    if (!travelsAlong(dx * dx + dy * dy))
        return Slope::None;
    if (move.z > previous->z)
        return Slope::Climbs;
    return std::fabs(move.z - previous->z) < kSameHeight ? Slope::Level : Slope::Other;
}

} // namespace

void SplitGcodeCmdLayer::makeLayers(const GcodeCommandSpan& commands,
                                    std::vector<LayerCommand>& layers) {
    LayerCommand layer;
    float layerZ = FLT_MAX;
    G1Command previous;
    bool hasPrevious = false;
    // A spiral is cut where the file's layer comments say, or else each time
    // it has climbed one layer height (that of the last flat layer) above the
    // layer's start, never at each of its moves.
    static const std::vector<size_t> kNoComments;
    const std::vector<size_t>& comments =
        commands.store() ? commands.store()->layerComments : kNoComments;
    auto nextComment = std::lower_bound(comments.begin(), comments.end(), commands.first());
    bool commentSeen = false;
    bool commentPending = false;
    float band = kDefaultHeight;
    // Whether the last extruding move along the plate was part of a spiral.
    bool onSpiral = false;
    for (size_t i = 0; i < commands.size(); ++i) {
        for (; nextComment != comments.end() && *nextComment <= commands.index(i); ++nextComment) {
            if (*nextComment == commands.index(i))
                commentSeen = commentPending = true;
        }
        if (!commands[i].isG1()) {
            pushCmd(layer, commands, i);
            continue;
        }
        const G1Command move = commands[i].g1();
        const G1Command* before = hasPrevious ? &previous : nullptr;
        const Slope slope = slopeOf(before, move);
        if (slope != Slope::None)
            onSpiral = slope == Slope::Climbs || (onSpiral && slope == Slope::Level);
        bool cut;
        if (layerZ != FLT_MAX && slope != Slope::None && onSpiral) {
            cut = commentSeen ? commentPending : move.z - layerZ >= band - kSameHeight;
        } else {
            cut = isNewLayer(before, move, layerZ);
            if (cut && layerZ != FLT_MAX && move.z - layerZ > kMinRise)
                band = move.z - layerZ;
        }
        if (cut) {
            commentPending = false;
            // Before the first layer starts nothing is moved out, so the
            // start code stays with the first layer.
            if (layerZ != FLT_MAX) {
                layers.push_back(std::move(layer));
                layer.clear();
            }
            pushCmd(layer, commands, i);
            setNewLayer(layer, move, layerZ);
        } else {
            pushCmd(layer, commands, i);
        }
        previous = move;
        hasPrevious = true;
    }
    if (!layer.empty())
        layers.push_back(std::move(layer));
}

bool SplitGcodeCmdLayer::isNewLayer(const G1Command* previous, const G1Command& move,
                                    float layerZ) const {
    if (!previous)
        return false;
    if (move.e - previous->e < kNoExtrusion)
        return false;
    if (layerZ != FLT_MAX && std::fabs(move.z - layerZ) < kSameHeight)
        return false;
    return distance(move, *previous) > kSamePoint;
}

void SplitGcodeCmdLayer::pushCmd(LayerCommand& layer, const GcodeCommandSpan& commands,
                                 size_t index) {
    const size_t at = commands.index(index);
    if (layer.empty())
        layer.push_back(PathCommand{FLT_MAX, GcodeCommandSpan(commands.store(), at, at)});
    GcodeCommandSpan& run = layer.back().commands;
    assert(run.last() == at && "records are taken in order");
    run.setLast(at + 1);
}

void SplitGcodeCmdLayer::setNewLayer(LayerCommand& layer, const G1Command& move, float& layerZ) {
    const float rise = move.z - (layerZ == FLT_MAX ? 0.0f : layerZ);
    float height = kDefaultHeight;
    if (rise > kMinRise)
        height = rise;
    else if (move.z > kMinRise && move.z < kDefaultHeight)
        height = move.z;
    layer.back().height = height;
    layerZ = move.z;
}

std::vector<float> SplitGcodeCmdLayer::getPathWidths(const LayerCommand& layer, G1Command& previous,
                                                     bool& hasPrevious) {
    std::vector<float> widths;
    if (layer.empty())
        return widths;
    const PathCommand& run = layer.front();
    for (const GcodeCommand& command : run.commands) {
        if (!command.isG1())
            continue;
        const G1Command move = command.g1();
        if (hasPrevious) {
            const float area = distance(move, previous) * run.height;
            if (area > 0.0f) {
                const float width = static_cast<float>(move.e - previous.e) * kFilamentArea / area;
                if (width > kMinWidth && width < kMaxWidth)
                    widths.push_back(width);
            }
        }
        previous = move;
        hasPrevious = true;
    }
    return widths;
}

std::vector<float> SplitGcodeCmdLayer::getPathWidthSet(const LayerCommand& layer,
                                                       G1Command& previous, bool& hasPrevious) {
    std::vector<float> widths = getPathWidths(layer, previous, hasPrevious);
    // Every width is within (kMinWidth, kMaxWidth): positive and finite.
    sortPositive(widths);
    size_t groupFirst = 0;
    for (size_t i = 1; i < widths.size(); ++i) {
        if (widths[i] / widths[groupFirst] < kSameWidth)
            widths[i] = widths[groupFirst];
        else
            groupFirst = i;
    }
    return widths;
}

float SplitGcodeCmdLayer::getRefPathWidth(const LayerCommand& layer, G1Command& previous,
                                          bool& hasPrevious) {
    const std::vector<float> widths = getPathWidthSet(layer, previous, hasPrevious);
    if (widths.empty())
        return 0.0f;
    const float n = static_cast<float>(widths.size());
    float sum = 0.0f;
    for (float width : widths)
        sum += width;
    const float mean = sum / n;
    for (size_t i = 0; i < widths.size();) {
        size_t j = i;
        while (j < widths.size() && widths[j] == widths[i])
            ++j;
        if (static_cast<float>(j - i) > kRefShare * n && widths[i] >= kRefMeanShare * mean)
            return widths[i];
        i = j;
    }
    return widths.back();
}

void SplitGcodeCmdLayer::procUnnormalPathWidthLayer(std::vector<LayerCommand>& layers) {
    if (layers.empty())
        return;
    // The first layer's width is not taken: it holds the start code.
    const size_t count = layers.size();
    std::vector<float> widths(count, 0.0f);
    // A layer's first path starts at the last move of the layers before it,
    // from the second layer on: found for each layer apart, then carried
    // over layers without a move. The layers' widths are then taken apart
    // on several cores, and added up in order.
    std::vector<Carried> from(count);
    std::vector<size_t> partFirst{1};
    size_t records = 0;
    for (size_t i = 1; i < count; ++i) {
        if (records >= kRecordsPerPart) {
            partFirst.push_back(i);
            records = 0;
        }
        records += layers[i].empty() ? 0 : layers[i].front().commands.size();
    }
    partFirst.push_back(count);
    auto eachLayer = [&](const std::function<void(size_t layer)>& work) {
        runParts(partFirst.size() - 1, [&](size_t part) {
            for (size_t i = partFirst[part]; i < partFirst[part + 1]; ++i)
                work(i);
        });
    };
    std::vector<Carried> last(count);
    eachLayer([&](size_t i) { last[i] = lastMove(layers[i]); });
    for (size_t i = 2; i < count; ++i)
        from[i] = last[i - 1].has ? last[i - 1] : from[i - 1];
    eachLayer([&](size_t i) {
        Carried previous = from[i];
        widths[i] = getRefPathWidth(layers[i], previous.move, previous.has);
    });
    float sum = 0.0f;
    size_t counted = 0;
    for (size_t i = 1; i < count; ++i) {
        sum += widths[i];
        counted += widths[i] > 0.0f;
    }
    if (counted == 0)
        return;
    // The mean of the layers that have paths: counting the first layer and
    // layers without paths as width 0 made every layer of a small job look
    // too wide, and the heights grew layer by layer.
    const float mean = sum / static_cast<float>(counted);

    // A layer much wider than the rest was given too little height: it spans
    // its own height and the one below when the excess width says so.
    for (size_t i = 1; i < layers.size(); ++i) {
        if (widths[i] == 0.0f)
            continue;
        const float ratio = widths[i] / mean;
        if (ratio <= kWideRatio)
            continue;
        const float height = layers[i].front().height;
        const float combined = layers[i - 1].front().height + height;
        const float k = height * ratio / combined;
        if (k > 0.99f || (ratio - 1.0f) / (1.0f - k) > 2.0f)
            layers[i].front().height = combined;
    }
}

} // namespace graph
