/*
 * Holds the overlay's layout and visibility rules as plain functions that keep no state and touch
 * no widget. Callers pass in the overlay size, panel sizes, neighbour facts, mode, slicing facts
 * or file extensions, and then apply the results. Sizes include a kShadowMargin shadow on each
 * side, and most positions add or subtract it so that kEdge is measured to the visible part. The
 * text height limit reuses placement for both the text and the preview panels, so the two always
 * agree.
 */
#include "src/ui/view/OverlayRules.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace overlay {

namespace {

// The G-code text panel keeps this much room above the preview panel, as it
// does below the info panel.
constexpr int kTextGap = 10;

} // namespace

// Returns the widget's top-left, shadow included. Cases using m align the visible part; the others
// use the full size.
QPoint placement(Panel panel, QSize overlay, QSize size, const Neighbours& n) {
    const int W = overlay.width(), H = overlay.height();
    const int w = size.width(), h = size.height();
    const int m = kShadowMargin;
    switch (panel) {
    case SliceButton:
        return {(W - w) / 2, kEdge};
    case GCtrl: {
        const int centred = (W - w) / 2;
        if (n.infoWidth <= 0) {
            return {centred, kEdge};
        }
        // Left of the info panel's visible part where centring would reach it.
        const int infoLeft = W - kEdge - (n.infoWidth - 2 * m);
        const int leftmost = kEdge + (n.modelButtonWidth > 0 ? n.modelButtonWidth + kEdge : 0);
        // min keeps the centred spot when it already clears the info panel. max stops the bar at
        // kEdge, or at kEdge right of the model button, so on a narrow view it may reach over the
        // info panel.
        return {std::min(centred, std::max(infoLeft - kEdge - w, leftmost)), kEdge};
    }
    case SideMenu:
        return {W - w - kEdge, (H - h) / 2};
    case GPreview: {
        // The visible part's left edge: centred, or right of the print-mode
        // button while the view's right edge leaves room.
        const int visible = w - 2 * m;
        // Centres the visible width: (W - (w - 2m)) / 2.
        int left = (W - w + 2 * m) / 2;
        if (n.printModeWidth > 0) {
            // Moves right of the print-mode button and a gap, but never so far that the visible
            // part passes kEdge from the right edge. The move applies only when that spot is right
            // of the centred one.
            left = std::max(left, std::min(kEdge + n.printModeWidth + kEdge, W - kEdge - visible));
        }
        // Goes back from the visible left edge to the widget origin; the visible bottom ends kEdge
        // above the overlay's bottom.
        return {left - m, H - h + m - kEdge};
    }
    case GInfo:
        return {W - w + m - kEdge, kEdge - m};
    case GTextToggle:
        // Depends on n.infoBottom, so it has to be placed again whenever the info panel changes
        // size.
        return {W - w - kEdge, n.infoBottom + 40};
    case GText:
        return {W - w + m - kEdge, n.infoBottom - m + kTextGap};
    case ClipSlider:
        return {W - w - kEdge, kEdge};
    case PrintMode:
        return {kEdge, H - h - kEdge};
    case StatusBarPanel:
        return {(W - w) / 2, H - h - kEdge};
    case GLegend:
        return {kEdge - m, 116 - m};
    case PrimeTowerPanel:
    case SupportsPanel:
        return {kEdge - m, kEdge - m};
    case ModelButton:
        return {kEdge, kEdge};
    case PanelCount:
        break;
    }
    // Reached only for PanelCount, which gets the origin.
    return {};
}

// Returns INT_MAX when the text column starts at least kTextGap right of the preview's visible
// part. Otherwise it returns the room from the text's visible top to kTextGap above the preview's
// visible top, plus 2m for the shadow. The result can be zero or negative when the preview stands
// higher than the text.
int gcodeTextMaxHeight(QSize overlay, QSize text, QSize preview, const Neighbours& n) {
    const int m = kShadowMargin;
    const QPoint t = placement(GText, overlay, text, n);
    const QPoint p = placement(GPreview, overlay, preview, n);
    const int previewRight = p.x() + preview.width() - m; // one past its visible part
    if (previewRight + kTextGap <= t.x() + m) {
        return INT_MAX;
    }
    const int previewTop = p.y() + m;
    return previewTop - kTextGap - (t.y() + m) + 2 * m;
}

// Modes are compared as numbers: the side menu shows in mode 0, the model button and print mode in
// 0 and 1, the preview, legend and info in 1, supports and the clip slider in 2, and the prime
// tower in 3. Every other panel gets false.
bool shownInMode(Panel panel, int mode) {
    switch (panel) {
    case SideMenu:
        return mode == 0;
    case ModelButton:
    case PrintMode:
        return mode == 0 || mode == 1;
    case GPreview:
    case GLegend:
    case GInfo:
        return mode == 1;
    case SupportsPanel:
    case ClipSlider:
        return mode == 2;
    case PrimeTowerPanel:
        return mode == 3;
    default:
        return false;
    }
}

bool sliceButtonShown(const SliceFacts& f) {
    return f.mode == 0 && !f.tmpGcodeValid;
}

bool sliceButtonEnabled(const SliceFacts& f) {
    // Example: mode 0, no valid temporary G-code, 3 models, support type 2 and 0 supports gives
    // true; the same with 1 support gives false.
    return sliceButtonShown(f) && f.models > 0 && !(f.supportType == 2 && f.supports > 0);
}

bool gcodeBarShown(const SliceFacts& f) {
    // In mode 0 the bar shows exactly when the slice button hides, once a temporary G-code is
    // valid.
    return f.mode == 1 || (f.mode == 0 && f.tmpGcodeValid);
}

namespace {

bool isX3g(const QString& file, const QStringList& x3gExts) {
    // An empty name is never x3g. The suffix is lower-cased, but the list is matched as given.
    return !file.isEmpty() && x3gExts.contains(QFileInfo(file).suffix().toLower());
}

} // namespace

bool gcodeTextToggleShown(int mode, const QString& gcodeFile, const QStringList& x3gExts) {
    return mode == 1 && !isX3g(gcodeFile, x3gExts);
}

bool gcodeTextShown(int mode, const QString& gcodeFile, const QStringList& x3gExts,
                    bool detailShown) {
    // Needs everything the toggle needs and stays hidden while the info panel's detail is shown.
    return gcodeTextToggleShown(mode, gcodeFile, x3gExts) && !detailShown;
}

bool loadEntersPreview(const QStringList& files, const QStringList& gcodeExts,
                       const QStringList& xgcodeExts, const QStringList& x3gExts) {
    if (files.isEmpty()) {
        return false;
    }
    // Only the first file counts: {"a.GCODE", "b.stl"} enters the preview when "gcode" is in
    // gcodeExts.
    const QString suffix = QFileInfo(files.front()).suffix().toLower();
    return gcodeExts.contains(suffix) || xgcodeExts.contains(suffix) || x3gExts.contains(suffix);
}

QString gcodeTextToggleStyle(int theme, int fontSize) {
    // Left padding grows with the font size index: 36, 44, then 56 for any other value.
    const int padding = fontSize == 0 ? 36 : fontSize == 1 ? 44 : 56;
    const char* const sheet =
        theme != 0 ? "QPushButton{color:#333333;padding-left: %1px;"
                     "border-image:url(:/gcode_showGText_dark);}"
                     "QPushButton:hover{border-image:url(:/gcode_showGText_dark_hover);}"
                     "QPushButton:pressed{border-image:url(:/gcode_showGText_dark_press);}"
                   : "QPushButton{color:white;padding-left: %1px;"
                     "border-image:url(:/gcode_showGText_light);}"
                     "QPushButton:hover{border-image:url(:/gcode_showGText_light_hover);}"
                     "QPushButton:pressed{border-image:url(:/gcode_showGText_light_press);}";
    // %1 is the only placeholder, so the single arg fills the padding.
    return QString::fromLatin1(sheet).arg(padding);
}

} // namespace overlay
