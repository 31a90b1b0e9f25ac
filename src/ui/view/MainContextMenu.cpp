#include "src/ui/view/MainContextMenu.h"

#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/MsgBox.h"

#include <QAction>
#include <QEvent>

using ctxmenu::ModelEntry;

TaskSplitModel MainContextMenu::s_taskSplitModel;

namespace {

// The spacing between models when the plate is arranged after a split, mm.
constexpr float kSplitLayoutSpacing = 2.0f;

} // namespace

MainContextMenu::MainContextMenu(QWidget* parent) : QMenu(parent) {
    for (const ctxmenu::ModelRow& row : ctxmenu::modelRows()) {
        if (row.separatorBefore) {
            addSeparator();
        }
        QAction* action = addAction(QString());
        m_actions[row.entry] = action;
        const ModelEntry entry = row.entry;
        connect(action, &QAction::triggered, this, [this, entry] { run(entry); });
    }
    translate();
    connect(GraphMgr::instance(), &GraphMgr::modelSplited, this, &MainContextMenu::onModelSplited);
}

void MainContextMenu::translate() {
    for (const ctxmenu::ModelRow& row : ctxmenu::modelRows()) {
        m_actions[row.entry]->setText(TextMgr::get(row.text));
    }
}

void MainContextMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QMenu::changeEvent(event);
}

bool MainContextMenu::hasPickedDualModel() {
    GraphMgr* graph = GraphMgr::instance();
    graph::ModelPtrs picked;
    graph->getPickedModelList(picked);
    bool left = false;
    bool right = false;
    for (const auto& model : picked) {
        // A model without an extruder of its own prints with the right one.
        if (graph->getModelExtruder(model) == graph::ET_LEFT) {
            left = true;
        } else {
            right = true;
        }
    }
    return left && right;
}

ctxmenu::SceneFacts MainContextMenu::readFacts() {
    GraphMgr* graph = GraphMgr::instance();
    const DatMachine* machine = UiStateMgr::instance()->machine();
    ctxmenu::SceneFacts facts;
    facts.picked = graph->getPickedModelCnt();
    facts.models = graph->getModelCnt();
    facts.bound = graph->hasBindModelPicked();
    facts.pickedContours = graph->getPickedSlcCnt();
    facts.pickedSupports = graph->getPickedModelSupportCnt();
    facts.frameMode = int(graph->getFrameMode());
    facts.twoExtruders = machine && machine->dualExtruder;
    facts.dualPicked = hasPickedDualModel();
    facts.taskRunning = TaskMgr::instance()->isBusy();
    return facts;
}

void MainContextMenu::showEvent(QShowEvent* event) {
    const auto enabled = ctxmenu::modelEnabled(readFacts());
    for (int i = 0; i < ctxmenu::ModelEntryCount; ++i) {
        m_actions[i]->setEnabled(enabled[i]);
    }
    QMenu::showEvent(event);
}

QWidget* MainContextMenu::boxParent() const {
    QWidget* parent = parentWidget();
    return parent ? parent : MainWndAid::instance()->mainWnd;
}

void MainContextMenu::run(ModelEntry entry) {
    const ctxmenu::ModelRow& row = ctxmenu::modelRows()[entry];
    if (!row.changesDocument) {
        runNow(entry);
        return;
    }
    // The states were read when the menu opened; a task may have started
    // since, and the graph library has no locks: the entry is then carried
    // out once the task has ended, on the models picked now.
    // Held, an entry for the picked models is given up when one of them has
    // gone or was changed meanwhile. Clear Platform clears the plate the user
    // saw: when what ran meanwhile (a load) brought models onto it or changed
    // one, it is given up, not carried out on models never seen.
    const graph::ModelPtrs picked = CommandRefusal::picked(row.text).models;
    const CommandRefusal::Chosen chosen = entry == ctxmenu::ClearPlatform
                                              ? CommandRefusal::plate(row.text)
                                              : CommandRefusal::Chosen{picked, row.text};
    const QByteArray key = "context menu " + QByteArray::number(int(entry));
    CommandRefusal::runWhenIdle(
        boxParent(), key.constData(), chosen,
        [this, entry, picked] {
            const GraphMgr::PickScope shown(picked);
            runNow(entry);
        },
        nullptr, this);
}

void MainContextMenu::runNow(ModelEntry entry) {
    GraphMgr* graph = GraphMgr::instance();
    switch (entry) {
    case ctxmenu::Center:
        graph->centerPickedModel();
        break;
    case ctxmenu::Delete:
        graph->deletePickedModel();
        break;
    case ctxmenu::Copy:
        graph->duplicatePickedModel();
        break;
    case ctxmenu::SelectAll:
        graph->pickAll();
        break;
    case ctxmenu::RightExtruder:
        graph->setPickedModelExtruder(graph::ET_RIGHT);
        break;
    case ctxmenu::LeftExtruder:
        graph->setPickedModelExtruder(graph::ET_LEFT);
        break;
    case ctxmenu::ClearPlatform: {
        // No question: the plate comes back with one undo.
        graph::ModelPtrs all;
        graph->getModelList(all);
        graph->deleteModelList(all);
        break;
    }
    case ctxmenu::Bind:
        graph->bindPickedModels();
        break;
    case ctxmenu::Unbind:
        graph->unbindPickedModels();
        break;
    case ctxmenu::Align:
        graph->alignDualPickedModels();
        break;
    case ctxmenu::Split:
        startSplit();
        break;
    case ctxmenu::ModelEntryCount:
        break;
    }
}

void MainContextMenu::startSplit() {
    graph::ModelPtrs picked;
    GraphMgr::instance()->getPickedModelList(picked);
    CommandRefusal::startTask(boxParent(), &s_taskSplitModel,
                              [&] { s_taskSplitModel.setArgs(picked); });
}

void MainContextMenu::onModelSplited(graph::ModelPtrs desModels, graph::ModelPtrs) {
    if (desModels.empty()) {
        MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgModelCannotSplit));
        return;
    }
    // The parts' arrangement is part of the split: one undo takes back both,
    // on the models' history also when the Supports panel opened meanwhile.
    GraphMgr* graph = GraphMgr::instance();
    const GraphMgr::ModelHistoryScope document;
    const graph::Command* split = graph->undoStep(0);
    graph->layoutModel(kSplitLayoutSpacing);
    if (split && graph->undoStep(1) == split) {
        graph->joinUndoSteps(split);
    }
}
