// The parts of the models that start with nothing printed under them, found
// in scenes drawn layer by layer as an engine prints them: each layer's
// shapes filled with lines at 45 degrees a path apart, supports as sparse lines.

#include "engine/program/src/PartsOnNothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace qxslicer;

namespace {

constexpr double kPath = 0.4;
constexpr double kLayer = 0.2;

// Whether a point of the plate lies inside a shape at a height.
using Shape = std::function<bool(double x, double y, double z)>;

// Something printed in the layers whose middle lies between z0 and z1, and
// the box it keeps to.
struct Thing {
    double box[4];
    double z0, z1;
    PrintedBy by;
    Shape inside; // none: the whole box
    double spacing = kPath;
};

Thing block(double x0, double y0, double x1, double y1, double z0, double z1,
            PrintedBy by = PrintedBy::Model) {
    return {{x0, y0, x1, y1}, z0, z1, by, nullptr};
}

// A square ring: `outer` wide, a hole `hole` wide, about (cx, cy).
Thing ring(double cx, double cy, double outer, double hole, double z0, double z1) {
    const double h = outer / 2;
    return {{cx - h, cy - h, cx + h, cy + h},
            z0,
            z1,
            PrintedBy::Model,
            [=](double x, double y, double) {
                return std::fabs(x - cx) > hole / 2 || std::fabs(y - cy) > hole / 2;
            }};
}

// A ball of radius r whose bottom is at `bottom`, printed between z0 and z1.
Thing ball(double cx, double cy, double r, double bottom, double z0, double z1) {
    return {{cx - r, cy - r, cx + r, cy + r},
            z0,
            z1,
            PrintedBy::Model,
            [=](double x, double y, double z) {
                const double dz = z - (bottom + r);
                return (x - cx) * (x - cx) + (y - cy) * (y - cy) + dz * dz < r * r;
            }};
}

// A cone standing on its point at (cx, cy, apex), `slope` mm wider a mm up.
Thing cone(double cx, double cy, double slope, double apex, double z0, double z1) {
    const double r = slope * (z1 - apex);
    return {{cx - r, cy - r, cx + r, cy + r},
            z0,
            z1,
            PrintedBy::Model,
            [=](double x, double y, double z) {
                return std::hypot(x - cx, y - cy) < slope * (z - apex);
            }};
}

// A wedge standing on its edge along x at height `edge`: its side in y grows
// from y0 by `slope` mm a mm up.
Thing wedge(double x0, double x1, double y0, double slope, double edge, double z1) {
    return {{x0, y0, x1, y0 + slope * (z1 - edge)},
            edge,
            z1,
            PrintedBy::Model,
            [=](double, double y, double z) { return y - y0 < slope * (z - edge); }};
}

Thing supports(double x0, double y0, double x1, double y1, double z0, double z1) {
    Thing t = block(x0, y0, x1, y1, z0, z1, PrintedBy::Support);
    t.spacing = 2.5;
    return t;
}

// The lines of a thing at height z: runs of points inside it along lines at
// 45 degrees `spacing` apart.
void draw(PartsOnNothing& parts, const Thing& t, double z) {
    const double step = 0.05;
    const double* b = t.box;
    // Lines x - y = c.
    for (double c = b[0] - b[3]; c <= b[2] - b[1]; c += t.spacing * std::sqrt(2.0)) {
        bool in = false;
        double sx = 0;
        double sy = 0;
        double lx = 0;
        double ly = 0;
        for (double x = b[0]; x <= b[2] + step; x += step) {
            const double y = x - c;
            const bool now =
                x <= b[2] && y >= b[1] && y <= b[3] && (!t.inside || t.inside(x, y, z));
            if (now && !in) {
                sx = x;
                sy = y;
            }
            if (!now && in) {
                parts.add(sx, sy, lx, ly, t.by);
            }
            in = now;
            lx = x;
            ly = y;
        }
    }
}

// Prints the things layer by layer, the first `raftLayers` layers as a raft;
// a layer that prints nothing is no layer.
void print(PartsOnNothing& parts, const std::vector<Thing>& things, int raftLayers = 0) {
    double top = 0;
    for (int layer = 1; layer <= 200; ++layer) {
        top += kLayer;
        const double middle = top - kLayer / 2;
        bool any = false;
        for (const Thing& t : things) {
            if (middle > t.z0 && middle < t.z1) {
                draw(parts, t, middle);
                any = true;
            }
        }
        if (any) {
            parts.closeLayer(top, kLayer, layer <= raftLayers);
        }
    }
    parts.finish();
}

PartsOnNothing::Settings settings() {
    PartsOnNothing::Settings s;
    s.area[0] = s.area[1] = -60;
    s.area[2] = s.area[3] = 60;
    s.pathWidth = kPath;
    s.supportGap = 0.2;
    return s;
}

// The parts found, against those expected, in any order: heights to 0.01
// mm, boxes to `slack` (the lines end where the shapes do, within their
// sampling; a small round start's lines stay further inside it).
void expectParts(std::vector<PartOnNothing> found, std::vector<PartOnNothing> expected,
                 double slack = 0.15) {
    const auto order = [](const PartOnNothing& a, const PartOnNothing& b) {
        return a.above != b.above ? a.above < b.above : a.box[0] < b.box[0];
    };
    std::sort(found.begin(), found.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const PartOnNothing& f = found[i];
        const PartOnNothing& e = expected[i];
        EXPECT_NEAR(f.below, e.below, 0.01);
        EXPECT_NEAR(f.above, e.above, 0.01);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(f.box[k], e.box[k], slack) << k;
        }
        EXPECT_EQ(f.onSupports, e.onSupports);
    }
}

} // namespace

// A wide part with nothing under it is told with the height of what lies
// under its area (the plate's 0 when nothing does), the top of its first
// layer and the box of its lines, whatever else prints beside it, around it
// or under other parts of it; where it lies on supports alone it stands on
// them. Boxes are a little inside the shapes: the lines run within them.
TEST(PartsOnNothingTest, AWidePartOnNothingIsToldWithWhatLiesUnderIt) {
    const struct Case {
        const char* name;
        std::vector<Thing> things;
        std::vector<PartOnNothing> expected;
    } cases[] = {
        {"a slab beside a column",
         {block(-20, -5, -10, 5, 0, 10), block(-5, -10, 15, 10, 5, 7)},
         {{0.0, 5.2, {-5.0, -10.0, 15.0, 10.0}, false}}},
        {"a ring round a post",
         {block(-3, -3, 3, 3, 0, 10), ring(0, 0, 30, 14, 5, 7)},
         {{0.0, 5.2, {-15.0, -15.0, 15.0, 15.0}, false}}},
        {"the top of a ball over a gap",
         {ball(0, 0, 8, 0, 0, 5), ball(0, 0, 8, 0, 9, 16)},
         {{5.0, 9.2, {-7.9, -7.9, 7.9, 7.9}, false}}},
        {"the top of a ball over a gap, a box 0.8 mm from the ball's box",
         {ball(0, 0, 8, 0, 0, 5), ball(0, 0, 8, 0, 9, 16), block(8.8, -8, 20, 8, 0, 12)},
         {{5.0, 9.2, {-7.9, -7.9, 7.9, 7.9}, false}}},
        {"the top of a ball over a gap inside a frame",
         {ring(0, 0, 40, 26, 0, 12), ball(0, 0, 8, 0, 0, 5), ball(0, 0, 8, 0, 9, 16)},
         {{5.0, 9.2, {-7.9, -7.9, 7.9, 7.9}, false}}},
        {"a slab on supports",
         {supports(-9, -9, 9, 9, 0, 4.8), block(-10, -10, 10, 10, 5, 7)},
         {{0.0, 5.2, {-10.0, -10.0, 10.0, 10.0}, true}}},
        {"a slab over supports that stop far below",
         {supports(-9, -9, 9, 9, 0, 3), block(-20, 12, -10, 22, 0, 8),
          block(-10, -10, 10, 10, 5, 7)},
         {{0.0, 5.2, {-10.0, -10.0, 10.0, 10.0}, false}}},
        {"a slab over a block, a gap between them",
         {block(-10, -10, 10, 10, 0, 2), block(-5, -5, 5, 5, 4, 6)},
         {{2.0, 4.2, {-5.0, -5.0, 5.0, 5.0}, false}}},
        {"a slab above the plate",
         {block(-5, -5, 5, 5, 2, 3)},
         {{0.0, 2.2, {-5.0, -5.0, 5.0, 5.0}, false}}},
        {"a bar six lines wide",
         {block(-20, -20, 20, 20, 0, 1), block(-8, 25, 8, 27.4, 3, 4)},
         {{0.0, 3.2, {-8.0, 25.0, 8.0, 27.4}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartsOnNothing parts(settings());
        print(parts, c.things);
        expectParts(parts.found(), c.expected);
    }
}

// What rests on something anywhere is no part on nothing, nor is a tip
// that starts narrow and joins what stands: an overhang, a bridge whose ends
// rest on pillars, a cap on a column, a ball on the plate, a chin, an edge
// out of a column's side, a gap no taller than the supports' gap and a
// layer, the models' first layer on a raft across its gap, crumbs the
// engine leaves of a rough surface, and the first layer of a model printed
// after another from the plate.
TEST(PartsOnNothingTest, WhatRestsOnSomethingOrJoinsWhatStandsIsNotTold) {
    const struct Case {
        const char* name;
        std::vector<Thing> things;
        int raftLayers;
    } cases[] = {
        {"two boxes side by side", {block(-10, -5, -1, 5, 0, 6), block(1, -5, 10, 5, 0, 6)}, 0},
        {"a mushroom", {block(-2, -2, 2, 2, 0, 5), ball(0, 0, 12, 5, 5, 10)}, 0},
        {"a bridge over two pillars",
         {block(-12, -3, -8, 3, 0, 5), block(8, -3, 12, 3, 0, 5), block(-12, -3, 12, 3, 5, 7)},
         0},
        {"an overhang held by supports",
         {block(-3, -3, 3, 3, 0, 8), supports(3.5, -3, 12, 3, 0, 5.8), block(-3, -3, 12, 3, 6, 8)},
         0},
        {"a ball standing on the plate", {ball(0, 0, 8, 0, 0, 16)}, 0},
        {"a chin: a ball's bottom that joins a column higher up",
         {block(-5, -5, 3, 5, 0, 20), ball(6, 0, 4, 8, 8, 16)},
         0},
        {"a cone on its point joining a frame at its rim",
         {ring(0, 0, 30, 16, 0, 12), cone(0, 0, 1.0, 2, 2, 12)},
         0},
        {"an edge two lines wide out of a column's side",
         {block(-10, -10, 10, 10, 0, 10), block(10, -5, 10.8, 5, 5, 6)},
         0},
        {"a gap of one layer", {block(-10, -10, 10, 10, 0, 2), block(-10, -10, 10, 10, 2.2, 4)}, 0},
        {"a model on a raft across a gap",
         {block(-12, -12, 12, 12, 0, 0.6), block(-10, -10, 10, 10, 1.2, 3)},
         3},
        {"crumbs beside a column: a dot a layer, each 1.2 mm from the last",
         {block(-20, -5, -10, 5, 0, 20), block(5, 0, 5.1, 0.1, 10, 10.2),
          block(6.2, 0, 6.3, 0.1, 10.2, 10.4), block(6.2, 1.2, 6.3, 1.3, 10.4, 10.6),
          block(5, 1.2, 5.1, 1.3, 10.6, 10.8), block(5, 0, 5.1, 0.1, 10.8, 11)},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartsOnNothing parts(settings());
        print(parts, c.things, c.raftLayers);
        expectParts(parts.found(), {});
    }

    // Models printed one at a time: the second starts from the plate, where
    // the first left tall layers behind.
    PartsOnNothing parts(settings());
    print(parts, {block(-10, -10, 10, 10, 0, 8)});
    parts.restart();
    print(parts, {block(-5, -5, 5, 5, 0, 3)});
    expectParts(parts.found(), {});
}

// A body that never comes to rest on anything is told whatever the shape of
// its lowest layer: where it starts, the top of what lies under its start
// (0: the plate), the box of its first layer's lines. A column or a block
// beside it holds it up no more than the air does.
TEST(PartsOnNothingTest, ABodyHangingInTheAirIsToldWhateverItsLowestLayer) {
    const struct Case {
        const char* name;
        std::vector<Thing> things;
        std::vector<PartOnNothing> expected;
        double slack;
    } cases[] = {
        {"a ball beside a column",
         {block(-20, -5, -10, 5, 0, 30), ball(10, 0, 8, 12, 12, 28)},
         {{0.0, 12.2, {8.74f, -1.26f, 11.26f, 1.26f}, false}},
         0.3},
        {"a large ball with nothing else", // its first layer is wide, its next far wider
         {ball(0, 0, 15, 5, 5, 12)},
         {{0.0, 5.2, {-1.73f, -1.73f, 1.73f, 1.73f}, false}},
         0.3},
        {"a cone on its point beside a column",
         {block(-20, -5, -10, 5, 0, 30), cone(10, 0, 5.0, 12, 12, 14)},
         {{0.0, 12.2, {9.5f, -0.5f, 10.5f, 0.5f}, false}},
         0.3},
        {"a sliver over a block, a gap between them",
         {block(-10, -10, 10, 10, 0, 4), wedge(-2.2, 2.2, 0, 4.0, 6, 10)},
         {{4.0, 6.2, {-2.2f, 0.0f, 2.2f, 0.4f}, false}},
         0.3},
        {"thin walls beside a column",
         {block(-30, -5, -20, 5, 0, 22), block(-10, -15, -9.2, 15, 15, 20),
          block(-5, -15, -3.8, 15, 15, 20), block(0, -15, 1.6, 15, 15, 20),
          block(5, -15, 7, 15, 15, 20), block(10, -15, 12.4, 15, 15, 20)},
         {{0.0, 15.2, {-10.0f, -15.0f, -9.2f, 15.0f}, false},
          {0.0, 15.2, {-5.0f, -15.0f, -3.8f, 15.0f}, false},
          {0.0, 15.2, {0.0f, -15.0f, 1.6f, 15.0f}, false},
          {0.0, 15.2, {5.0f, -15.0f, 7.0f, 15.0f}, false},
          {0.0, 15.2, {10.0f, -15.0f, 12.4f, 15.0f}, false}},
         0.15},
        {"a slab one layer thick beside a column",
         {block(-20, -5, -10, 5, 0, 10), block(-5, -10, 15, 10, 5, 5.2)},
         {{0.0, 5.2, {-5.0f, -10.0f, 15.0f, 10.0f}, false}},
         0.15},
        {"two points of one body that meet higher up",
         {block(-20, -5, -10, 5, 0, 12), cone(0, 0, 5.0, 6, 6, 8), cone(4, 0, 5.0, 6, 6, 8)},
         {{0.0, 6.2, {-0.5f, -0.5f, 4.5f, 0.5f}, false}},
         0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartsOnNothing parts(settings());
        print(parts, c.things);
        expectParts(parts.found(), c.expected, c.slack);
    }

    // Printed one at a time, a body hanging in the air is told before the
    // next model starts, once.
    PartsOnNothing parts(settings());
    print(parts, {block(-20, -5, -10, 5, 0, 10), ball(10, 0, 5, 4, 4, 12)});
    parts.restart();
    print(parts, {block(-5, -5, 5, 5, 0, 3)});
    expectParts(parts.found(), {{0.0, 4.2, {9.0f, -1.0f, 11.0f, 1.0f}, false}}, 0.3);
}
