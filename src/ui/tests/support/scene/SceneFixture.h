#pragma once

#include "graph/src/ExtruderType.h"

#include <QString>

#include <functional>
#include <memory>

class GraphMgr;

namespace graph {
class Model;
}

// The real document behind the scene's menus and helpers: the application on
// the X display, the task thread over a view's context and the graph facade
// made as the view makes it (run under xvfb-run).
namespace scenetest {

GraphMgr* facade();

// A copy of the built-in machine with two extruders, known to the built-in
// data from the first facade() on.
constexpr int kTwoExtruderMachine = 90;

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

// The message box `action` showed (answered at once), if any.
struct Box {
    bool shown = false;
    QString title;
    QString text;
};
Box boxOf(const std::function<void()>& action);

} // namespace scenetest
