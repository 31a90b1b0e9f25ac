#pragma once

#include <deque>
#include <memory>

namespace graph {

class Command;

// One undo history: the commands that can be undone and those that can be
// redone, each list growing and shrinking at its back. The stack owns every
// command in its lists; a popped command goes to the caller.
class CommandStack {
public:
    CommandStack();
    CommandStack(CommandStack&&) noexcept;
    CommandStack& operator=(CommandStack&&) noexcept;
    ~CommandStack();

    // Runs the command first when `start` is set, records it and drops the
    // redo list. A command whose start() throws is deleted and nothing is
    // recorded; the exception goes on to the caller. A null command: false.
    bool callCommand(Command* command, bool start);
    void pushUndoCommand(Command* command);
    Command* popUndoCommand();
    void pushRedoCommand(Command* command);
    Command* popRedoCommand();
    // A step whose cancel() or start() throws stays where it was.
    bool undo();
    bool redo();
    bool canUndo() const { return !m_undoCommands.empty(); }
    bool canRedo() const { return !m_redoCommands.empty(); }
    void deleteUndoCommand();
    void deleteRedoCommand();
    void clearCommand();
    size_t undoCount() const { return m_undoCommands.size(); }
    // The step `fromTop` below the newest one to undo (0: the newest), or
    // null; a token to name a step by, never to run.
    const Command* undoStep(size_t fromTop) const;
    // Makes `first` and every step done after it one step, which undo takes
    // back and redo brings back whole. False, with nothing changed, when
    // `first` is not on the undo list.
    bool joinSince(const Command* first);
    size_t redoCount() const { return m_redoCommands.size(); }

private:
    std::deque<std::unique_ptr<Command>> m_undoCommands;
    std::deque<std::unique_ptr<Command>> m_redoCommands;
};

} // namespace graph
