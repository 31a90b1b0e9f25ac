/*
 * Creates the process-wide application at most once and lazily makes one OpenGL context.
 * QT_QPA_PLATFORM is set only while it is empty and no application exists yet, so ensureGlQtApp
 * has effect only if it runs before any other creation.
 */
#include "support/QtApp.h"

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

void ensureQtApp() {
    if (QCoreApplication::instance()) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // argc and argv are static because QApplication keeps referring to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "qxback-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

void ensureGlQtApp() {
    if (!QCoreApplication::instance() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    ensureQtApp();
}

QOpenGLContext& currentGlContext() {
    struct Gl {
        QOffscreenSurface surface;
        QOpenGLContext context;
    };
    // The static is initialised only on the first call, on the calling thread; later calls return
    // the same context without making it current again.
    static Gl* made = [] {
        ensureGlQtApp();
        Gl* g = new Gl; // lives until the process ends, like the application
        g->surface.create();
        g->context.create();
        g->context.makeCurrent(&g->surface);
        return g;
    }();
    return made->context;
}
