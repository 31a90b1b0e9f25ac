/*
 * Sets up the process-wide application the UI tests run in, a GL context, window activation and
 * focus. It also starts timers that answer the next modal window, and compares and saves pictures.
 * Applications and the GL context are made once and live until the process ends. Each
 * answerNextModal watch deletes itself once it answers or gives up. Watches still waiting are kept
 * in a list of guarded pointers, so stopModalWatches can delete exactly those.
 */
#include "support/UiTestApp.h"

#include "src/ui/app/Application.h"
#include "src/ui/frame/UiResources.h"
#include "support/CaseStart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The watches of answerNextModal that may still be waiting.
std::vector<QPointer<QTimer>>& modalWatches() {
    // QPointer turns null once its timer is deleted, so entries of finished watches can be told
    // apart and dropped.
    static std::vector<QPointer<QTimer>> watches;
    return watches;
}

} // namespace

void ensureUiApp() {
    if (!QCoreApplication::instance()) {
        // argc and argv are static because QApplication requires them to stay valid for as long as
        // it lives.
        static int argc = 1;
        static char name[] = "qxui-tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the process ends
    }
    initUiResources();
}

Application* ensureProgramApp() {
    // The lambda runs on the first call only; every later call returns the same Application.
    static Application* made = [] {
        static int argc = 1;
        static char name[] = "qxui-tests";
        static char* argv[] = {name, nullptr};
        return new Application(argc, argv); // lives until the process ends
    }();
    ensureUiApp();
    return made;
}

void makeGlCurrent() {
    static QOffscreenSurface* surface = nullptr;
    static QOpenGLContext* context = nullptr;
    // The surface and context are created on the first call; each call then makes the context
    // current again on the calling thread.
    if (!context) {
        surface = new QOffscreenSurface;
        surface->create();
        context = new QOpenGLContext;
        context->create();
    }
    context->makeCurrent(surface);
}

bool activate(QWidget* widget) {
    QWidget* window = widget->window();
    QApplication::setActiveWindow(window);
    // True only when the window system took the activation at once.
    return QApplication::activeWindow() == window;
}

bool activateSettled(QWidget* widget, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Everything the window system sent so far is in and handled.
        QGuiApplication::sync();
        // A closed window still holding the program's focus is about to
        // take the activation with it.
        const QWindow* focus = QGuiApplication::focusWindow();
        // The loop ends when no window has focus, the focused window is visible, or the time limit
        // has passed; activation is tried in every case.
        if (!focus || focus->isVisible() || clock.elapsed() > timeoutMs) {
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return activate(widget);
}

bool giveFocus(QWidget* field, Qt::FocusReason reason) {
    if (!activate(field)) {
        return false;
    }
    field->setFocus(reason);
    return field->hasFocus();
}

QTimer* answerNextModal(std::function<void(QWidget*)> answer, bool* seen, int timeoutMs,
                        const char* className) {
    if (seen) {
        *seen = false;
    }
    auto* timer = new QTimer(qApp);
    // The timer fires every 20 ms, so the limit is counted in ticks: 1000 ms gives 50 looks before
    // the watch gives up.
    auto left = std::make_shared<int>(timeoutMs / 20);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        // Only the active modal widget is looked at; with className set, a different modal showing
        // keeps the watch waiting.
        if (modal && modal->isVisible() && (!className || modal->inherits(className))) {
            // The timer is stopped and scheduled for deletion before answer runs, so it cannot
            // fire again while the answer runs, even inside a nested event loop.
            timer->stop();
            timer->deleteLater();
            if (seen) {
                *seen = true;
            }
            answer(modal);
        } else if (--*left <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(20);
    auto& watches = modalWatches();
    // Null entries are pruned each time a watch is added, so the list holds only watches that may
    // still be running.
    watches.erase(std::remove_if(watches.begin(), watches.end(),
                                 [](const QPointer<QTimer>& w) { return w.isNull(); }),
                  watches.end());
    watches.emplace_back(timer);
    return timer;
}

void stopModalWatches() {
    for (const QPointer<QTimer>& watch : modalWatches()) {
        // Deleting a null pointer does nothing, so watches that are already gone need no check.
        delete watch.data();
    }
    modalWatches().clear();
}

bool sameImage(const QImage& a, const QImage& b) {
    // Both images are converted to one format, so a difference in pixel format alone does not
    // count as a difference.
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

void saveTestImage(const QImage& image, const QString& name) {
    // The folder is relative to the current directory and is made if it is missing; a picture of
    // the same name is replaced.
    QDir().mkpath(QStringLiteral("pictures"));
    image.save(QStringLiteral("pictures/%1.png").arg(name));
}
