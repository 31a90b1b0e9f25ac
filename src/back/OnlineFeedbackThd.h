#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <vector>

class QEventLoop;

// Reports about once an hour that the program is in use: a POST of a small
// JSON record (operating system, product, an identifier, version) to the
// usage endpoint. Nothing in the program starts one; an owner that wants the
// reports makes it at start and calls exit at close.
//
// The identifier is not the network card's hardware address but the first
// six bytes of its SHA-256, in the same six-pair form; "ff:ff:ff:ff:ff:ff"
// stands for no usable card.
//
// Threads: the thread starts with the object and owns its network objects;
// exit is called on the owner's thread.
class OnlineFeedbackThd : public QThread {
    Q_OBJECT

public:
    struct Options {
        QString url;           // the upload endpoint
        int pauseMs = 3500000; // between two reports
        int timeoutMs = 30000; // each post, whole
    };
    // One network interface as the identifier's choice sees it.
    struct Interface {
        QString hardwareAddress;
        bool upAndRunning = true;
        bool loopback = false;
    };

    // The program's: the configured endpoint.
    OnlineFeedbackThd();
    explicit OnlineFeedbackThd(const Options& options);
    ~OnlineFeedbackThd() override;

    // Asks the thread to end, aborting a post or the pause, and waits at most
    // `ms` for it.
    void exit(int ms);

    static QByteArray getPostData();
    // The identifier of this machine's network cards.
    static QString getMacAddr();
    // The card's address chosen among these interfaces, in their order:
    // "ff:ff:ff:ff:ff:ff" when none has an Ethernet-style address.
    static QString chooseMacAddr(const std::vector<Interface>& interfaces);
    // The identifier sent for a chosen address.
    static QString anonymise(const QString& macAddr);

protected:
    void run() override;

private:
    const Options m_options;
    std::atomic<bool> m_exit{false};
};
