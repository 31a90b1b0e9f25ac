/*
 * Exercises CustomProfileMgr against the real profile folder. Each test starts from an emptied
 * folder and a reset manager, writes .cfg files by hand or through the manager, then checks both
 * the in-memory maps from profileMap and the files on disk. Tests call restart() between writing
 * and reading to see what a later start would load. identity() reads a file back through
 * SliceProfileLoader to show which profile that file states, and files() lists the folder to prove
 * that nothing else was written or deleted.
 */
#include "src/back/CustomProfileMgr.h"

#include "src/back/PathMgr.h"
#include "src/back/SliceProfileLoader.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

using Result = CustomProfileMgr::Result;

class CustomProfiles : public ::testing::Test {
protected:
    // The folder is emptied and recreated before the reset, so leftovers from an earlier test or
    // run never reach the scan.
    void SetUp() override {
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        restart();
    }
    // Resetting after each test keeps profiles cached by one test out of the next.
    void TearDown() override { CustomProfileMgr::resetForTests(); }

    // The next use reads the folder again, as at the program's next start.
    static void restart() { CustomProfileMgr::resetForTests(); }

    // The folder comes from PathMgr, so the tests use the same folder the program reads its custom
    // profiles from.
    static QString folder() { return PathMgr::instance()->sliceProfileDir; }
    static QString file(const QString& name) { return QDir(folder()).filePath(name); }

    // A custom profile file as a user might write it by hand.
    static void writeProfile(const QString& fileName, const QByteArray& custom,
                             float layerHeight = 0.2f) {
        // The [Custom] part is written raw, so callers can leave out keys or spell values oddly.
        // layerHeight in [General] lets tests tell apart files that state the same name.
        QFile f(file(fileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\nlayerHeight=" + QByteArray::number(layerHeight) + "\n[Custom]\n" +
                custom);
    }
    static void writeProfile(const QString& fileName, int machineId, const char* nozzle,
                             const QString& name, float layerHeight = 0.2f) {
        // The nozzle is passed as text, so a file can hold spellings such as 0.40000001 exactly.
        // The two-argument arg() fills %2 and %3 in one pass, so text substituted from the nozzle
        // is not scanned again.
        writeProfile(fileName,
                     QString("machineId=%1\nnozzleSize=%2\nprofileName=%3\n")
                         .arg(machineId)
                         .arg(nozzle, name)
                         .toUtf8(),
                     layerHeight);
    }

    // The machine, nozzle and name a file states.
    static QString identity(const QString& fileName) {
        // These starting values show through for keys a file lacks: a file holding only a profile
        // name reads back as "-1 0 Broken".
        CustomSliceProfile p;
        int id = -1;
        float nozzle = 0;
        QString name;
        if (!QFile::exists(file(fileName)) ||
            !SliceProfileLoader::loadCustomProfile(file(fileName), p, id, nozzle, name)) {
            return "<none>";
        }
        return QString("%1 %2 %3").arg(id).arg(double(nozzle)).arg(name);
    }

    static QStringList files() {
        // Hidden files are listed too. The name sort puts upper case before lower case, as the
        // expected lists show.
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The map for machine 34 with a 0.4 nozzle, the pair most tests use. Edits made through this
    // reference are what a later saveProfile writes.
    static CustomProfileMgr::ProfileMap& map04() { return CustomProfileMgr::profileMap(34, 0.4f); }
};

} // namespace

TEST_F(CustomProfiles, FileNamesSpellReservedCharactersAsNumbers) {
    const struct {
        float nozzle;
        const char* name;
        const char* file;
    } cases[] = {
        {0.4f, "My PLA", "34_0.4_My PLA.cfg"},
        {0.25f, "PLA: fast/fine", "34_0.25_PLA58 fast47fine.cfg"},
        {1.0f, "PLA*fast?", "34_1_PLA42fast63.cfg"},
        {0.4f, "a\\b\"c<d>e|f.g", "34_0.4_a92b34c60d62e124f.g.cfg"},
    };
    for (const auto& c : cases) {
        // Each reserved character is replaced by its decimal code, and the nozzle uses its
        // shortest form (1.0 gives "1"). Spaces and dots stay as they are, and the result is a
        // full path inside the profile folder.
        EXPECT_EQ(CustomProfileMgr::getProfileFileName(34, c.nozzle, c.name), file(c.file));
    }
}

TEST_F(CustomProfiles, ValidNeedsAKnownMachineItsExactNozzleAndAName) {
    const struct {
        int machineId;
        float nozzle;
        const char* name;
        bool valid;
    } cases[] = {
        {34, 0.4f, "x", true},        {34, 0.25f, " ", true}, {34, 0.5f, "x", false},
        {34, 0.4000001f, "x", false}, {34, 0.4f, "", false},  {-1, 0.4f, "x", false},
        {9999, 0.4f, "x", false},
    };
    for (const auto& c : cases) {
        // A name of one space is valid but an empty one is not. The nozzle must equal one the
        // machine offers exactly, so 0.4000001 fails. Ids -1 and 9999 name no machine.
        EXPECT_EQ(CustomProfileMgr::checkValid(c.machineId, c.nozzle, c.name), c.valid)
            << c.machineId << " " << c.nozzle << " '" << c.name << "'";
    }
}

TEST_F(CustomProfiles, AnEmptyOrMissingFolderGivesNoProfiles) {
    EXPECT_TRUE(map04().empty());
    QDir(folder()).removeRecursively();
    // With the folder itself gone, a new scan still gives empty maps instead of failing, even for
    // machine 1 with a 9.0 nozzle.
    restart();
    EXPECT_TRUE(map04().empty());
    EXPECT_TRUE(CustomProfileMgr::profileMap(1, 9.0f).empty());
}

TEST_F(CustomProfiles, TheScanReadsValidFilesAndLeavesTheRestOnDisk) {
    writeProfile("a.cfg", 34, "0.4", "Same", 0.1f);
    writeProfile("B.cfg", 34, "0.4", "Same", 0.3f); // later without regard to case
    writeProfile("PROFILE.CFG", 34, "0.6", "Upper");
    writeProfile(".hidden.cfg", 34, "0.4", "Hidden");
    writeProfile("other.txt", 34, "0.4", "Text");
    writeProfile("noid.cfg", "nozzleSize=0.4\nprofileName=NoId\n");
    writeProfile("noname.cfg", "machineId=34\nnozzleSize=0.4\n");
    writeProfile("near.cfg", 34, "0.400001", "Near");
    writeProfile("same.cfg", 34, "0.40000001", "SameFloat");
    writeProfile("unknown.cfg", 9999, "0.4", "Unknown");
    QDir().mkpath(file("folder.cfg"));
    restart();

    // Only two profiles come through for 0.4. .hidden.cfg, other.txt, noid.cfg, noname.cfg,
    // unknown.cfg and the folder are skipped. near.cfg's 0.400001 is not the 0.4 nozzle, while
    // 0.40000001 parses to the same float as 0.4 and is kept.
    QStringList names;
    for (const auto& [name, profile] : map04()) {
        names << name;
    }
    EXPECT_EQ(names, QStringList({"Same", "SameFloat"}));
    // B.cfg is read after a.cfg, so its 0.3 replaces the 0.1 under the shared name "Same".
    EXPECT_EQ(map04().at("Same").layerHeight, 0.3f);
    // An upper-case extension is still read, into the 0.6 nozzle's map.
    EXPECT_EQ(CustomProfileMgr::profileMap(34, 0.6f).count("Upper"), 1u);
    // The scan only reads: every file, valid or not, is still on disk afterwards.
    EXPECT_EQ(files(),
              QStringList({".hidden.cfg", "B.cfg", "PROFILE.CFG", "a.cfg", "near.cfg", "noid.cfg",
                           "noname.cfg", "other.txt", "same.cfg", "unknown.cfg"}));

    // The winner's file is the one that goes with it.
    CustomProfileMgr::removeProfile(34, 0.4f, "Same");
    EXPECT_FALSE(QFile::exists(file("B.cfg")));
    // a.cfg stays and still states "Same" for nozzle 0.4, so the next scan would bring that
    // profile back with layer height 0.1.
    EXPECT_TRUE(QFile::exists(file("a.cfg")));
}

TEST_F(CustomProfiles, AddedAndSavedProfilesComeBackAtTheNextStart) {
    CustomSliceProfile p;
    p.layerHeight = 0.12f;
    p.materialName0 = "PLA";
    p.materialDensity0 = 1.24f;
    // The file takes its name from the escaped profile name, while the file itself records the
    // name unescaped.
    EXPECT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "Fine/Fast", p), Result::Done);
    EXPECT_EQ(identity("34_0.4_Fine47Fast.cfg"), "34 0.4 Fine/Fast");

    // Editing the map entry changes nothing on disk until saveProfile writes it.
    map04().at("Fine/Fast").layerHeight = 0.16f;
    EXPECT_EQ(CustomProfileMgr::saveProfile(34, 0.4f, "Fine/Fast"), Result::Done);
    CustomSliceProfile info;
    info.materialName1 = "PVA";
    info.materialDensity1 = 1.19f;
    info.layerHeight = 0.3f; // not information
    // saveProfileInfo takes the material fields from info, empty ones included, but not
    // layerHeight. So the map keeps 0.16, and the empty materialName0 clears the "PLA" set
    // earlier.
    EXPECT_EQ(CustomProfileMgr::saveProfileInfo(34, 0.4f, "Fine/Fast", info), Result::Done);
    EXPECT_TRUE(map04().at("Fine/Fast").materialName0.isEmpty());

    // After the restart the one file holds the layer height from saveProfile and the materials
    // from saveProfileInfo.
    restart();
    const CustomSliceProfile& back = map04().at("Fine/Fast");
    EXPECT_EQ(back.layerHeight, 0.16f);
    EXPECT_TRUE(back.materialName0.isEmpty());
    EXPECT_EQ(back.materialName1, "PVA");
    EXPECT_EQ(back.materialDensity1, 1.19f);
    EXPECT_EQ(files(), QStringList{"34_0.4_Fine47Fast.cfg"});

    // Unknown names throw std::out_of_range and leave the folder as it was.
    EXPECT_THROW(CustomProfileMgr::saveProfile(34, 0.4f, "Nothing"), std::out_of_range);
    EXPECT_THROW(CustomProfileMgr::saveProfileInfo(34, 0.4f, "Nothing", info), std::out_of_range);
    EXPECT_EQ(files(), QStringList{"34_0.4_Fine47Fast.cfg"});
}

TEST_F(CustomProfiles, SavingAProfileReadFromAnotherFileNameLeavesBoth) {
    writeProfile("hand.cfg", 34, "0.4", "Hand", 0.1f);
    restart();
    map04().at("Hand").layerHeight = 0.3f;
    // saveProfile writes to the file named from the profile name, not to the file the profile was
    // read from.
    EXPECT_EQ(CustomProfileMgr::saveProfile(34, 0.4f, "Hand"), Result::Done);
    EXPECT_EQ(files(), QStringList({"34_0.4_Hand.cfg", "hand.cfg"}));
    // Both files now state "Hand", so the next scan applies the later-file-wins order and the
    // saved 0.3 is lost.
    restart();
    EXPECT_EQ(map04().at("Hand").layerHeight, 0.1f); // "hand.cfg" sorts later
}

TEST_F(CustomProfiles, RenamingMovesTheFileAndTheName) {
    CustomSliceProfile p;
    p.layerHeight = 0.12f;
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "Old", p), Result::Done);
    // The old file is replaced by one named from the new name, with ':' spelled as 58, and the
    // name inside it is rewritten.
    EXPECT_EQ(CustomProfileMgr::renameProfile(34, 0.4f, "Old", "New: fast"), Result::Done);
    EXPECT_EQ(files(), QStringList{"34_0.4_New58 fast.cfg"});
    EXPECT_EQ(identity("34_0.4_New58 fast.cfg"), "34 0.4 New: fast");
    // The old key is gone from memory as well.
    EXPECT_EQ(map04().count("Old"), 0u);
    restart();
    EXPECT_EQ(map04().at("New: fast").layerHeight, 0.12f);

    // Equal names write nothing, not even a file that has gone.
    QFile::remove(file("34_0.4_New58 fast.cfg"));
    // Renaming to the same name returns Done and leaves the folder untouched.
    EXPECT_EQ(CustomProfileMgr::renameProfile(34, 0.4f, "New: fast", "New: fast"), Result::Done);
    EXPECT_TRUE(files().isEmpty());
    // A profile whose file has gone is written whole under its new name.
    EXPECT_EQ(CustomProfileMgr::renameProfile(34, 0.4f, "New: fast", "Back"), Result::Done);
    // The rename wrote a complete file, so the layer height survives a new scan.
    restart();
    EXPECT_EQ(map04().at("Back").layerHeight, 0.12f);

    // An unknown source name throws before anything is written.
    EXPECT_THROW(CustomProfileMgr::renameProfile(34, 0.4f, "Absent", "Other"), std::out_of_range);
    EXPECT_EQ(files(), QStringList{"34_0.4_Back.cfg"});
}

TEST_F(CustomProfiles, RenamingOntoATakenNameIsRefused) {
    CustomSliceProfile a, b;
    a.layerHeight = 0.1f;
    b.layerHeight = 0.3f;
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "A", a), Result::Done);
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "B", b), Result::Done);
    // A name already in the map is refused with NameTaken. Neither profile's memory nor file
    // changes, so two profiles remain after a restart.
    EXPECT_EQ(CustomProfileMgr::renameProfile(34, 0.4f, "A", "B"), Result::NameTaken);
    EXPECT_EQ(map04().at("A").layerHeight, 0.1f);
    EXPECT_EQ(map04().at("B").layerHeight, 0.3f);
    EXPECT_EQ(identity("34_0.4_A.cfg"), "34 0.4 A");
    EXPECT_EQ(identity("34_0.4_B.cfg"), "34 0.4 B");
    restart();
    EXPECT_EQ(map04().size(), 2u);
}

TEST_F(CustomProfiles, ANameWhoseFileBelongsToAnotherProfileIsRefused) {
    CustomSliceProfile p;
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "Fine/Fast", p), Result::Done);
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "Other", p), Result::Done);
    writeProfile("34_0.4_Stray.cfg", 34, "0.4", "Elsewhere");  // put there by hand
    writeProfile("34_0.4_Broken.cfg", "profileName=Broken\n"); // skipped by the scan
    restart();
    // The three profiles are Fine/Fast, Other and Elsewhere from the hand-written file. The Broken
    // file is not among them.
    ASSERT_EQ(map04().size(), 3u);

    const struct {
        const char* name;
        const char* file;
        const char* holder;
    } cases[] = {
        {"Fine47Fast", "34_0.4_Fine47Fast.cfg", "34 0.4 Fine/Fast"},
        {"Stray", "34_0.4_Stray.cfg", "34 0.4 Elsewhere"},
        {"Broken", "34_0.4_Broken.cfg", "-1 0 Broken"},
    };
    // Each name maps to a file that is already held. "Fine47Fast" spells the same file as
    // "Fine/Fast", "Stray" is held by a file stating another name, and Broken's file exists
    // although the scan skipped it. A file on disk counts as taken whether or not it was loaded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialogs ask first and get the answer the writes give.
        EXPECT_FALSE(CustomProfileMgr::nameFree(34, 0.4f, c.name));
        // Excluding the profile being renamed does not free a file that another profile holds.
        EXPECT_FALSE(CustomProfileMgr::nameFree(34, 0.4f, c.name, "Other"));
        EXPECT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, c.name, p), Result::FileTaken);
        EXPECT_EQ(CustomProfileMgr::renameProfile(34, 0.4f, "Other", c.name), Result::FileTaken);
        EXPECT_EQ(map04().count(c.name), 0u);
        EXPECT_EQ(identity(c.file), c.holder);
    }
    EXPECT_EQ(identity("34_0.4_Other.cfg"), "34 0.4 Other");

    // Other is taken even when another profile is excluded. Only excluding Other itself frees its
    // name, as when a rename keeps it.
    EXPECT_FALSE(CustomProfileMgr::nameFree(34, 0.4f, "Other"));
    EXPECT_FALSE(CustomProfileMgr::nameFree(34, 0.4f, "Other", "Fine/Fast"));
    EXPECT_TRUE(CustomProfileMgr::nameFree(34, 0.4f, "Other", "Other"));
    EXPECT_TRUE(CustomProfileMgr::nameFree(34, 0.4f, "Free"));
    EXPECT_TRUE(CustomProfileMgr::nameFree(34, 0.4f, "Free", "Other"));

    // A profile whose own name spells its file differently may take it.
    EXPECT_TRUE(CustomProfileMgr::nameFree(34, 0.4f, "Fine47Fast", "Fine/Fast"));
    // Fine/Fast may take the name Fine47Fast because the file that name spells is its own.
    // Afterwards the file states the new name.
    EXPECT_EQ(CustomProfileMgr::renameProfile(34, 0.4f, "Fine/Fast", "Fine47Fast"), Result::Done);
    EXPECT_EQ(identity("34_0.4_Fine47Fast.cfg"), "34 0.4 Fine47Fast");
}

TEST_F(CustomProfiles, RemovingForgetsTheProfileAndItsFile) {
    CustomSliceProfile p;
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "A", p), Result::Done);
    // Removing an unknown name under a known machine and nozzle reports success and changes
    // nothing.
    EXPECT_TRUE(CustomProfileMgr::removeProfile(34, 0.4f, "Absent"));
    EXPECT_EQ(map04().size(), 1u);
    EXPECT_EQ(files(), QStringList{"34_0.4_A.cfg"});
    EXPECT_TRUE(CustomProfileMgr::removeProfile(34, 0.4f, "A"));
    EXPECT_TRUE(map04().empty());
    EXPECT_TRUE(files().isEmpty());
    // An unknown nozzle has no map, so the lookup throws with the map::at error text.
    EXPECT_EQ(errorOf([] { CustomProfileMgr::removeProfile(34, 0.8f, "A"); }),
              "map::at:  key not found");
}

// A folder in place of the file cannot be deleted: forgetting the profile
// would only last until the next start.
TEST_F(CustomProfiles, AFileThatStaysKeepsItsProfile) {
    CustomSliceProfile p;
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "A", p), Result::Done);
    // A folder now stands where the profile file was, so deleting that path fails.
    ASSERT_TRUE(QFile::remove(file("34_0.4_A.cfg")));
    ASSERT_TRUE(QDir().mkpath(file("34_0.4_A.cfg/inside")));
    // removeProfile returns false and keeps the profile, and its file name still points at the
    // blocked path.
    EXPECT_FALSE(CustomProfileMgr::removeProfile(34, 0.4f, "A"));
    EXPECT_EQ(map04().count("A"), 1u);
    EXPECT_EQ(CustomProfileMgr::getProfileFileName(34, 0.4f, "A"), file("34_0.4_A.cfg"));

    // Its file already gone, the profile goes without a word.
    ASSERT_TRUE(QDir(file("34_0.4_A.cfg")).removeRecursively());
    // Once nothing is at the path, removal succeeds and the profile goes.
    EXPECT_TRUE(CustomProfileMgr::removeProfile(34, 0.4f, "A"));
    EXPECT_TRUE(map04().empty());
}

TEST_F(CustomProfiles, AFailedWriteIsReportedAndMemoryKeepsTheProfile) {
    CustomSliceProfile p;
    // A folder at the final file name with .tmp appended is enough to make the save fail.
    ASSERT_TRUE(QDir().mkpath(file("34_0.4_A.cfg.tmp")));
    // NotWritten is reported, yet the profile stays in the map, and no final file appears.
    EXPECT_EQ(CustomProfileMgr::saveNewProfile(34, 0.4f, "A", p), Result::NotWritten);
    EXPECT_EQ(map04().count("A"), 1u);
    EXPECT_FALSE(QFile::exists(file("34_0.4_A.cfg")));
}
