#pragma once

#include <cstddef>
#include <functional>

namespace graph {

// How many threads a job of `parts` independent parts is worth: at most one
// per part and per core, and never more than eight.
size_t partThreads(size_t parts);

// Runs work(part) for every part from 0 to parts - 1, on up to
// partThreads(parts) threads, the calling thread among them (the others are
// helper threads the process keeps, shared by all callers); every part has
// run when it returns. Parts are taken in order as threads come free, so each
// part must write only what is its own. The first exception a part throws is
// thrown again here once every part taken has ended; the parts not yet taken
// then do not run.
void runParts(size_t parts, const std::function<void(size_t part)>& work);

} // namespace graph
