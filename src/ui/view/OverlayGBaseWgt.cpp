/*
 * Builds the base widget of the G-code panels and its style sheets from the theme index and the
 * font size index that UiStateMgr holds. The constructor connects the manager's signals. A theme
 * change recolours the background, repaints and rebuilds the sheet. A font size change only
 * rebuilds the sheet. The sheet is made of four static pieces, one per control kind, each worked
 * out from the theme (and, for spin boxes, the font size) and joined by spaces.
 */
#include "src/ui/view/OverlayGBaseWgt.h"

#include "src/back/UiStateMgr.h"

#include <QStringList>

namespace {

// Any non-zero theme index counts as dark, so theme 2 styles like theme 1.
bool isDark(int theme) {
    return theme != 0;
}

// Example: ":/gcode_up" becomes ":/gcode_up_dark" for theme 1 and ":/gcode_up_light" for theme 0.
QString themed(const QString& name, int theme) {
    return name + (isDark(theme) ? "_dark" : "_light");
}

} // namespace

OverlayGBaseWgt::OverlayGBaseWgt(QWidget* parent) : OverlayBaseWgt(parent, Qt::white, true) {
    auto* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this] { setupStyleSheet(); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this, [this] { onUiThemeTypeChanged(); });
    // Run once directly so the colour and the sheet match the current theme before any signal
    // fires; it also builds the first sheet.
    onUiThemeTypeChanged();
}

void OverlayGBaseWgt::onUiThemeTypeChanged() {
    m_backgroundColor =
        isDark(UiStateMgr::instance()->uiThemeType()) ? QColor("#393e4d") : QColor(Qt::white);
    // Repaints so the new background colour is drawn at once, before the sheet is rebuilt.
    update();
    setupStyleSheet();
}

void OverlayGBaseWgt::setupStyleSheet() {
    auto* ui = UiStateMgr::instance();
    const int theme = ui->uiThemeType();
    // Reads both settings at call time, so the result is the same whichever signal triggered it.
    setStyleSheet(QStringList{labelStyle(theme), checkBoxStyle(theme),
                              spinBoxStyle(theme, ui->fontSize()), sliderStyle(theme)}
                      .join(' '));
}

int OverlayGBaseWgt::columnWidth(int fontSize) {
    // 0 gives 264, 1 gives 330, and every other index, negatives included, gives 462.
    return fontSize == 0 ? 264 : fontSize == 1 ? 330 : 462;
}

int OverlayGBaseWgt::foldButtonHeight(int fontSize) {
    // 0 gives 8, 1 gives 10, and any other value gives 14.
    return fontSize == 0 ? 8 : fontSize == 1 ? 10 : 14;
}

QString OverlayGBaseWgt::labelStyle(int theme) {
    // The dark value carries its own semicolon, as it always has.
    return QString("QLabel{color: %1; padding: 1px 0px 1px 0px;}")
        .arg(isDark(theme) ? "white;" : "#333333");
}

QString OverlayGBaseWgt::checkBoxStyle(int theme) {
    struct State {
        const char* selector;
        const char* image;
    };
    // Each indicator state maps to a base image name, and the theme suffix is added per entry.
    static const State states[] = {
        {"checked", ":/gcode_checkbox_active"},
        {"checked:hover", ":/gcode_checkbox_active_hover"},
        {"checked:pressed", ":/gcode_checkbox_active_press"},
        {"checked:disabled", ":/gcode_checkbox_active_disable"},
        {"unchecked", ":/gcode_checkbox_normal"},
        {"unchecked:hover", ":/gcode_checkbox_normal_hover"},
        {"unchecked:pressed", ":/gcode_checkbox_normal_press"},
        {"unchecked:disabled", ":/gcode_checkbox_normal_disable"},
    };
    QString sheet =
        QString("QCheckBox{color: %1; spacing: 5px;}").arg(isDark(theme) ? "white" : "#333333");
    for (const State& s : states) {
        // Example: theme 1 with the first entry yields "
        // QCheckBox::indicator:checked{border-image: url(:/gcode_checkbox_active_dark);}". The
        // leading space keeps the appended rules apart.
        sheet += QString(" QCheckBox::indicator:%1{border-image: url(%2);}")
                     .arg(s.selector, themed(s.image, theme));
    }
    return sheet;
}

QString OverlayGBaseWgt::spinBoxStyle(int theme, int fontSize) {
    const bool dark = isDark(theme);
    const QString text = dark ? "#ffffff" : "#333333";
    const QString back = dark ? "#232732" : "#f0f0f0";
    // Font size index 2 sets the arrow buttons 6px in from their corner; every other index uses
    // 4px.
    const int offset = fontSize == 2 ? 6 : 4;
    // %1 fills both the text and the selection colour, and %2 both the background and the border,
    // so the border blends in until hover recolours it.
    QString sheet = QString("QSpinBox{color: %1; selection-color: %1; background-color: %2; "
                            "border: 1px solid %2; selection-background-color: #0cd89c; "
                            "border-radius: 4px; padding: 1px 18px 1px 2px;}"
                            " QSpinBox:hover{border-color:#0cd98c;}")
                        .arg(text, back);
    // One template serves both arrows. %2 is the vertical edge, used as the position and as the
    // offset property, and %3 is the offset from that edge and from the right.
    const QString button = " QSpinBox::%1-button{subcontrol-origin: padding; subcontrol-position: "
                           "%2 right; width: 8px; height: 4px; background-repeat: no-repeat; "
                           "%2: %3px; right: %3px;}";
    // The first arg call fills %1 and %2, and the chained one then fills %3, the lowest
    // placeholder left.
    sheet += button.arg("up", "top").arg(offset) + button.arg("down", "bottom").arg(offset);
    struct State {
        const char* selector;
        const char* suffix;
    };
    static const State states[] = {
        {"", ""}, {":hover", "_hover"}, {":pressed", "_press"}, {":disabled", "_disable"}};
    // Eight rules: two directions times four states. Example: "down" with ":hover" in the dark
    // theme gives QSpinBox::down-button:hover with the image ":/gcode_down_hover_dark".
    for (const char* dir : {"up", "down"}) {
        for (const State& s : states) {
            sheet += QString(" QSpinBox::%1-button%2{image: url(%3);}")
                         .arg(dir, s.selector,
                              themed(QString(":/gcode_%1%2").arg(dir, s.suffix), theme));
        }
    }
    return sheet;
}

QString OverlayGBaseWgt::sliderStyle(int theme) {
    const QString groove = isDark(theme) ? "#232732" : "#f0f0f0";
    // The groove and the sub-page share one colour, so no fill shows left of the handle. The
    // negative margins let the 24px handle reach past the 6px groove.
    return QString("QSlider{border-style: none; margin-left: 3px; margin-right: 3px;}"
                   " QSlider::groove:horizontal{background-color: %1; border-radius: 2px; "
                   "height: 6px;}"
                   " QSlider::sub-page:horizontal{background-color: %1; border-radius: 2px; "
                   "height: 6px;}"
                   " QSlider::handle:horizontal{border-image: url(:/sld-icon); "
                   "margin: -8px -4px -8px -4px; width: 24px; height: 24px;}")
        .arg(groove);
}
