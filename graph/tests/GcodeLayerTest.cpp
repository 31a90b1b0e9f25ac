/*
 * Builds drawable layers from parsed G-code without an OpenGL context and checks what a layer
 * keeps per item: its kind, the nozzle position after it, the running count of paths, its text and
 * line, and the extruder in effect. addPathCommands takes one parsed layer together with the
 * previous move, a flag saying whether one exists and the current extruder, and updates all three.
 * Calling it on consecutive layers with the same variables therefore carries the nozzle and
 * extruder from one layer into the next. The width of a drawn line, a path's bounding slab and the
 * clamping of its speed are checked on GcodePath directly.
 */
#include "graph/src/GcodeLayer.h"
#include "gcode/src/GcodeStructure.h"

#include "GcodePreviewJobs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// The cross-section of a 1.75 mm filament, as a file without comments has it.
constexpr float kArea = 2.405282f;

// Keeps the parsed records alive as long as the layer and holds the running state that
// addPathCommands updates. In these tests extruder 2 is the right one and 1 the left.
struct BuiltLayer {
    std::vector<LayerCommand> parsed; // keeps the records
    std::unique_ptr<GcodeLayer> layer;
    G1Command previous;
    bool hasPrevious = false;
    int extruder = 2;
};

// The first parsed layer of a text as a drawable layer (no OpenGL is needed
// to build one).
BuiltLayer buildLayer(const std::string& text, int extruder = 2) {
    BuiltLayer built;
    built.parsed = parseGcode(text);
    built.extruder = extruder;
    // newGcodeLayer returns a raw pointer, and the unique_ptr takes ownership of it.
    built.layer.reset(GcodeLayer::newGcodeLayer(GcodeLayer::R_DISPLAY_LIST));
    // Only the first parsed layer is built; at() throws if parsing produced none.
    built.layer->addPathCommands(built.parsed.at(0), built.previous, built.hasPrevious,
                                 built.extruder, kArea, kArea);
    return built;
}

// Feed is fixed at 1200, so the cases differ only in position, filament and extruder.
G1Command moveTo(float x, float y, float z, double e, int extruder = 2) {
    G1Command move;
    move.x = x;
    move.y = y;
    move.z = z;
    move.e = e;
    move.feed = 1200.0f;
    move.extruder = extruder;
    return move;
}

} // namespace

// Comment, first move (no start: a position only), extruding move, comment.
TEST(GcodeLayer, KeepsOneItemPerCommandWithPositionAndPathCountTables) {
    BuiltLayer built = buildLayer(";layer:0.2\n"
                                  "G1 X0 Y0 Z0.2 F1200\n"
                                  "G1 X10 Y0 E0.332 ; edge\n"
                                  "; done\n");
    const GcodeLayer& layer = *built.layer;
    // Four items, one per line of input: the layer comment, the first move, the extruding move and
    // the trailing comment.
    ASSERT_EQ(layer.itemCount(), 4);
    const GcodeItemKind kinds[] = {GIK_PLAIN, GIK_DUMMY, GIK_PATH, GIK_PLAIN};
    // positionIndex stays -1 until a move has set a position, and pathCount is cumulative, so the
    // closing comment still reports the single path.
    const int positions[] = {-1, 1, 2, 2};
    const int pathCounts[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layer.itemKind(i), kinds[i]);
        EXPECT_EQ(layer.positionIndex(i), positions[i]);
        EXPECT_EQ(layer.pathCount(i), pathCounts[i]);
    }
    ASSERT_EQ(layer.paths().size(), 1u);
    const GcodePath path = layer.paths()[0];
    expectPosition(path.start, {0, 0, 0.2f});
    expectPosition(path.end, {10, 0, 0.2f});
    // Worked width: 0.332 mm of filament times 2.405282 mm² is 0.79855 mm³, and spreading that
    // over 10 mm of length and 0.2 mm of height gives 0.79855 / 2 = 0.3993 mm.
    EXPECT_NEAR(path.width, 0.3993f, 0.0001f);
    EXPECT_FLOAT_EQ(path.height, 0.2f);
    EXPECT_EQ(path.structure, GS_OTHER);
    EXPECT_FLOAT_EQ(layer.topZ(), 0.2f);

    // The nozzle after each item; out-of-range items are clamped, and before
    // any position the layer's start (unknown here) is reported.
    const struct {
        int item;
        qxmesh::Vector3 position;
    } ends[] = {{-1, {FLT_MAX, FLT_MAX, FLT_MAX}},
                {0, {FLT_MAX, FLT_MAX, FLT_MAX}},
                {1, {0, 0, 0.2f}},
                {2, {10, 0, 0.2f}},
                {3, {10, 0, 0.2f}},
                {99, {10, 0, 0.2f}}};
    // With no earlier layer the start is FLT_MAX on every axis. Item -1 and the comment at 0 both
    // report it, and item 99 gives the same as item 3.
    for (const auto& end : ends) {
        SCOPED_TRACE(end.item);
        qxmesh::Vector3 position;
        layer.getEndPos(end.item, position);
        expectPosition(position, end.position);
    }

    std::string text = "untouched";
    int line = -7;
    layer.getGcodeText(2, text, line);
    EXPECT_EQ(text, "G1 X10 Y0 E0.332 ; edge");
    EXPECT_EQ(line, 3);
    // For an item outside 0..3 both outputs are left as they were, which the preset values detect.
    for (int missing : {-1, 4}) {
        text = "untouched";
        line = -7;
        layer.getGcodeText(missing, text, line);
        EXPECT_EQ(text, "untouched");
        EXPECT_EQ(line, -7);
    }
}

TEST(GcodeLayer, CarriesTheLastMoveIntoTheNextLayer) {
    std::vector<LayerCommand> parsed = parseGcode(";layer:0.2\n"
                                                  "G1 X0 Y0 Z0.2 F1200\n"
                                                  "G1 X10 Y0 E0.332\n"
                                                  ";layer:0.2\n"
                                                  "M106 S255\n"
                                                  "G1 X10 Y10 Z0.4 E0.664\n");
    // The second ;layer: marker starts a second layer.
    ASSERT_EQ(parsed.size(), 2u);
    G1Command previous;
    bool hasPrevious = false;
    int extruder = 2;
    GcodeLayer* layers[2];
    std::unique_ptr<GcodeLayer> owned[2];
    // The same previous, hasPrevious and extruder variables are passed to both calls, and that
    // sharing carries the first layer's last move into the second.
    for (int l = 0; l < 2; ++l) {
        owned[l].reset(GcodeLayer::newGcodeLayer(GcodeLayer::R_DISPLAY_LIST));
        layers[l] = owned[l].get();
        layers[l]->addPathCommands(parsed[l], previous, hasPrevious, extruder, kArea, kArea);
    }
    expectPosition(layers[1]->startPos(), {10, 0, 0.2f});
    // Before its first move the second layer reports where the first ended.
    qxmesh::Vector3 position;
    // Item 1 is M106, which sets no position, so the end position is still the carried one.
    layers[1]->getEndPos(1, position);
    expectPosition(position, {10, 0, 0.2f});
    ASSERT_EQ(layers[1]->paths().size(), 1u);
    expectPosition(layers[1]->paths()[0].start, {10, 0, 0.2f});
    EXPECT_EQ(layers[1]->itemKind(2), GIK_PATH);
    // The second move extrudes 0.664 - 0.332 = 0.332 mm over 10 mm, so it is drawn, and its z of
    // 0.4 becomes the top.
    EXPECT_FLOAT_EQ(layers[1]->topZ(), 0.4f);
}

TEST(GcodeLayer, LineWidthSpreadsTheFilamentOverLengthAndHeight) {
    struct Case {
        const char* name;
        G1Command previous;
        G1Command move;
        float height;
        bool drawn;
        float width;
    };
    // Capped cases: 10 mm of filament is 24.05 mm³, which over 10 × 0.2 would be 12.03 wide but is
    // held at 5; 100 mm over 10 × 2 also gives 12.03 but is held at 10. In the undrawn cases the
    // function returns false and leaves width at -1.
    const Case cases[] = {
        {"10 mm at 0.2 from 0.332 mm", moveTo(0, 0, 0.2f, 0), moveTo(10, 0, 0.2f, 0.332), 0.2f,
         true, 0.3993f},
        {"capped at 5 for thin layers", moveTo(0, 0, 0.2f, 0), moveTo(10, 0, 0.2f, 10), 0.2f, true,
         5.0f},
        {"capped at five heights for thick ones", moveTo(0, 0, 2, 0), moveTo(10, 0, 2, 100), 2.0f,
         true, 10.0f},
        {"no height", moveTo(0, 0, 0.2f, 0), moveTo(10, 0, 0.2f, 0.332), 0.0005f, false, 0},
        {"another extruder", moveTo(0, 0, 0.2f, 0, 1), moveTo(10, 0, 0.2f, 0.332, 2), 0.2f, false,
         0},
        {"no length", moveTo(5, 5, 0.2f, 0), moveTo(5, 5.0005f, 0.2f, 0.332), 0.2f, false, 0},
        {"no filament", moveTo(0, 0, 0.2f, 1), moveTo(10, 0, 0.2f, 1), 0.2f, false, 0},
        {"filament drawn back", moveTo(0, 0, 0.2f, 1), moveTo(10, 0, 0.2f, 0.5), 0.2f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float width = -1.0f;
        EXPECT_EQ(GcodePath::calcLineWidth(c.previous, c.move, c.height, kArea, width), c.drawn);
        EXPECT_NEAR(width, c.drawn ? c.width : -1.0f, 0.0001f);
    }
}

// Moves that cannot be drawn as extrusion become travel of width 0.1 and do
// not raise the layer's top.
TEST(GcodeLayer, UndrawableExtrusionBecomesTravel) {
    BuiltLayer built = buildLayer(";layer:0.2\n"
                                  "G1 X0 Y0 Z0.2 F1200 E1\n"
                                  "G1 X0 Y0 Z0.2 E1\n"  // same place, same filament
                                  "G1 X10 Y0 Z0.2\n"    // no E: travel by the reader
                                  "G1 X10 Y0 Z5 E2\n"   // up, extruding: a path
                                  "M108 T1\n"           // to the left extruder
                                  "G1 X20 Y0 Z5 E3\n"); // previous move on the other one
    const std::vector<GcodePath>& paths = built.layer->paths();
    // The first move only sets a position, so the four paths come from the remaining four moves.
    ASSERT_EQ(paths.size(), 4u);
    const int structures[] = {GS_TRAVEL, GS_TRAVEL, GS_OTHER, GS_TRAVEL};
    const float widths[] = {0.1f, 0.1f, 0.0f, 0.1f};
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paths[i].structure, structures[i]);
        // A zero in the table means that path's width is not checked.
        if (widths[i] > 0.0f) {
            EXPECT_FLOAT_EQ(paths[i].width, widths[i]);
        }
    }
    EXPECT_FLOAT_EQ(built.layer->topZ(), 5.0f);
}

TEST(GcodeLayer, RecordsTheExtruderInEffectAtEachItem) {
    BuiltLayer built = buildLayer(";layer:0.2\n"
                                  "G1 X0 Y0 Z0.2 F1200\n" // 1: right extruder
                                  "M108 T1\n"             // 2: left from here on
                                  "G1 X10 Y0 E1\n"        // 3
                                  "M108 T0\n"             // 4: right again
                                  "M104 S200\n");         // 5
    const GcodeLayer& layer = *built.layer;
    // Indexed by item + 1 for items -1 to 6. M108 T1 at item 2 already reports extruder 1, M108 T0
    // at item 4 brings back 2, and item 6, past the last, gives the last value.
    const int expected[] = {2, 2, 2, 1, 1, 2, 2, 2};
    for (int item = -1; item <= 6; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(layer.getExtruder(item), expected[item + 1]);
    }
    // The running extruder ends at 2 because the layer's last change is T0.
    EXPECT_EQ(built.extruder, 2);

    // A layer started on the left extruder reports it before its first item.
    BuiltLayer left = buildLayer(";layer:0.2\nM104 S200\n", 1);
    // The extruder passed in is what the layer reports both before its first item and after items
    // that do not change it.
    EXPECT_EQ(left.layer->getExtruder(-1), 1);
    EXPECT_EQ(left.layer->getExtruder(1), 1);
}

// The slab a path covers: half the width to each side of its ends, from its
// z down by its height.
TEST(GcodeLayer, BoxOfAPathCoversItsSlab) {
    struct Case {
        const char* name;
        qxmesh::Vector3 start;
        qxmesh::Vector3 end;
        float width;
        float height;
        qxmesh::AABB box;
    };
    // Along x, half the width of 0.4 widens y by 0.2 on each side and z spans 1 - 0.2 to 1. Along
    // y, x widens by 0.5 on each side. A zero-length path widens neither and keeps only its z
    // span.
    const Case cases[] = {
        {"along x", {0, 0, 1}, {10, 0, 1}, 0.4f, 0.2f, {{0, -0.2f, 0.8f}, {10, 0.2f, 1}}},
        {"along y", {3, 0, 2}, {3, -4, 2}, 1.0f, 0.5f, {{2.5f, -4, 1.5f}, {3.5f, 0, 2}}},
        {"zero length", {1, 1, 1}, {1, 1, 1}, 0.4f, 0.2f, {{1, 1, 0.8f}, {1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GcodePath path;
        path.start = c.start;
        path.end = c.end;
        path.width = c.width;
        path.height = c.height;
        // Merging into an invalid box yields exactly the path's own slab.
        qxmesh::AABB box = qxmesh::AABB::invalid;
        path.mergeAabb(box);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(box.min[axis], c.box.min[axis], 1e-5f) << axis;
            EXPECT_NEAR(box.max[axis], c.box.max[axis], 1e-5f) << axis;
        }
    }
}

TEST(GcodeLayer, SpeedOfAHostileFeedStaysInRange) {
    GcodePath path;
    const struct {
        float feed;
        int speed;
    } cases[] = {{1200.9f, 1200}, {1e30f, INT32_MAX}, {-1e30f, INT32_MIN}, {0.0f, 0}};
    for (const auto& c : cases) {
        path.feed = c.feed;
        EXPECT_EQ(path.speed(), c.speed) << c.feed;
    }
}
