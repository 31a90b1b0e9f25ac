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
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// What the libraries log while it lives, instead of the program's sink.
class LogCapture {
public:
    LogCapture() {
        qxmesh::setLogSink(
            [](const char* text, void* user) { *static_cast<QByteArray*>(user) += text; }, &text);
    }
    ~LogCapture() { qxmesh::setLogSink(nullptr, nullptr); }
    QByteArray text;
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
            expected += c.message.toUtf8() + '\n';
        }
    }
    EXPECT_EQ(log.text, expected);
}

// Each line of the log begins with the milliseconds since start, also when a
// text holds several lines or a line comes in pieces.
TEST(ProgramEntry, EveryLineOfTheLogBeginsWithTheTime) {
    const struct {
        const char* name;
        std::vector<const char*> texts;
        const char* stamped;
    } cases[] = {
        {"one line", {"Linux\n"}, "42 Linux\n"},
        {"two lines in one text", {"a\nb\n"}, "42 a\n42 b\n"},
        {"a line in three pieces", {"hole num", " = ", "3\n"}, "42 hole num = 3\n"},
        {"an unended line, then the next",
         {"fillHole --- 1", "\nnext\n"},
         "42 fillHole --- 1\n42 next\n"},
        {"an empty line", {"\n\n"}, "42 \n42 \n"},
        {"nothing", {"", nullptr}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool atLineStart = true;
        std::string out;
        for (const char* text : c.texts) {
            out += ProgramEntry::stampLines(text, 42, atLineStart);
        }
        EXPECT_EQ(out, c.stamped);
    }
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
        ASSERT_GE(lines.size(), 3);
        const QRegularExpression stamp("^(\\d+) (.*)$");
        const auto platform = stamp.match(lines[0]), version = stamp.match(lines[1]);
        EXPECT_EQ(platform.captured(2), "Linux");
        EXPECT_EQ(version.captured(2), "version 5.8.3, 64 bits");
        EXPECT_LE(platform.captured(1).toLongLong(), version.captured(1).toLongLong());
        EXPECT_LE(version.captured(1).toLongLong(), ProgramEntry::msSinceStart());
        for (const QString& line : lines.mid(2, lines.size() - 3)) {
            EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
        }
        EXPECT_EQ(lines.last(), QString());
    }
}
