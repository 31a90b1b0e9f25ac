/*
 * Exercises RenderMesh against a live OpenGL context: how it turns a mesh into display lists or,
 * from a face threshold on, into a vertex and an index buffer; how those GPU names are shared,
 * kept and freed with the mesh; how it picks faces along a ray or inside a screen rectangle; and
 * what it draws. The fixture makes its context current before each test and passes zero to the
 * test-only thresholds after it. Triangle counts come from GL_PRIMITIVES_GENERATED queries and
 * pictures from glReadPixels, so results are measured by the pipeline rather than read from
 * RenderMesh's own fields. RenderMeshBuffers also resets the shader and colour singletons its
 * tests configure. Most tests loop over a table of cases and tag each failure with the case's name
 * or size.
 */
#include "graph/src/RenderMesh.h"
#include "graph/src/Color.h"
#include "graph/src/ColorManager.h"
#include "graph/src/DisplayLists.h"
#include "graph/src/ShaderManager.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Vector2.h"
#include "support/EyeLight.h"
#include "support/GlTestContext.h"
#include "support/TestMeshes.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace {

using graph::RenderMesh;
using graphtest::GlContext;
using graphtest::makeMesh;
using qxmesh::Vector3;

// Reads the width by height area from the origin of the bound framebuffer, four bytes per pixel,
// bottom row first as OpenGL stores rows; this is why a picture saved further down is flipped
// vertically.
std::vector<unsigned char> readPicture(int width, int height) {
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Each test gets its own context in m_gl. SetUp fails the test at once if that context cannot be
// made current, since every check below issues GL calls.
class RenderMeshGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.makeCurrent()); }

    // Triangles each list draws, counted by the pipeline itself.
    static std::vector<unsigned> trianglesPerList(const std::vector<unsigned>& lists) {
        QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
        GLuint query = 0;
        // One query object serves every list. Each begin/end pair counts only what that glCallList
        // sends, and GL_QUERY_RESULT waits until the count is ready, so the counts line up with
        // the ids in order.
        f->glGenQueries(1, &query);
        std::vector<unsigned> counts;
        for (unsigned id : lists) {
            f->glBeginQuery(GL_PRIMITIVES_GENERATED, query);
            glCallList(id);
            f->glEndQuery(GL_PRIMITIVES_GENERATED);
            GLuint count = 0;
            f->glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
            counts.push_back(count);
        }
        f->glDeleteQueries(1, &query);
        return counts;
    }

    // Counts how many of the names are still display lists in the current context; a deleted name
    // reads as not a list, so 0 means every one of them went.
    static int liveLists(const std::vector<unsigned>& ids) {
        int live = 0;
        for (unsigned id : ids)
            live += glIsList(id) ? 1 : 0;
        return live;
    }

    // Zero goes to both test overrides after every test, so a threshold lowered by one test does
    // not carry into the next.
    void TearDown() override {
        RenderMesh::setBufferFacesForTests(0);
        RenderMesh::setIndicesPerDrawForTests(0);
    }

    // Binds the buffer only to ask its size, then binds 0, so afterwards no buffer is bound on
    // that target whatever was bound before; -1 stays if the query writes nothing.
    static GLint bufferBytes(unsigned target, unsigned id) {
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        f->glBindBuffer(target, id);
        GLint bytes = -1;
        f->glGetBufferParameteriv(target, GL_BUFFER_SIZE, &bytes);
        f->glBindBuffer(target, 0);
        return bytes;
    }

    // Same check as liveLists, for buffer objects.
    static int liveBuffers(const std::vector<unsigned>& ids) {
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        int live = 0;
        for (unsigned id : ids)
            live += f->glIsBuffer(id) ? 1 : 0;
        return live;
    }

    // Triangles one render() draws, counted by the pipeline.
    static unsigned trianglesDrawn(RenderMesh& render) {
        QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
        GLuint query = 0;
        f->glGenQueries(1, &query);
        f->glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        // Everything render() sends, across however many lists or draw calls, falls into this one
        // query.
        render.render();
        f->glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint drawn = 0;
        f->glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn);
        f->glDeleteQueries(1, &query);
        return drawn;
    }

    GlContext m_gl;
};

TEST_F(RenderMeshGl, SplitsFacesOverListsOfTenThousand) {
    struct Case {
        uint32_t faces;
        std::vector<unsigned> perList;
    };
    // Faces fill lists of at most 10000 in order: 25000 gives two full lists and a rest of 5000,
    // 10001 leaves a list with one face, and an empty mesh still gets one list that draws zero
    // triangles.
    const Case cases[] = {{25000, {10000, 10000, 5000}},
                          {10000, {10000}},
                          {10001, {10000, 1}},
                          {0, {0}}}; // one empty list
    for (const Case& c : cases) {
        auto mesh = graphtest::triangleStrip(c.faces);
        RenderMesh render(mesh);
        ASSERT_EQ(mesh->displayLists.size(), c.perList.size()) << c.faces;
        EXPECT_EQ(trianglesPerList(mesh->displayLists), c.perList) << c.faces;
        EXPECT_EQ(mesh->destoryCB,
                  static_cast<qxmesh::Mesh::DestroyCallback>(&RenderMesh::destoryDisplayList));
        EXPECT_FALSE(render.isUnrenderable());
    }
}

TEST_F(RenderMeshGl, RenderBuildsMissingListsWhileDrawing) {
    // Getting through this call without a crash is the whole check for a RenderMesh that has no
    // mesh.
    RenderMesh empty;
    empty.render(); // no mesh: nothing

    RenderMesh render(graphtest::triangleStrip(25000));
    // The first pass finds no lists and must build them while drawing; the second draws from what
    // the first built. Both must count all 25000 triangles and see exactly three lists, so nothing
    // is built twice.
    graph::releaseDisplayLists(render.mesh()->displayLists); // as if never built
    for (int pass = 0; pass < 2; ++pass) { // built while drawing, then from the lists
        EXPECT_EQ(trianglesDrawn(render), 25000u) << pass;
        EXPECT_EQ(render.mesh()->displayLists.size(), 3u) << pass;
    }
}

// Lists belong to the mesh: render meshes share them, a second context that
// shares with the first draws them, and they go exactly once, with the mesh.
TEST_F(RenderMeshGl, ListsAreSharedAndDeletedOnceWithTheirMesh) {
    auto mesh = graphtest::triangleStrip(25000);
    auto first = std::make_unique<RenderMesh>(mesh);
    // Copied rather than referenced, so the names can still be checked after the mesh and its
    // vector are gone.
    const std::vector<unsigned> ids = mesh->displayLists;
    ASSERT_EQ(ids.size(), 3u);

    auto second = std::make_unique<RenderMesh>(mesh); // reuses them
    EXPECT_EQ(mesh->displayLists, ids);
    second->setMesh(mesh); // the same mesh again builds nothing
    EXPECT_EQ(mesh->displayLists, ids);

    {
        // A second context that shares with m_gl must see the same names and draw the same
        // 10000/10000/5000 split. m_gl is made current again before other is destroyed, so the
        // remaining checks run in the test's own context.
        GlContext other(QSurfaceFormat(), &m_gl);
        ASSERT_TRUE(other.makeCurrent());
        EXPECT_EQ(liveLists(ids), 3);
        EXPECT_EQ(trianglesPerList(ids), (std::vector<unsigned>{10000, 10000, 5000}));
        ASSERT_TRUE(m_gl.makeCurrent());
    }

    first.reset(); // the other render mesh still draws them
    EXPECT_EQ(liveLists(ids), 3);
    mesh.reset(); // still held by the second render mesh
    EXPECT_EQ(liveLists(ids), 3);
    second.reset(); // the mesh goes, and its lists with it
    EXPECT_EQ(liveLists(ids), 0);

    // A new mesh may get the same names; nothing left deletes them.
    auto next = graphtest::triangleStrip(25000);
    RenderMesh nextRender(next);
    const std::vector<unsigned> nextIds = next->displayLists;
    // Right after the old lists were deleted, nothing waits in the pending queue, so the later
    // deletePendingDisplayLists call cannot free names the new mesh may have been given.
    EXPECT_EQ(graph::pendingDisplayListCount(), 0u);
    graph::deletePendingDisplayLists();
    EXPECT_EQ(liveLists(nextIds), 3);
}

// A mesh dropped where nothing draws (a worker thread, or with no context
// current) leaves its lists or buffers to the drawing thread's next pass.
TEST_F(RenderMeshGl, ListsOfMeshesDroppedElsewhereWaitForTheDrawingThread) {
    struct Case {
        const char* where;
        bool onWorker;
        size_t bufferFaces; // 0: lists
    };
    const Case cases[] = {{"worker thread", true, 0},
                          {"no context current", false, 0},
                          {"worker thread, buffers", true, 100},
                          {"no context current, buffers", false, 100}};
    for (const Case& c : cases) {
        RenderMesh::setBufferFacesForTests(c.bufferFaces);
        const bool buffers = c.bufferFaces != 0;
        auto mesh = graphtest::triangleStrip(25000);
        // A temporary RenderMesh builds the lists or buffers and is destroyed at the end of the
        // statement, leaving the pointer in mesh as the holder whose drop the cases below test.
        RenderMesh(mesh).mesh();
        const std::vector<unsigned> ids = buffers ? mesh->bufferObjects : mesh->displayLists;
        // Two buffers (vertices and indices), or three lists of at most 10000 faces for 25000
        // faces.
        const size_t count = buffers ? 2u : 3u;
        auto live = [&] { return buffers ? liveBuffers(ids) : liveLists(ids); };
        auto pending = [&] {
            return buffers ? graph::pendingBufferObjectCount() : graph::pendingDisplayListCount();
        };
        ASSERT_EQ(ids.size(), count) << c.where;
        if (c.onWorker) {
            // The mesh is moved into the worker, so its last reference is released on a thread
            // with no GL context.
            std::thread worker([dropped = std::move(mesh)]() mutable { dropped.reset(); });
            worker.join();
        } else {
            // Giving up the context first makes the drop happen with no context current on this
            // thread.
            m_gl.doneCurrent();
            mesh.reset();
            ASSERT_TRUE(m_gl.makeCurrent());
        }
        // Dropped away from a current context, the names are queued instead of deleted: they count
        // as pending and are still live.
        EXPECT_EQ(pending(), count) << c.where;
        EXPECT_EQ(live(), int(count)) << c.where;
        // Called in the buffer cases as well: this one call empties the pending buffers too, on
        // the drawing thread.
        graph::deletePendingDisplayLists();
        EXPECT_EQ(pending(), 0u) << c.where;
        EXPECT_EQ(live(), 0) << c.where;
    }
}

TEST_F(RenderMeshGl, PointPicksFacesTurnedTowardsTheRay) {
    RenderMesh cube(graphtest::unitCube());
    struct Case {
        const char* name;
        qxmesh::Ray ray;
        std::vector<float> distances;
        Vector3 normal;
    };
    // Rays from x = -5 hit the cube's side at x = 0, 5 away; from z = 4 straight down the top at z
    // = 1 is 3 away. From inside the cube every face turns its normal away from the ray, so
    // nothing counts, and likewise for a ray pointing away or passing beside the box.
    const Case cases[] = {
        {"front face", {{-5, 0.25f, 0.75f}, {1, 0, 0}}, {5.0f}, {-1, 0, 0}},
        // On the diagonal of a side: both of its triangles, at one distance.
        {"shared edge", {{-5, 0.5f, 0.5f}, {1, 0, 0}}, {5.0f, 5.0f}, {-1, 0, 0}},
        {"from above", {{0.3f, 0.6f, 4}, {0, 0, -1}}, {3.0f}, {0, 0, 1}},
        {"from inside", {{0.5f, 0.5f, 0.5f}, {1, 0, 0}}, {}, {}},
        {"pointing away", {{-5, 0.25f, 0.75f}, {-1, 0, 0}}, {}, {}},
        {"missing the box", {{-5, 3, 3}, {1, 0, 0}}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<RenderMesh::PickResult> hits(3); // emptied first
        EXPECT_EQ(cube.pointPick(c.ray, hits), !c.distances.empty()) << c.name;
        ASSERT_EQ(hits.size(), c.distances.size()) << c.name;
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_FLOAT_EQ(hits[i].distance, c.distances[i]) << c.name;
            // The ray directions are unit vectors, so each distance is the length along the ray,
            // and the expected hit point is rebuilt from it with getPoint.
            const Vector3 expected = c.ray.getPoint(c.distances[i]);
            EXPECT_FLOAT_EQ(hits[i].point.x, expected.x) << c.name;
            EXPECT_FLOAT_EQ(hits[i].point.y, expected.y) << c.name;
            EXPECT_FLOAT_EQ(hits[i].point.z, expected.z) << c.name;
            EXPECT_EQ(hits[i].normal, c.normal) << c.name;
            // Checking the normal against the mesh's stored normal for faceIndex ties the reported
            // index to the triangle that was actually hit.
            EXPECT_EQ(hits[i].normal, cube.mesh()->normals[hits[i].faceIndex]) << c.name;
        }
    }
    // A face seen edge-on does not count.
    std::vector<RenderMesh::PickResult> hits;
    RenderMesh flat(makeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    // The triangle lies in z = 0 and this ray runs inside that plane; straight down from z = 1 the
    // same triangle is hit.
    EXPECT_FALSE(flat.pointPick({{-5, 0.2f, 0}, {1, 0, 0}}, hits));
    EXPECT_TRUE(flat.pointPick({{0.2f, 0.2f, 1}, {0, 0, -1}}, hits));

    // Nearest first.
    RenderMesh stack(makeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}},
                              {3, 4, 5, 0, 1, 2}));
    // Face 0 is the triangle at z = 2 (indices 3, 4, 5 come first) and face 1 the one at z = 0;
    // from z = 5 downward they lie 3 and 5 away, so face 0 comes first.
    ASSERT_TRUE(stack.pointPick({{0.2f, 0.2f, 5}, {0, 0, -1}}, hits));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].distance, 3.0f);
    EXPECT_EQ(hits[0].faceIndex, 0u);
    EXPECT_FLOAT_EQ(hits[1].distance, 5.0f);
}

TEST_F(RenderMeshGl, RectanglePicksProjectedFaces) {
    // Plate x and y 0..10 onto a viewport of 100 by 100 pixels, seen from above.
    const double ortho[16] = {0.2, 0, 0, 0, 0, 0.2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    // The ortho array is column-major, giving x' = 0.2x - 1 and y' = 0.2y - 1; over 100 pixels
    // that is 10 pixels per unit, so the large triangle spans pixels 0..100 with its long edge on
    // x + y = 100, and the tiny one sits at pixels 50..51.
    const int viewport[4] = {0, 0, 100, 100};
    RenderMesh large(makeMesh({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2}));
    RenderMesh tiny(makeMesh({{5, 5, 0}, {5.1f, 5, 0}, {5, 5.1f, 0}}, {0, 1, 2}));
    // A wall seen edge-on projects to a line at y = 50 pixels.
    RenderMesh edgeOn(makeMesh({{0, 5, 0}, {10, 5, 0}, {0, 5, 1}}, {0, 1, 2}));
    struct Case {
        const char* name;
        const RenderMesh& mesh;
        qxmesh::Vector2 a;
        qxmesh::Vector2 b;
        bool picked;
    };
    // Traced at 10 pixels per unit: (50,50) lies on x + y = 100 and counts as touching;
    // (80,80)-(90,90) is inside the triangle's bounding box but wholly past the long edge;
    // (40,40)-(49,49) stops short of the tiny triangle at 50; the edge-on wall has no area, yet
    // its line at y = 50 crosses the 45..55 box.
    const Case cases[] = {
        {"inside the triangle", large, {10, 10}, {20, 20}, true},
        {"corners swapped", large, {20, 20}, {10, 10}, true},
        {"across the long edge", large, {40, 40}, {70, 70}, true},
        {"touching the long edge", large, {50, 50}, {70, 70}, true},
        {"in the box, beside the triangle", large, {80, 80}, {90, 90}, false},
        {"outside the box", large, {110, 10}, {120, 20}, false},
        {"around a tiny triangle", tiny, {40, 40}, {60, 60}, true},
        {"beside a tiny triangle", tiny, {40, 40}, {49, 49}, false},
        {"across an edge-on face", edgeOn, {40, 45}, {60, 55}, true},
        {"beside an edge-on face", edgeOn, {40, 60}, {60, 70}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mesh.rectanglePick(qxmesh::Matrix4::identity, ortho, viewport, c.a, c.b),
                  c.picked)
            << c.name;
}

// Drawn into a framebuffer: the model's colour where the model is, the
// background everywhere else; a transparent colour blends with it.
TEST_F(RenderMeshGl, DrawsTheMeshInItsColourOverTheBackground) {
    const int size = 64;
    graphtest::Framebuffer fbo(size, size);
    ASSERT_TRUE(fbo.isValid());
    RenderMesh square(
        makeMesh({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
                 {0, 1, 2, 0, 2, 3}));
    const QColor background(20, 30, 40);
    struct Case {
        graph::Color color;
        QColor seen;
    };
    // The half-transparent yellow is half of each colour over the background: 0.5·255 + 0.5·20 ≈
    // 138, 0.5·255 + 0.5·30 ≈ 143, and 0.5·0 + 0.5·40 = 20.
    const Case cases[] = {
        {graph::Color(0.8f, 0.4f, 0.2f, 1.0f), graphtest::rgbF(0.8f, 0.4f, 0.2f)},
        {graph::Color(1.0f, 1.0f, 0.0f, 0.5f), QColor(138, 143, 20)},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the blended case mixes only with the background and not with
        // the square drawn by the previous case.
        glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // With this projection one unit is 32 pixels, so the square's edges at ±0.5 land on pixels
        // 16 and 48.
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Only ambient light, so the material colour shows as it is.
        const GLfloat one[4] = {1, 1, 1, 1};
        const GLfloat none[4] = {0, 0, 0, 1};
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glLightfv(GL_LIGHT0, GL_AMBIENT, one);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        // Depth testing is on before drawing, so the checks after it show that render() leaves it
        // on.
        glEnable(GL_DEPTH_TEST);
        square.render(c.color);
        glDisable(GL_LIGHTING);

        // The square covers pixels 16..47 in both directions.
        EXPECT_EQ(fbo.countPixelsNot(background), 32 * 32);
        EXPECT_TRUE(graphtest::sameRgb(fbo.pixel(32, 32), c.seen))
            << fbo.pixel(32, 32).name().toStdString();
        EXPECT_TRUE(graphtest::sameRgb(fbo.pixel(16, 47), c.seen));
        // Pixels 15 and 48 are the first outside the square on either side.
        EXPECT_TRUE(graphtest::sameRgb(fbo.pixel(15, 32), background));
        EXPECT_TRUE(graphtest::sameRgb(fbo.pixel(48, 48), background));
        // The attributes it changed are restored.
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        EXPECT_EQ(depthWrites, GL_TRUE);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
}

// Meshes from a number of faces on are drawn from two buffers: the mesh's
// vertices and indices as they are, no normals.
class RenderMeshBuffers : public RenderMeshGl {
protected:
    // Also resets the shader and colour singletons, since tests in this fixture initialize
    // programs and set the current-height colour.
    void TearDown() override {
        RenderMeshGl::TearDown();
        graph::ShaderManager::resetForTests();
        graph::ColorManager::resetForTests();
    }
};

TEST_F(RenderMeshBuffers, LargeMeshesUploadTheirOwnArraysAndDrawEveryFace) {
    EXPECT_EQ(RenderMesh::bufferFaces(), 50000u); // a 2,000,000-face model is far above
    RenderMesh::setBufferFacesForTests(100);
    struct Case {
        const char* name;
        uint32_t faces;
        bool brokenFace; // one face names a vertex the mesh does not have
        bool buffers;
    };
    // With the threshold at 100, a mesh of 99 faces stays on lists and one of exactly 100 already
    // uses buffers.
    const Case cases[] = {
        {"below the threshold", 99, false, false},
        {"at the threshold", 100, false, true},
        {"large", 25000, false, true},
        {"large, one face naming a missing vertex", 25000, true, true},
    };
    for (const Case& c : cases) {
        auto mesh = graphtest::triangleStrip(c.faces);
        if (c.brokenFace)
            mesh->indices[3 * 7 + 1] = static_cast<uint32_t>(mesh->vertices.size());
        RenderMesh render(mesh);
        EXPECT_EQ(mesh->bufferObjects.empty(), !c.buffers) << c.name;
        EXPECT_EQ(mesh->displayLists.empty(), c.buffers) << c.name;
        EXPECT_EQ(trianglesDrawn(render), c.faces - (c.brokenFace ? 1u : 0u)) << c.name;
        if (!c.buffers)
            continue;
        ASSERT_EQ(mesh->bufferObjects.size(), 2u) << c.name;
        // The index count and both buffer sizes leave out the broken face: three 4-byte indices
        // make 12 bytes per face, and three 4-byte floats make 12 bytes per vertex.
        EXPECT_EQ(mesh->bufferIndexCount, 3 * (c.faces - (c.brokenFace ? 1u : 0u))) << c.name;
        // Positions once per vertex and three indices per face: no copy per face.
        EXPECT_EQ(bufferBytes(GL_ARRAY_BUFFER, mesh->bufferObjects[0]),
                  GLint(mesh->vertices.size() * 12))
            << c.name;
        EXPECT_EQ(bufferBytes(GL_ELEMENT_ARRAY_BUFFER, mesh->bufferObjects[1]),
                  GLint((c.faces - (c.brokenFace ? 1 : 0)) * 12))
            << c.name;
        EXPECT_FALSE(render.isUnrenderable()) << c.name;
        // Drawing leaves no buffer bound and the current normal as it was.
        glNormal3f(0.0f, 0.6f, 0.8f);
        // The normal is set just before drawing, so the checks after it show whether render() left
        // the current normal as it found it.
        render.render();
        GLint bound[2] = {-1, -1};
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound[0]);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &bound[1]);
        EXPECT_EQ(bound[0], 0) << c.name;
        EXPECT_EQ(bound[1], 0) << c.name;
        GLfloat normal[3] = {};
        glGetFloatv(GL_CURRENT_NORMAL, normal);
        EXPECT_FLOAT_EQ(normal[1], 0.6f) << c.name;
        EXPECT_FLOAT_EQ(normal[2], 0.8f) << c.name;
    }
}

// A mesh with more indices than one draw call takes is drawn in several
// calls: every face once, each where it belongs. The strip's faces lie side by
// side across the picture, so a part drawn twice or left out shows.
TEST_F(RenderMeshBuffers, MeshesBeyondOneDrawCallAreDrawnInParts) {
    // 2147483646 is the largest multiple of three not above the GLsizei maximum 2147483647, so by
    // default a draw never ends partway through a face.
    EXPECT_EQ(RenderMesh::indicesPerDraw(), 2147483646u); // whole faces, GLsizei
    // A threshold of one face puts even this 200-face strip into buffers.
    RenderMesh::setBufferFacesForTests(1);
    const uint32_t faces = 200;
    RenderMesh strip(graphtest::triangleStrip(faces)); // x from 0 to 100
    ASSERT_EQ(strip.mesh()->bufferObjects.size(), 2u);
    // At 200 pixels for x from 0 to 100, each unit is two pixels wide; the lit count below asserts
    // that every pixel lies on some face before any split is tried.
    const int width = 200, height = 4;
    graphtest::Framebuffer fbo(width, height);
    ASSERT_TRUE(fbo.isValid());
    auto drawn = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 100, 0, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Each face adds a little red: a face drawn twice shows brighter.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glColor3f(0.25f, 0.0f, 0.0f);
        const unsigned triangles = trianglesDrawn(strip);
        glDisable(GL_BLEND);
        return std::make_pair(triangles, readPicture(width, height));
    };
    const auto whole = drawn();
    ASSERT_EQ(whole.first, faces);
    int lit = 0;
    // Counts pixels whose red byte is nonzero, stepping four bytes per pixel.
    for (size_t i = 0; i < whole.second.size(); i += 4)
        lit += whole.second[i] != 0;
    ASSERT_EQ(lit, width * height);

    struct Case {
        const char* name;
        size_t indicesPerDraw;
    };
    // With 200 faces: 3 indices per call give 200 calls; 21 give 28 calls of 7 faces and a last
    // one of 4; 23 is not a multiple of three and must act as 21; 597 give calls of 199 faces and
    // 1 face; 600 give a single call.
    const Case cases[] = {
        {"a face per call", 3},
        {"seven faces per call, four left for the last", 21},
        {"not a whole face: rounded down", 23},
        {"all but the last face", 3 * (faces - 1)},
        {"exactly the mesh", 3 * faces},
    };
    for (const Case& c : cases) {
        // Every split must reproduce the unsplit triangle count and the unsplit picture byte for
        // byte.
        RenderMesh::setIndicesPerDrawForTests(c.indicesPerDraw);
        const auto parts = drawn();
        EXPECT_EQ(parts.first, faces) << c.name;
        EXPECT_EQ(parts.second, whole.second) << c.name;
    }
}

// The buffers follow the lists' rules: shared with the contexts that share,
// gone with the mesh (dropped elsewhere: above); a mesh built again (grown
// past the threshold) keeps no lists.
TEST_F(RenderMeshBuffers, BuffersLiveAndDieWithTheirMesh) {
    auto mesh = graphtest::triangleStrip(25000);
    auto first = std::make_unique<RenderMesh>(mesh);
    const std::vector<unsigned> lists = mesh->displayLists;
    ASSERT_EQ(lists.size(), 3u);
    RenderMesh::setBufferFacesForTests(100);
    // Once the threshold is down to 100, rebuilding the same mesh makes buffers and must delete
    // the three lists it had.
    first->generateDisplayList(false);
    EXPECT_EQ(liveLists(lists), 0);
    const std::vector<unsigned> ids = mesh->bufferObjects;
    ASSERT_EQ(liveBuffers(ids), 2);

    auto second = std::make_unique<RenderMesh>(mesh); // uses them, builds nothing
    EXPECT_EQ(mesh->bufferObjects, ids);
    {
        // As with lists, a context that shares with m_gl sees the buffers and draws all 25000
        // faces from them.
        GlContext other(QSurfaceFormat(), &m_gl);
        ASSERT_TRUE(other.makeCurrent());
        EXPECT_EQ(liveBuffers(ids), 2);
        EXPECT_EQ(trianglesDrawn(*second), 25000u);
        ASSERT_TRUE(m_gl.makeCurrent());
    }
    first.reset();
    mesh.reset();
    // Neither the first render mesh nor the test's own pointer was the last holder, so the buffers
    // stay until the second render mesh goes.
    EXPECT_EQ(liveBuffers(ids), 2);
    second.reset();
    EXPECT_EQ(liveBuffers(ids), 0);
}

// A sphere of radius 1 standing on the plate at the origin, a face per
// corner of its grid.
std::shared_ptr<qxmesh::Mesh> sphere(int rings, int sectors) {
    // Rows r = 0..rings run from the top pole (polar 0) to the bottom one (polar pi), each row
    // holding sectors vertices, so each pole repeats one point sectors times; z is shifted by 1,
    // so the sphere spans z 0..2.
    auto mesh = std::make_shared<qxmesh::Mesh>();
    const float pi = std::acos(-1.0f);
    for (int r = 0; r <= rings; ++r) {
        const float polar = pi * float(r) / float(rings);
        for (int s = 0; s < sectors; ++s) {
            const float azimuth = 2.0f * pi * float(s) / float(sectors);
            mesh->vertices.emplace_back(std::sin(polar) * std::cos(azimuth),
                                        std::sin(polar) * std::sin(azimuth),
                                        1.0f + std::cos(polar));
        }
    }
    // Each grid cell gives two triangles, except that the pole rows give one: at r = 0 the
    // triangle a, c, b would have a and b on the same top pole point, and on the last ring b, c, d
    // would have c and d on the bottom pole. For 24 rings and 32 sectors that is 2·24·32 − 2·32 =
    // 1472 faces.
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const uint32_t a = uint32_t(r * sectors + s);
            // The modulo wraps the last sector back to column 0, which closes each ring.
            const uint32_t b = uint32_t(r * sectors + (s + 1) % sectors);
            const uint32_t c = a + uint32_t(sectors);
            const uint32_t d = b + uint32_t(sectors);
            if (r != 0)
                mesh->indices.insert(mesh->indices.end(), {a, c, b});
            if (r != rings - 1)
                mesh->indices.insert(mesh->indices.end(), {b, c, d});
        }
    }
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// The same sphere drawn from lists and from buffers, in every way the models
// are drawn (the three model programs, plain fixed-function lighting, the
// outline), seen normally and mirrored: the same pixels, each within two
// levels, though the buffers carry no normals.
TEST_F(RenderMeshBuffers, BuffersDrawThePictureOfTheLists) {
    const int size = 96;
    graphtest::Framebuffer fbo(size, size);
    ASSERT_TRUE(fbo.isValid());
    graph::ShaderManager* shaders = graph::ShaderManager::instance();
    ASSERT_TRUE(shaders->initialize());
    RenderMesh lists(sphere(24, 32));
    // The first sphere, built before this line, has 1472 faces, below the default 50000, and goes
    // to lists; the second, built with the threshold at 1, goes to buffers.
    RenderMesh::setBufferFacesForTests(1);
    RenderMesh buffers(sphere(24, 32));
    ASSERT_FALSE(lists.mesh()->displayLists.empty());
    ASSERT_EQ(buffers.mesh()->bufferObjects.size(), 2u);
    // A thin current-height line at half height.
    graph::ColorManager::instance()->setModelCurrentHeightColor(1.0f, graph::Color(1, 1, 0, 1));
    shaders->setViewScale(0, 10.0f);

    // Negates x, the same as the glScalef(-1, 1, 1) applied for mirrored pictures, so the programs
    // get the mirror that the fixed-function transform uses; the mirror also reverses the
    // triangles' winding on screen.
    const qxmesh::Matrix4 mirror(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    const graph::Color model(0.3f, 0.6f, 0.9f, 1.0f);
    const graph::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    using Draw = std::function<void(RenderMesh&, const qxmesh::Matrix4&)>;
    struct Case {
        const char* name;
        Draw draw;
    };
    const Case cases[] = {
        {"model program with floor, overhang and height line",
         [&](RenderMesh& r, const qxmesh::Matrix4& m) {
             ASSERT_TRUE(shaders->useGeneralShader(true, blue, true, red, 0.5f, m, graph::CT_NONE,
                                                   1.0f, 0.0f, true));
             r.render(model);
             shaders->unuseGeneralShader();
         }},
        {"model program clipped",
         [&](RenderMesh& r, const qxmesh::Matrix4& m) {
             ASSERT_TRUE(shaders->useGeneralShader(false, blue, false, red, 0.5f, m,
                                                   graph::CT_BELOW, 0.6f, 0.6f, false));
             r.render(model);
             shaders->unuseGeneralShader();
         }},
        {"thumbnail program",
         [&](RenderMesh& r, const qxmesh::Matrix4& m) {
             ASSERT_TRUE(shaders->useFloorClipShader(m));
             r.render(model);
             shaders->unuseFloorClipShader();
         }},
        {"layer height program",
         [&](RenderMesh& r, const qxmesh::Matrix4& m) {
             ASSERT_TRUE(shaders->useGradualShader(m, 0.0f, 2.0f));
             r.render();
             shaders->unuseGradualShader();
         }},
        {"fixed-function lighting",
         [&](RenderMesh& r, const qxmesh::Matrix4&) { r.render(model); }},
        {"outline",
         [&](RenderMesh& r, const qxmesh::Matrix4&) {
             glDisable(GL_LIGHTING);
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
             glColor3f(1.0f, 0.5f, 0.0f);
             r.render();
             glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
         }},
    };
    // Renders one case with the same view every time and returns its pixels, so the lists picture
    // and the buffers picture differ only in which RenderMesh drew.
    auto drawn = [&](const Case& c, RenderMesh& render, bool mirrored) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.6, 1.6, -1.6, 1.6, -5, 5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        graphtest::setEyeLight();
        glEnable(GL_LIGHTING);
        // From below the equator, so the overhang shows.
        glRotatef(-130.0f, 1, 0, 0);
        glRotatef(25.0f, 0, 0, 1);
        glTranslatef(0, 0, -1);
        const qxmesh::Matrix4 m = mirrored ? mirror : qxmesh::Matrix4::identity;
        if (mirrored)
            glScalef(-1, 1, 1);
        c.draw(render, m);
        glDisable(GL_LIGHTING);
        return readPicture(size, size);
    };
    int index = 0;
    for (const Case& c : cases) {
        for (bool mirrored : {false, true}) {
            const std::vector<unsigned char> expected = drawn(c, lists, mirrored);
            const std::vector<unsigned char> seen = drawn(c, buffers, mirrored);
            // Each buffers picture is saved as a PNG flipped to top-down rows, numbered by case
            // and mirroring in drawing order.
            QImage(seen.data(), size, size, QImage::Format_RGBA8888)
                .mirrored()
                .save(QString("RenderMeshBuffers-%1.png").arg(index++));
            // covered counts pixels the lists picture lit in any channel, and must exceed
            // size·size/16 = 576 of the 9216 so that a case drawing nothing cannot pass; differing
            // counts pixels whose largest channel gap exceeds 2; worst keeps the largest gap for
            // the failure message.
            int covered = 0, differing = 0, worst = 0;
            for (size_t i = 0; i < expected.size(); i += 4) {
                covered += expected[i] || expected[i + 1] || expected[i + 2];
                int distance = 0;
                for (int k = 0; k < 3; ++k)
                    distance =
                        std::max(distance, std::abs(int(expected[i + k]) - int(seen[i + k])));
                differing += distance > 2;
                worst = std::max(worst, distance);
            }
            // The clipped cap is the smallest.
            EXPECT_GT(covered, size * size / 16) << c.name << " mirrored " << mirrored;
            EXPECT_EQ(differing, 0) << c.name << " mirrored " << mirrored << ", worst " << worst;
        }
    }
}

} // namespace
