// The usage report against a local test server: the record it posts, the
// card its identifier comes from, retries and stopping.
#include "src/back/OnlineFeedbackThd.h"
#include "support/TaskRecorder.h"

#include "support/HttpTestServer.h"
#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>

#include <functional>

namespace {

// Builds the expected anonymised form of an address: the SHA-256 of its text, first 6 bytes, as
// colon-separated hex. That gives 6*2+5 = 17 characters, the same length as an address.
QString hashed(const char* mac) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(mac), QCryptographicHash::Sha256).left(6).toHex(':'));
}

class OnlineFeedbackThdTest : public ::testing::Test {
protected:
    // Makes sure a Qt application object exists before each test, ahead of the thread and the test
    // server.
    void SetUp() override { ensureQtApp(); }
};

TEST_F(OnlineFeedbackThdTest, PostsTheRecordAsJsonAndRetriesAfterThePause) {
    HttpTestServer server;
    HttpTestServer::Answer fails;
    fails.status = 500;
    // Every post to "upload" gets status 500, so no attempt succeeds and the thread keeps
    // retrying.
    server.answer("upload", fails);
    OnlineFeedbackThd::Options o;
    o.url = server.url("upload");
    // A 100 ms pause lets the second attempt arrive well inside the 5 s wait below.
    o.pauseMs = 100;
    o.timeoutMs = 2000;
    OnlineFeedbackThd thd(o);
    // A failed post is tried again after the pause.
    ASSERT_TRUE(qxtest::waitFor([&] { return server.count("upload") >= 2; }, 5000));
    // The argument is how long exit may wait, in ms; the thread is expected to be finished once it
    // returns.
    thd.exit(1000);
    EXPECT_TRUE(thd.isFinished());

    // The first post's body must match the JSON built here byte for byte, keys in this order, and
    // getPostData must yield the same bytes.
    const HttpTestServer::Request& r = server.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.headers.at("content-type"), "application/json");
    const QByteArray expected = "{\"OS\":\"" + QSysInfo::prettyProductName().toUtf8() +
                                "\",\"Product\":\"Quillmarch\",\"UserID\":\"" +
                                OnlineFeedbackThd::getMacAddr().toUtf8() +
                                "\",\"Version\":\"5.8.3\"}";
    EXPECT_EQ(r.body, expected);
    EXPECT_EQ(OnlineFeedbackThd::getPostData(), expected);
}

TEST_F(OnlineFeedbackThdTest, TheIdentifierComesFromTheFirstRealCardHashed) {
    using I = OnlineFeedbackThd::Interface;
    struct Case {
        const char* what;
        std::vector<I> interfaces;
        const char* chosen;
    };
    // Cards are listed in order. The expected result is the first one kept, in lower case, or the
    // all-ff address when none is kept.
    const Case cases[] = {
        {"a virtual machine's card beside a real one",
         {{"08:00:27:aa:bb:cc"}, {"3C:52:82:01:02:03"}},
         "3c:52:82:01:02:03"},
        {"a lone virtual card counts without regard to case",
         {{"00:1c:42:00:00:01"}},
         "00:1c:42:00:00:01"},
        {"empty, tunnel, loopback and stopped cards are skipped",
         {{""},
          {"00:00:00:00:00:00:00:e0"},
          {"02:00:00:00:00:01", true, true},
          {"02:00:00:00:00:02", false},
          {"02:00:00:00:00:03"}},
         "02:00:00:00:00:03"},
        {"only zeros beside a real card",
         {{"00:00:00:00:00:00"}, {"0a:0b:0c:0d:0e:0f"}},
         "0a:0b:0c:0d:0e:0f"},
        {"no card", {}, "ff:ff:ff:ff:ff:ff"},
        {"no card with an Ethernet address", {{""}, {"fe80::1"}}, "ff:ff:ff:ff:ff:ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OnlineFeedbackThd::chooseMacAddr(c.interfaces), QString(c.chosen));
    }
    // The address itself is never sent.
    EXPECT_EQ(OnlineFeedbackThd::anonymise("3c:52:82:01:02:03"), hashed("3c:52:82:01:02:03"));
    EXPECT_NE(OnlineFeedbackThd::anonymise("3c:52:82:01:02:03"), "3c:52:82:01:02:03");
    // The all-ff fallback comes back as it is rather than hashed.
    EXPECT_EQ(OnlineFeedbackThd::anonymise("ff:ff:ff:ff:ff:ff"), "ff:ff:ff:ff:ff:ff");
    EXPECT_EQ(OnlineFeedbackThd::getMacAddr().size(), 17);
}

TEST_F(OnlineFeedbackThdTest, ExitEndsThePauseOrAStalledPostWithinItsWait) {
    HttpTestServer server;
    server.serve("upload", "ok");
    // "upload" answers at once, so the thread goes into its pause; "stalled" never answers, so it
    // stays waiting on the post. Both waits are an hour, so only exit can end them in time.
    server.stall("stalled");
    for (const char* path : {"upload", "stalled"}) {
        SCOPED_TRACE(path);
        OnlineFeedbackThd::Options o;
        o.url = server.url(path);
        o.pauseMs = 3600000;
        o.timeoutMs = 3600000;
        // The server is shared by both runs, so the count is taken before each thread starts.
        const int before = server.count(path);
        OnlineFeedbackThd thd(o);
        ASSERT_TRUE(qxtest::waitFor([&] { return server.count(path) == before + 1; }, 5000));
        // The predicate is always false, so this just waits 50 ms for the thread to enter the
        // pause or the wait.
        qxtest::waitFor([] { return false; }, 50); // into the pause or the wait
        QElapsedTimer clock;
        clock.start();
        thd.exit(50);
        // Its 50 ms, not the hour of the pause or the post.
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_TRUE(qxtest::waitFor([&] { return thd.isFinished(); }, 20000));
    }
}

} // namespace
