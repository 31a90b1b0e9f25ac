/*
 * Exercises QXMParser through wrappers that plug a ProgressLog in as the progress callback, and
 * through raw files built byte by byte. As the tests show, a file is a 16-byte magic, then vertex
 * and index counts as uint32, then 12-byte vertices and uint32 indices. save merges a list of
 * meshes, baking each matrix into its vertices; load checks sizes, indices and the extension,
 * returns 0 or -1, and prints its errors to stdout.
 */
#include "qxmesh/src/QXMParser.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

using namespace qxmesh;
using namespace qxtest;

namespace {

// The callback and its context are passed together only when a log is given; without one, both are
// null.
int save(const std::string& path, const MeshList& meshes, ProgressLog* log = nullptr) {
    return QXMParser().save(path, meshes, log ? &ProgressLog::record : nullptr, log);
}

// load takes the mesh before the path, the reverse of save.
int load(const std::string& path, Mesh& mesh, ProgressLog* log = nullptr) {
    return QXMParser().load(mesh, path, log ? &ProgressLog::record : nullptr, log);
}

// The counts are written as given rather than taken from the arrays, so a test can declare more or
// fewer items than actually follow.
std::string qxmBytes(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                     uint32_t vertexCount, uint32_t indexCount) {
    // The length argument keeps the two trailing NUL bytes, which the plain literal constructor
    // would drop.
    std::string bytes("#Quillmarch100\0\0", 16);
    appendRaw(bytes, vertexCount);
    appendRaw(bytes, indexCount);
    for (const Vector3& v : vertices)
        appendRaw(bytes, v);
    for (uint32_t i : indices)
        appendRaw(bytes, i);
    return bytes;
}

} // namespace

TEST(QXMParser, WritesTheCubeLayout) {
    TempDir dir;
    const std::string path = dir.file("cube.qxm");
    auto cube = makeCube(4.0f);
    ProgressLog log;
    ASSERT_EQ(save(path, single(cube), &log), 0);
    const std::string bytes = readFile(path);
    // 16 magic + 8 count bytes + 8 × 12 vertex bytes + 36 × 4 index bytes = 264, so vertices start
    // at 24 and indices at 24 + 96 = 120.
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("#Quillmarch100\0\0", 16));
    EXPECT_EQ(rawAt<uint32_t>(bytes, 16), 8u);
    EXPECT_EQ(rawAt<uint32_t>(bytes, 20), 36u);
    for (size_t v = 0; v < 8; ++v)
        EXPECT_EQ(rawAt<Vector3>(bytes, 24 + 12 * v), cube->vertices[v]);
    for (size_t i = 0; i < 36; ++i)
        EXPECT_EQ(rawAt<uint32_t>(bytes, 120 + 4 * i), cube->indices[i]);
    // Header, one vertex chunk, one index chunk, then the end.
    EXPECT_EQ(log.values, (std::vector<int>{9, 45, 100, 100}));
}

TEST(QXMParser, ReadWriteIsByteIdentical) {
    TempDir dir;
    auto cube = makeCube(1.5f);
    // -0.0 equals 0.0 as a float, so the value comparisons may not tell the two apart; the closing
    // byte comparison of the two files does.
    cube->vertices[3].x = -0.0f;
    cube->vertices[5].y = 1e-30f;
    cube->generateNormal();
    ASSERT_EQ(save(dir.file("a.qxm"), single(cube)), 0);
    auto mesh = std::make_shared<Mesh>();
    ASSERT_EQ(load(dir.file("a.qxm"), *mesh), 0);
    EXPECT_EQ(mesh->vertices, cube->vertices);
    EXPECT_EQ(mesh->indices, cube->indices);
    EXPECT_EQ(mesh->normals, cube->normals);
    ASSERT_EQ(save(dir.file("b.qxm"), single(mesh)), 0);
    EXPECT_EQ(readFile(dir.file("a.qxm")), readFile(dir.file("b.qxm")));
}

TEST(QXMParser, JoinsMeshesAndBakesMatrices) {
    auto a = makeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    a->vertices.push_back({5, 5, 5});
    auto b = makeTriangle({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    b->vertices.push_back({6, 6, 6});
    // A perspective row: every vertex is divided by w = 1 + z.
    const Matrix4 perspective(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1);
    TempDir dir;
    const std::string path = dir.file("two.qxm");
    // The null entry adds nothing. a's unused fourth vertex is kept, so b's triangle is indexed
    // from 4 and the result holds 8 vertices.
    ASSERT_EQ(save(path, {{a, Matrix4::identity}, {nullptr, Matrix4::identity}, {b, perspective}}),
              0);
    Mesh mesh;
    ASSERT_EQ(load(path, mesh), 0);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 4, 5, 6}));
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // b's (1, 0, 1) gets w = 1 + 1 = 2 under the perspective row, so it lands at (0.5, 0, 0.5).
    EXPECT_EQ(mesh.vertices[5], Vector3(0.5f, 0, 0.5f));
    const float r = 1.0f / 7.0f; // one reciprocal per vertex
    EXPECT_EQ(mesh.vertices[7], Vector3(6 * r, 6 * r, 6 * r));
}

TEST(QXMParser, MirroringMatrixSwapsCornersAndKeepsNormalsOutward) {
    auto cube = makeCube();
    TempDir dir;
    // Each matrix has an odd number of negative scale factors, so its determinant is negative; the
    // loaded faces must have their second and third indices swapped to stay outward.
    for (const Matrix4& mirror : {scaling(-1, 1, 1), scaling(1, 1, -2), scaling(-1, -1, -1)}) {
        const std::string path = dir.file("m.qxm");
        ASSERT_EQ(save(path, single(cube, mirror)), 0);
        Mesh mesh;
        ASSERT_EQ(load(path, mesh), 0);
        // The cube's centre, taken through the same mirror, is the reference point for the outward
        // test.
        const Vector3 centre = mirror * Vector3(0.5f, 0.5f, 0.5f);
        for (size_t f = 0; f < 12; ++f) {
            EXPECT_EQ(mesh.indices[3 * f], cube->indices[3 * f]);
            EXPECT_EQ(mesh.indices[3 * f + 1], cube->indices[3 * f + 2]);
            EXPECT_EQ(mesh.indices[3 * f + 2], cube->indices[3 * f + 1]);
            const Vector3 c =
                (mesh.vertices[mesh.indices[3 * f]] + mesh.vertices[mesh.indices[3 * f + 1]] +
                 mesh.vertices[mesh.indices[3 * f + 2]]) /
                3.0f;
            EXPECT_TRUE(isOutward(mesh.normals[f], c, centre)) << f;
        }
    }
}

TEST(QXMParser, MovesArraysInChunksOf500) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 1234; ++i)
        mesh->vertices.push_back({float(i), float(i % 7), 0.0f});
    // The last triangle starts at 1230, giving 411 triangles and 1233 indices.
    for (uint32_t i = 0; i + 2 < 1234; i += 3)
        mesh->indices.insert(mesh->indices.end(), {i, i + 1, i + 2});
    TempDir dir;
    ProgressLog written;
    // With 500 items per chunk, 1234 vertices split into 500 + 500 + 234 and 1233 indices into 500
    // + 500 + 233, three chunks each.
    ASSERT_EQ(save(dir.file("big.qxm"), single(mesh), &written), 0);
    // Header, 3 vertex chunks, 3 index chunks (1233 indices), end.
    EXPECT_EQ(written.values.size(), 1u + 3u + 3u + 1u);
    ProgressLog read;
    Mesh back;
    ASSERT_EQ(load(dir.file("big.qxm"), back, &read), 0);
    EXPECT_EQ(read.values.size(), 1u + 3u + 3u + 1u);
    EXPECT_EQ(read.values.back(), 100);
    EXPECT_EQ(back.vertices, mesh->vertices);
}

TEST(QXMParser, RefusesFilesThatDoNotHoldWhatTheyDeclare) {
    const auto cube = makeCube();
    const std::string good = qxmBytes(cube->vertices, cube->indices, 8, 36);
    std::string strangeMagic = good;
    strangeMagic.replace(0, 16, "something else!!");
    std::vector<uint32_t> beyond = cube->indices;
    // Index 8 is one past the cube's last vertex.
    beyond[17] = 8;
    struct Case {
        const char* name;
        std::string bytes;
        int result;
    };
    // The magic is not checked, since other leading bytes still load. The size must equal 24 + 12
    // × vertices + 4 × indices exactly, as the short, header-only and trailing-byte cases show.
    // Counts of 0xFFFFFFFF, an out-of-range index, and zero vertices or indices are refused too.
    const std::vector<Case> cases = {
        {"whole file", good, 0},
        {"other magic", strangeMagic, 0},
        {"one byte short", good.substr(0, good.size() - 1), -1},
        {"header only", good.substr(0, 24), -1},
        {"shorter than a header", good.substr(0, 10), -1},
        {"empty", "", -1},
        {"trailing byte", good + "x", -1},
        {"huge vertex count", qxmBytes(cube->vertices, cube->indices, 0xFFFFFFFF, 36), -1},
        {"huge index count", qxmBytes(cube->vertices, cube->indices, 8, 0xFFFFFFFF), -1},
        {"index beyond the vertices", qxmBytes(cube->vertices, beyond, 8, 36), -1},
        {"no vertices", qxmBytes({}, {}, 0, 0), -1},
        {"no indices", qxmBytes(cube->vertices, {}, 8, 0), -1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("case.qxm");
        writeFile(path, c.bytes);
        Mesh mesh;
        // Stdout is captured only to keep the parser's messages out of the test output; the text
        // is discarded.
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(path, mesh), c.result) << c.name;
        testing::internal::GetCapturedStdout();
        if (c.result == 0)
            expectSound(mesh);
    }
}

// A point that is no number costs the faces on it, not the file.
TEST(QXMParser, LeavesOutFacesOnUnusablePoints) {
    const auto cube = makeCube();
    struct Case {
        const char* name;
        size_t vertex;
        float value;
    };
    const Case cases[] = {
        {"not a number", 5, std::numeric_limits<float>::quiet_NaN()},
        {"infinite", 7, -std::numeric_limits<float>::infinity()},
        {"beyond a kilometre", 0, 3e6f},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector3> vertices = cube->vertices;
        vertices[c.vertex].y = c.value;
        // onIt counts the index occurrences of the altered vertex over all faces, which is the
        // number of faces expected to be dropped.
        size_t onIt = 0;
        for (size_t f = 0; f < cube->faceCount(); ++f)
            for (int k = 0; k < 3; ++k)
                onIt += cube->indices[3 * f + k] == c.vertex;
        const std::string path = dir.file("gap.qxm");
        writeFile(path, qxmBytes(vertices, cube->indices, 8, 36));
        Mesh mesh;
        // A named parser is used instead of the load helper so that report() can be read after
        // loading.
        QXMParser parser;
        int result = -1;
        printed([&] { result = parser.load(mesh, path, nullptr, nullptr); });
        ASSERT_EQ(result, 0);
        expectSound(mesh);
        EXPECT_EQ(parser.report().droppedFaces, onIt);
        EXPECT_EQ(mesh.faceCount(), 12 - onIt);
        // The unusable vertex itself is removed, leaving 7, and every remaining normal must be
        // non-degenerate.
        EXPECT_EQ(mesh.vertices.size(), 7u);
        for (const Vector3& n : mesh.normals)
            EXPECT_GT(n.length(), 0.5f);
    }
}

TEST(QXMParser, ChecksTheExtension) {
    TempDir dir;
    auto cube = makeCube();
    Mesh mesh;
    testing::internal::CaptureStdout();
    // The name must end in .qxm, so .qxm.tmp is refused with -1.
    EXPECT_EQ(save(dir.file("model.qxm.tmp"), single(cube)), -1);
    EXPECT_EQ(load(dir.file("missing.qxm"), mesh), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(
        out.find("File (" + dir.file("model.qxm.tmp") + ") Is Not QXM!\nNot valid qxm file\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("Fail to open qxm file(" + dir.file("missing.qxm") + ")\n"),
              std::string::npos);

    // The extension check ignores case, for save and load alike.
    ASSERT_EQ(save(dir.file("upper.QxM"), single(cube)), 0);
    EXPECT_EQ(load(dir.file("upper.QxM"), mesh), 0);
}
