#pragma once

#include <QString>

// The style-sheet snippets several panels and dialogs share (bordered and
// accent buttons, picture buttons, a thin progress bar, a flat tab widget),
// each a new text on every call, and the height of single-line widgets for
// the current font size. A widget sets a snippet on itself; the
// application's sheet stays in force beneath it.
class StyleSheetMgr {
public:
    StyleSheetMgr() = delete;

    // The current font's pixel size plus 17: 29, 32 or 38.
    static int baseWgtHeight();

    static QString buttonBorder1();
    static QString buttonColor1();
    // Arguments are inserted as they are, as url() takes them.
    static QString buttonImg(const QString& normal, const QString& hover, const QString& pressed);
    static QString buttonImg(const QString& normal, const QString& hover, const QString& pressed,
                             const QString& disabled);
    // `background` is the groove colour, as a style sheet writes colours.
    static QString progressBar1(const QString& background);
    static QString tabWgt1();
};
