// The conversion of the slicer program's output: the gx file and plain copies.

#include "engine/src/QXConverter.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/src/GXFileHeader.h"
#include "engine/src/SliceProfile.h"
#include "engine/src/Utils.h"
#include "gcode/src/GTimeParam.h"
#include "graph/src/GcodeInfo.h"

#include "support/FakeScene.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace engine;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    // Empty on failure, so a missing file compares equal to an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT in a void helper ends only this helper, not the test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Reads four bytes little-endian: the loop starts at the highest byte and shifts it up as each
// lower byte follows.
uint32_t u32(const QByteArray& b, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    }
    return v;
}

// Two bytes little-endian, low byte first.
uint16_t u16(const QByteArray& b, int at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

class QXConverterTest : public testing::Test {
protected:
    QXConverterTest() {
        qxslicer::ConfigParser().set_default(m_profile.config);
        m_output = m_tmp.filePath("QXTemp_1.gcode");
        // Every conversion reads this file as the slicer program's output.
        writeAll(m_output, m_gcode);
    }

    bool convert(const QString& target, const GHeaderFlags& flags = {}, const QString& thumb0 = {},
                 const QString& thumb1 = {}, bool analyse = true) {
        // Converter messages go to stdout; keeping them lets failures be checked by their text.
        testing::internal::CaptureStdout();
        const bool done =
            QXConverter::convertGcode(m_scene, target, m_output, flags, m_profile,
                                      graph::GTimeParam(), thumb0, thumb1, m_info, analyse);
        m_printed = testing::internal::GetCapturedStdout();
        return done;
    }

    QTemporaryDir m_tmp;
    qxtest::FakeScene m_scene;
    SliceProfile m_profile;
    graph::GcodeInfo m_info;
    QString m_output;
    std::string m_printed;
    // The numbers after ";fake" come back as time and filament: the header shows 90.5 minutes,
    // 0.0016 m and 2.5 m.
    const QByteArray m_gcode = ";fake 90.5,0.0016,2.5\nG28\nG1 X1 Y1 E1\n";
};

TEST_F(QXConverterTest, GxFileHoldsHeaderThumbnailsAndGcode) {
    m_profile.config.layerHeight = 0.1234f;
    m_profile.config.infill.density = 0.2f;
    m_profile.config.shell.count = 3;
    m_profile.config.baseSpeed = 70;
    m_profile.config.platTemp = 60;
    m_profile.config.rightTemp = 215;
    m_profile.config.leftTemp = 0;
    m_profile.materialIdR = 255;
    m_profile.materialIdL = 3;
    m_profile.extruderSwitchTime = 6;
    const QString thumb0 = m_tmp.filePath("QXTempThumb0_1.bmp");
    writeAll(thumb0, QByteArray(900, 'B'));

    GHeaderFlags flags;
    flags.rightUsed = true;
    const QString target = m_tmp.filePath("slice.gx");
    // The second thumbnail file does not exist and takes no room, so both later offsets are 958.
    ASSERT_TRUE(convert(target, flags, thumb0, m_tmp.filePath("missing.png"))) << m_printed;

    const QByteArray gx = readAll(target);
    // 58 header bytes, then the 900-byte thumbnail, then the G-code unchanged.
    ASSERT_EQ(gx.size(), 58 + 900 + m_gcode.size());
    EXPECT_EQ(gx.left(16), QByteArray("xgcode 1.0\n\0\0\0\0\0", 16));
    EXPECT_EQ(u32(gx, 16), 58u);
    EXPECT_EQ(u32(gx, 20), 958u);
    EXPECT_EQ(u32(gx, 24), 958u);
    EXPECT_EQ(u32(gx, 28), 5430u); // 90.5 minutes
    EXPECT_EQ(u32(gx, 32), 1u);    // 0.0016 m
    EXPECT_EQ(u32(gx, 36), 2500u);
    EXPECT_EQ(u16(gx, 40), 1u);
    EXPECT_EQ(u16(gx, 42), 123u);
    EXPECT_EQ(u16(gx, 44), 20u);
    EXPECT_EQ(u16(gx, 46), 3u);
    EXPECT_EQ(u16(gx, 48), 70u);
    EXPECT_EQ(u16(gx, 50), 60u);
    EXPECT_EQ(u16(gx, 52), 215u);
    EXPECT_EQ(u16(gx, 54), 0u);
    EXPECT_EQ(static_cast<uint8_t>(gx[56]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(gx[57]), 0x03);
    EXPECT_EQ(gx.mid(58, 900), QByteArray(900, 'B'));
    EXPECT_EQ(gx.mid(958), m_gcode);

    EXPECT_FLOAT_EQ(m_info.printTime, 90.5f);
    // extruderSwitchTime reaches the analysis as secondsPerChange.
    EXPECT_EQ(m_scene.secondsPerChange, 6.0f);
    // The gx file is first built as target + ".tmp" (see the next test), and none is left after
    // success.
    EXPECT_FALSE(QFile::exists(target + ".tmp"));
}

TEST_F(QXConverterTest, HeaderFactsFollowTheSettings) {
    struct Case {
        float layerHeight;
        float density;
        uint16_t layerMicrons;
        uint16_t percent;
    };
    const Case cases[] = {
        {0.18f, 0.2f, 180, 20},
        {0.1234f, 1.0f, 123, 100},
        {0.05f, 0.0f, 50, 0},
        {2.0f, 0.15f, 2000, 15},
        // 0.251 × 1000 is 250.99… in single precision.
        {0.251f, 0.53f, 251, 53},
    };
    for (const Case& c : cases) {
        m_profile.config.layerHeight = c.layerHeight;
        m_profile.config.infill.density = c.density;
        GXFileHeader header;
        Utils::makeGxHeader(header, m_profile, 0, 0, 0);
        const QByteArray bytes = header.toBytes();
        EXPECT_EQ(u16(bytes, 42), c.layerMicrons) << c.layerHeight;
        EXPECT_EQ(u16(bytes, 44), c.percent) << c.density;
        // With no thumbnails, the G-code starts right after the 58-byte header.
        EXPECT_EQ(u32(bytes, 24), 58u);
    }

    struct Flags {
        GHeaderFlags flags;
        uint16_t word;
    };
    // Bit order is right, left, raft, support, duplicate, mirror: 17 is bits 0 and 4, and 33 is
    // bits 0 and 5.
    const Flags words[] = {
        {{true, false, false, false, false, false}, 1},
        {{true, true, true, false, false, false}, 7},
        {{false, true, false, true, false, false}, 10},
        {{true, false, false, false, true, false}, 17},
        {{true, false, false, false, false, true}, 33},
    };
    for (const Flags& f : words) {
        EXPECT_EQ(Utils::getGxHeaderFlags(f.flags), f.word);
    }
}

// The settings hold a percent as a fraction (53 % as 53 / 100), and the header
// tells the percent they showed: 0.53 × 100 is 52.99… in single precision.
TEST_F(QXConverterTest, TheHeaderTellsEveryWholeInfillPercentAsTheSettingsShowIt) {
    // Each of the 101 percents from 0 to 100 must come back exactly.
    for (int percent = 0; percent <= 100; ++percent) {
        m_profile.config.infill.density = float(percent) / 100.0f;
        GXFileHeader header;
        Utils::makeGxHeader(header, m_profile, 0, 0, 0);
        EXPECT_EQ(u16(header.toBytes(), 44), percent);
    }
}

TEST_F(QXConverterTest, OtherTargetsGetAPlainCopy) {
    // The suffix is matched in any case: slice.GCODE is copied plainly while SLICE.GX gets a
    // header.
    for (const char* name : {"slice.gcode", "slice.x3g", "slice.GCODE"}) {
        const QString target = m_tmp.filePath(name);
        ASSERT_TRUE(convert(target)) << name << m_printed;
        EXPECT_EQ(readAll(target), m_gcode) << name;
    }
    const QString upper = m_tmp.filePath("SLICE.GX");
    ASSERT_TRUE(convert(upper));
    EXPECT_TRUE(readAll(upper).startsWith("xgcode 1.0\n"));
}

TEST_F(QXConverterTest, AnExistingTargetIsLeftAndTheTemporaryFileKept) {
    const QString target = m_tmp.filePath("slice.gx");
    writeAll(target, "old");
    // An existing target is not overwritten, and the conversion fails.
    EXPECT_FALSE(convert(target));
    EXPECT_EQ(readAll(target), "old");
    // The finished temporary file stays beside the old target.
    EXPECT_TRUE(readAll(target + ".tmp").startsWith("xgcode 1.0\n"));

    // A later job over a removed target does not mind the leftover.
    QFile::remove(target);
    // The leftover target.tmp from the failed run does not block a new conversion.
    EXPECT_TRUE(convert(target));
    EXPECT_EQ(readAll(target).mid(58), m_gcode);
}

TEST_F(QXConverterTest, FailuresLeaveNeitherTargetNorHalfFile) {
    // An output the analysis cannot read.
    writeAll(m_output, "G28\n");
    const QString target = m_tmp.filePath("slice.gx");
    // The analysis rejects output without the ";fake" line and reports code 2 in the message.
    EXPECT_FALSE(convert(target));
    EXPECT_NE(m_printed.find("getGcodeInformation failed 2."), std::string::npos) << m_printed;
    EXPECT_FALSE(QFile::exists(target));

    // A temporary file that cannot be made counts as a failure, not a success.
    writeAll(m_output, m_gcode);
    const QString unwritable = m_tmp.filePath("no/such/folder/slice.gx");
    // The target folder does not exist, so the temporary file cannot be opened.
    EXPECT_FALSE(convert(unwritable));
    EXPECT_NE(m_printed.find("fail to open file"), std::string::npos) << m_printed;

    // No output at all.
    QFile::remove(m_output);
    // With analysis off the copy still needs the output file, and no .tmp is left behind.
    EXPECT_FALSE(convert(m_tmp.filePath("slice.gcode"), {}, {}, {}, false));
    EXPECT_FALSE(QFile::exists(m_tmp.filePath("slice.gcode.tmp")));
}

TEST_F(QXConverterTest, AGxFileOnAFullDiskFails) {
    // /dev/full opens for writing, but every write to it fails for lack of space.
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    const qint64 wrote = QXConverter::writeFile(full, m_output);
    // Buffering may let the write seem to succeed, so a failure at flush is accepted too.
    EXPECT_TRUE(wrote < 0 || !full.flush());
    // A source that cannot be read gives -1.
    EXPECT_EQ(QXConverter::writeFile(full, m_tmp.filePath("missing")), -1);
}

TEST_F(QXConverterTest, PatchingTimeAndFilamentTouchesNothingElse) {
    const QString gx = m_tmp.filePath("a.gx");
    // The fill bytes make any stray write outside the patched fields visible.
    const QByteArray before = QByteArray(58, '\x11') + "G-code";
    writeAll(gx, before);
    ASSERT_EQ(Utils::updatePrintTimeAndMaterial(gx, 2.0f, 1.5f, 0.0f), 0);
    const QByteArray after = readAll(gx);
    // 2 minutes are 120 seconds and 1.5 m is 1500 mm.
    EXPECT_EQ(u32(after, 28), 120u);
    EXPECT_EQ(u32(after, 32), 1500u);
    EXPECT_EQ(u32(after, 36), 0u);
    // Only bytes 28 to 39, the three 32-bit fields, may change.
    EXPECT_EQ(after.left(28), before.left(28));
    EXPECT_EQ(after.mid(40), before.mid(40));

    writeAll(gx, "short");
    // Five bytes are shorter than the header, so nothing is patched.
    EXPECT_NE(Utils::updatePrintTimeAndMaterial(gx, 1, 1, 1), 0);
}

} // namespace
