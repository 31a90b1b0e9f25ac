#pragma once

#include "engine/qxslicer/src/ConfigWords.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxslicer {

struct slicer_config_t;

enum class FieldType : uint8_t { Float, Int, Bool, Enum };

// One setting of slicer_config_t: everything that defaults, reads, clamps,
// writes and compares it. Numbers are held as double, which carries every
// int32 and every float bound exactly; float fields use the single-precision
// value nearest to them.
struct ConfigField {
    const char* path; // "layerHeight" at the top level, "shell.count" in a section
    FieldType type;
    std::size_t offset; // of the field in slicer_config_t
    double def;         // bools 0 or 1, enums the value in their table
    double min, max;    // inclusive; only Float and Int fields have a range
    const WordTable* words;
    bool written; // false only for a field the settings file never holds

    // The section of the path ("" at the top level) and the key within it.
    std::string section() const;
    std::string key() const;

    // The field's value in a block, as a number (bools 0 or 1), and a number
    // written into it (cast to the field's type, no range applied).
    double get(const slicer_config_t& cfg) const;
    void set(slicer_config_t& cfg, double value) const;
};

struct ConfigFieldRange {
    const ConfigField* first;
    const ConfigField* last;
    const ConfigField* begin() const { return first; }
    const ConfigField* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

// Every field, in the order of the settings file. Sections are contiguous.
ConfigFieldRange configFields();

} // namespace qxslicer
