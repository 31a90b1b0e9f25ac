// The kept picture of the G-code preview: drawn in steps while its key
// stays, shown with its depth, kept once whole and drawn afresh for a new key
// but one that adds paths to it, which draws just those.

#include "graph/src/PreviewPicture.h"
#include "graph/src/OpenGLFunctions.h"

#include "support/GlTestContext.h"

#include <QImage>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using graph::PreviewKey;
using graph::PreviewPicture;

namespace {

constexpr int kSize = 64;

const QColor kBackground(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// A flat rectangle from (x0, -1) to (x1, top) in normalised coordinates at
// depth `z` (-1 near, 1 far), depth-tested.
void drawRect(float x0, float x1, float top, const QColor& colour, float z) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor3f(colour.redF(), colour.greenF(), colour.blueF());
    glBegin(GL_QUADS);
    glVertex3f(x0, -1.0f, z);
    glVertex3f(x1, -1.0f, z);
    glVertex3f(x1, top, z);
    glVertex3f(x0, top, z);
    glEnd();
    glPopAttrib();
}

// A flat quad over the left or the right half of the viewport.
void drawHalf(bool left, const QColor& colour, float z) {
    drawRect(left ? -1.0f : 0.0f, left ? 0.0f : 1.0f, 1.0f, colour, z);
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

namespace {

constexpr int kLayers = 4;

// A job of kLayers layers side by side, each a strip of the viewport's
// width / kLayers, each step of a layer a quarter of its height from the
// bottom: what the key shows, drawn from layer `next` on. Layer i's colour
// tells it apart from the others.
class PreviewLayersTest : public PreviewPictureTest {
protected:
    static QColor colourOf(int layer) { return QColor(60 * (layer + 1), 255 - 50 * layer, 40); }

    static void drawStrip(int layer, int steps) {
        const float x0 = -1.0f + 2.0f * float(layer) / kLayers;
        const float top = -1.0f + 2.0f * float(steps < 0 ? 4 : steps) / 4;
        drawRect(x0, x0 + 2.0f / kLayers, top, colourOf(layer), 0.0f);
    }

    static PreviewKey layersKey(int layers, int steps, bool topOnly = false) {
        PreviewKey k = key(1);
        k.layers = layers;
        k.steps = steps;
        k.topOnly = topOnly;
        return k;
    }

    // One frame of `picture` for the key, drawn whole; the layers its
    // drawing drew, in order.
    std::vector<int> show(PreviewPicture& picture, const PreviewKey& k) {
        clearScreen();
        std::vector<int> drawn;
        EXPECT_TRUE(picture.show(k, [&](const std::function<bool()>&) {
            const int first = k.topOnly ? std::max(k.layers - 1, 0) : 0;
            for (int& next = picture.next(0); next < k.layers; ++next) {
                if (next < first)
                    continue;
                drawStrip(next, next == k.layers - 1 ? k.steps : -1);
                drawn.push_back(next);
            }
            return true;
        }));
        glFinish();
        return drawn;
    }

    // The screen, top row first.
    static QImage screen() {
        std::vector<unsigned char> rgba(size_t(kSize) * kSize * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return QImage(rgba.data(), kSize, kSize, QImage::Format_RGBA8888).mirrored().copy();
    }
};

} // namespace

// A key that shows more of the same job in the same view (the layer slider
// moved up, the step slider forward) draws only what it adds over the kept
// picture: the layers above the last top one, and that one again where only
// some of its steps showed. Any other change draws afresh from the bottom.
// Either way the picture is the one drawn afresh for the new key.
TEST_F(PreviewLayersTest, DrawsOnlyWhatAKeyAddsOverTheKeptPicture) {
    PreviewKey moved = layersKey(4, -1);
    moved.firstCopy[12] = 1.0f;
    const struct {
        const char* name;
        PreviewKey before, after;
        std::vector<int> drawn;
    } cases[] = {
        {"a layer up", layersKey(2, -1), layersKey(3, -1), {2}},
        {"steps forward", layersKey(2, 1), layersKey(2, 3), {1}},
        {"all the steps of the top layer", layersKey(2, 1), layersKey(2, -1), {1}},
        {"layers up from a partial top", layersKey(2, 1), layersKey(4, -1), {1, 2, 3}},
        {"from nothing shown", layersKey(0, -1), layersKey(2, -1), {0, 1}},
        {"a layer down", layersKey(3, -1), layersKey(2, -1), {0, 1}},
        {"steps back", layersKey(2, 3), layersKey(2, 1), {0, 1}},
        {"a step on after the whole top", layersKey(2, -1), layersKey(2, 3), {0, 1}},
        {"a layer up, the top only", layersKey(2, -1, true), layersKey(3, -1, true), {2}},
        {"a layer up in a moved view", layersKey(3, -1), moved, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewPicture kept;
        show(kept, c.before);
        const std::vector<int> drawn = show(kept, c.after);
        EXPECT_EQ(drawn, c.drawn);
        const QImage shown = screen();
        PreviewPicture fresh;
        show(fresh, c.after);
        const QImage afresh = screen();
        EXPECT_TRUE(shown == afresh) << "not the picture drawn afresh: see preview-kept.png";
        if (shown != afresh) {
            shown.save("preview-kept.png");
            afresh.save("preview-afresh.png");
        }
    }
}
