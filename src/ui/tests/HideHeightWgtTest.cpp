/*
 * Tests the height control that clips the models: its validator, which clamps typed values to a
 * range with two decimals; the rounding of the models' Z extent to a range in tenths; and the
 * widget, which follows UiStateMgr's mode and GraphMgr's scene. The fixture loads one 25.27 mm
 * cube, so support editing reads a range of 0 to 25.3 mm. The slider counts tenths and the field
 * shows hundredths. Only entering UiModeSupport reads the models, so tests switch to another mode
 * and back to force a fresh read, and count sceneUpdated to see when the scene is asked to redraw.
 */
#include "src/ui/view/HideHeightWgt.h"

#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "support/scene/SceneFixture.h"

#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DblValidator.h"
#include "src/ui/frame/FieldNote.h"
#include "support/LanguageScope.h"

#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(DblValidator, TheEndsAreAcceptedAndBeyondIsClampedToThem) {
    DblValidator v;
    // Two decimals make fixup pad "12.5" to "12.50". Text beyond either end, or empty text, is
    // Intermediate rather than Invalid, so the user can go on typing. Fixup then sets such text to
    // the nearer end, so "30" becomes "25.30" and "-1" and "" become "0.00".
    v.setRange(0.0, 25.3, 2);
    EXPECT_EQ(v.ownBottom(), 0.0);
    EXPECT_EQ(v.ownTop(), 25.3);
    const struct {
        const char* text;
        QValidator::State state;
        const char* fixed; // after fixup
    } cases[] = {
        {"25.30", QValidator::Acceptable, "25.30"}, {"0.00", QValidator::Acceptable, "0.00"},
        {"12.5", QValidator::Acceptable, "12.50"},  {"30", QValidator::Intermediate, "25.30"},
        {"-1", QValidator::Intermediate, "0.00"},   {"", QValidator::Intermediate, "0.00"},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(v.validate(text, pos), c.state) << c.text;
        v.fixup(text);
        EXPECT_EQ(text, c.fixed) << c.text;
    }
}

TEST(HideHeightRange, EachZIsRoundedToAHundredthThenOutwardToATenth) {
    const struct {
        float minZ, maxZ;
        double lowest, highest;
    } cases[] = {
        {0.0f, 25.27f, 0.0, 25.3}, {0.004f, 25.2049f, 0.0, 25.2}, {0.006f, 25.2051f, 0.0, 25.3},
        {1.26f, 10.0f, 1.2, 10.0}, {-2.04f, 3.01f, -2.1, 3.1},
    };
    // Each Z is first rounded to a hundredth, then the bottom goes down and the top goes up to a
    // tenth. So 25.2049 becomes 25.20 and stays 25.2, while 25.2051 becomes 25.21 and goes up to
    // 25.3. Likewise -2.04 goes down to -2.1, and 1.26 goes down to 1.2.
    for (const auto& c : cases) {
        const HideHeightWgt::Range r = HideHeightWgt::rangeOf(c.minZ, c.maxZ);
        EXPECT_NEAR(r.lowest, c.lowest, 1e-5) << c.minZ;
        EXPECT_NEAR(r.highest, c.highest, 1e-5) << c.maxZ;
    }
}

class HideHeightWgtTest : public testing::Test {
protected:
    void SetUp() override {
        graph = scenetest::facade();
        scenetest::freshDocument();
        ui = UiStateMgr::instance();
        ui->setUiMode(UiModeModel, nullptr);
        ASSERT_TRUE(dir.isValid());
        const QString tall = dir.filePath("tall.stl");
        // A 25.27 mm cube rounds up to a 25.3 mm top, which is why the slider's maximum is 253
        // tenths and the label reads "25.30mm".
        ASSERT_TRUE(qxtest::writeCubeStl(tall, 25.27f));
        ASSERT_EQ(graph->loadModel(tall, graph::ET_RIGHT, nullptr, nullptr), 0);
        // The widget is made after the model is loaded and while in model mode, so it reads no
        // range until a test enters support editing.
        wgt = std::make_unique<HideHeightWgt>(nullptr);
    }
    // Ending in model mode means the next test's switch to support editing reads the models again.
    void TearDown() override { ui->setUiMode(UiModeModel, nullptr); }

    GraphMgr* graph = nullptr;
    UiStateMgr* ui = nullptr;
    QTemporaryDir dir;
    std::unique_ptr<HideHeightWgt> wgt;
};

TEST_F(HideHeightWgtTest, SupportEditingSetsTheRangeOfTheModels) {
    QSignalSpy redraws(graph, &GraphMgr::sceneUpdated);
    // Only support editing reads the models.
    ui->setUiMode(UiModeGcode, nullptr);
    EXPECT_EQ(wgt->heightLabel()->text(), "");
    ui->setUiMode(UiModeModel, nullptr);

    // The slider already stands at the new minimum: the scene is not asked.
    redraws.clear();
    ui->setUiMode(UiModeSupport, nullptr);
    EXPECT_EQ(wgt->heightLabel()->text(), "25.30mm");
    EXPECT_EQ(wgt->slider()->minimum(), 0);
    EXPECT_EQ(wgt->slider()->maximum(), 253);
    EXPECT_EQ(wgt->slider()->value(), 0);
    EXPECT_EQ(wgt->edit()->text(), "0.00");
    EXPECT_EQ(redraws.count(), 0);

    // The slider in tenths; the field and the scene follow.
    wgt->slider()->setValue(120);
    EXPECT_EQ(wgt->edit()->text(), "12.00");
    EXPECT_EQ(redraws.count(), 1);

    // A value above the top is rewritten to it; the slider follows.
    wgt->edit()->setFocus();
    wgt->edit()->selectAll();
    // The selection is replaced by "99", and Return makes the validator clamp it to the top of the
    // range.
    QTest::keyClicks(wgt->edit(), "99");
    QTest::keyClick(wgt->edit(), Qt::Key_Return);
    EXPECT_EQ(wgt->edit()->text(), "25.30");
    EXPECT_EQ(wgt->slider()->value(), 253);
    EXPECT_EQ(redraws.count(), 2);

    // Leaving support editing and coming back with the value off the
    // minimum resets it, and the scene gets the new value.
    ui->setUiMode(UiModeModel, nullptr);
    ui->setUiMode(UiModeSupport, nullptr);
    EXPECT_EQ(wgt->slider()->value(), 0);
    EXPECT_EQ(wgt->edit()->text(), "0.00");
    EXPECT_EQ(redraws.count(), 3);
}

// A height typed into the field clips the models where the field then
// shows it: either decimal mark, beyond the models' range as the range's
// end, and what is no number not at all; a note under the field names what
// was corrected.
TEST_F(HideHeightWgtTest, TypedHeightsClipWhereTheFieldShows) {
    ui->setUiMode(UiModeSupport, nullptr);
    const QString limited = "Only values from 0.00 to 25.30 are possible; %1 is used.";
    const QString refused = "Not a number: enter a value from 0.00 to 25.30.";
    struct Case {
        const char* language;
        const char* typed; // over the shown "10.00"
        const char* shown;
        int slider;
        QString note;
    };
    // The ru_RU case shows the rounding: 7.25 mm is 72.5 tenths, and the slider holds 73. The
    // refused and clamped cases expect the note texts built above.
    const Case cases[] = {
        {"en_US", "12.5", "12.50", 125, ""},
        {"de_DE", "12,5", "12.50", 125, ""},
        {"ru_RU", "7,25", "7.25", 73, ""},
        {"en_US", "12,5", "10.00", 100, refused},
        {"en_US", "1e1", "10.00", 100, refused},
        {"de_DE", "", "10.00", 100, refused},
        {"en_US", "99", "25.30", 253, limited.arg("25.30")},
        {"de_DE", "-3,5", "0.00", 0, limited.arg("0.00")},
    };
    QLineEdit* edit = wgt->edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " '" << c.typed << "'");
        LanguageScope language(c.language);
        // Each case starts from 10.00, so text that is no number leaves the field, slider and clip
        // height at 10.00.
        wgt->slider()->setValue(100);
        ASSERT_EQ(edit->text(), "10.00");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        EXPECT_EQ(wgt->slider()->value(), c.slider);
        // The scene's clip height must equal the number the field finally shows, including a
        // clamped value.
        EXPECT_FLOAT_EQ(graph::Singleton<graph::Scene>::instance()->clipHeight(),
                        edit->text().toFloat());
        const FieldNote* note = FieldNote::shownIn(wgt.get());
        EXPECT_EQ((note && note->field() == edit ? note->text() : QString()).toStdString(),
                  c.note.toStdString());
    }
}

TEST_F(HideHeightWgtTest, AnUndoKeepsTheSliderWhileTheRangeStays) {
    ui->setUiMode(UiModeSupport, nullptr);
    wgt->slider()->setValue(100);
    emit graph->undoRedoEdit();
    EXPECT_EQ(wgt->slider()->value(), 100);
    EXPECT_EQ(wgt->edit()->text(), "10.00");

    // A second, shorter model leaves the range; a taller one widens it.
    const QString taller = dir.filePath("taller.stl");
    ASSERT_TRUE(qxtest::writeCubeStl(taller, 40.0f));
    ASSERT_EQ(graph->loadModel(taller, graph::ET_RIGHT, nullptr, nullptr), 0);
    // The taller 40 mm model widens the range to 400 tenths, and the slider goes back to the new
    // minimum. An undo that leaves the range as it was keeps the slider where it stood.
    emit graph->undoRedoEdit();
    EXPECT_EQ(wgt->slider()->maximum(), 400);
    EXPECT_EQ(wgt->slider()->value(), 0);
    EXPECT_EQ(wgt->heightLabel()->text(), "40.00mm");

    // Outside support editing an undo changes nothing.
    ui->setUiMode(UiModeModel, nullptr);
    // Out of support editing, the range keeps the 400 read above.
    graph->undoEdit();
    EXPECT_EQ(wgt->slider()->maximum(), 400);
}

TEST_F(HideHeightWgtTest, FontSizeAndThemeSetWidthsAndColour) {
    const struct {
        FontSize size;
        int label, edit;
    } cases[] = {{FontSmall, 66, 52}, {FontMiddle, 84, 64}, {FontLarge, 118, 90}};
    // The label and the widget share one width for each font size, and the field is narrower.
    for (const auto& c : cases) {
        ui->setFontSize(c.size, nullptr);
        EXPECT_EQ(wgt->width(), c.label) << c.size;
        EXPECT_EQ(wgt->heightLabel()->width(), c.label) << c.size;
        EXPECT_EQ(wgt->edit()->width(), c.edit) << c.size;
    }
    ui->setUiThemeType(ThemeDark, nullptr);
    EXPECT_EQ(wgt->heightLabel()->styleSheet(), "color: white;");
    ui->setUiThemeType(ThemeLight, nullptr);
    EXPECT_EQ(wgt->heightLabel()->styleSheet(), "color: #333333;");
    // Ending on FontSmall keeps the small widths for the tests that follow.
    ui->setFontSize(FontSmall, nullptr);
}

} // namespace
