/*
 * Updates printer firmware. exec() refuses to run while the task thread is busy, asks the user to
 * close every connection, then works out a USB product id and machine id. These come from an
 * attached matching device or straight from the machine data, and are stored as item data on the
 * single, disabled machine box entry. The firmware box is filled from the firmware manager, and
 * the release notes of the chosen file load into a new rich text label in the scroll area. OK
 * confirms with the user, sets the arguments of the static task and hands it to the task manager;
 * its finish is reported later.
 */
#include "src/ui/printer/FirmwareDlg.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComUtils.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/ConnectMgr.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>

// Shared by every dialog instance; onTaskFinished recognises its own finish by this object's
// address.
TaskFirmware FirmwareDlg::s_firmwareTask;

namespace {

// The notes area by font size.
const QSize kNotesSizes[] = {{512, 256}, {640, 320}, {896, 448}};

// Product ids whose printers finish the update after a reboot; the others
// lead the user through it on their display.
const int kRebootPids[] = {-1, 1, 2, 3, 5, 10, 14, 26};

// Machines whose update reads a "sys" folder on the SD card.
bool needsSysFolder(int machineId) {
    return machineId == 17 || machineId == 20;
}

// Data roles on the machine box's one item, holding the product id and the machine id that
// setEntry writes.
const int kPidRole = Qt::UserRole;
const int kMachineIdRole = Qt::UserRole + 1;

QWidget* mainWnd() {
    return MainWndAid::instance()->mainWnd;
}

} // namespace

FirmwareDlg::FirmwareDlg(QWidget* parent)
    : ConfigDlg(parent), m_machineLabel(new QLabel), m_machineCmb(new ComboBox),
      m_firmwareLabel(new QLabel), m_firmwareCmb(new ComboBox), m_notesArea(new QScrollArea),
      m_serialLabel(new QLabel), m_serialCmb(new ComboBox), m_rescanBtn(new QPushButton) {
    // Only OK and Cancel act in this dialog; the inherited save button is never shown.
    m_saveBtn->hide();
    m_machineCmb->setObjectName(QStringLiteral("MachineNameCmb"));
    m_machineCmb->setStyleSheet(m_machineCmb->styleSheet() +
                                QStringLiteral("#MachineNameCmb{color:black; background: white;}"));
    // This one empty item carries the machine name and the entry data. The box stays disabled, and
    // its tooltip tells how to change the machine type.
    m_machineCmb->addItem(QString());
    m_machineCmb->setEnabled(false);
    m_notesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notesArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (ComboBox* box : {m_machineCmb, m_firmwareCmb, m_serialCmb}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    }
    translate();
    setupLayout();
    connectEvent();
    // Applied once here so the notes area has its fixed size before the first show; later changes
    // arrive through the signal.
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    // Hidden until exec() finds the serial-flashed machine.
    setSerialRowVisible(false);
    // Started at construction, so the device sync runs for the dialog's whole life, not only while
    // it is shown.
    m_timerId = startTimer(1000, Qt::CoarseTimer);
}

void FirmwareDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleUpdateFirmware));
    m_machineLabel->setText(TextMgr::getAppendColon(TextId::MenuMachineType));
    m_firmwareLabel->setText(TextMgr::getAppendColon(TextId::DlgSelectFirmware));
    m_serialLabel->setText(TextMgr::getAppendColon(TextId::ConnSelectSerial));
    m_rescanBtn->setText(TextMgr::get(TextId::ToolRescan));
    const QString tip = TextMgr::get(TextId::MsgChangeMachineTypeVia);
    m_machineLabel->setToolTip(tip);
    m_machineCmb->setToolTip(tip);
}

void FirmwareDlg::setupLayout() {
    auto* grid = new QGridLayout(m_contentFrame);
    grid->addWidget(m_machineLabel, 0, 0);
    grid->addWidget(m_machineCmb, 0, 1, 1, 2);
    grid->addWidget(m_firmwareLabel, 1, 0);
    grid->addWidget(m_firmwareCmb, 1, 1, 1, 2);
    grid->addWidget(m_serialLabel, 2, 0);
    grid->addWidget(m_serialCmb, 2, 1);
    grid->addWidget(m_rescanBtn, 2, 2);
    // Row 3 is an empty 4 px gap above the notes, which span all three columns.
    grid->setRowMinimumHeight(3, 4);
    grid->addWidget(m_notesArea, 4, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
}

void FirmwareDlg::connectEvent() {
    connect(m_firmwareCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FirmwareDlg::onFirmwareChanged);
    connect(m_rescanBtn, &QPushButton::clicked, this, &FirmwareDlg::onScanSerial);
    connect(m_okBtn, &QPushButton::clicked, this, &FirmwareDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Queued: these slots run from the event loop of the dialog's thread, whatever thread emitted
    // the signal.
    connect(FirmwareMgr::instance(), &FirmwareMgr::firmwareDownloaded, this,
            &FirmwareDlg::onFirmwareDownloaded, Qt::QueuedConnection);
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &FirmwareDlg::onTaskFinished,
            Qt::QueuedConnection);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
}

int FirmwareDlg::exec() {
    const QString info = TextMgr::get(TextId::TitleInformation);
    if (TaskMgr::instance()->isBusy()) {
        MsgBox::information(mainWnd(), info, TextMgr::get(TextId::MsgLastTaskProgressPending));
        // 0 equals QDialog::Rejected, so callers see this as a cancelled dialog.
        return 0;
    }
    const DatMachine& machine = DataMgr::machine(CurrentMachine::id());
    // The user must agree first; if disconnecting then fails, the dialog is not shown.
    if (MultiComMgr::instance()->getConnectionCnt() != 0) {
        if (MsgBox::question(mainWnd(), info,
                             TextMgr::get(TextId::MsgAllConnectionsNeedDisconnected)) !=
            QMessageBox::Yes) {
            return 0;
        }
        if (!ConnectMgr::instance()->disconnectAll()) {
            return 0;
        }
    }
    // A machine with extra product ids needs an attached device to tell which id applies; without
    // one the dialog does not open.
    if (!machine.extraPids.empty()) {
        if (!listDev(machine)) {
            MsgBox::warning(mainWnd(), info,
                            TextMgr::get(TextId::MsgNoMachineAvailableConnect).arg(machine.name));
            return 0;
        }
    } else {
        setEntry(machine.pid, machine.id);
    }
    // Must follow setEntry, because the firmware lookup reads the entry's ids.
    scanFirmware();
    setSerialRowVisible(entryMachineId() == kSerialMachineId);
    if (m_serialShown) {
        onScanSerial();
    }
    m_machineCmb->setItemText(0, machine.name);
    return QDialog::exec();
}

void FirmwareDlg::setEntry(int pid, int machineId) {
    m_machineCmb->setItemData(0, pid, kPidRole);
    m_machineCmb->setItemData(0, machineId, kMachineIdRole);
}

int FirmwareDlg::entryPid() const {
    const QVariant v = m_machineCmb->itemData(m_machineCmb->currentIndex(), kPidRole);
    // -1 when the item has no data for this role, for example before any setEntry.
    return v.isValid() ? v.toInt() : -1;
}

int FirmwareDlg::entryMachineId() const {
    const QVariant v = m_machineCmb->itemData(m_machineCmb->currentIndex(), kMachineIdRole);
    return v.isValid() ? v.toInt() : -1;
}

bool FirmwareDlg::listDev(const DatMachine& machine) {
    std::vector<com::usb_dev> devs;
    ComUtils::instance()->listDev(devs);
    for (const com::usb_dev& dev : devs) {
        // The first device matching the main id or any extra id wins; later matches are ignored.
        if (dev.pid == machine.pid || machine.extraPids.count(dev.pid) != 0) {
            setEntry(dev.pid, machine.id);
            return true;
        }
    }
    return false;
}

void FirmwareDlg::scanFirmware() {
    m_firmwareCmb->clear();
    m_firmwares.clear();
    FirmwareMgr::instance()->getFirmware(entryMachineId(), entryPid(), m_firmwares);
    // Filled with signals blocked, then shown once: the first item's notes.
    m_firmwareCmb->blockSignals(true);
    for (const FirmwareInfo& f : m_firmwares) {
        m_firmwareCmb->addItem(QFileInfo(f.filePath).completeBaseName());
    }
    m_firmwareCmb->blockSignals(false);
    if (m_firmwareCmb->count() > 0) {
        m_firmwareCmb->adjustSize();
    }
    // Called directly because signals were blocked while filling. An empty list gives index -1,
    // which yields an empty notes label.
    onFirmwareChanged(m_firmwareCmb->currentIndex());
}

void FirmwareDlg::onFirmwareChanged(int index) {
    // A new label for every choice; setting it on the scroll area destroys the previous one.
    auto* label = new QLabel;
    m_notes.clear();
    if (index >= 0 && index < m_firmwares.size()) {
        QFile file(m_firmwares[index].introPath);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.readAll();
            // Anything after the first NUL byte is dropped.
            const int nul = bytes.indexOf('\0');
            if (nul >= 0) {
                bytes.truncate(nul);
            }
            // The label shows rich text, so newlines become line breaks: "a\nb" turns into
            // "a<br/>b". If the file cannot be opened, the notes stay empty.
            m_notes = QString::fromUtf8(bytes).replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
            label->setText(notesHtml());
        }
    }
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setWordWrap(true);
    // Links open in the desktop's browser, but only web links: the notes
    // come from the maker's service.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(label, &QLabel::linkActivated, this, [](const QString& link) {
        if (isOpenableLink(link)) {
            QDesktopServices::openUrl(QUrl(link));
        }
    });
    label->setStyleSheet(QStringLiteral("background-color:silver;padding:4px;"));
    m_notesArea->setWidget(label);
    fitNotesLabel();
}

bool FirmwareDlg::isOpenableLink(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QLabel* FirmwareDlg::notesLabel() const {
    return qobject_cast<QLabel*>(m_notesArea->widget());
}

QString FirmwareDlg::notesHtml() const {
    // Line height is 1.5 times the font pixel size: 16 px gives 24px.
    const int lineHeight = UiStateMgr::instance()->fontPixelSize() * 3 / 2;
    return QStringLiteral("<p style='line-height:%1px'>%2</p>").arg(lineHeight).arg(m_notes);
}

void FirmwareDlg::fitNotesLabel() {
    if (QLabel* label = notesLabel()) {
        // The vertical scroll bar is always on, so its width is taken off. The minimum height
        // fills the viewport so the silver background covers the whole area.
        const QSize viewport = m_notesArea->maximumViewportSize() -
                               QSize(m_notesArea->verticalScrollBar()->sizeHint().width(), 0);
        label->setFixedWidth(viewport.width());
        label->setMinimumHeight(viewport.height());
    }
}

void FirmwareDlg::onFontSizeChanged(int size) {
    // Same clamping as the row widths: size 1 gives 640 by 320, and out-of-range sizes use the
    // nearest end.
    m_notesArea->setFixedSize(kNotesSizes[std::clamp(size, 0, 2)]);
    QLabel* label = notesLabel();
    // Rewritten only when notes were loaded, so an empty label stays empty.
    if (label && !m_notes.isEmpty()) {
        label->setText(notesHtml());
    }
    fitNotesLabel();
}

void FirmwareDlg::setSerialRowVisible(bool visible) {
    m_serialShown = visible;
    m_serialLabel->setVisible(visible);
    m_serialCmb->setVisible(visible);
    m_rescanBtn->setVisible(visible);
}

void FirmwareDlg::onScanSerial() {
    std::vector<com::serial_dev> devs;
    ComUtils::instance()->listDev(devs);
    m_serialCmb->clear();
    for (const com::serial_dev& dev : devs) {
        // Device paths are decoded with the local 8-bit encoding.
        m_serialCmb->addItem(QString::fromLocal8Bit(dev.path));
    }
    m_serialCmb->adjustSize();
}

void FirmwareDlg::onOk() {
    const QString warning = TextMgr::get(TextId::TitleWarning);
    const int index = m_firmwareCmb->currentIndex();
    // Also catches an empty firmware list, where the current index is -1.
    if (index < 0 || index >= m_firmwares.size()) {
        MsgBox::warning(this, warning, TextMgr::get(TextId::MsgNoFirmwareAvailable));
        return;
    }
    // The serial row is showing, but the last scan found no port.
    if (m_serialShown && m_serialCmb->currentIndex() < 0) {
        MsgBox::warning(this, warning, TextMgr::get(TextId::MsgNoMachineAvailable));
        return;
    }
    QString question = TextMgr::get(TextId::MsgUpgradingFirmwareMightInterrupt);
    // The extra warning depends on the current machine id, not on the entry's machine id.
    if (needsSysFolder(CurrentMachine::id())) {
        question = TextMgr::get(TextId::MsgMakeSureSysFolder) + QLatin1Char('\n') + question;
    }
    if (MsgBox::question(this, TextMgr::get(TextId::TitleInformation), question) !=
        QMessageBox::Yes) {
        return;
    }
    // Only the serial-flashed machine gets a port; every other machine passes an empty string.
    const QString port =
        entryMachineId() == kSerialMachineId ? m_serialCmb->currentText() : QString();
    // The task thread may have taken another task meanwhile: then nothing is
    // flashed, and the user is told so instead of seeing the dialog close.
    if (TaskMgr::instance()->isBusy()) {
        MsgBox::information(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgLastTaskProgressPending));
        return;
    }
    // The arguments are set on the shared task only after the busy check. If doTask refuses, the
    // dialog stays open.
    s_firmwareTask.setArgs(m_firmwares[index].filePath, entryPid(), port);
    if (!TaskMgr::instance()->doTask(&s_firmwareTask)) {
        MsgBox::information(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgLastTaskProgressPending));
        return;
    }
    // The flash finishes after the dialog has closed, so the finish message is parented to the
    // main window.
    accept();
}

void FirmwareDlg::onTaskFinished(TaskBase* task) {
    // Compared, not cast: the finish arrives queued, and another task may be
    // gone by then.
    if (task != &s_firmwareTask) {
        return;
    }
    // The entry survives accept() until the next exec(), so this pid belongs to the run just
    // finished. A pid of -1, meaning no entry data, is in the reboot list.
    const int pid = entryPid();
    const bool reboot =
        std::find(std::begin(kRebootPids), std::end(kRebootPids), pid) != std::end(kRebootPids);
    MsgBox::information(mainWnd(), TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(reboot ? TextId::MsgFirmwareUploadedRebootPrinter
                                            : TextId::MsgFirmwareSuccessfullyUploadedPrinter));
}

void FirmwareDlg::onFirmwareDownloaded() {
    // The list is rescanned only while the dialog shows; the message appears either way.
    if (isVisible()) {
        scanFirmware();
    }
    MsgBox::information(mainWnd(), TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgNewVersionFirmwareDownloaded));
}

void FirmwareDlg::timerEvent(QTimerEvent* event) {
    // Other timers, including any of the base class, are passed on.
    if (event->timerId() != m_timerId) {
        ConfigDlg::timerEvent(event);
        return;
    }
    MultiComMgr* com = MultiComMgr::instance();
    std::vector<int> ids;
    com->getReadyConnections(ids);
    std::vector<com::usb_dev> devs;
    for (int id : ids) {
        ComConnectionInfo info;
        // Only connections whose info could be read and that are USB count. An empty list is still
        // sent when none qualify.
        if (com->getConnectionInfo(id, info) && info.isUsb) {
            devs.push_back(info.usbDev);
        }
    }
    FirmwareMgr::instance()->syncConnectedDevList(devs);
}

void FirmwareDlg::changeEvent(QEvent* event) {
    // Texts are refreshed before the base class handles the same event.
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    ConfigDlg::changeEvent(event);
}
