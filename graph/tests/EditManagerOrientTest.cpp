#include "support/SceneGl.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CutPlane.h"
#include "graph/src/EditCommand.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/PublicFunc.h"
#include "qxmesh/src/base/Maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using graph::EditManagerImpl;
using graph::MeshModel;
using graph::Singleton;
using qxmesh::Matrix4;
using qxmesh::Vector3;

namespace {

constexpr float kPi = 3.14159265f;

void expectNear(const Vector3& expected, const Vector3& actual, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

void expectSameMatrix(const Matrix4& expected, const Matrix4& actual, const std::string& what) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(expected[r][c], actual[r][c], 1e-5f)
                << what << " [" << r << "][" << c << "]";
        }
    }
}

// The two boxes as one mesh: an L lying on its foot, the foot along x and
// the leg standing at its left end.
std::shared_ptr<qxmesh::Mesh> makeLMesh() {
    return graph::test::makeBoxesMesh(
        {{Vector3(-15, -5, 0), Vector3(15, 5, 10)}, {Vector3(-15, -5, 10), Vector3(-5, 5, 30)}});
}

class EditManagerOrientTest : public graph::test::SceneGlTest {
protected:
    graph::CommandManager* commands() { return Singleton<graph::CommandManager>::instance(); }

    // Lays the model flat on what shows at the scene point.
    bool orientAt(const Vector3& scenePoint, bool& hasSupport) {
        int x = 0;
        int y = 0;
        screenOf(scenePoint, x, y);
        return m_edit.orientModel(static_cast<float>(x), static_cast<float>(y), hasSupport);
    }

    EditManagerImpl m_edit;
};

// The turn that makes a face point down, for faces of every direction and
// for normals that rounding or a degenerate face spoils.
TEST(FaceDownRotation, AxisAndAngleOfEveryDirection) {
    const float nan = std::nanf("");
    const struct {
        const char* name;
        Vector3 normal;
        bool usable;
        Vector3 axis;
        float angle;
    } cases[] = {
        {"up turns over about x", Vector3(0, 0, 1), true, Vector3(1, 0, 0), kPi},
        {"down stays", Vector3(0, 0, -1), true, Vector3(1, 0, 0), 0.0f},
        {"front", Vector3(0, -1, 0), true, Vector3(1, 0, 0), kPi / 2},
        {"right", Vector3(1, 0, 0), true, Vector3(0, 1, 0), kPi / 2},
        {"slanted up", Vector3(0, 0.6f, 0.8f), true, Vector3(-1, 0, 0), std::acos(-0.8f)},
        {"a hair beyond down", Vector3(0, 0, -1.0000002f), true, Vector3(1, 0, 0), 0.0f},
        {"not unit", Vector3(0, 0, 7), true, Vector3(1, 0, 0), kPi},
        {"zero", Vector3(0, 0, 0), false, Vector3(), 0.0f},
        {"not a number", Vector3(nan, 0, 1), false, Vector3(), 0.0f},
    };
    for (const auto& c : cases) {
        Vector3 axis;
        float angle = -1.0f;
        ASSERT_EQ(c.usable, graph::faceDownRotation(c.normal, axis, angle)) << c.name;
        if (c.usable) {
            expectNear(c.axis, axis, 1e-5f, c.name);
            EXPECT_NEAR(c.angle, angle, 1e-3f) << c.name;
        }
    }
}

// Each click as the view sends it: a viewport point picked in the scene.
// `expected` is where the turn and the drop take a point of the cube.
TEST_F(EditManagerOrientTest, ClickedFacesEndOnThePlate) {
    const struct {
        const char* name;
        graph::ViewMode view;
        float floating; // the cube's height above the plate
        Vector3 clicked;
        std::function<Vector3(const Vector3&)> expected;
    } cases[] = {
        // About x through the box centre (0, 0, 10): y and z change sign.
        {"top face", graph::VM_HOME, 0, Vector3(3, 2, 20),
         [](const Vector3& p) { return Vector3(p.x, -p.y, 20 - p.z); }},
        {"face already down", graph::VM_BOTTOM, 5, Vector3(3, 2, 5),
         [](const Vector3& p) { return Vector3(p.x, p.y, p.z - 5); }},
        // A quarter turn about x: the front face (y = -10) goes down.
        {"front face", graph::VM_HOME, 0, Vector3(3, -10, 15),
         [](const Vector3& p) { return Vector3(p.x, 10 - p.z, p.y + 10); }},
    };
    for (const auto& c : cases) {
        SetUp();
        m_manager.setViewMode(c.view);
        auto cube = addBox(Vector3(-10, -10, c.floating), Vector3(10, 10, 20 + c.floating));
        bool hasSupport = true;
        ASSERT_TRUE(orientAt(c.clicked, hasSupport)) << c.name;
        EXPECT_FALSE(hasSupport) << c.name;
        const Matrix4 placed = cube->fullTransformedMatrix();
        for (const Vector3& p : {c.clicked, Vector3(-10, -10, c.floating),
                                 Vector3(10, 10, 20 + c.floating), Vector3(4, -7, 9)}) {
            expectNear(c.expected(p), placed * p, 1e-3f, c.name);
        }
        EXPECT_NEAR(0.0f, cube->aabb().min.z, 1e-4f) << c.name;
        EXPECT_TRUE(commands()->canUndo()) << c.name;
    }
}

TEST_F(EditManagerOrientTest, UndoReturnsTheExactPlacementAndRedoTurnsAboutTheSameCentre) {
    auto cube = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    cube->translate(Vector3(7, -3, 0), true);
    cube->rotate(Vector3(0, 0, 1), 0.3f, Vector3(7, -3, 10));
    const Matrix4 before = cube->fullTransformedMatrix();
    bool hasSupport = false;
    ASSERT_TRUE(orientAt(before * Vector3(2, 1, 20), hasSupport));
    const Matrix4 after = cube->fullTransformedMatrix();
    ASSERT_TRUE(m_edit.undo());
    expectSameMatrix(before, cube->fullTransformedMatrix(), "undo");
    ASSERT_TRUE(m_edit.redo());
    expectSameMatrix(after, cube->fullTransformedMatrix(), "redo");
}

// A face inside the L (the top of its foot) points up: the L turns over and
// the leg, now below the foot, rests on the plate rather than the clicked point.
TEST_F(EditManagerOrientTest, AnInnerFaceLeavesTheWholeModelOnThePlate) {
    auto l = std::make_shared<MeshModel>(makeLMesh());
    l->setName("l.stl");
    m_scene->addModel(l);
    bool hasSupport = false;
    const Vector3 clicked(5, 0, 10);
    ASSERT_TRUE(orientAt(clicked, hasSupport));
    EXPECT_NEAR(0.0f, l->aabb().min.z, 1e-3f);
    EXPECT_NEAR(30.0f, l->aabb().max.z, 1e-3f);
    // The clicked face now faces down, at the height of the leg.
    expectNear(Vector3(5, 0, 20), l->fullTransformedMatrix() * clicked, 1e-3f, "clicked point");
}

TEST_F(EditManagerOrientTest, SupportsTheCutPlaneAndEmptySpaceChangeNothing) {
    auto cube = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 30));
    const Matrix4 before = cube->fullTransformedMatrix();
    bool hasSupport = false;

    // Nothing under the point.
    EXPECT_FALSE(m_edit.orientModel(2, kHeight - 2, hasSupport));
    EXPECT_FALSE(hasSupport);

    // The cut plane above the model is nearer: the click is taken, nothing turns.
    graph::CutPlane plane;
    plane.update(Vector3::unitZ, -40.0f);
    ASSERT_TRUE(plane.setCutAABB(qxmesh::AABB(Vector3(-20, -20, 0), Vector3(20, 20, 50))));
    plane.show();
    m_scene->setCutPlane(&plane);
    EXPECT_TRUE(orientAt(Vector3(0, 0, 40), hasSupport));
    EXPECT_FALSE(hasSupport);
    m_scene->setCutPlane(nullptr);

    // A model standing on supports is never laid flat this way.
    addSupport(cube, Vector3(-5, -5, 0), Vector3(5, 5, 10));
    EXPECT_FALSE(orientAt(Vector3(0, 0, 30), hasSupport));
    EXPECT_TRUE(hasSupport);

    expectSameMatrix(before, cube->fullTransformedMatrix(), "placement");
    EXPECT_FALSE(commands()->canUndo());
}

// --- Levelling -----------------------------------------------------------------

class EditManagerLevelTest : public graph::test::DocumentTest {
protected:
    // A 40 x 30 x 2 slab whose largest face, its bottom, is the level plane.
    std::shared_ptr<MeshModel> slab(bool withPlane) {
        auto mesh = graph::test::makeBoxMesh(Vector3(0, 0, 0), Vector3(40, 30, 2));
        if (withPlane) {
            mesh->setMaxPlane(Vector3(0, 0, -1), 0.0f);
        }
        auto model = std::make_shared<MeshModel>(mesh);
        model->setName("slab.stl");
        Singleton<graph::Scene>::instance()->addModel(model);
        return model;
    }
    bool canUndo() { return Singleton<graph::CommandManager>::instance()->canUndo(); }

    EditManagerImpl m_edit;
};

TEST_F(EditManagerLevelTest, AModelPlacedWithATurnIsLevelledOnItsLargestFace) {
    auto model = slab(true);
    // Placed on edge by its initial matrix, as a build item of a 3MF file is.
    Matrix4 standing = Matrix4::identity;
    qxmesh::Matrix3 turn = qxmesh::Matrix3::identity;
    turn.fromAngleAxis(Vector3(1, 0, 0), kPi / 2);
    standing.makeTransform(Vector3(5, 5, 3), Vector3(1, 1, 1), turn);
    model->setInitMatrix(standing);
    ASSERT_NEAR(30.0f, model->aabb().getSize().z, 1e-3f);
    const Matrix4 before = model->fullTransformedMatrix();

    EXPECT_EQ(0, m_edit.levelModel(model));
    EXPECT_NEAR(2.0f, model->aabb().getSize().z, 1e-3f);
    EXPECT_NEAR(0.0f, model->aabb().min.z, 1e-3f);
    // The level face is the one on the plate.
    const Matrix4 placed = model->fullTransformedMatrix();
    for (const Vector3& corner : {Vector3(0, 0, 0), Vector3(40, 30, 0)}) {
        EXPECT_NEAR(0.0f, (placed * corner).z, 1e-3f);
    }

    ASSERT_TRUE(m_edit.undo());
    expectSameMatrix(before, model->fullTransformedMatrix(), "undo");
}

TEST_F(EditManagerLevelTest, AnUnturnedModelOnlyDrops) {
    auto model = slab(true);
    model->translate(Vector3(0, 0, 12), true);
    EXPECT_EQ(0, m_edit.levelModel(model));
    EXPECT_NEAR(0.0f, model->aabb().min.z, 1e-4f);
    EXPECT_NEAR(2.0f, model->aabb().max.z, 1e-4f);
    EXPECT_NEAR(40.0f, model->aabb().getSize().x, 1e-4f);
}

TEST_F(EditManagerLevelTest, NoLevelPlaneOrNoMeshModelGivesNoStep) {
    auto plain = slab(false);
    auto other = slab(true);
    auto group = graph::PublicFunc::bindModels({other, slab(true)});
    EXPECT_EQ(-1, m_edit.levelModel(plain));
    EXPECT_EQ(-1, m_edit.levelModel(group));
    EXPECT_EQ(-1, m_edit.levelModel(nullptr));
    EXPECT_FALSE(canUndo());
}

} // namespace
