// A slice from the document through the task thread with the build's slicer
// program, and what becomes of its result: preview, removal, export and the
// name it is sent under.

#include "src/ui/slice/SliceDlgAid.h"

#include "support/BoxScript.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"
#include "tasks/SliceDocument.h"

#include "gcode/src/GcodeParser.h"
#include "gcode/src/GcodeStructure.h"
#include "graph/src/Model.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/EngineProfileBuilder.h"
#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/TextInputDlg.h"
#include "src/ui/slice/FileNameValidator.h"
#include "src/ui/slice/SliceJobNotes.h"
#include "src/ui/slice/SliceNotHonoured.h"
#include "src/ui/slice/SliceRequest.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

namespace {

// Writes `value` as four little-endian bytes at `pos` (byte by byte: GCC's
// optimiser takes a pointer into a QByteArray for the empty shared array).
void putLittleEndian(QByteArray& bytes, int pos, quint32 value) {
    for (int i = 0; i < 4; ++i) {
        bytes[pos + i] = char((value >> (8 * i)) & 0xffu);
    }
}

QString text(TextId id) {
    return TextMgr::get(id);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The G-code of a gx file: from the offset its header gives.
QByteArray gcodeOf(const QByteArray& gx) {
    if (gx.size() < 58) {
        return {};
    }
    const quint32 offset = qFromLittleEndian<quint32>(gx.constData() + 24);
    return gx.mid(int(offset));
}

QString tmpName(const QString& dir, const QString& prefix) {
    return QDir(dir).filePath(
        QStringLiteral("%1_%2.gx").arg(prefix).arg(QCoreApplication::applicationPid()));
}

class SliceDlgAidTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = slicetest::facade();
        slicetest::freshDocument(34);
        m_aid = SliceDlgAid::instance();
        m_aid->cleanTmpGcode();
        m_tempDir = PathMgr::instance()->appTempDir;
        QDir().mkpath(m_tempDir);
        m_models = slicetest::load({slicetest::cube(m_tmp.path(), "cube.stl", 20)});
        ASSERT_EQ(m_models.size(), 1u);
        m_dialog = std::make_unique<QDialog>();

        const int pla = DataMgr::getMaterialId("PLA");
        for (const auto& named : DataMgr::getDatProfile(34, 0.4f, pla, 1.75f).profiles) {
            if (named.first == "Standard") {
                m_standard = named.second;
            }
        }
        m_materials.materialId[0] = pla;
        m_materials.filamentSize[0] = 1.75f;
    }

    void TearDown() override {
        m_aid->cleanTmpGcode();
        PathMgr::instance()->appTempDir = m_tempDir;
    }

    // Runs the slice request and waits until the GUI thread has the task's
    // last signal, so the result has been handled.
    bool slice(SliceProfile profile) {
        // A queued stop of another task may still arrive after the
        // disconnect below: the flag outlives this call.
        const auto stopped = std::make_shared<bool>(false);
        const TaskBase* const sliceTask = &m_aid->sliceTask();
        const QMetaObject::Connection c = QObject::connect(
            TaskMgr::instance(), &TaskMgr::taskStoped, m_dialog.get(),
            [stopped, sliceTask](TaskBase* t) { *stopped = *stopped || t == sliceTask; });
        BoxScript none(slicetest::answers({}));
        const bool started = SliceRequest::run(m_dialog.get(), profile, m_materials);
        EXPECT_TRUE(none.seen.empty()) << none.seen.front().text.toStdString();
        if (started) {
            EXPECT_TRUE(qxtest::waitFor([&] { return *stopped; }, 180000));
        }
        QObject::disconnect(c);
        return started;
    }

    GraphMgr* m_graph = nullptr;
    SliceDlgAid* m_aid = nullptr;
    QString m_tempDir;
    QTemporaryDir m_tmp;
    std::unique_ptr<QDialog> m_dialog;
    std::vector<std::shared_ptr<graph::Model>> m_models;
    SliceProfile m_standard;
    SliceMaterialChoice m_materials;
};

TEST_F(SliceDlgAidTest, TheStandardProfileSlicesACubeToItsPreviewName) {
    // The second folder's name holds "slice": only the file's name changes.
    for (const QString& folder : {m_tempDir, m_tmp.filePath("slicetest")}) {
        QDir().mkpath(folder);
        PathMgr::instance()->appTempDir = folder;
        QSignalSpy finished(m_aid, &SliceDlgAid::sliceProcFinished);
        ASSERT_TRUE(slice(m_standard));
        ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() > 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 1);

        const QString preview = tmpName(folder, "preview");
        EXPECT_EQ(m_aid->previewPath(), preview);
        EXPECT_TRUE(QFile::exists(preview));
        EXPECT_FALSE(QFile::exists(tmpName(folder, "slice")));
        EXPECT_TRUE(m_aid->tmpGcodeValid());
        EXPECT_TRUE(m_aid->canSendTmpGcode());
        graph::GcodeInfo info;
        ASSERT_TRUE(m_aid->getTmpGcodeInfo(info));
        EXPECT_GT(info.printTime, 0);
        // Sliced in model editing: announced, not loaded.
        EXPECT_NE(m_graph->getGcodeFileName(), preview);

        // Both pictures of the scene: 80 x 60, and 320 x 320 for this machine.
        const QByteArray gx = readAll(preview);
        ASSERT_GE(gx.size(), 58);
        const auto at = [&gx](int pos) {
            return int(qFromLittleEndian<quint32>(gx.constData() + pos));
        };
        const QImage small = QImage::fromData(gx.mid(at(16), at(20) - at(16)));
        const QImage big = QImage::fromData(gx.mid(at(20), at(24) - at(20)));
        EXPECT_EQ(small.size(), QSize(80, 60));
        EXPECT_EQ(big.size(), QSize(320, 320));
        saveTestImage(big, QStringLiteral("slice-thumbnail"));

        const QByteArray gcode = gcodeOf(readAll(preview));
        for (const char* line :
             {";layer_height:0.2\n", ";fill_density:15\n", ";perimeter_shells:3\n",
              ";base_print_speed:150\n", ";right_extruder_temperature:210\n",
              ";platform_temperature:55\n", ";machine_type:VK240\n"}) {
            EXPECT_TRUE(gcode.contains(line)) << line;
        }
        m_aid->cleanTmpGcode();
        EXPECT_FALSE(QFile::exists(preview));
    }
}

// A per-layer list whose ranges share a layer is refused before anything is
// sliced, and the warning names the setting as the expert dialog does.
TEST_F(SliceDlgAidTest, OverlappingRangesAreRefusedNamingTheirSetting) {
    const SliceRangeCfgs overlapping{{1, 10, 60}, {5, 20, 70}};
    struct Case {
        const char* name;
        std::function<void(SliceProfile&)> set;
        const char* setting;
    };
    const Case cases[] = {
        {"platform temperatures",
         [&](SliceProfile& p) {
             p.layerTempsEnable = true;
             p.layerPlatTemps = overlapping;
         },
         "Temperature Control List - Platform"},
        {"infill densities",
         [&](SliceProfile& p) {
             p.fillLayerDensityEnable = true;
             p.fillLayerDensitys = overlapping;
         },
         "Infill Density Control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliceProfile profile = m_standard;
        c.set(profile);
        BoxScript script(slicetest::answers({}));
        EXPECT_FALSE(SliceRequest::run(m_dialog.get(), profile, m_materials));
        const QStringList seen = slicetest::texts(script);
        EXPECT_EQ(seen, QStringList(text(TextId::MsgLayerRangesOverlap).arg(c.setting)));
        EXPECT_TRUE(seen.value(0).contains(QString("\"%1\"").arg(c.setting)));
        EXPECT_FALSE(TaskMgr::instance()->isBusy());
    }

    // Every list by its name; the right fan's list is the only one, named
    // plainly, on a machine with one fan.
    DatMachine machine = *UiStateMgr::instance()->machine();
    for (bool twoFans : {true, false}) {
        machine.separatedFan = twoFans;
        const struct {
            const char* key;
            const char* name;
        } names[] = {
            {"layerExtruderTemps0", "Temperature Control List - Right Extruder"},
            {"layerExtruderTemps1", "Temperature Control List - Left Extruder"},
            {"layerPlatTemps", "Temperature Control List - Platform"},
            {"layerChamberTemps", "Temperature Control List - Chamber"},
            {"fillLayerDensitys", "Infill Density Control"},
            {"fanLayerSpeeds0",
             twoFans ? "Right Cooling Fan Control List" : "Cooling Fan Control List"},
            {"fanLayerSpeeds1", "Left Cooling Fan Control List"},
            {"auxFanLayerSpeeds", "Model Cooling Auxiliary Fan Control List"},
        };
        for (const auto& n : names) {
            EXPECT_EQ(SliceRequest::rangeListName(n.key, machine), n.name) << n.key;
        }
    }
}

// A setting the slicing engine leaves undone is told with the result, named
// as the expert dialog's row that edits it, and in the log; the job's header
// names it for the printer's own record.
TEST_F(SliceDlgAidTest, SettingsTheEngineDoesNotHonourAreToldWithTheResult) {
    SliceProfile profile = m_standard;
    profile.fillSolidCombineCnt = 2;
    BoxScript told(slicetest::answers({"OK"}));
    ASSERT_TRUE(SliceRequest::run(m_dialog.get(), profile, m_materials));
    ASSERT_TRUE(qxtest::waitFor([&] { return !told.seen.empty(); }, 180000));
    EXPECT_EQ(told.seen[0].title, text(TextId::TitleInformation));
    EXPECT_EQ(told.seen[0].text,
              text(TextId::MsgSettingsNotHonoured)
                  .arg(QStringLiteral("\u2022 ") + text(TextId::SetMaximumSolidCombine) +
                       QStringLiteral(" = 2 (solid infill is printed on every layer)")));
    const std::vector<NotHonouredSetting> read = readNotHonoured(m_aid->previewPath());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].path, "infill.solidCombineCnt");
    ASSERT_TRUE(qxtest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }, 10000));

    // The default profile leaves nothing undone: no box.
    QSignalSpy finished(m_aid, &SliceDlgAid::sliceProcFinished);
    ASSERT_TRUE(slice(m_standard));
    ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() > 0; }, 5000));
    EXPECT_TRUE(readNotHonoured(m_aid->previewPath()).empty());
}

// The header's lines, in a gx job and in plain G-code alike; a file without
// them, or none at all, gives nothing.
TEST(SliceNotHonoured, TheHeaderNamesTheSettings) {
    QTemporaryDir dir;
    const QByteArray gcode = ";gcode_flavor:marlin\n;not_honoured:startEndFlavor = drovant3 "
                             "(the start and end code is that of the G-code flavour)\n"
                             ";not_honoured:calPad.enable = true (no calibration pad is printed)\n"
                             ";start\n;not_honoured:late = 1 (after the header)\nG28\n";
    QByteArray gx(58, '\0');
    gx.replace(0, 10, "xgcode 1.0");
    putLittleEndian(gx, 24, 58 + 3);
    gx += "abc" + gcode;
    const struct {
        const char* name;
        QByteArray bytes;
        std::size_t count;
    } cases[] = {{"job.gcode", gcode, 2}, {"job.gx", gx, 2}, {"plain.gcode", "G28\n", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const std::vector<NotHonouredSetting> read = readNotHonoured(f.fileName());
        ASSERT_EQ(read.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(read[0].path, "startEndFlavor");
            EXPECT_EQ(read[1].path, "calPad.enable");
            // No row edits them: the header's own words.
            EXPECT_EQ(
                notHonouredMessage(read),
                text(TextId::MsgSettingsNotHonoured)
                    .arg(QStringLiteral("\u2022 startEndFlavor = drovant3 (the start and end "
                                        "code is that of the G-code flavour)\n\u2022 "
                                        "calPad.enable = true (no calibration pad is printed)")));
        }
    }
    EXPECT_TRUE(readNotHonoured(dir.filePath("missing.gx")).empty());
}

// Pause layers that lie beyond the sliced job are told with the result, with
// the job's layer count; the pauses it reaches print.
TEST_F(SliceDlgAidTest, PauseLayersBeyondTheJobAreToldWithTheResult) {
    SliceProfile profile = m_standard;
    profile.layerPauses = {10, 10000, 20000};
    BoxScript told(slicetest::answers({"OK"}));
    ASSERT_TRUE(SliceRequest::run(m_dialog.get(), profile, m_materials));
    ASSERT_TRUE(qxtest::waitFor([&] { return !told.seen.empty(); }, 180000));
    const SliceJobNotes notes = readSliceJobNotes(m_aid->previewPath());
    EXPECT_EQ(notes.pausesBeyond, (std::vector<int>{10000, 20000}));
    // The 20 mm cube: a first layer and layers of "Standard"'s height.
    EXPECT_GT(notes.layerCount, 90);
    EXPECT_LT(notes.layerCount, 120);
    EXPECT_EQ(told.seen[0].title, text(TextId::TitleInformation));
    EXPECT_EQ(told.seen[0].text,
              text(TextId::MsgPausesBeyondJob)
                  .arg(QString::number(notes.layerCount), QStringLiteral("10000, 20000")));
    const QByteArray gcode = gcodeOf(readAll(m_aid->previewPath()));
    EXPECT_EQ(gcode.count(" ;pause"), 1);
    ASSERT_TRUE(qxtest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }, 10000));
}

// A 20 mm box with a slit 2 mm high all the way round at half its height,
// as an ASCII STL file: the part below without its top, the part above
// without its bottom.
QString writeSlitBox(const QString& dir) {
    const float sides[4][4] = {{-10, -10, 10, -10},
                               {10, -10, 10, 10},
                               {10, 10, -10, 10},
                               {-10, 10, -10, -10}}; // x0, y0, x1, y1 anticlockwise
    QString text = QStringLiteral("solid slit\n");
    const auto face = [&text](const std::array<float, 9>& v) {
        text += QStringLiteral("facet normal 0 0 0\nouter loop\n");
        for (int k = 0; k < 9; k += 3) {
            text += QStringLiteral("vertex %1 %2 %3\n").arg(v[k]).arg(v[k + 1]).arg(v[k + 2]);
        }
        text += QStringLiteral("endloop\nendfacet\n");
    };
    const struct { float z0, z1, cap; } parts[] = {{0.0f, 9.0f, 0.0f}, {11.0f, 20.0f, 20.0f}};
    for (const auto& part : parts) {
        const float z0 = part.z0, z1 = part.z1, cap = part.cap;
        for (const auto& e : sides) {
            face({e[0], e[1], z0, e[2], e[3], z0, e[2], e[3], z1});
            face({e[0], e[1], z0, e[2], e[3], z1, e[0], e[1], z1});
        }
        const float up = cap > 0 ? 1.0f : -1.0f; // the cap faces away from the slit
        face({-10, -10, cap, 10 * up, -10 * up, cap, 10, 10, cap});
        face({-10, -10, cap, 10, 10, cap, -10 * up, 10 * up, cap});
    }
    text += QStringLiteral("endsolid slit\n");
    const QString path = QDir(dir).filePath(QStringLiteral("slit.stl"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return path;
}

// The twelve faces of a box, anticlockwise from outside, by its corners:
// corner i has bit 0 for x, 1 for y, 2 for z at the box's far side.
const std::array<std::array<int, 3>, 12>& boxFaces() {
    static const std::array<std::array<int, 3>, 12> faces = {{{0, 2, 3},
                                                              {0, 3, 1},
                                                              {4, 5, 7},
                                                              {4, 7, 6},
                                                              {0, 1, 5},
                                                              {0, 5, 4},
                                                              {2, 6, 7},
                                                              {2, 7, 3},
                                                              {0, 4, 6},
                                                              {0, 6, 2},
                                                              {1, 3, 7},
                                                              {1, 7, 5}}};
    return faces;
}

// Closed boxes (min x, y, z, max x, y, z) as one ASCII STL file; its path.
using BoxSpan = std::array<float, 6>;
QString writeBoxesStl(const QString& dir, const QString& name, const std::vector<BoxSpan>& boxes) {
    QString text = QStringLiteral("solid boxes\n");
    for (const BoxSpan& b : boxes) {
        const auto corner = [&b](int i) {
            return QStringLiteral("vertex %1 %2 %3\n")
                .arg(b[i & 1 ? 3 : 0])
                .arg(b[i & 2 ? 4 : 1])
                .arg(b[i & 4 ? 5 : 2]);
        };
        // Twelve faces, anticlockwise from outside, corner i at bit 0 x, 1 y, 2 z.
        for (const std::array<int, 3>& f : boxFaces()) {
            text += QStringLiteral("facet normal 0 0 0\nouter loop\n") + corner(f[0]) +
                    corner(f[1]) + corner(f[2]) + QStringLiteral("endloop\nendfacet\n");
        }
    }
    text += QStringLiteral("endsolid boxes\n");
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return path;
}

// A square frame `outer` wide round a hole `hole` wide, `height` tall,
// about (0, 0): four boxes that meet.
std::vector<BoxSpan> frameBoxes(float outer, float hole, float z0, float z1) {
    const float o = outer / 2;
    const float h = hole / 2;
    return {{-o, -o, z0, -h, o, z1},
            {h, -o, z0, o, o, z1},
            {-h, -o, z0, h, -h, z1},
            {-h, h, z0, h, o, z1}};
}

// Nothing prints across the slit: the slicer mends the part below and the
// part above, which stand apart, and the user is warned with the result
// that the part above would print in the air, with the heights and the
// model's name. Whatever else prints in those layers (a box 0.8 mm beside
// it, a wiping tower, a frame round it, tall or low) the warning stays, and
// names the slit box alone.
TEST_F(SliceDlgAidTest, PartsThatWouldPrintInTheAirAreWarnedOfWithTheResult) {
    const struct Case {
        const char* name;
        QString other; // another model's file
        float move;    // along x, of the other model
        bool tower;
    } cases[] = {
        {"alone", {}, 0, false},
        {"a box 0.8 mm beside it", slicetest::cube(m_tmp.path(), QStringLiteral("block.stl"), 20),
         20.8f, false},
        {"with a tower", {}, 0, true},
        {"in a tall frame",
         writeBoxesStl(m_tmp.path(), QStringLiteral("frame_tall.stl"), frameBoxes(60, 40, 0, 25)),
         0, false},
        {"in a low frame",
         writeBoxesStl(m_tmp.path(), QStringLiteral("frame_low.stl"), frameBoxes(60, 40, 0, 5)), 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slicetest::freshDocument(34);
        QStringList files = {writeSlitBox(m_tmp.path())};
        if (!c.other.isEmpty()) {
            files << c.other;
        }
        const auto models = slicetest::load(files);
        ASSERT_EQ(models.size(), files.size());
        // Loaded by the task alone, both stand in the middle of the plate.
        if (c.move != 0) {
            m_graph->setModelSelected({models[1]});
            ASSERT_TRUE(m_graph->movePickedModel(c.move, 0, 0));
            ASSERT_NEAR(models[1]->aabb().min.x - models[0]->aabb().max.x, 0.8f, 1e-3f);
        }
        float x = 0;
        float y = 0;
        ASSERT_TRUE(!c.tower || slicetest::placeTower(15, 20, 2, x, y));
        BoxScript told(slicetest::answers({"OK"}));
        ASSERT_TRUE(SliceRequest::run(m_dialog.get(), m_standard, m_materials));
        ASSERT_TRUE(qxtest::waitFor([&] { return !told.seen.empty(); }, 180000));
        const SliceJobNotes notes = readSliceJobNotes(m_aid->previewPath());
        ASSERT_EQ(notes.emptyStretches.size(), 1u);
        const SliceJobNotes::Stretch& s = notes.emptyStretches[0];
        EXPECT_NEAR(s.below, 9.0, 0.25);
        EXPECT_NEAR(s.above, 11.2, 0.25);
        const QString below = Utils::toString(float(s.below), 2);
        const QString above = Utils::toString(float(s.above), 2);
        EXPECT_EQ(told.seen[0].title, text(TextId::TitleWarning));
        ASSERT_TRUE(s.hasBox);
        EXPECT_EQ(told.seen[0].text, text(TextId::MsgNothingOfModelPrintedBetween)
                                         .arg(below, above,
                                              m_graph->getModelName(models[0]) + " " +
                                                  text(TextId::MsgPartAtBox)
                                                      .arg(Utils::toString(float(s.box[0]), 1),
                                                           Utils::toString(float(s.box[2]), 1),
                                                           Utils::toString(float(s.box[1]), 1),
                                                           Utils::toString(float(s.box[3]), 1))));
        ASSERT_TRUE(qxtest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }, 10000));
    }
}

// Over a raft and with a list of layer heights a part on nothing is named by
// the model that prints it: a slab 1 mm thick floating beside a column, its
// first layer over the raft above the slab's own top were the raft's height
// not taken off; two boxes stacked 5 mm apart printed at half the layer
// height from layer 40, where the header's layer height is not the layers'.
TEST_F(SliceDlgAidTest, APartOnNothingIsNamedOverARaftAndWithALayerList) {
    const struct Case {
        const char* name;
        std::vector<BoxSpan> boxes;
        bool raft;
        bool list;
    } cases[] = {
        {"slab-column.stl", {{-30, -5, 0, -20, 5, 30}, {-10, -10, 15, 10, 10, 16}}, true, false},
        {"stacked.stl", {{-10, -10, 0, 10, 10, 10}, {-10, -10, 15, 10, 10, 25}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slicetest::freshDocument(34);
        const auto models =
            slicetest::load({writeBoxesStl(m_tmp.path(), QString::fromLatin1(c.name), c.boxes)});
        ASSERT_EQ(models.size(), 1u);
        SliceProfile profile = m_standard;
        profile.raftEnable = c.raft;
        profile.layerLHeightsEnable = c.list;
        if (c.list) {
            profile.layerLHeights = {{40, 50.0f}};
        }
        BoxScript told(slicetest::answers({"OK"}));
        ASSERT_TRUE(SliceRequest::run(m_dialog.get(), profile, m_materials));
        ASSERT_TRUE(qxtest::waitFor([&] { return !told.seen.empty(); }, 180000));
        const SliceJobNotes notes = readSliceJobNotes(m_aid->previewPath());
        EXPECT_EQ(notes.modelBase > 1.0, c.raft) << notes.modelBase;
        EXPECT_EQ(notes.layerHeight == 0, c.list) << notes.layerHeight;
        ASSERT_EQ(notes.emptyStretches.size(), 1u);
        const SliceJobNotes::Stretch& s = notes.emptyStretches[0];
        ASSERT_TRUE(s.hasBox);
        // The part's first layer at the models' own heights: over the face at 15 mm.
        EXPECT_GT(s.above - notes.modelBase, 15.0);
        EXPECT_LT(s.above - notes.modelBase, 15.35);
        const auto mm = [](double v, int decimals) {
            return Utils::toString(static_cast<float>(v), decimals);
        };
        EXPECT_EQ(told.seen[0].title, text(TextId::TitleWarning));
        EXPECT_EQ(told.seen[0].text.section(QStringLiteral("\n\n"), 0, 0),
                  text(TextId::MsgNothingOfModelPrintedBetween)
                      .arg(mm(s.below, 2), mm(s.above, 2),
                           m_graph->getModelName(models[0]) + " " +
                               text(TextId::MsgPartAtBox)
                                   .arg(mm(s.box[0], 1), mm(s.box[2], 1), mm(s.box[1], 1),
                                        mm(s.box[3], 1))));
        ASSERT_TRUE(qxtest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }, 10000));
    }
}

// Closed boxes as one mesh, and as a model of the plate, moved by `dx`.
PlateModel plateModel(const QString& name, const std::vector<BoxSpan>& boxes, float dx = 0) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    PlateModel model;
    model.name = name;
    for (int k = 0; k < 3; ++k) {
        model.box[k] = 1e9;
        model.box[k + 3] = -1e9;
    }
    for (const BoxSpan& b : boxes) {
        const uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        for (int i = 0; i < 8; ++i) {
            mesh->vertices.emplace_back(b[i & 1 ? 3 : 0], b[i & 2 ? 4 : 1], b[i & 4 ? 5 : 2]);
        }
        for (const std::array<int, 3>& f : boxFaces()) {
            for (int corner : f) {
                mesh->indices.push_back(base + static_cast<uint32_t>(corner));
            }
        }
        const float shift[3] = {dx, 0, 0};
        for (int k = 0; k < 3; ++k) {
            model.box[k] = std::min<double>(model.box[k], b[k] + shift[k]);
            model.box[k + 3] = std::max<double>(model.box[k + 3], b[k + 3] + shift[k]);
        }
    }
    model.mesh = mesh;
    model.toPlate = qxmesh::Matrix4::translation(qxmesh::Vector3(dx, 0, 0));
    return model;
}

// An upright prism over the polygon `corners` (x, y pairs, anticlockwise),
// as a model of the plate.
PlateModel prismModel(const QString& name, const std::vector<std::array<float, 2>>& corners,
                      float z0, float z1) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    PlateModel model;
    model.name = name;
    const uint32_t n = static_cast<uint32_t>(corners.size());
    for (int k = 0; k < 2; ++k) {
        model.box[k] = 1e9;
        model.box[k + 3] = -1e9;
    }
    model.box[2] = z0;
    model.box[5] = z1;
    for (const std::array<float, 2>& c : corners) {
        mesh->vertices.emplace_back(c[0], c[1], z0);
        mesh->vertices.emplace_back(c[0], c[1], z1);
        for (int k = 0; k < 2; ++k) {
            model.box[k] = std::min<double>(model.box[k], c[k]);
            model.box[k + 3] = std::max<double>(model.box[k + 3], c[k]);
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        mesh->indices.insert(mesh->indices.end(),
                             {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1});
        if (i > 0 && i + 1 < n) {
            mesh->indices.insert(mesh->indices.end(), {0, 2 * j, 2 * i, 1, 2 * i + 1, 2 * j + 1});
        }
    }
    model.mesh = mesh;
    return model;
}

// The models named for a part that starts on nothing are those whose
// outline at the part's first layer comes to the edges of the box of its
// lines: not a model whose box holds the part (a frame, a low one too, a
// post through its hole), nor one beside it, in a corner of its box or
// under it. Models of outlines alone are named when their boxes keep to the
// part's.
TEST(SliceJobNotes, APartIsNamedByTheModelsThatPrintIt) {
    // A ring 30 mm wide round a 14 mm hole from 15 to 20 mm; its first layer
    // tops at 15.2 mm, its lines run 0.2 mm inside it.
    SliceJobNotes::Stretch ring;
    ring.below = 0;
    ring.above = 15.2;
    ring.hasBox = true;
    const double inset[4] = {-14.8, -14.8, 14.8, 14.8};
    std::copy(std::begin(inset), std::end(inset), std::begin(ring.box));
    const std::vector<PlateModel> plate = {
        plateModel("post.stl", {{-3, -3, 0, 3, 3, 30}}),
        plateModel("frame_tall.stl", frameBoxes(60, 40, 0, 25)),
        plateModel("frame_low.stl", frameBoxes(60, 40, 0, 5)),
        plateModel("block.stl", {{0, -10, 0, 20, 10, 25}}, 15.8f),
        plateModel("under.stl", {{-15, -15, 0, 15, 15, 12}}),
        plateModel("ring.stl", frameBoxes(30, 14, 15, 20)),
        plateModel("slab.stl", {{-30, 20, 15, 30, 40, 18}}),
    };
    EXPECT_EQ(stretchModelNames(ring, 0.2, plate), "ring.stl");
    // The layer height not known: the outline just under the part's top.
    EXPECT_EQ(stretchModelNames(ring, 0, plate), "ring.stl");
    // Two models that print one part side by side.
    SliceJobNotes::Stretch pair = ring;
    pair.box[2] = 29.8;
    EXPECT_EQ(stretchModelNames(pair, 0.2,
                                {plateModel("left.stl", {{-15, -15, 15, 15, 15, 18}}),
                                 plateModel("right.stl", {{15, -15, 15, 30, 15, 18}})}),
              "left.stl, right.stl");
    // A round part of the same box (a diamond, leaving the box's corners
    // empty) with columns in a corner: one reaching across the box's edges,
    // one within them.
    const PlateModel diamond =
        prismModel("diamond.stl", {{15, 0}, {0, 15}, {-15, 0}, {0, -15}}, 15, 20);
    const PlateModel across = plateModel("across.stl", {{9, 9, 0, 17, 17, 25}});
    const PlateModel within = plateModel("within.stl", {{10, 10, 0, 14.5f, 14.5f, 25}});
    EXPECT_EQ(stretchModelNames(ring, 0.2, {across, diamond, within}), "diamond.stl");
    // A model of outlines by its box.
    PlateModel outlines = plateModel("outlines.slc", {{-15, -15, 15, 15, 15, 20}});
    outlines.mesh.reset();
    PlateModel beside = plateModel("beside.slc", {{20, -15, 15, 40, 15, 20}});
    beside.mesh.reset();
    EXPECT_EQ(stretchModelNames(ring, 0.2, {beside, outlines}), "outlines.slc");
    // The whole job's stretch names none.
    SliceJobNotes::Stretch job = ring;
    job.hasBox = false;
    EXPECT_EQ(stretchModelNames(job, 0.2, plate), "");
}

// The notes of a job whose G-code is `gcode`, written into `dir`.
SliceJobNotes notesOf(const QTemporaryDir& dir, const QByteArray& gcode) {
    QFile f(dir.filePath("job.gcode"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gcode);
    f.close();
    return readSliceJobNotes(f.fileName());
}

// What the header tells of a job, in the order the message gives it: parts
// in the air first, then the purge line under the print, the pauses, then
// the settings; lines that do not read and lines after the header are left
// alone.
TEST(SliceJobNotes, TheHeaderTellsWhatTheUserMustKnow) {
    QTemporaryDir dir;
    const QByteArray gcode = ";gcode_flavor:kestrovane\n"
                             ";warning: nothing is printed between 47.07 and 55.47 mm\n"
                             ";not_honoured:calPad.enable = true (no calibration pad is printed)\n"
                             ";empty_stretch:47.07,55.47\n;empty_stretch:120.3,122.1\n"
                             ";empty_stretch:12\n;empty_stretch:a,b\n"
                             ";layer_height:0.2\n"
                             ";empty_stretch:11.5,16.3,-15,-15,15,15\n"
                             ";empty_stretch:11.5,16.3,-15,-15,0,15\n"
                             ";empty_stretch:4,8.2,-10,-10,10,10,supports\n"
                             ";empty_stretch:1,2,3,4,5\n;empty_stretch:1,2,3,4,5,6,ropes\n"
                             ";pause_beyond:10000,20000\n;layer_count:200\n"
                             ";purge_under_print:100,-20,107\n;purge_under_print:1,2\n"
                             ";start\n;empty_stretch:1,2\nG28\n";
    const SliceJobNotes notes = notesOf(dir, gcode);
    ASSERT_EQ(notes.emptyStretches.size(), 5u);
    EXPECT_DOUBLE_EQ(notes.emptyStretches[1].below, 120.3);
    EXPECT_FALSE(notes.emptyStretches[1].hasBox);
    EXPECT_TRUE(notes.emptyStretches[2].hasBox);
    EXPECT_DOUBLE_EQ(notes.emptyStretches[2].box[0], -15);
    EXPECT_DOUBLE_EQ(notes.emptyStretches[2].box[3], 15);
    EXPECT_FALSE(notes.emptyStretches[2].onSupports);
    EXPECT_TRUE(notes.emptyStretches[4].onSupports);
    EXPECT_TRUE(notes.printsInAir());
    EXPECT_EQ(notes.pausesBeyond, (std::vector<int>{10000, 20000}));
    EXPECT_EQ(notes.layerCount, 200);
    ASSERT_EQ(notes.notHonoured.size(), 1u);
    const QStringList stretches = {text(TextId::MsgNothingPrintedBetween).arg("47.07", "55.47"),
                                   text(TextId::MsgNothingPrintedBetween).arg("120.3", "122.1")};
    EXPECT_TRUE(notes.purgeUnderPrint);
    const QStringList rest = {text(TextId::MsgPurgeLineUnderPrint).arg("107", "100", "-20"),
                              text(TextId::MsgPausesBeyondJob).arg("200", "10000, 20000"),
                              notHonouredMessage(notes.notHonoured)};
    // Without the plate's models the parts have no names.
    EXPECT_EQ(sliceJobMessage(notes),
              (stretches +
               QStringList{text(TextId::MsgNothingPrintedBetween).arg("11.5", "16.3"),
                           text(TextId::MsgNothingPrintedOnSupports).arg("4", "8.2")} +
               rest)
                  .join("\n\n"));
    // With them the parts are named by the models that print them, even one
    // alone, with where the part stands; a model's parts that start alike are
    // told once, with the box that holds them all.
    EXPECT_DOUBLE_EQ(notes.layerHeight, 0.2);
    EXPECT_EQ(
        sliceJobMessage(notes, {plateModel("sphere.stl", {{-15, -15, 0, 15, 15, 30}}),
                                plateModel("slab.stl", {{-10, -10, 4, 10, 10, 12}}),
                                plateModel("frame.stl", frameBoxes(60, 40, 0, 5))}),
        (stretches +
         QStringList{
             text(TextId::MsgNothingOfModelPrintedBetween)
                 .arg("11.5", "16.3",
                      "sphere.stl " + text(TextId::MsgPartAtBox).arg("-15", "15", "-15", "15")),
             text(TextId::MsgNothingOfModelOnSupports)
                 .arg("4", "8.2",
                      "slab.stl " + text(TextId::MsgPartAtBox).arg("-10", "10", "-10", "10"))} +
         rest)
            .join("\n\n"));

    const QString plain = dir.filePath("plain.gcode");
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write(";gcode_flavor:kestrovane\n;start\nG28\n");
    p.close();
    EXPECT_TRUE(readSliceJobNotes(plain).empty());
    EXPECT_TRUE(sliceJobMessage(readSliceJobNotes(plain)).isEmpty());
}

// Over a raft the job's heights stand the models' base over the plate's
// models: the part is named by the model printing it at its own height.
// Where the layers vary the outline is taken just under the part's top, not
// at the face it starts from. A part on supports with nothing of the models
// under it stands on supports alone.
TEST(SliceJobNotes, APartIsNamedAtItsOwnHeightAndItsSupportsTruly) {
    QTemporaryDir dir;
    const QByteArray gcode = ";gcode_flavor:kestrovane\n"
                             ";layer_height:varies\n"
                             ";empty_stretch:0,16.55,-9.8,-9.8,9.8,9.8\n"
                             ";empty_stretch:0,11.45,-9.8,20.2,9.8,39.8,supports\n"
                             ";empty_stretch:5.35,7.45,-9.8,-39.8,9.8,-20.2,supports\n"
                             ";models_base:1.35\n"
                             ";start\nG28\n";
    const SliceJobNotes notes = notesOf(dir, gcode);
    EXPECT_DOUBLE_EQ(notes.modelBase, 1.35);
    EXPECT_DOUBLE_EQ(notes.layerHeight, 0);
    ASSERT_EQ(notes.emptyStretches.size(), 3u);
    // A slab 1 mm thick from 15 mm beside a column, a slab lifted onto
    // supports from 10 mm, and one held over a block by supports from 6 mm.
    const std::vector<PlateModel> plate = {
        plateModel("column.stl", {{20, -5, 0, 30, 5, 30}}),
        plateModel("thin.stl", {{-10, -10, 15, 10, 10, 16}}),
        plateModel("lifted.stl", {{-10, 20, 10, 10, 40, 14}}),
        plateModel("stack.stl", {{-10, -40, 0, 10, -20, 4}, {-10, -40, 6, 10, -20, 8}}),
    };
    const auto where = [](const QString& name, const QString& x0, const QString& x1,
                          const QString& y0, const QString& y1) {
        return name + " " + text(TextId::MsgPartAtBox).arg(x0, x1, y0, y1);
    };
    EXPECT_EQ(
        sliceJobMessage(notes, plate),
        QStringList({text(TextId::MsgNothingOfModelPrintedBetween)
                         .arg("0", "16.55", where("thin.stl", "-9.8", "9.8", "-9.8", "9.8")),
                     text(TextId::MsgNothingOfModelOnSupportsAlone)
                         .arg("0", "11.45", where("lifted.stl", "-9.8", "9.8", "20.2", "39.8")),
                     text(TextId::MsgNothingOfModelOnSupports)
                         .arg("5.35", "7.45", where("stack.stl", "-9.8", "9.8", "-39.8", "-20.2"))})
            .join("\n\n"));
    // Without the plate's models the sentences are the same but for the names.
    EXPECT_EQ(sliceJobMessage(notes),
              QStringList({text(TextId::MsgNothingPrintedBetween).arg("0", "16.55"),
                           text(TextId::MsgNothingPrintedOnSupportsAlone).arg("0", "11.45"),
                           text(TextId::MsgNothingPrintedOnSupports).arg("5.35", "7.45")})
                  .join("\n\n"));
    // Layers of 0.1 mm over a box's face: the upper box's first layer tops at
    // 15.1 mm, its face at 15 mm.
    SliceJobNotes::Stretch upper;
    upper.below = 10;
    upper.above = 15.1;
    upper.hasBox = true;
    const double inset[4] = {-9.8, -9.8, 9.8, 9.8};
    std::copy(std::begin(inset), std::end(inset), std::begin(upper.box));
    EXPECT_EQ(stretchModelNames(upper, notes.layerHeight,
                                {plateModel("boxes.stl", {{-10, -10, 0, 10, 10, 10}}),
                                 plateModel("upper.stl", {{-10, -10, 15, 10, 10, 20}})}),
              "upper.stl");
}

// Moves of the wiping tower standing at (cx, cy) in each layer of a job as
// the preview reads it: how many, and how far they reach from its centre.
struct TowerReach {
    int moves = 0;
    float reach = 0; // the largest of |dx| and |dy|
    float top = 0;   // z of the highest
};

std::vector<TowerReach> towerReach(const QString& job, float cx, float cy) {
    std::vector<graph::LayerCommand> layers;
    graph::GcodeParser parser;
    EXPECT_TRUE(parser.loadGcode(job.toStdString(), layers, nullptr, nullptr));
    std::vector<TowerReach> found(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const graph::PathCommand& run : layers[i]) {
            for (const graph::GcodeCommand& command : run.commands) {
                if (command.isG1() && command.g1().structure == graph::GS_PRIME_TOWER) {
                    const graph::G1Command move = command.g1();
                    TowerReach& t = found[i];
                    t.moves += 1;
                    t.reach = std::max({t.reach, std::fabs(move.x - cx), std::fabs(move.y - cy)});
                    t.top = std::max(t.top, move.z);
                }
            }
        }
    }
    return found;
}

// A wiping tower on the VK240, whose single extruder the slicing engine
// builds no tower for, is printed where it stands, as wide as the panel set
// it and as high as the cube, and the preview shows it; where it cannot be
// printed (in vase mode) the user is told so with the result.
TEST_F(SliceDlgAidTest, AWipingTowerOnOneExtruderIsPrintedOrTold) {
    // Beside the cube, of the panel's default sizes.
    float tx = 0, ty = 0;
    ASSERT_TRUE(slicetest::placeTower(15.0f, 25.0f, 2.5f, tx, ty));

    // Sliced in the preview: loaded at once, with nothing to tell.
    UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
    QSignalSpy loaded(m_graph, &GraphMgr::gcodeLoaded);
    ASSERT_TRUE(slice(m_standard));
    ASSERT_TRUE(qxtest::waitFor([&] { return loaded.count() == 1; }, 60000));
    EXPECT_EQ(m_graph->getGcodeFileName(), m_aid->previewPath());
    EXPECT_TRUE(readNotHonoured(m_aid->previewPath()).empty());
    const std::vector<TowerReach> layers = towerReach(m_aid->previewPath(), tx, ty);
    ASSERT_GT(layers.size(), 90u);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE("layer " + std::to_string(i));
        const TowerReach& t = layers[i];
        ASSERT_GT(t.moves, 0);
        // Its foot flares out to 25 mm at the plate within 0.875 mm; above
        // it, 15 mm.
        EXPECT_LT(t.reach, t.top < 1.2f ? 12.5f : 7.5f);
        EXPECT_GT(t.reach, i == 0 ? 11.0f : 7.0f);
    }
    EXPECT_NEAR(layers.back().top, 20.0f, 0.2f);
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    ASSERT_TRUE(qxtest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }, 10000));

    // A spiral cannot rise through a second part: the tower is left out,
    // and the box after the slice names it.
    SliceProfile vase = m_standard;
    vase.vaseMode = true;
    BoxScript told(slicetest::answers({"OK"}));
    ASSERT_TRUE(SliceRequest::run(m_dialog.get(), vase, m_materials));
    ASSERT_TRUE(qxtest::waitFor([&] { return !told.seen.empty(); }, 180000));
    EXPECT_EQ(told.seen[0].text,
              text(TextId::MsgSettingsNotHonoured)
                  .arg(QStringLiteral("\u2022 ") + text(TextId::SetWipingTower) +
                       QStringLiteral(" = true (with one extruder a prime tower is printed only "
                                      "beside models printed all at once, not in vase mode)")));
    for (const TowerReach& t : towerReach(m_aid->previewPath(), tx, ty)) {
        EXPECT_EQ(t.moves, 0);
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return !TaskMgr::instance()->isBusy(); }, 10000));
    m_graph->clearPrimeTower(false);
}

TEST_F(SliceDlgAidTest, ASliceStartedInThePreviewIsLoadedAtOnce) {
    UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
    QSignalSpy loaded(m_graph, &GraphMgr::gcodeLoaded);
    ASSERT_TRUE(slice(m_standard));
    ASSERT_TRUE(qxtest::waitFor([&] { return loaded.count() == 1; }, 60000));
    EXPECT_EQ(m_graph->getGcodeFileName(), m_aid->previewPath());
    EXPECT_TRUE(m_aid->tmpGcodeValid());
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
}

TEST_F(SliceDlgAidTest, AnX3gMachineSlicesToAnX3gJob) {
    slicetest::freshDocument(5);
    m_models = slicetest::load({slicetest::cube(m_tmp.path(), "cube.stl", 20)});
    QSignalSpy finished(m_aid, &SliceDlgAid::sliceProcFinished);
    ASSERT_TRUE(slice(m_standard));
    EXPECT_EQ(QFileInfo(m_aid->outputPath()).fileName(),
              QStringLiteral("slice_%1.x3g").arg(QCoreApplication::applicationPid()));
    // The slicer of this build writes no X3G: the task fails, no result.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(m_aid->tmpGcodeValid());
    slicetest::freshDocument(34);
}

TEST_F(SliceDlgAidTest, ASecondSliceReplacesTheFirstResultOnlyWhenItIsDone) {
    ASSERT_TRUE(slice(m_standard));
    const QString preview = m_aid->previewPath();
    ASSERT_TRUE(QFile::exists(preview));

    QSignalSpy finished(m_aid, &SliceDlgAid::sliceProcFinished);
    QSignalSpy removed(m_aid, &SliceDlgAid::tmpGcodeRemoved);
    SliceProfile thicker = m_standard;
    thicker.layerHeight = 0.3f;
    BoxScript none(slicetest::answers({}));
    ASSERT_TRUE(SliceRequest::run(m_dialog.get(), thicker, m_materials));
    // Running: the first result is still there.
    EXPECT_TRUE(TaskMgr::instance()->isBusy());
    EXPECT_TRUE(m_aid->tmpGcodeValid());
    EXPECT_TRUE(gcodeOf(readAll(preview)).contains(";layer_height:0.2\n"));
    ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 180000));
    EXPECT_EQ(m_aid->previewPath(), preview);
    EXPECT_TRUE(gcodeOf(readAll(preview)).contains(";layer_height:0.3\n"));
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(SliceDlgAidTest, AnEditOrAnotherJobRemovesTheResultLoadingItselfKeepsIt) {
    QSignalSpy removed(m_aid, &SliceDlgAid::tmpGcodeRemoved);
    m_graph->setModelSelected(m_models);
    ASSERT_TRUE(m_graph->movePickedModel(1, 0, 0)); // no result yet: nothing
    EXPECT_EQ(removed.count(), 0);

    ASSERT_TRUE(slice(m_standard));
    const QString preview = m_aid->previewPath();
    ASSERT_TRUE(m_graph->movePickedModel(1, 0, 0));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(m_aid->tmpGcodeValid());
    EXPECT_FALSE(QFile::exists(preview));

    ASSERT_TRUE(slice(m_standard));
    qxtest::TaskRecorder recorder;
    QSignalSpy loaded(m_graph, &GraphMgr::gcodeLoaded);
    m_aid->loadTmpGcode();
    ASSERT_TRUE(qxtest::waitFor([&] { return loaded.count() == 1; }, 60000));
    EXPECT_EQ(m_graph->getGcodeFileName(), preview);
    EXPECT_TRUE(m_aid->tmpGcodeValid());
    EXPECT_EQ(removed.count(), 1);

    const QString other = m_tmp.filePath("other.gcode");
    ASSERT_TRUE(qxtest::writeGcode(other, 5));
    TaskLoadFile load;
    load.setObjectName("other");
    load.setArgs({other}, graph::GTimeParam(), graph::ET_NONE, false);
    ASSERT_TRUE(TaskMgr::instance()->doTask(&load));
    ASSERT_TRUE(recorder.waitStoped(load));
    EXPECT_EQ(m_graph->getGcodeFileName(), other);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_FALSE(m_aid->tmpGcodeValid());
    EXPECT_FALSE(QFile::exists(preview));
}

// The preview asked for while a task runs is for the result the bar offered:
// when an edit that ran meanwhile (here a move held before it) took that
// result away, the preview is given up and the window says so.
TEST_F(SliceDlgAidTest, APreviewHeldForATaskWhoseResultAnEditRemovedIsGivenUpAloud) {
    ASSERT_TRUE(slice(m_standard));
    ASSERT_TRUE(m_aid->tmpGcodeValid());
    QSignalSpy loaded(m_graph, &GraphMgr::gcodeLoaded);
    BoxScript told({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK")});
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        CommandRefusal::runWhenIdle(nullptr, "move", [this] {
            const GraphMgr::PickScope shown(m_models);
            EXPECT_TRUE(m_graph->movePickedModel(1, 0, 0));
        });
        m_aid->loadTmpGcode();
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return told.done(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_aid->tmpGcodeValid());
    EXPECT_EQ(loaded.count(), 0);
    ASSERT_EQ(told.seen.size(), 3u); // the two waits, then the preview given up
    EXPECT_EQ(told.seen[2].title, "Warning");
    EXPECT_EQ(told.seen[2].text,
              "\"Slice Preview\" was given up: the platform was changed meanwhile.");
}

TEST_F(SliceDlgAidTest, AnOldJobThatCannotBeRemovedStartsNothing) {
    const QString blocked = tmpName(m_tempDir, "slice");
    ASSERT_TRUE(QDir().mkpath(QDir(blocked).filePath("inside")));
    BoxScript boxes(slicetest::answers({"OK"}));
    engine::SliceProfile engine = EngineProfileBuilder::emptyProfile();
    EXPECT_FALSE(m_aid->doSlice(engine, m_models, false, m_dialog.get()));
    EXPECT_FALSE(TaskMgr::instance()->isBusy());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, text(TextId::TitleError));
    EXPECT_EQ(boxes.seen[0].text, text(TextId::MsgFailedRemoveFileTry).arg(blocked));
    QDir(blocked).removeRecursively();
}

// The pre-slice questions let events in: a task that came first meanwhile
// makes the task thread refuse the slice, and the user hears so.
TEST_F(SliceDlgAidTest, ASliceTheTaskThreadRefusesIsTold) {
    std::atomic<bool> open{false};
    qxtest::ScriptTask other(QStringLiteral("other"), [&open](qxtest::ScriptTask&) {
        while (!open) {
            QThread::msleep(2);
        }
    });
    qxtest::TaskRecorder tasks;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&other));
    BoxScript boxes(slicetest::answers({"OK"}));
    engine::SliceProfile engine = EngineProfileBuilder::emptyProfile();
    EXPECT_FALSE(m_aid->doSlice(engine, m_models, false, m_dialog.get()));
    open = true;
    EXPECT_TRUE(tasks.waitStoped(other));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, text(TextId::TitleInformation));
    EXPECT_EQ(boxes.seen[0].text, text(TextId::MsgLastTaskProgressPending));
    EXPECT_TRUE(tasks.of(m_aid->sliceTask()).empty());
}

TEST_F(SliceDlgAidTest, AJobThatCannotTakeThePreviewNameLeavesNoResult) {
    ASSERT_TRUE(slice(m_standard));
    const QString preview = m_aid->previewPath();
    // The finished job goes missing before it is renamed, as on a folder
    // that another program cleans.
    const QString job = tmpName(m_tempDir, "slice");
    std::atomic<bool> stolen{false};
    const QMetaObject::Connection steal = QObject::connect(
        TaskMgr::instance(), &TaskMgr::taskFinished, TaskMgr::instance(),
        [job, &stolen](TaskBase*) {
            QFile::remove(job);
            stolen = true;
        },
        Qt::DirectConnection);
    QSignalSpy finished(m_aid, &SliceDlgAid::sliceProcFinished);
    QSignalSpy removed(m_aid, &SliceDlgAid::tmpGcodeRemoved);
    BoxScript boxes(slicetest::answers({"OK"}));
    SliceProfile p = m_standard;
    ASSERT_TRUE(SliceRequest::run(m_dialog.get(), p, m_materials));
    // The window's own handler of the finish was queued before the removal
    // runs on the task thread: no event is taken until the job is gone.
    QElapsedTimer slicing;
    slicing.start();
    while (!stolen && slicing.elapsed() < 180000) {
        QThread::msleep(5);
    }
    QObject::disconnect(steal);
    ASSERT_TRUE(stolen);
    ASSERT_TRUE(qxtest::waitFor([&] { return !boxes.seen.empty(); }, 180000));
    EXPECT_EQ(boxes.seen[0].title, text(TextId::TitleError));
    EXPECT_FALSE(m_aid->tmpGcodeValid());
    EXPECT_FALSE(QFile::exists(preview));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(SliceDlgAidTest, TheSendNameIsFixedUpAndTakesTheSentFilesSuffix) {
    // A model file whose name a printer would refuse.
    slicetest::freshDocument(34);
    m_models = slicetest::load({slicetest::cube(m_tmp.path(), "  a:b.stl", 20)});
    ASSERT_EQ(m_models.size(), 1u);
    QString path, name;
    EXPECT_TRUE(m_aid->getGcodeSendName(path, name, nullptr)); // no result: as it is
    EXPECT_TRUE(name.isEmpty());

    ASSERT_TRUE(slice(m_standard));
    QString preset;
    bool okWhenEmpty = true;
    answerNextModal([&](QWidget* w) {
        auto* dlg = static_cast<TextInputDlg*>(w);
        preset = dlg->textValue();
        dlg->lineEdit()->setText(QString());
        okWhenEmpty = dlg->okButton()->isEnabled() && dlg->lineEdit()->hasAcceptableInput();
        dlg->lineEdit()->setText("part");
        dlg->okButton()->click();
    });
    ASSERT_TRUE(m_aid->getGcodeSendName(path, name, nullptr));
    EXPECT_EQ(preset, "ab");
    EXPECT_FALSE(okWhenEmpty);
    EXPECT_EQ(path, m_aid->previewPath());
    EXPECT_EQ(name, "part.gx");

    answerNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(m_aid->getGcodeSendName(path, name, nullptr));
}

// Saves under `path` in the save dialog, with the filter of its suffix
// chosen as a user would.
BoxScript::Step saveAs(const QString& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            return;
        }
        const QFileInfo info(path);
        const QString pattern = "*." + info.suffix();
        for (const QString& filter : dialog->nameFilters()) {
            if (filter.contains(pattern + " ") || filter.contains(pattern + ")")) {
                dialog->selectNameFilter(filter);
                break;
            }
        }
        dialog->setDirectory(info.absolutePath());
        // The name as typed: the field keeps what the user wrote.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            edit->setText(info.fileName());
        }
        // Queued: a question the dialog asks (a file of that name exists)
        // is then answered by the script's next step.
        QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept,
                                  Qt::QueuedConnection);
    };
}

TEST_F(SliceDlgAidTest, ExportCopiesTheJobOrItsGcodeUnderTheChosenName) {
    ASSERT_TRUE(slice(m_standard));
    const QByteArray gx = readAll(m_aid->previewPath());
    qxtest::TaskRecorder recorder;
    int exports = 0;
    // The copy runs on the task thread: its end is awaited.
    const auto exportAs = [&](const std::vector<BoxScript::Step>& steps) {
        BoxScript dialogs(steps);
        const quint64 before = TaskMgr::instance()->acceptedTasks();
        m_aid->exportTmpGcode();
        if (TaskMgr::instance()->acceptedTasks() != before) {
            EXPECT_TRUE(recorder.waitStoped(m_aid->exportTask(), ++exports));
        }
        return dialogs.seen;
    };
    struct Case {
        QString name;
        QByteArray expected;
    };
    const Case cases[] = {{"copy.gx", gx}, {"plain.gcode", gcodeOf(gx)}, {"plain2.g", gcodeOf(gx)}};
    for (const Case& c : cases) {
        const QString path = m_tmp.filePath(c.name);
        std::vector<BoxScript::Step> steps = slicetest::answers({});
        steps.insert(steps.begin(), saveAs(path));
        EXPECT_EQ(exportAs(steps).size(), 1u); // the save dialog only
        EXPECT_EQ(readAll(path), c.expected) << c.name.toStdString();
    }

    // Over a file of that name (the save dialog asks first): replaced by the
    // new job.
    const QString earlier = m_tmp.filePath("earlier.gx");
    QFile old(earlier);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier job");
    old.close();
    std::vector<BoxScript::Step> over = slicetest::answers({"Yes"});
    over.insert(over.begin(), saveAs(earlier));
    EXPECT_EQ(exportAs(over).size(), 2u);
    EXPECT_EQ(readAll(earlier), gx);

    // A name a printer cannot show is offered shortened, suffix included.
    const QString longName = QString(37, 'a') + ".gx";
    const QString shortName = QString(33, 'a') + ".gx";
    std::vector<BoxScript::Step> steps = slicetest::answers({"Yes"});
    steps.insert(steps.begin(), saveAs(m_tmp.filePath(longName)));
    const std::vector<SeenBox> shorten = exportAs(steps);
    ASSERT_EQ(shorten.size(), 2u);
    EXPECT_EQ(shorten[1].text, text(TextId::MsgFileNameOver36).arg(shortName));
    EXPECT_EQ(readAll(m_tmp.filePath(shortName)), gx);
    EXPECT_FALSE(QFile::exists(m_tmp.filePath(longName)));
}

TEST(FileNameValidator, ValidatesAgainstRefusedCharactersBlanksAndTheByteLimit) {
    struct Case {
        QString text;
        int limit;
        QValidator::State state;
    };
    const Case cases[] = {
        {"part", 10, QValidator::Acceptable},
        {"a/b", 10, QValidator::Invalid},
        {"a:b", 0, QValidator::Invalid},
        {QString("a") + QChar(0) + "b", 0, QValidator::Invalid},
        {" part", 10, QValidator::Intermediate},
        {" abc", 4, QValidator::Invalid}, // a blank at the limit cannot be mended
        {"abcde", 4, QValidator::Invalid},
        {QString::fromUtf8("é"), 1, QValidator::Invalid}, // two bytes
        {"", 10, QValidator::Intermediate},               // no name is no file name
    };
    for (const Case& c : cases) {
        FileNameValidator v(nullptr, c.limit);
        QString t = c.text;
        int pos = 0;
        EXPECT_EQ(v.validate(t, pos), c.state) << c.text.toStdString();
    }
}

TEST(FileNameValidator, FixupDropsRefusedCharactersTheTailAndLeadingBlanks) {
    struct Case {
        QString in;
        int limit;
        QString out;
    };
    const Case cases[] = {
        {"  a:b", 0, "ab"},
        {"a*b?c", 0, "abc"},
        {"abcdef", 4, "abcd"},
        {QString::fromUtf8("aéé"), 4, QString::fromUtf8("aé")},
        {QString::fromUtf8("a\U0001F600"), 3, "a"}, // never half a character
        {"   ", 0, ""},
    };
    for (const Case& c : cases) {
        FileNameValidator v(nullptr, c.limit);
        QString t = c.in;
        v.fixup(t);
        EXPECT_EQ(t, c.out) << c.in.toStdString();
    }
}

TEST(SliceDlgAidNames, ShortNamesKeepTheSuffixWithinTheLimit) {
    struct Case {
        QString name;
        int limit;
        QString expected;
    };
    const QString a37(37, 'a');
    const Case cases[] = {
        {a37 + ".gx", 36, QString(33, 'a') + ".gx"},
        {QString::fromUtf8("ééééééééééééééééééé.gx"), 36,
         QString::fromUtf8("éééééééééééééééé.gx")}, // 16 x 2 bytes + 3
        {"short.gx", 36, "short.gx"},
        {a37 + ".x3g", 30, QString(26, 'a') + ".x3g"},
        // The suffix counts in bytes too.
        {a37 + QString::fromUtf8(".gé"), 36, QString(32, 'a') + QString::fromUtf8(".gé")},
        {QString::fromUtf8("a\U0001F600\U0001F600.gx"), 11, QString::fromUtf8("a\U0001F600.gx")},
    };
    for (const Case& c : cases) {
        const QString s = SliceDlgAid::getShortName(QFileInfo("/tmp/" + c.name), c.limit);
        EXPECT_EQ(s, c.expected);
        EXPECT_LE(s.toUtf8().size(), c.limit);
    }
}

} // namespace
