#include "src/ui/printer/MyListWidget.h"

MyListWidget::MyListWidget(QWidget* parent) : QListWidget(parent) {}

void MyListWidget::mousePressEvent(QMouseEvent* event) {
    emit _hideRightMenu();
    QListWidget::mousePressEvent(event);
}

void MyListWidget::mouseReleaseEvent(QMouseEvent*) {}
