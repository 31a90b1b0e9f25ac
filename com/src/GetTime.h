#pragma once

namespace com {

// Wall-clock time in milliseconds: seconds × 1000 + microseconds / 1000 of the
// time of day. For time stamps; waits measure with a monotonic clock instead.
long long get_time();

} // namespace com
