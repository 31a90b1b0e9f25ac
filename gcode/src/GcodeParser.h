#pragma once

#include "gcode/src/GcodeCommand.h"
#include "gcode/src/GcodeCommentValue.h"

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Progress.h"

#include <string>
#include <vector>

namespace graph {

class GcodeFile;

// Reads a G-code file, or a packed "gx" file (a 58-byte header, thumbnails,
// then G-code), into one record per line (an arc, G2 or G3, gives one per
// segment), grouped into layers by the
// ";layer:" comments the slicer writes; a file without them comes out as one
// layer of one run. Beside the layers it collects what the file declares
// about itself: comment settings, print range (M118, Q603), frame mode
// (M109), extruder changes and, for "gx", the header's time and filament.
//
// Moves written relative (G91, M83) are added up as a printer does, so every
// record holds absolute positions whatever mode the file was written in.
//
// Two flavours are declared by a ";gcode_flavor:" comment at any line: the
// maker's own (the start) and Marlin; they differ in how tool changes and the
// print range are written. A file that has declared neither but carries the
// mark of another slicer (CuraEngine's ";FLAVOR:", the Slic3r family's first
// line) is read as that slicer meant it: T, M108 T and M135 T select tools,
// M109 and M118 are a temperature wait and a message. E given as a volume
// (CuraEngine's volumetric flavours, M200 D) is read as filament length.
//
// One parser serves one load. The file is read whole; its lines are read
// apart on several cores into their records, then one pass in file order
// gives them the state the lines before set (positions, modes, tool, layer):
// O(file size), one allocation for the text and one for the records. A file
// with arcs, whose lines do not map one to one onto records, is read in the
// one ordered pass alone.
class GcodeParser {
public:
    GcodeParser();

    void reset();

    // Reads the file into `layers` (cleared first). False, with a message on
    // standard output, when the file cannot be opened or read, or is a "gx"
    // file whose header is not sound.
    bool loadGcode(const std::string& path, std::vector<LayerCommand>& layers,
                   qxmesh::ProgressCallback progress, void* user);

    // False when the file declared no print range.
    bool getPrintRange(qxmesh::AABB& box) const;
    // The "gx" header's filament (metres) of ExtruderType 1 when `extruder`
    // is 1, otherwise that of ExtruderType 2; 0 for other files.
    double getExtrusionConsume(int extruder) const;
    // The "gx" header's print time in minutes; 0 for other files.
    float headerPrintTime() const { return m_headerTime; }
    const GcodeCommentValue& commentValue() const { return m_commentValue; }
    int extruderChangeCount() const { return m_extruderChanges; }
    // A graph::FrameMode: 0 normal, 1 duplicate, 2 mirror.
    int frameMode() const { return m_frameMode; }

    // The command of a line: an 'N' line-number word and everything from the
    // first ';' on dropped.
    static std::string_view trimCommandStr(std::string_view text);

private:
    bool parseHeader(GcodeFile& file, long long& gcodeOffset, const std::string& path);
    // Parses the zero-terminated text in place (its bytes are as before
    // afterwards) and gives the offsets of every kLinesPerMark-th line.
    void parseText(char* text, size_t size, long long progressStart, long long progressTotal,
                   qxmesh::ProgressCallback progress, void* user, std::vector<size_t>& lineMarks);
    void parseLine(const char* text);
    // The ordered pass over records the lines were read into beforehand.
    void settleRecords(char* text, size_t size, size_t lines, long long progressStart,
                       long long progressTotal, qxmesh::ProgressCallback progress, void* user);

    void parseComment(const char* text); // layer markers and extrude ratios
    void parseCommand(const char* text);
    bool parseGcodeFlavor(const char* text);
    bool parseOtherSlicer(const char* text);
    bool parseCommentValue(const char* text);
    bool parseStructureNew(const char* text);
    bool parseStructureOld(const char* text);
    void parseG1(const char* params);
    // G2 (clockwise) and G3: one record per segment of the arc.
    void parseArc(const char* params, bool clockwise);
    // G28: the axes it names, or all three, go home; one travel record.
    void parseG28(const char* params);
    // A move's words as written: NaN for a word not given (a number read
    // from a file is never NaN).
    struct MoveWords {
        float axis[3];
        float feed;
        double e;
    };
    static void readMoveWords(const char* params, MoveWords& words);
    // Takes a move's words into the position, feed and filament; gives the
    // move's structure.
    int applyMove(const MoveWords& words);
    int readMove(const char* params);
    void parseG92(const char* params);
    // A file's E as filament length: E of volumetric extrusion is divided by
    // the filament's cross-section.
    double filamentOf(double e) const;
    // Volumetric extrusion on or off (Marlin and other slicers' files).
    void parseM200(const char* params);
    void parseCommandKestrovane(const char* text);
    void parseCommandMarlin(const char* text);
    void parseCommandOther(const char* text);
    void parseM108(const char* params);
    void parseM118(const char* params);
    void parseM109(const char* params);
    void parseQ603(const char* params);
    void parseTx(const char* params);
    void selectExtruder(int index);

    void pushGcodeCommand();
    void pushG1Command(int structure);
    void pushSetExtruderCommand();
    void pushGcodeCommandPtr(const GcodeCommand& command);
    void appendPathRun();
    // Records written so far.
    size_t recordCount() const;

    static bool parseValue(const char* text, char letter, float& value);
    static bool parseValue(const char* text, char letter, double& value);
    static bool parseValue(const char* text, const char* word, float& value);
    // Past the prefix when `text` starts with it, else null.
    static const char* trimStart(const char* text, const char* prefix);

    size_t m_lineCount = 0;
    float m_offset[3];
    float m_current[3];
    double m_eOffset[2];
    double m_rawE[2];
    // Filament cross-section (mm²) by tool index while E is given as a
    // volume (mm³); 0 while E is a length.
    double m_eArea[2];
    float m_feed;
    // G91 (X, Y and Z) and M83 or G91 (E): the file's moves are offsets.
    bool m_relativeXyz;
    bool m_relativeE;
    int m_extruderIndex;
    float m_layerValue;
    float m_extrudeRatio;
    int m_structure;
    LayerCommand m_currentLayer;
    bool m_firstLayer;
    int m_flavor;
    // Whether a ";gcode_flavor:" comment has chosen the flavour.
    bool m_flavorDeclared;
    qxmesh::AABB m_printRange;
    int m_frameMode;
    GcodeCommentValue m_commentValue;
    float m_headerTime;
    double m_headerFilament[2];
    int m_extruderChanges;

    // The load's records and the layers finished so far.
    std::shared_ptr<GcodeCommandStore> m_store;
    std::vector<LayerCommand>* m_layers = nullptr;
    // The trimmed command of the current line, zero-terminated.
    std::vector<char> m_command;
    // Records are written over the slots the lines were read into, one per
    // line, rather than appended.
    bool m_inPlace = false;
    size_t m_written = 0;
};

} // namespace graph
