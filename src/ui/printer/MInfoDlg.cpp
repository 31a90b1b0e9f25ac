/*
 * Shows the current printer's self-reported details in a grid of caption and value labels inside a
 * frame. exec first makes sure a printer is current, and returns 0 without showing otherwise. The
 * values are filled only when MultiComMgr reports new information for the current printer, and the
 * dialog closes once the current connection becomes -1. Font size changes set the frame's minimum
 * width.
 */
#include "src/ui/printer/MInfoDlg.h"

#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/printer/ConnectMgr.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// Listed in row order: onComInfoUpdated gives its values in the same order, so the two arrays must
// change together.
const TextId kCaptions[MInfoDlg::kRows] = {
    TextId::MenuMachineType,  TextId::CtrlMachineName, TextId::CtrlFirmwareVersion,
    TextId::CtrlSerialNumber, TextId::CtrlMachineSize, TextId::CtrlExtruderCount,
};

// The content frame's minimum width by font size.
const int kMinWidths[] = {360, 400, 480};

QString sizeText(const ComInfo& info) {
    // Millimetres are "mm": "MM" would be megametres.
    return QStringLiteral("X %1 mm, Y %2 mm, Z %3 mm")
        .arg(double(info.sizeX), 0, 'g', -1)
        .arg(double(info.sizeY), 0, 'g', -1)
        .arg(double(info.sizeZ), 0, 'g', -1);
}

} // namespace

MInfoDlg::MInfoDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    for (int row = 0; row < kRows; ++row) {
        // Created without a parent; adding them to the grid in setupLayout makes them children of
        // the frame.
        m_captions[row] = new QLabel;
        m_values[row] = new QLabel;
        m_values[row]->setTextFormat(Qt::PlainText);
    }
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void MInfoDlg::translate() {
    for (int row = 0; row < kRows; ++row) {
        m_captions[row]->setText(TextMgr::getAppendColon(kCaptions[row]));
    }
}

void MInfoDlg::setupLayout() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    for (int row = 0; row < kRows; ++row) {
        grid->addWidget(m_captions[row], row, 0);
        grid->addWidget(m_values[row], row, 1);
    }
    QBoxLayout* inner = Utils::makeFrame(this, QBoxLayout::TopToBottom);
    inner->addLayout(grid);
    m_frame = inner->parentWidget();
}

void MInfoDlg::connectEvent() {
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::currentConnectionChanged, this,
            &MInfoDlg::onCurrentConnectionChanged);
    connect(com, &MultiComMgr::datInfoUpdatedCurrent, this, &MInfoDlg::onComInfoUpdated);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
}

int MInfoDlg::exec() {
    if (!ConnectMgr::instance()->checkAndSetCurrent()) {
        return 0;
    }
    // Sizes the frame to its current texts before showing.
    m_frame->adjustSize();
    return QDialog::exec();
}

void MInfoDlg::onComInfoUpdated() {
    const ComInfo& info = MultiComMgr::instance()->datCurrent().info;
    const QString values[kRows] = {info.type,      info.name,
                                   info.firmware,  info.serialNumber,
                                   sizeText(info), QString::number(info.toolCount)};
    for (int row = 0; row < kRows; ++row) {
        m_values[row]->setText(values[row]);
    }
}

void MInfoDlg::onCurrentConnectionChanged(int id) {
    if (id == -1) {
        close();
    }
}

void MInfoDlg::onFontSizeChanged(int size) {
    // Font sizes 0 and 1 pick their own widths; any other value gets 480.
    m_frame->setMinimumWidth(kMinWidths[size == 0 ? 0 : size == 1 ? 1 : 2]);
}

void MInfoDlg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(e);
}
