// A slice of the graph library's document through the slicing bridge, run on
// a worker thread under a document lease while the GUI thread keeps drawing
// the scene, as the window's slicing task does (graph/THREADS.md). The
// document is answered by the graph library's own managers; the slicer
// program is the scripted stand-in.

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/src/Singleton.h"
#include "engine/src/SliceProfile.h"
#include "engine/src/SliceScene.h"
#include "engine/src/Slicer.h"
#include "engine/src/TempFileMgr.h"
#include "gcode/src/GTimeParam.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/GcodeInfo.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/ThreadOwner.h"

#include "support/SceneGl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using graph::Singleton;
using qxmesh::Vector3;

// The document as the slicing bridge asks for it, answered by the managers.
class DocumentSliceScene : public engine::SliceScene {
public:
    int getMeshExtruder(const engine::ModelPtr& model) override {
        return m_models.getMeshExtruder(model);
    }
    int getModelType(const engine::ModelPtr& model) override {
        return m_models.getModelType(model);
    }
    int getSupportCount(const engine::ModelPtr& model, int extruder) override {
        return m_models.getSupportCount(model, static_cast<graph::ExtruderType>(extruder));
    }
    int saveMesh(const QString& path, const engine::ModelList& models) override {
        return m_models.saveMesh(path, models, false, true, nullptr, nullptr);
    }
    int saveSupport(const QString& path, const engine::ModelList& models, int extruder) override {
        return m_models.saveSupport(path, models, static_cast<graph::ExtruderType>(extruder), true,
                                    nullptr, nullptr);
    }
    int saveSlc(const QString& path, const engine::ModelPtr& model) override {
        return m_models.saveSlc(path, model, nullptr, nullptr);
    }
    int getGcodeInformation(const QString& path, const graph::GTimeParam& timeParam,
                            float secondsPerChange, graph::GcodeInfo& info) override {
        return m_models.getGcodeInformation(path, timeParam, secondsPerChange, info);
    }
    int frameMode() override { return Singleton<graph::Scene>::instance()->frameMode(); }
    int getCurrentSupportType() override { return 0; }

private:
    graph::ModelManagerImpl m_models;
};

class DocumentSliceTest : public graph::test::SceneGlTest {};

TEST_F(DocumentSliceTest, ASliceOnTheWorkerReadsTheDocumentWhileTheViewDraws) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    engine::SliceProfile profile;
    qxslicer::ConfigParser().set_default(profile.config);
    profile.program = QX_SCRIPTED_SLICER;
    profile.tempDir = tmp.filePath("work");
    engine::Singleton<engine::TempFileMgr>::instance()->setPath(profile.tempDir);
    // The program fails unless the model files it is given exist.
    qputenv("QX_SCRIPTED_SLICER", "check;progress:0.5;gcode:12,1.5,0");

    const engine::ModelList models{addBox(Vector3(-30, -10, 0), Vector3(-10, 10, 20)),
                                   addBox(Vector3(10, -10, 0), Vector3(30, 10, 20))};
    addSupport(models[0], Vector3(-25, -5, 0), Vector3(-15, 5, 0.5f));
    std::unique_ptr<engine::Slicer> slicer(
        engine::EngineFactory::createSlicer(std::make_shared<DocumentSliceScene>()));
    ASSERT_TRUE(slicer);

    const QString target = tmp.filePath("job.gx");
    graph::GcodeInfo info;
    int result = -1;
    std::atomic<bool> done{false};
    m_scene->prepareForReaders();
    std::thread worker([&] {
        graph::DocumentLease lease;
        result = slicer->slice(target, models, profile, graph::GTimeParam(), nullptr, nullptr, info,
                               nullptr, nullptr);
        done = true;
    });
    const int frames = drawUntil(done);
    worker.join();
    qunsetenv("QX_SCRIPTED_SLICER");

    EXPECT_GT(frames, 0);
    ASSERT_EQ(result, 0) << qPrintable(slicer->getErrorString(result));
    QFile gx(target);
    ASSERT_TRUE(gx.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gx.readAll().startsWith("xgcode 1.0\n"));
    EXPECT_GT(info.printTime, 0.0f);
    EXPECT_EQ(m_scene->getModels(), models);
}

} // namespace
