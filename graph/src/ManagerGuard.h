#pragma once

#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"

#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace graph {

// The exception boundary of the graph managers: each escaping exception
// becomes a result code (2 out of memory, 3 a standard exception, 1 anything
// else) and a line on standard output. Operations that load or make models
// call another standard exception an "Unknown Error"; those that save or
// check a mesh call it an "Exception".
enum class GuardTexts { Loading, Saving };

template <class Work>
int guardManager(GuardTexts texts, Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc& e) {
        qxmesh::logText("Bad Alloc: %s\n", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        qxmesh::logText("Runtime Error: %s\n", e.what());
        // A load that throws says why in its exception; the user sees it.
        if (texts == GuardTexts::Loading) {
            qxmesh::FailureReason::note(e.what());
        }
        return 3;
    } catch (const std::exception& e) {
        qxmesh::logText(texts == GuardTexts::Loading ? "Unknown Error: %s\n" : "Exception: %s\n",
                        e.what());
        return 3;
    } catch (...) {
        qxmesh::logText("Unknown Error!\n");
        return 1;
    }
}

template <class Work>
int guardLoading(Work&& work) {
    return guardManager(GuardTexts::Loading, std::forward<Work>(work));
}

template <class Work>
int guardSaving(Work&& work) {
    return guardManager(GuardTexts::Saving, std::forward<Work>(work));
}

} // namespace graph
