// The camera readers against the tests' own camera server on loopback, and
// the stream reader's part parsing fed byte strings directly.
#include "src/ui/printer/TransVideoSnapshot.h"
#include "src/ui/printer/TransVideoStream.h"

#include "printer/CameraServer.h"
#include "support/GuiWatchdog.h"
#include "support/UiTestApp.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using cameratest::CameraServer;
using cameratest::jpegOf;
using cameratest::streamPart;

// Runs the event loop in 10 ms steps so that socket reads and queued signals are handled while
// waiting. On timeout the condition is checked once more, so a condition met during the last step
// still counts.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return done();
        QTest::qWait(10);
    }
    return true;
}

// What came of a connect: whether and what the reader answered, how often,
// and whether its call had returned before.
struct Answered {
    bool came = false;
    bool value = false;
    int count = 0;
    bool afterReturn = false;
};

// returned is set only after connectVideoServer comes back, so an answer given inside the call
// records afterReturn false. Shared pointers keep both flags alive if the callback fires after
// this function has returned. The extra 20 ms lets a second answer raise count past 1.
Answered connectAndWait(TransVideo& reader, const QString& ip, const QString& port) {
    auto got = std::make_shared<Answered>();
    auto returned = std::make_shared<bool>(false);
    reader.connectVideoServer(ip, port, [got, returned](bool answered) {
        got->came = true;
        got->value = answered;
        got->afterReturn = *returned;
        ++got->count;
    });
    *returned = true;
    waitFor([&] { return got->came; }, 8000);
    QTest::qWait(20); // a second answer would come now
    return *got;
}

// The colour in the middle of what the label shows.
QColor shownColour(QLabel& label) {
    // A label with no picture yields an invalid QColor, which the callers skip or treat as a
    // mismatch.
    const QImage image = label.pixmap(Qt::ReturnByValue).toImage();
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A tolerance under 24 on each channel absorbs small colour shifts in decoded pictures; for
// example (250,8,3) still matches pure red.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

class TransVideoTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        // The label lives in a unique_ptr so that TearDown can destroy it before the next test
        // builds new readers around a fresh one.
        m_labelOwner = std::make_unique<QLabel>();
        m_labelOwner->setFixedSize(200, 200);
    }
    void TearDown() override {
        m_labelOwner.reset();
        // setWaitMs is called on the class, not on a reader, so a shortened wait would outlast the
        // test that set it; putting back 5000 keeps later tests on the same footing.
        TransVideo::setWaitMs(5000);
    }
    std::unique_ptr<QLabel> m_labelOwner;
    QLabel& label() { return *m_labelOwner; }
};

TEST_F(TransVideoTest, SnapshotReaderShowsEachFrameInTurnAndStops) {
    // Each test binds its own loopback address in 127.0.79.x, so a server left from one test
    // cannot answer another.
    CameraServer camera("127.0.79.1");
    TransVideoSnapshot reader(&label());
    const Answered answered = connectAndWait(reader, "127.0.79.1", "8080");
    ASSERT_TRUE(answered.came && answered.value);
    EXPECT_TRUE(answered.afterReturn);
    EXPECT_EQ(answered.count, 1);
    EXPECT_EQ(reader.frame().size(), camera.size);
    QList<QColor> seen;
    // A colour is appended only when it differs from the last one kept, so a run of identical
    // frames counts once. Reaching four entries means the label has changed picture several times.
    ASSERT_TRUE(waitFor(
        [&] {
            const QColor c = shownColour(label());
            if (c.isValid() && (seen.isEmpty() || !near(seen.last(), c)))
                seen << c;
            return seen.size() >= 4;
        },
        5000));
    // Every picture the label took is one of the camera's, and each colour came.
    for (const QColor& c : camera.colours)
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const QColor& s) {
            return near(s, c);
        })) << c.name().toStdString();
    for (const QColor& s : seen)
        EXPECT_TRUE(std::any_of(camera.colours.begin(), camera.colours.end(),
                                [&](const QColor& c) { return near(s, c); }));
    // The label gets a copy scaled to it; the held frame keeps the camera's size.
    EXPECT_LE(label().pixmap(Qt::ReturnByValue).width(), 200);
    reader.disconnectVideoServer();
    EXPECT_TRUE(reader.frame().isNull());
    // A request already under way when disconnect is called may still reach the camera, so at most
    // one more is allowed over the next 300 ms.
    const int sent = camera.snapshotRequests();
    QTest::qWait(300);
    EXPECT_LE(camera.snapshotRequests(), sent + 1);
}

TEST_F(TransVideoTest, SnapshotReaderPacesItselfAndBacksOffWhenTheCameraGoesAway) {
    auto camera = std::make_unique<CameraServer>("127.0.79.2");
    TransVideoSnapshot reader(&label());
    QElapsedTimer reading;
    reading.start();
    // The clock starts before the connect, so elapsed covers every request the reader has sent.
    ASSERT_TRUE(connectAndWait(reader, "127.0.79.2", "8080").value);
    // A camera on loopback answers at once: the pace is the reader's own, at
    // most a request each period of the time that passed.
    QTest::qWait(1000);
    EXPECT_TRUE(waitFor([&] { return camera->snapshotRequests() >= 5; }, 20000));
    // The request count is bounded by elapsed time divided by kMinPeriodMs, with 3 added as slack.
    EXPECT_LE(camera->snapshotRequests(), reading.elapsed() / TransVideoSnapshot::kMinPeriodMs + 3);
    camera.reset();
    const int before = reader.requestCount();
    QElapsedTimer refused;
    refused.start();
    QTest::qWait(2000);
    // Refused connections, each followed by a doubling pause: 100, 200, 400,
    // 800 ms... so a handful in two seconds, never a busy loop.
    const int tries = reader.requestCount() - before;
    // Worked example: after 2000 ms, log2(2000/100 + 1) = log2(21) ≈ 4.39, which truncates to 4;
    // adding 2 allows at most 6 tries.
    EXPECT_LE(tries, int(std::log2(double(refused.elapsed()) / 100.0 + 1.0)) + 2);
    // The reader has to keep retrying rather than give up, so at least two further requests must
    // come.
    EXPECT_TRUE(waitFor([&] { return reader.requestCount() - before >= 2; }, 20000));
    EXPECT_FALSE(reader.frame().isNull()); // polling goes on with the last picture held
}

TEST_F(TransVideoTest, FirstRequestDecides) {
    struct Case {
        const char* name;
        bool server;
        CameraServer::Mode mode;
    };
    const Case cases[] = {{"refused", false, CameraServer::Mode::Normal},
                          {"closed", true, CameraServer::Mode::Close},
                          {"stalled", true, CameraServer::Mode::Stall}};
    // An 800 ms wait lets the stalled case time out well inside the 3000 ms bound checked below.
    TransVideo::setWaitMs(800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CameraServer> camera;
        if (c.server) {
            camera = std::make_unique<CameraServer>("127.0.79.3");
            camera->mode = c.mode;
        }
        // Both readers face the same server in the same mode, one after the other.
        for (bool stream : {false, true}) {
            std::unique_ptr<TransVideo> reader;
            if (stream)
                reader = std::make_unique<TransVideoStream>(&label());
            else
                reader = std::make_unique<TransVideoSnapshot>(&label());
            QElapsedTimer clock;
            clock.start();
            const Answered answered = connectAndWait(*reader, "127.0.79.3", "8080");
            ASSERT_TRUE(answered.came) << stream;
            EXPECT_TRUE(answered.afterReturn) << stream;
            EXPECT_EQ(answered.count, 1) << stream;
            // The stream reader's connection succeeds wherever a server listens.
            EXPECT_EQ(answered.value, stream && c.server) << stream;
            EXPECT_LT(clock.elapsed(), 3000) << stream;
            EXPECT_TRUE(reader->frame().isNull());
        }
    }
    TransVideoStream reader(&label());
    // A port that is not a number still yields exactly one answer, false, given after the call
    // returns.
    const Answered answered = connectAndWait(reader, "127.0.79.3", "eighty");
    EXPECT_TRUE(answered.came && answered.afterReturn);
    EXPECT_FALSE(answered.value);
}

// The window goes on while a camera keeps its first reply back; a reader
// stopped or destroyed before it answers never answers.
TEST_F(TransVideoTest, ACameraThatTakesItsTimeNeverHoldsTheWindow) {
    CameraServer camera("127.0.79.5");
    camera.mode = CameraServer::Mode::Stall;
    TransVideo::setWaitMs(800);
    GuiWatchdog dog;
    dog.start();
    int answers = 0;
    {
        TransVideoSnapshot reader(&label());
        dog.mark("first reply kept back, reader stopped");
        reader.connectVideoServer("127.0.79.5", "8080", [&](bool) { ++answers; });
        // An answer is pending as soon as the connect is made; disconnecting clears it, and no
        // answer follows even after the 800 ms wait has passed.
        EXPECT_TRUE(reader.isAnswerPending());
        QTest::qWait(200);
        reader.disconnectVideoServer();
        EXPECT_FALSE(reader.isAnswerPending());
        QTest::qWait(1000);
        EXPECT_EQ(answers, 0);

        dog.mark("first reply kept back past the reader's time");
        // With the camera still stalling, the 800 ms wait runs out and the reader answers false.
        const Answered answered = connectAndWait(reader, "127.0.79.5", "8080");
        EXPECT_TRUE(answered.came && answered.afterReturn);
        EXPECT_FALSE(answered.value);

        dog.mark("reader destroyed before its answer");
        // The reader leaves scope 100 ms later, before its wait ends. The 1000 ms wait after the
        // block gives any stray answer time to arrive, and answers must still be 0.
        reader.connectVideoServer("127.0.79.5", "8080", [&](bool) { ++answers; });
        QTest::qWait(100);
    }
    QTest::qWait(1000);
    dog.stop();
    std::printf("longest GUI thread gap: %s\n", qPrintable(dog.report()));
    EXPECT_EQ(answers, 0);
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
}

TEST_F(TransVideoTest, StreamReaderReadsTheCamerasStreamWholeOrSplit) {
    CameraServer camera("127.0.79.4");
    // Each mode gets a new reader, and streamRequests ends at 2, so each reader opens exactly one
    // stream.
    for (CameraServer::Mode mode : {CameraServer::Mode::Normal, CameraServer::Mode::SplitParts}) {
        camera.mode = mode;
        TransVideoStream reader(&label());
        ASSERT_TRUE(connectAndWait(reader, "127.0.79.4", "8080").value);
        ASSERT_TRUE(waitFor([&] { return reader.framesShown() >= 3; }, 5000));
        EXPECT_EQ(reader.frame().size(), camera.size);
        EXPECT_EQ(reader.dataErrors(), 0);
        reader.disconnectVideoServer();
        EXPECT_TRUE(reader.frame().isNull());
        EXPECT_EQ(reader.bufferedBytes(), 0);
    }
    EXPECT_EQ(camera.streamRequests(), 2);
}

// Feeds a stream in pieces and reports what the reader made of it.
struct StreamRun {
    int frames = 0;
    int errors = 0;
    QColor last;
    int buffered = 0;
};

// The label is cleared so that a colour left from an earlier case cannot pass for this one. Data
// goes straight to appendVideoData without any socket, and kMaxBuffer bounds what the reader
// keeps.
StreamRun feed(QLabel& label, const QList<QByteArray>& writes) {
    TransVideoStream reader(&label);
    label.clear();
    for (const QByteArray& w : writes)
        reader.appendVideoData(w);
    StreamRun run;
    run.frames = reader.framesShown();
    run.errors = reader.dataErrors();
    run.last = shownColour(label);
    run.buffered = reader.bufferedBytes();
    EXPECT_LE(reader.bufferedBytes(), TransVideoStream::kMaxBuffer);
    return run;
}

QList<QByteArray> bytewise(const QByteArray& all) {
    QList<QByteArray> out;
    for (char c : all)
        out << QByteArray(1, c);
    return out;
}

TEST_F(TransVideoTest, StreamPartsTable) {
    const QSize size(64, 48);
    const QByteArray red = jpegOf(Qt::red, size);
    const QByteArray blue = jpegOf(Qt::blue, size);
    const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace\r\n\r\n";
    // The garbage part declares red.size() bytes but carries 400 bytes more; the blue part after
    // it must still be found and shown, with one error counted.
    const QByteArray garbage(red.size() + 400, 'g');
    // Five writes of 1 MiB with no part header must neither grow the buffer past kMaxBuffer nor
    // hide the blue part that follows.
    const QByteArray noHeader(1 << 20, '\x11');
    struct Case {
        const char* name;
        QList<QByteArray> writes;
        int frames;
        int errors;
        QColor last;
    };
    // For lengths 0, -5 and 2^31, the red part is lost and counted as one error, while blue still
    // shows.
    const Case cases[] = {
        {"with timestamp", {head + streamPart(red)}, 1, 0, Qt::red},
        {"without timestamp", {head + streamPart(red, -1, false)}, 1, 0, Qt::red},
        {"length larger than the picture",
         {head + streamPart(red, red.size() + 100) + QByteArray(120, ' ')},
         1,
         0,
         Qt::red},
        {"garbage between parts",
         {head + streamPart(red) + "--b\r\nContent-Length: " + QByteArray::number(red.size()) +
              "\r\n\r\n" + garbage,
          streamPart(blue)},
         2,
         1,
         Qt::blue},
        {"two parts in one write", {head + streamPart(red) + streamPart(blue)}, 2, 0, Qt::blue},
        {"every byte alone", bytewise(head + streamPart(red) + streamPart(blue)), 2, 0, Qt::blue},
        {"length 0", {head + streamPart(red, 0) + streamPart(blue)}, 1, 1, Qt::blue},
        {"length -5", {head + streamPart(red, -5) + streamPart(blue)}, 1, 1, Qt::blue},
        {"length 2^31", {head + streamPart(red, 1ll << 31) + streamPart(blue)}, 1, 1, Qt::blue},
        {"1 MiB without a header",
         {head + noHeader, noHeader, noHeader, noHeader, noHeader, streamPart(blue)},
         1,
         1,
         Qt::blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StreamRun run = feed(label(), c.writes);
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_TRUE(near(run.last, c.last)) << run.last.name().toStdString();
        // Fewer than 256 bytes are left after every case, so consumed and rejected data must be
        // dropped from the buffer.
        EXPECT_LT(run.buffered, 256);
    }
}

TEST_F(TransVideoTest, NoFrameNoSaveDialog) {
    TransVideoStream reader(&label());
    bool seen = false;
    // The timer watches for a modal for 500 ms, and seen stays false when snapVideo, having no
    // frame, opens none. If the timer has already gone, the QPointer turns null, and deleting null
    // does nothing.
    QPointer<QTimer> t = answerNextModal([](QWidget* w) { w->close(); }, &seen, 500);
    reader.snapVideo();
    QTest::qWait(600);
    EXPECT_FALSE(seen);
    delete t;
}

} // namespace
