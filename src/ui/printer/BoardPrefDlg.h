#pragma once

#include "src/ui/frame/ConfigDlg.h"
#include "src/ui/printer/_ComNameValidator.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

// Edits what a printer stores about itself: its name and, on two-extruder
// printers whose carriages do not move apart, the distance between the
// nozzles. Each change is queued on the printer's connection with its
// read-back query, so every view of the printer follows the cache. The main
// window opens it for the current printer, each group page of the
// multi-printer window for the printers picked there.
class BoardPrefDlg : public ConfigDlg {
    Q_OBJECT

public:
    explicit BoardPrefDlg(QWidget* parent);

    // For connection `id`, or for the current printer when it is -1 (asking
    // for one when there is none). The dialog's result, or 0 when it did not
    // open.
    int exec(int id);

    // Whether the tip to update the firmware shows for a printer reporting
    // this machine id, while the user has (not) hidden it for good.
    static bool firmwareTipShown(int machineId, bool hidden);

    int connectionId() const { return m_id; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QDoubleSpinBox* xSpin() const { return m_xSpin; }
    QDoubleSpinBox* ySpin() const { return m_ySpin; }
    QLabel* distLabel() const { return m_distLabel; }
    QLabel* tipLabel() const { return m_tipLabel; }
    QCheckBox* hideTipCheck() const { return m_hideTipCheck; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

public slots:
    void onOk();
    void onHideRenameTipChanged(int state);
    void onConnectStateChanged(int id, bool connected);
    void onUpdateDistState(int id);
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* e) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();
    // Whether the printer's nozzle distance can be set here.
    bool distanceApplies() const;

    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    _ComNameValidator m_validator;
    QLabel* m_distLabel;
    QLabel* m_xLabel;
    QDoubleSpinBox* m_xSpin;
    QLabel* m_yLabel;
    QDoubleSpinBox* m_ySpin;
    QLabel* m_tipLabel;
    QCheckBox* m_hideTipCheck;
    int m_id = -1;
};
