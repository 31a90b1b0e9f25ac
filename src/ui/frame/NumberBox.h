#pragma once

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
// says which value is used, and the field shows it. Ranges, steps, decimals
// and values set by the program behave as in the toolkit's box.
//
// `Spin` is QDoubleSpinBox or QSpinBox.
template <class Spin>
class NumberBox : public Spin {
public:
    using Value = decltype(std::declval<const Spin&>().value());

    explicit NumberBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    Value valueFromText(const QString& text) const override;

    // The note the last ended edit brought; empty when it was taken as typed.
    const QString& notice() const { return m_notice; }

    // True, once, when the last ended edit was corrected as a mouse press
    // moved the focus to `target`: the click on `target` then acts on a
    // value the user has not seen yet, and its owner lets it pass.
    bool takeCorrectionFor(const QObject* target);

    // A step starts from the value in force: a text that is no number is
    // dropped first.
    void stepBy(int steps) override;

protected:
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
    const QObject* m_correctedFor = nullptr;
};

using DblNumberBox = NumberBox<QDoubleSpinBox>;
using IntNumberBox = NumberBox<QSpinBox>;

// True, once, when `box` is a number box, or a line edit whose validator
// watches it (NumberField), whose last ended edit was corrected as a mouse
// press on `target` took the focus from it (takeCorrectionFor).
bool takeNumberCorrection(QWidget* box, const QObject* target);

extern template class NumberBox<QDoubleSpinBox>;
extern template class NumberBox<QSpinBox>;
