/*
 * Exercises the helpers group by group: string trimming and case, file names, the clock string and
 * logging, matrices handed to OpenGL, boxes and rays moved by a model matrix, pick rays from
 * window points, and merged model boxes. Only the pick-ray test needs a live OpenGL context, and
 * it skips itself without one.
 */
#include "qxrepair/src/core/Util.h"
#include "qxrepair/src/core/FaceModel.h"
#include "qxrepair/src/core/ModelData.h"
#include "qxrepair/src/core/ModelDataInfo.h"
#include "support/GLContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

namespace qxrepair {
namespace {

TEST(Util, Strings) {
    struct Trim {
        const char* in;
        const char* left;
        const char* right;
        const char* both;
    };
    // Each row gives an input and the expected result of leftTrim, rightTrim and trim; blanks
    // alone and the empty string both trim to empty.
    const Trim trims[] = {
        {" \t a b \t", "a b \t", " \t a b", "a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
    };
    for (const Trim& t : trims) {
        char buf[32];
        std::strcpy(buf, t.in);
        EXPECT_STREQ(Util::leftTrim(buf), t.left);
        std::strcpy(buf, t.in);
        EXPECT_STREQ(Util::rightTrim(buf), t.right);
        std::strcpy(buf, t.in);
        EXPECT_STREQ(Util::trim(buf), t.both);
    }
    EXPECT_EQ(Util::toUpper("aB-z1"), "AB-Z1");
    EXPECT_EQ(Util::toLower("aB-Z1"), "ab-z1");
    // Plain ASCII: bytes of other characters pass unchanged.
    EXPECT_EQ(Util::toUpper("x1\xC3\xA9"), "X1\xC3\xA9");
    EXPECT_EQ(Util::toLower("X \xC3\x89"), "x \xC3\x89");
    // The extension is what follows the last dot, lowered; the path, also lowered, is what
    // precedes the last slash, or the whole name when there is none.
    EXPECT_EQ(Util::getFileExt("/Models/Part.v2.STL"), "stl");
    EXPECT_EQ(Util::getFileExt("/Models/README"), "");
    EXPECT_EQ(Util::getFilePath("/Models/Part.STL"), "/models");
    EXPECT_EQ(Util::getFilePath("Part.STL"), "part.stl");
    // "%Y%m%d %I:%M:%S": eight digits, a blank, a 12-hour clock.
    const std::string time = Util::getTimeString();
    ASSERT_EQ(time.size(), 17u) << time;
    // Positions 8, 11 and 14 hold the separators checked below; all others are digits.
    for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 15, 16})
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[i]))) << time;
    EXPECT_EQ(time[8], ' ');
    EXPECT_EQ(time[11], ':');
    EXPECT_EQ(time[14], ':');
    const int hour = std::stoi(time.substr(9, 2));
    EXPECT_TRUE(hour >= 1 && hour <= 12) << time;
}

TEST(Util, PrintLogPrefixesFileAndLine) {
    testing::internal::CaptureStdout();
    Util::printLog("a.cpp", 12, "%d faces\n", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[a.cpp, 12]: 3 faces\n");
}

TEST(Util, MatricesForOpenGL) {
    const Matrix4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    double gl[16];
    Util::toGLMatrix(m, gl);
    // Column-major: m's row 1, column 0 (5) lands at gl[1], and row 0, column 3 (4) lands at
    // gl[12].
    EXPECT_EQ(gl[1], 5.0);  // column-major
    EXPECT_EQ(gl[12], 4.0); // translation x
    EXPECT_EQ(gl[15], 16.0);

    Matrix4 scale;
    scale.makeTransform({0, 0, 0}, {2, 4, 8}, Matrix3::IDENTITY);
    // The normal matrix of a scale by 2, 4 and 8 holds the reciprocals, from 1/2 down to 1/8.
    const Matrix3 n = Util::getNormalMatrix(scale);
    EXPECT_FLOAT_EQ(n[0][0], 0.5f);
    EXPECT_FLOAT_EQ(n[2][2], 0.125f);
}

TEST(Util, TransformedBoxesAndRays) {
    Matrix3 quarter;
    quarter.FromAngleAxis({0, 0, 1}, 1.5707964f);
    Matrix4 m;
    m.makeTransform({10, 0, 0}, {1, 1, 1}, quarter);

    // A quarter turn about z maps x in [0, 2], y in [0, 1] to x in [-1, 0], y in [0, 2]; the shift
    // then gives x in [9, 10].
    const AABB box = Util::transformBox(m, AABB({0, 0, 0}, {2, 1, 1}));
    EXPECT_NEAR(box.getMin().x, 9, 1e-5f);
    EXPECT_NEAR(box.getMax().x, 10, 1e-5f);
    EXPECT_NEAR(box.getMax().y, 2, 1e-5f);

    ModelData data;
    data.coordinates = {{0, 0, 0}, {2, 1, 1}};
    ModelDataInfo info;
    info.data = &data;
    info.matrix = m;
    const AABB placed = Util::getTransformedAABB(info);
    EXPECT_NEAR(placed.getMin().x, 9, 1e-5f);
    EXPECT_NEAR(placed.getMax().y, 2, 1e-5f);
    data.coordinates.clear();
    // With no coordinates the box stays empty, its minimum at FLT_MAX.
    EXPECT_EQ(Util::getTransformedAABB(info).getMin(), Vector3(FLT_MAX, FLT_MAX, FLT_MAX));

    // The ray is taken into the model's own space.
    const Ray local = Util::transformRay(Ray({10, 5, 0}, {0, -1, 0}), m);
    // Undoing the shift leaves (0, 5, 0), and undoing the turn gives (5, 0, 0); the direction (0,
    // -1, 0) turns back to (-1, 0, 0).
    EXPECT_NEAR(local.origin.x, 5, 1e-4f);
    EXPECT_NEAR(local.origin.y, 0, 1e-4f);
    EXPECT_NEAR(local.direction.x, -1, 1e-4f);
    EXPECT_NEAR(local.direction.y, 0, 1e-4f);
}

TEST(Util, PickRayThroughWindowPoint) {
    if (!test::GLContext::instance().ok())
        GTEST_SKIP() << "no X display for an OpenGL context";
    GLint saved[4];
    glGetIntegerv(GL_VIEWPORT, saved);
    glViewport(10, 20, 100, 100);
    glMatrixMode(GL_PROJECTION);
    // With an identity projection, unprojection maps the window linearly onto [-1, 1].
    glLoadIdentity();
    // The point is truncated to a pixel and the view-port corner taken off it
    // before unprojecting (which takes the corner off once more).
    struct Case {
        const char* name;
        Vector2 point;
        Vector3 origin;
    };
    // Inside: 60.7, 70.2 truncates to 60, 70, less the corner 50, 50, less it again 40, 30; over a
    // width of 100 that is -0.2, -0.4. The not-a-number point gives -20, -40, so -1.4, -1.8.
    const Case cases[] = {
        {"inside", {60.7f, 70.2f}, {-0.2f, -0.4f, -1}},
        {"not a number counts as pixel 0", {NAN, NAN}, {-1.4f, -1.8f, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ray ray = Util::getRay(c.point, Matrix4::IDENTITY);
        EXPECT_NEAR(ray.origin.x, c.origin.x, 1e-5f);
        EXPECT_NEAR(ray.origin.y, c.origin.y, 1e-5f);
        EXPECT_NEAR(ray.origin.z, c.origin.z, 1e-5f);
        EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    }
    // Beyond the int range the point stays at the range's end.
    const Ray far = Util::getRay({-1e30f, 1e30f}, Matrix4::IDENTITY);
    EXPECT_TRUE(std::isfinite(far.origin.x) && std::isfinite(far.origin.y));
    EXPECT_LT(far.origin.x, -1e6f);
    EXPECT_GT(far.origin.y, 1e6f);
    glViewport(saved[0], saved[1], saved[2], saved[3]);
}

// A model stub whose only behaviour is a fixed box, enough for getModelAABB.
struct BoxModel : FaceModel {
    AABB box;
    explicit BoxModel(const AABB& b) : box(b) {}
    AABB getAABB() const override { return box; }
};

TEST(Util, ModelBoxesMerge) {
    BoxModel a(AABB({0, 0, 0}, {1, 1, 1}));
    BoxModel b(AABB({-2, 0.5f, 0}, {0, 3, 0.5f}));
    const AABB all = Util::getModelAABB({&a, &b});
    EXPECT_EQ(all.getMin(), Vector3(-2, 0, 0));
    EXPECT_EQ(all.getMax(), Vector3(1, 3, 1));
    // An empty list yields the inverted empty box, with its maximum at -FLT_MAX.
    EXPECT_EQ(Util::getModelAABB({}).getMax(), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
}

} // namespace
} // namespace qxrepair
