/*
 * Implements a push button whose icon is swapped by hand among three stored icons on press, drag,
 * release, check and enable changes. Its sheet comes from the theme, the font size, four corner
 * flags and a pressed background colour. Each mouse handler sets the icon before calling the
 * QPushButton handler, so it decides from state the base has not changed yet. The sheet is rebuilt
 * on UiStateMgr's theme and font size signals and when the pressed colour is set.
 */
#include "src/ui/view/OverlayIconBtn.h"

#include "src/back/UiStateMgr.h"

#include <QEvent>
#include <QMouseEvent>

OverlayIconBtn::OverlayIconBtn(const QString& normal, const QString& pressed,
                               const QString& disabled, bool topLeft, bool bottomLeft,
                               bool topRight, bool bottomRight)
    : QPushButton(nullptr), m_normal(normal), m_pressed(pressed), m_disabled(disabled),
      m_topLeft(topLeft), m_bottomLeft(bottomLeft), m_topRight(topRight),
      m_bottomRight(bottomRight) {
    // Starts on the normal icon; the enabled state is only taken into account on a later
    // EnabledChange.
    setIcon(m_normal);
    setupStyleSheet();
    auto* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this] { setupStyleSheet(); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this, [this] { setupStyleSheet(); });
}

void OverlayIconBtn::setIcons(const QString& normal, const QString& pressed,
                              const QString& disabled) {
    m_normal = QIcon(normal);
    m_pressed = QIcon(pressed);
    m_disabled = QIcon(disabled);
    showStateIcon();
}

void OverlayIconBtn::showStateIcon() {
    // Disabled wins over down: a disabled button shows m_disabled even while it is held.
    setIcon(!isEnabled() ? m_disabled : isDown() ? m_pressed : m_normal);
}

void OverlayIconBtn::setChecked(bool checked) {
    if (!isCheckable()) {
        return;
    }
    // Checked shows the pressed icon and unchecked the normal one, even when the button is
    // disabled.
    setIcon(checked ? m_pressed : m_normal);
    QAbstractButton::setChecked(checked);
}

void OverlayIconBtn::setPressedBackgroundColor(const QString& color) {
    m_pressedColor = color;
    setupStyleSheet();
}

// Placeholders fill in order: %1 text and %2 background from the theme, %3 to %6 the corner radii,
// %7 the height (reused for the icon size), then %8 hover, %9 pressed and checked background and
// %10 disabled text in the last call.
QString OverlayIconBtn::styleSheetFor(int theme, int fontSize) const {
    const bool dark = theme != 0;
    // Index 0 gives 36px, 1 gives 38px, and any other 42px.
    const int height = fontSize == 0 ? 36 : fontSize == 1 ? 38 : 42;
    // A flagged corner gets a 4px radius; the others stay square.
    auto radius = [](bool round) { return round ? 4 : 0; };
    return QString("QPushButton{color: %1; background-color: %2; "
                   "border-top-left-radius: %3px; border-top-right-radius: %4px; "
                   "border-bottom-left-radius: %5px; border-bottom-right-radius: %6px; "
                   "padding-left: 24px; padding-right: 24px; height: %7px; "
                   "qproperty-iconSize: %7px %7px;}"
                   " QPushButton:hover{background-color: %8;}"
                   " QPushButton:pressed{color: white; background-color: %9;}"
                   " QPushButton:checked{color: white; background-color: %9;}"
                   " QPushButton:disabled{color: %10;}")
        .arg(dark ? "#333333" : "white", dark ? "white" : "#595959")
        .arg(radius(m_topLeft))
        .arg(radius(m_topRight))
        .arg(radius(m_bottomLeft))
        .arg(radius(m_bottomRight))
        .arg(height)
        .arg(dark ? "#f4f4f4" : "#686868", m_pressedColor, dark ? "#d9dbde" : "#7a7a7a");
}

void OverlayIconBtn::setupStyleSheet() {
    auto* ui = UiStateMgr::instance();
    setStyleSheet(styleSheetFor(ui->uiThemeType(), ui->fontSize()));
}

void OverlayIconBtn::mousePressEvent(QMouseEvent* event) {
    // Only the left button shows the pressed icon, but every press still reaches the base handler.
    if (event->button() == Qt::LeftButton) {
        setIcon(m_pressed);
    }
    QPushButton::mousePressEvent(event);
}

void OverlayIconBtn::mouseMoveEvent(QMouseEvent* event) {
    // Only a drag of the press follows the pointer. Over the 3-D view the
    // scene also sends a move without buttons for every hover: that one must
    // not leave the pressed icon behind, which in the dark theme is white on
    // the white button.
    if (event->buttons() & Qt::LeftButton) {
        // Example: dragging an unchecked button's press off it shows the normal icon; a checked
        // button keeps the pressed icon wherever the pointer goes.
        const bool keepPressed = hitButton(event->pos()) || (isCheckable() && isChecked());
        setIcon(keepPressed ? m_pressed : m_normal);
    }
    QPushButton::mouseMoveEvent(event);
}

void OverlayIconBtn::mouseReleaseEvent(QMouseEvent* event) {
    bool pressedIcon;
    // Released over the button: an unchecked checkable button turns pressed and a checked one
    // turns normal; a plain button always goes back to normal.
    if (hitButton(event->pos())) {
        // The base handler is about to flip the check.
        pressedIcon = isCheckable() && !isChecked();
    } else {
        // Released elsewhere: nothing toggles, so the current checked state decides.
        pressedIcon = isCheckable() && isChecked();
    }
    setIcon(pressedIcon ? m_pressed : m_normal);
    QPushButton::mouseReleaseEvent(event);
}

void OverlayIconBtn::changeEvent(QEvent* event) {
    // Enabling and disabling bypass the mouse handlers and setChecked, so the icon is refreshed
    // here.
    if (event->type() == QEvent::EnabledChange) {
        showStateIcon();
    }
    QPushButton::changeEvent(event);
}
