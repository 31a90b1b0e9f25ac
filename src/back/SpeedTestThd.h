#pragma once

#include <QString>
#include <QThread>

// One candidate server's test for the service address manager: a GET of the
// base address followed by "hello", on a thread of its own. Any 2xx answer,
// whatever its body, counts; anything else, or no answer within the time
// limit, is a failure. quit() ends a test still running.
class SpeedTestThd : public QThread {
    Q_OBJECT

public:
    SpeedTestThd(const QString& serverUrl, int timeoutMs);
    ~SpeedTestThd() override;

    const QString& serverUrl() const { return m_serverUrl; }

signals:
    // The base address on success, an empty text on failure.
    void testFinished(QString serverUrl);

protected:
    void run() override;

private:
    const QString m_serverUrl;
    const int m_timeoutMs;
};
