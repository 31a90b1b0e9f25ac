#pragma once

#include <QColor>
#include <QDialog>

class ComboBox;
class CtrlExtruderWgt;
class CtrlJogImgWgt;
class CtrlTempPlot;
class CtrlTempWgt;
class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QTabWidget;
class _ColorDlg;

// The window in which the user steers the current printer by hand: homing,
// jogging in steps or continuously, moves to the origin, zeroing, the
// extruder motor, temperatures with their chart, fans, motors, servo and
// light, and the limit switches and filament sensor. Every action is queued
// on the current printer's connection; what is shown comes from its cached
// record. One panel lives as long as the main window; show() is the only
// way to open it.
class CtrlPanelDlg : public QDialog {
    Q_OBJECT

public:
    CtrlPanelDlg();
    ~CtrlPanelDlg() override;

    // For tests: the controls by what they do.
    struct Controls {
        QAction* homing[4]; // all, X, Y, Z
        CtrlJogImgWgt* jogImg;
        QTabWidget* jogTab;
        CtrlJogImgWgt* jogTabImg[2];
        QPushButton* stop;
        ComboBox* step;
        QLabel* posLbl[4];      // X1, X2, Y, Z
        QLineEdit* posEdt[4];   // X1, X2, Y, Z
        QPushButton* center[4]; // X (right), X (left), Y, Z
        QPushButton* makeZero;
        QSlider* xySpeedSld;
        QLineEdit* xySpeedEdt;
        QSlider* zSpeedSld;
        QLineEdit* zSpeedEdt;
        QGroupBox* limitGrp;
        QLabel* switchLbl[3];
        QLabel* switchVal[3];
        QGroupBox* filamentGrp;
        QLabel* filamentVal;
        QGroupBox* fanGrp;
        QWidget* fanIcon[2];
        QPushButton* fanOn[2];
        QPushButton* fanOff[2];
        QGroupBox* motorGrp;
        QPushButton* enableMotor;
        QPushButton* disableMotor;
        QGroupBox* servoGrp;
        QPushButton* servoOn;
        QPushButton* servoOff;
        QPushButton* ledColor;
        QPushButton* ledOn;
        QPushButton* ledOff;
        QGroupBox* extruderGrp;
        CtrlExtruderWgt* extruder;
        QTabWidget* extruderTab;
        CtrlExtruderWgt* extruderTabWgt[2];
        CtrlTempWgt* temp[3];
        CtrlTempPlot* plot;
        QLabel* note;
    };
    const Controls& controls() const { return m_c; }
    // The colour dialog, null before the first "LED Color".
    QDialog* colorDlg() const;

public slots:
    void show();
    void adjustSize();
    void onComInfoUpdated();
    void onComPosUpdated();
    void onComStatusUpdated();
    void onClickJog(int jogType);
    void onCurrentConnectionChanged(int id);
    void onEnableMotor();
    void onExtruderChanged(int index);
    void onFontSizeChanged(int size);
    void onHoming();
    void onJogTo();
    void onMakeZero();
    void onPressJog(int jogType);
    void onShowColorDlg();
    void onSetLedColor(QColor color);
    void onStopJog();
    void onSpeedChanged();
    void onTurnFan();
    void onTurnServo();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    QBoxLayout* setupLayoutJog();
    void connectEvent();
    QBoxLayout* createLblSldEdtLblLayout(QLabel* label, QSlider* slider, QLineEdit* edit);
    void updateComStatusText();
    void updateFanCtrl();
    void resizeLater();
    // The jog step in millimetres; kContinuous for continuous jogging.
    float step() const;
    // Ends a continuous jog that is still running, on the printer it was
    // sent to.
    void stopRunningJog();

    static constexpr float kContinuous = 1000;

    Controls m_c;
    QMenuBar* m_menuBar;
    QMenu* m_homingMenu;
    QGroupBox* m_jogGrp;
    QWidget* m_jogToWgt;
    QLabel* m_jogModeLbl;
    QLabel* m_xySpeedLbl;
    QLabel* m_zSpeedLbl;
    QLabel* m_filamentLbl;
    QGroupBox* m_tempGrp;
    QLabel* m_plotLbl;
    _ColorDlg* m_colorDlg = nullptr;
    bool m_pendingResize = false;
    // The connection a continuous jog was sent to while it runs, else -1.
    int m_jogConnection = -1;
};
