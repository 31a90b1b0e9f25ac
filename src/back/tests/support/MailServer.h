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
#include <QTcpServer>
#include <QTemporaryDir>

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

// aiosmtpd on 127.0.0.1, keeping what it accepts in a folder.
class MailServer {
public:
    explicit MailServer(const QStringList& extra = {}) {
        m_port = freePort();
        m_process.setProgram(debianPython());
        m_process.setArguments(QStringList{QStringLiteral(QX_SMTP_SERVER_SCRIPT),
                                           QString::number(m_port), m_folder.path(), kMailUser,
                                           kMailPassword} +
                               extra);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_ready = m_process.waitForStarted(10000);
        QElapsedTimer clock;
        clock.start();
        while (m_ready && !m_process.readAllStandardOutput().contains("READY")) {
            if (clock.elapsed() > 20000 || m_process.state() != QProcess::Running) {
                m_ready = false;
                break;
            }
            m_process.waitForReadyRead(200);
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
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    bool m_ready = false;
};

} // namespace qxtest
