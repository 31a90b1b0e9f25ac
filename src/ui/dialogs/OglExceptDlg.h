#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The start-up notice for a desktop OpenGL older than 2.1, which the 3-D
// view needs. Shown modally unless OpenGL 2.1 is there or the user turned
// the notice off ("showOpenGLExcept"); the start goes on either way.
class OglExceptDlg : public QDialog {
public:
    explicit OglExceptDlg(QWidget* parent);

    QCheckBox* dontShowBox() const { return m_dontShow; }

    // Always 1: nothing depends on how the notice was closed.
    int exec() override;

private:
    QLabel* m_icon;
    QLabel* m_text;
    QCheckBox* m_dontShow;
    QPushButton* m_okBtn;
};

// Whether the notice shows, for the stored setting and OpenGL's offer.
bool oglExceptShown(bool showSetting, bool hasOpenGl21);
