#pragma once

#include <condition_variable>
#include <mutex>

// A flag that threads wait on to become either true or false; the task
// thread's busy flag, which wakes the worker when a task arrives and the
// caller of waitTask when it ends. Each wait waits once, as for WaitEvent; a
// caller that must know the value reads get() afterwards. A time of ULONG_MAX
// waits without limit.
class DblEvent {
public:
    explicit DblEvent(bool initial);
    DblEvent(const DblEvent&) = delete;
    DblEvent& operator=(const DblEvent&) = delete;

    bool get() const;
    // A change wakes the waiters of the new value; setting the value it
    // already has does nothing.
    void set(bool v);
    void waitTrue(unsigned long ms);
    void waitFlse(unsigned long ms);

private:
    // Standard primitives rather than Qt's, so that ThreadSanitizer sees
    // the hand-over between the task thread and the GUI thread.
    bool m_value;
    mutable std::mutex m_mutex;
    std::condition_variable m_trueCond;
    std::condition_variable m_falseCond;
};
