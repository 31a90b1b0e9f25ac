#pragma once

namespace graph {

// A refusal that a drag or a hover would repeat on every mouse move is
// reported once per run: true the first time `operation` is refused in this
// process, false after.
// Safe from any thread; `operation` is compared by its text.
bool isFirstRefusal(const char* operation);

} // namespace graph
