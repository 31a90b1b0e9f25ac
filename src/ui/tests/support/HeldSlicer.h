#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>
#include <vector>

// Holds the slicer program this process runs, with the engine runs it
// starts (each in a process group of its own), so that a case can act on a
// slice that is certain to be running however busy the machine is: a
// question about the slice comes while it runs, and the slice ends only once
// released. A thread of its own watches for the program, so a window too
// busy to look in time cannot miss it. Released when it goes.
class HeldSlicer {
public:
    HeldSlicer() = default;
    HeldSlicer(const HeldSlicer&) = delete;
    HeldSlicer& operator=(const HeldSlicer&) = delete;
    ~HeldSlicer() { release(); }

    // Holds the next slicer program this process starts, as soon as it runs.
    void holdNext();
    // Waits up to `timeoutMs`, the window answering, until it is held.
    bool waitHeld(int timeoutMs = 60000);
    // Lets it run on; a watch still waiting for the program ends.
    void release();

private:
    void watch();
    // Stops `pid` with its group when it leads one.
    void stop(pid_t pid);

    std::thread m_watcher;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_held{false};
    std::atomic<int> m_looks{0};  // for the message of a case that saw none
    std::vector<pid_t> m_stopped; // the watcher's until it is joined
    std::vector<pid_t> m_earlier; // running before the watch began
};
