// The mail client against a real mail server on loopback (Debian's aiosmtpd,
// run by Python) and against a scripted peer for the faults.

#include "src/back/SmtpClient.h"

#include "src/back/NetFetch.h"

#include "support/MailServer.h"
#include "support/QtApp.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using qxtest::kMailPassword;
using qxtest::kMailUser;
using qxtest::MailServer;
const char* const kUser = kMailUser;
const char* const kPassword = kMailPassword;

// What a client reported, waited for up to `ms`.
struct Outcome {
    // Holds defaults until a done arrives: a code of -1 means none came. doneCount counts every
    // done, so a test can catch a second one.
    bool done = false;
    int code = -1;
    QString msg;
    std::vector<int> progress;
    int doneCount = 0;
};

// Connects to done before calling start, so a done emitted inside the call itself is caught. The
// loop then runs until done or until the `ms` timer quits it, and a timer quit leaves `done`
// false. Both handlers hold `out` and `loop` by reference, so they are cut off before returning; a
// late done cannot then write into a finished call's locals.
template <class Start>
Outcome runClient(SmtpClient& client, Start start, int ms = 20000) {
    Outcome out;
    QEventLoop loop;
    const auto onDone = QObject::connect(&client, &SmtpClient::done, &loop,
                                         [&](SmtpClient::Errno code, const QString& msg) {
                                             out.done = true;
                                             out.code = code;
                                             out.msg = msg;
                                             ++out.doneCount;
                                             loop.quit();
                                         });
    const auto onProgress = QObject::connect(&client, &SmtpClient::progressUpdated, &loop,
                                             [&](int percent) { out.progress.push_back(percent); });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    start();
    // A done emitted during start() has already quit a loop that was not running, so exec() would
    // only wait for the timer.
    if (!out.done)
        loop.exec();
    QObject::disconnect(onDone);
    QObject::disconnect(onProgress);
    return out;
}

// Lets events run for `ms`.
void spin(int ms) {
    // Lets late events arrive before a check, such as a second done or a peer's last bytes.
    // processEvents waits at most 10 ms per call, so the loop ends close to `ms`.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Lowercase hex MD5, compared with the md5 field of the server's summary of each part.
QString md5Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

class SmtpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ensureQtApp(); }

    // A file of `size` bytes (not all alike) in the test's folder.
    QString attachment(const QString& name, int size) {
        // Byte i is (7i + size) mod 256, so files of different sizes differ from their first byte.
        // For example, size 57 starts 57, 64, 71. Size 0 writes an empty file. The digest is kept
        // under the bare name and the full path is returned.
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 7 + size) & 0xff);
        QFile f(m_files.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        m_md5[name] = md5Of(bytes);
        return f.fileName();
    }

    // Holds every attachment for one test and is removed with the fixture. m_md5 maps a file name
    // to the digest of what was written.
    QTemporaryDir m_files;
    QMap<QString, QString> m_md5;
};

TEST_F(SmtpClientTest, DeliversAMailWithItsAttachmentsAfterALogin) {
    MailServer server;
    ASSERT_TRUE(server.ready()) << "aiosmtpd did not start";
    SmtpClient client(kUser, kPassword, "127.0.0.1", server.port(), 10000);
    QStringList files;
    // 57 bytes encode to exactly one 76-character base64 line and 14592 is 256 such groups. Each
    // size is paired with one byte more, and 0 gives an empty part.
    const int sizes[] = {0, 57, 58, 14592, 14593};
    for (int size : sizes)
        files << attachment(QStringLiteral("größe-%1.bin").arg(size), size);
    // The middle line is a lone dot, which SMTP dot-stuffing doubles on the wire and the receiver
    // must turn back into one.
    const QString body = QStringLiteral("<p>Grüße</p>\n.\n<p>after a lone dot</p>");
    const Outcome out = runClient(client, [&] {
        EXPECT_TRUE(client.sendMail(kUser, QStringLiteral("Suggestion: Grüße"), body, files));
    });
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.code, 0) << out.msg.toStdString();
    // Progress must rise strictly at every step, and its first value must be above 0.
    ASSERT_FALSE(out.progress.empty());
    for (size_t i = 0; i < out.progress.size(); ++i) {
        EXPECT_GT(out.progress[i], i ? out.progress[i - 1] : 0);
    }

    ASSERT_EQ(server.messages(), 1);
    const QJsonObject mail = server.summary(0);
    EXPECT_EQ(mail["subject"].toString(), QStringLiteral("Suggestion: Grüße"));
    // The body with its line ends as SMTP has them; the lone dot is back to
    // one. The line end before the next boundary belongs to the boundary.
    EXPECT_EQ(mail["html"].toString().toStdString(),
              (QString(body).replace("\n", "\r\n") + "\r\n").toStdString());
    const QJsonArray parts = mail["attachments"].toArray();
    ASSERT_EQ(parts.size(), 5);
    for (int i = 0; i < parts.size(); ++i) {
        const QJsonObject part = parts[i].toObject();
        const QString name = QStringLiteral("größe-%1.bin").arg(sizes[i]);
        EXPECT_EQ(part["name"].toString(), name);
        EXPECT_EQ(part["size"].toInt(), sizes[i]);
        EXPECT_EQ(part["md5"].toString(), m_md5[name]) << name.toStdString();
    }
    // On an unencrypted loopback connection the login is expected to be recorded by the server as
    // a plain one.
    EXPECT_TRUE(QFile::exists(server.file("auth-plain")));
}

TEST_F(SmtpClientTest, EncryptsWithStartTlsBeforeTheLogin) {
    QTemporaryDir keys;
    const QString cert = keys.filePath("cert.pem"), key = keys.filePath("key.pem");
    // Makes a self-signed certificate for 127.0.0.1. The subjectAltName IP entry lets a connection
    // to the bare address pass name checks. -nodes leaves the key unencrypted, so the server can
    // load it without a passphrase.
    const int made =
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                      key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                                      "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_EQ(made, 0) << "openssl could not make a certificate";
    MailServer server({"--starttls", cert, key});
    ASSERT_TRUE(server.ready());
    SmtpClient client(kUser, kPassword, "127.0.0.1", server.port(), 10000);
    // Trusts the self-signed certificate, without which the TLS handshake would fail verification.
    client.setCaFile(cert);
    const Outcome out = runClient(client, [&] {
        EXPECT_TRUE(client.sendMail(kUser, "Problem: over TLS", "<p>hello</p>", {}));
    });
    EXPECT_EQ(out.code, 0) << out.msg.toStdString();
    EXPECT_EQ(server.messages(), 1);
    EXPECT_TRUE(QFile::exists(server.file("auth-encrypted")));
    // The login must come only after STARTTLS, never before it.
    EXPECT_FALSE(QFile::exists(server.file("auth-plain")));
}

// A peer that answers each command line with the next line of its script.
// An answer "<close>" closes the connection; an empty one says nothing. The
// message after "354" is gathered up to its end, which takes the next answer.
class ScriptedPeer : public QObject {
public:
    // Listening on port 0 lets the system pick a free loopback port, which port() reports. Only
    // the latest connection is kept. With splitGreeting the greeting's first line goes at once and
    // the rest 200 ms later, so a reply arrives in two reads.
    ScriptedPeer(QByteArray greeting, std::vector<QByteArray> answers, bool splitGreeting = false)
        : m_greeting(std::move(greeting)), m_answers(std::move(answers)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this, splitGreeting] {
            m_client = m_server.nextPendingConnection();
            QObject::connect(m_client, &QTcpSocket::readyRead, this, [this] { onData(); });
            if (!splitGreeting) {
                m_client->write(m_greeting);
                return;
            }
            const int half = m_greeting.indexOf('\n') + 1;
            m_client->write(m_greeting.left(half));
            QTimer::singleShot(200, this, [this, half] {
                // The guard skips the write if no connection has been taken.
                if (m_client)
                    m_client->write(m_greeting.mid(half));
            });
        });
    }
    int port() const { return m_server.serverPort(); }
    // Every command line received, in order and with its line end. `message` collects the bytes
    // after a 354 go-ahead, up to and including the terminating dot line.
    QByteArray commands;
    QByteArray message;
    bool messageEnded = false;

private:
    // Each call uses up one script entry, and calls past the end say nothing. An empty entry uses
    // a turn without writing, which scripts a silence.
    void answer() {
        if (m_next >= m_answers.size())
            return;
        const QByteArray reply = m_answers[m_next++];
        if (reply == "<close>")
            m_client->disconnectFromHost();
        else if (!reply.isEmpty())
            m_client->write(reply);
    }
    // Bytes pile up in m_pending and are cut at each '\n'. In message mode, everything read goes
    // into `message` until it ends with CRLF.CRLF, and only then is the next answer sent.
    void onData() {
        m_pending += m_client->readAll();
        for (;;) {
            if (m_inMessage) {
                message += m_pending;
                m_pending.clear();
                if (message.endsWith("\r\n.\r\n")) {
                    m_inMessage = false;
                    messageEnded = true;
                    answer();
                }
                return;
            }
            const int feed = m_pending.indexOf('\n');
            if (feed < 0)
                return;
            const QByteArray line = m_pending.left(feed + 1);
            m_pending.remove(0, feed + 1);
            commands += line;
            // Both flags are read before answer() moves m_next on: goAhead looks at the reply
            // about to be sent to this line. Message mode starts only when DATA is answered with
            // 354, so untilData("") never enters it.
            const bool data = line.startsWith("DATA");
            const bool goAhead = m_next < m_answers.size() && m_answers[m_next].startsWith("354");
            answer();
            m_inMessage = data && goAhead;
        }
    }

    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
    QByteArray m_greeting;
    std::vector<QByteArray> m_answers;
    size_t m_next = 0;
    QByteArray m_pending;
    bool m_inMessage = false;
};

// A two-line EHLO reply that offers AUTH LOGIN.
const QByteArray kEhlo = "250-peer\r\n250 AUTH LOGIN\r\n";
// Answers up to the go-ahead for the message, after a login.
std::vector<QByteArray> untilData(QByteArray dataAnswer = "354 go\r\n") {
    return {kEhlo,        "334 VXNlcm5hbWU6\r\n", "334 UGFzc3dvcmQ6\r\n",
            "235 ok\r\n", "250 ok\r\n",           "250 ok\r\n",
            dataAnswer};
}

TEST_F(SmtpClientTest, JudgesEachReplyOnceItHasArrivedWhole) {
    struct Case {
        const char* name;
        QByteArray greeting;
        bool split;
        std::vector<QByteArray> answers;
        bool test; // a connection test, else a mail
        int code;
        const char* msg;
    };
    std::vector<QByteArray> wrongPassword = untilData();
    wrongPassword[3] = "535 no\r\n";
    // The 354 and the 250 for the message come in one write. The empty entry keeps silent at the
    // message's end, and the 221 answers QUIT.
    std::vector<QByteArray> together = untilData("354 go\r\n250 queued\r\n");
    together.push_back("");
    together.push_back("221 bye\r\n");
    std::vector<QByteArray> normal = untilData();
    normal.push_back("250 queued\r\n");
    normal.push_back("221 bye\r\n");
    // The connection tests get no answers: they end on the greeting alone. A code of 1 is a
    // refusal, with the reply code named in the text.
    const Case cases[] = {
        {"two-line greeting at once", "220-hello\r\n220 ready\r\n", false, {}, true, 0, ""},
        {"two-line greeting in two writes", "220-hello\r\n220 ready\r\n", true, {}, true, 0, ""},
        {"a whole mail", "220 ready\r\n", false, normal, false, 0, ""},
        {"a wrong password", "220 ready\r\n", false, wrongPassword, false, 1,
         "The mail server refused the request (reply 535)."},
        {"a refusing greeting",
         "554 go away\r\n",
         false,
         {},
         false,
         1,
         "The mail server refused the request (reply 554)."},
        {"354 and 250 together", "220 ready\r\n", false, together, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(c.greeting, c.answers, c.split);
        SmtpClient client(kUser, kPassword, "127.0.0.1", peer.port(), 3000);
        const Outcome out = runClient(client, [&] {
            if (c.test)
                EXPECT_TRUE(client.testHost());
            else
                EXPECT_TRUE(client.sendMail("someone@quovin3d.example", "Subject",
                                            "<p>line</p>\n.\n<p>end</p>", {}));
        });
        ASSERT_TRUE(out.done);
        EXPECT_EQ(out.code, c.code) << out.msg.toStdString();
        EXPECT_EQ(out.msg, QString::fromLatin1(c.msg));
        // Lets stray socket events run, so a second done would be counted.
        spin(50);
        EXPECT_EQ(out.doneCount, 1);
        if (!c.test && c.code == 0) {
            EXPECT_TRUE(peer.commands.endsWith("QUIT\r\n")) << peer.commands.toStdString();
            // The lone dot of the body arrives doubled, and the message whole.
            EXPECT_TRUE(peer.message.contains("\r\n..\r\n"));
            EXPECT_TRUE(
                peer.message.endsWith("--#EA540C9998614F799F2D086C8B937BF9--\r\n\r\n.\r\n"));
        }
    }
}

TEST_F(SmtpClientTest, SilenceClosesAndMissingFilesEndTheSend) {
    {
        SCOPED_TRACE("silence after DATA");
        // The peer keeps silent after DATA. With a 400 ms time-out, the client must give up long
        // before the 5 s limit.
        ScriptedPeer peer("220 ready\r\n", untilData(""));
        SmtpClient client(kUser, kPassword, "127.0.0.1", peer.port(), 400);
        QElapsedTimer clock;
        clock.start();
        const Outcome out = runClient(client, [&] { client.sendMail(kUser, "s", "b", {}); });
        EXPECT_EQ(out.code, 1);
        EXPECT_TRUE(out.msg.contains("did not answer")) << out.msg.toStdString();
        EXPECT_LT(clock.elapsed(), 5000);
    }
    {
        SCOPED_TRACE("a close during the message");
        // The peer closes the connection instead of accepting the finished message.
        std::vector<QByteArray> answers = untilData();
        answers.push_back("<close>");
        ScriptedPeer peer("220 ready\r\n", answers);
        SmtpClient client(kUser, kPassword, "127.0.0.1", peer.port(), 3000);
        const Outcome out = runClient(client, [&] { client.sendMail(kUser, "s", "b", {}); });
        EXPECT_EQ(out.code, 1);
        EXPECT_FALSE(out.msg.isEmpty());
    }
    {
        SCOPED_TRACE("a missing first attachment");
        ScriptedPeer peer("220 ready\r\n", untilData());
        SmtpClient client(kUser, kPassword, "127.0.0.1", peer.port(), 3000);
        const QString missing = m_files.filePath("missing.bin");
        const Outcome out = runClient(client, [&] { client.sendMail(kUser, "s", "b", {missing}); });
        // A code of 2 marks an unreadable attachment. The peer later sees only the bytes below
        // before QUIT: no header and no body.
        EXPECT_EQ(out.code, 2);
        EXPECT_EQ(out.msg, QString("The attached file %1 could not be read.").arg(missing));
        spin(100);
        EXPECT_EQ(peer.message, QByteArray("\r\n\r\nQUIT\r\n")) << "nothing of the message";
    }
    {
        SCOPED_TRACE("stopSend while the message is written");
        ScriptedPeer peer("220 ready\r\n", untilData());
        SmtpClient client(kUser, kPassword, "127.0.0.1", peer.port(), 3000);
        // 4 MiB makes the write span many progress updates. stopSend runs on the first one, and no
        // done may follow within the 3 s wait.
        const QString big = attachment("big.bin", 4 << 20);
        bool stopped = false;
        QObject::connect(&client, &SmtpClient::progressUpdated, &client, [&] {
            if (!stopped) {
                stopped = true;
                client.stopSend();
            }
        });
        const Outcome out = runClient(
            client, [&] { client.sendMail(kUser, "s", "b", {big}); }, 3000);
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(out.done) << "a cancelled send says nothing";
    }
}

// The caller's thread is the window's: a server that cannot be reached must
// not hold it for the time-out. The attempt ends through done instead.
TEST_F(SmtpClientTest, AnUnreachableServerFailsThroughDoneWithoutHoldingTheCaller) {
    qxtest::UnreachableServer server;
    ASSERT_NE(server.port(), 0);
    for (bool test : {true, false}) {
        SCOPED_TRACE(test ? "connection test" : "mail");
        // The 1500 ms time-out sets when done may come: not before about 1400 ms (timer slack),
        // and not as late as 5 s.
        SmtpClient client(kUser, kPassword, "127.0.0.1", server.port(), 1500);
        qint64 callMs = -1;
        QElapsedTimer clock;
        const Outcome out = runClient(client, [&] {
            clock.start();
            EXPECT_TRUE(test ? client.testHost() : client.sendMail(kUser, "s", "b", {}));
            callMs = clock.elapsed();
        });
        const qint64 doneMs = clock.elapsed();
        // Well within the time-out it would wait for the connection.
        EXPECT_LT(callMs, 1000) << "the call waited for the connection";
        ASSERT_TRUE(out.done);
        EXPECT_EQ(out.code, 1);
        EXPECT_TRUE(out.msg.contains("could not be reached")) << out.msg.toStdString();
        EXPECT_GE(doneMs, 1400);
        EXPECT_LT(doneMs, 5000);
    }
}

TEST_F(SmtpClientTest, AddressesThatWouldInjectCommandsAreRefusedBeforeConnecting) {
    // One peer serves all three addresses, which carry a CRLF with a second command, a stray '<'
    // or a trailing newline. sendMail returns false, and done still reports code 1. No command may
    // ever reach the peer.
    ScriptedPeer peer("220 ready\r\n", untilData());
    for (const char* recipient :
         {"a@b.example>\r\nRCPT TO:<c@d.example", "a<b@c.example", "a@b.example\n"}) {
        SmtpClient client(kUser, kPassword, "127.0.0.1", peer.port(), 3000);
        const Outcome out =
            runClient(client, [&] { EXPECT_FALSE(client.sendMail(recipient, "s", "b", {})); });
        EXPECT_EQ(out.code, 1);
    }
    spin(50);
    EXPECT_TRUE(peer.commands.isEmpty());
}

// A server in a domain reserved for examples is the placeholder of an
// unconfigured build: refused at once, with no name lookup and no socket.
TEST_F(SmtpClientTest, PlaceholderServersAreNeverLookedUp) {
    // Case changes, the root's trailing dot and the bare name "invalid" must all be caught.
    for (const char* host :
         {"smtp.quovin3d.example", "Mail.Quovin3D.EXAMPLE", "smtp.quovin3d.example.", "invalid"}) {
        SCOPED_TRACE(host);
        SmtpClient client(kUser, kPassword, host, 25, 3000);
        // The client's socket is a QObject child of it; watching its state shows whether any
        // lookup or connection began.
        auto* socket = client.findChild<QAbstractSocket*>();
        ASSERT_TRUE(socket);
        std::vector<QAbstractSocket::SocketState> states;
        QObject::connect(socket, &QAbstractSocket::stateChanged,
                         [&](QAbstractSocket::SocketState s) { states.push_back(s); });
        for (bool test : {true, false}) {
            const Outcome out = runClient(client, [&] {
                EXPECT_FALSE(test ? client.testHost() : client.sendMail(kUser, "s", "b", {}));
            });
            // For each host, both kinds of call refuse once, with the same text.
            EXPECT_EQ(out.doneCount, 1);
            EXPECT_EQ(out.code, 1);
            EXPECT_EQ(out.msg,
                      QString("No mail server is configured: %1 is a placeholder.").arg(host));
        }
        spin(20);
        EXPECT_TRUE(states.empty()) << "the socket never left its unconnected state";
    }
    // A web address in such a domain, written with the root's dot, is one too.
    EXPECT_TRUE(NetFetch::isPlaceholder("https://www.quovin3d.example./adInfo1"));
    // A name that only contains such a word is a real one.
    EXPECT_FALSE(NetFetch::isPlaceholderHostName("example.com"));
    // Only whole labels count: "invalidation" is not "invalid".
    EXPECT_FALSE(NetFetch::isPlaceholderHostName("mail.invalidation.net"));
}

TEST_F(SmtpClientTest, APasswordCrossesPlainTcpOnlyToThisMachine) {
    struct Case {
        const char* host;
        bool plainLogin;
    };
    // Loopback addresses anywhere in 127/8, "localhost" and ::1 allow a plain login. A private LAN
    // address or a named host does not.
    const Case cases[] = {{"127.0.0.1", true},     {"127.9.9.9", true},
                          {"localhost", true},     {"::1", true},
                          {"192.168.1.20", false}, {"mail.quovin3d.example", false},
                          {"10.0.0.1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(SmtpClient::mayLogInWithoutEncryption(c.host), c.plainLogin) << c.host;
}

} // namespace
