/*
 * Keeps a reset mark's visibility in step with its control. The constructor styles and hides the
 * mark, then wires its click to doReset and the control's own change signal to updateVisible. Each
 * setter stores one input (the reference, the custom flag or the in-force flag) and re-evaluates
 * at once, so the setters may come in any order. updateVisible picks a comparison by the control's
 * concrete type, and showIfDiffers combines the result with the two flags. doReset writes the
 * reference into the control, whose change signal then re-evaluates the mark.
 */
#include "src/ui/slice/SliceCfgResetBtn.h"

#include "src/back/SliceProfile.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>
#include <cmath>

// The mark gets no parent here. m_control is a QPointer, so a destroyed control reads as null and
// the casts below then match nothing.
SliceCfgResetBtn::SliceCfgResetBtn(QWidget* control) : QPushButton(nullptr), m_control(control) {
    initialize();
    connectEvent();
}

SliceCfgResetBtn::~SliceCfgResetBtn() = default;

void SliceCfgResetBtn::initialize() {
    setStyleSheet(
        StyleSheetMgr::buttonImg(":/slice-reset", ":/slice-resetHover", ":/slice-resetPress"));
    // Starts hidden; the setters' re-evaluation decides when it first shows.
    hide();
}

void SliceCfgResetBtn::connectEvent() {
    connect(this, &QPushButton::clicked, this, &SliceCfgResetBtn::doReset);
    QWidget* control = m_control;
    if (!control) {
        return;
    }
    // The argument of the signal is ignored: the mark reads the control.
    auto reevaluate = [this]() { updateVisible(); };
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // The control is the context object, so the connection ends when the control is destroyed.
        connect(box, &QAbstractButton::toggled, box, reevaluate);
    } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
        connect(choice, QOverload<int>::of(&QComboBox::currentIndexChanged), choice, reevaluate);
    } else if (auto* number = qobject_cast<QDoubleSpinBox*>(control)) {
        connect(number, QOverload<double>::of(&QDoubleSpinBox::valueChanged), number, reevaluate);
    } else if (auto* list = qobject_cast<SliceRangeCfgWgt*>(control)) {
        connect(list, &SliceRangeCfgWgt::itemCountChanged, list, reevaluate);
    }
}

void SliceCfgResetBtn::doReset() {
    QWidget* control = m_control;
    // A range list is reset even while m_value is null, since its reference is held apart in
    // m_rangeValue.
    if (auto* list = qobject_cast<SliceRangeCfgWgt*>(control)) {
        list->setCfg(m_rangeValue);
        return;
    }
    // An unset QVariant means no reference was given, so nothing is written.
    if (m_value.isNull() || !control) {
        return;
    }
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(m_value.toBool());
    } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
        const int index =
            choice->findData(m_value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // No item carries the reference: selecting nothing would show an
        // empty choice that reads back as a value the user never saw.
        if (index >= 0) {
            choice->setCurrentIndex(index);
        }
    } else if (auto* number = qobject_cast<QDoubleSpinBox*>(control)) {
        // The float reference is widened to double. The spin box may still clamp it to its range
        // or round it to its decimals.
        number->setValue(double(m_value.toFloat()));
    }
}

void SliceCfgResetBtn::setVal(const QVariant& value) {
    m_value = value;
    // Re-evaluates now, so the mark matches the new reference without waiting for the control to
    // change.
    updateVisible();
}

void SliceCfgResetBtn::setVal(const SliceRangeCfgs& value) {
    m_rangeValue = value;
    updateVisible();
}

void SliceCfgResetBtn::setCustom(bool custom) {
    m_custom = custom;
    updateVisible();
}

void SliceCfgResetBtn::setValid(bool valid) {
    m_valid = valid;
    updateVisible();
}

void SliceCfgResetBtn::updateVisible() {
    QWidget* control = m_control;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        updateVisible(box);
    } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
        updateVisible(choice);
    } else if (auto* number = qobject_cast<QDoubleSpinBox*>(control)) {
        updateVisible(number);
    } else if (auto* list = qobject_cast<SliceRangeCfgWgt*>(control)) {
        updateVisible(list);
    }
}

void SliceCfgResetBtn::updateVisible(QCheckBox* box) {
    showIfDiffers(box->isChecked() != m_value.toBool());
}

void SliceCfgResetBtn::updateVisible(QComboBox* box) {
    showIfDiffers(box->currentData(Qt::UserRole) != m_value);
}

void SliceCfgResetBtn::updateVisible(QDoubleSpinBox* box) {
    // Compared in float, as the reference is held, so a value the spin box rounded to double still
    // matches.
    showIfDiffers(numbersDiffer(float(box->value()), m_value.toFloat()));
}

void SliceCfgResetBtn::updateVisible(SliceRangeCfgWgt* list) {
    SliceRangeCfgs shown;
    list->getCfg(shown);
    showIfDiffers(!SliceProfile::isEqualRangeCfgs(shown, m_rangeValue));
}

bool SliceCfgResetBtn::numbersDiffer(float shown, float reference) {
    if (std::isnan(shown) || std::isnan(reference)) {
        return true;
    }
    // The gap is scaled instead of the tolerance. For reference 0.2, shown 0.2000001 gives gap
    // 0.01, not above 0.2, so they are equal; shown 0.21 gives gap 1000, so they differ. With a 0
    // on either side the bound is 0, so any nonzero gap differs.
    const float gap = std::fabs(shown - reference) * 100000.0f;
    return gap > std::min(std::fabs(shown), std::fabs(reference));
}

void SliceCfgResetBtn::showIfDiffers(bool differs) {
    // All three must hold. A setter that turns custom on or validity off hides the mark at once,
    // whatever the values.
    setVisible(!m_custom && m_valid && differs);
}
