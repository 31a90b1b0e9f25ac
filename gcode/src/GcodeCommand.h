#pragma once

// The records a parsed job is made of. Every source line of a G-code file
// (every queued move of an X3G file) becomes one GcodeCommand; the records of
// a job live in file order in one GcodeCommandStore, next to the source text;
// a PathCommand is a run of consecutive records of one path height, and a
// layer (LayerCommand) is a list of runs. A parsed file is a
// std::vector<LayerCommand>.
//
// A job of 100 MB has some three million lines, so a record is a 25-byte
// value in one flat array rather than an object of its own, and a line's text
// is looked up in the one source buffer instead of being copied into it.

#include "gcode/src/BulkMemory.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace graph {

// The extruder a file's tool index selects: index 0 (T0) is the right
// extruder, ExtruderType 2, and index 1 (T1) the left one, ExtruderType 1.
inline int extruderOfIndex(int index) {
    return index == 1 ? 1 : 2;
}

// One move. FLT_MAX marks an axis or a feed the file has not given yet.
struct G1Command {
    float x = FLT_MAX; // mm, absolute, earlier G92 offsets applied
    float y = FLT_MAX;
    float z = FLT_MAX;
    double e = 0.0;       // filament position of this extruder, continuous across G92
    float feed = FLT_MAX; // mm/min, the F word as written
    int extruder = 2;     // ExtruderType 1 or 2, never 0
    int structure = 12;   // a GcodeStructure
};

// One tool change.
struct SetExtruderCommand {
    int extruder = 2; // ExtruderType 1 or 2
};

#pragma pack(push, 1)
// One record: a plain line (comments, temperatures, anything that is neither
// a move nor a tool change), a move or a tool change. 25 bytes: the kind,
// the extruder and the structure share one byte.
class GcodeCommand {
public:
    enum Type : uint8_t { GCT_PLAIN = 0, GCT_G1 = 1, GCT_SET_EXTRUDER = 2 };

    GcodeCommand() = default;
    explicit GcodeCommand(const G1Command& move)
        : m_e(move.e), m_x(move.x), m_y(move.y), m_z(move.z), m_feed(move.feed),
          m_kind(pack(GCT_G1, move.extruder, move.structure)) {}
    explicit GcodeCommand(const SetExtruderCommand& change)
        : m_kind(pack(GCT_SET_EXTRUDER, change.extruder, 0)) {}

    Type type() const { return static_cast<Type>(m_kind & kTypeMask); }
    bool isG1() const { return type() == GCT_G1; }
    bool isSetExtruder() const { return type() == GCT_SET_EXTRUDER; }

    // The move of a G1 record.
    G1Command g1() const {
        G1Command move;
        move.x = m_x;
        move.y = m_y;
        move.z = m_z;
        move.e = m_e;
        move.feed = m_feed;
        move.extruder = extruder();
        move.structure = m_kind >> kStructureShift;
        return move;
    }
    // The tool change of a tool-change record.
    SetExtruderCommand setExtruder() const { return SetExtruderCommand{extruder()}; }

    // The extruder of a move or a tool change.
    int extruder() const { return (m_kind >> kExtruderShift) & kExtruderMask; }
    // The X3G reader gives the moves before the first extrusion the extruder
    // that extrudes first, once the whole file is read.
    void setExtruder(int extruder) { m_kind = pack(type(), extruder, m_kind >> kStructureShift); }

private:
    static const int kTypeMask = 3;
    static const int kExtruderShift = 2;
    static const int kExtruderMask = 3;
    static const int kStructureShift = 4;

    // Extruders are 0 to 2 and structures 0 to 12 (a GcodeStructure).
    static uint8_t pack(int type, int extruder, int structure) {
        return static_cast<uint8_t>(type | (extruder & kExtruderMask) << kExtruderShift |
                                    (structure & 15) << kStructureShift);
    }

    double m_e = 0.0;
    float m_x = FLT_MAX;
    float m_y = FLT_MAX;
    float m_z = FLT_MAX;
    float m_feed = FLT_MAX;
    uint8_t m_kind = GCT_PLAIN;
};
#pragma pack(pop)
static_assert(sizeof(GcodeCommand) == 25, "a record is 25 bytes");

// The records of one job in file order, and the source text they came from:
// record n of a G-code job is line n + 1 of its text, except that an arc's
// line gives one record per segment. X3G jobs have no text.
class GcodeCommandStore {
public:
    std::vector<GcodeCommand, BulkAllocator<GcodeCommand>> commands;
    // The records of layer comments other slicers write (";LAYER:",
    // ";LAYER_CHANGE"), in order: where a spiral climbs without a flat layer,
    // they say where its layers begin.
    std::vector<size_t> layerComments;

    // Every kLinesPerMark-th line start is kept, so that a line is found by
    // passing at most that many lines from the nearest mark.
    static constexpr size_t kLinesPerMark = 32;

    // Takes the G-code text (`size` bytes; the buffer may hold one byte more)
    // and the offsets of lines 1, 1 + kLinesPerMark, 1 + 2 kLinesPerMark, ...
    void setSourceText(BulkText text, size_t size, std::vector<size_t> lineMarks);
    bool hasSourceText() const { return m_text != nullptr; }

    // The source line of record `index` from its first non-blank character to
    // its end, the line break (line feed, or carriage return and line feed)
    // excluded; empty for a record without source text.
    std::string_view text(size_t index) const;
    // The 1-based line number of record `index`; 0 without source text.
    int line(size_t index) const;

    // The line whose first record is `record` gave `extra` more records after
    // it. Called in record order.
    void addSpreadLine(size_t record, size_t extra);

private:
    // The 0-based line of record `index`: O(log spread lines).
    size_t lineIndex(size_t index) const;

    // A line with more than one record, and the extra records of the lines
    // before it.
    struct SpreadLine {
        size_t record;
        size_t extra;
        size_t extraBefore;
    };

    BulkText m_text;
    size_t m_size = 0;
    std::vector<size_t> m_lineMarks;
    std::vector<SpreadLine> m_spreadLines;
};

// A run of consecutive records of one store: [first, last).
class GcodeCommandSpan {
public:
    GcodeCommandSpan() = default;
    GcodeCommandSpan(std::shared_ptr<const GcodeCommandStore> store, size_t first, size_t last)
        : m_store(std::move(store)), m_first(first), m_last(last) {}

    size_t size() const { return m_last - m_first; }
    bool empty() const { return m_last == m_first; }
    const GcodeCommand& operator[](size_t i) const { return m_store->commands[m_first + i]; }
    const GcodeCommand* begin() const {
        return m_store ? m_store->commands.data() + m_first : nullptr;
    }
    const GcodeCommand* end() const {
        return m_store ? m_store->commands.data() + m_last : nullptr;
    }

    // Position of item i in the store, and the store's first and end positions.
    size_t index(size_t i) const { return m_first + i; }
    size_t first() const { return m_first; }
    size_t last() const { return m_last; }
    const std::shared_ptr<const GcodeCommandStore>& store() const { return m_store; }

    std::string_view text(size_t i) const { return m_store->text(m_first + i); }
    int line(size_t i) const { return m_store->line(m_first + i); }

    // Readers grow the run they are filling as they append records.
    void setLast(size_t last) { m_last = last; }

private:
    std::shared_ptr<const GcodeCommandStore> m_store;
    size_t m_first = 0;
    size_t m_last = 0;
};

// One run of commands whose extrusion paths share a height (mm). Renderers
// take its absolute value.
struct PathCommand {
    float height = 0.2f;
    GcodeCommandSpan commands;
};

// One layer: its runs in file order.
using LayerCommand = std::vector<PathCommand>;

} // namespace graph
