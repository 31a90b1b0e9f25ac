/*
 * Hands judging, text writing and a watched field's events to NumberField, and adds the range and
 * the rounding of the integer base.
 */
#include "src/ui/frame/IntValidator.h"

#include <cmath>

IntValidator::IntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent), NumberField(this) {}

QValidator::State IntValidator::validate(QString& input, int& /*pos*/) const {
    return judge(input);
}

void IntValidator::fixup(QString& input) const {
    const double value = numberIn(input).value_or(0.0);
    if (value > top()) {
        input = QString::number(top());
    } else if (value < bottom()) {
        input = QString::number(bottom());
    } else {
        // A text within the range is written anew from its number, so "007" becomes "7".
        input = QString::number(value, 'g', 6);
    }
}

QString IntValidator::textOf(double value) const {
    return QString::number(std::llround(value));
}

bool IntValidator::eventFilter(QObject* watched, QEvent* event) {
    // NumberField takes the event first; only one it leaves goes on to the base.
    return filterEvent(watched, event) || QIntValidator::eventFilter(watched, event);
}
