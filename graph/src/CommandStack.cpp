#include "graph/src/CommandStack.h"

#include "graph/src/Command.h"

namespace graph {

namespace {

// Deleted from the back, newest first.
void deleteAll(std::deque<std::unique_ptr<Command>>& list) {
    while (!list.empty()) {
        list.pop_back();
    }
}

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
    std::unique_ptr<Command> owned(command);
    if (start) {
        owned->start();
    }
    m_undoCommands.push_back(std::move(owned));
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
    m_undoCommands.back()->cancel();
    m_redoCommands.push_back(std::move(m_undoCommands.back()));
    m_undoCommands.pop_back();
    return true;
}

bool CommandStack::redo() {
    if (m_redoCommands.empty()) {
        return false;
    }
    m_redoCommands.back()->start();
    m_undoCommands.push_back(std::move(m_redoCommands.back()));
    m_redoCommands.pop_back();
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
