/*
 * Helpers for the G-code preview panels: decoding text from the file, splitting a shown line into
 * command, parameters and comment, reading a window of lines around the preview's current step,
 * and formatting the height key, print time, filament weight, material and fill pattern. The
 * functions share no state. getGcodeTexts and isX3gSuffix read the GraphMgr they are given.
 * calcWeight and materialText look names up in DataMgr's material data.
 */
#include "src/ui/view/GcodePanelRules.h"

#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TextId.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include <QTextCodec>

#include <algorithm>

namespace gcodepanel {

const RenderModeItem kRenderModeItems[4] = {
    {int(TextId::GcodeStructure), 0},
    {int(TextId::GcodeExtruder), 1},
    {int(TextId::GcodeSpeed), 3},
    {int(TextId::GcodeLayerHeight), 2},
};

QString decodeFileText(const std::string& bytes) {
    // Decoding keeps a ConverterState so that a bad byte, or a multi-byte sequence cut off at the
    // end, can be detected instead of silently replaced.
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.data(), int(bytes.size()), &state);
    // invalidChars counts bytes that are not UTF-8, and remainingChars counts an unfinished
    // sequence at the end. Either one sends the bytes to Latin-1, which maps every byte to a
    // character and so cannot fail.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(bytes.data(), int(bytes.size()));
}

std::string stripLineNumber(const std::string& line) {
    // Only a leading 'N' marks a line-number word. A line that has no space after it holds nothing
    // but the number.
    if (line.empty() || line[0] != 'N')
        return line;
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string() : line.substr(space + 1);
}

void splitText(const QString& line, QString& command, QString& params, QString& comment) {
    if (line.isEmpty())
        return;
    const QChar first = line.at(0);
    // Only these four letters start a command. Anything else, including a line that is already a
    // comment, goes whole into comment.
    if (first != 'G' && first != 'M' && first != 'Q' && first != 'T') {
        comment = line;
        return;
    }
    QString code = line;
    const int semicolon = code.indexOf(';');
    // The comment keeps its ';'. The code before it is split on the first space.
    if (semicolon >= 0) {
        comment = code.mid(semicolon);
        code.truncate(semicolon);
    }
    const int space = code.indexOf(' ');
    if (space >= 0) {
        command = code.left(space);
        // params starts with the space itself, so "G1 X1" gives command "G1" and params " X1".
        params = code.mid(space);
    } else {
        command = code;
    }
}

namespace {

struct Step {
    int layer = 0;
    int item = 0;
};

// Where the window starts and the row of the current line in it: `before`
// lines back from (layer, item), across earlier layers where needed.
Step windowStart(GraphMgr& graph, int layer, int item, int before, int& currentRow) {
    // The window fits inside the current layer.
    if (item >= before) {
        currentRow = before;
        return {layer, item - before};
    }
    int found = item;
    // Earlier layers are walked backwards, adding their item counts until `before` lines are
    // found. A negative count is taken as 0.
    for (int l = layer - 1; l >= 0; --l) {
        const int count = std::max(0, graph.getGcodeLayerItemCount(l));
        if (found + count >= before) {
            currentRow = before;
            // Example: item 2, before 4, and a layer l with 10 items: found + count = 12 >= 4, so
            // the start is {l, 10 - (4 - 2)} = {l, 8}. Items 8 and 9 of layer l and items 0 and 1
            // of the current layer come before the current line, which is row 4.
            return {l, count - (before - found)};
        }
        found += count;
    }
    // The file start was reached first. The window starts at {0, 0} and the current line is
    // `found` rows down.
    currentRow = found;
    return {0, 0};
}

} // namespace

void getGcodeTexts(GraphMgr& graph, int rows, std::vector<std::string>& texts,
                   std::vector<int>& lines, int& currentRow) {
    texts.clear();
    lines.clear();
    currentRow = -1;
    const int layerCount = graph.getGcodeLayerCnt();
    const int layer = graph.getGcodeCurrentLayer();
    // Nothing loaded, or no layer shown: there is no current line to read
    // around.
    if (layerCount <= 0 || layer < 0 || layer >= layerCount || rows <= 0)
        return;
    const int items = graph.getGcodeLayerItemCount(layer);
    // A step of 0 shows none of the layer's moves; its first line is still
    // the one the next step draws.
    const int item = std::max(0, std::min(graph.getGcodeCurrentLayerItem(), items - 1));

    // The current line sits at the middle row, or just above it when rows is even: rows 9 gives 4
    // lines before it.
    Step at = windowStart(graph, layer, item, (rows - 1) / 2, currentRow);
    std::string text;
    int line = -1;
    while (int(texts.size()) < rows && at.layer < layerCount) {
        // Layers that run out, or have no items, are stepped over without using up a row.
        if (at.item >= graph.getGcodeLayerItemCount(at.layer)) {
            ++at.layer;
            at.item = 0;
            continue;
        }
        graph.getGcodeText(at.layer, at.item, text, line);
        texts.push_back(stripLineNumber(text));
        lines.push_back(line);
        ++at.item;
    }
    // If the window ran out of lines before reaching the current row, no row is marked.
    if (currentRow >= int(texts.size()))
        currentRow = -1;
}

HeightScale heightScale(float minimum, float maximum) {
    HeightScale scale;
    // The range only widens, never narrows. Example: minimum 0.1 and maximum 0.3 give 0.1 to 0.4
    // with a step of 0.03, so the texts are 0.4, 0.37, …, 0.13, 0.1, eleven in all.
    scale.minimum = std::min(minimum, 0.2f);
    scale.maximum = std::max(maximum, 0.4f);
    const float step = (scale.maximum - scale.minimum) * 0.1f;
    scale.texts << Utils::toString(scale.maximum, 3);
    for (int i = 1; i <= 9; ++i)
        scale.texts << Utils::toString(scale.maximum - float(i) * step, 3);
    scale.texts << Utils::toString(scale.minimum, 3);
    return scale;
}

QString estimateTimeText(float minutes) {
    // Minutes are rounded to the nearest whole number. The hours split uses that rounded value:
    // 125.4 gives 2 hours and 5 minutes.
    const int whole = int(minutes + 0.5f);
    const QString min = TextMgr::get(TextId::PrintMinutes);
    // Up to and including 60 minutes, the time is shown in minutes only.
    if (minutes <= 60.0f)
        return QString("%1 %2").arg(whole).arg(min);
    return QString("%1 %2 ").arg(whole / 60).arg(TextMgr::get(TextId::PrintHours)) +
           QString("%1 %2").arg(whole % 60).arg(min);
}

float calcWeight(float volume, const QString& material, float fileDensity) {
    const int id = DataMgr::getMaterialId(material);
    // -1 means the material name is unknown to DataMgr. Example: density 1.24 times a volume of 10
    // gives 12.4.
    const float density = id != -1 ? DataMgr::material(id).density : fileDensity;
    return density * volume;
}

QString filamentText(float weight, float metres) {
    QString text;
    // A weight of zero, or near zero, leaves only the length.
    if (weight > 0.000001f)
        text =
            QString("%1%2 / ").arg(Utils::toString(weight, 2)).arg(TextMgr::get(TextId::UnitGram));
    return text +
           QString("%1%2").arg(Utils::toString(metres, 2)).arg(TextMgr::get(TextId::UnitMetre));
}

QString materialText(const QString& name) {
    // The custom-material check comes before the DataMgr lookup, so any name containing that text
    // gets the generic custom label.
    if (name.contains("custom_material"))
        return TextMgr::get(TextId::DlgCustomMaterial);
    const int id = DataMgr::getMaterialId(name);
    if (id != -1)
        return dynTs("material", DataMgr::material(id).displayName);
    return name;
}

QString patternText(const QString& pattern) {
    struct Keyword {
        const char* word;
        TextId text;
    };
    static const Keyword keywords[] = {
        {"line", TextId::SetLine},       {"grid", TextId::SetGrid},
        {"hexagon", TextId::SetHexagon}, {"triangle", TextId::SetTriangle},
        {"gyroid", TextId::Set3DInfill}, {"3dInfill", TextId::Set3DInfill},
    };
    // A keyword counts where a word starts, so "rectilinear" is no line
    // pattern.
    for (const Keyword& k : keywords) {
        const QLatin1String word(k.word);
        for (int at = pattern.indexOf(word); at >= 0; at = pattern.indexOf(word, at + 1)) {
            // Any character that is not a letter counts as a word start, so "grid_line" matches
            // "line" at its '_' (and "grid" too, but "line" is tried first).
            if (at == 0 || !pattern.at(at - 1).isLetter())
                return TextMgr::get(k.text);
        }
    }
    return QString();
}

bool isX3gSuffix(GraphMgr& graph, const QString& suffix, Qt::CaseSensitivity cs) {
    return graph.getX3gExtList().contains(suffix, cs);
}

} // namespace gcodepanel
