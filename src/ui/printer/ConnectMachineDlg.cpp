/*
 * A dialog with two pages: an address entry and a list of printers found by a scan on a
 * ComScanThd, whose rows index the USB devices first and then the network devices. A single
 * attempt is tracked by the m_wait* fields, and a connect-all by m_pending (connection id to
 * description) plus the m_occupied and m_failed lists. MultiComMgr's connectFailed records the
 * reason for a single attempt, and connectFinished settles each attempt. While attempts run, a
 * stoppable WaitBox is shown without blocking; its Cancel, and any closing of this dialog through
 * done(), close what is still open. m_closing makes the dialog accept after success.
 */
#include "src/ui/printer/ConnectMachineDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/ComUtils.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/frame/Ip4Edit.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/frame/WaitBox.h"
#include "src/ui/printer/ConnectResDlg.h"
#include "src/ui/printer/MachineDetailDlg.h"
#include "src/ui/printer/MachineListWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Height by font size; the width is 50 px less.
const int kHeights[] = {450, 500, 600};
// On the scan page this balances the rescan button, so the connect button sits near the middle
// between the two stretches; it is 0 on the address page, where that button is hidden.
const int kScanSpacer = 40;
// The delay between switching to the scan page and starting its scan.
const int kScanDelayMs = 100;
// Stays in the edit unless exec() is given an address or a recent one exists.
const char kPresetIp[] = "192.168.1.2";
// The picture shown on every row of the scan list.
const char kConnectPicture[] = ":/connect-more";

QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

// What the user is told of a failed connect, by its reason.
const struct {
    ConnectFailure failure;
    TextId text;
} kFailureTexts[] = {
    {ConnectFailure::BadAddress, TextId::MsgConnectBadAddress},
    {ConnectFailure::Refused, TextId::MsgConnectRefused},
    {ConnectFailure::NoAnswer, TextId::MsgConnectNoAnswer},
    {ConnectFailure::NotPrinter, TextId::MsgConnectNotPrinter},
};

} // namespace

ConnectMachineDlg::ConnectMachineDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_tabs(new QTabWidget),
      m_ipLabel(new QLabel),
      m_ipEdit(new Ip4Edit(latin1(kPresetIp), QString::number(kDefaultPort))),
      m_list(new QListWidget), m_connectBtn(new QPushButton),
      m_rescanBtn(new ImgPushBtn(32, 32, QStringLiteral(":/refresh"),
                                 QStringLiteral(":/refreshPress"), QStringLiteral(":/refreshHover"),
                                 QStringLiteral(":/refreshDisable"))),
      m_spacer(new QSpacerItem(kScanSpacer, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)),
      m_waitBox(new WaitBox(this, QString(), true)) {
    auto* addressPage = new QWidget;
    auto* addressLayout = new QVBoxLayout(addressPage);
    addressLayout->setAlignment(Qt::AlignTop);
    addressLayout->addSpacing(30);
    // The label and the edit each get their own row, with 50 px side margins.
    for (QWidget* w : {static_cast<QWidget*>(m_ipLabel), static_cast<QWidget*>(m_ipEdit)}) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(50, 0, 50, 0);
        row->addWidget(w);
        addressLayout->addLayout(row);
    }
    auto* scanPage = new QWidget;
    auto* scanLayout = new QVBoxLayout(scanPage);
    scanLayout->setContentsMargins(0, 0, 0, 0);
    scanLayout->addWidget(m_list);
    m_list->setStyleSheet(QStringLiteral("QListWidget{padding: 0px;}         "
                                         "QListWidget::item:selected{background-color: #f4f4f4;}"));
    // translate() and the page checks refer to these pages by AddressPage and ScanPage, so the
    // order of adding them must agree with those values.
    m_tabs->addTab(addressPage, QString());
    m_tabs->addTab(scanPage, QString());
    m_tabs->setStyleSheet(StyleSheetMgr::tabWgt1());
    m_connectBtn->setStyleSheet(StyleSheetMgr::buttonColor1());

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 20, 20, 20);
    buttons->addSpacerItem(m_spacer);
    buttons->addStretch();
    buttons->addWidget(m_connectBtn);
    buttons->addStretch();
    buttons->addWidget(m_rescanBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    connect(m_tabs, &QTabWidget::currentChanged, this, &ConnectMachineDlg::onCurrentPageChanged);
    MainAction::set(m_connectBtn);
    connect(m_connectBtn, &QPushButton::clicked, this, &ConnectMachineDlg::onConnect);
    connect(m_rescanBtn, &QAbstractButton::clicked, this, &ConnectMachineDlg::onScan);
    // Keeps the reason only for the single attempt being waited for; an id of -1 never matches.
    // Connect-all and other windows' attempts are not kept.
    connect(MultiComMgr::instance(), &MultiComMgr::connectFailed, this,
            [this](int id, int failure) {
                if (id == m_waitId && m_waitId != -1) {
                    m_waitFailure = failure;
                }
            });
    connect(MultiComMgr::instance(), &MultiComMgr::connectFinished, this,
            &ConnectMachineDlg::onConnectFinished);
    // The box's Cancel, Escape or close button.
    connect(m_waitBox, &QDialog::rejected, this, &ConnectMachineDlg::cancelConnecting);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { adjustSize(size); });
    adjustSize(ui->fontSize());

    // The explicit call sets the button, the spacer and the scheduled scan for the first page
    // whether or not currentChanged fires here.
    m_tabs->setCurrentIndex(ScanPage);
    onCurrentPageChanged(ScanPage);
    translate();
}

ConnectMachineDlg::~ConnectMachineDlg() {
    // A running scan is left to end on its own: it deletes itself, and its
    // result, meant for this dialog, goes nowhere.
}

void ConnectMachineDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleConnectMachine));
    m_tabs->setTabText(AddressPage, TextMgr::get(TextId::ConnIPAddress));
    m_tabs->setTabText(ScanPage, TextMgr::get(TextId::ConnAutomaticScan));
    m_ipLabel->setText(TextMgr::getAppendColon(TextId::ConnIPAddressPort));
    // On the scan page the button connects every listed printer.
    m_connectBtn->setText(TextMgr::get(
        m_tabs->currentIndex() == ScanPage ? TextId::TitleConnectAll : TextId::ConnConnectMachine));
}

void ConnectMachineDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(event);
}

void ConnectMachineDlg::adjustSize(int fontSize) {
    // Example: font size 1 gives 450 x 500; sizes 2 and above give 550 x 600, and negative sizes
    // give 400 x 450.
    const int h = kHeights[qBound(0, fontSize, 2)];
    setFixedSize(h - 50, h);
}

QString ConnectMachineDlg::connectFailedText(int failure, const QString& ipPort) {
    QString text = TextMgr::get(TextId::MsgConnectFailed);
    for (const auto& f : kFailureTexts) {
        // Detail is added only for listed reasons and a known address, so USB attempts and unknown
        // reasons get the general text alone; the detail's %1 becomes the address.
        if (static_cast<int>(f.failure) == failure && !ipPort.isEmpty()) {
            text += QLatin1Char('\n') + TextMgr::get(f.text).arg(ipPort);
        }
    }
    return text;
}

int ConnectMachineDlg::exec(bool closing, const QString& ipPort) {
    m_closing = closing;
    // A given address switches to the address page; otherwise the last recent address is filled in
    // and the page stays as it is.
    if (!ipPort.isEmpty()) {
        m_ipEdit->setText(ipPort);
        m_tabs->setCurrentIndex(AddressPage);
    } else {
        const QStringList& recent = ConfigMgr::instance()->recentIpPort;
        if (!recent.isEmpty()) {
            m_ipEdit->setText(recent.last());
        }
    }
    if (m_tabs->currentIndex() == ScanPage) {
        // Queued, so the scan starts once exec() runs its event loop; a scan already requested by
        // the page switch makes this one return at the m_scan test.
        QMetaObject::invokeMethod(this, "onScan", Qt::QueuedConnection);
    }
    m_rescanBtn->setVisible(m_tabs->currentIndex() == ScanPage);
    return QDialog::exec();
}

void ConnectMachineDlg::onCurrentPageChanged(int page) {
    const bool scan = page == ScanPage;
    m_rescanBtn->setVisible(scan);
    // A QSpacerItem does not lay itself out again after changeSize, hence the invalidate.
    m_spacer->changeSize(scan ? kScanSpacer : 0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (layout()) {
        layout()->invalidate();
    }
    m_connectBtn->setText(
        TextMgr::get(scan ? TextId::TitleConnectAll : TextId::ConnConnectMachine));
    if (scan) {
        // Each return to the scan page scans again after the delay.
        QTimer::singleShot(kScanDelayMs, this, &ConnectMachineDlg::onScan);
    }
}

void ConnectMachineDlg::onScan() {
    // A page switch and the opening may both ask for a scan; one at a time.
    if (m_scan) {
        return;
    }
    // Re-enabled by the finished handler below.
    m_rescanBtn->setEnabled(false);
    // Created without a parent so that the dialog's deletion does not delete a running thread;
    // deleteLater removes it after it ends, and the this-bound handler is dropped when the dialog
    // goes.
    auto* scan = new ComScanThd;
    m_scan = scan;
    // In this order: the result is read before the thread object goes.
    connect(scan, &QThread::finished, this, [this, scan] {
        m_rescanBtn->setEnabled(true);
        showScanResult(scan->usbDevs, scan->wifiDevs);
    });
    connect(scan, &QThread::finished, scan, &QObject::deleteLater);
    scan->start();
}

void ConnectMachineDlg::showScanResult(const std::vector<com::usb_dev>& usbDevs,
                                       const std::vector<com::wifi_dev>& wifiDevs) {
    // Copies kept for the connect paths: row r is USB device r, and rows from the USB count onward
    // are network devices.
    m_usbDevs = usbDevs;
    m_wifiDevs = wifiDevs;
    // Clearing the list deletes the old items along with their row widgets.
    m_list->clear();
    std::vector<MachineInfo> rows;
    for (const com::usb_dev& dev : m_usbDevs) {
        rows.push_back({MachineDetailDlg::getMachineIcon(dev.pid), QString::fromLatin1(dev.product),
                        QStringLiteral("USB"), latin1(kConnectPicture)});
    }
    for (std::size_t i = 0; i < m_wifiDevs.size(); ++i) {
        const com::wifi_dev& dev = m_wifiDevs[i];
        QString name = QString::fromLatin1(dev.name);
        if (dev.occupied) {
            name += QLatin1Char(' ') + TextMgr::get(TextId::ConnOccupiedMark);
        }
        rows.push_back({MachineDetailDlg::getMachineIcon(dev.pid), name,
                        ComUtils::devAddress(m_wifiDevs, i), latin1(kConnectPicture)});
    }
    for (int row = 0; row < int(rows.size()); ++row) {
        // The row index comes back through showDetail to onPageMultiMachine; setItemWidget gives
        // the widget its parent.
        auto* widget = new MachineListWidget(rows[row], row, nullptr);
        connect(widget, &MachineListWidget::showDetail, this,
                &ConnectMachineDlg::onPageMultiMachine);
        auto* item = new QListWidgetItem(m_list);
        item->setSizeHint(widget->sizeHint());
        m_list->setItemWidget(item, widget);
    }
    // The first printer starts selected.
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        m_list->item(0)->setSelected(true);
    }
}

bool ConnectMachineDlg::connectByUsb(const com::usb_dev& dev, After after) {
    MultiComMgr* com = MultiComMgr::instance();
    // Returns false only here; a started attempt, or one that failed to open, returns true.
    if (com->isConnected(dev)) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgMachineAlreadyConnected));
        return false;
    }
    m_lastResult = false;
    m_waitIpPort.clear();
    m_waitAfter = after;
    // Reset so that a reason left from an earlier attempt is not reported for this one.
    m_waitFailure = static_cast<int>(ConnectFailure::Unknown);
    m_waitId = com->openConnection(dev);
    // For a USB attempt that fails to open, no message is shown and nothing is added to the recent
    // addresses.
    if (m_waitId == -1) {
        // Nothing to wait for: the attempt has failed already.
        if (after == After::ShowPrinters) {
            showPrinters();
        }
        return true;
    }
    startWaiting();
    return true;
}

bool ConnectMachineDlg::connectByNetwork(const QString& ip, unsigned short port, int& id,
                                         After after) {
    MultiComMgr* com = MultiComMgr::instance();
    // An address already connected returns false with id set to that connection, and no wait state
    // changes.
    if (com->isConnected(ip, port, id)) {
        return false;
    }
    m_waitFailure = static_cast<int>(ConnectFailure::Unknown);
    id = com->openConnection(ip, port);
    const QString ipPort = QStringLiteral("%1:%2").arg(ip).arg(port);
    m_lastResult = false;
    m_waitIpPort = ipPort;
    m_waitAfter = after;
    m_waitId = id;
    // An attempt that cannot open still reports its address, so it joins the recent ones, and no
    // message is shown.
    if (id == -1) {
        m_waitIpPort.clear();
        emit ipPortConnected(ipPort);
        if (after == After::ShowPrinters) {
            showPrinters();
        }
        return true;
    }
    startWaiting();
    return true;
}

void ConnectMachineDlg::startWaiting() {
    // show() returns at once: the box's modality keeps user input away from this dialog while
    // results arrive through signals.
    m_waitBox->setText(TextMgr::get(TextId::MsgWaitConnecting));
    m_waitBox->setProgress(-1);
    m_waitBox->show();
}

void ConnectMachineDlg::stopWaiting() {
    // Hiding is not rejecting: the box's rejected signal means the user's
    // Cancel only.
    m_waitBox->hide();
}

void ConnectMachineDlg::cancelConnecting() {
    if (!isConnecting()) {
        return;
    }
    MultiComMgr* com = MultiComMgr::instance();
    // Collected before the bookkeeping below is cleared.
    QList<int> ids = m_pending.keys();
    if (m_waitId != -1) {
        ids << m_waitId;
    }
    // Forgotten first: the ends of the closed attempts are none of ours.
    m_pending.clear();
    m_occupied.clear();
    m_failed.clear();
    // With m_pending empty and m_waitId at -1, onConnectFinished for any of these ids returns at
    // its m_waitId test.
    m_waitId = -1;
    m_waitIpPort.clear();
    stopWaiting();
    for (int id : ids) {
        com->closeConnection(id);
    }
}

void ConnectMachineDlg::done(int result) {
    // A dialog that closes gives up what it started.
    cancelConnecting();
    // accept() reaches here too; the paths that accept have already cleared their attempt, so
    // nothing is closed then.
    QDialog::done(result);
}

void ConnectMachineDlg::showPrinters() {
    // hide() ends exec() without passing through done(), so no attempt is cancelled here.
    hide();
    emit MainWndAid::instance()->execMultiCtrl();
}

void ConnectMachineDlg::onPageMultiMachine(int row) {
    const int usbCnt = int(m_usbDevs.size());
    // Rows outside the USB and network lists are ignored.
    if (row < 0 || row >= usbCnt + int(m_wifiDevs.size())) {
        return;
    }
    MultiComMgr* com = MultiComMgr::instance();
    if (isConnecting()) {
        return;
    }
    if (row < usbCnt) {
        // On success the list follows the attempt.
        connectByUsb(m_usbDevs[row], After::ShowPrinters);
        return;
    }
    {
        const com::wifi_dev& dev = m_wifiDevs[row - usbCnt];
        const QString ip = QString::fromLatin1(dev.ip);
        int id = -1;
        // A printer occupied by another client is refused; one occupied through this program's own
        // connection goes on, to be made current.
        if (dev.occupied && !com->isConnected(ip, dev.port, id)) {
            MsgBox::warning(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgMachineOccupied));
            return;
        }
        // True when an attempt was started or failed to open; false only when already connected,
        // with id set to that connection.
        if (connectByNetwork(ip, dev.port, id, After::ShowPrinters)) {
            return; // the list follows the attempt
        }
        // Already connected: that printer becomes the current one.
        if (com->getCurrentConnection() != id) {
            com->setCurrentConnection(id);
        }
    }
    showPrinters();
}

void ConnectMachineDlg::onConnect() {
    if (isConnecting()) {
        return;
    }
    if (m_tabs->currentIndex() == ScanPage) {
        connectAll();
        return;
    }
    MultiComMgr* com = MultiComMgr::instance();
    const QString ip = m_ipEdit->ip();
    bool ok = false;
    const unsigned short port = m_ipEdit->port().toUShort(&ok);
    int id = -1;
    // An address already connected is made current and the printers are shown without a new
    // attempt.
    if (com->isConnected(ip, port, id)) {
        if (com->getCurrentConnection() != id) {
            com->setCurrentConnection(id);
        }
        showPrinters();
        return;
    }
    // The result and what follows come with the attempt's end.
    connectByNetwork(ip, port, id, After::Stay);
}

void ConnectMachineDlg::connectAll() {
    if (m_list->count() == 0) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgNoMachineAvailable));
        return;
    }
    MultiComMgr* com = MultiComMgr::instance();
    for (const com::usb_dev& dev : m_usbDevs) {
        // Connected USB printers are skipped. An open that returns -1 is neither waited for nor
        // listed among the failures.
        if (!com->isConnected(dev)) {
            const int id = com->openConnection(dev);
            if (id != -1) {
                m_pending.insert(id, ComUtils::getDevDescription(dev));
            }
        }
    }
    for (std::size_t i = 0; i < m_wifiDevs.size(); ++i) {
        const com::wifi_dev& dev = m_wifiDevs[i];
        const QString ip = QString::fromLatin1(dev.ip);
        int id = -1;
        if (com->isConnected(ip, dev.port, id)) {
            continue;
        }
        // Printers occupied elsewhere are listed in the result without an attempt.
        if (dev.occupied) {
            m_occupied << ComUtils::getDevDescription(m_wifiDevs, i);
            continue;
        }
        id = com->openConnection(ip, dev.port);
        if (id != -1) {
            m_pending.insert(id, ComUtils::getDevDescription(m_wifiDevs, i));
        }
    }
    // Results come through onConnectFinished, which calls finishConnectAll once the last pending
    // id ends.
    if (!m_pending.isEmpty()) {
        startWaiting();
        return;
    }
    // With nothing to wait for, for example when every printer is connected already, the result
    // comes at once.
    finishConnectAll();
}

void ConnectMachineDlg::finishConnectAll() {
    stopWaiting();
    // A clean result closes the dialog and opens the multi-printer window; otherwise ConnectResDlg
    // lists the problems and this dialog stays open unless m_closing is set.
    if (m_occupied.isEmpty() && m_failed.isEmpty()) {
        accept();
        emit MainWndAid::instance()->execMultiCtrl();
    } else {
        ConnectResDlg result(this);
        result.exec(m_occupied, m_failed);
        // Emptied so the next connect-all starts from nothing.
        m_occupied.clear();
        m_failed.clear();
    }
    // When opened for closing, the dialog accepts even after problems.
    if (m_closing) {
        accept();
    }
}

void ConnectMachineDlg::onConnectFinished(int id, bool succeed, bool occupied) {
    // While a connect-all is pending, only its ids count, and the single-attempt path is not
    // consulted.
    if (!m_pending.isEmpty()) {
        const auto entry = m_pending.find(id);
        if (entry == m_pending.end()) {
            return;
        }
        // Occupied takes precedence over failed; a success adds to neither list.
        if (occupied) {
            m_occupied << entry.value();
        } else if (!succeed) {
            m_failed << entry.value();
        }
        m_pending.erase(entry);
        if (m_pending.isEmpty()) {
            finishConnectAll();
        }
        return;
    }
    // Other windows connect printers too: only the attempt this dialog
    // started is its business.
    if (id != m_waitId || m_waitId == -1) {
        return;
    }
    // Copied out and reset before any message box, so the fields are free for the next attempt
    // whatever the branches below do.
    m_waitId = -1;
    const QString ipPort = m_waitIpPort;
    m_waitIpPort.clear();
    const After after = m_waitAfter;
    const int failure = m_waitFailure;
    m_waitFailure = static_cast<int>(ConnectFailure::Unknown);
    m_lastResult = succeed;
    stopWaiting();
    // The occupied case is checked first, whatever succeed says.
    if (occupied) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgMachineOccupied));
    } else if (succeed) {
        accept();
        emit MainWndAid::instance()->execMultiCtrl();
    } else {
        // Uses the reason recorded by the connectFailed handler; Unknown, or a reason not in
        // kFailureTexts, gives the general text.
        MsgBox::warning(this, TextMgr::get(TextId::TitleError), connectFailedText(failure, ipPort));
    }
    if (!ipPort.isEmpty()) {
        // Tried addresses join the recent ones, failed or not.
        emit ipPortConnected(ipPort);
    }
    // After::ShowPrinters shows the printers whatever the result; with After::Stay a failure
    // leaves the dialog open for another try.
    if (after == After::ShowPrinters) {
        showPrinters();
    } else if (succeed && m_closing) {
        accept();
    }
}
