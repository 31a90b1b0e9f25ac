/*
 * A multi-printer control window that shows printers in group tabs. Three fixed groups come first:
 * group 1 with an empty key, then "[Group2]" and "[Group3]". User groups from MGroupMgr follow,
 * and a last "+" tab is not a page but opens the new-group dialog. Each page is an MTableProWgt
 * whose signals the dialog connects. Group changes go to MGroupMgr and are then written with
 * syncGroupData. m_lastIndex remembers the last real tab. m_deletingGroup and m_afterDelete carry
 * a deletion across the tab change it causes. Closing during a batch upload asks the user, cancels
 * the batch and stops prints that may still have started.
 */
#include "src/ui/printer/MultiCtrlProDlg.h"

#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MGroupMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/dialogs/InputEditDlg.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/MCtrlRightMenuWgt.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/SendOutcome.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

// Keys of the fixed groups 2 and 3 as stored by MGroupMgr; group 1's key is the empty string.
const QString kGroup2 = QStringLiteral("[Group2]");
const QString kGroup3 = QStringLiteral("[Group3]");
constexpr int kTabTextWidth = 100;

const char* const kTabStyle =
    "QTabWidget#groupTab{font-weight:bold;}"
    "QTabWidget#groupTab::tab-bar{alignment:left;}"
    "QTabWidget#groupTab::pane{background-color:#fafafa;}"
    "QTabBar#multiCtrlTabBar::tab{font-weight:bold;background-color:#f0f1f2;"
    "padding-left:1px;padding-right:1px;width:100px;height:32px;}"
    "QTabBar#multiCtrlTabBar::tab:first{border-top-left-radius:0px;"
    "border-bottom-left-radius:0px;}"
    "QTabBar#multiCtrlTabBar::tab:last{width:32px;padding-left:2px;padding-right:2px;}"
    "QTabBar#multiCtrlTabBar::tab:selected{color:white;background-color:#0cd89c;}";

// Window height and tab widget width by font size 0, 1 and any other value.
const int kHeights[3] = {440, 540, 640};
// onSizeAdjusted picks the entry from the font size: 0 selects the first, 1 the second, and any
// other value the third.
const int kWidths[3] = {1050, 1150, 1250};

// The translated word for a group followed by its number, e.g. groupText(2) is that word plus "2".
QString groupText(int number) {
    return TextMgr::get(TextId::ConnGroup) + QString::number(number);
}

void warn(QWidget* parent, TextId text) {
    MsgBox::warning(parent, TextMgr::get(TextId::TitleWarning), TextMgr::get(text));
}

} // namespace

MultiCtrlProDlg::MultiCtrlProDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_tabWidget(new QTabWidget(this)) {
    translate();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabWidget);

    // Each page is inserted at the next position, so every page's m_tabIndex starts equal to its
    // tab position.
    addPage(QString(), groupText(1), 0);
    addPage(kGroup2, groupText(2), 1);
    addPage(kGroup3, groupText(3), 2);
    // A groups file edited by hand may list more user groups than fit: the
    // first ones in its order are shown, printers of the others belong to
    // group 1, and the file keeps them.
    const QStringList names = MGroupMgr::allGroups().mid(0, kMaxUserGroups);
    // The user group keys from MGroupMgr also become the page keys; their tab texts are elided to
    // fit.
    for (const QString& name : names)
        addPage(name, elided(name), m_tabWidget->count());
    // The "+" tab has to stay last: pageCount, page() and the tab selection logic all treat the
    // last tab as not being a page.
    m_tabWidget->addTab(new QWidget, QStringLiteral("+"));
    m_tabWidget->setObjectName("groupTab");
    m_tabWidget->tabBar()->setObjectName("multiCtrlTabBar");
    m_tabWidget->setStyleSheet(kTabStyle);
    m_tabWidget->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(m_tabWidget, &QTabWidget::currentChanged, this, &MultiCtrlProDlg::onSelectedMChanged);
    connect(m_tabWidget, &QWidget::customContextMenuRequested, this,
            &MultiCtrlProDlg::customContextMenu);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onSizeAdjusted(size); });
    // The printers of a batch that did not get the job are named with their
    // reasons, once a batch, after the pages have taken the result.
    connect(
        MultiSendMgr::instance(), &MultiSendMgr::sendMultiGcodeDone, this,
        [this](const MultiCmdExecInfo& info) {
            // m_closing is set when uploads are cancelled for closing, and then no report is
            // shown; while the dialog is hidden, the report goes to the main window instead.
            if (!m_closing)
                SendOutcome::tell(isVisible() ? this : MainWndAid::instance()->mainWnd, info);
        },
        Qt::QueuedConnection);
    // Printers connected before the window was made.
    std::vector<int> ready;
    MultiComMgr::instance()->getReadyConnections(ready);
    // Each ready connection is handed to every page, and connectMachine is called with true for
    // each one.
    for (int id : ready) {
        for (int i = 0; i < pageCount(); ++i)
            page(i)->connectMachine(id, true);
    }
    // Runs the selection logic once, so that m_lastIndex starts on the tab that is really shown.
    onSelectedMChanged();
    onSizeAdjusted(UiStateMgr::instance()->fontSize());
}

// m_groupMenu is a child of the tab widget; deleting it here also takes it out of its parent's
// children, so the later teardown of the children does not reach it.
MultiCtrlProDlg::~MultiCtrlProDlg() {
    delete m_groupMenu;
}

void MultiCtrlProDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleMultiMachineControl));
    // Only the three fixed groups have translated names; user groups show their own keys.
    for (int i = 0; i < 3 && i < pageCount(); ++i)
        m_tabWidget->setTabText(i, groupText(i + 1));
}

void MultiCtrlProDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

// Returns null for any index outside the pages, including the "+" tab's. The cast relies on every
// tab before "+" being an MTableProWgt.
MTableProWgt* MultiCtrlProDlg::page(int index) const {
    if (index < 0 || index >= pageCount())
        return nullptr;
    return static_cast<MTableProWgt*>(m_tabWidget->widget(index));
}

int MultiCtrlProDlg::pageCount() const {
    // The tab count without the "+" tab, and never below zero when the tab widget is empty.
    return std::max(0, m_tabWidget->count() - 1);
}

QStringList MultiCtrlProDlg::groupKeys() const {
    QStringList keys;
    for (int i = 0; i < pageCount(); ++i)
        keys << page(i)->m_groupKey;
    return keys;
}

QString MultiCtrlProDlg::elided(const QString& text) const {
    return QFontMetrics(m_tabWidget->font()).elidedText(text, Qt::ElideRight, kTabTextWidth);
}

// The page gets its position and a callback that lists the current keys of all pages, so it always
// sees group names added or renamed later.
MTableProWgt* MultiCtrlProDlg::addPage(const QString& key, const QString& text, int index) {
    auto* p = new MTableProWgt(this, key);
    p->m_tabIndex = index;
    p->setGroupKeys([this] { return groupKeys(); });
    m_tabWidget->insertTab(index, p, text);
    connectPage(p);
    return p;
}

void MultiCtrlProDlg::connectPage(MTableProWgt* p) {
    connect(p, &MTableProWgt::selectedMChanged, this, &MultiCtrlProDlg::onSelectedMChanged);
    connect(p, &MTableProWgt::addNewGroupTriggered, this, &MultiCtrlProDlg::onAddNewGroup);
    connect(p, &MTableProWgt::moveToGroupTriggered, this, &MultiCtrlProDlg::onMoveToGroup);
    connect(p, &MTableProWgt::_hideRightMenu, this, &MultiCtrlProDlg::hideRightMenu);
    connect(p, &MTableProWgt::_setTabwidgetStatus, this, &MultiCtrlProDlg::setTabWidgetStatus);
    connect(p, &MTableProWgt::_showCurrentMac, this, &MultiCtrlProDlg::showCurrentMac);
    connect(p, &MTableProWgt::_connectNew, this, &MultiCtrlProDlg::onConnectNew);
}

// For example, font size 1 gives height 540 and tab width 1150. The dialog's width is then fixed
// to its size hint after adjustSize, so it follows the tab widget's width.
void MultiCtrlProDlg::onSizeAdjusted(int fontSize) {
    const int i = fontSize == 0 ? 0 : fontSize == 1 ? 1 : 2;
    setFixedHeight(kHeights[i]);
    m_tabWidget->setFixedWidth(kWidths[i]);
    adjustSize();
    setFixedWidth(sizeHint().width());
    for (int p = 0; p < pageCount(); ++p)
        page(p)->resetItemSize(fontSize);
}

// Deleting a page makes the tab widget emit currentChanged. With m_afterDelete at 1 or 2 the
// deletion ends here and tab 0 is selected. With 0 the flag stays set and every change is ignored
// until showCurrentMac clears it.
void MultiCtrlProDlg::onSelectedMChanged() {
    if (m_deletingGroup) {
        if (m_afterDelete == 1 || m_afterDelete == 2) {
            m_deletingGroup = false;
            m_afterDelete = 0;
            m_lastIndex = 0;
            m_tabWidget->setCurrentIndex(0);
        }
        return;
    }
    const int plus = m_tabWidget->count() - 1;
    if (m_lastIndex < plus) {
        if (MTableProWgt* last = page(m_lastIndex))
            last->hideRightMenu();
    }
    const int current = m_tabWidget->currentIndex();
    if (m_lastIndex != current && m_groupMenu)
        m_groupMenu->hide();
    // Choosing "+" first jumps back to the last real tab and then asks for a new group. The jump
    // re-enters this slot with current equal to m_lastIndex, which changes nothing.
    if (current == plus) {
        m_tabWidget->setCurrentIndex(m_lastIndex);
        onAddNewGroup(false);
    } else {
        m_lastIndex = current;
    }
}

// A context menu is offered only for user groups, only while the tabs are not locked, and only
// when the click lies on the current tab.
void MultiCtrlProDlg::customContextMenu(const QPoint& pos) {
    if (m_tabsLocked)
        return;
    MTableProWgt* current = page(m_tabWidget->currentIndex());
    if (!current || current->m_groupKey.isEmpty() || current->m_groupKey == kGroup2 ||
        current->m_groupKey == kGroup3)
        return;
    QTabBar* bar = m_tabWidget->tabBar();
    const QRect tab = bar->tabRect(m_tabWidget->currentIndex());
    const QPoint at = bar->mapFrom(m_tabWidget, pos);
    // The test leaves out the tab rectangle's left and top edges but includes its right and bottom
    // edges.
    if (!(at.x() > tab.left() && at.x() <= tab.right() && at.y() > tab.top() &&
          at.y() <= tab.bottom()))
        return;
    if (!m_groupMenu) {
        m_groupMenu = new MCtrlRightMenuWgt(m_tabWidget);
        connect(m_groupMenu, &MCtrlRightMenuWgt::_renameGroup, this,
                &MultiCtrlProDlg::onRenameGroup);
        connect(m_groupMenu, &MCtrlRightMenuWgt::_deleteGroup, this, &MultiCtrlProDlg::onDelGroup);
    }
    m_groupMenu->setArgs(0, 0);
    current->hideRightMenu();
    // Kept inside the window.
    const int x = std::max(0, std::min(pos.x(), m_tabWidget->width() - m_groupMenu->width()));
    m_groupMenu->move(x, 30);
    m_groupMenu->show();
    m_groupMenu->raise();
}

void MultiCtrlProDlg::hideRightMenu() {
    if (!m_groupMenu)
        return;
    // The menu stays open while the cursor is over it, so moving from the tab onto the menu does
    // not close it.
    const QRect onScreen(m_groupMenu->mapToGlobal(QPoint(0, 0)), m_groupMenu->size());
    if (!onScreen.contains(QCursor::pos()))
        m_groupMenu->hide();
}

void MultiCtrlProDlg::onAddNewGroup(bool isMoveToNewGroup) {
    // The count includes the "+" tab, so a new group is refused once kMaxGroups pages exist.
    if (m_tabWidget->count() >= kMaxGroups + 1) {
        warn(this, TextId::MsgMaxGroupCount);
        return;
    }
    QString name;
    if (addNewGroup(name) && isMoveToNewGroup) {
        if (MTableProWgt* current = page(m_tabWidget->currentIndex()))
            current->moveItemsToNewGroup(name);
    }
}

// Returns true after warning. An empty name is refused. A fixed group's name clashes if it matches
// its shown tab text, its translated name or the English "Group" plus its number, so "Group2" is
// refused in any language. A user group's name clashes with its key. The loop stops at the first
// clash.
bool MultiCtrlProDlg::nameRefused(const QString& name) {
    if (name.isEmpty()) {
        warn(this, TextId::MsgInvalidGroupNameEntered);
        return true;
    }
    bool clash = false;
    for (int i = 0; i < pageCount() && !clash; ++i) {
        if (i <= 2) {
            const QString number = QString::number(i + 1);
            clash = name == m_tabWidget->tabText(i) || name == groupText(i + 1) ||
                    name == QStringLiteral("Group") + number;
        } else {
            clash = name == page(i)->m_groupKey;
        }
    }
    // The keys of groups 2 and 3 in the groups file, and groups the file
    // keeps but the window does not show, are in use too.
    clash = clash || name == kGroup2 || name == kGroup3 || MGroupMgr::allGroups().contains(name);
    if (clash)
        warn(this, TextId::MsgGroupNameAlreadyExists);
    return clash;
}

bool MultiCtrlProDlg::addNewGroup(QString& name) {
    InputEditDlg dlg(this, TextMgr::get(TextId::ConnNewGroup),
                     TextMgr::getAppendColon(TextId::ConnGroupName), QString());
    // Only the text offered in the input field.
    dlg.setOldText(QStringLiteral("Group4"));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    name = dlg.getNewText();
    if (nameRefused(name))
        return false;
    // The "+" tab's position, so the new page goes just before it and "+" stays last.
    const int index = m_tabWidget->count() - 1;
    addPage(name, elided(name), index);
    // Queued so that the tab bar is resized after the new tab has been laid out.
    QMetaObject::invokeMethod(this, "adjustGrpTabBarSize", Qt::QueuedConnection);
    MGroupMgr::addGroup(name);
    MGroupMgr::syncGroupData();
    // The new page takes the sizes for the current font, as onSizeAdjusted gave the others.
    page(index)->resetItemSize(UiStateMgr::instance()->fontSize());
    return true;
}

void MultiCtrlProDlg::adjustGrpTabBarSize() {
    m_tabWidget->tabBar()->adjustSize();
}

// The tab shows the elided name, while the key and the stored group keep the full name. Keeping
// the same name matches the group's own key, so it is refused with a warning.
void MultiCtrlProDlg::onRenameGroup() {
    if (m_groupMenu)
        m_groupMenu->hide();
    MTableProWgt* current = page(m_tabWidget->currentIndex());
    if (!current)
        return;
    const QString old = current->m_groupKey;
    InputEditDlg dlg(this, TextMgr::get(TextId::ConnRenameGroup),
                     TextMgr::getAppendColon(TextId::ConnGroupName), QString());
    dlg.setOldText(old);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.getNewText();
    if (nameRefused(name))
        return;
    m_tabWidget->setTabText(m_tabWidget->currentIndex(), elided(name));
    current->m_groupKey = name;
    MGroupMgr::renameGroup(old, name);
    MGroupMgr::syncGroupData();
}

// m_afterDelete becomes 1 when no other page holds a connection, 2 when others do but this page
// lacks the current connection, and otherwise 0. With 0, the tab change caused by the delete waits
// for showCurrentMac. Pages after this one get their m_tabIndex lowered by one before it is
// removed.
void MultiCtrlProDlg::onDelGroup() {
    if (m_groupMenu)
        m_groupMenu->hide();
    const int currentIndex = m_tabWidget->currentIndex();
    MTableProWgt* current = page(currentIndex);
    if (!current)
        return;
    InputEditDlg dlg(this, TextMgr::get(TextId::ConnDeleteGroup),
                     TextMgr::get(TextId::MsgDeleteSelectedGroup),
                     TextMgr::get(TextId::MsgTipsDeletingGroupAll));
    dlg.setDlgType(false);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_afterDelete = 0;
    bool currentHere = false;
    bool othersHold = false;
    const int currentId = MultiComMgr::instance()->getCurrentConnection();
    for (int i = 0; i < pageCount(); ++i) {
        MTableProWgt* p = page(i);
        if (i == currentIndex)
            currentHere = p->getConnectionIds().contains(currentId);
        else
            othersHold = othersHold || !p->getConnectionIds().isEmpty();
        if (i > currentIndex)
            p->m_tabIndex = i - 1;
    }
    if (!othersHold)
        m_afterDelete = 1;
    else if (!currentHere)
        m_afterDelete = 2;
    // The page is disabled and emptied before the delete. Deleting it removes its tab, which
    // enters onSelectedMChanged with m_deletingGroup already set.
    current->setEnabled(false);
    MGroupMgr::removeGroup(current->m_groupKey);
    MGroupMgr::syncGroupData();
    current->clearMachines();
    m_deletingGroup = true;
    delete current;
}

// Ends any deletion that is still waiting for a tab, and then selects the given tab.
void MultiCtrlProDlg::showCurrentMac(int index) {
    if (m_deletingGroup) {
        m_deletingGroup = false;
        m_afterDelete = 0;
    }
    m_tabWidget->setCurrentIndex(index);
}

// An empty or unknown name leaves the target at page 0 (group 1). Each printer's group is stored
// by serial number and MAC address, all rows are deleted, and only connected printers are shown
// again on the target.
void MultiCtrlProDlg::onMoveToGroup(QString groupName, QList<MMachineItem*> selectedItems) {
    int target = 0;
    if (!groupName.isEmpty()) {
        for (int i = 0; i < pageCount(); ++i) {
            if (page(i)->m_groupKey == groupName) {
                target = i;
                break;
            }
        }
    }
    MultiComMgr* com = MultiComMgr::instance();
    for (MMachineItem* row : selectedItems) {
        const ComInfo& info = com->dat(row->m_connId).info;
        MGroupMgr::setGroup(info.serialNumber, info.macAddress, groupName);
    }
    MGroupMgr::syncGroupData();
    for (MMachineItem* row : selectedItems) {
        // Another page may show the printer once it is in the file; the
        // target takes it, whichever page had it.
        if (com->isConnected(row->m_connId))
            page(target)->connectMachine(row->m_connId, true);
        delete row;
    }
    m_tabWidget->setCurrentIndex(target);
}

void MultiCtrlProDlg::onConnectNew() {
    hideRightMenu();
    ConnectMgr::instance()->connectNew(this, QString());
}

// If several pages hold the current connection, the last one is chosen; if none does, page 0 is.
void MultiCtrlProDlg::selectCurrentTab() {
    const int currentId = MultiComMgr::instance()->getCurrentConnection();
    int index = 0;
    for (int i = 0; i < pageCount(); ++i) {
        if (page(i)->getConnectionIds().contains(currentId))
            index = i;
    }
    m_tabWidget->setCurrentIndex(index);
}

// User group tab texts are elided again, since the font may have changed while the window was
// hidden.
void MultiCtrlProDlg::show() {
    if (m_groupMenu)
        m_groupMenu->hide();
    for (int i = 0; i < pageCount(); ++i) {
        page(i)->hideRightMenu();
        if (i >= 3)
            m_tabWidget->setTabText(i, elided(page(i)->m_groupKey));
    }
    selectCurrentTab();
    QDialog::show();
}

// Only selects the current connection's tab; the base activateWindow is not called.
void MultiCtrlProDlg::activateWindow() {
    selectCurrentTab();
}

// Returns false only when the user declines; with no batch running it returns true without asking.
bool MultiCtrlProDlg::abortMultiSend() {
    if (!askAbortMultiSend())
        return false;
    stopUploadsForClose();
    return true;
}

// m_stopAsked is cleared first, so a "No" leaves nothing to stop. It keeps the printers that were
// sending or waiting when the question was asked.
bool MultiCtrlProDlg::askAbortMultiSend() {
    m_stopAsked.clear();
    MultiSendMgr* send = MultiSendMgr::instance();
    if (!send->isBusy())
        return true;
    QList<int> asked;
    for (auto it = send->info().printers.cbegin(); it != send->info().printers.cend(); ++it) {
        if (send->isSending(it.key()) || send->isWaiting(it.key()))
            asked << it.key();
    }
    // Only the user answers: uploads that end while the question is open
    // leave it open (Yes then stops the prints they started), and a key
    // meant for it never reaches a question that would have taken its place.
    const int answer =
        MsgBox::question(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                         TextMgr::get(TextId::MsgPrintingFileSendingAbort));
    if (answer != QMessageBox::Yes)
        return false;
    m_stopAsked = asked;
    return true;
}

void MultiCtrlProDlg::stopUploadsForClose() {
    MultiSendMgr* send = MultiSendMgr::instance();
    MultiComMgr* com = MultiComMgr::instance();
    // Each stop goes behind what runs on its printer. An upload that is
    // cancelled may yet get through: once its printer has all of it, the
    // cancel no longer reaches it, and its print starts. The stop then ends
    // that print; a printer whose upload did stop is idle and takes the stop
    // as nothing. A print the question's uploads started is stopped, also
    // in the moment before a poll shows it, while the cached state still
    // says "sending".
    QList<int> stops;
    // std::exchange empties m_stopAsked, so a second call stops nothing. A printer is stopped
    // while it is still sending, or when it got its file and its state shows sending or a running
    // print.
    for (int id : std::exchange(m_stopAsked, {})) {
        const int state = com->dat(id).status.state;
        if (send->isSending(id) ||
            (send->info().succeeded.contains(id) && (state == ComStateSending || printRuns(state))))
            stops << id;
    }
    // m_closing is set before the abort, so the queued result report of the cancelled batch is not
    // shown.
    if (send->isBusy()) {
        m_closing = true;
        send->abortMultiSend(-1);
    }
    // A printer gone meanwhile refuses the stop, and runs nothing any more.
    for (int id : stops)
        static_cast<void>(com->putCmd(id, new ComAbortPrint));
}

// While locked, every tab except the current one is disabled, and customContextMenu offers no
// group menu.
void MultiCtrlProDlg::setTabWidgetStatus(bool enabled) {
    m_tabsLocked = !enabled;
    const int current = m_tabWidget->currentIndex();
    for (int i = 0; i < m_tabWidget->count(); ++i)
        m_tabWidget->setTabEnabled(i, enabled || i == current);
}
