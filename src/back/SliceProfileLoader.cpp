#include "src/back/SliceProfileLoader.h"

#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// Keys that older profiles may lack: when absent they take the value just read
// for their counterpart instead of their own previous value.
const QHash<QString, QString>& fallbackKeys() {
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

float floatMember(const SliceProfile& profile, const QString& key) {
    const SliceProfileKey* k = findSliceProfileKey(key);
    return profile.*std::get<float SliceProfile::*>(k->member);
}

// One entry of a list text, converted as the settings store would: numbers,
// booleans and numeric strings pass, anything else fails the whole text.
std::optional<int> toLayer(const QJsonValue& v) {
    if (v.isDouble()) {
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
        const int i = v.toString().toInt(&ok);
        return ok ? std::optional<int>(i) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> toValue(const QJsonValue& v) {
    if (v.isDouble()) {
        return float(v.toDouble());
    }
    if (v.isBool()) {
        return v.toBool() ? 1.0f : 0.0f;
    }
    if (v.isString()) {
        bool ok = false;
        const float f = v.toString().toFloat(&ok);
        return ok ? std::optional<float>(f) : std::nullopt;
    }
    return std::nullopt;
}

// The elements of a list text: an array gives its elements, an object none;
// anything that does not parse gives nothing at all.
std::optional<QJsonArray> listElements(const QVariant& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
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
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

bool SliceProfileLoader::loadStdProfile(const QByteArray& text, SliceProfile& profile) {
    const QMap<QString, QVariant> keys = parseIniText(text);
    getStdConfig([&](const QString& key) { return keys.value(key); }, profile);
    return true;
}

QMap<QString, QVariant> SliceProfileLoader::parseIniText(const QByteArray& text) {
    QMap<QString, QVariant> keys;
    for (QByteArray bytes : text.split('\n')) {
        bytes = bytes.trimmed();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0) {
            bytes.truncate(nul);
        }
        const QString line = QString::fromUtf8(bytes);
        if (line.size() < 3) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            continue; // every section reads into the one key map
        }
        const int eq = line.indexOf('=');
        if (eq <= 0 || eq == line.size() - 1) {
            continue;
        }
        keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

void SliceProfileLoader::getStdConfig(const KeySource& source, SliceProfile& profile) {
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        const QString key = QString::fromLatin1(k.key);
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
                    if (value.isValid()) {
                        target = value.toFloat();
                    } else if (auto fb = fallbackKeys().constFind(key);
                               fb != fallbackKeys().constEnd()) {
                        target = floatMember(profile, *fb);
                    }
                } else if constexpr (std::is_same_v<T, int>) {
                    if (value.isValid()) {
                        target = value.toInt();
                    }
                } else if constexpr (std::is_same_v<T, bool>) {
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

QVariant SliceProfileLoader::toVariant(const SliceRangeCfgs& list) {
    QJsonArray array;
    for (const SliceRangeCfg& r : list) {
        array.append(QJsonArray{r.first, r.last, double(r.value)});
    }
    return compactText(array);
}

QVariant SliceProfileLoader::toVariant(const LayerIdxValues& list) {
    QJsonArray array;
    for (const auto& [layer, value] : list) {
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
    decodeList(text, target, toLayer);
}
