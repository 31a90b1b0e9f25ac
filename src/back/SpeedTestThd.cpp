#include "src/back/SpeedTestThd.h"

#include "src/back/NetFetch.h"

SpeedTestThd::SpeedTestThd(const QString& serverUrl, int timeoutMs)
    : m_serverUrl(serverUrl), m_timeoutMs(timeoutMs) {}

SpeedTestThd::~SpeedTestThd() {
    quit();
    wait();
}

void SpeedTestThd::run() {
    NetFetch::Options options;
    options.timeoutMs = m_timeoutMs;
    // The body is not looked at; a small cap keeps a huge one from being read.
    options.cap = 64 * 1024;
    const NetFetch::Result r = NetFetch::get(m_serverUrl + QStringLiteral("hello"), options);
    emit testFinished(r.ok ? m_serverUrl : QString());
}
