#include "src/ui/frame/IntValidator.h"

IntValidator::IntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent) {}

void IntValidator::fixup(QString& input) const {
    const int value = input.toInt();
    if (value > top()) {
        input = QString::number(top());
    } else if (value < bottom()) {
        input = QString::number(bottom());
    } else {
        input = QString::number(double(value), 'g', 6);
    }
}
