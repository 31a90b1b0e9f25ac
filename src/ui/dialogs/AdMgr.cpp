/*
 * Keeps a local copy of a web service's advertisement index and pictures, and chooses which
 * advertisement to show. On the GUI thread, doProcess reads the stored index, picks an item with
 * getShowItem, shows it through an AdDlg and starts the thread. The thread's run loop calls cycle
 * each time m_wake fires or cycleMs passes. cycle downloads the index, checks its version, edition
 * time and content, downloads the pictures into temporary files and installs everything into the
 * ad folder under a system-wide semaphore. A successful cycle queues onDownloadReady to the GUI
 * thread. That call can still show the new edition if nothing was shown and no more than kFreshMs
 * have passed since doProcess.
 */
#include "src/ui/dialogs/AdMgr.h"

#include "src/ui/dialogs/AdDlg.h"

#include "qxmesh/src/Log.h"
#include "src/back/ConfigMgr.h"
#include "src/back/NetFetch.h"
#include "src/back/PathMgr.h"
#include "src/back/UrlMgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QSystemSemaphore>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

const QString kIndexName = QStringLiteral("adInfo");

std::function<QDateTime()>& clockFn() {
    // A function-local static, so every AdMgr and every call to now share one clock; while it is
    // empty, the system time is used.
    static std::function<QDateTime()> clock;
    return clock;
}

QString indexPath(const QString& dir) {
    return dir + QLatin1Char('/') + kIndexName;
}

// The number of item groups to read: none for 0 or less, at most the cap.
int itemCountOf(QSettings& ini) {
    // For example, a missing key gives 0 groups and "100" gives 64.
    return std::clamp(ini.value(QStringLiteral("itemCount")).toInt(), 0, AdMgr::kMaxItems);
}

// Missing keys give 0, an invalid QDateTime or false. The per-locale maps keep the full key names,
// such as "url_en_US".
AdItem readItem(QSettings& ini) {
    AdItem item;
    item.id = ini.value(QStringLiteral("id")).toInt();
    item.beginTime = ini.value(QStringLiteral("beginTime")).toDateTime();
    item.endTime = ini.value(QStringLiteral("endTime")).toDateTime();
    item.showInterval = ini.value(QStringLiteral("showInterval")).toLongLong();
    item.canDisable = ini.value(QStringLiteral("canDisable")).toBool();
    for (const QString& key : ini.childKeys()) {
        if (key.startsWith(QLatin1String("url_"))) {
            item.urls.insert(key, ini.value(key).toString());
        } else if (key.startsWith(QLatin1String("img_"))) {
            item.imgs.insert(key, ini.value(key).toString());
        }
    }
    return item;
}

} // namespace

AdMgr::Options AdMgr::Options::fromSystem() {
    Options o;
    o.adDir = PathMgr::instance()->adDir;
    o.tempDir = PathMgr::instance()->appTempDir;
    // The lambda waits for the service address, so it is called from cycle on the manager's
    // thread, not here.
    o.infoUrl = [] { return UrlMgr::getAndWait(UrlAdInfo); };
    return o;
}

AdMgr::AdMgr() : AdMgr(Options::fromSystem()) {}

AdMgr::AdMgr(const Options& options) : m_options(options) {
    // Registers the AdDlg* type with the meta-type system under "AdDlgPtr", so a dialog pointer
    // can be the argument of a queued invocation such as one of doProcess.
    qRegisterMetaType<AdDlg*>("AdDlgPtr");
}

AdMgr::~AdMgr() {
    // INT_MAX makes exit wait with no time limit.
    exit(INT_MAX);
}

void AdMgr::setClock(std::function<QDateTime()> clock) {
    clockFn() = std::move(clock);
}

QDateTime AdMgr::now() {
    return clockFn() ? clockFn()() : QDateTime::currentDateTime();
}

QDateTime AdMgr::knownUpdateTime() const {
    QMutexLocker lock(&m_mutex);
    return m_updateTime;
}

bool AdMgr::isKnownVersion(const QString& version) {
    // "2.0" and "2.13" are accepted; "1.9", "3.0" and "20" are not.
    return version.startsWith(QLatin1String("2."));
}

void AdMgr::readAdInfo() {
    const QString path = indexPath(m_options.adDir);
    // A missing, unreadable or unknown index leaves both m_items and m_updateTime as they were.
    if (!QFileInfo::exists(path)) {
        return;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError ||
        !isKnownVersion(ini.value(QStringLiteral("version")).toString())) {
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        // Locked because cycle reads and writes this time on the manager's thread.
        m_updateTime = ini.value(QStringLiteral("updateTime")).toDateTime();
    }
    QList<AdItem> items;
    const int count = itemCountOf(ini);
    for (int i = 0; i < count; ++i) {
        ini.beginGroup(QStringLiteral("item%1").arg(i));
        items << readItem(ini);
        ini.endGroup();
    }
    m_items = items;
}

// Skips items that are disabled, outside their begin/end window, shown less than showInterval
// seconds ago, or without a usable link and picture. The rest are ordered by last show time, and
// never-shown items count as shown at the epoch. Example: item 0 shown at 09:00, item 1 never
// shown and item 2 shown at 08:00 gives 1, or 2 if item 1 is skipped. The stable sort keeps the
// lower index on a tie.
int AdMgr::getShowItem() const {
    const ConfigMgr* config = ConfigMgr::instance();
    const QDateTime at = now();
    struct Candidate {
        QDateTime last;
        int index;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < m_items.size(); ++i) {
        const AdItem& item = m_items[i];
        if (config->disabledList.contains(item.id)) {
            continue;
        }
        if (at < item.beginTime || item.endTime < at) {
            continue;
        }
        const auto shown = config->lastShowTimeMap.find(item.id);
        // For example, with a 3600-second interval and a last show 1800 seconds ago, the item is
        // skipped.
        if (shown != config->lastShowTimeMap.end() &&
            shown->second.secsTo(at) < item.showInterval) {
            continue;
        }
        QString url;
        QString img;
        if (!AdDlg::matchLanLoc(item, url, img)) {
            continue;
        }
        candidates.push_back({shown != config->lastShowTimeMap.end()
                                  ? shown->second
                                  : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                              i});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.last < b.last; });
    return candidates.empty() ? -1 : candidates.front().index;
}

void AdMgr::show(AdDlg* dlg, int index) {
    // m_pending is cleared only on a nonzero result; otherwise onDownloadReady may still show an
    // item in this dialog.
    if (dlg->exec(m_items[index]) != 0) {
        // At most one advertisement a run.
        m_pending = nullptr;
    }
}

void AdMgr::doProcess(AdDlg* adDlg) {
    // The start time is the reference for the kFreshMs window that onDownloadReady checks.
    m_startMs = now().toMSecsSinceEpoch();
    readAdInfo();
    const int index = getShowItem();
    if (index >= 0 && adDlg) {
        show(adDlg, index);
    } else {
        // A null adDlg leaves m_pending null, so onDownloadReady then does nothing.
        m_pending = adDlg;
    }
    if (!m_exit) {
        start();
    }
}

void AdMgr::onDownloadReady() {
    if (!m_pending) {
        return;
    }
    readAdInfo();
    const int index = getShowItem();
    // Example: doProcess at 12:00:00.000 and a ready edition at 12:00:00.800 is shown (800 <=
    // 1000); one at 12:00:01.500 is not.
    if (index < 0 || now().toMSecsSinceEpoch() - m_startMs > kFreshMs) {
        return;
    }
    show(m_pending, index);
}

void AdMgr::exit(int ms) {
    // The flag and the wake event together let run leave its wait and skip the next cycle. A
    // negative ms waits 0, and INT_MAX waits without a limit.
    m_exit = true;
    m_wake.set(true);
    // Ends a download or a wait for the service's address at once.
    quit();
    wait(ms == INT_MAX ? ULONG_MAX : static_cast<unsigned long>(std::max(ms, 0)));
}

void AdMgr::run() {
    while (!m_exit) {
        if (m_wake.waitTrue(m_options.cycleMs)) {
            m_wake.set(false);
        }
        // Checked again after the wait so that an exit during the wait does not start another
        // cycle.
        if (m_exit) {
            break;
        }
        cycle();
        // Counted whether or not the cycle installed anything.
        ++m_cycles;
    }
}

void AdMgr::cycle() {
    // Without an address provider the URL is empty, and the download below fails.
    const QString url = m_options.infoUrl ? m_options.infoUrl() : QString();
    if (!QDir().mkpath(m_options.tempDir)) {
        return;
    }
    // The downloaded index always has the same name in tempDir and is overwritten each cycle.
    QFile file(indexPath(m_options.tempDir));
    if (!downloadFile(file, url, kIndexCap)) {
        return;
    }
    QSettings ini(file.fileName(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError ||
        !isKnownVersion(ini.value(QStringLiteral("version")).toString())) {
        return;
    }
    const QDateTime updateTime = ini.value(QStringLiteral("updateTime")).toDateTime();
    {
        QMutexLocker lock(&m_mutex);
        // The edition must be strictly newer than the known one. With no known time (invalid), any
        // edition passes; an equal time stops the cycle.
        if (m_updateTime.isValid() && !(updateTime > m_updateTime)) {
            return;
        }
    }
    if (!isSafeIndex(ini)) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "Advertisement index refused\n");
        return;
    }
    QStringList names;
    std::vector<std::unique_ptr<QTemporaryFile>> files;
    // downloadImgs rewrites the picture keys of this temporary index to local names, so the
    // installed index names the installed files.
    if (!downloadImgs(names, files, ini) || !copyFiles(names, files, file.fileName())) {
        return;
    }
    {
        // What is stored now: the next cycle compares with it.
        QMutexLocker lock(&m_mutex);
        // Updated only after a full install; a failed cycle retries the same edition next time.
        m_updateTime = updateTime;
    }
    // Queued, so onDownloadReady runs on the object's own thread rather than on this one.
    QMetaObject::invokeMethod(this, "onDownloadReady", Qt::QueuedConnection);
}

bool AdMgr::isSafeIndex(QSettings& ini) {
    // The raw count is compared before any clamping, so 65 items refuse the whole edition. Every
    // "img_" value must be a web address. A "url_" value may also be empty or "none". Other keys
    // are not checked.
    const int count = ini.value(QStringLiteral("itemCount")).toInt();
    if (count > kMaxItems) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        ini.beginGroup(QStringLiteral("item%1").arg(i));
        const QStringList keys = ini.childKeys();
        const bool safe = std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
            const QString value = ini.value(key).toString();
            if (key.startsWith(QLatin1String("img_"))) {
                return NetFetch::isWebAddress(value);
            }
            return !key.startsWith(QLatin1String("url_")) || value.isEmpty() ||
                   value.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ||
                   NetFetch::isWebAddress(value);
        });
        ini.endGroup();
        if (!safe) {
            return false;
        }
    }
    return true;
}

bool AdMgr::downloadFile(QFile& file, const QString& url, qint64 cap) {
    NetFetch::Options o;
    o.timeoutMs = m_options.timeoutMs;
    o.cap = cap;
    const NetFetch::Result result = NetFetch::get(url, o);
    // An empty body counts as a failure. The file is truncated, and success needs every byte
    // written and flushed.
    if (!result.ok || result.body.isEmpty()) {
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written = file.write(result.body) == result.body.size() && file.flush();
    file.close();
    return written;
}

bool AdMgr::downloadImgs(QStringList& names, std::vector<std::unique_ptr<QTemporaryFile>>& files,
                         QSettings& ini) {
    const int count = itemCountOf(ini);
    for (int i = 0; i < count && !m_exit; ++i) {
        ini.beginGroup(QStringLiteral("item%1").arg(i));
        const QStringList keys = ini.childKeys();
        for (const QString& key : keys) {
            if (!key.startsWith(QLatin1String("img_"))) {
                continue;
            }
            const QString address = ini.value(key).toString();
            const QString name = QStringLiteral("%1_%2").arg(i).arg(QUrl(address).fileName());
            names << name;
            ini.setValue(key, name);
            files.push_back(std::make_unique<QTemporaryFile>());
            QTemporaryFile& temp = *files.back();
            // Opening creates the temporary file and fixes its name; downloadFile reopens it by
            // that name to write.
            if (!temp.open()) {
                ini.endGroup();
                return false;
            }
            temp.close();
            if (!downloadFile(temp, address, kPictureCap)) {
                ini.endGroup();
                return false;
            }
            // The size is read from the header, before anything is decoded.
            const QSize size = QImageReader(temp.fileName()).size();
            if (!size.isValid() || size.width() > kMaxPictureSide ||
                size.height() > kMaxPictureSide) {
                ini.endGroup();
                return false;
            }
        }
        ini.endGroup();
    }
    // An exit between items returns before the rewritten keys are written to the index file.
    if (m_exit) {
        return false;
    }
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool AdMgr::copyFiles(const QStringList& names,
                      const std::vector<std::unique_ptr<QTemporaryFile>>& files,
                      const QString& indexFile) {
    // The named system semaphore serialises installs across processes that open the same name.
    QSystemSemaphore semaphore(QStringLiteral("ZQ2copyADFiles"), 1, QSystemSemaphore::Open);
    if (!semaphore.acquire()) {
        return false;
    }
    const QDir dir(m_options.adDir);
    bool ok = dir.mkpath(QStringLiteral("."));
    const QString stored = indexPath(m_options.adDir);
    // QFile::copy does not overwrite, so the old index and any same-named pictures are removed
    // first. Pictures with other names stay in the folder.
    ok = ok && (!QFileInfo::exists(stored) || QFile::remove(stored));
    for (int k = 0; ok && k < names.size(); ++k) {
        const QString path = dir.filePath(names[k]);
        ok = !QFileInfo::exists(path) || QFile::remove(path);
    }
    ok = ok && QFile::copy(indexFile, stored);
    for (int k = 0; ok && k < names.size() && k < int(files.size()); ++k) {
        ok = QFile::copy(files[size_t(k)]->fileName(), dir.filePath(names[k]));
    }
    // Released on every path after a successful acquire, including a failed copy.
    semaphore.release();
    return ok;
}
