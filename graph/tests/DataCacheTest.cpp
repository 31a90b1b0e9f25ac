#include "support/DocumentFixtures.h"

#include "graph/src/BindModel.h"
#include "graph/src/DataCache.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

using graph::DataCache;
using qxmesh::Vector3;

namespace {

class DataCacheTest : public graph::test::DocumentTest {};

TEST_F(DataCacheTest, NameCountersNumberModelsOfOneName) {
    struct Step {
        char op; // g get, p push
        const char* name;
        int result; // of g
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"three loads", {{'g', "a", 0}, {'g', "a", 1}, {'g', "a", 2}, {'g', "b", 0}}},
        {"a renamed model's name", {{'p', "r", 0}, {'g', "r", 1}}},
        {"push on a known name", {{'g', "k", 0}, {'g', "k", 1}, {'p', "k", 0}, {'g', "k", 2}}},
        {"names compare as bytes", {{'g', "A", 0}, {'g', "a", 0}}},
    };
    for (const auto& c : cases) {
        DataCache cache;
        for (const auto& s : c.steps) {
            if (s.op == 'g') {
                EXPECT_EQ(s.result, cache.getModelNameSequence(s.name)) << c.name;
            } else {
                cache.pushModelNameCache(s.name);
            }
        }
    }
}

TEST_F(DataCacheTest, ResettingFromModelsContinuesAfterTheHighestNumber) {
    const struct {
        std::vector<int> sequences; // models of the name "m.stl", in order
        int next;
    } cases[] = {
        {{0, 4}, 5},
        {{4, 0}, 5},
        // A name first seen with a number continues after it rather than
        // handing that number out again.
        {{3}, 4},
        {{}, 0},
    };
    for (const auto& c : cases) {
        DataCache cache;
        cache.getModelNameSequence("old.stl");
        std::vector<graph::ModelPtr> models;
        for (int s : c.sequences) {
            auto m = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "m.stl");
            m->setSequence(s);
            models.push_back(m);
        }
        cache.resetModelNameCache(models);
        EXPECT_EQ(c.next, cache.getModelNameSequence("m.stl"));
        EXPECT_EQ(0, cache.getModelNameSequence("old.stl")); // forgotten
    }
}

TEST_F(DataCacheTest, GroupsAndTheirMembersAreCounted) {
    auto a = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "a.stl");
    auto b = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "a.stl");
    a->setSequence(2);
    b->setSequence(6);
    auto group = graph::PublicFunc::bindModels({a, b});
    group->setName("a-bind.stl");
    group->setSequence(1);
    DataCache cache;
    cache.resetModelNameCache({group});
    EXPECT_EQ(7, cache.getModelNameSequence("a.stl"));
    EXPECT_EQ(2, cache.getModelNameSequence("a-bind.stl"));
}

TEST_F(DataCacheTest, ModelsEnteringTheDocumentTakeTheNextNumbers) {
    // A duplicated group arrives with the numbers of its original.
    auto a = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "a.stl");
    auto b = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "b.stl");
    auto group = graph::PublicFunc::bindModels({a, b});
    group->setName("a-bind.stl");
    auto single = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "a.stl");
    DataCache cache;
    cache.getModelNameSequence("a.stl");
    cache.getModelNameSequence("a-bind.stl");
    cache.numberModels({group, single});
    EXPECT_EQ(1, group->sequence());
    EXPECT_EQ(1, a->sequence());
    EXPECT_EQ(0, b->sequence()); // first of its name
    EXPECT_EQ(2, single->sequence());
    EXPECT_EQ("a-2.stl", single->fullName());
}

TEST_F(DataCacheTest, SupportParametersMoveThroughTwoSlots) {
    DataCache cache;
    EXPECT_EQ(45.0f, cache.supportParam().overhangAngle);
    EXPECT_TRUE(cache.supportParam().touchPlateOnly);
    EXPECT_FALSE(cache.supportParam().useBall);
    EXPECT_EQ(16, cache.editSupportParam().segments);
    support::SupportParam p1, p2;
    p1.postSize = 1.0f;
    p2.postSize = 2.5f;
    cache.setSupportParam(p1);
    cache.setSupportParam(p2);
    EXPECT_EQ(2.5f, cache.supportParam().postSize);
    EXPECT_EQ(1.0f, cache.editSupportParam().postSize);
}

// The phase keeps what was really added and removed, whatever the order.
TEST_F(DataCacheTest, PhaseBookkeeping) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 2), Vector3(1, 1, 3));
    auto old = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 2));
    auto branch = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1));
    old->setParentModel(model, false);
    old->addChild(branch);
    model->addSupport(old);
    auto* scene = graph::Singleton<graph::Scene>::instance();
    scene->addModel(model);
    auto fresh = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1));

    struct Case {
        const char* name;
        std::vector<std::pair<char, std::shared_ptr<graph::Support>>> steps; // a add, r remove
        std::vector<std::shared_ptr<graph::Support>> added, removed;
    };
    const Case cases[] = {
        {"old removed", {{'r', old}}, {}, {old}},
        {"old removed and restored", {{'r', old}, {'a', old}}, {}, {}},
        {"new added and removed", {{'a', fresh}, {'r', fresh}}, {}, {}},
        {"new added", {{'a', fresh}}, {fresh}, {}},
        {"branch of an old tree", {{'r', branch}}, {}, {branch}},
        {"branch restored", {{'r', branch}, {'a', branch}}, {}, {}},
    };
    for (const auto& c : cases) {
        DataCache cache;
        cache.initCachedSupport();
        ASSERT_EQ(1u, cache.getSupportModelZCached().size());
        EXPECT_EQ(2.0f, cache.getSupportModelZCached()[0]);
        for (const auto& [op, s] : c.steps) {
            if (op == 'a') {
                cache.addCachedSupport({s});
            } else {
                cache.removeCachedSupport({s});
            }
        }
        std::vector<std::shared_ptr<graph::Support>> added, removed;
        cache.getCachedSupport(added, removed);
        EXPECT_EQ(c.added, added) << c.name;
        EXPECT_EQ(c.removed, removed) << c.name;
        cache.clearCachedSupport();
        EXPECT_TRUE(cache.getSupportModelZCached().empty());
    }

    DataCache empty; // no snapshot: nothing counts as old
    empty.removeCachedSupport({old});
    std::vector<std::shared_ptr<graph::Support>> added, removed;
    empty.getCachedSupport(added, removed);
    EXPECT_TRUE(removed.empty());
    EXPECT_FALSE(DataCache::supportInCached(old, {}));
}

TEST_F(DataCacheTest, TowerStatesAreKeptPerSlot) {
    auto* scene = graph::Singleton<graph::Scene>::instance();
    auto first = scene->primeTower(graph::ET_RIGHT);
    auto second = scene->primeTower(graph::ET_LEFT);
    first->setSize(12);
    second->setVisible(true);
    second->setPosition(qxmesh::Vector2(3, 4));
    DataCache cache;
    cache.setPrimeTowerCached(first, second);
    const struct {
        graph::ExtruderType extruder;
        float size;
        bool visible;
    } cases[] = {
        {graph::ET_NONE, 12, false}, {graph::ET_RIGHT, 12, false}, {graph::ET_LEFT, 1, true}};
    for (const auto& c : cases) {
        graph::PrimeTowerData d;
        cache.primeTowerCached(c.extruder, d);
        EXPECT_EQ(c.size, d.size) << c.extruder;
        EXPECT_EQ(c.visible, d.visible) << c.extruder;
    }
    graph::PrimeTowerData d;
    cache.primeTowerCached(graph::ET_LEFT, d);
    EXPECT_EQ(qxmesh::Vector2(3, 4), d.position);
    EXPECT_EQ(graph::ET_LEFT, d.extruder);
}

} // namespace
