// The program as a user starts it: its own X server, home and temporary
// folders, a model named on the command line, the first run's machine
// choice, and File > Quit from the keyboard, with the web service's candidate
// server accepting requests and never answering.

#include "src/back/ConfigMgr.h"
#include "src/back/UiStateRules.h"
#include "support/CubeStl.h"
#include "support/GcodeFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int kStartMs = 120000; // the sanitizer build starts slowly

// Share of a core the program may use at rest, in per cent. The sanitizers
// slow the timers' small work several times over; a window that keeps
// drawing takes far more.
#if defined(__SANITIZE_ADDRESS__)
const double kRestingLoad = 10.0;
#else
const double kRestingLoad = 2.0;
#endif

// The large model: 2,000,000 facets; a tenth of them in a sanitizer build,
// which loads many times slower and whose time says nothing of the program's.
#if defined(__SANITIZE_ADDRESS__)
const int kTorusSide = 316;
#else
const int kTorusSide = 1000;
#endif

// An X server of its own with the screen the program is tried on. It does
// not reset when its last client leaves: between two programs its only
// clients are the short X tools that look for a window, and a server that
// resets drops a client that connected during the reset, so now and then a
// program starting beside those looks could not open the display.
class Xserver {
public:
    Xserver() {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten",
                                "tcp", "-noreset"});
        if (m_server.waitForStarted(10000) && m_server.waitForReadyRead(20000)) {
            display = ":" + QString::fromLatin1(m_server.readLine()).trimmed();
        }
    }
    ~Xserver() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString display; // empty when the server did not start
    // Whether the server still runs, and what it wrote.
    QString messages() {
        const bool ended = m_server.waitForFinished(1000);
        const QString state =
            ended ? QStringLiteral("ended (exit code %1, %2)")
                        .arg(m_server.exitCode())
                        .arg(m_server.exitStatus() == QProcess::NormalExit ? "normal exit"
                                                                           : "crashed")
                  : QStringLiteral("runs");
        return state + "\n" + QString::fromLocal8Bit(m_server.readAllStandardError());
    }

private:
    QProcess m_server;
};

struct Sandbox {
    QTemporaryDir root;
    Xserver x;
    QProcessEnvironment env;
    QString home() const { return root.filePath("home"); }
    QString temp() const { return root.filePath("tmp"); }

    Sandbox() {
        QDir().mkpath(home());
        QDir().mkpath(temp());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.display);
        env.insert("HOME", home());
        env.insert("TMPDIR", temp());
        env.insert("XDG_CONFIG_HOME", home() + "/.config");
        env.insert("XDG_RUNTIME_DIR", temp());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QX_APP_DIR"); // the program finds its files beside itself
    }

    // An X tool's output on this server.
    QString tool(const QString& program, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // The first window whose name matches, waited for at most `ms`; or empty.
    QString waitForName(const QString& pattern, int ms) const {
        QElapsedTimer timer;
        timer.start();
        do {
            const QString id =
                tool("xdotool", {"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
            if (!id.isEmpty()) {
                return id;
            }
            QThread::msleep(200);
        } while (timer.elapsed() < ms);
        return {};
    }

    // The program's window once it exists, or empty. It exists unmapped, at
    // a size of its own, before the program shows it: its rectangle and its
    // picture count once the load has marked the title. A program that ended
    // first shows none: how it ended is printed.
    QString waitForWindow(QProcess& program) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kStartMs) {
            const QString id =
                tool("xdotool", {"search", "--name", "^Quovin 3D Slicer"}).section('\n', 0, 0);
            if (!id.isEmpty()) {
                return id;
            }
            if (program.waitForFinished(0) || program.state() == QProcess::NotRunning) {
                std::printf("the program ended after %lld ms without a window (exit code %d, %s)\n",
                            timer.elapsed(), program.exitCode(),
                            program.exitStatus() == QProcess::NormalExit ? "normal exit"
                                                                         : "crashed");
                return {};
            }
            QThread::msleep(200);
        }
        std::printf("no window after %lld ms\n", timer.elapsed());
        return {};
    }

    // Processes whose home is this run's: what the program left behind.
    QStringList leftovers() const {
        QStringList found;
        const QByteArray mark = "\0HOME=" + home().toLocal8Bit() + '\0';
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile environ("/proc/" + pid + "/environ");
            if (pid.toInt() > 0 && environ.open(QIODevice::ReadOnly) &&
                ('\0' + environ.readAll()).contains(mark)) {
                found << pid;
            }
        }
        return found;
    }
};

// A server on a free port of 127.0.0.1 that accepts connections (the system
// does, into its queue) and never answers: nothing reads them.
class StalledServer {
public:
    StalledServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::listen(m_fd, 16) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
            port = ntohs(a.sin_port);
        }
    }
    ~StalledServer() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // Whether a connection came.
    bool wasAsked() const {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }
    int port = 0;

private:
    int m_fd = -1;
};

// The window's rectangle on the screen, from the X server.
QRect geometryOf(const Sandbox& run, const QString& id) {
    const QString text = run.tool("xdotool", {"getwindowgeometry", "--shell", id});
    auto value = [&](const char* key) {
        return QRegularExpression(QString("%1=(-?\\d+)").arg(key)).match(text).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The picked model's (255, 255, 117) under light: red and green alike, blue
// about half of them. The unpicked model's (217, 175, 0) has no blue.
bool isPickedYellow(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return g > 40 && std::abs(r - g) * 10 < g && b * 10 > g * 3 && b * 10 < g * 7;
}

bool isLight(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

// The picked model's pixels within `area` of `screen`, and the box around them.
int pickedPixels(const QImage& screen, const QRect& area, QRect* box = nullptr) {
    int count = 0;
    const QRect inside = area & screen.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isPickedYellow(screen.pixel(x, y))) {
                if (box) {
                    *box |= QRect(x, y, 1, 1);
                }
                ++count;
            }
        }
    }
    return count;
}

// The whole screen, saved as `name` in the build folder; null when the shot failed.
QImage screenShot(const Sandbox& run, const QString& name) {
    // Taken in the run's own folder, then copied to the build folder for a
    // person to look at: copies of a test side by side share that one.
    const QString shot = run.temp() + "/" + name;
    QFile::remove(shot);
    run.tool("import", {"-window", "root", shot});
    const QImage screen(shot);
    const QString kept = QDir::current().absoluteFilePath(name);
    QFile::remove(kept);
    QFile::copy(shot, kept);
    return screen;
}

// The screen once the view shows the loaded cube: the title's mark comes
// with the end of the load, the view's frames after it, and on a busy machine
// seconds later. Two shots in a row that agree on the window's rectangle and
// the cube's pixels tell the frames have ended. `window` is the rectangle the
// last shot was taken with. On time-out the last shot, for the checks to tell
// what it lacks.
QImage screenWithCube(const Sandbox& run, const QString& id, const QString& name, QRect& window) {
    QElapsedTimer timer;
    timer.start();
    QImage screen;
    QRect lastWindow, lastBox;
    int lastCount = -1;
    while (true) {
        window = geometryOf(run, id);
        screen = screenShot(run, name);
        QRect box;
        const int count = screen.isNull() ? -1 : pickedPixels(screen, window, &box);
        if (count > 0 && count == lastCount && box == lastBox && window == lastWindow) {
            return screen;
        }
        if (timer.elapsed() > kStartMs) {
            return screen;
        }
        lastWindow = window;
        lastBox = box;
        lastCount = count;
        QThread::msleep(200);
    }
}

// Starts the program on a cube in the run's folders and waits until the cube
// is in; the window's id, or empty.
// The first run asks for the machine once the window is there; OK keeps the
// offered one. False when no question came.
bool answerMachineChoice(const Sandbox& run, const QString& window) {
    const QString choice = run.waitForName("^Select type of Machine$", kStartMs);
    if (choice.isEmpty()) {
        return false;
    }
    run.tool("xdotool", {"windowfocus", "--sync", choice});
    run.tool("xdotool", {"key", "Return"});
    QElapsedTimer closing;
    closing.start();
    while (!run.waitForName("^Select type of Machine$", 0).isEmpty() && closing.elapsed() < 10000) {
        QThread::msleep(200);
    }
    // Drawn afresh whole, as a window manager would have it after the box.
    run.tool("xdotool", {"windowunmap", "--sync", window});
    run.tool("xdotool", {"windowmap", "--sync", window});
    return true;
}

// Starts the program on a cube; on a first run it answers the machine choice.
QString startOnCube(const Sandbox& run, QProcess& program, bool firstRun) {
    program.setProcessEnvironment(run.env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(run.temp());
    const QString cube = run.temp() + "/cube.stl";
    if (!writeCubeStl(cube)) {
        return {};
    }
    program.start(QStringLiteral(QX_PROGRAM), {cube});
    if (!program.waitForStarted(10000)) {
        return {};
    }
    const QString id = run.waitForWindow(program);
    if (!id.isEmpty() && firstRun && !answerMachineChoice(run, id)) {
        return {};
    }
    QElapsedTimer loading;
    loading.start();
    while (!id.isEmpty() && !run.tool("xdotool", {"getwindowname", id}).endsWith("*") &&
           loading.elapsed() < kStartMs) {
        QThread::msleep(200);
    }
    // The buttons over the view are drawn with its frames.
    QRect window;
    if (!id.isEmpty()) {
        screenWithCube(run, id, "ProgramRun-start.png", window);
    }
    return id;
}

void click(const Sandbox& run, QPoint at) {
    run.tool("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    run.tool("xdotool", {"click", "1"});
}

// The slicing dialog on the screen ("Slice"), waiting for one whose width
// tells the expert dialog (its ten pages side by side with their list, over
// 900 px) or the simple one; its rectangle, or an empty one.
QRect waitForSliceDlg(const Sandbox& run, bool expert) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        const QStringList ids =
            run.tool("xdotool", {"search", "--onlyvisible", "--name", "^Slice$"}).split('\n');
        if (ids.size() == 1 && !ids[0].isEmpty()) {
            const QRect r = geometryOf(run, ids[0]);
            if ((r.width() > 900) == expert && r.width() > 0) {
                return r;
            }
        }
        QThread::msleep(200);
    }
    return {};
}

// Waits for `ready` for up to a minute; whether it came.
bool waitUntil(const std::function<bool()>& ready) {
    QElapsedTimer timer;
    timer.start();
    while (!ready()) {
        if (timer.elapsed() > 60000) {
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}

// Alt+F on the window; whether the File menu opened. The menu is a window
// of its own, and keys sent before it is there go elsewhere.
bool openFileMenu(const Sandbox& run, const QProcess& program, const QString& id) {
    const QStringList pid = {"search", "--onlyvisible", "--pid",
                             QString::number(program.processId())};
    run.tool("xdotool", {"windowfocus", "--sync", id});
    const QStringList before = run.tool("xdotool", pid).split('\n');
    run.tool("xdotool", {"key", "--clearmodifiers", "alt+f"});
    return waitUntil([&] {
        const QStringList now = run.tool("xdotool", pid).split('\n');
        return std::any_of(now.begin(), now.end(),
                           [&](const QString& w) { return !before.contains(w); });
    });
}

QStringList logLines(const Sandbox& run);

// File > Quit, answering the save question with No; whether the menu and the
// question came. Each key waits for the window meant to take it: keys sent
// before the menu is open or the question has the focus go elsewhere.
bool quit(const Sandbox& run, const QProcess& program, const QString& id) {
    // A box takes no key pressed before its first picture was on the
    // screen, which its log line tells.
    const auto onScreen = [&run] {
        return logLines(run).filter("MsgBox: \"Information\" is on the screen").size();
    };
    const int before = onScreen();
    const bool menu = openFileMenu(run, program, id);
    run.tool("xdotool", {"key", "Up", "Return"}); // the last entry: Quit
    // The save question: Yes has the focus, the next button is No.
    QString question;
    const bool asked = waitUntil([&] {
        question = run.tool("xdotool", {"search", "--onlyvisible", "--name", "^Information$"});
        return !question.isEmpty() && run.tool("xdotool", {"getwindowfocus"}) == question &&
               onScreen() > before;
    });
    run.tool("xdotool", {"key", "Tab", "space"});
    return menu && asked;
}

// A closed torus of 2 x `rings` x `segments` facets, 60 mm across, written
// as a binary STL; false when the file could not be written.
bool writeTorusStl(const QString& path, int rings, int segments) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const double R = 20, r = 10, pi = std::acos(-1.0);
    auto point = [&](int i, int j) {
        const double u = 2 * pi * (i % rings) / rings, v = 2 * pi * (j % segments) / segments;
        return std::vector<float>{float((R + r * std::cos(v)) * std::cos(u)),
                                  float((R + r * std::cos(v)) * std::sin(u)),
                                  float(r + r * std::sin(v))};
    };
    QByteArray head(80, ' ');
    const quint32 count = quint32(2 * rings * segments);
    head.append(reinterpret_cast<const char*>(&count), 4);
    if (file.write(head) != head.size()) {
        return false;
    }
    QByteArray ring;
    for (int i = 0; i < rings; ++i) {
        ring.clear();
        for (int j = 0; j < segments; ++j) {
            const std::vector<float> a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1),
                                     d = point(i, j + 1);
            for (const auto& t : {std::vector<std::vector<float>>{a, b, c}, {a, c, d}}) {
                float facet[12] = {0, 0, 0}; // the reader computes the normals
                for (int k = 0; k < 3; ++k) {
                    std::copy(t[size_t(k)].begin(), t[size_t(k)].end(), facet + 3 + 3 * k);
                }
                ring.append(reinterpret_cast<const char*>(facet), sizeof facet);
                ring.append(2, '\0');
            }
        }
        if (file.write(ring) != ring.size()) {
            return false;
        }
    }
    return file.flush();
}

// Processor time the process used so far, in clock ticks; -1 when gone.
long long cpuTicks(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    // Fields after the name in parentheses; user and system time are the
    // 14th and 15th of the line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 13 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Share of one core the process uses over `ms`, in per cent.
double loadOver(qint64 pid, int ms) {
    const long long before = cpuTicks(pid);
    QElapsedTimer timer;
    timer.start();
    QThread::msleep(ms);
    const long long after = cpuTicks(pid);
    const double seconds = timer.elapsed() / 1000.0;
    return 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
}

// Share of one core the process uses at rest, in per cent: the lower of two
// periods of 10 s in a row. The frames an action asked for may still be
// drawn in the first on a busy machine; a window that keeps drawing shows in
// both. A first period under the limit decides alone: the lower of the two
// could only be lower still.
double restingLoad(qint64 pid) {
    const double first = loadOver(pid, 10000);
    if (first < kRestingLoad) {
        return first;
    }
    return std::min(first, loadOver(pid, 10000));
}

// A returning user's settings: no first-run question, the one service
// candidate a server that never answers.
void returningUser(const Sandbox& run, int servicePort) {
    QDir().mkpath(run.home() + "/.Quovin3DSlicer");
    QSettings config(run.home() + "/.Quovin3DSlicer/config", QSettings::IniFormat);
    config.setValue("version", QString::fromLatin1(ConfigMgr::kVersion));
    config.setValue("general_/serverUrls",
                    QStringList{QString("http://127.0.0.1:%1/").arg(servicePort)});
}

// Starts the program on `file` for a returning user; the window's id, or empty.
QString startOn(const Sandbox& run, QProcess& program, const QString& file) {
    program.setProcessEnvironment(run.env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(run.temp());
    program.start(QStringLiteral(QX_PROGRAM), {file});
    if (!program.waitForStarted(10000)) {
        return {};
    }
    return run.waitForWindow(program);
}

// The lines of the program's log, without the empty rest after the last.
QStringList logLines(const Sandbox& run) {
    QFile log(run.temp() + "/.Quovin3DSlicer/ui.log");
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Waits until the window has drawn what it was asked to draw. The log at
// debug level names every frame with its time; the window is at rest once
// no frame came for twice the longest one seen, and at least 3 s. Whether
// it came to rest within the start-up's limit.
bool waitForRest(const Sandbox& run) {
    static const QRegularExpression frameLine(
        "^\\d+ (?:info|debug) (?:First frame|Frame) drawn in (\\d+) ms$");
    QElapsedTimer timer;
    timer.start();
    int seen = -1;
    qint64 quietSince = 0;
    qint64 longest = 0;
    while (timer.elapsed() < kStartMs) {
        int frames = 0;
        for (const QString& line : logLines(run)) {
            const QRegularExpressionMatch frame = frameLine.match(line);
            if (frame.hasMatch()) {
                ++frames;
                longest = std::max(longest, frame.captured(1).toLongLong());
            }
        }
        if (frames != seen) {
            seen = frames;
            quietSince = timer.elapsed();
        } else if (timer.elapsed() - quietSince >= std::max<qint64>(3000, 2 * longest)) {
            return true;
        }
        QThread::msleep(200);
    }
    return false;
}

// How many lines of each level the log holds; every line must name one after
// its time, or the check fails.
QMap<QString, int> countLevels(const QStringList& lines) {
    QMap<QString, int> levels;
    const QRegularExpression stamp("^\\d+ (error|warning|info|debug) ");
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = stamp.match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        ++levels[m.captured(1)];
    }
    return levels;
}

void printLog(const Sandbox& run) {
    QFile log(run.temp() + "/.Quovin3DSlicer/ui.log");
    if (log.open(QIODevice::ReadOnly)) {
        std::printf("ui.log:\n%s", log.readAll().constData());
    }
}

// What the screen showed when no main window came: the names of its
// windows and the program's log.
void explainNoWindow(Sandbox& run) {
    std::printf("the X server said:\n%s\n", qPrintable(run.x.messages()));
    std::printf("windows on the screen:\n");
    for (const QString& id : run.tool("xdotool", {"search", "--name", "."}).split('\n')) {
        if (!id.isEmpty()) {
            std::printf("  %s\n", qPrintable(run.tool("xdotool", {"getwindowname", id})));
        }
    }
    printLog(run);
}

} // namespace

TEST(ProgramRun, ShowsTheCubeItOpenedAndQuitsCleanlyFromTheFileMenu) {
    Sandbox run;
    ASSERT_TRUE(run.root.isValid());
    ASSERT_FALSE(run.x.display.isEmpty()) << "Xvfb did not start";

    // The service's one candidate accepts connections and never answers:
    // nothing here reads them.
    StalledServer stalled;
    ASSERT_NE(stalled.port, 0);
    {
        // Settings of a user who has not run the program yet: no version.
        QDir().mkpath(run.home() + "/.Quovin3DSlicer");
        QSettings config(run.home() + "/.Quovin3DSlicer/config", QSettings::IniFormat);
        config.setValue("general_/serverUrls",
                        QStringList{QString("http://127.0.0.1:%1/").arg(stalled.port)});
    }

    // The job a multi-printer send of a program that was killed held, and
    // one of a program still running: this test, marked alive as the program
    // marks itself. Marks are seen by the programs of one temporary folder.
    const QString jobs = run.temp() + "/.Quovin3DSlicer";
    QDir().mkpath(jobs);
    const QString killedJob = jobs + "/send1_2147483647.gx";
    const QString runningJob =
        jobs + QStringLiteral("/send1_%1.gx").arg(QCoreApplication::applicationPid());
    // Likewise the slicing results of both.
    const QStringList killedResults = {jobs + "/slice_2147483647.gx",
                                       jobs + "/preview_2147483647.gx"};
    const QString runningResult =
        jobs + QStringLiteral("/preview_%1.gx").arg(QCoreApplication::applicationPid());
    const QByteArray ownTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", run.temp().toLocal8Bit());
    QSharedMemory alive(QStringLiteral("ZQ_%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(alive.create(1)) << alive.errorString().toStdString();
    if (ownTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", ownTemp);
    for (const QString& job : QStringList{killedJob, runningJob, runningResult} + killedResults) {
        QFile file(job);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QProcess program;
    program.setProcessEnvironment(run.env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(run.temp());
    const QString cube = run.temp() + "/cube.stl";
    ASSERT_TRUE(writeCubeStl(cube));
    program.start(QStringLiteral(QX_PROGRAM), {cube});
    ASSERT_TRUE(program.waitForStarted(10000));

    const QString id = run.waitForWindow(program);
    ASSERT_FALSE(id.isEmpty()) << "no window";
    EXPECT_FALSE(QFile::exists(killedJob));
    EXPECT_TRUE(QFile::exists(runningJob));
    for (const QString& result : killedResults) {
        EXPECT_FALSE(QFile::exists(result)) << result.toStdString();
    }
    EXPECT_TRUE(QFile::exists(runningResult));
    ASSERT_TRUE(answerMachineChoice(run, id)) << "no machine choice";
    // The load has ended once the document is modified.
    const QString loaded = "Quovin 3D Slicer - untitled.qmp*";
    QElapsedTimer loading;
    loading.start();
    while (run.tool("xdotool", {"getwindowname", id}) != loaded && loading.elapsed() < kStartMs) {
        QThread::msleep(200);
    }
    EXPECT_EQ(run.tool("xdotool", {"getwindowname", id}), loaded);
    // The whole screen once drawn, kept for a look.
    QRect window;
    const QImage screen = screenWithCube(run, id, "ProgramRun-screen.png", window);
    EXPECT_GT(window.width(), 1000);
    ASSERT_FALSE(screen.isNull()) << "no screenshot";
    EXPECT_EQ(screen.size(), QSize(1920, 1200));
    // Outside the window the empty screen; its top rows a light menu bar with
    // dark letters in its left part.
    EXPECT_FALSE(isLight(screen.pixel(window.left() - 10, window.top() + 5)));
    int light = 0, dark = 0;
    for (int x = window.left(); x < window.left() + 250; ++x) {
        for (int y = window.top() + 2; y < window.top() + 18; ++y) {
            const QRgb c = screen.pixel(x, y);
            if (isLight(c)) {
                ++light;
            } else if (qGray(c) < 100) {
                ++dark;
            }
        }
    }
    EXPECT_GT(light, 250 * 16 / 2);
    EXPECT_GT(dark, 50);

    // Below the menu bar the view in the light theme's background.
    const uistate::ThemeColors& theme = uistate::themeColors(ThemeLight);
    const QRgb background =
        qRgb(qRound(theme.background1[0] * 255), qRound(theme.background1[1] * 255),
             qRound(theme.background1[2] * 255));
    const QRect view = window.adjusted(0, 30, 0, 0);
    // (The top left corner holds the model-list button.)
    for (QPoint p : {view.topLeft() + QPoint(20, 100), view.topRight() + QPoint(-20, 20),
                     view.bottomLeft() + QPoint(20, -20)}) {
        EXPECT_LE(colourDistance(screen.pixel(p), background), 3) << p.x() << "," << p.y();
    }
    // The overlay lies over the view: the model-list button's light-theme
    // grey 20 px from the view's corner.
    EXPECT_LE(colourDistance(screen.pixel(view.topLeft() + QPoint(30, 30)), qRgb(0x59, 0x59, 0x59)),
              3);

    // The cube in the picked model's light yellow, lit and shaded, standing
    // on the middle of the plate: below the view's centre, in its middle.
    QRect cubeBox;
    EXPECT_GT(pickedPixels(screen, view, &cubeBox), 1500);
    EXPECT_LT(cubeBox.width(), view.width() / 10);
    EXPECT_LT(std::abs(cubeBox.center().x() - view.center().x()), view.width() / 20);
    EXPECT_GT(cubeBox.center().y(), view.center().y());
    EXPECT_LT(cubeBox.center().y(), view.top() + view.height() * 3 / 4);

    // Each line of the log begins with the milliseconds since start and its
    // level; at the usual level none is a debugging line.
    const QStringList lines = logLines(run);
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression("^\\d+ info Linux$").match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(
        QRegularExpression("^\\d+ info version 5.8.3, 64 bits$").match(lines[1]).hasMatch());
    EXPECT_EQ(countLevels(lines).value("debug"), 0);

    EXPECT_TRUE(quit(run, program, id));
    ASSERT_TRUE(program.waitForFinished(kStartMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0); // also LeakSanitizer's verdict in its build
    EXPECT_EQ(run.leftovers(), QStringList());

    QSettings config(run.home() + "/.Quovin3DSlicer/config", QSettings::IniFormat);
    EXPECT_EQ(config.value("history/windowRect").toRect(), window);
    EXPECT_EQ(config.value("history/machineId").toInt(), 34);
    // The update check asked the candidate, which kept it waiting to the end.
    EXPECT_TRUE(stalled.wasAsked());

    // A second start asks nothing and quits without a question. It writes
    // the debugging lines too.
    QProcess again;
    QProcessEnvironment debugging = run.env;
    debugging.insert("QX_LOG_LEVEL", "debug");
    again.setProcessEnvironment(debugging);
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    again.setWorkingDirectory(run.temp());
    again.start(QStringLiteral(QX_PROGRAM), QStringList());
    ASSERT_TRUE(again.waitForStarted(10000));
    const QString second = run.waitForWindow(again);
    ASSERT_FALSE(second.isEmpty()) << "no window";
    EXPECT_EQ(run.waitForName("^Select type of Machine$", 3000), QString());
    // File > Quit by the keyboard, once the menu is open. A loaded machine
    // may drop the keys that open it; then the menu is opened again.
    bool finished = false;
    for (int attempt = 0; attempt < 3 && !finished; ++attempt) {
        openFileMenu(run, again, second);
        run.tool("xdotool", {"key", "Up", "Return"});
        finished = again.waitForFinished(attempt < 2 ? 20000 : kStartMs);
        if (!finished) {
            run.tool("xdotool", {"key", "Escape"});
        }
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(run.leftovers(), QStringList());
    const QMap<QString, int> levels = countLevels(logLines(run));
    EXPECT_GT(levels.value("debug"), 0);
    EXPECT_GT(levels.value("info"), 0);
}

// "Start Slicing" opens the simple dialog; its "Expert Mode >" closes it and
// opens the expert dialog, whose "Basic Mode >" goes back. The mode chosen
// last is in the configuration after File > Quit, and the next start opens
// the expert dialog.
TEST(ProgramRun, TheSliceButtonOpensTheDialogOfTheModeChosenLast) {
    Sandbox run;
    ASSERT_TRUE(run.root.isValid());
    ASSERT_FALSE(run.x.display.isEmpty()) << "Xvfb did not start";
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        QProcess program;
        const QString id = startOnCube(run, program, start == 0);
        if (id.isEmpty()) {
            explainNoWindow(run);
            const bool ended = program.waitForFinished(1000);
            std::printf("the program %s (exit code %d, %s)\n", ended ? "had ended" : "still runs",
                        program.exitCode(),
                        program.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed");
        }
        ASSERT_FALSE(id.isEmpty()) << "no window";
        const QRect window = geometryOf(run, id);
        // "Start Slicing" stands at the top of the view, in its middle.
        const QPoint sliceButton(window.center().x(), window.top() + 30 + 20 + 15);
        click(run, sliceButton);
        if (start == 0) {
            QRect simple = waitForSliceDlg(run, false);
            ASSERT_FALSE(simple.isEmpty()) << "no simple dialog";
            for (int round = 0; round < 2; ++round) {
                // "Expert Mode >" at the simple dialog's bottom left.
                click(run, simple.bottomLeft() + QPoint(40 + 10, -32 - 10));
                const QRect expert = waitForSliceDlg(run, true);
                ASSERT_FALSE(expert.isEmpty()) << "no expert dialog";
                if (round == 1) {
                    break;
                }
                EXPECT_FALSE(screenShot(run, "ProgramRun-expert.png").isNull());
                // "Basic Mode >" at the top of the expert dialog's right column.
                click(run, expert.topRight() + QPoint(-32 - 10, 36 + 10));
                simple = waitForSliceDlg(run, false);
                ASSERT_FALSE(simple.isEmpty()) << "no way back";
            }
        } else {
            EXPECT_FALSE(waitForSliceDlg(run, true).isEmpty()) << "not the expert dialog";
        }
        // Escape closes the dialog once it has the focus.
        const QString dialog =
            run.tool("xdotool", {"search", "--onlyvisible", "--name", "^Slice$"});
        EXPECT_TRUE(waitUntil([&] { return run.tool("xdotool", {"getwindowfocus"}) == dialog; }));
        run.tool("xdotool", {"key", "Escape"});
        EXPECT_TRUE(waitUntil([&] {
            return run.tool("xdotool", {"search", "--onlyvisible", "--name", "^Slice$"}).isEmpty();
        }));
        EXPECT_TRUE(quit(run, program, id));
        ASSERT_TRUE(program.waitForFinished(kStartMs));
        EXPECT_EQ(program.exitCode(), 0);
        QSettings config(run.home() + "/.Quovin3DSlicer/config", QSettings::IniFormat);
        EXPECT_TRUE(config.value("history/expertSliceMode").toBool());
    }
}

// A large model named on the command line: the time until the window shows
// it is printed (the build decides it; a sanitizer build is slow), and then
// the window rests: it draws nothing while nothing changes, in model editing
// and in the G-code preview, so it uses next to no processor time.
TEST(ProgramRun, DrawsALargeModelFromTheCommandLineAndRestsQuietly) {
    Sandbox run;
    ASSERT_TRUE(run.root.isValid());
    ASSERT_FALSE(run.x.display.isEmpty()) << "Xvfb did not start";
    StalledServer stalled;
    ASSERT_NE(stalled.port, 0);
    returningUser(run, stalled.port);
    run.env.insert("QX_LOG_LEVEL", "debug"); // every frame in the log, for waitForRest
    const QString torus = run.temp() + "/torus.stl";
    ASSERT_TRUE(writeTorusStl(torus, kTorusSide, kTorusSide));

    QProcess program;
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QString id = startOn(run, program, torus);
    ASSERT_FALSE(id.isEmpty()) << "no window";
    // The loaded model is the picked one: drawn once its yellow shows.
    qint64 drawnMs = -1;
    while (drawnMs < 0 && sinceStart.elapsed() < kStartMs) {
        const qint64 shotMs = sinceStart.elapsed();
        const QImage screen = screenShot(run, "ProgramRun-torus.png");
        if (!screen.isNull() && pickedPixels(screen, geometryOf(run, id)) > 5000) {
            drawnMs = shotMs;
        }
    }
    ASSERT_GE(drawnMs, 0) << "the torus was not drawn";
    std::printf("%d facets drawn %lld ms after the start\n", 2 * kTorusSide * kTorusSide, drawnMs);
    printLog(run);

    ASSERT_TRUE(waitForRest(run)) << "the window kept drawing";
    const double editing = restingLoad(program.processId());
    std::printf("at rest in model editing: %.2f %% of a core\n", editing);
    EXPECT_LT(editing, kRestingLoad);
    EXPECT_TRUE(quit(run, program, id));
    ASSERT_TRUE(program.waitForFinished(kStartMs));

    // The G-code preview of a job of 300 layers, first as it opens, then
    // with the text cursor in its layer box.
    const QString job = run.temp() + "/job.gcode";
    {
        QFile file(job);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text = GcodeFixture::layeredJob(std::vector<int>(300, 400));
        ASSERT_EQ(file.write(text.data(), qint64(text.size())), qint64(text.size()));
    }
    QProcess preview;
    const QString previewId = startOn(run, preview, job);
    ASSERT_FALSE(previewId.isEmpty()) << "no window";
    // The log tells when the job's first frame is on the screen; then the
    // window draws what the panels' new contents ask for, and rests.
    EXPECT_TRUE(waitUntil([&] {
        QFile log(run.temp() + "/.Quovin3DSlicer/ui.log");
        const QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        const int loaded = text.indexOf("TaskLoadFile finished");
        return loaded >= 0 && text.indexOf(" info Frame drawn", loaded) >= 0;
    }));
    ASSERT_TRUE(waitForRest(run)) << "the preview kept drawing";
    const double previewing = restingLoad(preview.processId());
    std::printf("at rest in the G-code preview: %.2f %% of a core\n", previewing);
    EXPECT_LT(previewing, kRestingLoad);
    // The layer box of the preview panel, below the middle of the view.
    const QRect window = geometryOf(run, previewId);
    click(run, QPoint(window.center().x() + 50, window.bottom() - 85));
    ASSERT_TRUE(waitForRest(run)) << "the preview kept drawing after the click";
    EXPECT_FALSE(screenShot(run, "ProgramRun-layer-box.png").isNull());
    const double typing = restingLoad(preview.processId());
    std::printf("at rest in the G-code preview, cursor in the layer box: %.2f %% of a core\n",
                typing);
    EXPECT_LT(typing, kRestingLoad);
    preview.terminate();
    EXPECT_TRUE(preview.waitForFinished(kStartMs));
}
