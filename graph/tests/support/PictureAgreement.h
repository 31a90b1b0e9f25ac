#pragma once

// How far two RGBA pictures of one view agree, read back from two ways of
// drawing it on a black background. Header only: the preview bench counts
// with it too.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace graphtest {

struct PictureAgreement {
    size_t either = 0;    // pixels either picture covers
    size_t both = 0;      // of those, the pixels both cover
    size_t sameShade = 0; // of these, those whose colours differ by at most 8 levels

    double covered() const { return either ? double(both) / double(either) : 0.0; }
    double shaded() const { return both ? double(sameShade) / double(both) : 0.0; }
};

inline PictureAgreement comparePictures(const std::vector<unsigned char>& a,
                                        const std::vector<unsigned char>& b) {
    PictureAgreement result;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        const bool inA = a[i] || a[i + 1] || a[i + 2];
        const bool inB = b[i] || b[i + 1] || b[i + 2];
        result.both += inA && inB;
        result.either += inA || inB;
        if (inA && inB) {
            int distance = 0;
            for (int c = 0; c < 3; ++c)
                distance = std::max(distance, std::abs(int(a[i + c]) - int(b[i + c])));
            result.sameShade += distance <= 8;
        }
    }
    return result;
}

} // namespace graphtest
