/*
 * Loads G-code, "gx" and X3G jobs from a temporary directory through ModelLoader and checks the
 * resulting GcodeModel. The tests cover where the time and filament estimate comes from, the
 * declared build box and frame mode, the layer and tool-change counts, and failure on missing or
 * unreadable files. Each load returns an owned pointer that may be null, and frameMode is an
 * out-parameter that a failed G-code load leaves as it was.
 */
#include "graph/src/ModelLoader.h"

#include "graph/src/GcodeModel.h"

#include "gcode/tests/GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace graph;
using namespace gcodetest;

namespace {

// Two layers on the right extruder, a tool change to the left and back.
const char* const kJob = ";layer_height:0.3\n"
                         ";filament_diameter0:2.85\n"
                         "M118 X100 Y75 Z150\n"
                         "M109 S210 T1\n"
                         ";layer:0.3\n"
                         "G1 X0 Y0 Z0.3 F3000\n"
                         "G1 X50 Y0 E2\n"
                         "M108 T1\n"
                         "M108 T0\n"
                         ";layer:0.3\n"
                         "G1 X50 Y50 Z0.6 E4\n";

// Takes ownership of the raw pointer the loader returns. A default GTimeParam and two null
// pointers are passed to the loader.
std::unique_ptr<GcodeModel> load(const std::string& path, CalConsumeType consume, int& frameMode) {
    return std::unique_ptr<GcodeModel>(
        ModelLoader::getGcodeModel(frameMode, path, GTimeParam(), nullptr, nullptr, consume));
}

} // namespace

// A "gx" file takes its time and filament from its header unless they must
// be planned; a G-code file has no header to take them from.
TEST(ModelLoader, TakesTheEstimateFromTheHeaderOrPlansIt) {
    TempDir dir;
    // The header values 3600, 12345 and 2000 come back as 60, 12.345 and 2.0 when read from the
    // header.
    const std::string gx = gxBytes(3600, 12345, 2000, kJob);
    struct Case {
        const char* name;
        std::string bytes;
        CalConsumeType consume;
        bool fromHeader;
    };
    // Together, the cases show that the extension match ignores case, that CCT_HEADER also reads a
    // gx header, that CCT_PLANNED ignores it, and that a plain G-code file is always planned under
    // CCT_HEADER_OF_GX.
    const Case cases[] = {
        {"job.gx", gx, CCT_HEADER_OF_GX, true},
        {"job.GX", gx, CCT_HEADER_OF_GX, true},
        {"job.gx", gx, CCT_HEADER, true},
        {"job.gx", gx, CCT_PLANNED, false},
        {"job.gcode", kJob, CCT_HEADER_OF_GX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " by " + std::to_string(c.consume));
        int frameMode = -1;
        auto model = load(writeIn(dir, c.name, c.bytes), c.consume, frameMode);
        ASSERT_TRUE(model);
        if (c.fromHeader) {
            EXPECT_FLOAT_EQ(model->getTimeConsume(), 60.0f);
            EXPECT_FLOAT_EQ(model->getExtrusionConsume(2), 12.345f);
            EXPECT_FLOAT_EQ(model->getExtrusionConsume(1), 2.0f);
        } else {
            // The planned extrusion of 0.004 on index 2 follows from the job's last E value of 4.
            // Index 1 gets nothing.
            EXPECT_GT(model->getTimeConsume(), 0.0f);
            EXPECT_LT(model->getTimeConsume(), 1.0f);
            EXPECT_NEAR(model->getExtrusionConsume(2), 0.004f, 1e-6f);
            EXPECT_FLOAT_EQ(model->getExtrusionConsume(1), 0.0f);
        }
    }
    // A G-code file read for its header has none: nothing.
    int frameMode = -1;
    // CCT_HEADER on a file with no header yields a zero time instead of a planned one.
    auto plain = load(writeIn(dir, "plain.gcode", kJob), CCT_HEADER, frameMode);
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->getTimeConsume(), 0.0f);
}

TEST(ModelLoader, KeepsWhatTheFileDeclares) {
    TempDir dir;
    int frameMode = -1;
    auto model = load(writeIn(dir, "job.gcode", kJob), CCT_HEADER_OF_GX, frameMode);
    ASSERT_TRUE(model);
    // The M118 line gives frame mode 2 and a box centred in x and y: X100 becomes -100 to 100, and
    // Z150 runs up from 0.
    EXPECT_EQ(frameMode, 2);
    EXPECT_EQ(model->layerCount(), 2);
    // The two M108 lines give a switch count of 2.
    EXPECT_EQ(model->extruderSwitchTimes(), 2);
    EXPECT_EQ(model->filePath(), model->name());
    EXPECT_FALSE(model->isBoxFromPaths());
    EXPECT_EQ(model->aabb().min, qxmesh::Vector3(-100, -75, 0));
    EXPECT_EQ(model->aabb().max, qxmesh::Vector3(100, 75, 150));
    EXPECT_FLOAT_EQ(model->commentValue().layerHeight, 0.3f);
    // The value matches the area of a circle of diameter 2.85, the declared filament_diameter0.
    EXPECT_NEAR(model->commentValue().filamentArea0, 6.3793966f, 1e-5f);

    // Without a declared range the box comes from the paths.
    auto unbounded = load(writeIn(dir, "free.gcode",
                                  ";layer:0.2\nG1 X0 Y0 Z0.2 F600\n"
                                  "G1 X10 Y0 E1\n"),
                          CCT_PLANNED, frameMode);
    ASSERT_TRUE(unbounded);
    EXPECT_TRUE(unbounded->isBoxFromPaths());
    // Without M118, the same variable is overwritten with 0.
    EXPECT_EQ(frameMode, 0);
}

TEST(ModelLoader, GivesNothingForAFileItCannotRead) {
    TempDir dir;
    int frameMode = 7;
    EXPECT_EQ(ModelLoader::getGcodeModel(frameMode, dir.file("missing.gcode"), GTimeParam(),
                                         nullptr, nullptr, CCT_PLANNED),
              nullptr);
    // A failed G-code load leaves frameMode untouched.
    EXPECT_EQ(frameMode, 7);
    EXPECT_EQ(ModelLoader::getX3GModel(dir.file("missing.x3g"), GTimeParam(), nullptr, nullptr),
              nullptr);
    // A byte the test treats as an unknown command, appended after a valid move, makes the whole
    // file fail to load.
    const std::string unknownCommand(1, static_cast<char>(146));
    EXPECT_EQ(
        ModelLoader::getX3GModel(writeIn(dir, "bad.x3g", x3gMoveMm(0, 0, 0.2f) + unknownCommand),
                                 GTimeParam(), nullptr, nullptr),
        nullptr);
}

// An X3G job has no comments and no tool-change count; its estimate is
// planned from its moves.
TEST(ModelLoader, BuildsX3gJobsWithDefaultsAndAPlannedEstimate) {
    TempDir dir;
    const std::string bytes = x3gMessage("layer:0.2") + x3gMoveMm(0, 0, 0.2f) +
                              x3gMoveMm(30, 0, 0.2f, 1.0) + x3gMoveMm(30, 30, 0.2f, 2.0) +
                              x3gMessage("layer:0.2") + x3gMoveMm(30, 30, 0.4f, 2.0) +
                              x3gMoveMm(0, 30, 0.4f, 3.0);
    std::unique_ptr<GcodeModel> model(
        ModelLoader::getX3GModel(writeIn(dir, "job.x3g", bytes), GTimeParam(), nullptr, nullptr));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->layerCount(), 3); // an empty one before the first message, then two
    EXPECT_EQ(model->extruderSwitchTimes(), 0);
    EXPECT_EQ(model->commentValue().perimeterShells, 0);
    // The value matches the area of a circle of diameter 1.75.
    EXPECT_FLOAT_EQ(model->commentValue().filamentArea1, 2.405282f);
    EXPECT_GT(model->getTimeConsume(), 0.0f);
    // The extrusion of 0.003 follows from the last move's extrusion value of 3.0.
    EXPECT_NEAR(model->getExtrusionConsume(2), 0.003f, 1e-5f);
}
