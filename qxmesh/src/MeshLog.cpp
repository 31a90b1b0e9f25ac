#include "qxmesh/src/MeshLog.h"

#include "qxmesh/src/Log.h"

#include <cstdarg>
#include <cstdio>

namespace qxmesh {

void logPrintAt(const char* file, int line, const char* format, va_list args) {
    char message[1024] = "";
    if (format)
        std::vsnprintf(message, sizeof message, format, args);
    // One text, so a line from another thread cannot come between the place and the message.
    logText("[%s, %d]: %s", file ? file : "", line, message);
}

} // namespace qxmesh
