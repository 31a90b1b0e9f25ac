// The slice manager's results and texts, over no document at all.

#include "src/back/SliceMgr.h"

#include "support/QtApp.h"

#include "engine/src/SliceProfile.h"
#include "gcode/src/GTimeParam.h"
#include "graph/src/GcodeInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(SliceMgrTest, WithoutASlicerEverySliceFailsWithTheEnginesText) {
    ensureQtApp();
    SliceMgr mgr(nullptr); // the engine makes no slicer without a document
    mgr.abortSlice();      // nothing runs: nothing to stop, and no crash
    std::vector<std::shared_ptr<graph::Model>> models;
    engine::SliceProfile profile;
    graph::GcodeInfo info;
    const int result = mgr.slice(models, profile, graph::GTimeParam(), nullptr, nullptr,
                                 QStringLiteral("/tmp/never.gcode"), info, nullptr, nullptr);
    EXPECT_NE(result, 0);
    EXPECT_NE(result, 1);
    EXPECT_EQ(mgr.errorString().toStdString(), "Fail To Create Slicer Instance!");
}

} // namespace
