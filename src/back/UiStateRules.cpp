/*
 * Pure functions that map the interface's mode enums to scene settings. They read no state, so
 * UiStateMgr passes in its current and new values and only forwards the results; it casts the
 * returned numbers to the graph's enums.
 */
#include "src/back/UiStateRules.h"

namespace uistate {

int draggingMode(int editMode, int rotateMode) {
    switch (editMode) {
    case EditMove:
        return 1;
    case EditRotate:
        // RotateSurfaceToPlatform gives 0, because laying a face on the plate is a click, not a
        // drag.
        return rotateMode == RotateFree ? 2 : 0;
    case EditScale:
        return 3;
    default:
        // The cut and view tools, and any unknown value, drag nothing.
        return 0;
    }
}

bool facetHighlight(int uiMode, int editMode, int rotateMode) {
    return uiMode == UiModeModel && editMode == EditRotate && rotateMode == RotateSurfaceToPlatform;
}

HighlightRule supportToolHighlight(int uiMode, int supportEditMode) {
    // Model mode, and support mode with no tool, both highlight type 1 and drop the picks.
    if (uiMode == UiModeModel || (uiMode == UiModeSupport && supportEditMode == SupportNone)) {
        return {1, true};
    }
    if (uiMode == UiModeSupport &&
        (supportEditMode == SupportDelete || supportEditMode == SupportPick)) {
        return {3, false};
    }
    // Every other case, such as SupportAdd in support mode or any tool in G-code mode, highlights
    // nothing and drops the picks.
    return {0, true};
}

HighlightRule uiModeHighlight(int uiMode, int supportEditMode) {
    if (uiMode == UiModeModel) {
        return {1, true};
    }
    if (uiMode == UiModeSupport && supportEditMode == SupportDelete) {
        return {3, false};
    }
    if (uiMode == UiModeSupport && supportEditMode == SupportNone) {
        return {1, true};
    }
    return {0, true};
}

const ThemeColors& themeColors(int themeType) {
    static const ThemeColors light = {{0.941f, 0.941f, 0.941f},
                                      {0.941f, 0.941f, 0.941f},
                                      {0.753f, 0.753f, 0.753f, 0.75f},
                                      {0.753f, 0.753f, 0.753f, 0.5f}};
    static const ThemeColors dark = {{0.145f, 0.157f, 0.2f},
                                     {0.067f, 0.075f, 0.102f},
                                     {0.322f, 0.341f, 0.412f, 0.75f},
                                     {0.298f, 0.318f, 0.384f, 0.05f}};
    // Any value other than ThemeLight gives the dark table.
    return themeType == ThemeLight ? light : dark;
}

} // namespace uistate
