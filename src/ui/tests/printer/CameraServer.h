#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTcpServer>
#include <QTimer>

#include <vector>

class QTcpSocket;

namespace cameratest {

// JPEG bytes of a picture of one colour.
QByteArray jpegOf(const QColor& colour, const QSize& size);

// One part of the camera's multipart stream: its header lines, an empty
// line, the picture and a line end. `announced` (when not -1) replaces the
// picture's true length in the header; `timestamp` adds an "X-Timestamp: "
// line after the length.
QByteArray streamPart(const QByteArray& jpeg, long long announced = -1, bool timestamp = true);

// A printer camera of the tests' own on one address (port 8080 unless told):
// it answers "GET /?action=snapshot" over HTTP/1.x with one JPEG picture per
// request and the raw stream request "GET /?action=stream" (not valid
// HTTP/1.x) with an endless multipart stream. The pictures cycle through the
// colours. On request it stalls (reads and never answers), closes without
// answering, or splits each stream part into two writes. Runs on the thread
// that makes it, from its events.
class CameraServer : public QObject {
public:
    enum class Mode { Normal, Stall, Close, SplitParts };

    explicit CameraServer(const QString& address, quint16 port = 8080);
    ~CameraServer() override;

    bool isListening() const { return m_server.isListening(); }
    // Closes the listener and every connection: the camera goes away.
    void stop();

    QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    QSize size = {320, 240};
    Mode mode = Mode::Normal;
    int streamPeriodMs = 40;

    int snapshotRequests() const { return m_snapshots; }
    int streamRequests() const { return m_streams; }
    // Pictures sent so far, of either kind.
    int picturesSent() const { return m_sent; }

private:
    void onConnection();
    void onRead(QTcpSocket* socket);
    void sendStreamPart();
    QByteArray nextPicture();

    QTcpServer m_server;
    QList<QTcpSocket*> m_streamClients;
    QTimer m_streamTimer;
    int m_snapshots = 0;
    int m_streams = 0;
    int m_sent = 0;
    int m_next = 0;
};

} // namespace cameratest
