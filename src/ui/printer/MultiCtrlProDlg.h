#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class MCtrlRightMenuWgt;
class MMachineItem;
class MTableProWgt;
class QTabWidget;

// The multi-printer window "Multi-Machine Control": every connected printer
// on the tab of its group, at most eight groups (group 1, "[Group2]",
// "[Group3]" and the user groups of MGroupMgr), then "+" for a new group. It
// creates, renames and deletes groups, moves printers between them, keeps
// the groups file in step, locks the other tabs while a page sends and asks
// at shutdown whether running uploads may stop. Built once, without a parent.
// GUI thread only.
class MultiCtrlProDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxGroups = 8;
    // User groups shown: the groups file may list more.
    static constexpr int kMaxUserGroups = kMaxGroups - 3;

    explicit MultiCtrlProDlg(QWidget* parent);
    ~MultiCtrlProDlg() override;

    // False when the user wants the uploads to go on; true once they are asked
    // to stop (each ends on its printer's thread within moments), as
    // stopUploadsForClose does.
    bool abortMultiSend();
    // The same question for the program's close, which asks all its
    // questions before it acts on any: true when nothing sends or the user
    // lets the uploads stop, and nothing is stopped yet. Uploads that end
    // while the question is open leave it to the user. A "Yes" holds for the
    // printers whose uploads ran or waited when the question came.
    bool askAbortMultiSend();
    // Stops, for the program's end, what the uploads that last "Yes" was about
    // have become: the upload where it still runs, the print it started where
    // it got through. A print that has ended, or a printer whose upload
    // failed, is left alone; no summary of the batch follows.
    void stopUploadsForClose();
    // Shows the window on the tab of the current printer.
    void show();
    // Selects the tab of the current printer.
    void activateWindow();
    Q_INVOKABLE void adjustGrpTabBarSize();
    // Asks a group name and creates the group; `name` receives the entry.
    bool addNewGroup(QString& name);

    QTabWidget* tabWidget() const { return m_tabWidget; }
    // The page of tab `index`; null for "+" and beyond.
    MTableProWgt* page(int index) const;
    int pageCount() const;
    MCtrlRightMenuWgt* groupMenu() const { return m_groupMenu; }
    bool tabsLocked() const { return m_tabsLocked; }

public slots:
    void onSelectedMChanged();
    void onSizeAdjusted(int fontSize);
    void customContextMenu(const QPoint& pos);
    void onAddNewGroup(bool isMoveToNewGroup);
    void hideRightMenu();
    void setTabWidgetStatus(bool enabled);
    void showCurrentMac(int index);
    void onConnectNew();
    void onDelGroup();
    void onRenameGroup();
    void onMoveToGroup(QString groupName, QList<MMachineItem*> selectedItems);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    MTableProWgt* addPage(const QString& key, const QString& text, int index);
    void connectPage(MTableProWgt* page);
    QString elided(const QString& text) const;
    // True, after a warning, when `name` may not name a group.
    bool nameRefused(const QString& name);
    void selectCurrentTab();
    QStringList groupKeys() const;

    QTabWidget* m_tabWidget;
    int m_lastIndex = 0;
    bool m_deletingGroup = false;
    MCtrlRightMenuWgt* m_groupMenu = nullptr;
    bool m_tabsLocked = false;
    int m_afterDelete = 0;
    bool m_closing = false;
    // The printers the last "Yes" to the upload question was about.
    QList<int> m_stopAsked;
};
