#pragma once

namespace graph {

// Operations this build does not have yet answer with a refusal. A drag or a
// hover calls them on every mouse move, so each one is reported once per run:
// true the first time `operation` is refused in this process, false after.
// Safe from any thread; `operation` is compared by its text.
bool isFirstRefusal(const char* operation);

// Says in the library's log, once per run, that `operation` is not available
// in this build.
void reportUnavailable(const char* operation);

} // namespace graph
