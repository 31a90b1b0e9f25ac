/*
 * Tests ModelManagerImpl by writing files into a per-test temporary folder and loading them back
 * through load(). The fixture's write helpers produce meshes, STEP bodies, SLC layers, raw text
 * and 3MF fixtures. load() appends to a caller's model list and reports both a result code and an
 * error flag. SetUp and TearDown reset the graph singletons so scene, data cache and pick state
 * start empty in every test, and SetUp also makes a GL context current. Later tests fill the scene
 * singleton directly to check extruder use, naming, removal, the extension lists and the factory.
 */
#include "graph/src/DataCache.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "graph/src/_3mfParser.h"
#include "occtw/fixtures/StepFixtures.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"

#include "ThreeMfFixtures.h"
#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using graph::ModelManager;
using graph::ModelManagerImpl;
using graph::PublicFunc;
using graph::test::printed;
using qxmesh::Vector3;

namespace {

// Takes the 10 mm test box and drops its last three indices, i.e. one triangle, so the mesh has a
// hole and fails the closed-mesh test. The normals are generated again after the trim, from the
// shorter index list.
std::shared_ptr<qxmesh::Mesh> openBox() {
    auto mesh = graph::test::makeBoxMesh({0, 0, 0}, {10, 10, 10});
    mesh->indices.resize(mesh->indices.size() - 3);
    mesh->generateNormal();
    return mesh;
}

// Reaches the mesh behind a model through PublicFunc; it is used only on models that were loaded
// or built as meshes.
std::shared_ptr<qxmesh::Mesh> meshOf(const std::shared_ptr<graph::Model>& model) {
    return PublicFunc::modelToMeshModel(model)->mesh();
}

class ModelManagerTest : public ::testing::Test {
protected:
    // Singletons are reset first so each test starts from an empty scene and data cache; the
    // ASSERT stops the test early when no GL context can be made current.
    void SetUp() override {
        graph::test::resetGraphSingletons();
        ASSERT_TRUE(m_gl.makeCurrent());
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    // All files live in m_dir, a QTemporaryDir, so each test gets its own folder, which is removed
    // when the fixture is destroyed.
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Saves one mesh with the identity transform; the EXPECT makes a failed save show up as a test
    // failure here rather than as a puzzling load result later.
    QString writeMesh(const QString& name, const std::shared_ptr<qxmesh::Mesh>& mesh) {
        EXPECT_EQ(qxmesh::MeshLoader::saveMesh(file(name).toStdString(),
                                               {{mesh, qxmesh::Matrix4::identity}}, true, nullptr,
                                               nullptr),
                  0);
        return file(name);
    }
    QString writeStep(const QString& name, const std::vector<occtw::fixtures::Body>& bodies) {
        EXPECT_TRUE(occtw::fixtures::writeStep(file(name).toStdString(), bodies));
        return file(name);
    }
    // Writes three identical layers 0.2 mm apart, each one 10 mm square contour whose first point
    // is repeated at the end to close it.
    QString writeSlc(const QString& name) {
        auto data = std::make_shared<qxmesh::slc_data_t>();
        data->layerThickness = 0.2f;
        data->layers.assign(3, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}});
        EXPECT_EQ(qxmesh::MeshLoader::saveSlcModel(data, file(name).toStdString(),
                                                   qxmesh::Matrix4::identity, nullptr, nullptr),
                  0);
        return file(name);
    }
    // Writes the bytes exactly as given, in binary mode; used for unsupported or malformed files.
    QString writeText(const QString& name, const std::string& text) {
        std::ofstream(file(name).toStdString(), std::ios::binary) << text;
        return file(name);
    }

    // check and level default to true and pass straight to loadModel with two null trailing
    // arguments. The result codes the cases below expect are 0 on success, 1 on a failed read and
    // 4 on an unsupported extension.
    int load(const QString& path, ModelManager::Models& models, bool& error, bool check = true,
             bool level = true) {
        return m_manager.loadModel(models, error, path, check, level, nullptr, nullptr);
    }

    graphtest::GlContext m_gl;
    QTemporaryDir m_dir;
    ModelManagerImpl m_manager;
};

} // namespace

// Each case gives a file, the expected code, a message the load must print and the number of
// models added. MODEL.STL and model.Stl show that extension matching ignores case, and a name
// without an extension reports an empty type.
TEST_F(ModelManagerTest, LoadResultsAndMessages) {
    const auto box = graph::test::makeBoxMesh({0, 0, 0}, {10, 10, 10});
    auto empty = std::make_shared<qxmesh::Mesh>();
    occtw::fixtures::Body edge;
    edge.kind = occtw::fixtures::Body::Edge;
    struct Case {
        QString path;
        int result;
        std::string message; // %s stands for the path
        size_t models;
    };
    const Case cases[] = {
        {writeMesh("MODEL.STL", box), 0, "", 1},
        {writeMesh("model.Stl", box), 0, "", 1},
        {writeMesh("model.obj", box), 0, "", 1},
        {writeText("model.txt", "solid"), 4, "Unsupport File Type(txt)!\n", 0},
        {writeText("model", "solid"), 4, "Unsupport File Type()!\n", 0},
        {writeText("broken.stl", "solid x\nfacet normal 0 0"), 1,
         "Fail To Load Model From File(%s)!\n", 0},
        {writeMesh("empty.stl", empty), 1, "Fail To Load Model From File(%s)!\n", 0},
        {file("missing.3mf"), 1, "Fail To Load Models From File(%s)!\n", 0},
        {writeText("broken.step", "ISO-10303-21;\nnonsense"), 1,
         "Fail To Load Models From File(%s)!\n", 0},
        {writeStep("wire.stp", {edge}), 1, "Fail To Load Models From File(%s)!\n", 0},
        {file("missing.slc"), 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ModelManager::Models models;
        // error starts true, so a load that leaves it false proves the flag is written even when
        // the load fails.
        bool error = true;
        int result = -1;
        // printed() captures what the lambda prints, so the expected message can be searched for
        // after the call.
        const std::string out = printed([&] { result = load(c.path, models, error); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(models.size(), c.models);
        EXPECT_FALSE(error);
        std::string message = c.message;
        // The placeholder is replaced with the full path, e.g. "Fail To Load Model From
        // File(%s)!\n" becomes the same text with the temporary path of broken.stl inside the
        // brackets.
        if (const auto at = message.find("%s"); at != std::string::npos) {
            message.replace(at, 2, c.path.toStdString());
        }
        // An empty expected message means only the code and count are checked, as for missing.slc.
        if (!message.empty()) {
            EXPECT_NE(out.find(message), std::string::npos) << out;
        }
    }
}

// Two loads of cube.stl plus one 3MF with three items of a single object give five models in load
// order. Their sequences stay 0 until the edit manager adds them; then each file name is numbered
// from 0 in the order of addition.
TEST_F(ModelManagerTest, NamesAndSequencesFollowTheFile) {
    const QString cube = writeMesh("cube.stl", graph::test::makeBoxMesh({0, 0, 0}, {1, 1, 1}));
    ASSERT_TRUE(
        threemf::write(file("three.3mf").toStdString(), threemf::tetrahedron(1),
                       "<item objectid=\"1\"/><item objectid=\"1\"/><item objectid=\"1\"/>"));
    ModelManager::Models models;
    bool error = false;
    ASSERT_EQ(load(cube, models, error), 0);
    ASSERT_EQ(load(cube, models, error), 0);
    ASSERT_EQ(load(file("three.3mf"), models, error), 0);
    ASSERT_EQ(models.size(), 5u);
    // Reading numbers nothing (it may run on any thread); the document
    // numbers the models when they are added to it.
    EXPECT_EQ(graph::Singleton<graph::DataCache>::instance()->getModelNameSequence("cube.stl"), 0);
    // The cache is cleared before the models are added, so the numbers below start from a fresh
    // cache.
    graph::Singleton<graph::DataCache>::resetForTests();
    for (const auto& model : models) {
        EXPECT_EQ(model->sequence(), 0);
    }
    // The add must succeed for sequences to be assigned.
    ASSERT_TRUE(graph::EditManagerImpl().addModel(models, graph::ET_RIGHT, false));
    const std::pair<const char*, int> expected[] = {
        {"cube.stl", 0}, {"cube.stl", 1}, {"three.3mf", 0}, {"three.3mf", 1}, {"three.3mf", 2}};
    for (size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->name(), expected[i].first) << i;
        EXPECT_EQ(models[i]->sequence(), expected[i].second) << i;
    }
    // The 3MF meshes carry no names of their own and get the file's.
    EXPECT_EQ(meshOf(models[4])->name, "three.3mf");
    EXPECT_EQ(models[0]->localFilePath(), cube);
    EXPECT_EQ(models[4]->localFilePath(), file("three.3mf"));
    // The second cube has sequence 1, and its number goes before the extension: cube-1.stl.
    EXPECT_EQ(models[1]->fullName(), "cube-1.stl");
}

// A project PrusaSlicer 2.5 wrote: a 10 x 20 x 30 mm part placed at
// (100, 100, 0), with a modifier inside it and a negative volume beside it in
// the same mesh. PrusaSlicer reports one part of 12 facets; so does the load.
TEST_F(ModelManagerTest, PrusaSlicerProjectGivesItsPrintedPartOnly) {
    ModelManager::Models models;
    bool error = true;
    ASSERT_EQ(
        load(QStringLiteral(QX_TEST_DATA_DIR "/modifier-and-negative-volume.3mf"), models, error),
        0);
    EXPECT_FALSE(error);
    ASSERT_EQ(models.size(), 1u);
    // Only the printed part is left: a box of 8 vertices and 36 indices, i.e. 12 triangles.
    const auto mesh = meshOf(models[0]);
    EXPECT_EQ(mesh->indices.size(), 36u);
    EXPECT_EQ(mesh->vertices.size(), 8u);
    // The box is computed from the vertices under the model's full transform, so it runs from the
    // placement (100, 100, 0) to placement plus size (110, 120, 30).
    const qxmesh::AABB box =
        PublicFunc::calcAABB(mesh->vertices, models[0]->fullTransformedMatrix());
    EXPECT_FLOAT_EQ(box.min.x, 100.0f);
    EXPECT_FLOAT_EQ(box.min.y, 100.0f);
    EXPECT_FLOAT_EQ(box.min.z, 0.0f);
    EXPECT_FLOAT_EQ(box.max.x, 110.0f);
    EXPECT_FLOAT_EQ(box.max.y, 120.0f);
    EXPECT_FLOAT_EQ(box.max.z, 30.0f);
}

// Three bodies a, b, a, where b is a copy of a resized to 10 x 20 x 30. Each solid becomes one
// model named after the file, a dash and the solid's name, so a repeated solid name gives a
// repeated model name.
TEST_F(ModelManagerTest, StepModelsAreNamedAfterTheirSolids) {
    occtw::fixtures::Body a;
    a.name = "A";
    occtw::fixtures::Body b = a;
    b.name = "B";
    b.size[0] = 10;
    b.size[1] = 20;
    b.size[2] = 30;
    ModelManager::Models models;
    bool error = true;
    ASSERT_EQ(load(writeStep("part.step", {a, b, a}), models, error), 0);
    EXPECT_FALSE(error);
    ASSERT_EQ(models.size(), 3u);
    const char* expected[] = {"part.step-A", "part.step-B", "part.step-A"};
    for (size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->name(), expected[i]) << i;
        EXPECT_EQ(meshOf(models[i])->name, expected[i]) << i;
        EXPECT_EQ(models[i]->localFilePath(), file("part.step")) << i;
        EXPECT_EQ(models[i]->getError(), graph::EF_NO_ERROR) << i;
    }
    // Body B, being a box, converts to 8 vertices and 36 indices.
    const auto& box = *meshOf(models[1]);
    EXPECT_EQ(box.vertices.size(), 8u);
    EXPECT_EQ(box.indices.size(), 36u);
}

// Each case loads one file with given check and level flags, then compares the stored error flag,
// the returned error and the stored lay-flat plane. Unchecked meshes stay EF_UNTESTED; checked
// ones become EF_NO_ERROR or EF_ERROR.
TEST_F(ModelManagerTest, CheckAndLevelFlags) {
    const QString closed =
        writeMesh("closed.stl", graph::test::makeBoxMesh({0, 0, 0}, {10, 10, 10}));
    const QString open = writeMesh("open.obj", openBox());
    // The faces of this box have areas of 600 mm² on x (20 x 30), 300 on y (10 x 30) and 200 on z
    // (10 x 20).
    const QString tall = writeMesh("tall.stl", graph::test::makeBoxMesh({0, 0, 0}, {10, 20, 30}));
    ASSERT_TRUE(threemf::write(file("open.3mf").toStdString(), threemf::tetrahedron(1, false),
                               "<item objectid=\"1\"/>"));
    struct Case {
        QString path;
        bool check;
        bool level;
        graph::ErrorFlag flag;
        bool error;
        float planeNormalX; // of the stored lay-flat plane; 0 for none stored
    };
    const Case cases[] = {
        // A box lies on its bottom already, so nothing is stored for it.
        {closed, true, true, graph::EF_NO_ERROR, false, 0},
        {open, true, false, graph::EF_ERROR, true, 0},
        {open, false, false, graph::EF_UNTESTED, false, 0},
        // The tall box's largest sides face along x.
        {tall, false, true, graph::EF_UNTESTED, false, 1},
        {tall, false, false, graph::EF_UNTESTED, false, 0},
        // The 3MF reader tests its meshes whatever the check flag says.
        {file("open.3mf"), false, true, graph::EF_ERROR, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.check ? " check" : "") + (c.level ? " level" : ""));
        ModelManager::Models models;
        // error starts opposite to the expected value, so each case proves the load wrote it.
        bool error = !c.error;
        ASSERT_EQ(load(c.path, models, error, c.check, c.level), 0);
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->getError(), c.flag);
        EXPECT_EQ(error, c.error);
        const qxmesh::Plane& plane = meshOf(models[0])->maxPlane;
        // Only the absolute x part of the normal is compared, so either large side of the tall box
        // passes. A case expecting 0 also requires the whole normal to be zero, which means no
        // plane was stored.
        EXPECT_FLOAT_EQ(std::fabs(plane.normal.x), c.planeNormalX);
        if (c.planeNormalX == 0) {
            EXPECT_EQ(plane.normal, Vector3(0, 0, 0));
        }
    }
}

// One box is saved as STL, OBJ and 3MF, one STEP body under both extensions, and one SLC file: six
// files in all, each loading as exactly one model.
TEST_F(ModelManagerTest, EverySupportedFormatLoadsFromOneFolder) {
    const auto box = graph::test::makeBoxMesh({0, 0, 0}, {10, 10, 10});
    writeMesh("cube.stl", box);
    writeMesh("cube.obj", box);
    ASSERT_EQ(graph::_3mfParser().saveModels({{box, qxmesh::Matrix4::identity}}, file("cube.3mf")),
              0);
    occtw::fixtures::Body body;
    body.name = "Body";
    writeStep("cube.step", {body});
    writeStep("cube.stp", {body});
    writeSlc("layers.slc");

    // The folder is listed rather than a fixed list used, and the ASSERT on six fails if any
    // helper wrote a different number of files.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 6);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        ModelManager::Models models;
        bool error = true;
        ASSERT_EQ(load(file(name), models, error), 0);
        ASSERT_EQ(models.size(), 1u);
        EXPECT_FALSE(error);
        const bool contours = name.endsWith(".slc");
        EXPECT_EQ(PublicFunc::isSlcModel(models[0]), contours);
        EXPECT_EQ(PublicFunc::isMeshModel(models[0]), !contours);
        // getModelType gives 0 for the mesh files and 1 for the contour file. Contour models come
        // back EF_UNTESTED, while meshes come back tested and sound.
        EXPECT_EQ(m_manager.getModelType(models[0]), contours ? 1 : 0);
        EXPECT_EQ(models[0]->getError(), contours ? graph::EF_UNTESTED : graph::EF_NO_ERROR);
        EXPECT_EQ(models[0]->localFilePath(), file(name));
    }
}

// The list already holds one box. The open mesh appends a second model and sets error; the
// unsupported file then adds nothing and resets error to false.
TEST_F(ModelManagerTest, LoadingAppendsToTheList) {
    ModelManager::Models models{graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1})};
    bool error = false;
    ASSERT_EQ(load(writeMesh("a.stl", openBox()), models, error), 0);
    EXPECT_TRUE(error);
    ASSERT_EQ(load(writeText("b.txt", ""), models, error), 4);
    EXPECT_FALSE(error); // set anew by every load
    EXPECT_EQ(models.size(), 2u);
}

// isMeshError stores its verdict on a MeshModel as EF_ERROR or EF_NO_ERROR, and later calls take a
// stored flag instead of testing again.
TEST_F(ModelManagerTest, ModelTestIsStoredAndNotRepeated) {
    auto open = std::make_shared<graph::MeshModel>(openBox());
    EXPECT_TRUE(m_manager.isMeshError(open));
    EXPECT_EQ(open->getError(), graph::EF_ERROR);

    auto closed =
        std::make_shared<graph::MeshModel>(graph::test::makeBoxMesh({0, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(m_manager.isMeshError(closed));
    EXPECT_EQ(closed->getError(), graph::EF_NO_ERROR);

    // A stored answer is taken as it is, even for a mesh that would fail.
    auto trusted = std::make_shared<graph::MeshModel>(openBox());
    trusted->setError(graph::EF_NO_ERROR);
    EXPECT_FALSE(m_manager.isMeshError(trusted));

    // A null model and a box model from the test helper both report no error.
    EXPECT_FALSE(m_manager.isMeshError(std::shared_ptr<graph::Model>()));
    EXPECT_FALSE(m_manager.isMeshError(graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1})));

    // Meshes the test cannot take are defective, never sound.
    EXPECT_TRUE(m_manager.isMeshError(std::make_shared<qxmesh::Mesh>()));
    // A null mesh pointer and an empty mesh both count as defective.
    EXPECT_TRUE(m_manager.isMeshError(std::shared_ptr<qxmesh::Mesh>()));
}

// The mesh test gives the 3MF library's answer (its manifold test is the
// yardstick) on meshes spoilt in every way a file or an edit can spoil them:
// faces lost, turned over, doubled, indices moved to another vertex, out of
// range or repeated within a face, coordinates out of range.
TEST_F(ModelManagerTest, ModelTestAgreesWithTheThreeMfLibrary) {
    const auto sound = qxmesh::Simple3DObject::makeTorus(10, 4, 12, 8);
    std::mt19937 random(7);
    // pick(n) returns a uniform index in [0, n-1] from the seeded generator.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    using Spoil = std::function<void(qxmesh::Mesh&)>;
    const std::vector<std::pair<const char*, Spoil>> spoils = {
        {"nothing", [](qxmesh::Mesh&) {}},
        {"face removed",
         [&](qxmesh::Mesh& m) {
             // Erasing three indices starting at 3*f removes face f whole and keeps the remaining
             // indices aligned in triples.
             const auto f = m.indices.begin() + 3 * pick(m.faceCount());
             m.indices.erase(f, f + 3);
         }},
        {"face turned over",
         [&](qxmesh::Mesh& m) {
             const size_t f = pick(m.faceCount());
             // Swapping the first two indices reverses the face's winding.
             std::swap(m.indices[3 * f], m.indices[3 * f + 1]);
         }},
        {"face doubled",
         [&](qxmesh::Mesh& m) {
             const size_t f = pick(m.faceCount());
             // Appends face f again as (c, a, b), a rotation of (a, b, c) with the same winding,
             // so the same triangle appears twice.
             m.indices.insert(m.indices.end(),
                              {m.indices[3 * f + 2], m.indices[3 * f], m.indices[3 * f + 1]});
         }},
        {"face added back to back",
         [&](qxmesh::Mesh& m) {
             const size_t f = pick(m.faceCount());
             // Appends (a, c, b): the same triangle with reversed winding, lying back to back with
             // the original.
             m.indices.insert(m.indices.end(),
                              {m.indices[3 * f], m.indices[3 * f + 2], m.indices[3 * f + 1]});
         }},
        {"index moved",
         [&](qxmesh::Mesh& m) {
             // Rewrites one index to a random vertex; this may pick the same value and leave the
             // mesh sound, which the yardstick then also reports.
             m.indices[pick(m.indices.size())] = uint32_t(pick(m.vertices.size()));
         }},
        {"index repeated in its face",
         [&](qxmesh::Mesh& m) {
             const size_t f = pick(m.faceCount());
             // Sets the third corner to the first, e.g. (4, 9, 4), which makes the face
             // degenerate.
             m.indices[3 * f + 2] = m.indices[3 * f];
         }},
        {"index out of range",
         [&](qxmesh::Mesh& m) { m.indices[pick(m.indices.size())] = uint32_t(m.vertices.size()); }},
        {"coordinate too large",
         [&](qxmesh::Mesh& m) { m.vertices[pick(m.vertices.size())].y = 1.5e9f; }},
        {"coordinate at the limit",
         [&](qxmesh::Mesh& m) { m.vertices[pick(m.vertices.size())].x = -1e9f; }},
        {"only two faces", [&](qxmesh::Mesh& m) { m.indices.resize(6); }},
    };
    for (int round = 0; round < 20; ++round) {
        for (const auto& spoil : spoils) {
            auto mesh = std::make_shared<qxmesh::Mesh>();
            mesh->vertices = sound->vertices;
            mesh->indices = sound->indices;
            // A second fault is added in rounds 2, 5, 8, 11, 14 and 17. Its index is drawn from 1
            // upwards, so "nothing" is never the second fault.
            spoil.second(*mesh);
            // Now and then a second fault on top of the first.
            if (round % 3 == 2)
                spoils[1 + pick(spoils.size() - 1)].second(*mesh);
            // The test reads no normals (and an index out of range has none).
            mesh->normals.assign(mesh->faceCount(), Vector3());
            // The 3MF parser writes its verdict into yardstick; isMeshError must return the
            // opposite, i.e. true for a mesh that is not manifold and oriented.
            bool yardstick = false;
            graph::_3mfParser().isManifoldAndOriented(mesh, yardstick);
            EXPECT_EQ(m_manager.isMeshError(mesh), !yardstick)
                << spoil.first << ", round " << round;
        }
    }
}

// A model with no extruder set (getExtruderTypeMesh lists it under ET_NONE) counts as using the
// right extruder; once it is removed, no extruder is in use.
TEST_F(ModelManagerTest, ExtruderUseFollowsModelsAndSupports) {
    graph::Scene& scene = *graph::Singleton<graph::Scene>::instance();
    auto plain = graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1});
    scene.addModel(plain);
    EXPECT_TRUE(m_manager.isExtruderUsed(graph::ET_RIGHT));
    EXPECT_TRUE(m_manager.isModelExtruderUsed(graph::ET_RIGHT));
    EXPECT_FALSE(m_manager.isExtruderUsed(graph::ET_LEFT));
    EXPECT_TRUE(m_manager.getExtruderTypeMesh(graph::ET_RIGHT).empty());
    EXPECT_EQ(m_manager.getExtruderTypeMesh(graph::ET_NONE), ModelManager::Models{plain});
    scene.removeModel(plain);
    EXPECT_FALSE(m_manager.isExtruderUsed(graph::ET_RIGHT));

    // A left model with a right support nested under a support that follows it.
    auto left = graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1});
    left->setExtruder(graph::ET_LEFT);
    auto top = graph::test::makeSupport({0, 0, 0}, {1, 1, 1});
    // The nested support is built with ET_RIGHT; the top one is built without an extruder.
    top->addChild(graph::test::makeSupport({0, 0, 0}, {1, 1, 1}, graph::ET_RIGHT));
    left->addSupport(top);
    scene.addModel(left);
    EXPECT_TRUE(m_manager.isExtruderUsed(graph::ET_RIGHT));
    EXPECT_FALSE(m_manager.isSupportExtruderUsed(graph::ET_RIGHT));
    EXPECT_TRUE(m_manager.isSupportExtruderUsed(graph::ET_LEFT)); // the top one follows its model
    EXPECT_FALSE(m_manager.isModelExtruderUsed(graph::ET_RIGHT));
    EXPECT_EQ(m_manager.getExtruderTypeMesh(graph::ET_LEFT), ModelManager::Models{left});

    EXPECT_TRUE(m_manager.setMeshExtruder(left, graph::ET_RIGHT));
    EXPECT_EQ(m_manager.getMeshExtruder(left), graph::ET_RIGHT);
    EXPECT_EQ(m_manager.getMeshExtruder(nullptr), graph::ET_NONE);
    // The count with ET_NONE is 2, so nested supports are counted along with the top one.
    EXPECT_EQ(m_manager.getSupportCount(left, graph::ET_NONE), 2);
    EXPECT_EQ(m_manager.getSupportCount(nullptr, graph::ET_NONE), 0);
}

TEST_F(ModelManagerTest, SceneNamesAndLastFile) {
    graph::Scene& scene = *graph::Singleton<graph::Scene>::instance();
    // With an empty scene the last model file is an empty string.
    EXPECT_EQ(m_manager.getLastModelFile(), QString());

    auto a = graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1}, "a.stl");
    a->setLocalFilePath("/models/a.stl");
    auto b = graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1}, "b.obj");
    b->setLocalFilePath("/models/b.obj");
    auto c = graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1}, "W\xc3\xbcrfel.stl");
    c->setSequence(2);
    for (const auto& m : {a, b, c}) {
        scene.addModel(m);
    }
    // The last file comes from the last added model that has a local path. c has none, so b's path
    // is returned.
    EXPECT_EQ(m_manager.getLastModelFile(), "/models/b.obj");
    // The sequence goes before the extension, so sequence 2 adds -2 in front of .stl.
    EXPECT_EQ(m_manager.getModelName(c), QString::fromUtf8("W\xc3\xbcrfel-2.stl"));
    EXPECT_EQ(m_manager.getModelName(nullptr), QString());
    EXPECT_EQ(m_manager.getModel().size(), 3u);
    EXPECT_TRUE(m_manager.getSlcModel().empty());

    scene.removeModel(a);
    scene.removeModel(b);
    // With only c left, its numbered display name is returned as the last file.
    EXPECT_EQ(m_manager.getLastModelFile(), QString::fromUtf8("W\xc3\xbcrfel-2.stl"));
    // removeMesh returns 0 both for a scene model and for a null pointer.
    EXPECT_EQ(m_manager.removeMesh(c), 0);
    EXPECT_TRUE(m_manager.getModel().empty());
    EXPECT_EQ(m_manager.removeMesh(nullptr), 0);
}

TEST_F(ModelManagerTest, UnrenderableModelsLeaveTheScene) {
    // A BoxModel that always reports itself unrenderable.
    struct Unrenderable : graph::test::BoxModel {
        bool isUnrenderable() const override { return true; }
    };
    graph::Scene& scene = *graph::Singleton<graph::Scene>::instance();
    auto good = graph::test::makeBoxModel({0, 0, 0}, {1, 1, 1});
    auto bad1 = std::make_shared<Unrenderable>();
    auto bad2 = std::make_shared<Unrenderable>();
    // Unrenderable models sit before and after the renderable one, so removal is checked at both
    // ends of the list.
    for (const std::shared_ptr<graph::Model>& m :
         std::initializer_list<std::shared_ptr<graph::Model>>{bad1, good, bad2}) {
        scene.addModel(m);
    }
    m_manager.removeUnrenderableModel();
    EXPECT_EQ(scene.getModels(), ModelManager::Models{good});
}

TEST(ModelManagerExtTest, ExtensionLists) {
    ModelManagerImpl manager;
    // The save-as list lacks step and stp: those formats load but are not offered for saving.
    EXPECT_EQ(manager.getSaveAsSupportedMeshExt(), (QStringList{"stl", "obj", "3mf"}));
    EXPECT_EQ(manager.getSupprotedMeshExt(), (QStringList{"stl", "obj", "3mf", "step", "stp"}));
    EXPECT_EQ(manager.getSupprotedGcodeExt(), (QStringList{"g", "gcode"}));
    EXPECT_EQ(manager.getSupprotedGcodeExtEx(), QStringList{"gx"});
    EXPECT_EQ(manager.getSupprotedDlpExt(), QStringList{"svgx"});
    EXPECT_EQ(manager.getSupportedSlcExt(), QStringList{"slc"});
    EXPECT_EQ(manager.getSupprotedX3GExt(), QStringList{"x3g"});
}

// Two calls give two distinct ModelManagerImpl objects, each owned by its unique_ptr.
TEST(ModelManagerFactoryTest, MakesDistinctModelManagersThatOutliveDelete) {
    graph::GraphFactory factory;
    std::unique_ptr<ModelManager> first(factory.createModelManager());
    std::unique_ptr<ModelManager> second(factory.createModelManager());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<ModelManagerImpl*>(first.get()), nullptr);
    // The test expects the manager to keep answering after deleteModelManager; first still owns
    // the object and deletes it when the test ends.
    factory.deleteModelManager(first.get());
    EXPECT_EQ(first->getSupprotedX3GExt(), QStringList{"x3g"});
}
