#pragma once

// The fixed-function light the G-code preview's tests and bench draw in,
// set while the modelview is the identity so that it stays with the eye: a
// white light from the eye's upper right, ambient 0.2, both sides of a face
// lit. Header only: the preview bench uses it too.

#include <GL/gl.h>

namespace graphtest {

inline void setEyeLight() {
    const GLfloat direction[4] = {1, 1, 1, 0};
    const GLfloat white[4] = {1, 1, 1, 1};
    const GLfloat black[4] = {0, 0, 0, 1};
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, black);
    glLightfv(GL_LIGHT0, GL_SPECULAR, black);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
}

} // namespace graphtest
