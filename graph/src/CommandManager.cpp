#include "graph/src/CommandManager.h"

#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

namespace graph {

CommandManager::CommandManager() : m_commandStacks(kStackCount) {}

CommandManager::~CommandManager() = default;

CommandStack* CommandManager::commandStack() {
    const Scene* scene = Singleton<Scene>::instance();
    return commandStack(scene->isSeparateHistory() ? scene->renderMode() : 0);
}

CommandStack* CommandManager::commandStack(int renderMode) {
    if (renderMode < 0 || renderMode >= kStackCount) {
        return &m_commandStacks[0];
    }
    return &m_commandStacks[renderMode];
}

bool CommandManager::callCommand(Command* command, bool start) {
    return commandStack()->callCommand(command, start);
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
    return commandStack()->undoStep(fromTop);
}

bool CommandManager::joinSince(const Command* first) {
    return commandStack()->joinSince(first);
}

void CommandManager::clearAllCommand() {
    for (auto& stack : m_commandStacks) {
        stack.clearCommand();
    }
}

} // namespace graph
