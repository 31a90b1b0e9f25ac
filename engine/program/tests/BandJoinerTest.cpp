// Joining the runs of layer bands: which lines of each run the joined G-code
// takes, and how the nozzle is carried from one band to the next.

#include "engine/program/src/BandJoiner.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qxslicer;
using namespace qxtest;

namespace {

const GcodeDialect kDialect{";LAYER:", ";TYPE:", ";MESH:", {{"WALL-OUTER", MoveKind::OuterWall}}};

class BandJoinerTest : public testing::Test {
protected:
    // Joins two runs: the first keeps its layers from 0, `count` of them; the
    // second gives its layers from `from` on, numbered on from `count`.
    std::string join(const std::string& first, int count, const std::string& second, int from) {
        return join({part("a.gcode", first, 0, count, 0), part("b.gcode", second, from, 0, count)});
    }

    // A band whose run wrote `gcode`: its layers from the run's `from` on,
    // `count` of them (0: up to the end), numbered on from `number`.
    BandPart part(const std::string& name, const std::string& gcode, int from, int count,
                  int number) {
        writeText(ws.file(name), gcode);
        BandPart part;
        part.gcode = ws.file(name);
        part.firstEngineLayer = from;
        part.layerCount = count;
        part.firstLayer = number;
        return part;
    }

    std::string join(const std::vector<BandPart>& parts) {
        joinBands(parts, kDialect, JoinFeeds(), ws.file("joined.gcode"));
        return readText(ws.file("joined.gcode"));
    }

    Workspace ws;
};

// The start and the raft of the first run, each band's own layers numbered
// on, and the end of the last run; the first run's end of the print and the
// moves after its last extrusion stay out, whether its layers end with the
// band or go on.
TEST_F(BandJoinerTest, EveryBandGivesItsOwnLayersOnce) {
    const std::string head = ";FLAVOR:Marlin\nG92 E0\n;LAYER:-2\nG1 X0 Y0 Z0.3 E1\n;LAYER:-1\n"
                             "G1 X1 Y0 Z0.5 E2\n;LAYER:0\nG1 X1 Y1 Z0.8 E3\n;LAYER:1\n"
                             "G1 X2 Y1 Z1 E4\nG0 X5 Y5 Z1.2\n";
    const std::string second = ";FLAVOR:Marlin\nG92 E0\n;LAYER:0\nG1 X0 Y0 Z0.4 E7\n;LAYER:1\n"
                               "G1 X0 Y1 Z0.5 E8\n;LAYER:2\nG1 X0 Y2 Z1.1 E9\n;LAYER:3\n"
                               "G1 X0 Y3 Z1.2 E10\n;End\nM104 S0\n";
    const std::string carried = "G92 E8.00000\nG0 F7200 X0.000 Y1.000\nG0 F420 Z0.500\n"
                                ";LAYER:2\nG1 X0 Y2 Z1.1 E9\n;LAYER:3\nG1 X0 Y3 Z1.2 E10\n"
                                ";End\nM104 S0\n";
    const std::string kept = head.substr(0, head.find("G0 X5"));
    // The first run has a layer beyond the band.
    EXPECT_EQ(join(head + ";LAYER:2\nG1 X0 Y0 Z1.2 E5\nM104 S0\n", 2, second, 2), kept + carried);
    // The first run ends with the band.
    EXPECT_EQ(join(head + "M104 S0\n;End\n", 2, second, 2), kept + carried);
}

// Between the first band's last extrusion and the second band's first layer:
// what the second band's lines take for granted, put in place.
TEST_F(BandJoinerTest, TheNozzleIsCarriedToWhereTheNextBandExpectsIt) {
    const struct Case {
        const char* name;
        std::string first;
        std::string second;
        std::string carried;
    } cases[] = {
        {"retracted further, higher, another kind and feed",
         "G92 E0\n;LAYER:0\nG1 F1500 X1 Y1 Z0.2 E10\n",
         "G92 E0\n;LAYER:0\nG1 F1500 X3 Y3 Z0.2 E20\nG1 F2400 E19\nG0 F6000 X4 Y4 Z0.4\n"
         ";TYPE:WALL-OUTER\n",
         "G1 F1800 E9.00000\nG92 E19.00000\nG0 F420 Z0.400\nG0 F7200 X4.000 Y4.000\n"
         ";TYPE:WALL-OUTER\nG0 F6000\n"},
        // The left extruder is parked 2 mm retracted; the next band prints
        // with it unretracted: its filament goes back once it is in place.
        {"another extruder",
         "G92 E0\n;LAYER:0\nM104 S200 T0\nM104 S200 T1\nT1\nG1 F1500 X1 Y1 Z0.2 E5\n"
         "G1 E3\nT0\nG92 E0\nG1 F1500 X2 Y1 E10\n",
         "G92 E0\n;LAYER:0\nM104 S200 T0\nM104 S200 T1\nT1\nG1 F1500 X3 Y3 Z0.2 E30\n",
         "G92 E0.00000\nT1\nG92 E28.00000\nG0 F7200 X3.000 Y3.000\nG1 F1800 E30.00000\n"
         "G0 F1500\n"},
        {"hotter, another plate temperature, the fan off",
         "M140 S50\nM104 S200\nM106 S255\n;LAYER:0\nG1 F1500 X1 Y1 Z0.2 E1\n",
         "M140 S60\nM104 S210\nM106 S255\nM107\n;LAYER:0\nG1 F1500 X1 Y1 Z0.2 E1\n",
         "G92 E1.00000\nM109 S210 T0\nM140 S60\nM107\nG0 F7200 X1.000 Y1.000\nG0 F1500\n"},
        {"cooler and the second fan on", "M104 S210\n;LAYER:0\nG1 F1500 X1 Y1 Z0.2 E1\n",
         "M104 S200\nM106 P1 S127.5\n;LAYER:0\nG1 F1500 X1 Y1 Z0.2 E1\n",
         "G92 E1.00000\nM104 S200 T0\nM106 P1 S127.5\nG0 F7200 X1.000 Y1.000\nG0 F1500\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string joined = join(c.first, 1, c.second + ";LAYER:1\nG1 X9 Y9 E99\n", 1);
        EXPECT_EQ(joined, c.first + c.carried + ";LAYER:1\nG1 X9 Y9 E99\n");
    }
}

// A run that sliced a band's part of a mesh names the job's mesh in the
// joined G-code, wherever its mesh markers stand; other markers stay.
TEST_F(BandJoinerTest, APartOfAMeshIsNamedAsTheJobsMesh) {
    writeText(ws.file("a.gcode"), ";LAYER:0\n;MESH:/w/model0.stl\nG1 X1 Y1 Z0.2 E1\n");
    writeText(ws.file("b.gcode"),
              ";LAYER:0\n;MESH:/w/band1-0.stl\nG1 X1 Y1 Z0.2 E1\n"
              ";LAYER:1\n;MESH:/w/band1-1.stl\nG1 X2 Y1 Z0.4 E2\n"
              ";MESH:NONMESH\nG1 X2 Y2 E3\n;MESH:/w/band1-0.stl\nG1 X1 Y2 E4\n");
    std::vector<BandPart> parts(2);
    parts[0].gcode = ws.file("a.gcode");
    parts[0].layerCount = 1;
    parts[1].gcode = ws.file("b.gcode");
    parts[1].firstEngineLayer = 1;
    parts[1].firstLayer = 1;
    parts[1].meshNames = {{"/w/band1-0.stl", "/w/model0.stl"}, {"/w/band1-1.stl", "/w/wall3.stl"}};
    joinBands(parts, kDialect, JoinFeeds(), ws.file("joined.gcode"));
    const std::string joined = readText(ws.file("joined.gcode"));
    const std::string own = joined.substr(joined.find(";LAYER:1"));
    EXPECT_EQ(own, ";LAYER:1\n;MESH:/w/wall3.stl\nG1 X2 Y1 Z0.4 E2\n;MESH:NONMESH\n"
                   "G1 X2 Y2 E3\n;MESH:/w/model0.stl\nG1 X1 Y2 E4\n");
}

// A band whose run printed none of its layers: the job ends below it, or
// has nothing at its heights. The last such band ends the job where the band
// below left it, retracted as the band's own run ends; one under a band that
// prints keeps its layers' numbers, empty.
TEST_F(BandJoinerTest, ABandThatPrintsNothingAddsNoLinesOfItsRun) {
    const std::string first = "G92 E0\n;LAYER:0\nG1 X1 Y1 Z0.2 E1\n;LAYER:1\nG1 X2 Y1 Z0.4 E2\n"
                              "G1 E1.5\n;LAYER:2\nG1 X3 Y1 Z0.6 E3\n";
    const std::string kept = first.substr(0, first.find("G1 E1.5"));
    // Its run ends below the band, retracted by 1.2 mm.
    const std::string below = "G92 E0\n;LAYER:0\nG1 X1 Y1 Z0.1 E1\n;LAYER:1\n"
                              "G1 X2 Y1 Z0.2 E2\nG1 E0.8\nM107\n";
    EXPECT_EQ(join(first, 2, below, 4), kept + "G1 F1800 E0.80000\n");
    // Retracted no further than the band below: nothing is added.
    EXPECT_EQ(join(first, 2, ";LAYER:0\nG1 X1 Y1 Z0.1 E1\n", 4), kept);

    // Three bands: the middle one prints nothing, the one above it does.
    const std::string above = "G92 E0\n;LAYER:0\nG1 X0 Y0 Z0.3 E1\n;LAYER:1\n"
                              "G1 X0 Y0 Z0.9 E2\n;LAYER:2\nG1 X4 Y4 Z1.2 E5\n";
    const struct Case {
        const char* name;
        std::string last;
        std::string after; // what follows the first band's layers
    } cases[] = {
        {"a band above prints", above,
         ";LAYER:2\n;LAYER:3\nG92 E2.00000\nG0 F420 Z0.900\nG0 F7200 X0.000 Y0.000\n"
         ";LAYER:4\nG1 X4 Y4 Z1.2 E5\n"},
        {"the band above prints nothing either", below, "G1 F1800 E0.80000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(join({part("a.gcode", first, 0, 2, 0), part("b.gcode", below, 3, 2, 2),
                        part("c.gcode", c.last, 2, 0, 4)}),
                  kept + c.after);
    }
}

TEST_F(BandJoinerTest, ARunThatCannotBeReadFailsTheJoin) {
    std::vector<BandPart> parts(1);
    parts[0].gcode = ws.file("none.gcode");
    EXPECT_THROW(joinBands(parts, kDialect, JoinFeeds(), ws.file("joined.gcode")),
                 std::runtime_error);
}

} // namespace
