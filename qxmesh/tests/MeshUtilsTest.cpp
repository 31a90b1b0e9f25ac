/*
 * Checks the free helpers in MeshUtils: in-place trimming of C buffers and std::string, splitting
 * on white space, ASCII-only case changes, extension and directory from a path, the time string
 * and log prefix, boxes of transformed points, ray and plane transforms with the normal matrix,
 * UTF-8 to wide conversion, and reopening one fstream on different files. White space here means
 * blank, tab, CR, LF, vertical tab and form feed; in these cases, bytes of 0x80 and above stay as
 * text.
 */
#include "qxmesh/src/MeshUtils.h"

#include "qxmesh/src/base/Matrix4.h"

#include "support/GeometryExpect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace qxmesh;
using qxtest::near;
using qxtest::translation;

namespace {

// A file path unique to this test process, removed at the end of the test.
class TempPath {
public:
    // The process id in the name keeps parallel test processes from sharing a file, and any
    // leftover from an earlier run is removed before the test starts.
    explicit TempPath(const char* name)
        : path_(::testing::TempDir() + "qxmesh_" + std::to_string(::getpid()) + "_" + name) {
        std::remove(path_.c_str());
    }
    // Removes the file whether or not the test created it; std::remove on a missing file simply
    // fails, and that failure is ignored.
    ~TempPath() { std::remove(path_.c_str()); }
    const std::string& str() const { return path_; }

private:
    std::string path_;
};

} // namespace

TEST(MeshUtilsTest, TrimZeroTerminatedTextInPlace) {
    struct Case {
        const char* text;
        char* (*fn)(char*);
        const char* expected;
    };
    const Case cases[] = {
        {"  ab", MeshUtils::leftTrim, "ab"},
        {"\t\r\n ab  ", MeshUtils::leftTrim, "ab  "},
        {"ab \t\r\n", MeshUtils::rightTrim, "ab"},
        {"     a ", MeshUtils::trim, "a"},
        {" a b ", MeshUtils::trim, "a b"},
        {"   ", MeshUtils::trim, ""},
        {"", MeshUtils::trim, ""},
        {"\xC2\xA0x\xA0", MeshUtils::trim, "\xC2\xA0x\xA0"}, // high bytes are not blanks
        {"\v\fv 1 2 3\r\n", MeshUtils::trim, "v 1 2 3"},
    };
    for (const Case& c : cases) {
        // 64 bytes hold every case text plus its terminator.
        char buffer[64];
        std::strcpy(buffer, c.text);
        char* result = c.fn(buffer);
        // The caller reads the buffer itself: the text must start there.
        EXPECT_EQ(result, buffer) << "'" << c.text << "'";
        EXPECT_STREQ(buffer, c.expected) << "'" << c.text << "'";
    }
    // All three functions return null when given a null buffer.
    EXPECT_EQ(MeshUtils::leftTrim(nullptr), nullptr);
    EXPECT_EQ(MeshUtils::rightTrim(nullptr), nullptr);
    EXPECT_EQ(MeshUtils::trim(nullptr), nullptr);
}

TEST(MeshUtilsTest, TrimAndSplitStrings) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"     ", ""},
        {"", ""},
        {"\t solid x \r", "solid x"},
        {"endloop", "endloop"},
        {"\n\nfacet normal 0 0 1  \n", "facet normal 0 0 1"},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        // The string overload trims in place and returns a reference to its own argument.
        EXPECT_EQ(&MeshUtils::trim(s), &s);
        EXPECT_EQ(s, c.expected);
    }

    using Words = std::vector<std::string>;
    // Runs of any white space separate words, and leading or trailing blanks produce no empty
    // words.
    EXPECT_EQ(MeshUtils::split("  facet  normal\t0 0   1  "),
              (Words{"facet", "normal", "0", "0", "1"}));
    EXPECT_EQ(MeshUtils::split(""), Words{});
    EXPECT_EQ(MeshUtils::split(" \t\r\n "), Words{});
    EXPECT_EQ(MeshUtils::split("vertex"), Words{"vertex"});
    // The literal is broken after \xA0 because a hex escape consumes every hex digit that follows
    // it, and 'a' is a hex digit; \v and \f separate words like the other blanks.
    EXPECT_EQ(MeshUtils::split("\xC2\xA0"
                               "a\vb\fc"),
              (Words{"\xC2\xA0"
                     "a",
                     "b", "c"}));
}

TEST(MeshUtilsTest, CaseAndFileNames) {
    // Only ASCII letters change case; the high bytes pass through untouched.
    EXPECT_EQ(MeshUtils::toUpper("Solid x1\xC3\xA9"), "SOLID X1\xC3\xA9");
    EXPECT_EQ(MeshUtils::toLower("ENDSOLID \xC3\x89"), "endsolid \xC3\x89");

    struct Case {
        const char* path;
        const char* ext;
        const char* dir;
    };
    // getFileExt takes the text after the path's last dot, lowercased, even when a slash follows
    // that dot ("dir.b/file" gives "b/file"), and a trailing dot gives an empty extension.
    // getFilePath lowercases the path and cuts it at the last slash; with no slash it returns the
    // whole lowercased path, and for a file in the root it returns an empty string.
    const Case cases[] = {
        {"Part.STL", "stl", "part.stl"},   {"noextension", "", "noextension"},
        {"a.b.qxm", "qxm", "a.b.qxm"},     {"/Users/A/Part.stl", "stl", "/users/a"},
        {"dir.b/file", "b/file", "dir.b"}, {"/top.OBJ", "obj", ""},
        {"trailing.", "", "trailing."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeshUtils::getFileExt(c.path), c.ext) << c.path;
        EXPECT_EQ(MeshUtils::getFilePath(c.path), c.dir) << c.path;
    }
}

TEST(MeshUtilsTest, TimeStringAndLogPrefix) {
    const std::string time = MeshUtils::getTimeString();
    // Year, month, day, a blank, then the 12-hour clock without AM/PM.
    EXPECT_THAT(time, ::testing::MatchesRegex("[0-9]{4}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01]) "
                                              "(0[1-9]|1[0-2]):[0-5][0-9]:[0-6][0-9]"));

    ::testing::internal::CaptureStdout();
    // printLog writes "[file, line]: " followed by the printf-formatted text and no newline, so
    // the two calls run together in the captured output.
    MeshUtils::printLog("StlParser.cpp", 42, "read %d faces from %s", 12, "a.stl");
    MeshUtils::printLog("x.cpp", 7, "%s", "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "[StlParser.cpp, 42]: read 12 faces from a.stl[x.cpp, 7]: ");
}

TEST(MeshUtilsTest, BoxOfTransformedPoints) {
    // With no points the result is AABB::invalid, not a box at the origin.
    const AABB empty = MeshUtils::calcAABB({}, Matrix4::identity);
    EXPECT_EQ(empty.min, AABB::invalid.min);
    EXPECT_EQ(empty.max, AABB::invalid.max);

    const std::vector<Vector3> points = {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-1, 0, 1)};
    // Translating by (10, 0, -1) moves the min corner (-1, 0, 0) to (9, 0, -1) and the max corner
    // (1, 2, 3) to (11, 2, 2).
    const AABB moved = MeshUtils::calcAABB(points, translation(Vector3(10, 0, -1)));
    EXPECT_EQ(moved.min, Vector3(9, 0, -1));
    EXPECT_EQ(moved.max, Vector3(11, 2, 2));

    // The point transform divides by w.
    Matrix4 half = Matrix4::identity;
    // w is 2 for every point, so each transformed point is halved: the max corner (1, 2, 3)
    // becomes (0.5, 1, 1.5).
    half[3][3] = 2.0f;
    const AABB halved = MeshUtils::calcAABB(points, half);
    EXPECT_EQ(halved.min, Vector3(-0.5f, 0, 0));
    EXPECT_EQ(halved.max, Vector3(0.5f, 1, 1.5f));
}

TEST(MeshUtilsTest, RayAndPlaneTransforms) {
    // The origin moves with the translation, while the direction ignores it and comes back
    // normalised: length 5 becomes 1.
    const Ray moved = MeshUtils::transformRay(Ray(Vector3(1, 2, 3), Vector3(0, 0, -5)),
                                              translation(Vector3(1, 1, 1)));
    EXPECT_EQ(moved.origin, Vector3(2, 3, 4));
    EXPECT_TRUE(near(moved.direction, Vector3(0, 0, -1), 1e-6f));

    Matrix3 r;
    r.fromAngleAxis(Vector3::unitZ, 1.0f);
    Matrix4 m;
    // The transform places at (3, 0, 0), scales uniformly by 2 and rotates by r. The origin lands
    // on that position, and unitX turns into r's first column, because normalising removes the
    // scale.
    m.makeTransform(Vector3(3, 0, 0), Vector3(2, 2, 2), r);
    const Ray turned = MeshUtils::transformRay(Ray(Vector3::zero, Vector3::unitX), m);
    EXPECT_TRUE(near(turned.origin, Vector3(3, 0, 0), 1e-6f));
    EXPECT_TRUE(near(turned.direction, r.getColumn(0), 1e-6f));

    const Plane lowered =
        MeshUtils::transformPlane(Plane(Vector3::unitZ, -10.0f), translation(Vector3(0, 0, 5)));
    EXPECT_TRUE(near(lowered.normal, Vector3::unitZ, 1e-6f));
    EXPECT_FLOAT_EQ(lowered.d, -5.0f);

    // Carried back through a placed model: points of the plate plane map
    // to points of the returned plane.
    const Plane plate(Vector3(1, 1, 1).normalisedCopy(), -2.0f);
    const Plane local = MeshUtils::transformPlane(plate, m);
    const Matrix4 inv = m.inverse();
    EXPECT_NEAR(local.normal.length(), 1.0f, 1e-6f);
    // The second point lies on the plate: (1,1,1)/sqrt(3) dotted with (2*sqrt(3), 0, 0) gives 2,
    // and 2 + d = 0.
    for (const Vector3& p : {plate.getPointOnPlane(), Vector3(2.0f * std::sqrt(3.0f), 0, 0)}) {
        EXPECT_NEAR(local.getDistance(inv * p), 0.0f, 1e-4f);
    }
    // Uniform scale leaves directions unchanged, so the local normal is just the plate normal
    // rotated back by r's transpose.
    EXPECT_TRUE(near(local.normal, r.transpose() * plate.normal, 1e-5f));

    // Normals rotate and never scale.
    EXPECT_TRUE(near(MeshUtils::getNormalMatrix(m), r, 1e-5f));
}

TEST(MeshUtilsTest, Utf8ToWide) {
    struct Case {
        std::string text;
        std::wstring expected;
    };
    const Case cases[] = {
        {"", L""},
        {"part.stl", L"part.stl"},
        {"Modell_\xC3\xBC\xC3\x9F", L"Modell_\u00FC\u00DF"},
        {"\xE6\xA8\xA1\xE5\x9E\x8B", L"\u6A21\u578B"},
        {"\xF0\x9F\x98\x80!", L"\U0001F600!"},
        // Malformed input becomes U+FFFD and never swallows the next character.
        {"a\x80z", L"a\uFFFDz"},
        {"\xC3z", L"\uFFFDz"},
        {"\xE6\xA8", L"\uFFFD"},
        {"\xE6\xA8z", L"\uFFFDz"},
        {"\xFFx\xC3", L"\uFFFDx\uFFFD"}, // a byte no sequence starts with
        {"\xC0\xAF", L"\uFFFD\uFFFD"},   // overlong
        {"\xED\xA0\x80", L"\uFFFD"},     // surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD"}, // beyond U+10FFFF
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(MeshUtils::utf8ToWStr(c.text) == c.expected) << c.text;
}

TEST(MeshUtilsTest, OpenFileStream) {
    TempPath first("first.txt");
    TempPath second("second.bin");
    std::fstream stream;

    // The last flag selects writing; opening a missing file for reading returns false and leaves
    // the stream failed.
    EXPECT_FALSE(MeshUtils::openFileStream(stream, first.str(), false, false));
    EXPECT_TRUE(stream.fail());

    ASSERT_TRUE(MeshUtils::openFileStream(stream, first.str(), false, true));
    EXPECT_TRUE(stream.good());
    stream << "first";
    // Opening another file closes (and flushes) the first.
    ASSERT_TRUE(MeshUtils::openFileStream(stream, second.str(), true, true));
    stream.write("\0\1\2", 3);
    // Reopened for reading, the first file holds the text written before the stream switched
    // files.
    ASSERT_TRUE(MeshUtils::openFileStream(stream, first.str(), false, false));
    std::string text;
    stream >> text;
    EXPECT_EQ(text, "first");

    // Writing truncates.
    ASSERT_TRUE(MeshUtils::openFileStream(stream, second.str(), true, true));
    stream.write("x", 1);
    // The file now holds 1 byte instead of 3, so the earlier three bytes are gone.
    ASSERT_TRUE(MeshUtils::openFileStream(stream, second.str(), true, false));
    stream.seekg(0, std::ios::end);
    EXPECT_EQ(stream.tellg(), std::streampos(1));

    // A path under a regular file cannot be opened; the stream ends up closed and failed, not
    // still attached to the second file.
    EXPECT_FALSE(MeshUtils::openFileStream(stream, first.str() + "/missing", true, false));
    EXPECT_FALSE(stream.is_open());
    EXPECT_TRUE(stream.fail());
}
