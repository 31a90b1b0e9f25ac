#include "src/back/WaitEvent.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <climits>
#include <thread>

TEST(WaitEvent, ReturnsAtOnceWhenTrueAndTimesOutWhenNobodySetsIt) {
    WaitEvent ready(true);
    EXPECT_TRUE(ready.waitTrue(0));

    WaitEvent idle(false);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(idle.waitTrue(10));
    EXPECT_GE(timer.elapsed(), 9);
    EXPECT_FALSE(idle.get());
}

TEST(WaitEvent, SettingTrueWakesAWaiterWithoutLimitAndFalseDoesNot) {
    WaitEvent event(false);
    std::atomic<int> result{-1};
    std::thread waiter([&] { result = event.waitTrue(ULONG_MAX) ? 1 : 0; });
    QThread::msleep(20);
    event.set(false);
    QThread::msleep(20);
    EXPECT_EQ(result.load(), -1) << "set(false) woke the waiter";
    event.set(true);
    waiter.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_TRUE(event.get());
}

// The wake-up must not be lost between a waiter's look at the value and its
// wait: many rounds of set and wait, each waiter without a time limit.
TEST(WaitEvent, NoLostWakeUps) {
    for (int round = 0; round < 200; ++round) {
        WaitEvent event(false);
        std::thread waiter([&] {
            while (!event.waitTrue(ULONG_MAX)) {
            }
        });
        event.set(true);
        waiter.join();
    }
}
