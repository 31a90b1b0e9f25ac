/*
 * Keeps the shared style-sheet snippets as rule tables and turns them into text on demand through
 * joinStyleRules. The picture-button and progress-bar tables hold %1 to %4 placeholders, which
 * QString::arg fills after the join, so the caller's file names land in url() and the colour lands
 * in background-color. baseWgtHeight alone reads shared state: the font size UiStateMgr keeps.
 */
#include "src/ui/frame/StyleSheetMgr.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleRules.h"

namespace {

// Bordered button: the border colour changes together with the text colour on hover, press and
// disabled.
const StyleRule kButtonBorder1[] = {
    {"QPushButton", "color: #333333; background-color: white; border: 1px solid #dfe2e5"},
    {"QPushButton:hover", "color: #51e6ba; border: 1px solid #51e6ba"},
    {"QPushButton:pressed", "color: #0cd89c; border: 1px solid #0cd89c"},
    {"QPushButton:disabled", "color: #c1c1c1; border: 1px solid #f5f6f7"},
};

// Accent button: white text on a filled face whose colour alone changes with hover, press and
// disabled.
const StyleRule kButtonColor1[] = {
    {"QPushButton", "color: white; background-color: #0cd89c"},
    {"QPushButton:hover", "background-color: #51e6ba"},
    {"QPushButton:pressed", "background-color: #05cb91"},
    {"QPushButton:disabled", "background-color: #d9dbde"},
};

// The pressed picture also shows while a checkable button is checked.
const StyleRule kButtonImg[] = {
    {"QPushButton", "background-color: transparent; border-image: url(%1); padding: 0px"},
    {"QPushButton:hover", "border-image: url(%2)"},
    {"QPushButton:pressed, QPushButton:checked", "border-image: url(%3)"},
};

// Appended only by the four-argument buttonImg, so %4 appears only when an argument is there to
// fill it.
const StyleRule kButtonImgDisabled[] = {
    {"QPushButton:disabled", "border-image: url(%4)"},
};

// A fixed 6px height with a 3px radius rounds both ends fully. %1 is left for the groove colour.
const StyleRule kProgressBar1[] = {
    {"QProgressBar", "min-height: 6px; max-height: 6px; background-color: %1; border: 0px; "
                     "border-radius: 3px"},
    {"QProgressBar::chunk", "background-color: #0cd89c; border-radius: 3px"},
};

// An unselected tab's bottom border is a gradient that turns grey only in its
// lowest fifth, which draws a thin line under the tab.
const StyleRule kTabWgt1[] = {
    {"QTabWidget::pane", "background-color: #fafafa; top: 6px; border: none"},
    {"QTabWidget::tab-bar", "alignment: center"},
    {"QTabBar::tab",
     "background-color: #fafafa; padding-left: 24px; padding-right: 24px; border-left: 0px; "
     "border-top: 0px; border-right: 0px; border-bottom: 4px solid qlineargradient(x1: 0, y1: "
     "0, x2: 0, y2: 1, stop: 0 #fafafa, stop: 0.7 #fafafa, stop: 0.8 #e1e2e6, stop: 1.0 "
     "#e1e2e6); height: 44px"},
    {"QTabBar::tab:first", "border-top-left-radius: 0px; border-bottom-left-radius: 0px"},
    {"QTabBar::tab::last", "border-top-right-radius: 0px; border-bottom-right-radius: 0px"},
    {"QTabBar::tab:hover", "background-color: #f4f4f4"},
    {"QTabBar::tab:selected", "color: #0cd89c; border-bottom: 4px solid #0cd89c"},
};

} // namespace

// With a 12px font this gives 29.
int StyleSheetMgr::baseWgtHeight() {
    return UiStateMgr::instance()->fontPixelSize() + 17;
}

QString StyleSheetMgr::buttonBorder1() {
    return joinStyleRules(kButtonBorder1);
}

QString StyleSheetMgr::buttonColor1() {
    return joinStyleRules(kButtonColor1);
}

QString StyleSheetMgr::buttonImg(const QString& normal, const QString& hover,
                                 const QString& pressed) {
    // A single arg call with three strings replaces %1, %2 and %3 in one pass, so a path that
    // itself holds "%2" is not substituted again.
    return joinStyleRules(kButtonImg).arg(normal, hover, pressed);
}

QString StyleSheetMgr::buttonImg(const QString& normal, const QString& hover,
                                 const QString& pressed, const QString& disabled) {
    // Both tables are joined before arg, so one call fills %1 to %4 across the whole sheet.
    return (joinStyleRules(kButtonImg) + joinStyleRules(kButtonImgDisabled))
        .arg(normal, hover, pressed, disabled);
}

QString StyleSheetMgr::progressBar1(const QString& background) {
    return joinStyleRules(kProgressBar1).arg(background);
}

QString StyleSheetMgr::tabWgt1() {
    return joinStyleRules(kTabWgt1);
}
