// The recent-files menu over the user configuration: its entries, what is
// written to the configuration file, and reopening a chosen entry.

#include "src/ui/dialogs/RecentFileMenu.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/RecentFileList.h"

#include "support/BoxScript.h"
#include "support/QtPrinters.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// The same file ConfigMgr writes its history to, so a test can read it back or delete it to see
// whether a step rewrites it.
QString configFile() {
    return ConfigMgr::Sources::fromSystem().configFile;
}

// What the configuration file holds, read afresh.
QStringList storedList() {
    // A new QSettings on each call reads the file from disk, so comparing it with
    // ConfigMgr::instance()->recentFile checks the memory list and the file separately.
    QSettings settings(configFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("history/recentFile")).toStringList();
}

// The paths of the menu's file entries, top first.
QStringList entries(const RecentFileMenu& menu) {
    QStringList paths;
    // Actions after the first separator, such as the clear entry that the tests reach as
    // actions().last(), are not file entries; with no separator, every action is counted.
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            break;
        }
        paths << action->data().toString();
    }
    return paths;
}

// Taken by value, so the caller's list is left as it was; the stored list runs oldest first while
// the menu shows newest first, so expected menus are stored lists reversed.
QStringList reversed(QStringList list) {
    std::reverse(list.begin(), list.end());
    return list;
}

class RecentFileMenuTest : public testing::Test {
protected:
    // Each test starts with an empty history both in memory and in the file, since syncHistory
    // writes the cleared list out; its bool result reports whether the write succeeded.
    void SetUp() override {
        qxtest::viewFacade();
        ensureUiApp();
        m_open = LoadDlgMgr::instance();
        ConfigMgr::instance()->recentFile.clear();
        EXPECT_TRUE(ConfigMgr::syncHistory());
    }

    // The tests emit this object's fileLoaded and imageSelected signals to stand for a file or
    // picture being opened; the menu listens to them.
    LoadDlgMgr* m_open = nullptr;
};

TEST_F(RecentFileMenuTest, StartsFromTheStoredListNewestFirst) {
    // Given oldest first, so a menu built from it must list "/m/new.obj" above "/m/old.stl".
    ConfigMgr::instance()->recentFile = QStringList{"/m/old.stl", "/m/new.obj"};
    RecentFileMenu menu(nullptr);
    EXPECT_EQ(entries(menu), (QStringList{"/m/new.obj", "/m/old.stl"}));
    EXPECT_TRUE(menu.isEnabled());
    ConfigMgr::instance()->recentFile.clear();
    // With no stored entries the menu has no file entries and is disabled.
    RecentFileMenu empty(nullptr);
    EXPECT_TRUE(entries(empty).isEmpty());
    EXPECT_FALSE(empty.isEnabled());
}

TEST_F(RecentFileMenuTest, TheSixteenthFileDropsTheOldestFromMenuAndConfiguration) {
    RecentFileMenu menu(nullptr);
    QStringList opened;
    // Sixteen loads with a limit of fifteen: part1 drops out, and opened.mid(1) keeps part2 to
    // part16, fifteen paths, oldest first.
    for (int i = 1; i <= 16; ++i) {
        opened << QStringLiteral("/models/part%1.stl").arg(i);
        emit m_open->fileLoaded(opened.back());
    }
    const QStringList kept = opened.mid(1);
    EXPECT_EQ(ConfigMgr::instance()->recentFile, kept);
    EXPECT_EQ(storedList(), kept);
    EXPECT_EQ(entries(menu), reversed(kept));
    EXPECT_TRUE(menu.isEnabled());
}

TEST_F(RecentFileMenuTest, AnOlderEntryMovesToTheTopAndAPictureCountsToo) {
    RecentFileMenu menu(nullptr);
    for (const char* path : {"/m/a.stl", "/m/b.stl", "/m/c.stl"}) {
        emit m_open->fileLoaded(QString::fromLatin1(path));
    }
    // "a" is already listed, so it moves to the newest end instead of being added twice: {a,b,c}
    // becomes {b,c,a}; the picture from imageSelected is then appended like any file.
    emit m_open->fileLoaded(QStringLiteral("/m/a.stl"));
    emit m_open->imageSelected(QStringLiteral("/m/photo.png"));
    const QStringList expected{"/m/b.stl", "/m/c.stl", "/m/a.stl", "/m/photo.png"};
    EXPECT_EQ(ConfigMgr::instance()->recentFile, expected);
    EXPECT_EQ(storedList(), expected);
    EXPECT_EQ(entries(menu), reversed(expected));
}

TEST_F(RecentFileMenuTest, OpeningTheNewestAgainDoesNotRewriteTheConfiguration) {
    RecentFileMenu menu(nullptr);
    emit m_open->fileLoaded(QStringLiteral("/m/a.stl"));
    emit m_open->fileLoaded(QStringLiteral("/m/b.stl"));
    // With the file gone, the next step shows whether a repeat of the newest entry writes it
    // again.
    ASSERT_TRUE(QFile::remove(configFile()));
    emit m_open->fileLoaded(QStringLiteral("/m/b.stl"));
    EXPECT_FALSE(QFile::exists(configFile()));
    EXPECT_EQ(entries(menu), (QStringList{"/m/b.stl", "/m/a.stl"}));
    // "a" is not the newest, so it moves to the end, giving {b, a}, and the file is written again.
    emit m_open->fileLoaded(QStringLiteral("/m/a.stl"));
    EXPECT_EQ(storedList(), (QStringList{"/m/b.stl", "/m/a.stl"}));
}

TEST_F(RecentFileMenuTest, ABackslashInANameIsKeptWhereItIsNoSeparator) {
    RecentFileMenu menu(nullptr);
    // On a system where "/" separates, the backslash is part of the file name and must pass
    // unchanged through memory, file and menu.
    const QString odd = QStringLiteral("/m/left\\right.stl");
    emit m_open->fileLoaded(odd);
    EXPECT_EQ(ConfigMgr::instance()->recentFile, QStringList{odd});
    EXPECT_EQ(storedList(), QStringList{odd});
    EXPECT_EQ(entries(menu), QStringList{odd});
    // Where "\" is the separator, forward slashes become it.
    EXPECT_EQ(RecentFileList::withSeparators(QStringLiteral("C:/m/a.stl"), QLatin1Char('\\')),
              QStringLiteral("C:\\m\\a.stl"));
    // With "/" as the separator there is nothing to convert, so the backslash stays.
    EXPECT_EQ(RecentFileList::withSeparators(odd, QLatin1Char('/')), odd);
}

TEST_F(RecentFileMenuTest, ClearingEmptiesAndDisablesTheMenuUntilTheNextFile) {
    RecentFileMenu menu(nullptr);
    emit m_open->fileLoaded(QStringLiteral("/m/a.stl"));
    emit m_open->fileLoaded(QStringLiteral("/m/b.stl"));
    // The clear entry is the menu's last action.
    QAction* clear = menu.actions().last();
    clear->trigger();
    EXPECT_FALSE(menu.isEnabled());
    EXPECT_TRUE(entries(menu).isEmpty());
    EXPECT_TRUE(ConfigMgr::instance()->recentFile.isEmpty());
    EXPECT_TRUE(storedList().isEmpty());
    // One new file enables the menu again with just that entry.
    emit m_open->fileLoaded(QStringLiteral("/m/c.stl"));
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_EQ(entries(menu), QStringList{"/m/c.stl"});
}

TEST_F(RecentFileMenuTest, ChoosingAnEntryOpensItThroughTheOpenLogic) {
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    ConfigMgr::instance()->autoLayout = true;
    QTemporaryDir dir;
    // An "&" would mark a shortcut in a menu text: the entry still opens the
    // file by its name.
    const QString path = dir.filePath(QStringLiteral("nuts & bolts.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(path, 20.0f));
    RecentFileMenu menu(nullptr);
    // Loaded first, so after "/m/newer.stl" it is the second entry, at index 1.
    emit m_open->fileLoaded(path);
    emit m_open->fileLoaded(QStringLiteral("/m/newer.stl"));

    qxtest::TaskRecorder recorder;
    QSignalSpy loaded(m_open, &LoadDlgMgr::fileLoaded);
    BoxScript script;
    menu.actions().at(1)->trigger();
    // Waits until the load task has stopped; the events are checked below.
    ASSERT_TRUE(recorder.waitStoped(LoadDlgMgr::loadTask()));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), path);
    // The reopened file moves back to the top.
    EXPECT_EQ(entries(menu), (QStringList{path, "/m/newer.stl"}));
    // rfind with position 0 matches only at the start, so these checks test prefixes: the last
    // event begins "stoped" and none begins "errored".
    EXPECT_EQ(recorder.events.back().rfind("stoped", 0), 0u);
    for (const std::string& e : recorder.events) {
        EXPECT_NE(e.rfind("errored", 0), 0u) << e;
    }
}

// An entry whose file was deleted or moved since: choosing it says so, with
// no save question first and no load; the plate and its history stay as
// they were, and so does the entry.
TEST_F(RecentFileMenuTest, AnEntryWhoseFileHasGoneSaysSoAndLosesNothing) {
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    QTemporaryDir dir;
    const QString cube = dir.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(cube, 20.0f));
    GraphMgr* graph = GraphMgr::instance();
    graph->newProj();
    ASSERT_EQ(graph->loadModel(cube, graph::ET_RIGHT, nullptr, nullptr), 0);
    // Moving the loaded cube makes the plate dirty and gives it an undoable edit, both of which
    // must survive the attempt.
    ASSERT_TRUE(graph->movePickedModel(7, 0, 0));
    ASSERT_TRUE(graph->isDirty());
    // Neither file is created in the folder, so both a project name and a model name point to
    // missing files.
    for (const char* name : {"gone.qmp", "gone.stl"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        // A fresh list and menu per name, so each pass starts with exactly {path, cube}, path then
        // being at index 1.
        ConfigMgr::instance()->recentFile.clear();
        RecentFileMenu menu(nullptr);
        emit m_open->fileLoaded(path);
        emit m_open->fileLoaded(cube);
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(graph->getPickedModelPos(x, y, z), 1);

        qxtest::TaskRecorder recorder;
        BoxScript script({BoxScript::click(QStringLiteral("OK"))});
        menu.actions().at(1)->trigger();
        ASSERT_TRUE(script.done());
        // A single box seen means the only box was the missing-file message, with no save question
        // before it.
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].text,
                  TextMgr::get(TextId::MsgRecentFileGone).arg(QDir::toNativeSeparators(path)));
        // No task events means no load was started.
        EXPECT_TRUE(recorder.events.empty());
        EXPECT_EQ(graph->getModelCnt(), 1);
        float nx = 0, ny = 0, nz = 0;
        ASSERT_EQ(graph->getPickedModelPos(nx, ny, nz), 1);
        EXPECT_EQ(nx, x);
        EXPECT_TRUE(graph->isDirty());
        EXPECT_TRUE(graph->canUndoEdit());
        // The missing entry is neither removed nor moved up: cube stays above it.
        EXPECT_EQ(entries(menu), (QStringList{cube, path}));
    }
}

} // namespace
