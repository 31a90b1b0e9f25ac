#include "support/SceneGl.h"

#include "graph/src/ColorManager.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"

#include <gtest/gtest.h>

using qxmesh::Vector3;

namespace {

const graph::Color kRed(1, 0, 0);   // models on the right extruder (and any)
const graph::Color kGreen(0, 1, 0); // models on the left extruder

class SceneRenderTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        graph::test::SceneGlTest::SetUp();
        auto* colors = graph::Singleton<graph::ColorManager>::instance();
        colors->setModelColor(graph::ET_RIGHT, kRed);
        colors->setModelColor(graph::ET_LEFT, kGreen);
    }

    // Where a point of the plate shows, whatever the copy.
    void plateToScreen(const Vector3& p, int& x, int& y) const {
        int viewport[4];
        m_scene->getViewport(viewport);
        const Vector3 w = graph::PublicFunc::sceneToViewport(
            p, m_scene->getCameraMatrix() * m_scene->getViewMatrix(), m_scene->projectionMatrix(),
            viewport);
        x = static_cast<int>(std::lround(w.x));
        y = static_cast<int>(std::lround(w.y));
    }

    // The first slot's tower, 20 mm square with 2 mm walls, shown at x = 60.
    std::shared_ptr<graph::PrimeTower> showTowerAt60() {
        auto tower = m_scene->primeTower(graph::ET_RIGHT);
        tower->setSize(20);
        tower->setBaseSize(20);
        tower->setThickness(2);
        tower->setPosition(qxmesh::Vector2(60, 0));
        tower->setVisible(true);
        return tower;
    }

    static bool reddish(const QColor& c) {
        return c.red() > 60 && c.green() < c.red() / 3 && c.blue() < c.red() / 3;
    }
    static bool greenish(const QColor& c) {
        return c.green() > 60 && c.red() < c.green() / 3 && c.blue() < c.green() / 3;
    }
};

TEST_F(SceneRenderTest, DrawsThePlateWithACubeWhereTheCameraPutsIt) {
    addBox(Vector3(-15, -15, 0), Vector3(15, 15, 30));
    const QImage image = draw();
    ASSERT_TRUE(image.save("scene-plate-with-cube.png"));

    // The background runs from its first colour in the top row to its
    // second in the bottom row.
    for (int x : {0, kWidth / 2, kWidth - 1}) {
        EXPECT_TRUE(graphtest::sameRgb(QColor(37, 40, 51), at(image, x, kHeight - 1), 1))
            << x << " " << at(image, x, kHeight - 1).name().toStdString();
    }
    for (int x : {0, kWidth - 1}) {
        EXPECT_TRUE(graphtest::sameRgb(QColor(17, 19, 26), at(image, x, 0), 1))
            << x << " " << at(image, x, 0).name().toStdString();
    }
    const QColor middle = at(image, 0, kHeight / 2);
    EXPECT_TRUE(graphtest::sameRgb(QColor(27, 29, 38), middle, 2)) << middle.name().toStdString();

    // The cube's top and its two faces turned to the camera, lit red.
    int x = 0, y = 0;
    for (const Vector3& p : {Vector3(0, 0, 30), Vector3(0, -15, 15), Vector3(-15, 0, 15)}) {
        screenOf(p, x, y);
        EXPECT_TRUE(reddish(at(image, x, y)))
            << p.x << "," << p.y << "," << p.z << " " << at(image, x, y).name().toStdString();
    }
    // High above the cube there is no red.
    screenOf(Vector3(0, 0, 120), x, y);
    EXPECT_FALSE(reddish(at(image, x, y)));
    EXPECT_EQ(graph::UT_NONE, m_scene->updateType()) << "the pass is done with the request";
}

TEST_F(SceneRenderTest, TowersStandOnlyBesideModels) {
    auto tower = showTowerAt60();
    const QImage alone = draw();
    tower->setVisible(false);
    EXPECT_EQ(alone, draw()) << "no models: the visible tower is not drawn";

    addBox(Vector3(-40, -5, 0), Vector3(-30, 5, 30));
    const QImage hidden = draw();
    tower->setVisible(true);
    const QImage shown = draw();
    int x = 0, y = 0;
    screenOf(Vector3(60, -10, 15), x, y); // the tower's front wall, half way up
    EXPECT_NE(at(hidden, x, y), at(shown, x, y));
    EXPECT_FLOAT_EQ(30.0f, tower->height()) << "as high as the models";
}

TEST_F(SceneRenderTest, MirrorModeDrawsTheSecondCopyMirroredInTheLeftExtruderColour) {
    addBox(Vector3(20, -10, 0), Vector3(30, 10, 20));
    m_manager.setFrameMode(graph::FM_MIRROR);
    const QImage image = draw();
    image.save("scene-mirror-copies.png");
    // The first copy stands 50 mm to the right, the second is its mirror
    // image 50 mm to the left: x from -80 to -70.
    int x = 0, y = 0;
    plateToScreen(Vector3(75, 0, 20), x, y);
    EXPECT_TRUE(reddish(at(image, x, y))) << at(image, x, y).name().toStdString();
    plateToScreen(Vector3(-75, 0, 20), x, y);
    EXPECT_TRUE(greenish(at(image, x, y))) << at(image, x, y).name().toStdString();
    // The model's own place is left empty.
    plateToScreen(Vector3(25, 0, 20), x, y);
    EXPECT_FALSE(reddish(at(image, x, y)));
    EXPECT_FALSE(greenish(at(image, x, y)));
}

TEST_F(SceneRenderTest, SupportEditingShowsWhatLiesBelowTheClipHeightTransparent) {
    addBox(Vector3(-15, -15, 0), Vector3(15, 15, 30));
    int x = 0, y = 0;
    screenOf(Vector3(0, -15, 10), x, y); // the front face, low down
    const QColor normal = at(draw(), x, y);
    ASSERT_TRUE(reddish(normal));

    m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true);
    struct Case {
        float clipHeight;
        bool opaque;
    };
    const Case cases[] = {
        {0.0005f, true},   // at the models' bottom: all above the clip
        {29.9995f, false}, // at their top: all below it
        {20.0f, false},    // the point lies below the clip height
        {5.0f, true},      // and here above it
    };
    for (const Case& c : cases) {
        m_manager.setClipPlane(c.clipHeight);
        const QColor seen = at(draw(), x, y);
        EXPECT_EQ(c.opaque, graphtest::sameRgb(normal, seen, 3))
            << c.clipHeight << " " << seen.name().toStdString();
        EXPECT_TRUE(seen.red() > seen.green()) << "still the model";
    }
}

TEST_F(SceneRenderTest, PickedFacetIsOutlinedInRedWhileFacetHighlightIsOn) {
    auto model = addBox(Vector3(-15, -15, 0), Vector3(15, 15, 30));
    model->setExtruder(graph::ET_LEFT); // green, so that the red outline shows
    int x = 0, y = 0;
    screenOf(Vector3(5, 2, 30), x, y);
    ASSERT_TRUE(m_manager.highlightPickedFacet(static_cast<float>(x), static_cast<float>(y)));
    const qxmesh::Triangle& facet = m_scene->pickedFacet();
    // The middle of the facet's longest edge, its diagonal across the top.
    Vector3 middle;
    float longest = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const Vector3 a = facet.vertices[i], b = facet.vertices[(i + 1) % 3];
        if ((b - a).length() > longest) {
            longest = (b - a).length();
            middle = (a + b) * 0.5f;
        }
    }
    screenOf(middle, x, y);
    EXPECT_TRUE(greenish(at(draw(), x, y))) << "facet highlight is off";
    m_manager.enableFacetHighlight(true);
    EXPECT_TRUE(reddish(at(draw(), x, y)));
    m_manager.showPickedFacet(false);
    EXPECT_TRUE(greenish(at(draw(), x, y)));
}

TEST_F(SceneRenderTest, GcodePreviewWithoutAJobShowsTheFrameOnly) {
    addBox(Vector3(-15, -15, 0), Vector3(15, 15, 30));
    const QImage models = draw();
    m_manager.setRenderMode(graph::RM_GCODE_PREVIEW, true);
    const QImage preview = draw();
    int x = 0, y = 0;
    screenOf(Vector3(0, 0, 30), x, y);
    EXPECT_TRUE(reddish(at(models, x, y)));
    EXPECT_FALSE(reddish(at(preview, x, y)));
    EXPECT_EQ(graph::UT_NONE, m_scene->updateType());
}

TEST_F(SceneRenderTest, AModelMovedOntoATowerTurnsTheTowerToTheErrorColour) {
    const graph::Color blue(0, 0, 1);
    graph::Singleton<graph::ColorManager>::instance()->setSupportPreviewErrorColor(blue);
    auto tower = showTowerAt60();
    auto box = addBox(Vector3(-40, -5, 0), Vector3(-30, 5, 30));
    int x = 0, y = 0;
    screenOf(Vector3(60, -10, 15), x, y); // the tower's front wall, half way up
    // The tower is drawn see-through over the red box inside it.
    auto bluish = [](const QColor& c) {
        return c.blue() > 60 && c.red() < c.blue() / 2 && c.green() < c.blue() / 2;
    };

    const QImage beside = draw();
    EXPECT_FALSE(tower->isError());
    EXPECT_FALSE(bluish(at(beside, x, y))) << at(beside, x, y).name().toStdString();

    // Into the hollow of the tower: the tower would be printed through it.
    box->translate(Vector3(95, 0, 0), true);
    const QImage through = draw();
    ASSERT_TRUE(through.save("scene-tower-on-model.png"));
    EXPECT_TRUE(tower->isError());
    EXPECT_TRUE(bluish(at(through, x, y))) << at(through, x, y).name().toStdString();

    box->translate(Vector3(-95, 0, 0), true);
    draw();
    EXPECT_FALSE(tower->isError()) << "clear again";
}

} // namespace
