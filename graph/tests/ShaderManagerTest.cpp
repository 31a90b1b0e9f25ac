#include "graph/src/ShaderManager.h"
#include "graph/src/ColorManager.h"
#include "graph/src/GcodeShaderParam.h"
#include "graph/src/OpenGLFunctions.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"
#include "support/GlTestContext.h"

#include <QOpenGLShaderProgram>
#include <QString>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

namespace {

using graph::ClipType;
using graph::Color;
using graph::ShaderManager;
using graphtest::rgbF;
using qxmesh::Vector3;

constexpr int kSize = 64;
const QColor kBackground(0, 0, 0);
const Color kModel(0.2f, 0.6f, 0.4f);
const Color kFloor(0.0f, 0.0f, 1.0f);
const Color kOverhang(0.9f, 0.1f, 0.1f);
const Color kLine(1.0f, 1.0f, 0.0f);

// A 3.3-capable context with the programs built, drawing into a framebuffer.
// The view looks at the plate from the front: window x is plate x, window y
// plate z, so each row of pixels is one height.
class ShaderManagerGl : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.makeCurrent());
        m_fbo = std::make_unique<graphtest::Framebuffer>(kSize, kSize);
        ASSERT_TRUE(m_fbo->isValid());
        testing::internal::CaptureStdout();
        graph::initOpenGLFunctions();
        m_ok = shaders()->initialize();
        m_log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(graph::isSupportOpenGL_3_3());
    }
    void TearDown() override {
        m_fbo.reset();
        ShaderManager::resetForTests();
        graph::ColorManager::resetForTests();
    }

    static ShaderManager* shaders() { return ShaderManager::instance(); }

    // Plate heights zLow..zHigh fill the framebuffer's rows.
    void viewHeights(float zLow, float zHigh) {
        m_zLow = zLow;
        m_zHigh = zHigh;
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.0, 1.0, zLow, zHigh, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        const GLfloat frontView[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glLoadMatrixf(frontView);
        // Light 0 only ambient, no specular: a face shows its material's
        // ambient colour unchanged.
        const GLfloat one[4] = {1, 1, 1, 1};
        const GLfloat zero[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_AMBIENT, one);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, zero);
        glLightfv(GL_LIGHT0, GL_SPECULAR, zero);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, zero);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kModel.data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, zero);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, zero);
    }

    // A wall across the whole view with the given normal (the programs only
    // see the normal, not the wall's real orientation).
    void drawWall(const Vector3& normal) {
        glBegin(GL_QUADS);
        glNormal3f(normal.x, normal.y, normal.z);
        glVertex3f(-1.0f, 0.0f, m_zLow);
        glVertex3f(1.0f, 0.0f, m_zLow);
        glVertex3f(1.0f, 0.0f, m_zHigh);
        glVertex3f(-1.0f, 0.0f, m_zHigh);
        glEnd();
    }

    // The pixel in the middle column of the row nearest to the height.
    QColor atHeight(float z) const {
        const int row = static_cast<int>((z - m_zLow) / (m_zHigh - m_zLow) * kSize);
        return m_fbo->pixel(kSize / 2, std::min(std::max(row, 0), kSize - 1));
    }

    void drawGeneral(const Vector3& normal, ClipType clip, float clipHeight,
                     bool showCurrentHeight = false, bool showOverhang = false,
                     float overhangSin = 0.0f, float alpha = 1.0f) {
        ASSERT_TRUE(shaders()->useGeneralShader(true, kFloor, showOverhang, kOverhang, overhangSin,
                                                qxmesh::Matrix4::identity, clip, alpha, clipHeight,
                                                showCurrentHeight));
        drawWall(normal);
        shaders()->unuseGeneralShader();
    }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;
    bool m_ok = false;
    std::string m_log;
    float m_zLow = -1.0f;
    float m_zHigh = 1.0f;
};

const Vector3 kFront(0.0f, -1.0f, 0.0f);

TEST_F(ShaderManagerGl, BuildsEveryProgramAndLocatesEveryUniform) {
    ASSERT_TRUE(m_ok) << m_log;
    struct Case {
        ShaderManager::Program program;
        std::vector<const char*> uniforms;
    };
    const Case cases[] = {
        {ShaderManager::P_MODEL,
         {"OnFloorFlag", "ColorOnFloor", "ModelTransform", "NormalTransform", "OverhangColor",
          "OverhangSin", "ShowOverhang", "ClipFlag", "ClipZPos", "ClipDown", "TransparentAlpha",
          "CurrHeight", "CurrColor", "LineWidth"}},
        {ShaderManager::P_MODEL_CLIP, {"ModelTransform"}},
        {ShaderManager::P_MODEL_GRADUAL,
         {"ModelTransform", "NormalTransform", "InterpolationTexture", "InterpolationCount",
          "MinHeight", "MaxHeight", "CurrHeight", "CurrColor", "LineWidth"}},
        {ShaderManager::P_GCODE_33,
         {"Colors", "ColorAlpha", "ViewMatrix", "ProjectMatrix", "ShowRetraction", "ShowTravel",
          "LightDirection"}},
        {ShaderManager::P_GCODE_33_POINTS,
         {"Colors", "ColorAlpha", "ViewMatrix", "ProjectMatrix", "WindowToEye", "Viewport",
          "LightDirection"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(shaders()->isReady(c.program)) << c.program;
        for (const char* uniform : c.uniforms) {
            const int location = shaders()->uniformLocation(c.program, uniform);
            EXPECT_NE(location, -1) << uniform;
            // The location is the program's own, not a stale one.
            EXPECT_EQ(location, shaders()->program(c.program)->uniformLocation(uniform)) << uniform;
        }
    }
    EXPECT_EQ(m_log.find("Unable To Locate"), std::string::npos) << m_log;
    EXPECT_NE(m_log.find("Begin Initialize Shader!\n"), std::string::npos);
    EXPECT_NE(m_log.find("Success Initialize Shader!\n"), std::string::npos);
}

TEST_F(ShaderManagerGl, ReportsStagesThatFailAndUniformsThatAreMissing) {
    const QString good = ShaderManager::shaderSource("model_clip.vert");
    const QString goodFragment = ShaderManager::shaderSource("model_clip.frag");
    ASSERT_FALSE(good.isEmpty());
    struct Case {
        QString vertex;
        QString fragment;
        const char* message;
    };
    const Case cases[] = {
        {"void main() { nonsense; }", goodFragment, "Fail To Load Vertex Shader(Broken), Log("},
        {good, "void main() { gl_FragColor = nonsense; }",
         "Fail To Load Fragment Shader(Broken), Log("},
        // Compiles, but the stages do not agree on "transformedVertex".
        {good, "varying vec4 transformedVertex; void main() { gl_FragColor = transformedVertex; }",
         "Fail To Link Shader Program!, Log("},
    };
    for (const Case& c : cases) {
        QOpenGLShaderProgram program;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(shaders()->initShaderProgram(program, c.vertex, c.fragment, "Broken"));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.rfind(c.message, 0), 0u) << log;
    }

    testing::internal::CaptureStdout();
    EXPECT_FALSE(shaders()->checkValue(-1, "Missing", "Overhang"));
    EXPECT_TRUE(shaders()->checkValue(0, "Present", "Overhang"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Unable To Locate \"Missing\" In \"Overhang\" Shader!\n");
}

// A driver that rejects a stage, or a program that lacks a uniform, is
// replayed by handing initialize() other source texts.
class ShaderManagerFailures : public ShaderManagerGl {
protected:
    void TearDown() override {
        for (const char* file : {"gcode33.geom", "gcode33.frag", "gcode33box.glsl",
                                 "gcode33points.frag", "model.frag"})
            ShaderManager::overrideShaderSourceForTests(file, QString());
        ShaderManagerGl::TearDown();
    }

    bool reinitialize() {
        testing::internal::CaptureStdout();
        const bool ok = shaders()->initialize();
        m_log = testing::internal::GetCapturedStdout();
        return ok;
    }

    // The program's text with one uniform renamed, so it is not found.
    static QString without(const char* file, const char* uniform) {
        return ShaderManager::shaderSource(file).replace(uniform, "Renamed");
    }
};

// The optional G-code program failing leaves the model programs usable and
// sends the preview to its 2.1 renderer.
TEST_F(ShaderManagerFailures, GcodeProgramFailureKeepsTheModelPrograms) {
    ShaderManager::overrideShaderSourceForTests("gcode33.geom", "#version 330 core\nnonsense");
    EXPECT_TRUE(reinitialize()) << m_log;
    EXPECT_NE(m_log.find("Fail To Load Geometry Shader(Gcode 3.3), Log("), std::string::npos)
        << m_log;
    EXPECT_NE(m_log.find("Fail to initialize gcodeshader 3.3\n"), std::string::npos) << m_log;
    EXPECT_TRUE(shaders()->modelShadersReady());
    EXPECT_FALSE(shaders()->gcodeShaderReady());
    EXPECT_FALSE(shaders()->gcodePointShaderReady());
    EXPECT_FALSE(shaders()->useGcodeShader(graph::GcodeShaderParam()));
    shaders()->unuseGcodeShader();

    viewHeights(-1.0f, 1.0f);
    drawGeneral(kFront, graph::CT_NONE, 0.0f);
    EXPECT_TRUE(graphtest::sameRgb(atHeight(0.5f), rgbF(kModel.r, kModel.g, kModel.b)));
}

// The point program is optional to the 3.3 renderer: without it "Gcode 3.3"
// draws every path.
TEST_F(ShaderManagerFailures, PointProgramFailureKeepsTheGcodeProgram) {
    ShaderManager::overrideShaderSourceForTests("gcode33points.frag",
                                                "#version 330 core\nnonsense");
    EXPECT_TRUE(reinitialize()) << m_log;
    EXPECT_NE(m_log.find("Fail to initialize gcodeshader 3.3 points\n"), std::string::npos)
        << m_log;
    EXPECT_TRUE(shaders()->gcodeShaderReady());
    EXPECT_FALSE(shaders()->gcodePointShaderReady());
    EXPECT_FALSE(shaders()->useGcodePointShader(graph::GcodeShaderParam()));
    EXPECT_TRUE(shaders()->useGcodeShader(graph::GcodeShaderParam()));
    shaders()->unuseGcodeShader();
}

TEST_F(ShaderManagerFailures, MissingUniformsStopTheModelProgramButNotTheGcodeProgram) {
    ShaderManager::overrideShaderSourceForTests("model.frag", without("model.frag", "LineWidth"));
    EXPECT_FALSE(reinitialize());
    EXPECT_NE(m_log.find("Unable To Locate \"LineWidth\" In \"Overhang\" Shader!\n"),
              std::string::npos)
        << m_log;
    EXPECT_FALSE(shaders()->isReady(ShaderManager::P_MODEL));
    EXPECT_TRUE(shaders()->isReady(ShaderManager::P_MODEL_CLIP));
    EXPECT_FALSE(shaders()->useGeneralShader(true, kFloor, false, kOverhang, 0.0f,
                                             qxmesh::Matrix4::identity, graph::CT_NONE, 1.0f, 0.0f,
                                             false));

    ShaderManager::overrideShaderSourceForTests("model.frag", QString());
    ShaderManager::overrideShaderSourceForTests("gcode33box.glsl",
                                                without("gcode33box.glsl", "LightDirection"));
    EXPECT_TRUE(reinitialize()) << m_log;
    EXPECT_NE(m_log.find("Unable To Locate \"LightDirection\" In \"Gcode 3.3\" Shader!\n"),
              std::string::npos)
        << m_log;
    EXPECT_TRUE(shaders()->gcodeShaderReady());
}

TEST_F(ShaderManagerGl, ModelProgramClipsAtTheHeight) {
    struct Case {
        ClipType clip;
        float z;
        bool drawn;
    };
    // At the clip height itself: type 2 hides it, type 1 keeps it.
    const Case cases[] = {
        {graph::CT_NONE, 0.8f, true},    {graph::CT_NONE, -0.8f, true},
        {graph::CT_ABOVE, 0.8f, false},  {graph::CT_ABOVE, 0.0f, false},
        {graph::CT_ABOVE, -0.05f, true}, {graph::CT_BELOW, 0.8f, true},
        {graph::CT_BELOW, 0.0f, true},   {graph::CT_BELOW, -0.05f, false},
    };
    for (const Case& c : cases) {
        viewHeights(-1.0f, 1.0f);
        // A clip height exactly at the centre of the sampled row.
        const float row = std::floor((c.z + 1.0f) / 2.0f * kSize);
        const float rowZ = -1.0f + (row + 0.5f) * 2.0f / kSize;
        drawGeneral(kFront, c.clip, c.z == 0.0f ? rowZ : 0.0f);
        const QColor seen = atHeight(c.z);
        EXPECT_TRUE(
            graphtest::sameRgb(seen, c.drawn ? rgbF(kModel.r, kModel.g, kModel.b) : kBackground))
            << "clip " << c.clip << " z " << c.z << ": " << seen.name().toStdString();
    }
}

TEST_F(ShaderManagerGl, ClippedModelsTakeTheTransparentAlpha) {
    viewHeights(-1.0f, 1.0f);
    drawGeneral(kFront, graph::CT_BELOW, -FLT_MAX, false, false, 0.0f, 0.5f);
    EXPECT_NEAR(atHeight(0.5f).alpha(), 128, 1);
    viewHeights(-1.0f, 1.0f);
    drawGeneral(kFront, graph::CT_NONE, 0.0f, false, false, 0.0f, 0.5f);
    EXPECT_EQ(atHeight(0.5f).alpha(), 255);
}

TEST_F(ShaderManagerGl, FacesOnThePlateTakeTheFloorColour) {
    viewHeights(-0.01f, 0.01f);
    drawGeneral(kFront, graph::CT_NONE, 0.0f);
    const QColor model = rgbF(kModel.r, kModel.g, kModel.b);
    const QColor floor = rgbF(kFloor.r, kFloor.g, kFloor.b);
    const struct {
        float z;
        QColor expected;
    } cases[] = {
        {0.0f, floor}, {0.004f, floor}, {-0.004f, floor}, {0.0055f, model}, {-0.0055f, model}};
    for (const auto& c : cases)
        EXPECT_TRUE(graphtest::sameRgb(atHeight(c.z), c.expected)) << c.z;
}

TEST_F(ShaderManagerGl, SteepDownwardFacesTakeTheOverhangColour) {
    const float steep = 0.70710678f; // sine of 45 degrees
    const float s30 = 0.5f;
    const float c30 = 0.8660254f;
    struct Case {
        Vector3 normal;
        bool showOverhang;
        bool overhang;
    };
    const Case cases[] = {
        {Vector3(0, 0, -1), true, true},      // straight down
        {Vector3(s30, 0, -c30), true, true},  // 30 degrees from down
        {Vector3(c30, 0, -s30), true, false}, // 60 degrees from down
        {Vector3(0, 0, 1), true, false},      // up
        {Vector3(0, 0, -1), false, false},    // overhangs not shown
    };
    for (const Case& c : cases) {
        viewHeights(1.0f, 2.0f);
        drawGeneral(c.normal, graph::CT_NONE, 0.0f, false, c.showOverhang, steep);
        const Color& want = c.overhang ? kOverhang : kModel;
        EXPECT_TRUE(graphtest::sameRgb(atHeight(1.5f), rgbF(want.r, want.g, want.b)))
            << c.normal.x << " " << c.normal.z;
    }
}

TEST_F(ShaderManagerGl, CurrentHeightLineOnlyWhenAskedAndNotOnFlatFaces) {
    graph::ColorManager::instance()->setModelCurrentHeightColor(1.5f, kLine);
    shaders()->setViewScale(0, 1.0f); // line half width 0.5 around the height
    const QColor model = rgbF(kModel.r, kModel.g, kModel.b);
    const QColor line = rgbF(kLine.r, kLine.g, kLine.b);
    struct Case {
        Vector3 normal;
        bool show;
        float z;
        QColor expected;
    };
    const Case cases[] = {
        {kFront, true, 1.5f, line},
        {kFront, true, 1.3f, line},
        {kFront, true, 2.3f, model},
        {kFront, false, 1.5f, model},
        {Vector3(0, 0, 1), true, 1.5f, model}, // horizontal: no line
    };
    for (const Case& c : cases) {
        viewHeights(0.5f, 2.5f);
        drawGeneral(c.normal, graph::CT_NONE, 0.0f, c.show);
        EXPECT_TRUE(graphtest::sameRgb(atHeight(c.z), c.expected))
            << c.show << " z " << c.z << ": " << atHeight(c.z).name().toStdString();
    }
}

TEST_F(ShaderManagerGl, LineWidthFollowsProjectionAndZoom) {
    struct Case {
        int projection;
        float scale;
        float width;
    };
    const Case cases[] = {
        {0, 1.0f, 0.5f}, {1, 1.0f, 0.2f}, {0, 2.0f, 0.25f}, {1, 100.0f, 0.01f}, {0, 0.0f, 0.01f}};
    for (const Case& c : cases) {
        shaders()->setViewScale(c.projection, c.scale);
        EXPECT_FLOAT_EQ(shaders()->lineWidth(), c.width);
    }
}

TEST_F(ShaderManagerGl, GradualProgramColoursByLayerHeight) {
    // Ten palette steps per millimetre of layer height: 0.25 mm lies halfway
    // between the second and third colour; a layer of 1.2 mm is past the end.
    struct Case {
        float layerHeight;
        QColor expected;
    };
    const Case cases[] = {{0.25f, QColor(228, 64, 2)}, {1.2f, QColor(14, 117, 254)}};
    for (const Case& c : cases) {
        graph::ColorManager::instance()->setModelGradualColors(
            {{c.layerHeight, 0.0f}, {c.layerHeight, 1.0f}});
        viewHeights(-1.0f, 1.0f);
        ASSERT_TRUE(shaders()->useGradualShader(qxmesh::Matrix4::identity, 0.0f, 1.0f));
        drawWall(kFront);
        shaders()->unuseGradualShader();
        EXPECT_TRUE(graphtest::sameRgb(atHeight(0.5f), c.expected))
            << atHeight(0.5f).name().toStdString();
        // Below the plate: the last palette colour.
        EXPECT_TRUE(graphtest::sameRgb(atHeight(-0.5f), QColor(14, 117, 254)));
    }
}

// One G-code move per vertex, drawn from above through the 3.3 program.
class GcodeProgram : public ShaderManagerGl {
protected:
    struct Move {
        float begin[3];
        float end[3];
        float width;
        float height;
        int colorIndex;
        int lineType;
    };

    // Draws the moves seen from above over x, y in -2..2 and returns how many
    // pixels are not background. Below alpha 1 they are blended without
    // depth writes, as the preview draws them translucent.
    int draw(const std::vector<Move>& moves, int showTravel, int showRetraction,
             float alpha = 1.0f) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (alpha < 1.0f) {
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        graph::GcodeShaderParam param;
        param.colorAlpha = alpha;
        graph::ColorManager::instance()->gcodeColors(graph::GRM_STRUCTURE, param.colors);
        param.showTravel = showTravel;
        param.showRetraction = showRetraction;
        param.lightDirection[0] = 0.0f;
        param.lightDirection[1] = 0.0f;
        param.lightDirection[2] = 1.0f;
        const float scale = 0.5f; // -2..2 onto the view
        param.projectMatrix[0] = scale;
        param.projectMatrix[5] = scale;
        param.projectMatrix[10] = -scale;
        if (!shaders()->useGcodeShader(param))
            return -1;

        unsigned vao = 0;
        unsigned vbo = 0;
        graph::glGenVertexArrays(1, &vao);
        graph::glBindVertexArray(vao);
        graph::glGenBuffers(1, &vbo);
        graph::glBindBuffer(GL_ARRAY_BUFFER, vbo);
        graph::glBufferData(GL_ARRAY_BUFFER, static_cast<long>(moves.size() * sizeof(Move)),
                            moves.data(), GL_STATIC_DRAW);
        const int stride = sizeof(Move);
        auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        graph::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Move, begin)));
        graph::glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Move, end)));
        graph::glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Move, width)));
        graph::glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Move, height)));
        graph::glVertexAttribIPointer(4, 1, GL_INT, stride, at(offsetof(Move, colorIndex)));
        graph::glVertexAttribIPointer(5, 1, GL_INT, stride, at(offsetof(Move, lineType)));
        for (unsigned i = 0; i < 6; ++i)
            graph::glEnableVertexAttribArray(i);
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(moves.size()));
        graph::glBindVertexArray(0);
        graph::glDeleteBuffers(1, &vbo);
        graph::glDeleteVertexArrays(1, &vao);
        shaders()->unuseGcodeShader();
        glPopAttrib();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return m_fbo->countPixelsNot(kBackground, 0);
    }
};

TEST_F(GcodeProgram, DrawsMovesAsBoxesLitPerCorner) {
    // Inner shell (3) along x, 2 long and 0.4 wide, at 16 pixels a unit: a
    // box lengthened by half its width at both ends, 38 by 6 pixels.
    const Move shell{{-1, 0, 0}, {1, 0, 0}, 0.4f, 0.2f, 3, 3};
    const int pixels = draw({shell}, 0, 0);
    EXPECT_GT(pixels, 36 * 6);
    EXPECT_LT(pixels, 40 * 8);
    EXPECT_NE(m_fbo->pixel(kSize / 2 + 18, kSize / 2), kBackground) << "beyond the end";
    EXPECT_EQ(m_fbo->pixel(kSize / 2 + 21, kSize / 2), kBackground);
    // Lit per corner, as the fixed-function pipeline lights the display
    // lists' box: with the light straight above, the top shades from 1.2
    // times the colour at its -y edge, whose normal points up, to 0.2 times
    // at its +y edge, whose normal points sideways.
    const Color& c = graph::ColorManager::instance()->gcodeStructureColor(3);
    const struct {
        int row;
        float y; // at the row's centre
    } rows[] = {{kSize / 2 - 3, -2.5f / 16}, {kSize / 2 + 2, 2.5f / 16}};
    for (const auto& r : rows) {
        const float k = 1.2f - (r.y + 0.2f) / 0.4f;
        const QColor pixel = m_fbo->pixel(kSize / 2, r.row);
        EXPECT_TRUE(graphtest::sameRgb(pixel, rgbF(c.r * k, c.g * k, c.b * k), 6))
            << r.y << ": " << pixel.name().toStdString();
    }

    // Translucent, the far sides show through: the bottom, seen from inside,
    // adds to the blended top.
    const int opaqueGreen = m_fbo->pixel(kSize / 2, kSize / 2).green();
    EXPECT_EQ(draw({shell}, 0, 0, 0.5f), pixels);
    const int green = m_fbo->pixel(kSize / 2, kSize / 2).green();
    EXPECT_GT(green, opaqueGreen * 0.5 * 1.4) << opaqueGreen;
}

TEST_F(GcodeProgram, TravelAndRetractionAreThinAndHiddenUnlessShown) {
    // A travel move is thin (0.1) whatever its width; a retraction is a cross
    // of two thin bars, 2 long, at its end point.
    const Move travel{{-1, 0, 0}, {1, 0, 0}, 1.0f, 1.0f, 10, 10};
    const Move retraction{{0, 0, 0}, {0, 0, 0}, 1.0f, 1.0f, 11, 11};
    const Move wide{{-1, 0, 0}, {1, 0, 0}, 1.0f, 1.0f, 0, 0};
    EXPECT_EQ(draw({travel}, 0, 1), 0);
    EXPECT_EQ(draw({retraction}, 1, 0), 0);
    const int thin = draw({travel}, 1, 0);
    const int full = draw({wide}, 0, 0);
    EXPECT_GT(thin, 0);
    EXPECT_LE(thin, 34 * 3);
    EXPECT_GT(full, 34 * 15);
    const int cross = draw({retraction}, 0, 1);
    EXPECT_GT(cross, thin); // two arms of the length of the travel
    EXPECT_LE(cross, 2 * 34 * 3);
    EXPECT_NE(m_fbo->pixel(kSize / 2 + 10, kSize / 2), kBackground); // along x
    EXPECT_NE(m_fbo->pixel(kSize / 2, kSize / 2 + 10), kBackground); // along y
}

} // namespace
