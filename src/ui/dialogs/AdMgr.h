#pragma once

#include "src/ui/dialogs/AdItem.h"

#include "src/back/Singleton.h"
#include "src/back/WaitEvent.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class AdDlg;
class QFile;
class QSettings;
class QTemporaryFile;

// The advertisements: keeps a copy of the web service's index and pictures in
// the ad folder, refreshed every hour on the manager's thread, and chooses at
// start the one advertisement to show.
//
// Everything the service sends is untrusted: an edition with more than
// kMaxItems items, an index over kIndexCap bytes, a picture file over
// kPictureCap bytes or over kMaxPictureSide pixels a side, a link that is
// not http or https, or a picture address that is not, is refused whole and
// nothing is installed. Every download has a time limit, and exit aborts the
// one in flight.
//
// Threads: the object belongs to the GUI thread, which runs doProcess,
// onDownloadReady, the reading of the stored index and the choice; run and
// the downloads are on the manager's thread. The known update time is the
// only field both use, under a lock.
class AdMgr : public QThread, public Singleton<AdMgr> {
    Q_OBJECT
    friend class Singleton<AdMgr>;

public:
    static constexpr int kMaxItems = 64;
    static constexpr qint64 kIndexCap = 256 * 1024;
    static constexpr qint64 kPictureCap = 4 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 4096;
    // A fresh edition is shown only this soon after doProcess.
    static constexpr qint64 kFreshMs = 1000;

    struct Options {
        QString adDir;                    // the stored index and pictures
        QString tempDir;                  // the downloaded index first
        std::function<QString()> infoUrl; // asked each cycle, on the thread
        int timeoutMs = 30000;            // each download, whole
        unsigned long cycleMs = 3600000;  // between two cycles

        // The program's: the user's ad folder and the service address.
        static Options fromSystem();
    };

    explicit AdMgr(const Options& options);
    // Stops the thread and waits for it.
    ~AdMgr() override;

    // "Now" of the choice and of the one-second rule; tests set their own
    // clock (an empty one restores the system's).
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

    // Reads the stored index, shows the chosen advertisement in `adDlg` (or
    // keeps the dialog for a fresh edition) and starts the download cycle.
    Q_INVOKABLE void doProcess(AdDlg* adDlg);
    // Asks the thread to end, aborting a download, and waits at most `ms`.
    void exit(int ms);
    Q_INVOKABLE void onDownloadReady();

    // Reads the stored index; a readable one replaces the item list.
    void readAdInfo();
    // The index of the advertisement to show, -1 for none.
    int getShowItem() const;
    const QList<AdItem>& items() const { return m_items; }
    QDateTime knownUpdateTime() const;
    // Cycles ended so far (tests wait on it).
    int cycles() const { return m_cycles; }

    bool downloadFile(QFile& file, const QString& url, qint64 cap);
    bool downloadImgs(QStringList& names, std::vector<std::unique_ptr<QTemporaryFile>>& files,
                      QSettings& ini);
    bool copyFiles(const QStringList& names,
                   const std::vector<std::unique_ptr<QTemporaryFile>>& files,
                   const QString& indexFile);

    // Whether an index's version is one this program reads.
    static bool isKnownVersion(const QString& version);
    // Whether an edition stays within the caps and names only web links.
    static bool isSafeIndex(QSettings& ini);

protected:
    void run() override;

private:
    AdMgr();
    void cycle();
    void show(AdDlg* dlg, int index);

    const Options m_options;
    WaitEvent m_wake{true};
    std::atomic<bool> m_exit{false};
    std::atomic<int> m_cycles{0};

    mutable QMutex m_mutex; // guards the known update time
    QDateTime m_updateTime;

    QList<AdItem> m_items;
    qint64 m_startMs = 0;
    AdDlg* m_pending = nullptr;
};
