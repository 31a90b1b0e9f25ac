// The document as the slicing job sees it: which supports print with which
// extruder.

#include "src/back/GraphSliceScene.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include "graph/src/Model.h"
#include "graph/src/Support.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Matrix4.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <QFile>
#include <QGLWidget>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A support of one 12-face cube.
std::shared_ptr<graph::Support> cubeSupport(graph::ExtruderType extruder) {
    support::SupportStructure structure;
    structure.points = {qxmesh::Vector3(0, 0, 2), qxmesh::Vector3(0, 0, 0)};
    structure.meshes.emplace_back(qxmesh::Simple3DObject::makeCube(2.0f),
                                  qxmesh::Matrix4::identity);
    auto s = std::make_shared<graph::Support>(structure, support::SupportParam());
    s->setExtruder(extruder, false);
    return s;
}

// Faces in a written support file; 0 when nothing was written.
int facesIn(const QString& path) {
    if (!QFile::exists(path)) {
        return 0;
    }
    const auto mesh =
        qxmesh::MeshLoader::loadMesh(QFile::encodeName(path).toStdString(), nullptr, nullptr);
    return mesh ? static_cast<int>(mesh->faceCount()) : -1;
}

using graph::ET_LEFT;
using graph::ET_NONE;
using graph::ET_RIGHT;

// A support without an extruder prints with its model's extruder, and a model
// without one prints with the right extruder: each support counts for exactly
// one of left and right, and the job's support file of an extruder holds
// exactly the supports counted for it.
TEST(GraphSliceSceneTest, SupportsCountForTheExtruderThatPrintsThemAsTheirFileHoldsThem) {
    // Supports make their display lists in the current context.
    qxtest::startTaskThread()->makeCurrent();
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
            model->addSupport(cubeSupport(e));
        }
        const std::string which = "model extruder " + std::to_string(c.model) + ", " +
                                  std::to_string(c.supports.size()) + " supports";
        EXPECT_EQ(scene->getSupportCount(model, ET_NONE), c.all) << which;
        EXPECT_EQ(scene->getSupportCount(model, ET_LEFT), c.left) << which;
        EXPECT_EQ(scene->getSupportCount(model, ET_RIGHT), c.right) << which;
        EXPECT_EQ(scene->getMeshExtruder(model), c.model) << which;
        EXPECT_EQ(scene->getModelType(model), 0) << which;
        for (int extruder : {ET_LEFT, ET_RIGHT}) {
            const QString file = tmp.filePath(QStringLiteral("sup%1.qxm").arg(extruder));
            QFile::remove(file);
            ASSERT_EQ(scene->saveSupport(file, models, extruder), 0) << which;
            EXPECT_EQ(facesIn(file), 12 * scene->getSupportCount(model, extruder))
                << which << ", extruder " << extruder;
        }
    }
    EXPECT_EQ(scene->getSupportCount(nullptr, ET_RIGHT), 0);
}

} // namespace
