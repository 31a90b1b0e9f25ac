#include "src/ui/frame/ProgramEntry.h"

#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/dialogs/OglExceptDlg.h"
#include "src/ui/frame/Application.h"
#include "src/ui/frame/MainWindow.h"
#include "src/ui/frame/MsgBox.h"

#include <QGLFormat>
#include <QtDebug>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <new>
#include <typeinfo>

namespace {

const char kAppVersion[] = "5.8.3";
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
    std::printf("OpenGL version flags: 0x%x%s\n", unsigned(flags),
                flags.testFlag(QGLFormat::OpenGL_Version_2_1) ? "" : " (no OpenGL 2.1)");
    OglExceptDlg notice(nullptr);
    notice.exec();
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

} // namespace

QString ProgramEntry::appVersion() {
    return QString::fromLatin1(kAppVersion);
}

namespace ProgramEntry {

void onShowMsg(QtMsgType, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith(QLatin1String(kShaderLinkOk), Qt::CaseSensitive)) {
        return;
    }
    // One puts per message: the stream's lock keeps lines of several threads whole.
    std::puts(msg.toUtf8().constData());
}

void reopenPrintf() {
    const QString path = Utils::joinPath(PathMgr::instance()->appTempDir, QStringLiteral("ui.log"));
    if (!std::freopen(path.toLocal8Bit().constData(), "w", stdout)) {
        return;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("%s\n", platformName());
    std::printf("version %s, %d bits\n", kAppVersion, int(sizeof(void*) * 8));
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
    std::unique_ptr<MainWindow> window;
    // A failed start is reported as a failure to whoever started the program.
    const int kFailed = 1;
    try {
        app.initialize();
        reopenPrintf();
        // The profile database was read before the log was open.
        for (const QString& error : DataMgr::instance()->profileErrors()) {
            std::printf("%s\n", error.toUtf8().constData());
        }
        checkOpenGl();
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
