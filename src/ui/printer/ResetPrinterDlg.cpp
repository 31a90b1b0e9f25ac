/*
 * Asks for a serial port and queues the shared board-clearing task on it. exec refuses while
 * another task is pending, then rescans the ports and shows the dialog. onOk checks that a port is
 * chosen, asks for confirmation, checks the task manager again and submits the task. The dialog
 * closes only if the task is taken. The finish signal arrives queued, is matched by the task's
 * address and reported over the main window. Font size sets the minimum width, and a language
 * change retranslates every text.
 */
#include "src/ui/printer/ResetPrinterDlg.h"

#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/printer/ComUtils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/PendingEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

// One object is shared by every dialog instance, so onTaskFinished can tell this task from any
// other by its address alone.
TaskResetPrinter ResetPrinterDlg::s_taskResetPrinter;

namespace {

// The dialog's minimum width by font size.
const int kMinWidths[] = {360, 400, 480};

} // namespace

ResetPrinterDlg::ResetPrinterDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint), m_serialLabel(new QLabel),
      m_serialCmb(new ComboBox), m_rescanBtn(new QPushButton), m_okBtn(new QPushButton),
      m_cancelBtn(new QPushButton) {
    // The combo sizes itself to its items only when first shown, and later rescans keep that
    // width.
    m_serialCmb->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    auto* grid = new QGridLayout;
    grid->addWidget(m_serialLabel, 0, 0);
    grid->addWidget(m_serialCmb, 0, 1);
    grid->addWidget(m_rescanBtn, 0, 2);
    grid->addWidget(m_okBtn, 1, 1);
    grid->addWidget(m_cancelBtn, 1, 2);
    QBoxLayout* inner = Utils::makeFrame(this, QBoxLayout::TopToBottom);
    inner->addLayout(grid);
    // The frame is kept so exec can resize it once the port list is filled.
    m_frame = inner->parentWidget();
    translate();

    connect(m_rescanBtn, &QPushButton::clicked, this, &ResetPrinterDlg::onScanSerial);
    MainAction::set(m_okBtn);
    PendingEdit::setDropsEdit(m_cancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &ResetPrinterDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &ResetPrinterDlg::onTaskFinished,
            Qt::QueuedConnection);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
    // The current size is applied once now, and each later font change arrives through the
    // connection above.
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void ResetPrinterDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleResetMotherboardCompletely));
    m_serialLabel->setText(TextMgr::getAppendColon(TextId::ConnSelectSerial));
    m_rescanBtn->setText(TextMgr::get(TextId::ToolRescan));
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
}

int ResetPrinterDlg::exec() {
    // This check is refused before any scan while another task is pending; returning 0 reads as a
    // rejected dialog.
    if (TaskMgr::instance()->isBusy()) {
        MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgLastTaskProgressPending));
        return 0;
    }
    onScanSerial();
    m_frame->adjustSize();
    return QDialog::exec();
}

void ResetPrinterDlg::onScanSerial() {
    std::vector<com::serial_dev> devs;
    ComUtils::instance()->listDev(devs);
    // Clearing drops the earlier choice. With no devices the combo has no current index, which
    // onOk refuses.
    m_serialCmb->clear();
    for (const com::serial_dev& dev : devs) {
        m_serialCmb->addItem(QString::fromLocal8Bit(dev.path));
    }
}

void ResetPrinterDlg::onOk() {
    const QString info = TextMgr::get(TextId::TitleInformation);
    if (m_serialCmb->currentIndex() < 0) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgNoMachineAvailable));
        return;
    }
    if (MsgBox::question(this, info, TextMgr::get(TextId::MsgClearingMotherboardMightInterrupt)) !=
        QMessageBox::Yes) {
        return;
    }
    // A task queued meanwhile would drop the clearing without a word: the
    // user is told and the dialog stays.
    if (TaskMgr::instance()->isBusy()) {
        MsgBox::information(this, info, TextMgr::get(TextId::MsgLastTaskProgressPending));
        return;
    }
    // The selected port path becomes the argument of the reused task object, replacing the
    // previous run's.
    s_taskResetPrinter.setArgs(m_serialCmb->currentText());
    if (!TaskMgr::instance()->doTask(&s_taskResetPrinter)) {
        MsgBox::information(this, info, TextMgr::get(TextId::MsgLastTaskProgressPending));
        return;
    }
    accept();
}

void ResetPrinterDlg::onTaskFinished(TaskBase* task) {
    // Compared, not cast: the finish arrives queued, and another task may be
    // gone by then.
    if (task != &s_taskResetPrinter) {
        return;
    }
    MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgClearMotherboardCompleted));
}

void ResetPrinterDlg::onFontSizeChanged(int size) {
    // Size 0 gives 360, size 1 gives 400, and any other value, negative ones included, gives 480.
    setMinimumWidth(kMinWidths[size == 0 ? 0 : size == 1 ? 1 : 2]);
}

void ResetPrinterDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(event);
}
