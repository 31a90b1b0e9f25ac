/*
 * Builds one style sheet template with numbered placeholders, filled from the light or dark
 * ThemeStyle and from an item height. The combo box rebuilds it on every theme or font-size
 * change. A theme change also sets the item background and highlight colours through the base
 * class before rebuilding the sheet.
 */
#include "src/ui/view/GComboBox.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleRules.h"
#include "src/ui/frame/StyleSheetMgr.h"

namespace {

// %1 text, %2 background and border, %3 to %6 the arrow's pictures (normal,
// hover, disabled, open), %7 the item height. The hover border is #0cd98c,
// not the accent of the other controls.
const StyleRule kSheet[] = {
    {"QComboBox", "color: %1; background-color: %2; border: 1px solid %2; border-radius: 4px; "
                  "padding: 2px 4px 2px 4px; combobox-popup: 0"},
    {"QComboBox::hover", "border-color: #0cd98c"},
    {"QComboBox::drop-down", "width: 20px; border: none"},
    {"QComboBox::down-arrow", "image: url(%3)"},
    {"QComboBox::down-arrow:hover", "image: url(%4)"},
    {"QComboBox::down-arrow:disabled", "image: url(%5)"},
    {"QComboBox::down-arrow:on", "top: 1px; left: 1px; image: url(%6)"},
    {"QComboBox QAbstractItemView", "color: %1; background-color: transparent; margin: 0px; "
                                    "border: none; border-radius: 4px; outline: 0px"},
    {"QComboBox QAbstractItemView::item", "color: %1; background-color: transparent; height: %7px"},
};

struct ThemeStyle {
    const char* text;
    const char* background;
    const char* arrow;
    const char* arrowHover;
    const char* arrowDisabled;
    const char* arrowOpen;
};

const ThemeStyle kLight = {"#333333",
                           "#f0f0f0",
                           ":/gcode_down_arrow_light",
                           ":/gcode_down_arrow_hover_light",
                           ":/gcode_down_arrow_disable_light",
                           ":/gcode_down_arrow_press_light"};
const ThemeStyle kDark = {"#ffffff",
                          "#232732",
                          ":/gcode_down_arrow_dark",
                          ":/gcode_down_arrow_hover_dark",
                          ":/gcode_down_arrow_disable_dark",
                          ":/gcode_down_arrow_press_dark"};

const ThemeStyle& styleOf(int theme) {
    // Only ThemeLight gets the light set; every other theme gets the dark one.
    return theme == ThemeLight ? kLight : kDark;
}

const char* const kItemHighlight = "#0cd98c";

} // namespace

GComboBox::GComboBox() {
    UiStateMgr* state = UiStateMgr::instance();
    // A font-size change rebuilds the sheet so the item height re-reads baseWgtHeight.
    connect(state, &UiStateMgr::fontSizeChanged, this, &GComboBox::setupStyleSheet);
    connect(state, &UiStateMgr::uiThemeTypeChanged, this, &GComboBox::onUiThemeTypeChanged);
    // Styles the box once from the current theme.
    onUiThemeTypeChanged(state->uiThemeType());
}

void GComboBox::setupStyleSheet() {
    // Reads the theme from the interface state, not from any argument, so it can be connected to
    // signals of any shape.
    const ThemeStyle& s = styleOf(UiStateMgr::instance()->uiThemeType());
    // The six-argument arg fills %1 to %6 in one pass and leaves %7, which the second arg below
    // fills. With a base height of 32, items get height 24.
    const QString sheet = joinStyleRules(kSheet).arg(
        QLatin1String(s.text), QLatin1String(s.background), QLatin1String(s.arrow),
        QLatin1String(s.arrowHover), QLatin1String(s.arrowDisabled), QLatin1String(s.arrowOpen));
    setStyleSheet(sheet.arg(StyleSheetMgr::baseWgtHeight() - 8));
}

void GComboBox::onUiThemeTypeChanged(int theme) {
    const ThemeStyle& s = styleOf(theme);
    // The highlight is the same green in both themes.
    setItemBackgroundColor(QColor(QLatin1String(s.background)), QColor(kItemHighlight));
    setupStyleSheet();
}
