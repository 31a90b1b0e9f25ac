/*
 * Tests SceneManagerImpl through its SceneManager interface, using the fixture's m_manager,
 * m_scene, addBox, addSupport, screenOf and kHeight. Picks are driven by projecting a scene point
 * to window pixels with screenOf and passing those pixels to the manager, so each result depends
 * on the current view and render mode. The PickContainer, Scene, DataCache and ColorManager are
 * process-wide singletons that the tests read directly to see what the manager changed.
 * resetGraphSingletons rebuilds them where a test needs a scene other than the fixture's. Captured
 * stdout checks the manager's refusal and progress messages.
 */
#include "support/SceneGl.h"

#include "gcode/src/GcodeCommentValue.h"
#include "graph/src/BaseFrame.h"
#include "graph/src/Camera.h"
#include "graph/src/ColorManager.h"
#include "graph/src/DataCache.h"
#include "graph/src/FloatLimits.h"
#include "graph/src/GcodeId.h"
#include "graph/src/GcodeInfo.h"
#include "graph/src/Light.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PrimeTowerData.h"
#include "graph/src/Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using graph::SceneManagerImpl;
using graph::UpdateType;
using qxmesh::Vector3;

namespace {

// Shorthand for the shared PickContainer, which holds the selection, hover object, picked supports
// and pick mode that the manager updates.
graph::PickContainer* picks() {
    return graph::Singleton<graph::PickContainer>::instance();
}

// Adds helpers that turn scene points into window pixels for the manager's picking, and that check
// where points land after a view change.
class SceneManagerImplTest : public graph::test::SceneGlTest {
protected:
    // A click (or a hover) where a scene point shows.
    bool pickAt(const Vector3& p, UpdateType& u, bool hover = false) {
        int x = 0, y = 0;
        // The pixel is recomputed on every call, because the same scene point lands elsewhere
        // after a view preset, a pan or a zoom.
        screenOf(p, x, y);
        // Passes on the manager's own result and update type unchanged, so callers check both.
        return m_manager.pointPick(u, x, y, hover);
    }

    // Where a world point (after the view transform) shows.
    Vector3 worldOnScreen(const Vector3& world) const { return m_scene->worldToViewport(world); }
};

// A manager that was never initialized must refuse every call that needs the camera or frame,
// print a message naming m_initialize, and leave the scene's view, pick mode, outline and viewport
// untouched.
TEST_F(SceneManagerImplTest, CallsThatNeedTheSceneAreRefusedBeforeInitialize) {
    SceneManagerImpl impl;
    // impl is a separate manager from the fixture's m_manager, and calls go through the base
    // reference.
    graph::SceneManager& fresh = impl;
    // A scene without camera and frame, as before the view is set up.
    graph::test::resetGraphSingletons();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    scene->addModel(graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1)));

    // u starts at UT_MODEL, so a refused pick passes only if it actively resets u to UT_NONE.
    UpdateType u = graph::UT_MODEL;
    bool centred = false;
    // Each lambda returns true on failure. A pick fails if it returns true or leaves u at anything
    // other than UT_NONE.
    const std::function<bool()> refused[] = {
        // A refused pick also reports nothing to redraw.
        [&] { return fresh.pointPick(u, 10, 10, false) || u != graph::UT_NONE; },
        [&] { return fresh.pointPickModel(u, 10, 10, true) || u != graph::UT_NONE; },
        [&] { return fresh.pointPickFrame(u, 10, 10) || u != graph::UT_NONE; },
        [&] { return fresh.rectanglePick(u, 0, 0, 50, 50) || u != graph::UT_NONE; },
        [&] { return fresh.setViewMode(10, 10); },
        [&] { return fresh.highlightPickedFacet(10, 10); },
        [&] { return fresh.isModelInFrame(centred, 1, 1, 1, 0, 0, 0); },
        [&] { return fresh.isSupportInFrame(1, 1, 1, 0, 0, 0); },
        [&] { return fresh.isPrimeTowerOutofFrame(); },
        [&] { return fresh.showOutline(true); },
        [&] {
            // These calls return nothing, so their refusal shows only in the printed message and
            // in the scene state checked after the loop. One message among them is enough for the
            // loop's check.
            fresh.yaw(30);
            fresh.pitch(10);
            fresh.roll(5);
            fresh.translate(0, 0, 20, 20);
            fresh.scale(2);
            fresh.mouseScale(10, 10, 2);
            fresh.setViewMode(graph::VM_TOP);
            fresh.setViewport(0, 0, 10, 10);
            fresh.setPickMode(graph::PM_TOGGLE);
            fresh.render();
            return false;
        },
    };
    for (const auto& call : refused) {
        // Reset before each call so every call starts from the same update type.
        u = graph::UT_MODEL;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(call());
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, said.find("m_initialize")) << said;
    }
    // None of the refused view, pick-mode, outline or viewport calls reached the scene. Rotation
    // and scale stay identity and the pick mode stays PM_REPLACE.
    EXPECT_EQ(qxmesh::Matrix4::identity, scene->viewRotation());
    EXPECT_EQ(qxmesh::Matrix4::identity, scene->viewScale());
    EXPECT_EQ(graph::PM_REPLACE, picks()->pickMode());
    EXPECT_FALSE(scene->isOutlineShown());
    int viewport[4];
    scene->getViewport(viewport);
    // The width stays 800 rather than the 10 passed to setViewport.
    EXPECT_EQ(800, viewport[2]);

    // Queries that need no set-up still answer.
    EXPECT_EQ(1, fresh.getModelCount());
    // pickAll still selects the one box before initialize.
    EXPECT_TRUE(fresh.pickAll(u));
    EXPECT_EQ(1u, fresh.getPickedModel().size());

    // Set up, then torn down again.
    fresh.initialize(100, 100, 100, "/nonexistent/nozzle.stl");
    EXPECT_TRUE(impl.isInitialized());
    // destroy clears the initialized flag and the camera. After that, calls are refused again and
    // the message names the refused call.
    fresh.destroy();
    EXPECT_FALSE(impl.isInitialized());
    EXPECT_FALSE(scene->camera());
    testing::internal::CaptureStdout();
    fresh.yaw(10);
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("yaw"));
}

// initialize must build a frame of the given size, a light owned by the scene, a camera with the z
// axis up, the model shaders and the home view.
TEST_F(SceneManagerImplTest, InitializeSetsUpFrameLightCameraAndTheHomeView) {
    graph::test::resetGraphSingletons();
    SceneManagerImpl impl;
    graph::SceneManager& manager = impl;
    testing::internal::CaptureStdout();
    manager.initialize(220, 180, 160, "/nonexistent/nozzle.stl");
    const std::string said = testing::internal::GetCapturedStdout();
    // The success message is searched for only after the begin message, so the two must appear in
    // that order.
    const size_t begin = said.find("Begin Initialize Scene!");
    ASSERT_NE(std::string::npos, begin);
    EXPECT_NE(std::string::npos, said.find("Success Initialize Scene!", begin));

    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    ASSERT_TRUE(scene->baseFrame());
    EXPECT_EQ(Vector3(220, 180, 160), scene->baseFrame()->frameSize());
    ASSERT_TRUE(scene->light());
    EXPECT_EQ(scene, scene->light()->scene());
    EXPECT_EQ(graph::Color(0.2f, 0.2f, 0.2f, 1.0f), scene->light()->ambient());
    ASSERT_TRUE(scene->camera());
    // The camera sits centred in x on the negative-y side of the plate.
    EXPECT_EQ(0.0f, scene->camera()->position().x);
    EXPECT_LT(scene->camera()->position().y, 0.0f);
    EXPECT_EQ(Vector3::unitZ, scene->camera()->up());
    EXPECT_GE(scene->camera()->farPlane(), 1000.0);
    EXPECT_TRUE(graph::ShaderManager::instance()->modelShadersReady());

    // The same view as the preset.
    const qxmesh::Matrix4 home = scene->viewRotation();
    // Applying VM_HOME must reproduce the rotation initialize left, so initialize ends in the home
    // preset.
    scene->setView(graph::VM_HOME);
    EXPECT_EQ(home, scene->viewRotation());
}

// A click on the box selects it with UT_MODEL. An empty click keeps the selection. Hovering sets
// and clears the hover object. In G-code preview, pointPick answers true with UT_NONE.
TEST_F(SceneManagerImplTest, ClicksPickModelsAndEmptySpotsKeepTheSelection) {
    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    UpdateType u = graph::UT_NONE;
    ASSERT_TRUE(pickAt(Vector3(0, 0, 20), u));
    EXPECT_EQ(graph::UT_MODEL, u);
    ASSERT_EQ(1u, m_manager.getPickedModel().size());
    EXPECT_TRUE(m_manager.isModelSelected(model));

    // Empty space: the click changes nothing, a hover clears the hover object.
    EXPECT_FALSE(m_manager.pointPick(u, 2, kHeight - 2, false));
    EXPECT_TRUE(m_manager.isModelSelected(model));
    ASSERT_TRUE(pickAt(Vector3(0, 0, 20), u, true));
    EXPECT_EQ(model, picks()->hoverObject());
    EXPECT_FALSE(m_manager.pointPick(u, 2, kHeight - 2, true));
    EXPECT_FALSE(picks()->hoverObject());

    // G-code preview answers true and asks for nothing.
    m_manager.setRenderMode(graph::RM_GCODE_PREVIEW, true);
    u = graph::UT_FRAME;
    EXPECT_TRUE(m_manager.pointPick(u, 2, 2, false));
    EXPECT_EQ(graph::UT_NONE, u);
    // pointPickModel picks models whatever the mode.
    EXPECT_TRUE(m_manager.clearPickedModels());
    EXPECT_FALSE(m_manager.clearPickedModels());
    int x = 0, y = 0;
    screenOf(Vector3(0, 0, 20), x, y);
    // Even in G-code preview, pointPickModel still selects the box.
    EXPECT_TRUE(m_manager.pointPickModel(u, x, y, false));
    EXPECT_TRUE(m_manager.isModelSelected(model));
}

// In model editing, hovering or clicking a support goes to its model. The support itself stays
// unpicked and the picked-support list stays empty.
TEST_F(SceneManagerImplTest, SupportHitsPickTheirModelInModelEditing) {
    auto model = addBox(Vector3(-10, -10, 20), Vector3(10, 10, 40));
    auto support = addSupport(model, Vector3(-3, -3, 0), Vector3(3, 3, 20));
    UpdateType u = graph::UT_NONE;
    // (0, -3, 10) is on the support's front face, below the model, which starts at z 20.
    ASSERT_TRUE(pickAt(Vector3(0, -3, 10), u, true));
    EXPECT_EQ(model, picks()->hoverObject()) << "hovering a support highlights its model";
    ASSERT_TRUE(pickAt(Vector3(0, -3, 10), u));
    EXPECT_TRUE(model->isPicked());
    EXPECT_FALSE(support->isPicked());
    EXPECT_TRUE(picks()->pickedSupports().empty());
}

// In support editing, only a support not hidden behind a model can be clicked, and the model is
// never selected.
TEST_F(SceneManagerImplTest, SupportEditingPicksOnlySupportsThatNothingHides) {
    auto model = addBox(Vector3(-10, -10, 20), Vector3(10, 10, 40));
    auto under = addSupport(model, Vector3(-3, -3, 0), Vector3(3, 3, 20));
    // This support spans y 30..36 and z 0..30. From the front, its upper part at z 25 lies behind
    // the box (y -10..10, z 20..40).
    auto behind = addSupport(model, Vector3(-3, 30, 0), Vector3(3, 36, 30));
    m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true);
    m_manager.setViewMode(graph::VM_FRONT);
    UpdateType u = graph::UT_NONE;

    // Hidden behind the model from the front.
    EXPECT_FALSE(pickAt(Vector3(0, 33, 25), u));
    EXPECT_EQ(graph::UT_SUPPORT, u);
    EXPECT_FALSE(behind->isPicked());
    ASSERT_TRUE(pickAt(Vector3(0, -3, 10), u));
    EXPECT_EQ(graph::UT_SUPPORT, u);
    EXPECT_TRUE(under->isPicked());
    EXPECT_FALSE(model->isPicked());

    // A rectangle that meets no support finds nothing and asks for nothing.
    EXPECT_FALSE(m_manager.rectanglePick(u, 0, kHeight - 1, 5, kHeight - 6));
    EXPECT_EQ(graph::UT_NONE, u);
    // Pick-all takes every top-level support.
    EXPECT_TRUE(m_manager.pickAll(u));
    EXPECT_TRUE(behind->isPicked());
    EXPECT_TRUE(m_manager.clearPickedSupports());
    EXPECT_FALSE(m_manager.clearPickedSupports());
}

// A rectangle over supports only selects each owning model once, in model order, and the pick mode
// is the same afterwards.
TEST_F(SceneManagerImplTest, RectanglePickAddsEachModelOnceAndRestoresThePickMode) {
    auto a = addBox(Vector3(-60, -10, 30), Vector3(-40, 10, 50));
    auto b = addBox(Vector3(40, -10, 30), Vector3(60, 10, 50));
    addSupport(a, Vector3(-52, -2, 0), Vector3(-48, 2, 30));
    addSupport(a, Vector3(-45, -2, 0), Vector3(-42, 2, 30));
    addSupport(b, Vector3(48, -2, 0), Vector3(52, 2, 30));
    m_manager.setViewMode(graph::VM_FRONT);
    m_manager.setPickMode(graph::PM_TOGGLE);

    // Only the supports lie in the band under the models.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The rectangle runs from x -70 to 70 and z 5 to 25. That is under both boxes (z 30..50) and
    // across all three supports (z 0..30). Two of those supports belong to a.
    screenOf(Vector3(-70, -10, 5), x0, y0);
    screenOf(Vector3(70, -10, 25), x1, y1);
    UpdateType u = graph::UT_NONE;
    ASSERT_TRUE(m_manager.rectanglePick(u, x0, y0, x1, y1));
    EXPECT_EQ(graph::UT_MODEL, u);
    const auto picked = m_manager.getPickedModel();
    ASSERT_EQ(2u, picked.size());
    // a is first even though two of its supports were hit, so duplicates are folded.
    EXPECT_EQ(a, picked[0]);
    EXPECT_EQ(b, picked[1]);
    // PM_TOGGLE, set before the pick, is still in force afterwards.
    EXPECT_EQ(graph::PM_TOGGLE, picks()->pickMode());

    // Empty rectangle: false, nothing asked for.
    EXPECT_FALSE(m_manager.rectanglePick(u, 0, kHeight - 1, 3, kHeight - 4));
    EXPECT_EQ(graph::UT_NONE, u);
}

// pickAll keeps the current selection first and adds the rest. setModelSelected replaces the
// selection in the given order. Neither changes the pick mode.
TEST_F(SceneManagerImplTest, PickAllAndExplicitSelectionKeepOrderAndMode) {
    auto a = addBox(Vector3(-60, -10, 0), Vector3(-40, 10, 20));
    auto b = addBox(Vector3(40, -10, 0), Vector3(60, 10, 20));
    auto c = addBox(Vector3(-10, 40, 0), Vector3(10, 60, 20));
    m_manager.setPickMode(graph::PM_TOGGLE);
    // b is selected directly in the container, so pickAll yields b first, then a and c in the
    // order addBox created them.
    picks()->addModel(b);
    UpdateType u = graph::UT_NONE;
    ASSERT_TRUE(m_manager.pickAll(u));
    EXPECT_EQ(graph::UT_MODEL, u);
    EXPECT_EQ((std::vector<graph::ModelPtr>{b, a, c}), m_manager.getPickedModel());
    EXPECT_EQ(graph::PM_TOGGLE, picks()->pickMode());

    // The result follows the order given, {c, a}, not creation order, and b drops out.
    m_manager.setModelSelected({c, a});
    EXPECT_EQ((std::vector<graph::ModelPtr>{c, a}), m_manager.getPickedModel());
    EXPECT_FALSE(m_manager.isModelSelected(b));
    // A null model is never reported as selected.
    EXPECT_FALSE(m_manager.isModelSelected(nullptr));
    EXPECT_EQ(graph::PM_TOGGLE, picks()->pickMode());

    // In G-code preview, pickAll refuses and resets u to UT_NONE, even from UT_VIEW.
    m_manager.setRenderMode(graph::RM_GCODE_PREVIEW, true);
    u = graph::UT_VIEW;
    EXPECT_FALSE(m_manager.pickAll(u));
    EXPECT_EQ(graph::UT_NONE, u);
}

// In tower editing, a hover marks a visible, unhidden prime tower, a click only clears the hover,
// and a model in front blocks both.
TEST_F(SceneManagerImplTest, TowerEditingHoversTowersThatNothingHides) {
    auto tower = m_scene->primeTower(graph::ET_RIGHT);
    tower->setSize(10);
    tower->setBaseSize(10);
    tower->setThickness(1);
    // The test point (0, 35, 10) is 5 short of the tower's y position, at half its height of 20.
    tower->setHeight(20);
    tower->setPosition(qxmesh::Vector2(0, 40));
    tower->setVisible(true);
    m_manager.setRenderMode(graph::RM_PRIME_TOWER_EDIT, true);
    m_manager.setViewMode(graph::VM_FRONT);
    UpdateType u = graph::UT_NONE;

    ASSERT_TRUE(pickAt(Vector3(0, 35, 10), u, true));
    EXPECT_EQ(tower, picks()->hoverObject());
    // A click only clears the hover object; towers are never selected.
    ASSERT_TRUE(pickAt(Vector3(0, 35, 10), u));
    EXPECT_FALSE(picks()->hoverObject());
    EXPECT_TRUE(m_manager.getPickedModel().empty());

    // A model in front hides it.
    addBox(Vector3(-10, -10, 0), Vector3(10, 10, 30));
    EXPECT_FALSE(pickAt(Vector3(0, 35, 10), u, true));
    EXPECT_FALSE(picks()->hoverObject());
}

// In model editing, a facet hit shows the marker on that model without changing the selection, and
// a miss hides it. In support editing, misses leave the marker alone.
TEST_F(SceneManagerImplTest, FacetHighlightMarksTheHitFacetInModelEditingOnly) {
    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    m_manager.enableFacetHighlight(true);
    int x = 0, y = 0;
    // (2, 3, 20) lies on the box's top face, whose normal is +z.
    screenOf(Vector3(2, 3, 20), x, y);
    ASSERT_TRUE(m_manager.highlightPickedFacet(static_cast<float>(x), static_cast<float>(y)));
    EXPECT_TRUE(m_scene->isPickedFacetShown());
    EXPECT_EQ(model, m_scene->pickedFacetModel());
    EXPECT_NEAR(1.0f, m_scene->pickedFacet().normal.z, 1e-5f);
    EXPECT_FALSE(model->isPicked()) << "the selection does not change";

    // A miss returns false and hides the marker.
    EXPECT_FALSE(m_manager.highlightPickedFacet(2, kHeight - 2));
    EXPECT_FALSE(m_scene->isPickedFacetShown());

    // Shows the marker again so the support-editing miss below has something to leave alone.
    m_manager.highlightPickedFacet(static_cast<float>(x), static_cast<float>(y));
    m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true); // hides the marker
    // Turns the marker back on after the mode switch hid it.
    m_manager.showPickedFacet(true);
    EXPECT_FALSE(m_manager.highlightPickedFacet(2, kHeight - 2));
    EXPECT_TRUE(m_scene->isPickedFacetShown()) << "left as it was";
}

// A double-click on a face of the frame turns to that face's preset view and resets the zoom to 1.
// A double-click on a model or on empty space changes nothing.
TEST_F(SceneManagerImplTest, DoubleClickOnAFaceOfTheFrameShowsItsView) {
    addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    int x = 0, y = 0;
    // Over the model, even with the frame behind it: nothing changes.
    screenOf(Vector3(0, 0, 20), x, y);
    const qxmesh::Matrix4 home = m_scene->viewRotation();
    // Over the model, the call returns false and the rotation stays the home one.
    EXPECT_FALSE(m_manager.setViewMode(x, y));
    EXPECT_EQ(home, m_scene->viewRotation());

    // Zoom set to 1.5 so the test can see the face view reset it.
    m_scene->setScale(1.5f, Vector3::zero);
    screenOf(Vector3(0, 0, 200), x, y); // the top of the volume
    ASSERT_TRUE(m_manager.setViewMode(x, y));
    // The expected rotation is taken from the VM_TOP preset. The home view is then restored, so
    // the second double-click has to bring that rotation back itself.
    m_scene->setView(graph::VM_TOP);
    const qxmesh::Matrix4 top = m_scene->viewRotation();
    m_manager.setViewMode(graph::VM_HOME);
    screenOf(Vector3(0, 0, 200), x, y);
    ASSERT_TRUE(m_manager.setViewMode(x, y));
    EXPECT_EQ(top, m_scene->viewRotation());
    EXPECT_FLOAT_EQ(1.0f, m_scene->scaleFactor());

    // Pixel (1, 1) is taken to meet no face of the frame.
    EXPECT_FALSE(m_manager.setViewMode(1, 1));
}

// Yaw, pitch and roll pivot on the picked models, so their centre keeps its view-space position
// within 1e-3.
TEST_F(SceneManagerImplTest, TurningKeepsThePickedModelsInPlace) {
    auto model = addBox(Vector3(40, 20, 0), Vector3(60, 40, 20));
    picks()->addModel(model);
    const Vector3 center = model->allAABB().getCenter();
    // Centre (50, 30, 10) of the box, in view space before turning.
    const Vector3 before = m_scene->getViewMatrix() * center;

    m_manager.yaw(35);
    const Vector3 afterYaw = m_scene->getViewMatrix() * center;
    EXPECT_NEAR(0.0f, (before - afterYaw).length(), 1e-3f);

    m_manager.pitch(20);
    EXPECT_NEAR(0.0f, (before - m_scene->getViewMatrix() * center).length(), 1e-3f);
    m_manager.roll(15);
    EXPECT_NEAR(0.0f, (before - m_scene->getViewMatrix() * center).length(), 1e-3f);

    // In duplicate printing yaw turns about the plate centre.
    m_manager.setViewMode(graph::VM_HOME);
    // Home view first, so the origin check starts from a known view. In duplicate mode, yaw pivots
    // on the scene origin instead of the picked box.
    m_manager.setFrameMode(graph::FM_DUPLICATE);
    const Vector3 origin = m_scene->getViewMatrix() * Vector3::zero;
    m_manager.yaw(35);
    EXPECT_NEAR(0.0f, (origin - m_scene->getViewMatrix() * Vector3::zero).length(), 1e-3f);
}

// normalizeRotateCenter keeps a finite centre within the volume's diagonal and maps non-finite
// input to zero.
TEST_F(SceneManagerImplTest, RotationCentreStaysWithinTheVolume) {
    // For a 200-unit cube the diagonal is about 346.41. (692.82, 0, 0) is pulled back along its
    // direction to (346.41, 0, 0).
    const float diagonal = Vector3(200, 200, 200).length();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {Vector3(10, 20, 30), Vector3(10, 20, 30)},
        {Vector3(2 * diagonal, 0, 0), Vector3(diagonal, 0, 0)},
        {Vector3(nan, 0, 0), Vector3::zero},
        {Vector3(INFINITY, 1, 0), Vector3::zero},
    };
    for (const Case& c : cases) {
        Vector3 v = c.in;
        SceneManagerImpl::normalizeRotateCenter(v);
        // Tolerance 1e-2 because the float diagonal is not exact.
        EXPECT_NEAR(c.out.x, v.x, 1e-2f) << c.in.x;
        EXPECT_NEAR(c.out.y, v.y, 1e-2f) << c.in.x;
        EXPECT_NEAR(c.out.z, v.z, 1e-2f) << c.in.x;
    }
}

TEST_F(SceneManagerImplTest, PanAndZoomFollowTheMouse) {
    m_scene->setFrustum();
    // Panning from the first point to the second brings what lies under the
    // second point, at the plate's depth under the first, to the first.
    const int x0 = 150, y0 = 100, x1 = 230, y1 = 160;
    const Vector3 plate = m_scene->getPointOnXYPlane(qxmesh::Vector2(x0, y0), 0.0f, false);
    const float depth = m_scene->sceneToViewport(plate).z;
    // Where the second pixel unprojects at the plate's depth, mapped back to scene coordinates.
    const Vector3 scenePoint0 =
        m_scene->getViewMatrix().inverse() * m_scene->viewportToWorld(x1, y1, depth);
    m_manager.translate(x0, y0, x1, y1);
    // After the pan, that scene point must project to within half a pixel of (150, 100).
    const Vector3 now = worldOnScreen(m_scene->getViewMatrix() * scenePoint0);
    EXPECT_NEAR(static_cast<float>(x0), now.x, 0.5f);
    EXPECT_NEAR(static_cast<float>(y0), now.y, 0.5f);

    // Zooming about a point keeps what lies under it (at the origin's depth).
    m_manager.setViewMode(graph::VM_HOME);
    m_scene->setFrustum();
    // The origin's depth, at which the point under pixel (300, 200) is taken.
    const float originDepth = m_scene->worldToViewport(Vector3::zero).z;
    const Vector3 underMouse = m_scene->viewportToWorld(300, 200, originDepth);
    const Vector3 scenePoint = m_scene->getViewMatrix().inverse() * underMouse;
    m_manager.mouseScale(300, 200, 1.5f);
    // mouseScale multiplies the zoom factor, from 1 to 1.5, and keeps the point under the mouse in
    // place.
    EXPECT_FLOAT_EQ(1.5f, m_scene->scaleFactor());
    const Vector3 after = worldOnScreen(m_scene->getViewMatrix() * scenePoint);
    EXPECT_NEAR(300.0f, after.x, 0.5f);
    EXPECT_NEAR(200.0f, after.y, 0.5f);

    // scale also multiplies: 1.5 × 2 gives 3. A factor of 1e7 would pass the zoom limit, so it is
    // ignored.
    m_manager.scale(2.0f);
    EXPECT_FLOAT_EQ(3.0f, m_scene->scaleFactor());
    m_manager.scale(1e7f);
    EXPECT_FLOAT_EQ(3.0f, m_scene->scaleFactor()) << "beyond the zoom limit";
    // A preset resets zoom and pan.
    m_manager.setViewMode(graph::VM_FRONT);
    EXPECT_FLOAT_EQ(1.0f, m_scene->scaleFactor());
    EXPECT_EQ(0.0f, m_scene->viewTranslation().x);
}

// Switching render modes opens and closes each editing phase: support parameters, clipping,
// highlight, the facet marker and the tower snapshot.
TEST_F(SceneManagerImplTest, SwitchingRenderModesOpensAndClosesEditingPhases) {
    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    auto* cache = graph::Singleton<graph::DataCache>::instance();

    testing::internal::CaptureStdout();
    // A render mode value the manager does not accept is refused with exactly this message, and
    // the mode stays RM_MODEL_EDIT.
    EXPECT_FALSE(m_manager.setRenderMode(static_cast<graph::RenderMode>(4), true));
    EXPECT_EQ("setRenderMode： not available render mode (_RM_COUNT)\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ(graph::RM_MODEL_EDIT, m_manager.getRenderMode());

    // The same mode: the marker is hidden, nothing else happens.
    m_scene->showPickedFacet(true);
    // Asking for the current mode returns false but still hides the facet marker.
    EXPECT_FALSE(m_manager.setRenderMode(graph::RM_MODEL_EDIT, false));
    EXPECT_FALSE(m_scene->isPickedFacetShown());
    EXPECT_TRUE(m_scene->isSeparateHistory());

    // Support editing: highlight off, the parameters in use become the editing ones.
    support::SupportParam param;
    param.postSize = 2.5f;
    // Entering support editing copies the scene's support parameters into the editing ones, so
    // postSize 2.5 shows up there.
    cache->setSupportParam(param);
    EXPECT_TRUE(m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true));
    EXPECT_FALSE(model->isHighlightEnabled());
    EXPECT_EQ(2.5f, cache->editSupportParam().postSize);
    support::SupportParam edited = param;
    edited.postSize = 4.0f;
    cache->setEditSupportParam(edited);
    // setClipPlane passes the height on to the model.
    m_manager.setClipPlane(10.0f);
    EXPECT_EQ(10.0f, model->clipHeight());

    // Back to model editing: clipping gone, highlight back, the edited
    // parameters kept as the scene's.
    EXPECT_TRUE(m_manager.setRenderMode(graph::RM_MODEL_EDIT, true));
    EXPECT_EQ(graph::FLOAT_MIN, m_scene->clipHeight());
    EXPECT_EQ(graph::FLOAT_MIN, model->clipHeight());
    EXPECT_TRUE(model->isHighlightEnabled());
    // On leaving, the edited postSize of 4 becomes the scene's support parameter.
    EXPECT_EQ(4.0f, cache->supportParam().postSize);

    // Tower editing takes a snapshot of both towers and hides the preview
    // tower when it ends.
    auto tower = m_scene->primeTower(graph::ET_LEFT);
    tower->setPosition(qxmesh::Vector2(33, 44));
    EXPECT_TRUE(m_manager.setRenderMode(graph::RM_PRIME_TOWER_EDIT, true));
    graph::PrimeTowerData cached;
    // The snapshot was taken on entry, so it holds x 33. The tower has not changed since, so
    // isPrimeTowerChanged is false.
    cache->primeTowerCached(graph::ET_LEFT, cached);
    EXPECT_EQ(33.0f, cached.position.x);
    EXPECT_FALSE(SceneManagerImpl::isPrimeTowerChanged(tower, cached));
    // The preview tower is shown only so the test can see leaving tower editing hide it.
    m_scene->previewPrimeTower()->show();
    EXPECT_TRUE(m_manager.setRenderMode(graph::RM_MODEL_EDIT, true));
    EXPECT_FALSE(m_scene->previewPrimeTower()->isVisible());
}

// isPrimeTowerChanged reports any field that differs from the record, with no tolerance.
TEST_F(SceneManagerImplTest, TowerChangeIsAnyDifferenceFromTheRecord) {
    auto tower = m_scene->primeTower(graph::ET_RIGHT);
    tower->setSize(10);
    tower->setBaseSize(12);
    tower->setThickness(1);
    tower->setPosition(qxmesh::Vector2(5, 6));
    // Fields are in order: visible, size, baseSize, thickness, extruder, position. Each matches
    // what the tower was given.
    graph::PrimeTowerData same{tower->isVisible(),   10, 12, 1, tower->extruder(),
                               qxmesh::Vector2(5, 6)};
    EXPECT_FALSE(SceneManagerImpl::isPrimeTowerChanged(tower, same));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each lambda changes exactly one field. Even a 0.0001 shift in x, or a NaN size, must count
    // as a change.
    const std::function<void(graph::PrimeTowerData&)> changes[] = {
        [](graph::PrimeTowerData& d) { d.position.x += 0.0001f; },
        [](graph::PrimeTowerData& d) { d.position.y = -6; },
        [](graph::PrimeTowerData& d) { d.size = 11; },
        [](graph::PrimeTowerData& d) { d.baseSize = 10; },
        [](graph::PrimeTowerData& d) { d.thickness = 2; },
        [](graph::PrimeTowerData& d) { d.visible = !d.visible; },
        [](graph::PrimeTowerData& d) { d.extruder = graph::ET_NONE; },
        [nan](graph::PrimeTowerData& d) { d.size = nan; },
    };
    for (const auto& change : changes) {
        graph::PrimeTowerData d = same;
        change(d);
        EXPECT_TRUE(SceneManagerImpl::isPrimeTowerChanged(tower, d));
    }
}

// Counts, bounds, display settings and frame settings pass through to the scene, and G-code
// queries answer false when no G-code model is loaded.
TEST_F(SceneManagerImplTest, QueriesAndSettingsForwardToTheScene) {
    float b[6];
    // With no models, the call returns 0 and leaves the bounds at FLT_MAX for the minimum and
    // -FLT_MAX for the maximum. The order is min x, y, z, then max x, y, z.
    EXPECT_EQ(0, m_manager.getAllModelAABB(b[0], b[1], b[2], b[3], b[4], b[5], true));
    EXPECT_EQ(FLT_MAX, b[0]);
    EXPECT_EQ(-FLT_MAX, b[5]);
    EXPECT_EQ(0, m_manager.getSupportCount());
    EXPECT_FALSE(m_manager.hasSlcModel());
    EXPECT_EQ(1, m_manager.getGcodeModelType());

    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    // A support below the plate, z -5..0.
    addSupport(model, Vector3(-3, -3, -5), Vector3(3, 3, 0));
    EXPECT_EQ(1, m_manager.getModelCount());
    EXPECT_EQ(1, m_manager.getSupportCount());
    // With true, the support's bottom at z -5 is included. With false, only the model's bottom at
    // 0 counts.
    EXPECT_EQ(1, m_manager.getAllModelAABB(b[0], b[1], b[2], b[3], b[4], b[5], true));
    EXPECT_EQ(-5.0f, b[2]);
    EXPECT_EQ(1, m_manager.getAllModelAABB(b[0], b[1], b[2], b[3], b[4], b[5], false));
    EXPECT_EQ(0.0f, b[2]);
    EXPECT_EQ(1, m_manager.getAllSupportAABB(b[0], b[1], b[2], b[3], b[4], b[5]));
    EXPECT_EQ(-3.0f, b[0]);
    EXPECT_EQ(0.0f, b[5]);

    // The update type is cleared so showOutline's result reflects this call alone. Repeating the
    // same value returns false.
    m_scene->clearUpdateType();
    EXPECT_TRUE(m_manager.showOutline(true));
    EXPECT_TRUE(m_scene->isOutlineShown());
    m_scene->clearUpdateType();
    EXPECT_FALSE(m_manager.showOutline(true)) << "unchanged";
    EXPECT_TRUE(m_manager.showOverhang(true));
    EXPECT_TRUE(m_manager.setProjectionMode(graph::PJ_ORTHOGRAPHIC));
    EXPECT_EQ(graph::PJ_ORTHOGRAPHIC, m_manager.projectionMode());
    m_manager.setSteepAngle(60);
    EXPECT_EQ(60.0f, m_manager.steepAngle());
    m_manager.showVisualSlice(true);
    EXPECT_TRUE(m_manager.isVisualSliceShown());
    m_manager.setModelCurrentHeightColor(12.0f, 0.1f, 0.2f, 0.3f);
    float height = 0;
    graph::Color color;
    graph::Singleton<graph::ColorManager>::instance()->modelCurrentHeightColor(height, color);
    EXPECT_EQ(12.0f, height);
    EXPECT_EQ(graph::Color(0.1f, 0.2f, 0.3f, 1.0f), color);
    m_manager.clearVisualSlice();
    graph::Singleton<graph::ColorManager>::instance()->modelCurrentHeightColor(height, color);
    EXPECT_EQ(graph::FLOAT_MIN, height);

    // A negative mid space is stored as 0.
    m_manager.setFrameDittoMidSpace(-3);
    EXPECT_EQ(0.0f, m_manager.frameDittoMidSpace());
    m_manager.setFrameExtruderSideSpace(15);
    EXPECT_EQ(15.0f, m_manager.frameExtruderSideSpace());
    m_manager.setFrameMode(graph::FM_DUPLICATE);
    EXPECT_EQ(graph::FM_DUPLICATE, m_manager.frameMode());
    float floor[4] = {0.1f, 0.2f, 0.3f, 0.4f}, frame[4] = {1, 1, 1, 1};
    m_manager.setFrameColor(floor, frame);
    EXPECT_EQ(graph::Color(0.1f, 0.2f, 0.3f, 0.4f), m_scene->baseFrame()->floorColor());
    EXPECT_TRUE(m_manager.setFrameSize(300, 300, 300));
    EXPECT_EQ(Vector3(300, 300, 300), m_scene->frameSize());

    // No G-code model: kind 1 ids change nothing, clearing keeps the frame mode.
    graph::GcodeId id;
    id.kind = 1;
    id.frameMode = graph::FM_MIRROR;
    m_manager.addGcodeModel(id);
    EXPECT_EQ(graph::FM_DUPLICATE, m_manager.frameMode());
    EXPECT_TRUE(m_manager.clearGcodeModel());
    EXPECT_EQ(graph::FM_DUPLICATE, m_manager.frameMode());
    graph::GcodeCommentValue values;
    EXPECT_FALSE(m_manager.getGcodeCommentValues(values));
    bool centred = true;
    EXPECT_FALSE(m_manager.isGcodeInFrame(centred));
    // With no G-code, centred is written false, not left as it was.
    EXPECT_FALSE(centred);

    m_manager.setClipPlane(graph::FLOAT_MIN);
    EXPECT_EQ(graph::FLOAT_MIN, model->clipHeight());
    // Nothing on the frame is picked, so there is nothing to clear.
    EXPECT_FALSE(m_manager.clearFramePickedStatus());
    std::vector<graph::ModelPtr> order{model};
    float minSpace = 0;
    EXPECT_EQ(0, m_manager.sortModels(order, minSpace, 10, 10, 50));
}

// isModelInFrame reports whether models fit the 200-unit frame after scale and margin, and always
// writes whether they are centred.
TEST_F(SceneManagerImplTest, PrintableAreaCarriesTheCentredFlag) {
    struct Case {
        Vector3 min, max;
        float scale, margin;
        bool in, centred;
    };
    // Scale 11 makes the 20-wide box 220 wide, past 200. Margin 95 widens its half-width to 105,
    // past 100. Centre x 60 or 50.8 is off centre.
    const Case cases[] = {
        {Vector3(-10, -10, 0), Vector3(10, 10, 20), 1, 0, true, true},
        {Vector3(-10, -10, 0), Vector3(10, 10, 20), 11, 0, false, true}, // scaled past the edge
        {Vector3(-10, -10, 0), Vector3(10, 10, 20), 1, 95, false, true}, // widened past it
        {Vector3(50, -10, 0), Vector3(70, 10, 20), 1, 0, true, false},
        {Vector3(50.4f, -10, 0), Vector3(51.2f, 10, 20), 1, 0, true, false},
    };
    for (const Case& c : cases) {
        graph::test::resetGraphSingletons();
        m_scene = graph::Singleton<graph::Scene>::instance();
        // Each case starts from a fresh 200-unit scene holding only its own box.
        m_scene->initialize(Vector3(200, 200, 200), "/nonexistent/nozzle.stl");
        auto model = addBox(c.min, c.max);
        // centred starts opposite the expected value, so the call has to write it.
        bool centred = !c.centred;
        EXPECT_EQ(c.in, m_manager.isModelInFrame(centred, c.scale, c.scale, c.scale, c.margin,
                                                 c.margin, c.margin))
            << c.min.x << " " << c.scale;
        EXPECT_EQ(c.centred, centred) << c.min.x;
        centred = !c.centred;
        // The list overload takes no scale or margin, so scaled or widened cases see the plain box
        // and report it inside.
        EXPECT_EQ(c.scale == 1 && c.margin == 0 ? c.in : true,
                  m_manager.isModelInFrame(centred, {model}));
        EXPECT_EQ(c.centred, centred);
    }
    // A point counts as centred when x and y are within 0.5 of zero, whatever z is. 0.5001 falls
    // outside.
    EXPECT_TRUE(SceneManagerImpl::isPointAtCenter(Vector3(0.5f, -0.5f, 99)));
    EXPECT_FALSE(SceneManagerImpl::isPointAtCenter(Vector3(0.5001f, 0, 0)));

    // A job's print box, narrowed by the extruders it uses.
    m_manager.setFrameExtruderSideSpace(15);
    graph::GcodeInfo info;
    // -90..90 fits the 200-wide frame and is centred on x 0.
    info.box = qxmesh::AABB(Vector3(-90, -10, 0), Vector3(90, 10, 10));
    bool centred = false;
    EXPECT_TRUE(m_manager.isGcodeInFrame(centred, info));
    EXPECT_TRUE(centred);
    info.filamentL = 1.0f; // the left extruder cannot reach the right edge
    EXPECT_FALSE(m_manager.isGcodeInFrame(centred, info));
    info.box = qxmesh::AABB(Vector3(-100, -10, 0), Vector3(85, 10, 10));
    // -100..85 fits when the right edge stops 15 short of 100. Its centre at x -7.5 is not
    // centred.
    EXPECT_TRUE(m_manager.isGcodeInFrame(centred, info));
    EXPECT_FALSE(centred);
}

} // namespace
