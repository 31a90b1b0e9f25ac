/*
 * Static helpers for the repair code: in-place trimming of C strings, string and file-name calls
 * passed on to the mesh library, logging, conversion of matrices for OpenGL, bounding boxes of
 * models and of transformed boxes, and pick rays from window points. getRay reads the viewport and
 * projection of the current OpenGL context, so it must run while one is current.
 */
#include "qxrepair/src/core/Util.h"

#include "qxmesh/src/MeshLog.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxrepair/src/core/FaceModel.h"
#include "qxrepair/src/core/ModelData.h"
#include "qxrepair/src/core/ModelDataInfo.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>

namespace qxrepair {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A window coordinate truncated to a whole pixel. A point that is not a number
// counts as 0 and one beyond the int range stays at its end, where a plain
// cast would be undefined.
int windowPixel(float v) {
    if (std::isnan(v))
        return 0;
    if (v >= 2147483648.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int>(v);
}
} // namespace

char* Util::leftTrim(char* s) {
    if (!s)
        return s;
    size_t skip = 0;
    while (isBlank(s[skip]))
        ++skip;
    // memmove because the source and destination overlap; the +1 carries the terminator along.
    if (skip > 0)
        std::memmove(s, s + skip, std::strlen(s + skip) + 1);
    return s;
}

char* Util::rightTrim(char* s) {
    if (!s)
        return s;
    size_t len = std::strlen(s);
    while (len > 0 && isBlank(s[len - 1]))
        --len;
    // A string of nothing but blanks ends up empty.
    s[len] = '\0';
    return s;
}

char* Util::trim(char* s) {
    // Trimming the right end first leaves less text for leftTrim to shift.
    return leftTrim(rightTrim(s));
}

// The mesh library's: plain ASCII case mapping, whatever the locale.
std::string Util::toUpper(const std::string& s) {
    return qxmesh::MeshUtils::toUpper(s);
}

std::string Util::toLower(const std::string& s) {
    return qxmesh::MeshUtils::toLower(s);
}

std::string Util::getFileExt(const std::string& path) {
    return qxmesh::MeshUtils::getFileExt(path);
}

std::string Util::getFilePath(const std::string& path) {
    return qxmesh::MeshUtils::getFilePath(path);
}

std::string Util::getTimeString() {
    return qxmesh::MeshUtils::getTimeString();
}

void Util::toGLMatrix(const Matrix4& matrix, double* glmat) {
    assert(glmat);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            glmat[c * 4 + r] = matrix.m[r][c];
}

void Util::printLog(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The variadic arguments go on as a va_list, which is ended here after the call returns.
    qxmesh::logPrintAt(file, line, format, args);
    va_end(args);
}

AABB Util::getTransformedAABB(const ModelDataInfo& dataInfo) {
    assert(dataInfo.data);
    // Starting from the invalid box lets the first merge take the first point as it is.
    AABB box = AABB::invalidAABB;
    for (const Vector3& p : dataInfo.data->coordinates) {
        // Each coordinate is transformed before merging, which gives a tighter box than
        // transforming the model's box with transformBox.
        const Vector3 q = dataInfo.matrix * p;
        box.merge(AABB(q, q));
    }
    return box;
}

AABB Util::getModelAABB(const std::vector<FaceModel*>& models) {
    AABB box = AABB::invalidAABB;
    for (const FaceModel* model : models)
        if (model)
            box.merge(model->getAABB());
    return box;
}

Ray Util::getRay(const Vector2& windowPoint, const Matrix4& modelView) {
    GLint viewport[4];
    GLdouble projection[16];
    GLdouble view[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    toGLMatrix(modelView, view);
    // The window point is cut to a whole pixel and made relative to the viewport's corner.
    const double wx = double(windowPixel(windowPoint.x)) - double(viewport[0]);
    const double wy = double(windowPixel(windowPoint.y)) - double(viewport[1]);
    GLdouble nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    // Depths 0 and 1 unproject onto the near and far planes; the ray runs from the near point
    // towards the far one.
    gluUnProject(wx, wy, 0.0, view, projection, viewport, &nx, &ny, &nz);
    gluUnProject(wx, wy, 1.0, view, projection, viewport, &fx, &fy, &fz);
    const Vector3 origin(static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz));
    Vector3 direction =
        Vector3(static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(fz)) - origin;
    direction.normalise();
    return Ray(origin, direction);
}

Ray Util::transformRay(const Ray& ray, const Matrix4& matrix) {
    // A second point, 100 units along the ray, is mapped as well, so the direction also goes
    // through the inverse, translation included, and the difference is normalised.
    const Matrix4 inv = matrix.inverse();
    const Vector3 origin = inv * ray.origin;
    Vector3 direction = inv * (ray.origin + ray.direction * 100.0f) - origin;
    direction.normalise();
    return Ray(origin, direction);
}

AABB Util::transformBox(const Matrix4& matrix, const AABB& box) {
    AABB out = AABB::invalidAABB;
    const Vector3& lo = box.getMin();
    const Vector3& hi = box.getMax();
    // Bits 0, 1 and 2 of corner pick the high end on x, y and z; corner 5 is (hi.x, lo.y, hi.z).
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                        (corner & 4) ? hi.z : lo.z);
        const Vector3 q = matrix * p;
        out.merge(AABB(q, q));
    }
    return out;
}

Matrix3 Util::getNormalMatrix(const Matrix4& matrix) {
    // The inverse-transpose of the upper 3x3 keeps normals perpendicular to surfaces under
    // non-uniform scaling.
    return matrix.upper3x3().Inverse(1e-6f).Transpose();
}

} // namespace qxrepair
