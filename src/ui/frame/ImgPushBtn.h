#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button drawn only from pictures, one per state (normal, pressed, hover,
// disabled), scaled to its fixed size. Otherwise an ordinary push button.
class ImgPushBtn : public QAbstractButton {
public:
    // An empty path gives a null picture; a null disabled picture leaves the
    // normal one showing while disabled.
    ImgPushBtn(int width, int height, const QString& normal, const QString& pressed,
               const QString& hover, const QString& disabled);

    // Not virtual: the picture follows only when called on the button itself.
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    // Keeps the state shown, now with its new picture.
    void resetImage(const QString& normal, const QString& pressed, const QString& hover,
                    const QString& disabled);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void load(const QString& normal, const QString& pressed, const QString& hover,
              const QString& disabled);

    QPixmap m_normal;
    QPixmap m_pressed;
    QPixmap m_hover;
    QPixmap m_disabled;
    const QPixmap* m_current = &m_normal;
};
