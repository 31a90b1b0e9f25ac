#pragma once

#include <QWidget>

struct ComRet;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The job tab of the printer detail dialog, shown while the printer is busy
// with a job: "Base Information" (temperatures, progress, layer, pause or
// continue, cancel) and "Settings" (target temperatures and print speed).
// Reads the connection's cached records and queues its commands; GUI thread
// only.
class FileInfoTabWidget : public QWidget {
    Q_OBJECT

public:
    FileInfoTabWidget(int id, QWidget* parent = nullptr);

    // Shows or hides the tab as the dialog switches between its views.
    void setVisibling(bool show);

    // The parts a test or the dialog reads back.
    QTabWidget* tabs() const { return m_tabs; }
    QLabel* leftValue() const { return m_leftValue; }
    QLabel* rightValue() const { return m_rightValue; }
    QLabel* platformValue() const { return m_platformValue; }
    QLabel* progressValue() const { return m_progressValue; }
    QLabel* layerCaption() const { return m_layerCaption; }
    QLabel* layerValue() const { return m_layerValue; }
    QDoubleSpinBox* leftSpin() const { return m_leftSpin; }
    QDoubleSpinBox* rightSpin() const { return m_rightSpin; }
    QDoubleSpinBox* platformSpin() const { return m_platformSpin; }
    QDoubleSpinBox* speedSpin() const { return m_speedSpin; }
    QPushButton* pauseButton() const { return m_pauseBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QPushButton* okButton() const { return m_okBtn; }

    void onClickPauseBtn();
    void onClickCancelBtn();
    void onClickOkBtn();
    void onDatTempUpdated(int id);
    void onPausePrintDone(int id, const ComRet& ret);
    void onContinePrintDone(int id, const ComRet& ret);

protected:
    void changeEvent(QEvent* event) override;

private:
    void adjustWgtSize(int fontSize);
    void translate();
    void setSpinRange();
    void setWgtStyleSheet();
    void setupLayout();
    void initialize();
    void connectEvent();
    void setSpinBoxTemp();
    void setLeftRowVisible(bool visible);
    void setRightRowVisible(bool visible);

    QTabWidget* m_tabs;
    QWidget* m_basePage;
    QWidget* m_setPage;
    QLabel* m_leftCaption;
    QLabel* m_leftValue;
    QLabel* m_rightCaption;
    QLabel* m_rightValue;
    QLabel* m_platformCaption;
    QLabel* m_platformValue;
    QLabel* m_leftSetCaption;
    QLabel* m_rightSetCaption;
    QLabel* m_platformSetCaption;
    QLabel* m_progressCaption;
    QLabel* m_progressValue;
    QLabel* m_layerCaption;
    QLabel* m_layerValue;
    QLabel* m_speedCaption;
    QDoubleSpinBox* m_leftSpin;
    QDoubleSpinBox* m_rightSpin;
    QDoubleSpinBox* m_platformSpin;
    QDoubleSpinBox* m_speedSpin;
    QLabel* m_leftUnit;
    QLabel* m_rightUnit;
    QLabel* m_platformUnit;
    QLabel* m_speedUnit;
    QPushButton* m_pauseBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_okBtn;
    int m_id;
    bool m_settingsFilled = false;
    // Which extruder rows translate() left showing; hidden rows never send.
    bool m_leftShown = true;
    bool m_rightShown = true;
};
