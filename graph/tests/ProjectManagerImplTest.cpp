#include "support/DocumentFixtures.h"

#include "graph/src/CommandManager.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/FrameMode.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/ProjectManager.h"
#include "graph/src/Singleton.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace graph::test {

namespace {

class ProjectManagerImplTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        scene = Singleton<Scene>::instance();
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
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isUntitled());
    EXPECT_EQ(project->getSupprotedProjectExt(), QStringList{"qmp"});
}

// The G-code preview shows a sliced job, not the project: it is named after
// the job and never counts as modified.
TEST_F(ProjectManagerImplTest, GcodePreviewIsNamedAfterTheJobAndNeverModified) {
    scene->addModel(makeBoxModel({0, 0, 0}, {10, 10, 10}));
    scene->setDirty(true);
    ASSERT_TRUE(project->isDirty());

    scene->setRenderMode(RM_GCODE_PREVIEW, true);
    EXPECT_EQ(project->getProjectName(), "untitled.g");
    EXPECT_FALSE(project->isDirty());

    scene->setRenderMode(RM_MODEL_EDIT, true);
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isDirty());
}

// Clearing empties the document and its history but keeps the towers; a new
// project then hides them and starts unmodified.
TEST_F(ProjectManagerImplTest, ClearKeepsTheTowersAndNewHidesThem) {
    EditManagerImpl edit;
    const auto box = makeBoxModel({0, 0, 0}, {10, 10, 10});
    ASSERT_TRUE(edit.addModel({box}, ET_LEFT, true));
    ASSERT_TRUE(edit.translatePickedModel(5, 0, 0));
    showTower(ET_RIGHT, 30);
    showTower(ET_LEFT, 60);
    scene->setRenderMode(RM_SUPPORT_EDIT, true);

    EXPECT_EQ(project->clearProject(), 0);
    EXPECT_TRUE(scene->getModels().empty());
    EXPECT_TRUE(Singleton<PickContainer>::instance()->pickedModels().empty());
    EXPECT_EQ(scene->renderMode(), RM_MODEL_EDIT);
    EXPECT_FALSE(edit.canUndo());
    EXPECT_TRUE(scene->isDirty()) << "removing models modifies the project";
    EXPECT_TRUE(scene->primeTower(ET_RIGHT)->isVisible());
    EXPECT_TRUE(scene->primeTower(ET_LEFT)->isVisible());

    EXPECT_EQ(project->newProject(), 0);
    EXPECT_FALSE(scene->primeTower(ET_RIGHT)->isVisible());
    EXPECT_FALSE(scene->primeTower(ET_LEFT)->isVisible());
    EXPECT_FALSE(project->isDirty());
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
    EXPECT_TRUE(project->isUntitled());
}

TEST_F(ProjectManagerImplTest, ApplyPutsTheProjectIntoTheScene) {
    scene->addModel(makeBoxModel({0, 0, 0}, {1, 1, 1}, "old.stl"));
    EXPECT_EQ(project->applyProject(nullptr), -1);
    ASSERT_EQ(scene->getModels().size(), 1u);

    auto read = std::make_shared<Project>();
    read->models = {makeBoxModel({0, 0, 0}, {10, 10, 10}, "a.stl"),
                    makeBoxModel({20, 0, 0}, {30, 10, 10}, "b.stl")};
    read->info.frameMode = FM_DUPLICATE;
    read->info.rightTower = {true, ET_RIGHT, 15, 20, 1.5f, 40, 50};
    read->info.leftTower = {false, 7, 10, 12, 0.8f, -40, -50}; // 7: no such extruder
    scene->setDirty(true);

    EXPECT_EQ(project->applyProject(read), 0);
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

// Project files are not part of this build: both file operations refuse,
// leave the document and the name alone, and say so once per run.
TEST_F(ProjectManagerImplTest, FileOperationsRefuseWithoutTouchingTheDocument) {
    const auto box = makeBoxModel({0, 0, 0}, {10, 10, 10});
    scene->addModel(box);
    scene->setDirty(true);
    ProjectPtr read;

    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(project->openProject(read, "/tmp/none.qmp", nullptr, nullptr), 1);
        EXPECT_EQ(project->saveProject(QImage(), QImage(), nullptr, nullptr), 1);
        EXPECT_EQ(project->saveProject("/tmp/x.qmp", QImage(), QImage(), nullptr, nullptr), 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "openProject is not available in this build\n"
              "saveProject is not available in this build\n");
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(scene->getModels(), std::vector<std::shared_ptr<Model>>{box});
    EXPECT_TRUE(project->isDirty());
    EXPECT_TRUE(project->isUntitled());
    EXPECT_EQ(project->getProjectName(), "untitled.qmp");
}

} // namespace

} // namespace graph::test
