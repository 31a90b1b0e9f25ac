/*
 * Builds an axis label whose index, 0 to 2, picks both its letter and its colour.
 */
#include "src/ui/view/AxisLabel.h"

#include <QLabel>

QLabel* makeAxisLabel(int axis) {
    static const char* const names[3] = {"X", "Y", "Z"};
    static const char* const colours[3] = {"color: red;", "color: green;", "color: blue;"};
    auto* label = new QLabel(names[axis]);
    label->setStyleSheet(colours[axis]);
    return label;
}
