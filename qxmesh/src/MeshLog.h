#pragma once

// The one way the mesh library writes a diagnostic line: to standard output,
// which the program sends to its log. Not part of the library's public face.
namespace qxmesh {

void logPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace qxmesh
