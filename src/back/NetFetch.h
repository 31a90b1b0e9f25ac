#pragma once

#include <QByteArray>
#include <QString>

// One HTTP request as the program's background threads make it of the maker's
// web service, whose answers are untrusted: run on the calling thread in a
// local event loop, bounded in time and size, with redirects checked.
//
// - Only http and https addresses are asked; a host in a domain reserved for
//   examples (".example", ".invalid") is a placeholder of an unconfigured
//   build and fails without a name lookup.
// - Only a 2xx status is an answer. A GET follows at most three redirects, to
//   http or https only and never from https to http; a loop is an error. A
//   POST follows none.
// - The whole request, redirects included, has one time limit, which also
//   cuts off a server that trickles its answer.
// - A body over the cap (announced or received) aborts the request.
// - When the calling thread is told to quit (QThread::quit), the local loop
//   ends at once and the request is aborted: a thread's exit wait is never
//   held up by the network.
class NetFetch {
public:
    struct Options {
        int timeoutMs = 30000;
        qint64 cap = 1024 * 1024;
        int maxRedirects = 3;
    };

    struct Result {
        bool ok = false;
        int status = 0;  // the last HTTP status, 0 without one
        QByteArray body; // the answer's body when ok
        QString error;   // why it failed, for the log
    };

    static Result get(const QString& url, const Options& options);
    static Result post(const QString& url, const QByteArray& contentType, const QByteArray& body,
                       const Options& options);

    // Whether an address names an http or https resource on a host.
    static bool isWebAddress(const QString& url);
    // Whether its host lies in a domain reserved for examples.
    static bool isPlaceholder(const QString& url);
    // The same for a bare host name (a mail server's).
    static bool isPlaceholderHostName(const QString& host);
};
