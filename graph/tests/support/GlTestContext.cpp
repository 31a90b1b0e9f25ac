/*
 * Sets up OpenGL for tests in one process. guiApp makes the single QGuiApplication on first use,
 * GlContext builds a context and an offscreen surface on it, and Framebuffer gives a bound target
 * to draw into and read back. A Framebuffer needs a current context. pixel and countPixelsNot read
 * whatever framebuffer is bound at the time, so a test makes the context current, creates or binds
 * the framebuffer, draws, then reads. sameRgb and rgbF are the colour checks those reads feed.
 */
#include "support/GlTestContext.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace graphtest {

QGuiApplication* guiApp(const char* glVersionOverride) {
    static QGuiApplication* app = nullptr;
    if (!app) {
        if (glVersionOverride)
            setenv("MESA_GL_VERSION_OVERRIDE", glVersionOverride, 1);
        // Contexts need the X display of Xvfb, not the offscreen platform.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        // QGuiApplication keeps references to argc and argv, so they are static and outlive this
        // call.
        static int argc = 1;
        static char name[] = "graph-test";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
    }
    return app;
}

QSurfaceFormat glFormat(int major, int minor, QSurfaceFormat::OpenGLContextProfile profile) {
    QSurfaceFormat format;
    format.setVersion(major, minor);
    format.setProfile(profile);
    return format;
}

GlContext::GlContext(const QSurfaceFormat& format, const GlContext* shareWith) {
    guiApp();
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (shareWith)
        m_context->setShareContext(shareWith->context());
    // On failure the context is dropped and no surface is made, so isValid and makeCurrent give
    // false and the version getters give 0.
    if (!m_context->create()) {
        m_context.reset();
        return;
    }
    m_surface = std::make_unique<QOffscreenSurface>();
    // The surface takes the format the context actually got, not the one asked for, so that
    // makeCurrent can pair the two.
    m_surface->setFormat(m_context->format());
    m_surface->create();
}

GlContext::~GlContext() {
    // Releases the context first if it is current on this thread, so nothing is left current on a
    // destroyed context.
    if (m_context && QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
    m_context.reset();
    if (m_surface)
        m_surface->destroy();
}

bool GlContext::isValid() const {
    return m_context && m_surface && m_surface->isValid();
}

bool GlContext::makeCurrent() {
    return isValid() && m_context->makeCurrent(m_surface.get());
}

void GlContext::doneCurrent() {
    if (m_context)
        m_context->doneCurrent();
}

int GlContext::majorVersion() const {
    return m_context ? m_context->format().majorVersion() : 0;
}

int GlContext::minorVersion() const {
    return m_context ? m_context->format().minorVersion() : 0;
}

Framebuffer::Framebuffer(int width, int height) : m_width(width), m_height(height) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setInternalTextureFormat(GL_RGBA8);
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
    bind();
}

Framebuffer::~Framebuffer() = default;

bool Framebuffer::isValid() const {
    return m_fbo && m_fbo->isValid();
}

void Framebuffer::bind() {
    m_fbo->bind();
    glViewport(0, 0, m_width, m_height);
}

void Framebuffer::release() {
    m_fbo->release();
}

QColor Framebuffer::pixel(int x, int y) const {
    unsigned char rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

int Framebuffer::countPixelsNot(const QColor& color, int tolerance) const {
    // Reads the whole area of this size from the bound framebuffer, four bytes a pixel: 400 by 300
    // pixels is 480,000 bytes.
    std::vector<unsigned char> rgba(static_cast<size_t>(m_width) * m_height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int count = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Alpha is left out of the colour built here, so only red, green and blue are compared.
        if (!sameRgb(QColor(rgba[i], rgba[i + 1], rgba[i + 2]), color, tolerance))
            ++count;
    }
    return count;
}

bool sameRgb(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor rgbF(float r, float g, float b) {
    // Rounds to nearest: 0.5 gives 127.5, stored as 128, and 1.0 gives 255.
    auto to8 = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    return QColor(to8(r), to8(g), to8(b));
}

} // namespace graphtest
