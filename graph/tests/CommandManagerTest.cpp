#include "support/DocumentFixtures.h"

#include "graph/src/Command.h"
#include "graph/src/CommandManager.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using graph::CommandManager;
using graph::CommandStack;

namespace {

// Records every start, cancel and deletion into a shared journal.
struct Journal {
    std::string log;
};

class LoggedCommand : public graph::Command {
public:
    LoggedCommand(Journal& journal, char id, bool throwOnStart = false)
        : m_journal(journal), m_id(id), m_throw(throwOnStart) {}
    ~LoggedCommand() override { m_journal.log += std::string("~") + m_id + " "; }
    void start() override {
        if (m_throw) {
            throw std::runtime_error("refused");
        }
        m_journal.log += std::string("s") + m_id + " ";
    }
    void cancel() override { m_journal.log += std::string("c") + m_id + " "; }

private:
    Journal& m_journal;
    char m_id;
    bool m_throw;
};

class CommandManagerTest : public graph::test::DocumentTest {
protected:
    Journal journal;
};

TEST_F(CommandManagerTest, StepsRunInStackOrder) {
    const struct {
        const char* name;
        const char* script; // r<id> run, R<id> record without running, u undo, d redo
        const char* log;
    } cases[] = {
        {"a new command drops the redo list", "r1 r2 u r3 u u", "s1 s2 c2 s3 ~2 c3 c1 "},
        {"undo twice, redo twice", "r1 r2 u u d d", "s1 s2 c2 c1 s1 s2 "},
        {"recorded without running", "R1 u d", "c1 s1 "},
        {"undo and redo of nothing", "u d", ""},
    };
    for (const auto& c : cases) {
        journal.log.clear();
        {
            CommandStack stack;
            const std::string script = c.script;
            for (size_t i = 0; i < script.size(); ++i) {
                switch (script[i]) {
                case 'r':
                case 'R':
                    EXPECT_TRUE(stack.callCommand(new LoggedCommand(journal, script[i + 1]),
                                                  script[i] == 'r'));
                    ++i;
                    break;
                case 'u':
                    stack.undo();
                    break;
                case 'd':
                    stack.redo();
                    break;
                default:
                    break;
                }
            }
            EXPECT_EQ(c.log, journal.log) << c.name;
        }
    }
    CommandStack stack;
    EXPECT_FALSE(stack.undo());
    EXPECT_FALSE(stack.redo());
    EXPECT_FALSE(stack.callCommand(nullptr, true));
}

// Steps joined into one are undone newest first and redone in their order,
// in one step; what came before the first of them stays a step of its own.
TEST_F(CommandManagerTest, JoinedStepsAreUndoneAndRedoneAsOne) {
    CommandStack stack;
    for (char id : {'1', '2', '3', '4'}) {
        stack.callCommand(new LoggedCommand(journal, id), true);
    }
    const graph::Command* second = stack.undoStep(2);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(nullptr, stack.undoStep(4));
    ASSERT_TRUE(stack.joinSince(second));
    EXPECT_EQ(2u, stack.undoCount());
    EXPECT_NE(second, stack.undoStep(0)) << "one step now holds 2, 3 and 4";
    EXPECT_TRUE(stack.joinSince(stack.undoStep(0))) << "a step joined with nothing after it";
    EXPECT_EQ(2u, stack.undoCount());
    journal.log.clear();
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ("c4 c3 c2 ", journal.log);
    ASSERT_TRUE(stack.redo());
    EXPECT_EQ("c4 c3 c2 s2 s3 s4 ", journal.log);
    ASSERT_TRUE(stack.undo());
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ("c4 c3 c2 s2 s3 s4 c4 c3 c2 c1 ", journal.log);
    // A step that is not on the undo list any more joins nothing.
    const size_t before = stack.redoCount();
    EXPECT_FALSE(stack.joinSince(second));
    EXPECT_FALSE(stack.joinSince(nullptr));
    EXPECT_EQ(before, stack.redoCount());
    journal.log.clear();
    stack.clearCommand();
    std::string freed = journal.log;
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ("    1234~~~~", freed) << "every joined step is freed once: " << journal.log;
}

TEST_F(CommandManagerTest, AFailingStartIsReleasedAndNotRecorded) {
    CommandStack stack;
    stack.callCommand(new LoggedCommand(journal, '1'), true);
    stack.callCommand(new LoggedCommand(journal, '2'), true);
    stack.undo();
    journal.log.clear();
    EXPECT_THROW(stack.callCommand(new LoggedCommand(journal, 'x', true), true),
                 std::runtime_error);
    EXPECT_EQ("~x ", journal.log);
    EXPECT_EQ(1u, stack.undoCount());
    EXPECT_EQ(1u, stack.redoCount()); // the redo list stays
}

TEST_F(CommandManagerTest, PoppedCommandsBelongToTheCaller) {
    CommandStack stack;
    stack.callCommand(new LoggedCommand(journal, '1'), false);
    graph::Command* popped = stack.popUndoCommand();
    ASSERT_NE(nullptr, popped);
    EXPECT_FALSE(stack.canUndo());
    EXPECT_EQ(nullptr, stack.popUndoCommand());
    stack.pushRedoCommand(popped);
    EXPECT_TRUE(stack.canRedo());
    stack.pushUndoCommand(nullptr);
    EXPECT_FALSE(stack.canUndo());
    journal.log.clear();
    stack.clearCommand();
    EXPECT_EQ("~1 ", journal.log);
}

TEST_F(CommandManagerTest, EachRenderModeHasItsOwnHistory) {
    auto* scene = graph::Singleton<graph::Scene>::instance();
    auto* manager = graph::Singleton<CommandManager>::instance();
    manager->callCommand(new LoggedCommand(journal, 'm'), true);
    manager->callCommand(new LoggedCommand(journal, 'n'), true);
    manager->undo(); // 'n' can be redone in model editing

    scene->setRenderMode(graph::RM_SUPPORT_EDIT, true);
    EXPECT_FALSE(manager->canUndo());
    manager->callCommand(new LoggedCommand(journal, 's'), true);
    EXPECT_EQ(manager->commandStack(graph::RM_SUPPORT_EDIT), manager->commandStack());
    manager->clearCommand(); // leaving support editing drops its steps

    scene->setRenderMode(graph::RM_MODEL_EDIT, true);
    EXPECT_TRUE(manager->canUndo());
    EXPECT_TRUE(manager->canRedo());
    manager->callCommand(new LoggedCommand(journal, 'u'), true); // the phase's summary
    EXPECT_FALSE(manager->canRedo());

    journal.log.clear();
    manager->clearCommand();
    EXPECT_EQ("~u ~m ", journal.log);
    EXPECT_FALSE(manager->commandStack(graph::RM_SUPPORT_EDIT)->canUndo());

    // One shared history.
    scene->setRenderMode(graph::RM_PRIME_TOWER_EDIT, false);
    manager->callCommand(new LoggedCommand(journal, 't'), true);
    EXPECT_EQ(manager->commandStack(graph::RM_MODEL_EDIT), manager->commandStack());
    EXPECT_TRUE(manager->commandStack(graph::RM_MODEL_EDIT)->canUndo());
    manager->clearAllCommand();
    for (int mode = 0; mode < CommandManager::kStackCount; ++mode) {
        EXPECT_FALSE(manager->commandStack(mode)->canUndo());
    }
}

// A held model-editing history takes the steps recorded in support editing,
// names and joins them there, and leaves undo and redo to the phase's own
// history; holds nest, and once the last is released the phase's history
// records again.
TEST_F(CommandManagerTest, AHeldModelHistoryRecordsWhateverModeShows) {
    auto* scene = graph::Singleton<graph::Scene>::instance();
    auto* manager = graph::Singleton<CommandManager>::instance();
    CommandStack* models = manager->commandStack(graph::RM_MODEL_EDIT);
    CommandStack* phase = manager->commandStack(graph::RM_SUPPORT_EDIT);
    manager->callCommand(new LoggedCommand(journal, 'm'), true);
    scene->setRenderMode(graph::RM_SUPPORT_EDIT, true);
    manager->callCommand(new LoggedCommand(journal, 's'), true);

    manager->holdModelHistory(true);
    manager->callCommand(new LoggedCommand(journal, 'a'), true);
    const graph::Command* added = manager->undoStep(0);
    manager->holdModelHistory(true);
    manager->callCommand(new LoggedCommand(journal, 'b'), true);
    manager->holdModelHistory(false);
    EXPECT_EQ(models->undoStep(1), added);
    EXPECT_TRUE(manager->joinSince(added));
    EXPECT_EQ(2u, models->undoCount()) << "'m' and the joined 'a' and 'b'";
    EXPECT_EQ(1u, phase->undoCount());
    ASSERT_TRUE(manager->undo());
    EXPECT_EQ("sm ss sa sb cs ", journal.log) << "undo stays with the phase";
    manager->holdModelHistory(false);

    manager->callCommand(new LoggedCommand(journal, 't'), true);
    EXPECT_EQ(1u, phase->undoCount());
    EXPECT_EQ(2u, models->undoCount());
    scene->setRenderMode(graph::RM_MODEL_EDIT, true);
    journal.log.clear();
    ASSERT_TRUE(manager->undo());
    EXPECT_EQ("cb ca ", journal.log) << "one step";
    manager->clearAllCommand();
}

TEST_F(CommandManagerTest, ALongHistoryKeepsEveryStep) {
    Journal quiet;
    CommandStack stack;
    for (int i = 0; i < 5000; ++i) {
        stack.callCommand(new LoggedCommand(quiet, 'k'), false);
    }
    EXPECT_EQ(5000u, stack.undoCount());
}

} // namespace
