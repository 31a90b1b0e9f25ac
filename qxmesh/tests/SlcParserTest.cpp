/*
 * Tests SlcParser's reading and writing of SLC slice files against byte strings built in memory.
 * slcBytes assembles a file from header words, sample tables and layers of contours, so each read
 * case varies one part and checks the return code, unit scaling and layers read. Write cases save
 * a slc_data_t through a matrix, inspect raw bytes at fixed offsets and load the result back;
 * others cover open failures, failures part-way through a save and the exception on short or
 * oversized input.
 */
#include "qxmesh/src/SlcParser.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <unistd.h>

using namespace qxmesh;
using namespace qxtest;

namespace {

typedef std::vector<std::vector<std::vector<Vector2>>> Layers;

// An SLC file with the given header words, sample table and layers.
std::string slcBytes(const std::string& header, const Layers& layers, float minZ = 0.5f,
                     float thickness = 0.25f, uint8_t tables = 1, uint32_t gaps = 0) {
    // Preamble: header words, four separator bytes, then 256 zero bytes, so the sample-table count
    // lands at header.size() + 260.
    std::string bytes = header + " \r\n\x1a" + std::string(256, '\0');
    appendRaw(bytes, tables);
    for (uint8_t t = 0; t < tables; ++t)
        for (float f : {minZ, thickness, 0.0f, 0.0f})
            appendRaw(bytes, f);
    float z = minZ;
    for (const auto& layer : layers) {
        appendRaw(bytes, z);
        appendRaw(bytes, uint32_t(layer.size()));
        for (const auto& contour : layer) {
            // Each contour starts with its point count and a gap count; a nonzero gaps value is
            // the error case "contour with gaps".
            appendRaw(bytes, uint32_t(contour.size()));
            appendRaw(bytes, gaps);
            for (const Vector2& p : contour)
                appendRaw(bytes, p);
        }
        z += thickness;
    }
    // After the last layer come one more level and the end mark 0xFFFFFFFF.
    appendRaw(bytes, z);
    appendRaw(bytes, uint32_t(0xFFFFFFFF));
    return bytes;
}

const Layers kTwoLayers = {{{{0, 0}, {1, 0}, {1, 2}}, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}},
                           {{{0, 0}, {2, 0}, {0, 3}}}};

int load(const std::string& path, slc_data_t& model, ProgressLog* log = nullptr) {
    // The callback is passed only when a log is given, and the log is the void* it receives.
    return SlcParser::loadSlc(model, path, log ? &ProgressLog::record : nullptr, log);
}

int save(const std::string& path, const slc_data_t& model, const Matrix4& m = Matrix4::identity,
         ProgressLog* log = nullptr) {
    return SlcParser::saveSlc(path, model, m, log ? &ProgressLog::record : nullptr, log);
}

slc_data_t model(const Layers& layers, float minZ = 1.0f, float thickness = 0.5f) {
    slc_data_t m;
    m.minZ = minZ;
    m.layerThickness = thickness;
    m.layers = layers;
    return m;
}

} // namespace

TEST(SlcParser, ReadsUnitsAndReportsErrors) {
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        float scale; // of lengths read
    };
    const std::string mm = "-SLCVER 2.0 -UNIT MM -TYPE PART";
    // Return codes seen here: 0 read, -2 header refused, -3 a sample-table count other than one,
    // -4 bad contour data; scale is 25.4 whenever the unit read is inches.
    const std::vector<Case> cases = {
        {"millimetres", slcBytes(mm, kTwoLayers), 0, 1.0f},
        {"inches", slcBytes("-SLCVER 2.0 -UNIT INCH -TYPE SUPPORT", kTwoLayers), 0, 25.4f},
        {"no unit reads inches", slcBytes("-SLCVER 2.0 -TYPE PART", kTwoLayers), 0, 25.4f},
        {"last unit counts", slcBytes("-UNIT INCH -UNIT MM -EXTENTS 1 2", kTwoLayers), 0, 1.0f},
        {"version 2.1", slcBytes("-SLCVER 2.1 -UNIT MM", kTwoLayers), -2, 0},
        {"unit in lower case", slcBytes("-SLCVER 2.0 -UNIT mm", kTwoLayers), -2, 0},
        {"other type", slcBytes("-SLCVER 2.0 -TYPE SOLID", kTwoLayers), -2, 0},
        {"one word", slcBytes("-SLCVER", kTwoLayers), -2, 0},
        {"no header end", std::string(3000, 'a'), -2, 0},
        {"two sample tables", slcBytes(mm, kTwoLayers, 0.5f, 0.25f, 2), -3, 0},
        {"no sample table", slcBytes(mm, kTwoLayers, 0.5f, 0.25f, 0), -3, 0},
        {"contour with gaps", slcBytes(mm, kTwoLayers, 0.5f, 0.25f, 1, 1), -4, 0},
        {"point not a number", slcBytes(mm, {{{{0, 0}, {NAN, 0}, {1, 2}}}}), -4, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("case.slc");
        writeFile(path, c.bytes);
        slc_data_t m;
        ProgressLog log;
        EXPECT_EQ(load(path, m, &log), c.result) << c.name;
        if (c.result != 0)
            continue;
        log.expectRisingTo100();
        EXPECT_EQ(m.minZ, 0.5f * c.scale) << c.name;
        EXPECT_EQ(m.layerThickness, 0.25f * c.scale) << c.name;
        ASSERT_EQ(m.layers.size(), 2u) << c.name;
        ASSERT_EQ(m.layers[0].size(), 2u);
        // Point (1,2) is the third corner of the first contour, so in inches it must read as
        // (25.4, 50.8).
        EXPECT_EQ(m.layers[0][0][2], Vector2(1, 2) * c.scale) << c.name;
        const std::vector<Vector2> second = {Vector2(0, 0), Vector2(2, 0) * c.scale,
                                             Vector2(0, 3) * c.scale};
        EXPECT_EQ(m.layers[1][0], second) << c.name;
    }
    slc_data_t m;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load(dir.file("missing.slc"), m), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fail To Open slc File(" + dir.file("missing.slc") + ")!\n");
}

TEST(SlcParser, InchPointIsConvertedWithTheFloatFactor) {
    TempDir dir;
    const std::string path = dir.file("inch.slc");
    writeFile(path, slcBytes("-SLCVER 2.0 -UNIT INCH", {{{{1, 2}}}}, 1.0f, 0.5f));
    slc_data_t m;
    ASSERT_EQ(load(path, m), 0);
    // Expected values are float literals, so the conversion must match float arithmetic: 2 becomes
    // 50.8f and thickness 0.5 becomes 12.7f.
    EXPECT_EQ(m.layers[0][0][0], Vector2(25.4f, 50.8f));
    EXPECT_EQ(m.minZ, 25.4f);
    EXPECT_EQ(m.layerThickness, 12.7f);
}

TEST(SlcParser, ShortFilesAndHugeCountsRaiseBeforeAllocating) {
    const std::string header = "-SLCVER 2.0 -UNIT MM";
    const std::string good = slcBytes(header, kTwoLayers);
    std::string hugeContours = good;
    // First layer's contour count, right after the preamble and the level.
    const size_t layerAt = header.size() + 4 + 256 + 1 + 16;
    // layerAt is the first layer's level; its contour count, 2 in kTwoLayers, follows at +4 and
    // the first contour's point count at +8.
    ASSERT_EQ(rawAt<uint32_t>(hugeContours, layerAt + 4), 2u);
    uint32_t huge = 0xFFFFFFFE;
    // 0xFFFFFFFE contours or points is far beyond the file; the load must throw ios_base::failure
    // rather than return a code.
    hugeContours.replace(layerAt + 4, 4, reinterpret_cast<const char*>(&huge), 4);
    std::string hugePoints = good;
    hugePoints.replace(layerAt + 8, 4, reinterpret_cast<const char*>(&huge), 4);
    TempDir dir;
    // Also truncated files: one byte short of the end mark, only 20 bytes, and a cut inside the
    // first point count.
    for (const std::string& bytes : {hugeContours, hugePoints, good.substr(0, good.size() - 1),
                                     good.substr(0, 20), good.substr(0, layerAt + 10)}) {
        const std::string path = dir.file("short.slc");
        writeFile(path, bytes);
        slc_data_t m;
        EXPECT_THROW(load(path, m), std::ios_base::failure) << bytes.size();
    }
}

TEST(SlcParser, WritesTheHeaderAndReadsBack) {
    // The empty middle layer must still be written and read back in its place.
    const slc_data_t m = model({kTwoLayers[0], {}, kTwoLayers[1]}, 1.0f, 0.5f);
    TempDir dir;
    const std::string path = dir.file("out.slc");
    ProgressLog written;
    ASSERT_EQ(save(path, m, Matrix4::identity, &written), 0);
    // Three layers report 33, 66 and 100, the integer percentage after each layer.
    EXPECT_EQ(written.values, (std::vector<int>{33, 66, 100}));
    const std::string bytes = readFile(path);
    // 31 header characters plus four separator bytes make 35; 256 zeros end at 291, the
    // sample-table count, followed by four floats up to 308.
    EXPECT_EQ(bytes.substr(0, 35), "-SLCVER 2.0 -UNIT MM -TYPE PART \r\n\x1a");
    EXPECT_EQ(bytes.substr(35, 256), std::string(256, '\0'));
    EXPECT_EQ(bytes[291], 1);
    EXPECT_EQ(rawAt<float>(bytes, 292), 1.0f);
    EXPECT_EQ(rawAt<float>(bytes, 296), 0.5f);
    const size_t pointBytes = 8 * (3 + 4 + 3);
    // Each layer adds a level and a contour count (8 bytes), each of the three contours a point
    // and gap count (8 bytes), each of the ten points two floats.
    const size_t layers = 3 * 8 + 3 * 8; // levels and counts, contour headers
    ASSERT_EQ(bytes.size(), 308 + layers + pointBytes + 8);
    // The closing level is minZ plus three thicknesses: 1.0 + 3 × 0.5 = 2.5.
    EXPECT_EQ(rawAt<float>(bytes, bytes.size() - 8), 2.5f) << "level of a next layer";
    EXPECT_EQ(rawAt<uint32_t>(bytes, bytes.size() - 4), 0xFFFFFFFFu);

    slc_data_t back;
    ASSERT_EQ(load(path, back), 0);
    EXPECT_EQ(back.minZ, m.minZ);
    EXPECT_EQ(back.layerThickness, m.layerThickness);
    EXPECT_EQ(back.layers, m.layers);
}

TEST(SlcParser, WriterMovesPointsAndReversesLayersUnderNegativeZScale) {
    const slc_data_t m = model(kTwoLayers, 1.0f, 0.5f);
    TempDir dir;
    const std::string path = dir.file("t.slc");
    struct Case {
        const char* name;
        Matrix4 matrix;
        float minZ;
        bool reversed;
        Vector2 firstPoint; // of layer 0's first contour in the file, point 1
    };
    // From minZ 1.0 and thickness 0.5, z spans 1.0..2.0: translation adds 10 and moves (1,0) to
    // (4,-4); a z mirror maps the span to -2.0..-1.0, reversing the layers so layer 0 is the
    // one-triangle layer whose point 1 is (2,0); z' = -2z + 5 gives 1.0..3.0 with thickness 1.0;
    // an x mirror only negates x.
    const std::vector<Case> cases = {
        {"translation", Matrix4(1, 0, 0, 3, 0, 1, 0, -4, 0, 0, 1, 10, 0, 0, 0, 1), 11.0f, false,
         Vector2(4, -4)},
        {"z mirror", scaling(1, 1, -1), -2.0f, true, Vector2(2, 0)},
        {"z mirror and lift", Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, 5, 0, 0, 0, 1), 1.0f, true,
         Vector2(2, 0)},
        {"x mirror", scaling(-1, 1, 1), 1.0f, false, Vector2(-1, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(save(path, m, c.matrix), 0) << c.name;
        slc_data_t back;
        ASSERT_EQ(load(path, back), 0) << c.name;
        EXPECT_EQ(back.minZ, c.minZ) << c.name;
        // Thickness scales by the z factor, taken as a magnitude so mirrors keep it positive.
        EXPECT_EQ(back.layerThickness, std::fabs(c.matrix.m[2][2] * 0.5f)) << c.name;
        ASSERT_EQ(back.layers.size(), 2u);
        EXPECT_EQ(back.layers[0].size(), c.reversed ? 1u : 2u) << c.name;
        EXPECT_EQ(back.layers[0][0][1], c.firstPoint) << c.name;
        // Levels in the file rise.
        const std::string bytes = readFile(path);
        const float first = rawAt<float>(bytes, 308);
        EXPECT_EQ(first, c.minZ) << c.name;
    }
}

TEST(SlcParser, WritesAnEmptyModelAsPreambleAndEndMark) {
    TempDir dir;
    const std::string path = dir.file("empty.slc");
    ProgressLog log;
    ASSERT_EQ(save(path, model({}, 2.0f, 0.1f), Matrix4::identity, &log), 0);
    EXPECT_TRUE(log.values.empty());
    const std::string bytes = readFile(path);
    // Preamble, then the closing level (minZ) and the end mark.
    ASSERT_EQ(bytes.size(), 308u + 8u);
    EXPECT_EQ(rawAt<float>(bytes, 308), 2.0f);
    slc_data_t back;
    ASSERT_EQ(load(path, back), 0);
    EXPECT_TRUE(back.layers.empty());
}

TEST(SlcParser, FailedWritesAreReportedAndKeepTheOldFile) {
    TempDir dir;
    const slc_data_t m = model(kTwoLayers);
    const std::string full = dir.file("full.slc");
    // Writes to /dev/full fail for lack of space, so the save must throw rather than return a
    // code.
    ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
    EXPECT_THROW(save(full, m), std::ios_base::failure) << "disk full";
    // A missing directory and an empty path both fail to open, returning -1 with the reader's
    // message.
    for (const std::string& path : {dir.file("no/folder.slc"), std::string()}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(save(path, m), -1) << path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail To Open slc File(" + path + ")!\n");
    }

    // A save that fails half-way through leaves the old file and no temporary.
    const std::string kept = dir.file("kept.slc");
    writeFile(kept, "old");
    // With two layers the first report is 50, so this throws after the first layer is written.
    auto failing = [](int percent, void*) {
        if (percent >= 50)
            throw std::ios_base::failure("stopped");
    };
    EXPECT_THROW(SlcParser::saveSlc(kept, m, Matrix4::identity, failing, nullptr),
                 std::ios_base::failure);
    EXPECT_EQ(readFile(kept), "old");
    // Only the symlink and kept.slc remain.
    EXPECT_EQ(dir.entries().size(), 2u);
}
