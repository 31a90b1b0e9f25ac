#pragma once

#include "gcode/src/GcodeCommand.h"
#include "graph/src/GcodeRenderMode.h"

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace graph {

struct Color;

// One drawable move: a path from the previous move's position to its own,
// `width` wide and `height` high. A layer keeps only the move's item and the
// width (a big job has millions of paths, and everything else is in the
// records the layer shares); this is what GcodeLayer::paths() makes of them.
struct GcodePath {
    qxmesh::Vector3 start;
    qxmesh::Vector3 end;
    float feed = 0.0f;   // mm/min
    float height = 0.0f; // the absolute height of the move's path run
    float width = 0.1f;  // 0.1 for travel and retraction
    uint8_t extruder = 2;
    uint8_t structure = 12; // a GcodeStructure; 10 when the move was made travel

    // The speed the colour ramps look up: the feed truncated, a feed beyond
    // the int range (a hostile F word) taken as the nearest int.
    int speed() const;
    // Merges the corners of the path's slab: both ends moved half the width
    // to either side, each at its own z and, for a path that lays filament,
    // that z less the height. Travel and retraction lay none: the nozzle
    // passes along the line, and nothing reaches below it.
    void mergeAabb(qxmesh::AABB& box) const;
    // The line width of an extruding move from `previous` at path height `h`
    // with the filament cross-section `area` (mm²). False, `width` untouched,
    // when the move cannot be drawn as extrusion: no height, another
    // extruder, no length or no filament.
    static bool calcLineWidth(const G1Command& previous, const G1Command& move, float h, float area,
                              float& width);
};

// What an item of a layer is. A layer has one item per command of its runs.
enum GcodeItemKind {
    GIK_PLAIN = 0, // a line that draws nothing (comments, temperatures, tool changes)
    GIK_PATH = 1,  // a move drawn as a GcodePath
    GIK_DUMMY = 2, // a move whose start or end is not known yet: a position only
};

// One layer of the G-code preview: the items of its runs, the paths they
// draw, and for every item the nozzle position and the extruder after it, so
// that the preview can step through the layer and show the G-code line of
// any step. Items are not objects of their own: an item's kind, position,
// text and line are read from the tables below and from the parsed records,
// which the layer shares.
//
// A layer is built once on the task thread without any OpenGL call; the two
// renderers make their OpenGL objects on the GUI thread at the first update
// or render. newGcodeLayer picks the renderer.
class GcodeLayer {
public:
    enum Renderer {
        R_AUTO = 0,         // the 3.3 renderer when its program is ready, else display lists
        R_DISPLAY_LIST = 1, // GcodeLayer_1_4
        R_BUFFER_3_3 = 2,   // GcodeLayer_3_3
    };

    GcodeLayer() = default;
    virtual ~GcodeLayer() = default;
    GcodeLayer(const GcodeLayer&) = delete;
    GcodeLayer& operator=(const GcodeLayer&) = delete;

    // Draws the first `itemLimit` items (all when negative). Retractions and
    // travel are drawn only when asked for.
    virtual void render(GcodeRenderMode mode, bool showRetraction, bool showTravel, int itemLimit,
                        bool secondCopy) = 0;
    // Rebuilds colour data for a colouring; the second copy has its own.
    virtual void update(GcodeRenderMode mode, bool secondCopy) = 0;
    virtual Renderer renderer() const = 0;

    // The renderer the view can draw: the 3.3 one when the 3.3 functions are
    // there and the view's "Gcode 3.3" program linked. On a worker it asks
    // the view's programs, never the worker's own context.
    static Renderer availableRenderer();
    // A layer for the renderer; R_AUTO takes availableRenderer().
    static GcodeLayer* newGcodeLayer(Renderer renderer = R_AUTO);
    // Before each drawing of a preview: the shared lists of the display-list
    // renderer when `renderer` draws with them.
    static void initialize(Renderer renderer);
    // Releases them, on the drawing thread only (see GcodeDrawUnit_1_4).
    static void destory();

    // Builds the items of the layer's runs. `previous` (valid when
    // `hasPrevious`) and `extruder` carry the last move and the running
    // extruder from layer to layer. `area0` and `area1` are the filament
    // cross-sections of ExtruderType 2 and 1.
    void addPathCommands(const LayerCommand& runs, G1Command& previous, bool& hasPrevious,
                         int& extruder, float area0, float area1);
    // A move whose position and feed are all known.
    static bool isCommandOk(const G1Command& move);

    int itemCount() const { return static_cast<int>(m_positionIndex.size()); }
    GcodeItemKind itemKind(int item) const;
    // The last item at or before `item` that carries a position, -1 for none.
    int positionIndex(int item) const { return m_positionIndex[item]; }
    // The number of paths among the items up to and including `item`.
    int pathCount(int item) const;
    // The layer's paths, in item order, made from the records.
    int pathTotal() const { return static_cast<int>(m_paths.size()); }
    std::vector<GcodePath> paths() const;
    // Bytes the layer keeps for its paths and items.
    size_t keptBytes() const;

    // The nozzle after item `item` (clamped to the layer's items).
    void getEndPos(int item, qxmesh::Vector3& position) const;
    // The extruder in effect at the item.
    int getExtruder(int item) const;
    // Nothing is written for an item that does not exist.
    void getGcodeText(int item, std::string& text, int& line) const;
    // The largest end z of the layer's extrusion paths; 0 without any.
    float topZ() const { return m_topZ; }
    const qxmesh::Vector3& startPos() const { return m_startPos; }
    const qxmesh::AABB& aabb() const { return m_box; }
    void mergeAABB(qxmesh::AABB& box) const { box.merge(m_box); }
    // The path's colour in a colouring: its place in the colouring's table
    // (ColorManager::gcodeColors). The duplicate print's second copy is all
    // extruder 1 when coloured by extruder.
    static int colorIndex(const GcodePath& path, GcodeRenderMode mode, bool secondCopy);

protected:
    void addGcodePath(int item, const G1Command& previous, const G1Command& move, float height,
                      float area0, float area1);
    void procSetExtruder(const GcodeCommand& command, int item, int& extruder);
    // The record of item `item` among the layer's runs.
    const GcodeCommand& command(int item) const;
    // Where item `item` lies: its run and its place in the run.
    std::pair<size_t, size_t> locate(int item) const;

    qxmesh::AABB m_box = qxmesh::AABB::invalid;
    float m_topZ = 0.0f;
    qxmesh::Vector3 m_startPos{FLT_MAX, FLT_MAX, FLT_MAX};
    // The runs with their first item and their path height (absolute).
    struct Run {
        int firstItem;
        float height;
        GcodeCommandSpan span;
    };
    // A path as kept: its item, with the top bit set when an extruding move
    // was made travel, and its width.
    struct PathRef {
        uint32_t item;
        float width;
    };
    static constexpr uint32_t kMadeTravel = 0x80000000u;
    GcodePath pathOf(const PathRef& ref) const;

    std::vector<Run> m_runs;
    std::vector<int> m_positionIndex;
    std::vector<PathRef> m_paths;
    // The extruder in effect from an item on, by ascending item.
    std::vector<std::pair<int, int>> m_extruderChanges;
};

} // namespace graph
