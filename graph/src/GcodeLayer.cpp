/*
 * Builds one preview layer from parsed G-code runs, then answers questions about its items.
 * addPathCommands walks the runs once and gives each command an item number. For each item it
 * records in m_positionIndex the last move at or before it. Each move with a known predecessor
 * becomes a PathRef through addGcodePath, and extruder changes are logged as they occur. Paths,
 * kinds, positions and text are later rebuilt from these tables and the shared records by binary
 * search (locate, pathCount, getExtruder), so every table must stay in ascending item order.
 */
#include "graph/src/GcodeLayer.h"

#include "gcode/src/GcodeStructure.h"
#include "graph/src/ColorManager.h"
#include "graph/src/DisplayLists.h"
#include "graph/src/GcodeLayer_1_4.h"
#include "graph/src/GcodeLayer_3_3.h"
#include "graph/src/OpenGLFunctions.h"
#include "graph/src/ShaderManager.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace graph {

namespace {

// Shorter paths, thinner lines and lower runs are not drawn as extrusion.
constexpr float kMinLength = 0.001f;
constexpr float kMinHeight = 0.001f;
constexpr double kMinWidth = 0.001;
// A line is never drawn wider than this many heights, nor than kMaxWidth mm.
constexpr float kWidthPerHeight = 5.0f;
constexpr float kMaxWidth = 5.0f;
// Travel and retractions are drawn as thin lines.
constexpr float kThinWidth = 0.1f;

qxmesh::Vector3 positionOf(const G1Command& move) {
    return qxmesh::Vector3(move.x, move.y, move.z);
}

} // namespace

// 2147483520 is the largest float below 2^31, so any feed under it truncates into range. NaN fails
// the first test and, like any feed at or above that value, gives INT32_MAX. A feed at or below
// -2147483520 gives INT32_MIN.
int GcodePath::speed() const {
    if (!(feed < 2147483520.0f))
        return INT32_MAX;
    return feed > -2147483520.0f ? static_cast<int>(feed) : INT32_MIN;
}

void GcodePath::mergeAabb(qxmesh::AABB& box) const {
    // q is the half-width offset square to the path in the XY plane, so the slab's sides stay
    // vertical even on a climbing move: a move along +x, 0.4 wide, gives q = (0, 0.2, 0).
    const qxmesh::Vector3 u = (end - start).normalisedCopy();
    const float half = width * 0.5f;
    const qxmesh::Vector3 q(-u.y * half, u.x * half, 0.0f);
    // A homing between joined jobs travels to the plate: measured with a
    // layer's height below it, it would take the job for one that prints
    // into the plate.
    const float below = structure == GS_TRAVEL || structure == GS_RETRACTION ? 0.0f : height;
    for (const qxmesh::Vector3& p : {start + q, start - q, end + q, end - q}) {
        box.merge(p);
        box.merge(qxmesh::Vector3(p.x, p.y, p.z - below));
    }
}

bool GcodePath::calcLineWidth(const G1Command& previous, const G1Command& move, float h, float area,
                              float& width) {
    // A move on another extruder is not measured against the previous extruder's e.
    if (h < kMinHeight || previous.extruder != move.extruder)
        return false;
    const float length = (positionOf(move) - positionOf(previous)).length();
    if (length < kMinLength)
        return false;
    // The filament volume is spread over the move's length and height: area 2.4 mm² with e rising
    // 0.05 over 1 mm at h 0.2 gives 2.4 × 0.05 / (1 × 0.2) = 0.6 mm. A falling e gives a negative
    // width, which the next test rejects, as it does NaN.
    const double w = double(area) * (move.e - previous.e) / (double(length) * double(h));
    if (!(w >= kMinWidth))
        return false;
    // The cap is the larger of five heights and kMaxWidth: at h 0.2 it is 5 mm, at h 2 it is 10
    // mm.
    width = static_cast<float>(std::min(w, double(std::max(kWidthPerHeight * h, kMaxWidth))));
    return true;
}

GcodeLayer::Renderer GcodeLayer::availableRenderer() {
    // A load runs on the task thread, whose context has no programs of its
    // own; the layers are drawn by the view, so its set decides.
    const bool ready = onDrawingThread() ? ShaderManager::instance()->gcodeShaderReady()
                                         : ShaderManager::drawingGcodeShaderReady();
    return isSupportOpenGL_3_3() && ready ? R_BUFFER_3_3 : R_DISPLAY_LIST;
}

// The caller owns the returned layer. Any renderer other than R_BUFFER_3_3 gets the display-list
// one.
GcodeLayer* GcodeLayer::newGcodeLayer(Renderer renderer) {
    if (renderer == R_AUTO)
        renderer = availableRenderer();
    if (renderer == R_BUFFER_3_3)
        return new GcodeLayer_3_3();
    return new GcodeLayer_1_4();
}

// R_AUTO counts as display lists here, so their lists are compiled whichever renderer it later
// resolves to.
void GcodeLayer::initialize(Renderer renderer) {
    if (renderer != R_BUFFER_3_3)
        GcodeDrawUnit_1_4::initialize();
}

void GcodeLayer::destory() {
    GcodeDrawUnit_1_4::destory();
}

// A field equal to FLT_MAX counts as unknown.
bool GcodeLayer::isCommandOk(const G1Command& move) {
    return move.x != FLT_MAX && move.y != FLT_MAX && move.z != FLT_MAX && move.feed != FLT_MAX;
}

void GcodeLayer::addPathCommands(const LayerCommand& runs, G1Command& previous, bool& hasPrevious,
                                 int& extruder, float area0, float area1) {
    // m_startPos is where the layer's first path starts; without a previous move it stays at
    // FLT_MAX.
    if (hasPrevious)
        m_startPos = positionOf(previous);
    // An entry at item 0 holds the extruder the layer starts with, so getExtruder finds an entry
    // for every item.
    if (m_extruderChanges.empty() || m_extruderChanges.front().first != 0)
        m_extruderChanges.insert(m_extruderChanges.begin(), {0, extruder});

    // Counting first lets both tables grow with one allocation each. The move count is an upper
    // bound on paths, and shrink_to_fit below returns the surplus.
    size_t items = m_positionIndex.size();
    size_t moves = m_paths.size();
    for (const PathCommand& run : runs) {
        items += run.commands.size();
        for (const GcodeCommand& command : run.commands)
            moves += command.isG1();
    }
    // An item's number shares its word with the made-travel mark.
    if (items > static_cast<size_t>(INT32_MAX))
        throw std::length_error("too many items in a G-code layer");
    m_positionIndex.reserve(items);
    m_paths.reserve(moves);

    for (const PathCommand& run : runs) {
        // Empty runs are skipped so that each run's firstItem exceeds the previous run's, which
        // locate's binary search needs.
        if (run.commands.empty())
            continue;
        const float h = std::fabs(run.height);
        m_runs.push_back(Run{itemCount(), h, run.commands});
        for (const GcodeCommand& command : run.commands) {
            const int item = itemCount();
            if (command.isG1()) {
                const G1Command move = command.g1();
                // A move with an unknown position still becomes `previous`, so the move after it
                // makes no path either; only a pair of known moves draws.
                if (hasPrevious && isCommandOk(previous) && isCommandOk(move))
                    addGcodePath(item, previous, move, h, area0, area1);
                // A move carries its own position whether drawn or not; a move without a path is a
                // dummy item.
                m_positionIndex.push_back(item);
                previous = move;
                hasPrevious = true;
            } else {
                // Any other command points at the last move before it, or -1 before the first
                // move.
                m_positionIndex.push_back(m_positionIndex.empty() ? -1 : m_positionIndex.back());
            }
            // This runs after the item is numbered, so a change takes effect at its own item.
            procSetExtruder(command, item, extruder);
        }
    }
    m_paths.shrink_to_fit();
}

void GcodeLayer::addGcodePath(int item, const G1Command& previous, const G1Command& move,
                              float height, float area0, float area1) {
    GcodePath path;
    path.start = positionOf(previous);
    path.end = positionOf(move);
    path.feed = move.feed;
    path.height = height;
    path.extruder = static_cast<uint8_t>(move.extruder);
    path.structure = static_cast<uint8_t>(move.structure);
    uint32_t kept = static_cast<uint32_t>(item);
    // Travel and retraction are never measured and keep GcodePath's default width.
    if (move.structure != GS_TRAVEL && move.structure != GS_RETRACTION) {
        const float area = move.extruder == 1 ? area1 : area0;
        if (GcodePath::calcLineWidth(previous, move, height, area, path.width)) {
            m_topZ = std::max(m_topZ, move.z);
        } else {
            // A move that cannot be drawn as extrusion is shown as travel. The mark lets pathOf
            // restore this without keeping the structure.
            path.structure = GS_TRAVEL;
            kept |= kMadeTravel;
        }
    }
    // The box uses the structure after that choice, so a made-travel path adds no height below its
    // line.
    path.mergeAabb(m_box);
    m_paths.push_back(PathRef{kept, path.width});
}

GcodePath GcodeLayer::pathOf(const PathRef& ref) const {
    const int item = static_cast<int>(ref.item & ~kMadeTravel);
    const auto [run, index] = locate(item);
    const G1Command move = m_runs[run].span[index].g1();
    // A path starts where the move before it went: the last item before it
    // that carries a position, or the last move of the layers before.
    const int carrier = item > 0 ? m_positionIndex[item - 1] : -1;
    GcodePath path;
    // For the layer's first path there is no carrier, and m_startPos holds its predecessor, set by
    // addPathCommands.
    path.start = carrier >= 0 ? positionOf(command(carrier).g1()) : m_startPos;
    path.end = positionOf(move);
    path.feed = move.feed;
    path.height = m_runs[run].height;
    path.width = ref.width;
    path.extruder = static_cast<uint8_t>(move.extruder);
    path.structure = static_cast<uint8_t>((ref.item & kMadeTravel) ? GS_TRAVEL : move.structure);
    return path;
}

// Each call rebuilds every path from the records.
std::vector<GcodePath> GcodeLayer::paths() const {
    std::vector<GcodePath> out;
    out.reserve(m_paths.size());
    for (const PathRef& ref : m_paths)
        out.push_back(pathOf(ref));
    return out;
}

// addGcodePath appends in item order, so a binary search on the unmarked item counts the paths at
// or before `item`: with paths at items 2, 5 and 9, item 5 gives 2.
int GcodeLayer::pathCount(int item) const {
    const auto after = std::upper_bound(
        m_paths.begin(), m_paths.end(), static_cast<uint32_t>(item),
        [](uint32_t i, const PathRef& ref) { return i < (ref.item & ~kMadeTravel); });
    return static_cast<int>(after - m_paths.begin());
}

// Capacities are counted rather than sizes; the shared command records are not included.
size_t GcodeLayer::keptBytes() const {
    return m_paths.capacity() * sizeof(PathRef) + m_positionIndex.capacity() * sizeof(int) +
           m_runs.capacity() * sizeof(Run) +
           m_extruderChanges.capacity() * sizeof(std::pair<int, int>);
}

void GcodeLayer::procSetExtruder(const GcodeCommand& command, int item, int& extruder) {
    int next;
    if (command.isSetExtruder()) {
        next = command.extruder();
    } else if (command.isG1() && command.extruder() != getExtruder(item)) {
        next = command.extruder();
    } else {
        return;
    }
    // Entries are appended in item order, keeping the table ascending for getExtruder.
    if (m_extruderChanges.back().first != item)
        m_extruderChanges.emplace_back(item, next);
    extruder = next;
}

GcodeItemKind GcodeLayer::itemKind(int item) const {
    const int paths = pathCount(item);
    // The last path counted belongs to `item` only when its unmarked item equals it; a move that
    // made no path carries its own position and is a dummy.
    if (paths > 0 && (m_paths[size_t(paths) - 1].item & ~kMadeTravel) == uint32_t(item))
        return GIK_PATH;
    return m_positionIndex[item] == item ? GIK_DUMMY : GIK_PLAIN;
}

std::pair<size_t, size_t> GcodeLayer::locate(int item) const {
    assert(item >= 0 && item < itemCount());
    // This finds the first run starting after `item`; the run before it holds the item.
    auto run = std::upper_bound(m_runs.begin(), m_runs.end(), item,
                                [](int i, const Run& r) { return i < r.firstItem; });
    --run;
    return {static_cast<size_t>(run - m_runs.begin()), static_cast<size_t>(item - run->firstItem)};
}

const GcodeCommand& GcodeLayer::command(int item) const {
    const auto [run, index] = locate(item);
    return m_runs[run].span[index];
}

void GcodeLayer::getEndPos(int item, qxmesh::Vector3& position) const {
    if (m_positionIndex.empty()) {
        position = m_startPos;
        return;
    }
    // Clamping makes an item past either end read the first or the last item.
    item = std::max(std::min(item, itemCount() - 1), 0);
    const int carrier = m_positionIndex[item];
    if (carrier < 0) {
        position = m_startPos;
        return;
    }
    // A path ends, and a dummy stands, where its move went.
    position = positionOf(command(carrier).g1());
}

int GcodeLayer::getExtruder(int item) const {
    if (m_extruderChanges.empty())
        return 2;
    auto after =
        std::upper_bound(m_extruderChanges.begin(), m_extruderChanges.end(), item,
                         [](int i, const std::pair<int, int>& change) { return i < change.first; });
    // An item before the first entry takes that entry's extruder.
    if (after == m_extruderChanges.begin())
        return after->second;
    return std::prev(after)->second;
}

void GcodeLayer::getGcodeText(int item, std::string& text, int& line) const {
    if (item < 0 || item >= itemCount())
        return;
    const auto [run, index] = locate(item);
    text.assign(m_runs[run].span.text(index));
    line = m_runs[run].span.line(index);
}

int GcodeLayer::colorIndex(const GcodePath& path, GcodeRenderMode mode, bool secondCopy) {
    switch (mode) {
    case GRM_SPEED:
        return ColorManager::instance()->gcodeSpeedColorIndex(path.speed());
    case GRM_HEIGHT:
        return ColorManager::instance()->gcodeHeightColorIndex(path.height);
    case GRM_EXTRUDER:
        // Colour 1 is extruder 1; the second copy is coloured entirely with 1.
        return secondCopy || path.extruder == 1 ? 1 : 0;
    default:
        // In any other mode, the structure number itself is the index.
        return path.structure;
    }
}

} // namespace graph
