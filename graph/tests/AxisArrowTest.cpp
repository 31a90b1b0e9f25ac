#include "graph/src/AxisArrow.h"
#include "graph/src/Arrow.h"
#include "support/GlTestContext.h"

#include <QImage>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using graph::Arrow;
using graph::AxisArrow;
using qxmesh::Vector3;

namespace {

constexpr int kSize = 200;
constexpr float kPixelsPerMm = 20.0f; // 10 mm across the picture

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// Arrows drawn unlit into a 200 x 200 picture, 10 mm across, the origin in
// the middle; saved for a look.
class AxisArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.makeCurrent());
        m_fbo = std::make_unique<graphtest::Framebuffer>(kSize, kSize);
        ASSERT_TRUE(m_fbo->isValid());
        glViewport(0, 0, kSize, kSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-5, 5, -5, 5, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
    }
    void TearDown() override { m_fbo.reset(); }

    // Seen from the front (-y): x to the right, z up.
    static void lookFromFront() {
        const double front[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glLoadMatrixd(front);
    }
    // The pixel over the point (a, b) of the picture's plane, mm.
    QColor at(float a, float b) const {
        return m_fbo->pixel(static_cast<int>(kSize / 2 + a * kPixelsPerMm),
                            static_cast<int>(kSize / 2 + b * kPixelsPerMm));
    }
    void save(const char* name) const {
        glFinish();
        std::vector<unsigned char> rgba(static_cast<size_t>(kSize) * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        QImage(rgba.data(), kSize, kSize, QImage::Format_RGBA8888).mirrored().save(name);
    }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;
};

TEST_F(AxisArrowTest, AnArrowIsALineThenAConeOfHeightTwo) {
    struct Probe {
        float x, z;
        bool drawn;
    };
    struct Case {
        float length;
        const char* picture;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Length 1: the line runs back to z = -1, the cone from -1 to the tip at 1.
        {1.0f,
         "manipulator-arrow-length-1.png",
         {{0.0f, 0.5f, true},    // inside the cone near its tip (radius 0.25 there)
          {0.4f, 0.5f, false},   // beside it
          {0.75f, -0.9f, true},  // near the cone's base (radius 0.95)
          {0.0f, -1.2f, false},  // nothing below the base
          {0.0f, 1.2f, false}}}, // nor above the tip
        // Length 5: a thin line to z = 3, then the cone.
        {5.0f,
         "manipulator-arrow-length-5.png",
         {{0.0f, 1.5f, true},
          {0.5f, 1.5f, false},
          {0.5f, 3.5f, true},
          {0.0f, -0.5f, false},
          {0.0f, 4.75f, true}}},
    };
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        lookFromFront();
        Arrow arrow(c.length);
        arrow.setFirstColor(graph::Color(1, 0, 0));
        arrow.render();
        save(c.picture);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(graphtest::sameRgb(p.drawn ? kRed : kBlack, at(p.x, p.z)))
                << c.length << " at x " << p.x << " z " << p.z << ": "
                << at(p.x, p.z).name().toStdString();
        }
    }
}

TEST_F(AxisArrowTest, OneArrowPerMovedAxisInItsDirection) {
    AxisArrow arrows(Vector3(3, -4, 0.0005f), Vector3::zero);
    arrows.render();
    EXPECT_TRUE(arrows.isOutdated()) << "hidden arrows are not rebuilt";
    arrows.setShown(true);
    arrows.render(); // seen from above: x right, y up
    save("manipulator-axis-arrows.png");
    EXPECT_FALSE(arrows.isOutdated());
    const struct {
        AxisArrow::Which which;
        bool shown;
        float length;
    } expected[] = {
        {AxisArrow::X_PLUS, true, 3.0f},  {AxisArrow::X_MINUS, false, 1.0f},
        {AxisArrow::Y_PLUS, false, 1.0f}, {AxisArrow::Y_MINUS, true, 4.0f},
        {AxisArrow::Z_PLUS, false, 1.0f}, {AxisArrow::Z_MINUS, false, 1.0f},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.shown, arrows.arrow(e.which).isShown()) << e.which;
        EXPECT_EQ(e.length, arrows.arrow(e.which).length()) << e.which;
    }
    EXPECT_TRUE(graphtest::sameRgb(kRed, at(2.5f, 0.0f)));    // the x cone, pointing right
    EXPECT_TRUE(graphtest::sameRgb(kGreen, at(0.0f, -3.5f))); // the y cone, pointing down
    EXPECT_TRUE(graphtest::sameRgb(kBlack, at(-2.5f, 0.0f)));
    EXPECT_TRUE(graphtest::sameRgb(kBlack, at(0.0f, 3.5f)));

    // A new offset turns the arrows round at the next drawing.
    arrows.setOffset(Vector3(-3, 0, 0));
    glClear(GL_COLOR_BUFFER_BIT);
    arrows.render();
    EXPECT_TRUE(arrows.arrow(AxisArrow::X_MINUS).isShown());
    EXPECT_FALSE(arrows.arrow(AxisArrow::Y_MINUS).isShown());
    EXPECT_TRUE(graphtest::sameRgb(kRed, at(-2.5f, 0.0f)));
    EXPECT_TRUE(graphtest::sameRgb(kBlack, at(2.5f, 0.0f)));
}

} // namespace
