#include "graph/src/ThreadOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using graph::DocumentLease;
using graph::ThreadOwner;

class ThreadOwnerTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef QX_THREAD_CHECKS
        GTEST_SKIP() << "thread checks are built into the sanitizer build only";
#endif
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    }
};

// Runs `f` on a thread of its own and waits for it.
template <class F>
void onWorker(F f) {
    std::thread worker(f);
    worker.join();
}

TEST_F(ThreadOwnerTest, TheOwnerAndLeaseHoldersPass) {
    const ThreadOwner owner;
    owner.check("Scene");
    owner.checkEdit("Scene");
    onWorker([&] {
        DocumentLease lease;
        owner.check("Scene");
        {
            DocumentLease nested;
            owner.check("Scene");
        }
        owner.check("Scene"); // the outer lease still holds
    });
    // Every lease has ended: the owner may change the document again.
    owner.checkEdit("Scene");
}

TEST_F(ThreadOwnerTest, WrongThreadAccessAbortsNamingTheClass) {
    const ThreadOwner owner;
    EXPECT_DEATH(onWorker([&] { owner.check("PickContainer"); }),
                 "PickContainer used on a thread that does not own it");
    // A lease grants reading, never changing.
    EXPECT_DEATH(onWorker([&] {
                     DocumentLease lease;
                     owner.checkEdit("DataCache");
                 }),
                 "DataCache changed on a thread that does not own it");
    // An ended lease grants nothing.
    EXPECT_DEATH(onWorker([&] {
                     { DocumentLease lease; }
                     owner.check("CommandManager");
                 }),
                 "CommandManager used on a thread");
}

TEST_F(ThreadOwnerTest, TheOwnerMayNotEditWhileAWorkerReads) {
    const ThreadOwner owner;
    EXPECT_DEATH(
        {
            // A worker that still reads; never ended, on purpose.
            onWorker([] { static_cast<void>(new DocumentLease); });
            owner.checkEdit("Scene");
        },
        "Scene changed while a task reads the document");
}

TEST_F(ThreadOwnerTest, ACopyBelongsToTheThreadThatMakesIt) {
    const ThreadOwner original;
    onWorker([&] {
        const ThreadOwner copy(original);
        copy.check("Scene");
        copy.checkEdit("Scene");
    });
}

// In every build: a hand-over waits for its thread's last lease and keeps
// its order; without a lease it runs at once.
TEST(DocumentLeaseTest, AHandOverWaitsForTheLastLeaseOfItsThread) {
    std::vector<std::string> order;
    DocumentLease::handOver([&] { order.push_back("unleased"); });
    EXPECT_EQ(order, std::vector<std::string>{"unleased"});
    onWorker([&] {
        DocumentLease outer;
        {
            DocumentLease inner;
            DocumentLease::handOver([&] { order.push_back("first"); });
        }
        DocumentLease::handOver([&] { order.push_back("second"); });
        order.push_back("outer still held");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"unleased", "outer still held", "first", "second"}));
}

} // namespace
