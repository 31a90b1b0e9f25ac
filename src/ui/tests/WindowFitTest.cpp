#include "src/ui/frame/WindowFit.h"

#include <gtest/gtest.h>

namespace {

// A window that grew past its screen's edge comes back whole; one larger
// than the area is cut down to it; one inside stays where it is. The second
// screen's area does not start at the origin.
TEST(WindowFit, KeptInsideMovesBackAndCutsDown) {
    const QRect screen(0, 0, 1920, 1040);
    const QRect second(1920, 30, 1366, 738);
    const struct {
        const char* name;
        QRect frame;
        QRect area;
        QRect kept;
    } cases[] = {
        {"inside", {241, 66, 1438, 974}, screen, {241, 66, 1438, 974}},
        {"grown past the right edge", {241, 66, 1680, 960}, screen, {240, 66, 1680, 960}},
        {"past the bottom", {100, 500, 800, 600}, screen, {100, 440, 800, 600}},
        {"left of the screen", {-50, -20, 800, 600}, screen, {0, 0, 800, 600}},
        {"larger than the screen", {300, 100, 2000, 1200}, screen, {0, 0, 1920, 1040}},
        {"on the second screen", {3000, 100, 800, 800}, second, {2486, 30, 800, 738}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowfit::keptInside(c.frame, c.area), c.kept) << c.name;
    }
}

} // namespace
