/*
 * Tests the material manager, a layer of setters and getters over the shared colour table. Colours
 * set per extruder or singly must come back exactly and land only in their own entry. Each setter
 * also answers whether its colour is visible in the scene that show builds. Managers made by the
 * factory must all read and write one table. The scene, pick container and colour table are
 * singletons, so tests and scene states reset them before use.
 */
#include "graph/src/MaterialManagerImpl.h"

#include "graph/src/ColorManager.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/PickContainer.h"
#include "graph/src/Scene.h"

#include "support/DocumentFixtures.h"
#include "support/GraphPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace graph;

namespace {

// What the scene shows when a colour is set.
struct SceneState {
    // Flags are listed in aggregate order, so {true, true} means a model that is also picked.
    bool model = false;
    bool picked = false;
    bool hovered = false;
    bool outline = false;
    bool steep = false;
};

class MaterialManagerTest : public testing::Test {
protected:
    // The singletons and the colour table are not members of the test object, so they are reset
    // here; otherwise colours and models from one test would show in the next.
    void TearDown() override {
        test::resetGraphSingletons();
        ColorManager::resetForTests();
    }

    void show(const SceneState& state) {
        // Resetting first makes every state start from an empty scene instead of adding to the
        // previous one.
        test::resetGraphSingletons();
        Scene* scene = Singleton<Scene>::instance();
        PickContainer* picks = Singleton<PickContainer>::instance();
        // Picked and hovered need a model to act on, so any of the three adds one box. Outline and
        // steep alone add no model, which the outline-without-model check below relies on.
        if (state.model || state.picked || state.hovered) {
            auto model = test::makeBoxModel({0, 0, 0}, {10, 10, 10});
            scene->addModel(model);
            if (state.picked)
                picks->addModel(model);
            if (state.hovered)
                picks->setHoverObject(model);
        }
        scene->showOutline(state.outline);
        scene->showSteep(state.steep);
    }

    MaterialManagerImpl m_materials;
};

// What a getter of the manager gives, for the extruder when it takes one.
template <class Get, class... Extruder>
Color read(MaterialManager& m, Get get, Extruder... extruder) {
    // Every component starts at -9, so a getter that leaves one unwritten fails the comparison
    // instead of passing on a leftover value. The Extruder pack is empty for single colours.
    Color c(-9, -9, -9, -9);
    (m.*get)(extruder..., c.r, c.g, c.b, c.a);
    return c;
}

} // namespace

// Each per-extruder colour goes to the entry of its extruder (1, or the other
// one) and comes back unchanged, components outside 0..1 included.
TEST_F(MaterialManagerTest, PerExtruderColoursRoundTripThroughTheirOwnEntry) {
    using Set = bool (MaterialManager::*)(const ExtruderType&, float, float, float, float);
    using Get = void (MaterialManager::*)(const ExtruderType&, float&, float&, float&, float&);
    // Member pointers let one loop drive all eight set/get pairs through the MaterialManager
    // interface.
    const struct {
        const char* name;
        Set set;
        Get get;
    } pairs[] = {
        {"model", &MaterialManager::setModelColor, &MaterialManager::getModelColor},
        {"picked model", &MaterialManager::setPickedModelColor,
         &MaterialManager::getPickedModelColor},
        {"model hover", &MaterialManager::setModelHoverColor, &MaterialManager::getModelHoverColor},
        {"picked model hover", &MaterialManager::setPickedModelHoverColor,
         &MaterialManager::getPickedModelHoverColor},
        {"support", &MaterialManager::setSupportColor, &MaterialManager::getSupportColor},
        {"picked support", &MaterialManager::setPickedSupportColor,
         &MaterialManager::getPickedSupportColor},
        {"support hover", &MaterialManager::setSupportHoverColor,
         &MaterialManager::getSupportHoverColor},
        {"picked support hover", &MaterialManager::setPickedSupportHoverColor,
         &MaterialManager::getPickedSupportHoverColor},
    };
    const Color left(0.1f, 0.2f, 0.3f, 0.4f);
    // Components outside 0..1 (1.5, -0.25, 2.0) must come back as given, showing the table does
    // not clamp them.
    const Color right(1.5f, -0.25f, 0.75f, 2.0f);
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.name);
        MaterialManager& m = m_materials;
        // Read before the left extruder is set, so the check below proves that setting left leaves
        // right alone.
        const Color before = read(m, p.get, ET_RIGHT);
        (m.*p.set)(ET_LEFT, left.r, left.g, left.b, left.a);
        EXPECT_EQ(read(m, p.get, ET_LEFT), left);
        EXPECT_EQ(read(m, p.get, ET_RIGHT), before);
        (m.*p.set)(ET_RIGHT, right.r, right.g, right.b, right.a);
        // ET_NONE must read the same entry as ET_RIGHT, so both give the colour just set for the
        // right extruder.
        for (ExtruderType other : {ET_RIGHT, ET_NONE}) {
            EXPECT_EQ(read(m, p.get, other), right);
        }
    }
    // Neighbouring entries stay apart.
    ColorManager::resetForTests();
    // After a reset, setting the left picked support colour must leave the plain left support
    // colour next to it unchanged.
    const Color support = ColorManager::instance()->getSupportColor(ET_LEFT);
    m_materials.setPickedSupportColor(ET_LEFT, 0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(ColorManager::instance()->getPickedSupportColor(ET_LEFT), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(ColorManager::instance()->getSupportColor(ET_LEFT), support);
}

TEST_F(MaterialManagerTest, SingleColoursRoundTrip) {
    using Set = bool (MaterialManager::*)(float, float, float, float);
    using Get = void (MaterialManager::*)(float&, float&, float&, float&);
    const struct {
        const char* name;
        Set set;
        Get get;
    } pairs[] = {
        {"outline", &MaterialManager::setModelOutlineColor, &MaterialManager::getModelOutlineColor},
        {"steep", &MaterialManager::setSteepSurfaceColor, &MaterialManager::getSteepSurfaceColor},
        {"floor", &MaterialManager::setTouchFloorSurfaceColor,
         &MaterialManager::getTouchFloorSurfaceColor},
        {"error", &MaterialManager::setModelErrorColor, &MaterialManager::getModelErrorColor},
        {"support preview", &MaterialManager::setSupportPreviewColor,
         &MaterialManager::getSupportPreviewColor},
        {"support preview error", &MaterialManager::setSupportPreviewErrorColor,
         &MaterialManager::getSupportPreviewErrorColor},
        {"cut plane", &MaterialManager::setCutPlaneColor, &MaterialManager::getCutPlaneColor},
        {"picked cut plane", &MaterialManager::setCutPlanePickedColor,
         &MaterialManager::getCutPlanePickedColor},
    };
    // Value grows by 0.1 per pair, so each pair gets a different colour: the first is (0.05, 0.95,
    // 0.1, 0.5), the second (0.15, 0.85, 0.3, 0.5), and so on.
    float value = 0.05f;
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.name);
        MaterialManager& m = m_materials;
        const Color c(value, 1.0f - value, value * 2.0f, 0.5f);
        (m.*p.set)(c.r, c.g, c.b, c.a);
        EXPECT_EQ(read(m, p.get), c);
        value += 0.1f;
    }
    // Every pair has an entry of its own.
    float r, g, b, a;
    // Outline was set first with r = 0.05; it still reads 0.05 after the other seven setters ran,
    // so none of them wrote its entry.
    m_materials.getModelOutlineColor(r, g, b, a);
    EXPECT_FLOAT_EQ(r, 0.05f);

    m_materials.setModelCurrentColor(0.3f, 0.6f, 0.9f, 1.0f);
    EXPECT_EQ(read(m_materials, &MaterialManager::getModelCurrentColor),
              Color(0.3f, 0.6f, 0.9f, 1.0f));
    // The colour table keeps the current model colour for supports as its rgb part.
    EXPECT_EQ(ColorManager::instance()->modelCurrentColorForSupport(), Color(0.3f, 0.6f, 0.9f));

    m_materials.setBackgroundColor(0.1f, 0.2f, 0.3f, 1.0f, 0.4f, 0.5f, 0.6f, 1.0f);
    Color first, second;
    // The eight floats split into two four-component colours, read back in the same order.
    ColorManager::instance()->getBackgroundColor(first, second);
    EXPECT_EQ(first, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(second, Color(0.4f, 0.5f, 0.6f));
}

// A setter answers whether its colour shows in the scene as it is, and
// stores the colour either way.
TEST_F(MaterialManagerTest, AnswersWhetherTheColourShowsNow) {
    using Change = std::function<bool(MaterialManager&)>;
    const Color c(0.25f, 0.5f, 0.75f, 1.0f);
    const struct {
        const char* name;
        Change change;
        bool empty, model, picked, hovered, outline, steep;
    } cases[] = {
        {"model", [&](MaterialManager& m) { return m.setModelColor(ET_LEFT, c.r, c.g, c.b, c.a); },
         false, true, true, true, true, true},
        {"picked model",
         [&](MaterialManager& m) { return m.setPickedModelColor(ET_LEFT, c.r, c.g, c.b, c.a); },
         false, false, true, false, false, false},
        {"model hover",
         [&](MaterialManager& m) { return m.setModelHoverColor(ET_LEFT, c.r, c.g, c.b, c.a); },
         false, false, false, true, false, false},
        {"picked model hover",
         [&](MaterialManager& m) {
             return m.setPickedModelHoverColor(ET_RIGHT, c.r, c.g, c.b, c.a);
         },
         false, false, false, true, false, false},
        {"outline", [&](MaterialManager& m) { return m.setModelOutlineColor(c.r, c.g, c.b, c.a); },
         false, false, false, false, true, false},
        {"steep", [&](MaterialManager& m) { return m.setSteepSurfaceColor(c.r, c.g, c.b, c.a); },
         false, false, false, false, false, true},
        {"floor",
         [&](MaterialManager& m) { return m.setTouchFloorSurfaceColor(c.r, c.g, c.b, c.a); }, false,
         true, true, true, true, true},
        {"error", [&](MaterialManager& m) { return m.setModelErrorColor(c.r, c.g, c.b, c.a); },
         false, true, true, true, true, true},
        {"support",
         [&](MaterialManager& m) { return m.setSupportColor(ET_LEFT, c.r, c.g, c.b, c.a); }, true,
         true, true, true, true, true},
        {"support preview",
         [&](MaterialManager& m) { return m.setSupportPreviewColor(c.r, c.g, c.b, c.a); }, true,
         true, true, true, true, true},
        {"cut plane", [&](MaterialManager& m) { return m.setCutPlaneColor(c.r, c.g, c.b, c.a); },
         false, false, false, false, false, false},
        {"rotation rings", [&](MaterialManager& m) { return m.setRotationBallRadius(0.8f); }, false,
         false, false, false, false, false},
    };
    // States follow the order of the expected flags in each case, which the loop below pairs by
    // index.
    const struct {
        const char* name;
        SceneState state;
    } states[] = {
        {"empty", {}},
        {"model", {true}},
        {"picked", {true, true}},
        {"hovered", {true, false, true}},
        {"outline", {true, false, false, true}},
        {"steep", {true, false, false, false, true}},
    };
    for (const auto& k : cases) {
        // Index s picks the same state in states and in expected, so the two arrays must stay in
        // step.
        const bool expected[] = {k.empty, k.model, k.picked, k.hovered, k.outline, k.steep};
        for (size_t s = 0; s < 6; ++s) {
            SCOPED_TRACE(std::string(k.name) + " in a scene " + states[s].name);
            show(states[s].state);
            EXPECT_EQ(k.change(m_materials), expected[s]);
        }
    }
    // An outline shown without a model shows nothing.
    show({false, false, false, true, true});
    // With outline and steep on but no model, both setters answer false.
    EXPECT_FALSE(m_materials.setModelOutlineColor(c.r, c.g, c.b, c.a));
    EXPECT_FALSE(m_materials.setSteepSurfaceColor(c.r, c.g, c.b, c.a));

    // Stored although not in sight: a model added later is drawn in it.
    show({});
    // The setter answers false in an empty scene, yet the table holds the colour afterwards.
    EXPECT_FALSE(m_materials.setModelColor(ET_LEFT, c.r, c.g, c.b, c.a));
    EXPECT_EQ(ColorManager::instance()->getModelColor(ET_LEFT), c);
    // The rotation ball radius is stored even though this setter never answers true.
    EXPECT_FALSE(m_materials.setRotationBallRadius(0.8f));
    EXPECT_FLOAT_EQ(ColorManager::instance()->getRotationBallRadius(), 0.8f);
}

TEST_F(MaterialManagerTest, SetsTheHeightRangeOfTheGcodeColouring) {
    const ColorManager* colors = ColorManager::instance();
    // With the default range a height of 0.0995 gives index 0. With the range set to 0..1 the same
    // height gives 1, and 1.0 gives 10.
    EXPECT_EQ(colors->gcodeHeightColorIndex(0.0995f), 0);
    m_materials.setGcodeLayerHeightRange(0.0f, 1.0f);
    EXPECT_EQ(colors->gcodeHeightColorIndex(0.0995f), 1);
    EXPECT_EQ(colors->gcodeHeightColorIndex(1.0f), 10);
}

// Material managers keep no colours of their own: every one the factory
// makes sees the same table, and the factory's delete leaves them usable.
TEST_F(MaterialManagerTest, FactoryManagersShareTheColourTable) {
    GraphFactory factory;
    MaterialManager* first = factory.createMaterialManager();
    MaterialManager* second = factory.createMaterialManager();
    ASSERT_NE(first, second);
    first->setSupportColor(ET_RIGHT, 0.1f, 0.2f, 0.3f, 1.0f);
    // first is still used after this call and is deleted with delete at the end, like second.
    factory.deleteMaterialManager(first);
    float r, g, b, a;
    second->getSupportColor(ET_RIGHT, r, g, b, a);
    EXPECT_FLOAT_EQ(g, 0.2f);
    // ET_NONE reads the right extruder's entry, so b is the 0.3 written through first.
    first->getSupportColor(ET_NONE, r, g, b, a);
    EXPECT_FLOAT_EQ(b, 0.3f);
    delete first;
    delete second;
}
