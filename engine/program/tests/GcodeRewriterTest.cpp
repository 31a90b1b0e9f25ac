// Rewriting an engine's G-code into the dialect of the application and the
// printers, on small hand-written engine files.

#include "engine/program/src/GcodeRewriter.h"

#include "engine/program/src/CuraEngineRun.h"
#include "gcode/src/GcodeStructure.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace qxslicer;
using namespace qxtest;

namespace {

class GcodeRewriterTest : public testing::Test {
protected:
    GcodeRewriterTest() {
        settings.kindWord = {"shell-outer",   "shell-inner",         "infill-solid",
                             "infill-sparse", "line-support-sparse", "line-support-solid",
                             "brim",          "prime-tower",         ""};
        settings.kindRatio.fill(1.0f);
    }

    // Rewrites the engine text; the result's text is in `text`.
    RewriteResult rewrite(const std::string& engine) {
        writeText(ws.file("engine.gcode"), engine);
        const RewriteResult result = rewriteGcode(ws.file("engine.gcode"), CuraEngineRun::dialect(),
                                                  settings, output, nullptr);
        text = readText(output);
        qxslicer::slicer_config_t cfg = machineConfig();
        cfg.gcodeFlavor = settings.flavor == GcodeFlavor::Marlin ? 1 : 0;
        for (const std::string& fault : gcodeTraps(text, cfg)) {
            ADD_FAILURE() << fault;
        }
        return result;
    }

    // The commands of the layers: from the first layer marker to the end
    // code, comments left out.
    std::vector<std::string> body() const {
        std::vector<std::string> lines;
        std::size_t pos = text.find(";layer:");
        const std::size_t last = text.find(";end\n");
        while (pos < last) {
            const std::size_t end = text.find('\n', pos);
            if (text[pos] != ';') {
                lines.push_back(text.substr(pos, end - pos));
            }
            pos = end + 1;
        }
        return lines;
    }

    Workspace ws;
    RewriteSettings settings;
    std::string output = ws.file("out.gcode");
    std::string text;
};

TEST_F(GcodeRewriterTest, LayerThicknessComesFromTheFirstExtrudingMove) {
    rewrite("T0\nG92 E0\nG1 F1800 E-1\n"
            ";LAYER:-2\n;TYPE:SUPPORT\nG0 X0 Y0 Z0.4\nG1 F1800 E0\nG1 X10 E1\n"
            ";LAYER:-1\nG0 Z0.6\nG1 X0 E2\n"
            // The engine moves up before the marker of the first model layer.
            "G0 Z1.1\n;LAYER:0\n;TYPE:WALL-OUTER\nG1 X10 E3\n"
            // A layer that only travels holds no layer of its own.
            ";LAYER:1\nG0 X5 Z1.3\n"
            ";LAYER:2\nG0 Z1.45\nG1 X0 Y5 E4\n"
            // The next group starts again from the plate.
            ";LAYER:0\nG0 Z0.27\nG1 X10 E5\n");
    const std::vector<std::string> layers = layerTexts(text);
    const char* expected[] = {";layer:0.4\n", ";layer:0.2\n", ";layer:0.5\n", ";layer:0.35\n",
                              ";layer:0.27\n"};
    ASSERT_EQ(layers.size(), 5u);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i].substr(0, layers[i].find('\n') + 1), expected[i]);
    }
    // Raft layers are raft whatever the engine calls their lines.
    EXPECT_NE(layers[0].find(";structure:raft"), std::string::npos);
    EXPECT_NE(layers[2].find(";structure:shell-outer"), std::string::npos);

    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    ASSERT_EQ(back.layers.size(), 5u);
    EXPECT_GT(back.structures(0)[graph::GS_RAFT], 0);
    EXPECT_GT(back.structures(2)[graph::GS_OUTER_SHELL], 0);
}

TEST_F(GcodeRewriterTest, ExtrusionStaysAbsoluteAndContinuousPerExtruder) {
    const std::string engine = ";LAYER:0\n;TYPE:WALL-INNER\nG0 X0 Y0 Z0.2\nG1 X10 E5\n"
                               "G1 F1800 E3.5\nG92 E0\nT1\nG92 E0\nG1 X0 E2\nG1 X10 E4\n"
                               "G92 E0\nT0\nG92 E0\nG1 F1800 E1.5\nG1 X0 E3\n";
    const struct {
        GcodeFlavor flavor;
        std::vector<std::string> expected;
    } cases[] = {
        {GcodeFlavor::Kestrovane,
         {"G1 X10 E5", "G1 F1800 E3.5", "M108 T1", "G92 E0", "G1 X0 E2", "G1 X10 E4", "M108 T0",
          "G92 E3.5", "G1 F1800 E5", "G1 X0 E6.5"}},
        {GcodeFlavor::Marlin,
         {"G1 X10 E5", "G1 F1800 E3.5", "T1", "G92 E0", "G1 X0 E2", "G1 X10 E4", "T0", "G92 E3.5",
          "G1 F1800 E5", "G1 X0 E6.5"}},
    };
    for (const auto& c : cases) {
        settings.flavor = c.flavor;
        const RewriteResult result = rewrite(engine);
        EXPECT_EQ(result.toolChanges, 2);
        std::vector<std::string> lines;
        for (const std::string& line : body()) {
            if (line != "G1 X0 Y0 Z0.2") {
                lines.push_back(line);
            }
        }
        EXPECT_EQ(lines, c.expected);
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.loaded);
        EXPECT_EQ(back.extruderChanges, 2);
    }
}

TEST_F(GcodeRewriterTest, MakersFlavourWaitsForHeatWithoutM109T) {
    rewrite(";LAYER:0\nG0 X0 Y0 Z0.2\nM109 T1 S210\nM109 S205\nM104 T0 S150\nG1 X1 E1\n");
    const std::vector<std::string> lines = body();
    const std::vector<std::string> heat(lines.begin() + 1, lines.begin() + 6);
    EXPECT_EQ(heat, (std::vector<std::string>{"M104 S210 T1", "M6 T1", "M104 S205 T0", "M6 T0",
                                              "M104 S150 T0"}));
    for (const std::string& line : lines) {
        EXPECT_NE(line.compare(0, 4, "M109"), 0) << line;
    }
}

TEST_F(GcodeRewriterTest, StepsAndPausesFollowThePrintedLayers) {
    settings.extruderTemp[0] = 200;
    settings.firstLayerTemp[0] = 205;
    settings.extruderTemps[0] = {{2, 215}, {4, 200}};
    settings.fans[0] = {{3, 50}};
    settings.auxFans = {{2, 100}};
    settings.platformTemps = {{4, 60}};
    settings.pauseLayers = {2, 4, 9};
    std::string engine;
    for (int layer = 0; layer < 5; ++layer) {
        const std::string z = std::to_string(0.2 * (layer + 1));
        engine += ";LAYER:" + std::to_string(layer) + "\nG0 X0 Y0 Z" + z +
                  "\nM104 S200\nM104 S205\nM104 T1 S150\nM106 S255\nG1 X10 E" +
                  std::to_string(layer + 1) + "\n";
    }
    rewrite(engine);
    const std::vector<std::string> layers = layerTexts(text);
    ASSERT_EQ(layers.size(), 5u);
    const std::string expected[] = {
        // The engine's print temperatures give way to the step; its standby does not.
        "G1 X0 Y0 Z0.2\nM104 S200 T0\nM104 S205 T0\nM104 S150 T1\nM106 T0 S255\n",
        "M104 S215 T0\nM106 T2 S255\nM25 ;pause\nG1 X0 Y0 Z0.4\nM104 S215 T0\nM104 S215 T0\n"
        "M104 S150 T1\nM106 T0 S255\n",
        "M106 T0 S128\nG1 X0 Y0 Z0.6\nM104 S215 T0\nM104 S215 T0\nM104 S150 T1\nM106 T0 S128\n",
        "M104 S200 T0\nM140 S60\nM25 ;pause\nG1 X0 Y0 Z0.8\nM104 S200 T0\nM104 S200 T0\n"
        "M104 S150 T1\nM106 T0 S128\n",
    };
    for (std::size_t i = 0; i < 4; ++i) {
        // Drop the marker, the structure comments and the extruding move.
        std::string commands;
        std::size_t pos = layers[i].find('\n') + 1;
        while (pos < layers[i].size()) {
            const std::size_t end = layers[i].find('\n', pos);
            const std::string line = layers[i].substr(pos, end - pos);
            if (line[0] != ';' && line.compare(0, 6, "G1 X10") != 0) {
                commands += line + '\n';
            }
            pos = end + 1;
        }
        EXPECT_EQ(commands, expected[i]) << "layer " << i + 1;
    }
}

// A layer standing over heights that printed nothing (a mesh whose outlines
// do not close there) deeper than the supports' gap and a layer, the plate's
// included, is named in the header with the heights below and above it, as
// are pause layers the print never reaches; it says the one strand it lays,
// not the stretch's height. Layers over the raft's gap, a group starting
// again from the plate and layers of a taller band are not empty stretches.
TEST_F(GcodeRewriterTest, EmptyStretchesAndPausesBeyondTheJobJoinTheHeader) {
    const struct {
        const char* name;
        std::vector<std::pair<int, double>> layers; // the engine's number and Z
        float tallest;
        std::vector<std::string> stretches;
    } cases[] = {
        {"a slit", {{0, 0.27}, {1, 0.45}, {2, 0.63}, {13, 2.61}, {14, 2.79}}, 0.18f, {"0.63,2.61"}},
        {"one layer missing and a slit",
         {{0, 0.27}, {1, 0.45}, {3, 0.81}, {9, 1.89}},
         0.18f,
         {"0.81,1.89"}},
        {"nothing at the bottom", {{12, 2.43}, {13, 2.61}}, 0.18f, {"0,2.43"}},
        {"whole", {{0, 0.27}, {1, 0.45}, {2, 0.63}}, 0.18f, {}},
        {"over a raft", {{-2, 0.3}, {-1, 0.6}, {0, 1.1}, {1, 1.28}}, 0.18f, {}},
        {"one model after the other", {{0, 0.27}, {1, 0.45}, {0, 0.27}, {1, 0.45}}, 0.18f, {}},
        {"a band of taller layers", {{0, 0.27}, {1, 0.45}, {2, 0.85}, {3, 1.25}}, 0.4f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.tallestLayer = c.tallest;
        settings.firstLayerHeight = 0.27f;
        settings.pauseLayers = {2, 40, 41};
        std::string engine;
        double e = 0;
        for (const auto& [number, z] : c.layers) {
            engine += ";LAYER:" + std::to_string(number) + "\nG0 X0 Y0 Z" + std::to_string(z) +
                      "\nG1 X10 E" + std::to_string(e += 1) + "\n";
        }
        const RewriteResult result = rewrite(engine);
        const std::string header = text.substr(0, text.find(";start\n"));
        const std::vector<std::string> stretches = headerValues(text, ";empty_stretch:");
        EXPECT_EQ(stretches, c.stretches) << header;
        EXPECT_EQ(result.emptyStretches.size(), c.stretches.size());
        const std::vector<std::string> written = layerTexts(text);
        ASSERT_EQ(written.size(), c.layers.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            // The first model layer over the raft keeps the raft's gap.
            if (c.layers[i].first >= 0 && (i == 0 || c.layers[i - 1].first >= 0)) {
                EXPECT_LE(std::stod(written[i].substr(7)), std::max(0.27, double(c.tallest)) + 1e-6)
                    << written[i].substr(0, written[i].find('\n'));
            }
        }
        if (!c.stretches.empty()) {
            const std::string below = c.stretches[0].substr(0, c.stretches[0].find(','));
            EXPECT_NE(header.find(";warning: nothing is printed between " + below + " and "),
                      std::string::npos)
                << header;
        }
        // The pauses the print reaches stay in place.
        const std::string layers = std::to_string(c.layers.size());
        EXPECT_NE(header.find(";pause_beyond:40,41\n;layer_count:" + layers + "\n"),
                  std::string::npos)
            << header;
        EXPECT_NE(
            header.find(";warning: pause layers 40, 41 lie beyond the job's " + layers + " layers"),
            std::string::npos);
        EXPECT_NE(layerTexts(text)[1].find("M25 ;pause"), std::string::npos);
        EXPECT_FALSE(exists(output + ".part"));
        EXPECT_FALSE(exists(output + ".part2"));
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.loaded);
        EXPECT_EQ(back.layers.size(), c.layers.size());
    }

    // Nothing to tell: the header has no such line.
    settings.pauseLayers = {2};
    const RewriteResult whole = rewrite(";LAYER:0\nG0 X0 Y0 Z0.27\nG1 X10 E1\n"
                                        ";LAYER:1\nG0 Z0.45\nG1 X0 E2\n");
    EXPECT_TRUE(whole.pausesBeyond.empty());
    for (const char* key : {";warning:", ";empty_stretch:", ";pause_beyond:", ";layer_count:"}) {
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    }
}

// A part of the models with nothing printed under it, where other lines go
// on in the same layers, is told with what lies under it and the box of its
// lines on the plate, once, and where supports alone hold it, as standing on
// them. Lines of any kind under it hold it; a model printed after another
// starts from a bare plate.
TEST_F(GcodeRewriterTest, APartWithNothingUnderItIsToldWithItsBox) {
    // The engine's coordinates lie 100 mm further right than the plate's.
    settings.offset[0] = -100;
    settings.tallestLayer = 0.2f;
    settings.firstLayerHeight = 0.2f;
    settings.supportGap = 0.2f;
    settings.wallMeshes = {"/work/wall.stl"};
    // What a layer prints, a letter each: A and B squares of the models 4 mm
    // wide, T a prime tower, S supports under A, W the wall around the models
    // across A's place; / starts the next model from the plate.
    const auto square = [](double x, double y, double& e) {
        std::string lines = "G0 X" + std::to_string(x) + " Y" + std::to_string(y) + "\n";
        for (int i = 0; i <= 10; ++i) {
            lines += "G1 X" + std::to_string(x + (i % 2 == 0 ? 4.0 : 0.0)) + " Y" +
                     std::to_string(y + 0.4 * i) + " E" + std::to_string(e += 0.1) + "\n";
            lines += "G1 Y" + std::to_string(y + 0.4 * (i + 1)) + " E" + std::to_string(e += 0.01) +
                     "\n";
        }
        return lines;
    };
    const auto engineOf = [&](const std::vector<std::string>& layers) {
        std::string engine;
        double e = 0;
        double z = 0;
        int number = 0;
        for (const std::string& layer : layers) {
            if (layer == "/") {
                z = 0;
                number = 0;
                continue;
            }
            z += 0.2;
            engine += ";LAYER:" + std::to_string(number++) + "\n;MESH:/work/model.stl\nG0 Z" +
                      std::to_string(z) + "\n";
            for (char part : layer) {
                switch (part) {
                case 'A':
                    engine += ";TYPE:SKIN\n" + square(98, -2, e);
                    break;
                case 'B':
                    engine += ";TYPE:SKIN\n" + square(123, -2, e);
                    break;
                case 'T':
                    engine += ";TYPE:PRIME-TOWER\n" + square(60, 40, e);
                    break;
                case 'S':
                    engine +=
                        ";TYPE:SUPPORT\nG0 X97 Y0\nG1 X103 Y0 E" + std::to_string(e += 0.1) + "\n";
                    break;
                case 'W':
                    engine += ";MESH:/work/wall.stl\n;TYPE:WALL-OUTER\nG0 X96 Y-1\nG1 X104 Y-1 E" +
                              std::to_string(e += 0.1) + "\n;MESH:/work/model.stl\n";
                    break;
                }
            }
        }
        return engine;
    };
    const struct Case {
        const char* name;
        std::vector<std::string> layers;
        std::vector<std::string> stretches;
    } cases[] = {
        {"beside another part", {"AB", "AB", "B", "B", "B", "AB"}, {"0.4,1.2,-2,-2,2,2.4"}},
        {"with a tower", {"AT", "T", "T", "T", "AT"}, {"0.2,1,-2,-2,2,2.4"}},
        {"printing every layer", {"A", "A", "A", "A"}, {}},
        {"a gap of the whole job, said once", {"A", "", "", "", "A"}, {"0.2,1,-2,-2,2,2.4"}},
        {"one layer missing", {"AB", "B", "AB"}, {}},
        {"on its own supports", {"A", "S", "S", "S", "A"}, {"0.2,1,-2,-2,2,2.4,supports"}},
        {"over supports that stop far below",
         {"A", "SB", "B", "B", "B", "AB"},
         {"0.2,1.2,-2,-2,2,2.4"}},
        {"on the wall around the models", {"AW", "W", "W", "W", "AW"}, {}},
        {"ends below another part", {"AB", "AB", "B", "B"}, {}},
        {"printed after another from the plate",
         {"A", "A", "A", "A", "/", "T", "T", "T", "A"},
         {"0,0.8,-2,-2,2,2.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewrite(engineOf(c.layers));
        const std::string header = text.substr(0, text.find(";start\n"));
        const std::vector<std::string> stretches = headerValues(text, ";empty_stretch:");
        EXPECT_EQ(stretches, c.stretches) << header;
        if (!c.stretches.empty()) {
            const bool held = c.stretches[0].find("supports") != std::string::npos;
            EXPECT_NE(header.find(";warning: the part of the models at X -2 to 2, Y -2 to 2.4 mm "
                                  "starts at "),
                      std::string::npos)
                << header;
            EXPECT_NE(header.find(held ? "it stands on supports alone" : "it prints in the air"),
                      std::string::npos)
                << header;
        }
    }
}

TEST_F(GcodeRewriterTest, PrintRangeCoversTheExtrusionOnThePlate) {
    settings.offset[0] = 30; // the plate's centre lies 30 mm right of the engine's origin
    const std::string engine = ";LAYER:0\nG0 X-50 Y-50 Z0.3\nG1 X-10 Y-5 E1\nG1 X20 Y15 E2\n"
                               "G0 X60 Y70\n;LAYER:1\nG0 Z0.5\nG1 X0 Y0 E3\n";
    const struct {
        GcodeFlavor flavor;
        std::string range;
    } cases[] = {
        {GcodeFlavor::Kestrovane, "\nM118 X50 Y15 Z0.5 ;"},
        {GcodeFlavor::Marlin, "\nQ603 MINX20 MAXX50 MINY-5 MAXY15 Z0.5 ;"},
    };
    for (const auto& c : cases) {
        settings.flavor = c.flavor;
        const RewriteResult result = rewrite(engine);
        EXPECT_NE(text.find(c.range), std::string::npos) << text;
        EXPECT_NE(text.find("G1 X50 Y15 E2\n"), std::string::npos);
        EXPECT_FLOAT_EQ(result.range[0], 20.0f);
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.hasRange);
        EXPECT_FLOAT_EQ(back.range.max.y, 15.0f);
    }
}

TEST_F(GcodeRewriterTest, CommandsAreNumberedWhenTheMachineAsks) {
    settings.lineNumbers = true;
    settings.lineNumberMod = 4;
    settings.travelAsG1 = false;
    rewrite(";LAYER:0\nG0 X0 Y0 Z0.2\nG1 X1 E1\nG1 X2 E2\n");
    // Every command from the start code on, comments not.
    std::vector<std::string> numbers;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        EXPECT_TRUE(text[pos] == ';' || text[pos] == 'N') << text.substr(pos, end - pos);
        if (text[pos] == 'N') {
            numbers.push_back(text.substr(pos, text.find(' ', pos) - pos));
        }
        pos = end + 1;
    }
    ASSERT_GT(numbers.size(), 5u);
    EXPECT_EQ(numbers[0], "N1");
    EXPECT_EQ(numbers[3], "N0"); // wraps at 4
    EXPECT_NE(text.find(" G0 X0 Y0 Z0.2\n"), std::string::npos);
    const ReadBack back = readBack(output);
    EXPECT_TRUE(back.loaded);
    EXPECT_EQ(back.layers.size(), 1u);
}

TEST_F(GcodeRewriterTest, LinesOfAnyLengthAndALastLineWithoutEnd) {
    // Longer than the blocks the engine's file is read in.
    const std::string remark = ";" + std::string(3 << 20, 'x');
    rewrite(remark + "\n;LAYER:0\nG0 X0 Y0 Z0.2\r\nG1 X1 E1\r\n" + remark + "\nG1 X2 E2");
    EXPECT_EQ(body(), (std::vector<std::string>{"G1 X0 Y0 Z0.2", "G1 X1 E1", "G1 X2 E2"}));
}

TEST_F(GcodeRewriterTest, GcodeWithoutLayersIsRefusedAndWritesNothing) {
    for (const char* engine : {"", "M82\nG92 E0\n;LAYER_COUNT:0\nM107\n",
                               ";LAYER:0\nG0 X1 Y1 Z0.3\n;LAYER:1\nG0 X2 Z0.5\n"}) {
        SCOPED_TRACE(engine);
        EXPECT_THROW(rewrite(engine), std::runtime_error);
        EXPECT_FALSE(exists(output));
        EXPECT_FALSE(exists(output + ".part"));
    }
    EXPECT_THROW(
        rewriteGcode(ws.file("missing.gcode"), CuraEngineRun::dialect(), settings, output, nullptr),
        std::runtime_error);
}

// The engine's file rewritten while it is written gives the bytes of the
// file rewritten whole: pieces that end inside a line, inside a number and
// after a long wait, and a last piece written just before the engine ends.
TEST_F(GcodeRewriterTest, FileRewrittenWhileTheEngineWritesIt) {
    std::string engine = "M82\nG92 E0\n";
    for (int layer = 0; layer < 40; ++layer) {
        engine += ";LAYER:" + std::to_string(layer) + "\n;TYPE:WALL-OUTER\nG0 X0 Y0 Z" +
                  std::to_string(0.2 * (layer + 1)) + "\n";
        for (int k = 1; k <= 50; ++k) {
            engine += "G1 X" + std::to_string(k % 7) + " Y" + std::to_string(k % 5) + " E" +
                      std::to_string(layer * 50 + k) + "\n";
        }
    }
    engine += ";TYPE:SKIN\nG1 X3 Y3 E9999"; // the last line has no line end
    rewrite(engine);
    const std::string whole = text;

    const std::string growing = ws.file("growing.gcode");
    writeText(growing, "");
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::FILE* file = std::fopen(growing.c_str(), "ab");
        ASSERT_TRUE(file);
        for (std::size_t at = 0; at < engine.size();) {
            const std::size_t piece = std::min<std::size_t>(997, engine.size() - at);
            std::fwrite(engine.data() + at, 1, piece, file);
            std::fflush(file);
            at += piece;
            std::this_thread::sleep_for(std::chrono::milliseconds(at < 4000 ? 20 : 1));
        }
        std::fclose(file);
        done = true;
    });
    const std::string second = ws.file("second.gcode");
    rewriteGcode(growing, CuraEngineRun::dialect(), settings, second, nullptr,
                 [&done] { return done.load(); });
    writer.join();
    EXPECT_EQ(readText(second), whole);
}

} // namespace

namespace {

// The F of every move of a text, as the printer keeps it: the last one given
// counts for the moves without one (-1 before the first).
std::vector<double> speeds(const std::string& layer) {
    std::vector<double> out;
    double f = -1;
    std::size_t pos = 0;
    while (pos < layer.size()) {
        const std::size_t end = layer.find('\n', pos);
        const std::string line = layer.substr(pos, end - pos);
        pos = end + 1;
        if (line.rfind("G1 ", 0) != 0 && line.rfind("G0 ", 0) != 0) {
            continue;
        }
        const std::size_t at = line.find(" F");
        if (at != std::string::npos) {
            f = std::atof(line.c_str() + at + 2);
        }
        out.push_back(f);
    }
    return out;
}

// The E of the last move of a text that extrudes.
double lastE(const std::string& text) {
    const std::size_t at = text.rfind(" E");
    return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + 2);
}

} // namespace

// Raft layers: the engine prints them without any ratio, the program gives
// them the settings' (the top its own); its middle layer is printed as often
// as asked, or left out, and everything above moves with it.
TEST_F(GcodeRewriterTest, RaftLayersCopiedOrLeftOutWithTheirRatios) {
    settings.raftRatio = 1.2f;
    settings.raftTopRatio = 1.5f;
    settings.engineRaftLayers = 3; // bottom, middle, one top layer
    const std::string engine = ";LAYER:-3\nG0 X0 Y0 Z0.3\nG1 X10 E1\n"
                               ";LAYER:-2\nG0 X0 Z0.5\nG1 X10 E2\n"
                               ";LAYER:-1\nG0 X0 Z0.7\nG1 X10 E3\n"
                               ";LAYER:0\n;TYPE:WALL-OUTER\nG0 X0 Z0.9\nG1 X10 E4\n";
    const struct {
        int middleCopies;
        std::vector<std::string> markers;
        const char* modelZ;
        double lastE; // 1.2 + 1.2 per middle copy + 1.5 + 1
    } cases[] = {
        {1, {";layer:0.3", ";layer:0.2", ";layer:0.2", ";layer:0.2"}, "Z0.9\n", 4.9},
        {3,
         {";layer:0.3", ";layer:0.2", ";layer:0.25", ";layer:0.25", ";layer:0.2", ";layer:0.2"},
         "Z1.4\n",
         7.3},
        {0, {";layer:0.3", ";layer:0.2", ";layer:0.2"}, "Z0.7\n", 3.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.middleCopies);
        settings.raftCopies[1] = c.middleCopies;
        settings.raftCopyHeight[1] = 0.25f;
        const RewriteResult result = rewrite(engine);
        const std::vector<std::string> layers = layerTexts(text);
        ASSERT_EQ(layers.size(), c.markers.size());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            EXPECT_EQ(layers[i].substr(0, layers[i].find('\n')), c.markers[i]) << i;
        }
        EXPECT_EQ(result.raftLayers, static_cast<int>(c.markers.size()) - 1);
        EXPECT_NE(layers.back().find(c.modelZ), std::string::npos) << layers.back();
        EXPECT_NEAR(lastE(text.substr(0, text.find(";end"))), c.lastE, 1e-4);
        EXPECT_NE(layers[0].find(";extrude_ratio:1.2"), std::string::npos);
    }
}

// The first model layer prints each kind at its own ratio: the engine's
// extrusion of it is scaled by the factor the settings give.
TEST_F(GcodeRewriterTest, FirstLayerKindsAtTheirOwnRatios) {
    settings.firstLayerFactor[static_cast<std::size_t>(MoveKind::OuterWall)] = 2.0f;
    settings.firstLayerRatio[static_cast<std::size_t>(MoveKind::OuterWall)] = 1.3f;
    rewrite(";LAYER:0\n;TYPE:WALL-OUTER\nG0 X0 Y0 Z0.2\nG1 X10 E1\n;TYPE:FILL\nG1 X0 E2\n"
            "G1 F1800 E0.5\nG0 X5\nG1 F1800 E2\nG1 X10 E3\n"
            ";LAYER:1\n;TYPE:WALL-OUTER\nG0 X0 Z0.4\nG1 X10 E4\n");
    // Walls twice the engine's, the rest and the retraction as they were,
    // and the second layer as the engine has it.
    EXPECT_EQ(body(), (std::vector<std::string>{"G1 X0 Y0 Z0.2", "G1 X10 E2", "G1 X0 E3",
                                                "G1 F1800 E1.5", "G1 X5", "G1 F1800 E3",
                                                "G1 X10 E4", "G1 X0 Z0.4", "G1 X10 E5"}));
    EXPECT_NE(text.find(";extrude_ratio:1.3"), std::string::npos);
}

// A travel shorter than the least one keeps its height: the engine's lift
// and descent around it go; a longer one lifts.
TEST_F(GcodeRewriterTest, ShortTravelsDoNotLift) {
    settings.leastHopTravel = 5;
    rewrite(";LAYER:0\nG0 X0 Y0 Z0.2\nG1 X10 E1\n"
            "G1 F600 Z1.2\nG0 F6000 X12 Y0 Z1.2\nG1 F600 Z0.2\nG1 F1200 X14 E2\n"
            "G1 F600 Z1.2\nG0 F6000 X30 Y0\nG1 F600 Z0.2\nG1 F1200 X32 E3\n");
    EXPECT_EQ(body(), (std::vector<std::string>{
                          "G1 X0 Y0 Z0.2", "G1 X10 E1", "G1 F6000 X12 Y0 Z0.2", "G1 F1200 X14 E2",
                          "G1 F600 Z1.2", "G1 F6000 X30 Y0", "G1 F600 Z0.2", "G1 F1200 X32 E3"}));
}

// A limit on some moves states the speed again on the next move, which the
// engine gave without one: the printer must not keep the limited speed.
TEST_F(GcodeRewriterTest, LimitedSpeedsAreRestatedAfterwards) {
    settings.firstFewLayers = 1;
    settings.firstFewLayersSpeed = 10;
    rewrite(";LAYER:0\n;TYPE:WALL-OUTER\nG0 F6000 X0 Y0 Z0.2\nG1 F3000 X10 E1\n"
            ";LAYER:1\nG0 X0 Z0.4\nG1 F3000 X10 E2\nG0 X20\nG1 X30 E3\n"
            ";LAYER:2\nG0 X0 Z0.6\nG1 F3000 X10 E4\n");
    // Layer 2 is held at 600; its travel goes at the engine's 3000 again,
    // and layer 3 at the engine's speeds.
    const std::string layers =
        text.substr(text.find(";layer:"), text.find(";end") - text.find(";layer:"));
    EXPECT_EQ(speeds(layers), (std::vector<double>{6000, 3000, 3000, 600, 3000, 600, 3000, 3000}));
}

// A layer of little area is slowed down by its share of the threshold, no
// slower than the least speed, and waited after.
TEST_F(GcodeRewriterTest, SmallLayersSlowDownAndWait) {
    settings.pathWidth = 0.5f;
    settings.slowArea = 20;     // mm²
    settings.slowestSpeed = 10; // mm/s
    settings.delayArea = 10;
    settings.longestDelay = 2;
    // 10 mm of path 0.5 wide: 5 mm², a quarter of the threshold; then 40 mm: 20 mm².
    rewrite(";LAYER:0\nG0 X0 Y0 Z0.2\nG1 F3000 X10 E1\n"
            ";LAYER:1\nG0 X0 Z0.4\nG1 F3000 X40 E2\n");
    const std::vector<std::string> layers = layerTexts(text.substr(0, text.find(";end")));
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(speeds(layers[0]).back(), 750.0);
    EXPECT_NE(layers[0].find("G4 P1000\n"), std::string::npos) << layers[0];
    EXPECT_EQ(speeds(layers[1]).back(), 3000.0);
    EXPECT_EQ(layers[1].find("G4"), std::string::npos);
    settings.slowestSpeed = 25;
    rewrite(";LAYER:0\nG0 X0 Y0 Z0.2\nG1 F3000 X10 E1\n");
    EXPECT_EQ(speeds(layerTexts(text.substr(0, text.find(";end")))[0]).back(), 1500.0);
}

// The first layer's brim, printed again on the next layers: the same path,
// its extrusion in proportion to the layer's thickness, retracted around
// it, and the engine's own lines going on with E continuous.
TEST_F(GcodeRewriterTest, BrimPrintedAgainOnTheLayersAbove) {
    settings.brimLayers = 2;
    settings.retractLength[0] = 1;
    const RewriteResult result =
        rewrite(";LAYER:0\n;TYPE:SKIRT\nG0 X0 Y0 Z0.3\nG1 F1200 X10 E3\nG1 Y10 E6\n"
                ";TYPE:WALL-OUTER\nG0 X2 Y2\nG1 X4 E7\n"
                ";LAYER:1\nG1 F1800 E6\nG0 X2 Y2 Z0.5\nG1 F1800 E7\nG1 X4 E8\n"
                ";LAYER:2\nG0 X2 Y2 Z0.7\nG1 X4 E9\n");
    const std::vector<std::string> layers = layerTexts(text);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[2].find("structure:brim"), std::string::npos);
    const std::string& second = layers[1];
    ASSERT_NE(second.find(";structure:brim"), std::string::npos) << second;
    // 0.2 / 0.3 of the first layer's 6 mm of filament, after priming the
    // retraction back; the engine's own retraction then continues from there.
    EXPECT_NE(second.find("X0 Y0\nG1 F1800 E7\n"), std::string::npos) << second;
    EXPECT_NE(second.find(" X10 Y0 E9\n"), std::string::npos) << second;
    EXPECT_NE(second.find(" X10 Y10 E11\n"), std::string::npos) << second;
    EXPECT_NEAR(lastE(text.substr(0, text.find(";end"))), 13.0, 1e-4);
    EXPECT_FLOAT_EQ(result.range[5], 0.7f);
}

// A 220 mm plate whose purge line runs 3 mm inside the back edge, from
// X 100 towards the left for 120 mm: a square of the first layer on its way
// sends it to the other end or the other edge, and where every place is
// crossed the line stays and the job says so.
TEST_F(GcodeRewriterTest, PurgeLineRunsClearOfTheFirstLayer) {
    settings.size[0] = settings.size[1] = 220;
    settings.size[2] = 200;
    settings.wipe.length = 120;
    settings.wipe.width = 1.6f;
    // The outline of a 20 mm square per centre, on the first layer only.
    const auto squares = [](std::vector<std::pair<int, int>> centres) {
        std::string text = ";LAYER:0\n";
        int e = 0;
        for (const auto& c : centres) {
            const std::string x0 = std::to_string(c.first - 10), x1 = std::to_string(c.first + 10);
            const std::string y0 = std::to_string(c.second - 10);
            const std::string y1 = std::to_string(c.second + 10);
            text += "G0 X" + x0 + " Y" + y0 + " Z0.2\n";
            for (const std::string& corner : {"X" + x1 + " Y" + y0, "X" + x1 + " Y" + y1,
                                              "X" + x0 + " Y" + y1, "X" + x0 + " Y" + y0}) {
                text += "G1 " + corner + " E" + std::to_string(++e) + '\n';
            }
        }
        return text + ";LAYER:1\nG0 Z0.4\nG1 X1 Y1 E" + std::to_string(e + 1) + '\n';
    };
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> centres;
        std::string line; // the purge line's start and its strand
        bool crossed;
    } cases[] = {
        {"nothing near the back edge", {{0, 0}}, "G1 X100 Y107 F7200\nG1 X-20 Y107 E", false},
        {"a cube at the back in the middle: the front edge",
         {{0, 100}},
         "G1 X100 Y-107 F7200\nG1 X-20 Y-107 E",
         false},
        {"a cube at the back on the right: the left end",
         {{100, 100}},
         "G1 X-100 Y107 F7200\nG1 X20 Y107 E",
         false},
        {"a cube just clear of the line stays", {{0, 94}}, "G1 X100 Y107 F7200\n", false},
        {"cubes at the back and front edges",
         {{0, 100}, {-90, 100}, {0, -100}, {-90, -100}},
         "G1 X100 Y107 F7200\nG1 X-20 Y107 E",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RewriteResult result = rewrite(squares(c.centres));
        EXPECT_NE(text.find(c.line), std::string::npos) << text.substr(0, 600);
        EXPECT_EQ(c.crossed, result.purgeUnderPrint);
        const bool told = text.find(";purge_under_print:100,-20,107\n") < text.find(";start");
        EXPECT_EQ(c.crossed, told);
        EXPECT_LT(text.find(c.line), text.find(";layer:")) << "the start code lays it first";
    }
}

// The engine retracts before its first layer, and a layer that only
// travels and a left-out raft layer come before the first printed one: all
// of it waits for the start code, yet E goes on from the purge line's
// strand, whichever place the line took, as the printer stands after it.
TEST_F(GcodeRewriterTest, ExtrusionGoesOnFromThePurgeLineThroughWhatWaitedForIt) {
    settings.size[0] = settings.size[1] = 220;
    settings.size[2] = 200;
    settings.wipe.length = 120;
    settings.wipe.width = 1.6f;
    settings.engineRaftLayers = 1;
    settings.raftCopies[0] = 0;
    const double w = 120 * 1.6 * 0.2 / 2.405; // the strand's filament
    for (const int y : {0, 106}) {            // the line stays at the back, or goes to the front
        SCOPED_TRACE(y);
        const std::string at = " Y" + std::to_string(y);
        rewrite("T0\nG92 E0\nG1 F1800 E-1\n"
                ";LAYER:-2\nG0 X0" +
                at +
                " Z0.3\n"
                ";LAYER:-1\nG0 X0" +
                at +
                " Z0.5\nG1 X10 E0\n"
                ";LAYER:0\nG0 X0" +
                at +
                " Z0.7\nG1 X10 E1\n"
                ";LAYER:1\nG0 Z0.9\nG1 X0 E2\n");
        EXPECT_EQ(y != 0, text.find(" Y-107 E") < text.find(";layer:")) << "the front edge";
        // Every E from the strand on, a G92's included.
        std::vector<double> es;
        const std::size_t strand = text.find(" E", text.find("\nG1 X", text.find(";start\n")));
        for (std::size_t e = strand; e < text.find(";end\n"); e = text.find(" E", e + 2)) {
            es.push_back(std::atof(text.c_str() + e + 2));
        }
        const std::vector<double> expected = {w, w, w - 1, w, w + 1};
        ASSERT_EQ(es.size(), expected.size()) << text;
        for (std::size_t i = 0; i < es.size(); ++i) {
            EXPECT_NEAR(es[i], expected[i], 1e-4) << i << "\n" << text;
        }
    }
}
