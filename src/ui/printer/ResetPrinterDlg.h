#pragma once

#include "src/printer/TaskResetPrinter.h"

#include <QDialog>

class ComboBox;
class QLabel;
class QPushButton;
class TaskBase;

// Clears the parameter memory of a controller board on a serial port: the
// user picks the port, confirms, and the dialog's one task runs on the task
// thread after the dialog has closed. Built once by the main window.
class ResetPrinterDlg : public QDialog {
    Q_OBJECT

public:
    explicit ResetPrinterDlg(QWidget* parent);

    int exec() override;

    // The one clearing task, reused for every run.
    static TaskResetPrinter s_taskResetPrinter;

    ComboBox* serialCombo() const { return m_serialCmb; }
    QPushButton* rescanButton() const { return m_rescanBtn; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QWidget* contentFrame() const { return m_frame; }

public slots:
    void onScanSerial();
    void onOk();
    void onTaskFinished(TaskBase* task);
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QLabel* m_serialLabel;
    ComboBox* m_serialCmb;
    QPushButton* m_rescanBtn;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
    QWidget* m_frame = nullptr;
};
