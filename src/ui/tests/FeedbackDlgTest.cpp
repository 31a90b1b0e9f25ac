// The feedback form: its limits, its attachments and logs, its opening only
// when the mail server greets, and a feedback mail that reaches a real mail
// server on loopback.

#include "src/ui/dialogs/FeedbackDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/SmtpClient.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/ComboBox.h"

#include "src/back/tests/support/MailServer.h"
#include "support/BoxScript.h"
#include "support/GuiWatchdog.h"
#include "support/UiTestApp.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

// Reaches the form's fields, its mail-text check, its add-file handler and its progress dialog by
// name. The tests can then fill and drive the form without a running dialog.
struct FeedbackDlgProbe {
    static QLineEdit* title(FeedbackDlg& d) { return d.m_title; }
    static QTextEdit* content(FeedbackDlg& d) { return d.m_content; }
    static QRadioButton* problem(FeedbackDlg& d) { return d.m_problem; }
    static QRadioButton* suggestion(FeedbackDlg& d) { return d.m_suggestion; }
    static QCheckBox* logs(FeedbackDlg& d) { return d.m_sendLogs; }
    static ComboBox* files(FeedbackDlg& d) { return d.m_files; }
    static QLineEdit* email(FeedbackDlg& d) { return d.m_email; }
    // Returns whether the form passes its checks. subject and body are only checked after a true
    // result.
    static bool mailText(FeedbackDlg& d, QString& subject, QString& body) {
        return d.getMailText(subject, body);
    }
    static void addFile(FeedbackDlg& d) { d.onAddFile(); }
    static FeedbackProgDlg* progress(FeedbackDlg& d) { return d.m_progress; }
};

namespace {

using P = FeedbackDlgProbe;

// Clicks OK only when the widget is a message box. A checking dialog that shows first takes the
// step and is left alone.
BoxScript::Step okIfBox() {
    return [](QWidget* w) {
        if (qobject_cast<QMessageBox*>(w))
            BoxScript::click("OK")(w);
    };
}

class FeedbackDlgTest : public ::testing::Test {
protected:
    // The feedback account is saved here and put back in TearDown, because tests point it at local
    // ports.
    void SetUp() override {
        ensureUiApp();
        m_saved = ConfigMgr::instance()->feedbackCfg;
    }
    void TearDown() override {
        ConfigMgr::instance()->feedbackCfg = m_saved;
        // The file picker is static state on FeedbackDlg, so it is cleared to keep one test's
        // picker out of the next.
        FeedbackDlg::setFilePicker(nullptr);
    }

    // The feedback account on this machine's port, with a short time-out.
    static void accountAt(int port, int timeoutMs) {
        CfgFeedback& account = ConfigMgr::instance()->feedbackCfg;
        account.host = "127.0.0.1";
        account.port = port;
        account.timeoutMs = timeoutMs;
    }

    // Writes a file of exactly size bytes by resizing it, without filling content. The QFile
    // closes when it leaves scope, before the path is used.
    QString fileOf(const QString& name, qint64 size) {
        QFile f(m_folder.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.resize(size);
        return f.fileName();
    }

    CfgFeedback m_saved;
    // Each test gets its own temporary folder, removed with the fixture.
    QTemporaryDir m_folder;
};

TEST_F(FeedbackDlgTest, TheFormKeepsItsLimits) {
    FeedbackDlg form(nullptr);
    struct Case {
        const char* name;
        QString title;
        QString content;
        bool passes;
    };
    // 27 euro signs are 27 characters but 81 UTF-8 bytes, so this case fails while the 80-byte
    // ASCII title passes. The limit counts bytes, not characters.
    const QString threeBytes = QString(27, QChar(0x20AC)); // 27 characters, 81 bytes
    // The content cases set the edges: 2998 letters and two blanks make 3000 bytes and pass. One
    // blank more on each side of 2999 letters makes 3001 bytes and fails, so blanks count toward
    // the size although blank-only content is refused.
    const Case cases[] = {
        {"a title of 80 bytes", QString(80, 'a'), "text", true},
        {"a title of 81 bytes", QString(81, 'a'), "text", false},
        {"27 three-byte characters", threeBytes, "text", false},
        {"content of blanks and line ends", "title", "  \n\t\n  ", false},
        {"content of 3000 bytes", "title", QString(2998, 'x') + "  ", true},
        {"content of 3001 bytes, blanks included", "title", " " + QString(2999, 'x') + " ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P::title(form)->setText(c.title);
        P::content(form)->setPlainText(c.content);
        // A new script per case answers the one message box a refused case shows; a passing case
        // must show none.
        BoxScript boxes({BoxScript::click("OK")});
        QString subject, body;
        EXPECT_EQ(P::mailText(form, subject, body), c.passes);
        EXPECT_EQ(boxes.seen.size(), c.passes ? 0u : 1u);
        if (c.passes) {
            // Neither radio is set by the test here, so a passing form takes the Suggestion
            // prefix, and the title is trimmed.
            EXPECT_EQ(subject, "Suggestion: " + c.title.trimmed());
        }
    }
    P::title(form)->setText("Broken");
    P::content(form)->setPlainText("It stops.");
    P::problem(form)->setChecked(true);
    // Choosing Problem ticks the log box by itself; choosing Suggestion below clears it.
    EXPECT_TRUE(P::logs(form)->isChecked()) << "a problem sends the logs";
    P::email(form)->setText("me@quovin3d.example");
    QString subject, body;
    ASSERT_TRUE(P::mailText(form, subject, body));
    EXPECT_EQ(subject, "Problem: Broken");
    // The email typed is appended at the end of the HTML body.
    EXPECT_TRUE(body.endsWith("<br/><br/>Email: me@quovin3d.example<br/>"));
    P::suggestion(form)->setChecked(true);
    EXPECT_FALSE(P::logs(form)->isChecked());
}

TEST_F(FeedbackDlgTest, AttachesAtMostThreeFilesOfTenMegabytes) {
    FeedbackDlg form(nullptr);
    QString next;
    int asked = 0;
    FeedbackDlg::setFilePicker([&](QWidget*, const QString&) {
        ++asked;
        return next;
    });
    {
        BoxScript boxes({BoxScript::click("OK")});
        // One byte over kMaxFileBytes is refused with a message box and nothing is added.
        next = fileOf("too-big.bin", FeedbackDlg::kMaxFileBytes + 1);
        P::addFile(form);
        EXPECT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(P::files(form)->count(), 0);
    }
    next = fileOf("just-right.bin", FeedbackDlg::kMaxFileBytes);
    // The same path is added three times and each is kept, so duplicates count toward the three.
    for (int i = 0; i < 3; ++i)
        P::addFile(form);
    EXPECT_EQ(P::files(form)->count(), 3);
    EXPECT_EQ(P::files(form)->itemData(0).toString(), next);
    const int before = asked;
    BoxScript boxes({BoxScript::click("OK")});
    P::addFile(form);
    // The picker counter shows the limit is checked before the picker is called.
    EXPECT_EQ(asked, before) << "a fourth file is refused before the file dialog opens";
    EXPECT_EQ(P::files(form)->count(), 3);
}

TEST_F(FeedbackDlgTest, LogsGoAsTheirLastFourMegabytes) {
    const QString saved = PathMgr::instance()->appTempDir;
    PathMgr::instance()->appTempDir = m_folder.path();
    QFile ui(m_folder.filePath("ui.log"));
    ui.open(QIODevice::WriteOnly);
    // A 5 MiB UI log whose last byte is marked 'E', so the check can show the sent copy keeps the
    // end of the log.
    QByteArray five(5 << 20, 'u');
    five[five.size() - 1] = 'E';
    ui.write(five);
    ui.close();
    struct Case {
        qint64 size;
        bool copied;
    };
    // A transport log of exactly kMaxLogBytes is sent as the file itself. One byte more is sent as
    // a copy of its last kMaxLogBytes, which drops the leading 'F'.
    for (const Case& c :
         {Case{FeedbackDlg::kMaxLogBytes, false}, Case{FeedbackDlg::kMaxLogBytes + 1, true}}) {
        SCOPED_TRACE(c.size);
        QFile log(m_folder.filePath("libcom-printer.log"));
        log.open(QIODevice::WriteOnly);
        QByteArray bytes(int(c.size), 'l');
        bytes[0] = 'F';
        log.write(bytes);
        log.close();
        QStringList files;
        // These temporary files receive the tails, and the paths in files point into them while
        // they live.
        QTemporaryFile uiTail, transportTail;
        FeedbackDlg::getLogFiles(files, uiTail, transportTail);
        ASSERT_EQ(files.size(), 2);
        QFile uiSent(files[0]);
        uiSent.open(QIODevice::ReadOnly);
        const QByteArray sent = uiSent.readAll();
        EXPECT_EQ(sent.size(), FeedbackDlg::kMaxLogBytes);
        EXPECT_TRUE(sent.endsWith('E'));
        EXPECT_EQ(files[1] == log.fileName(), !c.copied);
        QFile logSent(files[1]);
        logSent.open(QIODevice::ReadOnly);
        const QByteArray tail = logSent.readAll();
        EXPECT_EQ(tail.size(), FeedbackDlg::kMaxLogBytes);
        EXPECT_EQ(tail.startsWith('F'), !c.copied);
    }
    // appTempDir is a shared setting and is put back for later tests.
    PathMgr::instance()->appTempDir = saved;
}

TEST_F(FeedbackDlgTest, OpensOnlyWhenTheServerGreets) {
    CfgFeedback& account = ConfigMgr::instance()->feedbackCfg;
    account.host = "127.0.0.1";
    account.timeoutMs = 3000;
    {
        SCOPED_TRACE("no server");
        // A free port with nothing listening, so the connection is refused.
        account.port = qxtest::freePort();
        FeedbackDlg form(nullptr);
        // The checking dialog may show for a moment before the refusal.
        BoxScript boxes({BoxScript::click("OK")});
        EXPECT_EQ(form.exec(), 0);
        ASSERT_FALSE(boxes.seen.empty());
        EXPECT_EQ(boxes.seen.back().className, "QMessageBox");
        EXPECT_TRUE(
            boxes.seen.back().text.startsWith("An error occurred while accessing the server. "))
            << boxes.seen.back().text.toStdString();
    }
    {
        SCOPED_TRACE("a greeting of 421");
        QTcpServer peer;
        peer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&peer, &QTcpServer::newConnection,
                         [&] { peer.nextPendingConnection()->write("421 busy\r\n"); });
        account.port = peer.serverPort();
        FeedbackDlg form(nullptr);
        // The checking dialog may close before it is seen: only a message
        // box is answered.
        BoxScript boxes({okIfBox(), okIfBox()});
        EXPECT_EQ(form.exec(), 0);
        ASSERT_FALSE(boxes.seen.empty());
        EXPECT_EQ(boxes.seen.back().text,
                  QString("An error occurred while accessing the server. The mail server "
                          "refused the request (reply 421)."));
    }
}

// Every word of a failure is in the interface's language: the reason the
// mail server gave is told in German too, not in the toolkit's English.
TEST_F(FeedbackDlgTest, AFailureIsToldWhollyInTheInterfacesLanguage) {
    // The text environment is saved so English can be put back at the end.
    const TextEnv english = TextMgr::env();
    TextMgr::setEnv({[] { return QStringLiteral("de_DE"); },
                     [] { return QStringLiteral(QX_APP_DIR "/data"); },
                     [](const QString&) { return false; }});
    TextMgr::retranslate();
    // The opening sentence comes from the German table, and the assertion below pins that the
    // table was loaded.
    const QString opening = TextMgr::get(TextId::MsgErrorOccurredWhileAccessing);
    ASSERT_EQ(opening,
              QString::fromUtf8("Beim Zugriff auf den Server ist ein Fehler aufgetreten."));

    QTcpServer peer;
    peer.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&peer, &QTcpServer::newConnection,
                     [&] { peer.nextPendingConnection()->write("421 busy\r\n"); });
    struct Case {
        const char* name;
        int port;
        QString reason;
    };
    const Case cases[] = {
        {"no server", qxtest::freePort(),
         QString::fromUtf8("Der Mailserver hat die Verbindung abgelehnt.")},
        {"a greeting of 421", peer.serverPort(),
         QString::fromUtf8("Der Mailserver hat die Anfrage abgelehnt (Antwort 421).")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        accountAt(c.port, 3000);
        FeedbackDlg form(nullptr);
        BoxScript boxes({okIfBox(), okIfBox()});
        EXPECT_EQ(form.exec(), 0);
        ASSERT_FALSE(boxes.seen.empty());
        // The failure reads as the opening, one blank, then the reason, and both parts must be
        // German.
        EXPECT_EQ(boxes.seen.back().text, opening + " " + c.reason);
    }
    TextMgr::setEnv(english);
    TextMgr::retranslate();
}

// A mail server that cannot be reached: the checking dialog shows until the
// account's time-out while the window goes on answering, and the failure is
// told; the form does not open.
TEST_F(FeedbackDlgTest, AnUnreachableServerKeepsTheWindowAnsweringWhileChecked) {
    qxtest::UnreachableServer server;
    ASSERT_NE(server.port(), 0);
    // A time-out of 1500 ms; the elapsed check below allows 100 ms of slack under it.
    accountAt(server.port(), 1500);
    FeedbackDlg form(nullptr);
    QString checking;
    BoxScript boxes({[&](QWidget* w) {
                         if (auto* label = w->findChild<QLabel*>())
                             checking = label->text();
                     },
                     BoxScript::click("OK")});
    // The watchdog records the longest gap between event-loop turns while exec waits on the check.
    GuiWatchdog dog;
    dog.start();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(form.exec(), 0);
    const qint64 took = clock.elapsed();
    dog.stop();
    EXPECT_TRUE(checking.contains("Checking network connection...")) << checking.toStdString();
    // Two windows are expected: the checking dialog, whose label text is read, then the failure
    // box.
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_TRUE(boxes.seen[1].text.startsWith("An error occurred while accessing the server. "))
        << boxes.seen[1].text.toStdString();
    EXPECT_GE(took, 1400);
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
}

// The server greets the check and cannot be reached for the mail itself:
// the progress dialog shows while the send tries, the window answers, and
// the failure is told with the form kept open and filled.
TEST_F(FeedbackDlgTest, ASendToAnUnreachableServerKeepsTheWindowAnswering) {
    // This server sends the 220 greeting, so the check passes and only the send fails.
    qxtest::UnreachableServer server("220 ready\r\n");
    ASSERT_NE(server.port(), 0);
    accountAt(server.port(), 1500);
    FeedbackDlg form(nullptr);
    GuiWatchdog dog;
    bool progressShown = false;
    QString failure;
    BoxScript boxes;
    BoxScript::Step tellFailure;
    const BoxScript::Step fill = [&](QWidget* w) {
        auto* f = qobject_cast<FeedbackDlg*>(w);
        if (!f) {
            // Re-adds itself so the next window, the form, still gets this step.
            boxes.add(fill); // the checking dialog, gone again
            return;
        }
        P::title(*f)->setText("Slow");
        P::content(*f)->setPlainText("It hangs.");
        dog.start();
        // Submit is clicked after this step returns, so the send runs from the form's own event
        // loop and not from inside the script.
        QTimer::singleShot(0, f, [f] {
            for (QPushButton* b : f->findChildren<QPushButton*>())
                if (b->text() == "Submit")
                    b->click();
        });
        boxes.add([&, f](QWidget* w) {
            progressShown = qobject_cast<FeedbackProgDlg*>(w) != nullptr;
            // Any window other than a message box puts this step back, so the failure box is still
            // answered when it comes.
            boxes.add(tellFailure = [&, f](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box) {
                    boxes.add(tellFailure); // the form, in front again
                    return;
                }
                failure = box->text();
                dog.stop();
                BoxScript::click("OK")(w);
                // Rejecting on the next loop turn closes the form after the box has gone, and exec
                // returns Rejected.
                QTimer::singleShot(0, f, &QDialog::reject);
            });
        });
    };
    boxes.add(fill);
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_TRUE(server.greeted());
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(failure.startsWith("Errors occurred while sending feedback. "))
        << failure.toStdString();
    EXPECT_EQ(P::title(form)->text(), "Slow") << "the form keeps its fields";
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
}

TEST_F(FeedbackDlgTest, AFeedbackMailReachesTheServer) {
    qxtest::MailServer server;
    ASSERT_TRUE(server.ready());
    CfgFeedback& account = ConfigMgr::instance()->feedbackCfg;
    account.host = "127.0.0.1";
    account.port = server.port();
    account.mailbox = qxtest::kMailUser;
    account.password = qxtest::kMailPassword;
    account.timeoutMs = 10000;
    FeedbackDlg form(nullptr);
    // A 20000-byte file is attached through the picker so the mail carries one attachment.
    const QString attached = fileOf("screenshot.png", 20000);
    FeedbackDlg::setFilePicker([&](QWidget*, const QString&) { return attached; });
    QImage progressShot;
    // The checking dialog may be gone before it is seen; the form comes next.
    bool filled = false;
    BoxScript boxes;
    const BoxScript::Step fill = [&](QWidget* w) {
        auto* f = qobject_cast<FeedbackDlg*>(w);
        if (!f) {
            boxes.add(fill);
            return;
        }
        filled = true;
        // A non-ASCII title checks that the subject arrives intact at the server.
        P::title(*f)->setText("Grüße");
        P::content(*f)->setPlainText("Works well.");
        P::addFile(*f);
        QTimer::singleShot(0, f->findChild<QPushButton*>(), [f] {
            for (QPushButton* b : f->findChildren<QPushButton*>())
                if (b->text() == "Submit")
                    b->click();
        });
        // If the progress dialog shows, it is grabbed and the following thanks box is answered.
        // Otherwise the thanks box came first and is answered here.
        boxes.add([&](QWidget* w) {
            if (qobject_cast<FeedbackProgDlg*>(w)) {
                progressShot = w->grab().toImage();
                boxes.add(okIfBox()); // the thanks
            } else {
                okIfBox()(w);
            }
        });
    };
    boxes.add(fill);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(filled);
    ASSERT_EQ(server.messages(), 1);
    const QJsonObject mail = server.summary(0);
    EXPECT_EQ(mail["subject"].toString(), QString("Suggestion: Grüße"));
    EXPECT_TRUE(mail["html"].toString().contains("Works well."));
    EXPECT_EQ(mail["attachments"].toArray().size(), 1);
    EXPECT_EQ(P::title(form)->text(), QString("Grüße")) << "the form keeps its fields";
    // The grab only exists when the progress dialog stayed long enough to be seen.
    if (!progressShot.isNull()) {
        progressShot.save("feedback-progress.png");
        // 360, 400 or 480 px by font size.
        const int widths[] = {360, 400, 480};
        // The index assumes fontSize returns 0, 1 or 2.
        EXPECT_EQ(P::progress(form)->bar()->width(), widths[UiStateMgr::instance()->fontSize()]);
    }
}

// Escape on the progress asks whether to stop the send; the mail server
// holds its answer meanwhile and then takes the mail. The send has ended,
// the form closes with its thanks, and the question, about nothing now, goes
// too: a question left open would stop nothing with its Yes.
TEST_F(FeedbackDlgTest, TheStopQuestionGoesOnceTheSendHasEnded) {
    // With hold, the server keeps its answer until a file named release appears.
    qxtest::MailServer server({"--hold"});
    ASSERT_TRUE(server.ready());
    accountAt(server.port(), 10000);
    CfgFeedback& account = ConfigMgr::instance()->feedbackCfg;
    account.mailbox = qxtest::kMailUser;
    account.password = qxtest::kMailPassword;
    FeedbackDlg form(nullptr);
    bool thanked = false;
    bool askedToStop = false;
    // The question's predicate is the thanks, so whether the question stayed open after that can
    // be checked.
    LeftOpenQuestion question([&] { return thanked; });
    BoxScript boxes;
    BoxScript::Step thanks = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->text().startsWith("Thank you")) {
            // Re-adds itself until the box whose text starts with Thank you comes up.
            boxes.add(thanks); // the form or the progress, in front again
            return;
        }
        thanked = true;
        BoxScript::click("OK")(w);
    };
    const BoxScript::Step fill = [&](QWidget* w) {
        auto* f = qobject_cast<FeedbackDlg*>(w);
        if (!f) {
            boxes.add(fill); // the checking dialog
            return;
        }
        P::title(*f)->setText("Escape");
        P::content(*f)->setPlainText("Pressed while it sends.");
        // Submit on the next loop turn, as above, so the form's loop runs the send.
        QTimer::singleShot(0, f, [f] {
            for (QPushButton* b : f->findChildren<QPushButton*>())
                if (b->text() == "Submit")
                    b->click();
        });
        boxes.add([&](QWidget* w) {
            ASSERT_TRUE(qobject_cast<FeedbackProgDlg*>(w));
            // After this step returns: the question waits in a loop of its
            // own, and the script answers it from there.
            QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        });
        // Answering the question writes the release file, which lets the held server take the mail
        // so the send ends.
        boxes.add(question.take([&] {
            askedToStop = true;
            QFile release(server.file("release"));
            release.open(QIODevice::WriteOnly);
        }));
        boxes.add(thanks);
    };
    boxes.add(fill);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(askedToStop);
    EXPECT_TRUE(thanked);
    EXPECT_EQ(server.messages(), 1);
    // The question must not stay open after the thanks.
    EXPECT_FALSE(question.outlived()) << "the question stayed after the send had ended";
    EXPECT_FALSE(question.open());
}

} // namespace
