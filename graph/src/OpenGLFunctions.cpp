/*
 * Keeps one 3.3 core function object, taken from the context that is current at initialisation,
 * and each wrapper forwards straight to it. initOpenGLFunctions has to run with a context current
 * before any forwarder is called. Without a context, or without 3.3 support, the pointer stays
 * null and isSupportOpenGL_3_3 reports false. The same call also logs the driver's vendor,
 * renderer and version strings.
 */
#include "graph/src/OpenGLFunctions.h"

#include "qxmesh/src/Log.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

#include <cstdio>

namespace graph {

namespace {
// Belongs to the context that handed it out. Written only by
// initOpenGLFunctions on the GUI thread.
QOpenGLFunctions_3_3_Core* s_gl33 = nullptr;

// glGetString returns null when no context is current or on error; the empty string keeps the
// log's %s from receiving null.
const char* glText(GLenum name) {
    const GLubyte* text = ::glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace

void initOpenGLFunctions() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // versionFunctions yields null when the context cannot provide 3.3 core; the result replaces
    // any earlier pointer, including with null.
    s_gl33 = context ? context->versionFunctions<QOpenGLFunctions_3_3_Core>() : nullptr;
    qxmesh::logText("QOpenGLFunctions_3_3_Core: %p\n", static_cast<void*>(s_gl33));
    qxmesh::logText("GL_VENDOR: %s\n", glText(GL_VENDOR));
    qxmesh::logText("GL_RENDERER: %s\n", glText(GL_RENDERER));
    qxmesh::logText("GL_VERSION: %s\n", glText(GL_VERSION));
    qxmesh::logText("GL_SHADING_LANGUAGE_VERSION: %s\n", glText(GL_SHADING_LANGUAGE_VERSION));
    // Flushes stdout so that any of these lines buffered there are written out at once.
    fflush(stdout);
}

bool isSupportOpenGL_3_3() {
    return s_gl33 != nullptr;
}

void glBindVertexArray(unsigned array) {
    s_gl33->glBindVertexArray(array);
}

void glBindBuffer(unsigned target, unsigned buffer) {
    s_gl33->glBindBuffer(target, buffer);
}

void glBufferData(unsigned target, long size, const void* data, unsigned usage) {
    s_gl33->glBufferData(target, size, data, usage);
}

void glDeleteBuffers(int count, const unsigned* buffers) {
    s_gl33->glDeleteBuffers(count, buffers);
}

void glDeleteVertexArrays(int count, const unsigned* arrays) {
    s_gl33->glDeleteVertexArrays(count, arrays);
}

void glDrawArraysInstanced(unsigned mode, int first, int count, int instances) {
    s_gl33->glDrawArraysInstanced(mode, first, count, instances);
}

void glDrawElementsInstanced(unsigned mode, int count, unsigned type, const void* indices,
                             int instances) {
    s_gl33->glDrawElementsInstanced(mode, count, type, indices, instances);
}

void glEnableVertexAttribArray(unsigned index) {
    s_gl33->glEnableVertexAttribArray(index);
}

void glGenBuffers(int count, unsigned* buffers) {
    s_gl33->glGenBuffers(count, buffers);
}

void glGenVertexArrays(int count, unsigned* arrays) {
    s_gl33->glGenVertexArrays(count, arrays);
}

// A divisor of 0 advances the attribute once per vertex; a divisor of N advances it once every N
// instances of the instanced draws.
void glVertexAttribDivisor(unsigned index, unsigned divisor) {
    s_gl33->glVertexAttribDivisor(index, divisor);
}

void glVertexAttribPointer(unsigned index, int size, unsigned type, unsigned char normalized,
                           int stride, const void* offset) {
    s_gl33->glVertexAttribPointer(index, size, type, normalized, stride, offset);
}

void glVertexAttribIPointer(unsigned index, int size, unsigned type, int stride,
                            const void* offset) {
    // Unlike glVertexAttribPointer, there is no normalised flag: the values reach the shader as
    // integers and are not converted to float.
    s_gl33->glVertexAttribIPointer(index, size, type, stride, offset);
}

} // namespace graph
