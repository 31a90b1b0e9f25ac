/*
 * Tests the overhang-threshold dialog against two shared values: ConfigMgr's overhangThresh and
 * GraphMgr's steep angle. The fixture resets both to 45 before each test. run() opens the dialog
 * modally, reads the value the spin box shows on opening, and then lets a callback answer the
 * dialog. The tests check that building the dialog pushes the stored angle to the scene and that
 * OK stores the typed angle in memory, in the scene and in the config file, redrawing once. They
 * also check that Cancel changes nothing and that out-of-range stored angles are shown at the
 * limit.
 */
#include "src/ui/dialogs/OverhangPrefDlg.h"

#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OverhangPrefDlgTest : public testing::Test {
protected:
    void SetUp() override {
        g = qxtest::viewFacade();
        ensureUiApp();
        // Both values start equal, so a test can tell a change made by the dialog from a value
        // left over by an earlier test.
        ConfigMgr::instance()->overhangThresh = 45;
        g->setSteepAngle(45);
    }

    // Runs the dialog; `answer` acts on it while it is modal. The value it
    // showed on opening is returned.
    double run(OverhangPrefDlg& dlg, const std::function<void(OverhangPrefDlg&)>& answer) {
        double shown = -1;
        bool seen = false;
        answerNextModal(
            [&](QWidget*) {
                // This is read before the answer runs, so it is the opening value rather than the
                // edited one.
                shown = dlg.angleBox()->value();
                answer(dlg);
            },
            &seen);
        dlg.exec();
        EXPECT_TRUE(seen);
        return shown;
    }

    // Returns nullptr when no button has exactly this text, and callers dereference the result
    // without checking.
    static QPushButton* button(QDialog& dlg, const QString& text) {
        for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }

    GraphMgr* g = nullptr;
};

TEST_F(OverhangPrefDlgTest, BuildingItHandsTheStoredAngleToTheScene) {
    ConfigMgr::instance()->overhangThresh = 60;
    OverhangPrefDlg dlg(nullptr);
    EXPECT_FLOAT_EQ(g->getSteepAngle(), 60.0f);
    EXPECT_EQ(dlg.windowTitle(), "Set Overhang Threshold");
    EXPECT_FALSE(button(dlg, "Save Configuration")->isVisibleTo(&dlg));
}

TEST_F(OverhangPrefDlgTest, OkStoresAndAppliesTheTypedAngleOnce) {
    OverhangPrefDlg dlg(nullptr);
    QSignalSpy redraws(g, &GraphMgr::sceneUpdated);
    const double shown = run(dlg, [&](OverhangPrefDlg& d) {
        // Typed, then OK pressed with the mouse, which ends the edit.
        QApplication::setActiveWindow(&d);
        // Focusing by mouse and then clicking OK commits the typed text the way a user would,
        // instead of setting the value directly.
        d.angleBox()->setFocus(Qt::MouseFocusReason);
        d.angleBox()->selectAll();
        QTest::keyClicks(d.angleBox(), "72");
        QTest::mouseClick(button(d, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(shown, 45.0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(ConfigMgr::instance()->overhangThresh, 72.0f);
    EXPECT_FLOAT_EQ(g->getSteepAngle(), 72.0f);
    // Exactly one sceneUpdated is expected, so the typed "72" is applied once and not once per
    // keystroke.
    EXPECT_EQ(redraws.size(), 1);
    // Written to the file, in the general group.
    const QString file = PathMgr::instance()->userDir + "/config";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("general_/overhangThresh").toFloat(),
              72.0f);
}

TEST_F(OverhangPrefDlgTest, CancelChangesNothingAndOutOfRangeShowsTheLimit) {
    OverhangPrefDlg dlg(nullptr);
    QSignalSpy redraws(g, &GraphMgr::sceneUpdated);
    run(dlg, [&](OverhangPrefDlg& d) {
        d.angleBox()->setValue(30);
        button(d, "Cancel")->click();
    });
    EXPECT_FLOAT_EQ(ConfigMgr::instance()->overhangThresh, 45.0f);
    EXPECT_FLOAT_EQ(g->getSteepAngle(), 45.0f);
    EXPECT_EQ(redraws.size(), 0);

    struct Case {
        float stored;
        double shown;
    };
    // The same dialog is reused for each case. A stored 80 opens at 75 and a stored 10 opens at
    // 20, while 45 is shown unchanged.
    for (const Case& c : {Case{80, 75}, Case{10, 20}, Case{45, 45}}) {
        ConfigMgr::instance()->overhangThresh = c.stored;
        const double shown = run(dlg, [](OverhangPrefDlg& d) { d.reject(); });
        EXPECT_EQ(shown, c.shown) << c.stored;
    }
}

} // namespace
