#pragma once

#include <string>

namespace qxmesh {

// Why an operation of this thread failed, in words a user can act on ("the
// file is empty", "3MF package is no ZIP archive"). A reader that gives up on
// a file says why with logFailure; whoever asked for the read opens a
// FailureReason around the call and shows its text under its own message.
//
// The reason travels with the thread, not through the call: it is found many
// layers below the caller (a reader inside a parser inside a manager), and
// each thread that loads (the task thread, the gallery's) keeps its own.
// Scopes nest; a reason noted goes to every open scope of the thread that has
// none yet, so the innermost failure is the one told.
class FailureReason {
public:
    FailureReason();
    ~FailureReason();
    FailureReason(const FailureReason&) = delete;
    FailureReason& operator=(const FailureReason&) = delete;

    // The first reason noted on this thread since the scope opened, without
    // a line end; empty when none was.
    const std::string& text() const { return m_text; }

    // Notes `text` (one line; a line end at its end is dropped) for the
    // open scopes of this thread. Not logged: for a reason found on another
    // thread and logged there.
    static void note(const std::string& text);

private:
    FailureReason* m_outer;
    std::string m_text;
};

// Logs the text at error level and notes it as the reason of the failure
// (FailureReason::note). The text ends with a line end, as every log text.
void logFailure(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace qxmesh
