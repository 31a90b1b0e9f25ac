/*
 * Free-standing helpers used across the graph code. They cover ASCII trimming and case change,
 * path and name pieces, and sequence and suffix naming. They also convert between Matrix4 indexing
 * and the column-major arrays GLU takes, and compute bounding boxes of models, meshes and their
 * screen projections. Picking rays, plane and ray transforms and 2D polygon tests are here as
 * well. Most functions keep no state; the frame-size and support-type helpers read the Scene and
 * DataCache singletons, and the model type tests compare exact dynamic types.
 */
#include "graph/src/PublicFunc.h"

#include "graph/src/BindModel.h"
#include "graph/src/DataCache.h"
#include "graph/src/GcodeId.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/RenderMode.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "qxmesh/src/Mesh.h"

#include <GL/glu.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <typeinfo>

namespace graph {

namespace {

// The C-locale whitespace set, checked without any locale lookup.
bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Splits a model name at its last "." into base and extension (with the ".").
void splitExtension(const std::string& name, std::string& base, std::string& ext) {
    // Uses the last dot, so "a.b.stl" gives base "a.b" and extension ".stl"; a name without a dot
    // is all base.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        base = name;
        ext.clear();
    } else {
        base = name.substr(0, dot);
        ext = name.substr(dot);
    }
}

std::string insertBeforeExtension(const std::string& name, const std::string& infix) {
    std::string base, ext;
    splitExtension(name, base, ext);
    return base + infix + ext;
}

// Grows only the x and y range; the z of min and max is left alone.
void widen(qxmesh::Vector3& min, qxmesh::Vector3& max, double x, double y) {
    min.x = std::min(min.x, static_cast<float>(x));
    min.y = std::min(min.y, static_cast<float>(y));
    max.x = std::max(max.x, static_cast<float>(x));
    max.y = std::max(max.y, static_cast<float>(y));
}

void projectInto(const qxmesh::Vector3& p, const double* view, const double* projection,
                 const int* viewport, qxmesh::Vector3& min, qxmesh::Vector3& max) {
    double wx = 0, wy = 0, wz = 0;
    // Only window x and y are kept; depth is dropped.
    gluProject(p.x, p.y, p.z, view, projection, viewport, &wx, &wy, &wz);
    widen(min, max, wx, wy);
}

// Where the segment p-q crosses z = 0.
qxmesh::Vector3 plateCrossing(const qxmesh::Vector3& p, const qxmesh::Vector3& q) {
    const float dz = q.z - p.z;
    // p = (0, 0, 2) and q = (4, 0, -2) give dz = -4 and x = (0 - 8) / -4 = 2, so the crossing is
    // (2, 0, 0); dz must not be 0.
    return {(p.x * q.z - q.x * p.z) / dz, (p.y * q.z - q.y * p.z) / dz, 0.0f};
}

// Bit 0 of i picks x, bit 1 y, bit 2 z: i = 5 gives (max.x, min.y, max.z).
void aabbCorners(const qxmesh::AABB& box, qxmesh::Vector3 (&corners)[8]) {
    for (int i = 0; i < 8; ++i) {
        corners[i] =
            qxmesh::Vector3((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                            (i & 4) ? box.max.z : box.min.z);
    }
}

} // namespace

// Changes text in place and returns a copy of the result; all-space text becomes empty.
std::string PublicFunc::trim(std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isAsciiSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && isAsciiSpace(text[end - 1])) {
        --end;
    }
    text = text.substr(begin, end - begin);
    return text;
}

char* PublicFunc::trim(char* text) {
    return rightTrim(leftTrim(text));
}

char* PublicFunc::leftTrim(char* text) {
    if (!text) {
        return text;
    }
    char* p = text;
    while (*p && isAsciiSpace(*p)) {
        ++p;
    }
    if (p != text) {
        // Moves the rest down with its terminator, so the returned pointer is still text itself.
        std::memmove(text, p, std::strlen(p) + 1);
    }
    return text;
}

char* PublicFunc::rightTrim(char* text) {
    if (!text) {
        return text;
    }
    size_t len = std::strlen(text);
    while (len > 0 && isAsciiSpace(text[len - 1])) {
        --len;
    }
    text[len] = '\0';
    return text;
}

// ASCII letters only; other bytes, UTF-8 included, pass through unchanged.
std::string PublicFunc::toLower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string PublicFunc::toUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

// The part after the last dot, lowercased and without the dot: "Part.STL" gives "stl"; no dot
// gives an empty string.
std::string PublicFunc::getFileExt(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : toLower(path.substr(dot + 1));
}

// Splits at the last backslash only; with none, both this and getFilePath return the path
// unchanged.
std::string PublicFunc::getFileName(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PublicFunc::getFilePath(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// Local time as 8 date digits, a space and a 12-hour hh:mm:ss with no AM/PM marker, 17 characters;
// strftime's returned count gives the length.
std::string PublicFunc::getTimeString() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The POSIX reentrant form, filling local rather than a shared static buffer.
    localtime_r(&now, &local);
    char text[64];
    const size_t n = std::strftime(text, sizeof(text), "%Y%m%d %I:%M:%S", &local);
    return std::string(text, n);
}

qxmesh::AABB PublicFunc::getModelAABB(const std::vector<std::shared_ptr<Model>>& models,
                                      bool withSupports) {
    // Starts from the invalid box, so an empty list returns it unchanged.
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& model : models) {
        box.merge(withSupports ? model->allAABB() : model->aabb());
    }
    return box;
}

qxmesh::AABB PublicFunc::getModelAABB(const std::vector<std::shared_ptr<MeshModel>>& models) {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& model : models) {
        box.merge(model->allAABB());
    }
    return box;
}

qxmesh::AABB PublicFunc::getSupportAABB(const std::vector<std::shared_ptr<Model>>& models) {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& model : models) {
        box.merge(model->supportAABB());
    }
    return box;
}

void PublicFunc::getNestExtruerFlags(const std::vector<std::shared_ptr<Model>>& models, bool& left,
                                     bool& right) {
    left = false;
    right = false;
    // A group counts through its members: their own extruders and supports
    // are what gets printed, the group's own extruder and support list are not.
    for (const auto& model : allModels(models)) {
        left = left || model->extruder() == ET_LEFT || model->hasSupport(ET_LEFT);
        right = right || model->extruder() == ET_RIGHT || model->hasSupport(ET_RIGHT);
    }
}

// "part.stl" with 3 gives "part-3.stl"; a sequence of 0 or less leaves the name as it is.
std::string PublicFunc::makeSequenceName(const std::string& name, int sequence) {
    if (sequence <= 0) {
        return name;
    }
    return insertBeforeExtension(name, "-" + std::to_string(sequence));
}

// Reverses makeSequenceName: "part-3.stl" gives "part.stl" and 3. With no dash, or with non-digits
// after the last one, the name comes back whole with sequence 0.
void PublicFunc::extractSequenceName(const std::string& fullName, std::string& name,
                                     int& sequence) {
    sequence = 0;
    std::string base, ext;
    splitExtension(fullName, base, ext);
    const size_t dash = base.rfind('-');
    if (dash != std::string::npos) {
        const std::string digits = base.substr(dash + 1);
        if (std::all_of(digits.begin(), digits.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            // The number is read with its prefix deciding the base (a leading 0 is octal).
            const long value = std::strtol(digits.c_str(), nullptr, 0);
            // strtol saturates at LONG_MAX; the clamp keeps the result within int.
            sequence = static_cast<int>(std::min<long>(value, INT_MAX));
            name = base.substr(0, dash) + ext;
            return;
        }
    }
    name = fullName;
}

// The suffix goes before the extension: "part.stl" becomes "part-cut.stl"; the bind and split
// names work the same way.
std::string PublicFunc::makeCutName(const std::string& name) {
    return insertBeforeExtension(name, "-cut");
}

std::string PublicFunc::makeBindName(const std::string& name) {
    return insertBeforeExtension(name, "-bind");
}

std::string PublicFunc::makeSplitName(const std::string& name) {
    return insertBeforeExtension(name, "-split");
}

// Column-major output: matrix[r][c] lands at glmat[4 * c + r], so matrix[0][3] goes to glmat[12].
void PublicFunc::toGLMatrix(const qxmesh::Matrix4& matrix, double* glmat) {
    assert(glmat && "glmat");
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            glmat[c * 4 + r] = matrix[r][c];
        }
    }
}

void PublicFunc::toGLMatrix(const qxmesh::Matrix4& matrix, float* glmat) {
    assert(glmat && "glmat");
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            glmat[c * 4 + r] = matrix[r][c];
        }
    }
}

// Reverses toGLMatrix, narrowing each value to float.
qxmesh::Matrix4 PublicFunc::toMatrix(const double* glmat) {
    assert(glmat && "glmat");
    qxmesh::Matrix4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m[r][c] = static_cast<float>(glmat[c * 4 + r]);
        }
    }
    return m;
}

qxmesh::Matrix4 PublicFunc::toMatrix(const float* glmat) {
    assert(glmat && "glmat");
    qxmesh::Matrix4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m[r][c] = glmat[c * 4 + r];
        }
    }
    return m;
}

// Boxes the eight transformed corners, so after a rotation the result encloses the turned box and
// can be larger than a box fitted to the shape itself.
qxmesh::AABB PublicFunc::transformBox(const qxmesh::Matrix4& matrix, const qxmesh::AABB& box) {
    qxmesh::Vector3 corners[8];
    aabbCorners(box, corners);
    qxmesh::AABB out = qxmesh::AABB::invalid;
    for (const auto& corner : corners) {
        out.merge(matrix * corner);
    }
    return out;
}

// Each vertex is transformed and merged; an empty list gives the invalid box.
qxmesh::AABB PublicFunc::calcAABB(const std::vector<qxmesh::Vector3>& vertices,
                                  const qxmesh::Matrix4& matrix) {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& v : vertices) {
        box.merge(matrix * v);
    }
    return box;
}

// Screen box of the placed mesh's part at or above z = 0. Triangles wholly below are skipped,
// those wholly above are projected at their corners, and those that straddle are cut at z = 0
// first. A null mesh returns the invalid box.
qxmesh::AABB PublicFunc::calcProjectionAABB(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                            const qxmesh::Matrix4& model,
                                            const qxmesh::Matrix4& view, const double* projection,
                                            const int* viewport) {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    if (!mesh) {
        return box;
    }
    std::vector<qxmesh::Vector3> placed;
    placed.reserve(mesh->vertices.size());
    for (const auto& v : mesh->vertices) {
        // Each vertex is placed once, since several faces can share it.
        placed.push_back(model * v);
    }
    double glView[16];
    toGLMatrix(view, glView);
    auto project = [&](const qxmesh::Vector3& p) {
        projectInto(p, glView, projection, viewport, box.min, box.max);
    };
    const size_t faces = mesh->faceCount();
    for (size_t f = 0; f < faces; ++f) {
        if (!mesh->faceInRange(f)) {
            continue;
        }
        qxmesh::Vector3 c[3] = {placed[mesh->indices[3 * f]], placed[mesh->indices[3 * f + 1]],
                                placed[mesh->indices[3 * f + 2]]};
        const int above = (c[0].z >= 0) + (c[1].z >= 0) + (c[2].z >= 0);
        if (above == 0) {
            continue;
        }
        if (above == 3) {
            project(c[0]);
            project(c[1]);
            project(c[2]);
            continue;
        }
        // Sorted ascending, so top is at or above 0 and low is below; each crossing therefore
        // divides by a non-zero dz.
        sortVertexByZ(c[0], c[1], c[2]);
        const qxmesh::Vector3& low = c[0];
        const qxmesh::Vector3& mid = c[1];
        const qxmesh::Vector3& top = c[2];
        project(top);
        project(plateCrossing(top, low));
        // With one corner above, the kept piece is top plus its two crossings. With two above, it
        // is the quad of top, mid and their crossings toward low.
        if (mid.z < 0) {
            project(plateCrossing(top, mid));
        } else {
            project(mid);
            project(plateCrossing(mid, low));
        }
    }
    // Only the window rectangle is meaningful; z keeps the start values.
    box.min.z = FLT_MAX;
    box.max.z = -FLT_MAX;
    return box;
}

void PublicFunc::calcProjectionAABB(const qxmesh::Vector3& point, const double* view,
                                    const double* projection, const int* viewport,
                                    qxmesh::Vector3& min, qxmesh::Vector3& max) {
    projectInto(point, view, projection, viewport, min, max);
}

// Three compare-swaps leave a.z <= b.z <= c.z.
void PublicFunc::sortVertexByZ(qxmesh::Vector3& a, qxmesh::Vector3& b, qxmesh::Vector3& c) {
    if (b.z < a.z) {
        std::swap(a, b);
    }
    if (c.z < b.z) {
        std::swap(b, c);
    }
    if (b.z < a.z) {
        std::swap(a, b);
    }
}

qxmesh::Ray PublicFunc::getRay(const qxmesh::Vector2& point, const qxmesh::Matrix4& view,
                               const int* viewport, const double* projection) {
    qxmesh::Ray ray(qxmesh::Vector3::zero, qxmesh::Vector3::unitX);
    // Window coordinates: gluUnProject takes the viewport's offset off itself.
    const double x = static_cast<int>(point.x);
    const double y = static_cast<int>(point.y);
    double glView[16];
    toGLMatrix(view, glView);
    double nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    // Depths 0 and 1 unproject onto the near and far clip planes; the ray starts on the near plane
    // and points toward the far one.
    gluUnProject(x, y, 0.0, glView, projection, viewport, &nx, &ny, &nz);
    gluUnProject(x, y, 1.0, glView, projection, viewport, &fx, &fy, &fz);
    ray.origin =
        qxmesh::Vector3(static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz));
    ray.direction = qxmesh::Vector3(static_cast<float>(fx - nx), static_cast<float>(fy - ny),
                                    static_cast<float>(fz - nz));
    ray.direction.normalise();
    return ray;
}

qxmesh::Ray PublicFunc::transformRay(const qxmesh::Ray& ray, const qxmesh::Matrix4& matrix) {
    const qxmesh::Vector3 origin = matrix * ray.origin;
    // A point 100 units along the ray is mapped too, and the direction is rebuilt from the two
    // images, so scale in the matrix still gives a unit direction.
    const qxmesh::Vector3 far = matrix * (ray.origin + ray.direction * 100.0f);
    return qxmesh::Ray(origin, (far - origin).normalisedCopy());
}

qxmesh::Plane PublicFunc::transformPlane(const qxmesh::Plane& plane,
                                         const qxmesh::Matrix4& matrix) {
    // The plane is moved by the inverse of matrix: its point is mapped by inverse, and its normal
    // by the inverse-transpose of inverse's 3x3 block, which keeps the normal perpendicular.
    const qxmesh::Matrix4 inverse = matrix.inverse();
    const qxmesh::Matrix3 block = inverse.extract3x3Matrix();
    qxmesh::Vector3 normal = block.inverse(0.001f).transpose() * plane.normal;
    normal.normalise();
    return qxmesh::Plane(normal, inverse * plane.getPointOnPlane());
}

// Inverse-transpose of the upper 3x3 block, which carries normals correctly under non-uniform
// scale.
qxmesh::Matrix3 PublicFunc::getNormalMatrix(const qxmesh::Matrix4& matrix) {
    return matrix.extract3x3Matrix().inverse(0.001f).transpose();
}

qxmesh::Vector3 PublicFunc::sceneToViewport(const qxmesh::Vector3& point,
                                            const qxmesh::Matrix4& view, const double* projection,
                                            const int* viewport) {
    double glView[16];
    toGLMatrix(view, glView);
    double wx = 0, wy = 0, wz = 0;
    // Returns window x, y and depth.
    gluProject(point.x, point.y, point.z, glView, projection, viewport, &wx, &wy, &wz);
    return {static_cast<float>(wx), static_cast<float>(wy), static_cast<float>(wz)};
}

void PublicFunc::projectAABB(const qxmesh::AABB& box, const qxmesh::Matrix4& view,
                             const double* projection, const int* viewport, qxmesh::Vector2& min,
                             qxmesh::Vector2& max) {
    double glView[16];
    toGLMatrix(view, glView);
    qxmesh::Vector3 corners[8];
    aabbCorners(box, corners);
    // Starts from the widest empty range; z is not used.
    qxmesh::Vector3 lo(FLT_MAX, FLT_MAX, 0), hi(-FLT_MAX, -FLT_MAX, 0);
    for (const auto& corner : corners) {
        projectInto(corner, glView, projection, viewport, lo, hi);
    }
    min = qxmesh::Vector2(lo.x, lo.y);
    max = qxmesh::Vector2(hi.x, hi.y);
}

// Winding-number test: an upward edge with the point on its left adds one, and a downward edge
// with the point on its right takes one away. The half-open y ranges count a shared vertex once.
// Edges join only neighbouring entries, so a closed ring needs its first point repeated at the
// end.
bool PublicFunc::isPointInPolygon(const qxmesh::Vector2& point,
                                  const std::vector<qxmesh::Vector2>& polygon) {
    int winding = 0;
    for (size_t i = 0; i + 1 < polygon.size(); ++i) {
        const qxmesh::Vector2& p = polygon[i];
        const qxmesh::Vector2& q = polygon[i + 1];
        const float side = (q.x - p.x) * (point.y - p.y) - (point.x - p.x) * (q.y - p.y);
        if (p.y <= point.y && point.y < q.y) {
            if (side > 0) {
                ++winding;
            }
        } else if (q.y <= point.y && point.y < p.y) {
            if (side < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

bool PublicFunc::isPolygonClockwise(const std::vector<qxmesh::Vector2>& polygon) {
    if (polygon.size() < 3) {
        return false;
    }
    // Shoelace sum with the wrap-around edge: the square (0,0), (0,1), (1,1), (1,0) gives -2, so
    // it is clockwise.
    float sum = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const qxmesh::Vector2& p = polygon[i];
        const qxmesh::Vector2& q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - p.y * q.x;
    }
    return sum < 0;
}

int PublicFunc::currentSupportType() {
    const DataCache& cache = *Singleton<DataCache>::instance();
    // Support edit mode uses the edit parameters; any other mode uses the normal ones.
    return Singleton<Scene>::instance()->renderMode() == RM_SUPPORT_EDIT
               ? cache.editSupportParam().type
               : cache.supportParam().type;
}

qxmesh::Vector2 PublicFunc::frameSize() {
    Scene* scene = Singleton<Scene>::instance();
    const qxmesh::Vector3 size = scene->frameSize();
    float w = size.x;
    // Width 300 with a middle space of 20 gives 140 per copy; a side space of 10 with both
    // extruders in use then leaves 120.
    if (scene->frameMode() == FM_DUPLICATE || scene->frameMode() == FM_MIRROR) {
        w = (w - scene->dittoMidSpace()) * 0.5f;
    }
    const float s = scene->extruderSideSpace();
    if (!(s == 0.0f)) {
        bool left = false, right = false;
        getNestExtruerFlags(scene->getModels(), left, right);
        w -= s * static_cast<float>(int(left) + int(right));
    }
    return {w, size.y};
}

qxmesh::Vector3 PublicFunc::frameCenter() {
    Scene* scene = Singleton<Scene>::instance();
    const float s = scene->extruderSideSpace();
    if (s == 0.0f) {
        return qxmesh::Vector3::zero;
    }
    bool left = false, right = false;
    getNestExtruerFlags(scene->getModels(), left, right);
    // Only the left extruder in use moves the centre by -s/2 on x, only the right by +s/2; both or
    // neither give the origin.
    if (left && !right) {
        return {-0.5f * s, 0.0f, 0.0f};
    }
    if (right && !left) {
        return {0.5f * s, 0.0f, 0.0f};
    }
    return qxmesh::Vector3::zero;
}

GcodeModel* PublicFunc::getGcodeFromGcodeId(const GcodeId& id) {
    return id.gcodeModel.get();
}

bool PublicFunc::isMeshModel(const std::shared_ptr<Model>& model) {
    assert(model && "model");
    // An exact type match: a class derived from MeshModel does not count. model must not be null.
    return typeid(*model) == typeid(MeshModel);
}

bool PublicFunc::isSlcModel(const std::shared_ptr<Model>& model) {
    assert(model && "model");
    return typeid(*model) == typeid(SlcModel);
}

std::shared_ptr<MeshModel> PublicFunc::modelToMeshModel(const std::shared_ptr<Model>& model) {
    // Null when the model is not a MeshModel.
    return std::dynamic_pointer_cast<MeshModel>(model);
}

std::shared_ptr<SlcModel> PublicFunc::modelToSlcModel(const std::shared_ptr<Model>& model) {
    return std::dynamic_pointer_cast<SlcModel>(model);
}

// Every entry must be a mesh model; the assert is the only check.
std::vector<std::shared_ptr<MeshModel>>
PublicFunc::modelToMeshModel(const std::vector<std::shared_ptr<Model>>& models) {
    std::vector<std::shared_ptr<MeshModel>> out;
    out.reserve(models.size());
    for (const auto& model : models) {
        auto ptr = modelToMeshModel(model);
        assert(ptr && "ptr");
        out.push_back(std::move(ptr));
    }
    return out;
}

bool PublicFunc::isBindModel(const std::shared_ptr<Model>& model) {
    assert(model && "model");
    return typeid(*model) == typeid(BindModel);
}

std::shared_ptr<BindModel> PublicFunc::modelToBindModel(const std::shared_ptr<Model>& model) {
    return std::dynamic_pointer_cast<BindModel>(model);
}

// Flattens one level: each bind model is replaced by its members in order, and every other entry,
// null included, is copied as is.
std::vector<std::shared_ptr<Model>>
PublicFunc::allModels(const std::vector<std::shared_ptr<Model>>& models) {
    std::vector<std::shared_ptr<Model>> out;
    out.reserve(models.size());
    for (const auto& model : models) {
        if (model && isBindModel(model)) {
            const auto& members = static_cast<const BindModel&>(*model).models();
            out.insert(out.end(), members.begin(), members.end());
        } else {
            out.push_back(model);
        }
    }
    return out;
}

std::shared_ptr<BindModel>
PublicFunc::bindModels(const std::vector<std::shared_ptr<Model>>& models) {
    // Flattens first, so binding a selection that holds groups makes one group of all their
    // members.
    return std::make_shared<BindModel>(allModels(models));
}

} // namespace graph
