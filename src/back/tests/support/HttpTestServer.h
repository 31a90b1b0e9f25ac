#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QTcpSocket;

// A small HTTP/1.1 server on a free port of 127.0.0.1 for tests of the
// program's web requests. It answers on the thread that made it, so that
// thread must run events (a local loop, a wait that processes events) while a
// request is out. Paths are given without their leading "/", query included.
//
// Each path has an answer: status, headers and body; or a redirect; or it
// stalls (accepts and never answers); or it trickles (headers, then one byte
// of the body every interval); and it may answer after a delay. An unknown
// path is a 404. Every request is recorded with its method, headers and body.
class HttpTestServer {
public:
    struct Answer {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool stall = false;
        int delayMs = 0;      // before the answer starts
        int trickleMs = 0;    // > 0: one byte of the body per interval
        bool announce = true; // send Content-Length
    };
    struct Request {
        QByteArray method;
        QString path;
        std::map<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    quint16 port() const;
    // "http://127.0.0.1:<port>/".
    QString base() const;
    QString url(const QString& path) const { return base() + path; }

    void answer(const QString& path, const Answer& a);
    void serve(const QString& path, const QByteArray& body);
    void stall(const QString& path);
    // A 302 with `location` (absolute, or relative to the request).
    void redirect(const QString& path, const QString& location, int status = 302);
    void forget(const QString& path);

    // Requests of a path so far, and in all.
    int count(const QString& path) const;
    int total() const;
    const std::vector<Request>& requests() const { return m_requests; }
    // Closes every open connection (a stalled or trickling answer ends).
    void dropConnections();

private:
    void accept();
    void read(QTcpSocket* s);
    void respond(QTcpSocket* s, const Answer& a);
    void trickle(QTcpSocket* s, const QByteArray& body, int intervalMs);

    QTcpServer m_server;
    std::map<QString, Answer> m_answers;
    std::map<QTcpSocket*, QByteArray> m_pending;
    std::vector<Request> m_requests;
    // Guards against answers delivered after the server is gone.
    std::shared_ptr<bool> m_alive;
};
