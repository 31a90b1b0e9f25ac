/*
 * Builds the rotate panel and turns its edits into rotations of the picked models. Quarter- and
 * half-turn clicks and committed angle values all reach rotateAxis, which tells the source apart
 * by sender() and hands a fixed-axis turn to GraphMgr through editShown. m_last keeps each box's
 * last applied angle, so a typed value turns by the difference. m_updating stays set while this
 * panel rotates or rewrites its boxes, so the resulting valueChanged and GraphMgr signals neither
 * start another turn nor reset the boxes.
 */
#include "src/ui/view/RotateDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/AxisLabel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

const char kAxisLetters[3] = {'x', 'y', 'z'};
// Unit rotation axes, indexed like the boxes.
const float kAxes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

QString buttonSheet(const char* normal, char axis, int degrees) {
    // For axis 'y' and 90, the hover and pressed images are ":/rotate-y90Hover" and
    // ":/rotate-y90Press"; all axes share the normal image.
    const QString base = QString(":/rotate-%1%2").arg(axis).arg(degrees);
    return StyleSheetMgr::buttonImg(normal, base + "Hover", base + "Press");
}

} // namespace

RotateDlg::RotateDlg(QWidget* parent) : SideMenuDlg(parent, true) {
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = makeAxisLabel(i);
        m_boxes[i] = new DblNumberBox;
        m_quarterBtns[i] = new QPushButton;
        if (i < 2) {
            m_halfBtns[i] = new QPushButton;
        }
    }
    m_snapBox = new QCheckBox;
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void RotateDlg::initialize() {
    for (int i = 0; i < 3; ++i) {
        QDoubleSpinBox* box = m_boxes[i];
        box->setRange(-360, 360);
        box->setDecimals(1);
        box->setSuffix(TextMgr::get(TextId::SymDegree));
        box->setSingleStep(1);
        // Without keyboard tracking, valueChanged fires on commit rather than per keystroke, so
        // typing "45" does not first turn by 4.
        box->setKeyboardTracking(false);
        box->setMinimumWidth(130);
        m_quarterBtns[i]->setFixedSize(32, 32);
        m_quarterBtns[i]->setStyleSheet(buttonSheet(":/rotate-90", kAxisLetters[i], 90));
        if (i < 2) {
            m_halfBtns[i]->setFixedSize(32, 32);
            m_halfBtns[i]->setStyleSheet(buttonSheet(":/rotate-180", kAxisLetters[i], 180));
            // Half turns appear only for slice-contour picks, switched in onPickedModelChanged.
            m_halfBtns[i]->hide();
        }
    }
}

void RotateDlg::translate() {
    setTitle(TextMgr::get(TextId::TitleRotation));
    m_snapBox->setText(TextMgr::get(TextId::DlgSurfaceToPlatform));
    m_snapBox->setToolTip(TextMgr::get(TextId::TipDoubleClickSurface));
}

void RotateDlg::setupLayout() {
    auto* grid = new QGridLayout(concentWidget());
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(12);
    grid->setColumnStretch(0, 1);
    // Stretching the outer columns centres the controls; column 4 and row 3 are fixed gaps.
    grid->setColumnStretch(6, 1);
    grid->setColumnMinimumWidth(4, 6);
    grid->setRowMinimumHeight(3, 8);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(m_labels[i], i, 1);
        grid->addWidget(m_boxes[i], i, 3);
        if (i < 2) {
            auto* buttons = new QHBoxLayout;
            buttons->addWidget(m_quarterBtns[i]);
            buttons->addWidget(m_halfBtns[i]);
            grid->addLayout(buttons, i, 5);
        } else {
            grid->addWidget(m_quarterBtns[i], i, 5);
        }
    }
    grid->addWidget(m_snapBox, 4, 1, 1, 6);
}

void RotateDlg::connectEvent() {
    using Spin = QDoubleSpinBox;
    connect(m_boxes[0], qOverload<double>(&Spin::valueChanged), this, &RotateDlg::onRotateX);
    connect(m_boxes[1], qOverload<double>(&Spin::valueChanged), this, &RotateDlg::onRotateY);
    connect(m_boxes[2], qOverload<double>(&Spin::valueChanged), this, &RotateDlg::onRotateZ);
    connect(m_quarterBtns[0], &QPushButton::clicked, this, &RotateDlg::onRotateX);
    connect(m_halfBtns[0], &QPushButton::clicked, this, &RotateDlg::onRotateX);
    connect(m_quarterBtns[1], &QPushButton::clicked, this, &RotateDlg::onRotateY);
    connect(m_halfBtns[1], &QPushButton::clicked, this, &RotateDlg::onRotateY);
    connect(m_quarterBtns[2], &QPushButton::clicked, this, &RotateDlg::onRotateZ);
    connect(m_snapBox, &QCheckBox::toggled, this, &RotateDlg::onSnapChanged);
    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::pickedModelChanged, this, &RotateDlg::onPickedModelChanged);
    connect(graph, &GraphMgr::pickedModelRotated, this, &RotateDlg::onModelUpdated);
}

void RotateDlg::onRotateX() {
    // sender() is set only when a signal invokes this slot. A direct call passes null, which
    // matches no control, so rotateAxis does nothing.
    rotateAxis(0, sender());
}

void RotateDlg::onRotateY() {
    rotateAxis(1, sender());
}

void RotateDlg::onRotateZ() {
    rotateAxis(2, sender());
}

void RotateDlg::rotateAxis(int axis, QObject* from) {
    if (m_updating) {
        return;
    }
    float degrees = 0;
    if (from == m_quarterBtns[axis]) {
        degrees = 90;
    } else if (axis < 2 && from == m_halfBtns[axis]) {
        degrees = 180;
    } else if (from == m_boxes[axis]) {
        // Example: the box goes 0 → 30 (turn 30°, m_last 30), then 30 → 45 (turn 15°).
        // Recommitting an unchanged value gives a difference under 0.01 and no turn.
        const float d = static_cast<float>(m_boxes[axis]->value() - double(m_last[axis]));
        if (std::fabs(d) < 0.01f) {
            return;
        }
        degrees = d;
        m_last[axis] = static_cast<float>(m_boxes[axis]->value());
    } else {
        return;
    }
    const char* keys[] = {"rotate x", "rotate y", "rotate z"};
    editShown(keys[axis], TextId::TitleRotation, [this, axis, degrees] {
        const float* v = kAxes[axis];
        // The flag keeps onPickedModelChanged and onModelUpdated from zeroing the boxes if
        // GraphMgr signals during this call.
        m_updating = true;
        GraphMgr::instance()->rotatePickedModel(v[0], v[1], v[2], degrees);
        m_updating = false;
    });
}

void RotateDlg::onSnapChanged(bool checked) {
    UiStateMgr::instance()->setModelRotateMode(checked ? RotateSurfaceToPlatform : RotateFree,
                                               this);
}

void RotateDlg::resetAngles() {
    m_updating = true;
    for (int i = 0; i < 3; ++i) {
        // setValue emits valueChanged, which the flag makes rotateAxis ignore. Zeroing m_last
        // makes the next typed angle count from 0.
        m_boxes[i]->setValue(0);
        m_last[i] = 0;
    }
    m_updating = false;
}

void RotateDlg::onPickedModelChanged() {
    GraphMgr* graph = GraphMgr::instance();
    // With nothing picked, the boxes keep their angles; the contour check below runs either way.
    if (!m_updating && graph->getPickedModelCnt() > 0) {
        resetAngles();
    }
    const bool contour = graph->getPickedSlcCnt() != 0;
    if (contour == m_contour) {
        return;
    }
    if (contour && m_snapBox->isChecked()) {
        // Unchecking emits toggled, which sets the rotate mode back to free through onSnapChanged.
        m_snapBox->setChecked(false);
    }
    // Only X and Y swap to half turns; Z keeps its box and quarter-turn button.
    for (int i = 0; i < 2; ++i) {
        m_boxes[i]->setEnabled(!contour);
        m_quarterBtns[i]->setVisible(!contour);
        m_halfBtns[i]->setVisible(contour);
    }
    m_snapBox->setEnabled(!contour);
    m_contour = contour;
}

void RotateDlg::onModelUpdated() {
    // A rotation signalled outside this panel's own turn zeroes the angles; one signalled during
    // its own turn is skipped by the flag.
    if (m_updating || GraphMgr::instance()->getPickedModelCnt() == 0) {
        return;
    }
    resetAngles();
}

void RotateDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SideMenuDlg::changeEvent(event);
}
