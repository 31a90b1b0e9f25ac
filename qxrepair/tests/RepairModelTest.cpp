#include "qxrepair/src/core/RepairModel.h"

#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/CorpusMeshes.h"
#include "support/DefectCensus.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qxrepair {
namespace {

using test::edgeStats;
using test::makeGridCube;
using test::makeMesh;
using test::withoutFaces;

void recordProgress(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

const std::vector<int> kFullProgress = {10, 20, 30, 40, 50, 60, 100};

struct Result {
    int code = 0;
    std::vector<int> progress;
    _s_mesh_data out;
};

Result repair(const _s_mesh_data& mesh, bool withCallback = true) {
    Result r;
    RepairModel model(mesh);
    r.code = model.repairAuto(r.out, withCallback ? &recordProgress : nullptr, &r.progress);
    return r;
}

// The record with `extra` appended, its indices shifted past the record's
// vertices and its x moved by `offsetX`.
_s_mesh_data plus(_s_mesh_data mesh, const _s_mesh_data& extra, float offsetX) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size() / 3);
    for (size_t i = 0; i < extra.vertices.size(); ++i)
        mesh.vertices.push_back(extra.vertices[i] + (i % 3 == 0 ? offsetX : 0.0f));
    for (const uint32_t index : extra.indices)
        mesh.indices.push_back(base + index);
    mesh.normals.assign(mesh.indices.size(), 0.0f);
    return mesh;
}

// Every pair of faces (one side of a grid cube of one quad per side) gets
// four vertices of its own, as an OBJ export with a normal per side has it.
_s_mesh_data verticesPerSide(const _s_mesh_data& cube) {
    _s_mesh_data out;
    for (size_t side = 0; side * 6 < cube.indices.size(); ++side) {
        std::vector<uint32_t> own; // input vertex -> new vertex, this side only
        for (size_t i = side * 6; i < side * 6 + 6; ++i) {
            const uint32_t v = cube.indices[i];
            auto at = std::find(own.begin(), own.end(), v);
            if (at == own.end()) {
                own.push_back(v);
                at = own.end() - 1;
                out.vertices.insert(out.vertices.end(), cube.vertices.begin() + 3 * v,
                                    cube.vertices.begin() + 3 * v + 3);
            }
            out.indices.push_back(static_cast<uint32_t>(out.vertices.size() / 3 - own.size()) +
                                  static_cast<uint32_t>(at - own.begin()));
        }
    }
    out.normals.assign(out.indices.size(), 0.0f);
    return out;
}

_s_mesh_data reversedAtRandom(_s_mesh_data mesh, uint32_t seed) {
    test::reverseFaces(mesh, seed, 0.1f);
    return mesh;
}

_s_mesh_data withFaceReversed(_s_mesh_data mesh, size_t face) {
    std::swap(mesh.indices[3 * face + 1], mesh.indices[3 * face + 2]);
    return mesh;
}

TEST(RepairModelFixtures, RepairsSmallMeshes) {
    const _s_mesh_data cube = makeGridCube(2); // 26 vertices, 48 faces
    _s_mesh_data torus;
    test::appendTorus(torus, 24, 12);
    // A square pyramid: the base faces down, the four sides out.
    const _s_mesh_data pyramid = makeMesh({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5f, 0.5f, 1},
                                          {0, 2, 1, 0, 3, 2, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4});
    const _s_mesh_data fan = makeMesh({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1},
                                      {0, 1, 2, 0, 2, 3, 0, 3, 4}); // open, 3 faces
    _s_mesh_data inverted = cube;
    test::reverseFaces(inverted, 1, 2.0f);
    // Faces 0 and 1 make one quad of the first side: a square hole.
    struct Case {
        const char* name;
        _s_mesh_data mesh;
        size_t faces; // faces in the result
    };
    const std::vector<Case> cases = {
        {"lone triangle is removed", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}), 0},
        {"tetrahedron is kept",
         makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}), 4},
        {"closed pyramid is kept", pyramid, 6},
        {"closed pyramid beside a cube is kept", plus(cube, pyramid, 5.0f), 54},
        {"open three-face fragment beside a cube is removed", plus(cube, fan, 5.0f), 48},
        {"only face degenerate", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 1}), 0},
        {"closed cube is kept", cube, 48},
        {"missing triangle is closed", withoutFaces(cube, {5}), 48},
        {"square hole gets two faces", withoutFaces(cube, {0, 1}), 48},
        {"two square holes at one corner", withoutFaces(cube, {0, 1, 6, 7}), 48},
        {"cube with its own vertices on every side", verticesPerSide(makeGridCube(1)), 12},
        {"cube with one face reversed and one hole",
         withoutFaces(withFaceReversed(cube, 20), {0, 1}), 48},
        {"cube wound inside out is turned outward", inverted, 48},
        {"cube sphere with a tenth of its faces reversed",
         reversedAtRandom(makeGridCube(16, true), 7), 3072},
        {"torus with a tenth of its faces reversed", reversedAtRandom(torus, 3), 576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = repair(c.mesh);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.progress, kFullProgress);
        EXPECT_EQ(r.out.vertices, c.mesh.vertices);
        EXPECT_EQ(r.out.indices.size(), 3 * c.faces);
        EXPECT_EQ(r.out.normals.size(), 3 * c.faces);
        if (c.faces > 0) {
            EXPECT_TRUE(test::closedAndConsistent(r.out));
            EXPECT_GT(test::signedVolume(r.out), 0.0);
        }
    }
}

// What the model check sees in the repair data of a record: edges of more
// than two faces, edges whose two faces run them the same way, open edges.
struct EdgeDefects {
    size_t overShared = 0;
    size_t wronglyWound = 0;
    size_t open = 0;
};

EdgeDefects edgeDefects(const _s_mesh_data& mesh) {
    auto data = test::buildQuietly(mesh);
    data->detectErrEdge();
    EdgeDefects d;
    d.overShared = data->threeFaceEdges.size() + data->overSharedEdges.size();
    d.open = data->boundaryEdges.size();
    for (const Edge* e : data->edges) {
        if (e->isDeleted() || e->faceCount() != 2)
            continue;
        const auto runsUp = [&](uint32_t fid) {
            const int* v = data->faces[fid]->v;
            for (int k = 0; k < 3; ++k)
                if (v[k] == e->v[0])
                    return v[(k + 1) % 3] == e->v[1];
            return false;
        };
        d.wronglyWound += runsUp(e->adjFaces[0]) == runsUp(e->adjFaces[1]);
    }
    return d;
}

// Edges of two faces that run them the same way, counted on the record's
// own index triples: the input as the user's file has it, before the repair
// data's construction winds its shells alike.
size_t wronglyWoundInRecord(const _s_mesh_data& mesh) {
    struct Side {
        uint64_t pair;
        bool up;
        bool operator<(const Side& o) const { return pair < o.pair; }
    };
    std::vector<Side> sides;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = mesh.indices[i + k];
            const uint32_t b = mesh.indices[i + (k + 1) % 3];
            sides.push_back({uint64_t(std::min(a, b)) << 32 | std::max(a, b), a < b});
        }
    }
    std::sort(sides.begin(), sides.end());
    size_t wrong = 0;
    for (size_t i = 0; i < sides.size();) {
        size_t j = i + 1;
        while (j < sides.size() && sides[j].pair == sides[i].pair)
            ++j;
        wrong += j - i == 2 && sides[i].up == sides[i + 1].up;
        i = j;
    }
    return wrong;
}

// A band of `n` quads with a half twist: one side only, so no winding of
// its faces agrees across every edge (one edge always disagrees).
_s_mesh_data moebius(int n, float ringRadius, float halfWidth, float offsetX) {
    _s_mesh_data m;
    const float pi = 3.14159265f;
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * pi * float(i) / float(n);
        const float cx = ringRadius * std::cos(t), cy = ringRadius * std::sin(t);
        // The band's direction turns by half the ring angle, in the plane of
        // the radius and z.
        const float dr = halfWidth * std::cos(t / 2), dz = halfWidth * std::sin(t / 2);
        for (float side : {-1.0f, 1.0f}) {
            m.vertices.push_back(offsetX + cx + side * dr * std::cos(t));
            m.vertices.push_back(cy + side * dr * std::sin(t));
            m.vertices.push_back(side * dz);
        }
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t a = uint32_t(2 * i), b = a + 1;
        uint32_t c = uint32_t(2 * ((i + 1) % n)), d = c + 1;
        if (i == n - 1)
            std::swap(c, d); // the half twist
        m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
    m.normals.assign(m.indices.size(), 0.0f);
    return m;
}

// A scan: an open surface with ragged holes and patches wound either way.
_s_mesh_data scannedLike() {
    _s_mesh_data scanned = makeGridCube(24, true);
    test::punchDiscs(scanned, 5, 25, 0.5f, 2.0f);
    test::reverseFaces(scanned, 9, 0.05f);
    return scanned;
}

// Filling holes between vertices that almost but not quite meet used to add
// faces onto edges that then had three (an exporter's unwelded file: none
// before the repair, a few dozen after), and a scan with a few places no
// winding can agree on must not come out with more of them. The repair ends
// with normal unification and takes such filling faces out again rather than
// end with more defects of a kind than the model check found in the input;
// the result's own windings (not only those its rebuilt repair data would
// give) are counted too.
TEST(RepairModelFixtures, EndsWithNoMoreOverSharedOrDisagreeingEdgesThanItStarted) {
    // An exporter's vertex per face corner, a few of them off by a hair so
    // that they no longer meet, some faces wound the wrong way.
    _s_mesh_data unwelded = makeGridCube(20, true);
    test::punchHoles(unwelded, 12, 30, 3, 40);
    test::reverseFaces(unwelded, 8, 0.02f);
    test::separateVertices(unwelded);
    for (size_t i = 0; i < unwelded.vertices.size(); i += 37)
        unwelded.vertices[i] += 1e-4f;
    // About 2,700 faces of an unwelded sphere with holes, 1e-5 off.
    _s_mesh_data small = makeGridCube(15, true);
    test::punchHoles(small, 6, 16, 3, 40);
    test::separateVertices(small);
    for (size_t i = 6; i < small.vertices.size(); i += 37)
        small.vertices[i] += 1e-5f;
    // A scan with three one-sided bands beside it.
    _s_mesh_data twisted = scannedLike();
    for (int k = 0; k < 3; ++k)
        twisted =
            plus(twisted, moebius(20, 1.0f, 0.3f + 0.05f * float(k), 0.0f), 4.0f + 3.0f * float(k));
    const _s_mesh_data scanned = scannedLike();
    struct Case {
        const char* what;
        const _s_mesh_data& mesh;
        size_t minWrong; // wrongly wound edges the model check finds in the input
    };
    const Case cases[] = {{"unwelded", unwelded, 0},
                          {"unwelded, 2,700 faces", small, 0},
                          {"scanned", scanned, 0},
                          {"scanned with one-sided bands", twisted, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EdgeDefects before = edgeDefects(c.mesh);
        EXPECT_GE(before.wronglyWound, c.minWrong);
        const Result r = repair(c.mesh);
        ASSERT_EQ(r.code, 0);
        const EdgeDefects after = edgeDefects(r.out);
        EXPECT_LE(after.overShared, before.overShared);
        EXPECT_LE(after.wronglyWound, before.wronglyWound);
        EXPECT_LE(wronglyWoundInRecord(r.out), before.wronglyWound);
        EXPECT_LT(after.open, before.open);
    }
}

// The repair ends with the windings unified: meshes whose files have patches
// wound the wrong way (counted on the input's own triples, which the model
// check cannot see once the repair data has wound its shells) come out with
// every edge of two faces run both ways.
TEST(RepairModelFixtures, PatchesWoundTheWrongWayComeOutUnified) {
    _s_mesh_data closed = makeGridCube(16, true);
    test::reverseFaces(closed, 3, 0.1f);
    const _s_mesh_data scanned = scannedLike();
    for (const _s_mesh_data* mesh : std::vector<const _s_mesh_data*>{&closed, &scanned}) {
        SCOPED_TRACE(mesh == &closed ? "closed" : "scanned");
        ASSERT_GT(wronglyWoundInRecord(*mesh), 100u);
        const Result r = repair(*mesh);
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(wronglyWoundInRecord(r.out), 0u);
        EXPECT_EQ(edgeDefects(r.out).wronglyWound, 0u);
    }
    EXPECT_TRUE(test::closedAndConsistent(repair(closed).out));
}

// Meshes shaped like the files users repair, each made from a few seeds: no
// part comes out with more open, over-shared or wrongly wound edges than it
// came in with (edges as a slicer sees them, between vertices at distinct
// positions), no face the repair adds gives a vertex pair a third face, no
// part had to be given back, and where holes can be closed most of them are.
// Two of them are reduced copies of files that came out worse before: a CAD
// part with an inner wall and small holes beside the wall's rim, where the
// filling put faces onto edges of three, and a scan with patches wound either
// way, duplicated faces and ribbons merged onto it.
TEST(RepairModelCorpus, NoPartComesOutWorse) {
    struct Shape {
        const char* name;
        _s_mesh_data (*make)(uint32_t seed);
        bool closesHoles; // at least half the open edges go
    };
    const Shape shapes[] = {
        {"open scan with many holes",
         [](uint32_t seed) {
             _s_mesh_data m = test::makeHeightField(40, 3.0f);
             test::punchDiscs(m, seed, 12, 0.3f, 1.2f);
             test::punchHoles(m, seed, 30, 1, 6);
             return m;
         },
         true},
        {"unwelded export with T-junctions",
         [](uint32_t seed) {
             _s_mesh_data m = test::makeBoxWithTJunctions(8);
             test::punchHoles(m, seed, 6, 1, 4);
             test::separateVertices(m);
             test::nudgeCoordinates(m, seed % 3, 37, 1e-4f);
             return m;
         },
         true},
        {"scattered reversed facets",
         [](uint32_t seed) {
             _s_mesh_data m = makeGridCube(14, true);
             test::punchHoles(m, seed, 10, 1, 12);
             test::reverseFaces(m, seed, 0.15f);
             return m;
         },
         true},
        {"over-shared edges from duplicated faces",
         [](uint32_t seed) {
             _s_mesh_data m = makeGridCube(14, true);
             test::punchHoles(m, seed, 10, 1, 8);
             test::duplicateFaces(m, seed, 20);
             return m;
         },
         true},
        {"band with a half twist beside a scan",
         [](uint32_t seed) {
             _s_mesh_data scan = test::makeHeightField(24, 2.0f);
             test::punchHoles(scan, seed, 8, 1, 6);
             _s_mesh_data band = test::makeTwistedBand(40, 4, 30.0f);
             test::punchHoles(band, seed, 2, 1, 3);
             return test::joined(scan, band);
         },
         false},
        {"CAD part with an inner wall and small holes",
         [](uint32_t seed) {
             _s_mesh_data m = test::makeBoxWithWall(12);
             test::punchHoles(m, seed, 16, 1, 3);
             return m;
         },
         true},
        {"scan with mixed winding",
         [](uint32_t seed) {
             _s_mesh_data m = test::makeHeightField(36, 2.5f);
             test::addBridges(m, 36, seed, 6);
             test::reversePatches(m, seed, 6, 10, 80);
             test::duplicateFaces(m, seed, 12);
             test::punchHoles(m, seed, 24, 1, 6);
             return m;
         },
         true},
    };
    // Among these seeds are meshes where a part once came out worse: a hole
    // closed into a floating patch, a band's windings disagreeing more.
    const uint32_t seeds[] = {1, 2, 9, 10, 37};
    for (const Shape& shape : shapes) {
        for (const uint32_t seed : seeds) {
            SCOPED_TRACE(std::string(shape.name) + " seed " + std::to_string(seed));
            const _s_mesh_data mesh = shape.make(seed);
            testing::internal::CaptureStdout();
            RepairModel model(mesh);
            _s_mesh_data out;
            const int code = model.repairAuto(out, nullptr, nullptr);
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(code, 0);
            EXPECT_TRUE(test::noPartWorse(mesh, out));
            EXPECT_TRUE(test::noPartWorse(mesh, out, test::Vertices::ByIndex));
            EXPECT_EQ(test::newFacesOnCrowdedPairs(mesh, out), 0u);
            EXPECT_EQ(model.partsGivenBack(), 0);
            const size_t openBefore = test::defectCensus(mesh).total().open;
            ASSERT_GT(openBefore, 0u);
            if (shape.closesHoles) {
                EXPECT_LE(2 * test::defectCensus(out).total().open, openBefore);
            }
        }
    }
}

// A CAD export writes each flat side of a part on vertices of its own; the
// repair joins them where they meet. Its result is weighed against the sides
// that went into it, summed, as the file gave them: where the joining puts a
// third face on an edge (a box's inner wall, whose rim the file left open on
// every side) the part comes back as it came in, on its own vertices, and
// is counted; where the joining only closes the seams, the part keeps its
// repair.
TEST(RepairModelFixtures, PiecesTheRepairJoinsAreWeighedAsTheFileGaveThem) {
    struct Case {
        const char* name;
        _s_mesh_data mesh;
        bool givenBack;
    };
    std::vector<Case> cases = {
        {"box with an inner wall", test::makeBoxWithWall(6), true},
        {"box", makeGridCube(6), false},
    };
    auto facesOf = [](const _s_mesh_data& mesh) {
        // Each face from its smallest index on, so that the winding counts.
        std::vector<std::vector<uint32_t>> faces;
        for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
            std::vector<uint32_t> face(mesh.indices.begin() + std::ptrdiff_t(f),
                                       mesh.indices.begin() + std::ptrdiff_t(f + 3));
            std::rotate(face.begin(), std::min_element(face.begin(), face.end()), face.end());
            faces.push_back(face);
        }
        std::sort(faces.begin(), faces.end());
        return faces;
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::punchHoles(c.mesh, 3, 4, 1, 3);
        test::separatePlanes(c.mesh);
        ASSERT_EQ(test::defectCensus(c.mesh, test::Vertices::ByIndex).total().overShared, 0u);
        testing::internal::CaptureStdout();
        RepairModel model(c.mesh);
        _s_mesh_data out;
        const int code = model.repairAuto(out, nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(test::noPartWorse(c.mesh, out, test::Vertices::ByIndex));
        EXPECT_TRUE(test::noPartWorse(c.mesh, out));
        EXPECT_EQ(model.partsGivenBack(), c.givenBack ? 1 : 0);
        if (c.givenBack)
            EXPECT_EQ(facesOf(out), facesOf(c.mesh));
        else
            EXPECT_TRUE(test::closedAndConsistent(out));
    }
}

TEST(RepairModelFixtures, ClosedMeshComesBackUnchangedButForOrder) {
    const _s_mesh_data cube = makeGridCube(3);
    const Result r = repair(cube);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.out.vertices, cube.vertices);
    // Same faces with the same windings; the order is the construction order.
    auto sortedFaces = [](const std::vector<uint32_t>& idx) {
        std::vector<std::vector<uint32_t>> faces;
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            faces.push_back({idx[i], idx[i + 1], idx[i + 2]});
        std::sort(faces.begin(), faces.end());
        return faces;
    };
    EXPECT_EQ(sortedFaces(r.out.indices), sortedFaces(cube.indices));
    // Normals are computed from the vertices: the first side faces +x.
    for (size_t i = 0; i + 2 < r.out.normals.size(); i += 3) {
        const float len = r.out.normals[i] * r.out.normals[i] +
                          r.out.normals[i + 1] * r.out.normals[i + 1] +
                          r.out.normals[i + 2] * r.out.normals[i + 2];
        EXPECT_NEAR(len, 1.0f, 1e-5f);
    }
}

// A record handed over to be used up comes back empty, built or not, and
// the repair is the one of a record that was only read.
TEST(RepairModelFixtures, ARecordUsedUpRepairsTheSameAndComesBackEmpty) {
    _s_mesh_data holed = makeGridCube(8, true);
    test::punchHoles(holed, 6, 5, 1, 12);
    struct Case {
        const char* name;
        _s_mesh_data mesh;
        int code;
    };
    const std::vector<Case> cases = {
        {"cube sphere with holes", holed, 0},
        {"index beyond the vertices", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 3}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result read = repair(c.mesh);
        _s_mesh_data handed = c.mesh;
        testing::internal::CaptureStdout();
        RepairModel model(std::move(handed));
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(handed.vertices.empty());
        EXPECT_TRUE(handed.normals.empty());
        EXPECT_TRUE(handed.indices.empty());
        _s_mesh_data out;
        ASSERT_EQ(model.repairAuto(out, nullptr, nullptr), c.code);
        EXPECT_EQ(out.vertices, read.out.vertices);
        EXPECT_EQ(out.indices, read.out.indices);
        EXPECT_EQ(out.normals, read.out.normals);
    }
}

TEST(RepairModelHostile, BadRecordsGiveMinusOneOrNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        _s_mesh_data mesh;
        int code;
    };
    const std::vector<Case> cases = {
        {"empty record", _s_mesh_data(), -1},
        {"vertices only", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {}), -1},
        {"index equal to the vertex count", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 3}), -1},
        {"huge index", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 0xffffffffu}), -1},
        {"indices without vertices", makeMesh({}, {0, 1, 2}), -1},
        {"all faces degenerate", makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 2, 2, 2, 1, 0, 1}),
         0},
        {"all faces on one point", makeMesh({1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 2, 1, 0}), 0},
        {"not-a-number coordinates", makeMesh({nan, 0, 0, 1, nan, 0, 0, 1, inf}, {0, 1, 2}), 0},
        {"incomplete trailing triple", makeMesh({0, 0, 0, 1, 0, 0, 0, 1}, {0, 1}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        r.out.vertices = {7.0f};
        r.out.indices = {9u};
        RepairModel model(c.mesh);
        r.code = model.repairAuto(r.out, &recordProgress, &r.progress);
        EXPECT_EQ(r.code, c.code);
        if (c.code == -1) {
            EXPECT_EQ(model.data(), nullptr);
            EXPECT_TRUE(r.progress.empty());
            EXPECT_EQ(r.out.vertices, std::vector<float>{7.0f}); // untouched
            EXPECT_EQ(r.out.indices, std::vector<uint32_t>{9u});
        } else {
            EXPECT_EQ(r.progress, kFullProgress);
            EXPECT_EQ(r.out.vertices.size(), c.mesh.vertices.size() / 3 * 3);
            EXPECT_TRUE(r.out.indices.empty());
        }
    }
}

TEST(RepairModelHostile, DegenerateGeometryInsideAClosedMeshDoesNotBreakTheRepair) {
    // Collapse a few vertices of a cube sphere onto their neighbours and into
    // not-a-number, then punch holes: the repair must still run to the end.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        _s_mesh_data mesh = makeGridCube(8, true);
        test::punchHoles(mesh, seed, 4, 3, 30);
        for (size_t v = seed; v < 40; v += 7)
            for (int k = 0; k < 3; ++k)
                mesh.vertices[3 * v + size_t(k)] = mesh.vertices[3 * (v + 1) + size_t(k)];
        mesh.vertices[3 * 50] = std::numeric_limits<float>::quiet_NaN();
        const Result r = repair(mesh);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.progress, kFullProgress);
        EXPECT_EQ(r.out.vertices.size(), mesh.vertices.size());
        for (const uint32_t i : r.out.indices)
            EXPECT_LT(i, mesh.vertices.size() / 3);
    }
}

TEST(RepairModelHostile, BrokenGeometryAroundHolesRunsToTheEnd) {
    // Whole meshes of bad numbers or repeated faces, with holes punched in, so
    // that every step meets them: each repair ends with 0, the input's
    // vertices and faces that index them.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(_s_mesh_data& mesh, float nan, float inf);
    };
    const std::vector<Case> cases = {
        {"every coordinate not a number",
         [](_s_mesh_data& m, float nan, float) {
             std::fill(m.vertices.begin(), m.vertices.end(), nan);
         }},
        {"every coordinate infinite",
         [](_s_mesh_data& m, float, float inf) {
             std::fill(m.vertices.begin(), m.vertices.end(), inf);
         }},
        {"every vertex on one point",
         [](_s_mesh_data& m, float, float) {
             std::fill(m.vertices.begin(), m.vertices.end(), 1.0f);
         }},
        {"coordinates that overflow products",
         [](_s_mesh_data& m, float, float) {
             for (float& c : m.vertices)
                 c *= 1e37f;
         }},
        {"every face twice",
         [](_s_mesh_data& m, float, float) {
             const std::vector<uint32_t> once = m.indices;
             m.indices.insert(m.indices.end(), once.begin(), once.end());
             m.normals.resize(m.indices.size());
         }},
        {"every face twice, the copy reversed",
         [](_s_mesh_data& m, float, float) {
             const size_t n = m.indices.size();
             for (size_t i = 0; i < n; i += 3)
                 m.indices.insert(m.indices.end(),
                                  {m.indices[i], m.indices[i + 2], m.indices[i + 1]});
             m.normals.resize(m.indices.size());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _s_mesh_data mesh = makeGridCube(6, true);
        test::punchHoles(mesh, 3, 5, 1, 12);
        c.spoil(mesh, nan, inf);
        const Result r = repair(mesh);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.progress, kFullProgress);
        EXPECT_EQ(r.out.vertices.size(), mesh.vertices.size());
        EXPECT_EQ(r.out.normals.size(), r.out.indices.size());
        for (const uint32_t i : r.out.indices)
            ASSERT_LT(i, mesh.vertices.size() / 3);
    }
}

// Random holes in closed meshes: afterwards the surface is closed again,
// consistently oriented and facing outward, the vertices are untouched and
// the callback changes nothing. Every seed of a fixed range runs, for every
// kind of damage: ragged patches, many patches that run into each other or
// touch at a vertex, many small ones, and round holes; with some faces
// reversed at random, or with every face on vertices of its own.
TEST(RepairModelProperty, PunchedHolesAreClosedConsistently) {
    enum Damage { Patches, ManyPatches, TinyPatches, Discs };
    enum Spoil { None, Reversed, OwnVertices };
    struct Shape {
        const char* name;
        const _s_mesh_data* mesh;
        Damage damage;
        Spoil spoil = None;
    };
    _s_mesh_data torus;
    test::appendTorus(torus, 40, 20);
    const _s_mesh_data sphere = makeGridCube(16, true);
    const std::vector<Shape> shapes = {
        {"cube sphere, patches", &sphere, Patches},
        {"cube sphere, many patches", &sphere, ManyPatches},
        {"torus, many patches", &torus, ManyPatches},
        {"torus, many small patches", &torus, TinyPatches},
        {"torus, discs", &torus, Discs},
        {"cube sphere, patches, a tenth reversed", &sphere, Patches, Reversed},
        {"torus, many patches, vertices per face", &torus, ManyPatches, OwnVertices},
    };
    const uint32_t kSeeds = 40;
    for (const Shape& shape : shapes) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(std::string(shape.name) + " seed " + std::to_string(seed));
            _s_mesh_data mesh = *shape.mesh;
            size_t removed = 0;
            switch (shape.damage) {
            case Patches:
                removed = test::punchHoles(mesh, seed, 4, 2, 25);
                break;
            case ManyPatches:
                removed = test::punchHoles(mesh, seed, 12, 1, 60);
                break;
            case TinyPatches:
                removed = test::punchHoles(mesh, seed, 60, 1, 8);
                break;
            case Discs:
                removed = test::punchDiscs(mesh, seed, 10, 0.3f, 3.0f);
                break;
            }
            ASSERT_GT(removed, 0u);
            ASSERT_GT(edgeStats(mesh).notTwoFaces, 0u);
            if (shape.spoil == Reversed)
                ASSERT_GT(test::reverseFaces(mesh, seed, 0.1f), 0u);
            else if (shape.spoil == OwnVertices)
                test::separateVertices(mesh);

            const Result with = repair(mesh, true);
            ASSERT_EQ(with.code, 0);
            EXPECT_EQ(with.progress, kFullProgress);
            EXPECT_EQ(with.out.vertices, mesh.vertices);
            if (seed == 1) {
                const Result without = repair(mesh, false);
                EXPECT_EQ(without.out.vertices, with.out.vertices);
                EXPECT_EQ(without.out.indices, with.out.indices);
                EXPECT_EQ(without.out.normals, with.out.normals);
            }

            EXPECT_TRUE(test::closedAndConsistent(with.out));
            EXPECT_GT(test::signedVolume(with.out), 0.0);
            // Nothing of the intact surface is lost.
            EXPECT_GE(with.out.indices.size(), mesh.indices.size());
        }
    }
}

// An edge of five faces, one of them hanging: one round of the error-edge
// steps takes the hanging face and leaves the edge alone with four; the
// repair goes on until no edge has more than two faces.
TEST(RepairModelErrorEdges, FiveFaceEdgeWithAHangingFaceEndsWithTwo) {
    // Edge 0-1 along x; four fins of three faces each, every fin turning a
    // different way, plus one lone (hanging) triangle on the edge.
    // The hanging triangle comes first in the edge's face list (its apex has
    // the lowest index), where the hanging-face pass looks.
    std::vector<float> xyz = {0, 0, 0, 4, 0, 0, 2, -1.5f, 1.5f};
    std::vector<uint32_t> idx = {0, 1, 2};
    const float dirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-0.6f, -0.8f}};
    for (const auto& d : dirs) {
        const uint32_t a = uint32_t(xyz.size() / 3);
        // a: apex over the edge; a+1, a+2: further out along the fin.
        xyz.insert(xyz.end(),
                   {2, 2 * d[0], 2 * d[1], 4, 3 * d[0], 3 * d[1], 0, 3 * d[0], 3 * d[1]});
        idx.insert(idx.end(), {0, 1, a, 1, a + 1, a, a, a + 2, 0});
    }
    const _s_mesh_data mesh = makeMesh(xyz, idx);

    auto maxFacesOnEdge = [](const ModelRepairData& data) {
        int most = 0;
        for (const Edge* e : data.edges)
            most = std::max(most, e->faceCount());
        return most;
    };
    {
        ModelRepairData data(mesh);
        ASSERT_EQ(maxFacesOnEdge(data), 5);
        data.removeEdgeErr4Face();
        data.removeEdgeErr3Face();
        EXPECT_EQ(maxFacesOnEdge(data), 4); // what one round leaves
    }
    RepairModel model(mesh);
    _s_mesh_data out;
    ASSERT_EQ(model.repairAuto(out, nullptr, nullptr), 0);
    EXPECT_LE(maxFacesOnEdge(*model.data()), 2);
}

} // namespace
} // namespace qxrepair
