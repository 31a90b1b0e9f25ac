// Firmware names: the date and version read out of them and which of two is
// newer.
#include "src/printer/FirmwareVerCmp.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmwareVerCmpTest, ReadsDateAndVersionOutOfNames) {
    struct Case {
        const char* name;
        const char* date;
        const char* version;
    };
    const Case cases[] = {
        {"xyz_v1.2.3_20240101.bin", "20240101", "1.2.3"},
        {"xyz_1.2.3-20240101", "20240101", "1.2.3"},
        // The "_" right before the date: the version lies before it.
        {"name_1.2.4_20240101", "20240101", "1.2.4"},
        {"name_1.2.4_20240101.bin", "20240101", "1.2.4"},
        // No "_" before the separating one: the rest of the name, as before.
        {"name_20240101", "20240101", "20240101"},
        {"xyz.bin", "00000000", "0.0.0"},
        {"xyz_1.0.bin", "00000000", "0.0.0"},
        {"xyz-1.0-20240101.bin", "20240101", "0.0.0"},  // no marker
        {"fw_v2.0_20241301.bin", "00000000", "0.0.0"},  // month 13
        {"fw_v2.0_20240132.bin", "00000000", "0.0.0"},  // day 32
        {"fw_v2.0_202401011.bin", "00000000", "0.0.0"}, // a ninth digit
        // Two dates: the later position counts, whatever their values.
        {"fw_v3.1_20250101_20230505.bin", "20230505", "3.1_20250101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirmwareVerCmp::extractDate(c.name), QString(c.date));
        EXPECT_EQ(FirmwareVerCmp::extractVersion(c.name), QString(c.version));
    }
}

TEST(FirmwareVerCmpTest, ComparesVersionsPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    const Case cases[] = {
        {"1.10", "1.9", true},   {"1.9", "1.10", false},  {"1.2.1", "1.2", true},
        {"1.2.0", "1.2", true},  {"1.2", "1.2.0", false}, {"1.2", "1.2", false},
        {"1.x", "1.0", false},   {"1.0", "1.x", false},   {"2", "1.9.9", true},
        {"1..2", "1.0.1", true}, // an empty part counts 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(FirmwareVerCmp::versionCompare(c.a, c.b), c.greater);
    }
}

TEST(FirmwareVerCmpTest, DecidesByDateThenVersion) {
    struct Case {
        const char* a;
        const char* b;
        bool aNewer;
        bool bNewer;
    };
    const Case cases[] = {
        // A later date wins over any version.
        {"fw_v1.0_20240102.bin", "fw_v9.9_20231231.bin", true, false},
        // Same date: the version decides; equal is newer in neither direction.
        {"fw_v1.2.4_20240101.bin", "fw_v1.2.3_20240101.bin", true, false},
        {"fw_v1.2.3_20240101.bin", "fw_v1.2.3_20240101", false, false},
        {"fw_1.2.4_20240101.bin", "fw_1.2.3_20240101.bin", true, false},
        // A name without date loses against any dated one.
        {"xyz.bin", "fw_v0.1_20000101.bin", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(FirmwareVerCmp::isNewVersion(c.a, c.b), c.aNewer);
        EXPECT_EQ(FirmwareVerCmp::isNewVersion(c.b, c.a), c.bNewer);
    }
}

TEST(FirmwareVerCmpTest, RecordKeepsTheNewestStoredName) {
    FirmwareVerCmp cmp;
    // Everything is newer than an empty record, a name without date too.
    EXPECT_TRUE(cmp.isNewVersion("xyz.bin"));
    EXPECT_TRUE(cmp.isNewVersion("fw_v1.0_20240101.bin"));

    cmp.addStoredFirmware("fw_v1.2.3_20240101.bin");
    cmp.addStoredFirmware("fw_v9.0_20231201.bin");   // older date: ignored
    cmp.addStoredFirmware("fw_v1.2.1_20240101.bin"); // lower version: ignored
    EXPECT_FALSE(cmp.isNewVersion("fw_v1.2.3_20240101.bin"));
    EXPECT_FALSE(cmp.isNewVersion("fw_v5.0_20231231.bin"));
    EXPECT_TRUE(cmp.isNewVersion("fw_v1.2.4_20240101.bin"));
    EXPECT_TRUE(cmp.isNewVersion("fw_v0.1_20240102.bin"));
    EXPECT_FALSE(cmp.isNewVersion("xyz.bin"));

    cmp.addStoredFirmware("fw_1.3_20240101.bin");
    EXPECT_FALSE(cmp.isNewVersion("fw_v1.2.4_20240101.bin"));
    EXPECT_TRUE(cmp.isNewVersion("fw_1.3.1_20240101.bin"));
}

} // namespace
