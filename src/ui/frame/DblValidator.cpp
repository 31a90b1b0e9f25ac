/*
 * A number validator that keeps its range twice: as given in m_bottom and m_top, and widened in
 * QDoubleValidator. Reading and judging the text, and the watched field's events, go to
 * NumberField first.
 */
#include "src/ui/frame/DblValidator.h"

#include <QLocale>

#include <cmath>

DblValidator::DblValidator(QObject* parent) : QDoubleValidator(parent), NumberField(this) {
    setLocale(QLocale::c());
    setNotation(QDoubleValidator::StandardNotation);
    setRange(0.0, 0.0, 0);
}

void DblValidator::setRange(double bottom, double top, int decimals) {
    m_bottom = bottom;
    m_top = top;
    const double step = std::pow(10.0, decimals);
    // Example: 0 to 100 with 2 decimals gives a step of 100 and a base range of -0.0001 to
    // 100.0001.
    QDoubleValidator::setRange((std::round(bottom * step) - 0.01) / step,
                               (std::round(top * step) + 0.01) / step, decimals);
}

QValidator::State DblValidator::validate(QString& input, int& /*pos*/) const {
    return judge(input);
}

void DblValidator::fixup(QString& input) const {
    // Text that is no number becomes 0 and is then clamped; the widened ends decide whether to
    // clamp, and the given ends are what gets written.
    double value = numberIn(input).value_or(0.0);
    if (value > top()) {
        value = m_top;
    } else if (value < bottom()) {
        value = m_bottom;
    }
    input = textOf(value);
}

QString DblValidator::textOf(double value) const {
    return QString::number(value, 'f', decimals());
}

bool DblValidator::eventFilter(QObject* watched, QEvent* event) {
    return filterEvent(watched, event) || QDoubleValidator::eventFilter(watched, event);
}
