/*
 * Runs the update check on a thread of its own. run waits on the wake event, takes the request
 * under the mutex and calls check. check downloads the information and passes it to readData,
 * which compares versions and, for a newer one, calls readIntro to fetch the notes; check then
 * emits checkDone. The result fields are cleared at the start of each readData and set under the
 * same mutex that the GUI-thread accessors take. exit sets the stop flag before waking the event,
 * so run sees it once its wait ends.
 */
#include "src/back/_CheckUpdateThd.h"

#include "qxmesh/src/Log.h"
#include "src/back/AppVersion.h"
#include "src/back/ConfigMgr.h"
#include "src/back/NetFetch.h"
#include "src/back/UrlMgr.h"
#include "src/back/Utils.h"

#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <climits>
#include <cstdio>

const QString _CheckUpdateThd::kAppVersion = QString::fromLatin1(kProgramVersion);
const QByteArray _CheckUpdateThd::kIntroHead = QByteArray("\xEF\xBB\xBF") + "APP_INTRO:";

namespace {

// The keys of this platform and word size.
const QString kVerKey = QStringLiteral("linux64Ver");
const QString kUrlKey = QStringLiteral("linux64Url");
const QString kIntroKey = QStringLiteral("introUrl");

} // namespace

_CheckUpdateThd::Options _CheckUpdateThd::Options::fromSystem() {
    Options o;
    o.infoUrl = [] { return UrlMgr::getAndWait(UrlAppInfo); };
    o.imaginaryVer = [] { return ConfigMgr::sharedImaginaryVer(); };
    o.serviceConfigured = [] { return UrlMgr::anyServiceAddress(ConfigMgr::sharedServerUrls()); };
    return o;
}

_CheckUpdateThd::_CheckUpdateThd(const Options& options) : m_options(options) {
    // The object belongs to the thread it starts, and start runs run there as soon as construction
    // ends.
    moveToThread(this);
    start();
}

_CheckUpdateThd::~_CheckUpdateThd() {
    // INT_MAX is the value for waiting without limit; exit turns it into ULONG_MAX.
    exit(INT_MAX);
}

void _CheckUpdateThd::startCheck(const QString& language, bool silent) {
    QMutexLocker lock(&m_mutex);
    m_language = language;
    m_silent = silent;
    m_wake.set(true);
}

void _CheckUpdateThd::exit(int ms) {
    // The flag is set before the wake, so run, once woken, finds it at its check after the wait
    // and breaks instead of starting a check.
    m_exit = true;
    m_wake.set(true);
    // Ends a running download or a wait for the service's address at once.
    quit();
    // For example, ms=5000 waits up to 5000 ms, and a negative ms becomes 0, so the call only
    // polls; INT_MAX becomes ULONG_MAX, which QThread::wait takes as no limit.
    wait(ms == INT_MAX ? ULONG_MAX : static_cast<unsigned long>(std::max(ms, 0)));
}

QString _CheckUpdateThd::downloadUrl() const {
    QMutexLocker lock(&m_mutex);
    return m_downloadUrl;
}

QString _CheckUpdateThd::intro() const {
    QMutexLocker lock(&m_mutex);
    return m_intro;
}

void _CheckUpdateThd::run() {
    // Asked once on this thread, before the first wait, so every later check uses that same
    // address.
    const QString infoUrl = m_options.infoUrl();
    while (!m_exit) {
        // Loops because waitTrue also returns on spurious wake-ups; only the flag decides.
        while (!m_wake.get()) {
            m_wake.waitTrue(ULONG_MAX);
        }
        if (m_exit) {
            break;
        }
        QString language;
        bool silent;
        {
            // Cleared as the request is taken: one made during this check
            // runs another.
            QMutexLocker lock(&m_mutex);
            m_wake.set(false);
            language = m_language;
            silent = m_silent;
        }
        check(infoUrl, language, silent);
    }
}

void _CheckUpdateThd::check(const QString& infoUrl, const QString& language, bool silent) {
    NetFetch::Options o;
    o.timeoutMs = m_options.timeoutMs;
    o.cap = m_options.infoCap;
    const NetFetch::Result info = NetFetch::get(infoUrl, o);
    // A failed download reports errored with an empty version.
    if (!info.ok) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Update information not read: %s\n",
                      qUtf8Printable(info.error));
        emit checkDone(false, true, QString());
        return;
    }
    QString ver;
    if (!readData(info.body, ver, language, silent)) {
        emit checkDone(false, true, ver);
        return;
    }
    // Updated means a download address was stored, which readData does only for a newer version
    // that has a web address and readable notes.
    emit checkDone(!downloadUrl().isEmpty(), false, ver);
}

bool _CheckUpdateThd::readData(const QByteArray& data, QString& ver, const QString& language,
                               bool silent) {
    {
        QMutexLocker lock(&m_mutex);
        // Cleared first, so a check that fails or finds nothing newer leaves both accessors empty
        // instead of showing the previous result.
        m_downloadUrl.clear();
        m_intro.clear();
    }
    // QSettings reads INI only from a file, so the body goes through a temporary file that is
    // removed when this function returns.
    QTemporaryFile file;
    if (!file.open() || file.write(data) != data.size() || !file.flush()) {
        return false;
    }
    QSettings ini(file.fileName(), QSettings::IniFormat);
    // All three keys must be present, even when the version turns out not to be newer.
    if (!ini.contains(kVerKey) || !ini.contains(kUrlKey) || !ini.contains(kIntroKey)) {
        return false;
    }
    ver = ini.value(kVerKey).toString();
    QString against = kAppVersion;
    const QString skipped = m_options.imaginaryVer ? m_options.imaginaryVer() : QString();
    // For a silent check, the skipped version becomes the bar when isNewVersion ranks it above the
    // program's, so the service's version must then beat the skipped one to be offered.
    if (silent && isNewVersion(skipped, against)) {
        against = skipped;
    }
    if (!isNewVersion(ver, against)) {
        // Not newer is a successful check with no download address; ver still holds the service's
        // version.
        return true;
    }
    // Only a web page may be opened for the user.
    const QString download = ini.value(kUrlKey).toString();
    if (!NetFetch::isWebAddress(download)) {
        return false;
    }
    // The prefix is the version followed by an underscore, so only the notes of this version are
    // matched.
    if (!readIntro(ini.value(kIntroKey).toStringList(), ver + QLatin1Char('_'), language)) {
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_downloadUrl = download;
    return true;
}

bool _CheckUpdateThd::isNewVersion(const QString& a, const QString& b) {
    return Utils::isNewVersion(a, b);
}

bool _CheckUpdateThd::readIntro(const QStringList& list, const QString& prefix,
                                const QString& language) {
    // An empty choice means no listed entry fits, which fails the check.
    const QString chosen = Utils::matchLanStr(list, QStringLiteral("Quovin3DSlicer_") + prefix,
                                              language, QStringLiteral(".intro"));
    if (chosen.isEmpty()) {
        return false;
    }
    NetFetch::Options o;
    o.timeoutMs = m_options.timeoutMs;
    o.cap = m_options.introCap;
    const NetFetch::Result r = NetFetch::get(chosen, o);
    if (!r.ok) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Release notes not read: %s\n",
                      qUtf8Printable(r.error));
        return false;
    }
    if (!r.body.startsWith(kIntroHead)) {
        return false;
    }
    QByteArray text = r.body.mid(kIntroHead.size());
    // The text ends at the first zero byte, if there is one, and the rest is dropped.
    const int zero = text.indexOf('\0');
    if (zero >= 0) {
        text.truncate(zero);
    }
    QMutexLocker lock(&m_mutex);
    m_intro = QString::fromUtf8(text);
    return true;
}
