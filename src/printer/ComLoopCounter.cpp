#include "src/printer/ComLoopCounter.h"

#include "com/src/ComErrno.h"

namespace {
constexpr int kQuietFailures = 3;   // failures in a row that only count
constexpr int kLastReconnect = 5;   // beyond this count a network printer ends
constexpr int kTolerantRejects = 9; // beyond this count a rejected reply ends
} // namespace

ComLoopCounter::Verdict ComLoopCounter::next(int code) {
    if (code == com::COM_OK || code == com::COM_CANCELED) {
        m_failures = 0;
        m_rejects = 0;
        return Go;
    }
    if (code == com::COM_COMMAND_FAILURE) {
        if (m_rejects > kTolerantRejects)
            return End;
        ++m_rejects;
        m_failures = 0;
        return Go;
    }
    if (m_failures < kQuietFailures) {
        ++m_failures;
        return Go;
    }
    if (m_failures > kLastReconnect || m_usb)
        return End;
    ++m_failures;
    return Reconnect;
}
