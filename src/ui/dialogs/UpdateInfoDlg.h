#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

// Offers a newer version of the program with its release notes: "Yes" is
// accepted (the caller opens the download page), "No" and closing reject, and
// "Skip This Version", shown only with a version to skip, stores that version
// as skipped and rejects. The notes are plain text, shown as such.
class UpdateInfoDlg : public QDialog {
    Q_OBJECT

public:
    UpdateInfoDlg(QWidget* parent, const QString& intro, const QString& ver);

    QScrollArea* notesArea() const { return m_area; }
    QLabel* notesLabel() const { return m_notes; }
    QPushButton* skipButton() const { return m_skipBtn; }

    // The notes area's size at a font-size step.
    static QSize notesAreaSize(int fontSize);

private:
    void onSkip();

    QString m_ver;
    QScrollArea* m_area;
    QLabel* m_notes;
    QPushButton* m_skipBtn;
};
