#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// The arithmetic of the user configuration on plain values: which built-in
// language fits a locale, which font-size step fits a screen, where the main
// window goes, how stored values are repaired, and how nozzle sizes, profile
// keys and edited-profile file names are spelled. No file, screen or
// singleton is read here.
namespace ConfigRules {

// What the configuration needs to know of the primary screen and the style.
struct ScreenInfo {
    double dpi = 96;    // logical dots per inch
    int availWidth = 0; // available geometry, without task bars
    int availHeight = 0;
    int titleBarHeight = 0; // the style's title-bar height
    int frameWidth = 0;     // the style's default frame width

    // The primary screen and the application's style; a program without a
    // screen (a tool without a window) gets a 1280 by 800 area at 96 dpi.
    static ScreenInfo fromSystem();
};

// The code among `codes` (in the table's order) that best fits the locale
// name (such as de_AT): the name itself, the main country of its language,
// any country of its language, en_US; empty when none fits.
QString languageFor(const QStringList& codes, const QString& localeName);

// The font-size step: 0 up to 96 dpi, 1 up to 144 dpi, 2 above.
int fontSizeForDpi(double dpi);

// The main window's rectangle centred on the available area at the preset
// size of the screen's font-size step, less the title bar and the frames.
QRect defaultWindowRect(const ScreenInfo& screen);

// A stored window rectangle made to fit the available area: its size kept but
// clamped to the area below the title bar, then the whole rectangle moved onto
// the area (left edge at least 0, top edge at least the title-bar height). An
// empty or inverted rectangle gives the default one. Safe for any four ints.
QRect repairWindowRect(const QRect& stored, const ScreenInfo& screen);

// `value` when it is 0 .. count - 1, else `fallback` (negative values too).
int stepOr(int value, int count, int fallback);
// The steep-overhang angle: 20 to 75 degrees, anything else 45.
float repairOverhangThresh(float degrees);
// The stored nozzle size when the machine offers exactly that size, else the
// machine's first size; unchanged when the machine offers none.
float repairNozzleSize(float size, const std::vector<float>& offered);

// A nozzle size or filament diameter as group names, keys and file names
// spell it: up to six significant digits, no trailing zeros, a full stop
// whatever the locale (0.4, 1.75, 0.25).
QString numberText(float value);

// The key of a built-in expert profile of one material: "1_1.75_Standard".
QString profileKey(int materialId, float filamentSize, const QString& quality);
// The key of a two-material profile: the (id, diameter) pairs in ascending
// order of id, then diameter, so both extruder orders name one profile.
QString profileKey(const int materialIds[2], const float filamentSizes[2], const QString& quality);
// `name` with the characters that file systems refuse (\ / : * ? " < > |)
// written as their decimal codes: "a/b" gives "a47b".
QString safeFileName(const QString& name);
// The file name of an edited expert profile, "34_0.4_1_1.75_Standard", the
// key written as safeFileName does.
QString profileFileName(int machineId, float nozzleSize, const QString& key);

} // namespace ConfigRules
