/*
 * Stores the cut's arguments on the GUI thread; operate then runs the cut through the graph
 * manager.
 */
#include "src/back/TaskCut.h"

#include "src/back/GraphMgr.h"

TaskCut::TaskCut()
    : ModelTask(TaskError::CutModel, TextId::MsgWentWrongCutting, TextId::TaskCuttingModel, true) {}

void TaskCut::setArgs(const Models& models, bool keepPos) {
    m_models = models;
    m_keepPos = keepPos;
}

int TaskCut::operate() {
    // Progress comes back through ModelTask::updateCall, with this task as its context.
    return GraphMgr::instance()->cutPickedModel(m_models, m_keepPos, &ModelTask::updateCall, this);
}
