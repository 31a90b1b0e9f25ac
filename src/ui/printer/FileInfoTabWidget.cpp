/*
 * Shows one printer's running job in two tabs. The base page has each heater's current and target
 * temperature, the progress and layer, and pause and cancel buttons. The settings page has spin
 * boxes that send new targets and a print speed. Everything reads the connection manager's cached
 * record for the one connection id given at construction, and temperature, pause and continue
 * signals for other ids are ignored. The constructor picks which extruder rows show from the
 * cached current temperatures and sets the spin ranges from the UI state's machine. It fills the
 * pages and connects signals last. The settings spin boxes are filled from the printer once, so
 * later updates do not overwrite what the user typed.
 */
#include "src/ui/printer/FileInfoTabWidget.h"

#include "src/back/DatMachine.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/printer/ComSetTemp.h"
#include "src/ui/printer/MachineDetailCmds.h"
#include "src/ui/printer/PrinterCmd.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Heater numbers of the temperature command.
constexpr int kRightTool = 0;
// Right is tool0 and left is tool1, the same pairing the caption and value rows use with the
// cached temperatures.
constexpr int kLeftTool = 1;
constexpr int kPlatform = 2;

// Widget height and spin box height by font size.
struct TabSizes {
    int height;
    int spin;
};
// Font sizes 0, 1 and 2 give widget heights of 270, 320 and 370 and spin box heights of 24, 32 and
// 40 pixels.
const TabSizes kSizes[3] = {{270, 24}, {320, 32}, {370, 40}};

// Current and target with the unit sign, such as 205 / 210 followed by the sign.
QString tempText(int current, int target) {
    return QStringLiteral("%1 / %2 %3")
        .arg(current)
        .arg(target)
        .arg(TextMgr::get(TextId::SymCelsius));
}

// Returns what PrinterCmd::send returns; onClickOkBtn stops sending at the first false.
bool queueTemp(QWidget* parent, int id, int heater, int temperature) {
    auto* cmd = new ComSetTemp;
    cmd->target = static_cast<float>(heater);
    cmd->temperature = static_cast<float>(temperature);
    return PrinterCmd::send(parent, id, cmd);
}

} // namespace

FileInfoTabWidget::FileInfoTabWidget(int id, QWidget* parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_basePage(new QWidget(this)),
      m_setPage(new QWidget(this)), m_leftCaption(new QLabel(this)), m_leftValue(new QLabel(this)),
      m_rightCaption(new QLabel(this)), m_rightValue(new QLabel(this)),
      m_platformCaption(new QLabel(this)), m_platformValue(new QLabel(this)),
      m_leftSetCaption(new QLabel(this)), m_rightSetCaption(new QLabel(this)),
      m_platformSetCaption(new QLabel(this)), m_progressCaption(new QLabel(this)),
      m_progressValue(new QLabel(this)), m_layerCaption(new QLabel(this)),
      m_layerValue(new QLabel(this)), m_speedCaption(new QLabel(this)),
      m_leftSpin(new DblNumberBox(this)), m_rightSpin(new DblNumberBox(this)),
      m_platformSpin(new DblNumberBox(this)), m_speedSpin(new DblNumberBox(this)),
      m_leftUnit(new QLabel(this)), m_rightUnit(new QLabel(this)), m_platformUnit(new QLabel(this)),
      m_speedUnit(new QLabel(this)), m_pauseBtn(new QPushButton(this)),
      m_cancelBtn(new QPushButton(this)), m_okBtn(new QPushButton(this)), m_id(id) {
    m_tabs->addTab(m_basePage, QString());
    m_tabs->addTab(m_setPage, QString());
    m_tabs->setCurrentIndex(0);
    // Both tabs show whole, their names uncut: the widget asks for the room
    // (the dialog gives it) rather than scroll its tabs behind arrows.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    adjustWgtSize(UiStateMgr::instance()->fontSize());
    translate();
    // Ranges are set before onDatTempUpdated may fill the spin boxes, because setValue clamps to
    // the range in force. A target of 210 would otherwise be cut by whatever range came before.
    setSpinRange();
    onDatTempUpdated(id);
    setWgtStyleSheet();
    setupLayout();
    initialize();
    connectEvent();
}

void FileInfoTabWidget::adjustWgtSize(int fontSize) {
    // Out-of-range sizes are clamped: -1 uses row 0 and 5 uses row 2.
    const TabSizes& s = kSizes[std::clamp(fontSize, 0, 2)];
    setFixedHeight(s.height);
    for (QDoubleSpinBox* spin : {m_leftSpin, m_rightSpin, m_platformSpin, m_speedSpin})
        spin->setFixedHeight(s.spin);
}

void FileInfoTabWidget::setLeftRowVisible(bool visible) {
    // m_leftShown tells onClickOkBtn whether the left target may be sent. The row spans the
    // caption and value on the base page and the caption, spin box and unit on the settings page.
    m_leftShown = visible;
    for (QWidget* w : std::initializer_list<QWidget*>{m_leftCaption, m_leftValue, m_leftSetCaption,
                                                      m_leftSpin, m_leftUnit})
        w->setVisible(visible);
}

void FileInfoTabWidget::setRightRowVisible(bool visible) {
    m_rightShown = visible;
    for (QWidget* w : std::initializer_list<QWidget*>{m_rightCaption, m_rightValue,
                                                      m_rightSetCaption, m_rightSpin, m_rightUnit})
        w->setVisible(visible);
}

void FileInfoTabWidget::translate() {
    const ComDat& dat = MultiComMgr::instance()->dat(m_id);
    const int left = dat.temp.tool1Temp;
    const int right = dat.temp.tool0Temp;
    // Rows follow the current temperatures. With tool1 at 0 and tool0 at 205, a single extruder
    // shows as the right row with the plain extruder caption, and the reverse shows only the left
    // row. Both hot or both zero shows both rows, captioned left and right.
    if (left == 0 && right > 0) {
        setLeftRowVisible(false);
        setRightRowVisible(true);
        for (QLabel* l : {m_rightCaption, m_rightSetCaption})
            l->setText(TextMgr::getAppendColon(TextId::SetExtruderTemperature));
    } else if (left > 0 && right == 0) {
        setRightRowVisible(false);
        setLeftRowVisible(true);
        for (QLabel* l : {m_leftCaption, m_leftSetCaption})
            l->setText(TextMgr::getAppendColon(TextId::SetExtruderTemperature));
    } else {
        setLeftRowVisible(true);
        setRightRowVisible(true);
        for (QLabel* l : {m_leftCaption, m_leftSetCaption})
            l->setText(TextMgr::getAppendColon(TextId::SetLeftExtruderTemperature));
        for (QLabel* l : {m_rightCaption, m_rightSetCaption})
            l->setText(TextMgr::getAppendColon(TextId::SetRightExtruderTemperature));
    }
    for (QLabel* l : {m_platformCaption, m_platformSetCaption})
        l->setText(TextMgr::getAppendColon(TextId::SetPlatformTemperature));
    m_progressCaption->setText(TextMgr::getAppendColon(TextId::DlgProcess));
    m_layerCaption->setText(TextMgr::getAppendColon(TextId::DlgCurrentPrintLayer));
    // The pause button names the next action from the cached state: continue while paused, pause
    // otherwise. onClickPauseBtn chooses its command from this text.
    m_pauseBtn->setText(TextMgr::get(dat.status.state == ComStatePaused ? TextId::PrintContinue
                                                                        : TextId::PrintPause));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
    for (QLabel* l : {m_leftUnit, m_rightUnit, m_platformUnit})
        l->setText(TextMgr::get(TextId::SymCelsius));
    m_speedUnit->setText(QStringLiteral("%"));
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    m_speedCaption->setText(TextMgr::getAppendColon(TextId::SetPrintSpeed));
    m_tabs->setTabText(0, TextMgr::get(TextId::DlgBaseInformation));
    m_tabs->setTabText(1, TextMgr::get(TextId::DlgSettings));
}

void FileInfoTabWidget::setSpinRange() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    // With no machine in the UI state both maxima are 0, so the heater spin boxes accept only 0.
    // Machine maxima are cut to whole degrees.
    const int nozzle = machine ? static_cast<int>(machine->maxExtruderTemp) : 0;
    const int platform = machine ? static_cast<int>(machine->maxPlatformTemp) : 0;
    for (QDoubleSpinBox* spin : {m_leftSpin, m_rightSpin, m_platformSpin}) {
        spin->setRange(0, spin == m_platformSpin ? platform : nozzle);
        spin->setSingleStep(5);
        spin->setDecimals(0);
    }
    m_speedSpin->setRange(10, 300);
    m_speedSpin->setSingleStep(5);
    m_speedSpin->setDecimals(0);
    // Until the printer's targets fill the page, the speed stays unchanged.
    m_speedSpin->setValue(100);
}

void FileInfoTabWidget::setWgtStyleSheet() {
    m_tabs->setStyleSheet(StyleSheetMgr::tabWgt1());
    m_pauseBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_okBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
}

void FileInfoTabWidget::setupLayout() {
    auto* baseGrid = new QGridLayout;
    baseGrid->setSpacing(20);
    const QList<QPair<QLabel*, QLabel*>> baseRows = {{m_leftCaption, m_leftValue},
                                                     {m_rightCaption, m_rightValue},
                                                     {m_platformCaption, m_platformValue},
                                                     {m_progressCaption, m_progressValue},
                                                     {m_layerCaption, m_layerValue}};
    for (int r = 0; r < baseRows.size(); ++r) {
        baseGrid->addWidget(baseRows[r].first, r, 0);
        baseGrid->addWidget(baseRows[r].second, r, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pauseBtn);
    buttons->addSpacing(20);
    buttons->addWidget(m_cancelBtn);
    buttons->addStretch();
    auto* base = new QVBoxLayout(m_basePage);
    base->addLayout(baseGrid);
    base->addSpacing(18);
    base->addLayout(buttons);

    auto* setGrid = new QGridLayout;
    setGrid->setSpacing(20);
    struct SetRow {
        QLabel* caption;
        QDoubleSpinBox* spin;
        QLabel* unit;
    };
    const SetRow setRows[] = {{m_leftSetCaption, m_leftSpin, m_leftUnit},
                              {m_rightSetCaption, m_rightSpin, m_rightUnit},
                              {m_platformSetCaption, m_platformSpin, m_platformUnit},
                              {m_speedCaption, m_speedSpin, m_speedUnit}};
    for (int r = 0; r < 4; ++r) {
        setGrid->addWidget(setRows[r].caption, r, 0);
        setGrid->addWidget(setRows[r].spin, r, 1);
        setGrid->addWidget(setRows[r].unit, r, 2);
    }
    // Rows 0 to 3 of each grid share the spare height; the base grid's fifth row, the layer row,
    // gets no stretch.
    for (QGridLayout* grid : {baseGrid, setGrid}) {
        grid->setAlignment(Qt::AlignCenter);
        for (int r = 0; r < 4; ++r)
            grid->setRowStretch(r, 1);
    }
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(m_okBtn);
    ok->addStretch();
    auto* set = new QVBoxLayout(m_setPage);
    set->addLayout(setGrid);
    set->addSpacing(18);
    set->addLayout(ok);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_tabs);
}

void FileInfoTabWidget::initialize() {
    const ComDat& dat = MultiComMgr::instance()->dat(m_id);
    const int machine = dat.info.machineId;
    // The layer row shows for machine id 21 always, and for machine id 9 only when the job reports
    // a layer count. It is decided once, at construction.
    const bool layers = machine == 21 || (machine == 9 && dat.printInfo.layerCount != 0);
    m_layerCaption->setVisible(layers);
    m_layerValue->setVisible(layers);
}

void FileInfoTabWidget::connectEvent() {
    connect(m_pauseBtn, &QPushButton::clicked, this, &FileInfoTabWidget::onClickPauseBtn);
    connect(m_cancelBtn, &QPushButton::clicked, this, &FileInfoTabWidget::onClickCancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &FileInfoTabWidget::onClickOkBtn);
    MultiComMgr* com = MultiComMgr::instance();
    // The signal carries a connection id, and onDatTempUpdated drops ids other than m_id.
    connect(com, &MultiComMgr::datTempUpdated, this, &FileInfoTabWidget::onDatTempUpdated);
    connect(com, &MultiComMgr::pausePrintDone, this, &FileInfoTabWidget::onPausePrintDone);
    connect(com, &MultiComMgr::continePrintDone, this, &FileInfoTabWidget::onContinePrintDone);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { adjustWgtSize(size); });
}

void FileInfoTabWidget::onDatTempUpdated(int id) {
    if (id != m_id)
        return;
    const ComDat& dat = MultiComMgr::instance()->dat(id);
    const ComTemp& t = dat.temp;
    // These are the same three cases as in translate, reread on every update. With one extruder
    // hot only its value is set, and the other row's text stays as it was.
    if (t.tool1Temp == 0 && t.tool0Temp > 0) {
        m_rightValue->setText(tempText(t.tool0Temp, t.tool0Target));
    } else if (t.tool1Temp > 0 && t.tool0Temp == 0) {
        m_leftValue->setText(tempText(t.tool1Temp, t.tool1Target));
    } else {
        m_leftValue->setText(tempText(t.tool1Temp, t.tool1Target));
        m_rightValue->setText(tempText(t.tool0Temp, t.tool0Target));
    }
    m_platformValue->setText(tempText(t.platformTemp, t.platformTarget));
    m_progressValue->setText(QStringLiteral("%1 %").arg(dat.printInfo.percent));
    m_layerValue->setText(QStringLiteral("%1 / %2 %3")
                              .arg(dat.printInfo.layer)
                              .arg(dat.printInfo.layerCount)
                              .arg(TextMgr::get(TextId::GcodeLayers)));
    // The spin boxes fill only at the first update with any non-zero target. While all targets are
    // 0 they keep 0 and speed 100. After filling, later updates leave the user's edits alone until
    // setVisibling clears the flag.
    if (!m_settingsFilled && (t.tool1Target != 0 || t.tool0Target != 0 || t.platformTarget != 0)) {
        setSpinBoxTemp();
        m_settingsFilled = true;
    }
}

void FileInfoTabWidget::setSpinBoxTemp() {
    const ComTemp& t = MultiComMgr::instance()->dat(m_id).temp;
    m_leftSpin->setValue(t.tool1Target);
    m_rightSpin->setValue(t.tool0Target);
    m_platformSpin->setValue(t.platformTarget);
    // The speed goes back to 100 rather than being read from the printer.
    m_speedSpin->setValue(100);
}

void FileInfoTabWidget::onClickPauseBtn() {
    // The button's text picks the action, so it has to stay in step with the printer state.
    // Pausing asks the user first and continuing does not, and the text flips only when the
    // command was queued.
    if (m_pauseBtn->text() == TextMgr::get(TextId::PrintPause)) {
        if (MsgBox::question(this, TextMgr::get(TextId::TitleInformation),
                             TextMgr::get(TextId::MsgSurePausePrinting)) != QMessageBox::Yes)
            return;
        if (PrinterCmd::send(this, m_id, new ComPausePrint))
            m_pauseBtn->setText(TextMgr::get(TextId::PrintContinue));
    } else {
        if (PrinterCmd::send(this, m_id, new ComContinuePrint))
            m_pauseBtn->setText(TextMgr::get(TextId::PrintPause));
    }
}

void FileInfoTabWidget::onClickCancelBtn() {
    if (MsgBox::question(this, TextMgr::get(TextId::TitleInformation),
                         TextMgr::get(TextId::MsgAbortPrinting)) == QMessageBox::Yes)
        PrinterCmd::send(this, m_id, new ComAbortPrint);
}

void FileInfoTabWidget::onClickOkBtn() {
    // A heater goes out only when its row shows and the user changed its
    // target: spin boxes not yet filled from the printer hold 0, and
    // sending them would switch heaters off in the middle of a job.
    const ComTemp& t = MultiComMgr::instance()->dat(m_id).temp;
    // Each heater is compared with the cached target at click time. A left spin of 210 against a
    // cached 210 sends nothing, and a platform of 60 against 0 queues 60. The platform has no
    // shown flag and is always compared, and the speed is sent whenever no heater send failed.
    const int left = static_cast<int>(m_leftSpin->value());
    const int right = static_cast<int>(m_rightSpin->value());
    const int platform = static_cast<int>(m_platformSpin->value());
    // Once the printer has gone the user hears it once, not per heater.
    if (m_leftShown && left != t.tool1Target && !queueTemp(this, m_id, kLeftTool, left))
        return;
    if (m_rightShown && right != t.tool0Target && !queueTemp(this, m_id, kRightTool, right))
        return;
    if (platform != t.platformTarget && !queueTemp(this, m_id, kPlatform, platform))
        return;
    PrinterCmd::send(this, m_id, new ComSetPrintSpeed(static_cast<int>(m_speedSpin->value())));
}

void FileInfoTabWidget::onPausePrintDone(int id, const ComRet&) {
    // The result is not inspected: any completion for this connection marks the job paused.
    if (id == m_id)
        m_pauseBtn->setText(TextMgr::get(TextId::PrintContinue));
}

void FileInfoTabWidget::onContinePrintDone(int id, const ComRet&) {
    if (id == m_id)
        m_pauseBtn->setText(TextMgr::get(TextId::PrintPause));
}

void FileInfoTabWidget::setVisibling(bool show) {
    // If the settings were filled, the flag is cleared so the next update with a target refills
    // the spins, and the button text is left alone. Otherwise a show resets the button to pause.
    // Hiding a filled widget and showing it again therefore refills the spins and resets the
    // button on the show.
    if (m_settingsFilled)
        m_settingsFilled = false;
    else if (show)
        m_pauseBtn->setText(TextMgr::get(TextId::PrintPause));
    setVisible(show);
}

void FileInfoTabWidget::changeEvent(QEvent* event) {
    // Retranslating also re-decides the extruder rows and the pause text from the latest cache.
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
