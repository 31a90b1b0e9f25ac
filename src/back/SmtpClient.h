#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>

class QSslSocket;

// The program's own mail sender: one account, one MIME multipart message at a
// time (an HTML body in UTF-8 and files attached in Base64), over SMTP with
// STARTTLS where the server offers it and AUTH LOGIN when the account has a
// password. Runs on the GUI thread, driven by the socket's signals, and never
// blocks it: the connection, every reply and every written piece of the
// message wait at most the account's time-out while the event loop runs. The
// outcome of a send or a connection test arrives through done, also for a
// server that cannot be reached.
class SmtpClient : public QObject {
    Q_OBJECT
public:
    enum Errno {
        Success = 0,
        Failed = 1,    // an unexpected reply, a failed connection, a socket failure, a time-out
        FileError = 2, // an attachment that cannot be opened or read
    };

    SmtpClient(const QString& user, const QString& password, const QString& host, int port,
               int timeoutMs, QObject* parent = nullptr);
    ~SmtpClient() override;

    // Certificates (PEM) to trust beyond the system's, for a server with a
    // certificate of its own.
    void setCaFile(const QString& path);

    // Starts sending one mail and returns at once; false when the addresses
    // are unfit for the dialogue (done has then told so). Whether the server
    // could be reached, and everything after, arrives through done, which
    // may come before this returns.
    bool sendMail(const QString& recipient, const QString& subject, const QString& body,
                  const QStringList& attachments);
    // Starts a connection that waits for the greeting only; its outcome
    // arrives through done.
    bool testHost();
    // Abandons the mail: nothing is delivered and nothing is emitted.
    void stopSend();

    // Whether a password may go to `host` over a connection without
    // encryption: only to this machine itself.
    static bool mayLogInWithoutEncryption(const QString& host);

    // The size the whole message is estimated at, for the progress.
    int64_t estimatedSize() const { return m_estimate; }

signals:
    void done(SmtpClient::Errno code, const QString& msg = QString());
    void progressUpdated(int percent);

private slots:
    void onReadyRead();
    void onSocketError();
    void onEncrypted();
    void onReplyTimeout();
    void onConnected();

private:
    bool connectToServer();
    // The next complete reply in the buffer: its code (or its only line, as
    // read, when that carries no code). False while its last line has not
    // arrived.
    bool takeReply(QString& code, QStringList& lines);
    void judge(const QString& code, const QStringList& lines);
    void send(const QByteArray& command, int nextState);
    void fail(const QString& msg);
    // A reply other than the one `wanted`: the send fails with its code.
    void refused(const QString& reply, const char* wanted);
    void finish(Errno code);
    void sendData();
    QByteArray getNextData();
    bool readFileBlock(QByteArray& piece);
    void onFileError();
    bool passwordMayBeSent() const;

    QString m_user;
    QString m_password;
    QString m_host;
    int m_port;
    int m_timeoutMs;
    QString m_caFile;

    QString m_recipient;
    QString m_subject;
    QString m_body;
    QStringList m_attachments;

    int m_state = 1;
    int64_t m_estimate = 0;
    int64_t m_produced = 0;
    int m_lastPercent = 0;
    // Replies are judged once their last line has arrived; during the
    // writing of the message they wait until the last piece is written.
    QByteArray m_buffer;
    bool m_writing = false;
    bool m_stopped = false;
    bool m_startTlsOffered = false;
    bool m_connecting = false; // the time-out running is the connection's
    QFile m_file;
    QSslSocket* m_socket;
    QTimer m_replyTimer;
};
