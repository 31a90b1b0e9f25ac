/*
 * Tests the print-mode widget in the 3-D view's overlay: the label naming machine, nozzle and
 * frame mode, where the widget and its menu sit and how they look, and how the menu's machine,
 * nozzle and mode entries follow and change the shared UI state. One window, built by window() on
 * first use, holds a real GraphicsView with the overlay in its scene, and every test takes the
 * widget from there. SetUp resets machine, nozzle, model mode, font size and normal frame mode,
 * and TearDown hides the menu and returns to the VK240, so the tests can run in any order. Effects
 * carried by queued events are read after settle().
 */
#include "src/ui/view/PrintModeWgt.h"

#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/ViewPicture.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include "com/sim/PrinterSim.h"
#include "graph/src/FrameMode.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/view/FrameModeMenu.h"
#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/MTypeMenu.h"
#include "src/ui/view/NozzleSizeMenu.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/PrintModeMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The id whose machine the label names "VK240"; SetUp and TearDown return to it.
constexpr int kVK240 = 34;
// A second machine with its own nozzles, and one that prints duplicated and
// mirrored copies.
constexpr int kSecond = 901;
constexpr int kDitto = 902;

// The function-local static runs the lambda only on the first call, so later calls never add the
// machines twice.
void addMachines() {
    static const bool done = [] {
        // Second starts as a copy of the VK240's record, then gets its own id, names and two
        // nozzles, 0.4 and 0.8.
        DatMachine second = DataMgr::machine(kVK240);
        second.id = kSecond;
        second.name = second.machineType = QStringLiteral("Second");
        second.nozzleDiameters = {0.4f, 0.8f};
        second.solutions.clear();
        DataMgr::addTestMachine(second);
        // Ditto copies Second, so it has the same nozzles and differs only in its id, its names
        // and independentX. ModeEntryNeedsADittoMachineInModelMode relies on that single
        // difference.
        DatMachine ditto = second;
        ditto.id = kDitto;
        ditto.name = ditto.machineType = QStringLiteral("Ditto");
        ditto.independentX = true;
        DataMgr::addTestMachine(ditto);
        // The configuration keeps a nozzle for every machine it was read with.
        ConfigMgr::instance()->nozzleSizes[kSecond] = 0.4f;
        ConfigMgr::instance()->nozzleSizes[kDitto] = 0.4f;
        return true;
    }();
    (void)done;
}

// The program's arrangement: a real 3-D view with the overlay in its scene.
// Made once: the view starts the task thread, once per process.
struct Window {
    QWidget* top = nullptr;
    GraphicsView* view = nullptr;
    OverlayMenu* overlay = nullptr;
};

// Built on the first call and never deleted. The order holds: the view facade, then the
// application, then the test machines, all before the first widget is made.
Window& window() {
    static Window* w = [] {
        qxtest::viewFacade();
        ensureUiApp();
        addMachines();
        auto* win = new Window;
        win->top = new QWidget;
        win->top->setFixedSize(1000, 700);
        auto* layout = new QVBoxLayout(win->top);
        layout->setContentsMargins(0, 0, 0, 0);
        win->view = new GraphicsView;
        win->view->setFrameShape(QFrame::NoFrame);
        win->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        win->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(win->view);
        win->overlay = new OverlayMenu;
        win->view->scene()->addWidget(win->overlay);
        win->top->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win->top));
        // Sized after the window is exposed, so the overlay takes the size the layout gave the
        // view. The bottom-left placement check measures against this height.
        win->overlay->setFixedSize(win->view->rect().size());
        return win;
    }();
    return *w;
}

// Five rounds of event processing with a 10 ms wait each, about 50 ms in all, so that queued
// signals, shows and hides reach the widgets before a check.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) {
        out << a->text();
    }
    return out;
}

// Compares the action data by QVariant equality and returns null when nothing matches. The callers
// dereference the result at once, so a missing entry crashes the test instead of failing it.
QAction* entry(QActionGroup* group, const QVariant& data) {
    for (QAction* a : group->actions()) {
        if (a->data() == data) {
            return a;
        }
    }
    return nullptr;
}

class PrintModeWgtTest : public testing::Test {
protected:
    void SetUp() override {
        // Every test uses the same widget from the one window, so state left by one test would
        // reach the next without the resets below.
        w = window().overlay->printMode();
        ASSERT_NE(w, nullptr);
        menu = w->modeMenu();
        ui = UiStateMgr::instance();
        ui->setMachineId(kVK240, nullptr);
        ui->setNozzleSize(0.4f, nullptr);
        ui->setUiMode(UiModeModel, nullptr);
        ui->setFontSize(FontMiddle, nullptr);
        GraphMgr::instance()->setFrameMode(graph::FM_NORMAL);
        settle();
    }
    void TearDown() override {
        menu->hide();
        ui->setMachineId(kVK240, nullptr);
        settle();
    }

    // Opens the menu the way a user does, with a click on the mode button, and fails the test if
    // the menu is not visible within 3 s.
    void openMenu() {
        QTest::mouseClick(w->modeButton(), Qt::LeftButton);
        ASSERT_TRUE(qxtest::waitFor([&] { return menu->isVisible(); }, 3000));
        settle();
    }

    // The nozzle the slicing dialog shows when it opens (as the program opens
    // it, modal), closed again at once.
    static std::string nozzleOnOpening(SliceDlgSimple& dlg) {
        QString shown;
        bool seen = false;
        answerNextModal(
            [&](QWidget*) {
                shown = dlg.nozzleSizeCmb()->currentText();
                dlg.reject();
            },
            &seen);
        dlg.exec();
        EXPECT_TRUE(seen);
        return shown.toStdString();
    }

    PrintModeWgt* w = nullptr;
    PrintModeMenu* menu = nullptr;
    UiStateMgr* ui = nullptr;
};

TEST_F(PrintModeWgtTest, SitsBottomLeftAndNamesMachineNozzleAndMode) {
    OverlayMenu* ov = window().overlay;
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->infoLabel()->text(), "VK240 - 0.4 - Normal Mode");
    // The widget sits 20 px in from the overlay's left and bottom edges. For example, with an
    // overlay 700 px high and a widget h px high, y is 680 - h.
    EXPECT_EQ(w->pos(), QPoint(20, ov->height() - w->height() - 20));

    const QImage picture = renderView(window().view);
    saveTestImage(picture, "printmode-view");
    // The light button: a white square with the grey nozzle in its middle.
    const QPoint button = w->mapTo(ov, w->modeButton()->geometry().topLeft());
    // These points are offsets from the button's top-left corner in the rendered view. One falls
    // on the white square and the other on the grey nozzle.
    EXPECT_EQ(picture.pixelColor(button + QPoint(4, 20)), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(button + QPoint(20, 14)), QColor("#70778d"));

    // Frame mode and language changes rewrite the text.
    GraphMgr::instance()->setFrameMode(graph::FM_MIRROR);
    EXPECT_EQ(w->infoLabel()->text(), "VK240 - 0.4 - Mirror Mode");
    w->infoLabel()->setText("?");
    // The label is overwritten with "?" first, so that only the language-change event can have
    // restored the text.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &change);
    EXPECT_EQ(w->infoLabel()->text(), "VK240 - 0.4 - Mirror Mode");
    EXPECT_EQ(printModeText("X", 0.25f, 1), "X - 0.25 - Duplicate Mode");
}

TEST_F(PrintModeWgtTest, MenuOpensAboveTheButtonAndASecondPressClosesIt) {
    openMenu();
    const QPoint wTopLeft = w->mapToGlobal(QPoint(0, 0));
    const int r = menu->shadowRadius();
    // The arrow's tip: 20 px right of the widget's left edge, 10 px above it.
    const QPoint tip = wTopLeft + QPoint(20, -10);
    const QPoint tipInMenu = menu->mapFromGlobal(tip);
    // The menu keeps a shadow margin of r around its box, so the box's bottom edge lies at height
    // - r. The arrow tip is at r + 20 in x and on that edge in y.
    EXPECT_EQ(tipInMenu, QPoint(r + 20, menu->height() - r));
    const QImage image = menu->grab().toImage();
    saveTestImage(image, "printmode-menu");
    // Just inside the tip is the white arrow; beside it, the shadow.
    EXPECT_EQ(image.pixelColor(tipInMenu + QPoint(0, -2)).rgb(), QColor(Qt::white).rgb());
    // The shadow beside the arrow is translucent, so its alpha stays below 255.
    EXPECT_LT(image.pixelColor(tipInMenu + QPoint(-5, -2)).alpha(), 255);
    // The box starts at the widget's left edge.
    EXPECT_EQ(menu->mapToGlobal(QPoint(r, 0)).x(), wTopLeft.x());
    EXPECT_EQ(texts(menu->actions()).mid(0, 3),
              QStringList({"Machine Type", "Nozzle Size", "Mode"}));

    // A press on the button closes the menu and does not open it again.
    QSignalSpy clicks(w->modeButton(), &QPushButton::clicked);
    const QPoint onButton =
        menu->mapFromGlobal(w->modeButton()->mapToGlobal(w->modeButton()->rect().center()));
    // Both events go to the open menu, because the popup takes the mouse. The press closes the
    // menu and never reaches the button, which is why clicked stays at 0.
    QTest::mousePress(menu, Qt::LeftButton, {}, onButton);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, onButton);
    settle();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(PrintModeWgtTest, SubMenuPlacementAndEntryHeightFollowTheFont) {
    openMenu();
    NozzleSizeMenu* nozzles = menu->nozzleSizeMenu();
    nozzles->popup(QPoint(0, 0));
    settle();
    ASSERT_TRUE(nozzles->isVisible());
    // This is the bottom edge of the sub-menu's box, inside its own shadow margin. Mapped into the
    // main menu, it lands at y 76, and its left edge meets the main menu box's right edge.
    const int boxBottom = nozzles->height() - nozzles->shadowRadius();
    const QPoint end =
        menu->mapFromGlobal(nozzles->mapToGlobal(QPoint(nozzles->shadowRadius(), boxBottom)));
    EXPECT_EQ(end.y(), 76);
    EXPECT_EQ(end.x(), menu->width() - menu->shadowRadius());
    nozzles->hide();

    // Each entry height (29, 32 and 38 px) belongs to one font size. The size is applied through
    // the UI state and then settled before the entry's geometry is read.
    for (auto [size, height] : {std::pair{FontSmall, 29}, {FontMiddle, 32}, {FontLarge, 38}}) {
        ui->setFontSize(size, nullptr);
        settle();
        EXPECT_EQ(menu->actionGeometry(menu->nozzleSizeAction()).height(), height)
            << "font " << size;
    }
}

// The simple slicing dialog is made once, as the main window makes it, and
// opened after the choice: it opens on the nozzle chosen here.
TEST_F(PrintModeWgtTest, NozzleChoiceReachesTheStateAndTheSliceDialogOnce) {
    NozzleSizeMenu* nozzles = menu->nozzleSizeMenu();
    EXPECT_EQ(texts(nozzles->actions()), QStringList({"0.25 mm", "0.4 mm", "0.6 mm", "0.8 mm"}));
    SliceDlgSimple slice;
    EXPECT_EQ(nozzleOnOpening(slice), "0.4 mm");
    QSignalSpy changes(ui, &UiStateMgr::nozzleSizeChanged);

    // Choosing an unchecked size sends exactly one nozzleSizeChanged. It also stores the size
    // under the VK240's id in the configuration, rewrites the label, and reaches the slicing
    // dialog the next time it opens.
    entry(nozzles->actionGroup(), 0.6f)->trigger();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FLOAT_EQ(ui->nozzleSize(), 0.6f);
    EXPECT_FLOAT_EQ(ConfigMgr::instance()->nozzleSizes[kVK240], 0.6f);
    EXPECT_EQ(w->infoLabel()->text(), "VK240 - 0.6 - Normal Mode");
    EXPECT_EQ(nozzleOnOpening(slice), "0.6 mm");
    // The checked entry sends nothing.
    entry(nozzles->actionGroup(), 0.6f)->trigger();
    EXPECT_EQ(changes.size(), 1);

    entry(nozzles->actionGroup(), 0.4f)->trigger();
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(w->infoLabel()->text(), "VK240 - 0.4 - Normal Mode");
    EXPECT_EQ(nozzleOnOpening(slice), "0.4 mm");
    // A size set elsewhere is checked here.
    ui->setNozzleSize(0.25f, nullptr);
    EXPECT_TRUE(entry(nozzles->actionGroup(), 0.25f)->isChecked());
}

TEST_F(PrintModeWgtTest, MachineSwitchClosesTheMenusAndRebuildsTheNozzles) {
    // Set before the switch, so the 0.8 entry being checked afterwards shows that the rebuilt menu
    // takes Second's configured nozzle.
    ConfigMgr::instance()->nozzleSizes[kSecond] = 0.8f;
    openMenu();
    MTypeMenu* machines = menu->machineTypeMenu();
    EXPECT_TRUE(entry(machines->actionGroup(), kVK240)->isChecked());
    QSignalSpy switched(ui, &UiStateMgr::machineIdChanged);
    entry(machines->actionGroup(), kSecond)->trigger();
    settle();
    EXPECT_EQ(switched.size(), 1);
    EXPECT_EQ(ui->machineId(), kSecond);
    EXPECT_FALSE(menu->isVisible());
    // Only Second's own diameters are listed, in place of the VK240's four sizes.
    EXPECT_EQ(texts(menu->nozzleSizeMenu()->actions()), QStringList({"0.4 mm", "0.8 mm"}));
    EXPECT_TRUE(entry(menu->nozzleSizeMenu()->actionGroup(), 0.8f)->isChecked());
    EXPECT_EQ(w->infoLabel()->text(), "Second - 0.8 - Normal Mode");

    // A switch from elsewhere checks the entry here.
    ui->setMachineId(kVK240, nullptr);
    EXPECT_TRUE(entry(machines->actionGroup(), kVK240)->isChecked());
    EXPECT_EQ(w->infoLabel()->text(), "VK240 - 0.4 - Normal Mode");
}

TEST_F(PrintModeWgtTest, ModeEntryNeedsADittoMachineInModelMode) {
    struct Case {
        int machine;
        UiMode mode;
        bool enabled;
    };
    // Of these cases, only the Ditto machine, the one with independentX, in model mode enables the
    // mode entry.
    const Case cases[] = {{kVK240, UiModeModel, false},
                          {kDitto, UiModeModel, true},
                          {kDitto, UiModeGcode, false},
                          {kDitto, UiModeSupport, false}};
    for (const Case& c : cases) {
        ui->setMachineId(c.machine, nullptr);
        ui->setUiMode(c.mode, nullptr);
        EXPECT_EQ(menu->modeAction()->isEnabled(), c.enabled)
            << "machine " << c.machine << " mode " << c.mode;
    }
    // Restores model mode here; TearDown restores the machine but not the mode.
    ui->setUiMode(UiModeModel, nullptr);
}

TEST_F(PrintModeWgtTest, EntriesWaitWhileATaskOrALoadRuns) {
    ui->setMachineId(kDitto, nullptr);
    ASSERT_TRUE(menu->modeAction()->isEnabled());
    {
        // The blocking task holds the task thread until release(). The entries turn off through a
        // signal, so the first check waits for it and the rest follow directly.
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        EXPECT_TRUE(qxtest::waitFor([&] { return !menu->machineTypeAction()->isEnabled(); }));
        EXPECT_FALSE(menu->nozzleSizeAction()->isEnabled());
        EXPECT_FALSE(menu->modeAction()->isEnabled());
        blocker.release();
    }
    EXPECT_TRUE(qxtest::waitFor([&] { return menu->machineTypeAction()->isEnabled(); }));
    EXPECT_TRUE(menu->nozzleSizeAction()->isEnabled());
    EXPECT_TRUE(menu->modeAction()->isEnabled());

    // A real load: the entries are off once it has started (seen after the
    // menu has heard of it) and back once it has ended.
    QTemporaryDir dir;
    const QString cube = dir.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(cube, 20));
    TaskLoadFile load;
    load.setArgs({cube}, graph::GTimeParam(), graph::ET_NONE, false);
    std::vector<bool> enabledAtStart;
    QObject guard;
    // Connected to a guard object, so the lambda, which captures locals, is disconnected when the
    // guard goes at the end of the test.
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskStarted, &guard, [&](TaskBase* task) {
        if (task == &load) {
            enabledAtStart = {menu->machineTypeAction()->isEnabled(),
                              menu->nozzleSizeAction()->isEnabled(),
                              menu->modeAction()->isEnabled()};
        }
    });
    qxtest::TaskRecorder recorder;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&load));
    ASSERT_TRUE(recorder.waitStoped(load));
    settle();
    EXPECT_EQ(enabledAtStart, std::vector<bool>({false, false, false}));
    EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 1);
    EXPECT_TRUE(menu->machineTypeAction()->isEnabled());
    EXPECT_TRUE(menu->nozzleSizeAction()->isEnabled());
    EXPECT_TRUE(menu->modeAction()->isEnabled());
    // Clears the loaded cube, so later tests start with an empty project.
    GraphMgr::instance()->newProj();
}

TEST_F(PrintModeWgtTest, ACurrentPrinterLocksTheMachineToItsType) {
    comsim::SimOptions options;
    options.temp_rate = 0;
    options.print_rate = 0;
    comsim::PrinterSim sim(options); // reports the VK240's type
    std::string error;
    // Port 0 lets the system choose a free port. A return of 0 means listening failed, with the
    // reason in error.
    const unsigned short port = sim.listen_tcp("127.0.0.1", 0, error);
    ASSERT_NE(port, 0) << error;

    // The test starts on Second, so the switch to the VK240 can come only from the connected
    // printer's reported type.
    ui->setMachineId(kSecond, nullptr);
    MTypeMenu* machines = menu->machineTypeMenu();
    MultiComMgr* com = MultiComMgr::instance();
    const int id = com->openConnection("127.0.0.1", port);
    ASSERT_TRUE(qxtest::waitFor(
        [&] {
            std::vector<int> ready;
            com->getReadyConnections(ready);
            return ready == std::vector<int>{id};
        },
        10000));
    ASSERT_TRUE(com->setCurrentConnection(id));
    ASSERT_TRUE(qxtest::waitFor([&] { return ui->machineId() == kVK240; }, 5000));
    EXPECT_TRUE(entry(machines->actionGroup(), kVK240)->isChecked());
    // While the printer is current, every machine entry is off, the checked one too.
    for (QAction* a : machines->actionGroup()->actions()) {
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }

    ASSERT_TRUE(com->closeConnection(id));
    // Waits until no connection is left before checking that all machine entries are enabled
    // again.
    ASSERT_TRUE(qxtest::waitFor([&] { return com->getConnectionCnt() == 0; }, 5000));
    for (QAction* a : machines->actionGroup()->actions()) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    sim.stop();
}

} // namespace
