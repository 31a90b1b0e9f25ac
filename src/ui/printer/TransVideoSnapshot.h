#pragma once

#include "src/ui/printer/TransVideo.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

class QNetworkReply;

// Reads a camera one still picture after another over HTTP
// ("/?action=snapshot"), one request in flight at a time. The first reply
// must bring a picture; from then on polling goes on until the reader is
// stopped, at most one request every kMinPeriodMs and, after failed
// replies, after a pause that doubles up to kMaxFailPauseMs.
class TransVideoSnapshot : public TransVideo {
public:
    static constexpr int kMinPeriodMs = 40;
    static constexpr int kFirstFailPauseMs = 100;
    static constexpr int kMaxFailPauseMs = 3200;

    explicit TransVideoSnapshot(QLabel* target);
    ~TransVideoSnapshot() override;

    // Sends the first request; the answer comes with its reply (at most
    // waitMs() later): true when it brought a picture.
    void connectVideoServer(const QString& ip, const QString& port, Answer answer) override;
    void disconnectVideoServer() override;

    void updateVideoFrame(QNetworkReply* reply);

    // Requests sent since construction.
    int requestCount() const { return m_requests; }

private:
    void sendRequest();

    QNetworkAccessManager m_client;
    QNetworkRequest m_request;
    QNetworkReply* m_reply = nullptr;
    QTimer m_next; // the pause before the next request
    QElapsedTimer m_lastSend;
    int m_failPause = 0;
    int m_requests = 0;
};
