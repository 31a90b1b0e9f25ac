/*
 * Runs a usage-report loop on its own thread. The JSON record is built once at start, then posted
 * repeatedly with a pause between posts. The loop ends when exit sets the flag and quits the
 * thread's local loops. The identifier comes from the machine's interfaces: chooseMacAddr filters
 * them and picks one address, and anonymise hashes it. Both are static and take plain values.
 */
#include "src/back/OnlineFeedbackThd.h"

#include "qxmesh/src/Log.h"
#include "src/back/ConfigMgr.h"
#include "src/back/NetFetch.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

const QString kNoAddress = QStringLiteral("ff:ff:ff:ff:ff:ff");

// Prefixes of the network cards virtual machines make.
const char* const kVirtualPrefixes[] = {"00:05:69", "00:0c:29", "00:50:56", "00:1C:42",
                                        "00:03:ff", "00:0f:4b", "00:16:3e", "08:00:27"};

// The prefix match ignores case, since the table mixes upper and lower case. The all-zero address
// also counts as virtual.
bool isVirtual(const QString& mac) {
    for (const char* prefix : kVirtualPrefixes) {
        if (mac.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return mac == QLatin1String("00:00:00:00:00:00");
}

} // namespace

OnlineFeedbackThd::OnlineFeedbackThd()
    : OnlineFeedbackThd(Options{ConfigMgr::instance()->usageUrl}) {}

// The thread starts in the constructor, so m_options must already be set, which the initialiser
// list ensures.
OnlineFeedbackThd::OnlineFeedbackThd(const Options& options) : m_options(options) {
    start();
}

OnlineFeedbackThd::~OnlineFeedbackThd() {
    exit(INT_MAX);
}

// m_exit is set before quit, so that run sees the flag when its loop returns and neither posts nor
// pauses again.
void OnlineFeedbackThd::exit(int ms) {
    m_exit = true;
    // Ends the pause or a post in flight: every local loop of the thread
    // returns, and none starts again.
    quit();
    // INT_MAX means wait without limit. A negative ms is clamped to 0, which does not wait at all.
    wait(ms == INT_MAX ? ULONG_MAX : static_cast<unsigned long>(std::max(ms, 0)));
}

void OnlineFeedbackThd::run() {
    // The record is built once, so every post during the thread's life sends the same bytes.
    const QByteArray data = getPostData();
    NetFetch::Options o;
    o.timeoutMs = m_options.timeoutMs;
    o.cap = 64 * 1024; // the answer is not read
    while (!m_exit) {
        const NetFetch::Result r =
            NetFetch::post(m_options.url, QByteArrayLiteral("application/json"), data, o);
        if (!r.ok) {
            qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", r.error.toLocal8Bit().constData());
        }
        // Checked again after the post, so an exit during the post ends the loop without starting
        // a pause.
        if (m_exit) {
            break;
        }
        QEventLoop pause;
        QTimer::singleShot(m_options.pauseMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

QByteArray OnlineFeedbackThd::getPostData() {
    QJsonObject record;
    record.insert(QStringLiteral("Product"), QStringLiteral("Quillmarch"));
    record.insert(QStringLiteral("Version"), QStringLiteral("5.8.3"));
    record.insert(QStringLiteral("OS"), QSysInfo::prettyProductName());
    record.insert(QStringLiteral("UserID"), getMacAddr());
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

QString OnlineFeedbackThd::getMacAddr() {
    std::vector<Interface> list;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        Interface e;
        e.hardwareAddress = i.hardwareAddress();
        e.upAndRunning = i.flags().testFlag(QNetworkInterface::IsUp) &&
                         i.flags().testFlag(QNetworkInterface::IsRunning);
        e.loopback = i.flags().testFlag(QNetworkInterface::IsLoopBack);
        list.push_back(e);
    }
    return anonymise(chooseMacAddr(list));
}

QString OnlineFeedbackThd::chooseMacAddr(const std::vector<Interface>& interfaces) {
    static const QRegularExpression ethernet(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9a-f]{2}:){5}[0-9a-f]{2}")));
    QStringList kept;
    for (const Interface& i : interfaces) {
        const QString mac = i.hardwareAddress.toLower();
        // Lower-casing first lets the anchored pattern accept upper-case addresses. Interfaces
        // that are down, loopback, or not in six-pair form are dropped.
        if (i.upAndRunning && !i.loopback && ethernet.match(mac).hasMatch()) {
            kept << mac;
        }
    }
    if (kept.isEmpty()) {
        return kNoAddress;
    }
    // The first non-virtual address in interface order wins. When only virtual ones are left, the
    // first kept address is used.
    for (const QString& mac : kept) {
        if (!isVirtual(mac)) {
            return mac;
        }
    }
    return kept.first();
}

QString OnlineFeedbackThd::anonymise(const QString& macAddr) {
    if (macAddr == kNoAddress) {
        return kNoAddress;
    }
    // Six digest bytes become six hex pairs joined by colons, 17 characters, the same form as a
    // card address. The no-address value is passed through unhashed.
    const QByteArray digest =
        QCryptographicHash::hash(macAddr.toLatin1(), QCryptographicHash::Sha256).left(6);
    return QString::fromLatin1(digest.toHex(':'));
}
