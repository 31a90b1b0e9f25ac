#include "graph/src/GraphFactory.h"
#include "graph/src/EditManager.h"
#include "graph/src/SceneManager.h"

#include "support/SceneGl.h"

#include <gtest/gtest.h>

namespace graph::test {

using GraphFactoryTest = SceneGlTest;

// Managers made by the factory are distinct objects over the one document: a
// model added through an edit manager shows in every scene manager, picked
// where the edit asked, and the managers stay usable after their delete.
TEST_F(GraphFactoryTest, ManagersAreDistinctButShareTheScene) {
    GraphFactory factory;
    std::unique_ptr<SceneManager> first(factory.createSceneManager());
    std::unique_ptr<SceneManager> second(factory.createSceneManager());
    std::unique_ptr<EditManager> edit(factory.createEditManager());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_NE(first.get(), second.get());

    auto model = std::make_shared<MeshModel>(makeBoxMesh({0, 0, 0}, {10, 10, 10}));
    model->setName("box.stl");
    ASSERT_TRUE(edit->addModel({model}, ET_RIGHT, true));
    EXPECT_EQ(first->getModelCount(), 1);
    EXPECT_EQ(second->getModelCount(), 1);
    ASSERT_EQ(second->getPickedModel().size(), 1u);
    EXPECT_EQ(second->getPickedModel().front(), model);

    factory.deleteSceneManager(first.get());
    factory.deleteEditManager(edit.get());
    EXPECT_EQ(edit->getPickedModelCount(), 1);
    EXPECT_EQ(first->getModelCount(), 1);
}

} // namespace graph::test
