/*
 * Adds frameless and stay-on-top to the popup's existing window flags, gives it a shadow that
 * spreads evenly on every side, and sets its object name and style sheet; paintBackground draws
 * that sheet's background from the popup's own paint code.
 */
#include "src/ui/printer/PopupFrame.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace PopupFrame {

void setup(QWidget* popup, const QString& objectName, const QString& styleSheet) {
    popup->setWindowFlags(popup->windowFlags() | Qt::FramelessWindowHint |
                          Qt::WindowStaysOnTopHint);
    auto* shadow = new QGraphicsDropShadowEffect(popup);
    // A zero offset centres the shadow under the popup.
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 90));
    shadow->setBlurRadius(15);
    popup->setGraphicsEffect(shadow);
    popup->setObjectName(objectName);
    popup->setStyleSheet(styleSheet);
}

void paintBackground(QWidget* widget) {
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

} // namespace PopupFrame
