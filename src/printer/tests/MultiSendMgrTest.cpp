// Sending one job to several printers: five uploads at once, the waiting list,
// progress, failures, aborts, and the upload command itself.
#include "src/printer/MultiSendMgr.h"

#include "src/printer/ComCmds.h"
#include "src/printer/ComStartPrint.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"

#include "src/back/PathMgr.h"

#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

using printertest::ManagerLog;
using printertest::NetSim;
using printertest::waitFor;

constexpr int kVk240 = 34;
int g_machine = kVk240;
const QString kName = QString::fromUtf8("caf\xC3\xA9 part.gx");
const QString kPrinterPath = QString::fromUtf8("0:/user/caf\xC3\xA9 part.gx");

// Printers that take upload data at a pace (200 KiB/s unless told), so uploads
// overlap.
comsim::SimOptions pacedOptions(long long rate) {
    comsim::SimOptions o = NetSim::stillOptions();
    o.upload_rate = rate;
    return o;
}

class MultiSendMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        printertest::ensureCoreApp();
        ComConnectionTiming t = printertest::fastTiming();
        t.transport.close_delay_ms = 500; // the pause after which a printer takes "~M29"
        t.cmdTimeout = 1000;
        ComConnection::setTiming(t);
        g_machine = kVk240;
        CurrentMachine::setSource([] { return g_machine; });
        MultiSendMgr::resetForTests();
        MultiComMgr::resetForTests();
        mgr = MultiComMgr::instance();
        send = MultiSendMgr::instance();
        QObject::connect(send, &MultiSendMgr::sendMultiGcodeDone, send,
                         [this](const MultiCmdExecInfo& info) { results.push_back(info); });
        QObject::connect(send, &MultiSendMgr::sendMultiGcodeStart, send, [this] { ++starts; });
        QObject::connect(send, &MultiSendMgr::sendPrecentChanged, send,
                         [this](int id, int percent, float) { progress[id].push_back(percent); });
        job = dir.filePath("job.gx");
        QFile f(job);
        f.open(QIODevice::WriteOnly);
        QByteArray data(300 * 1024, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>(i * 7 + i / 251);
        f.write(data);
        jobData = data.toStdString();
    }
    void TearDown() override {
        MultiSendMgr::resetForTests();
        MultiComMgr::resetForTests();
        QCoreApplication::processEvents();
        CurrentMachine::setSource(nullptr);
        ComConnection::setTiming(ComConnectionTiming());
    }

    // Opens one connection per simulator and waits until all are ready.
    std::vector<int> openAll(std::vector<std::unique_ptr<NetSim>>& nets) {
        std::vector<int> ids;
        for (auto& n : nets)
            ids.push_back(mgr->openConnection("127.0.0.1", n->port));
        const bool ready = waitFor(
            [&] {
                std::vector<int> r;
                mgr->getReadyConnections(r);
                return r.size() == ids.size();
            },
            10000);
        EXPECT_TRUE(ready);
        return ids;
    }
    static std::vector<std::unique_ptr<NetSim>> sims(int n, long long rate = 200 * 1024) {
        std::vector<std::unique_ptr<NetSim>> out;
        for (int i = 0; i < n; ++i)
            out.push_back(std::make_unique<NetSim>(pacedOptions(rate)));
        return out;
    }
    static QList<int> list(const std::vector<int>& ids) {
        return QList<int>(ids.begin(), ids.end());
    }
    static QSet<int> set(std::initializer_list<int> ids) { return QSet<int>(ids); }
    bool waitDone(int ms) {
        return waitFor([&] { return !results.empty(); }, ms);
    }
    // Writes the job's file afresh.
    bool writeJob() {
        QFile source(job);
        return source.open(QIODevice::WriteOnly) &&
               source.write(QByteArray::fromStdString(jobData)) == qint64(jobData.size());
    }
    // Makes every printer idle and empty again, and waits until the
    // connections have seen it.
    bool readyAgain(std::vector<std::unique_ptr<NetSim>>& nets, const std::vector<int>& ids) {
        for (auto& net : nets) {
            net->sim.update([](comsim::PrinterState& st) {
                st.machine = comsim::Machine::Ready;
                st.files.clear();
            });
            net->sim.clear_requests();
        }
        return waitFor(
            [&] {
                return std::all_of(ids.begin(), ids.end(), [&](int id) {
                    return mgr->dat(id).status.state == ComStateReady;
                });
            },
            5000);
    }

    MultiComMgr* mgr = nullptr;
    MultiSendMgr* send = nullptr;
    QTemporaryDir dir;
    QString job;
    std::string jobData;
    std::vector<MultiCmdExecInfo> results;
    int starts = 0;
    std::map<int, std::vector<int>> progress;
};

TEST_F(MultiSendMgrTest, SevenPrintersFiveAtOnceTheRestInListOrder) {
    // The first five finish a quarter of a second apart, so each free slot is
    // seen on its own.
    std::vector<std::unique_ptr<NetSim>> nets;
    for (long long kib : {400, 300, 240, 200, 170, 400, 400})
        nets.push_back(std::make_unique<NetSim>(pacedOptions(kib * 1024)));
    const std::vector<int> ids = openAll(nets);
    ManagerLog log(*mgr);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName));
    EXPECT_TRUE(send->isBusy());
    EXPECT_EQ(starts, 1);
    for (int id : ids)
        EXPECT_EQ(progress[id], std::vector<int>{0}) << id;

    auto uploading = [&](int i) {
        return nets[i]->count("~M28 " + QString::number(jobData.size()) + " " + kPrinterPath) == 1;
    };
    std::set<int> sawSending;
    int doneWhenSixthStarted = -1, sixthBeforeSeventh = -1;
    bool fiveAtOnce = false;
    ASSERT_TRUE(waitFor(
        [&] {
            for (int id : ids)
                if (mgr->dat(id).status.state == ComStateSending)
                    sawSending.insert(id);
            int running = 0;
            for (int i = 0; i < 5; ++i)
                running += uploading(i);
            if (running == 5 && !uploading(5) && !uploading(6))
                fiveAtOnce = true;
            if (doneWhenSixthStarted < 0 && uploading(5)) {
                doneWhenSixthStarted = log.events.filter("sendGcodeDone").size();
                sixthBeforeSeventh = !uploading(6);
            }
            return !results.empty();
        },
        20000));
    EXPECT_TRUE(fiveAtOnce);
    EXPECT_GE(doneWhenSixthStarted, 1) << "a waiting printer starts when a slot frees";
    EXPECT_EQ(sixthBeforeSeventh, 1);
    EXPECT_EQ(sawSending.size(), 7u) << "state 8 is shown while each uploads";
    EXPECT_FALSE(send->isBusy());

    QCoreApplication::processEvents();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].succeeded, QSet<int>(ids.begin(), ids.end()));
    EXPECT_TRUE(results[0].failed.isEmpty());
    EXPECT_TRUE(results[0].skipped.isEmpty());
    for (int i = 0; i < 7; ++i) {
        const auto files = nets[i]->sim.state().files;
        const auto it = files.find(kPrinterPath.toStdString());
        ASSERT_TRUE(it != files.end()) << i;
        EXPECT_EQ(it->second.data, jobData) << i;
        EXPECT_EQ(nets[i]->count("~M23 " + kPrinterPath), 1) << i;
        EXPECT_EQ(progress[ids[i]].back(), 100) << i;
    }
}

TEST_F(MultiSendMgrTest, OnlyReadyPrintersOfTheChosenMachineAreSent) {
    auto nets = sims(2);
    const std::vector<int> ids = openAll(nets);
    QList<int> missed;
    QObject::connect(send, &MultiSendMgr::sendMissed, send, [&](int id) { missed << id; });
    g_machine = 35;
    EXPECT_FALSE(send->sendMultiGcode(list(ids), job, kName));
    EXPECT_FALSE(send->isBusy());
    QCoreApplication::processEvents();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(progress.empty());
    // Each printer is told as it is passed over, with its reason and name;
    // printers behind one address are named with their ports.
    EXPECT_EQ(missed, list(ids));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(send->info().why.value(ids[i]), SendMiss::OtherMachine) << i;
        EXPECT_EQ(send->info().printers.value(ids[i]), QString("%1 - (IP: 127.0.0.1:%2)")
                                                           .arg(mgr->getConnectionName(ids[i]))
                                                           .arg(nets[i]->port))
            << i;
    }

    // A printer that is not idle is passed over with the state it was in.
    g_machine = kVk240;
    nets[1]->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Completed; });
    ASSERT_TRUE(waitFor([&] { return mgr->dat(ids[1]).status.state == ComStateCompleted; }, 5000));
    EXPECT_FALSE(send->sendMultiGcode({ids[1]}, job, kName));
    EXPECT_EQ(send->info().skipped, set({ids[1]}));
    EXPECT_EQ(send->info().why.value(ids[1]), SendMiss::NotReady);
    EXPECT_EQ(send->info().skipState.value(ids[1]), int(ComStateCompleted));

    // A printer still connecting, whose information and state have arrived but
    // not the rest of its first queries, is skipped, as is an unknown id.
    g_machine = kVk240;
    NetSim slow;
    comsim::Faults f;
    f.reply_delay_ms = 80;
    slow.sim.set_faults(f);
    ManagerLog log(*mgr);
    const int connecting = mgr->openConnection("127.0.0.1", slow.port);
    ASSERT_TRUE(
        waitFor([&] { return log.has(QString("datStatusUpdated(%1)").arg(connecting)); }, 15000));
    EXPECT_EQ(mgr->dat(connecting).info.machineId, kVk240);
    EXPECT_EQ(mgr->dat(connecting).status.state, ComStateReady);
    std::vector<int> ready;
    mgr->getReadyConnections(ready);
    ASSERT_EQ(ready, ids) << "still connecting";
    ASSERT_TRUE(send->sendMultiGcode(QList<int>{connecting, ids[0], 42}, job, kName));
    ASSERT_TRUE(waitDone(10000));
    EXPECT_EQ(results[0].skipped, set({connecting, 42}));
    EXPECT_EQ(results[0].why.value(connecting), SendMiss::NotConnected);
    EXPECT_EQ(results[0].why.value(42), SendMiss::NotConnected);
    EXPECT_EQ(results[0].succeeded, set({ids[0]}));
    EXPECT_EQ(nets[1]->count("~M28 " + QString::number(jobData.size()) + " " + kPrinterPath), 0);
}

TEST_F(MultiSendMgrTest, AFailedUploadStartsTheNextReadyWaitingPrinter) {
    auto nets = sims(7, 60 * 1024); // five seconds an upload
    const std::vector<int> ids = openAll(nets);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName));
    // The sixth becomes busy before its turn; the first goes away during its upload.
    nets[5]->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Busy; });
    ASSERT_TRUE(waitFor([&] { return mgr->dat(ids[5]).status.state == ComStateBusy; }, 5000));
    ASSERT_TRUE(send->isBusy()) << "the uploads take longer than this";
    nets[0]->sim.stop();
    ASSERT_TRUE(waitDone(20000));
    // The upload fails as the link goes, before the connection's end is
    // known: the printer went away, and the batch says so.
    EXPECT_EQ(results[0].failed, set({ids[0]}));
    EXPECT_EQ(results[0].why.value(ids[0]), SendMiss::Lost);
    EXPECT_EQ(results[0].skipped, set({ids[5]}));
    EXPECT_EQ(results[0].why.value(ids[5]), SendMiss::NotReady);
    EXPECT_EQ(results[0].skipState.value(ids[5]), int(ComStateBusy));
    EXPECT_EQ(results[0].succeeded, set({ids[1], ids[2], ids[3], ids[4], ids[6]}));
    EXPECT_EQ(nets[5]->count("~M28 " + QString::number(jobData.size()) + " " + kPrinterPath), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(results.size(), 1u);
}

// The program's own sliced result may go or change while printers wait for
// their turn: a plate edit removes it, the next slice writes another job
// under its name. The waiting printer gets the job as it was sent, read from
// the batch's own link to it, which goes with the batch.
TEST_F(MultiSendMgrTest, AWaitingPrinterGetsTheJobAsSentWhateverBecomesOfItsFile) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> change;
    };
    const Case cases[] = {
        {"replaced by the next job",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path));
             QFile next(path);
             ASSERT_TRUE(next.open(QIODevice::WriteOnly));
             next.write(QByteArray(1000, 'N'));
         }},
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }},
    };
    auto nets = sims(6, 150 * 1024); // two seconds an upload
    const std::vector<int> ids = openAll(nets);
    const QString m28 = "~M28 " + QString::number(jobData.size()) + " " + kPrinterPath;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(readyAgain(nets, ids));
        results.clear();
        ASSERT_TRUE(writeJob());

        ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName, JobOrigin::Own));
        ASSERT_TRUE(send->isWaiting(ids[5]));
        const QString held = send->heldJobPath();
        EXPECT_EQ(QFileInfo(held).absolutePath().toStdString(),
                  QFileInfo(PathMgr::instance()->appTempDir).absoluteFilePath().toStdString());
        EXPECT_TRUE(QRegularExpression(
                        QString("^send\\d+_%1\\.gx$").arg(QCoreApplication::applicationPid()))
                        .match(QFileInfo(held).fileName())
                        .hasMatch())
            << held.toStdString();
        c.change(job);
        ASSERT_TRUE(waitDone(20000));
        EXPECT_EQ(results[0].succeeded, QSet<int>(ids.begin(), ids.end()));
        for (size_t i = 0; i < nets.size(); ++i) {
            const auto files = nets[i]->sim.state().files;
            const auto stored = files.find(kPrinterPath.toStdString());
            ASSERT_TRUE(stored != files.end()) << i;
            EXPECT_TRUE(stored->second.data == jobData) << i;
            EXPECT_EQ(nets[i]->count(m28), 1) << i;
        }
        EXPECT_FALSE(QFile::exists(held)) << "the batch's own name goes with it";
        EXPECT_TRUE(send->heldJobPath().isEmpty());
    }
}

// A job whose file cannot be read at a printer's turn fails that printer with
// the reason, and the printer is asked for nothing.
TEST_F(MultiSendMgrTest, AJobThatCannotBeReadAtAPrintersTurnFailsWithTheReason) {
    auto nets = sims(6, 150 * 1024);
    const std::vector<int> ids = openAll(nets);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName));
    const QString m28 = "~M28 " + QString::number(jobData.size()) + " " + kPrinterPath;
    // The five running uploads have opened the file.
    ASSERT_TRUE(waitFor(
        [&] {
            return std::all_of(nets.begin(), nets.begin() + 5,
                               [&](const auto& net) { return net->count(m28) == 1; });
        },
        5000));
    const QString held = send->heldJobPath();
    ASSERT_TRUE(QFile::remove(held));
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(results[0].succeeded, set({ids[0], ids[1], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(results[0].failed, set({ids[5]}));
    EXPECT_EQ(results[0].why.value(ids[5]), SendMiss::Unreadable);
    EXPECT_EQ(results[0].readError.value(ids[5]).toStdString(), "No such file or directory");
    EXPECT_EQ(results[0].job.toStdString(), job.toStdString());
    // The file that went missing is named, not the job it was made from.
    EXPECT_EQ(results[0].unreadFile.value(ids[5]).toStdString(), held.toStdString());
    EXPECT_EQ(nets[5]->count(m28), 0);
}

// The inode of a file, to tell a link from a copy.
ino_t inodeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A job another program may write over (one the user loaded) is copied before
// the first upload begins, so a change to the file during the send reaches
// no printer: neither those uploading nor those still waiting.
TEST_F(MultiSendMgrTest, AUsersJobIsCopiedSoChangesToItDuringTheSendReachNoPrinter) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> change;
    };
    const Case cases[] = {
        {"a shorter job copied over it",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly)); // truncates in place
             f.write(QByteArray(1000, 'S'));
         }},
        {"100 kB of it changed in place",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(120 * 1024));
             f.write(QByteArray(100 * 1024, 'C'));
         }},
    };
    auto nets = sims(7, 150 * 1024); // two seconds an upload
    const std::vector<int> ids = openAll(nets);
    const QString m28 = "~M28 " + QString::number(jobData.size()) + " " + kPrinterPath;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(readyAgain(nets, ids));
        results.clear();
        ASSERT_TRUE(writeJob());

        ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName, JobOrigin::User));
        ASSERT_TRUE(waitFor(
            [&] {
                return std::all_of(nets.begin(), nets.begin() + 5,
                                   [&](const auto& net) { return net->count(m28) == 1; });
            },
            5000));
        EXPECT_NE(inodeOf(send->heldJobPath()), inodeOf(job)) << "a copy, not a link";
        c.change(job);
        ASSERT_TRUE(waitDone(20000));
        EXPECT_EQ(results[0].succeeded, QSet<int>(ids.begin(), ids.end()));
        for (size_t i = 0; i < nets.size(); ++i) {
            const auto files = nets[i]->sim.state().files;
            const auto stored = files.find(kPrinterPath.toStdString());
            ASSERT_TRUE(stored != files.end()) << i;
            EXPECT_TRUE(stored->second.data == jobData) << i;
        }
    }
}

// What the copying thread saw: its threads, and a hook the test runs on it
// before each block.
struct CopyWatch {
    CopyWatch() { HeldJob::setCopyObserver(&CopyWatch::observe, this); }
    ~CopyWatch() { HeldJob::setCopyObserver(nullptr, nullptr); }
    static void observe(void* user) {
        auto* self = static_cast<CopyWatch*>(user);
        std::function<void(int)> hook;
        int block = 0;
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->threads.insert(std::this_thread::get_id());
            block = self->blocks++;
            hook = self->hook;
        }
        if (hook)
            hook(block);
    }
    int seenBlocks() {
        std::lock_guard<std::mutex> lock(mutex);
        return blocks;
    }
    std::mutex mutex;
    std::set<std::thread::id> threads;
    int blocks = 0;
    std::function<void(int block)> hook; // set before the copy begins
};

// The program's own slicing result is linked and its uploads begin at once;
// a job of the user's is copied on a thread of its own while every printer
// waits for it, and the uploads begin once it is whole.
TEST_F(MultiSendMgrTest, TheProgramsOwnJobIsLinkedAndAUsersCopiedOffTheWindowsThread) {
    auto nets = sims(2);
    const std::vector<int> ids = openAll(nets);
    CopyWatch watch;
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName, JobOrigin::Own));
    EXPECT_TRUE(send->isSending(ids[0]) && send->isSending(ids[1]));
    EXPECT_EQ(inodeOf(send->heldJobPath()), inodeOf(job));
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(watch.seenBlocks(), 0);

    results.clear();
    ASSERT_TRUE(readyAgain(nets, ids));
    QList<int> waited;
    QObject::connect(send, &MultiSendMgr::waitingChanged, send, [&](int id) {
        if (send->isWaiting(id))
            waited << id;
    });
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName, JobOrigin::User));
    EXPECT_TRUE(send->isBusy());
    EXPECT_EQ(waited, list(ids)) << "both wait for the copy";
    EXPECT_FALSE(send->isSending(ids[0]));
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(results[0].succeeded, set({ids[0], ids[1]}));
    EXPECT_GE(watch.seenBlocks(), 1);
    EXPECT_EQ(watch.threads.count(std::this_thread::get_id()), 0u)
        << "copied on the window's thread";
    for (auto& net : nets)
        EXPECT_TRUE(net->sim.state().files.at(kPrinterPath.toStdString()).data == jobData);
}

// A copy that cannot be made whole fails every printer of the batch before
// any is asked for anything, naming the file and why; one stopped ends the
// batch at once and leaves no file behind. A job changed once while it is
// copied is copied again, whole.
TEST_F(MultiSendMgrTest, AJobThatCannotBeCopiedWholeFailsTheBatchWithTheReason) {
    auto nets = sims(2);
    const std::vector<int> ids = openAll(nets);
    const QString m28 = "~M28 ";
    const QString big = dir.filePath("big.gx");
    auto writeBig = [&](char fill) {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3 << 20, fill)); // three blocks of the copy
        f.close();
        // Written long ago, as a job the user loads: a change now is a new time.
        QFile touched(big);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                        QFileDevice::FileModificationTime));
    };
    auto writeAt = [&](qint64 at, char fill) {
        QFile f(big);
        if (f.open(QIODevice::ReadWrite) && f.seek(at))
            f.write(QByteArray(4096, fill));
    };
    auto asked = [&] {
        int n = 0;
        for (auto& net : nets)
            n += net->requests().filter(QRegularExpression("^~M28 ")).size();
        return n;
    };
    const QString own =
        QStringLiteral("^send\\d+_%1\\.gx$").arg(QCoreApplication::applicationPid());
    auto leftovers = [&] {
        return QDir(PathMgr::instance()->appTempDir)
            .entryList(QDir::Files)
            .filter(QRegularExpression(own));
    };

    {
        SCOPED_TRACE("the job gone before the send");
        results.clear();
        ASSERT_TRUE(readyAgain(nets, ids));
        const QString gone = dir.filePath("gone.gx");
        ASSERT_TRUE(send->sendMultiGcode(list(ids), gone, kName, JobOrigin::User));
        ASSERT_TRUE(waitDone(10000));
        EXPECT_EQ(results[0].failed, set({ids[0], ids[1]}));
        for (int id : ids) {
            EXPECT_EQ(results[0].why.value(id), SendMiss::Unreadable);
            EXPECT_EQ(results[0].unreadFile.value(id).toStdString(), gone.toStdString());
            EXPECT_EQ(results[0].readError.value(id).toStdString(), "No such file or directory");
        }
        EXPECT_EQ(asked(), 0);
    }
    {
        SCOPED_TRACE("written to while every copy is made");
        results.clear();
        ASSERT_TRUE(readyAgain(nets, ids));
        writeBig('A');
        CopyWatch watch;
        watch.hook = [&](int block) {
            if (block % 4 == 1) // once into each attempt's reading
                writeAt(0, 'W');
        };
        ASSERT_TRUE(send->sendMultiGcode(list(ids), big, kName, JobOrigin::User));
        ASSERT_TRUE(waitDone(20000));
        for (int id : ids) {
            EXPECT_EQ(results[0].why.value(id), SendMiss::Unreadable);
            EXPECT_EQ(results[0].unreadFile.value(id).toStdString(), big.toStdString());
            EXPECT_EQ(results[0].readError.value(id).toStdString(),
                      "it kept changing while it was copied");
        }
        EXPECT_EQ(asked(), 0);
        EXPECT_TRUE(waitFor([&] { return leftovers().isEmpty(); }, 3000));
    }
    {
        SCOPED_TRACE("written to once while it is copied");
        results.clear();
        ASSERT_TRUE(readyAgain(nets, ids));
        writeBig('A');
        QByteArray changed(3 << 20, 'A');
        changed.replace(0, 4096, QByteArray(4096, 'B'));
        changed.replace(2 << 20, 4096, QByteArray(4096, 'B'));
        CopyWatch watch;
        watch.hook = [&](int block) {
            if (block == 2) { // the first block copied, the third still to come
                writeAt(0, 'B');
                writeAt(2 << 20, 'B');
            }
        };
        ASSERT_TRUE(send->sendMultiGcode(list(ids), big, kName, JobOrigin::User));
        ASSERT_TRUE(waitDone(60000));
        EXPECT_EQ(results[0].succeeded, set({ids[0], ids[1]}));
        for (auto& net : nets) {
            const std::string stored = net->sim.state().files.at(kPrinterPath.toStdString()).data;
            EXPECT_TRUE(stored == changed.toStdString()) << "one version of the job, whole";
        }
    }
    {
        SCOPED_TRACE("stopped while it is copied");
        results.clear();
        ASSERT_TRUE(readyAgain(nets, ids));
        writeBig('A');
        std::atomic<bool> release{false};
        CopyWatch watch;
        watch.hook = [&](int) {
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        ASSERT_TRUE(send->sendMultiGcode(list(ids), big, kName, JobOrigin::User));
        ASSERT_TRUE(waitFor([&] { return watch.seenBlocks() > 0; }, 5000));
        send->abortMultiSend(-1);
        ASSERT_EQ(results.size(), 1u) << "the batch ends at once";
        for (int id : ids)
            EXPECT_EQ(results[0].why.value(id), SendMiss::Stopped);
        release.store(true);
        EXPECT_TRUE(waitFor([&] { return leftovers().isEmpty(); }, 3000))
            << leftovers().join(' ').toStdString();
        QThread::msleep(200);
        QCoreApplication::processEvents();
        EXPECT_EQ(results.size(), 1u);
        EXPECT_EQ(asked(), 0);
    }
}

// A printer that stops reading its job fails once it took nothing for three
// waits for room; the batch says how long. The other printer gets the job.
TEST_F(MultiSendMgrTest, APrinterThatStopsReadingFailsWithHowLongItTookNothing) {
    auto nets = sims(2);
    const std::vector<int> ids = openAll(nets);
    comsim::Faults deaf;
    deaf.stop_reading_at = 60 * 1024;
    nets[1]->sim.set_faults(deaf);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName));
    ASSERT_TRUE(waitDone(30000));
    EXPECT_EQ(results[0].succeeded, set({ids[0]}));
    EXPECT_EQ(results[0].failed, set({ids[1]}));
    EXPECT_EQ(results[0].why.value(ids[1]), SendMiss::Stalled);
    EXPECT_EQ(results[0].stalledMs.value(ids[1]),
              3 * ComConnection::timing().transport.upload_wait_ms);
    EXPECT_GT(progress[ids[1]].back(), 0) << "what it took before it stopped";
    EXPECT_LT(progress[ids[1]].back(), 50);
}

TEST_F(MultiSendMgrTest, AWaitingPrinterThatGoesAwayFailsWithoutStartingAnother) {
    auto nets = sims(6, 60 * 1024);
    const std::vector<int> ids = openAll(nets);
    ManagerLog log(*mgr);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName));
    const QString m28 = "~M28 " + QString::number(jobData.size()) + " " + kPrinterPath;
    auto uploads = [&] {
        int n = 0;
        for (auto& net : nets)
            n += net->count(m28);
        return n;
    };
    nets[5]->sim.stop();
    ASSERT_TRUE(
        waitFor([&] { return log.has(QString("connectStateChanged(%1,0)").arg(ids[5])); }, 10000));
    ASSERT_TRUE(send->isBusy()) << "the uploads take longer than this";
    EXPECT_EQ(uploads(), 5);
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(results[0].failed, set({ids[5]}));
    EXPECT_EQ(results[0].why.value(ids[5]), SendMiss::Lost);
    EXPECT_EQ(results[0].succeeded, set({ids[0], ids[1], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(uploads(), 5);
}

TEST_F(MultiSendMgrTest, AbortingTheBatchCancelsRunningAndDropsWaitingUploads) {
    auto nets = sims(7);
    const std::vector<int> ids = openAll(nets);
    ManagerLog log(*mgr);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), job, kName));
    const QString m28 = "~M28 " + QString::number(jobData.size()) + " " + kPrinterPath;
    ASSERT_TRUE(waitFor(
        [&] {
            int n = 0;
            for (int i = 0; i < 5; ++i)
                n += nets[i]->count(m28);
            return n == 5;
        },
        5000));
    send->abortMultiSend(-1);
    // The batch is over at once, every printer stopped; the uploads end on
    // their threads and report back after it.
    EXPECT_FALSE(send->isBusy());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].failed, QSet<int>(ids.begin(), ids.end()));
    for (int id : ids)
        EXPECT_EQ(results[0].why.value(id), SendMiss::Stopped) << id;
    EXPECT_TRUE(results[0].succeeded.isEmpty());
    QElapsedTimer clock;
    clock.start();
    // The printers' idle time (ten seconds) would end them too; the cancel
    // must, well before.
    ASSERT_TRUE(waitFor(
        [&] {
            for (int i = 0; i < 5; ++i)
                if (!log.has(QString("sendGcodeDone(%1,15)").arg(ids[i])))
                    return false;
            return true;
        },
        20000));
    EXPECT_LT(clock.elapsed(), 8000) << "the cancel, not the printers' idle time, ends the uploads";
    QCoreApplication::processEvents();
    EXPECT_EQ(results.size(), 1u) << "the late reports end no second batch";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(nets[i]->count("~M29"), 1) << "the upload is closed";
        EXPECT_TRUE(nets[i]->sim.state().files.empty()) << i;
    }
    QThread::msleep(300);
    QCoreApplication::processEvents();
    for (int i : {5, 6})
        EXPECT_EQ(nets[i]->count(m28), 0) << "waiting printers receive nothing";
}

// One printer's abort returns at once: the user is not held until the
// other uploads of the batch are through.
TEST_F(MultiSendMgrTest, AbortingOnePrinterLeavesTheOthersUploading) {
    // Ten seconds an upload.
    const QString big = dir.filePath("big.gx");
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2000 * 1024, 'G'));
    f.close();
    auto nets = sims(3);
    const std::vector<int> ids = openAll(nets);
    ManagerLog log(*mgr);
    ASSERT_TRUE(send->sendMultiGcode(list(ids), big, kName));
    ASSERT_TRUE(waitFor(
        [&] {
            for (int id : ids)
                if (progress[id].empty() || progress[id].back() < 5)
                    return false;
            return true;
        },
        5000));
    QElapsedTimer clock;
    clock.start();
    send->abortMultiSend(ids[1]);
    // Not after the others' ten seconds of upload.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(send->isBusy());
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(waitFor([&] { return log.has(QString("sendGcodeDone(%1,15)").arg(ids[1])); }, 8000))
        << log.events.join(" ").toStdString();
    EXPECT_TRUE(send->isBusy()) << "the other two are still uploading";
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(waitDone(30000));
    EXPECT_EQ(results[0].failed, set({ids[1]}));
    EXPECT_EQ(results[0].why.value(ids[1]), SendMiss::Stopped);
    EXPECT_EQ(results[0].succeeded, set({ids[0], ids[2]}));
    EXPECT_TRUE(nets[1]->sim.state().files.empty());
}

// A printer that stops answering as its upload is stopped: the close of the
// upload waits out its fourteen seconds on the printer's thread. Neither the
// batch nor the printer waiting for a slot waits with it.
TEST_F(MultiSendMgrTest, AStoppedUploadGivesItsSlotToTheNextPrinterAtOnce) {
    const QString big = dir.filePath("big.gx");
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2000 * 1024, 'G')); // twenty seconds an upload
    f.close();
    auto nets = sims(6, 100 * 1024);
    const std::vector<int> ids = openAll(nets);
    QList<int> waitingSeen;
    QObject::connect(send, &MultiSendMgr::waitingChanged, send, [&](int id) {
        if (send->isWaiting(id))
            waitingSeen << id;
    });
    ASSERT_TRUE(send->sendMultiGcode(list(ids), big, kName));
    // All wait while the job is copied, then five take their slots.
    EXPECT_EQ(waitingSeen, list(ids));
    ASSERT_TRUE(waitFor([&] { return send->isSending(ids[4]); }, 5000));
    EXPECT_TRUE(send->isWaiting(ids[5]));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(send->isWaiting(ids[i])) << i;
    const QString m28 = "~M28 " + QString::number(2000 * 1024) + " " + kPrinterPath;
    ASSERT_TRUE(
        waitFor([&] { return nets[1]->count(m28) == 1 && progress[ids[1]].back() >= 3; }, 10000));
    nets[1]->setSilent(true);
    QList<int> missed;
    QObject::connect(send, &MultiSendMgr::sendMissed, send, [&](int id) { missed << id; });

    QElapsedTimer clock;
    clock.start();
    send->abortMultiSend(ids[1]);
    EXPECT_EQ(missed, QList<int>{ids[1]});
    EXPECT_EQ(send->info().why.value(ids[1]), SendMiss::Stopped);
    EXPECT_TRUE(send->info().failed.contains(ids[1]));
    EXPECT_FALSE(send->isSending(ids[1]));
    EXPECT_TRUE(send->isSending(ids[5]));
    EXPECT_FALSE(send->isWaiting(ids[5]));
    ASSERT_TRUE(waitFor([&] { return nets[5]->count(m28) == 1; }, 20000));
    EXPECT_LT(clock.elapsed(), 3000) << "the waiting printer waited for the stopped one's close";
    EXPECT_TRUE(results.empty()) << "the other uploads go on";

    send->abortMultiSend(-1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].why.value(ids[1]), SendMiss::Stopped);
    // The silent printer's link is cut rather than waited for.
    mgr->cutOffAll();
}

TEST_F(MultiSendMgrTest, AQueuedUploadEndsAtItsStartWhenAbortedOrNeverRuns) {
    auto nets = sims(1);
    const std::vector<int> ids = openAll(nets);
    const int id = ids[0];
    ComConnectionTiming t = ComConnection::timing();
    t.cmdTimeout = 3000; // the slow printer still answers every poll
    ComConnection::setTiming(t);
    ManagerLog log(*mgr);
    comsim::Faults slow;
    slow.reply_delay_ms = 150; // a pause command in front takes about half a second
    nets[0]->sim.set_faults(slow);

    // Aborted while it waits behind another command.
    ASSERT_TRUE(mgr->putCmd(id, new ComPausePrint));
    ASSERT_TRUE(send->sendMultiGcode({id}, job, kName));
    ASSERT_TRUE(waitFor([&] { return send->isSending(id); }, 5000)) << "the job is held";
    send->abortMultiSend(id);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].failed, set({id}));
    EXPECT_TRUE(waitFor([&] { return log.has(QString("sendGcodeDone(%1,15)").arg(id)); }, 5000));
    EXPECT_EQ(nets[0]->count("~M28 " + QString::number(jobData.size()) + " " + kPrinterPath), 0);

    // Never run: the connection ends first. The command says so once, and the
    // batch still ends.
    results.clear();
    ASSERT_TRUE(waitFor([&] { return mgr->dat(id).status.state == ComStateReady; }, 8000));
    ASSERT_TRUE(mgr->putCmd(id, new ComPausePrint));
    auto* own = new ComStartPrint(job, kName, nullptr, nullptr);
    QStringList errors;
    QObject::connect(own, &ComStartPrint::execErrored, send,
                     [&](const QString& e) { errors << e; });
    ASSERT_TRUE(mgr->putCmd(id, own));
    ASSERT_TRUE(send->sendMultiGcode({id}, job, kName));
    ASSERT_TRUE(waitFor([&] { return send->isSending(id); }, 5000)) << "the job is held";
    ASSERT_TRUE(mgr->closeConnection(id));
    ASSERT_TRUE(waitDone(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{"Something went wrong during sending printing file!"});
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].failed, set({id}));
    EXPECT_EQ(nets[0]->count("~M28 " + QString::number(jobData.size()) + " " + kPrinterPath), 0);
}

TEST_F(MultiSendMgrTest, UploadCommandReportsItsOutcome) {
    auto nets = sims(1);
    const int id = openAll(nets)[0];
    ManagerLog log(*mgr);
    nets[0]->sim.update([](comsim::PrinterState& s) { s.free_bytes = 1000; });
    auto* cmd = new ComStartPrint(job, kName, nullptr, nullptr);
    QStringList errors;
    QObject::connect(cmd, &ComStartPrint::execErrored, send,
                     [&](const QString& e) { errors << e; });
    ASSERT_TRUE(mgr->putCmd(id, cmd));
    ASSERT_TRUE(waitFor([&] { return log.has(QString("sendGcodeDone(%1,16)").arg(id)); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{"Printer's TF card is out of space."});

    EXPECT_EQ(ComStartPrint::printerPath(kName, 34), kPrinterPath.toUtf8());
    for (int driveOne : {17, 20})
        EXPECT_EQ(ComStartPrint::printerPath(kName, driveOne), "1:" + kName.toUtf8());
}

} // namespace
