/*
 * Runs a local test camera over TCP. Each accepted socket becomes a child of the listener, and its
 * request bytes build up in a socket property until a blank line ends the headers. The request is
 * then counted and answered according to `mode`. A snapshot gets one JPEG and the connection
 * closes. A stream request adds the socket to a list, and one shared timer sends every listed
 * client the same multipart part each period.
 */
#include "printer/CameraServer.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QTcpSocket>

#include <stdexcept>

namespace cameratest {

QByteArray jpegOf(const QColor& colour, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

QByteArray streamPart(const QByteArray& jpeg, long long announced, bool timestamp) {
    QByteArray part = "--boundarydonotcross\r\nContent-Type: image/jpeg\r\nContent-Length: ";
    // -1 means the picture's true length, so a 1000-byte JPEG gives "Content-Length: 1000".
    part += QByteArray::number(announced == -1 ? jpeg.size() : announced) + "\r\n";
    if (timestamp)
        part += "X-Timestamp: 1234.567890\r\n";
    part += "\r\n" + jpeg + "\r\n";
    return part;
}

CameraServer::CameraServer(const QString& address, quint16 port) {
    if (!m_server.listen(QHostAddress(address), port))
        throw std::runtime_error("camera server cannot listen: " +
                                 m_server.errorString().toStdString());
    connect(&m_server, &QTcpServer::newConnection, this, &CameraServer::onConnection);
    connect(&m_streamTimer, &QTimer::timeout, this, &CameraServer::sendStreamPart);
}

CameraServer::~CameraServer() {
    stop();
}

void CameraServer::stop() {
    m_streamTimer.stop();
    m_server.close();
    for (QTcpSocket* s : m_server.findChildren<QTcpSocket*>())
        s->abort();
    m_streamClients.clear();
}

QByteArray CameraServer::nextPicture() {
    // The max guards the modulo against an empty colour list. With three colours and m_next at 4,
    // index 1 (green) is used.
    const QColor colour = colours.value(m_next++ % std::max(1, colours.size()));
    ++m_sent;
    return jpegOf(colour, size);
}

void CameraServer::onConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Parenting to the listener lets stop() reach every open socket through findChildren.
        socket->setParent(&m_server);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_streamClients.removeAll(socket);
            socket->deleteLater();
        });
    }
}

void CameraServer::onRead(QTcpSocket* socket) {
    // A request may arrive in several reads, so the bytes read so far stay on the socket until
    // "\r\n\r\n" is seen.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    socket->setProperty("request", QByteArray());
    // The stream request must have its line end right after the path, while a snapshot needs a
    // space there, before a version.
    if (request.startsWith("GET /?action=stream\r\n")) {
        ++m_streams;
    } else if (request.startsWith("GET /?action=snapshot ")) {
        ++m_snapshots;
    } else {
        socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    // Stall and Close act only after counting, so tests still see the request recorded.
    if (mode == Mode::Stall)
        return;
    if (mode == Mode::Close) {
        socket->abort();
        return;
    }
    if (request.startsWith("GET /?action=stream")) {
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace;"
                      "boundary=boundarydonotcross\r\n\r\n");
        m_streamClients.append(socket);
        // A single timer serves all stream clients and is started by the first one.
        if (!m_streamTimer.isActive())
            m_streamTimer.start(streamPeriodMs);
        return;
    }
    const QByteArray picture = nextPicture();
    socket->write("HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                  QByteArray::number(picture.size()) + "\r\nConnection: close\r\n\r\n" + picture);
    socket->disconnectFromHost();
}

void CameraServer::sendStreamPart() {
    if (m_streamClients.isEmpty())
        return;
    const QByteArray part = streamPart(nextPicture());
    for (QTcpSocket* socket : m_streamClients) {
        if (mode == Mode::SplitParts) {
            // A 1001-byte part goes out as 500 bytes, a flush, then 501 bytes.
            socket->write(part.left(part.size() / 2));
            socket->flush();
            socket->write(part.mid(part.size() / 2));
        } else {
            socket->write(part);
        }
    }
}

} // namespace cameratest
