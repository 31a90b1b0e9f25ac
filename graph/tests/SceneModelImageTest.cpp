/*
 * Checks the pictures Scene renders of models through a real GL context. The fixture makes the
 * context current and binds and clears a small framebuffer that stands for the caller's. It then
 * initializes the shader manager, gives model slot 2 a colour, and each test builds boxes with
 * addBox and hands them to getHomeviewMatrixForImage or getModelImage. The coverage helper reduces
 * a returned QImage to the count and bounding box of its non-background pixels, which the framing
 * tests compare with the requested fill fraction. TearDown releases the models and the framebuffer
 * before resetting the graph, shader and colour singletons.
 */
#include "graph/src/ColorManager.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"

#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace graph;
using qxmesh::Vector3;

namespace {

// Colour set for model slot 2 in SetUp; the picture tests only check that the lit result is more
// red than blue, not its exact value.
const Color kModel(0.9f, 0.3f, 0.1f);

// Where the models are in a picture: the box of the pixels that are not
// the background, as fractions of the picture's size.
struct Coverage {
    // Zero when the picture shows no model, in which case width and height stay 0.
    int pixels = 0;
    // Bounding-box extent as a fraction of the picture, e.g. columns 10 to 59 of a 100-pixel-wide
    // image give 50 / 100 = 0.5.
    double width = 0;
    double height = 0;
};

// With byAlpha any pixel of nonzero alpha counts as model, otherwise any pixel with a nonzero
// colour channel, which fits opaque pictures on a black background. The bounds start outside the
// image (left and top at the size, right and bottom at -1), so the first model pixel sets all
// four.
Coverage coverage(const QImage& image, bool byAlpha) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1, pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool model = byAlpha ? qAlpha(p) != 0 : (qRed(p) | qGreen(p) | qBlue(p)) != 0;
            if (!model)
                continue;
            ++pixels;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Coverage c;
    c.pixels = pixels;
    // Without this guard an empty picture would give right - left + 1 = -width, a negative
    // fraction.
    if (pixels > 0) {
        c.width = double(right - left + 1) / image.width();
        c.height = double(bottom - top + 1) / image.height();
    }
    return c;
}

class SceneModelImage : public testing::Test {
protected:
    // An ASSERT in SetUp ends the test before any GL call if the context cannot be made current.
    void SetUp() override {
        ASSERT_TRUE(m_gl.makeCurrent());
        // The caller's own framebuffer, which the picture must leave alone.
        m_fbo = std::make_unique<graphtest::Framebuffer>(32, 32);
        // Opaque blue lets the framebuffer test count any pixel that the picture rendering
        // overwrote.
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Output printed while the shaders initialize is captured and thrown away.
        testing::internal::CaptureStdout();
        ShaderManager::instance()->initialize();
        testing::internal::GetCapturedStdout();
        ColorManager::instance()->setModelColor(2, kModel);
        m_scene = Singleton<Scene>::instance();
    }
    void TearDown() override {
        // The models and the framebuffer are released before the singletons are reset.
        m_models.clear();
        m_fbo.reset();
        test::resetGraphSingletons();
        ShaderManager::resetForTests();
        ColorManager::resetForTests();
    }

    // Each box becomes a MeshModel on the right extruder and is appended to m_models, the list the
    // tests pass to the Scene calls.
    void addBox(const Vector3& min, const Vector3& max) {
        auto model = std::make_shared<MeshModel>(test::makeBoxMesh(min, max));
        model->setExtruder(ET_RIGHT);
        m_models.push_back(model);
    }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;
    Scene* m_scene = nullptr;
    std::vector<std::shared_ptr<Model>> m_models;
};

} // namespace

TEST_F(SceneModelImage, LooksAtTheModelsFromTheHomeView) {
    // With no models the home view is the identity matrix.
    EXPECT_EQ(m_scene->getHomeviewMatrixForImage({}, false), qxmesh::Matrix4::identity);

    addBox(Vector3(10, 20, 0), Vector3(14, 26, 12));
    const qxmesh::Matrix4 view = m_scene->getHomeviewMatrixForImage(m_models, false);
    // The box centre lands on the camera's axis, its diagonal's length away.
    const float diagonal = Vector3(4, 6, 12).length();
    // Box centre ((10+14)/2, (20+26)/2, (0+12)/2) = (12, 23, 6); the size (4, 6, 12) has a
    // diagonal of sqrt(16+36+144) = 14.
    const Vector3 centre = view * Vector3(12, 23, 6);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.z, -diagonal, 1e-4f);
    // Seen from 27 degrees above the plate: the plate's up points up the
    // picture and leans towards the camera.
    const Vector3 up = view * Vector3(12, 23, 7) - centre;
    EXPECT_NEAR(up.x, 0.0f, 1e-4f);
    // 90 - 27 = 63 degrees, so the unit up vector maps to y = sin 63 ≈ 0.891 and z = cos 63 ≈
    // 0.454.
    EXPECT_NEAR(up.y, std::sin(63.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(up.z, std::cos(63.0f * 3.14159265f / 180.0f), 1e-4f);
}

TEST_F(SceneModelImage, ClearsToTransparentOrOpaqueBlackAroundTheModels) {
    addBox(Vector3(-5, -5, 0), Vector3(5, 5, 10));
    // The same box is rendered once with a transparent and once with an opaque background.
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        const QImage image = m_scene->getModelImage(64, 64, false, 0.8f, m_models, transparent);
        ASSERT_EQ(image.size(), QSize(64, 64));
        EXPECT_EQ(image.hasAlphaChannel(), transparent);
        const QRgb corner = image.pixel(0, 0);
        // The corner is background: black, with alpha 0 when transparent and 255 when opaque.
        EXPECT_EQ(qAlpha(corner), transparent ? 0 : 255);
        EXPECT_EQ(qRed(corner) | qGreen(corner) | qBlue(corner), 0);
        const QRgb middle = image.pixel(32, 32);
        EXPECT_EQ(qAlpha(middle), 255);
        EXPECT_GT(qRed(middle), qBlue(middle)); // lit model colour, reddish
        if (!transparent)
            continue;
        // Around the models alpha stays 0 (and the colour black); only their
        // antialiased edges are partly covered.
        int clear = 0, partial = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0) {
                    ++clear;
                    ASSERT_EQ(qRed(p) | qGreen(p) | qBlue(p), 0) << x << ", " << y;
                } else if (qAlpha(p) < 255) {
                    ++partial;
                }
            }
        }
        // More than a third of the 4096 pixels must be fully clear, and fewer than 256 may be
        // partly covered.
        EXPECT_GT(clear, 64 * 64 / 3);
        EXPECT_LT(partial, 64 * 4);
        // Every pixel of the one-pixel border must be fully clear.
        for (int i = 0; i < 64; ++i) {
            for (const QPoint& border : {QPoint(i, 0), QPoint(i, 63), QPoint(0, i), QPoint(63, i)})
                ASSERT_EQ(qAlpha(image.pixel(border)), 0) << border.x() << ", " << border.y();
        }
    }
}

// The models' projection spans the fill fraction of the picture's tighter
// direction, whatever the picture's aspect.
TEST_F(SceneModelImage, FitsTheModelsToTheFillOfTheTighterDirection) {
    // Together the boxes span x from -10 to 20 and y from -3 to 3, so the pair is much wider than
    // deep.
    addBox(Vector3(-10, -3, 0), Vector3(10, 3, 4));
    addBox(Vector3(15, -3, 0), Vector3(20, 3, 8));
    const struct {
        int width, height;
        float fill;
    } cases[] = {{100, 100, 0.9f}, {300, 150, 0.9f}, {150, 300, 0.5f}, {64, 48, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const QImage image =
            m_scene->getModelImage(c.width, c.height, false, c.fill, m_models, true);
        const Coverage covered = coverage(image, true);
        ASSERT_GT(covered.pixels, 0);
        // The larger fraction must match the fill within 0.03, and the smaller must not exceed it.
        const double span = std::max(covered.width, covered.height);
        EXPECT_NEAR(span, c.fill, 0.03);
        EXPECT_LE(std::min(covered.width, covered.height), c.fill + 0.03);
    }
}

// The picture has its own buffer: it may be larger than the caller's, and
// the caller's framebuffer, viewport and matrices are as they were.
TEST_F(SceneModelImage, LeavesTheCallersFramebufferAndViewAlone) {
    addBox(Vector3(-5, -5, 0), Vector3(5, 5, 10));
    // Known projection and modelview matrices are loaded so that their readback afterwards can be
    // compared.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    double projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);

    // The 400x300 picture is far larger than the 32x32 caller framebuffer; it is opaque, so
    // coverage counts coloured pixels.
    const QImage image = m_scene->getModelImage(400, 300, false, 0.9f, m_models, false);
    const Coverage covered = coverage(image, false);
    EXPECT_NEAR(covered.height, 0.9, 0.03);
    EXPECT_GT(covered.pixels, 400 * 300 / 10);

    GLint after = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
    EXPECT_EQ(after, framebuffer);
    GLint viewportAfter[4];
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    EXPECT_TRUE(std::equal(viewport, viewport + 4, viewportAfter));
    double projectionAfter[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
    EXPECT_TRUE(std::equal(projection, projection + 16, projectionAfter));
    // The blue clear from SetUp must still be intact.
    EXPECT_EQ(m_fbo->countPixelsNot(QColor(0, 0, 255), 0), 0);
    // No GL error may be left pending by the rendering.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SceneModelImage, GivesNoPictureOfNoSize) {
    addBox(Vector3(-5, -5, 0), Vector3(5, 5, 10));
    // A zero or negative width or height gives a null QImage.
    EXPECT_TRUE(m_scene->getModelImage(0, 10, false, 0.9f, m_models, true).isNull());
    EXPECT_TRUE(m_scene->getModelImage(10, -1, false, 0.9f, m_models, true).isNull());
    // No models: a picture of the background only.
    const QImage empty = m_scene->getModelImage(16, 16, false, 0.9f, {}, true);
    ASSERT_EQ(empty.size(), QSize(16, 16));
    EXPECT_EQ(coverage(empty, true).pixels, 0);
}

// While the scene previews a job, its box is the job's; pictures of models
// still frame the models.
TEST_F(SceneModelImage, FramesTheModelsAlsoDuringAPreview) {
    addBox(Vector3(10, 20, 0), Vector3(14, 26, 12));
    // View matrix recorded before the preview starts, for comparison at the end.
    const qxmesh::Matrix4 editing = m_scene->getHomeviewMatrixForImage(m_models, false);
    auto job = std::make_unique<GcodeModel>(
        "job.gcode", qxmesh::AABB(Vector3(-100, -100, 0), Vector3(100, 100, 150)));
    job->setRenderer(GcodeLayer::R_DISPLAY_LIST);
    job->setCommands({}, GTimeParam(), false, 0.0f, 0.0f, 0.0f);
    // A job with a 200x200x150 box and no commands is added, and the scene switches to G-code
    // preview.
    m_scene->addGcodeModel(std::move(job));
    m_scene->setRenderMode(RM_GCODE_PREVIEW, true);
    // The scene's box is now the job's (max x 100), yet the image view of the same models is
    // unchanged.
    ASSERT_EQ(m_scene->getBoundingBox(m_models, false).max.x, 100.0f);
    EXPECT_EQ(m_scene->getHomeviewMatrixForImage(m_models, false), editing);
}
