#include "src/ui/printer/MMachineItem.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/MachineDetailDlg.h"
#include "src/ui/printer/PopupFrame.h"
#include "src/ui/printer/PrinterCmd.h"
#include "src/ui/printer/SendOutcome.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

int g_resultHoldMs = 5000;

constexpr int kNameElideWidth = 345;

const char* const kLabelStyle = "QLabel#MMachineItem{font-weight:bold;}"
                                "QLabel:enabled{color:black;}"
                                "QLabel:disabled{color:#b3b3b3;}";

// Sizes by font size 0, 1 and any other value.
struct RowSizes {
    QSize row;
    int check;
    int name;
    int address;
    int extruder;
    int platform;
    int bar;
};
const RowSizes kSizes[3] = {
    {{1050, 50}, 16, 130, 100, 80, 60, 150},
    {{1150, 60}, 18, 150, 120, 100, 70, 180},
    {{1250, 70}, 22, 170, 150, 130, 90, 210},
};
// The heading row is as high as the current marker, which keeps its place.
constexpr int kHeadingHeight = 30;
// The space after each text column; a heading may reach into it.
constexpr int kColumnGap = 40;
// The progress bar's height, and the gap between it and the state text.
constexpr int kBarHeight = 6;
constexpr int kBarGap = 4;

const RowSizes& sizesFor(int fontSize) {
    return kSizes[fontSize == 0 ? 0 : fontSize == 1 ? 1 : 2];
}

QString tempText(int current, int target) {
    const QString degrees = QStringLiteral("℃");
    if (target != 0)
        return QStringLiteral("%1/%2").arg(current).arg(target) + degrees;
    return QString::number(current) + degrees;
}

ImgPushBtn* ctrlButton(const QString& name) {
    const QString base = ":/ctrl-" + name;
    return new ImgPushBtn(24, 24, base, base + "Press", base + "Hover", base + "Disable");
}

// Each widget keeps its place in the row while it is hidden.
void keepPlaceWhenHidden(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

const DatMachine* knownMachine(int id) {
    for (const DatMachine& m : DataMgr::instance()->machines()) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

} // namespace

int MMachineItem::resultHoldMs() {
    return g_resultHoldMs;
}

void MMachineItem::setResultHoldMs(int ms) {
    g_resultHoldMs = ms;
}

MMachineItem::MMachineItem(QWidget* parent) : MMachineItem(parent, false) {}

MMachineItem* MMachineItem::makeHeading(QWidget* parent) {
    return new MMachineItem(parent, true);
}

MMachineItem::MMachineItem(QWidget* parent, bool heading)
    : QWidget(parent), m_heading(heading), m_marker(new QLabel(this)), m_check(new QCheckBox(this)),
      m_picture(new QLabel(this)), m_name(new QLabel(this)), m_address(new QLabel(this)),
      m_leftTemp(new QLabel(this)), m_rightTemp(new QLabel(this)), m_platform(new QLabel(this)),
      m_progressArea(new QWidget(this)), m_progress(new QProgressBar(m_progressArea)),
      m_status(new QLabel(m_progressArea)), m_percent(new QLabel(m_progressArea)),
      m_pause(ctrlButton("pause")), m_resume(ctrlButton("resume")), m_abort(ctrlButton("abort")),
      m_details(ctrlButton("details")), m_pauseGap(new QWidget(m_progressArea)),
      m_holdTimer(new QTimer(this)) {
    m_holdTimer->setSingleShot(true);
    initialize();
    if (m_heading)
        showHeadings();
    else
        updatePrintStatus();
    setupStyle();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void MMachineItem::showHeadings() {
    // Only the text columns are headed; the other cells keep their places.
    const std::initializer_list<QWidget*> unheaded{
        m_marker, m_check, m_picture, m_progress, m_percent, m_pause, m_resume, m_abort, m_details};
    keepPlaceWhenHidden(unheaded);
    for (QWidget* w : unheaded)
        w->hide();
    m_leftTemp->hide();
    m_name->setText(TextMgr::get(TextId::SetName));
    m_address->setText(TextMgr::get(TextId::ConnIPAddress));
    m_rightTemp->setText(TextMgr::get(TextId::SetExtruder));
    m_platform->setText(TextMgr::get(TextId::SetPlatform));
    m_status->clear();
}

MMachineItem::~MMachineItem() = default;

void MMachineItem::initialize() {
    m_address->setText(QStringLiteral("192.168.0.1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_percent->setText(QStringLiteral("0%"));
    m_marker->setFixedSize(30, 30);
    m_picture->setFixedSize(40, 40);
}

void MMachineItem::setupStyle() {
    setFocusPolicy(Qt::NoFocus);
    setObjectName("MMachineItem");
    setStyleSheet(kLabelStyle);
    for (QLabel* l : {m_name, m_address, m_leftTemp, m_rightTemp, m_platform, m_status})
        l->setStyleSheet(m_heading ? QStringLiteral("QLabel{color:#808080;}")
                                   : QString::fromLatin1(kLabelStyle));
    // A cell that empties keeps its place, so that the columns stay under
    // their headings whatever a printer reports.
    keepPlaceWhenHidden({m_rightTemp, m_platform, m_progress});
    // A printer's name is the user's text, never markup.
    m_name->setTextFormat(Qt::PlainText);
    progressBarStyleChanged(true);
}

void MMachineItem::setupLayout() {
    auto* markerColumn = new QVBoxLayout;
    markerColumn->setContentsMargins(0, 0, 0, 0);
    markerColumn->addWidget(m_marker);
    markerColumn->addStretch();

    auto* temps = new QVBoxLayout;
    temps->setSpacing(6);
    temps->addStretch();
    temps->addWidget(m_leftTemp, 0, Qt::AlignLeft);
    temps->addWidget(m_rightTemp, 0, Qt::AlignLeft);
    temps->addStretch();

    // The state text has the column beside the percentage to itself, and
    // takes a second line where a language's words need it (an upload's
    // state runs long), rather than running into the percentage.
    m_status->setWordWrap(true);
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_percent, 0, Qt::AlignTop);
    // The state text stands on the row's middle line, as every other cell's
    // text does; the bar lies above it, and as much space below it keeps it
    // there, whether the bar shows or not. A text of two lines takes that
    // space.
    auto* barColumn = new QVBoxLayout;
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    barColumn->addStretch(1);
    barColumn->addWidget(m_progress);
    barColumn->addSpacing(kBarGap);
    barColumn->addLayout(statusRow);
    barColumn->addItem(
        new QSpacerItem(0, kBarHeight + kBarGap, QSizePolicy::Minimum, QSizePolicy::Preferred));
    barColumn->addStretch(1);
    auto* area = new QHBoxLayout(m_progressArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addLayout(barColumn);
    // Before pause and resume only: beside the abort button alone the text
    // has that room too.
    m_pauseGap->setFixedSize(16, 0);
    area->addWidget(m_pauseGap);
    area->addWidget(m_pause);
    area->addWidget(m_resume);
    area->addSpacing(12);
    area->addWidget(m_abort);

    // The cells fill the row's height and centre their text on its middle
    // line; the current marker alone stands at the top. A heading takes the
    // gap after its column too, so that it may be wider than the values.
    const int gap = m_heading ? 0 : kColumnGap;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(markerColumn);
    row->addWidget(m_check);
    row->addSpacing(20);
    row->addWidget(m_picture);
    row->addSpacing(20);
    row->addWidget(m_name);
    row->addSpacing(gap);
    row->addWidget(m_address);
    row->addSpacing(gap);
    row->addLayout(temps);
    row->addSpacing(gap);
    row->addWidget(m_platform);
    row->addSpacing(gap);
    row->addWidget(m_progressArea);
    row->addSpacing(40);
    row->addWidget(m_details);
    row->addSpacing(32);
    row->addStretch();
}

void MMachineItem::connectEvent() {
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
    if (m_heading)
        return;
    MultiComMgr* com = MultiComMgr::instance();
    // Another printer at the same address makes this row name its port.
    connect(com, &MultiComMgr::connectStateChanged, this, [this] { showAddress(); });
    connect(com, &MultiComMgr::sendGcodeDone, this, &MMachineItem::onSendGcodeDone);
    MultiSendMgr* send = MultiSendMgr::instance();
    connect(send, &MultiSendMgr::sendPrecentChanged, this, &MMachineItem::onSendPrecentChanged);
    connect(send, &MultiSendMgr::sendMissed, this, &MMachineItem::onSendMissed);
    connect(send, &MultiSendMgr::waitingChanged, this, [this](int id) {
        if (id == m_connId && !m_resultHold)
            updatePrintStatus();
    });
    // A result shown while the batch ran is held from its end on.
    connect(send, &MultiSendMgr::sendMultiGcodeDone, this, [this] {
        if (m_resultHold)
            m_holdTimer->start(g_resultHoldMs);
    });
    // And from the close of the summary that names it, which the user may
    // have read for longer than the hold.
    connect(SendSummaryNotice::instance(), &SendSummaryNotice::closed, this, [this] {
        if (m_resultHold)
            m_holdTimer->start(g_resultHoldMs);
    });
    connect(com, &MultiComMgr::currentConnectionChanged, this,
            &MMachineItem::onCurrentConnectionChanged);
    connect(com, &MultiComMgr::datInfoUpdated, this, &MMachineItem::onInfoUpdated);
    connect(com, &MultiComMgr::datPrintInfoUpdated, this, &MMachineItem::onPrintInfoUpdated);
    connect(com, &MultiComMgr::datStatusUpdated, this, &MMachineItem::onStatusUpdated);
    connect(com, &MultiComMgr::datTempUpdated, this, &MMachineItem::onTempUpdated);
    connect(m_check, &QCheckBox::stateChanged, this, &MMachineItem::macSelStatus);
    connect(m_details, &QAbstractButton::clicked, this, &MMachineItem::showDetails);
    for (ImgPushBtn* b : {m_pause, m_resume, m_abort})
        connect(b, &QAbstractButton::clicked, this, &MMachineItem::onCtrlPrint);
    connect(m_holdTimer, &QTimer::timeout, this, &MMachineItem::onTimerElapse);
}

void MMachineItem::setup(int id) {
    if (id < 0)
        return;
    m_connId = id;
    MultiComMgr* com = MultiComMgr::instance();
    showAddress();
    onCurrentConnectionChanged(com->getCurrentConnection());
    m_details->setEnabled(hasDetails());
    setMachineIcon();
    onInfoUpdated(id);
    onTempUpdated(id);
    onPrintInfoUpdated(id);
    onStatusUpdated(id);
}

void MMachineItem::showAddress() {
    const QString address = MultiComMgr::instance()->getConnectionAddress(m_connId);
    if (address.isEmpty())
        return;
    m_address->setToolTip(address);
    // An address with its port may be wider than the column: the port then
    // goes under the address rather than out of sight.
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    const bool fits =
        QFontMetrics(m_address->font()).horizontalAdvance(address) <= m_address->maximumWidth();
    m_address->setText(fits || colon < 0 ? address
                                         : address.left(colon) + '\n' + address.mid(colon));
}

bool MMachineItem::hasDetails() const {
    return Utils::isNewVersion(MultiComMgr::instance()->getProtocolVersion(m_connId), "2.0");
}

void MMachineItem::setMachineIcon() {
    if (m_connId != -1)
        m_picture->setStyleSheet("image:url(':/mac-pellomar7x')");
}

void MMachineItem::setSelected(bool selected) {
    m_check->setChecked(selected);
}

void MMachineItem::setMachineStatus(bool status) {
    if (m_connId == -1)
        return;
    m_machineStatus = status;
    setMacEnabled(status);
}

void MMachineItem::setMacEnabled(bool on) {
    m_check->setEnabled(on);
    m_abort->setEnabled(on);
    m_pause->setEnabled(on);
    m_resume->setEnabled(on);
    if (hasDetails())
        m_details->setEnabled(on);
    setEnabled(on);
}

void MMachineItem::updatePrintStatus() {
    const int state = MultiComMgr::instance()->dat(m_connId).status.state;
    QString text;
    switch (state) {
    case ComStateReady:
        // A printer of a batch that waits for an upload slot says so.
        text = MultiSendMgr::instance()->isWaiting(m_connId)
                   ? TextMgr::get(TextId::ConnWaitingToSend) + "..."
                   : TextMgr::get(TextId::PrintIdle) + "......";
        break;
    case ComStateError:
        text = TextMgr::get(TextId::PrintError);
        break;
    case ComStateHoming:
        text = TextMgr::get(TextId::PrintHoming);
        break;
    case ComStatePaused:
        text = TextMgr::get(TextId::PrintPaused);
        break;
    case ComStateHeating:
        text = TextMgr::get(TextId::PrintPreheat);
        break;
    case ComStatePrinting:
        text = TextMgr::get(TextId::PrintPrinting) + "...";
        break;
    case ComStateCompleted:
        text = TextMgr::get(TextId::PrintCompleted);
        break;
    case ComStateSending:
        // A stopped upload is over for the user at once, though its printer
        // may take many seconds to answer the close.
        text = TextMgr::get(m_uploadAborted ? TextId::ConnUploadStopped
                                            : TextId::TaskStreamingPrintingFile);
        break;
    default:
        text = TextMgr::get(TextId::PrintBusy);
        break;
    }
    m_status->setText(text);
    if (state == ComStatePrinting)
        setMacEnabled(true);
}

void MMachineItem::onStatusUpdated(int id) {
    if (id != m_connId)
        return;
    const int state = MultiComMgr::instance()->dat(id).status.state;
    if (state != ComStateSending)
        m_uploadAborted = false; // the printer's own state again
    if (!m_sendSeen && state == ComStateSending) {
        m_sendSeen = true;
        // An upload stopped while it still waited in the printer's queue ends
        // at its start: there is nothing to show or to lock for it.
        if (!m_uploadAborted) {
            // A new upload: what was held of the last one goes.
            m_resultHold = false;
            m_holdTimer->stop();
            m_check->setChecked(true);
            emit _sendGcodeStarted(false);
            // The page locks all its rows on the signal; this one keeps its
            // abort button for the upload.
            setMacEnabled(true);
            m_details->setEnabled(false);
            m_check->setEnabled(false);
        }
    }
    const bool active = state == ComStatePaused || state == ComStateHeating ||
                        state == ComStatePrinting || (state == ComStateSending && !m_uploadAborted);
    m_percent->setVisible(active);
    m_progress->setVisible(active);
    m_abort->setVisible(active);
    m_pause->setVisible(state == ComStatePrinting);
    m_resume->setVisible(state == ComStatePaused);
    m_pauseGap->setVisible(state == ComStatePrinting || state == ComStatePaused);
    if (!m_resultHold)
        updatePrintStatus();
}

void MMachineItem::updateToolLabels(int toolCount) {
    m_rightTemp->setVisible(toolCount != 0);
    m_leftTemp->setVisible(toolCount == 2);
}

void MMachineItem::onTempUpdated(int id) {
    if (id != m_connId)
        return;
    const ComDat& dat = MultiComMgr::instance()->dat(id);
    const int tools = dat.info.toolCount;
    updateToolLabels(tools);
    const ComTemp& t = dat.temp;
    m_rightTemp->setText((tools == 2 ? QStringLiteral("R: ") : QString()) +
                         tempText(t.tool0Temp, t.tool0Target));
    m_leftTemp->setText(QStringLiteral("L: ") + tempText(t.tool1Temp, t.tool1Target));
    m_platform->setText(tempText(t.platformTemp, t.platformTarget));
}

void MMachineItem::onInfoUpdated(int id) {
    if (id != m_connId)
        return;
    const ComInfo& info = MultiComMgr::instance()->dat(id).info;
    const QString elided =
        QFontMetrics(m_name->font()).elidedText(info.name, Qt::ElideRight, kNameElideWidth);
    m_name->setText(elided);
    m_name->setToolTip("<p style='white-space:pre;'>" + elided.toHtmlEscaped());
    updateToolLabels(info.toolCount);
    // A printer reports the machine id of its model once its information
    // arrived; until then (id 0) there is no record to ask.
    const DatMachine* machine = knownMachine(info.machineId);
    m_platform->setVisible(machine && machine->heatedPlatform);
}

void MMachineItem::onCurrentConnectionChanged(int id) {
    if (id != -1 && id == m_connId) {
        m_marker->setPixmap(
            QPixmap(":/ctrl-top")
                .scaled(m_marker->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    } else {
        m_marker->setPixmap(QPixmap());
    }
    update();
}

void MMachineItem::onSendPrecentChanged(int id, int percent, float) {
    if (id != m_connId)
        return;
    progressBarStyleChanged(true);
    m_progress->setValue(percent);
    m_percent->setText(QStringLiteral("%1%").arg(percent));
    update();
}

void MMachineItem::showPrintPercent() {
    const int percent = MultiComMgr::instance()->dat(m_connId).printInfo.percent;
    progressBarStyleChanged(false);
    m_progress->setValue(percent);
    m_percent->setText(QStringLiteral("%1%").arg(percent));
}

void MMachineItem::onPrintInfoUpdated(int id) {
    if (id != m_connId)
        return;
    showPrintPercent();
}

void MMachineItem::onSendGcodeDone(int id, const ComRet&) {
    if (id != m_connId)
        return;
    m_sendSeen = false;
    showPrintPercent();
    if (!m_resultHold)
        updatePrintStatus();
}

void MMachineItem::onSendMissed(int id) {
    if (id != m_connId)
        return;
    const MultiCmdExecInfo& info = MultiSendMgr::instance()->info();
    if (info.why.value(id) == SendMiss::Stopped) {
        m_uploadAborted = true;
        onStatusUpdated(id); // no progress or abort for an upload that is over
    }
    showResult(info.skipped.contains(id) ? 0 : 2);
}

QString MMachineItem::resultText() const {
    if (m_heldResult != 0 && m_heldResult != 2)
        return QString();
    const QString text = SendOutcome::rowText(MultiSendMgr::instance()->info(), m_connId);
    if (!text.isEmpty())
        return text;
    return TextMgr::get(m_heldResult == 0 ? TextId::ConnSkip : TextId::ConnFailed);
}

void MMachineItem::showResult(int result) {
    m_heldResult = result;
    const QString text = resultText();
    if (!text.isEmpty())
        m_status->setText(text);
    m_resultHold = true;
    // A second result restarts the hold: a timer left running from the first
    // would end the new one early.
    m_holdTimer->start(g_resultHoldMs);
}

void MMachineItem::progressBarStyleChanged(bool upload) {
    // Progress and polls come every few hundred milliseconds from each
    // printer; a style sheet is parsed and every widget under it polished
    // again at each setting, so it is set only when the colour changes.
    const int colour = upload ? 1 : 0;
    if (colour == m_barColour)
        return;
    m_barColour = colour;
    m_progress->setObjectName("ItemProgressBar");
    m_progress->setStyleSheet(
        QStringLiteral(
            "QProgressBar#ItemProgressBar{border-radius:6px;background-color:#e1e2e6;}"
            "QProgressBar#ItemProgressBar::chunk{border-radius:4px;background-color:%1;}")
            .arg(upload ? "#409cfb" : "#0cd89c"));
}

void MMachineItem::onCtrlPrint() {
    emit _hideRightMenu();
    MultiComMgr* com = MultiComMgr::instance();
    QObject* button = sender();
    if (button == m_pause) {
        PrinterCmd::send(this, m_connId, new ComPausePrint);
    } else if (button == m_resume) {
        PrinterCmd::send(this, m_connId, new ComContinuePrint);
    } else if (button == m_abort) {
        const int state = com->dat(m_connId).status.state;
        const QString title = TextMgr::get(TextId::TitleInformation);
        // The page deletes the row when its printer goes, which may happen
        // while the user reads the question: the box hangs on the row's window
        // rather than on the row, and the answer counts only for a row that
        // is still there.
        QPointer<MMachineItem> self(this);
        auto yes = [&](TextId text) {
            return MsgBox::question(window(), title, TextMgr::get(text)) == QMessageBox::Yes &&
                   self;
        };
        if (printRuns(state)) {
            if (yes(TextId::MsgAbortPrinting))
                PrinterCmd::send(this, m_connId, new ComAbortPrint);
        } else if (state == ComStateSending) {
            // The question waits for the user, however long that takes: the
            // upload may get through meanwhile and its print start, and "Yes"
            // then stops that print.
            if (yes(TextId::MsgPrintingFileSendingAbort))
                stopUploadOrPrint();
        }
    }
}

void MMachineItem::stopUploadOrPrint() {
    MultiComMgr* com = MultiComMgr::instance();
    const int state = com->dat(m_connId).status.state;
    if (state == ComStateSending && m_sendSeen) {
        if (m_uploadAborted)
            return; // already stopping
        // Disabled first: the batch may end within the call, and its end
        // gives every row back.
        m_uploadAborted = true;
        setMacEnabled(false);
        // An upload of a multi-printer send runs under the batch's own
        // cancel request, which only the batch can raise; any other upload
        // stops on the connection's.
        MultiSendMgr::instance()->abortMultiSend(m_connId);
        com->abortStartPrint(m_connId);
        // The cancel may come too late: once the printer has all of the file
        // it no longer hears it, and the print starts. A stop behind the
        // upload ends that print; a printer whose upload did stop is idle
        // and takes it as nothing. A printer gone meanwhile refuses it, and
        // runs nothing any more.
        static_cast<void>(com->putCmd(m_connId, new ComAbortPrint));
        onStatusUpdated(m_connId);
    } else if (state == ComStateSending || printRuns(state)) {
        // The print runs, or the upload has ended while the cached state
        // says "sending" until the next poll brings the printer's own: one
        // that got through has started its print (after one that failed the
        // printer, idle, takes the stop as nothing).
        PrinterCmd::send(this, m_connId, new ComAbortPrint);
    }
    // Otherwise nothing runs any more: the upload failed or was stopped, or
    // the print has ended.
}

void MMachineItem::showDetails() {
    emit _hideRightMenu();
    if (m_detailRunning)
        return;
    if (m_detailDlg)
        m_detailDlg->checkPrintStatus(m_connId);
    else
        m_detailDlg = new MachineDetailDlg(m_connId, this);
    m_detailRunning = true;
    QPointer<MMachineItem> self(this);
    m_detailDlg->exec();
    if (!self)
        return;
    m_detailRunning = false;
    emit detailsEnded();
    if (m_deleteAfterDetail)
        deleteLater();
}

void MMachineItem::deleteWhenIdle() {
    // Deleting the row under the dialog's exec would delete the dialog with it.
    if (m_detailRunning)
        m_deleteAfterDetail = true;
    else
        deleteLater();
}

void MMachineItem::sendGcodeStatus(int result) {
    // Shown whatever the printer does now: a printer that was printing, or
    // had a job completed, was passed over all the same.
    showResult(result);
}

void MMachineItem::onTimerElapse() {
    // A result of the running batch stays while the batch runs, and while
    // its summary names the printer (a while longer once it closes).
    MultiSendMgr* send = MultiSendMgr::instance();
    if ((send->isBusy() || SendOutcome::summaryShown()) && send->info().why.contains(m_connId)) {
        m_holdTimer->start(g_resultHoldMs);
        return;
    }
    m_resultHold = false;
    emit resultReleased();
}

void MMachineItem::setGone() {
    m_gone = true;
    // Nothing runs on a printer that has gone: no progress, nothing to stop.
    for (QWidget* part : std::initializer_list<QWidget*>{m_percent, m_progress, m_abort, m_pause,
                                                         m_resume, m_pauseGap})
        part->setVisible(false);
    m_check->setChecked(false);
    setMacEnabled(false);
}

void MMachineItem::macSelStatus() {
    m_selected = m_check->isChecked();
    emit selectedStateChanged();
}

void MMachineItem::onFontSizeChanged(int size) {
    const RowSizes& s = sizesFor(size);
    const int reach = m_heading ? kColumnGap : 0; // a heading takes the gap after its column
    m_check->setFixedSize(s.check, s.check);
    m_name->setFixedWidth(s.name + reach);
    m_address->setFixedWidth(s.address + reach);
    m_leftTemp->setFixedWidth(s.extruder + reach);
    m_rightTemp->setFixedWidth(s.extruder + reach);
    m_platform->setFixedWidth(s.platform + reach);
    m_progress->setFixedSize(s.bar, kBarHeight);
    m_progressArea->setFixedWidth(s.bar + 76);
    setFixedSize(s.row.width(), m_heading ? kHeadingHeight : s.row.height());
    if (!m_heading)
        showAddress();
}

void MMachineItem::updateStyleChanged(int kind) {
    setObjectName("MMachineItem");
    // The background replaces the last one; the label rules stay.
    if (kind == 2)
        setStyleSheet(kLabelStyle +
                      QStringLiteral("QWidget#MMachineItem{background-color:#e4f7f1;}"));
    else if (kind == 3)
        setStyleSheet(kLabelStyle +
                      QStringLiteral("QWidget#MMachineItem{background-color:#ffffff;}"));
}

void MMachineItem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // A held result is told again in the new language; the printer's
        // state comes back only once the hold is over.
        const QString held = m_resultHold ? resultText() : QString();
        if (m_heading)
            showHeadings();
        else if (!held.isEmpty())
            m_status->setText(held);
        else
            updatePrintStatus();
    }
    QWidget::changeEvent(event);
}

void MMachineItem::enterEvent(QEvent* event) {
    if (isEnabled() && !m_heading)
        updateStyleChanged(2);
    QWidget::enterEvent(event);
}

void MMachineItem::leaveEvent(QEvent* event) {
    if (isEnabled() && !m_heading)
        updateStyleChanged(3);
    QWidget::leaveEvent(event);
}

void MMachineItem::paintEvent(QPaintEvent*) {
    PopupFrame::paintBackground(this);
}
