#include "qxrepair/src/core/RepairLog.h"

#include <cstdarg>
#include <cstdio>

namespace qxrepair {

void logPrint(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

void logCritical(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace qxrepair
