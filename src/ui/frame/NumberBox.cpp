#include "src/ui/frame/NumberBox.h"

#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/NumberField.h"
#include "src/ui/frame/NumberText.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

template <class Spin>
constexpr bool kWhole = std::is_same_v<Spin, QSpinBox>;

template <class Spin>
int decimalsOf(const Spin& box) {
    if constexpr (kWhole<Spin>) {
        return 0;
    } else {
        return box.decimals();
    }
}

} // namespace

template <class Spin>
NumberBox<Spin>::NumberBox(QWidget* parent) : Spin(parent) {
    // The value changes when the edit ends, never with each keystroke: the
    // first characters of "1e3" or "2.5.1" are a number the user never meant.
    this->setKeyboardTracking(false);
    // Typing again takes the last note away; the edit is the window's
    // pending one.
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_notice.clear();
        FieldNote::dismiss(this);
        PendingEdit::begin(this, this, this);
    });
}

template <class Spin>
QString NumberBox<Spin>::body(const QString& text) const {
    QString t = text;
    const QString prefix = this->prefix();
    const QString suffix = this->suffix();
    if (!prefix.isEmpty() && t.startsWith(prefix)) {
        t.remove(0, prefix.size());
    }
    if (!suffix.isEmpty() && t.endsWith(suffix)) {
        t.chop(suffix.size());
    }
    return t;
}

template <class Spin>
double NumberBox<Spin>::rounded(double value) const {
    // As the box keeps a value: whole, or to its decimals.
    const double step = std::pow(10.0, decimalsOf<Spin>(*this));
    const double r = std::round(value * step) / step;
    return std::isfinite(r) ? r : value;
}

template <class Spin>
typename NumberBox<Spin>::Value NumberBox<Spin>::bounded(double value) const {
    const double v = std::clamp(rounded(value), double(this->minimum()), double(this->maximum()));
    return static_cast<Value>(v);
}

template <class Spin>
QValidator::State NumberBox<Spin>::validate(QString& input, int& /*pos*/) const {
    const std::optional<double> number =
        NumberText::read(body(input), NumberText::decimalMarks(this->locale()));
    if (number) {
        const double v = rounded(*number);
        if (v >= double(this->minimum()) && v <= double(this->maximum())) {
            return QValidator::Acceptable;
        }
    }
    // Never Invalid: a character the box would refuse is never dropped
    // from what the user typed; ending the edit settles the text.
    return QValidator::Intermediate;
}

template <class Spin>
void NumberBox<Spin>::fixup(QString& input) const {
    const std::optional<double> number =
        NumberText::read(body(input), NumberText::decimalMarks(this->locale()));
    if (!number) {
        return; // the box keeps its value
    }
    input = this->prefix() + this->textFromValue(bounded(*number)) + this->suffix();
}

template <class Spin>
typename NumberBox<Spin>::Value NumberBox<Spin>::valueFromText(const QString& text) const {
    const std::optional<double> number =
        NumberText::read(body(text), NumberText::decimalMarks(this->locale()));
    if (!number) {
        return this->value();
    }
    return bounded(*number);
}

template <class Spin>
bool NumberBox<Spin>::corrects(Outcome outcome) {
    return outcome == Outcome::Rounded || outcome == Outcome::Limited ||
           outcome == Outcome::Refused;
}

template <class Spin>
typename NumberBox<Spin>::Outcome NumberBox<Spin>::pending() const {
    const QString text = this->lineEdit()->displayText();
    if (text == this->prefix() + this->textFromValue(this->value()) + this->suffix()) {
        return Outcome::Nothing;
    }
    const QString marks = NumberText::decimalMarks(this->locale());
    QString copy = text;
    int pos = 0;
    if (validate(copy, pos) == QValidator::Acceptable) {
        return NumberText::decimalsIn(body(text), marks) > decimalsOf<Spin>(*this)
                   ? Outcome::Rounded
                   : Outcome::Taken;
    }
    const bool number = NumberText::read(body(text), marks).has_value();
    return number ? Outcome::Limited : Outcome::Refused;
}

template <class Spin>
void NumberBox<Spin>::keepValueIf(Outcome outcome) {
    // What is no number leaves the value as it was, also in a box that
    // corrects to the nearest value (which would take the range's end
    // nearest to 0).
    if (outcome == Outcome::Refused) {
        this->lineEdit()->setText(this->prefix() + this->textFromValue(this->value()) +
                                  this->suffix());
    }
}

template <class Spin>
void NumberBox<Spin>::tell(Outcome outcome) {
    if (outcome == Outcome::Nothing) {
        return;
    }
    const auto shown = [this](Value v) {
        return this->prefix() + this->textFromValue(v) + this->suffix();
    };
    const FieldNote::Number number = outcome == Outcome::Taken     ? FieldNote::Number::Taken
                                     : outcome == Outcome::Rounded ? FieldNote::Number::Rounded
                                     : outcome == Outcome::Limited ? FieldNote::Number::Limited
                                                                   : FieldNote::Number::Refused;
    const auto end = [this, &shown](Value v) {
        return m_suffixDescribesValue ? this->prefix() + this->textFromValue(v) : shown(v);
    };
    m_notice = FieldNote::tellNumber(this, number, end(this->minimum()), end(this->maximum()),
                                     shown(this->value()));
}

template <class Spin>
bool NumberBox<Spin>::endEdit() {
    const Outcome outcome = pending();
    if (outcome == Outcome::Nothing) {
        return false;
    }
    keepValueIf(outcome);
    this->interpretText();
    tell(outcome);
    return corrects(outcome);
}

template <class Spin>
void NumberBox<Spin>::dropEdit() {
    if (pending() != Outcome::Nothing) {
        this->lineEdit()->setText(this->prefix() + this->textFromValue(this->value()) +
                                  this->suffix());
    }
}

template <class Spin>
void NumberBox<Spin>::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // What was typed goes; the Escape goes on to the window (a dialog
        // closes as it would with nothing typed).
        dropEdit();
        Spin::keyPressEvent(event);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Outcome outcome = enter ? pending() : Outcome::Nothing;
    if (enter) {
        keepValueIf(outcome);
    }
    Spin::keyPressEvent(event);
    tell(outcome);
    if (corrects(outcome)) {
        // The corrected value is for the user to see first: the Enter goes
        // no further (a dialog's default button stays unpressed).
        event->accept();
    }
}

template <class Spin>
void NumberBox<Spin>::focusOutEvent(QFocusEvent* event) {
    const Outcome outcome = pending();
    keepValueIf(outcome);
    Spin::focusOutEvent(event);
    tell(outcome);
    if (corrects(outcome) && event->reason() == Qt::MouseFocusReason) {
        // The press that took the focus acts on a value the user has not
        // seen yet: it is held.
        PendingEdit::heldPressAfter(this);
    }
}

template <class Spin>
void NumberBox<Spin>::hideEvent(QHideEvent* event) {
    // A box that goes out of sight with an edit the user never ended drops
    // it, as Escape does: nothing typed takes effect unseen. (The window
    // system's hiding of a minimised window is no such end.)
    if (!event->spontaneous()) {
        dropEdit();
    }
    Spin::hideEvent(event);
}

template <class Spin>
void NumberBox<Spin>::stepBy(int steps) {
    // A step after a text the box would correct first makes that correction
    // and tells it, as ending the edit would; the next step starts from the
    // value shown.
    if (corrects(pending())) {
        endEdit();
        return;
    }
    Spin::stepBy(steps);
}

template <class Spin>
QAbstractSpinBox::StepEnabled NumberBox<Spin>::stepEnabled() const {
    if (corrects(pending())) {
        return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    }
    return Spin::stepEnabled();
}

template class NumberBox<QDoubleSpinBox>;
template class NumberBox<QSpinBox>;
