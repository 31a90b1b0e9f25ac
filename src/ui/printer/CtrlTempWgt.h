#pragma once

#include <QColor>
#include <QWidget>

class IntValidator;
class QLabel;
class QLineEdit;
class QPushButton;

// One heater of the current printer: its target (typed, sent with "Apply")
// and its current temperature, with swatches in the heater's chart colour.
class CtrlTempWgt : public QWidget {
    Q_OBJECT

public:
    enum CtrlType { FirstExtruder = 0, LeftExtruder = 1, Platform = 2 };

    CtrlTempWgt(CtrlType type, QColor color);

    // The highest target the row accepts on a machine: the machine's own
    // maximum of that heater, or the general bound when the record has none.
    static int topOf(CtrlType type, int machineId);

    QLineEdit* targetEdit() const { return m_targetEdt; }
    QLineEdit* currentEdit() const { return m_currentEdt; }
    QPushButton* applyButton() const { return m_applyBtn; }
    QLabel* targetLabel() const { return m_targetLbl; }
    QLabel* currentLabel() const { return m_currentLbl; }
    IntValidator* validator() const { return m_validator; }

public slots:
    void onSetTemp();
    void onComTempUpdated();
    void onCurrentConnectionChanged(int id);
    void onComInfoUpdated();
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* e) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();
    // The row's current and target temperature in the cached record.
    int current() const;
    int target() const;

    CtrlType m_type;
    QColor m_color;
    QWidget* m_targetSwatch;
    QLabel* m_targetLbl;
    QLineEdit* m_targetEdt;
    IntValidator* m_validator;
    QPushButton* m_applyBtn;
    QWidget* m_currentSwatch;
    QLabel* m_currentLbl;
    QLineEdit* m_currentEdt;
};
