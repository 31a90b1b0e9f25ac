// What the program builds is reachable: every dialog and window opens from a
// menu entry, a button or an event a user has (the first run's start, a
// printer found on USB, a picture named on the command line, a printer that
// goes away), started from the program's own window and never made by the
// test; and every signal of the managers that a window or panel is meant to
// follow has a receiver in the running program. The run is a first run with
// a defective model on the command line and an advertisement waiting.

#include "src/ui/app/MainWindow.h"

#include "com/sim/PrinterSim.h"
#include "printer/FirmwareUsbBus.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/OnlineFeedbackThd.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/FirmwareMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/dialogs/AdMgr.h"
#include "src/ui/dialogs/MSelectDlg.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/view/MTypeMenu.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/SliceBtn.h"
#include "support/BoxScript.h"
#include "support/CubeStl.h"
#include "support/MenuRoad.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

// A widget's own class: some dialogs add no meta-object of their own.
QString classOf(const QWidget* w) {
    const char* mangled = typeid(*w).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString out = QString::fromLatin1(status == 0 ? name : mangled);
    std::free(name);
    return out;
}

// Every dialog that shows, by class, in order.
class ShownDialogs : public QObject {
public:
    std::set<QString> classes;
    QStringList order;

    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(obj);
            if (dialog && dialog->isWindow()) {
                const QString name = classOf(dialog);
                classes.insert(name);
                order << name;
            }
        }
        return false;
    }
};

ShownDialogs& shown() {
    static ShownDialogs* filter = new ShownDialogs;
    return *filter;
}

// A mail server that only greets: the feedback form opens once it has.
class GreetingServer : public QTcpServer {
public:
    GreetingServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                s->write("220 reachability test\r\n");
                s->flush();
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }
};

// One advertisement for English readers, current now, stored where the
// program keeps the last one it downloaded.
void storeAdvertisement() {
    const QString dir = PathMgr::instance()->adDir;
    QDir().mkpath(dir);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(dir + "/a.png", "PNG"));
    const QDateTime now = QDateTime::currentDateTime();
    QFile index(dir + "/adInfo");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    index.write(QStringLiteral("[General]\nversion=2.0\nupdateTime=%1\nitemCount=1\n\n"
                               "[item0]\nid=1\nbeginTime=%2\nendTime=%3\nshowInterval=0\n"
                               "canDisable=true\nurl_en_US=https://shop.example/a\n"
                               "img_en_US=a.png\n")
                    .arg(now.toString(Qt::ISODate), now.addDays(-1).toString(Qt::ISODate),
                         now.addDays(1).toString(Qt::ISODate))
                    .toUtf8());
}

QString cubeFile(const QString& name, bool holed = false) {
    const QString path = PathMgr::instance()->appTempDir + "/" + name;
    EXPECT_TRUE(writeCubeStl(path, holed));
    return path;
}

// The program as a first run starts it: the window shown, then the files the
// command line names; the test's own printers and servers set up before.
MainWindow* window() {
    static MainWindow* made = [] {
        Application* app = ensureProgramApp();
        testmachines::add();
        app->initialize();
        qApp->installEventFilter(&shown());
        ConfigMgr* cfg = ConfigMgr::instance();
        cfg->configReset = true;
        cfg->autoCheckUpdate = false;
        // The service's one candidate refuses at once: checks end quickly.
        cfg->serverUrls = QStringList{QStringLiteral("http://127.0.0.1:9/")};
        EXPECT_TRUE(ConfigMgr::syncGeneral());
        static GreetingServer* mail = new GreetingServer;
        cfg->feedbackCfg.host = QStringLiteral("127.0.0.1");
        cfg->feedbackCfg.port = mail->serverPort();
        storeAdvertisement();
        ComConnection::setUsbApi(firmwarebus::withPrinter());
        auto* w = new MainWindow;
        w->show();
        w->loadArgFile({"Quovin3DSlicer", cubeFile("defective.stl", true)});
        return w;
    }();
    return made;
}

QString describe(QWidget* modal) {
    QString text = classOf(modal) + "|" + modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text += "|" + box->text();
    }
    return text;
}

// Closes a modal window as Cancel, No or Ignore would: a message box's
// last button, which changes nothing in the program's boxes.
void dismiss(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->buttons().value(box->buttons().size() - 1))->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}

// Runs `gesture` and waits for the modal window of `className` it brings
// (now or later, queued), hands it to `inside`, which by default closes it,
// and waits until it has closed. Any other modal window that stays up for
// three seconds is a failure: it is recorded in `strays` and closed. Whether
// the window came.
bool opens(const std::function<void()>& gesture, const char* className,
           std::function<void(QWidget*)> inside = dismiss, int ms = 30000,
           QStringList* strays = nullptr) {
    const QString name = QString::fromLatin1(className);
    const int before = shown().order.count(name);
    QPointer<QWidget> target;
    QStringList unexpected;
    QPointer<QWidget> other;
    QElapsedTimer otherSince;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == target) {
            return;
        }
        if (!target && classOf(modal) == name) {
            target = modal;
            inside(modal);
            return;
        }
        if (modal != other) {
            other = modal;
            otherSince.start();
        } else if (otherSince.elapsed() > 3000) {
            unexpected << describe(modal);
            other = nullptr;
            dismiss(modal);
        }
    });
    // Shown at least once, and closed again.
    auto over = [&] {
        if (shown().order.count(name) == before) {
            return false;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && classOf(top) == name) {
                return false;
            }
        }
        return true;
    };
    poll.start();
    gesture();
    qxtest::waitFor(over, ms);
    poll.stop();
    if (strays) {
        *strays << unexpected;
    } else {
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join("; ").toStdString();
    }
    return shown().order.count(name) > before;
}

// A menu entry chosen as a user can; the gesture of a step.
std::function<void()> entry(QMenu* menu, const char* text) {
    return [menu, text] { EXPECT_TRUE(chooseEntry(menu, text)) << text; };
}

// The multi-printer window as the screen shows it; null while it is hidden.
QDialog* shownMultiWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("MultiCtrlProDlg") && top->isVisible()) {
            return static_cast<QDialog*>(top);
        }
    }
    return nullptr;
}

// The machine chosen in the overlay's machine list, as a user does.
void chooseMachine(MainWindow* w, const QString& name) {
    Q_UNUSED(w);
    MTypeMenu* menu = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* m = qobject_cast<MTypeMenu*>(widget)) {
            menu = m;
        }
    }
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actionGroup()->actions()) {
        if (a->text() == name) {
            ASSERT_TRUE(a->isEnabled()) << name.toStdString();
            a->trigger();
        }
    }
    ASSERT_EQ(DataMgr::machine(UiStateMgr::instance()->machineId()).name, name);
}

// A printer simulator on a loopback address of its own, connected.
struct Printer {
    comsim::PrinterSim sim;
    unsigned short port = 0;
    int id = -1;

    explicit Printer(const char* address) {
        // A protocol newer than 2.0: its row offers the detail window.
        sim.update([](comsim::PrinterState& s) { s.version = "2.1"; });
        std::string error;
        port = sim.listen_tcp(address, 0, error);
        EXPECT_NE(port, 0) << error;
        id = MultiComMgr::instance()->openConnection(QString::fromLatin1(address), port);
    }
    bool ready() const {
        std::vector<int> ids;
        MultiComMgr::instance()->getReadyConnections(ids);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// How many receivers a signal of a live object has.
struct Receivers : QObject {
    static int of(const QObject* sender, const char* signal) {
        int (QObject::*count)(const char*) const = &Receivers::receivers;
        return (sender->*count)(signal);
    }
};

void settle() {
    TaskMgr::instance()->waitTask(30000);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// The first run as the user meets it: each modal window as it comes,
// answered after four seconds (time for the model's load and its question,
// were they not held back), with what else stood open meanwhile. The
// machine chosen is the one updated over USB. Once per process, whichever
// test comes first.
struct FirstRun {
    bool answered = false;
    QStringList order;
    QStringList beside;
    QString question;
};

const FirstRun& firstRun() {
    static const FirstRun run = [] {
        ensureProgramApp(); // the script needs the application; the window comes after
        FirstRun r;
        auto later = [&r](std::function<void(QWidget*)> answer) {
            return [&r, answer](QWidget* modal) {
                QTimer::singleShot(4000, modal, [&r, modal, answer] {
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                        if (top != modal && top->isVisible() && qobject_cast<QDialog*>(top)) {
                            r.beside << describe(modal) + " beside " + describe(top);
                        }
                    }
                    answer(modal);
                });
            };
        };
        BoxScript script({
            later([](QWidget* choice) {
                auto* combo = choice->findChild<ComboBox*>();
                combo->setCurrentIndex(combo->findData(testmachines::kUsbFirmware));
                for (QPushButton* b : choice->findChildren<QPushButton*>()) {
                    if (b->text() == "OK") {
                        b->click();
                    }
                }
            }),
            later([](QWidget* ad) { static_cast<QDialog*>(ad)->reject(); }),
            [&r](QWidget* box) {
                r.question = describe(box);
                BoxScript::click("Ignore")(box);
            },
        });
        window();
        r.answered = qxtest::waitFor(
            [&] { return script.done() && !QApplication::activeModalWidget(); }, 60000);
        r.order = shown().order;
        settle();
        return r;
    }();
    return run;
}

} // namespace

// A first run asks for the machine once the window is on screen; the model
// the command line named, which is defective, comes onto the chosen
// machine's plate after the choice, and its repair question waits until no
// other modal window (the choice, then the advertisement the answer lets
// start) stands open.
TEST(MainWindowReachability, TheFirstRunAsksForTheMachineBeforeTheCommandLinesQuestions) {
    const FirstRun& run = firstRun();
    EXPECT_TRUE(run.answered);
    EXPECT_EQ(run.order.mid(0, 3), QStringList({"MSelectDlg", "AdDlg", "QMessageBox"}));
    EXPECT_TRUE(run.beside.isEmpty()) << run.beside.join("; ").toStdString();
    EXPECT_EQ(run.question, "QMessageBox|" + TextMgr::get(TextId::TitleWarning) + "|" +
                                TextMgr::get(TextId::MsgErrorsOccuredModel) + "\n\n" +
                                TextMgr::get(TextId::MsgDefectiveModelName).arg("defective.stl"));
    EXPECT_EQ(UiStateMgr::instance()->machineId(), testmachines::kUsbFirmware);
    EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 1);
}

// Each dialog and window the window built, opened by what a user has. The
// table names the gesture for each; the end compares what showed with every
// dialog the window holds.
TEST(MainWindowReachability, EveryDialogAndWindowOpensFromWhatAUserHas) {
    ASSERT_TRUE(firstRun().answered);
    MainWindow* w = window();
    ASSERT_EQ(UiStateMgr::instance()->machineId(), testmachines::kUsbFirmware);
    GraphMgr::instance()->newProj();
    settle();

    struct Step {
        const char* what;
        std::function<void()> gesture;
        const char* opens;
    };
    const QString picture = PathMgr::instance()->appTempDir + "/relief.png";
    QImage relief(64, 64, QImage::Format_RGB32);
    relief.fill(Qt::gray);
    ASSERT_TRUE(relief.save(picture, "PNG"));
    const Step steps[] = {
        {"File > Model Gallery", entry(w->fileMenu(), "Model Gallery"), "ModelGalleryDlg"},
        {"File > Preferences", entry(w->fileMenu(), "Preferences"), "PrefDlg"},
        {"View > Show Steep Overhang > Set Overhang Threshold",
         entry(w->viewMenu(), "Set Overhang Threshold"), "OverhangPrefDlg"},
        {"Help > Feedback", entry(w->helpMenu(), "Feedback"), "FeedbackDlg"},
        {"Help > About", entry(w->helpMenu(), "About Quovin 3D Slicer"), "AboutDlg"},
        {"Print > Connect Machine", entry(w->printMenu(), "Connect Machine"), "ConnectMachineDlg"},
        {"a picture named on the command line",
         [w, picture] {
             w->loadArgFile({"Quovin3DSlicer", picture});
         },
         "Img2StlDlg"},
        // Shows while the printer of the current machine hangs on USB.
        {"Tools > Update Firmware", entry(w->toolsMenu(), "Update Firmware"), "FirmwareDlg"},
    };
    ASSERT_TRUE(qxtest::waitFor(
        [w] {
            for (QAction* a : w->toolsMenu()->actions()) {
                if (a->text() == "Update Firmware") {
                    return a->isVisible();
                }
            }
            return false;
        },
        15000));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(opens(step.gesture, step.opens)) << step.what;
        settle();
    }

    // Help > Check for Updates: the check ends, with no service to ask, in
    // its error box.
    QStringList strays;
    EXPECT_TRUE(opens(
        entry(w->helpMenu(), "Check for Updates"), "CheckUpdateDlg", [](QWidget*) {}, 30000,
        &strays));
    EXPECT_EQ(strays, QStringList("QMessageBox|" + TextMgr::get(TextId::TitleError) + "|" +
                                  TextMgr::get(TextId::MsgErrorOccurredWhileAccessing)));
    settle();

    // "Start Slicing" over a model opens the simple dialog; its mode button
    // the expert one.
    w->loadArgFile({"Quovin3DSlicer", cubeFile("cube.stl")});
    settle();
    const bool expertBefore = ConfigMgr::instance()->expertSliceMode;
    ConfigMgr::instance()->expertSliceMode = false;
    SliceBtn* slice = w->overlayMenu()->sliceButton();
    ASSERT_TRUE(slice->isVisible() && slice->isEnabled());
    EXPECT_TRUE(
        opens([slice] { slice->click(); }, "SliceDlgSimple",
              [](QWidget* modal) { static_cast<SliceDlgSimple*>(modal)->modeBtn()->click(); }));
    EXPECT_TRUE(opens([] {}, "SliceDlgExpert"));
    ConfigMgr::instance()->expertSliceMode = expertBefore;
    settle();

    // The board-reset machine, chosen in the overlay's machine list. It has
    // no network link, so the multi-printer window, open before, closes.
    EXPECT_TRUE(chooseEntry(w->toolsMenu(), "Multi-Machine Control"));
    EXPECT_NE(shownMultiWindow(), nullptr);
    chooseMachine(w, "Test5");
    EXPECT_EQ(shownMultiWindow(), nullptr)
        << "the multi-printer window stayed open for a machine without network";
    EXPECT_TRUE(opens(entry(w->toolsMenu(), "Reset Motherboard Completely"), "ResetPrinterDlg"));
    chooseMachine(w, "Test960");

    // Printers: three, the first current. The window of all of them, the
    // current one's dialogs, and the choice of a new current printer once
    // the current one goes.
    MultiComMgr* com = MultiComMgr::instance();
    Printer a("127.0.0.51");
    Printer b("127.0.0.52");
    Printer c("127.0.0.53");
    ASSERT_TRUE(qxtest::waitFor([&] { return a.ready() && b.ready() && c.ready(); }, 15000));
    const int current = com->getCurrentConnection();
    ASSERT_NE(current, -1);
    EXPECT_TRUE(chooseEntry(w->toolsMenu(), "Multi-Machine Control"));
    QDialog* multi = shownMultiWindow();
    ASSERT_NE(multi, nullptr) << "Tools > Multi-Machine Control showed no window";
    multi->hide();
    EXPECT_TRUE(opens(entry(w->toolsMenu(), "On Board Preferences"), "BoardPrefDlg"));
    EXPECT_TRUE(opens(entry(w->toolsMenu(), "Machine Information"), "MInfoDlg"));
    // The current printer disconnected (its row menu's "Disconnect"): two
    // remain, and the user chooses.
    EXPECT_TRUE(opens([&] { ConnectMgr::instance()->disconnect(current); }, "SetCurrentDlg"));
    settle();
    entry(w->printMenu(), "Disconnect All Connection")();
    EXPECT_TRUE(qxtest::waitFor([com] { return com->getConnectionCnt() == 0; }, 15000));

    // What the window built and no step above opened.
    struct Unreached {
        const char* className;
        const char* why;
    };
    const Unreached known[] = {
        // The built-in machine (34) hides "Control Panel", as the menu rule
        // says, and every printer this build knows reports that machine; a
        // current printer also locks the machine list to it.
        {"CtrlPanelDlg", "shown only for machines other than 5, 33 and 34"},
        // Part of the feedback form: it shows while a mail is sent
        // (FeedbackDlgTest sends one to a real mail server).
        {"FeedbackProgDlg", "the feedback form's sending progress"},
        // The expert slicing dialog's per-layer lists add a row through these
        // (their "+" buttons; SliceCfgListWgtTest drives them).
        {"AddSliceRangeCfgDlg", "a range row of an expert per-layer list"},
        {"AddSlicePointCfgDlg", "a point row of an expert per-layer list"},
        {"AddSliceRawPointCfgDlg", "a layer row of an expert per-layer list"},
    };
    std::set<QString> built;
    for (QDialog* d : w->findChildren<QDialog*>()) {
        built.insert(QString::fromLatin1(d->metaObject()->className()));
    }
    built.insert("MultiCtrlProDlg");
    built.insert("CtrlPanelDlg");
    for (const Unreached& u : known) {
        EXPECT_EQ(shown().classes.count(u.className), 0u)
            << u.className << " is reached now: take it off the list";
        built.erase(u.className);
    }
    QStringList missing;
    for (const QString& cls : built) {
        if (!shown().classes.count(cls)) {
            missing << cls;
        }
    }
    EXPECT_TRUE(missing.isEmpty())
        << "built and never opened: " << missing.join(", ").toStdString();
}

// Every public signal of the managers that the program's windows and panels
// are meant to follow has a receiver in the running program: with a printer
// connected, its row in the multi-printer window and that row's detail window
// opened once. The signals no window follows are listed as such.
TEST(MainWindowReachability, EverySignalAWindowFollowsHasAReceiver) {
    ASSERT_TRUE(firstRun().answered);
    MainWindow* w = window();
    MultiComMgr* com = MultiComMgr::instance();
    Printer printer("127.0.0.54");
    ASSERT_TRUE(qxtest::waitFor([&] { return printer.ready(); }, 15000));
    ASSERT_TRUE(chooseEntry(w->toolsMenu(), "Multi-Machine Control"));
    MMachineItem* row = nullptr;
    ASSERT_TRUE(qxtest::waitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                for (MMachineItem* item : top->findChildren<MMachineItem*>()) {
                    if (item->m_connId == printer.id && item->detailsButton()->isEnabled()) {
                        row = item;
                    }
                }
            }
            return row != nullptr;
        },
        15000));
    EXPECT_TRUE(opens([row] { row->detailsButton()->click(); }, "MachineDetailDlg"));

    struct Row {
        const QObject* sender;
        const char* signal;
    };
    const GraphMgr* g = GraphMgr::instance();
    const TaskMgr* t = TaskMgr::instance();
    const MultiSendMgr* send = MultiSendMgr::instance();
    const FirmwareMgr* firmware = FirmwareMgr::instance();
    const UiStateMgr* ui = UiStateMgr::instance();
    const Row followed[] = {
        {g, SIGNAL(sceneUpdated())},
        {g, SIGNAL(projEdited())},
        {g, SIGNAL(projStateUpdated())},
        {g, SIGNAL(projLoaded())},
        {g, SIGNAL(modelCntChanged())},
        {g, SIGNAL(modelLoaded(graph::ModelPtrs))},
        {g, SIGNAL(modelRepaired())},
        {g, SIGNAL(modelSplited(graph::ModelPtrs, graph::ModelPtrs))},
        {g, SIGNAL(pickedModelChanged())},
        {g, SIGNAL(pickedModelMoved())},
        {g, SIGNAL(pickedModelRotated())},
        {g, SIGNAL(pickedModelScaled())},
        {g, SIGNAL(pickedSupportChanged())},
        {g, SIGNAL(cutPosChanged())},
        {g, SIGNAL(cutPartsKeptInPlace())},
        {g, SIGNAL(copiesBeyondPlate(int, int))},
        {g, SIGNAL(modelsBeyondPlate(int, int))},
        {g, SIGNAL(frameModeChanged())},
        {g, SIGNAL(gcodeLoaded())},
        {g, SIGNAL(gcodeRenderModeChanged(graph::GcodeRenderMode))},
        {g, SIGNAL(currentGcodeChanged())},
        {g, SIGNAL(undoRedoEdit())},
        {t, SIGNAL(taskStarted(TaskBase*))},
        {t, SIGNAL(taskUpdated(TaskBase*, TaskStatus))},
        {t, SIGNAL(taskErrored(TaskBase*, TaskError))},
        {t, SIGNAL(taskFinished(TaskBase*))},
        {t, SIGNAL(taskStoped(TaskBase*))},
        {com, SIGNAL(connectFinished(int, bool, bool))},
        {com, SIGNAL(connectionError(int, QString))},
        {com, SIGNAL(connectStateChanged(int, bool))},
        {com, SIGNAL(currentConnectionChanged(int))},
        {com, SIGNAL(disconnectFinished(int))},
        {com, SIGNAL(continePrintDone(int, ComRet))},
        {com, SIGNAL(pausePrintDone(int, ComRet))},
        {com, SIGNAL(getFileListDone(int, ComFileList))},
        {com, SIGNAL(getFileInfoDone(int, ComFileInfo))},
        {com, SIGNAL(sendGcodeDone(int, ComSendRet))},
        {com, SIGNAL(datExtruderDistUpdated(int))},
        {com, SIGNAL(datInfoUpdated(int))},
        {com, SIGNAL(datPrintInfoUpdated(int))},
        {com, SIGNAL(datStatusUpdated(int))},
        {com, SIGNAL(datTempUpdated(int))},
        {com, SIGNAL(datInfoUpdatedCurrent())},
        {com, SIGNAL(datPosUpdatedCurrent())},
        {com, SIGNAL(datStatusUpdatedCurrent())},
        {com, SIGNAL(datTempUpdatedCurrent())},
        {send, SIGNAL(sendMultiGcodeStart())},
        {send, SIGNAL(sendMultiGcodeDone(MultiCmdExecInfo))},
        {send, SIGNAL(sendPrecentChanged(int, int, float))},
        {firmware, SIGNAL(machineDetectFinished(int, bool))},
        {firmware, SIGNAL(firmwareDownloaded())},
        {ui, SIGNAL(fontSizeChanged(int, QObject*))},
        {ui, SIGNAL(uiThemeTypeChanged(int, QObject*))},
        {ui, SIGNAL(machineIdChanged(int, int, QObject*))},
        {ui, SIGNAL(nozzleSizeChanged(float, QObject*))},
        {ui, SIGNAL(modelEditModeChanged(int, QObject*))},
        {ui, SIGNAL(supportEditModeChanged(int, QObject*))},
        {ui, SIGNAL(uiModeChanged(int, int, QObject*))},
    };
    for (const Row& r : followed) {
        EXPECT_GT(Receivers::of(r.sender, r.signal), 0)
            << r.sender->metaObject()->className() << "::" << r.signal + 1;
    }

    // What no window follows: the printer windows read the results of these
    // commands from the polled state (a row, the control panel); the rotate,
    // cut and wiping-tower panels read their modes when they act.
    const Row unfollowed[] = {
        {ui, SIGNAL(modelRotateModeChanged(int, QObject*))},
        {ui, SIGNAL(modelCutModeChanged(int, QObject*))},
        {ui, SIGNAL(cutKeepPartsPosChanged(bool, QObject*))},
        {ui, SIGNAL(primeTowerEditModeChanged(int, QObject*))},
        {t, SIGNAL(taskAborted(TaskBase*))},
        {com, SIGNAL(abortPrintDone(int, ComRet))},
        {com, SIGNAL(datPosUpdated(int))},
        {com, SIGNAL(datExtruderDistUpdatedCurrent())},
        {com, SIGNAL(datPrintInfoUpdatedCurrent())},
    };
    for (const Row& r : unfollowed) {
        EXPECT_EQ(Receivers::of(r.sender, r.signal), 0)
            << r.sender->metaObject()->className() << "::" << r.signal + 1
            << " has a receiver now: move it to the followed ones";
    }

    // The advertisement thread and the configuration announce nothing: the
    // thread shows its dialog itself, the configuration is read when used. A
    // signal added to either needs its receiver, and a row above.
    const QMetaObject* ad = AdMgr::instance()->metaObject();
    QStringList adSignals;
    for (int i = ad->methodOffset(); i < ad->methodCount(); ++i) {
        if (ad->method(i).methodType() == QMetaMethod::Signal) {
            adSignals << QString::fromLatin1(ad->method(i).methodSignature());
        }
    }
    EXPECT_TRUE(adSignals.isEmpty()) << adSignals.join(", ").toStdString();
    static_assert(!std::is_base_of<QObject, ConfigMgr>::value,
                  "the configuration's signals need rows in the table above");

    // The usage report has no owner on purpose: nothing in the program
    // starts one.
    EXPECT_TRUE(qApp->findChildren<OnlineFeedbackThd*>().isEmpty());
    EXPECT_TRUE(w->findChildren<OnlineFeedbackThd*>().isEmpty());

    ConnectMgr::instance()->disconnectAll();
    EXPECT_TRUE(qxtest::waitFor([com] { return com->getConnectionCnt() == 0; }, 15000));
}
