/*
 * Keeps a per-thread chain of FailureReason scopes, innermost first, so code far below a caller
 * can record a one-line reason into each open scope that has none yet; logFailure formats a
 * printf-style text, logs it as an error and records it the same way.
 */
#include "qxmesh/src/FailureReason.h"

#include "qxmesh/src/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace qxmesh {
namespace {

// The innermost open scope of this thread; each scope links the one around it.
thread_local FailureReason* t_innermost = nullptr;

} // namespace

FailureReason::FailureReason() : m_outer(t_innermost) {
    // Scopes must close in the reverse order they opened, or the destructor would restore a stale
    // link.
    t_innermost = this;
}

FailureReason::~FailureReason() {
    t_innermost = m_outer;
}

void FailureReason::note(const std::string& text) {
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.empty()) {
        return;
    }
    // Outer scopes get the line too, unless an earlier note already filled them; e.g. "bad\r\n" is
    // stored as "bad".
    for (FailureReason* scope = t_innermost; scope; scope = scope->m_outer) {
        if (scope->m_text.empty()) {
            scope->m_text = line;
        }
    }
}

void logFailure(const char* fmt, ...) {
    if (!fmt) {
        return;
    }
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), fmt, again);
    va_end(again);
    logAt(LogLevel::Error, "%s", text.data());
    FailureReason::note(text.data());
}

} // namespace qxmesh
