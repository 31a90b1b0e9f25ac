#include "graph/src/Refusal.h"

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

} // namespace graph
