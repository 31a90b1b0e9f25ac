#pragma once

// The one log every library writes its diagnostics to. The texts carry their
// own line ends; nothing is added. By default they go to standard output; the
// program sends them to its log file or window instead, tests capture them.
//
// Each text has a level. Texts above the chosen level are dropped before they
// are formatted; the level comes from the environment variable QX_LOG_LEVEL
// ("error", "warning", "info" or "debug", in any case), info when it is unset
// or names no level.
//
// Thread-safe: logAt and logText may be called from any thread. The sink is
// called under a lock, so calls never interleave, and once setLogSink returns
// the previous sink and its user pointer are no longer used. A sink must not
// log.

namespace qxmesh {

// From the most to the least severe: a text is written when its level is at
// or above the chosen one.
enum class LogLevel { Error, Warning, Info, Debug };

using LogSink = void (*)(LogLevel level, const char* text, void* user);

void logAt(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// At info level.
void logText(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A null sink restores standard output.
void setLogSink(LogSink sink, void* user);

// Whether a text of `level` would be written now.
bool logWanted(LogLevel level);

// The least severe level written from now on.
void setLogLevel(LogLevel level);
LogLevel logLevel();

// "error", "warning", "info" or "debug".
const char* logLevelName(LogLevel level);

// The level `name` names in any case, or false with `level` untouched.
bool parseLogLevel(const char* name, LogLevel& level);

// Logs the file and line at error level, for an assertion that failed.
void logAssert(const char* condition, const char* file, int line);

} // namespace qxmesh

// A check against a programming error that the program survives: when `cond`
// is false, its text, file and line go to the log at error level, then
// `action` runs (`return`, `return false`, `continue`, `break`...) to leave
// the broken state. Never aborts, in any build. No loop of its own wraps the
// action, so `continue` and `break` reach the caller's loop; the `else` keeps
// an `if` around the check from taking the wrong partner.
#define QX_ASSERT(cond, action)                                                                    \
    if (!(cond)) {                                                                                 \
        ::qxmesh::logAssert(#cond, __FILE__, __LINE__);                                            \
        action;                                                                                    \
    } else                                                                                         \
        static_cast<void>(0)
