#include "src/back/ProfileDatLoader.h"

#include "src/back/DataMgr.h"
#include "support/ProfileDatFixture.h"

#include <gtest/gtest.h>

#include <QFile>

#include <climits>
#include <stdexcept>
#include <string>

using namespace ProfileDatFixture;

namespace {

// The text of the error a database gives, or "" when it loads.
std::string loadError(Files& files, const QByteArray& bytes) {
    try {
        ProfileDatLoader db(files.write(bytes));
        return "";
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

} // namespace

TEST(ProfileDatLoader, ReadsEntriesByExactName) {
    Files files;
    const ProfileDatLoader db(files.write(pack({{"F/.info", "{}"},
                                                {"F/D/.info", "[\"P\"]"},
                                                {"F/D/P", "layerHeight=0.2"},
                                                {"F/.info", "second"},
                                                {"F//.info", "doubled"}})));
    EXPECT_EQ(db.getProfileDat("F/D/P"), "layerHeight=0.2");
    EXPECT_EQ(db.getProfileDat("F", ".info"), "{}"); // the first of two equal names stays
    EXPECT_EQ(db.getProfileDat("F", "D", ".info"), "[\"P\"]");
    // A folder name that ends in "/" names another entry.
    EXPECT_EQ(db.getProfileDat("F/", ".info"), "doubled");
    EXPECT_THROW(db.getProfileDat("f/.info"), std::out_of_range);
    EXPECT_THROW(db.getProfileDat("F", "D"), std::out_of_range);
}

TEST(ProfileDatLoader, OddButValidFilesLoad) {
    Files files;
    // Reserved bytes may hold anything; bytes after the last entry are ignored.
    QByteArray reserved = pack({{"a", "1"}}) + "trailing";
    reserved.replace(9, 7, "1234567");
    EXPECT_EQ(ProfileDatLoader(files.write(reserved)).getProfileDat("a"), "1");

    // No entries, or a negative count: an empty database.
    for (qint32 count : {0, -1, INT_MIN}) {
        const ProfileDatLoader empty(files.write(header(count) + entry(1, 1, "a", "1")));
        EXPECT_THROW(empty.getProfileDat("a"), std::out_of_range) << count;
    }

    // A zero byte ends a name; length -1 means empty name or data.
    const ProfileDatLoader odd(files.write(header(2) + entry(5, 2, QByteArray("ab\0cd", 5), "xy") +
                                           entry(-1, -1, "", "")));
    EXPECT_EQ(odd.getProfileDat("ab"), "xy");
    EXPECT_EQ(odd.getProfileDat(""), "");
}

TEST(ProfileDatLoader, FaultyFilesFailWithAClearText) {
    Files files;
    const QByteArray good = pack({{"a", "1"}});
    QByteArray badMagic = good, badZero = good;
    badMagic[0] = 'Q';
    badZero[8] = '\1';
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"19 bytes", good.left(19), "profile data cut short."},
        {"wrong magic", badMagic, "invalid profile data."},
        {"byte 8 not zero", badZero, "invalid profile data."},
        {"entry lengths cut short", header(1) + QByteArray(7, '\0'), "profile data cut short."},
        {"name cut short", header(1) + entry(4, 0, "ab", ""), "profile data cut short."},
        {"data cut short", header(1) + entry(1, 4, "a", "xy"), "profile data cut short."},
        {"name length below -1", header(1) + entry(-2, 0, "", ""), "invalid profile data."},
        {"data length below -1", header(1) + entry(1, -5, "a", ""), "invalid profile data."},
        // Counts and lengths far beyond the file are refused before anything
        // is allocated or looped over.
        {"count near INT_MAX", header(INT_MAX) + entry(1, 1, "a", "1"), "profile data cut short."},
        {"data length near INT_MAX", header(1) + entry(1, INT_MAX - 8, "a", "1"),
         "profile data cut short."},
        {"name length near INT_MAX", header(1) + entry(INT_MAX, 0, "a", ""),
         "profile data cut short."},
        {"second entry missing", header(2) + entry(1, 1, "a", "1"), "profile data cut short."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadError(files, c.bytes), c.error) << c.what;
    }

    try {
        ProfileDatLoader missing("/nonexistent/profile.dat");
        FAIL() << "a missing file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "No such file or directory /nonexistent/profile.dat");
    }
}

// Every truncation of a small database and single-byte changes at every
// position either load or fail with an error; loading the profiles of a
// damaged database reports faults and never crashes.
TEST(ProfileDatLoader, DamagedDatabasesNeverCrash) {
    const QByteArray good = pack({
        {"M-0.4/.info", R"({"materials":[{"name":"PLA","filamentSizes":[1.75]}],)"
                        R"("datProfiles":[{"name":"PLA","filamentSize":1.75,"directory":"D"}]})"},
        {"M-0.4/D/.info", R"(["Fine","Fast"])"},
        {"M-0.4/D/Fine", "[General]\nlayerHeight=0.1\nlayerPauses=[3,9]\n"},
        {"M-0.4/D/Fast", "layerHeight=0.3\nfanLayerSpeeds0=[[1,5,50]]\n"},
    });
    DatMachine machine{};
    DataMgr::initMachineBase(machine);
    machine.name = "M";

    Files files;
    auto load = [&](const QByteArray& bytes) {
        const QString path = files.write(bytes);
        try {
            ProfileDatLoader db(path);
        } catch (const std::runtime_error&) {
        }
        std::vector<DatMachine> machines{machine};
        DataMgr::loadSliceProfiles(machines, path);
        EXPECT_EQ(machines[0].solutions.size(), 1u);
        QFile::remove(path);
    };
    for (int n = 0; n < good.size(); ++n) {
        load(good.left(n));
    }
    for (int i = 0; i < good.size(); ++i) {
        for (char mask : {'\x01', '\x80', '\xff'}) {
            QByteArray bytes = good;
            bytes[i] = char(bytes[i] ^ mask);
            load(bytes);
        }
    }
}
