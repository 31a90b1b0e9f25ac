/*
 * Compiles the model's triangles into OpenGL display lists: filled triangles split into chunks,
 * and outlines in one list. The getters build the lists lazily when they are empty. On an OpenGL
 * failure the error is logged and the partly built family of lists is deleted. The bounding box
 * and centring work directly on the stored coordinates.
 */
#include "qxrepair/src/core/ModelData.h"

#include "qxmesh/src/Log.h"

#include <GL/gl.h>

#include <cfloat>
#include <cstdio>

namespace qxrepair {

namespace {

// Faces per display list: big lists fail on small graphics memories.
constexpr size_t kFacesPerList = 10000;

void logGLError(unsigned int code, const std::string& text) {
    qxmesh::logAt(qxmesh::LogLevel::Error, "GL Error: Error Code(%u), Error Message(%s)\n", code,
                  text.c_str());
}

void deleteLists(std::vector<unsigned int>& ids) {
    // Zero ids and ids that are no longer lists are skipped; the vector is emptied either way.
    for (const unsigned int id : ids)
        if (id != 0 && glIsList(id))
            glDeleteLists(id, 1);
    ids.clear();
}

} // namespace

ModelData::ModelData() = default;

ModelData::~ModelData() = default;

unsigned int ModelData::getGLError(std::string& text) {
    // glGetError returns and clears one pending error flag; for GL_NO_ERROR or codes not listed,
    // text is left as it was.
    const GLenum code = glGetError();
    switch (code) {
    case GL_INVALID_ENUM:
        text = "OpenGL Error:  GL_INVALID_ENUM";
        break;
    case GL_INVALID_VALUE:
        text = "OpenGL Error:  GL_INVALID_VALUE";
        break;
    case GL_STACK_OVERFLOW:
        text = "OpenGL Error:  GL_STACK_OVERFLOW";
        break;
    case GL_STACK_UNDERFLOW:
        text = "OpenGL Error:  GL_STACK_UNDERFLOW";
        break;
    case GL_OUT_OF_MEMORY:
        text = "OpenGL Error:  GL_OUT_OF_MEMORY\nModel is too large to render on your graphics "
               "card.\nAttemping To Draw Sparse Triangles.";
        break;
    case 0x0506: // GL_INVALID_FRAMEBUFFER_OPERATION
        text = "OpenGL Error:  GL_INVALID_FRAMEBUFFER_OPERATION";
        break;
    default:
        break;
    }
    return code;
}

bool ModelData::failDisplayLists(unsigned int code, const std::string& text, bool outline) {
    // Code 0 means glGenLists gave no id, so there is no GL error to report. Only the family being
    // built is cleared, and the result is always false so callers can return it directly.
    if (code != 0)
        logGLError(code, text);
    else
        qxmesh::logAt(qxmesh::LogLevel::Error, "ModelData: Failed to Gen Display List.\n");
    if (outline)
        clearNormalOutlineDisplayList();
    else
        clearNormalDisplayList();
    return false;
}

namespace {
// Indices that lie beyond the coordinates would make OpenGL read past the array.
bool indicesValid(const ModelData& data) {
    for (const uint32_t i : data.faceIndices) {
        // coordinates holds one Vector3 per vertex, so indices are compared against the point
        // count.
        if (i >= data.coordinates.size()) {
            qxmesh::logAt(qxmesh::LogLevel::Error,
                          "ModelData: face index beyond the coordinates.\n");
            return false;
        }
    }
    return true;
}

void sendFace(const ModelData& data, size_t face, bool normalPerVertex) {
    // A face with no stored normal gets a default-constructed Vector3.
    const Vector3 n = face < data.faceNormals.size() ? data.faceNormals[face] : Vector3();
    if (!normalPerVertex)
        glNormal3f(n.x, n.y, n.z);
    for (size_t k = 0; k < 3; ++k) {
        // In per-vertex mode the same face normal is repeated before every vertex, so shading
        // stays flat in both modes.
        if (normalPerVertex)
            glNormal3f(n.x, n.y, n.z);
        const Vector3& p = data.coordinates[data.faceIndices[3 * face + k]];
        glVertex3f(p.x, p.y, p.z);
    }
}

// Starts compiling a new list of `mode` primitives; false when OpenGL has no
// list id to give.
bool openList(std::vector<unsigned int>& ids, GLenum mode) {
    const GLuint id = glGenLists(1);
    if (id == 0)
        return false;
    // The id is recorded before compiling starts, so a later failure still deletes it.
    ids.push_back(id);
    glNewList(id, GL_COMPILE);
    glBegin(mode);
    return true;
}

// Ends the primitive and the list; returns the OpenGL error, with its text.
unsigned int closeList(std::string& text) {
    glEnd();
    glEndList();
    return ModelData::getGLError(text);
}
} // namespace

bool ModelData::formNormalDisplayLists() {
    clearNormalDisplayList();
    if (!indicesValid(*this))
        return false;
    if (!openList(normalDisplayIds, GL_TRIANGLES))
        return failDisplayLists(0, std::string(), false);
    const size_t faceCount = faceIndices.size() / 3;
    std::string text;
    for (size_t i = 0; i < faceCount; ++i) {
        sendFace(*this, i, true);
        // A list closes after face i when i is a positive multiple of 10000, so the first list
        // holds faces 0-10000 and later ones 10000 each; 25000 faces make 3 lists. With no faces,
        // one empty list is compiled.
        if (i > 0 && i % kFacesPerList == 0) {
            const unsigned int code = closeList(text);
            if (code != GL_NO_ERROR)
                return failDisplayLists(code, text, false);
            if (!openList(normalDisplayIds, GL_TRIANGLES))
                return failDisplayLists(0, std::string(), false);
        }
    }
    const unsigned int code = closeList(text);
    if (code != GL_NO_ERROR)
        return failDisplayLists(code, text, false);
    return true;
}

bool ModelData::formNormalOutlineDisplayLists() {
    clearNormalOutlineDisplayList();
    if (!indicesValid(*this))
        return false;
    if (!openList(outlineDisplayIds, GL_LINES))
        return failDisplayLists(0, std::string(), true);
    const size_t faceCount = faceIndices.size() / 3;
    // All faces go into a single list here, with the normal sent once per face.
    for (size_t i = 0; i < faceCount; ++i)
        sendFace(*this, i, false);
    std::string text;
    const unsigned int code = closeList(text);
    if (code != GL_NO_ERROR)
        return failDisplayLists(code, text, true);
    return true;
}

void ModelData::clearNormalDisplayList() {
    deleteLists(normalDisplayIds);
}

void ModelData::clearNormalOutlineDisplayList() {
    deleteLists(outlineDisplayIds);
}

const std::vector<unsigned int>& ModelData::getNormalDisplayIndex() {
    // An empty vector, including one left by a failed build, triggers a rebuild, so every call
    // retries. Lists that are not empty are reused, so they must be cleared after the geometry
    // changes.
    if (normalDisplayIds.empty())
        formNormalDisplayLists();
    return normalDisplayIds;
}

const std::vector<unsigned int>& ModelData::getNormalOutlineDisplayIndex() {
    if (outlineDisplayIds.empty())
        formNormalOutlineDisplayLists();
    return outlineDisplayIds;
}

void ModelData::clear() {
    clearNormalDisplayList();
    clearNormalOutlineDisplayList();
    // Swapping with temporaries frees the memory as well as the size.
    std::vector<Vector3>().swap(coordinates);
    std::vector<Vector3>().swap(faceNormals);
    std::vector<uint32_t>().swap(faceIndices);
}

void ModelData::updateBoundingBox() {
    // With no coordinates the box stays inverted, from FLT_MAX down to -FLT_MAX.
    Vector3 lo(FLT_MAX, FLT_MAX, FLT_MAX);
    Vector3 hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (const Vector3& p : coordinates) {
        for (int a = 0; a < 3; ++a) {
            if (p[a] < lo[a])
                lo[a] = p[a];
            if (p[a] > hi[a])
                hi[a] = p[a];
        }
    }
    boundingBox = AABB(lo, hi);
}

void ModelData::centerModel() {
    // Uses the stored box, so updateBoundingBox must run after the coordinates change. The box is
    // shifted rather than recomputed, so a box from 0 to 4 with centre 2 becomes -2 to 2.
    const Vector3 center = boundingBox.getCenter();
    for (Vector3& p : coordinates)
        p -= center;
    boundingBox = AABB(boundingBox.getMin() - center, boundingBox.getMax() - center);
}

} // namespace qxrepair
