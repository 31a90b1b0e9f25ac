/*
 * Builds the clip-height control of support editing and keeps its label, slider and field in step.
 * Moving the slider writes the field and clips; finishing an edit moves the slider without its
 * signal and then clips; both paths end in the graph facade's clip plane. The range comes from the
 * models' bounding box, read again on any UI mode change that lands in support mode and on undo or
 * redo, but on undo or redo only when the range moved. Font size and theme set the widths and the
 * label colour.
 */
#include "src/ui/view/HideHeightWgt.h"

#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/DblValidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>
#include <QVector3D>

#include <cmath>

HideHeightWgt::HideHeightWgt(QWidget* parent)
    : QWidget(parent), m_label(new QLabel), m_slider(new QSlider(Qt::Vertical)),
      m_edit(new QLineEdit), m_validator(new DblValidator(this)) {
    m_validator->watch(m_edit);
    m_label->setAlignment(Qt::AlignCenter);
    m_edit->setAlignment(Qt::AlignCenter);
    setupLayout();
    connectEvent();
    UiStateMgr* ui = UiStateMgr::instance();
    onFontSizeChanged(ui->fontSize());
    onUiThemeTypeChanged(ui->uiThemeType());
}

void HideHeightWgt::setupLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(Utils::newCenterWgtsLayout(m_label, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newCenterWgtsLayout(m_slider, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newCenterWgtsLayout(m_edit, QBoxLayout::LeftToRight));
}

void HideHeightWgt::connectEvent() {
    connect(m_slider, &QSlider::valueChanged, this, &HideHeightWgt::onSliderChanged);
    connect(m_edit, &QLineEdit::editingFinished, this, &HideHeightWgt::onEditFinished);
    connect(GraphMgr::instance(), &GraphMgr::undoRedoEdit, this, &HideHeightWgt::onUndoRedo);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::uiModeChanged, this, &HideHeightWgt::updateHeightRange);
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme, QObject*) { onUiThemeTypeChanged(theme); });
}

HideHeightWgt::Range HideHeightWgt::rangeOf(float minZ, float maxZ) {
    // Rounding to hundredths first keeps float noise from adding a step: 12.3000002 gives 1230 →
    // 123.0 → ceil 123 → 12.3, not 12.4; a minZ of 0.046 gives 5 → 0.5 → floor 0 → 0.0.
    const float lowest = std::floor(std::round(minZ * 100.0f) / 10.0f) / 10.0f;
    const float highest = std::ceil(std::round(maxZ * 100.0f) / 10.0f) / 10.0f;
    return {lowest, highest};
}

HideHeightWgt::Range HideHeightWgt::modelRange() const {
    QVector3D min, max;
    GraphMgr::instance()->getModelAabb(min, max, false);
    return rangeOf(min.z(), max.z());
}

void HideHeightWgt::applyRange(const Range& range) {
    // The field accepts only values inside the range, with two decimals.
    m_validator->setRange(range.lowest, range.highest, 2);
    m_label->setText(QStringLiteral("%1mm").arg(range.highest, 0, 'f', 2));
    // A real change of the value hands it to the scene through the slider's
    // signal; the field below only shows it.
    m_slider->setRange(int(std::lround(range.lowest * 10)), int(std::lround(range.highest * 10)));
    m_slider->setValue(m_slider->minimum());
    m_edit->setText(QString::number(range.lowest, 'f', 2));
}

void HideHeightWgt::updateHeightRange() {
    // Outside support mode nothing changes; entering support mode is itself a mode change and
    // refreshes the range.
    if (UiStateMgr::instance()->uiMode() != UiModeSupport) {
        return;
    }
    applyRange(modelRange());
}

void HideHeightWgt::onUndoRedo() {
    if (UiStateMgr::instance()->uiMode() != UiModeSupport) {
        return;
    }
    const Range range = modelRange();
    // An unchanged range, compared to a thousandth of a millimetre with the slider's bounds, keeps
    // the user's current height instead of resetting it to the lowest point.
    if (std::abs(range.lowest - m_slider->minimum() / 10.0) <= 0.001 &&
        std::abs(range.highest - m_slider->maximum() / 10.0) <= 0.001) {
        return;
    }
    applyRange(range);
}

void HideHeightWgt::onSliderChanged(int value) {
    // A slider value of 57 writes "5.70"; QString::number always writes '.', so the C locale reads
    // it back.
    m_edit->setText(QString::number(value / 10.0, 'f', 2));
    clipAt(QLocale::c().toFloat(m_edit->text()));
}

void HideHeightWgt::onEditFinished() {
    const double height = QLocale::c().toDouble(m_edit->text());
    {
        // Blocked so onSliderChanged does not rewrite the field in tenths: 5.73 puts the slider at
        // 57, while the field keeps 5.73 and the clip gets 5.73.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(int(std::lround(height * 10)));
    }
    clipAt(float(height));
}

void HideHeightWgt::clipAt(float height) {
    GraphMgr::instance()->setClipPlane(height);
}

void HideHeightWgt::onFontSizeChanged(int size) {
    static const int labelWidths[] = {66, 84, 118};
    static const int editWidths[] = {52, 64, 90};
    // Any size other than small or middle uses the large widths; the size itself indexes the
    // tables.
    const int i = size == FontSmall || size == FontMiddle ? size : FontLarge;
    m_label->setFixedWidth(labelWidths[i]);
    m_edit->setFixedWidth(editWidths[i]);
    // The whole widget is as wide as its label.
    setFixedWidth(labelWidths[i]);
}

void HideHeightWgt::onUiThemeTypeChanged(int theme) {
    // Every theme other than light gets a white label.
    m_label->setStyleSheet(theme != ThemeLight ? QStringLiteral("color: white;")
                                               : QStringLiteral("color: #333333;"));
}
