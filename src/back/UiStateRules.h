#pragma once

// The shared interface state's value types and the rules that turn its modes
// into settings of the 3-D scene. The rules are plain functions so that the
// state manager only carries their results to the scene and tests can read
// them as tables.

// Every enumeration is a plain int on the wire: signals carry it as int.
enum FontSize { FontSmall = 0, FontMiddle = 1, FontLarge = 2 };
// Readers treat every non-zero value as dark.
enum UiThemeType { ThemeLight = 0, ThemeDark = 1 };
// The same numbers as the scene's render mode.
enum UiMode { UiModeModel = 0, UiModeGcode = 1, UiModeSupport = 2, UiModePrimeTower = 3 };
enum ModelEditMode { EditMove = 0, EditRotate = 1, EditScale = 2, EditCut = 3, EditView = 4 };
enum ModelRotateMode { RotateFree = 0, RotateSurfaceToPlatform = 1 };
enum ModelCutDir { CutByLine = 0, CutX = 1, CutY = 2, CutZ = 3 };
enum SupportEditMode { SupportAdd = 0, SupportDelete = 1, SupportPick = 2, SupportNone = 3 };
enum PrimeTowerEditMode { TowerAddAny = 0, TowerAddRight = 1, TowerAddLeft = 2, TowerDelete = 3 };

namespace uistate {

// The scene's dragging mode (0 none, 1 translate, 2 rotate, 3 scale) for a
// model tool. Laying a face on the plate is a click, not a drag.
int draggingMode(int editMode, int rotateMode);

// Whether faces under the mouse are highlighted: only while the rotate tool
// lays faces on the plate in model editing.
bool facetHighlight(int uiMode, int editMode, int rotateMode);

// What the scene highlights (the graph's highlight type) and whether the
// supports picked so far are dropped.
struct HighlightRule {
    int type;
    bool clearPicks;
};

// Choosing a support tool while in `uiMode`.
HighlightRule supportToolHighlight(int uiMode, int supportEditMode);
// Entering `uiMode` while the support tool is `supportEditMode`. Unlike a
// tool choice inside support editing, entering it with the pick tool starts
// with nothing highlighted and no picks.
HighlightRule uiModeHighlight(int uiMode, int supportEditMode);

// The 3-D view's colours of a theme, components in 0..1: background top and
// bottom (RGB), then the build frame's two colours (RGBA).
struct ThemeColors {
    float background1[3];
    float background2[3];
    float frame1[4];
    float frame2[4];
};
const ThemeColors& themeColors(int themeType);

} // namespace uistate
