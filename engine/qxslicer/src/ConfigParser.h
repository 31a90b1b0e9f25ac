#pragma once

#include <memory>

namespace qxslicer {

class IVirtualFile;
struct slicer_config_t;

// Reads, defaults, clamps and writes the slicer settings block. A parser has
// no state of its own; the word tables it shares with every other parser are
// filled by the first one made.
//
// The settings file is INI text: the top-level keys, then each section after
// an empty line and its "[section]" header, one "key = value" line per
// setting, every line ended by a line feed.
class ConfigParser {
public:
    ConfigParser();

    // Every field takes its default; nothing of the block's content survives.
    void set_default(slicer_config_t& config) const;

    // Replaces every field of cfg from the settings file: a key that is
    // missing or does not read keeps its default, a value out of range is
    // clamped. Throws what the file's open throws, or the INI reader's error
    // (with its line number); cfg is then unchanged.
    void load(const std::shared_ptr<IVirtualFile>& file, slicer_config_t& cfg) const;

    // Brings every number into its range (a NaN takes the field's default),
    // every enumerated value into its table and every bool to 0 or 1, then
    // keeps each prime tower's wall at least 0.4 thick and, in vase mode,
    // prints one shell without sparse infill.
    void set_range(slicer_config_t& cfg) const;

    // Writes a clamped copy of config as a settings file; config itself is
    // left alone. The text is complete before the file is opened, and a write
    // that does not take all of it throws std::runtime_error.
    void save(const std::shared_ptr<IVirtualFile>& file, const slicer_config_t& config) const;
};

} // namespace qxslicer
