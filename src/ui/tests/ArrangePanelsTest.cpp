#include "src/ui/view/AutoLayoutDlg.h"
#include "src/ui/view/DuplicateDlg.h"
#include "src/ui/view/PlacementAid.h"

#include "graph/src/ExtruderType.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "support/BoxScript.h"
#include "support/SecondPress.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

class ArrangePanelsTest : public testing::Test {
protected:
    void SetUp() override {
        g = qxtest::viewFacade();
        ensureUiApp();
        g->newProj();
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(qxtest::writeCubeStl(m_dir.filePath("cube.stl"), 20));
    }
    void TearDown() override { g->newProj(); }

    void loadCube() {
        ASSERT_EQ(g->loadModel(m_dir.filePath("cube.stl"), graph::ET_RIGHT, nullptr, nullptr), 0);
        QCoreApplication::processEvents();
    }
    // The longest side of the box around all models on the plate.
    float spread() {
        QVector3D lo, hi;
        g->getModelAabb(lo, hi, false);
        return std::max(hi.x() - lo.x(), hi.y() - lo.y());
    }

    GraphMgr* g = nullptr;
    QTemporaryDir m_dir;
};

// Types into a spin box as the user does, then leaves it.
template <typename Box>
void type(Box* box, const char* text) {
    box->clear();
    QTest::keyClicks(box, text);
    box->interpretText();
}

TEST_F(ArrangePanelsTest, GapBoxKeepsItsRangeAndReachesTheLayout) {
    AutoLayoutDlg dlg(nullptr);
    QDoubleSpinBox* gap = dlg.spaceBox();
    EXPECT_DOUBLE_EQ(gap->value(), 2);
    EXPECT_EQ(gap->decimals(), 1);
    EXPECT_EQ(gap->suffix(), "mm");
    EXPECT_EQ(dlg.okButton()->text(), "OK");
    // The arrange panel works on all models: its controls show with no pick.
    EXPECT_EQ(dlg.currentPage(), dlg.concentWidget());

    struct Case {
        const char* typed;
        double value;
    };
    for (const Case& c : {Case{"150", 100}, Case{"7.25", 7.3}, Case{"-3", 0}}) {
        SCOPED_TRACE(c.typed);
        type(gap, c.typed);
        EXPECT_NEAR(gap->value(), c.value, 1e-9);
    }
    gap->setValue(3);
    gap->stepUp();
    EXPECT_NEAR(gap->value(), 4, 1e-9);
    type(gap, "100.5");
    EXPECT_NEAR(gap->value(), 100, 1e-9);

    // Two cubes side by side: the gap the panel hands on is the one between
    // them.
    loadCube();
    loadCube();
    gap->setValue(5);
    dlg.okButton()->click();
    const float narrow = spread();
    gap->setValue(15);
    dlg.okButton()->click();
    EXPECT_NEAR(spread() - narrow, 10, 0.01);
    EXPECT_DOUBLE_EQ(gap->value(), 15); // kept for the next use
}

// A caption that wraps at the panel's width, as a long translation does,
// gets every line it wraps to: when the panel shows and after each change
// of the font size.
TEST_F(ArrangePanelsTest, TheCaptionKeepsEveryLineItWrapsTo) {
    UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
    AutoLayoutDlg dlg(nullptr);
    QLabel* caption = nullptr;
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (label->wordWrap() && label->isVisibleTo(&dlg)) {
            caption = label;
        }
    }
    ASSERT_NE(caption, nullptr);
    caption->setText(QStringLiteral("Abstand zwischen den Modellen auf der Druckplatte"));
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const int lines =
            caption->heightForWidth(caption->width()) / caption->fontMetrics().lineSpacing();
        EXPECT_GE(lines, 2);
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
    };
    QFont font = dlg.font();
    font.setPixelSize(15);
    dlg.setFont(font);
    dlg.show();
    QCoreApplication::processEvents();
    check("shown");
    for (FontSize size : {FontMiddle, FontLarge}) {
        // The style gives the new size's font, then the size changes.
        font.setPixelSize(size == FontMiddle ? 18 : 21);
        dlg.setFont(font);
        UiStateMgr::instance()->setFontSize(size, nullptr);
        QTest::qWait(50);
        check(size == FontMiddle ? "middle" : "large");
    }
    UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
}

TEST_F(ArrangePanelsTest, DuplicateMakesTheCountInOneUndoStep) {
    DuplicateDlg dlg(nullptr);
    QSpinBox* count = dlg.countBox();
    EXPECT_EQ(count->value(), 1);
    EXPECT_EQ(count->minimum(), 1);
    EXPECT_EQ(count->maximum(), 100);
    type(count, "0");
    EXPECT_EQ(count->value(), 1);
    type(count, "250");
    EXPECT_LE(count->value(), 100);

    // Nothing picked: the placeholder stands in for the controls.
    EXPECT_EQ(dlg.currentPage(), dlg.emptyPage());
    loadCube();
    ASSERT_EQ(g->getPickedModelCnt(), 1);
    EXPECT_EQ(dlg.currentPage(), dlg.concentWidget());

    count->setValue(3);
    dlg.okButton()->click();
    EXPECT_EQ(g->getModelCnt(), 4);
    g->undoEdit();
    EXPECT_EQ(g->getModelCnt(), 1);

    g->clearPickedModel();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.currentPage(), dlg.emptyPage());
}

// The boxes `action` brought up, each answered with OK.
std::vector<SeenBox> told(const std::function<void()>& action) {
    BoxScript script({BoxScript::click("OK"), BoxScript::click("OK")});
    action();
    qxtest::waitFor([&] { return script.done(); }, 1000);
    return script.seen;
}

// Copies the plate has no room for, and models an arrangement leaves beside
// the plate, are told with their number, whichever panel or menu made them;
// what fits is placed without a word. The plate is 220 mm wide and deep.
TEST_F(ArrangePanelsTest, WhatFindsNoRoomOnThePlateIsTold) {
    PlacementAid::instance(); // the program's main window makes it
    ASSERT_TRUE(qxtest::writeCubeStl(m_dir.filePath("big.stl"), 100));
    ASSERT_EQ(g->loadModel(m_dir.filePath("big.stl"), graph::ET_RIGHT, nullptr, nullptr), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(g->getPickedModelCnt(), 1);

    // In the plate's middle a 100 mm cube leaves no room for another.
    DuplicateDlg duplicate(nullptr);
    duplicate.countBox()->setValue(3);
    std::vector<SeenBox> seen = told([&] { duplicate.okButton()->click(); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Information");
    EXPECT_EQ(seen[0].text.toStdString(), "Copies that found no free space on the platform: 3 "
                                          "of 3. They stand beside the platform.");
    EXPECT_EQ(g->getModelCnt(), 4) << "every copy is made";

    // Arranged anew, the four fit two by two; 100 mm apart, one does.
    AutoLayoutDlg arrange(nullptr);
    arrange.spaceBox()->setValue(3);
    seen = told([&] { arrange.okButton()->click(); });
    EXPECT_TRUE(seen.empty()) << seen[0].text.toStdString();
    arrange.spaceBox()->setValue(100);
    seen = told([&] { arrange.okButton()->click(); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text.toStdString(),
              "Models that did not fit on the platform: 3 of 4. They reach beyond it.");

    // The context menu's copy of one model says it too.
    arrange.spaceBox()->setValue(3);
    told([&] { arrange.okButton()->click(); });
    seen = told([&] { g->duplicatePickedModel(); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text.toStdString(), "Copies that found no free space on the platform: 1 "
                                          "of 1. They stand beside the platform.");
}

// A task reads the document on the worker without a lock: OK leaves the
// document alone while one runs, and works again once it is done.
// While a task reads the document the panels are greyed; a press that came
// before the window saw the task start is told and carried out once it ends.
TEST_F(ArrangePanelsTest, OkWaitsWhileATaskRuns) {
    loadCube();
    loadCube();
    AutoLayoutDlg arrange(nullptr);
    DuplicateDlg duplicate(nullptr);
    arrange.spaceBox()->setValue(40);
    duplicate.countBox()->setValue(2);
    const float before = spread();
    {
        BlockingTask busy;
        BoxScript boxes({BoxScript::click("OK")});
        ASSERT_TRUE(busy.start());
        arrange.okButton()->click();
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, "Last task is in progress, pending...");
        EXPECT_TRUE(qxtest::waitFor([&] { return !duplicate.okButton()->isEnabled(); }));
        EXPECT_FALSE(arrange.okButton()->isEnabled());
        EXPECT_EQ(g->getModelCnt(), 2);
        EXPECT_FLOAT_EQ(spread(), before);
    }
    ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    EXPECT_TRUE(qxtest::waitFor([&] { return spread() > before + 10; }));
    EXPECT_EQ(g->getModelCnt(), 2);
    ASSERT_TRUE(duplicate.okButton()->isEnabled());
    duplicate.okButton()->click();
    EXPECT_GT(g->getModelCnt(), 2);
}

// A double click on OK copies or arranges once: one set of copies, one step
// to undo, as a single click (before, its second click did it again: two
// copies for a count of one, and an arrangement that took two Undos).
TEST_F(ArrangePanelsTest, ADoubleClickOnOkDoesItOnce) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ValuePanelDlg>()> panel;
        int models; // on the plate after OK, from two cubes
    };
    const Case cases[] = {
        {"duplicate", [] { return std::make_unique<DuplicateDlg>(nullptr); }, 3},
        {"auto layout all",
         [] {
             auto dlg = std::make_unique<AutoLayoutDlg>(nullptr);
             dlg->spaceBox()->setValue(30);
             return dlg;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->newProj();
        loadCube();
        loadCube();
        g->clearUndoStack();
        std::unique_ptr<ValuePanelDlg> panel = c.panel();
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        QPushButton* ok = panel->okButton();
        QTest::mouseClick(ok, Qt::LeftButton);
        secondClick(ok);
        QCoreApplication::processEvents();
        EXPECT_EQ(g->getModelCnt(), c.models);
        ASSERT_TRUE(g->canUndoEdit());
        g->undoEdit();
        EXPECT_FALSE(g->canUndoEdit());
        EXPECT_EQ(g->getModelCnt(), 2);
    }
}

} // namespace
