#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLoader.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace qxmesh;

namespace {

struct Captured {
    std::mutex mutex;
    std::vector<std::string> texts;
};

void capture(const char* text, void* user) {
    auto* c = static_cast<Captured*>(user);
    std::lock_guard<std::mutex> lock(c->mutex);
    c->texts.emplace_back(text);
}

// Restores standard output however a test ends.
struct SinkScope {
    explicit SinkScope(Captured& c) { setLogSink(capture, &c); }
    ~SinkScope() { setLogSink(nullptr, nullptr); }
};

} // namespace

TEST(Log, SinkReceivesLibraryDiagnosticsAndNothingReachesStdout) {
    Captured captured;
    testing::internal::CaptureStdout();
    {
        SinkScope scope(captured);
        EXPECT_EQ(MeshLoader::saveMesh("/nowhere/part.txt",
                                       {{std::make_shared<Mesh>(), Matrix4::identity}}, true,
                                       nullptr, nullptr),
                  -1);
        EXPECT_FALSE(MeshLoader::loadSlcModel("part.stl", nullptr, nullptr));
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::vector<std::string> expected = {"File(/nowhere/part.txt) Is Not STL/OBJ File!",
                                               "Unsupport slc file ext (stl)\n"};
    EXPECT_EQ(captured.texts, expected);
}

TEST(Log, NullSinkRestoresStdoutAndTextsAreNotCut) {
    Captured captured;
    setLogSink(capture, &captured);
    setLogSink(nullptr, &captured);
    const std::string longText(5000, 'x');
    testing::internal::CaptureStdout();
    logText("%d:%s|\n", 7, longText.c_str());
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "7:" + longText + "|\n");
    EXPECT_TRUE(captured.texts.empty());
}

TEST(Log, TextsFromManyThreadsArriveWhole) {
    Captured captured;
    SinkScope scope(captured);
    const std::string padding(700, '.');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &padding] {
            for (int i = 0; i < 200; ++i)
                logText("thread %d line %d %s\n", t, i, padding.c_str());
        });
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_EQ(captured.texts.size(), 800u);
    std::vector<int> next(4, 0);
    for (const std::string& text : captured.texts) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(text.c_str(), "thread %d line %d", &t, &i), 2) << text;
        ASSERT_TRUE(t >= 0 && t < 4);
        EXPECT_EQ(i, next[t]++) << "each thread's texts keep their order";
        EXPECT_EQ(text.size(), text.find(padding) + padding.size() + 1) << text;
    }
}
