#include "graph/src/OpenGLFunctions.h"
#include "support/GlTestContext.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

using graphtest::GlContext;

std::string initAndCapture() {
    testing::internal::CaptureStdout();
    graph::initOpenGLFunctions();
    return testing::internal::GetCapturedStdout();
}

// Xvfb's Mesa gives a 4.5 compatibility context to the default format, as the
// 3-D view gets it: the G-code preview's 3.3 path is there.
TEST(OpenGLFunctions, FindsOpenGL33InTheDefaultContext) {
    GlContext gl;
    ASSERT_TRUE(gl.makeCurrent());
    ASSERT_GE(gl.majorVersion() * 10 + gl.minorVersion(), 33);

    EXPECT_FALSE(graph::isSupportOpenGL_3_3()); // nothing before initialisation
    const std::string log = initAndCapture();
    EXPECT_TRUE(graph::isSupportOpenGL_3_3());

    // Five lines in order, the first naming the function object.
    const char* const prefixes[] = {"QOpenGLFunctions_3_3_Core: 0x", "GL_VENDOR: ", "GL_RENDERER: ",
                                    "GL_VERSION: ", "GL_SHADING_LANGUAGE_VERSION: "};
    size_t at = 0;
    for (const char* prefix : prefixes) {
        const size_t found = log.find(prefix, at);
        ASSERT_EQ(found, at) << log;
        at = log.find('\n', found) + 1;
    }
    EXPECT_EQ(at, log.size());
}

// A second initialisation (the scene initialised again, in another context)
// takes the new context's functions and logs again.
TEST(OpenGLFunctions, ReinitialisationTakesTheNewContextsFunctions) {
    auto firstLine = [](const std::string& log) { return log.substr(0, log.find('\n')); };
    GlContext first;
    ASSERT_TRUE(first.makeCurrent());
    const std::string firstLog = initAndCapture();

    GlContext second;
    ASSERT_TRUE(second.makeCurrent());
    const std::string secondLog = initAndCapture();
    EXPECT_TRUE(graph::isSupportOpenGL_3_3());
    EXPECT_NE(firstLine(firstLog), firstLine(secondLog));
    const std::string expected =
        QString::asprintf(
            "QOpenGLFunctions_3_3_Core: %p",
            static_cast<void*>(second.context()->versionFunctions<QOpenGLFunctions_3_3_Core>()))
            .toStdString();
    EXPECT_EQ(firstLine(secondLog), expected);
}

// The forwarders reach the 3.3 functions: a buffer made, filled, read back
// and deleted through them.
TEST(OpenGLFunctions, ForwardersReachTheContextsFunctions) {
    GlContext gl;
    ASSERT_TRUE(gl.makeCurrent());
    initAndCapture();
    ASSERT_TRUE(graph::isSupportOpenGL_3_3());
    // The test's own view of the context, to read back what the forwarders did.
    QOpenGLFunctions_3_3_Core* f = gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    ASSERT_NE(f, nullptr);

    unsigned vao = 0;
    unsigned vbo = 0;
    graph::glGenVertexArrays(1, &vao);
    graph::glBindVertexArray(vao);
    graph::glGenBuffers(1, &vbo);
    ASSERT_NE(vbo, 0u);
    graph::glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const int values[4] = {3, 1, 4, 1};
    graph::glBufferData(GL_ARRAY_BUFFER, sizeof(values), values, GL_STATIC_DRAW);
    graph::glEnableVertexAttribArray(4);
    graph::glVertexAttribIPointer(4, 1, GL_INT, sizeof(int), nullptr);
    graph::glVertexAttribDivisor(4, 1);
    EXPECT_EQ(f->glGetError(), GLenum(GL_NO_ERROR));

    GLint size = 0;
    f->glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    EXPECT_EQ(size, static_cast<GLint>(sizeof(values)));
    GLint integer = 0;
    f->glGetVertexAttribIiv(4, GL_VERTEX_ATTRIB_ARRAY_INTEGER, &integer);
    EXPECT_EQ(integer, 1);

    graph::glBindVertexArray(0);
    graph::glDeleteBuffers(1, &vbo);
    graph::glDeleteVertexArrays(1, &vao);
    EXPECT_FALSE(f->glIsBuffer(vbo));
    EXPECT_EQ(f->glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
