// The application's model files turned into the closed meshes an engine reads.

#include "engine/program/src/ModelConverter.h"

#include "engine/program/src/SliceJob.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/SlcParser.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Matrix4.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

using namespace qxslicer;
using namespace qxtest;

namespace {

qxslicer::JobModel job(const std::string& path, JobModel::Format format = JobModel::Qxm) {
    JobModel model;
    model.path = path;
    model.format = format;
    return model;
}

// A square ring (a square with a square hole) on three layers of 0.5 mm.
qxmesh::slc_data_t ring() {
    qxmesh::slc_data_t slc;
    slc.minZ = 1.0f;
    slc.layerThickness = 0.5f;
    const qxmesh::slc_data_t::contour_t outer = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const qxmesh::slc_data_t::contour_t inner = {{3, 3}, {3, 7}, {7, 7}, {7, 3}};
    slc.layers.assign(3, {outer, inner});
    return slc;
}

TEST(ModelConverter, MeshesReachTheEngineShiftedAndWhole) {
    Workspace ws;
    writeBoxes(ws.file("cubes.qxm"), {box(0, 0, 0, 10, 10, 5), box(20, 0, 0, 30, 10, 8)});
    const ConvertedModel converted =
        convertModel(job(ws.file("cubes.qxm")), ws.file("cubes.stl"), qxmesh::Vector3(-5, 2, 0));
    EXPECT_EQ(converted.faces, 24u);
    EXPECT_FLOAT_EQ(converted.box.max.x, 30.0f); // in the plate's coordinates
    EXPECT_DOUBLE_EQ(converted.baseArea, 200.0);

    qxmesh::Mesh mesh;
    qxmesh::STLParser reader;
    ASSERT_EQ(reader.loadMesh(mesh, ws.file("cubes.stl"), nullptr), 0);
    mesh.updateBoundingBox();
    EXPECT_EQ(mesh.faceCount(), 24u);
    EXPECT_FLOAT_EQ(mesh.box.min.x, -5.0f);
    EXPECT_FLOAT_EQ(mesh.box.max.y, 12.0f);
    EXPECT_FLOAT_EQ(mesh.box.max.z, 8.0f);
    EXPECT_EQ(findSurfaceDefects(mesh).openEdges, 0u);
}

// A unit cube at the origin as a model file holds it, and the same cube
// with vertices of their own for every face.
void unitCube(qxmesh::Mesh& cube, qxmesh::Mesh& split) {
    Workspace ws;
    writeBoxes(ws.file("cube.qxm"), {box(0, 0, 0, 1, 1, 1)});
    loadQxmModel(ws.file("cube.qxm"), cube);
    for (uint32_t index : cube.indices) {
        split.indices.push_back(static_cast<uint32_t>(split.vertices.size()));
        split.vertices.push_back(cube.vertices[index]);
    }
}

TEST(ModelConverter, TheEngineReadsTheBytesTheMeshLibraryWrites) {
    // The engine's model file against the mesh library's writer of a user's
    // file, on coordinates where a sum could round or lose a sign: zeros of
    // either sign, the smallest and largest values a model holds, thirds.
    const float third = 1.0f / 3.0f;
    const struct {
        const char* name;
        Box box;
        qxmesh::Vector3 shift;
    } cases[] = {
        {"zeros", box(-0.0f, 0.0f, -0.0f, 1, 1, 1), qxmesh::Vector3(0, 0, 0)},
        {"zeros moved back", box(-0.0f, -0.0f, 0, 2, 2, 2), qxmesh::Vector3(-0.0f, -0.0f, 0)},
        {"thirds", box(-third, third, 0, 7 * third, 5 * third, 11 * third),
         qxmesh::Vector3(-110.1f, 109.9f, 0)},
        {"tiny", box(1e-7f, -1e-7f, 1e-7f, 0.2f, 0.3f, 0.1f), qxmesh::Vector3(-1e-7f, 1e-7f, 0)},
        {"far", box(-9999.875f, 4999.999f, 0, 9999.999f, 5000.125f, 3000.5f),
         qxmesh::Vector3(-0.001f, 0.001f, 0)},
    };
    Workspace ws;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBoxes(ws.file("model.qxm"), {c.box});
        // The mesh library writes every zero as +0: the file gets its -0 back.
        std::string file = readText(ws.file("model.qxm"));
        const float low[3] = {c.box.min.x, c.box.min.y, c.box.min.z};
        const float high[3] = {c.box.max.x, c.box.max.y, c.box.max.z};
        for (std::size_t i = 0; i < 8 * 3; ++i) {
            const std::size_t axis = i % 3;
            const bool far = (i / 3 >> axis & 1) != 0; // the corners' order in the file
            const float value = far ? high[axis] : low[axis];
            if (value == 0.0f && std::signbit(value)) {
                std::memcpy(&file[sizeof(qxmesh::QXMHeader) + 4 * i], &value, sizeof(value));
            }
        }
        writeText(ws.file("model.qxm"), file);
        convertModel(job(ws.file("model.qxm")), ws.file("engine.stl"), c.shift);
        auto mesh = std::make_shared<qxmesh::Mesh>();
        loadQxmModel(ws.file("model.qxm"), *mesh);
        qxmesh::Matrix4 move = qxmesh::Matrix4::identity;
        move.m[0][3] = c.shift.x;
        move.m[1][3] = c.shift.y;
        qxmesh::STLParser writer;
        ASSERT_EQ(writer.saveMesh(ws.file("user.stl"), {{mesh, move}}, true, nullptr), 0);
        const std::string engine = readText(ws.file("engine.stl"));
        const std::string user = readText(ws.file("user.stl"));
        ASSERT_EQ(engine.size(), 84u + 12u * 50u);
        ASSERT_EQ(user.size(), engine.size());
        // The title's time may differ by a second; the count and the facets may not.
        EXPECT_EQ(engine.substr(0, 25), user.substr(0, 25));
        EXPECT_TRUE(engine.compare(80, std::string::npos, user, 80, std::string::npos) == 0);
    }
}

TEST(ModelConverter, OpenEdgesAreCountedOverRepeatedVertices) {
    // A cube whose faces each have vertices of their own is still closed.
    qxmesh::Mesh cube;
    qxmesh::Mesh split;
    unitCube(cube, split);
    EXPECT_EQ(findSurfaceDefects(split).openEdges, 0u);
    // Without its last side the rim of the hole is open; the side's own
    // diagonal is simply gone.
    split.indices.resize(split.indices.size() - 6);
    EXPECT_EQ(findSurfaceDefects(split).openEdges, 4u);
    // A face without area opens nothing.
    cube.indices.insert(cube.indices.end(), {0, 0, 1});
    EXPECT_EQ(findSurfaceDefects(cube).openEdges, 0u);
}

TEST(ModelConverter, RepeatedVerticesAtZeroOfEitherSignAreOne) {
    // A cube at the origin whose faces each have vertices of their own,
    // every other copy of a zero written as -0: the same point all the same.
    qxmesh::Mesh cube;
    qxmesh::Mesh split;
    unitCube(cube, split);
    for (std::size_t i = 0; i < split.vertices.size(); i += 2) {
        qxmesh::Vector3& v = split.vertices[i];
        for (float* c : {&v.x, &v.y, &v.z}) {
            *c = *c == 0.0f ? -0.0f : *c;
        }
    }
    SurfaceDefects found = findSurfaceDefects(split);
    EXPECT_EQ(found.openEdges, 0u);
    EXPECT_EQ(found.reversedEdges, 0u);
    // One face turned: its three edges run the way its neighbours' do.
    std::swap(split.indices[1], split.indices[2]);
    found = findSurfaceDefects(split);
    EXPECT_EQ(found.openEdges, 0u);
    EXPECT_EQ(found.reversedEdges, 3u);
}

double volume(const qxmesh::Mesh& mesh) {
    double sum = 0.0;
    for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        sum += a.dotProduct(b.crossProduct(c)) / 6.0;
    }
    return sum;
}

// Downloaded models often have a few holes or turned faces: they are mended
// and sliced, and the job says what was done.
TEST(ModelConverter, SmallDefectsAreMendedAndSaid) {
    const int n = 20;
    std::vector<float> xyz;
    std::vector<uint32_t> closed;
    gridBox(box(0, 0, 0, 20, 20, 20), n, xyz, closed);

    // A hundred squares apart from each other cut out of the top: 400 open edges.
    std::vector<uint32_t> holes;
    const std::size_t top = 2 * std::size_t(n) * n * 3; // the second side's first index
    for (std::size_t f = 0; f < closed.size() / 3; ++f) {
        const std::size_t square = f / 2 % (n * n);
        const bool onTop = f * 3 >= top && f * 3 < 2 * top;
        if (onTop && square % 2 == 0 && square / n % 2 == 0) {
            continue;
        }
        holes.insert(holes.end(), closed.begin() + 3 * f, closed.begin() + 3 * f + 3);
    }
    // Every tenth face turned.
    std::vector<uint32_t> turned = closed;
    for (std::size_t f = 0; f < turned.size() / 3; f += 10) {
        std::swap(turned[3 * f + 1], turned[3 * f + 2]);
    }

    const struct {
        const char* name;
        const std::vector<uint32_t>& indices;
        std::size_t open;
        bool reversed;
        const char* said;
    } cases[] = {
        {"holes", holes, 400, false, " had 400 open edges and 0 edges"},
        {"turned", turned, 0, true, " had 0 open edges and "},
        {"closed", closed, 0, false, nullptr},
    };
    Workspace ws;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ws.file(std::string(c.name) + ".qxm");
        writeQxm(path, xyz, c.indices);
        qxmesh::Mesh raw;
        loadQxmModel(path, raw);
        const SurfaceDefects found = findSurfaceDefects(raw);
        EXPECT_EQ(found.openEdges, c.open);
        EXPECT_EQ(found.reversedEdges > 0, c.reversed);

        const ConvertedModel converted =
            convertModel(job(path), ws.file("out.stl"), qxmesh::Vector3());
        if (c.said) {
            EXPECT_NE(converted.warning.find(c.said), std::string::npos) << converted.warning;
        } else {
            EXPECT_EQ(converted.warning, "");
        }
        qxmesh::Mesh mended;
        qxmesh::STLParser reader;
        ASSERT_EQ(reader.loadMesh(mended, ws.file("out.stl"), nullptr), 0);
        const SurfaceDefects left = findSurfaceDefects(mended);
        EXPECT_EQ(left.openEdges, 0u);
        EXPECT_EQ(left.reversedEdges, 0u);
        EXPECT_NEAR(std::fabs(volume(mended)), 8000.0, 1.0);
    }
}

TEST(ModelConverter, ContoursBecomeClosedSlabsPerLayer) {
    qxmesh::Mesh mesh;
    slcToPrisms(ring(), mesh);
    EXPECT_EQ(findSurfaceDefects(mesh).openEdges, 0u);
    mesh.updateBoundingBox();
    EXPECT_FLOAT_EQ(mesh.box.min.z, 1.0f);
    EXPECT_FLOAT_EQ(mesh.box.max.z, 2.5f);
    EXPECT_FLOAT_EQ(mesh.box.max.x, 10.0f);
    // Per slab: 8 wall quads and a cap of 8 triangles above and below.
    EXPECT_EQ(mesh.faceCount(), 3u * (16 + 8 + 8));
    // No face covers the hole: every cap triangle lies outside the inner square.
    for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        const qxmesh::Vector3 centre = (a + b + c) * (1.0f / 3.0f);
        EXPECT_FALSE(centre.x > 3 && centre.x < 7 && centre.y > 3 && centre.y < 7) << "face " << f;
    }

    Workspace ws;
    ASSERT_EQ(qxmesh::SlcParser::saveSlc(ws.file("ring.slc"), ring(), qxmesh::Matrix4::identity,
                                         nullptr, nullptr),
              0);
    const ConvertedModel converted = convertModel(job(ws.file("ring.slc"), JobModel::Slc),
                                                  ws.file("ring.stl"), qxmesh::Vector3());
    EXPECT_EQ(converted.faces, mesh.faceCount());
}

TEST(ModelConverter, UnusableModelsAreRefusedWithTheirReason) {
    Workspace ws;
    writeBoxes(ws.file("cube.qxm"), {box(0, 0, 0, 1, 1, 1)});
    const std::string cube = readText(ws.file("cube.qxm"));
    writeText(ws.file("empty.qxm"), cube.substr(0, 16) + std::string(8, '\0'));
    writeText(ws.file("cut.qxm"), cube.substr(0, cube.size() - 5));
    writeText(ws.file("short.qxm"), cube.substr(0, 10));
    writeText(ws.file("odd.qxm"), cube.substr(0, 20) + std::string("\x23\0\0\0", 4));
    writeText(ws.file("cut.slc"), "-SLCVER 2.0 -UNIT MM -TYPE PART \r\n\x1a");
    writeBoxes(ws.file("flat.qxm"), {box(0, 0, 0, 10, 10, 0)});
    const struct {
        JobModel model;
        const char* reason;
    } cases[] = {
        {job(ws.file("none.qxm")), "not found"},
        {job(ws.file("empty.qxm")), "no triangles"},
        {job(ws.file("cut.qxm")), "damaged"},
        {job(ws.file("short.qxm")), "damaged"},
        {job(ws.file("odd.qxm")), "damaged"},
        {job(ws.file("flat.qxm")), "encloses no volume"},
        {job(ws.file("none.slc"), JobModel::Slc), "not found"},
        {job(ws.file("cut.slc"), JobModel::Slc), "contour file"},
    };
    for (const auto& c : cases) {
        try {
            convertModel(c.model, ws.file("out.stl"), qxmesh::Vector3());
            ADD_FAILURE() << "accepted " << c.model.path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(ModelConverter, BoxesAreClosed) {
    Workspace ws;
    ASSERT_TRUE(writeBoxMesh(ws.file("box.stl"), box(-1, -2, 3, 4, 5, 6)));
    qxmesh::Mesh mesh;
    qxmesh::STLParser reader;
    ASSERT_EQ(reader.loadMesh(mesh, ws.file("box.stl"), nullptr), 0);
    EXPECT_EQ(mesh.faceCount(), 12u);
    EXPECT_EQ(findSurfaceDefects(mesh).openEdges, 0u);
    // Outward: the normal of the lowest face points down.
    mesh.generateNormal();
    for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        if (a.z == 3 && b.z == 3 && c.z == 3) {
            EXPECT_LT(mesh.normals[f].z, 0.0f);
        }
    }
    EXPECT_FALSE(writeBoxMesh(ws.file("no/such/folder/box.stl"), box(0, 0, 0, 1, 1, 1)));
}

} // namespace
