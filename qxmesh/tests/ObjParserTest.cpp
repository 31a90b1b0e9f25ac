/*
 * Loads and saves Wavefront OBJ text through ObjParser, using real files in a temporary directory.
 * The load tests cover corner numbering (1-based, negative numbers counting back, slashes carrying
 * texture and normal numbers) and the triangulation of faces with more than three corners. They
 * also cover odd line ends and markers, and the parser's report of skipped lines and dropped
 * faces. The save tests check the exact text, numbering across meshes, corner order under a
 * mirroring matrix, and a lossless round trip. When a ProgressLog is given, it serves as both the
 * parser's log and the receiver of its progress callback.
 */
#include "qxmesh/src/ObjParser.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>

using namespace qxmesh;
using namespace qxtest;

namespace {

// Passes the log to the parser and its record method as the progress callback, or neither; a
// non-zero return means the load failed (files without faces give -1 further down).
int load(const std::string& path, Mesh& mesh, ProgressLog* log = nullptr) {
    return ObjParser(log).loadMesh(path, mesh, log ? &ProgressLog::record : nullptr);
}

int save(const std::string& path, const MeshList& meshes, ProgressLog* log = nullptr) {
    return ObjParser(log).saveMesh(path, meshes, log ? &ProgressLog::record : nullptr);
}

// Writes `bytes` to `path` and loads that file with `parser`.
Loaded loadBytes(ObjParser& parser, const std::string& path, const std::string& bytes, Mesh& mesh) {
    return loadWritten(path, bytes,
                       [&](const std::string& p) { return parser.loadMesh(p, mesh, nullptr); });
}

// The eight corners of the unit cube: OBJ vertices 1 to 8, which become mesh vertices 0 to 7.
const char* kEightVertices = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                             "v 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n";

} // namespace

TEST(ObjParser, ReadsFacesAndCorners) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<uint32_t> indices;
    };
    const std::string v = kEightVertices;
    // Corners become 0-based mesh indices, and a face of n corners becomes n - 2 triangles. In the
    // back-counting case, the file reads 3 vertices and then a face on -3 to -1, giving 0, 1, 2.
    // It then reads the last 7 cube lines, since v.substr(8) drops the first 8-character line, for
    // 10 vertices in all, so the second face becomes 7, 8, 9.
    const std::vector<Case> cases = {
        {"triangle", v + "f 1 2 3\n", {0, 1, 2}},
        {"quad", v + "f 1 2 3 4\n", {0, 1, 2, 0, 2, 3}},
        {"pentagon is fanned", v + "f 1 2 3 4 5\n", {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        {"negative numbers", v + "f -1 -2 -3\n", {7, 6, 5}},
        {"negative counts back from the vertices read so far",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\n" + v.substr(8) + "f -3 -2 -1\n",
         {0, 1, 2, 7, 8, 9}},
        {"texture and normal references",
         v + "vt 0.5 0.5\nvn 0 0 1\nf 1/1/1 2//1 3/2\n",
         {0, 1, 2}},
        {"upper case and tabs between corners", v + "F 1\t2 3\n", {0, 1, 2}},
        {"tabs after the keyword", v + "f\t1 2 3\n", {0, 1, 2}},
        {"CR LF line ends", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3 \r\n", {0, 1, 2}},
        {"CR line ends", "v 0 0 0\rv 1 0 0\rv 0 1 0\r\rf 1 2 3\r", {0, 1, 2}},
        {"byte-order mark", "\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", {0, 1, 2}},
        {"too few corners add nothing", v + "f 1 2\nf 4 5 6\n", {3, 4, 5}},
        {"indented lines", "  v 0 0 0\n\tv 1 0 0\nv 0 1 0\n   f -3 -2 -1\n", {0, 1, 2}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("case.obj");
        writeFile(path, c.text);
        Mesh mesh;
        ProgressLog log;
        // Zero means success; every case must also leave one normal per triangle and a progress
        // log that rises to 100.
        ASSERT_EQ(load(path, mesh, &log), 0) << c.name;
        EXPECT_EQ(mesh.indices, c.indices) << c.name;
        EXPECT_EQ(mesh.normals.size(), c.indices.size() / 3) << c.name;
        log.expectRisingTo100();
    }
}

TEST(ObjParser, ReadsVertexLinesAsWritten) {
    TempDir dir;
    Mesh mesh;
    ObjParser parser;
    // The face line is there because a file without faces loads as -1. A fourth number on a vertex
    // line is ignored, and vn lines add no vertices.
    ASSERT_EQ(loadBytes(parser, dir.file("v.obj"),
                        "# comment\nV 1.5 -2 3e1\nv +4 5 6 0.5\nv\t7\t8 \t9\r\nv 1 2\n"
                        "vn 0 0 1\nv 1,5 2 3\nf 1 2 3\n",
                        mesh)
                  .result,
              0);
    // Any white space separates the numbers; a line of two numbers is
    // skipped; "1,5" reads as 1.
    const std::vector<Vector3> expected = {{1.5f, -2, 30}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}};
    EXPECT_EQ(mesh.vertices, expected);
    // Only "v 1 2" is skipped.
    EXPECT_EQ(parser.report().skippedLines, 1u);
    EXPECT_EQ(parser.report().droppedFaces, 0u);
}

// Faces of more than three corners as modelling programs export them:
// concave outlines are cut into triangles that cover the outline and nothing
// else, every one facing the way the outline runs, whichever corner the
// line starts with; an outline that crosses itself keeps its fan.
TEST(ObjParser, ConcaveFacesAreCutInsideTheirOutline) {
    struct Case {
        const char* name;
        std::string vertices; // in the plane z = 0, or the face line where it comes first
        std::string face;
        float area; // of the outline; 0 where the fan is kept
    };
    // A dart whose corner (3, 5) points inward, and an L whose corner
    // (10, 10) does.
    const std::string dart = "v 0 0 0\nv 10 5 0\nv 0 10 0\nv 3 5 0\n";
    const std::string ell = "v 0 0 0\nv 20 0 0\nv 20 10 0\nv 10 10 0\nv 10 20 0\nv 0 20 0\n";
    // Fanning the dart as written from corner 1 would give the triangle (0,0), (0,10), (3,5),
    // whose cross product has z = -30: it faces down and would push the covered area to 65 instead
    // of 35. By the shoelace rule the dart's area is 35, and the L's is 20 * 20 minus a 10 * 10
    // notch, which is 300.
    const std::vector<Case> cases = {
        {"dart from the corner beside the inward one", dart, "f 1 2 3 4\n", 35},
        {"dart from the corner across the inward one", dart, "f 2 3 4 1\n", 35},
        {"dart from the inward corner", dart, "f 4 1 2 3\n", 35},
        {"L from a corner beside the notch", ell, "f 3 4 5 6 1 2\n", 300},
        {"L from the inward corner", ell, "f 4 5 6 1 2 3\n", 300},
        {"L from a far corner", ell, "f 1 2 3 4 5 6\n", 300},
        {"L with texture references", ell, "f 3/1 4/1 5/1 6/1 1/1 2/1\n", 300},
        {"L named before its vertices", "f 3 4 5 6 1 2\n", ell, 300},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        ObjParser parser;
        ASSERT_EQ(loadBytes(parser, dir.file("concave.obj"), c.vertices + c.face, mesh).result, 0);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // In the last case the two fields are swapped, so the face line sits in vertices.
        const std::string& faceLine = c.face[0] == 'f' ? c.face : c.vertices;
        // Each corner follows exactly one blank, so blanks count corners: "f 1 2 3 4\n" has four.
        const size_t corners = std::count(faceLine.begin(), faceLine.end(), ' ');
        EXPECT_EQ(mesh.indices.size(), 3 * (corners - 2));
        float covered = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector3& a = mesh.vertices[mesh.indices[i]];
            const Vector3 cross = (mesh.vertices[mesh.indices[i + 1]] - a)
                                      .crossProduct(mesh.vertices[mesh.indices[i + 2]] - a);
            // A non-negative cross.z means the triangle turns the way the outline runs,
            // counterclockwise as seen from +z.
            EXPECT_GE(cross.z, 0.0f) << "triangle " << i / 3 << " faces down";
            covered += std::fabs(cross.z) / 2;
        }
        // Together with the upward check, matching the outline's area is how coverage is tested.
        EXPECT_NEAR(covered, c.area, 1e-3f);
    }

    // A bow tie crosses itself: no cut along its own corners covers it, and
    // its fan stays as it was.
    Mesh mesh;
    ObjParser parser;
    ASSERT_EQ(loadBytes(parser, dir.file("bowtie.obj"),
                        "v 0 0 0\nv 10 10 0\nv 10 0 0\nv 0 10 0\nf 1 2 3 4\n", mesh)
                  .result,
              0);
    // The bow tie's edges cross at (5,5); the plain fan from corner 1 is kept.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
}

// Two objects, each numbering its faces back from its own last vertex, as
// exporters of several objects write them.
TEST(ObjParser, NegativeNumbersFollowEachObject) {
    TempDir dir;
    const std::string path = dir.file("two.obj");
    writeFile(path, "o first\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                    "f -4 -2 -3\nf -4 -3 -1\nf -3 -2 -1\nf -4 -1 -2\n"
                    "o second\nv 5 0 0\nv 6 0 0\nv 5 1 0\nf -3 -2 -1\n");
    Mesh mesh;
    ObjParser parser;
    // The first object's -4 to -1 refer to vertices 0 to 3, so f -4 -2 -3 gives 0, 2, 1; in the
    // second object, -3 to -1 mean 4 to 6, the three vertices read since.
    ASSERT_EQ(parser.loadMesh(path, mesh, nullptr), 0);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2, 4, 5, 6}));
    // Nothing was skipped or dropped.
    EXPECT_TRUE(parser.report().empty());
}

// A line that cannot be read costs that line; a face on a point that is no
// number costs that face; the rest of the file loads and the losses are
// counted for the user.
TEST(ObjParser, SkipsWhatItCannotReadAndCountsIt) {
    struct Case {
        const char* name;
        std::string lines;
        uint64_t skipped;
        uint64_t dropped;
    };
    // The face has 300 corners of the form n/n/1 over vertices 1 to 8 and must load with nothing
    // lost.
    std::string longFace = "f";
    for (int i = 0; i < 300; ++i)
        longFace += " " + std::to_string(1 + i % 8) + "/" + std::to_string(1 + i % 8) + "/1";
    longFace += "\n";
    // Each case sits between the good faces 1 2 3 and 6 7 8. A bad corner costs the whole face
    // line. A vertex line that cannot be read, or that holds a coordinate that is not finite or is
    // too large, still takes a vertex number. Faces naming such a vertex are dropped rather than
    // skipped, and the point itself does not enter the mesh. In the back-counting case, -1 to -3
    // mean vertices 8, 7, 6 at that point in the file, so nothing is lost.
    const std::vector<Case> cases = {
        {"zero", "f 0 1 2\n", 1, 0},
        {"beyond the last vertex", "f 1 2 9\n", 1, 0},
        {"negative beyond the first", "f -9 1 2\n", 1, 0},
        {"negative beyond those read so far", "f 1 2 3\nf -1 -2 -3\nv 1 1 5\n", 0, 0},
        {"not a number", "f 1 x 2\n", 1, 0},
        {"only a slash", "f 1 / 2\n", 1, 0},
        {"huge", "f 1 2 99999999999999999999999\n", 1, 0},
        {"beyond in the fan", "f 1 2 3 4 5 6 7 8 9\n", 1, 0},
        {"too few corners", "f 1 2\n", 1, 0},
        {"vertex of two numbers, and a face on it", "v 1 2\nf 1 2 9\n", 1, 1},
        {"vertex of a word", "v 1 two 3\nf 1 9 2\nf 9 1 3\n", 1, 2},
        {"coordinate beyond a float", "v 1e39 0 0\nf 9 1 2\n", 0, 1},
        {"coordinate beyond a double", "v 0 1e400 0\nf 9 1 2\n", 0, 1},
        {"coordinate not a number", "v 0 0 nan\nf 9 1 2\n", 0, 1},
        {"infinite coordinate", "v -inf 0 0\nf 9 1 2\nf 2 9 3\n", 0, 2},
        {"beyond a kilometre", "v 0 2e6 0\nf 1 9 2\n", 0, 1},
        {"a face longer than any line buffer", longFace, 0, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        ObjParser parser;
        const Loaded loaded =
            loadBytes(parser, dir.file("bad.obj"),
                      kEightVertices + ("f 1 2 3\n" + c.lines) + "f 6 7 8\n", mesh);
        ASSERT_EQ(loaded.result, 0);
        const std::string& out = loaded.out;
        expectSound(mesh);
        EXPECT_EQ(parser.report().skippedLines, c.skipped);
        EXPECT_EQ(parser.report().droppedFaces, c.dropped);
        // The faces of the eight good vertices stay as they are.
        ASSERT_GE(mesh.indices.size(), 6u);
        EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 3),
                  (std::vector<uint32_t>{0, 1, 2}));
        EXPECT_EQ(std::vector<uint32_t>(mesh.indices.end() - 3, mesh.indices.end()),
                  (std::vector<uint32_t>{5, 6, 7}));
        for (const Vector3& v : mesh.vertices)
            EXPECT_TRUE(std::fabs(v.x) <= 1 && std::fabs(v.y) <= 1 && std::fabs(v.z) <= 5);
        // A message prefixed "ObjParser: " appears exactly when something was lost.
        EXPECT_EQ(out.find("ObjParser: ") != std::string::npos, c.skipped + c.dropped > 0) << out;
    }
    // None of these texts yields a face: some have no faces at all, one has a face but no
    // vertices, and the last has a face whose second corner is a nan point; each load returns -1.
    const std::vector<std::string> empty = {"", "v 1 2 3\n", "f 1 2 3\n", "# nothing\n",
                                            "v 1 2 3\nv 1 2 nan\nv 0 0 0\nf 1 2 3\n"};
    for (const std::string& text : empty) {
        const std::string path = dir.file("empty.obj");
        writeFile(path, text);
        Mesh mesh;
        // Captures stdout so the failure messages stay out of the test output.
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(path, mesh), -1) << text;
        testing::internal::GetCapturedStdout();
    }
}

TEST(ObjParser, ChecksTheExtension) {
    ObjParser parser;
    testing::internal::CaptureStdout();
    // The extension is compared without regard to case, and dots in directory names do not count.
    EXPECT_TRUE(parser.checkFileType("a.b/Model.OBJ"));
    EXPECT_FALSE(parser.checkFileType("model"));
    EXPECT_FALSE(parser.checkFileType("model.Stl"));
    // Without an extension the message names none; otherwise it quotes the extension in its
    // original case.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ObjParser: Unsupport File Type!\nObjParser: Unsupport File Type (Stl)!\n");
}

TEST(ObjParser, WritesTheText) {
    TempDir dir;
    const std::string path = dir.file("tri.obj");
    // Vertices pass through the matrix even when it is the identity: -0 + 0 is 0.
    auto a = makeTriangle({-0.0f, -1, 12.5f}, {1.0f / 3.0f, 1e-7f, 12345678.0f}, {0, 1, 0});
    auto b = makeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // A row-major translation by 2 along x.
    const Matrix4 move(1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    ProgressLog log;
    // The null entry writes nothing, and mesh b is written after being moved.
    ASSERT_EQ(save(path, {{a, Matrix4::identity}, {nullptr, move}, {b, move}}, &log), 0);
    // The vertices of all meshes come first, then the faces, numbered from 1 and continuing across
    // meshes, so b's face is 4 5 6. Floats are printed with enough digits to read back the same
    // value: 1/3 as 0.33333334 and 1e-7 as 1e-07.
    EXPECT_EQ(readFile(path), "# solid Kestrovane export OBJ\n"
                              "\n"
                              "# begin vertex\n"
                              "v 0 -1 12.5\n"
                              "v 0.33333334 1e-07 12345678\n"
                              "v 0 1 0\n"
                              "v 2 0 0\n"
                              "v 3 0 0\n"
                              "v 2 1 0\n"
                              "# end vertex\n"
                              "# begin facet\n"
                              "f 1 2 3\n"
                              "f 4 5 6\n"
                              "# end facet\n");
    log.expectRisingTo100();
}

TEST(ObjParser, MirrorSwapsCornersAndNumbersFollowEachMesh) {
    auto four = makeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The extra vertex is unused but still written, so the second mesh's numbers start at 5.
    four->vertices.push_back({9, 9, 9});
    auto five = makeCube();
    five->vertices.resize(5);
    // This mesh keeps five vertices and one face, 0 1 4.
    five->indices = {0, 1, 4};
    TempDir dir;
    const std::string path = dir.file("m.obj");
    // scaling(1, -1, 1) mirrors, so the face's last two corners swap: 0, 4, 1, shifted past the 4
    // earlier vertices and made 1-based, gives 5 9 6.
    ASSERT_EQ(save(path, {{four, Matrix4::identity}, {five, scaling(1, -1, 1)}}), 0);
    const std::string text = readFile(path);
    EXPECT_NE(text.find("f 1 2 3\nf 5 9 6\n"), std::string::npos) << text;
}

TEST(ObjParser, RoundTripsTheCube) {
    auto cube = makeCube(2.5f);
    TempDir dir;
    const std::string path = dir.file("cube.obj");
    // Saving and then loading keeps the vertex order, face indices and per-face normals exactly.
    ASSERT_EQ(save(path, single(cube)), 0);
    Mesh mesh;
    ASSERT_EQ(load(path, mesh), 0);
    EXPECT_EQ(mesh.vertices, cube->vertices);
    EXPECT_EQ(mesh.indices, cube->indices);
    EXPECT_EQ(mesh.normals, cube->normals);
}
