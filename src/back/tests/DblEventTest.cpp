/*
 * Tests DblEvent as a flag that threads can block on until it holds a chosen value. A wait for the
 * value already held returns at once, and a change wakes only the waiters for the new value. A set
 * racing with a waiting thread, over 200 rounds, must never leave that thread blocked.
 */
#include "src/back/DblEvent.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <climits>
#include <thread>

TEST(DblEvent, WaitReturnsAtOnceWhenTheValueIsThere) {
    DblEvent busy(false);
    busy.waitFlse(ULONG_MAX);
    busy.set(true);
    busy.waitTrue(ULONG_MAX);
    EXPECT_TRUE(busy.get());
}

// Each direction wakes only its own waiters: the worker waits for work, the
// caller of waitTask for the end.
TEST(DblEvent, EachChangeWakesTheWaitersOfTheNewValue) {
    DblEvent busy(false);
    std::atomic<bool> woke{false};
    std::thread worker([&] {
        busy.waitTrue(ULONG_MAX);
        woke = true;
    });
    // The 20 ms sleep gives the worker time to block before the value changes, so the wake-up path
    // is most likely exercised.
    QThread::msleep(20);
    EXPECT_FALSE(woke.load());
    busy.set(true);
    worker.join();
    EXPECT_TRUE(woke.load());

    woke = false;
    std::thread caller([&] {
        busy.waitFlse(ULONG_MAX);
        woke = true;
    });
    QThread::msleep(20);
    busy.set(true); // no change: nobody wakes
    QThread::msleep(20);
    EXPECT_FALSE(woke.load());
    busy.set(false);
    caller.join();
    EXPECT_TRUE(woke.load());
}

TEST(DblEvent, NoLostWakeUps) {
    for (int round = 0; round < 200; ++round) {
        DblEvent busy(true);
        std::thread caller([&] {
            while (busy.get()) {
                busy.waitFlse(ULONG_MAX);
            }
        });
        busy.set(false);
        caller.join();
    }
}
