/*
 * Checks the reader of the older profile format by writing a text to a file in a temporary folder,
 * loading it over a chosen starting profile and comparing what comes back. The fixture's import
 * helper does the writing and the loading, so each test states only the file's text, the profile
 * to start from and the file's name. The name matters because it is used when the file gives no
 * profile name. The cases cover how older keys map onto today's members, how the machine, nozzle
 * and name are found, and that an empty or missing file leaves the profile untouched.
 */
#include "src/back/SliceProfileLoaderOld.h"

#include "src/back/SliceProfile.h"
#include "support/ProfileCompare.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Every output of one load, together with the flag the loader returned; machineId and nozzleSize
// start at 0 so the tests see what the loader writes into them.
struct Import {
    bool ok = false;
    SliceProfile profile;
    int machineId = 0;
    float nozzleSize = 0;
    QString name;
};

class OldProfiles : public ::testing::Test {
protected:
    // Writes text to fileName inside the temporary folder, replacing any earlier file of that
    // name, then loads it into a copy of start; the file's base name is the name the loader falls
    // back on.
    Import import(const QByteArray& text, const SliceProfile& start = SliceProfile(),
                  const QString& fileName = "old.qprofile") {
        const QString path = dir.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        Import r;
        r.profile = start;
        r.ok =
            SliceProfileLoaderOld::loadProfile(path, r.profile, r.machineId, r.nozzleSize, r.name);
        return r;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(OldProfiles, OlderKeysMapOntoTodaysSettings) {
    // A start that differs from every result, so that a row which does not
    // reach its target shows.
    SliceProfile start;
    start.wallEnable = true;
    start.wallGenInner = true;
    start.brimMode = 2;
    start.raftExtruderType = 2;
    start.brimExtruderType = 2;
    start.fanMode0 = 0;
    start.fanMode1 = 0;
    // Each case is one file text and the members it must set. The wallEnable rows expect the value
    // to be read as a number, so 0.5 counts as on and the word true, being no number, as off.
    // raftExtruder 0 and 1 move up by one, while 2 and -1 both give 0. Even the empty text sets
    // brimExtruderType to 0 over the start's 2.
    const struct Case {
        const char* text;
        std::function<void(const SliceProfile&)> check;
    } cases[] = {
        {"infillDensity=20", [](auto& p) { EXPECT_EQ(p.fillDensity, 0.2f); }},
        {"raftAboveExtrusionRatio=95",
         [](auto& p) { EXPECT_EQ(p.raftAboveExtrusionRatio, 0.95f); }},
        {"extrusionRatio=100", [](auto& p) { EXPECT_EQ(p.extrusionRatio, 1.0f); }},
        {"infillSolidSpeed=80",
         [](auto& p) {
             // A single older solid-infill speed, given in per cent, sets both of today's solid
             // ratios: 80 becomes 0.8.
             EXPECT_EQ(p.fillSolidSpeedRatio, 0.8f);
             EXPECT_EQ(p.fillSoildOnSparseSpeedRatio, 0.8f);
         }},
        {"retractSpeed0=40\nretractLen1=3",
         [](auto& p) {
             // One older retract speed for an extruder feeds all four in and out speeds of that
             // extruder, and retractLen1 reaches the E-set member retractLenE1.
             EXPECT_EQ(p.retractInSpeed0, 40.0f);
             EXPECT_EQ(p.retractOutSpeed0, 40.0f);
             EXPECT_EQ(p.retractInSpeedE0, 40.0f);
             EXPECT_EQ(p.retractOutSpeedE0, 40.0f);
             EXPECT_EQ(p.retractLenE1, 3.0f);
             EXPECT_EQ(p.retractInSpeedE1, 30.0f);
         }},
        {"rightTemp=230\nvoltageB=77\nperimeterStartClosestY1=12\nsupportLinePathShape=1",
         [](auto& p) {
             // Renamed keys land on today's members: rightTemp on extruderTemp0, voltageB on
             // voltageE1, the perimeter start on shellStartPosClosestY1 and the path shape on
             // supportLinePattern.
             EXPECT_EQ(p.extruderTemp0, 230.0f);
             EXPECT_EQ(p.voltageE1, 77.0f);
             EXPECT_EQ(p.shellStartPosClosestY1, 12.0f);
             EXPECT_EQ(p.supportLinePattern, 1);
         }},
        {"wallEnable=1", [](auto& p) { EXPECT_TRUE(p.wallEnable); }},
        {"wallEnable=0.5", [](auto& p) { EXPECT_TRUE(p.wallEnable); }},
        {"wallEnable=0", [](auto& p) { EXPECT_FALSE(p.wallEnable); }},
        {"wallEnable=true", [](auto& p) { EXPECT_FALSE(p.wallEnable); }},
        {"wallExcludeInterior=true", [](auto& p) { EXPECT_FALSE(p.wallGenInner); }},
        {"brimEnable=true", [](auto& p) { EXPECT_EQ(p.brimMode, 0); }},
        {"brimEnable=false", [](auto& p) { EXPECT_EQ(p.brimMode, 1); }},
        {"raftExtruder=0", [](auto& p) { EXPECT_EQ(p.raftExtruderType, 1); }},
        {"raftExtruder=1", [](auto& p) { EXPECT_EQ(p.raftExtruderType, 2); }},
        {"raftExtruder=2", [](auto& p) { EXPECT_EQ(p.raftExtruderType, 0); }},
        {"raftExtruder=-1", [](auto& p) { EXPECT_EQ(p.raftExtruderType, 0); }},
        {"", [](auto& p) { EXPECT_EQ(p.brimExtruderType, 0); }},
        {"fanMode=4\nfanMode0=1\nfanMode1=0",
         [](auto& p) {
             // A present fanMode outweighs both per-extruder keys: its 4 sets each of them to 3,
             // whatever fanMode0 and fanMode1 say.
             EXPECT_EQ(p.fanMode0, 3);
             EXPECT_EQ(p.fanMode1, 3);
         }},
        {"fanMode0=1\nfanMode1=3",
         [](auto& p) {
             // Without fanMode, each per-extruder key counts alone; here fanMode1's 3 comes back
             // as 0.
             EXPECT_EQ(p.fanMode0, 1);
             EXPECT_EQ(p.fanMode1, 0);
         }},
        {"fanMode0=-1\nfanMode1=2",
         [](auto& p) {
             // A negative fanMode0 gives 0, while fanMode1's 2 is kept as written.
             EXPECT_EQ(p.fanMode0, 0);
             EXPECT_EQ(p.fanMode1, 2);
         }},
    };
    // SCOPED_TRACE tags any failure with the case's text, and the ASSERT ends the test at the
    // first failed load, so no check runs on a profile the loader gave up on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Import r = import(c.text, start);
        ASSERT_TRUE(r.ok);
        c.check(r.profile);
    }
}

// Ids 18 and 13 both come back as 9, while 34 and -5 pass as written and text that is no number
// gives 0. A nozzle of nan, or no nozzle at all, gives 0.4. A profileName key wins even when it is
// empty; otherwise the name is the file name without its last suffix, so a.b.qprofile yields a.b.
TEST_F(OldProfiles, MachineNozzleAndNameComeFromTheFileOrItsName) {
    const struct {
        const char* text;
        const char* fileName;
        int machineId;
        float nozzleSize;
        const char* name;
    } cases[] = {
        {"machineId=18", "a.b.qprofile", 9, 0.4f, "a.b"},
        {"machineId=13\nnozzleSize=0.6", "Fine PLA.qprofile", 9, 0.6f, "Fine PLA"},
        {"machineId=34\nprofileName=Mine", "x.qprofile", 34, 0.4f, "Mine"},
        {"machineId=-5\nnozzleSize=nan", "x.qprofile", -5, 0.4f, "x"},
        {"machineId=abc\nprofileName=", "x.qprofile", 0, 0.4f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Import r = import(c.text, SliceProfile(), c.fileName);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.machineId, c.machineId);
        EXPECT_EQ(r.nozzleSize, c.nozzleSize);
        EXPECT_EQ(r.name, c.name);
    }
}

// An empty file still succeeds and sets the outputs: machineId -1, nozzle 0.4, and the name taken
// from old.qprofile.
TEST_F(OldProfiles, AnEmptyFileChangesNotOneBit) {
    const Import r = import("");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.machineId, -1);
    EXPECT_EQ(r.nozzleSize, 0.4f);
    EXPECT_EQ(r.name, "old");
    EXPECT_TRUE(sameBits(r.profile, SliceProfile()));

    // Ratios whose per-cent round trip would change their last bit stay as
    // they are when their keys are absent.
    SliceProfile odd;
    odd.fillDensity = 0.007f;
    odd.bridgeSpeedRatio = 0.041f;
    // A bare [General] header with no keys reads like an empty file.
    EXPECT_TRUE(sameBits(import("[General]\n", odd).profile, odd));

    // A missing file reads as an empty one.
    SliceProfile p;
    // Seeding id and nozzle with other values shows the loader overwrites them even when the file
    // does not exist.
    int id = 7;
    float nozzle = 1;
    QString name;
    EXPECT_TRUE(
        SliceProfileLoaderOld::loadProfile(dir.filePath("gone.qprofile"), p, id, nozzle, name));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(nozzle, 0.4f);
    EXPECT_EQ(name, "gone");
    EXPECT_TRUE(sameBits(p, SliceProfile()));
}
