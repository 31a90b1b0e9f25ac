// What the plan decides for the engine and the rewriting alike.

#include "engine/program/src/SlicePlan.h"

#include "engine/program/src/GcodeRewriter.h"
#include "engine/program/src/SliceJob.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/StlParser.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qxslicer;
using namespace qxtest;

namespace {

class SlicePlanTest : public testing::Test {
protected:
    // A model or support of the job, with what its conversion found.
    void add(int extruder, JobModel::Kind kind = JobModel::Model, int sequence = 0,
             double baseArea = 400.0, float top = 10.0f) {
        JobModel model;
        model.path = ws.file("m" + std::to_string(job.models.size()) + ".qxm");
        model.extruder = extruder;
        model.kind = kind;
        model.sequence = sequence;
        job.models.push_back(model);
        ConvertedModel done;
        done.meshPath = ws.file("m" + std::to_string(converted.size()) + ".stl");
        done.box = box(-10, -10, 0, 10, 10, top);
        done.baseArea = baseArea;
        converted.push_back(done);
    }

    SlicePlan plan() { return makePlan(job, cfg, converted, ws.path()); }

    Workspace ws;
    SliceJob job;
    slicer_config_t cfg = machineConfig();
    std::vector<ConvertedModel> converted;
};

// What the conversion mended is said before what the plan cannot do, model by model.
TEST_F(SlicePlanTest, MendedModelsAreSaidFirst) {
    add(0);
    add(1);
    add(0);
    add(1, JobModel::LineSupport);
    add(0, JobModel::LineSupport);
    converted[0].warning = "first mended";
    converted[2].warning = "third mended";
    const SlicePlan mended = plan();
    ASSERT_EQ(mended.warnings.size(), 3u);
    EXPECT_EQ(mended.warnings[0], "first mended");
    EXPECT_EQ(mended.warnings[1], "third mended");
    EXPECT_NE(mended.warnings[2].find("supports with one extruder"), std::string::npos);
}

TEST_F(SlicePlanTest, WhatHoldsThePrintToThePlate) {
    const struct {
        bool raft;
        int brim; // 0 enable, 1 disable, 2 by base area
        bool preExtrude;
        double baseArea;
        Adhesion expected;
    } cases[] = {
        {true, 0, true, 400, Adhesion::Raft},   {false, 0, true, 400, Adhesion::Brim},
        {false, 2, true, 100, Adhesion::Brim},  {false, 2, true, 400, Adhesion::Skirt},
        {false, 1, true, 100, Adhesion::Skirt}, {false, 1, false, 100, Adhesion::None},
        {false, 2, false, 400, Adhesion::None},
    };
    for (const auto& c : cases) {
        job.models.clear();
        converted.clear();
        cfg.raft.enable = c.raft;
        cfg.brim.state = c.brim;
        cfg.brim.maxEnableBaseArea = 200;
        cfg.preExtrude.enable = c.preExtrude;
        add(0, JobModel::Model, 0, c.baseArea);
        EXPECT_EQ(plan().adhesion, c.expected) << c.raft << c.brim << c.preExtrude << c.baseArea;
    }
}

TEST_F(SlicePlanTest, ExtrudersTowerAndSupports) {
    add(1);
    cfg.raft.enable = true;
    cfg.raft.extruderId = 0; // not in use: the raft goes to the extruder that prints
    cfg.raft.topLayerCnt = 3;
    SlicePlan left = plan();
    EXPECT_EQ(left.extruderCount, 2);
    EXPECT_EQ(left.adhesionExtruder, 1);
    EXPECT_EQ(left.firstExtruder, 1);
    EXPECT_EQ(left.raftLayers, 5);
    EXPECT_FALSE(left.primeTower);

    cfg.primeTower.enable = true;
    cfg.primeTower.combinedTower = false;
    add(0);
    add(0, JobModel::TreeSupport);
    add(1, JobModel::LineSupport);
    const SlicePlan both = plan();
    EXPECT_TRUE(both.primeTower);
    EXPECT_TRUE(both.treeSupport);
    EXPECT_EQ(both.supportExtruder, 0);
    // The single tower is told as a setting the engine does not honour.
    ASSERT_EQ(both.warnings.size(), 1u);
    EXPECT_NE(both.warnings[0].find("supports with one extruder"), std::string::npos);

    job.models.clear();
    converted.clear();
    add(0, JobModel::LineSupport);
    EXPECT_THROW(plan(), std::runtime_error);
}

// The boxes of a plan's meshes of one role, in the engine's coordinates.
std::vector<qxmesh::AABB> meshBoxes(const SlicePlan& p, PlanMesh::Role role) {
    std::vector<qxmesh::AABB> boxes;
    for (const auto& group : p.groups) {
        for (const PlanMesh& mesh : group) {
            if (mesh.role == role) {
                qxmesh::Mesh read;
                qxmesh::STLParser reader;
                EXPECT_EQ(reader.loadMesh(read, mesh.path, nullptr), 0);
                read.updateBoundingBox();
                boxes.push_back(read.box);
            }
        }
    }
    return boxes;
}

// The engine builds its prime tower only for two extruders: a job of one
// prints its towers as meshes of the job, where the plate has them, and
// starts each layer at the first.
TEST_F(SlicePlanTest, OneExtruderPrintsItsTowersAsMeshes) {
    cfg.platform.centerX = 10; // the engine's x is the plate's less 10
    cfg.primeTower.enable = true;
    cfg.primeTower.posX0 = 30;
    cfg.primeTower.posY0 = 25;
    cfg.primeTower.outerSize0 = 15;
    cfg.primeTower.innerSize0 = 10;
    cfg.primeTower.bottomSizeRatio0 = 2;
    cfg.primeTower.posX1 = -30;
    cfg.primeTower.posY1 = -25;
    cfg.primeTower.outerSize1 = 12;
    cfg.primeTower.innerSize1 = 11;
    cfg.primeTower.bottomSizeRatio1 = 1;
    add(1, JobModel::Model, 0, 400.0, 12.0f);
    const SlicePlan one = plan();
    EXPECT_FALSE(one.primeTower);
    ASSERT_EQ(one.towerMeshes.size(), 1u);
    const PlanMesh& tower = one.groups.front().back();
    EXPECT_EQ(tower.role, PlanMesh::Tower);
    EXPECT_EQ(tower.extruder, 1);
    EXPECT_EQ(tower.path, one.towerMeshes[0]);
    EXPECT_EQ(tower.shells, 7); // 2.5 mm of 0.4 mm lines
    EXPECT_FLOAT_EQ(one.layerStart[0], 20.0f);
    EXPECT_FLOAT_EQ(one.layerStart[1], 25.0f);
    std::vector<qxmesh::AABB> boxes = meshBoxes(one, PlanMesh::Tower);
    ASSERT_EQ(boxes.size(), 1u);
    // Its foot, twice as wide, at the plate; as high as the model.
    EXPECT_FLOAT_EQ(boxes[0].min.x, 5.0f);
    EXPECT_FLOAT_EQ(boxes[0].max.x, 35.0f);
    EXPECT_FLOAT_EQ(boxes[0].min.y, 10.0f);
    EXPECT_FLOAT_EQ(boxes[0].min.z, 0.0f);
    EXPECT_FLOAT_EQ(boxes[0].max.z, 12.0f);
    EXPECT_EQ(makeRewriteSettings(job, cfg, one).towerMeshes, one.towerMeshes);

    // A tower of each extruder: both are printed.
    cfg.primeTower.combinedTower = false;
    const SlicePlan two = plan();
    boxes = meshBoxes(two, PlanMesh::Tower);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[1].min.x, -46.0f);
    EXPECT_FLOAT_EQ(boxes[1].max.y, -19.0f);
    EXPECT_EQ(two.groups.front().back().shells, 2); // a wall of 0.5 mm

    // Both extruders: the engine's own tower, as before.
    add(0);
    const SlicePlan both = plan();
    EXPECT_TRUE(both.primeTower);
    EXPECT_TRUE(both.towerMeshes.empty());
    EXPECT_TRUE(meshBoxes(both, PlanMesh::Tower).empty());
    EXPECT_FLOAT_EQ(both.layerStart[0], 0.0f);
}

TEST_F(SlicePlanTest, SequenceNumbersOrderTheGroups) {
    add(0, JobModel::Model, 2);
    add(0, JobModel::LineSupport, 2);
    add(1, JobModel::Model, 0);
    const SlicePlan p = plan();
    ASSERT_EQ(p.groups.size(), 2u);
    ASSERT_EQ(p.groups[0].size(), 1u);
    EXPECT_EQ(p.groups[0][0].path, converted[2].meshPath);
    ASSERT_EQ(p.groups[1].size(), 2u);
    EXPECT_EQ(p.groups[1][1].role, PlanMesh::Support);
}

// The heights of the density boxes of a plan, bottom and top.
std::vector<std::pair<float, float>> densityBoxes(const SlicePlan& p) {
    std::vector<std::pair<float, float>> heights;
    for (const qxmesh::AABB& box : meshBoxes(p, PlanMesh::Density)) {
        heights.emplace_back(box.min.z, box.max.z);
    }
    return heights;
}

TEST_F(SlicePlanTest, DensityRangesBecomeBoxesOverTheirLayers) {
    cfg.firstLayerHeight = 0.3f;
    cfg.layerHeight = 0.2f;
    cfg.infill.density = 0.15f;
    add(0);
    // Layers 5 to 9 at 50 %, back to the base, then 80 % to the top.
    job.resetDensities = {{5, 0.5f}, {10, 0.15f}, {20, 0.8f}};
    std::vector<std::pair<float, float>> boxes = densityBoxes(plan());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].first, 0.9f); // layer 5 starts above four layers
    EXPECT_FLOAT_EQ(boxes[0].second, 1.9f);
    EXPECT_FLOAT_EQ(boxes[1].first, 3.9f);
    EXPECT_FLOAT_EQ(boxes[1].second, 11.0f); // past the model's top

    // Raft layers come first in the count.
    cfg.raft.enable = true;
    cfg.raft.topLayerCnt = 2;
    boxes = densityBoxes(plan());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].first, 0.0f);
    EXPECT_FLOAT_EQ(boxes[0].second, 1.1f);

    // Layer heights of a list: 0.3 mm from the first layer, 0.1 mm from the eighth.
    cfg.raft.enable = false;
    job.gradualHeights = {{1, 0.3f}, {8, 0.1f}};
    const SlicePlan bands = plan();
    ASSERT_EQ(bands.bands.size(), 2u);
    EXPECT_TRUE(bands.warnings.empty());
    boxes = densityBoxes(bands);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].first, 1.2f);
    EXPECT_FLOAT_EQ(boxes[0].second, 2.3f);
    EXPECT_FLOAT_EQ(boxes[1].first, 3.3f);
}

TEST_F(SlicePlanTest, RewritingFollowsTheJob) {
    cfg.gcodeFlavor = 1;
    cfg.platform.centerX = 12;
    cfg.gcodeTransform.enable = true;
    cfg.gcodeTransform.transZ = 0.1f;
    cfg.fan.separatedFan = true;
    add(1, JobModel::Model);
    add(1, JobModel::TreeSupport);
    job.machineType = "Q1";
    job.materialDensityL = 1.25f;
    const RewriteSettings s = makeRewriteSettings(job, cfg, plan());
    EXPECT_EQ(s.flavor, GcodeFlavor::Marlin);
    EXPECT_FLOAT_EQ(s.offset[0], 12.0f);
    EXPECT_FLOAT_EQ(s.offset[2], 0.1f);
    EXPECT_EQ(s.extruderFan[1], 1);
    EXPECT_FALSE(s.extruderUsed[0]);
    EXPECT_EQ(s.firstExtruder, 1);
    EXPECT_EQ(s.kindWord[static_cast<std::size_t>(MoveKind::Support)], "tree-support");
    EXPECT_EQ(s.kindWord[static_cast<std::size_t>(MoveKind::Adhesion)], "pre-extrude");
    const std::vector<std::string>& h = s.header;
    EXPECT_NE(std::find(h.begin(), h.end(), ";machine_type:Q1"), h.end());
    EXPECT_NE(std::find(h.begin(), h.end(), ";left_extruder_material_density:1.25"), h.end());
    EXPECT_NE(std::find(h.begin(), h.end(), ";fill_pattern:hexagon"), h.end());
    // Names not given stay out.
    for (const std::string& line : h) {
        EXPECT_NE(line.back(), ':') << line;
    }
}

} // namespace
