// Prime towers placed, moved and removed at viewport points of a set-up scene
// seen from above, the usable-area test, clearing with undo, and the folding
// of a stay in tower editing into one model-editing step.
#include "support/SceneGl.h"

#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/EditCommand.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/FrameMode.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PrimeTowerParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using graph::EditManagerImpl;
using graph::PrimeTower;
using graph::PrimeTowerParam;
using graph::Singleton;
using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

class EditManagerPrimeTowerTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        SceneGlTest::SetUp();
        m_manager.setViewMode(graph::VM_TOP);
        param.size = 10.0f;
        param.baseSize = 12.0f;
        param.thickness = 1.0f;
    }

    // Places (or previews) the tower under the plate point, through its pixel.
    bool place(graph::ExtruderType extruder, float x, float y, bool preview = false) {
        int px = 0, py = 0;
        screenOf(Vector3(x, y, 0), px, py);
        return edit.addPrimeTower(extruder, px, py, param, preview);
    }
    graph::PrimeTowerSpot spotAt(float x, float y) {
        int px = 0, py = 0;
        screenOf(Vector3(x, y, 0), px, py);
        return edit.primeTowerSpot(px, py, param);
    }
    bool removeAt(float x, float y) {
        int px = 0, py = 0;
        screenOf(Vector3(x, y, 0), px, py);
        return edit.removePrimeTower(px, py);
    }
    std::shared_ptr<PrimeTower> tower(graph::ExtruderType extruder) const {
        return m_scene->primeTower(extruder);
    }
    graph::CommandStack& modelHistory() {
        return *Singleton<graph::CommandManager>::instance()->commandStack(graph::RM_MODEL_EDIT);
    }

    EditManagerImpl edit;
    PrimeTowerParam param;
};

TEST_F(EditManagerPrimeTowerTest, TheUsableAreaDecidesWithATolerance) {
    struct Case {
        const char* what;
        graph::FrameMode mode;
        float sideSpace;
        graph::ExtruderType modelExtruder; // ET_NONE: no model
        float x, y;
        bool out, fullyOut;
    };
    // A 200 mm plate: half width 100; foot 10 wide (half 5).
    const Case cases[] = {
        {"0.001 over counts as inside", graph::FM_NORMAL, 0, graph::ET_NONE, 95.001f, 0, false,
         false},
        {"0.002 over is out", graph::FM_NORMAL, 0, graph::ET_NONE, 95.002f, 0, true, false},
        {"over the back edge", graph::FM_NORMAL, 0, graph::ET_NONE, 0, 95.002f, true, false},
        {"wholly past the edge", graph::FM_NORMAL, 0, graph::ET_NONE, -105.002f, 0, true, true},
        {"duplicate: (200 - 20) / 4 = 45", graph::FM_DUPLICATE, 0, graph::ET_NONE, 40.0f, 0, false,
         false},
        {"duplicate: past 45", graph::FM_DUPLICATE, 0, graph::ET_NONE, 40.01f, 0, true, false},
        {"no extruder in use, no strip", graph::FM_NORMAL, 15, graph::ET_NONE, -90.0f, 0, false,
         false},
        {"right extruder in use: the left strip", graph::FM_NORMAL, 15, graph::ET_RIGHT, -90.0f, 0,
         true, false},
        {"right extruder in use: the right side free", graph::FM_NORMAL, 15, graph::ET_RIGHT, 90.0f,
         0, false, false},
        {"left extruder in use: the right strip", graph::FM_NORMAL, 15, graph::ET_LEFT, 90.0f, 0,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_scene->clearModel();
        m_scene->setFrameMode(c.mode);
        m_scene->setFrameDittoMidSpace(20.0f);
        m_scene->setFrameExtruderSideSpace(c.sideSpace);
        if (c.modelExtruder != graph::ET_NONE) {
            addBox(Vector3(-5, -5, 0), Vector3(5, 5, 5))->setExtruder(c.modelExtruder);
        }
        bool fullyOut = true;
        EXPECT_EQ(c.out,
                  EditManagerImpl::isPrimeTowerOutofFrame(Vector2(c.x, c.y), 10.0f, fullyOut));
        EXPECT_EQ(c.fullyOut, fullyOut);
    }
}

TEST_F(EditManagerPrimeTowerTest, PlacingMovesThePreviewAndTheTowerInsideTheArea) {
    // The preview follows the pointer: in the error colour over the edge,
    // gone once wholly outside.
    EXPECT_TRUE(place(graph::ET_RIGHT, 50, 50, true));
    auto preview = m_scene->previewPrimeTower();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->isError());
    EXPECT_FALSE(place(graph::ET_RIGHT, 50, 50, true)) << "nothing changed";
    EXPECT_TRUE(place(graph::ET_RIGHT, 97, 0, true));
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isError());
    EXPECT_TRUE(place(graph::ET_RIGHT, 120, 0, true));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(0, edit.primeTowerCount());

    // Placed for good: the preview goes, the tower comes without an error.
    tower(graph::ET_RIGHT)->setError(true);
    EXPECT_TRUE(place(graph::ET_RIGHT, 50, 50));
    EXPECT_FALSE(preview->isVisible());
    float x = 0, y = 0;
    EXPECT_TRUE(edit.primeTowerPosition(graph::ET_RIGHT, x, y));
    EXPECT_NEAR(50.0f, x, 1.0f);
    EXPECT_NEAR(50.0f, y, 1.0f);
    EXPECT_FALSE(tower(graph::ET_RIGHT)->isError());
    PrimeTowerParam read;
    EXPECT_TRUE(edit.primeTowerParam(graph::ET_RIGHT, read));
    EXPECT_EQ(12.0f, read.baseSize);
    EXPECT_FALSE(place(graph::ET_RIGHT, 50, 50)) << "already there";

    // Over the edge nothing moves; sizes that cannot be built are refused.
    EXPECT_FALSE(place(graph::ET_RIGHT, 97, 0));
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        param.baseSize = bad;
        EXPECT_FALSE(place(graph::ET_RIGHT, -40, -40)) << bad;
    }
    EXPECT_TRUE(edit.primeTowerPosition(graph::ET_RIGHT, x, y));
    EXPECT_NEAR(50.0f, x, 1.0f);
    EXPECT_EQ(12.0f, tower(graph::ET_RIGHT)->baseSize());
}

TEST_F(EditManagerPrimeTowerTest, TowersAreCountedAndRemovedWhereTheyShow) {
    edit.setDoublePrimeTower(false);
    EXPECT_FALSE(edit.isDoublePrimeTower());
    ASSERT_TRUE(place(graph::ET_RIGHT, -40, 0));
    // The left extruder's tower in single mode makes the towers double.
    ASSERT_TRUE(place(graph::ET_LEFT, 40, 0));
    EXPECT_TRUE(edit.isDoublePrimeTower());
    EXPECT_EQ(2, edit.primeTowerCount());
    EXPECT_FALSE(removeAt(0, 60)) << "nothing there";
    EXPECT_TRUE(removeAt(40, 0));
    EXPECT_EQ(1, edit.primeTowerCount());
    EXPECT_FALSE(tower(graph::ET_LEFT)->isVisible());
    // Where the removed tower stood nothing is left to remove.
    EXPECT_FALSE(removeAt(40, 0));
    EXPECT_EQ(1, edit.primeTowerCount());
}

TEST_F(EditManagerPrimeTowerTest, ClearingIsUndoneToTheFormerTowers) {
    graph::CommandStack& history = modelHistory();
    edit.clearPrimeTowers(true);
    EXPECT_EQ(0u, history.undoCount()) << "no tower, no step";
    ASSERT_TRUE(place(graph::ET_RIGHT, -40, 10));
    param.size = 8.0f;
    ASSERT_TRUE(place(graph::ET_LEFT, 40, -10));
    const graph::PrimeTowerData first = tower(graph::ET_RIGHT)->state();
    const graph::PrimeTowerData second = tower(graph::ET_LEFT)->state();
    edit.clearPrimeTowers(true);
    EXPECT_EQ(0, edit.primeTowerCount());
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(first, tower(graph::ET_RIGHT)->state());
    EXPECT_EQ(second, tower(graph::ET_LEFT)->state());
    EXPECT_EQ(8.0f, tower(graph::ET_LEFT)->size());
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ(0, edit.primeTowerCount());
    // Without undo: hidden and no step.
    ASSERT_TRUE(edit.undo());
    edit.clearPrimeTowers(false);
    EXPECT_EQ(0, edit.primeTowerCount());
    EXPECT_EQ(0u, history.undoCount());
}

TEST_F(EditManagerPrimeTowerTest, AStayInTowerEditingIsOneStepOfItsNetChange) {
    graph::CommandStack& history = modelHistory();
    ASSERT_TRUE(place(graph::ET_RIGHT, -40, 0));
    ASSERT_TRUE(place(graph::ET_LEFT, 40, 0));
    const graph::PrimeTowerData firstBefore = tower(graph::ET_RIGHT)->state();
    const graph::PrimeTowerData secondBefore = tower(graph::ET_LEFT)->state();

    // Moved and moved back exactly: nothing recorded.
    ASSERT_TRUE(m_manager.setRenderMode(graph::RM_PRIME_TOWER_EDIT, true));
    ASSERT_TRUE(place(graph::ET_LEFT, 60, 60));
    ASSERT_TRUE(place(graph::ET_LEFT, 40, 0));
    m_manager.setRenderMode(graph::RM_MODEL_EDIT, true);
    EXPECT_EQ(0u, history.undoCount());

    // Only the second tower moved: one step that leaves the first alone.
    ASSERT_TRUE(m_manager.setRenderMode(graph::RM_PRIME_TOWER_EDIT, true));
    m_scene->previewPrimeTower()->show();
    ASSERT_TRUE(place(graph::ET_LEFT, 80, 0));
    const graph::PrimeTowerData secondAfter = tower(graph::ET_LEFT)->state();
    m_manager.setRenderMode(graph::RM_MODEL_EDIT, true);
    EXPECT_FALSE(m_scene->previewPrimeTower()->isVisible());
    ASSERT_EQ(1u, history.undoCount());
    EXPECT_EQ(secondAfter, tower(graph::ET_LEFT)->state()) << "pushed, not run";

    // The plate shrinks so that the edited place is over the edge: each
    // exchange sets the error flag by the plate.
    m_manager.setFrameSize(160.0f, 160.0f, 200.0f);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(edit.undo());
        EXPECT_EQ(secondBefore, tower(graph::ET_LEFT)->state());
        EXPECT_FALSE(tower(graph::ET_LEFT)->isError());
        EXPECT_EQ(firstBefore, tower(graph::ET_RIGHT)->state());
        ASSERT_TRUE(edit.redo());
        EXPECT_EQ(secondAfter, tower(graph::ET_LEFT)->state());
        EXPECT_TRUE(tower(graph::ET_LEFT)->isError());
    }
}

TEST_F(EditManagerPrimeTowerTest, ATowerIsNotPlacedOnAModelAndAnExchangeOntoOneShowsTheError) {
    addBox(Vector3(-10, -10, 0), Vector3(10, 10, 10));
    auto preview = m_scene->previewPrimeTower();
    // Over the model the preview shows the error colour and a click places nothing.
    EXPECT_TRUE(place(graph::ET_RIGHT, 0, 0, true));
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isError());
    EXPECT_FALSE(place(graph::ET_RIGHT, 0, 0));
    EXPECT_EQ(0, edit.primeTowerCount());
    // Beside it (a 12 mm foot, 3 mm clear) the tower stands.
    EXPECT_TRUE(place(graph::ET_RIGHT, 19, 0, true));
    EXPECT_FALSE(preview->isError());
    ASSERT_TRUE(place(graph::ET_RIGHT, 19, 0));
    EXPECT_FALSE(tower(graph::ET_RIGHT)->isError());

    // A remembered state on the model, as after a model was moved since:
    // the exchange brings the tower there in the error colour, and back.
    graph::PrimeTowerData onModel = tower(graph::ET_RIGHT)->state();
    onModel.position = Vector2(5, 0);
    graph::PrimeTowerUpdateCommand update({{onModel, tower(graph::ET_RIGHT)}});
    update.start();
    EXPECT_TRUE(tower(graph::ET_RIGHT)->isError());
    update.cancel();
    EXPECT_FALSE(tower(graph::ET_RIGHT)->isError());
}

// The spot a click would place the tower on says why a tower may not stand
// there, exactly where the placement refuses it.
TEST_F(EditManagerPrimeTowerTest, TheSpotSaysWhyAClickPlacesNoTower) {
    addBox(Vector3(-10, -10, 0), Vector3(10, 10, 10));
    struct Case {
        const char* what;
        float x, y;
        graph::PrimeTowerSpot spot;
    };
    // A 12 mm foot (half 6) keeps 1 mm to the model: its centre must be 17
    // mm from the model's side.
    const Case cases[] = {
        {"free plate", 40, 40, graph::PTS_FREE},
        {"on the model", 0, 0, graph::PTS_ON_MODEL},
        {"against its side", 15, 0, graph::PTS_ON_MODEL},
        {"beside it", 19, 0, graph::PTS_FREE},
        {"over the edge", 97, 0, graph::PTS_OFF_PLATE},
        {"wholly off the plate", 130, 0, graph::PTS_OFF_PLATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.spot, spotAt(c.x, c.y));
        const bool placed = place(graph::ET_RIGHT, c.x, c.y);
        EXPECT_EQ(c.spot == graph::PTS_FREE, placed);
        if (placed) {
            float x = 0, y = 0;
            EXPECT_TRUE(edit.primeTowerPosition(graph::ET_RIGHT, x, y));
            EXPECT_NEAR(c.x, x, 1.0f);
        }
    }
    EXPECT_EQ(1, edit.primeTowerCount());
}

// What the slicing lays round a tower (a raft, a brim) must stand on the
// plate too: the spot shrinks by its reach at each edge, the preview shows
// the error colour there, and a click places nothing.
TEST_F(EditManagerPrimeTowerTest, WhatIsLaidRoundATowerMustStandOnThePlate) {
    struct Edge {
        const char* name;
        float x, y; // the way out
    };
    const Edge edges[] = {{"left", -1, 0}, {"right", 1, 0}, {"front", 0, -1}, {"back", 0, 1}};
    struct Case {
        const char* what;
        float reach;
        float inside, over; // distances of the centre from the plate's middle
        graph::PrimeTowerSpot spot;
    };
    // A 200 mm plate and a 12 mm foot: the centre may stand 100 - 6 - reach
    // out; each spot 1.5 mm from that limit, well over a pixel of the view.
    const Case cases[] = {
        {"nothing round it", 0, 92.5f, 95.5f, graph::PTS_OFF_PLATE},
        {"a raft of 5 mm", 5.0f, 87.5f, 90.5f, graph::PTS_SURROUND_OFF_PLATE},
        {"a brim of 13 lines of 0.4 mm (5 mm to the last one's middle)", 5.0f, 87.5f, 90.5f,
         graph::PTS_SURROUND_OFF_PLATE},
        {"a skirt 3 mm out, two loops of 1.6 mm", 5.4f, 87.1f, 90.1f,
         graph::PTS_SURROUND_OFF_PLATE},
        {"a raft, the foot itself over", 5.0f, 87.5f, 95.5f, graph::PTS_OFF_PLATE},
    };
    for (const Case& c : cases) {
        for (const Edge& e : edges) {
            SCOPED_TRACE(std::string(c.what) + ", " + e.name + " edge");
            param.reach = c.reach;
            edit.clearPrimeTowers(false);
            EXPECT_EQ(graph::PTS_FREE, spotAt(e.x * c.inside, e.y * c.inside));
            EXPECT_EQ(c.spot, spotAt(e.x * c.over, e.y * c.over));
            EXPECT_FALSE(place(graph::ET_RIGHT, e.x * c.over, e.y * c.over));
            EXPECT_EQ(0, edit.primeTowerCount());
            place(graph::ET_RIGHT, e.x * c.over, e.y * c.over, true);
            EXPECT_TRUE(m_scene->previewPrimeTower()->isVisible());
            EXPECT_TRUE(m_scene->previewPrimeTower()->isError());
            EXPECT_TRUE(place(graph::ET_RIGHT, e.x * c.inside, e.y * c.inside));
            EXPECT_EQ(1, edit.primeTowerCount());
        }
    }
    // A reach that is no number counts as none.
    param.reach = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(graph::PTS_FREE, spotAt(92.5f, 0));
}

} // namespace
