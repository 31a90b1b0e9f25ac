#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

// A click as the window system hands it over, with the time it gave the
// press (the release follows 30 ms later). Two such clicks are a double click
// or two clicks of their own by those times alone, however late a busy window
// handles them.
inline void clickAt(QPushButton* button, unsigned long pressedAt) {
    const QPoint inside = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(pressedAt);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, button->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(pressedAt + 30);
    QApplication::sendEvent(button, &release);
}
