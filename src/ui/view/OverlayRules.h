#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>

// Where the panels over the 3-D view sit and when they show: rules as
// functions, so the overlay only applies them and tests read them.
namespace overlay {

// The overlay's panels in stacking order (later ones on top).
enum Panel {
    SliceButton,
    SideMenu,
    GPreview,
    GLegend,
    GInfo,
    GTextToggle,
    GText,
    PrimeTowerPanel,
    SupportsPanel,
    ClipSlider,
    GCtrl,
    ModelButton,
    PrintMode,
    StatusBarPanel,
    PanelCount
};

// The blank border of a shadowed panel's drop shadow.
constexpr int kShadowMargin = 10;
// Every panel keeps this distance from the view's edges.
constexpr int kEdge = 20;

// What the places of some panels depend on besides the overlay and their
// own size: the neighbours they sit below or keep clear of.
struct Neighbours {
    int infoBottom = 0;       // where the G-code info panel's main part ends
    int infoWidth = 0;        // the info panel's width while it shows, else 0
    int printModeWidth = 0;   // the print-mode button's width while it shows, else 0
    int modelButtonWidth = 0; // the model-list button's width while it shows, else 0
};

// The top-left corner of a panel of size `size` in an overlay of size
// `overlay`. The text toggle and panel sit below the info panel's main part.
// Centred panels wider than the overlay get a negative x, the halving
// truncated toward zero. Where a translation or the font size makes them
// wide, the G-code bar moves left of the info panel (as far as the
// model-list button allows) and the preview panel right of the print-mode
// button (as far as the view's edge allows), 20 px from their neighbours.
QPoint placement(Panel panel, QSize overlay, QSize size, const Neighbours& n = {});

// The most the G-code text panel (of size `text`, placed by its rule) may
// take in height so that it ends 10 px above the preview panel (of size
// `preview`, placed by its rule) where the two would meet; INT_MAX where the
// preview panel lies clear of it to the left.
int gcodeTextMaxHeight(QSize overlay, QSize text, QSize preview, const Neighbours& n);

// Shown (and enabled alike) by the UI mode alone, for the panels the mode
// decides; the model-list button is enabled in mode 0 only.
bool shownInMode(Panel panel, int mode);

// The slice button and the G-code bar share the top centre: the bar after a
// slice and in the preview, the button otherwise.
struct SliceFacts {
    int mode = 0;
    bool tmpGcodeValid = false; // a sliced result waits
    int models = 0;
    int supportType = 0; // 2: pillars, which the slicer cannot take
    int supports = 0;
};
bool sliceButtonShown(const SliceFacts& f);
bool sliceButtonEnabled(const SliceFacts& f);
bool gcodeBarShown(const SliceFacts& f);

// The G-code text toggle shows in the preview unless the file is X3G
// (binary, no text to show), whatever the case of its suffix; the text panel
// also waits while the info panel shows its details.
bool gcodeTextToggleShown(int mode, const QString& gcodeFile, const QStringList& x3gExts);
bool gcodeTextShown(int mode, const QString& gcodeFile, const QStringList& x3gExts,
                    bool detailShown);

// A finished load of these files switches to the preview: a G-code, gx or
// X3G file, whatever the case of its suffix. An empty list switches nothing.
bool loadEntersPreview(const QStringList& files, const QStringList& gcodeExts,
                       const QStringList& xgcodeExts, const QStringList& x3gExts);

// The G-code text toggle's sheet for a theme (0 light) and font size index.
QString gcodeTextToggleStyle(int theme, int fontSize);

} // namespace overlay
