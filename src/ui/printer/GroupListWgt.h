#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The groups a page's selected printers can move to, as a frameless popup
// list: every group but the page's own, then "New Group". A release on an
// entry emits its group index: 0 to 2 the built-in groups, 3 + i the i-th
// user group of MGroupMgr::allGroups(), 3 + (number of user groups) a new one.
class GroupListWgt : public QWidget {
    Q_OBJECT

public:
    // The list holds at most this many entries.
    static constexpr int kMaxLabels = 8;
    // User groups listed, as many as the multi-printer window shows as tabs.
    static constexpr int kMaxUserGroups = 5;

    // `groupKey`: "" for the first built-in group, "[Group2]", "[Group3]", or
    // a user group's name.
    explicit GroupListWgt(const QString& groupKey, QWidget* parent = nullptr);

    // Lists the groups again for the page of `groupKey` and resizes.
    void setArgs(const QString& groupKey);
    void fontSizeChanged();

    // The texts of the entries in use, top to bottom.
    QStringList entries() const;

signals:
    void _moveToGroup(int idx);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupStyle();
    void translate();
    void updateGroupList();
    void addEntry(const QString& text, int groupIndex, const QString& style);
    void updateSize();

    QString m_groupKey;
    QLabel* m_labels[kMaxLabels] = {};
    QMap<int, int> m_groupOfLabel;
    int m_used = 0;
    QVBoxLayout* m_layout = nullptr;
};
