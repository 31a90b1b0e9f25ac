/*
 * Generates supports for the given models through the graph manager, with the settings turned into
 * the generator's record by supportParamOf. A stop is tracked by the task's own flag: abort raises
 * it and asks the generator to stop, updateCall asks again at each progress mark while it is
 * raised, and stopped reports it to ModelTask.
 */
#include "src/back/TaskGenSupport.h"

#include "src/back/GraphMgr.h"
#include "src/back/SupportParamOf.h"

#include "support/src/SupportGenerator.h"

TaskGenSupport::TaskGenSupport()
    : ModelTask(TaskError::GenSupport, TextId::MsgWentWrongGeneratingSupports,
                TextId::TaskGeneratingSupportStructures, true) {}

void TaskGenSupport::setArgs(const Models& models, const CfgSupport& cfg) {
    m_models = models;
    m_cfg = cfg;
    m_abortRequested = false;
}

void TaskGenSupport::abort() {
    m_abortRequested = true;
    support::SupportGenerator().requestStop();
}

bool TaskGenSupport::canAbort() const {
    return true;
}

void TaskGenSupport::updateCall(int percent, void* task) {
    auto* self = static_cast<TaskGenSupport*>(task);
    // A stop that came before the generation started was forgotten by its
    // start; asking again ends it at this mark.
    if (self->m_abortRequested) {
        support::SupportGenerator().requestStop();
    }
    ModelTask::updateCall(percent, task);
}

void TaskGenSupport::run() {
    if (m_abortRequested) {
        // The generation never starts; the model list is cleared and aborted is emitted instead.
        m_models.clear();
        emit aborted();
    } else {
        ModelTask::run();
    }
    // Lowered after every run, so the next run starts without a stop.
    m_abortRequested = false;
}

int TaskGenSupport::operate() {
    return GraphMgr::instance()->generateSupport(m_models, supportParamOf(m_cfg),
                                                 &TaskGenSupport::updateCall, this);
}

bool TaskGenSupport::stopped() const {
    return m_abortRequested;
}
