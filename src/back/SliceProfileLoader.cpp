/*
 * Moves slicing profiles between SliceProfile members and key sources: a parsed INI text, or
 * QSettings read through ProfileFile. getStdConfig walks the key table and picks a conversion per
 * member type: range-checked floats and ints, booleans, or JSON list texts decoded all or nothing.
 * setStdConfig walks the same table to write, encoding lists with toVariant. Custom files read
 * their "Custom" group first and then the top-level keys through the same live source, so the
 * group calls must bracket those reads.
 */
#include "src/back/SliceProfileLoader.h"

#include "src/back/ProfileFile.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"

#include "qxmesh/src/Log.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// Keys that older profiles may lack: when absent they take the value just read
// for their counterpart instead of their own previous value.
const QHash<QString, QString>& fallbackKeys() {
    // floatMember reads the counterpart's member from the profile as it stands. It therefore holds
    // the freshly read value only when the counterpart's row comes earlier in the key table;
    // otherwise it holds the value passed in.
    static const QHash<QString, QString> fallbacks{
        {"retractLenE0", "retractLen0"},
        {"retractLenE1", "retractLen1"},
        {"retractInSpeedE0", "retractInSpeed0"},
        {"retractInSpeedE1", "retractInSpeed1"},
        {"retractOutSpeedE0", "retractOutSpeed0"},
        {"retractOutSpeedE1", "retractOutSpeed1"},
        {"retractOverExtrudeLenE0", "retractOverExtrudeLen0"},
        {"retractOverExtrudeLenE1", "retractOverExtrudeLen1"},
        {"fillSoildOnSparseSpeedRatio", "fillSolidSpeedRatio"},
    };
    return fallbacks;
}

// A value that cannot be a setting: the key keeps the value it would have
// if it were missing, and the log says so.
void logRefused(const SliceProfileKey& k, const QVariant& value, const char* why, double kept) {
    // The kept value is printed with %g, so a float fallback shows in its short form.
    qxmesh::logAt(qxmesh::LogLevel::Warning, "Profile key %s: \"%s\" %s; %g kept\n", k.key,
                  value.toString().toUtf8().constData(), why, kept);
}

float readFloat(const SliceProfileKey& k, const QVariant& value, float fallback) {
    // An absent key is not an error and is not logged.
    if (!value.isValid()) {
        return fallback;
    }
    bool ok = false;
    const float f = value.toFloat(&ok);
    // Example: "abc" fails toFloat and is logged as no number. An infinity or NaN text converts
    // but fails isfinite.
    if (!ok || !std::isfinite(f)) {
        logRefused(k, value, "is no number", fallback);
        return fallback;
    }
    // Example: for low 0 and a fixed high 100, "150" is logged and the fallback kept. For a
    // machine-bound key only the low end is checked.
    if (!SliceProfileLoader::inReadRange(k, f)) {
        logRefused(k, value, "lies outside the setting's range", fallback);
        return fallback;
    }
    return f;
}

int readInt(const SliceProfileKey& k, const QVariant& value, int fallback) {
    if (!value.isValid()) {
        return fallback;
    }
    bool ok = false;
    // A text such as "2.5" does not convert to an int and is refused here.
    const int i = value.toInt(&ok);
    if (!ok) {
        logRefused(k, value, "is no whole number", fallback);
        return fallback;
    }
    if (!SliceProfileLoader::inReadRange(k, i)) {
        logRefused(k, value, "is none of the setting's choices", fallback);
        return fallback;
    }
    return i;
}

// Precondition: the key must be in the table and name a float member. Otherwise k is null, or
// std::get throws bad_variant_access.
float floatMember(const SliceProfile& profile, const QString& key) {
    const SliceProfileKey* k = findSliceProfileKey(key);
    return profile.*std::get<float SliceProfile::*>(k->member);
}

// One entry of a list text, converted as the settings store would: numbers,
// booleans and numeric strings pass, anything else fails the whole text.
std::optional<int> toLayer(const QJsonValue& v) {
    if (v.isDouble()) {
        // Rounds before the range check. Example: 2.6 gives 3. The negated comparison also rejects
        // NaN.
        const double d = std::round(v.toDouble());
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return int(d);
    }
    if (v.isBool()) {
        return v.toBool() ? 1 : 0;
    }
    if (v.isString()) {
        bool ok = false;
        // Example: "7" gives 7, while "7.5" and "x" fail.
        const int i = v.toString().toInt(&ok);
        return ok ? std::optional<int>(i) : std::nullopt;
    }
    return std::nullopt;
}

// A value beyond the float range, or a "nan" text, fails like any other
// entry that does not convert.
std::optional<float> toValue(const QJsonValue& v) {
    if (v.isDouble()) {
        // Narrowing to float can overflow. Example: 1e39 becomes an infinity and is rejected.
        const float f = float(v.toDouble());
        return std::isfinite(f) ? std::optional<float>(f) : std::nullopt;
    }
    if (v.isBool()) {
        return v.toBool() ? 1.0f : 0.0f;
    }
    if (v.isString()) {
        bool ok = false;
        const float f = v.toString().toFloat(&ok);
        return ok && std::isfinite(f) ? std::optional<float>(f) : std::nullopt;
    }
    return std::nullopt;
}

// The elements of a list text: an array gives its elements, an object none;
// anything that does not parse gives nothing at all.
std::optional<QJsonArray> listElements(const QVariant& text) {
    QJsonParseError error{};
    // An invalid variant, as from an absent key, gives an empty text, which fails to parse. An
    // absent list key therefore leaves the list alone.
    const QJsonDocument doc = QJsonDocument::fromJson(text.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    // A valid object yields an empty array, so decodeList clears the target.
    return doc.isArray() ? doc.array() : QJsonArray();
}

// Replaces the target by the converted elements of a list text, or leaves it
// untouched when the text does not parse or one element does not convert.
template <class List, class Convert>
void decodeList(const QVariant& text, List& target, Convert convert) {
    const std::optional<QJsonArray> elements = listElements(text);
    if (!elements) {
        return;
    }
    // Built apart and moved in only at the end, so the target is all or nothing. Example:
    // "[[1,5,0.5],[2]]" fails on the second element and the target keeps its entries.
    List list;
    list.reserve(elements->size());
    for (const QJsonValue& e : *elements) {
        auto item = convert(e);
        if (!item) {
            return;
        }
        list.push_back(std::move(*item));
    }
    target = std::move(list);
}

// An element that must be an array of exactly n entries.
std::optional<QJsonArray> tuple(const QJsonValue& v, int n) {
    if (!v.isArray() || v.toArray().size() != n) {
        return std::nullopt;
    }
    return v.toArray();
}

QVariant compactText(const QJsonArray& array) {
    // Stored as a QString, so settings files hold the list as one text value.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The group of a custom profile file that names the profile.
const QString kCustomGroup = QStringLiteral("Custom");

// Writes relative to the current group; both callers open "Custom" first.
void setMaterials(QSettings& s, const CustomSliceProfile& profile) {
    s.setValue("materialName0", profile.materialName0);
    s.setValue("materialName1", profile.materialName1);
    s.setValue("materialDensity0", profile.materialDensity0);
    s.setValue("materialDensity1", profile.materialDensity1);
}

} // namespace

bool SliceProfileLoader::loadStdProfile(const QByteArray& text, SliceProfile& profile) {
    const QMap<QString, QVariant> keys = parseIniText(text);
    // Lookups of keys absent from the map give an invalid QVariant, which getStdConfig reads as
    // missing.
    getStdConfig([&](const QString& key) { return keys.value(key); }, profile);
    return true;
}

QMap<QString, QVariant> SliceProfileLoader::parseIniText(const QByteArray& text) {
    QMap<QString, QVariant> keys;
    for (QByteArray bytes : text.split('\n')) {
        // trimmed also drops a trailing carriage return from CRLF text.
        bytes = bytes.trimmed();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0) {
            bytes.truncate(nul);
        }
        const QString line = QString::fromUtf8(bytes);
        // Fewer than 3 characters cannot hold a key, '=' and a value; "a=1" is the shortest kept
        // line.
        if (line.size() < 3) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            continue; // every section reads into the one key map
        }
        const int eq = line.indexOf('=');
        // Rejects a line with no '=', an empty key ("=5") or an empty value ("a="), so "a=" leaves
        // the key absent.
        if (eq <= 0 || eq == line.size() - 1) {
            continue;
        }
        // Example: "  speed = 40 " stores "speed" with the text "40". insert replaces, so the
        // later of two equal keys wins.
        keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

void SliceProfileLoader::getStdConfig(const KeySource& source, SliceProfile& profile) {
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        const QString key = QString::fromLatin1(k.key);
        // brimEnable is read first so that brimMode's own read, using the result as its fallback,
        // can override it. Example: brimEnable=false and no brimMode gives 1.
        if (key == QLatin1String("brimMode")) {
            // Older profiles switch the brim on or off; a present brimMode wins.
            const QVariant enable = source(QStringLiteral("brimEnable"));
            if (enable.isValid()) {
                profile.brimMode = enable.toBool() ? 0 : 1;
            }
        }
        const QVariant value = source(key);
        std::visit(
            [&](auto member) {
                auto& target = profile.*member;
                using T = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<T, float>) {
                    // For a key in fallbackKeys the fallback is the counterpart's current member,
                    // not this member's value.
                    const auto fb = fallbackKeys().constFind(key);
                    target = readFloat(k, value,
                                       fb != fallbackKeys().constEnd() ? floatMember(profile, *fb)
                                                                       : target);
                } else if constexpr (std::is_same_v<T, int>) {
                    target = readInt(k, value, target);
                } else if constexpr (std::is_same_v<T, bool>) {
                    // Text values follow QVariant's rule: an empty text, "0" and "false" read
                    // false, any other text true.
                    if (value.isValid()) {
                        target = value.toBool();
                    }
                } else if constexpr (std::is_same_v<T, SliceRangeCfgs>) {
                    toSliceRangeCfgs(value, target);
                } else if constexpr (std::is_same_v<T, LayerIdxValues>) {
                    toLayerIdxValues(value, target);
                } else {
                    toLayerIdxs(value, target);
                }
            },
            k.member);
    }
}

bool SliceProfileLoader::inReadRange(const SliceProfileKey& key, double value) {
    if (!key.hasRange()) {
        return true;
    }
    const bool fixedHigh = key.bound == ProfileBound::Fixed;
    // Example: a key with low 0 and bound Speed accepts 1e6, since the machine's top is unknown
    // here, but refuses -1.
    return value >= key.low && (!fixedHigh || value <= key.high);
}

float SliceProfileLoader::toFloat(const QVariant& value, float fallback) {
    if (!value.isValid()) {
        return fallback;
    }
    // Overflow shows as an infinity here, whatever the value's form.
    const float f = value.toFloat();
    return std::isfinite(f) ? f : fallback;
}

SliceProfileLoader::KeySource SliceProfileLoader::keySource(const QSettings& settings) {
    // Captures the settings by reference, so the source must not outlive them. Keys resolve
    // against whatever group is current at each call.
    return [&settings](const QString& key) -> QVariant {
        if (!settings.contains(key)) {
            return {};
        }
        const QVariant value = settings.value(key);
        if (value.userType() == QMetaType::QStringList) {
            // Example: the unquoted list [[1,5,0.5]] comes back split into "[[1", "5", "0.5]]" and
            // is joined to the original text.
            return value.toStringList().join(',');
        }
        return value;
    };
}

bool SliceProfileLoader::loadStdProfile(const QString& path, SliceProfile& profile) {
    // Only State::Read counts as success, so a missing file gives false here.
    return ProfileFile::read(path, [&](QSettings& s) { getStdConfig(keySource(s), profile); }) ==
           ProfileFile::State::Read;
}

bool SliceProfileLoader::saveStdProfile(const QString& path, const SliceProfile& profile) {
    return ProfileFile::update(path, [&](QSettings& s) { setStdConfig(s, profile); });
}

void SliceProfileLoader::setStdConfig(QSettings& settings, const SliceProfile& profile) {
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        const QString key = QString::fromLatin1(k.key);
        std::visit(
            [&](auto member) {
                const auto& value = profile.*member;
                using T = std::decay_t<decltype(value)>;
                // Covers float, int and bool members; every other member is a list and goes
                // through toVariant.
                if constexpr (std::is_arithmetic_v<T>) {
                    settings.setValue(key, value);
                } else {
                    settings.setValue(key, toVariant(value));
                }
            },
            k.member);
    }
}

bool SliceProfileLoader::loadCustomProfile(const QString& path, CustomSliceProfile& profile,
                                           int& machineId, float& nozzleSize,
                                           QString& profileName) {
    // A missing file is no error: the settings reader would find no keys.
    return ProfileFile::read(path, [&](QSettings& settings) {
               // The source follows the settings' current group, so the reads between beginGroup
               // and endGroup see "Custom" entries and getStdConfig sees the top level.
               const KeySource source = keySource(settings);
               const auto text = [&](const char* key, const QString& fallback) {
                   const QVariant value = source(QString::fromLatin1(key));
                   return value.isValid() ? value.toString() : fallback;
               };
               settings.beginGroup(kCustomGroup);
               const QVariant id = source(QStringLiteral("machineId"));
               // A present but non-numeric id reads as 0 through toInt.
               machineId = id.isValid() ? id.toInt() : machineId;
               nozzleSize = toFloat(source(QStringLiteral("nozzleSize")), nozzleSize);
               profileName = text("profileName", profileName);
               profile.materialName0 = text("materialName0", profile.materialName0);
               profile.materialName1 = text("materialName1", profile.materialName1);
               profile.materialDensity0 =
                   toFloat(source(QStringLiteral("materialDensity0")), profile.materialDensity0);
               profile.materialDensity1 =
                   toFloat(source(QStringLiteral("materialDensity1")), profile.materialDensity1);
               settings.endGroup();
               // Must come after endGroup, or the profile keys would be looked up inside "Custom".
               getStdConfig(source, profile);
           }) != ProfileFile::State::Refused;
}

bool SliceProfileLoader::saveCustomProfile(const QString& path, const CustomSliceProfile& profile,
                                           int machineId, float nozzleSize,
                                           const QString& profileName) {
    return ProfileFile::update(path, [&](QSettings& s) {
        s.beginGroup(kCustomGroup);
        s.setValue("machineId", machineId);
        s.setValue("nozzleSize", nozzleSize);
        s.setValue("profileName", profileName);
        setMaterials(s, profile);
        s.endGroup();
        // Written after endGroup so the profile keys land at the top level, where getStdConfig
        // reads them.
        setStdConfig(s, profile);
    });
}

bool SliceProfileLoader::saveCustomProfielInfo(const QString& path,
                                               const CustomSliceProfile& profile) {
    return ProfileFile::update(path, [&](QSettings& s) {
        s.beginGroup(kCustomGroup);
        setMaterials(s, profile);
        s.endGroup();
    });
}

bool SliceProfileLoader::saveCustomProfielName(const QString& path, const QString& profileName) {
    return ProfileFile::update(path, [&](QSettings& s) {
        s.beginGroup(kCustomGroup);
        s.setValue("profileName", profileName);
        s.endGroup();
    });
}

QVariant SliceProfileLoader::toVariant(const SliceRangeCfgs& list) {
    QJsonArray array;
    for (const SliceRangeCfg& r : list) {
        // Each range becomes [first, last, value]. Example: {1, 5, 0.5} gives "[[1,5,0.5]]", the
        // shape toSliceRangeCfgs expects.
        array.append(QJsonArray{r.first, r.last, double(r.value)});
    }
    return compactText(array);
}

QVariant SliceProfileLoader::toVariant(const LayerIdxValues& list) {
    QJsonArray array;
    for (const auto& [layer, value] : list) {
        // Each pair becomes [layer, value], matching the two-entry tuples toLayerIdxValues reads.
        array.append(QJsonArray{layer, double(value)});
    }
    return compactText(array);
}

QVariant SliceProfileLoader::toVariant(const LayerIdxs& list) {
    QJsonArray array;
    for (int layer : list) {
        array.append(layer);
    }
    return compactText(array);
}

void SliceProfileLoader::toSliceRangeCfgs(const QVariant& text, SliceRangeCfgs& target) {
    decodeList(text, target, [](const QJsonValue& e) -> std::optional<SliceRangeCfg> {
        // Each element must be a three-entry array whose first two entries convert as layers and
        // whose third converts as a value.
        const std::optional<QJsonArray> t = tuple(e, 3);
        if (!t) {
            return std::nullopt;
        }
        const std::optional<int> first = toLayer(t->at(0)), last = toLayer(t->at(1));
        const std::optional<float> value = toValue(t->at(2));
        if (!first || !last || !value) {
            return std::nullopt;
        }
        return SliceRangeCfg{*first, *last, *value};
    });
}

void SliceProfileLoader::toLayerIdxValues(const QVariant& text, LayerIdxValues& target) {
    decodeList(text, target, [](const QJsonValue& e) -> std::optional<std::pair<int, float>> {
        // Each element must be a two-entry array of a layer and a value.
        const std::optional<QJsonArray> t = tuple(e, 2);
        if (!t) {
            return std::nullopt;
        }
        const std::optional<int> layer = toLayer(t->at(0));
        const std::optional<float> value = toValue(t->at(1));
        if (!layer || !value) {
            return std::nullopt;
        }
        return std::make_pair(*layer, *value);
    });
}

void SliceProfileLoader::toLayerIdxs(const QVariant& text, LayerIdxs& target) {
    // toLayer already returns an optional int, so it serves directly as the converter.
    decodeList(text, target, toLayer);
}
