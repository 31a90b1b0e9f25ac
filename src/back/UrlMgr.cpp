/*
 * Runs one SpeedTestThd per candidate server and publishes the first that answers as four service
 * addresses, guarded by a mutex and announced by urlSetted. The manager lives on its own thread,
 * so test results reach onTestFinished there, while callers on other threads wait in waitFor's
 * local event loop. setAll fills the addresses at most once, so success, total failure and exit
 * all end the same waits.
 */
#include "src/back/UrlMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/NetFetch.h"
#include "src/back/SpeedTestThd.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutexLocker>

#include <algorithm>

const QString UrlMgr::kError = QStringLiteral("error");
// Set only by the private constructor, so exitIfMade stops the program's instance and never a
// manager built with explicit candidates.
std::atomic<UrlMgr*> UrlMgr::s_program{nullptr};

namespace {

// The resource names appended to the base address, by UrlId.
const char* const kResources[4] = {"", "adInfo1", "appInfo1", "firmwareInfo"};

} // namespace

UrlMgr::UrlMgr(const QStringList& candidates, int testTimeoutMs) {
    for (const QString& c : candidates) {
        m_tests.push_back(std::make_unique<SpeedTestThd>(c, testTimeoutMs));
    }
    m_thread.setObjectName(QStringLiteral("UrlMgr"));
    // Moved before the tests start, so their results are queued to onTestFinished on m_thread.
    moveToThread(&m_thread);
    m_thread.start();
    if (m_tests.empty()) {
        // No test would ever answer: no service this run.
        setAll(QString());
    } else {
        startTest();
    }
}

UrlMgr::UrlMgr() : UrlMgr(ConfigMgr::sharedServerUrls(), kTestTimeoutMs) {
    s_program.store(this);
}

UrlMgr::~UrlMgr() {
    // exit runs first: it releases waiting callers and asks the tests to quit before their objects
    // are destroyed.
    exit(5000);
    m_tests.clear();
    m_thread.quit();
    m_thread.wait();
}

void UrlMgr::startTest() {
    for (const auto& t : m_tests) {
        connect(t.get(), &SpeedTestThd::testFinished, this, &UrlMgr::onTestFinished);
        t->start();
    }
}

bool UrlMgr::anyServiceAddress(const QStringList& candidates) {
    return std::any_of(candidates.begin(), candidates.end(), [](const QString& c) {
        return NetFetch::isWebAddress(c) && !NetFetch::isPlaceholder(c);
    });
}

QString UrlMgr::getAndWait(UrlId id) {
    return instance()->waitFor(id);
}

void UrlMgr::exitIfMade(int ms) {
    if (UrlMgr* mgr = s_program.load()) {
        mgr->exit(ms);
    }
}

QString UrlMgr::waitFor(UrlId id) {
    QEventLoop loop;
    // Subscribed before the address is read: a signal between the two is
    // delivered into the loop.
    connect(this, &UrlMgr::urlSetted, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QString url = address(id);
    if (!url.isEmpty()) {
        return url;
    }
    // Returns at once when this thread has been told to quit.
    loop.exec();
    url = address(id);
    // The address is still empty here only when the loop ended because the thread was told to
    // quit.
    return url.isEmpty() ? kError : url;
}

QString UrlMgr::address(UrlId id) const {
    QMutexLocker lock(&m_mutex);
    return m_urls[id];
}

void UrlMgr::setAll(const QString& base) {
    {
        QMutexLocker lock(&m_mutex);
        // A non-empty server address means the addresses were set already, so the first call wins:
        // a late success cannot overwrite an "error" from exit, or the other way round.
        if (!m_urls[UrlServer].isEmpty()) {
            return;
        }
        for (int i = 0; i < 4; ++i) {
            m_urls[i] = base.isEmpty() ? kError : base + QLatin1String(kResources[i]);
        }
    }
    emit urlSetted();
}

void UrlMgr::onTestFinished(QString serverUrl) {
    if (!serverUrl.isEmpty()) {
        // Later answers are ignored; the tests still running end.
        for (const auto& t : m_tests) {
            disconnect(t.get(), &SpeedTestThd::testFinished, this, &UrlMgr::onTestFinished);
            t->quit();
        }
        setAll(serverUrl);
        return;
    }
    // Only empty answers count as failures. With three candidates, the third failure sets every
    // address to "error".
    if (++m_failedCount >= int(m_tests.size())) {
        setAll(QString());
    }
}

void UrlMgr::exit(int ms) {
    // One deadline covers every wait, so `ms` bounds the whole exit, not each test.
    const QDeadlineTimer deadline(ms);
    for (const auto& t : m_tests) {
        t->quit();
    }
    for (const auto& t : m_tests) {
        t->wait(deadline);
    }
    setAll(QString());
    m_thread.quit();
    m_thread.wait(deadline);
}
