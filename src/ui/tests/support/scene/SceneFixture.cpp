/*
 * Gives scene tests a real document to work on. facade() adds a two-extruder machine and builds
 * the graph facade once. freshDocument() resets the document, and the add helpers load mesh files
 * written once into a temporary folder. Each load finds the model it added by comparing the model
 * list before and after. boxOf() runs an action while a timer answers the first message box it
 * shows.
 */
#include "support/scene/SceneFixture.h"

#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include "graph/src/FrameMode.h"
#include "graph/src/Model.h"
#include "graph/src/RenderMode.h"
#include "graph/src/Support.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Matrix4.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "support/src/SupportStructure.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace scenetest {

namespace {

// The mesh files the tests load, written once per process.
QTemporaryDir& fileDir() {
    // Never deleted, so the folder and the files written into it are not removed before the
    // process ends.
    static QTemporaryDir* dir = new QTemporaryDir; // lives as long as the process
    return *dir;
}

const QString& cubeFile() {
    static const QString path = [] {
        const QString p = fileDir().filePath(QStringLiteral("cube.stl"));
        // A failed write is recorded as a test failure, but the path is still returned and cached.
        EXPECT_TRUE(qxtest::writeCubeStl(p, 20.0f));
        return p;
    }();
    return path;
}

// Two cubes side by side in one mesh file: one model of two shells.
const QString& twoShellFile() {
    static const QString path = [] {
        const QString p = fileDir().filePath(QStringLiteral("two-cubes.stl"));
        qxmesh::Matrix4 apart = qxmesh::Matrix4::identity;
        // Puts a 40 mm shift along x in the translation column, so the second 20 mm cube sits 40
        // mm from the first.
        apart[0][3] = 40.0f;
        qxmesh::MeshList meshes;
        meshes.emplace_back(qxmesh::Simple3DObject::makeCube(20.0f), qxmesh::Matrix4::identity);
        meshes.emplace_back(qxmesh::Simple3DObject::makeCube(20.0f), apart);
        qxmesh::STLParser writer;
        // A return value of 0 means the two meshes were saved into the one file.
        EXPECT_EQ(writer.saveMesh(QFile::encodeName(p).toStdString(), meshes, true, nullptr), 0);
        return p;
    }();
    return path;
}

std::shared_ptr<graph::Model> load(const QString& file, graph::ExtruderType extruder) {
    GraphMgr* graph = facade();
    graph::ModelPtrs before;
    graph->getModelList(before);
    // On the GUI thread the result enters the document at once.
    EXPECT_EQ(graph->loadModel(file, extruder, nullptr, nullptr), 0);
    graph::ModelPtrs after;
    graph->getModelList(after);
    // The first model not present before the load is taken as the new one; when none is found, the
    // failure is recorded and null is returned.
    for (const auto& model : after) {
        if (std::find(before.begin(), before.end(), model) == before.end()) {
            return model;
        }
    }
    ADD_FAILURE() << "no model was added";
    return nullptr;
}

} // namespace

GraphMgr* facade() {
    static GraphMgr* made = [] {
        ensureUiApp();
        // Before anything reads the machine list.
        DatMachine two = DataMgr::instance()->machines().front();
        two.id = kTwoExtruderMachine;
        two.name = QStringLiteral("TwoExtruders");
        two.dualExtruder = true;
        DataMgr::addTestMachine(two);
        return qxtest::viewFacade();
    }();
    return made;
}

void freshDocument() {
    GraphMgr* graph = facade();
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    graph->setFrameMode(graph::FM_NORMAL);
    // The undo stack is cleared after newProj, so no undo step from an earlier test carries over.
    graph->newProj();
    graph->clearUndoStack();
}

std::shared_ptr<graph::Model> addCube(graph::ExtruderType extruder) {
    return load(cubeFile(), extruder);
}

std::shared_ptr<graph::Model> addTwoShellModel() {
    return load(twoShellFile(), graph::ET_RIGHT);
}

void attachSupport(const std::shared_ptr<graph::Model>& model, int supportType) {
    support::SupportStructure structure;
    model->addSupport(std::make_shared<graph::Support>(
        structure, graph::Support::Param(supportType, 1.0f, 0.5f, 2.0f, -1.0f)));
}

Box boxOf(const std::function<void()>& action) {
    Box box;
    // The timer deletes itself once it has answered or timed out; QPointer then turns null, and
    // deleting it below does nothing.
    QPointer<QTimer> timer = answerNextModal(
        [&](QWidget* modal) {
            auto* message = qobject_cast<QMessageBox*>(modal);
            box.shown = true;
            box.title = modal->windowTitle();
            box.text = message ? message->text() : QString();
            if (message) {
                message->accept();
            }
        },
        nullptr, 5000, "QMessageBox");
    // The action runs synchronously; a box it shows runs its own event loop, where the timer
    // answers it.
    action();
    // A box would have come inside the action.
    delete timer.data();
    return box;
}

} // namespace scenetest
