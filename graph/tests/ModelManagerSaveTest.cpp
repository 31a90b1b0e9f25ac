// The model manager's writers: every file is read back with the project's own
// readers and compared, face by face and corner by corner, with the world
// geometry of the models and supports that were saved.

#include "graph/src/BindModel.h"
#include "graph/src/DataCache.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "graph/src/_3mfParser.h"
#include "qxmesh/src/MeshLoader.h"

#include "support/DocumentFixtures.h"
#include "support/SlicerProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

using graph::ModelManager;
using graph::ModelManagerImpl;
using graph::test::printed;
using qxmesh::Vector3;

namespace {

using Face = std::array<Vector3, 3>;
using Faces = std::vector<Face>;

// The faces as a reader of the file should see them: corners placed by the
// matrix and, under a mirroring matrix, the last two swapped so that the
// faces still point outwards.
Faces worldFaces(const qxmesh::MeshList& pieces) {
    Faces faces;
    for (const auto& [mesh, matrix] : pieces) {
        // A negative determinant means the matrix mirrors; for example a mirror about X, diag(-1,
        // 1, 1), has determinant -1, so b and c trade places and the corners keep their outward
        // turn.
        const bool flip = matrix.determinant() < 0.0f;
        // Only whole triples are read: a trailing one or two indices are ignored, and an empty
        // index list gives no faces.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const Vector3 a = matrix * mesh->vertices[mesh->indices[i]];
            const Vector3 b = matrix * mesh->vertices[mesh->indices[i + 1]];
            const Vector3 c = matrix * mesh->vertices[mesh->indices[i + 2]];
            faces.push_back(flip ? Face{a, c, b} : Face{a, b, c});
        }
    }
    return faces;
}

// Sums the signed volume of the tetrahedron each face makes with the origin, one sixth of a·(b×c).
// For a closed shell the origin cancels out, and the sum is positive only when the faces wind
// outward; a unit cube gives 1.
double signedVolume(const Faces& faces) {
    double volume = 0;
    for (const Face& f : faces) {
        volume += f[0].dotProduct(f[1].crossProduct(f[2])) / 6.0;
    }
    return volume;
}

// ASCII files keep six significant digits.
void expectSameFaces(const Faces& actual, const Faces& expected) {
    // Faces are matched by position, so a writer must keep both the face order and the corner
    // order. Each tolerance is 1e-4 plus 2e-5 of the expected value; at 123.456 that is about
    // 0.0026, above the 0.0005 lost when six significant digits are rounded.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t f = 0; f < actual.size(); ++f) {
        for (int k = 0; k < 3; ++k) {
            for (int axis = 0; axis < 3; ++axis) {
                const float e = expected[f][k][axis];
                ASSERT_NEAR(actual[f][k][axis], e, 1e-4f + 2e-5f * std::fabs(e))
                    << "face " << f << " corner " << k << " axis " << axis;
            }
        }
    }
}

// Gives one model's expected geometry: its mesh under its full placement, and separately the
// pieces of all its supports in allSupports() order.
struct Placed {
    std::shared_ptr<graph::Model> model;
    qxmesh::MeshList pieces() const {
        // Each model passed in here is turned into a mesh model, and the mesh is kept apart from
        // its matrix so that worldFaces applies the placement and the mirror swap.
        auto mesh = graph::PublicFunc::modelToMeshModel(model);
        return {{mesh->mesh(), mesh->fullTransformedMatrix()}};
    }
    qxmesh::MeshList supports() const {
        qxmesh::MeshList out;
        for (const auto& support : model->allSupports()) {
            const auto pieces = support->getMeshInfo();
            out.insert(out.end(), pieces.begin(), pieces.end());
        }
        return out;
    }
};

// Concatenates the lists in the order given, which is the order the writers are expected to emit
// pieces.
qxmesh::MeshList join(std::initializer_list<qxmesh::MeshList> lists) {
    qxmesh::MeshList out;
    for (const auto& list : lists) {
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

std::shared_ptr<graph::MeshModel> boxModel(const Vector3& min, const Vector3& max) {
    return std::make_shared<graph::MeshModel>(graph::test::makeBoxMesh(min, max));
}

// Four layers of 0.5 each, each holding one rectangle 10 wide and 6 deep; the first point is
// repeated at the end to close the contour.
std::shared_ptr<qxmesh::slc_data_t> squareLayers() {
    auto data = std::make_shared<qxmesh::slc_data_t>();
    data->layerThickness = 0.5f;
    data->layers.assign(4, {{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
    return data;
}

std::shared_ptr<graph::SlcModel> contourModel() {
    auto model = std::make_shared<graph::SlcModel>();
    model->setData(std::make_shared<graph::RenderSlcData>(squareLayers()));
    return model;
}

class ModelManagerSaveTest : public graph::test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Making the scene here sends its one printed line out before any test captures output, so
        // the exact comparisons of printed text are not disturbed.
        graph::Singleton<graph::Scene>::instance(); // it prints a line when it is made
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }

    // The objects of a written file: one for the mesh formats, one per build
    // item for 3MF (with whether the item stands at the identity).
    std::vector<Faces> readBack(const QString& path, std::vector<bool>* identity = nullptr) {
        // EXPECT rather than ASSERT is used below because this helper returns a value; a failed
        // load leaves fewer objects, which the callers' size checks catch.
        std::vector<Faces> objects;
        // The suffix test ignores case, so a name such as UPPER.3MF is read as 3MF too.
        if (path.endsWith(QLatin1String("3mf"), Qt::CaseInsensitive)) {
            std::vector<std::shared_ptr<graph::MeshModel>> models;
            EXPECT_EQ(graph::_3mfParser().loadModels(models, path), 0);
            for (const auto& model : models) {
                objects.push_back(worldFaces({{model->mesh(), model->fullTransformedMatrix()}}));
                if (identity) {
                    // Recorded per build item, in step with objects, so callers can tell a merged
                    // item left at the identity from one that carries its own placement.
                    identity->push_back(model->fullTransformedMatrix() ==
                                        qxmesh::Matrix4::identity);
                }
            }
        } else {
            // A mesh file holds world coordinates already, so it is read as a single object at the
            // identity.
            const auto mesh = qxmesh::MeshLoader::loadMesh(path.toStdString(), nullptr, nullptr);
            EXPECT_TRUE(mesh) << path.toStdString();
            if (mesh) {
                objects.push_back(worldFaces({{mesh, qxmesh::Matrix4::identity}}));
            }
        }
        return objects;
    }

    // The fixture is built anew for each test, so every test gets its own empty folder and
    // manager, and the folder is deleted with the fixture.
    QTemporaryDir m_dir;
    ModelManagerImpl m_manager;
};

} // namespace

TEST_F(ModelManagerSaveTest, PlacedModelsReadBackInTheirWorldPlaces) {
    auto moved = boxModel({0, 0, 0}, {10, 20, 30});
    moved->translate({5, -3, 2}, false);
    auto rotated = boxModel({0, 0, 0}, {4, 6, 8});
    rotated->rotate(Vector3(0, 0, 1), 0.5f, {2, 3, 0});
    rotated->rotate(Vector3(1, 0, 0), 0.3f, {0, 0, 0});
    auto scaled = boxModel({1, 1, 1}, {3, 5, 7});
    scaled->scale({1.5f, 0.5f, 2.0f}, {2, 3, 4});
    auto mirrored = boxModel({2, 0, 0}, {9, 3, 4});
    mirrored->mirror(graph::AT_X, {0, 0, 0});
    mirrored->translate({40, 0, 0}, false);
    const ModelManager::Models models{moved, rotated, scaled, mirrored};
    Faces expected;
    // The mesh formats put all models into one object, so the expected faces are the models' faces
    // joined in the order of the list.
    for (const auto& model : models) {
        const Faces faces = worldFaces(Placed{model}.pieces());
        expected.insert(expected.end(), faces.begin(), faces.end());
    }

    struct Case {
        QString name;
        bool binary;
    };
    // The .qxm case is written binary; the ASCII STL and OBJ cases are where the six-digit
    // tolerance matters.
    for (const Case& c : {Case{"binary.stl", true}, Case{"ascii.stl", false},
                          Case{"placed.obj", false}, Case{"placed.qxm", true}}) {
        SCOPED_TRACE(c.name.toStdString());
        // The third argument leaves supports out and the fourth chooses binary or text.
        ASSERT_EQ(m_manager.saveMesh(file(c.name), models, false, c.binary, nullptr, nullptr), 0);
        const std::vector<Faces> objects = readBack(file(c.name));
        ASSERT_EQ(objects.size(), 1u);
        expectSameFaces(objects[0], expected);
    }

    // 3MF keeps the placement in its build items; the faces of the mirrored
    // model still enclose a positive volume.
    ASSERT_EQ(m_manager.saveMesh(file("placed.3mf"), models, false, true, nullptr, nullptr), 0);
    // 3MF keeps one object per model, so each is compared on its own against that model's placed
    // faces.
    const std::vector<Faces> objects = readBack(file("placed.3mf"));
    ASSERT_EQ(objects.size(), models.size());
    for (size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(i);
        expectSameFaces(objects[i], worldFaces(Placed{models[i]}.pieces()));
        // The mirrored model is the one that would enclose a negative volume if its corners were
        // written unswapped.
        EXPECT_GT(signedVolume(objects[i]), 0.0);
    }
}

TEST_F(ModelManagerSaveTest, ModelsSupportsAndFileTypes) {
    // `a` is placed and turned, `b` mirrored, each with supports of its own.
    auto a = boxModel({0, 0, 0}, {10, 20, 30});
    a->rotate(Vector3(0, 0, 1), 0.4f, {5, 10, 0});
    a->translate({-20, 5, 0}, false);
    // The second support is given its own extruder; as a mesh export is checked here, it is still
    // expected among a's supports.
    a->addSupport(graph::test::makeSupport({-30, 0, 0}, {-28, 2, 6}));
    a->addSupport(graph::test::makeSupport({-26, 0, 0}, {-25, 3, 4}, graph::ET_LEFT));
    auto b = boxModel({0, 0, 0}, {8, 5, 3});
    b->mirror(graph::AT_X, {0, 0, 0});
    b->translate({30, 0, 1}, false);
    b->addSupport(graph::test::makeSupport({24, 1, 0}, {26, 3, 1}));
    // A contour model has no mesh; the mixed cases expect the STL and 3MF writers to skip it and
    // to write only a.
    auto contour = contourModel();
    auto first = boxModel({0, 0, 0}, {3, 3, 3});
    first->translate({0, 20, 0}, false);
    auto second = boxModel({0, 0, 0}, {2, 4, 6});
    second->translate({10, 0, 0}, false);
    auto group = graph::PublicFunc::bindModels({first, second});
    const Placed pa{a}, pb{b}, pFirst{first}, pSecond{second};
    const Vector3 tiny(1, 1, 1);

    struct Case {
        QString name;
        ModelManager::Models models;
        bool withSupports;
        int supportType;
        int result;
        std::string message; // %s stands for the path
        // The expected objects of the file, each as the pieces it holds; for
        // 3MF one per model, merged with its supports at the identity when
        // it has more than one piece.
        std::vector<qxmesh::MeshList> objects;
    };
    // Result 4 rejects the slc suffix and result 1 means nothing was written. With tree supports
    // both STL and 3MF carry the supports, each 3MF object merging a model with its own; with line
    // supports only STL carries them. With the support flag off nothing but the models is written,
    // whatever the type. A group is one object in .qxm but one build item per bound model in 3MF.
    // A contour alone gives nothing to save, supports asked or not.
    const Case cases[] = {
        {"mixed.stl", {a, contour}, false, 0, 0, "", {pa.pieces()}},
        {"mixed.slc", {a, contour}, false, 0, 4, "Unsupport File Type(slc)!\n", {}},
        {"UPPER.3MF", {a}, false, 0, 0, "", {pa.pieces()}},
        {"tree.stl",
         {a, b},
         true,
         support::ST_TREE,
         0,
         "",
         {join({pa.pieces(), pb.pieces(), pa.supports(), pb.supports()})}},
        {"tree.3mf",
         {a, b},
         true,
         support::ST_TREE,
         0,
         "",
         {join({pa.pieces(), pa.supports()}), join({pb.pieces(), pb.supports()})}},
        {"line.3mf", {a, b}, true, support::ST_LINE, 0, "", {pa.pieces(), pb.pieces()}},
        {"line.stl",
         {a, b},
         true,
         support::ST_LINE,
         0,
         "",
         {join({pa.pieces(), pb.pieces(), pa.supports(), pb.supports()})}},
        {"unasked.obj", {a, b}, false, support::ST_TREE, 0, "", {join({pa.pieces(), pb.pieces()})}},
        {"group.qxm", {group}, false, 0, 0, "", {join({pFirst.pieces(), pSecond.pieces()})}},
        {"group.3mf", {group}, false, 0, 0, "", {pFirst.pieces(), pSecond.pieces()}},
        {"contour.stl", {contour}, true, 0, 1, "Nothing To Save To File(%s)!\n", {}},
        {"contour.3mf", {contour}, true, 0, 1, "Nothing To Save To File(%s)!\n", {}},
        {"nothing.obj", {}, false, 0, 1, "Nothing To Save To File(%s)!\n", {}},
    };
    // The support type is set through this shared cache before each save, since it is what decides
    // whether supports go into a 3MF.
    graph::DataCache& cache = *graph::Singleton<graph::DataCache>::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        support::SupportParam param;
        param.type = c.supportType;
        cache.setSupportParam(param);
        // Starts at -1 so that a save that never ran cannot pass for a result of 0 or 1.
        int result = -1;
        // printed runs the save and returns what it wrote to the output, which must equal the
        // expected message exactly; for a success that is nothing.
        std::string out = printed([&] {
            result =
                m_manager.saveMesh(file(c.name), c.models, c.withSupports, true, nullptr, nullptr);
        });
        EXPECT_EQ(result, c.result);
        std::string message = c.message;
        // Only the first %s is replaced, by the full path that was passed to the save.
        if (const auto at = message.find("%s"); at != std::string::npos) {
            message.replace(at, 2, file(c.name).toStdString());
        }
        EXPECT_EQ(out, message);
        // A case with no expected objects is a failure, and a failure must leave no file behind.
        if (c.objects.empty()) {
            EXPECT_FALSE(QFile::exists(file(c.name)));
            continue;
        }
        std::vector<bool> identity;
        const std::vector<Faces> objects = readBack(file(c.name), &identity);
        ASSERT_EQ(objects.size(), c.objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(i);
            expectSameFaces(objects[i], worldFaces(c.objects[i]));
            // identity is only filled for 3MF. A merged item, holding more than one piece, must
            // sit at the identity; a single model keeps its own matrix, which is never the
            // identity for these translated models.
            if (!identity.empty()) {
                EXPECT_EQ(identity[i], c.objects[i].size() > 1);
                EXPECT_GT(signedVolume(objects[i]), 0.0);
            }
        }
    }
}

TEST_F(ModelManagerSaveTest, SupportsGoToTheExtruderThatPrintsThem) {
    // Supports without an extruder follow their model, and a model without
    // one prints with the right extruder: each is counted and written for
    // exactly one extruder.
    auto none = boxModel({0, 0, 0}, {1, 1, 1});
    auto left = boxModel({0, 0, 0}, {1, 1, 1});
    left->setExtruder(graph::ET_LEFT);
    auto right = boxModel({0, 0, 0}, {1, 1, 1});
    right->setExtruder(graph::ET_RIGHT);
    // A unit cube support standing at x, so every support is told apart by its place on the X
    // axis.
    auto support = [](float x, graph::ExtruderType e) {
        return graph::test::makeSupport({x, 0, 0}, {x + 1, 1, 1}, e);
    };
    auto noneFollows = support(0, graph::ET_NONE);
    auto noneLeft = support(2, graph::ET_LEFT);
    auto noneRight = support(4, graph::ET_RIGHT);
    none->addSupport(noneFollows);
    none->addSupport(noneLeft);
    none->addSupport(noneRight);
    auto leftFollows = support(6, graph::ET_NONE);
    auto leftRight = support(8, graph::ET_RIGHT);
    // Hangs under leftRight, which goes to the right extruder, yet being without an extruder it
    // follows its model to the left.
    auto leftChild = support(10, graph::ET_NONE); // nested, follows the model too
    leftRight->addChild(leftChild);
    left->addSupport(leftFollows);
    left->addSupport(leftRight);
    auto rightFollows = support(12, graph::ET_NONE);
    right->addSupport(rightFollows);
    auto group = graph::PublicFunc::bindModels({left});

    using Supports = std::vector<std::shared_ptr<graph::Support>>;
    struct Case {
        QString name;
        ModelManager::Models models;
        graph::ExtruderType extruder;
        Supports expected;
    };
    // Expected per extruder: a model without an extruder prints with the right one, so noneFollows
    // goes right; a support with its own extruder goes there; ET_NONE takes every support. The
    // group holds only left, so it gives left's supports for the left extruder. The order in these
    // lists does not matter, since the file order is rebuilt below.
    const Case cases[] = {
        {"right.stl",
         {none, left, right},
         graph::ET_RIGHT,
         {noneFollows, noneRight, leftRight, rightFollows}},
        {"left.stl", {none, left, right}, graph::ET_LEFT, {noneLeft, leftFollows, leftChild}},
        {"all.stl",
         {none, left, right},
         graph::ET_NONE,
         {noneFollows, noneLeft, noneRight, leftFollows, leftRight, rightFollows, leftChild}},
        {"group.stl", {group}, graph::ET_LEFT, {leftFollows, leftChild}},
        // No support for that extruder: nothing to write, and no failure.
        {"empty.stl", {right}, graph::ET_LEFT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The slicing job counts first and asks only for what it counted.
        int counted = 0;
        for (const auto& model : c.models) {
            // Every model's count is summed, so a support counted for two extruders, or for none,
            // would make the total differ from the expected list.
            counted += m_manager.getSupportCount(model, c.extruder);
        }
        EXPECT_EQ(counted, static_cast<int>(c.expected.size()));
        ASSERT_EQ(m_manager.saveSupport(file(c.name), c.models, c.extruder, true, nullptr, nullptr),
                  0);
        // An empty selection still returns 0, but no file may appear.
        if (c.expected.empty()) {
            EXPECT_FALSE(QFile::exists(file(c.name)));
            continue;
        }
        const std::vector<Faces> objects = readBack(file(c.name));
        ASSERT_EQ(objects.size(), 1u);
        // Each model's supports in the order of allSupports().
        qxmesh::MeshList pieces;
        // allModels opens groups into their models, so the group case is compared against left's
        // supports.
        for (const auto& model : graph::PublicFunc::allModels(c.models)) {
            for (const auto& s : model->allSupports()) {
                if (std::find(c.expected.begin(), c.expected.end(), s) != c.expected.end()) {
                    const auto info = s->getMeshInfo();
                    pieces.insert(pieces.end(), info.begin(), info.end());
                }
            }
        }
        // This holds only if allSupports() reaches the nested child and each test support yields
        // one piece.
        EXPECT_EQ(pieces.size(), c.expected.size());
        expectSameFaces(objects[0], worldFaces(pieces));
    }
}

TEST_F(ModelManagerSaveTest, ContoursGoOutPlacedAndOnlyFromContourModels) {
    auto contour = contourModel();
    // The move must reach the file: x and y in every contour point, z in the starting height.
    contour->translate({5, 7, 2}, false);
    ASSERT_EQ(m_manager.saveSlc(file("moved.slc"), contour, nullptr, nullptr), 0);
    const auto back =
        qxmesh::MeshLoader::loadSlcModel(file("moved.slc").toStdString(), nullptr, nullptr);
    ASSERT_TRUE(back);
    const auto original = squareLayers();
    // A translation of 2 in z moves only the starting height; the layer thickness and the number
    // of layers stay the same.
    EXPECT_FLOAT_EQ(back->minZ, original->minZ + 2.0f);
    EXPECT_FLOAT_EQ(back->layerThickness, original->layerThickness);
    ASSERT_EQ(back->layers.size(), original->layers.size());
    for (size_t layer = 0; layer < back->layers.size(); ++layer) {
        // squareLayers put exactly one contour in each layer, so the reader must not split or
        // merge them.
        ASSERT_EQ(back->layers[layer].size(), 1u);
        const auto& read = back->layers[layer][0];
        const auto& made = original->layers[layer][0];
        ASSERT_EQ(read.size(), made.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_FLOAT_EQ(read[i].x, made[i].x + 5.0f);
            EXPECT_FLOAT_EQ(read[i].y, made[i].y + 7.0f);
        }
    }

    // Mesh models, groups and nothing at all have no contours to write.
    const ModelManager::Models others{boxModel({0, 0, 0}, {1, 1, 1}),
                                      graph::PublicFunc::bindModels({contour}), nullptr};
    for (const auto& model : others) {
        EXPECT_EQ(m_manager.saveSlc(file("other.slc"), model, nullptr, nullptr), 0);
        EXPECT_FALSE(QFile::exists(file("other.slc")));
    }
}

TEST_F(ModelManagerSaveTest, AFailedSaveLeavesTheOldFile) {
    // A mesh naming a vertex it does not have cannot be written; neither can
    // a document without a mesh model.
    auto broken =
        std::make_shared<graph::MeshModel>(graph::test::makeBoxMesh({0, 0, 0}, {1, 1, 1}));
    // An index past the box's vertices makes the mesh unwritable, as the comment above says.
    broken->mesh()->indices.back() = 99;
    const std::string old = "the user's own file";
    struct Case {
        QString name;
        ModelManager::Models models;
    };
    for (const Case& c :
         {Case{"old.stl", {broken}}, Case{"old.obj", {broken}}, Case{"old.qxm", {broken}},
          Case{"old.stl", {contourModel()}}, Case{"old.3mf", {contourModel()}}}) {
        SCOPED_TRACE(c.name.toStdString());
        // Each case starts from a file that is already there, with known bytes, so any partial
        // write by the save would show.
        std::ofstream(file(c.name).toStdString(), std::ios::binary) << old;
        int result = 0;
        // The failure's printed message is captured and dropped; only the result and the file are
        // checked.
        printed([&] {
            result = m_manager.saveMesh(file(c.name), c.models, false, true, nullptr, nullptr);
        });
        EXPECT_NE(result, 0);
        std::ifstream in(file(c.name).toStdString(), std::ios::binary);
        std::stringstream kept;
        kept << in.rdbuf();
        // The old bytes must survive whole, not merely the file's name.
        EXPECT_EQ(kept.str(), old);
    }
}

namespace {

// Many small shells: a mesh whose files, 3MF's packed one too, are some
// hundred kilobytes.
std::shared_ptr<graph::MeshModel> manyBoxes(int count) {
    // Boxes go in rows of 100, 1.5 apart; heights grow by 0.01 each so no two boxes are alike. For
    // example, box 250 stands at x 75, y 3 and is 3.5 high, and 3000 boxes make 30 rows.
    std::vector<std::pair<Vector3, Vector3>> boxes;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % 100) * 1.5f;
        const float y = static_cast<float>(i / 100) * 1.5f;
        boxes.push_back({{x, y, 0}, {x + 1.0f, y + 1.0f, 1.0f + 0.01f * static_cast<float>(i)}});
    }
    return std::make_shared<graph::MeshModel>(graph::test::makeBoxesMesh(boxes));
}

std::string contents(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Everything in the folder but the named files: the temporaries a save
// left behind.
QStringList othersIn(const QString& folder, const QStringList& names) {
    // Hidden is included so that dot-named temporaries are found as well.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        files.removeAll(name);
    }
    return files;
}

} // namespace

// A disk that fills during the save, in a child process: either a file-size
// limit (the write fails as on a full disk) or a small file system of its
// own (when the process may make a mount namespace; skipped otherwise). The
// child exits 0 when the save reported failure, 1 when it reported success;
// a save that ends the program shows as a signal.
TEST_F(ModelManagerSaveTest, ADiskThatFillsLeavesTheOldFileInEveryFormat) {
    const auto model = manyBoxes(3000);
    const std::string old = "the user's own file";
    struct Disk {
        const char* name;
        bool smallFileSystem;
    };
    for (const Disk& disk : {Disk{"file-size limit", false}, Disk{"full file system", true}}) {
        SCOPED_TRACE(disk.name);
        const QString folder = file(disk.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QStringList names{"old.stl", "old.obj", "old.3mf"};
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const QString target = folder + "/" + name;
            // The child reports through the pipe whether its disk was set up and the old file
            // written, before it starts the save.
            int pipeEnds[2];
            ASSERT_EQ(::pipe(pipeEnds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child has a copy of the fixture and manager, and it leaves with _exit so that
            // gtest's teardown and exit handlers run only in the parent.
            if (child == 0) {
                ::close(pipeEnds[0]);
                char ready = 1;
                if (disk.smallFileSystem) {
                    // As root or in a user namespace of its own, a 64 KiB
                    // file system over the folder.
                    const bool mounted =
                        (::unshare(CLONE_NEWNS) == 0 ||
                         ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) &&
                        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                        ::mount("tmpfs", folder.toUtf8().constData(), "tmpfs", 0, "size=64k") == 0;
                    ready = mounted ? 1 : 0;
                } else {
                    // With SIGXFSZ ignored, a write past the limit fails with an error instead of
                    // killing the process, which is how a full disk looks to the writer.
                    std::signal(SIGXFSZ, SIG_IGN);
                    // Limits every file this process writes to 64 KiB, well below the size of the
                    // save, while leaving room for the old file.
                    const rlimit limit{64 * 1024, 64 * 1024};
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                }
                if (ready) {
                    // The old file is written under the same limits and read back; if even that
                    // does not fit, the case is reported as not ready.
                    std::ofstream(target.toStdString(), std::ios::binary) << old;
                    ready = contents(target) == old ? 1 : 0;
                }
                (void)::write(pipeEnds[1], &ready, 1);
                if (!ready) {
                    ::_exit(0);
                }
                int result = 0;
                printed([&] {
                    result = m_manager.saveMesh(target, {model}, false, true, nullptr, nullptr);
                });
                // A save counts as correct only if it reported failure, the old file is intact,
                // and no temporary is left in the folder.
                const bool kept = contents(target) == old && othersIn(folder, names).isEmpty();
                ::_exit(result != 0 && kept ? 0 : result == 0 ? 1 : 2);
            }
            ::close(pipeEnds[1]);
            // If the child dies before writing, the read sees end of file and ready stays 0, so
            // the case is skipped rather than judged.
            char ready = 0;
            (void)::read(pipeEnds[0], &ready, 1);
            ::close(pipeEnds[0]);
            int status = 0;
            // The child is reaped before any skip, so no zombie process is left.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            if (!ready) {
                // A skip ends the whole test, including the names and disks not yet tried.
                GTEST_SKIP() << "no writable small file system here (no mount namespace)";
            }
            ASSERT_TRUE(WIFEXITED(status)) << "the save ended the program, signal "
                                           << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            EXPECT_EQ(WEXITSTATUS(status), 0)
                << "1: the save reported success; 2: the old file or the folder changed";
        }
    }
}

// Names the user may give: spaces and letters beyond ASCII, and one as long
// as a file name may be, which leaves no room to add to it.
TEST_F(ModelManagerSaveTest, EveryFormatSavesUnderAnyNameTheFolderTakes) {
    auto model = boxModel({0, 0, 0}, {10, 20, 30});
    model->translate({5, 5, 0}, false);
    const Faces expected = worldFaces(Placed{model}.pieces());
    for (const char* ext : {"stl", "obj", "3mf"}) {
        for (const QString& base : {QString::fromUtf8("Zahnrad für Türen (Kopie) 2"),
                                    QString(255 - 4, QLatin1Char('n'))}) {
            const QString name = base + "." + ext;
            SCOPED_TRACE(name.toStdString());
            // A file already stands under the name, so the save must overwrite it.
            std::ofstream(file(name).toStdString(), std::ios::binary) << "old";
            ASSERT_EQ(m_manager.saveMesh(file(name), {model}, false, true, nullptr, nullptr), 0);
            const std::vector<Faces> objects = readBack(file(name));
            ASSERT_EQ(objects.size(), 1u);
            expectSameFaces(objects[0], expected);
            // Nothing may be left in the folder but the saved file.
            EXPECT_TRUE(othersIn(m_dir.path(), {name}).isEmpty())
                << othersIn(m_dir.path(), {name}).join(", ").toStdString();
            // The file is removed so the next name's check of the folder starts empty.
            QFile::remove(file(name));
        }
    }
}

// A name that is a link saves into the file it points to and stays a link;
// a name that is a folder is no file to save, and the folder stays as it was.
TEST_F(ModelManagerSaveTest, ALinkIsFollowedAndAFolderIsNeverSavedOver) {
    const auto model = boxModel({0, 0, 0}, {3, 4, 5});
    const QString elsewhere = file("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    for (const QString ext : {"stl", "obj", "3mf"}) {
        SCOPED_TRACE(ext.toStdString());
        const QString real = elsewhere + "/real." + ext;
        const QString link = file("link." + ext);
        std::ofstream(real.toStdString(), std::ios::binary) << "old";
        // The link is made in the test folder and the file it points to lives in a subfolder, so a
        // save that replaced the link would leave real's old contents.
        ASSERT_TRUE(QFile::link(real, link));
        ASSERT_EQ(m_manager.saveMesh(link, {model}, false, true, nullptr, nullptr), 0);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The link must still point at the same target: the save writes through it and does not
        // put a new file in its place.
        EXPECT_EQ(QFileInfo(link).symLinkTarget().toStdString(), real.toStdString());
        const std::vector<Faces> objects = readBack(real);
        ASSERT_EQ(objects.size(), 1u);
        expectSameFaces(objects[0], worldFaces(Placed{model}.pieces()));

        const QString folder = file("folder." + ext);
        // A file inside the folder gives something the save could destroy if it removed or
        // replaced the folder.
        ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
        int result = 0;
        printed(
            [&] { result = m_manager.saveMesh(folder, {model}, false, true, nullptr, nullptr); });
        EXPECT_NE(result, 0);
        EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
        // QDir::Files lists no folders, so only the links may be found; any other entry is a
        // leftover temporary.
        EXPECT_TRUE(othersIn(m_dir.path(), {"link.stl", "link.obj", "link.3mf"}).isEmpty())
            << othersIn(m_dir.path(), {}).join(", ").toStdString();
    }
}

namespace {

// What another program says of a mesh file's object: its box, faces, volume
// and whether it is closed.
struct Seen {
    qxmesh::AABB box;
    int faces = 0;
    double volume = 0;
    bool manifold = false;
};

// `prusa-slicer --info`: one block of "key = value" lines per object.
std::vector<Seen> prusaInfo(const QString& path, QString& output) {
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("prusa-slicer", {"--info", path});
    // Waits up to two minutes; a run that fails or does not finish simply yields no objects, which
    // the size checks report.
    run.waitForFinished(120000);
    output = QString::fromUtf8(run.readAll());
    std::vector<Seen> objects;
    for (const QString& line : output.split('\n')) {
        const QStringList kv = line.split(" = ");
        if (kv.size() != 2) {
            continue;
        }
        const QString key = kv[0].trimmed();
        const double value = kv[1].trimmed().toDouble();
        if (key == "size_x") {
            objects.emplace_back();
        }
        if (objects.empty()) {
            continue;
        }
        Seen& seen = objects.back();
        const char* const corners[] = {"min_x", "min_y", "min_z", "max_x", "max_y", "max_z"};
        for (int i = 0; i < 6; ++i) {
            if (key == corners[i]) {
                (i < 3 ? seen.box.min : seen.box.max)[i % 3] = static_cast<float>(value);
            }
        }
        if (key == "number_of_facets") {
            seen.faces = static_cast<int>(value);
        } else if (key == "volume") {
            seen.volume = value;
        } else if (key == "manifold") {
            seen.manifold = kv[1].trimmed() == "yes";
        }
    }
    return objects;
}

// admesh's count of a value in its report ("Backwards edges : 0 ...").
double admeshValue(const QString& report, const QString& label) {
    for (const QString& line : report.split('\n')) {
        const int at = line.indexOf(label);
        if (at >= 0) {
            const QString rest = line.mid(at + label.size()).section(':', 1).trimmed();
            return rest.section(' ', 0, 0).toDouble();
        }
    }
    return -1;
}

qxmesh::AABB boxOf(const Faces& faces) {
    // The box starts inverted, so the first point sets both corners; with no faces it stays
    // inverted.
    qxmesh::AABB box(Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    for (const Face& f : faces) {
        for (const Vector3& p : f) {
            for (int axis = 0; axis < 3; ++axis) {
                box.min[axis] = std::min(box.min[axis], p[axis]);
                box.max[axis] = std::max(box.max[axis], p[axis]);
            }
        }
    }
    return box;
}

void expectSeen(const Seen& seen, const Faces& faces) {
    const qxmesh::AABB box = boxOf(faces);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(seen.box.min[axis], box.min[axis], 1e-3) << "axis " << axis;
        EXPECT_NEAR(seen.box.max[axis], box.max[axis], 1e-3) << "axis " << axis;
    }
    EXPECT_EQ(seen.faces, static_cast<int>(faces.size()));
    // The volume may differ by 0.1 percent of the expected one, the box corners by 0.001 absolute.
    EXPECT_NEAR(seen.volume, signedVolume(faces), 1e-3 * signedVolume(faces));
    EXPECT_TRUE(seen.manifold);
}

} // namespace

// The exports as PrusaSlicer and admesh read them: every model where it
// stands on the plate (moved, turned, scaled unevenly, mirrored about a
// plane off its middle, a duplicate sharing its mesh), closed, its faces
// outward (a positive volume, no edge walked backwards), none lost.
TEST_F(ModelManagerSaveTest, OtherProgramsReadTheExportsAsPlaced) {
    if (QStandardPaths::findExecutable("prusa-slicer").isEmpty() ||
        QStandardPaths::findExecutable("admesh").isEmpty()) {
        GTEST_SKIP() << "prusa-slicer or admesh is not installed (tools/install-deps.sh)";
    }
    // An L of two shells, so that a lost mirror or turn shows in the box.
    const auto ell = [] {
        return std::make_shared<graph::MeshModel>(
            graph::test::makeBoxesMesh({{{0, 0, 0}, {30, 10, 5}}, {{0, 0, 5.5f}, {8, 10, 25}}}));
    };
    auto moved = ell();
    moved->translate({40, 60, 0}, false);
    auto turned = ell();
    turned->rotate(Vector3(0, 0, 1), 0.4f, {15, 5, 0});
    turned->rotate(Vector3(1, 0, 0), 0.25f, {15, 5, 10});
    turned->translate({100, 100, 0}, false);
    auto scaled = ell();
    scaled->scale({2.0f, 1.0f, 0.5f}, {0, 0, 0});
    scaled->translate({0, 150, 0}, false);
    auto mirrored = ell();
    mirrored->mirror(graph::AT_X, {0, 0, 0});
    // Two mirrors give a matrix with a positive determinant, so the corners are not swapped, yet
    // the L is moved and reversed on both axes.
    mirrored->mirror(graph::AT_Y, {0, 30, 0});
    // The copy is shifted 40 back in y, to stand apart from the model it was made from; the report
    // must still show one more object and its faces.
    auto copy = std::static_pointer_cast<graph::MeshModel>(moved->duplicate());
    copy->translate({0, -40, 0}, false);
    const ModelManager::Models models{moved, turned, scaled, mirrored, copy};
    Faces all;
    std::vector<Faces> each;
    for (const auto& model : models) {
        each.push_back(worldFaces(Placed{model}.pieces()));
        all.insert(all.end(), each.back().begin(), each.back().end());
    }

    struct Case {
        QString name;
        bool binary;
    };
    for (const Case& c :
         {Case{"placed binary.stl", true}, Case{"placed ascii.stl", false},
          Case{"placed.obj", false}, Case{QString::fromUtf8("platziert ü.3mf"), true}}) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_EQ(m_manager.saveMesh(file(c.name), models, false, c.binary, nullptr, nullptr), 0);
        QString output;
        const std::vector<Seen> seen = prusaInfo(file(c.name), output);
        SCOPED_TRACE(output.toStdString());
        // Only the 3MF keeps one object per model, compared in the order the models were saved.
        if (c.name.endsWith("3mf")) {
            // One object per model, in the order saved.
            ASSERT_EQ(seen.size(), models.size());
            for (size_t i = 0; i < seen.size(); ++i) {
                SCOPED_TRACE(i);
                expectSeen(seen[i], each[i]);
            }
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        expectSeen(seen[0], all);
        if (c.name.endsWith("obj")) {
            continue; // admesh reads STL only
        }

        QProcess admesh;
        admesh.setProcessChannelMode(QProcess::MergedChannels);
        admesh.start("admesh", {file(c.name)});
        ASSERT_TRUE(admesh.waitForFinished(120000));
        const QString report = QString::fromUtf8(admesh.readAll());
        SCOPED_TRACE(report.toStdString());
        EXPECT_EQ(admeshValue(report, "Number of facets"), static_cast<double>(all.size()));
        // Each model is one L of two shells, so the part count is twice the number of models.
        EXPECT_EQ(admeshValue(report, "Number of parts"), 2.0 * static_cast<double>(models.size()));
        // No backward edges and no reversed facets mean admesh found every face already winding
        // the same way.
        EXPECT_EQ(admeshValue(report, "Backwards edges"), 0.0);
        EXPECT_EQ(admeshValue(report, "Facets reversed"), 0.0);
        EXPECT_NEAR(admeshValue(report, "Volume"), signedVolume(all), 1e-3 * signedVolume(all));
    }
}

TEST_F(ModelManagerSaveTest, MergingPlacesEveryPieceAndKeepsFacesOutward) {
    // An empty list gives no mesh at all, not an empty one.
    EXPECT_EQ(m_manager.mergeMeshes({}), nullptr);

    // A projective matrix divides by w; a mirror reverses the corners.
    auto cube = graph::test::makeBoxMesh({0, 0, 0}, {1, 1, 1});
    qxmesh::Matrix4 projective = qxmesh::Matrix4::identity;
    // w becomes 2 and x gains 4 before the division, so x = 1 becomes (1 + 4) / 2 = 2.5, as
    // checked below.
    projective[3][3] = 2.0f;
    projective[0][3] = 4.0f;
    qxmesh::Matrix4 mirror = qxmesh::Matrix4::identity;
    // Negating y gives the matrix a determinant of -1, so this copy's corners must be swapped to
    // stay outward.
    mirror[1][1] = -1.0f;
    const qxmesh::MeshList pieces{{cube, projective}, {cube, mirror}};
    const auto merged = m_manager.mergeMeshes(pieces);
    ASSERT_TRUE(merged);
    // Each piece contributes its own vertices and normals, so the same cube given twice doubles
    // both counts.
    EXPECT_EQ(merged->vertices.size(), 2 * cube->vertices.size());
    EXPECT_EQ(merged->normals.size(), 2 * cube->normals.size());
    // The merged mesh, taken at the identity, must equal the pieces placed and corner-swapped by
    // worldFaces, face for face.
    expectSameFaces(worldFaces({{merged, qxmesh::Matrix4::identity}}), worldFaces(pieces));
    EXPECT_NEAR(merged->vertices[7].x, 2.5f, 1e-6f); // (1 + 4) / 2
    EXPECT_GT(signedVolume(worldFaces({{merged, qxmesh::Matrix4::identity}})), 0.0);
}

TEST_F(ModelManagerSaveTest, TheSlicerProgramSlicesABinaryMeshFileWrittenHere) {
    // The default settings describe a plate centred on the origin.
    auto model = boxModel({0, 0, 0}, {20, 16, 10});
    // The translation centres the 20 by 16 footprint on the origin, where the default plate lies.
    model->translate({-10, -8, 0}, false);
    const QString mesh = file("job.qxm");
    ASSERT_EQ(m_manager.saveMesh(mesh, {model}, false, true, nullptr, nullptr), 0);

    const graph::test::SlicerProgramRun run =
        graph::test::sliceWithProgram(mesh.toStdString(), m_dir.path().toStdString());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The layers stack up to the model's height.
    EXPECT_GT(run.layers, 20);
    // The top layer must lie within 0.35 of the model's height of 10.
    EXPECT_NEAR(run.top, 10.0, 0.35);
}
