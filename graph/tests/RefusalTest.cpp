#include "graph/src/Refusal.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include "support/DocumentFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace graph::test {

namespace {

// A drag refuses on every mouse move; the log must get one line, on standard
// output with the library's other messages, not one per move.
TEST(RefusalTest, AHundredRefusalsOfOneOperationPrintOneLine) {
    resetGraphSingletons();
    Scene* scene = Singleton<Scene>::instance();
    scene->addModel(makeBoxModel(qxmesh::Vector3(0, 0, 0), qxmesh::Vector3(1, 1, 1)));
    EditManagerImpl edit;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 100; ++i) {
        edit.dragPickedModel(i, i, false);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "dragPickedModel: DM_NONE != m_modelManipulation.getDraggingMode() does not hold, "
              "the drag is ignored\n");
    EXPECT_EQ(err, "");
    resetGraphSingletons();
}

// The task thread and the GUI thread refuse at the same time: exactly one
// of the callers reports.
TEST(RefusalTest, OneReportAcrossThreads) {
    std::vector<std::thread> threads;
    std::vector<int> first(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&first, t] {
            for (int i = 0; i < 200; ++i) {
                first[t] += isFirstRefusal("refusal-test-operation") ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    int reports = 0;
    for (int n : first) {
        reports += n;
    }
    EXPECT_EQ(reports, 1);
}

} // namespace

} // namespace graph::test
