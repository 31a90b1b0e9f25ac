#pragma once

#include "src/back/Singleton.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class SpeedTestThd;

// The numbers of the web service's addresses.
enum UrlId : int {
    UrlServer = 0,       // the answering candidate's base address
    UrlAdInfo = 1,       // base + "adInfo1"
    UrlAppInfo = 2,      // base + "appInfo1"
    UrlFirmwareInfo = 3, // base + "firmwareInfo"
};

// Finds which of the candidate servers of the web service answers and hands
// out the service addresses built on it. At construction one test per
// candidate starts at once; the first successful answer handled sets every
// address, and when every test has failed (or there is no candidate) every
// address is "error". Addresses never change once set.
//
// Threads: worker threads call getAndWait, which may wait in a local event
// loop until the addresses are set; such a wait ends at once when the
// worker's thread is told to quit, giving "error". The results of the tests
// are handled on a thread the manager keeps for its life, so no caller's
// thread has to outlive its own work for them. The program's instance is made
// by the first getAndWait over the configured candidates; exitIfMade stops it
// at close.
class UrlMgr : public QObject, public Singleton<UrlMgr> {
    Q_OBJECT
    friend class Singleton<UrlMgr>;

public:
    static const QString kError;
    // How long the program gives a candidate to answer.
    static constexpr int kTestTimeoutMs = 10000;

    // A manager over the given candidates (tests); the program has its one
    // instance through instance().
    UrlMgr(const QStringList& candidates, int testTimeoutMs);
    ~UrlMgr() override;

    // The address `id` of the program's instance, waiting until it is known.
    static QString getAndWait(UrlId id);
    // Stops the program's instance, if one was made, within about `ms`.
    static void exitIfMade(int ms);
    // Whether a candidate names a server that could be asked: an http or
    // https address outside the domains reserved for examples, where the
    // defaults of a build without a service lie.
    static bool anyServiceAddress(const QStringList& candidates);

    // The address `id`, waiting until it is known; "error" when the tests
    // failed or the calling thread was told to quit meanwhile.
    QString waitFor(UrlId id);
    // The address as it is now: empty until set.
    QString address(UrlId id) const;
    // Stops the tests still running and the manager's thread, waiting at most
    // `ms` in all; addresses not yet found become "error", which releases
    // every waiting caller.
    void exit(int ms);

signals:
    void urlSetted();

private slots:
    void onTestFinished(QString serverUrl);

private:
    UrlMgr();
    void startTest();
    // Sets every address from a base address, or to "error" for an empty one,
    // unless they are set already.
    void setAll(const QString& base);

    std::vector<std::unique_ptr<SpeedTestThd>> m_tests;
    QThread m_thread;
    int m_failedCount = 0; // the manager's thread only

    mutable QMutex m_mutex; // guards the addresses
    QString m_urls[4];

    static std::atomic<UrlMgr*> s_program;
};
