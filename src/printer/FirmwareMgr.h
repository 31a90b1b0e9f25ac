#pragma once

#include "src/back/Singleton.h"

#include "com/src/ComFact.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QEventLoop;
struct DatMachine;

// One firmware file offered for installation.
struct FirmwareInfo {
    QString machineType; // the type folder it lies in
    QString filePath;    // absolute path of the ".bin" file
    QString introPath;   // its release notes in the user's language
};

// One entry of the service's firmware information that is to be downloaded.
struct _FirmwareDownInfo {
    QString machineType;
    QString sha1; // hexadecimal, either case
    QString firmwareUrl;
    QStringList introUrls; // one release-notes file per language
};

// The background service behind firmware updating: a thread that every few
// seconds looks for a USB printer of the current machine, fetches the maker's
// firmware information at most once an hour per product id, downloads every
// firmware newer than the shipped ones with its release notes, and lists for
// the firmware dialog what can be installed.
//
// What the service sends is untrusted: an entry is taken only with http(s)
// addresses, a firmware name ending in ".bin", release-notes names
// "<firmware base name>_<language>.intro", all of plain file-name characters,
// and a SHA-1 of 40 hexadecimal digits; a firmware is stored only when its
// checksum matches. Every request has a silence and a total time limit and a
// size cap, and exit() aborts a running one.
//
// Threads: the object lives in its own thread, which runs the detection
// passes, the online checks and the downloads. getFirmware,
// syncConnectedDevList, setMachine and exit are called on the GUI thread. The
// device list and the current machine's copy are handed over under locks.
class FirmwareMgr : public QThread, public Singleton<FirmwareMgr> {
    Q_OBJECT
    friend class Singleton<FirmwareMgr>;

public:
    // What the manager reads from outside; fromSystem() gives the program's.
    struct Env {
        QString shippedDir;  // one sub-folder per firmware machine type
        QString downloadDir; // the same layout, written by the manager
        // Serialises downloads between running instances of the program.
        QString lockFile;
        std::function<QString()> language; // the user's language code
        // The service's firmware information address; empty or "error" when
        // there is none this time.
        std::function<QString()> infoUrl;
        std::function<QDateTime()> now; // the clock of the hourly rule
        int detectIntervalMs = 3000;
        int silenceTimeoutMs = 30000; // a request that receives nothing
        int requestTimeoutMs = 600000;
        qint64 infoCap = 64 * 1024;
        qint64 introCap = 256 * 1024;
        qint64 firmwareCap = 48 * 1024 * 1024;

        static Env fromSystem();
    };

    // What the manager reads of a machine record.
    struct Machine {
        int id = -1;
        QString name;
        int pid = -1;
        std::set<int> pids; // the further USB product ids, for detection
        std::map<int, QString> pidTypeNames;
        bool noUsbDetect = false;

        static Machine of(const DatMachine& m);
        // The entry of the product-id table, else the name.
        QString machineType(int pid) const;
    };

    // The bytes every downloaded release-notes file begins with.
    static const QByteArray kIntroHead;

    // A manager over the given folders and clock for the given machine;
    // the program has its one instance through instance().
    FirmwareMgr(const Env& env, const Machine& current);
    // Stops the thread and waits for it.
    ~FirmwareMgr() override;

    // The firmware offered for a machine and product id: the downloaded
    // files newer than the newest shipped one, then the shipped ones, each
    // by descending name; only files with release notes in the user's
    // language. Throws the data layer's error for an unknown machine.
    void getFirmware(int machineId, int pid, QList<FirmwareInfo>& list) const;
    // The printers open connections hold; they count as attached.
    void syncConnectedDevList(const std::vector<com::usb_dev>& devs);
    // A copy of that list as it stands; any thread.
    std::vector<com::usb_dev> connectedDevList();
    // Makes the machine current; the next pass starts at once.
    void setMachine(const Machine& m);
    // Asks the thread to end, aborting a running download, and waits at most
    // `ms` for it.
    void exit(int ms);
    // The firmware machine type of (machine, product id); throws the data
    // layer's error for an unknown machine.
    static QString getMachineType(int machineId, int pid);

    // One online check for the machine and product id, as the thread runs it
    // after a detection. Only the thread calls it while it runs; before it
    // is started, any one thread may (tests do, serving the network
    // themselves).
    void doCheck(int machineId, int pid);

signals:
    void machineDetectFinished(int machineId, bool isDetected);
    void firmwareDownloaded();

public slots:
    // Copies the interface's current machine; runs on the GUI thread, where
    // the interface state lives.
    void onChangeMachineId();

protected:
    void run() override;

private:
    FirmwareMgr();

    bool waitForNextPass();
    Machine currentMachine();
    void detect(const Machine& m);
    void scanFirmware(const QString& folder, const QString& machineType,
                      QList<FirmwareInfo>& list) const;
    bool downloadFile(const QString& url, QByteArray& data, qint64 cap);
    void getDownloadInfo(const QByteArray& data, const QString& machineType,
                         QList<_FirmwareDownInfo>& list) const;
    bool downloadFirmware(const QList<_FirmwareDownInfo>& list);
    bool downloadEntry(const _FirmwareDownInfo& entry);
    static bool saveFile(const QByteArray& data, const QString& path, bool intro);
    // Quits the waiting loop that is registered, if any.
    void wake(QEventLoop* FirmwareMgr::*which);

    const Env m_env;

    std::atomic<bool> m_stop{false};

    // Guards the connected-device list only.
    QMutex m_devLock;
    std::vector<com::usb_dev> m_connectedDevs;

    // Guards the current machine's copy, handed over from the GUI thread.
    QMutex m_machineLock;
    Machine m_machine;
    bool m_machineChanged = false;

    // The loops the thread waits in, so exit() and a machine change can
    // wake it: the pause between passes and a running download.
    QMutex m_loopLock;
    QEventLoop* m_passLoop = nullptr;
    QEventLoop* m_downloadLoop = nullptr;

    // Firmware thread only: when the online check last started, by product id.
    std::map<int, QDateTime> m_lastChecks;
};
