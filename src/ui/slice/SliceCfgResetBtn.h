#pragma once

#include "src/back/SliceRangeCfg.h"

#include <QPointer>
#include <QPushButton>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class SliceRangeCfgWgt;

// The mark beside a settings control: shown exactly while the control's value
// differs from a reference (and the row is in force and no custom profile is
// shown); a click puts the reference back.
//
// The control is recorded, not owned, and does not become the parent; the
// page's layout gives the mark its parent. Controls it understands, in this
// order: check box, choice (a combo box whose items carry their values as
// item data), number box (double spin box), range list. For any other
// control the mark never shows and resets nothing.
class SliceCfgResetBtn : public QPushButton {
    Q_OBJECT

public:
    explicit SliceCfgResetBtn(QWidget* control);
    ~SliceCfgResetBtn() override;

    QWidget* control() const { return m_control; }
    const QVariant& value() const { return m_value; }
    const SliceRangeCfgs& rangeValue() const { return m_rangeValue; }
    bool isCustom() const { return m_custom; }
    bool isValid() const { return m_valid; }

    void initialize();
    void connectEvent();
    // Puts the reference into the control; the control's change signal then
    // re-evaluates the mark. A null reference resets nothing; a choice none
    // of whose items carries the reference is left as it is.
    void doReset();

    // The reference for a check box (bool), a choice (its item data's type)
    // or a number box (float, a ratio shown in percent times 100).
    void setVal(const QVariant& value);
    // The reference of a range list.
    void setVal(const SliceRangeCfgs& value);
    void setCustom(bool custom);
    void setValid(bool valid);

    void updateVisible();
    void updateVisible(QCheckBox* box);
    void updateVisible(QComboBox* box);
    void updateVisible(QDoubleSpinBox* box);
    void updateVisible(SliceRangeCfgWgt* list);

    // Single precision, as the profile holds its numbers: values within
    // 1/100000 of the smaller magnitude are equal, 0 equals only 0, and a NaN
    // differs from everything.
    static bool numbersDiffer(float shown, float reference);

private:
    void showIfDiffers(bool differs);

    QPointer<QWidget> m_control;
    QVariant m_value;
    SliceRangeCfgs m_rangeValue;
    bool m_custom = false;
    bool m_valid = true;
};
