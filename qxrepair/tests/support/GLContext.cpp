/*
 * Opens the default X display, chooses an RGBA visual with a 16-bit depth buffer, creates a 64x64
 * window on it with its own colormap and never maps it, then makes a direct-rendering context
 * current on that window. Any step that fails ends the constructor early, so ok() stays false.
 */
#include "support/GLContext.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace qxrepair::test {

GLContext::GLContext() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    m_display = display;
    int attributes[] = {GLX_RGBA, GLX_DEPTH_SIZE, 16, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual)
        return;
    const Window root = RootWindow(display, visual->screen);
    m_colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    XSetWindowAttributes wa{};
    wa.colormap = m_colormap;
    m_window = XCreateWindow(display, root, 0, 0, 64, 64, 0, visual->depth, InputOutput,
                             visual->visual, CWColormap, &wa);
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    // The visual is freed only after both the window and the context, which each need it, have
    // been created.
    XFree(visual);
    if (!context)
        return;
    m_context = context;
    m_ok = glXMakeCurrent(display, m_window, context);
}

GLContext& GLContext::instance() {
    static GLContext* context = new GLContext;
    return *context;
}

} // namespace qxrepair::test

// The software OpenGL driver keeps per-context buffers for the life of the
// process; they are the driver's, not the code under test's.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    // Each line is a LeakSanitizer pattern; a leak is suppressed when its stack passes through a
    // module matching one of them.
    return "leak:_dri.so\nleak:libGLX_mesa.so\n";
}
