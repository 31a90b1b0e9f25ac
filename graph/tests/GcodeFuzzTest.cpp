// Hostile job files: every truncation of a small fixture of each format and
// random byte changes with a fixed seed. A reader answers with a failure or a
// sound result, never touches memory it does not own (the sanitizers watch),
// and what it gives can be split, estimated and shown without trouble: the
// preview is built and drawn with both renderers.

#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeParser.h"
#include "gcode/src/SplitGcodeCmdLayer.h"
#include "gcode/src/X3gParser.h"
#include "graph/src/GcodeModel.h"

#include "GcodePreviewGl.h"
#include "gcode/tests/GcodeTestFiles.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// Covers much of what the G-code reader handles: header settings, a line number and an inline
// comment, tool changes, filament drawn back, relative extrusion and positioning with G92 resets,
// and arcs given by I/J or R. Each truncation therefore cuts through a different kind of command.
const std::string kGcode = ";gcode_flavor:kestrovane\n"
                           ";layer_height:0.2\n;fill_density:20\n;machine_type:K2\n"
                           "M118 X100 Y75 Z150\nM109 S210 T1\nG28\nG92 E0\n"
                           ";layer:0.2\n;structure:shell-outer\nG1 X1 Y1 Z0.2 F1200\n"
                           "G1 X10 Y1 E0.5\nG1 X10 Y10 E1.0\nG1 E0.2\nM108 T1\n"
                           ";extrude_ratio:1.5\n;structure:infill-sparse\nG1 X1 Y10 E0.4\n"
                           "N7 G1 X5 Y5 E0.9 ; note\n;layer:0.2\nG1 Z0.4\nG92 E0\nG1 X9 E1\n"
                           ";gcode_flavor:marlin\nT0\nQ603 MINX-5 MAXX5 MINY-5 MAXY5 Z9\n"
                           "G2 X3 Y3 E2\nG1 X4 Y4 E3\nG1 X4.6 Y4 E3.1\n"
                           "M83\nG91\nG1 X1 Y-1 E0.5\nG1 E-0.3\nG92 E0\nG90\nM83\n"
                           "G1 X2 Y2 E0.2\nM82\nG1 X3 E1\nG3 X5 Y5 I1 J0 E3.5\nG2 X6 Y5 R-0.8 E4\n"
                           "G2 X7 Y4 Z1 I0.5 J-0.5 E4.5";

// Mixes encoder-made moves and messages with two commands written byte by byte, six and two bytes
// long. The boundary table in the X3G test repeats this order and these sizes, so any change here
// must be mirrored there.
std::string x3gFixture() {
    return x3gSetTool(0) + x3gMoveMm(0, 0, 0.2f) + x3gMessage("e_ratio:1.2") +
           x3gMoveMm(10, 0, 0.2f, 1) + x3gMessage(";support-start") + x3gMoveMm(10, 10, 0.2f, 2) +
           x3gMessage(";support-end") + x3gMessage("layer:0.2") +
           std::string{char(136), 0, 3, 1, 2, 3} + x3gMoveMm(0, 10, 0.4f, 1.5) +
           x3gMove(10, 10, 160, 0, -96, 3200, 1 << 4) + x3gMessage("note", 153) +
           std::string{char(144), 1};
}

// A context with the programs built and a framebuffer, so that what a reader
// gives is also drawn as the preview draws it.
class GcodeFuzz : public gcodetest::PreviewGlTest {
protected:
    GcodeFuzz() : PreviewGlTest(64) {}

    // What the preview and the estimate do with a result.
    void useResult(const std::vector<LayerCommand>& layers) {
        // Counts every record while checking that each holds a single line of text and a line
        // number of zero or more; the count is compared with the splitter's below.
        size_t records = 0;
        for (const LayerCommand& layer : layers) {
            for (const PathCommand& run : layer) {
                for (size_t i = 0; i < run.commands.size(); ++i) {
                    const std::string_view text = run.commands.text(i);
                    EXPECT_EQ(text.find('\n'), std::string_view::npos);
                    EXPECT_GE(run.commands.line(i), 0);
                    ++records;
                }
            }
        }
        // Only a result of one layer with one run is split again. The split layers must together
        // hold exactly as many records as the run, so splitting neither drops nor duplicates
        // commands; only the first run of each split layer is counted.
        if (layers.size() == 1 && layers[0].size() == 1) {
            std::vector<LayerCommand> split;
            SplitGcodeCmdLayer().splitCmds(layers[0][0].commands, split);
            size_t splitRecords = 0;
            for (const LayerCommand& layer : split)
                splitRecords += layer[0].commands.size();
            EXPECT_EQ(splitRecords, records);
        }
        // Time and extrusion for both extruders must stay finite even when mutated numbers are
        // huge or malformed.
        const GcodeConsume consume(layers, GTimeParam());
        EXPECT_TRUE(std::isfinite(consume.getTimeConsume()));
        EXPECT_TRUE(std::isfinite(consume.getExtrusionConsume(1)));
        EXPECT_TRUE(std::isfinite(consume.getExtrusionConsume(2)));
        showResult(layers);
    }

    // The preview of the result with each renderer, whole and with its last
    // layer in part, from above and at an angle, opaque and translucent.
    void showResult(const std::vector<LayerCommand>& layers) {
        for (GcodeLayer::Renderer renderer :
             {GcodeLayer::R_DISPLAY_LIST, GcodeLayer::R_BUFFER_3_3}) {
            // A fresh model for each renderer, so nothing built for one renderer is reused by the
            // other.
            GcodeModel model("job.gcode");
            model.setRenderer(renderer);
            model.setCommands(layers, GTimeParam(), true, 0.0f, 0.0f, 0.0f);
            model.setTravelVisible(true);
            model.setRetractionVisible(true);
            for (int items : {-1, 3}) {
                model.setCurrentLayerItem(items);
                for (bool angled : {false, true}) {
                    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                    glMatrixMode(GL_PROJECTION);
                    glLoadIdentity();
                    // The orthographic box spans -5 to 15 in x and y, around the fixture's
                    // coordinates, most of which lie between 0 and 10; the perspective view looks
                    // from (-10,-20,25) at (5,5,0) with z up.
                    if (angled)
                        gluPerspective(40.0, 1.0, 1.0, 500.0);
                    else
                        glOrtho(-5.0, 15.0, -5.0, 15.0, -50.0, 50.0);
                    glMatrixMode(GL_MODELVIEW);
                    glLoadIdentity();
                    if (angled)
                        gluLookAt(-10, -20, 25, 5, 5, 0, 0, 0, 1);
                    // Only the angled view of the whole layer is translucent: items -1 and angled
                    // give alpha 0.5, and the other three views per renderer draw at 1.0.
                    model.render(angled && items < 0 ? 0.5f : 1.0f, false);
                }
            }
            // glFinish has every queued draw completed before the error flag is read, so an error
            // from any of the four views is caught.
            glFinish();
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
};

// Random changes: bytes replaced by random ones or by those a reader looks
// for, bytes dropped and bytes doubled.
std::string mutate(std::string bytes, std::mt19937& rng) {
    static const char kSpecial[] = {'\0', '\n',      '\r',      ';',       ':',       'G',
                                    'E',  'T',       'N',       '-',       '.',       'e',
                                    '9',  char(155), char(149), char(136), char(0xFF)};
    // Makes one to eight changes per copy. The loop stops once erasures leave the string empty,
    // because the position draw below needs size() - 1 not to wrap around zero.
    std::uniform_int_distribution<int> changes(1, 8);
    for (int n = changes(rng); n > 0 && !bytes.empty(); --n) {
        const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(rng);
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
            // The 32-bit draw is cut to its low byte.
            bytes[at] = static_cast<char>(rng());
            break;
        case 1:
            // sizeof of a char array is its element count, so the index stays within the seventeen
            // entries.
            bytes[at] = kSpecial[rng() % sizeof kSpecial];
            break;
        case 2:
            bytes.erase(at, 1);
            break;
        default:
            // The byte at `at` is inserted before itself, doubling it; `at` is below size, so the
            // read stays in range.
            bytes.insert(at, 1, bytes[at]);
            break;
        }
    }
    return bytes;
}

} // namespace

// Plain text has no framing to break, so every prefix and every mutation must load, from the empty
// file to the whole fixture. The ASSERT inside the lambda ends only that one check.
TEST_F(GcodeFuzz, GcodeTruncationsAndChangesReadAsLines) {
    TempDir dir;
    const std::string path = dir.file("job.gcode");
    auto check = [&](const std::string& bytes) {
        writeIn(dir, "job.gcode", bytes);
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        ASSERT_TRUE(parser.loadGcode(path, layers, nullptr, nullptr));
        useResult(layers);
    };
    for (size_t n = 0; n <= kGcode.size(); ++n) {
        SCOPED_TRACE(n);
        check(kGcode.substr(0, n));
    }
    // A fixed seed makes the 400 mutations the same on every run, so a failure can be replayed.
    std::mt19937 rng(5);
    for (int i = 0; i < 400; ++i)
        check(mutate(kGcode, rng));
}

TEST_F(GcodeFuzz, GxTruncationsAndChangesFailOrRead) {
    TempDir dir;
    const std::string path = dir.file("job.gx");
    const std::string fixture = gxBytes(3600, 1000, 2000, kGcode, 12);
    auto check = [&](const std::string& bytes) {
        writeIn(dir, "job.gx", bytes);
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        // The reader's messages on stdout are captured and thrown away; only the return value and
        // the layers are judged.
        testing::internal::CaptureStdout();
        const bool ok = parser.loadGcode(path, layers, nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        // A failed read must leave the output vector empty rather than holding a partial result.
        if (ok)
            useResult(layers);
        else
            EXPECT_TRUE(layers.empty());
        return ok;
    };
    // Prefixes of 70 bytes or fewer must fail, and every longer one must read.
    for (size_t n = 0; n <= fixture.size(); ++n) {
        SCOPED_TRACE(n);
        // Sound once some G-code follows the header and thumbnails.
        EXPECT_EQ(check(fixture.substr(0, n)), n > 70);
    }
    std::mt19937 rng(6);
    for (int i = 0; i < 400; ++i)
        check(mutate(fixture, rng));
}

TEST_F(GcodeFuzz, X3gTruncationsAndChangesFailOrRead) {
    TempDir dir;
    const std::string path = dir.file("job.x3g");
    const std::string fixture = x3gFixture();
    auto check = [&](const std::string& bytes) {
        writeIn(dir, "job.x3g", bytes);
        std::vector<LayerCommand> layers;
        testing::internal::CaptureStdout();
        // 0 means the file was read; the truncation loop below expects -1 for any cut inside a
        // command.
        const int result = X3gParser().loadX3g(path, layers, nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        if (result == 0)
            useResult(layers);
        else
            EXPECT_TRUE(layers.empty());
        return result;
    };
    // Command boundaries of the fixture: a cut there leaves a sound file.
    std::vector<size_t> boundaries = {0};
    // Each part stands for one command of the fixture, in the same order. Moves are sized with
    // zero arguments and the raw commands with blanks of their length, which holds only if an
    // encoded move's length does not depend on its values; the assertion below checks the sum.
    for (const std::string& part :
         {x3gSetTool(0), x3gMoveMm(0, 0, 0), x3gMessage("e_ratio:1.2"), x3gMoveMm(0, 0, 0),
          x3gMessage(";support-start"), x3gMoveMm(0, 0, 0), x3gMessage(";support-end"),
          x3gMessage("layer:0.2"), std::string(6, ' '), x3gMoveMm(0, 0, 0), x3gMoveMm(0, 0, 0),
          x3gMessage("note", 153), std::string(2, ' ')})
        boundaries.push_back(boundaries.back() + part.size());
    ASSERT_EQ(boundaries.back(), fixture.size());
    for (size_t n = 0; n <= fixture.size(); ++n) {
        SCOPED_TRACE(n);
        const bool boundary =
            std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end();
        // A cut exactly between commands, including the empty file, reads; a cut inside a command
        // must fail.
        EXPECT_EQ(check(fixture.substr(0, n)), boundary ? 0 : -1);
    }
    std::mt19937 rng(7);
    for (int i = 0; i < 400; ++i)
        check(mutate(fixture, rng));
}
