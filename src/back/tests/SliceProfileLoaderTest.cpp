/*
 * Exercises the loader of today's profile format in two halves. The first half feeds text straight
 * to loadStdProfile and to the list codecs. It checks how INI text splits into keys, how an
 * unreadable or out-of-range value keeps the member's earlier value and is reported on stdout, how
 * older or paired keys fall back, and how list settings encode to and decode from bracketed text.
 * The second half works on real files in a temporary folder. It checks that saving writes one key
 * per table entry, keeps keys it does not own and keeps the file's permissions, that custom
 * profiles round-trip exactly, and that a failed save leaves the old file as it was.
 */
#include "src/back/SliceProfileLoader.h"

#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "support/ProfileCompare.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Loads text over p and returns p; a failed load is recorded as a test failure, but the profile is
// still returned for the caller's checks.
SliceProfile load(const QByteArray& text, SliceProfile p = SliceProfile()) {
    EXPECT_TRUE(SliceProfileLoader::loadStdProfile(text, p));
    return p;
}

} // namespace

// Keys and values are trimmed, and CR LF ends a line like LF. A line without '=', with an empty
// key or with an empty value is dropped, and only the first '=' splits. A ';' line is a key like
// any other, and section headers add no prefix. A repeated key keeps its last value, and the final
// unterminated line still counts.
TEST(SliceProfileLoader, ParsesIniTextLineByLine) {
    QByteArray text("[General]\r\n"
                    "  extruderTemp0 = 215 \r\n"
                    "x=1\n"
                    "ab\n"
                    "=5\n"
                    "baseSpeed=\n"
                    "a=b=c\n"
                    "; note=kept\n"
                    "[Custom]\n"
                    "layerHeight=0.1\n"
                    "layerHeight=0.2\n"
                    "cut=1");
    // The QByteArray constructor from a C string stops at its first NUL, so the NUL has to go in
    // by append. The parser must stop there, leaving the lines after it out of the result.
    text.append('\0');
    text.append("ignored\nnoequals\n");
    const QMap<QString, QVariant> keys = SliceProfileLoader::parseIniText(text);
    const QMap<QString, QVariant> want{
        {"extruderTemp0", "215"}, {"x", "1"},  {"a", "b=c"}, {"; note", "kept"},
        {"layerHeight", "0.2"},   {"cut", "1"}};
    EXPECT_EQ(keys, want);
}

// A value that cannot be the setting (no number, not finite, outside the
// setting's range or choices) leaves the member with the value it would keep
// if the key were missing, and the log names the key; a machine's upper
// bound is not known when a file is read, so only its lower end counts.
TEST(SliceProfileLoader, UnreadableOrOutOfRangeValuesKeepTheirValue) {
    SliceProfile start;
    start.extruderTemp1 = 220; // as a built-in profile under the file has it
    // The loader reports each rejected key on stdout. Capturing it lets the test match the exact
    // lines and, through the newline count, show that no accepted key is reported.
    testing::internal::CaptureStdout();
    // Each line probes one rule. 1e2 is a number and reads as 100. -1e39 lies beyond float's range
    // and counts as no number. 0,2 with a comma is no number. 2.0 is no whole number for an int
    // setting. retractLenE0's bad text falls back to retractLen0's 2.5.
    const SliceProfile p = load("extruderTemp0 = 215\n"
                                "extruderTemp1=abc\n"
                                "platformTemp=-5\n"
                                "chamberTemp=inf\n"
                                "layerHeight=0,2\n"
                                "firstLayerHeight=0.9\n"
                                "baseSpeed=1e2\n"
                                "minSpeed=nan\n"
                                "firstLayerMaxSpeed=-1e39\n"
                                "retractLen0=2.5\n"
                                "retractLenE0=abc\n"
                                "retractLen1=25\n"
                                "shellPrintOrder=2.0\n"
                                "fillPattern=-3\n"
                                "brimMode=7\n"
                                "[Other]\n"
                                "travelSpeed=90\n",
                                start);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.extruderTemp0, 215.0f);
    EXPECT_EQ(p.extruderTemp1, 220.0f) << "not 0: the value the profile had";
    EXPECT_EQ(p.platformTemp, 50.0f);
    EXPECT_EQ(p.chamberTemp, 30.0f);
    EXPECT_EQ(p.layerHeight, 0.18f);
    EXPECT_EQ(p.firstLayerHeight, 0.9f) << "the nozzle's bound is not known here";
    EXPECT_EQ(p.baseSpeed, 100.0f);
    EXPECT_EQ(p.minSpeed, 5.0f);
    EXPECT_EQ(p.firstLayerMaxSpeed, 20.0f);
    EXPECT_EQ(p.retractLenE0, 2.5f) << "the first set's value, as when missing";
    EXPECT_EQ(p.retractLen1, 1.3f);
    EXPECT_EQ(p.shellPrintOrder, 2);
    EXPECT_EQ(p.fillPattern, 1);
    EXPECT_EQ(p.brimMode, 1);
    EXPECT_EQ(p.travelSpeed, 90.0f); // any section counts
    for (const char* line : {
             "Profile key extruderTemp1: \"abc\" is no number; 220 kept\n",
             "Profile key platformTemp: \"-5\" lies outside the setting's range; 50 kept\n",
             "Profile key chamberTemp: \"inf\" is no number; 30 kept\n",
             "Profile key layerHeight: \"0,2\" is no number; 0.18 kept\n",
             "Profile key minSpeed: \"nan\" is no number; 5 kept\n",
             "Profile key firstLayerMaxSpeed: \"-1e39\" is no number; 20 kept\n",
             "Profile key retractLenE0: \"abc\" is no number; 2.5 kept\n",
             "Profile key retractLen1: \"25\" lies outside the setting's range; 1.3 kept\n",
             "Profile key shellPrintOrder: \"2.0\" is no whole number; 2 kept\n",
             "Profile key fillPattern: \"-3\" is none of the setting's choices; 1 kept\n",
             "Profile key brimMode: \"7\" is none of the setting's choices; 1 kept\n",
         }) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    // Eleven lines, one per rejected key; the five accepted keys (extruderTemp0, firstLayerHeight,
    // baseSpeed, retractLen0, travelSpeed) log nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 11) << log;

    // Keys are case-sensitive: a key of another case is no key at all.
    EXPECT_EQ(load("ExtruderTemp0=199").extruderTemp0, 210.0f);

    const struct {
        const char* text;
        bool want;
    } bools[] = {{"0", false},   {"false", false}, {"FALSE", false}, {"1", true},
                 {"true", true}, {"yes", true},    {"no", true},     {"off", true}};
    // Only 0 and false, in any case, read as off; any other text, yes, no and off among them,
    // reads as on. Each start holds the opposite of the wanted value, so a key that is ignored
    // fails the check.
    for (const auto& b : bools) {
        SliceProfile start;
        start.vaseMode = !b.want;
        EXPECT_EQ(load(QByteArray("vaseMode=") + b.text, start).vaseMode, b.want) << b.text;
    }
}

TEST(SliceProfileLoader, MissingKeysKeepValuesOrTakeTheirFallbacks) {
    SliceProfile start;
    start.extruderTemp0 = 199;
    start.layerPauses = {4};
    // An empty value and an empty key set nothing, so extruderTemp0, baseSpeed's default 60 and
    // layerPauses all stay as they were.
    const SliceProfile unchanged = load("[General]\nbaseSpeed=\n=1\n", start);
    EXPECT_EQ(unchanged.extruderTemp0, 199.0f);
    EXPECT_EQ(unchanged.baseSpeed, 60.0f);
    EXPECT_EQ(unchanged.layerPauses, LayerIdxs{4});

    // A missing key takes its partner's value when the partner is present: retractLen0 feeds
    // retractLenE0, retractOutSpeed1 feeds retractOutSpeedE1, and fillSolidSpeedRatio feeds
    // fillSoildOnSparseSpeedRatio.
    const SliceProfile first =
        load("retractLen0=2.5\nretractOutSpeed1=44\nfillSolidSpeedRatio=0.8");
    EXPECT_EQ(first.retractLenE0, 2.5f);
    EXPECT_EQ(first.retractOutSpeedE1, 44.0f);
    EXPECT_EQ(first.fillSoildOnSparseSpeedRatio, 0.8f);
    // With both keys present, each member keeps its own value and no fallback applies.
    const SliceProfile both = load("retractLen0=2.5\nretractLenE0=4");
    EXPECT_EQ(both.retractLen0, 2.5f);
    EXPECT_EQ(both.retractLenE0, 4.0f);
}

// brimEnable false gives brimMode 1 and true gives 0, but a brimMode key wins whichever line comes
// first. The start of 7 exposes any case where neither key took effect.
TEST(SliceProfileLoader, OlderBrimSwitchGivesWayToBrimMode) {
    const struct {
        const char* text;
        int brimMode;
    } cases[] = {{"brimEnable=false", 1},
                 {"brimEnable=true", 0},
                 {"brimEnable=true\nbrimMode=2", 2},
                 {"brimMode=2\nbrimEnable=false", 2}};
    for (const auto& c : cases) {
        SliceProfile start;
        start.brimMode = 7;
        EXPECT_EQ(load(c.text, start).brimMode, c.brimMode) << c.text;
    }
}

TEST(SliceProfileLoader, ListTextsDecodeWholeOrNotAtAll) {
    SliceProfile start;
    start.layerPauses = {1};
    start.fanLayerSpeeds0 = {{1, 2, 3}};
    // A list text is taken whole or not at all, so on any rejection the start's {1} stays. Numbers
    // round to the nearest layer (2.6 gives 3), and the string 12 and true also count. null, the
    // string 1.5, 1e12, trailing text and a bare number are rejected. {} reads as an empty list.
    // Text given straight to the loader keeps its quotes, so a quoted list is rejected here,
    // although the settings reader unquotes it in a file.
    const struct {
        const char* text;
        LayerIdxs pauses;
    } cases[] = {
        {"layerPauses=[12,48]", {12, 48}},
        {"layerPauses=\"[12,48]\"", {1}},
        {"layerPauses=[]", {}},
        {"layerPauses={}", {}},
        {"layerPauses=[ 2.6 , \"12\" , true ]", {3, 12, 1}},
        {"layerPauses=[12,null]", {1}},
        {"layerPauses=[12,\"1.5\"]", {1}},
        {"layerPauses=[1e12]", {1}},
        {"layerPauses=[12]x", {1}},
        {"layerPauses=12", {1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.text, start).layerPauses, c.pauses) << c.text;
    }

    // fanLayerSpeeds0 accepts the string 205.5 as a value. layerExtruderTemps0 has a two-number
    // element and fillLayerDensitys a four-number one, so both texts are rejected and those lists
    // stay at the start's empty value.
    const SliceProfile lists = load("fanLayerSpeeds0=[[1,10,215],[30,11,\"205.5\"]]\n"
                                    "layerExtruderTemps0=[[1,10],[1,2,3]]\n"
                                    "layerLHeights=[[5,0.25],[40,50]]\n"
                                    "fillLayerDensitys=[[1,2,3,4]]",
                                    start);
    ASSERT_EQ(lists.fanLayerSpeeds0.size(), 2u);
    EXPECT_EQ(lists.fanLayerSpeeds0[1].first, 30);
    EXPECT_EQ(lists.fanLayerSpeeds0[1].last, 11);
    EXPECT_EQ(lists.fanLayerSpeeds0[1].value, 205.5f);
    EXPECT_TRUE(lists.layerExtruderTemps0.empty()); // one bad element rejects the text
    EXPECT_TRUE(lists.fillLayerDensitys.empty());
    EXPECT_EQ(lists.layerLHeights, (LayerIdxValues{{5, 0.25f}, {40, 50.0f}}));
}

TEST(SliceProfileLoader, ListsEncodeCompactlyAndComeBackBitForBit) {
    const SliceRangeCfgs ranges{{1, 10, 215}, {-3, 2, 0.3f}, {9, 1, -1e-7f}};
    const LayerIdxValues values{{5, 0.25f}, {40, 0.1f}};
    const LayerIdxs layers{12, -48, 12};
    // Ints print without a decimal part, while a float prints as its double with enough digits to
    // come back exactly, so 0.3f shows as 0.30000001192092896; the variant holds a string.
    EXPECT_EQ(SliceProfileLoader::toVariant(ranges).toString(),
              "[[1,10,215],[-3,2,0.30000001192092896],[9,1,-1.0000000116860974e-07]]");
    EXPECT_EQ(SliceProfileLoader::toVariant(layers).toString(), "[12,-48,12]");
    EXPECT_EQ(SliceProfileLoader::toVariant(LayerIdxs{}).toString(), "[]");
    EXPECT_EQ(SliceProfileLoader::toVariant(ranges).type(), QVariant::String);

    SliceRangeCfgs r;
    LayerIdxValues v;
    LayerIdxs l;
    // Decoding the encoded texts gives back the same bits, with order and duplicates kept, as the
    // 12 listed twice shows.
    SliceProfileLoader::toSliceRangeCfgs(SliceProfileLoader::toVariant(ranges), r);
    SliceProfileLoader::toLayerIdxValues(SliceProfileLoader::toVariant(values), v);
    SliceProfileLoader::toLayerIdxs(SliceProfileLoader::toVariant(layers), l);
    EXPECT_TRUE(SliceProfile::isEqualRangeCfgs(r, ranges));
    EXPECT_EQ(v, values);
    EXPECT_EQ(l, layers);

    // An absent key leaves a list alone.
    SliceProfileLoader::toLayerIdxs(QVariant(), l);
    EXPECT_EQ(l, layers);
}

// --- Profile files ------------------------------------------------------------------

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// An ASSERT inside a void helper ends only the helper, not the calling test, so later checks in
// that test still run.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every key of the file with its value as the settings reader gives it.
QMap<QString, QVariant> keysOf(const QString& path) {
    // The settings reader names a key under a section as Section/key and a General key bare, so
    // tests can address both kinds.
    const QSettings s(path, QSettings::IniFormat);
    QMap<QString, QVariant> keys;
    for (const QString& key : s.allKeys()) {
        keys.insert(key, s.value(key));
    }
    return keys;
}

// Outputs of one custom load; machineId starts at -1 so a loader that leaves it alone shows.
struct CustomRead {
    CustomSliceProfile profile;
    int machineId = -1;
    float nozzleSize = 0;
    QString name;
    bool ok = false;
};

CustomRead readCustom(const QString& path) {
    CustomRead r;
    r.ok =
        SliceProfileLoader::loadCustomProfile(path, r.profile, r.machineId, r.nozzleSize, r.name);
    return r;
}

// Each test gets its own temporary folder, which is removed together with the fixture.
class ProfileFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// A saved default profile holds exactly one key per table entry, without the older brimEnable or
// the unkept supportLineReduceSpeed, and writes an empty list as []. The save also leaves no
// temporary copy beside the file. Loading into shiftedProfile() must then overwrite every member
// the file names, so only supportLineReduceSpeed keeps its shifted value.
TEST_F(ProfileFiles, DefaultsComeBackIntoARecordThatDiffersEverywhere) {
    ASSERT_TRUE(SliceProfileLoader::saveStdProfile(path("std"), SliceProfile()));
    const QMap<QString, QVariant> keys = keysOf(path("std"));
    EXPECT_EQ(std::size_t(keys.size()), sliceProfileKeys().size());
    EXPECT_FALSE(keys.contains("brimEnable") || keys.contains("supportLineReduceSpeed"));
    EXPECT_EQ(keys.value("layerPauses"), QVariant("[]"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"std"}); // no copy left

    SliceProfile p = shiftedProfile();
    ASSERT_TRUE(SliceProfileLoader::loadStdProfile(path("std"), p));
    SliceProfile want;
    want.supportLineReduceSpeed = p.supportLineReduceSpeed; // in no file
    EXPECT_TRUE(sameBits(p, want));
    EXPECT_TRUE(p.layerPauses.empty() && p.fanLayerSpeeds0.empty() && p.layerLHeights.empty());
}

// Only the standard reader reports a missing file. The custom reader returns true and leaves the
// profile, the material fields and the three outputs as they were, and neither reader creates the
// file.
TEST_F(ProfileFiles, MissingFileFailsTheStandardReaderOnly) {
    const SliceProfile start = shiftedProfile();
    SliceProfile p = start;
    EXPECT_FALSE(SliceProfileLoader::loadStdProfile(path("none"), p));
    EXPECT_TRUE(sameBits(p, start));

    CustomSliceProfile c;
    static_cast<SliceProfile&>(c) = start;
    c.materialName0 = "PLA";
    int id = 34;
    float nozzle = 0.6f;
    QString name = "Mine";
    EXPECT_TRUE(SliceProfileLoader::loadCustomProfile(path("none"), c, id, nozzle, name));
    EXPECT_TRUE(sameBits(c, start));
    EXPECT_EQ(c.materialName0, "PLA");
    EXPECT_EQ(id, 34);
    EXPECT_EQ(nozzle, 0.6f);
    EXPECT_EQ(name, "Mine");
    EXPECT_FALSE(QFile::exists(path("none")));
}

// Saving rewrites the file without dropping keys it does not own (the older brimEnable, an unknown
// key, the Custom group) and keeps the owner-only permissions. When read back, the saved brimMode
// 2 wins over brimEnable=true.
TEST_F(ProfileFiles, SavingKeepsForeignKeysAndAPresentBrimModeWins) {
    writeBytes(path("std"), "[General]\nbrimEnable=true\nlater=kept\n[Custom]\nprofileName=Mine\n");
    const auto mine = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path("std"), mine));
    SliceProfile p;
    p.brimMode = 2;
    ASSERT_TRUE(SliceProfileLoader::saveStdProfile(path("std"), p));
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Only the read and write bits of owner, group and others are compared, so bits such as
    // execute do not affect the check.
    EXPECT_EQ(QFile::permissions(path("std")) & (mine | others), mine);
    const QMap<QString, QVariant> keys = keysOf(path("std"));
    EXPECT_EQ(keys.value("brimEnable"), QVariant("true"));
    EXPECT_EQ(keys.value("later"), QVariant("kept"));
    EXPECT_EQ(keys.value("Custom/profileName"), QVariant("Mine"));

    SliceProfile back;
    ASSERT_TRUE(SliceProfileLoader::loadStdProfile(path("std"), back));
    EXPECT_EQ(back.brimMode, 2);
    const CustomRead custom = readCustom(path("std"));
    EXPECT_EQ(custom.name, "Mine");
}

// Names with non-ASCII text, with a slash, or starting like a settings marker all come back
// unchanged, as do the densities. supportLineReduceSpeed is in no file, so it comes back as its
// default 1 rather than the shifted value.
TEST_F(ProfileFiles, CustomProfilesComeBackWhole) {
    CustomSliceProfile c;
    static_cast<SliceProfile&>(c) = shiftedProfile();
    c.materialName0 = QString::fromUtf8("Grün PETG «Ω» 材料");
    c.materialName1 = "@Variant(PLA), matte @home"; // texts the writer marks as texts
    c.materialDensity0 = 1.27f;
    c.materialDensity1 = 0.3f;
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(path("c.cfg"), c, 34, 0.25f,
                                                      QString::fromUtf8("Fine/Fast ü")));
    const CustomRead r = readCustom(path("c.cfg"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.machineId, 34);
    EXPECT_EQ(r.nozzleSize, 0.25f);
    EXPECT_EQ(r.name, QString::fromUtf8("Fine/Fast ü"));
    EXPECT_EQ(r.profile.materialName0, c.materialName0);
    EXPECT_EQ(r.profile.materialName1, c.materialName1);
    EXPECT_EQ(r.profile.materialDensity0, 1.27f);
    EXPECT_EQ(r.profile.materialDensity1, 0.3f);
    SliceProfile want = c;
    want.supportLineReduceSpeed = 1;
    EXPECT_TRUE(sameBits(r.profile, want));
}

TEST_F(ProfileFiles, PartialWritesChangeOnlyTheirKeys) {
    CustomSliceProfile c;
    c.materialName0 = "PLA";
    c.materialDensity0 = 1.24f;
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(path("c.cfg"), c, 34, 0.4f, "Old"));
    const QMap<QString, QVariant> before = keysOf(path("c.cfg"));

    // The name writer changes only Custom/profileName; every other key keeps its earlier value.
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfielName(path("c.cfg"), "New"));
    QMap<QString, QVariant> want = before;
    want["Custom/profileName"] = "New";
    EXPECT_EQ(keysOf(path("c.cfg")), want);

    CustomSliceProfile info = c;
    info.materialName1 = "PVA";
    info.materialDensity0 = 1.1f;
    info.layerHeight = 0.3f; // not part of the information
    // The info writer stores only the material names and densities, so the changed layerHeight
    // does not reach the file.
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfielInfo(path("c.cfg"), info));
    want["Custom/materialName1"] = "PVA";
    want["Custom/materialDensity0"] = 1.1f;
    EXPECT_EQ(keysOf(path("c.cfg")), want);

    // A standard save rewrites the standard keys and leaves the group.
    SliceProfile plain;
    plain.layerHeight = 0.12f;
    ASSERT_TRUE(SliceProfileLoader::saveStdProfile(path("c.cfg"), plain));
    want["layerHeight"] = 0.12f;
    EXPECT_EQ(keysOf(path("c.cfg")), want);
}

TEST_F(ProfileFiles, HandWrittenFileReadsLikeAWrittenOne) {
    SliceProfile p;
    p.layerHeight = 0.12f;
    p.extrusionRatio = 1.05f;
    p.fillPattern = 3;
    p.raftEnable = true;
    p.bridgeEnable = false;
    p.fanLayerSpeeds0 = {{1, 3, 0.0f}, {4, 100, 85.5f}};
    p.layerLHeights = {{2, 50.0f}};
    p.layerPauses = {12, 40};
    ASSERT_TRUE(SliceProfileLoader::saveStdProfile(path("written"), p));

    // The settings reader unquotes these list texts and trims the spaces around '=', unlike text
    // given straight to loadStdProfile.
    writeBytes(path("hand"), "[General]\n"
                             "layerHeight = 0.12\n"
                             "extrusionRatio=1.05\n"
                             "fillPattern=3\n"
                             "raftEnable=true\n"
                             "bridgeEnable=false\n"
                             "fanLayerSpeeds0=\"[[1,3,0],[4,100,85.5]]\"\n"
                             "layerLHeights=\"[[2,50]]\"\n"
                             "layerPauses=\"[12,40]\"\n");
    SliceProfile written = shiftedProfile(), hand = shiftedProfile();
    ASSERT_TRUE(SliceProfileLoader::loadStdProfile(path("written"), written));
    ASSERT_TRUE(SliceProfileLoader::loadStdProfile(path("hand"), hand));
    for (const char* key : {"layerHeight", "extrusionRatio", "fillPattern", "raftEnable",
                            "bridgeEnable", "fanLayerSpeeds0", "layerLHeights", "layerPauses"}) {
        SCOPED_TRACE(key);
        SliceProfile one = shiftedProfile();
        const SliceProfileKey* k = findSliceProfileKey(key);
        ASSERT_NE(k, nullptr);
        // Only this one member is copied from each load into a fresh shifted profile, through the
        // table's member pointer, so the comparison sees that member alone and not any other key's
        // difference.
        std::visit([&](auto member) { one.*member = hand.*member; }, k->member);
        SliceProfile other = shiftedProfile();
        std::visit([&](auto member) { other.*member = written.*member; }, k->member);
        EXPECT_TRUE(sameBits(one, other));
    }
    EXPECT_EQ(hand.layerPauses, (LayerIdxs{12, 40}));
    EXPECT_EQ(hand.extrusionRatio, 1.05f);
    EXPECT_FALSE(hand.bridgeEnable);
}

TEST_F(ProfileFiles, AFailedSaveSaysSoAndLeavesTheOldFile) {
    // The folder is a regular file.
    writeBytes(path("plain"), "x");
    // A path under a regular file cannot be created, and the failed saves leave that file's bytes
    // untouched.
    EXPECT_FALSE(SliceProfileLoader::saveStdProfile(path("plain/std"), SliceProfile()));
    CustomSliceProfile c;
    EXPECT_FALSE(SliceProfileLoader::saveCustomProfile(path("plain/c.cfg"), c, 34, 0.4f, "A"));
    EXPECT_EQ(bytesOf(path("plain")), "x");

    // The copy cannot be written: a folder stands in its place.
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(path("c.cfg"), c, 34, 0.4f, "A"));
    const QByteArray old = bytesOf(path("c.cfg"));
    // Writers go through a sibling file named with .tmp added; with a folder in its place every
    // writer returns false and the old bytes remain.
    ASSERT_TRUE(QDir().mkdir(path("c.cfg.tmp")));
    c.layerHeight = 0.3f;
    EXPECT_FALSE(SliceProfileLoader::saveCustomProfile(path("c.cfg"), c, 34, 0.4f, "B"));
    EXPECT_FALSE(SliceProfileLoader::saveStdProfile(path("c.cfg"), c));
    EXPECT_FALSE(SliceProfileLoader::saveCustomProfielName(path("c.cfg"), "B"));
    EXPECT_FALSE(SliceProfileLoader::saveCustomProfielInfo(path("c.cfg"), c));
    EXPECT_EQ(bytesOf(path("c.cfg")), old);

    // A stale copy of an earlier crash is replaced.
    ASSERT_TRUE(QDir().rmdir(path("c.cfg.tmp")));
    // A leftover copy is overwritten by the next save and is gone once that save succeeds.
    writeBytes(path("c.cfg.tmp"), "[General]\nstale=1\n");
    ASSERT_TRUE(SliceProfileLoader::saveStdProfile(path("c.cfg"), c));
    EXPECT_FALSE(keysOf(path("c.cfg")).contains("stale"));
    EXPECT_FALSE(QFile::exists(path("c.cfg.tmp")));
}
