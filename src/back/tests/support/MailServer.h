#pragma once

// aiosmtpd on 127.0.0.1 for the mail tests, run by Debian's Python through
// the script QX_SMTP_SERVER_SCRIPT names; it keeps what it accepts in a
// folder of its own (see the script).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qxtest {

constexpr const char* kMailUser = "feedback@quovin3d.example";
constexpr const char* kMailPassword = "test-secret";

// A port nothing listens on right now.
inline int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline QString debianPython() {
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                 : QStringLiteral("python3");
}

// A mail server that cannot be reached, as one behind a network that drops
// the packets: a listener on 127.0.0.1 that never accepts, its queue filled
// by one connection of its own, so the system drops every further attempt
// unanswered. A client's connection then neither succeeds nor fails until
// the client's own time-out. Made with a greeting, it first answers one
// connection with it (from the event loop) and only then becomes
// unreachable.
class UnreachableServer {
public:
    explicit UnreachableServer(const QByteArray& firstGreeting = QByteArray()) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        socklen_t size = sizeof m_address;
        m_address.sin_family = AF_INET;
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&m_address), sizeof m_address) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&m_address), &size) != 0)
            return;
        if (firstGreeting.isEmpty()) {
            fill();
            return;
        }
        m_port = ntohs(m_address.sin_port);
        m_notifier = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, firstGreeting] {
            m_notifier->setEnabled(false);
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer >= 0) {
                const ssize_t sent = ::send(peer, firstGreeting.constData(),
                                            size_t(firstGreeting.size()), MSG_NOSIGNAL);
                (void)sent;
                m_greeted = peer; // closed with the server
            }
            fill();
        });
    }
    ~UnreachableServer() {
        for (int fd : {m_greeted, m_filler, m_listener})
            if (fd >= 0)
                ::close(fd);
    }
    UnreachableServer(const UnreachableServer&) = delete;
    UnreachableServer& operator=(const UnreachableServer&) = delete;
    // 0 when it could not be set up.
    int port() const { return m_port; }
    // Whether the greeting went out (the server is unreachable since).
    bool greeted() const { return m_greeted >= 0; }

private:
    void fill() {
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_filler >= 0 &&
            ::connect(m_filler, reinterpret_cast<sockaddr*>(&m_address), sizeof m_address) == 0)
            m_port = ntohs(m_address.sin_port);
    }

    sockaddr_in m_address{};
    int m_listener = -1;
    int m_filler = -1;
    int m_greeted = -1;
    int m_port = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// aiosmtpd on 127.0.0.1, keeping what it accepts in a folder.
class MailServer {
public:
    explicit MailServer(const QStringList& extra = {}) {
        // The port was free when probed; another program (a test beside
        // this one) may take it before the server binds it: then the server
        // ends at once, and another port is tried.
        for (int attempt = 0; attempt < 5 && !m_ready; ++attempt) {
            m_port = freePort();
            m_ready = start(extra);
        }
    }
    ~MailServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    bool ready() const { return m_ready; }
    int port() const { return m_port; }
    QString file(const QString& name) const { return m_folder.filePath(name); }
    int messages() const {
        return QDir(m_folder.path()).entryList({"message-*.json"}, QDir::Files).size();
    }
    QJsonObject summary(int n) const {
        QFile f(file(QStringLiteral("message-%1.json").arg(n)));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }

private:
    bool start(const QStringList& extra) {
        m_process.setProgram(debianPython());
        m_process.setArguments(QStringList{QStringLiteral(QX_SMTP_SERVER_SCRIPT),
                                           QString::number(m_port), m_folder.path(), kMailUser,
                                           kMailPassword} +
                               extra);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!m_process.readAllStandardOutput().contains("READY")) {
            if (clock.elapsed() > 20000 || m_process.state() != QProcess::Running) {
                m_process.kill();
                m_process.waitForFinished(2000);
                return false;
            }
            m_process.waitForReadyRead(200);
        }
        return true;
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    bool m_ready = false;
};

} // namespace qxtest
