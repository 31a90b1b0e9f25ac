// The main window's menus on the real window and the real document: the
// enable rules as the window's signals apply them, the shortcuts while the
// menus are closed and the example models.

#include "src/ui/app/MainWindow.h"

#include "com/sim/PrinterSim.h"
#include "gcode/tests/GcodeTestFiles.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/Model.h"
#include "graph/src/Support.h"
#include "graph/src/ThreadOwner.h"
#include "printer/FirmwareUsbBus.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/tests/support/SceneRender.h"
#include "src/printer/ComConnection.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/ModelGalleryDlg.h"
#include "src/ui/dialogs/PrefDlg.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/view/MainContextMenu.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/PrimeTowerDlg.h"
#include "src/ui/view/SupportContextMenu.h"
#include "src/ui/view/SupportDlg.h"
#include "support/BoxScript.h"
#include "support/CubeStl.h"
#include "support/GcodeFixture.h"
#include "support/HeldSlicer.h"
#include "support/MenuRoad.h"
#include "support/SecondPress.h"
#include "support/TStl.h"
#include "support/TaskRecorder.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"
#include "support/ViewPicture.h"
#include "support/src/SupportStructure.h"
#include "tasks/DefaultSlice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGLWidget>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string>

// The window is the program's one; the tests share it.

namespace {

MainWindow* window() {
    static MainWindow* made = [] {
        Application* app = ensureProgramApp();
        testmachines::add();
        app->initialize();
        // A returning user: no machine choice at the first show.
        ConfigMgr::instance()->configReset = false;
        auto* w = new MainWindow;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }();
    return made;
}

GraphMgr* facade() {
    window();
    return GraphMgr::instance();
}

void settle() {
    TaskMgr::instance()->waitTask(30000);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

QAction* find(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            return a;
        }
        if (a->menu()) {
            if (QAction* inner = find(a->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// The entry with `text` in `menu` or its submenus (first found).
QAction* entry(QMenu* menu, const QString& text) {
    if (QAction* a = find(menu, text)) {
        return a;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    static QAction none;
    return &none;
}

QString cubeFile() {
    const QString path = PathMgr::instance()->appTempDir + "/menus-cube.stl";
    EXPECT_TRUE(writeCubeStl(path));
    return path;
}

// A fresh document in model editing holding `count` cubes, the last picked,
// and an empty undo stack.
void document(int count) {
    GraphMgr* g = facade();
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    g->newProj();
    for (int i = 0; i < count; ++i) {
        // On the GUI thread the model enters the document at once.
        ASSERT_EQ(g->loadModel(cubeFile(), graph::ET_RIGHT, nullptr, nullptr), 0);
    }
    g->clearUndoStack();
    settle();
}

struct Box {
    bool shown = false;
    QString title;
    QString text;
};

// The message box `action` showed, answered with `button` (its text).
Box boxOf(const std::function<void()>& action, const QString& button = QString()) {
    Box box;
    QPointer<QTimer> timer = answerNextModal(
        [&](QWidget* modal) {
            box.shown = true;
            box.title = modal->windowTitle();
            auto* message = qobject_cast<QMessageBox*>(modal);
            box.text = message ? message->text() : QString();
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
                if (!button.isEmpty() && b->text() == button) {
                    b->click();
                    return;
                }
            }
            static_cast<QDialog*>(modal)->done(0);
        },
        nullptr, 5000, "QMessageBox");
    action();
    delete timer.data();
    return box;
}

int differingPixels(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

// Holds the task thread until the test opens its gate, as a load or a save
// holds it while reading the document.
class GateTask : public TaskBase {
public:
    std::atomic<bool> open{false};
    QString description() const override { return QStringLiteral("gate"); }
    void run() override {
        while (!open) {
            QThread::msleep(2);
        }
    }
};

// A key press on the window as the active one. The tests share one display
// without a window manager with other tests, which may hold its focus; the
// window's shortcuts only need the toolkit to see it as the active window.
void press(MainWindow* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, key, modifiers);
}

// Reads the document on the worker, as a save does, until the test lets it go.
class ReadingTask : public TaskBase {
public:
    std::atomic<bool> reading{false};
    std::atomic<bool> open{false};
    QString description() const override { return QStringLiteral("reading"); }
    void run() override {
        graph::DocumentLease lease;
        reading = true;
        while (!open) {
            QThread::msleep(2);
        }
    }
};

// A load of one more cube onto a plate of one, and `choose` (a command of
// the user's) before the load's start reaches the window: the command is
// held, and once the load has ended it is given up aloud, naming `given`,
// the loaded model kept. `answer` answers each box. The busy box comes before
// unless the short load has ended by the time it would show.
void givenUpAfterALoad(const std::function<void()>& choose, const QString& given,
                       const BoxScript::Step& answer = BoxScript::click("OK")) {
    BoxScript script({answer, answer, answer});
    ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(QStringList{cubeFile()}));
    // No events meanwhile: the load is the task thread's, its start queued.
    choose();
    const auto warned = [&] {
        return !script.seen.empty() && script.seen.back().title == "Warning";
    };
    EXPECT_TRUE(qxtest::waitFor(warned, 20000));
    settle();
    EXPECT_EQ(facade()->getModelCnt(), 2) << "carried out on the plate the load changed";
    QStringList seen;
    for (const SeenBox& box : script.seen) {
        seen << box.title + ": " + box.text;
    }
    ASSERT_TRUE(warned()) << seen.join(" | ").toStdString();
    EXPECT_EQ(script.seen.back().text,
              QString("\"%1\" was given up: the platform was changed meanwhile.").arg(given));
    if (script.seen.size() == 2) {
        EXPECT_EQ(script.seen[0].text, "Last task is in progress, pending...");
    }
    EXPECT_LE(script.seen.size(), 2u) << seen.join(" | ").toStdString();
}

} // namespace

TEST(MainWindowMenus, GcodePreviewDisablesTheDocumentEntries) {
    MainWindow* w = window();
    document(1);
    UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
    settle();
    EXPECT_FALSE(w->editMenu()->isEnabled());
    for (const char* text : {"New Project", "Save Project", "Save As...", "Model Gallery"}) {
        EXPECT_FALSE(entry(w->fileMenu(), text)->isEnabled()) << text;
    }
    for (const char* text : {"Examples", "Recent Files"}) {
        EXPECT_FALSE(entry(w->fileMenu(), text)->menu()->isEnabled()) << text;
    }
    EXPECT_TRUE(entry(w->fileMenu(), "Load File...")->isEnabled());
    EXPECT_FALSE(entry(w->viewMenu(), "Show Model Outline")->isVisible());
    EXPECT_FALSE(entry(w->viewMenu(), "Show Model Slice Outline")->isVisible());

    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    settle();
    EXPECT_TRUE(w->editMenu()->isEnabled());
    EXPECT_TRUE(entry(w->fileMenu(), "New Project")->isEnabled());
    EXPECT_TRUE(entry(w->viewMenu(), "Show Model Outline")->isVisible());
}

TEST(MainWindowMenus, SupportGenerationKeepsTheUndoStackAway) {
    MainWindow* w = window();
    document(1);
    ASSERT_TRUE(facade()->movePickedModel(5.0f, 0.0f, 0.0f));
    settle();
    QAction* undo = entry(w->editMenu(), "Undo");
    QAction* clear = entry(w->editMenu(), "Empty Undo-Stack");
    ASSERT_TRUE(undo->isEnabled());
    TaskGenSupport task;
    QMetaObject::invokeMethod(w, "onTaskStarted", Q_ARG(TaskBase*, &task));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(entry(w->editMenu(), "Redo")->isEnabled());
    EXPECT_FALSE(clear->isEnabled());
    QMetaObject::invokeMethod(w, "onTaskStoped", Q_ARG(TaskBase*, &task));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(clear->isEnabled());
}

TEST(MainWindowMenus, DocumentEditsWaitForAnyRunningTask) {
    MainWindow* w = window();
    document(1);
    ASSERT_TRUE(facade()->movePickedModel(5.0f, 0.0f, 0.0f));
    settle();
    // The wiping-tower editor adds and drops towers: it waits as the other
    // edits do, not only for a slice. ("Align Models", the same rule, is
    // hidden on this one-extruder machine.)
    const char* edits[] = {"Undo", "Empty Undo-Stack", "Duplicate", "Delete", "Wiping Tower"};
    for (const char* text : edits) {
        ASSERT_TRUE(entry(w->editMenu(), text)->isEnabled()) << text;
    }
    QMenu* mirror = entry(w->editMenu(), "Mirror Models")->menu();
    ASSERT_TRUE(mirror && mirror->isEnabled());
    GateTask gate;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&gate));
    // The start reaches the window queued from the task thread.
    QAction* newProj = entry(w->fileMenu(), "New Project");
    for (int i = 0; i < 200 && newProj->isEnabled(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // A change of the project while the task runs hands nothing back.
    QMetaObject::invokeMethod(w, "onProjStateUpdated");
    QMetaObject::invokeMethod(w, "onPickedModelChanged");
    for (const char* text : edits) {
        EXPECT_FALSE(entry(w->editMenu(), text)->isEnabled()) << text;
    }
    EXPECT_FALSE(mirror->isEnabled());
    // Loads and saves run on the task thread, which takes one task at a time.
    const char* files[] = {"New Project", "Save Project", "Load File...", "Save As...",
                           "Model Gallery"};
    for (const char* text : files) {
        EXPECT_FALSE(entry(w->fileMenu(), text)->isEnabled()) << text;
    }
    for (const char* text : {"Examples", "Recent Files"}) {
        EXPECT_FALSE(entry(w->fileMenu(), text)->menu()->isEnabled()) << text;
    }
    gate.open = true;
    settle();
    for (const char* text : edits) {
        EXPECT_TRUE(entry(w->editMenu(), text)->isEnabled()) << text;
    }
    EXPECT_TRUE(mirror->isEnabled());
    for (const char* text : files) {
        EXPECT_TRUE(entry(w->fileMenu(), text)->isEnabled()) << text;
    }
    for (const char* text : {"Examples", "Recent Files"}) {
        EXPECT_TRUE(entry(w->fileMenu(), text)->menu()->isEnabled()) << text;
    }
}

TEST(MainWindowMenus, ARealSliceSwitchesTheEditEntriesOffAndBackOn) {
    MainWindow* w = window();
    document(1);
    ASSERT_TRUE(facade()->movePickedModel(5.0f, 0.0f, 0.0f));
    settle();
    const char* entries[] = {"Duplicate", "Repair Models", "Supports", "Wiping Tower", "Undo"};
    // "Repair Models" needs a broken model; the cube is sound.
    auto states = [w, &entries] {
        QString out;
        for (const char* text : entries) {
            out += entry(w->editMenu(), text)->isEnabled() ? "1" : "0";
        }
        return out;
    };
    ASSERT_EQ(states(), "10111");

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    GraphMgr::Models models;
    facade()->getModelList(models);
    TaskSlice slice;
    ASSERT_TRUE(slicetest::armDefaultSlice(slice, models, tmp.path()));
    // The slicer program is held once it runs, so the window has heard of
    // the start while the slice is certain to go on, however long a loaded
    // machine keeps this thread from looking.
    HeldSlicer held;
    held.holdNext();
    qxtest::TaskRecorder rec;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&slice));
    EXPECT_TRUE(held.waitHeld());
    settle();
    EXPECT_EQ(states(), "00000") << "the entries stayed on during the slice";
    held.release();
    EXPECT_TRUE(rec.waitStoped(slice));
    settle();
    EXPECT_EQ(states(), "10111");
}

TEST(MainWindowMenus, TwoPicksWithSupportsDisableAlignAndMirrorZ) {
    MainWindow* w = window();
    document(2);
    GraphMgr::Models models;
    facade()->getModelList(models);
    ASSERT_EQ(models.size(), 2u);
    support::SupportStructure structure;
    models.front()->addSupport(std::make_shared<graph::Support>(
        structure, graph::Support::Param(1, 1.0f, 0.5f, 2.0f, -1.0f)));
    facade()->pickAll();
    settle();
    ASSERT_EQ(facade()->getPickedModelCnt(), 2);
    ASSERT_GT(facade()->getPickedModelSupportCnt(), 0);
    EXPECT_FALSE(entry(w->editMenu(), "Align Models")->isEnabled());
    EXPECT_FALSE(entry(w->editMenu(), "Mirror Z")->isEnabled());
    EXPECT_TRUE(entry(w->editMenu(), "Mirror X")->isEnabled());
    EXPECT_TRUE(entry(w->editMenu(), "Duplicate")->isEnabled());
}

TEST(MainWindowMenus, MachineAndConnectionEntries) {
    MainWindow* w = window();
    ASSERT_EQ(UiStateMgr::instance()->machineId(), 34);
    EXPECT_FALSE(entry(w->toolsMenu(), "Control Panel")->isVisible());
    EXPECT_FALSE(entry(w->toolsMenu(), "Reset Motherboard Completely")->isVisible());
    EXPECT_TRUE(entry(w->toolsMenu(), "Multi-Machine Control")->isVisible());
    // No printer is connected.
    QAction* disconnectAll = entry(w->printMenu(), "Disconnect All Connection");
    EXPECT_FALSE(disconnectAll->isEnabled());
    EXPECT_TRUE(entry(w->printMenu(), "Connect Machine")->isEnabled());
    EXPECT_TRUE(entry(w->printMenu(), "Recent Connections")->menu());

    // A printer connects: the entry follows, and takes it away again.
    comsim::PrinterSim sim;
    std::string error;
    const unsigned short port = sim.listen_tcp("127.0.0.41", 0, error);
    ASSERT_NE(port, 0) << error;
    MultiComMgr* com = MultiComMgr::instance();
    com->openConnection(QStringLiteral("127.0.0.41"), port);
    QElapsedTimer clock;
    clock.start();
    // The entry and the current printer follow the connection separately.
    while ((!disconnectAll->isEnabled() || com->getCurrentConnection() == -1) &&
           clock.elapsed() < 8000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(disconnectAll->isEnabled());
    EXPECT_NE(com->getCurrentConnection(), -1);
    disconnectAll->trigger();
    EXPECT_EQ(com->getConnectionCnt(), 0);
    EXPECT_FALSE(disconnectAll->isEnabled());
}

// The first modal widget `action` brought up: its class and title, closed
// as Cancel would close it (a message box with No, else its first button).
QString modalOf(const std::function<void()>& action) {
    QString seen;
    QPointer<QTimer> timer = answerNextModal([&](QWidget* modal) {
        seen = QString::fromLatin1(modal->metaObject()->className()) + "|" + modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen += "|" + box->text();
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().value(0))->click();
            return;
        }
        static_cast<QDialog*>(modal)->reject();
    });
    action();
    delete timer.data();
    return seen;
}

TEST(MainWindowMenus, ToolsPrinterEntriesOpenTheirDialogs) {
    MainWindow* w = window();
    comsim::PrinterSim sim;
    std::string error;
    const unsigned short port = sim.listen_tcp("127.0.0.42", 0, error);
    ASSERT_NE(port, 0) << error;
    MultiComMgr* com = MultiComMgr::instance();
    const int id = com->openConnection(QStringLiteral("127.0.0.42"), port);
    QElapsedTimer clock;
    clock.start();
    while ((com->getCurrentConnection() != id || com->dat(id).info.name.isEmpty()) &&
           clock.elapsed() < 8000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(com->getCurrentConnection(), id);
    auto trigger = [w](const char* text) {
        return modalOf([w, text] { EXPECT_TRUE(chooseEntry(w->toolsMenu(), text)) << text; });
    };
    EXPECT_EQ(trigger("Machine Information"), "MInfoDlg|");
    EXPECT_EQ(trigger("On Board Preferences"), "BoardPrefDlg|On Board Preferences");
    // The built-in machine's data offers no firmware update and no reset.
    EXPECT_FALSE(entry(w->toolsMenu(), "Update Firmware")->isVisible());
    EXPECT_FALSE(entry(w->toolsMenu(), "Reset Motherboard Completely")->isVisible());
    entry(w->printMenu(), "Disconnect All Connection")->trigger();
    ASSERT_EQ(com->getConnectionCnt(), 0);

    UiStateMgr::instance()->setMachineId(testmachines::kBoardReset, nullptr);
    EXPECT_EQ(trigger("Reset Motherboard Completely"),
              "ResetPrinterDlg|Reset Motherboard Completely");
    EXPECT_FALSE(entry(w->toolsMenu(), "Machine Information")->isVisible());
    UiStateMgr::instance()->setMachineId(34, nullptr);
    EXPECT_FALSE(entry(w->toolsMenu(), "Reset Motherboard Completely")->isVisible());
}

// "Update Firmware" shows while a printer of the current machine hangs on
// USB and opens its dialog then; when the printer goes, the entry and an
// open dialog go with it. The built-in VK240, whose data offers no update,
// never shows it, printer or not.
TEST(MainWindowMenus, UpdateFirmwareFollowsThePrinterFoundOnUsb) {
    MainWindow* w = window();
    QMenu* tools = w->toolsMenu();
    QAction* update = entry(tools, "Update Firmware");
    ASSERT_FALSE(update->isVisible());
    comsim::FakeUsb* empty = firmwarebus::empty();
    comsim::FakeUsb* attached = firmwarebus::withPrinter();
    ComConnection::setUsbApi(empty);
    UiStateMgr::instance()->setMachineId(testmachines::kUsbFirmware, nullptr);
    // Offered by the data until the firmware thread's next pass finds no printer.
    EXPECT_TRUE(qxtest::waitFor([&] { return !update->isVisible(); }, 15000));
    ComConnection::setUsbApi(attached);
    ASSERT_TRUE(qxtest::waitFor([&] { return update->isVisible(); }, 15000));

    // The dialog opens, and closes by itself once the printer has gone.
    QString opened;
    QPointer<QTimer> watch = answerNextModal(
        [&](QWidget* modal) {
            opened =
                QString::fromLatin1(modal->metaObject()->className()) + "|" + modal->windowTitle();
            ComConnection::setUsbApi(empty);
            // Closed from here only if the window never does.
            QTimer::singleShot(20000, modal, [modal] { static_cast<QDialog*>(modal)->reject(); });
        },
        nullptr, 5000, "FirmwareDlg");
    QElapsedTimer open;
    open.start();
    EXPECT_TRUE(chooseEntry(tools, "Update Firmware"));
    delete watch.data();
    EXPECT_EQ(opened, "FirmwareDlg|Update Firmware");
    EXPECT_LT(open.elapsed(), 19000) << "the dialog stayed open without its printer";
    EXPECT_FALSE(update->isVisible());

    ComConnection::setUsbApi(attached);
    UiStateMgr::instance()->setMachineId(34, nullptr);
    EXPECT_FALSE(update->isVisible());
    EXPECT_FALSE(qxtest::waitFor([&] { return update->isVisible(); }, 4000))
        << "the VK240's data names no printer to look for";
    ComConnection::setUsbApi(nullptr);
}

TEST(MainWindowMenus, EmptyUndoStackAnsweredNoChangesNothing) {
    MainWindow* w = window();
    document(1);
    ASSERT_TRUE(facade()->movePickedModel(5.0f, 0.0f, 0.0f));
    settle();
    QAction* clear = entry(w->editMenu(), "Empty Undo-Stack");
    ASSERT_TRUE(clear->isEnabled());
    Box box = boxOf([clear] { clear->trigger(); }, "&No");
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.title, "Warning");
    EXPECT_TRUE(facade()->canUndoEdit());
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_TRUE(entry(w->editMenu(), "Undo")->isEnabled());

    box = boxOf([clear] { clear->trigger(); }, "&Yes");
    EXPECT_TRUE(box.shown);
    EXPECT_FALSE(facade()->canUndoEdit());
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(entry(w->editMenu(), "Undo")->isEnabled());
}

// Parts of one design loaded as two files stand together again: the second
// takes the first one's placement, as one step of the history.
TEST(MainWindowMenus, AlignModelsGivesThePicksTheFirstOnesPlacement) {
    MainWindow* w = window();
    document(2);
    GraphMgr::Models models;
    facade()->getModelList(models);
    ASSERT_EQ(models.size(), 2u);
    models.front()->translate(qxmesh::Vector3(12, 5, 0), true);
    facade()->setModelSelected(models);
    facade()->clearUndoStack();
    settle();
    const Box box = boxOf([w] { entry(w->editMenu(), "Align Models")->trigger(); });
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    EXPECT_EQ(models.back()->fullTransformedMatrix(), models.front()->fullTransformedMatrix());
    EXPECT_TRUE(facade()->canUndoEdit());
}

TEST(MainWindowMenus, TheModelGalleryAddsAModelWithoutTouchingTheDocument) {
    MainWindow* w = window();
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    facade()->newProj();
    settle();
    ASSERT_FALSE(facade()->isDirty());
    ASSERT_FALSE(w->windowTitle().contains('*'));
    int edits = 0;
    QObject probe;
    QObject::connect(facade(), &GraphMgr::projEdited, &probe, [&] { ++edits; });
    QString title;
    bool added = false;
    bool overWindow = false;
    bool seen = false;
    QPointer<QTimer> timer = answerNextModal(
        [&](QWidget* modal) {
            title = modal->windowTitle();
            overWindow = modal->parentWidget() == w;
            if (auto* gallery = qobject_cast<ModelGalleryDlg*>(modal)) {
                added = gallery->addModelFile(cubeFile());
                gallery->closeButton()->click();
            }
        },
        &seen, 5000, "ModelGalleryDlg");
    entry(w->fileMenu(), "Model Gallery")->trigger();
    delete timer.data();
    settle();
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, "Model Gallery");
    EXPECT_TRUE(overWindow);
    EXPECT_TRUE(added);
    EXPECT_TRUE(QFile::exists(PathMgr::instance()->modelDir + "/menus-cube.stl.png"));
    EXPECT_EQ(edits, 0);
    EXPECT_FALSE(facade()->isDirty());
    EXPECT_FALSE(w->windowTitle().contains('*'));
    EXPECT_EQ(facade()->getModelCnt(), 0);
}

// Edit > "Supports" and "Wiping Tower" enter their editing with the panel at
// the top left; its "Back" returns to model editing.
TEST(MainWindowMenus, SupportsAndWipingTowerEnterTheirEditing) {
    MainWindow* w = window();
    document(1);
    settle();
    struct Row {
        const char* text;
        UiMode mode;
        QWidget* panel;
        QPushButton* back;
    };
    OverlayMenu* ov = w->overlayMenu();
    const Row rows[] = {
        {"Supports", UiModeSupport, ov->supportDlg(), ov->supportDlg()->backButton()},
        {"Wiping Tower", UiModePrimeTower, ov->primeTowerDlg(), ov->primeTowerDlg()->backButton()},
    };
    for (const Row& row : rows) {
        const Box box = boxOf([&] { entry(w->editMenu(), row.text)->trigger(); });
        settle();
        EXPECT_FALSE(box.shown) << row.text << ": " << box.text.toStdString();
        EXPECT_EQ(UiStateMgr::instance()->uiMode(), row.mode) << row.text;
        EXPECT_TRUE(row.panel->isVisible()) << row.text;
        row.back->click();
        settle();
        EXPECT_EQ(UiStateMgr::instance()->uiMode(), UiModeModel) << row.text;
        EXPECT_FALSE(row.panel->isVisible()) << row.text;
    }
}

// Edit > "Supports" chosen while a load of several files runs, once its first
// file's models are in: the load stays one step of the models' history,
// whether "Back" comes before its last file or after the load. One Undo takes
// back every model the load brought and leaves those that stood before; one
// Redo brings the load back.
TEST(MainWindowMenus, ALoadStaysOneUndoStepWhenSupportsAreOpenedDuringIt) {
    MainWindow* w = window();
    QTemporaryDir dir;
    const QString t = dir.filePath(QStringLiteral("t.stl"));
    ASSERT_TRUE(writeTStl(t));
    const auto plate = [] {
        GraphMgr::Models all;
        facade()->getModelList(all);
        return all;
    };
    const auto names = [](const GraphMgr::Models& models) {
        QStringList list;
        for (const auto& model : models) {
            list << facade()->getModelName(model);
        }
        return list.join(", ").toStdString();
    };
    QAction* supports = entry(w->editMenu(), "Supports");
    QPushButton* back = w->overlayMenu()->supportDlg()->backButton();
    struct Case {
        const char* name;
        int backAtFile; // the file whose arrival "Back" follows; 0: after the load
    };
    const Case cases[] = {{"Back after the load", 0}, {"Back before the last file", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        facade()->newProj();
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(facade()->loadModel(cubeFile(), graph::ET_RIGHT, nullptr, nullptr), 0);
        }
        settle();
        const GraphMgr::Models before = plate();
        ASSERT_EQ(before.size(), 3u);

        int arrivals = 0;
        bool opened = false;
        QObject context;
        // The files' models come in one by one, in order: the panel opens
        // after the first file's, before the later ones'.
        QObject::connect(facade(), &GraphMgr::modelLoaded, &context, [&](const graph::ModelPtrs&) {
            ++arrivals;
            if (arrivals == 1) {
                EXPECT_TRUE(supports->isEnabled());
                supports->trigger();
                opened = UiStateMgr::instance()->uiMode() == UiModeSupport;
            } else if (arrivals == c.backAtFile) {
                back->click();
            }
        });
        BoxScript script({BoxScript::click("OK")});
        ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(QStringList{t, cubeFile(), t}));
        ASSERT_TRUE(qxtest::waitFor([&] { return arrivals == 3 && !TaskMgr::instance()->isBusy(); },
                                    30000));
        settle();
        EXPECT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
        ASSERT_TRUE(opened) << "the Supports panel was not opened during the load";
        if (UiStateMgr::instance()->uiMode() == UiModeSupport) {
            back->click();
            settle();
        }
        ASSERT_EQ(UiStateMgr::instance()->uiMode(), UiModeModel);
        const GraphMgr::Models loaded = plate();
        ASSERT_EQ(loaded.size(), 6u);

        press(w, Qt::Key_Z, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(plate() == before)
            << "one Undo takes back the whole load and nothing else, left: " << names(plate());
        EXPECT_TRUE(entry(w->editMenu(), "Undo")->isEnabled()) << "the earlier models' steps";
        press(w, Qt::Key_Y, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(plate() == loaded) << "one Redo brings the load back: " << names(plate());
    }
}

TEST(MainWindowMenus, ShortcutsWorkWithTheMenusClosed) {
    MainWindow* w = window();
    document(2);
    float x0, y0, z0, x1, y1, z1;
    ASSERT_GT(facade()->getPickedModelPos(x0, y0, z0), 0);
    ASSERT_TRUE(facade()->movePickedModel(7.0f, 0.0f, 0.0f));
    settle();
    press(w, Qt::Key_Z, Qt::ControlModifier);
    settle();
    facade()->getPickedModelPos(x1, y1, z1);
    EXPECT_FLOAT_EQ(x1, x0);

    press(w, Qt::Key_A, Qt::ControlModifier);
    settle();
    EXPECT_EQ(facade()->getPickedModelCnt(), 2);

    facade()->clearPickedModel();
    ASSERT_EQ(facade()->loadModel(cubeFile(), graph::ET_RIGHT, nullptr, nullptr), 0);
    settle();
    ASSERT_EQ(facade()->getPickedModelCnt(), 1);
    press(w, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(facade()->getModelCnt(), 4);

    // "=" zooms about the window's centre: the same picture as the facade's
    // zoom there, and another one than a zoom about a corner.
    static_cast<QGLWidget*>(w->view()->viewport())->makeCurrent();
    // Each zoom starts from the home view with the view's own viewport, as
    // the view leaves it when it paints; the pictures are drawn afterwards.
    auto home = [w] {
        settle();
        facade()->setHomeView();
        facade()->setViewport(0, 0, w->view()->width(), w->view()->height());
    };
    home();
    const QImage atHome = renderScene(320, 240);
    home();
    press(w, Qt::Key_Equal);
    const QImage byKey = renderScene(320, 240);
    home();
    facade()->mouseScale(w->width() / 2, w->height() / 2, 1.1f);
    const QImage byCentre = renderScene(320, 240);
    home();
    facade()->mouseScale(0, 0, 1.1f);
    const QImage byCorner = renderScene(320, 240);
    saveTestImage(byKey, "menus-zoom-key");
    // The key's path repaints the view on the way, which moves a few edge
    // pixels of the grid; a zoom about another point moves whole lines.
    const int pixels = 320 * 240;
    EXPECT_LT(differingPixels(byKey, byCentre), pixels / 200);
    EXPECT_GT(differingPixels(byKey, atHome), pixels / 20);
    EXPECT_GT(differingPixels(byKey, byCorner), pixels / 20);
}

// The Examples submenu lists the example folder and is walked from the
// keyboard as a user without a mouse does: Alt+F opens the File menu, the
// arrows reach Examples, Right opens it, Enter opens the chosen file.
TEST(MainWindowMenus, ExamplesListTheExampleFolderAndOpenTheChosenFileByKeys) {
    MainWindow* w = window();
    document(0);
    QAction* examplesEntry = entry(w->fileMenu(), "Examples");
    QMenu* examples = examplesEntry->menu();
    ASSERT_NE(examples, nullptr);
    QStringList names;
    for (QAction* a : examples->actions()) {
        names << a->text();
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"Cube 20mm.stl", "Cylinder.stl"}));

    // Down in the open menu until `target` is its active entry.
    auto walkTo = [](QMenu* menu, const QString& target) {
        for (int i = 0; i < 20 && (!menu->activeAction() || menu->activeAction()->text() != target);
             ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        return menu->activeAction() && menu->activeAction()->text() == target;
    };
    press(w, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activePopupWidget() == w->fileMenu(); }, 5000));
    ASSERT_TRUE(walkTo(w->fileMenu(), examplesEntry->text()));
    QTest::keyClick(w->fileMenu(), Qt::Key_Right);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activePopupWidget() == examples; }, 5000))
        << "Right did not open Examples";
    ASSERT_TRUE(walkTo(examples, "Cylinder.stl"));
    QTest::keyClick(examples, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
    settle();
    EXPECT_EQ(facade()->getModelCnt(), 1);
    GraphMgr::Models models;
    facade()->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(QString::fromStdString(models.front()->name()), "Cylinder.stl");
}

TEST(MainWindowMenus, LanguageChangesRetitleAndChineseHidesContactUs) {
    MainWindow* w = window();
    switchTestLanguage("fr_FR");
    EXPECT_EQ(w->editMenu()->title(), QString::fromUtf8("&Édition"));
    EXPECT_EQ(entry(w->editMenu(), QString::fromUtf8("Rétablir"))->shortcut(),
              QKeySequence(Qt::CTRL + Qt::Key_Y));
    switchTestLanguage("en_US");
    EXPECT_EQ(w->editMenu()->title(), "&Edit");

    ConfigMgr::instance()->language = "zh_CN";
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &change);
    QStringList shown;
    for (QAction* a : w->helpMenu()->actions()) {
        if (a->isVisible()) {
            shown << a->text();
        }
    }
    // Only "Contact Us" hides; the update check shows in every language.
    EXPECT_EQ(shown, QStringList({"Feedback", "Check for Updates", "About Quovin 3D Slicer"}));
    ConfigMgr::instance()->language = "en_US";
    QCoreApplication::sendEvent(w, &change);
    EXPECT_TRUE(entry(w->helpMenu(), "Contact Us")->isVisible());
}

// The preferences apply to the open window: the menus take the chosen
// language before the dialog closes, the view the dark theme's colours.
TEST(MainWindowMenus, PreferencesRetitleTheMenusAndDarkenTheView) {
    MainWindow* w = window();
    const TextEnv saved = TextMgr::env();
    TextMgr::setEnv({[] { return ConfigMgr::sharedLanguage(); },
                     [] { return QString::fromUtf8(QX_TEST_QM_DIR); },
                     [](const QString&) { return false; }});
    auto* dlg = w->findChild<PrefDlg*>();
    ASSERT_NE(dlg, nullptr);

    // The File menu's title at the moment the dialog starts to close.
    struct OnHide : QObject {
        QMenu* menu = nullptr;
        QString title;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide && title.isEmpty()) {
                title = menu->title();
            }
            return false;
        }
    } onHide;
    onHide.menu = w->fileMenu();
    dlg->installEventFilter(&onHide);
    bool seen = false;
    answerNextModal(
        [&](QWidget*) {
            ComboBox* lan = dlg->list(PrefDlg::Language);
            lan->setCurrentIndex(lan->findData("de_DE"));
            dlg->list(PrefDlg::ColorTheme)->setCurrentIndex(1);
            for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
                if (b->text() == "OK") {
                    b->click();
                }
            }
        },
        &seen);
    entry(w->fileMenu(), "Preferences")->trigger();
    dlg->removeEventFilter(&onHide);
    EXPECT_TRUE(seen);
    EXPECT_EQ(onHide.title, "&Datei");
    EXPECT_EQ(w->fileMenu()->title(), "&Datei");
    // Each language keeps its own name.
    ComboBox* lan = dlg->list(PrefDlg::Language);
    EXPECT_EQ(lan->currentText(), "Deutsch");
    EXPECT_EQ(lan->itemText(lan->findData("en_US")), "English");

    settle();
    const QImage picture = renderView(w->view());
    saveTestImage(picture, "menus-dark-theme");
    ASSERT_FALSE(picture.isNull());
    for (int x : {0, picture.width() / 2, picture.width() - 1}) {
        EXPECT_EQ(picture.pixel(x, 0) & 0xffffff, qRgb(37, 40, 51) & 0xffffff) << x;
    }

    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->language = "en_US";
    cfg->uiThemeType = 0;
    EXPECT_TRUE(ConfigMgr::syncGeneral());
    UiStateMgr::instance()->setUiThemeType(ThemeLight, nullptr);
    TextMgr::setEnv(saved);
    TextMgr::retranslate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(w->fileMenu()->title(), "&File");
}

TEST(MainWindowMenus, EntriesCarryTheirIconsAndShortcuts) {
    MainWindow* w = window();
    struct Row {
        QMenu* menu;
        const char* text;
        bool icon;
        QKeySequence keys;
    };
    const Row rows[] = {
        {w->fileMenu(), "New Project", true, QKeySequence(Qt::CTRL + Qt::Key_N)},
        {w->fileMenu(), "Save Project", true, QKeySequence(Qt::CTRL + Qt::Key_S)},
        {w->fileMenu(), "Load File...", true, QKeySequence(Qt::CTRL + Qt::Key_O)},
        {w->fileMenu(), "Preferences", true, QKeySequence()},
        {w->fileMenu(), "Quit", true, QKeySequence()},
        {w->editMenu(), "Undo", true, QKeySequence(Qt::CTRL + Qt::Key_Z)},
        {w->editMenu(), "Redo", true, QKeySequence(Qt::CTRL + Qt::Key_Y)},
        {w->editMenu(), "Select All", false, QKeySequence(Qt::CTRL + Qt::Key_A)},
        {w->editMenu(), "Duplicate", false, QKeySequence(Qt::CTRL + Qt::Key_V)},
        {w->editMenu(), "Delete", false, QKeySequence(Qt::CTRL + Qt::Key_Backspace)},
        {w->printMenu(), "Connect Machine", true, QKeySequence()},
        {w->printMenu(), "Disconnect All Connection", true, QKeySequence()},
        {w->toolsMenu(), "Multi-Machine Control", true, QKeySequence()},
        {w->toolsMenu(), "Control Panel", true, QKeySequence()},
        {w->toolsMenu(), "Update Firmware", true, QKeySequence()},
        {w->toolsMenu(), "On Board Preferences", true, QKeySequence()},
    };
    for (const Row& row : rows) {
        QAction* act = entry(row.menu, row.text);
        EXPECT_EQ(!act->icon().pixmap(16, 16).isNull(), row.icon) << row.text;
        EXPECT_EQ(act->shortcut(), row.keys) << row.text;
    }
    EXPECT_FALSE(w->windowIcon().isNull());
}

namespace {

// One line per entry, in menu order: its text, its shortcut, then whether it
// has an icon, carries a check mark, stays where it is on every platform,
// works from the keyboard with the menus closed and opens a submenu; "--" is
// a separator.
void listMenu(const QMenu* menu, const QList<QAction*>& windowKeys, const QString& indent,
              QStringList& out) {
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out << indent + "--";
            continue;
        }
        QStringList parts{a->text(), a->shortcut().toString()};
        parts << (a->icon().isNull() ? "" : "icon") << (a->isCheckable() ? "check" : "")
              << (a->menuRole() == QAction::NoRole ? "stays" : "")
              << (windowKeys.contains(const_cast<QAction*>(a)) ? "window" : "")
              << (a->menu() ? "menu" : "");
        out << indent + parts.join('|');
        // The other submenus list files and addresses, which vary.
        if (a->menu() && a->menu()->metaObject() == &QMenu::staticMetaObject) {
            listMenu(a->menu(), windowKeys, indent + "  ", out);
        }
    }
}

} // namespace

TEST(MainWindowMenus, TheMenuBarListsEveryEntryInItsPlace) {
    MainWindow* w = window();
    QStringList out;
    for (const QAction* top : w->menuBar()->actions()) {
        out << top->text();
        listMenu(top->menu(), w->actions(), "  ", out);
    }
    // The window's own keys that no menu lists.
    const QList<QAction*> tops = w->menuBar()->actions();
    for (QAction* a : w->actions()) {
        const bool listed = std::any_of(tops.begin(), tops.end(), [a](const QAction* top) {
            return top->menu()->actions().contains(a);
        });
        if (!listed) {
            out << "window only: " + a->shortcut().toString();
        }
    }
    const QString expected = QStringLiteral(R"(&File
  New Project|Ctrl+N|icon|||window|
  Save Project|Ctrl+S|icon|||window|
  Load File...|Ctrl+O|icon|||window|
  Save As...||||||
  Examples||||||menu
  Model Gallery||||||
  Recent Files||||||menu
  --
  Preferences||icon||stays||
  Quit||icon||stays||
&Edit
  Undo|Ctrl+Z|icon|||window|
  Redo|Ctrl+Y|icon|||window|
  Empty Undo-Stack|||||window|
  --
  Select All|Ctrl+A||||window|
  Duplicate|Ctrl+V||||window|
  Delete|Ctrl+Backspace||||window|
  --
  Align Models||||||
  Mirror Models||||||menu
    Mirror X||||||
    Mirror Y||||||
    Mirror Z||||||
  Repair Models||||||
  Supports||||||
  Wiping Tower||||||
&Print
  Connect Machine||icon||||
  Disconnect All Connection||icon||||
  Recent Connections||||||menu
&View
  Perspective|||check|||
  Orthographic|||check|||
  --
  Home View||||||
  Top View||||||
  Bottom View||||||
  Left View||||||
  Right View||||||
  Front View||||||
  Back View||||||
  --
  Show Model Outline|||check|||
  Show Model Slice Outline|||check|||
  Show Steep Overhang||||||menu
    Enable/Disable|||check|||
    Set Overhang Threshold||||||
&Tools
  Multi-Machine Control||icon||||
  Control Panel||icon||||
  Update Firmware||icon||||
  Reset Motherboard Completely||||||
  On Board Preferences||icon||||
  Machine Information||||||
&Help
  Contact Us||||||
  Feedback||||||
  Check for Updates||||||
  About Quovin 3D Slicer||||stays||
window only: =
window only: -)");
    EXPECT_EQ(out.join('\n').toStdString(), expected.toStdString());
}

// Alt and a letter opens every menu of the bar in every language the program
// ships: each title has its own accelerator.
TEST(MainWindowMenus, EveryMenuHasItsOwnAcceleratorInEveryLanguage) {
    MainWindow* w = window();
    const TextEnv saved = TextMgr::env();
    static QString language;
    TextMgr::setEnv({[] { return language; }, [] { return QStringLiteral(QX_APP_DIR "/data"); },
                     [](const QString&) { return false; }});
    const QStringList languages =
        QDir(QStringLiteral(QX_APP_DIR "/data"))
            .entryList({QStringLiteral("language_*.qm")}, QDir::Files)
            .replaceInStrings(QRegularExpression("^language_|\\.qm$"), "");
    EXPECT_EQ(languages.size(), 12) << languages.join(' ').toStdString();
    for (const QString& l : languages) {
        language = l;
        TextMgr::retranslate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QStringList titles;
        QSet<QString> keys;
        for (const QAction* top : w->menuBar()->actions()) {
            titles << top->text();
            const QKeySequence key = QKeySequence::mnemonic(top->text());
            EXPECT_FALSE(key.isEmpty()) << l.toStdString() << ": " << top->text().toStdString();
            EXPECT_FALSE(keys.contains(key.toString()))
                << l.toStdString() << ": " << top->text().toStdString() << " takes "
                << key.toString().toStdString() << " again";
            keys << key.toString();
        }
        EXPECT_EQ(titles.size(), 6) << l.toStdString();
    }
    TextMgr::setEnv(saved);
    TextMgr::retranslate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(w->printMenu()->title(), "&Print");
}

TEST(MainWindowMenus, AnX3gPreviewDisablesThePrintMenu) {
    MainWindow* w = window();
    document(0);
    const std::string x3g = gcodetest::x3gMoveMm(0, 0, 0.2f) +
                            gcodetest::x3gMoveMm(30, 0, 0.2f, 1.0) +
                            gcodetest::x3gMoveMm(30, 30, 0.2f, 2.0);
    for (const char* name : {"job.gcode", "job.X3G"}) {
        const bool isX3g = QString(name).endsWith("X3G");
        GcodeFixture preview;
        ASSERT_TRUE(preview.load(isX3g ? x3g : GcodeFixture::layeredJob({3, 3}), name)) << name;
        settle();
        ASSERT_TRUE(facade()->getGcodeFileName().endsWith(name)) << name;
        UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
        settle();
        EXPECT_EQ(w->printMenu()->isEnabled(), !isX3g) << name;
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        settle();
        EXPECT_TRUE(w->printMenu()->isEnabled()) << name;
    }
}

// A shortcut in the moment between a task's start and the window hearing of
// it (the start reaches the window queued) finds the task running and says
// so; the document the worker reads stays as it is, and the command is
// carried out once the task has ended: the box's "pending" holds.
TEST(MainWindowMenus, AShortcutBeforeTheTaskStartArrivesIsCarriedOutOnceTheTaskEnds) {
    MainWindow* w = window();
    struct Key {
        const char* entry;
        QMenu* menu;
        Qt::Key key;
        std::function<bool(float x0)> done;
    };
    auto pickedX = [] {
        float x = 0, y = 0, z = 0;
        facade()->getPickedModelPos(x, y, z);
        return x;
    };
    const Key keys[] = {
        {"Delete", w->editMenu(), Qt::Key_Backspace,
         [](float) { return facade()->getModelCnt() == 1; }},
        {"Undo", w->editMenu(), Qt::Key_Z,
         [&](float x0) { return std::fabs(pickedX() - (x0 - 5.0f)) < 1e-3f; }},
        {"Duplicate", w->editMenu(), Qt::Key_V, [](float) { return facade()->getModelCnt() == 3; }},
        {"New Project", w->fileMenu(), Qt::Key_N,
         [](float) { return facade()->getModelCnt() == 0; }},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.entry);
        document(2);
        ASSERT_TRUE(facade()->movePickedModel(5.0f, 0.0f, 0.0f));
        settle();
        float x0 = 0, y0 = 0, z0 = 0;
        ASSERT_GT(facade()->getPickedModelPos(x0, y0, z0), 0);
        ASSERT_TRUE(entry(k.menu, k.entry)->isEnabled());

        ReadingTask task;
        ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
        // No events meanwhile: the task's start waits in the queue.
        while (!task.reading) {
            QThread::msleep(1);
        }
        ASSERT_TRUE(entry(k.menu, k.entry)->isEnabled()) << "the start came too early";
        const Box box = boxOf([&] { press(w, k.key, Qt::ControlModifier); });
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.text, "Last task is in progress, pending...");
        // The task is held open: what is looked for is the start's arrival.
        EXPECT_TRUE(qxtest::waitFor([&] { return !entry(k.menu, k.entry)->isEnabled(); }, 10000))
            << "greyed once the start arrived";
        EXPECT_EQ(facade()->getModelCnt(), 2);
        float x1 = 0, y1 = 0, z1 = 0;
        EXPECT_GT(facade()->getPickedModelPos(x1, y1, z1), 0);
        EXPECT_FLOAT_EQ(x1, x0);
        EXPECT_TRUE(facade()->canUndoEdit());
        // A new project asks whether to keep the edits first.
        bool asked = false;
        QPointer<QTimer> answer = answerNextModal(
            [](QWidget* modal) {
                for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
                    if (b->text().remove('&') == "No") {
                        b->click();
                    }
                }
            },
            &asked, 10000, "QMessageBox");
        task.open = true;
        EXPECT_TRUE(qxtest::waitFor([&] { return k.done(x0); }, 10000));
        settle();
        EXPECT_EQ(asked, std::string(k.entry) == "New Project");
        delete answer.data();
    }
}

// Undo pressed while a load runs is meant for the last change the user saw:
// once the load has ended, the step on top of the history is the load, which
// the held undo would take back unseen. It is given up and the window says
// so; the load and the move before it stay, and the next Undo takes back the
// load, the one after it the move.
TEST(MainWindowMenus, AnUndoHeldWhileATaskAddsAStepIsGivenUpAloud) {
    MainWindow* w = window();
    document(1);
    ASSERT_TRUE(facade()->movePickedModel(5.0f, 0.0f, 0.0f));
    settle();
    float x0 = 0, y0 = 0, z0 = 0;
    ASSERT_GT(facade()->getPickedModelPos(x0, y0, z0), 0);
    givenUpAfterALoad([w] { press(w, Qt::Key_Z, Qt::ControlModifier); }, "Undo");

    press(w, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(facade()->getModelCnt(), 1);
    facade()->pickAll();
    press(w, Qt::Key_Z, Qt::ControlModifier);
    settle();
    float x1 = 0, y1 = 0, z1 = 0;
    ASSERT_GT(facade()->getPickedModelPos(x1, y1, z1), 0);
    EXPECT_NEAR(x1, x0 - 5.0f, 1e-3f) << "the move before the load is still in the history";
}

// Commands for the plate as a whole pressed while a load runs are meant for
// the plate the user saw: once the load has brought its model, New Project
// (which would discard it, perhaps without a save question after a project
// load), Clear Platform (which would delete it unseen) and an extruder chosen
// for the picked supports (which would go to whatever is picked after the
// load, or silently to nothing) are given up, and the window says so.
TEST(MainWindowMenus, APlateCommandHeldWhileALoadBringsModelsIsGivenUpAloud) {
    MainWindow* w = window();
    MainContextMenu sceneMenu(w);
    SupportContextMenu supportMenu(w);
    struct Case {
        const char* name;
        const char* given;
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"New Project", "New Project", [w] { press(w, Qt::Key_N, Qt::ControlModifier); }},
        {"Clear Platform", "Clear Platform",
         [&sceneMenu] { sceneMenu.action(ctxmenu::ClearPlatform)->trigger(); }},
        {"extruder for supports", "Choose Right Extruder To Print",
         [&supportMenu] { supportMenu.rightAction()->trigger(); }},
        // In support editing Delete takes the supports picked when it runs.
        {"Delete in support editing", "Delete",
         [w] {
             UiStateMgr::instance()->setUiMode(UiModeSupport, nullptr);
             press(w, Qt::Key_Backspace, Qt::ControlModifier);
         }},
    };
    // Whatever comes second is answered so that the case ends: "No" to a save
    // question (the unsaved load would be discarded), else "OK".
    const BoxScript::Step answer = [](QWidget* box) {
        for (auto* button : box->findChildren<QAbstractButton*>()) {
            const QString text = button->text().remove(QLatin1Char('&'));
            if (text == "No") {
                button->click();
                return;
            }
        }
        BoxScript::click("OK")(box);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document(1);
        givenUpAfterALoad(c.choose, c.given, answer);
    }
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    settle();
}

// The same keys once the start has greyed their entries (a key pressed a
// moment after "abort slicing"): the key is not dropped but held in the same
// way, and carried out on the models picked at the key once the task ends.
// So is a key a busy window handles after the task has ended on its thread,
// before that end has reached the window: the entries are still grey, and the
// command runs once the end is in, without a box.
TEST(MainWindowMenus, AKeyOfAnEntryATaskGreyedIsHeldForTheTask) {
    MainWindow* w = window();
    struct Key {
        const char* entry;
        Qt::Key key;
        int modelsAfter;
        bool taskEndedOnItsThread;
    };
    for (const Key& k :
         {Key{"Delete", Qt::Key_Backspace, 1, false}, Key{"Duplicate", Qt::Key_V, 3, false},
          Key{"Delete", Qt::Key_Backspace, 1, true}, Key{"Duplicate", Qt::Key_V, 3, true}}) {
        SCOPED_TRACE(std::string(k.entry) +
                     (k.taskEndedOnItsThread ? ", the task's end on its way" : ""));
        document(2);
        ReadingTask task;
        ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
        ASSERT_TRUE(qxtest::waitFor([&] { return !entry(w->editMenu(), k.entry)->isEnabled(); }));
        if (k.taskEndedOnItsThread) {
            // The window takes nothing in while the task runs to its end.
            task.open = true;
            QElapsedTimer running;
            running.start();
            while (TaskMgr::instance()->isBusy() && running.elapsed() < 60000) {
                QThread::msleep(2);
            }
            ASSERT_FALSE(TaskMgr::instance()->isBusy()) << "the task did not end";
            press(w, k.key, Qt::ControlModifier);
        } else {
            const Box box = boxOf([&] { press(w, k.key, Qt::ControlModifier); });
            EXPECT_TRUE(box.shown) << "the key was dropped without a word";
            EXPECT_EQ(box.text, "Last task is in progress, pending...");
            EXPECT_EQ(facade()->getModelCnt(), 2);
            task.open = true;
        }
        EXPECT_TRUE(qxtest::waitFor([&] { return facade()->getModelCnt() == k.modelsAfter; }))
            << "the key was dropped";
        settle();
    }
}

// An entry that starts a task chosen twice in a row (a double click that
// reached the entry twice, a shortcut pressed twice), the second time at
// each moment a busy machine may hand it to the window: "Repair Models"
// repairs once and tells its result once, "Save Project" writes the project
// once; nothing else is asked.
TEST(MainWindowMenus, AnEntryThatStartsATaskChosenTwiceDoesItOnce) {
    MainWindow* w = window();
    QTemporaryDir dir;
    const QString holed = dir.filePath("holed.stl");
    ASSERT_TRUE(writeCubeStl(holed, true));
    struct Case {
        const char* entry;
        SecondPress second;
    };
    const Case cases[] = {
        {"Repair Models", SecondPress::BackToBack},  {"Repair Models", SecondPress::AfterStart},
        {"Repair Models", SecondPress::AfterItsEnd}, {"Save Project", SecondPress::BackToBack},
        {"Save Project", SecondPress::AfterStart},   {"Save Project", SecondPress::AfterItsEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << int(c.second));
        const bool repair = std::string(c.entry) == "Repair Models";
        document(0);
        {
            // The load's own question about the defect: left for later.
            BoxScript later({BoxScript::click("Ignore")});
            ASSERT_EQ(facade()->loadModel(holed, graph::ET_RIGHT, nullptr, nullptr), 0);
            settle();
            ASSERT_EQ(later.seen.size(), 1u);
        }
        if (repair) {
            graph::ModelPtrs models;
            facade()->getModelList(models);
            ASSERT_EQ(models.size(), 1u);
            ASSERT_TRUE(facade()->isModelError(models[0]));
        } else {
            // Saved once under a name: the entry saves without asking.
            BoxScript named(
                {BoxScript::type(QString("twice-%1.qmp").arg(int(c.second)), dir.path())});
            qxtest::TaskRecorder rec;
            entry(w->fileMenu(), "Save Project")->trigger();
            ASSERT_TRUE(rec.waitStoped(LoadDlgMgr::saveTask()));
            settle();
            ASSERT_FALSE(facade()->isProjNew());
        }
        const TaskBase& task = repair ? static_cast<const TaskBase&>(LoadDlgMgr::repairTask())
                                      : LoadDlgMgr::saveTask();
        QAction* chosen = entry(repair ? w->editMenu() : w->fileMenu(), c.entry);
        ASSERT_TRUE(chosen->isEnabled());
        // What the repair did is told once; any other box fails the case.
        BoxScript script({BoxScript::click("OK"), BoxScript::click("OK")});
        const TaskRuns runs(task);
        qxtest::TaskRecorder rec;
        chosen->trigger();
        ASSERT_TRUE(runs.reach(c.second));
        chosen->trigger();
        ASSERT_TRUE(rec.waitStoped(task));
        settle();
        QCoreApplication::processEvents();
        settle();
        EXPECT_EQ(runs.starts.load(), 1);
        std::vector<QString> texts;
        for (const SeenBox& b : script.seen) {
            texts.push_back(b.text);
        }
        EXPECT_EQ(texts, repair ? std::vector<QString>{"The model has been repaired."}
                                : std::vector<QString>{});
    }
    document(0);
}

// A job on its way to printers holds slicing back as a running task does.
TEST(MainWindowMenus, ASliceRequestWaitsForAJobBeingSentToPrinters) {
    window();
    document(1);
    comsim::SimOptions paced;
    paced.upload_rate = 64 * 1024;
    comsim::PrinterSim sim(paced);
    std::string error;
    const unsigned short port = sim.listen_tcp("127.0.0.43", 0, error);
    ASSERT_NE(port, 0) << error;
    MultiComMgr* com = MultiComMgr::instance();
    const int id = com->openConnection(QStringLiteral("127.0.0.43"), port);
    ASSERT_TRUE(qxtest::waitFor(
        [&] {
            std::vector<int> ready;
            com->getReadyConnections(ready);
            return !ready.empty() && com->dat(id).info.machineId == 34;
        },
        8000));
    QTemporaryDir dir;
    const QString job = dir.filePath("job.gcode");
    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 16000; ++i) {
        file.write("G1 X10.000 Y10.000 E0.50000\n"); // about 450 KB: seven seconds
    }
    file.close();
    MultiSendMgr* send = MultiSendMgr::instance();
    ASSERT_TRUE(send->sendMultiGcode(QList<int>{id}, job, QStringLiteral("job.gcode")));
    ASSERT_TRUE(send->isBusy());
    EXPECT_EQ(modalOf([] { emit MainWndAid::instance()->execSlice(); }),
              "QMessageBox|Information|Last task is in progress, pending...");
    // The slicing dialog follows once the job has reached the printer.
    QString opened;
    QPointer<QTimer> dialog = answerNextModal(
        [&](QWidget* modal) {
            opened = modal->metaObject()->className();
            static_cast<QDialog*>(modal)->reject();
        },
        nullptr, 60000);
    EXPECT_TRUE(qxtest::waitFor([&] { return !opened.isEmpty(); }, 60000));
    EXPECT_FALSE(send->isBusy()) << "it opened before the job had gone";
    EXPECT_TRUE(opened.startsWith("SliceDlg")) << opened.toStdString();
    delete dialog.data();
    EXPECT_TRUE(qxtest::waitFor([&] { return !send->isBusy(); }, 60000));
    com->closeConnection(id);
    EXPECT_TRUE(qxtest::waitFor([&] { return com->getConnectionCnt() == 0; }, 10000));
}
