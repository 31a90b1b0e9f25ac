#pragma once

namespace qxmesh {

// Plain progress report: percent 0..100 and the caller's user pointer.
typedef void (*ProgressCallback)(int percent, void* user);

} // namespace qxmesh
