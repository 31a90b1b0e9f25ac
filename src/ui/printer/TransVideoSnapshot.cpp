/*
 * Polls a camera by HTTP GET, each reply leading to the next request through m_next.
 * connectVideoServer stops any earlier polling and sends the first request. updateVideoFrame shows
 * a decoded picture, schedules the next request and settles the answer. disconnectVideoServer
 * aborts the request in flight and stops the timer.
 */
#include "src/ui/printer/TransVideoSnapshot.h"

#include <QImage>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>

TransVideoSnapshot::TransVideoSnapshot(QLabel* target) : TransVideo(target) {
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, [this] { sendRequest(); });
    connect(&m_client, &QNetworkAccessManager::finished, this,
            [this](QNetworkReply* reply) { updateVideoFrame(reply); });
}

TransVideoSnapshot::~TransVideoSnapshot() {
    disconnectVideoServer();
}

void TransVideoSnapshot::connectVideoServer(const QString& ip, const QString& port, Answer answer) {
    disconnectVideoServer();
    m_failPause = 0;
    m_request =
        QNetworkRequest(QUrl(QStringLiteral("http://%1:%2/?action=snapshot").arg(ip, port)));
    // The first reply decides.
    m_answer = std::move(answer);
    sendRequest();
}

void TransVideoSnapshot::sendRequest() {
    m_lastSend.start();
    ++m_requests;
    QNetworkReply* reply = m_client.get(m_request);
    m_reply = reply;
    // A camera that does not answer in time is given up; the timer lapses
    // with the reply.
    QTimer::singleShot(waitMs(), reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
}

void TransVideoSnapshot::updateVideoFrame(QNetworkReply* reply) {
    reply->deleteLater();
    // m_reply marks the request in flight, so replies left over from before a stop or restart are
    // only deleted.
    if (reply != m_reply)
        return; // stopped meanwhile
    m_reply = nullptr;
    bool shown = false;
    // An aborted reply, such as one past waitMs(), is closed and counts as a failure.
    if (reply->isOpen()) {
        QImage picture;
        if (picture.loadFromData(reply->readAll())) {
            showFrame(QPixmap::fromImage(picture));
            shown = true;
        }
    }
    if (m_frame.isNull()) {
        answer(false); // never shown a picture: the polling ends
        return;
    }
    if (shown) {
        m_failPause = 0;
        // Requests are paced from the send: a reply 15 ms after sending waits 25 ms more, and one
        // after 60 ms sends at once.
        m_next.start(std::max(0, kMinPeriodMs - static_cast<int>(m_lastSend.elapsed())));
    } else {
        // Successive failures pause 100, 200, 400 ms and so on, staying at 3200, and a picture
        // resets the pause.
        m_failPause =
            m_failPause == 0 ? kFirstFailPauseMs : std::min(m_failPause * 2, kMaxFailPauseMs);
        m_next.start(m_failPause);
    }
    // Last: the answer may stop the polling just scheduled.
    answer(true);
}

void TransVideoSnapshot::disconnectVideoServer() {
    m_answer = nullptr;
    m_frame = QPixmap();
    m_next.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (reply)
        reply->abort();
}
