#include "graph/src/Refusal.h"

#include "qxmesh/src/Log.h"

#include <mutex>
#include <set>
#include <string>

namespace graph {

bool isFirstRefusal(const char* operation) {
    // The task thread refuses cuts and splits while the GUI thread refuses
    // drags, so the set is shared under a lock.
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(mutex);
    return reported.insert(operation).second;
}

void reportUnavailable(const char* operation) {
    if (isFirstRefusal(operation)) {
        qxmesh::logText("%s is not available in this build\n", operation);
    }
}

} // namespace graph
