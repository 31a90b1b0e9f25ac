#include "qxrepair/src/core/SpatialHash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qxrepair {
namespace {

// 200 small triangles in a 10 x 10 square of z = 0 (two per unit cell).
struct FlatModel {
    std::vector<Vector3> coords;
    std::vector<Face> records;
    std::vector<Face*> faces;

    FlatModel() {
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j) {
                const auto base = static_cast<int>(coords.size());
                const auto x = static_cast<float>(i);
                const auto y = static_cast<float>(j);
                coords.insert(
                    coords.end(),
                    {{x, y, 0}, {x + 0.5f, y, 0}, {x, y + 0.5f, 0}, {x + 0.5f, y + 0.5f, 0}});
                records.emplace_back(base, base + 1, base + 2);
                records.emplace_back(base + 1, base + 3, base + 2);
            }
        }
        for (size_t k = 0; k < records.size(); ++k) {
            records[k].id = static_cast<int>(k);
            faces.push_back(&records[k]);
        }
    }
};

Box3 boxOf(Vector3 a, Vector3 b) {
    Box3 box;
    box.add(a);
    box.add(b);
    return box;
}

TEST(SpatialHashTest, GridIsSizedByTheRightRule) {
    FlatModel model;
    {
        // Computed: widened by a hundredth of the diagonal, so z is long too
        // and the cube-root rule gives 19 x 19 x 1 for 200 faces.
        SpatialHash<Face> grid(model.coords);
        grid.build(model.faces, Box3());
        const float e = std::sqrt(9.5f * 9.5f * 2) / 100.0f;
        EXPECT_FLOAT_EQ(grid.box().min.z, -e);
        EXPECT_FLOAT_EQ(grid.box().max.x, 9.5f + e);
        EXPECT_EQ(grid.cellCounts()[0], 19);
        EXPECT_EQ(grid.cellCounts()[1], 19);
        EXPECT_EQ(grid.cellCounts()[2], 1);
    }
    {
        // Given without height: the two-axis rule, sqrt(200) cells a side.
        SpatialHash<Face> grid(model.coords);
        grid.build(model.faces, boxOf({0, 0, 0}, {10, 10, 0}));
        EXPECT_EQ(grid.cellCounts()[0], 14);
        EXPECT_EQ(grid.cellCounts()[1], 14);
        EXPECT_EQ(grid.cellCounts()[2], 1);
    }
}

TEST(SpatialHashTest, QueriesReturnEachLiveFaceOnce) {
    FlatModel model;
    // One face spanning the whole square, stored in every cell.
    model.coords.insert(model.coords.end(), {{0, 0, 0}, {9.5f, 0, 0}, {0, 9.5f, 0}});
    const auto n = static_cast<int>(model.coords.size());
    model.records.emplace_back(n - 3, n - 2, n - 1);
    // A face whose corner is not a number is never stored or returned.
    model.coords.push_back({std::numeric_limits<float>::quiet_NaN(), 1, 0});
    model.records.emplace_back(0, 1, n);
    model.faces.clear();
    for (size_t k = 0; k < model.records.size(); ++k) {
        model.records[k].id = static_cast<int>(k);
        model.faces.push_back(&model.records[k]);
    }
    Face& deleted = model.records[0];
    deleted.flag |= FLAG_DELETED;
    SpatialHash<Face> grid(model.coords);
    grid.build(model.faces, Box3());
    Face& finished = model.records[3];
    finished.flag |= FACE_EXAMINED;

    std::vector<Face*> found;
    EXPECT_EQ(grid.queryBox(boxOf({20, 20, 0}, {30, 30, 1}), found), 0);
    EXPECT_TRUE(found.empty());

    // The first unit cell's corner: faces 0 (deleted) and 1 of cell (0, 0),
    // 2 and 3 (finished) of cell (0, 1), and the big one, cell by cell.
    EXPECT_EQ(grid.queryBox(boxOf({0.1f, 0.1f, -1}, {0.6f, 1.1f, 1}), found), 3);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->id, 1);
    EXPECT_EQ(found[1]->id, 200);
    EXPECT_EQ(found[2]->id, 2);
    for (Face* f : found) {
        EXPECT_TRUE(f->flag & FLAG_VISITED);
        f->flag &= ~FLAG_VISITED;
    }
    // The whole square: the big face once among all the live ones.
    const int all = grid.queryBox(boxOf({-1, -1, -1}, {11, 11, 1}), found);
    EXPECT_EQ(all, 200 - 2 + 1); // less the deleted and the finished, with the big one
    int big = 0;
    for (Face* f : found) {
        big += f->id == 200;
        EXPECT_NE(f, &deleted);
        EXPECT_NE(f, &finished);
        EXPECT_NE(f->id, 201);
    }
    EXPECT_EQ(big, 1);
}

} // namespace
} // namespace qxrepair
