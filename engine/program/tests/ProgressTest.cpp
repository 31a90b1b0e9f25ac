// The progress lines the application follows.

#include "engine/program/src/Progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace qxslicer;

namespace {

std::string printed(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(Progress, StagesRiseAndNeverRepeat) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Progress progress(file);
    progress.beginStage(0.0, 0.1);
    progress.report(0.5);
    progress.report(0.5);  // the same figure again
    progress.report(0.2);  // going back
    progress.report(-1.0); // nonsense
    progress.beginStage(0.1, 0.9);
    progress.report(0.0004); // below the printed step
    progress.report(0.5);
    progress.report(7.0); // clamped to the stage's end
    progress.finish();
    progress.finish();
    EXPECT_EQ(printed(file), "progress:0.000\nprogress:0.050\nprogress:0.100\nprogress:0.500\n"
                             "progress:0.900\nprogress:1.000\n");
    EXPECT_EQ(progress.printed(), 1.0);
    std::fclose(file);
}

} // namespace
