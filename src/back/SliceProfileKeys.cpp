/*
 * Builds the table of profile keys once from the QX_SLICE_PROFILE_KEYS rows and finds rows by
 * name. Each row's bounds pass through makeKey: a plain number becomes a fixed upper end, a named
 * machine limit becomes a range whose top upper() takes from a DatMachine and nozzle size, and
 * kNone becomes an open range. sliceProfileKeys owns the vector for the program's life, and the
 * name index holds pointers into it.
 */
#include "src/back/SliceProfileKeys.h"

#include "src/back/DatMachine.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// The bounds a row may name; a plain number is a fixed bound.
struct Bound {
    float value;
    ProfileBound kind;
    // Both constructors are implicit, so a table row can give either bound as a plain number or as
    // one of the k constants below.
    constexpr Bound(double v) : value(float(v)), kind(ProfileBound::Fixed) {}
    constexpr Bound(ProfileBound k) : value(0), kind(k) {}
};

constexpr Bound kNone = ProfileBound::None;
constexpr Bound kExtruderTemp = ProfileBound::ExtruderTemp;
constexpr Bound kPlatformTemp = ProfileBound::PlatformTemp;
constexpr Bound kChamberTemp = ProfileBound::ChamberTemp;
constexpr Bound kSpeed = ProfileBound::Speed;
constexpr Bound kTravelSpeed = ProfileBound::TravelSpeed;
constexpr Bound kOuterShellSpeed = ProfileBound::OuterShellSpeed;
constexpr Bound kInnerShellSpeed = ProfileBound::InnerShellSpeed;
constexpr Bound kNozzle = ProfileBound::Nozzle;

SliceProfileKey makeKey(const char* key, ProfileKind kind, SliceProfileKey::Member member,
                        double def, Bound low, Bound high) {
    // A kNone upper bound overrides whatever low bound the row gives: the row gets the open range
    // of minus to plus float max.
    if (high.kind == ProfileBound::None) {
        return {key,
                kind,
                member,
                def,
                -std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max(),
                ProfileBound::None};
    }
    // For a machine bound high.value is 0 and upper() supplies the real top. A low bound given as
    // a ProfileBound also reads as 0, and its kind is dropped. Example: low 0, high kSpeed gives
    // low 0, high 0, bound Speed.
    return {key, kind, member, def, low.value, high.value, high.kind};
}

std::vector<SliceProfileKey> buildKeys() {
    std::vector<SliceProfileKey> keys;
#define QX_PROFILE_KEY_ROW(kind, name, def, low, high)                                             \
    keys.push_back(makeKey(#name, ProfileKind::kind, &SliceProfile::name, def, low, high));
    // Rows are pushed in macro order, which is the order sliceProfileKeys reports and the loaders
    // walk.
    QX_SLICE_PROFILE_KEYS(QX_PROFILE_KEY_ROW)
#undef QX_PROFILE_KEY_ROW
    return keys;
}

} // namespace

float SliceProfileKey::upper(const DatMachine& machine, float nozzle) const {
    switch (bound) {
    case ProfileBound::Fixed:
    case ProfileBound::None:
        return high;
    case ProfileBound::ExtruderTemp:
        return machine.maxExtruderTemp;
    case ProfileBound::PlatformTemp:
        return machine.maxPlatformTemp;
    case ProfileBound::ChamberTemp:
        return machine.maxChamberTemp;
    case ProfileBound::Speed:
        return machine.maxSpeed;
    case ProfileBound::TravelSpeed:
        return machine.maxTravelSpeed;
    case ProfileBound::OuterShellSpeed:
        return machine.maxOuterShellSpeed;
    case ProfileBound::InnerShellSpeed:
        return machine.maxInnerShellSpeed;
    case ProfileBound::Nozzle:
        // Example: nozzle 0.25 gives 0.4, and nozzle 0.6 gives 0.6.
        return std::max(0.4f, nozzle);
    }
    // Reached only for a bound value outside the named enumerators.
    return high;
}

const std::vector<SliceProfileKey>& sliceProfileKeys() {
    static const std::vector<SliceProfileKey> keys = buildKeys();
    return keys;
}

const SliceProfileKey* findSliceProfileKey(const QString& key) {
    // Built on first call from the static vector, which never changes afterwards, so the stored
    // row pointers stay valid. If two rows shared a name, insert would keep the later row.
    static const QHash<QString, const SliceProfileKey*> index = [] {
        QHash<QString, const SliceProfileKey*> h;
        for (const SliceProfileKey& k : sliceProfileKeys()) {
            h.insert(QString::fromLatin1(k.key), &k);
        }
        return h;
    }();
    return index.value(key, nullptr);
}
