#pragma once

// The graph library's shared state (scene, selection, colours, undo
// histories, edit cache) exists once; the GUI thread owns it
// (graph/THREADS.md).
#include "qxmesh/src/Singleton.h"

namespace graph {
using qxmesh::Singleton;
} // namespace graph
