#include "src/ui/frame/DblValidator.h"

#include <QLocale>

#include <cmath>

DblValidator::DblValidator(QObject* parent) : QDoubleValidator(parent) {
    setLocale(QLocale::c());
    setNotation(QDoubleValidator::StandardNotation);
    setRange(0.0, 0.0, 0);
}

void DblValidator::setRange(double bottom, double top, int decimals) {
    m_bottom = bottom;
    m_top = top;
    const double step = std::pow(10.0, decimals);
    QDoubleValidator::setRange((std::round(bottom * step) - 0.01) / step,
                               (std::round(top * step) + 0.01) / step, decimals);
}

void DblValidator::fixup(QString& input) const {
    double value = QLocale::c().toDouble(input.trimmed());
    if (value > top()) {
        value = m_top;
    } else if (value < bottom()) {
        value = m_bottom;
    }
    input = QString::number(value, 'f', decimals());
}
