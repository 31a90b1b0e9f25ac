#pragma once

#include <QWidget>

class ComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// Turns the current printer's active extruder motor forward or backward at a
// motor speed for a time, or stops it: one relative extruder move whose
// length and feed rate make it last the chosen time.
class CtrlExtruderWgt : public QWidget {
    Q_OBJECT

public:
    CtrlExtruderWgt();

    // Millimetres of filament per motor revolution.
    static constexpr double kMmPerRev = 34.55749;
    // The move for a speed in revolutions per minute and a duration in
    // minutes: feed rate f in mm/min and length e in mm, negative backwards.
    static void rollMove(double rpm, float minutes, bool forward, float& e, float& f);

    QDoubleSpinBox* speedBox() const { return m_speed; }
    ComboBox* durationBox() const { return m_duration; }
    QPushButton* forwardButton() const { return m_forward; }
    QPushButton* reverseButton() const { return m_reverse; }
    QPushButton* stopButton() const { return m_stop; }

protected:
    void changeEvent(QEvent* e) override;

private slots:
    void onRoll();

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();

    QLabel* m_speedLbl;
    QDoubleSpinBox* m_speed;
    QLabel* m_durationLbl;
    ComboBox* m_duration;
    QLabel* m_controlsLbl;
    QPushButton* m_forward;
    QPushButton* m_reverse;
    QPushButton* m_stop;
};
