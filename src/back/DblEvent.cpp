#include "src/back/DblEvent.h"

DblEvent::DblEvent(bool initial) : m_value(initial) {}

bool DblEvent::get() const {
    QReadLocker lock(&m_lock);
    return m_value;
}

void DblEvent::set(bool v) {
    QWriteLocker lock(&m_lock);
    if (v == m_value) {
        return;
    }
    (v ? m_trueCond : m_falseCond).wakeAll();
    m_value = v;
}

void DblEvent::waitTrue(unsigned long ms) {
    QReadLocker lock(&m_lock);
    if (!m_value) {
        m_trueCond.wait(&m_lock, ms);
    }
}

void DblEvent::waitFlse(unsigned long ms) {
    QReadLocker lock(&m_lock);
    if (m_value) {
        m_falseCond.wait(&m_lock, ms);
    }
}
