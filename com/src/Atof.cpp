/*
 * Parses the numbers in printer replies by hand, independent of the locale. Both readers share
 * readSign for white space and sign, then add up digits: Atof in a double with an optional
 * fraction and a clamped decimal exponent, Atoi in a long long clamped to the range of int before
 * the sign is applied.
 */
#include "com/src/Atof.h"

#include <climits>

namespace com {

namespace {

bool isBlank(char c) {
    // Blank means space or tab through carriage return: tab, LF, VT, FF and CR.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips white space and reads a sign; returns true for "-".
bool readSign(const char*& p) {
    while (isBlank(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    return negative;
}

} // namespace

float Atof(const char* text) {
    if (!text)
        return 0.0f;
    const char* p = text;
    const bool negative = readSign(p);
    double value = 0.0;
    bool anyDigit = false;
    for (; isDigit(*p); ++p) {
        value = value * 10.0 + (*p - '0');
        anyDigit = true;
    }
    if (*p == '.') {
        double weight = 1.0;
        for (++p; isDigit(*p); ++p) {
            weight *= 0.1;
            value += (*p - '0') * weight;
            anyDigit = true;
        }
    }
    // A lone sign or a lone "." ends here with 0, before any exponent is looked at.
    if (!anyDigit)
        return 0.0f;
    if (*p == 'e' || *p == 'E') {
        ++p;
        const bool negExp = *p == '-';
        if (*p == '+' || *p == '-')
            ++p;
        int exponent = 0;
        // A clamped exponent still multiplies step by step, so "1e999" gives 1e127, which is
        // infinity as a float.
        const int limit = negExp ? 128 : 127;
        for (; isDigit(*p); ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > limit)
                exponent = limit;
        }
        for (int i = 0; i < exponent; ++i)
            value *= negExp ? 0.1 : 10.0;
    }
    return static_cast<float>(negative ? -value : value);
}

int Atoi(const char* text) {
    if (!text)
        return 0;
    const char* p = text;
    const bool negative = readSign(p);
    long long value = 0;
    // A negative limit of 2147483648 lets "-2147483648" and "-99999999999" both end as INT_MIN
    // after negation.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; isDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > limit)
            value = limit;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace com
