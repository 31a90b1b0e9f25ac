#pragma once

// Diagnostics that name the place they come from. Not part of the library's
// public face.
#include <cstdarg>

namespace qxmesh {

// Writes one text "[file, line]: message" to the log (Log.h); no message when
// `format` is null.
void logPrintAt(const char* file, int line, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

} // namespace qxmesh
