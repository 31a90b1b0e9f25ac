#pragma once

#include <QWidget>

class QLabel;

// One line of the preview's colour key: a 16 x 16 swatch and its text.
class GColorItem : public QWidget {
    Q_OBJECT
public:
    explicit GColorItem(QWidget* parent);

    void setColor(const QString& color);
    void setText(const QString& text);
    QString text() const;

public slots:
    void onFontSizeChanged(int size);

private:
    QLabel* m_colorLbl;
    QLabel* m_textLbl;
};
