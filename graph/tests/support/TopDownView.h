#pragma once

#include <QColor>

#include <memory>

class QOpenGLFramebufferObject;

namespace graph::test {

// An offscreen picture (colour, depth and stencil) of the plate seen straight from above:
// orthographic, x to the right, y up, one light from above so that an upward face shows its
// material diffuse colour exactly. Makes the shader programs on first use.
class TopDownView {
public:
    // `halfExtent` mm from the centre to each edge of a square picture.
    explicit TopDownView(float halfExtent = 10.0f, int pixels = 100);
    ~TopDownView();

    bool isValid() const { return m_ok; }
    // Clears to black and sets the view up again.
    void clear();
    // The pixel over the plate point (x, y).
    QColor at(float x, float y) const;
    int pixelsNotBlack() const;
    int pixelsOf(const QColor& color, int tolerance = 3) const;

private:
    float m_half;
    int m_pixels;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    bool m_ok = false;
};

} // namespace graph::test
