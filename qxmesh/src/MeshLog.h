#pragma once

// The one way the mesh library writes a diagnostic line: to standard output,
// which the program sends to its log. Not part of the library's public face.
#include <cstdarg>

namespace qxmesh {

void logPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One line of the form "[file, line]: message"; no message when `format` is
// null.
void logPrintAt(const char* file, int line, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

} // namespace qxmesh
