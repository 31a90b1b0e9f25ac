/*
 * Sends critical diagnostics to standard error, each message followed by a newline.
 */
#include "qxrepair/src/core/RepairLog.h"

#include <cstdio>

namespace qxrepair {

void logCritical(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace qxrepair
