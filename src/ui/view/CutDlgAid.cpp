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
    // the models picked now, which the load's own pick does not change.
    graph::ModelPtrs picked;
    GraphMgr::instance()->getPickedModelList(picked);
    const bool keepPos = state->cutKeepPartsPos();
    CommandRefusal::runWhenIdle(boxParent(), "cut",
                                [this, picked, keepPos] { startCut(picked, keepPos); });
}

void CutDlgAid::startCut(const TaskCut::Models& picked, bool keepPos) {
    GraphMgr* graph = GraphMgr::instance();
    {
        // A plane moved past the models cuts nothing: said at once, and the
        // models stay picked for the next position.
        const GraphMgr::PickScope shown(picked);
        if (shown.empty() || !graph->cutPlaneCrossesPickedModels()) {
            onCutMissedModels();
            return;
        }
    }
    s_taskCut.setArgs(picked, keepPos);
    if (!CommandRefusal::startTask(boxParent(), &s_taskCut)) {
        // Taken by another task since the check above.
        s_taskCut.setArgs({}, false);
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
