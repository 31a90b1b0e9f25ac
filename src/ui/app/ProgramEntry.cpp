#include "src/ui/app/ProgramEntry.h"

#include "src/back/AppVersion.h"
#include "src/back/DataMgr.h"
#include "src/back/LogFile.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/HeldJob.h"
#include "src/ui/app/Application.h"
#include "src/ui/app/MainWindow.h"
#include "src/ui/dialogs/OglExceptDlg.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/slice/SliceDlgAid.h"

#include "engine/src/Singleton.h"
#include "engine/src/TempFileMgr.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLoader.h"

#include <QGLFormat>
#include <QtDebug>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <link.h>
#include <memory>
#include <new>
#include <sstream>
#include <typeinfo>
#include <unistd.h>

namespace {

const int kThreadEndMs = 5000;

// The toolkit reports every shader link, even one without errors.
const char kShaderLinkOk[] = "QGLShader::link: \"No errors.";

const char* platformName() {
#if defined(Q_OS_MACOS)
    return "Mac OS X";
#elif defined(Q_OS_WIN)
    return "Windows";
#elif defined(Q_OS_LINUX)
    return "Linux";
#else
    return "Unix";
#endif
}

// Records what OpenGL offers, so a report from a user's machine says why
// drawing may fail, then tells the user when it lacks what the view needs.
// The notice is the first use of the text table, which loads the configured
// language.
void checkOpenGl() {
    const QGLFormat::OpenGLVersionFlags flags = QGLFormat::openGLVersionFlags();
    qxmesh::logText("OpenGL version flags: 0x%x%s\n", unsigned(flags),
                    flags.testFlag(QGLFormat::OpenGL_Version_2_1) ? "" : " (no OpenGL 2.1)");
    OglExceptDlg notice(nullptr);
    notice.exec();
}

qint64 bootClockNs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// When the process began on the clock that counts from boot: the kernel
// records it in clock ticks. The time the loader and the static objects took
// before the entry then counts too. Without the record, the first use here.
qint64 processStartNs() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The program's name in parentheses may hold spaces: count from its end.
    const size_t nameEnd = stat.rfind(')');
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (nameEnd != std::string::npos && ticksPerSecond > 0) {
        std::istringstream fields(stat.substr(nameEnd + 1));
        std::string field;
        // The state is the third field, the start time the twenty-second.
        for (int i = 3; i <= 22 && (fields >> field); ++i) {
        }
        char* end = nullptr;
        const unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
        if (fields && end && *end == '\0' && !field.empty()) {
            return qint64(ticks) * 1000000000 / ticksPerSecond;
        }
    }
    return bootClockNs();
}

// Taken while the program's static objects are made, before the entry.
const qint64 kProcessStartNs = processStartNs();

// Whether the next text written to the log begins a line. Read and written
// only by the sink, which the log calls under its lock.
bool g_logAtLineStart = true;

// The program's log sink: each line stamped with the milliseconds since start
// and its level.
void writeStamped(qxmesh::LogLevel level, const char* text, void*) {
    const std::string stamped =
        ProgramEntry::stampLines(text, ProgramEntry::msSinceStart(), level, g_logAtLineStart);
    // One write: a line printed elsewhere cannot come between stamp and text.
    std::fwrite(stamped.data(), 1, stamped.size(), stdout);
}

// The log's level was read from the environment before the log was open; a
// value that names no level is told once the log can take it.
void warnOfUnknownLevel() {
    const QByteArray level = qgetenv("QX_LOG_LEVEL");
    qxmesh::LogLevel named = qxmesh::LogLevel::Info;
    if (!level.isEmpty() && !qxmesh::parseLogLevel(level.constData(), named)) {
        qxmesh::logAt(
            qxmesh::LogLevel::Warning,
            "QX_LOG_LEVEL=%s names no level (error, warning, info, debug): info applies\n",
            level.constData());
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Mesa's drivers keep caches for the life of the process and are unloaded when
// the application closes its display. LeakSanitizer runs after that and can
// no longer name the library those blocks came from, so its suppression of
// the driver's caches cannot apply. Keeping the drivers loaded lets it.
void keepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/")) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}
#else
void keepGlDriversLoaded() {}
#endif

// Removes what programs killed meanwhile left in the temporary folder: the
// jobs their multi-printer sends held and their slicing results. The
// engine's manager of temporary files tells which owners still run, and marks
// this program alive, so that one starting now leaves this one's files alone.
void removeKilledProgramsFiles(const QString& folder) {
    engine::TempFileMgr* files = engine::Singleton<engine::TempFileMgr>::instance();
    files->setPath(folder);
    files->removeTempFiles(QLatin1String(HeldJob::kPrefix));
    for (const char* prefix : {SliceDlgAid::kSlicePrefix, SliceDlgAid::kPreviewPrefix}) {
        files->removeTempFiles(QLatin1String(prefix) + QLatin1Char('_'));
    }
}

// Ends the reads ahead of the command line's files that no load took (the
// window refused the file, or the program ends before loading it) when run
// returns, on every road: a read left running would write to a log and touch
// statics being torn down.
struct ReadAheadEnd {
    ReadAheadEnd() = default;
    ReadAheadEnd(const ReadAheadEnd&) = delete;
    ReadAheadEnd& operator=(const ReadAheadEnd&) = delete;
    ~ReadAheadEnd() { qxmesh::MeshLoader::endReadAhead(std::chrono::milliseconds(kThreadEndMs)); }
};

} // namespace

namespace ProgramEntry {

qint64 msSinceStart() {
    return (bootClockNs() - kProcessStartNs) / 1000000;
}

std::string stampLines(const char* text, qint64 ms, qxmesh::LogLevel level, bool& atLineStart) {
    const std::string stamp = std::to_string(ms) + ' ' + qxmesh::logLevelName(level) + ' ';
    std::string out;
    for (const char* c = text; c && *c; ++c) {
        if (atLineStart) {
            out += stamp;
        }
        out += *c;
        atLineStart = *c == '\n';
    }
    return out;
}

qxmesh::LogLevel levelOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return qxmesh::LogLevel::Debug;
    case QtInfoMsg:
        return qxmesh::LogLevel::Info;
    case QtWarningMsg:
        return qxmesh::LogLevel::Warning;
    case QtCriticalMsg:
    case QtFatalMsg:
        break;
    }
    return qxmesh::LogLevel::Error;
}

void onShowMsg(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    const qxmesh::LogLevel level = levelOf(type);
    if (!qxmesh::logWanted(level) ||
        msg.startsWith(QLatin1String(kShaderLinkOk), Qt::CaseSensitive)) {
        return;
    }
    // The toolkit's own messages name their category; those of the program's
    // plain qDebug and qWarning calls are "default", which says nothing.
    const char* category = context.category;
    const bool named = category && *category && std::strcmp(category, "default") != 0;
    // One text per message: the log's lock keeps lines of several threads whole.
    qxmesh::logAt(level, "%s%s%s\n", named ? category : "", named ? ": " : "",
                  msg.toUtf8().constData());
    // A fatal message ends the program next; before the log is open it went
    // to a standard output that a pipe buffers, and would be lost with it.
    if (type == QtFatalMsg) {
        std::fflush(stdout);
    }
}

void reopenPrintf() {
    // Rewritten only once this program holds it: another program that runs
    // with the same temporary folder keeps its log, and this one writes its
    // own beside it.
    QString taken;
    const QString path = LogFile::claim(PathMgr::instance()->appTempDir, &taken);
    if (!std::freopen(path.toLocal8Bit().constData(), "w", stdout)) {
        return;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qxmesh::setLogSink(writeStamped, nullptr);
    if (!taken.isEmpty()) {
        qxmesh::logText("%s is written by another program that runs: this program writes %s\n",
                        taken.toLocal8Bit().constData(), path.toLocal8Bit().constData());
    }
    qxmesh::logText("%s\n", platformName());
    qxmesh::logText("version %s, %d bits\n", kProgramVersion, int(sizeof(void*) * 8));
}

QString tryTs(TextId id, const char* fallback) {
    try {
        return TextMgr::get(id);
    } catch (...) {
        return QString::fromLatin1(fallback);
    }
}

void onException(const std::exception* e) {
    const QString title = tryTs(TextId::TitleError, "error");
    QString text;
    if (!e) {
        text = tryTs(TextId::MsgUnknownError, "unknown error");
    } else if (typeid(*e) == typeid(std::bad_alloc)) {
        text = tryTs(TextId::MsgOutOfMemory, "out of memory");
    } else {
        text = QString::fromLatin1(e->what());
    }
    MsgBox::critical(nullptr, title, text);
}

int run(Application& app, const std::function<void()>& startStep) {
    const ReadAheadEnd readAheadEnd;
    std::unique_ptr<MainWindow> window;
    // A failed start is reported as a failure to whoever started the program.
    const int kFailed = 1;
    try {
        app.initialize();
        reopenPrintf();
        removeKilledProgramsFiles(PathMgr::instance()->appTempDir);
        warnOfUnknownLevel();
        // The profile database was read before the log was open.
        for (const QString& error : DataMgr::instance()->profileErrors()) {
            qxmesh::logAt(qxmesh::LogLevel::Warning, "%s\n", error.toUtf8().constData());
        }
        checkOpenGl();
        // The mesh files named on the command line are read while the window
        // is built; their load after the show takes them from memory.
        const QStringList arguments = QCoreApplication::arguments();
        for (int i = 1; i < arguments.size(); ++i) {
            qxmesh::MeshLoader::readAhead(arguments[i].toUtf8().toStdString());
        }
        if (startStep) {
            startStep();
        }
        window.reset(new MainWindow);
        keepGlDriversLoaded();
        window->show();
        window->loadArgFile();
        const int code = app.exec();
        window.reset();
        return code;
    } catch (const std::exception& e) {
        window.reset();
        onException(&e);
    } catch (...) {
        window.reset();
        onException(nullptr);
    }
    // A window that failed half-way through its construction may have started
    // the task thread without the window that would end it; a thread still
    // running when main returns crashes the exit.
    TaskMgr::instance()->exit(kThreadEndMs);
    return kFailed;
}

int main(int argc, char** argv) {
    qInstallMessageHandler(onShowMsg);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);
    Application app(argc, argv);
    return run(app);
}

} // namespace ProgramEntry
