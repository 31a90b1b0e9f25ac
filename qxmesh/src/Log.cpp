#include "qxmesh/src/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace qxmesh {
namespace {

void writeStdout(const char* text, void*) {
    std::fputs(text, stdout);
}

struct LogState {
    std::mutex mutex;
    LogSink sink = writeStdout;
    void* user = nullptr;
};

// Made on first use and never destroyed, so objects destroyed at exit may
// still log.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

} // namespace

void logText(const char* fmt, ...) {
    if (!fmt)
        return;
    char small[512];
    std::vector<char> large;
    const char* text = small;
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(length) >= sizeof small) {
        large.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), fmt, again);
        text = large.data();
    }
    va_end(again);

    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink(text, s.user);
}

void setLogSink(LogSink sink, void* user) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = sink ? sink : writeStdout;
    s.user = sink ? user : nullptr;
}

} // namespace qxmesh
