#include "support/src/GenerationStop.h"

#include <atomic>

namespace support {

namespace {

// The one stop request: one generation runs at a time in the process.
std::atomic<bool> g_stopRequested{false};
thread_local int t_openScopes = 0;

} // namespace

void requestGenerationStop() {
    g_stopRequested = true;
}

void checkStop() {
    if (t_openScopes > 0 && g_stopRequested.load(std::memory_order_relaxed))
        throw GenerationStopped();
}

StopScope::StopScope() {
    g_stopRequested = false;
    ++t_openScopes;
}

StopScope::~StopScope() {
    --t_openScopes;
}

} // namespace support
