/*
 * Tests how the repair data picks, hides, deletes and adds faces, how flat model data merges a
 * transformed copy of another model, and how vertices are picked under the cursor on an OpenGL
 * context. Each test builds its own mesh, so no state is shared between them. Picking fills
 * pickedFace and pickedPoints, and the deletion, hiding and addition calls act on what was picked.
 */
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelData.h"
#include "qxrepair/src/core/ModelDataInfo.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Ray.h"
#include "qxrepair/src/core/Vertex.h"
#include "support/GLContext.h"
#include "support/RepairFixtures.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

namespace qxrepair {
namespace {

// The bounding box is refreshed after building, since picking reports nothing for a ray that
// passes outside the box.
std::unique_ptr<ModelRepairData> build(const _s_mesh_data& mesh) {
    auto data = test::buildQuietly(mesh);
    data->updateBoundingBox();
    return data;
}

// Two unit squares facing up at z = 0 (faces 0, 1) and z = 1 (faces 2, 3),
// and one triangle facing down at z = 2 (face 4).
_s_mesh_data layers() {
    return test::makeMesh({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0,
                           1, 1, 1, 1, 0, 1, 1, 0, 0, 2, 1, 0, 2, 0, 1, 2},
                          {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 10, 9});
}

const Ray kDown({0.3f, 0.2f, 5}, {0, 0, -1});

TEST(FaceEditTest, RaysPickTheNearestFaceTheyMay) {
    auto data = build(layers());
    // The flat arrays pass over the face seen from behind; the repair data does not.
    ModelData flat;
    flat.coordinates = data->coordinates;
    flat.faceIndices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 10, 9};
    flat.faceNormals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, -1}};
    flat.updateBoundingBox();
    float distance = 0;
    Vector3 point, normal;
    ASSERT_TRUE(flat.pickFace(kDown, distance, point, normal));
    // The top triangle faces down, away from the ray, so it is passed over and the z = 1 square is
    // hit first, at 5 - 1 = 4.
    EXPECT_FLOAT_EQ(distance, 4);
    EXPECT_EQ(normal, Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(point.z, 1);

    EXPECT_EQ(data->getPickedFaceInfo(), "no picked");
    ASSERT_TRUE(data->pickFace(kDown, distance, point, normal));
    // The repair data takes the downward triangle at z = 2, at 5 - 2 = 3.
    EXPECT_FLOAT_EQ(distance, 3);
    EXPECT_EQ(data->pickedFace, data->faces[4]);
    const Face* f = data->faces[4];
    char expected[100];
    std::snprintf(expected, sizeof expected, "ID:4 Vid: %d, %d, %d, Eid: %d, %d, %d", f->v[0],
                  f->v[1], f->v[2], f->e[0], f->e[1], f->e[2]);
    EXPECT_EQ(data->getPickedFaceInfo(), expected);

    // Hidden faces are passed over until shown again.
    EXPECT_TRUE(data->hideFace());
    // hideFace acts on the picked face, face 4, so the ray now reaches the z = 1 square.
    ASSERT_TRUE(data->pickFace(kDown, distance, point, normal));
    EXPECT_FLOAT_EQ(distance, 4);
    data->showAll();
    ASSERT_TRUE(data->pickFace(kDown, distance, point, normal));
    EXPECT_EQ(data->pickedFace, data->faces[4]);

    // A ray beside the box: nothing, and the outputs as they were.
    point = normal = Vector3(7, 7, 7);
    EXPECT_FALSE(data->pickFace(Ray({5, 5, 5}, {0, 0, -1}), distance, point, normal));
    // Only distance is reset on a miss; pickedFace keeps the previous pick.
    EXPECT_EQ(distance, FLT_MAX);
    EXPECT_EQ(point, Vector3(7, 7, 7));
    EXPECT_EQ(normal, Vector3(7, 7, 7));
    EXPECT_EQ(data->pickedFace, data->faces[4]);
}

TEST(FaceEditTest, FacesAreDeletedAndAddedByHand) {
    auto data = build(layers());
    float distance = 0;
    Vector3 point, normal;
    // The ray starts between the layers at (0.7, 0.2), so it hits the z = 1 square's first face,
    // on vertices 4, 5 and 6, at a distance of 0.5.
    ASSERT_TRUE(data->pickFace(Ray({0.7f, 0.2f, 1.5f}, {0, 0, -1}), distance, point, normal));
    Face* picked = data->pickedFace;
    ASSERT_TRUE(data->delSelFace());
    EXPECT_TRUE(picked->isDeleted());
    for (const Face* f : data->faces) {
        EXPECT_FALSE(f->adjFaces.contains(static_cast<uint32_t>(picked->id)));
    }
    const std::vector<Edge*> edgesBefore(data->edges.begin(), data->edges.end());
    std::vector<int> flags;
    for (const Edge* e : data->edges) {
        flags.push_back(e->flag);
    }
    // A second delete still returns true, yet no edge flag changes.
    ASSERT_TRUE(data->delSelFace()); // nothing left to remove
    for (size_t e = 0; e < flags.size(); ++e) {
        EXPECT_EQ(data->edges[e]->flag, flags[e]);
    }

    const size_t faces = data->faces.size();
    // Two points are too few for a face, and they stay picked.
    data->pickedPoints = {4, 5};
    data->addFace();
    EXPECT_EQ(data->faces.size(), faces);
    EXPECT_EQ(data->pickedPoints.size(), 2u);
    // A repeated vertex gives no face, but the picked points are cleared.
    data->pickedPoints = {4, 5, 4};
    data->addFace();
    EXPECT_EQ(data->faces.size(), faces);
    EXPECT_TRUE(data->pickedPoints.empty());
    data->pickedPoints = {4, 5, 6};
    data->addFace();
    ASSERT_EQ(data->faces.size(), faces + 1);
    EXPECT_TRUE(data->pickedPoints.empty());
    const Face* added = data->faces.back();
    EXPECT_EQ(added->id, static_cast<int>(faces));
    // Vertices 4, 5 and 6 run counter-clockwise seen from above, so the new face's normal is +z.
    EXPECT_EQ(added->normal, Vector3(0, 0, 1));
    EXPECT_TRUE(data->vertices[5]->adjFaces.contains(static_cast<uint32_t>(added->id)));
}

TEST(FaceEditTest, MergeAppendsATransformedCopy) {
    ModelData source;
    source.coordinates = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    source.faceIndices = {0, 2, 1, 0, 1, 3};
    struct Case {
        const char* what;
        Matrix4 matrix;
        Vector3 offset;
    };
    const Case cases[] = {
        {"identity", Matrix4::IDENTITY, {0, 0, 0}},
        {"moved", Matrix4(1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, -2, 0, 0, 0, 1), {5, 0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelData target;
        target.coordinates = {{9, 9, 9}};
        target.faceIndices = {0, 0, 0};
        // The matrix translates by (5, 0, -2) and the return value counts the faces appended.
        // Source indices are shifted by the target's one existing vertex.
        EXPECT_EQ(target.merge(ModelDataInfo{&source, c.matrix}), 2);
        ASSERT_EQ(target.coordinates.size(), 5u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(target.coordinates[i + 1], source.coordinates[i] + c.offset);
        }
        EXPECT_EQ(target.faceIndices, (std::vector<uint32_t>{0, 0, 0, 1, 3, 2, 1, 2, 4}));
        ASSERT_EQ(target.faceNormals.size(), 2u);
        // The normal of (0,2,1) is the cross product of (0,1,0) and (1,0,0), which is (0,0,-1);
        // that of (0,1,3) is (1,0,0) × (0,0,1) = (0,-1,0). A pure translation leaves both
        // unchanged.
        EXPECT_EQ(target.faceNormals[0], Vector3(0, 0, -1));
        EXPECT_EQ(target.faceNormals[1], Vector3(0, -1, 0));
    }
    EXPECT_EQ(source.coordinates.size(), 4u);
}

// Vertex picking through the selection mode, on the test's OpenGL context.
TEST(FaceEditTest, VerticesArePickedUnderTheCursor) {
    if (!test::GLContext::instance().ok()) {
        GTEST_SKIP() << "no X display for an OpenGL context";
    }
    glViewport(0, 0, 200, 200);
    // The view matrix moves the model 10 units along -z.
    const Matrix4 view(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -10, 0, 0, 0, 1);
    // The caller's own matrices and point size, which must survive the pick.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 2, -3, 4, -5, 6);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    glPointSize(3);
    GLfloat projection[16], modelView[16], size = 0;
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);

    auto data = build(layers()); // vertex 0 at the origin, in the middle of the window
    Vector3 position(7, 7, 7);
    // The window point (20, 20) is far from every projected vertex.
    EXPECT_FALSE(data->pickFacePnt({20, 20}, position, 1, 1, 100, view));
    ASSERT_TRUE(data->pickFacePnt({100, 100}, position, 1, 1, 100, view));
    EXPECT_EQ(position, data->coordinates[data->vertices[data->pickedPoints[0]]->coordIndex]);
    // Picking the same vertex again does not add it to pickedPoints a second time.
    ASSERT_TRUE(data->pickFacePnt({100, 100}, position, 1, 1, 100, view));
    EXPECT_EQ(data->pickedPoints.size(), 1u);

    GLfloat after[16];
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    EXPECT_EQ(std::vector<GLfloat>(after, after + 16),
              std::vector<GLfloat>(projection, projection + 16));
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    EXPECT_EQ(std::vector<GLfloat>(after, after + 16),
              std::vector<GLfloat>(modelView, modelView + 16));
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 3);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);

    // 400 vertices within a few pixels of the middle overflow the buffer.
    std::vector<float> xyz;
    std::vector<uint32_t> idx;
    // The grid is 20 × 20 with a spacing of 0.005, so it spans only 0.095 units around the middle
    // of the window.
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            xyz.insert(xyz.end(), {0.005f * float(i), 0.005f * float(j), 0});
        }
    }
    // Cell (i, j) is split into triangles (a, a+20, a+21) and (a, a+21, a+1), where a = 20i + j.
    for (int i = 0; i < 19; ++i) {
        for (int j = 0; j < 19; ++j) {
            const auto a = uint32_t(i * 20 + j);
            idx.insert(idx.end(), {a, a + 20, a + 21, a, a + 21, a + 1});
        }
    }
    auto crowd = build(test::makeMesh(xyz, idx));
    // An overflowing pick returns false and leaves nothing picked.
    EXPECT_FALSE(crowd->pickFacePnt({101, 101}, position, 1, 1, 100, view));
    EXPECT_TRUE(crowd->pickedPoints.empty());
}

} // namespace
} // namespace qxrepair
