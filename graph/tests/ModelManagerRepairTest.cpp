// The repair hand-over of the model manager: meshes repaired on copies, kept,
// and swapped into their models (and the models sharing their mesh) later.

#include "graph/src/MeshModel.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxrepair/src/core/MeshData.h"

#include "support/DocumentFixtures.h"
#include "support/SlicerProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>

using graph::ModelManager;
using graph::ModelManagerImpl;
using graph::test::printed;
using qxmesh::Vector3;

namespace {

// A 20 mm cube with one face missing (a hole), one face turned inside out,
// and a stray triangle beside it that the repair removes as a fragment.
std::shared_ptr<qxmesh::Mesh> defectiveCube() {
    // A 20 mm box mesh is edited into the defects described above.
    auto mesh = graph::test::makeBoxMesh({0, 0, 0}, {20, 20, 20});
    // Dropping the last three indices removes one triangle and leaves a hole.
    mesh->indices.resize(mesh->indices.size() - 3);
    // Swapping the first face's second and third index reverses its winding.
    std::swap(mesh->indices[1], mesh->indices[2]);
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    // The stray triangle lies at x 25..26, which pushes the bounding box's max x to 26 until the
    // repair drops it.
    mesh->vertices.insert(mesh->vertices.end(), {{25, 25, 5}, {26, 25, 5}, {25, 26, 5}});
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
    // Normals and bounds are recomputed because the edits above made them stale.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// Every edge used by exactly two faces, once in each direction.
bool closedAndConsistent(const qxmesh::Mesh& mesh) {
    // This counts each directed edge, from vertex i to vertex i+1 of a face. A closed,
    // consistently wound mesh has each one exactly once together with its reverse. A hole leaves
    // an edge without its reverse, and a flipped face produces a repeated direction.
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            ++directed[{mesh.indices[i + k], mesh.indices[i + (k + 1) % 3]}];
        }
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1) {
            return false;
        }
    }
    // An empty mesh has no edges and counts as not closed.
    return !directed.empty();
}

double signedVolume(const qxmesh::Mesh& mesh) {
    double volume = 0;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        // Sums a·(b×c)/6 for each triangle, which is the volume of the tetrahedron the triangle
        // forms with the origin. The sum is the enclosed volume, positive when the faces wind
        // outward: 8000 for a 20 mm cube, and negative when the faces wind inward.
        volume += a.dotProduct(b.crossProduct(c)) / 6.0;
    }
    return volume;
}

std::shared_ptr<graph::MeshModel> meshModel(const std::shared_ptr<qxmesh::Mesh>& mesh) {
    return std::make_shared<graph::MeshModel>(mesh);
}

// What a model's mesh holds, to see whether it changed.
struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    explicit Geometry(const graph::MeshModel& model)
        : vertices(model.mesh()->vertices), indices(model.mesh()->indices) {}
    bool operator==(const Geometry& o) const {
        // The sizes are checked first because three-iterator std::equal reads as many elements of
        // the second range as the first holds. Vertices are compared for exact equality.
        return vertices.size() == o.vertices.size() && indices == o.indices &&
               std::equal(vertices.begin(), vertices.end(), o.vertices.begin(),
                          [](const Vector3& a, const Vector3& b) {
                              return a.x == b.x && a.y == b.y && a.z == b.z;
                          });
    }
};

// Records the progress and, at the report numbered `throwAt` (from 1), throws.
struct Progress {
    std::vector<int> percents;
    size_t throwAt = 0;
    std::function<void()> raise;

    // This is the plain callback the repair calls with the user pointer. Each percent is recorded,
    // and when the count reaches throwAt, raise runs. With throwAt left at 0 it never fires, since
    // the count is already 1 after the first push.
    static void report(int percent, void* user) {
        auto& self = *static_cast<Progress*>(user);
        self.percents.push_back(percent);
        if (self.percents.size() == self.throwAt) {
            self.raise();
        }
    }
};

class ModelManagerRepairTest : public graph::test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Creating the scene here keeps its construction line out of any later printed() capture.
        graph::Singleton<graph::Scene>::instance(); // it prints a line when it is made
    }

    std::string file(const char* name) const { return m_dir.filePath(name).toStdString(); }

    int repair(const ModelManager::Models& models, Progress* progress = nullptr) {
        // Without a Progress, no callback is passed at all.
        return m_manager.repairMesh(models, progress ? &Progress::report : nullptr, progress);
    }

    // Writes the mesh as the slicer program's binary mesh file, standing on the
    // middle of its plate.
    std::string writeForSlicer(const char* name, const std::shared_ptr<qxmesh::Mesh>& mesh) {
        qxmesh::Matrix4 place = qxmesh::Matrix4::identity;
        // Shifting by -10 in X and Y centres the 20 mm cube on the origin.
        place[0][3] = -10;
        place[1][3] = -10;
        // EXPECT is used instead of ASSERT because gtest's fatal assertions need a function that
        // returns void.
        EXPECT_EQ(qxmesh::MeshLoader::saveMesh(file(name), {{mesh, place}}, true, nullptr, nullptr),
                  0);
        return file(name);
    }

    QTemporaryDir m_dir;
    ModelManagerImpl m_manager;
};

} // namespace

TEST_F(ModelManagerRepairTest, ADefectiveCubeFromAFileComesBackClosedWithItsDuplicate) {
    ASSERT_EQ(qxmesh::MeshLoader::saveMesh(file("cube.stl"),
                                           {{defectiveCube(), qxmesh::Matrix4::identity}}, true,
                                           nullptr, nullptr),
              0);
    ModelManager::Models loaded;
    bool error = false;
    ASSERT_EQ(m_manager.loadModel(loaded, error, QString::fromStdString(file("cube.stl")), true,
                                  false, nullptr, nullptr),
              0);
    ASSERT_EQ(loaded.size(), 1u);
    // The load flags the cube's defects through the error output.
    EXPECT_TRUE(error);
    const auto model = graph::PublicFunc::modelToMeshModel(loaded[0]);
    const auto copy = graph::PublicFunc::modelToMeshModel(model->duplicate());
    ASSERT_TRUE(copy);
    // duplicate() shares the mesh, so repairing one model has to reach both.
    ASSERT_EQ(copy->mesh(), model->mesh());
    graph::Scene& scene = *graph::Singleton<graph::Scene>::instance();
    scene.addModel(model);
    scene.addModel(copy);
    for (const auto& m : {model, copy}) {
        m->setErrorEdges({{0, 0, 20}, {20, 0, 20}});
        EXPECT_EQ(m->getError(), graph::EF_ERROR);
        // The stray triangle at x 26 is included in the bounds.
        EXPECT_FLOAT_EQ(m->aabb().max.x, 26.0f); // the stray triangle counts
    }
    // This file is written before the repair so that it keeps the defective cube for the slicer
    // run below.
    const std::string open = writeForSlicer("open.qxm", model->mesh());

    // repair only prepares the mended mesh; updateMesh is what swaps it into the model and into
    // the copy that shares it.
    ASSERT_EQ(repair({model}), 0);
    EXPECT_TRUE(m_manager.updateMesh({model}));

    EXPECT_TRUE(closedAndConsistent(*model->mesh()));
    // The hole is closed, the flipped face is turned and the fragment is removed, leaving 20³ =
    // 8000 with outward winding.
    EXPECT_NEAR(signedVolume(*model->mesh()), 8000.0, 1e-2);
    for (const auto& m : {model, copy}) {
        EXPECT_EQ(m->getError(), graph::EF_NO_ERROR);
        EXPECT_TRUE(m->errorEdges().empty());
        EXPECT_FLOAT_EQ(m->aabb().max.x, 20.0f);
        EXPECT_FLOAT_EQ(m->aabb().max.y, 20.0f);
    }
    // After the swap, the repaired mesh has display lists built again.
    EXPECT_FALSE(model->mesh()->displayLists.empty());

    // The slicer program has to mend the open cube itself, and takes the
    // repaired one as it is.
    const graph::test::SlicerProgramRun mendedThere =
        graph::test::sliceWithProgram(open, m_dir.path().toStdString());
    EXPECT_NE(mendedThere.err.find("open edges"), std::string::npos) << mendedThere.err;
    EXPECT_NE(mendedThere.err.find("mended before slicing"), std::string::npos);
    const graph::test::SlicerProgramRun sliced = graph::test::sliceWithProgram(
        writeForSlicer("mended.qxm", model->mesh()), m_dir.path().toStdString());
    ASSERT_EQ(sliced.exitCode, 0) << sliced.err;
    EXPECT_EQ(sliced.err.find("mended"), std::string::npos) << sliced.err;
    EXPECT_GT(sliced.layers, 20);
    // The top layer comes out within 0.35 of the cube's 20 mm height.
    EXPECT_NEAR(sliced.top, 20.0, 0.35);
}

// A closed body wound inside out (every normal pointing inwards) is offered
// for repair, and the repair turns it outward; a hollow body, whose inner
// wall points inwards on purpose, is sound as it is.
TEST_F(ModelManagerRepairTest, InsideOutBodiesAreDefectsTheRepairTurnsOutward) {
    // Swapping each face's second and third index reverses every winding, which negates the signed
    // volume.
    const auto insideOut = [](std::shared_ptr<qxmesh::Mesh> mesh) {
        for (size_t f = 0; f < mesh->faceCount(); ++f) {
            std::swap(mesh->indices[3 * f + 1], mesh->indices[3 * f + 2]);
        }
        return mesh;
    };
    auto hollow = qxmesh::Simple3DObject::makeSphere(20, 32, 24);
    const auto cavity = insideOut(qxmesh::Simple3DObject::makeSphere(12, 32, 24));
    // The inward-wound cavity sphere is appended after the outer sphere's vertices, with its
    // indices offset. The outer radius is 20 and the inner one 12, so the total volume stays
    // positive.
    const auto base = static_cast<uint32_t>(hollow->vertices.size());
    hollow->vertices.insert(hollow->vertices.end(), cavity->vertices.begin(),
                            cavity->vertices.end());
    for (const uint32_t i : cavity->indices) {
        hollow->indices.push_back(base + i);
    }
    struct Case {
        const char* name;
        std::shared_ptr<qxmesh::Mesh> mesh;
        bool defective;
    };
    const Case cases[] = {
        {"cube.stl", insideOut(qxmesh::Simple3DObject::makeCube(20)), true},
        {"torus.stl", insideOut(qxmesh::Simple3DObject::makeTorus(20, 6, 48, 24)), true},
        {"hollow.stl", hollow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double volume = signedVolume(*c.mesh);
        ASSERT_TRUE(closedAndConsistent(*c.mesh));
        // A negative signed volume is exactly what marks a case as defective.
        ASSERT_EQ(volume < 0, c.defective);
        ASSERT_EQ(qxmesh::MeshLoader::saveMesh(file(c.name), {{c.mesh, qxmesh::Matrix4::identity}},
                                               true, nullptr, nullptr),
                  0);
        ModelManager::Models loaded;
        bool error = false;
        ASSERT_EQ(m_manager.loadModel(loaded, error, QString::fromStdString(file(c.name)), true,
                                      false, nullptr, nullptr),
                  0);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(error, c.defective);
        const auto model = graph::PublicFunc::modelToMeshModel(loaded[0]);
        if (!c.defective) {
            EXPECT_EQ(model->getError(), graph::EF_NO_ERROR);
            continue;
        }
        EXPECT_EQ(model->getError(), graph::EF_ERROR);
        ASSERT_EQ(repair({model}), 0);
        EXPECT_TRUE(m_manager.updateMesh({model}));
        EXPECT_TRUE(closedAndConsistent(*model->mesh()));
        // The repair must flip the winding, giving back the same volume with a positive sign, to
        // within 0.1 %.
        EXPECT_NEAR(signedVolume(*model->mesh()), -volume, 1e-3 * -volume);
        EXPECT_EQ(model->getError(), graph::EF_NO_ERROR);
        EXPECT_FALSE(m_manager.isMeshError(model->mesh()));
    }
}

TEST_F(ModelManagerRepairTest, WhatARunRepairsAndWhatUpdatingApplies) {
    // Empty lists and contour models have nothing to repair.
    auto contour = std::make_shared<graph::SlcModel>();
    auto layers = std::make_shared<qxmesh::slc_data_t>();
    layers->layerThickness = 1.0f;
    // Each of the two layers holds one closed contour.
    layers->layers.assign(2, {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}});
    contour->setData(std::make_shared<graph::RenderSlcData>(layers));
    for (const ModelManager::Models& models :
         {ModelManager::Models{}, ModelManager::Models{contour}}) {
        int result = -1;
        // Nothing is repaired, so only the start and end lines are printed.
        EXPECT_EQ(printed([&] { result = repair(models); }), "Repair Mesh\nEnd repair Mesh\n");
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(m_manager.updateMesh(models));
    }

    // A record the repair cannot take fails on its own; the next model is
    // still repaired.
    auto brokenMesh = defectiveCube();
    // Index 1000 points past the vertex list. This model alone fails, which makes the run's result
    // 1, while the cube after it is still repaired.
    brokenMesh->indices[4] = 1000;
    const auto broken = meshModel(brokenMesh);
    // One lone triangle is a fragment: the repair leaves nothing of it.
    auto loneMesh = std::make_shared<qxmesh::Mesh>();
    loneMesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    loneMesh->indices = {0, 1, 2};
    loneMesh->generateNormal();
    const auto lone = meshModel(loneMesh);
    // The error flag is set by hand; the test then shows that the repair leaves both it and the
    // lone triangle's mesh unchanged.
    lone->setError(graph::EF_ERROR);
    const auto cube = meshModel(defectiveCube());
    const Geometry brokenBefore(*broken), loneBefore(*lone);

    int result = -1;
    const std::string out = printed([&] { result = repair({broken, lone, cube}); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(out.find("Repair Model Fail\n"), std::string::npos) << out;
    // The end line is 16 characters long, so the check proves that it is the last thing printed.
    EXPECT_EQ(out.rfind("End repair Mesh\n"), out.size() - 16) << out;

    EXPECT_TRUE(m_manager.updateMesh({broken, lone, cube}));
    EXPECT_TRUE(Geometry(*broken) == brokenBefore);
    EXPECT_TRUE(Geometry(*lone) == loneBefore);
    EXPECT_EQ(lone->getError(), graph::EF_ERROR);
    EXPECT_TRUE(closedAndConsistent(*cube->mesh()));
    EXPECT_EQ(cube->getError(), graph::EF_NO_ERROR);

    // The result applies once: a second update finds nothing to swap back.
    const Geometry mended(*cube);
    // The held result was used by the first update, so the second update leaves the mesh and flag
    // as they are.
    EXPECT_TRUE(m_manager.updateMesh({cube}));
    EXPECT_TRUE(Geometry(*cube) == mended);
    EXPECT_EQ(cube->getError(), graph::EF_NO_ERROR);
}

TEST_F(ModelManagerRepairTest, EachModelReportsItsOwnProgress) {
    const auto first = meshModel(defectiveCube());
    const auto second = meshModel(defectiveCube());
    Progress progress;
    int result = -1;
    printed([&] { result = repair({first, second}, &progress); });
    EXPECT_EQ(result, 0);
    // Each model reports seven steps, so report 8 is the second model's first one.
    const std::vector<int> steps = {10, 20, 30, 40, 50, 60, 100};
    std::vector<int> expected = steps;
    expected.insert(expected.end(), steps.begin(), steps.end());
    EXPECT_EQ(progress.percents, expected);
}

TEST_F(ModelManagerRepairTest, AnExceptionEndsTheRunAndKeepsEarlierResults) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        int result;
        std::string message;
    };
    const Case cases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, 2, "Bad Alloc: std::bad_alloc\n"},
        {"runtime", [] { throw std::runtime_error("worn out"); }, 3, "Runtime Error: worn out\n"},
        {"logic", [] { throw std::logic_error("bent"); }, 3, "Exception: bent\n"},
        {"other", [] { throw 7; }, 1, "Unknown Error!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = meshModel(defectiveCube());
        const auto second = meshModel(defectiveCube());
        const Geometry secondBefore(*second);
        Progress progress;
        progress.throwAt = 8; // the second model's first report
        progress.raise = c.raise;
        int result = -1;
        const std::string out = printed([&] { result = repair({first, second}, &progress); });
        EXPECT_EQ(result, c.result);
        const std::string tail = c.message + "End repair Mesh\n";
        ASSERT_GE(out.size(), tail.size()) << out;
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;

        EXPECT_TRUE(m_manager.updateMesh({first, second}));
        EXPECT_TRUE(closedAndConsistent(*first->mesh()));
        // The first model's repair finished before the throw and is still applied by updateMesh,
        // while the second model stays as it was.
        EXPECT_TRUE(Geometry(*second) == secondBefore);
    }
}

TEST_F(ModelManagerRepairTest, ALeftOverResultDiesWithTheNextRun) {
    auto first = meshModel(defectiveCube());
    const auto second = meshModel(defectiveCube());
    // Fails at the second model's first report, after the first one is repaired.
    auto failingRun = [&] {
        Progress progress;
        progress.throwAt = 8;
        progress.raise = [] { throw std::runtime_error("stopped"); };
        return repair({first, second}, &progress);
    };
    auto quiet = [](auto&& work) {
        int result = -1;
        printed([&] { result = work(); });
        return result;
    };
    EXPECT_EQ(quiet(failingRun), 3);
    // The facade applies nothing after a failed run, so the first result stays.
    const Geometry firstBefore(*first);

    EXPECT_EQ(quiet([&] { return repair({second}); }), 0);
    EXPECT_TRUE(m_manager.updateMesh({first, second}));
    // The first model's result held from the failed run is discarded by the next run, so this
    // update leaves the first model unchanged.
    EXPECT_TRUE(Geometry(*first) == firstBefore);
    EXPECT_TRUE(closedAndConsistent(*second->mesh()));

    // A model the user deleted is not held alive by a result left for it.
    EXPECT_EQ(quiet(failingRun), 3);
    const std::weak_ptr<graph::MeshModel> deleted = first;
    first.reset();
    // The result held from the failed run still owns the model, so the model outlives its last
    // outside reference.
    EXPECT_FALSE(deleted.expired());
    EXPECT_EQ(quiet([&] { return repair({}); }), 0);
    // The next run drops the held result, and with it the model.
    EXPECT_TRUE(deleted.expired());
}

TEST(ModelManagerRepairConvertTest, UnusedVerticesGoUnlessTheLastOneIsUsed) {
    struct Case {
        const char* name;
        std::vector<float> vertices; // x per vertex, y = z = 0
        std::vector<uint32_t> indices;
        std::vector<float> expectedVertices;
        std::vector<uint32_t> expectedIndices;
    };
    const Case cases[] = {
        {"last vertex used: unchanged",
         {0, 1, 2, 3, 4, 5},
         {0, 1, 5, 1, 2, 5},
         {0, 1, 2, 3, 4, 5},
         {0, 1, 5, 1, 2, 5}},
        {"tetrahedron on the first four of five",
         {0, 1, 2, 3, 4},
         {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0},
         {0, 1, 2, 3},
         {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0}},
        {"first use decides the order",
         {0, 1, 2, 3, 4, 5},
         {4, 2, 3, 0, 4, 1},
         {4, 2, 3, 0, 1},
         {0, 1, 2, 3, 0, 4}},
        {"no faces", {0, 1, 2}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The repair record stores vertices as flat x, y, z floats and holds one normal per face.
        // Each normal's z is set to its face number so that the order can be checked after
        // conversion.
        qxrepair::_s_mesh_data record;
        for (float x : c.vertices) {
            record.vertices.insert(record.vertices.end(), {x, 0, 0});
        }
        record.indices = c.indices;
        for (size_t f = 0; f < c.indices.size() / 3; ++f) {
            record.normals.insert(record.normals.end(), {0, 0, float(f)});
        }
        qxmesh::Mesh mesh;
        // Vertices are kept as they are when the last one is used. Otherwise the unused ones are
        // dropped and the rest are renumbered in order of first use. For example, indices
        // 4,2,3,0,4,1 keep vertices 4,2,3,0,1 and become 0,1,2,3,0,4.
        ModelManagerImpl::convertRepairMesh(mesh, record);
        std::vector<float> xs;
        for (const Vector3& v : mesh.vertices) {
            xs.push_back(v.x);
        }
        EXPECT_EQ(xs, c.expectedVertices);
        EXPECT_EQ(mesh.indices, c.expectedIndices);
        ASSERT_EQ(mesh.normals.size(), c.indices.size() / 3);
        for (size_t f = 0; f < mesh.normals.size(); ++f) {
            // The face normals keep their order whatever happens to the vertices.
            EXPECT_EQ(mesh.normals[f].z, float(f));
        }
    }
}
