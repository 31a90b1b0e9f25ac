/*
 * Runs a model task. It reports zero progress, calls the subclass's operate while a document lease
 * is held, turns a nonzero result into an abort or an error signal, and always drops the models
 * afterwards.
 */
#include "src/back/ModelTask.h"

#include "src/back/TextMgr.h"

#include "graph/src/ThreadOwner.h"

ModelTask::ModelTask(TaskError::Code code, TextId errorText, TextId description, bool blocksNewProj)
    : m_code(code), m_errorText(errorText), m_description(description),
      m_blocksNewProj(blocksNewProj) {}

ModelTask::~ModelTask() = default;

bool ModelTask::blocksNewProj() const {
    return m_blocksNewProj;
}

QString ModelTask::description() const {
    return TextMgr::get(m_description);
}

bool ModelTask::stopped() const {
    return false;
}

void ModelTask::updateCall(int percent, void* task) {
    auto* self = static_cast<ModelTask*>(task);
    self->report(percent, self->description());
}

void ModelTask::run() {
    updateCall(0, this);
    int result = 0;
    {
        graph::DocumentLease lease;
        result = operate();
    }
    // The lease is released before any signal is sent. A result of zero counts as success and
    // emits nothing here.
    if (result != 0 && stopped()) {
        emit aborted();
    } else if (result != 0) {
        emit errored(TaskError::fromResult(m_code, TextMgr::get(m_errorText), result));
    }
    m_models.clear();
}
