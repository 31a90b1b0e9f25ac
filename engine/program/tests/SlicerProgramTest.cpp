// The slicer program from the parameter file to the G-code, with the real
// engine, read back by the application's own G-code reader.

#include "engine/program/src/BandSlicer.h"
#include "engine/program/src/GcodeRewriter.h"
#include "engine/program/src/LayerBandPlanner.h"
#include "engine/program/src/SliceJob.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/ModelsFit.h"
#include "engine/qxslicer/src/PrintReach.h"
#include "gcode/src/GcodeStructure.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/SlcParser.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <functional>
#include <numeric>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace qxtest;

namespace {

class SlicerProgramTest : public testing::Test {
protected:
    // Runs the program on the models and options; a G-code it reports as
    // good is checked for the printers' traps at once.
    ProgramRun slice(const std::vector<std::string>& options, const std::string& env = "") {
        writeConfig(ws.file("settings.cfg"), cfg);
        std::vector<std::string> args = {"--config", ws.file("settings.cfg")};
        if (options.empty() || options[0] != "-X") {
            args.insert(args.begin(), {"-G", output});
        }
        args.insert(args.end(), options.begin(), options.end());
        writeParams(ws.file("params.txt"), args);
        ProgramRun run = runProgram(ws.file("params.txt"), ws.path(), env);
        if (run.exitCode == 0) {
            text = readText(output);
            for (const std::string& fault : gcodeTraps(text, cfg)) {
                ADD_FAILURE() << fault;
            }
            for (const std::string& fault : extrusionBlobs(text, cfg)) {
                ADD_FAILURE() << fault;
            }
        }
        return run;
    }

    // Runs the program on the models, each given as a --model option.
    ProgramRun sliceModels(const std::vector<std::string>& models) {
        std::vector<std::string> options;
        for (const std::string& m : models) {
            options.insert(options.end(), {"--model", m});
        }
        return slice(options);
    }

    std::string model(const std::string& name, const std::vector<Box>& boxes, int extruder = 0,
                      const std::string& type = "model", int sequence = 0) {
        writeBoxes(ws.file(name), boxes);
        return modelOption(ws.file(name), extruder, type, sequence);
    }

    // Moves of sparse infill in a printed layer, counted from 1.
    static int sparseInfill(const ReadBack& back, int layer) {
        return back.structures(layer - 1)[graph::GS_SPARSE_INFILL];
    }

    // Each of the denser layers lays more than twice the sparse infill of
    // each of the sparser ones.
    static void expectDenser(const ReadBack& back, std::initializer_list<int> denser,
                             std::initializer_list<int> sparser) {
        for (int dense : denser) {
            for (int sparse : sparser) {
                EXPECT_GT(sparseInfill(back, dense), 2 * sparseInfill(back, sparse))
                    << "layers " << dense << " and " << sparse;
            }
        }
    }

    // The printed layers (counted from 1) that hold `command`: those of `at` alone.
    static void expectOnlyAt(const std::vector<std::string>& layers, const std::string& command,
                             const std::set<std::size_t>& at) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            EXPECT_EQ(layers[i].find(command) != std::string::npos, at.count(i + 1) > 0)
                << command << " in layer " << i + 1;
        }
    }

    // Pauses: in the layers of `at` alone, before the layer's first move.
    static void expectPausesAt(const std::vector<std::string>& layers,
                               const std::set<std::size_t>& at) {
        expectOnlyAt(layers, "\nM25 ", at);
        for (std::size_t layer : at) {
            const std::string& text = layers.at(layer - 1);
            EXPECT_LT(text.find("\nM25 "), text.find("\nG")) << "layer " << layer;
        }
    }

    // The values of the ";layer:" lines.
    std::vector<float> layerValues() const {
        std::vector<float> values;
        for (const std::string& layer : layerTexts(text)) {
            values.push_back(std::strtof(layer.c_str() + 7, nullptr));
        }
        return values;
    }

    Workspace ws;
    qxslicer::slicer_config_t cfg = machineConfig();
    std::string output = ws.file("out.gcode");
    std::string text;
};

TEST_F(SlicerProgramTest, TwentyMillimetreCubeAtTheDefaults) {
    const ProgramRun run = slice({"--model", model("cube.qxm", {box(-10, -10, 0, 10, 10, 20)}),
                                  "--machineType", "Q1 Pro", "--materialR", "PLA"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    std::vector<double> progress;
    ASSERT_TRUE(progressValues(run.out, progress)) << run.out;
    ASSERT_GT(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end());
    EXPECT_EQ(progress.back(), 1.0);

    // 0.27 mm, then 0.18 mm up to 20 mm.
    const std::vector<float> values = layerValues();
    ASSERT_EQ(values.size(), 111u);
    EXPECT_FLOAT_EQ(values[0], 0.27f);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_FLOAT_EQ(values[i], 0.18f) << "layer " << i;
    }

    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    EXPECT_EQ(back.layers.size(), 111u);
    EXPECT_NEAR(back.layerHeight(0), 0.27f * cfg.firstExtrusionRatio, 1e-5);
    EXPECT_NEAR(back.layerHeight(50), 0.18f * cfg.extrusionRatio, 1e-5);
    const std::vector<int> structures = back.structures();
    for (int s : {graph::GS_OUTER_SHELL, graph::GS_INNER_SHELL, graph::GS_SOLID_INFILL,
                  graph::GS_SPARSE_INFILL}) {
        EXPECT_GT(structures[static_cast<std::size_t>(s)], 0) << "structure " << s;
    }
    EXPECT_EQ(back.values.perimeterShells, 2);
    EXPECT_EQ(back.values.topSolidLayers, 3);
    EXPECT_EQ(back.values.basePrintSpeed, 80);
    EXPECT_EQ(back.values.rightExtruderTemperature, 200);
    EXPECT_EQ(back.values.platformTemperature, 50);
    EXPECT_FLOAT_EQ(back.values.layerHeight, 0.18f);
    EXPECT_FLOAT_EQ(back.values.fillDensity, 0.15f);
    EXPECT_EQ(back.values.fillPattern, "hexagon");
    EXPECT_EQ(back.values.machineType, "Q1 Pro");
    EXPECT_EQ(back.values.rightExtruderMaterial, "PLA");
    EXPECT_GT(back.minutes, 0.0f);
    EXPECT_EQ(back.extruderChanges, 0);

    // The print range covers the cube and its pre-extrusion around it, not more.
    ASSERT_TRUE(back.hasRange);
    EXPECT_GT(back.range.max.x, 10.0f);
    EXPECT_LT(back.range.max.x, 10.0f + cfg.preExtrude.margin + 3.0f);
    EXPECT_NEAR(back.range.max.z, 20.0f, 0.2f);
}

TEST_F(SlicerProgramTest, TwoExtrudersWithPrimeTowerAndRaft) {
    cfg.raft.enable = true;
    cfg.primeTower.enable = true;
    cfg.primeTower.posX0 = 40;
    cfg.primeTower.posY0 = 40;
    const struct {
        int flavor;
        const char* toolChange; // to the left extruder
        const char* foreign;    // the other flavour's
    } flavors[] = {{0, "M108 T1", "\nT1\n"}, {1, "\nT1\n", "M108"}};
    for (const auto& flavor : flavors) {
        SCOPED_TRACE(flavor.toolChange);
        cfg.gcodeFlavor = flavor.flavor;
        const ProgramRun run =
            slice({"--model", model("right.qxm", {box(-15, -10, 0, -5, 0, 6)}, 0), "--model",
                   model("left.qxm", {box(5, -10, 0, 15, 0, 6)}, 1)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(text.find(flavor.toolChange), std::string::npos);
        EXPECT_EQ(text.find(flavor.foreign), std::string::npos);

        // The raft: a bottom of 0.4 mm, a middle and two top layers of 0.2 mm.
        const std::vector<float> values = layerValues();
        ASSERT_GT(values.size(), 5u);
        const float raft[] = {0.4f, 0.2f, 0.2f, 0.2f};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(values[i], raft[i]) << "raft layer " << i;
        }
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.loaded);
        for (std::size_t layer = 0; layer < 4; ++layer) {
            const std::vector<int> s = back.structures(static_cast<int>(layer));
            EXPECT_GT(s[graph::GS_RAFT], 0);
            EXPECT_EQ(s[graph::GS_OUTER_SHELL] + s[graph::GS_PRIME_TOWER], 0);
        }
        // Above the raft both extruders print every layer, changing at the tower.
        EXPECT_GT(back.structures()[graph::GS_PRIME_TOWER], 0);
        EXPECT_GT(back.extruderChanges, 10);
        std::vector<int> both = back.extruders(10);
        std::sort(both.begin(), both.end());
        EXPECT_EQ(both, (std::vector<int>{1, 2}));
    }
}

// What a layer prints of the prime tower standing at (cx, cy): how far its
// moves reach from the centre, the nearest they come to it, and whether the
// layer prints the tower before anything else.
struct TowerLayer {
    int moves = 0;
    float reach = 0;         // the largest of |dx| and |dy|
    float nearest = 1e9f;    // the least of max(|dx|, |dy|)
    bool first = false;      // the layer's first extrusion is the tower's
    std::set<int> extruders; // 1 left, 2 right
    float top = 0;           // z of its highest move
};

// Each layer of a job, of the tower at (cx, cy).
std::vector<TowerLayer> towerLayers(const ReadBack& back, float cx, float cy) {
    std::vector<TowerLayer> found;
    float x = 0, y = 0;
    for (const graph::LayerCommand& layer : back.layers) {
        TowerLayer t;
        bool extruded = false;
        for (const graph::PathCommand& run : layer) {
            for (const graph::GcodeCommand& command : run.commands) {
                if (!command.isG1()) {
                    continue;
                }
                const graph::G1Command move = command.g1();
                const bool still = move.x == x && move.y == y; // a retraction or its end
                x = move.x;
                y = move.y;
                if (move.structure >= graph::GS_TRAVEL || still) {
                    continue;
                }
                if (move.structure == graph::GS_PRIME_TOWER) {
                    const float d = std::max(std::fabs(move.x - cx), std::fabs(move.y - cy));
                    t.first = t.first || !extruded;
                    t.moves += 1;
                    t.reach = std::max(t.reach, d);
                    t.nearest = std::min(t.nearest, d);
                    t.extruders.insert(move.extruder);
                    t.top = std::max(t.top, move.z);
                }
                extruded = true;
            }
        }
        found.push_back(t);
    }
    return found;
}

// A tower on a job of one extruder, which the engine builds only for two,
// is printed where it stands with its size, foot and wall, up to the top of
// the models and first on each layer; where it cannot be, the header says so.
TEST_F(SlicerProgramTest, OneExtruderPrintsItsPrimeTowerOrSaysWhyNot) {
    // 15 mm wide with a wall of 2.5 mm, on a foot of 25 mm rising 0.875 mm.
    cfg.primeTower.enable = true;
    cfg.primeTower.posX0 = 30;
    cfg.primeTower.posY0 = 25;
    cfg.primeTower.outerSize0 = 15;
    cfg.primeTower.innerSize0 = 10;
    cfg.primeTower.bottomSizeRatio0 = 25.0f / 15.0f;
    const float top = 6;
    const struct Case {
        const char* name;
        int extruder; // of every model
        bool vase;
        bool oneByOne;
        bool printed;
    } cases[] = {
        {"right extruder", 0, false, false, true},
        {"left extruder", 1, false, false, true},
        {"vase", 0, true, false, false},
        {"one model after another", 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.spiralize.vaseMode = c.vase;
        std::vector<std::string> options = {
            "--model", model("a.qxm", {box(-15, -10, 0, -5, 0, top)}, c.extruder)};
        if (c.oneByOne) {
            options.insert(options.end(),
                           {"--model", model("b.qxm", {box(-45, -10, 0, -35, 0, top)}, c.extruder,
                                             "model", 1)});
        }
        const ProgramRun run = slice(options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string header = text.substr(0, text.find(";start"));
        const bool told =
            header.find(";not_honoured:primeTower.enable = true (") != std::string::npos;
        EXPECT_EQ(told, !c.printed) << header;
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.loaded);
        if (!c.printed) {
            EXPECT_EQ(back.structures()[graph::GS_PRIME_TOWER], 0);
            continue;
        }
        const std::vector<TowerLayer> layers = towerLayers(back, 30, 25);
        ASSERT_GT(layers.size(), 30u);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            SCOPED_TRACE("layer " + std::to_string(i));
            const TowerLayer& t = layers[i];
            ASSERT_GT(t.moves, 0);
            EXPECT_EQ(t.extruders, std::set<int>{c.extruder == 1 ? 1 : 2});
            // The skirt goes round everything first; above, the tower comes first.
            EXPECT_TRUE(t.first || i == 0);
            if (i == 0) {
                // The foot, cut in the middle of the first layer: 23.5 mm wide.
                EXPECT_GT(t.reach, 11.73f - 0.4f);
                EXPECT_LT(t.reach, 11.73f);
            } else if (t.top > 1.2f) {
                // Above the foot: 15 mm wide, hollow 10 mm.
                EXPECT_GT(t.reach, 7.5f - 0.5f);
                EXPECT_LT(t.reach, 7.5f);
                EXPECT_GT(t.nearest, 5.0f);
                EXPECT_LT(t.nearest, 5.0f + 0.5f);
            }
        }
        EXPECT_NEAR(layers.back().top, top, 0.2f);
    }
}

TEST_F(SlicerProgramTest, SupportMeshPrintsAsSupport) {
    const ProgramRun run =
        slice({"--model", model("shelf.qxm", {box(-10, -10, 8, 10, 10, 12)}), "--model",
               model("support.qxm", {box(-9, -9, 0, 9, 9, 8)}, 0, "line-support")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(text.find(";structure:line-support-sparse"), std::string::npos);
    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    // Below the shelf only support prints; above it only the shelf.
    const std::vector<int> low = back.structures(5);
    EXPECT_GT(low[graph::GS_SUPPORT], 0);
    EXPECT_EQ(low[graph::GS_OUTER_SHELL], 0);
    const std::vector<int> high = back.structures(static_cast<int>(back.layers.size()) - 5);
    EXPECT_EQ(high[graph::GS_SUPPORT], 0);
    EXPECT_GT(high[graph::GS_OUTER_SHELL], 0);
}

TEST_F(SlicerProgramTest, SequentialModelsPrintOneAfterTheOther) {
    // The second is a contour model: 15 layers of a square with a square hole.
    qxmesh::slc_data_t contours;
    contours.layerThickness = 0.2f;
    contours.layers.assign(
        15, {{{20, -5}, {30, -5}, {30, 5}, {20, 5}}, {{23, -2}, {23, 2}, {27, 2}, {27, -2}}});
    ASSERT_EQ(qxmesh::SlcParser::saveSlc(ws.file("second.slc"), contours, qxmesh::Matrix4::identity,
                                         nullptr, nullptr),
              0);
    const ProgramRun run =
        slice({"--model", model("first.qxm", {box(-30, -5, 0, -20, 5, 3)}, 0, "model", 0),
               "--model", modelOption(ws.file("second.slc"), 0, "model", 1, "slc")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    // Every layer extrudes on one side only; the sides never alternate.
    std::vector<int> sides;
    for (const graph::LayerCommand& layer : back.layers) {
        int side = 0;
        for (const graph::PathCommand& path : layer) {
            for (const graph::GcodeCommand& command : path.commands) {
                const graph::G1Command move = command.isG1() ? command.g1() : graph::G1Command();
                if (command.isG1() && move.structure < graph::GS_TRAVEL &&
                    move.structure != graph::GS_OTHER) {
                    const int here = move.x < 0 ? -1 : 1;
                    EXPECT_TRUE(side == 0 || side == here);
                    side = here;
                }
            }
        }
        if (sides.empty() || sides.back() != side) {
            sides.push_back(side);
        }
    }
    EXPECT_EQ(sides, (std::vector<int>{-1, 1}));
    // The second model starts again from the plate.
    const std::vector<float> values = layerValues();
    ASSERT_EQ(values.size() % 2, 0u);
    EXPECT_FLOAT_EQ(values[values.size() / 2], 0.27f);
}

TEST_F(SlicerProgramTest, PausesAndStepsAtTheirLayers) {
    const ProgramRun run = slice({"--model", model("cube.qxm", {box(-5, -5, 0, 5, 5, 4)}),
                                  "--pause-layers", "3,10,", "--reset-tempsR", "5,215;8,200;",
                                  "--reset-fansR", "4,50;", "--reset-tempsPlat", "6,60;"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> layers = layerTexts(text);
    ASSERT_GT(layers.size(), 12u);
    expectPausesAt(layers, {3, 10});
    for (std::size_t i : {2, 9}) { // nothing else changes there: the pause leads
        EXPECT_EQ(layers[i].find("\nM25 "), layers[i].find('\n')) << "layer " << i + 1;
    }
    expectOnlyAt(layers, "M104 S215 T0", {5});
    expectOnlyAt(layers, "M140 S60", {6});
    for (std::size_t i = 4; i < 7; ++i) {
        EXPECT_EQ(layers[i].find("M104 S200"), std::string::npos) << "layer " << i + 1;
    }
    // From layer 4 on the fan runs at half speed, the engine's own commands too.
    for (std::size_t i = 3; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i].find("S255"), std::string::npos) << "layer " << i + 1;
    }
    EXPECT_NE(layers[3].find("M106 T0 S128"), std::string::npos);
    EXPECT_NE(layers[7].find("M104 S200 T0"), std::string::npos);
}

TEST_F(SlicerProgramTest, DensityChangesOverItsLayers) {
    // Sparse infill on every layer: combined layers print a layer's infill on the next.
    cfg.infill.sparseCombineCnt = 1;
    const ProgramRun run = slice({"--model", model("cube.qxm", {box(-10, -10, 0, 10, 10, 10)}),
                                  "--reset-densitys", "20,0.8;30,0.15;"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    expectDenser(back, {20, 25, 29}, {15, 35});
    EXPECT_NEAR(sparseInfill(back, 15), sparseInfill(back, 35), sparseInfill(back, 15) / 4);
}

TEST_F(SlicerProgramTest, GapsAreStatedInTheHeader) {
    cfg.primeTower.enable = true;
    cfg.primeTower.combinedTower = false;
    cfg.primeTower.posX0 = 40;
    cfg.primeTower.posY0 = 40;
    // Printed one after the other: the layer heights of the list are not for such a job.
    const ProgramRun run =
        slice({"--model", model("right.qxm", {box(-15, -10, 0, -5, 0, 2)}, 0, "model", 0),
               "--model", model("left.qxm", {box(5, -10, 0, 15, 0, 2)}, 1, "model", 1),
               "--gradual-heights", "3,0.1;6,0.18;"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string header = text.substr(0, text.find(";start"));
    EXPECT_NE(header.find(";warning: per-layer heights apply to models printed all at once"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find(";not_honoured:primeTower.combinedTower = false (one prime tower serves "
                          "both extruders)\n"),
              std::string::npos)
        << header;
    EXPECT_NE(run.err.find("warning"), std::string::npos);
    // Sliced with the base layer heights all through.
    const std::vector<float> values = layerValues();
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) {
        return std::fabs(v - 0.18f) < 1e-5f || std::fabs(v - 0.27f) < 1e-5f;
    }));
}

// Heights of the layers: (the first printed layer, counted from 1, the height
// from there on) up to the next.
using Heights = std::vector<std::pair<int, float>>;

float heightOf(const Heights& heights, std::size_t layer) {
    float height = 0;
    for (const auto& h : heights) {
        if (static_cast<std::size_t>(h.first) <= layer + 1) {
            height = h.second;
        }
    }
    return height;
}

// The z of every extruding move of a layer, once each.
std::vector<float> extrusionZ(const ReadBack& back, std::size_t layer) {
    std::vector<float> z;
    for (const graph::PathCommand& run : back.layers.at(layer)) {
        for (const graph::GcodeCommand& command : run.commands) {
            if (command.isG1() && command.g1().structure < graph::GS_TRAVEL &&
                std::find(z.begin(), z.end(), command.g1().z) == z.end()) {
                z.push_back(command.g1().z);
            }
        }
    }
    return z;
}

// A list of layer heights: each band of heights is sliced on its own and the
// bands are joined, the layers numbered on and the nozzle rising by each
// layer's height, over a raft and with tool changes too.
TEST_F(SlicerProgramTest, LayerHeightsFollowTheirList) {
    cfg.layerHeight = 0.2f;
    cfg.primeTower.posX0 = 40;
    cfg.primeTower.posY0 = 40;
    const struct Case {
        const char* name;
        bool raft;
        bool twoExtruders;
        float top;
        const char* steps;
        Heights heights;
        std::string notHonoured = {}; // the header's line for a height the engine cannot print
    } cases[] = {
        // 0.3 mm for layers 1 to 20, 0.1 mm for 21 to 40, the base 0.2 mm above.
        {"one extruder",
         false,
         false,
         12.0f,
         "1,0.3;21,0.1;41,0.2;",
         {{1, 0.3f}, {21, 0.1f}, {41, 0.2f}}},
        // Four raft layers keep their own heights: a step at one of them takes
        // effect at the model's first layer, which lies over the raft's gap.
        {"raft and two extruders",
         true,
         true,
         6.0f,
         "3,0.3;8,0.1;14,0.25;",
         {{1, 0.4f}, {2, 0.2f}, {5, 0.3f + 0.2f}, {6, 0.3f}, {8, 0.1f}, {14, 0.25f}}},
        // Finer than the engine prints: its finest, and the user is told.
        {"below the least height",
         false,
         false,
         1.0f,
         "1,0.005;",
         {{1, 0.01f}},
         ";not_honoured:per-layer heights = 0.005 mm from layer 1 (outside the layer heights "
         "the engine prints: printed at 0.01 mm)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.raft.enable = c.raft;
        cfg.primeTower.enable = c.twoExtruders;
        std::vector<std::string> options = {
            "--model",
            model("right.qxm", {box(-15, -10, 0, -5, 10, c.top)}, 0),
            "--model",
            model("left.qxm", {box(5, -10, 0, 15, 10, c.top)}, c.twoExtruders ? 1 : 0),
            "--gradual-heights",
            c.steps};
        const ProgramRun run = slice(options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(text.find(";warning:"), std::string::npos);
        // The header's layer height is the layers', or says they vary.
        EXPECT_EQ(headerValues(text, ";layer_height:"),
                  std::vector<std::string>{c.heights.size() > 1 ? "varies" : "0.01"});
        EXPECT_EQ(text.find(";not_honoured:") != std::string::npos, !c.notHonoured.empty());
        if (!c.notHonoured.empty()) {
            EXPECT_NE(text.find(c.notHonoured), std::string::npos);
        }
        // The runs of the bands report as one, rising through the engine's share.
        std::vector<double> progress;
        ASSERT_TRUE(progressValues(run.out, progress)) << run.out;
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end());
        EXPECT_GT(std::count_if(progress.begin(), progress.end(),
                                [](double p) { return p > 0.1 && p < 0.9; }),
                  20);

        const std::vector<float> values = layerValues();
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.loaded);
        ASSERT_EQ(back.layers.size(), values.size());
        double z = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE("layer " + std::to_string(i + 1));
            EXPECT_NEAR(values[i], heightOf(c.heights, i), 1e-4);
            z += values[i];
            const std::vector<float> at = extrusionZ(back, i);
            ASSERT_EQ(at.size(), 1u);
            EXPECT_NEAR(at[0], z, 1e-3);
        }
        // Up to the models' top, the raft under them.
        const float raft = c.raft ? 1.2f : 0.0f;
        EXPECT_GT(z, c.top + raft - 0.2);
        EXPECT_LT(z, c.top + raft + 0.2);
        if (c.twoExtruders) {
            // Both extruders print on both sides of every join.
            for (std::size_t layer : {10, 11, 17, 18}) {
                std::vector<int> both = back.extruders(layer);
                std::sort(both.begin(), both.end());
                EXPECT_EQ(both, (std::vector<int>{1, 2})) << "layer " << layer + 1;
                EXPECT_GT(back.structures(static_cast<int>(layer))[graph::GS_PRIME_TOWER], 0);
            }
        }
    }
}

// A square prism 10 mm across, turned by a whole turn from its foot to
// its top at `height`, in steps of 0.1 mm.
void writeTwistedPrism(const std::string& path, float height) {
    std::vector<float> xyz;
    std::vector<uint32_t> indices;
    const int levels = static_cast<int>(std::lround(height / 0.1f));
    for (int k = 0; k <= levels; ++k) {
        const float turn = 6.2831853f * static_cast<float>(k) / static_cast<float>(levels);
        for (int c = 0; c < 4; ++c) {
            const float a = turn + 1.5707963f * static_cast<float>(c) + 0.7853982f;
            xyz.insert(xyz.end(), {7.07f * std::cos(a), 7.07f * std::sin(a),
                                   height * static_cast<float>(k) / static_cast<float>(levels)});
        }
    }
    for (int k = 0; k < levels; ++k) {
        for (uint32_t c = 0; c < 4; ++c) {
            const uint32_t a = 4 * k + c, b = 4 * k + (c + 1) % 4;
            indices.insert(indices.end(), {a, b, b + 4, a, b + 4, a + 4});
        }
    }
    const uint32_t top = 4 * static_cast<uint32_t>(levels);
    indices.insert(indices.end(), {0, 2, 1, 0, 3, 2, top, top + 1, top + 2, top, top + 2, top + 3});
    writeQxm(path, xyz, indices);
}

// Each band of a list of heights is sliced from its own part of the job and
// the layers around it, and prints what a run over the whole job at the
// band's heights prints: in each of its layers the same paths, within
// 0.05 mm, and the same filament, within 1 %, and at each join the nozzle as
// that run leaves it. The models put a top, a bridge and supports' ends next
// to the joins, where the layers beyond a band decide what it prints. On a
// slab a few layers high, bands at its top: one that begins in its last
// layer and prints nothing there, one of its last layer alone, one at or
// beyond its top, and a band of one layer between two others.
TEST_F(SlicerProgramTest, EachBandPrintsWhatARunOverTheWholeJobPrints) {
    // 0.3 mm up to 1.5 mm, 0.1 mm up to 2.5 mm, 0.2 mm above: (layer, µm).
    const std::vector<std::pair<int, int>> blockSteps = {{1, 300}, {6, 100}, {16, 200}};
    const float blockTop = 3.6f;
    // A block whose top lies 0.3 mm above the second join; a pillar under a
    // cap that begins at the first join and hangs out over air.
    const std::vector<Box> models = {box(-14, -10, 0, -4, 10, 2.8f), box(0, -3, 0, 4, 3, 1.5f),
                                     box(-1, -6, 1.5f, 12, 6, blockTop)};
    const Box underCap = box(5, -5, 0, 11, 5, 1.5f);
    // A first layer of 0.3 mm: the base layers of 0.2 mm meet at 3.9 mm.
    const auto thickFirst = [](auto& c) { c.firstLayerHeight = 0.3f; };
    const struct Case {
        const char* name;
        std::function<void(qxslicer::slicer_config_t&)> set;
        const char* support;  // the type of the model under the cap, if any
        bool left;            // a model of the left extruder
        bool twisted = false; // a twisted prism in place of the models
        float slab = 0;       // the top of a slab in place of the models
        std::vector<std::pair<int, int>> steps = {};
        std::size_t bands = 3;
    } cases[] = {
        {"skins and bridges", [](auto&) {}, nullptr, false},
        {"line supports with a roof", [](auto& c) { c.lineSupport.topSolidCnt = 2; },
         "line-support", false},
        {"tree supports and a brim",
         [](auto& c) {
             c.treeSupport.separateInterface = true;
             c.brim.state = 0;
         },
         "tree-support", false},
        {"raft, two extruders and the tower",
         [](auto& c) {
             c.raft.enable = true;
             c.primeTower.enable = true;
         },
         nullptr, true},
        // With one extruder the tower is a part of the job, cut like the models.
        {"one extruder and its tower", [](auto& c) { c.primeTower.enable = true; }, nullptr, false},
        {"a shield around the models", [](auto& c) { c.wall.enable = true; }, nullptr, false},
        // Each layer of a spiral begins where the one below ended: every run
        // slices the whole job.
        {"a spiralized wall", [](auto& c) { c.spiralize.vaseMode = true; }, nullptr, false, true},
        // The band's first layer, 3.9 to 4.0 mm, is cut above the slab's top.
        {"a band in the last layer that prints nothing",
         thickFirst,
         nullptr,
         false,
         false,
         3.93f,
         {{20, 100}, {60, 150}},
         2},
        {"a band of the last layer alone",
         thickFirst,
         nullptr,
         false,
         false,
         3.97f,
         {{20, 100}},
         2},
        {"a band at the top", thickFirst, nullptr, false, false, 3.9f, {{20, 100}, {40, 150}}, 1},
        {"a band of one layer", thickFirst, nullptr, false, false, 3.0f, {{10, 100}, {11, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg = machineConfig();
        cfg.layerHeight = 0.2f;
        cfg.primeTower.posX0 = 40;
        cfg.primeTower.posY0 = 40;
        c.set(cfg);
        const int raft = cfg.raft.enable ? qxslicer::raftLayerCount(cfg) : 0;
        const float top = c.slab > 0 ? c.slab : blockTop;
        const auto& steps = c.steps.empty() ? blockSteps : c.steps;
        std::vector<std::string> options = {"--model", model("models.qxm", models)};
        if (c.slab > 0) {
            options = {"--model", model("slab.qxm", {box(-10, -10, 0, 10, 10, c.slab)})};
        }
        if (c.twisted) {
            writeTwistedPrism(ws.file("prism.qxm"), top);
            options = {"--model", modelOption(ws.file("prism.qxm"))};
        }
        if (c.support) {
            options.insert(options.end(),
                           {"--model", model("support.qxm", {underCap}, 0, c.support)});
        }
        if (c.left) {
            options.insert(options.end(),
                           {"--model", model("left.qxm", {box(16, -5, 0, 22, 5, 3.4f)}, 1)});
        }
        const auto heights = [raft](const std::vector<std::pair<int, int>>& list) {
            std::string text;
            for (const auto& step : list) {
                text += std::to_string(step.first + raft) + "," +
                        std::to_string(step.second / 1000.0) + ";";
            }
            return text;
        };
        const std::string listText = heights(steps);
        std::vector<std::string> withList = options;
        withList.insert(withList.end(), {"--gradual-heights", listText});
        ProgramRun run = slice(withList);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<PrintedLayer> joined = printedLayers(text, cfg);

        const std::vector<qxslicer::LayerBand> bands =
            qxslicer::planLayerBands(qxslicer::parseStepList(listText), cfg, raft, top);
        ASSERT_EQ(bands.size(), c.bands);
        for (std::size_t k = 0; k < bands.size(); ++k) {
            const qxslicer::LayerBand& band = bands[k];
            SCOPED_TRACE("band " + std::to_string(k));
            // The whole job with the band's first layer and height.
            std::vector<std::string> whole = options;
            whole.insert(whole.end(),
                         {"--gradual-heights", heights({{1, band.firstHeight}, {2, band.height}})});
            run = slice(whole);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::vector<PrintedLayer> alone = printedLayers(text, cfg);
            // A band may print none of its layers.
            const int count =
                band.layerCount > 0
                    ? band.layerCount
                    : std::max(0, static_cast<int>(alone.size()) - raft - band.firstEngineLayer);
            if (k + 1 == bands.size()) {
                // The last band prints up to the top, as the run over the whole job.
                EXPECT_EQ(joined.size(),
                          static_cast<std::size_t>(raft + band.firstModelLayer + count));
            }
            for (int i = 0; i < count; ++i) {
                const std::size_t own = raft + band.firstModelLayer + i;
                const std::size_t other = raft + band.firstEngineLayer + i;
                SCOPED_TRACE("printed layer " + std::to_string(own + 1));
                ASSERT_LT(own, joined.size());
                ASSERT_LT(other, alone.size());
                const PrintedLayer& a = joined[own];
                const PrintedLayer& b = alone[other];
                EXPECT_NEAR(a.z, b.z, 1e-3);
                EXPECT_EQ(a.structures, b.structures);
                EXPECT_LE(farthestFrom(a, b), 0.05);
                EXPECT_LE(farthestFrom(b, a), 0.05);
                for (int t = 0; t < 2; ++t) {
                    EXPECT_NEAR(a.filament[t], b.filament[t], 0.01 * b.filament[t] + 1e-4)
                        << "extruder " << t;
                }
                if (i == 0) {
                    // The join: the nozzle as the run over the whole job has it.
                    EXPECT_EQ(a.tool, b.tool);
                    EXPECT_EQ(a.temp[0], b.temp[0]);
                    EXPECT_EQ(a.temp[1], b.temp[1]);
                    EXPECT_EQ(a.fan, b.fan);
                }
            }
        }
    }
}

// Pauses, temperatures and infill densities of a job with a list of layer
// heights count its printed layers, whichever band prints them.
TEST_F(SlicerProgramTest, PerLayerChangesCountTheLayersOfAllBands) {
    cfg.layerHeight = 0.2f;
    cfg.infill.sparseCombineCnt = 1;
    const ProgramRun run =
        slice({"--model", model("cube.qxm", {box(-10, -10, 0, 10, 10, 12)}), "--gradual-heights",
               "1,0.3;21,0.1;41,0.2;", "--pause-layers", "21,41,", "--reset-tempsR", "41,215;",
               "--reset-densitys", "30,0.8;36,0.15;"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> layers = layerTexts(text);
    ASSERT_EQ(layers.size(), 60u);
    expectPausesAt(layers, {21, 41});
    expectOnlyAt(layers, "M104 S215 T0", {41});
    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    expectDenser(back, {30, 32, 35}, {25, 38});
}

// A model with a few holes is mended, sliced and the mend said in the header
// and on standard error, as the cube without its top shows.
TEST_F(SlicerProgramTest, SmallDefectsAreMendedAndSaid) {
    writeBoxes(ws.file("cube.qxm"), {box(-5, -5, 0, 5, 5, 5)});
    const std::string cube = readText(ws.file("cube.qxm"));
    writeText(ws.file("open.qxm"), cube.substr(0, 16) + std::string("\x08\0\0\0\x1e\0\0\0", 8) +
                                       cube.substr(24, cube.size() - 24 - 6 * 4));
    const ProgramRun run = slice({"--model", modelOption(ws.file("open.qxm"))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string header = text.substr(0, text.find(";start"));
    EXPECT_NE(header.find(";warning: model " + ws.file("open.qxm") + " had 4 open edges"),
              std::string::npos)
        << header;
    EXPECT_NE(run.err.find("mended before slicing"), std::string::npos) << run.err;
    // The layer heights add up to the cube's, up to its mended top.
    const std::vector<float> values = layerValues();
    EXPECT_NEAR(std::accumulate(values.begin(), values.end(), 0.0f), 5.0f, 0.3f);
}

// A box with a slit across it, all the way round: the mend closes the part
// below and the part above, which stand apart, so nothing prints across the
// slit and the upper part prints in the air. The header and standard error
// name the heights below and above, and pauses the print never reaches.
TEST_F(SlicerProgramTest, AnEmptyStretchAndUnreachedPausesAreSaid) {
    std::vector<float> xyz;
    std::vector<uint32_t> indices;
    const struct {
        float z0, z1;
        uint32_t end[6]; // the bottom below the slit, the top above it
    } parts[] = {{0.0f, 4.5f, {0, 2, 3, 0, 3, 1}}, {5.5f, 10.0f, {4, 5, 7, 4, 7, 6}}};
    for (const auto& part : parts) {
        const uint32_t base = static_cast<uint32_t>(xyz.size() / 3);
        for (int i = 0; i < 8; ++i) {
            xyz.insert(xyz.end(),
                       {i & 1 ? 5.0f : -5.0f, i & 2 ? 5.0f : -5.0f, i & 4 ? part.z1 : part.z0});
        }
        // The four sides and one end: the side towards the slit stays open.
        for (uint32_t f :
             {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5}) {
            indices.push_back(base + f);
        }
        for (uint32_t f : part.end) {
            indices.push_back(base + f);
        }
    }
    writeQxm(ws.file("slit.qxm"), xyz, indices);
    const ProgramRun run =
        slice({"--model", modelOption(ws.file("slit.qxm")), "--pause-layers", "5,900,"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string header = text.substr(0, text.find(";start"));
    const std::size_t at = header.find(";empty_stretch:");
    ASSERT_NE(at, std::string::npos) << header;
    EXPECT_EQ(header.find(";empty_stretch:", at + 1), std::string::npos) << header;
    const std::size_t comma = header.find(',', at);
    const double below = std::stod(header.substr(at + 15, comma - at - 15));
    const double above = std::stod(header.substr(comma + 1));
    EXPECT_NEAR(below, 4.5, 0.2);
    EXPECT_NEAR(above, 5.7, 0.2);
    EXPECT_NE(run.err.find("qxslicer: warning: the part of the models at X -4.8 to 4.8, Y -4.8 to "
                           "4.8 mm starts at "),
              std::string::npos)
        << run.err;
    // The layer above the slit lays one strand: it says so, and the preview
    // draws it so, not as a band filling the slit.
    const std::vector<float> values = layerValues();
    const std::vector<PrintedLayer> printed = printedLayers(text, cfg);
    const ReadBack back = readBack(output);
    ASSERT_TRUE(back.loaded);
    ASSERT_EQ(back.layers.size(), values.size());
    ASSERT_EQ(printed.size(), values.size());
    std::size_t over = 0;
    while (over < printed.size() && printed[over].z < above - 1e-3) {
        ++over;
    }
    ASSERT_LT(over, values.size());
    EXPECT_FLOAT_EQ(values[over], 0.18f);
    EXPECT_LT(back.layerHeight(over), 0.2f);
    EXPECT_NE(header.find(";pause_beyond:900\n;layer_count:" + std::to_string(values.size())),
              std::string::npos)
        << header;
    EXPECT_NE(run.err.find("qxslicer: warning: pause layers 900 lie beyond"), std::string::npos)
        << run.err;
}

// A sphere of radius `r` standing on the plate at (cx, cy), its bands of
// faces between `gapFrom` and `gapTo` mm cut away (none when they are equal),
// added to `xyz` and `indices`. What is left of it: the top of the part
// below the cut, the bottom of the part above, and how far it reaches from
// its centre in x and y.
struct SphereLeft {
    float below = 0;
    float above = 0;
    float reach = 0;
};
SphereLeft addSphere(float cx, float cy, float r, float gapFrom, float gapTo,
                     std::vector<float>& xyz, std::vector<uint32_t>& indices) {
    constexpr int kRings = 40;
    constexpr int kSectors = 48;
    const uint32_t base = static_cast<uint32_t>(xyz.size() / 3);
    const double pi = std::acos(-1.0);
    for (int i = 0; i <= kRings; ++i) {
        const double polar = pi * i / kRings; // from the bottom pole up
        for (int j = 0; j < kSectors; ++j) {
            const double around = 2.0 * pi * j / kSectors;
            xyz.insert(xyz.end(), {cx + static_cast<float>(r * std::sin(polar) * std::cos(around)),
                                   cy + static_cast<float>(r * std::sin(polar) * std::sin(around)),
                                   static_cast<float>(r - r * std::cos(polar))});
        }
    }
    const auto at = [&](int i, int j) { return base + uint32_t(i * kSectors + j % kSectors); };
    const auto z = [&](uint32_t v) { return xyz[3 * v + 2]; };
    SphereLeft left;
    left.above = 2 * r;
    for (int i = 0; i < kRings; ++i) {
        // A band between two rings goes whole when its middle lies in the gap.
        const float low = z(at(i, 0));
        const float high = z(at(i + 1, 0));
        const float middle = (low + high) / 2.0f;
        if (middle > gapFrom && middle < gapTo) {
            continue;
        }
        if (middle <= gapFrom) {
            left.below = std::max(left.below, high);
        } else {
            left.above = std::min(left.above, low);
        }
        // The sectors' corners at 0 and 90 degrees reach out in x and y.
        for (int ring : {i, i + 1}) {
            left.reach = std::max(left.reach, xyz[3 * at(ring, 0)] - cx);
        }
        for (int j = 0; j < kSectors; ++j) {
            indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j), at(i, j),
                                           at(i, j + 1), at(i + 1, j + 1)});
        }
    }
    return left;
}

// A model with a band of its surface missing prints nothing there, and the
// part above prints in the air. That is said of that part, once, whatever
// else prints in those layers: beside a box in a file of its own or in the
// same file, with a prime tower, over a raft, and printed one at a time
// after another model. The header gives the part's place, the program says
// it. A box beside a whole sphere says nothing.
TEST_F(SlicerProgramTest, AModelsEmptyStretchIsSaidWhateverPrintsBesideIt) {
    SphereLeft sphere;
    {
        std::vector<float> xyz;
        std::vector<uint32_t> indices;
        sphere = addSphere(0, 0, 8, 6, 9, xyz, indices);
        writeQxm(ws.file("gapped.qxm"), xyz, indices);
        gridBox(box(14, -6, 0, 26, 6, 12), 1, xyz, indices);
        writeQxm(ws.file("gapped-and-box.qxm"), xyz, indices);
        xyz.clear();
        indices.clear();
        addSphere(0, 0, 8, 0, 0, xyz, indices);
        writeQxm(ws.file("whole.qxm"), xyz, indices);
    }
    writeBoxes(ws.file("box.qxm"), {box(14, -6, 0, 26, 6, 12)});
    const std::string gapped = modelOption(ws.file("gapped.qxm"));
    const std::string boxBeside = modelOption(ws.file("box.qxm"));
    const struct Case {
        const char* name;
        std::vector<std::string> models;
        bool tower;
        bool raft;
        bool stretch;
    } cases[] = {
        {"alone", {gapped}, false, false, true},
        {"beside a box", {gapped, boxBeside}, false, false, true},
        {"in one file with a box",
         {modelOption(ws.file("gapped-and-box.qxm"))},
         false,
         false,
         true},
        {"with a prime tower", {gapped}, true, false, true},
        {"beside a box over a raft, with a prime tower", {gapped, boxBeside}, true, true, true},
        {"one at a time, after a box",
         {modelOption(ws.file("box.qxm"), 0, "model", 0),
          modelOption(ws.file("gapped.qxm"), 0, "model", 1)},
         false,
         false,
         true},
        {"a whole sphere beside a box",
         {modelOption(ws.file("whole.qxm")), boxBeside},
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.primeTower.enable = c.tower;
        cfg.primeTower.posX0 = -40;
        cfg.primeTower.posY0 = 40;
        cfg.raft.enable = c.raft;
        std::vector<std::string> options;
        for (const std::string& m : c.models) {
            options.insert(options.end(), {"--model", m});
        }
        const ProgramRun run = slice(options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string header = text.substr(0, text.find(";start"));
        const std::vector<std::string> stretches = headerValues(text, ";empty_stretch:");
        if (!c.stretch) {
            EXPECT_TRUE(stretches.empty()) << header;
            EXPECT_EQ(run.err.find("nothing"), std::string::npos) << run.err;
            continue;
        }
        ASSERT_EQ(stretches.size(), 1u) << header;
        double v[6];
        ASSERT_EQ(std::sscanf(stretches[0].c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2],
                              &v[3], &v[4], &v[5]),
                  6)
            << stretches[0];
        // Over a raft the models stand higher by the raft and its gap, as
        // the header says for the application to find the part's model.
        const double lift = c.raft ? v[0] - sphere.below : 0.0;
        EXPECT_GT(lift, c.raft ? 1.0 : -0.01);
        const auto& r = cfg.raft;
        const double raftTop = r.bottomHeight * r.bottomLayerCnt +
                               r.middleHeight * r.middleLayerCnt + r.topHeight * r.topLayerCnt;
        EXPECT_EQ(headerValues(text, ";models_base:"),
                  c.raft ? std::vector<std::string>{qxslicer::number(raftTop + r.liftHeight, 3)}
                         : std::vector<std::string>{})
            << header;
        EXPECT_NEAR(v[0] - lift, sphere.below, 0.25);
        EXPECT_NEAR(v[1] - lift, sphere.above, 0.45);
        // The box of the lines of the part above: within its outline by
        // half a path.
        const double reach = sphere.reach - cfg.pathWidth / 2;
        const double box[4] = {-reach, -reach, reach, reach};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(v[2 + k], box[k], 0.1) << stretches[0];
        }
        const std::string said = "qxslicer: warning: the part of the models at X " +
                                 qxslicer::number(v[2], 1) + " to " + qxslicer::number(v[4], 1) +
                                 ", Y " + qxslicer::number(v[3], 1) + " to " +
                                 qxslicer::number(v[5], 1) + " mm starts at ";
        const std::size_t told = run.err.find(said);
        EXPECT_NE(told, std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(said, told + 1), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("it prints in the air"), std::string::npos) << run.err;
    }
}

// A slab held over a block by a support mesh, with nothing of the model
// between them: the slab stands on the supports, not in the air, and prints
// apart from the block. Without the supports it prints in the air.
TEST_F(SlicerProgramTest, APartAboveAStretchStandsOnSupportsWhereTheyHoldIt) {
    const std::string stack =
        model("stack.qxm", {box(-10, -10, 0, 10, 10, 4), box(-10, -10, 8, 10, 10, 12)});
    for (const bool supported : {true, false}) {
        SCOPED_TRACE(supported ? "supported" : "not supported");
        std::vector<std::string> options = {"--model", stack};
        if (supported) {
            options.insert(
                options.end(),
                {"--model", model("support.qxm", {box(-9, -9, 4, 9, 9, 8)}, 0, "line-support")});
        }
        const ProgramRun run = slice(options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> stretches = headerValues(text, ";empty_stretch:");
        ASSERT_EQ(stretches.size(), 1u) << text.substr(0, text.find(";start"));
        const std::string& line = stretches[0];
        EXPECT_EQ(line.size() > 9 && line.compare(line.size() - 9, 9, ",supports") == 0, supported)
            << line;
        EXPECT_NE(run.err.find(supported ? "it stands on supports alone" : "it prints in the air"),
                  std::string::npos)
            << run.err;
    }
}

// A square ring `outer` wide round a hole `hole` wide, about (0, 0): four
// boxes that meet.
std::vector<Box> squareRing(float outer, float hole, float z0, float z1) {
    const float o = outer / 2;
    const float h = hole / 2;
    return {box(-o, -o, z0, -h, o, z1), box(h, -o, z0, o, o, z1), box(-h, -o, z0, h, -h, z1),
            box(-h, h, z0, h, o, z1)};
}

// The top of the first layer (0.27 mm, then 0.18 mm) whose middle lies above `bottom`.
double firstTopAbove(double bottom) {
    double top = 0.27;
    while (top - 0.09 <= bottom) {
        top += 0.18;
    }
    return top;
}

// A part of the models that starts with nothing under it, beside, around or
// above other models, is told once with the height of what lies under its
// area (the plate's 0 where nothing does), where it starts and the box of its
// lines; a part lifted onto supports alone stands on them. What rests on
// something anywhere says nothing: a cap on a column, a bridge over two
// pillars, boxes side by side, the example models.
TEST_F(SlicerProgramTest, APartThatStartsOnNothingIsToldWithWhatLiesUnderIt) {
    const float half = cfg.pathWidth / 2; // the lines run this far inside the outline
    std::vector<float> xyz;
    std::vector<uint32_t> indices;
    const SphereLeft sphere = addSphere(0, 0, 15, 11, 17, xyz, indices);
    writeQxm(ws.file("sphere-gap.qxm"), xyz, indices);
    // The sphere's outline at the middle of the first layer above its gap.
    const double above = firstTopAbove(sphere.above);
    const double middle = above - 0.09 - 15.0;
    const float reach = static_cast<float>(std::sqrt(15.0 * 15.0 - middle * middle)) - half;
    const std::string gapped = modelOption(ws.file("sphere-gap.qxm"));

    std::vector<Box> ringPost = squareRing(30, 14, 15, 20);
    ringPost.push_back(box(-3, -3, 0, 3, 3, 30));
    // An example model of the application folder, moved along x.
    const auto example = [&](const std::string& name, float dx) {
        const std::shared_ptr<qxmesh::Mesh> mesh = qxmesh::MeshLoader::loadMesh(
            std::string(QX_EXAMPLE_DIR) + "/" + name, nullptr, nullptr);
        EXPECT_TRUE(mesh) << name;
        std::vector<float> points;
        for (const qxmesh::Vector3& v : mesh ? mesh->vertices : std::vector<qxmesh::Vector3>()) {
            points.insert(points.end(), {v.x + dx, v.y, v.z});
        }
        writeQxm(ws.file(name + ".qxm"), points, mesh ? mesh->indices : std::vector<uint32_t>());
        return modelOption(ws.file(name + ".qxm"));
    };

    struct Told {
        double below;
        double above;
        float box[4];
        bool supports;
    };
    const struct Case {
        const char* name;
        std::vector<std::string> models;
        std::vector<Told> told;
    } cases[] = {
        {"a ring round a post, in one file",
         {model("ring-post.qxm", ringPost)},
         {{0, firstTopAbove(15), {-15 + half, -15 + half, 15 - half, 15 - half}, false}}},
        {"a slab beside a column",
         {model("column.qxm", {box(-30, -5, 0, -20, 5, 30)}),
          model("slab.qxm", {box(-10, -10, 15, 10, 10, 18)})},
         {{0, firstTopAbove(15), {-10 + half, -10 + half, 10 - half, 10 - half}, false}}},
        {"a gapped sphere 0.8 mm from a box",
         {gapped, model("near.qxm", {box(sphere.reach + 0.8f, -10, 0, sphere.reach + 20, 10, 25)})},
         {{sphere.below, above, {-reach, -reach, reach, reach}, false}}},
        {"a gapped sphere inside a tall frame",
         {gapped, model("frame-tall.qxm", squareRing(60, 40, 0, 25))},
         {{sphere.below, above, {-reach, -reach, reach, reach}, false}}},
        {"a gapped sphere inside a low frame",
         {gapped, model("frame-low.qxm", squareRing(60, 40, 0, 5))},
         {{sphere.below, above, {-reach, -reach, reach, reach}, false}}},
        {"a slab lifted onto its own supports",
         {model("lifted.qxm", {box(-10, -10, 10, 10, 10, 14)}),
          model("lifted-support.qxm", {box(-9, -9, 0, 9, 9, 10)}, 0, "line-support")},
         {{0, firstTopAbove(10), {-10 + half, -10 + half, 10 - half, 10 - half}, true}}},
        {"a mushroom",
         {model("mushroom.qxm", {box(-3, -3, 0, 3, 3, 10), box(-12, -12, 10, 12, 12, 14)})},
         {}},
        {"a bridge over two pillars",
         {model("bridge.qxm", {box(-15, -3, 0, -9, 3, 10), box(9, -3, 0, 15, 3, 10),
                               box(-15, -3, 10, 15, 3, 13)})},
         {}},
        {"two boxes side by side",
         {model("left.qxm", {box(-20, -10, 0, -1, 10, 10)}),
          model("right.qxm", {box(1, -10, 0, 20, 10, 10)})},
         {}},
        {"the example models", {example("Cube 20mm.stl", -15), example("Cylinder.stl", 15)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = sliceModels(c.models);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> stretches = headerValues(text, ";empty_stretch:");
        ASSERT_EQ(stretches.size(), c.told.size()) << text.substr(0, text.find(";start"));
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            const Told& t = c.told[i];
            double v[6];
            ASSERT_EQ(std::sscanf(stretches[i].c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1],
                                  &v[2], &v[3], &v[4], &v[5]),
                      6)
                << stretches[i];
            EXPECT_NEAR(v[0], t.below, 0.2) << stretches[i];
            EXPECT_NEAR(v[1], t.above, 0.01) << stretches[i];
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(v[2 + k], t.box[k], 0.1) << stretches[i];
            }
            const bool supports = stretches[i].find(",supports") != std::string::npos;
            EXPECT_EQ(supports, t.supports) << stretches[i];
        }
        if (c.told.empty()) {
            EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
        }
    }
}

// A body that never stands on anything is told whatever its lowest layer:
// a ball from its point, walls too thin to be told for their width, each
// with where it starts, over the plate, and its box. A ball on the plate and
// a chin (a ball hung on a column's side, its bottom a point on nothing that
// joins the column higher up) say nothing.
TEST_F(SlicerProgramTest, ABodyHangingInTheAirIsToldWhateverItsLowestLayer) {
    const float half = cfg.pathWidth / 2;
    // A whole ball of radius `r` whose bottom stands at `bottom` over (cx, cy).
    const auto ballModel = [&](const std::string& name, float cx, float cy, float r, float bottom) {
        std::vector<float> xyz;
        std::vector<uint32_t> indices;
        addSphere(cx, cy, r, 0, 0, xyz, indices);
        for (std::size_t i = 2; i < xyz.size(); i += 3) {
            xyz[i] += bottom;
        }
        writeQxm(ws.file(name), xyz, indices);
        return modelOption(ws.file(name));
    };
    // A sphere with a band of its surface gone, turned 45 degrees about x
    // through its centre and set on the plate: its upper part starts as a
    // sliver over the gap, where its lowest vertex lies.
    float turnedStart[3] = {0, 0, 1e9f};
    const std::string turned = [&] {
        std::vector<float> xyz;
        std::vector<uint32_t> indices;
        const SphereLeft left = addSphere(0, 0, 15, 11, 17, xyz, indices);
        const float c = std::cos(0.7853982f);
        float lowest = 1e9f;
        std::vector<bool> upper;
        for (std::size_t i = 0; i < xyz.size(); i += 3) {
            upper.push_back(xyz[i + 2] >= left.above - 1e-3f);
            const float y = xyz[i + 1];
            const float z = xyz[i + 2] - 15;
            xyz[i + 1] = c * y - c * z;
            xyz[i + 2] = c * y + c * z;
            lowest = std::min(lowest, xyz[i + 2]);
        }
        for (std::size_t i = 0; i < xyz.size(); i += 3) {
            xyz[i + 2] -= lowest;
            if (upper[i / 3] && xyz[i + 2] < turnedStart[2]) {
                std::copy(&xyz[i], &xyz[i] + 3, turnedStart);
            }
        }
        writeQxm(ws.file("turned.qxm"), xyz, indices);
        return modelOption(ws.file("turned.qxm"));
    }();
    const std::string column = model("column.qxm", {box(-30, -5, 0, -20, 5, 30)});
    const float walls[5][2] = {{-12, -11.2f}, {-6, -4.8f}, {0, 1.6f}, {6, 8}, {12, 14.4f}};
    std::vector<Box> wallBoxes;
    for (const auto& w : walls) {
        wallBoxes.push_back(box(w[0], -15, 15, w[1], 15, 20));
    }
    const struct Case {
        const char* name;
        std::vector<std::string> models;
        int told; // parts; -1: the turned sphere's one
    } cases[] = {
        {"a ball beside a column", {column, ballModel("ball.qxm", 10, 0, 8, 12)}, 1},
        {"thin walls beside a column", {column, model("walls.qxm", wallBoxes)}, 5},
        {"a gapped sphere turned on its side", {turned}, -1},
        {"a ball on the plate beside a column",
         {column, ballModel("standing.qxm", 10, 0, 8, 0)},
         0},
        {"a chin",
         {model("post.qxm", {box(-10, -5, 0, 0, 5, 30)}), ballModel("chin.qxm", 4, 0, 5, 10)},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = sliceModels(c.models);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> stretches = headerValues(text, ";empty_stretch:");
        ASSERT_EQ(stretches.size(), static_cast<std::size_t>(std::abs(c.told)))
            << text.substr(0, text.find(";start"));
        std::vector<std::array<double, 6>> parts;
        for (const std::string& line : stretches) {
            std::array<double, 6> v{};
            ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2],
                                  &v[3], &v[4], &v[5]),
                      6)
                << line;
            EXPECT_EQ(line.find(",supports"), std::string::npos) << line;
            parts.push_back(v);
        }
        // (The ball's poles leave its mesh open: it is mended, and said so.)
        EXPECT_EQ(run.err.find("it prints in the air") != std::string::npos, c.told != 0)
            << run.err;
        if (c.told == 1) {
            // The ball's point: its first layer whose lines the engine prints.
            const std::array<double, 6>& v = parts[0];
            EXPECT_NEAR(v[0], 0, 1e-3);
            EXPECT_GE(v[1], firstTopAbove(12) - 1e-3);
            EXPECT_LE(v[1], firstTopAbove(12) + 0.6);
            EXPECT_NEAR((v[2] + v[4]) / 2, 10, 0.3);
            EXPECT_NEAR((v[3] + v[5]) / 2, 0, 0.3);
            EXPECT_LT(v[4] - v[2], 4.0);
            continue;
        }
        if (c.told == -1) {
            // The turned sphere's upper part, from its lowest point.
            const std::array<double, 6>& v = parts[0];
            EXPECT_GE(v[1], turnedStart[2]);
            EXPECT_LE(v[1], turnedStart[2] + 0.6);
            EXPECT_LT(v[0], v[1] - 1.0);
            EXPECT_NEAR((v[2] + v[4]) / 2, turnedStart[0], 3.0);
            EXPECT_NEAR((v[3] + v[5]) / 2, turnedStart[1], 1.0);
            continue;
        }
        if (c.told == 0) {
            continue;
        }
        std::sort(parts.begin(), parts.end(),
                  [](const std::array<double, 6>& a, const std::array<double, 6>& b) {
                      return a[2] < b[2];
                  });
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const std::array<double, 6>& v = parts[static_cast<std::size_t>(i)];
            EXPECT_NEAR(v[0], 0, 1e-3);
            EXPECT_NEAR(v[1], firstTopAbove(15), 0.01);
            const double box[4] = {walls[i][0] + half, -15 + half, walls[i][1] - half, 15 - half};
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(v[2 + k], box[k], 0.15) << k;
            }
        }
    }
}

// A cube with one corner of a face typed as another corner: the face cuts
// through the cube, and the mend leaves the surface open. The engine closes
// each layer's outline across its gaps, so the whole cube prints; told not
// to close open outlines, it leaves the layers whose outline is open empty.
TEST_F(SlicerProgramTest, OutlinesTheMendLeavesOpenAreClosed) {
    // The first face's corner at (-10, -10, 0) became the one above it.
    writeQxm(ws.file("torn.qxm"), {-10, -10, 20, -10, 10, 0,  10, -10, 0,  10,  10,  0,
                                   10,  -10, 20, -10, 10, 20, 10, 10,  20, -10, -10, 0},
             {0, 1, 2, 2, 1, 3, 0, 4, 5, 4, 6, 5, 7, 2, 0, 2, 4, 0,
              1, 5, 3, 3, 5, 6, 7, 0, 1, 1, 0, 5, 2, 3, 4, 3, 6, 4});
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "left open");
        cfg.fixOpenPoly.enable = close;
        const ProgramRun run = slice({"--model", modelOption(ws.file("torn.qxm"))});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(" open edges are left"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("outline is closed across its gaps") != std::string::npos, close)
            << run.err;
        const std::vector<float> values = layerValues();
        const float top = std::accumulate(values.begin(), values.end(), 0.0f);
        if (close) {
            EXPECT_NEAR(top, 20.0f, 0.2f);
        } else {
            EXPECT_LT(top, 15.0f);
        }
    }
}

// A run that fails leaves a reason of one line and no G-code, not even an old one.
TEST_F(SlicerProgramTest, FailuresGiveAReasonAndNoGcode) {
    writeBoxes(ws.file("cube.qxm"), {box(-5, -5, 0, 5, 5, 5)});
    const std::string cube = readText(ws.file("cube.qxm"));
    writeText(ws.file("empty.qxm"), cube.substr(0, 16) + std::string(8, '\0'));
    writeText(ws.file("cut.qxm"), cube.substr(0, cube.size() / 2));
    writeBoxes(ws.file("flat.qxm"), {box(-5, -5, 0, 5, 5, 0)});
    writeText(ws.file("damaged.cfg"), "layerHeight = 0.2\n[platform\nsizeX = 220\n");
    // An engine that writes some layers of G-code, then gives up: what was
    // rewritten of them while it ran must not stay.
    writeText(ws.file("half-engine"),
              "#!/bin/sh\n"
              "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
              "printf ';LAYER:0\\nG0 X0 Y0 Z0.2\\nG1 X5 E1\\n' > \"$out\"\n"
              "sleep 0.2\n"
              "echo '[ERROR] the engine gave up' >&2\n"
              "exit 3\n");
    ASSERT_EQ(chmod(ws.file("half-engine").c_str(), 0755), 0);
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string env;
        std::string reason;
    } cases[] = {
        {"empty mesh", {"--model", modelOption(ws.file("empty.qxm"))}, "", "no triangles"},
        {"truncated mesh", {"--model", modelOption(ws.file("cut.qxm"))}, "", "damaged"},
        {"missing mesh", {"--model", modelOption(ws.file("none.qxm"))}, "", "not found"},
        {"nothing to print",
         {"--model", modelOption(ws.file("flat.qxm"))},
         "",
         "encloses no volume"},
        {"missing engine",
         {"--model", modelOption(ws.file("cube.qxm"))},
         "QXSLICER_ENGINE=" + ws.file("no-engine"),
         "cannot be run"},
        {"engine failing halfway",
         {"--model", modelOption(ws.file("cube.qxm"))},
         "QXSLICER_ENGINE=" + ws.file("half-engine"),
         "the slicing engine failed: the engine gave up"},
        {"unknown option",
         {"--model", modelOption(ws.file("cube.qxm")), "--colour", "red"},
         "",
         "bad parameter file: unknown option"},
        {"bad step list",
         {"--model", modelOption(ws.file("cube.qxm")), "--reset-tempsR", "5;"},
         "",
         "bad parameter file"},
        {"x3g", {"-X", output, "--model", modelOption(ws.file("cube.qxm"))}, "", "X3G"},
        // The last settings file named is the one read.
        {"damaged settings",
         {"--config", ws.file("damaged.cfg"), "--model", modelOption(ws.file("cube.qxm"))},
         "",
         "cannot read the settings file: "},
        {"missing settings",
         {"--config", ws.file("none.cfg"), "--model", modelOption(ws.file("cube.qxm"))},
         "",
         "cannot read the settings file: fail to open file " + ws.file("none.cfg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(output, ";an old G-code\n");
        const ProgramRun run = slice(c.options, c.env);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(exists(output));
    }

    // A parameter file that is not one, and none at all.
    for (const char* params : {"-G out.gcode\n", ""}) {
        writeText(ws.file("broken.txt"), params);
        const ProgramRun run = runProgram(ws.file("broken.txt"), ws.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("bad parameter file"), std::string::npos) << run.err;
    }
    EXPECT_NE(runProgram(ws.file("missing.txt"), ws.path()).exitCode, 0);
}

// A printer stops at the ends of its axes and prints the rest there: a job
// that would extrude beyond them is refused, saying where it reaches; one
// that fits to the limit prints. So is a job whose models all lie below the
// middle of the first layer, where the engine cuts it, and one whose layers
// are taller than its paths are wide.
TEST_F(SlicerProgramTest, OnlyJobsInsideTheMachinePrint) {
    const struct {
        const char* name;
        Box model;
        float layer;        // the first layer's height too
        std::string reason; // empty when it prints
        float width = 0.4f; // of the paths
    } cases[] = {
        {"taller than the machine", box(-5, -5, 0, 5, 5, 250), 0.2f,
         "the models reach 250 mm high, above the machine's 220 mm"},
        {"partly off the plate", box(100, -5, 0, 120, 5, 2), 0.2f,
         "the models reach X 100 to 120 mm, beyond the plate's -110 to 110 mm"},
        // Every way at once, not only the first found.
        {"beyond in X, Y and Z", box(-150, -120, 0, 150, 120, 250), 0.2f,
         "the models reach X -150 to 150 mm, beyond the plate's -110 to 110 mm; Y -120 to 120 "
         "mm, beyond the plate's -110 to 110 mm; 250 mm high, above the machine's 220 mm\n"},
        // A sunk model is judged by what is printed of it.
        {"sunk and partly off the plate", box(100, -5, -1, 120, 5, 2), 0.2f,
         "the print does not fit the plate (beside it: the models, the skirt or brim): it "
         "reaches X 92.6 to 127.4 mm, the plate -110 to 110 mm"},
        {"skirt beyond the edge", box(-5, 100, 0, 5, 108, 2), 0.2f,
         "the print does not fit the plate (beside it: the skirt or brim): it reaches Y "},
        {"below the first layer's middle", box(-10, -10, 0, 10, 10, 0.14f), 0.3f,
         "the models are too thin to print: 0.14 mm high, below the middle of the first layer "
         "at 0.15 mm"},
        {"layers taller than the paths are wide", box(-10, -10, 0, 10, 10, 10), 0.5f,
         "the first layer's height of 0.5 mm is more than the path width of 0.4 mm"},
        {"just taller than the machine", box(-5, -5, 0, 5, 5, 220.01f), 1.0f,
         "the models reach 220.01 mm high, above the machine's 220 mm", 1.0f},
        {"as tall as the machine", box(-5, -5, 0, 5, 5, 220), 1.0f, "", 1.0f},
        // The layer from 219.84 mm is cut at its middle, under the top: it
        // ends at the machine's height.
        {"as tall as the machine, its last layer thinner", box(-5, -5, 0, 5, 5, 220), 0.24f, ""},
        {"sunk into the plate", box(-5, -5, -5, 5, 5, 5), 0.2f, ""},
        {"just over the first layer's middle", box(-10, -10, 0, 10, 10, 0.16f), 0.3f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.layerHeight = cfg.firstLayerHeight = c.layer;
        cfg.pathWidth = c.width;
        writeText(output, ";an old G-code\n");
        const ProgramRun run = slice({"--model", model("model.qxm", {c.model})});
        if (!c.reason.empty()) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.find("qxslicer: " + c.reason), 0u) << run.err;
            EXPECT_FALSE(exists(output));
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const ReadBack back = readBack(output);
        ASSERT_TRUE(back.hasRange);
        EXPECT_NEAR(back.range.max.z, std::min(c.model.max.z, 220.0f), c.layer);
        EXPECT_LE(back.range.max.z, 220.005f);
        EXPECT_GE(back.range.min.x, -110.0f);
        EXPECT_LE(back.range.max.x, 110.0f);
    }
}

// A prime tower near an edge of the plate, with a raft, a brim or a skirt
// round it: standing where the checks before slicing put the limit it
// prints up to the plate's edge, and a little further out it is refused at
// once, before the engine runs, naming what is laid round the tower. The
// application's tower spot and its check before slicing count with the same
// figures (qxslicer::printReach, towerFeet).
TEST_F(SlicerProgramTest, ATowerWithWhatIsLaidRoundItStopsAtThePlatesEdge) {
    struct Edge {
        const char* name;
        int axis;
        float sign;
    };
    const Edge edges[] = {{"left", 0, -1}, {"right", 0, 1}, {"front", 1, -1}, {"back", 1, 1}};
    struct Surround {
        const char* name;
        std::function<void(qxslicer::slicer_config_t&)> set;
        const char* said;
    };
    const Surround surrounds[] = {
        {"raft", [](qxslicer::slicer_config_t& c) { c.raft.enable = true; }, "the raft around"},
        {"brim", [](qxslicer::slicer_config_t& c) { c.brim.state = 0; }, "the brim around"},
        {"skirt", [](qxslicer::slicer_config_t& c) { c.preExtrude.margin = 3; },
         "the skirt around"},
    };
    const std::string cube = model("cube.qxm", {box(-5, -5, 0, 5, 5, 3)});
    for (const Surround& surround : surrounds) {
        cfg = machineConfig();
        cfg.primeTower.enable = true;
        cfg.primeTower.outerSize0 = 15;
        cfg.primeTower.innerSize0 = 10;
        cfg.primeTower.bottomSizeRatio0 = 25.0f / 15.0f;
        surround.set(cfg);
        const float reach = qxslicer::printReach(cfg, qxslicer::SmallBase::No, 0).least;
        const std::vector<qxslicer::FitBox> feet = qxslicer::towerFeet(cfg, {}, 3);
        ASSERT_EQ(feet.size(), 1u);
        const float limit = 110 - reach - (feet[0].max[0] - feet[0].min[0]) / 2;
        for (const Edge& edge : edges) {
            SCOPED_TRACE(std::string(surround.name) + " at the " + edge.name + " edge");
            float* at[] = {&cfg.primeTower.posX0, &cfg.primeTower.posY0};
            *at[1 - edge.axis] = 20;
            *at[edge.axis] = edge.sign * (limit - 0.3f);
            ProgramRun run = slice({"--model", cube});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            double farthest = 0;
            for (const PrintedLayer& layer : printedLayers(text, cfg)) {
                for (const PrintedLayer::Move& m : layer.moves) {
                    const double ends[] = {edge.axis == 0 ? m.x0 : m.y0,
                                           edge.axis == 0 ? m.x1 : m.y1};
                    for (double end : ends) {
                        farthest = std::max(farthest, end * edge.sign);
                    }
                }
            }
            // The figures are the engine's to the hundredth of a millimetre.
            EXPECT_NEAR(farthest, 110 - 0.3, 0.02);

            // Refused before the engine runs: with no engine the reason is the same.
            *at[edge.axis] = edge.sign * (limit + 0.3f);
            run = slice({"--model", cube}, "QXSLICER_ENGINE=" + ws.file("no-engine"));
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.find(std::string("qxslicer: ") + surround.said +
                                   " the prime tower reaches " + (edge.axis == 0 ? "X " : "Y ")),
                      0u)
                << run.err;
        }
    }
}

// The command line of a process, empty when it is gone: processes end while
// /proc is read.
std::string commandLineOf(const std::string& pid) {
    std::string text;
    std::FILE* file = std::fopen(("/proc/" + pid + "/cmdline").c_str(), "rb");
    if (file) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// The engine processes whose command line names the folder.
std::vector<pid_t> enginesIn(const std::string& folder) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0) {
            continue;
        }
        const std::string cmdline = commandLineOf(entry->d_name);
        if (cmdline.find(folder) != std::string::npos &&
            cmdline.find(" slice ") != std::string::npos) {
            found.push_back(pid);
        }
    }
    closedir(proc);
    return found;
}

// How a process ended, from its wait status.
std::string endOf(int status) {
    if (WIFEXITED(status)) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    return WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                               : "status " + std::to_string(status);
}

// Of one run, and of the runs of three bands of layer heights going at once.
TEST_F(SlicerProgramTest, AStoppedProgramLeavesNoEngineBehind) {
    // The engines are held from their start: each stops itself before it
    // runs the engine. A band's engine lives a second or two, and this test,
    // one thread among a loaded machine's many, may look at the processes
    // too seldom to find all of them alive at one look, or may stop the
    // program only after its job is done; held, the engines are there
    // whenever it looks. A stopped engine is killed as a running one is.
    const std::string heldEngine = ws.file("held-engine");
    writeText(heldEngine, "#!/bin/sh\nkill -STOP $$\nexec CuraEngine \"$@\"\n");
    ASSERT_EQ(chmod(heldEngine.c_str(), 0755), 0);
    const struct {
        int signal;
        const char* heights;
        std::size_t engines; // running at once
    } cases[] = {{SIGKILL, "", 1},
                 {SIGTERM, "", 1},
                 {SIGTERM, "40,0.08;80,0.06;", std::size_t(qxslicer::bandRunsAtOnce(3))},
                 {SIGKILL, "40,0.08;80,0.06;", std::size_t(qxslicer::bandRunsAtOnce(3))}};
    for (const auto& c : cases) {
        const int signal = c.signal;
        SCOPED_TRACE(std::to_string(signal) + " " + c.heights);
        Workspace tmp;
        writeConfig(ws.file("settings.cfg"), cfg);
        // The block reaches into every band, so that each band has an engine.
        std::vector<std::string> args = {
            "-G",       output,
            "--config", ws.file("settings.cfg"),
            "--model",  model("block.qxm", {box(-20, -20, 0, 20, 20, 100)})};
        if (*c.heights) {
            args.insert(args.end(), {"--gradual-heights", c.heights});
        }
        writeParams(ws.file("params.txt"), args);
        const pid_t program =
            startProgram(ws.file("params.txt"), ws.path(), tmp.path(), heldEngine);
        // Wait until the engines run: every engine seen counts, as none can end.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::set<pid_t> seen;
        while (seen.size() < c.engines && std::chrono::steady_clock::now() < deadline) {
            for (const pid_t engine : enginesIn(tmp.path())) {
                seen.insert(engine);
            }
            int ended = 0;
            ASSERT_EQ(waitpid(program, &ended, WNOHANG), 0)
                << "the program ended early (" << endOf(ended) << ", " << seen.size()
                << " engines seen): " << readText(ws.file("program.err"));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (seen.size() != c.engines) {
            kill(program, SIGKILL); // and with it the engines it holds
            waitpid(program, nullptr, 0);
        }
        ASSERT_EQ(seen.size(), c.engines);
        kill(program, signal);
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        if (signal == SIGTERM) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 1);
            EXPECT_NE(readText(ws.file("program.err")).find("stopped"), std::string::npos);
        }
        const auto gone = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!enginesIn(tmp.path()).empty() && std::chrono::steady_clock::now() < gone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::vector<pid_t> left = enginesIn(tmp.path());
        EXPECT_TRUE(left.empty());
        for (const pid_t engine : left) {
            kill(engine, SIGKILL); // not left stopped after this test
        }
        EXPECT_FALSE(exists(output));
        if (signal == SIGTERM) {
            // Its working folder went with it.
            EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
        }
    }
}

// A run killed outright leaves its working folder; the next run removes the
// folders of processes that are gone, and nothing else.
TEST_F(SlicerProgramTest, TheNextRunRemovesTheFoldersOfKilledRuns) {
    namespace fs = std::filesystem;
    const pid_t gone = fork();
    if (gone == 0) {
        _exit(0);
    }
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = "qxslicer-" + std::to_string(gone) + "-abc123";
    const std::string live = "qxslicer-" + std::to_string(getpid()) + "-def456";
    const std::string link = "qxslicer-" + std::to_string(gone) + "-lnk789";
    Workspace other; // somebody else's folder that a link in the temporary folder leads to
    writeText(other.file("keep.txt"), "keep");
    for (const std::string& folder : {dead, live, std::string("qxslicer-notes")}) {
        fs::create_directory(ws.file(folder));
        writeText(ws.file(folder + "/model.stl"), "solid");
    }
    fs::create_symlink(other.file("keep.txt"), ws.file(dead + "/linked.txt"));
    fs::create_symlink(other.path(), ws.file(link));

    const ProgramRun run = slice({"--model", model("cube.qxm", {box(-5, -5, 0, 5, 5, 5)})});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(ws.file(dead)));
    EXPECT_TRUE(fs::exists(ws.file(live + "/model.stl")));
    EXPECT_TRUE(fs::exists(ws.file("qxslicer-notes/model.stl")));
    EXPECT_TRUE(fs::is_symlink(ws.file(link)));
    EXPECT_EQ(readText(other.file("keep.txt")), "keep");
    // And its own folder went at its end.
    for (const auto& entry : fs::directory_iterator(ws.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.rfind("qxslicer-", 0) != 0 || name == live || name == link ||
                    name == "qxslicer-notes")
            << name;
    }
}

} // namespace

// A wipe machine's purge line runs 3 mm inside the back edge of the 220 mm
// plate, from X 100 leftwards for 120 mm. A cube whose first layer lies on
// its way at the back, in the middle or on the right, sends it to the front
// edge or the other end; one at the front leaves it where it was. Either way
// the strand keeps clear of the cube's first layer.
TEST_F(SlicerProgramTest, ThePurgeLineKeepsClearOfTheFirstLayer) {
    cfg.wipeExtrude.enable = true;
    cfg.wipeExtrude.startAtMinX = false;
    cfg.wipeExtrude.startAtMinY = false;
    cfg.preExtrude.length0 = 120;
    const struct {
        const char* name;
        Box cube;
        float y; // where the strand runs
    } cases[] = {
        {"at the back in the middle", box(-10, 90, 0, 10, 110, 5), -107},
        {"at the back on the right", box(90, 90, 0, 110, 110, 5), 107},
        {"at the front", box(-10, -110, 0, 10, -90, 5), 107},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(slice({"--model", model("cube.qxm", {c.cube})}).exitCode, 0);
        // The strand: the start code's one extruding move, after the move to
        // where it starts.
        const std::size_t start = text.find(";start\n");
        const std::size_t layer = text.find(";layer:");
        const std::size_t strand =
            text.find(" E", text.find("\nG1 X", text.find("G92 E0\n", start)));
        ASSERT_LT(strand, layer) << text.substr(start, 800);
        const std::size_t to = text.rfind("\nG1 X", strand);
        const std::size_t from = text.rfind("\nG1 X", to - 1);
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + from, "\nG1 X%f Y%f", &x0, &y0), 2);
        ASSERT_EQ(std::sscanf(text.c_str() + to, "\nG1 X%f Y%f", &x1, &y1), 2);
        EXPECT_FLOAT_EQ(y0, c.y);
        EXPECT_FLOAT_EQ(y1, c.y);
        EXPECT_NEAR(std::fabs(x1 - x0), 120, 1e-3);
        const bool besideInY = c.y - 0.8f > c.cube.max.y + 1 || c.y + 0.8f < c.cube.min.y - 1;
        const bool besideInX =
            std::min(x0, x1) > c.cube.max.x + 1 || std::max(x0, x1) < c.cube.min.x - 1;
        EXPECT_TRUE(besideInY || besideInX) << "from X " << x0 << " to " << x1 << " at Y " << y0;
        EXPECT_EQ(text.find(";purge_under_print:"), std::string::npos);
    }
}
