// Slicing from the expert dialog: the profile chosen in "Slice Profile" shown
// in every row and read back, the conversions between rows and keys, the
// choices of materials and custom profiles, the choice remembered per
// machine and nozzle, and real slices with the build's slicer program.

#include "src/ui/slice/SliceDlgExpert.h"

#include "support/BoxScript.h"
#include "support/LanguageScope.h"
#include "support/NumberFields.h"
#include "support/SliceJobs.h"
#include "support/TaskRecorder.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"
#include "tasks/SliceDlgMachines.h"
#include "tasks/SliceDocument.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "gcode/src/GcodeParser.h"
#include "src/back/ConfigMgr.h"
#include "src/back/CustomProfileMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/EngineProfileBuilder.h"
#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/SliceSceneFacts.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/slice/EditProfileInfoDlg.h"
#include "src/ui/slice/SliceCfgListWgt.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceCfgResetBtn.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SlicePointCfgWgt.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/slice/SliceRawPointCfgWgt.h"
#include "src/ui/view/NozzleSizeMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

constexpr int kVk240 = 34;
constexpr int kSlowMachine = 952; // the VK240 with a print speed of at most 150 mm/s
constexpr int kDual = 950;        // two extruders: PLA, PVA with PLA, ABS
constexpr int kCounts = 951;
constexpr int kFull = 953; // one extruder: PETG without any profile
constexpr int kPla = 1;
constexpr int kPva = 8;
constexpr int kPetg = 7;

// The machines of the slicing dialogs' tests and one of this test's own,
// added before anything reads a machine record.
GraphMgr* facade() {
    static GraphMgr* graph = [] {
        ensureProgramApp();
        DatMachine slow = DataMgr::machine(kVk240);
        slow.id = kSlowMachine;
        slow.name = slow.machineType = QStringLiteral("Test952");
        slow.maxSpeed = 150;
        DataMgr::addTestMachine(slow);
        // Two extruders printing apart or as duplicates, a heated platform
        // and a chamber; PLA with PVA has a two-material profile whose
        // extruder temperatures differ.
        DatMachine full = DataMgr::machine(kVk240);
        full.id = kFull;
        full.name = full.machineType = QStringLiteral("Test953");
        full.dualExtruder = full.heatedPlatform = full.heatedChamber = full.independentX = true;
        full.maxChamberTemp = 60;
        full.nozzleDiameters = {0.4f};
        full.solutions.clear();
        DatSolution& s = full.solutions[0.4f];
        s.materials = {DatSolutionMaterial{kPla, {1.75f}}, DatSolutionMaterial{kPva, {1.75f}}};
        SliceProfile pla;
        s.profiles = {DatProfile{kPla, 1.75f, {{QStringLiteral("Standard"), pla}}}};
        DatProfile2 mixed;
        mixed.materialIds[0] = kPla;
        mixed.materialIds[1] = kPva;
        mixed.filamentSizes[0] = mixed.filamentSizes[1] = 1.75f;
        SliceProfile two;
        two.extruderTemp0 = 200;
        two.extruderTemp1 = 215;
        mixed.profiles = {{QStringLiteral("Standard"), two}};
        s.profile2s = {mixed};
        DataMgr::addTestMachine(full);
        return slicedlgtest::facade();
    }();
    return graph;
}

QString text(float v) {
    return QString::number(double(v), 'g', 7);
}
QString text(int v) {
    return QString::number(v);
}
QString text(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
QString text(const SliceRangeCfgs& v) {
    QStringList out;
    for (const SliceRangeCfg& r : v) {
        out << QStringLiteral("%1-%2:%3").arg(r.first).arg(r.last).arg(text(r.value));
    }
    return out.join(',');
}
QString text(const LayerIdxValues& v) {
    QStringList out;
    for (const auto& p : v) {
        out << QStringLiteral("%1:%2").arg(p.first).arg(text(p.second));
    }
    return out.join(',');
}
QString text(const LayerIdxs& v) {
    QStringList out;
    for (int layer : v) {
        out << QString::number(layer);
    }
    return out.join(',');
}

// A key's value in a profile, as text.
QString keyText(const SliceProfile& profile, const SliceProfileKey& key) {
    return std::visit([&](auto member) { return text(profile.*member); }, key.member);
}

float& floatKey(SliceProfile& profile, const char* name) {
    const SliceProfileKey* key = findSliceProfileKey(QLatin1String(name));
    return profile.*std::get<float SliceProfile::*>(key->member);
}

int& intKey(SliceProfile& profile, const char* name) {
    const SliceProfileKey* key = findSliceProfileKey(QLatin1String(name));
    return profile.*std::get<int SliceProfile::*>(key->member);
}

QString stored(const QString& key) {
    QSettings s(Utils::joinPath(PathMgr::instance()->userDir, QStringLiteral("config")),
                QSettings::IniFormat);
    return s.value(key).toString();
}

QStringList itemTexts(const QComboBox* cmb) {
    QStringList out;
    for (int i = 0; i < cmb->count(); ++i) {
        out << cmb->itemText(i);
    }
    return out;
}

// The first line of the job, in layer `from` or later, that starts with
// `start` and holds `part`, by the number of the layer it is printed in
// (counted from 1 by the layer markers the project's reader keeps); 0 when
// there is none.
int layerOf(const std::vector<graph::LayerCommand>& layers, const std::string& start,
            const std::string& part = std::string(), int from = 1) {
    int marker = 0;
    for (const graph::LayerCommand& layer : layers) {
        for (const graph::PathCommand& run : layer) {
            for (size_t i = 0; i < run.commands.size(); ++i) {
                const std::string_view line = run.commands.text(i);
                if (line.substr(0, 7) == ";layer:") {
                    ++marker;
                } else if (marker >= from && line.substr(0, start.size()) == start &&
                           line.find(part) != std::string_view::npos) {
                    return marker;
                }
            }
        }
    }
    return 0;
}

class SliceDlgExpertSliceTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = facade();
        slicetest::freshDocument(kVk240);
        UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
        for (float nozzle : {0.4f, 0.6f}) {
            ConfigMgr::cfgSliceExpert(kVk240, nozzle) = {kPla, kPla, 1.75f, 1.75f, "Standard"};
            EXPECT_TRUE(ConfigMgr::syncSliceExpert(kVk240, nozzle));
        }
        SliceDlgAid::instance()->cleanTmpGcode();
        m_dlg = std::make_unique<SliceDlgExpert>();
    }

    void TearDown() override {
        m_dlg.reset();
        CustomProfileMgr::profileMap(kVk240, 0.4f).clear();
        SliceDlgAid::instance()->cleanTmpGcode();
        UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
        slicetest::freshDocument(kVk240);
    }

    void show() {
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    }

    const SliceCfgRow& row(const char* key) const {
        for (int p = 0; p < kCfgPageCount; ++p) {
            if (const SliceCfgRow* r = m_dlg->pages().page(CfgPage(p))->rowOf(key)) {
                return *r;
            }
        }
        ADD_FAILURE() << "no row for " << key;
        static const SliceCfgRow none;
        return none;
    }
    QDoubleSpinBox* box(const char* key) const {
        return qobject_cast<QDoubleSpinBox*>(row(key).control);
    }
    QComboBox* choice(const char* key) const { return qobject_cast<QComboBox*>(row(key).control); }

    SliceProfile shown() const {
        SliceProfile p;
        m_dlg->getSliceProfile(p);
        return p;
    }

    // The built-in profile "Slice Profile" has chosen, as the data holds it.
    SliceProfile chosen() const {
        SliceProfile p = ConfigMgr::cfgSliceExpertProfile(
            UiStateMgr::instance()->machineId(), UiStateMgr::instance()->nozzleSize(), kPla, 1.75f,
            m_dlg->sliceProfileCmb()->currentData().toString());
        return p;
    }

    // Presses Slice and gives the job's text once the slice has finished;
    // empty when it did not.
    std::string sliceJob() {
        BoxScript answers(slicetest::answers({}));
        QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
        if (!slicetest::pressSlice(m_dlg->sliceBtn()) ||
            !qxtest::waitFor([&] { return finished.count() == 1; }, 10000)) {
            ADD_FAILURE() << "no slice";
            return {};
        }
        QFile job(SliceDlgAid::instance()->previewPath());
        EXPECT_TRUE(job.open(QIODevice::ReadOnly));
        return job.readAll().toStdString();
    }

    // A 20 mm cube in the document.
    void addCube() {
        ASSERT_EQ(slicetest::load({slicetest::cube(m_tmp.path(), "cube.stl", 20)}).size(), 1u);
    }

    GraphMgr* m_graph = nullptr;
    QTemporaryDir m_tmp;
    std::unique_ptr<SliceDlgExpert> m_dlg;
};

// Sets a keyed row through its widget to another valid value: a step up (or
// down at the top), the next item, the other state, one list entry. The
// value its key should then hold, as text.
QString changeRow(const SliceCfgRow& r) {
    if (auto* b = qobject_cast<QDoubleSpinBox*>(r.control)) {
        const double step = b->singleStep();
        b->setValue(b->value() + step <= b->maximum() ? b->value() + step : b->value() - step);
        const float scale = r.key->kind == ProfileKind::Fraction ? 100.0f : 1.0f;
        return text(float(b->value()) / scale);
    }
    if (auto* c = qobject_cast<QComboBox*>(r.control)) {
        c->setCurrentIndex((c->currentIndex() + 1) % c->count());
        const QVariant data = c->currentData();
        return data.type() == QVariant::Bool ? text(data.toBool()) : text(data.toInt());
    }
    if (auto* check = qobject_cast<QCheckBox*>(r.control)) {
        check->toggle();
        return text(check->isChecked());
    }
    if (auto* range = qobject_cast<SliceRangeCfgWgt*>(r.control)) {
        range->setCfg({{2, 6, 40}});
        return text(SliceRangeCfgs{{2, 6, 40}});
    }
    if (auto* points = qobject_cast<SlicePointCfgWgt*>(r.control)) {
        points->setCfg({{3, 50}});
        return text(LayerIdxValues{{3, 50}});
    }
    if (auto* raw = qobject_cast<SliceRawPointCfgWgt*>(r.control)) {
        raw->setCfg({4});
        return text(LayerIdxs{4});
    }
    return {};
}

QString steps(const engine::StepList& list) {
    QStringList out;
    for (const auto& step : list) {
        out << QStringLiteral("%1:%2").arg(step.first).arg(text(step.second));
    }
    return out.join(',');
}

// The slicer's job record made from a profile on the VK240 for one model on
// the right extruder: its settings as the settings library writes them and
// its step lists.
QString engineText(const SliceProfile& profile, const QString& dir) {
    const DatMachine& machine = *UiStateMgr::instance()->machine();
    SliceSceneFacts scene;
    scene.usedRight = scene.modelRight = true;
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    EXPECT_TRUE(EngineProfileBuilder::getBaseProfile(e, machine, 0, PathMgr::instance()->engineDir,
                                                     PathMgr::instance()->appTempDir));
    EngineProfileBuilder::convertProfile(profile, e, machine, scene);
    const QString path = dir + QStringLiteral("/settings.cfg");
    qxslicer::ConfigParser().save(std::make_shared<qxslicer::DiskFile>(path.toStdString()),
                                  e.config);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString all = QString::fromUtf8(file.readAll());
    for (const engine::StepList* list :
         {&e.resetTempsR, &e.resetTempsL, &e.resetTempsPlat, &e.resetTempsChamber,
          &e.gradualHeights, &e.resetDensities, &e.resetFansR, &e.resetFansL, &e.resetAuxFans}) {
        all += QLatin1Char('\n') + steps(*list);
    }
    all += QLatin1Char('\n') + text(LayerIdxs(e.pauseLayers.begin(), e.pauseLayers.end()));
    return all;
}

// Each keyed row set through its widget to another valid value reaches its
// own key and no other: the profile read back holds what the rows show (a
// percent row's value / 100), and the five voltages, which no row edits, as
// the chosen profile has them.
TEST_F(SliceDlgExpertSliceTest, EveryRowReachesItsKeyAndNoOther) {
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Standard");
    // No mark has a reference to put back yet: none shows.
    for (const auto& entry : m_dlg->pages().resetBtns()) {
        ASSERT_TRUE(entry.second->isHidden());
    }
    const SliceProfile loaded = shown();
    std::map<std::string, QString> changed;
    for (int p = 0; p < kCfgPageCount; ++p) {
        for (const SliceCfgRow& r : m_dlg->pages().page(CfgPage(p))->rows()) {
            if (!r.key) {
                continue;
            }
            const std::string key = r.key->key;
            const QString after = changeRow(r);
            // The VK240's chamber maximum of 0 holds its box at 0.
            auto* b = qobject_cast<QDoubleSpinBox*>(r.control);
            if (!b || b->minimum() < b->maximum()) {
                ASSERT_NE(after, keyText(loaded, *r.key)) << key << " did not change";
            }
            EXPECT_TRUE(changed.emplace(key, after).second) << key << " has two rows";
        }
    }
    const SliceProfile read = shown();
    const SliceProfile data = chosen();
    // Vase mode, switched on after "Top Solid Layers", empties that row.
    if (read.vaseMode) {
        changed["fillTopSolidCnt"] = text(0);
    }
    int unchanged = 0;
    for (const SliceProfileKey& key : sliceProfileKeys()) {
        const auto it = changed.find(key.key);
        if (it == changed.end()) {
            ++unchanged;
            EXPECT_EQ(keyText(read, key), keyText(data, key)) << key.key;
        } else {
            EXPECT_EQ(keyText(read, key), it->second) << key.key;
        }
    }
    EXPECT_EQ(unchanged, 5); // the voltages
}

// One row changed at a time changes the slicer's job record, except the rows
// the assembly leaves out for this machine and profile, each named with the
// reason.
TEST_F(SliceDlgExpertSliceTest, EveryRowChangesTheSlicersJobOrIsGatedOff) {
    const char* const tempsOff = "the temperature lists are off in Standard";
    const char* const noLeftFan = "the VK240 has no left fan";
    const std::map<std::string, const char*> gated = {
        {"chamberTemp", "held at 0 by the VK240's chamber maximum"},
        {"layerTempsEnable", "the temperature lists are empty in Standard"},
        {"layerExtruderTemps0", tempsOff},
        {"layerExtruderTemps1", tempsOff},
        {"layerPlatTemps", tempsOff},
        {"layerChamberTemps", tempsOff},
        {"layerLHeightsEnable", "the variable layer height list is empty in Standard"},
        {"layerLHeights", "variable layer height is off in Standard"},
        {"fillLayerDensityEnable", "the density list is empty in Standard"},
        {"fillLayerDensitys", "the density list is off in Standard"},
        {"supportLinePathDensity", "polyline supports in Standard take their density from "
                                   "the path width and space"},
        {"supportTreeAutoZHop", "no tree supports in the scene"},
        {"raftExtruderType", "a one-extruder print chooses no raft extruder"},
        {"raftAboveMaxSpeed", "the raft is off in Standard"},
        {"brimExtruderType", "a one-extruder print chooses no brim extruder"},
        {"fanLayerSpeedsEnable0", "the right fan's list is empty in Standard"},
        {"fanLayerSpeeds0", "the right fan's list is off in Standard"},
        {"fanMode1", noLeftFan},
        {"fanSpeed1", noLeftFan},
        {"fanLayerSpeedsEnable1", noLeftFan},
        {"fanLayerSpeeds1", noLeftFan},
        {"auxFanLayerSpeedsEnable", "the auxiliary fan's list is empty in Standard"},
        {"auxFanLayerSpeeds", "the auxiliary fan's list is off in Standard"},
        {"sequentialPrinting", "the VK240 cannot print sequentially"},
        {"extraFanMode", "the VK240 has no fan on its backboard"},
        {"extraFanSpeed", "the VK240 has no fan on its backboard"},
    };
    const SliceProfile standard = chosen();
    const QString unchanged = engineText(shown(), m_tmp.path());
    std::map<std::string, const char*> same;
    for (int p = 0; p < kCfgPageCount; ++p) {
        for (const SliceCfgRow& r : m_dlg->pages().page(CfgPage(p))->rows()) {
            if (!r.key) {
                continue;
            }
            m_dlg->loadProfile(standard);
            changeRow(r);
            if (engineText(shown(), m_tmp.path()) == unchanged) {
                same.emplace(r.key->key, "");
            }
        }
    }
    std::vector<std::string> unnamed, moving;
    for (const auto& entry : same) {
        if (!gated.count(entry.first)) {
            unnamed.push_back(entry.first);
        }
    }
    for (const auto& entry : gated) {
        if (!same.count(entry.first)) {
            moving.push_back(entry.first);
        }
    }
    EXPECT_EQ(unnamed, std::vector<std::string>()) << "rows that change nothing";
    EXPECT_EQ(moving, std::vector<std::string>()) << "named rows that do change the job";
}

// The conversions between what a row shows and what its key holds.
TEST_F(SliceDlgExpertSliceTest, RowsShowAndReturnTheirKeysConverted) {
    const struct {
        const char* key;
        float stored;
        double shown;
        float returned;
    } numbers[] = {
        {"fillDensity", 0.15f, 15, 0.15f},
        {"layerHeight", 0.1234f, 0.12, 0.12f},
        {"raftMargin", 12, 10, 10},
        {"raftAboveExtrusionRatio", 0.954f, 95, 0.95f},
        {"shrinkageOffsetX", 0.005f, 0.5, 0.005f},
        {"shrinkageOffsetX", -0.06f, -5, -0.05f},
        {"supportTreeSpaceXy", 0.02f, 0.05, 0.05f},
        {"fanSpeed0", 55, 55, 55},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
        SliceProfile p = chosen();
        floatKey(p, c.key) = c.stored;
        m_dlg->loadProfile(p);
        EXPECT_DOUBLE_EQ(box(c.key)->value(), c.shown);
        SliceProfile back = shown();
        EXPECT_FLOAT_EQ(floatKey(back, c.key), c.returned);
    }

    // A value no item carries leaves the choice on its item, whose value
    // returns.
    for (const char* key : {"fillPattern", "fanMode0"}) {
        SCOPED_TRACE(key);
        choice(key)->setCurrentIndex(1);
        SliceProfile p = chosen();
        intKey(p, key) = 7;
        m_dlg->loadProfile(p);
        EXPECT_EQ(choice(key)->currentIndex(), 1);
        SliceProfile back = shown();
        EXPECT_EQ(intKey(back, key), choice(key)->itemData(1).toInt());
    }

    // Lists hold percents as shown; the voltages come from the chosen
    // profile; the left extruder's keys pass through their hidden rows.
    SliceProfile p = chosen();
    p.fillLayerDensitys = {{1, 5, 20}};
    p.voltageX = p.voltageX + 7;
    p.extruderTemp1 = 213;
    p.retractLen1 = 3.3f;
    p.shellStartPosClosestX1 = -12.5f;
    p.linearAdvanceK1 = 0.125f;
    m_dlg->loadProfile(p);
    EXPECT_FALSE(row("extruderTemp1").control->isEnabled());
    EXPECT_FALSE(row("retractLen1").control->isEnabled());
    const SliceProfile back = shown();
    ASSERT_EQ(back.fillLayerDensitys.size(), 1u);
    EXPECT_EQ(back.fillLayerDensitys[0].value, 20.0f);
    EXPECT_EQ(back.voltageX, chosen().voltageX);
    EXPECT_EQ(back.extruderTemp1, 213.0f);
    EXPECT_FLOAT_EQ(back.retractLen1, 3.3f);
    EXPECT_FLOAT_EQ(back.shellStartPosClosestX1, -12.5f);
    EXPECT_FLOAT_EQ(back.linearAdvanceK1, 0.125f);

    // A machine that prints at most 150 mm/s bounds the support's shell
    // speed. The rows shown are no stored profile: each machine change asks,
    // and "No" lets them go.
    BoxScript discard(slicetest::answers({"No", "No"}));
    UiStateMgr::instance()->setMachineId(kSlowMachine, nullptr);
    SliceProfile fast = chosen();
    fast.supportLineShellMaxSpeed = 200;
    m_dlg->loadProfile(fast);
    EXPECT_EQ(shown().supportLineShellMaxSpeed, 150.0f);
    UiStateMgr::instance()->setMachineId(kVk240, nullptr);
    const QString question = TextMgr::get(TextId::MsgSaveSliceProfileChanges).arg("Standard");
    EXPECT_EQ(slicetest::texts(discard), QStringList({question, question}));
}

// The custom-material entry lists the custom profiles by their own names,
// sorted, and switches the profile buttons; a material reverses it.
TEST_F(SliceDlgExpertSliceTest, TheCustomEntryListsTheCustomProfiles) {
    auto& custom = CustomProfileMgr::profileMap(kVk240, 0.4f);
    CustomSliceProfile standard;
    standard.layerHeight = 0.3f;
    CustomSliceProfile mine;
    mine.layerHeight = 0.16f;
    custom[QStringLiteral("Standard")] = standard;
    custom[QStringLiteral("Mine")] = mine;
    m_dlg = std::make_unique<SliceDlgExpert>(); // its material lists offer the entry now
    QPushButton* restore = m_dlg->profileBtn(SliceDlgExpert::RestoreDefaults);
    QPushButton* remove = m_dlg->profileBtn(SliceDlgExpert::Remove);
    EXPECT_TRUE(restore->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(m_dlg->editProfileBtn()->isHidden());

    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), -2);
    EXPECT_EQ(itemTexts(m_dlg->sliceProfileCmb()), QStringList({"Mine", "Standard"}));
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.16f);
    EXPECT_FALSE(restore->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_FALSE(m_dlg->editProfileBtn()->isHidden());
    m_dlg->sliceProfileCmb()->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.3f);
    // A custom name is the user's own, in every language.
    switchTestLanguage("fr_FR");
    EXPECT_EQ(itemTexts(m_dlg->sliceProfileCmb()), QStringList({"Mine", "Standard"}));
    switchTestLanguage("en_US");

    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla);
    EXPECT_TRUE(restore->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(m_dlg->editProfileBtn()->isHidden());
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Standard");
    switchTestLanguage("fr_FR");
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentText(), "Normale");
    switchTestLanguage("en_US");
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentText(), "Standard");
}

// One extruder: the second material choice changes nothing. Two: equal
// materials load the one-material profile, different ones the two-material
// profile, its right and left values exchanged when chosen the other way.
TEST_F(SliceDlgExpertSliceTest, MaterialsChooseTheProfileTheyShare) {
    QDoubleSpinBox* height = box("layerHeight");
    height->setValue(0.27);
    m_dlg->materialCmb(1)->addItem(QStringLiteral("PLA"), kPla);
    m_dlg->materialCmb(1)->setCurrentIndex(m_dlg->materialCmb(1)->count() - 1);
    EXPECT_DOUBLE_EQ(height->value(), 0.27);

    ConfigMgr::cfgSliceExpertProfile(kDual, 0.4f, kPla, 1.75f, "Standard").extruderTemp0 = 207;
    const int mixed[2] = {kPla, kPva};
    const float sizes[2] = {1.75f, 1.75f};
    SliceProfile& two = ConfigMgr::cfgSliceExpertProfile2(kDual, 0.4f, mixed, sizes, "Standard");
    two.extruderTemp0 = 201;
    two.extruderTemp1 = 202;
    {
        // The edited layer height goes with the machine.
        BoxScript discard(slicetest::answers({"No"}));
        UiStateMgr::instance()->setMachineId(kDual, nullptr);
        EXPECT_EQ(discard.seen.size(), 1u);
    }
    QDoubleSpinBox* right = box("extruderTemp0");
    QDoubleSpinBox* left = box("extruderTemp1");
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla);
    Utils::setCmbCurrentData(*m_dlg->materialCmb(1), kPla);
    EXPECT_EQ(itemTexts(m_dlg->sliceProfileCmb()), QStringList({"Standard"}));
    EXPECT_EQ(right->value(), 207);

    Utils::setCmbCurrentData(*m_dlg->materialCmb(1), kPva);
    EXPECT_EQ(itemTexts(m_dlg->sliceProfileCmb()), QStringList({"Standard", "Fine"}));
    EXPECT_EQ(right->value(), 201);
    EXPECT_EQ(left->value(), 202);

    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPva);
    EXPECT_EQ(m_dlg->materialCmb(1)->currentData().toInt(), kPla);
    EXPECT_EQ(right->value(), 202);
    EXPECT_EQ(left->value(), 201);
    SliceProfile back;
    m_dlg->getSliceProfile(back);
    EXPECT_EQ(back.extruderTemp0, 202.0f);
    EXPECT_EQ(back.extruderTemp1, 201.0f);
    UiStateMgr::instance()->setMachineId(kVk240, nullptr);
}

// The raft's bottom layer never goes below 0.2 mm whatever the nozzle.
TEST_F(SliceDlgExpertSliceTest, NozzleChangesKeepTheRaftBottomAtLeast02) {
    QDoubleSpinBox* bottom = box("raftBottomHeight");
    for (float nozzle : {0.25f, 0.6f, 0.8f, 0.4f}) {
        SCOPED_TRACE(nozzle);
        bottom->setValue(bottom->minimum());
        // An edit where the profile holds more: the nozzle change asks first.
        BoxScript discard(slicetest::answers({"No"}));
        Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), nozzle);
        ASSERT_EQ(UiStateMgr::instance()->nozzleSize(), nozzle);
        EXPECT_DOUBLE_EQ(bottom->minimum(), 0.2);
        EXPECT_GE(bottom->value(), 0.2);
        EXPECT_FLOAT_EQ(float(bottom->maximum()), std::max(0.4f, nozzle));
    }
}

// The choice stored by saveConfig comes back after a change of nozzle, with
// nothing to save; slicing stores nothing.
TEST_F(SliceDlgExpertSliceTest, TheStoredChoiceComesBackPerNozzle) {
    QComboBox* quality = m_dlg->sliceProfileCmb();
    Utils::setCmbCurrentData(*quality, QStringLiteral("Fine"));
    ASSERT_EQ(quality->currentData().toString(), "Fine");
    m_dlg->saveConfig();
    EXPECT_EQ(stored("sliceExpert_34_0.4/qualityName"), "Fine");
    EXPECT_EQ(stored("sliceExpert_34_0.4/material0"), "1");
    EXPECT_EQ(stored("sliceExpert_34_0.4/filamentSize0"), "1.75");

    Utils::setCmbCurrentData(*quality, QStringLiteral("Fast"));
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.6f);
    EXPECT_EQ(quality->currentData().toString(), "Standard");
    box("baseSpeed")->setValue(box("baseSpeed")->value() + 10);
    EXPECT_TRUE(m_dlg->profileBtn(SliceDlgExpert::SaveConfig)->isEnabled());
    BoxScript discard(slicetest::answers({"No"}));
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.4f);
    EXPECT_EQ(discard.seen.size(), 1u);
    EXPECT_EQ(quality->currentData().toString(), "Fine");
    EXPECT_FALSE(m_dlg->profileBtn(SliceDlgExpert::SaveConfig)->isEnabled());
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), chosen().layerHeight);
}

// A material without any profile leaves nothing to slice with and keeps the
// rows; a refused slice leaves the dialog open with its rows.
TEST_F(SliceDlgExpertSliceTest, NoProfileOrARefusedSliceKeepsTheRows) {
    addCube();
    show();
    const SliceProfile before = shown();
    std::vector<std::shared_ptr<graph::Model>> models;
    m_graph->getModelList(models);
    m_graph->setModelSelected(models);
    // Standing clear of the plate: the slicer takes it, so the user is asked.
    ASSERT_TRUE(m_graph->movePickedModel(0, 0, 10));
    BoxScript no(slicetest::answers({"No"}));
    ASSERT_TRUE(slicetest::pressSlice(m_dlg->sliceBtn()));
    ASSERT_EQ(no.seen.size(), 1u);
    EXPECT_EQ(no.seen[0].text, TextMgr::get(TextId::MsgModelsOffPlatformContinue));
    EXPECT_TRUE(m_dlg->isVisible());
    const SliceProfile after = shown();
    for (const SliceProfileKey& key : sliceProfileKeys()) {
        EXPECT_EQ(keyText(after, key), keyText(before, key)) << key.key;
    }

    UiStateMgr::instance()->setMachineId(kCounts, nullptr);
    const double height = box("layerHeight")->value();
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPetg);
    ASSERT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), kPetg);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->count(), 0);
    EXPECT_FALSE(m_dlg->sliceBtn()->isEnabled());
    EXPECT_DOUBLE_EQ(box("layerHeight")->value(), height);
    for (const auto& entry : m_dlg->pages().resetBtns()) {
        ASSERT_TRUE(entry.second->isHidden());
    }
    SliceProfile fallback;
    m_dlg->getSliceProfile(fallback);
    EXPECT_EQ(fallback.voltageX, SliceProfile().voltageX);
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla);
    EXPECT_TRUE(m_dlg->sliceBtn()->isEnabled());
    m_dlg->hide();
    UiStateMgr::instance()->setMachineId(kVk240, nullptr);
}

// A material id the data's tables lack is reported in an error box; the
// dialog stays usable, with nothing to slice until the next good choice.
TEST_F(SliceDlgExpertSliceTest, AnUnknownMaterialIsReportedAndTheDialogStaysUsable) {
    UiStateMgr::instance()->setMachineId(kCounts, nullptr);
    ASSERT_TRUE(m_dlg->sliceBtn()->isEnabled());
    BoxScript boxes(slicetest::answers({"OK"}));
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.6f);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, TextMgr::get(TextId::TitleError));
    EXPECT_EQ(boxes.seen[0].text, "invalid material id");
    EXPECT_EQ(m_dlg->sliceProfileCmb()->count(), 0);
    EXPECT_FALSE(m_dlg->sliceBtn()->isEnabled());

    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.4f);
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(itemTexts(m_dlg->sliceProfileCmb()),
              QStringList({"Standard", "Fine", "Fast", "Draft"}));
    EXPECT_TRUE(m_dlg->sliceBtn()->isEnabled());
    UiStateMgr::instance()->setMachineId(kVk240, nullptr);
}

// A real slice from "Standard" with rows changed through their widgets: the
// job's header holds each change where the unchanged slice holds the
// profile's values, and the per-layer lists act at their layers.
TEST_F(SliceDlgExpertSliceTest, TheSliceCarriesTheRowsAsShown) {
    addCube();
    // Another quality is remembered: choosing and slicing stores nothing.
    ConfigMgr::cfgSliceExpert(kVk240, 0.4f).qualityName = "Fine";
    EXPECT_TRUE(ConfigMgr::syncSliceExpert(kVk240, 0.4f));
    m_dlg->loadConfig();
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Fine");

    struct Run {
        bool changed;
        std::string gcode;
        std::vector<graph::LayerCommand> layers;
    };
    std::vector<Run> runs;
    for (bool changed : {true, false}) {
        SCOPED_TRACE(changed);
        show();
        // The changes of the first slice were never saved: "No" drops them.
        BoxScript discard(slicetest::answers(changed ? QStringList() : QStringList{"No"}));
        Utils::setCmbCurrentData(*m_dlg->sliceProfileCmb(), QStringLiteral("Fast"));
        EXPECT_EQ(discard.seen.size(), changed ? 0u : 1u);
        Utils::setCmbCurrentData(*m_dlg->sliceProfileCmb(), QStringLiteral("Standard"));
        if (changed) {
            const struct {
                const char* key;
                double value;
            } rows[] = {{"extruderTemp0", 225}, {"platformTemp", 60},      {"layerHeight", 0.25},
                        {"baseSpeed", 120},     {"travelSpeed", 200},      {"shellCnt", 5},
                        {"fillTopSolidCnt", 6}, {"fillBottomSolidCnt", 4}, {"fillDensity", 35}};
            for (const auto& r : rows) {
                box(r.key)->setValue(r.value);
            }
            Utils::setCmbCurrentData(*choice("fillPattern"), 4);
            ASSERT_EQ(choice("fillPattern")->currentText(), "Grid");
            static_cast<QCheckBox*>(row("layerTempsEnable").control)->setChecked(true);
            static_cast<SliceRangeCfgWgt*>(row("layerExtruderTemps0").control)
                ->setCfg({{10, 20, 230}});
            static_cast<QCheckBox*>(row("fanLayerSpeedsEnable0").control)->setChecked(true);
            static_cast<SliceRangeCfgWgt*>(row("fanLayerSpeeds0").control)->setCfg({{3, 6, 50}});
            static_cast<SliceRawPointCfgWgt*>(row("layerPauses").control)->setCfg({5});
        }
        BoxScript answers(slicetest::answers({}));
        QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
        ASSERT_TRUE(slicetest::pressSlice(m_dlg->sliceBtn()));
        EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
        EXPECT_FALSE(m_dlg->isVisible());
        EXPECT_EQ(stored("sliceExpert_34_0.4/qualityName"), "Fine");
        ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 10000));
        Run run{changed, {}, {}};
        graph::GcodeParser parser;
        ASSERT_TRUE(parser.loadGcode(SliceDlgAid::instance()->previewPath().toStdString(),
                                     run.layers, nullptr, nullptr));
        QFile job(SliceDlgAid::instance()->previewPath());
        ASSERT_TRUE(job.open(QIODevice::ReadOnly));
        run.gcode = job.readAll().toStdString();
        runs.push_back(std::move(run));
    }
    const SliceProfile standard = chosen();
    const struct {
        const char* line;
        std::string changed;
        std::string unchanged;
    } header[] = {
        {";right_extruder_temperature:", "225", text(int(standard.extruderTemp0)).toStdString()},
        {";platform_temperature:", "60", text(int(standard.platformTemp)).toStdString()},
        {";layer_height:", "0.25", text(standard.layerHeight).toStdString()},
        {";base_print_speed:", "120", text(int(standard.baseSpeed)).toStdString()},
        {";travel_speed:", "200", text(int(standard.travelSpeed)).toStdString()},
        {";perimeter_shells:", "5", text(int(standard.shellCnt)).toStdString()},
        {";top_solid_layers:", "6", text(int(standard.fillTopSolidCnt)).toStdString()},
        {";bottom_solid_layers:", "4", text(int(standard.fillBottomSolidCnt)).toStdString()},
        {";fill_density:", "35", text(standard.fillDensity * 100.0f).toStdString()},
    };
    for (const auto& h : header) {
        EXPECT_NE(runs[0].gcode.find(h.line + h.changed + "\n"), std::string::npos) << h.line;
        EXPECT_NE(runs[1].gcode.find(h.line + h.unchanged + "\n"), std::string::npos) << h.line;
        EXPECT_NE(h.changed, h.unchanged) << h.line;
    }
    EXPECT_NE(runs[0].gcode.find(";fill_pattern:grid\n"), std::string::npos);
    EXPECT_EQ(runs[1].gcode.find(";fill_pattern:grid\n"), std::string::npos);

    EXPECT_EQ(layerOf(runs[0].layers, "M104 S230 T0"), 10);
    EXPECT_EQ(layerOf(runs[0].layers, "M104 S225 T0", "", 11), 21);
    EXPECT_EQ(layerOf(runs[0].layers, "M106", " S128"), 3); // 50 % of 255
    EXPECT_EQ(layerOf(runs[0].layers, "M106", " S255", 4), 7);
    EXPECT_EQ(layerOf(runs[0].layers, "M0 ;pause"), 5);
    EXPECT_EQ(layerOf(runs[1].layers, "M104 S230"), 0);
    EXPECT_EQ(layerOf(runs[1].layers, "M0 ;pause"), 0);
}

// Texts the "Right Extruder Temperature" box refuses, typed over its 210 °C
// and ended with Enter, as a user types them in German: the job is heated
// to 210 °C, never to the number of the text's first characters.
TEST_F(SliceDlgExpertSliceTest, ARefusedTextSlicesWithTheValueInForce) {
    addCube();
    show();
    LanguageScope german("de_DE");
    QDoubleSpinBox* temp = box("extruderTemp0");
    temp->setValue(210);
    for (const char* typed : {"1e3", "1.5.2", "2,5x"}) {
        SCOPED_TRACE(typed);
        temp->selectAll();
        QTest::keyClicks(temp, QString::fromUtf8(typed));
        QTest::keyClick(temp, Qt::Key_Return);
        EXPECT_EQ(temp->value(), 210);
    }
    const std::string gcode = sliceJob();
    EXPECT_NE(gcode.find(";right_extruder_temperature:210\n"), std::string::npos);
    EXPECT_NE(gcode.find("M104 S210 T0"), std::string::npos);
    EXPECT_NE(gcode.find("M109 S210 T0"), std::string::npos);
    for (const char* wrong :
         {"M104 S1 ", "M109 S1 ", "M104 S2 ", "M109 S2 ", "M104 S3 ", "M109 S3 "}) {
        EXPECT_EQ(gcode.find(wrong), std::string::npos) << wrong;
    }
}

// "Slice" clicked straight after a text the field corrects (a temperature
// beyond its range, a speed with decimals it does not keep, a text that is
// no number, in the languages of the complaint): the click slices nothing,
// the note under the field shows the value in force, and the next click
// slices with that value.
TEST_F(SliceDlgExpertSliceTest, ASliceClickedStraightAfterACorrectedTextWaitsForTheNextClick) {
    addCube();
    show();
    struct Case {
        const char* language;
        const char* key;
        double before;
        const char* typed;
        double shown;
        const char* line; // in the job
    };
    const Case cases[] = {
        {"en_US", "extruderTemp0", 250, "1000", 280, "M104 S280 T0"},
        {"fr_FR", "baseSpeed", 60, "120,5", 121, ";base_print_speed:121\n"},
        {"en_US", "extruderTemp0", 222, "2.5e2", 222, "M104 S222 T0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.typed + "'");
        LanguageScope language(c.language);
        QDoubleSpinBox* field = box(c.key);
        field->setValue(c.before);
        // The click on Slice takes the focus from the field being typed in.
        ASSERT_TRUE(giveFocus(field, Qt::MouseFocusReason));
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        BoxScript answers(slicetest::answers({}));
        QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
        QTest::mouseClick(m_dlg->sliceBtn(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(TaskMgr::instance()->isBusy()) << "sliced before the note was seen";
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_EQ(field->value(), c.shown);
        EXPECT_NE(numberfields::noteOf(field), numberfields::Note::None);
        QTest::mouseClick(m_dlg->sliceBtn(), Qt::LeftButton);
        ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 180000));
        QFile job(SliceDlgAid::instance()->previewPath());
        ASSERT_TRUE(job.open(QIODevice::ReadOnly));
        const std::string gcode = job.readAll().toStdString();
        EXPECT_NE(gcode.find(c.line), std::string::npos) << c.line;
        // The slice left the dialog; it comes back for the next case.
        show();
    }
}

// What a row needs to make a difference on the small jobs of the slicing
// tables: the job it slices, settings switched on before it is changed, and
// a value of its own where a step of its widget is too small to show.
struct RowNeed {
    using Prepare = std::function<void(SliceProfile&)>;
    using Set = std::function<void(const SliceCfgRow&)>;
    RowNeed(const char* b = "cube", Prepare p = nullptr, Set s = nullptr)
        : base(b), prepare(std::move(p)), set(std::move(s)) {}
    const char* base;
    Prepare prepare;
    Set set; // instead of a step of the widget
};

// Sets a row's widget to a value of its key (a fraction as its percentage),
// where one step of the widget is too small to show on a small job.
RowNeed::Set to(double value) {
    return [value](const SliceCfgRow& r) {
        auto* b = qobject_cast<QDoubleSpinBox*>(r.control);
        ASSERT_TRUE(b) << r.key->key;
        b->setValue(value * (r.key->kind == ProfileKind::Fraction ? 100.0 : 1.0));
    };
}

// Chooses the item of a row's list that stands for a value of its key.
RowNeed::Set item(int value) {
    return [value](const SliceCfgRow& r) {
        auto* c = qobject_cast<QComboBox*>(r.control);
        ASSERT_TRUE(c) << r.key->key;
        const int i = c->findData(value);
        ASSERT_GE(i, 0) << r.key->key;
        c->setCurrentIndex(i);
    };
}

// The header lines that tell what the engine leaves undone or mends.
std::set<std::string> toldLines(const slicejobs::Gcode& g) {
    std::set<std::string> out;
    for (const std::string& line : g.header) {
        if (line.rfind(";not_honoured:", 0) == 0 || line.rfind(";warning:", 0) == 0) {
            out.insert(line);
        }
    }
    return out;
}

// Whether the second slice prints differently from the first, or its header
// tells something the first did not.
bool printChanged(const slicejobs::Gcode& before, const slicejobs::Gcode& after) {
    const std::set<std::string> was = toldLines(before), is = toldLines(after);
    return before.body != after.body ||
           !std::includes(was.begin(), was.end(), is.begin(), is.end());
}

// Every row the VK240 shows, changed alone through its widget on a small job
// made as the slicing window makes it and sliced by the build's slicer
// program: the G-code from ";start" on changes, or the job's header tells a
// setting the engine does not honour (or a warning) it did not tell before.
TEST_F(SliceDlgExpertSliceTest, EveryRowChangesThePrintOrIsTold) {
    using P = SliceProfile;
    const auto on = [](bool P::*key) { return [key](SliceProfile& p) { p.*key = true; }; };
    const std::map<std::string, RowNeed> needs = {
        // The lists with their switches: each switched on with the other set.
        {"layerTempsEnable",
         {"cube",
          [](P& p) {
              p.layerExtruderTemps0 = {{2, 6, 215}};
          }}},
        {"layerExtruderTemps0", {"cube", on(&P::layerTempsEnable)}},
        {"layerPlatTemps", {"cube", on(&P::layerTempsEnable)}},
        {"layerLHeightsEnable",
         {"cube",
          [](P& p) {
              p.layerLHeights = {{3, 50}};
          }}},
        {"layerLHeights", {"cube", on(&P::layerLHeightsEnable)}},
        {"fillLayerDensityEnable",
         {"cube",
          [](P& p) {
              p.fillLayerDensitys = {{2, 6, 40}};
          }}},
        {"fillLayerDensitys", {"cube", on(&P::fillLayerDensityEnable)}},
        {"fanLayerSpeedsEnable0",
         {"cube",
          [](P& p) {
              p.fanLayerSpeeds0 = {{2, 6, 40}};
          }}},
        {"fanLayerSpeeds0", {"cube", on(&P::fanLayerSpeedsEnable0)}},
        {"auxFanLayerSpeedsEnable",
         {"cube",
          [](P& p) {
              p.auxFanLayerSpeeds = {{2, 6, 40}};
          }}},
        {"auxFanLayerSpeeds", {"cube", on(&P::auxFanLayerSpeedsEnable)}},
        // The jobs of the settings table with what their rows need.
        {"bridgeEnable", {"tee"}},
        {"bridgeAreaThreshold", {"tee", nullptr, to(500)}},
        {"bridgeSpeedRatio", {"tee"}},
        {"brimMode", {"low", nullptr, item(0)}},
        {"brimGenInner", {"brimRing"}},
        {"brimLayerCnt", {"brim"}},
        {"brimMargin", {"brim"}},
        {"brimSpaceToModel", {"brim"}},
        {"brimSpeed", {"brim"}},
        {"decelerateAreaThreshold", {"small"}},
        {"delayAreaThreshold", {"small", nullptr, to(100)}},
        {"delayMaxTime", {"delay"}},
        {"minSpeed", {"small", nullptr, to(15)}},
        {"fanMode0", {"low", nullptr, item(0)}},
        {"fanSpeed0", {"low"}},
        {"auxFanSpeed", {"low"}},
        {"extruderTemp0", {"low"}},
        {"platformTemp", {"low"}},
        {"firstLayerHeight", {"low"}},
        {"firstLayerMaxSpeed", {"low"}},
        {"firstLayerMaxTravelSpeed", {"low"}},
        {"linearAdvanceK0", {"low"}},
        {"preExtrudeEnable", {"low"}},
        {"preExtrudeMargin", {"low"}},
        {"preExtrudeLen", {"low"}},
        {"preExtrudeSpeed", {"low"}},
        {"raftEnable", {"low"}},
        {"zTranslate", {"low"}},
        {"fillStartAngle", {"lines"}},
        {"fillCrossAngle", {"lines"}},
        {"fillInsideSolidInterval", {"tall"}},
        {"fillInsideSolidCnt", {"strength"}},
        {"fillSmallAreaEnable", {"islands", [](P& p) { p.fillSmallAreaThreashold = 40; }}},
        {"fillSmallAreaThreashold", {"smallAreas", nullptr, to(40)}},
        {"fillSmallAreaWidth", {"smallAreas", nullptr, to(7)}},
        {"fillSmallAreaDensity",
         {"smallAreas", [](P& p) { p.fillSmallAreaThreashold = 40; }, to(0.9)}},
        {"firstFewLayerMaxSpeed", {"fewLayers"}},
        {"fuzzyOutsideOnly", {"fuzzyRing"}},
        {"fuzzyThickness", {"fuzzy"}},
        {"fuzzyPointDist", {"fuzzy"}},
        {"offsetOuter", {"offset"}},
        {"offsetInner", {"offsetRing"}},
        {"overhangSpeedEnable", {"tee"}},
        {"overhangSpeedShell75", {"overhang", nullptr, to(10)}},
        {"overhangSpeedShell50", {"overhang", nullptr, to(10)}},
        {"overhangSpeedShell25", {"overhang", nullptr, to(10)}},
        {"overhangSpeedShell10", {"overhang", nullptr, to(10)}},
        {"overhangSpeedInfill", {"overhang", nullptr, to(10)}},
        {"pathPrecision", {"round"}},
        {"retractCrossOutlineOnly", {"ring"}},
        {"shellAlterableStartPos", {"bent"}},
        {"shellMaxOverlapRatio", {"thin"}},
        {"shellStartPosMode", {"seam"}},
        {"shellStartPosClosestX0", {"seam", nullptr, to(10000)}},
        {"shellStartPosClosestY0", {"seam", nullptr, to(10000)}},
        {"supportLineSpeedRatio", {"shelf"}},
        {"supportLineShellMaxSpeed", {"shelf"}},
        {"supportLineInfillMaxSpeed", {"shelf"}},
        {"supportLineSpaceXy", {"shelf", nullptr, to(1.0)}},
        {"supportLineSpaceZ", {"shelf"}},
        {"supportLineSpaceRaft", {"raftShelf"}},
        {"supportLinePattern", {"shelf"}},
        {"supportLinePathDensity", {"shelf", [](P& p) { p.supportLinePattern = 1; }}},
        {"supportLinePathSpace", {"shelf"}},
        {"supportLineThickness", {"shelf"}},
        {"supportLineTopSolidCnt", {"shelf"}},
        {"supportLinePathAngle", {"shelf"}},
        {"supportLineTopSolidDensity", {"shelfTop"}},
        {"supportLineHorzExpansion", {"shelf"}},
        {"supportLineWithOutline", {"shelf"}},
        {"supportLineRaftCnt", {"shelf"}},
        {"supportLineRaftDensity", {"shelfBase"}},
        {"supportTreeSpeedRatio", {"tree"}},
        {"supportTreeSpaceXy", {"tree"}},
        {"supportTreeShellCnt", {"tree"}},
        {"supportTreeAutoZHop", {"tree"}},
        {"raftMargin", {"raft"}},
        {"raftAboveLift", {"raft"}},
        {"raftAboveExtrusionRatio", {"raft"}},
        {"raftAboveMaxSpeed", {"raft"}},
        {"raftBottomHeight", {"raft"}},
        {"raftBottomPathWidth", {"raft"}},
        {"raftBottomDensity", {"raft"}},
        {"raftBottomSpeed", {"raft"}},
        {"raftMiddleHeight", {"raft"}},
        {"raftMiddleCnt", {"raft"}},
        {"raftMiddlePathWidth", {"raft"}},
        {"raftMiddleDensity", {"raft"}},
        {"raftMiddleSpeed", {"raft"}},
        {"raftTopHeight", {"raft"}},
        {"raftTopCnt", {"raft"}},
        {"raftTopPathWidth", {"raft"}},
        {"raftTopSpeed", {"raft"}},
        {"raftTopAngleBetweenModel", {"raft"}},
        {"wallEnable", {"cube"}},
        {"maxVolumeSpeed", {"cube", nullptr, to(2)}},
        {"shellOuterSpeedRatio", {"cube", nullptr, to(0.2)}},
        {"shellVisibleInnerMaxSpeed", {"cube", nullptr, to(15)}},
        {"shellInvisibleInnerMaxSpeed", {"cube", nullptr, to(15)}},
        {"shellPrintOrder", {"cube", nullptr, item(1)}},
        // Solid infill on sparse infill slowed first, so the plain solid
        // layers' own ratio shows.
        {"fillSolidSpeedRatio",
         {"cube", [](P& p) { p.fillSoildOnSparseSpeedRatio = 0.2f; }, to(0.2)}},
        {"fillSoildOnSparseSpeedRatio", {"cube", nullptr, to(0.15)}},
        {"fillMinCombineLayerArea", {"cube", nullptr, to(1000)}},
        {"brimMaxContactArea", {"low", [](P& p) { p.brimMode = 2; }, to(600)}},
        {"primeTowerSpeed", {"tower", nullptr, to(20)}},
        {"offsetEnable", {"cube", [](P& p) { p.offsetOuter = 0.5f; }}},
        {"wallShellCnt", {"wallRing"}},
        {"wallMargin", {"wallRing"}},
        {"wallSpeed", {"wallRing"}},
        {"wallGenInner", {"wallRing"}},
        {"zHopMode", {"islands"}},
        {"zHopHeight", {"hop"}},
        {"zHopMinDist", {"hop", nullptr, to(30)}},
    };
    std::vector<slicejobs::Job> jobs;
    std::map<std::string, std::size_t> sharedBase;
    struct Case {
        std::string key;
        std::size_t before, after;
    };
    std::vector<Case> cases;
    // QX_ROWS=key,key runs only those rows, to look at them.
    const QStringList only =
        qEnvironmentVariable("QX_ROWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int p = 0; p < kCfgPageCount; ++p) {
        for (const SliceCfgRow& r : m_dlg->pages().page(CfgPage(p))->rows()) {
            if (!r.key || !r.valid ||
                (!only.isEmpty() && !only.contains(QLatin1String(r.key->key)))) {
                continue;
            }
            const std::string key = r.key->key;
            const auto need = needs.find(key);
            const RowNeed how = need != needs.end() ? need->second : RowNeed();
            // The base job's own settings (a raft, a brim, support layers)
            // go through the dialog too.
            slicejobs::Job base = slicejobs::baseJob(how.base);
            SliceProfile start = base.profile;
            if (how.prepare) {
                how.prepare(start);
            }
            m_dlg->loadProfile(start);
            base.profile = shown();
            const std::string shared = std::string(how.base) + (how.prepare ? "/" + key : "");
            auto it = sharedBase.find(shared);
            if (it == sharedBase.end()) {
                base.label = "base " + shared;
                it = sharedBase.emplace(shared, jobs.size()).first;
                jobs.push_back(base);
            }
            if (how.set) {
                how.set(r);
            } else {
                changeRow(r);
            }
            slicejobs::Job changed = base;
            changed.profile = shown();
            changed.label = key;
            cases.push_back({key, it->second, jobs.size()});
            jobs.push_back(changed);
        }
    }
    const auto started = std::chrono::steady_clock::now();
    const std::vector<slicejobs::Gcode> sliced =
        slicejobs::Slicer(slicejobs::parallelSlices()).sliceAll(jobs);
    std::printf("%zu jobs sliced in %.1f s\n", jobs.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    std::vector<std::string> silent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(sliced[c.before].sliced) << sliced[c.before].why;
        ASSERT_TRUE(sliced[c.after].sliced) << sliced[c.after].why;
        if (!printChanged(sliced[c.before], sliced[c.after])) {
            silent.push_back(c.key);
        }
    }
    for (const std::string& key : silent) {
        std::printf("silent: %s\n", key.c_str());
    }
    EXPECT_EQ(silent, std::vector<std::string>()) << "rows that change nothing and tell nothing";
}

} // namespace

// The rules between settings, the reset marks and "Restore Defaults".
class SliceDlgExpertRulesTest : public SliceDlgExpertSliceTest {
protected:
    void TearDown() override {
        if (m_editSaved) {
            ConfigMgr::cfgSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, m_editName) = m_edit;
            EXPECT_TRUE(ConfigMgr::syncSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, m_editName));
        }
        m_dlg.reset();
        m_graph->setFrameMode(graph::FM_NORMAL);
        CustomProfileMgr::profileMap(kVk240, 0.4f).clear();
        SliceDlgExpertSliceTest::TearDown();
    }

    // A row in force: label and control shown, control enabled, mark valid.
    bool inForce(const char* key) const {
        const SliceCfgRow& r = row(key);
        const bool shown = !r.control->isHidden() && (!r.label || !r.label->isHidden());
        return shown && r.control->isEnabled() && (!r.mark || r.mark->isValid());
    }
    bool offForce(const char* key) const {
        const SliceCfgRow& r = row(key);
        return r.control->isHidden() && (!r.label || r.label->isHidden()) &&
               !r.control->isEnabled() && (!r.mark || !r.mark->isValid());
    }
    QComboBox* named(const char* name) const { return m_dlg->pages().choiceNamed(name); }

    // The keys whose marks show, joined by ",".
    std::string marksShown() const {
        QStringList out;
        for (int p = 0; p < kCfgPageCount; ++p) {
            for (const SliceCfgRow& r : m_dlg->pages().page(CfgPage(p))->rows()) {
                if (r.mark && !r.mark->isHidden()) {
                    out << QString::fromLatin1(r.def->key);
                }
            }
        }
        return out.join(',').toStdString();
    }

    // Switches to a machine and builds the dialog anew over it.
    void onMachine(int id) {
        m_dlg.reset();
        slicetest::freshDocument(id);
        UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
        m_dlg = std::make_unique<SliceDlgExpert>();
    }

    // Puts the VK240's stored PLA quality back after the test.
    void keepStandardEdit(const QString& name = QStringLiteral("Standard")) {
        m_editName = name;
        m_edit = ConfigMgr::cfgSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, name);
        m_editSaved = true;
    }

    QString m_editName;
    SliceProfile m_edit;
    bool m_editSaved = false;
};

// Each step sets choices (a key or a named choice, by item data) and names
// the rows then in force and those then off.
TEST_F(SliceDlgExpertRulesTest, ChoicesSwitchTheRowsTheirRulesName) {
    struct Step {
        std::vector<std::pair<const char*, QVariant>> set;
        std::vector<const char*> on;
        std::vector<const char*> off;
    };
    const std::vector<const char*> lineRows = {
        "supportLineSpeedRatio", "supportLineShellMaxSpeed",   "supportLineInfillMaxSpeed",
        "supportLineSpaceXy",    "supportLineSpaceZ",          "supportLineSpaceRaft",
        "supportLinePattern",    "supportLineThickness",       "supportLineTopSolidCnt",
        "supportLinePathAngle",  "supportLineTopSolidDensity", "supportLineHorzExpansion",
        "supportLineRaftCnt",    "supportLineRaftDensity",     "supportLinePathDensity",
        "supportLinePathSpace",  "supportLineWithOutline"};
    const std::vector<const char*> treeRows = {"supportTreeSpeedRatio", "supportTreeSpaceXy",
                                               "supportTreeShellCnt", "supportTreeAutoZHop"};
    const std::vector<Step> steps = {
        {{{kCfgControlModule, 2}},
         {"layerPlatTemps"},
         {"layerExtruderTemps0", "layerExtruderTemps1", "layerChamberTemps"}},
        {{{kCfgControlModule, 0}},
         {"layerExtruderTemps0"},
         {"layerExtruderTemps1", "layerPlatTemps", "layerChamberTemps"}},
        {{{"layerLHeightsEnable", true}}, {"layerLHeights"}, {}},
        {{{"layerLHeightsEnable", false}}, {}, {"layerLHeights"}},
        {{{"fillPattern", 1}}, {}, {"fillStartAngle", "fillCrossAngle"}},
        {{{"fillPattern", 3}}, {}, {"fillStartAngle", "fillCrossAngle"}},
        {{{"fillPattern", 2}}, {"fillStartAngle"}, {"fillCrossAngle"}},
        {{{"fillPattern", 4}}, {"fillStartAngle"}, {"fillCrossAngle"}},
        {{{"fillPattern", 0}}, {"fillStartAngle", "fillCrossAngle"}, {}},
        {{{"shellPrintOrder", 2}, {"shellStartPosMode", 1}}, {"shellAlterableStartPos"}, {}},
        {{{"shellStartPosMode", 0}}, {}, {"shellAlterableStartPos"}},
        {{{"shellStartPosMode", 2}}, {"shellAlterableStartPos"}, {}},
        {{{"shellPrintOrder", 1}}, {}, {"shellAlterableStartPos"}},
        {{{kCfgSupportsType, 1}, {"supportLinePattern", 0}},
         {"supportLinePathSpace", "supportLineWithOutline", "supportLineSpaceXy"},
         {"supportLinePathDensity", "supportTreeSpeedRatio"}},
        {{{"supportLinePattern", 1}},
         {"supportLinePathDensity"},
         {"supportLinePathSpace", "supportLineWithOutline"}},
        {{{"brimMode", 2}}, {"brimMaxContactArea", "brimMargin"}, {}},
        {{{"brimMode", 1}}, {"brimMargin"}, {"brimMaxContactArea"}},
        {{{"brimMode", 0}}, {}, {"brimMaxContactArea"}},
    };
    for (const Step& step : steps) {
        for (const auto& set : step.set) {
            QComboBox* cmb = named(set.first);
            ASSERT_TRUE(cmb) << set.first;
            const int index = cmb->findData(set.second);
            ASSERT_GE(index, 0) << set.first;
            cmb->setCurrentIndex(index);
        }
        const std::string what = step.set.front().first;
        for (const char* key : step.on) {
            EXPECT_TRUE(inForce(key)) << what << ": " << key;
        }
        for (const char* key : step.off) {
            EXPECT_TRUE(offForce(key)) << what << ": " << key;
        }
    }
    // "Treelike" shows exactly the four tree rows of the page.
    Utils::setCmbCurrentData(*named(kCfgSupportsType), 0);
    for (const char* key : treeRows) {
        EXPECT_TRUE(inForce(key)) << key;
    }
    for (const char* key : lineRows) {
        EXPECT_TRUE(offForce(key)) << key;
    }
    // A hidden row still reaches the profile.
    box("supportLineSpaceXy")->setValue(0.55);
    EXPECT_FLOAT_EQ(shown().supportLineSpaceXy, 0.55f);
    // The support type is the user's for the dialog's life.
    m_dlg->onSetDefault();
    UiStateMgr::instance()->setNozzleSize(0.6f, nullptr);
    UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
    m_dlg->sliceProfileCmb()->setCurrentIndex(m_dlg->sliceProfileCmb()->count() - 1);
    EXPECT_EQ(named(kCfgSupportsType)->currentData().toInt(), 0);
    EXPECT_TRUE(inForce("supportTreeShellCnt"));
}

// "Control Module" offers what the machine heats, each item its list alone;
// the two extruder choices follow the machine and the frame mode.
TEST_F(SliceDlgExpertRulesTest, MachinesAndFrameModesSwitchTheirRows) {
    const char* lists[] = {"layerExtruderTemps0", "layerExtruderTemps1", "layerPlatTemps",
                           "layerChamberTemps"};
    struct Case {
        int machine;
        QStringList items;
        std::vector<int> values;
    };
    for (const Case& c :
         {Case{kVk240, {"Right Extruder", "Platform"}, {0, 2}},
          Case{kFull, {"Right Extruder", "Left Extruder", "Platform", "Chamber"}, {0, 1, 2, 3}}}) {
        onMachine(c.machine);
        QComboBox* module = named(kCfgControlModule);
        EXPECT_EQ(itemTexts(module), c.items) << c.machine;
        for (int i = 0; i < module->count(); ++i) {
            module->setCurrentIndex(i);
            for (int l = 0; l < 4; ++l) {
                EXPECT_EQ(inForce(lists[l]), l == c.values[size_t(i)]) << c.machine << " " << l;
            }
        }
        for (graph::FrameMode mode : {graph::FM_DUPLICATE, graph::FM_NORMAL, graph::FM_MIRROR}) {
            m_graph->setFrameMode(mode);
            const bool apart = c.machine == kFull && mode == graph::FM_NORMAL;
            for (const char* key : {"raftExtruderType", "brimExtruderType"}) {
                EXPECT_EQ(inForce(key), apart) << c.machine << " " << mode << " " << key;
                EXPECT_EQ(offForce(key), !apart) << c.machine << " " << mode << " " << key;
            }
        }
        m_graph->setFrameMode(graph::FM_NORMAL);
    }
}

// "Shell Thickness" follows the count and the path width; vase mode empties
// "Top Solid Layers" and brings back the loaded count unless that was 0.
TEST_F(SliceDlgExpertRulesTest, RulesFillShellThicknessAndTopLayers) {
    const SliceCfgRow* thickness = nullptr;
    for (const SliceCfgRow& r : m_dlg->pages().page(CfgPage::Shells)->rows()) {
        if (r.def->display) {
            thickness = &r;
        }
    }
    ASSERT_TRUE(thickness);
    auto* shows = static_cast<QDoubleSpinBox*>(thickness->control);
    box("shellCnt")->setValue(3);
    box("pathWidth")->setValue(0.4);
    EXPECT_EQ(shows->cleanText(), "1.20");
    box("pathWidth")->setValue(0.5);
    EXPECT_EQ(shows->cleanText(), "1.50");
    box("shellCnt")->setValue(2);
    EXPECT_EQ(shows->cleanText(), "1.00");

    SliceProfile p = shown();
    p.vaseMode = false;
    p.fillTopSolidCnt = 4;
    m_dlg->loadProfile(p);
    Utils::setCmbCurrentData(*choice("vaseMode"), true);
    EXPECT_EQ(box("fillTopSolidCnt")->value(), 0);
    Utils::setCmbCurrentData(*choice("vaseMode"), false);
    EXPECT_EQ(box("fillTopSolidCnt")->value(), 4);

    p.fillTopSolidCnt = 0;
    m_dlg->loadProfile(p);
    Utils::setCmbCurrentData(*choice("vaseMode"), true);
    box("fillTopSolidCnt")->setValue(2);
    Utils::setCmbCurrentData(*choice("vaseMode"), false);
    EXPECT_EQ(box("fillTopSolidCnt")->value(), 2);
}

// Every marked row: a change shows its mark alone and enables "Save
// Configuration", a click puts the built-in value back and hides the mark. A
// row out of force keeps its mark hidden and shows it as soon as it is in
// force again.
TEST_F(SliceDlgExpertRulesTest, EachMarkShowsItsChangeAndPutsItBack) {
    QPushButton* save = m_dlg->profileBtn(SliceDlgExpert::SaveConfig);
    EXPECT_TRUE(marksShown().empty());
    const SliceProfile builtIn = chosen();
    int walked = 0;
    for (const SliceCfgPages::ResetBtnEntry& entry : m_dlg->pages().resetBtns()) {
        SliceCfgResetBtn* mark = entry.second;
        const SliceCfgRow* r = nullptr;
        for (int p = 0; p < kCfgPageCount && !r; ++p) {
            for (const SliceCfgRow& each : m_dlg->pages().page(CfgPage(p))->rows()) {
                if (each.control == entry.first) {
                    r = &each;
                }
            }
        }
        ASSERT_TRUE(r);
        const QString key = QString::fromLatin1(r->def->key);
        changeRow(*r);
        QStringList expected;
        if (mark->isValid()) {
            expected << key;
            ++walked;
        }
        if (key == "vaseMode" && builtIn.fillTopSolidCnt != 0) {
            expected.prepend("fillTopSolidCnt");
        }
        EXPECT_EQ(marksShown(), expected.join(',').toStdString()) << r->def->key;
        if (!mark->isValid()) {
            // A row the machine lacks may not hold the built-in value at all
            // (a chamber temperature without a chamber): nothing to put back.
            continue;
        }
        EXPECT_TRUE(save->isEnabled()) << r->def->key;
        mark->click();
        EXPECT_TRUE(marksShown().empty()) << r->def->key;
        EXPECT_EQ(keyText(shown(), *r->key), keyText(builtIn, *r->key)) << r->def->key;
    }
    EXPECT_GT(walked, 140);

    // Rows changed while out of force are put back too.
    m_dlg->onSetDefault();
    Utils::setCmbCurrentData(*named(kCfgSupportsType), 0);
    box("supportLineSpaceXy")->setValue(box("supportLineSpaceXy")->value() + 0.05);
    EXPECT_TRUE(marksShown().empty());
    Utils::setCmbCurrentData(*named(kCfgSupportsType), 1);
    EXPECT_EQ(marksShown(), "supportLineSpaceXy");
}

// A stored edit of a built-in quality is marked exactly where it differs;
// custom mode hides every mark and leaving it brings them back.
TEST_F(SliceDlgExpertRulesTest, MarksShowTheStoredEditsOfAQuality) {
    keepStandardEdit();
    SliceProfile& edit = ConfigMgr::cfgSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, "Standard");
    edit.layerHeight = 0.26f;
    edit.fillDensity = edit.fillDensity + 0.1f;
    ASSERT_TRUE(ConfigMgr::syncSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, "Standard"));
    CustomSliceProfile mine;
    mine.layerHeight = 0.16f;
    CustomProfileMgr::profileMap(kVk240, 0.4f)[QStringLiteral("Mine")] = mine;
    m_dlg = std::make_unique<SliceDlgExpert>();
    EXPECT_EQ(marksShown(), "layerHeight,fillDensity");
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), -2);
    EXPECT_TRUE(marksShown().empty());
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla);
    EXPECT_EQ(marksShown(), "layerHeight,fillDensity");
}

// Two materials chosen in the other order than the stored profile's: the
// references are exchanged as the rows are, so only a real edit is marked.
TEST_F(SliceDlgExpertRulesTest, ExchangedMaterialsCompareExchangedValues) {
    onMachine(kFull);
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPva);
    Utils::setCmbCurrentData(*m_dlg->materialCmb(1), kPla);
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Standard");
    EXPECT_EQ(box("extruderTemp0")->value(), 215);
    EXPECT_TRUE(marksShown().empty());

    const int ids[2] = {kPla, kPva};
    const float sizes[2] = {1.75f, 1.75f};
    SliceProfile& stored = ConfigMgr::cfgSliceExpertProfile2(kFull, 0.4f, ids, sizes, "Standard");
    const SliceProfile before = stored;
    stored.shellStartPosClosestY1 += 10;
    m_dlg->sliceProfileCmb()->setCurrentIndex(-1);
    m_dlg->sliceProfileCmb()->setCurrentIndex(0);
    EXPECT_EQ(marksShown(), "shellStartPosClosestY1");
    box("extruderTemp0")->setValue(200);
    EXPECT_EQ(marksShown(), "extruderTemp0,shellStartPosClosestY1");
    row("extruderTemp0").mark->click();
    EXPECT_EQ(box("extruderTemp0")->value(), 215);
    stored = before;
}

// "Restore Defaults" after changes everywhere: no mark, the unmarked lists
// empty, the built-in profile in every key, nothing written.
TEST_F(SliceDlgExpertRulesTest, RestoreDefaultsPutsBackEveryRowAndStoresNothing) {
    const QString userDir = PathMgr::instance()->userDir;
    auto snapshot = [&] {
        std::map<QString, std::pair<QByteArray, QDateTime>> files;
        QDirIterator it(userDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            files[path] = {f.readAll(), QFileInfo(path).lastModified()};
        }
        return files;
    };
    const auto before = snapshot();
    // The built-in profile as the rows hold it: a row the machine lacks may
    // bound its value (no chamber, no chamber temperature).
    const SliceProfile builtIn = shown();
    EXPECT_EQ(marksShown(), "");
    int lists = 0;
    for (int p = 0; p < kCfgPageCount; ++p) {
        for (const SliceCfgRow& r : m_dlg->pages().page(CfgPage(p))->rows()) {
            if (r.key) {
                changeRow(r);
                lists += qobject_cast<SliceCfgListWgt*>(r.control) && !r.mark ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(lists, 8);
    QPushButton* save = m_dlg->profileBtn(SliceDlgExpert::SaveConfig);
    EXPECT_TRUE(save->isEnabled());
    m_dlg->profileBtn(SliceDlgExpert::RestoreDefaults)->click();
    EXPECT_TRUE(marksShown().empty());
    // The quality has no stored edit: the rows are what is stored again.
    EXPECT_FALSE(save->isEnabled());
    const SliceProfile after = shown();
    for (const SliceProfileKey& key : sliceProfileKeys()) {
        EXPECT_EQ(keyText(after, key), keyText(builtIn, key)) << key.key;
    }
    for (const char* key :
         {"layerExtruderTemps0", "layerExtruderTemps1", "layerPlatTemps", "layerChamberTemps",
          "layerLHeights", "fillLayerDensitys", "auxFanLayerSpeeds", "layerPauses"}) {
        EXPECT_EQ(keyText(after, *findSliceProfileKey(QLatin1String(key))), QString()) << key;
    }
    EXPECT_EQ(snapshot(), before);
}

// The pictures: the reset picture stands in the mark column of the changed
// row alone; the Supports page shows the labels of the chosen family only.
TEST_F(SliceDlgExpertRulesTest, PicturesShowTheMarkAndTheSupportFamily) {
    show();
    QTest::mouseClick(m_dlg->pageBtn(int(CfgPage::Infill)), Qt::LeftButton);
    box("fillDensity")->setValue(box("fillDensity")->value() + 5);
    QCoreApplication::processEvents();
    SliceCfgPage* infill = m_dlg->pages().page(CfgPage::Infill);
    const QImage image = infill->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveTestImage(image, QStringLiteral("expert-infill-mark"));
    const QRect markRect = row("fillDensity").mark->geometry();
    ASSERT_FALSE(markRect.isEmpty());
    const QRgb page = image.pixel(markRect.x(), 0) & 0xffffff;
    // The count of pixels in the mark column beside a row's control that are
    // not the page's background.
    auto inked = [&](const SliceCfgRow& r) {
        const QRect control = r.control->geometry();
        int n = 0;
        for (int y = control.top(); y <= control.bottom(); ++y) {
            for (int x = markRect.left(); x <= markRect.right(); ++x) {
                n += (image.pixel(x, y) & 0xffffff) != page ? 1 : 0;
            }
        }
        return n;
    };
    for (const SliceCfgRow& r : infill->rows()) {
        if (r.mark && !r.control->isHidden()) {
            if (r.def->key == std::string("fillDensity")) {
                EXPECT_GT(inked(r), markRect.width() * markRect.height() / 8);
            } else {
                EXPECT_EQ(inked(r), 0) << r.def->key;
            }
        }
    }

    QTest::mouseClick(m_dlg->pageBtn(int(CfgPage::Supports)), Qt::LeftButton);
    for (int type : {1, 0}) {
        Utils::setCmbCurrentData(*named(kCfgSupportsType), type);
        QCoreApplication::processEvents();
        SliceCfgPage* supports = m_dlg->pages().page(CfgPage::Supports);
        saveTestImage(supports->grab().toImage(), type
                                                      ? QStringLiteral("expert-supports-linear")
                                                      : QStringLiteral("expert-supports-treelike"));
        for (const SliceCfgRow& r : supports->rows()) {
            if (!r.def->key) {
                continue;
            }
            const bool tree = std::string(r.def->key).rfind("supportTree", 0) == 0;
            const bool family = tree == (type == 0);
            if (!family) {
                EXPECT_FALSE(r.label->isVisible()) << r.def->key;
            } else if (r.def->when.size() == 1) {
                EXPECT_TRUE(r.label->isVisible()) << r.def->key;
            }
        }
    }
}

// "Save Configuration" stores the rows as the chosen quality and remembers
// the choice: both come back after a nozzle change and in a new dialog.
TEST_F(SliceDlgExpertRulesTest, SaveConfigurationKeepsTheEditAndTheChoice) {
    QComboBox* quality = m_dlg->sliceProfileCmb();
    ASSERT_GT(quality->count(), 1);
    quality->setCurrentIndex(quality->count() - 1);
    const QString name = quality->currentData().toString();
    keepStandardEdit(name);
    QPushButton* save = m_dlg->profileBtn(SliceDlgExpert::SaveConfig);
    box("layerHeight")->setValue(0.22);
    ASSERT_TRUE(save->isEnabled());
    save->click();
    EXPECT_FALSE(save->isEnabled());
    const QString file = ConfigMgr::sliceProfileFileName(
        kVk240, 0.4f, ConfigMgr::sliceProfileKey(kPla, 1.75f, name));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("34_0.4_1_1.75_") + name);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(row("layerHeight").mark->isHidden(), false);

    UiStateMgr::instance()->setNozzleSize(0.6f, nullptr);
    UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
    EXPECT_EQ(quality->currentData().toString(), name);
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.22f);
    m_dlg = std::make_unique<SliceDlgExpert>();
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), name);
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.22f);
    EXPECT_FALSE(m_dlg->profileBtn(SliceDlgExpert::SaveConfig)->isEnabled());
}

// Two materials chosen the other way round are stored in the stored order.
TEST_F(SliceDlgExpertRulesTest, SaveConfigurationStoresTheStoredExtruderOrder) {
    onMachine(kFull);
    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPva);
    Utils::setCmbCurrentData(*m_dlg->materialCmb(1), kPla);
    const int ids[2] = {kPla, kPva};
    const float sizes[2] = {1.75f, 1.75f};
    SliceProfile& stored = ConfigMgr::cfgSliceExpertProfile2(kFull, 0.4f, ids, sizes, "Standard");
    const SliceProfile before = stored;
    box("extruderTemp0")->setValue(220); // the PVA side, stored as index 1
    m_dlg->profileBtn(SliceDlgExpert::SaveConfig)->click();
    EXPECT_FLOAT_EQ(stored.extruderTemp1, 220);
    EXPECT_FLOAT_EQ(stored.extruderTemp0, 200);
    m_dlg->sliceProfileCmb()->setCurrentIndex(-1);
    m_dlg->sliceProfileCmb()->setCurrentIndex(0);
    EXPECT_EQ(box("extruderTemp0")->value(), 220);
    EXPECT_EQ(box("extruderTemp1")->value(), 200);
    stored = before;
    EXPECT_TRUE(ConfigMgr::syncSliceExpertProfile2(kFull, 0.4f, ids, sizes, "Standard"));
}

namespace {

// Runs `step` while the boxes that come are answered by `buttons` in turn
// (a box beyond them is closed and recorded), and waits for them: the
// questions of a close come from the event loop.
std::vector<SeenBox> answering(const QStringList& buttons, const std::function<void()>& step) {
    BoxScript script(slicetest::answers(buttons));
    step();
    qxtest::waitFor([&] { return script.seen.size() >= size_t(buttons.size()); }, 10000);
    QTest::qWait(100); // a box beyond them would show by now
    return script.seen;
}

} // namespace

// Each step that would load other rows over unsaved edits asks first, over
// the dialog, about the profile they belong to. "Cancel" leaves the user
// where they were: the step undone, the edit in its row, the dialog open,
// nothing stored. "No" lets the step go on without storing; the stored
// profile comes back when its choice does.
TEST_F(SliceDlgExpertRulesTest, EveryStepThatWouldDropEditsAsksFirst) {
    keepStandardEdit();
    const QString custom = QStringLiteral("mine");
    CustomSliceProfile mine;
    mine.extruderTemp0 = 215;
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(kVk240, 0.4f, custom, mine),
              CustomProfileMgr::Result::Done);
    m_dlg = std::make_unique<SliceDlgExpert>();
    show();
    UiStateMgr* ui = UiStateMgr::instance();
    QComboBox* quality = m_dlg->sliceProfileCmb();
    NozzleSizeMenu nozzleMenu(nullptr);
    auto menuEntry = [&](float size) {
        for (QAction* a : nozzleMenu.actions()) {
            if (a->data().toFloat() == size) {
                return a;
            }
        }
        ADD_FAILURE() << "no menu entry for " << size;
        return nozzleMenu.actions().value(0);
    };
    QSignalSpy simpleMode(m_dlg.get(), &SliceDlgExpert::setSimpleMode);
    const QString chosenFile = m_tmp.filePath(QStringLiteral("other.qcfg"));
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(chosenFile, mine, kVk240, 0.4f, "other"));
    m_dlg->setImportFileChooser([&] { return chosenFile; });
    auto standard = [] {
        return ConfigMgr::cfgSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, "Standard")
            .extruderTemp0;
    };
    auto toStandard = [&] {
        if (ui->machineId() != kVk240) {
            ui->setMachineId(kVk240, nullptr);
        }
        ui->setNozzleSize(0.4f, nullptr);
        Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla);
        Utils::setCmbCurrentData(*quality, QStringLiteral("Standard"));
        if (!m_dlg->isVisible()) {
            show();
        }
    };

    struct Step {
        const char* name;
        std::function<void()> prepare; // from Standard, before the edit
        std::function<void()> take;    // the user's step
        std::function<bool()> taken;   // it has happened
        QString profile;               // the profile the question names
        std::function<float()> stored; // the edited row as stored
        QStringList after;             // the boxes after the question
    };
    const Step steps[] = {
        {"another quality",
         nullptr,
         [&] { Utils::setCmbCurrentData(*quality, QStringLiteral("Fine")); },
         [&] { return quality->currentData().toString() == "Fine"; },
         "Standard",
         standard,
         {}},
        {"another nozzle in the dialog",
         nullptr,
         [&] { Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.6f); },
         [&] { return ui->nozzleSize() == 0.6f; },
         "Standard",
         standard,
         {}},
        {"another nozzle from the window's menu",
         nullptr,
         [&] { menuEntry(0.6f)->trigger(); },
         [&] { return ui->nozzleSize() == 0.6f; },
         "Standard",
         standard,
         {}},
        {"another machine",
         nullptr,
         [&] { ui->setMachineId(kCounts, nullptr); },
         [&] { return ui->machineId() == kCounts; },
         "Standard",
         standard,
         {}},
        {"leaving custom mode",
         [&] { Utils::setCmbCurrentData(*m_dlg->materialCmb(0), -2); },
         [&] { Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla); },
         [&] { return m_dlg->materialCmb(0)->currentData().toInt() == kPla; },
         custom,
         [&] { return CustomProfileMgr::profileMap(kVk240, 0.4f).at(custom).extruderTemp0; },
         {}},
        {"an import chosen at once", nullptr,
         [&] { m_dlg->profileBtn(SliceDlgExpert::Import)->click(); },
         [&] { return m_dlg->materialCmb(0)->currentData().toInt() == -2; }, "Standard", standard,
         QStringList{"OK"}},
        {"the close button",
         nullptr,
         [&] { m_dlg->close(); },
         [&] { return !m_dlg->isVisible(); },
         "Standard",
         standard,
         {}},
        {"the simple mode",
         nullptr,
         [&] { m_dlg->modeBtn()->click(); },
         [&] { return !simpleMode.isEmpty(); },
         "Standard",
         standard,
         {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        toStandard();
        if (s.prepare) {
            s.prepare();
        }
        simpleMode.clear();
        const float stored = s.stored();
        const QString where = quality->currentData().toString();
        QDoubleSpinBox* temp = box("extruderTemp0");
        ASSERT_FLOAT_EQ(float(temp->value()), stored);
        temp->setValue(stored + 5);

        const QString question = TextMgr::get(TextId::MsgSaveSliceProfileChanges).arg(s.profile);
        std::vector<SeenBox> seen = answering(QStringList{"Cancel"} + s.after, s.take);
        ASSERT_GE(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, "Information");
        EXPECT_EQ(seen[0].text, question);
        EXPECT_EQ(seen[0].buttons, (QStringList{"Yes", "No", "Cancel"}));
        EXPECT_EQ(seen.size(), size_t(1 + s.after.size()));
        EXPECT_FALSE(s.taken());
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_EQ(ui->machineId(), kVk240);
        EXPECT_EQ(ui->nozzleSize(), 0.4f);
        EXPECT_EQ(m_dlg->nozzleSizeCmb()->currentData().toFloat(), 0.4f);
        EXPECT_TRUE(menuEntry(0.4f)->isChecked());
        EXPECT_EQ(quality->currentData().toString(), where);
        EXPECT_FLOAT_EQ(float(temp->value()), stored + 5);
        EXPECT_FLOAT_EQ(s.stored(), stored);

        seen = answering(QStringList{"No"} + s.after, s.take);
        ASSERT_GE(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, question);
        EXPECT_TRUE(s.taken());
        EXPECT_FLOAT_EQ(s.stored(), stored);

        // Back to where the edit was: what is stored shows, and nothing asks.
        seen = answering({}, [&] {
            toStandard();
            if (s.prepare) {
                s.prepare();
            }
        });
        EXPECT_TRUE(seen.empty()) << seen.front().text.toStdString();
        EXPECT_FLOAT_EQ(float(box("extruderTemp0")->value()), stored);
    }
    toStandard();
    QStringList names;
    for (const auto& entry : CustomProfileMgr::profileMap(kVk240, 0.4f)) {
        names << entry.first;
    }
    EXPECT_EQ(names, QStringList({custom, "other", "other (1)"})) << "an import is kept either way";
    for (const QString& name : names) {
        EXPECT_TRUE(CustomProfileMgr::removeProfile(kVk240, 0.4f, name));
    }
}

// "No" and "Yes" each leave the rows, the stored profile and the next slice
// in agreement, "Restore Defaults" included; at the program's end the same
// question decides what a restart (the configuration read anew from the
// user folder, a new dialog) finds.
TEST_F(SliceDlgExpertRulesTest, SavedOrDroppedEditsAgreeWithTheStoreAndTheSlice) {
    keepStandardEdit();
    addCube();
    const QString key = ConfigMgr::sliceProfileKey(kPla, 1.75f, QStringLiteral("Standard"));
    // An edit of Standard the user saved some time ago.
    ConfigMgr::cfgSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, "Standard").extruderTemp0 = 225;
    ASSERT_TRUE(ConfigMgr::syncSliceExpertProfile(kVk240, 0.4f, kPla, 1.75f, "Standard"));
    m_dlg = std::make_unique<SliceDlgExpert>();
    show();
    QComboBox* quality = m_dlg->sliceProfileCmb();
    QDoubleSpinBox* temp = box("extruderTemp0");
    ASSERT_FLOAT_EQ(float(temp->value()), 225);
    float builtIn = 0;
    SliceDlgBase::NameProfiles profiles;
    m_dlg->getCurrentDatNameProfiles(profiles);
    for (const auto& named : profiles) {
        if (*named.first == "Standard") {
            builtIn = named.second->extruderTemp0;
        }
    }
    ASSERT_NE(builtIn, 0);
    ASSERT_NE(builtIn, 225);

    auto storedOnDisk = [&] {
        ConfigMgr reread(ConfigMgr::Sources::fromSystem());
        return reread.sliceExpertProfiles.at(kVk240).at(0.4f).at(key).extruderTemp0;
    };
    // The extruder temperature the slicer's job was made with, from the
    // header of the job it wrote.
    auto sliced = [&] {
        BoxScript answers(slicetest::answers({}));
        QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
        if (!slicetest::pressSlice(m_dlg->sliceBtn()) ||
            !qxtest::waitFor([&] { return finished.count() == 1; }, 10000)) {
            ADD_FAILURE() << "no slice";
            return QString();
        }
        EXPECT_FALSE(m_dlg->isVisible()) << "a slice closes the dialog";
        QFile job(SliceDlgAid::instance()->previewPath());
        EXPECT_TRUE(job.open(QIODevice::ReadOnly));
        const QByteArray tag = ";right_extruder_temperature:";
        const QByteArray all = job.readAll();
        const int at = all.indexOf(tag);
        show();
        return at < 0 ? QString()
                      : QString::fromLatin1(
                            all.mid(at + tag.size(), all.indexOf('\n', at) - at - tag.size()));
    };
    auto choose = [&](const char* name, const QStringList& answers) {
        const std::vector<SeenBox> seen =
            answering(answers, [&] { Utils::setCmbCurrentData(*quality, QString(name)); });
        EXPECT_EQ(seen.size(), size_t(answers.size())) << name;
        EXPECT_EQ(quality->currentData().toString(), name);
    };

    // "No": the edit goes; Standard shows and slices what is stored.
    temp->setValue(230);
    choose("Fine", {"No"});
    EXPECT_FLOAT_EQ(float(temp->value()), chosen().extruderTemp0);
    choose("Standard", {});
    EXPECT_FLOAT_EQ(float(temp->value()), 225);
    EXPECT_EQ(sliced(), "225");
    EXPECT_FLOAT_EQ(storedOnDisk(), 225);

    // "Restore Defaults" shows the built-in value; "Yes" stores it, and the
    // slice after uses it.
    m_dlg->profileBtn(SliceDlgExpert::RestoreDefaults)->click();
    EXPECT_FLOAT_EQ(float(temp->value()), builtIn);
    EXPECT_TRUE(m_dlg->hasUnsavedEdits());
    choose("Fine", {"Yes"});
    EXPECT_FLOAT_EQ(storedOnDisk(), builtIn);
    choose("Standard", {});
    EXPECT_FLOAT_EQ(float(temp->value()), builtIn);
    EXPECT_EQ(sliced(), QString::number(double(builtIn)));

    // At the program's end, with the dialog closed by a slice: "No" leaves
    // the store as it was and shows it, "Yes" writes the edit, which a
    // restart then shows; "Cancel" says not to go on.
    struct End {
        const char* answer;
        bool goOn;
        float stored;
    };
    const End ends[] = {{"Cancel", false, builtIn}, {"No", true, builtIn}, {"Yes", true, 230}};
    for (const End& end : ends) {
        SCOPED_TRACE(end.answer);
        temp->setValue(230);
        m_dlg->hide();
        int answers = 0;
        bool goOn = !end.goOn;
        const std::vector<SeenBox> seen = answering({end.answer}, [&] {
            m_dlg->settleEdits(nullptr, [&](bool settled) {
                ++answers;
                goOn = settled;
            });
        });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, TextMgr::get(TextId::MsgSaveSliceProfileChanges).arg("Standard"));
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(goOn, end.goOn);
        EXPECT_FLOAT_EQ(storedOnDisk(), end.stored);
        EXPECT_FLOAT_EQ(float(temp->value()), std::string(end.answer) == "No" ? builtIn : 230);
        show();
    }
    m_dlg = std::make_unique<SliceDlgExpert>();
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Standard");
    EXPECT_FLOAT_EQ(float(box("extruderTemp0")->value()), 230);
    EXPECT_FALSE(m_dlg->hasUnsavedEdits());
    int answers = 0;
    m_dlg->settleEdits(nullptr, [&](bool settled) { answers += settled ? 1 : 100; });
    EXPECT_EQ(answers, 1) << "nothing to ask: the caller goes on at once";
}

// "Import" three times gives N, "N (1)" and "N (2)", each with its file, the
// last chosen in custom mode; "Remove" takes them away again, and with the
// last one custom mode goes. Files that are for no machine and nozzle of
// this build, without a name, cut short or not profiles store nothing.
TEST_F(SliceDlgExpertRulesTest, ImportFindsAFreeNameAndRemoveTakesItBack) {
    const QString dir = PathMgr::instance()->sliceProfileDir;
    auto files = [&] { return QDir(dir).entryList(QDir::Files).size(); };
    const int filesBefore = files();
    CustomSliceProfile mine;
    mine.layerHeight = 0.14f;
    mine.materialName0 = QStringLiteral("PLA-1");
    const QString good = m_tmp.filePath(QStringLiteral("good.qcfg"));
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(good, mine, kVk240, 0.4f, "N"));
    QString chosen;
    m_dlg->setImportFileChooser([&] { return chosen; });
    UiStateMgr::instance()->setFontSize(FontSize(0), nullptr);

    const std::vector<std::pair<QString, std::function<void(QFile&)>>> bad = {
        {"machine99.qcfg",
         [&](QFile&) { SliceProfileLoader::saveCustomProfile(chosen, mine, 99, 0.4f, "N"); }},
        {"nozzle05.qcfg",
         [&](QFile&) { SliceProfileLoader::saveCustomProfile(chosen, mine, kVk240, 0.5f, "N"); }},
        {"noname.qcfg",
         [&](QFile&) { SliceProfileLoader::saveCustomProfile(chosen, mine, kVk240, 0.4f, ""); }},
        {"cut.qcfg",
         [&](QFile& f) {
             QFile in(good);
             in.open(QIODevice::ReadOnly);
             const QByteArray all = in.readAll();
             f.open(QIODevice::WriteOnly);
             f.write(all.left(all.indexOf("materialDensity1") + 10));
         }},
        {"noise.qcfg",
         [&](QFile& f) {
             f.open(QIODevice::WriteOnly);
             QByteArray noise;
             for (int i = 0; i < 4096; ++i) {
                 noise.append(char((i * 7919 + 13) % 256));
             }
             f.write(noise);
         }},
        {"huge.qcfg",
         [&](QFile& f) {
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(10 * 1024 * 1024, 'a'));
         }},
    };
    for (const auto& file : bad) {
        chosen = m_tmp.filePath(file.first);
        QFile f(chosen);
        file.second(f);
        f.close();
        BoxScript script(slicetest::answers({"OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Import)->click();
        EXPECT_EQ(slicetest::texts(script), QStringList{"Profile import failed."})
            << file.first.toStdString();
        EXPECT_TRUE(CustomProfileMgr::profileMap(kVk240, 0.4f).empty()) << file.first.toStdString();
        EXPECT_EQ(files(), filesBefore) << file.first.toStdString();
    }

    chosen = good;
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        BoxScript script(slicetest::answers({"OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Import)->click();
        texts = slicetest::texts(script);
    }
    EXPECT_EQ(files(), filesBefore + 3);
    std::vector<QString> names;
    for (const auto& entry : CustomProfileMgr::profileMap(kVk240, 0.4f)) {
        names.push_back(entry.first);
    }
    EXPECT_EQ(names, (std::vector<QString>{"N", "N (1)", "N (2)"}));
    EXPECT_EQ(texts, QStringList{"<p style='line-height:18px'>Profile import completed.<br/>"
                                 "Machine Type: VK240<br/>Nozzle Size: 0.4mm<br/>"
                                 "Profile Name: N (2)</p>"});
    EXPECT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "N (2)");
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.14f);

    // A file that cannot be deleted (a folder in its place) keeps its profile,
    // and the user is told.
    const QString last = CustomProfileMgr::getProfileFileName(kVk240, 0.4f, "N (2)");
    ASSERT_TRUE(QFile::remove(last));
    ASSERT_TRUE(QDir().mkpath(last + QStringLiteral("/inside")));
    {
        BoxScript script(slicetest::answers({"Yes", "OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Remove)->click();
        EXPECT_EQ(slicetest::texts(script).value(1), "QFile::remove failed.");
        EXPECT_EQ(CustomProfileMgr::profileMap(kVk240, 0.4f).size(), 3u);
        EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "N (2)");
    }
    ASSERT_TRUE(QDir(last).removeRecursively());

    for (int left = 2; left >= 0; --left) {
        BoxScript script(slicetest::answers({"Yes"}));
        m_dlg->profileBtn(SliceDlgExpert::Remove)->click();
        EXPECT_EQ(int(CustomProfileMgr::profileMap(kVk240, 0.4f).size()), left);
        EXPECT_EQ(files(), filesBefore + left);
    }
    EXPECT_NE(m_dlg->materialCmb(0)->currentData().toInt(), -2);
}

// With regular files in place of the two profile folders nothing can be
// written: "Save Configuration" says so and stays enabled, an import says it
// failed and keeps no profile; the program runs on.
TEST_F(SliceDlgExpertRulesTest, FailedWritesAreToldAndKeepNothing) {
    keepStandardEdit();
    PathMgr* paths = PathMgr::instance();
    // Puts a regular file where a folder was, and the folder back at the end.
    struct Blocked {
        QString dir;
        QString aside;
        explicit Blocked(const QString& d) : dir(d), aside(d + QStringLiteral(".aside")) {
            QDir().mkpath(dir);
            EXPECT_TRUE(QDir().rename(dir, aside));
            QFile f(dir);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ~Blocked() {
            QFile::remove(dir);
            QDir().rename(aside, dir);
        }
    };
    CustomSliceProfile mine;
    const QString good = m_tmp.filePath(QStringLiteral("good.qcfg"));
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(good, mine, kVk240, 0.4f, "N"));
    m_dlg->setImportFileChooser([&] { return good; });
    {
        Blocked defs(paths->sliceProfileDefDir);
        Blocked customs(paths->sliceProfileDir);
        QPushButton* save = m_dlg->profileBtn(SliceDlgExpert::SaveConfig);
        box("layerHeight")->setValue(0.24);
        {
            BoxScript saving(slicetest::answers({"OK"}));
            save->click();
            EXPECT_EQ(slicetest::texts(saving), QStringList{"Save file failed"});
            EXPECT_TRUE(save->isEnabled());
        }
        BoxScript importing(slicetest::answers({"OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Import)->click();
        EXPECT_EQ(slicetest::texts(importing), QStringList{"Profile import failed."});
        EXPECT_TRUE(CustomProfileMgr::profileMap(kVk240, 0.4f).empty());
        EXPECT_NE(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    }
}

// "Export" proposes the shown quality's name and writes the rows with the
// material information under the file's name.
TEST_F(SliceDlgExpertRulesTest, ExportWritesTheRowsUnderTheFilesName) {
    box("layerHeight")->setValue(0.18);
    const QString path = m_tmp.filePath(QStringLiteral("mine.qcfg"));
    QString proposed;
    {
        BoxScript script({BoxScript::choose({path}, &proposed)});
        m_dlg->profileBtn(SliceDlgExpert::Export)->click();
    }
    EXPECT_EQ(proposed, "Standard.qcfg");
    CustomSliceProfile read;
    int machine = -1;
    float nozzle = 0;
    QString name;
    ASSERT_TRUE(SliceProfileLoader::loadCustomProfile(path, read, machine, nozzle, name));
    EXPECT_EQ(name, "mine");
    EXPECT_EQ(machine, kVk240);
    EXPECT_FLOAT_EQ(nozzle, 0.4f);
    EXPECT_EQ(read.materialName0, "PLA-1");
    EXPECT_FLOAT_EQ(read.materialDensity0, DataMgr::material(kPla).density);
    const SliceProfile rows = shown();
    for (const SliceProfileKey& key : sliceProfileKeys()) {
        EXPECT_EQ(keyText(read, key), keyText(rows, key)) << key.key;
    }
}

// The profile an import chose is the one a new dialog (a new start of the
// program) comes back to, as a chosen or saved-as-new one is. Exported, a
// profile whose name holds characters no file name may hold is proposed
// under the name its own stored file has, which can be written.
TEST_F(SliceDlgExpertRulesTest, AnImportIsTheRememberedChoiceAndExportProposesAWritableName) {
    const QString name = QString::fromUtf8("Ex16 \u00fc/:\"q\"*? \u65e5\u672c &%");
    CustomSliceProfile mine;
    mine.layerHeight = 0.14f;
    const QString file = m_tmp.filePath(QStringLiteral("mine.qcfg"));
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(file, mine, kVk240, 0.4f, name));
    m_dlg->setImportFileChooser([&] { return file; });
    {
        BoxScript script(slicetest::answers({"OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Import)->click();
        ASSERT_EQ(script.seen.size(), 1u);
    }
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), name);
    EXPECT_EQ(stored("sliceExpert_34_0.4/material0"), "-2");
    EXPECT_EQ(stored("sliceExpert_34_0.4/qualityName"), name);

    m_dlg = std::make_unique<SliceDlgExpert>();
    EXPECT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), name);
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.14f);

    const QString safe = QString::fromUtf8("Ex16 \u00fc475834q344263 \u65e5\u672c &%.qcfg");
    const QString path = m_tmp.filePath(safe);
    QString proposed;
    {
        BoxScript script({BoxScript::choose({path}, &proposed)});
        m_dlg->profileBtn(SliceDlgExpert::Export)->click();
    }
    EXPECT_EQ(proposed, safe);
    CustomSliceProfile read;
    int machine = -1;
    float nozzle = 0;
    QString held;
    ASSERT_TRUE(SliceProfileLoader::loadCustomProfile(path, read, machine, nozzle, held));
    EXPECT_FLOAT_EQ(read.layerHeight, 0.14f);
    EXPECT_EQ(held, QFileInfo(path).completeBaseName());
}

namespace {

// Answers the profile-information dialog: types the name and the material
// lines given and presses "OK", or "Cancel" when `ok` is false. The press is
// queued, so a box it raises is answered by the script's next step.
// `opened`, when given, receives the name and first material line shown.
BoxScript::Step fillInfo(const QString& name, const QStringList& materials = {},
                         const std::vector<double>& densities = {}, bool ok = true,
                         QStringList* opened = nullptr) {
    return [=](QWidget* w) {
        auto* info = qobject_cast<EditProfileInfoDlg*>(w);
        if (!info) {
            if (auto* other = qobject_cast<QDialog*>(w)) {
                other->reject();
            }
            return;
        }
        if (opened) {
            *opened = QStringList{info->nameEdit()->text(), info->materialNameEdit(0)->text(),
                                  QString::number(info->densityBox(0)->value())};
        }
        info->nameEdit()->setText(name);
        for (int i = 0; i < materials.size(); ++i) {
            info->materialNameEdit(i)->setText(materials[i]);
        }
        for (size_t i = 0; i < densities.size(); ++i) {
            info->densityBox(int(i))->setValue(densities[i]);
        }
        QMetaObject::invokeMethod(ok ? info->okButton() : info->cancelButton(), "click",
                                  Qt::QueuedConnection);
    };
}

QStringList profileNames() {
    QStringList out;
    for (const auto& entry : CustomProfileMgr::profileMap(kVk240, 0.4f)) {
        out << entry.first;
    }
    return out;
}

// The profile a custom profile file holds, with its name.
CustomSliceProfile readCustom(const QString& name, QString* heldName = nullptr) {
    CustomSliceProfile read;
    int machine = -1;
    float nozzle = 0;
    QString held;
    EXPECT_TRUE(SliceProfileLoader::loadCustomProfile(
        CustomProfileMgr::getProfileFileName(kVk240, 0.4f, name), read, machine, nozzle, held))
        << name.toStdString();
    if (heldName) {
        *heldName = held;
    }
    return read;
}

} // namespace

// "Save As New" keeps the rows under a free name with the material lines
// typed, chosen at once in custom mode; a taken name, a blank one and one
// whose file belongs to another profile are refused with the dialog open.
TEST_F(SliceDlgExpertRulesTest, SaveAsNewRefusesTakenAndBlankNamesAndChoosesAFreeOne) {
    QPushButton* saveAsNew = m_dlg->profileBtn(SliceDlgExpert::SaveAsNew);
    box("layerHeight")->setValue(0.18);
    QStringList opened;
    {
        BoxScript script({fillInfo("my_profile", {}, {}, true, &opened)});
        saveAsNew->click();
        EXPECT_EQ(script.seen.size(), 1u);
    }
    EXPECT_EQ(opened, (QStringList{"my_profile", "PLA-1",
                                   QString::number(double(DataMgr::material(kPla).density))}));
    EXPECT_EQ(profileNames(), QStringList{"my_profile"});
    EXPECT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "my_profile");
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.18f);
    const CustomSliceProfile kept = readCustom("my_profile");
    EXPECT_FLOAT_EQ(kept.layerHeight, 0.18f);
    EXPECT_EQ(kept.materialName0, "PLA-1");
    EXPECT_FLOAT_EQ(kept.materialDensity0, DataMgr::material(kPla).density);

    BoxScript script({fillInfo("my_profile"), BoxScript::click("OK"), fillInfo("   "),
                      BoxScript::click("OK"), fillInfo("Fine/Fast")});
    saveAsNew->click();
    EXPECT_EQ(slicetest::texts(script), (QStringList{"", "A profile with this name already exists.",
                                                     "", "Invalid profile name entered.", ""}));
    ASSERT_EQ(script.seen.size(), 5u);
    EXPECT_EQ(script.seen[1].title, "Warning");
    EXPECT_EQ(script.seen[3].title, "Warning");
    EXPECT_EQ(profileNames(), (QStringList{"Fine/Fast", "my_profile"}));
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Fine/Fast");

    // "Fine47Fast" would be written to the file of "Fine/Fast".
    const QString fineFile = CustomProfileMgr::getProfileFileName(kVk240, 0.4f, "Fine/Fast");
    EXPECT_EQ(CustomProfileMgr::getProfileFileName(kVk240, 0.4f, "Fine47Fast"), fineFile);
    BoxScript taken({fillInfo("Fine47Fast"), BoxScript::click("OK"), BoxScript::reject()});
    saveAsNew->click();
    EXPECT_EQ(slicetest::texts(taken),
              (QStringList{"", "A profile with this name already exists.", ""}));
    EXPECT_EQ(profileNames(), (QStringList{"Fine/Fast", "my_profile"}));
    QString held;
    readCustom("Fine/Fast", &held);
    EXPECT_EQ(held, "Fine/Fast");
}

// The profile "Save As New" made and chose is the one a new dialog (a new
// start of the program) comes back to. "Save Configuration" is enabled only
// while the rows differ from the stored profile: not after "Save As New",
// nor after a switch of profile, nor once an edit is taken back.
TEST_F(SliceDlgExpertRulesTest, SaveAsNewIsTheRememberedChoiceAndSaveFollowsTheRows) {
    QPushButton* save = m_dlg->profileBtn(SliceDlgExpert::SaveConfig);
    box("layerHeight")->setValue(0.16);
    box("fillDensity")->setValue(22);
    EXPECT_TRUE(save->isEnabled());
    {
        BoxScript script({fillInfo("Explore16")});
        m_dlg->profileBtn(SliceDlgExpert::SaveAsNew)->click();
        ASSERT_EQ(script.seen.size(), 1u);
    }
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Explore16");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(stored("sliceExpert_34_0.4/qualityName"), "Explore16");
    EXPECT_EQ(stored("sliceExpert_34_0.4/material0"), "-2");

    m_dlg = std::make_unique<SliceDlgExpert>();
    save = m_dlg->profileBtn(SliceDlgExpert::SaveConfig);
    EXPECT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Explore16");
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.16f);
    EXPECT_FLOAT_EQ(float(box("fillDensity")->value()), 22.0f);
    EXPECT_FALSE(save->isEnabled());

    Utils::setCmbCurrentData(*m_dlg->materialCmb(0), kPla);
    EXPECT_FALSE(save->isEnabled());
    QComboBox* quality = m_dlg->sliceProfileCmb();
    ASSERT_GT(quality->count(), 1);
    quality->setCurrentIndex(quality->count() - 1);
    EXPECT_FALSE(save->isEnabled());
    const double height = box("layerHeight")->value();
    box("layerHeight")->setValue(height + 0.02);
    EXPECT_TRUE(save->isEnabled());
    box("layerHeight")->setValue(height);
    EXPECT_FALSE(save->isEnabled());
}

// The edit button changes the material lines, not the file's settings; a
// new name moves the file; a name whose file is another profile's is
// refused.
TEST_F(SliceDlgExpertRulesTest, EditingTheInfoKeepsTheSettingsAndANewNameMovesTheFile) {
    {
        BoxScript script({fillInfo("mine")});
        m_dlg->profileBtn(SliceDlgExpert::SaveAsNew)->click();
    }
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "mine");
    const float stored = readCustom("mine").layerHeight;
    box("layerHeight")->setValue(double(stored) + 0.1); // not saved
    QStringList opened;
    {
        BoxScript script({fillInfo("mine", {"MyPLA"}, {1.3}, true, &opened)});
        m_dlg->editProfileBtn()->click();
    }
    EXPECT_EQ(opened.value(0), "mine");
    EXPECT_EQ(opened.value(1), "PLA-1");
    const CustomSliceProfile& inMemory = CustomProfileMgr::profileMap(kVk240, 0.4f).at("mine");
    EXPECT_EQ(inMemory.materialName0, "MyPLA");
    EXPECT_FLOAT_EQ(inMemory.materialDensity0, 1.3f);
    CustomSliceProfile onDisk = readCustom("mine");
    EXPECT_EQ(onDisk.materialName0, "MyPLA");
    EXPECT_FLOAT_EQ(onDisk.materialDensity0, 1.3f);
    EXPECT_FLOAT_EQ(onDisk.layerHeight, stored);

    const QString oldFile = CustomProfileMgr::getProfileFileName(kVk240, 0.4f, "mine");
    {
        BoxScript script({fillInfo(" renamed ")});
        m_dlg->editProfileBtn()->click();
    }
    EXPECT_EQ(profileNames(), QStringList{"renamed"});
    EXPECT_FALSE(QFileInfo::exists(oldFile));
    QString held;
    onDisk = readCustom("renamed", &held);
    EXPECT_EQ(held, "renamed");
    EXPECT_EQ(onDisk.materialName0, "MyPLA");
    EXPECT_FLOAT_EQ(onDisk.layerHeight, stored);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "renamed");
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentText(), "renamed");

    {
        BoxScript script({fillInfo("Fine/Fast")});
        m_dlg->profileBtn(SliceDlgExpert::SaveAsNew)->click();
    }
    Utils::setCmbCurrentData(*m_dlg->sliceProfileCmb(), QStringLiteral("renamed"));
    BoxScript script({fillInfo("Fine47Fast"), BoxScript::click("OK"), BoxScript::reject()});
    m_dlg->editProfileBtn()->click();
    EXPECT_EQ(slicetest::texts(script),
              (QStringList{"", "A profile with this name already exists.", ""}));
    EXPECT_EQ(profileNames(), (QStringList{"Fine/Fast", "renamed"}));
    readCustom("renamed", &held);
    EXPECT_EQ(held, "renamed");
    readCustom("Fine/Fast", &held);
    EXPECT_EQ(held, "Fine/Fast");
}

// Failed writes and a refused move are told and keep the profiles, their
// files and the choice as they were; the program runs on.
TEST_F(SliceDlgExpertRulesTest, SaveAsNewAndEditFailuresKeepWhatWasThere) {
    const QString dir = PathMgr::instance()->sliceProfileDir;
    const int before = m_dlg->materialCmb(0)->currentData().toInt();
    {
        // A regular file where the custom profile folder should be.
        QDir().mkpath(dir);
        const QString aside = dir + QStringLiteral(".aside");
        ASSERT_TRUE(QDir().rename(dir, aside));
        {
            QFile blocker(dir);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        BoxScript script({fillInfo("lost"), BoxScript::click("OK")});
        m_dlg->profileBtn(SliceDlgExpert::SaveAsNew)->click();
        QFile::remove(dir);
        ASSERT_TRUE(QDir().rename(aside, dir));
        EXPECT_EQ(slicetest::texts(script), (QStringList{"", "Save file failed"}));
        ASSERT_EQ(script.seen.size(), 2u);
        EXPECT_EQ(script.seen[1].title, "Error");
        EXPECT_TRUE(profileNames().isEmpty());
        EXPECT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), before);
    }

    {
        BoxScript script({fillInfo("keep")});
        m_dlg->profileBtn(SliceDlgExpert::SaveAsNew)->click();
    }
    ASSERT_EQ(profileNames(), QStringList{"keep"});
    const QString file = CustomProfileMgr::getProfileFileName(kVk240, 0.4f, "keep");
    // A file name longer than the file system allows: the move fails.
    BoxScript script({fillInfo(QString(300, QLatin1Char('x')), {"Other"}), BoxScript::click("OK")});
    m_dlg->editProfileBtn()->click();
    EXPECT_EQ(slicetest::texts(script), (QStringList{"", "QFile::rename failed."}));
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[1].title, "Error");
    EXPECT_EQ(profileNames(), QStringList{"keep"});
    EXPECT_EQ(CustomProfileMgr::profileMap(kVk240, 0.4f).at("keep").materialName0, "PLA-1");
    QString held;
    EXPECT_EQ(readCustom("keep", &held).materialName0, "PLA-1");
    EXPECT_EQ(held, "keep");
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "keep");
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentText(), "keep");
    EXPECT_TRUE(m_dlg->sliceBtn()->isEnabled());
}

// A profile kept through "Save As New" slices with its material lines and
// its settings.
TEST_F(SliceDlgExpertRulesTest, ACustomProfileSlicesWithItsMaterialLines) {
    addCube();
    box("shellCnt")->setValue(5);
    {
        BoxScript script({fillInfo("sliced", {"MyPLA"}, {1.3})});
        m_dlg->profileBtn(SliceDlgExpert::SaveAsNew)->click();
    }
    ASSERT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "sliced");
    show();
    const std::string gcode = sliceJob();
    for (const char* line : {";right_extruder_material:MyPLA\n",
                             ";right_extruder_material_density:1.3\n", ";perimeter_shells:5\n"}) {
        EXPECT_NE(gcode.find(line), std::string::npos) << line;
    }
}

// An older ".qprofile" file has no name of its own: it is kept under its
// file's name, and its material lines, which it lacks, show densities of 1.
TEST_F(SliceDlgExpertRulesTest, AnOldProfileIsNamedAfterItsFile) {
    const QString path = m_tmp.filePath(QStringLiteral("Old Fine.qprofile"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("machineId=34\nlayerHeight=0.14\ninfillDensity=35\n");
    }
    m_dlg->setImportFileChooser([&] { return path; });
    UiStateMgr::instance()->setFontSize(FontSize(0), nullptr);
    {
        BoxScript script(slicetest::answers({"OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Import)->click();
        EXPECT_EQ(slicetest::texts(script),
                  QStringList{"<p style='line-height:18px'>Profile import completed.<br/>"
                              "Machine Type: VK240<br/>Nozzle Size: 0.4mm<br/>"
                              "Profile Name: Old Fine</p>"});
    }
    ASSERT_EQ(profileNames(), QStringList{"Old Fine"});
    QString held;
    const CustomSliceProfile kept = readCustom("Old Fine", &held);
    EXPECT_EQ(held, "Old Fine");
    EXPECT_FLOAT_EQ(kept.layerHeight, 0.14f);
    EXPECT_FLOAT_EQ(kept.fillDensity, 0.35f);
    EXPECT_EQ(m_dlg->materialCmb(0)->currentData().toInt(), -2);
    EXPECT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Old Fine");
    EXPECT_FLOAT_EQ(float(box("layerHeight")->value()), 0.14f);

    QStringList opened;
    {
        BoxScript script({fillInfo("Old Fine", {}, {}, false, &opened)});
        m_dlg->editProfileBtn()->click();
        EXPECT_EQ(script.seen.size(), 1u);
    }
    EXPECT_EQ(opened, (QStringList{"Old Fine", "", "1"}));
    EXPECT_EQ(profileNames(), QStringList{"Old Fine"});
}

// The exported built-in "Standard", imported back, holds every key as the
// rows showed it, and shows it again.
TEST_F(SliceDlgExpertRulesTest, AnExportedProfileImportsBackAsTheRowsShowed) {
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "Standard");
    const SliceProfile rows = shown();
    const QString path = m_tmp.filePath(QStringLiteral("mine.qcfg"));
    {
        BoxScript script({BoxScript::choose({path})});
        m_dlg->profileBtn(SliceDlgExpert::Export)->click();
    }
    ASSERT_TRUE(QFileInfo(path).isFile());
    m_dlg->setImportFileChooser([&] { return path; });
    {
        BoxScript script(slicetest::answers({"OK"}));
        m_dlg->profileBtn(SliceDlgExpert::Import)->click();
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_TRUE(slicetest::texts(script).value(0).contains("Profile Name: mine<"));
    }
    ASSERT_EQ(profileNames(), QStringList{"mine"});
    const CustomSliceProfile& imported = CustomProfileMgr::profileMap(kVk240, 0.4f).at("mine");
    EXPECT_EQ(imported.materialName0, "PLA-1");
    EXPECT_FLOAT_EQ(imported.materialDensity0, DataMgr::material(kPla).density);
    ASSERT_EQ(m_dlg->sliceProfileCmb()->currentData().toString(), "mine");
    const SliceProfile again = shown();
    auto same = [](const SliceProfile& a, const SliceProfile& b, const SliceProfileKey& key) {
        return std::visit(
            [&](auto member) {
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(a.*member)>>) {
                    return a.*member == b.*member;
                } else {
                    return text(a.*member) == text(b.*member);
                }
            },
            key.member);
    };
    for (const SliceProfileKey& key : sliceProfileKeys()) {
        EXPECT_TRUE(same(imported, rows, key))
            << key.key << ": " << keyText(imported, key).toStdString() << " against "
            << keyText(rows, key).toStdString();
        EXPECT_TRUE(same(again, rows, key)) << key.key;
    }
}

// An export to a place that cannot be written is refused in the save dialog
// with the reason, and leaves no file: the folder is a regular file, or the
// file's name is a folder's (root writes through permissions, not through
// these). The dialog stays open for another name; cancelled, nothing is
// written.
TEST_F(SliceDlgExpertRulesTest, AnExportThatCannotBeWrittenIsToldAndLeavesNoFile) {
    const QString blocker = m_tmp.filePath(QStringLiteral("blocker"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    ASSERT_TRUE(QDir(m_tmp.path()).mkdir(QStringLiteral("taken.qcfg")));
    const QStringList before =
        QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Cancels the save dialog once it is back in front.
    const BoxScript::Step cancel = [](QWidget* w) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    };
    const struct {
        const char* typed;
        const char* named; // what the refusal names; none: the folder opens
    } cases[] = {
        {"blocker/mine.qcfg", "blocker"},
        // A folder's name opens the folder, as in any file dialog.
        {"taken.qcfg", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        std::vector<BoxScript::Step> steps;
        if (c.named) {
            steps = {BoxScript::type(typed, m_tmp.path()), BoxScript::click("OK"), cancel};
        } else {
            steps = {[&, typed, cancel](QWidget* w) {
                BoxScript::type(typed, m_tmp.path())(w);
                // After the key the step queued.
                QTimer::singleShot(0, w, [cancel, w] { cancel(w); });
            }};
        }
        BoxScript script(steps);
        m_dlg->profileBtn(SliceDlgExpert::Export)->click();
        ASSERT_TRUE(qxtest::waitFor([&] { return script.done(); }, 10000));
        QTest::qWait(100);
        const QStringList texts = slicetest::texts(script);
        if (c.named) {
            const bool refused = std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
                return t.contains(QString::fromLatin1(c.named));
            });
            EXPECT_TRUE(refused) << texts.join('|').toStdString();
        }
        EXPECT_FALSE(texts.contains("Save file failed")) << texts.join('|').toStdString();
        EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_TRUE(QFileInfo(blocker).isFile());
        EXPECT_TRUE(QDir(m_tmp.filePath(QStringLiteral("taken.qcfg")))
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "kept");
    EXPECT_TRUE(m_dlg->profileBtn(SliceDlgExpert::Export)->isEnabled());
}
