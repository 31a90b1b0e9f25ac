#pragma once

namespace support {

// How a running generation is stopped. generateSupport opens a StopScope on
// its thread; the long loops of the generator (slicing, outlines, areas and
// points, planning, structures) call checkStop() every few items, which
// throws GenerationStopped once a stop has been asked for while a scope is
// open on this thread. Nothing but generateSupport catches it. Outside a
// scope (single supports, a stage run on its own) checkStop() does nothing,
// so a stop asked for late cannot end an operation that is not a generation.
struct GenerationStopped {};

// Any thread. The flag stays until the next scope opens.
void requestGenerationStop();

void checkStop();

class StopScope {
public:
    // Forgets the stops asked for before.
    StopScope();
    ~StopScope();
    StopScope(const StopScope&) = delete;
    StopScope& operator=(const StopScope&) = delete;
};

// How many items a per-face or per-vertex loop does between two checks.
constexpr unsigned kItemsPerStopCheck = 4096;

} // namespace support
