#include "support/src/GenerationStop.h"
#include "support/src/LineSupport.h"
#include "support/src/ModelSliceData.h"
#include "support/src/PathNode.h"
#include "support/src/PathPlanning.h"
#include "support/src/PillarSupport.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportGeneratorImpl.h"
#include "support/src/SupportLayout.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportNormal.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include "SupportFixtures.h"
#include "SupportModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using fixtures::placed;
using support::StructureLists;
using support::SupportStructure;
using support::SupportStructurePtr;

void record(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

// A box of the given size whose lowest corner is at (x, y, z).
support::MeshInfo box(float x, float y, float z, float sx, float sy, float sz) {
    // Centred on the z axis, from z 0 to 1.
    static const auto unit = qxmesh::Simple3DObject::makeCube(1.0f);
    const qxmesh::Matrix4 m(sx, 0, 0, x + sx / 2, 0, sy, 0, y + sy / 2, 0, 0, sz, z, 0, 0, 0, 1);
    return placed(unit, m);
}

// Every structure of a list with its branches, depth first.
void forEach(const std::vector<SupportStructurePtr>& list,
             const std::function<void(const SupportStructure&)>& visit) {
    for (const SupportStructurePtr& s : list) {
        visit(*s);
        forEach(s->children, visit);
    }
}

class SupportPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
        param.touchPlateOnly = false;
    }
    void TearDown() override {
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
    }

    int generate(StructureLists& out, const std::vector<int32_t>& indices,
                 const support::ModelInfo& models, std::vector<int>* reports = nullptr) {
        return support::SupportGenerator().generateSupport(out, indices, models, param,
                                                           reports ? record : nullptr, reports);
    }

    support::SupportParam param;
};

TEST_F(SupportPipelineTest, OneListPerRequestedIndexInRequestOrder) {
    // Three 10 mm cubes floating 5 mm up, 40 mm apart along x.
    const support::ModelInfo models = fixtures::models(
        {box(0, 0, 5, 10, 10, 10), box(40, 0, 5, 10, 10, 10), box(80, 0, 5, 10, 10, 10)});
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        SCOPED_TRACE(type);
        param.type = type;
        StructureLists out;
        ASSERT_EQ(0, generate(out, {2, 0}, models));
        ASSERT_EQ(2u, out.size());
        const float centre[2] = {85.0f, 5.0f}; // models 2 and 0
        for (size_t k = 0; k < 2; ++k) {
            ASSERT_FALSE(out[k].empty());
            forEach(out[k], [&](const SupportStructure& s) {
                ASSERT_GE(s.points.size(), 2u);
                EXPECT_NEAR(centre[k], s.points.front().x, 6.0f);
                EXPECT_FALSE(s.meshes.empty());
                // A branch ends where its trunk begins.
                for (const SupportStructurePtr& child : s.children) {
                    EXPECT_NEAR(s.points.front().x, child->points.back().x, 0.002f);
                    EXPECT_NEAR(s.points.front().y, child->points.back().y, 0.002f);
                }
            });
        }

        StructureLists twice;
        ASSERT_EQ(0, generate(twice, {1, 1}, models));
        ASSERT_EQ(2u, twice.size());
        EXPECT_FALSE(twice[0].empty());
        EXPECT_EQ(twice[0], twice[1]);
    }
}

TEST_F(SupportPipelineTest, TreesJoinBranchesUnderAFloatingCube) {
    const support::ModelInfo models = fixtures::models({box(0, 0, 10, 10, 10, 10)});
    StructureLists out;
    ASSERT_EQ(0, generate(out, {0}, models));
    ASSERT_EQ(1u, out.size());
    size_t branches = 0;
    forEach(out[0], [&](const SupportStructure& s) { branches += s.children.size(); });
    EXPECT_GT(branches, 0u);
    for (const SupportStructurePtr& trunk : out[0]) {
        EXPECT_FLOAT_EQ(0.0f, trunk->points.back().z);
        EXPECT_TRUE(trunk->hasFoot);
    }
}

TEST_F(SupportPipelineTest, AnUnrequestedModelBlocksButGetsNothing) {
    // A slab floating 20 mm up over a block that stands on the plate.
    const support::ModelInfo models =
        fixtures::models({box(0, 0, 20, 20, 20, 2), box(0, 0, 0, 20, 20, 10)});
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        SCOPED_TRACE(type);
        param.type = type;
        StructureLists out;
        ASSERT_EQ(0, generate(out, {0}, models));
        ASSERT_EQ(1u, out.size());
        ASSERT_FALSE(out[0].empty());
        forEach(out[0], [&](const SupportStructure& s) {
            for (const qxmesh::Vector3& p : s.points)
                EXPECT_GT(p.z, 9.5f); // stands on the block, never in it
        });
        StructureLists lower;
        ASSERT_EQ(0, generate(lower, {1}, models));
        ASSERT_EQ(1u, lower.size());
        EXPECT_TRUE(lower[0].empty()); // the block itself stands on the plate
    }
}

TEST_F(SupportPipelineTest, AModelWithoutOverhangGetsAnEmptyListAnd100) {
    const support::ModelInfo models = fixtures::models({box(0, 0, 0, 10, 10, 10)});
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        param.type = type;
        std::vector<int> reports;
        StructureLists out;
        ASSERT_EQ(0, generate(out, {0}, models, &reports));
        ASSERT_EQ(1u, out.size());
        EXPECT_TRUE(out[0].empty());
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(100, reports.back());
    }
}

TEST_F(SupportPipelineTest, ProgressRunsThroughEachPipelinesMarks) {
    const support::ModelInfo models = fixtures::models({box(0, 0, 5, 10, 10, 10)});
    struct Case {
        int type;
        std::vector<int> marks; // in this order, each reported
        int growthEnd;          // between the last two marks nothing beyond this
    };
    const Case cases[] = {
        {support::ST_TREE, {0, 10, 20, 22, 29, 95, 100}, 95},
        {support::ST_LINE, {0, 25, 60, 62, 65, 95, 100}, 72},
        {support::ST_PILLAR, {0, 15, 30, 32, 40, 42, 87, 100}, 87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        param.type = c.type;
        support::Singleton<support::ModelSliceData>::resetForTests();
        std::vector<int> reports;
        StructureLists out;
        ASSERT_EQ(0, generate(out, {0}, models, &reports));
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        auto at = reports.begin();
        for (int mark : c.marks) {
            at = std::find(at, reports.end(), mark);
            ASSERT_NE(reports.end(), at) << mark;
        }
        const auto growth = std::find(reports.begin(), reports.end(), c.marks[4]);
        const auto done = std::find(growth, reports.end(), c.marks[c.marks.size() - 2]);
        for (auto it = growth; it != done; ++it)
            EXPECT_LE(*it, c.growthEnd);
        EXPECT_EQ(100, reports.back());
        EXPECT_EQ(c.marks[c.marks.size() - 2], reports[reports.size() - 2]);
    }
}

TEST_F(SupportPipelineTest, RequestsTheGeneratorCannotServeAreRefused) {
    const support::ModelInfo three = fixtures::models(
        {box(0, 0, 5, 10, 10, 10), box(40, 0, 5, 10, 10, 10), box(80, 0, 5, 10, 10, 10)});
    struct Case {
        std::vector<int32_t> indices;
        int type;
        const char* reason;
    };
    const Case cases[] = {
        {{0, 3}, support::ST_TREE, "model index 3 is not one of the 3 models"},
        {{-1}, support::ST_LINE, "model index -1 is not one of the 3 models"},
        {{7}, support::ST_PILLAR, "model index 7 is not one of the 3 models"},
    };
    for (const Case& c : cases) {
        param.type = c.type;
        StructureLists out(1, {std::make_shared<SupportStructure>()});
        const StructureLists before = out;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(1, generate(out, c.indices, three));
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, printed.find(c.reason)) << printed;
        EXPECT_EQ(before, out);
    }
    // Without any model nothing happens at all.
    StructureLists out(1, {std::make_shared<SupportStructure>()});
    const StructureLists before = out;
    EXPECT_EQ(0, generate(out, {0}, support::ModelInfo()));
    EXPECT_EQ(before, out);
}

TEST_F(SupportPipelineTest, AnUnknownTypeMakesTrees) {
    param.type = 5;
    const support::ModelInfo models = fixtures::models({box(0, 0, 5, 10, 10, 10)});
    StructureLists out;
    ASSERT_EQ(0, generate(out, {0}, models));
    ASSERT_FALSE(out[0].empty());
    const auto column =
        support::Singleton<support::SupportMesh>::instance().getData(support::SDT_LINE);
    forEach(out[0], [&](const SupportStructure& s) {
        for (const auto& piece : s.meshes)
            EXPECT_NE(column, piece.first);
    });
}

// Every point of every structure, depth first: what tells two results apart.
std::vector<float> pointsOf(const std::vector<SupportStructurePtr>& list) {
    std::vector<float> out;
    forEach(list, [&](const SupportStructure& s) {
        for (const qxmesh::Vector3& p : s.points)
            out.insert(out.end(), {p.x, p.y, p.z});
    });
    return out;
}

// A small model's supports are the same whether or not a large one stands
// out of their reach, and the large one is never sliced.
TEST_F(SupportPipelineTest, AModelOutOfReachNeitherChangesNorCostsTheSupports) {
    const support::MeshInfo small = box(0, 0, 8, 10, 10, 10);
    const support::MeshInfo large = box(40, -100, 0, 200, 200, 60);
    const auto& cache = support::Singleton<support::ModelSliceData>::instance();
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        SCOPED_TRACE(type);
        param.type = type;
        StructureLists alone;
        ASSERT_EQ(0, generate(alone, {0}, fixtures::models({small})));
        ASSERT_EQ(1u, alone.size());
        ASSERT_FALSE(alone[0].empty());
        StructureLists beside;
        ASSERT_EQ(0, generate(beside, {1}, fixtures::models({large, small})));
        ASSERT_EQ(1u, beside.size());
        EXPECT_EQ(pointsOf(alone[0]), pointsOf(beside[0]));
        ASSERT_EQ(1u, cache.modelInfo.meshes.size()) << "the large model was sliced";
        EXPECT_EQ(small.mesh, cache.modelInfo.meshes[0].mesh);
    }
}

// Of a plate-sized slab under a small model only the part within the
// supports' reach is sliced, and the supports still stand on it.
TEST_F(SupportPipelineTest, APlateSizedModelUnderASmallOneIsSlicedOnlyWithinReach) {
    const support::ModelInfo models =
        fixtures::models({box(-150, -150, 0, 300, 300, 5), box(-5, -5, 12, 10, 10, 10)});
    const auto& cache = support::Singleton<support::ModelSliceData>::instance();
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        SCOPED_TRACE(type);
        param.type = type;
        StructureLists out;
        ASSERT_EQ(0, generate(out, {1}, models));
        ASSERT_EQ(1u, out.size());
        ASSERT_FALSE(out[0].empty());
        forEach(out[0], [&](const SupportStructure& s) {
            for (const qxmesh::Vector3& p : s.points)
                EXPECT_GT(p.z, 4.5f); // on the slab, never through it to the plate
        });
        // Every outline of the slab within its clip, none above the small
        // model's top.
        ASSERT_EQ(2u, cache.modelInfo.meshes.size());
        const support::MeshInfo& slab = cache.modelInfo.meshes[0];
        ASSERT_TRUE(slab.clipped);
        const int64_t limit = support::mmToMicrons(slab.clip.max.x) + 1;
        size_t outlines = 0;
        for (const support::LayerData& layer : cache.sliceData.layers) {
            for (const support::ModelData& model : layer.models) {
                if (model.modelIndex != 0)
                    continue;
                for (const support::Path& path : model.polygons) {
                    ++outlines;
                    for (const support::IntPoint& p : path) {
                        EXPECT_LE(std::abs(p.X), limit);
                        EXPECT_LE(std::abs(p.Y), limit);
                    }
                }
            }
        }
        EXPECT_GT(outlines, 0u);
    }
}

// Of a model under the requested one only the faces that can reach the
// supports' window are sliced; the chains this cuts are closed round the
// window. Outlines and supports are the very same as with every face sliced:
// a ring whose every section runs out of the window and back (a wrong
// closing shows), and a slab whose sections lie wholly outside the window,
// only its top and bottom faces inside it (the faces along the reference
// ray tell the window lies in the slab).
TEST_F(SupportPipelineTest, SlicingOnlyTheFacesInReachChangesNoOutlineNorSupport) {
    std::vector<supportmodels::ProfilePoint> circle;
    for (int k = 0; k < 24; ++k) {
        const float a = 2.0f * supportmodels::kPi * float(k) / 24.0f;
        circle.push_back({30.0f + 6.0f * std::cos(a), 6.0f + 6.0f * std::sin(a)});
    }
    const support::MeshInfo ring =
        supportmodels::place(supportmodels::sweep("ring", circle, 96, 2.0f * supportmodels::kPi),
                             qxmesh::Matrix4::identity);
    struct Case {
        const char* name;
        support::ModelInfo models;
    };
    const Case cases[] = {
        {"cube over a ring", fixtures::models({ring, box(27, -3, 14, 6, 6, 6)})},
        {"cube over a slab",
         fixtures::models({box(-150, -150, 0, 300, 300, 5), box(-5, -5, 12, 10, 10, 10)})},
    };
    for (const Case& c : cases) {
        for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
            SCOPED_TRACE(std::string(c.name) + ", type " + std::to_string(type));
            param.type = type;
            StructureLists made[2];
            std::vector<support::LayerData> outlines[2];
            for (bool whole : {false, true}) {
                support::Singleton<support::ModelSliceData>::resetForTests();
                auto& cache = support::Singleton<support::ModelSliceData>::instance();
                cache.wholeModels = whole;
                ASSERT_EQ(0, generate(made[whole], {1}, c.models));
                ASSERT_TRUE(cache.modelInfo.meshes[0].clipped);
                outlines[whole] = cache.sliceData.layers;
            }
            ASSERT_FALSE(made[0][0].empty());
            EXPECT_EQ(pointsOf(made[1][0]), pointsOf(made[0][0]));
            ASSERT_EQ(outlines[1].size(), outlines[0].size());
            size_t compared = 0;
            for (size_t i = 0; i < outlines[0].size(); ++i) {
                ASSERT_EQ(outlines[1][i].models.size(), outlines[0][i].models.size());
                const support::Paths& kept = outlines[0][i].models[0].polygons;
                EXPECT_EQ(outlines[1][i].models[0].polygons, kept) << "layer " << i;
                compared += kept.size();
            }
            EXPECT_GT(compared, 0u);
        }
    }
}

// A progress callback that asks for a stop from the first mark at or after
// `at`, recording every mark it hears.
struct Stopper {
    int at;
    std::vector<int> seen;
    static void mark(int percent, void* user) {
        auto* self = static_cast<Stopper*>(user);
        self->seen.push_back(percent);
        if (percent >= self->at)
            support::SupportGenerator().requestStop();
    }
};

// A stop asked for from the progress ends each pipeline with its own answer
// and the output untouched; the next generation starts afresh and makes what
// a fresh process makes. A stop asked for before a generation is forgotten.
TEST_F(SupportPipelineTest, AStopEndsTheGenerationAndTheNextOneRunsWhole) {
    const support::ModelInfo models =
        fixtures::models({box(0, 0, 10, 20, 20, 5), box(0, 0, 0, 20, 20, 4)});
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        for (int at : {0, 5, 12, 50}) {
            SCOPED_TRACE(std::to_string(type) + " stopped at " + std::to_string(at));
            param.type = type;
            support::Singleton<support::ModelSliceData>::resetForTests();
            StructureLists fresh;
            ASSERT_EQ(0, generate(fresh, {0}, models));
            ASSERT_FALSE(fresh[0].empty());

            StructureLists out(1, {std::make_shared<SupportStructure>()});
            const StructureLists before = out;
            Stopper stopper{at, {}};
            EXPECT_EQ(support::SupportStopped,
                      support::SupportGenerator().generateSupport(out, {0}, models, param,
                                                                  Stopper::mark, &stopper));
            EXPECT_EQ(before, out);
            ASSERT_FALSE(stopper.seen.empty());
            EXPECT_LT(stopper.seen.back(), 100);

            support::SupportGenerator().requestStop();
            StructureLists again;
            ASSERT_EQ(0, generate(again, {0}, models));
            ASSERT_EQ(1u, again.size());
            EXPECT_EQ(pointsOf(fresh[0]), pointsOf(again[0]));
        }
    }
}

// A stop asked for as a stage begins ends the generation before the next
// stage does any work: the callback hears nothing after the mark that asked,
// and a stop before the structures leaves the shape meshes unbuilt.
TEST_F(SupportPipelineTest, AStopAtAStageStartsNoLaterStage) {
    const support::ModelInfo models =
        fixtures::models({box(0, 0, 10, 20, 20, 5), box(0, 0, 0, 20, 20, 4)});
    struct Case {
        int type;
        int at; // the first mark of a stage
    };
    const Case cases[] = {
        {support::ST_TREE, 10},   // areas and points
        {support::ST_TREE, 20},   // filter
        {support::ST_TREE, 22},   // planning
        {support::ST_TREE, 95},   // structures
        {support::ST_LINE, 25},   // areas
        {support::ST_LINE, 62},   // stations
        {support::ST_LINE, 95},   // structures
        {support::ST_PILLAR, 30}, // tip normals
        {support::ST_PILLAR, 40}, // posts
        {support::ST_PILLAR, 87}, // the posts' last mark, then bases and structures
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " stopped at " + std::to_string(c.at));
        param.type = c.type;
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
        const auto& shapes = support::Singleton<support::SupportMesh>::instance();
        StructureLists out(1, {std::make_shared<SupportStructure>()});
        const StructureLists before = out;
        Stopper stopper{c.at, {}};
        EXPECT_EQ(support::SupportStopped, support::SupportGenerator().generateSupport(
                                               out, {0}, models, param, Stopper::mark, &stopper));
        EXPECT_EQ(before, out);
        ASSERT_FALSE(stopper.seen.empty());
        EXPECT_GE(stopper.seen.back(), c.at);
        // Only the mark that asked: none after it.
        EXPECT_EQ(1, std::count_if(stopper.seen.begin(), stopper.seen.end(),
                                   [&](int p) { return p >= c.at; }));
        EXPECT_EQ(0, shapes.roundBuilds());
        EXPECT_EQ(0, shapes.cuboidBuilds());
        EXPECT_TRUE(
            support::Singleton<support::ModelSliceData>::instance().sliceData.layers.empty());
    }
}

// Each long stage looks for the stop as it goes, not only at the progress
// marks: run on its own with no callback, a stop asked for in an open scope
// ends it with GenerationStopped. Outside a scope (a single support is not a
// generation) a stop left over from before is ignored, as it is by a scope
// opened after it.
TEST_F(SupportPipelineTest, EveryLongStageEndsAtAStopWithoutAProgressMark) {
    const support::ModelInfo models =
        fixtures::models({box(0, 0, 10, 20, 20, 5), box(0, 0, 0, 20, 20, 4)});
    param.type = support::ST_TREE;
    auto& slices = support::Singleton<support::ModelSliceData>::instance();
    slices.sliceModel(models, param, nullptr, nullptr, 0, 10);
    const std::vector<qxmesh::AABB> boxes = {models.meshes[0].box, models.meshes[1].box};
    std::vector<support::SupportPath> points;
    support::SupportLayout().makeLayout(slices.sliceData, param, boxes, points);
    ASSERT_FALSE(points.empty());
    std::vector<support::PathNodePtr> roots;
    {
        support::PathPlanning planner(&slices);
        planner.setSupportParam(param);
        planner.generatePaths(points, roots, nullptr, nullptr, 0, 100);
    }
    ASSERT_FALSE(roots.empty());
    support::SupportLayout::SupportArea area;
    support::SupportLayout().makeArea(slices.sliceData, param, area);
    std::vector<support::SupportPath> normals = points;
    support::SupportNormal().generatePathNormal(normals, models, param);

    struct Stage {
        const char* name;
        std::function<void()> run;
    };
    const Stage stages[] = {
        {"slice",
         [&] {
             support::ModelSliceData fresh;
             fresh.sliceModel(models, param, nullptr, nullptr, 0, 10);
         }},
        {"outlines", [&] { support::ModelSliceData(slices).optimizeData(); }},
        {"areas and points",
         [&] {
             std::vector<support::SupportPath> made;
             support::SupportLayout().makeLayout(slices.sliceData, param, boxes, made);
         }},
        {"the areas the points cover",
         [&] {
             support::SupportLayout layout;
             layout.initParam(param, boxes);
             support::SupportLayout::SupportArea covered = area;
             layout.updateSupportedArea(covered, 0, points, int32_t(points.size()));
         }},
        {"tree planning",
         [&] {
             std::vector<support::PathNodePtr> made;
             support::PathPlanning planner(&slices);
             planner.setSupportParam(param);
             planner.generatePaths(points, made, nullptr, nullptr, 0, 100);
         }},
        {"tree structures",
         [&] {
             StructureLists made(2);
             support::SupportGeneratorImpl().generateTreeSupportStructure(roots, param, made);
         }},
        {"line stations",
         [&] {
             std::vector<support::SupportPath> made;
             support::LineSupport lines(&slices);
             lines.setStationSpace(1000);
             lines.setBoxLength(1500);
             lines.setOverhangAngle(param.overhangAngle);
             lines.generateSupport(made, area, nullptr, nullptr, 0, 100);
         }},
        {"tip normals",
         [&] {
             std::vector<support::SupportPath> made = points;
             support::SupportNormal().generatePathNormal(made, models, param);
         }},
        {"pillars",
         [&] {
             std::vector<support::PathNodePtr> made;
             support::PillarSupport(&slices).generatePaths(made, normals, param, nullptr, nullptr,
                                                           0, 100);
         }},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        support::SupportGenerator().requestStop();
        EXPECT_NO_THROW(stage.run());
        const support::StopScope scope;
        EXPECT_NO_THROW(stage.run());
        support::SupportGenerator().requestStop();
        EXPECT_THROW(stage.run(), support::GenerationStopped);
    }
}

support::PathNodePtr root(std::initializer_list<support::SupportPoint> points) {
    auto node = std::make_shared<support::PathNode>();
    node->points = points;
    node->hasFoot = true;
    node->modelIndex = 0;
    return node;
}

TEST_F(SupportPipelineTest, TouchPlateOnlyDropsTrunksOfThreePointsEndingOnAModel) {
    param.touchPlateOnly = true;
    struct Case {
        support::PathNodePtr node;
        bool kept;
    };
    const Case cases[] = {
        {root({{0, 0, 30}, {0, 0, 20}, {0, 0, 5}}), false},
        {root({{0, 0, 30}, {0, 0, 5}}), true},
        {root({{0, 0, 30}, {0, 0, 20}, {0, 0, 0}}), true},
        {root({{0, 0, 30}}), false}, // a single point makes no structure
    };
    const support::SupportGeneratorImpl impl;
    support::Singleton<support::SupportMesh>::instance().initialize(0, 1.0f, 0.3f, 0.4f, 1.8f, 16);
    for (const Case& c : cases) {
        StructureLists out(1);
        impl.generateTreeSupportStructure({c.node}, param, out);
        EXPECT_EQ(c.kept ? 1u : 0u, out[0].size()) << c.node->points.size();
    }
    // The branches of a single-point node are not built either.
    const auto junction = root({{0, 0, 30}});
    junction->leftChild = root({{0, 0, 40}, {0, 0, 30}});
    StructureLists out(1);
    impl.generateTreeSupportStructure({junction}, param, out);
    EXPECT_TRUE(out[0].empty());
}

TEST_F(SupportPipelineTest, NodesAndLinePathsBecomeStructuresAtLayerHeights) {
    const support::SupportGeneratorImpl impl;
    auto& shapes = support::Singleton<support::SupportMesh>::instance();
    shapes.initialize(0, 1.0f, 0.3f, 0.4f, 1.8f, 16);
    shapes.initialize(1.0f);

    support::PathNode node;
    node.points = {{1000, 2000, 10}, {1000, 2000, 5}, {-500, 0, 3}};
    node.hasTip = node.hasFoot = true;
    const auto tree = impl.convertNodeToStructrue(node, param);
    ASSERT_EQ(3u, tree->points.size());
    EXPECT_FLOAT_EQ(2.1f, tree->points[0].z);
    EXPECT_FLOAT_EQ(1.0f, tree->points[1].z);
    EXPECT_FLOAT_EQ(0.5f, tree->points[2].z); // a foot on a model sits half a layer lower
    EXPECT_FLOAT_EQ(-0.5f, tree->points[2].x);
    node.points.back().layer = 0;
    EXPECT_FLOAT_EQ(0.0f, impl.convertNodeToStructrue(node, param)->points[2].z);

    EXPECT_EQ(nullptr, impl.createLineSupport({0, 0, 7}, {0, 0, 7}, param));
    const auto column = impl.createLineSupport({3000, 0, 10}, {3000, 0, 0}, param);
    ASSERT_TRUE(column);
    ASSERT_EQ(2u, column->points.size());
    EXPECT_FLOAT_EQ(2.1f, column->points[0].z);
    EXPECT_FLOAT_EQ(0.0f, column->points[1].z); // 0 - 0.1 stays on the plate
    EXPECT_FALSE(column->hasTip || column->hasFoot || column->openTop);
    ASSERT_EQ(1u, column->meshes.size());
    EXPECT_EQ(shapes.getData(support::SDT_LINE), column->meshes[0].first);
}

} // namespace
