/*
 * Sends one mail, or tests a host, through an SMTP dialogue driven by socket signals on the Qt
 * event loop. sendMail and testHost reset the client and connect through connectToServer.
 * onReadyRead and takeReply gather each server reply, and judge weighs it against m_state, sends
 * the next command and restarts the single reply timer. After DATA, sendData streams the message
 * piece by piece from getNextData, waiting in a nested event loop until each piece is written. A
 * session ends through finish, fail or onFileError, each emitting done, or silently through
 * stopSend; m_stopped then makes late socket signals do nothing.
 */
#include "src/back/SmtpClient.h"

#include "src/back/NetFetch.h"
#include "src/back/TextMgr.h"

#include "qxmesh/src/Log.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {

// Marks the parts of the multipart message: "--" before it opens each part, and "--" after it as
// well closes the last one.
const char kBoundary[] = "#EA540C9998614F799F2D086C8B937BF9";
// One Base64 line of an attachment, and the most lines of one piece.
const int kBlockBytes = 57;
// At 57 bytes a line, one piece carries at most 256 × 57 = 14,592 file bytes, as 256 Base64 lines
// of 76 characters each.
const int kBlocksPerPiece = 256;

// States of the dialogue, each named by what it waits for.
enum State {
    // Kept as plain ints in m_state. S_TEST_GREETING ends the session at the greeting, and
    // S_ENCRYPTING waits for the encrypted signal rather than for a reply line.
    S_TEST_GREETING = 0,
    S_GREETING = 1,
    S_EHLO = 2,
    S_USER = 3,
    S_PASSWORD = 4,
    S_LOGIN = 5,
    S_MAIL_FROM = 6,
    S_RCPT_TO = 7,
    S_DATA = 8,
    S_MESSAGE = 9,
    S_QUIT = 10,
    S_STARTTLS = 11,
    S_ENCRYPTING = 12,
};

// Wording for log lines only. States of one phase share one text, and the default also covers
// S_QUIT.
const char* waitingFor(int state) {
    switch (state) {
    case S_TEST_GREETING:
    case S_GREETING:
        return "the greeting";
    case S_EHLO:
        return "the answer to EHLO";
    case S_STARTTLS:
        return "the answer to STARTTLS";
    case S_ENCRYPTING:
        return "the encryption";
    case S_USER:
    case S_PASSWORD:
    case S_LOGIN:
        return "the login";
    case S_MAIL_FROM:
        return "the sender's acceptance";
    case S_RCPT_TO:
        return "the recipient's acceptance";
    case S_DATA:
        return "the go-ahead for the message";
    case S_MESSAGE:
        return "the message's acceptance";
    default:
        return "the answer to QUIT";
    }
}

// An address goes into MAIL FROM or RCPT TO between angle brackets: line
// breaks or brackets of its own would end the command early.
bool fitAddress(const QString& address) {
    for (const QChar c : address) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('<') ||
            c == QLatin1Char('>'))
            return false;
    }
    return true;
}

// Every line of a message starting with "." gets a second one, so that no
// line of it reads as the end of the DATA phase. A piece always starts at a
// line's start.
QByteArray stuffDots(QByteArray piece) {
    // Example: "a\n.b" becomes "a\n..b". With CRLF line ends, "\n" stands right before each line's
    // first byte, so this one replacement covers every line but the first.
    piece.replace("\n.", "\n..");
    if (piece.startsWith('.'))
        piece.prepend('.');
    return piece;
}

// The body's line ends as SMTP has them.
QByteArray crlfLines(QByteArray text) {
    // The order matters: CRLF is folded first so that it is not doubled. For example,
    // "a\rb\r\nc\n" becomes "a\nb\nc\n" and then "a\r\nb\r\nc\r\n".
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace("\n", "\r\n");
    return text;
}

} // namespace

// The socket is a child of this object. The sslErrors handler never ignores an error, so any
// certificate error fails the session.
SmtpClient::SmtpClient(const QString& user, const QString& password, const QString& host, int port,
                       int timeoutMs, QObject* parent)
    : QObject(parent), m_user(user), m_password(password), m_host(host), m_port(port),
      m_timeoutMs(timeoutMs), m_socket(new QSslSocket(this)) {
    connect(m_socket, &QSslSocket::readyRead, this, &SmtpClient::onReadyRead);
    connect(m_socket, &QAbstractSocket::connected, this, &SmtpClient::onConnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &SmtpClient::onSocketError);
    connect(m_socket, &QSslSocket::encrypted, this, &SmtpClient::onEncrypted);
    connect(m_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            [this](const QList<QSslError>& errors) {
                QStringList texts;
                for (const QSslError& error : errors)
                    texts << error.errorString();
                qxmesh::logAt(qxmesh::LogLevel::Error, "SmtpClient:: %s\n",
                              texts.join(QStringLiteral("; ")).toUtf8().constData());
                fail(TextMgr::get(TextId::MsgMailCertificateUntrusted));
            });
    // One single-shot timer guards every wait, and each step restarts it with m_timeoutMs.
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &SmtpClient::onReplyTimeout);
}

SmtpClient::~SmtpClient() {
    // Set first, so that signals raised by the abort find the client stopped; no done is emitted.
    m_stopped = true;
    m_replyTimer.stop();
    m_file.close();
    m_socket->abort();
}

void SmtpClient::setCaFile(const QString& path) {
    m_caFile = path;
}

bool SmtpClient::sendMail(const QString& recipient, const QString& subject, const QString& body,
                          const QStringList& attachments) {
    m_recipient = recipient;
    m_subject = subject;
    m_body = body;
    m_attachments = attachments;
    // State and counters are set before the address check. The estimate serves only the progress
    // percentage: it sums the text sizes plus fixed amounts.
    m_state = S_GREETING;
    m_produced = 0;
    m_lastPercent = 0;
    m_estimate =
        int64_t(m_user.size()) + m_recipient.size() + m_body.size() + m_subject.size() + 571;
    for (const QString& path : m_attachments) {
        const QFileInfo info(path);
        // Each 57 file bytes become a 76-character Base64 line plus "\r\n\r\n", which is 80 bytes,
        // hence size × 80 / 57. A missing file counts as size 0.
        m_estimate += int64_t(info.size()) * 80 / 57 + info.fileName().size() + 171;
    }
    // An unfit address fails before any connection is made: done(Failed) is emitted, then false is
    // returned.
    if (!fitAddress(m_user) || !fitAddress(m_recipient)) {
        m_stopped = true;
        emit done(Failed, TextMgr::get(TextId::MsgMailAddressUnfit));
        return false;
    }
    return connectToServer();
}

bool SmtpClient::testHost() {
    // Only the greeting is awaited; judge finishes with Success on a 220 reply.
    m_state = S_TEST_GREETING;
    return connectToServer();
}

bool SmtpClient::connectToServer() {
    m_stopped = true; // the old connection ends without a word
    m_replyTimer.stop();
    m_file.close();
    m_socket->abort();
    // Everything a previous session left is dropped, so old replies are never judged and no old
    // attachment resumes.
    m_buffer.clear();
    m_writing = false;
    m_startTlsOffered = false;
    m_connecting = false;
    // The host of an unconfigured build lies in a domain reserved for
    // examples: it is refused before any name lookup.
    if (NetFetch::isPlaceholderHostName(m_host)) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "SmtpClient:: %s is a placeholder; no mail server is configured\n",
                      m_host.toUtf8().constData());
        emit done(Failed, TextMgr::get(TextId::MsgMailNoServer).arg(m_host));
        return false;
    }
    m_stopped = false;
    QSslConfiguration conf = m_socket->sslConfiguration();
    // The CA file, when set, adds its certificates to the system ones rather than replacing them.
    // The name checked on encryption is the configured host.
    if (!m_caFile.isEmpty()) {
        QList<QSslCertificate> certificates = QSslConfiguration::systemCaCertificates();
        certificates += QSslCertificate::fromPath(m_caFile);
        conf.setCaCertificates(certificates);
    }
    m_socket->setSslConfiguration(conf);
    m_socket->setPeerVerifyName(m_host);
    // The connection is made while the event loop runs; the same time-out
    // then covers the greeting. A server that cannot be reached ends in done
    // like any other failure, without holding the caller's thread.
    m_connecting = true;
    m_replyTimer.start(m_timeoutMs);
    // A plain connection is made. Encryption follows only if the server lists STARTTLS in its
    // answer to EHLO.
    m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite,
                            QAbstractSocket::AnyIPProtocol);
    return true;
}

void SmtpClient::onConnected() {
    if (m_stopped)
        return;
    // Once connected, a time-out counts as no answer, and the greeting gets a fresh, full
    // m_timeoutMs.
    m_connecting = false;
    m_replyTimer.start(m_timeoutMs);
}

void SmtpClient::stopSend() {
    // A cancel emits no done. QUIT is written only on a live connection, and abort then drops
    // anything still unsent.
    m_stopped = true;
    m_replyTimer.stop();
    m_file.close();
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write("\r\n\r\nQUIT\r\n");
        m_socket->flush();
    }
    m_socket->abort();
}

bool SmtpClient::takeReply(QString& code, QStringList& lines) {
    // Example: "250-x\r\n250 STARTTLS\r\n" yields two lines and the code "250", and is removed
    // from the buffer. With only "250-x\r\n" buffered, false is returned and the buffer is parsed
    // again from its start after more data arrives.
    lines.clear();
    int start = 0;
    for (;;) {
        const int feed = m_buffer.indexOf('\n', start);
        if (feed < 0)
            return false; // the reply's last line has not arrived yet
        QByteArray line = m_buffer.mid(start, feed - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = feed + 1;
        const QString text = QString::fromUtf8(line);
        qxmesh::logAt(qxmesh::LogLevel::Debug, "%s\n", line.constData());
        lines << text;
        // "250-…" goes on; "250 …" or a bare "250" ends the reply. Any other
        // line ends it as well and stands as the reply, which then matches
        // no code.
        const bool goesOn = text.size() > 3 && text[3] == QLatin1Char('-') && text[0].isDigit() &&
                            text[1].isDigit() && text[2].isDigit();
        if (goesOn)
            continue;
        const bool coded = text.size() == 3 || (text.size() > 3 && text[3] == QLatin1Char(' '));
        code = coded ? text.left(3) : text;
        m_buffer.remove(0, start);
        return true;
    }
}

void SmtpClient::onReadyRead() {
    m_buffer += m_socket->readAll();
    // A reply that comes while the message is being written is judged once
    // the last piece is out (see sendData).
    if (m_writing)
        return;
    QString code;
    QStringList lines;
    // One read may hold several replies. Each is judged in turn until one stops the session.
    while (!m_stopped && !m_writing && takeReply(code, lines))
        judge(code, lines);
}

void SmtpClient::judge(const QString& code, const QStringList& lines) {
    // Every reply stops the timer. The step that sends the next command starts it again, and a
    // wrong code fails the session through refused.
    m_replyTimer.stop();
    auto expect = [&](const char* wanted) {
        if (code == QLatin1String(wanted))
            return true;
        refused(code, wanted);
        return false;
    };
    switch (m_state) {
    case S_TEST_GREETING:
        if (expect("220"))
            finish(Success);
        break;
    case S_GREETING:
        if (expect("220"))
            send("EHLO localhost\r\n", S_EHLO);
        break;
    case S_EHLO: {
        if (!expect("250"))
            break;
        bool startTls = false;
        // mid(4) skips "250-" or "250 ", so a line that reads just STARTTLS turns the upgrade on.
        for (const QString& line : lines)
            startTls = startTls || line.mid(4).trimmed().compare(QLatin1String("STARTTLS"),
                                                                 Qt::CaseInsensitive) == 0;
        // The EHLO that follows encryption does not upgrade again. Without a password no login is
        // tried, and a password goes out unencrypted only to a local host.
        if (startTls && !m_socket->isEncrypted()) {
            send("STARTTLS\r\n", S_STARTTLS);
        } else if (m_password.isEmpty()) {
            send(QStringLiteral("MAIL FROM:<%1>\r\n").arg(m_user).toLatin1(), S_MAIL_FROM);
        } else if (!passwordMayBeSent()) {
            fail(TextMgr::get(TextId::MsgMailNoEncryption));
        } else {
            send("AUTH LOGIN\r\n", S_USER);
        }
        break;
    }
    case S_STARTTLS:
        if (expect("220")) {
            // The handshake ends in onEncrypted, not in a reply line; the timer covers the
            // handshake too.
            m_state = S_ENCRYPTING;
            m_replyTimer.start(m_timeoutMs);
            m_socket->startClientEncryption();
        }
        break;
    case S_USER:
        // AUTH LOGIN asks twice with 334: first for the user name, then for the password, each
        // sent as Base64 of its UTF-8.
        if (expect("334"))
            send(m_user.toUtf8().toBase64() + "\r\n", S_PASSWORD);
        break;
    case S_PASSWORD:
        if (expect("334"))
            send(m_password.toUtf8().toBase64() + "\r\n", S_LOGIN);
        break;
    case S_LOGIN:
        if (expect("235"))
            send(QStringLiteral("MAIL FROM:<%1>\r\n").arg(m_user).toLatin1(), S_MAIL_FROM);
        break;
    case S_MAIL_FROM:
        if (expect("250"))
            send(QStringLiteral("RCPT TO:<%1>\r\n").arg(m_recipient).toLatin1(), S_RCPT_TO);
        break;
    case S_RCPT_TO:
        if (expect("250"))
            send("DATA\r\n", S_DATA);
        break;
    case S_DATA:
        if (expect("354")) {
            // sendData runs nested event loops and may end the session; in that case no state is
            // set.
            sendData();
            if (!m_stopped && m_socket->state() == QAbstractSocket::ConnectedState) {
                // This is set before control returns to onReadyRead, whose loop then judges any
                // reply buffered during writing against S_MESSAGE.
                m_state = S_MESSAGE;
                m_replyTimer.start(m_timeoutMs);
            }
        }
        break;
    case S_MESSAGE:
        if (expect("250"))
            send("QUIT\r\n", S_QUIT);
        break;
    case S_QUIT:
        // Any answer to QUIT, whatever its code, counts as success.
        finish(Success);
        break;
    default:
        // Reached in S_ENCRYPTING: a reply line during the handshake is refused.
        refused(code, "");
        break;
    }
}

void SmtpClient::refused(const QString& reply, const char* wanted) {
    // The server's own words stay in the log; the user reads the code.
    qxmesh::logAt(qxmesh::LogLevel::Error, "SmtpClient:: %s while waiting for %s (%s)\n",
                  reply.toUtf8().constData(), waitingFor(m_state), wanted);
    // Example: "535" gives the refused text with 535 in it. An uncoded line, which takeReply
    // passes whole, gives the unreadable-answer text.
    const bool coded =
        reply.size() == 3 && reply[0].isDigit() && reply[1].isDigit() && reply[2].isDigit();
    fail(coded ? TextMgr::get(TextId::MsgMailRequestRefused).arg(reply)
               : TextMgr::get(TextId::MsgMailAnswerUnreadable));
}

void SmtpClient::onEncrypted() {
    if (!m_stopped && m_state == S_ENCRYPTING)
        send("EHLO localhost\r\n", S_EHLO);
}

bool SmtpClient::passwordMayBeSent() const {
    return m_socket->isEncrypted() || mayLogInWithoutEncryption(m_host);
}

bool SmtpClient::mayLogInWithoutEncryption(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void SmtpClient::send(const QByteArray& command, int nextState) {
    m_socket->write(command);
    m_socket->flush();
    // The state awaits the answer to this command, and the timer bounds that wait.
    m_state = nextState;
    m_replyTimer.start(m_timeoutMs);
}

void SmtpClient::fail(const QString& msg) {
    m_stopped = true;
    m_replyTimer.stop();
    m_file.close();
    m_socket->abort();
    // done comes last, after the session is stopped and unwritten data dropped by abort.
    emit done(Failed, msg);
}

void SmtpClient::finish(Errno code) {
    m_stopped = true;
    m_replyTimer.stop();
    // close, unlike abort, lets pending data go out before disconnecting.
    m_socket->close();
    emit done(code);
}

void SmtpClient::onReplyTimeout() {
    if (m_stopped)
        return;
    // Still connecting means the host never accepted the connection.
    if (m_connecting) {
        fail(TextMgr::get(TextId::MsgMailUnreachable).arg(m_timeoutMs));
        return;
    }
    qxmesh::logAt(qxmesh::LogLevel::Error,
                  "SmtpClient:: no answer within %d ms while waiting for %s\n", m_timeoutMs,
                  waitingFor(m_state));
    fail(TextMgr::get(TextId::MsgMailNoAnswer).arg(m_timeoutMs));
}

void SmtpClient::onSocketError() {
    // Errors that follow this client's own abort find m_stopped set and are ignored.
    if (m_stopped)
        return;
    const QString text = m_socket->errorString();
    qxmesh::logAt(qxmesh::LogLevel::Error, "SmtpClient:: %s\n", text.toUtf8().constData());
    // The socket's own text is the toolkit's English: the user is told in
    // the interface's language.
    TextId reason = TextId::MsgMailConnectionFailed;
    switch (m_socket->error()) {
    case QAbstractSocket::ConnectionRefusedError:
        reason = TextId::MsgMailConnectionRefused;
        break;
    case QAbstractSocket::HostNotFoundError:
        reason = TextId::MsgMailHostNotFound;
        break;
    case QAbstractSocket::RemoteHostClosedError:
        reason = TextId::MsgMailConnectionClosed;
        break;
    default:
        break;
    }
    fail(TextMgr::get(reason));
}

void SmtpClient::sendData() {
    // While this is set, onReadyRead only buffers replies.
    m_writing = true;
    QByteArray piece = getNextData();
    while (!piece.isEmpty() && !m_stopped) {
        m_socket->write(piece);
        // Each piece waits for bytesWritten to reach its size, for a disconnect or for the
        // time-out. The local loop and timer end with each iteration, and their connections end
        // with them.
        QEventLoop wait;
        qint64 written = 0;
        bool timedOut = false;
        const auto onWritten =
            connect(m_socket, &QSslSocket::bytesWritten, &wait, [&](qint64 bytes) {
                written += bytes;
                if (written >= piece.size())
                    wait.quit();
            });
        connect(m_socket, &QAbstractSocket::disconnected, &wait, &QEventLoop::quit);
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &wait, [&] {
            timedOut = true;
            wait.quit();
        });
        limit.start(m_timeoutMs);
        if (written < piece.size() && m_socket->state() == QAbstractSocket::ConnectedState)
            wait.exec();
        disconnect(onWritten);
        if (m_stopped)
            break;
        if (timedOut) {
            qxmesh::logAt(qxmesh::LogLevel::Warning, "SmtpClient: sendData timeout\n");
            fail(TextMgr::get(TextId::MsgMailSendTimedOut).arg(m_timeoutMs));
            break;
        }
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            break;
        // Example: 5,000 bytes produced against an estimate of 20,000 gives 25. progressUpdated is
        // emitted only when the value changes.
        const int percent = m_estimate > 0 ? int(m_produced * 100 / m_estimate) : 100;
        if (percent != m_lastPercent) {
            m_lastPercent = percent;
            emit progressUpdated(percent);
        }
        piece = getNextData();
    }
    m_writing = false;
}

QByteArray SmtpClient::getNextData() {
    // After the final piece nothing is left, and this empty result ends sendData's loop.
    if (m_produced > 0 && m_attachments.isEmpty() && !m_file.isOpen())
        return QByteArray();
    QByteArray piece;
    // The first piece carries the headers and the HTML body. The subject is sent as Base64 UTF-8,
    // and so is each file name below.
    if (m_produced == 0) {
        piece += "To: " + m_recipient.toUtf8() + "\r\n";
        piece += "From: " + m_user.toUtf8() + "\r\n";
        piece += "Subject: =?utf-8?B?" + m_subject.toUtf8().toBase64() + "?=\r\n";
        piece += "MIME-Version: 1.0\r\n";
        piece += QByteArray("Content-Type: multipart/mixed; boundary=") + kBoundary + "\r\n\r\n";
        piece += QByteArray("--") + kBoundary + "\r\n";
        piece += "Content-Type: text/html; charset=\"utf-8\"\r\n\r\n";
        piece += crlfLines(m_body.toUtf8()) + "\r\n\r\n";
    }
    // A new attachment is opened only when none is open, so all of one file's lines go out before
    // the next part begins.
    if (!m_attachments.isEmpty() && !m_file.isOpen()) {
        m_file.setFileName(m_attachments.first());
        if (!m_file.open(QIODevice::ReadOnly)) {
            onFileError();
            return QByteArray();
        }
        piece += QByteArray("--") + kBoundary + "\r\n";
        piece += "Content-Type: application/octet-stream\r\n";
        piece += "Content-Disposition: attachment; filename==?utf-8?B?" +
                 QFileInfo(m_attachments.first()).fileName().toUtf8().toBase64() + "?=;\r\n";
        piece += "Content-Transfer-Encoding: base64\r\n\r\n";
        m_attachments.removeFirst();
    }
    // Any file failure has already ended the session in onFileError, so the empty piece stops
    // sendData.
    if (m_file.isOpen() && !readFileBlock(piece))
        return QByteArray();
    piece = stuffDots(piece);
    // The closing boundary and the lone dot that ends DATA are added after stuffDots, so that
    // final dot is not doubled.
    if (m_attachments.isEmpty() && !m_file.isOpen())
        piece += QByteArray("--") + kBoundary + "--\r\n" + "\r\n.\r\n";
    m_produced += piece.size();
    return piece;
}

bool SmtpClient::readFileBlock(QByteArray& piece) {
    for (int block = 0; block < kBlocksPerPiece; ++block) {
        const QByteArray bytes = m_file.read(kBlockBytes);
        if (m_file.error() != QFileDevice::NoError) {
            onFileError();
            return false;
        }
        piece += bytes.toBase64() + "\r\n\r\n";
        // Closing at the end sends getNextData on to the next attachment or to the message's end.
        // An empty file still yields one empty line.
        if (m_file.atEnd()) {
            m_file.close();
            break;
        }
    }
    return true;
}

void SmtpClient::onFileError() {
    const QString text = m_file.errorString();
    const QString path = m_file.fileName();
    qxmesh::logAt(qxmesh::LogLevel::Error, "SmtpClient:: %s\n", text.toUtf8().constData());
    m_file.close();
    // Unlike fail, this tells the server QUIT and closes the socket gently, and done reports
    // FileError with the file's path.
    m_stopped = true;
    m_replyTimer.stop();
    m_socket->write("\r\n\r\nQUIT\r\n");
    m_socket->flush();
    m_socket->close();
    emit done(FileError, TextMgr::get(TextId::MsgMailAttachmentUnreadable).arg(path));
}
