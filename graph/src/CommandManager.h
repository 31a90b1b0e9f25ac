#pragma once

#include "graph/src/CommandStack.h"
#include "graph/src/ThreadOwner.h"

#include <vector>

namespace graph {

class Command;

// The undo histories of the editing (a Singleton<CommandManager>): one per
// render mode. Every call works on the history of the scene's current render
// mode, or on the first one when the scene keeps a single history; while the
// model-editing history is held, commands are recorded, named and joined on
// that one.
class CommandManager {
public:
    static constexpr int kStackCount = 4;

    CommandManager();
    ~CommandManager();

    bool callCommand(Command* command, bool start);
    bool undo();
    bool redo();
    bool canUndo();
    bool canRedo();
    void clearCommand();
    void clearAllCommand();
    // CommandStack::undoStep and joinSince on the current history.
    const Command* undoStep(size_t fromTop);
    bool joinSince(const Command* first);
    CommandStack* commandStack();
    CommandStack* commandStack(int renderMode);
    // While held (holds nest), callCommand, undoStep and joinSince work on
    // the model-editing history whatever mode the scene shows; undo, redo and
    // what the window shows of them stay with the current history.
    void holdModelHistory(bool hold);

    // Singleton<CommandManager>::instance() runs it: the GUI thread, or a worker under a
    // DocumentLease (graph/THREADS.md).
    void checkAccess() const { m_threads.check("CommandManager"); }

private:
    CommandStack* recordingStack();

    ThreadOwner m_threads;
    std::vector<CommandStack> m_commandStacks;
    int m_modelHistoryHolds = 0;
};

} // namespace graph
