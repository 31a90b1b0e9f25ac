/*
 * Shows and sets one heater of the current printer in a single row: a target edit that an Apply
 * click queues as a temperature command, and a disabled edit with the current temperature. The
 * constructor styles the swatches and the validator, sets the texts, lays out the row and connects
 * to the connection manager and the UI state. It then sizes the widgets for the present font size.
 * Temperature updates refresh only the current value. The target edit is filled when a printer
 * becomes current, and info updates set the validator's bound and whether the row shows.
 */
#include "src/ui/printer/CtrlTempWgt.h"

#include "src/back/DatMachine.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/IntValidator.h"
#include "src/ui/printer/ComSetTemp.h"
#include "src/ui/printer/CtrlMachine.h"
#include "src/ui/printer/PrinterCmd.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Widths by font size 0, 1, 2.
const int kLabelW[3] = {128, 160, 224};
const int kSwatchW[3] = {12, 15, 21};
const int kEditW[3] = {48, 60, 84};
const int kApplyW[3] = {76, 95, 133};

// The general bounds of a target, for machines whose record names none.
const int kExtruderTop = 300;
const int kPlatformTop = 150;

// Sizes 0 and 1 index themselves; any other value, negative ones included, uses index 2.
int sizeIndex(int size) {
    return size == 0 || size == 1 ? size : 2;
}

} // namespace

CtrlTempWgt::CtrlTempWgt(CtrlType type, QColor color)
    : m_type(type), m_color(color), m_targetSwatch(new QWidget), m_targetLbl(new QLabel),
      m_targetEdt(new QLineEdit), m_validator(new IntValidator(0, 300, this)),
      m_applyBtn(new QPushButton), m_currentSwatch(new QWidget), m_currentLbl(new QLabel),
      m_currentEdt(new QLineEdit) {
    initialize();
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

// The machine's own maximum counts only from 1 up to just below the general bound. A platform
// maximum of 110 gives 110, a platform maximum of 0 gives 150, and an extruder maximum of 320
// gives 300. A fractional maximum such as 260.5 is cut to 260.
int CtrlTempWgt::topOf(CtrlType type, int machineId) {
    const DatMachine& m = CtrlMachine::machine(machineId);
    const float own = type == Platform ? m.maxPlatformTemp : m.maxExtruderTemp;
    const int general = type == Platform ? kPlatformTop : kExtruderTop;
    return own >= 1 && own < general ? static_cast<int>(own) : general;
}

void CtrlTempWgt::initialize() {
    const QString rgb =
        QStringLiteral("%1,%2,%3").arg(m_color.red()).arg(m_color.green()).arg(m_color.blue());
    // The target swatch is an outline in the heater's colour; the current swatch is a fill at half
    // opacity.
    m_targetSwatch->setStyleSheet(
        QStringLiteral("border-style:solid;border-width:1px;border-color:rgb(%1)").arg(rgb));
    m_currentSwatch->setStyleSheet(QStringLiteral("background-color:rgba(%1,50%)").arg(rgb));
    // The general bound applies until the printer's info arrives, when onComInfoUpdated narrows it
    // per machine.
    m_validator->setRange(0, m_type == Platform ? kPlatformTop : kExtruderTop);
    // An empty target switches the heater off.
    m_validator->setEmptyMeans(0);
    m_validator->watch(m_targetEdt);
    m_currentEdt->setEnabled(false);
    m_applyBtn->setStyleSheet(QStringLiteral("padding:0px;"));
}

void CtrlTempWgt::translate() {
    m_applyBtn->setText(TextMgr::get(TextId::ToolApply));
    const MultiComMgr* mgr = MultiComMgr::instance();
    switch (m_type) {
    case FirstExtruder: {
        // The first extruder is called right only when a printer is current and has two tools;
        // otherwise it keeps the plain extruder wording.
        const bool two = mgr->getCurrentConnection() != -1 && mgr->datCurrent().info.toolCount == 2;
        m_targetLbl->setText(
            TextMgr::get(two ? TextId::CtrlRightTargetTemp : TextId::CtrlExtruderTargetTemp));
        m_currentLbl->setText(
            TextMgr::get(two ? TextId::CtrlRightCurrentTemp : TextId::CtrlExtruderCurrentTemp));
        break;
    }
    case LeftExtruder:
        m_targetLbl->setText(TextMgr::get(TextId::CtrlLeftTargetTemp));
        m_currentLbl->setText(TextMgr::get(TextId::CtrlLeftCurrentTemp));
        break;
    case Platform:
        m_targetLbl->setText(TextMgr::get(TextId::CtrlPlatformTargetTemp));
        m_currentLbl->setText(TextMgr::get(TextId::CtrlPlatformCurrentTemp));
        break;
    }
}

void CtrlTempWgt::setupLayout() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_targetSwatch);
    row->addWidget(m_targetLbl);
    row->addWidget(m_targetEdt);
    row->addWidget(m_applyBtn);
    row->addSpacing(8);
    row->addWidget(m_currentSwatch);
    row->addWidget(m_currentLbl);
    row->addWidget(m_currentEdt);
}

void CtrlTempWgt::connectEvent() {
    connect(m_applyBtn, &QPushButton::clicked, this, &CtrlTempWgt::onSetTemp);
    MultiComMgr* mgr = MultiComMgr::instance();
    connect(mgr, &MultiComMgr::currentConnectionChanged, this,
            &CtrlTempWgt::onCurrentConnectionChanged);
    connect(mgr, &MultiComMgr::datInfoUpdatedCurrent, this, &CtrlTempWgt::onComInfoUpdated);
    connect(mgr, &MultiComMgr::datTempUpdatedCurrent, this, &CtrlTempWgt::onComTempUpdated);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            &CtrlTempWgt::onFontSizeChanged);
}

int CtrlTempWgt::current() const {
    const ComTemp& t = MultiComMgr::instance()->datCurrent().temp;
    return m_type == FirstExtruder  ? t.tool0Temp
           : m_type == LeftExtruder ? t.tool1Temp
                                    : t.platformTemp;
}

int CtrlTempWgt::target() const {
    const ComTemp& t = MultiComMgr::instance()->datCurrent().temp;
    return m_type == FirstExtruder  ? t.tool0Target
           : m_type == LeftExtruder ? t.tool1Target
                                    : t.platformTarget;
}

void CtrlTempWgt::onSetTemp() {
    auto* cmd = new ComSetTemp;
    // The heater number is the row's type value, 0, 1 or 2, so the enum order has to match the
    // command's heater numbering.
    cmd->target = static_cast<float>(m_type);
    // An empty edit gives toInt() 0, the same value the validator gives empty text, so the heater
    // is asked to switch off.
    cmd->temperature = static_cast<float>(m_targetEdt->text().toInt());
    PrinterCmd::sendCurrent(this, cmd);
}

void CtrlTempWgt::onComTempUpdated() {
    // Only the current value follows temperature updates, so text typed into the target edit stays
    // until the connection changes.
    m_currentEdt->setText(QString::number(current()));
}

void CtrlTempWgt::onCurrentConnectionChanged(int id) {
    // A change to no printer leaves the last target text in place.
    if (id != -1)
        m_targetEdt->setText(QString::number(target()));
}

void CtrlTempWgt::onComInfoUpdated() {
    const ComInfo& info = MultiComMgr::instance()->datCurrent().info;
    // The printer's own limits bound what can be asked of its heaters.
    m_validator->setRange(0, topOf(m_type, info.machineId));
    // The first extruder's labels may switch to right. The left row shows only for two tools, and
    // the platform row only when the machine record has a heated platform.
    switch (m_type) {
    case FirstExtruder:
        translate();
        break;
    case LeftExtruder:
        setVisible(info.toolCount == 2);
        break;
    case Platform:
        setVisible(CtrlMachine::machine(info.machineId).heatedPlatform);
        break;
    }
}

void CtrlTempWgt::onFontSizeChanged(int size) {
    // Size 1, for example, gives 160-pixel labels, 15 × 15 swatches, 60-pixel edits and a 95-pixel
    // Apply button.
    const int i = sizeIndex(size);
    m_targetLbl->setFixedWidth(kLabelW[i]);
    m_currentLbl->setFixedWidth(kLabelW[i]);
    m_targetSwatch->setFixedSize(kSwatchW[i], kSwatchW[i]);
    m_currentSwatch->setFixedSize(kSwatchW[i], kSwatchW[i]);
    m_targetEdt->setFixedWidth(kEditW[i]);
    m_applyBtn->setFixedWidth(kApplyW[i]);
    m_currentEdt->setFixedWidth(kEditW[i]);
}

void CtrlTempWgt::changeEvent(QEvent* e) {
    // Texts are retranslated before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(e);
}
