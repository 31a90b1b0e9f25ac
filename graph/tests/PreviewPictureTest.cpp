// The kept picture of the G-code preview: drawn in steps while its key
// stays, shown with its depth, kept once whole and drawn afresh for a new key.

#include "graph/src/PreviewPicture.h"
#include "graph/src/OpenGLFunctions.h"

#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using graph::PreviewKey;
using graph::PreviewPicture;

namespace {

constexpr int kSize = 64;

const QColor kBackground(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// A flat quad over the left or the right half of the viewport at depth `z`
// (-1 near, 1 far), depth-tested.
void drawHalf(bool left, const QColor& colour, float z) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor3f(colour.redF(), colour.greenF(), colour.blueF());
    const float x0 = left ? -1.0f : 0.0f, x1 = left ? 0.0f : 1.0f;
    glBegin(GL_QUADS);
    glVertex3f(x0, -1.0f, z);
    glVertex3f(x1, -1.0f, z);
    glVertex3f(x1, 1.0f, z);
    glVertex3f(x0, 1.0f, z);
    glEnd();
    glPopAttrib();
}

class PreviewPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.makeCurrent());
        testing::internal::CaptureStdout();
        graph::initOpenGLFunctions();
        testing::internal::GetCapturedStdout();
        m_fbo = std::make_unique<graphtest::Framebuffer>(kSize, kSize);
        ASSERT_TRUE(m_fbo->isValid());
        ASSERT_TRUE(PreviewPicture::available());
    }
    void TearDown() override {
        m_picture.reset(); // its objects go while the context is current
        m_fbo.reset();
    }

    // The screen before each frame: the background, depth at the far end.
    static void clearScreen() {
        glClearColor(kBackground.redF(), kBackground.greenF(), kBackground.blueF(), 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    static PreviewKey key(unsigned revision) {
        PreviewKey k;
        k.revision = revision;
        k.viewport[2] = kSize;
        k.viewport[3] = kSize;
        return k;
    }

    // One frame: the screen cleared, then the kept picture shown.
    bool frame(const PreviewKey& k) {
        clearScreen();
        const bool shown = m_picture->show(
            k, [this](const std::function<bool()>& enough) { return drawStep(enough); });
        glFinish();
        return shown;
    }

    // The picture in two steps: the left half red, then the right half green.
    bool drawStep(const std::function<bool()>&) {
        ++m_draws;
        int& next = m_picture->next(0);
        if (next == 0) {
            drawHalf(true, kRed, 0.0f);
            next = 1;
            return false;
        }
        drawHalf(false, kGreen, 0.0f);
        next = 2;
        return true;
    }

    bool leftIs(const QColor& c) const { return graphtest::sameRgb(m_fbo->pixel(16, 32), c); }
    bool rightIs(const QColor& c) const { return graphtest::sameRgb(m_fbo->pixel(48, 32), c); }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;
    std::unique_ptr<PreviewPicture> m_picture = std::make_unique<PreviewPicture>();
    int m_draws = 0;
};

} // namespace

// Each frame adds a step and shows what is drawn so far, the screen's own
// background where nothing is yet; once whole, the picture is shown without
// drawing, and a new key draws it afresh from its first step.
TEST_F(PreviewPictureTest, GrowsFrameByFrameThenIsKeptUntilTheKeyChanges) {
    ASSERT_TRUE(frame(key(1)));
    EXPECT_EQ(m_draws, 1);
    EXPECT_FALSE(m_picture->whole());
    EXPECT_TRUE(leftIs(kRed));
    EXPECT_TRUE(rightIs(kBackground));

    ASSERT_TRUE(frame(key(1)));
    EXPECT_EQ(m_draws, 2);
    EXPECT_TRUE(m_picture->whole());
    EXPECT_TRUE(leftIs(kRed));
    EXPECT_TRUE(rightIs(kGreen));

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frame(key(1)));
    }
    EXPECT_EQ(m_draws, 2) << "a whole picture drawn again";
    EXPECT_TRUE(leftIs(kRed));
    EXPECT_TRUE(rightIs(kGreen));

    PreviewKey moved = key(1);
    moved.firstCopy[12] = 1.0f; // the view moved
    ASSERT_TRUE(frame(moved));
    EXPECT_EQ(m_draws, 3);
    EXPECT_FALSE(m_picture->whole());
    EXPECT_TRUE(leftIs(kRed));
    EXPECT_TRUE(rightIs(kBackground)) << "the old picture's second step shows";

    m_picture->invalidate();
    ASSERT_TRUE(frame(moved));
    EXPECT_EQ(m_draws, 4);
    EXPECT_TRUE(rightIs(kBackground));
}

// What the frame draws after the picture meets the picture's depth: it hides
// what lies behind the job and shows in front of it, as with the job drawn
// straight onto the screen.
TEST_F(PreviewPictureTest, KeepsTheDepthOfWhatItShows) {
    ASSERT_TRUE(frame(key(1)));
    ASSERT_TRUE(frame(key(1)));
    ASSERT_TRUE(m_picture->whole());
    drawHalf(true, kYellow, 0.5f);  // behind the red half
    drawHalf(false, kWhite, -0.5f); // in front of the green half
    glFinish();
    EXPECT_TRUE(leftIs(kRed));
    EXPECT_TRUE(rightIs(kWhite));
}

// A viewport of another size makes the picture's framebuffer anew; nothing
// is shown for an empty one.
TEST_F(PreviewPictureTest, FollowsTheViewportsSize) {
    ASSERT_TRUE(frame(key(1)));
    PreviewKey smaller = key(1);
    smaller.viewport[2] = kSize / 2;
    smaller.viewport[3] = kSize / 2;
    glViewport(0, 0, kSize / 2, kSize / 2);
    ASSERT_TRUE(frame(smaller));
    glViewport(0, 0, kSize, kSize);
    EXPECT_TRUE(graphtest::sameRgb(m_fbo->pixel(8, 8), kRed));
    EXPECT_TRUE(graphtest::sameRgb(m_fbo->pixel(48, 48), kBackground)) << "outside the viewport";
    PreviewKey empty = key(1);
    empty.viewport[2] = 0;
    EXPECT_FALSE(frame(empty));
}
