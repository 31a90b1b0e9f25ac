/*
 * Runs a task that spins on the task thread until released, and waits for that run to end when
 * destroyed.
 */
#include "tasks/BlockingTask.h"

#include "src/back/TaskMgr.h"

#include <QThread>

BlockingTask::BlockingTask()
    : m_task(QStringLiteral("blocker"), [this](qxtest::ScriptTask&) {
          while (!m_release) {
              QThread::msleep(2);
          }
      }) {}

BlockingTask::~BlockingTask() {
    m_release = true;
    if (m_started) {
        m_recorder.waitStoped(m_task);
    }
}

bool BlockingTask::start() {
    // Once a start is taken, a later refused start leaves m_started true, so the destructor still
    // waits.
    m_started = TaskMgr::instance()->doTask(&m_task) || m_started;
    return m_started;
}
