/*
 * Keeps one undo history as two deques of owned commands, the undo list and the redo list, both
 * used only at the back. callCommand takes ownership, starts the command if asked, appends it and
 * empties the redo list. undo cancels the newest step and moves it to the redo list; redo starts
 * it again and moves it back. joinSince folds a tail of the undo list into one CommandGroup, so
 * later undo and redo treat those steps as one. The push and pop methods pass ownership in and out
 * as raw pointers without running anything.
 */
#include "graph/src/CommandStack.h"

#include "graph/src/Command.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace graph {

namespace {

// Deleted from the back, newest first.
void deleteAll(std::deque<std::unique_ptr<Command>>& list) {
    while (!list.empty()) {
        list.pop_back();
    }
}

// Steps run as one: forward in their order, back in the reverse one.
class CommandGroup : public Command {
public:
    explicit CommandGroup(std::vector<std::unique_ptr<Command>> steps)
        : m_steps(std::move(steps)) {}
    void start() override {
        for (auto& step : m_steps) {
            step->start();
        }
    }
    void cancel() override {
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
            (*step)->cancel();
        }
    }

private:
    std::vector<std::unique_ptr<Command>> m_steps;
};

} // namespace

CommandStack::CommandStack() = default;
CommandStack::CommandStack(CommandStack&&) noexcept = default;
CommandStack& CommandStack::operator=(CommandStack&&) noexcept = default;

CommandStack::~CommandStack() {
    clearCommand();
}

bool CommandStack::callCommand(Command* command, bool start) {
    if (!command) {
        return false;
    }
    // Owned before start() runs, which is what deletes the command if start() throws.
    std::unique_ptr<Command> owned(command);
    if (start) {
        owned->start();
    }
    m_undoCommands.push_back(std::move(owned));
    // Dropped only after the push, so a throwing start() above leaves the redo list intact too.
    deleteAll(m_redoCommands);
    return true;
}

void CommandStack::pushUndoCommand(Command* command) {
    if (command) {
        m_undoCommands.emplace_back(command);
    }
}

Command* CommandStack::popUndoCommand() {
    if (m_undoCommands.empty()) {
        return nullptr;
    }
    // Released first, so pop_back destroys an empty pointer and the caller receives the command.
    Command* command = m_undoCommands.back().release();
    m_undoCommands.pop_back();
    return command;
}

void CommandStack::pushRedoCommand(Command* command) {
    if (command) {
        m_redoCommands.emplace_back(command);
    }
}

Command* CommandStack::popRedoCommand() {
    if (m_redoCommands.empty()) {
        return nullptr;
    }
    Command* command = m_redoCommands.back().release();
    m_redoCommands.pop_back();
    return command;
}

bool CommandStack::undo() {
    if (m_undoCommands.empty()) {
        return false;
    }
    // cancel() runs before the move, so a throw leaves the step on the undo list.
    m_undoCommands.back()->cancel();
    m_redoCommands.push_back(std::move(m_undoCommands.back()));
    m_undoCommands.pop_back();
    return true;
}

bool CommandStack::redo() {
    if (m_redoCommands.empty()) {
        return false;
    }
    // start() runs before the move, so a throw leaves the step on the redo list.
    m_redoCommands.back()->start();
    m_undoCommands.push_back(std::move(m_redoCommands.back()));
    m_redoCommands.pop_back();
    return true;
}

const Command* CommandStack::undoStep(size_t fromTop) const {
    // Example: with three steps, fromTop 0 reads index 2 (the newest), fromTop 2 reads index 0,
    // and fromTop 3 or more gives null.
    return fromTop < m_undoCommands.size()
               ? m_undoCommands[m_undoCommands.size() - 1 - fromTop].get()
               : nullptr;
}

bool CommandStack::joinSince(const Command* first) {
    // Searched from the newest end: the steps joined are usually the last few.
    auto at = std::find_if(m_undoCommands.rbegin(), m_undoCommands.rend(),
                           [first](const auto& step) { return step.get() == first; });
    // A null first is refused even when the search matched it.
    if (!first || at == m_undoCommands.rend()) {
        return false;
    }
    // A reverse iterator's base() points one past the element it names, so prev gives the forward
    // iterator to first itself.
    const auto begin = std::prev(at.base());
    if (std::next(begin) == m_undoCommands.end()) {
        return true; // one step already
    }
    // Example: with undo list A B C D and first == B, B, C and D move into the group and the list
    // becomes A, group; the group's cancel then runs D, C, B.
    std::vector<std::unique_ptr<Command>> steps(std::make_move_iterator(begin),
                                                std::make_move_iterator(m_undoCommands.end()));
    // The moved-from empty pointers are erased before the group is appended in their place.
    m_undoCommands.erase(begin, m_undoCommands.end());
    m_undoCommands.push_back(std::make_unique<CommandGroup>(std::move(steps)));
    return true;
}

void CommandStack::deleteUndoCommand() {
    deleteAll(m_undoCommands);
}

void CommandStack::deleteRedoCommand() {
    deleteAll(m_redoCommands);
}

void CommandStack::clearCommand() {
    deleteUndoCommand();
    deleteRedoCommand();
}

} // namespace graph
