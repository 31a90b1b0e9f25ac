// A picture turned into a relief model on the task thread: the model joins
// the document on the GUI thread; sizes that make no solid, and a second run
// without the picture, end with the task's error, which says why, and change
// nothing.

#include "src/back/TaskLoadAnaglyph.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Each case runs its task twice, and only the first run of the 20 mm case makes a model, so the
// document ends with exactly one model.
TEST(TaskLoadAnaglyphTest, MakesAReliefOnceAndSaysWhySizesWithoutASolidAreRefused) {
    GraphMgr* graph = qxtest::viewFacade();
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    graph->newProj();
    // Builds the expected error text: the general conversion-failure message, a newline, then the
    // reason message, turned into a std::string so it matches the recorded event text.
    auto failed = [](TextId why) {
        return (TextMgr::get(TextId::MsgConvertImageStlFailed) + '\n' + TextMgr::get(why))
            .toStdString();
    };

    struct Case {
        const char* name;
        float width;
        bool made;
        TextId why;
    };
    // The first case's reason is never compared: on its first run the model is made, and every
    // second run expects the unreadable-picture reason anyway.
    const Case cases[] = {
        {"a 20 mm plate", 20.0f, true, TextId::MsgReliefPictureUnreadable},
        {"a plate narrower than two samples", 0.1f, false, TextId::MsgReliefTooSmall},
    };
    int models = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskLoadAnaglyph task;
        task.setObjectName(QStringLiteral("relief"));
        EXPECT_TRUE(task.blocksNewProj());
        EXPECT_FALSE(task.canAbort());

        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        graph::AnaglyphParam param;
        param.width = c.width;
        param.depth = 20.0f;
        param.reliefRange = 2.0f;
        param.baseThickness = 1.0f;
        task.setArgs(picture, QStringLiteral("picture.png"), param, graph::ET_LEFT);
        // setArgs takes the picture over, leaving the caller's QImage null while the task holds it
        // until a run ends.
        EXPECT_TRUE(picture.isNull()) << "the task took the picture over";
        EXPECT_TRUE(task.holdsImage());

        qxtest::TaskRecorder recorder;
        // The second run has no picture left.
        for (int run = 0; run < 2; ++run) {
            // The second run of either case makes nothing, because the first run released the
            // picture, as holdsImage() shows afterwards.
            const bool made = c.made && run == 0;
            const TextId why = run == 0 ? c.why : TextId::MsgReliefPictureUnreadable;
            recorder.clear();
            ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
            ASSERT_TRUE(recorder.waitStoped(task));
            // A refused run reports error code 6 with the combined text between its start and stop
            // events, and never a finish.
            const std::vector<std::string> expected =
                made
                    ? std::vector<std::string>{"started relief", "finished relief", "stoped relief"}
                    : std::vector<std::string>{"started relief", "errored relief 6 " + failed(why),
                                               "stoped relief"};
            EXPECT_EQ(recorder.events, expected) << "run " << run;
            EXPECT_FALSE(task.holdsImage());
            if (made)
                ++models;
            // The model joins the document on the GUI thread after the stop, so this polls; in the
            // 0.1 mm case the count must stay where it was.
            EXPECT_TRUE(qxtest::waitFor([&] { return graph->getModelCnt() == models; }))
                << "run " << run;
        }
    }
    EXPECT_EQ(graph->getModelCnt(), 1);
}

} // namespace
