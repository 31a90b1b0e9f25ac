#pragma once

#include <QReadWriteLock>
#include <QWaitCondition>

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
    bool m_value;
    mutable QReadWriteLock m_lock;
    QWaitCondition m_trueCond;
    QWaitCondition m_falseCond;
};
