// Reading one setting's text as the value of its field.

#include "engine/qxslicer/src/ConfigValue.h"

#include "engine/qxslicer/src/ConfigParser.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

using namespace qxslicer;
namespace pt = boost::property_tree;

namespace {

// A settings tree holding "v = <text>" at the top level and in section "s".
pt::ptree treeWith(const std::string& text) {
    // The same line sits at the top level and in [s], so both the plain key "v" and the path "s.v"
    // can be read.
    std::istringstream in("v = " + text + "\n[s]\nv = " + text + "\n");
    pt::ptree tree;
    pt::ini_parser::read_ini(in, tree);
    return tree;
}

class ConfigValueTest : public testing::Test {
protected:
    ConfigParser m_parser; // fills the word tables
};

TEST_F(ConfigValueTest, StringDropsRemarksAndTrailingBlanksOnly) {
    // A '#' and everything after it are dropped, then the trailing blanks and tab; a ';' after a
    // value is no remark and stays.
    const pt::ptree tree = treeWith("0.2  # tuned\t");
    EXPECT_EQ(get_config_string(tree, "v"), "0.2");
    EXPECT_EQ(get_config_string(tree, "s.v"), "0.2");
    EXPECT_EQ(get_config_string(treeWith("0.2 ; tuned"), "v"), "0.2 ; tuned");
    // A missing key or section throws ptree_bad_path instead of giving empty text.
    EXPECT_THROW(get_config_string(tree, "s.w"), pt::ptree_bad_path);
    EXPECT_THROW(get_config_string(tree, "t.v"), pt::ptree_bad_path);
}

TEST_F(ConfigValueTest, BoolsReadOnlyTheirFourSpellings) {
    struct Case {
        const char* text;
        int fromFalse; // result with the fallback false
        int fromTrue;  // ... and with true
    };
    // Only "true", "false", "1" and "0" are read. Any other text, whether empty or cased
    // differently, gives the fallback, so "yes" gives false with fallback false and true with
    // fallback true.
    const Case cases[] = {
        {"true", 1, 1},          {"false", 0, 0}, {"1", 1, 1},       {"0", 0, 0}, {"yes", 0, 1},
        {"TRUE", 0, 1},          {"True", 0, 1},  {"trueish", 0, 1}, {"", 0, 1},  {"10", 0, 1},
        {"true # remark", 1, 1},
    };
    for (const Case& c : cases) {
        const pt::ptree tree = treeWith(c.text);
        EXPECT_EQ(get_config_value(tree, "v", false), c.fromFalse != 0) << c.text;
        EXPECT_EQ(get_config_value(tree, "v", true), c.fromTrue != 0) << c.text;
    }
    // A key absent from the tree gives the fallback without throwing.
    EXPECT_TRUE(get_config_value(pt::ptree(), "v", true));
}

TEST_F(ConfigValueTest, IntsReadWholeSigned32BitNumbersOnly) {
    struct Case {
        const char* text;
        int expected;
    };
    const int fallback = 42;
    // The whole 32-bit range reads. A value past it, a fraction, an exponent, a sign alone or
    // trailing text gives the fallback, and only a '#' remark is stripped.
    const Case cases[] = {
        {"+7", 7},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"2147483648", fallback},
        {"-2147483649", fallback},
        {"1.5", fallback},
        {"1e3", fallback},
        {"12abc", fallback},
        {"-", fallback},
        {"", fallback},
        {"30 # mm/s", 30},
        {"30 ; mm/s", fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(get_config_value(treeWith(c.text), "s.v", fallback), c.expected) << c.text;
    }
    EXPECT_EQ(get_config_value(pt::ptree(), "s.v", fallback), fallback);
}

TEST_F(ConfigValueTest, FloatsReadWholeNumbersOfSinglePrecision) {
    struct Case {
        const char* text;
        float expected;
    };
    const float fallback = -1.25f;
    // 1e50 is beyond float range and gives the fallback like other unreadable text, while "1e-05",
    // the form save writes, reads back.
    const Case cases[] = {
        {"0.35", 0.35f},     {"-10000", -10000.0f},  {"1e-05", 1e-05f},
        {"0.2 # mm", 0.2f},  {"0.2 ; mm", fallback}, {"abc", fallback},
        {"0.2mm", fallback}, {"1e50", fallback},     {"", fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(get_config_value(treeWith(c.text), "v", fallback), c.expected) << c.text;
    }
}

TEST_F(ConfigValueTest, WordsAreReadWithTheKeysOwnTableAndExactCase) {
    struct Case {
        const char* text;
        const WordTable& words;
        int expected;
    };
    const int fallback = -9;
    // Words match exactly, case included, and only in the table passed: "triangle" is 1 for infill
    // and 0 for holes. A digit is no word, and a '#' remark is stripped first.
    const Case cases[] = {
        {"hexagon", g_infillShapes, 3},       {"Hexagon", g_infillShapes, fallback},
        {"triangle", g_infillShapes, 1},      {"triangle", g_holeInfillShapes, 0},
        {"triangle", g_lineSupportShapes, 1}, {"grid", g_holeInfillShapes, fallback},
        {"marlin", g_gcodeFlavors, 1},        {"3", g_infillShapes, fallback},
        {"AD # seam", g_shellPlanTypes, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(get_config_value(treeWith(c.text), "v", fallback, c.words), c.expected) << c.text;
    }
}

} // namespace
