// The picture-to-relief dialog: its proposals and parameters as rules, the
// real dialog over real pictures, and a picture opened as a user would
// through the open logic, ending as a relief model on the plate.

#include "src/ui/dialogs/Img2StlDlg.h"
#include "src/ui/dialogs/Img2StlRules.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/view/GraphicsView.h"

#include "support/BoxScript.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/ViewPicture.h"
#include "support/ViewWindow.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadAnaglyph.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"

#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/AABB.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVector3D>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

using namespace Img2StlRules;
using qxtest::waitFor;

namespace {

constexpr float kPi = 3.1416f;
const BuildSize k220{220, 220, 220};

TEST(Img2StlRulesTest, ProposedSizesSuitThePictureAndStayOnThePlate) {
    struct Case {
        const char* what;
        Picture picture;
        PlaneSize plane;
    };
    const Case cases[] = {
        {"larger than the plate: fitted", {2000, 1000}, {220, 110, 50}},
        {"small: the shorter side grows to 32 mm", {100, 50}, {64, 32, 50}},
        {"fits at 0.2 mm a pixel", {500, 400}, {100, 80, 50}},
        // 32 mm for the short side would make the long one 3200 mm.
        {"a thin strip stays on the plate", {10, 1000}, {2.2f, 220, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlaneSize size = planeDefaults(c.picture, k220);
        EXPECT_NEAR(size.width, c.plane.width, 1e-3);
        EXPECT_NEAR(size.depth, c.plane.depth, 1e-3);
        EXPECT_FLOAT_EQ(size.height, c.plane.height);
        EXPECT_LE(size.width, k220.x + 1e-3);
        EXPECT_LE(size.depth, k220.y + 1e-3);
        // The controls can hold the proposal and keep the picture's shape.
        const Range w = widthRange(c.picture, k220);
        const Range d = depthRange(c.picture, k220);
        EXPECT_GE(size.width, w.min - 1e-3);
        EXPECT_LE(size.width, w.max + 1e-3);
        EXPECT_GE(size.depth, d.min - 1e-3);
        EXPECT_LE(size.depth, d.max + 1e-3);
        EXPECT_NEAR(depthForWidth(c.picture, size.width), size.depth, 1e-3);
    }
}

// The plane's fields reach as far as the plate holds the picture's shape:
// the side that meets the plate's edge first sets the other's end.
TEST(Img2StlRulesTest, ThePlanesRangeEndsWhereThePlateDoes) {
    struct Case {
        const char* what;
        Picture picture;
        BuildSize build;
        Range width;
        Range depth;
    };
    const Case cases[] = {
        {"wide on the square plate: the width reaches it", {100, 60}, k220, {10, 220}, {6, 132}},
        {"tall on the square plate: the depth reaches it", {60, 100}, k220, {6, 132}, {10, 220}},
        {"wide on a small plate", {100, 60}, {160, 120, 150}, {10, 160}, {6, 96}},
        // 160 mm wide would make it 266 mm deep: the depth stops the width.
        {"tall on a small plate", {60, 100}, {160, 120, 150}, {6, 72}, {10, 120}},
        {"a large plate keeps 300 mm at most", {100, 60}, {400, 400, 400}, {10, 300}, {6, 180}},
        // 220 / 7 = 31.43 mm a pixel: the end is the hundredth below.
        {"the end never rounds past the plate", {7, 3}, k220, {10, 220}, {30 / 7.0, 94.28}},
        {"a plate smaller than the smallest plane", {100, 60}, {5, 5, 5}, {10, 10}, {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Range w = widthRange(c.picture, c.build);
        const Range d = depthRange(c.picture, c.build);
        EXPECT_NEAR(w.min, c.width.min, 1e-9);
        EXPECT_NEAR(w.max, c.width.max, 1e-9);
        EXPECT_NEAR(d.min, c.depth.min, 1e-9);
        EXPECT_NEAR(d.max, c.depth.max, 1e-9);
        if (c.build.x >= 10) {
            EXPECT_LE(w.max, c.build.x);
            EXPECT_LE(d.max, c.build.y);
            // The other side of a field at its end stays on the plate too.
            EXPECT_LE(depthForWidth(c.picture, w.max), c.build.y + 1e-9);
            EXPECT_LE(widthForDepth(c.picture, d.max), c.build.x + 1e-9);
        }
    }
}

TEST(Img2StlRulesTest, CylindersAndSpheresFitTheMachine) {
    // 0.2 mm a pixel: a 500 pixel high picture is 100 mm high.
    // 4 mm at most over a 0.6 mm base: the relief adds 3.4 mm all round.
    const double relief = 3.4;
    const CylinderSize tube = cylinderDefaults({400, 500}, k220, relief, false);
    EXPECT_NEAR(tube.height, 100, 1e-3);
    EXPECT_NEAR(tube.topDiameter, 400 * 0.2 / kPi, 1e-3);
    EXPECT_NEAR(tube.bottomDiameter, tube.topDiameter, 1e-6);
    // A wide picture would wrap a 318 mm tube: the diameter stays on the
    // plate with its relief.
    const CylinderSize wide = cylinderDefaults({5000, 100}, k220, relief, false);
    EXPECT_LE(wide.topDiameter + 2 * relief, 220 + 1e-3);
    EXPECT_GT(wide.topDiameter + 2 * relief, 219);
    EXPECT_NEAR(wide.height, 100 * wide.topDiameter * kPi / 5000, 1e-3);
    // The lamp's wider bottom too.
    const CylinderSize lamp = cylinderDefaults({5000, 100}, k220, relief, true);
    EXPECT_LE(lamp.bottomDiameter + 2 * relief, 220 + 1e-3);
    EXPECT_NEAR(lamp.topDiameter / lamp.bottomDiameter, 0.8 / 1.2, 1e-4);
    // A tall picture stays within Z.
    EXPECT_NEAR(cylinderDefaults({100, 5000}, k220, relief, false).height, 220, 1e-3);
    // The height the user types: the lamp narrows to 0.8 and widens to 1.2.
    const CylinderSize typed = cylinderForHeight({400, 500}, 100, true);
    EXPECT_NEAR(typed.topDiameter, 400 * 0.16 / kPi, 1e-3);
    EXPECT_NEAR(typed.bottomDiameter, 400 * 0.24 / kPi, 1e-3);

    // The sphere: 0.2 mm a pixel round the equator, at least 50 mm round,
    // within the smallest side less the relief on both sides.
    EXPECT_NEAR(sphereDiameter({1000, 500}, k220, 4), 1000 * 0.2 / kPi, 1e-3);
    EXPECT_NEAR(sphereDiameter({100, 50}, k220, 4), 50, 1e-3);
    EXPECT_NEAR(sphereDiameter({20000, 500}, {300, 300, 120}, 4), 112, 1e-3);
}

// The round shapes' fields reach as far as the plate holds the shape with
// its relief all round; a cylinder's height as far as the diameters it sets.
// The fields that set how tall a shape stands reach as far as the machine's
// height holds it.
TEST(Img2StlRulesTest, TheRoundShapesRangesEndWhereThePlateDoes) {
    struct Case {
        const char* what;
        Shape shape;
        Picture picture;
        BuildSize build;
        double base;
        double maximum;
        Range diameter; // cylinders and the sphere
        Range height;   // cylinders and the seal
        bool ellipsoid = false;
        double pattern = 0; // the seal's
    };
    const BuildSize small{160, 120, 150};
    const BuildSize large{400, 400, 400};
    const BuildSize tiny{5, 5, 5};
    const BuildSize low{220, 220, 150};
    const Case cases[] = {
        // 220 less 3.4 mm of relief on both sides; 213.2 mm round is 669.8 mm
        // about, 133.958 mm high at the picture's 5 : 1.
        {"a tube on the square plate", Tube, {300, 60}, k220, 0.6, 4, {1, 213.2}, {10, 133.95}},
        {"a canister on a small plate: its smaller side",
         Canister,
         {300, 60},
         small,
         0.6,
         4,
         {1, 113.2},
         {10, 71.12}},
        {"a lamp: its wider bottom sets the height's end",
         Lamp,
         {300, 60},
         k220,
         0.6,
         4,
         {1, 213.2},
         {10, 111.63}},
        {"a thinner relief reaches further", Tube, {300, 60}, k220, 1, 2, {1, 218}, {10, 136.97}},
        // 213.2 mm round would make it 401.9 mm high.
        {"a narrow picture: the machine's height",
         Tube,
         {100, 60},
         k220,
         0.6,
         4,
         {1, 213.2},
         {10, 220}},
        {"a narrow picture on a low machine", Lamp, {100, 60}, low, 0.6, 4, {1, 213.2}, {10, 150}},
        {"a narrow picture on a tall machine keeps 300 mm at most",
         Tube,
         {100, 60},
         large,
         0.6,
         4,
         {1, 300},
         {10, 300}},
        {"a large plate keeps 300 mm at most",
         Canister,
         {300, 60},
         large,
         0.6,
         4,
         {1, 300},
         {10, 188.49}},
        {"a plate smaller than the relief", Tube, {300, 60}, tiny, 0.6, 4, {1, 1}, {10, 10}},
        // The skin lies the whole maximum thickness outside the diameter,
        // round about and above and below.
        {"a sphere on the square plate", Sphere, {300, 60}, k220, 0.6, 4, {10, 212}, {}},
        {"a sphere on a low machine", Sphere, {300, 60}, low, 0.6, 4, {10, 142}, {}},
        // Twice its diameter high less a hair for the rows rounded up.
        {"an ellipsoid of a square picture",
         Sphere,
         {100, 100},
         k220,
         0.6,
         4,
         {10, 105.93},
         {},
         true},
        {"an ellipsoid of a tall picture on a low machine",
         Sphere,
         {100, 200},
         low,
         0.6,
         4,
         {10, 35.46},
         {},
         true},
        {"a sphere on a small plate", Sphere, {300, 60}, small, 0.6, 4, {10, 112}, {}},
        {"a sphere of a thin relief", Sphere, {300, 60}, k220, 0.6, 1.25, {10, 217.5}, {}},
        {"a sphere on a large plate", Sphere, {300, 60}, large, 0.6, 4, {10, 300}, {}},
        {"a plate smaller than the smallest sphere", Sphere, {300, 60}, tiny, 0.6, 4, {10, 10}, {}},
        // The pattern stands on the seal's height.
        {"a seal", Seal, {300, 60}, k220, 0.6, 4, {}, {10, 218.5}, false, 1.5},
        {"a seal of a thick pattern on a low machine",
         Seal,
         {300, 60},
         low,
         0.6,
         4,
         {},
         {10, 140},
         false,
         10},
        {"a seal on a tall machine keeps 300 mm at most",
         Seal,
         {300, 60},
         large,
         0.6,
         4,
         {},
         {10, 300},
         false,
         1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double relief = c.maximum - c.base;
        const bool lamp = c.shape == Lamp;
        const double side = std::min(c.build.x, c.build.y);
        if (c.shape == Sphere) {
            const Range d = sphereDiameterRange(c.picture, c.build, c.maximum, c.ellipsoid);
            EXPECT_NEAR(d.min, c.diameter.min, 1e-9);
            EXPECT_NEAR(d.max, c.diameter.max, 1e-9);
            if (side > 10 + 2 * c.maximum) {
                EXPECT_LE(d.max + 2 * c.maximum, side + 1e-9);
                const double tall =
                    c.ellipsoid ? 2 * d.max * c.picture.height / c.picture.width : d.max;
                EXPECT_LE(tall + 2 * c.maximum, c.build.z + 1e-9);
                if (!c.ellipsoid) {
                    // The proposal stays within the field's end (the field
                    // keeps hundredths).
                    EXPECT_LE(sphereDiameter(c.picture, c.build, c.maximum), d.max + 0.01);
                }
            }
            continue;
        }
        if (c.shape == Seal) {
            const Range h = sealHeightRange(c.build, c.pattern);
            EXPECT_NEAR(h.min, c.height.min, 1e-9);
            EXPECT_NEAR(h.max, c.height.max, 1e-9);
            EXPECT_LE(h.max + c.pattern, c.build.z + 1e-9);
            continue;
        }
        const Range d = cylinderDiameterRange(c.build, relief);
        const Range h = cylinderHeightRange(c.picture, c.build, relief, lamp);
        EXPECT_NEAR(d.min, c.diameter.min, 1e-9);
        EXPECT_NEAR(d.max, c.diameter.max, 1e-9);
        EXPECT_NEAR(h.min, c.height.min, 1e-9);
        EXPECT_NEAR(h.max, c.height.max, 1e-9);
        if (side > 1 + 2 * relief) {
            EXPECT_LE(d.max + 2 * relief, side + 1e-9);
            EXPECT_LE(h.max, c.build.z + 1e-9);
            // The height at its end sets diameters the fields hold.
            const CylinderSize atEnd = cylinderForHeight(c.picture, h.max, lamp);
            EXPECT_LE(std::max(atEnd.topDiameter, atEnd.bottomDiameter), d.max + 1e-4);
            const CylinderSize proposed = cylinderDefaults(c.picture, c.build, relief, lamp);
            EXPECT_LE(proposed.height, h.max + 0.01);
            EXPECT_LE(std::max(proposed.topDiameter, proposed.bottomDiameter), d.max + 0.01);
        }
    }
}

TEST(Img2StlRulesTest, TheBaseNeverExceedsThreeQuartersOfTheMaximum) {
    EXPECT_DOUBLE_EQ(maximumForBase(3.6, 4), 4.8); // the base raises the maximum
    EXPECT_DOUBLE_EQ(maximumForBase(0.6, 4), 4);
    EXPECT_DOUBLE_EQ(baseForMaximum(3, 2), 1.5); // the maximum lowers the base
    EXPECT_DOUBLE_EQ(baseForMaximum(0.6, 2), 0.6);
}

TEST(Img2StlRulesTest, ParametersCarryTheTaskNumbersAndDerivedValues) {
    Values v;
    v.baseThickness = 0.6;
    v.maxThickness = 4;
    v.equatorialDiameter = 80;
    v.width = 64;
    v.depth = 32;
    v.darkerIsThicker = false;
    // The list's order is not the task's.
    const int types[ShapeCount] = {0, 5, 1, 2, 3, 4};
    for (int s = 0; s < ShapeCount; ++s) {
        SCOPED_TRACE(s);
        v.shape = s;
        v.enableEllipsoid = s == Sphere;
        const graph::AnaglyphParam p = anaglyphParam(v);
        EXPECT_EQ(p.type, types[s]);
        EXPECT_FLOAT_EQ(p.reliefRange, 3.4f);
        EXPECT_FLOAT_EQ(p.baseThickness, 0.6f);
        EXPECT_FLOAT_EQ(p.sphereRadius, 40);
        EXPECT_FLOAT_EQ(p.width, 64);
        EXPECT_FLOAT_EQ(p.depth, 32);
        EXPECT_FLOAT_EQ(p.sampleSpacing, 0.2f);
        EXPECT_EQ(p.mapMode, s == Sphere ? 2 : 0);
        EXPECT_FALSE(p.darkerIsThicker);
    }
}

// The window of the dialog tests: the 3-D view's, with the dialog over it.
struct Window {
    QWidget* top = nullptr;
    GraphicsView* view = nullptr;
    Img2StlDlg* dlg = nullptr;
};

Window& window() {
    static Window* w = [] {
        auto* win = new Window;
        win->top = viewWindow().top;
        win->view = viewWindow().view;
        win->dlg = new Img2StlDlg(win->top);
        QObject::connect(LoadDlgMgr::instance(), &LoadDlgMgr::imageSelected, win->dlg,
                         &Img2StlDlg::onImageSelected, Qt::QueuedConnection);
        return win;
    }();
    return *w;
}

QDoubleSpinBox* number(Img2StlDlg* dlg, int row) {
    return qobject_cast<QDoubleSpinBox*>(dlg->control(row));
}

QComboBox* list(Img2StlDlg* dlg, int row) {
    return qobject_cast<QComboBox*>(dlg->control(row));
}

QPushButton* button(QWidget* dlg, TextId id) {
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        if (b->text() == TextMgr::get(id)) {
            return b;
        }
    }
    return nullptr;
}

// A white picture with a dark letter F.
QImage letterF(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(w / 4, h / 8, w / 8, h * 3 / 4, Qt::black);
    p.fillRect(w / 4, h / 8, w / 2, h / 8, Qt::black);
    p.fillRect(w / 4, h * 7 / 16, w * 3 / 8, h / 8, Qt::black);
    return image;
}

// Every edge of the mesh shared by exactly two faces, vertices matched by
// position (the builders may repeat a vertex).
bool closedSurface(const qxmesh::Mesh& mesh) {
    std::map<std::tuple<float, float, float>, uint32_t> ids;
    std::vector<uint32_t> welded(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& v = mesh.vertices[i];
        welded[i] = ids.emplace(std::make_tuple(v.x, v.y, v.z), uint32_t(ids.size())).first->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t f = 0; f + 2 < mesh.indices.size(); f += 3) {
        for (int k = 0; k < 3; ++k) {
            uint32_t a = welded[mesh.indices[f + k]];
            uint32_t b = welded[mesh.indices[f + (k + 1) % 3]];
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    }
    if (edges.empty()) {
        return false;
    }
    for (const auto& e : edges) {
        if (e.second != 2) {
            return false;
        }
    }
    return true;
}

constexpr int kVK240 = 34;
// A machine of a smaller, oblong plate: 160 x 120 x 150 mm.
constexpr int kSmallPlate = 903;
// A machine lower than its plate: 220 x 220 x 150 mm.
constexpr int kLowMachine = 904;
// Two heads that move apart, for duplicate and mirror printing: 300 x 200 x
// 200 mm, 20 mm between the copies, 10 mm at each side one head cannot
// reach. A relief of one head has 290 mm, and 130 mm a copy.
constexpr int kDualHead = 905;

// Added before anything holds a machine record, which the list's growth
// would leave behind.
void addTestMachines() {
    static const bool done = [] {
        ensureUiApp();
        auto add = [](int id, const char* name, float x, float y, float z) {
            DatMachine m = DataMgr::machine(kVK240);
            m.id = id;
            m.name = m.machineType = QString::fromLatin1(name);
            m.sizeX = x;
            m.sizeY = y;
            m.sizeZ = z;
            if (id == kDualHead) {
                m.dualExtruder = true;
                m.independentX = true;
                m.dittoMidSpace = 20;
                m.extruderSideSpace = 10;
            }
            DataMgr::addTestMachine(m);
            ConfigMgr::instance()->nozzleSizes[id] = 0.4f;
        };
        add(kSmallPlate, "Small", 160, 120, 150);
        add(kLowMachine, "Low", 220, 220, 150);
        add(kDualHead, "Dual", 300, 200, 200);
        return true;
    }();
    (void)done;
}

// Puts the machine and the print mode back as the other tests expect them.
struct MachineRestore {
    ~MachineRestore() {
        GraphMgr::instance()->setFrameMode(graph::FM_NORMAL);
        UiStateMgr::instance()->setMachineId(kVK240, nullptr);
    }
};

void chooseMachine(int machine, graph::FrameMode mode) {
    UiStateMgr::instance()->setMachineId(machine, nullptr);
    ASSERT_EQ(UiStateMgr::instance()->machineId(), machine);
    GraphMgr::instance()->setFrameMode(mode);
    ASSERT_EQ(GraphMgr::instance()->getFrameMode(), mode);
}

class Img2StlDlgTest : public testing::Test {
protected:
    void SetUp() override {
        addTestMachines();
        m_dlg = window().dlg;
        ASSERT_TRUE(m_tmp.isValid());
        GraphMgr::instance()->newProj();
        CfgImg2Stl& cfg = ConfigMgr::instance()->img2stlCfg;
        cfg = CfgImg2Stl();
        cfg.shape = Plane;
        cfg.baseThickness = 0.6;
        cfg.maxThickness = 4;
        cfg.patternThickness = 1.5;
        cfg.topThickness = 2;
        cfg.bottomThickness = 2;
        cfg.darkBulge = true;
    }
    void TearDown() override {
        EXPECT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        QCoreApplication::processEvents();
    }

    QString picture(const char* name, int w, int h) {
        const QString path = m_tmp.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(letterF(w, h).save(path));
        return path;
    }

    // Opens the picture in the dialog and runs `inside` while it is up, then
    // presses Cancel unless `inside` closed it.
    void whileOpen(const QString& path, const std::function<void(Img2StlDlg*)>& inside) {
        BoxScript script({[&](QWidget* w) {
            ASSERT_EQ(w, m_dlg);
            inside(m_dlg);
            if (m_dlg->isVisible()) {
                button(m_dlg, TextId::ToolCancel)->click();
            }
        }});
        m_dlg->onImageSelected(path);
        EXPECT_TRUE(script.done());
    }

    // 300 typed into the row's field, then Return: the field takes less and
    // says so.
    void typeBeyondThePlate(int row) {
        auto* typed = dynamic_cast<DblNumberBox*>(number(m_dlg, row));
        ASSERT_NE(typed, nullptr);
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("300"));
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_FALSE(typed->notice().isEmpty()) << "the field says it took less";
    }

    // Opens the picture through the open logic on an empty plate, runs
    // `inside` in the dialog, presses OK and gives the box of the one relief
    // made; no box may follow the dialog.
    void makeRelief(const QString& path, const std::function<void()>& inside, qxmesh::AABB& box) {
        GraphMgr* graph = GraphMgr::instance();
        graph->newProj();
        qxtest::TaskRecorder recorder;
        BoxScript script({[&](QWidget* w) {
                              ASSERT_EQ(w, m_dlg);
                              inside();
                              // Return on a value taken as typed is the OK
                              // button's; one corrected leaves the note to read.
                              if (m_dlg->isVisible()) {
                                  button(m_dlg, TextId::ToolOK)->click();
                              }
                          },
                          // Answered should it come, so that the case fails
                          // rather than waits.
                          BoxScript::click("OK")});
        ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(path));
        ASSERT_TRUE(waitFor([&] { return !script.seen.empty() && !m_dlg->isVisible(); }));
        ASSERT_TRUE(recorder.waitStoped(Img2StlDlg::loadAnaglyphTask()));
        ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == 1; }));
        QCoreApplication::processEvents();
        ASSERT_FALSE(script.seen.empty());
        EXPECT_EQ(script.seen.size(), 1u)
            << "a box after the dialog: " << script.seen.back().text.toStdString();
        GraphMgr::Models models;
        graph->getModelList(models);
        ASSERT_EQ(models.size(), 1u);
        box = models[0]->allAABB();
    }

    // The one relief lies within the machine as the program counts it, the
    // copy's share of the plate in duplicate and mirror printing (the
    // slice's check), and stands no taller than the machine.
    static void expectWithinTheMachine(const qxmesh::AABB& box) {
        const qxmesh::Vector2 plate = graph::PublicFunc::frameSize();
        EXPECT_LE(box.max.x - box.min.x, plate.x + 1e-2f);
        EXPECT_LE(box.max.y - box.min.y, plate.y + 1e-2f);
        EXPECT_LE(box.max.z - box.min.z, UiStateMgr::instance()->machine()->sizeZ + 1e-2f);
        EXPECT_TRUE(GraphMgr::instance()->isModelInFrame(1, 1, 1, 0, 0, 0));
        EXPECT_TRUE(GraphMgr::instance()->isModelOnPlatform());
    }

    Img2StlDlg* m_dlg = nullptr;
    QTemporaryDir m_tmp;
};

TEST_F(Img2StlDlgTest, ShowsTheRowsOfTheShapeAndProposesSizes) {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    ASSERT_NE(machine, nullptr);
    const BuildSize build{machine->sizeX, machine->sizeY, machine->sizeZ};
    whileOpen(picture("wide.png", 2000, 1000), [&](Img2StlDlg* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Convert image to stl");
        const PlaneSize plane = planeDefaults({2000, 1000}, build);
        EXPECT_NEAR(number(dlg, RowWidth)->value(), plane.width, 0.01);
        EXPECT_NEAR(number(dlg, RowDepth)->value(), plane.depth, 0.01);
        EXPECT_EQ(dlg->label(RowWidth)->text(), "Width (X):");

        list(dlg, RowShape)->setCurrentIndex(Seal);
        const int sealRows[] = {RowShape, RowMode,  RowPatternThickness,
                                RowWidth, RowDepth, RowHeight};
        for (int row = 0; row < RowCount; ++row) {
            SCOPED_TRACE(row);
            const bool shown =
                std::find(std::begin(sealRows), std::end(sealRows), row) != std::end(sealRows);
            EXPECT_EQ(dlg->control(row)->isVisibleTo(dlg), shown);
            EXPECT_EQ(dlg->label(row)->isVisibleTo(dlg), shown);
        }

        // A lamp typed 100 mm high on this 1000 pixel high picture: 0.1 mm a
        // pixel, the top 0.8 and the bottom 1.2 of the round.
        list(dlg, RowShape)->setCurrentIndex(Lamp);
        number(dlg, RowHeight)->setValue(100);
        EXPECT_NEAR(number(dlg, RowTopDiameter)->value(), 2000 * 0.08 / kPi, 0.01);
        EXPECT_NEAR(number(dlg, RowBottomDiameter)->value(), 2000 * 0.12 / kPi, 0.01);
    });
}

TEST_F(Img2StlDlgTest, CouplingsFollowTheUserBothWays) {
    whileOpen(picture("small.png", 100, 50), [&](Img2StlDlg* dlg) {
        EXPECT_NEAR(number(dlg, RowWidth)->value(), 64, 0.01);
        EXPECT_NEAR(number(dlg, RowDepth)->value(), 32, 0.01);
        number(dlg, RowWidth)->setValue(100);
        EXPECT_NEAR(number(dlg, RowDepth)->value(), 50, 0.01);
        number(dlg, RowDepth)->setValue(20);
        EXPECT_NEAR(number(dlg, RowWidth)->value(), 40, 0.01);

        number(dlg, RowBaseThickness)->setValue(3.6);
        EXPECT_NEAR(number(dlg, RowMaxThickness)->value(), 4.8, 0.01);
        number(dlg, RowMaxThickness)->setValue(2);
        EXPECT_NEAR(number(dlg, RowBaseThickness)->value(), 1.5, 0.01);
    });
    // Cancel stores nothing.
    EXPECT_DOUBLE_EQ(ConfigMgr::instance()->img2stlCfg.baseThickness, 0.6);
    EXPECT_FALSE(m_dlg->holdsImage());
}

// The content grows with the font: 360, 400 and 480 pixels at least.
TEST_F(Img2StlDlgTest, TheContentWidensWithTheFontSize) {
    const int widths[] = {360, 400, 480};
    for (int size = 2; size >= 0; --size) {
        SCOPED_TRACE(size);
        emit UiStateMgr::instance()->fontSizeChanged(size, nullptr);
        QFrame* content = m_dlg->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->minimumWidth(), widths[size]);
        EXPECT_GE(m_dlg->width(), widths[size]);
    }
}

TEST_F(Img2StlDlgTest, AnUnreadablePictureSaysSoAndOpensNothing) {
    const QString path = m_tmp.filePath("broken.png");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    BoxScript script({BoxScript::click("OK")});
    m_dlg->onImageSelected(path);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].title, "Error");
    EXPECT_EQ(script.seen[0].text, "Open image failed! " + path);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_FALSE(m_dlg->holdsImage());
}

// The relief is made on the task thread: while another task runs there, OK
// waits greyed and the dialog keeps its picture; it comes back once the
// task has ended.
TEST_F(Img2StlDlgTest, OkWaitsGreyedWhileATaskRunsAndTheDialogKeepsItsPicture) {
    BlockingTask blocker;
    ASSERT_TRUE(blocker.start());
    bool greyed = false;
    bool back = false;
    BoxScript script({[&](QWidget* w) {
        ASSERT_EQ(w, m_dlg);
        QAbstractButton* ok = button(m_dlg, TextId::ToolOK);
        greyed = qxtest::waitFor([ok] { return !ok->isEnabled(); }, 5000);
        ok->click(); // greyed: nothing happens
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_TRUE(m_dlg->holdsImage());
        blocker.release();
        back = qxtest::waitFor([ok] { return ok->isEnabled(); });
        button(m_dlg, TextId::ToolCancel)->click();
    }});
    m_dlg->onImageSelected(picture("busy.png", 100, 100));
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(back);
    EXPECT_EQ(script.seen.size(), 1u) << "no box came";
}

// A ball round a picture of 2 x 2 pixels cannot be made at any diameter:
// the refusal names the picture's size, not the diameter, at 50 mm as at
// 200 mm.
TEST_F(Img2StlDlgTest, ABallRoundATinyPictureIsRefusedForThePicturesSize) {
    for (const double diameter : {50.0, 200.0}) {
        SCOPED_TRACE(diameter);
        qxtest::TaskRecorder recorder;
        whileOpen(picture("tiny.png", 2, 2), [&](Img2StlDlg* dlg) {
            list(dlg, RowShape)->setCurrentIndex(Sphere);
            number(dlg, RowEquatorialDiameter)->setValue(diameter);
            ASSERT_NEAR(number(dlg, RowEquatorialDiameter)->value(), diameter, 1e-6);
            button(dlg, TextId::ToolOK)->click();
        });
        ASSERT_TRUE(recorder.waitStoped(Img2StlDlg::loadAnaglyphTask()));
        const std::vector<std::string> events = recorder.of(Img2StlDlg::loadAnaglyphTask());
        const std::string refusal =
            "errored " + Img2StlDlg::loadAnaglyphTask().objectName().toStdString() +
            " 6 Convert image to stl failed!\nThe picture has too few "
            "pixels for this shape: it is 2 x 2 pixels. Use a larger picture.";
        EXPECT_NE(std::find(events.begin(), events.end(), refusal), events.end())
            << ::testing::PrintToString(events);
        EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 0);
    }
}

// As a new user would: the picture through the open logic, OK in the
// dialog, a closed relief named after the picture standing on the plate.
TEST_F(Img2StlDlgTest, APictureOpensAsAClosedReliefOnThePlate) {
    const QString path = picture("F.png", 200, 200);
    qxtest::TaskRecorder recorder;
    BoxScript script({[&](QWidget* w) {
        ASSERT_EQ(w, m_dlg);
        list(m_dlg, RowShape)->setCurrentIndex(Tube);
        number(m_dlg, RowBaseThickness)->setValue(1);
        list(m_dlg, RowShape)->setCurrentIndex(Plane);
        // A text the box refuses leaves the maximum thickness at 4 mm, and
        // its first characters never reach the relief.
        QDoubleSpinBox* maximum = number(m_dlg, RowMaxThickness);
        maximum->selectAll();
        QTest::keyClicks(maximum, QStringLiteral("2.5.1"));
        QTest::keyClick(maximum, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(maximum->value(), 4);
        EXPECT_TRUE(m_dlg->isVisible());
        button(m_dlg, TextId::ToolOK)->click();
    }});
    ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(path));
    ASSERT_TRUE(waitFor([&] { return script.done(); }));
    ASSERT_TRUE(recorder.waitStoped(Img2StlDlg::loadAnaglyphTask()));
    ASSERT_TRUE(waitFor([] { return GraphMgr::instance()->getModelCnt() == 1; }));
    QCoreApplication::processEvents();

    GraphMgr::Models models;
    GraphMgr::instance()->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(GraphMgr::instance()->getModelName(models[0]), "F.stl");
    const auto mesh = graph::PublicFunc::modelToMeshModel(models[0])->mesh();
    EXPECT_TRUE(closedSurface(*mesh));
    QVector3D min, max;
    GraphMgr::instance()->getModelAabb(min, max, false);
    EXPECT_NEAR(min.z(), 0, 1e-3);
    EXPECT_NEAR(max.x() - min.x(), 40, 0.5); // 200 pixels at 0.2 mm
    EXPECT_NEAR(max.z() - min.z(), 4, 0.5);  // the maximum thickness
    EXPECT_TRUE(GraphMgr::instance()->isModelOnPlatform());

    // The choices are kept for the next picture.
    const CfgImg2Stl& cfg = ConfigMgr::instance()->img2stlCfg;
    EXPECT_EQ(cfg.shape, Plane);
    EXPECT_DOUBLE_EQ(cfg.baseThickness, 1);
    EXPECT_DOUBLE_EQ(cfg.maxThickness, 4);
    whileOpen(picture("next.png", 50, 50), [](Img2StlDlg* dlg) {
        EXPECT_EQ(list(dlg, RowShape)->currentIndex(), Plane);
        EXPECT_NEAR(number(dlg, RowBaseThickness)->value(), 1, 1e-6);
    });

    // The view shows the new model, picked, in the middle of the window.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    const QImage image = renderView(window().view);
    saveTestImage(image, "Img2StlDlgTest_F");
    int model = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // The model's lit yellow: red and green high, blue clearly lower.
            if (qRed(px) > 120 && std::abs(qRed(px) - qGreen(px)) <= 20 &&
                qBlue(px) < qRed(px) - 50) {
                ++model;
            }
        }
    }
    EXPECT_GT(model, 200);
}

} // namespace

namespace {

// How far two models' boxes (supports included) are apart on the plate: the
// larger of the gaps in x and y, negative when they overlap in both.
float plateGap(const std::shared_ptr<graph::Model>& a, const std::shared_ptr<graph::Model>& b) {
    const qxmesh::AABB p = a->allAABB();
    const qxmesh::AABB q = b->allAABB();
    return std::max(std::max(p.min.x - q.max.x, q.min.x - p.max.x),
                    std::max(p.min.y - q.max.y, q.min.y - p.max.y));
}

} // namespace

// Reliefs made one after another with the automatic layout on are placed as
// loaded models are: each on free plate space, the layout's spacing away from
// the others and from the model already there, which never move; one for
// which the plate has no room stands beside it, and the window says so.
TEST_F(Img2StlDlgTest, ReliefsMadeInARowStandApartLikeLoadedModels) {
    ConfigMgr::instance()->autoLayout = true;
    const QString cube = m_tmp.filePath("cube.stl");
    ASSERT_TRUE(qxtest::writeCubeStl(cube, 20));
    GraphMgr* graph = GraphMgr::instance();
    ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(cube));
    ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == 1; }));
    ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));

    const QString path = picture("F.png", 100, 60);
    struct Relief {
        Shape shape;
        double width; // 0: as proposed
    };
    // The last one is typed wider than the plate: the field takes the
    // plate's width, and with the others standing there is no room left.
    const Relief reliefs[] = {{Plane, 0}, {Tube, 0}, {Sphere, 0}, {Plane, 210}, {Plane, 300}};
    const qxmesh::Vector2 plate = graph::PublicFunc::frameSize();
    const auto onPlate = [&](const std::shared_ptr<graph::Model>& model) {
        const qxmesh::AABB box = model->allAABB();
        return box.min.x >= -0.5f * plate.x - 1e-2f && box.max.x <= 0.5f * plate.x + 1e-2f &&
               box.min.y >= -0.5f * plate.y - 1e-2f && box.max.y <= 0.5f * plate.y + 1e-2f;
    };
    int count = 1;
    for (const Relief& r : reliefs) {
        SCOPED_TRACE(count);
        GraphMgr::Models before;
        graph->getModelList(before);
        std::vector<qxmesh::Vector3> stood;
        for (const auto& model : before) {
            stood.push_back(model->allAABB().min);
        }
        BoxScript script({[&](QWidget* w) {
                              ASSERT_EQ(w, m_dlg);
                              list(m_dlg, RowShape)->setCurrentIndex(r.shape);
                              if (r.width > 0) {
                                  number(m_dlg, RowWidth)->setValue(r.width);
                              }
                              button(m_dlg, TextId::ToolOK)->click();
                          },
                          BoxScript::click("OK")});
        ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(path));
        ASSERT_TRUE(waitFor([&] { return script.seen.size() == 1; }));
        ++count;
        ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == count; }));
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        QCoreApplication::processEvents();
        GraphMgr::Models models;
        graph->getModelList(models);
        const auto relief = models.back();
        EXPECT_NEAR(relief->allAABB().min.z, 0, 1e-3);
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(models[i]->allAABB().min.x, stood[i].x, 1e-3) << "model " << i << " moved";
            EXPECT_NEAR(models[i]->allAABB().min.y, stood[i].y, 1e-3) << "model " << i << " moved";
            EXPECT_GE(plateGap(relief, models[i]), 3.0f - 1e-3f) << "the relief and model " << i;
        }
        if (onPlate(relief)) {
            EXPECT_EQ(script.seen.size(), 1u) << "only the relief dialog";
        } else {
            ASSERT_TRUE(waitFor([&] { return script.done(); }));
            ASSERT_EQ(script.seen.size(), 2u);
            EXPECT_EQ(script.seen[1].text,
                      TextMgr::get(TextId::MsgModelsBeyondPlatform).arg(1).arg(1));
        }
        if (r.width >= 300) {
            EXPECT_NEAR(relief->allAABB().max.x - relief->allAABB().min.x, plate.x, 1e-2);
            EXPECT_FALSE(onPlate(relief)) << "no room left on the plate";
        }
    }
}

// Whatever width or depth the user types, the plane's relief fits the plate of
// the machine chosen: a value beyond it is set to the largest the plate
// holds, with the field's note, the other side following the picture's
// shape; the relief made lies on the plate. A machine chosen while the
// dialog is open narrows the plane it shows.
TEST_F(Img2StlDlgTest, ThePlaneTypedBeyondThePlateIsHeldToItOnEachMachine) {
    MachineRestore restore;
    ConfigMgr::instance()->autoLayout = true;
    struct Case {
        const char* what;
        int machine;
        Picture picture;
        int typedRow; // 300 typed there
        double width; // what the fields then hold
        double depth;
        graph::FrameMode mode = graph::FM_NORMAL;
    };
    const Case cases[] = {
        {"a wide picture, 300 mm wide on 220 x 220", kVK240, {100, 60}, RowWidth, 220, 132},
        {"a tall picture, 300 mm deep on 220 x 220", kVK240, {60, 100}, RowDepth, 132, 220},
        {"a wide picture, 300 mm wide on 160 x 120", kSmallPlate, {100, 60}, RowWidth, 160, 96},
        // 160 mm wide would be 266 mm deep: the depth's end holds it.
        {"a tall picture, 300 mm wide on 160 x 120", kSmallPlate, {60, 100}, RowWidth, 72, 120},
        // Each copy has half of the 280 mm beside the gap, less 10 mm.
        {"300 mm wide in duplicate printing on 300 x 200",
         kDualHead,
         {100, 60},
         RowWidth,
         130,
         78,
         graph::FM_DUPLICATE},
        {"300 mm wide in mirror printing on 300 x 200",
         kDualHead,
         {100, 80},
         RowWidth,
         130,
         104,
         graph::FM_MIRROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseMachine(c.machine, c.mode);
        ASSERT_FALSE(HasFatalFailure());
        const qxmesh::Vector2 plate = graph::PublicFunc::frameSize();
        const QString path = picture("relief.png", c.picture.width, c.picture.height);
        qxmesh::AABB box;
        makeRelief(
            path,
            [&] {
                list(m_dlg, RowShape)->setCurrentIndex(Plane);
                typeBeyondThePlate(c.typedRow);
                EXPECT_NEAR(number(m_dlg, RowWidth)->value(), c.width, 0.011);
                EXPECT_NEAR(number(m_dlg, RowDepth)->value(), c.depth, 0.011);
                EXPECT_LE(number(m_dlg, RowWidth)->value(), plate.x);
                EXPECT_LE(number(m_dlg, RowDepth)->value(), plate.y);
            },
            box);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NEAR(box.max.x - box.min.x, c.width, 0.02);
        EXPECT_NEAR(box.max.y - box.min.y, c.depth, 0.02);
        expectWithinTheMachine(box);
    }

    // The plate shrinks under the open dialog: the plane shrinks with it,
    // keeping the picture's shape.
    chooseMachine(kVK240, graph::FM_NORMAL);
    whileOpen(picture("wide.png", 100, 60), [&](Img2StlDlg* dlg) {
        list(dlg, RowShape)->setCurrentIndex(Plane);
        number(dlg, RowWidth)->setValue(210);
        ASSERT_NEAR(number(dlg, RowDepth)->value(), 126, 0.011);
        UiStateMgr::instance()->setMachineId(kSmallPlate, nullptr);
        EXPECT_NEAR(number(dlg, RowWidth)->value(), 160, 0.011);
        EXPECT_NEAR(number(dlg, RowDepth)->value(), 96, 0.011);
        EXPECT_NEAR(number(dlg, RowWidth)->maximum(), 160, 1e-9);
        // Back on the larger plate the fields reach further again.
        UiStateMgr::instance()->setMachineId(kVK240, nullptr);
        EXPECT_NEAR(number(dlg, RowWidth)->maximum(), 220, 1e-9);
        EXPECT_NEAR(number(dlg, RowWidth)->value(), 160, 0.011);
    });
}

// Whatever diameter, or a cylinder's height, the user types, the round
// relief with its relief all round fits the plate of the machine chosen: a
// value beyond it is set to the largest the plate holds, with the field's
// note, a cylinder's diameters following its height; the relief made lies on
// the plate. Whatever sets how tall a shape stands, a sphere's diameter, a
// cylinder's or a seal's height, ends where the machine's height does. A
// machine or a thicker relief chosen while the dialog is open narrows the
// shape it shows.
TEST_F(Img2StlDlgTest, TheRoundShapeTypedBeyondThePlateIsHeldToItOnEachMachine) {
    MachineRestore restore;
    ConfigMgr::instance()->autoLayout = true;
    // Black pictures, the relief at its thickest all round; 4 mm at most
    // over a 0.6 mm base: a cylinder's wall takes 3.4 mm outside its
    // diameter, a sphere's skin 4 mm; a seal's pattern of 1.5 mm stands on
    // its height.
    const Picture wide{300, 60};
    const Picture narrow{100, 60};
    const Picture square{100, 100};
    struct Case {
        const char* what;
        int machine;
        graph::FrameMode mode;
        Picture picture;
        Shape shape;
        bool ellipsoid;
        int typedRow;  // 300 typed there
        double held;   // what it then holds
        double widest; // the wider diameter; 0 for a seal
    };
    const auto normal = graph::FM_NORMAL;
    const int diameter = RowEquatorialDiameter;
    const Case cases[] = {
        {"a sphere 300 mm round on 220 x 220", kVK240, normal, wide, Sphere, false, diameter, 212,
         212},
        {"a sphere 300 mm round on 160 x 120", kSmallPlate, normal, wide, Sphere, false, diameter,
         112, 112},
        {"a tube's foot 300 mm round on 160 x 120", kSmallPlate, normal, wide, Tube, false,
         RowBottomDiameter, 113.2, 113.2},
        // The lamp stands on its narrower end, the top.
        {"a lamp's top 300 mm round on 220 x 220", kVK240, normal, wide, Lamp, false,
         RowTopDiameter, 213.2, 213.2},
        // 300 mm high would wrap 477 mm round.
        {"a canister 300 mm high on 220 x 220", kVK240, normal, wide, Canister, false, RowHeight,
         133.95, 213.19},
        {"a lamp 300 mm high on 160 x 120", kSmallPlate, normal, wide, Lamp, false, RowHeight,
         59.27, 113.2},
        // 150 mm high less the skin below and above.
        {"a sphere 300 mm round on 220 x 220 x 150", kLowMachine, normal, wide, Sphere, false,
         diameter, 142, 142},
        // Twice as high as round, less a hair for the rows rounded up.
        {"an ellipsoid 300 mm round on 220 x 220 x 150", kLowMachine, normal, square, Sphere, true,
         diameter, 70.93, 70.93},
        {"a seal 300 mm high on 220 x 220 x 150", kLowMachine, normal, wide, Seal, false, RowHeight,
         148.5, 0},
        // A copy has 130 mm of the plate's width.
        {"a sphere 300 mm round in duplicate printing on 300 x 200", kDualHead, graph::FM_DUPLICATE,
         wide, Sphere, false, diameter, 122, 122},
        {"a tube's foot 300 mm round in mirror printing on 300 x 200", kDualHead, graph::FM_MIRROR,
         wide, Tube, false, RowBottomDiameter, 123.2, 123.2},
        // 150 mm high, 2.5 mm a pixel: 79.58 mm round, the bottom 1.2 of it.
        {"a narrow lamp 300 mm high on 220 x 220 x 150", kLowMachine, normal, narrow, Lamp, false,
         RowHeight, 150, 95.49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseMachine(c.machine, c.mode);
        ASSERT_FALSE(HasFatalFailure());
        const QString black = m_tmp.filePath(
            QStringLiteral("black%1x%2.png").arg(c.picture.width).arg(c.picture.height));
        QImage blackImage(c.picture.width, c.picture.height, QImage::Format_RGB32);
        blackImage.fill(Qt::black);
        ASSERT_TRUE(blackImage.save(black));
        qxmesh::AABB box;
        makeRelief(
            black,
            [&] {
                list(m_dlg, RowShape)->setCurrentIndex(c.shape);
                // "Yes" first, "No" second.
                list(m_dlg, RowEnableEllipsoid)->setCurrentIndex(c.ellipsoid ? 0 : 1);
                typeBeyondThePlate(c.typedRow);
                EXPECT_NEAR(number(m_dlg, c.typedRow)->value(), c.held, 0.011);
                if (c.shape != Sphere && c.shape != Seal) {
                    EXPECT_NEAR(std::max(number(m_dlg, RowTopDiameter)->value(),
                                         number(m_dlg, RowBottomDiameter)->value()),
                                c.widest, 0.011);
                }
            },
            box);
        ASSERT_FALSE(HasFatalFailure());
        // About as wide as the wider diameter (a cone's rings stop short of
        // its wider end), its relief within the plate.
        EXPECT_GE(std::max(box.max.x - box.min.x, box.max.y - box.min.y), 0.95 * c.widest);
        expectWithinTheMachine(box);
    }

    // The plate shrinks under the open dialog: the shape shrinks with it, a
    // cylinder's diameters following its height; a thicker relief narrows it
    // too.
    chooseMachine(kVK240, graph::FM_NORMAL);
    whileOpen(picture("wide.png", wide.width, wide.height), [&](Img2StlDlg* dlg) {
        list(dlg, RowShape)->setCurrentIndex(Sphere);
        number(dlg, RowEquatorialDiameter)->setValue(200);
        list(dlg, RowShape)->setCurrentIndex(Tube);
        number(dlg, RowHeight)->setValue(120);
        ASSERT_NEAR(number(dlg, RowTopDiameter)->value(), 190.99, 0.011);
        UiStateMgr::instance()->setMachineId(kSmallPlate, nullptr);
        EXPECT_NEAR(number(dlg, RowHeight)->value(), 71.12, 0.011);
        EXPECT_NEAR(number(dlg, RowTopDiameter)->value(), 113.19, 0.011);
        EXPECT_NEAR(number(dlg, RowBottomDiameter)->value(), 113.19, 0.011);
        EXPECT_NEAR(number(dlg, RowBottomDiameter)->maximum(), 113.2, 1e-9);
        EXPECT_NEAR(number(dlg, RowEquatorialDiameter)->value(), 112, 0.011);
        // Back on the larger plate the fields reach further again.
        UiStateMgr::instance()->setMachineId(kVK240, nullptr);
        EXPECT_NEAR(number(dlg, RowBottomDiameter)->maximum(), 213.2, 1e-9);
        EXPECT_NEAR(number(dlg, RowHeight)->maximum(), 133.95, 1e-9);
        EXPECT_NEAR(number(dlg, RowEquatorialDiameter)->maximum(), 212, 1e-9);
        EXPECT_NEAR(number(dlg, RowHeight)->value(), 71.12, 0.011);
        // 6 mm over 0.6 mm: 5.4 mm of relief on both sides.
        number(dlg, RowHeight)->setValue(300);
        number(dlg, RowMaxThickness)->setValue(6);
        EXPECT_NEAR(number(dlg, RowBottomDiameter)->maximum(), 209.2, 1e-9);
        EXPECT_NEAR(number(dlg, RowHeight)->value(), 131.44, 0.011);
        EXPECT_NEAR(number(dlg, RowTopDiameter)->value(), 209.19, 0.011);
        EXPECT_NEAR(number(dlg, RowEquatorialDiameter)->maximum(), 208, 1e-9);
        // A seal's height with its pattern on it stands within the
        // machine's height, the machine's of the moment.
        list(dlg, RowShape)->setCurrentIndex(Seal);
        number(dlg, RowHeight)->setValue(300);
        EXPECT_NEAR(number(dlg, RowHeight)->value(), 218.5, 1e-9);
        number(dlg, RowPatternThickness)->setValue(10);
        EXPECT_NEAR(number(dlg, RowHeight)->value(), 210, 1e-9);
        UiStateMgr::instance()->setMachineId(kLowMachine, nullptr);
        EXPECT_NEAR(number(dlg, RowHeight)->value(), 140, 1e-9);
        // 6 mm of skin below and above.
        EXPECT_NEAR(number(dlg, RowEquatorialDiameter)->maximum(), 138, 1e-9);
    });
}
