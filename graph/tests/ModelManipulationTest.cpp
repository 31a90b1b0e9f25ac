/*
 * Drives model dragging through EditManagerImpl in a GL scene, then checks placements, undo
 * history, read-out texts and rendered pixels. SetUp paints every model colour grey, thickens the
 * rotation rings, stands a 10 mm cube centred on the z axis, zooms onto it and selects it. Helpers
 * map world points to pixels, turn a ring angle into a world point, and replay a press, a series
 * of moves and a release the way the 3-D view sends them. Placement snapshots compare models byte
 * for byte, so undo and redo must be exact. Ring presses come after a draw, because ring hits use
 * the matrices of the last draw.
 */
#include "support/SceneGl.h"

#include "graph/src/ColorManager.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/CutPlane.h"
#include "graph/src/EditCommand.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/MaterialManagerImpl.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/PickContainer.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/SlcModel.h"
#include "graph/src/TextInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using graph::DraggingMode;
using graph::RotateCircle;
using graph::Singleton;
using qxmesh::Vector3;

namespace {

// Float pi, used to turn ring angles in degrees into radians.
constexpr float kPi = 3.14159265f;
// Mid grey for every model colour, so pure or pale ring hues and white box edges in a picture can
// only come from the gadgets.
const graph::Color kGrey(0.5f, 0.5f, 0.5f);

struct Pixel {
    int x;
    int y;
};

// Everything a drag changes on a model, compared bit for bit.
struct Placement {
    qxmesh::Matrix4 transformed;
    qxmesh::Matrix3 rotation;
    Vector3 translation;
    Vector3 scale;
    qxmesh::AABB box;

    // Copies all five values when constructed, so later changes to the model leave the snapshot as
    // it was.
    explicit Placement(const graph::Model& m)
        : transformed(m.transformedMatrix()), rotation(m.rotation()), translation(m.translation()),
          scale(m.scaleFactor()), box(m.aabb()) {}
    // memcmp compares raw bytes, so a one-bit difference in any float fails where EXPECT_FLOAT_EQ
    // would accept it; undo must restore values exactly.
    bool operator==(const Placement& o) const {
        return std::memcmp(&transformed, &o.transformed, sizeof transformed) == 0 &&
               std::memcmp(&rotation, &o.rotation, sizeof rotation) == 0 &&
               std::memcmp(&translation, &o.translation, sizeof translation) == 0 &&
               std::memcmp(&scale, &o.scale, sizeof scale) == 0 &&
               std::memcmp(&box, &o.box, sizeof box) == 0;
    }
};

// A 10 mm cube on a 200 mm plate, picked, seen from the home view; drags go
// through the edit manager as the 3-D view sends them.
class ModelManipulationTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        SceneGlTest::SetUp();
        auto* colors = Singleton<graph::ColorManager>::instance();
        // Colours 0 to 2 are set to grey whether plain, picked or hovered, so picking or hovering
        // never changes the cube's colour in pictures.
        for (int e = 0; e < 3; ++e) {
            colors->setModelColor(e, kGrey);
            colors->setPickedModelColor(e, kGrey);
            colors->setModelHoverColor(e, kGrey);
            colors->setPickedModelHoverColor(e, kGrey);
        }
        // Thicker rings than the default 0.5 mm, so that a pixel surely hits them.
        colors->setRotationBallRadius(2.0f);
        m_cube = addBox(Vector3(-5, -5, 0), Vector3(5, 5, 10));
        // Closer than the home view, the cube in the middle, so that the cube
        // and the rings fill the picture.
        Pixel c = screen(Vector3(0, 0, 5));
        // Zooms by 2.5 around the pixel of the cube's middle. The zoom moves that point on screen,
        // so it is projected again before translate pans it to the window centre.
        m_manager.mouseScale(float(c.x), float(c.y), 2.5f);
        c = screen(Vector3(0, 0, 5));
        m_manager.translate(float(c.x), float(c.y), kWidth / 2.0f, kHeight / 2.0f);
        // Selecting the cube last makes it the pick that every test starts from.
        m_manager.setModelSelected({m_cube});
    }
    void TearDown() override {
        // The ring radius lives in the ColorManager singleton, so it is set back to the default
        // before the next test.
        Singleton<graph::ColorManager>::instance()->setRotationBallRadius(0.5f);
        SceneGlTest::TearDown();
    }

    const graph::ModelManipulation& manipulation() const { return m_edit.modelManipulation(); }
    graph::CommandStack& history() {
        // The undo history is the command stack at index 0 of the CommandManager singleton.
        return *Singleton<graph::CommandManager>::instance()->commandStack(0);
    }
    Pixel screen(const Vector3& p) const {
        Pixel px{};
        screenOf(p, px.x, px.y);
        return px;
    }
    // A point of a ring at an angle (degrees) measured in the ring's own plane.
    Vector3 ringPoint(int ring, float degrees) const {
        const RotateCircle& rings = manipulation().rotateCircle();
        const float r = rings.getRadius();
        // For example, ring Z at -60 degrees with radius r gives (0.5r, -0.866r, 0) from the
        // rings' centre. Ring X lies in the y-z plane; ring Y lies in the x-z plane with its sine
        // part negated.
        const float c = r * std::cos(degrees * kPi / 180.0f);
        const float s = r * std::sin(degrees * kPi / 180.0f);
        const Vector3 local = ring == RotateCircle::X   ? Vector3(0, s, c)
                              : ring == RotateCircle::Y ? Vector3(c, 0, -s)
                                                        : Vector3(c, s, 0);
        return rings.getPosition() + local;
    }
    // A press as the view sends it: a click pick first, then the drag.
    bool press(const Pixel& p) {
        graph::UpdateType update = graph::UT_NONE;
        // A click pick (last argument false) sets the picked model or the rotate axis before the
        // drag begins; its result says whether the press hit something.
        const bool hit = m_manager.pointPick(update, p.x, p.y, false);
        m_edit.beginDragPickedModel(p.x, p.y);
        return hit;
    }
    // vertical true asks for moves along z instead of in the plate's plane; each pixel becomes one
    // dragPickedModel call.
    void dragThrough(const std::vector<Pixel>& path, bool vertical = false) {
        for (const Pixel& p : path) {
            m_edit.dragPickedModel(p.x, p.y, vertical);
        }
    }
    // A whole drag: press, every move, then the release that closes the step.
    void drag(const Pixel& from, const std::vector<Pixel>& path, bool vertical = false) {
        press(from);
        dragThrough(path, vertical);
        m_edit.endDragPickedModel();
    }
    // Turns the cube on a ring from one angle to another (degrees on the ring).
    void turn(int ring, float from, float to, int steps = 8) {
        draw(); // the angles are read with the matrices the rings were drawn with
        const Pixel start = screen(ringPoint(ring, from));
        ASSERT_TRUE(press(start));
        ASSERT_EQ(ring, manipulation().rotateCircle().getRotateAxis()) << "pressed on the ring";
        std::vector<Pixel> path;
        // The path steps evenly in angle and every point lies on the ring, e.g. 30 to 60 degrees
        // in 8 steps of 3.75 degrees.
        for (int i = 1; i <= steps; ++i) {
            path.push_back(screen(ringPoint(ring, from + (to - from) * i / steps)));
        }
        dragThrough(path);
        m_edit.endDragPickedModel();
    }
    static bool pureHue(const QColor& c, int channel) {
        const int v[3] = {c.red(), c.green(), c.blue()};
        // Pure means the main channel is above 60 and both others are below 8; e.g. (200, 3, 0)
        // passes for red.
        return v[channel] > 60 && v[(channel + 1) % 3] < 8 && v[(channel + 2) % 3] < 8;
    }
    // The other two channels at about 0.3 of the first, as a lit pale ring shows.
    static bool paleHue(const QColor& c, int channel) {
        const float v[3] = {float(c.red()), float(c.green()), float(c.blue())};
        const float main = v[channel];
        // For example, (200, 70, 70) gives ratios of 0.35 and passes for red, while (200, 3, 0)
        // fails because its ratios are below 0.2.
        const float a = v[(channel + 1) % 3] / main;
        const float b = v[(channel + 2) % 3] / main;
        return main > 60 && a > 0.2f && a < 0.6f && b > 0.2f && b < 0.6f;
    }
    // Whether a pixel within `reach` of the point passes the test.
    template <class Test>
    static bool near(const QImage& image, const Pixel& p, Test test, int reach = 1) {
        // Scans a square of side 2*reach+1 (3 x 3 for reach 1), since a thin line may fall between
        // sample points or be crossed by the grid.
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                if (test(at(image, p.x + dx, p.y + dy))) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool whiteNear(const QImage& image, const Pixel& p) {
        // Looks for near-white, every channel at least 245, within 2 pixels: a 5 x 5 square.
        return near(
            image, p,
            [](const QColor& c) { return c.red() >= 245 && c.green() >= 245 && c.blue() >= 245; },
            2);
    }

    // The edit manager whose drag calls the tests drive; m_cube is the cube from SetUp whose
    // placement is checked.
    graph::EditManagerImpl m_edit;
    std::shared_ptr<graph::MeshModel> m_cube;
};

// Each mode is set, and the scene is asked which gadget it holds. Cut mode attaches the cut plane
// yet getDraggingMode reports DM_NONE for it.
TEST_F(ModelManipulationTest, DraggingModesAttachTheManipulatorOrTheCutPlane) {
    struct Case {
        DraggingMode mode;
        bool manipulator;
        bool cutPlane;
        DraggingMode reported;
    };
    const Case cases[] = {
        {graph::DM_TRANSLATE, true, false, graph::DM_TRANSLATE},
        {graph::DM_CUT, false, true, graph::DM_NONE},
        {graph::DM_ROTATE, true, false, graph::DM_ROTATE},
        {graph::DM_SCALE, true, false, graph::DM_SCALE},
        {graph::DM_NONE, false, false, graph::DM_NONE},
    };
    graph::MaterialManagerImpl materials;
    for (const Case& c : cases) {
        m_edit.setDraggingMode(c.mode);
        EXPECT_EQ(c.manipulator, m_scene->modelManipulation() != nullptr) << c.mode;
        EXPECT_EQ(c.cutPlane, m_scene->cutPlane() != nullptr) << c.mode;
        EXPECT_EQ(c.reported, m_edit.getDraggingMode()) << c.mode;
        // The ring size reaches a manipulator only while it turns models.
        EXPECT_EQ(c.mode == graph::DM_ROTATE, materials.setRotationBallRadius(2.0f)) << c.mode;
    }
}

// The drag runs from the cube's base centre to the pixel of (20, 10, 0); the 1.5 mm tolerance
// allows for the rounding of world points to whole pixels.
TEST_F(ModelManipulationTest, MovesInThePlateOrUpright) {
    m_edit.setDraggingMode(graph::DM_TRANSLATE);
    const Pixel centre = screen(Vector3(0, 0, 0));
    const Pixel target = screen(Vector3(20, 10, 0));
    drag(centre, {screen(Vector3(8, 4, 0)), target});
    EXPECT_EQ(0.0f, m_cube->translation().z) << "a move in the plate's plane keeps the height";
    EXPECT_EQ(0.0f, m_cube->aabb().min.z);
    EXPECT_NEAR(20.0f, m_cube->translation().x, 1.5f);
    EXPECT_NEAR(10.0f, m_cube->translation().y, 1.5f);
    // One drag is one undo step.
    EXPECT_EQ(1u, history().undoCount());
    const Vector3 moved = m_cube->translation();

    // Upright: x and y stay exactly, z follows the mouse up and then down.
    const Pixel now = screen(moved);
    press(now);
    // With vertical set, the second drag goes 20 then 40 pixels in y, lifting the cube above 5 mm.
    // The later move back to 30 must lower it, but not down to the plate.
    dragThrough({{now.x, now.y + 20}, {now.x, now.y + 40}}, true);
    const float high = m_cube->translation().z;
    EXPECT_GT(high, 5.0f);
    dragThrough({{now.x, now.y + 30}}, true);
    EXPECT_LT(m_cube->translation().z, high);
    EXPECT_GT(m_cube->translation().z, 0.0f);
    m_edit.endDragPickedModel();
    // Exact equality: an upright move may not change x or y even by rounding.
    EXPECT_EQ(moved.x, m_cube->translation().x);
    EXPECT_EQ(moved.y, m_cube->translation().y);
    EXPECT_EQ(2u, history().undoCount());
}

TEST_F(ModelManipulationTest, MoveReadOutsNameTheDistanceAtTheArrowTips) {
    m_edit.setDraggingMode(graph::DM_TRANSLATE);
    // Press at the base centre and move to the pixel of x = 20 mm without releasing, so the
    // read-outs are live.
    press(screen(Vector3(0, 0, 0)));
    dragThrough({screen(Vector3(20, 0, 0))});
    graph::TextInfo x, y, z;
    m_edit.getDragTextInfo(x, y, z);
    const float dx = m_cube->translation().x;
    // The X text shows the current x translation with two decimals, in red (first colour component
    // 1, second 0), placed within a pixel of the arrow tip.
    EXPECT_EQ(QString("X = %1mm").arg(double(dx), 0, 'f', 2), x.text);
    EXPECT_EQ(1.0f, x.color[0]);
    EXPECT_EQ(0.0f, x.color[1]);
    const Pixel tip = screen(Vector3(dx, 0, 0));
    EXPECT_NEAR(tip.x, x.x, 1);
    EXPECT_NEAR(tip.y, x.y, 1);
    EXPECT_TRUE(z.text.isEmpty()) << "no height change, no Z read-out";
    m_edit.endDragPickedModel();
    m_edit.getDragTextInfo(x, y, z);
    EXPECT_TRUE(x.text.isEmpty()) << "the end of a drag clears the read-outs";
}

TEST_F(ModelManipulationTest, ScaleFollowsTheMouseHeight) {
    m_edit.setDraggingMode(graph::DM_SCALE);
    const Pixel centre = screen(Vector3(0, 0, 5));
    struct Case {
        int dy;
        float factor;
    };
    // 100 pixels up doubles, 100 down halves; far down stops at the smallest
    // factor instead of springing back to full size.
    const Case cases[] = {{100, 2.0f}, {-100, 0.5f}, {50, 1.5f}, {-1000000, 0.001f}};
    // Each case drags in two moves with a small sideways offset that must not change the factor.
    // Undo then returns the factor to 1, so the cases do not build on each other.
    for (const Case& c : cases) {
        drag(centre, {{centre.x + 7, centre.y + c.dy / 2}, {centre.x + 3, centre.y + c.dy}});
        EXPECT_FLOAT_EQ(c.factor, m_cube->scaleFactor().x) << c.dy;
        EXPECT_FLOAT_EQ(c.factor, m_cube->scaleFactor().z) << c.dy;
        EXPECT_NEAR(0.0f, m_cube->aabb().min.z, 1e-5f) << "scaled about the bottom centre";
        ASSERT_TRUE(m_edit.undo());
        EXPECT_EQ(Vector3(1, 1, 1), m_cube->scaleFactor());
    }
    // The smallest factor the drag allows must be one the scale command accepts, so the clamped
    // case can still be recorded.
    EXPECT_TRUE(
        graph::ScaleCommandBase::isUsableFactor(graph::ModelManipulation::minimumScaleFactor()));

    // The read-outs show the size reached.
    press(centre);
    dragThrough({{centre.x, centre.y + 100}});
    graph::TextInfo texts[3];
    m_edit.getDragTextInfo(texts[0], texts[1], texts[2]);
    // A 10 mm cube doubled reads 20.00 mm on every axis; the Z text is blue (third colour
    // component 1).
    EXPECT_EQ(QString("X = 20.00mm"), texts[0].text);
    EXPECT_EQ(QString("Y = 20.00mm"), texts[1].text);
    EXPECT_EQ(QString("Z = 20.00mm"), texts[2].text);
    EXPECT_EQ(1.0f, texts[2].color[2]);
    m_edit.endDragPickedModel();
}

// In each mode, 300 wobbling moves make up one drag. Undo must give back the start and redo the
// end, byte for byte; the stack is then cleared for the next mode.
TEST_F(ModelManipulationTest, OneDragIsOneStepAndItsUndoIsExactAfterManySteps) {
    const Placement start(*m_cube);
    struct Case {
        DraggingMode mode;
        const char* name;
    };
    const Case cases[] = {{graph::DM_TRANSLATE, "move"},
                          {graph::DM_SCALE, "scale"},
                          {graph::DM_ROTATE, "turn about z"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_edit.setDraggingMode(c.mode);
        draw();
        Pixel from = screen(Vector3(0, 0, 5));
        if (c.mode == graph::DM_ROTATE) {
            // A turn has to start on the Z ring, so the press point for rotation is a ring point
            // rather than the cube's middle.
            from = screen(ringPoint(RotateCircle::Z, -60.0f));
        }
        ASSERT_TRUE(press(from));
        std::vector<Pixel> path;
        for (int i = 1; i <= 300; ++i) {
            // wobble swings between -1 and 1, so turns sweep from -110 to -10 degrees on the ring,
            // and other drags move up to 40 pixels across and 30 pixels up or down.
            const float wobble = std::sin(i * 0.05f);
            if (c.mode == graph::DM_ROTATE) {
                path.push_back(screen(ringPoint(RotateCircle::Z, -60.0f + 50.0f * wobble)));
            } else {
                path.push_back({from.x + int(40 * wobble), from.y + int(30 * std::cos(i * 0.07f))});
            }
        }
        dragThrough(path);
        m_edit.endDragPickedModel();
        ASSERT_EQ(1u, history().undoCount()) << "one drag, one step";
        const Placement after(*m_cube);
        EXPECT_FALSE(after == start) << "the drag changed the cube";
        ASSERT_TRUE(m_edit.undo());
        EXPECT_TRUE(Placement(*m_cube) == start) << "undo restores the cube bit for bit";
        ASSERT_TRUE(m_edit.redo());
        EXPECT_TRUE(Placement(*m_cube) == after) << "redo repeats the drag exactly";
        ASSERT_TRUE(m_edit.undo());
        EXPECT_TRUE(Placement(*m_cube) == start);
        // Clearing the stack keeps the expected count at one for each mode.
        history().clearCommand();
    }
}

TEST_F(ModelManipulationTest, TurnsAboutXOrYLandOnThePlateAboutZKeepTheHeight) {
    m_edit.setDraggingMode(graph::DM_ROTATE);
    struct Case {
        int ring;
        float from, to;
        const char* name;
    };
    const Case cases[] = {
        {RotateCircle::X, 30.0f, 60.0f, "x"},
        {RotateCircle::Y, -60.0f, -30.0f, "y"},
        {RotateCircle::Z, -60.0f, -15.0f, "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // turn() asserts that the press hit this ring; the cases sweep 30, 30 and 45 degrees.
        turn(c.ring, c.from, c.to);
        ASSERT_EQ(1u, history().undoCount());
        const qxmesh::AABB box = m_cube->aabb();
        EXPECT_NEAR(0.0f, box.min.z, 1e-4f) << "on the plate";
        float angle = 0.0f;
        Vector3 axis;
        m_cube->rotation().toAngleAxis(axis, angle);
        // The rotation's angle, in degrees, must match the swept arc within 4 degrees: 30 for x
        // and y, 45 for z.
        EXPECT_NEAR(std::fabs(c.to - c.from), angle * 180.0f / kPi, 4.0f);
        if (c.ring == RotateCircle::Z) {
            EXPECT_NEAR(10.0f, box.max.z, 1e-4f) << "a turn about z keeps the height";
            EXPECT_NEAR(1.0f, axis.z, 1e-3f) << "counter-clockwise seen from above";
        } else {
            EXPECT_GT(box.max.z, 10.5f) << "a tilted cube stands taller";
        }
        // Undo and clear, so each case starts from the upright cube with an empty history.
        ASSERT_TRUE(m_edit.undo());
        history().clearCommand();
    }
}

TEST_F(ModelManipulationTest, TurnReadOutShowsTheAngleInTheRingColour) {
    m_edit.setDraggingMode(graph::DM_ROTATE);
    draw();
    // The drag goes from -60 to -30, a sweep of 30 degrees, which the read-out must show within
    // 1.5.
    ASSERT_TRUE(press(screen(ringPoint(RotateCircle::Z, -60.0f))));
    dragThrough(
        {screen(ringPoint(RotateCircle::Z, -40.0f)), screen(ringPoint(RotateCircle::Z, -30.0f))});
    graph::TextInfo texts[3];
    m_edit.getDragTextInfo(texts[0], texts[1], texts[2]);
    ASSERT_TRUE(texts[2].text.endsWith(QChar(0x00B0))) << texts[2].text.toStdString();
    EXPECT_NEAR(30.0, texts[2].text.chopped(1).toDouble(), 1.5);
    // Formatting the parsed number again with two decimals must give the same text, so the
    // read-out has exactly two decimals.
    EXPECT_EQ(texts[2].text.chopped(1),
              QString::number(texts[2].text.chopped(1).toDouble(), 'f', 2));
    // The Z ring's colour: blue set, red zero.
    EXPECT_EQ(1.0f, texts[2].color[2]);
    EXPECT_EQ(0.0f, texts[2].color[0]);
    m_edit.endDragPickedModel();
}

TEST_F(ModelManipulationTest, RingsFitThePickAndAContourModelTurnsOnlyAboutZ) {
    // At least a sixth of the plate's larger side, however small the models.
    m_edit.setDraggingMode(graph::DM_ROTATE);
    // For the lone 10 mm cube that sixth is 200 / 6 ≈ 33.33 mm.
    EXPECT_NEAR(200.0f / 6.0f, manipulation().rotateCircle().getRadius(), 1e-3f);
    auto big = addBox(Vector3(20, 20, 0), Vector3(120, 120, 50));
    m_manager.setModelSelected({big});
    // With only the 100 x 100 x 50 box picked, half its 150 mm diagonal is 75; adding 2 gives 77,
    // centred on the box centre (70, 70, 25).
    EXPECT_NEAR(0.5f * Vector3(100, 100, 50).length() + 2.0f,
                manipulation().rotateCircle().getRadius(), 1e-3f);
    EXPECT_EQ(Vector3(70, 70, 25), manipulation().rotateCircle().getPosition());

    // A contour model of ten 0.2 mm layers of a 10 mm square, away from the cube; with it in the
    // pick, the X and Y rings are hidden.
    auto data = std::make_shared<qxmesh::slc_data_t>();
    data->minZ = 0.0f;
    data->layerThickness = 0.2f;
    const qxmesh::slc_data_t::contour_t square = {
        qxmesh::Vector2(-60, -60), qxmesh::Vector2(-50, -60), qxmesh::Vector2(-50, -50),
        qxmesh::Vector2(-60, -50), qxmesh::Vector2(-60, -60)};
    data->layers.assign(10, {square});
    auto contour = std::make_shared<graph::SlcModel>();
    contour->setData(std::make_shared<graph::RenderSlcData>(data));
    m_scene->addModel(contour);
    m_manager.setModelSelected({m_cube, contour});
    const RotateCircle& rings = manipulation().rotateCircle();
    EXPECT_FALSE(rings.circle(RotateCircle::X).isShown());
    EXPECT_FALSE(rings.circle(RotateCircle::Y).isShown());
    EXPECT_TRUE(rings.circle(RotateCircle::Z).isShown());
    draw();
    graph::UpdateType update = graph::UT_NONE;
    const Pixel onX = screen(ringPoint(RotateCircle::X, 30.0f));
    // A hover pick (last argument true) over the hidden X ring finds no axis, while the Z ring can
    // still be picked.
    m_manager.pointPick(update, onX.x, onX.y, true);
    EXPECT_EQ(RotateCircle::NONE, rings.getRotateAxis()) << "the hidden X ring is not picked";
    const Pixel onZ = screen(ringPoint(RotateCircle::Z, -90.0f));
    m_manager.pointPick(update, onZ.x, onZ.y, true);
    EXPECT_EQ(RotateCircle::Z, rings.getRotateAxis());

    // Nothing picked: the rings go, and a click where they were reaches the models.
    m_manager.clearPickedModels();
    // Clearing the pick hides the rings.
    EXPECT_FALSE(rings.isShown());
}

TEST_F(ModelManipulationTest, RingsFollowUndoAndRedoAndAskForAPictureWhenTheRingChanges) {
    m_edit.setDraggingMode(graph::DM_ROTATE);
    const float small = manipulation().rotateCircle().getRadius();
    // Scaling the cube tenfold refits the rings. Undo must bring back the first radius, and redo
    // must refit to 0.5 x sqrt(3) x 100 + 2 ≈ 88.6.
    ASSERT_TRUE(m_edit.scalePickedModel(10, 10, 10));
    ASSERT_TRUE(m_edit.undo());
    EXPECT_FLOAT_EQ(small, manipulation().rotateCircle().getRadius());
    ASSERT_TRUE(m_edit.redo());
    EXPECT_NEAR(0.5f * Vector3(100, 100, 100).length() + 2.0f,
                manipulation().rotateCircle().getRadius(), 1e-2f)
        << "refitted to the cube made ten times larger";
    ASSERT_TRUE(m_edit.undo());

    draw(); // the picture is current
    graph::UpdateType update = graph::UT_NONE;
    const Pixel ring = screen(ringPoint(RotateCircle::Y, -60.0f));
    m_manager.pointPick(update, ring.x, ring.y, true);
    // Each pick writes update. The draw before each pick makes the picture current, so only a
    // change of ring under the mouse asks for a new one.
    EXPECT_EQ(graph::UT_ROTATE_RING, update) << "the ring under the mouse changed";
    draw();
    const Pixel empty = screen(Vector3(60, 60, 0));
    m_manager.pointPick(update, empty.x, empty.y, true);
    EXPECT_EQ(graph::UT_ROTATE_RING, update) << "and changed back";
    draw();
    m_manager.pointPick(update, empty.x, empty.y, true);
    EXPECT_EQ(graph::UT_NONE, update) << "nothing changed, nothing to draw";
}

TEST_F(ModelManipulationTest, ClicksAndTurnsOffTheRingsRecordNothing) {
    const Placement start(*m_cube);
    const Pixel centre = screen(Vector3(0, 0, 5));
    m_edit.setDraggingMode(graph::DM_TRANSLATE);
    // A drag with no moves, and one whose moves stay on the press pixel, must both record nothing.
    drag(centre, {});
    drag(centre, {centre, centre}); // moves that never leave the press point
    m_edit.setDraggingMode(graph::DM_ROTATE);
    draw();
    // In rotate mode a press at the cube's middle misses every ring, so the moves turn nothing.
    drag(centre, {{centre.x + 30, centre.y}, {centre.x + 60, centre.y + 10}});
    EXPECT_EQ(0u, history().undoCount());
    EXPECT_TRUE(Placement(*m_cube) == start);
    EXPECT_FALSE(manipulation().isDragging());
}

TEST_F(ModelManipulationTest, ADragCutShortIsRecordedOrUndone) {
    const Placement start(*m_cube);
    const Pixel centre = screen(Vector3(0, 0, 0));
    const std::vector<Pixel> path = {screen(Vector3(5, 0, 0)), screen(Vector3(10, 0, 0))};
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        bool recorded; // else the cube is where it started and the step can be redone
    };
    // Each case breaks off a move after two steps. Emptying the pick or changing the mode keeps
    // the move as one step near x = 10; an undo in mid-drag reverts the move and leaves it
    // redoable.
    const Case cases[] = {
        {"pick emptied", [&] { m_manager.clearPickedModels(); }, true},
        {"mode changed", [&] { m_edit.setDraggingMode(graph::DM_SCALE); }, true},
        {"undo", [&] { EXPECT_TRUE(m_edit.undo()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_edit.setDraggingMode(graph::DM_TRANSLATE);
        m_manager.setModelSelected({m_cube});
        press(centre);
        dragThrough(path);
        ASSERT_FALSE(Placement(*m_cube) == start);
        c.interrupt();
        dragThrough({screen(Vector3(15, 0, 0))}); // later moves of the same drag do nothing
        m_edit.endDragPickedModel();
        EXPECT_FALSE(manipulation().isDragging()) << "nothing is left live";
        if (c.recorded) {
            EXPECT_EQ(1u, history().undoCount());
            EXPECT_NEAR(10.0f, m_cube->translation().x, 1.5f);
            ASSERT_TRUE(m_edit.undo());
        } else {
            EXPECT_EQ(0u, history().undoCount());
            EXPECT_TRUE(history().canRedo()) << "the drag became the step undone";
        }
        // In every case the cube ends where it started: by undoing the recorded step, or by the
        // interrupting undo itself.
        EXPECT_TRUE(Placement(*m_cube) == start);
        history().clearCommand();
    }
}

TEST_F(ModelManipulationTest, APressOnARingKeepsTheSelectionAndADoubleClickTheView) {
    // A second cube through which the Z ring runs, in front of the first.
    m_edit.setDraggingMode(graph::DM_ROTATE);
    const Vector3 through = ringPoint(RotateCircle::Z, -60.0f);
    // The second cube, 8 x 8 x 10 mm, is centred on the ring point, so the ring runs through it.
    auto other = addBox(through - Vector3(4, 4, 5), through + Vector3(4, 4, 5));
    draw();
    const Pixel p = screen(through);
    graph::UpdateType update = graph::UT_MODEL;
    // A click on the ring, with update starting at UT_MODEL, must come back as a ring update or
    // none, and must leave the first cube as the only pick.
    EXPECT_TRUE(m_manager.pointPick(update, p.x, p.y, false));
    EXPECT_TRUE(update == graph::UT_ROTATE_RING || update == graph::UT_NONE) << update;
    auto* container = Singleton<graph::PickContainer>::instance();
    ASSERT_EQ(1u, container->pickedModels().size());
    EXPECT_EQ(m_cube, container->pickedModels()[0]) << "the press starts a turn of the picked cube";
    EXPECT_EQ(RotateCircle::Z, manipulation().rotateCircle().getRotateAxis());
    // Hovering there still finds the cube under the ring.
    m_manager.pointPick(update, p.x, p.y, true);
    EXPECT_EQ(other, container->hoverObject());
    // Without rings the same click picks the cube behind.
    m_edit.setDraggingMode(graph::DM_TRANSLATE);
    // In move mode the click picks the front cube, which is appended at the end of the picked
    // list.
    m_manager.pointPick(update, p.x, p.y, false);
    EXPECT_EQ(other, container->pickedModels().back());

    // A double click on a ring over the plate leaves the view; without the
    // rings the same spot shows the plate's face.
    m_manager.setModelSelected({m_cube});
    m_edit.setDraggingMode(graph::DM_ROTATE);
    draw();
    const Pixel q = screen(ringPoint(RotateCircle::Z, -125.0f));
    const qxmesh::Matrix4 view = m_scene->getViewMatrix();
    // -125 degrees puts the click on the Z ring; the view matrix was copied just before, so both
    // outcomes can be compared with it.
    EXPECT_FALSE(m_manager.setViewMode(q.x, q.y));
    EXPECT_EQ(view, m_scene->getViewMatrix());
    m_edit.setDraggingMode(graph::DM_NONE);
    EXPECT_TRUE(m_manager.setViewMode(q.x, q.y));
    EXPECT_NE(view, m_scene->getViewMatrix());
}

TEST_F(ModelManipulationTest, PicturesOfTheArrowsTheRingsAndTheBox) {
    // The reference without any gadget, and without the corner marks of a
    // picked model either.
    m_manager.clearPickedModels();
    // The grey scene without gadgets is the reference every sampled spot is compared with.
    const QImage plain = draw();
    m_manager.setModelSelected({m_cube});

    // Arrows: a move along x shows the red X arrow from where the cube stood.
    m_edit.setDraggingMode(graph::DM_TRANSLATE);
    press(screen(Vector3(0, 0, 0)));
    dragThrough({screen(Vector3(25, 0, 0))});
    const QImage arrows = draw();
    // Pictures are saved to the working folder for inspection, and the test fails if saving fails.
    ASSERT_TRUE(arrows.save("manipulator-move-arrows.png"));
    // Along the line, a pixel of pure red next to each point (the plate's grid,
    // drawn last, may cross the line itself).
    for (float x : {4.0f, 8.0f, 12.0f, 16.0f, 20.0f}) {
        // Points from 4 to 20 mm along x, between the cube's start and its position at 25 mm, must
        // have pure red nearby in the arrow picture and none in the plain one.
        const Pixel p = screen(Vector3(x, 0, 0));
        EXPECT_TRUE(near(arrows, p, [](const QColor& c) { return pureHue(c, 0); })) << x;
        EXPECT_FALSE(near(plain, p, [](const QColor& c) { return pureHue(c, 0); })) << x;
    }
    m_edit.endDragPickedModel();
    // Undo returns the cube to the origin before the rings are checked.
    ASSERT_TRUE(m_edit.undo());

    // Rings: the ring under the mouse in its pure colour, the others pale.
    m_edit.setDraggingMode(graph::DM_ROTATE);
    draw();
    const Vector3 onX = ringPoint(RotateCircle::X, 30.0f);
    const Vector3 onY = ringPoint(RotateCircle::Y, -60.0f);
    const Vector3 onZ = ringPoint(RotateCircle::Z, -60.0f);
    struct Case {
        Vector3 hover;
        int ring;
        const char* picture;
    };
    const Case cases[] = {
        {onX, RotateCircle::X, "manipulator-rings-x-picked.png"},
        {onZ, RotateCircle::Z, "manipulator-rings-z-picked.png"},
    };
    for (const Case& c : cases) {
        graph::UpdateType update = graph::UT_NONE;
        const Pixel h = screen(c.hover);
        m_manager.pointPick(update, h.x, h.y, true);
        ASSERT_EQ(c.ring, manipulation().rotateCircle().getRotateAxis());
        const QImage rings = draw();
        ASSERT_TRUE(rings.save(c.picture));
        // All three ring points are sampled in each picture; Y is never hovered, so it must be
        // pale every time.
        const Pixel px = screen(onX), py = screen(onY), pz = screen(onZ);
        const QColor x = at(rings, px.x, px.y), y = at(rings, py.x, py.y),
                     z = at(rings, pz.x, pz.y);
        EXPECT_TRUE(c.ring == RotateCircle::X ? pureHue(x, 0) : paleHue(x, 0))
            << x.name().toStdString();
        EXPECT_TRUE(paleHue(y, 1)) << y.name().toStdString();
        EXPECT_TRUE(c.ring == RotateCircle::Z ? pureHue(z, 2) : paleHue(z, 2))
            << z.name().toStdString();
    }

    // The box: white edges around the cube being scaled.
    m_edit.setDraggingMode(graph::DM_SCALE);
    const Pixel centre = screen(Vector3(0, 0, 5));
    press(centre);
    dragThrough({{centre.x, centre.y + 50}});
    // A 50-pixel drag scales by 1.5, so the cube spans -7.5 to 7.5 in x and y and 0 to 15 in z.
    ASSERT_FLOAT_EQ(1.5f, m_cube->scaleFactor().x);
    const QImage box = draw();
    ASSERT_TRUE(box.save("manipulator-scale-box.png"));
    for (const Vector3& edge :
         {Vector3(0, 7.5f, 15), Vector3(-7.5f, 0, 15), Vector3(7.5f, -7.5f, 7.5f)}) {
        // The sampled points are the midpoints of two top edges and one vertical edge of that 15
        // mm box.
        const Pixel e = screen(edge);
        EXPECT_TRUE(whiteNear(box, e)) << edge.x << "," << edge.y << "," << edge.z;
        EXPECT_FALSE(whiteNear(plain, e)) << edge.x << "," << edge.y << "," << edge.z;
    }
    m_edit.endDragPickedModel();
    // After the release, the white box is gone from a fresh picture.
    EXPECT_FALSE(whiteNear(draw(), screen(Vector3(0, 7.5f, 15)))) << "the box goes with the drag";
}

} // namespace
