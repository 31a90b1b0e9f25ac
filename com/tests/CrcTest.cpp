/*
 * Checks the CRC helpers against the standard check input "123456789". It also checks that a
 * CRC-32 can be continued across split data, and that the link's file CRC matches one computed
 * over the same bytes in memory.
 */
#include "com/src/Crc.h"
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

namespace {

const char kCheck[] = "123456789";

TEST(Crc, MatchesThePublishedCheckValues) {
    EXPECT_EQ(com::crc32(kCheck, 9), 0xCBF43926u);
    EXPECT_EQ(com::crc8_maxim(kCheck, 9), 0xA1);
}

TEST(Crc, ContinuesOverPieces) {
    // Splitting the nine bytes as 4 then 5 must give the one-pass value, so crc32_update continues
    // from the running CRC instead of restarting.
    EXPECT_EQ(com::crc32_update(com::crc32(kCheck, 4), kCheck + 4, 5), 0xCBF43926u);
}

TEST(Crc, ChecksAWholeFileThroughTheLink) {
    comtest::TempDir dir;
    // 12305 bytes is not a multiple of 4096, so the file ends in a short last piece.
    const std::string bytes = comtest::pattern(3 * 4096 + 17);
    comtest::writeFile(dir.file("fw.bin"), bytes);
    // No opener and no argument are given; only CRC methods are called, so no connection is made.
    com::ComSocket link(nullptr, nullptr, "", false);
    unsigned int crc = 0;
    ASSERT_TRUE(link.check_crc32(dir.file("fw.bin"), crc));
    EXPECT_EQ(crc, com::crc32(bytes.data(), bytes.size()));
    EXPECT_EQ(link.crc32(kCheck, 9), 0xCBF43926u);
    // A zero length yields 0.
    EXPECT_EQ(link.crc32(kCheck, 0), 0u);
    EXPECT_FALSE(link.check_crc32(dir.file("missing.bin"), crc));
}

} // namespace
