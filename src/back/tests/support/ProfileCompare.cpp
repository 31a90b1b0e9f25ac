/*
 * Builds a test profile in which each keyed member moves off its default, and compares two
 * profiles bit for bit. Both functions walk sliceProfileKeys() and visit each key's member pointer
 * with a generic lambda that picks a branch by member type at compile time. shiftedProfile keeps
 * every number the loader's inReadRange accepts, so a profile that is written and read back can be
 * checked with sameBits.
 */
#include "support/ProfileCompare.h"

#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"

#include <cstring>
#include <type_traits>

namespace {

// Compares representations, not values: 0.0f and -0.0f differ, while a NaN matches a NaN with the
// same bits.
bool sameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Lists match only at equal length, with every entry equal in first, last and the bits of its
// value.
bool sameList(const SliceRangeCfgs& a, const SliceRangeCfgs& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].last != b[i].last ||
            !sameFloat(a[i].value, b[i].value)) {
            return false;
        }
    }
    return true;
}

bool sameList(const LayerIdxValues& a, const LayerIdxValues& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || !sameFloat(a[i].second, b[i].second)) {
            return false;
        }
    }
    return true;
}

// Plain list equality suffices here.
bool sameList(const LayerIdxs& a, const LayerIdxs& b) {
    return a == b;
}

} // namespace

SliceProfile shiftedProfile() {
    SliceProfile p;
    // step grows by 0.5 before each float key, so successive float keys move by 1.75, 2.25, 2.75
    // and so on, and no two move by the same amount.
    float step = 1.25f;
    int index = 0;
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        ++index;
        // Within the range a reader takes.
        const bool fixedHigh = k.hasRange() && k.bound == ProfileBound::Fixed;
        const auto fits = [&](double v) { return SliceProfileLoader::inReadRange(k, v); };
        std::visit(
            [&](auto member) {
                // For ints, a fixed range steps to the next choice and wraps: with low 0, high 2
                // and value 2 the result is 0 + (2 - 0 + 1) % 3 = 0; any other int gains 7.
                auto& value = p.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, float>) {
                    // Tries upward first, then downward: a default of 1.0 with a shift of 1.75
                    // becomes 2.75 if the reader accepts that, otherwise -0.75.
                    const float shift = (step += 0.5f);
                    if (fits(value + shift)) {
                        value += shift;
                    } else if (fits(value - shift)) {
                        value -= shift;
                    } else {
                        // A narrow range: a point of it no other key takes.
                        const float at = k.low + (k.high - k.low) * (0.3f + 0.001f * index);
                        value = at != value ? at : k.low + (k.high - k.low) * 0.9f;
                    }
                } else if constexpr (std::is_same_v<T, int>) {
                    // Another choice when the choices are fixed.
                    value = fixedHigh && k.high > k.low
                                ? int(k.low) + (value - int(k.low) + 1) % (int(k.high - k.low) + 1)
                                : value + 7;
                } else if constexpr (std::is_same_v<T, bool>) {
                    value = !value;
                } else if constexpr (std::is_same_v<T, SliceRangeCfgs>) {
                    value = {{3, 9, 0.3f}};
                } else if constexpr (std::is_same_v<T, LayerIdxValues>) {
                    value = {{4, 0.7f}};
                } else {
                    value = {11};
                }
            },
            k.member);
    }
    // This member has no key, so it is set here by hand and compared on its own in sameBits.
    p.supportLineReduceSpeed = 0;
    return p;
}

::testing::AssertionResult sameBits(const SliceProfile& a, const SliceProfile& b) {
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        // Floats are compared by bits, other arithmetic members such as int and bool with ==, and
        // the remaining list types through the sameList overloads.
        const bool same = std::visit(
            [&](auto member) {
                const auto& x = a.*member;
                const auto& y = b.*member;
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, float>) {
                    return sameFloat(x, y);
                } else if constexpr (std::is_arithmetic_v<T>) {
                    return x == y;
                } else {
                    return sameList(x, y);
                }
            },
            k.member);
        if (!same) {
            // Stops at the first difference, so a failure names one key only.
            return ::testing::AssertionFailure() << "key " << k.key << " differs";
        }
    }
    if (!sameFloat(a.supportLineReduceSpeed, b.supportLineReduceSpeed)) {
        return ::testing::AssertionFailure() << "supportLineReduceSpeed differs";
    }
    return ::testing::AssertionSuccess();
}
