/*
 * Checks that get_time returns wall-clock milliseconds, from time()'s second up to two seconds
 * later.
 */
#include "com/src/GetTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(GetTime, CountsMillisecondsOfTheWallClock) {
    const long long before = static_cast<long long>(time(nullptr)) * 1000;
    const long long now = com::get_time();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 2000);
}

} // namespace
