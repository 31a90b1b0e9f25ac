/*
 * Builds the move panel: three number boxes for X, Y and Z and two buttons. A typed value goes
 * through moveAxis and moveTo, which turn it into a delta on one axis and ask GraphMgr to move the
 * picked models. Pick changes and moves come back through onModelUpdated, which writes the boxes.
 * m_updating is set in both directions, so writing a box does not start a move and a move's own
 * notification does not rewrite the boxes. The Z box is disabled while the picked models have
 * supports.
 */
#include "src/ui/view/MoveDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/AxisLabel.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

MoveDlg::MoveDlg(QWidget* parent) : SideMenuDlg(parent, true) {
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = makeAxisLabel(i);
        m_boxes[i] = new DblNumberBox;
    }
    m_platformBtn = new QPushButton;
    m_centerBtn = new QPushButton;
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void MoveDlg::initialize() {
    for (int i = 0; i < 3; ++i) {
        QDoubleSpinBox* box = m_boxes[i];
        box->setMinimumWidth(130);
        box->setRange(-9999, 9999);
        box->setSuffix("mm");
        // Without keyboard tracking, valueChanged fires on Enter, focus loss or a step, not on
        // each keystroke, so typing 120 does not move the models to 1 and 12 first.
        box->setKeyboardTracking(false);
    }
    m_platformBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_centerBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
}

void MoveDlg::translate() {
    setTitle(TextMgr::get(TextId::TitleMove));
    m_platformBtn->setText(TextMgr::get(TextId::ToolOnPlatform));
    m_centerBtn->setText(TextMgr::get(TextId::ToolCenter));
}

void MoveDlg::setupLayout() {
    auto* layout = new QVBoxLayout(concentWidget());
    layout->setContentsMargins(20, 20, 20, 20);
    auto* axes = new QGridLayout;
    axes->setAlignment(Qt::AlignHCenter);
    axes->setHorizontalSpacing(24);
    axes->setVerticalSpacing(12);
    for (int i = 0; i < 3; ++i) {
        axes->addWidget(m_labels[i], i, 0);
        axes->addWidget(m_boxes[i], i, 1);
    }
    layout->addLayout(axes);
    layout->addSpacing(20);
    auto* buttons = new QGridLayout;
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->addWidget(m_platformBtn, 0, 0);
    buttons->addWidget(m_centerBtn, 1, 0);
    layout->addLayout(buttons);
}

void MoveDlg::connectEvent() {
    using Spin = QDoubleSpinBox;
    connect(m_boxes[0], qOverload<double>(&Spin::valueChanged), this, &MoveDlg::onMoveX);
    connect(m_boxes[1], qOverload<double>(&Spin::valueChanged), this, &MoveDlg::onMoveY);
    connect(m_boxes[2], qOverload<double>(&Spin::valueChanged), this, &MoveDlg::onMoveZ);
    GraphMgr* graph = GraphMgr::instance();
    connect(m_centerBtn, &QPushButton::clicked, this, [this, graph] {
        pressShown("center", TextId::ToolCenter, [graph] { graph->centerPickedModel(); });
    });
    connect(m_platformBtn, &QPushButton::clicked, this, [this, graph] {
        pressShown("on platform", TextId::ToolOnPlatform,
                   [graph] { graph->onPlatformPickedModel(); });
    });
    connect(graph, &GraphMgr::pickedModelChanged, this, &MoveDlg::onModelUpdated);
    // Only a pick change can change the support count, so only it rechecks the Z box; a move just
    // refreshes the values.
    connect(graph, &GraphMgr::pickedModelChanged, this, &MoveDlg::onUpdatedZSpin);
    connect(graph, &GraphMgr::pickedModelMoved, this, &MoveDlg::onModelUpdated);
    connect(UiStateMgr::instance(), &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode) { onUiModeChanged(mode, lastMode); });
}

void MoveDlg::onMoveX() {
    moveAxis(0);
}

void MoveDlg::onMoveY() {
    moveAxis(1);
}

void MoveDlg::onMoveZ() {
    moveAxis(2);
}

void MoveDlg::moveAxis(int axis) {
    // Set while onModelUpdated writes the boxes, whose valueChanged would otherwise start a move
    // back to the same place.
    if (m_updating) {
        return;
    }
    // The target is read now and captured, so the deferred move uses the value that was entered.
    const double target = m_boxes[axis]->value();
    const char* keys[] = {"move x", "move y", "move z"};
    editShown(keys[axis], TextId::TitleMove, [this, axis, target] { moveTo(axis, target); });
}

void MoveDlg::moveTo(int axis, double target) {
    float pos[3];
    if (!GraphMgr::instance()->getPickedModelPos(pos[0], pos[1], pos[2])) {
        return;
    }
    // With x at 10.0 and a target of 25.5, d is 15.5 and the delta is (15.5, 0, 0).
    const double d = target - static_cast<double>(pos[axis]);
    // Differences under 0.001 are dropped, so entering the value the models already have issues no
    // move.
    if (std::fabs(d) < 0.001f) {
        return;
    }
    float delta[3] = {0, 0, 0};
    delta[axis] = static_cast<float>(d);
    // Blocks onModelUpdated during the move, so the boxes are not rewritten while the user is
    // editing one.
    m_updating = true;
    GraphMgr::instance()->movePickedModel(delta[0], delta[1], delta[2]);
    m_updating = false;
}

void MoveDlg::onModelUpdated() {
    GraphMgr* graph = GraphMgr::instance();
    // With no picked models, the boxes keep their last values.
    if (m_updating || graph->getPickedModelCnt() == 0) {
        return;
    }
    float pos[3];
    if (!graph->getPickedModelPos(pos[0], pos[1], pos[2])) {
        return;
    }
    m_updating = true;
    for (int i = 0; i < 3; ++i) {
        m_boxes[i]->setValue(pos[i]);
    }
    m_updating = false;
}

void MoveDlg::onUpdatedZSpin() {
    // Z stays editable only while the picked models have no supports.
    m_boxes[2]->setEnabled(GraphMgr::instance()->getPickedModelSupportCnt() == 0);
}

void MoveDlg::onUiModeChanged(int mode, int lastMode) {
    // Only a switch into mode 0 refreshes the panel: positions unless the last mode was 1, and the
    // Z box only when it was 2.
    if (mode != 0) {
        return;
    }
    if (lastMode != 1) {
        onModelUpdated();
    }
    if (lastMode == 2) {
        onUpdatedZSpin();
    }
}

void MoveDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SideMenuDlg::changeEvent(event);
}
