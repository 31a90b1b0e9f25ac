// A picture turned into a relief model on the task thread. The graph library
// of this build makes no relief yet, so the run ends with its error.

#include "src/back/TaskLoadAnaglyph.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(TaskLoadAnaglyphTest, ARefusedReliefReportsItsErrorFreesThePictureAndChangesNothing) {
    GraphMgr* graph = qxtest::viewFacade();
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    graph->newProj();
    TaskLoadAnaglyph task;
    task.setObjectName(QStringLiteral("relief"));
    EXPECT_TRUE(task.blocksNewProj());
    EXPECT_FALSE(task.canAbort());

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    graph::AnaglyphParam param;
    param.width = 20.0f;
    param.depth = 20.0f;
    param.reliefRange = 2.0f;
    param.baseThickness = 1.0f;
    task.setArgs(picture, QStringLiteral("picture.png"), param, graph::ET_LEFT);
    EXPECT_TRUE(picture.isNull()) << "the task took the picture over";
    EXPECT_TRUE(task.holdsImage());

    const std::string failed = TextMgr::get(TextId::MsgConvertImageStlFailed).toStdString();
    qxtest::TaskRecorder recorder;
    for (int run = 0; run < 2; ++run) { // the second run has no picture left
        recorder.clear();
        ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
        ASSERT_TRUE(recorder.waitStoped(task));
        EXPECT_EQ(recorder.events,
                  (std::vector<std::string>{"started relief", "errored relief 6 " + failed,
                                            "stoped relief"}))
            << "run " << run;
        EXPECT_FALSE(task.holdsImage());
    }
    EXPECT_EQ(graph->getModelCnt(), 0);
}

} // namespace
