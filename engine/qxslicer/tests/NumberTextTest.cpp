// The numbers of the G-code: written and read back by their short ways with
// the very digits and values of the standard library's general ones.

#include "engine/qxslicer/src/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

using namespace qxslicer;

namespace {

// The writing by std::to_chars alone, as the slicer program wrote every
// number before it had a short way.
std::string generalText(double value, int decimals) {
    std::string text;
    numbertext::appendGeneral(text, value, decimals);
    return text;
}

std::string shortText(double value, int decimals) {
    std::string text;
    appendNumber(text, value, decimals);
    return text;
}

// Values where a shortcut goes wrong: zeros of either sign, ties between two
// decimals that are exact in binary and ties that only look so, the last
// digits before and past a double's precision, the edges of the short way.
std::vector<double> trickyValues() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  2.5,
                                  0.125,
                                  0.375,
                                  -0.0625,
                                  0.0005,
                                  -0.0005,
                                  0.00049999999999999,
                                  1.0005,
                                  2.675,
                                  1.45,
                                  -1.45,
                                  0.1,
                                  0.2,
                                  0.3,
                                  123.456,
                                  -123.456,
                                  99.9995,
                                  99.99949999,
                                  9.99999999,
                                  0.999999,
                                  1e-9,
                                  -1e-9,
                                  5e-324,
                                  -5e-324,
                                  2.2250738585072014e-308,
                                  1099511627775.9999,
                                  1099511627776.0,
                                  -1099511627776.5,
                                  4503599627370495.5,
                                  9007199254740993.0,
                                  1e20,
                                  -1e40,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // Exact binary ties at every decimal the G-code writes, either sign.
    for (int n = 1; n <= 12; ++n) {
        for (int k = 1; k < 40; k += 2) {
            values.push_back(std::ldexp(k, -n));
            values.push_back(-std::ldexp(k, -n) - 17.0);
        }
    }
    return values;
}

TEST(NumberText, ShortWritingGivesTheGeneralDigits) {
    std::vector<double> values = trickyValues();
    // And a spread of coordinates, speeds and extrusions: uniform and over
    // many magnitudes, with their neighbouring doubles.
    std::mt19937_64 random(135);
    std::uniform_real_distribution<double> plate(-500.0, 500.0);
    std::uniform_real_distribution<double> magnitude(-12.0, 13.0);
    for (int i = 0; i < 20000; ++i) {
        const double v = i % 2 == 0 ? plate(random) : std::pow(10.0, magnitude(random));
        values.insert(values.end(), {v, std::nextafter(v, 1e300), std::nextafter(v, -1e300)});
        // Decimals written at 1 to 5 places, and the doubles beside them.
        const double written = std::round(v * 1e5) / 1e5;
        values.insert(values.end(), {written, std::nextafter(written, 1e300),
                                     std::nextafter(written, -1e300), written + 5e-6});
    }
    for (double value : values) {
        for (int decimals = 0; decimals <= 9; ++decimals) {
            ASSERT_EQ(shortText(value, decimals), generalText(value, decimals))
                << "value " << std::hexfloat << value << ", " << decimals << " decimals";
        }
    }
}

// Values too large for the usual buffer are written whole, as printf writes
// them, not cut or read from past its end.
TEST(NumberText, HugeValuesAreWrittenWhole) {
    for (double value : {1e55, -1e55, 1e200, -1.5e300, std::numeric_limits<double>::max(),
                         -std::numeric_limits<double>::max()}) {
        for (int decimals : {0, 3, 9}) {
            char expected[400];
            std::snprintf(expected, sizeof(expected), "%.0f", value);
            EXPECT_EQ(shortText(value, decimals), expected)
                << "value " << value << ", " << decimals << " decimals";
        }
    }
}

TEST(NumberText, ShortReadingGivesTheGeneralValues) {
    std::vector<std::string> texts = {
        "0", "-0", "0.000", "-0.000", "12", "12.", ".5", "-.5", "007.250", "1.45", "2.675", "0.1",
        "0.30000000000000004", "123456789012345", "1234567890123456", "999999999999999",
        "9007199254740993", "0.000000000000001", "-0.00000000000000049", "1e5", "1.5E-3", "-2e",
        "inf", "-inf", "nan", "", "-", ".", "-.", "..5", "1.2.3", "--1", "12abc", "X12", "+5",
        "0x1p3", " 5", "5 ",
        // A long word of digits.
        std::string(400, '9'), "0." + std::string(400, '3'), std::string(300, '0') + "1.5"};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> plate(-500.0, 500.0);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        appendNumber(text, plate(random), 1 + i % 5);
        texts.push_back(text);
        // Its digits cut and with more of them, to the edge of 15 digits and past it.
        texts.push_back(text + std::to_string(i % 1000));
        texts.push_back(text.substr(0, text.size() / 2));
    }
    for (const std::string& text : texts) {
        const char* first = text.data();
        const char* last = text.data() + text.size();
        double general = -1.0;
        const bool read = std::from_chars(first, last, general).ec == std::errc();
        double value = -1.0;
        ASSERT_EQ(readNumber(first, last, value), read) << '"' << text << '"';
        if (read) {
            if (std::isnan(general)) {
                EXPECT_TRUE(std::isnan(value)) << '"' << text << '"';
                continue;
            }
            // The same double, down to the sign of a zero.
            ASSERT_EQ(std::signbit(value), std::signbit(general)) << '"' << text << '"';
            ASSERT_EQ(value, general) << '"' << text << '"';
        }
    }
}

} // namespace
