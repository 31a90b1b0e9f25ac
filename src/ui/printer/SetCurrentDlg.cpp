/*
 * Chooses the current printer among the ready connections. exec refills the list from the
 * connection manager each time, storing each id in the item's user role, sorts by description and
 * highlights the first row. done, reached by every way of closing, hands the highlighted id to the
 * manager before the dialog closes. While the dialog is shown, a printer that disconnects drops
 * out of the list.
 */
#include "src/ui/printer/SetCurrentDlg.h"

#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/MainAction.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

const int kMinWidth[] = {480, 540, 600};
// Every printer row gets this fixed height, whatever the font size.
const int kItemHeight = 32;

} // namespace

SetCurrentDlg::SetCurrentDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_label(new QLabel),
      m_list(new QListWidget), m_okBtn(new QPushButton) {
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    layout->addLayout(buttons);
    MainAction::set(m_okBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(MultiComMgr::instance(), &MultiComMgr::connectStateChanged, this,
            &SetCurrentDlg::onConnectStateChange);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
    onFontSizeChanged(ui->fontSize());
    translate();
}

void SetCurrentDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleSelectCurrentConnection));
    m_label->setText(TextMgr::get(TextId::DlgCurrentConnectionLost));
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
}

int SetCurrentDlg::exec() {
    MultiComMgr* com = MultiComMgr::instance();
    m_list->clear();
    std::vector<int> ready;
    com->getReadyConnections(ready);
    for (int id : ready) {
        // Printer names come from the printers: plain item text, never markup.
        auto* item = new QListWidgetItem(com->getConnectionDescription(id), m_list);
        item->setData(Qt::UserRole, id);
        item->setSizeHint(QSize(-1, kItemHeight));
    }
    // Sorting is by the shown text, so row 0 is the first description in order. With no ready
    // printers there is no current row, and done sets nothing.
    m_list->sortItems(Qt::AscendingOrder);
    m_list->setCurrentRow(0);
    m_list->adjustSize();
    return QDialog::exec();
}

void SetCurrentDlg::done(int result) {
    if (QListWidgetItem* item = m_list->currentItem()) {
        MultiComMgr::instance()->setCurrentConnection(item->data(Qt::UserRole).toInt());
    }
    QDialog::done(result);
}

void SetCurrentDlg::onConnectStateChange(int id, bool connected) {
    // Only losses matter, and only while the dialog is open, since exec rebuilds the list anyway.
    if (connected || !isVisible()) {
        return;
    }
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toInt() == id) {
            delete m_list->takeItem(row);
            return;
        }
    }
}

void SetCurrentDlg::onFontSizeChanged(int size) {
    // qBound maps a negative size to 480 and anything above 2 to 600.
    setMinimumWidth(kMinWidth[qBound(0, size, 2)]);
}

void SetCurrentDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(event);
}
