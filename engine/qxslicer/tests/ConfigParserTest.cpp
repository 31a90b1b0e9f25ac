// Defaults, reading, clamping and writing of the slicer settings block.

#include "engine/qxslicer/src/ConfigParser.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <locale>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>

using namespace qxslicer;
using namespace qxtest;

namespace {

// Put straight into blocks in memory: set_range replaces a NaN with the field's default and pulls
// an infinity to the nearest bound.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Splits on '\n' only, so a final newline adds no empty last element and a '\r' would stay in the
// line; the line-count check relies on this.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The value written for key in section ("" for the top level), or "<none>".
std::string writtenValue(const std::string& text, const std::string& section,
                         const std::string& key) {
    // Empty until the first header, which is how top-level keys match the section "".
    std::string current;
    for (const std::string& line : lines(text)) {
        if (!line.empty() && line[0] == '[') {
            // Strips the first and last character, taking the header as "[name]" with nothing
            // after the bracket.
            current = line.substr(1, line.size() - 2);
        } else if (current == section && line.rfind(key + " = ", 0) == 0) {
            return line.substr(key.size() + 3);
        }
    }
    return "<none>";
}

// The fields in which two blocks differ, for failure messages.
std::string differences(const slicer_config_t& a, const slicer_config_t& b) {
    std::string names;
    for (const ConfigField& f : configFields()) {
        // Bools are compared by their one byte and every other type by four bytes, so padding
        // never counts. The names come out separated, and ended, by a space.
        const std::size_t size = f.type == FieldType::Bool ? 1 : 4;
        if (std::memcmp(reinterpret_cast<const char*>(&a) + f.offset,
                        reinterpret_cast<const char*>(&b) + f.offset, size) != 0) {
            names += std::string(f.path) + " ";
        }
    }
    return names;
}

class ConfigParserTest : public testing::Test {
protected:
    // Each test gets a fresh fixture, so m_defaults is filled once per test and serves as its
    // reference block.
    ConfigParserTest() { m_parser.set_default(m_defaults); }

    std::string saved(const slicer_config_t& cfg) {
        auto file = std::make_shared<MemoryFile>();
        m_parser.save(file, cfg);
        // save and load must close the file before returning; the error tests check the same on
        // failure.
        EXPECT_FALSE(file->isOpen());
        return file->content();
    }

    slicer_config_t loaded(const std::string& text) {
        // Left uninitialised so that any field load does not fill shows up as a difference.
        slicer_config_t cfg;
        auto file = std::make_shared<MemoryFile>(text);
        m_parser.load(file, cfg);
        EXPECT_FALSE(file->isOpen());
        return cfg;
    }

    // Taken by value, so the caller's block stays untouched and only the clamped copy is returned.
    slicer_config_t ranged(slicer_config_t cfg) {
        m_parser.set_range(cfg);
        return cfg;
    }

    ConfigParser m_parser;
    slicer_config_t m_defaults;
};

TEST_F(ConfigParserTest, DefaultsWriteTheShippedBaseFile) {
    const std::string text = saved(m_defaults);
    // The written defaults must equal, byte for byte, the base file kept with the test data.
    EXPECT_EQ(text, readFile(QX_TEST_DATA_DIR "/default-fdm.cfg"));
    // The engine folder of the build holds the same file.
    EXPECT_EQ(readFile(QX_DEFAULT_CFG), text);

    const std::vector<std::string> all = lines(text);
    // 445 lines: index 23 is the last top-level key, 24 the blank line before the first section,
    // and 25 that section's header.
    ASSERT_EQ(all.size(), 445u);
    EXPECT_EQ(all.front(), "precision = 0.1");
    EXPECT_EQ(all[23], "useCmdM603 = false");
    EXPECT_EQ(all[24], "");
    EXPECT_EQ(all[25], "[platform]");
    EXPECT_EQ(all.back(), "k1 = 0");
    EXPECT_EQ(text.back(), '\n');
    // distModel is never written, and lines end in '\n' alone.
    EXPECT_EQ(text.find("distModel"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(ConfigParserTest, DefaultsReplaceAnyContentAndNeedNoClamping) {
    // Three fill patterns, so a field that set_default left alone would keep a byte that differs
    // for at least one of them.
    for (const unsigned char fill : {0x00, 0xA5, 0xFF}) {
        slicer_config_t cfg;
        std::memset(static_cast<void*>(&cfg), fill, sizeof cfg);
        m_parser.set_default(cfg);
        EXPECT_TRUE(cfg == m_defaults) << differences(cfg, m_defaults);
    }
    // The defaults already lie within every range, so clamping them changes nothing.
    EXPECT_TRUE(ranged(m_defaults) == m_defaults) << differences(ranged(m_defaults), m_defaults);
    EXPECT_EQ(m_defaults.wasteExtrude.distModel, 10.0f);
}

TEST_F(ConfigParserTest, SaveWritesAClampedCopyAndLeavesTheCallersBlock) {
    slicer_config_t cfg = m_defaults;
    // Out of range: 5 is above layerHeight's 2 and above infill.shape's highest value, 4.
    cfg.layerHeight = 5;
    cfg.infill.shape = 5;
    cfg.gcodeFlavor = 1;
    // In range, so written unchanged; speed0's -5 lies below its lowest value, -1.
    cfg.fuzzySkin.thickness = 0.35f;
    cfg.fan.speed0 = -5;
    const slicer_config_t before = cfg;

    const std::string text = saved(cfg);
    EXPECT_EQ(writtenValue(text, "", "layerHeight"), "2");
    EXPECT_EQ(writtenValue(text, "infill", "shape"), "3dInfill");
    EXPECT_EQ(writtenValue(text, "", "gcodeFlavor"), "marlin");
    EXPECT_EQ(writtenValue(text, "fuzzySkin", "thickness"), "0.35");
    EXPECT_EQ(writtenValue(text, "fan", "speed0"), "-1");
    // save clamps its own copy: the caller still holds 5 in infill.shape.
    EXPECT_TRUE(cfg == before);
    EXPECT_EQ(cfg.infill.shape, 5);

    ConfigParser second;
    // save carries nothing over from an earlier call that would change its text: a second save of
    // the same block writes the same bytes.
    EXPECT_EQ(saved(cfg), text);
}

TEST_F(ConfigParserTest, FloatsAreWrittenWithSixSignificantDigitsAndAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // Trailing zeros and a bare point are dropped, six digits are kept, 0.00001 takes exponent
    // form, and -0 keeps its sign.
    const Case cases[] = {
        {0.18f, "0.18"},        {100.0f, "100"},     {-10000.0f, "-10000"}, {123.4567f, "123.457"},
        {1234.567f, "1234.57"}, {0.00001f, "1e-05"}, {-0.0f, "-0"},
    };
    // A program may change the global locale; the file must not follow it.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // A global locale with ',' as the decimal point and '.' grouping every three digits. The
    // written text must still use '.' with no grouping, so -10000 stays "-10000".
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    for (const Case& c : cases) {
        slicer_config_t cfg = m_defaults;
        cfg.shell.startClosestX0 = c.value;
        cfg.shell.innerOverlapRatio = std::fabs(c.value) < 0.5f ? std::fabs(c.value) : 0.5f;
        const std::string text = saved(cfg);
        EXPECT_EQ(writtenValue(text, "shell", "startClosestX0"), c.text) << c.value;
    }
    // A failed EXPECT_EQ does not leave the loop early, so the earlier locale is put back here.
    std::locale::global(previous);
}

// What reading a file gives, clamping and the rules between fields included.
TEST_F(ConfigParserTest, ReadingClampsAndAppliesTheRules) {
    struct Case {
        const char* text;
        std::function<bool(const slicer_config_t&)> holds;
    };
    // Keys absent from a text take their defaults; each holds checks only the fields its case is
    // about.
    const Case cases[] = {
        {"layerHeight = 5", [](auto& c) { return c.layerHeight == 2.0f; }},
        {"[fan]\nspeed0 = -5", [](auto& c) { return c.fan.speed0 == -1; }},
        {"[voltage]\nvoltageX = 200", [](auto& c) { return c.voltage.voltageX == 127; }},
        {"[primeTower]\nouterSize0 = 10\ninnerSize0 = 10",
         [](auto& c) {
             // With outerSize0 at 10, the inner size drops from 10 to 9.6, 0.4 below it, and tower
             // 1 keeps its default inner size of 16.
             return c.primeTower.outerSize0 == 10.0f && c.primeTower.innerSize0 == 9.6f &&
                    c.primeTower.innerSize1 == 16.0f;
         }},
        {"[primeTower]\nouterSize1 = 150\ninnerSize1 = 99.9",
         [](auto& c) {
             // outerSize1 is capped at 100 first, and innerSize1 then drops from 99.9 to 99.6, so
             // the inner rule works on the clamped outer size.
             return c.primeTower.outerSize1 == 100.0f && c.primeTower.innerSize1 == 99.6f;
         }},
        {"[primeTower]\nouterSize0 = 30\ninnerSize0 = 29.5",
         [](auto& c) { return c.primeTower.innerSize0 == 29.5f; }},
        {"[spiralize]\nvaseMode = true\n[shell]\ncount = 3\n[infill]\ndensity = 0.2\n"
         "sparseCombineCnt = 2",
         [](auto& c) {
             // vaseMode overrides what the file gives for count, density and sparseCombineCnt,
             // even though they are read after it.
             return c.shell.count == 1 && c.infill.density == 0.0f &&
                    c.infill.sparseCombineCnt == 1;
         }},
        {"[spiralize]\nvaseMode = false\n[shell]\ncount = 3\n[infill]\ndensity = 0.2",
         [](auto& c) { return c.shell.count == 3 && c.infill.density == 0.2f; }},
        {"layerHeight = nan", [](auto& c) { return c.layerHeight == 0.18f; }},
        {"layerHeight = inf", [](auto& c) { return c.layerHeight == 2.0f; }},
        {"layerHeight = -inf", [](auto& c) { return c.layerHeight == 0.01f; }},
        {"layerHeight = 1e50", [](auto& c) { return c.layerHeight == 0.18f; }},
        {"[shell]\nprecision = 0.3", [](auto& c) { return c.precision == 0.1f; }},
        {"[shell]\ncount = 2.5", [](auto& c) { return c.shell.count == 2; }},
        {"[shell]\ncount =", [](auto& c) { return c.shell.count == 2; }},
        {"[shell]\ncount = 99999999999", [](auto& c) { return c.shell.count == 2; }},
        {"[wasteExtrude]\ndistModel = 500",
         [](auto& c) { return c.wasteExtrude.distModel == 100.0f; }},
        {"[infill]\ndensity = 0.9",
         [](auto& c) {
             // Setting infill.density moves none of the other density fields off their defaults.
             return c.infill.density == 0.9f && c.holeInfill.density == 0.3f &&
                    c.calPad.density == 0.3f && c.infillSmallDensity.density == 0.5f;
         }},
        {"[infill]\nshape = Hexagon", [](auto& c) { return c.infill.shape == 3; }},
        {"[infill]\nshape = grid\n[holeInfill]\nshape = triangle",
         [](auto& c) { return c.infill.shape == 2 && c.holeInfill.shape == 0; }},
        {"combinedExtruder = 1", [](auto& c) { return c.combinedExtruder; }},
        {"[shell]\nalterableStart = yes", [](auto& c) { return c.shell.alterableStart; }},
        {"[shell]\nalterableStart = 0", [](auto& c) { return !c.shell.alterableStart; }},
        {"; a remark\n# another\n\n", [this](auto& c) { return c == m_defaults; }},
        {"bogus = 1\n[other]\nx = 2\n[shell]\nbogus = 3",
         [this](auto& c) { return c == m_defaults; }},
    };
    for (const Case& c : cases) {
        const slicer_config_t cfg = loaded(c.text);
        // On failure, the message lists every field that moved off its default, not just the
        // checked ones.
        EXPECT_TRUE(c.holds(cfg)) << c.text << "\nchanged: " << differences(cfg, m_defaults);
    }
}

// Blocks from elsewhere can hold what no file can express.
TEST_F(ConfigParserTest, RangeRepairsValuesNoFileCanHold) {
    slicer_config_t cfg = m_defaults;
    cfg.pathWidth = kNaN;
    cfg.shell.maxConvexAngle = -kInf;
    cfg.infill.shape = 5;
    cfg.holeInfill.shape = -3;
    cfg.fan.state0 = 1000;
    const unsigned char seven = 7;
    // Copied as a raw byte, because assigning 7 to a bool would already store 1; only a raw byte
    // can hold a value other than 0 and 1.
    std::memcpy(static_cast<void*>(&cfg.raft.enable), &seven, 1);

    // NaN gives pathWidth's default 0.4, -inf is raised to 10, infill.shape 5 drops to 4,
    // holeInfill.shape -3 rises to 0, state0 drops to 3, and the bool byte 7 becomes 1.
    m_parser.set_range(cfg);
    EXPECT_EQ(cfg.pathWidth, 0.4f);
    EXPECT_EQ(cfg.shell.maxConvexAngle, 10.0f);
    EXPECT_EQ(cfg.infill.shape, 4);
    EXPECT_EQ(cfg.holeInfill.shape, 0);
    EXPECT_EQ(cfg.fan.state0, 3);
    unsigned char byte;
    // Read back as a byte, so the check sees the stored value rather than a bool conversion.
    std::memcpy(&byte, &cfg.raft.enable, 1);
    EXPECT_EQ(byte, 1);
}

TEST_F(ConfigParserTest, ReadErrorsLeaveTheBlockAsItWas) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Line numbers in the messages count from 1; a repeated key or section is an error, not a case
    // of the later value winning.
    const Case cases[] = {
        {"layerHeight = 0.2\nlayerHeight = 0.3\n", "(2): duplicate key name"},
        {"[shell]\ncount = 1\ncount = 2\n", "(3): duplicate key name"},
        {"[shell\ncount = 1\n", "(1): unmatched '['"},
        {"[shell]\ncount 1\n", "(2): '=' character not found in line"},
        {"= 1\n", "(1): key expected"},
        {"[shell]\ncount = 1\n[shell]\ncount = 2\n", "(3): duplicate section name"},
    };
    for (const Case& c : cases) {
        slicer_config_t cfg = m_defaults;
        // A value unlike the default, so a load that changed the block before failing would show
        // up.
        cfg.layerHeight = 1.5f;
        auto file = std::make_shared<MemoryFile>(c.text);
        try {
            m_parser.load(file, cfg);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A failed read assigns nothing, and the file is closed on the error path too.
        EXPECT_EQ(cfg.layerHeight, 1.5f) << c.text;
        EXPECT_FALSE(file->isOpen()) << c.text;
    }

    TempDir dir;
    // A path in a fresh, empty directory, so opening it fails.
    const std::string missing = dir.file("default-fdm.cfg");
    slicer_config_t cfg = m_defaults;
    cfg.layerHeight = 1.5f;
    try {
        m_parser.load(std::make_shared<DiskFile>(missing), cfg);
        ADD_FAILURE() << "read a missing file";
    } catch (const std::runtime_error& e) {
        // The message is exactly "fail to open file " followed by the path.
        EXPECT_EQ(std::string(e.what()), "fail to open file " + missing);
    }
    EXPECT_EQ(cfg.layerHeight, 1.5f);
}

TEST_F(ConfigParserTest, AWriteThatDoesNotTakeTheWholeTextFails) {
    auto shortFile = std::make_shared<MemoryFile>();
    // 100 bytes is far below the default text, so the write comes up short and save throws, still
    // closing the file.
    shortFile->setCapacity(100);
    EXPECT_THROW(m_parser.save(shortFile, m_defaults), std::runtime_error);
    EXPECT_FALSE(shortFile->isOpen());

    // /dev/full opens, but every write to it fails for lack of space, which save must report by
    // throwing.
    EXPECT_THROW(m_parser.save(std::make_shared<DiskFile>("/dev/full"), m_defaults),
                 std::runtime_error);

    TempDir dir;
    auto file = std::make_shared<DiskFile>(dir.file("settings.cfg"));
    m_parser.save(file, m_defaults);
    slicer_config_t back;
    // The same DiskFile serves a save and then a load.
    m_parser.load(file, back);
    EXPECT_TRUE(back == m_defaults);
}

// A random block: numbers of at most six significant digits (what the file
// can carry), some beyond their range, NaN and infinities; bools and
// enumerated values also outside what they may hold.
slicer_config_t randomBlock(std::mt19937& rng) {
    slicer_config_t cfg;
    // Each field is written through the offset that configFields() gives, as raw bytes, so bools
    // can get bytes other than 0 and 1 and enumerated fields any int.
    char* bytes = reinterpret_cast<char*>(&cfg);
    std::uniform_int_distribution<int> percent(0, 99);
    for (const ConfigField& f : configFields()) {
        const int roll = percent(rng);
        switch (f.type) {
        case FieldType::Float: {
            float v;
            // Per float field: 3% NaN, 3% an infinity, 9% exactly a bound, and the rest a mantissa
            // of up to six digits times ten to a power from -10 to 4.
            if (roll < 3) {
                v = kNaN;
            } else if (roll < 6) {
                v = roll % 2 ? kInf : -kInf;
            } else if (roll < 15) {
                // An odd roll gives the lower bound, an even one the upper.
                v = static_cast<float>(roll % 2 ? f.min : f.max);
            } else {
                const int mantissa = std::uniform_int_distribution<int>(-999999, 999999)(rng);
                const int exponent = std::uniform_int_distribution<int>(-10, 4)(rng);
                // Built and read as text in the classic locale; for example, mantissa 123456 and
                // exponent -3 give "123456e-3", read as 123.456.
                std::istringstream in(std::to_string(mantissa) + "e" + std::to_string(exponent));
                in.imbue(std::locale::classic());
                in >> v;
            }
            std::memcpy(bytes + f.offset, &v, 4);
            break;
        }
        case FieldType::Int: {
            // 10% any 32-bit value and the rest within 5 past either bound, so clamping is hit at
            // both ends.
            int32_t v =
                roll < 10
                    ? std::uniform_int_distribution<int32_t>()(rng)
                    : std::uniform_int_distribution<int32_t>(static_cast<int32_t>(f.min) - 5,
                                                             static_cast<int32_t>(f.max) + 5)(rng);
            std::memcpy(bytes + f.offset, &v, 4);
            break;
        }
        case FieldType::Bool: {
            // 5% the byte 0x42, otherwise 0 or 1 by the roll's parity.
            const unsigned char v = roll < 5 ? 0x42 : roll % 2;
            std::memcpy(bytes + f.offset, &v, 1);
            break;
        }
        case FieldType::Enum: {
            // From -2 to 6, reaching below 0 and above the highest value of tables such as the
            // infill shapes (4).
            const int32_t v = roll % 9 - 2;
            std::memcpy(bytes + f.offset, &v, 4);
            break;
        }
        }
    }
    return cfg;
}

TEST_F(ConfigParserTest, ReadingWhatWasWrittenGivesTheClampedBlock) {
    // A fixed seed makes every run draw the same 300 blocks, so a failing round can be repeated.
    std::mt19937 rng(20240517);
    for (int round = 0; round < 300; ++round) {
        const slicer_config_t cfg = randomBlock(rng);
        slicer_config_t expected = ranged(cfg);
        // Not part of the file: reading gives its default.
        expected.wasteExtrude.distModel = m_defaults.wasteExtrude.distModel;
        // save writes the clamped copy, so reading it back must give exactly what set_range gives,
        // down to the float bits.
        const slicer_config_t back = loaded(saved(cfg));
        ASSERT_TRUE(back == expected) << "round " << round << ": " << differences(back, expected);
    }
}

// Damaged files either fail with an exception or give a block every field of
// which is within its range.
TEST_F(ConfigParserTest, DamagedFilesNeverGiveAnUnsoundBlock) {
    const std::string good = saved(m_defaults);
    std::vector<std::string> damaged;
    // Prefixes every 97 bytes, starting with the empty text at cut 0, so many of these files stop
    // mid-line.
    for (std::size_t cut = 0; cut < good.size(); cut += 97) {
        damaged.push_back(good.substr(0, cut));
    }
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 30; ++round) {
        std::string text = good;
        for (int i = 0; i < 20; ++i) {
            // Overwrites 20 random bytes anywhere in the good text.
            text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng)] =
                static_cast<char>(anyByte(rng));
        }
        damaged.push_back(text);
        std::string garbage(500, '\0');
        for (char& c : garbage) {
            c = static_cast<char>(anyByte(rng));
        }
        damaged.push_back(garbage);
    }
    // Numbers past float and 32-bit range, and one that is 100000 digits long.
    damaged.push_back("layerHeight = 1e999999999\nbaseSpeed = -99999999999999999999999\n"
                      "[shell]\ncount = " +
                      std::string(100000, '9') + "\n");
    // The length 38 keeps the three NUL bytes inside the string.
    damaged.push_back(std::string("layerHeight = 0.2\0\0\0\n[shell]\ncount = 3\n", 38));

    for (const std::string& text : damaged) {
        slicer_config_t cfg = m_defaults;
        try {
            cfg = loaded(text);
        } catch (const std::exception&) {
            EXPECT_TRUE(cfg == m_defaults);
            continue;
        }
        // set_range leaves a block that is within every range unchanged, so equality with its
        // clamped copy shows that every field is within range.
        EXPECT_TRUE(cfg == ranged(cfg)) << differences(cfg, ranged(cfg));
    }
}

} // namespace
