/*
 * Reads a G-code or gx file into the records of one GcodeCommandStore and groups them into layers
 * and path runs. loadGcode reads the whole text into one buffer. parseText then cuts the buffer
 * into parts at line starts, counts the lines, pre-reads plain G0/G1 words on several threads and
 * keeps every kLinesPerMark-th line offset. Without arcs, settleRecords turns each line's slot
 * into its final record in place. With arcs, the slots are dropped and parseLine reads every line
 * again in order. Position, offsets, extruder, modes, structure and the open layer carry from line
 * to line, so the ordered pass must see the lines in file order.
 */
#include "gcode/src/GcodeParser.h"

#include "qxmesh/src/Log.h"

#include "gcode/src/GcodeArc.h"
#include "gcode/src/GcodeReadHelpers.h"
#include "gcode/src/GcodeStructure.h"
#include "gcode/src/ParallelParts.h"

#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/base/Maths.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace graph {

namespace {

// Bytes of the "gx" header and the fields the preview uses.
const long long kGxHeaderBytes = 58;
// Compared over its ten characters, without the terminating zero.
const char kGxMagic[] = "xgcode 1.0";
// Header fields are little-endian 32-bit values: the G-code's start offset, the time, and the
// filament of each extruder. parseHeader divides the time by 60 and scales the filament by 0.001,
// which gives the minutes and metres GcodeConsume keeps.
const size_t kGxOffsetGcode = 24;
const size_t kGxOffsetTime = 28;
const size_t kGxOffsetFilament0 = 32;
const size_t kGxOffsetFilament1 = 36;

// How far (mm) a segment of an arc may stray from the curve: well below a
// nozzle's width, and what firmware commonly allows.
const double kArcChordError = 0.01;

// Lines are read apart in parts of this size, on several cores.
const size_t kBytesPerPart = size_t(4) << 20;
// The ordered pass reports its progress every so many lines.
const size_t kLinesPerProgress = 1 << 16;
// What a line's slot holds before the ordered pass: a move's words, or the
// offset of a line the ordered pass reads itself. Structures end at 12.
const int kSlotMove = 14;
// 14 and 15 fit the record's four structure bits and lie above every real structure, so
// settleRecords can tell a pre-read move from a line it must read. A kSlotLine slot carries the
// line's byte offset in its E field.
const int kSlotLine = 15;

// The reader's "not given" start for comment settings.
const float kNotGiven = -1.0f;

bool isBlank(char c) {
    return qxmesh::meshfile::isSpace(c);
}

// A command word without parameters ends at a blank or at the line's end.
bool endsWord(char c) {
    return c == '\0' || isBlank(c);
}

// atoi without its undefined overflow: blanks, a sign, digits; the value is
// held at the ends of int.
int readInt(const char* text) {
    while (isBlank(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-')
        ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // Digits stop adding once the value passes INT_MAX, so the long long never overflows:
        // "99999999999" stops at 9999999999 and is held at INT_MAX.
        if (value <= INT_MAX)
            value = value * 10 + (*text - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string trimmed(const char* text) {
    const char* end = text + std::strlen(text);
    while (text < end && isBlank(*text))
        ++text;
    while (end > text && isBlank(end[-1]))
        --end;
    return std::string(text, end);
}

std::string lowerExtension(const std::string& path) {
    // No dot gives an empty extension; the comparison ignores ASCII case.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return ext;
}

// The settings comments, in the order they are tested.
enum ValueKind { VK_INT, VK_NUMBER, VK_PERCENT, VK_DIAMETER, VK_TEXT };

// Exactly one member pointer is set, the one matching `kind`: integer for VK_INT, text for
// VK_TEXT, and number for the other kinds.
struct CommentKey {
    const char* key;
    ValueKind kind;
    int GcodeCommentValue::*integer;
    float GcodeCommentValue::*number;
    std::string GcodeCommentValue::*text;
};

using CV = GcodeCommentValue;
// The first key a line starts with wins. Each key ends in its colon, so
// ";right_extruder_material:" does not take a ";right_extruder_material_density:" line.
const CommentKey kCommentKeys[] = {
    {";layer_height:", VK_NUMBER, nullptr, &CV::layerHeight, nullptr},
    {";perimeter_shells:", VK_INT, &CV::perimeterShells, nullptr, nullptr},
    {";top_solid_layers:", VK_INT, &CV::topSolidLayers, nullptr, nullptr},
    {";bottom_solid_layers:", VK_INT, &CV::bottomSolidLayers, nullptr, nullptr},
    {";fill_density:", VK_PERCENT, nullptr, &CV::fillDensity, nullptr},
    {";fill_pattern:", VK_TEXT, nullptr, nullptr, &CV::fillPattern},
    {";base_print_speed:", VK_INT, &CV::basePrintSpeed, nullptr, nullptr},
    {";travel_speed:", VK_INT, &CV::travelSpeed, nullptr, nullptr},
    {";right_extruder_temperature:", VK_INT, &CV::rightExtruderTemperature, nullptr, nullptr},
    {";left_extruder_temperature:", VK_INT, &CV::leftExtruderTemperature, nullptr, nullptr},
    {";platform_temperature:", VK_INT, &CV::platformTemperature, nullptr, nullptr},
    {";right_extruder_material:", VK_TEXT, nullptr, nullptr, &CV::rightExtruderMaterial},
    {";left_extruder_material:", VK_TEXT, nullptr, nullptr, &CV::leftExtruderMaterial},
    {";machine_type:", VK_TEXT, nullptr, nullptr, &CV::machineType},
    {";filament_diameter0:", VK_DIAMETER, nullptr, &CV::filamentArea0, nullptr},
    {";filament_diameter1:", VK_DIAMETER, nullptr, &CV::filamentArea1, nullptr},
    {";right_extruder_material_density:", VK_NUMBER, nullptr, &CV::rightMaterialDensity, nullptr},
    {";left_extruder_material_density:", VK_NUMBER, nullptr, &CV::leftMaterialDensity, nullptr},
};

// Words of ";structure:", each compared over its first `length` characters.
struct StructureWord {
    // `length` is the word's own length, so a value matches any word it begins with.
    const char* word;
    size_t length;
    int structure;
};

// Tested in order; the first word the value begins with sets the structure.
const StructureWord kStructureWords[] = {
    {"shell-outer", 11, GS_OUTER_SHELL},
    {"shell-inner", 11, GS_INNER_SHELL},
    {"infill-solid", 12, GS_SOLID_INFILL},
    {"infill-sparse", 13, GS_SPARSE_INFILL},
    {"infill-bridge", 13, GS_BRIDGE},
    {"line-support-solid", 18, GS_SUPPORT},
    {"line-support-sparse", 19, GS_SUPPORT},
    {"tree-support", 12, GS_SUPPORT},
    {"pre-extrude", 11, GS_OTHER},
    {"raft", 4, GS_RAFT},
    {"brim", 4, GS_BRIM},
    {"wall", 4, GS_WALL},
    {"prime-tower", 11, GS_PRIME_TOWER},
    {"cal-pad", 7, GS_OTHER},
    {"hole-infill", 11, GS_SPARSE_INFILL},
    {"waste-wall", 10, GS_OTHER},
    {"trans-tower", 10, GS_OTHER},
};

// Structure comments of older slicer versions, compared at the line start.
struct StructurePrefix {
    const char* prefix;
    int structure;
};

// Tested only after the comment keys and ";structure:"; the first prefix the line starts with
// wins.
const StructurePrefix kStructurePrefixes[] = {
    {";support-start:", GS_SUPPORT},
    {";support-end:", GS_OTHER},
    {";shell", GS_OUTER_SHELL},
    {";infill", GS_SPARSE_INFILL},
    {";raft", GS_RAFT},
    {";brim", GS_BRIM},
    {";wall", GS_WALL},
};

} // namespace

GcodeParser::GcodeParser() {
    reset();
}

void GcodeParser::reset() {
    m_lineCount = 0;
    for (int axis = 0; axis < 3; ++axis) {
        m_offset[axis] = 0.0f;
        m_current[axis] = FLT_MAX;
    }
    for (int index = 0; index < 2; ++index) {
        m_eOffset[index] = 0.0;
        m_rawE[index] = 0.0;
        m_headerFilament[index] = 0.0;
    }
    m_feed = FLT_MAX;
    m_relativeXyz = false;
    m_relativeE = false;
    m_extruderIndex = 0;
    m_layerValue = 0.2f;
    m_extrudeRatio = 1.0f;
    m_structure = GS_OTHER;
    m_currentLayer.clear();
    m_firstLayer = true;
    m_flavor = 0;
    // Stays invalid until an M118 or Q603 line sets it; getPrintRange reports false until then.
    m_printRange = qxmesh::AABB::invalid;
    m_frameMode = 0;

    m_commentValue = GcodeCommentValue();
    // Integer and plain number settings start at -1 ("not given"). Diameter entries keep the
    // default 1.75 mm cross-section, which is a usable value on its own.
    for (const CommentKey& key : kCommentKeys) {
        if (key.integer)
            m_commentValue.*key.integer = -1;
        else if (key.number && key.kind != VK_DIAMETER)
            m_commentValue.*key.number = kNotGiven;
    }

    m_headerTime = 0.0f;
    m_extruderChanges = 0;
    // Drops only this parser's share of the store; runs handed out by an earlier load keep theirs
    // alive.
    m_store.reset();
    m_layers = nullptr;
}

bool GcodeParser::loadGcode(const std::string& path, std::vector<LayerCommand>& layers,
                            qxmesh::ProgressCallback progress, void* user) {
    reset();
    layers.clear();

    GcodeFile file;
    if (!file.open(path)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Open Gcode File(%s)!\n", path.c_str());
        return false;
    }
    long long gcodeOffset = 0;
    // Only a .gx file (any case) has a header; it moves the start of the G-code text.
    if (lowerExtension(path) == "gx" && !parseHeader(file, gcodeOffset, path))
        return false;

    const size_t length = static_cast<size_t>(file.size() - gcodeOffset);
    // One byte more than the text, so a zero can follow it; parseText needs that zero.
    BulkText text(static_cast<char*>(allocateBulk(length + 1)));
    size_t got = 0;
    if (!file.read(gcodeOffset, text.get(), length, got)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Gcode File(%s)!\n", path.c_str());
        return false;
    }
    // `got` may be short of `length`; the zero goes right after the bytes actually read.
    text[got] = '\0';

    m_store = std::make_shared<GcodeCommandStore>();
    // The caller's vector is reachable only during the load, so that parseComment can push
    // finished layers into it.
    m_layers = &layers;
    std::vector<size_t> lineMarks;
    parseText(text.get(), got, gcodeOffset, file.size(), progress, user, lineMarks);
    m_store->setSourceText(std::move(text), got, std::move(lineMarks));
    // The open layer is always pushed: an empty file still gives one layer, with no runs.
    layers.push_back(std::move(m_currentLayer));
    m_currentLayer.clear();
    m_layers = nullptr;
    return true;
}

bool GcodeParser::parseHeader(GcodeFile& file, long long& gcodeOffset, const std::string& path) {
    unsigned char header[kGxHeaderBytes];
    size_t got = 0;
    if (!file.read(0, header, sizeof header, got)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Gcode File(%s)!\n", path.c_str());
        return false;
    }
    // A file too short for its header, of another kind, or pointing its
    // G-code past its end would otherwise show as an empty preview.
    const long long offset = got == sizeof header ? readLe32(header + kGxOffsetGcode) : 0;
    if (got < sizeof header || std::memcmp(header, kGxMagic, sizeof kGxMagic - 1) != 0 ||
        offset < kGxHeaderBytes || offset >= file.size()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Invalid gx File(%s)!\n", path.c_str());
        return false;
    }
    gcodeOffset = offset;
    // The header's values replace nothing in the records; they are kept for the header-based
    // estimate.
    m_headerTime = static_cast<float>(readLe32(header + kGxOffsetTime)) / 60.0f;
    m_headerFilament[0] = readLe32(header + kGxOffsetFilament0) * 0.001;
    m_headerFilament[1] = readLe32(header + kGxOffsetFilament1) * 0.001;
    return true;
}

void GcodeParser::parseText(char* text, size_t size, long long progressStart,
                            long long progressTotal, qxmesh::ProgressCallback progress, void* user,
                            std::vector<size_t>& lineMarks) {
    char* const end = text + size;
    assert(*end == '\0' && "text[size] == 0");

    // Parts of a few megabytes, each starting at a line's start.
    const size_t parts = std::max<size_t>(1, size / kBytesPerPart);
    std::vector<char*> partStart(parts + 1, end);
    partStart[0] = text;
    for (size_t part = 1; part < parts; ++part) {
        // Each guess starts at an even share of the text, never before the previous part's start,
        // and moves past the next line feed. A line longer than a share leaves a part empty; with
        // no line feed left, the part starts at the end.
        char* const from = std::max(text + size / parts * part, partStart[part - 1]);
        char* const feed = static_cast<char*>(std::memchr(from, '\n', size_t(end - from)));
        partStart[part] = feed ? feed + 1 : end;
    }

    // One record per line: count them first, so each part knows where its
    // records go and the records take one allocation.
    std::vector<size_t> partLines(parts + 1, 0);
    // A last line without a line feed still counts, and a final line feed adds no empty line:
    // "a\nb\n" and "a\nb" both give 2 lines.
    runParts(parts, [&](size_t part) {
        size_t lines = 0;
        for (const char* p = partStart[part]; p < partStart[part + 1]; ++lines) {
            const void* feed = std::memchr(p, '\n', size_t(partStart[part + 1] - p));
            p = feed ? static_cast<const char*>(feed) + 1 : partStart[part + 1];
        }
        partLines[part + 1] = lines;
    });
    // After this running sum, partLines[part] is the index of the part's first line and
    // partLines[parts] the total.
    for (size_t part = 0; part < parts; ++part)
        partLines[part + 1] += partLines[part];
    const size_t lines = partLines[parts];

    // Each part reads its moves' words into their lines' slots and marks the
    // other lines for the ordered pass, with where they start.
    auto& commands = m_store->commands;
    // Sized without being written; each slot is constructed below by the part that owns its line.
    commands.resize(lines);
    std::vector<std::vector<size_t>> partMarks(parts);
    std::atomic<bool> hasArc{false};
    runParts(parts, [&](size_t part) {
        size_t line = partLines[part];
        std::vector<size_t>& marks = partMarks[part];
        marks.reserve((partLines[part + 1] - line) / GcodeCommandStore::kLinesPerMark + 1);
        for (char* p = partStart[part]; p < partStart[part + 1]; ++line) {
            char* const feed =
                static_cast<char*>(std::memchr(p, '\n', size_t(partStart[part + 1] - p)));
            char* const lineEnd = feed ? feed : partStart[part + 1];
            if (line % GcodeCommandStore::kLinesPerMark == 0)
                marks.push_back(size_t(p - text));
            // lineEnd is always a line feed inside this part or the final zero, so no part writes
            // into another part's bytes.
            const char saved = *lineEnd;
            *lineEnd = '\0';
            const char* start = p;
            while (isBlank(*start))
                ++start;
            // Comment lines give an empty command and are always left to the ordered pass.
            const std::string_view command =
                *start == ';' ? std::string_view() : trimCommandStr(start);
            auto at = [&](size_t i) { return i < command.size() ? command[i] : '\0'; };
            G1Command slot;
            // Only "G0 " and "G1 " are pre-read; G2, G3, G92 and every other line go to the
            // ordered pass.
            if (at(0) == 'G' && (at(1) == '0' || at(1) == '1') && isBlank(at(2))) {
                // The command ends where its comment starts.
                char* const commandEnd = const_cast<char*>(command.data() + command.size());
                const char cut = *commandEnd;
                *commandEnd = '\0';
                MoveWords words;
                // Only the words are read here. Modes, positions and offsets depend on earlier
                // lines, so applyMove applies them in the ordered pass.
                readMoveWords(command.data() + 2, words);
                *commandEnd = cut;
                slot.x = words.axis[0];
                slot.y = words.axis[1];
                slot.z = words.axis[2];
                slot.feed = words.feed;
                slot.e = words.e;
                slot.structure = kSlotMove;
            } else {
                // Set by any part. A single arc sends the whole file through the ordered pass.
                if (at(0) == 'G' && (at(1) == '2' || at(1) == '3') && isBlank(at(2)))
                    hasArc = true;
                // A double holds the byte offset exactly.
                slot.e = double(p - text);
                slot.structure = kSlotLine;
            }
            // The slots were sized without being written (see BulkAllocator).
            ::new (static_cast<void*>(&commands[line])) GcodeCommand(slot);
            *lineEnd = saved;
            p = lineEnd + 1;
        }
    });
    std::vector<size_t> marks;
    marks.reserve(lines / GcodeCommandStore::kLinesPerMark + 1);
    for (const std::vector<size_t>& part : partMarks)
        marks.insert(marks.end(), part.begin(), part.end());
    lineMarks.swap(marks);

    // Without arcs every line gives exactly one record, so the records can be settled into their
    // own slots.
    if (!hasArc) {
        settleRecords(text, size, lines, progressStart, progressTotal, progress, user);
        return;
    }

    // An arc gives a record per segment: the records are appended in the
    // ordered pass alone.
    commands.clear();
    qxmesh::ProgressTicker ticker(progress, user);
    long long count = progressStart;
    for (char* p = text; p < end;) {
        char* const feed = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        char* const lineEnd = feed ? feed : end;
        // The line is handled as a zero-terminated text; its line feed is
        // put back afterwards, so the store keeps the file's bytes.
        *lineEnd = '\0';
        parseLine(p);
        if (feed)
            *feed = '\n';

        // Progress counts bytes, one more for each line feed. It starts at the gx offset, so the
        // percentage covers the whole file.
        count += (lineEnd - p) + 1;
        if (progressTotal > 0)
            ticker.report(static_cast<int>(count * 100 / progressTotal));
        p = lineEnd + 1;
    }
}

void GcodeParser::settleRecords(char* text, size_t size, size_t lines, long long progressStart,
                                long long progressTotal, qxmesh::ProgressCallback progress,
                                void* user) {
    char* const end = text + size;
    GcodeCommand* const slots = m_store->commands.data();
    // With m_inPlace set, pushGcodeCommandPtr overwrites slot m_written instead of appending.
    m_inPlace = true;
    m_written = 0;
    qxmesh::ProgressTicker ticker(progress, user);
    for (size_t line = 0; line < lines; ++line) {
        // The slot is read before the line's record is written over it.
        const G1Command slot = slots[line].g1();
        if (slot.structure == kSlotMove) {
            // Counted here because a pre-read move never passes through parseLine.
            ++m_lineCount;
            // The NaN markers of missing words survive the round trip through the record's floats
            // and double.
            const MoveWords words{{slot.x, slot.y, slot.z}, slot.feed, slot.e};
            pushG1Command(applyMove(words));
        } else {
            char* const p = text + static_cast<size_t>(slot.e);
            char* const feed = static_cast<char*>(std::memchr(p, '\n', size_t(end - p)));
            char* const lineEnd = feed ? feed : end;
            *lineEnd = '\0';
            parseLine(p);
            if (feed)
                *feed = '\n';
        }
        assert(m_written == line + 1 && "one record per line");
        if (progressTotal > 0 && line % kLinesPerProgress == 0) {
            // Done is estimated as the share of lines times the text size, reported every
            // kLinesPerProgress lines.
            const double done = double(size) * double(line) / double(lines);
            ticker.report(
                static_cast<int>((double(progressStart) + done) * 100.0 / double(progressTotal)));
        }
    }
    m_inPlace = false;
    if (progressTotal > 0)
        ticker.report(static_cast<int>((progressStart + (long long)size) * 100 / progressTotal));
}

// Every line, known or not, leaves one record, so record n stays line n + 1 except for arcs.
void GcodeParser::parseLine(const char* text) {
    while (isBlank(*text))
        ++text;
    ++m_lineCount;
    if (*text != ';') {
        parseCommand(text);
        return;
    }
    // The first test that knows the comment decides; the line is kept either way.
    if (!parseGcodeFlavor(text) && !parseCommentValue(text) && !parseStructureNew(text) &&
        !parseStructureOld(text))
        parseComment(text);
    // Comment lines are plain records; a ";layer:" marker has already opened the run this record
    // starts.
    pushGcodeCommand();
}

bool GcodeParser::parseGcodeFlavor(const char* text) {
    const char* value = trimStart(text, ";gcode_flavor:");
    if (!value)
        return false;
    // m_flavor starts at 0, so a file without this comment is handled by parseCommandKestrovane.
    m_flavor = std::strstr(value, "kestrovane") ? 0 : 1;
    return true;
}

bool GcodeParser::parseCommentValue(const char* text) {
    for (const CommentKey& key : kCommentKeys) {
        const char* value = trimStart(text, key.key);
        if (!value)
            continue;
        switch (key.kind) {
        case VK_INT:
            m_commentValue.*key.integer = readInt(value);
            break;
        case VK_NUMBER:
            m_commentValue.*key.number = readGcodeNumber(value);
            break;
        case VK_PERCENT:
            // 20 (percent) is stored as 0.2.
            m_commentValue.*key.number = readGcodeNumber(value) * 0.01f;
            break;
        case VK_DIAMETER: {
            // Stored as the filament's cross-section: 1.75 mm gives a radius of 0.875 and π ·
            // 0.875² ≈ 2.405 mm², the default.
            const float radius = readGcodeNumber(value) * 0.5f;
            m_commentValue.*key.number = qxmesh::Math::pi * radius * radius;
            break;
        }
        case VK_TEXT:
            // Blanks are trimmed from both ends of the value.
            m_commentValue.*key.text = trimmed(value);
            break;
        }
        return true;
    }
    return false;
}

bool GcodeParser::parseStructureNew(const char* text) {
    const char* value = trimStart(text, ";structure:");
    if (!value)
        return false;
    for (const StructureWord& word : kStructureWords) {
        if (std::strncmp(value, word.word, word.length) == 0) {
            m_structure = word.structure;
            return true;
        }
    }
    // An unknown word leaves m_structure as it was and lets the line fall through to the older
    // prefixes.
    return false;
}

bool GcodeParser::parseStructureOld(const char* text) {
    for (const StructurePrefix& prefix : kStructurePrefixes) {
        if (trimStart(text, prefix.prefix)) {
            // ";support-end:" sets GS_OTHER, so structure ends only at the next structure comment.
            m_structure = prefix.structure;
            return true;
        }
    }
    return false;
}

void GcodeParser::parseComment(const char* text) {
    if (const char* value = trimStart(text, ";layer:")) {
        // Opens a new layer: the current one is pushed first, except at the first marker.
        m_layerValue = readGcodeNumber(value);
        // What comes before the first marker (the start code) belongs to the
        // first layer.
        if (m_firstLayer) {
            m_firstLayer = false;
        } else {
            m_layers->push_back(std::move(m_currentLayer));
            m_currentLayer.clear();
        }
        // The new run starts before this comment's own record, so the marker line is the first
        // record of its run.
        appendPathRun();
    } else if (const char* ratio = trimStart(text, ";extrude_ratio:")) {
        m_extrudeRatio = readGcodeNumber(ratio);
        // A run's height comes from runHeight(m_layerValue, m_extrudeRatio), so a new ratio needs
        // a run of its own.
        appendPathRun();
    } else if (trimStart(text, ";LAYER:") || trimStart(text, ";LAYER_CHANGE")) {
        // The record pushed for this line comes next.
        m_store->layerComments.push_back(recordCount());
    }
}

std::string_view GcodeParser::trimCommandStr(std::string_view text) {
    if (!text.empty() && text[0] == 'N') {
        // A line-number word without a blank after it leaves no command.
        const size_t blank = text.find(' ');
        // "N12 G1 X5;move" becomes "G1 X5"; blanks before the comment stay.
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    const size_t comment = text.find(';');
    if (comment != std::string_view::npos)
        text = text.substr(0, comment);
    return text;
}

void GcodeParser::parseCommand(const char* text) {
    const std::string_view command = trimCommandStr(text);
    // Copied and zero-terminated, so parseValue's letter search ends at the comment.
    m_command.assign(command.begin(), command.end());
    m_command.push_back('\0');
    const char* c = m_command.data();

    if (c[0] == 'G') {
        // G0, G1 and the arcs G2 and G3 need a blank after the number; G1X5,
        // G01 and G28 are plain lines.
        if ((c[1] == '0' || c[1] == '1') && isBlank(c[2])) {
            // G0 and G1 are read the same way.
            parseG1(c + 2);
        } else if ((c[1] == '2' || c[1] == '3') && isBlank(c[2])) {
            parseArc(c + 2, c[1] == '2');
        } else if (c[1] == '9' && c[2] == '2' && isBlank(c[3])) {
            // A G92 line is kept as a plain record; it only moves the offsets.
            parseG92(c + 3);
            pushGcodeCommand();
        } else {
            // G90 and G91 set every axis, E among them, as the firmware does;
            // an M82 or M83 after them sets E alone.
            if (c[1] == '9' && (c[2] == '0' || c[2] == '1') && endsWord(c[3])) {
                m_relativeXyz = c[2] == '1';
                m_relativeE = m_relativeXyz;
            }
            pushGcodeCommand();
        }
    } else if (c[0] == 'M' && c[1] == '8' && (c[2] == '2' || c[2] == '3') && endsWord(c[3])) {
        // Extrusion modes mean the same in every flavour.
        m_relativeE = c[2] == '3';
        pushGcodeCommand();
    } else if (m_flavor == 0) {
        parseCommandKestrovane(c);
    } else {
        parseCommandMarlin(c);
    }
}

void GcodeParser::parseG1(const char* params) {
    pushG1Command(readMove(params));
}

void GcodeParser::parseArc(const char* params, bool clockwise) {
    float from[3];
    std::copy(m_current, m_current + 3, from);
    const double fromE = m_rawE[m_extruderIndex];
    // The start position and filament position are saved first because readMove moves both to the
    // arc's end and applies the modes.
    const int structure = readMove(params);

    // Without a known start, end and centre there is no curve to follow; the
    // move then goes straight to its end.
    GcodeArc arc;
    bool curved = false;
    float r, i = 0.0f, j = 0.0f;
    // Both the start and the end need known X and Y.
    if (from[0] != FLT_MAX && from[1] != FLT_MAX && m_current[0] != FLT_MAX &&
        m_current[1] != FLT_MAX) {
        if (parseValue(params, 'R', r)) {
            curved = GcodeArc::fromRadius(from[0], from[1], m_current[0], m_current[1], r,
                                          clockwise, arc);
        } else {
            const bool hasI = parseValue(params, 'I', i);
            const bool hasJ = parseValue(params, 'J', j);
            curved = (hasI || hasJ) && GcodeArc::fromCentre(from[0], from[1], m_current[0],
                                                            m_current[1], i, j, clockwise, arc);
        }
    }
    // A straight move gives one record, so no spread line is added.
    const int segments = curved ? arc.segments(kArcChordError) : 1;
    assert(!m_inPlace && "arcs are read in the ordered pass alone");
    const size_t first = recordCount();
    float to[3];
    std::copy(m_current, m_current + 3, to);
    const double toE = m_rawE[m_extruderIndex];
    // Z climbs with the sweep only when both ends' heights are known; otherwise the middle records
    // keep the end's Z.
    const bool heightKnown = from[2] != FLT_MAX && to[2] != FLT_MAX;
    for (int k = 1; k < segments; ++k) {
        // With 4 segments the middle records lie at t = 0.25, 0.5 and 0.75, then comes the exact
        // end. E moves linearly too, so the filament spreads evenly over the segments.
        const double t = static_cast<double>(k) / segments;
        double x, y;
        arc.pointAt(t, x, y);
        m_current[0] = static_cast<float>(x);
        m_current[1] = static_cast<float>(y);
        if (heightKnown)
            m_current[2] = static_cast<float>(from[2] + (to[2] - from[2]) * t);
        m_rawE[m_extruderIndex] = fromE + (toE - fromE) * t;
        // Every segment takes the structure readMove chose for the whole move, travel or
        // retraction included.
        pushG1Command(structure);
    }
    // The end is put back exactly, so later moves do not inherit rounding from pointAt.
    std::copy(to, to + 3, m_current);
    m_rawE[m_extruderIndex] = toE;
    pushG1Command(structure);
    // One line, `segments` records: the segments - 1 extras map back to the arc's line.
    if (segments > 1)
        m_store->addSpreadLine(first, static_cast<size_t>(segments - 1));
}

// Absent words become NaN. FLT_MAX is kept for positions never given, so applyMove can tell "not
// written" from "not known".
void GcodeParser::readMoveWords(const char* params, MoveWords& words) {
    static const char kAxes[3] = {'X', 'Y', 'Z'};
    const float none = std::numeric_limits<float>::quiet_NaN();
    for (int axis = 0; axis < 3; ++axis) {
        if (!parseValue(params, kAxes[axis], words.axis[axis]))
            words.axis[axis] = none;
    }
    if (!parseValue(params, 'F', words.feed))
        words.feed = none;
    if (!parseValue(params, 'E', words.e))
        words.e = std::numeric_limits<double>::quiet_NaN();
}

int GcodeParser::applyMove(const MoveWords& words) {
    for (int axis = 0; axis < 3; ++axis) {
        const float value = words.axis[axis];
        if (std::isnan(value))
            continue;
        if (!m_relativeXyz) {
            m_current[axis] = value;
        } else if (m_current[axis] != FLT_MAX) {
            // A relative move from a position never given leads nowhere known;
            // one that leaves the float range is not known either.
            const float at = m_current[axis] + value;
            m_current[axis] = std::isfinite(at) ? at : FLT_MAX;
        }
    }
    // The feed is modal: a move without F keeps the last one.
    if (!std::isnan(words.feed))
        m_feed = words.feed;
    // Positions are kept absolute whatever the file's mode, so everything
    // after the reader (split, estimate, preview) sees one kind of move.
    int structure = GS_TRAVEL;
    if (!std::isnan(words.e)) {
        double e = words.e;
        if (m_relativeE)
            e += m_rawE[m_extruderIndex];
        // E falling below the last position is a retraction, anything else takes the current
        // structure, and a move without E is travel. From raw E 10, "E9.5" is a retraction. m_rawE
        // is the value before G92 offsets.
        structure = m_rawE[m_extruderIndex] > e ? GS_RETRACTION : m_structure;
        m_rawE[m_extruderIndex] = e;
    }
    return structure;
}

int GcodeParser::readMove(const char* params) {
    MoveWords words;
    readMoveWords(params, words);
    return applyMove(words);
}

void GcodeParser::parseG92(const char* params) {
    static const char kAxes[3] = {'X', 'Y', 'Z'};
    for (int axis = 0; axis < 3; ++axis) {
        float value;
        // Later moves continue from where the nozzle is; an axis never given
        // has nothing to continue from.
        if (parseValue(params, kAxes[axis], value) && m_current[axis] != FLT_MAX) {
            // The offset keeps reported positions continuous: at X 100 with offset 0, "G92 X0"
            // makes the offset 100, and a later "G1 X10" reports 110.
            m_offset[axis] += m_current[axis] - value;
            m_current[axis] = value;
        }
    }
    double e;
    if (parseValue(params, 'E', e)) {
        // The same holds for E: at raw 50, "G92 E0" makes the offset 50, and a later E5 reports
        // 55.
        m_eOffset[m_extruderIndex] += m_rawE[m_extruderIndex] - e;
        m_rawE[m_extruderIndex] = e;
    }
}

void GcodeParser::parseCommandKestrovane(const char* text) {
    if (std::strncmp(text, "M108", 4) == 0) {
        parseM108(text + 4);
        // The tool change is recorded even when the index did not change.
        pushSetExtruderCommand();
        return;
    }
    if (std::strncmp(text, "M118", 4) == 0)
        parseM118(text + 4);
    else if (std::strncmp(text, "M109", 4) == 0)
        parseM109(text + 4);
    pushGcodeCommand();
}

void GcodeParser::parseCommandMarlin(const char* text) {
    if (text[0] == 'T') {
        parseTx(text + 1);
        pushSetExtruderCommand();
        return;
    }
    if (std::strncmp(text, "Q603", 4) == 0)
        parseQ603(text + 4);
    pushGcodeCommand();
}

void GcodeParser::selectExtruder(int index) {
    // Only a real switch counts as a change.
    if (index != m_extruderIndex)
        ++m_extruderChanges;
    m_extruderIndex = index;
}

void GcodeParser::parseM108(const char* params) {
    const char* tool = std::strchr(params, 'T');
    if (!tool) {
        // An M108 without a T word selects index 0 and is not counted by selectExtruder.
        m_extruderIndex = 0;
        return;
    }
    // "T1" selects index 1; any other T word selects index 0.
    selectExtruder(tool[1] == '1' ? 1 : 0);
}

void GcodeParser::parseTx(const char* params) {
    // T2 and higher select index 0 as T0 does.
    selectExtruder(readInt(params) == 1 ? 1 : 0);
}

void GcodeParser::parseM118(const char* params) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    parseValue(params, 'X', x);
    parseValue(params, 'Y', y);
    parseValue(params, 'Z', z);
    // A box symmetric about the origin in X and Y, from the bed up to Z; missing words count as 0.
    m_printRange = qxmesh::AABB(qxmesh::Vector3(-x, -y, 0.0f), qxmesh::Vector3(x, y, z));
}

void GcodeParser::parseQ603(const char* params) {
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f, z = 0.0f;
    parseValue(params, "MINX", minX);
    parseValue(params, "MAXX", maxX);
    parseValue(params, "MINY", minY);
    parseValue(params, "MAXY", maxY);
    parseValue(params, 'Z', z);
    m_printRange = qxmesh::AABB(qxmesh::Vector3(minX, minY, 0.0f), qxmesh::Vector3(maxX, maxY, z));
}

void GcodeParser::parseM109(const char* params) {
    const char* tool = std::strchr(params, 'T');
    // T1 gives frame mode 2, any other T gives 1, and no T leaves the mode as it was.
    if (tool)
        m_frameMode = tool[1] == '1' ? 2 : 1;
}

void GcodeParser::pushGcodeCommand() {
    pushGcodeCommandPtr(GcodeCommand());
}

void GcodeParser::pushG1Command(int structure) {
    G1Command move;
    float* const target[3] = {&move.x, &move.y, &move.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Records carry positions with G92 offsets added; FLT_MAX stays "not known".
        const float at = m_current[axis] == FLT_MAX ? FLT_MAX : m_current[axis] + m_offset[axis];
        // G92 offsets can carry a position beyond the float range; such a
        // position is not known, as one never given.
        *target[axis] = std::isfinite(at) ? at : FLT_MAX;
    }
    // Offset plus raw position, so a record's E runs on across G92 resets.
    move.e = m_eOffset[m_extruderIndex] + m_rawE[m_extruderIndex];
    move.feed = m_feed;
    move.extruder = extruderOfIndex(m_extruderIndex);
    move.structure = structure;
    pushGcodeCommandPtr(GcodeCommand(move));
}

void GcodeParser::pushSetExtruderCommand() {
    pushGcodeCommandPtr(GcodeCommand(SetExtruderCommand{extruderOfIndex(m_extruderIndex)}));
}

void GcodeParser::pushGcodeCommandPtr(const GcodeCommand& command) {
    // The first record after a layer was pushed opens that layer's first run.
    if (m_currentLayer.empty())
        appendPathRun();
    auto& commands = m_store->commands;
    if (m_inPlace)
        commands[m_written++] = command;
    else
        commands.push_back(command);
    // The open run grows to end just after the record just written.
    m_currentLayer.back().commands.setLast(recordCount());
}

size_t GcodeParser::recordCount() const {
    // In place, the records written so far; otherwise the store's size.
    return m_inPlace ? m_written : m_store->commands.size();
}

void GcodeParser::appendPathRun() {
    // A new run starts empty at the current end, with the height of the current layer and extrude
    // ratio.
    const size_t end = recordCount();
    m_currentLayer.push_back(
        PathCommand{runHeight(m_layerValue, m_extrudeRatio), GcodeCommandSpan(m_store, end, end)});
}

bool GcodeParser::getPrintRange(qxmesh::AABB& box) const {
    const qxmesh::AABB& none = qxmesh::AABB::invalid;
    if (m_printRange.min == none.min && m_printRange.max == none.max)
        return false;
    box = m_printRange;
    return true;
}

double GcodeParser::getExtrusionConsume(int extruder) const {
    // Header values only; both stay 0 for a file without a gx header.
    return extruder == 1 ? m_headerFilament[1] : m_headerFilament[0];
}

bool GcodeParser::parseValue(const char* text, char letter, float& value) {
    // The first occurrence of the letter anywhere in the text counts, and the number right after
    // it is read.
    const char* found = std::strchr(text, letter);
    if (!found)
        return false;
    value = readGcodeNumber(found + 1);
    return true;
}

bool GcodeParser::parseValue(const char* text, char letter, double& value) {
    float number;
    if (!parseValue(text, letter, number))
        return false;
    // Read as a float and widened, so the value has float precision.
    value = number;
    return true;
}

bool GcodeParser::parseValue(const char* text, const char* word, float& value) {
    const char* found = std::strstr(text, word);
    if (!found)
        return false;
    // The number is read right after the whole word.
    value = readGcodeNumber(found + std::strlen(word));
    return true;
}

const char* GcodeParser::trimStart(const char* text, const char* prefix) {
    // Matching is case-sensitive. The result points just past the prefix, or is null when the text
    // does not start with it.
    for (; *prefix; ++prefix, ++text) {
        if (*text != *prefix)
            return nullptr;
    }
    return text;
}

} // namespace graph
