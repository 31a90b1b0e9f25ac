// The firmware and board-reset tasks, run directly: avrdude is a script in
// the application folder of this test program that plays a flash from a plan,
// the USB road and the board reset talk to the printer simulator.
#include "src/printer/TaskFirmware.h"
#include "src/printer/TaskResetPrinter.h"

#include "src/printer/ComConnection.h"

#include "src/back/PathMgr.h"

#include "com/sim/FakeUsb.h"
#include "com/src/UsbApi.h"
#include "com/tests/support/ComTestSupport.h"

#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The application folder of this program, with an "avrdude" folder for the
// fake. Made before main, before anything asks for the folders.
struct AppDir {
    // Absolute path of the folder that mkdtemp created; the destructor deletes it together with
    // everything inside.
    QString root;
    AppDir() {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer;
        // the same buffer then holds the path that was created.
        QByteArray pattern = "/tmp/qxprinter-app-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        root = QString::fromLocal8Bit(pattern);
        QDir(root).mkpath(QStringLiteral("avrdude"));
        // The variable is overwritten unconditionally; SetUp asserts that PathMgr's appDir equals
        // this root, so it must be set before anything asks PathMgr for folders.
        setenv("QX_APP_DIR", pattern.constData(), 1);
    }
    ~AppDir() { QDir(root).removeRecursively(); }
    // Paths live inside the avrdude subfolder; for example, file("plan.sh") gives root +
    // "/avrdude/plan.sh".
    QString file(const QString& name) const { return root + QStringLiteral("/avrdude/") + name; }
};
// Because this is a namespace-scope object, its constructor runs during static initialisation,
// before main and before any test's SetUp, and its destructor cleans up at process exit.
const AppDir g_app;

// Writes its arguments one a line to args.txt beside it, then runs plan.sh
// beside it, where `marks N` prints N progress marks without a line end.
const char kFakeAvrdude[] = R"(#!/bin/sh
here=$(dirname "$0")
for a in "$@"; do printf '%s\n' "$a"; done > "$here/args.txt"
marks() { printf "%${1}s" "" | tr ' ' '#'; }
. "$here/plan.sh"
)";

// On failure, ASSERT_TRUE returns only from this helper; the calling test keeps running. The
// executable flag adds the owner execute bit so the shell script can be started as a program.
void writeText(const QString& path, const QByteArray& text, bool executable = false) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Everything a run of a task sent.
struct Outcome {
    // Every status the task sent, in the order it was emitted.
    std::vector<TaskStatus> statuses;
    std::vector<TaskError> errors;
    // Wall-clock duration of run(), in milliseconds.
    long long ms = 0;
};

// The connections are direct, so the lambdas run inside task.run() on this thread and no event
// loop is needed to collect the signals.
Outcome runTask(TaskBase& task) {
    Outcome out;
    QObject::connect(
        &task, &TaskBase::updated, &task, [&](TaskStatus s) { out.statuses.push_back(s); },
        Qt::DirectConnection);
    QObject::connect(
        &task, &TaskBase::errored, &task, [&](TaskError e) { out.errors.push_back(e); },
        Qt::DirectConnection);
    QElapsedTimer clock;
    clock.start();
    task.run();
    out.ms = clock.elapsed();
    // The lambdas capture the local out by reference, and one task is run several times in a loop;
    // without this disconnect, a later run would write into an Outcome that no longer exists.
    QObject::disconnect(&task, nullptr, &task, nullptr);
    return out;
}

// The error text expected from every failing flash here, whether it goes through avrdude or over
// USB.
const QString kWentWrong = QStringLiteral("Something went wrong during sending firmware!");

class TaskFirmwareTest : public ::testing::Test {
protected:
    // The fake program and its configuration are rewritten for every case because some cases
    // delete them. args.txt is removed so that arguments left by an earlier run cannot pass for
    // this one.
    void SetUp() override {
        printertest::ensureCoreApp();
        ASSERT_EQ(PathMgr::instance()->appDir, g_app.root);
        writeText(g_app.file("avrdude"), kFakeAvrdude, true);
        writeText(g_app.file("avrdude.conf"), "# fake\n");
        QFile::remove(g_app.file("args.txt"));
    }
    // Runs even when an assertion ended the case early, so a stack-allocated FakeUsb is never left
    // installed.
    void TearDown() override { ComConnection::setUsbApi(nullptr); }
    // Returns an empty list when avrdude never ran. Each argument line ends in a newline, so
    // splitting "a\nb\n" gives ["a","b",""]; removeLast drops the trailing empty entry.
    QStringList fakeArgs() const {
        QFile f(g_app.file("args.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }
    // Per-test temporary folder that holds the firmware files.
    comtest::TempDir dir;
};

// Each plan is sourced by the fake avrdude. Marks add up across pieces; for example, 30+20+50+50 =
// 150 counts as success, while 99 fails even though the script exits normally.
TEST_F(TaskFirmwareTest, FlashesWithAvrdudeAndJudgesItsRun) {
    const struct {
        const char* name;
        const char* plan;
        bool succeeds;
        int marks;
        long long least_ms; // a hang is given its silence limit
        long long most_ms;  // the run ends well before the plan's sleep
    } cases[] = {
        {"bars in pieces",
         "marks 30; sleep 0.3; marks 20; sleep 0.3; marks 50; sleep 0.3; marks 50", true, 150, 0,
         5000},
        {"more marks than three bars", "marks 200", true, 200, 0, 5000},
        {"failing exit status", "marks 150; exit 1", false, 150, 0, 5000},
        {"too few marks", "marks 99", false, 99, 0, 5000},
        {"time-out before the write", "marks 50; echo ' timeout'; exec sleep 30", false, 50, 0,
         5000},
        {"marks and time-out in one read", "printf '##########avrdude: timeout\\n'; exec sleep 30",
         false, 10, 0, 5000},
        {"time-out while verifying", "marks 120; sleep 0.3; echo 'avrdude: timeout'; exec sleep 30",
         false, 120, 0, 5000},
        {"time-out split across reads",
         "marks 120; printf time; sleep 0.5; echo out; exec sleep 30", false, 120, 0, 5000},
        {"hang", "marks 10; exec sleep 30", false, 10, 1500, 6000},
    };
    const QString file = QString::fromStdString(dir.file("fw.hex"));
    TaskFirmware task;
    // The hang case prints no time-out text, so only this 1500 ms silence limit ends it, which is
    // why its least_ms is 1500. The time-out cases also finish with "exec sleep 30", yet they must
    // end within 5000 ms.
    task.setSilenceLimit(1500);
    // One task object is reused across all cases, with setArgs called again before each run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(g_app.file("plan.sh"), c.plan);
        // A non-empty port sends the task down the avrdude road; the USB test below passes an
        // empty port instead.
        task.setArgs(file, 0xBD, QStringLiteral("/dev/ttyACM0"));
        const Outcome out = runTask(task);
        EXPECT_GE(out.ms, c.least_ms);
        EXPECT_LT(out.ms, c.most_ms);
        EXPECT_EQ(task.marks(), c.marks);
        ASSERT_FALSE(out.statuses.empty());
        for (const TaskStatus& s : out.statuses) {
            EXPECT_GE(s.percent, 0);
            EXPECT_LE(s.percent, 100);
            EXPECT_EQ(s.text, "Sending firmware...");
        }
        if (c.succeeds) {
            EXPECT_TRUE(out.errors.empty());
            EXPECT_EQ(out.statuses.back().percent, 100);
        } else {
            ASSERT_EQ(out.errors.size(), 1u);
            EXPECT_EQ(out.errors[0].code, TaskError::Firmware);
            EXPECT_EQ(out.errors[0].text, kWentWrong);
        }
    }
    // These are the arguments from the last case only. Because the program is the application
    // folder's own, -C names the configuration file next to it.
    EXPECT_EQ(fakeArgs(),
              (QStringList{"-C" + g_app.file("avrdude.conf"), "-cstk500v2", "-P/dev/ttyACM0",
                           "-b57600", "-D", "-Uflash:w:" + file + ":i", "-pm2560"}));
}

// The system's avrdude on a port where no boot loader answers reports time-outs
// and would go on for minutes; the task stops it at the first.
TEST_F(TaskFirmwareTest, StopsTheSystemsAvrdudeOnASilentPort) {
    // With the fake removed, findAvrdude can only find a program on PATH.
    QFile::remove(g_app.file("avrdude"));
    if (TaskFirmware::findAvrdude(g_app.root).program.isEmpty())
        GTEST_SKIP() << "avrdude is not installed";
    // A pseudo-terminal's slave side gives a port that opens but never answers; the master is kept
    // open until the run ends.
    const int board = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(board, 0);
    ASSERT_EQ(grantpt(board), 0);
    ASSERT_EQ(unlockpt(board), 0);
    const QString port = QString::fromLocal8Bit(ptsname(board));
    comtest::writeFile(dir.file("fw.hex"), ":00000001FF\n");

    TaskFirmware task;
    task.setArgs(QString::fromStdString(dir.file("fw.hex")), 0xBD, port);
    const Outcome out = runTask(task);
    ::close(board);
    // 20 s is far below the minutes avrdude would spend retrying on its own.
    EXPECT_LT(out.ms, 20000);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].text, kWentWrong);
}

TEST_F(TaskFirmwareTest, FindsAvrdudeInTheApplicationFolderOrOnThePath) {
    const QString system = QString::fromStdString(dir.file("bin"));
    QDir().mkpath(system);
    // This is the "system" avrdude, found only once its folder is made PATH.
    writeText(system + "/avrdude", "#!/bin/sh\nexit 0\n", true);
    const QString emptyFolder = QString::fromStdString(dir.file("empty"));
    QDir().mkpath(emptyFolder);
    // The old PATH is saved so it can be restored before any assertion that could end the test.
    const QByteArray oldPath = qgetenv("PATH");

    const struct {
        const char* name;
        bool ownProgram;
        bool ownConfig;
        QString path;
        TaskFirmware::Avrdude expected;
    } cases[] = {
        {"own program and configuration",
         true,
         true,
         system,
         {g_app.file("avrdude"), g_app.file("avrdude.conf")}},
        {"own program without configuration", true, false, system, {g_app.file("avrdude"), ""}},
        {"the system's", false, true, system, {system + "/avrdude", ""}},
        {"none", false, false, emptyFolder, {"", ""}},
    };
    // Cases run in order, and removed files stay removed: after "own program without
    // configuration", the configuration is gone for the later cases too. SetUp restores both files
    // only for the next test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.ownProgram)
            QFile::remove(g_app.file("avrdude"));
        if (!c.ownConfig)
            QFile::remove(g_app.file("avrdude.conf"));
        // PATH is set to exactly one folder, so a system avrdude elsewhere cannot be picked up.
        qputenv("PATH", c.path.toLocal8Bit());
        const TaskFirmware::Avrdude found = TaskFirmware::findAvrdude(g_app.root);
        EXPECT_EQ(found.program, c.expected.program);
        EXPECT_EQ(found.config, c.expected.config);
    }
    // The system's own program is given no configuration of ours.
    EXPECT_EQ(TaskFirmware::avrdudeArgs({"/usr/bin/avrdude", ""}, "/dev/ttyACM1", "a.hex"),
              (QStringList{"-cstk500v2", "-P/dev/ttyACM1", "-b57600", "-D", "-Uflash:w:a.hex:i",
                           "-pm2560"}));

    // Neither: the flash fails without a crash.
    TaskFirmware task;
    // PATH still points at the empty folder and the application folder's files are gone, so no
    // program is found.
    task.setArgs(QStringLiteral("fw.hex"), 0xBD, QStringLiteral("/dev/ttyACM0"));
    const Outcome out = runTask(task);
    // PATH is restored before the ASSERT below, so a failure cannot leave it changed for later
    // tests.
    qputenv("PATH", oldPath);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].text, kWentWrong);
}

// Pieces are fed straight to parseAvrdudeProgress, which returns whether reading should continue.
// Traced from the table: 4+6+2 = 12 marks still show 0 percent, and 80+40 = 120 marks show 70.
// "time" and "out" split across pieces still stop the read, while the capitalised "Timeout" does
// not.
TEST_F(TaskFirmwareTest, CountsMarksAcrossPiecesAndStopsAtTimeout) {
    const struct {
        std::vector<QString> pieces;
        int marks;
        bool lastGoesOn;
        int lastPercent; // -1: not looked at
    } cases[] = {
        {{"Reading | ####", "######", "##"}, 12, true, 0},
        {{QString(80, '#'), QString(40, '#')}, 120, true, 70},
        {{"###", "Writing time", "out"}, 3, false, -1},
        {{"timeout"}, 0, false, -1},
        {{"Timeout"}, 0, true, 0}, // the word is matched as avrdude writes it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces.front().toStdString());
        // A fresh task is created per case, so its mark count starts at zero.
        TaskFirmware task;
        task.setArgs("fw.hex", 0xBD, "/dev/ttyACM0");
        std::vector<int> percents;
        QObject::connect(
            &task, &TaskBase::updated, &task, [&](TaskStatus s) { percents.push_back(s.percent); },
            Qt::DirectConnection);
        bool goesOn = true;
        for (const QString& p : c.pieces)
            goesOn = task.parseAvrdudeProgress(p);
        EXPECT_EQ(goesOn, c.lastGoesOn);
        EXPECT_EQ(task.marks(), c.marks);
        if (c.lastPercent >= 0) {
            ASSERT_FALSE(percents.empty());
            EXPECT_EQ(percents.back(), c.lastPercent);
        }
    }
}

// The percent is clamped to 0..100 (150 becomes 100, -50 becomes 0). The speed is shown with one
// decimal only when it is above zero, so 3.14159 becomes "3.1" and a speed of 0 or -1 adds
// nothing.
TEST_F(TaskFirmwareTest, ProgressTexts) {
    const struct {
        int percent;
        float speed;
        int shown;
        QString text;
    } cases[] = {
        {40, 12.5f, 40, "Sending firmware...(12.5KB/S)"},
        {41, 3.14159f, 41, "Sending firmware...(3.1KB/S)"},
        {42, 0.0f, 42, "Sending firmware..."},
        {43, -1.0f, 43, "Sending firmware..."},
        {150, 1.0f, 100, "Sending firmware...(1.0KB/S)"},
        {-50, -1.0f, 0, "Sending firmware..."},
    };
    TaskFirmware task;
    std::vector<TaskStatus> seen;
    QObject::connect(
        &task, &TaskBase::updated, &task, [&](TaskStatus s) { seen.push_back(s); },
        Qt::DirectConnection);
    for (const auto& c : cases) {
        TaskFirmware::updateCall(c.percent, c.speed, &task);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().percent, c.shown) << c.percent;
        EXPECT_EQ(seen.back().text, c.text) << c.percent;
    }
    EXPECT_EQ(task.description(), "Sending firmware...");
    EXPECT_EQ(TaskResetPrinter().description(), "Clearing motherboard...");
}

// An empty port makes the task copy the file over USB. The "no such printer" case asks for model 4
// while the only device on the bus reports 9.
TEST_F(TaskFirmwareTest, AnEmptyPortTakesTheUsbRoad) {
    comtest::writeFile(dir.file("fw.bin"), comtest::pattern(5000));
    // If avrdude ran, this plan would succeed and write args.txt, so the empty fakeArgs check
    // shows it never ran.
    writeText(g_app.file("plan.sh"), "marks 150");
    const struct {
        const char* name;
        long long freeBytes;
        int pid;
        QString error; // empty: success
    } cases[] = {
        {"installed", 1 << 20, 9, ""},
        {"out of space", 1000, 9, "Printer's TF card is out of space."},
        {"no such printer", 1 << 20, 4, kWentWrong},
        {"the printer's own model", 1 << 20, 0xBD, kWentWrong}, // no firmware file over USB
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        comsim::PrinterSim sim(comtest::stillOptions());
        // 1000 free bytes is less than the 5000-byte file, which produces the out-of-space error.
        sim.update([&](comsim::PrinterState& s) { s.free_bytes = c.freeBytes; });
        comsim::FakeUsb bus;
        comsim::FakeUsbDevice device;
        device.vid = com::usb_vid_maker;
        device.pid = c.pid == 4 ? 9 : static_cast<unsigned short>(c.pid);
        device.serial = "S1";
        device.sim = &sim;
        bus.add(device);
        // The bus is a stack object, so it is uninstalled right after the run, before it goes out
        // of scope.
        ComConnection::setUsbApi(&bus);
        TaskFirmware task;
        task.setArgs(QString::fromStdString(dir.file("fw.bin")), c.pid, QString());
        const Outcome out = runTask(task);
        ComConnection::setUsbApi(nullptr);
        EXPECT_TRUE(fakeArgs().isEmpty()) << "avrdude ran";
        ASSERT_FALSE(out.statuses.empty());
        EXPECT_EQ(out.statuses.front().percent, 0);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(out.errors.empty());
            EXPECT_EQ(out.statuses.back().percent, 100);
            // A successful install is recorded by the simulator under this one path.
            EXPECT_EQ(sim.state().installed, std::vector<std::string>{"0:/sys/tessik2s.bin"});
        } else {
            ASSERT_EQ(out.errors.size(), 1u);
            EXPECT_EQ(out.errors[0].code, TaskError::Firmware);
            EXPECT_EQ(out.errors[0].text, c.error);
            EXPECT_TRUE(sim.state().installed.empty());
        }
    }
}

// No status is sent in either case. Success shows up as byte 511 of the simulator's eeprom reading
// 0xFF; a silent board produces the firmware error code with its own text.
TEST_F(TaskFirmwareTest, ResetsTheBoardOrSaysItFailed) {
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent board" : "board");
        comsim::PrinterSim sim(comtest::stillOptions());
        comsim::Faults faults;
        faults.silent = silent;
        sim.set_faults(faults);
        std::string error;
        const std::string path = sim.open_pty(error);
        ASSERT_FALSE(path.empty()) << error;
        TaskResetPrinter task;
        task.setArgs(QString::fromStdString(path));
        const Outcome out = runTask(task);
        EXPECT_TRUE(out.statuses.empty());
        if (silent) {
            ASSERT_EQ(out.errors.size(), 1u);
            EXPECT_EQ(out.errors[0].code, TaskError::Firmware);
            EXPECT_EQ(out.errors[0].text, "Error occurred when clearing motherboard!");
        } else {
            EXPECT_TRUE(out.errors.empty());
            EXPECT_EQ(sim.state().eeprom[511], 0xFF);
        }
    }
}

} // namespace
