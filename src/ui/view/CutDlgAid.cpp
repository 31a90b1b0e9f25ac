#include "src/ui/view/CutDlgAid.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/MsgBox.h"

TaskCut CutDlgAid::s_taskCut;

CutDlgAid::CutDlgAid() : QObject(nullptr) {
    connect(GraphMgr::instance(), &GraphMgr::cutPartsKeptInPlace, this,
            &CutDlgAid::onCutPartsKeptInPlace);
    connect(GraphMgr::instance(), &GraphMgr::cutMissedModels, this, &CutDlgAid::onCutMissedModels);
}

void CutDlgAid::setReadyDrawPlane(bool ready) {
    m_readyDrawPlane = ready;
}

void CutDlgAid::resetCutPlane() {
    GraphMgr::instance()->removeCutPlane();
    m_readyDrawPlane = false;
}

QWidget* CutDlgAid::boxParent() const {
    return MainWndAid::instance()->mainWnd;
}

void CutDlgAid::processStartCut() {
    UiStateMgr* state = UiStateMgr::instance();
    // The X, Y and Z directions place their plane themselves.
    if (state->modelCutDir() == CutByLine && !m_readyDrawPlane) {
        MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgNoAvailableCutPlane));
        return;
    }
    // Pressed while a task runs (a load), the cut waits for it and then cuts
    // the models picked now along the plane shown now: the load's own pick
    // places the panel's plane anew for its models.
    GraphMgr* graph = GraphMgr::instance();
    Choice choice;
    graph->getPickedModelList(choice.picked);
    choice.keepPos = state->cutKeepPartsPos();
    float* p = choice.plane;
    choice.hasPlane = graph->getCutPlane(p[0], p[1], p[2], p[3]);
    CommandRefusal::runWhenIdle(boxParent(), "cut", {choice.picked, TextId::ToolStartCut},
                                [this, choice] { startCut(choice); });
}

void CutDlgAid::startCut(const Choice& choice) {
    GraphMgr* graph = GraphMgr::instance();
    // The task starts while the chosen models are picked and the chosen
    // plane shown: once it runs, the pick given back does not move the plane
    // (the document is not edited while a task reads it).
    const GraphMgr::PickScope shown(choice.picked);
    if (!shown.empty() && choice.hasPlane) {
        const float* p = choice.plane;
        graph->setCutPlane(p[0], p[1], p[2], p[3]);
    }
    // A plane moved past the models cuts nothing: said at once, and the
    // models stay picked for the next position.
    if (shown.empty() || !graph->cutPlaneCrossesPickedModels()) {
        onCutMissedModels();
        return;
    }
    if (!CommandRefusal::startTask(boxParent(), &s_taskCut,
                                   [&] { s_taskCut.setArgs(choice.picked, choice.keepPos); })) {
        return;
    }
    // Only hidden: the edit manager keeps the plane's position, so the cut
    // just queued still cuts along it.
    graph->removeCutPlane();
    m_readyDrawPlane = false;
}

void CutDlgAid::processUndoCut() {
    GraphMgr::instance()->undoEdit();
}

void CutDlgAid::onCutPartsKeptInPlace() {
    MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgCutPartsKeptInPlace));
}

void CutDlgAid::onCutMissedModels() {
    MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgCutPlaneMissesModels));
}
