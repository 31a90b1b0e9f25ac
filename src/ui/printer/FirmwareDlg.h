#pragma once

#include "src/printer/FirmwareMgr.h"
#include "src/printer/TaskFirmware.h"
#include "src/ui/frame/ConfigDlg.h"

#include <QList>
#include <QString>

class ComboBox;
class QLabel;
class QScrollArea;
class TaskBase;
struct DatMachine;

// Updates the firmware of a printer of the chosen machine type: the user
// picks one of the files the firmware manager offers, reads its release
// notes and, for the board flashed over a serial port, the port. The flash
// runs as the dialog's one task on the task thread, after every printer
// connection has been closed. Built once by the main window; its timer tells
// the firmware manager, once a second for the whole run, which USB printers
// open connections hold.
class FirmwareDlg : public ConfigDlg {
    Q_OBJECT

public:
    explicit FirmwareDlg(QWidget* parent);

    int exec() override;

    // The one flashing task, reused for every run.
    static TaskFirmware s_firmwareTask;

    // The machine flashed through a serial port.
    static constexpr int kSerialMachineId = 5;

    ComboBox* machineCombo() const { return m_machineCmb; }
    ComboBox* firmwareCombo() const { return m_firmwareCmb; }
    ComboBox* serialCombo() const { return m_serialCmb; }
    QLabel* serialLabel() const { return m_serialLabel; }
    QPushButton* rescanButton() const { return m_rescanBtn; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QScrollArea* notesArea() const { return m_notesArea; }
    // The label showing the notes, or null before the first choice.
    QLabel* notesLabel() const;
    // The machine entry of the machine box: USB product id and machine id.
    int entryPid() const;
    int entryMachineId() const;

    // Only http and https links of the release notes are opened.
    static bool isOpenableLink(const QString& link);

public slots:
    void onFirmwareChanged(int index);
    void onScanSerial();
    void onOk();
    void onFirmwareDownloaded();
    void onTaskFinished(TaskBase* task);
    void onFontSizeChanged(int size);

protected:
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    bool listDev(const DatMachine& machine);
    void scanFirmware();
    void setEntry(int pid, int machineId);
    // The notes as the label shows them at the current font size.
    QString notesHtml() const;
    void fitNotesLabel();
    void setSerialRowVisible(bool visible);

    QLabel* m_machineLabel;
    ComboBox* m_machineCmb;
    QLabel* m_firmwareLabel;
    ComboBox* m_firmwareCmb;
    QScrollArea* m_notesArea;
    QList<FirmwareInfo> m_firmwares;
    QLabel* m_serialLabel;
    ComboBox* m_serialCmb;
    QPushButton* m_rescanBtn;
    QString m_notes;
    bool m_serialShown = false;
    int m_timerId = 0;
};
