/*
 * Exercises GraphMgr, the facade over the graph scene, through its public calls and the signals it
 * emits. A Recorder connects to every public signal and keeps their names in the order emitted, so
 * each test compares the exact sequence a call produces. The GraphMgrTest fixture starts each test
 * from a new project, and prepare() builds the few starting states the rows need.
 * GraphMgrWorkerTest runs loads, saves, cuts and splits on a second thread with an OpenGL context
 * that shares the facade's, then processes the GUI thread's events so that queued results enter
 * the document there. Held tasks show which edits are refused while a task reads the document.
 */
#include "src/back/GraphMgr.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/AxisType.h"
#include "graph/src/CutPlaneType.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "graph/src/TextInfo.h"
#include "graph/src/ThreadOwner.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/MachineChoice.h"
#include "src/back/TaskMgr.h"
#include "support/QtApp.h"
#include "support/TaskRecorder.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportType.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QThread>
#include <QVector3D>
#include <QVector>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

using graph::Scene;

// Signal lists print as their names.
void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{" << list.join(", ").toStdString() << "}";
}

namespace {

// The facade is first used with an OpenGL context current, as the 3-D view
// does.
GraphMgr* facade() {
    currentGlContext();
    return GraphMgr::instance();
}

// Files the tests load, written once: a 20 mm cube and a ten-layer job.
struct Files {
    // The folder lives as long as the static Files in files(), so the written files stay for the
    // whole run.
    QTemporaryDir dir;
    // Members initialise in declaration order, so dir exists before these paths are taken from it.
    QString cube = dir.filePath("cube.stl");
    QString gcode = dir.filePath("part.gcode");
    bool ok = false;

    Files() {
        // One 20 mm cube at the identity transform.
        qxmesh::MeshList cubeMesh{
            {qxmesh::Simple3DObject::makeCube(20), qxmesh::Matrix4::identity}};
        // ok holds whether saveMesh returned 0; each later step can only keep it true or make it
        // false.
        ok =
            qxmesh::MeshLoader::saveMesh(cube.toStdString(), cubeMesh, true, nullptr, nullptr) == 0;
        // A header line, then ten layers, each a ';layer:0.2' marker and two moves at Z = 0.2 × l
        // with E = l; layer 3, for example, writes Z0.6 and E3. The G-code loads below count these
        // ten layers.
        std::string text = "M118 X100 Y75 Z150\n";
        // 96 bytes hold the longest expansion, the tenth layer's three lines of about 45
        // characters.
        char line[96];
        for (int l = 1; l <= 10; ++l) {
            std::snprintf(line, sizeof line, ";layer:0.2\nG1 X0 Y0 Z%.1f F3000\nG1 X20 Y0 E%d\n",
                          0.2 * l, l);
            text += line;
        }
        // Opened in binary so the newlines are written exactly as in the text.
        std::FILE* f = std::fopen(gcode.toLocal8Bit().constData(), "wb");
        ok = ok && f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // f is tested before fclose so a failed open is not closed, and fclose comes before '&&
        // ok' so an opened file is closed even after a failed write.
        ok = f && std::fclose(f) == 0 && ok;
    }
};

const Files& files() {
    // Built on first use and shared by every test; each call still reports a failed write, naming
    // the folder.
    static Files f;
    EXPECT_TRUE(f.ok) << "test files in " << f.dir.path().toStdString();
    return f;
}

// Every public signal of the facade, by name, in the order emitted, and
// whether each came on the GUI thread.
class Recorder {
public:
    // One name-recording lambda per public signal; the order of connecting is irrelevant, only the
    // order of emission is kept.
    explicit Recorder(GraphMgr* mgr) {
        add(mgr, &GraphMgr::sceneUpdated, "sceneUpdated");
        add(mgr, &GraphMgr::projEdited, "projEdited");
        add(mgr, &GraphMgr::projStateUpdated, "projStateUpdated");
        add(mgr, &GraphMgr::projLoaded, "projLoaded");
        add(mgr, &GraphMgr::modelCntChanged, "modelCntChanged");
        add(mgr, &GraphMgr::modelLoaded, "modelLoaded");
        add(mgr, &GraphMgr::modelRepaired, "modelRepaired");
        add(mgr, &GraphMgr::modelSplited, "modelSplited");
        add(mgr, &GraphMgr::pickedModelChanged, "pickedModelChanged");
        add(mgr, &GraphMgr::pickedModelMoved, "pickedModelMoved");
        add(mgr, &GraphMgr::pickedModelRotated, "pickedModelRotated");
        add(mgr, &GraphMgr::pickedModelScaled, "pickedModelScaled");
        add(mgr, &GraphMgr::pickedSupportChanged, "pickedSupportChanged");
        add(mgr, &GraphMgr::cutPosChanged, "cutPosChanged");
        add(mgr, &GraphMgr::cutPartsKeptInPlace, "cutPartsKeptInPlace");
        add(mgr, &GraphMgr::frameModeChanged, "frameModeChanged");
        add(mgr, &GraphMgr::gcodeLoaded, "gcodeLoaded");
        add(mgr, &GraphMgr::gcodeRenderModeChanged, "gcodeRenderModeChanged");
        add(mgr, &GraphMgr::currentGcodeChanged, "currentGcodeChanged");
        add(mgr, &GraphMgr::undoRedoEdit, "undoRedoEdit");
        // A second connection to modelLoaded keeps the loaded models themselves, for tests that
        // compare them.
        m_connections << QObject::connect(
            mgr, &GraphMgr::modelLoaded,
            [this](const graph::ModelPtrs& models) { loaded = models; });
    }
    // The facade outlives each test, so the connections, whose lambdas capture this, are removed
    // with the recorder.
    ~Recorder() {
        for (const auto& c : m_connections) {
            QObject::disconnect(c);
        }
    }

    // Returns the names since the last take and empties the list, so each take covers one step of
    // a test.
    QStringList take() {
        // Signals may come from other threads, hence the lock shared with the recording lambdas.
        QMutexLocker lock(&m_mutex);
        const QStringList out = m_names;
        m_names.clear();
        return out;
    }
    // True when no signal since the recorder was built came off the GUI thread; take does not
    // reset the count.
    bool allOnGuiThread() const { return m_offGui == 0; }

    // Written by the modelLoaded connection; holds the last list emitted.
    graph::ModelPtrs loaded;

private:
    template <class Signal>
    void add(GraphMgr* mgr, Signal signal, const char* name) {
        // The lambda takes no parameters, so it connects to any signal and ignores the signal's
        // arguments.
        m_connections << QObject::connect(mgr, signal, [this, name] {
            QMutexLocker lock(&m_mutex);
            m_names << name;
            // qApp->thread() is the GUI thread; every emission from elsewhere is counted.
            if (QThread::currentThread() != qApp->thread()) {
                ++m_offGui;
            }
        });
    }

    QMutex m_mutex;
    QStringList m_names;
    int m_offGui = 0;
    QList<QMetaObject::Connection> m_connections;
};

// "E": what every edit ends with.
QStringList E(QStringList first = {}) {
    // E(moved), for example, gives pickedModelMoved, projEdited, projStateUpdated, sceneUpdated:
    // the row's own signals first, then the common tail.
    return first << "projEdited"
                 << "projStateUpdated"
                 << "sceneUpdated";
}
// A change that only needs a redraw.
const QStringList S{"sceneUpdated"};
// The call emits nothing.
const QStringList none;

class GraphMgrTest : public testing::Test {
protected:
    // The facade is shared by all tests, so each one puts it back into model editing, normal frame
    // mode and a new project, then drops the signals that reset caused.
    void SetUp() override {
        f = facade();
        f->setRenderMode(graph::RM_MODEL_EDIT);
        f->setFrameMode(graph::FM_NORMAL);
        f->newProj();
        recorder.take();
    }

    // The states a row starts from.
    enum Setup { Empty, Picked, Unpicked, Undoable, Redoable };

    // Every state starts from a new project; all but Empty load the cube on the right extruder,
    // which leaves it as the one picked model.
    void prepare(Setup setup) {
        f->newProj();
        if (setup != Empty) {
            ASSERT_EQ(f->loadModel(files().cube, graph::ET_RIGHT, nullptr, nullptr), 0);
            ASSERT_EQ(f->getPickedModelCnt(), 1);
        }
        if (setup == Unpicked) {
            f->clearPickedModel();
        }
        if (setup == Undoable || setup == Redoable) {
            // A 1 mm move gives one undoable step; Redoable undoes it so the step waits to be
            // redone.
            ASSERT_TRUE(f->movePickedModel(1, 0, 0));
        }
        if (setup == Redoable) {
            f->undoEdit();
        }
        // The setup's own signals are dropped so a row sees only what its call emits.
        recorder.take();
    }

    std::shared_ptr<graph::Model> onlyModel() {
        GraphMgr::Models models;
        f->getModelList(models);
        // nullptr unless the document holds exactly one model.
        return models.size() == 1 ? models.front() : nullptr;
    }

    // f is declared before recorder, so it is initialised first; both calls return the facade the
    // recorder then connects to.
    GraphMgr* f = facade();
    Recorder recorder{facade()};
};

// Each row once where it acts and once where it cannot (or is refused),
// with the exact signal sequence each time.
TEST_F(GraphMgrTest, EveryRowAnnouncesExactlyWhatItsRuleSays) {
    struct Case {
        Setup setup;
        QStringList expected;
    };
    struct Row {
        const char* name;
        // One facade call; the row's cases give the states it starts from.
        std::function<void(GraphMgr&)> call;
        // Each case pairs a starting state with the exact names the call should emit from it.
        std::vector<Case> cases;
    };
    const QStringList moved{"pickedModelMoved"};
    const QStringList turned{"pickedModelMoved", "pickedModelRotated", "pickedModelScaled"};
    // What an undo or a redo of prepare's 1 mm move emits, in this order.
    const QStringList undone{"pickedModelChanged", "pickedSupportChanged", "projEdited",
                             "projStateUpdated",   "undoRedoEdit",         "sceneUpdated"};
    // Every model in the document, for the calls that take a list.
    const auto all = [](GraphMgr& g) {
        GraphMgr::Models models;
        g.getModelList(models);
        return models;
    };
    const std::vector<Row> rows = {
        // If true: only when the manager did something.
        {"movePickedModel",
         [](GraphMgr& g) { g.movePickedModel(10, 0, 0); },
         {{Picked, E(moved)}, {Unpicked, none}}},
        {"rotatePickedModel",
         [](GraphMgr& g) { g.rotatePickedModel(0, 0, 1, 45); },
         {{Picked, E(turned)}, {Unpicked, none}}},
        {"scalePickedModel",
         [](GraphMgr& g) { g.scalePickedModel(2, 2, 2); },
         {{Picked, E({"pickedModelScaled"})}, {Unpicked, none}}},
        {"centerPickedModel",
         [](GraphMgr& g) { g.centerPickedModel(); },
         {{Picked, E(moved)}, {Unpicked, none}}},
        {"onPlatformPickedModel",
         [](GraphMgr& g) { g.onPlatformPickedModel(); },
         {{Picked, E(moved)}, {Unpicked, none}}},
        {"maximizePickedModel",
         [](GraphMgr& g) { g.maximizePickedModel(); },
         {{Picked, E({"pickedModelScaled", "pickedModelMoved"})}, {Unpicked, none}}},
        {"resetPickedModelPos",
         [](GraphMgr& g) { g.resetPickedModelPos(); },
         {{Picked, {"projEdited", "pickedModelMoved", "projStateUpdated", "sceneUpdated"}},
          {Unpicked, none}}},
        {"resetPickedModelRotation",
         [](GraphMgr& g) { g.resetPickedModelRotation(); },
         {{Picked, E({"pickedModelRotated", "pickedModelScaled"})}, {Unpicked, none}}},
        {"resetPickedModelSize",
         [](GraphMgr& g) { g.resetPickedModelSize(); },
         {{Picked, E({"pickedModelScaled"})}, {Unpicked, none}}},
        {"deletePickedModel",
         [](GraphMgr& g) { g.deletePickedModel(); },
         {{Picked, E({"modelCntChanged", "pickedModelChanged"})}, {Unpicked, none}}},
        {"deleteModelList",
         [all](GraphMgr& g) { g.deleteModelList(all(g)); },
         {{Unpicked, E({"modelCntChanged"})}, {Empty, none}}},
        {"setPickedModelExtruder",
         [](GraphMgr& g) { g.setPickedModelExtruder(graph::ET_LEFT); },
         {{Picked, E()}, {Unpicked, none}}},
        {"centerAndPlatformModelList",
         [all](GraphMgr& g) { g.centerAndPlatformModelList(all(g), true); },
         {{Unpicked, E(moved)}, {Empty, none}}},
        {"layoutModel",
         [](GraphMgr& g) { g.layoutModel(5); },
         {{Picked, E({"pickedModelMoved", "pickedModelScaled"})}, {Unpicked, E()}, {Empty, none}}},
        {"clearPickedModel",
         [](GraphMgr& g) { g.clearPickedModel(); },
         {{Picked, {"modelCntChanged", "pickedModelChanged", "sceneUpdated"}}, {Unpicked, none}}},
        {"clearPickedSupports", [](GraphMgr& g) { g.clearPickedSupports(); }, {{Picked, none}}},
        {"undoEdit", [](GraphMgr& g) { g.undoEdit(); }, {{Undoable, undone}, {Empty, none}}},
        {"redoEdit", [](GraphMgr& g) { g.redoEdit(); }, {{Redoable, undone}, {Undoable, none}}},
        // Nothing changes in model editing: no support is added, no tower
        // stands to be removed.
        {"addSupport",
         [](GraphMgr& g) { g.addSupport(1, 1, support::SupportParam(), false); },
         {{Picked, none}}},
        {"deletePrimeTower", [](GraphMgr& g) { g.deletePrimeTower(1, 1); }, {{Picked, none}}},
        // Nothing to act on: one model cannot be bound, a corner of the view
        // shows no face.
        {"bindPickedModels", [](GraphMgr& g) { g.bindPickedModels(); }, {{Picked, none}}},
        {"unbindPickedModels", [](GraphMgr& g) { g.unbindPickedModels(); }, {{Picked, none}}},
        {"snapModel",
         [](GraphMgr& g) {
             // At view point 1,1 no face is found, so the snap emits nothing.
             bool hasSupport = true;
             g.snapModel(1, 1, hasSupport);
         },
         {{Picked, none}}},
        // If 0.
        {"mirrorPickedModel",
         [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_X); },
         {{Picked, E()}, {Unpicked, none}}},
        {"duplicatePickedModel()",
         [](GraphMgr& g) { g.duplicatePickedModel(); },
         {{Picked, E({"modelCntChanged"})}, {Unpicked, none}}},
        {"levelModel", [](GraphMgr& g) { g.levelModel(nullptr); }, {{Picked, none}}},
        // Always.
        {"duplicatePickedModel(int)",
         [](GraphMgr& g) { g.duplicatePickedModel(2); },
         {{Picked, E({"modelCntChanged"})}, {Unpicked, E({"modelCntChanged"})}}},
        {"dragPickedModel",
         [](GraphMgr& g) { g.dragPickedModel(5, 5, false); },
         {{Picked, E()}, {Empty, E()}}},
        {"endDragPickedModel",
         [](GraphMgr& g) { g.endDragPickedModel(); },
         {{Picked, E(moved)}, {Empty, E(moved)}}},
        {"alignDualPickedModels",
         [](GraphMgr& g) { g.alignDualPickedModels(); },
         {{Picked, E(turned)}}},
        {"removeModelSupport",
         [](GraphMgr& g) { g.removeModelSupport(true); },
         {{Picked, E()}, {Empty, E()}}},
        {"newProj",
         [](GraphMgr& g) { g.newProj(); },
         {{Picked, E({"modelCntChanged", "pickedModelChanged"})}}},
        {"setModelSelected",
         [all](GraphMgr& g) { g.setModelSelected(all(g)); },
         {{Unpicked, {"pickedModelChanged", "sceneUpdated"}},
          {Empty, {"pickedModelChanged", "sceneUpdated"}}}},
        {"addCutPlane(type)",
         [](GraphMgr& g) { g.addCutPlane(graph::CPT_Z); },
         {{Picked, {"cutPosChanged", "sceneUpdated"}}}},
        {"addCutPlane(line)",
         [](GraphMgr& g) { g.addCutPlane(0, 0, 10, 10); },
         {{Picked, {"cutPosChanged", "sceneUpdated"}}}},
        {"dragCutPlane",
         [](GraphMgr& g) { g.dragCutPlane(1, 1); },
         {{Picked, {"cutPosChanged", "sceneUpdated"}}}},
        {"setCutPlaneDist",
         [](GraphMgr& g) { g.setCutPlaneDist(3); },
         {{Picked, {"cutPosChanged", "sceneUpdated"}}}},
        {"removeCutPlane", [](GraphMgr& g) { g.removeCutPlane(); }, {{Picked, S}}},
        {"resetPreviewedSupport", [](GraphMgr& g) { g.resetPreviewedSupport(); }, {{Picked, S}}},
        {"resetPreviewedPrimeTower",
         [](GraphMgr& g) { g.resetPreviewedPrimeTower(); },
         {{Picked, S}}},
        {"clearSupportPickState", [](GraphMgr& g) { g.clearSupportPickState(); }, {{Picked, S}}},
        {"yaw", [](GraphMgr& g) { g.yaw(10); }, {{Empty, S}}},
        {"translate", [](GraphMgr& g) { g.translate(0, 0, 5, 5); }, {{Empty, S}}},
        {"mouseScale", [](GraphMgr& g) { g.mouseScale(10, 10, 1.1f); }, {{Empty, S}}},
        {"setTopView", [](GraphMgr& g) { g.setTopView(); }, {{Empty, S}}},
        {"setViewport", [](GraphMgr& g) { g.setViewport(0, 0, 400, 300); }, {{Empty, S}}},
        {"setClipPlane", [](GraphMgr& g) { g.setClipPlane(5); }, {{Picked, S}}},
        {"setBackgroundColor",
         [](GraphMgr& g) { g.setBackgroundColor(0, 0, 0, 1, 1, 1); },
         {{Empty, S}}},
        {"setGcodeCurrentLayer",
         [](GraphMgr& g) { g.setGcodeCurrentLayer(0); },
         {{Empty, {"currentGcodeChanged", "sceneUpdated"}}}},
        {"setGcodeRenderMode",
         [](GraphMgr& g) { g.setGcodeRenderMode(graph::GRM_SPEED); },
         {{Empty, {"gcodeRenderModeChanged", "sceneUpdated"}}}},
        {"setGcodeHeightRange", [](GraphMgr& g) { g.setGcodeHeightRange(0, 1); }, {{Empty, S}}},
        // None.
        {"setPickMode", [](GraphMgr& g) { g.setPickMode(graph::PM_ADD); }, {{Picked, none}}},
        {"setDraggingMode",
         [](GraphMgr& g) { g.setDraggingMode(graph::DM_TRANSLATE); },
         {{Picked, none}}},
        {"beginDragPickedModel",
         [](GraphMgr& g) { g.beginDragPickedModel(1, 1); },
         {{Picked, none}}},
        {"setFrameSize",
         [](GraphMgr& g) {
             // Sets the frame to the first built-in machine's size; no signal is expected for it.
             const DatMachine& m = DataMgr::instance()->machines().front();
             g.setFrameSize(m.sizeX, m.sizeY, m.sizeZ);
         },
         {{Picked, none}}},
        {"clearUndoStack", [](GraphMgr& g) { g.clearUndoStack(); }, {{Undoable, none}}},
        // Only when the value changes.
        {"setFrameMode(current)",
         [](GraphMgr& g) { g.setFrameMode(graph::FM_NORMAL); },
         {{Picked, none}}},
        {"setFrameMode(new)",
         [](GraphMgr& g) { g.setFrameMode(graph::FM_DUPLICATE); },
         {{Picked, E({"frameModeChanged"})}}},
        {"setSteepAngle(current)",
         [](GraphMgr& g) { g.setSteepAngle(graph::Singleton<Scene>::instance()->steepAngle()); },
         {{Picked, none}}},
        {"setSteepAngle(new)",
         [](GraphMgr& g) {
             // Five degrees above the scene's current angle is a real change and is announced as a
             // redraw only.
             g.setSteepAngle(graph::Singleton<Scene>::instance()->steepAngle() + 5);
         },
         {{Picked, S}}},
        {"clearPrimeTower", [](GraphMgr& g) { g.clearPrimeTower(true); }, {{Picked, none}}},
        {"setDoublePrimeTower", [](GraphMgr& g) { g.setDoublePrimeTower(true); }, {{Picked, none}}},
        {"setRenderMode(current)",
         [](GraphMgr& g) { g.setRenderMode(graph::RM_MODEL_EDIT); },
         {{Picked, none}}},
    };
    for (const Row& row : rows) {
        for (const Case& c : row.cases) {
            // Each case starts from its own prepared state, so rows do not depend on one another's
            // effect on the document.
            prepare(c.setup);
            // The setFrameMode(new) row switches to duplicate mode, so normal mode is set again
            // before every case and any signal it causes is dropped.
            f->setFrameMode(graph::FM_NORMAL);
            recorder.take();
            row.call(*f);
            // The row name and the setup's enum value identify a failing case.
            EXPECT_EQ(recorder.take(), c.expected) << row.name << " from setup " << c.setup;
        }
    }
    // Checked once after all rows: every recorded signal came on the GUI thread.
    EXPECT_TRUE(recorder.allOnGuiThread());
}

TEST_F(GraphMgrTest, AMoveAndItsUndoChangeTheCube) {
    prepare(Picked);
    float x0 = 0, y0 = 0, z0 = 0;
    // Returns 1 with the single cube picked and writes its position.
    ASSERT_EQ(f->getPickedModelPos(x0, y0, z0), 1);
    ASSERT_TRUE(f->movePickedModel(10, 0, 0));
    float x = 0, y = 0, z = 0;
    f->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, x0 + 10, 1e-3);
    EXPECT_NEAR(y, y0, 1e-3);
    // One undo takes the whole 10 mm move back.
    f->undoEdit();
    f->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, x0, 1e-3);
}

// The helpers that combine several answers of the managers.
TEST_F(GraphMgrTest, ExtruderUseAndPlatformFit) {
    prepare(Picked);
    // The cube now prints with the left extruder only.
    ASSERT_TRUE(f->setPickedModelExtruder(graph::ET_LEFT));
    const auto cube = onlyModel();
    // Start values opposite to the expected answer, so the calls must write both.
    bool right = true, left = false;
    f->getExtruderUsed(right, left);
    EXPECT_FALSE(right);
    EXPECT_TRUE(left);
    f->getModelExtruderUsed(right, left);
    EXPECT_FALSE(right);
    EXPECT_TRUE(left);
    f->setFrameMode(graph::FM_DUPLICATE); // both copies print, one per extruder
    f->getExtruderUsed(right, left);
    EXPECT_TRUE(right && left);
    // Both true, so the answer for a plate without supports visibly clears them.
    right = left = true;
    f->getSupportExtruderUsed(right, left); // no supports: the plain answer
    EXPECT_FALSE(right || left);
    // Back to normal mode before the platform checks.
    f->setFrameMode(graph::FM_NORMAL);

    // Centred and resting on the plate, the cube fits.
    f->centerPickedModel();
    EXPECT_TRUE(f->isModelListPosFitPlatform({cube}));
    f->movePickedModel(0, 0, 5);
    EXPECT_FALSE(f->isModelListPosFitPlatform({cube})) << "floating above the plate";
    // Put back on the plate before the side move so only the X offset is tested.
    f->onPlatformPickedModel();
    f->movePickedModel(1000, 0, 0);
    EXPECT_FALSE(f->isModelListPosFitPlatform({cube})) << "beside the plate";
    // getPickedSlcCnt returns 0 with this one cube picked.
    EXPECT_EQ(f->getPickedSlcCnt(), 0);

    QVector<graph::TextInfo> texts;
    f->getDragText(texts);
    EXPECT_TRUE(texts.isEmpty()) << "no drag, no read-outs";
}

// The steep angle reaches the scene, which hands it to every model, only
// when it changes: a model's own value shows whether the scene was called.
// Put in the middle of the 220 x 220 x 220 mm machine, wherever it stands
// now: what is larger than the machine in any direction fits nowhere.
TEST_F(GraphMgrTest, AModelLargerThanTheMachineFitsNowhere) {
    struct Case {
        const char* what;
        qxmesh::Vector3 size; // mm
        float x;              // moved along x after scaling
        bool fits;
    };
    const Case cases[] = {
        {"a cube beside the plate", {20, 20, 20}, 1000, true},
        {"as high as the machine", {20, 20, 220}, 0, true},
        {"taller than the machine, in the middle", {20, 20, 300}, 0, false},
        {"taller than the machine, beside the plate", {20, 20, 300}, 1000, false},
        {"wider than the plate, low", {300, 20, 20}, 0, false},
        {"taller and wider", {300, 20, 300}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // prepare loads a fresh 20 mm cube each time, so every case scales from the same size.
        prepare(Picked);
        const auto model = onlyModel();
        ASSERT_TRUE(model);
        const qxmesh::AABB loaded = model->allAABB();
        const qxmesh::Vector3 size = loaded.max - loaded.min;
        // Each axis scales by target over loaded size: a 300 mm height from the 20 mm cube is 300
        // / 20 = 15 along z.
        ASSERT_TRUE(f->scalePickedModel(c.size.x / size.x, c.size.y / size.y, c.size.z / size.z));
        ASSERT_TRUE(f->movePickedModel(c.x, 0, 0));
        const qxmesh::AABB box = model->allAABB();
        // Confirms the scale took effect, within 0.01 mm, before the fit is judged.
        ASSERT_NEAR(box.max.z - box.min.z, c.size.z, 1e-2);
        // The cube moved 1000 mm aside still fits, and the 220 mm height fits too; anything larger
        // than the machine fails wherever it stands.
        EXPECT_EQ(f->isModelListFitMachine({model}), c.fits);
    }
    EXPECT_FALSE(f->isModelListFitMachine({})) << "no models";
}

TEST_F(GraphMgrTest, TheCurrentSteepAngleDoesNotReachTheScene) {
    prepare(Picked);
    const auto cube = onlyModel();
    // The scene is a singleton shared by all tests; its angle is kept so it can be restored at the
    // end.
    const float angle = graph::Singleton<Scene>::instance()->steepAngle();
    // -7 is a sentinel: a value the scene hands to the model overwrites it.
    cube->setSteepSinValue(-7);
    f->setSteepAngle(angle);
    EXPECT_EQ(cube->steepSinValue(), -7);
    EXPECT_EQ(recorder.take(), none);
    // A new angle reaches the model and is announced as a redraw only.
    f->setSteepAngle(angle + 10);
    EXPECT_NE(cube->steepSinValue(), -7);
    EXPECT_EQ(recorder.take(), S);
    // Restores the original angle for later tests; this call's signals are not checked.
    f->setSteepAngle(angle);
}

// A hover changes only what is drawn: the view is told when the thing under
// the mouse changes, the selection panels never.
TEST_F(GraphMgrTest, HoverRedrawsOnlyWhenSomethingChanged) {
    prepare(Unpicked);
    // A fixed viewport and the top view make the cube's projected position predictable.
    f->setViewport(0, 0, 400, 300);
    f->setTopView();
    QVector3D min, max;
    f->getModelAabb(min, max, false);
    // The middle of the models' box at its top, projected to viewport coordinates, is a point over
    // the cube.
    const qxmesh::Vector3 centre((min.x() + max.x()) / 2, (min.y() + max.y()) / 2, max.z());
    const qxmesh::Vector3 screen = graph::Singleton<Scene>::instance()->sceneToViewport(centre);
    const int x = int(screen.x);
    const int y = int(screen.y);
    recorder.take();

    // The view draws after every mouse move, which settles what was pending.
    f->render();
    recorder.take();
    // true makes this a hover, not a pick.
    f->pointPick(x, y, true);
    EXPECT_EQ(recorder.take(), S) << "the cube comes under the mouse";
    f->render();
    f->pointPick(x, y, true);
    EXPECT_EQ(recorder.take(), none) << "still the cube";
    f->render();
    // Point 2,2 is off the cube: the hover ends with a redraw, and nothing is picked.
    f->pointPick(2, 2, true);
    EXPECT_EQ(recorder.take(), S) << "the cube leaves";
    EXPECT_EQ(f->getPickedModelCnt(), 0);

    f->render();
    // With false the same point picks the cube, and the panels hear of it.
    f->pointPick(x, y, false);
    EXPECT_EQ(recorder.take(), QStringList({"pickedModelChanged", "sceneUpdated"}));
    EXPECT_EQ(f->getPickedModelCnt(), 1);
}

TEST_F(GraphMgrTest, FileNamesListsAndSceneName) {
    EXPECT_EQ(f->getImgExtList(), QStringList({"bmp", "png", "jpg", "jpeg"}));
    EXPECT_EQ(f->getProjExtList(), QStringList({"qmp"}));
    EXPECT_TRUE(f->getModelExtList().contains("stl"));

    // A new project's name before any file is loaded.
    EXPECT_EQ(f->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(f->isProjNew());
    EXPECT_EQ(f->getSceneName(), "untitled.qmp");
    prepare(Picked);
    // After a load the scene takes the model file's full path, while the model's name is the file
    // name alone.
    EXPECT_EQ(f->getSceneName(), files().cube);
    EXPECT_EQ(f->getModelName(onlyModel()), "cube.stl");
}

// Binding, renaming and levelling reach the real graph library: each is one
// step of the history.
TEST_F(GraphMgrTest, GroupsRenameAndLevelAreUndoableSteps) {
    prepare(Picked);
    // A second cube, so there are two models to bind.
    ASSERT_EQ(f->loadModel(files().cube, graph::ET_RIGHT, nullptr, nullptr), 0);
    GraphMgr::Models models;
    f->getModelList(models);
    ASSERT_EQ(models.size(), 2u);
    // Both selected, since binding acts on the picked models.
    f->setModelSelected(models);
    recorder.take();

    f->bindPickedModels();
    // Binding's order differs from E(): projStateUpdated comes first, and the count and pick
    // changes follow the redraw.
    EXPECT_EQ(recorder.take(), QStringList({"projStateUpdated", "projEdited", "sceneUpdated",
                                            "modelCntChanged", "pickedModelChanged"}));
    const auto group = onlyModel();
    ASSERT_TRUE(group);
    // The two cubes are now one group named cube-bind.stl.
    EXPECT_EQ(f->getModelName(group), "cube-bind.stl");
    EXPECT_TRUE(f->hasBindModelPicked());
    EXPECT_EQ(f->levelModel(group), -1) << "a group has no level plane of its own";

    // A rename alone modifies a saved project, as any edit does.
    ASSERT_TRUE(f->saveProj(files().dir.filePath("pair.qmp"), QImage(), nullptr, nullptr));
    ASSERT_FALSE(f->isDirty());
    recorder.take();
    f->setModelName(group, "pair.stl");
    // The rename emits the common edit tail alone.
    EXPECT_EQ(recorder.take(), E());
    EXPECT_EQ(f->getModelName(group), "pair.stl");
    EXPECT_TRUE(f->isDirty());
    f->undoEdit();
    EXPECT_EQ(f->getModelName(group), "cube-bind.stl");

    // Unbind, then two undos: the first brings the group back as the same object, the second
    // undoes the bind itself.
    f->unbindPickedModels();
    GraphMgr::Models members;
    f->getModelList(members);
    EXPECT_EQ(members.size(), 2u);
    f->undoEdit();
    EXPECT_EQ(onlyModel(), group);
    f->undoEdit();
    f->getModelList(members);
    EXPECT_EQ(members.size(), 2u);

    // A cube lifted off the plate and levelled on its bottom face drops back.
    const auto cube = members.front();
    // The cube's max plane is set facing down through the origin, so levelling uses its bottom
    // face.
    graph::PublicFunc::modelToMeshModel(cube)->mesh()->setMaxPlane(qxmesh::Vector3(0, 0, -1), 0);
    cube->translate(qxmesh::Vector3(0, 0, 7), true);
    recorder.take();
    // 0 means the level succeeded, unlike the -1 for the group; the cube drops back to z 0.
    ASSERT_EQ(f->levelModel(cube), 0);
    EXPECT_NEAR(cube->aabb().min.z, 0.0f, 1e-4f);
    EXPECT_TRUE(recorder.take().contains("projEdited"));
}

// Project files are not in this build: both directions refuse and leave the
// document as it was, with no signal.
TEST_F(GraphMgrTest, GcodePreviewIsUnmodifiedAndLeavingItDropsTheJob) {
    prepare(Undoable);
    // Entering preview emits only projStateUpdated; the name becomes untitled.g and the preview is
    // not dirty, though the 1 mm move is unsaved.
    f->setRenderMode(graph::RM_GCODE_PREVIEW);
    EXPECT_EQ(recorder.take(), QStringList({"projStateUpdated"}));
    EXPECT_EQ(f->getProjectName(), "untitled.g");
    EXPECT_FALSE(f->isDirty());
    // Asking for the mode already shown emits nothing.
    f->setRenderMode(graph::RM_GCODE_PREVIEW);
    EXPECT_EQ(recorder.take(), none);

    // Loads the ten-layer file under the display name part.g, which becomes the project name.
    ASSERT_EQ(f->loadGcode(files().gcode, "part.g", graph::GTimeParam(), nullptr, nullptr), 0);
    EXPECT_EQ(recorder.take(), QStringList({"gcodeLoaded", "projStateUpdated", "sceneUpdated"}));
    EXPECT_EQ(f->getProjectName(), "part.g");
    EXPECT_EQ(f->getGcodeLayerCnt(), 10);

    // Leaving preview drops the G-code model and its layers; the dirty state is the model
    // document's again.
    f->setRenderMode(graph::RM_MODEL_EDIT);
    EXPECT_EQ(recorder.take(), QStringList({"projStateUpdated"}));
    EXPECT_EQ(graph::Singleton<Scene>::instance()->gcodeModel(), nullptr);
    EXPECT_EQ(f->getGcodeLayerCnt(), 0);
    EXPECT_TRUE(f->isDirty()) << "the document itself is still modified";
}

// Holds the task thread until released; `reads` tells whether it reads the
// document, as a save does, or only brings new things in, as a load does.
class HeldTask : public qxtest::ScriptTask {
public:
    explicit HeldTask(bool reads)
        : ScriptTask(QStringLiteral("held"),
                     [this](ScriptTask&) {
                         // Polls every 2 ms until the test releases it, keeping the task thread
                         // busy for as long as the test needs.
                         while (!released) {
                             QThread::msleep(2);
                         }
                     }),
          m_reads(reads) {}
    // Answers with the value given at construction.
    bool readsDocument() const override { return m_reads; }
    // Atomic because the GUI thread writes it while the task thread reads it in the loop.
    std::atomic<bool> released{false};

private:
    const bool m_reads;
};

// What an edit may change, as text: each model's name, box and supports, the
// history, the frame mode, the towers, the cut plane and the modified state.
QString documentState(GraphMgr& g) {
    // A model line holds name, box corners, support count and extruder; the last line holds
    // history, frame mode, towers, cut distance, dirty state and pick count. Two equal strings
    // mean none of these changed.
    QStringList out;
    GraphMgr::Models models;
    g.getModelList(models);
    for (const auto& m : models) {
        const qxmesh::AABB box = m->aabb();
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(g.getModelName(m))
                   .arg(box.min.x)
                   .arg(box.min.y)
                   .arg(box.min.z)
                   .arg(box.max.x)
                   .arg(box.max.y)
                   .arg(box.max.z)
                   .arg(m->supports().size())
                   .arg(int(g.getModelExtruder(m)));
    }
    out << QStringLiteral("undo %1 redo %2 frame %3 towers %4 %5 cut %6 dirty %7 picked %8")
               .arg(g.canUndoEdit())
               .arg(g.canRedoEdit())
               .arg(int(g.getFrameMode()))
               .arg(g.getPrimeTowerCnt())
               .arg(g.isDoublePrimeTower())
               .arg(g.getCutPlaneDist())
               .arg(g.isDirty())
               .arg(g.getPickedModelCnt());
    return out.join('\n');
}

// The task thread, started once over a view-like widget of its own; the
// facade's context stays the current one.
void startTaskThread() {
    // The current context and its surface are noted first; after the task thread starts, the same
    // context is made current again on this thread.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QSurface* surface = context ? context->surface() : nullptr;
    qxtest::startTaskThread();
    if (context) {
        context->makeCurrent(surface);
    }
}

// While a task reads the document on the worker (a save, a slice), every edit
// changes nothing and says nothing, whoever calls it: the window greys its
// entries only when the task's start reaches it, and a shortcut or a panel
// may come first.
TEST_F(GraphMgrTest, WhileATaskReadsTheDocumentNoEditChangesIt) {
    const auto all = [](GraphMgr& g) {
        GraphMgr::Models models;
        g.getModelList(models);
        return models;
    };
    // Each call that can change the document, including the drag sequence, history clearing and a
    // new project.
    const std::vector<std::pair<const char*, std::function<void(GraphMgr&)>>> edits = {
        {"movePickedModel", [](GraphMgr& g) { g.movePickedModel(10, 0, 0); }},
        {"rotatePickedModel", [](GraphMgr& g) { g.rotatePickedModel(0, 0, 1, 45); }},
        {"scalePickedModel", [](GraphMgr& g) { g.scalePickedModel(2, 2, 2); }},
        {"mirrorPickedModel", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_X); }},
        {"centerPickedModel", [](GraphMgr& g) { g.centerPickedModel(); }},
        {"onPlatformPickedModel", [](GraphMgr& g) { g.onPlatformPickedModel(); }},
        {"maximizePickedModel", [](GraphMgr& g) { g.maximizePickedModel(); }},
        {"resetPickedModelPos", [](GraphMgr& g) { g.resetPickedModelPos(); }},
        {"resetPickedModelRotation", [](GraphMgr& g) { g.resetPickedModelRotation(); }},
        {"resetPickedModelSize", [](GraphMgr& g) { g.resetPickedModelSize(); }},
        {"alignDualPickedModels", [](GraphMgr& g) { g.alignDualPickedModels(); }},
        {"centerAndPlatformModelList",
         [all](GraphMgr& g) { g.centerAndPlatformModelList(all(g), true); }},
        {"layoutModel", [](GraphMgr& g) { g.layoutModel(5); }},
        {"layoutModelList",
         [all](GraphMgr& g) {
             int beyond = 0;
             g.layoutModelList(all(g), beyond);
         }},
        {"dragPickedModel",
         [](GraphMgr& g) {
             g.setDraggingMode(graph::DM_TRANSLATE);
             g.beginDragPickedModel(10, 10);
             g.dragPickedModel(60, 40, false);
         }},
        {"deletePickedModel", [](GraphMgr& g) { g.deletePickedModel(); }},
        {"deleteModelList", [all](GraphMgr& g) { g.deleteModelList(all(g)); }},
        {"duplicatePickedModel(int)", [](GraphMgr& g) { g.duplicatePickedModel(2); }},
        {"duplicatePickedModel()", [](GraphMgr& g) { g.duplicatePickedModel(); }},
        {"setPickedModelExtruder", [](GraphMgr& g) { g.setPickedModelExtruder(graph::ET_LEFT); }},
        {"setModelName", [all](GraphMgr& g) { g.setModelName(all(g).front(), "other.stl"); }},
        {"newProj", [](GraphMgr& g) { g.newProj(); }},
        {"setFrameMode", [](GraphMgr& g) { g.setFrameMode(graph::FM_DUPLICATE); }},
        {"addCutPlane", [](GraphMgr& g) { g.addCutPlane(graph::CPT_Z); }},
        {"setCutPlaneDist", [](GraphMgr& g) { g.setCutPlaneDist(3); }},
        {"setDoublePrimeTower", [](GraphMgr& g) { g.setDoublePrimeTower(true); }},
        {"undoEdit", [](GraphMgr& g) { g.undoEdit(); }},
        {"clearUndoStack", [](GraphMgr& g) { g.clearUndoStack(); }},
    };
    // All the edits below run while one held task occupies this thread.
    startTaskThread();
    for (const auto& [name, edit] : edits) {
        // Each edit starts from a document with one undoable step, so undo and clearUndoStack have
        // something to change.
        prepare(Undoable);
        const QString before = documentState(*f);
        // true: this held task reads the document, as a save does.
        HeldTask save(true);
        // Watches task states so the test can wait for the held task to stop before the next edit.
        qxtest::TaskRecorder tasks;
        // The task accepted, it stays running until released below.
        ASSERT_TRUE(TaskMgr::instance()->doTask(&save));
        // Called on the GUI thread while the task runs.
        edit(*f);
        EXPECT_EQ(recorder.take(), none) << name;
        EXPECT_EQ(documentState(*f).toStdString(), before.toStdString()) << name;
        // Releasing ends the task's loop; waitStoped blocks until it has stopped, so the next edit
        // does not meet this task.
        save.released = true;
        ASSERT_TRUE(tasks.waitStoped(save)) << name;
    }

    // A load reads only its files: the open logic lays out the first file's
    // models while the next one loads.
    prepare(Undoable);
    const QString before = documentState(*f);
    // false: this held task only brings things in, as a load does, so edits go through.
    HeldTask load(false);
    qxtest::TaskRecorder tasks;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&load));
    // The move succeeds with the usual signals and changes the snapshot.
    EXPECT_TRUE(f->movePickedModel(10, 0, 0));
    EXPECT_EQ(recorder.take(), E({"pickedModelMoved"}));
    EXPECT_NE(documentState(*f), before);
    load.released = true;
    ASSERT_TRUE(tasks.waitStoped(load));
}

// The worker-side operations run on a thread of their own with a context
// that shares the view's, as the task thread does; their results reach the
// document on the GUI thread.
class GraphMgrWorkerTest : public GraphMgrTest {
protected:
    void SetUp() override {
        GraphMgrTest::SetUp();
        // The offscreen surface must exist before the worker makes the context current on it.
        m_surface.create();
        // Sharing with the facade's context lets GL objects created on the worker be used by the
        // view's context.
        m_context.setShareContext(&currentGlContext());
        ASSERT_TRUE(m_context.create());
    }

    // Runs `work` on a new thread with the shared context current, then
    // lets the GUI thread take the queued results.
    template <class Work>
    void onWorker(Work work) {
        // A QOpenGLContext is made current only on the thread it lives in, so it moves to the new
        // thread before the start; the worker moves it back when done, since only the thread it
        // lives in may move it.
        QThread* thread = QThread::create([this, work] {
            m_context.makeCurrent(&m_surface);
            // work runs with the shared context current, as on the task thread.
            work();
            m_context.doneCurrent();
            m_context.moveToThread(qApp->thread());
        });
        m_context.moveToThread(thread);
        thread->start();
        // The GUI thread waits without processing events, so whatever the worker queues to it
        // waits for processEvents below.
        while (!thread->wait(10)) {
        }
        // The thread has no parent, so it is deleted here once finished.
        delete thread;
        // Delivers the queued calls the worker posted, so their effects and signals happen here on
        // the GUI thread.
        QCoreApplication::processEvents();
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

TEST_F(GraphMgrWorkerTest, ALoadedCubeEntersTheDocumentOnTheGuiThread) {
    int result = -1;
    // result is written on the worker and read only after the thread has finished.
    onWorker([&] { result = f->loadModel(files().cube, graph::ET_LEFT, nullptr, nullptr); });
    ASSERT_EQ(result, 0);
    // The queued result brings the usual edit signals and then modelLoaded, last.
    EXPECT_EQ(recorder.take(), E({"modelCntChanged", "pickedModelChanged"}) << "modelLoaded");
    EXPECT_TRUE(recorder.allOnGuiThread());
    const auto cube = onlyModel();
    ASSERT_NE(cube, nullptr);
    // The modelLoaded payload is the one model now in the document.
    ASSERT_EQ(recorder.loaded, graph::ModelPtrs{cube});
    GraphMgr::Models picked;
    f->getPickedModelList(picked);
    EXPECT_EQ(picked, graph::ModelPtrs{cube});
    EXPECT_EQ(f->getModelExtruder(cube), graph::ET_LEFT);
    QVector3D min, max;
    f->getModelAabb(min, max, false);
    // The loaded cube is 20 mm wide.
    EXPECT_NEAR(max.x() - min.x(), 20, 1e-3);

    // The load is one undoable step: undoing it empties the document.
    f->undoEdit();
    EXPECT_EQ(f->getModelCnt(), 0);
}

TEST_F(GraphMgrWorkerTest, GcodeAndMissingFiles) {
    int result = -1;
    onWorker([&] {
        result = f->loadGcode(files().gcode, "part.g", graph::GTimeParam(), nullptr, nullptr);
    });
    ASSERT_EQ(result, 0);
    EXPECT_EQ(recorder.take(), QStringList({"gcodeLoaded", "projStateUpdated", "sceneUpdated"}));
    // Ten layers, one per marker written in Files.
    EXPECT_EQ(f->getGcodeLayerCnt(), 10);

    const QString missing = files().dir.filePath("missing.stl");
    onWorker([&] { result = f->loadModel(missing, graph::ET_RIGHT, nullptr, nullptr); });
    // A missing file makes both loads return 1 and queue nothing.
    EXPECT_EQ(result, 1);
    onWorker([&] {
        result = f->loadGcode(files().dir.filePath("missing.gcode"), "m", graph::GTimeParam(),
                              nullptr, nullptr);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(recorder.take(), none);
    EXPECT_TRUE(recorder.allOnGuiThread());
}

// A save reads the document on the worker while the window waits; what it
// writes is the document's cube.
TEST_F(GraphMgrWorkerTest, SavingModelsReadsTheDocumentOnTheWorker) {
    prepare(Picked);
    f->movePickedModel(10, 0, 0);
    QVector3D min, max;
    f->getModelAabb(min, max, false);
    recorder.take();
    const QString path = files().dir.filePath("saved.stl");
    bool saved = false;
    // The save reads the document on the worker and emits no signal.
    onWorker([&] { saved = f->saveModel(path, nullptr, nullptr); });
    ASSERT_TRUE(saved);
    EXPECT_EQ(recorder.take(), none);
    const auto mesh = qxmesh::MeshLoader::loadMesh(path.toStdString(), nullptr, nullptr);
    ASSERT_NE(mesh, nullptr);
    // 36 indices: the cube's twelve triangles, three each.
    EXPECT_EQ(mesh->indices.size(), 36u);
    // The written mesh spans the moved cube's x extent, read before the save.
    EXPECT_NEAR(mesh->box.min.x, min.x(), 1e-3);
    EXPECT_NEAR(mesh->box.max.x, max.x(), 1e-3);
}

// The results of a project read and of a cut travel from the task thread as
// queued calls carrying shared pointers; the slots put them into the
// document with the signals in their order.
TEST_F(GraphMgrWorkerTest, ProjectAndCutResultsEnterTheDocumentInOrder) {
    prepare(Undoable);
    const auto cube = onlyModel();
    GraphMgr::Models parts;
    // readModel reads the cube into parts without adding it to the document; two reads give two
    // models outside it.
    ASSERT_EQ(f->readModel(files().cube, parts, nullptr, nullptr), 0);
    ASSERT_EQ(f->readModel(files().cube, parts, nullptr, nullptr), 0);
    ASSERT_EQ(parts.size(), 2u);
    recorder.take();

    // Emitted on the worker, the private cut signal reaches the facade's slot on the GUI thread,
    // once processEvents runs.
    onWorker([&] { emit f->_modelCuted({cube}, parts, false); });
    EXPECT_EQ(recorder.take(), E({"modelCntChanged", "pickedModelChanged"}));
    GraphMgr::Models now;
    f->getModelList(now);
    // The parts replace the cut cube, and no model stays picked.
    EXPECT_EQ(now, parts);
    EXPECT_EQ(f->getPickedModelCnt(), 0);
    // The whole cut is one step.
    f->undoEdit();
    f->getModelList(now);
    EXPECT_EQ(now, GraphMgr::Models{cube}) << "one undo puts the cut model back";
    // Parts left in place for want of room: said once the document shows them.
    recorder.take();
    // true: the parts were kept in place, and cutPartsKeptInPlace comes after the document shows
    // them.
    onWorker([&] { emit f->_modelCuted({cube}, parts, true); });
    EXPECT_EQ(recorder.take(), E({"modelCntChanged", "pickedModelChanged"})
                                   << "cutPartsKeptInPlace");
    // Undone so the project below replaces a document holding the cube.
    f->undoEdit();

    // A project made here with the two parts and mirror frame mode, as a project read would hand
    // over.
    auto project = std::make_shared<graph::Project>();
    project->models = parts;
    project->info.frameMode = graph::FM_MIRROR;
    recorder.take();
    onWorker([&] { emit f->_projectLoaded(project); });
    // The frame mode change first, then projLoaded, then count and pick changes, then the usual
    // edit tail.
    EXPECT_EQ(recorder.take(),
              E({"frameModeChanged", "projLoaded", "modelCntChanged", "pickedModelChanged"}));
    EXPECT_TRUE(recorder.allOnGuiThread());
    f->getModelList(now);
    EXPECT_EQ(now, parts);
    EXPECT_EQ(f->getFrameMode(), graph::FM_MIRROR);
    EXPECT_FALSE(f->canUndoEdit()) << "a project starts its own history";
    EXPECT_FALSE(f->isDirty());
}

// A project saved and opened on the task thread: the save names the project
// and leaves it unmodified; the project read replaces the document on the
// GUI thread with a history of its own; a damaged file changes nothing.
TEST_F(GraphMgrWorkerTest, AProjectSavedAndOpenedOnTheWorkerComesBack) {
    prepare(Undoable);
    QVector3D min, max;
    f->getModelAabb(min, max, false);
    const QString path = files().dir.filePath("saved.qmp");
    bool saved = false;
    // The save names the project after the path and emits only projStateUpdated.
    onWorker([&] { saved = f->saveProj(path, QImage(), nullptr, nullptr); });
    ASSERT_TRUE(saved);
    EXPECT_EQ(recorder.take(), QStringList({"projStateUpdated"}));
    EXPECT_EQ(f->getProjectName(), path);
    EXPECT_FALSE(f->isProjNew());
    EXPECT_FALSE(f->isDirty());
    // A save without a path, right after a save, returns true.
    onWorker([&] { saved = f->saveProj(QImage(), nullptr, nullptr); });
    EXPECT_TRUE(saved) << "nothing to save is no failure";

    f->newProj();
    ASSERT_EQ(f->getModelCnt(), 0);
    recorder.take();
    int result = -1;
    // The load emits the same sequence as the project signal in the test before.
    onWorker([&] { result = f->loadProj(path, nullptr, nullptr); });
    ASSERT_EQ(result, 0);
    EXPECT_EQ(recorder.take(),
              E({"frameModeChanged", "projLoaded", "modelCntChanged", "pickedModelChanged"}));
    ASSERT_EQ(f->getModelCnt(), 1);
    QVector3D readMin, readMax;
    f->getModelAabb(readMin, readMax, false);
    // The reloaded cube's box matches the moved cube's, read before the save.
    EXPECT_NEAR(readMin.x(), min.x(), 1e-4) << "the moved cube";
    EXPECT_NEAR(readMax.z(), max.z(), 1e-4);
    EXPECT_EQ(f->getProjectName(), path);
    EXPECT_FALSE(f->isDirty());
    EXPECT_FALSE(f->canUndoEdit());

    QFile damaged(files().dir.filePath("damaged.qmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A 64-byte header padded with zero bytes, then eight 0xff bytes; loadProj returns 1 for this
    // file.
    damaged.write(QByteArray("#Quillmarch45 ").leftJustified(64, '\0') + QByteArray(8, '\xff'));
    damaged.close();
    const auto cube = onlyModel();
    onWorker([&] { result = f->loadProj(damaged.fileName(), nullptr, nullptr); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(recorder.take(), none);
    // The document, its cube and the project name stay as they were.
    EXPECT_EQ(onlyModel(), cube);
    EXPECT_EQ(f->getProjectName(), path);
}

// A plate made with the real edits (models moved, turned, scaled unevenly,
// mirrored; a cut's halves; one on the other extruder; supports of each
// kind) comes back from its project exactly: meshes, matrices to the bit,
// extruders and supports. Undo right after the open has nothing to take back.
TEST_F(GraphMgrWorkerTest, AWholePlateComesBackExactlyAsSaved) {
    prepare(Empty);
    int result = -1;
    // Loads a cube on the given extruder on the worker; after the clearPickedModel that ends each
    // edit, it is the only picked model.
    auto loadPicked = [&](graph::ExtruderType extruder) {
        onWorker([&] { result = f->loadModel(files().cube, extruder, nullptr, nullptr); });
        ASSERT_EQ(result, 0);
        ASSERT_EQ(f->getPickedModelCnt(), 1);
    };
    struct Edit {
        const char* name;
        graph::ExtruderType extruder;
        std::function<void()> apply;
        int supportType; // -1: none
    };
    // Four edits, each on its own cube; the first three also get supports of one type each.
    const Edit edits[] = {
        {"moved and turned", graph::ET_RIGHT,
         [&] {
             EXPECT_TRUE(f->movePickedModel(-31.25f, 17.5f, 0));
             EXPECT_TRUE(f->rotatePickedModel(0.3f, 1, 0.2f, 33));
         },
         support::ST_LINE},
        {"scaled unevenly", graph::ET_LEFT,
         [&] {
             EXPECT_TRUE(f->scalePickedModel(1.5f, 0.75f, 2.25f));
             EXPECT_TRUE(f->rotatePickedModel(1, 0.2f, 0, 41));
         },
         support::ST_PILLAR},
        {"mirrored", graph::ET_RIGHT,
         [&] {
             EXPECT_TRUE(f->rotatePickedModel(1, 0, 0, 20));
             EXPECT_EQ(f->mirrorPickedModel(graph::AT_X), 0);
             EXPECT_EQ(f->mirrorPickedModel(graph::AT_Y), 0);
         },
         support::ST_TREE},
        {"cut", graph::ET_LEFT,
         [&] {
             // The cut on the worker replaces this cube by two halves; the plane is removed
             // afterwards.
             GraphMgr::Models picked;
             f->getPickedModelList(picked);
             ASSERT_TRUE(f->addCutPlane(graph::CPT_Z));
             onWorker([&] { result = f->cutPickedModel(picked, true, nullptr, nullptr); });
             ASSERT_EQ(result, 0);
             f->removeCutPlane();
         },
         -1},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        GraphMgr::Models before;
        f->getModelList(before);
        loadPicked(e.extruder);
        GraphMgr::Models picked;
        // The picked list is read before the edit, so supports are generated for the model just
        // loaded.
        f->getPickedModelList(picked);
        e.apply();
        if (e.supportType >= 0) {
            support::SupportParam param;
            param.type = e.supportType;
            // Supports are generated in support editing mode, then the view returns to model
            // editing.
            f->setRenderMode(graph::RM_SUPPORT_EDIT);
            onWorker([&] { result = f->generateSupport(picked, param, nullptr, nullptr); });
            f->setRenderMode(graph::RM_MODEL_EDIT);
            ASSERT_EQ(result, 0);
            ASSERT_FALSE(picked[0]->allSupports().empty()) << "the cube stands on an edge";
        }
        // Unpicked so the next load is the only picked model.
        f->clearPickedModel();
    }
    GraphMgr::Models saved;
    f->getModelList(saved);
    ASSERT_EQ(saved.size(), 5u) << "three cubes and the cut's two halves";

    const QString path = files().dir.filePath("plate.qmp");
    // Saved on the worker, then a new project, so the load must rebuild everything from the file.
    bool written = false;
    onWorker([&] { written = f->saveProj(path, QImage(), nullptr, nullptr); });
    ASSERT_TRUE(written);
    f->newProj();
    ASSERT_EQ(f->getModelCnt(), 0);
    onWorker([&] { result = f->loadProj(path, nullptr, nullptr); });
    ASSERT_EQ(result, 0);
    GraphMgr::Models read;
    f->getModelList(read);
    ASSERT_EQ(read.size(), saved.size());
    // Compares models by index, so the read must keep the saved order; meshes, matrices, rotation
    // and scale must be exactly equal, with no tolerance.
    auto expectSame = [&] {
        for (size_t i = 0; i < saved.size(); ++i) {
            SCOPED_TRACE(saved[i]->name() + " #" + std::to_string(i));
            const auto was = graph::PublicFunc::modelToMeshModel(saved[i]);
            const auto is = graph::PublicFunc::modelToMeshModel(read[i]);
            ASSERT_TRUE(was && is);
            EXPECT_EQ(is->mesh()->vertices, was->mesh()->vertices);
            EXPECT_EQ(is->mesh()->indices, was->mesh()->indices);
            EXPECT_EQ(is->fullTransformedMatrix(), was->fullTransformedMatrix());
            EXPECT_EQ(is->initMatrix(), was->initMatrix());
            EXPECT_EQ(is->scaleFactor(), was->scaleFactor());
            EXPECT_EQ(is->rotation(), was->rotation());
            EXPECT_EQ(is->extruder(), was->extruder());
            EXPECT_EQ(is->name(), was->name());
            const auto wasSupports = was->allSupports();
            const auto isSupports = is->allSupports();
            ASSERT_EQ(isSupports.size(), wasSupports.size());
            for (size_t k = 0; k < isSupports.size(); ++k) {
                EXPECT_EQ(isSupports[k]->param().type, wasSupports[k]->param().type);
                EXPECT_EQ(isSupports[k]->points(), wasSupports[k]->points());
                EXPECT_EQ(isSupports[k]->matrix(), wasSupports[k]->matrix());
                EXPECT_EQ(isSupports[k]->extruder(), wasSupports[k]->extruder());
            }
        }
    };
    expectSame();
    EXPECT_FALSE(f->canUndoEdit());
    // With no history the undo changes nothing: the same model objects stay and still match.
    f->undoEdit();
    GraphMgr::Models afterUndo;
    f->getModelList(afterUndo);
    EXPECT_EQ(afterUndo, read);
    expectSame();
    EXPECT_FALSE(f->isDirty());
}

// A split that fails (here: nothing to split) and a cut that cuts nothing
// drop the picks; the panels hear of it on the GUI thread.
TEST_F(GraphMgrWorkerTest, AFailedSplitDropsThePicksOnTheGuiThread) {
    prepare(Picked);
    int result = -1;
    onWorker([&] {
        GraphMgr::Models nothing;
        // An empty list: nothing to split, so the split returns 1.
        result = f->splitPickedModels(nothing, nullptr, nullptr);
    });
    EXPECT_EQ(result, 1);
    // Only the pick is dropped; the cube stays in the document.
    EXPECT_EQ(recorder.take(), QStringList({"pickedModelChanged"}));
    EXPECT_TRUE(recorder.allOnGuiThread());
    EXPECT_EQ(f->getPickedModelCnt(), 0);
    EXPECT_EQ(f->getModelCnt(), 1);
}

// The cut on the task thread: a plane that misses the cube cuts nothing and
// drops the picks; one through it puts two halves in its place, one step.
TEST_F(GraphMgrWorkerTest, ACutThatMissesDropsThePicksAndOneThatHitsMakesTwoHalves) {
    prepare(Picked);
    GraphMgr::Models picked;
    f->getPickedModelList(picked);
    ASSERT_TRUE(f->addCutPlane(graph::CPT_Z));
    // 500 mm puts the plane far above the 20 mm cube.
    ASSERT_TRUE(f->setCutPlaneDist(500));
    recorder.take();
    int result = -1;
    onWorker([&] { result = f->cutPickedModel(picked, true, nullptr, nullptr); });
    // A cut that misses still returns 0, but only drops the picks.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(recorder.take(), QStringList({"pickedModelChanged"}));
    EXPECT_EQ(f->getPickedModelCnt(), 0);
    EXPECT_EQ(f->getModelCnt(), 1);

    float x = 0, y = 0, z = 0;
    // The cube is selected again and a new plane added, its distance left as addCutPlane sets it.
    f->setModelSelected(picked);
    ASSERT_EQ(f->getPickedModelPos(x, y, z), 1);
    ASSERT_TRUE(f->addCutPlane(graph::CPT_Z));
    onWorker([&] { result = f->cutPickedModel(picked, true, nullptr, nullptr); });
    EXPECT_EQ(result, 0);
    // The halves replace the cube: two models.
    EXPECT_EQ(f->getModelCnt(), 2);
    EXPECT_TRUE(recorder.allOnGuiThread());
    f->undoEdit();
    GraphMgr::Models now;
    f->getModelList(now);
    // One undo brings the original cube back as the document's only model.
    EXPECT_EQ(now, picked);
}

// A task reads the document under a lease while the window refuses edits;
// the GUI thread changes the document as soon as a result reaches it, so a
// result is handed over only once the task's last lease has ended.
TEST_F(GraphMgrWorkerTest, ResultsAreHandedOverOnceTheTasksLeaseHasEnded) {
    prepare(Picked);
    GraphMgr::Models picked;
    f->getPickedModelList(picked);
    // The worker's leases as each result leaves it (written on the worker).
    std::vector<int> handedOver;
    // Receiver for the connections below, which end when it is destroyed with the test.
    QObject context;
    // Through a direct connection the handler runs on the emitting thread, so it records
    // graph::leases::t_held as that thread sees it when each result is emitted.
    const auto note = [&] { handedOver.push_back(graph::leases::t_held); };
    QObject::connect(f, &GraphMgr::_picksDropped, &context, note, Qt::DirectConnection);
    QObject::connect(f, &GraphMgr::_cutMissed, &context, note, Qt::DirectConnection);
    QObject::connect(f, &GraphMgr::_modelCuted, &context, note, Qt::DirectConnection);
    QObject::connect(f, &GraphMgr::_modelLoaded, &context, note, Qt::DirectConnection);
    QObject::connect(f, &GraphMgr::_projectSaved, &context, note, Qt::DirectConnection);
    const QString project = files().dir.filePath("leased.qmp");
    struct Case {
        const char* name;
        std::function<void()> prepare; // on the GUI thread
        std::function<void()> operate; // on the worker
    };
    // Four cases on one document: a missed cut, a real cut, a load and a project save.
    const Case cases[] = {
        {"a cut that misses",
         [&] {
             ASSERT_TRUE(f->addCutPlane(graph::CPT_Z));
             ASSERT_TRUE(f->setCutPlaneDist(500));
         },
         [&] { EXPECT_EQ(f->cutPickedModel(picked, true, nullptr, nullptr), 0); }},
        {"a cut through the cube",
         [&] {
             f->setModelSelected(picked);
             ASSERT_TRUE(f->addCutPlane(graph::CPT_Z));
         },
         [&] { EXPECT_EQ(f->cutPickedModel(picked, true, nullptr, nullptr), 0); }},
        {"a load", [] {},
         [&] { EXPECT_EQ(f->loadModel(files().cube, graph::ET_LEFT, nullptr, nullptr), 0); }},
        {"a project save", [] {},
         [&] { EXPECT_TRUE(f->saveProj(project, QImage(), nullptr, nullptr)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        handedOver.clear();
        size_t whileLeased = 0;
        onWorker([&] {
            // The test holds a lease around the operation, as a task would.
            graph::DocumentLease lease;
            c.operate();
            // A result emitted while the lease is held would already be in handedOver here.
            whileLeased = handedOver.size();
        });
        // None during the lease; then exactly one result, emitted with no lease held.
        EXPECT_EQ(whileLeased, 0u);
        EXPECT_EQ(handedOver, std::vector<int>{0});
    }
    EXPECT_EQ(f->getModelCnt(), 3) << "the halves and the loaded cube";
}

TEST(GraphMgrConstruction, TheSceneHasTheMachineAndTheShippedNozzle) {
    // Called for its effect alone: the facade and its scene exist afterwards.
    facade();
    // The machine configured in ConfigMgr, which the scene's sizes are compared with.
    const DatMachine& machine = DataMgr::machine(ConfigMgr::instance()->machineId);
    const Scene* scene = graph::Singleton<Scene>::instance();
    EXPECT_EQ(scene->frameSize().x, machine.sizeX);
    EXPECT_EQ(scene->frameSize().z, machine.sizeZ);
    EXPECT_EQ(scene->extruderSideSpace(), machine.extruderSideSpace);
    // The nozzle model loaded for the scene.
    const auto nozzle = scene->nozzle().mesh();
    ASSERT_NE(nozzle, nullptr) << "nozzle.stl of the data folder";
    // The tip stands at the origin: the preview puts it on the path drawn.
    EXPECT_NEAR(nozzle->box.min.z, 0, 1e-6);
    // The tip is centred in x: its min and max cancel out.
    EXPECT_NEAR(nozzle->box.min.x + nozzle->box.max.x, 0, 1e-3);
}

TEST(GraphMgrConstruction, AnUnknownMachineFallsBackToTheBuiltInOne) {
    // The first built-in machine is the fallback.
    const DatMachine& builtIn = DataMgr::instance()->machines().front();
    testing::internal::CaptureStdout();
    // A known id returns its own machine and prints nothing.
    EXPECT_EQ(&machineOrBuiltIn(builtIn.id), &builtIn);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    // An unknown id returns the fallback and prints one line naming both ids.
    EXPECT_EQ(&machineOrBuiltIn(99), &builtIn);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "No machine 99 in the built-in data, using machine 34\n");
}

} // namespace
