/*
 * Exercises Singleton<T>::instance() through three fixtures that each derive from Singleton of
 * themselves: one counts constructions while threads race, one calls its own accessor from its
 * constructor, and one throws on its first construction. Their static counters are never reset, so
 * each test reads them as left by its own calls.
 */
#include "src/back/Singleton.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct Counted : Singleton<Counted> {
    // Atomic because, were construction not serialised, several threads could run the constructor
    // at once.
    static inline std::atomic<int> made{0};
    Counted() {
        ++made;
        // Hold the constructor long enough that racing threads overlap it.
        QThread::msleep(50);
    }
};

struct ReEntrant : Singleton<ReEntrant> {
    ReEntrant* seenInside = nullptr;
    // Records what the accessor returns while construction is still under way; the test requires
    // this to be the finished object.
    ReEntrant() { seenInside = Singleton<ReEntrant>::instance(); }
};

struct FailsOnce : Singleton<FailsOnce> {
    static inline int attempts = 0;
    FailsOnce() {
        // Only the first construction throws; every later one succeeds, so a retry is visible.
        if (++attempts == 1) {
            throw std::runtime_error("invalid profile data.");
        }
    }
};

} // namespace

TEST(Singleton, RacingThreadsGetOneFullyBuiltInstance) {
    std::vector<Counted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes only its own slot, so the threads share no written element.
        threads.emplace_back([&seen, i] { seen[i] = Singleton<Counted>::instance(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    // Eight concurrent callers, yet one construction and one pointer.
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
    // Two attempts prove the failed construction cached nothing and the second call built the
    // object anew.
    EXPECT_EQ(FailsOnce::attempts, 2);
    EXPECT_EQ(Singleton<FailsOnce>::instance(), second);
}
