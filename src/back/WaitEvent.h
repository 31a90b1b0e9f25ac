#pragma once

#include <condition_variable>
#include <mutex>

// A flag one thread sets and others wait on until it becomes true ("context
// ready", "pause", "stop"). A wait waits once: it returns on the change, on
// its time-out or on a spurious wake-up, so a caller that must be sure loops.
// A time of ULONG_MAX waits without limit.
class WaitEvent {
public:
    explicit WaitEvent(bool initial);
    WaitEvent(const WaitEvent&) = delete;
    WaitEvent& operator=(const WaitEvent&) = delete;

    bool get() const;
    // Setting true wakes every waiter; setting false or the value it already
    // has wakes nobody.
    void set(bool v);
    // True at once when the value is true; otherwise whether a wake-up came
    // within ms milliseconds.
    bool waitTrue(unsigned long ms);

private:
    // Standard primitives rather than Qt's, so that ThreadSanitizer sees
    // the hand-over between the threads that wait and set.
    bool m_value;
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
};
