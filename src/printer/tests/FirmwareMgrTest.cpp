// The firmware manager against a local HTTP server on loopback: reading the
// service's firmware information, downloading and checking firmware, the
// list offered to the firmware dialog, USB detection over the simulated bus,
// hostile answers, stopping and the lock between instances.
#include "src/printer/FirmwareMgr.h"

#include "src/printer/ComConnection.h"

#include "src/back/DataMgr.h"

#include "com/sim/FakeUsb.h"

#include "support/HttpTestServer.h"
#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <unistd.h>

// Names in failure messages.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Run with QX_FIRMWARE_TEST_HOLD_LOCK set, this program only takes that lock
// file and waits to be killed: the instance that dies holding the lock.
const bool kLockHolder = [] {
    // The lambda runs during static initialization, before main, so a process started with the
    // variable set never reaches the test framework, whatever its arguments.
    const char* path = std::getenv("QX_FIRMWARE_TEST_HOLD_LOCK");
    if (!path) {
        return false;
    }
    QLockFile lock(QString::fromLocal8Bit(path));
    // A lock that is already held makes the process end at once with status 3 instead of printing.
    if (!lock.tryLock(0)) {
        _exit(3);
    }
    // The parent reads this word to learn that the lock is taken; the flush sends it out before
    // the endless wait.
    std::puts("locked");
    std::fflush(stdout);
    for (;;) {
        // pause returns only after a signal handler has run, so the loop sleeps until a signal
        // kills the process.
        pause();
    }
}();

// Machines of the test, with product ids of the USB device table so the
// real listing finds their printers on the simulated bus.
constexpr int kDetected = 9101;   // detected by product ids 5 and 6
constexpr int kUndetected = 9102; // checks online by its own product id 7
constexpr int kNothing = 9103;    // neither ids nor the no-detection flag
constexpr int kPid = 5;
constexpr int kPidB = 6; // firmware type "QA1B"
constexpr int kOwnPid = 7;

void addMachines() {
    // A function-local static is initialized once per process, so the machines are added once
    // although every test's SetUp calls this.
    static const bool added = [] {
        DatMachine a;
        DataMgr::initMachineBase(a);
        a.id = kDetected;
        a.name = "QA1";
        a.pid = kPid;
        a.extraPids = {kPid, kPidB};
        // Only kPidB gets a firmware type of its own; the tests expect kPid to fall back to the
        // machine's name "QA1".
        a.pidTypeNames = {{kPidB, "QA1B"}};
        DataMgr::addTestMachine(a);
        DatMachine n;
        DataMgr::initMachineBase(n);
        n.id = kUndetected;
        n.name = "QN";
        n.pid = kOwnPid;
        // The flag makes this machine check by its own product id, without USB detection.
        n.noUsbDetect = true;
        DataMgr::addTestMachine(n);
        DatMachine e;
        DataMgr::initMachineBase(e);
        e.id = kNothing;
        e.name = "QE";
        // Its pid 8 is in no extra id list and the flag is unset, so this machine has neither
        // detection nor a check of its own.
        e.pid = 8;
        DataMgr::addTestMachine(e);
        return true;
    }();
    (void)added;
}

QByteArray sha1Of(const QByteArray& data) {
    // Lowercase hex SHA-1, the form the information text carries.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

void writeFile(const QString& path, const QByteArray& data) {
    // Parent folders are made first; a failed open ends only this helper through ASSERT_TRUE, and
    // the caller goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below the folder, relative to it, sorted.
QStringList filesUnder(const QString& dir) {
    QStringList out;
    // Hidden files are included, so a stray dot file would show in the comparisons.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

QStringList baseNames(const QList<FirmwareInfo>& list) {
    QStringList out;
    for (const FirmwareInfo& f : list)
        out << QFileInfo(f.filePath).completeBaseName();
    return out;
}

// One entry the service offers, and how it goes wrong.
struct Offer {
    QString type;
    QString name; // firmware base name
    QStringList langs = {"en_US"};
    QString magic = "2.00";
    // badSha publishes the checksum of other data, noSha leaves the sha1 line out, and headless
    // serves notes without kIntroHead.
    bool badSha = false;
    bool noSha = false;
    bool headless = false;
};

// The application object comes before the server and the manager.
struct CoreAppFirst {
    CoreAppFirst() { printertest::ensureCoreApp(); }
};

// Base classes are built before members, so CoreAppFirst creates the application object before the
// temporary folder and the server exist.
class FirmwareMgrTest : public ::testing::Test, private CoreAppFirst {
protected:
    void SetUp() override {
        printertest::ensureCoreApp();
        addMachines();
        ASSERT_TRUE(dir.isValid());
        // All storage points into the temporary folder; single tests and cases move it further.
        env.shippedDir = dir.filePath("shipped");
        env.downloadDir = dir.filePath("download");
        env.lockFile = dir.filePath("download/download.lock");
        env.language = [] { return QStringLiteral("en_US"); };
        const QString base = server.base();
        env.infoUrl = [base] { return base + "firmwareInfo"; };
        // The manager's clock is kEpoch plus clockSecs, so a test moves time by storing seconds;
        // it is atomic because the test writes it while the running manager reads it.
        env.now = [this] { return kEpoch.addSecs(clockSecs.load()); };
        // A 30 ms detection interval lets several passes happen within a test, and the 500 ms
        // silence limit ends stalled transfers quickly.
        env.detectIntervalMs = 30;
        env.silenceTimeoutMs = 500;
        env.requestTimeoutMs = 3000;
        // Caps in bytes: 8 KiB of information, 4 KiB of notes and 64 KiB of firmware, so the 200
        // KiB body used later exceeds its cap.
        env.infoCap = 8 * 1024;
        env.introCap = 4 * 1024;
        env.firmwareCap = 64 * 1024;
    }
    void TearDown() override { ComConnection::setUsbApi(nullptr); }

    static QByteArray firmwareBody(const QString& name) { return "firmware of " + name.toUtf8(); }
    static QByteArray introBody(const QString& name) { return "notes of " + name.toUtf8(); }

    // Shipped firmware with its release notes (or without).
    void ship(const QString& folder, const QString& type, const QString& name,
              bool withNotes = true) {
        // The layout the manager reads: folder/type/name.bin with name_en_US.intro beside it.
        const QString dirPath = folder + "/" + type + "/";
        writeFile(dirPath + name + ".bin", firmwareBody(name));
        if (withNotes)
            writeFile(dirPath + name + "_en_US.intro", introBody(name));
    }

    // The information text of the offers, with their files on the server.
    QByteArray publish(const std::vector<Offer>& offers) {
        // Offers become groups [general0], [general1] and so on in their order; each serves its
        // firmware and one notes file per language, and lists the notes' addresses joined by
        // commas.
        QByteArray ini;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            const Offer& o = offers[i];
            const QString fw = "fw/" + o.name + ".bin";
            server.serve(fw, firmwareBody(o.name));
            QStringList intros;
            for (const QString& lang : o.langs) {
                const QString path = "notes/" + o.name + "_" + lang + ".intro";
                // Served notes begin with kIntroHead unless the offer is headless; the stored
                // notes are expected without it.
                server.serve(path, (o.headless ? QByteArray() : FirmwareMgr::kIntroHead) +
                                       introBody(o.name + "_" + lang));
                intros << server.url(path);
            }
            ini += "[general" + QByteArray::number(int(i)) + "]\n";
            ini += "magic=" + o.magic.toUtf8() + "\n";
            ini += "machineType=" + o.type.toUtf8() + "\n";
            // With noSha the group has no sha1 line, which the first case shows ends the reading
            // at that group.
            if (!o.noSha)
                ini += "sha1=" + (o.badSha ? sha1Of("other") : sha1Of(firmwareBody(o.name))) + "\n";
            ini += "firmwareUrl=" + server.url(fw).toUtf8() + "\n";
            ini += "introUrl=" + intros.join(",").toUtf8() + "\n";
        }
        server.serve("firmwareInfo", ini);
        return ini;
    }

    std::unique_ptr<FirmwareMgr> makeMgr(int machineId) {
        // Both signals go to receiver on the test's thread and are recorded in detections and
        // downloadedSignals.
        auto mgr = std::make_unique<FirmwareMgr>(
            env, FirmwareMgr::Machine::of(DataMgr::machine(machineId)));
        QObject::connect(mgr.get(), &FirmwareMgr::machineDetectFinished, &receiver,
                         [this](int id, bool found) {
                             detections.push_back({id, found});
                         });
        QObject::connect(mgr.get(), &FirmwareMgr::firmwareDownloaded, &receiver,
                         [this] { ++downloadedSignals; });
        return mgr;
    }

    QStringList downloaded() {
        // The lock file belongs to the manager, not to the downloads, so it is left out.
        QStringList files = filesUnder(env.downloadDir);
        files.removeAll("download.lock");
        return files;
    }

    // The fixed start of the manager's clock; with clockSecs at 0 the manager sees exactly this
    // time.
    const QDateTime kEpoch = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    QTemporaryDir dir;
    HttpTestServer server;
    FirmwareMgr::Env env;
    std::atomic<qint64> clockSecs{0};
    QObject receiver; // on the test's thread: signals arrive queued
    std::vector<std::pair<int, bool>> detections;
    int downloadedSignals = 0;
};

TEST_F(FirmwareMgrTest, ReadsTheInformationAndDownloadsWhatIsNewer) {
    struct Case {
        const char* what;
        std::vector<QString> shipped;
        std::vector<QString> present; // already downloaded
        std::vector<Offer> offers;
        QStringList stored; // below the download folder, sorted
        bool signal;
        std::vector<QString> neverAsked;
    };
    // In "same date", the shipped QN_v1.2.3_20240101 is beaten by 1.2.4 and by 1.2.5 (written
    // without v) of the same date, while the equal version and v9.0 of an earlier date are never
    // fetched: the date weighs first and the version only breaks a tie.
    const Case cases[] = {
        {"an incomplete group ends the reading",
         {},
         {},
         {{"QN", "QN_v2.0_20250101"},
          {"QN", "QN_v2.1_20250102", {"en_US"}, "2.00", false, true},
          {"QN", "QN_v2.2_20250103"}},
         {"QN/QN_v2.0_20250101.bin", "QN/QN_v2.0_20250101_en_US.intro"},
         true,
         {"fw/QN_v2.1_20250102.bin", "fw/QN_v2.2_20250103.bin"}},
        {"two release notes, each under its own name",
         {},
         {},
         {{"QN", "QN_v2.0_20250101", {"en_US", "de_DE"}}},
         {"QN/QN_v2.0_20250101.bin", "QN/QN_v2.0_20250101_de_DE.intro",
          "QN/QN_v2.0_20250101_en_US.intro"},
         true,
         {}},
        {"another magic or machine type is skipped",
         {},
         {},
         {{"QN", "QN_v3.0_20250101", {"en_US"}, "1.00"},
          {"QA1", "QA1_v3.0_20250101"},
          {"QN", "QN_v2.0_20250101"}},
         {"QN/QN_v2.0_20250101.bin", "QN/QN_v2.0_20250101_en_US.intro"},
         true,
         {"fw/QN_v3.0_20250101.bin", "fw/QA1_v3.0_20250101.bin"}},
        {"same date: a greater version only",
         {"QN_v1.2.3_20240101"},
         {},
         {{"QN", "QN_v1.2.4_20240101"},
          {"QN", "QN_v1.2.3_20240101"},
          {"QN", "QN_1.2.5_20240101"},
          {"QN", "QN_v9.0_20231231"}},
         {"QN/QN_1.2.5_20240101.bin", "QN/QN_1.2.5_20240101_en_US.intro",
          "QN/QN_v1.2.4_20240101.bin", "QN/QN_v1.2.4_20240101_en_US.intro"},
         true,
         {"fw/QN_v1.2.3_20240101.bin", "fw/QN_v9.0_20231231.bin"}},
        {"nothing shipped: every complete entry",
         {},
         {},
         {{"QN", "QN_v0.1_20200101"}, {"QN", "QN"}},
         {"QN/QN.bin", "QN/QN_en_US.intro", "QN/QN_v0.1_20200101.bin",
          "QN/QN_v0.1_20200101_en_US.intro"},
         true,
         {}},
        {"a file already there is not fetched again",
         {},
         {"QN_v2.0_20250101"},
         {{"QN", "QN_v2.0_20250101"}},
         {"QN/QN_v2.0_20250101.bin", "QN/QN_v2.0_20250101_en_US.intro"},
         false,
         {"fw/QN_v2.0_20250101.bin", "notes/QN_v2.0_20250101_en_US.intro"}},
        {"a checksum mismatch leaves only the notes",
         {},
         {},
         {{"QN", "QN_v2.0_20250101", {"en_US"}, "2.00", true}},
         {"QN/QN_v2.0_20250101_en_US.intro"},
         false,
         {}},
        {"notes without the head abandon the entry",
         {},
         {},
         {{"QN", "QN_v2.0_20250101", {"en_US"}, "2.00", false, false, true}},
         {},
         false,
         {"fw/QN_v2.0_20250101.bin"}},
    };
    const QString root = dir.path();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folders and lock file, so no case sees files stored by another.
        env.shippedDir = root + QStringLiteral("/shipped%1").arg(n);
        env.downloadDir = root + QStringLiteral("/download%1").arg(n);
        env.lockFile = env.downloadDir + "/download.lock";
        ++n;
        for (const QString& name : c.shipped)
            ship(env.shippedDir, "QN", name);
        for (const QString& name : c.present)
            ship(env.downloadDir, "QN", name);
        // Read before the check and compared after it: a file already present must not be
        // rewritten.
        const QByteArray presentBody = readFile(env.downloadDir + "/QN/QN_v2.0_20250101.bin");
        publish(c.offers);
        std::map<QString, int> before;
        // The server's counts add up over all cases, so each path's count is compared with its
        // value from before this case.
        for (const QString& path : c.neverAsked)
            before[path] = server.count(path);

        downloadedSignals = 0;
        auto mgr = makeMgr(kUndetected);
        // The checks that follow run as soon as doCheck returns, so the check is taken as finished
        // by then.
        mgr->doCheck(kUndetected, kOwnPid);

        EXPECT_EQ(downloaded(), c.stored);
        EXPECT_EQ(downloadedSignals > 0, c.signal);
        for (const QString& path : c.neverAsked) {
            EXPECT_EQ(server.count(path), before[path]) << path.toStdString();
        }
        if (!c.present.empty()) {
            EXPECT_EQ(readFile(env.downloadDir + "/QN/QN_v2.0_20250101.bin"), presentBody);
        }
        // Whatever was stored is offered only when it is a checked firmware.
        QList<FirmwareInfo> offered;
        mgr->getFirmware(kUndetected, kOwnPid, offered);
        for (const FirmwareInfo& f : offered)
            EXPECT_TRUE(f.filePath.endsWith(".bin"));
    }
}

TEST_F(FirmwareMgrTest, StoresReleaseNotesWithoutTheirHeadAndChecksTheHour) {
    publish({{"QN", "QN_v2.0_20250101"}});
    auto mgr = makeMgr(kUndetected);
    mgr->doCheck(kUndetected, kOwnPid);
    // The stored notes hold only the body, without the head served in front of it.
    EXPECT_EQ(readFile(env.downloadDir + "/QN/QN_v2.0_20250101_en_US.intro"),
              introBody("QN_v2.0_20250101_en_US"));
    EXPECT_EQ(readFile(env.downloadDir + "/QN/QN_v2.0_20250101.bin"),
              firmwareBody("QN_v2.0_20250101"));
    QList<FirmwareInfo> list;
    mgr->getFirmware(kUndetected, kOwnPid, list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].machineType, "QN");
    // The list carries an absolute path to the notes file.
    EXPECT_EQ(list[0].introPath,
              QFileInfo(env.downloadDir + "/QN/QN_v2.0_20250101_en_US.intro").absoluteFilePath());

    // Within the hour nothing is asked, a failed check included; after it,
    // the service is asked again.
    server.serve("firmwareInfo", "");
    // With the information emptied, any later check fails; at 10 s and at 3599 s the count stays
    // at 1, so the hour runs from the first ask and a failed check inside it asks nothing.
    for (qint64 secs : {10, 3599}) {
        clockSecs = secs;
        mgr->doCheck(kUndetected, kOwnPid);
        EXPECT_EQ(server.count("firmwareInfo"), 1);
    }
    // At exactly 3600 s the hour is over and the service is asked again.
    clockSecs = 3600;
    mgr->doCheck(kUndetected, kOwnPid);
    EXPECT_EQ(server.count("firmwareInfo"), 2);
    // Another product id has an hour of its own.
    mgr->doCheck(kUndetected, kOwnPid + 100);
    // The same machine with another product id is asked at once, in the same hour.
    EXPECT_EQ(server.count("firmwareInfo"), 3);
    // A clock set back does not hold the checks off until it catches up.
    clockSecs = 0;
    // The clock went from 3600 back to 0, yet the service is asked at once.
    mgr->doCheck(kUndetected, kOwnPid);
    EXPECT_EQ(server.count("firmwareInfo"), 4);

    // No service found, or none configured: nothing asked and nothing recorded.
    for (const QString& none : {QString(), QString("error")}) {
        // The copy keeps every other setting; an empty address and the text "error" both mean no
        // service, and the count stays at 4.
        auto quiet = env;
        quiet.infoUrl = [none] { return none; };
        FirmwareMgr unconfigured(quiet, FirmwareMgr::Machine::of(DataMgr::machine(kUndetected)));
        unconfigured.doCheck(kUndetected, kOwnPid);
        EXPECT_EQ(server.count("firmwareInfo"), 4);
    }
}

TEST_F(FirmwareMgrTest, OffersNewerDownloadsBeforeShippedFirmware) {
    // The newest shipped is v1.1 of 20240201; downloaded v1.05 of 20240115 is older and not
    // offered, and files without notes, shipped v0.9 and downloaded v2.0, are never offered.
    ship(env.shippedDir, "QN", "QN_v1.0_20240101");
    ship(env.shippedDir, "QN", "QN_v1.1_20240201");
    ship(env.shippedDir, "QN", "QN_v0.9_20230101", false);
    ship(env.downloadDir, "QN", "QN_v1.2_20240301");
    ship(env.downloadDir, "QN", "QN_v1.3_20240401");
    ship(env.downloadDir, "QN", "QN_v1.05_20240115"); // older than the newest shipped
    ship(env.downloadDir, "QN", "QN_v2.0_20250101", false);
    // Only the shipped folder's type decides: nothing shipped for "QA1B".
    ship(env.downloadDir, "QA1B", "QA1B_v0.1_20200101");
    ship(env.downloadDir, "QA1B", "QA1B_v0.2_20200101");
    ship(env.downloadDir, "QA1B", "QA1B_v0.3_20200101", false);

    // Made for kDetected yet asked for kUndetected below: the list follows the id given to
    // getFirmware.
    FirmwareMgr mgr(env, FirmwareMgr::Machine::of(DataMgr::machine(kDetected)));
    QList<FirmwareInfo> list;
    mgr.getFirmware(kUndetected, kOwnPid, list);
    // Newest first: the two newer downloads, then the shipped firmware.
    EXPECT_EQ(baseNames(list), QStringList({"QN_v1.3_20240401", "QN_v1.2_20240301",
                                            "QN_v1.1_20240201", "QN_v1.0_20240101"}));
    for (const FirmwareInfo& f : list) {
        EXPECT_EQ(f.machineType, "QN");
        EXPECT_EQ(QFileInfo(f.introPath).fileName(),
                  QFileInfo(f.filePath).completeBaseName() + "_en_US.intro");
    }
    // kPidB maps to type "QA1B"; with nothing shipped for that type every download with notes is
    // offered, and v0.3 lacks notes.
    mgr.getFirmware(kDetected, kPidB, list);
    EXPECT_EQ(baseNames(list), QStringList({"QA1B_v0.2_20200101", "QA1B_v0.1_20200101"}));
    mgr.getFirmware(kDetected, kPid, list); // type "QA1": nothing at all
    EXPECT_TRUE(list.isEmpty());
    // An id with no machine makes getFirmware throw std::runtime_error.
    EXPECT_THROW(mgr.getFirmware(4242, kPid, list), std::runtime_error);
}

TEST_F(FirmwareMgrTest, DetectsEveryPassButAsksOncePerHour) {
    comsim::FakeUsb bus;
    comsim::FakeUsbDevice printer;
    printer.vid = com::usb_vid_maker;
    printer.pid = kPid;
    printer.serial = "A";
    printer.product = "Quovin Pro";
    printer.manufacturer = "Quovin";
    bus.add(printer);
    ComConnection::setUsbApi(&bus);
    publish({});

    // With a 30 ms interval three detections come quickly, each reporting kDetected found, while
    // the service is asked only once inside the hour.
    auto mgr = makeMgr(kDetected);
    mgr->start();
    ASSERT_TRUE(printertest::waitFor([&] { return detections.size() >= 3; }, 5000));
    for (const auto& d : detections)
        EXPECT_EQ(d, std::make_pair(kDetected, true));
    EXPECT_EQ(server.count("firmwareInfo"), 1);

    // One second past the hour, a later detection pass asks again.
    clockSecs = 3601;
    EXPECT_TRUE(printertest::waitFor([&] { return server.count("firmwareInfo") == 2; }, 5000));

    // A machine without product ids and without the flag: silence.
    mgr->setMachine(FirmwareMgr::Machine::of(DataMgr::machine(kNothing)));
    // The first wait lets detections still queued arrive; after the clear, 300 ms pass without any
    // signal for a machine that cannot be detected.
    clockSecs = 8000;
    printertest::waitFor([] { return false; }, 200);
    detections.clear();
    printertest::waitFor([] { return false; }, 300);
    EXPECT_TRUE(detections.empty());
    EXPECT_EQ(server.count("firmwareInfo"), 2);

    // A machine that needs no detection checks by its own id, silently.
    mgr->setMachine(FirmwareMgr::Machine::of(DataMgr::machine(kUndetected)));
    // The flagged machine asks the service again by its own id, with no detection signal.
    EXPECT_TRUE(printertest::waitFor([&] { return server.count("firmwareInfo") == 3; }, 5000));
    printertest::waitFor([] { return false; }, 200);
    EXPECT_TRUE(detections.empty());
    // exit waits up to 5000 ms, and isFinished then confirms that the manager stopped.
    mgr->exit(5000);
    EXPECT_TRUE(mgr->isFinished());
}

TEST_F(FirmwareMgrTest, ChecksTheFirstMatchingPrinterConnectionsLast) {
    struct Case {
        const char* what;
        std::vector<int> bus;
        std::vector<int> connected;
        QString type;
    };
    // Listed bus printers come before open connections, and the first whose pid belongs to
    // kDetected decides the firmware type; pids 7 and 3 are not among its ids, so detection
    // reports not found.
    const Case cases[] = {
        {"a printer of an open connection counts", {}, {kPidB}, "QA1B"},
        {"the first of two in listing order", {kPidB, kPid}, {}, "QA1B"},
        {"connected printers come after the listed ones", {kPid}, {kPidB}, "QA1"},
        {"other printers do not match", {kOwnPid, 3}, {}, ""},
    };
    const QString root = dir.path();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh download folder and lock per case, so files stored by one case cannot satisfy
        // the next.
        env.downloadDir = root + QStringLiteral("/download%1").arg(n++);
        env.lockFile = env.downloadDir + "/download.lock";
        publish({{"QA1", "QA1_v1.0_20250101"}, {"QA1B", "QA1B_v1.0_20250101"}});
        comsim::FakeUsb bus;
        for (int pid : c.bus) {
            comsim::FakeUsbDevice d;
            d.vid = com::usb_vid_maker;
            d.pid = static_cast<unsigned short>(pid);
            d.serial = "S";
            d.product = "Quovin";
            d.manufacturer = "Quovin";
            bus.add(d);
        }
        ComConnection::setUsbApi(&bus);
        std::vector<com::usb_dev> connected;
        for (int pid : c.connected) {
            com::usb_dev d{};
            d.vid = com::usb_vid_maker;
            d.pid = static_cast<unsigned short>(pid);
            connected.push_back(d);
        }
        detections.clear();
        downloadedSignals = 0;
        auto mgr = makeMgr(kDetected);
        // The open connections are given before start, so the first pass already sees them.
        mgr->syncConnectedDevList(connected);
        mgr->start();
        ASSERT_TRUE(printertest::waitFor([&] { return !detections.empty(); }, 5000));
        // The first detection reports found only when a type is expected.
        EXPECT_EQ(detections.front(), std::make_pair(kDetected, !c.type.isEmpty()));
        if (!c.type.isEmpty()) {
            EXPECT_TRUE(printertest::waitFor([&] { return downloadedSignals > 0; }, 5000));
            // Only the matching type's firmware and notes are stored, although both types are
            // published.
            EXPECT_EQ(downloaded(),
                      QStringList({c.type + "/" + c.type + "_v1.0_20250101.bin",
                                   c.type + "/" + c.type + "_v1.0_20250101_en_US.intro"}));
        }
        mgr->exit(5000);
        // Reset in each case, because bus goes out of scope at the end of the iteration.
        ComConnection::setUsbApi(nullptr);
    }
}

TEST_F(FirmwareMgrTest, HostileAnswersStoreNothingOutsideAndOfferNothingUnchecked) {
    const QString root = dir.path();
    // A file that would pass the checksum if a "file:" address were read.
    const QString local = root + "/QN_v5.0_20250101.bin";
    // The local file has the right body and checksum, so only refusing the file: address keeps it
    // from being accepted.
    writeFile(local, firmwareBody("QN_v5.0_20250101"));
    const QByteArray good = sha1Of(firmwareBody("QN_v5.0_20250101"));
    // 200 KiB, above the 64 KiB firmware cap.
    const QByteArray big(200 * 1024, 'x');
    server.serve("fw/QN_v5.0_20250101.bin", firmwareBody("QN_v5.0_20250101"));
    server.serve("fw/QN_v6.0_20250101.bin", big);
    server.serve("notes/QN_v5.0_20250101_en_US.intro", FirmwareMgr::kIntroHead + "n");
    server.serve("notes/QN_v6.0_20250101_en_US.intro", FirmwareMgr::kIntroHead + "n");
    server.serve("notes/QN_v5.0_20250101.bin", FirmwareMgr::kIntroHead + "n");
    // This path never answers, so only the silence limit ends a download from it.
    server.stall("stalled/QN_v5.0_20250101.bin");
    const QByteArray notes = server.url("notes/QN_v5.0_20250101_en_US.intro").toUtf8();
    const QByteArray fw = server.url("fw/QN_v5.0_20250101.bin").toUtf8();
    // Builds a single complete group, with the checksum and both addresses chosen by each case.
    auto group = [&](const QByteArray& sha, const QByteArray& fwUrl, const QByteArray& introUrl) {
        return "[general0]\nmagic=2.00\nmachineType=QN\nsha1=" + sha + "\nfirmwareUrl=" + fwUrl +
               "\nintroUrl=" + introUrl + "\n";
    };
    struct Case {
        const char* what;
        QByteArray info; // empty: the information itself stalls
        QStringList stored;
    };
    // Only the over-cap body and the silent firmware server keep their notes, and only the sound
    // last case stores firmware.
    const Case cases[] = {
        {"release notes named .bin",
         group(good, fw, server.url("notes/QN_v5.0_20250101.bin").toUtf8()),
         {}},
        {"a relative firmware address", group(good, "../QN_v5.0_20250101.bin", notes), {}},
        {"an encoded parent in the name", group(good, server.url("fw/%2E%2E").toUtf8(), notes), {}},
        {"an encoded separator in the notes' name",
         group(good, fw, server.url("notes/..%2F..%2FQN_v5.0_20250101_en_US.intro").toUtf8()),
         {}},
        {"a file: address", group(good, QUrl::fromLocalFile(local).toEncoded(), notes), {}},
        {"a checksum that is no SHA-1", group("../../x", fw, notes), {}},
        {"a body over the cap",
         group(sha1Of(big), server.url("fw/QN_v6.0_20250101.bin").toUtf8(),
               server.url("notes/QN_v6.0_20250101_en_US.intro").toUtf8()),
         {"QN/QN_v6.0_20250101_en_US.intro"}},
        {"a firmware server that never answers",
         group(good, server.url("stalled/QN_v5.0_20250101.bin").toUtf8(), notes),
         {"QN/QN_v5.0_20250101_en_US.intro"}},
        {"an information server that never answers", {}, {}},
        {"garbage instead of INI", QByteArray("\x00\xff[general0\n=\n\x01==,,[", 20), {}},
        {"the same group, sound",
         group(good, fw, notes),
         {"QN/QN_v5.0_20250101.bin", "QN/QN_v5.0_20250101_en_US.intro"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString area = root + QStringLiteral("/case%1").arg(n++);
        env.shippedDir = area + "/shipped";
        env.downloadDir = area + "/download";
        env.lockFile = env.downloadDir + "/download.lock";
        server.serve("firmwareInfo", c.info);
        const QString base = server.base();
        // An empty information text switches the address to a stalled path, so the information
        // request itself never answers.
        env.infoUrl = [base, &c] {
            return (c.info.isEmpty() ? base + "stalled/" : base) + "firmwareInfo";
        };
        if (c.info.isEmpty())
            server.stall("stalled/firmwareInfo");

        auto mgr = makeMgr(kUndetected);
        QElapsedTimer clock;
        clock.start();
        mgr->doCheck(kUndetected, kOwnPid);
        // The silence limit, with room for a slow build.
        EXPECT_LT(clock.elapsed(), 2500);
        // Every file in the case folder must be one of the expected ones under download/; nothing
        // may land in shipped or beside the folders.
        EXPECT_EQ(
            filesUnder(area), c.stored.isEmpty() ? QStringList() : [&] {
                QStringList all;
                for (const QString& f : c.stored)
                    all << "download/" + f;
                all.sort();
                return all;
            }());
        QList<FirmwareInfo> list;
        mgr->getFirmware(kUndetected, kOwnPid, list);
        // A firmware is offered only when its checked file was stored.
        EXPECT_EQ(list.size(), c.stored.contains("QN/QN_v5.0_20250101.bin") ? 1 : 0);
    }
    // No fw folder appeared at the root from the relative address, and the local file is still
    // there after every case.
    EXPECT_EQ(filesUnder(root + "/fw"), QStringList());
    EXPECT_TRUE(QFileInfo::exists(local));
}

TEST_F(FirmwareMgrTest, ExitAbortsAStalledDownload) {
    // The information request stalls, and the minute-long limits leave exit as the only way to end
    // it.
    server.stall("firmwareInfo");
    env.silenceTimeoutMs = 60000;
    env.requestTimeoutMs = 60000;
    auto mgr = makeMgr(kUndetected);
    mgr->start();
    ASSERT_TRUE(printertest::waitFor([&] { return server.count("firmwareInfo") == 1; }, 5000));
    QElapsedTimer clock;
    clock.start();
    // exit gets 50 ms; returning well under 20 s shows the stalled download was aborted instead of
    // running to its limit.
    mgr->exit(50);
    // Its 50 ms, not the minute of the stalled download.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(printertest::waitFor([&] { return mgr->isFinished(); }, 20000));
}

TEST_F(FirmwareMgrTest, LockOfADeadInstanceDoesNotStopTheDownload) {
    publish({{"QN", "QN_v2.0_20250101"}});
    QDir().mkpath(env.downloadDir);

    // A running instance holds the lock: no download this time.
    {
        // A lock held by a live process blocks the check: nothing is stored and the firmware is
        // never requested.
        QLockFile held(env.lockFile);
        ASSERT_TRUE(held.tryLock(0));
        auto mgr = makeMgr(kUndetected);
        mgr->doCheck(kUndetected, kOwnPid);
        EXPECT_EQ(downloaded(), QStringList());
        EXPECT_EQ(server.count("fw/QN_v2.0_20250101.bin"), 0);
    }

    // An instance killed while holding it: the lock is stale and taken over.
    QProcess holder;
    // The child is this same test program; the variable makes kLockHolder take the lock before the
    // test framework starts, so --gtest_list_tests is never acted on.
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert("QX_FIRMWARE_TEST_HOLD_LOCK", env.lockFile);
    holder.setProcessEnvironment(penv);
    holder.start(QCoreApplication::applicationFilePath(), {"--gtest_list_tests"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    // "locked" confirms that the child holds the lock file.
    ASSERT_EQ(holder.readAll().trimmed(), QByteArray("locked"));
    ASSERT_TRUE(QFileInfo::exists(env.lockFile));
    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // SIGKILL leaves the lock file behind with no running owner, which QLockFile can recognize as
    // stale.
    ASSERT_TRUE(holder.waitForFinished(10000));

    auto mgr = makeMgr(kUndetected);
    mgr->doCheck(kUndetected, kOwnPid);
    // The new manager takes over the stale lock and stores both the firmware and its notes.
    EXPECT_EQ(downloaded(),
              QStringList({"QN/QN_v2.0_20250101.bin", "QN/QN_v2.0_20250101_en_US.intro"}));
}

} // namespace
