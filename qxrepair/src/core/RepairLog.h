#pragma once

#include "qxmesh/src/MeshLog.h"

#include <string>

// The one way the repair library writes a diagnostic: progress and count
// lines to standard output, which the program sends to its log, and the
// critical ones (OpenGL failures) to standard error.
namespace qxrepair {

using qxmesh::logPrint;
void logCritical(const std::string& message);

} // namespace qxrepair
