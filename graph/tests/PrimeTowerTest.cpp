#include "support/DocumentFixtures.h"

#include "graph/src/PrimeTower.h"
#include "qxmesh/src/Mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

using graph::PrimeTower;
using graph::test::RecordingScene;

namespace {

class PrimeTowerTest : public graph::test::DocumentTest {};

TEST_F(PrimeTowerTest, FootIsTheTaperButNeverAboveTheTower) {
    const struct {
        float size, base, height, foot;
    } cases[] = {
        {10, 14, 20, 4 * PrimeTower::tan5},
        {10, 14, 0.2f, 0.2f},
        {14, 10, 20, 4 * PrimeTower::tan5},
        {10, 10, 20, 0},
        {10, 14, 0, 0},
    };
    for (const auto& c : cases) {
        PrimeTower tower(nullptr);
        tower.setSize(c.size);
        tower.setBaseSize(c.base);
        tower.setHeight(c.height);
        EXPECT_FLOAT_EQ(c.foot, tower.footHeight()) << c.size << " " << c.base << " " << c.height;
    }
    EXPECT_NEAR(0.35f, 4 * PrimeTower::tan5, 0.001f);
}

// Each case starts from a new tower of a recording scene, shown or hidden;
// its mesh is not built yet, so mesh changes ask for no further redraw.
TEST_F(PrimeTowerTest, OnlyVisibleTowersMarkTheProject) {
    const struct {
        const char* name;
        bool visible;
        std::function<void(PrimeTower&)> op;
        int dirty;
        int redraws;
    } cases[] = {
        {"same size", true, [](PrimeTower& t) { t.setSize(1); }, 0, 0},
        {"new size", true, [](PrimeTower& t) { t.setSize(8); }, 1, 0},
        {"new size, hidden", false, [](PrimeTower& t) { t.setSize(8); }, 0, 0},
        {"new foot and wall", true,
         [](PrimeTower& t) {
             t.setBaseSize(9);
             t.setThickness(0.8f);
         },
         2, 0},
        {"height is not saved", true, [](PrimeTower& t) { t.setHeight(30); }, 0, 0},
        {"position always resaves", true, [](PrimeTower& t) { t.setPosition(t.position()); }, 1, 0},
        {"extruder", true, [](PrimeTower& t) { t.setExtruder(graph::ET_LEFT); }, 1, 0},
        {"error is drawn, not saved", true, [](PrimeTower& t) { t.setError(true); }, 0, 1},
        {"hide a visible tower", true, [](PrimeTower& t) { t.setVisible(false); }, 0, 1},
        {"show a hidden tower", false, [](PrimeTower& t) { t.setVisible(true); }, 1, 1},
    };
    for (const auto& c : cases) {
        RecordingScene scene;
        PrimeTower tower(&scene);
        if (!c.visible) {
            tower.hide();
        }
        scene.resetCounts();
        c.op(tower);
        EXPECT_EQ(c.dirty, scene.dirtyTrue) << c.name;
        EXPECT_EQ(c.redraws, scene.rerenders) << c.name;
        for (auto type : scene.types) {
            EXPECT_EQ(graph::UT_PRIME_TOWER, type) << c.name;
        }
    }
    PrimeTower preview(nullptr);
    preview.setSize(5); // no scene: nobody to tell
    EXPECT_EQ(5.0f, preview.size());
}

TEST_F(PrimeTowerTest, DuplicateStartsFreshButKeepsItsDimensions) {
    RecordingScene scene;
    PrimeTower tower(&scene);
    tower.hide();
    tower.setStatus(graph::RS_HOVER);
    tower.setSize(12);
    tower.setPosition(qxmesh::Vector2(3, 4));
    const auto copy = tower.duplicate();
    EXPECT_TRUE(copy->isVisible()); // the object state starts fresh: visible, no status
    EXPECT_EQ(0, copy->status());
    EXPECT_EQ(12.0f, copy->size());
    EXPECT_EQ(qxmesh::Vector2(3, 4), copy->position());
    EXPECT_EQ(&scene, copy->scene());
}

// The drawn tower is a sound hollow solid for every wall the settings allow:
// up to half the size (the tower panel's limit, a solid tower) and beyond it
// (a hand-edited configuration), where inner walls that met or crossed made
// faces of no area and a top ring folded over itself.
TEST_F(PrimeTowerTest, MeshIsASoundSolidForAnyWall) {
    const struct {
        float size, base, thickness, height;
    } cases[] = {{15, 25, 2.5f, 50}, {15, 25, 7.5f, 50}, {10, 10, 5, 20}, {20, 30, 12, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.base << " " << c.thickness);
        PrimeTower tower(nullptr);
        tower.setSize(c.size);
        tower.setBaseSize(c.base);
        tower.setThickness(c.thickness);
        tower.setHeight(c.height);
        tower.updateMesh();
        const std::shared_ptr<qxmesh::Mesh>& mesh = tower.renderMesh().mesh();
        ASSERT_TRUE(mesh);
        EXPECT_NEAR(mesh->box.max.x - mesh->box.min.x, c.base, 1e-4f);
        EXPECT_NEAR(mesh->box.max.z, c.height, 1e-4f);
        // Corners that coincide are one corner: each edge between two
        // positions is used once each way.
        std::map<std::tuple<float, float, float>, size_t> at;
        std::vector<size_t> corner;
        for (const qxmesh::Vector3& v : mesh->vertices)
            corner.push_back(at.emplace(std::make_tuple(v.x, v.y, v.z), at.size()).first->second);
        std::map<std::pair<size_t, size_t>, int> edges;
        int flat = 0, downAtTop = 0;
        for (size_t f = 0; f < mesh->faceCount(); ++f) {
            qxmesh::Vector3 a, b, d;
            mesh->getTriangle(f, a, b, d);
            const qxmesh::Vector3 n = (b - a).crossProduct(d - a);
            flat += n.length() < 1e-6f;
            downAtTop += a.z == c.height && b.z == c.height && d.z == c.height && n.z < 0;
            for (int k = 0; k < 3; ++k)
                ++edges[{corner[mesh->indices[3 * f + k]],
                         corner[mesh->indices[3 * f + (k + 1) % 3]]}];
        }
        int unmatched = 0;
        for (const auto& [edge, count] : edges)
            unmatched += count != 1 || edges.count({edge.second, edge.first}) == 0;
        EXPECT_EQ(0, flat) << "faces of no area";
        EXPECT_EQ(0, downAtTop) << "top faces turned down";
        EXPECT_EQ(0, unmatched) << "edges not used once each way";
    }
}

} // namespace
