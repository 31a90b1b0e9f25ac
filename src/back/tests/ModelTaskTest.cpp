// The cut, split, repair and support tasks: their run over the facade, their
// failure texts and what they keep afterwards. In this build the graph
// library refuses cuts, splits and supports, so those runs end with their
// errors; the repair runs through.

#include "src/back/CfgSupport.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskCut.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/TaskSplitModel.h"
#include "src/back/TextMgr.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using qxtest::TaskRecorder;

namespace {

TEST(ModelTaskTest, EachTaskReportsItsOwnFailureAndKeepsNoModels) {
    GraphMgr* graph = qxtest::viewFacade();
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    graph->newProj();
    QTemporaryDir tmp;
    const QString cube = tmp.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(cube, 20.0f));
    ASSERT_EQ(graph->loadModel(cube, graph::ET_RIGHT, nullptr, nullptr), 0);
    GraphMgr::Models models;
    graph->getModelList(models);
    ASSERT_EQ(models.size(), 1u);

    TaskCut cut;
    TaskSplitModel split;
    TaskRepairModel repair;
    TaskGenSupport support;
    CfgSupport cfg;
    cfg.treePostSize = 2.0;
    cfg.treeBaseHeight = 1.0;
    struct Case {
        ModelTask* task;
        std::function<void()> setArgs;
        int code;
        TextId error;
        TextId description;
        bool blocksNewProj;
        bool canAbort;
    };
    const Case cases[] = {
        // Nothing to split is a failed split.
        {&split, [&] { split.setArgs({}); }, 12, TextId::MsgModelCannotSplit,
         TextId::TaskSplitModel, false, false},
        {&support, [&] { support.setArgs(models, cfg); }, 4, TextId::MsgWentWrongGeneratingSupports,
         TextId::TaskGeneratingSupportStructures, true, true},
    };
    TaskRecorder recorder;
    for (const Case& c : cases) {
        const std::string description = TextMgr::get(c.description).toStdString();
        c.task->setObjectName(QStringLiteral("task"));
        c.setArgs();
        EXPECT_EQ(c.task->description().toStdString(), description);
        EXPECT_EQ(c.task->blocksNewProj(), c.blocksNewProj) << description;
        EXPECT_EQ(c.task->canAbort(), c.canAbort) << description;
        recorder.clear();
        ASSERT_TRUE(TaskMgr::instance()->doTask(c.task));
        ASSERT_TRUE(recorder.waitStoped(*c.task));
        EXPECT_EQ(recorder.events,
                  (std::vector<std::string>{"started task", "updated task 0 " + description,
                                            "errored task " + std::to_string(c.code) + " " +
                                                TextMgr::get(c.error).toStdString(),
                                            "stoped task"}))
            << description;
        EXPECT_FALSE(c.task->holdsModels()) << description;
    }
    // A failed operation leaves the document as it was.
    EXPECT_EQ(graph->getModelCnt(), 1);

    // A cube is one shell, and no cut plane has been placed: the split and
    // the cut finish and make nothing.
    split.setArgs(models);
    cut.setArgs(models, true);
    for (ModelTask* task : {static_cast<ModelTask*>(&split), static_cast<ModelTask*>(&cut)}) {
        task->setObjectName(QStringLiteral("task"));
        recorder.clear();
        ASSERT_TRUE(TaskMgr::instance()->doTask(task));
        ASSERT_TRUE(recorder.waitStoped(*task));
        ASSERT_GE(recorder.events.size(), 3u);
        EXPECT_EQ(recorder.events[recorder.events.size() - 2], "finished task");
        EXPECT_FALSE(task->holdsModels());
        EXPECT_EQ(graph->getModelCnt(), 1);
    }
    EXPECT_TRUE(cut.blocksNewProj());

    // A stop that reaches the support task before its generation starts is
    // kept: the run is told as aborted, not as an error, and adds nothing.
    support.setArgs(models, cfg);
    support.abort();
    recorder.clear();
    ASSERT_TRUE(TaskMgr::instance()->doTask(&support));
    ASSERT_TRUE(recorder.waitStoped(support));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"started task", "aborted task", "stoped task"}));
    EXPECT_FALSE(support.holdsModels());
    EXPECT_EQ(graph->getModelCnt(), 1);

    // The repair reports its progress, finishes and lets go of its models.
    repair.setObjectName(QStringLiteral("task"));
    repair.setModelList(models);
    EXPECT_TRUE(repair.blocksNewProj());
    recorder.clear();
    ASSERT_TRUE(TaskMgr::instance()->doTask(&repair));
    ASSERT_TRUE(recorder.waitStoped(repair));
    const std::string repairing = TextMgr::get(TextId::TaskRepairingModel).toStdString();
    ASSERT_GE(recorder.events.size(), 4u);
    EXPECT_EQ(recorder.events.front(), "started task");
    EXPECT_EQ(recorder.events[recorder.events.size() - 3], "updated task 100 " + repairing);
    EXPECT_EQ(recorder.events[recorder.events.size() - 2], "finished task");
    EXPECT_EQ(recorder.events.back(), "stoped task");
    EXPECT_FALSE(repair.holdsModels());
    EXPECT_EQ(graph->getModelCnt(), 1);

    // A stop asked for while the generation runs (here at its first own
    // progress mark, as the window's abort comes) ends it at its next mark:
    // the run is told as aborted, never as finished, and adds nothing.
    graph->setRenderMode(graph::RM_SUPPORT_EDIT);
    CfgSupport sound = cfg;
    sound.treeBaseSize = 4.0;
    sound.overhagThresh = 50.0;
    support.setArgs(models, sound);
    std::atomic<int> marks{0};
    const QMetaObject::Connection stopper = QObject::connect(
        &support, &TaskBase::updated, &support,
        [&marks](const TaskStatus&) {
            // The first mark is the task's own, before the generation.
            if (++marks == 2) {
                TaskMgr::instance()->abortTask();
            }
        },
        Qt::DirectConnection);
    recorder.clear();
    ASSERT_TRUE(TaskMgr::instance()->doTask(&support));
    ASSERT_TRUE(recorder.waitStoped(support));
    QObject::disconnect(stopper);
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    EXPECT_EQ(marks.load(), 2) << "the generation went on after the stop";
    ASSERT_GE(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[recorder.events.size() - 2], "aborted task");
    EXPECT_EQ(recorder.events.back(), "stoped task");
    EXPECT_FALSE(support.holdsModels());
    EXPECT_EQ(graph->getModelSupportCnt(), 0);
    EXPECT_EQ(graph->getModelCnt(), 1);
}

} // namespace
