// Printer groups in the settings file of the user folder.
#include "src/printer/MGroupMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// Fixture giving each test an empty groups file in the user folder and a freshly reset manager, so
// groups written by one test never reach the next.
class MGroupMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The user folder has to exist before the manager can write its file there.
        QDir().mkpath(PathMgr::instance()->userDir);
        // The file is removed before the reset so that the new manager starts with no groups
        // instead of loading the previous test's.
        QFile::remove(file());
        MGroupMgr::resetForTests();
    }
    void TearDown() override { MGroupMgr::resetForTests(); }
    static QString file() { return QDir(PathMgr::instance()->userDir).filePath("machine_group"); }
    // The same file read by a new manager.
    static void reopen() {
        // Syncing before the reset puts pending changes in the file, so the checks after reopen
        // prove what was written and not just what is held in memory.
        MGroupMgr::syncGroupData();
        MGroupMgr::resetForTests();
    }
};

TEST_F(MGroupMgrTest, GroupsAndPrintersAsTheWindowUsesThem) {
    EXPECT_EQ(MGroupMgr::getKey("A1B2", "00:11:22:33:44:55"), "A1B2_00:11:22:33:44:55");
    EXPECT_EQ(MGroupMgr::getGroup("SN9", "mac"), "") << "never grouped";

    for (const char* g : {"Lab", "Hall", "Office"})
        MGroupMgr::addGroup(g);
    for (const char* sn : {"S1", "S2", "S3"})
        MGroupMgr::setGroup(sn, "mac", "Lab");
    MGroupMgr::setGroup("S4", "mac", "Hall");
    reopen();
    EXPECT_EQ(MGroupMgr::allGroups().size(), 3);

    MGroupMgr::renameGroup("Lab", "Workshop");
    for (const char* sn : {"S1", "S2", "S3"})
        EXPECT_EQ(MGroupMgr::getGroup(sn, "mac"), "Workshop") << sn;
    EXPECT_FALSE(MGroupMgr::allGroups().contains("Lab"));
    EXPECT_TRUE(MGroupMgr::allGroups().contains("Workshop"));

    // Removing a group clears it from each printer that was in it (S1 to S3), while S4 keeps its
    // own group.
    MGroupMgr::removeGroup("Workshop");
    EXPECT_FALSE(MGroupMgr::allGroups().contains("Workshop"));
    for (const char* sn : {"S1", "S2", "S3"})
        EXPECT_EQ(MGroupMgr::getGroup(sn, "mac"), "") << sn;
    EXPECT_EQ(MGroupMgr::getGroup("S4", "mac"), "Hall") << "other groups stay";

    MGroupMgr::setGroup("S4", "mac", "");
    EXPECT_EQ(MGroupMgr::getGroup("S4", "mac"), "");
    // Clearing an already ungrouped printer a second time must change nothing, before or after the
    // file is read again.
    MGroupMgr::setGroup("S4", "mac", "");
    reopen();
    EXPECT_EQ(MGroupMgr::getGroup("S4", "mac"), "");
    EXPECT_EQ(MGroupMgr::allGroups(), (QStringList{"Hall", "Office"}));
}

// Names with slashes, backslashes or percent sequences must come back unchanged from the file, and
// a rename must carry the printer along.
TEST_F(MGroupMgrTest, SeparatorsInNamesSurviveTheFile) {
    MGroupMgr::addGroup("A/B");
    MGroupMgr::addGroup("C\\D");
    MGroupMgr::addGroup("50% %2F");
    MGroupMgr::setGroup("SN/1", "aa:bb", "A/B");
    MGroupMgr::setGroup("SN\\2", "aa:bb", "C\\D");
    reopen();
    EXPECT_EQ(MGroupMgr::allGroups().size(), 3);
    for (const char* g : {"A/B", "C\\D", "50% %2F"})
        EXPECT_TRUE(MGroupMgr::allGroups().contains(g)) << g;
    EXPECT_EQ(MGroupMgr::getGroup("SN/1", "aa:bb"), "A/B");
    EXPECT_EQ(MGroupMgr::getGroup("SN\\2", "aa:bb"), "C\\D");

    MGroupMgr::renameGroup("A/B", "E/F");
    reopen();
    EXPECT_EQ(MGroupMgr::getGroup("SN/1", "aa:bb"), "E/F");
    EXPECT_TRUE(MGroupMgr::allGroups().contains("E/F"));
    EXPECT_FALSE(MGroupMgr::allGroups().contains("A/B"));
}

// A groups file that cannot be written is reported as the other settings
// are (the window tells the user once a run); the groups hold for the run.
TEST_F(MGroupMgrTest, AGroupsFileThatCannotBeWrittenIsReported) {
    QStringList reported;
    ConfigMgr::instance()->setWriteFailedHandler(
        [&reported](const QString& path) { reported << path; });
    // A folder where the file goes stops the write even for root, whom file
    // modes do not stop.
    ASSERT_TRUE(QDir().mkpath(file()));
    MGroupMgr::addGroup("Lab");
    MGroupMgr::syncGroupData();
    // One failed sync gives one report, and it names the groups file path.
    EXPECT_EQ(reported, QStringList{file()});
    EXPECT_TRUE(MGroupMgr::allGroups().contains("Lab")) << "held for the run";
    // The handler captures a local list by reference, so it is cleared before the test returns.
    ConfigMgr::instance()->setWriteFailedHandler({});
    EXPECT_TRUE(QDir(file()).removeRecursively());
}

// Names without separators keep their keys, including the empty name, percent signs and non-ASCII
// text; other names get keys without "/" or "\" that decodeKey turns back exactly.
TEST(MGroupKeys, PlainNamesKeepTheirKeysAndEscapesReverse) {
    for (const char* plain : {"Lab", "A1B2_00:11:22:33:44:55", "50% fill", "", "caf\xC3\xA9"})
        EXPECT_EQ(MGroupMgr::encodeKey(QString::fromUtf8(plain)), QString::fromUtf8(plain));
    // These names already contain percent sequences, so they also have to come back exactly as
    // they went in.
    for (const char* name : {"A/B", "\\", "a%2Fb", "a%2fb", "%25", "x/%/y\\z"}) {
        const QString key = MGroupMgr::encodeKey(name);
        EXPECT_FALSE(key.contains('/') || key.contains('\\')) << name;
        EXPECT_EQ(MGroupMgr::decodeKey(key), name);
    }
}

} // namespace
