#include "src/back/WaitEvent.h"

#include "src/back/WaitTime.h"

WaitEvent::WaitEvent(bool initial) : m_value(initial) {}

bool WaitEvent::get() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_value;
}

void WaitEvent::set(bool v) {
    // Under the lock, so a thread that saw the old value is already waiting
    // and cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (v != m_value && v) {
        m_cond.notify_all();
    }
    m_value = v;
}

bool WaitEvent::waitTrue(unsigned long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_value) {
        return true;
    }
    return waitOnce(m_cond, lock, ms);
}
