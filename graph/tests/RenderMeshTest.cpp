#include "graph/src/RenderMesh.h"
#include "graph/src/Color.h"
#include "graph/src/DisplayLists.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Vector2.h"
#include "support/GlTestContext.h"
#include "support/TestMeshes.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using graph::RenderMesh;
using graphtest::GlContext;
using graphtest::makeMesh;
using qxmesh::Vector3;

class RenderMeshGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.makeCurrent()); }

    // Triangles each list draws, counted by the pipeline itself.
    static std::vector<unsigned> trianglesPerList(const std::vector<unsigned>& lists) {
        QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
        GLuint query = 0;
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

    static int liveLists(const std::vector<unsigned>& ids) {
        int live = 0;
        for (unsigned id : ids)
            live += glIsList(id) ? 1 : 0;
        return live;
    }

    GlContext m_gl;
};

TEST_F(RenderMeshGl, SplitsFacesOverListsOfTenThousand) {
    struct Case {
        uint32_t faces;
        std::vector<unsigned> perList;
    };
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
    RenderMesh empty;
    empty.render(); // no mesh: nothing

    RenderMesh render(graphtest::triangleStrip(25000));
    graph::releaseDisplayLists(render.mesh()->displayLists); // as if never built
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    GLuint query = 0;
    f->glGenQueries(1, &query);
    for (int pass = 0; pass < 2; ++pass) { // built while drawing, then from the lists
        f->glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        render.render();
        f->glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint drawn = 0;
        f->glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn);
        EXPECT_EQ(drawn, 25000u) << pass;
        EXPECT_EQ(render.mesh()->displayLists.size(), 3u) << pass;
    }
    f->glDeleteQueries(1, &query);
}

// Lists belong to the mesh: render meshes share them, a second context that
// shares with the first draws them, and they go exactly once, with the mesh.
TEST_F(RenderMeshGl, ListsAreSharedAndDeletedOnceWithTheirMesh) {
    auto mesh = graphtest::triangleStrip(25000);
    auto first = std::make_unique<RenderMesh>(mesh);
    const std::vector<unsigned> ids = mesh->displayLists;
    ASSERT_EQ(ids.size(), 3u);

    auto second = std::make_unique<RenderMesh>(mesh); // reuses them
    EXPECT_EQ(mesh->displayLists, ids);
    second->setMesh(mesh); // the same mesh again builds nothing
    EXPECT_EQ(mesh->displayLists, ids);

    {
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
    EXPECT_EQ(graph::pendingDisplayListCount(), 0u);
    graph::deletePendingDisplayLists();
    EXPECT_EQ(liveLists(nextIds), 3);
}

// A mesh dropped where nothing draws (a worker thread, or with no context
// current) leaves its lists to the drawing thread's next pass.
TEST_F(RenderMeshGl, ListsOfMeshesDroppedElsewhereWaitForTheDrawingThread) {
    struct Case {
        const char* where;
        bool onWorker;
    };
    const Case cases[] = {{"worker thread", true}, {"no context current", false}};
    for (const Case& c : cases) {
        auto mesh = graphtest::triangleStrip(25000);
        RenderMesh(mesh).mesh();
        const std::vector<unsigned> ids = mesh->displayLists;
        ASSERT_EQ(ids.size(), 3u);
        if (c.onWorker) {
            std::thread worker([dropped = std::move(mesh)]() mutable { dropped.reset(); });
            worker.join();
        } else {
            m_gl.doneCurrent();
            mesh.reset();
            ASSERT_TRUE(m_gl.makeCurrent());
        }
        EXPECT_EQ(graph::pendingDisplayListCount(), 3u) << c.where;
        EXPECT_EQ(liveLists(ids), 3) << c.where;
        graph::deletePendingDisplayLists();
        EXPECT_EQ(graph::pendingDisplayListCount(), 0u) << c.where;
        EXPECT_EQ(liveLists(ids), 0) << c.where;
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
            const Vector3 expected = c.ray.getPoint(c.distances[i]);
            EXPECT_FLOAT_EQ(hits[i].point.x, expected.x) << c.name;
            EXPECT_FLOAT_EQ(hits[i].point.y, expected.y) << c.name;
            EXPECT_FLOAT_EQ(hits[i].point.z, expected.z) << c.name;
            EXPECT_EQ(hits[i].normal, c.normal) << c.name;
            EXPECT_EQ(hits[i].normal, cube.mesh()->normals[hits[i].faceIndex]) << c.name;
        }
    }
    // A face seen edge-on does not count.
    std::vector<RenderMesh::PickResult> hits;
    RenderMesh flat(makeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    EXPECT_FALSE(flat.pointPick({{-5, 0.2f, 0}, {1, 0, 0}}, hits));
    EXPECT_TRUE(flat.pointPick({{0.2f, 0.2f, 1}, {0, 0, -1}}, hits));

    // Nearest first.
    RenderMesh stack(makeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}},
                              {3, 4, 5, 0, 1, 2}));
    ASSERT_TRUE(stack.pointPick({{0.2f, 0.2f, 5}, {0, 0, -1}}, hits));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].distance, 3.0f);
    EXPECT_EQ(hits[0].faceIndex, 0u);
    EXPECT_FLOAT_EQ(hits[1].distance, 5.0f);
}

TEST_F(RenderMeshGl, RectanglePicksProjectedFaces) {
    // Plate x and y 0..10 onto a viewport of 100 by 100 pixels, seen from above.
    const double ortho[16] = {0.2, 0, 0, 0, 0, 0.2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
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
    const Case cases[] = {
        {graph::Color(0.8f, 0.4f, 0.2f, 1.0f), graphtest::rgbF(0.8f, 0.4f, 0.2f)},
        {graph::Color(1.0f, 1.0f, 0.0f, 0.5f), QColor(138, 143, 20)},
    };
    for (const Case& c : cases) {
        glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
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
        glEnable(GL_DEPTH_TEST);
        square.render(c.color);
        glDisable(GL_LIGHTING);

        // The square covers pixels 16..47 in both directions.
        EXPECT_EQ(fbo.countPixelsNot(background), 32 * 32);
        EXPECT_TRUE(graphtest::sameRgb(fbo.pixel(32, 32), c.seen))
            << fbo.pixel(32, 32).name().toStdString();
        EXPECT_TRUE(graphtest::sameRgb(fbo.pixel(16, 47), c.seen));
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

} // namespace
