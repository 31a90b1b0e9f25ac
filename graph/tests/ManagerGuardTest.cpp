/*
 * Checks that guardLoading and guardSaving pass a normal result through and turn each exception
 * that escapes the work into a result code plus one line on standard output. Only a logic_error is
 * worded differently by the two guards.
 */
#include "graph/src/ManagerGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// What each kind of escaping exception becomes at a manager's boundary: the
// result code and the line on standard output, in both wordings.
TEST(ManagerGuard, TurnsEachExceptionIntoItsCodeAndLine) {
    struct Case {
        const char* name;
        std::function<int()> work;
        int code;
        // Expected output of guardLoading (saving holds that of guardSaving); it is empty when the
        // work returns normally.
        const char* loading;
        const char* saving;
    };
    // The range_error case checks that a subclass of runtime_error gets the runtime_error code and
    // wording.
    const Case cases[] = {
        {"returns", [] { return 7; }, 7, "", ""},
        {"bad_alloc", []() -> int { throw std::bad_alloc(); }, 2, "Bad Alloc: std::bad_alloc\n",
         "Bad Alloc: std::bad_alloc\n"},
        {"runtime_error", []() -> int { throw std::runtime_error("broken"); }, 3,
         "Runtime Error: broken\n", "Runtime Error: broken\n"},
        {"runtime_error subclass", []() -> int { throw std::range_error("range"); }, 3,
         "Runtime Error: range\n", "Runtime Error: range\n"},
        {"logic_error", []() -> int { throw std::logic_error("wrong"); }, 3,
         "Unknown Error: wrong\n", "Exception: wrong\n"},
        {"not an exception", []() -> int { throw 42; }, 1, "Unknown Error!\n", "Unknown Error!\n"},
    };
    for (const Case& c : cases) {
        // Capture restarts before each guard, so each printed line is compared on its own and
        // nothing carries over between cases.
        testing::internal::CaptureStdout();
        EXPECT_EQ(graph::guardLoading(c.work), c.code) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.loading) << c.name;
        testing::internal::CaptureStdout();
        EXPECT_EQ(graph::guardSaving(c.work), c.code) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.saving) << c.name;
    }
}

} // namespace
