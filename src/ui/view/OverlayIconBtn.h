#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

// A push button over the 3-D view with three icons (normal, pressed,
// disabled) that follow the button's state as the user presses, drags and
// releases, and rounding chosen per corner.
class OverlayIconBtn : public QPushButton {
public:
    // Built without parent: the owner places it. The flags round the corners
    // top-left, bottom-left, top-right and bottom-right.
    OverlayIconBtn(const QString& normal, const QString& pressed, const QString& disabled,
                   bool topLeft, bool bottomLeft, bool topRight, bool bottomRight);

    void setIcons(const QString& normal, const QString& pressed, const QString& disabled);
    // Shows the icon of the new state first; only for a checkable button.
    void setChecked(bool checked);
    void setPressedBackgroundColor(const QString& color);
    const QString& pressedBackgroundColor() const { return m_pressedColor; }

    // The sheet for a theme (0 light, else dark) and a font size index.
    QString styleSheetFor(int theme, int fontSize) const;
    void setupStyleSheet();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The icon for the enabled and down state as they are now.
    void showStateIcon();

    QIcon m_normal;
    QIcon m_pressed;
    QIcon m_disabled;
    bool m_topLeft;
    bool m_bottomLeft;
    bool m_topRight;
    bool m_bottomRight;
    QString m_pressedColor = QStringLiteral("#0cd89c");
};
