#pragma once

#include <QColor>
#include <QSurfaceFormat>

#include <memory>

class QGuiApplication;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// OpenGL helpers of the graph tests: one application per process, current
// contexts on offscreen surfaces, framebuffers to draw into and read back.
// Tests run under Xvfb, where Mesa gives a 4.5 compatibility context.
namespace graphtest {

// The process's QGuiApplication, made on first call. A version override
// (e.g. "2.1") is handed to Mesa as MESA_GL_VERSION_OVERRIDE; it only takes
// effect when given with the first call, before any context exists.
QGuiApplication* guiApp(const char* glVersionOverride = nullptr);

// A format asking for a version and profile, e.g. 3.3 core.
QSurfaceFormat glFormat(int major, int minor,
                        QSurfaceFormat::OpenGLContextProfile profile = QSurfaceFormat::NoProfile);

// A context on an offscreen surface, optionally sharing lists and objects
// with another. Makes the application when needed.
class GlContext {
public:
    explicit GlContext(const QSurfaceFormat& format = QSurfaceFormat(),
                       const GlContext* shareWith = nullptr);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool isValid() const;
    bool makeCurrent();
    void doneCurrent();
    QOpenGLContext* context() const { return m_context.get(); }
    // "major.minor" of the context made.
    int majorVersion() const;
    int minorVersion() const;

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

// An RGBA8 framebuffer with depth, bound at construction, with a viewport of
// its size. Needs a current context; release it before the context goes.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool isValid() const;
    void bind();
    void release();
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The pixel at (x, y) in OpenGL window coordinates (origin bottom left).
    QColor pixel(int x, int y) const;
    // How many pixels differ from the colour by more than the tolerance in
    // some channel (alpha not compared).
    int countPixelsNot(const QColor& color, int tolerance = 2) const;

private:
    int m_width;
    int m_height;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

// Channels (red, green, blue) within the tolerance, in 0..255 steps.
bool sameRgb(const QColor& a, const QColor& b, int tolerance = 2);
// A colour given as floats 0..1, rounded as an 8-bit framebuffer stores it.
QColor rgbF(float r, float g, float b);

} // namespace graphtest
