/*
 * Builds the control panel dialog for the current printer: jog buttons over the printer's picture,
 * position and speed fields, switch and filament status, fan, motor, servo and light buttons, and
 * extruder and temperature controls. The constructor creates every widget, then runs initialize,
 * translate, setupLayout and connectEvent in that order. Signals from MultiComMgr show or hide
 * parts according to the printer's machine record and refresh the position and status texts. User
 * commands go through PrinterCmd::sendCurrent, which reports refusal, and accepted moves are
 * followed by a position query sent with putCurrent. A continuous jog starts on a button press,
 * records its connection in m_jogConnection, and is stopped on release, on Stop, on hide and when
 * the dialog loses activation.
 */
#include "src/ui/printer/CtrlPanelDlg.h"

#include "src/back/DatMachine.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/DblValidator.h"
#include "src/ui/frame/IntValidator.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/ComEnableMotor.h"
#include "src/ui/printer/ComHoming.h"
#include "src/ui/printer/ComJog.h"
#include "src/ui/printer/ComJogTo.h"
#include "src/ui/printer/ComSetCoord.h"
#include "src/ui/printer/ComSetCoordMode.h"
#include "src/ui/printer/ComSetExtruder.h"
#include "src/ui/printer/ComSetLedColor.h"
#include "src/ui/printer/ComTurnFan.h"
#include "src/ui/printer/ComTurnServo.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/CtrlExtruderWgt.h"
#include "src/ui/printer/CtrlJogImgWgt.h"
#include "src/ui/printer/CtrlMachine.h"
#include "src/ui/printer/CtrlTempPlot.h"
#include "src/ui/printer/CtrlTempWgt.h"
#include "src/ui/printer/PrinterCmd.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

// The light's colour dialog. Its texts are Qt's own, so a language change of
// the application is not passed on to it.
class _ColorDlg : public QColorDialog {
public:
    explicit _ColorDlg(QWidget* parent) : QColorDialog(parent) {}

protected:
    void changeEvent(QEvent* e) override {
        // Every event except the language change still reaches QColorDialog.
        if (e->type() != QEvent::LanguageChange)
            QColorDialog::changeEvent(e);
    }
};

namespace {

// The jog step box: text and step in millimetres; the last is continuous.
struct Step {
    const char* text;
    float mm;
};
// initialize appends one more item after these, holding kContinuous, as the last and default
// choice.
const Step kSteps[] = {{"0.1mm", 0.1f}, {"0.5mm", 0.5f}, {"1mm", 1},  {"5mm", 5},
                       {"10mm", 10},    {"20mm", 20},    {"50mm", 50}};

// The speed rows: range and default in mm/min.
const int kXYSpeed[3] = {500, 9000, 2000};
// Each row is {minimum, maximum, default}. initialize gives the bounds to both the validator and
// the slider, and the default to both the field and the slider.
const int kZSpeed[3] = {300, 1200, 800};

// Sizes by font size 0, 1, 2.
const int kStopSide[3] = {56, 70, 98};
// Indexed by sizeIndex, like kStopSide and kSpeedW.
const int kPosMinW[3] = {72, 90, 126};
const int kSpeedW[3] = {48, 60, 84};

// The ComTurnFan of a fan button: (on, tool) by machine kind and button.
struct FanRule {
    bool twoFans;
    int pair; // 0 the first ON/OFF pair, 1 the second
    bool on;
    int tool;
};
// Each (twoFans, pair, on) combination appears once, and onTurnFan takes the match. Example: OFF
// of the second pair on a two-fan machine matches {true, 1, false, 1}, giving on false and tool 1.
// A single-fan machine has rules only for pair 0, with tool -1, so second-pair buttons send
// nothing there.
const FanRule kFanRules[] = {
    {false, 0, true, -1}, {false, 0, false, -1}, {true, 0, true, 0},
    {true, 1, true, 1},   {true, 0, false, 0},   {true, 1, false, 1},
};

// The first colour marks a triggered switch and unloaded filament; the second marks an untriggered
// switch and loaded filament.
const char kTriggered[] = "<font color='#800000'>%1</font>";
const char kNotTriggered[] = "<font color='#008000'>%1</font>";

int sizeIndex(int size) {
    // Sizes 0 and 1 keep their index; every other value, negative ones included, maps to 2.
    return size == 0 || size == 1 ? size : 2;
}

// Queries and the panel's own follow-ups; the user's commands go through
// PrinterCmd, which tells when the printer has gone.
void putCurrent(ComCmd* cmd) {
    // A query: refused only once the link has ended, which closes the panel.
    static_cast<void>(MultiComMgr::instance()->putCmdCurrent(cmd));
}

void putPosQuery() {
    putCurrent(new ComGetPos);
}

// The record of the connected printer's machine id. uiMachine, by contrast, follows the
// interface's choice.
const DatMachine& printerMachine() {
    return CtrlMachine::machine(MultiComMgr::instance()->datCurrent().info.machineId);
}

} // namespace

CtrlPanelDlg::CtrlPanelDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_menuBar(new QMenuBar), m_homingMenu(new QMenu(this)), m_jogGrp(new QGroupBox),
      m_jogToWgt(new QWidget), m_jogModeLbl(new QLabel), m_xySpeedLbl(new QLabel),
      m_zSpeedLbl(new QLabel), m_filamentLbl(new QLabel), m_tempGrp(new QGroupBox),
      m_plotLbl(new QLabel) {
    // Four actions, in the order translate and onHoming expect: all axes, X, Y, Z.
    for (QAction*& a : m_c.homing)
        a = m_homingMenu->addAction(QString());
    m_c.jogImg = new CtrlJogImgWgt;
    m_c.jogTab = new QTabWidget;
    for (CtrlJogImgWgt*& w : m_c.jogTabImg)
        w = new CtrlJogImgWgt;
    m_c.stop = new QPushButton;
    m_c.step = new ComboBox;
    for (int i = 0; i < 4; ++i) {
        m_c.posLbl[i] = new QLabel;
        m_c.posEdt[i] = new QLineEdit;
        m_c.center[i] = new QPushButton;
    }
    m_c.makeZero = new QPushButton;
    m_c.xySpeedSld = new QSlider;
    m_c.xySpeedEdt = new QLineEdit;
    m_c.zSpeedSld = new QSlider;
    m_c.zSpeedEdt = new QLineEdit;
    m_c.limitGrp = new QGroupBox;
    for (int i = 0; i < 3; ++i) {
        m_c.switchLbl[i] = new QLabel;
        m_c.switchVal[i] = new QLabel;
    }
    m_c.filamentGrp = new QGroupBox;
    m_c.filamentVal = new QLabel;
    m_c.fanGrp = new QGroupBox;
    for (int i = 0; i < 2; ++i) {
        m_c.fanIcon[i] = new QWidget;
        m_c.fanOn[i] = new QPushButton;
        m_c.fanOff[i] = new QPushButton;
    }
    m_c.motorGrp = new QGroupBox;
    m_c.enableMotor = new QPushButton;
    m_c.disableMotor = new QPushButton;
    m_c.servoGrp = new QGroupBox;
    m_c.servoOn = new QPushButton;
    m_c.servoOff = new QPushButton;
    m_c.ledColor = new QPushButton;
    m_c.ledOn = new QPushButton;
    m_c.ledOff = new QPushButton;
    m_c.extruderGrp = new QGroupBox;
    m_c.extruder = new CtrlExtruderWgt;
    m_c.extruderTab = new QTabWidget;
    for (CtrlExtruderWgt*& w : m_c.extruderTabWgt)
        w = new CtrlExtruderWgt;
    m_c.temp[0] = new CtrlTempWgt(CtrlTempWgt::FirstExtruder, Qt::red);
    m_c.temp[1] = new CtrlTempWgt(CtrlTempWgt::LeftExtruder, QColor(0, 240, 0));
    m_c.temp[2] = new CtrlTempWgt(CtrlTempWgt::Platform, Qt::blue);
    m_c.plot = new CtrlTempPlot(Qt::red, QColor(0, 240, 0), Qt::blue);
    m_c.note = new QLabel;

    // translate relies on initialize having added the two tabs and the last step item, since it
    // sets their texts by index.
    initialize();
    translate();
    setupLayout();
    connectEvent();
    // Applies the current font size now; later changes arrive through fontSizeChanged.
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    // Enter in a field only ends the editing: no button of the panel (Stop,
    // Apply, a fan) acts on it by being the dialog's default.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

CtrlPanelDlg::~CtrlPanelDlg() = default;

// Null until the light colour button is first used.
QDialog* CtrlPanelDlg::colorDlg() const {
    return m_colorDlg;
}

void CtrlPanelDlg::initialize() {
    m_c.jogTab->setUsesScrollButtons(false);
    for (int i = 0; i < 2; ++i) {
        // Tab 0 is the right extruder and tab 1 the left; onExtruderChanged and onHoming rely on
        // index 0 meaning the first tool.
        m_c.jogTab->addTab(m_c.jogTabImg[i], QString());
        m_c.extruderTab->addTab(m_c.extruderTabWgt[i], QString());
    }
    m_c.stop->setStyleSheet(QStringLiteral("padding: 0px;"));
    m_jogToWgt->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    for (const Step& s : kSteps)
        m_c.step->addItem(QLatin1String(s.text), s.mm);
    m_c.step->addItem(QString(), kContinuous);
    // Starts in continuous mode, so clicks do nothing until a step is chosen and presses jog.
    m_c.step->setCurrentIndex(m_c.step->count() - 1);
    for (QLineEdit* e : m_c.posEdt) {
        auto* v = new DblValidator(e);
        // Accepts -1000 to 1000 with one decimal, the same precision onComPosUpdated writes.
        v->setRange(-1000, 1000, 1);
        v->setNotation(QDoubleValidator::StandardNotation);
        v->watch(e);
    }
    const struct {
        QSlider* slider;
        QLineEdit* edit;
        const int* range;
    } speeds[] = {{m_c.xySpeedSld, m_c.xySpeedEdt, kXYSpeed},
                  {m_c.zSpeedSld, m_c.zSpeedEdt, kZSpeed}};
    for (const auto& s : speeds) {
        auto* v = new IntValidator(s.range[0], s.range[1], s.edit);
        v->watch(s.edit);
        s.edit->setText(QString::number(s.range[2]));
        // The slider takes its bounds from the validator, so the field and slider ranges cannot
        // differ.
        s.slider->setRange(v->bottom(), v->top());
        s.slider->setValue(s.range[2]);
    }
    // The second fan's icon is fixed here; the first one's depends on the machine and is set in
    // updateFanCtrl.
    m_c.fanIcon[1]->setStyleSheet(QStringLiteral("border-image: url(:/ctrl-fanL);"));
    for (QWidget* icon : m_c.fanIcon)
        icon->setFixedSize(28, 28);
    m_c.note->setWordWrap(true);
}

void CtrlPanelDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleControlPanel));
    m_homingMenu->setTitle(TextMgr::get(TextId::MenuHoming));
    const TextId homing[4] = {TextId::MenuHomingAll, TextId::MenuHomingX, TextId::MenuHomingY,
                              TextId::MenuHomingZ};
    for (int i = 0; i < 4; ++i)
        m_c.homing[i]->setText(TextMgr::get(homing[i]));
    m_jogGrp->setTitle(TextMgr::get(TextId::CtrlJogControls));
    for (QTabWidget* tab : {m_c.jogTab, m_c.extruderTab}) {
        tab->setTabText(0, TextMgr::get(TextId::SetRightExtruder));
        tab->setTabText(1, TextMgr::get(TextId::SetLeftExtruder));
    }
    m_c.stop->setText(TextMgr::get(TextId::ToolStop));
    m_jogModeLbl->setText(TextMgr::get(TextId::CtrlJogMode));
    m_c.step->setItemText(m_c.step->count() - 1, TextMgr::get(TextId::CtrlContinuousJog));
    const DatMachine& ui = CtrlMachine::uiMachine();
    // Uses the interface's chosen machine; onComInfoUpdated sets the same label again from the
    // printer's record.
    m_c.posLbl[0]->setText(ui.independentX ? TextMgr::get(TextId::CtrlXRight)
                                           : QStringLiteral("X"));
    m_c.posLbl[1]->setText(TextMgr::get(TextId::CtrlXLeft));
    m_c.posLbl[2]->setText(QStringLiteral("Y"));
    m_c.posLbl[3]->setText(QStringLiteral("Z"));
    // Both X rows use the same centre text; onJogTo treats both buttons alike.
    const TextId centers[4] = {TextId::ToolCenterX, TextId::ToolCenterX, TextId::ToolCenterY,
                               TextId::ToolCenterZ};
    for (int i = 0; i < 4; ++i)
        m_c.center[i]->setText(TextMgr::get(centers[i]));
    m_c.makeZero->setText(TextMgr::get(TextId::ToolMakeCurrentPositionZero));
    m_xySpeedLbl->setText(TextMgr::get(TextId::CtrlXYSpeed));
    m_zSpeedLbl->setText(TextMgr::get(TextId::CtrlZSpeed));
    m_c.limitGrp->setTitle(TextMgr::get(TextId::CtrlLimitSwitch));
    m_c.switchLbl[0]->setText(TextMgr::getAppendColon(TextId::CtrlXMaximumSwitch));
    m_c.switchLbl[1]->setText(TextMgr::getAppendColon(TextId::CtrlYMaximumSwitch));
    m_c.switchLbl[2]->setText(TextMgr::getAppendColon(ui.zMinSwitch ? TextId::CtrlZMinimumSwitch
                                                                    : TextId::CtrlZMaximumSwitch));
    m_c.filamentGrp->setTitle(TextMgr::get(TextId::CtrlFilamentDetect));
    m_filamentLbl->setText(TextMgr::getAppendColon(TextId::CtrlFilamentStatus));
    m_c.fanGrp->setTitle(TextMgr::get(TextId::SetCoolingFanControl));
    for (int i = 0; i < 2; ++i) {
        m_c.fanOn[i]->setText(QStringLiteral("ON"));
        m_c.fanOff[i]->setText(QStringLiteral("OFF"));
    }
    m_c.motorGrp->setTitle(TextMgr::get(TextId::CtrlStepperMotorControls));
    m_c.enableMotor->setText(TextMgr::get(TextId::ToolEnableMotor));
    m_c.disableMotor->setText(TextMgr::get(TextId::ToolDisableMotor));
    m_c.servoGrp->setTitle(TextMgr::get(TextId::CtrlServoControls));
    m_c.servoOn->setText(TextMgr::get(TextId::ToolTurnOn));
    m_c.servoOff->setText(TextMgr::get(TextId::ToolTurnOff));
    m_c.ledColor->setText(TextMgr::get(TextId::ToolLEDColor));
    m_c.ledOn->setText(TextMgr::get(TextId::ToolTurnOnLED));
    m_c.ledOff->setText(TextMgr::get(TextId::ToolTurnOffLED));
    m_c.extruderGrp->setTitle(TextMgr::get(TextId::CtrlExtruderControls));
    m_tempGrp->setTitle(TextMgr::get(TextId::CtrlTemperatureControls));
    m_plotLbl->setText(TextMgr::get(TextId::CtrlTemperaturePlot));
    m_c.note->setText(TextMgr::get(TextId::CtrlPlatformHeatsFirstNote));
    // Rebuilt here because the status words are translated texts.
    updateComStatusText();
}

QBoxLayout* CtrlPanelDlg::createLblSldEdtLblLayout(QLabel* label, QSlider* slider,
                                                   QLineEdit* edit) {
    // The row is label, horizontal slider, field, then a fixed unit label.
    slider->setOrientation(Qt::Horizontal);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(slider);
    row->addWidget(edit);
    auto* unit = new QLabel(QStringLiteral("mm/min"));
    row->addWidget(unit);
    return row;
}

QBoxLayout* CtrlPanelDlg::setupLayoutJog() {
    auto* jogTo = new QGridLayout(m_jogToWgt);
    // Grid rows: 0 the mode label, 1 the step box, 2 to 5 the X, left X, Y and Z rows, 6 the zero
    // button, each spanning the three columns where needed.
    jogTo->addWidget(m_jogModeLbl, 0, 0, 1, 3);
    jogTo->addWidget(m_c.step, 1, 0, 1, 3);
    for (int i = 0; i < 4; ++i) {
        jogTo->addWidget(m_c.posLbl[i], i + 2, 0);
        jogTo->addWidget(m_c.posEdt[i], i + 2, 1);
        jogTo->addWidget(m_c.center[i], i + 2, 2);
    }
    jogTo->addWidget(m_c.makeZero, 6, 0, 1, 3);

    auto* first = new QHBoxLayout;
    // The single picture and the tabbed pictures are both laid out; onComInfoUpdated keeps one of
    // the two visible.
    first->addWidget(m_c.jogImg, 0, Qt::AlignCenter);
    first->addWidget(m_c.jogTab, 0, Qt::AlignCenter);
    first->addWidget(m_c.stop, 0, Qt::AlignCenter);
    first->addWidget(m_jogToWgt, 0, Qt::AlignCenter);

    auto* jog = new QVBoxLayout(m_jogGrp);
    jog->addLayout(first);
    jog->addLayout(createLblSldEdtLblLayout(m_xySpeedLbl, m_c.xySpeedSld, m_c.xySpeedEdt));
    jog->addLayout(createLblSldEdtLblLayout(m_zSpeedLbl, m_c.zSpeedSld, m_c.zSpeedEdt));
    return jog;
}

void CtrlPanelDlg::setupLayout() {
    // The returned layout is already installed on m_jogGrp, so it need not be kept.
    setupLayoutJog();

    auto* limit = new QGridLayout(m_c.limitGrp);
    for (int i = 0; i < 3; ++i) {
        limit->addWidget(m_c.switchLbl[i], i, 0);
        limit->addWidget(m_c.switchVal[i], i, 1);
    }
    auto* filament = new QHBoxLayout(m_c.filamentGrp);
    filament->addWidget(m_filamentLbl);
    filament->addWidget(m_c.filamentVal);
    auto* fans = new QHBoxLayout(m_c.fanGrp);
    for (int i = 0; i < 2; ++i) {
        fans->addWidget(m_c.fanIcon[i]);
        fans->addWidget(m_c.fanOn[i]);
        fans->addWidget(m_c.fanOff[i]);
    }
    auto* motors = new QHBoxLayout(m_c.motorGrp);
    motors->addWidget(m_c.enableMotor);
    motors->addWidget(m_c.disableMotor);
    auto* servo = new QHBoxLayout(m_c.servoGrp);
    servo->addWidget(m_c.servoOn);
    servo->addWidget(m_c.servoOff);

    auto* statusCol = new QVBoxLayout;
    statusCol->addWidget(m_c.limitGrp);
    statusCol->addWidget(m_c.filamentGrp);
    statusCol->addStretch();
    auto* switchCol = new QVBoxLayout;
    switchCol->addWidget(m_c.fanGrp);
    switchCol->addWidget(m_c.motorGrp);
    switchCol->addWidget(m_c.servoGrp);
    switchCol->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(statusCol);
    columns->addLayout(switchCol);
    auto* led = new QHBoxLayout;
    led->addWidget(m_c.ledOn);
    led->addWidget(m_c.ledOff);

    auto* left = new QVBoxLayout;
    left->addWidget(m_jogGrp);
    left->addLayout(columns);
    left->addWidget(m_c.ledColor);
    left->addLayout(led);
    left->addStretch();

    auto* extruder = new QVBoxLayout(m_c.extruderGrp);
    extruder->addWidget(m_c.extruder);

    auto* temps = new QVBoxLayout(m_tempGrp);
    for (CtrlTempWgt* t : m_c.temp)
        temps->addWidget(t);
    temps->addWidget(m_plotLbl);
    temps->addWidget(m_c.plot);
    temps->addWidget(m_c.note);

    auto* right = new QVBoxLayout;
    right->addWidget(m_c.extruderGrp);
    right->addWidget(m_c.extruderTab);
    right->addWidget(m_tempGrp);
    right->addStretch();

    // Layouts passed a widget install themselves on it; this one becomes the dialog's top layout
    // and carries the menu bar.
    auto* main = new QHBoxLayout(this);
    main->setMenuBar(m_menuBar);
    m_menuBar->addMenu(m_homingMenu);
    main->addLayout(left);
    main->addLayout(right);
    // The dialog is sized to its size hint, so hiding or showing parts needs adjustSize to take
    // effect; resizeLater handles that.
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void CtrlPanelDlg::connectEvent() {
    for (QAction* a : m_c.homing)
        connect(a, &QAction::triggered, this, &CtrlPanelDlg::onHoming);
    // All three picture widgets drive the same slots; only the visible ones can be clicked.
    for (CtrlJogImgWgt* w : {m_c.jogImg, m_c.jogTabImg[0], m_c.jogTabImg[1]}) {
        connect(w, &CtrlJogImgWgt::clickJog, this, &CtrlPanelDlg::onClickJog);
        connect(w, &CtrlJogImgWgt::startPressJog, this, &CtrlPanelDlg::onPressJog);
        connect(w, &CtrlJogImgWgt::stopPressJog, this, &CtrlPanelDlg::onStopJog);
    }
    // Together with onExtruderChanged, which sets the jog tab back, the two tabs follow each
    // other; the loop ends because setting the same index emits nothing.
    connect(m_c.jogTab, &QTabWidget::currentChanged, m_c.extruderTab, &QTabWidget::setCurrentIndex);
    connect(m_c.stop, &QPushButton::clicked, this, &CtrlPanelDlg::onStopJog);
    for (QPushButton* b : m_c.center)
        connect(b, &QPushButton::clicked, this, &CtrlPanelDlg::onJogTo);
    connect(m_c.makeZero, &QPushButton::clicked, this, &CtrlPanelDlg::onMakeZero);
    // Slider moves copy into the field, and finished edits copy into the slider; onSpeedChanged
    // tells the direction by sender.
    for (QSlider* s : {m_c.xySpeedSld, m_c.zSpeedSld})
        connect(s, &QSlider::valueChanged, this, &CtrlPanelDlg::onSpeedChanged);
    for (QLineEdit* e : {m_c.xySpeedEdt, m_c.zSpeedEdt})
        connect(e, &QLineEdit::editingFinished, this, &CtrlPanelDlg::onSpeedChanged);
    for (int i = 0; i < 2; ++i) {
        connect(m_c.fanOn[i], &QPushButton::clicked, this, &CtrlPanelDlg::onTurnFan);
        connect(m_c.fanOff[i], &QPushButton::clicked, this, &CtrlPanelDlg::onTurnFan);
    }
    connect(m_c.enableMotor, &QPushButton::clicked, this, &CtrlPanelDlg::onEnableMotor);
    connect(m_c.disableMotor, &QPushButton::clicked, this, &CtrlPanelDlg::onEnableMotor);
    connect(m_c.servoOn, &QPushButton::clicked, this, &CtrlPanelDlg::onTurnServo);
    connect(m_c.servoOff, &QPushButton::clicked, this, &CtrlPanelDlg::onTurnServo);
    connect(m_c.ledColor, &QPushButton::clicked, this, &CtrlPanelDlg::onShowColorDlg);
    // White turns the light on and black turns it off, both through the same colour command.
    connect(m_c.ledOn, &QPushButton::clicked, this, [this] { onSetLedColor(Qt::white); });
    connect(m_c.ledOff, &QPushButton::clicked, this, [this] { onSetLedColor(Qt::black); });
    connect(m_c.extruderTab, &QTabWidget::currentChanged, this, &CtrlPanelDlg::onExtruderChanged);
    MultiComMgr* mgr = MultiComMgr::instance();
    // These signals all concern the current connection, so the panel always reflects whichever
    // printer is current.
    connect(mgr, &MultiComMgr::datInfoUpdatedCurrent, this, &CtrlPanelDlg::onComInfoUpdated);
    connect(mgr, &MultiComMgr::datPosUpdatedCurrent, this, &CtrlPanelDlg::onComPosUpdated);
    connect(mgr, &MultiComMgr::datStatusUpdatedCurrent, this, &CtrlPanelDlg::onComStatusUpdated);
    connect(mgr, &MultiComMgr::currentConnectionChanged, this,
            &CtrlPanelDlg::onCurrentConnectionChanged);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            &CtrlPanelDlg::onFontSizeChanged);
}

void CtrlPanelDlg::show() {
    // Nothing shows if no current printer can be set.
    if (!ConnectMgr::instance()->checkAndSetCurrent())
        return;
    const ComDat& dat = MultiComMgr::instance()->datCurrent();
    // Any state other than 0 refuses the panel with a message.
    if (dat.status.state != 0) {
        MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgMachineBusyPending));
        return;
    }
    // Switches the printer to relative coordinates before any jog, since jogs send distances.
    auto* relative = new ComSetCoordMode;
    relative->absolute = false;
    putCurrent(relative);
    if (dat.info.toolCount == 2)
        onExtruderChanged(m_c.extruderTab->currentIndex());
    QDialog::show();
}

void CtrlPanelDlg::adjustSize() {
    // Fixes the word-wrapped note at its hinted height before the dialog fits itself around it.
    m_c.note->setFixedHeight(m_c.note->sizeHint().height());
    QDialog::adjustSize();
}

void CtrlPanelDlg::resizeLater() {
    if (isVisible())
        QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
    else
        m_pendingResize = true;
}

void CtrlPanelDlg::onComInfoUpdated() {
    // The record is the one of the printer's machine id, so its id is that id.
    const DatMachine& m = printerMachine();
    // Only used for the special case of the fan group.
    const int id = m.id;
    m_c.posLbl[0]->setText(m.independentX ? TextMgr::get(TextId::CtrlXRight) : QStringLiteral("X"));
    m_c.jogImg->setVisible(!m.independentX);
    for (QWidget* w : {static_cast<QWidget*>(m_c.jogTab), static_cast<QWidget*>(m_c.posLbl[1]),
                       static_cast<QWidget*>(m_c.posEdt[1]), static_cast<QWidget*>(m_c.center[1])})
        w->setVisible(m.independentX);
    // A single extruder widget or the two-tab one, never both.
    m_c.extruderGrp->setVisible(!m.dualExtruder);
    m_c.extruderTab->setVisible(m.dualExtruder);
    m_c.limitGrp->setVisible(m.limitSwitches);
    m_c.filamentGrp->setVisible(m.filamentDetect);
    // Id 9 hides the fan group even when the record has fan control.
    m_c.fanGrp->setVisible(m.coolingFanCtrl && id != 9);
    m_c.servoGrp->setVisible(m.servo);
    // ledType 1 offers a colour choice; ledType 2 offers plain on and off buttons; any other value
    // shows neither.
    m_c.ledColor->setVisible(m.ledType == 1);
    m_c.ledOn->setVisible(m.ledType == 2);
    m_c.ledOff->setVisible(m.ledType == 2);
    m_c.switchLbl[2]->setText(TextMgr::getAppendColon(m.zMinSwitch ? TextId::CtrlZMinimumSwitch
                                                                   : TextId::CtrlZMaximumSwitch));
    resizeLater();
}

void CtrlPanelDlg::onComPosUpdated() {
    const ComPos& p = MultiComMgr::instance()->datCurrent().pos;
    // Same order as posEdt: first X, second X, Y, Z.
    const float values[4] = {p.x1, p.x2, p.y, p.z};
    for (int i = 0; i < 4; ++i)
        m_c.posEdt[i]->setText(QString::number(values[i], 'f', 1));
}

void CtrlPanelDlg::onComStatusUpdated() {
    const int state = MultiComMgr::instance()->datCurrent().status.state;
    // States 4, 5 and 6 close an open panel; the status text is still refreshed afterwards.
    if (isVisible() && (state == 4 || state == 5 || state == 6))
        close();
    updateComStatusText();
}

void CtrlPanelDlg::updateComStatusText() {
    // Both colours are built fresh on each update, so a language change is picked up.
    const QString on = QLatin1String(kTriggered).arg(TextMgr::get(TextId::CtrlTriggered));
    const QString off = QLatin1String(kNotTriggered).arg(TextMgr::get(TextId::CtrlNotTriggered));
    const QString loaded =
        QLatin1String(kNotTriggered).arg(TextMgr::get(TextId::CtrlFilamentLoaded));
    const QString unloaded =
        QLatin1String(kTriggered).arg(TextMgr::get(TextId::CtrlFilamentUnoaded));
    const ComStatus& s = MultiComMgr::instance()->datCurrent().status;
    const bool flags[3] = {s.endstopX, s.endstopY, s.endstopZ};
    for (int i = 0; i < 3; ++i)
        m_c.switchVal[i]->setText(flags[i] ? on : off);
    m_c.filamentVal->setText(s.filamentLoaded ? loaded : unloaded);
}

// The plot is told first, whichever branch follows.
void CtrlPanelDlg::onCurrentConnectionChanged(int id) {
    m_c.plot->onCurrentConnectionChanged(id);
    const int machineId = printerMachine().id;
    // Id -1 closes the panel, and so do machine ids 33 and 34.
    if (id == -1 || machineId == 33 || machineId == 34) {
        close();
        return;
    }
    updateFanCtrl();
}

void CtrlPanelDlg::updateFanCtrl() {
    const bool two = printerMachine().separatedFan;
    m_c.fanIcon[0]->setStyleSheet(two ? QStringLiteral("border-image: url(:/ctrl-fanR);")
                                      : QStringLiteral("border-image: url(:/ctrl-fan);"));
    // The second fan row is hidden and disabled together on single-fan machines.
    for (QWidget* w : {m_c.fanIcon[1], static_cast<QWidget*>(m_c.fanOn[1]),
                       static_cast<QWidget*>(m_c.fanOff[1])}) {
        w->setVisible(two);
        w->setEnabled(two);
    }
}

void CtrlPanelDlg::onExtruderChanged(int index) {
    // Keeps the jog tab on the same tool when the change came from the extruder tab or from show.
    m_c.jogTab->setCurrentIndex(index);
    // With independent X, only the active carriage's centre button works.
    if (CtrlMachine::uiMachine().independentX) {
        m_c.center[0]->setEnabled(index == 0);
        m_c.center[1]->setEnabled(index == 1);
    }
    auto* cmd = new ComSetExtruder;
    // first is true only for tab 0.
    cmd->first = index == 0;
    putCurrent(cmd);
}

float CtrlPanelDlg::step() const {
    // Either a step in millimetres or kContinuous, from the selected item's data.
    return m_c.step->currentData().toFloat();
}

namespace {

// The ComJog of a jog type over a distance, at the type's speed.
ComJog* jogOf(int jogType, float distance, int xySpeed, int zSpeed) {
    auto* jog = new ComJog;
    // Even types move forward and odd ones backward; type / 2 picks X, Y or Z. Example: type 3
    // with 5 mm gives y = -5 at the XY speed.
    const float d = jogType % 2 == 0 ? distance : -distance;
    switch (jogType / 2) {
    case 0:
        jog->x = d;
        break;
    case 1:
        jog->y = d;
        break;
    default:
        jog->z = d;
        break;
    }
    // Types 0 to 3 use the XY speed and 4 and 5 the Z speed, both in mm/min from the sliders.
    jog->f = static_cast<float>(jogType < 4 ? xySpeed : zSpeed);
    return jog;
}

} // namespace

void CtrlPanelDlg::onClickJog(int jogType) {
    const float s = step();
    // In continuous mode clicks are ignored, because presses do the moving; out-of-range types are
    // ignored too.
    if (s == kContinuous || jogType < 0 || jogType > 5)
        return;
    if (PrinterCmd::sendCurrent(this,
                                jogOf(jogType, s, m_c.xySpeedSld->value(), m_c.zSpeedSld->value())))
        putPosQuery();
}

void CtrlPanelDlg::onPressJog(int jogType) {
    // Only continuous mode moves on a press.
    if (step() != kContinuous || jogType < 0 || jogType > 5)
        return;
    if (PrinterCmd::sendCurrent(
            this, jogOf(jogType, kContinuous, m_c.xySpeedSld->value(), m_c.zSpeedSld->value())))
        m_jogConnection = MultiComMgr::instance()->getCurrentConnection();
}

void CtrlPanelDlg::onStopJog() {
    // Cleared first, so a later hide or deactivation sends no second stop.
    m_jogConnection = -1;
    // Sent whether or not a jog is running, from the Stop button as well as from a button release.
    putCurrent(new ComStopJog);
    putPosQuery();
}

void CtrlPanelDlg::stopRunningJog() {
    if (m_jogConnection == -1)
        return;
    // The stop goes to the printer that moves, which need not be the current
    // one any more.
    MultiComMgr* mgr = MultiComMgr::instance();
    const int id = m_jogConnection;
    // Cleared before sending, so a refused stop is not retried on the next hide or deactivation.
    m_jogConnection = -1;
    if (mgr->putCmd(id, new ComStopJog))
        // A query: refused only once the link has ended, which closes the panel.
        static_cast<void>(mgr->putCmd(id, new ComGetPos));
}

void CtrlPanelDlg::onJogTo() {
    auto* cmd = new ComJogTo;
    const QObject* s = sender();
    // Both X centre buttons move X to 0 at the XY speed; the remaining button, Z, uses the Z
    // speed.
    if (s == m_c.center[0] || s == m_c.center[1]) {
        cmd->x = 0;
        cmd->f = static_cast<float>(m_c.xySpeedSld->value());
    } else if (s == m_c.center[2]) {
        cmd->y = 0;
        cmd->f = static_cast<float>(m_c.xySpeedSld->value());
    } else {
        cmd->z = 0;
        cmd->f = static_cast<float>(m_c.zSpeedSld->value());
    }
    if (PrinterCmd::sendCurrent(this, cmd))
        putPosQuery();
}

void CtrlPanelDlg::onMakeZero() {
    auto* cmd = new ComSetCoord;
    // Declares the present position as the origin on all three axes.
    cmd->x = cmd->y = cmd->z = 0;
    if (PrinterCmd::sendCurrent(this, cmd))
        putPosQuery();
}

void CtrlPanelDlg::onHoming() {
    const QObject* s = sender();
    auto* cmd = new ComHoming;
    // Action 0 homes all axes; actions 1 to 3 home one axis each. Example: action 2 sets only y.
    cmd->x = s == m_c.homing[0] || s == m_c.homing[1];
    cmd->y = s == m_c.homing[0] || s == m_c.homing[2];
    cmd->z = s == m_c.homing[0] || s == m_c.homing[3];
    if (!PrinterCmd::sendCurrent(this, cmd))
        return;
    // After homing, switch states and position are read again.
    putCurrent(new ComGetStatus);
    putPosQuery();
    // The jog tab is visible only with independent X, and the printer is then told again which
    // carriage the tab selects.
    if (m_c.jogTab->isVisible()) {
        auto* extruder = new ComSetExtruder;
        extruder->first = m_c.jogTab->currentIndex() == 0;
        putCurrent(extruder);
    }
}

void CtrlPanelDlg::onTurnFan() {
    const QObject* s = sender();
    // Buttons 0 belong to the first pair; anything else counts as the second.
    const int pair = s == m_c.fanOn[0] || s == m_c.fanOff[0] ? 0 : 1;
    const bool on = s == m_c.fanOn[0] || s == m_c.fanOn[1];
    const bool two = printerMachine().separatedFan;
    for (const FanRule& r : kFanRules) {
        if (r.twoFans == two && r.pair == pair && r.on == on) {
            auto* cmd = new ComTurnFan;
            cmd->on = r.on;
            cmd->tool = r.tool;
            // Whether the printer took it or not, no further rule is tried.
            PrinterCmd::sendCurrent(this, cmd);
            return;
        }
    }
}

void CtrlPanelDlg::onEnableMotor() {
    auto* cmd = new ComEnableMotor;
    // One slot for both buttons; only the enable button enables.
    cmd->enable = sender() == m_c.enableMotor;
    PrinterCmd::sendCurrent(this, cmd);
}

void CtrlPanelDlg::onTurnServo() {
    auto* cmd = new ComTurnServo;
    // open is true only for the on button.
    cmd->open = sender() == m_c.servoOn;
    PrinterCmd::sendCurrent(this, cmd);
}

void CtrlPanelDlg::onShowColorDlg() {
    // Created once and kept as a child, so the colour connection is made only once.
    if (!m_colorDlg) {
        m_colorDlg = new _ColorDlg(this);
        connect(m_colorDlg, &QColorDialog::colorSelected, this, &CtrlPanelDlg::onSetLedColor);
    }
    // Modal; a chosen colour goes to onSetLedColor through colorSelected, and cancelling sends
    // nothing.
    m_colorDlg->exec();
}

void CtrlPanelDlg::onSetLedColor(QColor color) {
    auto* cmd = new ComSetLedColor;
    cmd->color = color;
    PrinterCmd::sendCurrent(this, cmd);
}

void CtrlPanelDlg::onSpeedChanged() {
    const QObject* s = sender();
    const struct {
        QSlider* slider;
        QLineEdit* edit;
    } rows[] = {{m_c.xySpeedSld, m_c.xySpeedEdt}, {m_c.zSpeedSld, m_c.zSpeedEdt}};
    for (const auto& r : rows) {
        if (s == r.slider) {
            // A slider move rewrites the field with the new value.
            r.edit->setText(QString::number(r.slider->value()));
        } else if (s == r.edit) {
            // Blocked so the slider's valueChanged does not come back here and rewrite the text
            // the user just entered.
            const bool blocked = r.slider->blockSignals(true);
            r.slider->setValue(r.edit->text().toInt());
            r.slider->blockSignals(blocked);
        }
    }
}

void CtrlPanelDlg::onFontSizeChanged(int size) {
    // One index selects every size table and the plot's own sizes.
    const int i = sizeIndex(size);
    m_c.plot->onFontSizeChanged(i);
    m_c.stop->setFixedSize(kStopSide[i], kStopSide[i]);
    for (QLineEdit* e : m_c.posEdt)
        e->setMinimumWidth(kPosMinW[i]);
    m_c.xySpeedEdt->setFixedWidth(kSpeedW[i]);
    m_c.zSpeedEdt->setFixedWidth(kSpeedW[i]);
    // The note wraps at the plot's width.
    m_c.note->setFixedWidth(m_c.plot->width());
    resizeLater();
}

void CtrlPanelDlg::showEvent(QShowEvent* e) {
    // Runs the fitting deferred while hidden, once, before the dialog appears.
    if (m_pendingResize) {
        m_pendingResize = false;
        adjustSize();
    }
    QDialog::showEvent(e);
}

void CtrlPanelDlg::hideEvent(QHideEvent* e) {
    // A continuous jog stops only when told: a panel that goes away while the
    // button is held must not leave the axis running to its end.
    stopRunningJog();
    QDialog::hideEvent(e);
}

void CtrlPanelDlg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        translate();
        resizeLater();
    } else if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Another window took the input (a message box, a click elsewhere):
        // the held button will never see its release.
        stopRunningJog();
    }
    QDialog::changeEvent(e);
}
