#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class BoardPrefDlg;
class GroupListWgt;
class MCtrlRightMenuWgt;
class MMachineItem;
class MyListWidget;
class QCheckBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
struct MultiCmdExecInfo;

// One group tab of the multi-printer window: the rows of the connected
// printers of one group, "Select All", "Connect" and "Disconnect" above them,
// "Abort" and "Send GCode" below, and the row menu with the group list. The
// page follows MultiComMgr's connections, keeps the current printer's row on
// top, sends one job to its selected printers through MultiSendMgr and locks
// itself while a send runs. Group requests go to the window. GUI thread only.
class MTableProWgt : public QWidget {
    Q_OBJECT

public:
    MTableProWgt(QWidget* parent, const QString& groupKey);
    ~MTableProWgt() override;

    // Hides the row menu, and the group list once the menu exists.
    void hideRightMenu();
    QSet<int> getConnectionIds() const;
    void resetItemSize(int fontSize);
    // Disconnects every printer of the page.
    void clearMachines();
    void connectMachine(int id, bool connected);
    void moveItemsToNewGroup(QString name);
    // Ids of the selected rows, ascending.
    QList<int> getSelectedConnections() const;
    // The keys of every group the window shows; a printer stored under none
    // of them belongs to group 1. Set by the window.
    void setGroupKeys(std::function<QStringList()> keys) { m_groupKeys = std::move(keys); }

    // What the window and tests read.
    QString m_groupKey;
    int m_tabIndex = 0;
    bool isSendLocked() const { return m_sendLocked; }
    // The rows top to bottom.
    QList<MMachineItem*> rows() const;
    // The row of printer `id`: a connected printer's, or the row a printer
    // of a send keeps with its result after it went away.
    MMachineItem* row(int id) const { return m_items.value(id, m_goneRows.value(id)); }
    QCheckBox* selectAllBox() const { return m_selectAllBox; }
    QPushButton* connectButton() const { return m_connectBtn; }
    QPushButton* disconnectButton() const { return m_disconnectBtn; }
    QPushButton* abortButton() const { return m_abortBtn; }
    QPushButton* sendButton() const { return m_sendBtn; }
    MyListWidget* listWidget() const { return m_listWgt; }
    QLabel* emptyLabel() const { return m_emptyLbl; }
    // The row of column headings over the list.
    MMachineItem* headingRow() const { return m_heading; }
    MCtrlRightMenuWgt* rowMenu() const { return m_rowMenu; }
    GroupListWgt* groupList() const { return m_groupListWgt; }
    BoardPrefDlg* boardPrefDlg() const { return m_boardPrefDlg; }

signals:
    void selectedMChanged();
    void addNewGroupTriggered(bool isMoveToNewGroup);
    void moveToGroupTriggered(QString groupName, QList<MMachineItem*> selectedItems);
    void _hideRightMenu();
    void _setTabwidgetStatus(bool status);
    void _showCurrentMac(int index);
    void _connectNew();
    // Declared for the window; never emitted.
    void sizeAdjusted();

public slots:
    void onSelAllStateChanged(int state);
    void onConnectStateChanged(int id, bool connected);
    void onDisconnect();
    void customListMenu(const QPoint& pos);
    void onMSelectedStateChanged();
    void onCurrentMacChanged(int id);
    void onListWgtClicked();
    void onMoveToTop(int id);
    void onRename();
    void onMoveTo(bool show);
    void onUpdatePos();
    void onMoveToGroup(int index);
    void onSendGcode();
    void onSendGcodeDone(const MultiCmdExecInfo& info);
    void onAbortPrint();
    void setWgtStatus(bool status);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvents();
    void onFontSizeChanged(int fontSize);
    // The buttons and "Select All" from the rows and their selection.
    void updateButtons();
    void hideMenus();
    void sameWidth(QPushButton* a, QPushButton* b);
    void updateGroupList();
    // A list entry holding `row` at `index` (-1: the end).
    QListWidgetItem* addEntry(MMachineItem* row, int index);
    QListWidgetItem* entryOf(MMachineItem* row) const;
    void connectRow(MMachineItem* row);
    // The selected rows, out of the list and the map, for another page.
    QList<MMachineItem*> takeSelected();
    // Removes list entries whose row has gone.
    void updateList();
    // Takes the row of a printer that has gone out of the list: at once, or
    // once its detail dialog has returned.
    void dropRow(MMachineItem* row);
    int stateOf(int id) const;
    QSize entrySize() const;

    QCheckBox* m_selectAllBox;
    QPushButton* m_connectBtn;
    QPushButton* m_disconnectBtn;
    QPushButton* m_abortBtn;
    QPushButton* m_sendBtn;
    MyListWidget* m_listWgt;
    MMachineItem* m_heading;
    QLabel* m_emptyLbl;
    QMap<int, MMachineItem*> m_items;
    // Rows of printers that went away during a send, kept while they hold
    // its result; not in m_items, so nothing is sent or selected on them.
    QMap<int, MMachineItem*> m_goneRows;
    BoardPrefDlg* m_boardPrefDlg;
    QStringList m_groupNames;
    int m_itemHeight = 70;
    int m_width = 1250;
    MCtrlRightMenuWgt* m_rowMenu = nullptr;
    GroupListWgt* m_groupListWgt = nullptr;
    bool m_movingSelected = false;
    bool m_sendLocked = false;
    std::function<QStringList()> m_groupKeys;
};
