/*
 * Tests GcodeParser::loadGcode end to end. Each case writes its text to a file in a temporary
 * directory and loads it with standard output captured. It then checks the layers: each layer is a
 * list of runs, each run has a height and its records, and flatten() from the shared helpers lists
 * records with their layer, run, text and line. The cases cover grouping into layers and runs,
 * decoding moves under offsets, relative modes and arcs, tool changes by flavour, volumetric
 * extrusion, comment values, the gx container, failures, progress, and reading a long job in
 * parts.
 */
#include "gcode/src/GcodeParser.h"
#include "gcode/src/GcodeConsume.h"

#include "GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// The outcome of one load. The parser is kept so its accessors can be read afterwards, and output
// holds what the load printed.
struct Loaded {
    bool ok = false;
    std::vector<LayerCommand> layers;
    GcodeParser parser;
    std::string output;
    std::string path;
};

// The file name matters because its extension decides whether the bytes are read as a gx
// container. With a log, ProgressLog::record is the callback and the log its user pointer; without
// one both are null.
Loaded load(const TempDir& dir, const std::string& text, const std::string& name = "job.gcode",
            ProgressLog* log = nullptr) {
    Loaded loaded;
    loaded.path = writeIn(dir, name, text);
    // Only the load's own output is captured, for the failure-message checks.
    testing::internal::CaptureStdout();
    loaded.ok = loaded.parser.loadGcode(loaded.path, loaded.layers,
                                        log ? &ProgressLog::record : nullptr, log);
    loaded.output = testing::internal::GetCapturedStdout();
    return loaded;
}

// Height and record count of each run of each layer.
using Shape = std::vector<std::vector<std::pair<float, size_t>>>;

// Reduces the layers to heights and record counts, so a whole case compares as numbers.
Shape shapeOf(const std::vector<LayerCommand>& layers) {
    Shape shape;
    for (const LayerCommand& layer : layers) {
        shape.emplace_back();
        for (const PathCommand& run : layer)
            shape.back().emplace_back(run.height, run.commands.size());
    }
    return shape;
}

} // namespace

TEST(GcodeParser, GroupsLinesIntoLayersAndRuns) {
    // A ;layer: marker opens a run at its height and holds its own line as that run's first
    // record. The first marker after start code opens a second run in the first layer; each later
    // marker opens a new layer. With no marker, one run of height 0.2 holds every line, and an
    // empty file gives one layer with no runs.
    struct Case {
        const char* name;
        std::string text;
        Shape expected;
    };
    // ;extrude_ratio: also opens a run and scales run heights: 1.5 × 0.2 = 0.3. Before any marker,
    // 2 × the default 0.2 = 0.4, and ;layer:0.1 then gives 0.2. With a ratio of 1e20, 0.2 becomes
    // 2e19, but 1e20 × 1e20 = 1e40 is past float and the run's height is 0. Blank lines and CRLF
    // endings still count as lines.
    const Case cases[] = {
        {"no markers", "G28\nG1 X1 Y1 E1\nM104 S200\n", {{{0.2f, 3}}}},
        {"marker first", ";layer:0.3\nG1 X1 E1\n", {{{0.3f, 2}}}},
        {"start code and two layers",
         "G28\n;layer:0.3\nG1 X1 E1\n;layer:0.2\nG1 X2 E2\n",
         {{{0.2f, 1}, {0.3f, 2}}, {{0.2f, 2}}}},
        {"ratio inside a layer",
         ";layer:0.2\n;extrude_ratio:1.5\nG1 X1 E1\n",
         {{{0.2f, 1}, {0.3f, 2}}}},
        {"ratio before the first marker",
         ";extrude_ratio:2\nG28\n;layer:0.1\n",
         {{{0.4f, 2}, {0.2f, 1}}}},
        {"height beyond the float range",
         ";extrude_ratio:1e20\n;layer:1e20\nG1 X1 E1\n",
         {{{2e19f, 1}, {0.0f, 2}}}},
        {"empty file", "", {{}}},
        {"last line without line feed", "G1 X1\nG1 X2", {{{0.2f, 2}}}},
        {"blank lines are lines", "\n\n  \nG1 X1\n", {{{0.2f, 4}}}},
        {"carriage returns", "G1 X1\r\n;layer:0.3\r\nG1 X2\r\n", {{{0.2f, 1}, {0.3f, 2}}}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded loaded = load(dir, c.text);
        // ASSERT leaves the case at its first failure, so the indexing below never runs past the
        // shapes.
        ASSERT_TRUE(loaded.ok);
        const Shape shape = shapeOf(loaded.layers);
        ASSERT_EQ(shape.size(), c.expected.size());
        for (size_t l = 0; l < shape.size(); ++l) {
            ASSERT_EQ(shape[l].size(), c.expected[l].size()) << "layer " << l;
            for (size_t r = 0; r < shape[l].size(); ++r) {
                EXPECT_FLOAT_EQ(shape[l][r].first, c.expected[l][r].first);
                EXPECT_EQ(shape[l][r].second, c.expected[l][r].second);
            }
        }
    }
}

TEST(GcodeParser, ReadsMovesAndClassifiesThem) {
    // FLT_MAX marks an axis that no word has set yet.
    const float none = FLT_MAX;
    // In these rows the structure, unless a structure comment set another, is 10 for a move that
    // adds no filament, 11 when E falls and 12 when E rises.
    struct Case {
        // Words must be separated by blanks and written in capitals. G1X5, G01, g1 and N12G1 make
        // no move, a lowercase x5 is passed over, and text after a semicolon is not read.
        const char* text;
        bool move;        // the last record is a move
        G1Command expect; // x, y, z, e, feed, extruder, structure
    };
    // Traces: after G92 X0 at X5, a later X1 is the machine X6, and G28 Y clears only Y's offset.
    // G1 E100, G92 E0, G1 E2 records 102, as records carry the running total. X1e39 is past float
    // and reads as 0. Under G91 an axis never set stays unset, and 3e38 + 3e38 overflowing leaves
    // X unset. Each extruder keeps its own E: under M83, T1's E2 and E2 record 4.
    const Case cases[] = {
        {"N12 G1 X5 Y5 ; move", true, {5, 5, none, 0, none, 2, 10}},
        {"G1 X5 Y6 Z0.3 F1200 E0.5", true, {5, 6, 0.3f, 0.5, 1200, 2, 12}},
        {"G0 X1", true, {1, none, none, 0, none, 2, 10}},
        {"G2 X3 Y4 E1", true, {3, 4, none, 1, none, 2, 12}},
        {"G1\tX2", true, {2, none, none, 0, none, 2, 10}},
        {"G1X5", false, {}},
        {"G01 X5", false, {}},
        {"g1 x5", false, {}},
        {"G1", false, {}},
        {"G3 X1 Y1", true, {1, 1, none, 0, none, 2, 10}},
        {"G1 X0 Y0\nG3 X1 Y1 ; no centre: straight", true, {1, 1, none, 0, none, 2, 10}},
        {"G1 X0 Y0\nG2 X1 Y0 I1e30 J0 E1", true, {1, 0, none, 1, none, 2, 12}},
        {"G1 X0 Y0\nG2 X0 Y0 R5 E1", true, {0, 0, none, 1, none, 2, 12}},
        // Homing: the named axes, or all three, go to the origin and lose
        // their G92 offsets, whatever number follows a letter.
        {"G1 X5 Y6 Z0.3 F1200\nG28 X0 Y0", true, {0, 0, 0.3f, 0, 1200, 2, 10}},
        {"G1 X5 Y6 Z0.3 F1200\nG28 X Y ; park", true, {0, 0, 0.3f, 0, 1200, 2, 10}},
        {"G1 X5 Y6 Z0.3 E2\nG28", true, {0, 0, 0, 2, none, 2, 10}},
        {"G28 Z\nG1 X1", true, {1, none, 0, 0, none, 2, 10}},
        {"G1 X5 Y6\nG92 X0 Y0\nG28 Y\nG1 X1", true, {6, 0, none, 0, none, 2, 10}},
        {"G1 X5\nG28X0", false, {}},
        {"N12G1 X5", false, {}},
        {"G1 x5 X7", true, {7, none, none, 0, none, 2, 10}},
        {"G1 X1 F600 ;F9000 E5", true, {1, none, none, 0, 600, 2, 10}},
        {"G1 E5\nG1 E4", true, {none, none, none, 4, none, 2, 11}},
        {"G1 E5\nG1 E4\nG92 E0\nG1 E1", true, {none, none, none, 5, none, 2, 12}},
        {"G1 E100\nG92 E0\nG1 E2", true, {none, none, none, 102, none, 2, 12}},
        {"G92 X10\nG1 X5", true, {5, none, none, 0, none, 2, 10}},
        // Relative extrusion and positioning are added up; records stay absolute.
        {"M83\nG1 E2\nG1 X1 E3", true, {1, none, none, 5, none, 2, 12}},
        {"M83\nG1 E2\nG1 E-0.5", true, {none, none, none, 1.5, none, 2, 11}},
        {"M83\nG1 E5\nG92 E0\nG1 E1", true, {none, none, none, 6, none, 2, 12}},
        {"M83\nG1 E5\nG92 E3\nG1 E-1", true, {none, none, none, 4, none, 2, 11}},
        {"M83 ; relative\nM82\nG1 E2\nG1 E3", true, {none, none, none, 3, none, 2, 12}},
        {"G1 X10 Y1 Z0.2 E1\nG91\nG1 X5 Z0.2 E1", true, {15, 1, 0.4f, 2, none, 2, 12}},
        {"G1 X10\nG91\nG1 X-4\nG90\nG1 X3", true, {3, none, none, 0, none, 2, 10}},
        {"G1 E4\nG91\nM82\nG1 E5", true, {none, none, none, 5, none, 2, 12}},
        {"M83\nG90\nG1 E4\nG1 E5", true, {none, none, none, 5, none, 2, 12}},
        {"G91\nG1 X5 Y1", true, {none, none, none, 0, none, 2, 10}},
        {"G1 X10\nG91\nG92 X0\nG1 X2", true, {12, none, none, 0, none, 2, 10}},
        {"G1 X3e38\nG91\nG1 X3e38\nG1 X-1", true, {none, none, none, 0, none, 2, 10}},
        {"N3 M83\nM108 T1\nG1 E2\nM108 T0\nG1 E1\nM108 T1\nG1 E2",
         true,
         {none, none, none, 4, none, 1, 12}},
        {";gcode_flavor:marlin\nM83\nG1 E2\nG1 E2", true, {none, none, none, 4, none, 2, 12}},
        // Only the words themselves switch modes.
        {"M830\nG1 E2\nG1 E3", true, {none, none, none, 3, none, 2, 12}},
        {"G910\nG1 X2\nG1 X3", true, {3, none, none, 0, none, 2, 10}},
        {"; M83\nG1 E2\nG1 E3", true, {none, none, none, 3, none, 2, 12}},
        {"G1 X10\nG92 X0\nG1 X5", true, {15, none, none, 0, none, 2, 10}},
        {"G1 X1e39 Y2", true, {0, 2, none, 0, none, 2, 10}},
        {"G1 X3e38\nG92 X-3e38\nG92 X3e38\nG1 X1", true, {none, none, none, 0, none, 2, 10}},
        {";structure:shell-outer\nG1 X1 E1", true, {1, none, none, 1, none, 2, 4}},
        {";structure:hole-infill\nG1 X1 E1", true, {1, none, none, 1, none, 2, 0}},
        {";structure:raft\n;structure:trans-towe\nG1 X1 E1", true, {1, none, none, 1, none, 2, 12}},
        {";structure:raft\n;structure:bogus\nG1 X1 E1", true, {1, none, none, 1, none, 2, 6}},
        {";shell\nG1 X1 E1", true, {1, none, none, 1, none, 2, 4}},
        {";support-start:\nG1 X1 E1", true, {1, none, none, 1, none, 2, 5}},
        {";support-start:\n;support-end:\nG1 X1 E1", true, {1, none, none, 1, none, 2, 12}},
        {"M108 T1\nG1 X1 E1", true, {1, none, none, 1, none, 1, 12}},
        {"G1 E5\nM108 T1\nG1 E1", true, {none, none, none, 1, none, 1, 12}},
        {";gcode_flavor:marlin\nT1\nG1 X1 E1", true, {1, none, none, 1, none, 1, 12}},
        {";gcode_flavor:marlin\nT1\nT2\nG1 X1 E1", true, {1, none, none, 1, none, 2, 12}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded loaded = load(dir, c.text);
        ASSERT_TRUE(loaded.ok);
        const std::vector<FlatRecord> records = flatten(loaded.layers);
        ASSERT_FALSE(records.empty());
        // The last record is the row's final line, the one each case describes.
        const GcodeCommand& last = records.back().command();
        // Each row tells on its own: a wrong kind skips only that row's values.
        EXPECT_EQ(last.isG1(), c.move);
        if (!c.move || !last.isG1())
            continue;
        const G1Command move = last.g1();
        EXPECT_FLOAT_EQ(move.x, c.expect.x);
        EXPECT_FLOAT_EQ(move.y, c.expect.y);
        EXPECT_FLOAT_EQ(move.z, c.expect.z);
        // e is a double and is compared to its double value.
        EXPECT_DOUBLE_EQ(move.e, c.expect.e);
        EXPECT_FLOAT_EQ(move.feed, c.expect.feed);
        EXPECT_EQ(move.extruder, c.expect.extruder);
        EXPECT_EQ(move.structure, c.expect.structure);
    }
}

TEST(GcodeParser, FollowsToolChangesAndDeclarationsByFlavour) {
    // AABB::invalid marks a case that declares no print range.
    const qxmesh::AABB none = qxmesh::AABB::invalid;
    struct Case {
        const char* text;
        std::vector<int> toolChanges; // extruder of each tool-change record
        // The count rises only when the extruder really changes: M108 T1, T0, T0 makes three
        // records but two changes.
        int changeCount;
        // 2 after M109 with T1, 1 with T0, and 0 with neither; a later M109 without T keeps the
        // value.
        int frameMode;
        qxmesh::AABB range;
    };
    // With no flavour line, M108 T changes the tool, T0 is extruder 2 and T1 extruder 1, and a
    // bare T changes nothing. M118 X Y Z declares a box from (-X, -Y, 0) to (X, Y, Z), with
    // missing words read as 0. The flavour named in the Q603 row reverses this: bare T changes the
    // tool, M108 T, M109 and M118 do nothing, and Q603 gives the bounds directly.
    const Case cases[] = {
        {"M108 T1\nM108 T0\nM108 T0", {1, 2, 2}, 2, 0, none},
        {"M108 T1\nM108\nM108 T0", {1, 2, 2}, 1, 0, none},
        {"T1\nM108 T1", {1}, 1, 0, none},
        {";gcode_flavor:Marlin\nM108 T1\nT1\nT2\nT0", {1, 2, 2}, 2, 0, none},
        {";gcode_flavor:kestrovane-2\nM108 T1\nT1", {1}, 1, 0, none},
        {"M109 S210 T1", {}, 0, 2, none},
        {"M109 S210 T0", {}, 0, 1, none},
        {"M109 S210 T1\nM109 S210", {}, 0, 2, none},
        {";gcode_flavor:marlin\nM109 S210 T1", {}, 0, 0, none},
        {"M118 X100 Y75 Z150", {}, 0, 0, {{-100, -75, 0}, {100, 75, 150}}},
        {"M118 X100", {}, 0, 0, {{-100, 0, 0}, {100, 0, 0}}},
        {";gcode_flavor:marlin\nQ603 MINX-10 MAXX20 MINY-5 MAXY15 Z100",
         {},
         0,
         0,
         {{-10, -5, 0}, {20, 15, 100}}},
        {";gcode_flavor:marlin\nM118 X100 Y75 Z150", {}, 0, 0, none},
        // Files other slicers wrote: their M109 waits for a temperature and
        // their M118 prints a message; their tools change by T, M108 T or
        // M135 T, and M108 alone changes nothing.
        {"; generated by PrusaSlicer 2.5.0\nM109 S210 T0\nM109 S215 T1\nT0\nT1\nM118 X100 Y75",
         {2, 1},
         1,
         0,
         none},
        {";FLAVOR:Marlin\nT1\nM108\nT0 ; back\nT1", {1, 2, 1}, 3, 0, none},
        {";FLAVOR:Makerbot\nM135 T1\nM108 T0", {1, 2}, 2, 0, none},
        // Firmware macros that begin with a T change no tool.
        {";FLAVOR:Marlin\nT1\nTIMELAPSE_TAKE_FRAME\nTURN_OFF_HEATERS", {1}, 1, 0, none},
        {";gcode_flavor:marlin\nT1\nTIMELAPSE_TAKE_FRAME", {1}, 1, 0, none},
        {"; generated by Slic3r\nM108 T1", {1}, 1, 0, none},
        // Another slicer's mark does not overrule a declared flavour.
        {";gcode_flavor:kestrovane\n;FLAVOR:Marlin\nT1\nM109 S210 T1", {}, 0, 2, none},
        {";gcode_flavor:marlin\n; generated by PrusaSlicer\nM108 T1", {}, 0, 0, none},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded loaded = load(dir, c.text);
        ASSERT_TRUE(loaded.ok);
        std::vector<int> changes;
        for (const FlatRecord& record : flatten(loaded.layers)) {
            if (record.command().isSetExtruder())
                changes.push_back(record.command().setExtruder().extruder);
        }
        EXPECT_EQ(changes, c.toolChanges);
        EXPECT_EQ(loaded.parser.extruderChangeCount(), c.changeCount);
        EXPECT_EQ(loaded.parser.frameMode(), c.frameMode);
        qxmesh::AABB range;
        const bool declared = loaded.parser.getPrintRange(range);
        // A case expects a range exactly when its min differs from invalid's min.
        EXPECT_EQ(declared, !(c.range.min == none.min));
        if (declared) {
            EXPECT_EQ(range.min, c.range.min);
            EXPECT_EQ(range.max, c.range.max);
        }
    }
}

TEST(GcodeParser, ReadsVolumetricExtrusionAsFilamentLength) {
    // The start of one CuraEngine job, written with E as filament length and
    // again by its volumetric flavours, with E in mm³ of a 1.75 mm filament.
    const std::string length = "G92 E0\nG1 F1800 E-1.3\n;LAYER:0\nG0 F4200 X-.404 Y-.536 Z0.27\n"
                               "G1 F1800 E0\nG1 F1200 X0.242 Y-.752 E0.14535\n"
                               "G1 X0.908 Y-.892 E0.29057\nG1 X1.599 Y-.953 E0.4386\n"
                               "G1 X2.083 Y-.964 E0.5419\nG1 X26.046 Y-.964 E5.65533\n";
    // E here is filament length times the cross-section π × 0.875² ≈ 2.405282 mm², so 0.14535 mm
    // becomes 0.34961 mm³ and the 1.3 mm retraction becomes 3.12687.
    const std::string volume =
        "G92 E0\nG1 F1800 E-3.12687\n;LAYER:0\nG0 F4200 X-.404 Y-.536 Z0.27\n"
        "G1 F1800 E0\nG1 F1200 X0.242 Y-.752 E0.34961\n"
        "G1 X0.908 Y-.892 E0.69891\nG1 X1.599 Y-.953 E1.05495\n"
        "G1 X2.083 Y-.964 E1.30343\nG1 X26.046 Y-.964 E13.60266\n";
    struct Case {
        const char* head;
        const std::string& body;
    };
    // Volume reading is switched on by the two volumetric flavour names or by M200 with D1.75, and
    // off again by M200 D0 or S0. Once it is off, the length body must be read unchanged.
    const Case cases[] = {
        {";FLAVOR:UltiGCode\n", volume},
        {";FLAVOR:Marlin(Volumetric)\n", volume},
        {";FLAVOR:Marlin\nM200 D1.75\n", volume},
        {";gcode_flavor:marlin\nM200 T0 D1.75\n", volume},
        // Volumetric extrusion switched off again, and a declared flavour
        // that another slicer's mark does not overrule.
        {";FLAVOR:Marlin(Volumetric)\nM200 D0\n", length},
        {";FLAVOR:Marlin\nM200 D1.75\nM200 S0\n", length},
        {";gcode_flavor:kestrovane\n;FLAVOR:UltiGCode\n", length},
    };
    // The reference is the length body under a plain flavour: eight moves, counting the
    // retraction, the G0 and the G1 E0 unretraction.
    const std::vector<G1Command> expected = moves(parseGcode(";FLAVOR:Marlin\n" + length));
    ASSERT_EQ(expected.size(), 8u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        const std::vector<G1Command> got = moves(parseGcode(c.head + c.body));
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // The volume figures have five decimals, so the converted lengths can differ in the
            // fifth place.
            EXPECT_NEAR(got[i].e, expected[i].e, 2e-5) << "move " << i;
            EXPECT_EQ(got[i].structure, expected[i].structure) << "move " << i;
        }
    }
}

TEST(GcodeParser, ReadsCommentValues) {
    TempDir dir;
    const std::string text = ";layer_height:0.1\n"
                             ";layer_height: 0.15\n" // a later value wins
                             ";perimeter_shells:3\n"
                             ";top_solid_layers:4\n"
                             ";bottom_solid_layers:5\n"
                             ";fill_density:20\n"
                             ";fill_pattern:  hexagon \r\n"
                             ";base_print_speed:60\n"
                             ";travel_speed:99999999999\n"
                             ";right_extruder_temperature:210\n"
                             ";left_extruder_temperature:-7\n"
                             ";platform_temperature:50\n"
                             ";right_extruder_material:PLA\n"
                             ";left_extruder_material:\tABS\n"
                             ";machine_type:Kestrovane 2\n"
                             ";filament_diameter0:2.85\n"
                             ";filament_diameter1:1.75\n"
                             ";right_extruder_material_density:1.24\n"
                             ";left_extruder_material_density:1.04\n";
    Loaded loaded = load(dir, text);
    ASSERT_TRUE(loaded.ok);
    const GcodeCommentValue& v = loaded.parser.commentValue();
    EXPECT_FLOAT_EQ(v.layerHeight, 0.15f);
    EXPECT_EQ(v.perimeterShells, 3);
    EXPECT_EQ(v.topSolidLayers, 4);
    EXPECT_EQ(v.bottomSolidLayers, 5);
    // fill_density is a percentage and is kept as a fraction: 20 becomes 0.2.
    EXPECT_FLOAT_EQ(v.fillDensity, 0.2f);
    // Spaces, tabs and the carriage return around a text value are trimmed.
    EXPECT_EQ(v.fillPattern, "hexagon");
    EXPECT_EQ(v.basePrintSpeed, 60);
    EXPECT_EQ(v.travelSpeed, 2147483647); // held at the end of int
    EXPECT_EQ(v.rightExtruderTemperature, 210);
    EXPECT_EQ(v.leftExtruderTemperature, -7);
    EXPECT_EQ(v.platformTemperature, 50);
    EXPECT_EQ(v.rightExtruderMaterial, "PLA");
    EXPECT_EQ(v.leftExtruderMaterial, "ABS");
    EXPECT_EQ(v.machineType, "Kestrovane 2");
    // Diameters are stored as cross-section areas: 2.85 mm gives π × 1.425².
    EXPECT_FLOAT_EQ(v.filamentArea0, 3.1415927f * 1.425f * 1.425f);
    // 1.75 mm gives π × 0.875² = 2.405282 mm².
    EXPECT_FLOAT_EQ(v.filamentArea1, 2.405282f);
    EXPECT_FLOAT_EQ(v.rightMaterialDensity, 1.24f);
    EXPECT_FLOAT_EQ(v.leftMaterialDensity, 1.04f);
    // Every line stays a plain record.
    EXPECT_EQ(flatten(loaded.layers).size(), 19u);

    // Without these lines the integers and floats stay -1, both areas are those of a 1.75 mm
    // filament, and the machine type is empty.
    Loaded bare = load(dir, "G28\n");
    const GcodeCommentValue& d = bare.parser.commentValue();
    for (int value :
         {d.perimeterShells, d.topSolidLayers, d.bottomSolidLayers, d.basePrintSpeed, d.travelSpeed,
          d.rightExtruderTemperature, d.leftExtruderTemperature, d.platformTemperature})
        EXPECT_EQ(value, -1);
    for (float value :
         {d.layerHeight, d.fillDensity, d.rightMaterialDensity, d.leftMaterialDensity})
        EXPECT_EQ(value, -1.0f);
    EXPECT_FLOAT_EQ(d.filamentArea0, 2.405282f);
    EXPECT_FLOAT_EQ(d.filamentArea1, 2.405282f);
    EXPECT_TRUE(d.machineType.empty());
}

TEST(GcodeParser, KeepsTheTextAndLineOfEveryRecord) {
    TempDir dir;
    std::string text;
    std::vector<std::string> expected;
    // Lines cycle through a commented move, a layer marker, an empty line, a temperature command
    // and a bare T, so each kind of record is checked for its text and line.
    for (int i = 0; i < 100; ++i) {
        std::string line;
        switch (i % 5) {
        case 0:
            line = "G1 X" + std::to_string(i) + " E" + std::to_string(i) + " ; at " +
                   std::to_string(i);
            break;
        case 1:
            line = ";layer:0.2";
            break;
        case 2:
            line = "";
            break;
        case 3:
            line = "M104 S" + std::to_string(200 + i);
            break;
        default:
            line = "T1";
            break;
        }
        expected.push_back(line);
        // Leading blanks and a carriage return are not part of the text.
        text += (i % 3 == 0 ? "  \t" : "") + line + (i % 2 ? "\r\n" : "\n");
    }
    // A last line with leading blanks and no line feed is still read and trimmed.
    text += "   G1 X1 ; the last line has no line feed";
    expected.push_back("G1 X1 ; the last line has no line feed");

    Loaded loaded = load(dir, text);
    ASSERT_TRUE(loaded.ok);
    const std::vector<FlatRecord> records = flatten(loaded.layers);
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].span.text(records[i].item), expected[i]) << "line " << i + 1;
        // Lines are numbered from 1, blank ones included.
        EXPECT_EQ(records[i].span.line(records[i].item), static_cast<int>(i + 1));
    }
}

TEST(GcodeParser, ReadsTheGxHeaderAndTheGcodeAfterIt) {
    TempDir dir;
    const std::string gcode = "G1 X1 Y1 E1\nG1 X2 Y1 E2\n";
    // gxBytes is given a print time of 3600 and filament figures 12345 and 6789. The parser
    // reports 60, 12.345 and 6.789, so the header's figures are divided by 60 and by 1000.
    const std::string bytes = gxBytes(3600, 12345, 6789, gcode);
    // The extension is matched without regard to case.
    for (const char* name : {"job.gx", "JOB.GX"}) {
        SCOPED_TRACE(name);
        Loaded loaded = load(dir, bytes, name);
        ASSERT_TRUE(loaded.ok);
        EXPECT_FLOAT_EQ(loaded.parser.headerPrintTime(), 60.0f);
        EXPECT_DOUBLE_EQ(loaded.parser.getExtrusionConsume(2), 12.345);
        EXPECT_DOUBLE_EQ(loaded.parser.getExtrusionConsume(0), 12.345);
        EXPECT_DOUBLE_EQ(loaded.parser.getExtrusionConsume(1), 6.789);
        const std::vector<FlatRecord> records = flatten(loaded.layers);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].span.text(0), "G1 X1 Y1 E1");
        // Line numbers count from the start of the G-code, not from the start of the file.
        EXPECT_EQ(records[0].span.line(0), 1);
    }
    // Only the extension makes a gx file: the same bytes as G-code are lines.
    Loaded plain = load(dir, bytes, "job.gcode");
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.parser.headerPrintTime(), 0.0f);
    EXPECT_EQ(plain.parser.getExtrusionConsume(2), 0.0);
    // Read as plain text, the header bytes make one more record, three in all.
    EXPECT_EQ(flatten(plain.layers).size(), 3u);
}

TEST(GcodeParser, RefusesGxFilesWhoseHeaderIsNotSound) {
    // A sound file; each case below breaks one part of it.
    const std::string good = gxBytes(60, 1000, 0, "G1 X1 E1\n", 4);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A file cut anywhere up to 58 bytes, another magic, or a G-code offset inside the header or
    // at or past the end is refused. Each prints the same message and leaves no layers.
    const Case cases[] = {
        {"empty", ""},
        {"shorter than the header", good.substr(0, 57)},
        {"header only", good.substr(0, 58)},
        {"another magic", "xgcode 2.0" + good.substr(10)},
        {"G-code offset past the end", gxBytes(60, 1000, 0, "G1 X1 E1\n", 4, 0xFFFFFFF0u)},
        {"G-code offset at the end", gxBytes(60, 1000, 0, "G1 X1 E1\n", 4, 71)},
        {"G-code offset inside the header", gxBytes(60, 1000, 0, "G1 X1 E1\n", 4, 20)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded loaded = load(dir, c.bytes, "job.gx");
        EXPECT_FALSE(loaded.ok);
        EXPECT_TRUE(loaded.layers.empty());
        EXPECT_EQ(loaded.output, "Invalid gx File(" + loaded.path + ")!\n");
    }
    Loaded sound = load(dir, good, "job.gx");
    EXPECT_TRUE(sound.ok);
}

TEST(GcodeParser, ReportsFilesThatCannotBeRead) {
    TempDir dir;
    GcodeParser parser;
    // Layers start with three entries, so the test shows that a failed load empties them.
    std::vector<LayerCommand> layers(3);
    // Both a missing file and a directory fail to open.
    for (const std::string& path : {dir.file("missing.gcode"), dir.path()}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(parser.loadGcode(path, layers, nullptr, nullptr));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Fail To Open Gcode File(" + path + ")!\n");
        EXPECT_TRUE(layers.empty());
    }
}

TEST(GcodeParser, ReportsEachPercentOnceInOrder) {
    TempDir dir;
    std::string text;
    // A thousand lines are enough for every percent to be reached.
    for (int i = 0; i < 1000; ++i)
        text += "G1 X" + std::to_string(i % 100) + " Y1 E" + std::to_string(i) + "\n";
    for (const char* name : {"job.gcode", "job.gx"}) {
        SCOPED_TRACE(name);
        ProgressLog log;
        const std::string bytes =
            std::string(name) == "job.gx" ? gxBytes(1, 1, 1, text, 2000) : text;
        Loaded loaded = load(dir, bytes, name, &log);
        ASSERT_TRUE(loaded.ok);
        ASSERT_FALSE(log.values.empty());
        // Values must begin above 0, rise strictly so that no percent repeats, and end at 100.
        EXPECT_GT(log.values.front(), 0);
        for (size_t i = 1; i < log.values.size(); ++i)
            EXPECT_GT(log.values[i], log.values[i - 1]);
        EXPECT_EQ(log.values.back(), 100);
    }
}

TEST(GcodeParser, CutsArcsLikeTheirSegmentedTwin) {
    // Each arc starts at (20, 10, 0.2) with no filament used, about the
    // centre (10, 10), and uses 5 mm of filament.
    struct Case {
        const char* name;
        const char* arc;
        double startDegrees;
        double sweepDegrees;
        float endZ;
    };
    // R10 takes the shorter 90° way and R-10 the longer 270°. An end equal to the start, with a
    // centre given, is a full turn. A Z word makes a helix. Under G91 and M83 the end and E are
    // offsets from the start.
    const Case cases[] = {
        {"centre form, counter-clockwise", "G3 X10 Y20 I-10 J0 E5", 0, 90, 0.2f},
        {"centre form, clockwise", "G2 X10 Y0 I-10 J0 E5", 0, -90, 0.2f},
        {"radius form, shorter way", "G3 X10 Y20 R10 E5", 0, 90, 0.2f},
        {"radius form, longer way", "G2 X10 Y20 R-10 E5", 0, -270, 0.2f},
        {"full turn", "G3 X20 Y10 I-10 J0 E5", 0, 360, 0.2f},
        {"helix", "G2 X0 Y10 Z1.2 I-10 J0 E5", 0, -180, 1.2f},
        {"relative words", "G91\nM83\nG3 X-10 Y10 I-10 J0 E5", 0, 90, 0.2f},
    };
    const std::string start = "G1 X20 Y10 Z0.2 E0 F1800\n";
    const double pi = 3.14159265358979323846;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string twin = start;
        // The twin follows the arc with 3000 chords whose ends lie on the circle, while Z and E
        // rise in proportion to the angle.
        const int pieces = 3000;
        for (int k = 1; k <= pieces; ++k) {
            const double t = double(k) / pieces;
            // Angle 0 is the start (20, 10), one radius to the right of the centre (10, 10).
            const double angle = (c.startDegrees + c.sweepDegrees * t) * pi / 180.0;
            char line[128];
            std::snprintf(line, sizeof line, "G1 X%.6f Y%.6f Z%.6f E%.6f\n",
                          10.0 + 10.0 * std::cos(angle), 10.0 + 10.0 * std::sin(angle),
                          0.2 + (c.endZ - 0.2) * t, 5.0 * t);
            twin += line;
        }
        // M107 after the arc lets the test check the line numbering that follows it.
        const std::vector<LayerCommand> arcLayers = parseGcode(start + c.arc + "\nM107\n");
        const std::vector<LayerCommand> twinLayers = parseGcode(twin);

        auto length = [](const std::vector<G1Command>& path) {
            double sum = 0.0;
            for (size_t i = 1; i < path.size(); ++i)
                sum += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
            return sum;
        };
        const std::vector<G1Command> arcPath = moves(arcLayers);
        const std::vector<G1Command> twinPath = moves(twinLayers);
        // The arc must be cut into more than eight moves.
        ASSERT_GT(arcPath.size(), 8u);
        const double expected = length(twinPath);
        // The path length must be within 0.1% of the twin's, and every point within 1e-3 mm of
        // radius 10.
        EXPECT_NEAR(length(arcPath), expected, expected * 0.001);
        for (const G1Command& move : arcPath) {
            EXPECT_NEAR(std::hypot(move.x - 10.0, move.y - 10.0), 10.0, 1e-3);
            EXPECT_EQ(move.structure, 12);
        }
        EXPECT_FLOAT_EQ(arcPath.back().x, twinPath.back().x);
        EXPECT_FLOAT_EQ(arcPath.back().y, twinPath.back().y);
        EXPECT_FLOAT_EQ(arcPath.back().z, c.endZ);

        const GcodeConsume arcConsume(arcLayers, GTimeParam());
        const GcodeConsume twinConsume(twinLayers, GTimeParam());
        EXPECT_NEAR(arcConsume.getExtrusionConsume(2), twinConsume.getExtrusionConsume(2),
                    twinConsume.getExtrusionConsume(2) * 0.001);
        // 5 mm of filament is 0.005 m.
        EXPECT_NEAR(arcConsume.getExtrusionConsume(2), 0.005f, 1e-6f);

        // Every segment is read from the arc's line, and the lines after it
        // keep their numbers.
        const std::vector<FlatRecord> records = flatten(arcLayers);
        const int arcLine = std::string(c.arc).find('\n') == std::string::npos ? 2 : 4;
        // The first record is the start move and the last is M107, so only the records between
        // them are checked.
        for (size_t i = 1; i + 1 < records.size(); ++i) {
            const int line = records[i].span.line(records[i].item);
            if (records[i].command().isG1()) {
                EXPECT_EQ(line, arcLine);
                EXPECT_EQ(records[i].span.text(records[i].item)[0], 'G');
            }
        }
        EXPECT_EQ(records.back().span.text(records.back().item), "M107");
        EXPECT_EQ(records.back().span.line(records.back().item), arcLine + 1);
    }
}

// A job of many megabytes is read in parts on several cores, then put in
// order; a job with an arc is read line by line in order alone. The same
// lines must give the same records, layers, texts and progress either way,
// whichever part boundary a line or a mode change falls on.
TEST(GcodeParser, ReadsALongJobInPartsAsLineByLine) {
    // The flavour line makes the bare T lines the generator writes count as tool changes.
    std::string text = ";gcode_flavor:marlin\n;layer_height:0.2\nG28\nG92 E0\n";
    uint32_t seed = 12345;
    // A fixed-seed linear congruential generator, so the job is the same on every run; the low 8
    // bits are dropped before taking the range.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    char line[160];
    double e = 0.0;
    // The text grows to 18 MiB, large enough to be read in parts.
    while (text.size() < (size_t(18) << 20)) {
        switch (next(40)) {
        case 0:
            text += ";layer:0." + std::to_string(1 + next(3)) + "\n";
            break;
        case 1:
            text += ";structure:shell-outer\n";
            break;
        case 2:
            text += next(2) ? "T1\n" : "T0\n";
            break;
        case 3:
            text += next(2) ? "M83\n" : "M82\n";
            break;
        case 4:
            text += next(2) ? "G91\n" : "G90\n";
            break;
        case 5:
            text += "G92 E0\n";
            e = 0.0;
            break;
        case 6:
            // Line numbers and CRLF endings must be handled the same on both paths.
            text += "N" + std::to_string(next(1000)) + " G1 X5 E1.5 ; numbered\r\n";
            break;
        case 7:
            text += "\n   \n;extrude_ratio:0.9\n";
            break;
        default:
            // E changes by -0.1 to +0.89 per move, so it sometimes falls and the move becomes a
            // retraction.
            e += next(100) * 0.01 - 0.1;
            // Words left out now and then; the comment names them, and must
            // not give them.
            std::snprintf(line, sizeof line, "%sG%d X%.3f Y%.3f", next(5) ? "" : "  ",
                          next(4) ? 1 : 0, next(20000) * 0.01, next(20000) * 0.01);
            text += line;
            if (next(2)) {
                std::snprintf(line, sizeof line, " Z%.2f", next(100) * 0.2);
                text += line;
            }
            if (next(4)) {
                std::snprintf(line, sizeof line, " E%.5f", e);
                text += line;
            }
            if (next(2)) {
                std::snprintf(line, sizeof line, " F%u", 600 + next(9000));
                text += line;
            }
            // One move in three ends with a comment naming Z, E and F, which must not be read as
            // words.
            std::snprintf(line, sizeof line, "%s\n", next(3) ? "" : " ; Z9 E9 F1");
            text += line;
        }
    }
    // An arc forces the in-order reading, so the same lines with this tail appended are read line
    // by line.
    const std::string arcTail = "G90\nG1 X20 Y10\nG3 X10 Y20 I-10 J0 E5\n";

    TempDir dir;
    ProgressLog partsLog, orderedLog;
    Loaded parts = load(dir, text, "parts.gcode", &partsLog);
    Loaded ordered = load(dir, text + arcTail, "ordered.gcode", &orderedLog);
    ASSERT_TRUE(parts.ok);
    ASSERT_TRUE(ordered.ok);

    const std::vector<FlatRecord> a = flatten(parts.layers);
    const std::vector<FlatRecord> b = flatten(ordered.layers);
    // The tail adds its three lines plus the arc's segments, so the in-order load has more
    // records.
    ASSERT_GT(b.size(), a.size() + 3);
    // Only the shared prefix is compared record by record.
    for (size_t i = 0; i < a.size(); ++i) {
        const GcodeCommand& x = a[i].command();
        const GcodeCommand& y = b[i].command();
        ASSERT_EQ(x.type(), y.type()) << "record " << i;
        ASSERT_EQ(a[i].layer, b[i].layer) << "record " << i;
        ASSERT_EQ(a[i].run, b[i].run) << "record " << i;
        if (x.isG1()) {
            const G1Command m = x.g1(), n = y.g1();
            ASSERT_TRUE(m.x == n.x && m.y == n.y && m.z == n.z && m.e == n.e && m.feed == n.feed &&
                        m.extruder == n.extruder && m.structure == n.structure)
                << "record " << i << ": " << a[i].span.text(a[i].item);
        } else if (x.isSetExtruder()) {
            ASSERT_EQ(x.extruder(), y.extruder()) << "record " << i;
        }
        // Texts are compared every 997th record and at the last one. Each line number must equal
        // the record's position, since every line makes exactly one record.
        if (i % 997 == 0 || i + 1 == a.size()) {
            ASSERT_EQ(a[i].span.text(a[i].item), b[i].span.text(b[i].item)) << "record " << i;
            ASSERT_EQ(a[i].span.line(a[i].item), int(i + 1));
        }
    }
    EXPECT_EQ(parts.parser.extruderChangeCount(), ordered.parser.extruderChangeCount());
    // Both loads must report progress rising strictly to 100.
    for (const ProgressLog* log : {&partsLog, &orderedLog}) {
        ASSERT_FALSE(log->values.empty());
        for (size_t i = 1; i < log->values.size(); ++i)
            EXPECT_GT(log->values[i], log->values[i - 1]);
        EXPECT_EQ(log->values.back(), 100);
    }
}
