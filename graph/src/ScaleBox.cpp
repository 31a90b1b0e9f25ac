#include "graph/src/ScaleBox.h"

#include <GL/gl.h>

#include <initializer_list>

namespace graph {

void ScaleBox::render() {
    if (!m_shown) {
        return;
    }
    beginRender();
    const qxmesh::Vector3& a = m_box.min;
    const qxmesh::Vector3& b = m_box.max;
    // Corner i takes max x for bit 1, max y for bit 2, max z for bit 4.
    auto corner = [&](int i) {
        glVertex3f(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
    };
    glBegin(GL_LINES);
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            if ((i & bit) == 0) { // each edge once, from its lower corner
                corner(i);
                corner(i | bit);
            }
        }
    }
    glEnd();
    endRender();
}

void ScaleBox::beginRender() {
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void ScaleBox::endRender() {
    glPopMatrix();
    glPopAttrib();
}

} // namespace graph
