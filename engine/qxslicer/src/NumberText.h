#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace qxslicer {

namespace numbertext {

// Powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr uint64_t kPowers[] = {1ull,      10ull,      100ull,      1000ull,      10000ull,
                                100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull};

// round(|value| x 10^decimals), ties to even, computed exactly from the
// binary value as std::to_chars rounds; false when the value is too large or
// not finite for this short way (|value| < 2^40, decimals <= 9, the result
// below 2^63).
inline bool scaledExactly(double value, int decimals, uint64_t& scaled) {
    const double size = std::fabs(value);
    if (decimals < 0 || decimals > 9 || !(size < 1099511627776.0) ||
        !(size * kExactPowers[decimals] < 9e18)) {
        return false;
    }
    if (size == 0.0) {
        scaled = 0;
        return true;
    }
    // size = mantissa x 2^-shift, from the double's fields.
    uint64_t bits = 0;
    std::memcpy(&bits, &size, sizeof(bits));
    const int field = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    int shift = 1074; // a subnormal's
    if (field > 0) {
        mantissa |= uint64_t(1) << 52;
        shift = 1075 - field; // >= 13: size < 2^40
    }
    const unsigned __int128 product =
        static_cast<unsigned __int128>(mantissa) * kPowers[decimals]; // < 2^83
    if (shift >= 100) {
        scaled = 0; // less than half of the last decimal
        return true;
    }
    uint64_t whole = static_cast<uint64_t>(product >> shift);
    const unsigned __int128 rest = product - (static_cast<unsigned __int128>(whole) << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1u) != 0)) {
        ++whole;
    }
    scaled = whole;
    return true;
}

// appendNumber by std::to_chars alone: any value. The usual ones fit a short
// buffer; a large one written in full (up to 309 digits before the point)
// gets a buffer of its size.
inline void appendGeneral(std::string& out, double value, int decimals) {
    char shortBuffer[64];
    std::string longBuffer;
    char* buffer = shortBuffer;
    auto result = std::to_chars(shortBuffer, shortBuffer + sizeof(shortBuffer), value,
                                std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        longBuffer.resize(std::numeric_limits<double>::max_exponent10 + 4 +
                          static_cast<size_t>(std::max(decimals, 0)));
        buffer = longBuffer.data();
        result = std::to_chars(buffer, buffer + longBuffer.size(), value, std::chars_format::fixed,
                               decimals);
    }
    char* end = result.ptr;
    if (decimals > 0 && std::isfinite(value)) {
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

} // namespace numbertext

// A number as the slicer program writes it, in its G-code and in its
// reasons: fixed notation with at most `decimals` decimals, no trailing
// zeros and no "-0". Inline: the G-code writing calls it for every word; the
// usual coordinates and speeds are written from their exact scaled integer,
// the same digits std::to_chars gives, without its general machinery.
inline void appendNumber(std::string& out, double value, int decimals) {
    char buffer[64];
    uint64_t scaled = 0;
    if (numbertext::scaledExactly(value, decimals, scaled)) {
        if (scaled == 0) {
            out += '0';
            return;
        }
        char* end = buffer + sizeof(buffer);
        char* begin = end;
        int place = 0;
        // The decimals from the last, those that are zeros at the end left out.
        bool trailing = true;
        for (; place < decimals; ++place) {
            const char digit = static_cast<char>('0' + scaled % 10);
            scaled /= 10;
            if (trailing && digit == '0') {
                continue;
            }
            trailing = false;
            *--begin = digit;
        }
        if (!trailing) {
            *--begin = '.';
        }
        do {
            *--begin = static_cast<char>('0' + scaled % 10);
            scaled /= 10;
        } while (scaled != 0);
        if (std::signbit(value)) {
            *--begin = '-';
        }
        out.append(begin, end);
        return;
    }
    numbertext::appendGeneral(out, value, decimals);
}

// Reads a number at [first, last) as std::from_chars does (general format,
// the nearest double; no leading '+'): true when a number begins there. A
// whole text of at most 15 digits with a point ("-12.345") is read as its
// digits over a power of ten, one division of exact values that rounds as
// from_chars does, without its general machinery.
inline bool readNumber(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    p += negative ? 1 : 0;
    uint64_t digits = 0;
    int count = 0;
    int decimals = -1;
    for (; p != last; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
            ++count;
            decimals += decimals >= 0 ? 1 : 0;
        } else if (*p == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    if (p == last && count > 0 && count <= 15) {
        const double size =
            static_cast<double>(digits) / numbertext::kExactPowers[decimals > 0 ? decimals : 0];
        value = negative ? -size : size;
        return true;
    }
    return std::from_chars(first, last, value).ec == std::errc();
}

} // namespace qxslicer
