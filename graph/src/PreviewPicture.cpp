/*
 * Keeps the G-code picture in an offscreen framebuffer made of a colour texture and a depth
 * texture, and copies it into the caller's framebuffer with one triangle that covers the viewport.
 * prepare runs first in each frame. It follows context changes, builds the program and the targets
 * when first needed, and decides whether the kept picture stays, is added to or is cleared.
 * bindForDrawing and unbind go around the drawing, and composite then copies colour and depth with
 * a depth test that always passes. The methods that bind or set GL state put the caller's state
 * back afterwards.
 */
#include "graph/src/PreviewPicture.h"

#include "graph/src/OpenGLFunctions.h"
#include "graph/src/Singleton.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <memory>

#include <GL/gl.h>
#include <GL/glext.h>

namespace graph {

namespace {

// Assumes a current context: it is reached only after prepare has checked available(), or from
// release when its own context is current.
QOpenGLExtraFunctions* functions() {
    return QOpenGLContext::currentContext()->extraFunctions();
}

// One triangle over the whole viewport; each pixel takes the kept colour
// and depth, and leaves the caller's background where the job drew nothing.
const char* const kVertexSource = R"(#version 330 core
out vec2 place;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    place = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For gl_VertexID 0, 1 and 2 the vertex shader gives the corners (0,0), (2,0) and (0,2), so place
// runs from 0 to 1 over the viewport and the part beyond it is clipped. Depth 1.0 is the value
// prepare clears to, so it marks a pixel never drawn. Writing gl_FragDepth stores the kept depth
// in the caller's buffer.
const char* const kFragmentSource = R"(#version 330 core
in vec2 place;
uniform sampler2D colour;
uniform sampler2D depth;
out vec4 fragColour;
void main() {
    float d = texture(depth, place).r;
    if (d >= 1.0)
        discard;
    fragColour = texture(colour, place);
    gl_FragDepth = d;
}
)";

} // namespace

PreviewPicture::PreviewPicture() = default;

PreviewPicture::~PreviewPicture() {
    release();
}

// Reads the flag of the one view picture: show sets it when a frame's budget ran out before the
// picture was whole, and beginFrame clears it.
bool PreviewPicture::lastFrameUnfinished() {
    return Singleton<PreviewPicture>::instance()->m_unfinished;
}

bool PreviewPicture::available() {
    return QOpenGLContext::currentContext() && isSupportOpenGL_3_3();
}

bool PreviewPicture::spent(std::chrono::steady_clock::time_point deadline) {
    // The rasteriser works when asked to finish: the time is the drawing's.
    glFinish();
    return std::chrono::steady_clock::now() >= deadline;
}

void PreviewPicture::release() {
    if (!m_context || QOpenGLContext::currentContext() != m_context) {
        // The context went, and its objects with it; or it is not current,
        // and they go with it later.
        m_framebuffer = m_colour = m_depth = m_array = 0;
        m_width = m_height = 0;
        m_program.reset();
        return;
    }
    QOpenGLExtraFunctions* gl = functions();
    if (m_framebuffer != 0)
        gl->glDeleteFramebuffers(1, &m_framebuffer);
    // The names are copied into an array so each can be passed to glDeleteTextures by address; a
    // zero name was never generated and is skipped.
    const unsigned textures[2] = {m_colour, m_depth};
    for (unsigned texture : textures) {
        if (texture != 0)
            gl->glDeleteTextures(1, &texture);
    }
    if (m_array != 0)
        gl->glDeleteVertexArrays(1, &m_array);
    m_program.reset();
    // Zero sizes make makeTargets build again, and with the program reset, makeProgram rebuilds it
    // and its vertex array in the next prepare.
    m_framebuffer = m_colour = m_depth = m_array = 0;
    m_width = m_height = 0;
}

bool PreviewPicture::makeProgram() {
    if (m_program)
        return true;
    // A program that failed to compile or link is not tried again while this object lives; prepare
    // then fails and show draws nothing.
    if (m_programFailed)
        return false;
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexSource) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentSource) ||
        !program->link()) {
        m_programFailed = true;
        return false;
    }
    m_program = std::move(program);
    // An empty vertex array, since the triangle takes its corners from gl_VertexID and has no
    // attributes; composite binds it for the draw.
    functions()->glGenVertexArrays(1, &m_array);
    return true;
}

bool PreviewPicture::makeTargets(int width, int height) {
    // With the same size, the targets and their contents stay. A new size always comes with a new
    // viewport in the key, which sameView compares, so prepare clears the picture after the
    // storage is reallocated here.
    if (m_framebuffer != 0 && width == m_width && height == m_height)
        return true;
    QOpenGLExtraFunctions* gl = functions();
    if (m_framebuffer == 0)
        gl->glGenFramebuffers(1, &m_framebuffer);
    if (m_colour == 0)
        gl->glGenTextures(1, &m_colour);
    if (m_depth == 0)
        gl->glGenTextures(1, &m_depth);
    // The texture binding of the active unit and the draw framebuffer binding are read first and
    // put back below.
    GLint texture = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    const struct {
        unsigned name;
        GLint format;
        GLenum pixelFormat;
        GLenum type;
    } targets[2] = {{m_colour, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                    {m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT}};
    for (const auto& t : targets) {
        gl->glBindTexture(GL_TEXTURE_2D, t.name);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, t.format, width, height, 0, t.pixelFormat, t.type,
                         nullptr);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    GLint saved = 0;
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &saved);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    gl->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour,
                               0);
    gl->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depth, 0);
    const bool complete =
        gl->glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(saved));
    // Releasing clears the names and sizes, so the next prepare generates everything again.
    if (!complete) {
        release();
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}

bool PreviewPicture::prepare(const PreviewKey& key) {
    if (!available())
        return false;
    // A new context, or the first one: the old names belong to a context that is not current, so
    // release only forgets them, and the picture is drawn afresh.
    if (m_context != QOpenGLContext::currentContext()) {
        release();
        m_context = QOpenGLContext::currentContext();
        m_valid = false;
    }
    const int width = key.viewport[2], height = key.viewport[3];
    if (width <= 0 || height <= 0 || !makeProgram() || !makeTargets(width, height))
        return false;
    if (m_valid && key == m_key)
        return true;
    if (m_valid && key.adds(m_key)) {
        // The picture stays and the drawing goes on from the last top layer
        // where only some of its steps were shown, else from the next one.
        const int from = m_key.steps < 0 ? m_key.layers : std::max(m_key.layers - 1, 0);
        for (int& next : m_next)
            next = std::min(next, from);
        m_key = key;
        m_whole = false;
        return true;
    }
    m_key = key;
    m_valid = true;
    m_whole = false;
    m_next[0] = m_next[1] = 0;
    // A fresh picture: nothing drawn, everything at the far end.
    bindForDrawing();
    // The clear honours the scissor and the write masks, so the scissor is turned off and both
    // masks on; the push keeps the caller's values of these and the clear values.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPopAttrib();
    unbind();
    return true;
}

void PreviewPicture::bindForDrawing() {
    QOpenGLExtraFunctions* gl = functions();
    // The saved framebuffer and viewport live in members for unbind, so the two calls must be
    // paired and not nested.
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_savedFramebuffer);
    gl->glGetIntegerv(GL_VIEWPORT, m_savedViewport);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    gl->glViewport(0, 0, m_width, m_height);
}

void PreviewPicture::unbind() {
    QOpenGLExtraFunctions* gl = functions();
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_savedFramebuffer));
    gl->glViewport(m_savedViewport[0], m_savedViewport[1], m_savedViewport[2], m_savedViewport[3]);
}

bool PreviewPicture::composite() {
    QOpenGLExtraFunctions* gl = functions();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // The depth test stays on with GL_ALWAYS because depth is written only while the test is
    // enabled. Each fragment the shader keeps then writes its stored depth whatever the caller's
    // buffer held, and with blending off its colour replaces the old one.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    // The program, the vertex array, the active unit and the textures on units 0 and 1 are read
    // before they change and restored after the draw.
    GLint active = 0, program = 0, array = 0;
    gl->glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    gl->glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    gl->glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &array);
    m_program->bind();
    m_program->setUniformValue("colour", 0);
    m_program->setUniformValue("depth", 1);
    gl->glActiveTexture(GL_TEXTURE1);
    GLint texture1 = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture1);
    gl->glBindTexture(GL_TEXTURE_2D, m_depth);
    gl->glActiveTexture(GL_TEXTURE0);
    GLint texture0 = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture0);
    gl->glBindTexture(GL_TEXTURE_2D, m_colour);
    gl->glBindVertexArray(m_array);
    gl->glDrawArrays(GL_TRIANGLES, 0, 3);
    gl->glBindVertexArray(GLuint(array));
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(texture0));
    gl->glActiveTexture(GL_TEXTURE1);
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(texture1));
    gl->glActiveTexture(GLenum(active));
    gl->glUseProgram(GLuint(program));
    glPopAttrib();
    return true;
}

} // namespace graph
