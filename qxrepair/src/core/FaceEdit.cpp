/*
 * Picking and hand editing on the mesh. ModelData::merge appends a transformed model to the flat
 * arrays, and the pickFace methods cast a ray against the flat or the repair faces. pickFacePnt
 * finds a vertex under the cursor with OpenGL selection mode. pickFace records pickedFace, which
 * getPickedFaceInfo, delSelFace and hideFace then act on. pickFacePnt builds up pickedPoints,
 * which addFace uses once there are three. Each edit ends by rebuilding the display lists.
 */
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelData.h"
#include "qxrepair/src/core/ModelDataInfo.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Ray.h"
#include "qxrepair/src/core/Util.h"
#include "qxrepair/src/core/Vertex.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

namespace qxrepair {

namespace {

// Faces seen edge-on or from behind are not picked in the flat arrays.
constexpr float kFacingLimit = -0.0001f;
// The selection buffer: four entries per hit record (count, two depths, the
// vertex id), so at most 256 vertices under the cursor.
constexpr GLsizei kSelectEntries = 1024;
// Pushed only so the name stack has a top entry for glLoadName to replace; hits carry vertex ids.
constexpr GLuint kNameBase = 30000;
constexpr GLdouble kPickPixels = 10.0;
constexpr GLdouble kFieldOfView = 45.0;
constexpr GLfloat kPickPointSize = 5.0f;

} // namespace

int ModelData::merge(const ModelDataInfo& dataInfo) {
    assert(dataInfo.data && "dataInfo.data");
    const ModelData& source = *dataInfo.data;
    const Matrix4& m = dataInfo.matrix;
    // Source indices are shifted by the old coordinate count: with 100 coordinates already
    // present, source index 2 becomes 102.
    const auto base = static_cast<uint32_t>(coordinates.size());
    coordinates.reserve(coordinates.size() + source.coordinates.size());
    for (const Vector3& p : source.coordinates) {
        coordinates.push_back(m * p);
    }
    const size_t faces = source.faceIndices.size() / 3;
    for (size_t f = 0; f < faces; ++f) {
        const uint32_t* t = &source.faceIndices[3 * f];
        // The normal comes from the already transformed positions, so it matches where the face
        // lands after the matrix.
        Vector3 n = Math::calculateFaceNormal(coordinates[base + t[0]], coordinates[base + t[1]],
                                              coordinates[base + t[2]]);
        n.normalise();
        faceNormals.push_back(n);
        faceIndices.insert(faceIndices.end(), {t[0] + base, t[1] + base, t[2] + base});
    }
    return static_cast<int>(faces);
}

bool ModelData::pickFace(const Ray& ray, float& distance, Vector3& point, Vector3& normal) const {
    distance = FLT_MAX;
    if (!Math::intersects(ray, boundingBox).first) {
        return false;
    }
    bool hit = false;
    // Taking the smaller count keeps the loop inside faceNormals if it holds fewer entries than
    // there are triangles.
    const size_t faces = std::min(faceIndices.size() / 3, faceNormals.size());
    for (size_t f = 0; f < faces; ++f) {
        const Vector3& n = faceNormals[f];
        // Faces facing away or seen edge-on are skipped: a ray along -z keeps a face with normal
        // +z (dot -1) and skips one with normal -z (dot +1).
        if (n.dotProduct(ray.direction) >= kFacingLimit) {
            continue;
        }
        const uint32_t* t = &faceIndices[3 * f];
        const auto found =
            Math::intersects(ray, coordinates[t[0]], coordinates[t[1]], coordinates[t[2]]);
        if (!found.first) {
            continue;
        }
        hit = true;
        if (found.second < distance) {
            distance = found.second;
            normal = n;
        }
    }
    // When nothing is hit, distance stays FLT_MAX and point lies that far along the ray, so
    // callers must check the return value.
    point = ray.getPoint(distance);
    return hit;
}

bool ModelRepairData::pickFace(const Ray& ray, float& distance, Vector3& point, Vector3& normal) {
    distance = FLT_MAX;
    if (!Math::intersects(ray, boundingBox).first) {
        return false;
    }
    Face* nearest = nullptr;
    for (Face* f : faces) {
        // Unlike the flat arrays, there is no facing test here, so back faces can be picked too.
        if (f->flag & (FLAG_DELETED | FACE_HIDDEN)) {
            continue;
        }
        const auto found = Math::intersects(ray, pos(f->v[0]), pos(f->v[1]), pos(f->v[2]));
        if (found.first && (!nearest || found.second < distance)) {
            nearest = f;
            distance = found.second;
            normal = f->normal;
        }
    }
    point = ray.getPoint(distance);
    if (nearest) {
        // A miss leaves the previously picked face in place.
        pickedFace = nearest;
    }
    return nearest != nullptr;
}

bool ModelRepairData::pickFacePnt(Vector2 windowPoint, Vector3& position, float aspect,
                                  float nearPlane, float farPlane, const Matrix4& modelView) {
    std::vector<GLuint> buffer(kSelectEntries, 0);
    glSelectBuffer(kSelectEntries, buffer.data());
    // What the caller's drawing relies on, put back afterwards: both
    // matrices (not only the current mode's) and the point size.
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    GLfloat pointSize = 1.0f;
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    // In selection mode nothing is drawn; each point inside the pick region adds a hit record
    // instead.
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(kNameBase);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Applied before the perspective, so that only a 10 by 10 pixel region around the window point
    // is seen. The point is in GL window coordinates, with the origin at the bottom left.
    gluPickMatrix(windowPoint.x, windowPoint.y, kPickPixels, kPickPixels, viewport);
    gluPerspective(kFieldOfView, aspect, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    double view[16];
    Util::toGLMatrix(modelView, view);
    glMultMatrixd(view);

    glPointSize(kPickPointSize);
    for (const Vertex* v : vertices) {
        const Vector3& p = coordinates[v->coordIndex];
        // The name is loaded outside glBegin/glEnd, where the name stack cannot change.
        glLoadName(static_cast<GLuint>(v->id));
        glBegin(GL_POINTS);
        glVertex3f(p.x, p.y, p.z);
        glEnd();
    }
    glPopName();

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
    glPointSize(pointSize);
    glFlush();
    // Leaving selection mode returns the number of hits, or a negative count when the buffer
    // overflowed.
    const GLint hits = glRenderMode(GL_RENDER);
    if (hits <= 0) {
        return false; // nothing under the cursor, or more than the buffer holds
    }
    // The nearest record, the first on a tie.
    bool found = false;
    GLuint nearest = 0;
    GLuint id = 0;
    size_t at = 0;
    // Each record holds a name count, the minimum and maximum depth, then the names. With records
    // {1,500,520,7} and {1,300,310,9}, vertex 9 is chosen.
    for (GLint h = 0; h < hits && at + 3 <= buffer.size(); ++h) {
        const GLuint names = buffer[at];
        const GLuint minDepth = buffer[at + 1];
        if (names > 0 && at + 3 + names <= buffer.size() && (!found || minDepth < nearest)) {
            found = true;
            nearest = minDepth;
            id = buffer[at + 3];
        }
        at += 3 + names;
    }
    // The name is the vertex id and is used directly as an index into vertices.
    if (!found || id >= vertices.size()) {
        return false;
    }
    position = coordinates[vertices[id]->coordIndex];
    // Picking the same vertex again does not add it a second time.
    if (std::find(pickedPoints.begin(), pickedPoints.end(), id) == pickedPoints.end()) {
        pickedPoints.push_back(id);
    }
    return true;
}

std::string ModelRepairData::getPickedFaceInfo() const {
    if (!pickedFace) {
        return "no picked";
    }
    char text[160];
    std::snprintf(text, sizeof text, "ID:%d Vid: %d, %d, %d, Eid: %d, %d, %d", pickedFace->id,
                  pickedFace->v[0], pickedFace->v[1], pickedFace->v[2], pickedFace->e[0],
                  pickedFace->e[1], pickedFace->e[2]);
    return text;
}

bool ModelRepairData::delSelFace() {
    // An already deleted face is skipped, so its neighbours' adjacency is updated only once.
    if (pickedFace && !pickedFace->isDeleted()) {
        pickedFace->flag |= FLAG_DELETED;
        updateAdjFaceForDelFace({static_cast<uint32_t>(pickedFace->id)});
    }
    // The display lists are rebuilt even when nothing was picked; the result of that rebuild is
    // returned.
    return formNormalDisplayLists();
}

void ModelRepairData::addFace() {
    if (pickedPoints.size() != 3) {
        return;
    }
    const int a = static_cast<int>(pickedPoints[0]);
    const int b = static_cast<int>(pickedPoints[1]);
    const int c = static_cast<int>(pickedPoints[2]);
    // The picks are cleared before the repeated-corner check, so a bad triple is dropped and
    // picking starts over.
    pickedPoints.clear();
    if (a == b || c == a || c == b) {
        return;
    }
    // The corners keep the pick order, so the winding follows the order in which the vertices were
    // picked; no orientation step runs here.
    Face* face = appendFace(a, b, c);
    face->calNormal(coordinates);
    face->calPerimeter(coordinates);
    // Links the new face into the vertex, edge and face adjacency lists.
    updateTopologyForAddFace(std::vector<Face*>{face});
    formNormalDisplayLists();
}

bool ModelRepairData::hideFace() {
    if (pickedFace) {
        pickedFace->flag |= FACE_HIDDEN;
        // The neighbours across the face's edges are hidden along with it.
        for (const uint32_t g : pickedFace->adjFaces) {
            faces[g]->flag |= FACE_HIDDEN;
        }
    }
    return formNormalDisplayLists();
}

bool ModelRepairData::showAll() {
    for (Face* f : faces) {
        // Deleted faces keep their hidden bit; only live faces are shown again.
        if (!f->isDeleted()) {
            f->flag &= ~FACE_HIDDEN;
        }
    }
    return formNormalDisplayLists();
}

} // namespace qxrepair
