// Reading the slicer program's parameter file.

#include "engine/qxslicer/src/ParamFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qxslicer;

namespace {

// The first line holds the program's path twice, quoted and then bare, and the program path may
// contain spaces. Each later line holds one quoted element, or an option and its value quoted and
// separated by a space. The quotes are dropped and the order is kept, and a value starting with a
// dash such as "-1.5" on its own line is an argument like any other.
TEST(ParamFile, QuotedElementsFollowTheProgramLine) {
    const ParamFile read = parseParamText("\"/opt/q x/qxslicer.exe\"/opt/q x/qxslicer.exe\n"
                                          "\"-G\" \"/tmp/o.gcode\"\n"
                                          "\"--materialDensityR\"\n"
                                          "\"-1.5\"\n"
                                          "\"--model\" \"file:/tmp/a.qxm*extruder:1\"\n");
    EXPECT_EQ(read.program, "/opt/q x/qxslicer.exe");
    EXPECT_EQ(read.args,
              (std::vector<std::string>{"-G", "/tmp/o.gcode", "--materialDensityR", "-1.5",
                                        "--model", "file:/tmp/a.qxm*extruder:1"}));
}

// Refused: empty text, an unquoted program line, an unclosed quote on the program line, and an
// unclosed quote on a later line. A missing file is refused too.
TEST(ParamFile, BrokenFilesAreRefused) {
    for (const char* text : {"", "/opt/qxslicer.exe\n", "\"/opt/qxslicer.exe\n",
                             "\"/p\"/p\n\"-G\" \"/tmp/o.gcode\n\"--config\" \"c\"\n"}) {
        EXPECT_THROW(parseParamText(text), std::runtime_error) << text;
    }
    qxtest::TempDir dir;
    EXPECT_THROW(readParamFile(dir.file("missing.txt")), std::runtime_error);
}

// Each "*"-separated field splits at its first colon, so "C:/models/a.qxm" keeps its drive colon.
// A field with no colon gets an empty value, and empty input gives no fields.
TEST(ParamFile, ModelFieldsSplitAtTheirFirstColon) {
    const auto fields = splitModelDescription(
        "file:C:/models/a.qxm*extruder:0*type:tree-support*format:qxm*sequence:2*flag");
    EXPECT_EQ(fields.at("file"), "C:/models/a.qxm");
    EXPECT_EQ(fields.at("extruder"), "0");
    EXPECT_EQ(fields.at("type"), "tree-support");
    EXPECT_EQ(fields.at("sequence"), "2");
    EXPECT_EQ(fields.at("flag"), "");
    EXPECT_TRUE(splitModelDescription("").empty());
}

} // namespace
