/*
 * Draws a shared mesh and answers picks against it. Below bufferFaces() faces, the mesh is
 * compiled into display lists of FACES_PER_LIST faces each. At or above that count, it is uploaded
 * as one vertex buffer and one index buffer. Both kinds of ids, and the destroy callback that
 * frees them, are stored on the mesh, so every RenderMesh holding that mesh reuses them. render()
 * takes the buffers if there are any, then the lists, and otherwise builds and draws in one pass.
 * pointPick tests a ray against faces turned towards it; rectanglePick projects faces to the
 * window with Projector after a quick rejection on the mesh's projected box.
 */
#include "graph/src/RenderMesh.h"

#include "qxmesh/src/Log.h"

#include "graph/src/Color.h"
#include "graph/src/DisplayLists.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Vector2.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <limits>

namespace graph {

namespace bg = boost::geometry;

namespace {

// Passed with __LINE__ to the log and to the list and buffer helpers, so a failure names this file
// and line.
const char* const kSource = "src/RenderMesh";

// Below this many faces lists compile in well under a tenth of a second and
// draw with the normals of the mesh in any state of the pipeline.
const size_t kBufferFaces = 50000;
// 0 means the constant applies; being atomic, a test may set it on one thread while another reads
// it.
std::atomic<size_t> bufferFacesForTests{0};
// Whole faces, each index of a call counted by a GLsizei.
const size_t kIndicesPerDraw = size_t(std::numeric_limits<GLsizei>::max()) / 3 * 3;
std::atomic<size_t> indicesPerDrawForTests{0};

// Positions in the two-element id vector; BUFFER_COUNT (2) is also the count given to
// glGenBuffers.
enum { VERTEX_BUFFER, INDEX_BUFFER, BUFFER_COUNT };

typedef bg::model::d2::point_xy<double> Point2;
typedef bg::model::box<Point2> Box2;
typedef bg::model::segment<Point2> Segment2;

// Window coordinates of points as gluProject computes them, with the
// model-view and projection multiplied once.
class Projector {
public:
    // Stores projection x modelView as one matrix, so each point costs a single product. The
    // OpenGL projection array is column-major, so element (row, k) is projection[k * 4 + row],
    // while modelView.m is read as [row][column].
    Projector(const qxmesh::Matrix4& modelView, const double* projection, const int* viewport)
        : m_viewport(viewport) {
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                double sum = 0.0;
                for (int k = 0; k < 4; ++k) // projection is column-major
                    sum += projection[k * 4 + row] * static_cast<double>(modelView.m[k][col]);
                m_pmv[row][col] = sum;
            }
        }
    }

    // False when the point lies in the eye plane (w = 0), as gluProject.
    bool project(const qxmesh::Vector3& p, Point2& out) const {
        // c holds the clip coordinates (x, y, z, w) of p.
        double c[4];
        for (int row = 0; row < 4; ++row)
            c[row] =
                m_pmv[row][0] * p.x + m_pmv[row][1] * p.y + m_pmv[row][2] * p.z + m_pmv[row][3];
        // Only an exact zero is refused; a w near zero still yields very large window coordinates.
        if (c[3] == 0.0)
            return false;
        const double x = c[0] / c[3];
        const double y = c[1] / c[3];
        // Maps normalized x in [-1, 1] onto the viewport. With viewport {0, 0, 800, 600}, x = 0
        // gives 0 + 800 * 0.5 = 400.
        out = Point2(m_viewport[0] + m_viewport[2] * (x * 0.5 + 0.5),
                     m_viewport[1] + m_viewport[3] * (y * 0.5 + 0.5));
        return true;
    }

private:
    double m_pmv[4][4];
    // Only the pointer is kept, so the caller's viewport array must outlive the Projector.
    const int* m_viewport;
};

// The z component of (a - o) x (b - o): positive when o, a, b turn counter-clockwise with y up,
// negative when they turn clockwise, zero when collinear.
double cross(const Point2& o, const Point2& a, const Point2& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Inside or on an edge, either winding.
bool inTriangle(const Point2& p, const Point2& a, const Point2& b, const Point2& c) {
    // Each value is the side of one edge that p lies on. Zero, for a point on the edge line,
    // counts as neither sign, which is why edges count as inside.
    const double d1 = cross(a, b, p);
    const double d2 = cross(b, c, p);
    const double d3 = cross(c, a, p);
    const bool hasNegative = d1 < 0.0 || d2 < 0.0 || d3 < 0.0;
    const bool hasPositive = d1 > 0.0 || d2 > 0.0 || d3 > 0.0;
    return !(hasNegative && hasPositive);
}

bool inBox(const Point2& p, const Box2& box) {
    return p.x() >= box.min_corner().x() && p.x() <= box.max_corner().x() &&
           p.y() >= box.min_corner().y() && p.y() <= box.max_corner().y();
}

// Three cases cover every overlap. An edge crossing the box catches partial overlap, a box corner
// inside the triangle catches a box wholly inside it, and vertex a inside the box catches a
// triangle wholly inside the box.
bool triangleMeetsBox(const Point2& a, const Point2& b, const Point2& c, const Box2& box) {
    return bg::intersects(Segment2(a, b), box) || bg::intersects(Segment2(b, c), box) ||
           bg::intersects(Segment2(c, a), box) || inTriangle(box.min_corner(), a, b, c) ||
           inBox(a, box);
}

// The faces [first, end) with their normals, inside glBegin(GL_TRIANGLES). A
// face that names a missing vertex is not drawn.
void emitFaces(const qxmesh::Mesh& mesh, size_t first, size_t end) {
    // Stands in for the normal of faces beyond the end of the normals array.
    const qxmesh::Vector3 noNormal;
    for (size_t face = first; face < end; ++face) {
        if (!mesh.faceInRange(face))
            continue;
        // f points at the face's three consecutive indices.
        const uint32_t* f = &mesh.indices[face * 3];
        // Given once before the three vertices, so the whole face is lit flat with its face
        // normal.
        glNormal3fv(face < mesh.normals.size() ? &mesh.normals[face].x : &noNormal.x);
        glVertex3fv(&mesh.vertices[f[0]].x);
        glVertex3fv(&mesh.vertices[f[1]].x);
        glVertex3fv(&mesh.vertices[f[2]].x);
    }
}

} // namespace

// Nearest hit first; the order of equal distances is left to std::sort.
bool pickResultComp(const RenderMesh::PickResult& a, const RenderMesh::PickResult& b) {
    return a.distance < b.distance;
}

size_t RenderMesh::bufferFaces() {
    const size_t forTests = bufferFacesForTests.load();
    // With no override, 50000.
    return forTests != 0 ? forTests : kBufferFaces;
}

void RenderMesh::setBufferFacesForTests(size_t faces) {
    bufferFacesForTests = faces;
}

size_t RenderMesh::indicesPerDraw() {
    const size_t forTests = indicesPerDrawForTests.load();
    return forTests != 0 ? forTests : kIndicesPerDraw;
}

void RenderMesh::setIndicesPerDrawForTests(size_t indices) {
    // Rounds down to whole faces, with at least one face: 7 becomes 6, and 2 becomes 3.
    indicesPerDrawForTests = indices == 0 ? 0 : std::max<size_t>(3, indices / 3 * 3);
}

RenderMesh::RenderMesh() = default;

RenderMesh::RenderMesh(std::shared_ptr<qxmesh::Mesh> const& mesh) {
    // Builds at once when the mesh has nothing built yet, so an OpenGL context must be current.
    setMesh(mesh);
}

// The lists stay with the mesh, which other render meshes may still draw.
RenderMesh::~RenderMesh() = default;

void RenderMesh::setMesh(std::shared_ptr<qxmesh::Mesh> const& mesh) {
    // Debug builds stop on a null mesh; release builds ignore it.
    assert(mesh && "setMesh");
    if (!mesh || mesh == m_mesh)
        return;
    m_mesh = mesh;
    // A new mesh clears a failure left by the previous one.
    m_unrenderable = false;
    // Another RenderMesh sharing this mesh may already have built the lists or buffers; they are
    // then reused as they are.
    if (m_mesh->displayLists.empty() && m_mesh->bufferObjects.empty())
        generateDisplayList(false);
}

int RenderMesh::generateDisplayList(bool execute) {
    // Clears an error left by earlier calls, so the check at the end reports this build.
    glGetError();
    if (!m_mesh)
        return 1;
    // Releasing both kinds first means switching between lists and buffers never leaves the mesh
    // holding both.
    releaseDisplayLists(m_mesh->displayLists);
    releaseBufferObjects(m_mesh->bufferObjects);
    m_mesh->bufferIndexCount = 0;
    // 50000 faces or more go to buffers and 49999 to lists, with the default threshold.
    if (m_mesh->faceCount() >= bufferFaces()) {
        const int result = generateBuffers();
        // generateBuffers draws nothing, so execute is honoured by drawing afterwards.
        if (result == 0 && execute)
            drawBuffers();
        return result;
    }

    const GLenum mode = execute ? GL_COMPILE_AND_EXECUTE : GL_COMPILE;
    GLuint id = glGenLists(1);
    if (id == 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "[%s %d]: Unable To Generate Display List!\n",
                      kSource, __LINE__);
        return 1;
    }
    // Collects the ids of every list in this build; the mesh receives them only once all lists
    // have compiled.
    std::vector<unsigned> ids(1, id);

    const size_t faces = m_mesh->faceCount();
    glNewList(id, mode);
    // 25000 faces make lists of [0, 10000), [10000, 20000) and [20000, 25000), leaving after the
    // third. With 0 faces, one empty list is made and the loop leaves at once.
    for (size_t first = 0;; first += FACES_PER_LIST) {
        glBegin(GL_TRIANGLES);
        emitFaces(*m_mesh, first, std::min(faces, first + FACES_PER_LIST));
        glEnd();
        // Each list is closed before the exit test, so the last one is closed too.
        glEndList();
        if (first + FACES_PER_LIST >= faces)
            break;
        if (const int error = openDisplayList(mode, kSource, __LINE__, ids, m_unrenderable))
            return error;
    }
    // One check, after all lists, catches an error raised while compiling any of them.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        return failDisplayListBuild(kSource, __LINE__, error, ids, m_unrenderable);

    // The mesh takes the new ids; ids ends up with the mesh's old vector, already released.
    m_mesh->displayLists.swap(ids);
    m_mesh->setDestoryCB(&RenderMesh::destoryDisplayList);
    return 0;
}

int RenderMesh::generateBuffers() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "[%s %d]: No OpenGL context for the buffers\n",
                      kSource, __LINE__);
        return 1;
    }
    QOpenGLFunctions* gl = context->functions();
    const qxmesh::Mesh& mesh = *m_mesh;

    // The mesh's own index array, unless some face names a missing vertex:
    // such faces are left out of a copy.
    const std::vector<uint32_t>* indices = &mesh.indices;
    std::vector<uint32_t> inRange;
    const size_t faces = mesh.faceCount();
    const size_t indexCount = faces * 3;
    const uint32_t vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    // Only faceCount() * 3 indices are scanned. The copy is made only when some index is out of
    // range, so in the common case nothing is copied.
    if (std::any_of(mesh.indices.begin(), mesh.indices.begin() + indexCount,
                    [vertexCount](uint32_t index) { return index >= vertexCount; })) {
        inRange.reserve(indexCount);
        for (size_t face = 0; face < faces; ++face) {
            if (mesh.faceInRange(face))
                inRange.insert(inRange.end(), &mesh.indices[face * 3], &mesh.indices[face * 3] + 3);
        }
        indices = &inRange;
    }
    // The count actually uploaded: for 4 faces with one bad face, 9.
    const size_t drawnIndices = indices == &inRange ? inRange.size() : indexCount;

    std::vector<unsigned> ids(BUFFER_COUNT, 0);
    // Buffer functions are called through Qt's function table for the current context.
    gl->glGenBuffers(BUFFER_COUNT, ids.data());
    if (const GLenum error = glGetError())
        return failBufferBuild(kSource, __LINE__, error, ids, m_unrenderable);
    // Bound to no vertex array object of the G-code preview: the ones of the
    // compatibility profile's default object, restored at once.
    gl->glBindBuffer(GL_ARRAY_BUFFER, ids[VERTEX_BUFFER]);
    // Vertices are uploaded as packed Vector3 values; drawBuffers reads them as 3 floats with a
    // stride of sizeof(Vector3).
    gl->glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(qxmesh::Vector3)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ids[INDEX_BUFFER]);
    gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(drawnIndices * sizeof(uint32_t)), indices->data(),
                     GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (const GLenum error = glGetError())
        return failBufferBuild(kSource, __LINE__, error, ids, m_unrenderable);

    m_mesh->bufferObjects.swap(ids);
    // Kept so drawBuffers needs no driver query per frame.
    m_mesh->bufferIndexCount = drawnIndices;
    m_mesh->setDestoryCB(&RenderMesh::destoryDisplayList);
    return 0;
}

void RenderMesh::drawBuffers() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    // Fixed-function lighting needs the normals the buffers do not hold; a
    // model program takes them from the faces.
    GLint program = 0;
    // A current program of 0 means the fixed-function pipeline is in use.
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (program == 0 && glIsEnabled(GL_LIGHTING)) {
        // Here every frame submits all faces again in immediate mode.
        drawImmediate();
        return;
    }
    QOpenGLFunctions* gl = context->functions();
    const std::vector<uint32_t>& ids = m_mesh->bufferObjects;
    GLfloat normal[3] = {0.0f, 0.0f, 0.0f};
    // Saved, and restored at the end, so the caller's current normal survives the zero normal set
    // below.
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    glNormal3f(0.0f, 0.0f, 0.0f); // tells the model programs that no normal came
    // Pushed so the array enables and disables below are undone by glPopClientAttrib.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    gl->glBindBuffer(GL_ARRAY_BUFFER, ids[VERTEX_BUFFER]);
    // With a buffer bound, the pointer is an offset: nullptr means byte 0 of the vertex buffer.
    glVertexPointer(3, GL_FLOAT, sizeof(qxmesh::Vector3), nullptr);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ids[INDEX_BUFFER]);
    // The count kept when the buffers were made: no round trip to the driver
    // per frame, and no GLint of bytes, which would end at 178M faces.
    const size_t count = m_mesh->bufferIndexCount;
    const size_t perDraw = indicesPerDraw();
    // With count 9 and perDraw 6, two calls are made: 6 indices from byte 0, then 3 indices from
    // byte 24.
    for (size_t first = 0; first < count; first += perDraw) {
        const size_t indices = std::min(perDraw, count - first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    }
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    glPopClientAttrib();
    glNormal3fv(normal);
}

void RenderMesh::drawImmediate() {
    glBegin(GL_TRIANGLES);
    emitFaces(*m_mesh, 0, m_mesh->faceCount());
    glEnd();
}

void RenderMesh::render() {
    // After running out of memory nothing is tried again at every frame.
    if (!m_mesh || m_unrenderable)
        return;
    // Buffers take precedence, then compiled lists.
    if (!m_mesh->bufferObjects.empty()) {
        drawBuffers();
        return;
    }
    if (m_mesh->displayLists.empty()) {
        // Nothing built yet: lists compile and draw at once, or buffers are built and drawn.
        generateDisplayList(true);
        return;
    }
    for (unsigned id : m_mesh->displayLists)
        glCallList(id);
}

void RenderMesh::render(Color const& color) {
    // Saves all server state, so the blend, depth, culling and material changes are undone at
    // glPopAttrib.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Translucent: depth writes stay off so what lies behind is still drawn, and culling is off so
    // back faces show through.
    if (color.a != 1.0f) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
    } else {
        glDepthMask(GL_TRUE);
    }
    // A black specular colour and zero shininess give the marker no highlight.
    const GLfloat specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, color.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, color.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
    render();
    glPopAttrib();
}

void RenderMesh::destoryDisplayList(qxmesh::Mesh* mesh) {
    // A null mesh has nothing to release.
    if (!mesh)
        return;
    // The mesh may be dropped on a thread that does not draw.
    releaseDisplayLists(mesh->displayLists);
    releaseBufferObjects(mesh->bufferObjects);
    mesh->bufferIndexCount = 0;
}

void RenderMesh::destoryDisplayList(std::vector<unsigned>& ids) {
    deleteDisplayListsNow(ids);
}

bool RenderMesh::pointPick(qxmesh::Ray const& ray, std::vector<PickResult>& results) const {
    // Cleared even when the method returns false.
    results.clear();
    if (!m_mesh)
        return false;
    const qxmesh::Mesh& mesh = *m_mesh;
    // A ray missing the mesh's box skips every face.
    if (!qxmesh::Math::intersects(ray, mesh.box).first)
        return false;

    // Only faces that have a stored normal are tested.
    const size_t faces = std::min(mesh.faceCount(), mesh.normals.size());
    for (size_t face = 0; face < faces; ++face) {
        const qxmesh::Vector3& normal = mesh.normals[face];
        // Only faces turned towards the ray; edge-on faces are skipped too.
        if (ray.direction.dotProduct(normal) >= -0.001f || !mesh.faceInRange(face))
            continue;
        const uint32_t* f = &mesh.indices[face * 3];
        const std::pair<bool, float> hit = qxmesh::Math::intersects(
            ray, mesh.vertices[f[0]], mesh.vertices[f[1]], mesh.vertices[f[2]]);
        // Written as !(t > 0) so that a NaN parameter, and hits at or behind the ray origin, are
        // rejected.
        if (!hit.first || !(hit.second > 0.0f))
            continue;
        results.push_back(
            PickResult{hit.second, static_cast<uint32_t>(face), ray.getPoint(hit.second), normal});
    }
    std::sort(results.begin(), results.end(), pickResultComp);
    return !results.empty();
}

bool RenderMesh::rectanglePick(qxmesh::Matrix4 const& modelView, double const* projection,
                               int const* viewport, qxmesh::Vector2 const& corner1,
                               qxmesh::Vector2 const& corner2) const {
    assert(m_mesh && "rectanglePick");
    if (!m_mesh)
        return false;
    const qxmesh::Mesh& mesh = *m_mesh;
    // Normalized, so the two corners may be given in any order.
    const Box2 rect(Point2(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y)),
                    Point2(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)));
    const Projector projector(modelView, projection, viewport);

    // The projected box first: most meshes lie outside a small rectangle.
    Point2 boxMin(1e300, 1e300);
    Point2 boxMax(-1e300, -1e300);
    // Bit 0 picks x, bit 1 y, bit 2 z: corner 5 is (max.x, min.y, max.z).
    for (int corner = 0; corner < 8; ++corner) {
        const qxmesh::Vector3 p((corner & 1) ? mesh.box.max.x : mesh.box.min.x,
                                (corner & 2) ? mesh.box.max.y : mesh.box.min.y,
                                (corner & 4) ? mesh.box.max.z : mesh.box.min.z);
        Point2 w;
        // If every corner falls in the eye plane, boxMin stays above boxMax and the test below
        // returns false.
        if (!projector.project(p, w))
            continue;
        boxMin = Point2(std::min(boxMin.x(), w.x()), std::min(boxMin.y(), w.y()));
        boxMax = Point2(std::max(boxMax.x(), w.x()), std::max(boxMax.y(), w.y()));
    }
    // The rectangle and the projected box are disjoint when they are separated along x or along y.
    if (rect.max_corner().x() < boxMin.x() || rect.min_corner().x() > boxMax.x() ||
        rect.max_corner().y() < boxMin.y() || rect.min_corner().y() > boxMax.y())
        return false;

    const size_t faces = mesh.faceCount();
    // Returns at the first face that meets the rectangle; faces with a vertex in the eye plane are
    // skipped.
    for (size_t face = 0; face < faces; ++face) {
        if (!mesh.faceInRange(face))
            continue;
        const uint32_t* f = &mesh.indices[face * 3];
        Point2 a, b, c;
        if (!projector.project(mesh.vertices[f[0]], a) ||
            !projector.project(mesh.vertices[f[1]], b) ||
            !projector.project(mesh.vertices[f[2]], c))
            continue;
        if (triangleMeetsBox(a, b, c, rect))
            return true;
    }
    return false;
}

} // namespace graph
