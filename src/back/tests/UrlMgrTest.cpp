// The service address manager and the program's web requests against local
// test servers on loopback: which candidate wins, failures, waiting threads,
// and the request rules (redirects, caps, time limits, schemes).
#include "src/back/UrlMgr.h"
#include "src/back/NetFetch.h"
#include "support/TaskRecorder.h"

#include "support/HttpTestServer.h"
#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The addresses of a manager once they are set.
QStringList addressesOf(UrlMgr& mgr) {
    EXPECT_TRUE(qxtest::waitFor([&] { return !mgr.address(UrlServer).isEmpty(); }, 10000));
    return {mgr.address(UrlServer), mgr.address(UrlAdInfo), mgr.address(UrlAppInfo),
            mgr.address(UrlFirmwareInfo)};
}

QStringList addressesFrom(const QString& base) {
    if (base == "error") {
        return {"error", "error", "error", "error"};
    }
    return {base, base + "adInfo1", base + "appInfo1", base + "firmwareInfo"};
}

// A candidate's behaviour at "hello".
enum class Hello { Ok, Slow, Late, Stall, Missing, Loop, Redirect, Empty };

void prepare(HttpTestServer& s, Hello h) {
    HttpTestServer::Answer a;
    a.body = "hello";
    switch (h) {
    case Hello::Ok:
        break;
    case Hello::Slow: // answers within the time limit, after the other
        a.delayMs = 200;
        break;
    case Hello::Late: // answers after the time limit
        a.delayMs = 900;
        break;
    case Hello::Stall:
        a.stall = true;
        break;
    case Hello::Missing:
        s.forget("hello");
        return;
    case Hello::Loop:
        s.redirect("hello", "again");
        s.redirect("again", "hello");
        return;
    case Hello::Redirect:
        s.redirect("hello", "there");
        s.serve("there", "hello");
        return;
    case Hello::Empty:
        a.body.clear();
        break;
    }
    s.answer("hello", a);
}

class UrlMgrTest : public ::testing::Test {
protected:
    void SetUp() override { ensureQtApp(); }
};

TEST_F(UrlMgrTest, TheFirstHandledAnswerOfTwoCandidatesSetsEveryAddress) {
    struct Case {
        const char* what;
        Hello first, second;
        int winner; // 0, 1, or -1 for "error"
    };
    const Case cases[] = {
        {"the first times out, the second answers", Hello::Stall, Hello::Ok, 1},
        {"one at once, one after 200 ms", Hello::Ok, Hello::Slow, 0},
        {"one after 200 ms, one at once", Hello::Slow, Hello::Ok, 1},
        {"both fail", Hello::Missing, Hello::Missing, -1},
        {"a 404 beside a slower answer", Hello::Missing, Hello::Slow, 1},
        {"a redirect loop beside a 404", Hello::Loop, Hello::Missing, -1},
        {"a redirect to a path answering 200", Hello::Redirect, Hello::Stall, 0},
        {"a 200 with an empty body", Hello::Empty, Hello::Stall, 0},
        {"an answer after the time-out", Hello::Late, Hello::Missing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpTestServer a, b;
        prepare(a, c.first);
        prepare(b, c.second);
        UrlMgr mgr({a.base(), b.base()}, 500);
        const QString base = c.winner < 0 ? "error" : (c.winner == 0 ? a : b).base();
        EXPECT_EQ(addressesOf(mgr), addressesFrom(base));
        if (c.winner < 0) {
            // No second round: one request each.
            qxtest::waitFor([] { return false; }, 300);
            EXPECT_EQ(a.count("hello"), 1);
            EXPECT_EQ(b.count("hello"), 1);
        }
        mgr.exit(1000);
    }
}

TEST_F(UrlMgrTest, OneAnswerReleasesEveryWaitingThread) {
    HttpTestServer server;
    HttpTestServer::Answer slow;
    slow.delayMs = 300;
    server.answer("hello", slow);
    UrlMgr mgr({server.base()}, 5000);
    QString got[3];
    std::vector<std::unique_ptr<QThread>> waiters;
    const UrlId ids[3] = {UrlAdInfo, UrlAppInfo, UrlFirmwareInfo};
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back(QThread::create([&, i] { got[i] = mgr.waitFor(ids[i]); }));
        waiters.back()->start();
    }
    EXPECT_TRUE(qxtest::waitFor(
        [&] {
            for (const auto& t : waiters)
                if (!t->isFinished())
                    return false;
            return true;
        },
        5000));
    EXPECT_EQ(got[0], server.base() + "adInfo1");
    EXPECT_EQ(got[1], server.base() + "appInfo1");
    EXPECT_EQ(got[2], server.base() + "firmwareInfo");

    // Once set, an address comes back without running any event loop: a
    // posted call stays undelivered.
    bool delivered = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] { delivered = true; });
    EXPECT_EQ(mgr.waitFor(UrlServer), server.base());
    EXPECT_FALSE(delivered);
    mgr.exit(1000);
}

TEST_F(UrlMgrTest, AnEmptyListIsAnErrorAtOnceAndAStoppedWaiterEndsWithinItsWait) {
    {
        UrlMgr none(QStringList(), 5000);
        EXPECT_EQ(none.address(UrlAppInfo), "error");
        EXPECT_EQ(none.waitFor(UrlFirmwareInfo), "error");
    }

    HttpTestServer server;
    server.stall("hello");
    UrlMgr mgr({server.base()}, 60000);
    QString got = "unset";
    std::unique_ptr<QThread> waiter(QThread::create([&] { got = mgr.waitFor(UrlAppInfo); }));
    waiter->start();
    ASSERT_TRUE(qxtest::waitFor([&] { return server.count("hello") == 1; }, 5000));
    // A stop that comes before the waiter sits in its loop is not the one
    // asked about: told again until it ends, well before the stalled test
    // (a minute) would.
    EXPECT_TRUE(qxtest::waitFor(
        [&] {
            waiter->quit();
            return waiter->wait(10);
        },
        20000));
    EXPECT_EQ(got, "error");
    // The stop at close ends the test still running and releases later
    // callers: it waits its 50 ms, not the minute of the stalled test.
    QElapsedTimer clock;
    clock.start();
    mgr.exit(50);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(mgr.waitFor(UrlAdInfo), "error");
}

// The request rules every web request of the program follows.
TEST_F(UrlMgrTest, RequestsFollowSafeRedirectsAndStopAtTheirLimits) {
    HttpTestServer server;
    server.serve("end", "the end");
    server.redirect("r1", "end");
    server.redirect("r2", "r1");
    server.redirect("r3", "r2");
    server.redirect("r4", "r3");
    server.redirect("file", "file:///etc/passwd");
    server.redirect("ftp", "ftp://127.0.0.1/x");
    server.redirect("self", "self");
    server.serve("big", QByteArray(4096, 'x'));
    HttpTestServer::Answer unannounced;
    unannounced.body = QByteArray(4096, 'y');
    unannounced.announce = false;
    server.answer("bigQuiet", unannounced);
    HttpTestServer::Answer trickle;
    trickle.body = QByteArray(1000, 'z');
    trickle.trickleMs = 20;
    server.answer("trickle", trickle);
    HttpTestServer::Answer teapot;
    teapot.status = 418;
    teapot.body = "no";
    server.answer("teapot", teapot);

    struct Case {
        const char* path;
        bool ok;
        QByteArray body;
    };
    const Case cases[] = {
        {"end", true, "the end"}, {"r3", true, "the end"}, // three redirects
        {"r4", false, {}},                                 // four
        {"file", false, {}},      {"ftp", false, {}},      {"self", false, {}}, {"big", false, {}},
        {"bigQuiet", false, {}},  {"trickle", false, {}}, // cut off by the whole-request limit
        {"teapot", false, {}},    {"missing", false, {}},
    };
    NetFetch::Options o;
    o.timeoutMs = 500;
    o.cap = 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QElapsedTimer clock;
        clock.start();
        const NetFetch::Result r = NetFetch::get(server.url(c.path), o);
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        EXPECT_EQ(r.body, c.body);
        // Within the limit, not after the trickle's twenty seconds.
        EXPECT_LT(clock.elapsed(), 10000);
    }
    // Placeholder hosts and other schemes are never asked.
    const int before = server.total();
    for (const char* url : {"https://service.quovin3d.example/hello", "http://x.invalid/",
                            "file:///etc/passwd", "error", ""}) {
        EXPECT_FALSE(NetFetch::get(url, o).ok) << url;
    }
    EXPECT_EQ(server.total(), before);
}

} // namespace

namespace {

// A build without a service names placeholders in the reserved domains; the
// update check tells the user so instead of asking anything.
TEST(UrlMgrService, OnlyAnAddressOfAServerThatCouldBeAskedCountsAsAService) {
    struct Case {
        QStringList candidates;
        bool service;
    };
    const Case cases[] = {
        {{}, false},
        {{"https://service.quovin3d.example/"}, false},
        {{"http://updates.invalid/", "https://EXAMPLE./"}, false},
        {{"ftp://updates.quovin3d.com/", "not an address"}, false},
        {{"https://service.quovin3d.example/", "http://127.0.0.1:8080/"}, true},
        {{"https://updates.quovin3d.com/"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlMgr::anyServiceAddress(c.candidates), c.service)
            << c.candidates.join(' ').toStdString();
    }
}

} // namespace
