#include "src/ui/printer/GroupListWgt.h"

#include "src/printer/MGroupMgr.h"

#include "support/UiTestApp.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void setUserGroups(const QStringList& names) {
    for (const QString& old : MGroupMgr::allGroups())
        MGroupMgr::removeGroup(old);
    for (const QString& name : names)
        MGroupMgr::addGroup(name);
}

// The label showing `text`, as the user sees it.
QLabel* entry(GroupListWgt& list, const QString& text) {
    for (QLabel* label : list.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&list) && label->text() == text)
            return label;
    }
    return nullptr;
}

class GroupListWgtTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
    void TearDown() override { setUserGroups({}); }
};

// Every group but the page's own, then "New Group"; the index a release
// emits names the group for the window (0-2 built in, 3 + i user, then new).
TEST_F(GroupListWgtTest, ListsEveryOtherGroupAndEmitsItsIndex) {
    struct Case {
        QString key;
        QStringList userGroups;
        QStringList entries;
        QString clicked;
        int index;
    };
    const Case cases[] = {
        {"", {"Lab", "Shop"}, {"Group2", "Group3", "Lab", "Shop", "New Group"}, "Group2", 1},
        {"[Group2]", {"Lab", "Shop"}, {"Group1", "Group3", "Lab", "Shop", "New Group"}, "Shop", 4},
        {"[Group3]", {}, {"Group1", "Group2", "New Group"}, "New Group", 3},
        {"Lab", {"Lab", "Shop"}, {"Group1", "Group2", "Group3", "Shop", "New Group"}, "Group1", 0},
        {"Shop",
         {"Lab", "Shop"},
         {"Group1", "Group2", "Group3", "Lab", "New Group"},
         "New Group",
         5},
        // The comparison with the built-in keys is exact.
        {"[group2]", {}, {"Group1", "Group2", "Group3", "New Group"}, "Group2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        setUserGroups(c.userGroups);
        GroupListWgt list(c.key);
        EXPECT_EQ(list.entries(), c.entries);
        EXPECT_EQ(list.height(), 35 * c.entries.size());
        QSignalSpy moved(&list, &GroupListWgt::_moveToGroup);
        QLabel* label = entry(list, c.clicked);
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_EQ(moved.size(), 1);
        EXPECT_EQ(moved[0][0].toInt(), c.index);
    }
}

// A groups file edited by hand may hold more user groups than the window
// shows; the list keeps to its eight labels and still ends with "New Group",
// whose index stays past every stored group.
TEST_F(GroupListWgtTest, ManyUserGroupsKeepToTheLabels) {
    const QStringList names = {"A1", "A2", "A3", "A4", "A5", "A6", "A7"};
    setUserGroups(names);
    for (const QString& key : {QString(), QString("[Group3]"), QString("A2"), QString("A7")}) {
        SCOPED_TRACE(key.toStdString());
        GroupListWgt list(key);
        const QStringList shown = list.entries();
        EXPECT_LE(shown.size(), GroupListWgt::kMaxLabels);
        EXPECT_EQ(shown.last(), "New Group");
        EXPECT_FALSE(shown.contains("A6"));
        EXPECT_FALSE(shown.contains(key));
        QSignalSpy moved(&list, &GroupListWgt::_moveToGroup);
        QTest::mouseClick(entry(list, "New Group"), Qt::LeftButton);
        ASSERT_EQ(moved.size(), 1);
        EXPECT_EQ(moved[0][0].toInt(), 3 + names.size());
    }
}

// The page calls setArgs each time it opens the menu: groups added or deleted
// since show up or go.
TEST_F(GroupListWgtTest, SetArgsListsTheGroupsOfNow) {
    setUserGroups({"Lab"});
    GroupListWgt list("");
    EXPECT_EQ(list.entries(), QStringList({"Group2", "Group3", "Lab", "New Group"}));
    setUserGroups({});
    list.setArgs("[Group2]");
    EXPECT_EQ(list.entries(), QStringList({"Group1", "Group3", "New Group"}));
    EXPECT_EQ(list.height(), 3 * 35);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Labels dropped from the list no longer answer.
    QSignalSpy moved(&list, &GroupListWgt::_moveToGroup);
    for (QLabel* label : list.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&list))
            QTest::mouseClick(label, Qt::LeftButton);
    }
    EXPECT_TRUE(moved.isEmpty());
}

} // namespace
