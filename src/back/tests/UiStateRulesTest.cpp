/*
 * Checks the pure rules that turn the UI mode, model tool, rotate mode and support tool into a
 * dragging mode, a face-highlight flag, and a highlight type with a clear-picks flag. Each table
 * row is one combination of inputs with its expected outputs, so a changed rule shows up as the
 * rows that fail.
 */
#include "src/back/UiStateRules.h"

#include <gtest/gtest.h>

using namespace uistate;

TEST(UiStateRules, ModelToolGivesDraggingModeAndFacetHighlight) {
    struct Case {
        int editMode, rotateMode, dragging;
        bool facetInModelMode;
    };
    // Only rotation in surface-to-platform mode highlights faces, and it gives dragging mode 0.
    // Other rotation gives 2, move gives 1 and scale gives 3 whatever the rotate mode, while cut
    // and view give 0.
    const Case cases[] = {
        {EditMove, RotateFree, 1, false},   {EditMove, RotateSurfaceToPlatform, 1, false},
        {EditRotate, RotateFree, 2, false}, {EditRotate, RotateSurfaceToPlatform, 0, true},
        {EditScale, RotateFree, 3, false},  {EditScale, RotateSurfaceToPlatform, 3, false},
        {EditCut, RotateFree, 0, false},    {EditCut, RotateSurfaceToPlatform, 0, false},
        {EditView, RotateFree, 0, false},   {EditView, RotateSurfaceToPlatform, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit " << c.editMode << " rotate " << c.rotateMode);
        EXPECT_EQ(draggingMode(c.editMode, c.rotateMode), c.dragging);
        EXPECT_EQ(facetHighlight(UiModeModel, c.editMode, c.rotateMode), c.facetInModelMode);
        // Faces are never highlighted outside model editing.
        for (int ui : {UiModeGcode, UiModeSupport, UiModePrimeTower}) {
            EXPECT_FALSE(facetHighlight(ui, c.editMode, c.rotateMode)) << "ui " << ui;
        }
    }
}

TEST(UiStateRules, SupportToolAndUiModeGiveHighlightAndPicks) {
    struct Case {
        int uiMode, supportMode;
        // HighlightRule pairs a highlight type number with whether the current picks are cleared,
        // and the loop compares both fields separately.
        HighlightRule tool;  // choosing the support tool inside the UI mode
        HighlightRule enter; // entering the UI mode with that tool
    };
    // In model mode every support tool gives type 1, and in G-code and prime-tower modes type 0,
    // all of them clearing picks. Inside support mode, add gives 0, delete gives 3 and keeps the
    // picks, and no tool gives 1.
    const Case cases[] = {
        {UiModeModel, SupportAdd, {1, true}, {1, true}},
        {UiModeModel, SupportPick, {1, true}, {1, true}},
        {UiModeModel, SupportNone, {1, true}, {1, true}},
        {UiModeGcode, SupportAdd, {0, true}, {0, true}},
        {UiModeGcode, SupportDelete, {0, true}, {0, true}},
        {UiModeSupport, SupportAdd, {0, true}, {0, true}},
        {UiModeSupport, SupportDelete, {3, false}, {3, false}},
        // Picking: chosen inside support editing the picks stay, entering
        // support editing with it starts afresh.
        {UiModeSupport, SupportPick, {3, false}, {0, true}},
        {UiModeSupport, SupportNone, {1, true}, {1, true}},
        {UiModePrimeTower, SupportDelete, {0, true}, {0, true}},
        {UiModePrimeTower, SupportNone, {0, true}, {0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ui " << c.uiMode << " support " << c.supportMode);
        // The same mode and tool go through both functions, whose results differ in the table only
        // for the pick tool in support mode.
        const HighlightRule tool = supportToolHighlight(c.uiMode, c.supportMode);
        EXPECT_EQ(tool.type, c.tool.type);
        EXPECT_EQ(tool.clearPicks, c.tool.clearPicks);
        const HighlightRule enter = uiModeHighlight(c.uiMode, c.supportMode);
        EXPECT_EQ(enter.type, c.enter.type);
        EXPECT_EQ(enter.clearPicks, c.enter.clearPicks);
    }
}
