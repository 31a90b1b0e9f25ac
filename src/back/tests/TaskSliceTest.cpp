// Slicing on the task thread with the build's slicer program and CuraEngine,
// over models read by the graph library: the result, the abort and the
// failures as the window sees them.

#include "src/back/TaskSlice.h"
#include "src/back/SliceMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/ModelLoader.h"
#include "graph/src/SceneManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using qxtest::TaskRecorder;
using qxtest::waitFor;

namespace {

class TaskSliceTest : public testing::Test {
protected:
    void SetUp() override {
        qxtest::startTaskThread();
        // The document's singletons belong to the GUI thread that makes them.
        static graph::SceneManager* scene = graph::GraphFactory().createSceneManager();
        scene->frameMode();

        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(m_work));
        qxslicer::ConfigParser().set_default(m_profile.config);
        m_profile.program = QStringLiteral(QX_APP_DIR "/engine/qxslicer.exe");
        m_profile.tempDir = m_work;
        m_thumb = QImage(80, 60, QImage::Format_RGB32);
        m_thumb.fill(Qt::red);
    }

    std::vector<std::shared_ptr<graph::Model>> cube() {
        const QString path = m_tmp.filePath(QStringLiteral("cube.stl"));
        EXPECT_TRUE(qxtest::writeCubeStl(path, 20.0f));
        auto models = qxtest::loadOnWorker(path);
        EXPECT_EQ(models.size(), 1u);
        return models;
    }

    // Starts the slice of the models to `m_target` and waits for its end.
    void slice(const std::vector<std::shared_ptr<graph::Model>>& models,
               const std::function<void()>& afterStart = nullptr) {
        m_task.setObjectName(QStringLiteral("slice"));
        QImage thumb = m_thumb;
        m_task.setArgs(models, m_profile, graph::GTimeParam(), m_target, &thumb, nullptr);
        m_recorder.clear();
        ASSERT_TRUE(TaskMgr::instance()->doTask(&m_task));
        if (afterStart) {
            afterStart();
        }
        ASSERT_TRUE(m_recorder.waitStoped(m_task, 1, 180000));
    }

    std::vector<std::string> endEvents() const {
        std::vector<std::string> ends;
        for (const std::string& e : m_recorder.events) {
            if (e.rfind("updated", 0) != 0) {
                ends.push_back(e);
            }
        }
        return ends;
    }

    std::vector<int> percents() const {
        std::vector<int> values;
        for (const std::string& e : m_recorder.events) {
            if (e.rfind("updated slice ", 0) == 0) {
                values.push_back(std::stoi(e.substr(14)));
            }
        }
        return values;
    }

    QStringList jobFiles() const { return QDir(m_work).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_tmp;
    QString m_work = m_tmp.filePath(QStringLiteral("work"));
    QString m_target = m_tmp.filePath(QStringLiteral("out.gcode"));
    engine::SliceProfile m_profile;
    QImage m_thumb;
    TaskSlice m_task;
    TaskRecorder m_recorder;
};

// To a ".gx" file, with the small thumbnail given and the large one not: the
// file holds the first picture and no second one.
TEST_F(TaskSliceTest, ATwentyMillimetreCubeSlicesToAJobWithLayersAndAPrintTime) {
    m_target = m_tmp.filePath(QStringLiteral("out.gx"));
    slice(cube());
    const std::string slicing = TextMgr::get(TextId::TaskSlicingModel).toStdString();
    EXPECT_EQ(endEvents(),
              (std::vector<std::string>{"started slice", "finished slice", "stoped slice"}));
    const std::vector<int> values = percents();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 100);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_NE(std::find(m_recorder.events.begin(), m_recorder.events.end(),
                        "updated slice 100 " + slicing),
              m_recorder.events.end());

    int frameMode = 0;
    std::unique_ptr<graph::GcodeModel> gcode(graph::ModelLoader::getGcodeModel(
        frameMode, QFile::encodeName(m_target).toStdString(), graph::GTimeParam(), nullptr, nullptr,
        graph::CCT_PLANNED));
    ASSERT_NE(gcode, nullptr);
    EXPECT_GT(gcode->layerCount(), 50);
    EXPECT_NEAR(gcode->aabb().max.z - gcode->aabb().min.z, 20.0f, 1.0f);

    QFile gx(m_target);
    ASSERT_TRUE(gx.open(QIODevice::ReadOnly));
    const QByteArray head = gx.read(28);
    ASSERT_EQ(head.size(), 28);
    auto offset = [&](int at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(head.constData()) + at);
    };
    const quint32 thumb0 = offset(16);
    const quint32 thumb1 = offset(20);
    const quint32 gcodeStart = offset(24);
    EXPECT_EQ(thumb0, 58u);
    EXPECT_GT(thumb1, thumb0 + 80u * 60u) << "the 80 x 60 picture as BMP";
    EXPECT_EQ(gcodeStart, thumb1) << "no second picture";

    EXPECT_GT(m_task.gcodeInfo().printTime, 0.0f);
    EXPECT_GT(m_task.gcodeInfo().filamentR, 0.0f);
    EXPECT_FALSE(m_task.holdsModels());
    EXPECT_FALSE(m_task.holdsThumbnails());
    EXPECT_EQ(jobFiles().join(' ').toStdString(), "");
    EXPECT_EQ(SliceMgr::instance()->errorString().toStdString(), "");
}

// A list of layer heights, in percent of the layer height as the dialogs give
// it: 0.3 mm for layers 1 to 20, 0.1 mm for 21 to 40, the base 0.2 mm above.
// The preview's layers rise by those heights, layer by layer, as the
// preview's layer readout shows them.
TEST_F(TaskSliceTest, ThePreviewShowsTheHeightsOfTheLayerHeightList) {
    m_target = m_tmp.filePath(QStringLiteral("out.gx"));
    m_profile.config.layerHeight = 0.2f;
    m_profile.gradualHeights = {{1, 150.0f}, {21, 50.0f}, {41, 100.0f}};
    slice(cube());
    ASSERT_EQ(endEvents(),
              (std::vector<std::string>{"started slice", "finished slice", "stoped slice"}));
    int frameMode = 0;
    std::unique_ptr<graph::GcodeModel> gcode(graph::ModelLoader::getGcodeModel(
        frameMode, QFile::encodeName(m_target).toStdString(), graph::GTimeParam(), nullptr, nullptr,
        graph::CCT_PLANNED));
    ASSERT_NE(gcode, nullptr);
    ASSERT_EQ(gcode->layerCount(), 100); // 20 mm: 6 mm, 2 mm, then 12 mm of 0.2 mm
    float top = 0;
    for (int layer = 1; layer <= gcode->layerCount(); ++layer) {
        top += layer <= 20 ? 0.3f : layer <= 40 ? 0.1f : 0.2f;
        gcode->setCurrentLayer(layer);
        EXPECT_NEAR(gcode->getCurrentHeight(), top, 1e-3) << "layer " << layer;
    }
    EXPECT_NEAR(top, 20.0f, 1e-3);
}

TEST_F(TaskSliceTest, AnAbortDuringTheRunStopsTheProgramAndLeavesNothingBehind) {
    const auto models = cube();
    qxtest::ProcessMark mark;
    // The program keeps its working folder in TMPDIR.
    const QString programTmp = m_tmp.filePath(QStringLiteral("programTmp"));
    ASSERT_TRUE(QDir().mkpath(programTmp));
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(programTmp));
    // Only the program's folders: the toolkit keeps files of its own there.
    auto workFolders = [&] {
        return QDir(programTmp)
            .entryList({QStringLiteral("qxslicer-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    bool aborted = false;
    QObject context;
    // The user's abort, from the GUI thread, once the program works in its
    // folder (on a busy machine it may start after the first report).
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskUpdated, &context,
                     [&](TaskBase*, TaskStatus status) {
                         if (status.percent >= 1 && !aborted && !workFolders().isEmpty()) {
                             aborted = true;
                             EXPECT_TRUE(TaskMgr::instance()->canAbortTask());
                             TaskMgr::instance()->abortTask();
                         }
                     });
    slice(models);
    qputenv("TMPDIR", oldTmp);
    EXPECT_TRUE(aborted) << "the program ran with its working folder in TMPDIR";
    EXPECT_EQ(endEvents(),
              (std::vector<std::string>{"started slice", "aborted slice", "stoped slice"}));
    EXPECT_TRUE(waitFor([&] { return mark.running() == 0; }, 10000))
        << mark.running() << " processes of the job still run";
    EXPECT_EQ(jobFiles().join(' ').toStdString(), "");
    EXPECT_EQ(workFolders().join(' ').toStdString(), "");
    EXPECT_FALSE(QFile::exists(m_target));
    EXPECT_FALSE(m_task.holdsModels());
}

// The engine forgets a stop request made before it has taken the job; the
// task keeps it, so such an abort still ends the run as aborted.
TEST_F(TaskSliceTest, AnAbortBeforeTheEngineTakesTheJobEndsTheRunAsAborted) {
    const auto models = cube();
    qxtest::ProcessMark mark;
    m_task.setObjectName(QStringLiteral("slice"));
    m_task.setArgs(models, m_profile, graph::GTimeParam(), m_target, nullptr, nullptr);
    m_task.abort();
    m_recorder.clear();
    ASSERT_TRUE(TaskMgr::instance()->doTask(&m_task));
    ASSERT_TRUE(m_recorder.waitStoped(m_task));
    EXPECT_EQ(endEvents(),
              (std::vector<std::string>{"started slice", "aborted slice", "stoped slice"}));
    EXPECT_FALSE(QFile::exists(m_target));
    EXPECT_EQ(mark.running(), 0);
    EXPECT_FALSE(m_task.holdsModels());

    // The old request does not abort the next run (which fails here).
    m_profile.program = m_tmp.filePath(QStringLiteral("missing/qxslicer.exe"));
    slice(models);
    ASSERT_EQ(endEvents().size(), 3u);
    EXPECT_EQ(endEvents()[1].rfind("errored slice 8 ", 0), 0u) << endEvents()[1];
}

// The message says that slicing failed, and the line under it why.
TEST_F(TaskSliceTest, AMissingSlicerProgramFailsWithTheEnginesText) {
    m_profile.program = m_tmp.filePath(QStringLiteral("missing/qxslicer.exe"));
    slice(cube());
    const std::string failed = TextMgr::get(TextId::MsgWentWrongSlicing).toStdString();
    const std::string reason =
        "the slicer program " + m_profile.program.toStdString() + " cannot be started: ";
    ASSERT_EQ(endEvents().size(), 3u);
    EXPECT_EQ(endEvents()[1].rfind("errored slice 8 " + failed + "\nReason: " + reason, 0), 0u)
        << endEvents()[1];
    EXPECT_EQ(SliceMgr::instance()->errorString().toStdString(), "Process Operation Fail");
    EXPECT_EQ(SliceMgr::instance()->errorReason().toStdString().rfind(reason, 0), 0u);
    EXPECT_EQ(jobFiles().join(' ').toStdString(), "");
    EXPECT_FALSE(m_task.holdsModels());
}

// A job the machine cannot print fails, and the line under the message says
// where it reaches, in the window's words: the slicer program's reason is
// read back, whether it refuses the job before slicing (the models) or once
// the print is made (the skirt round them). The log keeps the program's
// own words. Nothing is left behind.
TEST_F(TaskSliceTest, AModelBeyondTheMachineFailsWithWhereItReaches) {
    const auto models = cube(); // 20 mm, standing on the plate's middle
    const std::string failed = TextMgr::get(TextId::MsgWentWrongSlicing).toStdString();
    const std::string modelsHead = TextMgr::get(TextId::MsgModelsBeyondMachine).toStdString();
    const std::string printHead = TextMgr::get(TextId::MsgPrintBeyondMachine).toStdString();
    const struct {
        const char* name;
        float sizeX;
        float sizeZ;
        std::string programSaid;
        std::string reason;
    } cases[] = {
        {"taller", 100, 10, "the models reach 20 mm high, above the machine's 10 mm",
         modelsHead + "\nHeight: 20 mm, above the machine's 10 mm"},
        {"wider", 15, 100, "the models reach X -10 to 10 mm, beyond the plate's -7.5 to 7.5 mm",
         modelsHead + "\nX: -10 to 10 mm, beyond the plate's -7.5 to 7.5 mm"},
        // A skirt of 1.6 mm lines 5 mm out, in two loops: one round the cube
        // is shorter than the 120 mm asked.
        {"its skirt wider", 24, 100,
         "the print does not fit the plate (beside it: the skirt or brim): it reaches X -17.4 to "
         "17.4 mm, the plate -12 to 12 mm",
         printHead +
             "\nBeside the plate: Skirt or Brim\nX: -17.4 to 17.4 mm, beyond the plate's -12 "
             "to 12 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_profile.config.platform.sizeX = c.sizeX;
        m_profile.config.platform.sizeZ = c.sizeZ;
        slice(models);
        ASSERT_EQ(endEvents().size(), 3u);
        EXPECT_EQ(endEvents()[1], "errored slice 8 " + failed + "\nReason: " + c.reason);
        EXPECT_EQ(SliceMgr::instance()->errorReason().toStdString(), c.programSaid);
        EXPECT_FALSE(QFile::exists(m_target));
        EXPECT_EQ(jobFiles().join(' ').toStdString(), "");
    }
}

} // namespace
