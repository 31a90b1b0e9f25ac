// A slicing job from the models to the target: the temporary model files, the
// run of the slicer program with its progress, cancel and failures.

#include "engine/src/QXEngine.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/src/Exception.h"
#include "engine/src/Singleton.h"
#include "engine/src/SliceProfile.h"
#include "engine/src/Slicer.h"
#include "engine/src/TempFileMgr.h"
#include "gcode/src/GTimeParam.h"
#include "graph/src/GcodeInfo.h"

#include "support/FakeScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <signal.h>
#include <thread>

using namespace engine;
using qxtest::FakeScene;

namespace {

// This process's id as text; writtenFiles replaces it with "<pid>" so that the expected names do
// not depend on the run.
QString pid() {
    return QString::number(QCoreApplication::applicationPid());
}

// One written model file, compared field by field by expectEntries.
struct Entry {
    QString name; // file name with <pid> for the process id
    int type;
    int extruder;
    int sequence;
};

class QXEngineTest : public testing::Test {
protected:
    // Registers the temporary folder with the TempFileMgr singleton so that the engine's files
    // land under m_tmp, and clears any script left by an earlier test so that the program falls
    // back to its default.
    QXEngineTest() : m_scene(std::make_shared<FakeScene>()) {
        qxslicer::ConfigParser().set_default(m_profile.config);
        m_profile.program = QX_SCRIPTED_SLICER;
        m_profile.tempDir = m_tmp.filePath("work");
        Singleton<TempFileMgr>::instance()->setPath(m_profile.tempDir);
        qunsetenv("QX_SCRIPTED_SLICER");
    }
    // run sets the variable, so it is cleared again here and cannot reach the next test.
    ~QXEngineTest() override { qunsetenv("QX_SCRIPTED_SLICER"); }

    // The temporary model files the job writes, as (name, type, extruder, sequence).
    std::vector<Entry> writtenFiles(const ModelList& models, std::unique_ptr<QXEngine>& engine) {
        // A fresh engine on each call, so modelFiles lists only this call's files; the caller's
        // pointer keeps it alive so that the test can still read the paths.
        engine = std::make_unique<QXEngine>(m_scene);
        if (m_profile.sequential) {
            engine->saveSequentialTempModel(models, m_profile);
        } else {
            engine->saveNonSequantialTempModel(models, m_profile);
        }
        std::vector<Entry> entries;
        for (const QXModel& m : engine->modelFiles()) {
            // Every listed file must really exist on disk.
            EXPECT_TRUE(QFile::exists(m.path)) << qPrintable(m.path);
            QString name = QFileInfo(m.path).fileName();
            entries.push_back({name.replace(pid(), "<pid>"), m.type, m.extruder, m.sequence});
        }
        return entries;
    }

    // Files left in the temporary folder.
    QStringList leftovers() const {
        // Hidden is included so that dot-files left behind count too.
        return QDir(m_profile.tempDir).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_tmp;
    std::shared_ptr<FakeScene> m_scene;
    SliceProfile m_profile;
};

void expectEntries(const std::vector<Entry>& got, const std::vector<Entry>& expected) {
    // An ASSERT here, so that a size mismatch stops the check before the loop indexes past the
    // shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, expected[i].name) << i;
        EXPECT_EQ(got[i].type, expected[i].type) << qPrintable(got[i].name);
        EXPECT_EQ(got[i].extruder, expected[i].extruder) << qPrintable(got[i].name);
        EXPECT_EQ(got[i].sequence, expected[i].sequence) << qPrintable(got[i].name);
    }
}

// Each cube has 12 faces: the right and unassigned cubes share QXTemp0 (24), and the left cube
// alone is in QXTemp1 (12).
TEST_F(QXEngineTest, OneFilePerExtruderWithoutSequence) {
    const ModelPtr right = m_scene->addMesh(2);
    const ModelPtr left = m_scene->addMesh(1);
    const ModelPtr none = m_scene->addMesh(0); // no choice prints right
    std::unique_ptr<QXEngine> engine;
    expectEntries(writtenFiles({right, left, none}, engine),
                  {{"QXTemp0_<pid>.qxm", 0, 0, 0}, {"QXTemp1_<pid>.qxm", 0, 1, 0}});
    EXPECT_EQ(qxtest::facesIn(engine->modelFiles()[0].path), 24);
    EXPECT_EQ(qxtest::facesIn(engine->modelFiles()[1].path), 12);
}

TEST_F(QXEngineTest, SupportsGoToTheFileOfTheExtruderThatPrintsThem) {
    const ModelPtr none = m_scene->addMesh(0);
    // Traced: none's support follows none, which counts as right, and goes to Sup0; left's
    // supports go to Sup1 (extruder 0) and Sup0 (extruder 2). Sup0 therefore holds two cubes (24)
    // and Sup1 one (12).
    m_scene->addSupport(none, 0); // follows a model that prints right
    const ModelPtr left = m_scene->addMesh(1);
    m_scene->addSupport(left, 0);
    m_scene->addSupport(left, 2);
    std::unique_ptr<QXEngine> engine;
    expectEntries(writtenFiles({none, left}, engine), {{"QXTemp0_<pid>.qxm", 0, 0, 0},
                                                       {"QXTemp1_<pid>.qxm", 0, 1, 0},
                                                       {"QXTempSup0_<pid>.qxm", 1, 0, 0},
                                                       {"QXTempSup1_<pid>.qxm", 1, 1, 0}});
    EXPECT_EQ(qxtest::facesIn(engine->modelFiles()[2].path), 24);
    EXPECT_EQ(qxtest::facesIn(engine->modelFiles()[3].path), 12);

    // Supports only on the left: only the left file.
    m_scene = std::make_shared<FakeScene>();
    const ModelPtr model = m_scene->addMesh(2);
    m_scene->addSupport(model, 1);
    expectEntries(writtenFiles({model}, engine),
                  {{"QXTemp0_<pid>.qxm", 0, 0, 0}, {"QXTempSup1_<pid>.qxm", 1, 1, 0}});

    // Duplicate printing: every support in one file for the right extruder.
    m_profile.config.dittoPrint.enable = true;
    // With duplicate printing on, the left and right supports both end up in QXTempSup, so its 24
    // faces are two support cubes.
    m_scene->addSupport(model, 2);
    expectEntries(writtenFiles({model}, engine),
                  {{"QXTemp0_<pid>.qxm", 0, 0, 0}, {"QXTempSup_<pid>.qxm", 1, 0, 0}});
    EXPECT_EQ(qxtest::facesIn(engine->modelFiles()[1].path), 24);
}

TEST_F(QXEngineTest, ContourModelsGetAFileEachPerExtruder) {
    const ModelPtr a = m_scene->addContours(2);
    const ModelPtr mesh = m_scene->addMesh(2);
    const ModelPtr b = m_scene->addContours(0);
    const ModelPtr c = m_scene->addContours(1);
    std::unique_ptr<QXEngine> engine;
    // Contour files come before the mesh file. Right contours (a, and b, which has no extruder)
    // are numbered R0 and R1 in list order, and c is L0. Only the right mesh file appears because
    // no mesh prints left.
    expectEntries(writtenFiles({a, mesh, b, c}, engine), {{"QXTempSlcR0_<pid>.slc", 2, 0, 0},
                                                          {"QXTempSlcR1_<pid>.slc", 2, 0, 0},
                                                          {"QXTempSlcL0_<pid>.slc", 2, 1, 0},
                                                          {"QXTemp0_<pid>.qxm", 0, 0, 0}});
    // An empty model list writes no file.
    EXPECT_TRUE(writtenFiles({}, engine).empty());
}

TEST_F(QXEngineTest, SequentialJobsNumberEveryFileBeforeTheProcessId) {
    m_profile.sequential = true;
    const ModelPtr first = m_scene->addMesh(2);
    const ModelPtr second = m_scene->addMesh(1);
    m_scene->addSupport(second, 0);
    const ModelPtr third = m_scene->addContours(0);
    std::unique_ptr<QXEngine> engine;
    // Each file carries the model's position in the list (0, 1, 2) before the process id, and the
    // same number as its sequence.
    expectEntries(writtenFiles({first, second, third}, engine),
                  {{"QXTemp0_0_<pid>.qxm", 0, 0, 0},
                   {"QXTemp1_1_<pid>.qxm", 0, 1, 1},
                   {"QXTempSup1_1_<pid>.qxm", 1, 1, 1},
                   {"QXTempSlcR0_2_<pid>.slc", 2, 0, 2}});

    // Another instance's clean-up sees this process as the owner of each.
    TempFileMgr::isLock(pid());
    // Every file name ends in this process's id, so the clean-up must keep all of them.
    Singleton<TempFileMgr>::instance()->removeTempFiles("QXTemp");
    for (const QXModel& m : engine->modelFiles()) {
        EXPECT_TRUE(QFile::exists(m.path)) << qPrintable(m.path);
    }

    m_profile.config.dittoPrint.enable = true;
    // Alone in the list, the second model gets position 0; its support, which follows the left
    // model, lands in QXTempSup with extruder 0 as duplicate printing requires.
    expectEntries(writtenFiles({second}, engine),
                  {{"QXTemp1_0_<pid>.qxm", 0, 1, 0}, {"QXTempSup_0_<pid>.qxm", 1, 0, 0}});
}

TEST_F(QXEngineTest, AFileThatIsNotWrittenStopsTheWriterWithCode3) {
    struct Case {
        const char* failing;
        const char* text;
        int entriesLeft;
    };
    // entriesLeft counts the files finished before the failing one, in the order slc, right mesh,
    // left mesh, support: a failing left mesh leaves 2, a failing support leaves 3, and a failing
    // slc leaves 0.
    const Case cases[] = {
        {"QXTemp1_", "Fail To Save Right Extruder Mesh!\n", 2},
        {"QXTempSup", "Fail To Save Support Mesh!\n", 3},
        {"QXTempSlc", "Fail to save slc support\n", 0},
    };
    for (const Case& c : cases) {
        m_scene = std::make_shared<FakeScene>();
        const ModelPtr slc = m_scene->addContours(1);
        const ModelPtr right = m_scene->addMesh(2);
        const ModelPtr left = m_scene->addMesh(1);
        m_scene->addSupport(left, 0);
        m_scene->failingPath = c.failing;
        // A new engine per case, so modelFiles holds only this case's finished files.
        QXEngine engine(m_scene);
        try {
            engine.saveNonSequantialTempModel({slc, right, left}, m_profile);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << c.failing;
        } catch (const Exception& e) {
            EXPECT_EQ(e.code, 3);
            EXPECT_EQ(e.text, c.text);
        }
        EXPECT_EQ(static_cast<int>(engine.modelFiles().size()), c.entriesLeft) << c.failing;
        // The half-written file is gone; the finished ones are listed for removal.
        EXPECT_EQ(leftovers().size(), c.entriesLeft) << qPrintable(leftovers().join(' '));
        // The folder is emptied and recreated so that the next case counts only its own leftovers.
        QDir(m_profile.tempDir).removeRecursively();
        QDir().mkpath(m_profile.tempDir);
    }
}

// --- The run of the slicer program --------------------------------------

struct Progress {
    // Every report in arrival order; onReport lets a test act on a report, for example by
    // cancelling.
    std::vector<int> percents;
    std::function<void(int)> onReport;
    // Matches the engine's plain callback signature; user must point to a Progress.
    static void callback(int percent, void* user) {
        auto* self = static_cast<Progress*>(user);
        self->percents.push_back(percent);
        if (self->onReport) {
            self->onReport(percent);
        }
    }
};

class SliceRunTest : public QXEngineTest {
protected:
    SliceRunTest() {
        // The slicer owns nothing of the scene; it uses the same FakeScene the test fills.
        m_slicer.reset(EngineFactory::createSlicer(m_scene));
        // The default job is a single right-extruder cube.
        m_models = {m_scene->addMesh(2)};
        m_target = m_tmp.filePath("slice_1.gx");
    }

    int run(const char* script, Progress* progress = nullptr, const QImage* thumb0 = nullptr) {
        // Set before slice because the program reads the script from its environment.
        qputenv("QX_SCRIPTED_SLICER", script);
        // The engine's printed output, including what it logs of the program's standard error, is
        // kept in m_printed for failure messages.
        testing::internal::CaptureStdout();
        const int result =
            m_slicer->slice(m_target, m_models, m_profile, graph::GTimeParam(), thumb0, nullptr,
                            m_info, progress ? &Progress::callback : nullptr, progress);
        m_printed = testing::internal::GetCapturedStdout();
        return result;
    }

    std::unique_ptr<Slicer> m_slicer;
    ModelList m_models;
    QString m_target;
    graph::GcodeInfo m_info;
    std::string m_printed;
};

TEST_F(SliceRunTest, ProgressRisesFromOneTo99ThenTheTargetIsWritten) {
    Progress progress;
    QImage thumb(80, 60, QImage::Format_RGB32);
    thumb.fill(Qt::red);
    ASSERT_EQ(run("check;progress:0.2;progress:0.6;progress:0.5;progress:0.6;line:x finished;"
                  "progress:1;progress:1.5;gcode:90.5,1.5,0",
                  &progress, &thumb),
              0)
        << m_printed;
    // Reports never fall: the 0.5 after 0.6, the repeated 0.6 and the plain line add nothing, and
    // 100 comes only after the program ends.
    EXPECT_EQ(progress.percents, (std::vector<int>{1, 20, 59, 99, 99, 100}));
    // Comes from the program's summary ";fake 90.5,1.5,0" through FakeScene::getGcodeInformation.
    EXPECT_FLOAT_EQ(m_info.printTime, 90.5f);

    QFile gx(m_target);
    ASSERT_TRUE(gx.open(QIODevice::ReadOnly));
    const QByteArray bytes = gx.readAll();
    EXPECT_TRUE(bytes.startsWith("xgcode 1.0\n"));
    EXPECT_TRUE(bytes.mid(58, 2) == "BM") << "the first thumbnail is a BMP image";
    EXPECT_TRUE(bytes.endsWith("M104 S0\n"));
    // A successful job removes every temporary file.
    EXPECT_TRUE(leftovers().isEmpty()) << qPrintable(leftovers().join(' '));
}

TEST_F(SliceRunTest, AProgramThatEndsAtOnceReportsOnly99And100) {
    Progress progress;
    ASSERT_EQ(run("gcode", &progress), 0) << m_printed;
    // A quick program may still be seen running once, which reports 1.
    if (!progress.percents.empty() && progress.percents.front() == 1) {
        // Drops a leading 1 so that the check holds whether or not the program was seen running.
        progress.percents.erase(progress.percents.begin());
    }
    EXPECT_EQ(progress.percents, (std::vector<int>{99, 100}));
    QFile::remove(m_target); // as the slicing dialog does before every job
    // Without a Progress, run passes a null callback.
    EXPECT_EQ(run("gcode"), 0) << "no callback";
}

// Each failure has its code and its reason, the program's own where it gave
// one; what the program says on standard error goes to the log.
TEST_F(SliceRunTest, FailuresGiveTheirCodesAndLeaveNoTemporaryFile) {
    // program replaces the profile's program for one case; code is what run must return.
    struct Case {
        const char* script;
        QString program;
        int code;
        QString reason; // the beginning of it
    };
    const QString program = QX_SCRIPTED_SLICER;
    // The first case expects the failing line without its "qxslicer: " prefix: neither the warning
    // before it nor the empty line after it. A crash counts as a failure even after the G-code was
    // written, and a clean exit without output gives 2.
    const Case cases[] = {
        {"progress:0.5;err:qxslicer: warning: a model was mended;"
         "err:qxslicer: the slicing engine failed: no room;err:;exit:1",
         program, -1, "the slicing engine failed: no room"},
        {"progress:0.5;exit:3", program, -1, "the slicer program ended with code 3"},
        {"gcode;crash", program, -1, "the slicer program crashed"},
        {"progress:0.5", program, 2, "QXConverter Fail!"}, // no output
        {"gcode", m_tmp.filePath("no-such-program"), 4,
         "the slicer program " + m_tmp.filePath("no-such-program") + " cannot be started: "},
        {"gcode", m_tmp.filePath("a\"b/qxslicer.exe"), 4, "Slicer program path not usable"},
        {"check;gcode", program, 0, ""}, // and the next job succeeds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Set per case; the last case puts the scripted program back.
        m_profile.program = c.program;
        EXPECT_EQ(run(c.script), c.code) << m_printed;
        EXPECT_TRUE(leftovers().isEmpty()) << qPrintable(leftovers().join(' '));
        // The target exists only after a job that succeeded.
        EXPECT_EQ(QFile::exists(m_target), c.code == 0);
        const QString reason = m_slicer->getFailureReason();
        EXPECT_TRUE(c.reason.isEmpty() ? reason.isEmpty() : reason.startsWith(c.reason))
            << qPrintable(reason);
        // The reason must be a single line.
        EXPECT_EQ(reason.contains('\n'), false);
    }
    // Standard error is the log's, warnings and all.
    run(cases[0].script);
    EXPECT_NE(m_printed.find("qxslicer: warning: a model was mended\n"), std::string::npos)
        << m_printed;
    EXPECT_NE(m_printed.find("qxslicer: the slicing engine failed: no room\n"), std::string::npos);
    // Codes 2, 4, -1 and 5 have names; 1 and 7 give an empty string.
    EXPECT_EQ(m_slicer->getErrorString(2), "Gcode Converter Fail");
    EXPECT_EQ(m_slicer->getErrorString(4), "Process Operation Fail");
    EXPECT_EQ(m_slicer->getErrorString(-1), "Unknown Fail");
    EXPECT_EQ(m_slicer->getErrorString(5), "Parse Config File Fail");
    EXPECT_EQ(m_slicer->getErrorString(1), "");
    EXPECT_EQ(m_slicer->getErrorString(7), "");
}

bool processGone(pid_t id) {
    // The third field of /proc/<id>/stat is the process state letter.
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string skip;
    char state = 'X';
    if (stat >> skip >> skip >> state) {
        return state == 'Z' || state == 'X';
    }
    // An unreadable stat file means the process has already been reaped.
    return true;
}

TEST_F(SliceRunTest, CancelEndsTheProgramAndAllItStartedAndCleansUp) {
    const QString childFile = m_tmp.filePath("child.pid");
    // The child writes its id to childFile, then the program sleeps 20 s before any G-code.
    const std::string script =
        "progress:0.1;child:" + childFile.toStdString() + ";progress:0.2;sleep:20000;gcode";
    Progress progress;
    QElapsedTimer sinceCancel;
    std::thread canceller;
    progress.onReport = [&](int percent) {
        // The first report above 10 starts one canceller thread; joinable keeps it to a single
        // thread, since stopSlice has to be called while slice is blocked in run.
        if (percent > 10 && !canceller.joinable()) {
            canceller = std::thread([&] {
                // The timer starts just before stopSlice, so elapsed measures from the cancel.
                sinceCancel.start();
                m_slicer->stopSlice();
            });
        }
    };
    // A cancelled job returns 1.
    EXPECT_EQ(run(script.c_str(), &progress), 1);
    canceller.join();
    // Well before the engine's twenty seconds.
    EXPECT_LT(sinceCancel.elapsed(), 10000);
    // No 99 was reported, so the job did not reach its end.
    EXPECT_TRUE(progress.percents.back() < 99);
    EXPECT_TRUE(leftovers().isEmpty()) << qPrintable(leftovers().join(' '));
    EXPECT_FALSE(QFile::exists(m_target));

    pid_t child = 0;
    std::ifstream(childFile.toStdString()) >> child;
    ASSERT_GT(child, 0);
    // Polls for up to 50 × 10 ms = 0.5 s for the child to end.
    for (int i = 0; i < 50 && !processGone(child); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(processGone(child));
    // Kills the child so that a failing test leaves no sleeping process.
    if (!processGone(child)) {
        ::kill(child, SIGKILL);
    }
}

// A cancel asks the program to stop before it kills it, so that the program
// can remove its own working files.
TEST_F(SliceRunTest, CancelLetsTheProgramRemoveItsWorkingFiles) {
    const QString work = m_tmp.filePath("work.stl");
    QFile(work).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::exists(work));
    // tidy makes the program remove work on SIGTERM; a SIGKILL alone would leave the file in
    // place.
    const std::string script = "tidy:" + work.toStdString() + ";progress:0.2;sleep:20000;gcode";
    Progress progress;
    std::thread canceller;
    progress.onReport = [&](int percent) {
        if (percent > 10 && !canceller.joinable()) {
            canceller = std::thread([&] { m_slicer->stopSlice(); });
        }
    };
    EXPECT_EQ(run(script.c_str(), &progress), 1);
    canceller.join();
    EXPECT_FALSE(QFile::exists(work));
}

TEST_F(SliceRunTest, VectorJobsAreCopiedWithoutAnalysis) {
    m_target = m_tmp.filePath("slice_1.SVGX");
    ASSERT_EQ(run("check;gcode"), 0) << m_printed;
    // A .SVGX target skips getGcodeInformation entirely.
    EXPECT_TRUE(m_scene->analysed.isEmpty());
    QFile copy(m_target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The target holds the program's output unchanged.
    EXPECT_TRUE(copy.readAll().startsWith(";fake"));
}

TEST_F(SliceRunTest, AFolderWithAnyLettersWorksForTheProgram) {
    // A folder name with non-ASCII letters and a space.
    m_profile.tempDir = m_tmp.filePath(QString::fromUtf8("d\xc3\xa9j\xc3\xa0 vu"));
    const QString keep = m_tmp.filePath("param.txt");
    // check proves the program read the settings and found every model file; keep copies its
    // parameter file to param.txt.
    ASSERT_EQ(run(("check;keep:" + keep.toStdString() + ";gcode").c_str()), 0) << m_printed;
    QFile param(keep);
    ASSERT_TRUE(param.open(QIODevice::ReadOnly));
    // The settings path is written quoted after --config.
    EXPECT_TRUE(param.readAll().contains("\"--config\" \""));
}

} // namespace
