#include "src/ui/view/MoveDlg.h"
#include "src/ui/view/OverlayTitleWgt.h"
#include "src/ui/view/RotateDlg.h"
#include "src/ui/view/ScaleDlg.h"
#include "src/ui/view/ViewDlg.h"

#include "graph/src/ExtruderType.h"
#include "graph/src/Model.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Vector3.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "support/BoxScript.h"
#include "support/SecondPress.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/src/SupportParam.h"
#include "tasks/BlockingTask.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace {

struct Size {
    float x = 0, y = 0, z = 0;
};

// The document of the real graph library behind the facade, with models
// written by the test and loaded as a load task would.
class SideMenuPanelsTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        makeGlCurrent();
        qxtest::startTaskThread();
        g = GraphMgr::instance();
        g->newProj();
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { g->newProj(); }

    // Loads a mesh written to a file of the test; the new model is picked.
    void load(const std::shared_ptr<qxmesh::Mesh>& mesh, const char* name) {
        const QString path = m_dir.filePath(name);
        ASSERT_EQ(qxmesh::MeshLoader::saveMesh(path.toStdString(),
                                               {{mesh, qxmesh::Matrix4::identity}}, true, nullptr,
                                               nullptr),
                  0);
        ASSERT_EQ(g->loadModel(path, graph::ET_RIGHT, nullptr, nullptr), 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(g->getPickedModelCnt(), 1);
    }
    void loadCube(float side) { load(qxmesh::Simple3DObject::makeCube(side), "cube.stl"); }

    // A stack of square contours, the kind of model that can only be flipped.
    void loadContours() {
        auto data = std::make_shared<qxmesh::slc_data_t>();
        data->layerThickness = 0.2f;
        data->layers.assign(5, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}});
        const QString path = m_dir.filePath("layers.slc");
        ASSERT_EQ(qxmesh::MeshLoader::saveSlcModel(data, path.toStdString(),
                                                   qxmesh::Matrix4::identity, nullptr, nullptr),
                  0);
        ASSERT_EQ(g->loadModel(path, graph::ET_RIGHT, nullptr, nullptr), 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(g->getPickedSlcCnt(), 1);
    }

    Size size() {
        Size s;
        EXPECT_NE(g->getPickedModelSize(s.x, s.y, s.z), 0);
        return s;
    }
    float pos(int axis) {
        float p[3] = {0, 0, 0};
        EXPECT_NE(g->getPickedModelPos(p[0], p[1], p[2]), 0);
        return p[axis];
    }

    GraphMgr* g = nullptr;
    QTemporaryDir m_dir;
};

TEST_F(SideMenuPanelsTest, TypedPositionMovesThePickByTheDifference) {
    MoveDlg dlg(nullptr);
    loadCube(20);
    QDoubleSpinBox* x = dlg.box(0);
    EXPECT_FALSE(x->keyboardTracking());
    EXPECT_EQ(x->suffix(), "mm");
    EXPECT_FLOAT_EQ(x->value(), pos(0)); // written on the pick
    ASSERT_TRUE(g->movePickedModel(3 - pos(0), 0, 0));
    EXPECT_NEAR(x->value(), 3, 1e-4); // and on every move
    const float y = pos(1);

    QSignalSpy edits(g, &GraphMgr::projEdited);
    x->setValue(10);
    EXPECT_NEAR(pos(0), 10, 1e-4);
    EXPECT_NEAR(pos(1), y, 1e-4);
    EXPECT_EQ(edits.size(), 1);
    EXPECT_NEAR(x->value(), 10, 1e-4);

    // The value the box already shows moves nothing.
    dlg.onMoveX();
    EXPECT_EQ(edits.size(), 1);

    g->undoEdit();
    EXPECT_NEAR(pos(0), 3, 1e-4);
    EXPECT_NEAR(x->value(), 3, 1e-4);

    // Z sits on the plate; "On Platform" after a lift brings the box back.
    dlg.box(2)->setValue(12);
    EXPECT_NEAR(pos(2), 12, 1e-4);
    dlg.platformButton()->click();
    EXPECT_NEAR(pos(2), 0, 1e-4);
    EXPECT_NEAR(dlg.box(2)->value(), 0, 1e-4);
}

TEST_F(SideMenuPanelsTest, ZBoxRuleIsAppliedAgainOnlyAfterSupportEditing) {
    MoveDlg dlg(nullptr);
    loadCube(20);
    EXPECT_TRUE(dlg.box(2)->isEnabled()); // no supports
    auto* ui = UiStateMgr::instance();
    struct Case {
        UiMode from;
        bool applied;
    };
    for (const Case& c :
         {Case{UiModeGcode, false}, Case{UiModePrimeTower, false}, Case{UiModeSupport, true}}) {
        ui->setUiMode(c.from, nullptr);
        dlg.box(2)->setEnabled(false);
        ui->setUiMode(UiModeModel, nullptr);
        EXPECT_EQ(dlg.box(2)->isEnabled(), c.applied) << c.from;
        dlg.box(2)->setEnabled(true);
    }
    // Back from the G-code preview the boxes keep what they show; from the
    // other modes they are read again.
    for (const Case& c : {Case{UiModeGcode, false}, Case{UiModePrimeTower, true}}) {
        ui->setUiMode(c.from, nullptr);
        dlg.box(0)->blockSignals(true);
        dlg.box(0)->setValue(77);
        dlg.box(0)->blockSignals(false);
        ui->setUiMode(UiModeModel, nullptr);
        EXPECT_EQ(dlg.box(0)->value() != 77, c.applied) << c.from;
    }
}

TEST_F(SideMenuPanelsTest, ZBoxIsOffForAModelWithSupports) {
    MoveDlg dlg(nullptr);
    loadCube(20);
    ASSERT_TRUE(g->movePickedModel(0, 0, 10)); // floating: its bottom needs supports
    auto* ui = UiStateMgr::instance();
    ui->setUiMode(UiModeSupport, nullptr);
    GraphMgr::Models models;
    g->getPickedModelList(models);
    if (g->generateSupport(models, support::SupportParam(), nullptr, nullptr) != 0) {
        ui->setUiMode(UiModeModel, nullptr);
        GTEST_SKIP() << "the graph library of this build makes no supports";
    }
    QCoreApplication::processEvents();
    ASSERT_GT(g->getPickedModelSupportCnt(), 0);
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_FALSE(dlg.box(2)->isEnabled());
    EXPECT_TRUE(dlg.box(0)->isEnabled());
    g->undoEdit();
    QCoreApplication::processEvents();
    EXPECT_EQ(g->getPickedModelSupportCnt(), 0);
}

TEST_F(SideMenuPanelsTest, PickDependentPanelsShowTheHintWithoutAPick) {
    // Built while nothing is picked: the hint from the start.
    MoveDlg dlg(nullptr);
    EXPECT_EQ(dlg.currentPage(), dlg.emptyPage());
    EXPECT_TRUE(dlg.hintLabel()->text().contains("No Models Selected, Select a Model to Edit It."));
    loadCube(20);
    EXPECT_EQ(dlg.currentPage(), dlg.concentWidget());
    g->clearPickedModel();
    EXPECT_EQ(dlg.currentPage(), dlg.emptyPage());
    ViewDlg view(nullptr);
    EXPECT_EQ(view.currentPage(), view.concentWidget());
}

TEST_F(SideMenuPanelsTest, TypedAnglesTurnByTheDifferenceAndQuarterTurnsAreExact) {
    RotateDlg dlg(nullptr);
    loadCube(20);
    QDoubleSpinBox* x = dlg.box(0);
    QSignalSpy edits(g, &GraphMgr::projEdited);
    // A cube turned by t about X spans 20 (|cos t| + |sin t|) in Y and Z.
    auto span = [](double degrees) {
        const double t = degrees * M_PI / 180;
        return 20 * (std::fabs(std::cos(t)) + std::fabs(std::sin(t)));
    };
    x->setValue(30);
    EXPECT_NEAR(size().y, span(30), 1e-3);
    x->setValue(45);
    EXPECT_NEAR(size().y, span(45), 1e-3); // 15 more, not 45 more
    EXPECT_NEAR(size().x, 20, 1e-3);
    EXPECT_DOUBLE_EQ(x->value(), 45);
    EXPECT_EQ(edits.size(), 2);
    dlg.onRotateX(); // no sender, no change: nothing turns
    EXPECT_EQ(edits.size(), 2);

    g->undoEdit();
    g->undoEdit();
    EXPECT_NEAR(size().y, 20, 1e-3);
    EXPECT_DOUBLE_EQ(x->value(), 0); // an undo elsewhere resets the boxes

    x->setValue(20);
    dlg.quarterButton(1)->click();
    // After 20 about X and 90 about Y, X and Z have traded places.
    EXPECT_NEAR(size().x, span(20), 1e-3);
    EXPECT_NEAR(size().z, 20, 1e-3);
    EXPECT_DOUBLE_EQ(x->value(), 20);
    g->undoEdit();
    EXPECT_NEAR(size().x, 20, 1e-3);
    EXPECT_NEAR(size().y, span(20), 1e-3);
    g->undoEdit();
    EXPECT_NEAR(size().y, 20, 1e-3);
}

// A slab of 30 x 5 x 20 mm standing on its narrow side.
std::shared_ptr<qxmesh::Mesh> standingSlab() {
    auto mesh = qxmesh::Simple3DObject::makeCube(1);
    for (qxmesh::Vector3& v : mesh->vertices) {
        v.x *= 30;
        v.y *= 5;
        v.z *= 20;
    }
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    return mesh;
}

// Laid on its largest face, as a load places a model, the slab shows its new
// box in the scale panel and no angle left in the rotate panel.
TEST_F(SideMenuPanelsTest, ALaidFlatModelShowsHowItLies) {
    ScaleDlg scale(nullptr);
    RotateDlg rotate(nullptr);
    load(standingSlab(), "slab.stl");
    rotate.box(0)->setValue(10);
    ASSERT_NEAR(size().z, 20 * std::cos(10 * M_PI / 180) + 5 * std::sin(10 * M_PI / 180), 1e-3);
    GraphMgr::Models picked;
    g->getPickedModelList(picked);
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_EQ(g->levelModel(picked[0]), 0);
    const Size s = size();
    EXPECT_NEAR(s.z, 5, 1e-3);
    EXPECT_NEAR(scale.sizeBox(0)->value(), s.x, 0.01);
    EXPECT_NEAR(scale.sizeBox(1)->value(), s.y, 0.01);
    EXPECT_NEAR(scale.sizeBox(2)->value(), 5, 0.01);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(rotate.box(i)->value(), 0) << i;
    }
}

// A face double-clicked onto the plate turns the model as a drag does: the
// angle typed before is gone from the rotate panel.
TEST_F(SideMenuPanelsTest, SurfaceToPlatformClearsTheTypedAngles) {
    RotateDlg rotate(nullptr);
    load(standingSlab(), "slab.stl");
    g->setViewport(0, 0, 800, 600);
    rotate.box(0)->setValue(50);
    std::vector<std::pair<int, int>> hits;
    for (int y = 0; y < 600; y += 20) {
        for (int x = 0; x < 800; x += 20) {
            if (g->pointPickModel(x, y, true)) {
                hits.emplace_back(x, y);
            }
        }
    }
    ASSERT_FALSE(hits.empty()) << "the model is not in view";
    bool hasSupport = true;
    ASSERT_TRUE(
        g->snapModel(hits[hits.size() / 2].first, hits[hits.size() / 2].second, hasSupport));
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(rotate.box(i)->value(), 0) << i;
    }
}

TEST_F(SideMenuPanelsTest, ContourModelsSwapInTheHalfTurnsAndDropSurfaceToPlatform) {
    RotateDlg dlg(nullptr);
    auto* ui = UiStateMgr::instance();
    loadCube(20);
    dlg.snapBox()->setChecked(true);
    EXPECT_EQ(ui->modelRotateMode(), RotateSurfaceToPlatform);
    loadContours();
    EXPECT_FALSE(dlg.snapBox()->isChecked());
    EXPECT_FALSE(dlg.snapBox()->isEnabled());
    EXPECT_EQ(ui->modelRotateMode(), RotateFree);
    for (int axis : {0, 1}) {
        EXPECT_FALSE(dlg.box(axis)->isEnabled());
        EXPECT_FALSE(dlg.quarterButton(axis)->isVisibleTo(&dlg));
        EXPECT_TRUE(dlg.halfButton(axis)->isVisibleTo(&dlg));
    }
    EXPECT_TRUE(dlg.box(2)->isEnabled());
    const Size before = size();
    dlg.halfButton(0)->click();
    EXPECT_NEAR(size().z, before.z, 1e-3);
    EXPECT_NEAR(size().y, before.y, 1e-3);
    g->undoEdit();

    GraphMgr::Models all;
    g->getModelList(all);
    ASSERT_EQ(all.size(), 2u);
    for (const auto& model : all) {
        g->setModelSelected({model});
        if (g->getPickedSlcCnt() == 0) {
            break; // the cube again
        }
    }
    ASSERT_EQ(g->getPickedModelCnt(), 1);
    ASSERT_EQ(g->getPickedSlcCnt(), 0);
    EXPECT_TRUE(dlg.snapBox()->isEnabled());
    EXPECT_FALSE(dlg.snapBox()->isChecked());
    EXPECT_TRUE(dlg.box(0)->isEnabled());
    EXPECT_TRUE(dlg.quarterButton(0)->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.halfButton(0)->isVisibleTo(&dlg));
}

TEST_F(SideMenuPanelsTest, TypedSizesAndPercentagesScaleUniformlyOrAlongOneAxis) {
    ScaleDlg dlg(nullptr);
    loadCube(20);
    EXPECT_TRUE(dlg.uniformBox()->isChecked());
    dlg.percentBox(0)->setValue(200);
    const Size doubled = size();
    EXPECT_NEAR(doubled.x, 40, 1e-3);
    EXPECT_NEAR(doubled.y, 40, 1e-3);
    EXPECT_NEAR(doubled.z, 40, 1e-3);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_DOUBLE_EQ(dlg.percentBox(axis)->value(), 200) << axis;
        EXPECT_NEAR(dlg.sizeBox(axis)->value(), 40, 1e-2) << axis;
    }
    g->undoEdit();
    EXPECT_NEAR(size().x, 20, 1e-3);
    EXPECT_DOUBLE_EQ(dlg.percentBox(0)->value(), 100); // an undo starts again
    g->newProj();

    loadCube(25);
    dlg.uniformBox()->setChecked(false);
    dlg.sizeBox(1)->setValue(50);
    EXPECT_NEAR(size().y, 50, 1e-3);
    EXPECT_NEAR(size().x, 25, 1e-3);
    EXPECT_NEAR(size().z, 25, 1e-3);
    EXPECT_DOUBLE_EQ(dlg.percentBox(1)->value(), 200);
    EXPECT_DOUBLE_EQ(dlg.percentBox(0)->value(), 100);
    EXPECT_DOUBLE_EQ(dlg.percentBox(2)->value(), 100);
    // The size it already has changes nothing.
    QSignalSpy edits(g, &GraphMgr::projEdited);
    dlg.sizeBox(1)->setValue(50.0005);
    EXPECT_EQ(edits.size(), 0);
    g->undoEdit();
    EXPECT_NEAR(size().y, 25, 1e-3);
}

// The percentages are held against the loaded mesh: 100 % gives a cube at
// the plate's back its loaded 20 mm, to the micrometre, after a round trip
// through the smallest scale the box takes, after an undo, and after the
// models were picked again. The box moved along by each step used to read
// 19.97 mm at "100.00%".
TEST_F(SideMenuPanelsTest, HundredPercentIsTheLoadedSizeWhateverTheSteps) {
    ScaleDlg dlg(nullptr);
    loadCube(20);
    ASSERT_TRUE(g->movePickedModel(40, 100, 0));
    const auto expectLoaded = [&](const char* what) {
        const Size s = size();
        EXPECT_NEAR(s.x, 20, 1e-3) << what;
        EXPECT_NEAR(s.y, 20, 1e-3) << what;
        EXPECT_NEAR(s.z, 20, 1e-3) << what;
        EXPECT_NEAR(dlg.percentBox(0)->value(), 100, 1e-9) << what;
    };
    for (int trip = 0; trip < 2; ++trip) {
        dlg.percentBox(0)->setValue(0); // the box takes 0.01 %
        EXPECT_NEAR(size().x, 0.002, 1e-5);
        dlg.percentBox(0)->setValue(100);
        expectLoaded("round trip");
    }
    dlg.percentBox(1)->setValue(0.01);
    g->undoEdit();
    expectLoaded("undone");

    dlg.percentBox(2)->setValue(50);
    GraphMgr::Models picked;
    g->getPickedModelList(picked);
    g->clearPickedModel();
    g->setModelSelected(picked);
    EXPECT_NEAR(dlg.percentBox(2)->value(), 50, 1e-3) << "picked again, it is still at half";
    dlg.percentBox(2)->setValue(100);
    expectLoaded("picked again");
}

TEST_F(SideMenuPanelsTest, InchesChangeTheDisplayOnly) {
    ScaleDlg dlg(nullptr);
    loadCube(25.4f);
    QSignalSpy edits(g, &GraphMgr::projEdited);
    dlg.inchBox()->setChecked(true);
    EXPECT_EQ(edits.size(), 0);
    EXPECT_EQ(dlg.sizeBox(0)->suffix(), "inch");
    EXPECT_EQ(dlg.sizeBox(0)->text(), "1.00inch");
    dlg.sizeBox(0)->setValue(2);
    EXPECT_NEAR(size().x, 50.8, 1e-3);
    EXPECT_NEAR(size().z, 50.8, 1e-3);
    EXPECT_DOUBLE_EQ(dlg.percentBox(2)->value(), 200);
    dlg.inchBox()->setChecked(false);
    EXPECT_EQ(dlg.sizeBox(0)->suffix(), "mm");
    EXPECT_NEAR(dlg.sizeBox(0)->value(), 50.8, 1e-2);
    g->undoEdit();
    EXPECT_NEAR(size().x, 25.4, 1e-3);
}

TEST_F(SideMenuPanelsTest, FlatAxisIgnoresATypedSize) {
    struct Case {
        double typed;
        float picked;
        float factor;
        float expected;
    };
    const Case cases[] = {
        {50, 25, 1, 2},
        {2, 25.4f, 0.03937008f, 2},
        {5, 0, 1, 0}, // a flat model: no finite factor
        {0.01, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ScaleDlg::factorForSize(c.typed, c.picked, c.factor), c.expected, 1e-5)
            << c.typed << " over " << c.picked;
    }

    // A square of two triangles on the plate has no height.
    auto mesh = qxmesh::Simple3DObject::createMesh();
    mesh->vertices = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->generateNormal();
    mesh->updateBoundingBox();
    ScaleDlg dlg(nullptr);
    load(mesh, "flat.stl");
    ASSERT_NEAR(size().z, 0, 1e-6);
    QSignalSpy edits(g, &GraphMgr::projEdited);
    dlg.sizeBox(2)->setValue(5);
    EXPECT_EQ(edits.size(), 0);
    EXPECT_NEAR(size().x, 20, 1e-3);
    EXPECT_DOUBLE_EQ(dlg.sizeBox(2)->value(), 0.01); // rewritten: the box's least
}

// A task that brings models in without reading the document (a load, a
// relief being made) holds the task thread only.
class BringingTask : public qxtest::ScriptTask {
public:
    using ScriptTask::ScriptTask;
    bool readsDocument() const override { return false; }
};

// While a task reads the document the panels grey. An edit that ended as the
// task began (the greying takes the focus from a field) is told to wait and
// is applied, to the models it was typed for, once the task has ended. A
// task that only brings models in leaves the panels at work.
TEST_F(SideMenuPanelsTest, EditsWaitWhileATaskReadsTheDocumentAndApplyOnceItEnds) {
    MoveDlg move(nullptr);
    ScaleDlg scale(nullptr);
    loadCube(20);
    const float x = pos(0);
    QSignalSpy edits(g, &GraphMgr::projEdited);
    {
        std::atomic<bool> open{false};
        BringingTask relief(QStringLiteral("relief"), [&open](qxtest::ScriptTask&) {
            while (!open) {
                QThread::msleep(2);
            }
        });
        qxtest::TaskRecorder recorder;
        ASSERT_TRUE(TaskMgr::instance()->doTask(&relief));
        QCoreApplication::processEvents();
        EXPECT_TRUE(move.concentWidget()->isEnabled());
        BoxScript none;
        move.box(0)->setValue(x + 10);
        EXPECT_NEAR(pos(0), x + 10, 1e-4);
        EXPECT_TRUE(none.seen.empty());
        open = true;
        ASSERT_TRUE(recorder.waitStoped(relief));
    }
    edits.clear();
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        ASSERT_TRUE(qxtest::waitFor([&] { return !move.concentWidget()->isEnabled(); }));
        EXPECT_FALSE(scale.concentWidget()->isEnabled());
        BoxScript told({BoxScript::click("OK"), BoxScript::click("OK")});
        move.box(0)->setValue(x + 30);
        scale.percentBox(0)->setValue(300);
        ASSERT_EQ(told.seen.size(), 2u);
        for (const SeenBox& box : told.seen) {
            EXPECT_EQ(box.text, "Last task is in progress, pending...");
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(edits.size(), 0);
        EXPECT_NEAR(pos(0), x + 10, 1e-4);
    } // released, and stopped before it goes
    EXPECT_TRUE(qxtest::waitFor([&] { return edits.size() == 2; }));
    EXPECT_NEAR(pos(0), x + 30, 1e-4);
    EXPECT_NEAR(size().x, 60, 1e-3);
    EXPECT_TRUE(move.concentWidget()->isEnabled());
    EXPECT_TRUE(scale.concentWidget()->isEnabled());
}

// An edit held for a task is for the models the panel showed: when what ran
// before it (a cut that took the model; here a command held before it) took
// them all, the edit is given up and the window says which and why, instead
// of being dropped without a word.
TEST_F(SideMenuPanelsTest, AnEditHeldForModelsThatWentIsGivenUpAloud) {
    MoveDlg move(nullptr);
    loadCube(20);
    const float x = pos(0);
    GraphMgr::Models cube;
    g->getPickedModelList(cube);
    BoxScript told({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK")});
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        ASSERT_TRUE(qxtest::waitFor([&] { return !move.concentWidget()->isEnabled(); }));
        CommandRefusal::runWhenIdle(nullptr, "meanwhile", [&cube, this] {
            const GraphMgr::PickScope shown(cube);
            g->deletePickedModel();
        });
        move.box(0)->setValue(x + 30);
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return told.done(); }));
    ASSERT_EQ(told.seen.size(), 3u);
    EXPECT_EQ(told.seen[2].title, "Warning");
    EXPECT_EQ(told.seen[2].text,
              "\"Move\" was given up: a model it was chosen for is no longer on the platform.");
    EXPECT_EQ(g->getModelCnt(), 0);
}

// Two values typed while a task runs are both applied in turn: the first
// edit changes the model the second was typed for, but the user typed the
// second after the first. A model the task itself changed meanwhile (a
// generation made its supports; here it is moved) gives the edit up aloud.
TEST_F(SideMenuPanelsTest, HeldEditsApplyInTurnUnlessTheTaskChangedTheirModel) {
    struct Case {
        const char* name;
        bool taskMovesIt;
    };
    for (const Case c : {Case{"two values typed", false}, Case{"the task moved it", true}}) {
        SCOPED_TRACE(c.name);
        MoveDlg move(nullptr);
        loadCube(20);
        const float x = pos(0), y = pos(1);
        GraphMgr::Models cube;
        g->getPickedModelList(cube);
        BoxScript told({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK"),
                        BoxScript::click("OK")});
        {
            BlockingTask busy;
            ASSERT_TRUE(busy.start());
            ASSERT_TRUE(qxtest::waitFor([&] { return !move.concentWidget()->isEnabled(); }));
            move.box(0)->setValue(x + 30);
            move.box(1)->setValue(y + 20);
            if (c.taskMovesIt) {
                cube.front()->translate(qxmesh::Vector3(0, 0, 5), true);
            }
        }
        // Two busy boxes, then a warning for each edit given up.
        const size_t boxes = c.taskMovesIt ? 4 : 2;
        ASSERT_TRUE(qxtest::waitFor([&] { return told.seen.size() >= boxes; }));
        QCoreApplication::processEvents();
        ASSERT_EQ(told.seen.size(), boxes);
        if (c.taskMovesIt) {
            for (size_t i : {2, 3}) {
                EXPECT_EQ(told.seen[i].text, "\"Move\" was given up: a model it was chosen for "
                                             "was changed meanwhile.");
            }
            EXPECT_NEAR(pos(0), x, 1e-3);
            EXPECT_NEAR(pos(1), y, 1e-3);
        } else {
            EXPECT_NEAR(pos(0), x + 30, 1e-3);
            EXPECT_NEAR(pos(1), y + 20, 1e-3);
        }
    }
}

// A value being typed when the pick changes (a load picks what it brought)
// is for the models the panel showed when the typing began: the edit ends
// for them, and the new models stay where the load put them.
TEST_F(SideMenuPanelsTest, AValueTypedAsALoadPicksItsModelsMovesTheModelsItWasTypedFor) {
    MoveDlg move(nullptr);
    loadCube(20);
    GraphMgr::Models first;
    g->getPickedModelList(first);
    move.show();
    QApplication::setActiveWindow(&move);
    QDoubleSpinBox* x = move.box(0);
    x->setFocus();
    ASSERT_TRUE(qxtest::waitFor([x] { return x->hasFocus(); }, 5000));
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("42"));
    load(qxmesh::Simple3DObject::makeCube(10), "second.stl");
    GraphMgr::Models second;
    g->getPickedModelList(second);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_NE(second, first);
    EXPECT_NEAR(first.front()->aabb().getCenter().x, 42, 1e-3) << "typed for the cube shown";
    EXPECT_GT(std::fabs(second.front()->aabb().getCenter().x - 42), 1) << "the new model moved";
    EXPECT_NEAR(x->value(), pos(0), 1e-4) << "the panel shows the new pick";
    // One step: the undo takes back the move of the first cube.
    g->undoEdit();
    EXPECT_GT(std::fabs(first.front()->aabb().getCenter().x - 42), 1);
}

TEST_F(SideMenuPanelsTest, LargeFontWidensEveryPanelAndTheViewCaptions) {
    auto* ui = UiStateMgr::instance();
    const FontSize before = ui->fontSize();
    ui->setFontSize(FontSmall, nullptr);
    MoveDlg move(nullptr);
    RotateDlg rotate(nullptr);
    ScaleDlg scale(nullptr);
    ViewDlg view(nullptr);
    SideMenuDlg* panels[] = {&move, &rotate, &scale, &view};
    int small[4];
    for (int i = 0; i < 4; ++i) {
        small[i] = panels[i]->width();
    }
    EXPECT_EQ(view.caption(0)->width(), 72);
    ui->setFontSize(FontLarge, nullptr);
    QCoreApplication::processEvents(); // the panels fit their height once laid out
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panels[i]->width(), small[i] + 75) << i;
        EXPECT_EQ(panels[i]->height(), panels[i]->sizeHint().height()) << i;
    }
    EXPECT_EQ(view.caption(5)->maximumWidth(), 112);
    ui->setFontSize(before, nullptr);
}

TEST_F(SideMenuPanelsTest, ViewButtonsTurnTheCamera) {
    ViewDlg view(nullptr);
    QSignalSpy repaints(g, &GraphMgr::sceneUpdated);
    for (int i = 0; i < ViewDlg::kViewCount; ++i) {
        view.button(i)->click();
        EXPECT_EQ(repaints.size(), i + 1) << i;
    }
    EXPECT_EQ(view.caption(0)->text(), "Top View");
    EXPECT_EQ(view.caption(5)->text(), "Back View");
}

TEST_F(SideMenuPanelsTest, EachPanelDrawsItsTitleLineAndShadow) {
    // Built first, as the side menu builds them: the pick fills the boxes.
    MoveDlg move(nullptr);
    RotateDlg rotate(nullptr);
    ScaleDlg scale(nullptr);
    ViewDlg view(nullptr);
    loadCube(20);
    const std::pair<SideMenuDlg*, const char*> panels[] = {
        {&move, "move"}, {&rotate, "rotate"}, {&scale, "scale"}, {&view, "view"}};
    for (const auto& [panel, name] : panels) {
        panel->show();
        panel->adjustSize();
        QCoreApplication::processEvents();
        QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        panel->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        image = image.convertToFormat(QImage::Format_ARGB32);
        saveTestImage(image, QString("panel-%1").arg(name));
        const int line = 10 + panel->titleWidget()->titleHeight();
        const int right = 10 + panel->titleWidget()->width() - 1;
        EXPECT_EQ(image.pixel(30, line), qRgb(0xe1, 0xe2, 0xe6)) << name;
        EXPECT_EQ(image.pixel(right - 20, line), qRgb(0xe1, 0xe2, 0xe6)) << name;
        EXPECT_EQ(image.pixel(29, line), qRgb(255, 255, 255)) << name;
        EXPECT_EQ(image.pixel(right - 19, line), qRgb(255, 255, 255)) << name;
        const QRgb margin = image.pixel(4, image.height() / 2);
        EXPECT_GT(qAlpha(margin), 0) << name;
        EXPECT_LT(qAlpha(margin), 255) << name;
        panel->hide();
    }
}

// A double click on a button that moves or sizes the pick at once (Center, On
// Platform, Maximum) is one press and one step to undo (before, its second
// click made a step that changed nothing, and the first Undo seemed to do
// nothing).
TEST_F(SideMenuPanelsTest, ADoubleClickOnAnEditButtonIsOneStepToUndo) {
    MoveDlg move(nullptr);
    ScaleDlg scale(nullptr);
    loadCube(20);
    move.show();
    scale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&move));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scale));
    const struct {
        const char* name;
        QPushButton* button;
    } cases[] = {{"center", move.centerButton()},
                 {"on platform", move.platformButton()},
                 {"maximum", scale.maximumButton()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Off the centre and above the plate, so that each button moves it.
        move.box(0)->setValue(30);
        move.box(2)->setValue(12);
        g->clearUndoStack();
        QTest::mouseClick(c.button, Qt::LeftButton);
        secondClick(c.button);
        QCoreApplication::processEvents();
        ASSERT_TRUE(g->canUndoEdit());
        g->undoEdit();
        EXPECT_FALSE(g->canUndoEdit());
    }
}

} // namespace
