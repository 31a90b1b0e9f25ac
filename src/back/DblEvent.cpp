/*
 * Keeps one flag under a mutex with a condition variable for each value, so set wakes only threads
 * waiting for the value it switches to; each wait returns at once if the flag already holds that
 * value.
 */
#include "src/back/DblEvent.h"

#include "src/back/WaitTime.h"

DblEvent::DblEvent(bool initial) : m_value(initial) {}

bool DblEvent::get() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_value;
}

void DblEvent::set(bool v) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (v == m_value) {
        return;
    }
    (v ? m_trueCond : m_falseCond).notify_all();
    m_value = v;
}

void DblEvent::waitTrue(unsigned long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_value) {
        waitOnce(m_trueCond, lock, ms);
    }
}

void DblEvent::waitFlse(unsigned long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_value) {
        waitOnce(m_falseCond, lock, ms);
    }
}
