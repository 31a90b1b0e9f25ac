/*
 * Draws into an offscreen square framebuffer under a fixed orthographic top view and reads pixels
 * back by plate position. The constructor makes sure a context is current, builds the framebuffer
 * and the shader programs, and clears, which also binds the framebuffer. Each reading call first
 * waits for drawing with glFinish, then reads from whatever framebuffer is bound.
 */
#include "support/TopDownView.h"

#include "support/DocumentFixtures.h"

#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"

#include "support/GlTestContext.h"

#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <vector>

namespace graph::test {

namespace {

// The programs of the context current now; tests may make more than one.
bool shadersReady() {
    return ShaderManager::instance()->initializeOnce();
}

} // namespace

TopDownView::TopDownView(float halfExtent, int pixels) : m_half(halfExtent), m_pixels(pixels) {
    ensureGlContext();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGBA8);
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(pixels, pixels, format);
    // The view counts as valid only when both the framebuffer and the shader programs are ready.
    m_ok = m_fbo->isValid() && shadersReady();
    clear();
}

TopDownView::~TopDownView() {
    m_fbo->release();
}

void TopDownView::clear() {
    m_fbo->bind();
    glViewport(0, 0, m_pixels, m_pixels);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Plate x and y from -m_half to m_half fill the picture; depth spans -100 to 100.
    glOrtho(-m_half, m_half, -m_half, m_half, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float position[4] = {0, 0, 1, 0};
    const float white[4] = {1, 1, 1, 1};
    const float none[4] = {0, 0, 0, 1};
    // The light is set under the identity modelview, so it shines along +z in eye space. With no
    // ambient term, a face with normal +z shows exactly its diffuse colour.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glEnable(GL_LIGHT0);
    glDepthMask(GL_TRUE);
}

namespace {

QColor readPixel(int x, int y) {
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2]);
}

} // namespace

QColor TopDownView::at(float x, float y) const {
    glFinish();
    // Pixels per millimetre: 100 pixels over 20 mm gives 5, so plate point (0, 0) reads pixel (50,
    // 50); fractions are truncated.
    const float scale = m_pixels / (2.0f * m_half);
    return readPixel(static_cast<int>((x + m_half) * scale),
                     static_cast<int>((y + m_half) * scale));
}

int TopDownView::pixelsNotBlack() const {
    // Every pixel that is more than 2 levels from black in some channel.
    return m_pixels * m_pixels - pixelsOf(QColor(0, 0, 0), 2);
}

int TopDownView::pixelsOf(const QColor& color, int tolerance) const {
    glFinish();
    std::vector<unsigned char> rgba(4 * m_pixels * m_pixels);
    glReadPixels(0, 0, m_pixels, m_pixels, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int count = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        count +=
            graphtest::sameRgb(QColor(rgba[i], rgba[i + 1], rgba[i + 2]), color, tolerance) ? 1 : 0;
    }
    return count;
}

} // namespace graph::test
