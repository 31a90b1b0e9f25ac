// The support menu of the 3-D view over the real document.

#include "src/ui/view/SupportContextMenu.h"

#include "support/TaskRecorder.h"
#include "support/TestLanguage.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"

#include "graph/src/Model.h"
#include "graph/src/PickContainer.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "src/back/GraphMgr.h"

#include <QAction>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class SupportContextMenuTest : public testing::Test {
protected:
    void SetUp() override { scenetest::freshDocument(); }

    // Whether the two entries are enabled while the menu shows.
    std::pair<bool, bool> shownStates() {
        menu.popup(QPoint(20, 20));
        EXPECT_TRUE(qxtest::waitFor([&] { return menu.isVisible(); }, 5000));
        const std::pair<bool, bool> states{menu.rightAction()->isEnabled(),
                                           menu.leftAction()->isEnabled()};
        menu.hide();
        return states;
    }

    // The application and the facade come before the widgets under test.
    GraphMgr* graph = scenetest::facade();
    SupportContextMenu menu{nullptr};
};

TEST_F(SupportContextMenuTest, EntriesNameTheExtrudersInTheUsersLanguage) {
    EXPECT_EQ(menu.rightAction()->text(), "Choose Right Extruder To Print");
    EXPECT_EQ(menu.leftAction()->text(), "Choose Left Extruder To Print");
    switchTestLanguage("fr_FR");
    EXPECT_EQ(menu.leftAction()->text(), "Imprimer avec la buse gauche");
    switchTestLanguage("en_US");
    EXPECT_EQ(menu.leftAction()->text(), "Choose Left Extruder To Print");
}

// Supports on a picked model are not picked supports.
TEST_F(SupportContextMenuTest, WithoutPickedSupportsBothEntriesAreOff) {
    scenetest::attachSupport(scenetest::addCube(), 0);
    ASSERT_FALSE(graph->hasSupportPicked());
    EXPECT_EQ(shownStates(), std::make_pair(false, false));
}

// Chosen while a task runs, an entry is told to wait and carried out once
// the task has ended.
TEST_F(SupportContextMenuTest, EachEntryGivesThePickedSupportsItsExtruderOnceNoTaskRuns) {
    const std::shared_ptr<graph::Model> model = scenetest::addCube();
    scenetest::attachSupport(model, 0);
    const std::shared_ptr<graph::Support> support = model->supports().front();
    graph::Singleton<graph::PickContainer>::instance()->addSupport(support);
    ASSERT_TRUE(graph->hasSupportPicked());
    graph->clearUndoStack();
    const std::pair<QAction*, graph::ExtruderType> entries[] = {
        {menu.rightAction(), graph::ET_RIGHT}, {menu.leftAction(), graph::ET_LEFT}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.first->text().toStdString());
        {
            BlockingTask busy;
            ASSERT_TRUE(busy.start());
            const scenetest::Box box = scenetest::boxOf([&] { entry.first->trigger(); });
            EXPECT_EQ(box.title, "Information");
            EXPECT_EQ(box.text, "Last task is in progress, pending...");
            QCoreApplication::processEvents();
            EXPECT_FALSE(graph->canUndoEdit()) << "changed while the task ran";
            EXPECT_NE(support->extruder(), entry.second);
        }
        EXPECT_TRUE(qxtest::waitFor([&] { return support->extruder() == entry.second; }));
        EXPECT_TRUE(graph->canUndoEdit());
        graph->clearUndoStack();
    }
}

} // namespace
