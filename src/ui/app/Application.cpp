/*
 * Builds the one style sheet every widget of the program uses, then wires the application-wide
 * helpers and desktop file-open requests into the loaded document. The sheet is made from three
 * rule tables: the base look with its widget sizes filled in, the font family and pixel size, and
 * the menu text colours of the platform's own menus. initialize must run once after construction.
 * It installs the event filter and the focus and key helpers, builds the sheet, and ties a rebuild
 * of the whole sheet to each font size change. exec sets the theme's colours before the event loop
 * runs.
 */
#include "src/ui/app/Application.h"

#include "src/back/TooltipEventFilter.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/FocusReturn.h"
#include "src/ui/frame/FocusRing.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/PendingEdit.h"
#include "src/ui/frame/StyleRules.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/frame/UiResources.h"

#include <QFileOpenEvent>
#include <QMenu>

namespace {

// The interface's base look. %1 is the height of single-line widgets, %2 the
// check-box indicator's size and %3 the combo-box height. The selectors keep
// their historical forms (one colon in "QSlider:handle:vertical", two in
// "QTabBar::tab::last", commas in the scroll bar's margin): the look has been
// tuned with them as they are.
const StyleRule kBaseSheet[] = {
    {"QToolTip", "color: #333333"},
    {"QWidget", "color: #333333"},
    {"QWidget:disabled", "color: #808080"},
    {"QDialog", "background-color: #fafafa"},
    {"QAbstractSpinBox",
     "height: %1px; border: 1px solid #d9dbde; border-radius: 4px; background: white"},
    {"QAbstractSpinBox:hover", "border-color: #0cd89c"},
    {"QAbstractSpinBox::up-button", "subcontrol-origin: border; subcontrol-position: top right; "
                                    "width: 24px; border-image: url(:/spinBox-up)"},
    {"QAbstractSpinBox::up-button:hover", "border-image: url(:/spinBox-upHover)"},
    {"QAbstractSpinBox:disabled", "color: #808080; background-color: #f0f1f2"},
    {"QAbstractSpinBox::up-button:pressed", "border-image:url(:/spinBox-upPress)"},
    {"QAbstractSpinBox::down-button", "subcontrol-origin: border; subcontrol-position: bottom "
                                      "right; width: 24px; border-image: url(:/spinBox-down)"},
    {"QAbstractSpinBox::down-button:hover", "border-image: url(:/spinBox-downHover)"},
    {"QAbstractSpinBox::down-button:pressed", "border-image:url(:/spinBox-downPress)"},
    {"QCheckBox::disabled", "color: #b3b3b3"},
    {"QCheckBox::indicator", "width: %2px; height: %2px; border-image:url(:/chk-normal)"},
    {"QCheckBox::indicator:unchecked:disabled", "border-image:url(:/chk-normalDisable)"},
    {"QCheckBox::indicator:unchecked:hover", "border-image:url(:/chk-normalHover)"},
    {"QCheckBox::indicator:unchecked:pressed", "border-image:url(:/chk-normalPress)"},
    {"QCheckBox::indicator:checked", "border-image:url(:/chk-active)"},
    {"QCheckBox::indicator:checked:hover", "border-image:url(:/chk-activeHover)"},
    {"QCheckBox::indicator:checked:pressed", "border-image:url(:/chk-activePress)"},
    {"QCheckBox::indicator:checked:disabled", "border-image:url(:/chk-activeDisable)"},
    {"QCheckBox::indicator:indeterminate", "border-image:url(:/chk-select)"},
    {"QCheckBox::indicator:indeterminate:hover", "border-image:url(:/chk-selectHover)"},
    {"QCheckBox::indicator:indeterminate:pressed", "border-image:url(:/chk-selectPress)"},
    {"QCheckBox::indicator:indeterminate:disabled", "border-image:url(:/chk-selectDisable)"},
    {"QComboBox", "height: %3px"},
    {"QComboBox QAbstractItemView::item", "height: %1px"},
    {"QLineEdit", "height: %1px; border: 1px solid #d9dbde; border-radius: 4px; background: white"},
    {"QLineEdit:hover", "border: 1px solid #0cd89c"},
    {"QListWidget", "border-radius: 4px; background-color: white; padding: 1px; outline: 0px"},
    {"QListWidget::item", "background-color: white; padding-left: 5px"},
    {"QListWidget::Item:hover", "background: #f4f4f4"},
    {"QListWidget::Item:selected", "color: white; background-color: #0cd89c"},
    {"QPushButton", "color: white; background-color: #70778d; padding-left: 24px; "
                    "padding-right: 24px; border-radius: 4px; height: %1px"},
    {"QPushButton:hover", "background-color: #51e6ba"},
    {"QPushButton:pressed,.QPushButton:checked", "background-color: #0cd89c"},
    {"QPushButton:disabled", "color: white; background-color: #d9dbde"},
    {"QRadioButton::indicator:unchecked", "image: url(:/radioButton-normal)"},
    {"QRadioButton::indicator::unchecked:hover", "image: url(:/radioButton-normalHover)"},
    {"QRadioButton::indicator:unchecked:pressed", "image: url(:/radioButton-normalPress)"},
    {"QRadioButton::indicator:unchecked:disabled", "image: url(:/radioButton-normalDisable)"},
    {"QRadioButton::indicator:checked", "image: url(:/radioButton-active)"},
    {"QRadioButton::indicator::checked:hover", "image: url(:/radioButton-activeHover)"},
    {"QRadioButton::indicator:checked:pressed", "image: url(:/radioButton-activePress)"},
    {"QRadioButton::indicator:checked:disabled", "image: url(:/radioButton-activeDisable)"},
    {"QScrollBar:vertical", "width: 6px; background-color: #fafafa; margin: 0px, 0px, 0px, 0px"},
    {"QScrollBar::handle:vertical",
     "width: 6px; border-radius: 3px; background-color: #cacacc; min-height: 20px"},
    {"QScrollBar::handle:vertical:disabled", "background-color: #d9dbde"},
    {"QScrollBar::handle:vertical:hover",
     "width: 6px; background-color: #9ca1b1; border-radius: 3px; min-height: 20px"},
    {"QScrollBar::add-line:vertical", "height: 0px; width: 0px; subcontrol-position: bottom"},
    {"QScrollBar::sub-line:vertical", "height: 0px; width: 0px; subcontrol-position: top"},
    {"QSlider::groove:vertical", "width: 8px; border-radius: 2px; padding: -1px"},
    {"QSlider::sub-page:vertical", "background: #393e4d; border-radius: 3px"},
    {"QSlider::add-page:vertical", "background: #0cd89c; width: 10px; border-radius: 3px"},
    {"QSlider:handle:vertical", "border-image: url(:/sld-icon); margin: -4px -8px -4px -8px; "
                                "height: 24px; width: 24px"},
    {"QTabBar::tab", "background-color: #ffffff; padding-left: 24px; padding-right: 24px; "
                     "border: 1px solid #dfe2e5; height: %1px"},
    {"QTabBar::tab:first", "border-top-left-radius: 4px; border-bottom-left-radius: 4px"},
    {"QTabBar::tab::last", "border-top-right-radius: 4px; border-bottom-right-radius: 4px"},
    {"QTabBar::tab:hover", "background-color: #f4f4f4"},
    {"QTabBar::tab:selected",
     "color: #ffffff; background-color: #0cd89c; border: 1px solid #0cd89c"},
    {"QTabWidget::pane", "background-color: #f0f1f2; border-radius: 4px; top: 6px; border: none"},
    {"QTabWidget::tab-bar", "alignment: center"},
    {"QTextEdit", "background: white"},
};

// The family is kept as named; where it is not installed (Linux), fontconfig
// substitutes a family that exists.
const StyleRule kFontSheet[] = {
    {"QToolTip", "font-family: Microsoft YaHei; font-size: %1px"},
    {"QWidget", "font-family: Microsoft YaHei; font-size: %1px"},
};

// Menu entries take the text colours of the platform's own menus rather than
// the #333333 the base sets for every widget.
const StyleRule kPlatformSheet[] = {
    {"QMenu::item", "color: %1"},
    {"QMenu::item:disabled", "color: %2"},
    {"QMenuBar::item", "color: %1"},
    {"QMenuBar::item:disabled", "color: %2"},
};

// Fills %2 of the base sheet: 14 px for the small font, 16 for the middle one, and 20 for any
// other value, the large font included.
int checkBoxIndicatorSize(FontSize size) {
    switch (size) {
    case FontSmall:
        return 14;
    case FontMiddle:
        return 16;
    default:
        return 20;
    }
}

} // namespace

// Nothing beyond QApplication is set up here. The resources, the style sheet and the filters wait
// for initialize, since they read the interface state.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

// initUiResources comes before the style sheet is first built, because the base rules name their
// images by ":/" paths.
void Application::initialize() {
    initUiResources();
    setupStyleSheet();
    // The filter is installed on the application object, so it sees the events of every object.
    // Its parent is the application, which deletes it.
    installEventFilter(new TooltipEventFilter(this));
    // Every window's presses, shortcuts and Enter follow the rules of
    // typed values and main actions from the start.
    PendingEdit::install();
    // These four helpers are installed before any window exists, so every window is covered from
    // its first event.
    MainAction::install();
    // The keyboard's focus shows once the user moves it with the keyboard.
    FocusRing::install();
    // A closed box gives the keyboard back to the window it stood over.
    FocusReturn::install();
    // The signal's arguments are dropped, since the slot takes none. Each change rebuilds all
    // three parts, because the base heights and the indicator size follow the font too.
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            &Application::setupStyleSheet);
}

// Each single-value QString::arg replaces every occurrence of the lowest-numbered placeholder
// left. The first call fills all %1, the second all %2 and the third the one %3. With a base
// height of 32 and the middle font, %1 becomes 32, %2 becomes 16 and the combo-box height %3
// becomes 24.
QString Application::getBaseStyleSheet() {
    const int baseHeight = StyleSheetMgr::baseWgtHeight();
    return joinStyleRules(kBaseSheet)
        .arg(baseHeight)
        .arg(checkBoxIndicatorSize(UiStateMgr::instance()->fontSize()))
        .arg(baseHeight - 8);
}

// Every %1 in both rules takes the state's pixel size, so tooltips and all widgets share it.
QString Application::getFontStyleSheet() {
    return joinStyleRules(kFontSheet).arg(UiStateMgr::instance()->fontPixelSize());
}

// A temporary menu lives only in this block, long enough to copy its palette. The palette's
// ButtonText colours, active and disabled, become the %1 and %2 colour names, such as "#000000".
QString Application::getPlatformStyleSheet() {
    QPalette palette;
    {
        QMenu menu; // the platform's native menu palette
        palette = menu.palette();
    }
    // The two-string arg fills %1 and %2 in one pass, so text already put in is never scanned
    // again for placeholders.
    return joinStyleRules(kPlatformSheet)
        .arg(palette.color(QPalette::Active, QPalette::ButtonText).name(),
             palette.color(QPalette::Disabled, QPalette::ButtonText).name());
}

// Order matters. The font rules follow the base ones, which also style QWidget and QToolTip. The
// menu colours come last, so they override the #333333 that the base gives every widget.
// setStyleSheet on the application replaces the whole previous sheet.
void Application::setupStyleSheet() {
    setStyleSheet(getBaseStyleSheet() + getFontStyleSheet() + getPlatformStyleSheet());
}

// QApplication::exec is static and this only hides it. A call through QApplication itself skips
// the colour update and starts the loop directly.
int Application::exec() {
    UiStateMgr* state = UiStateMgr::instance();
    // The graph colours are taken from the theme in use at the moment the loop starts.
    state->updateGraphColor(state->uiThemeType());
    return QApplication::exec();
}

// The desktop sends QEvent::FileOpen when it asks the program to open a file, for example on
// macOS. Every other event goes to the base class unchanged.
bool Application::event(QEvent* e) {
    if (e->type() == QEvent::FileOpen) {
        // As one file chosen in the open dialog: the dispatcher's rules hold.
        LoadDlgMgr::instance()->loadFile(static_cast<QFileOpenEvent*>(e)->file());
        // Returning true marks the request as handled, so QApplication does not process it
        // further.
        return true;
    }
    return QApplication::event(e);
}
