// The runs of the layer bands, several at once, with an engine of our own
// script: the joined G-code, the progress of all runs as one, and the first
// failure, which stops the runs still going.

#include "engine/program/src/BandSlicer.h"

#include "engine/program/src/ModelConverter.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/SliceJob.h"
#include "engine/program/src/SlicePlan.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

using namespace qxslicer;
using namespace qxtest;

namespace {

// Writes a layer a line from the run's heights, as high as the models' top of
// 3 mm, and the end of its progress; notes the run's height, its mesh,
// whether its empty first layers go and how its threads wait in the folder's
// "runs". When the folder holds "refuse", a run
// of 0.3 mm layers waits to be stopped, its process id in the folder's "waiting", and a run of 0.1
// mm layers refuses once that one waits.
const char kEngine[] = R"(#!/bin/sh
dir=$(dirname "$0")
for a in "$@"; do
  case "$a" in
    layer_height=*) h=${a#layer_height=} ;;
    layer_height_0=*) h0=${a#layer_height_0=} ;;
    remove_empty_first_layers=*) empty=${a#remove_empty_first_layers=} ;;
  esac
  [ "$last" = "-l" ] && mesh=$(basename "$a")
  last="$a"
  out="$a"
done
echo "$h $mesh $empty $OMP_WAIT_POLICY" >> "$dir/runs"
if [ "$h" = 0.1 ] && [ -e "$dir/refuse" ]; then
  while [ ! -s "$dir/waiting" ]; do sleep 0.05; done
  echo "[ERROR] thin layers are refused" >&2
  exit 1
fi
if [ "$h" = 0.3 ] && [ -e "$dir/refuse" ]; then
  echo $$ > "$dir/waiting"
  sleep 30
  echo > "$dir/slept"
  exit 1
fi
awk -v h="$h" -v h0="$h0" 'BEGIN {
  print "G92 E0"
  e = 0
  for (n = 0; h0 + (n - 0.5) * h < 3; n++) {
    e += 1
    printf ";LAYER:%d\nG0 X0 Y0 Z%.3f\nG1 X10 Y0 E%d\n", n, h0 + n * h, e
  }
  print "M104 S0"
}' > "$out"
echo "Progress:export:1:1 1.0%" >&2
)";

class BandSlicerTest : public testing::Test {
protected:
    void SetUp() override {
        writeText(ws.file("engine.sh"), kEngine);
        ASSERT_EQ(chmod(ws.file("engine.sh").c_str(), 0755), 0);
        setenv("QXSLICER_ENGINE", ws.file("engine.sh").c_str(), 1);
        cfg.layerHeight = 0.2f;
        cfg.firstLayerHeight = 0.2f;
        JobModel model;
        model.path = ws.file("cube.qxm");
        job.models = {model};
        ConvertedModel converted;
        converted.meshPath = ws.file("cube.stl");
        converted.box = box(-5, -5, 0, 5, 5, 3);
        ASSERT_TRUE(writeBoxMesh(converted.meshPath, converted.box));
        job.gradualHeights = parseStepList("1,0.3;5,0.1;11,0.2;");
        plan = makePlan(job, cfg, {converted}, ws.path());
    }
    void TearDown() override { unsetenv("QXSLICER_ENGINE"); }

    Workspace ws;
    slicer_config_t cfg = machineConfig();
    SliceJob job;
    SlicePlan plan;
};

TEST_F(BandSlicerTest, TheRunsOfAllBandsMakeOneJob) {
    ASSERT_EQ(plan.bands.size(), 3u);
    std::string progress;
    {
        Progress whole([&](double fraction) {
            progress += std::to_string(static_cast<int>(fraction * 1000 + 0.5)) + ' ';
        });
        sliceInBands(cfg, plan, ws.path(), ws.file("joined.gcode"), whole);
    }
    // Four layers of 0.3 mm to 1.2 mm, six of 0.1 mm to 1.8 mm, the rest 0.2 mm to 3 mm.
    const std::string joined = readText(ws.file("joined.gcode"));
    std::string layers;
    for (std::size_t at = joined.find(";LAYER:"); at != std::string::npos;
         at = joined.find(";LAYER:", at + 1)) {
        const std::size_t z = joined.find('Z', at);
        layers += joined.substr(at + 7, joined.find('\n', at) - at - 7) + "@" +
                  joined.substr(z + 1, joined.find('\n', z) - z - 1) + " ";
    }
    EXPECT_EQ(layers, "0@0.300 1@0.600 2@0.900 3@1.200 4@1.300 5@1.400 6@1.500 7@1.600 "
                      "8@1.700 9@1.800 10@2.000 11@2.200 12@2.400 13@2.600 14@2.800 15@3.000 ");
    EXPECT_EQ(joined.find("M104 S0"), joined.rfind("M104 S0")) << "one end of the print";
    // Each run slices its band's part of the cube; those above the plate keep
    // their empty layers under it; runs at once let their idle threads sleep.
    // The parts are gone afterwards.
    std::string runs = readText(ws.file("runs"));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = runs.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(runs.substr(at, end - at));
    }
    std::sort(lines.begin(), lines.end());
    const std::string waiting = bandRunsAtOnce(3) > 1 ? " PASSIVE" : " ";
    EXPECT_EQ(lines, (std::vector<std::string>{"0.1 band1-0.stl false" + waiting,
                                               "0.2 band2-0.stl false" + waiting,
                                               "0.3 band0-0.stl true" + waiting}));
    for (const char* part : {"band0-0.stl", "band1-0.stl", "band2-0.stl"}) {
        EXPECT_FALSE(exists(ws.file(part))) << part;
    }
    // Each run's share comes in once it is done: the last one makes the whole.
    EXPECT_EQ(progress.substr(progress.rfind(' ', progress.size() - 2) + 1), "1000 ");
    EXPECT_FALSE(exists(ws.file("band0.gcode")));
}

TEST_F(BandSlicerTest, TheFirstFailureEndsTheJobAndStopsTheOtherRuns) {
    if (bandRunsAtOnce(3) < 2) {
        GTEST_SKIP() << "one run at a time on this machine";
    }
    writeText(ws.file("refuse"), "");
    Progress whole([](double) {});
    try {
        sliceInBands(cfg, plan, ws.path(), ws.file("joined.gcode"), whole);
        ADD_FAILURE() << "sliced";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("thin layers are refused"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(exists(ws.file("joined.gcode")));
    // The run of thick layers had started, and was stopped.
    const pid_t waiting = std::atoi(readText(ws.file("waiting")).c_str());
    ASSERT_GT(waiting, 0);
    EXPECT_TRUE(kill(waiting, 0) != 0 && errno == ESRCH);
    EXPECT_FALSE(exists(ws.file("slept")));
}

} // namespace
