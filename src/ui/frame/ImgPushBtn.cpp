/*
 * A button that paints one of four pictures: the constructor loads them through load, the mouse,
 * enter and leave handlers point m_current at the one for the state, and paintEvent scales that
 * picture over the whole button. setEnabled chooses between the disabled and the normal picture,
 * while resetImage reloads all four without moving the pointer.
 */
#include "src/ui/frame/ImgPushBtn.h"

#include "src/ui/frame/UiResources.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A null picture is what paintEvent later skips, so a state given an empty path shows nothing.
QPixmap loadPicture(const QString& path) {
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace

ImgPushBtn::ImgPushBtn(int width, int height, const QString& normal, const QString& pressed,
                       const QString& hover, const QString& disabled) {
    initUiResources(); // the pictures are mostly resources
    load(normal, pressed, hover, disabled);
    setFixedSize(width, height);
}

void ImgPushBtn::load(const QString& normal, const QString& pressed, const QString& hover,
                      const QString& disabled) {
    m_normal = loadPicture(normal);
    m_pressed = loadPicture(pressed);
    m_hover = loadPicture(hover);
    m_disabled = loadPicture(disabled);
}

void ImgPushBtn::setEnabled(bool enabled) {
    // Enabling always returns to the normal picture, even with the cursor over the button.
    m_current = !enabled && !m_disabled.isNull() ? &m_disabled : &m_normal;
    QWidget::setEnabled(enabled);
}

void ImgPushBtn::setDisabled(bool disabled) {
    setEnabled(!disabled);
}

void ImgPushBtn::resetImage(const QString& normal, const QString& pressed, const QString& hover,
                            const QString& disabled) {
    // m_current points at a member, so the state shown stays and takes its
    // new picture.
    load(normal, pressed, hover, disabled);
    update();
}

void ImgPushBtn::mousePressEvent(QMouseEvent* e) {
    m_current = &m_pressed;
    QAbstractButton::mousePressEvent(e);
}

void ImgPushBtn::mouseReleaseEvent(QMouseEvent* e) {
    // A release over the button leaves the cursor on it, so the hover picture follows; elsewhere
    // the normal one.
    m_current = hitButton(e->pos()) ? &m_hover : &m_normal;
    QAbstractButton::mouseReleaseEvent(e);
}

void ImgPushBtn::mouseMoveEvent(QMouseEvent* e) {
    // Dragging out while pressed drops back to normal; moving back in does not bring the pressed
    // picture again.
    if (!rect().contains(e->localPos().toPoint())) {
        m_current = &m_normal;
    }
    QAbstractButton::mouseMoveEvent(e);
}

void ImgPushBtn::enterEvent(QEvent* e) {
    if (isEnabled()) {
        m_current = &m_hover;
        update();
    }
    QAbstractButton::enterEvent(e);
}

void ImgPushBtn::leaveEvent(QEvent* e) {
    if (isEnabled()) {
        m_current = &m_normal;
        update();
    }
    QAbstractButton::leaveEvent(e);
}

void ImgPushBtn::paintEvent(QPaintEvent*) {
    // A state without a picture leaves the button unpainted.
    if (m_current->isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), *m_current, m_current->rect());
}
