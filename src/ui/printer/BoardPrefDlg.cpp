/*
 * A dialog built on ConfigDlg's frame: it hides the base's Save button and uses its OK, Cancel and
 * content frame. exec(id) resolves the connection, turns away a printer that is absent or sending,
 * fills the fields from MultiComMgr's cache and then runs modally. onOk sends only the values that
 * differ from the cache, each through PrinterCmd::send followed by a queued read-back.
 * MultiComMgr's signals refresh the distance fields or close the dialog when its printer
 * disconnects.
 */
#include "src/ui/printer/BoardPrefDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/printer/ComSetExtruderDist.h"
#include "src/ui/printer/ComSetName.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/PrinterCmd.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Machine ids 0 to 12 whose firmware may not know the rename command yet.
const unsigned kTipMachines = 0x1FCD;

// Minimum tip width and padding by font size.
struct TipLook {
    int minWidth;
    const char* style;
};
// Indexed by font size: 0 selects the first entry, 1 the second, any other size the last.
const TipLook kTipLooks[] = {
    {360, "background-color:lightgray;padding:4px;"},
    {400, "background-color:lightgray;padding:5px;"},
    {480, "background-color:lightgray;padding:6px;"},
};

} // namespace

BoardPrefDlg::BoardPrefDlg(QWidget* parent)
    : ConfigDlg(parent), m_nameLabel(new QLabel), m_nameEdit(new QLineEdit),
      m_distLabel(new QLabel), m_xLabel(new QLabel), m_xSpin(new DblNumberBox),
      m_yLabel(new QLabel), m_ySpin(new DblNumberBox), m_tipLabel(new QLabel),
      m_hideTipCheck(new QCheckBox) {
    // Widgets must exist and be configured before the texts, the layout and the connections; the
    // current font size's look is applied last.
    initialize();
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void BoardPrefDlg::initialize() {
    // The dialog commits through OK only.
    m_saveBtn->hide();
    m_nameEdit->setValidator(&m_validator);
    // Millimetres: X from -150 to 150 and Y from -100 to 100, in 0.1 steps with one decimal.
    m_xSpin->setRange(-150.0, 150.0);
    m_ySpin->setRange(-100.0, 100.0);
    for (QDoubleSpinBox* spin : {m_xSpin, m_ySpin}) {
        spin->setSingleStep(0.1);
        spin->setDecimals(1);
        spin->setSuffix(QStringLiteral("mm"));
        // Expanding horizontally so that both spin boxes share the free width of their grid row.
        spin->setSizePolicy(QSizePolicy::Expanding, spin->sizePolicy().verticalPolicy());
    }
    m_tipLabel->setWordWrap(true);
}

void BoardPrefDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleOnBoardPreferences));
    m_nameLabel->setText(TextMgr::getAppendColon(TextId::DlgMachineName32Bytes));
    m_distLabel->setText(TextMgr::getAppendColon(TextId::DlgExtruderDistance));
    // Together with the spin boxes these read as "X [x] , Y [y]" on a single row.
    m_xLabel->setText(QStringLiteral("X "));
    m_yLabel->setText(QStringLiteral(", Y "));
    m_tipLabel->setText(TextMgr::get(TextId::DlgUpdateFirmwareForMachineName));
    m_hideTipCheck->setText(TextMgr::get(TextId::DlgDontShowAgain));
}

void BoardPrefDlg::setupLayout() {
    auto* grid = new QGridLayout;
    grid->addWidget(m_nameLabel, 0, 0);
    // Spans columns 1 to 4, the four cells of the distance row below it.
    grid->addWidget(m_nameEdit, 0, 1, 1, 4);
    grid->addWidget(m_distLabel, 1, 0);
    grid->addWidget(m_xLabel, 1, 1);
    grid->addWidget(m_xSpin, 1, 2);
    grid->addWidget(m_yLabel, 1, 3);
    grid->addWidget(m_ySpin, 1, 4);

    auto* tip = new QVBoxLayout;
    tip->setSpacing(0);
    tip->addWidget(m_tipLabel);
    tip->addWidget(m_hideTipCheck);

    // The content goes into the base dialog's content frame, not into this widget directly.
    auto* layout = new QVBoxLayout(m_contentFrame);
    layout->addLayout(grid);
    layout->addLayout(tip);
}

void BoardPrefDlg::connectEvent() {
    // The choice is stored as soon as the box is ticked, whether or not the dialog ends with OK.
    connect(m_hideTipCheck, &QCheckBox::stateChanged, this, &BoardPrefDlg::onHideRenameTipChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &BoardPrefDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::connectStateChanged, this, &BoardPrefDlg::onConnectStateChanged);
    connect(com, &MultiComMgr::datExtruderDistUpdated, this, &BoardPrefDlg::onUpdateDistState);
    // The signal's second argument is dropped; every font size change restyles the tip.
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
}

bool BoardPrefDlg::firmwareTipShown(int machineId, bool hidden) {
    // The machineId range test runs before the shift, so the shift amount is never negative or
    // beyond bit 12. The tip shows only when bit machineId of kTipMachines is set and the user has
    // not hidden it.
    return !hidden && machineId >= 0 && machineId <= 12 && ((kTipMachines >> machineId) & 1u);
}

int BoardPrefDlg::exec(int id) {
    m_id = id;
    MultiComMgr* com = MultiComMgr::instance();
    // -1 asks ConnectMgr for a current printer; if none is set, the dialog does not open and 0 is
    // returned.
    if (m_id == -1) {
        if (!ConnectMgr::instance()->checkAndSetCurrent()) {
            return 0;
        }
        m_id = com->getCurrentConnection();
    }
    // A printer that went away meanwhile has nothing to edit.
    if (!com->isConnected(m_id)) {
        return 0;
    }
    const ComDat& dat = com->dat(m_id);
    // A printer whose connection is in the sending state cannot be edited. The message goes to the
    // main window because this dialog is not shown yet.
    if (dat.status.state == ComStateSending) {
        MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgMachineBusyPending));
        return 0;
    }
    // Decided at each opening, so ticking "don't show again" takes effect from the next one.
    const bool tip = firmwareTipShown(dat.info.machineId, ConfigMgr::instance()->hideBoardTip);
    m_tipLabel->setVisible(tip);
    m_hideTipCheck->setVisible(tip);
    m_nameEdit->setText(dat.info.name);
    // Loads and shows or hides the distance row for this printer; adjustSize follows so that the
    // dialog shrinks when rows are hidden.
    onUpdateDistState(m_id);
    adjustSize();
    return QDialog::exec();
}

bool BoardPrefDlg::distanceApplies() const {
    const ComInfo& info = MultiComMgr::instance()->dat(m_id).info;
    // Only printers reporting exactly two tools have a nozzle distance here.
    if (info.toolCount != 2) {
        return false;
    }
    // A printer reporting a machine the built-in data lacks has no
    // separate carriages as far as this program knows.
    for (const DatMachine& m : DataMgr::instance()->machines()) {
        if (m.id == info.machineId) {
            return !m.independentX;
        }
    }
    return true;
}

void BoardPrefDlg::onUpdateDistState(int id) {
    // The signal comes for every connection; only this dialog's printer is handled.
    if (id != m_id) {
        return;
    }
    const ComDat& dat = MultiComMgr::instance()->dat(m_id);
    const bool applies = distanceApplies();
    // When the distance does not apply, the spins keep their old values but are hidden.
    if (applies) {
        m_xSpin->setValue(dat.extruderDist.x);
        m_ySpin->setValue(dat.extruderDist.y);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_distLabel), static_cast<QWidget*>(m_xLabel),
                       static_cast<QWidget*>(m_xSpin), static_cast<QWidget*>(m_yLabel),
                       static_cast<QWidget*>(m_ySpin)}) {
        w->setVisible(applies);
    }
    // Shown but disabled unless the printer is ready; onOk uses isEnabled as its test, so disabled
    // fields never send anything.
    const bool enabled = applies && dat.status.state == ComStateReady;
    m_xSpin->setEnabled(enabled);
    m_ySpin->setEnabled(enabled);
}

void BoardPrefDlg::onOk() {
    const QString name = m_nameEdit->text();
    // A name that is empty or only white space is refused; any other name is sent as typed,
    // untrimmed.
    if (name.trimmed().isEmpty()) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgMachineNameNotBlank));
        return;
    }
    MultiComMgr* com = MultiComMgr::instance();
    // A reference into the cache: the entered values are compared with what the printer last
    // reported.
    const ComDat& dat = com->dat(m_id);
    // A printer that has gone keeps the dialog open with what was entered.
    if (name != dat.info.name) {
        if (!PrinterCmd::send(this, m_id, new ComSetName(name)))
            return;
        // A follow-up read: refused only once the link has ended, with nothing left to show.
        static_cast<void>(com->putCmd(m_id, new ComGetInfo));
    }
    // Only a distance that applies to a ready printer, as set by onUpdateDistState, is sent.
    if (m_xSpin->isEnabled()) {
        const ComExtruderDist& dist = dat.extruderDist;
        const double x = m_xSpin->value();
        const double y = m_ySpin->value();
        // Compared against the cached distance; with one decimal the spins move in 0.1 mm steps,
        // so an untouched field does not send.
        if (std::fabs(x - dist.x) >= 0.01 || std::fabs(y - dist.y) > 0.01) {
            // The values are narrowed to float for the command.
            if (!PrinterCmd::send(this, m_id, new ComSetExtruderDist(float(x), float(y))))
                return;
            // A follow-up read: refused only once the link has ended, with nothing left to show.
            static_cast<void>(com->putCmd(m_id, new ComGetExtruderDist));
        }
    }
    // Reached only when every needed send succeeded; a failed send returns earlier and leaves the
    // dialog open.
    accept();
}

void BoardPrefDlg::onHideRenameTipChanged(int state) {
    // Written to the configuration and synced at once.
    ConfigMgr::instance()->hideBoardTip = state == Qt::Checked;
    ConfigMgr::syncGeneral();
}

void BoardPrefDlg::onConnectStateChanged(int id, bool connected) {
    // Loss of this printer's connection closes the dialog, which ends exec().
    if (id == m_id && !connected) {
        close();
    }
}

void BoardPrefDlg::onFontSizeChanged(int size) {
    // Example: size 1 gives a minimum width of 400 with 5 px padding; sizes 2, 7 or -1 all give
    // 480 with 6 px.
    const TipLook& look = kTipLooks[size == 0 ? 0 : size == 1 ? 1 : 2];
    m_tipLabel->setMinimumWidth(look.minWidth);
    m_tipLabel->setStyleSheet(QLatin1String(look.style));
    m_hideTipCheck->setStyleSheet(QLatin1String(look.style));
}

// Texts follow a language switch; the base class still handles the event.
void BoardPrefDlg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        translate();
    }
    ConfigDlg::changeEvent(e);
}
