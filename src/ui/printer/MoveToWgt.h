#pragma once

#include <QWidget>

class QLabel;

// One entry of the printer rows' menu: a caption, and on the first entry the
// submenu arrow. Its corners are rounded by its place in the menu (-1 first,
// 0 middle, 1 last), and all four when it is the only entry shown.
class MoveToWgt : public QWidget {
    Q_OBJECT

public:
    explicit MoveToWgt(QWidget* parent = nullptr);

    void setup(const QString& text, int position);
    // The first entry alone: rounded at the bottom too.
    void justMoveTo(bool only);
    void setText(const QString& text);
    QString text() const { return m_text; }
    // The caption label, whose font measures the entry's width.
    QLabel* caption() const { return m_caption; }

signals:
    void _moveToMac(bool isEnter);
    void _mouseClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyStyle(bool hovered);

    QLabel* m_caption;
    QLabel* m_arrow;
    QString m_text;
    int m_position = 0;
    bool m_only = false;
};
