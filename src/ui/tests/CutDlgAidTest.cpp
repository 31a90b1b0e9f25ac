// Starting a cut from the cut tool: the drawn plane and the busy task thread,
// in the order the user meets them.

#include "src/ui/view/CutDlgAid.h"

#include "support/BoxScript.h"
#include "support/SecondPress.h"
#include "support/TaskRecorder.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"

#include "graph/src/CutPlaneType.h"
#include "graph/src/Model.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/CommandRefusal.h"

#include <QObject>
#include <QPushButton>
#include <QVector3D>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kNoPlane = "No available cut plane. Draw a plane with your mouse first and then "
                             "use the Cut function.";
const char* const kBusy = "Last task is in progress, pending...";

class CutDlgAidTest : public testing::Test {
protected:
    void SetUp() override {
        graph = scenetest::facade();
        scenetest::freshDocument();
        scenetest::addCube();
        aid = CutDlgAid::instance();
        planeThroughCube();
    }
    // A plane through the cube, as a chosen direction or a drawn line leaves
    // it; hidden by the panel's reset, it is still the plane a cut uses, so a
    // cut that gets through cuts the cube.
    void planeThroughCube() {
        ASSERT_TRUE(graph->addCutPlane(graph::CPT_Z));
        aid->resetCutPlane();
    }
    void TearDown() override {
        // The cut of a case that got through ends before the next case.
        EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        UiStateMgr::instance()->setModelCutDir(CutX, nullptr);
    }

    // What starting the cut says; after a cut that got through, whether it
    // was queued.
    struct Outcome {
        scenetest::Box box;
        bool queued = false;
    };
    Outcome start() {
        Outcome out;
        qxtest::TaskRecorder recorder;
        // Seen on the worker as it starts, so a cut that is over at once
        // still counts.
        std::atomic<TaskBase*> started{nullptr};
        QObject guard;
        QObject::connect(
            TaskMgr::instance(), &TaskMgr::taskStarted, &guard,
            [&](TaskBase* task) { started = task; }, Qt::DirectConnection);
        out.box = scenetest::boxOf([&] { aid->processStartCut(); });
        TaskBase* const cut = &CutDlgAid::s_taskCut;
        out.queued = TaskMgr::instance()->runningTask() == cut || started == cut;
        if (out.queued) {
            EXPECT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut));
        }
        return out;
    }

    // The outcome of a cut that gets through: the queued task, no box.
    void expectCutStarted(const Outcome& out) {
        EXPECT_FALSE(out.box.shown) << out.box.text.toStdString();
        EXPECT_TRUE(out.queued);
    }

    graph::ModelPtrs pickedModels() const {
        graph::ModelPtrs picked;
        graph->getPickedModelList(picked);
        return picked;
    }

    GraphMgr* graph = nullptr;
    CutDlgAid* aid = nullptr;
};

TEST_F(CutDlgAidTest, TheFirstRefusalThatAppliesIsTold) {
    struct Case {
        ModelCutDir dir;
        bool drawn;
        bool busy;
        const char* text; // null: the cut gets through
    };
    const Case cases[] = {
        {CutByLine, false, false, kNoPlane}, {CutByLine, false, true, kNoPlane},
        {CutByLine, true, true, kBusy},      {CutZ, false, true, kBusy},
        {CutX, false, true, kBusy},          {CutByLine, true, false, nullptr},
        {CutZ, false, false, nullptr},       {CutY, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dir " << c.dir << " drawn " << c.drawn << " busy " << c.busy);
        scenetest::freshDocument();
        scenetest::addCube();
        planeThroughCube();
        UiStateMgr::instance()->setModelCutDir(c.dir, nullptr);
        aid->setReadyDrawPlane(c.drawn);
        Outcome out;
        qxtest::TaskRecorder recorder;
        {
            BlockingTask busy;
            if (c.busy) {
                ASSERT_TRUE(busy.start());
            }
            out = start();
        }
        if (c.text) {
            EXPECT_EQ(out.box.title, "Information");
            EXPECT_EQ(out.box.text.toStdString(), c.text);
            EXPECT_FALSE(out.queued);
            if (c.text == kBusy) {
                // Pending: the cut follows once the task has ended.
                EXPECT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut));
            }
        } else {
            expectCutStarted(out);
        }
    }
}

// A cut pressed while a load runs waits for it and then cuts the models that
// were picked when it was pressed, along the drawn plane.
TEST_F(CutDlgAidTest, ACutPressedWhileALoadRunsFollowsOnceItEnds) {
    UiStateMgr::instance()->setModelCutDir(CutByLine, nullptr);
    aid->setReadyDrawPlane(true);
    const graph::ModelPtrs picked = pickedModels();
    ASSERT_EQ(picked.size(), 1u);
    qxtest::TaskRecorder recorder;
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        EXPECT_EQ(start().box.text.toStdString(), kBusy);
        QCoreApplication::processEvents();
        EXPECT_EQ(graph->getModelCnt(), 1) << "cut while the task ran";
        // What the load brings is picked meanwhile; the cut is for the cube.
        graph->clearPickedModel();
    }
    ASSERT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut));
    EXPECT_TRUE(qxtest::waitFor([this] { return graph->getModelCnt() == 2; }));
}

// A double click on "Start Cut": the second press is the first one again,
// not a second cut of the model the first cut has already replaced.
TEST_F(CutDlgAidTest, ADoubleClickCutsOnce) {
    UiStateMgr::instance()->setModelCutDir(CutZ, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_Z));
    qxtest::TaskRecorder recorder;
    const scenetest::Box box = scenetest::boxOf([&] {
        aid->processStartCut();
        aid->processStartCut();
    });
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    ASSERT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut));
    EXPECT_TRUE(qxtest::waitFor([this] { return graph->getModelCnt() == 2; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    const auto events = recorder.of(CutDlgAid::s_taskCut);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("started", 0) == 0; }),
              1);
    EXPECT_EQ(graph->getModelCnt(), 2);
}

// The second click of a double click on "Start Cut" that reaches the window
// once the cut has ended and its halves are on the plate (a short cut on a
// busy machine): it is the first click again, not a cut of the halves.
TEST_F(CutDlgAidTest, ADoubleClickWhoseSecondClickComesAfterTheCutCutsOnce) {
    UiStateMgr::instance()->setModelCutDir(CutZ, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_Z));
    QPushButton start(QStringLiteral("Start Cut"));
    QObject::connect(&start, &QPushButton::clicked, [this] { aid->processStartCut(); });
    start.show();
    const TaskRuns runs(CutDlgAid::s_taskCut);
    qxtest::TaskRecorder recorder;
    const scenetest::Box box = scenetest::boxOf([&] {
        QTest::mouseClick(&start, Qt::LeftButton);
        ASSERT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut));
        ASSERT_TRUE(qxtest::waitFor([this] { return graph->getModelCnt() == 2; }, 5000));
        ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        secondClick(&start);
        QCoreApplication::processEvents();
    });
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    EXPECT_EQ(runs.starts.load(), 1);
    EXPECT_EQ(graph->getModelCnt(), 2);
}

// A cut pressed while a task runs cuts, once the task has ended, along the
// plane the panel showed at the press, though the plane was placed anew
// meanwhile (a load's pick places it for the models it brings).
TEST_F(CutDlgAidTest, AHeldCutCutsAlongThePlaneOfItsPress) {
    UiStateMgr::instance()->setModelCutDir(CutX, nullptr);
    UiStateMgr::instance()->setCutKeepPartsPos(true, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_X));
    QVector3D min, max;
    graph->getModelAabb(min, max, true);
    const float at = min.x() + 5.0f;
    ASSERT_TRUE(graph->setCutPlaneDist(at));
    qxtest::TaskRecorder recorder;
    std::unique_ptr<BoxScript> after; // what the held commands say once they run
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        // Held first, it runs first: the plane goes past the cube.
        const scenetest::Box placed = scenetest::boxOf([&] {
            CommandRefusal::runWhenIdle(nullptr, "place the plane",
                                        [this, max] { graph->setCutPlaneDist(max.x() + 50.0f); });
        });
        EXPECT_EQ(placed.text.toStdString(), kBusy);
        EXPECT_EQ(start().box.text.toStdString(), kBusy);
        after = std::make_unique<BoxScript>(std::vector<BoxScript::Step>{BoxScript::click("OK")});
    }
    ASSERT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut)) << "no cut";
    ASSERT_TRUE(qxtest::waitFor([this] { return graph->getModelCnt() == 2; }, 5000));
    EXPECT_TRUE(after->seen.empty()) << after->seen[0].text.toStdString();
    // Kept in place, the halves meet at the plane of the press.
    graph::ModelPtrs parts;
    graph->getModelList(parts);
    float seam = max.x();
    for (const auto& part : parts) {
        seam = std::min(seam, part->aabb().max.x);
    }
    EXPECT_NEAR(seam, at, 1e-3f);
}

// A cut pressed while a task runs, behind a repair of its model held before
// it: both are the user's, in that order, so the cut cuts the mended model
// along the plane of its press, as it would have without the task. (A cut
// pressed while the repair itself runs is chosen for the model as it was, and
// given up once the repair has changed it: the queue's own tests.)
TEST_F(CutDlgAidTest, AHeldCutBehindAHeldRepairOfItsModelCutsTheRepairedModel) {
    UiStateMgr::instance()->setModelCutDir(CutZ, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_Z));
    const graph::ModelPtrs picked = pickedModels();
    ASSERT_EQ(picked.size(), 1u);
    const unsigned long long chosen = picked[0]->revision();
    LoadDlgMgr::repairTask().setObjectName(QStringLiteral("repair"));
    CutDlgAid::s_taskCut.setObjectName(QStringLiteral("cut"));
    qxtest::TaskRecorder recorder;
    // The repair's own box, when the window's load manager tells it, comes
    // before the cut's turn.
    BoxScript script({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK"),
                      BoxScript::click("OK")});
    unsigned long long repaired = 0;
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        CommandRefusal::runWhenIdle(nullptr, "repair", [picked] {
            EXPECT_TRUE(CommandRefusal::startTask(nullptr, &LoadDlgMgr::repairTask(), [picked] {
                LoadDlgMgr::repairTask().setModelList(picked);
            }));
        });
        aid->processStartCut();
    }
    QObject watch;
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskStarted, &watch, [&](TaskBase* t) {
        if (t == &CutDlgAid::s_taskCut && repaired == 0) {
            repaired = picked[0]->revision();
        }
    });
    ASSERT_TRUE(recorder.waitStoped(LoadDlgMgr::repairTask()));
    ASSERT_TRUE(recorder.waitStoped(CutDlgAid::s_taskCut));
    QCoreApplication::processEvents();
    EXPECT_NE(repaired, chosen) << "the repair changed nothing: the case shows nothing";
    EXPECT_EQ(graph->getModelCnt(), 2);
    ASSERT_GE(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text.toStdString(), kBusy);
    EXPECT_EQ(script.seen[1].text.toStdString(), kBusy);
    for (const SeenBox& box : script.seen) {
        EXPECT_EQ(box.text.indexOf("was given up"), -1) << box.text.toStdString();
    }
}

TEST_F(CutDlgAidTest, ResettingThePlaneAsksForANewLine) {
    UiStateMgr::instance()->setModelCutDir(CutByLine, nullptr);
    aid->setReadyDrawPlane(true);
    aid->resetCutPlane();
    EXPECT_EQ(start().box.text.toStdString(), kNoPlane);
}

// Once a cut has been queued the plane is gone: the next cut along a drawn
// line needs a new line.
TEST_F(CutDlgAidTest, AQueuedCutUsesUpThePlane) {
    UiStateMgr::instance()->setModelCutDir(CutByLine, nullptr);
    aid->setReadyDrawPlane(true);
    EXPECT_TRUE(start().queued);
    EXPECT_EQ(start().box.text.toStdString(), kNoPlane);
}

// Along Z, placed by the cut panel as the direction is chosen: the real cut
// runs on the task thread, the picked cube becomes two models and the plane
// is gone from the view.
TEST_F(CutDlgAidTest, ACutAlongZMakesTwoModelsOfThePickedCube) {
    scenetest::freshDocument();
    scenetest::addCube();
    ASSERT_EQ(graph->getPickedModelCnt(), 1);
    UiStateMgr::instance()->setModelCutDir(CutZ, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_Z));
    expectCutStarted(start());
    EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 2; }, 5000));
    EXPECT_EQ(graph::Singleton<graph::Scene>::instance()->cutPlane(), nullptr);
    graph->undoEdit();
    EXPECT_EQ(graph->getModelCnt(), 1);
}

// Halves that were to be moved apart but find no free space on the plate
// stay where the model stood, and the user is told why.
TEST_F(CutDlgAidTest, HalvesLeftInPlaceForWantOfSpaceAreExplained) {
    scenetest::freshDocument();
    scenetest::addCube();
    graph->maximizePickedModel(); // as wide and deep as the plate: no room beside it
    QVector3D min, max;
    graph->getModelAabb(min, max, true);
    UiStateMgr::instance()->setModelCutDir(CutX, nullptr);
    UiStateMgr::instance()->setCutKeepPartsPos(false, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_X));
    const scenetest::Box box = scenetest::boxOf([&] {
        expectCutStarted(start());
        EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 2; }, 5000));
    });
    EXPECT_EQ(box.title, "Information");
    EXPECT_EQ(box.text.toStdString(), "There is no free space left on the platform for the cut "
                                      "parts, so they stay where the model was.");
    QVector3D partsMin, partsMax;
    graph->getModelAabb(partsMin, partsMax, true);
    EXPECT_LT((partsMin - min).length(), 1e-3f);
    EXPECT_LT((partsMax - max).length(), 1e-3f);

    // Halves with room apart are moved apart without a word.
    scenetest::freshDocument();
    scenetest::addCube();
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_X));
    const scenetest::Box quiet = scenetest::boxOf([&] {
        expectCutStarted(start());
        EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 2; }, 5000));
    });
    EXPECT_FALSE(quiet.shown) << quiet.text.toStdString();
}

// A plane beside the picked models cuts nothing: the start says so at once
// and keeps the models picked.
TEST_F(CutDlgAidTest, APlaneThatMissesTheModelsIsTold) {
    const char* const kMissed = "The cut plane does not cross the selected models, so there is "
                                "nothing to cut. Move the plane into the models.";
    UiStateMgr::instance()->setModelCutDir(CutX, nullptr);
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_X));
    const float inside = graph->getCutPlaneDist();
    graph->setCutPlaneDist(1000.0f);
    Outcome out = start();
    EXPECT_EQ(out.box.title, "Information");
    EXPECT_EQ(out.box.text.toStdString(), kMissed);
    EXPECT_FALSE(out.queued);
    EXPECT_EQ(graph->getPickedModelCnt(), 1);
    // Moved back into the cube, the same plane cuts it.
    graph->setCutPlaneDist(inside);
    expectCutStarted(start());
    EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 2; }, 5000));

    // A cut started past that check (the task run as it is) finds nothing
    // to cut and says so as well.
    scenetest::freshDocument();
    scenetest::addCube();
    ASSERT_TRUE(graph->addCutPlane(graph::CPT_X));
    graph->setCutPlaneDist(1000.0f);
    const scenetest::Box told = scenetest::boxOf([&] {
        CutDlgAid::s_taskCut.setArgs(pickedModels(), false);
        ASSERT_TRUE(TaskMgr::instance()->doTask(&CutDlgAid::s_taskCut));
        EXPECT_TRUE(qxtest::waitFor([&] { return graph->getPickedModelCnt() == 0; }, 5000));
    });
    EXPECT_EQ(told.text.toStdString(), kMissed);
    EXPECT_EQ(graph->getModelCnt(), 1);
}

} // namespace
