#pragma once

#include "src/ui/view/OverlayBaseWgt.h"

#include <QString>

// The base of the G-code preview panels: a shadowed panel, white in the light
// theme and "#393e4d" in the dark one, with style sheets for its labels,
// check boxes, spin boxes and sliders in both themes.
class OverlayGBaseWgt : public OverlayBaseWgt {
    Q_OBJECT
public:
    explicit OverlayGBaseWgt(QWidget* parent);

    // The parts of the sheet, for a theme (0 light, else dark) and a font
    // size index; the sheet is the four joined by blanks.
    static QString labelStyle(int theme);
    static QString checkBoxStyle(int theme);
    static QString spinBoxStyle(int theme, int fontSize);
    static QString sliderStyle(int theme);

    // The info and text panels stand in one column of this width (without
    // the shadow margins), with fold buttons of this height, by font size
    // index.
    static int columnWidth(int fontSize);
    static int foldButtonHeight(int fontSize);

public slots:
    void setupStyleSheet();
    void onUiThemeTypeChanged();
};
