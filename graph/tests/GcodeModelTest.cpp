#include "graph/src/GcodeModel.h"
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeStructure.h"

#include "GcodePreviewJobs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// A marked job of `layers` layers 0.2 mm apart; each layer is its marker, a
// travel to (0, 0, z) and one 10 mm extrusion along x.
std::string markedJob(int layers) {
    std::string text = "M104 S200\n";
    char line[96];
    for (int l = 0; l < layers; ++l) {
        const float z = 0.2f * float(l + 1);
        std::snprintf(line, sizeof line, ";layer:0.2\nG1 X0 Y0 Z%.1f F1200\nG1 X10 Y0 E%.3f\n", z,
                      0.332 * (l + 1));
        text += line;
    }
    return text;
}

// A job built with the renderer fixed, so that no OpenGL state is asked for.
PreviewJob load(const std::string& text, bool compute = true,
                const qxmesh::AABB* printRange = nullptr) {
    return buildPreview(text, GcodeLayer::R_DISPLAY_LIST, printRange, compute);
}

} // namespace

// Every layer is shown, but the top one draws nothing until a step count is
// set; the count is clamped to the layers there are.
TEST(GcodeModel, ShowsEveryLayerAndClampsTheLayerCount) {
    PreviewJob job = load(markedJob(300));
    GcodeModel& model = *job.model;
    ASSERT_EQ(model.layerCount(), 300);
    EXPECT_EQ(model.currentLayer(), 300);
    EXPECT_EQ(model.getCurrentLayerItem(), -1);
    EXPECT_EQ(model.getCurrentLayerItemCount(), 3);

    const struct {
        int asked;
        int shown;
    } cases[] = {{-1, 300}, {1000, 300}, {300, 300}, {5, 5}, {0, 0}, {-300, 300}};
    for (const auto& c : cases) {
        model.setCurrentLayer(c.asked);
        EXPECT_EQ(model.currentLayer(), c.shown) << c.asked;
    }
}

TEST(GcodeModel, StepsThroughTheTopLayer) {
    PreviewJob job = load(markedJob(3));
    GcodeModel& model = *job.model;
    model.setCurrentLayer(2);
    ASSERT_EQ(model.getCurrentLayerItemCount(), 3);
    EXPECT_FLOAT_EQ(model.getCurrentHeight(), 0.4f);

    // Out-of-range counts show the whole layer.
    const struct {
        int asked;
        int lastShown;
        qxmesh::Vector3 nozzle;
    } cases[] = {
        {-1, 2, {10, 0, 0.4f}}, {3, 2, {10, 0, 0.4f}}, {99, 2, {10, 0, 0.4f}},
        {2, 1, {0, 0, 0.4f}},   {1, 0, {10, 0, 0.2f}}, // the marker: still where layer 1 ended
        {0, -1, {10, 0, 0.2f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        model.setCurrentLayerItem(c.asked);
        EXPECT_EQ(model.getCurrentLayerItem(), c.lastShown);
        qxmesh::Vector3 nozzle;
        model.getCurrentPos(nozzle);
        expectPosition(nozzle, c.nozzle);
    }

    // No layer shown: no height, and the nozzle where item 0 of the first
    // layer leaves it.
    model.setCurrentLayer(0);
    EXPECT_FLOAT_EQ(model.getCurrentHeight(), 0.0f);
    EXPECT_EQ(model.getCurrentLayerItemCount(), 0);
    qxmesh::Vector3 nozzle;
    model.getCurrentPos(nozzle);
    expectPosition(nozzle, {FLT_MAX, FLT_MAX, FLT_MAX}); // the start code moves nowhere

    EXPECT_EQ(model.getLayerItemCnt(0), 4); // the start code, the marker and two moves
    EXPECT_EQ(model.getLayerItemCnt(-1), 0);
    EXPECT_EQ(model.getLayerItemCnt(3), 0);
}

TEST(GcodeModel, ReportsTheExtruderAndTextAtTheStepShown) {
    PreviewJob job = load(";layer:0.2\n"
                          "G1 X0 Y0 Z0.2 F1200\n"
                          "M108 T1\n"
                          "G1 X10 Y0 E0.332\n"
                          ";layer:0.2\n"
                          "G1 X10 Y10 Z0.4 E0.664\n");
    GcodeModel& model = *job.model;
    ASSERT_EQ(model.layerCount(), 2);
    model.setCurrentLayer(1);
    const struct {
        int steps;
        int extruder;
    } cases[] = {{1, 2}, {2, 2}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        model.setCurrentLayerItem(c.steps);
        EXPECT_EQ(model.getCurrentExtruder(), c.extruder) << c.steps;
    }
    model.setCurrentLayer(0);
    EXPECT_EQ(model.getCurrentExtruder(), 2);

    std::string text;
    int line = 0;
    model.getGcodeText(1, 1, text, line);
    EXPECT_EQ(text, "G1 X10 Y10 Z0.4 E0.664");
    EXPECT_EQ(line, 6);
    text = "untouched";
    model.getGcodeText(2, 0, text, line);
    model.getGcodeText(-1, 0, text, line);
    model.getGcodeText(1, 2, text, line);
    EXPECT_EQ(text, "untouched");
}

// An empty file parses to one layer without runs: no drawable layer.
TEST(GcodeModel, WithoutDrawableLayersReportsNoPosition) {
    PreviewJob job = load("");
    GcodeModel& model = *job.model;
    EXPECT_EQ(model.layerCount(), 0);
    EXPECT_EQ(model.currentLayer(), 0);
    qxmesh::Vector3 nozzle;
    model.getCurrentPos(nozzle);
    expectPosition(nozzle, {FLT_MAX, FLT_MAX, FLT_MAX});
    EXPECT_EQ(model.getCurrentExtruder(), 2);
    EXPECT_FLOAT_EQ(model.getCurrentHeight(), 0.0f);
    model.setCurrentLayer(-1);
    model.setCurrentLayerItem(5);
    EXPECT_EQ(model.getCurrentLayerItem(), -1);
    EXPECT_FLOAT_EQ(model.getTimeConsume(), 0.0f);
    float low = 0, high = 0;
    model.getLayerHeightRange(low, high);
    EXPECT_EQ(low, FLT_MAX);
    EXPECT_EQ(high, -FLT_MAX);
}

TEST(GcodeModel, BoxIsTheDeclaredRangeOrThePathsWithTravel) {
    const std::string text = ";layer:0.2\n"
                             "G1 X-5 Y0 Z0.2 F6000\n"
                             "G1 X-5 Y40\n" // travel reaches y 40
                             "G1 X10 Y40 E1\n";
    PreviewJob fromPaths = load(text);
    EXPECT_TRUE(fromPaths.model->isBoxFromPaths());
    const qxmesh::AABB& box = fromPaths.model->aabb();
    EXPECT_NEAR(box.min.x, -5.05f, 1e-4f);
    EXPECT_NEAR(box.max.x, 10.0f, 1e-4f);
    EXPECT_NEAR(box.min.y, 0.0f, 1e-4f); // the travel's half width of 0.05 runs along y
    EXPECT_GT(box.max.y, 40.0f);
    EXPECT_NEAR(box.min.z, 0.0f, 1e-5f);
    EXPECT_NEAR(box.max.z, 0.2f, 1e-5f);

    const qxmesh::AABB declared({-100, -75, 0}, {100, 75, 1});
    PreviewJob fromFile = load(text, true, &declared);
    EXPECT_FALSE(fromFile.model->isBoxFromPaths());
    EXPECT_EQ(fromFile.model->aabb().min, declared.min);
    EXPECT_EQ(fromFile.model->aabb().max, declared.max);
}

// The box of a job is where the printer moves: homing takes the nozzle to
// the plate, and G92 names the position the nozzle has without moving it.
// Jobs joined into one file, homing between them, stand on the plate, not a
// layer's height below it; a job that was written to stand on another stands
// there; a height set above the nozzle's sends the next job into the plate.
TEST(GcodeModel, BoxOfJoinedJobsIsWhereThePrinterMoves) {
    const struct {
        const char* name;
        std::string text;
        float minZ, maxZ;
    } cases[] = {
        {"one job", otherSlicersJob(0, kHomeAll), 0.0f, 10.4f},
        {"homed between", otherSlicersJob(-30, kHomeAll) + otherSlicersJob(30, kHomeAll), 0.0f,
         10.4f},
        {"homed across between", otherSlicersJob(-30, kHomeAll) + otherSlicersJob(30, kHomeAcross),
         0.0f, 10.4f},
        {"stacked", otherSlicersJob(0, kHomeAll) + otherSlicersJob(0, kStartHere), 0.0f, 20.8f},
        {"height set above the nozzle",
         otherSlicersJob(-30, kHomeAll) + "G1 Z0.2\nG92 Z0.5\n" + otherSlicersJob(30, "G92 E0\n"),
         -0.3f, 10.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewJob job = load(c.text);
        const qxmesh::AABB& box = job.model->aabb();
        EXPECT_NEAR(box.min.z, c.minZ, 1e-4f);
        EXPECT_NEAR(box.max.z, c.maxZ, 1e-4f);
    }
}

// A file without layer markers is drawn from the layers its heights give,
// while its estimate and height range come from the single run as read.
TEST(GcodeModel, DrawsAnUnmarkedRunFromItsSplitLayers) {
    const std::string text = "G28\n"
                             "G1 X0 Y0 Z0.3 F3000\n"
                             "G1 X10 Y0 E0.5\n"
                             "G1 X10 Y0 Z0.5\n"
                             "G1 X0 Y0 E1.0\n"
                             "G1 X0 Y0 Z0.7\n"
                             "G1 X10 Y0 E1.5\n";
    PreviewJob job = load(text);
    GcodeModel& model = *job.model;
    EXPECT_EQ(model.layerCount(), 3);
    float low = 0, high = 0;
    model.getLayerHeightRange(low, high);
    EXPECT_FLOAT_EQ(low, 0.2f);
    EXPECT_FLOAT_EQ(high, 0.2f);
    const GcodeConsume planned(job.layers, GTimeParam());
    EXPECT_FLOAT_EQ(model.getTimeConsume(), planned.getTimeConsume());
    EXPECT_FLOAT_EQ(model.getExtrusionConsume(2), planned.getExtrusionConsume(2));
    EXPECT_GT(model.getTimeConsume(), 0.0f);
    // Paths of the split layers take the heights the split gave.
    ASSERT_EQ(model.layer(0)->paths().size(), 2u);
    EXPECT_FLOAT_EQ(model.layer(0)->paths()[0].height, 0.3f);
    EXPECT_EQ(model.layer(0)->paths()[1].structure, GS_TRAVEL);
    EXPECT_FLOAT_EQ(model.layer(2)->topZ(), 0.7f);
}

TEST(GcodeModel, EstimateIsPlannedOrTakenAsGiven) {
    const std::string text = markedJob(2);
    PreviewJob given = load(text, false);
    EXPECT_FLOAT_EQ(given.model->getTimeConsume(), 12.5f);
    EXPECT_FLOAT_EQ(given.model->getExtrusionConsume(2), 3.25f);
    EXPECT_FLOAT_EQ(given.model->getExtrusionConsume(1), 1.5f);
    EXPECT_FLOAT_EQ(given.model->getExtrusionConsume(0), 3.25f);

    PreviewJob planned = load(text, true);
    EXPECT_NEAR(planned.model->getExtrusionConsume(2), 0.000664f, 1e-6f);
    EXPECT_FLOAT_EQ(planned.model->getExtrusionConsume(1), 0.0f);
}

TEST(GcodeModel, StartsWithTheExtruderOfTheFirstMoveOrToolChange) {
    const struct {
        const char* text;
        int extruder;
    } cases[] = {
        {"M104 S200\n", 2},
        {"M108 T1\nG1 X0 Y0\n", 1},
        {"G1 X0 Y0\nM108 T1\n", 2},
        {";gcode_flavor:marlin\nT1\n", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GcodeModel::getInitExtruder(parseGcode(c.text)), c.extruder) << c.text;
}

TEST(GcodeModel, KeepsNameAndPathAndCountsNoNegativeChanges) {
    GcodeModel model("/jobs/slice_1.gx");
    EXPECT_EQ(model.name(), "/jobs/slice_1.gx");
    model.setName("part.gcode");
    EXPECT_EQ(model.name(), "part.gcode");
    EXPECT_EQ(model.filePath(), "/jobs/slice_1.gx");
    model.setExtruderSwitchTimes(-3);
    EXPECT_EQ(model.extruderSwitchTimes(), 0);
    model.setExtruderSwitchTimes(4);
    EXPECT_EQ(model.extruderSwitchTimes(), 4);
    const GcodeCommentValue none = model.commentValue();
    EXPECT_EQ(none.perimeterShells, 0);
    EXPECT_FLOAT_EQ(none.filamentArea0, 2.405282f);
    EXPECT_TRUE(none.machineType.empty());
}

TEST(GcodeModelDeathTest, EstimateNeedsTheCommands) {
#ifndef NDEBUG
    GcodeModel model("job.gcode");
    EXPECT_DEATH(model.getTimeConsume(), "m_gcodeConsume");
#endif
}
