#include "gcode/src/ParallelParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace graph;

TEST(ParallelParts, RunsEveryPartOnceWhateverTheCallers) {
    // Callers on several threads at once, some parts starting parts of their
    // own: every part runs exactly once and each call returns only when its
    // parts have run.
    const size_t parts = 300;
    std::vector<std::atomic<int>> runs(4 * parts);
    std::vector<std::thread> callers;
    for (size_t caller = 0; caller < 4; ++caller) {
        callers.emplace_back([&, caller] {
            std::vector<std::atomic<int>> inner(parts);
            runParts(parts, [&](size_t part) {
                ++runs[caller * parts + part];
                if (part % 50 == 0) {
                    std::atomic<int> nested{0};
                    runParts(20, [&](size_t) { ++nested; });
                    EXPECT_EQ(nested.load(), 20);
                }
                ++inner[part];
            });
            for (size_t part = 0; part < parts; ++part)
                EXPECT_EQ(inner[part].load(), 1) << "part " << part;
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].load(), 1) << "part " << i;
    runParts(0, [](size_t) { FAIL() << "no part to run"; });
}

TEST(ParallelParts, ThrowsTheFailureOnceThePartsTakenHaveEnded) {
    // A part fails while others run: they wait for the failure, so the call
    // must wait for them to end before it throws the failure; the next call
    // is whole.
    std::atomic<bool> thrown{false};
    std::atomic<int> running{0};
    EXPECT_THROW(runParts(64,
                          [&](size_t part) {
                              ++running;
                              if (part == 3) {
                                  thrown = true;
                                  throw std::runtime_error("part 3");
                              }
                              for (int i = 0; i < 5000 && !thrown; ++i)
                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                              // Still busy well after the failure.
                              std::this_thread::sleep_for(std::chrono::milliseconds(20));
                              --running;
                          }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 1); // only the failed part never ended
    std::atomic<int> again{0};
    runParts(64, [&](size_t) { ++again; });
    EXPECT_EQ(again.load(), 64);
}
