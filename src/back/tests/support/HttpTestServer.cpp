/*
 * Serves fixed HTTP answers on the loopback interface from the event loop of the thread that owns
 * it. The constructor listens on a system-chosen port and sends each new connection to accept,
 * which connects the socket's readyRead to read. read collects bytes per socket in m_pending until
 * the head and the announced body are complete, then records the request and looks up the answer
 * by path. It then stalls, schedules respond after a delay, or calls respond at once; respond
 * writes the head and either the whole body or hands the body to trickle.
 */
#include "support/HttpTestServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

// m_alive is shared only as a weak reference with delayed answers, which run only while this bool
// still exists.
HttpTestServer::HttpTestServer() : m_alive(std::make_shared<bool>(true)) {
    // With no port given, the system picks a free one; port() reads it back afterwards.
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
}

HttpTestServer::~HttpTestServer() {
    *m_alive = false;
    // Closes any connection still open, whether stalled or trickling, and discards half-read
    // requests.
    dropConnections();
}

quint16 HttpTestServer::port() const {
    return m_server.serverPort();
}

QString HttpTestServer::base() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void HttpTestServer::answer(const QString& path, const Answer& a) {
    // A later call for the same path replaces the earlier answer for every request read from then
    // on.
    m_answers[path] = a;
}

void HttpTestServer::serve(const QString& path, const QByteArray& body) {
    Answer a;
    a.body = body;
    answer(path, a);
}

void HttpTestServer::stall(const QString& path) {
    Answer a;
    a.stall = true;
    answer(path, a);
}

// Only the status and a Location header are set; the body stays empty.
void HttpTestServer::redirect(const QString& path, const QString& location, int status) {
    Answer a;
    a.status = status;
    a.headers << std::make_pair(QByteArray("Location"), location.toUtf8());
    answer(path, a);
}

void HttpTestServer::forget(const QString& path) {
    // The path falls back to the 404 answer of an unknown path.
    m_answers.erase(path);
}

// Compares against the stored path, which has no leading slash but keeps any query.
int HttpTestServer::count(const QString& path) const {
    int n = 0;
    for (const Request& r : m_requests) {
        n += r.path == path ? 1 : 0;
    }
    return n;
}

int HttpTestServer::total() const {
    return int(m_requests.size());
}

void HttpTestServer::dropConnections() {
    // Sockets taken from nextPendingConnection are children of the server, so findChildren reaches
    // every open connection.
    for (QTcpSocket* s : m_server.findChildren<QTcpSocket*>()) {
        s->abort();
        s->deleteLater();
    }
    m_pending.clear();
}

void HttpTestServer::accept() {
    // Loops because a single newConnection signal may cover several queued connections; using s as
    // the context object drops both lambdas when the socket is deleted.
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
            m_pending.erase(s);
            s->deleteLater();
        });
    }
}

void HttpTestServer::read(QTcpSocket* s) {
    // Bytes accumulate per socket across readyRead calls, because a request may arrive in pieces.
    QByteArray& in = m_pending[s];
    in += s->readAll();
    // Nothing is parsed until the blank line that ends the head has arrived.
    const int end = in.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    Request r;
    // Lines split on '\n' keep a trailing '\r', which trimmed removes; "GET /a?b=1 HTTP/1.1" gives
    // method GET and, after mid(1) drops the slash, path "a?b=1".
    const QList<QByteArray> lines = in.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.method = first.value(0);
    r.path = QString::fromLatin1(first.value(1).mid(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0) {
            // Names are lower-cased so that the content-length lookup ignores the client's case; a
            // repeated name keeps its last value.
            r.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
    }
    const auto length = r.headers.find("content-length");
    // A missing or non-numeric Content-Length counts as an empty body.
    const int bodySize = length == r.headers.end() ? 0 : length->second.toInt();
    // Example: if the head ends at offset 100 with a body of 5, the buffer needs 100 + 4 + 5 = 109
    // bytes.
    if (in.size() < end + 4 + bodySize) {
        return; // the body is still coming
    }
    r.body = in.mid(end + 4, bodySize);
    // The buffer is removed before answering, and every answer closes the connection.
    m_pending.erase(s);
    m_requests.push_back(r);

    const auto it = m_answers.find(r.path);
    Answer a;
    // An unknown path is answered with 404 and the body "missing".
    if (it == m_answers.end()) {
        a.status = 404;
        a.body = "missing";
    } else {
        a = it->second;
    }
    // The request is recorded but gets no reply; the connection stays open until dropConnections
    // or the client closes it.
    if (a.stall) {
        return;
    }
    if (a.delayMs > 0) {
        std::weak_ptr<bool> alive = m_alive;
        // The timer is a child of the socket, and the captured copy of a keeps the answer as it
        // was when the request arrived.
        QTimer::singleShot(a.delayMs, s, [this, s, a, alive] {
            if (alive.lock()) {
                respond(s, a);
            }
        });
        return;
    }
    respond(s, a);
}

void HttpTestServer::respond(QTcpSocket* s, const Answer& a) {
    // The reason phrase is always "Test"; only the number carries the status.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Test\r\n";
    for (const auto& h : a.headers) {
        head += h.first + ": " + h.second + "\r\n";
    }
    // With announce off, only the closing of the connection marks the end of the body.
    if (a.announce) {
        head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    if (a.trickleMs > 0) {
        s->write(head);
        trickle(s, a.body, a.trickleMs);
        return;
    }
    // Head and body go out in one write; disconnectFromHost closes the connection after the
    // pending data is written.
    s->write(head + a.body);
    s->disconnectFromHost();
}

void HttpTestServer::trickle(QTcpSocket* s, const QByteArray& body, int intervalMs) {
    // The timer is a child of s, so it goes with the socket; sent is shared by all ticks.
    auto* timer = new QTimer(s);
    auto sent = std::make_shared<int>(0);
    // For a 3-byte body, ticks one to three each send one byte and the fourth tick closes the
    // connection.
    QObject::connect(timer, &QTimer::timeout, s, [s, body, sent, timer] {
        if (*sent >= body.size()) {
            timer->stop();
            s->disconnectFromHost();
            return;
        }
        s->write(body.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}
