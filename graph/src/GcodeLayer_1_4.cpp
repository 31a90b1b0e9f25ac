/*
 * Draws a layer with fixed-function OpenGL by mapping two shared display lists onto each path.
 * initialize compiles a unit box and a retraction cross once per context. Each GcodeDrawUnit_1_4
 * keeps the column-major matrix that stretches the box over one path, or moves the cross to a
 * retraction's start. The layer builds its units and a copy of its paths at the first render, so
 * building needs no OpenGL. Each frame then sets one material per path and calls the matching list
 * under that path's matrix.
 */
#include "graph/src/GcodeLayer_1_4.h"

#include "gcode/src/GcodeStructure.h"
#include "graph/src/Color.h"
#include "graph/src/ColorManager.h"
#include "graph/src/DisplayLists.h"

#include <GL/gl.h>

#include <algorithm>

namespace graph {

// 0 means no list; initialize and destory test for it.
unsigned GcodeDrawUnit_1_4::s_displayListId = 0;
unsigned GcodeDrawUnit_1_4::s_retractionID = 0;

namespace {

// The second copy of a duplicate print is drawn faded.
constexpr float kSecondCopyAlpha = 0.3f;

// The four long sides of a box as one strip; no end caps.
const GLuint kStripIndices[10] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
// Normals go by vertex pair: 0–1 face −y, 2–3 −z, 4–5 +y, 6–7 +z, following the vertex order of
// both the box and the bars.
const GLfloat kStripNormals[8 * 3] = {0, -1, 0, 0, -1, 0, 0, 0, -1, 0, 0, -1,
                                      0, 1,  0, 0, 1,  0, 0, 0, 1,  0, 0, 1};

// Called only while a list compiles, when the arrays are read, so the local vertex tables need not
// outlive initialize. The caller enables both arrays.
void drawStrip(const GLfloat* vertices) {
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glNormalPointer(GL_FLOAT, 0, kStripNormals);
    glDrawElements(GL_TRIANGLE_STRIP, 10, GL_UNSIGNED_INT, kStripIndices);
}

} // namespace

GcodeDrawUnit_1_4::GcodeDrawUnit_1_4(const GcodePath& path) {
    float* m = m_matrix;
    // A retraction is the cross placed at its start, unscaled.
    if (path.structure == GS_RETRACTION) {
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        std::copy(identity, identity + 16, m);
        m[12] = path.start.x;
        m[13] = path.start.y;
        m[14] = path.start.z;
        return;
    }
    const qxmesh::Vector3 d = path.end - path.start;
    const float length = d.length();
    // A zero-length path keeps u at zero, collapsing the box's length and width so nothing visible
    // is drawn.
    const qxmesh::Vector3 u = length > 0.0f ? d / length : d;
    const float w = path.width;
    const float r = w * 0.5f;
    // Travel becomes a square bar as thick as it is wide.
    const float t = path.structure == GS_TRAVEL ? w : path.height;
    // Column 0 stretches the box over the path and half a width beyond each
    // end, column 1 spans the width across it, column 2 the thickness below.
    const qxmesh::Vector3 along = d + u * (2.0f * r);
    // For example, (0,0,0.2) to (10,0,0.2), width 0.4, height 0.2 gives u = (1,0,0), r = 0.2,
    // along = (10.4,0,0) and origin (-0.2,0,0.1). The box then spans x -0.2..10.2, y ±0.2 and z
    // 0..0.2, hanging below the path's line.
    const float columns[16] = {along.x,
                               along.y,
                               along.z,
                               0.0f,
                               -u.y * w,
                               u.x * w,
                               0.0f,
                               0.0f,
                               0.0f,
                               0.0f,
                               t,
                               0.0f,
                               path.start.x - r * u.x,
                               path.start.y - r * u.y,
                               path.start.z - r * u.z - t * 0.5f,
                               1.0f};
    std::copy(columns, columns + 16, m);
}

void GcodeDrawUnit_1_4::render(bool retraction) const {
    glPushMatrix();
    glMultMatrixf(m_matrix);
    // Both lists must already exist in the current context (see initialize).
    glCallList(retraction ? s_retractionID : s_displayListId);
    glPopMatrix();
}

void GcodeDrawUnit_1_4::initialize() {
    // An id the current context does not know as a list is compiled anew, so each new context gets
    // its own lists.
    if (s_displayListId != 0 && glIsList(s_displayListId))
        return;
    const GLfloat box[8 * 3] = {1, -0.5f, -0.5f, 0, -0.5f, -0.5f, 1, 0.5f,  -0.5f, 0, 0.5f,  -0.5f,
                                1, 0.5f,  0.5f,  0, 0.5f,  0.5f,  1, -0.5f, 0.5f,  0, -0.5f, 0.5f};
    const GLfloat bar[8 * 3] = {1,      -0.05f, -0.05f, -1,     -0.05f, -0.05f, 1,      0.05f,
                                -0.05f, -1,     0.05f,  -0.05f, 1,      0.05f,  0.05f,  -1,
                                0.05f,  0.05f,  1,      -0.05f, 0.05f,  -1,     -0.05f, 0.05f};
    // The client-attribute push restores the caller's array enables afterwards.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // The two ids are consecutive; when generation returns 0, the ids are left as they were.
    const GLuint first = glGenLists(2);
    if (first != 0) {
        s_displayListId = first;
        s_retractionID = first + 1;
        glNewList(s_displayListId, GL_COMPILE);
        drawStrip(box);
        glEndList();
        glNewList(s_retractionID, GL_COMPILE);
        glPushMatrix();
        drawStrip(bar);
        // The second bar is turned 90° about z, so the bars cross in the plate's plane.
        glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
        drawStrip(bar);
        glPopMatrix();
        glEndList();
    }
    glPopClientAttrib();
}

void GcodeDrawUnit_1_4::destory() {
    if (!onDrawingThread())
        return;
    for (unsigned* id : {&s_displayListId, &s_retractionID}) {
        if (*id != 0 && glIsList(*id))
            glDeleteLists(*id, 1);
        *id = 0;
    }
}

void GcodeLayer_1_4::update(GcodeRenderMode, bool) {}

void GcodeLayer_1_4::updateDrawUnits() {
    m_drawUnits.clear();
    // Units and drawn paths share their indices with m_paths, so render looks up both by path
    // number.
    m_drawnPaths = paths();
    m_drawUnits.reserve(m_drawnPaths.size());
    for (const GcodePath& path : m_drawnPaths)
        m_drawUnits.emplace_back(path);
}

void GcodeLayer_1_4::render(GcodeRenderMode mode, bool showRetraction, bool showTravel,
                            int itemLimit, bool secondCopy) {
    int n = itemCount();
    if (itemLimit >= 0 && itemLimit < n)
        n = itemLimit;
    if (n <= 0)
        return;
    // Units are built at the first render, on the drawing thread, and again whenever the path
    // count changes.
    if (m_drawUnits.size() != m_paths.size())
        updateDrawUnits();
    const float alpha = secondCopy ? kSecondCopyAlpha : 1.0f;
    std::vector<Color> colors;
    ColorManager::instance()->gcodeColors(mode, colors);
    // Only the paths among the first n items are drawn.
    const int paths = pathCount(n - 1);
    for (int p = 0; p < paths; ++p) {
        const GcodePath& path = m_drawnPaths[p];
        const bool retraction = path.structure == GS_RETRACTION;
        if ((retraction && !showRetraction) || (path.structure == GS_TRAVEL && !showTravel))
            continue;
        Color color =
            colors[std::min(size_t(colorIndex(path, mode, secondCopy)), colors.size() - 1)];
        color.a = alpha;
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color.data());
        m_drawUnits[p].render(retraction);
    }
}

} // namespace graph
