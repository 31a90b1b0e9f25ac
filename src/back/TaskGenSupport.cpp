#include "src/back/TaskGenSupport.h"

#include "src/back/GraphMgr.h"
#include "src/back/SupportParamOf.h"

TaskGenSupport::TaskGenSupport()
    : ModelTask(TaskError::GenSupport, TextId::MsgWentWrongGeneratingSupports,
                TextId::TaskGeneratingSupportStructures, true) {}

void TaskGenSupport::setArgs(const Models& models, const CfgSupport& cfg) {
    m_models = models;
    m_cfg = cfg;
}

int TaskGenSupport::operate() {
    return GraphMgr::instance()->generateSupport(m_models, supportParamOf(m_cfg),
                                                 &ModelTask::updateCall, this);
}
