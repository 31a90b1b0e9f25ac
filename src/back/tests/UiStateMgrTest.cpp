/*
 * Tests the single UI state manager: its starting values, that setters stay silent when nothing
 * changes, and that each change signal carries the object that asked for it. It also covers nozzle
 * sizes written to the configuration file, machine switching, choice guards, leaving G-code
 * preview and theme colours in a rendered scene. state() builds the shared scene once with a
 * current OpenGL context and two added machines, and the fixture resets machine 34, a 0.4 mm
 * nozzle and model mode before each test. Recorder logs the names and sources of the state's
 * signals and four scene signals in arrival order, and kSetters gives each property a setter that
 * repeats the current value and one that moves it on.
 */
#include "src/back/UiStateMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "support/QtApp.h"
#include "support/SceneRender.h"

#include "gcode/src/GTimeParam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Two machines beside the built-in one, added before anything reads the
// machine list: 35 offers 0.4 mm, 36 does not (its default is its first).
void addTestMachines() {
    // Copies the first listed machine so the test machines keep all its other data. Only the id,
    // name, width and nozzle list differ.
    DatMachine m35 = DataMgr::instance()->machines().front();
    m35.id = 35;
    m35.name = "Test35";
    m35.sizeX = 150;
    m35.nozzleDiameters = {0.4f, 0.6f};
    // 36 is copied from 35 after 35's changes, so it shares the width and differs only in id, name
    // and nozzles.
    DatMachine m36 = m35;
    m36.id = 36;
    m36.name = "Test36";
    m36.nozzleDiameters = {0.6f, 0.8f};
    DataMgr::addTestMachine(m35);
    DataMgr::addTestMachine(m36);
}

// The scene is first used with an OpenGL context current, as in the view.
UiStateMgr* state() {
    // The function-local static runs the lambda once per process. The context, the test machines
    // and the scene are therefore set up before the first state is made, and never again in later
    // tests.
    static const bool made = [] {
        currentGlContext();
        addTestMachines();
        GraphMgr::instance();
        return true;
    }();
    (void)made;
    return UiStateMgr::instance();
}

// Every signal of the state and of the facade, in order, with the source the
// state's signals carry.
class Recorder {
public:
    // Connecting before the test's action means every later emit is logged. The connections are
    // kept in m_c so the destructor can cut them and each new Recorder starts empty.
    Recorder() {
        UiStateMgr* s = UiStateMgr::instance();
        addSource(s, &UiStateMgr::fontSizeChanged, "fontSizeChanged");
        addSource(s, &UiStateMgr::uiThemeTypeChanged, "uiThemeTypeChanged");
        addSource(s, &UiStateMgr::nozzleSizeChanged, "nozzleSizeChanged");
        addSource(s, &UiStateMgr::modelEditModeChanged, "modelEditModeChanged");
        addSource(s, &UiStateMgr::modelRotateModeChanged, "modelRotateModeChanged");
        addSource(s, &UiStateMgr::modelCutModeChanged, "modelCutModeChanged");
        addSource(s, &UiStateMgr::cutKeepPartsPosChanged, "cutKeepPartsPosChanged");
        addSource(s, &UiStateMgr::supportEditModeChanged, "supportEditModeChanged");
        addSource(s, &UiStateMgr::primeTowerEditModeChanged, "primeTowerEditModeChanged");
        // The machine and UI mode signals also carry the new and the previous value, so their
        // logged names hold both, as in "machineIdChanged 35 34".
        m_c << QObject::connect(s, &UiStateMgr::machineIdChanged,
                                [this](int id, int last, QObject* src) {
                                    names << QString("machineIdChanged %1 %2").arg(id).arg(last);
                                    sources << src;
                                });
        m_c << QObject::connect(s, &UiStateMgr::uiModeChanged,
                                [this](int mode, int last, QObject* src) {
                                    names << QString("uiModeChanged %1 %2").arg(mode).arg(last);
                                    sources << src;
                                });
        GraphMgr* g = GraphMgr::instance();
        // Scene signals carry no source, so only "graph" is logged for them and nothing is added
        // to sources. Once the scene speaks, names and sources differ in length.
        for (auto sig : {&GraphMgr::sceneUpdated, &GraphMgr::projStateUpdated,
                         &GraphMgr::projEdited, &GraphMgr::pickedSupportChanged}) {
            m_c << QObject::connect(g, sig, [this] { names << "graph"; });
        }
    }
    // Disconnecting matters because the state lives for the whole process. Without it, lambdas
    // that capture a destroyed Recorder would run on later emits.
    ~Recorder() {
        for (const auto& c : m_c) {
            QObject::disconnect(c);
        }
    }

    QStringList names;
    QList<QObject*> sources;

private:
    template <class Signal>
    void addSource(UiStateMgr* s, Signal signal, const char* name) {
        // The generic lambda ignores the first argument, the new value, whose type differs per
        // signal, and keeps only the source.
        m_c << QObject::connect(s, signal, [this, name](auto, QObject* src) {
            names << name;
            sources << src;
        });
    }
    QList<QMetaObject::Connection> m_c;
};

// One row per property: a name for traces, the two actions, and the prefix of the signal that a
// change must raise.
struct Setter {
    const char* name;
    std::function<void(UiStateMgr*, QObject*)> same; // sets the current value
    std::function<void(UiStateMgr*, QObject*)> next; // sets another value
    const char* signal;
};

// The next setters wrap around with the modulus shown, so a font size of 2 goes to (2+1)%3 = 0,
// and two-valued settings switch between their two values. The machine row swaps between 34 and
// 35, so it needs machine 35 from addTestMachines.
const Setter kSetters[] = {
    {"fontSize", [](UiStateMgr* s, QObject* o) { s->setFontSize(s->fontSize(), o); },
     [](UiStateMgr* s, QObject* o) { s->setFontSize(FontSize((s->fontSize() + 1) % 3), o); },
     "fontSizeChanged"},
    {"theme", [](UiStateMgr* s, QObject* o) { s->setUiThemeType(s->uiThemeType(), o); },
     [](UiStateMgr* s, QObject* o) {
         // Any nonzero current theme is replaced by ThemeLight, and zero by ThemeDark.
         s->setUiThemeType(s->uiThemeType() ? ThemeLight : ThemeDark, o);
     },
     "uiThemeTypeChanged"},
    {"nozzle", [](UiStateMgr* s, QObject* o) { s->setNozzleSize(s->nozzleSize(), o); },
     [](UiStateMgr* s, QObject* o) { s->setNozzleSize(s->nozzleSize() == 0.4f ? 0.6f : 0.4f, o); },
     "nozzleSizeChanged"},
    {"editMode", [](UiStateMgr* s, QObject* o) { s->setModelEditMode(s->modelEditMode(), o); },
     [](UiStateMgr* s, QObject* o) {
         s->setModelEditMode(ModelEditMode((s->modelEditMode() + 1) % 5), o);
     },
     "modelEditModeChanged"},
    {"rotateMode",
     [](UiStateMgr* s, QObject* o) { s->setModelRotateMode(s->modelRotateMode(), o); },
     [](UiStateMgr* s, QObject* o) {
         s->setModelRotateMode(s->modelRotateMode() ? RotateFree : RotateSurfaceToPlatform, o);
     },
     "modelRotateModeChanged"},
    {"cutDir", [](UiStateMgr* s, QObject* o) { s->setModelCutDir(s->modelCutDir(), o); },
     [](UiStateMgr* s, QObject* o) {
         s->setModelCutDir(ModelCutDir((s->modelCutDir() + 1) % 4), o);
     },
     "modelCutModeChanged"},
    {"keepPos", [](UiStateMgr* s, QObject* o) { s->setCutKeepPartsPos(s->cutKeepPartsPos(), o); },
     [](UiStateMgr* s, QObject* o) { s->setCutKeepPartsPos(!s->cutKeepPartsPos(), o); },
     "cutKeepPartsPosChanged"},
    {"supportMode",
     [](UiStateMgr* s, QObject* o) { s->setSupportEditMode(s->supportEditMode(), o); },
     [](UiStateMgr* s, QObject* o) {
         s->setSupportEditMode(SupportEditMode((s->supportEditMode() + 1) % 4), o);
     },
     "supportEditModeChanged"},
    {"towerMode",
     [](UiStateMgr* s, QObject* o) { s->setPrimeTowerEditMode(s->primeTowerEditMode(), o); },
     [](UiStateMgr* s, QObject* o) {
         s->setPrimeTowerEditMode(PrimeTowerEditMode((s->primeTowerEditMode() + 1) % 4), o);
     },
     "primeTowerEditModeChanged"},
    {"uiMode", [](UiStateMgr* s, QObject* o) { s->setUiMode(s->uiMode(), o); },
     [](UiStateMgr* s, QObject* o) { s->setUiMode(s->uiMode() ? UiModeModel : UiModeSupport, o); },
     "uiModeChanged"},
    {"machine", [](UiStateMgr* s, QObject* o) { s->setMachineId(s->machineId(), o); },
     [](UiStateMgr* s, QObject* o) { s->setMachineId(s->machineId() == 34 ? 35 : 34, o); },
     "machineIdChanged"},
};

class UiStateMgrTest : public testing::Test {
protected:
    // Each test starts from machine 34, 0.4 mm and model mode. The null source marks these changes
    // as coming from no object, and they run before any Recorder exists, so nothing is logged.
    void SetUp() override {
        s = state();
        s->setMachineId(34, nullptr);
        s->setNozzleSize(0.4f, nullptr);
        s->setUiMode(UiModeModel, nullptr);
    }

    UiStateMgr* s = nullptr;
    // The object passed as the source of each change, which the signals are checked to carry as
    // exactly this pointer.
    QObject requester;
};

} // namespace

TEST_F(UiStateMgrTest, StartsFromTheConfigurationAndTheFixedModes) {
    ConfigMgr* cfg = ConfigMgr::instance();
    EXPECT_EQ(s->fontSize(), cfg->fontSize);
    // Pixel sizes for the three font sizes, indexed by the configured size, so size 1 gives 15.
    const int pixels[] = {12, 15, 21};
    EXPECT_EQ(s->fontPixelSize(), pixels[cfg->fontSize]);
    EXPECT_EQ(s->uiThemeType(), cfg->uiThemeType);
    EXPECT_EQ(s->machineId(), 34);
    EXPECT_EQ(s->machine()->id, 34);
    EXPECT_EQ(s->modelRotateMode(), RotateFree);
    EXPECT_EQ(s->modelCutDir(), CutX);
    EXPECT_FALSE(s->cutKeepPartsPos());
    EXPECT_EQ(s->primeTowerEditMode(), TowerAddRight);
}

TEST_F(UiStateMgrTest, SettingTheCurrentValueDoesNothing) {
    for (const Setter& setter : kSetters) {
        SCOPED_TRACE(setter.name);
        Recorder rec;
        // Copied before the setter so the check can show that an unchanged value does not even
        // rewrite the configuration's nozzle map.
        const std::map<int, float> nozzles = ConfigMgr::instance()->nozzleSizes;
        setter.same(s, &requester);
        EXPECT_EQ(rec.names, QStringList()) << "neither the state nor the scene says anything";
        EXPECT_EQ(ConfigMgr::instance()->nozzleSizes, nozzles);
    }
}

TEST_F(UiStateMgrTest, EachChangeNamesTheObjectThatAskedForIt) {
    for (const Setter& setter : kSetters) {
        SCOPED_TRACE(setter.name);
        Recorder rec;
        // Only the row's own signal must occur, exactly once, with the requester as source. Other
        // signals the change sets off are allowed.
        setter.next(s, &requester);
        QStringList own;
        for (int i = 0; i < rec.names.size(); ++i) {
            if (rec.names[i].startsWith(setter.signal)) {
                own << rec.names[i];
                // sources has no entry for "graph" names, so the index into it is i minus the
                // number of "graph" entries before i.
                EXPECT_EQ(rec.sources.value(i - rec.names.mid(0, i).count("graph")), &requester);
            }
        }
        EXPECT_EQ(own.size(), 1) << rec.names.join(", ").toStdString();
        // For two-valued settings this restores the fixture's value, and the machine returns to
        // 34. Passing nullptr keeps this step's source out of any check.
        setter.next(s, nullptr); // back, or on, for the next row
    }
}

TEST_F(UiStateMgrTest, NozzleSizeIsWrittenToTheConfigurationFile) {
    // The nozzle is stored per machine, under the current machine's id, here 34.
    s->setNozzleSize(0.6f, &requester);
    EXPECT_EQ(ConfigMgr::instance()->nozzleSizes.at(34), 0.6f);
    // A fresh ConfigMgr read from the system sources proves the value reached the file, not just
    // the in-memory instance.
    ConfigMgr reread(ConfigMgr::Sources::fromSystem());
    EXPECT_EQ(reread.nozzleSizes.at(34), 0.6f);
}

TEST_F(UiStateMgrTest, UnknownMachineThrowsAndChangesNothing) {
    Recorder rec;
    ConfigMgr* cfg = ConfigMgr::instance();
    // Machine 99 is not in the machine list. The throw must happen before any state, configuration
    // or signal changes.
    EXPECT_THROW(s->setMachineId(99, &requester), std::runtime_error);
    EXPECT_EQ(s->machineId(), 34);
    EXPECT_EQ(s->machine()->id, 34);
    EXPECT_EQ(cfg->machineId, 34);
    EXPECT_EQ(rec.names, QStringList());
}

TEST_F(UiStateMgrTest, MachineSwitchTakesItsNozzleFirstAndMendsAMissingEntry) {
    ConfigMgr* cfg = ConfigMgr::instance();
    // 35 keeps 0.4 mm, the current size: only the machine changes.
    cfg->nozzleSizes[35] = 0.4f;
    {
        Recorder rec;
        s->setMachineId(35, &requester);
        // filter("Changed") drops the "graph" entries, leaving only the state's own signals.
        EXPECT_EQ(rec.names.filter("Changed"), QStringList({"machineIdChanged 35 34"}));
        EXPECT_EQ(rec.sources.value(0), &requester);
        EXPECT_EQ(cfg->machineId, 35);
        EXPECT_EQ(s->machine()->name, "Test35");
    }
    // 36 has no entry: its default (its first nozzle, it has no 0.4) is
    // taken and written, and the nozzle change comes first, from the state.
    cfg->nozzleSizes.erase(36);
    {
        Recorder rec;
        s->setMachineId(36, &requester);
        EXPECT_EQ(rec.names.filter("Changed"),
                  QStringList({"nozzleSizeChanged", "machineIdChanged 36 35"}));
        // The nozzle change names the state itself as its source, and it arrives before the
        // machine change the requester asked for.
        EXPECT_EQ(rec.sources.value(0), s);
        EXPECT_EQ(rec.sources.value(1), &requester);
        EXPECT_EQ(s->nozzleSize(), 0.6f);
        EXPECT_EQ(cfg->nozzleSizes.at(36), 0.6f);
        ConfigMgr reread(ConfigMgr::Sources::fromSystem());
        // The reread file holds both the new machine and the mended nozzle entry.
        EXPECT_EQ(reread.machineId, 36);
        EXPECT_EQ(reread.nozzleSizes.at(36), 0.6f);
    }
}

// A guard that answers no keeps the machine and the nozzle: nothing changes,
// nothing is written, nothing is announced. Guards ask in turn until one
// refuses, and a guard ends with its owner.
TEST_F(UiStateMgrTest, AChoiceGuardCanKeepTheMachineAndTheNozzle) {
    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->nozzleSizes[35] = 0.4f;
    QStringList asked;
    // The first guard reads this by reference, so the test can change its answer between calls.
    bool allow = false;
    auto first = std::make_unique<QObject>();
    QObject second;
    // Guards are keyed by an owner object. The first owner is on the heap so it can be destroyed
    // partway through the test.
    s->addChoiceGuard(first.get(), [&] {
        asked << "first";
        return allow;
    });
    s->addChoiceGuard(&second, [&] {
        asked << "second";
        return true;
    });
    {
        Recorder rec;
        s->setNozzleSize(0.6f, &requester);
        s->setMachineId(35, &requester);
        // The first guard refuses both changes, so the second guard is never asked. Each refused
        // change asks again, giving two questions, both to the first guard.
        EXPECT_EQ(asked, QStringList({"first", "first"}));
        EXPECT_EQ(s->nozzleSize(), 0.4f);
        EXPECT_EQ(s->machineId(), 34);
        EXPECT_EQ(cfg->machineId, 34);
        EXPECT_EQ(cfg->nozzleSizes.at(34), 0.4f);
        EXPECT_EQ(rec.names, QStringList());
        ConfigMgr reread(ConfigMgr::Sources::fromSystem());
        EXPECT_EQ(reread.nozzleSizes.at(34), 0.4f);
    }
    asked.clear();
    allow = true;
    s->setNozzleSize(0.6f, &requester);
    // Once the first guard allows, both guards are asked, in the order they were added, before the
    // nozzle changes.
    EXPECT_EQ(asked, QStringList({"first", "second"}));
    EXPECT_EQ(s->nozzleSize(), 0.6f);
    asked.clear();
    s->setNozzleSize(0.6f, &requester);
    EXPECT_EQ(asked, QStringList()) << "no change, no question";
    first.reset();
    s->setNozzleSize(0.4f, &requester);
    EXPECT_EQ(asked, QStringList({"second"}));
    EXPECT_EQ(s->nozzleSize(), 0.4f);
}

TEST_F(UiStateMgrTest, LeavingTheGcodePreviewDropsTheJob) {
    QTemporaryDir dir;
    const QString path = dir.filePath("part.gcode");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("M118 X100 Y75 Z150\n");
    // Writes five layers, each a travel to height 0.2 × l and an extrusion to E = l, so the loaded
    // preview should report 5 layers.
    for (int l = 1; l <= 5; ++l) {
        f.write(QString(";layer:0.2\nG1 X0 Y0 Z%1 F3000\nG1 X20 Y0 E%2\n")
                    .arg(0.2 * l)
                    .arg(l)
                    .toUtf8());
    }
    f.close();
    GraphMgr* g = GraphMgr::instance();

    // Entering G-code mode switches the scene's render mode before any file is loaded.
    s->setUiMode(UiModeGcode, &requester);
    EXPECT_EQ(g->getRenderMode(), graph::RM_GCODE_PREVIEW);
    // A return of 0 is checked as success. The time parameters are defaults and the last two
    // pointers are passed as null.
    ASSERT_EQ(g->loadGcode(path, "part.g", graph::GTimeParam(), nullptr, nullptr), 0);
    // The layer count is read only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(g->getGcodeLayerCnt(), 5);

    Recorder rec;
    // Going back to model mode must both change the render mode and drop the loaded job, leaving
    // zero layers.
    s->setUiMode(UiModeModel, &requester);
    EXPECT_EQ(g->getRenderMode(), graph::RM_MODEL_EDIT);
    EXPECT_EQ(g->getGcodeLayerCnt(), 0);
    // The arguments are the new mode, then the previous one, so "0 1" is model mode after G-code
    // mode, given as the values of those enumerators.
    EXPECT_EQ(rec.names.filter("uiMode"), QStringList({"uiModeChanged 0 1"}));
}

TEST_F(UiStateMgrTest, ThemeColoursReachTheRenderedScene) {
    struct Case {
        UiThemeType theme;
        QRgb top, bottom;
    };
    // Expected colours of the top and bottom rows of the rendered image. The dark theme's two rows
    // differ, while the light theme's are equal.
    const Case cases[] = {
        {ThemeDark, qRgb(37, 40, 51), qRgb(17, 19, 26)},
        {ThemeLight, qRgb(240, 240, 240), qRgb(240, 240, 240)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        s->setUiThemeType(c.theme, &requester);
        // The 160 × 120 image is saved under pictures/ and named by the theme's value.
        const QImage image = renderScene(160, 120);
        QDir().mkpath("pictures");
        image.save(QString("pictures/theme-%1.png").arg(c.theme));
        for (int x : {0, 80, 159}) {
            // The mask keeps only the RGB bits, so alpha cannot affect the match. Columns 0, 80
            // and 159 cover both edges and the middle.
            EXPECT_EQ(image.pixel(x, 0) & 0xffffff, c.top & 0xffffff) << "x " << x;
            EXPECT_EQ(image.pixel(x, 119) & 0xffffff, c.bottom & 0xffffff) << "x " << x;
        }
    }
}
