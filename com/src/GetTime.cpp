/*
 * Reads gettimeofday and truncates the microseconds to whole milliseconds.
 */
#include "com/src/GetTime.h"

#include <sys/time.h>

namespace com {

long long get_time() {
    struct timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

} // namespace com
