#pragma once

#include "graph/src/ExtruderType.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class GraphMgr;

namespace graph {
class Model;
}

namespace qxtest {
class ScriptTask;
class TaskRecorder;
} // namespace qxtest

// The real document behind the scene's menus and helpers: the application on
// the X display, the task thread over a view's context and the graph facade
// made as the view makes it (run under xvfb-run).
namespace scenetest {

GraphMgr* facade();

// An empty document in model editing, normal frame mode, nothing picked.
void freshDocument();

// A 20 mm cube loaded into the document on `extruder`; it is picked alone
// afterwards, as after any load.
std::shared_ptr<graph::Model> addCube(graph::ExtruderType extruder = graph::ET_RIGHT);

// One model of two separate 20 mm cubes, 40 mm apart, loaded as addCube does.
std::shared_ptr<graph::Model> addTwoShellModel();

// Attaches one support of the given support::SupportType to the model, as a
// generated one would hang on it.
void attachSupport(const std::shared_ptr<graph::Model>& model, int supportType);

// Keeps the task thread busy with a task of its own from construction until
// release() or destruction, as a load or a repair would.
class BusyWorker {
public:
    BusyWorker();
    ~BusyWorker();
    bool started() const { return m_started; }
    void release();

private:
    std::atomic<bool> m_go{false};
    std::unique_ptr<qxtest::ScriptTask> m_task;
    std::unique_ptr<qxtest::TaskRecorder> m_recorder;
    bool m_started = false;
    bool m_released = false;
};

// The message box `action` showed (answered at once), if any.
struct Box {
    bool shown = false;
    QString title;
    QString text;
};
Box boxOf(const std::function<void()>& action);

} // namespace scenetest
