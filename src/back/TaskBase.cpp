/*
 * Default behaviour for tasks: no abort, no blocking of new projects, and the document assumed
 * read. report wraps progress into an updated signal.
 */
#include "src/back/TaskBase.h"

#include "src/back/TaskMgr.h"

TaskBase::TaskBase() {
    moveToThread(TaskMgr::instance());
}

TaskBase::~TaskBase() = default;

void TaskBase::abort() {}

bool TaskBase::canAbort() const {
    return false;
}

bool TaskBase::blocksNewProj() const {
    return false;
}

bool TaskBase::readsDocument() const {
    return true;
}

void TaskBase::report(int percent, const QString& text) {
    emit updated(TaskStatus{percent, text});
}
