// The document as the slicing job sees it: which supports print with which
// extruder.

#include "src/back/GraphSliceScene.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include "graph/src/Model.h"
#include "graph/src/Support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using graph::ET_LEFT;
using graph::ET_NONE;
using graph::ET_RIGHT;

// A support without an extruder prints with its model's extruder, and a model
// without one prints with the right extruder: each support counts for exactly
// one of left and right.
TEST(GraphSliceSceneTest, SupportsCountForTheExtruderThatPrintsThem) {
    qxtest::startTaskThread();
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(path, 10.0f));
    const auto scene = GraphSliceScene::make();

    struct Case {
        graph::ExtruderType model;
        std::vector<graph::ExtruderType> supports;
        int all, left, right;
    };
    const Case cases[] = {
        {ET_NONE, {ET_NONE, ET_LEFT, ET_RIGHT}, 3, 1, 2},
        {ET_LEFT, {ET_NONE, ET_NONE, ET_RIGHT}, 3, 2, 1},
        {ET_RIGHT, {ET_NONE, ET_LEFT}, 2, 1, 1},
        {ET_NONE, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto models = qxtest::loadOnWorker(path);
        ASSERT_EQ(models.size(), 1u);
        const std::shared_ptr<graph::Model>& model = models[0];
        model->setExtruder(c.model);
        for (graph::ExtruderType e : c.supports) {
            auto support = std::make_shared<graph::Support>();
            support->setExtruder(e, false);
            model->addSupport(support);
        }
        const std::string which = "model extruder " + std::to_string(c.model) + ", " +
                                  std::to_string(c.supports.size()) + " supports";
        EXPECT_EQ(scene->getSupportCount(model, ET_NONE), c.all) << which;
        EXPECT_EQ(scene->getSupportCount(model, ET_LEFT), c.left) << which;
        EXPECT_EQ(scene->getSupportCount(model, ET_RIGHT), c.right) << which;
        EXPECT_EQ(scene->getMeshExtruder(model), c.model) << which;
        EXPECT_EQ(scene->getModelType(model), 0) << which;
    }
    EXPECT_EQ(scene->getSupportCount(nullptr, ET_RIGHT), 0);
}

} // namespace
