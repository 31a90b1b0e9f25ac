// The update check against a local test server: reading the information and
// the release notes, the offer with its skip button, the boxes of a check the
// user asked for, hostile answers and stopping.
#include "src/ui/dialogs/CheckUpdateDlg.h"
#include "src/ui/dialogs/UpdateInfoDlg.h"
#include "support/TaskRecorder.h"

#include "support/HttpTestServer.h"
#include "support/UiTestApp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TextId.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Catches the addresses the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Registers this object for the three schemes, so opening an address calls open() and a test
    // can read what was asked for. The destructor unregisters them, so the instance must not
    // outlive its test.
    OpenedUrls() {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

namespace {

// What one checkDone signal carried. seen tells whether the signal came at all.
struct Done {
    bool seen = false;
    bool updated = false;
    bool errored = false;
    QString ver;
};

// What the service publishes for one check.
struct Publication {
    // By default 5.9.1 is published with English notes, newer than the 5.8.3 that SetUp stores as
    // skipped.
    QString ver = "5.9.1";
    QString download; // empty: the server's "download" page
    QStringList notes = {"en_US"};
    bool withIntroKey = true;
    // The prefix every notes file starts with. A case drops its leading mark and expects an error.
    QByteArray head = "\xEF\xBB\xBF"
                      "APP_INTRO:";
    QByteArray text = "Line one\nLine two";
};

// The application comes before the test's server, whose socket needs the
// thread's event dispatcher.
struct UiAppFirst {
    UiAppFirst() { ensureUiApp(); }
};

// The text of the next message box within `ms`, which is then closed;
// `seen` tells whether one came.
void readNextBox(QString& text, bool& seen, int ms) {
    // Arms a handler for the next QMessageBox before the action that shows it. The handler copies
    // the box's text and closes it with done(0).
    answerNextModal(
        [&text](QWidget* w) {
            text = static_cast<QMessageBox*>(w)->text();
            static_cast<QDialog*>(w)->done(0);
        },
        &seen, ms, "QMessageBox");
}

// Bases are built before members, so the private UiAppFirst base makes the application before
// server is constructed.
class CheckUpdateTest : public ::testing::Test, private UiAppFirst {
protected:
    void SetUp() override {
        // Stores 5.8.3 as the skipped version and writes the general section out. The check reads
        // the shared value, and storedSkip reads the file.
        ConfigMgr::instance()->imaginaryVer = "5.8.3";
        ConfigMgr::instance()->language = "en_US";
        EXPECT_TRUE(ConfigMgr::syncGeneral());
    }

    // The information address points at the server's appInfo1. The skipped version is read through
    // the shared accessor when each check runs, so a value stored between cases takes effect.
    _CheckUpdateThd::Options options(int timeoutMs = 3000) {
        _CheckUpdateThd::Options o;
        const QString url = server.url("appInfo1");
        o.infoUrl = [url] { return url; };
        o.imaginaryVer = [] { return ConfigMgr::sharedImaginaryVer(); };
        o.timeoutMs = timeoutMs;
        return o;
    }

    void publish(const Publication& p) {
        // The INI answer holds linux64Ver and linux64Url (the server's download page unless one is
        // set). With withIntroKey it also holds introUrl, one notes address per language joined by
        // commas. Each notes file is the head, the text and " (lang)", so a test can tell which
        // language was fetched.
        QByteArray ini = "linux64Ver=" + p.ver.toUtf8() + "\n";
        ini +=
            "linux64Url=" + (p.download.isEmpty() ? server.url("download") : p.download).toUtf8() +
            "\n";
        QStringList urls;
        for (const QString& lang : p.notes) {
            const QString path = "notes/Quovin3DSlicer_" + p.ver + "_" + lang + ".intro";
            server.serve(path, p.head + p.text + " (" + lang.toUtf8() + ")");
            urls << server.url(path);
        }
        if (p.withIntroKey)
            ini += "introUrl=" + urls.join(",").toUtf8() + "\n";
        server.serve("appInfo1", ini);
    }

    // One check on a thread of its own.
    Done check(_CheckUpdateThd& thd, const QString& language, bool silent) {
        // The local receiver ends the connection when it goes out of scope, so a later signal
        // never writes into this call's dead d. The event loop spins for up to 5 s until the
        // signal arrives.
        Done d;
        QObject receiver;
        QObject::connect(&thd, &_CheckUpdateThd::checkDone, &receiver,
                         [&](bool u, bool e, const QString& v) {
                             d = {true, u, e, v};
                         });
        thd.startCheck(language, silent);
        EXPECT_TRUE(qxtest::waitFor([&] { return d.seen; }, 5000));
        return d;
    }

    static QString storedSkip() {
        // Reads the value straight from the user's config file, which proves it reached the file
        // and not only memory.
        QSettings file(PathMgr::instance()->userDir + "/config", QSettings::IniFormat);
        return file.value("general_/imaginaryVer").toString();
    }

    HttpTestServer server;
};

TEST_F(CheckUpdateTest, VersionsLanguagesAndTheInformationsKeysDecideTheResult) {
    struct Case {
        const char* what;
        Publication pub;
        QString language = "en_US";
        bool silent = false;
        QString skipped = "5.8.3";
        bool updated = false;
        bool errored = false;
        QString intro; // the notes' language, when updated
    };
    auto pub = [](QString ver, QStringList notes = {"en_US"}) {
        Publication p;
        p.ver = ver;
        p.notes = notes;
        return p;
    };
    Publication noBom = pub("5.9.1");
    noBom.head = "APP_INTRO:";
    Publication noIntroKey = pub("5.8.3");
    noIntroKey.withIntroKey = false;
    Publication fileDownload = pub("5.9.1");
    fileDownload.download = "file:///etc/passwd";
    const QString en = "en_US", pt = "pt_PT", none;
    const QString v583 = "5.8.3", v590 = "5.9.0";
    const Case cases[] = {
        {"the same version", pub("5.8.3"), en, false, v583, false, false, none},
        {"fewer parts", pub("5.8"), en, false, v583, false, false, none},
        {"more parts", pub("5.8.3.0"), en, false, v583, true, false, en},
        {"a skipped version, silently", pub("5.9.0"), en, true, v590, false, false, none},
        {"past the skipped version", pub("5.9.1"), en, true, v590, true, false, en},
        {"the skipped version when asked", pub("5.9.0"), en, false, v590, true, false, en},
        {"pt_PT with only pt_BR notes", pub("5.9.1", {"en_US", "pt_BR"}), pt, false, v583, true,
         false, "pt_BR"},
        {"pt_PT with only English notes", pub("5.9.1", {"de_DE", "en_US"}), pt, false, v583, true,
         false, en},
        {"notes without the byte-order mark", noBom, en, false, v583, false, true, none},
        {"no notes key, no newer version", noIntroKey, en, false, v583, false, true, none},
        {"a file: download address", fileDownload, en, false, v583, false, true, none},
    };
    // One thread serves every case, so each check must leave it ready for the next.
    _CheckUpdateThd thd(options());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        publish(c.pub);
        // The skip is stored and synced per case, before the check reads it.
        ConfigMgr::instance()->imaginaryVer = c.skipped;
        EXPECT_TRUE(ConfigMgr::syncGeneral());
        const Done d = check(thd, c.language, c.silent);
        EXPECT_EQ(d.updated, c.updated);
        EXPECT_EQ(d.errored, c.errored);
        // Without every key nothing is read, the version neither.
        EXPECT_EQ(d.ver, c.pub.withIntroKey ? c.pub.ver : QString());
        // Only an update leaves a download address. Otherwise it is empty, even right after a
        // previous case's update.
        if (c.updated) {
            EXPECT_EQ(thd.intro(), "Line one\nLine two (" + c.intro + ")");
            EXPECT_EQ(thd.downloadUrl(), server.url("download"));
        } else {
            EXPECT_EQ(thd.downloadUrl(), QString());
        }
    }
}

TEST_F(CheckUpdateTest, TheOfferOpensTheDownloadPageOrSkipsTheVersion) {
    OpenedUrls opened;
    Publication p;
    // Markup in the notes must appear as text: the brackets are escaped and the newline becomes
    // <br/>.
    p.text = "<b>x</b>\nsecond";
    publish(p);
    CheckUpdateDlg dlg(nullptr, options());

    // Asked for: "Yes" opens the download page; no skip button.
    bool seen = false;
    bool skipShown = true;
    QString notes;
    // The answer is armed before exec so the offer is handled as soon as it appears. Pressing Yes
    // sends the download address to the desktop handler.
    answerNextModal(
        [&](QWidget* w) {
            auto* info = static_cast<UpdateInfoDlg*>(w);
            skipShown = info->skipButton()->isVisible();
            notes = info->notesLabel()->text();
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == "Yes")
                    b->click();
        },
        &seen, 5000, "UpdateInfoDlg");
    dlg.startCheck(false);
    dlg.exec();
    // Gives the handler time to be called; the assertions follow.
    qxtest::waitFor([&] { return !opened.urls.isEmpty(); }, 2000);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(skipShown);
    EXPECT_EQ(opened.urls, QStringList({server.url("download")}));
    // The notes' markup shows as text.
    EXPECT_TRUE(notes.contains("&lt;b&gt;x&lt;/b&gt;<br/>second")) << notes.toStdString();
    EXPECT_FALSE(notes.contains("<b>"));

    // Silent: offered with "Skip This Version", which stores it at once.
    answerNextModal(
        [&](QWidget* w) {
            auto* info = static_cast<UpdateInfoDlg*>(w);
            skipShown = info->skipButton()->isVisible();
            info->skipButton()->click();
        },
        &seen, 5000, "UpdateInfoDlg");
    // A silent check whose version passes the stored skip shows the offer with the skip button.
    // Pressing it writes 5.9.1 to the config file, and opens no second address.
    dlg.startCheck(true);
    EXPECT_TRUE(qxtest::waitFor([&] { return seen; }, 5000));
    EXPECT_TRUE(skipShown);
    EXPECT_EQ(storedSkip(), "5.9.1");
    EXPECT_EQ(opened.urls.size(), 1);
}

TEST_F(CheckUpdateTest, ACheckTheUserAskedForEndsInABoxASilentOneInNothing) {
    struct Case {
        const char* what;
        QString ver; // empty: the information is missing
        bool silent;
        QString text; // of the box, empty for none
    };
    const Case cases[] = {
        {"an error", "", false, "An error occurred while accessing the server."},
        {"the latest version", "5.8.3", false,
         "You are running the latest version of Quovin 3D Slicer."},
        {"an error, silently", "", true, ""},
        {"the latest version, silently", "5.8.3", true, ""},
    };
    CheckUpdateDlg dlg(nullptr, options());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing appInfo1 makes the error cases find no information; the other cases publish it
        // again.
        server.forget("appInfo1");
        if (!c.ver.isEmpty()) {
            Publication p;
            p.ver = c.ver;
            publish(p);
        }
        bool seen = false;
        QString text;
        // A silent case waits only 1.5 s for a box that must not come; a check the user asked for
        // waits up to 5 s.
        readNextBox(text, seen, c.silent ? 1500 : 5000);
        Done d;
        QObject receiver;
        // Listens to the dialog's thread directly, since a silent check never runs the dialog
        // modally.
        QObject::connect(dlg.thread(), &_CheckUpdateThd::checkDone, &receiver,
                         [&](bool, bool, const QString&) { d.seen = true; });
        dlg.startCheck(c.silent);
        if (c.silent) {
            EXPECT_TRUE(qxtest::waitFor([&] { return d.seen; }, 5000));
            // The condition is never true, so this only spins events for 1.6 s, long enough for a
            // late box to be caught.
            qxtest::waitFor([] { return false; }, 1600); // no box within the timer's time
        } else {
            // For a check the user asked for, the dialog runs modally until the box handler closes
            // the box and ends the check.
            dlg.exec();
        }
        EXPECT_EQ(seen, !c.text.isEmpty());
        EXPECT_EQ(text, c.text);
        EXPECT_FALSE(dlg.isVisible());
    }

    // The notes area follows the font size.
    const QSize sizes[3] = {{480, 260}, {540, 295}, {640, 350}};
    for (int size = 0; size < 3; ++size) {
        UiStateMgr::instance()->setFontSize(FontSize(size), nullptr);
        UpdateInfoDlg info(nullptr, "notes", "");
        info.show();
        EXPECT_EQ(info.notesArea()->size(), sizes[size]);
        EXPECT_GE(info.notesLabel()->height(), info.notesArea()->viewport()->height());
        EXPECT_EQ(info.notesLabel()->width(), info.notesArea()->viewport()->width());
    }
    // Puts the font size back so later tests start from small.
    UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
}

// With no update service set up, nothing is asked of any address: the user
// who asked hears why, the check at start says nothing.
TEST_F(CheckUpdateTest, WithoutAServiceNothingIsAskedAndOnlyTheUserHearsWhy) {
    // With serviceConfigured false, the server's request count must not change for either kind of
    // check. Only the check the user asked for shows the reason.
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silently" : "asked by the user");
        publish(Publication());
        _CheckUpdateThd::Options o = options();
        o.serviceConfigured = [] { return false; };
        CheckUpdateDlg dlg(nullptr, o);
        bool seen = false;
        QString text;
        readNextBox(text, seen, silent ? 1500 : 5000);
        const size_t before = server.requests().size();
        dlg.startCheck(silent);
        if (!silent) {
            EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        }
        // Time for a request to reach the server, had one been made.
        qxtest::waitFor([&] { return server.requests().size() > before; }, 1600);
        EXPECT_EQ(server.requests().size(), before);
        EXPECT_EQ(seen, !silent);
        EXPECT_EQ(text, silent ? QString() : TextMgr::get(TextId::MsgNoUpdateService));
        EXPECT_FALSE(dlg.isVisible());
    }
}

// With a 500 ms timeout, each hostile answer must end in an error within 2 s. The same thread must
// then succeed on a normal publication, which shows it recovered. No address may be opened at any
// point.
TEST_F(CheckUpdateTest, HostileAnswersEndInAnErrorWithinTheTimeLimit) {
    OpenedUrls opened;
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"a stalled server", [&] { server.stall("appInfo1"); }},
        {"a trickling server",
         [&] {
             HttpTestServer::Answer a;
             a.body = QByteArray(2000, 'a');
             a.trickleMs = 10;
             server.answer("appInfo1", a);
         }},
        {"a 10 MiB body", [&] { server.serve("appInfo1", QByteArray(10 << 20, '[')); }},
        {"a redirect loop",
         [&] {
             server.redirect("appInfo1", "loop");
             server.redirect("loop", "appInfo1");
         }},
        {"garbage instead of INI",
         [&] {
             // The bytes include a NUL, so the size is given explicitly, less the string's
             // terminating zero.
             static const char garbage[] = "\x00\xff[=\n\x01==,,[ linux64Ver";
             server.serve("appInfo1", QByteArray(garbage, sizeof garbage - 1));
         }},
        {"an empty answer", [&] { server.serve("appInfo1", ""); }},
        {"notes of 1 MiB and a byte",
         [&] {
             Publication p;
             // With the " (en_US)" the server adds.
             p.text = QByteArray((1 << 20) + 1 - p.head.size() - 8, 'n');
             publish(p);
         }},
    };
    _CheckUpdateThd thd(options(500));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        QElapsedTimer clock;
        clock.start();
        const Done d = check(thd, "en_US", false);
        EXPECT_FALSE(d.updated);
        EXPECT_TRUE(d.errored);
        EXPECT_LT(clock.elapsed(), 2000);
        // Drops the case's connections so a stalled or trickling answer does not hold the server
        // during the next check.
        server.dropConnections();
        // The thread answers the next check.
        publish(Publication());
        EXPECT_TRUE(check(thd, "en_US", false).updated);
    }
    EXPECT_EQ(opened.urls, QStringList());
}

// A stalled server and a one-minute timeout. Waiting until the request has reached the server puts
// the thread inside the download before exitThread(50) is called. The call must return well before
// the timeout, and the thread must then finish.
TEST_F(CheckUpdateTest, ExitDuringAStalledDownloadReturnsWithinItsWait) {
    server.stall("appInfo1");
    auto o = options(60000);
    CheckUpdateDlg dlg(nullptr, o);
    dlg.startCheck(true);
    ASSERT_TRUE(qxtest::waitFor([&] { return server.count("appInfo1") == 1; }, 5000));
    QElapsedTimer clock;
    clock.start();
    dlg.exitThread(50);
    // Its 50 ms, not the minute of the stalled download.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(qxtest::waitFor([&] { return dlg.thread()->isFinished(); }, 20000));
}

} // namespace

#include "CheckUpdateDlgTest.moc"
#include "support/QtPrinters.h"
