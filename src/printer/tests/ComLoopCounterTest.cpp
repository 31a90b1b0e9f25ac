// The failure limits of the connection loop.
#include "src/printer/ComLoopCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds the codes and writes one letter per verdict: g go, r reconnect, e end.
std::string run(bool usb, const std::vector<int>& codes) {
    // A fresh counter for each run, so no case carries failures or rejected replies over from
    // another; the flag picks the USB or the network limits.
    ComLoopCounter counter(usb);
    std::string out;
    // The verdict of next indexes the literal "gre", so 0 writes g, 1 writes r and 2 writes e, one
    // letter for each code fed.
    for (int code : codes)
        out += "gre"[counter.next(code)];
    return out;
}

// Trace of the network case: seven failures give "gggrrre", that is three goes, three reconnects,
// then the end at the seventh.
TEST(ComLoopCounter, LimitsOfFailuresAndRejectedReplies) {
    const struct {
        const char* what;
        bool usb;
        std::vector<int> codes;
        const char* verdicts;
    } cases[] = {
        {"usb ends at its fourth failure", true, std::vector<int>(4, 9), "ggge"},
        {"network reconnects three times", false, std::vector<int>(7, 9), "gggrrre"},
        {"a success resets the failures",
         false,
         {9, 9, 9, 9, 0, 9, 9, 9, 9, 10, 10, 10},
         "gggrggggrrre"},
        {"a cancelled upload resets them too", true, {9, 9, 9, 15, 9, 9, 9, 9}, "ggggggge"},
        {"ten rejected replies pass, the eleventh ends", false, std::vector<int>(11, 13),
         "gggggggggge"},
        {"a rejected reply clears the failures", true, {9, 9, 9, 13, 9, 9, 9, 9}, "ggggggge"},
        {"failures do not clear the rejected replies",
         true,
         {13, 13, 13, 13, 13, 9, 13, 13, 13, 13, 13, 13},
         "ggggggggggge"},
        {"a success clears the rejected replies",
         false,
         {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 0, 13},
         "gggggggggggg"},
    };
    // A mismatch is reported with the case's what text, and the loop goes on to the remaining
    // cases.
    for (const auto& c : cases)
        EXPECT_EQ(run(c.usb, c.codes), c.verdicts) << c.what;
}

} // namespace
