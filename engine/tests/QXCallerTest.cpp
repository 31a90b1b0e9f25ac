// The slicer program's parameter file, its options and its progress lines.

#include "engine/src/QXCaller.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/ParamFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing golden file yields a marker text, so it cannot match an empty parameter file by
    // accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A caller that holds a job's profile without running anything, and lets the
// tests hand it progress lines.
class Probe : public QXCaller {
public:
    // Sets the inherited profile directly; nothing is started.
    explicit Probe(const SliceProfile& profile) { m_profile = profile; }
    float read(const QByteArray& line) {
        parseProgress(line);
        return m_progress;
    }
    // Resets the progress, as the last progress test shows: a non-progress line read afterwards
    // gives 0.
    void begin() { beginParseProgress(); }
};

class QXCallerTest : public testing::Test {
protected:
    QXCallerTest() {
        qxslicer::ConfigParser().set_default(m_profile.config);
        // A fixed program path keeps the golden files independent of the machine.
        m_profile.program = "/opt/q/qxslicer.exe";
        m_profile.configFile = m_tmp.filePath("QXTempConf_1.cfg");
    }

    // The parameter file's text, with the temporary folder written as @TMP@.
    QByteArray parameterFile(const std::vector<QXModel>& models, const QString& output,
                             int supportType) {
        const std::vector<QByteArray> options =
            Probe(m_profile).getGcodeCommandParameter(models, output, supportType);
        QByteArray text = QXCaller::parameterText(m_profile.program, options);
        // The temporary folder differs on every run, so its path is replaced before the bytes are
        // compared.
        return text.replace(m_tmp.path().toUtf8(), "@TMP@");
    }

    QTemporaryDir m_tmp;
    SliceProfile m_profile;
};

TEST_F(QXCallerTest, ParameterFilesMatchTheirGoldenBytes) {
    struct Case {
        const char* golden;
        std::function<void(SliceProfile&)> setUp;
        std::vector<QXModel> models;
        QString output;
        int supportType;
    };
    const Case cases[] = {
        {"param-minimal.txt", [](SliceProfile&) {}, {}, "/tmp/j/QXTemp_1.gcode", 0},
        {"param-density.txt",
         [](SliceProfile& p) {
             p.x3g = true;
             p.machineType = "Q1 Pro";
             // The literal is split so that the hex escape does not take the following letter as
             // one more hex digit.
             p.materialR = QString::fromUtf8("PLA \xc3\xa9"
                                             "clat");
             p.materialDensityR = -1.5f;
             p.materialDensityL = 1.24f;
         },
         {},
         "/tmp/j/QXTemp_1.x3g",
         0},
        {"param-sequential.txt",
         [](SliceProfile& p) {
             p.config.preExtrude.length0 = 80;
             p.config.preExtrude.length1 = 30;
         },
         {{"/tmp/j/QXTemp0_0_1.qxm", QXModelType_Model, 0, 0},
          {"/tmp/j/QXTempSup1_0_1.qxm", QXModelType_Support, 1, 0},
          {"", QXModelType_Model, 0, 5}, // no option, but a position and a sequence
          {"/tmp/j/QXTempSlcL0_1_1.slc", QXModelType_Slc, 1, 1}},
         "/tmp/j/QXTemp_1.gcode",
         1},
        {"param-steps.txt",
         [](SliceProfile& p) {
             p.config.layerHeight = 0.2f;
             p.pauseLayers = {10, 25};
             p.gradualHeights = {{10, 50}, {40, 100}};
             p.resetDensities = {{5, 15}};
             p.resetTempsR = {{1, 210}, {50, 220}};
             p.resetFansL = {{3, -1}};
         },
         {},
         "/tmp/j/QXTemp_1.gcode",
         0},
    };
    for (const Case& c : cases) {
        // The profile is restored after each case so that one case's settings do not reach the
        // next.
        const SliceProfile saved = m_profile;
        c.setUp(m_profile);
        EXPECT_EQ(parameterFile(c.models, c.output, c.supportType),
                  readAll(QStringLiteral(QX_TEST_DATA_DIR "/") + c.golden))
            << c.golden;
        m_profile = saved;
    }
}

TEST_F(QXCallerTest, TheSlicerProgramReadsBackWhatWasWritten) {
    m_profile.materialL = "PETG";
    m_profile.materialDensityL = 1.27f;
    const std::vector<QXModel> models = {{"/tmp/j/QXTemp1_1.qxm", QXModelType_Model, 1, 0}};
    const std::vector<QByteArray> options =
        Probe(m_profile).getGcodeCommandParameter(models, "/tmp/j/out.gcode", 0);

    // The text is parsed by the slicer program's own reader, so both sides must agree on quoting
    // and splitting.
    const qxslicer::ParamFile read =
        qxslicer::parseParamText(QXCaller::parameterText(m_profile.program, options).toStdString());
    EXPECT_EQ(read.program, "/opt/q/qxslicer.exe");
    ASSERT_EQ(read.args.size(), options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        EXPECT_EQ(read.args[i], options[i].toStdString());
    }
    // With this profile and a single model, the sixth option is that model's description.
    const auto fields = qxslicer::splitModelDescription(read.args[5]);
    EXPECT_EQ(fields.at("file"), "/tmp/j/QXTemp1_1.qxm");
    EXPECT_EQ(fields.at("extruder"), "1");
    EXPECT_EQ(fields.at("format"), "qxm");
    // A "*" ends the file value, so a model path holding one would not come back intact.
    EXPECT_EQ(qxslicer::splitModelDescription("file:C:/a*x").at("file"), "C:/a");

    // The settings file the options name holds the profile's block.
    qxslicer::slicer_config_t back;
    // Nothing else here writes configFile, so getGcodeCommandParameter must have saved the
    // profile's block there.
    qxslicer::ConfigParser().load(
        std::make_shared<qxslicer::DiskFile>(m_profile.configFile.toStdString()), back);
    EXPECT_TRUE(back == m_profile.config);
}

TEST_F(QXCallerTest, PathsThatWouldBreakTheParameterFileAreRefused) {
    struct Case {
        QString program;
        QString output;
        QString model;
        QString material;
    };
    const QString ok = "/tmp/j/QXTemp0_1.qxm";
    // Each case breaks one element: a quote in the program, a line break in the output, "*" or ":"
    // in a model path, or a quote in the material.
    const Case cases[] = {
        {"/opt/q\"x/qxslicer.exe", "/tmp/o.gcode", ok, ""},
        {"/opt/q/qxslicer.exe", "/tmp/a\nb/o.gcode", ok, ""},
        {"/opt/q/qxslicer.exe", "/tmp/o\r.gcode", ok, ""},
        {"/opt/q/qxslicer.exe", "/tmp/o.gcode", "/tmp/a*b/QXTemp0_1.qxm", ""},
        {"/opt/q/qxslicer.exe", "/tmp/o.gcode", "/tmp/a:b/QXTemp0_1.qxm", ""},
        {"/opt/q/qxslicer.exe", "/tmp/o.gcode", ok, "PLA \"red\""},
    };
    for (const Case& c : cases) {
        SliceProfile profile = m_profile;
        profile.program = c.program;
        profile.materialR = c.material;
        const std::vector<QXModel> models = {{c.model, QXModelType_Model, 0, 0}};
        const std::vector<QByteArray> options =
            Probe(profile).getGcodeCommandParameter(models, c.output, 0);
        // unusableElement names the offending element; an empty result means every element can be
        // written.
        EXPECT_FALSE(QXCaller::unusableElement(profile.program, options, models).isEmpty())
            << qPrintable(c.program + c.output + c.model + c.material);

        const QString param = m_tmp.filePath("QXTempParam_1.txt");
        // start prints its refusal, so stdout is captured to look for the words "not usable".
        testing::internal::CaptureStdout();
        EXPECT_EQ(QXCaller().start(c.output, param, models, profile, 0), -1);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("not usable"), std::string::npos);
        // A refused job leaves no parameter file behind.
        EXPECT_FALSE(QFile::exists(param));
    }
    // The same check on clean input must find nothing; otherwise every case above would pass
    // trivially.
    const std::vector<QXModel> models = {{ok, QXModelType_Model, 0, 0}};
    EXPECT_TRUE(QXCaller::unusableElement(
                    m_profile.program,
                    Probe(m_profile).getGcodeCommandParameter(models, "/tmp/o.gcode", 0), models)
                    .isEmpty());
}

TEST_F(QXCallerTest, ProgressComesFromProgressLinesOnly) {
    struct Case {
        const char* line;
        float expected;
    };
    // A value may follow spaces or a further ":" field. An unreadable or empty value gives 0,
    // while other lines, empty ones and a capitalised prefix leave the last value in place.
    const Case cases[] = {
        {"progress: 0.25\n", 0.25f},
        {"progress:slice:0.5\n", 0.5f},
        {"progress:1", 1.0f},
        {"progress:abc\n", 0.0f},
        {"progress:\n", 0.0f},
        {"layer 3 finished\n", 0.4f}, // not a progress line: keeps the last value
        {"", 0.4f},
        {"Progress:0.9\n", 0.4f},
    };
    Probe probe(m_profile);
    probe.begin();
    for (const Case& c : cases) {
        // Each case starts from 0.4 so that a kept value can be told apart from a reset one.
        probe.read("progress:0.4\n");
        EXPECT_FLOAT_EQ(probe.read(c.line), c.expected) << c.line;
    }
    // After begin, a non-progress line reports 0 rather than the 0.4 from before.
    probe.begin();
    EXPECT_EQ(probe.read("line"), 0.0f);
}

TEST_F(QXCallerTest, SequenceCountCountsDistinctNumbersOfEveryEntry) {
    // The fourth field of each entry is its sequence number, and entries without a file still
    // count: sequences 0 and 0 give 1, and 2, 0, 2 give 2.
    EXPECT_EQ(QXCaller::getSequenceCnt({}), 0);
    EXPECT_EQ(QXCaller::getSequenceCnt({{"a", 0, 0, 0}, {"", 0, 0, 0}}), 1);
    EXPECT_EQ(QXCaller::getSequenceCnt({{"a", 0, 0, 2}, {"", 0, 0, 0}, {"b", 1, 0, 2}}), 2);
}

} // namespace
