/*
 * Supports the slicing tests. facade() adds four test machines and builds the view's facade once.
 * freshDocument() resets the document and picks a machine, and load() runs a load task and waits
 * for it. Further helpers write cubes, place a wiping tower by scanning the view, click Slice and
 * wait for the task thread, and script answers to the boxes that appear.
 */
#include "tasks/SliceDocument.h"

#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include "graph/src/PrimeTowerParam.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"

#include "gcode/src/GTimeParam.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>

namespace slicetest {

namespace {

DatMachine testMachine(int id) {
    // Starts from machine 34 and sets two extruders, one-at-a-time printing, its margins and a 100
    // gantry height, then clears all solutions.
    DatMachine m = DataMgr::machine(34);
    m.id = id;
    m.name = m.machineType = QStringLiteral("Test%1").arg(id);
    m.dualExtruder = true;
    m.seqPrint = true;
    m.nozzleTempLimit = 250;
    m.seqMarginX[0] = m.seqMarginX[1] = 5;
    m.seqMarginY[0] = m.seqMarginY[1] = 5;
    m.gantryHeight = 100;
    m.solutions.clear();
    return m;
}

void addMachines() {
    DatMachine seq = testMachine(901);
    DataMgr::addTestMachine(seq);
    DatMachine spaced = testMachine(902);
    spaced.dualExtraX = 30;
    DataMgr::addTestMachine(spaced);
    DatMachine ditto = testMachine(903);
    ditto.independentX = true;
    ditto.dittoMidSpace = 10;
    DataMgr::addTestMachine(ditto);
    // Keeps every field of machine 34 except its id and names.
    DatMachine x3g = DataMgr::machine(34);
    x3g.id = 5;
    x3g.name = x3g.machineType = QStringLiteral("Test5");
    DataMgr::addTestMachine(x3g);
}

} // namespace

GraphMgr* facade() {
    static GraphMgr* g = [] {
        ensureUiApp();
        addMachines();
        return qxtest::viewFacade();
    }();
    return g;
}

void freshDocument(int machineId) {
    GraphMgr* g = facade();
    g->setRenderMode(graph::RM_MODEL_EDIT);
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    g->newProj();
    g->setFrameMode(graph::FM_NORMAL);
    // The machine is set last, after the new project is made and the frame mode reset.
    UiStateMgr::instance()->setMachineId(machineId, nullptr);
}

std::vector<std::shared_ptr<graph::Model>> load(const QStringList& files) {
    // Static, so the task outlives each call; setArgs rearms it for each load.
    static TaskLoadFile task;
    task.setArgs(files, graph::GTimeParam(), graph::ET_NONE, false);
    qxtest::TaskRecorder recorder;
    // When the task thread refuses the task, nothing is waited for and the document's current
    // models are returned as they are.
    if (TaskMgr::instance()->doTask(&task)) {
        recorder.waitStoped(task);
    }
    std::vector<std::shared_ptr<graph::Model>> models;
    // This returns every model in the document, not only the ones just loaded.
    facade()->getModelList(models);
    return models;
}

QString cube(const QString& dir, const QString& name, float size) {
    const QString path = QDir(dir).filePath(name);
    // The write's result is not checked; the path is returned either way.
    qxtest::writeCubeStl(path, size);
    return path;
}

bool placeTower(float size, float baseSize, float thickness, float& x, float& y) {
    GraphMgr* g = GraphMgr::instance();
    // A 400 by 300 viewport gives meaning to the screen points tried below.
    g->setViewport(0, 0, 400, 300);
    g->setDoublePrimeTower(false);
    graph::PrimeTowerParam param;
    param.size = size;
    param.baseSize = baseSize;
    param.thickness = thickness;
    bool placed = false;
    // Tries a 20 px grid from (10,10): (10,10), (30,10) up to (390,10), then the row y=30, and so
    // on, 15 rows of 20 points. It stops at the first point where a tower is added.
    for (int py = 10; py < 300 && !placed; py += 20) {
        for (int px = 10; px < 400 && !placed; px += 20) {
            placed = g->addPrimeTower(graph::ET_NONE, px, py, param, false);
        }
    }
    // False when no point took a tower or its position cannot be read back.
    return placed && g->getPrimeTowerPosition(graph::ET_NONE, x, y);
}

bool pressSlice(QAbstractButton* slice) {
    slice->click();
    // Waits up to 180000 ms, three minutes, for the task thread to go idle.
    const bool idle = qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }, 180000);
    // Ten rounds of event processing let queued results from the finished slice be handled before
    // returning.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
    return idle;
}

std::vector<BoxScript::Step> answers(const QStringList& buttons) {
    std::vector<BoxScript::Step> steps;
    for (const QString& b : buttons) {
        // A box without that button is not the one expected: it is closed,
        // and the test finds it among the boxes seen.
        steps.push_back([b](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                for (QAbstractButton* button : box->buttons()) {
                    // Mnemonic ampersands are removed, so a button labelled "&Yes" matches "Yes".
                    if (button->text().remove(QLatin1Char('&')) == b) {
                        button->click();
                        return;
                    }
                }
            }
            if (auto* dialog = qobject_cast<QDialog*>(w)) {
                dialog->reject();
            }
        });
    }
    // Four extra steps reject further boxes, so they are recorded and do not block the test.
    for (int i = 0; i < 4; ++i) {
        steps.push_back(BoxScript::reject());
    }
    return steps;
}

QStringList texts(const BoxScript& script) {
    QStringList out;
    for (const SeenBox& b : script.seen) {
        out << b.text;
    }
    return out;
}

} // namespace slicetest
