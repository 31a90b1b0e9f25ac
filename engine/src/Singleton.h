#pragma once

// Slices run on the task thread; the one template's first call is
// thread-safe, and the temporary-file manager asks to be destroyed at exit to
// give up its shared-memory mark.
#include "qxmesh/src/Singleton.h"

namespace engine {
using qxmesh::Singleton;
} // namespace engine
