/*
 * Exercises the Singleton base through small derived structs, one per test, whose static counters
 * record how often the shared instance is built, destroyed or checked. The tests cover racing
 * first access, a constructor that asks for its own instance, a throwing constructor,
 * resetForTests, destruction at exit and the per-access checkAccess hook. The counters are static
 * and never reset, so each expectation holds only for the first run of its test in a process.
 */
#include "qxmesh/src/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using qxmesh::Singleton;

struct Counted : Singleton<Counted> {
    // Counts constructor runs across all threads; the racing test expects exactly one.
    static inline std::atomic<int> made{0};
    Counted() {
        ++made;
        // Hold the constructor long enough that racing threads overlap it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

struct ReEntrant : Singleton<ReEntrant> {
    ReEntrant* seenInside = nullptr;
    // Asks for its own instance while still being built; the test expects the same pointer the
    // outer call returns.
    ReEntrant() { seenInside = Singleton<ReEntrant>::instance(); }
};

struct FailsOnce : Singleton<FailsOnce> {
    static inline int attempts = 0;
    FailsOnce() {
        // Only the first construction throws, so the second instance() call is expected to succeed
        // and leave attempts at 2.
        if (++attempts == 1) {
            throw std::runtime_error("invalid profile data.");
        }
    }
};

struct Fresh : Singleton<Fresh> {
    static inline int made = 0;
    static inline int destroyed = 0;
    // Numbered from 1 in construction order, so a rebuilt instance shows serial 2.
    int serial = ++made;
    ~Fresh() { ++destroyed; }
};

// Stands for an instance that holds something outside the process: its
// destructor is the only place the mark is given up.
struct Marked : Singleton<Marked> {
    // Opts this type into destruction at exit, which the exit test sees through the destructor's
    // stderr line.
    static constexpr bool kDestroyAtExit = true;
    ~Marked() {
        std::fputs("mark given up\n", stderr);
        std::fflush(stderr);
    }
};

struct Checked : Singleton<Checked> {
    static inline int checks = 0;
    void checkAccess() const { ++checks; }
};

} // namespace

TEST(Singleton, RacingThreadsGetOneFullyBuiltInstance) {
    std::vector<Counted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = Singleton<Counted>::instance(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(Counted::made.load(), 1);
    for (Counted* p : seen) {
        EXPECT_EQ(p, seen[0]);
    }
}

TEST(Singleton, ConstructorCallingItsOwnAccessorGetsItselfWithoutDeadlock) {
    ReEntrant* r = Singleton<ReEntrant>::instance();
    EXPECT_EQ(r->seenInside, r);
    EXPECT_EQ(Singleton<ReEntrant>::instance(), r);
}

TEST(Singleton, ThrowingConstructorLeavesNothingAndTheNextCallRetries) {
    EXPECT_THROW(Singleton<FailsOnce>::instance(), std::runtime_error);
    FailsOnce* second = Singleton<FailsOnce>::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FailsOnce::attempts, 2);
    EXPECT_EQ(Singleton<FailsOnce>::instance(), second);
}

TEST(Singleton, ResetForTestsDestroysAndTheNextCallMakesAFreshOne) {
    Fresh* first = Singleton<Fresh>::instance();
    EXPECT_EQ(first->serial, 1);
    Singleton<Fresh>::resetForTests();
    EXPECT_EQ(Fresh::destroyed, 1);
    EXPECT_EQ(Singleton<Fresh>::instance()->serial, 2);
    // Making the new instance must not destroy anything further.
    EXPECT_EQ(Fresh::destroyed, 1);
}

TEST(Singleton, AnInstanceHoldingAnOutsideResourceIsDestroyedAtExit) {
    // The child process makes the instance and returns from main normally.
    EXPECT_EXIT(
        {
            Singleton<Marked>::instance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "mark given up");
}

TEST(Singleton, EveryAccessRunsTheClassCheck) {
    Checked* c = Singleton<Checked>::instance();
    // Read after the first call, so that call's own check is not counted; the next two calls must
    // add one each.
    const int before = Checked::checks;
    EXPECT_EQ(Singleton<Checked>::instance(), c);
    EXPECT_EQ(Singleton<Checked>::instance(), c);
    EXPECT_EQ(Checked::checks, before + 2);
}
