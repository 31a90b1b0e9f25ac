// Each kind of task the window runs on its worker thread, run for real on a
// thread with an OpenGL context of its own (shared with the view's) while
// this thread, the GUI thread, keeps drawing the scene. ThreadSanitizer
// watches the pair (./test.sh); the sanitizer build's thread checks watch
// that the worker keeps to graph/THREADS.md.

#include "graph/src/DataCache.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/GcodeId.h"
#include "graph/src/GcodeLayer.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/ThreadOwner.h"
#include "qxmesh/src/MeshLoader.h"
#include "support/src/SupportParam.h"

#include "ThreeMfFixtures.h"
#include "support/SceneGl.h"

#include <QCoreApplication>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using graph::DocumentLease;
using graph::EditManagerImpl;
using graph::Model;
using graph::ModelManagerImpl;
using graph::ShaderManager;
using graph::Singleton;
using Models = std::vector<std::shared_ptr<Model>>;
using qxmesh::Vector3;

class WorkerThreadTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        graph::test::SceneGlTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        QOpenGLContext* gui = m_gl.context();
        m_workerSurface = std::make_unique<QOffscreenSurface>();
        m_workerSurface->setFormat(gui->format());
        m_workerSurface->create();
        m_workerContext = std::make_unique<QOpenGLContext>();
        m_workerContext->setFormat(gui->format());
        m_workerContext->setShareContext(gui);
        ASSERT_TRUE(m_workerContext->create());
        ASSERT_TRUE(QOpenGLContext::areSharing(gui, m_workerContext.get()));
        // The view's programs, as the window builds them.
        ASSERT_TRUE(ShaderManager::instance()->initializeOnce());
    }
    void TearDown() override {
        m_workerContext.reset();
        m_workerSurface.reset();
        ASSERT_TRUE(m_gl.makeCurrent());
        graph::test::SceneGlTest::TearDown();
    }

    QString file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString writeBox(const char* name, const Vector3& min, const Vector3& max) {
        EXPECT_EQ(qxmesh::MeshLoader::saveMesh(
                      file(name).toStdString(),
                      {{graph::test::makeBoxMesh(min, max), qxmesh::Matrix4::identity}}, true,
                      nullptr, nullptr),
                  0);
        return file(name);
    }

    // Runs `work` on a worker thread with the worker's context current while
    // this thread draws the scene frame after frame; returns once the worker
    // has ended and the calls it queued for this thread have run. As the
    // task thread does when a task is handed over, the document's computed
    // boxes are brought up to date first.
    void runWhileDrawing(const std::function<void()>& work) {
        m_scene->prepareForReaders();
        std::atomic<bool> done{false};
        QThread* gui = QThread::currentThread();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            ASSERT_TRUE(m_workerContext->makeCurrent(m_workerSurface.get()));
            work();
            m_workerContext->doneCurrent();
            m_workerContext->moveToThread(gui);
            done = true;
        }));
        m_workerContext->moveToThread(worker.get());
        worker->start();
        EXPECT_GT(drawUntil(done), 0);
        worker->wait();
        QCoreApplication::processEvents();
    }

    // The hand-over of a result: a queued call run on the GUI thread, as the
    // tasks' result signals reach the graph facade's slots.
    static void toGui(std::function<void()> call) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call),
                                  Qt::QueuedConnection);
    }

    // A document of two boxes, added as a load's result is.
    Models addTwoBoxes() {
        Models models{addBox(Vector3(-30, -10, 0), Vector3(-10, 10, 20)),
                      addBox(Vector3(10, -10, 0), Vector3(30, 10, 20))};
        m_scene->clearModel();
        EXPECT_TRUE(m_edit.addModel(models, graph::ET_RIGHT, false));
        return models;
    }

    // How many pixels of two pictures of the same size differ.
    static int differingPixels(const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QOffscreenSurface> m_workerSurface;
    std::unique_ptr<QOpenGLContext> m_workerContext;
    ModelManagerImpl m_models;
    EditManagerImpl m_edit;
};

TEST_F(WorkerThreadTest, LoadedModelsAreNumberedWhenTheyEnterTheDocument) {
    const QString cube = writeBox("cube.stl", Vector3(-10, -10, 0), Vector3(10, 10, 20));
    const QImage empty = draw();
    // The document already holds a cube, numbered 0.
    auto first = addBox(Vector3(40, 40, 0), Vector3(50, 50, 10));
    first->setName("cube.stl");
    m_scene->clearModel();
    ASSERT_TRUE(m_edit.addModel({first}, graph::ET_RIGHT, false));

    const QString tetra = file("tetra.3mf");
    ASSERT_TRUE(threemf::write(tetra.toStdString(), threemf::tetrahedron(1),
                               "<item objectid=\"1\"/><item objectid=\"1\"/>"));

    Models loaded;
    int result = -1;
    runWhileDrawing([&] {
        // Reading files touches no shared object: no lease.
        bool error = false;
        result = m_models.loadModel(loaded, error, cube, true, true, nullptr, nullptr);
        result |= m_models.loadModel(loaded, error, cube, true, true, nullptr, nullptr);
        result |= m_models.loadModel(loaded, error, tetra, true, true, nullptr, nullptr);
        const Models handed = loaded;
        toGui([this, handed] { m_edit.addModel(handed, graph::ET_LEFT, true); });
    });
    ASSERT_EQ(result, 0);
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(m_scene->getModels().size(), 5u);
    const char* names[] = {"cube-1.stl", "cube-2.stl", "tetra.3mf", "tetra-1.3mf"};
    for (size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(loaded[i]->fullName(), names[i]) << i;
    }
    // The display lists made in the worker's context draw in the view's.
    m_scene->removeModel(first);
    EXPECT_GT(differingPixels(draw(), empty), 200);
}

TEST_F(WorkerThreadTest, ThumbnailsOnTheWorkerUseTheWorkersOwnPrograms) {
    const QString cube = writeBox("gallery.stl", Vector3(-10, -10, 0), Vector3(10, 10, 20));
    addTwoBoxes();
    ShaderManager* viewPrograms = ShaderManager::instance();
    ShaderManager* workerPrograms = nullptr;
    bool workerReady = false;
    QImage thumbnail;
    runWhileDrawing([&] {
        // The picture reads the colours and the light of the scene.
        DocumentLease lease;
        ASSERT_TRUE(m_models.getModelFileImage(cube, thumbnail, 80, 60, 0.1f, false));
        workerPrograms = ShaderManager::instance();
        workerReady = workerPrograms->modelShadersReady();
    });
    EXPECT_NE(workerPrograms, viewPrograms);
    EXPECT_TRUE(workerReady);
    EXPECT_EQ(ShaderManager::instance(), viewPrograms);
    ASSERT_EQ(thumbnail.size(), QSize(80, 60));
    int modelPixels = 0;
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x) {
            modelPixels += thumbnail.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
        }
    }
    EXPECT_GT(modelPixels, 200);
    // The scene's own reading of the file numbered nothing.
    EXPECT_EQ(Singleton<graph::DataCache>::instance()->getModelNameSequence("gallery.stl"), 0);
}

// A G-code preview read on the worker is drawn by the view: it takes the
// renderer of the view's programs, though the worker's own context has none
// built. (The worker's answer alone sent every preview to the slow renderer
// that issues one call per move.)
TEST_F(WorkerThreadTest, GcodeReadOnTheWorkerTakesTheViewsRenderer) {
    const QString job = file("job.gcode");
    {
        QFile out(job);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(";layer:0.2\nG1 X0 Y0 Z0.2 F1200\nG1 X10 Y0 E1\nG1 X10 Y10 E2\n"
                  ";layer:0.2\nG1 X0 Y0 Z0.4 F1200\nG1 X10 Y0 E3\n");
    }
    const graph::GcodeLayer::Renderer viewRenderer = graph::GcodeLayer::availableRenderer();
    ASSERT_EQ(viewRenderer, ShaderManager::instance()->gcodeShaderReady()
                                ? graph::GcodeLayer::R_BUFFER_3_3
                                : graph::GcodeLayer::R_DISPLAY_LIST);
    graph::GcodeId id;
    bool workerProgramsReady = true;
    runWhileDrawing([&] {
        ASSERT_EQ(m_models.loadGcode(id, job, graph::GTimeParam(), QString(), nullptr, nullptr), 0);
        workerProgramsReady = ShaderManager::instance()->gcodeShaderReady();
    });
    EXPECT_FALSE(workerProgramsReady);
    ASSERT_TRUE(id.gcodeModel);
    EXPECT_EQ(id.gcodeModel->renderer(), viewRenderer);
}

TEST_F(WorkerThreadTest, CopiesMadeOffTheGuiThreadAreNumberedByTheDocument) {
    const QString cube = writeBox("cube.stl", Vector3(-10, -10, 0), Vector3(10, 10, 20));
    addTwoBoxes();
    Models made;
    runWhileDrawing([&] {
        bool error = false;
        ASSERT_EQ(m_models.loadModel(made, error, cube, true, true, nullptr, nullptr), 0);
        ASSERT_EQ(made.size(), 1u);
        // Copying touches no shared object: the name counters stay alone.
        made.push_back(made[0]->duplicate());
        made.push_back(made[1]->duplicate());
        const Models handed = made;
        toGui([this, handed] { m_edit.addModel(handed, graph::ET_RIGHT, false); });
    });
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->fullName(), "cube.stl");
    EXPECT_EQ(made[1]->fullName(), "cube-1.stl");
    EXPECT_EQ(made[2]->fullName(), "cube-2.stl");
    EXPECT_EQ(m_scene->getModels().size(), 5u);
}

// What a save and a slice ask of the document, on the worker under a lease
// while the window draws: the models, their extruders, types and supports,
// the frame mode, and the writing of their files.
TEST_F(WorkerThreadTest, SavesAndSlicesReadTheDocumentUnderALease) {
    const Models models = addTwoBoxes();
    const auto support = addSupport(models[0], Vector3(-25, -5, 0), Vector3(-15, 5, 0.5f));
    // The last edit before the task leaves a box to be worked out again.
    models[1]->rotate(Vector3(0, 0, 1), 0.5f, Vector3(20, 0, 0));
    struct Read {
        Models all;
        Models right;
        int supports = -1;
        int types = 0;
        bool rightUsed = false;
        bool leftUsed = true;
        graph::FrameMode frame = graph::FM_DUPLICATE;
        qxmesh::AABB box;
        int saved = -1;
        bool sameDocumentAfter = false;
    } read;
    const QString path = file("saved.stl");
    runWhileDrawing([&] {
        DocumentLease lease;
        read.all = m_models.getModel();
        read.right = m_models.getExtruderTypeMesh(graph::ET_RIGHT);
        read.rightUsed = m_models.isExtruderUsed(graph::ET_RIGHT);
        read.leftUsed = m_models.isExtruderUsed(graph::ET_LEFT);
        read.supports = m_models.getSupportCount(read.all[0], graph::ET_NONE);
        for (const auto& model : read.all) {
            read.types += m_models.getModelType(model);
        }
        read.frame = Singleton<graph::Scene>::instance()->frameMode();
        // The job's box, which a slice checks against the plate.
        read.box = graph::PublicFunc::getModelAABB(read.all, true);
        read.saved = m_models.saveMesh(path, read.all, true, true, nullptr, nullptr);
        read.sameDocumentAfter = m_models.getModel() == read.all;
    });
    EXPECT_EQ(read.all, models);
    EXPECT_EQ(read.right, models);
    EXPECT_TRUE(read.rightUsed);
    EXPECT_FALSE(read.leftUsed);
    EXPECT_EQ(read.supports, 1);
    EXPECT_EQ(read.types, 0);
    EXPECT_EQ(read.frame, graph::FM_NORMAL);
    const qxmesh::AABB box = graph::PublicFunc::getModelAABB(models, true);
    EXPECT_EQ(read.box.min, box.min);
    EXPECT_EQ(read.box.max, box.max);
    EXPECT_GT(box.max.x, 30.5f); // turned: its corners reach further
    EXPECT_TRUE(read.sameDocumentAfter);
    // Both boxes and the support, twelve triangles each.
    ASSERT_EQ(read.saved, 0);
    const auto saved = qxmesh::MeshLoader::loadMesh(path.toStdString(), nullptr, nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->indices.size(), 3u * 36u);
    EXPECT_EQ(models[0]->supports().at(0), support);
}

// Cut, split, repair and support generation read the models they are given
// under a lease and hand what they make to the GUI thread; the document
// itself changes there only.
TEST_F(WorkerThreadTest, ModelOperationsLeaveTheDocumentToTheGuiThread) {
    const Models models = addTwoBoxes();
    graph::ModelManager& modelManager = m_models;
    graph::EditManager& edit = m_edit;
    support::SupportParam param;
    struct Case {
        const char* name;
        std::function<int(Models& made, Models& replaced)> run;
        std::function<void(const Models& made, const Models& replaced)> enter;
    };
    const Case cases[] = {
        {"cut",
         [&](Models& made, Models& replaced) {
             // Moved apart: the parts are placed among the scene's models.
             graph::CutPlacement placement = graph::CP_APART;
             return edit.cutModel(made, replaced, placement, models, false, nullptr, nullptr);
         },
         [&](const Models& made, const Models& replaced) { edit.replaceModel(made, replaced); }},
        {"split",
         [&](Models& made, Models& replaced) {
             replaced = models;
             return edit.splitModels(made, replaced, nullptr, nullptr);
         },
         [&](const Models& made, const Models& replaced) { edit.replaceModel(made, replaced); }},
        {"repair",
         [&](Models&, Models& replaced) {
             replaced = models;
             return modelManager.repairMesh(models, nullptr, nullptr);
         },
         [&](const Models&, const Models& replaced) { modelManager.updateMesh(replaced); }},
        {"support",
         [&](Models&, Models&) {
             graph::EditManager::Supports supports;
             return edit.generateSupport(supports, models, param, nullptr, nullptr);
         },
         [&](const Models&, const Models&) {}},
    };
    for (const auto& c : cases) {
        int result = -1;
        bool untouched = false;
        runWhileDrawing([&] {
            DocumentLease lease;
            Models made;
            Models replaced;
            result = c.run(made, replaced);
            untouched = m_models.getModel() == models;
            if (result == 0) {
                toGui([&c, made, replaced] { c.enter(made, replaced); });
            }
        });
        EXPECT_TRUE(untouched) << c.name;
        EXPECT_GE(result, 0) << c.name;
        EXPECT_LE(result, 3) << c.name;
    }
}

// Automatic supports: generated on the worker while the view draws the scene
// in support editing, attached on the GUI thread by the hand-over.
TEST_F(WorkerThreadTest, SupportsAreMadeOnTheWorkerAndAttachedOnTheGuiThread) {
    m_scene->clearModel();
    auto floating = addBox(Vector3(-10, -10, 15), Vector3(10, 10, 25));
    ASSERT_TRUE(m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true));
    int result = -1;
    bool untouched = false;
    runWhileDrawing([&] {
        DocumentLease lease;
        graph::EditManager::Supports supports;
        result =
            m_edit.generateSupport(supports, floating, support::SupportParam(), nullptr, nullptr);
        untouched = floating->supports().empty();
        toGui([this, supports] { m_edit.addSupport(supports); });
    });
    EXPECT_EQ(0, result);
    EXPECT_TRUE(untouched);
    EXPECT_FALSE(floating->supports().empty());
    m_manager.setRenderMode(graph::RM_MODEL_EDIT, true);
    ASSERT_TRUE(m_edit.undo());
    EXPECT_TRUE(floating->supports().empty());
}

// The sanitizer build stops an access from a thread that does not own the
// object at once, naming the class.
TEST_F(WorkerThreadTest, WrongThreadAccessDiesNamingTheClass) {
#ifndef QX_THREAD_CHECKS
    GTEST_SKIP() << "thread checks are built into the sanitizer build only";
#endif
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const Models models = addTwoBoxes();
    struct Case {
        const char* message;
        std::function<void()> access;
    };
    const Case cases[] = {
        // A query of the document without a lease.
        {"Scene used on a thread that does not own it", [&] { m_models.getModel(); }},
        // Numbering a model off the GUI thread, lease or not.
        {"DataCache changed on a thread that does not own it",
         [&] {
             DocumentLease lease;
             Singleton<graph::DataCache>::instance()->numberModels(models);
         }},
        {"PickContainer used on a thread that does not own it",
         [&] { m_edit.getPickedModelCount(); }},
        {"CommandManager used on a thread that does not own it", [&] { m_edit.canUndo(); }},
    };
    for (const auto& c : cases) {
        EXPECT_DEATH(runWhileDrawing(c.access), c.message) << c.message;
    }
    // The GUI thread changing the document while a worker reads it.
    EXPECT_DEATH(
        {
            std::atomic<bool> leased{false};
            std::atomic<bool> release{false};
            std::thread reader([&] {
                DocumentLease lease;
                leased = true;
                while (!release) {
                    QThread::msleep(1);
                }
            });
            while (!leased) {
                QThread::msleep(1);
            }
            m_scene->removeModel(models[0]);
            release = true;
            reader.join();
        },
        "Scene changed while a task reads the document");
}

} // namespace
