/*
 * Routes every undo call to one of kStackCount CommandStacks. commandStack() uses the scene's
 * render mode as the index when the scene keeps separate histories, and index 0 otherwise; an
 * index out of range also falls back to 0. While holds are taken, recordingStack() sends
 * recording, step naming and joining to the RM_MODEL_EDIT stack. Undo, redo, the can-queries and
 * clearCommand stay on the current stack. clearAllCommand empties every stack whatever the mode.
 */
#include "graph/src/CommandManager.h"

#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <cassert>

namespace graph {

// One stack per render mode, built up front so that indices 0 to kStackCount - 1 always exist and
// the returned pointers stay valid.
CommandManager::CommandManager() : m_commandStacks(kStackCount) {}

CommandManager::~CommandManager() = default;

CommandStack* CommandManager::commandStack() {
    const Scene* scene = Singleton<Scene>::instance();
    return commandStack(scene->isSeparateHistory() ? scene->renderMode() : 0);
}

CommandStack* CommandManager::recordingStack() {
    // A positive count means at least one hold is still open, so recording keeps going to the
    // model-editing stack.
    return m_modelHistoryHolds > 0 ? commandStack(RM_MODEL_EDIT) : commandStack();
}

void CommandManager::holdModelHistory(bool hold) {
    // Holds nest by counting: two holds need two releases before recording goes back to the
    // current stack.
    m_modelHistoryHolds += hold ? 1 : -1;
    assert(m_modelHistoryHolds >= 0 && "a hold released once more than taken");
}

CommandStack* CommandManager::commandStack(int renderMode) {
    if (renderMode < 0 || renderMode >= kStackCount) {
        return &m_commandStacks[0];
    }
    return &m_commandStacks[renderMode];
}

bool CommandManager::callCommand(Command* command, bool start) {
    return recordingStack()->callCommand(command, start);
}

bool CommandManager::undo() {
    return commandStack()->undo();
}

bool CommandManager::redo() {
    return commandStack()->redo();
}

bool CommandManager::canUndo() {
    return commandStack()->canUndo();
}

bool CommandManager::canRedo() {
    return commandStack()->canRedo();
}

void CommandManager::clearCommand() {
    commandStack()->clearCommand();
}

const Command* CommandManager::undoStep(size_t fromTop) {
    return recordingStack()->undoStep(fromTop);
}

bool CommandManager::joinSince(const Command* first) {
    return recordingStack()->joinSince(first);
}

void CommandManager::clearAllCommand() {
    for (auto& stack : m_commandStacks) {
        stack.clearCommand();
    }
}

} // namespace graph
