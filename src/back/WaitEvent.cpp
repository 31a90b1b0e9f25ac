#include "src/back/WaitEvent.h"

WaitEvent::WaitEvent(bool initial) : m_value(initial) {}

bool WaitEvent::get() const {
    QReadLocker lock(&m_lock);
    return m_value;
}

void WaitEvent::set(bool v) {
    // Under the write lock, so a thread that saw the old value under the read
    // lock is already waiting and cannot miss the wake-up.
    QWriteLocker lock(&m_lock);
    if (v != m_value && v) {
        m_cond.wakeAll();
    }
    m_value = v;
}

bool WaitEvent::waitTrue(unsigned long ms) {
    QReadLocker lock(&m_lock);
    if (m_value) {
        return true;
    }
    return m_cond.wait(&m_lock, ms);
}
