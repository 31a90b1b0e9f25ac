// The model menu of the 3-D view over the real document: which entries a
// right click offers in which state, and what the entries do.

#include "src/ui/view/MainContextMenu.h"

#include "support/SecondPress.h"
#include "support/TaskRecorder.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "support/scene/EntryNames.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"
#include "tasks/DefaultSlice.h"

#include "graph/src/FrameMode.h"
#include "graph/src/Model.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/UiStateMgr.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace ctxmenu;
using scenetest::addCube;
using scenetest::boxOf;

namespace {

class MainContextMenuTest : public testing::Test {
protected:
    void SetUp() override { scenetest::freshDocument(); }

    // Opens the menu as a right click does and reads the entries' states
    // while it shows.
    std::string shownStates() {
        menu.popup(QPoint(20, 20));
        EXPECT_TRUE(qxtest::waitFor([&] { return menu.isVisible(); }, 5000));
        std::array<bool, ModelEntryCount> enabled{};
        for (int i = 0; i < ModelEntryCount; ++i) {
            enabled[i] = menu.action(ModelEntry(i))->isEnabled();
        }
        menu.hide();
        return scenetest::enabledNames(enabled);
    }

    // Opens the menu and clicks the entry, as the user does.
    void click(ModelEntry entry) {
        menu.popup(QPoint(20, 20));
        ASSERT_TRUE(qxtest::waitFor([&] { return menu.isVisible(); }, 5000));
        QAction* action = menu.action(entry);
        ASSERT_TRUE(action->isEnabled()) << scenetest::entryName(entry);
        const QPoint at = menu.actionGeometry(action).center();
        QTest::mouseMove(&menu, at);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The application and the facade come before the widgets under test.
    GraphMgr* graph = scenetest::facade();
    MainContextMenu menu{nullptr};
};

// The built-in machine has one extruder; a test machine has two.
class TwoExtruders {
public:
    TwoExtruders() : m_was(UiStateMgr::instance()->machineId()) {
        UiStateMgr::instance()->setMachineId(scenetest::kTwoExtruderMachine, nullptr);
    }
    ~TwoExtruders() { UiStateMgr::instance()->setMachineId(m_was, nullptr); }

private:
    int m_was;
};

TEST_F(MainContextMenuTest, EntriesAreRenamedOnALanguageChange) {
    EXPECT_EQ(menu.action(ClearPlatform)->text(), "Clear Platform");
    switchTestLanguage("fr_FR");
    EXPECT_EQ(menu.action(ClearPlatform)->text(), "Vider le plateau");
    EXPECT_EQ(menu.action(LeftExtruder)->text(), "Imprimer avec la buse gauche");
    switchTestLanguage("en_US");
    EXPECT_EQ(menu.action(ClearPlatform)->text(), "Clear Platform");
}

TEST_F(MainContextMenuTest, EmptyPlateOffersNothing) {
    EXPECT_EQ(shownStates(), "");
}

TEST_F(MainContextMenuTest, ThreeModelsWithoutPicksOfferOnlySelectAllAndClear) {
    for (int i = 0; i < 3; ++i) {
        addCube();
    }
    graph->clearPickedModel();
    EXPECT_EQ(shownStates(), "SelectAll Clear");
}

TEST_F(MainContextMenuTest, OnePickedModelMayBeSplitButNotBoundOrAligned) {
    scenetest::addTwoShellModel();
    ASSERT_EQ(graph->getModelCnt(), 1);
    EXPECT_EQ(shownStates(), "Center Delete Copy SelectAll Clear Split");
}

TEST_F(MainContextMenuTest, ModelsOnBothExtrudersMayBeAlignedButNotBound) {
    addCube(graph::ET_RIGHT);
    addCube(graph::ET_LEFT);
    graph->pickAll();
    ASSERT_EQ(graph->getPickedModelCnt(), 2);
    EXPECT_TRUE(MainContextMenu::hasPickedDualModel());
    EXPECT_EQ(shownStates(), "Center Delete Copy SelectAll Clear Align Split");
}

TEST_F(MainContextMenuTest, ModelsOnOneExtruderMayBeBound) {
    addCube();
    addCube();
    graph->pickAll();
    EXPECT_FALSE(MainContextMenu::hasPickedDualModel());
    EXPECT_EQ(shownStates(), "Center Delete Copy SelectAll Clear Bind Align Split");
}

// Supports hang on their model: aligning or splitting it would leave them
// behind.
TEST_F(MainContextMenuTest, APickedModelWithSupportsIsNeitherAlignedNorSplit) {
    scenetest::attachSupport(addCube(), 1);
    addCube();
    graph->pickAll();
    ASSERT_EQ(graph->getPickedModelSupportCnt(), 1);
    EXPECT_EQ(shownStates(), "Center Delete Copy SelectAll Clear Bind");
}

TEST_F(MainContextMenuTest, ExtruderChoiceNeedsTwoExtrudersAndTheNormalFrame) {
    addCube();
    EXPECT_EQ(shownStates(), "Center Delete Copy SelectAll Clear Split") << "one extruder";
    TwoExtruders two;
    struct Case {
        graph::FrameMode frame;
        const char* states;
    };
    const Case cases[] = {
        {graph::FM_NORMAL, "Center Delete Copy SelectAll Right Left Clear Split"},
        {graph::FM_DUPLICATE, "Center Delete Copy SelectAll Clear Split"},
        {graph::FM_MIRROR, "Center Delete Copy SelectAll Clear Split"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.frame));
        graph->setFrameMode(c.frame);
        EXPECT_EQ(shownStates(), c.states);
    }
}

TEST_F(MainContextMenuTest, OnePickedBoundGroupMayBeUnboundButNotSplit) {
    addCube();
    addCube();
    graph->pickAll();
    graph->bindPickedModels();
    ASSERT_TRUE(graph->hasBindModelPicked());
    const std::string states = shownStates();
    EXPECT_NE(states.find("Unbind"), std::string::npos) << states;
    EXPECT_EQ(states.find("Split"), std::string::npos) << states;
}

// The task thread reads the document without a lock: while any task runs,
// only picking everything is offered.
TEST_F(MainContextMenuTest, WhileATaskRunsOnlySelectAllIsOffered) {
    addCube();
    addCube();
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        EXPECT_EQ(shownStates(), "SelectAll");
        // Picking changes no model: it is not refused.
        const scenetest::Box box = boxOf([&] { click(SelectAll); });
        EXPECT_FALSE(box.shown) << box.text.toStdString();
        EXPECT_EQ(graph->getPickedModelCnt(), 2);
    }
    EXPECT_EQ(shownStates(), "Center Delete Copy SelectAll Clear Bind Align Split");
}

// A real slice, run by the slicer bridge with a stand-in program that works
// until it is stopped.
TEST_F(MainContextMenuTest, WhileSlicingOnlySelectAllIsOffered) {
    addCube();
    QTemporaryDir tmp;
    const QString program = tmp.filePath(QStringLiteral("slow-slicer"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    graph::ModelPtrs models;
    graph->getModelList(models);
    TaskSlice slice;
    slice.setObjectName(QStringLiteral("slice"));
    ASSERT_TRUE(slicetest::armDefaultSlice(slice, models, tmp.path(), program));
    qxtest::TaskRecorder recorder;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&slice));

    EXPECT_EQ(shownStates(), "SelectAll");
    EXPECT_EQ(TaskMgr::instance()->runningTask(), &slice) << "the slice ended too early";
    TaskMgr::instance()->abortTask();
    ASSERT_TRUE(recorder.waitStoped(slice));
}

TEST_F(MainContextMenuTest, ClearPlatformRemovesEveryModelAsOneUndoStep) {
    for (int i = 0; i < 3; ++i) {
        addCube();
    }
    graph->clearPickedModel();
    graph->clearUndoStack();
    const scenetest::Box box = boxOf([&] { click(ClearPlatform); });
    EXPECT_FALSE(box.shown) << "no question before clearing";
    EXPECT_EQ(graph->getModelCnt(), 0);
    graph->undoEdit();
    EXPECT_EQ(graph->getModelCnt(), 3);
    EXPECT_FALSE(graph->canUndoEdit());
}

TEST_F(MainContextMenuTest, CopyAddsOneCopyOfThePickedModel) {
    addCube();
    click(Copy);
    EXPECT_EQ(graph->getModelCnt(), 2);
}

TEST_F(MainContextMenuTest, DeleteAndSelectAllActOnThePicks) {
    addCube();
    addCube();
    addCube();
    click(Delete);
    EXPECT_EQ(graph->getModelCnt(), 2);
    EXPECT_EQ(graph->getPickedModelCnt(), 0);
    click(SelectAll);
    EXPECT_EQ(graph->getPickedModelCnt(), 2);
}

// The entries are off while a task runs; a command that comes all the same
// (the task started while the menu was open) is told to wait and carried out
// once the task has ended, on the models picked when it was chosen.
TEST_F(MainContextMenuTest, CommandsDuringATaskWaitForItAndActOnThePicksOfTheirMoment) {
    const auto kept = addCube();
    const auto copied = addCube();
    graph->setModelSelected({copied});
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        const scenetest::Box box = boxOf([&] { menu.action(Copy)->trigger(); });
        EXPECT_EQ(box.text, "Last task is in progress, pending...");
        QCoreApplication::processEvents();
        EXPECT_EQ(graph->getModelCnt(), 2) << "copied while the task ran";
        graph->setModelSelected({kept}); // picked otherwise meanwhile
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 3; }));
    graph::ModelPtrs picked;
    graph->getPickedModelList(picked);
    EXPECT_EQ(picked, graph::ModelPtrs{kept}) << "the pick of the moment is given back";
}

TEST_F(MainContextMenuTest, SplitTurnsShellsIntoModelsOnTheTaskThread) {
    scenetest::addTwoShellModel();
    MainContextMenu::s_taskSplitModel.setObjectName(QStringLiteral("split"));
    qxtest::TaskRecorder recorder;
    const scenetest::Box box = boxOf([&] {
        click(Split);
        EXPECT_TRUE(recorder.waitStoped(MainContextMenu::s_taskSplitModel));
        EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 2; }, 5000));
    });
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    const auto& events = recorder.events;
    EXPECT_NE(std::find(events.begin(), events.end(), "finished split"), events.end());
}

// "Split" chosen twice in a row, the second time at each moment a busy
// machine may hand it to the window: the model is split once, into its two
// shells, with nothing asked, and one undo brings it back whole.
TEST_F(MainContextMenuTest, SplitChosenTwiceSplitsOnce) {
    for (SecondPress second :
         {SecondPress::BackToBack, SecondPress::AfterStart, SecondPress::AfterItsEnd}) {
        SCOPED_TRACE(int(second));
        scenetest::freshDocument();
        scenetest::addTwoShellModel();
        ASSERT_EQ(graph->getModelCnt(), 1);
        const TaskRuns runs(MainContextMenu::s_taskSplitModel);
        qxtest::TaskRecorder recorder;
        const scenetest::Box box = boxOf([&] {
            menu.action(Split)->trigger();
            ASSERT_TRUE(runs.reach(second));
            menu.action(Split)->trigger();
            ASSERT_TRUE(recorder.waitStoped(MainContextMenu::s_taskSplitModel));
            EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == 2; }, 5000));
            EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
            QCoreApplication::processEvents();
        });
        EXPECT_FALSE(box.shown) << box.text.toStdString();
        EXPECT_EQ(runs.starts.load(), 1);
        EXPECT_EQ(graph->getModelCnt(), 2);
        graph->undoEdit();
        EXPECT_EQ(graph->getModelCnt(), 1);
    }
}

// What the split's result brings: parts get the whole plate arranged 2 mm
// apart; no parts are told.
TEST_F(MainContextMenuTest, ASplitResultArrangesThePlateOrIsTold) {
    auto first = addCube();
    auto second = addCube();
    // Both on one spot, so an arrangement must move one of them.
    float x = 0, y = 0, z = 0;
    graph->setModelSelected({first});
    graph->getPickedModelPos(x, y, z);
    graph->setModelSelected({second});
    float x2 = 0, y2 = 0, z2 = 0;
    graph->getPickedModelPos(x2, y2, z2);
    ASSERT_TRUE(graph->movePickedModel(x - x2, y - y2, 0));

    const scenetest::Box none = boxOf([&] { emit graph->modelSplited({second}, {first}); });
    EXPECT_FALSE(none.shown);
    const qxmesh::AABB& a = first->aabb();
    const qxmesh::AABB& b = second->aabb();
    const float gapX = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float gapY = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    EXPECT_GE(std::max(gapX, gapY), 2.0f - 1e-3f) << "the models still overlap";

    const scenetest::Box told = boxOf([&] { emit graph->modelSplited({}, {first}); });
    EXPECT_TRUE(told.shown);
    EXPECT_EQ(told.title, "Information");
    EXPECT_EQ(told.text, "Model cannot be split.");
}

} // namespace
