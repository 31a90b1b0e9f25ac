/*
 * Tests the popup model list that a model button opens. It covers the static helper that carries
 * the old suffix onto a new name, and the two-way selection link between the list and the graph
 * manager. It also covers delete with undo, the one-row context menu, the rename dialog, and how a
 * running task or G-code mode changes the list. Each fixture test starts from a fresh document in
 * model mode, with the button inside a shown host window. Tests act through clicks or direct slot
 * calls, then check both the widgets and the graph manager.
 */
#include "src/ui/view/ModelListWgt.h"
#include "src/ui/view/ModelBtnWgt.h"

#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"

#include "graph/src/Model.h"
#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/InputEditDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each case is an old name, the typed name and the expected result. As "a.b.stl" plus "c.d" giving
// "c.d.stl" shows, only the part after the old name's last dot is added, with its case kept. A dot
// in the typed text adds nothing.
TEST(ModelListRename, TheEnteredNameKeepsTheOldSuffixIfThereWasOne) {
    const struct {
        const char* old;
        const char* entered;
        const char* result;
    } cases[] = {
        {"part.stl", "bracket", "bracket.stl"},
        {"part.stl", "part", "part.stl"}, // the same name: nothing to rename
        {"part", "bracket", "bracket"},   // no suffix, no dot
        {"a.b.stl", "c.d", "c.d.stl"},
        {"cube.OBJ", "box", "box.OBJ"},
    };
    for (const auto& c : cases) {
        // Streaming the old name labels a failing case.
        EXPECT_EQ(ModelListWgt::renamedName(c.old, c.entered), c.result) << c.old;
    }
}

class ModelListWgtTest : public testing::Test {
protected:
    // Runs once, before the first SetUp of the suite.
    static void SetUpTestSuite() { scenetest::facade(); }
    void SetUp() override {
        // A new document per test, so row counts and selections start empty.
        scenetest::freshDocument();
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        host.resize(800, 600);
        btn = new ModelBtnWgt(&host);
        btn->move(20, 20);
        host.show();
        // Visibility checks and clicks at viewport coordinates need the window really exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        list = btn->listWidget();
    }
    void TearDown() override { delete btn; }

    // Clicks only while the list is hidden, so calling it on an open list clicks nothing. A failed
    // ASSERT here returns from this helper only; the test body goes on.
    void openList() {
        if (!list->isVisible()) {
            btn->button()->click();
        }
        ASSERT_TRUE(list->isVisible());
    }
    // Viewport coordinates of a row, used as the target of simulated clicks.
    QRect rowRect(int row) const { return list->list()->visualItemRect(list->list()->item(row)); }
    std::shared_ptr<graph::Model> rowModel(int row) const {
        // Assumes every row item is a ModelListItem.
        return static_cast<ModelListItem*>(list->list()->item(row))->model();
    }

    QWidget host;
    ModelBtnWgt* btn = nullptr;
    ModelListWgt* list = nullptr;
};

TEST_F(ModelListWgtTest, TheListAndTheScenePickTheSameModels) {
    openList();
    // With no models, the title carries no count.
    EXPECT_EQ(list->titleLabel()->text(), "Model");
    // The visible list 20 px below the button, aligned with it.
    EXPECT_EQ(list->pos() + QPoint(list->shadowRadius(), list->shadowRadius()),
              QPoint(20, 20 + 40 + 20));

    const auto a = scenetest::addCube();
    const auto b = scenetest::addCube();
    ASSERT_EQ(list->list()->count(), 2);
    EXPECT_EQ(list->titleLabel()->text(), "Model ( 2 )");
    EXPECT_EQ(rowModel(0), a);
    EXPECT_EQ(rowModel(1), b);

    // A pick in the scene selects its row only.
    GraphMgr* graph = GraphMgr::instance();
    graph->setModelSelected({a});
    EXPECT_TRUE(list->list()->item(0)->isSelected());
    EXPECT_FALSE(list->list()->item(1)->isSelected());
    EXPECT_TRUE(list->deleteButton()->isEnabled());

    // Ctrl-clicking the second row picks both in the scene.
    QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      rowRect(1).center());
    EXPECT_TRUE(graph->isModelSelected(a));
    EXPECT_TRUE(graph->isModelSelected(b));
    EXPECT_EQ(graph->getPickedModelCnt(), 2);

    // A plain click picks one.
    QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rowRect(0).center());
    EXPECT_TRUE(graph->isModelSelected(a));
    EXPECT_FALSE(graph->isModelSelected(b));

    // Delete removes the picked model from the scene and the list.
    list->deleteButton()->click();
    // Only a was picked after the plain click, so only a goes.
    ASSERT_EQ(graph->getModelCnt(), 1);
    ASSERT_EQ(list->list()->count(), 1);
    EXPECT_EQ(rowModel(0), b);
    EXPECT_EQ(list->titleLabel()->text(), "Model ( 1 )");
    // Undo brings it back into the list.
    graph->undoEdit();
    EXPECT_EQ(list->list()->count(), 2);
}

TEST_F(ModelListWgtTest, DeleteWithoutSelectionWarnsAndDeletesNothing) {
    scenetest::addCube();
    openList();
    GraphMgr::instance()->setModelSelected({});
    ASSERT_TRUE(list->list()->selectedItems().isEmpty());
    EXPECT_FALSE(list->deleteButton()->isEnabled());
    // The slot is called directly because clicking a disabled button does nothing.
    const scenetest::Box box = scenetest::boxOf([&] { list->onDeleteBtnClicked(); });
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.title, "warning");
    EXPECT_EQ(box.text, "no select");
    EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 1);
}

TEST_F(ModelListWgtTest, TheContextMenuOpensForExactlyOneRow) {
    const auto a = scenetest::addCube();
    const auto b = scenetest::addCube();
    openList();
    // The timer is set before the request because an opened menu blocks in its own loop until the
    // timer closes it. When no menu opens, qWait(300) lets the timer run and find nothing.
    auto opened = [&] {
        bool seen = false;
        QTimer::singleShot(200, [&seen] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = true;
                menu->close();
            }
        });
        // A menu that opens runs its own loop until the timer closes it.
        list->customContextMenuRequested(QPoint(5, 5));
        QTest::qWait(300);
        return seen;
    };
    GraphMgr::instance()->setModelSelected({a, b});
    // With two models picked, no menu opens.
    EXPECT_FALSE(opened());
    GraphMgr::instance()->setModelSelected({a});
    EXPECT_TRUE(opened());
    EXPECT_EQ(list->renameAction()->text(), "Rename");
}

TEST_F(ModelListWgtTest, RenameAsksForANameAndRefusesBlanks) {
    // The dialog: blanks keep it open with an empty field; a name is taken
    // with the old suffix.
    QString typed;
    int okClicks = 0;
    // The handler answers the next modal dialog. The timer is deleted afterwards; deleting through
    // a QPointer that has gone null does nothing.
    QPointer<QTimer> timer = answerNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<InputEditDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Rename");
        // The field is preset with the old name without its suffix.
        EXPECT_EQ(dlg->lineEdit()->text(), "part");
        dlg->lineEdit()->setText("   ");
        dlg->okButton()->click();
        ++okClicks;
        // A blank entry leaves the dialog open with the field cleared.
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->lineEdit()->text(), "");
        dlg->lineEdit()->setText(" bracket ");
        dlg->okButton()->click();
    });
    // " bracket " is trimmed and gets ".stl" from the old name.
    EXPECT_EQ(ModelListWgt::askNewName(nullptr, "part.stl"), "bracket.stl");
    EXPECT_EQ(okClicks, 1);
    delete timer.data();

    // A rejected dialog gives an empty name.
    timer = answerNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(ModelListWgt::askNewName(nullptr, "part.stl"), "");
    delete timer.data();
}

TEST_F(ModelListWgtTest, AnyTaskHoldsAddAndDeleteTheGcodePreviewClosesTheList) {
    const auto a = scenetest::addCube();
    openList();
    GraphMgr::instance()->setModelSelected({a});
    ASSERT_TRUE(list->addButton()->isEnabled());
    ASSERT_TRUE(list->deleteButton()->isEnabled());
    {
        // The task stays running until release, and the scope end destroys it.
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        // Polled, because the buttons are disabled only after the task manager reports the task.
        ASSERT_TRUE(qxtest::waitFor([&] { return !list->addButton()->isEnabled(); }));
        EXPECT_FALSE(list->deleteButton()->isEnabled());
        // Selection still follows the scene.
        GraphMgr::instance()->setModelSelected({});
        EXPECT_FALSE(list->list()->item(0)->isSelected());
        // Picked again before release, so Delete is enabled afterwards.
        GraphMgr::instance()->setModelSelected({a});
        blocker.release();
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return list->addButton()->isEnabled(); }));
    EXPECT_TRUE(list->deleteButton()->isEnabled());

    UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
    EXPECT_FALSE(list->isVisible());
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    // Returning to model mode does not reopen the list.
    EXPECT_FALSE(list->isVisible());
}

} // namespace
