// The command queue: service order, the duplicate rule and the paced pop.
#include "src/printer/ComCmdQue.h"

#include "src/printer/ComCmds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so changes to the wall clock cannot shorten or stretch a measured
// wait.
long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Priorities 3, 5, 3, 1 must come out as index 3 (priority 1), then 0 and 2 (both priority 3, in
// arrival order), then 1 (priority 5). With a wait of 0, an empty queue then returns null at once.
TEST(ComCmdQue, ServesBySmallerPriorityThenInArrivalOrder) {
    ComCmdQue que;
    QSharedPointer<ComCmd> cmds[] = {
        QSharedPointer<ComCmd>(new ComGetTemp), QSharedPointer<ComCmd>(new ComGetTemp),
        QSharedPointer<ComCmd>(new ComGetTemp), QSharedPointer<ComCmd>(new ComGetTemp)};
    const int priorities[] = {3, 5, 3, 1};
    for (int i = 0; i < 4; ++i)
        que.pushBack(cmds[i], priorities[i], false);
    for (int expected : {3, 0, 2, 1})
        EXPECT_EQ(que.popFront(0), cmds[expected]) << "expected command " << expected;
    EXPECT_TRUE(que.popFront(0).isNull());
}

// Each case queues a ComGetStatus, then an unrelated ComGetTemp, then a second ComGetStatus with
// the case's unique flag. A unique one is dropped whatever either priority is.
TEST(ComCmdQue, DropsAUniqueCommandWhoseClassAlreadyWaits) {
    struct Case {
        int waitingPriority;
        int newPriority;
        bool unique;
        bool queued;
    };
    const Case cases[] = {
        {5, 5, true, false},
        {1, 5, true, false}, // a waiting one of any priority counts
        {5, 1, true, false},
        {5, 5, false, true},
    };
    for (const Case& c : cases) {
        ComCmdQue que;
        QSharedPointer<ComCmd> waiting(new ComGetStatus);
        que.pushBack(waiting, c.waitingPriority, false);
        que.pushBack(QSharedPointer<ComCmd>(new ComGetTemp), 5, true); // another class
        QSharedPointer<ComCmd> second(new ComGetStatus);
        QWeakPointer<ComCmd> watch = second;
        que.pushBack(std::move(second), c.newPriority, c.unique);
        // The test gave up its own reference by the move, so the weak pointer turns null only if
        // the queue released the dropped command.
        EXPECT_EQ(watch.isNull(), !c.queued) << "dropped means destroyed";

        std::vector<QSharedPointer<ComCmd>> out;
        while (QSharedPointer<ComCmd> cmd = que.popFront(0))
            out.push_back(cmd);
        ASSERT_EQ(out.size(), c.queued ? 3u : 2u);
        if (c.queued) {
            EXPECT_EQ(out[0], waiting);
            // All three have priority 5 in the queued case, so arrival order puts the second
            // status after the temperature query.
            EXPECT_EQ(out[2], watch.toStrongRef()) << "queued behind the first";
        }
    }
}

// The check goes both ways, so neither class takes the other for its own.
TEST(ComCmdQue, IsSameTypeComparesTheExactClass) {
    ComGetStatus a, b;
    ComGetTemp t;
    EXPECT_TRUE(a.isSameType(&b));
    EXPECT_FALSE(a.isSameType(&t));
    EXPECT_FALSE(t.isSameType(&a));
}

// popFront waits the full time even when a command is already queued; 95 rather than 100 allows
// for timer granularity.
TEST(ComCmdQue, EveryPopWaitsUnlessAPushWakesIt) {
    ComCmdQue que;
    auto start = Clock::now();
    EXPECT_TRUE(que.popFront(100).isNull());
    EXPECT_GE(msSince(start), 95);

    QSharedPointer<ComCmd> queued(new ComGetTemp);
    que.pushBack(queued, 3, false);
    start = Clock::now();
    EXPECT_EQ(que.popFront(100), queued) << "a queued command waits its turn too";
    EXPECT_GE(msSince(start), 95);

    // A push during the wait ends it at once with the front command, which is
    // the older one of the smaller number, not the one pushed.
    QSharedPointer<ComCmd> older(new ComGetStatus), pushed(new ComGetPos);
    que.pushBack(older, 1, false);
    start = Clock::now();
    QSharedPointer<ComCmd> got;
    // The popper may wait 5000 ms. The push after 50 ms wakes it, yet it gets the priority-1
    // command queued earlier. A return under 2000 ms shows it was woken, and the pushed command
    // stays queued for the next pop.
    std::thread popper([&] { got = que.popFront(5000); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    que.pushBack(pushed, 3, false);
    popper.join();
    EXPECT_EQ(got, older);
    EXPECT_LT(msSince(start), 2000);
    EXPECT_EQ(que.popFront(0), pushed);
}

} // namespace
