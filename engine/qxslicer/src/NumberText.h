#pragma once

#include <charconv>
#include <string>

namespace qxslicer {

// A number as the slicer program writes it, in its G-code and in its
// reasons: fixed notation with at most `decimals` decimals, no trailing
// zeros and no "-0". Inline: the G-code writing calls it for every word.
inline void appendNumber(std::string& out, double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    char* end = result.ptr;
    if (decimals > 0) {
        while (end[-1] == '0') {
            --end;
        }
        if (end[-1] == '.') {
            --end;
        }
    }
    if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
        out += '0';
        return;
    }
    out.append(buffer, end);
}

} // namespace qxslicer
