#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// One file stored on a printer, as a row of the detail dialog's list: its
// picture and its name, shortened to fit by the font size.
class FileListWidget : public QWidget {
    Q_OBJECT

public:
    FileListWidget(const QPixmap& picture, const QString& fileName, int fontSize,
                   QWidget* parent = nullptr);

    // The whole name given at construction.
    QString getFileName() const { return m_fileName; }
    // Shows another picture; the one given at construction stays stored.
    void setPixmap(const QPixmap& picture);

    QLabel* pictureLabel() const { return m_pictureLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }

    void onFontSizeChagned(int size);

private:
    void translate();
    void setupLayout();
    void adjustSize();
    void setStyleSheet();

    QPixmap m_picture;
    QString m_fileName;
    QLabel* m_pictureLabel;
    QLabel* m_nameLabel;
    int m_fontSize;
};
