#include "support/CutMeshes.h"
#include "support/SceneGl.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CutPlane.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/ThreadOwner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using graph::EditManagerImpl;
using graph::MeshModel;
using graph::Model;
using graph::Singleton;
using qxmesh::Matrix4;
using qxmesh::Vector3;

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// How far two models' boxes (supports included) are apart on the plate: the
// larger of their gaps in x and y, negative when they overlap.
float plateGap(const std::shared_ptr<Model>& a, const std::shared_ptr<Model>& b) {
    const qxmesh::AABB p = a->allAABB();
    const qxmesh::AABB q = b->allAABB();
    return std::max(std::max(p.min.x - q.max.x, q.min.x - p.max.x),
                    std::max(p.min.y - q.max.y, q.min.y - p.max.y));
}

struct ProgressLog {
    std::vector<int> values;
    static void record(int percent, void* user) {
        static_cast<ProgressLog*>(user)->values.push_back(percent);
    }
};

class EditManagerCutTest : public graph::test::SceneGlTest {
protected:
    void TearDown() override {
        m_scene->setCutPlane(nullptr);
        graph::test::SceneGlTest::TearDown();
    }

    void pick(const Models& models) { graph::test::pickModels(models); }

    std::shared_ptr<MeshModel> addMesh(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                       const std::string& name) {
        auto model = std::make_shared<MeshModel>(mesh);
        model->setName(name);
        m_scene->addModel(model);
        return model;
    }

    // The cut as the application runs it: on the task thread under a lease.
    int cutOnWorker(Models& parts, Models& replaced, const Models& models, bool keep,
                    ProgressLog* log = nullptr) {
        m_scene->prepareForReaders();
        int result = -1;
        std::thread worker([&] {
            graph::DocumentLease lease;
            result = m_edit.cutModel(parts, replaced, m_placement, models, keep,
                                     log ? &ProgressLog::record : nullptr, log);
        });
        worker.join();
        return result;
    }

    float planeDistance() {
        float a = 0, b = 0, c = 0, d = 0;
        EXPECT_TRUE(m_edit.getCutPlaneInfo(a, b, c, d));
        return d;
    }

    EditManagerImpl m_edit;
    // Where the last cut's parts stand.
    graph::CutPlacement m_placement = graph::CP_APART;
};

TEST_F(EditManagerCutTest, PlacingReportingAndMovingThePlane) {
    auto box = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    pick({box});
    float a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(m_edit.getCutPlaneInfo(a, b, c, d)) << "hidden";
    EXPECT_FALSE(m_edit.setCutPlaneDistance(3)) << "hidden";

    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_Z));
    ASSERT_TRUE(m_edit.getCutPlaneInfo(a, b, c, d));
    EXPECT_EQ(Vector3(0, 0, 1), Vector3(a, b, c));
    EXPECT_FLOAT_EQ(10.0f, d);
    EXPECT_EQ(m_scene->cutPlane(), &m_edit.cutPlane());

    ASSERT_TRUE(m_edit.setCutPlaneDistance(4));
    EXPECT_FLOAT_EQ(4.0f, planeDistance());

    // A line of no length has no direction: the plane stays where it was.
    int x = 0;
    int y = 0;
    screenOf(Vector3(0, 0, 10), x, y);
    EXPECT_FALSE(m_edit.addCutPlane(float(x), float(y), float(x), float(y)));
    EXPECT_FLOAT_EQ(4.0f, planeDistance());

    // A line drawn straight up the view through the box's centre: the plane
    // holds the centre and faces towards positive x.
    int x2 = 0;
    int y2 = 0;
    screenOf(Vector3(0, 0, 18), x2, y2);
    ASSERT_TRUE(m_edit.addCutPlane(float(x), float(y), float(x2), float(y2)));
    ASSERT_TRUE(m_edit.getCutPlaneInfo(a, b, c, d));
    EXPECT_GE(a, 0.0f);
    EXPECT_NEAR(1.0f, Vector3(a, b, c).length(), 1e-4f);
    EXPECT_NEAR(0.0f, Vector3(a, b, c).dotProduct(Vector3(0, 0, 10)) - d, 0.5f);

    EXPECT_TRUE(m_edit.removeCutPlane());
    EXPECT_EQ(nullptr, m_scene->cutPlane());
    EXPECT_FALSE(m_edit.getCutPlaneInfo(a, b, c, d));
    EXPECT_FALSE(m_edit.dragCutPlane(1, 1));
}

// Each way of placing the plane refuses with nothing picked, and a plane
// already shown stays as it was.
TEST_F(EditManagerCutTest, NothingPickedPlacesNoPlane) {
    auto box = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    int x = 0, y = 0, x2 = 0, y2 = 0;
    screenOf(Vector3(0, 0, 10), x, y);
    screenOf(Vector3(0, 0, 18), x2, y2);
    const auto placings = [&] {
        return std::array<bool, 3>{
            m_edit.addCutPlane(qxmesh::Plane(Vector3::unitZ, -5.0f)),
            m_edit.addCutPlane(graph::CPT_X),
            m_edit.addCutPlane(float(x), float(y), float(x2), float(y2)),
        };
    };
    pick({});
    EXPECT_EQ(placings(), (std::array<bool, 3>{false, false, false}));
    float a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(m_edit.getCutPlaneInfo(a, b, c, d)) << "nothing shown";
    EXPECT_EQ(nullptr, m_scene->cutPlane());

    // A plane shown for an earlier pick is not resized to nothing or moved.
    pick({box});
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_Z));
    const float radius = m_edit.cutPlane().discRadius();
    const Vector3 centre = m_edit.cutPlane().boxCenter();
    pick({});
    EXPECT_EQ(placings(), (std::array<bool, 3>{false, false, false}));
    ASSERT_TRUE(m_edit.getCutPlaneInfo(a, b, c, d));
    EXPECT_EQ(Vector3(0, 0, 1), Vector3(a, b, c));
    EXPECT_FLOAT_EQ(10.0f, d);
    EXPECT_EQ(radius, m_edit.cutPlane().discRadius());
    EXPECT_EQ(centre, m_edit.cutPlane().boxCenter());
}

// A drag moves the plane along its normal by as much as the mouse's point,
// at the depth of the picked models' centre, moved along it.
TEST_F(EditManagerCutTest, ADragMovesThePlaneByWhatTheMouseMoved) {
    auto box = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    pick({box});
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_X));
    const float before = planeDistance();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Seen from the front, a move along x is square to the line of sight:
    // the mouse's points keep the depth of the box's centre.
    m_manager.setViewMode(graph::VM_FRONT);
    screenOf(Vector3(0, 0, 10), x0, y0);
    screenOf(Vector3(15, 0, 10), x1, y1);
    m_edit.beginDragCutPlane(float(x0), float(y0));
    const int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        ASSERT_TRUE(m_edit.dragCutPlane(float(x0 + (x1 - x0) * i / steps),
                                        float(y0 + (y1 - y0) * i / steps)));
    }
    EXPECT_TRUE(m_edit.endDragCutPlane());
    EXPECT_NEAR(before + 15.0f, planeDistance(), 0.5f);
}

TEST_F(EditManagerCutTest, HalvesAreNamedPlacedAndUndoable) {
    auto part = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    part->setName("part.stl");
    part->setExtruder(graph::ET_LEFT);
    pick({part});
    const float diagonal = Vector3(20, 20, 20).length();
    // Across z the halves would stand over each other, moved sideways past
    // each other: the upper one goes to a free place on the plate instead.
    const struct {
        const char* name;
        graph::CutPlaneType type;
        bool keep;
        Vector3 offset;
        bool upperMoves;
    } cases[] = {
        {"kept in place", graph::CPT_Z, true, Vector3(), false},
        {"along x", graph::CPT_X, false, Vector3(0.1f * diagonal, 0, 0), false},
        {"along z", graph::CPT_Z, false, Vector3(0.1f * diagonal, 0.1f * diagonal, 0), true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_edit.addCutPlane(c.type)) << c.name;
        Models parts;
        Models replaced;
        ASSERT_EQ(0, cutOnWorker(parts, replaced, {part}, c.keep)) << c.name;
        ASSERT_EQ(2u, parts.size()) << c.name;
        EXPECT_EQ(Models{part}, replaced) << c.name;
        EXPECT_EQ(c.upperMoves ? graph::CP_MOVED : graph::CP_APART, m_placement) << c.name;
        const Matrix4 source = part->fullTransformedMatrix();
        for (int side = 0; side < 2; ++side) {
            const auto& half = parts[side];
            if (side == 0 && c.upperMoves) {
                EXPECT_NEAR(0.0f, half->allAABB().min.z, 1e-4f) << c.name << ": on the plate";
                EXPECT_GE(plateGap(half, parts[1]), 3.0f - 1e-3f) << c.name;
                continue;
            }
            const Vector3 by = side == 0 ? c.offset : -c.offset;
            const Matrix4 placed = half->fullTransformedMatrix();
            for (const Vector3& p : {Vector3(0, 0, 0), Vector3(3, -4, 7)}) {
                const Vector3 expected = source * p + by;
                const Vector3 got = placed * p;
                EXPECT_NEAR(expected.x, got.x, 1e-4f) << c.name;
                EXPECT_NEAR(expected.y, got.y, 1e-4f) << c.name;
                EXPECT_NEAR(expected.z, got.z, 1e-4f) << c.name;
            }
            EXPECT_EQ(graph::ET_LEFT, half->extruder()) << c.name;
        }
    }

    // Into the document: two part-cut.stl numbered one after the other; the
    // cut is one step.
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_Z));
    Models parts;
    Models replaced;
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {part}, true));
    ASSERT_TRUE(m_edit.replaceModel(parts, replaced));
    EXPECT_EQ(parts, m_scene->getModels());
    EXPECT_EQ("part-cut.stl", parts[0]->fullName());
    EXPECT_EQ("part-cut-1.stl", parts[1]->fullName());
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(Models{part}, m_scene->getModels());
    ASSERT_TRUE(m_edit.redo());
    EXPECT_EQ(parts, m_scene->getModels());
}

TEST_F(EditManagerCutTest, MissedFlatAndUncrossedModelsAreNotCut) {
    auto crossed = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    auto low = addBox(Vector3(30, 30, 0), Vector3(40, 40, 5));
    pick({crossed});
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_Z));
    Models parts;
    Models replaced;
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {crossed, low}, true));
    EXPECT_EQ(2u, parts.size());
    EXPECT_EQ(Models{crossed}, replaced);

    // A plane through the model's flat top would leave a half of no
    // thickness: not a cut.
    ASSERT_TRUE(m_edit.setCutPlaneDistance(20));
    parts = {crossed};
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {crossed}, true));
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(replaced.empty());
    ASSERT_TRUE(m_edit.setCutPlaneDistance(50));
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {crossed}, true));
    EXPECT_TRUE(parts.empty());

    // Nothing to cut: the lists are not touched.
    parts = {crossed};
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {}, true));
    EXPECT_EQ(Models{crossed}, parts);
}

TEST_F(EditManagerCutTest, GroupsBecomeOneModelOrGroupOnEachSide) {
    const auto group = [&](const std::string& name, const Vector3& a0, const Vector3& a1,
                           const Vector3& b0, const Vector3& b1) {
        auto a = addBox(a0, a1);
        a->setName("a.stl");
        auto b = addBox(b0, b1);
        b->setName("b.stl");
        auto bound = graph::PublicFunc::bindModels({a, b});
        bound->setName(name);
        bound->setExtruder(graph::ET_LEFT);
        return bound;
    };
    auto apart = group("apart.stl", Vector3(-20, 0, 0), Vector3(-10, 10, 10), Vector3(10, 0, 0),
                       Vector3(20, 10, 10));
    pick({apart});
    ASSERT_TRUE(m_edit.addCutPlane(qxmesh::Plane(Vector3::unitX, 0.0f)));

    // Neither member is crossed: each goes whole to its side as a model of
    // its own, named as it was.
    Models parts;
    Models replaced;
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {apart}, false));
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ(Models{apart}, replaced);
    EXPECT_EQ("b.stl", parts[0]->name());
    EXPECT_EQ("a.stl", parts[1]->name());
    EXPECT_FALSE(graph::PublicFunc::isBindModel(parts[0]));
    EXPECT_GT(parts[0]->aabb().min.x, 10.0f) << "moved away along +x";
    EXPECT_EQ(graph::ET_LEFT, parts[0]->extruder());

    // Both on one side: not cut.
    auto oneSide =
        group("one.stl", Vector3(5, 0, 0), Vector3(8, 3, 3), Vector3(10, 0, 0), Vector3(14, 3, 3));
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {oneSide}, false));
    EXPECT_TRUE(parts.empty());

    // Both crossed: a group of halves on each side, named after the group.
    auto across = group("both.stl", Vector3(-5, 0, 0), Vector3(5, 3, 3), Vector3(-5, 10, 0),
                        Vector3(5, 13, 3));
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {across}, true));
    ASSERT_EQ(2u, parts.size());
    for (const auto& side : parts) {
        ASSERT_TRUE(graph::PublicFunc::isBindModel(side));
        EXPECT_EQ("both-cut.stl", side->name());
        EXPECT_EQ(2u, graph::PublicFunc::modelToBindModel(side)->models().size());
    }
    EXPECT_GE(parts[0]->aabb().min.x, -1e-4f);
    EXPECT_LE(parts[1]->aabb().max.x, 1e-4f);
}

// A plane through faces of the models, as the Z preset lands on a step or a
// flat top: each half closed by a cap where its own material is, for a
// model on its own and for the members of a group. A member whose top lies
// in the plane has nothing above it: it goes whole to the side below.
TEST_F(EditManagerCutTest, APlaneThroughFacesLeavesClosedHalvesOfModelsAndGroups) {
    std::vector<std::array<int, 3>> filled; // a 4 x 4 x 2 base with a 2 x 2 x 2 tower
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            for (int z = 0; z < 4; ++z) {
                if (z < 2 || (x < 2 && y < 2)) {
                    filled.push_back({x, y, z});
                }
            }
        }
    }
    const auto stepped = cuttest::cells(filled, 5.0f); // step at z = 10
    const auto expectClosed = [](const Models& models, double volume, const char* what) {
        double sum = 0.0;
        for (const auto& model : models) {
            std::vector<std::shared_ptr<MeshModel>> meshes;
            if (const auto group = graph::PublicFunc::modelToBindModel(model)) {
                for (const auto& member : group->models()) {
                    meshes.push_back(graph::PublicFunc::modelToMeshModel(member));
                }
            } else {
                meshes.push_back(graph::PublicFunc::modelToMeshModel(model));
            }
            for (const auto& mesh : meshes) {
                ASSERT_TRUE(mesh) << what;
                EXPECT_EQ("", cuttest::closedAndConsistent(*mesh->mesh())) << what;
                sum += cuttest::volume(*mesh->mesh());
                // No cap laid back to back over a face in the plane.
                const double cap = cuttest::capArea(*mesh->mesh(), Vector3::unitZ, -10.0f);
                EXPECT_NEAR(std::fabs(cap),
                            cuttest::capArea(*mesh->mesh(), Vector3::unitZ, -10.0f, true), 1e-3)
                    << what;
            }
        }
        EXPECT_NEAR(volume, sum, 1e-4 * volume) << what;
    };

    auto single = addMesh(stepped, "stepped.stl");
    pick({single});
    ASSERT_TRUE(m_edit.addCutPlane(qxmesh::Plane(Vector3::unitZ, -10.0f)));
    Models parts;
    Models replaced;
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {single}, true));
    ASSERT_EQ(2u, parts.size());
    expectClosed(parts, cuttest::volume(*stepped), "stepped model");

    auto low = addBox(Vector3(30, 0, 0), Vector3(40, 10, 10)); // its top in the plane
    auto member = addMesh(stepped, "stepped.stl");
    auto group = graph::PublicFunc::bindModels({member, low});
    group->setName("pair.stl");
    ASSERT_EQ(0, cutOnWorker(parts, replaced, {group}, true));
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ(Models{group}, replaced);
    EXPECT_FALSE(graph::PublicFunc::isBindModel(parts[0])) << "the tower alone above";
    ASSERT_TRUE(graph::PublicFunc::isBindModel(parts[1]));
    EXPECT_EQ(2u, graph::PublicFunc::modelToBindModel(parts[1])->models().size());
    expectClosed(parts, cuttest::volume(*stepped) + 1000.0, "group");
}

TEST_F(EditManagerCutTest, EachModelReportsInItsOwnShareOfTheProgress) {
    Models models;
    for (int i = 0; i < 3; ++i) {
        models.push_back(addBox(Vector3(i * 30.0f, 0, 0), Vector3(i * 30.0f + 10, 10, 10)));
    }
    pick(models);
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_Z));
    Models parts;
    Models replaced;
    ProgressLog log;
    ASSERT_EQ(0, cutOnWorker(parts, replaced, models, true, &log));
    EXPECT_EQ(6u, parts.size());
    ASSERT_EQ(15u, log.values.size()) << "five reports per model";
    const int ends[] = {33, 66, 99};
    for (int m = 0; m < 3; ++m) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_GT(log.values[size_t(m * 5 + k)], ends[m] - 33);
            EXPECT_LE(log.values[size_t(m * 5 + k)], ends[m]);
        }
        EXPECT_EQ(ends[m], log.values[size_t(m * 5 + 4)]);
    }
}

// The plane reaches each model's own coordinates through its placement,
// however it is turned, stretched or mirrored: the positive part lies on the
// side the normal points to in the scene, and the halves are closed.
TEST_F(EditManagerCutTest, PlacedModelsAreCutOnTheRightSide) {
    Matrix4 turned = Matrix4::identity;
    qxmesh::Matrix3 turn = qxmesh::Matrix3::identity;
    turn.fromAngleAxis(Vector3(1, 1, 0).normalisedCopy(), 0.9f);
    turned.makeTransform(Vector3(3, -2, 1), Vector3(1, 1, 1), turn);
    Matrix4 uneven = Matrix4::identity;
    uneven.makeTransform(Vector3(0, 0, 0), Vector3(0.5f, 2, 3), qxmesh::Matrix3::identity);
    Matrix4 mirrored = Matrix4::identity;
    mirrored.makeTransform(Vector3(1, 0, 0), Vector3(-1, 1, 1), qxmesh::Matrix3::identity);
    Matrix4 mirroredLarge = Matrix4::identity;
    mirroredLarge.makeTransform(Vector3(0, 0, 0), Vector3(-20, 20, 20), turn);
    const struct {
        const char* name;
        Matrix4 placement;
    } placements[] = {{"plain", Matrix4::identity},
                      {"turned", turned},
                      {"scaled unevenly", uneven},
                      {"mirrored", mirrored},
                      {"mirrored and scaled 20x", mirroredLarge}};
    const Vector3 oblique = Vector3(2, -1, 3).normalisedCopy();
    for (const auto& p : placements) {
        for (const auto& source : {cuttest::torus(), cuttest::boxWithHoleCavityAndIsland()}) {
            for (const Vector3& n : {Vector3::unitX, Vector3::unitZ, oblique}) {
                SetUp();
                auto model = addMesh(source, "m.stl");
                model->setInitMatrix(p.placement);
                pick({model});
                const Vector3 centre = model->aabb().getCenter();
                ASSERT_TRUE(m_edit.addCutPlane(qxmesh::Plane(n, -n.dotProduct(centre))));
                Models parts;
                Models replaced;
                ASSERT_EQ(0, cutOnWorker(parts, replaced, {model}, true)) << p.name;
                ASSERT_EQ(2u, parts.size()) << p.name;
                const double det = std::fabs(double(p.placement.extract3x3Matrix().determinant()));
                double volume = 0.0;
                for (int side = 0; side < 2; ++side) {
                    const auto half = graph::PublicFunc::modelToMeshModel(parts[size_t(side)]);
                    EXPECT_EQ("", cuttest::closedAndConsistent(*half->mesh())) << p.name;
                    const Matrix4 placed = half->fullTransformedMatrix();
                    for (const Vector3& v : half->mesh()->vertices) {
                        const float d = n.dotProduct(placed * v - centre);
                        if (side == 0) {
                            ASSERT_GE(d, -1e-2f) << p.name << " positive part";
                        } else {
                            ASSERT_LE(d, 1e-2f) << p.name << " negative part";
                        }
                    }
                    const double v = cuttest::volume(*half->mesh());
                    EXPECT_GT(v, 0.0) << p.name;
                    volume += v * det;
                }
                const double whole = cuttest::volume(*source) * det;
                EXPECT_NEAR(whole, volume, 1e-4 * whole) << p.name;
            }
        }
    }
}

// A model with two copies right beside it, cut without keeping the parts in
// place: the cut moves a half towards a copy, into it or closer than the
// spacing; that half goes to free plate space instead. Undo brings back the
// model, redo the halves where they went.
TEST_F(EditManagerCutTest, HalvesKeepClearOfTheCopiesBesideThem) {
    for (const auto type : {graph::CPT_X, graph::CPT_Y, graph::CPT_Z}) {
        SCOPED_TRACE(type);
        SetUp();
        auto die = addBox(Vector3(-20, -20, 0), Vector3(20, 20, 40));
        pick({die});
        ASSERT_EQ(0, m_edit.duplicatePickedModel(2));
        const Models before = m_scene->getModels();
        ASSERT_EQ(3u, before.size());
        pick({die});
        ASSERT_TRUE(m_edit.addCutPlane(type));
        Models parts;
        Models replaced;
        ASSERT_EQ(0, cutOnWorker(parts, replaced, {die}, false));
        ASSERT_EQ(2u, parts.size());
        EXPECT_EQ(graph::CP_MOVED, m_placement);
        ASSERT_TRUE(m_edit.replaceModel(parts, replaced));

        const auto expectClear = [&](const char* when) {
            const Models models = m_scene->getModels();
            ASSERT_EQ(4u, models.size()) << when;
            for (size_t i = 0; i < models.size(); ++i) {
                EXPECT_TRUE(m_scene->isModelInFrame({models[i]}, models[i]->allAABB()))
                    << when << ": model " << i << " off the plate";
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_GE(plateGap(models[i], models[j]), 3.0f - 1e-3f)
                        << when << ": models " << j << " and " << i;
                }
            }
        };
        expectClear("cut");
        std::vector<qxmesh::AABB> cut;
        for (const auto& model : m_scene->getModels()) {
            cut.push_back(model->allAABB());
        }
        ASSERT_TRUE(m_edit.undo());
        Models restored = m_scene->getModels();
        EXPECT_TRUE(
            std::is_permutation(before.begin(), before.end(), restored.begin(), restored.end()));
        ASSERT_TRUE(m_edit.redo());
        expectClear("redone");
        const Models redone = m_scene->getModels();
        ASSERT_EQ(cut.size(), redone.size());
        for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_EQ(cut[i].min, redone[i]->allAABB().min) << i;
            EXPECT_EQ(cut[i].max, redone[i]->allAABB().max) << i;
        }
    }
}

// Where the halves may stay and where they may not: a half keeps as much
// room as its model had; one pushed off the plate comes back onto free
// space; on a plate with no free space left both stay where the model
// stood, and the result says so.
TEST_F(EditManagerCutTest, HalvesStayApartOnlyWhereThePlateHasRoom) {
    typedef std::pair<Vector3, Vector3> Box;
    const struct {
        const char* name;
        Box die;
        std::vector<Box> others;
        graph::CutPlacement placement;
    } cases[] = {
        {"a neighbour 1 mm behind, along the cut",
         {Vector3(-20, -20, 0), Vector3(20, 20, 40)},
         {{Vector3(-20, 21, 0), Vector3(20, 61, 10)}},
         graph::CP_APART},
        {"at the plate's edge", {Vector3(55, -20, 0), Vector3(95, 20, 40)}, {}, graph::CP_MOVED},
        {"a full plate",
         {Vector3(-20, -20, 0), Vector3(20, 20, 40)},
         {{Vector3(-100, -100, 0), Vector3(-21, 100, 10)},
          {Vector3(21, -100, 0), Vector3(100, 100, 10)},
          {Vector3(-20, -100, 0), Vector3(20, -21, 10)},
          {Vector3(-20, 21, 0), Vector3(20, 100, 10)}},
         graph::CP_KEPT_IN_PLACE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto die = addBox(c.die.first, c.die.second);
        Models others;
        for (const Box& b : c.others) {
            others.push_back(addBox(b.first, b.second));
        }
        pick({die});
        ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_X));
        Models parts;
        Models replaced;
        ASSERT_EQ(0, cutOnWorker(parts, replaced, {die}, false));
        ASSERT_EQ(2u, parts.size());
        EXPECT_EQ(c.placement, m_placement);
        if (c.placement == graph::CP_KEPT_IN_PLACE) {
            qxmesh::AABB both = parts[0]->allAABB();
            both.merge(parts[1]->allAABB());
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(die->allAABB().min[k], both.min[k], 1e-3f);
                EXPECT_NEAR(die->allAABB().max[k], both.max[k], 1e-3f);
            }
            continue;
        }
        EXPECT_GT(plateGap(parts[0], parts[1]), 0.0f);
        for (const auto& part : parts) {
            EXPECT_TRUE(m_scene->isModelInFrame({part}, part->allAABB()));
            for (const auto& other : others) {
                EXPECT_GE(plateGap(part, other), std::min(3.0f, plateGap(die, other)) - 1e-3f);
            }
        }
    }
}

} // namespace
