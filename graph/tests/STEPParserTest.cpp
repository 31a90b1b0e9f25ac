/*
 * Checks STEP import in two stages: convertMesh turning a solid's triangle soup into an indexed
 * mesh, and loadModels reading a whole file into named models while reporting progress. The soup
 * tests cover welding of exactly equal corners, the numbering order of vertices, and triangles
 * left out for unusable corners. The file tests write their input into a temporary directory and
 * need a current OpenGL context, because models build display lists as they are made. getCodePage
 * is checked against the bytes of the file and the system's locale codec.
 */
#include "graph/src/STEPParser.h"
#include "graph/src/MeshModel.h"
#include "occtw/fixtures/StepFixtures.h"
#include "occtw/src/OCCTWrapper.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/Mesh.h"

#include "support/GlTestContext.h"

#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

using graph::MeshModel;
using graph::STEPParser;
using occtw::fixtures::Body;

namespace {

// Wraps the vector's storage without copying, so the vector must outlive the returned solid. The
// cast is needed only because the name field is a non-const char pointer.
occtw_step_solid_t soup(std::vector<occtw_coord3f_t>& corners) {
    return {const_cast<char*>("soup"), static_cast<int>(corners.size()), corners.data()};
}

// The next float above f: one unit in the last place, the smallest change that stops two corners
// from welding.
float nextUp(float f) {
    return std::nextafter(f, std::numeric_limits<float>::infinity());
}

// Progress callback; the user pointer must point to a std::vector<int>, which collects each
// percentage in order.
void recordPercent(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

// The expected boxes below start at the origin and reach (10, 20, 30), matching these sizes.
Body box(const std::string& name) {
    Body b;
    b.name = name;
    b.size[0] = 10;
    b.size[1] = 20;
    b.size[2] = 30;
    return b;
}

// Models build their display lists when they are made, so loading needs a
// current context.
class STEPParserTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.makeCurrent()); }
    QString file(const char* name) const { return m_dir.filePath(name); }
    // Uses EXPECT, not ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    QString writeStep(const char* name, const std::vector<Body>& bodies) {
        EXPECT_TRUE(occtw::fixtures::writeStep(file(name).toStdString(), bodies));
        return file(name);
    }
    // Written in binary mode, so "\r\n" and non-ASCII bytes reach the file unchanged.
    QString writeText(const char* name, const std::string& text) {
        std::ofstream(file(name).toStdString(), std::ios::binary) << text;
        return file(name);
    }

    graphtest::GlContext m_gl;
    QTemporaryDir m_dir;
};

} // namespace

TEST(STEPParserWeldTest, CornersWeldOnlyWhenExactlyEqual) {
    struct Case {
        const char* what;
        std::vector<occtw_coord3f_t> corners;
        size_t vertices;
        std::vector<uint32_t> indices;
    };
    const Case cases[] = {
        {"two triangles sharing an edge",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
         4,
         {0, 1, 2, 1, 3, 2}},
        {"a coordinate one bit apart",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {nextUp(1), 0, 0}, {1, 1, 0}, {0, 1, 0}},
         5,
         {0, 1, 2, 3, 4, 2}},
        {"minus zero equals zero",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-0.0f, 0, -0.0f}, {1, 0, 0}, {0, -1, 0}},
         4,
         {0, 1, 2, 0, 1, 3}},
        {"a trailing corner without a triangle",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}},
         3,
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        auto corners = c.corners;
        qxmesh::Mesh mesh;
        ASSERT_TRUE(STEPParser::convertMesh(soup(corners), mesh)) << c.what;
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.what;
        EXPECT_EQ(mesh.indices, c.indices) << c.what;
        EXPECT_EQ(mesh.normals.size(), c.indices.size() / 3) << c.what;
        // Skips the trailing corners that form no triangle, for example 4 / 3 * 3 = 3.
        for (size_t i = 0; i < corners.size() / 3 * 3; ++i) {
            const auto& v = mesh.vertices[mesh.indices[i]];
            EXPECT_TRUE(v.x == corners[i].x && v.y == corners[i].y && v.z == corners[i].z)
                << c.what << " corner " << i;
        }
    }
}

// The grid gives 60 · 60 · 6 = 21600 corners over 61 · 61 = 3721 distinct points, and the unique
// points add 21600 more, for 25321 vertices.
TEST(STEPParserWeldTest, ManyDistinctAndSharedCornersKeepTheirOrder) {
    // A grid of 60 x 60 quads as a triangle soup: every inner point is met six
    // times; then as many triangles of points met once, beyond the first guess
    // of the table's size.
    const int n = 60;
    std::vector<occtw_coord3f_t> corners;
    // Each occurrence of a grid point is computed the same way, so its floats compare exactly
    // equal and weld.
    auto point = [](int i, int j) { return occtw_coord3f_t{i * 0.1f, j * 0.1f, 0}; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (auto p : {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j),
                           point(i + 1, j + 1), point(i, j + 1)}) {
                corners.push_back(p);
            }
        }
    }
    const size_t gridCorners = corners.size();
    for (size_t k = 0; k < gridCorners; ++k) {
        corners.push_back({static_cast<float>(k), 1.0f, 2.0f});
    }
    qxmesh::Mesh mesh;
    ASSERT_TRUE(STEPParser::convertMesh(soup(corners), mesh));
    EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>((n + 1) * (n + 1)) + gridCorners);
    ASSERT_EQ(mesh.indices.size(), corners.size());
    uint32_t highest = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& v = mesh.vertices[mesh.indices[i]];
        ASSERT_TRUE(v.x == corners[i].x && v.y == corners[i].y && v.z == corners[i].z) << i;
        // Numbers are handed out in the order points first appear.
        ASSERT_LE(mesh.indices[i], highest + 1) << i;
        highest = std::max(highest, mesh.indices[i]);
    }
}

// A triangle with a corner that is no usable point is left out and counted;
// the solid keeps the rest, and one with nothing left is refused.
TEST(STEPParserWeldTest, LeavesOutTrianglesOnCornersThatAreNotNumbers) {
    // Coordinates of -3e6 are treated like NaN and infinity, so there is also a size limit on
    // coordinates. convertMesh succeeds only when at least one triangle is left.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<occtw_coord3f_t> corners;
        uint64_t dropped;
        size_t triangles;
    };
    const std::vector<occtw_coord3f_t> good = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Case cases[] = {
        {"one NaN", {{0, 0, 0}, {1, 0, 0}, {0, nan, 0}}, 1, 0},
        {"one infinity", {{0, 0, 0}, {inf, 0, 0}, {0, 1, 0}}, 1, 0},
        {"nothing", {}, 0, 0},
        {"NaN beside a good triangle",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {nan, 1, 1}, {2, 2, 2}},
         1,
         1},
        {"beyond a kilometre beside a good triangle",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, -3e6f}, {0, 1, 0}},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto corners = c.corners;
        qxmesh::Mesh mesh;
        // Starts at 99 so that the "nothing" case proves the counter is written even when it stays
        // 0.
        uint64_t dropped = 99;
        EXPECT_EQ(STEPParser::convertMesh(soup(corners), mesh, &dropped), c.triangles > 0);
        EXPECT_EQ(dropped, c.dropped);
        EXPECT_EQ(mesh.indices.size(), 3 * c.triangles);
        if (c.triangles > 0) {
            // Three vertices means the corners of the dropped triangle, such as (5, 5, 5), never
            // entered the vertex table.
            EXPECT_EQ(mesh.vertices.size(), 3u);
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_TRUE(mesh.vertices[mesh.indices[k]].x == good[k].x &&
                            mesh.vertices[mesh.indices[k]].y == good[k].y);
            }
            // The box covers only kept triangles; (5, 5, 5) would have raised its top to 5.
            EXPECT_EQ(mesh.box.max.z, 0.0f);
        } else {
            EXPECT_TRUE(mesh.vertices.empty());
        }
    }
}

// Text that is ASCII or valid UTF-8 yields "UTF8" whatever the locale. A byte that is not valid
// UTF-8 yields "SystemLocale" only when the locale's codec is not UTF-8.
TEST_F(STEPParserTest, CodePageFollowsTheBytesOfTheFile) {
    const std::string latin1 = "#7 = PRODUCT('W\xfcrfel','',(#8));\n";
    struct Case {
        const char* what;
        std::string text;
        const char* locale; // the system's encoding during the test
        const char* expected;
    };
    const Case cases[] = {
        {"plain ASCII", "ISO-10303-21;\r\nHEADER;\tFILE_NAME('a');\n", "ISO-8859-1", "UTF8"},
        {"UTF-8 accents", "#7 = PRODUCT('W\xc3\xbcrfel','',(#8));\n", "ISO-8859-1", "UTF8"},
        {"Latin-1 in a Latin-1 system", latin1, "ISO-8859-1", "SystemLocale"},
        {"Latin-1 in a UTF-8 system", latin1, "UTF-8", "UTF8"},
    };
    for (const Case& c : cases) {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(c.locale));
        EXPECT_EQ(STEPParser::getCodePage(writeText("codes.step", c.text)), c.expected) << c.what;
    }
    // Passing nullptr restores Qt's default locale codec, so later tests do not inherit the one
    // set here. A file that cannot be opened falls back to "UTF8".
    QTextCodec::setCodecForLocale(nullptr);
    EXPECT_EQ(STEPParser::getCodePage(file("missing.step")), "UTF8");
}

TEST_F(STEPParserTest, BoxBecomesAWeldedModelNamedAfterFileAndSolid) {
    std::vector<std::shared_ptr<MeshModel>> models;
    std::vector<std::string> names;
    std::vector<int> percents;
    // A result of 0 means success. Each model's name joins the file name and the solid's name with
    // a dash.
    ASSERT_EQ(STEPParser().loadModels(models, names, writeStep("part.step", {box("Block")}),
                                      recordPercent, &percents),
              0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(names, std::vector<std::string>{"part.step-Block"});
    const auto& mesh = *models[0]->mesh();
    // A box welds into 8 corners and 12 triangles, that is 36 indices and one normal per triangle.
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 36u);
    EXPECT_EQ(mesh.normals.size(), 12u);
    EXPECT_EQ(mesh.box.min, qxmesh::Vector3(0, 0, 0));
    EXPECT_EQ(mesh.box.max, qxmesh::Vector3(10, 20, 30));
    // The progress steps are fixed; with a single solid, meshing jumps from 86 straight to 95.
    EXPECT_EQ(percents, (std::vector<int>{0, 5, 85, 86, 86, 95, 95, 100}));
}

TEST_F(STEPParserTest, SolidsKeepTheFileOrderAndTheirNames) {
    Body cylinder;
    cylinder.kind = Body::Cylinder;
    cylinder.name = "Zylinder \xe2\x9c\x93";
    std::vector<std::shared_ptr<MeshModel>> models;
    std::vector<std::string> names;
    std::vector<int> percents;
    ASSERT_EQ(STEPParser().loadModels(models, names,
                                      writeStep("Teile.stp", {box("A"), cylinder, box("B")}),
                                      recordPercent, &percents),
              0);
    // Meshing runs from 86 to 95 percent, a third of it per solid.
    EXPECT_EQ(percents, (std::vector<int>{0, 5, 85, 86, 86, 89, 92, 95, 95, 100}));
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(names, (std::vector<std::string>{"Teile.stp-A", "Teile.stp-Zylinder \xe2\x9c\x93",
                                               "Teile.stp-B"}));
    // The cylinder is curved, so it is tessellated into more than the box's 8 corners.
    EXPECT_GT(models[1]->mesh()->vertices.size(), 8u);
}

TEST_F(STEPParserTest, UnreadableFilesFailAfterTheFirstSteps) {
    const QString good = writeStep("good.step", {box("A")});
    std::ifstream in(good.toStdString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        QString file;
        const char* logged; // what the log line says after "STEP import failed: "
    };
    const Case cases[] = {
        {writeText("empty.step", ""), "the STEP file cannot be read"},
        {writeText("garbage.stp", "no STEP here\n\xff\xfe"), "the STEP file cannot be read"},
        {writeText("cut.step", text.substr(0, text.size() / 3)), "the STEP file cannot be read"},
        {file("missing.step"), "the STEP file cannot be read"},
        // OpenCASCADE crashes on this one; the import's process dies, not this one.
        {writeText("crash.step",
                   occtw::fixtures::damagePlacement(text, occtw::fixtures::Damage::PointAtNothing)),
         "damaged STEP file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        std::vector<std::shared_ptr<MeshModel>> models;
        std::vector<std::string> names;
        std::vector<int> percents;
        std::string log;
        // The lambda captures nothing, so it converts to the plain function pointer the sink
        // takes; the log string arrives through the user pointer.
        qxmesh::setLogSink([](qxmesh::LogLevel, const char* line,
                              void* user) { *static_cast<std::string*>(user) += line; },
                           &log);
        const int result = STEPParser().loadModels(models, names, c.file, recordPercent, &percents);
        // Removes the sink before the string goes out of scope, so later log lines are not written
        // into it.
        qxmesh::setLogSink(nullptr, nullptr);
        // Every failure returns 1 and gives no models or names. Progress still reports 0 and 5 but
        // stops before 95.
        EXPECT_EQ(result, 1);
        // find returning 0 means the log starts with the prefix and the reason.
        EXPECT_EQ(log.find(std::string("STEP import failed: ") + c.logged), 0u) << log;
        EXPECT_TRUE(models.empty());
        EXPECT_TRUE(names.empty());
        ASSERT_GE(percents.size(), 2u);
        EXPECT_EQ(percents[0], 0);
        EXPECT_EQ(percents[1], 5);
        EXPECT_LT(percents.back(), 95);
    }
}

TEST_F(STEPParserTest, FileWithoutSolidsGivesNoModels) {
    Body edge;
    edge.kind = Body::Edge;
    std::vector<std::shared_ptr<MeshModel>> models;
    std::vector<std::string> names;
    // A file with an edge and no solid still loads successfully, with no models; a null callback
    // and user pointer are accepted.
    EXPECT_EQ(
        STEPParser().loadModels(models, names, writeStep("wire.step", {edge}), nullptr, nullptr),
        0);
    EXPECT_TRUE(models.empty());
}
