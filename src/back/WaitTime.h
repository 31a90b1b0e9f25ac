#pragma once

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>

// One wait of the wait events: returns on a wake-up (spurious ones included)
// with true, on the time-out with false. ULONG_MAX, and any time too long for
// the clock to add, waits without limit.
inline bool waitOnce(std::condition_variable& cond, std::unique_lock<std::mutex>& lock,
                     unsigned long ms) {
    // About 30 years; beyond it the steady clock's nanoseconds could overflow.
    constexpr unsigned long kForever = 1000UL * 60 * 60 * 24 * 365 * 30;
    if (ms == ULONG_MAX || ms >= kForever) {
        cond.wait(lock);
        return true;
    }
    return cond.wait_for(lock, std::chrono::milliseconds(ms)) == std::cv_status::no_timeout;
}
