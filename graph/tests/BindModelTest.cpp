/*
 * Binds two box models into a group with PublicFunc::bindModels and checks how the group stands
 * for its members. The tests cover transforms reaching each member as they reach the group, boxes
 * and supports gathered from the members, settings handed down, picking that names the nearest
 * member, and duplication that copies the members. Every test starts and ends with
 * resetGraphSingletons, so name counters and caches from earlier tests do not leak in. The members
 * are test BoxModels whose pick result each test sets through pickDistance.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BindModel.h"
#include "graph/src/DataCache.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <functional>

using graph::BindModel;
using graph::Model;
using qxmesh::Vector3;

namespace {

// Box a spans 0..1 and box b spans 4..5 on x, both 1 high, so the group's box runs from the origin
// to (5, 1, 1). The group's name is read again by the duplication test.
class BindModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        a = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "a.stl");
        b = graph::test::makeBoxModel(Vector3(4, 0, 0), Vector3(5, 1, 1), "b.stl");
        group = graph::PublicFunc::bindModels({a, b});
        group->setName("a-bind.stl");
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    std::shared_ptr<graph::test::BoxModel> a, b;
    std::shared_ptr<BindModel> group;
};

// Compares each axis within 1e-4, because rotations in float do not land exactly; `what` names the
// case in a failure.
void expectNear(const Vector3& e, const Vector3& v, const std::string& what) {
    EXPECT_NEAR(e.x, v.x, 1e-4f) << what;
    EXPECT_NEAR(e.y, v.y, 1e-4f) << what;
    EXPECT_NEAR(e.z, v.z, 1e-4f) << what;
}

// Every transform reaches the members and the group's own transform alike:
// after it, a member's point p0 lands where the group's matrix takes p0.
TEST_F(BindModelTest, EveryTransformMovesTheMembersAsTheGroup) {
    // The pivot of the rotate, scale and mirror cases lies off the origin, so a pivot left
    // unapplied to the members shows up.
    const Vector3 c(2, 0, 0);
    qxmesh::Matrix4 shift = qxmesh::Matrix4::identity;
    // Two matrices for the cases that hand over a whole matrix: shift differs from the identity
    // only at [1][3], stretch only at [0][0].
    shift[1][3] = 3;
    qxmesh::Matrix4 stretch = qxmesh::Matrix4::identity;
    stretch[0][0] = 2;
    const struct {
        const char* name;
        // Each case acts on the group through the Model interface only.
        std::function<void(Model&)> op;
    } cases[] = {
        {"translate", [](Model& m) { m.translate(Vector3(10, 0, 0), true); }},
        {"set translation", [](Model& m) { m.setTranslation(Vector3(1, 2, 3), true); }},
        {"rotate about an axis", [&](Model& m) { m.rotate(Vector3(0, 0, 1), 0.7f, c); }},
        {"set rotation",
         [&](Model& m) {
             qxmesh::Matrix3 r = qxmesh::Matrix3::identity;
             r.fromAngleAxis(Vector3(1, 0, 0), 0.4f);
             m.setRotation(r, c);
         }},
        {"scale", [&](Model& m) { m.scale(Vector3(2, 1, 3), c); }},
        {"set scale", [&](Model& m) { m.setScale(Vector3(0.5f, 2, 1), c); }},
        {"mirror", [&](Model& m) { m.mirror(graph::AT_Y, c); }},
        {"transform", [&](Model& m) { m.transform(shift); }},
        {"set transformed matrix", [&](Model& m) { m.setTransformedMatrix(stretch); }},
        {"set initial matrix", [&](Model& m) { m.setInitMatrix(shift); }},
    };
    for (const auto& cs : cases) {
        // Rebuilds a, b and the group for each case, so one case's transform does not carry into
        // the next.
        SetUp();
        // Moves the group first, so an operation that overwrites the members' matrices instead of
        // composing with them fails the check.
        group->translate(Vector3(0, 1, 0), false); // a start other than the identity
        cs.op(*group);
        const qxmesh::Matrix4 g = group->fullTransformedMatrix();
        // Compares where the group's matrix and each member's matrix send three points, rather
        // than comparing the matrices, so the 1e-4 tolerance can apply.
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(5, 1, 0)}) {
            expectNear(g * p, a->fullTransformedMatrix() * p, std::string(cs.name) + " a");
            expectNear(g * p, b->fullTransformedMatrix() * p, std::string(cs.name) + " b");
        }
    }
}

// Setting the group's matrix to the value it already has must leave every member where it was: the
// members get the identity as their change.
TEST_F(BindModelTest, SettingTheCurrentMatrixHandsTheIdentityToMembers) {
    group->translate(Vector3(3, 0, 0), false);
    const qxmesh::Matrix4 before = a->fullTransformedMatrix();
    group->setTransformedMatrix(group->transformedMatrix());
    EXPECT_EQ(before, a->fullTransformedMatrix());
}

TEST_F(BindModelTest, BoxesAndSupportsComeFromTheMembers) {
    // Gives a one ET_LEFT support reaching down to z -2 and makes a its parent. b gets two
    // supports reaching to z -1.
    a->addSupport(graph::test::makeSupport(Vector3(0, 0, -2), Vector3(1, 1, 0), graph::ET_LEFT));
    a->supports()[0]->setParentModel(a, false);
    b->addSupport(graph::test::makeSupport(Vector3(4, 0, -1), Vector3(5, 1, 0)));
    b->addSupport(graph::test::makeSupport(Vector3(4, 0, -1), Vector3(5, 1, 0)));
    // aabb spans the members' meshes only, while allAABB and supportAABB also reach down to a's
    // support at z -2.
    EXPECT_EQ(Vector3(0, 0, 0), group->aabb().min);
    EXPECT_EQ(Vector3(5, 1, 1), group->aabb().max);
    EXPECT_EQ(Vector3(0, 0, -2), group->allAABB().min);
    EXPECT_EQ(Vector3(0, 0, -2), group->supportAABB().min);
    // Three supports in all: one on a and two on b; getSupportInfo returns the same count as it
    // fills `pieces`.
    EXPECT_EQ(3, group->getAllSupportCount());
    qxmesh::MeshList pieces;
    EXPECT_EQ(3, group->getSupportInfo(pieces, graph::ET_NONE));
    EXPECT_EQ(3u, group->supports().size());
    // hasSupport is false for ET_LEFT even though getSupportCount finds a's one left support.
    EXPECT_FALSE(group->hasSupport(graph::ET_LEFT)); // the group's own list is empty
    EXPECT_EQ(1, group->getSupportCount(graph::ET_LEFT));

    // A support whose parent is outside the group does not raise the count when added; one whose
    // parent is b is counted in b's own list, which grows to three.
    auto stray = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1));
    stray->setParentModel(graph::test::makeBoxModel(Vector3(), Vector3(1, 1, 1)), false);
    group->addSupport(stray);
    EXPECT_EQ(3, group->getAllSupportCount());
    auto own = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1));
    own->setParentModel(b, false);
    group->addSupport(own);
    EXPECT_EQ(3u, b->supports().size());
    // Clearing the group empties the members' lists.
    group->clearSupport();
    EXPECT_EQ(0, group->getAllSupportCount());

    // A group with no members gives AABB::invalid for all three boxes, picks nothing, and
    // duplicates to an empty group.
    BindModel empty;
    for (const auto& box : {empty.aabb(), empty.allAABB(), empty.supportAABB()}) {
        EXPECT_EQ(qxmesh::AABB::invalid.min, box.min);
        EXPECT_EQ(qxmesh::AABB::invalid.max, box.max);
    }
    graph::PickInfo info;
    EXPECT_FALSE(empty.pointPick(info, qxmesh::Ray()));
    EXPECT_TRUE(std::static_pointer_cast<BindModel>(empty.duplicate())->models().empty());
}

// Each setter called on the group must reach both members, and the group's extruder reads back as
// set.
TEST_F(BindModelTest, SettingsAndStateReachEveryMember) {
    group->setExtruder(graph::ET_LEFT);
    group->setStatus(graph::RS_PICKED);
    group->hide();
    group->setDisplayMode(graph::DM_SHADED_OUTLINE);
    group->setClipPlane(4.0f);
    for (const auto& m : {std::static_pointer_cast<Model>(a), std::static_pointer_cast<Model>(b)}) {
        EXPECT_EQ(graph::ET_LEFT, m->extruder());
        EXPECT_TRUE(m->isPicked());
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(graph::DM_SHADED_OUTLINE, m->getDisplayMode());
        EXPECT_EQ(4.0f, m->clipHeight());
    }
    EXPECT_EQ(graph::ET_LEFT, group->extruder());
}

TEST_F(BindModelTest, PickingNamesTheNearestMember) {
    const struct {
        float da, db; // pick distances, -1 for a miss
        int member;   // 0 a, 1 b, -1 none
    } cases[] = {{5, 3, 1}, {3, 5, 0}, {-1, 7, 1}, {-1, -1, -1}};
    for (const auto& c : cases) {
        a->pickDistance = c.da;
        b->pickDistance = c.db;
        // The same table holds for picking models and for picking supports.
        for (bool supports : {false, true}) {
            graph::PickInfo info;
            const bool hit = supports ? group->pointPickSupport(info, qxmesh::Ray())
                                      : group->pointPick(info, qxmesh::Ray());
            EXPECT_EQ(c.member >= 0, hit);
            if (c.member >= 0) {
                EXPECT_EQ(c.member == 0 ? graph::ModelPtr(a) : graph::ModelPtr(b), info.subModel);
                EXPECT_EQ(c.member == 0 ? c.da : c.db, info.distance);
            } else {
                EXPECT_EQ(nullptr, info.subModel);
            }
        }
    }
}

TEST_F(BindModelTest, DuplicateCopiesMembersUnderTheNewGroup) {
    // Reads the counter for the group's name once before the copy; the later read returning 1
    // shows the copy did not advance it.
    auto* cache = graph::Singleton<graph::DataCache>::instance();
    cache->getModelNameSequence("a-bind.stl");
    // A sequence of 3 that the copy must keep as it is.
    group->setSequence(3);
    const auto copy = std::static_pointer_cast<BindModel>(group->duplicate());
    // Numbered when it enters the document, not here: a copy made off the
    // GUI thread leaves the name counters alone.
    EXPECT_EQ(3, copy->sequence());
    EXPECT_EQ(1, cache->getModelNameSequence("a-bind.stl"));
    // Both members are copied as new objects whose parent is the copy, not the original group.
    ASSERT_EQ(2u, copy->models().size());
    EXPECT_NE(a, copy->models()[0]);
    EXPECT_EQ(copy, copy->models()[0]->parentModel());
}

} // namespace
