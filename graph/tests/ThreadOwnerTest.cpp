#include "graph/src/ThreadOwner.h"

#include <gtest/gtest.h>

#include <thread>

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

} // namespace
