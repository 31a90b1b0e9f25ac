#include "graph/src/GcodeShaderParam.h"
#include "graph/src/OpenGLFunctions.h"
#include "graph/src/ShaderManager.h"
#include "support/GlTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A machine with OpenGL 2.1 only: Mesa is told to offer no more. Each test of
// this file pins the 2.1 path the same way, whichever runs first.
class OpenGLFallback : public testing::Test {
protected:
    void SetUp() override {
        graphtest::guiApp("2.1"); // before the first context
        m_gl = std::make_unique<graphtest::GlContext>();
        ASSERT_TRUE(m_gl->makeCurrent());
        ASSERT_EQ(m_gl->majorVersion() * 10 + m_gl->minorVersion(), 21);
    }
    void TearDown() override { graph::ShaderManager::resetForTests(); }

    std::unique_ptr<graphtest::GlContext> m_gl;
};

TEST_F(OpenGLFallback, Has33FunctionsOnlyWhenTheContextOffersThem) {
    testing::internal::CaptureStdout();
    graph::initOpenGLFunctions();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(graph::isSupportOpenGL_3_3());
    EXPECT_EQ(log.rfind("QOpenGLFunctions_3_3_Core: (nil)\n", 0), 0u) << log;
    EXPECT_NE(log.find("GL_VERSION: 2.1"), std::string::npos) << log;
}

// The model programs work on 2.1; the G-code program is not even tried, and
// the preview is told to take its display-list renderer.
TEST_F(OpenGLFallback, BuildsTheModelProgramsAndLeavesTheGcodeProgramOut) {
    testing::internal::CaptureStdout();
    graph::initOpenGLFunctions();
    graph::ShaderManager* shaders = graph::ShaderManager::instance();
    const bool ok = shaders->initialize();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(ok) << log;
    EXPECT_TRUE(shaders->modelShadersReady());
    EXPECT_FALSE(shaders->gcodeShaderReady());
    EXPECT_EQ(shaders->program(graph::ShaderManager::P_GCODE_33), nullptr);
    EXPECT_EQ(log.find("Unable To Locate"), std::string::npos) << log;
    EXPECT_EQ(log.find("gcodeshader"), std::string::npos) << log;
    EXPECT_NE(log.find("Success Initialize Shader!"), std::string::npos) << log;
    EXPECT_FALSE(shaders->useGcodeShader(graph::GcodeShaderParam()));
    shaders->unuseGcodeShader(); // nothing bound, nothing released
}

} // namespace
