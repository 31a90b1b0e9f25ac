/*
 * Builds the scale panel and turns edits of its size and percentage boxes into scale factors for
 * the picked models. scaleAxis derives a factor relative to the current size or percentage and
 * applies it, uniformly or on one axis, through editShown. m_percents accumulates the same factors
 * for when GraphMgr reports no shared scale. Once connected, the boxes are written only by
 * updateSpinVal, each time under m_updating, so the valueChanged that setValue emits never scales
 * again.
 */
#include "src/ui/view/ScaleDlg.h"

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
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Millimetres to inches, 1/25.4.
constexpr float kInchPerMm = 0.03937008f;
// The smallest size change worth scaling for, in millimetres; scaleAxis converts it to the shown
// unit.
constexpr float kMinChangeMm = 0.001f;

} // namespace

ScaleDlg::ScaleDlg(QWidget* parent) : SideMenuDlg(parent, true) {
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = makeAxisLabel(i);
        m_sizeBoxes[i] = new DblNumberBox;
        m_percentBoxes[i] = new DblNumberBox;
    }
    m_uniformBox = new QCheckBox;
    m_inchBox = new QCheckBox;
    m_maximumBtn = new QPushButton;
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void ScaleDlg::initialize() {
    for (int i = 0; i < 3; ++i) {
        for (QDoubleSpinBox* box : {m_sizeBoxes[i], m_percentBoxes[i]}) {
            box->setKeyboardTracking(false);
            box->setMinimumWidth(112);
        }
        m_sizeBoxes[i]->setRange(0.01, 9999);
        m_percentBoxes[i]->setRange(0.01, 99999);
        m_percentBoxes[i]->setSuffix("%");
        m_percentBoxes[i]->setValue(100);
    }
    m_uniformBox->setChecked(true);
    m_inchBox->setChecked(false);
    m_maximumBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
}

void ScaleDlg::translate() {
    setTitle(TextMgr::get(TextId::TitleScale));
    m_uniformBox->setText(TextMgr::get(TextId::DlgUniformScaling));
    m_inchBox->setText(TextMgr::get(TextId::ToolInches));
    m_maximumBtn->setText(TextMgr::get(TextId::ToolMaximum));
    showSizeUnit();
}

void ScaleDlg::showSizeUnit() {
    const QString suffix = m_inchBox->isChecked() ? TextMgr::get(TextId::ToolInch) : "mm";
    for (QDoubleSpinBox* box : m_sizeBoxes) {
        box->setSuffix(suffix);
    }
}

void ScaleDlg::setupLayout() {
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignHCenter);
    grid->setSpacing(12);
    grid->setRowMinimumHeight(3, 8);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(m_sizeBoxes[i], i, 2);
        grid->addWidget(m_percentBoxes[i], i, 3);
    }
    grid->addWidget(m_uniformBox, 4, 0, 1, 4);
    grid->addWidget(m_inchBox, 5, 0, 1, 4);
    auto* layout = new QVBoxLayout(concentWidget());
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addLayout(grid);
    layout->addSpacing(32);
    layout->addWidget(m_maximumBtn, 0, Qt::AlignHCenter);
}

void ScaleDlg::connectEvent() {
    using Spin = QDoubleSpinBox;
    // Member pointers indexed by axis let both boxes of an axis connect to its handler in one
    // loop.
    void (ScaleDlg::*handlers[3])() = {&ScaleDlg::onScaleX, &ScaleDlg::onScaleY,
                                       &ScaleDlg::onScaleZ};
    for (int i = 0; i < 3; ++i) {
        connect(m_sizeBoxes[i], qOverload<double>(&Spin::valueChanged), this, handlers[i]);
        connect(m_percentBoxes[i], qOverload<double>(&Spin::valueChanged), this, handlers[i]);
    }
    connect(m_inchBox, &QCheckBox::toggled, this, &ScaleDlg::onInchMmChanged);
    GraphMgr* graph = GraphMgr::instance();
    connect(m_maximumBtn, &QPushButton::clicked, this, &ScaleDlg::onMaximum);
    connect(graph, &GraphMgr::pickedModelChanged, this, &ScaleDlg::onModelUpdated);
    // A new pick and a scale made elsewhere both reset the percentages through onModelUpdated.
    connect(graph, &GraphMgr::pickedModelScaled, this, &ScaleDlg::onModelUpdated);
    connect(UiStateMgr::instance(), &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode) { onUiModeChanged(mode, lastMode); });
}

float ScaleDlg::getSizeFactor() const {
    return m_inchBox->isChecked() ? kInchPerMm : 1.0f;
}

float ScaleDlg::factorForSize(double typed, float pickedSize, float sizeFactor) {
    // Example: typing 50 mm over a 25 mm extent gives 2. In inches, a 25.4 mm extent shows as 1.0,
    // so typing 2 gives about 2. A zero extent gives an infinite or NaN quotient, returned as 0.
    const float a = static_cast<float>(typed) / (pickedSize * sizeFactor);
    return std::isfinite(a) && a > 0 ? a : 0;
}

void ScaleDlg::onScaleX() {
    scaleAxis(0, sender());
}

void ScaleDlg::onScaleY() {
    scaleAxis(1, sender());
}

void ScaleDlg::onScaleZ() {
    scaleAxis(2, sender());
}

void ScaleDlg::scaleAxis(int axis, QObject* from) {
    if (m_updating) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    float a = 1;
    if (from == m_sizeBoxes[axis]) {
        float size[3];
        if (!graph->getPickedModelSize(size[0], size[1], size[2])) {
            return;
        }
        a = factorForSize(m_sizeBoxes[axis]->value(), size[axis], getSizeFactor());
    } else if (from == m_percentBoxes[axis]) {
        // The factor is relative to what the box showed: typing 150 over a shown 100 gives 1.5.
        a = static_cast<float>(m_percentBoxes[axis]->value()) / shownPercent(axis);
    }
    if (a == 0) {
        showScene(); // nothing scales: the box shows the models as they are again
        return;
    }
    // The change in shown units is |1 - a| times the size box's value. A sender matching neither
    // box leaves a at 1 and the change at 0, so nothing happens. Typing 100.001 % on a 20 mm model
    // is likewise dropped, as its change is only 0.0002 mm.
    const float change = std::fabs(1 - a) * static_cast<float>(m_sizeBoxes[axis]->value());
    if (change < kMinChangeMm * getSizeFactor()) {
        return;
    }
    // Read now and captured, so the scale applied matches the check box at the time of the edit.
    const bool uniform = m_uniformBox->isChecked();
    const char* keys[] = {"scale x", "scale y", "scale z"};
    editShown(keys[axis], TextId::TitleScale, [this, axis, a, uniform] {
        m_updating = true;
        if (uniform) {
            GraphMgr::instance()->scalePickedModel(a, a, a);
            for (float& p : m_percents) {
                p *= a;
            }
        } else {
            float f[3] = {1, 1, 1};
            f[axis] = a;
            GraphMgr::instance()->scalePickedModel(f[0], f[1], f[2]);
            m_percents[axis] *= a;
        }
        // Rereading from the scene replaces the typed value with the size and percentage actually
        // reached.
        updateSpinVal();
        m_updating = false;
    });
}

float ScaleDlg::maximumFactor(const float before[3], const float after[3]) {
    // The models grow uniformly: their longest side tells by how much, also
    // for a flat model with no extent along one axis.
    int longest = 0;
    for (int i = 1; i < 3; ++i) {
        if (before[i] > before[longest]) {
            longest = i;
        }
    }
    // Example: before {10, 20, 0} and after {15, 30, 0}, Y is longest and the factor is 1.5.
    // All-zero sizes give NaN, returned as 1.
    const float a = after[longest] / before[longest];
    return std::isfinite(a) && a > 0 ? a : 1;
}

void ScaleDlg::onMaximum() {
    if (m_updating) {
        return;
    }
    pressShown("maximum", TextId::ToolMaximum, [this] { maximize(); });
}

void ScaleDlg::maximize() {
    GraphMgr* graph = GraphMgr::instance();
    float before[3];
    // Without a picked size nothing is maximized and the percentages stay.
    if (!graph->getPickedModelSize(before[0], before[1], before[2])) {
        return;
    }
    // The percentages go on from where they were, as for a typed scale.
    m_updating = true;
    // The flag is already set, so a pickedModelScaled signal during this call does not reset the
    // percentages through onModelUpdated.
    graph->maximizePickedModel();
    float after[3];
    // If the size can't be read afterwards, the percentages stay but the boxes are still
    // refreshed.
    if (graph->getPickedModelSize(after[0], after[1], after[2])) {
        const float a = maximumFactor(before, after);
        for (float& p : m_percents) {
            p *= a;
        }
    }
    updateSpinVal();
    m_updating = false;
}

float ScaleDlg::shownPercent(int axis) const {
    float scale[3];
    if (GraphMgr::instance()->getPickedModelScale(scale[0], scale[1], scale[2])) {
        return scale[axis] * 100;
    }
    return m_percents[axis];
}

void ScaleDlg::updateSpinVal() {
    float size[3];
    // Without a picked size, the size boxes keep their values; the percentages are still written.
    const bool sized = GraphMgr::instance()->getPickedModelSize(size[0], size[1], size[2]) != 0;
    const float factor = getSizeFactor();
    for (int i = 0; i < 3; ++i) {
        if (sized) {
            m_sizeBoxes[i]->setValue(size[i] * factor);
        }
        m_percentBoxes[i]->setValue(shownPercent(i));
    }
}

void ScaleDlg::showScene() {
    m_updating = true;
    updateSpinVal();
    m_updating = false;
}

void ScaleDlg::onInchMmChanged() {
    // The suffix changes first, then the values are reread in the new unit, so 25.4 mm becomes 1
    // in.
    showSizeUnit();
    showScene();
}

void ScaleDlg::resetFromScene() {
    for (float& p : m_percents) {
        p = 100;
    }
    showScene();
}

void ScaleDlg::onModelUpdated() {
    if (m_updating || GraphMgr::instance()->getPickedModelCnt() == 0) {
        return;
    }
    resetFromScene();
}

void ScaleDlg::onUiModeChanged(int mode, int lastMode) {
    // Entering mode 0 rereads the scene unless the previous mode was 1; onModelUpdated's own
    // checks still apply.
    if (mode == 0 && lastMode != 1) {
        onModelUpdated();
    }
}

void ScaleDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SideMenuDlg::changeEvent(event);
}
