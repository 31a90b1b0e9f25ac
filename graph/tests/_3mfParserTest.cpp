/*
 * Tests _3mfParser end to end on 3MF packages written by the threemf fixtures or by its own
 * saveModels. loadModels returns 0 when models were made, 2 when the package cannot be read, and 3
 * when it was read but nothing is placeable. Each model carries an error flag, a load report and a
 * mesh that may be shared between placements. A fixture makes a GL context current before each
 * load, LogCapture collects logged lines, and a FailureReason made before a load gives the reason
 * afterwards. The cases cover units, components, damaged or hostile content, ZIP64, PrusaSlicer
 * volumes, saving and the manifold check.
 */
#include "graph/src/_3mfParser.h"
#include "graph/src/ErrorFlag.h"
#include "graph/src/MeshModel.h"
#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/Simple3DObject.h"

#include "ThreeMfFixtures.h"
#include "support/GlTestContext.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using graph::_3mfParser;
using graph::MeshModel;
using qxmesh::Matrix4;
using qxmesh::Vector3;

namespace {

// One triangle on the first three vertices, for meshes of exactly three points.
const char* const kTriangle = "v1=\"0\" v2=\"1\" v3=\"2\"";

// Models build their display lists when they are made, so loading needs a
// current context.
class ThreeMfTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.makeCurrent()); }
    // The same temporary-folder path as a std::string, for the fixture writer, and below as a
    // QString, for saveModels and QFile.
    std::string path(const char* name) const { return m_dir.filePath(name).toStdString(); }
    QString qpath(const char* name) const { return m_dir.filePath(name); }

    // Uses a new parser for every call, so nothing carries from one load to the next within a
    // test.
    int load(const std::string& file, std::vector<std::shared_ptr<MeshModel>>& models) {
        return _3mfParser().loadModels(models, QString::fromStdString(file));
    }

    graphtest::GlContext m_gl;
    QTemporaryDir m_dir;
};

// Compares all sixteen elements with float tolerance and names the failing index pair, so a wrong
// translation shows apart from a wrong scale.
void expectMatrix(const Matrix4& m, const Matrix4& expected) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_FLOAT_EQ(m[r][c], expected[r][c]) << "element " << r << "," << c;
        }
    }
}

// Collects what the code under test logs while it lives.
struct LogCapture {
    // The sink gets this object's address as its user pointer and appends each line to text. The
    // destructor removes the sink so no later log reaches a dead object, and copying is deleted
    // because the sink holds that one address.
    LogCapture() {
        qxmesh::setLogSink([](qxmesh::LogLevel, const char* line,
                              void* user) { static_cast<LogCapture*>(user)->text += line; },
                           this);
    }
    ~LogCapture() { qxmesh::setLogSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text;
};

// A cube of edge 10 from Simple3DObject, used for saving and for the manifold check.
std::shared_ptr<qxmesh::Mesh> cube() {
    return qxmesh::Simple3DObject::makeCube(10.0f);
}

} // namespace

TEST_F(ThreeMfTest, UnitScalesPlacementButNotVertices) {
    struct Case {
        const char* unit;
        float factor;
    };
    // Each case writes the same file with only its unit changed; factor is millimetres per file
    // unit.
    const Case cases[] = {{"inch", 25.4f},    {"millimeter", 1.0f}, {"centimeter", 10.0f},
                          {"micron", 0.001f}, {"foot", 304.8f},     {"meter", 1000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ASSERT_TRUE(threemf::write(path("unit.3mf"), threemf::tetrahedron(1),
                                   "<item objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 1 0 0\"/>",
                                   c.unit));
        std::vector<std::shared_ptr<MeshModel>> models;
        ASSERT_EQ(load(path("unit.3mf"), models), 0);
        ASSERT_EQ(models.size(), 1u);
        // The item moves the tetrahedron by (1, 0, 0) in file units. With inch, the expected
        // matrix therefore scales by 25.4 and translates x by 25.4 mm, while the vertices below
        // stay in file units.
        const float f = c.factor;
        expectMatrix(models[0]->initMatrix(), {f, 0, 0, f, 0, f, 0, 0, 0, 0, f, 0, 0, 0, 0, 1});
        const auto& v = models[0]->mesh()->vertices;
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[1], Vector3(1, 0, 0));
        EXPECT_EQ(v[3], Vector3(0, 0, 1));
        // 12 indices are the 4 triangles of the tetrahedron, and 4 normals match its 4 vertices.
        EXPECT_EQ(models[0]->mesh()->indices.size(), 12u);
        EXPECT_EQ(models[0]->mesh()->normals.size(), 4u);
    }
}

TEST_F(ThreeMfTest, SharedMeshAndComponentsKeepTheirOwnPlacements) {
    // Object 1 is reached by two build items and, twice, through the
    // components of object 2.
    const std::string resources =
        threemf::tetrahedron(1) +
        "<object id=\"2\" type=\"model\"><components>"
        "<component objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 0 5 0\"/>"
        "<component objectid=\"1\" transform=\"2 0 0 0 2 0 0 0 2 0 0 0\"/>"
        "</components></object>";
    // Build items give models 0 and 1. Item 2 expands into one model per component, models 2 and
    // 3, in component order.
    const std::string build = "<item objectid=\"1\"/>"
                              "<item objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 10 0 0\"/>"
                              "<item objectid=\"2\" transform=\"1 0 0 0 1 0 0 0 1 0 0 7\"/>";
    ASSERT_TRUE(threemf::write(path("shared.3mf"), resources, build));
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(path("shared.3mf"), models), 0);
    ASSERT_EQ(models.size(), 4u);
    for (const auto& m : models) {
        // All four placements point at one mesh, and none carries an error flag.
        EXPECT_EQ(m->mesh(), models[0]->mesh());
        EXPECT_EQ(m->getError(), graph::EF_NO_ERROR);
    }
    expectMatrix(models[0]->initMatrix(), Matrix4::identity);
    expectMatrix(models[1]->initMatrix(), {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // The build item's transform applies after each component's.
    expectMatrix(models[2]->initMatrix(), {1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1, 7, 0, 0, 0, 1});
    // Scaling by 2 first leaves the item's z translation of 7 unscaled.
    expectMatrix(models[3]->initMatrix(), {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 7, 0, 0, 0, 1});
}

TEST_F(ThreeMfTest, OpenMeshIsMarkedDefectiveOnEveryItem) {
    ASSERT_TRUE(
        threemf::write(path("open.3mf"), threemf::tetrahedron(1, false) + threemf::tetrahedron(2),
                       "<item objectid=\"1\"/><item objectid=\"2\"/><item objectid=\"1\"/>"));
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(path("open.3mf"), models), 0);
    // The open body still loads; the flag follows the object, so both items of object 1 are marked
    // and object 2's item is not.
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0]->getError(), graph::EF_ERROR);
    EXPECT_EQ(models[1]->getError(), graph::EF_NO_ERROR);
    EXPECT_EQ(models[2]->getError(), graph::EF_ERROR);
}

// The library's own test passes a body wound inside out: it asks only that
// the faces agree with each other.
TEST_F(ThreeMfTest, InsideOutMeshIsMarkedDefective) {
    // Each triangle reverses one of the closed tetrahedron's triangles used further down. The
    // faces thus agree with each other yet all point inward, and the loader flags that.
    const std::string inward =
        threemf::mesh(2,
                      {"x=\"0\" y=\"0\" z=\"0\"", "x=\"1\" y=\"0\" z=\"0\"",
                       "x=\"0\" y=\"1\" z=\"0\"", "x=\"0\" y=\"0\" z=\"1\""},
                      {"v1=\"0\" v2=\"1\" v3=\"2\"", "v1=\"0\" v2=\"3\" v3=\"1\"",
                       "v1=\"1\" v2=\"3\" v3=\"2\"", "v1=\"0\" v2=\"2\" v3=\"3\""});
    ASSERT_TRUE(threemf::write(path("inward.3mf"), threemf::tetrahedron(1) + inward,
                               "<item objectid=\"1\"/><item objectid=\"2\"/>"));
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(path("inward.3mf"), models), 0);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->getError(), graph::EF_NO_ERROR);
    EXPECT_EQ(models[1]->getError(), graph::EF_ERROR);
}

TEST_F(ThreeMfTest, FilesWithNothingUsableAreRefused) {
    const std::string v3 = "x=\"0\" y=\"0\" z=\"0\"";
    const std::string corners[] = {"x=\"1\" y=\"0\" z=\"0\"", "x=\"0\" y=\"1\" z=\"0\""};
    struct Case {
        const char* what;
        std::string resources;
        std::string build;
        int result;
    };
    // Result 3 marks a file read with nothing left to place. The degenerate triangle and the
    // out-of-range index give 2 instead, the code of a file that cannot be read. Where the only
    // triangle sits on a NaN, infinite or huge vertex, dropping it leaves nothing, hence 3.
    const Case cases[] = {
        {"no build items", threemf::tetrahedron(1), "", 3},
        {"empty mesh object", threemf::mesh(1, {}, {}), "<item objectid=\"1\"/>", 3},
        {"vertices without triangles", threemf::mesh(1, {v3, corners[0], corners[1]}, {}),
         "<item objectid=\"1\"/>", 3},
        {"NaN vertex",
         threemf::mesh(1, {"x=\"nan\" y=\"0\" z=\"0\"", corners[0], corners[1]}, {kTriangle}),
         "<item objectid=\"1\"/>", 3},
        {"infinite vertex",
         threemf::mesh(1, {"x=\"inf\" y=\"0\" z=\"0\"", corners[0], corners[1]}, {kTriangle}),
         "<item objectid=\"1\"/>", 3},
        {"huge vertex",
         threemf::mesh(1, {"x=\"1e30\" y=\"0\" z=\"0\"", corners[0], corners[1]}, {kTriangle}),
         "<item objectid=\"1\"/>", 3},
        {"degenerate triangle",
         threemf::mesh(1, {v3, corners[0], corners[1]}, {"v1=\"0\" v2=\"0\" v3=\"1\""}),
         "<item objectid=\"1\"/>", 2},
        {"index out of range",
         threemf::mesh(1, {v3, corners[0], corners[1]}, {"v1=\"0\" v2=\"1\" v3=\"3\""}),
         "<item objectid=\"1\"/>", 2},
        {"NaN placement", threemf::tetrahedron(1),
         "<item objectid=\"1\" transform=\"nan 0 0 0 1 0 0 0 1 0 0 0\"/>", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(threemf::write(path("bad.3mf"), c.resources, c.build));
        std::vector<std::shared_ptr<MeshModel>> models;
        EXPECT_EQ(load(path("bad.3mf"), models), c.result);
        EXPECT_TRUE(models.empty());
    }

    // A missing file and a text file both count as unreadable.
    std::vector<std::shared_ptr<MeshModel>> models;
    EXPECT_EQ(load(path("missing.3mf"), models), 2);
    std::ofstream(path("text.3mf")) << "not a zip archive";
    EXPECT_EQ(load(path("text.3mf"), models), 2);
    EXPECT_TRUE(models.empty());
}

// A file that is read but has nothing to place says why, as the readers do
// for files they cannot read: the first object it left out, in the reader's
// words.
TEST_F(ThreeMfTest, AFileWithNothingToPlaceSaysWhy) {
    const std::string corners[] = {"x=\"0\" y=\"0\" z=\"0\"", "x=\"1\" y=\"0\" z=\"0\"",
                                   "x=\"0\" y=\"1\" z=\"0\""};
    // Expected when a lattice object stands alone or comes first; the last case shows only the
    // first object left out is reported.
    const char* const lattice =
        "a 3MF object holds no triangles (only a beam lattice, which is not read)";
    struct Case {
        const char* what;
        std::string resources;
        std::string build;
        const char* reason;
    };
    const Case cases[] = {
        {"a beam lattice alone", threemf::beamLattice(1), "<item objectid=\"1\"/>", lattice},
        {"an empty mesh object", threemf::mesh(4, {}, {}), "<item objectid=\"4\"/>",
         "a 3MF object holds no triangles"},
        {"points without triangles", threemf::mesh(1, {corners[0], corners[1], corners[2]}, {}),
         "<item objectid=\"1\"/>", "a 3MF object holds no triangles"},
        {"no build items", threemf::tetrahedron(1), "",
         "the 3MF file places no object on its plate"},
        {"a placement that is no number", threemf::tetrahedron(1),
         "<item objectid=\"1\" transform=\"nan 0 0 0 1 0 0 0 1 0 0 0\"/>",
         "the 3MF file places an object out of range"},
        // The first object left out is named, not the last.
        {"a beam lattice before an empty mesh", threemf::beamLattice(1) + threemf::mesh(2, {}, {}),
         "<item objectid=\"1\"/><item objectid=\"2\"/>", lattice},
    };
    // Every case declares the beam lattice namespace, even those with no lattice, so only the
    // objects differ.
    threemf::Extras beams;
    beams.namespaces = threemf::kBeamLatticeNamespace;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(threemf::write(path("nothing.3mf"), c.resources, c.build, "millimeter", beams));
        std::vector<std::shared_ptr<MeshModel>> models;
        // Made before the load and read after it; its text is the reason the load reported.
        const qxmesh::FailureReason why;
        EXPECT_EQ(load(path("nothing.3mf"), models), 3);
        EXPECT_TRUE(models.empty());
        // The same five words serve an empty mesh object and points without triangles; the lattice
        // adds its parenthesis.
        EXPECT_EQ(why.text(), c.reason);
    }
    // Beside a tetrahedron the lattice is left out and the file loads.
    ASSERT_TRUE(threemf::write(path("mixed.3mf"), threemf::beamLattice(1) + threemf::tetrahedron(2),
                               "<item objectid=\"1\"/><item objectid=\"2\"/>", "millimeter",
                               beams));
    std::vector<std::shared_ptr<MeshModel>> models;
    EXPECT_EQ(load(path("mixed.3mf"), models), 0);
    EXPECT_EQ(models.size(), 1u);
}

// ZIP64 packages as other 3MF writers make them, lib3mf's own among them,
// are read; a ZIP bomb in ZIP64 form and an archive split over disks are not.
TEST_F(ThreeMfTest, Zip64PackagesAreReadAndBombsRefused) {
    // The parser's own save writes lib3mf.3mf, and the first case reads that file unchanged.
    ASSERT_EQ(_3mfParser().saveModels({{cube(), Matrix4::identity}}, qpath("lib3mf.3mf")), 0);
    threemf::Zip64 saturated;
    saturated.saturateDisks = true;
    threemf::Zip64 plain;
    plain.extraFields = false;
    threemf::Zip64 bomb;
    bomb.inflated = "3D/3dmodel.model";
    // 2^40 bytes, a terabyte, declared as the inflated size of the model part.
    bomb.inflatedSize = 1ull << 40;
    threemf::Zip64 twoDisks;
    twoDisks.disk = 1;
    struct Case {
        const char* what;
        // Other cases write their own file in the given ZIP64 form, from one tetrahedron with one
        // item.
        const threemf::Zip64* form; // null: the file lib3mf wrote
        int result;
        const char* problem;
    };
    const threemf::Zip64 extra;
    const Case cases[] = {
        {"written by lib3mf", nullptr, 0, ""},
        {"with ZIP64 extra fields", &extra, 0, ""},
        {"with saturated disk numbers", &saturated, 0, ""},
        {"without ZIP64 extra fields", &plain, 0, ""},
        {"a terabyte declared", &bomb, 2, "would inflate to more than 4 GiB"},
        {"on the second of two disks", &twoDisks, 2, "is split over several disks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = c.form ? path("zip64.3mf") : path("lib3mf.3mf");
        if (c.form) {
            ASSERT_TRUE(threemf::write(file, threemf::tetrahedron(1), "<item objectid=\"1\"/>",
                                       "millimeter", {}, c.form));
        }
        std::vector<std::shared_ptr<MeshModel>> models;
        const LogCapture log;
        const qxmesh::FailureReason why;
        // The log is printed on failure so an unexpected code shows what was logged.
        EXPECT_EQ(load(file, models), c.result) << log.text;
        EXPECT_EQ(models.size(), c.result == 0 ? 1u : 0u);
        if (c.result == 0) {
            EXPECT_EQ(models[0]->getError(), graph::EF_NO_ERROR);
            EXPECT_EQ(why.text(), "");
        } else {
            EXPECT_NE(log.text.find(c.problem), std::string::npos) << log.text;
            // The reason is the logged problem prefixed with "the 3MF package ", for example "the
            // 3MF package is split over several disks".
            EXPECT_EQ(why.text(), std::string("the 3MF package ") + c.problem);
        }
    }
}

// A vertex no printer reaches, in the file's unit, or that is no number
// costs the triangles on it; the rest loads, and the model tells what was
// left out.
TEST_F(ThreeMfTest, TrianglesOnFarVerticesAreLeftOutAndCounted) {
    const std::vector<std::string> corners = {"x=\"0\" y=\"0\" z=\"0\"", "x=\"1\" y=\"0\" z=\"0\"",
                                              "x=\"0\" y=\"1\" z=\"0\"", "x=\"0\" y=\"0\" z=\"1\""};
    // The four triangles of a closed tetrahedron; the two added per case use vertex 4 and leave
    // the rest closed.
    const std::vector<std::string> closed = {
        "v1=\"0\" v2=\"2\" v3=\"1\"", "v1=\"0\" v2=\"1\" v3=\"3\"", "v1=\"1\" v2=\"2\" v3=\"3\"",
        "v1=\"0\" v2=\"3\" v3=\"2\""};
    struct Case {
        const char* what;
        const char* far;
        const char* unit;
        uint64_t dropped;
    };
    // The far vertex is judged in the file's unit. 5e6 mm is five kilometres and 2000 m is two
    // kilometres, both dropped; 2e6 micrometres is two metres, kept.
    const Case cases[] = {
        {"five kilometres", "x=\"5e6\" y=\"0\" z=\"0\"", "millimeter", 2},
        {"two kilometres in metres", "x=\"2000\" y=\"0\" z=\"0\"", "meter", 2},
        {"two metres in micrometres", "x=\"2e6\" y=\"0\" z=\"0\"", "micron", 0},
        // lib3mf refuses these and the file with them; the package is read
        // again with the vertex marked.
        {"not a number", "x=\"0\" y=\"nan\" z=\"0\"", "millimeter", 2},
        {"infinite", "x=\"-inf\" y=\"0\" z=\"0\"", "millimeter", 2},
        {"beyond lib3mf's range", "x=\"0\" y=\"0\" z=\"1e30\"", "millimeter", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> vertices = corners;
        vertices.push_back(c.far);
        std::vector<std::string> triangles = closed;
        triangles.push_back("v1=\"0\" v2=\"1\" v3=\"4\"");
        triangles.push_back("v1=\"4\" v2=\"2\" v3=\"3\"");
        ASSERT_TRUE(threemf::write(path("far.3mf"), threemf::mesh(1, vertices, triangles),
                                   "<item objectid=\"1\"/><item objectid=\"1\"/>", c.unit));
        std::vector<std::shared_ptr<MeshModel>> models;
        const LogCapture log;
        ASSERT_EQ(load(path("far.3mf"), models), 0);
        ASSERT_EQ(models.size(), 2u);
        for (const auto& model : models) {
            // Both items share the object, so each reports the same count.
            EXPECT_EQ(model->loadReport().droppedFaces, c.dropped);
            const qxmesh::Mesh& mesh = *model->mesh();
            EXPECT_EQ(mesh.faceCount(), 6 - c.dropped);
            // A dropped vertex goes with its two triangles: 4 vertices and 4 faces remain, a
            // closed body with no error. When nothing is dropped, 5 vertices and 6 faces remain,
            // and the extra triangles leave the body flagged.
            EXPECT_EQ(mesh.vertices.size(), c.dropped ? 4u : 5u);
            // What remains of the far vertex's triangles is the closed tetrahedron.
            EXPECT_EQ(model->getError(), c.dropped ? graph::EF_NO_ERROR : graph::EF_ERROR);
        }
        // The log mentions left-out triangles exactly when some were dropped.
        EXPECT_EQ(log.text.find("were left out") != std::string::npos, c.dropped > 0) << log.text;
    }
}

// Components can share objects, so a file of a few lines can place an object
// a million times or nest deeper than the stack goes; such a file is refused
// as a whole, while ordinary nesting still loads.
TEST_F(ThreeMfTest, FilesThatFanOutOrNestTooDeepAreRefused) {
    // Objects 2..levels+1 each hold `width` components of the object below.
    const auto nested = [](int levels, int width) {
        // Object id holds width components of id - 1, so the top object places the tetrahedron
        // width^levels times at a nesting depth of levels.
        std::string resources = threemf::tetrahedron(1);
        for (int id = 2; id <= levels + 1; ++id) {
            resources += "<object id=\"" + std::to_string(id) + "\" type=\"model\"><components>";
            for (int k = 0; k < width; ++k)
                resources += "<component objectid=\"" + std::to_string(id - 1) + "\"/>";
            resources += "</components></object>";
        }
        return resources;
    };
    struct Case {
        const char* what;
        int levels, width;
        int result;
        size_t models;
    };
    // 2^20 is 1,048,576 placements, above 100000, and 70 levels pass the limit of 64. 8^3 = 512
    // placements and a chain of 10 stay inside both limits.
    const Case cases[] = {
        {"2^20 placements", 20, 2, 3, 0},
        // Ten objects of ten components each: 10^10 placements in 2 KB.
        {"10^10 placements", 10, 10, 3, 0},
        {"nested 70 deep", 70, 1, 3, 0},
        {"8 x 8 x 8 placements", 3, 8, 0, 512},
        {"nested 10 deep", 10, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string top = std::to_string(c.levels + 1);
        ASSERT_TRUE(threemf::write(path("nested.3mf"), nested(c.levels, c.width),
                                   "<item objectid=\"1\"/><item objectid=\"" + top + "\"/>"));
        std::vector<std::shared_ptr<MeshModel>> models;
        const LogCapture log;
        const qxmesh::FailureReason why;
        EXPECT_EQ(load(path("nested.3mf"), models), c.result);
        // Item 1 adds one model beside the top object's placements, so 512 become 513. A refusal
        // drops even that plain item, since the whole file is refused.
        EXPECT_EQ(models.size(), c.result == 0 ? c.models + 1 : 0u);
        // The log line must end in a newline and appear only for a refused file.
        EXPECT_EQ(log.text.find("3MF file places more than 100000 objects or nests them deeper "
                                "than 64 levels\n") != std::string::npos,
                  c.result != 0)
            << log.text;
        EXPECT_EQ(why.text(), c.result == 0 ? ""
                                            : "the 3MF file places more than 100000 objects or "
                                              "nests them deeper than 64 levels");
    }
}

// Loops of components nest without end; components in another model part of
// the package count as much as those beside them; and a component tag in a
// comment is no component.
TEST_F(ThreeMfTest, PlacementsAreCountedAcrossPartsAndLoopsAreRefused) {
    // A component, with a p:path attribute when the object lives in another model part of the
    // package.
    const auto component = [](int id, const std::string& path = "") {
        return "<component objectid=\"" + std::to_string(id) + "\"" +
               (path.empty() ? "" : " p:path=\"" + path + "\"") + "/>";
    };
    std::string fanOut; // object 2: a thousand placements of object 1 in /3D/parts.model
    for (int k = 0; k < 1000; ++k) {
        fanOut += component(1);
    }
    // A second model part holding the tetrahedron and object 2, which places it a thousand times;
    // it has an empty build of its own.
    const std::string parts =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\"><resources>" +
        threemf::tetrahedron(1) + "<object id=\"2\" type=\"model\"><components>" + fanOut +
        "</components></object></resources><build/></model>";
    // A thousand placements of object 2 from the other part: 1000 × 1000 = one million placements
    // of the tetrahedron.
    std::string thousandOfTheOther;
    for (int k = 0; k < 1000; ++k) {
        thousandOfTheOther += component(2, "/3D/parts.model");
    }
    // The same million wrapped in an XML comment. Counting must skip comments, or this file would
    // be refused.
    const std::string commented =
        "<!-- <object id=\"9\"><components>" + thousandOfTheOther + "</components></object> -->";
    struct Case {
        const char* what;
        std::string resources;
        std::string build;
        int result;
    };
    // A loop of objects 2 and 3 never ends, so it is refused like a fan-out with result 3. The
    // comment case loads.
    const Case cases[] = {
        {"a loop of two objects",
         threemf::tetrahedron(1) + "<object id=\"2\" type=\"model\"><components>" + component(3) +
             "</components></object><object id=\"3\" type=\"model\"><components>" + component(2) +
             "</components></object>",
         "<item objectid=\"2\"/>", 3},
        {"a million placements through another part",
         "<object id=\"3\" type=\"model\"><components>" + thousandOfTheOther +
             "</components></object>",
         "<item objectid=\"3\"/>", 3},
        {"a bomb in a comment", threemf::tetrahedron(1) + commented, "<item objectid=\"1\"/>", 0},
    };
    threemf::Extras extras;
    // Added to every case, so object 2 in /3D/parts.model exists even where the main part does not
    // use it.
    extras.parts = {{"3D/parts.model", parts}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(threemf::write(path("parts.3mf"), c.resources, c.build, "millimeter", extras));
        std::vector<std::shared_ptr<MeshModel>> models;
        EXPECT_EQ(load(path("parts.3mf"), models), c.result);
        EXPECT_EQ(models.empty(), c.result != 0);
    }
}

// Some slicers name a thumbnail they never write; lib3mf refuses such a
// package although its model is sound.
TEST_F(ThreeMfTest, RelationshipToAMissingPartIsDroppedButAMissingModelIsNot) {
    const std::string thumbnail =
        "<Relationship Target=\"/Metadata/thumbnail.png\" Id=\"rel1\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
        "thumbnail\"/>";
    // A relationship file for the model part whose relative target resolves against the part's
    // folder: Textures/wood.png becomes /3D/Textures/wood.png, as the logged line shows.
    const std::string texture =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Target=\"Textures/wood.png\" Id=\"rel7\" "
        "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dtexture\"/>"
        "</Relationships>";
    struct Case {
        const char* what;
        threemf::Extras extras;
        int result;
        const char* logged; // the one line expected, if any
    };
    // Only the last case sets the third member of Extras to false, and, as its name says, its
    // package has no model part; that alone gives result 2.
    const Case cases[] = {
        {"thumbnail present", {thumbnail, {{"Metadata/thumbnail.png", "\x89PNG"}}}, 0, nullptr},
        {"thumbnail missing",
         {thumbnail, {}},
         0,
         "3MF package names /Metadata/thumbnail.png, which it does not hold: read without it\n"},
        {"texture of the model part missing",
         {"", {{"3D/_rels/3dmodel.model.rels", texture}}},
         0,
         "3MF package names /3D/Textures/wood.png, which it does not hold: read without it\n"},
        {"the model part missing",
         {thumbnail, {{"Metadata/thumbnail.png", "-"}}, false},
         2,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(threemf::write(path("rels.3mf"), threemf::tetrahedron(1),
                                   "<item objectid=\"1\"/>", "millimeter", c.extras));
        std::vector<std::shared_ptr<MeshModel>> models;
        const LogCapture log;
        const qxmesh::FailureReason why;
        EXPECT_EQ(load(path("rels.3mf"), models), c.result);
        if (c.result == 0) {
            ASSERT_EQ(models.size(), 1u);
            EXPECT_EQ(models[0]->mesh()->vertices.size(), 4u);
            // On success exactly one line is logged for the dropped relationship, or nothing when
            // every named part exists.
            EXPECT_EQ(log.text, c.logged ? c.logged : "");
            EXPECT_EQ(why.text(), "");
        } else {
            EXPECT_TRUE(models.empty());
            // A failure is logged as a parse failure, and the reason begins with a fixed prefix.
            EXPECT_EQ(log.text.find("could not parse file: "), 0u) << log.text;
            // The library's own words follow.
            EXPECT_EQ(why.text().find("the 3MF model cannot be read: "), 0u) << why.text();
        }
    }
}

// Alone, an empty mesh object makes the file fail with 3. Beside a tetrahedron it is left out
// without failing the load.
TEST_F(ThreeMfTest, EmptyMeshObjectBesideAGoodOneIsLeftOut) {
    ASSERT_TRUE(threemf::write(path("mixed.3mf"),
                               threemf::mesh(1, {}, {}) + threemf::tetrahedron(2),
                               "<item objectid=\"1\"/><item objectid=\"2\"/>"));
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(path("mixed.3mf"), models), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->mesh()->vertices.size(), 4u);
}

// PrusaSlicer stores all volumes of an object in its one mesh and says in its
// own project data which are printed: a modifier or a negative volume read as
// part of the model would print as solid and widen its box. The part stays,
// whole, with only the vertices it uses.
TEST_F(ThreeMfTest, PrusaSlicerModifiersAndNegativeVolumesAreNoPart) {
    // Object 1: a tetrahedron at the origin (triangles 0 to 3) and one at
    // x = 10 (triangles 4 to 7); object 2: a tetrahedron of its own.
    const std::string twoVolumes = threemf::mesh(
        1,
        {"x=\"0\" y=\"0\" z=\"0\"", "x=\"1\" y=\"0\" z=\"0\"", "x=\"0\" y=\"1\" z=\"0\"",
         "x=\"0\" y=\"0\" z=\"1\"", "x=\"10\" y=\"0\" z=\"0\"", "x=\"11\" y=\"0\" z=\"0\"",
         "x=\"10\" y=\"1\" z=\"0\"", "x=\"10\" y=\"0\" z=\"1\""},
        {"v1=\"0\" v2=\"2\" v3=\"1\"", "v1=\"0\" v2=\"1\" v3=\"3\"", "v1=\"1\" v2=\"2\" v3=\"3\"",
         "v1=\"0\" v2=\"3\" v3=\"2\"", "v1=\"4\" v2=\"6\" v3=\"5\"", "v1=\"4\" v2=\"5\" v3=\"7\"",
         "v1=\"5\" v2=\"6\" v3=\"7\"", "v1=\"4\" v2=\"7\" v3=\"6\""});
    // A PrusaSlicer volume spans triangles firstid to lastid of its object's mesh, with its
    // metadata inside.
    const auto volume = [](int first, int last, const std::string& metadata) {
        return "<volume firstid=\"" + std::to_string(first) + "\" lastid=\"" +
               std::to_string(last) + "\">" + metadata + "</volume>";
    };
    const auto type = [](const char* value) {
        return std::string("<metadata type=\"volume\" key=\"volume_type\" value=\"") + value +
               "\"/>";
    };
    // Object 1 gets a ModelPart over triangles 0 to 3 plus the case's second volume; object 2 is a
    // single part.
    const auto config = [&](const std::string& second) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config><object id=\"1\" "
               "instances_count=\"1\">" +
               volume(0, 3, type("ModelPart")) + second +
               "</object><object id=\"2\" instances_count=\"1\">" +
               volume(0, 3, type("ModelPart")) + "</object></config>";
    };
    struct Case {
        const char* what;
        std::string config;
        size_t faces; // of object 1
    };
    // Modifiers, negative volumes, support blockers and the older modifier flag all leave object 1
    // with triangles 0 to 3. A second ModelPart keeps all 8. Cut to 150 characters, the project
    // data no longer parses, and the whole mesh stays.
    const Case cases[] = {
        {"a modifier", config(volume(4, 7, type("ParameterModifier"))), 4},
        {"a negative volume", config(volume(4, 7, type("NegativeVolume"))), 4},
        {"a support blocker", config(volume(4, 7, type("SupportBlocker"))), 4},
        {"a modifier of an older project",
         config(volume(4, 7, "<metadata type=\"volume\" key=\"modifier\" value=\"1\"/>")), 4},
        {"two parts", config(volume(4, 7, type("ModelPart"))), 8},
        {"damaged project data", config(volume(4, 7, type("NegativeVolume"))).substr(0, 150), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        threemf::Extras extras;
        extras.parts = {{"Metadata/Slic3r_PE_model.config", c.config}};
        ASSERT_TRUE(threemf::write(path("volumes.3mf"), twoVolumes + threemf::tetrahedron(2),
                                   "<item objectid=\"1\"/><item objectid=\"2\"/>", "millimeter",
                                   extras));
        std::vector<std::shared_ptr<MeshModel>> models;
        ASSERT_EQ(load(path("volumes.3mf"), models), 0);
        ASSERT_EQ(models.size(), 2u);
        const qxmesh::Mesh& part = *models[0]->mesh();
        EXPECT_EQ(part.indices.size(), 3 * c.faces);
        // With 4 faces only vertices 0 to 3 stay, so the box ends at x = 1; with 8 the second
        // tetrahedron reaches x = 11.
        EXPECT_EQ(part.vertices.size(), c.faces == 4 ? 4u : 8u);
        EXPECT_FLOAT_EQ(part.box.max.x, c.faces == 4 ? 1.0f : 11.0f);
        EXPECT_EQ(models[0]->getError(), graph::EF_NO_ERROR);
        // Object 2's 12 indices show the config for object 1 leaves other objects whole.
        EXPECT_EQ(models[1]->mesh()->indices.size(), 12u);
    }
}

TEST_F(ThreeMfTest, SavedMeshesComeBackWithTheirPlacements) {
    const auto box = cube();
    const auto other = cube();
    const Matrix4 moved{1, 0, 0, 30, 0, 1, 0, -4, 0, 0, 1, 2.5f, 0, 0, 0, 1};
    const Matrix4 turned{0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // saveModels takes pairs of mesh and placement and returns 0 when saved.
    ASSERT_EQ(_3mfParser().saveModels({{box, moved}, {box, turned}, {other, Matrix4::identity}},
                                      qpath("out.3mf")),
              0);
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(path("out.3mf"), models), 0);
    ASSERT_EQ(models.size(), 3u);
    // One mesh object for the mesh saved twice, and its own for the other.
    EXPECT_EQ(models[0]->mesh(), models[1]->mesh());
    EXPECT_NE(models[0]->mesh(), models[2]->mesh());
    expectMatrix(models[0]->initMatrix(), moved);
    expectMatrix(models[1]->initMatrix(), turned);
    // Vertices and indices come back exactly as saved, in the same order.
    EXPECT_EQ(models[0]->mesh()->vertices, box->vertices);
    EXPECT_EQ(models[0]->mesh()->indices, box->indices);
    EXPECT_EQ(models[0]->getError(), graph::EF_NO_ERROR);
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"out.3mf"});
}

// Saving no objects still writes a valid package.
TEST_F(ThreeMfTest, EmptySaveIsAValidFileWithoutObjects) {
    ASSERT_EQ(_3mfParser().saveModels({}, qpath("empty.3mf")), 0);
    std::vector<std::shared_ptr<MeshModel>> models;
    // Read, but nothing to load (an unreadable file gives 2).
    EXPECT_EQ(load(path("empty.3mf"), models), 3);
}

TEST_F(ThreeMfTest, SavingDropsWhatNoFileCanHold) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    // Vertex 4 is out of range, vertex 5 is NaN and vertex 7 is used only by a dropped triangle;
    // index 8 names no vertex.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0},    {0, 1, 0},
                      {0, 0, 1}, {2e9f, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0},
                      {1, 1, 1}, {5, 5, 5}};
    mesh->indices = {0, 2,      1, /**/ 0, 1, 3, /**/ 1, 2,
                     3, /**/ 0, 3, 2,      0, 1, 4, // uses the huge vertex
                     5, 1,      2,                  // uses the NaN vertex
                     5, 5,      7,                  // a vertex twice
                     1, 2,      8};                 // a vertex that does not exist
    ASSERT_EQ(_3mfParser().saveModels({{mesh, Matrix4::identity}}, qpath("clean.3mf")), 0);
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(path("clean.3mf"), models), 0);
    ASSERT_EQ(models.size(), 1u);
    const auto& saved = *models[0]->mesh();
    // The vertex count stays at 8, with the two bad vertices set to zero. Keeping every position
    // keeps the remaining indices valid.
    ASSERT_EQ(saved.vertices.size(), mesh->vertices.size());
    EXPECT_EQ(saved.vertices[4], Vector3::zero);
    EXPECT_EQ(saved.vertices[5], Vector3::zero);
    EXPECT_EQ(saved.vertices[6], Vector3(1, 1, 1));
    // Only the first four triangles, 12 indices, survive; each of the four marked triangles is
    // dropped.
    EXPECT_EQ(saved.indices,
              std::vector<uint32_t>(mesh->indices.begin(), mesh->indices.begin() + 12));
    // The source mesh is left as it was.
    EXPECT_EQ(mesh->vertices[4].x, 2e9f);
}

TEST_F(ThreeMfTest, FailedSaveLeavesNothingBehind) {
    // A folder that does not exist gives 3 and leaves no file in the test folder, so no partial or
    // temporary file remains.
    EXPECT_EQ(
        _3mfParser().saveModels({{cube(), Matrix4::identity}}, qpath("missing-folder/out.3mf")), 3);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    // A null mesh gives 2 and the file is not created at all.
    EXPECT_EQ(_3mfParser().saveModels({{nullptr, Matrix4::identity}}, qpath("null.3mf")), 2);
    EXPECT_FALSE(QFile::exists(qpath("null.3mf")));
}

TEST(ThreeMfManifoldTest, AnswersOnlyForMeshesItCouldTest) {
    auto open = cube();
    // Removing the last triangle leaves a cube with one face missing, still testable.
    open->indices.resize(open->indices.size() - 3);
    auto degenerate = cube();
    // A triangle whose first two indices repeat.
    degenerate->indices[1] = degenerate->indices[0];
    auto outOfRange = cube();
    // One past the last vertex.
    outOfRange->indices[2] = static_cast<uint32_t>(outOfRange->vertices.size());
    auto notANumber = cube();
    notANumber->vertices[0].y = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::shared_ptr<qxmesh::Mesh> mesh;
        int result;
        bool answer;
    };
    const Case cases[] = {
        {"closed cube", cube(), 0, true},
        {"a face missing", open, 0, false},
        {"degenerate face", degenerate, 3, false},
        {"index out of range", outOfRange, 3, false},
        {"coordinate not a number", notANumber, 3, false},
        {"empty mesh", std::make_shared<qxmesh::Mesh>(), 3, false},
        {"no mesh", nullptr, 3, false},
    };
    for (const Case& c : cases) {
        // Preset to the opposite of the expected answer, so the check proves the call writes
        // answer even when it returns 3.
        bool answer = !c.answer;
        // 0 means the mesh could be tested and answer holds the verdict. 3 covers degenerate
        // faces, bad indices, NaN coordinates, an empty mesh and no mesh, always with answer
        // false.
        EXPECT_EQ(_3mfParser().isManifoldAndOriented(c.mesh, answer), c.result) << c.what;
        EXPECT_EQ(answer, c.answer) << c.what;
    }
}

// Holds with the 3MF library this build links against.
TEST(ThreeMfInterfaceTest, AcceptsTheInstalledLibrary) {
    EXPECT_TRUE(_3mfParser().checkInterface());
}
