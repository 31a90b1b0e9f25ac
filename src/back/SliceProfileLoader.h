#pragma once

#include "src/back/SliceRangeCfg.h"

#include <QMap>
#include <QVariant>

#include <functional>

class QByteArray;
class QSettings;
class QString;
struct CustomSliceProfile;
struct SliceProfile;
struct SliceProfileKey;

// Reads slicing profiles from their texts, reads and writes profile files, and
// converts the per-layer lists to and from their text form, a compact JSON
// array.
//
// A profile file is an INI file with the profile keys at the top level; a
// custom profile file adds the group "Custom" naming its machine, nozzle,
// name and materials. Files are checked before they are read (ProfileFile):
// a folder, a file over 4 MiB, a binary one, malformed INI or a serialised
// value of a foreign type reads as an error, a file that cannot be read. A save
// writes a copy and renames it over the file, so a failed save returns false
// and leaves the old file whole; keys of the old file that a save does not
// set (an older "brimEnable", the group "Custom") stay.
class SliceProfileLoader {
public:
    SliceProfileLoader() = delete;

    // A source of profile keys: the value stored under a key, or an invalid
    // variant when the source lacks the key.
    using KeySource = std::function<QVariant(const QString& key)>;

    // Overlays every known key of an INI text onto the profile; members whose
    // keys the text lacks keep their values. Reading a text never fails.
    static bool loadStdProfile(const QByteArray& text, SliceProfile& profile);

    // Overlays every key of a standard profile file onto the profile; false,
    // with the profile untouched, when there is no file or it cannot be read
    // as settings.
    static bool loadStdProfile(const QString& path, SliceProfile& profile);
    // Writes every profile key into the file; false when it cannot be written.
    static bool saveStdProfile(const QString& path, const SliceProfile& profile);
    // Hands every profile key, in table order, to the settings' current group.
    static void setStdConfig(QSettings& settings, const SliceProfile& profile);

    // Reads a custom profile file: the group's entries into the machine id,
    // nozzle size, name and the material members, then the profile keys. A
    // missing entry leaves its target alone, and a missing file is read as an
    // empty one (true). False, with nothing changed, when the file cannot be
    // read as settings. Nothing is checked: the caller decides whether the
    // machine, nozzle and name are usable.
    static bool loadCustomProfile(const QString& path, CustomSliceProfile& profile, int& machineId,
                                  float& nozzleSize, QString& profileName);
    static bool saveCustomProfile(const QString& path, const CustomSliceProfile& profile,
                                  int machineId, float nozzleSize, const QString& profileName);
    // Rewrites only the four material entries of the group.
    static bool saveCustomProfielInfo(const QString& path, const CustomSliceProfile& profile);
    // Rewrites only the group's profile name.
    static bool saveCustomProfielName(const QString& path, const QString& profileName);

    // The keys of the settings' current group as a key source. A value the
    // settings reader split at its commas (a list written without quotes) is
    // joined again.
    static KeySource keySource(const QSettings& settings);

    // Splits an INI text into bare keys and their literal values. Sections are
    // not told apart and there is no comment syntax; a later key wins.
    static QMap<QString, QVariant> parseIniText(const QByteArray& text);

    // Reads every profile key from a source: a missing key keeps the
    // member's value (or, for the second retraction set, the first set's),
    // and so does a number that does not convert or lies outside the
    // setting's range, which the log names; a list that does not decode
    // keeps its entries.
    static void getStdConfig(const KeySource& source, SliceProfile& profile);
    // The range a value read for a key must lie in: the expert dialog's
    // range, without an upper end where the machine sets it (the reader
    // knows no machine). A key without an editor takes any value.
    static bool inReadRange(const SliceProfileKey& key, double value);

    // A float as the older profile readers convert it: text that is not a
    // number reads as 0, while an absent value, NaN, an infinity or a number
    // beyond the float range gives `fallback`, so a damaged file never puts a
    // non-finite value into a profile.
    static float toFloat(const QVariant& value, float fallback);

    static QVariant toVariant(const SliceRangeCfgs& list);
    static QVariant toVariant(const LayerIdxValues& list);
    static QVariant toVariant(const LayerIdxs& list);

    // Each decoder replaces the whole target when every element of the text
    // converts, and leaves it untouched otherwise.
    static void toSliceRangeCfgs(const QVariant& text, SliceRangeCfgs& target);
    static void toLayerIdxValues(const QVariant& text, LayerIdxValues& target);
    static void toLayerIdxs(const QVariant& text, LayerIdxs& target);
};
