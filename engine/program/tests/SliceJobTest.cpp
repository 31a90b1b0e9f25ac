// Reading the job from the parameter file the application writes.

#include "engine/program/src/SliceJob.h"

#include "engine/qxslicer/src/ParamFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qxslicer;

namespace {

// The parameter files the application's own tests expect it to write.
std::string applicationFile(const std::string& name) {
    // Named by the build, not from the source file's name, which a compiler
    // cache may have made relative to the build folder.
    return std::string(QX_BRIDGE_TEST_DATA_DIR) + "/" + name;
}

// Each file named here comes from the application's test data, so a change to how the application
// writes its parameter file must be made in both places.
TEST(SliceJob, ReadsWhatTheApplicationWrites) {
    const SliceJob steps = readSliceJob(readParamFile(applicationFile("param-steps.txt")));
    EXPECT_EQ(steps.output, "/tmp/j/QXTemp_1.gcode");
    EXPECT_FALSE(steps.x3g);
    EXPECT_EQ(steps.configFile, "@TMP@/QXTempConf_1.cfg");
    EXPECT_EQ(steps.pauseLayers, (std::vector<int>{10, 25}));
    // Step lists come back as (layer, value) pairs; fractional values such as 0.1 must survive as
    // floats.
    EXPECT_EQ(steps.gradualHeights, (StepList{{10, 0.1f}, {40, 0.2f}}));
    EXPECT_EQ(steps.resetDensities, (StepList{{5, 0.15f}}));
    EXPECT_EQ(steps.resetTempsR, (StepList{{1, 210.0f}, {50, 220.0f}}));
    // A value of -1 is kept as read, not dropped or clamped, while the list it belongs to keeps
    // the rest of its steps.
    EXPECT_EQ(steps.resetFansL, (StepList{{3, -1.0f}}));
    EXPECT_TRUE(steps.resetTempsL.empty());

    const SliceJob sequential =
        readSliceJob(readParamFile(applicationFile("param-sequential.txt")));
    ASSERT_EQ(sequential.models.size(), 3u);
    // Models keep the order of their --model options, so index 1 is the second one the file names.
    const JobModel& support = sequential.models[1];
    EXPECT_EQ(support.path, "/tmp/j/QXTempSup1_0_1.qxm");
    EXPECT_EQ(support.extruder, 1);
    EXPECT_EQ(support.kind, JobModel::LineSupport);
    // The two pre-extrusion lengths are read per extruder, index 0 and index 1.
    EXPECT_EQ(support.preExtrudeLen[0], 50.0f);
    EXPECT_EQ(support.preExtrudeLen[1], 30.0f);
    const JobModel& contours = sequential.models[2];
    EXPECT_EQ(contours.format, JobModel::Slc);
    EXPECT_EQ(contours.kind, JobModel::Model);
    EXPECT_EQ(contours.sequence, 1);

    // A value that begins with "-" stands on a line of its own.
    const SliceJob names = readSliceJob(readParamFile(applicationFile("param-density.txt")));
    EXPECT_TRUE(names.x3g);
    EXPECT_EQ(names.materialR, "PLA éclat");
    EXPECT_EQ(names.machineType, "Q1 Pro");
    // A negative density must parse as a number, not as the next option's name.
    EXPECT_EQ(names.materialDensityR, -1.5f);
    EXPECT_EQ(names.materialDensityL, 1.24f);
}

TEST(SliceJob, StepListsAreSortedByLayer) {
    // Steps on the same layer keep their input order: 210 stays before 215 at layer 3, and only
    // layer 40 moves to the end.
    EXPECT_EQ(parseStepList("40,0.5;3,210;3,215;"), (StepList{{3, 210}, {3, 215}, {40, 0.5f}}));
    EXPECT_TRUE(parseStepList("").empty());
}

TEST(SliceJob, BadOptionsAreRefusedWithTheirReason) {
    // Supplies the output and settings files so that each case fails for its own reason rather
    // than for a missing file.
    const std::vector<std::string> base = {"-G", "/o.gcode", "--config", "/c.cfg"};
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--config", "/c.cfg"}, "no output file"},
        {{"-G", "/o.gcode"}, "no settings file"},
        {{"-G", "/a", "-X", "/b", "--config", "/c"}, "more than one output"},
        {{"--colour", "red"}, "unknown option: --colour"},
        {{"--reset-tempsR"}, "option without a value"},
        {{"--reset-tempsR", "5,hot;"}, "not a number"},
        {{"--reset-tempsR", "5;"}, "step without a value"},
        {{"--reset-fansR", "-2,50;"}, "below the first layer"},
        {{"--pause-layers", "3,x,"}, "not a whole number"},
        {{"--materialDensityR", "1e99"}, "not a number"},
        {{"--model", "extruder:0*type:model"}, "without a file"},
        {{"--model", "file:/m.qxm*extruder:2"}, "neither 0 nor 1"},
        {{"--model", "file:/m.qxm*type:raft"}, "unknown model type"},
        {{"--model", "file:/m.qxm*format:stl"}, "unknown model format"},
        {{"--model", "file:/m.qxm*sequence:-1"}, "negative"},
    };
    for (const auto& c : cases) {
        ParamFile params;
        params.args = c.args;
        // Cases that begin with -G or --config are testing those very options and run as given;
        // the "more than one output" case starts with -G too, so it gets no base.
        if (c.args[0] != "--config" && c.args[0] != "-G") {
            params.args.insert(params.args.begin(), base.begin(), base.end());
        }
        try {
            readSliceJob(params);
            // Getting here means readSliceJob returned for input it should have refused.
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const std::runtime_error& e) {
            // Only a substring is matched, since the message may carry more context around the
            // reason.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

} // namespace
