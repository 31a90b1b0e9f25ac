#include "support/DocumentFixtures.h"

#include "graph/src/PrimeTower.h"

#include <gtest/gtest.h>

#include <functional>

using graph::PrimeTower;
using graph::test::RecordingScene;

namespace {

class PrimeTowerTest : public graph::test::DocumentTest {};

TEST_F(PrimeTowerTest, FootIsTheTaperButNeverAboveTheTower) {
    const struct {
        float size, base, height, foot;
    } cases[] = {
        {10, 14, 20, 4 * PrimeTower::tan5},
        {10, 14, 0.2f, 0.2f},
        {14, 10, 20, 4 * PrimeTower::tan5},
        {10, 10, 20, 0},
        {10, 14, 0, 0},
    };
    for (const auto& c : cases) {
        PrimeTower tower(nullptr);
        tower.setSize(c.size);
        tower.setBaseSize(c.base);
        tower.setHeight(c.height);
        EXPECT_FLOAT_EQ(c.foot, tower.footHeight()) << c.size << " " << c.base << " " << c.height;
    }
    EXPECT_NEAR(0.35f, 4 * PrimeTower::tan5, 0.001f);
}

// Each case starts from a new tower of a recording scene, shown or hidden;
// its mesh is not built yet, so mesh changes ask for no further redraw.
TEST_F(PrimeTowerTest, OnlyVisibleTowersMarkTheProject) {
    const struct {
        const char* name;
        bool visible;
        std::function<void(PrimeTower&)> op;
        int dirty;
        int redraws;
    } cases[] = {
        {"same size", true, [](PrimeTower& t) { t.setSize(1); }, 0, 0},
        {"new size", true, [](PrimeTower& t) { t.setSize(8); }, 1, 0},
        {"new size, hidden", false, [](PrimeTower& t) { t.setSize(8); }, 0, 0},
        {"new foot and wall", true,
         [](PrimeTower& t) {
             t.setBaseSize(9);
             t.setThickness(0.8f);
         },
         2, 0},
        {"height is not saved", true, [](PrimeTower& t) { t.setHeight(30); }, 0, 0},
        {"position always resaves", true, [](PrimeTower& t) { t.setPosition(t.position()); }, 1, 0},
        {"extruder", true, [](PrimeTower& t) { t.setExtruder(graph::ET_LEFT); }, 1, 0},
        {"error is drawn, not saved", true, [](PrimeTower& t) { t.setError(true); }, 0, 1},
        {"hide a visible tower", true, [](PrimeTower& t) { t.setVisible(false); }, 0, 1},
        {"show a hidden tower", false, [](PrimeTower& t) { t.setVisible(true); }, 1, 1},
    };
    for (const auto& c : cases) {
        RecordingScene scene;
        PrimeTower tower(&scene);
        if (!c.visible) {
            tower.hide();
        }
        scene.resetCounts();
        c.op(tower);
        EXPECT_EQ(c.dirty, scene.dirtyTrue) << c.name;
        EXPECT_EQ(c.redraws, scene.rerenders) << c.name;
        for (auto type : scene.types) {
            EXPECT_EQ(graph::UT_PRIME_TOWER, type) << c.name;
        }
    }
    PrimeTower preview(nullptr);
    preview.setSize(5); // no scene: nobody to tell
    EXPECT_EQ(5.0f, preview.size());
}

TEST_F(PrimeTowerTest, DuplicateStartsFreshButKeepsItsDimensions) {
    RecordingScene scene;
    PrimeTower tower(&scene);
    tower.hide();
    tower.setStatus(graph::RS_HOVER);
    tower.setSize(12);
    tower.setPosition(qxmesh::Vector2(3, 4));
    const auto copy = tower.duplicate();
    EXPECT_TRUE(copy->isVisible()); // the object state starts fresh: visible, no status
    EXPECT_EQ(0, copy->status());
    EXPECT_EQ(12.0f, copy->size());
    EXPECT_EQ(qxmesh::Vector2(3, 4), copy->position());
    EXPECT_EQ(&scene, copy->scene());
}

} // namespace
