// The recent printer addresses: the menu and the configuration file together.
#include "src/ui/printer/RecentIPPortMenu.h"

#include "src/back/ConfigMgr.h"

#include "support/QtPrinters.h"
#include "support/UiTestApp.h"

#include <QAction>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QString configFile() {
    return ConfigMgr::Sources::fromSystem().configFile;
}

QByteArray fileBytes() {
    QFile f(configFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList stored() {
    QSettings settings(configFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("history/recentIpPort")).toStringList();
}

// The address entries, top first.
QStringList entries(const QMenu& menu) {
    QStringList out;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            break;
        }
        out << a->text();
    }
    return out;
}

QString address(int i) {
    return QStringLiteral("10.0.0.%1:8899").arg(i);
}

class RecentIPPortMenuTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        ConfigMgr::instance()->recentIpPort.clear();
        EXPECT_TRUE(ConfigMgr::syncHistory());
    }
};

TEST_F(RecentIPPortMenuTest, AddingMovesDropsAndLeavesTheNewestAlone) {
    RecentIPPortMenu menu(nullptr);
    EXPECT_FALSE(menu.isEnabled());
    menu.addIpPort(address(1));
    menu.addIpPort(address(2));
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_EQ(entries(menu), (QStringList{address(2), address(1)}));

    // The newest again: neither the menu nor the file's bytes change.
    const QByteArray before = fileBytes();
    QAction* top = menu.actions().value(0);
    menu.addIpPort(address(2));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(menu.actions().value(0), top);

    // An older one moves to the top, once.
    menu.addIpPort(address(1));
    EXPECT_EQ(entries(menu), (QStringList{address(1), address(2)}));
    EXPECT_EQ(stored(), (QStringList{address(2), address(1)}));

    // Fifteen kept: the sixteenth pushes the oldest out of both.
    for (int i = 3; i <= 16; ++i) {
        menu.addIpPort(address(i));
    }
    ASSERT_EQ(entries(menu).size(), 15);
    EXPECT_EQ(entries(menu).first(), address(16));
    EXPECT_FALSE(entries(menu).contains(address(2)));
    EXPECT_EQ(stored().size(), 15);
    EXPECT_EQ(stored().first(), address(1));

    // Choosing an entry asks to connect it.
    QSignalSpy clicked(&menu, &RecentIPPortMenu::ipPortClicked);
    menu.actions().value(1)->trigger();
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toString(), address(15));

    // "Clear recent connections" is the last entry.
    menu.actions().last()->trigger();
    EXPECT_TRUE(entries(menu).isEmpty());
    EXPECT_FALSE(menu.isEnabled());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(menu.actions().last()->text(), "Clear recent connections");
}

TEST_F(RecentIPPortMenuTest, AHandEditedListShowsItsNewestDistinctFifteen) {
    QStringList list;
    for (int i = 1; i <= 20; ++i) {
        list << address(i) << address(i % 3); // repeats all along
    }
    ConfigMgr::instance()->recentIpPort = list;
    RecentIPPortMenu menu(nullptr);
    const QStringList shown = entries(menu);
    EXPECT_EQ(shown.size(), 15);
    EXPECT_EQ(shown.first(), address(20 % 3));
    EXPECT_EQ(shown.value(1), address(20));
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    // The sixteenth addition after that still keeps fifteen.
    menu.addIpPort(address(99));
    EXPECT_EQ(entries(menu).size(), 15);
    EXPECT_EQ(entries(menu).first(), address(99));
}

} // namespace
