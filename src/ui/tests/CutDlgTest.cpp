#include "src/ui/view/CutDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "support/BoxScript.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "support/scene/SceneFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The document as the cut panel sees it: the calls are recorded, and the
// plane answers as the graph library's does (it emits cutPosChanged after
// every change, and keeps the distance to 0.1 mm).
struct Doc {
    int picked = 1;
    bool plane = false;
    float dist = 0;
    QStringList calls;

    CutDlg::Ops make() {
        CutDlg::Ops ops;
        ops.pickedModelCnt = [this] { return picked; };
        ops.addCutPlane = [this](int type) {
            calls << QString("add %1").arg(type);
            EXPECT_GT(picked, 0) << "a plane sized to no model";
            plane = true;
            dist = 5.0f * type; // the plane goes through the picked models
            emit GraphMgr::instance()->cutPosChanged();
        };
        ops.setCutPlaneDist = [this](float d) {
            calls << QString("dist %1").arg(d);
            dist = std::round(d * 10) / 10;
            emit GraphMgr::instance()->cutPosChanged();
        };
        ops.getCutPlaneDist = [this] { return plane ? dist : 0.0f; };
        ops.resetCutPlane = [this] {
            calls << "reset";
            plane = false;
        };
        ops.processStartCut = [this] { calls << "start"; };
        return ops;
    }
};

class CutDlgTest : public testing::Test {
protected:
    void SetUp() override {
        qxtest::viewFacade();
        ensureUiApp();
        ui = UiStateMgr::instance();
        ui->setModelEditMode(EditView, nullptr);
        ui->setModelCutDir(CutX, nullptr);
        ui->setCutKeepPartsPos(false, nullptr);
    }
    void TearDown() override {
        ui->setModelEditMode(EditView, nullptr);
        ui->setModelCutDir(CutX, nullptr);
    }
    UiStateMgr* ui = nullptr;
};

TEST_F(CutDlgTest, DirectionPlacesOrRemovesThePresetPlane) {
    Doc doc;
    CutDlg dlg(nullptr, doc.make());
    EXPECT_TRUE(dlg.dirButton(CutX)->isChecked()); // the stored direction
    ui->setModelEditMode(EditCut, nullptr);
    EXPECT_EQ(doc.calls, QStringList({"add 1"}));
    EXPECT_DOUBLE_EQ(dlg.positionBox()->value(), 5);

    doc.calls.clear();
    dlg.dirButton(CutY)->click();
    EXPECT_TRUE(doc.plane);
    EXPECT_EQ(doc.calls.first(), "add 2");
    EXPECT_FALSE(doc.calls.contains("reset"));
    EXPECT_DOUBLE_EQ(dlg.positionBox()->value(), 10);
    EXPECT_EQ(ui->modelCutDir(), CutY);

    // Manual: the plane goes and the box shows 0 without moving anything.
    doc.calls.clear();
    dlg.dirButton(CutByLine)->click();
    EXPECT_FALSE(doc.plane);
    EXPECT_TRUE(doc.calls.contains("reset"));
    EXPECT_FALSE(doc.calls.filter("dist").size());
    EXPECT_DOUBLE_EQ(dlg.positionBox()->value(), 0);
    EXPECT_EQ(ui->modelCutDir(), CutByLine);

    // Leaving the tool removes the plane, a drawn line included.
    dlg.dirButton(CutZ)->click();
    ASSERT_TRUE(doc.plane);
    doc.calls.clear();
    ui->setModelEditMode(EditMove, nullptr);
    EXPECT_FALSE(doc.plane);
    EXPECT_EQ(doc.calls, QStringList({"reset"}));
}

TEST_F(CutDlgTest, WithoutAPickOnlyTheDirectionIsStored) {
    Doc doc;
    doc.picked = 0;
    CutDlg dlg(nullptr, doc.make());
    // Models may lie on the plate, but none is picked: no plane to size.
    ui->setModelEditMode(EditCut, nullptr);
    EXPECT_FALSE(doc.plane);
    EXPECT_TRUE(doc.calls.filter("add").isEmpty());

    dlg.dirButton(CutY)->click();
    EXPECT_FALSE(doc.plane);
    EXPECT_EQ(ui->modelCutDir(), CutY);

    // The plane comes with the pick, and goes with it.
    doc.picked = 1;
    emit GraphMgr::instance()->pickedModelChanged();
    EXPECT_TRUE(doc.plane);
    EXPECT_EQ(doc.calls.filter("add"), QStringList({"add 2"}));
    doc.picked = 0;
    emit GraphMgr::instance()->pickedModelChanged();
    EXPECT_FALSE(doc.plane);

    // Picks outside the cut tool place nothing.
    ui->setModelEditMode(EditMove, nullptr);
    doc.calls.clear();
    doc.picked = 1;
    emit GraphMgr::instance()->pickedModelChanged();
    EXPECT_TRUE(doc.calls.isEmpty());
}

TEST_F(CutDlgTest, TypedPositionMovesThePlaneWithoutBeingReset) {
    Doc doc;
    CutDlg dlg(nullptr, doc.make());
    ui->setModelEditMode(EditCut, nullptr);
    QDoubleSpinBox* box = dlg.positionBox();
    EXPECT_EQ(box->suffix(), "mm");
    EXPECT_EQ(box->minimum(), -9999);
    EXPECT_EQ(box->maximum(), 9999);

    box->setValue(12.34);
    EXPECT_EQ(doc.calls.last(), "dist 12.34");
    EXPECT_FLOAT_EQ(doc.dist, 12.3f);
    EXPECT_DOUBLE_EQ(box->value(), 12.34); // the plane's echo is not written back

    // A change made elsewhere (dragging the plane in the view) reaches it.
    doc.dist = -40;
    emit GraphMgr::instance()->cutPosChanged();
    EXPECT_DOUBLE_EQ(box->value(), -40);
    EXPECT_EQ(doc.calls.last(), "dist 12.34"); // and moves nothing back
}

TEST_F(CutDlgTest, KeepPartsAndStartGoToTheirOwners) {
    Doc doc;
    CutDlg dlg(nullptr, doc.make());
    EXPECT_FALSE(dlg.keepPartsBox()->isChecked());
    EXPECT_EQ(dlg.keepPartsBox()->text(), "Keep parts in place");
    EXPECT_EQ(dlg.startButton()->text(), "Start Cut");
    dlg.keepPartsBox()->click();
    EXPECT_TRUE(ui->cutKeepPartsPos());
    dlg.keepPartsBox()->click();
    EXPECT_FALSE(ui->cutKeepPartsPos());
    dlg.startButton()->click();
    EXPECT_EQ(doc.calls, QStringList({"start"}));
}

TEST_F(CutDlgTest, StartGoesToTheCutsOwner) {
    // The panel as wired for the window: the cut's owner answers the start.
    // Along a line not yet drawn it asks for one.
    ui->setModelCutDir(CutByLine, nullptr);
    {
        CutDlg dlg(nullptr);
        EXPECT_TRUE(dlg.dirButton(CutByLine)->isChecked());
        BoxScript boxes({BoxScript::click("OK")});
        dlg.startButton()->click();
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].title, "Information");
        EXPECT_EQ(boxes.seen[0].text, "No available cut plane. Draw a plane with your mouse "
                                      "first and then use the Cut function.");
    }
    // Along Z the cut itself starts, on the task thread, without a word, and
    // cuts the picked cube in two.
    GraphMgr* graph = scenetest::facade();
    scenetest::freshDocument();
    scenetest::addCube();
    ASSERT_EQ(graph->getModelCnt(), 1);
    ui->setModelCutDir(CutZ, nullptr);
    CutDlg dlg(nullptr);
    EXPECT_TRUE(dlg.dirButton(CutZ)->isChecked());
    ui->setModelEditMode(EditCut, nullptr); // the panel opens with its plane
    BoxScript boxes({BoxScript::click("OK")});
    dlg.startButton()->click();
    EXPECT_TRUE(qxtest::waitFor([graph] { return graph->getModelCnt() == 2; }, 5000));
    EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }, 5000));
    EXPECT_TRUE(boxes.seen.empty()) << boxes.seen.front().text.toStdString();
}

} // namespace
