#include "src/back/TaskSplitModel.h"

#include "src/back/GraphMgr.h"

TaskSplitModel::TaskSplitModel()
    : ModelTask(TaskError::SplitModel, TextId::MsgModelCannotSplit, TextId::TaskSplitModel, false) {
}

void TaskSplitModel::setArgs(const Models& models) {
    m_models = models;
}

int TaskSplitModel::operate() {
    // The operation rewrites the list to the models it split.
    return GraphMgr::instance()->splitPickedModels(m_models, &ModelTask::updateCall, this);
}
