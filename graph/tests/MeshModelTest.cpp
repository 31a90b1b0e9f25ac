/*
 * Renders MeshModel, its picked box corners, the base frame and a prime tower into an offscreen
 * top-down GL view, and checks the read-back pixels against colours registered with the
 * ColorManager singleton. It also checks ray picking against the mesh and its supports,
 * duplicate(), bounding boxes and the PublicFunc type casts. Each test starts from freshly reset
 * graph singletons and the colours set in SetUp, so pixel checks depend on that order. The block()
 * helper adds each model to the scene, so draw() passes the scene's bounding box to render().
 */
#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"
#include "support/TopDownView.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/BindModel.h"
#include "graph/src/ColorManager.h"
#include "graph/src/DataCache.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/base/Ray.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

using graph::MeshModel;
using graph::test::TopDownView;
using qxmesh::Vector3;

namespace {

// The five colours differ from one another and from black, so every sampled pixel shows which of
// them was drawn.
const graph::Color kModel(1, 0, 0);
const graph::Color kPicked(0, 0, 1);
const graph::Color kError(0, 1, 0);
const graph::Color kOutline(1, 1, 0);
const graph::Color kTowerError(1, 0, 1);

class MeshModelTest : public ::testing::Test {
protected:
    // Singletons are reset before colours are set, so no scene or colour from an earlier test
    // leaks in. The model and picked colours are registered under index 2, and the block's pixels
    // are expected to carry them.
    void SetUp() override {
        graph::test::resetGraphSingletons();
        auto* colors = graph::Singleton<graph::ColorManager>::instance();
        colors->setModelColor(2, kModel);
        colors->setPickedModelColor(2, kPicked);
        colors->setModelErrorColor(kError);
        colors->setModelOutlineColor(kOutline);
        colors->setSupportPreviewErrorColor(kTowerError);
        scene = graph::Singleton<graph::Scene>::instance();
    }
    // Resetting again leaves no state for the next test.
    void TearDown() override { graph::test::resetGraphSingletons(); }

    // A 4 x 4 x 1 block centred on the origin, in the scene.
    std::shared_ptr<MeshModel> block(const std::string& name = "cube.stl") {
        // Adding the model to the scene makes the scene bounding box that draw() passes include
        // it.
        auto model = std::make_shared<MeshModel>(
            graph::test::makeBoxMesh(Vector3(-2, -2, 0), Vector3(2, 2, 1)));
        model->setName(name);
        scene->addModel(model);
        return model;
    }

    // With CT_NONE and a height of -FLT_MAX, nothing is clipped.
    void draw(graph::Model& model, graph::ClipType clip = graph::CT_NONE,
              float clipHeight = -FLT_MAX) {
        model.render(graph::MRM_NORMAL, scene->getBoundingBox(false), clip, clipHeight, 1.0f,
                     graph::ET_NONE);
    }

    graph::Scene* scene = nullptr;
};

// Converts the float colour to a QColor so it can be compared with pixels read back from the view.
QColor rgb(const graph::Color& c) {
    return graphtest::rgbF(c.r, c.g, c.b);
}

// The block spans z 0 to 1. A clip 0.0005 inside a face still hides the whole block, while one
// 0.002 inside leaves pixels, so the threshold lies between the two.
TEST_F(MeshModelTest, ClipThresholdsDecideWhetherAnythingIsDrawn) {
    auto model = block();
    const struct {
        graph::ClipType clip;
        float height;
        bool drawn;
    } cases[] = {
        {graph::CT_BELOW, 1.0f - 0.0005f, false}, // the top lies 0.0005 above the clip
        {graph::CT_BELOW, 1.0f - 0.002f, true},
        {graph::CT_ABOVE, 0.0005f, false}, // the bottom lies 0.0005 below it
        {graph::CT_ABOVE, 0.002f, true},
        {graph::CT_NONE, 0.0f, true},
    };
    TopDownView view;
    ASSERT_TRUE(view.isValid());
    for (const auto& c : cases) {
        view.clear();
        draw(*model, c.clip, c.height);
        // The streamed clip type and height name the failing case.
        EXPECT_EQ(c.drawn, view.pixelsNotBlack() > 0) << c.clip << " " << c.height;
    }
}

TEST_F(MeshModelTest, ColoursFollowPickErrorAndDisplayMode) {
    auto model = block();
    TopDownView view;
    ASSERT_TRUE(view.isValid());

    draw(*model);
    // (0, 0) is the middle of the top face. The pixel's name is printed if the check fails.
    EXPECT_TRUE(graphtest::sameRgb(rgb(kModel), view.at(0, 0))) << view.at(0, 0).name().data();
    EXPECT_EQ(0, view.pixelsOf(rgb(kError)));

    model->setStatus(graph::RS_PICKED);
    view.clear();
    draw(*model);
    EXPECT_TRUE(graphtest::sameRgb(rgb(kPicked), view.at(0, 0)));
    // With scene highlighting off, a picked model is drawn in its normal colour.
    scene->setHighlightType(graph::HT_NONE);
    view.clear();
    draw(*model);
    EXPECT_TRUE(graphtest::sameRgb(rgb(kModel), view.at(0, 0)));
    model->unsetStatus(graph::RS_PICKED);

    // A defective mesh: outlined in the error colour, only without clipping.
    model->setError(graph::EF_ERROR);
    view.clear();
    draw(*model);
    EXPECT_GT(view.pixelsOf(rgb(kError)), 0);
    EXPECT_TRUE(graphtest::sameRgb(rgb(kModel), view.at(0, 0)));
    view.clear();
    // Any clip, here CT_BELOW at -1 under the block's base, suppresses the error outline.
    draw(*model, graph::CT_BELOW, -1.0f);
    EXPECT_EQ(0, view.pixelsOf(rgb(kError)));
    model->setError(graph::EF_NO_ERROR);

    model->setDisplayMode(graph::DM_SHADED_OUTLINE);
    view.clear();
    draw(*model);
    EXPECT_GT(view.pixelsOf(rgb(kOutline)), 0);
    EXPECT_TRUE(graphtest::sameRgb(rgb(kModel), view.at(0, 0)));

    // Edges only: lines in the current colour, the inside left empty.
    model->setDisplayMode(graph::DM_EDGES);
    view.clear();
    // Edge lines take the current GL colour. White makes them countable against the black
    // background.
    glColor3f(1, 1, 1);
    draw(*model);
    EXPECT_TRUE(graphtest::sameRgb(QColor(0, 0, 0), view.at(1, 1))); // off the diagonal
    EXPECT_GT(view.pixelsNotBlack(), 0);
}

TEST_F(MeshModelTest, APickedModelShowsItsBoxCorners) {
    auto model = block();
    TopDownView view;
    // An unpicked model draws no box at all.
    model->renderAABB();
    EXPECT_EQ(0, view.pixelsNotBlack());
    model->setStatus(graph::RS_PICKED);
    model->renderAABB();
    // A point near a corner lies on a bracket, while one at mid-edge stays black.
    EXPECT_TRUE(graphtest::sameRgb(QColor(255, 255, 255), view.at(-2, -1.6f)));
    EXPECT_TRUE(graphtest::sameRgb(QColor(0, 0, 0), view.at(-2, 0.1f))); // only the brackets
}

TEST_F(MeshModelTest, FrameShowsItsGridAndTowersOutsideThePlateTheirError) {
    // The nozzle path does not exist, yet the frame still renders its grid.
    scene->initialize(Vector3(40, 40, 40), "/nonexistent/nozzle.stl");
    TopDownView view(25.0f, 100);
    scene->baseFrame()->render();
    // A point just off a grid line reads as an equal-red-and-green grey above 60. One off both
    // lines at (5.1, 5.1) stays black.
    const QColor grid = view.at(0.1f, 5.1f);
    EXPECT_GT(grid.red(), 60);
    EXPECT_EQ(grid.red(), grid.green());
    EXPECT_TRUE(graphtest::sameRgb(QColor(0, 0, 0), view.at(5.1f, 5.1f)));

    auto tower = scene->primeTower(graph::ET_RIGHT);
    tower->setSize(6);
    tower->setBaseSize(6);
    tower->setThickness(1);
    tower->setVisible(true);
    tower->setPosition(qxmesh::Vector2(18, 0));
    // setFrameSize is called after each move before isError is checked.
    scene->setFrameSize(Vector3(40, 40, 40));
    EXPECT_TRUE(tower->isError());
    view.clear();
    tower->render(1.0f);
    // A pixel 2.6 right of the tower's position shows the tower error colour.
    EXPECT_TRUE(graphtest::sameRgb(rgb(kTowerError), view.at(18 + 2.6f, 0)))
        << view.at(18 + 2.6f, 0).name().data();
    tower->setPosition(qxmesh::Vector2(10, 0));
    scene->setFrameSize(Vector3(40, 40, 40));
    EXPECT_FALSE(tower->isError());
}

TEST_F(MeshModelTest, RayPicksTheFirstHitAboveTheClipHeight) {
    auto mesh = graph::test::makeBoxMesh(Vector3(0, 0, 0), Vector3(1, 1, 1));
    const auto upper = graph::test::makeBoxMesh(Vector3(0, 0, 2), Vector3(1, 1, 3));
    // Indices of the upper box are shifted by the lower box's vertex count so they address the
    // appended vertices.
    const uint32_t offset = static_cast<uint32_t>(mesh->vertices.size());
    mesh->vertices.insert(mesh->vertices.end(), upper->vertices.begin(), upper->vertices.end());
    for (uint32_t i : upper->indices) {
        mesh->indices.push_back(i + offset);
    }
    // Normals and the box are rebuilt because the vertex and index arrays were edited directly.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    auto model = std::make_shared<MeshModel>(mesh);
    model->translate(Vector3(10, 0, 0), false);
    // The ray starts at z -5 and points up through the lower box after the 10-unit shift in x.
    const qxmesh::Ray up(Vector3(10.5f, 0.5f, -5), Vector3(0, 0, 1));
    graph::PickInfo info;
    ASSERT_TRUE(model->pointPick(info, up));
    // Unclipped, the first hit is the lower box's bottom at z 0, with a downward normal.
    EXPECT_NEAR(0.0f, info.point.z, 1e-5f);
    EXPECT_NEAR(-1.0f, info.normal.z, 1e-5f);
    // A clip at 1.5 skips the lower box. The hit moves to z 2, which is 7 from the ray start at
    // -5.
    model->setClipPlane(1.5f);
    ASSERT_TRUE(model->pointPick(info, up));
    EXPECT_NEAR(2.0f, info.point.z, 1e-5f);
    EXPECT_NEAR(7.0f, info.distance, 1e-4f);
    EXPECT_NEAR(10.5f, info.point.x, 1e-5f);
    // A clip above both boxes leaves nothing to hit.
    model->setClipPlane(3.5f);
    EXPECT_FALSE(model->pointPick(info, up));
}

TEST_F(MeshModelTest, NearerSupportIsPickedAndDuplicatesCopyTheTree) {
    auto model = block();
    // Both supports sit under the block, near with its top at z -2 and far below it at -5.
    auto far = graph::test::makeSupport(Vector3(-1, -1, -6), Vector3(0, 0, -5));
    auto near = graph::test::makeSupport(Vector3(-1, -1, -3), Vector3(0, 0, -2));
    for (const auto& s : {far, near}) {
        s->setParentModel(model, false);
        model->addSupport(s);
    }
    graph::PickInfo info;
    // The ray comes down from z 5. The support pick returns the near support at distance 7 from
    // its top at -2, not the block's mesh in between.
    ASSERT_TRUE(
        model->pointPickSupport(info, qxmesh::Ray(Vector3(-0.5f, -0.5f, 5), Vector3(0, 0, -1))));
    EXPECT_EQ(near, info.support);
    EXPECT_NEAR(7.0f, info.distance, 1e-4f);

    auto* cache = graph::Singleton<graph::DataCache>::instance();
    // This first query and the later one returning 1 show that duplicate() takes no number from
    // the cache.
    cache->getModelNameSequence("cube.stl");
    model->setSequence(4);
    // Copied while its box is stale: the copy works its own out.
    model->rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
    const auto copy = model->duplicate();
    EXPECT_EQ(model->aabb().min, copy->aabb().min);
    // The copy keeps the original's number until the document numbers it.
    EXPECT_EQ("cube-4.stl", copy->fullName());
    EXPECT_EQ(1, cache->getModelNameSequence("cube.stl"));
    // The supports are copied, not shared, and each copy is reparented to the duplicate.
    ASSERT_EQ(2u, copy->supports().size());
    EXPECT_NE(near, copy->supports()[1]);
    EXPECT_EQ(copy, copy->supports()[1]->getParentModel());
    EXPECT_EQ(model->fullTransformedMatrix(), copy->fullTransformedMatrix());
    // The copy's clip height is -FLT_MAX, the value of a model whose clip plane was never set.
    EXPECT_EQ(-FLT_MAX, copy->clipHeight());
}

TEST_F(MeshModelTest, BoxFollowsTheMeshAndTheDrag) {
    auto model = block();
    EXPECT_EQ(Vector3(-2, -2, 0), model->aabb().min);
    EXPECT_EQ(Vector3(0, 0, 0.5f), model->modelCenter());

    // While dragging, the box is only shifted: after the rotation and a 3-unit translate, min is
    // the old min plus 3.
    scene->setDragFlag(true);
    model->rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
    model->translate(Vector3(3, 0, 0), false);
    EXPECT_EQ(Vector3(1, -2, 0), model->aabb().min);
    scene->setDragFlag(false);
    // Once dragging ends, the rotated box is recomputed. It is wider, so min.x drops below 1.
    EXPECT_LT(model->aabb().min.x, 1.0f);

    // The repaired mesh replaces the contents in place.
    for (auto& v : model->mesh()->vertices) {
        v.z *= 2;
    }
    // After the z values are doubled in place, updateMesh refreshes both the model's box and the
    // mesh's own box to a top at z 2.
    model->updateMesh();
    EXPECT_NEAR(2.0f, model->aabb().max.z, 1e-5f);
    EXPECT_EQ(2.0f, model->mesh()->box.max.z);
    EXPECT_FALSE(model->isUnrenderable());
}

TEST_F(MeshModelTest, TypeTestsAndCastsGoByTheExactClass) {
    auto mesh = block();
    // A bound group of one mesh model is not itself a mesh model, so the casts below return null
    // for it.
    auto group = graph::PublicFunc::bindModels({mesh});
    const graph::ModelPtr asModel = mesh;
    EXPECT_TRUE(graph::PublicFunc::isMeshModel(asModel));
    EXPECT_FALSE(graph::PublicFunc::isMeshModel(group));
    EXPECT_FALSE(graph::PublicFunc::isSlcModel(asModel));
    EXPECT_EQ(mesh, graph::PublicFunc::modelToMeshModel(asModel));
    EXPECT_EQ(nullptr, graph::PublicFunc::modelToMeshModel(graph::ModelPtr(group)));
    EXPECT_EQ(nullptr, graph::PublicFunc::modelToSlcModel(asModel));
    EXPECT_EQ(nullptr, graph::PublicFunc::modelToMeshModel(graph::ModelPtr()));
    EXPECT_EQ(1u,
              graph::PublicFunc::modelToMeshModel(std::vector<graph::ModelPtr>{asModel}).size());
    EXPECT_EQ(Vector3(-2, -2, 0), graph::PublicFunc::getModelAABB({mesh}).min);
}

} // namespace
