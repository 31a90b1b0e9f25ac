#pragma once

// The fixture of the G-code preview's drawing tests: a current context with
// the programs built (the 3.3 G-code program among them) and a framebuffer
// of the given size bound.

#include "graph/src/ColorManager.h"
#include "graph/src/OpenGLFunctions.h"
#include "graph/src/ShaderManager.h"

#include "support/GlTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gcodetest {

class PreviewGlTest : public testing::Test {
protected:
    explicit PreviewGlTest(int size) : m_size(size) {}

    void SetUp() override {
        ASSERT_TRUE(m_gl.makeCurrent());
        m_fbo = std::make_unique<graphtest::Framebuffer>(m_size, m_size);
        ASSERT_TRUE(m_fbo->isValid());
        testing::internal::CaptureStdout();
        graph::initOpenGLFunctions();
        graph::ShaderManager::instance()->initialize();
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(graph::ShaderManager::instance()->gcodeShaderReady()) << log;
    }
    void TearDown() override {
        m_fbo.reset();
        graph::ShaderManager::resetForTests();
        graph::ColorManager::resetForTests();
    }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;

private:
    int m_size;
};

} // namespace gcodetest
