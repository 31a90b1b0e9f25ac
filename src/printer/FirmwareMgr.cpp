/*
 * Keeps the firmware offered per machine type: files shipped with the application plus newer ones
 * fetched in the background. The object is its own thread. run waits a detection interval, or less
 * when the machine changes or exit is called, snapshots the chosen machine, looks for a matching
 * USB printer unless the machine needs none, and checks the service for that product id at most
 * hourly. A check parses the service's listing, keeps safe entries newer than the shipped files,
 * and stores the release notes, then the SHA-1-verified firmware, under a lock file shared between
 * instances. GUI-thread calls reach the thread only through mutex-guarded fields and queued quits.
 */
#include "src/printer/FirmwareMgr.h"

#include "src/printer/ComUtils.h"
#include "src/printer/FirmwareVerCmp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/UrlMgr.h"
#include "src/back/Utils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Per product id: a check within this many seconds of the last one for the same id is skipped.
constexpr qint64 kCheckIntervalSecs = 3600;
const QString kMagic = QStringLiteral("2.00");
// A lock older than any download session belongs to a dead or stuck
// instance; a dead one is recognised at once by its process id.
constexpr int kStaleLockMs = 2 * 3600 * 1000;

// The last path element of an address, decoded.
QString fileNameOf(const QString& url) {
    // Fully decoded, so the name patterns judge the very text that becomes a stored file's name.
    return QUrl(url, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
}

bool isWebAddress(const QString& url) {
    // Only http and https with a host pass, so a file address or a relative path is never fetched.
    const QUrl u(url, QUrl::TolerantMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Plain file-name characters, not starting with a dot: the name stays in
// its folder and means the same on every system.
const QString kPlainName = QStringLiteral("[A-Za-z0-9][A-Za-z0-9._-]{0,150}");

bool isFirmwareName(const QString& name) {
    // Example: "hx2_v1.2.bin" matches; ".x.bin", "a/b.bin" and "x.BIN" do not.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(kPlainName + QStringLiteral("\\.bin")));
    return re.match(name).hasMatch();
}

bool isIntroName(const QString& name, const QString& firmwareBase) {
    // With base "hx2_v1.2", "hx2_v1.2_en.intro" and "hx2_v1.2_zh-CN.intro" match, but
    // "hx2_v1.2.intro" does not; the base is escaped so its dots match only dots.
    const QRegularExpression re(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(firmwareBase) +
        QStringLiteral("_[A-Za-z]{2,3}([_-][A-Za-z0-9]{1,8})?\\.intro")));
    return re.match(name).hasMatch();
}

bool isSha1Text(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    return re.match(text).hasMatch();
}

// Whether the service's entry may be acted on at all.
bool isSafeEntry(const _FirmwareDownInfo& e) {
    // Runs before any download; the names taken from these addresses become file names in the
    // download folder.
    if (!isSha1Text(e.sha1) || !isWebAddress(e.firmwareUrl)) {
        return false;
    }
    const QString name = fileNameOf(e.firmwareUrl);
    if (!isFirmwareName(name)) {
        return false;
    }
    // Drops only the last suffix: "hx2_v1.2.bin" gives "hx2_v1.2".
    const QString base = QFileInfo(name).completeBaseName();
    for (const QString& url : e.introUrls) {
        if (!isWebAddress(url) || !isIntroName(fileNameOf(url), base)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Release notes must start with these bytes; saveFile stores them without.
const QByteArray FirmwareMgr::kIntroHead = QByteArray("\xEF\xBB\xBF") + "FIRMWARE_INTRO:";

// --- Set-up ----------------------------------------------------------------------

FirmwareMgr::Env FirmwareMgr::Env::fromSystem() {
    // Each function is called anew at every use, so a changed language or service address counts
    // from the next scan or check.
    const PathMgr* paths = PathMgr::instance();
    Env env;
    env.shippedDir = paths->firmwareDir;
    env.downloadDir = paths->firmwareDownloadDir;
    env.lockFile = Utils::joinPath(paths->firmwareDownloadDir, QStringLiteral("download.lock"));
    env.language = [] { return ConfigMgr::sharedLanguage(); };
    env.infoUrl = [] { return UrlMgr::getAndWait(UrlFirmwareInfo); };
    env.now = [] { return QDateTime::currentDateTimeUtc(); };
    return env;
}

FirmwareMgr::Machine FirmwareMgr::Machine::of(const DatMachine& m) {
    Machine out;
    out.id = m.id;
    out.name = m.name;
    out.pid = m.pid;
    // Only the further product ids: detect matches USB devices against these, while a machine
    // without USB detection is checked under pid.
    out.pids = m.extraPids;
    out.pidTypeNames = m.pidTypeNames;
    out.noUsbDetect = m.noUsbDetect;
    return out;
}

QString FirmwareMgr::Machine::machineType(int forPid) const {
    const auto it = pidTypeNames.find(forPid);
    return it == pidTypeNames.end() ? name : it->second;
}

FirmwareMgr::FirmwareMgr(const Env& env, const Machine& current) : m_env(env), m_machine(current) {
    // Slots and timers of this object run on the thread it stands for.
    moveToThread(this);
}

FirmwareMgr::FirmwareMgr()
    : FirmwareMgr(Env::fromSystem(), Machine::of(*UiStateMgr::instance()->machine())) {
    // A direct call: the interface state is read where it lives, on the GUI
    // thread, and handed over under the machine lock.
    connect(UiStateMgr::instance(), SIGNAL(machineIdChanged(int, int, QObject*)), this,
            SLOT(onChangeMachineId()), Qt::DirectConnection);
}

FirmwareMgr::~FirmwareMgr() {
    // exit(0) only asks for the stop; the plain wait then blocks until run, which uses this
    // object's members, has returned.
    exit(0);
    wait();
}

QString FirmwareMgr::getMachineType(int machineId, int pid) {
    return Machine::of(DataMgr::machine(machineId)).machineType(pid);
}

// --- GUI thread --------------------------------------------------------------------

void FirmwareMgr::syncConnectedDevList(const std::vector<com::usb_dev>& devs) {
    QMutexLocker lock(&m_devLock);
    if (&devs != &m_connectedDevs) {
        m_connectedDevs = devs;
    }
}

std::vector<com::usb_dev> FirmwareMgr::connectedDevList() {
    QMutexLocker lock(&m_devLock);
    return m_connectedDevs;
}

void FirmwareMgr::onChangeMachineId() {
    setMachine(Machine::of(*UiStateMgr::instance()->machine()));
}

void FirmwareMgr::setMachine(const Machine& m) {
    {
        QMutexLocker lock(&m_machineLock);
        m_machine = m;
        // The flag covers a wake that finds no registered loop: the next waitForNextPass then
        // starts a pass at once.
        m_machineChanged = true;
    }
    wake(&FirmwareMgr::m_passLoop);
}

void FirmwareMgr::exit(int ms) {
    // Set before the wakes, so a wait or download starting after them still sees the stop.
    m_stop = true;
    wake(&FirmwareMgr::m_passLoop);
    wake(&FirmwareMgr::m_downloadLoop);
    // Also ends a wait for the service's addresses, and keeps any further
    // local loop of the thread from starting.
    quit();
    wait(static_cast<unsigned long>(std::max(ms, 0)));
}

void FirmwareMgr::wake(QEventLoop* FirmwareMgr::*which) {
    // Under the lock the loop cannot end and be destroyed before the call is
    // queued; a call queued to a destroyed loop is dropped by Qt.
    QMutexLocker lock(&m_loopLock);
    if (QEventLoop* loop = this->*which) {
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
    }
}

void FirmwareMgr::getFirmware(int machineId, int pid, QList<FirmwareInfo>& list) const {
    // Downloaded firmware is added only when newer than the first shipped entry, which is the last
    // by name after scanFirmware's prepending; with none shipped, every downloaded one is offered.
    const QString type = getMachineType(machineId, pid);
    list.clear();
    scanFirmware(m_env.shippedDir, type, list);
    QList<FirmwareInfo> downloaded;
    scanFirmware(m_env.downloadDir, type, downloaded);
    if (list.isEmpty()) {
        list = downloaded;
        return;
    }
    const QString reference = QFileInfo(list.first().filePath).completeBaseName();
    // Going backwards while prepending keeps the scan order: downloaded [c, b, a] with c and a
    // newer give [c, a, shipped...].
    for (int i = downloaded.size() - 1; i >= 0; --i) {
        const QString name = QFileInfo(downloaded[i].filePath).completeBaseName();
        if (FirmwareVerCmp::isNewVersion(name, reference)) {
            list.prepend(downloaded[i]);
        }
    }
}

void FirmwareMgr::scanFirmware(const QString& folder, const QString& machineType,
                               QList<FirmwareInfo>& list) const {
    const QString dir = Utils::joinPath(folder, machineType);
    // Case-insensitive name order, reversed by the prepending below: a, B, c become c, B, a.
    const QFileInfoList files = QDir(dir).entryInfoList(QStringList{QStringLiteral("*.bin")},
                                                        QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QString language = m_env.language();
    for (const QFileInfo& f : files) {
        const QString intro = Utils::matchLanFile(dir, f.completeBaseName() + "_", language,
                                                  QStringLiteral(".intro"));
        // Firmware without a release note for the language is left out.
        if (!intro.isNull()) {
            list.prepend({machineType, f.absoluteFilePath(), intro});
        }
    }
}

// --- Firmware thread -------------------------------------------------------------------

FirmwareMgr::Machine FirmwareMgr::currentMachine() {
    QMutexLocker lock(&m_machineLock);
    // Clearing the flag in the same locked step as the copy means a later change sets it again.
    m_machineChanged = false;
    return m_machine;
}

bool FirmwareMgr::waitForNextPass() {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::CoarseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        QMutexLocker lock(&m_loopLock);
        // Registered before the flag is read: an earlier change shows in the flag, and a later one
        // queues a quit that exec delivers.
        m_passLoop = &loop;
    }
    bool changed;
    {
        QMutexLocker lock(&m_machineLock);
        changed = m_machineChanged;
    }
    // A wake queued after this point is delivered inside exec.
    if (!m_stop && !changed) {
        timer.start(m_env.detectIntervalMs);
        loop.exec();
    }
    QMutexLocker lock(&m_loopLock);
    m_passLoop = nullptr;
    // Cleared under the lock so no wake targets this loop once it is gone; the result is false
    // only after exit.
    return !m_stop;
}

void FirmwareMgr::run() {
    while (waitForNextPass()) {
        const Machine m = currentMachine();
        // A machine without USB detection is checked on every pass under its main pid, and
        // doCheck's hourly limit keeps the service from being asked each time; a USB machine
        // without further pids is never checked.
        if (m.noUsbDetect) {
            doCheck(m.id, m.pid);
        } else if (!m.pids.empty()) {
            detect(m);
        }
    }
}

void FirmwareMgr::detect(const Machine& m) {
    std::vector<com::usb_dev> devs;
    ComUtils::instance()->listDev(devs);
    {
        QMutexLocker lock(&m_devLock);
        devs.insert(devs.end(), m_connectedDevs.begin(), m_connectedDevs.end());
    }
    for (const com::usb_dev& dev : devs) {
        // Only the first matching device is checked, under its own pid, after the result is
        // emitted.
        if (m.pids.count(dev.pid) != 0) {
            emit machineDetectFinished(m.id, true);
            doCheck(m.id, dev.pid);
            return;
        }
    }
    emit machineDetectFinished(m.id, false);
}

void FirmwareMgr::doCheck(int machineId, int pid) {
    // Without a service there is nothing to ask; the check is not
    // recorded, so a service found later is asked at once.
    const QString infoUrl = m_env.infoUrl();
    if (infoUrl.isEmpty() || infoUrl == UrlMgr::kError) {
        return;
    }
    const QDateTime now = m_env.now();
    // A clock set back counts as the hour being over, or checks would pause
    // until it caught up again.
    const auto last = m_lastChecks.find(pid);
    if (last != m_lastChecks.end()) {
        // Example: with the last check at 10:00, at 10:30 1800 seconds have passed and nothing is
        // done; at 11:05, or with the clock at 9:00, it checks again.
        const qint64 passed = last->second.secsTo(now);
        if (passed >= 0 && passed < kCheckIntervalSecs) {
            return;
        }
    }
    // Recorded before the attempt: a failure is not repeated within the hour.
    m_lastChecks[pid] = now;

    QByteArray info;
    if (!downloadFile(infoUrl, info, m_env.infoCap)) {
        return;
    }
    QList<_FirmwareDownInfo> list;
    getDownloadInfo(info, getMachineType(machineId, pid), list);
    if (!list.isEmpty() && downloadFirmware(list)) {
        emit firmwareDownloaded();
    }
}

bool FirmwareMgr::downloadFile(const QString& url, QByteArray& data, qint64 cap) {
    // On every failure, data is left as it was.
    if (!isWebAddress(url) || m_stop) {
        return false;
    }
    QNetworkAccessManager net;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Declared after the manager so the reply is deleted while the manager still exists.
    std::unique_ptr<QNetworkReply> reply(net.get(request));

    QEventLoop loop;
    QTimer silence;
    QTimer total;
    silence.setSingleShot(true);
    total.setSingleShot(true);
    bool tooLarge = false;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&silence, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&total, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
            [&](qint64 received, qint64 announced) {
                // Each report restarts the silence timer; the announced size lets an oversized
                // reply stop before its body arrives.
                silence.start(m_env.silenceTimeoutMs);
                if (received > cap || announced > cap) {
                    tooLarge = true;
                    loop.quit();
                }
            });
    {
        QMutexLocker lock(&m_loopLock);
        m_downloadLoop = &loop;
    }
    // Read after registration: a stop set earlier is seen here, and one set later quits the loop.
    if (!m_stop && !reply->isFinished()) {
        silence.start(m_env.silenceTimeoutMs);
        total.start(m_env.requestTimeoutMs);
        loop.exec();
    }
    {
        QMutexLocker lock(&m_loopLock);
        m_downloadLoop = nullptr;
    }
    if (!reply->isFinished()) {
        // Stopped, silent too long, over its time or over its size.
        reply->abort();
        return false;
    }
    if (tooLarge || m_stop || reply->error() != QNetworkReply::NoError) {
        return false;
    }
    const QByteArray body = reply->readAll();
    // Measured again, as the limits above run only on progress reports.
    if (body.size() > cap) {
        return false;
    }
    data = body;
    return true;
}

void FirmwareMgr::getDownloadInfo(const QByteArray& data, const QString& machineType,
                                  QList<_FirmwareDownInfo>& list) const {
    // Only shipped files with a release note in the current language enter the comparison.
    FirmwareVerCmp shipped;
    QList<FirmwareInfo> local;
    scanFirmware(m_env.shippedDir, machineType, local);
    for (const FirmwareInfo& f : local) {
        shipped.addStoredFirmware(QFileInfo(f.filePath).fileName());
    }

    // QSettings reads INI from a file, so the reply is written out and flushed first.
    QTemporaryFile file;
    if (!file.open() || file.write(data) != data.size() || !file.flush()) {
        return;
    }
    QSettings ini(file.fileName(), QSettings::IniFormat);
    // Groups general0, general1 and so on are read until the first one with an empty required
    // field, a missing group included: [general0] and [general2] yield only general0.
    for (int i = 0;; ++i) {
        ini.beginGroup(QStringLiteral("general%1").arg(i));
        _FirmwareDownInfo e;
        const QString magic = ini.value(QStringLiteral("magic")).toString();
        e.machineType = ini.value(QStringLiteral("machineType")).toString();
        e.sha1 = ini.value(QStringLiteral("sha1")).toString();
        e.firmwareUrl = ini.value(QStringLiteral("firmwareUrl")).toString();
        for (const QString& url : ini.value(QStringLiteral("introUrl")).toStringList()) {
            if (!url.trimmed().isEmpty()) {
                e.introUrls << url.trimmed();
            }
        }
        ini.endGroup();
        if (magic.isEmpty() || e.machineType.isEmpty() || e.sha1.isEmpty() ||
            e.firmwareUrl.isEmpty() || e.introUrls.isEmpty()) {
            return;
        }
        // A complete entry of another format or type, an unsafe one, or one that is not newer is
        // skipped without ending the parse.
        if (magic == kMagic && e.machineType == machineType && isSafeEntry(e) &&
            shipped.isNewVersion(fileNameOf(e.firmwareUrl))) {
            list << e;
        }
    }
}

bool FirmwareMgr::downloadFirmware(const QList<_FirmwareDownInfo>& list) {
    // Made first, as the lock file lives in it.
    QDir().mkpath(m_env.downloadDir);
    // Tried once: while another instance downloads, this check downloads
    // nothing. The lock of a dead instance is stale and taken over.
    QLockFile lock(m_env.lockFile);
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(0)) {
        return false;
    }
    bool stored = false;
    for (const _FirmwareDownInfo& entry : list) {
        if (m_stop) {
            break;
        }
        // downloadEntry stands first so each entry is still tried after one was stored.
        stored = downloadEntry(entry) || stored;
    }
    return stored;
}

bool FirmwareMgr::downloadEntry(const _FirmwareDownInfo& entry) {
    const QString folder = Utils::joinPath(m_env.downloadDir, entry.machineType);
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QString target = Utils::joinPath(folder, fileNameOf(entry.firmwareUrl));
    // The firmware is written last, so its presence means its notes were stored; it is never
    // fetched again.
    if (QFileInfo::exists(target)) {
        return false;
    }
    // Release notes first: a firmware without them is never offered.
    for (const QString& url : entry.introUrls) {
        QByteArray intro;
        // One failed note leaves the firmware unfetched; notes saved before it stay.
        if (!downloadFile(url, intro, m_env.introCap) || !intro.startsWith(kIntroHead) ||
            !saveFile(intro, Utils::joinPath(folder, fileNameOf(url)), true)) {
            return false;
        }
    }
    QByteArray firmware;
    if (!downloadFile(entry.firmwareUrl, firmware, m_env.firmwareCap)) {
        return false;
    }
    const QByteArray sha1 =
        QCryptographicHash::hash(firmware, QCryptographicHash::Sha1).toHex().toLower();
    // Lower case on both sides, so the listing may give the hash in either case.
    if (QString::fromLatin1(sha1) != entry.sha1.toLower()) {
        return false;
    }
    return saveFile(firmware, target, false);
}

bool FirmwareMgr::saveFile(const QByteArray& data, const QString& path, bool intro) {
    // Removed first, as QFile::rename does not replace an existing target.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        return false;
    }
    // Written as "x.bin.tmp" and renamed at the end, so the "*.bin" scan never lists a
    // half-written file.
    QFile tmp(path + QStringLiteral(".tmp"));
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray body = intro ? data.mid(kIntroHead.size()) : data;
    const bool written = tmp.write(body) == body.size();
    tmp.close();
    if (!written || tmp.error() != QFileDevice::NoError) {
        return false;
    }
    return QFile::rename(tmp.fileName(), path);
}
