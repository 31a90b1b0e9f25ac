/*
 * Drives the cut tool's side panel. It holds four checkable direction buttons in one exclusive
 * button group, a millimetre position box, a keep-parts check box and a start button. Every effect
 * on the document goes through the Ops callbacks, so the panel only decides when to place, move or
 * remove the plane. User input flows out: a direction places or removes the plane, and the
 * position moves it. The graph's position, pick and edit-mode signals flow back in to redisplay or
 * refit. The constructor makes every child before initialize, translate, setupLayout and
 * connectEvent, because each of them reads the children.
 */
#include "src/ui/view/CutDlg.h"

#include "graph/src/CutPlaneType.h"
#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/CutDlgAid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The four direction buttons join into one strip: only the outer corners are
// rounded and only the last button has a right border.
struct DirStyle {
    // Resource name of the normal picture; the hover and pressed pictures are the same name with
    // "Hover" and "Press" appended.
    const char* image;
    // Radius rules pasted as they are into the sheet; empty for the two middle buttons, which keep
    // square corners.
    const char* corners;
    // False drops the right border, so two neighbours share one 1px line instead of drawing a 2px
    // seam.
    bool rightBorder;
};

// By ModelCutDir: manual, X, Y, Z.
const DirStyle kDirStyles[4] = {
    {"cut-manual", "border-top-right-radius:4px;border-bottom-right-radius:4px;", true},
    {"cut-x", "border-top-left-radius:4px;border-bottom-left-radius:4px;", false},
    {"cut-y", "", false},
    {"cut-z", "", false},
};

// Left to right in the strip.
const int kStripOrder[4] = {CutX, CutY, CutZ, CutByLine};

// Fills %1 with the picture name, %2 with "border-right:none;" or nothing, and %3 with the
// corners. For cut-y that gives url(:/cut-y), url(:/cut-yHover) and url(:/cut-yPress), no right
// border and no radius. Pressed and checked share the accent colour, so the chosen direction stays
// lit.
QString dirSheet(const DirStyle& s) {
    return QString("QPushButton{background-color:white;background-image:url(:/%1);"
                   "background-position:center;background-repeat:no-repeat;"
                   "border:1px solid #dfe2e5;%2%3height:32px;}"
                   "QPushButton:hover{background-image:url(:/%1Hover);}"
                   "QPushButton:pressed,QPushButton:checked{background-color:#51e6ba;"
                   "background-image:url(:/%1Press);}")
        .arg(s.image, s.rightBorder ? "" : "border-right:none;", s.corners);
}

} // namespace

// The graph facade is looked up once and captured, while the aid is looked up on each call.
// addCutPlane casts the int to graph::CutPlaneType, so the direction ids passed in must match that
// enum.
CutDlg::Ops CutDlg::Ops::current() {
    GraphMgr* graph = GraphMgr::instance();
    Ops ops;
    ops.pickedModelCnt = [graph] { return graph->getPickedModelCnt(); };
    ops.addCutPlane = [graph](int type) {
        graph->addCutPlane(static_cast<graph::CutPlaneType>(type));
    };
    ops.setCutPlaneDist = [graph](float d) { graph->setCutPlaneDist(d); };
    ops.getCutPlaneDist = [graph] { return graph->getCutPlaneDist(); };
    ops.resetCutPlane = [] { CutDlgAid::instance()->resetCutPlane(); };
    ops.processStartCut = [] { CutDlgAid::instance()->processStartCut(); };
    return ops;
}

// The children are made without a parent and are adopted by the layouts in setupLayout; only the
// button group is parented here.
CutDlg::CutDlg(QWidget* parent, Ops ops) : SideMenuDlg(parent, true), m_ops(std::move(ops)) {
    for (QPushButton*& button : m_dirBtns) {
        button = new QPushButton;
    }
    m_group = new QButtonGroup(this);
    m_posCaption = new QLabel;
    m_pos = new DblNumberBox;
    m_keepParts = new QCheckBox;
    m_start = new QPushButton;
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

// The id is the direction index, not the position in the strip, and it is not range-checked, so it
// must be 0 to 3.
QPushButton* CutDlg::dirButton(int id) const {
    return m_dirBtns[id];
}

void CutDlg::initialize() {
    // Each button's group id equals its index, so checkedId() yields the direction directly.
    for (int id = 0; id < 4; ++id) {
        m_dirBtns[id]->setStyleSheet(dirSheet(kDirStyles[id]));
        m_dirBtns[id]->setCheckable(true);
        m_group->addButton(m_dirBtns[id], id);
    }
    // The saved direction is checked before connectEvent, so no toggle reaches onCutDirChanged and
    // no plane is placed while the panel is built.
    m_dirBtns[UiStateMgr::instance()->modelCutDir()]->setChecked(true);
    m_start->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_pos->setSuffix("mm");
    m_pos->setRange(-9999, 9999);
    // Set before the signals are connected, so no distance is sent to the graph at construction.
    m_pos->setValue(0);
}

void CutDlg::translate() {
    setTitle(TextMgr::get(TextId::TitleCut));
    m_posCaption->setText(TextMgr::get(TextId::ToolPositionCut));
    m_keepParts->setText(TextMgr::get(TextId::ToolKeepPartsInPlace));
    m_keepParts->setToolTip(TextMgr::get(TextId::TipKeepPartsInPlace));
    m_start->setText(TextMgr::get(TextId::ToolStartCut));
}

void CutDlg::setupLayout() {
    auto* layout = new QVBoxLayout(concentWidget());
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    auto* strip = new QHBoxLayout;
    // Zero spacing lets the shared borders of the direction buttons touch.
    strip->setSpacing(0);
    // The strip puts the manual button last, so its right-hand corners close the strip and the X
    // button's left-hand corners open it.
    for (int id : kStripOrder) {
        strip->addWidget(m_dirBtns[id]);
    }
    layout->addLayout(strip);
    auto* position = new QHBoxLayout;
    position->addWidget(m_posCaption);
    position->addWidget(m_pos);
    position->addStretch();
    layout->addLayout(position);
    layout->addWidget(m_keepParts);
    layout->addSpacing(12);
    auto* start = new QHBoxLayout;
    start->setAlignment(Qt::AlignHCenter);
    start->addWidget(m_start);
    layout->addLayout(start);
}

void CutDlg::connectEvent() {
    // The handler ignores the signal's arguments and reads checkedId(), so the unchecking half of
    // a switch does not act on the old button.
    connect(m_group, &QButtonGroup::idToggled, this, &CutDlg::onCutDirChanged);
    // qOverload picks the valueChanged that carries a double.
    connect(m_pos, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CutDlg::onCutPosChanged);
    connect(m_keepParts, &QCheckBox::stateChanged, this, &CutDlg::onKeepPartsPosChanged);
    connect(m_start, &QPushButton::clicked, this, [this] { m_ops.processStartCut(); });
    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::cutPosChanged, this, &CutDlg::updateCutPos);
    connect(graph, &GraphMgr::pickedModelChanged, this, &CutDlg::onPickedModelChanged);
    connect(UiStateMgr::instance(), &UiStateMgr::modelEditModeChanged, this,
            [this](int mode) { onModelEditModeChanged(mode); });
}

// Ids in the X to Z range place their preset plane. Any other id shows 0 and removes the plane.
// For example, 2 calls addCutPlane(2), and 0 zeroes the box and calls resetCutPlane.
void CutDlg::resetCutDir(int type) {
    if (type >= CutX && type <= CutZ) {
        m_ops.addCutPlane(type);
        return;
    }
    {
        // Blocked so the reset value does not reach onCutPosChanged and call setCutPlaneDist(0) on
        // a plane that is about to go.
        QSignalBlocker block(m_pos);
        m_pos->setValue(0);
    }
    m_ops.resetCutPlane();
}

void CutDlg::onCutDirChanged() {
    const int id = m_group->checkedId();
    if (id < 0) {
        return; // between the old button's release and the new one's check
    }
    // With nothing picked, no plane is placed, but the direction is still stored below.
    if (m_ops.pickedModelCnt() > 0) {
        resetCutDir(id);
    }
    UiStateMgr::instance()->setModelCutDir(static_cast<ModelCutDir>(id), this);
}

// If the graph answers setCutPlaneDist with cutPosChanged during the call, the flag makes
// updateCutPos skip that echo.
void CutDlg::onCutPosChanged() {
    m_settingPos = true;
    m_ops.setCutPlaneDist(static_cast<float>(m_pos->value()));
    m_settingPos = false;
}

void CutDlg::updateCutPos() {
    if (m_settingPos) {
        return;
    }
    // Blocked so showing the graph's distance does not send it straight back through
    // onCutPosChanged.
    QSignalBlocker block(m_pos);
    m_pos->setValue(m_ops.getCutPlaneDist());
}

void CutDlg::onKeepPartsPosChanged() {
    // Stored in the interface state, where CutDlgAid reads it when a cut starts.
    UiStateMgr::instance()->setCutKeepPartsPos(m_keepParts->isChecked(), this);
}

void CutDlg::onModelEditModeChanged(int mode) {
    // Leaving the cut mode removes any plane and drawn line; entering it fits the checked
    // direction to the current pick.
    if (mode != EditCut) {
        m_ops.resetCutPlane();
        return;
    }
    fitPlaneToPick();
}

void CutDlg::onPickedModelChanged() {
    // Pick changes outside the cut mode leave the plane alone.
    if (UiStateMgr::instance()->modelEditMode() == EditCut) {
        fitPlaneToPick();
    }
}

void CutDlg::fitPlaneToPick() {
    // A preset plane is sized to the picked models: with none picked there
    // is nothing to size it to, and the direction alone is kept until a
    // model is picked.
    if (m_ops.pickedModelCnt() > 0) {
        resetCutDir(m_group->checkedId());
    } else {
        m_ops.resetCutPlane();
    }
}

// A language change re-applies every text before the base handles the event.
void CutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SideMenuDlg::changeEvent(event);
}
