#pragma once

#include "src/ui/frame/ConfigDlg.h"

class ComboBox;
class QLabel;

// The first run's question for the printer model: one list of the built-in
// machines with the configured one current, and "OK" as the only button,
// which makes the chosen machine the interface's. Closing it changes nothing.
class MSelectDlg : public ConfigDlg {
    Q_OBJECT

public:
    explicit MSelectDlg(QWidget* parent);

    ComboBox* machineBox() const { return m_machines; }
    QLabel* hint() const { return m_hint; }

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();
    void onOk();

    QLabel* m_label;
    ComboBox* m_machines;
    QLabel* m_hint;
};
