// Manual support editing through viewport points of a set-up scene seen from
// the front, the eye below a floating model so that its bottom face shows:
// previews, single supports, supports drawn between two points, removal and
// the extruder of picked supports.
#include "support/SceneGl.h"

#include "graph/src/ColorManager.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/DataCache.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PrimeTowerParam.h"
#include "support/src/SupportParam.h"

#include <gtest/gtest.h>

#include <cmath>

using graph::EditManagerImpl;
using graph::Model;
using graph::PickInfo;
using graph::Singleton;
using graph::Support;
using qxmesh::Vector3;

namespace {

// Shorthand for the model lists that removeModelSupport takes; the tests compare the model and
// support lists as whole vectors, so both order and content count.
typedef std::vector<std::shared_ptr<Model>> Models;
typedef std::vector<std::shared_ptr<Support>> Supports;

// Only the type and a 1.5 mm post size are set; every other field keeps the default of
// SupportParam, and a test that needs an overhang angle sets it on the copy afterwards.
support::SupportParam paramOf(int type) {
    support::SupportParam p;
    p.type = type;
    p.postSize = 1.5f;
    return p;
}

// Both models are placed in SetUp: a box hanging 120 to 140 mm above the plate, 40 wide in x and
// 80 deep in y, and a 20 mm box standing on the plate at x 40 to 60. Seen from the front, the
// standing box hides anything at its x and height that lies behind y 10.
class EditManagerSupportMouseTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        SceneGlTest::SetUp();
        m_manager.setViewMode(graph::VM_FRONT);
        floating = addBox(Vector3(-20, -40, 120), Vector3(20, 40, 140));
        // Supports later added to the floating box are expected to carry this left extruder, in
        // their previews too.
        floating->setExtruder(graph::ET_LEFT);
        standing = addBox(Vector3(40, -10, 0), Vector3(60, 10, 20));
        // An ASSERT in SetUp ends the test before its body runs if the switch to support editing
        // fails; edits made afterwards land on the stack that history() reads.
        ASSERT_TRUE(m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true));
    }

    // The integer viewport coordinates that screenOf gives for a scene point, so one point can
    // feed calls that take a pixel.
    struct Pixel {
        int x = 0;
        int y = 0;
    };
    Pixel pixelOf(const Vector3& point) const {
        Pixel p;
        screenOf(point, p.x, p.y);
        return p;
    }
    // The pick runs on the pixel of the point, rounded to integers and widened back to float, so
    // the model, support and normal it returns are the ones seen at that pixel.
    PickInfo pickAt(const Vector3& point) const {
        const Pixel p = pixelOf(point);
        PickInfo info;
        EditManagerImpl::pointPickModelSupport(info, qxmesh::Vector2(float(p.x), float(p.y)));
        return info;
    }
    // Press, a single drag preview and release, each at a point's pixel. A failed begin is
    // recorded as a failure but the release still runs, and the result is whether the release
    // added a support.
    bool drag(const Vector3& from, const Vector3& to, const support::SupportParam& param) {
        const Pixel a = pixelOf(from);
        const Pixel b = pixelOf(to);
        EXPECT_TRUE(edit.beginAddSupport(a.x, a.y));
        edit.dragPreviewSupport(b.x, b.y, param);
        return edit.endAddSupport(b.x, b.y, param);
    }
    // The preview is left in the scene, so a draw() that follows shows it. If no preview exists,
    // the expectation fails and false is returned.
    bool previewIsError(const Vector3& from, const Vector3& to,
                        const support::SupportParam& param) {
        const Pixel a = pixelOf(from);
        const Pixel b = pixelOf(to);
        EXPECT_TRUE(edit.beginAddSupport(a.x, a.y));
        EXPECT_TRUE(edit.dragPreviewSupport(b.x, b.y, param));
        const auto preview = m_scene->previewSupport();
        EXPECT_TRUE(preview != nullptr);
        return preview && preview->isError();
    }
    // Only the two fixture models are counted; a model added later in a test is not.
    int supportCount() const {
        return floating->getAllSupportCount() + standing->getAllSupportCount();
    }
    graph::CommandStack& history() {
        return *Singleton<graph::CommandManager>::instance()->commandStack(graph::RM_SUPPORT_EDIT);
    }

    // Points of the scene: the floating model's bottom face, the plate
    // straight below it, the top and the front face of the standing model.
    const Vector3 under{0, 0, 120};
    const Vector3 plateBelow{0, 0, 0};
    const Vector3 standingTop{50, 0, 20};
    const Vector3 standingFront{50, -10, 10};
    // The floating box's front face at y -40, halfway up its 20 mm height.
    const Vector3 floatingFront{0, -40, 130};

    EditManagerImpl edit;
    std::shared_ptr<graph::MeshModel> floating;
    std::shared_ptr<graph::MeshModel> standing;
};

// Checks the camera before the other tests rely on it: the bottom face must turn its normal down
// towards the eye, and the plate pick must report no model and exactly the up normal.
TEST_F(EditManagerSupportMouseTest, TheViewSeesTheFacesTheCasesNeed) {
    EXPECT_EQ(floating, pickAt(under).model);
    EXPECT_LT(pickAt(under).normal.z, -0.9f);
    EXPECT_EQ(nullptr, pickAt(plateBelow).model);
    EXPECT_EQ(1.0f, pickAt(plateBelow).normal.z);
    EXPECT_GT(pickAt(standingTop).normal.z, 0.9f);
    EXPECT_LT(pickAt(standingFront).normal.y, -0.9f);
    EXPECT_LT(pickAt(floatingFront).normal.y, -0.9f);
}

TEST_F(EditManagerSupportMouseTest, PreviewsFollowThePointer) {
    const support::SupportParam line = paramOf(support::ST_LINE);
    // Inside the box of the models, with no model above.
    const Pixel empty = pixelOf(Vector3(30, 0, 0));
    // With the last flag false, the empty plate point previews nothing and the call reports no
    // change; the same point with the flag true gives the error preview below.
    EXPECT_FALSE(edit.mouseMoveForSupport(empty.x, empty.y, line, false, false));
    EXPECT_EQ(nullptr, m_scene->previewSupport());

    // A line from the plate with nothing above: an error, as high as the models.
    EXPECT_TRUE(edit.mouseMoveForSupport(empty.x, empty.y, line, false, true));
    auto preview = m_scene->previewSupport();
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(preview->isError());
    EXPECT_EQ(nullptr, preview->getParentModel()) << "the preview belongs to no model";

    // Under the floating model the line reaches it.
    const Pixel below = pixelOf(plateBelow);
    EXPECT_TRUE(edit.mouseMoveForSupport(below.x, below.y, line, false, true));
    preview = m_scene->previewSupport();
    ASSERT_NE(nullptr, preview);
    EXPECT_FALSE(preview->isError());
    // The line's top must end within 2 mm of the bottom face at z 120.
    EXPECT_NEAR(120.0f, preview->getAABB().max.z, 2.0f);

    // A vertical face previews nothing.
    const Pixel front = pixelOf(standingFront);
    edit.mouseMoveForSupport(front.x, front.y, line, false, true);
    EXPECT_EQ(nullptr, m_scene->previewSupport());

    // A tree preview needs a model under the pointer.
    EXPECT_TRUE(edit.mouseMoveForSupport(below.x, below.y, line, false, true));
    // Tree parameters over the empty point do more than refuse: they take away the line preview
    // left by the move just before.
    edit.mouseMoveForSupport(empty.x, empty.y, paramOf(support::ST_TREE), true, true);
    EXPECT_EQ(nullptr, m_scene->previewSupport());
    EXPECT_FALSE(history().canUndo()) << "previews are no edits";
    EXPECT_EQ(0, supportCount());
}

TEST_F(EditManagerSupportMouseTest, OneClickAddsLineSupportsButNoTrees) {
    struct Case {
        const char* what;
        Vector3 at;
        int type;
        std::shared_ptr<graph::MeshModel> gets; // null: nothing added
    };
    // A tree is refused even under the model. A line on the vertical face goes to the standing
    // box, and a line from the plate goes to the floating box above it.
    const Case cases[] = {
        {"tree parameters", under, support::ST_TREE, nullptr},
        {"a vertical face", standingFront, support::ST_LINE, standing},
        {"the plate under a model", plateBelow, support::ST_LINE, floating},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = supportCount();
        const Pixel p = pixelOf(c.at);
        EXPECT_EQ(c.gets != nullptr, edit.addSupport(p.x, p.y, paramOf(c.type), false));
        EXPECT_EQ(nullptr, m_scene->previewSupport());
        if (!c.gets) {
            EXPECT_EQ(before, supportCount());
            continue;
        }
        // An ASSERT here ends the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(before + 1, supportCount());
        const auto made = c.gets->supports().back();
        EXPECT_EQ(c.gets, made->getParentModel());
        EXPECT_EQ(c.gets->extruder(), made->extruder());
        // Each accepted click leaves ST_LINE as the edit support type held in the DataCache.
        EXPECT_EQ(support::ST_LINE,
                  Singleton<graph::DataCache>::instance()->editSupportParam().type);
    }
}

TEST_F(EditManagerSupportMouseTest, DragsNeedAHangingUpperEndAndASteepLine) {
    support::SupportParam tree = paramOf(support::ST_TREE);
    tree.overhangAngle = 45.0f;
    // Gives a plate point whose line from the bottom face at height 120 leans the given angle from
    // the vertical: x = 120·tan. 44° gives about 115.9 mm and 46° about 124.3 mm, on either side
    // of the 45° overhang angle.
    const auto atAngle = [&](double degrees) {
        return Vector3(float(120.0 * std::tan(degrees * M_PI / 180.0)), 0, 0);
    };
    struct Case {
        const char* what;
        Vector3 from, to;
        bool error;
    };
    // An upward face cannot be the hanging end, and two plate points have no hanging end at all;
    // the last two cases test the steepness.
    const Case cases[] = {
        {"from an upward face", standingTop, Vector3(50, -30, 0), true},
        {"two plate points", Vector3(-70, 0, 0), Vector3(-60, 0, 0), true},
        {"straight down", under, plateBelow, false},
        {"44 degrees", under, atAngle(44), false},
        {"46 degrees", under, atAngle(46), true},
    };
    // A valid preview carries the flags of a tip on the model and its extruder.
    EXPECT_FALSE(previewIsError(under, plateBelow, tree));
    // This is the preview left by the call just above. Each drag in the loop must leave no preview
    // behind.
    const auto preview = m_scene->previewSupport();
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(preview->topOnModel());
    EXPECT_FALSE(preview->bottomOnModel());
    EXPECT_EQ(graph::ET_LEFT, preview->extruder());
    EXPECT_EQ(nullptr, preview->getParentModel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.error, previewIsError(c.from, c.to, tree));
        const int before = supportCount();
        EXPECT_EQ(!c.error, drag(c.from, c.to, tree));
        EXPECT_EQ(nullptr, m_scene->previewSupport());
        EXPECT_EQ(before + (c.error ? 0 : 1), supportCount());
    }
    // Line parameters draw nothing.
    const int before = supportCount();
    // Even a valid straight-down pair is refused with line parameters, and nothing is added.
    EXPECT_FALSE(drag(under, plateBelow, paramOf(support::ST_LINE)));
    EXPECT_EQ(before, supportCount());
}

TEST_F(EditManagerSupportMouseTest, DraggingUpwardsGivesTheSameSupport) {
    const support::SupportParam tree = paramOf(support::ST_TREE);
    ASSERT_TRUE(drag(under, plateBelow, tree));
    ASSERT_EQ(1u, floating->supports().size());
    // The shared pointer keeps the first support alive after the undo, so its points can still be
    // compared with the support drawn the other way.
    const auto down = floating->supports().front();
    EXPECT_EQ(graph::ET_LEFT, down->extruder());
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(floating->supports().empty());
    ASSERT_TRUE(drag(plateBelow, under, tree));
    ASSERT_EQ(1u, floating->supports().size());
    EXPECT_EQ(down->points(), floating->supports().front()->points());
}

TEST_F(EditManagerSupportMouseTest, ABranchHangsOnTheSupportItEndsOn) {
    // A column from the plate up to the bottom face at x -15. Its front face at y -1 is where the
    // drag ends.
    auto column = addSupport(floating, Vector3(-16, -1, 0), Vector3(-14, 1, 120));
    const Vector3 onColumn(-15, -1, 80);
    ASSERT_EQ(column, pickAt(onColumn).support);
    ASSERT_TRUE(drag(Vector3(-5, 0, 120), onColumn, paramOf(support::ST_TREE)));
    ASSERT_EQ(1u, column->children().size());
    const auto branch = column->children().front();
    EXPECT_EQ(column, branch->getParentSupport());
    // The branch goes into the column's children and not into the model's own support list, and
    // undo and redo move it only there.
    EXPECT_EQ(Supports{column}, floating->supports()) << "not on the model itself";
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(column->children().empty());
    EXPECT_EQ(Supports{column}, floating->supports());
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ(Supports{branch}, column->children());
}

TEST_F(EditManagerSupportMouseTest, RemovalTakesOnlyWhatShows) {
    // This support sits behind the standing box, at y 15 to 17, inside its x range and height.
    // From the front its pixel picks the box face, so the removal must find no support.
    auto hidden = addSupport(standing, Vector3(49, 15, 0), Vector3(51, 17, 15));
    auto column = addSupport(floating, Vector3(-16, -1, 0), Vector3(-14, 1, 120));
    const Pixel behind = pixelOf(Vector3(50, 16, 5));
    EXPECT_FALSE(edit.removeSupport(behind.x, behind.y));
    EXPECT_EQ(Supports{hidden}, standing->supports());
    EXPECT_FALSE(history().canUndo());
    const Pixel shown = pixelOf(Vector3(-15, -1, 80));
    EXPECT_TRUE(edit.removeSupport(shown.x, shown.y));
    EXPECT_TRUE(floating->supports().empty());
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(Supports{column}, floating->supports());

    // The picked supports, then their extruder.
    graph::PickContainer* picks = Singleton<graph::PickContainer>::instance();
    EXPECT_FALSE(edit.hasSupportPicked());
    EXPECT_FALSE(edit.removePickedSupport());
    EXPECT_FALSE(edit.setPickedSupportExtruder(graph::ET_RIGHT));
    // Picking the column is what makes the picked-support calls succeed; before it, all three
    // return false.
    picks->addSupport(column);
    EXPECT_TRUE(edit.hasSupportPicked());
    EXPECT_TRUE(edit.setPickedSupportExtruder(graph::ET_RIGHT));
    EXPECT_EQ(graph::ET_RIGHT, column->extruder());
    ASSERT_TRUE(edit.undo());
    // The undo gives back the extruder the column had before, which is ET_NONE here.
    EXPECT_EQ(graph::ET_NONE, column->extruder());
    // The removal also empties the pick, so hasSupportPicked turns false.
    EXPECT_TRUE(edit.removePickedSupport());
    EXPECT_FALSE(edit.hasSupportPicked());
    EXPECT_TRUE(floating->supports().empty());
}

TEST_F(EditManagerSupportMouseTest, AllSupportsOfModelsGoInOneStep) {
    // Supports the phase begins with.
    m_manager.setRenderMode(graph::RM_MODEL_EDIT, true);
    auto column = addSupport(floating, Vector3(-16, -1, 0), Vector3(-14, 1, 120));
    auto other = addSupport(standing, Vector3(49, 15, 0), Vector3(51, 17, 15));
    ASSERT_TRUE(m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true));
    graph::CommandStack& steps = history();
    // Models without supports: nothing recorded.
    auto bare = addBox(Vector3(-90, -90, 0), Vector3(-80, -80, 5));
    // A list of models that have no supports still returns true, but no step is recorded.
    EXPECT_TRUE(edit.removeModelSupport(Models{bare}, true));
    EXPECT_EQ(0u, steps.undoCount());
    // An empty list means every model.
    EXPECT_TRUE(edit.removeModelSupport(Models{}, true));
    EXPECT_EQ(1u, steps.undoCount());
    EXPECT_EQ(0, supportCount());
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(Supports{column}, floating->supports());
    EXPECT_EQ(Supports{other}, standing->supports());

    // Without undo the supports go for good, and no step of the history can
    // bring them back or take them off again.
    EXPECT_TRUE(steps.canRedo());
    Singleton<graph::PickContainer>::instance()->addModel(standing);
    // The removal without undo runs while a redo is pending, and afterwards the stack offers
    // neither undo nor redo.
    EXPECT_TRUE(edit.removePickedModelSupport(false));
    EXPECT_TRUE(standing->supports().empty());
    EXPECT_FALSE(steps.canRedo());
    EXPECT_FALSE(steps.canUndo());
    Supports added, removed;
    // The DataCache reports the removed support in its removed list.
    Singleton<graph::DataCache>::instance()->getCachedSupport(added, removed);
    EXPECT_EQ(Supports{other}, removed);

    m_scene->clearModel();
    // With no model left in the scene, the empty list matches nothing and the call returns false.
    EXPECT_FALSE(edit.removeModelSupport(Models{}, true));
}

// What a drawing added to the picture before it: of the pixels that changed,
// how many moved towards the one channel of a pure colour more than towards
// the other two.
struct Tint {
    int changed = 0;
    int towards = 0;
};

// Both images are read at the same pixel, using the size of the second one. For example, with the
// blue channel, a pixel going from (100,100,100) to (100,110,160) has d = (0,10,60). The sum 70 is
// at least 24, so it counts as changed, and 60 > 10 + 8, so it counts as towards.
Tint tintBetween(const QImage& before, const QImage& after, int channel) {
    Tint t;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            const int d[3] = {b.red() - a.red(), b.green() - a.green(), b.blue() - a.blue()};
            if (std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]) < 24) {
                continue;
            }
            ++t.changed;
            // The two other channels are found by index modulo 3, so for blue (2) they are red (0)
            // and green (1).
            const int others = std::max(d[(channel + 1) % 3], d[(channel + 2) % 3]);
            t.towards += d[channel] > others + 8 ? 1 : 0;
        }
    }
    return t;
}

void expectTint(const Tint& t, const char* what) {
    EXPECT_GT(t.changed, 40) << what;
    // More than three quarters is checked with integer division: with 100 changed pixels, at least
    // 76 must lean the right way.
    EXPECT_GT(t.towards, t.changed * 3 / 4) << what << ": " << t.towards << " of " << t.changed;
}

TEST_F(EditManagerSupportMouseTest, SupportsPreviewsAndTowersShowInTheirColours) {
    auto* colors = Singleton<graph::ColorManager>::instance();
    for (int e : {graph::ET_NONE, graph::ET_LEFT, graph::ET_RIGHT}) {
        // Every extruder value gets the same pure blue, so the left extruder of the floating box
        // does not change the expected tint.
        colors->setSupportColor(e, graph::Color(0, 0, 1));
    }
    colors->setSupportPreviewColor(graph::Color(0, 1, 0));
    colors->setSupportPreviewErrorColor(graph::Color(1, 0, 0));
    enum { kRed, kGreen, kBlue };

    // Generated supports under the floating model, in the support colour.
    const QImage empty = draw();
    Supports generated;
    // A zero result is taken as success. The generated supports are added in one call and undone
    // before the previews are drawn against the same empty image.
    ASSERT_EQ(0, edit.generateSupport(generated, Models{floating}, paramOf(support::ST_TREE),
                                      nullptr, nullptr));
    ASSERT_FALSE(generated.empty());
    ASSERT_TRUE(edit.addSupport(generated));
    const QImage withSupports = draw();
    // The images are written to the working directory for inspection only; whether the save
    // succeeds is not checked.
    withSupports.save("support-edit-generated.png");
    expectTint(tintBetween(empty, withSupports, kBlue), "generated supports");
    ASSERT_TRUE(edit.undo());

    // A valid preview in the support colour, an invalid one in the error colour.
    previewIsError(under, plateBelow, paramOf(support::ST_TREE));
    const QImage valid = draw();
    valid.save("support-edit-preview.png");
    expectTint(tintBetween(empty, valid, kBlue), "valid preview");
    // Leaning 50 degrees from the vertical.
    ASSERT_TRUE(previewIsError(under, Vector3(-143, 0, 0), paramOf(support::ST_TREE)));
    const QImage invalid = draw();
    invalid.save("support-edit-preview-error.png");
    expectTint(tintBetween(empty, invalid, kRed), "invalid preview");
    // Clearing the support preview keeps it out of both tower images, so their difference shows
    // only the tower.
    edit.resetPreviewedSupport();

    // A tower preview half over the plate's edge, in the error colour.
    ASSERT_TRUE(m_manager.setRenderMode(graph::RM_PRIME_TOWER_EDIT, true));
    const QImage noTower = draw();
    graph::PrimeTowerParam tower;
    tower.size = 20.0f;
    tower.baseSize = 24.0f;
    tower.thickness = 2.0f;
    // The centre is put at x -100, the plate's edge, so half of the 24 mm foot lies off the plate.
    const Pixel edge = pixelOf(Vector3(-100, 0, 0));
    ASSERT_TRUE(edit.addPrimeTower(graph::ET_RIGHT, edge.x, edge.y, tower, true));
    ASSERT_TRUE(m_scene->previewPrimeTower()->isVisible());
    ASSERT_TRUE(m_scene->previewPrimeTower()->isError());
    const QImage offEdge = draw();
    offEdge.save("tower-preview-off-edge.png");
    expectTint(tintBetween(noTower, offEdge, kRed), "tower preview off the edge");
}

} // namespace
