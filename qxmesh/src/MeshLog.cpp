#include "qxmesh/src/MeshLog.h"

#include <cstdarg>
#include <cstdio>

namespace qxmesh {

void logPrint(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

void logPrintAt(const char* file, int line, const char* format, va_list args) {
    logPrint("[%s, %d]: ", file ? file : "", line);
    if (!format)
        return;
    char message[1024];
    std::vsnprintf(message, sizeof message, format, args);
    logPrint("%s", message);
}

} // namespace qxmesh
