#pragma once

#include "qxmesh/src/base/Progress.h"

// Not part of the library's public face.
namespace qxmesh {

// The one way the mesh library reports progress to a caller's callback. A
// running percentage reaches the callback only when its integer part rises
// (advance, report), so a callback never sees a value twice or a value going
// back; post() passes a value on as it is, for the formats whose reports are
// one per chunk whatever the value.
class ProgressTicker {
public:
    ProgressTicker(ProgressCallback callback, void* user, double step = 0.0)
        : m_callback(callback), m_user(user), m_step(step) {}

    void advance() {
        m_total += m_step;
        report(static_cast<int>(m_total));
    }
    void report(int percent) {
        if (percent > 100)
            percent = 100;
        if (m_callback && percent > m_last) {
            m_last = percent;
            m_callback(percent, m_user);
        }
    }
    void finish() { report(100); }
    void post(int percent) {
        if (m_callback)
            m_callback(percent, m_user);
    }

private:
    ProgressCallback m_callback;
    void* m_user;
    const double m_step;
    double m_total = 0.0;
    int m_last = 0;
};

} // namespace qxmesh
