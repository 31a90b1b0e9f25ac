#pragma once

// The OpenGL 3.3 core path of the G-code preview. The rest of the 3-D view
// draws through OpenGL 2.1; these functions say whether 3.3 is there and reach
// the few 3.3 functions the preview calls, through the function object of the
// context that was current at initialisation.

namespace graph {

// Takes the 3.3 core functions of the current context (none when it offers
// less), replacing any earlier ones, and logs the driver's identity.
void initOpenGLFunctions();
// False before initOpenGLFunctions and when the context could not serve 3.3.
bool isSupportOpenGL_3_3();

// Forwarders: same arguments as the OpenGL functions of the same name. They
// require isSupportOpenGL_3_3() and do no check of their own.
void glBindVertexArray(unsigned array);
void glBindBuffer(unsigned target, unsigned buffer);
void glBufferData(unsigned target, long size, const void* data, unsigned usage);
void glDeleteBuffers(int count, const unsigned* buffers);
void glDeleteVertexArrays(int count, const unsigned* arrays);
void glDrawArraysInstanced(unsigned mode, int first, int count, int instances);
void glDrawElementsInstanced(unsigned mode, int count, unsigned type, const void* indices,
                             int instances);
void glEnableVertexAttribArray(unsigned index);
void glGenBuffers(int count, unsigned* buffers);
void glGenVertexArrays(int count, unsigned* arrays);
void glVertexAttribDivisor(unsigned index, unsigned divisor);
void glVertexAttribPointer(unsigned index, int size, unsigned type, unsigned char normalized,
                           int stride, const void* offset);
// Integer attributes (the G-code program's colour index and path kind).
void glVertexAttribIPointer(unsigned index, int size, unsigned type, int stride,
                            const void* offset);

} // namespace graph
