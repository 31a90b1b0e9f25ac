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

} // namespace qxmesh
