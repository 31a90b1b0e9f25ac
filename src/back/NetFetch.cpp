/*
 * Makes one bounded HTTP GET or POST on the calling thread. Each hop checks the address, runs a
 * fresh request in a local event loop limited to the time left, and then either follows a checked
 * redirect or returns a Result. A single clock covers all hops. The body cap is checked against
 * the announced length and again while data arrives. The static helpers apply the same address
 * checks without making a request.
 */
#include "src/back/NetFetch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

bool isWebScheme(const QUrl& u) {
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isWebUrl(const QUrl& u) {
    return u.isValid() && isWebScheme(u) && !u.host().isEmpty();
}

// A host of a domain reserved for examples, written as a name would be
// looked up: in any case, and with or without the root's trailing dot.
bool inReservedDomain(QString host) {
    host = host.toLower();
    if (host.endsWith(QLatin1Char('.'))) {
        host.chop(1);
    }
    // For example "Api.Example." becomes "api.example" and matches through the dot suffix, while
    // "myexample.com" matches neither test, since only the whole name or a dot-led suffix counts.
    for (const char* domain : {"example", "invalid"}) {
        const QString d = QLatin1String(domain);
        if (host == d || host.endsWith(QLatin1Char('.') + d)) {
            return true;
        }
    }
    return false;
}

bool isPlaceholderHost(const QUrl& u) {
    return inReservedDomain(u.host());
}

// A failure keeps ok false and the body empty. Its status is 0 when no HTTP status was reached.
NetFetch::Result failure(int status, const QString& why) {
    NetFetch::Result r;
    r.status = status;
    r.error = why;
    return r;
}

// One request, following redirects when `post` is null.
NetFetch::Result fetch(const QString& address, const QByteArray* post,
                       const QByteArray& contentType, const NetFetch::Options& o) {
    QElapsedTimer clock;
    clock.start();
    QNetworkAccessManager net;
    QUrl url(address, QUrl::TolerantMode);
    QSet<QUrl> visited;
    // hops counts the redirects already followed. visited holds every address asked, so a redirect
    // back to any of them is caught as a loop.
    for (int hops = 0;; ++hops) {
        if (!isWebUrl(url)) {
            return failure(0, QStringLiteral("not an http or https address: ") + url.toString());
        }
        if (isPlaceholderHost(url)) {
            return failure(0, QStringLiteral("placeholder address not asked: ") + url.toString());
        }
        visited.insert(url);
        // All hops share the time left. With a 30000 ms limit and 29000 ms spent on two redirects,
        // the third request gets 1000 ms.
        const qint64 remaining = o.timeoutMs - clock.elapsed();
        if (remaining <= 0) {
            return failure(0, QStringLiteral("timed out"));
        }

        QNetworkRequest request(url);
        // Redirects are followed by hand below so that each target passes the same checks. The
        // cache is bypassed, so every answer comes from the network.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        if (post) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        }
        std::unique_ptr<QNetworkReply> reply(post ? net.post(request, *post) : net.get(request));

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool tooLarge = false;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Headers arrive before the body, so an announced Content-Length over the cap stops the
        // wait before the body is read. A missing or unparseable length leaves the limit to the
        // progress check.
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
            bool known = false;
            const qint64 announced =
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && announced > o.cap) {
                tooLarge = true;
                loop.quit();
            }
        });
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 received, qint64) {
                             if (received > o.cap) {
                                 tooLarge = true;
                                 loop.quit();
                             }
                         });
        // A reply that has already finished needs no loop. Otherwise the loop ends on finish, on
        // the timer, or on a size check.
        if (!reply->isFinished()) {
            timer.start(int(remaining));
            // Returns at once when the thread has been told to quit.
            loop.exec();
        }
        // A timer that is no longer active has fired. When the reply is unfinished and the timer
        // still runs, the loop ended for another reason, and the result is reported as stopped.
        const bool timedOut = !timer.isActive();
        if (tooLarge) {
            reply->abort();
            return failure(0, QStringLiteral("answer larger than %1 bytes").arg(o.cap));
        }
        if (!reply->isFinished()) {
            reply->abort();
            return failure(0, timedOut ? QStringLiteral("timed out") : QStringLiteral("stopped"));
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any 3xx is handled here, before the reply's error is looked at.
        if (status >= 300 && status < 400) {
            if (post) {
                return failure(status, QStringLiteral("redirect not followed for a post"));
            }
            const QUrl target =
                url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
            if (!isWebScheme(target)) {
                return failure(status, QStringLiteral("redirect to another scheme"));
            }
            if (url.scheme().toLower() == QLatin1String("https") &&
                target.scheme().toLower() != QLatin1String("https")) {
                return failure(status, QStringLiteral("redirect from https to http"));
            }
            if (visited.contains(target)) {
                return failure(status, QStringLiteral("redirect loop"));
            }
            // With maxRedirects 3, hops 0, 1 and 2 may follow a redirect. A fourth 3xx, at hops 3,
            // fails.
            if (hops >= o.maxRedirects) {
                return failure(status, QStringLiteral("too many redirects"));
            }
            url = target;
            continue;
        }
        if (reply->error() != QNetworkReply::NoError) {
            return failure(status, reply->errorString());
        }
        if (status < 200 || status >= 300) {
            return failure(status, QStringLiteral("HTTP status %1").arg(status));
        }
        NetFetch::Result r;
        r.body = reply->readAll();
        r.status = status;
        // The size is checked again after reading, because the progress check only runs while data
        // arrives.
        if (r.body.size() > o.cap) {
            return failure(status, QStringLiteral("answer larger than %1 bytes").arg(o.cap));
        }
        r.ok = true;
        return r;
    }
}

} // namespace

NetFetch::Result NetFetch::get(const QString& url, const Options& options) {
    return fetch(url, nullptr, QByteArray(), options);
}

NetFetch::Result NetFetch::post(const QString& url, const QByteArray& contentType,
                                const QByteArray& body, const Options& options) {
    return fetch(url, &body, contentType, options);
}

// These checks parse tolerantly, as fetch does, so they agree with what get and post refuse.
bool NetFetch::isWebAddress(const QString& url) {
    return isWebUrl(QUrl(url, QUrl::TolerantMode));
}

bool NetFetch::isPlaceholder(const QString& url) {
    return isPlaceholderHost(QUrl(url, QUrl::TolerantMode));
}

bool NetFetch::isPlaceholderHostName(const QString& host) {
    return inReservedDomain(host);
}
