/*
 * Formats log texts printf-style and hands them to one process-wide sink, by default standard
 * output, after filtering against a level threshold. The threshold is an atomic read without
 * locking and starts from QX_LOG_LEVEL, or info when that is unset or unrecognised. The sink and
 * its user pointer sit behind a mutex that is also held during each delivery, so texts from
 * different threads never interleave and setLogSink cannot swap the sink mid-call.
 */
#include "qxmesh/src/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <strings.h>
#include <vector>

namespace qxmesh {
namespace {

void writeStdout(LogLevel, const char* text, void*) {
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

// Ordered as the LogLevel values: parseLogLevel and logLevelName convert by array position.
const char* const kLevelNames[] = {"error", "warning", "info", "debug"};

LogLevel levelFromEnvironment() {
    LogLevel level = LogLevel::Info;
    // parseLogLevel leaves level untouched on failure, so Info stays.
    parseLogLevel(std::getenv("QX_LOG_LEVEL"), level);
    return level;
}

// Read without the lock: every text asks it, most of them to be dropped.
std::atomic<LogLevel>& threshold() {
    // Initialised once, on first use, from the environment.
    static std::atomic<LogLevel> level{levelFromEnvironment()};
    return level;
}

void deliver(LogLevel level, const char* fmt, va_list args) {
    char small[512];
    std::vector<char> large;
    const char* text = small;
    va_list again;
    va_copy(again, args);
    // The copy is needed because this first pass consumes args; a text of 600 characters overflows
    // the 512-byte buffer and is formatted again into 601 bytes.
    const int length = std::vsnprintf(small, sizeof small, fmt, args);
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
    s.sink(level, text, s.user);
}

} // namespace

void logAt(LogLevel level, const char* fmt, ...) {
    // Checked before formatting, so dropped texts cost no formatting.
    if (!fmt || !logWanted(level))
        return;
    va_list args;
    va_start(args, fmt);
    deliver(level, fmt, args);
    va_end(args);
}

void logText(const char* fmt, ...) {
    if (!fmt || !logWanted(LogLevel::Info))
        return;
    va_list args;
    va_start(args, fmt);
    deliver(LogLevel::Info, fmt, args);
    va_end(args);
}

void setLogSink(LogSink sink, void* user) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A null sink restores standard output and drops the user pointer.
    s.sink = sink ? sink : writeStdout;
    s.user = sink ? user : nullptr;
}

bool logWanted(LogLevel level) {
    // Lower values are more severe; a level passes when it is at most the threshold, e.g. warning
    // passes under info.
    return level <= threshold().load(std::memory_order_relaxed);
}

void setLogLevel(LogLevel level) {
    threshold().store(level, std::memory_order_relaxed);
}

LogLevel logLevel() {
    return threshold().load(std::memory_order_relaxed);
}

const char* logLevelName(LogLevel level) {
    const auto index = static_cast<size_t>(level);
    // Out-of-range values, which a cast can produce, read as "?".
    return index < sizeof kLevelNames / sizeof *kLevelNames ? kLevelNames[index] : "?";
}

bool parseLogLevel(const char* name, LogLevel& level) {
    if (!name)
        return false;
    for (size_t i = 0; i < sizeof kLevelNames / sizeof *kLevelNames; ++i) {
        // Case-insensitive: "Debug" and "DEBUG" both match.
        if (strcasecmp(name, kLevelNames[i]) == 0) {
            level = static_cast<LogLevel>(i);
            return true;
        }
    }
    return false;
}

void logAssert(const char* condition, const char* file, int line) {
    logAt(LogLevel::Error, "%s:%d: assertion failed: %s\n", file ? file : "?", line,
          condition ? condition : "?");
}

} // namespace qxmesh
