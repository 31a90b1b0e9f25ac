#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

// The frame of the small settings dialogs: a content frame that the derived
// dialog fills, over a right-aligned row of OK, Cancel and "Save
// Configuration". The derived dialog connects the buttons it uses and hides
// the others.
class ConfigDlg : public QDialog {
public:
    explicit ConfigDlg(QWidget* parent);

    void translate();
    // The content frame first, so a frame whose content changed has its new
    // size before the dialog fits around it.
    void adjustSize();

protected:
    void changeEvent(QEvent* e) override;

    QFrame* m_contentFrame;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_saveBtn;
};
