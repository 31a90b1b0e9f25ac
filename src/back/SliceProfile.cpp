/*
 * Sets a SliceProfile to its defaults and compares two of them by walking the key table instead of
 * naming members: each row's member pointer is visited, and the member's type picks how it is set
 * or compared.
 */
#include "src/back/SliceProfile.h"

#include "src/back/SliceProfileKeys.h"

#include <type_traits>

// supportLineReduceSpeed has no key row, so the loop never touches it; it starts at 1 here.
SliceProfile::SliceProfile() : supportLineReduceSpeed(1) {
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        std::visit(
            [&](auto member) {
                auto& value = this->*member;
                using T = std::decay_t<decltype(value)>;
                // Bool is tested first because it is also arithmetic; it takes whether the default
                // is non-zero.
                if constexpr (std::is_same_v<T, bool>) {
                    value = k.def != 0;
                } else if constexpr (std::is_arithmetic_v<T>) {
                    value = T(k.def);
                } else {
                    // Each remaining member is one of the list types and starts empty, whatever
                    // its row's default.
                    value.clear();
                }
            },
            k.member);
    }
}

bool SliceProfile::isEqualRangeCfgs(const SliceRangeCfgs& a, const SliceRangeCfgs& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact comparison on purpose: the dialogs ask whether a list changed at
        // all, and a NaN counts as a change.
        if (a[i].first != b[i].first || a[i].last != b[i].last || !(a[i].value == b[i].value)) {
            return false;
        }
    }
    return true;
}

bool SliceProfile::isEqualSettings(const SliceProfile& a, const SliceProfile& b) {
    // Members outside the table, such as supportLineReduceSpeed or a custom profile's materials,
    // never make two profiles differ.
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        const bool same = std::visit(
            [&](auto member) {
                const auto& x = a.*member;
                const auto& y = b.*member;
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, SliceRangeCfgs>) {
                    return isEqualRangeCfgs(x, y);
                } else {
                    return x == y;
                }
            },
            k.member);
        if (!same) {
            return false;
        }
    }
    return true;
}
