#include "src/ui/app/ProgramEntry.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/app/Application.h"
#include "support/UiTestApp.h"

#include "qxmesh/src/Log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

// Standard output sent to a file for the life of the object, then restored.
class StdoutToFile {
public:
    explicit StdoutToFile(const QString& path) {
        std::fflush(stdout);
        m_saved = dup(fileno(stdout));
        EXPECT_NE(std::freopen(path.toLocal8Bit().constData(), "w", stdout), nullptr);
    }
    ~StdoutToFile() { restore(); }
    void restore() {
        if (m_saved < 0) {
            return;
        }
        std::fflush(stdout);
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        m_saved = -1;
    }

private:
    int m_saved = -1;
};

// What the libraries log while it lives, instead of the program's sink, each
// text after the first letter of its level; and the level, restored at the end.
class LogCapture {
public:
    LogCapture() : m_level(qxmesh::logLevel()) {
        qxmesh::setLogSink(
            [](qxmesh::LogLevel level, const char* text, void* user) {
                *static_cast<QByteArray*>(user) +=
                    QByteArray(qxmesh::logLevelName(level), 1) + text;
            },
            &text);
    }
    ~LogCapture() {
        qxmesh::setLogSink(nullptr, nullptr);
        qxmesh::setLogLevel(m_level);
    }
    QByteArray text;

private:
    qxmesh::LogLevel m_level;
};

Application& app() {
    return *ensureProgramApp();
}

struct Shown {
    QString title;
    QString text;
};

// Answers every modal box that shows while it lives, and keeps what each said.
class BoxWatcher {
public:
    BoxWatcher() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                shown.push_back({modal->windowTitle(), box ? box->text() : QString()});
                static_cast<QDialog*>(modal)->done(0);
            }
        });
        m_timer.start(20);
    }
    std::vector<Shown> shown;

private:
    QTimer m_timer;
};

} // namespace

// First in this program: the text table must not have been made yet.
TEST(ProgramEntry, TryTsFallsBackWhileTheTextTableCannotBeHad) {
    const TextEnv working = TextMgr::env();
    TextEnv broken = working;
    broken.language = []() -> QString { throw std::runtime_error("no configuration"); };
    TextMgr::setEnv(broken);
    EXPECT_EQ(ProgramEntry::tryTs(TextId::TitleError, "error"), "error");
    EXPECT_TRUE(ProgramEntry::tryTs(TextId::TitleError, nullptr).isNull());
    TextMgr::setEnv(working);
    EXPECT_EQ(ProgramEntry::tryTs(TextId::TitleError, "error"), "Error");
}

TEST(ProgramEntry, TheMessageHandlerDropsOnlyTheShaderLinkReportWithoutErrors) {
    const struct {
        QString message;
        bool written;
    } cases[] = {
        {"QGLShader::link: \"No errors.\"", false},
        {"QGLShader::link: \"No errors.\" and more", false},
        {"qglshader::link: \"no errors.\"", true},
        {"QGLShader::link: \"Link failed\"", true},
        {QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                           "e aus dem Thread"),
         true},
    };
    QByteArray expected;
    LogCapture log;
    for (const auto& c : cases) {
        ProgramEntry::onShowMsg(QtWarningMsg, QMessageLogContext(), c.message);
        if (c.written) {
            expected += 'w' + c.message.toUtf8() + '\n';
        }
    }
    EXPECT_EQ(log.text, expected);
}

// The toolkit's messages reach the log at their level, after their category,
// and only when the chosen level lets them.
TEST(ProgramEntry, TheToolkitsMessagesCarryTheirLevelAndCategory) {
    const struct {
        QtMsgType type;
        const char* category;
        qxmesh::LogLevel chosen;
        const char* written; // null: dropped
    } cases[] = {
        {QtDebugMsg, "qt.qpa.xcb", qxmesh::LogLevel::Debug, "dqt.qpa.xcb: text\n"},
        {QtDebugMsg, "default", qxmesh::LogLevel::Info, nullptr},
        {QtInfoMsg, "default", qxmesh::LogLevel::Info, "itext\n"},
        {QtInfoMsg, nullptr, qxmesh::LogLevel::Warning, nullptr},
        {QtWarningMsg, "qt.network.ssl", qxmesh::LogLevel::Info, "wqt.network.ssl: text\n"},
        {QtWarningMsg, "", qxmesh::LogLevel::Error, nullptr},
        {QtCriticalMsg, "default", qxmesh::LogLevel::Error, "etext\n"},
        {QtFatalMsg, "qt.core", qxmesh::LogLevel::Error, "eqt.core: text\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category ? c.category : "null") + " " +
                     qxmesh::logLevelName(c.chosen));
        LogCapture log;
        qxmesh::setLogLevel(c.chosen);
        const QMessageLogContext context("file.cpp", 12, "function", c.category);
        ProgramEntry::onShowMsg(c.type, context, QStringLiteral("text"));
        EXPECT_EQ(log.text, c.written ? QByteArray(c.written) : QByteArray());
    }
    // The program's own qWarning calls go the same way once the handler is in.
    LogCapture log;
    const QtMessageHandler before = qInstallMessageHandler(ProgramEntry::onShowMsg);
    qWarning("from the program %d", 1);
    qInstallMessageHandler(before);
    EXPECT_EQ(log.text, "wfrom the program 1\n");
}

// Each line of the log begins with the milliseconds since start and the level,
// also when a text holds several lines or a line comes in pieces.
TEST(ProgramEntry, EveryLineOfTheLogBeginsWithTheTimeAndLevel) {
    const struct {
        const char* name;
        std::vector<const char*> texts;
        const char* stamped;
    } cases[] = {
        {"one line", {"Linux\n"}, "42 warning Linux\n"},
        {"two lines in one text", {"a\nb\n"}, "42 warning a\n42 warning b\n"},
        {"a line in three pieces", {"hole num", " = ", "3\n"}, "42 warning hole num = 3\n"},
        {"an unended line, then the next",
         {"fillHole --- 1", "\nnext\n"},
         "42 warning fillHole --- 1\n42 warning next\n"},
        {"an empty line", {"\n\n"}, "42 warning \n42 warning \n"},
        {"nothing", {"", nullptr}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool atLineStart = true;
        std::string out;
        for (const char* text : c.texts) {
            out += ProgramEntry::stampLines(text, 42, qxmesh::LogLevel::Warning, atLineStart);
        }
        EXPECT_EQ(out, c.stamped);
    }
    // A line in pieces keeps the level of its first.
    bool atLineStart = true;
    std::string pieces = ProgramEntry::stampLines("a", 7, qxmesh::LogLevel::Error, atLineStart);
    pieces += ProgramEntry::stampLines("b\nc\n", 8, qxmesh::LogLevel::Debug, atLineStart);
    EXPECT_EQ(pieces, "7 error ab\n8 debug c\n");
    // The time counts from the process's start, which came before this test.
    const qint64 first = ProgramEntry::msSinceStart();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 24 * 3600 * 1000);
    EXPECT_GE(ProgramEntry::msSinceStart(), first);
}

// A profile database cut short: the slicing dialogs lose its profiles, and
// the user hears why once the window shows (before the first run's machine
// choice); the log says it too. The folders are read once in a program: this
// test needs a program of its own, as CTest gives every test.
TEST(ProgramEntry, ADamagedProfileDatabaseIsReportedOnceTheWindowShows) {
    QTemporaryDir appDir;
    ASSERT_TRUE(appDir.isValid());
    const QDir built(QStringLiteral(QX_APP_DIR));
    for (const QString& name : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name != "profile.dat") {
            ASSERT_TRUE(QFile::link(built.filePath(name), appDir.filePath(name)));
        }
    }
    QFile whole(built.filePath("profile.dat"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(appDir.filePath("profile.dat"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 2));
    cut.close();
    qputenv("QX_APP_DIR", QFile::encodeName(appDir.path()));
    app(); // before the watcher's timer
    if (PathMgr::instance()->profileDatFile != appDir.filePath("profile.dat")) {
        // CTest runs every test in a program of its own; run alone, the
        // program reads its folders in an earlier test.
        GTEST_SKIP() << "the folders were read before this test";
    }

    BoxWatcher boxes;
    QTimer closer;
    int result = -1;
    {
        StdoutToFile keep(QStringLiteral("/dev/null")); // restored after the log took it
        result = ProgramEntry::run(app(), [&] {
            // The window closes once the warning and the machine choice have
            // been answered, or after a minute in vain.
            const bool firstRun = ConfigMgr::instance()->configReset;
            QElapsedTimer waited;
            waited.start();
            QObject::connect(&closer, &QTimer::timeout, [&, firstRun, waited] {
                const bool warned = !boxes.shown.empty();
                if (QApplication::activeModalWidget() ||
                    ((!warned || (firstRun && boxes.shown.size() < 2)) &&
                     waited.elapsed() < 60000)) {
                    return;
                }
                closer.stop();
                MainWndAid::instance()->mainWnd->close();
            });
            closer.start(50);
        });
    }
    EXPECT_EQ(result, 0);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].title, "Warning");
    EXPECT_EQ(boxes.shown[0].text,
              "Built-in slicing profiles could not be loaded; the slicing dialogs offer only "
              "those that could:\nBuilt-in profiles not loaded: profile data cut short.");
    QFile log(PathMgr::instance()->appTempDir + "/ui.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Built-in profiles not loaded: profile data cut short.\n"));
    // The dialogs have nothing to offer, and say so through the warning alone.
    for (const auto& solution : DataMgr::machine(34).solutions) {
        EXPECT_TRUE(solution.second.profiles.empty()) << solution.first;
    }
}

// A start-up step that throws: the one critical box, then a failure code, and
// the log already rewritten with its head lines.
TEST(ProgramEntry, AnExceptionInStartUpShowsOneCriticalBoxAndFails) {
    struct UnrelatedType {};
    const struct {
        const char* name;
        std::function<void()> step;
        QString text;
    } cases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, "Out of memory!"},
        {"standard", [] { throw std::runtime_error("The disk is full."); }, "The disk is full."},
        // Only the exact allocation failure counts as running out of memory.
        {"derived from bad_alloc", [] { throw std::bad_array_new_length(); },
         std::bad_array_new_length().what()},
        {"not standard", [] { throw UnrelatedType(); }, "Unknown error!"},
    };
    app();
    const QString log = PathMgr::instance()->appTempDir + "/ui.log";
    // A level the log does not know is named in it; the usual one applies.
    qputenv("QX_LOG_LEVEL", "loud");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile old(log);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an old run's log\n");
        }
        BoxWatcher boxes;
        int result = 0;
        {
            StdoutToFile keep(QStringLiteral("/dev/null")); // restored after the log took it
            result = ProgramEntry::run(app(), c.step);
        }
        EXPECT_NE(result, 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Error");
        EXPECT_EQ(boxes.shown[0].text, c.text);
        QFile written(log);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Rewritten, each line stamped with the time since start.
        const QStringList lines = QString::fromUtf8(written.readAll()).split('\n');
        ASSERT_GE(lines.size(), 4);
        const QRegularExpression stamp("^(\\d+) (error|warning|info|debug) (.*)$");
        const auto platform = stamp.match(lines[0]), version = stamp.match(lines[1]);
        EXPECT_EQ(platform.captured(3), "Linux");
        EXPECT_EQ(version.captured(3), "version 5.8.3, 64 bits");
        EXPECT_EQ(version.captured(2), "info");
        const auto unknown = stamp.match(lines[2]);
        EXPECT_EQ(unknown.captured(2), "warning");
        EXPECT_EQ(unknown.captured(3), "QX_LOG_LEVEL=loud names no level (error, warning, info, "
                                       "debug): info applies");
        EXPECT_LE(platform.captured(1).toLongLong(), version.captured(1).toLongLong());
        EXPECT_LE(version.captured(1).toLongLong(), ProgramEntry::msSinceStart());
        for (const QString& line : lines.mid(2, lines.size() - 3)) {
            EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
        }
        EXPECT_EQ(lines.last(), QString());
    }
    qunsetenv("QX_LOG_LEVEL");
}

// A program that runs keeps its log: another one started with the same
// temporary folder writes a log of its own beside it and says which in its
// first line. Once the first has ended, the next start takes "ui.log" again
// and removes the own log of the program that has ended.
TEST(ProgramEntry, AStartNeverEmptiesTheLogOfAProgramThatRuns) {
    app();
    const QString folder = PathMgr::instance()->appTempDir;
    const QString shared = folder + "/ui.log";
    QFile::remove(shared);
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // The program itself, in this temporary folder and a home of its own,
    // waiting at its first run's question.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("TMPDIR", QFileInfo(folder).path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("QX_APP_DIR");
    QProcess first;
    first.setProcessEnvironment(env);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(QX_PROGRAM), QStringList());
    ASSERT_TRUE(first.waitForStarted(10000));
    QElapsedTimer starting;
    starting.start();
    while (!read(shared).contains(" version ") && starting.elapsed() < 120000 &&
           first.state() == QProcess::Running) {
        QThread::msleep(100);
    }
    const QByteArray before = read(shared);
    ASSERT_TRUE(before.contains(" version ")) << "the program wrote no log";

    BoxWatcher boxes;
    auto start = [] {
        StdoutToFile keep(QStringLiteral("/dev/null"));
        ProgramEntry::run(app(), [] { throw std::runtime_error("Started."); });
    };
    start();
    const QByteArray after = read(shared);
    EXPECT_TRUE(after.startsWith(before)) << "the running program's log was rewritten";
    EXPECT_FALSE(after.contains('\0')) << "the running program's log has a hole";
    const QString own = folder + QString("/ui-%1.log").arg(QCoreApplication::applicationPid());
    const QStringList lines = QString::fromUtf8(read(own)).split('\n');
    ASSERT_GE(lines.size(), 3) << own.toStdString();
    const QRegularExpression stamp("^(\\d+) (error|warning|info|debug) (.*)$");
    EXPECT_EQ(stamp.match(lines[0]).captured(3),
              shared + " is written by another program that runs: this program writes " + own);
    EXPECT_EQ(stamp.match(lines[1]).captured(3), "Linux");
    EXPECT_TRUE(stamp.match(lines[2]).captured(3).startsWith("version "));

    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    start();
    EXPECT_FALSE(QFile::exists(own)) << "the own log of a program that ended stays";
    const QStringList taken = QString::fromUtf8(read(shared)).split('\n');
    EXPECT_EQ(stamp.match(taken.value(0)).captured(3), "Linux");
}
