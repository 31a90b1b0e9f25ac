#pragma once

#include "src/back/WaitEvent.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

// The update check's thread: it learns the update information's address
// once, then for every request downloads the information (INI text with the
// keys "linux64Ver", "linux64Url" and "introUrl"), compares the version with
// the program's and, for a newer one, fetches the release notes in the
// requested language. Each check ends with checkDone.
//
// What the service sends is untrusted: every download has a time limit and a
// size cap, the download and notes addresses must be http or https, and the
// notes must begin with their marker.
//
// Threads: the object lives in its own thread, started by the constructor.
// startCheck, exit and the result accessors are called on the GUI thread;
// the request (language, silent) and the result are handed over under a lock.
class _CheckUpdateThd : public QThread {
    Q_OBJECT

public:
    struct Options {
        std::function<QString()> infoUrl;      // asked once, on the thread
        std::function<QString()> imaginaryVer; // the version the user skipped
        int timeoutMs = 30000;                 // each download, whole
        qint64 infoCap = 64 * 1024;
        qint64 introCap = 1024 * 1024;
        // Whether a service is configured to ask at all; unset means it is.
        std::function<bool()> serviceConfigured;

        // The program's: the service address of the update information.
        static Options fromSystem();
    };

    // The program's version, compared with the service's.
    static const QString kAppVersion;
    // The bytes the release notes begin with.
    static const QByteArray kIntroHead;

    explicit _CheckUpdateThd(const Options& options);
    // Stops the thread and waits for it.
    ~_CheckUpdateThd() override;

    // Asks for one check with the language of the notes and whether the user
    // did not ask for it.
    void startCheck(const QString& language, bool silent);
    // Asks the thread to end, aborting a download, and waits at most `ms`.
    void exit(int ms);

    // The last check's download address (empty without a newer version) and
    // its notes.
    QString downloadUrl() const;
    QString intro() const;

    // Reads the information of a check with the given request; fills `ver`
    // with its version. False when it cannot be used.
    bool readData(const QByteArray& data, QString& ver, const QString& language, bool silent);
    static bool isNewVersion(const QString& a, const QString& b);
    // Fetches the notes of the list that fit the language best.
    bool readIntro(const QStringList& list, const QString& prefix, const QString& language);

signals:
    void checkDone(bool updated, bool errored, QString ver);

protected:
    void run() override;

private:
    void check(const QString& infoUrl, const QString& language, bool silent);

    const Options m_options;
    WaitEvent m_wake{false};
    std::atomic<bool> m_exit{false};

    mutable QMutex m_mutex; // guards the request and the result
    QString m_language;
    bool m_silent = false;
    QString m_downloadUrl;
    QString m_intro;
};
