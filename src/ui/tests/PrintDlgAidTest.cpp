// The last checks before a print and the start of a job on one printer,
// against a printer simulator on 127.0.0.31.
#include "src/ui/printer/PrintDlgAid.h"

#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/MultiCtrlProDlg.h"

#include "printer/ConnectFixture.h"
#include "support/GuiWatchdog.h"
#include "support/WorkerModels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using connecttest::Answerer;
using connecttest::ConnectFixture;
using connecttest::LoopSim;
using connecttest::waitFor;

const QString kBusy = "Warning|Machine is busy, pending...";

TEST(PrintDlgAidRules, FirstBrokenRuleDecides) {
    using F = PrintDlgAid::Facts;
    struct Case {
        const char* name;
        F facts;        // filament left, tools, frame mode, independent X, in frame
        TextId refusal; // TextId::ToolOK: accepted
    };
    const Case cases[] = {
        {"single extruder, fits", {0.f, 1, 0, false, true}, TextId::ToolOK},
        {"1e-6 counts as no filament", {1e-6f, 1, 0, false, true}, TextId::ToolOK},
        {"left filament on one extruder",
         {0.01f, 1, 0, false, true},
         TextId::MsgDualExtrusionGcodeCant},
        {"dual-extrusion before frame mode",
         {0.5f, 1, 1, false, false},
         TextId::MsgDualExtrusionGcodeCant},
        {"two extruders", {0.5f, 2, 0, false, true}, TextId::ToolOK},
        {"out of range", {0.f, 2, 0, false, false}, TextId::MsgPrintingFileOutPrint},
        {"mirror without independent X",
         {0.f, 2, 2, false, true},
         TextId::MsgNoIndependentDualGcode},
        {"duplicate with independent X", {0.5f, 2, 1, true, true}, TextId::ToolOK},
        {"duplicate with independent X, too big",
         {0.5f, 2, 1, true, false},
         TextId::MsgPrintingFileOutPrint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextId message = TextId::ToolOK;
        const bool refused = PrintDlgAid::refusal(c.facts, message);
        EXPECT_EQ(refused, c.refusal != TextId::ToolOK);
        EXPECT_EQ(int(message), int(c.refusal));
    }
}

class PrintDlgAidTest : public testing::Test {
protected:
    // The slicing result's owner needs the graph facade, made first.
    struct Facade {
        Facade() { qxtest::viewFacade(); }
    } facade;
    ConnectFixture f;
    MultiComMgr* com = MultiComMgr::instance();
    PrintDlgAid* aid = PrintDlgAid::instance();
};

TEST_F(PrintDlgAidTest, ModelModeWithoutASliceRefusesSilently) {
    ASSERT_EQ(int(UiStateMgr::instance()->uiMode()), 0);
    Answerer answer;
    EXPECT_FALSE(aid->checkGcodePrintable(nullptr));
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(answer.boxes.isEmpty());
}

TEST_F(PrintDlgAidTest, NamesStatesAndTheJobOnThePrinter) {
    LoopSim sim("127.0.0.31");
    const int id = com->openConnection(sim.ip, sim.port);
    ASSERT_TRUE(waitFor([&] { return com->getCurrentConnection() == id; }, 5000));

    QTemporaryDir dir;
    const QString path = dir.filePath("local.gcode");
    QByteArray job;
    for (int i = 0; i < 4000; ++i) {
        job += "G1 X" + QByteArray::number(i % 200) + " Y10 E0.5\n";
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(job);
    }
    const QString exact36 = QString(30, 'a') + ".gcode";
    ASSERT_EQ(exact36.toUtf8().size(), 36);
    const QString bytes37 = QString(31, 'a') + ".gcode";
    const QString threeByte13 = QString(13, QChar(0x20AC)); // 39 bytes, 13 characters

    // Refusals, each one box and no upload.
    struct Case {
        const char* what;
        QString name;
        comsim::Machine state;
        int cachedState;
        QString box;
    };
    const QString tooLong = "Warning|" + TextMgr::get(TextId::MsgNameLengthReaches36);
    const Case cases[] = {
        {"37 bytes", "/some/folder/" + bytes37, comsim::Machine::Ready, 0, tooLong.arg(bytes37)},
        {"13 three-byte characters", threeByte13, comsim::Machine::Ready, 0,
         tooLong.arg(threeByte13)},
        {"error state", exact36, comsim::Machine::Error, 2, kBusy},
        {"completed state", exact36, comsim::Machine::Completed, 7, kBusy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.sim.update([&](comsim::PrinterState& s) { s.machine = c.state; });
        ASSERT_TRUE(waitFor([&] { return com->dat(id).status.state == c.cachedState; }, 5000));
        Answerer answer;
        EXPECT_FALSE(aid->startPrint(path, c.name, id));
        ASSERT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 2000));
        EXPECT_EQ(answer.boxes, QStringList{c.box});
        EXPECT_FALSE(MultiSendMgr::instance()->isBusy());
    }
    sim.sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Ready; });
    ASSERT_TRUE(waitFor([&] { return com->dat(id).status.state == 0; }, 5000));

    // Ready, but another machine is chosen: the batch skips the printer, and
    // the user hears why.
    CurrentMachine::setSource(+[] { return 9999; });
    {
        Answerer answer;
        EXPECT_FALSE(aid->startPrint(path, exact36, id));
        ASSERT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 2000));
        EXPECT_EQ(answer.boxes, QStringList{kBusy});
    }
    CurrentMachine::setSource(nullptr);

    // The job: uploaded whole and started, while the printer's row in the
    // multi-printer window shows the percent and then the print.
    MultiCtrlProDlg* window = f.menus.multiCtrl;
    window->show();
    MMachineItem* row = window->page(0)->row(id);
    ASSERT_NE(row, nullptr);
    std::vector<int> percents;
    QObject::connect(MultiSendMgr::instance(), &MultiSendMgr::sendPrecentChanged, window,
                     [&](int, int percent, float) {
                         // The row has taken the signal already: it was
                         // connected first.
                         EXPECT_EQ(row->percentLabel()->text(), QString::number(percent) + "%");
                         percents.push_back(percent);
                     });
    Answerer answer;
    ASSERT_TRUE(aid->startPrint(path, "/local/" + exact36, id));
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 20000));
    const std::string printerPath = "0:/user/" + exact36.toStdString();
    ASSERT_TRUE(waitFor(
        [&] { return sim.requests().contains(QString::fromStdString("~M23 " + printerPath)); },
        5000));
    const auto files = sim.sim.state().files;
    const auto stored = files.find(printerPath);
    ASSERT_TRUE(stored != files.end());
    EXPECT_EQ(stored->second.data, job.toStdString());
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_TRUE(waitFor([&] { return row->statusLabel()->text() == "Printing..."; }, 5000))
        << row->statusLabel()->text().toStdString();
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
}

// A job of more than 50 MB under a name with blanks and letters beyond ASCII,
// CRLF line ends as some slicers write them: it arrives whole under that name,
// progress is told on the way, the window never stops answering; cancelled
// from the printer's row, the upload leaves the printer ready and keeps no
// part of the job.
TEST_F(PrintDlgAidTest, ABigJobArrivesWholeOrNotAtAll) {
    // The printer takes 24 MB a second: the upload lasts about two seconds
    // however fast the machine, long enough for progress reports between its
    // first and last (unlimited, a quiet machine sent the job between two).
    LoopSim sim("127.0.0.31", 8899, "VK240", 24 << 20);
    const int id = com->openConnection(sim.ip, sim.port);
    ASSERT_TRUE(waitFor([&] { return com->getCurrentConnection() == id; }, 5000));

    QTemporaryDir dir;
    const QString name = QString::fromUtf8("Große Teile 3.gcode");
    const QString path = dir.filePath(name);
    QByteArray job;
    {
        QByteArray layer;
        for (int i = 0; i < 2000; ++i)
            layer += "G1 X" + QByteArray::number(10 + i % 180) + ".125 Y" +
                     QByteArray::number(20 + i % 150) + ".5 E" + QByteArray::number(i) +
                     ".01234\r\n";
        job.reserve(53 << 20);
        job += "; generated by another slicer\r\n;" + QByteArray(20000, 'c') + "\r\n";
        for (int z = 0; job.size() < (52 << 20); ++z)
            job += ";LAYER_CHANGE\r\nG1 Z" + QByteArray::number(z) + "\r\n" + layer;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(job), job.size());
    }
    const QByteArray sum = QCryptographicHash::hash(job, QCryptographicHash::Sha1);
    const std::string remote = "0:/user/" + name.toStdString();

    // The window the print road shows, where the upload can be cancelled.
    MultiCtrlProDlg* window = f.menus.multiCtrl;
    window->show();
    std::vector<int> percents;
    QObject::connect(MultiSendMgr::instance(), &MultiSendMgr::sendPrecentChanged, window,
                     [&](int, int percent, float) { percents.push_back(percent); });
    GuiWatchdog dog;
    dog.start();
    dog.mark("whole upload");
    {
        Answerer answer;
        ASSERT_TRUE(aid->startPrint(path, name, id));
        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 120000));
        EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
    }
    ASSERT_TRUE(waitFor(
        [&] { return sim.requests().contains(QString::fromStdString("~M23 " + remote)); }, 5000));
    // The checks below copy and hash 52 MB on this thread: the test's own
    // work, not the window's, so the probe stops for them.
    dog.stop();
    const qint64 wholeGapMs = dog.longestGapMs();
    const QString wholeReport = dog.report();
    EXPECT_LT(wholeGapMs, GuiWatchdog::kLimitMs) << wholeReport.toStdString();
    {
        const auto files = sim.sim.state().files;
        const auto stored = files.find(remote);
        ASSERT_TRUE(stored != files.end());
        EXPECT_EQ(stored->second.data.size(), size_t(job.size()));
        EXPECT_EQ(QCryptographicHash::hash(QByteArray::fromStdString(stored->second.data),
                                           QCryptographicHash::Sha1),
                  sum);
    }
    ASSERT_GE(percents.size(), 3u); // 0, some on the way, 100
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

    // Again, to a printer that takes it slowly, and cancelled from its row.
    dog.start();
    dog.mark("cancelled upload");
    LoopSim slow("127.0.0.31", 8898, "VK240", 2 << 20);
    const int slowId = com->openConnection(slow.ip, slow.port);
    ASSERT_TRUE(waitFor(
        [&] { return com->dat(slowId).status.state == 0 && window->page(0)->row(slowId); }, 5000));
    MMachineItem* slowRow = window->page(0)->row(slowId);
    percents.clear();
    ASSERT_TRUE(aid->startPrint(path, name, slowId));
    ASSERT_TRUE(waitFor([&] { return !percents.empty() && percents.back() > 0; }, 20000));
    ASSERT_TRUE(waitFor([&] { return slowRow->abortButton()->isEnabled(); }, 5000));
    {
        QTimer clicker;
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                QMetaObject::invokeMethod(box->button(QMessageBox::Yes), "click",
                                          Qt::QueuedConnection);
        });
        clicker.start(20);
        QTest::mouseClick(slowRow->abortButton(), Qt::LeftButton);
        EXPECT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
    }
    EXPECT_TRUE(waitFor([&] { return com->dat(slowId).status.state == 0; }, 10000));
    dog.stop();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_EQ(slow.sim.state().files.count(remote), 0u);
    EXPECT_FALSE(slow.requests().contains(QString::fromStdString("~M23 " + remote)));
}

} // namespace
