/*
 * Tests the project manager against the shared Scene singleton: naming and the modified flag
 * across render modes, clearing and new projects, applying a read project to the scene, and the
 * byte layout, round trip and failure behaviour of saved files. ProjectManagerImplTest creates a
 * manager per test after DocumentTest's setup. ProjectFileTest adds a temporary folder and a
 * target path, and wraps saving and opening in the order the application uses: saveProject then
 * markSaved, and openProject then clearProject then applyProject. Several tests read the written
 * file through valueAt at fixed byte offsets, so a change to the format breaks them first.
 */
#include "support/DocumentFixtures.h"
#include "support/ProjectBytes.h"
#include "support/TestMeshes.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/FrameMode.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/ProjectManager.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "graph/src/ThreadOwner.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace graph::test {

namespace {

// Each test gets the Scene singleton and a manager of its own; the manager reads and changes that
// one scene, so tests make their changes through scene and check them through the manager, or the
// other way round.
class ProjectManagerImplTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        scene = Singleton<Scene>::instance();
        // GraphFactory hands back a new manager; the unique_ptr takes it over and deletes it when
        // the fixture ends, so no manager outlives its test.
        project.reset(GraphFactory().createProjectManager());
    }

    // A visible tower with values of its own, to see what a call keeps.
    void showTower(ExtruderType extruder, float x) {
        PrimeTower& tower = *scene->primeTower(extruder);
        tower.setSize(12);
        tower.setPosition(qxmesh::Vector2(x, 5));
        tower.setVisible(true);
    }

    Scene* scene = nullptr;
    std::unique_ptr<ProjectManager> project;
};

TEST_F(ProjectManagerImplTest, ANewManagerIsUntitledAndTakesProjectFiles) {
    // A new manager has no file: its name is the untitled default with the project extension, and
    // qmp is the only extension it offers for opening.
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isUntitled());
    EXPECT_EQ(project->getSupprotedProjectExt(), QStringList{"qmp"});
}

// The G-code preview shows a sliced job, not the project: it is named after
// the job and never counts as modified. The document under it keeps its
// changes, for the questions of a close or a new project.
TEST_F(ProjectManagerImplTest, GcodePreviewIsNamedAfterTheJobAndNeverModified) {
    // A model plus setDirty makes the document modified, which the manager reports as its own
    // modified state while in model editing.
    scene->addModel(makeBoxModel({0, 0, 0}, {10, 10, 10}));
    scene->setDirty(true);
    ASSERT_TRUE(project->isDirty());

    // In the G-code preview the name's extension turns from qmp to g and isDirty reads false,
    // while isDocumentDirty still follows the scene's flag both ways, as the two checks after it
    // show.
    scene->setRenderMode(RM_GCODE_PREVIEW, true);
    EXPECT_EQ(project->getProjectName(), "untitled.g");
    EXPECT_FALSE(project->isDirty());
    EXPECT_TRUE(project->isDocumentDirty());
    scene->setDirty(false);
    EXPECT_FALSE(project->isDocumentDirty());
    scene->setDirty(true);

    // Back in model editing the qmp name and the modified flag return, because the document's flag
    // was set again just before.
    scene->setRenderMode(RM_MODEL_EDIT, true);
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isDirty());
}

// Clearing empties the document and its history but keeps the towers; a new
// project then hides them and starts unmodified.
TEST_F(ProjectManagerImplTest, ClearKeepsTheTowersAndNewHidesThem) {
    // Adding through EditManagerImpl and then moving the picked model leaves a history entry, so
    // the canUndo check after clearing shows that clearProject empties the history too.
    EditManagerImpl edit;
    const auto box = makeBoxModel({0, 0, 0}, {10, 10, 10});
    ASSERT_TRUE(edit.addModel({box}, ET_LEFT, true));
    ASSERT_TRUE(edit.translatePickedModel(5, 0, 0));
    showTower(ET_RIGHT, 30);
    showTower(ET_LEFT, 60);
    // Support editing is switched on so the check after clearing shows that clearProject falls
    // back to model editing.
    scene->setRenderMode(RM_SUPPORT_EDIT, true);

    // clearProject returns 0 and removes the models and picks, yet leaves the document marked
    // modified because models were removed; both towers shown above stay visible.
    EXPECT_EQ(project->clearProject(), 0);
    EXPECT_TRUE(scene->getModels().empty());
    EXPECT_TRUE(Singleton<PickContainer>::instance()->pickedModels().empty());
    EXPECT_EQ(scene->renderMode(), RM_MODEL_EDIT);
    EXPECT_FALSE(edit.canUndo());
    EXPECT_TRUE(scene->isDirty()) << "removing models modifies the project";
    EXPECT_TRUE(scene->primeTower(ET_RIGHT)->isVisible());
    EXPECT_TRUE(scene->primeTower(ET_LEFT)->isVisible());

    // newProject hides both towers, clears the modified flag and gives back the untitled name, the
    // state of a manager just created.
    EXPECT_EQ(project->newProject(), 0);
    EXPECT_FALSE(scene->primeTower(ET_RIGHT)->isVisible());
    EXPECT_FALSE(scene->primeTower(ET_LEFT)->isVisible());
    EXPECT_FALSE(project->isDirty());
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isUntitled());
}

TEST_F(ProjectManagerImplTest, ApplyPutsTheProjectIntoTheScene) {
    scene->addModel(makeBoxModel({0, 0, 0}, {1, 1, 1}, "old.stl"));
    // A null project is refused with -1 and the scene keeps its one model untouched.
    EXPECT_EQ(project->applyProject(nullptr), -1);
    ASSERT_EQ(scene->getModels().size(), 1u);

    auto read = std::make_shared<Project>();
    read->models = {makeBoxModel({0, 0, 0}, {10, 10, 10}, "a.stl"),
                    makeBoxModel({20, 0, 0}, {30, 10, 10}, "b.stl")};
    // Each tower record lists visible, extruder, size, base size, thickness, x and y, in the order
    // the checks below read them back.
    read->info.frameMode = FM_DUPLICATE;
    read->info.rightTower = {true, ET_RIGHT, 15, 20, 1.5f, 40, 50};
    // Applying turns this out-of-range extruder into ET_NONE but keeps the tower's other values,
    // such as x -40.
    read->info.leftTower = {false, 7, 10, 12, 0.8f, -40, -50}; // 7: no such extruder
    // The document is marked modified first, so the check after applying shows that applyProject
    // clears the flag.
    scene->setDirty(true);

    EXPECT_EQ(project->applyProject(read), 0);
    // The vectors hold shared_ptr, so equality compares pointers: the scene must hold the very
    // model objects of the project read.
    EXPECT_EQ(scene->getModels(), read->models);
    EXPECT_EQ(scene->frameMode(), FM_DUPLICATE);
    const PrimeTower& right = *scene->primeTower(ET_RIGHT);
    EXPECT_TRUE(right.isVisible());
    EXPECT_EQ(right.extruder(), ET_RIGHT);
    EXPECT_FLOAT_EQ(right.size(), 15);
    EXPECT_FLOAT_EQ(right.baseSize(), 20);
    EXPECT_FLOAT_EQ(right.thickness(), 1.5f);
    EXPECT_FLOAT_EQ(right.position().x, 40);
    EXPECT_FLOAT_EQ(right.position().y, 50);
    const PrimeTower& left = *scene->primeTower(ET_LEFT);
    EXPECT_FALSE(left.isVisible());
    EXPECT_EQ(left.extruder(), ET_NONE);
    EXPECT_FLOAT_EQ(left.position().x, -40);
    EXPECT_FALSE(project->isDirty());
    EXPECT_TRUE(project->isUntitled()) << "the name belongs to the file that was opened";
}

// The model shares the mesh it is given, so two calls with one mesh make duplicates, which a save
// writes as a single data record, as the round-trip test counts.
std::shared_ptr<MeshModel> meshModel(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                     const std::string& name, int sequence, ExtruderType extruder) {
    auto model = std::make_shared<MeshModel>(mesh);
    model->setName(name);
    model->setSequence(sequence);
    model->setExtruder(extruder);
    return model;
}

// A mesh of exactly `count` vertices, every one used.
std::shared_ptr<qxmesh::Mesh> meshOfVertices(uint32_t count) {
    auto mesh = std::make_shared<qxmesh::Mesh>("dir/strip");
    // Vertex i sits at (i/2, i%2, (i%7)*0.25); for example vertex 5 is (2, 1, 1.25).
    for (uint32_t i = 0; i < count; ++i) {
        mesh->vertices.emplace_back(float(i / 2), float(i % 2), float(i % 7) * 0.25f);
    }
    // Triangle i is (i, i+1, i+2), so count vertices give count-2 triangles: for 1000 that is 998
    // triangles and 2994 indices. With fewer than three vertices the loop adds none.
    for (uint32_t i = 0; i + 2 < count; ++i) {
        mesh->indices.insert(mesh->indices.end(), {i, i + 1, i + 2});
    }
    // Normals and the bounding box are worked out from the finished lists, so both calls must come
    // after the loops.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// The progress callback is a plain function with a void* context, so the reports go to this
// global, which each test clears before a save or open.
std::vector<int> g_percents;
void recordPercent(int percent, void*) {
    g_percents.push_back(percent);
}

// Every report above the one before, the last one 100.
void expectRisingTo100(const std::vector<int>& percents) {
    ASSERT_FALSE(percents.empty());
    // Strictly rising values within 0 to 100 allow at most 101 reports.
    EXPECT_LE(percents.size(), 101u);
    for (size_t i = 1; i < percents.size(); ++i) {
        EXPECT_LT(percents[i - 1], percents[i]) << "report " << i;
    }
    EXPECT_EQ(percents.back(), 100);
}

class ProjectFileTest : public ProjectManagerImplTest {
protected:
    void SetUp() override {
        ProjectManagerImplTest::SetUp();
        // Every file these tests write goes into the temporary folder, which QTemporaryDir removes
        // when the fixture ends.
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath("doc.qmp");
    }

    // Saves to the target and hands a written save back, as the application
    // does on the GUI thread.
    int save(const QImage& thumbnail = QImage()) {
        const int result = project->saveProject(target, thumbnail, QImage(), nullptr, nullptr);
        // markSaved runs only on success, so a failed save leaves the name and the modified flag
        // as they were.
        if (result == 0) {
            project->markSaved(target);
        }
        return result;
    }
    // Opens the target and puts it into the scene as the application does.
    void openAndApply() {
        ProjectPtr read;
        ASSERT_EQ(project->openProject(read, target, nullptr, nullptr), 0);
        // Clearing between reading and applying empties the scene, so models of an earlier open do
        // not stay beside the ones read.
        project->clearProject();
        ASSERT_EQ(project->applyProject(read), 0);
    }
    std::string bytes() const { return fileBytes(target.toStdString()); }
    // Files other than the target: a save must leave no temporary behind.
    QStringList strayFiles() const {
        // Hidden is included so a temporary whose name starts with a dot is counted as well.
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll("doc.qmp");
        return files;
    }

    QTemporaryDir dir;
    QString target;
};

TEST_F(ProjectFileTest, AnEmptySceneIsTheHeadBlockAndTheInformationRecord) {
    scene->setFrameMode(FM_MIRROR);
    showTower(ET_RIGHT, 30);
    ASSERT_EQ(save(), 0);
    const std::string file = bytes();
    // 138 bytes: a 64-byte head block, eight bytes at 64 starting with the thumbnail size, and a
    // 66-byte information record at 72 made of four int32 values (data count, model count, group
    // count, frame mode) and two 25-byte tower records.
    ASSERT_EQ(file.size(), 138u);
    const std::string head = "#Quillmarch45 Project File: ";
    EXPECT_EQ(file.substr(0, head.size()), head);
    // The head text is 28 characters, so a string length of 45 leaves 17 characters before the
    // first NUL.
    EXPECT_EQ(std::strlen(file.c_str()), 45u) << "a 17-character time, then NUL padding";
    EXPECT_EQ(file.substr(45, 19), std::string(19, '\0'));
    EXPECT_EQ(valueAt<int32_t>(file, 64), 0);
    EXPECT_EQ(valueAt<int32_t>(file, 72), 0);
    EXPECT_EQ(valueAt<int32_t>(file, 76), 0);
    EXPECT_EQ(valueAt<int32_t>(file, 80), 0);
    EXPECT_EQ(valueAt<int32_t>(file, 84), FM_MIRROR);
    // A tower record is a visible byte, an int32 extruder and five floats: the right tower's
    // visible byte at 88, its size at 93 and x at 105, and the left tower's visible byte 25 bytes
    // on, at 113.
    EXPECT_EQ(valueAt<uint8_t>(file, 88), 1) << "the right tower first";
    EXPECT_FLOAT_EQ(valueAt<float>(file, 93), 12);
    EXPECT_FLOAT_EQ(valueAt<float>(file, 105), 30);
    EXPECT_EQ(valueAt<uint8_t>(file, 113), 0);

    // An empty picture is no thumbnail; a real one is a BMP of its bytes.
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    picture.setPixel(1, 2, qRgba(200, 100, 50, 255)); // on the bottom line
    // With a 4x3 picture the file grows by a 54-byte BMP header plus 4 bytes a pixel, 48 bytes, to
    // 240, and the thumbnail size at 64 becomes 102.
    ASSERT_EQ(save(picture), 0);
    const std::string withPicture = bytes();
    const uint32_t pixels = 4 * 3 * 4;
    ASSERT_EQ(withPicture.size(), 138u + 54 + pixels);
    EXPECT_EQ(valueAt<int32_t>(withPicture, 64), int32_t(54 + pixels));
    // The BMP begins right after the image sizes, at 72, pushing the information record back;
    // offsets 2, 10, 18, 22, 28 and 34 are the BMP file size, pixel data offset, width, height,
    // bits per pixel and image size fields.
    const size_t bmp = 72;
    EXPECT_EQ(withPicture.substr(bmp, 2), "BM");
    EXPECT_EQ(valueAt<uint32_t>(withPicture, bmp + 2), 54 + pixels);
    EXPECT_EQ(valueAt<uint32_t>(withPicture, bmp + 10), 54u);
    EXPECT_EQ(valueAt<int32_t>(withPicture, bmp + 18), 4);
    EXPECT_EQ(valueAt<int32_t>(withPicture, bmp + 22), 3);
    EXPECT_EQ(valueAt<uint16_t>(withPicture, bmp + 28), 32) << "the bits a pixel really takes";
    EXPECT_EQ(valueAt<uint32_t>(withPicture, bmp + 34), pixels);
    // BMP rows are stored bottom up, so the first stored row is picture row 2, and its second
    // pixel, 4 bytes in, is the one given a different colour.
    EXPECT_EQ(valueAt<uint32_t>(withPicture, bmp + 54 + 4), qRgba(200, 100, 50, 255))
        << "the bottom line comes first";
    // The file with a thumbnail still reads back as no models and the saved frame mode, so the
    // reader steps over the picture by its stored size.
    ProjectPtr read;
    EXPECT_EQ(project->openProject(read, target, nullptr, nullptr), 0);
    EXPECT_TRUE(read->models.empty());
    EXPECT_EQ(read->info.frameMode, FM_MIRROR);
}

// A document with duplicates, a group beside a loose model, a contour model,
// a mesh of 1000 vertices (written in three chunks, the last one empty) and
// both towers comes back as it was saved.
TEST_F(ProjectFileTest, AWholeDocumentComesBackAsSaved) {
    const auto cube = graphtest::unitCube();
    cube->name = "cube.stl";
    // a1 and a2 share the cube, differ in sequence and extruder, and are placed by different steps
    // (a1 by an initial matrix and a turn about (1, 1, 0), a2 by a scale), so every part of the
    // transform is compared after reading.
    const auto a1 = meshModel(cube, "cube.stl", 0, ET_LEFT);
    const auto a2 = meshModel(cube, "cube.stl", 1, ET_RIGHT);
    a1->setError(EF_NO_ERROR);
    a2->setError(EF_NO_ERROR);
    a1->setInitMatrix(movedTo(5, 6, 0));
    a1->rotate(qxmesh::Vector3(0, 0, 1), 0.5f, qxmesh::Vector3(1, 1, 0));
    a2->scale(qxmesh::Vector3(2, 3, 4), qxmesh::Vector3(0, 0, 0));
    // b1 and b2 share the 1000-vertex strip; b2 is moved 40 along x.
    const auto strip = meshOfVertices(1000);
    const auto b1 = meshModel(strip, "strip.stl", 0, ET_LEFT);
    const auto b2 = meshModel(strip, "strip.stl", 1, ET_LEFT);
    b2->translate(qxmesh::Vector3(40, 0, 0), false);
    auto contours = std::make_shared<qxmesh::slc_data_t>();
    contours->name = "layers.slc";
    contours->layerThickness = 0.2f;
    contours->minZ = 0.1f;
    // Two layers of one contour each, a triangle then a square, compared whole after reading.
    contours->layers = {{{{0, 0}, {5, 0}, {5, 5}}}, {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}};
    const auto c = std::make_shared<SlcModel>();
    c->setData(std::make_shared<RenderSlcData>(contours));
    c->setName("layers.slc");
    c->setSequence(2);
    c->setInitMatrix(movedTo(-20, 0, 0));
    for (const auto& m : std::vector<std::shared_ptr<Model>>{a1, a2, b1, b2, c}) {
        scene->addModel(m);
    }
    const auto group = std::make_shared<BindModel>();
    group->setName("pair");
    group->setSequence(3);
    group->setModels({b1, b2});
    // Binding b1 and b2 under the group leaves four top-level models in the scene: the group, a1,
    // a2 and c.
    scene->bindModel(group, {b1, b2});
    scene->setFrameMode(FM_MIRROR);
    PrimeTower& right = *scene->primeTower(ET_RIGHT);
    right.setExtruder(ET_RIGHT);
    right.setSize(12);
    right.setBaseSize(14);
    right.setThickness(0.7f);
    right.setPosition(qxmesh::Vector2(30, 40));
    right.setVisible(true);
    // The left tower gets size 12 at x -35 and is then hidden, so reading back must keep its
    // values and still leave it hidden.
    showTower(ET_LEFT, -35);
    scene->primeTower(ET_LEFT)->setVisible(false);
    const std::vector<std::shared_ptr<Model>> saved = {a1, a2, b1, b2, c};
    // The full matrices are taken before saving, to compare each model's final placing after
    // reading.
    std::vector<qxmesh::Matrix4> placed;
    for (const auto& m : saved) {
        placed.push_back(m->fullTransformedMatrix());
    }

    ASSERT_EQ(save(), 0);
    // Three data records, the cube, the strip and the contours, each written once however many
    // models use it; then 5 model records and 1 group.
    EXPECT_EQ(valueAt<int32_t>(bytes(), 72), 3) << "one data record per shared mesh";
    EXPECT_EQ(valueAt<int32_t>(bytes(), 76), 5);
    EXPECT_EQ(valueAt<int32_t>(bytes(), 80), 1);
    openAndApply();

    const auto models = scene->getModels();
    ASSERT_EQ(models.size(), 4u) << "the group first, then a1, a2 and the contours";
    const auto readGroup = PublicFunc::modelToBindModel(models[0]);
    ASSERT_TRUE(readGroup);
    EXPECT_EQ(readGroup->name(), "pair");
    EXPECT_EQ(readGroup->sequence(), 3);
    ASSERT_EQ(readGroup->models().size(), 2u);
    // The models read are lined up in the order of saved (a1, a2, the group's two members, then
    // the contours) so each index pairs a model read with the one saved.
    const std::vector<std::shared_ptr<Model>> read = {models[1], models[2], readGroup->models()[0],
                                                      readGroup->models()[1], models[3]};
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(saved[i]->name() + " " + std::to_string(saved[i]->sequence()));
        EXPECT_EQ(read[i]->name(), saved[i]->name());
        EXPECT_EQ(read[i]->sequence(), saved[i]->sequence());
        EXPECT_EQ(read[i]->extruder(), saved[i]->extruder());
        EXPECT_EQ(read[i]->getError(), saved[i]->getError());
        EXPECT_EQ(read[i]->fullTransformedMatrix(), placed[i]);
        // How it got there too: the size and turn shown, and what a reset
        // goes back to.
        EXPECT_EQ(read[i]->initMatrix(), saved[i]->initMatrix());
        EXPECT_EQ(read[i]->transformedMatrix(), saved[i]->transformedMatrix());
        EXPECT_EQ(read[i]->scaleFactor(), saved[i]->scaleFactor());
        EXPECT_EQ(read[i]->rotation(), saved[i]->rotation());
        EXPECT_EQ(read[i]->translation(), saved[i]->translation());
    }
    EXPECT_EQ(read[2]->parentModel(), readGroup);
    EXPECT_EQ(read[3]->parentModel(), readGroup);
    const auto readA1 = PublicFunc::modelToMeshModel(read[0]);
    // The two cube models read share one mesh object again, as they did when saved.
    EXPECT_EQ(readA1->mesh(), PublicFunc::modelToMeshModel(read[1])->mesh());
    EXPECT_EQ(readA1->mesh()->vertices, cube->vertices);
    EXPECT_EQ(readA1->mesh()->indices, cube->indices);
    // Normals are compared only by count.
    EXPECT_EQ(readA1->mesh()->normals.size(), cube->normals.size());
    const auto readStrip = PublicFunc::modelToMeshModel(read[2])->mesh();
    EXPECT_EQ(readStrip->vertices, strip->vertices);
    EXPECT_EQ(readStrip->indices, strip->indices);
    EXPECT_EQ(readStrip->name, "dir/strip") << "the mesh keeps its own name";
    const auto readContours = PublicFunc::modelToSlcModel(read[4])->data()->data();
    EXPECT_EQ(readContours->layers, contours->layers);
    EXPECT_FLOAT_EQ(readContours->layerThickness, 0.2f);
    EXPECT_FLOAT_EQ(readContours->minZ, 0.1f);

    EXPECT_EQ(scene->frameMode(), FM_MIRROR);
    const PrimeTower& readRight = *scene->primeTower(ET_RIGHT);
    EXPECT_TRUE(readRight.isVisible());
    EXPECT_EQ(readRight.extruder(), ET_RIGHT);
    EXPECT_FLOAT_EQ(readRight.baseSize(), 14);
    EXPECT_FLOAT_EQ(readRight.thickness(), 0.7f);
    EXPECT_FLOAT_EQ(readRight.position().y, 40);
    EXPECT_FALSE(scene->primeTower(ET_LEFT)->isVisible());
    EXPECT_FLOAT_EQ(scene->primeTower(ET_LEFT)->position().x, -35);

    // Saved again, the members find their group again.
    scene->setDirty(true);
    ASSERT_EQ(save(), 0);
    ProjectPtr again;
    ASSERT_EQ(project->openProject(again, target, nullptr, nullptr), 0);
    ASSERT_EQ(again->models.size(), 4u);
    // The group is still first and holds both members, so group links survive saving a document
    // that was itself read from a file.
    ASSERT_TRUE(PublicFunc::isBindModel(again->models[0]));
    EXPECT_EQ(PublicFunc::modelToBindModel(again->models[0])->models().size(), 2u);
}

// The placing block is an addition older programs stop before: a file
// without it (an older save), or with one that does not make the stored
// matrix (written by another program), opens with the stored matrix as the
// model's placing from loading, as before.
TEST_F(ProjectFileTest, AFileWithoutAFittingPlacingBlockOpensAtItsMatrix) {
    const auto model = meshModel(graphtest::unitCube(), "cube.stl", 0, ET_RIGHT);
    model->setInitMatrix(movedTo(5, 6, 0));
    model->scale(qxmesh::Vector3(2, 3, 4), qxmesh::Vector3(0, 0, 0));
    scene->addModel(model);
    // The model's matrix is an initial placing times a scale; only an intact placing block brings
    // back movedTo(5, 6, 0) as the initial matrix.
    const qxmesh::Matrix4 placed = model->fullTransformedMatrix();
    ASSERT_EQ(save(), 0);
    const std::string whole = bytes();
    // The block ends the file: the tag, four bytes and one pose record for the one model.
    const size_t block = sizeof kProjectPoseTag + 4 + kProjectPoseRecordBytes;
    ASSERT_EQ(whole.substr(whole.size() - block, sizeof kProjectPoseTag),
              std::string(kProjectPoseTag, sizeof kProjectPoseTag));
    const float wrong = 5;
    std::string otherTransform = whole;
    // Writes 5 over one float 12 + 64 bytes into the block, past the tag, the four bytes and 64
    // more, so the stored transform no longer multiplies out to the matrix.
    std::memcpy(&otherTransform[whole.size() - block + 12 + 64], &wrong, 4);
    struct Case {
        const char* name;
        std::string file;
        bool placingKept;
    };
    // Every case must open with the model at the saved full matrix; only the intact block also
    // restores the initial matrix, the others taking the full matrix as their initial placing.
    const Case cases[] = {
        {"as written", whole, true},
        {"no block: an older save", whole.substr(0, whole.size() - block), false},
        {"block cut short", whole.substr(0, whole.size() - 10), false},
        {"another tag",
         whole.substr(0, whole.size() - block) + "QXPOSE99" +
             whole.substr(whole.size() - block + 8),
         false},
        {"a transform that does not make the matrix", otherTransform, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The stream lives in its own scope so it is flushed and closed before the file is
            // opened.
            std::ofstream out(target.toStdString(), std::ios::binary | std::ios::trunc);
            out << c.file;
        }
        openAndApply();
        const auto models = scene->getModels();
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->fullTransformedMatrix(), placed);
        EXPECT_EQ(models[0]->initMatrix(), c.placingKept ? movedTo(5, 6, 0) : placed);
    }
}

// Supports are stored depth-first, each before its children, with their
// extruders as held (0 follows the model), and come back as the same tree.
TEST_F(ProjectFileTest, SupportTreesAreWrittenDepthFirstAndComeBack) {
    const auto model = meshModel(graphtest::unitCube(), "cube.stl", 0, ET_LEFT);
    // Three supports with tops at 5, 4 and 3 and different extruders; left and right are made
    // children of root, linked both ways.
    const auto root = makeSupport({0, 0, 0}, {1, 1, 5}, ET_NONE);
    const auto left = makeSupport({2, 0, 0}, {3, 1, 4}, ET_LEFT);
    const auto right = makeSupport({4, 0, 0}, {5, 1, 3}, ET_RIGHT);
    root->addChild(left);
    left->setParentSupport(root);
    root->addChild(right);
    right->setParentSupport(root);
    model->addSupport(root);
    // root hangs on the model, and the right support is moved 7 along y so its own matrix differs
    // from the other two.
    root->setParentModel(model, true);
    right->translate(qxmesh::Vector3(0, 7, 0));
    scene->addModel(model);

    ASSERT_EQ(save(), 0);
    const std::string file = bytes();
    // A record is 98 bytes before its points plus 12 a point, 122 with two; the three records sit
    // just before the placing block, so the first starts 366 bytes before it.
    const size_t record = 98 + 12 * 2;
    const size_t placing = sizeof kProjectPoseTag + 4 + kProjectPoseRecordBytes;
    const size_t first = file.size() - placing - 3 * record;
    // Stepping back from the first record over the 8-character name, its 4-byte length and the
    // 88-byte fixed model record, then 16 bytes on, reaches the model's support count.
    EXPECT_EQ(valueAt<int32_t>(file, first - 4 - 8 - 88 + 16), 3) << "the model's support count";
    struct Expect {
        int32_t parent;
        int32_t extruder;
        float topZ;
    };
    // Depth first: root with parent -1, then both children with parent 0, each with the extruder
    // set above.
    const Expect expected[] = {{-1, ET_NONE, 5}, {0, ET_LEFT, 4}, {0, ET_RIGHT, 3}};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // In each record the type is at 2, the post size at 6, the ball value at 18, the parent at
        // 22, the extruder at 26, the point count at 30, the 64-byte matrix at 34 and the points
        // from 98; matrix element 7 is the y translation and 98 + 8 the top point's z.
        const size_t at = first + k * record;
        EXPECT_EQ(valueAt<int32_t>(file, at + 2), 0) << "tree";
        EXPECT_FLOAT_EQ(valueAt<float>(file, at + 6), 2.0f);
        EXPECT_FLOAT_EQ(valueAt<float>(file, at + 18), -1.0f) << "no ball";
        EXPECT_EQ(valueAt<int32_t>(file, at + 22), expected[k].parent);
        EXPECT_EQ(valueAt<int32_t>(file, at + 26), expected[k].extruder);
        EXPECT_EQ(valueAt<uint32_t>(file, at + 30), 2u);
        EXPECT_FLOAT_EQ(valueAt<float>(file, at + 34 + 7 * 4), k == 2 ? 7.0f : 0.0f)
            << "the support's own matrix";
        EXPECT_FLOAT_EQ(valueAt<float>(file, at + 98 + 8), expected[k].topZ);
    }

    // After reading, the tree's shape, matrices, points and tip size match, and render meshes
    // exist again although the file holds none.
    openAndApply();
    const auto models = scene->getModels();
    ASSERT_EQ(models.size(), 1u);
    const auto roots = models[0]->supports();
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_EQ(roots[0]->children().size(), 2u);
    const std::shared_ptr<Support> read[] = {roots[0], roots[0]->children()[0],
                                             roots[0]->children()[1]};
    const std::shared_ptr<Support> saved[] = {root, left, right};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read[k]->extruder(), saved[k]->extruder());
        EXPECT_EQ(read[k]->matrix(), saved[k]->matrix());
        EXPECT_EQ(read[k]->points(), saved[k]->points());
        EXPECT_FLOAT_EQ(read[k]->param().tipSize, saved[k]->param().tipSize);
        EXPECT_FALSE(read[k]->renderMeshes().empty()) << "rebuilt by the generator";
    }
    EXPECT_EQ(read[1]->getParentSupport(), read[0]);
}

// The name, the untitled flag and the modified flag through an open, the
// first edit and the save that only writes when there is something to save.
TEST_F(ProjectFileTest, AnOpenedProjectIsItsFileAndUnmodifiedUntilEdited) {
    const auto model = meshModel(graphtest::unitCube(), "cube.stl", 0, ET_RIGHT);
    scene->addModel(model);
    ASSERT_EQ(save(), 0);
    EXPECT_FALSE(project->isDirty());

    const std::unique_ptr<ProjectManager> other(GraphFactory().createProjectManager());
    // The scene is marked modified so the checks show that applying, not opening, takes the name
    // and clears the flag.
    scene->setDirty(true);
    ProjectPtr read;
    ASSERT_EQ(other->openProject(read, target, nullptr, nullptr), 0);
    // The document shown, name and all, is not the one read until it is applied.
    EXPECT_EQ(other->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(other->isUntitled());
    EXPECT_TRUE(other->isDirty());
    other->clearProject();
    ASSERT_EQ(other->applyProject(read), 0);
    EXPECT_EQ(other->getProjectName(), target);
    EXPECT_FALSE(other->isUntitled());
    EXPECT_FALSE(other->isDirty());

    // Nothing to save: nothing written.
    ASSERT_TRUE(QFile::remove(target));
    // This overload saves to the manager's own file name, the one it took from the project
    // applied.
    EXPECT_EQ(other->saveProject(QImage(), QImage(), nullptr, nullptr), 0);
    EXPECT_FALSE(QFile::exists(target));

    // Moving a model marks the document modified, so this save writes the file; the flag stays set
    // until markSaved is called with the path.
    scene->getModels()[0]->translate(qxmesh::Vector3(3, 0, 0), true);
    EXPECT_TRUE(other->isDirty());
    EXPECT_EQ(other->saveProject(QImage(), QImage(), nullptr, nullptr), 0);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(other->isDirty()) << "unmodified when the save is handed back";
    other->markSaved(target);
    EXPECT_FALSE(other->isDirty());

    // An untitled project has no file to save to.
    const std::unique_ptr<ProjectManager> untitled(GraphFactory().createProjectManager());
    scene->setDirty(true);
    EXPECT_EQ(
        printed([&] { EXPECT_EQ(untitled->saveProject(QImage(), QImage(), nullptr, nullptr), 1); }),
        "None FileName\n");
    EXPECT_TRUE(untitled->isDirty());
}

TEST_F(ProjectFileTest, SavesThatCannotBeMadeChangeNothing) {
    scene->addModel(meshModel(graphtest::unitCube(), "cube.stl", 0, ET_RIGHT));
    ASSERT_EQ(save(), 0);
    // The bytes of a good save, which every failing case must leave as they are.
    const std::string old = bytes();
    scene->setDirty(true);
    struct Case {
        const char* name;
        QString path;
        RenderMode mode;
        const char* printed;
        bool readOnly = false;
    };
    // For a read-only file two lines are printed: the refusal, then the failed open.
    const std::string readOnly = target.toStdString() + " not saved: the file is read-only\n" +
                                 "Fail To Open File (" + target.toStdString() + ")!\n";
    const Case cases[] = {
        {"G-code preview", target, RM_GCODE_PREVIEW, "Not Support To Save Gcode Model!\n"},
        {"no name", QString(), RM_MODEL_EDIT, "None FileName\n"},
        {"no such folder", dir.filePath("none/doc.qmp"), RM_MODEL_EDIT, nullptr},
        // Marked read-only by the user: not replaced, even by root.
        {"read-only file", target, RM_MODEL_EDIT, readOnly.c_str(), true},
    };
    // The original permissions are kept to give the file back its write access after the read-only
    // case.
    const QFile::Permissions writable = QFile::permissions(target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->setRenderMode(c.mode, true);
        if (c.readOnly) {
            ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
        }
        const std::string out = printed([&] {
            EXPECT_EQ(project->saveProject(c.path, QImage(), QImage(), nullptr, nullptr), 1);
        });
        if (c.printed) {
            EXPECT_EQ(out, c.printed);
        }
        if (c.readOnly) {
            // The current user's bits are masked out because they depend on who runs the test; the
            // owner and group bits must still be the read-only ones set above.
            const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
            EXPECT_EQ(QFile::permissions(target) & ~user, QFile::ReadOwner | QFile::ReadGroup);
            ASSERT_TRUE(QFile::setPermissions(target, writable));
        }
        // The mode is set back before the checks, so each case starts in model editing.
        scene->setRenderMode(RM_MODEL_EDIT, true);
        EXPECT_TRUE(bytes() == old) << "the old project, byte for byte";
        // Each failure keeps the modified flag and the name, and leaves no temporary in the
        // folder.
        EXPECT_TRUE(project->isDirty());
        EXPECT_EQ(project->getProjectName(), target);
        EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(", ").toStdString();
    }
}

TEST_F(ProjectFileTest, ProgressRisesToOneHundredInStepsThatChange) {
    // 300000 vertices make a save and a read long enough to report many steps.
    scene->addModel(meshModel(meshOfVertices(300000), "big.stl", 0, ET_RIGHT));
    g_percents.clear();
    // recordPercent gathers each report; expectRisingTo100 then checks them.
    ASSERT_EQ(project->saveProject(target, QImage(), QImage(), recordPercent, nullptr), 0);
    expectRisingTo100(g_percents);
    g_percents.clear();
    ProjectPtr read;
    ASSERT_EQ(project->openProject(read, target, recordPercent, nullptr), 0);
    expectRisingTo100(g_percents);
}

// A save and an open run on the task thread while the window shows the
// project's name and modified mark: neither changes them there. The save is
// handed back on the GUI thread (as the read project is, by applyProject),
// so the window never reads what the worker writes.
TEST_F(ProjectFileTest, SaveAndOpenOnTheWorkerLeaveTheNameAndMarkToTheGuiThread) {
    scene->addModel(meshModel(graphtest::unitCube(), "cube.stl", 0, ET_RIGHT));
    scene->setDirty(true);
    // done is atomic because the main thread polls it while the worker sets it.
    std::atomic<bool> done{false};
    int saved = -1;
    int opened = -1;
    ProjectPtr read;
    std::thread worker([&] {
        {
            // The save runs while a DocumentLease is held; it is released before the open.
            const DocumentLease lease;
            saved = project->saveProject(target, QImage(), QImage(), nullptr, nullptr);
        }
        opened = project->openProject(read, target, nullptr, nullptr);
        done = true;
    });
    // What the window's title asks meanwhile.
    bool changedMeanwhile = false;
    // Polls the name, the untitled flag and the modified flag, as a window title would, until the
    // worker ends or one of them changes.
    while (!done && !changedMeanwhile) {
        changedMeanwhile = project->getProjectName() != "untitled.qmp" || !project->isUntitled() ||
                           !project->isDirty();
    }
    worker.join();
    EXPECT_FALSE(changedMeanwhile);
    ASSERT_EQ(saved, 0);
    ASSERT_EQ(opened, 0);
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isUntitled());
    EXPECT_TRUE(project->isDirty());

    // Only markSaved, called on this thread, takes the name and clears the flag.
    project->markSaved(target);
    EXPECT_EQ(project->getProjectName(), target);
    EXPECT_FALSE(project->isUntitled());
    EXPECT_FALSE(project->isDirty());
}

// A save killed half-way, or stopped by a full disk (here a file-size
// limit), leaves the old project whole; each runs in a child process.
TEST_F(ProjectFileTest, AKilledOrFailedSaveLeavesTheOldFile) {
    scene->addModel(meshModel(graphtest::unitCube(), "cube.stl", 0, ET_RIGHT));
    ASSERT_EQ(save(), 0);
    const std::string old = bytes();
    // The large model makes the next save long and far larger than the old file, and marks the
    // document modified.
    scene->addModel(meshModel(meshOfVertices(300000), "big.stl", 0, ET_LEFT));
    ASSERT_TRUE(project->isDirty());

    {
        // The save runs in a forked child so a kill or a file-size limit ends only the child; the
        // parent then checks the file.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            project->saveProject(
                target, QImage(), QImage(),
                [](int percent, void*) {
                    // At the first report of 50 or more the child kills itself half-way through
                    // the save; _exit(3) is reached only if no such report came.
                    if (percent >= 50) {
                        ::kill(::getpid(), SIGKILL);
                    }
                },
                nullptr);
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must have been ended by SIGKILL, not have exited.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_TRUE(bytes() == old) << "the old project, byte for byte";
    }
    // The killed save could not clean up after itself: its temporary, as
    // large as the project, stays until the folder is next written.
    ASSERT_EQ(strayFiles().size(), 1) << strayFiles().join(", ").toStdString();
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGXFSZ is ignored so writing past the limit fails with an error saveProject sees,
            // instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // The limit allows the old file's size plus 4096 bytes, far less than the large
            // project needs.
            const rlimit limit{old.size() + 4096, old.size() + 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const int result = project->saveProject(target, QImage(), QImage(), nullptr, nullptr);
            // The child reports through its exit status: 0 when the save returned 1 and kept the
            // modified flag and name, otherwise 10 plus the result.
            const bool kept = project->isDirty() && project->getProjectName() == target;
            ::_exit(result == 1 && kept ? 0 : 10 + result);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "10 + the result when the save did not fail cleanly";
        EXPECT_TRUE(bytes() == old) << "the old project, byte for byte";
        // The failed save removed its own temporary and the killed one's.
        EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(", ").toStdString();
    }
    ProjectPtr read;
    // The old file still opens with its single model.
    ASSERT_EQ(project->openProject(read, target, nullptr, nullptr), 0);
    EXPECT_EQ(read->models.size(), 1u);
}
} // namespace

} // namespace graph::test
