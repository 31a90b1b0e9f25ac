#include "src/ui/view/HideHeightWgt.h"

#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "support/scene/SceneFixture.h"

#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DblValidator.h"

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
        ASSERT_TRUE(qxtest::writeCubeStl(tall, 25.27f));
        ASSERT_EQ(graph->loadModel(tall, graph::ET_RIGHT, nullptr, nullptr), 0);
        wgt = std::make_unique<HideHeightWgt>(nullptr);
    }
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
    emit graph->undoRedoEdit();
    EXPECT_EQ(wgt->slider()->maximum(), 400);
    EXPECT_EQ(wgt->slider()->value(), 0);
    EXPECT_EQ(wgt->heightLabel()->text(), "40.00mm");

    // Outside support editing an undo changes nothing.
    ui->setUiMode(UiModeModel, nullptr);
    graph->undoEdit();
    EXPECT_EQ(wgt->slider()->maximum(), 400);
}

TEST_F(HideHeightWgtTest, FontSizeAndThemeSetWidthsAndColour) {
    const struct {
        FontSize size;
        int label, edit;
    } cases[] = {{FontSmall, 66, 52}, {FontMiddle, 84, 64}, {FontLarge, 118, 90}};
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
    ui->setFontSize(FontSmall, nullptr);
}

} // namespace
