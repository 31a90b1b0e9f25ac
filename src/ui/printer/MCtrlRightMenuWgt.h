#pragma once

#include <QWidget>

class MoveToWgt;
class QLabel;

// The right-click menu of the multi-printer window, a frameless popup child of
// its page. Mode 1 serves printer rows ("Move To", and for a single row
// "Rename Machine" and "Move To Top"); mode 0 serves a user group's tab
// ("Rename Group", "Delete Group"). It only emits; the page and the window act.
class MCtrlRightMenuWgt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kEntryHeight = 35;

    explicit MCtrlRightMenuWgt(QWidget* parent = nullptr);

    // `count` selected rows; `mode` 1 printer rows, 0 group tab.
    void setArgs(int count, int mode);

    MoveToWgt* moveToEntry() const { return m_moveTo; }
    MoveToWgt* renameMacEntry() const { return m_renameMac; }
    MoveToWgt* moveToTopEntry() const { return m_moveToTop; }
    QLabel* renameGroupLabel() const { return m_renameGroup; }
    QLabel* deleteGroupLabel() const { return m_deleteGroup; }

signals:
    void _renameGroup();
    void _deleteGroup();
    void _renameMac();
    void _updatePosFontSizeChanged();
    void _movetoTopMac(int id);
    void _moveToMac(bool isEnter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void translate();
    void setupStyle();
    void setupLayout();
    void connectEvent();
    void updateWidths();
    void onFontSizeChagned(int size);

    QWidget* m_groupBox;
    QLabel* m_renameGroup;
    QLabel* m_deleteGroup;
    QWidget* m_macBox;
    MoveToWgt* m_moveTo;
    MoveToWgt* m_renameMac;
    MoveToWgt* m_moveToTop;
    int m_mode = 0;
    int m_count = 0;
};
