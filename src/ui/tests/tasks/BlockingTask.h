#pragma once

#include "support/TaskRecorder.h"

#include <atomic>

// A task that holds the task thread until released. It is released when it
// goes, and waits until its run has stopped, so the thread never runs it
// after the end of its test.
class BlockingTask {
public:
    BlockingTask();
    ~BlockingTask();

    // TaskMgr::doTask; whether it was taken.
    bool start();
    void release() { m_release = true; }
    bool abortRequested() const { return m_task.abortRequested; }

private:
    std::atomic<bool> m_release{false};
    qxtest::ScriptTask m_task;
    qxtest::TaskRecorder m_recorder; // after the task: it goes first
    bool m_started = false;
};
