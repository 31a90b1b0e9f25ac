// The firmware dialog in a harness: machines the built-in data lacks are
// added as test records and chosen through the current-machine lookup, the
// offered firmware lies in the firmware manager's download folder of the
// test's home, serial ports are pseudo-terminals linked as ttyACM* in a test
// folder, USB printers come from the fake bus and avrdude is a script on the
// PATH. Printers are simulated on loopback.
#include "src/ui/printer/FirmwareDlg.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/ComUtils.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/view/StatusBar.h"

#include "com/sim/FakeUsb.h"
#include "com/src/PrinterModel.h"
#include "printer/ConnectFixture.h"
#include "printer/ToolDlgHarness.h"
#include "support/BoxScript.h"
#include "support/PrinterTestSupport.h"
#include "tasks/BlockingTask.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using connecttest::ConnectFixture;
using printertest::NetSim;
using printertest::waitFor;
using tooldlgtest::boxTexts;
using tooldlgtest::clickLater;
using tooldlgtest::items;

// Machine each test starts on (SetUp resets g_machine to it) and the record Machines::SetUp copies
// for every test machine, so test machines keep all its fields except those overwritten there.
constexpr int kVk240 = 34;
// Test machines: 5 is flashed over a serial port (product id 1); 17 and 20
// are found on USB by product id 9 and read a "sys" folder.
constexpr int kSerial = 5;
constexpr int kUsb17 = 17;
constexpr int kUsb20 = 20;

// Read through currentMachine, which SetUp installs as the current-machine source. A test sets it
// before exec so the dialog works for the machine chosen, and SetUp puts it back to kVk240 so the
// choice does not leak into the next test.
int g_machine = kVk240;
int currentMachine() {
    return g_machine;
}

// A gtest global environment: its SetUp runs once before any test of the binary, so the three test
// records are there for every test.
struct Machines : testing::Environment {
    void SetUp() override {
        // Each record starts as a copy of kVk240. Name and machine type both become "Test<id>";
        // for example, add(20, 9, {9}) gives "Test20", the name the refusal box in
        // MachineWithProductIdsNeedsItsPrinterOnUsb quotes. The per-pid type names and solutions
        // are cleared so none of the template's entries carry over.
        auto add = [](int id, int pid, std::set<int> pids) {
            DatMachine m = DataMgr::machine(kVk240);
            m.id = id;
            m.name = m.machineType = QStringLiteral("Test%1").arg(id);
            m.pid = pid;
            m.extraPids = std::move(pids);
            m.pidTypeNames.clear();
            m.solutions.clear();
            DataMgr::addTestMachine(m);
        };
        add(kSerial, 1, {});
        add(kUsb17, 9, {9});
        add(kUsb20, 9, {9});
    }
};
// gtest takes ownership of the environment. The variable exists only so the registration runs
// during static initialisation, before the tests start.
testing::Environment* const g_machines = testing::AddGlobalTestEnvironment(new Machines);

// Creates the parent folders first and truncates any earlier content. A failed ASSERT here returns
// only from writeFile, not from the calling test. The owner execute bit is added after closing, so
// the avrdude script can be run from PATH.
void writeFile(const QString& path, const QByteArray& data, bool executable = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
    f.close();
    if (executable) {
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
}

// Expected box texts as boxTexts reports them, title and body joined by '|'. kReboot and kFollow
// carry their "Information|" title; kUpgrading and kSys are bodies, and the tests prepend the
// title.
const QString kUpgrading = "Upgrading firmware might interrupt the printer's task, ensure your "
                           "printer is in an idle state.";
const QString kSys = "Please make sure there is a \"sys\" folder in the root directory in SD "
                     "card when updating the firmware.";
const QString kReboot = "Information|Firmware has been uploaded, reboot your printer to complete "
                        "the update.";
const QString kFollow = "Information|Firmware has successfully uploaded to the printer. Please "
                        "follow the directions on the printer's display to complete the upgrade.";

class FirmwareDlgTest : public testing::Test {
protected:
    // Each test starts with the small font, a cleared download folder, the fake bus and a PATH
    // that finds the test's avrdude first.
    void SetUp() override {
        TaskMgr::instance()->init(nullptr); // flashing needs no OpenGL
        // Undone in TearDown with nullptr, so the lookup never points at this file's function
        // after the fixture ends.
        CurrentMachine::setSource(currentMachine);
        g_machine = kVk240;
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
        ASSERT_TRUE(m_bin.isValid());
        // The old PATH is kept so TearDown can restore it. The script's folder goes in front,
        // joined with ':' as on Unix, so a system avrdude is never found first.
        m_path = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_path);
        // Writes its arguments to args.txt beside it, draws its marks and
        // exits with the code in code.txt (0 when there is none).
        writeFile(m_bin.filePath("avrdude"),
                  "#!/bin/sh\nhere=$(dirname \"$0\")\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$here/args.txt\"\n"
                  "printf '%150s' '' | tr ' ' '#'\n"
                  "exit $(cat \"$here/code.txt\" 2>/dev/null || echo 0)\n",
                  true);
        // USB listing and transfers go to the fake bus from here on; TearDown detaches it before
        // the bus member is destroyed.
        ComConnection::setUsbApi(&bus);
        // Firmware left by an earlier test would otherwise show up in this test's firmware list.
        QDir(PathMgr::instance()->firmwareDownloadDir).removeRecursively();
    }
    // Waits up to 20 seconds for tasks to end before restoring PATH and the USB API, so a flash
    // task still running never finds them swapped underneath it.
    void TearDown() override {
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }, 20000));
        // Delivers signals still queued from the task thread while the dialog and fixture still
        // exist.
        QCoreApplication::processEvents();
        qputenv("PATH", m_path);
        CurrentMachine::setSource(nullptr);
        ComConnection::setUsbApi(nullptr);
    }

    // A firmware file (and its notes, unless null) for the machine's type.
    QString addFirmware(int machineId, int pid, const QString& base, const char* notes) {
        // Files go in the download folder under the type FirmwareMgr reports for the machine and
        // pid, which is where the dialog is expected to look.
        const QString dir = PathMgr::instance()->firmwareDownloadDir + "/" +
                            FirmwareMgr::getMachineType(machineId, pid);
        writeFile(dir + "/" + base + ".bin", QByteArray(4000, '\x5a'));
        if (notes) {
            // The notes sit beside the binary as <base>_en_US.intro. MissingNotesLeaveTheAreaEmpty
            // rebuilds this name from the returned path by replacing ".bin".
            writeFile(dir + "/" + base + "_en_US.intro", notes);
        }
        return dir + "/" + base + ".bin";
    }
    // Returns the arguments of the last avrdude run, one per line of args.txt. It returns an empty
    // list when the script never ran. SkipEmptyParts drops the empty piece after the final
    // newline.
    QStringList avrdudeArgs() const {
        QFile f(m_bin.filePath("args.txt"));
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // A VK240-like board on the fake bus under product id 9.
    void plugUsb(comsim::PrinterSim& sim) {
        // Uses vendor id com::usb_vid_maker and product id 9, which matches the extra pids of test
        // machines 17 and 20. The simulator is held by raw pointer, so the caller must keep it
        // alive while the bus lists the device.
        comsim::FakeUsbDevice d;
        d.vid = com::usb_vid_maker;
        d.pid = 9;
        d.product = "Test printer";
        d.serial = "S9";
        d.sim = &sim;
        bus.add(d);
    }
    // Waits until the task thread is idle and the boxes its signals bring
    // have come and gone.
    static void settleTask() {
        // The result of the wait is not checked; the 300 ms that follow let boxes raised by the
        // task's signals appear and be answered by the active BoxScript.
        waitFor([] { return !TaskMgr::instance()->isBusy(); }, 20000);
        QTest::qWait(300);
    }

    // Made first and gone last: the connect dialog's scan thread may still
    // list the bus while the fixture ends.
    comsim::FakeUsb bus;
    ConnectFixture f;
    MultiComMgr* com = MultiComMgr::instance();
    // The dialog's parent is the fixture's window. Members are destroyed in reverse order, so the
    // dialog goes before the window it belongs to.
    FirmwareDlg dlg{&f.window};
    tooldlgtest::SerialPorts ports;
    // Holds the avrdude script and its args.txt and code.txt; all are removed with the folder when
    // the test ends.
    QTemporaryDir m_bin;
    QByteArray m_path;
};

// BlockingTask keeps the task manager busy, so exec returns 0 after only the information box. The
// task is released after exec so it can finish before TearDown's wait.
TEST_F(FirmwareDlgTest, RunningTaskRefusesToOpen) {
    BlockingTask blocker;
    ASSERT_TRUE(blocker.start());
    BoxScript script({BoxScript::click("OK")});
    EXPECT_EQ(dlg.exec(), 0);
    blocker.release();
    EXPECT_EQ(boxTexts(script), QStringList{"Information|Last task is in progress, pending..."});
    EXPECT_EQ(script.seen.size(), 1u);
}

// Checks that the disconnect request reached the simulator and that no connection remained by the
// time the dialog first showed.
TEST_F(FirmwareDlgTest, ConnectionsAreClosedFirstOnYes) {
    NetSim sim(NetSim::stillOptions());
    com->openConnection(QStringLiteral("127.0.0.1"), sim.port);
    ASSERT_TRUE(waitFor([&] { return com->getCurrentConnection() != -1; }, 5000));
    const QString question =
        "Information|All connections need to be disconnected first before updating the "
        "firmware. Do you want to disconnect all connections?";

    // Answering No ends exec with 0 before the dialog shows, and the one connection stays open.
    BoxScript no({BoxScript::click("No")});
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_EQ(boxTexts(no), QStringList{question});
    EXPECT_EQ(no.seen.size(), 1u) << "No opens nothing";
    EXPECT_EQ(com->getConnectionCnt(), 1);

    bool closedFirst = false;
    // The box that waits for the disconnect may come up before the dialog.
    BoxScript yes({BoxScript::click("Yes"), BoxScript::on(&dlg, [&](QWidget*) {
                       closedFirst =
                           sim.requests().contains("~M602") && com->getConnectionCnt() == 0;
                       clickLater(dlg.cancelButton());
                   })});
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(boxTexts(yes), QStringList{question});
    EXPECT_TRUE(closedFirst) << "the printer was let go before the dialog showed";
}

// Machine 20 has product ids, but nothing is plugged into the fake bus, so the dialog refuses with
// a box naming Test20.
TEST_F(FirmwareDlgTest, MachineWithProductIdsNeedsItsPrinterOnUsb) {
    g_machine = kUsb20;
    BoxScript script({BoxScript::click("OK")});
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_EQ(boxTexts(script),
              QStringList{"Information|No machine available, please connect Test20 with USB "
                          "before use \"Update Firmware\" function."});
}

// Two firmware files of one machine type are offered by base name, 2.5.0 listed first. The
// selected entry's notes are wrapped in a paragraph with an 18 px line height at the small font.
// For this machine the serial combo stays hidden and the machine combo is disabled.
TEST_F(FirmwareDlgTest, OffersFirmwareByBaseNameWithItsNotes) {
    addFirmware(kVk240, 189, "VK240-2.4.1", "Fixes\nthe <b>fan</b>");
    addFirmware(kVk240, 189, "VK240-2.5.0", "Faster homing");
    QStringList offered;
    QString notes, machine;
    bool serialShown = true;
    int pid = 0;
    BoxScript script({[&](QWidget*) {
        offered = items(dlg.firmwareCombo());
        machine = dlg.machineCombo()->currentText();
        // The label is checked for null before use, so a dialog without one fails the notes check
        // rather than crashing.
        notes = dlg.notesLabel() ? dlg.notesLabel()->text() : QString();
        serialShown = dlg.serialCombo()->isVisible();
        pid = dlg.entryPid();
        clickLater(dlg.cancelButton());
    }});
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(offered, (QStringList{"VK240-2.5.0", "VK240-2.4.1"}));
    EXPECT_EQ(machine, DataMgr::machine(kVk240).name);
    EXPECT_EQ(pid, 189);
    EXPECT_FALSE(serialShown);
    EXPECT_EQ(notes, "<p style='line-height:18px'>Faster homing</p>");
    EXPECT_FALSE(dlg.machineCombo()->isEnabled());

    // The older one's notes, with their line breaks, at every font size.
    dlg.firmwareCombo()->setCurrentIndex(1);
    // Line height and notes area per font size. For example, FontMiddle gives 22 px lines in a 640
    // by 320 area. FontSmall comes last, which leaves the size SetUp chose. Each newline of the
    // notes becomes <br/>.
    const struct {
        FontSize size;
        int line;
        QSize area;
    } sizes[] = {
        {FontMiddle, 22, {640, 320}}, {FontLarge, 31, {896, 448}}, {FontSmall, 18, {512, 256}}};
    for (const auto& s : sizes) {
        UiStateMgr::instance()->setFontSize(s.size, nullptr);
        EXPECT_EQ(dlg.notesLabel()->text(),
                  QString("<p style='line-height:%1px'>Fixes<br/>the <b>fan</b></p>").arg(s.line));
        EXPECT_EQ(dlg.notesArea()->size(), s.area);
    }
}

// The older file's notes are deleted while the dialog is open, and only then is that entry
// selected, so the label must come out empty. The "unset" start makes a label that was never read
// fail the check.
TEST_F(FirmwareDlgTest, MissingNotesLeaveTheAreaEmpty) {
    addFirmware(kVk240, 189, "VK240-2.5.0", "Faster homing");
    const QString older = addFirmware(kVk240, 189, "VK240-2.4.1", "Gone soon");
    QString notes = "unset";
    BoxScript script({[&](QWidget*) {
        QFile::remove(QString(older).replace(".bin", "_en_US.intro"));
        dlg.firmwareCombo()->setCurrentIndex(1);
        notes = dlg.notesLabel()->text();
        clickLater(dlg.cancelButton());
    }});
    dlg.exec();
    EXPECT_EQ(notes, "");
}

TEST_F(FirmwareDlgTest, OnlyWebLinksOfTheNotesOpen) {
    const struct {
        const char* link;
        bool opens;
    } cases[] = {{"https://example.com/notes", true}, {"http://example.com", true},
                 {"HTTPS://EXAMPLE.COM", true},       {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},      {"smb://host/share", false},
                 {"/usr/bin/xterm", false},           {"http://", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FirmwareDlg::isOpenableLink(c.link), c.opens) << c.link;
    }
}

// The first OK comes with no port listed and gets the "No machine available." warning. Then
// ttyACM0 is added and Rescan lists it. The second OK asks the upgrade question (Yes), and the
// reboot note follows once the task ends. avrdude must receive the chosen port as -P<port>.
TEST_F(FirmwareDlgTest, SerialBoardIsFlashedOnTheChosenPort) {
    g_machine = kSerial;
    addFirmware(kSerial, 1, "Serial-1.0", "Board firmware");
    comsim::PrinterSim board(NetSim::stillOptions());
    QStringList before, after;
    bool shown = false;
    QString port;
    BoxScript script({
        [&](QWidget*) {
            shown = dlg.serialCombo()->isVisible() && dlg.rescanButton()->isVisible();
            before = items(dlg.serialCombo());
            clickLater(dlg.okButton());
        },
        BoxScript::click("OK"), // no port yet
        [&](QWidget*) {
            port = ports.add(board, "ttyACM0");
            dlg.rescanButton()->click();
            after = items(dlg.serialCombo());
            clickLater(dlg.okButton());
        },
        BoxScript::click("Yes"),
        BoxScript::click("OK"),
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(shown);
    EXPECT_EQ(before, QStringList());
    EXPECT_EQ(after, QStringList{port});
    settleTask();
    EXPECT_EQ(boxTexts(script),
              (QStringList{"Warning|No machine available.", "Information|" + kUpgrading, kReboot}));
    EXPECT_TRUE(avrdudeArgs().contains("-P" + port)) << avrdudeArgs().join(' ').toStdString();
}

// code.txt makes the script exit with 1. The failure arrives only through taskErrored, and the
// dialog adds no box after the upgrade question. The errors object is the connection's context, so
// the lambda is disconnected when the test returns.
TEST_F(FirmwareDlgTest, FailedFlashShowsNoBoxOfTheDialog) {
    g_machine = kSerial;
    addFirmware(kSerial, 1, "Serial-1.0", "Board firmware");
    comsim::PrinterSim board(NetSim::stillOptions());
    ports.add(board, "ttyACM3");
    writeFile(m_bin.filePath("code.txt"), "1\n");
    QObject errors;
    QStringList errorTexts;
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskErrored, &errors,
                     [&](TaskBase*, TaskError e) { errorTexts << e.text; });
    BoxScript script({[&](QWidget*) { clickLater(dlg.okButton()); }, BoxScript::click("Yes")});
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    settleTask();
    EXPECT_EQ(boxTexts(script), QStringList{"Information|" + kUpgrading});
    EXPECT_EQ(errorTexts, QStringList{"Something went wrong during sending firmware!"});
}

// One printer on the bus under pid 9 serves both machines, and a serial board is also present. The
// test checks that neither machine offers a serial port or runs avrdude.
TEST_F(FirmwareDlgTest, UsbMachinesAskForTheSysFolderAndTakeNoPort) {
    comsim::PrinterSim printer(NetSim::stillOptions());
    plugUsb(printer);
    comsim::PrinterSim board(NetSim::stillOptions());
    ports.add(board, "ttyACM0");
    for (int id : {kUsb20, kUsb17}) {
        SCOPED_TRACE(id);
        g_machine = id;
        addFirmware(id, 9, QString("Usb%1-3.0").arg(id), "USB firmware");
        bool serialShown = true;
        int pid = 0;
        // 20 is answered No and stays open; 17 is flashed over USB.
        BoxScript script({
            [&](QWidget*) {
                serialShown = dlg.serialCombo()->isVisible();
                pid = dlg.entryPid();
                clickLater(dlg.okButton());
            },
            BoxScript::click(id == kUsb20 ? "No" : "Yes"),
            [&](QWidget* w) {
                if (w == &dlg) {
                    clickLater(dlg.cancelButton());
                } else {
                    BoxScript::click("OK")(w);
                }
            },
        });
        const int result = dlg.exec();
        settleTask();
        EXPECT_FALSE(serialShown);
        EXPECT_EQ(pid, 9);
        const QStringList boxes = boxTexts(script);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes[0], "Information|" + kSys + "\n" + kUpgrading);
        if (id == kUsb20) {
            EXPECT_EQ(result, QDialog::Rejected);
            EXPECT_EQ(boxes.size(), 1);
        } else {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(boxes.value(1), kFollow);
            // The simulated printer must record exactly the one file written into its sys folder.
            EXPECT_EQ(printer.state().installed, std::vector<std::string>{"0:/sys/tessik2s.bin"});
        }
    }
    EXPECT_TRUE(avrdudeArgs().isEmpty()) << "no serial flash for these machines";
}

// A task that does not belong to the firmware dialog ends while the fixture's dialog exists; no
// box may appear.
TEST_F(FirmwareDlgTest, OtherTasksEndingShowNothing) {
    BoxScript script;
    {
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        blocker.release();
    }
    settleTask();
    EXPECT_TRUE(script.seen.empty());
}

// The download signal is emitted while the dialog is open. It must bring up the notice and refill
// the list, with the new 2.6.0 first.
TEST_F(FirmwareDlgTest, DownloadedFirmwareRefillsTheList) {
    addFirmware(kVk240, 189, "VK240-2.4.1", "Old");
    QStringList offered;
    BoxScript script({
        [&](QWidget*) {
            addFirmware(kVk240, 189, "VK240-2.6.0", "New");
            emit FirmwareMgr::instance()->firmwareDownloaded();
        },
        BoxScript::click("OK"),
        [&](QWidget*) {
            offered = items(dlg.firmwareCombo());
            clickLater(dlg.cancelButton());
        },
    });
    dlg.exec();
    EXPECT_EQ(offered, (QStringList{"VK240-2.6.0", "VK240-2.4.1"}));
    EXPECT_EQ(boxTexts(script),
              QStringList{"Information|A new version of the firmware has been downloaded, you "
                          "can upgrade it now."});
}

// The device list is emptied first. One network and one USB connection are then opened. Only the
// USB device, matched by pid and serial, must reach the firmware manager, and the list empties
// again once all connections close.
TEST_F(FirmwareDlgTest, UsbConnectionsReachTheFirmwareManager) {
    FirmwareMgr* firmware = FirmwareMgr::instance();
    firmware->syncConnectedDevList({});
    NetSim net(NetSim::stillOptions());
    bus.add(net.usbDevice());
    NetSim other(NetSim::stillOptions());
    std::vector<com::usb_dev> devs;
    ComUtils::instance()->listDev(devs);
    ASSERT_EQ(devs.size(), 1u);
    com->openConnection(QStringLiteral("127.0.0.1"), other.port);
    const int usb = com->openConnection(devs[0]);
    ASSERT_TRUE(
        waitFor([&] { return com->isConnected(usb) && com->getConnectionCnt() == 2; }, 5000));
    ASSERT_TRUE(waitFor([&] { return !firmware->connectedDevList().empty(); }, 20000));
    const std::vector<com::usb_dev> synced = firmware->connectedDevList();
    ASSERT_EQ(synced.size(), 1u) << "the network printer is not in the list";
    EXPECT_EQ(synced[0].pid, devs[0].pid);
    EXPECT_STREQ(synced[0].serial, devs[0].serial);

    com->closeAllConnection();
    ASSERT_TRUE(waitFor([&] { return firmware->connectedDevList().empty(); }, 3000));
}

// Saves a picture of the open dialog, then checks its title, labels, tooltip and button text.
TEST_F(FirmwareDlgTest, PictureAndTexts) {
    addFirmware(kVk240, 189, "VK240-2.5.0", "Line one\nLine two");
    QImage picture;
    BoxScript script({[&](QWidget*) {
        picture = connecttest::savePicture(&dlg, "FirmwareDlg");
        clickLater(dlg.cancelButton());
    }});
    dlg.exec();
    EXPECT_EQ(dlg.windowTitle(), "Update Firmware");
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        labels << l->text();
    }
    EXPECT_TRUE(labels.contains("Machine Type:"));
    EXPECT_TRUE(labels.contains("Select Firmware:"));
    EXPECT_TRUE(labels.contains("Select Serial:"));
    EXPECT_EQ(dlg.machineCombo()->toolTip(),
              "You can change the machine type via [Print]->[Machine Type] on the menu bar.");
    EXPECT_EQ(dlg.okButton()->text(), "OK");
    ASSERT_FALSE(picture.isNull());
    // The notes area is silver where the label has no text.
    const QRect area =
        dlg.notesArea()->geometry().translated(dlg.notesArea()->parentWidget()->pos());
    EXPECT_EQ(picture.pixelColor(area.center() + QPoint(0, area.height() / 3)), QColor("silver"));
}

} // namespace
