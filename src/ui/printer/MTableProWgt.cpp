/*
 * Shows the printers of one group (the page's group key) as rows in a list and runs group actions
 * on the ticked ones: disconnect, send a job, abort prints, move to the top or to another group.
 * m_items maps each live connection id to its row, while m_goneRows keeps rows of printers that
 * left during a send until their result is released. MultiComMgr's connect and status signals add,
 * drop and re-evaluate rows, and updateButtons recomputes every page control from the ticks and
 * the cached states. A send locks the page (m_sendLocked) from sendMultiGcode until MultiSendMgr
 * reports the batch done. Each row sits in a holder widget, so it can change entries or pages
 * without being deleted with an old entry.
 */
#include "src/ui/printer/MTableProWgt.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MGroupMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/printer/BoardPrefDlg.h"
#include "src/ui/printer/GroupListWgt.h"
#include "src/ui/printer/MCtrlRightMenuWgt.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MyListWidget.h"
#include "src/ui/printer/PrintDlgAid.h"
#include "src/ui/printer/SendOutcome.h"
#include "src/ui/slice/SliceDlgAid.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes by font size 0, 1 and any other value.
struct PageSize {
    // Page width, the height shared by the headings and the list, and the height of each list
    // entry.
    int width;
    int listHeight;
    int rowHeight;
};
// Font size 0 gives a 1050-wide page with 50-pixel rows; each larger size adds 100 to the width
// and the list height and 10 to the row height.
const PageSize kSizes[3] = {{1050, 260, 50}, {1150, 360, 60}, {1250, 460, 70}};

const PageSize& sizeFor(int fontSize) {
    // Any value other than 0 or 1, such as 5 or -1, takes the largest sizes, so the table is never
    // read out of range.
    return kSizes[fontSize == 0 ? 0 : fontSize == 1 ? 1 : 2];
}

// A list entry's widget only holds its row, so a row can change entries (to
// the top, to another page) without the list deleting it with the old one.
MMachineItem* rowIn(QWidget* holder) {
    // The row is a direct child of its holder because addEntry adds it to the holder's layout. An
    // entry whose row was moved into another holder, or unparented, yields null here, and
    // updateList then removes that entry.
    return holder ? holder->findChild<MMachineItem*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// For 2 this gives the translated group text followed by "2".
QString groupText(int number) {
    return TextMgr::get(TextId::ConnGroup) + QString::number(number);
}

} // namespace

MTableProWgt::MTableProWgt(QWidget* parent, const QString& groupKey)
    : QWidget(parent), m_groupKey(groupKey), m_selectAllBox(new QCheckBox(this)),
      m_connectBtn(new QPushButton(this)), m_disconnectBtn(new QPushButton(this)),
      m_abortBtn(new QPushButton(this)), m_sendBtn(new QPushButton(this)),
      m_listWgt(new MyListWidget(this)), m_heading(MMachineItem::makeHeading(this)),
      m_emptyLbl(new QLabel(this)), m_boardPrefDlg(new BoardPrefDlg(this)) {
    // WA_StyledBackground lets this plain QWidget paint the background colour its style sheet
    // sets.
    setObjectName("MTableProWgt");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("QWidget#MTableProWgt{background-color:#fafafa;}");
    // The box shows "partially checked" when only some rows are ticked; onSelAllStateChanged turns
    // a user click into that state into a full check.
    m_selectAllBox->setTristate(true);
    m_disconnectBtn->setEnabled(false);
    m_sendBtn->setEnabled(false);
    m_abortBtn->setEnabled(false);
    // Send and abort stay hidden and disabled until updateButtons finds rows to act on.
    m_sendBtn->hide();
    m_abortBtn->hide();
    m_listWgt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWgt->setFrameShape(QFrame::NoFrame);
    m_listWgt->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_listWgt->setFocusPolicy(Qt::NoFocus);
    m_listWgt->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listWgt->setSelectionMode(QAbstractItemView::NoSelection);
    // A click on the empty-page text is caught in eventFilter so the page's menus close.
    m_emptyLbl->installEventFilter(this);
    m_connectBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_sendBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    // Texts go in before the layout and the sizing so sameWidth measures the real labels.
    translate();
    setupLayout();
    connectEvents();
    resetItemSize(UiStateMgr::instance()->fontSize());
}

MTableProWgt::~MTableProWgt() = default;

// Called from the constructor and on each LanguageChange; the paired buttons are re-evened because
// new texts change their natural widths.
void MTableProWgt::translate() {
    m_selectAllBox->setText(TextMgr::get(TextId::MenuSelectAll));
    m_connectBtn->setText(TextMgr::get(TextId::ConnConnect));
    m_disconnectBtn->setText(TextMgr::get(TextId::ToolDisconnect));
    m_abortBtn->setText(TextMgr::get(TextId::PrintAbort));
    m_sendBtn->setText(TextMgr::get(TextId::ToolSendGCode));
    m_emptyLbl->setText(TextMgr::get(TextId::ConnNoMachineConnected));
    m_emptyLbl->setStyleSheet("QLabel{color: #b3b3b3;}");
    m_emptyLbl->setAlignment(Qt::AlignCenter);
    sameWidth(m_connectBtn, m_disconnectBtn);
    sameWidth(m_sendBtn, m_abortBtn);
}

void MTableProWgt::sameWidth(QPushButton* a, QPushButton* b) {
    a->setMinimumWidth(0);
    a->setMaximumWidth(QWIDGETSIZE_MAX);
    b->setMinimumWidth(0);
    b->setMaximumWidth(QWIDGETSIZE_MAX);
    // Both buttons take the wider natural width; hints of 80 and 96 fix both at 96.
    const int width = std::max(a->sizeHint().width(), b->sizeHint().width());
    a->setFixedWidth(width);
    b->setFixedWidth(width);
}

void MTableProWgt::setupLayout() {
    auto* top = new QHBoxLayout;
    top->addSpacing(40);
    top->addWidget(m_selectAllBox, 0, Qt::AlignCenter);
    top->addSpacing(28);
    top->addWidget(m_connectBtn);
    top->addSpacing(20);
    top->addWidget(m_disconnectBtn);
    top->addStretch();
    // The headings stand over the rows, in the rows' own columns.
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(m_heading);
    rows->addWidget(m_listWgt);
    auto* middle = new QHBoxLayout;
    middle->setAlignment(Qt::AlignCenter);
    middle->addLayout(rows);
    // The list (with its headings) and the empty text share the middle row; updateButtons and
    // resetItemSize show exactly one of them.
    middle->addWidget(m_emptyLbl);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_abortBtn);
    bottom->addSpacing(20);
    bottom->addWidget(m_sendBtn);
    bottom->addSpacing(30);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(16);
    page->addSpacing(16);
    page->addLayout(top);
    page->addLayout(middle);
    page->addLayout(bottom);
    page->addSpacing(20);
}

void MTableProWgt::connectEvents() {
    MultiComMgr* com = MultiComMgr::instance();
    connect(m_selectAllBox, &QCheckBox::stateChanged, this, &MTableProWgt::onSelAllStateChanged);
    connect(com, &MultiComMgr::connectStateChanged, this, &MTableProWgt::onConnectStateChanged);
    connect(m_disconnectBtn, &QPushButton::clicked, this, &MTableProWgt::onDisconnect);
    // Opening a new connection is left to the page's owner; the page only closes its menus first.
    connect(m_connectBtn, &QPushButton::clicked, this, [this] {
        hideMenus();
        emit _connectNew();
    });
    connect(m_listWgt, &QWidget::customContextMenuRequested, this, &MTableProWgt::customListMenu);
    connect(m_listWgt, &MyListWidget::_hideRightMenu, this, &MTableProWgt::onListWgtClicked);
    connect(m_sendBtn, &QPushButton::clicked, this, &MTableProWgt::onSendGcode);
    connect(m_abortBtn, &QPushButton::clicked, this, &MTableProWgt::onAbortPrint);
    connect(MultiSendMgr::instance(), &MultiSendMgr::sendMultiGcodeDone, this,
            &MTableProWgt::onSendGcodeDone);
    connect(com, &MultiComMgr::currentConnectionChanged, this, &MTableProWgt::onCurrentMacChanged);
    SliceDlgAid* slice = SliceDlgAid::instance();
    // A finished slice can change what is sendable, and it also re-announces the selection through
    // selectedMChanged.
    connect(slice, &SliceDlgAid::sliceProcFinished, this, &MTableProWgt::onMSelectedStateChanged);
    // What "Send GCode" can send also changes with the mode and the loaded
    // job, and the machine states decide both send buttons.
    connect(slice, &SliceDlgAid::tmpGcodeRemoved, this, &MTableProWgt::updateButtons);
    connect(UiStateMgr::instance(), &UiStateMgr::uiModeChanged, this, &MTableProWgt::updateButtons);
    connect(GraphMgr::instance(), &GraphMgr::gcodeLoaded, this, &MTableProWgt::updateButtons);
    // Status updates of printers on other pages are ignored, since they cannot change this page's
    // buttons.
    connect(com, &MultiComMgr::datStatusUpdated, this, [this](int id) {
        if (m_items.contains(id))
            updateButtons();
    });
}

QSize MTableProWgt::entrySize() const {
    // Every list entry is as wide as the page and as high as the current font size's row.
    return QSize(m_width, m_itemHeight);
}

void MTableProWgt::resetItemSize(int fontSize) {
    onFontSizeChanged(fontSize);
    // Rows of printers that left during a send still count as content, so the list stays visible
    // while only such rows remain.
    const bool has = !m_items.isEmpty() || !m_goneRows.isEmpty();
    m_listWgt->setVisible(has);
    m_heading->setVisible(has);
    m_emptyLbl->setVisible(!has);
    // Select-all stays off while a group send has the page locked.
    m_selectAllBox->setEnabled(has && !m_sendLocked);
    if (m_groupListWgt)
        m_groupListWgt->fontSizeChanged();
}

void MTableProWgt::onFontSizeChanged(int fontSize) {
    const PageSize& s = sizeFor(fontSize);
    m_itemHeight = s.rowHeight;
    m_width = s.width;
    sameWidth(m_connectBtn, m_disconnectBtn);
    sameWidth(m_sendBtn, m_abortBtn);
    for (int i = 0; i < m_listWgt->count(); ++i)
        m_listWgt->item(i)->setSizeHint(entrySize());
    // The headings take their height from the list's, so the page keeps its size.
    m_listWgt->setFixedSize(s.width, s.listHeight - m_heading->height());
    // The empty text fills the whole area, so the page keeps one size whether or not it has
    // printers.
    m_emptyLbl->setFixedSize(s.width, s.listHeight);
    setFixedWidth(s.width);
    adjustSize();
}

QListWidgetItem* MTableProWgt::addEntry(MMachineItem* row, int index) {
    auto* item = new QListWidgetItem;
    // Entries cannot be selected or focused; a printer is chosen by its row's own check box.
    item->setFlags(Qt::NoItemFlags);
    item->setSizeHint(entrySize());
    // A negative index appends; index 0 puts the row at the top.
    if (index < 0)
        m_listWgt->addItem(item);
    else
        m_listWgt->insertItem(index, item);
    // Putting a row into a fresh holder takes it out of any holder it was in, leaving that old
    // entry empty for updateList to remove.
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    // Rows taken from another page arrive hidden by takeSelected, so each is shown again here.
    row->show();
    m_listWgt->setItemWidget(item, holder);
    return item;
}

QListWidgetItem* MTableProWgt::entryOf(MMachineItem* row) const {
    // Linear search by holder content; null when the row is in no entry of this list.
    for (int i = 0; i < m_listWgt->count(); ++i) {
        QListWidgetItem* item = m_listWgt->item(i);
        if (rowIn(m_listWgt->itemWidget(item)) == row)
            return item;
    }
    return nullptr;
}

void MTableProWgt::updateList() {
    // Walks backwards so taking an entry does not shift the entries still to be checked.
    for (int i = m_listWgt->count() - 1; i >= 0; --i) {
        if (!rowIn(m_listWgt->itemWidget(m_listWgt->item(i))))
            delete m_listWgt->takeItem(i);
    }
}

QList<MMachineItem*> MTableProWgt::rows() const {
    QList<MMachineItem*> out;
    for (int i = 0; i < m_listWgt->count(); ++i) {
        QListWidgetItem* item = m_listWgt->item(i);
        MMachineItem* row = rowIn(m_listWgt->itemWidget(item));
        // Leaves out hidden entries (rows waiting for their detail dialog to return) and any row
        // that is no longer the live row of its id, such as a gone row.
        if (row && !item->isHidden() && m_items.value(row->m_connId) == row)
            out << row;
    }
    return out;
}

void MTableProWgt::connectRow(MMachineItem* row) {
    connect(row, &MMachineItem::selectedStateChanged, this, &MTableProWgt::onMSelectedStateChanged);
    connect(row, &MMachineItem::_hideRightMenu, this, &MTableProWgt::hideRightMenu);
    // A single row's own send locks and unlocks the whole page through setWgtStatus.
    connect(row, &MMachineItem::_sendGcodeStarted, this, &MTableProWgt::setWgtStatus);
}

QSet<int> MTableProWgt::getConnectionIds() const {
    // Only live connections; rows kept in m_goneRows are not included.
    QSet<int> ids;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        ids.insert(it.key());
    return ids;
}

QList<int> MTableProWgt::getSelectedConnections() const {
    QList<int> ids;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value()->m_selected)
            ids << it.key();
    }
    return ids;
}

int MTableProWgt::stateOf(int id) const {
    // The state comes from MultiComMgr's cached status of the connection, not from the row.
    return MultiComMgr::instance()->dat(id).status.state;
}

void MTableProWgt::connectMachine(int id, bool connected) {
    onConnectStateChanged(id, connected);
}

void MTableProWgt::onConnectStateChanged(int id, bool connected) {
    MultiComMgr* com = MultiComMgr::instance();
    if (!connected) {
        // An id this page never showed is ignored.
        MMachineItem* row = m_items.take(id);
        if (!row)
            return;
        // The row's signals no longer reach the page, so a departing row cannot tick or lock it.
        disconnect(row, nullptr, this, nullptr);
        MultiSendMgr* send = MultiSendMgr::instance();
        // A row is kept while it holds a send result or the batch still sends to or waits for its
        // printer.
        if (row->holdsResult() || send->isSending(id) || send->isWaiting(id)) {
            // A printer of a send that went away keeps its row and the
            // result the send gives it, while the send runs and its summary
            // names the printer; then the row goes.
            m_goneRows.insert(id, row);
            row->setGone();
            connect(row, &MMachineItem::resultReleased, this, [this, id, row] {
                // Only the row still filed under this id is dropped, so a stale release for a
                // replaced entry does nothing.
                if (m_goneRows.value(id) != row)
                    return;
                m_goneRows.remove(id);
                dropRow(row);
                onMSelectedStateChanged();
            });
        } else {
            dropRow(row);
        }
        onMSelectedStateChanged();
        return;
    }
    // A second connect report for the same id adds no second row.
    if (m_items.contains(id))
        return;
    const ComInfo& info = com->dat(id).info;
    const QString group = MGroupMgr::getGroup(info.serialNumber, info.macAddress);
    if (group != m_groupKey) {
        QStringList known;
        if (m_groupKeys) {
            // m_groupKeys, when set, supplies the groups that have pages; otherwise all stored
            // groups plus the two built-in keys count as shown.
            known = m_groupKeys();
        } else {
            known = MGroupMgr::allGroups();
            known << QStringLiteral("[Group2]") << QStringLiteral("[Group3]");
        }
        // A printer of another shown group belongs to that page; any other
        // (no group, or one no longer shown) to group 1.
        if (!group.isEmpty() && known.contains(group))
            return;
        if (!m_groupKey.isEmpty())
            return;
    }
    auto* row = new MMachineItem;
    row->setup(id);
    m_items.insert(id, row);
    connectRow(row);
    // The current printer's row goes to the top; into an empty list it is simply appended.
    const bool top = id == com->getCurrentConnection() && m_listWgt->count() > 0;
    addEntry(row, top ? 0 : -1);
    onMSelectedStateChanged();
}

void MTableProWgt::dropRow(MMachineItem* row) {
    QListWidgetItem* item = entryOf(row);
    // Removing an entry disposes of its holder and the row with it.
    if (row->isInDetails()) {
        // The row's detail dialog runs on the stack of the row: the row
        // leaves the list now and is deleted once that dialog returns.
        if (item)
            item->setHidden(true);
        connect(
            row, &MMachineItem::detailsEnded, this,
            [this, row] {
                if (QListWidgetItem* left = entryOf(row))
                    delete m_listWgt->takeItem(m_listWgt->row(left));
            },
            Qt::QueuedConnection);
    } else if (item) {
        delete m_listWgt->takeItem(m_listWgt->row(item));
    }
}

void MTableProWgt::onMSelectedStateChanged() {
    updateButtons();
    emit selectedMChanged();
}

void MTableProWgt::updateButtons() {
    const bool has = !m_items.isEmpty() || !m_goneRows.isEmpty();
    m_listWgt->setVisible(has);
    m_heading->setVisible(has);
    m_emptyLbl->setVisible(!has);
    m_sendBtn->setVisible(has);
    m_abortBtn->setVisible(has);
    m_selectAllBox->setEnabled(has && !m_sendLocked);

    bool canAbort = false;
    bool canSend = false;
    int selected = 0;
    SliceDlgAid* slice = SliceDlgAid::instance();
    // The sendable check below depends on the UI mode as well as the slice result.
    const int mode = UiStateMgr::instance()->uiMode();
    // A sendable sliced result; or nothing sliced: in model editing "Send
    // GCode" loads a job first, in the G-code preview it sends the loaded
    // file. X3G jobs are never sent.
    bool sendable = slice->canSendTmpGcode();
    if (!slice->tmpGcodeValid()) {
        if (mode == UiModeModel) {
            sendable = true;
        } else if (mode == UiModeGcode) {
            const QString file = GraphMgr::instance()->getGcodeFileName();
            sendable = !file.isEmpty() && !GraphMgr::instance()->getX3gExtList().contains(
                                              QFileInfo(file).suffix(), Qt::CaseInsensitive);
        }
    }
    // Gone rows are never ticked for a new action: only live rows count.
    for (MMachineItem* row : m_items) {
        if (!row->m_selected)
            continue;
        ++selected;
        const int state = stateOf(row->m_connId);
        canAbort = canAbort || printRuns(state);
        // Here only ready and busy printers can take a job.
        canSend = canSend || state == ComStateReady || state == ComStateBusy;
    }
    m_abortBtn->setEnabled(!m_sendLocked && canAbort);
    m_sendBtn->setEnabled(!m_sendLocked && canSend && sendable);
    // A disabled "Send GCode" says why on its tooltip.
    TextId hint = TextId::TipTickPrintersToSend;
    // No tick gives the "tick printers" hint; ticks with none ready or busy give "no idle
    // printer"; idle ticked printers with nothing sendable give "no job".
    if (selected > 0)
        hint = !canSend ? TextId::TipNoTickedPrinterIdle : TextId::TipNoJobToSend;
    m_sendBtn->setToolTip(m_sendLocked || m_sendBtn->isEnabled() ? QString() : TextMgr::get(hint));

    // Signals are blocked so setting the box does not run onSelAllStateChanged and re-tick or
    // untick every row.
    m_selectAllBox->blockSignals(true);
    // Three rows with none ticked give Unchecked, three of three Checked, one of three
    // PartiallyChecked.
    if (selected == 0)
        m_selectAllBox->setCheckState(Qt::Unchecked);
    else if (selected == m_items.size())
        m_selectAllBox->setCheckState(Qt::Checked);
    else
        m_selectAllBox->setCheckState(Qt::PartiallyChecked);
    m_selectAllBox->blockSignals(false);
    m_disconnectBtn->setEnabled(!m_sendLocked && selected > 0);
}

void MTableProWgt::hideMenus() {
    if (m_rowMenu)
        m_rowMenu->hide();
    if (m_groupListWgt)
        m_groupListWgt->hide();
}

// Unlike hideMenus, this does nothing until the row menu has been created, and then hides the
// group list along with it.
void MTableProWgt::hideRightMenu() {
    if (m_rowMenu) {
        m_rowMenu->hide();
        if (m_groupListWgt)
            m_groupListWgt->hide();
    }
}

void MTableProWgt::onSelAllStateChanged(int state) {
    hideMenus();
    emit _hideRightMenu();
    // Clicking an unchecked tristate box gives PartiallyChecked; setting Checked re-enters this
    // slot with Checked, which ticks the rows and emits, so this call stops here.
    if (state == Qt::PartiallyChecked) {
        m_selectAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (MMachineItem* row : m_items) {
        // Rows made unavailable by a running send keep their tick.
        if (row->m_machineStatus)
            row->setSelected(state == Qt::Checked);
    }
    emit selectedMChanged();
}

void MTableProWgt::onDisconnect() {
    hideMenus();
    emit _hideRightMenu();
    // Only the connections are closed here; the rows themselves are not touched.
    for (int id : getSelectedConnections())
        MultiComMgr::instance()->closeConnection(id);
}

void MTableProWgt::clearMachines() {
    // The loop runs over a copy of the ids, so rows leaving m_items meanwhile do not disturb it.
    for (int id : getConnectionIds().values())
        MultiComMgr::instance()->closeConnection(id);
}

void MTableProWgt::onCurrentMacChanged(int id) {
    // Ignores no connection (-1) and printers shown on other pages; otherwise the owner is asked
    // to show this page's tab.
    if (id < 0 || !m_items.contains(id))
        return;
    onMoveToTop(id);
    emit _showCurrentMac(m_tabIndex);
}

void MTableProWgt::onMoveToTop(int id) {
    hideMenus();
    // An id of -1 (from the row menu) moves the first ticked row in list order; any other id moves
    // that printer's row, and such a request arriving during a ticked-row move, as the
    // current-connection change below may bring through onCurrentMacChanged, does nothing.
    if (id != -1) {
        if (m_movingSelected)
            return;
    } else {
        m_movingSelected = true;
    }
    if (m_movingSelected && getSelectedConnections().isEmpty()) {
        // Nothing to move: the mark goes, or the current printer's row would
        // never move again.
        m_movingSelected = false;
        return;
    }
    MMachineItem* found = nullptr;
    for (int i = 0; i < m_listWgt->count() && !found; ++i) {
        MMachineItem* row = rowIn(m_listWgt->itemWidget(m_listWgt->item(i)));
        if (!row || m_items.value(row->m_connId) != row)
            continue;
        // Only the first ticked row found moves: with rows A, B (ticked), C (ticked), B becomes
        // current and the list reads B, A, C.
        if (m_movingSelected && row->m_selected) {
            row->setSelected(false);
            MultiComMgr::instance()->setCurrentConnection(row->m_connId);
            found = row;
        } else if (!m_movingSelected && row->m_connId == id) {
            found = row;
        }
    }
    if (!found) {
        m_movingSelected = false;
        return;
    }
    // Re-adding at index 0 moves the row into a new holder; updateList then deletes the emptied
    // old entry.
    addEntry(found, 0);
    updateList();
    // A ticked row moved from the menu stays ticked; a row moved for being current loses its tick.
    found->setSelected(m_movingSelected);
    m_movingSelected = false;
}

void MTableProWgt::updateGroupList() {
    // Group list positions map to keys in onMoveToGroup: 0 is group 1, 1 and 2 the built-in
    // groups, 3 and on the stored groups, and the position after the last name asks for a new
    // group.
    m_groupNames = QStringList{groupText(2), groupText(3)} + MGroupMgr::allGroups();
}

void MTableProWgt::customListMenu(const QPoint& pos) {
    if (m_sendLocked)
        return;
    QListWidgetItem* item = m_listWgt->itemAt(pos);
    MMachineItem* row = item ? rowIn(m_listWgt->itemWidget(item)) : nullptr;
    // The menu opens only over a ticked row, and never during a group send.
    if (!row || !row->m_selected)
        return;
    const int count = getSelectedConnections().size();
    if (count == 0)
        return;
    updateGroupList();
    if (!m_rowMenu) {
        m_rowMenu = new MCtrlRightMenuWgt(this);
        connect(m_rowMenu, &MCtrlRightMenuWgt::_renameMac, this, &MTableProWgt::onRename);
        connect(m_rowMenu, &MCtrlRightMenuWgt::_movetoTopMac, this, &MTableProWgt::onMoveToTop);
        connect(m_rowMenu, &MCtrlRightMenuWgt::_moveToMac, this, &MTableProWgt::onMoveTo);
        connect(m_rowMenu, &MCtrlRightMenuWgt::_updatePosFontSizeChanged, this,
                &MTableProWgt::onUpdatePos);
    }
    m_rowMenu->setArgs(count, 1);
    if (!m_groupListWgt) {
        m_groupListWgt = new GroupListWgt(m_groupKey, this);
        connect(m_groupListWgt, &GroupListWgt::_moveToGroup, this, &MTableProWgt::onMoveToGroup);
    }
    m_groupListWgt->setArgs(m_groupKey);
    // Beside the pointer, kept inside the page.
    const QPoint at = m_listWgt->viewport()->mapTo(this, pos);
    int x = at.x() + 10;
    int y = at.y();
    // On a 1050-wide page with a 200-wide menu, a click at x 900 puts the menu at 850 rather than
    // 910.
    if (x + m_rowMenu->width() > width())
        x = width() - m_rowMenu->width();
    if (y + m_rowMenu->height() > height())
        y = height() - m_rowMenu->height();
    m_rowMenu->move(std::max(0, x), std::max(0, y));
    m_groupListWgt->hide();
    m_rowMenu->show();
    m_rowMenu->raise();
    emit _hideRightMenu();
}

void MTableProWgt::onMoveTo(bool show) {
    if (!m_groupListWgt || !m_rowMenu)
        return;
    if (!show) {
        m_groupListWgt->hide();
        return;
    }
    const QRect menu = m_rowMenu->geometry();
    const QSize list = m_groupListWgt->size();
    // Right of the menu; left of it where the page ends first.
    int x = menu.right() + 1 + 5;
    if (x + list.width() > width())
        x = menu.left() - 5 - list.width();
    // Where neither side fits, the list is pinned against the page's right edge.
    if (x < 0)
        x = std::max(0, width() - list.width());
    int y = menu.top();
    if (y + list.height() > height())
        y = height() - list.height() - 10;
    m_groupListWgt->move(x, std::max(0, y));
    m_groupListWgt->show();
    m_groupListWgt->raise();
}

void MTableProWgt::onUpdatePos() {
    // Repositions an open group list beside the menu after the menu has moved.
    if (m_groupListWgt && m_groupListWgt->isVisible())
        onMoveTo(true);
}

QList<MMachineItem*> MTableProWgt::takeSelected() {
    QList<MMachineItem*> taken;
    for (int id : getSelectedConnections()) {
        MMachineItem* row = m_items.take(id);
        // The row leaves m_items and the page's signals; the caller receives it through
        // moveToGroupTriggered.
        disconnect(row, nullptr, this, nullptr);
        taken << row;
        row->hide();
        // Unparenting takes the row out of its holder, which leaves the entry empty for
        // updateList.
        row->setParent(nullptr);
    }
    onMSelectedStateChanged();
    return taken;
}

void MTableProWgt::onMoveToGroup(int index) {
    hideMenus();
    if (index == m_groupNames.size() + 1) {
        emit addNewGroupTriggered(true);
        return;
    }
    QString key;
    if (index == 1) {
        key = QStringLiteral("[Group2]");
    } else if (index == 2) {
        key = QStringLiteral("[Group3]");
    } else if (index > 2) {
        // With index 3 this is m_groupNames[2], the first stored group; index 0 leaves the key
        // empty, which is group 1.
        key = m_groupNames.value(index - 1);
    }
    const QList<MMachineItem*> taken = takeSelected();
    emit moveToGroupTriggered(key, taken);
    updateList();
}

void MTableProWgt::moveItemsToNewGroup(QString name) {
    hideMenus();
    // Same move as onMoveToGroup, to the group named `name`.
    const QList<MMachineItem*> taken = takeSelected();
    emit moveToGroupTriggered(name, taken);
    updateList();
}

void MTableProWgt::onRename() {
    hideMenus();
    // One printer after another.
    for (int id : getSelectedConnections())
        m_boardPrefDlg->exec(id);
}

void MTableProWgt::onListWgtClicked() {
    hideMenus();
    emit _hideRightMenu();
}

void MTableProWgt::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside an open row menu closes the menus; the other pages are told to hide theirs
    // in every case.
    if (!m_rowMenu || !m_rowMenu->isVisible() || !m_rowMenu->geometry().contains(event->pos()))
        hideMenus();
    emit _hideRightMenu();
    QWidget::mouseReleaseEvent(event);
}

bool MTableProWgt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_emptyLbl && event->type() == QEvent::MouseButtonRelease) {
        emit _hideRightMenu();
        // The release is consumed so it goes no further than the empty text.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MTableProWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

// --- Group send and print abort ----------------------------------------------

void MTableProWgt::onSendGcode() {
    hideMenus();
    emit _hideRightMenu();
    TaskMgr* tasks = TaskMgr::instance();
    SliceDlgAid* slice = SliceDlgAid::instance();
    // A call from TaskMgr is the continuation after a job load started below; a click comes from
    // the button.
    const bool afterLoad = sender() == tasks;
    if (afterLoad) {
        // Once per load: the connection goes before anything else can run.
        disconnect(tasks, &TaskMgr::taskStoped, this, &MTableProWgt::onSendGcode);
        // A load that failed left nothing to send; its error has been shown.
        if (UiStateMgr::instance()->uiMode() == UiModeModel && !slice->tmpGcodeValid())
            return;
    } else if (UiStateMgr::instance()->uiMode() == UiModeModel && !slice->tmpGcodeValid()) {
        // UniqueConnection keeps repeated clicks during a load from queuing several sends; if the
        // load does not start, the link is removed again.
        connect(tasks, &TaskMgr::taskStoped, this, &MTableProWgt::onSendGcode,
                Qt::UniqueConnection);
        if (!LoadDlgMgr::instance()->loadGFile(this))
            disconnect(tasks, &TaskMgr::taskStoped, this, &MTableProWgt::onSendGcode);
        return;
    }
    // Checks the job against the ticked printers and stops when it cannot print on them.
    if (!PrintDlgAid::instance()->checkGcodePrintable(this, getSelectedConnections()))
        return;
    QString path;
    QString name;
    if (!slice->getGcodeSendName(path, name, this))
        return;
    // The limit counts UTF-8 bytes: a name of 12 three-byte characters counts 36, not 12.
    if (name.toUtf8().size() > PrintDlgAid::kMaxNameBytes) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgNameLengthReaches36).arg(name));
        return;
    }
    if (MultiSendMgr::instance()->sendMultiGcode(getSelectedConnections(), path, name,
                                                 PrintDlgAid::originOf(path))) {
        // Until onSendGcodeDone, the page, its rows and the tab widget stay locked, and
        // setWgtStatus ignores requests to lock again.
        m_sendLocked = true;
        for (MMachineItem* row : m_items)
            row->setMachineStatus(false);
        for (QWidget* w : std::initializer_list<QWidget*>{m_connectBtn, m_disconnectBtn,
                                                          m_selectAllBox, m_abortBtn, m_sendBtn})
            w->setEnabled(false);
        emit _setTabwidgetStatus(false);
        return;
    }
    // Nobody could take the job: each row says why, and so does the summary.
    const QList<int> selected = getSelectedConnections();
    for (MMachineItem* row : m_items) {
        if (!row->isEnabled())
            row->setMachineStatus(true);
    }
    for (int id : selected)
        m_items.value(id)->sendGcodeStatus(0);
    // Signals are not blocked here, so unchecking goes through onSelAllStateChanged and unticks
    // every available row.
    m_selectAllBox->setCheckState(Qt::Unchecked);
    SendOutcome::tell(this, MultiSendMgr::instance()->info());
}

void MTableProWgt::setWgtStatus(bool status) {
    // During a group send a row cannot lock the page a second time; a true still unlocks it.
    if (m_sendLocked && !status)
        return;
    for (MMachineItem* row : m_items)
        row->setMachineStatus(status);
    bool canAbort = false;
    bool canSend = false;
    if (status) {
        for (MMachineItem* row : m_items) {
            if (!row->m_selected)
                continue;
            const int state = stateOf(row->m_connId);
            canAbort = canAbort || printRuns(state);
            // Here a printer that is sending also lets "Send GCode" be enabled.
            canSend = canSend || state == ComStateReady || state == ComStateBusy ||
                      state == ComStateSending;
        }
    }
    m_abortBtn->setEnabled(canAbort);
    m_sendBtn->setEnabled(canSend);
    if (!status)
        m_sendBtn->setToolTip(QString());
    m_connectBtn->setEnabled(status);
    m_disconnectBtn->setEnabled(status);
    m_selectAllBox->setEnabled(status);
    emit _setTabwidgetStatus(status);
    // A single row's start (false) locks the page until a later true.
    m_sendLocked = !status;
}

void MTableProWgt::onSendGcodeDone(const MultiCmdExecInfo& info) {
    // Only a send started from this page, which set the lock, is answered here.
    if (!m_sendLocked)
        return;
    setWgtStatus(true);
    for (MMachineItem* row : m_items) {
        if (!row->isEnabled())
            row->setMachineStatus(true);
        // Every printer of the batch that did not get the job says why,
        // whatever it does now.
        if (info.skipped.contains(row->m_connId))
            row->sendGcodeStatus(0);
        else if (info.failed.contains(row->m_connId))
            row->sendGcodeStatus(2);
    }
    m_selectAllBox->setCheckState(Qt::Unchecked);
    onMSelectedStateChanged();
}

void MTableProWgt::onAbortPrint() {
    hideMenus();
    emit _hideRightMenu();
    if (MsgBox::question(this, TextMgr::get(TextId::TitleInformation),
                         TextMgr::get(TextId::MsgAbortPrinting)) != QMessageBox::Yes)
        return;
    MultiComMgr* com = MultiComMgr::instance();
    bool refused = false;
    for (int id : getSelectedConnections()) {
        // The abort goes only to ticked printers whose state passes printRuns; a false from putCmd
        // counts as not sent.
        if (printRuns(stateOf(id)) && !com->putCmd(id, new ComAbortPrint))
            refused = true;
    }
    // Told once for all printers that have gone meanwhile.
    if (refused)
        MsgBox::tellNotSent(this);
    // Unticking goes through onSelAllStateChanged, so every available row loses its tick.
    m_selectAllBox->setCheckState(Qt::Unchecked);
}
