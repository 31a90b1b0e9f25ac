/*
 * Exercises the G-code panel rules. getGcodeTexts cuts a window of text lines and file line
 * numbers around the current step from the GraphMgr instance. The other helpers split a line into
 * command, parameters and comment, strip N words, decode file bytes, build the height scale, and
 * format time, filament, material and infill-pattern texts. The window checks load layered jobs
 * through GcodeFixture, whose moves end in "; L<layer> I<item>" tags. They set layer and step
 * through the facade's 1-based setters and read them back 0-based.
 */
#include "src/ui/view/GcodePanelRules.h"

#include "graph/src/RenderMode.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "support/GcodeFixture.h"
#include "support/UiTestApp.h"

#include <gtest/gtest.h>

#include <string>

using namespace gcodepanel;

namespace {

class GcodePanelRulesTest : public testing::Test {
protected:
    void SetUp() override {
        // Each check gets the app and a current GL context before any fixture loads G-code into
        // the graph.
        ensureUiApp();
        makeGlCurrent();
    }
};

// "L3 I4" for the move the fixture wrote as item 4 of layer 3.
std::string stepOf(const std::string& text) {
    // rfind finds the last "; L" on the line, and substr(at + 2) drops the semicolon and the
    // space. A line without such a tag, such as the layer line, comes back whole.
    const size_t at = text.rfind("; L");
    return at == std::string::npos ? text : text.substr(at + 2);
}

TEST_F(GcodePanelRulesTest, WindowOfLinesAroundTheCurrentStep) {
    // Every item is one line of the fixture, the ";layer:" line being item 0.
    struct Case {
        std::vector<int> items;
        int layer, item; // 0-based
        int firstLayer, firstItem;
        int rows, currentRow;
    } cases[] = {
        {{30}, 0, 20, 0, 12, 18, 8},
        {{30}, 0, 3, 0, 0, 18, 3},
        {{3, 30}, 1, 2, 0, 0, 18, 5},
        {{10, 10, 10, 10, 10}, 4, 2, 3, 4, 16, 8},
        {{10}, 0, 9, 0, 1, 9, 8},
        // A window that reaches back over a whole layer into the one before.
        {{6, 2, 4}, 2, 1, 0, 1, 11, 8},
    };
    GraphMgr* graph = GraphMgr::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << "/" << c.item);
        GcodeFixture fixture;
        ASSERT_TRUE(fixture.load(GcodeFixture::layeredJob(c.items)));
        ASSERT_EQ(graph->getGcodeLayerCnt(), int(c.items.size()));
        // The setters take 1-based numbers; the asserts confirm the getters return them 0-based.
        graph->setGcodeCurrentLayer(c.layer + 1);
        graph->setGcodeCurrentLayerItem(c.item + 1);
        ASSERT_EQ(graph->getGcodeCurrentLayer(), c.layer);
        ASSERT_EQ(graph->getGcodeCurrentLayerItem(), c.item);

        std::vector<std::string> texts;
        std::vector<int> lines;
        // -2 is neither a row nor the -1 of an empty result, so a row left unwritten would be
        // caught.
        int row = -2;
        // 18 is the largest number of lines the window may hold.
        getGcodeTexts(*graph, 18, texts, lines, row);
        ASSERT_EQ(int(texts.size()), c.rows);
        ASSERT_EQ(lines.size(), texts.size());
        EXPECT_EQ(row, c.currentRow);
        // The lines of the file follow one another from the window's start.
        int first = 0;
        for (int l = 0; l < c.firstLayer; ++l)
            first += c.items[l];
        first += c.firstItem;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], lines[0] + int(i));
        // The current row's line must lie as many lines after the window's first line as the
        // current step lies after first.
        EXPECT_EQ(lines[row] - lines[0], [&] {
            int current = 0;
            for (int l = 0; l < c.layer; ++l)
                current += c.items[l];
            return current + c.item - first;
        }());
        // Item 0 is the layer's own header line, which carries no step tag and so comes back
        // whole.
        const std::string want = c.firstItem == 0 ? ";layer:0.2"
                                                  : "L" + std::to_string(c.firstLayer) + " I" +
                                                        std::to_string(c.firstItem);
        EXPECT_EQ(stepOf(texts.front()), want);
        // Item 0 of the current layer is its header line, so only later items are checked for
        // their tag.
        if (c.item > 0) {
            EXPECT_EQ(stepOf(texts[row]),
                      "L" + std::to_string(c.layer) + " I" + std::to_string(c.item));
        }
    }
}

TEST_F(GcodePanelRulesTest, NothingLoadedReadsNothing) {
    GraphMgr* graph = GraphMgr::instance();
    GcodeFixture fixture;
    ASSERT_TRUE(fixture.load(GcodeFixture::layeredJob({5})));
    graph->setRenderMode(graph::RM_MODEL_EDIT); // drops the preview
    ASSERT_EQ(graph->getGcodeCurrentLayer(), -1);
    // The outputs start out filled, so the check shows that getGcodeTexts clears them and sets row
    // to -1 rather than leaving them as they were.
    std::vector<std::string> texts{"old"};
    std::vector<int> lines{7};
    int row = 3;
    getGcodeTexts(*graph, 18, texts, lines, row);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(row, -1);
}

TEST(GcodePanelRules, LineNumberWordsAndSplitting) {
    // An N word goes together with the space after it; a line holding only an N word becomes
    // empty.
    EXPECT_EQ(stripLineNumber("N120 G1 X10 Y20 ; move"), "G1 X10 Y20 ; move");
    EXPECT_EQ(stripLineNumber("N7"), "");
    EXPECT_EQ(stripLineNumber("G28"), "G28");

    const struct {
        const char* line;
        const char* command;
        const char* params;
        const char* comment;
    } cases[] = {
        {"G1 X10 Y20 ; move", "G1", " X10 Y20 ", "; move"},
        {"", "", "", ""},
        {"; layer 3", "", "", "; layer 3"},
        {"G28", "G28", "", ""},
        {"M104 S200;heat", "M104", " S200", ";heat"},
        {"T1", "T1", "", ""},
        {"X10 Y20", "", "", "X10 Y20"},
    };
    // In the cases, command is the leading G, M or T word and params keep their surrounding
    // spaces. The comment starts at the semicolon, with or without a space before it. A line with
    // no command word goes wholly into comment.
    for (const auto& c : cases) {
        QString command, params, comment;
        splitText(c.line, command, params, comment);
        EXPECT_EQ(command, c.command) << c.line;
        EXPECT_EQ(params, c.params) << c.line;
        EXPECT_EQ(comment, c.comment) << c.line;
    }
}

TEST(GcodePanelRules, FileTextsDecodeAsUtf8OrElseLatin1) {
    // Valid UTF-8 decodes as UTF-8. A byte that is not valid UTF-8 makes the whole text read as
    // Latin-1, and a sequence cut off at the end counts as not valid.
    EXPECT_EQ(decodeFileText("Bl\xc3\xa4ulich PLA"), QString::fromUtf8("Bläulich PLA"));
    EXPECT_EQ(decodeFileText("Bl\xe4ulich"), QString::fromUtf8("Bläulich"));
    EXPECT_EQ(decodeFileText("cut \xc3"), QString::fromUtf8("cut Ã")) << "a truncated sequence";
    // Empty input gives a null QString.
    EXPECT_EQ(decodeFileText(""), QString());
}

TEST(GcodePanelRules, HeightScaleCoversTwoToFourTenths) {
    const struct {
        float minimum, maximum;
        const char* texts;
        float low, high;
    } cases[] = {
        {0.1f, 0.3f, "0.4 0.37 0.34 0.31 0.28 0.25 0.22 0.19 0.16 0.13 0.1", 0.1f, 0.4f},
        {0.25f, 0.25f, "0.4 0.38 0.36 0.34 0.32 0.3 0.28 0.26 0.24 0.22 0.2", 0.2f, 0.4f},
        {0.05f, 0.6f, "0.6 0.545 0.49 0.435 0.38 0.325 0.27 0.215 0.16 0.105 0.05", 0.05f, 0.6f},
    };
    // Each scale has eleven labels from top to bottom in ten equal steps. 0.1..0.3 widens to
    // 0.1..0.4 (steps of 0.03), and a single height of 0.25 widens to 0.2..0.4. 0.05..0.6 already
    // spans more than that and is kept.
    for (const auto& c : cases) {
        const HeightScale scale = heightScale(c.minimum, c.maximum);
        EXPECT_EQ(scale.texts.join(' '), c.texts);
        EXPECT_FLOAT_EQ(scale.minimum, c.low);
        EXPECT_FLOAT_EQ(scale.maximum, c.high);
    }
}

TEST(GcodePanelRules, TimeWeightAndMaterialTexts) {
    const struct {
        float minutes;
        const char* text;
    } times[] = {{0.2f, "0 Minutes"},           {59.5f, "60 Minutes"},
                 {60.0f, "60 Minutes"},         {60.6f, "1 Hours 1 Minutes"},
                 {125.4f, "2 Hours 5 Minutes"}, {180.0f, "3 Hours 0 Minutes"}};
    // Under an hour the minutes are rounded, so 59.5 shows 60 Minutes; past 60 the text uses hours
    // plus rounded minutes, 125.4 giving 2 Hours 5 Minutes.
    for (const auto& t : times)
        EXPECT_EQ(estimateTimeText(t.minutes), t.text) << t.minutes;

    // 10 m is 10000 mm, so 10 times the area in mm² is the volume in cm³, about 24.05; at density
    // 1.24 that weighs 29.83 g.
    const float area = 2.405282f; // mm² of 1.75 mm filament
    const float volume = 10.0f * area;
    EXPECT_EQ(filamentText(calcWeight(volume, "NoSuchMaterial", 1.24f), 10.0f), "29.83g / 10m");
    // A negative density yields no weight, so only the length is shown.
    EXPECT_EQ(filamentText(calcWeight(volume, "NoSuchMaterial", -1.0f), 10.0f), "10m");
    const int pla = DataMgr::getMaterialId("PLA");
    ASSERT_NE(pla, -1);
    EXPECT_FLOAT_EQ(calcWeight(volume, "PLA", 5.0f), DataMgr::material(pla).density * volume)
        << "the built-in density wins over the file's";

    // custom_material_ names read as one generic text, known ids show the material's display name,
    // and unknown names pass through unchanged.
    EXPECT_EQ(materialText("custom_material_2"), "Custom Material");
    EXPECT_EQ(materialText("PACF"), DataMgr::material(DataMgr::getMaterialId("PACF")).displayName);
    EXPECT_EQ(materialText("HomeMix"), "HomeMix");

    const struct {
        const char* pattern;
        const char* text;
    } patterns[] = {{"rectilinear", ""},       {"Grid", ""},
                    {"grid", "Grid"},          {"line", "Line"},
                    {"gyroid", "3D Infill"},   {"3dInfill", "3D Infill"},
                    {"triangles", "Triangle"}, {"", ""}};
    // Only lower-case names are recognised. rectilinear, the empty name and a capitalised Grid
    // give no text, while gyroid and 3dInfill share one label.
    for (const auto& p : patterns)
        EXPECT_EQ(patternText(p.pattern), p.text) << p.pattern;
}

} // namespace
