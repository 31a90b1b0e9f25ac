/*
 * Checks that Atof and Atoi read the number at the start of a reply value. Leading blanks are
 * skipped, and reading stops at the first character that cannot continue the number. Text with no
 * leading digits gives 0, a point is the decimal mark whatever the locale, and out-of-range
 * results are bounded instead of wrapped.
 */
#include "com/src/Atof.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

namespace {

struct NumberCase {
    const char* text;
    float value;
};

// "7e" gives 7 because an exponent marker without digits is not taken, while "e5" gives 0 because
// no digits come before the marker.
const NumberCase kNumbers[] = {
    {"  -12.375 C", -12.375f},
    {"+3", 3.0f},
    {"210/215", 210.0f},
    {"0.125", 0.125f},
    {"-.5", -0.5f},
    {"1.5e2", 150.0f},
    {"25E-1x", 2.5f},
    {"7e", 7.0f},
    {"abc", 0.0f},
    {"", 0.0f},
    {"-", 0.0f},
    {".", 0.0f},
    {"e5", 0.0f},
    {"\t\n 42", 42.0f},
};

TEST(Atof, ReadsTheNumberAtTheStartOfAReplyValue) {
    for (const NumberCase& c : kNumbers)
        EXPECT_FLOAT_EQ(com::Atof(c.text), c.value) << '"' << c.text << '"';
}

TEST(Atof, KeepsHugeExponentsWithinTheirRange) {
    EXPECT_TRUE(std::isinf(com::Atof("1e99999999999")));
    EXPECT_EQ(com::Atof("1e-99999999999"), 0.0f);
}

TEST(Atof, IgnoresACommaLocale) {
    comtest::CommaLocale comma;
    if (!comma.ok())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 1.5);
    // This proves the comma locale really formats numbers, so the checks below show Atof ignores
    // it; "3,5" gives 3 because the comma ends the number.
    ASSERT_STREQ(check, "1,5") << "the locale is not in force";
    EXPECT_FLOAT_EQ(com::Atof("  -12.5"), -12.5f);
    EXPECT_FLOAT_EQ(com::Atof("3,5"), 3.0f);
}

TEST(Atoi, SaturatesNumbersBeyondInt) {
    EXPECT_EQ(com::Atoi(" -42x"), -42);
    EXPECT_EQ(com::Atoi("none"), 0);
    EXPECT_EQ(com::Atoi("99999999999999999999"), INT_MAX);
    EXPECT_EQ(com::Atoi("-99999999999999999999"), INT_MIN);
    EXPECT_EQ(com::Atoi("-2147483648"), INT_MIN);
}

} // namespace
