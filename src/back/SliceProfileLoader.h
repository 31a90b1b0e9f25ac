#pragma once

#include "src/back/SliceRangeCfg.h"

#include <QMap>
#include <QVariant>

#include <functional>

class QByteArray;
class QString;
struct SliceProfile;

// Reads slicing profiles from their texts and converts the per-layer lists to
// and from their text form, a compact JSON array.
class SliceProfileLoader {
public:
    SliceProfileLoader() = delete;

    // A source of profile keys: the value stored under a key, or an invalid
    // variant when the source lacks the key.
    using KeySource = std::function<QVariant(const QString& key)>;

    // Overlays every known key of an INI text onto the profile; members whose
    // keys the text lacks keep their values. Reading a text never fails.
    static bool loadStdProfile(const QByteArray& text, SliceProfile& profile);

    // Splits an INI text into bare keys and their literal values. Sections are
    // not told apart and there is no comment syntax; a later key wins.
    static QMap<QString, QVariant> parseIniText(const QByteArray& text);

    // Reads every profile key from a source, converting without complaint: a
    // number that does not convert reads as 0, a list that does not decode
    // keeps its entries, a missing key keeps the member's value.
    static void getStdConfig(const KeySource& source, SliceProfile& profile);

    static QVariant toVariant(const SliceRangeCfgs& list);
    static QVariant toVariant(const LayerIdxValues& list);
    static QVariant toVariant(const LayerIdxs& list);

    // Each decoder replaces the whole target when every element of the text
    // converts, and leaves it untouched otherwise.
    static void toSliceRangeCfgs(const QVariant& text, SliceRangeCfgs& target);
    static void toLayerIdxValues(const QVariant& text, LayerIdxValues& target);
    static void toLayerIdxs(const QVariant& text, LayerIdxs& target);
};
