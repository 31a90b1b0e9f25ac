#include "src/ui/view/MainSideMenu.h"

#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/view/ScaleDlg.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SideMenuDlg.h"
#include "src/ui/view/SideMenuRadioBtn.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace sidemenu;

namespace {

const char* const kNames[ButtonCount] = {"View",       "Move",      "Rotate",     "Scale",
                                         "Cut",        "Duplicate", "AutoLayout", "Supports",
                                         "PrimeTower", "MultiCtrl", "Connect"};

std::string names(const std::array<bool, ButtonCount>& on) {
    std::string out;
    for (int b = 0; b < ButtonCount; ++b) {
        if (on[b]) {
            out += out.empty() ? "" : " ";
            out += kNames[b];
        }
    }
    return out;
}

const std::string kAll = "View Move Rotate Scale Cut Duplicate AutoLayout Supports PrimeTower "
                         "MultiCtrl Connect";

TEST(SideMenuRules, EnableTableOverTheSceneTheTasksAndTheMachine) {
    struct Case {
        const char* name;
        Facts facts;
        std::string enabled;
    };
    Facts model;
    model.models = 1;
    model.machineId = 34;
    auto with = [&model](auto change) {
        Facts f = model;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"no model", with([](Facts& f) { f.models = 0; }), "View MultiCtrl Connect"},
        {"a model", model, kAll},
        {"a task runs", with([](Facts& f) { f.busy = true; }), "View MultiCtrl Connect"},
        {"picked supports", with([](Facts& f) { f.pickedSupports = 2; }),
         "View Move Duplicate AutoLayout Supports PrimeTower MultiCtrl Connect"},
        {"picked slice contour", with([](Facts& f) { f.pickedSlc = 1; }),
         "View Move Rotate Scale Duplicate AutoLayout Supports PrimeTower MultiCtrl Connect"},
        {"pillar supports in the scene", with([](Facts& f) {
             f.supportType = 2;
             f.supports = 3;
         }),
         "View Move Rotate Scale Cut Duplicate AutoLayout PrimeTower MultiCtrl Connect"},
        {"pillars in use, no supports", with([](Facts& f) { f.supportType = 2; }), kAll},
        {"other supports in the scene", with([](Facts& f) {
             f.supportType = 1;
             f.supports = 3;
         }),
         kAll},
        {"machine 5", with([](Facts& f) { f.machineId = 5; }),
         "View Move Rotate Scale Cut Duplicate AutoLayout Supports PrimeTower"},
        {"an upload runs", with([](Facts& f) { f.uploading = true; }),
         "View Move Rotate Scale Cut Duplicate AutoLayout Supports PrimeTower MultiCtrl"},
        {"no model, machine 5, a task", with([](Facts& f) {
             f.models = 0;
             f.machineId = 5;
             f.busy = true;
         }),
         "View"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(enabled(c.facts)), c.enabled) << c.name;
    }
}

// The menu in a stand-in for the overlay, over the real document.
class MainSideMenuTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A machine the side menu cannot reach, known before anything holds a
        // machine record.
        DatMachine five = DataMgr::instance()->machines().front();
        five.id = kUnconnectableMachine;
        five.name = QStringLiteral("Unconnectable");
        DataMgr::addTestMachine(five);
        scenetest::facade();
    }

    void SetUp() override {
        scenetest::freshDocument();
        ui = UiStateMgr::instance();
        ui->setUiMode(UiModeModel, nullptr);
        ui->setModelEditMode(EditView, nullptr);
        m_machine = ui->machineId();
        host.resize(1280, 800);
        menu = new MainSideMenu(&host);
        menu->move(1280 - 70, 100);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override {
        ui->setMachineId(m_machine, nullptr);
        delete menu;
    }

    std::string enabledNow() const {
        std::array<bool, ButtonCount> on{};
        for (int b = 0; b < ButtonCount; ++b) {
            on[b] = menu->button(Button(b))->isEnabled();
        }
        return names(on);
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
    void click(Button b) {
        menu->button(b)->click();
        settle(); // the expand flag follows a queued click
    }
    bool open(Button b) const { return menu->panel(b)->isVisible(); }
    std::string openPanels() const {
        std::array<bool, ButtonCount> on{};
        for (int b = View; b <= AutoLayout; ++b) {
            on[b] = open(Button(b));
        }
        return names(on);
    }

    UiStateMgr* ui = nullptr;
    QWidget host;
    MainSideMenu* menu = nullptr;
    int m_machine = 0;
};

TEST_F(MainSideMenuTest, TheButtonsFollowTheSceneAndThePicks) {
    EXPECT_EQ(enabledNow(), "View MultiCtrl Connect");
    const auto cube = scenetest::addCube();
    EXPECT_EQ(enabledNow(), kAll);

    // Rotate was in use: a picked model with supports hands the view back.
    click(Rotate);
    ASSERT_TRUE(open(Rotate));
    ASSERT_EQ(ui->modelEditMode(), EditRotate);
    scenetest::attachSupport(cube, 1);
    emit GraphMgr::instance()->pickedModelChanged();
    EXPECT_EQ(enabledNow(), "View Move Duplicate AutoLayout Supports PrimeTower MultiCtrl Connect");
    EXPECT_TRUE(menu->button(View)->isChecked());
    EXPECT_EQ(ui->modelEditMode(), EditView);
    EXPECT_EQ(openPanels(), "");
}

TEST_F(MainSideMenuTest, OnePanelAtATimeBesideItsButton) {
    scenetest::addCube();
    click(Move);
    EXPECT_EQ(openPanels(), "Move");
    EXPECT_EQ(ui->modelEditMode(), EditMove);
    // The panel hangs left of the column, its arrow's tip 5 px from the
    // button, from the first opening on.
    SideMenuDlg* move = menu->panel(Move);
    EXPECT_EQ(move->geometry().right() - move->shadowRadius(), menu->x() - 5);
    const QPoint before = move->pos();
    menu->move(menu->pos() + QPoint(-30, 40));
    EXPECT_EQ(move->pos(), before + QPoint(-30, 40));

    // A click on the checked button closes its panel, the next reopens it.
    click(Move);
    EXPECT_EQ(openPanels(), "");
    EXPECT_TRUE(menu->button(Move)->isChecked());
    click(Move);
    EXPECT_EQ(openPanels(), "Move");

    // Duplicate checks the view tool and closes move; auto layout then
    // closes duplicate.
    click(Duplicate);
    EXPECT_EQ(openPanels(), "Duplicate");
    EXPECT_TRUE(menu->button(View)->isChecked());
    EXPECT_EQ(ui->modelEditMode(), EditView);
    click(AutoLayout);
    EXPECT_EQ(openPanels(), "AutoLayout");
    EXPECT_FALSE(menu->button(Duplicate)->isChecked());

    // Disabling duplicate closes its panel.
    click(Duplicate);
    ASSERT_EQ(openPanels(), "Duplicate");
    menu->button(Duplicate)->setEnabled(false);
    EXPECT_FALSE(menu->button(Duplicate)->isChecked());
    EXPECT_EQ(openPanels(), "");
    menu->button(Duplicate)->setEnabled(true);
    // ... and so does an empty scene.
    click(Duplicate);
    ASSERT_EQ(openPanels(), "Duplicate");
    GraphMgr::instance()->newProj();
    settle();
    EXPECT_EQ(openPanels(), "");
    EXPECT_FALSE(menu->button(Duplicate)->isChecked());

    // Hiding the column closes the panel; showing it reopens it.
    scenetest::addCube();
    click(Scale);
    ASSERT_EQ(openPanels(), "Scale");
    menu->hide();
    EXPECT_EQ(openPanels(), "");
    menu->show();
    EXPECT_EQ(openPanels(), "Scale");
}

TEST_F(MainSideMenuTest, ASliceClosesThePanelsAnyTaskHoldsTheEdits) {
    scenetest::addCube();
    click(Duplicate);
    ASSERT_EQ(openPanels(), "Duplicate");

    // A load (any task) holds every edit off without closing the panel.
    {
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        ASSERT_TRUE(qxtest::waitFor([&] { return enabledNow() == "View MultiCtrl Connect"; }));
        EXPECT_EQ(openPanels(), "Duplicate");
        blocker.release();
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return enabledNow() == kAll; }));
    EXPECT_EQ(openPanels(), "Duplicate");
    EXPECT_TRUE(menu->button(Duplicate)->isChecked());

    // A slice closes them all.
    click(Move);
    ASSERT_EQ(openPanels(), "Move");
    TaskSlice slice;
    emit TaskMgr::instance()->taskStarted(&slice);
    settle();
    EXPECT_EQ(openPanels(), "");
    EXPECT_TRUE(menu->button(Move)->isChecked());
    emit TaskMgr::instance()->taskStoped(&slice);
    settle();
    EXPECT_EQ(enabledNow(), kAll);
}

TEST_F(MainSideMenuTest, TheMachineAndUploadsDecideThePrinterButtons) {
    scenetest::addCube();
    ui->setMachineId(kUnconnectableMachine, nullptr);
    EXPECT_EQ(enabledNow(), "View Move Rotate Scale Cut Duplicate AutoLayout Supports PrimeTower");
    ui->setMachineId(m_machine, nullptr);
    EXPECT_EQ(enabledNow(), kAll);

    MultiSendMgr* send = MultiSendMgr::instance();
    emit send->sendMultiGcodeStart();
    EXPECT_FALSE(menu->button(Connect)->isEnabled());
    // Neither a pick nor a machine change brings it back during the upload.
    emit GraphMgr::instance()->pickedModelChanged();
    ui->setMachineId(kUnconnectableMachine, nullptr);
    ui->setMachineId(m_machine, nullptr);
    EXPECT_FALSE(menu->button(Connect)->isEnabled());
    EXPECT_TRUE(menu->button(MultiCtrl)->isEnabled());
    emit send->sendMultiGcodeDone(MultiCmdExecInfo());
    EXPECT_TRUE(menu->button(Connect)->isEnabled());
}

TEST_F(MainSideMenuTest, TheMultiPrinterButtonAsksForTheWindow) {
    int asked = 0;
    QMetaObject::Connection c =
        QObject::connect(MainWndAid::instance(), &MainWndAid::execMultiCtrl, [&] { ++asked; });
    const scenetest::Box box = scenetest::boxOf([&] { click(MultiCtrl); });
    QObject::disconnect(c);
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    EXPECT_EQ(asked, 1);
}

// The supports button enters support editing; the tower button asks the
// window for tower editing, which decides over the towers first.
TEST_F(MainSideMenuTest, SupportsAndTowerButtonsEnterTheirEditing) {
    scenetest::addCube();
    int towerAsks = 0;
    const QMetaObject::Connection c = QObject::connect(
        MainWndAid::instance(), &MainWndAid::editPrimeTower, [&towerAsks] { ++towerAsks; });
    const scenetest::Box box = scenetest::boxOf([&] { click(Supports); });
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    EXPECT_EQ(ui->uiMode(), UiModeSupport);
    ui->setUiMode(UiModeModel, nullptr);
    click(PrimeTower);
    EXPECT_EQ(towerAsks, 1);
    QObject::disconnect(c);
}

// Only the button of the open panel looks chosen: under duplicate and auto
// layout the view tool stays checked (its edit mode holds) but shows its
// plain picture; it looks chosen again once their panel closes.
TEST_F(MainSideMenuTest, TheOpenPanelsButtonAloneLooksChosen) {
    scenetest::addCube();
    // The chosen picture is green where the plain one is clear.
    auto looksChosen = [this](Button b) {
        const QImage picture = menu->button(b)->grab().toImage();
        return picture.pixelColor(5, 25).green() > 150 && picture.pixelColor(5, 25).red() < 60;
    };
    EXPECT_TRUE(looksChosen(View));
    for (Button panel : {Duplicate, AutoLayout}) {
        click(panel);
        ASSERT_EQ(openPanels(), kNames[panel]);
        EXPECT_TRUE(menu->button(View)->isChecked());
        EXPECT_EQ(ui->modelEditMode(), EditView);
        EXPECT_TRUE(looksChosen(panel)) << kNames[panel];
        EXPECT_FALSE(looksChosen(View)) << kNames[panel];
        click(panel);
        ASSERT_EQ(openPanels(), "");
        EXPECT_TRUE(looksChosen(View)) << kNames[panel];
    }
    // Another tool taking over from duplicate looks chosen at once.
    click(Duplicate);
    click(Move);
    EXPECT_EQ(openPanels(), "Move");
    EXPECT_TRUE(looksChosen(Move));
    EXPECT_FALSE(looksChosen(Duplicate));
}

// "Maximum" on the side menu's scale panel: the percentages show what it
// scaled by, as a typed scale's would; an undo shows the typed scale again.
TEST_F(MainSideMenuTest, MaximumShowsTheScaleItMade) {
    scenetest::addCube();
    click(Scale);
    auto* scale = static_cast<ScaleDlg*>(menu->panel(Scale));
    ASSERT_TRUE(scale->isVisible());
    float before[3];
    ASSERT_TRUE(GraphMgr::instance()->getPickedModelSize(before[0], before[1], before[2]));
    scale->percentBox(0)->setValue(50); // a typed scale first: the count goes on from it
    scale->maximumButton()->click();
    float after[3];
    ASSERT_TRUE(GraphMgr::instance()->getPickedModelSize(after[0], after[1], after[2]));
    ASSERT_GT(after[2], before[2]) << "Maximum did not grow the cube";
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(scale->sizeBox(axis)->value(), after[axis], 0.01) << axis;
        EXPECT_NEAR(scale->percentBox(axis)->value(), 100.0 * after[axis] / before[axis], 0.01)
            << axis;
    }
    GraphMgr::instance()->undoEdit();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(scale->sizeBox(axis)->value(), before[axis] / 2, 0.01) << axis;
        EXPECT_NEAR(scale->percentBox(axis)->value(), 50, 1e-3) << axis;
    }
}

TEST(ScaleDlgMaximum, TheFactorComesFromTheLongestSide) {
    struct Case {
        float before[3];
        float after[3];
        float factor;
    };
    const Case cases[] = {
        {{20, 20, 30}, {146.67f, 146.67f, 220}, 220.0f / 30},
        {{20, 20, 0}, {220, 220, 0}, 11}, // flat: no height to tell by
        {{0, 0, 0}, {0, 0, 0}, 1},        // nothing to tell by
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ScaleDlg::maximumFactor(c.before, c.after), c.factor, 1e-4);
    }
}

} // namespace
