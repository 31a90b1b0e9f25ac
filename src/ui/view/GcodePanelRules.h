#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class GraphMgr;

// The rules behind the G-code preview panels, kept apart from the widgets so
// the panels stay thin views over them.
namespace gcodepanel {

// One entry of the colouring choice: its text and the render mode it selects.
// The modes are not in the order of the entries (speed is 3, height 2).
struct RenderModeItem {
    int textId; // a TextId
    int mode;   // a graph::GcodeRenderMode
};
extern const RenderModeItem kRenderModeItems[4];

// A text of the file: UTF-8 when its bytes are valid UTF-8 (names written by
// the project's own slicer), else Latin-1, as older files were written.
QString decodeFileText(const std::string& bytes);

// A G-code line without its leading line-number word ("N120 G1 X1" -> "G1 X1",
// "N7" -> "").
std::string stripLineNumber(const std::string& line);

// Splits a shown line into command, parameters (from the space after the
// command) and comment (from the first ";"). A line not starting with G, M, Q
// or T is all comment; an empty line leaves the three parts as they are.
void splitText(const QString& line, QString& command, QString& params, QString& comment);

// The lines around the preview's current step: at most `rows` texts with
// their line numbers, starting `(rows - 1) / 2` lines before the current one
// where the file has them; `currentRow` is the row of the current line, -1
// when nothing is loaded (no layer, or no current layer).
void getGcodeTexts(GraphMgr& graph, int rows, std::vector<std::string>& texts,
                   std::vector<int>& lines, int& currentRow);

// The layer-height key: the range widened to cover 0.2 to 0.4 mm, split into
// eleven texts from the top (3 decimals).
struct HeightScale {
    float minimum = 0;
    float maximum = 0;
    QStringList texts;
};
HeightScale heightScale(float minimum, float maximum);

// The print time for minutes: "60 Minutes", "2 Hours 5 Minutes".
QString estimateTimeText(float minutes);

// Grams from a filament volume in cm³: the density the built-in data gives
// for the material when it knows the name, else the density the file gave.
float calcWeight(float volume, const QString& material, float fileDensity);

// "29.83g / 10m", or "10m" without a weight.
QString filamentText(float weight, float metres);

// What the details show for a material name and for a fill pattern: the
// first keyword (exact case, at the start of a word) names the pattern; none
// gives an empty text (no row).
QString materialText(const QString& name);
QString patternText(const QString& pattern);

// Whether a suffix names a file of the binary X3G format, which has no text
// lines and no comment values.
bool isX3gSuffix(GraphMgr& graph, const QString& suffix, Qt::CaseSensitivity cs);

} // namespace gcodepanel
