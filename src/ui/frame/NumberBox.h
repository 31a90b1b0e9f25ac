#pragma once

#include "src/ui/frame/PendingEdit.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <utility>

class QObject;

// A spin box that reads what the user types the way every number field of
// the window does (NumberText): the point and the decimal mark of the
// interface language both count as the decimal mark, and nothing typed is
// dropped while typing. Typing changes no value: the value in force stays
// until the edit ends (Enter, or the focus leaving the field) or a step is
// taken (arrow keys, the wheel, the arrow buttons), so nothing that follows
// the box acts on a half-typed number. When the edit ends, a number beyond
// the range is set to the nearest end of it, one with more decimals than the
// box keeps is rounded, and anything that is no number leaves the value in
// force at the edit's start; each time a note under the field (FieldNote)
// says which value is used, and the field shows it. A step taken while the
// text would be so corrected is that correction, with its note, and no step
// yet. Whatever else acts on the window ends the edit first (PendingEdit).
// Escape, and hiding the box, drop what was typed: the value in force stays.
// Ranges, steps, decimals and values set by the program behave as in the
// toolkit's box.
//
// `Spin` is QDoubleSpinBox or QSpinBox.
template <class Spin>
class NumberBox : public Spin, public EditEnding {
public:
    using Value = decltype(std::declval<const Spin&>().value());

    explicit NumberBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    Value valueFromText(const QString& text) const override;

    // The note the last ended edit brought; empty when it was taken as typed.
    const QString& notice() const { return m_notice; }
    // A suffix that describes the value shown (a layer's height after its
    // number) rather than naming its unit: the note tells the range's ends
    // without it, as it would not fit them.
    void setSuffixDescribesValue(bool describes) { m_suffixDescribesValue = describes; }

    bool endEdit() override;
    void dropEdit() override;

    // A step starts from the value in force: a text that ending the edit
    // would correct is corrected instead, with its note.
    void stepBy(int steps) override;

protected:
    // Both ways while such a text waits, even at an end of the range.
    QAbstractSpinBox::StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Outcome { Nothing, Taken, Rounded, Limited, Refused };
    static bool corrects(Outcome outcome);

    // What ending the edit now does with the text in the field.
    Outcome pending() const;
    void keepValueIf(Outcome outcome);
    void tell(Outcome outcome);
    QString body(const QString& text) const;
    double rounded(double value) const;
    Value bounded(double value) const;

    QString m_notice;
    bool m_suffixDescribesValue = false;
};

using DblNumberBox = NumberBox<QDoubleSpinBox>;
using IntNumberBox = NumberBox<QSpinBox>;

extern template class NumberBox<QDoubleSpinBox>;
extern template class NumberBox<QSpinBox>;
