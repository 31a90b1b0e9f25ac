/*
 * Repairs the stored models by handing the list, with ModelTask's progress callback and this task,
 * to the graph manager.
 */
#include "src/back/TaskRepairModel.h"

#include "src/back/GraphMgr.h"

TaskRepairModel::TaskRepairModel()
    : ModelTask(TaskError::RepairModel, TextId::MsgWentWrongRepairing, TextId::TaskRepairingModel,
                true) {}

void TaskRepairModel::setModelList(const Models& models) {
    m_models = models;
}

int TaskRepairModel::operate() {
    // The task passes itself, so updateCall can report progress.
    return GraphMgr::instance()->repairModel(m_models, &ModelTask::updateCall, this);
}
