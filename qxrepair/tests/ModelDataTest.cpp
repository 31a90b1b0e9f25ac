/*
 * Exercises ModelData's OpenGL display-list building, which needs a real context and is skipped
 * without an X display. It also covers error-text mapping, deleting lists on clear and rebuild,
 * the ModelRepairData override that builds no lists, and the bounding box and centring.
 * fillTriangles writes coordinates, indices and normals for separate triangles. replay runs the
 * lists in feedback mode and parses the buffer to count the polygons and lines OpenGL drew.
 */
#include "qxrepair/src/core/ModelData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/GLContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace qxrepair {
namespace {

// n separate triangles in the unit square, each with normal +z.
void fillTriangles(ModelData& data, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // i mod 100 and i / 100 mod 100 spread up to 10000 distinct spots over the unit square;
        // higher counts reuse spots.
        const float x = float(i % 100) / 100.0f;
        const float y = float(i / 100 % 100) / 100.0f;
        // Indices start at the current vertex count, so no two triangles share a vertex.
        const uint32_t base = uint32_t(data.coordinates.size());
        data.coordinates.insert(data.coordinates.end(),
                                {{x, y, 0}, {x + 0.005f, y, 0}, {x, y + 0.005f, 0}});
        data.faceIndices.insert(data.faceIndices.end(), {base, base + 1, base + 2});
        data.faceNormals.push_back({0, 0, 1});
    }
}

// Replays the lists in feedback mode and counts the primitives OpenGL drew.
struct Drawn {
    int polygons = 0;
    int lines = 0;
};
Drawn replay(const std::vector<unsigned int>& lists) {
    // 4 << 20 floats is ample: a triangle in GL_3D feedback takes 2 + 3x3 = 11 floats, so 25000
    // faces need 275000.
    std::vector<GLfloat> buffer(4 << 20);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The ortho box contains the unit square at z = 0, so clipping neither drops nor splits any
    // primitive.
    glOrtho(-1, 2, -1, 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    for (unsigned int id : lists)
        glCallList(id);
    // Leaving feedback mode returns the number of floats written. On overflow OpenGL returns a
    // negative value, the loop below never runs, and the counts stay zero.
    const GLint used = glRenderMode(GL_RENDER);
    Drawn drawn;
    for (GLint i = 0; i < used;) {
        const int token = int(buffer[size_t(i)]);
        if (token == GL_POLYGON_TOKEN) {
            const int count = int(buffer[size_t(i) + 1]);
            ++drawn.polygons;
            // A polygon record is the token, a vertex count, then three floats per vertex.
            i += 2 + count * 3;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++drawn.lines;
            // A line record is the token followed by two vertices of three floats each.
            i += 1 + 2 * 3;
        } else {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
    }
    return drawn;
}

class ModelDataGL : public testing::Test {
protected:
    void SetUp() override {
        if (!test::GLContext::instance().ok())
            GTEST_SKIP() << "no X display for an OpenGL context";
        // Drains pending errors so each test's checks see only the errors it caused itself.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
};

TEST_F(ModelDataGL, GLErrorTexts) {
    struct Case {
        const char* name;
        void (*provoke)();
        unsigned int code;
        std::string text;
    };
    const std::string before = "unchanged";
    const std::vector<Case> cases = {
        {"invalid enum", [] { glEnable(0x7FFF); }, 0x0500, "OpenGL Error:  GL_INVALID_ENUM"},
        {"invalid value", [] { glGenLists(-1); }, 0x0501, "OpenGL Error:  GL_INVALID_VALUE"},
        {"invalid operation leaves the text", [] { glEndList(); }, 0x0502, before},
        {"no error", [] {}, 0, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.provoke();
        // Presetting the text shows whether getGLError overwrote it.
        std::string text = before;
        EXPECT_EQ(ModelData::getGLError(text), c.code);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(ModelDataGL, TriangleListsHoldTenThousandFacesEach) {
    struct Case {
        size_t faces;
        size_t lists;
    };
    // The first list takes one face more than the others.
    for (const Case& c : {Case{3, 1}, Case{10001, 2}, Case{10002, 2}, Case{25000, 3}}) {
        SCOPED_TRACE(c.faces);
        ModelData data;
        fillTriangles(data, c.faces);
        EXPECT_TRUE(data.formNormalDisplayLists());
        ASSERT_EQ(data.normalDisplayIds.size(), c.lists);
        for (unsigned int id : data.normalDisplayIds)
            EXPECT_TRUE(glIsList(id));
        // Every face must come back as exactly one polygon, with none dropped or repeated across
        // lists.
        EXPECT_EQ(replay(data.normalDisplayIds).polygons, int(c.faces));

        const std::vector<unsigned int> ids = data.normalDisplayIds;
        // clear is expected to delete the lists, so their old ids stop being lists.
        data.clear();
        EXPECT_TRUE(data.normalDisplayIds.empty());
        for (unsigned int id : ids)
            EXPECT_FALSE(glIsList(id));
    }
}

TEST_F(ModelDataGL, OutlinePairsVerticesAcrossFaces) {
    ModelData data;
    fillTriangles(data, 3);
    // The returned reference tracks outlineDisplayIds, so the id is copied out before the rebuild
    // below changes the vector.
    const std::vector<unsigned int>& ids = data.getNormalOutlineDisplayIndex();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(replay(ids).lines, 4); // nine vertices make four segments
    const unsigned int id = ids[0];
    // Building again replaces the old list.
    EXPECT_TRUE(data.formNormalOutlineDisplayLists());
    ASSERT_EQ(data.outlineDisplayIds.size(), 1u);
    EXPECT_TRUE(glIsList(data.outlineDisplayIds[0]));
    // OpenGL may hand out the freed name again, so the old id is checked as deleted only when it
    // differs.
    if (data.outlineDisplayIds[0] != id) {
        EXPECT_FALSE(glIsList(id));
    }
    data.clearNormalOutlineDisplayList();
    EXPECT_TRUE(data.outlineDisplayIds.empty());
}

TEST_F(ModelDataGL, IndexBeyondCoordinatesBuildsNothing) {
    ModelData data;
    fillTriangles(data, 2);
    // Index 6 points past the six vertices (0 to 5), so both builders fail and leave no ids
    // behind.
    data.faceIndices.back() = 6;
    EXPECT_FALSE(data.formNormalDisplayLists());
    EXPECT_FALSE(data.formNormalOutlineDisplayLists());
    EXPECT_TRUE(data.normalDisplayIds.empty());
    EXPECT_TRUE(data.outlineDisplayIds.empty());
}

TEST(ModelData, RepairDataBuildsNoLists) {
    // No OpenGL context is needed: the repair data's hook does nothing.
    ModelRepairData data;
    EXPECT_TRUE(data.formNormalDisplayLists());
    EXPECT_TRUE(data.normalDisplayIds.empty());
    ModelData* base = &data;
    // Called through a ModelData pointer, it still builds nothing and succeeds without a context.
    EXPECT_TRUE(base->formNormalDisplayLists());
}

TEST(ModelData, BoxAndCentre) {
    ModelData data;
    // An empty box starts with its minimum at FLT_MAX, and updating with no coordinates leaves its
    // maximum at -FLT_MAX.
    EXPECT_EQ(data.boundingBox.getMin(), Vector3(FLT_MAX, FLT_MAX, FLT_MAX));
    data.updateBoundingBox();
    EXPECT_EQ(data.boundingBox.getMax(), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    data.coordinates = {{1, 2, 3}, {3, -2, 5}, {2, 0, 4}};
    data.updateBoundingBox();
    EXPECT_EQ(data.boundingBox.getMin(), Vector3(1, -2, 3));
    EXPECT_EQ(data.boundingBox.getMax(), Vector3(3, 2, 5));
    // The box centre is (2,0,4), so (1,2,3) moves to (-1,2,-1). The box is updated along with the
    // points, to -(1,2,1) through (1,2,1).
    data.centerModel();
    EXPECT_EQ(data.coordinates[0], Vector3(-1, 2, -1));
    EXPECT_EQ(data.boundingBox.getMin(), Vector3(-1, -2, -1));
    EXPECT_EQ(data.boundingBox.getMax(), Vector3(1, 2, 1));
}

} // namespace
} // namespace qxrepair
