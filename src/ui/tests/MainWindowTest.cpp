#include "src/ui/app/MainWindow.h"

#include "ThreeMfFixtures.h"
#include "graph/src/CutPlaneType.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/Project.h"
#include "graph/src/ProjectManager.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/UrlMgr.h"
#include "src/back/tests/support/SceneRender.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/RecentFileMenu.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/FocusRing.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SliceDlgExpert.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/view/CutDlgAid.h"
#include "src/ui/view/GCtrlWgt.h"
#include "src/ui/view/MainContextMenu.h"
#include "src/ui/view/MainSideMenu.h"
#include "src/ui/view/ModelBtnWgt.h"
#include "src/ui/view/ModelListWgt.h"
#include "src/ui/view/MoveDlg.h"
#include "src/ui/view/OverlayIconBtn.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/PrintModeWgt.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SliceBtn.h"
#include "src/ui/view/SupportDlg.h"
#include "support/BoxScript.h"
#include "support/CaseStart.h"
#include "support/CubeStl.h"
#include "support/GuiWatchdog.h"
#include "support/HeldSlicer.h"
#include "support/TStl.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/src/SupportParam.h"

#include "com/sim/PrinterSim.h"
#include "com/src/ComSocket.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/StlParser.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <utility>
#include <vector>

// The window is the program's one, and its close ends the task thread for
// good; the tests share one window and the close comes last.

namespace {

using qxtest::waitFor;

// Runs until the test opens its gate; cannot be aborted, as a load cannot.
class GateTask : public TaskBase {
public:
    std::atomic<bool> open{false};
    std::atomic<bool> done{false};
    QString description() const override { return QStringLiteral("gate"); }
    void run() override {
        while (!open) {
            QThread::msleep(2);
        }
        QThread::msleep(100); // a last write after the gate, as a save's end
        done = true;
    }
};

class FailingTask : public TaskBase {
public:
    QString description() const override { return QStringLiteral("failing"); }
    void run() override { emit errored(TaskError{TaskError::LoadFile, QStringLiteral("Broken.")}); }
};

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

struct Box {
    bool seen = false;
    QString title;
    QString text;
};

// The next modal box, answered at once, while `action` runs (and, for boxes
// that come later, while events are processed for up to `waitMs`). A watch
// with a wait ends with it: left running, it would answer the next test's box.
Box nextBox(const std::function<void()>& action, int waitMs = 0) {
    auto box = std::make_shared<Box>();
    const QPointer<QTimer> watch = answerNextModal(
        [box](QWidget* w) {
            box->title = w->windowTitle();
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                box->text = m->text();
            }
            static_cast<QDialog*>(w)->done(0);
        },
        &box->seen, std::max(waitMs, 1000));
    action();
    QElapsedTimer timer;
    timer.start();
    while (!box->seen && timer.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (waitMs > 0) {
        delete watch.data();
    }
    return *box;
}

// A cube file in the test's temporary folder.
QString cubeFile(const QString& name) {
    const QString path = PathMgr::instance()->appTempDir + "/" + name;
    EXPECT_TRUE(writeCubeStl(path));
    return path;
}

// Waits for the task thread and the results it queued for the window: until
// the thread is idle once the window has taken in what it queued (a result
// may start the next task).
void settle() {
    TaskMgr* tasks = TaskMgr::instance();
    const bool idle = waitFor(
        [tasks] {
            if (tasks->isBusy()) {
                return false;
            }
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
            }
            return !tasks->isBusy();
        },
        180000);
    EXPECT_TRUE(idle) << "the task thread did not come to rest";
}

// The bytes of the file at `path`; none when it cannot be read.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new project of one cube, loaded as the window loads a file and saved
// under `name` in the test's temporary folder: the project's path, empty
// when it could not be saved.
QString savedCubeProject(MainWindow* w, const QString& cube, const QString& name) {
    GraphMgr* g = GraphMgr::instance();
    g->newProj();
    w->loadArgFile({"Quovin3DSlicer", cubeFile(cube)});
    settle();
    const QString project = PathMgr::instance()->appTempDir + "/" + name;
    QFile::remove(project);
    const bool saved = g->saveProj(project, QImage(), nullptr, nullptr);
    settle();
    return saved ? project : QString();
}

// Waits until the window system has answered every request made so far (a
// round trip to it, its answers handled) and `done` holds.
bool settledWindow(
    const std::function<bool()>& done = [] { return true; }, int ms = 20000) {
    return waitFor(
        [&done] {
            QGuiApplication::sync();
            return done();
        },
        ms);
}

// Clicks the button with `text` of the next modal box; tells whether one came.
// The box comes when the caller's call gets to it, on a busy machine many
// seconds later: the watch lasts until the caller drops the answer (or a
// minute), so a box that never came cannot be answered by a later watch.
std::shared_ptr<bool> clickInNextBox(const QString& text) {
    auto seen = std::make_shared<bool>(false);
    const QPointer<QTimer> watch = answerNextModal(
        [seen, text](QWidget* w) {
            // The button's text without its accelerator mark.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (QString(b->text()).remove(QLatin1Char('&')) == text) {
                    *seen = true;
                    b->click();
                    return;
                }
            }
            static_cast<QDialog*>(w)->done(0);
        },
        nullptr, 60000);
    return std::shared_ptr<bool>(seen.get(), [seen, watch](bool*) { delete watch.data(); });
}

// What the window started with; every case starts from it again.
struct Start {
    QRect geometry;
    FontSize font = FontMiddle;
    UiThemeType theme = ThemeLight;
};

Start& started() {
    static Start start;
    return start;
}

// The program's window, made and shown on first use.
MainWindow* window() {
    static MainWindow* made = [] {
        ensureProgramApp()->initialize();
        // A user who left the view orthographic with outlines shown.
        ConfigMgr* cfg = ConfigMgr::instance();
        cfg->orthographicView = true;
        cfg->showOutline = true;
        cfg->windowRect = QRect(40, 80, 1220, 900);
        // A returning user: no machine choice at the first show.
        cfg->configReset = false;
        auto* w = new MainWindow;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        settledWindow();
        UiStateMgr* ui = UiStateMgr::instance();
        started() = {w->geometry(), ui->fontSize(), ui->uiThemeType()};
        return w;
    }();
    return made;
}

QAction* actionNamed(const QString& text) {
    for (QAction* a : window()->findChildren<QAction*>()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// Makes the settings file a folder while it lives, so that no write can
// replace it - even for root, whom a read-only mode would not stop - and puts
// the file back as it ends.
class UnwritableSettings {
public:
    UnwritableSettings() : path(PathMgr::instance()->userDir + "/config") {
        QFile::remove(path + ".kept");
        kept = QFile::rename(path, path + ".kept");
        made = QDir().mkdir(path);
    }
    ~UnwritableSettings() {
        QDir(path).removeRecursively();
        if (kept) {
            QFile::rename(path + ".kept", path);
        }
    }
    UnwritableSettings(const UnwritableSettings&) = delete;
    UnwritableSettings& operator=(const UnwritableSettings&) = delete;

    const QString path;
    bool kept = false;
    bool made = false;
};

// The message box on screen, if any.
QMessageBox* shownMessageBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Sets the steep-overhang angle through the window's own dialog and its OK.
void setOverhangAngle(MainWindow* w, double angle) {
    bool seen = false;
    answerNextModal(
        [angle](QWidget* dlg) {
            auto* box = dlg->findChild<QDoubleSpinBox*>();
            if (!box) {
                ADD_FAILURE() << "not the overhang dialog: " << dlg->metaObject()->className();
                static_cast<QDialog*>(dlg)->done(0);
                return;
            }
            box->setValue(angle);
            for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
                if (b->text() == TextMgr::get(TextId::ToolOK)) {
                    b->click();
                    return;
                }
            }
        },
        &seen);
    w->menuEntry(TextId::MenuSetOverhangThreshold)->trigger();
    EXPECT_TRUE(seen);
}

// `count` printers on loopback ports of their own that take upload data at
// 100 KiB/s, connected through the printer manager; their ids once all are
// ready, none when a printer could not be served or connected.
std::vector<int> connectPrinters(std::vector<std::unique_ptr<comsim::PrinterSim>>& sims,
                                 int count) {
    MultiComMgr* printers = MultiComMgr::instance();
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        comsim::SimOptions options;
        options.temp_rate = 0;
        options.print_rate = 0;
        options.upload_rate = 100 * 1024;
        sims.push_back(std::make_unique<comsim::PrinterSim>(options));
        std::string error;
        const unsigned short port = sims.back()->listen_tcp("127.0.0.1", 0, error);
        if (port == 0) {
            ADD_FAILURE() << error;
            return {};
        }
        ids.push_back(printers->openConnection("127.0.0.1", port));
    }
    const bool ready = waitFor(
        [&] {
            std::vector<int> r;
            printers->getReadyConnections(r);
            return std::all_of(ids.begin(), ids.end(),
                               [&](int id) { return std::count(r.begin(), r.end(), id) == 1; });
        },
        20000);
    return ready ? ids : std::vector<int>();
}

// A job of `kib` KiB in the test's temporary folder; empty when it could not
// be written.
QString jobFile(const QString& name, int kib) {
    const QString path = PathMgr::instance()->appTempDir + "/" + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(kib * 1024, 'G')) != kib * 1024) {
        return QString();
    }
    return path;
}

// The close ends the task thread for good: one close per process. CTest runs
// each close case (named "Close...") in a process of its own and the other
// cases together in one; a run of the whole program closes once.
bool takeTheClose() {
    static bool taken = false;
    const bool first = !taken;
    taken = true;
    return first;
}

// Closes a menu or modal window an earlier case left open; whether none is.
bool closeLeftovers() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return false;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return false;
    }
    return true;
}

// A point of the 3-D view's viewport that no control over the view covers
// (the plate's centre, the project being empty), in the viewport.
QPoint emptyViewPoint(MainWindow* w) {
    QWidget* viewport = w->view()->viewport();
    QGraphicsProxyWidget* proxy = w->overlay()->graphicsProxyWidget();
    for (const QPointF share : {QPointF(0.5, 0.5), QPointF(0.5, 0.7), QPointF(0.4, 0.4)}) {
        const QPoint at(int(viewport->width() * share.x()), int(viewport->height() * share.y()));
        const QPoint onOverlay = proxy->mapFromScene(w->view()->mapToScene(at)).toPoint();
        if (!w->overlay()->childAt(onOverlay)) {
            return at;
        }
    }
    ADD_FAILURE() << "no free place in the view";
    return QPoint(viewport->width() / 2, viewport->height() / 2);
}

// The window as every case finds it, whatever the case before left: no task
// running and its results taken in, no answer of an earlier case waiting and
// no menu or dialog open, an empty untitled project in the model mode with
// the simple slicing dialog, the theme, font and place the window started
// with, and the window active with the keyboard in the 3-D view, clicked
// into where it is empty: no control over the view focused and no ring
// shown.
MainWindow* readyWindow() {
    MainWindow* w = window();
    stopModalWatches();
    EXPECT_TRUE(waitFor([] { return closeLeftovers() && !TaskMgr::instance()->isBusy(); }, 180000))
        << "a task or a window of an earlier case stayed";
    settle();
    ConfigMgr::instance()->expertSliceMode = false;
    UiStateMgr* ui = UiStateMgr::instance();
    if (ui->uiMode() != UiModeModel) {
        ui->setUiMode(UiModeModel, nullptr);
    }
    if (ui->uiThemeType() != started().theme) {
        ui->setUiThemeType(started().theme, nullptr);
    }
    if (ui->fontSize() != started().font) {
        ui->setFontSize(started().font, nullptr);
    }
    GraphMgr::instance()->newProj();
    settle();
    if (!w->isVisible()) {
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    if (w->windowState() != Qt::WindowNoState) {
        w->showNormal();
    }
    if (w->geometry() != started().geometry) {
        w->setGeometry(started().geometry);
    }
    EXPECT_TRUE(settledWindow([w] { return w->geometry() == started().geometry; }))
        << "the window did not come back to where it started";
    // The model list closed, as its button closes it: open, it takes the
    // focus whenever the models change.
    ModelBtnWgt* models = w->overlayMenu()->modelButton();
    if (models->listWidget() && models->listWidget()->isVisible()) {
        QTest::mouseClick(models->button(), Qt::LeftButton);
        EXPECT_TRUE(waitFor([models] { return !models->listWidget()->isVisible(); }))
            << "the model list stayed open";
    }
    EXPECT_TRUE(activateSettled(w));
    QTest::mouseClick(w->view()->viewport(), Qt::LeftButton, Qt::NoModifier, emptyViewPoint(w));
    const QWidget* control = w->overlayMenu()->focusWidget();
    EXPECT_TRUE(waitFor([&] {
        return QApplication::activeWindow() == w && w->view()->hasFocus() &&
               !(control && control->hasFocus()) && !FocusRing::ringed();
    })) << "the click into the view left "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "no widget")
        << " focused, ring around "
        << (FocusRing::ringed() ? FocusRing::ringed()->metaObject()->className() : "none");
    return w;
}

} // namespace

TEST(MainWindow, StartsWithTheStoredViewSettingsCheckedAndApplied) {
    MainWindow* w = readyWindow();
    ASSERT_NE(actionNamed("Orthographic"), nullptr);
    EXPECT_TRUE(actionNamed("Orthographic")->isChecked());
    EXPECT_FALSE(actionNamed("Perspective")->isChecked());
    EXPECT_TRUE(actionNamed("Show Model Outline")->isChecked());
    EXPECT_FALSE(actionNamed("Show Model Slice Outline")->isChecked());
    // Applied: the scene draws differently once switched to perspective, and
    // as at start once switched back.
    static_cast<QGLWidget*>(w->view()->viewport())->makeCurrent();
    const QImage atStart = renderScene(320, 240);
    GraphMgr::instance()->setProjectionMode(graph::ProjectionMode(0));
    const QImage perspective = renderScene(320, 240);
    GraphMgr::instance()->setProjectionMode(graph::ProjectionMode(1));
    EXPECT_FALSE(sameImage(atStart, perspective));
    EXPECT_TRUE(sameImage(atStart, renderScene(320, 240)));
    // Where the window first showed, which the cases before may have changed.
    EXPECT_EQ(started().geometry, QRect(40, 80, 1220, 900));
    EXPECT_EQ(MainWndAid::instance()->mainWnd, w);
}

TEST(MainWindow, TitleNamesTheUnmodifiedProjectAndTheMenuBarHasSixMenus) {
    MainWindow* w = readyWindow();
    EXPECT_EQ(w->windowTitle(), "Quovin 3D Slicer - untitled.qmp");
    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) {
        titles << a->text();
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Print", "&View", "&Tools", "&Help"}));
}

TEST(MainWindow, TheOverlayLiesInTheViewsSceneAndFollowsItsSize) {
    MainWindow* w = readyWindow();
    ASSERT_NE(w->overlay()->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(w->overlay()->graphicsProxyWidget()->scene(), w->view()->scene());
    EXPECT_EQ(w->centralWidget(), w->view());
    for (QSize size : {QSize(1700, 1000), QSize(1250, 850)}) {
        w->resize(size);
        // Laid out anew: the view fills the window's width and reaches its
        // bottom.
        ASSERT_TRUE(settledWindow([&] {
            return w->size() == size && w->view()->width() == size.width() &&
                   w->view()->geometry().bottom() == size.height() - 1;
        })) << w->width()
            << "x" << w->height();
        EXPECT_EQ(w->overlay()->size(), w->view()->rect().size());
        EXPECT_LT(w->view()->height(), size.height()); // the menu bar takes its share
    }
}

// The minimum size follows the font size as far as the screen holds it; a
// window that grows with it from its top left corner comes back onto its
// screen whole.
TEST(MainWindow, TheMinimumSizeFollowsTheFontSizeWithinTheScreen) {
    MainWindow* w = readyWindow();
    const QRect screen = w->screen()->availableGeometry();
    const struct {
        FontSize font;
        QSize minimum;
    } cases[] = {{FontLarge, {1680, 960}}, {FontMiddle, {1200, 800}}, {FontSmall, {1080, 690}}};
    for (const auto& c : cases) {
        // Placed; as small as the font before allows.
        const QRect placed(screen.left() + 200, screen.top() + 50, 1080, 690);
        w->setGeometry(placed);
        ASSERT_TRUE(settledWindow([&] { return w->geometry().topLeft() == placed.topLeft(); }));
        UiStateMgr::instance()->setFontSize(c.font, nullptr);
        settledWindow();
        EXPECT_EQ(w->minimumSize(), c.minimum.boundedTo(screen.size())) << c.font;
        EXPECT_TRUE(screen.contains(w->frameGeometry()))
            << c.font << ": " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
    }
}

// A larger font's minimum grows the window; going back to a smaller font
// gives back the size the user had, unless the user has sized it since.
TEST(MainWindow, ASmallerFontGivesBackTheSizeALargerOneGrew) {
    MainWindow* w = readyWindow();
    const QRect screen = w->screen()->availableGeometry();
    UiStateMgr* ui = UiStateMgr::instance();
    auto setFont = [&](FontSize font) {
        ui->setFontSize(font, nullptr);
        settledWindow();
    };
    setFont(FontSmall);
    const QSize own(1100, 700);
    w->setGeometry(screen.left() + 10, screen.top() + 10, own.width(), own.height());
    settledWindow([&] { return w->size() == own; });
    ASSERT_EQ(w->size(), own);
    const QSize large = QSize(1680, 960).boundedTo(screen.size());
    const struct {
        FontSize font;
        QSize size;
    } steps[] = {{FontLarge, large}, {FontSmall, own},          {FontMiddle, {1200, 800}},
                 {FontLarge, large}, {FontMiddle, {1200, 800}}, {FontSmall, own}};
    for (const auto& step : steps) {
        setFont(step.font);
        EXPECT_EQ(w->size(), step.size) << step.font;
    }
    // Sized by the user in between: the user's size stands.
    setFont(FontLarge);
    const QSize user = large + QSize(0, 30);
    ASSERT_LE(user.height(), screen.height());
    w->resize(user);
    settledWindow([&] { return w->size() == user; });
    ASSERT_EQ(w->size(), user);
    setFont(FontSmall);
    EXPECT_EQ(w->size(), user);
    // Grown while maximised: the window comes back at its own size grown to
    // the larger font's minimum, and a smaller font gives that growth back.
    w->resize(own);
    settledWindow([&] { return w->size() == own; });
    ASSERT_EQ(w->size(), own);
    w->showMaximized();
    settledWindow([&] { return w->isMaximized(); });
    setFont(FontLarge);
    w->showNormal();
    settledWindow([&] { return !w->isMaximized(); });
    ASSERT_EQ(w->size(), large) << "back from maximised at the larger font's minimum";
    setFont(FontMiddle);
    EXPECT_EQ(w->size(), QSize(1200, 800));
    setFont(FontSmall);
    EXPECT_EQ(w->size(), own);
}

// A slice request opens the dialog the configuration's mode names; each
// dialog's mode button closes it and opens the other once it has closed, and
// the mode follows. The expert dialog leaves the side menu at the window's
// right edge in sight on both roads to it.
TEST(MainWindow, ASliceRequestOpensTheDialogOfTheModeOrTellsThatATaskRuns) {
    MainWindow* w = readyWindow();
    const QWidget* side = w->overlayMenu()->panel(overlay::SideMenu);
    ASSERT_TRUE(side->isVisible());
    const QRect sideMenu(side->mapToGlobal(QPoint(0, 0)), side->size());
    QRect switchedTo;
    QRect openedDirectly;
    SliceDlgSimple* simple = w->sliceDlgSimple();
    SliceDlgExpert* expert = w->sliceDlgExpert();
    ASSERT_NE(simple, nullptr);
    ASSERT_NE(expert, nullptr);
    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->expertSliceMode = false;
    std::vector<QWidget*> opened;
    bool simpleShownWithExpert = true;
    bool expertFlag = false;
    answerNextModal([&](QWidget* first) {
        opened.push_back(first);
        answerNextModal(
            [&](QWidget* second) {
                opened.push_back(second);
                simpleShownWithExpert = simple->isVisible();
                expertFlag = cfg->expertSliceMode;
                switchedTo = second->frameGeometry();
                answerNextModal(
                    [&](QWidget* third) {
                        opened.push_back(third);
                        static_cast<QDialog*>(third)->reject();
                    },
                    nullptr, 60000, "SliceDlgSimple");
                expert->modeBtn()->click();
            },
            nullptr, 60000, "SliceDlgExpert");
        simple->modeBtn()->click();
    });
    emit MainWndAid::instance()->execSlice();
    waitFor([&] { return opened.size() >= 3; }, 60000);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], simple);
    EXPECT_EQ(opened[1], expert);
    EXPECT_EQ(opened[2], simple);
    EXPECT_FALSE(simpleShownWithExpert);
    EXPECT_TRUE(expertFlag);
    EXPECT_FALSE(cfg->expertSliceMode);
    EXPECT_FALSE(expert->isVisible());

    cfg->expertSliceMode = true;
    QWidget* direct = nullptr;
    answerNextModal([&](QWidget* modal) {
        direct = modal;
        openedDirectly = modal->frameGeometry();
        static_cast<QDialog*>(modal)->reject();
    });
    emit MainWndAid::instance()->execSlice();
    cfg->expertSliceMode = false;
    EXPECT_EQ(direct, expert);
    for (const QRect& frame : {switchedTo, openedDirectly}) {
        EXPECT_TRUE(frame.isValid());
        EXPECT_FALSE(frame.intersects(sideMenu))
            << frame.x() << "+" << frame.width() << " reaches the side menu at " << sideMenu.x();
    }

    static GateTask gate; // the task thread may hold it after the case
    gate.open = false;    // shut again for a repeated run
    gate.done = false;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&gate));
    Box busy = nextBox([] { emit MainWndAid::instance()->execSlice(); });
    EXPECT_TRUE(busy.seen);
    EXPECT_EQ(busy.title, "Information");
    EXPECT_EQ(busy.text, "Last task is in progress, pending...");
    // Pending: the dialog of the mode opens once the task has ended.
    QWidget* afterTask = nullptr;
    const QPointer<QTimer> watch = answerNextModal(
        [&](QWidget* modal) {
            afterTask = modal;
            static_cast<QDialog*>(modal)->reject();
        },
        nullptr, 20000);
    QCoreApplication::processEvents();
    EXPECT_EQ(afterTask, nullptr) << "opened while the task ran";
    gate.open = true;
    TaskMgr::instance()->waitTask(5000);
    EXPECT_TRUE(qxtest::waitFor([&] { return afterTask != nullptr; }, 20000));
    EXPECT_EQ(afterTask, simple);
    delete watch.data();
}

TEST(MainWindow, ATaskErrorIsShownOnceInACriticalBox) {
    readyWindow();
    static FailingTask failing;
    Box first = nextBox([] { ASSERT_TRUE(TaskMgr::instance()->doTask(&failing)); }, 60000);
    EXPECT_TRUE(first.seen);
    EXPECT_EQ(first.title, "Error");
    EXPECT_EQ(first.text, "Broken.");
    Box second = nextBox([] {}, 500);
    EXPECT_FALSE(second.seen) << second.text.toStdString();
}

// The page opens in the desktop's browser; the address is a setting.
TEST(MainWindow, ContactUsOpensTheConfiguredSupportPage) {
    readyWindow();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QAction* contact = actionNamed("Contact Us");
    ASSERT_NE(contact, nullptr);
    EXPECT_TRUE(contact->isVisible());
    contact->trigger();
    ConfigMgr::instance()->supportPage = "https://help.quovin3d.example/contact";
    contact->trigger();
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(catcher.opened, QStringList({"https://www.quovin3d.example",
                                           "https://help.quovin3d.example/contact"}));

    // A desktop where no web browser can be started: the user is told, as
    // the About dialog's link tells him, instead of nothing happening. No
    // program on the path and none named opens the page here.
    QTemporaryDir noPrograms;
    const QByteArray names[] = {"PATH", "BROWSER", "DEFAULT_BROWSER"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = qgetenv(names[i]);
        qunsetenv(names[i]);
    }
    qputenv("PATH", QFile::encodeName(noPrograms.path()));
    const Box box = nextBox([&] { contact->trigger(); });
    for (int i = 0; i < 3; ++i) {
        if (!saved[i].isNull()) {
            qputenv(names[i], saved[i]);
        }
    }
    EXPECT_TRUE(box.seen) << "nothing said";
    EXPECT_EQ(box.title, "Warning");
    EXPECT_EQ(box.text, "The web page https://help.quovin3d.example/contact could not be opened: "
                        "no web browser could be started.");
    ConfigMgr::instance()->supportPage = "https://www.quovin3d.example";
}

// A slice the engine refuses: the error box says that slicing failed and,
// on the line under it, the engine's own reason, which the log has too.
TEST(MainWindow, AFailedSliceShowsTheEnginesReasonUnderTheMessage) {
    MainWindow* w = readyWindow();
    const QString engine = PathMgr::instance()->appTempDir + "/refusing-engine.sh";
    QFile script(engine);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"[ERROR] Trying to retrieve setting with no value given: "
                 "'brim_gap'\" >&2\nexit 1\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    qputenv("QXSLICER_ENGINE", QFile::encodeName(engine));
    ConfigMgr::instance()->expertSliceMode = false;
    w->loadArgFile({"Quovin3DSlicer", cubeFile("refused.stl")});
    settle();

    std::string log;
    qxmesh::setLogSink([](qxmesh::LogLevel, const char* text,
                          void* user) { *static_cast<std::string*>(user) += text; },
                       &log);
    BoxScript boxes({[](QWidget* dialog) {
                         auto* simple = qobject_cast<SliceDlgSimple*>(dialog);
                         ASSERT_NE(simple, nullptr);
                         QMetaObject::invokeMethod(simple->sliceBtn(), "click",
                                                   Qt::QueuedConnection);
                     },
                     BoxScript::click("OK")});
    QTest::mouseClick(w->overlayMenu()->sliceButton(), Qt::LeftButton);
    waitFor([&] { return boxes.done(); }, 180000);
    settle();
    qxmesh::setLogSink(nullptr, nullptr);
    qunsetenv("QXSLICER_ENGINE");

    ASSERT_TRUE(boxes.done());
    const SeenBox& error = boxes.seen.back();
    EXPECT_EQ(error.title, "Error");
    const QString reason = QStringLiteral(
        "the slicing engine failed: Trying to retrieve setting with no value given: 'brim_gap'");
    EXPECT_EQ(error.text, "Something went wrong during slicing!\nReason: " + reason);
    EXPECT_NE(log.find("qxslicer: " + reason.toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find("Slicing failed: Unknown Fail: " + reason.toStdString()), std::string::npos)
        << log;
}

namespace {

// Where a widget of the panels over the 3-D view lies in the view's viewport.
QPoint inViewport(MainWindow* w, QWidget* widget, QPoint at) {
    QGraphicsProxyWidget* proxy = w->overlay()->graphicsProxyWidget();
    EXPECT_NE(proxy, nullptr);
    const QPointF scene = proxy->mapToScene(widget->mapTo(w->overlay(), at));
    return w->view()->mapFromScene(scene);
}

// A click as the user's: through the view, its scene and the panel's proxy.
void clickInView(MainWindow* w, QWidget* widget) {
    QTest::mouseClick(w->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      inViewport(w, widget, widget->rect().center()));
}

// How many pixels the button's icon shows against the button: its picture
// with the icon and with a clear one of the same size in its place, counting
// what the icon changes clearly (a white icon on the white button of the dark
// theme changes nothing).
int iconPixelsShown(QAbstractButton* button) {
    const QImage with = button->grab().toImage();
    const QIcon icon = button->icon();
    QPixmap clear(icon.actualSize(button->iconSize()));
    clear.fill(Qt::transparent);
    button->setIcon(QIcon(clear));
    const QImage without = button->grab().toImage();
    button->setIcon(icon);
    int shown = 0;
    for (int y = 0; y < std::min(with.height(), without.height()); ++y) {
        for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
            const QColor a = with.pixelColor(x, y);
            const QColor b = without.pixelColor(x, y);
            const int change =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
            shown += change > 40;
        }
    }
    return shown;
}

} // namespace

// The G-code bar over the view after a slice, in the dark theme: an aborted
// slice leaves "Start Slicing" and "Slice Preview" with their icons, also
// once the pointer has passed over them; and a question about a slice that
// ends by itself stays for the user, the bar turning back as after any slice.
TEST(MainWindow, TheSliceBarKeepsItsIconsAndItsQuestionOutlivesTheSlice) {
    MainWindow* w = readyWindow();
    ConfigMgr::instance()->expertSliceMode = false;
    UiStateMgr* ui = UiStateMgr::instance();
    ui->setUiMode(UiModeModel, nullptr);
    GraphMgr::instance()->newProj();
    w->loadArgFile({"Quovin3DSlicer", cubeFile("bar.stl")});
    settle();
    ui->setUiThemeType(ThemeDark, nullptr);
    GCtrlWgt* bar = w->overlayMenu()->gcodeBar();
    SliceBtn* sliceBtn = bar->sliceButton();
    qxtest::TaskRecorder recorder;

    // Opens the slicing dialog with `button` and slices a 20 mm cube with the
    // build's slicer program. With `held`, the slicer program is held as it
    // starts; a slice that ended before it was caught is made again.
    auto slice = [&](QWidget* button, HeldSlicer* held = nullptr) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            BoxScript dialog({[](QWidget* d) {
                auto* simple = qobject_cast<SliceDlgSimple*>(d);
                ASSERT_NE(simple, nullptr);
                QMetaObject::invokeMethod(simple->sliceBtn(), "click", Qt::QueuedConnection);
            }});
            recorder.clear();
            if (held) {
                held->holdNext();
            }
            clickInView(w, button);
            if (!held) {
                // A slice may start and end between two looks of the wait:
                // its start is then read from the recorder.
                return waitFor(
                    [&] {
                        return dialog.done() &&
                               (sliceBtn->isSlicing() || recorder.count("started") > 0);
                    },
                    60000);
            }
            if (held->waitHeld(20000) &&
                waitFor([&] { return dialog.done() && sliceBtn->isSlicing(); }, 60000)) {
                return true;
            }
            held->release();
            if (!waitFor([&] { return dialog.done() && !TaskMgr::instance()->isBusy(); }, 180000)) {
                return false;
            }
            settle();
        }
        return false;
    };
    auto aborted = [&] { return recorder.count("aborted") > 0; };

    ASSERT_TRUE(slice(w->overlayMenu()->sliceButton()));
    ASSERT_TRUE(
        waitFor([&] { return !TaskMgr::instance()->isBusy() && bar->isVisible(); }, 180000));
    settle();
    ASSERT_TRUE(bar->isVisible());

    // Stopped from the bar, "Yes" answered while the slice runs: the slicer
    // program is held until the question is answered, so the slice cannot
    // end first however busy the machine is.
    HeldSlicer held;
    ASSERT_TRUE(slice(sliceBtn, &held));
    BoxScript yes({BoxScript::click("Yes")});
    clickInView(w, sliceBtn);
    // Held on until the abort has stopped it: the answer reaches the task
    // from the event loop, which a busy machine may keep waiting for longer
    // than the rest of the slice would take. A held program is killed all
    // the same.
    ASSERT_TRUE(waitFor([&] { return yes.done() && !sliceBtn->isSlicing(); }, 180000));
    held.release();
    ASSERT_FALSE(yes.seen.empty());
    EXPECT_EQ(yes.seen[0].text, "Slice task is in progress, do you want to abort it?");
    EXPECT_TRUE(aborted());
    settle();
    // The pointer passes over both buttons and leaves the bar.
    QWidget* viewport = w->view()->viewport();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(sliceBtn),
                               static_cast<QAbstractButton*>(bar->previewButton())}) {
        for (int x : {4, b->width() / 2, b->width() - 4}) {
            // The pointer is moved by the window system, whose events
            // come back to the window.
            QTest::mouseMove(viewport, inViewport(w, b, QPoint(x, b->height() / 2)));
            settledWindow();
        }
    }
    QTest::mouseMove(viewport, QPoint(viewport->width() / 2, viewport->height() - 10));
    settledWindow();
    settle();
    saveTestImage(bar->grab().toImage(), "slice-bar-after-abort");
    EXPECT_GT(iconPixelsShown(sliceBtn), 20) << "Start Slicing shows no icon";
    EXPECT_GT(iconPixelsShown(bar->previewButton()), 20) << "Slice Preview shows no icon";
    EXPECT_TRUE(sameImage(sliceBtn->icon().pixmap(24).toImage(),
                          QIcon(":/gcode_start").pixmap(24).toImage()));

    // Stopped from the bar and left unanswered: the slice ends by itself and
    // leaves its question to the user, who answers "No" a while after. The
    // slicer program is held until the question is open.
    ASSERT_TRUE(slice(sliceBtn, &held));
    LeftOpenQuestion question([] { return !TaskMgr::instance()->isBusy(); });
    BoxScript open({question.take([&held] { held.release(); })});
    clickInView(w, sliceBtn);
    ASSERT_TRUE(waitFor([&] { return !sliceBtn->isSlicing() && !question.open(); }, 180000));
    settle();
    ASSERT_EQ(open.seen.size(), 1u) << "the slice ended before it was asked about";
    EXPECT_TRUE(question.outlived()) << "the slice's end answered its question";
    EXPECT_FALSE(aborted());
    EXPECT_EQ(sliceBtn->text(), "Start Slicing");
    EXPECT_TRUE(SliceDlgAid::instance()->tmpGcodeValid());
    ui->setUiThemeType(ThemeLight, nullptr);
}

// The entries the window's recent-files menu shows.
QStringList recentEntries(MainWindow* w) {
    QStringList entries;
    const auto menus = w->findChildren<RecentFileMenu*>();
    EXPECT_EQ(menus.size(), 1);
    for (RecentFileMenu* menu : menus) {
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator() && a->text() != TextMgr::get(TextId::MenuClearRecentFiles)) {
                entries << a->text();
            }
        }
    }
    return entries;
}

// A file that cannot be opened: the box says so on its first line, as it
// always did, and under it why, in the reader's words; the file stays out of
// the recent files, which only a file that opened joins. (A STEP file of
// random bytes is told by the load task's test: loading STEP in this
// window's process leaves the sanitizer a leak it cannot name.)
TEST(MainWindow, AFileThatCannotBeOpenedIsToldWhyAndStaysOutOfTheRecentFiles) {
    MainWindow* w = readyWindow();
    GraphMgr::instance()->newProj();
    settle();
    std::mt19937 random(109);
    const auto noise = [&random](int size) {
        QByteArray bytes(size, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() & 0xFF);
        }
        return bytes;
    };
    // A 3MF package cut in half keeps its first entry, not its directory.
    const std::string whole = PathMgr::instance()->appTempDir.toStdString() + "/whole.3mf";
    ASSERT_TRUE(threemf::write(whole, threemf::tetrahedron(1), "<item objectid=\"1\"/>"));
    QFile wholeFile(QString::fromStdString(whole));
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray package = wholeFile.readAll();
    // A lattice of rods without a face, which the reader leaves out.
    const std::string lattice = PathMgr::instance()->appTempDir.toStdString() + "/lattice.3mf";
    threemf::Extras latticeNamespace;
    latticeNamespace.namespaces = threemf::kBeamLatticeNamespace;
    ASSERT_TRUE(threemf::write(lattice, threemf::beamLattice(1), "<item objectid=\"1\"/>",
                               "millimeter", latticeNamespace));
    QFile latticeFile(QString::fromStdString(lattice));
    ASSERT_TRUE(latticeFile.open(QIODevice::ReadOnly));
    const QByteArray beams = latticeFile.readAll();
    // A tetrahedron saved as UTF-16, as some editors do.
    const QString tetrahedron = "v 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\n"
                                "f 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\n";
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(tetrahedron.utf16()), tetrahedron.size() * 2);

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty.stl", QByteArray(), "the file is empty"},
        {"text.3mf", "These are notes, not a 3MF package.\n", "the 3MF package is no ZIP archive"},
        {"garbage.qmp", noise(3000),
         "the file is no project file: it does not begin with \"#Quillmarch\""},
        {"cut.3mf", package.left(package.size() / 2),
         "the 3MF package is cut short: its ZIP directory is missing"},
        {"points.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n",
         "the file holds 4 points but no faces: a point cloud is no model"},
        {"utf16.obj", utf16, "the file is UTF-16 text: OBJ files are read as ASCII or UTF-8 text"},
        {"beams.3mf", beams,
         "a 3MF object holds no triangles (only a beam lattice, which is not read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathMgr::instance()->appTempDir + "/" + c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const Box box =
            nextBox([&] { ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(path)); }, 30000);
        settle();
        EXPECT_TRUE(box.seen);
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.text, "Load file failed " + path + "\n" + c.reason);
        EXPECT_FALSE(recentEntries(w).contains(path));
        EXPECT_FALSE(ConfigMgr::instance()->recentFile.contains(path));
    }
    EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 0);

    const QString good = cubeFile("opens.stl");
    const Box none = nextBox([&] { ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(good)); }, 2000);
    settle();
    EXPECT_FALSE(none.seen) << none.text.toStdString();
    EXPECT_EQ(recentEntries(w).value(0), good);
    EXPECT_EQ(ConfigMgr::instance()->recentFile.value(ConfigMgr::instance()->recentFile.size() - 1),
              good);
}

// A build without a service to ask: Help > "Check for Updates" says so, and
// does not tell of a server error when no server was contacted.
TEST(MainWindow, CheckingForUpdatesWithoutAServiceSaysThereIsNone) {
    readyWindow();
    ASSERT_FALSE(UrlMgr::anyServiceAddress(ConfigMgr::sharedServerUrls()));
    QAction* check = actionNamed("Check for Updates");
    ASSERT_NE(check, nullptr);
    const Box box = nextBox([&] { check->trigger(); }, 60000);
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.title, "Information");
    EXPECT_EQ(box.text, "No update service is configured, so there is nowhere to look for a "
                        "newer version.");
    const Box after = nextBox([] {}, 1000);
    EXPECT_FALSE(after.seen) << after.title.toStdString() << ": " << after.text.toStdString();
}

TEST(MainWindow, TheCommandLineOpensTheFilesTheOpenLogicAccepts) {
    readyWindow();
    // From an empty document, whatever the cases before left in it.
    GraphMgr::instance()->newProj();
    settle();
    const QString notes = PathMgr::instance()->appTempDir + "/notes.txt";
    QFile(notes).open(QIODevice::WriteOnly);
    const QStringList refused[] = {{}, {"Quovin3DSlicer"}, {"Quovin3DSlicer", notes}};
    for (const QStringList& arguments : refused) {
        window()->loadArgFile(arguments);
        EXPECT_FALSE(TaskMgr::instance()->isBusy()) << arguments.join(' ').toStdString();
        settle();
        EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 0);
    }
    window()->loadArgFile({"Quovin3DSlicer", cubeFile("a.stl"), cubeFile("b.stl")});
    settle();
    EXPECT_EQ(GraphMgr::instance()->getModelCnt(), 2);
    EXPECT_EQ(window()->windowTitle(), "Quovin 3D Slicer - untitled.qmp*");
}

// A new name is a change of the project like any other: the title marks it,
// the close asks before it is lost, and a save keeps it.
TEST(MainWindow, ARenameAloneIsAskedAboutAndSaved) {
    MainWindow* w = readyWindow();
    GraphMgr* g = GraphMgr::instance();
    const QString project = savedCubeProject(w, "rename.stl", "renamed.qmp");
    ASSERT_FALSE(project.isEmpty());
    ASSERT_FALSE(g->isDirty());
    ASSERT_FALSE(w->windowTitle().endsWith('*'));
    GraphMgr::Models models;
    g->getModelList(models);
    ASSERT_EQ(models.size(), 1u);

    g->setModelName(models.front(), "bracket.stl");
    EXPECT_TRUE(g->isDirty());
    EXPECT_TRUE(w->windowTitle().endsWith('*'));
    std::shared_ptr<bool> asked = clickInNextBox("Cancel");
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(waitFor([&] { return *asked; }, 30000))
        << "the close lost the new name without a word";
    settle();
    EXPECT_TRUE(w->isVisible());

    // New Project asks the same question; Yes saves into the project's file.
    asked = clickInNextBox("Yes");
    actionNamed("New Project")->trigger();
    EXPECT_TRUE(waitFor([&] { return *asked; }, 30000));
    // The save runs as a task; the new project follows once it is done.
    EXPECT_TRUE(
        waitFor([&] { return !TaskMgr::instance()->isBusy() && g->getModelCnt() == 0; }, 30000));
    settle();
    EXPECT_EQ(g->getModelCnt(), 0);
    w->loadArgFile({"Quovin3DSlicer", project});
    settle();
    g->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(g->getModelName(models.front()), "bracket.stl");
    g->newProj();
}

// Pillar supports belong to the brand's resin printer: a project that brings
// them tells the user, as it opens, that they are not served here.
TEST(MainWindow, AProjectWithPillarSupportsIsToldAsItOpens) {
    MainWindow* w = readyWindow();
    GraphMgr* g = GraphMgr::instance();
    g->newProj();
    w->loadArgFile({"Quovin3DSlicer", cubeFile("pillar.stl")});
    settle();
    GraphMgr::Models models;
    g->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    // Lifted off the plate, the cube's bottom needs supports.
    models.front()->translate(qxmesh::Vector3(0, 0, 10), true);
    UiStateMgr::instance()->setUiMode(UiModeSupport, nullptr);
    support::SupportParam pillars;
    pillars.type = 2;
    ASSERT_EQ(g->generateSupport(models, pillars, nullptr, nullptr), 0);
    settle();
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    ASSERT_GT(g->getModelSupportCnt(), 0);
    ASSERT_EQ(g->getCurrentSupportType(), 2);
    const QString project = PathMgr::instance()->appTempDir + "/pillars.qmp";
    QFile::remove(project);
    ASSERT_TRUE(g->saveProj(project, QImage(), nullptr, nullptr));
    g->newProj();

    const Box told = nextBox([&] { w->loadArgFile({"Quovin3DSlicer", project}); }, 30000);
    EXPECT_TRUE(told.seen);
    EXPECT_EQ(told.title, "Information");
    EXPECT_EQ(told.text.toStdString(),
              "Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest "
              "DLP Slicing Software at www.quovin3d.example.");
    settle();
    EXPECT_EQ(g->getModelCnt(), 1);
    g->newProj();
}

// A model of a million faces in, and out again as a mesh file, through the
// window's own load and "Save As...": the reading and the writing take
// seconds on the task thread, and the GUI thread meanwhile (taking the model
// in, the file dialog, the results) never goes without events for longer than
// a user notices. The window stays hidden while it runs: this build draws
// with software OpenGL, where one frame of such a model outlasts the limit by
// itself, and drawing is not what is measured here.
TEST(MainWindow, ALargeLoadAndSaveKeepTheWindowAnswering) {
    MainWindow* w = readyWindow();
    const QString big = PathMgr::instance()->appTempDir + "/big-torus.stl";
    size_t faces = 0;
    {
        qxmesh::MeshList meshes;
        meshes.emplace_back(qxmesh::Simple3DObject::makeTorus(40, 10, 710, 710),
                            qxmesh::Matrix4::identity);
        faces = meshes[0].first->faceCount();
        ASSERT_GE(faces, 1000000u);
        ASSERT_EQ(qxmesh::STLParser().saveMesh(QFile::encodeName(big).toStdString(), meshes, true,
                                               nullptr),
                  0);
    }
    GraphMgr* graph = GraphMgr::instance();
    graph->newProj();
    settle();
    QApplication::setQuitOnLastWindowClosed(false);
    w->hide();
    GuiWatchdog dog;
    dog.start();
    w->loadArgFile({"Quovin3DSlicer", big});
    const bool loaded = waitFor(
        [&] { return !TaskMgr::instance()->isBusy() && graph->getModelCnt() == 1; }, 300000);
    settle(); // the results taken in, watched
    dog.stop();
    const qint64 loadGap = dog.longestGapMs();
    const QString loadReport = dog.report();
    // The save is measured from the moment the user has chosen the file: the
    // file dialog is the user's part.
    const QString out = PathMgr::instance()->appTempDir + "/big-out.stl";
    QFile::remove(out); // left by an earlier run, it would be asked about
    BoxScript script({[&](QWidget* dialog) {
        BoxScript::choose({out})(dialog);
        dog.start();
    }});
    actionNamed("Save As...")->trigger();
    const bool saved = waitFor([] { return TaskMgr::instance()->isBusy(); }, 30000) &&
                       waitFor([] { return !TaskMgr::instance()->isBusy(); }, 300000);
    settle();
    dog.stop();
    graph->newProj();
    settle();
    w->show();
    QApplication::setQuitOnLastWindowClosed(true);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(saved);
    // A binary STL: header, count and 50 bytes a face.
    EXPECT_EQ(QFileInfo(out).size(), qint64(84 + 50 * faces));
    EXPECT_LT(loadGap, GuiWatchdog::kLimitMs) << "load: " << loadReport.toStdString();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << "save: " << dog.report().toStdString();
}

// An unsaved plate and a job on its way to `count` printers that take
// 100 KiB a second; the printers go and the plate is cleared at the end.
struct UploadsFromAnUnsavedPlate {
    UploadsFromAnUnsavedPlate(MainWindow* w, int count, const QString& name, int kib) : name(name) {
        GraphMgr* g = GraphMgr::instance();
        g->newProj();
        w->loadArgFile({"Quovin3DSlicer", cubeFile("unsaved.stl")});
        settle();
        const std::vector<int> connected = connectPrinters(sims, count);
        ids = QList<int>(connected.begin(), connected.end());
        const QString job = jobFile(name, kib);
        ready = g->isDirty() && ids.size() == count && !job.isEmpty() &&
                MultiSendMgr::instance()->sendMultiGcode(ids, job, name);
    }
    ~UploadsFromAnUnsavedPlate() {
        MultiComMgr* printers = MultiComMgr::instance();
        for (int id : ids)
            printers->closeConnection(id);
        EXPECT_TRUE(waitFor([&] { return printers->getConnectionCnt() == 0; }, 30000));
        GraphMgr::instance()->newProj();
    }
    // Whether every printer was asked to print the job.
    bool printsStarted() const {
        const std::string start = "~M23 0:/user/" + name.toStdString() + "\r\n";
        return std::all_of(sims.begin(), sims.end(), [&](const auto& sim) {
            const std::vector<std::string> asked = sim->requests();
            return std::find(asked.begin(), asked.end(), start) != asked.end();
        });
    }

    std::vector<std::unique_ptr<comsim::PrinterSim>> sims;
    QList<int> ids;
    QString name;
    bool ready = false;
};

// An unsaved plate and a job going to two slow printers: the close asks
// about the uploads, then about the plate. Cancel to the second question
// means the close did nothing: the uploads go on and their prints start.
TEST(MainWindow, CancelToALaterCloseQuestionLeavesTheUploadsRunning) {
    MainWindow* w = readyWindow();
    MultiSendMgr* send = MultiSendMgr::instance();
    std::vector<MultiCmdExecInfo> done;
    QObject guard;
    QObject::connect(send, &MultiSendMgr::sendMultiGcodeDone, &guard,
                     [&](const MultiCmdExecInfo& info) { done.push_back(info); });
    UploadsFromAnUnsavedPlate uploads(w, 2, "kept.gx", 1000); // ten seconds
    ASSERT_TRUE(uploads.ready);

    BoxScript script({BoxScript::click("Yes"), BoxScript::click("Cancel")});
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(waitFor([&] { return script.done(); }, 60000));
    settle();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text, "Printing file is sending, do you want to abort?");
    EXPECT_EQ(script.seen[1].text, "Save changes to this file before closing?");
    // Stopped uploads would have ended the batch by now, as failed.
    ASSERT_TRUE(waitFor([&] { return !done.empty(); }, 30000));
    EXPECT_EQ(done[0].succeeded, QSet<int>(uploads.ids.begin(), uploads.ids.end()))
        << "the uploads were stopped";
    EXPECT_TRUE(uploads.printsStarted());
}

// The uploads end while the close's question about them is open: the question
// stays for the user, and no save question takes its place; "No" keeps the
// window.
TEST(MainWindow, AnUploadQuestionLeftOpenStaysWhenTheUploadsEnd) {
    MainWindow* w = readyWindow();
    UploadsFromAnUnsavedPlate uploads(w, 1, "short.gx", 500); // five seconds
    ASSERT_TRUE(uploads.ready);

    MultiSendMgr* send = MultiSendMgr::instance();
    LeftOpenQuestion question([send] { return !send->isBusy(); });
    BoxScript script({question.take(), BoxScript::click("Cancel")});
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(waitFor([&] { return question.outlived() || script.done(); }, 60000));
    settle();
    EXPECT_TRUE(question.outlived()) << "the uploads' end answered the question";
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(script.seen.size(), 1u) << "a question took the place of the open one";
    EXPECT_EQ(script.seen[0].text, "Printing file is sending, do you want to abort?");
    EXPECT_TRUE(waitFor([&] { return uploads.printsStarted(); }, 30000));
}

// Five printers connected, one of them taking an upload, all slow to let go:
// the close asks about the upload, cancels it and lets the printers go side
// by side, while the window keeps answering; every printer is released.
TEST(MainWindow, CloseWithFivePrintersAndAnUploadEndsSoonAndReleasesEveryPrinter) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    MultiComMgr* printers = MultiComMgr::instance();
    std::vector<std::unique_ptr<comsim::PrinterSim>> sims;
    // The upload below takes twenty seconds.
    const std::vector<int> ids = connectPrinters(sims, 5);
    ASSERT_EQ(ids.size(), 5u);
    const QString job = jobFile("job.gx", 2000);
    ASSERT_FALSE(job.isEmpty());
    MultiSendMgr* send = MultiSendMgr::instance();
    std::vector<int> percents;
    QObject::connect(send, &MultiSendMgr::sendPrecentChanged, w,
                     [&](int, int percent, float) { percents.push_back(percent); });
    ASSERT_TRUE(send->sendMultiGcode({ids[2]}, job, "job.gx"));
    ASSERT_TRUE(waitFor([&] { return !percents.empty() && percents.back() >= 3; }, 60000));
    // Each reply line now comes a while late: every printer needs a moment
    // to let go, the command that runs first, then the release.
    comsim::Faults slow;
    slow.reply_delay_ms = 300;
    for (auto& sim : sims) {
        sim->clear_requests();
        sim->set_faults(slow);
    }

    // The close brings up a question over the window and changes the panels
    // over the 3-D view as the printers go; each time the view draws its
    // whole picture again. Here that picture is drawn by a software renderer
    // in a sanitizer build, whose speed on a loaded machine is the machine's
    // (a frame was seen to take a second, most of it in the renderer's and
    // the sanitizer's memory handling), while a user's graphics card draws
    // it in milliseconds. What is measured is whether the close ever makes
    // the window wait: for the printers, the upload or the threads.
    GuiWatchdog dog;
    dog.leaveOutPaintsOf(w->view()->viewport());
    dog.start();
    dog.mark("close");
    // Yes to the upload's question; No to the save question should the
    // document have changed.
    BoxScript script({BoxScript::click("Yes"), BoxScript::click("No")});
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(w->close()) << "the close only starts";
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 20000));
    const qint64 took = clock.elapsed();
    dog.stop();
    RecordProperty("closeMs", static_cast<int>(took));
    RecordProperty("longestGapMs", static_cast<int>(dog.longestGapMs()));

    ASSERT_GE(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].text, "Printing file is sending, do you want to abort?");
    EXPECT_LT(took, 6000);
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_TRUE(printers->allEnded());
    for (size_t i = 0; i < sims.size(); ++i) {
        // The idle printers were let go with the release exchange; the one
        // whose cancelled upload held it was cut off, its link closed. Each
        // takes a new controller.
        const std::vector<std::string> asked = sims[i]->requests();
        if (i != 2) {
            EXPECT_NE(std::find(asked.begin(), asked.end(), "~M602\r\n"), asked.end())
                << "printer " << i << " was not let go";
        }
        sims[i]->set_faults(comsim::Faults());
        com::ComSocket next(&comsim::PrinterSim::link_opener, sims[i].get(), "", false);
        EXPECT_EQ(next.connect(3000, true, false), 0) << "printer " << i << " is still held";
        next.disconnect();
    }
    EXPECT_TRUE(sims[2]->state().files.empty()) << "the cancelled upload stored nothing";
    EXPECT_TRUE(TaskMgr::instance()->isFinished());
}

// Quit while a job goes to a printer on an unsaved plate: "Yes" to the
// question about the upload, then the save question, answered at once or
// held until the upload has got through and its print started. "Yes" holds
// when the close goes on: it stops the upload, or the print the upload has
// become meanwhile. "Cancel" keeps the window and the upload, and a close
// after it, with nothing sending any more, leaves the print alone.
struct QuitDuringAnUpload {
    int kib;                // the job; the printer takes 100 KiB a second
    bool heldUntilPrinting; // the save question is answered once the job prints
    const char* answer;     // to the save question: "No", or "Cancel" and a close again
    bool printed;           // the job got through and its print started
    bool stopped;           // the printer was told to stop the print
};

void quitDuringAnUpload(const QuitDuringAnUpload& c) {
    MainWindow* w = readyWindow();
    MultiSendMgr* send = MultiSendMgr::instance();
    int percent = 0;
    QObject guard;
    QObject::connect(send, &MultiSendMgr::sendPrecentChanged, &guard,
                     [&](int, int p, float) { percent = p; });
    UploadsFromAnUnsavedPlate uploads(w, 1, "quit.gx", c.kib);
    ASSERT_TRUE(uploads.ready);
    comsim::PrinterSim& sim = *uploads.sims[0];
    const int id = uploads.ids[0];
    ASSERT_TRUE(waitFor([&] { return percent >= 5; }, 60000));
    const std::string file = "0:/user/quit.gx";
    const auto printing = [&] {
        const comsim::PrinterState state = sim.state();
        return state.files.count(file) == 1 && state.machine == comsim::Machine::Printing;
    };
    // Where the printer got `request` among all it got; -1 when never.
    const auto asked = [&](const std::string& request) {
        const std::vector<std::string> r = sim.requests();
        const auto at = std::find(r.begin(), r.end(), request);
        return at == r.end() ? std::ptrdiff_t(-1) : at - r.begin();
    };

    QPointer<QWidget> saveQuestion;
    BoxScript script({BoxScript::click("Yes"), [&](QWidget* box) { saveQuestion = box; }});
    EXPECT_FALSE(w->close()) << "the close only starts";
    ASSERT_TRUE(waitFor([&] { return !saveQuestion.isNull(); }, 60000));
    if (c.heldUntilPrinting) {
        ASSERT_TRUE(waitFor(printing, 60000)) << "the upload did not get through";
    } else {
        ASSERT_TRUE(send->isSending(id)) << "the upload ended under the question";
    }
    BoxScript::click(c.answer)(saveQuestion);
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text, "Printing file is sending, do you want to abort?");
    EXPECT_EQ(script.seen[1].text, "Save changes to this file before closing?");

    if (QString(c.answer) == "Cancel") {
        settle();
        EXPECT_TRUE(w->isVisible());
        // A few polls, time enough for a stop to have gone out.
        const size_t polled = sim.requests().size();
        EXPECT_TRUE(waitFor([&] { return sim.requests().size() >= polled + 9; }, 10000));
        EXPECT_EQ(asked("~M26\r\n"), -1) << "a print kept by Cancel was stopped";
        BoxScript again({BoxScript::click("No")});
        EXPECT_FALSE(w->close()) << "the close only starts";
        ASSERT_TRUE(waitFor([&] { return again.done(); }, 30000));
        ASSERT_FALSE(again.seen.empty());
        EXPECT_EQ(again.seen[0].text, "Save changes to this file before closing?")
            << "asked about an upload that had ended";
    }
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 20000)) << "the program did not end";
    EXPECT_TRUE(TaskMgr::instance()->isFinished());

    const std::ptrdiff_t started = asked("~M23 " + file + "\r\n");
    const std::ptrdiff_t stop = asked("~M26\r\n");
    EXPECT_EQ(started >= 0, c.printed);
    EXPECT_EQ(sim.state().files.count(file), c.printed ? 1u : 0u);
    if (c.stopped) {
        // After the print began, and before the printer was let go.
        EXPECT_GT(stop, started);
        EXPECT_LT(stop, asked("~M602\r\n")) << "the stop came after the release, or never";
        EXPECT_EQ(sim.state().machine, comsim::Machine::Ready);
    } else if (c.printed) {
        EXPECT_EQ(stop, -1);
        EXPECT_EQ(sim.state().machine, comsim::Machine::Printing);
    } else {
        EXPECT_NE(sim.state().machine, comsim::Machine::Printing);
    }
}

TEST(MainWindow, CloseStopsThePrintAnUploadBecameUnderTheSaveQuestion) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    quitDuringAnUpload({300, true, "No", true, true});
}

TEST(MainWindow, CloseStopsAnUploadStillRunningWhenItsQuestionsEnd) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    quitDuringAnUpload({2000, false, "No", false, false});
}

TEST(MainWindow, CloseAfterCancelLeavesThePrintOfTheKeptUploadAlone) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    quitDuringAnUpload({300, true, "Cancel", true, false});
}

TEST(MainWindow, ASettingThatCannotBeSavedIsToldOnceWithTheFileItsIn) {
    // The window tells it once in its life, which the cases share.
    static bool toldBefore = false;
    if (std::exchange(toldBefore, true)) {
        GTEST_SKIP() << "told in an earlier run of this case";
    }
    MainWindow* w = readyWindow();
    ConfigMgr* cfg = ConfigMgr::instance();
    const float before = cfg->overhangThresh;
    const float changed = before == 60 ? 50 : 60;
    {
        UnwritableSettings blocked;
        ASSERT_TRUE(blocked.made);
        setOverhangAngle(w, changed);
        // The dialog has closed; the box follows without holding anything up.
        ASSERT_TRUE(waitFor([] { return shownMessageBox() != nullptr; }, 30000));
        QMessageBox* box = shownMessageBox();
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_EQ(box->windowTitle(), "Warning");
        EXPECT_EQ(box->text(), "Your settings could not be saved: the file " + blocked.path +
                                   " cannot be written. The changes you make hold only until "
                                   "the program is closed.");
        auto* picture = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(sameImage(picture->pixmap(Qt::ReturnByValue).toImage(),
                              QPixmap(":/msg-warning").toImage()));
        box->accept();
        ASSERT_TRUE(waitFor([] { return shownMessageBox() == nullptr; }, 30000));
        EXPECT_EQ(cfg->overhangThresh, changed) << "the change holds for the run";

        // Further failures, from the dialog and from the window's history,
        // say nothing more.
        setOverhangAngle(w, changed - 5);
        EXPECT_FALSE(ConfigMgr::syncHistory());
        settle(); // a box would come from the events they queued
        EXPECT_EQ(shownMessageBox(), nullptr);
        EXPECT_EQ(cfg->overhangThresh, changed - 5);
    }
    // Writable again: the next write stores what was changed meanwhile.
    ASSERT_TRUE(ConfigMgr::syncImg2Stl());
    QSettings file(PathMgr::instance()->userDir + "/config", QSettings::IniFormat);
    EXPECT_EQ(file.value("general_/overhangThresh").toFloat(), changed - 5);
    cfg->overhangThresh = before;
    EXPECT_TRUE(ConfigMgr::syncGeneral());
    settle();
    EXPECT_EQ(shownMessageBox(), nullptr);
    // A box left over by a failure here would answer for the next test.
    if (QMessageBox* left = shownMessageBox()) {
        left->close();
    }
}

// Last: the close ends the task thread.
TEST(MainWindow, CloseWaitsForTheRunningTaskAndStoresTheLastNormalRectangle) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    w->showNormal();
    w->setGeometry(150, 120, 1400, 950);
    settledWindow([&] { return w->geometry() == QRect(150, 120, 1400, 950); });
    const QRect normal = w->geometry();
    actionNamed("Perspective")->trigger();
    actionNamed("Show Model Outline")->setChecked(false);
    w->showMaximized();
    // Xvfb has no window manager to enlarge the window; do what one does.
    w->windowHandle()->setGeometry(QRect(QPoint(0, 0), w->screen()->availableSize()));
    settledWindow([&] { return w->geometry() != normal; });
    ASSERT_TRUE(w->isMaximized());
    ASSERT_NE(w->geometry(), normal); // what a wrong store would keep

    // A modified document: Cancel to the save question keeps everything.
    w->loadArgFile({"Quovin3DSlicer", cubeFile("cube.stl")});
    settle();
    ASSERT_TRUE(GraphMgr::instance()->isDirty());
    std::shared_ptr<bool> asked = clickInNextBox("Cancel");
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(waitFor([&] { return *asked; }, 30000));
    settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(TaskMgr::instance()->isRunning());

    // A task that cannot be stopped: the window stays, answering, until it
    // is done, and only then goes.
    static GateTask save;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&save));
    asked = clickInNextBox("No");
    GuiWatchdog dog;
    dog.start();
    EXPECT_FALSE(w->close()) << "the close only starts";
    EXPECT_TRUE(waitFor([&] { return *asked; }, 30000));
    settledWindow(); // what the close queued has run
    EXPECT_TRUE(w->isVisible()) << "closed under a running task";
    save.open = true;
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 20000));
    dog.stop();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_TRUE(save.done); // the task was not cut short
    EXPECT_TRUE(TaskMgr::instance()->isFinished());

    // What the next start reads.
    ConfigMgr* cfg = ConfigMgr::instance();
    EXPECT_EQ(cfg->windowRect, normal);
    QSettings file(PathMgr::instance()->userDir + "/config", QSettings::IniFormat);
    EXPECT_EQ(file.value("history/windowRect").toRect(), normal);
    EXPECT_EQ(file.value("history/orthographicView").toString(), "false");
    EXPECT_FALSE(cfg->orthographicView);
    EXPECT_FALSE(cfg->showOutline);
}

// A task that can stop, and whose result the close neither asks about nor
// waits for, is stopped by the close once its questions are answered, and the
// program ends without waiting for it; the window answers meanwhile.
TEST(MainWindow, CloseStopsARunningTaskThatCanStop) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    constexpr int kRunsAloneMs = 90000;
    static qxtest::ScriptTask generation(QStringLiteral("generation"), [](qxtest::ScriptTask& t) {
        QElapsedTimer running;
        running.start();
        while (!t.abortRequested && running.elapsed() < kRunsAloneMs) {
            t.progress(int(running.elapsed() * 100 / kRunsAloneMs));
            QThread::msleep(5);
        }
    });
    generation.abortable = true;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&generation));
    ASSERT_TRUE(waitFor([] { return generation.runs == 1; }, 30000));
    // A save question, if the plate asks one, keeps nothing.
    std::shared_ptr<bool> asked = clickInNextBox("No");
    GuiWatchdog dog;
    dog.start();
    EXPECT_FALSE(w->close()) << "the close only starts";
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 30000))
        << "the close waited for a task that could stop";
    dog.stop();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_TRUE(generation.abortRequested);
    EXPECT_TRUE(TaskMgr::instance()->isFinished());
}

// "Yes" to the save question of a close that comes while a task runs: the
// project is written once the task has ended (not refused as "pending"), and
// then the program ends.
TEST(MainWindow, CloseWithYesToSaveDuringATaskSavesOnceItEndsThenQuits) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    GraphMgr* g = GraphMgr::instance();
    const QString project = savedCubeProject(w, "quit.stl", "quit-during-task.qmp");
    ASSERT_FALSE(project.isEmpty());
    const auto bytes = [&project] { return fileBytes(project); };
    const QByteArray saved = bytes();
    ASSERT_FALSE(saved.isEmpty());
    GraphMgr::Models models;
    g->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    g->setModelName(models.front(), "renamed-before-quit.stl");
    ASSERT_TRUE(g->isDirty());

    static GateTask task;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
    BoxScript script({BoxScript::click("Yes"), BoxScript::click("OK")});
    EXPECT_FALSE(w->close()) << "the close only starts";
    ASSERT_TRUE(waitFor([&] { return !script.seen.empty(); }, 30000));
    settledWindow(); // what the answer queued has run; the task still runs
    EXPECT_TRUE(w->isVisible()) << "closed under a running task";
    EXPECT_EQ(bytes(), saved) << "written while the task ran";
    task.open = true;
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 30000)) << "the program did not end";
    EXPECT_TRUE(task.done);
    EXPECT_NE(bytes(), saved) << "the project was not saved";
    for (const SeenBox& box : script.seen) {
        EXPECT_NE(box.text, TextMgr::get(TextId::MsgLastTaskProgressPending));
    }
    EXPECT_EQ(script.seen[0].text, "Save changes to this file before closing?");
}

// A task whose result changes the document and which the close does not
// stop, started as the user starts it: a load, a cut, a split, a repair, a
// support generation.
struct DocumentTask {
    const TaskBase* task;
    // The file of a model the task works on.
    std::function<QString()> modelFile;
    // Starts the task on `model`, one of two such models in the document, as
    // the user does.
    std::function<void(MainWindow*, const std::shared_ptr<graph::Model>& model)> start;
    // How many of the task's results `models` show.
    std::function<int(const graph::ModelPtrs& models)> results;
};

// The program's one widget of the class T (a panel over the view, a window of
// its own); null when there is none.
template <class T>
T* theWidget() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<T*>(widget)) {
            return found;
        }
    }
    return nullptr;
}

// Clicks the OK of a box that tells something.
void clickOk(QMessageBox* box) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (QString(button->text()).remove(QLatin1Char('&')) == QLatin1String("OK")) {
            button->click();
            return;
        }
    }
}

// Holds a task on the task thread as it starts, until let go.
class TaskGate {
public:
    explicit TaskGate(const TaskBase* task) : m_task(task) {
        QObject::connect(
            TaskMgr::instance(), &TaskMgr::taskStarted, &m_guard,
            [this](TaskBase* started) {
                if (started == m_task) {
                    m_holding = true;
                    while (!m_letGo) {
                        QThread::msleep(2);
                    }
                }
            },
            Qt::DirectConnection);
    }
    ~TaskGate() { letGo(); }

    // Runs `start` and waits until the task it starts is held.
    bool hold(const std::function<void()>& start) {
        m_letGo = false;
        m_holding = false;
        start();
        return waitFor([this] { return m_holding.load(); });
    }
    void letGo() { m_letGo = true; }

private:
    const TaskBase* m_task;
    std::atomic<bool> m_letGo{true};
    std::atomic<bool> m_holding{false};
    QObject m_guard;
};

// A saved project of two models the task `t` works on (their files loaded
// as the window loads a file): the project's path, empty when it could not be
// made; `models` receives the two.
QString savedProjectFor(const DocumentTask& t, graph::ModelPtrs& models) {
    GraphMgr* g = GraphMgr::instance();
    g->newProj();
    models.clear();
    for (int i = 0; i < 2; ++i) {
        // A defect the load finds is left for the task.
        BoxScript defect({BoxScript::click("Ignore")});
        EXPECT_EQ(g->loadModel(t.modelFile(), graph::ET_RIGHT, nullptr, nullptr), 0);
        settle();
        graph::ModelPtrs now;
        g->getModelList(now);
        if (now.size() != models.size() + 1) {
            ADD_FAILURE() << "the model did not come";
            return QString();
        }
        models.push_back(now.back());
    }
    EXPECT_EQ(t.results(models), 0);
    const QString project = PathMgr::instance()->appTempDir + "/quit-during-task.qmp";
    QFile::remove(project);
    const bool saved = g->saveProj(project, QImage(), nullptr, nullptr);
    settle();
    return saved && !g->isDirty() ? project : QString();
}

// Quit while a task whose result changes the document runs, in a saved
// project. The task cannot be stopped (or only the user may stop it): the
// close goes on once its result is in and asks about saving, as for any
// change (Cancel keeps the window and the result). A save pressed while the
// task runs, before Quit, is made first, with the result in it, and then the
// program ends without a question.
void closeDuringATaskAsksOnceItsResultIsIn(const DocumentTask& t) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    GraphMgr* g = GraphMgr::instance();
    graph::ModelPtrs models;
    const QString project = savedProjectFor(t, models);
    ASSERT_FALSE(project.isEmpty());
    const QByteArray savedBytes = fileBytes(project);
    ASSERT_FALSE(savedBytes.isEmpty());

    TaskGate gate(t.task);
    const QString saveQuestion = TextMgr::get(TextId::MsgSaveChangesFileBefore);
    const QString busy = TextMgr::get(TextId::MsgLastTaskProgressPending);
    const auto documentResults = [&] {
        graph::ModelPtrs now;
        g->getModelList(now);
        return t.results(now);
    };

    // What the result tells (a repair's outcome) is taken note of, also
    // within the loop of a box the test waits in.
    QTimer okToTheResult;
    QObject::connect(&okToTheResult, &QTimer::timeout, [&] {
        QMessageBox* shown = shownMessageBox();
        if (shown && shown->text() != busy && shown->text() != saveQuestion) {
            clickOk(shown);
        }
    });
    okToTheResult.start(20);

    // Quit alone: told to wait, and asked once the result is in. The busy
    // box is left to go by itself as the task ends, and the window goes on
    // within its loop: the close that held the command is still on its way
    // out when the command runs.
    ASSERT_TRUE(gate.hold([&] { t.start(w, models[0]); }));
    BoxScript cancel;
    cancel.add([&](QWidget*) {
        gate.letGo();
        waitFor(
            [&] {
                const QMessageBox* shown = shownMessageBox();
                return shown && shown->text() == saveQuestion;
            },
            60000);
    });
    cancel.add(BoxScript::click("Cancel"));
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(waitFor([&] { return cancel.done(); }, 60000)) << "no save question";
    settle();
    ASSERT_EQ(cancel.seen.size(), 2u);
    EXPECT_EQ(cancel.seen[0].text, busy);
    EXPECT_EQ(cancel.seen[1].text, saveQuestion);
    EXPECT_TRUE(w->isVisible()) << "closed after Cancel";
    EXPECT_EQ(documentResults(), 1);
    EXPECT_EQ(fileBytes(project), savedBytes);

    // Save, then Quit, while the task runs again: saved with both results,
    // and no question.
    ASSERT_TRUE(gate.hold([&] { t.start(w, models[1]); }));
    BoxScript told({BoxScript::click("OK"), BoxScript::click("OK")});
    w->menuEntry(TextId::MenuSaveProject)->trigger();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    gate.letGo();
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 60000))
        << "the program did not end: "
        << (shownMessageBox() ? shownMessageBox()->text().toStdString() : "no box") << " is open";
    static graph::ProjectManager* reader = graph::GraphFactory().createProjectManager();
    graph::ProjectPtr saved;
    ASSERT_EQ(reader->openProject(saved, project, nullptr, nullptr), 0);
    EXPECT_EQ(t.results(saved->models), 2) << "the save was not made, or without the result";
    int busyBoxes = 0;
    for (const SeenBox& box : told.seen) {
        EXPECT_NE(box.text, saveQuestion);
        busyBoxes += box.text == busy ? 1 : 0;
    }
    EXPECT_EQ(busyBoxes, 2) << "a busy box for each press";
    EXPECT_TRUE(TaskMgr::instance()->isFinished());
}

// How many models `models` hold beyond the two the case began with.
int modelsAdded(const graph::ModelPtrs& models) {
    return int(models.size()) - 2;
}

// A file written once per process into the test's temporary folder by `write`.
QString writtenOnce(const QString& name, const std::function<bool(const QString&)>& write) {
    const QString path = PathMgr::instance()->appTempDir + "/" + name;
    if (!QFile::exists(path)) {
        EXPECT_TRUE(write(path));
    }
    return path;
}

TEST(MainWindow, CloseDuringALoadAsksOnceItsModelsAreInAndMakesTheSavePressedBeforeIt) {
    closeDuringATaskAsksOnceItsResultIsIn(
        {&LoadDlgMgr::loadTask(), [] { return cubeFile("saved.stl"); },
         [](MainWindow* w, const std::shared_ptr<graph::Model>&) {
             static int loads = 0;
             w->loadArgFile({"Quovin3DSlicer", cubeFile(QString("during-%1.stl").arg(++loads))});
         },
         modelsAdded});
}

// A cube cut across its middle, as the cut panel's Z direction puts it.
const DocumentTask& cutTask() {
    static const DocumentTask cut{&CutDlgAid::s_taskCut, [] { return cubeFile("to-cut.stl"); },
                                  [](MainWindow*, const std::shared_ptr<graph::Model>& model) {
                                      UiStateMgr::instance()->setModelCutDir(CutZ, nullptr);
                                      GraphMgr::instance()->setModelSelected({model});
                                      ASSERT_TRUE(GraphMgr::instance()->addCutPlane(graph::CPT_Z));
                                      CutDlgAid::instance()->processStartCut();
                                  },
                                  modelsAdded};
    return cut;
}

TEST(MainWindow, CloseDuringACutAsksOnceItsPartsAreInAndMakesTheSavePressedBeforeIt) {
    closeDuringATaskAsksOnceItsResultIsIn(cutTask());
}

// Quit handled just as a cut has ended on the task thread, before its parts
// and its stop reached the window (a busy window handles the click late): the
// save question waits for them, and Cancel keeps them.
TEST(MainWindow, CloseHandledAsACutEndsAsksOnceItsPartsAreIn) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    const DocumentTask& t = cutTask();
    graph::ModelPtrs models;
    const QString project = savedProjectFor(t, models);
    ASSERT_FALSE(project.isEmpty());
    const QByteArray savedBytes = fileBytes(project);
    const quint64 accepted = TaskMgr::instance()->acceptedTasks();
    t.start(w, models[0]);
    ASSERT_GT(TaskMgr::instance()->acceptedTasks(), accepted) << "the cut did not start";
    // The window takes nothing in while the cut runs to its end.
    QElapsedTimer running;
    running.start();
    while (TaskMgr::instance()->isBusy() && running.elapsed() < 60000) {
        QThread::msleep(2);
    }
    ASSERT_FALSE(TaskMgr::instance()->isBusy()) << "the cut did not end";
    BoxScript cancel({BoxScript::click("Cancel")});
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(waitFor([&] { return cancel.done(); }, 60000)) << "no save question";
    settle();
    EXPECT_EQ(cancel.seen[0].text, TextMgr::get(TextId::MsgSaveChangesFileBefore));
    EXPECT_TRUE(w->isVisible()) << "closed after Cancel";
    graph::ModelPtrs now;
    GraphMgr::instance()->getModelList(now);
    EXPECT_EQ(t.results(now), 1);
    EXPECT_EQ(fileBytes(project), savedBytes);
}

TEST(MainWindow, CloseDuringASplitAsksOnceItsPartsAreInAndMakesTheSavePressedBeforeIt) {
    closeDuringATaskAsksOnceItsResultIsIn(
        {&MainContextMenu::s_taskSplitModel,
         [] {
             // Two cubes apart in one file: one model of two shells.
             return writtenOnce("two-cubes.stl", [](const QString& path) {
                 qxmesh::Matrix4 apart = qxmesh::Matrix4::identity;
                 apart[0][3] = 40.0f;
                 qxmesh::MeshList meshes;
                 meshes.emplace_back(qxmesh::Simple3DObject::makeCube(20.0f),
                                     qxmesh::Matrix4::identity);
                 meshes.emplace_back(qxmesh::Simple3DObject::makeCube(20.0f), apart);
                 return qxmesh::STLParser().saveMesh(QFile::encodeName(path).toStdString(), meshes,
                                                     true, nullptr) == 0;
             });
         },
         [](MainWindow*, const std::shared_ptr<graph::Model>& model) {
             GraphMgr::instance()->setModelSelected({model});
             // The view's right-click menu for models.
             auto* menu = theWidget<MainContextMenu>();
             ASSERT_TRUE(menu);
             menu->action(ctxmenu::Split)->trigger();
         },
         modelsAdded});
}

TEST(MainWindow, CloseDuringARepairAsksOnceItIsInAndMakesTheSavePressedBeforeIt) {
    closeDuringATaskAsksOnceItsResultIsIn(
        {&LoadDlgMgr::repairTask(),
         [] {
             return writtenOnce("holed.stl",
                                [](const QString& path) { return writeCubeStl(path, true); });
         },
         [](MainWindow* w, const std::shared_ptr<graph::Model>& model) {
             GraphMgr::instance()->setModelSelected({model});
             QAction* repair = w->menuEntry(TextId::MenuRepairModels);
             ASSERT_TRUE(repair->isEnabled());
             repair->trigger();
         },
         [](const graph::ModelPtrs& models) {
             // The cube's top lacked one of its twelve triangles.
             return int(std::count_if(models.begin(), models.end(), [](const auto& model) {
                 const auto* mesh = dynamic_cast<const graph::MeshModel*>(model.get());
                 return mesh && mesh->mesh()->faceCount() >= 12;
             }));
         }});
}

TEST(MainWindow,
     CloseDuringASupportGenerationAsksOnceItsSupportsAreInAndMakesTheSavePressedBeforeIt) {
    closeDuringATaskAsksOnceItsResultIsIn(
        {&SupportDlg::supportTask(),
         [] {
             // Upright: laid flat on its largest face, a T has nothing to hold up.
             ConfigMgr::instance()->autoLayout = false;
             return writtenOnce("t.stl", writeTStl);
         },
         [](MainWindow* w, const std::shared_ptr<graph::Model>& model) {
             GraphMgr::instance()->setModelSelected({model});
             w->menuEntry(TextId::MenuSupports)->trigger();
             auto* panel = theWidget<SupportDlg>();
             ASSERT_TRUE(panel);
             panel->autoButton()->click();
         },
         [](const graph::ModelPtrs& models) {
             return int(std::count_if(models.begin(), models.end(), [](const auto& model) {
                 return !model->supports().empty();
             }));
         }});
}

// Slices the document through the slicing dialog of the configured mode;
// `inDialog` acts in the dialog before its Slice button is pressed. False
// when no slice ended.
bool sliceThroughTheWindow(MainWindow* w, const std::function<void(QDialog*)>& inDialog) {
    QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
    BoxScript boxes({[&](QWidget* dialog) {
        auto* slicing = qobject_cast<QDialog*>(dialog);
        QPushButton* slice = ConfigMgr::instance()->expertSliceMode
                                 ? w->sliceDlgExpert()->sliceBtn()
                                 : w->sliceDlgSimple()->sliceBtn();
        if (!slicing || !slicing->isAncestorOf(slice)) {
            ADD_FAILURE() << "not the slicing dialog: " << dialog->metaObject()->className();
            return;
        }
        inDialog(slicing);
        QMetaObject::invokeMethod(slice, "click", Qt::QueuedConnection);
    }});
    QTest::mouseClick(w->overlayMenu()->sliceButton(), Qt::LeftButton);
    if (!waitFor([&] { return finished.count() == 1; }, 180000)) {
        return false;
    }
    settle();
    return boxes.seen.size() == 1;
}

// The road of a user who loads a model, slices it, opens "Slice Preview" and
// quits: the models were never saved, and the question about them comes
// although the preview's own job is never modified. "Cancel" keeps the
// window, the preview and the models; the window's close button asks again,
// and "No" ends the program.
TEST(MainWindow, CloseFromTheSlicePreviewAsksForTheUnsavedModels) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    GraphMgr* g = GraphMgr::instance();
    UiStateMgr* ui = UiStateMgr::instance();
    ConfigMgr::instance()->expertSliceMode = false;
    w->loadArgFile({"Quovin3DSlicer", cubeFile("plate.stl")});
    settle();
    ASSERT_EQ(w->windowTitle(), "Quovin 3D Slicer - untitled.qmp*");
    ASSERT_TRUE(sliceThroughTheWindow(w, [](QDialog*) {}));
    QTest::mouseClick(w->overlayMenu()->gcodeBar()->previewButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ui->uiMode() == UiModeGcode; }, 30000));
    settle();

    const QString question = TextMgr::get(TextId::MsgSaveChangesFileBefore);
    {
        BoxScript script({BoxScript::click("Cancel")});
        actionNamed("Quit")->trigger();
        EXPECT_TRUE(waitFor([&] { return script.done(); }, 30000))
            << "the quit lost the models without a word";
        settle();
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].text, question);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ui->uiMode(), UiModeGcode);
    EXPECT_TRUE(w->overlayMenu()->panel(overlay::GPreview)->isVisible());
    EXPECT_EQ(g->getModelCnt(), 1);
    EXPECT_TRUE(g->isDocumentDirty());
    EXPECT_TRUE(TaskMgr::instance()->isRunning());

    BoxScript script({BoxScript::click("No")});
    EXPECT_FALSE(w->close()) << "the close only starts";
    EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }, 20000));
    ASSERT_GE(script.seen.size(), 1u) << "then the box that says the program is closing";
    EXPECT_EQ(script.seen[0].text, question);
}

// Expert settings edited and sliced with, never saved: the end asks about
// them after the project, "Cancel" keeps the program running, "Yes" stores
// them, and the next start (the configuration read anew from the user
// folder) finds them.
TEST(MainWindow, CloseAsksForUnsavedExpertEditsAndTheNextStartFindsThem) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    UiStateMgr* ui = UiStateMgr::instance();
    SliceDlgExpert* expert = w->sliceDlgExpert();
    ConfigMgr::instance()->expertSliceMode = true;
    w->loadArgFile({"Quovin3DSlicer", cubeFile("shells.stl")});
    settle();
    // Shells > Shell Count one less, then Slice.
    double shells = 0;
    QString key;
    ASSERT_TRUE(sliceThroughTheWindow(w, [&](QDialog*) {
        QTest::mouseClick(expert->pageBtn(int(CfgPage::Shells)), Qt::LeftButton);
        auto* count = static_cast<QDoubleSpinBox*>(
            expert->pages().page(CfgPage::Shells)->rowOf("shellCnt")->control);
        shells = count->value() - 1;
        count->setValue(shells);
        key = ConfigMgr::sliceProfileKey(expert->materialCmb(0)->currentData().toInt(),
                                         expert->filamentSizeCmb(0)->currentData().toFloat(),
                                         expert->sliceProfileCmb()->currentData().toString());
    }));
    ASSERT_FALSE(expert->isVisible());
    ASSERT_GE(shells, 1);
    auto storedShells = [&] {
        ConfigMgr reread(ConfigMgr::Sources::fromSystem());
        return reread.sliceExpertProfiles.at(ui->machineId()).at(ui->nozzleSize()).at(key).shellCnt;
    };
    ASSERT_NE(storedShells(), shells);

    // The project's question, then the settings'.
    const QStringList questions{TextMgr::get(TextId::MsgSaveChangesFileBefore),
                                TextMgr::get(TextId::MsgSaveSliceProfileChanges).arg("Standard")};
    auto seenTexts = [](const BoxScript& script) {
        QStringList out;
        for (const SeenBox& b : script.seen) {
            out << b.text;
        }
        return out;
    };
    {
        BoxScript script({BoxScript::click("No"), BoxScript::click("Cancel")});
        actionNamed("Quit")->trigger();
        EXPECT_TRUE(waitFor([&] { return script.done(); }, 30000))
            << "the quit lost the settings without a word";
        settle();
        EXPECT_EQ(seenTexts(script), questions);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(TaskMgr::instance()->isRunning());
    EXPECT_NE(storedShells(), shells);

    BoxScript script({BoxScript::click("No"), BoxScript::click("Yes")});
    EXPECT_FALSE(w->close()) << "the close only starts";
    EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }, 20000));
    EXPECT_EQ(seenTexts(script).mid(0, 2), questions);
    EXPECT_FLOAT_EQ(storedShells(), float(shells));
}

// A close in a process of its own (with the whole file in one process the
// close above comes first): the window's last writes fail, and nobody is
// left to read a box.
TEST(MainWindow, CloseWithSettingsThatCannotBeSavedOnlyLogsThem) {
    if (!takeTheClose()) {
        GTEST_SKIP() << "one close per process";
    }
    MainWindow* w = readyWindow();
    UnwritableSettings blocked;
    ASSERT_TRUE(blocked.made);
    QStringList lines;
    qxmesh::setLogSink([](qxmesh::LogLevel, const char* text,
                          void* user) { *static_cast<QStringList*>(user) << text; },
                       &lines);
    bool boxSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { boxSeen = boxSeen || shownMessageBox(); });
    watch.start(5);
    EXPECT_FALSE(w->close()) << "the close only starts";
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 20000));
    settledWindow(); // a queued box would have come by now
    boxSeen = boxSeen || shownMessageBox();
    // After the window too, a failed write is only logged.
    EXPECT_FALSE(ConfigMgr::syncGeneral());
    settledWindow();
    boxSeen = boxSeen || shownMessageBox();
    watch.stop();
    qxmesh::setLogSink(nullptr, nullptr);
    EXPECT_FALSE(boxSeen);
    for (const char* group : {"(primeTower)", "(support)", "(history)", "(general_)"}) {
        EXPECT_EQ(lines.filter(QString(group) + " not saved").size(), 1) << group;
    }
}

#include "MainWindowTest.moc"

namespace {

// Presses `key` as the keyboard does: through the window system's queue of
// `w`'s window, which the application routes to the focus, shortcuts first.
// Keys go to the active window: `w`'s is made the active one first, once no
// window that closed a moment ago can take that away (Xvfb has no manager
// to hand the activation back as a window closes).
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    EXPECT_TRUE(activateSettled(w)) << "no activation for the key";
    QTest::keyClick(w->window()->windowHandle(), key, mods);
}

// The control over the view that holds the keyboard's focus (the view holds
// the application's), when the ring shows around it; null otherwise.
QWidget* ringedOverView(MainWindow* w) {
    QWidget* focused = w->overlayMenu()->focusWidget();
    return focused && focused->hasFocus() && FocusRing::ringed() == focused ? focused : nullptr;
}

// Tab (or Shift+Tab) from where the focus is until a control comes round a
// second time: the controls in the order they were ringed, the first again at
// the end when the walk went round. A press that leaves no ring ends it.
QList<QWidget*> walkRound(MainWindow* w, bool forward) {
    QList<QWidget*> walked;
    for (int i = 0; i < 80; ++i) {
        pressKey(w, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                 forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* ringed = ringedOverView(w);
        walked << ringed;
        if (!ringed || walked.indexOf(ringed) < walked.size() - 1) {
            break;
        }
    }
    return walked;
}

// Tab until `target` is ringed; whether it was within a round.
bool tabTo(MainWindow* w, QWidget* target) {
    for (int i = 0; i < 60 && ringedOverView(w) != target; ++i) {
        pressKey(w, Qt::Key_Tab);
    }
    return ringedOverView(w) == target;
}

std::string names(const QList<QWidget*>& widgets) {
    std::string out;
    for (const QWidget* c : widgets) {
        out += c ? c->metaObject()->className() : "(no ring)";
        if (const auto* b = qobject_cast<const QAbstractButton*>(c); b && !b->text().isEmpty()) {
            out += " \"" + b->text().toStdString() + "\"";
        }
        out += ", ";
    }
    return out;
}

} // namespace

// From the 3-D view, Tab goes round every control over it in reading order
// with the ring around each, Shift+Tab goes the same way back, and a job is
// sliced, exported and sent to a printer with keys alone: Space on Start
// Slicing opens the slicing dialog, whose Slice starts the slice; the bar
// that follows is walked to its export and print buttons, which Enter and
// Space press.
TEST(MainWindow, TheKeyboardAloneWalksTheViewSlicesAndExports) {
    MainWindow* w = readyWindow();
    ConfigMgr::instance()->expertSliceMode = false;
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    GraphMgr::instance()->newProj();
    w->loadArgFile({"Quovin3DSlicer", cubeFile("keys.stl")});
    settle();
    OverlayMenu* ov = w->overlayMenu();
    SliceBtn* start = ov->sliceButton();
    ModelBtnWgt* models = ov->modelButton();
    QWidget* machine = ov->printMode()->modeButton();
    ASSERT_TRUE(start->isVisible() && start->isEnabled());
    // The user clicked into the view (as every case starts): no ring until
    // the keyboard moves.
    ASSERT_EQ(QApplication::focusWidget(), w->view());
    ASSERT_EQ(ringedOverView(w), nullptr) << names({ringedOverView(w)});

    // Top left, top centre, the side menu on the right, bottom left.
    const QList<QWidget*> round = walkRound(w, true);
    ASSERT_GE(round.size(), 2) << names(round) << " popup " << QApplication::activePopupWidget()
                               << " modal " << QApplication::activeModalWidget() << " focus "
                               << names({QApplication::focusWidget(), ov->focusWidget()})
                               << " active " << QApplication::activeWindow() << " item "
                               << w->view()->scene()->focusItem();
    ASSERT_EQ(round.back(), round.front()) << "did not go round: " << names(round);
    const QList<QWidget*> order = round.mid(0, round.size() - 1);
    const QWidget* side = ov->panel(overlay::SideMenu);
    const int atModels = order.indexOf(models->button());
    const int atStart = order.indexOf(start);
    const int atSide = int(std::find_if(order.begin(), order.end(),
                                        [&](QWidget* c) { return side->isAncestorOf(c); }) -
                           order.begin());
    const int atMachine = order.indexOf(machine);
    EXPECT_EQ(atModels, 0) << names(order);
    EXPECT_GT(atStart, atModels) << names(order);
    EXPECT_GT(atSide, atStart) << names(order);
    EXPECT_LT(atSide, order.size()) << names(order);
    EXPECT_GT(atMachine, atSide) << names(order);
    for (QWidget* c : order) {
        EXPECT_TRUE(c->isVisible() && c->isEnabled()) << names({c});
    }

    // Shift+Tab: the same controls the other way round.
    ASSERT_EQ(ringedOverView(w), order.front());
    const QList<QWidget*> back = walkRound(w, false);
    QList<QWidget*> reversed(order.rbegin(), order.rend());
    reversed << reversed.front();
    EXPECT_EQ(back, reversed) << "back: " << names(back) << " forward: " << names(order);

    // Space on Start Slicing: the slicing dialog, walked to its Slice.
    ASSERT_TRUE(tabTo(w, start));
    BoxScript dialog({[](QWidget* d) {
        auto* simple = qobject_cast<SliceDlgSimple*>(d);
        ASSERT_NE(simple, nullptr) << d->metaObject()->className();
        for (int i = 0; i < 30 && simple->focusWidget() != simple->sliceBtn(); ++i) {
            pressKey(simple, Qt::Key_Tab);
        }
        ASSERT_EQ(simple->focusWidget(), simple->sliceBtn());
        pressKey(simple, Qt::Key_Space);
    }});
    // A short slice may start and end between two looks of the wait: its
    // start is read from the recorder.
    qxtest::TaskRecorder recorder;
    pressKey(w, Qt::Key_Space);
    GCtrlWgt* bar = ov->gcodeBar();
    ASSERT_TRUE(waitFor([&] { return dialog.done() && recorder.count("started") > 0; }, 60000))
        << "the slice did not start";
    ASSERT_TRUE(
        waitFor([&] { return !TaskMgr::instance()->isBusy() && bar->isVisible(); }, 180000));
    settle();
    ASSERT_TRUE(SliceDlgAid::instance()->tmpGcodeValid());

    // The bar takes the top centre: its buttons in their order, ringed.
    // The window system gives the window back its activation as the dialog
    // closes; Xvfb has no manager to do so.
    ASSERT_TRUE(activateSettled(w));
    QList<QWidget*> barOrder;
    const QList<QWidget*> afterSlice = walkRound(w, true);
    ASSERT_EQ(afterSlice.back(), afterSlice.front()) << names(afterSlice);
    for (QWidget* c : afterSlice.mid(0, afterSlice.size() - 1)) {
        if (c && bar->isAncestorOf(c)) {
            barOrder << c;
        }
    }
    EXPECT_EQ(barOrder, QList<QWidget*>({bar->sliceButton(), bar->previewButton(),
                                         bar->saveButton(), bar->printButton()}))
        << names(afterSlice);

    // Enter on the export button: the save dialog, answered by typing.
    QTemporaryDir dir;
    ASSERT_TRUE(tabTo(w, bar->saveButton()));
    BoxScript save({BoxScript::type(QStringLiteral("keys.gx"), dir.path())});
    pressKey(w, Qt::Key_Return);
    ASSERT_TRUE(waitFor(
        [&] { return save.done() && QFileInfo(dir.filePath("keys.gx")).size() > 0; }, 30000))
        << "nothing exported";

    // Space on the print button: with no printer, the connect dialog, which
    // Escape closes.
    ASSERT_TRUE(activateSettled(w));
    ASSERT_TRUE(tabTo(w, bar->printButton()));
    QString asked;
    BoxScript connect({[&](QWidget* d) {
        asked = d->metaObject()->className();
        pressKey(d, Qt::Key_Escape);
    }});
    pressKey(w, Qt::Key_Space);
    EXPECT_TRUE(
        waitFor([&] { return connect.done() && !QApplication::activeModalWidget(); }, 60000));
    EXPECT_FALSE(asked.isEmpty()) << "the print button asked nothing";

    ASSERT_TRUE(activateSettled(w));
    // Enter on the model button opens the list, which takes the focus, its
    // buttons just before it: the row picked with the keys, Shift+Tab rings
    // the "-" and Space on it deletes the model.
    ModelListWgt* list = models->listWidget();
    ASSERT_TRUE(tabTo(w, models->button()));
    pressKey(w, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); }, 30000));
    ASSERT_EQ(ringedOverView(w), list->list()) << names({ringedOverView(w)});
    ASSERT_EQ(list->list()->count(), 1);
    pressKey(w, Qt::Key_Home);
    ASSERT_TRUE(waitFor([&] { return list->deleteButton()->isEnabled(); }, 30000));
    pressKey(w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ringedOverView(w), list->deleteButton()) << names({ringedOverView(w)});
    pressKey(w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ringedOverView(w), list->addButton()) << names({ringedOverView(w)});
    pressKey(w, Qt::Key_Tab);
    ASSERT_EQ(ringedOverView(w), list->deleteButton()) << names({ringedOverView(w)});
    pressKey(w, Qt::Key_Space);
    EXPECT_TRUE(waitFor([] { return GraphMgr::instance()->getModelCnt() == 0; }, 30000));
}

// The side menu's tool panel that is open is walked with Tab right after
// the button that opened it, its fields and buttons in their order, and Space
// on one of its buttons acts: the picked model goes to the plate's centre.
TEST(MainWindow, TabWalksTheOpenToolPanelAfterItsButton) {
    MainWindow* w = readyWindow();
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    GraphMgr* graph = GraphMgr::instance();
    graph->newProj();
    w->loadArgFile({"Quovin3DSlicer", cubeFile("tools.stl")});
    settle();
    std::vector<std::shared_ptr<graph::Model>> models;
    graph->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    graph->setModelSelected(models);
    graph->movePickedModel(30, 20, 0);
    settle();
    float x = 0, y = 0, z = 0;
    graph->getPickedModelPos(x, y, z);
    ASSERT_GT(std::abs(x) + std::abs(y), 10.0f) << "the cube stands off the centre";
    auto* side = static_cast<MainSideMenu*>(w->overlayMenu()->panel(overlay::SideMenu));
    SideMenuBtn* moveBtn = side->button(sidemenu::Move);
    auto* move = static_cast<MoveDlg*>(side->panel(sidemenu::Move));
    ASSERT_TRUE(waitFor([&] { return moveBtn->isEnabled(); }, 30000));
    QTest::mouseClick(moveBtn, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return move->isVisible(); }, 30000));
    w->view()->setFocus();

    ASSERT_TRUE(tabTo(w, moveBtn));
    QList<QWidget*> inPanel;
    for (int i = 0; i < 10; ++i) {
        pressKey(w, Qt::Key_Tab);
        QWidget* ringed = ringedOverView(w);
        if (!ringed || !move->isAncestorOf(ringed)) {
            // Then on down the column.
            EXPECT_EQ(ringed, side->button(sidemenu::Rotate))
                << "after the panel: " << names(inPanel) << " came " << names({ringed});
            break;
        }
        inPanel << ringed;
    }
    ASSERT_EQ(inPanel.size(), 5) << names(inPanel);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_TRUE(move->box(axis)->isAncestorOf(inPanel[axis]) ||
                    inPanel[axis] == move->box(axis))
            << axis << ": " << names(inPanel);
    }
    EXPECT_EQ(inPanel[3], move->platformButton()) << names(inPanel);
    EXPECT_EQ(inPanel[4], move->centerButton()) << names(inPanel);

    ASSERT_TRUE(tabTo(w, move->centerButton()));
    pressKey(w, Qt::Key_Space);
    EXPECT_TRUE(waitFor(
        [&] {
            graph->getPickedModelPos(x, y, z);
            return std::abs(x) < 0.01f && std::abs(y) < 0.01f;
        },
        30000))
        << x << ", " << y;
}

// Tab walks the model tools down the side menu from View and back, with a
// model picked or none, and Space or Enter on each opens its panel and
// chooses its edit mode as a click does, the ring staying on the button.
TEST(MainWindow, TabReachesEveryModelToolAndItsKeyOpensThePanel) {
    using namespace sidemenu;
    for (const bool picked : {true, false}) {
        SCOPED_TRACE(picked ? "model picked" : "none picked");
        MainWindow* w = readyWindow();
        GraphMgr* graph = GraphMgr::instance();
        w->loadArgFile({"Quovin3DSlicer", cubeFile("tools.stl")});
        settle();
        std::vector<std::shared_ptr<graph::Model>> models;
        if (picked) {
            graph->getModelList(models);
        }
        graph->setModelSelected(models);
        ASSERT_EQ(graph->getPickedModelCnt(), picked ? 1 : 0);
        auto* side = static_cast<MainSideMenu*>(w->overlayMenu()->panel(overlay::SideMenu));
        const auto button = [side](Button b) -> QWidget* { return side->button(b); };
        ASSERT_TRUE(waitFor([&] { return button(Cut)->isEnabled(); }, 30000));

        // The column's buttons ringed on the way from one button to another
        // (an open panel's controls come between), by their names.
        const auto walkColumn = [&](Button from, Button to, bool forward) {
            static const char* const kNames[] = {
                "View",       "Move",     "Rotate",     "Scale",     "Cut",    "Duplicate",
                "AutoLayout", "Supports", "PrimeTower", "MultiCtrl", "Connect"};
            static_assert(std::size(kNames) == ButtonCount);
            std::string reached;
            EXPECT_TRUE(tabTo(w, button(from)));
            for (int i = 0; i < 20 && ringedOverView(w) != button(to); ++i) {
                pressKey(w, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                         forward ? Qt::NoModifier : Qt::ShiftModifier);
                for (int b = 0; b < ButtonCount; ++b) {
                    if (ringedOverView(w) == button(Button(b))) {
                        reached += reached.empty() ? kNames[b] : std::string(" ") + kNames[b];
                    }
                }
            }
            return reached;
        };
        EXPECT_EQ(walkColumn(View, Duplicate, true), "Move Rotate Scale Cut Duplicate");
        EXPECT_EQ(walkColumn(Duplicate, View, false), "Cut Scale Rotate Move View");

        const struct {
            Button tool;
            Qt::Key key;
            ModelEditMode mode;
        } presses[] = {{Move, Qt::Key_Space, EditMove},
                       {Rotate, Qt::Key_Return, EditRotate},
                       {Scale, Qt::Key_Space, EditScale},
                       {Cut, Qt::Key_Enter, EditCut}};
        for (const auto& p : presses) {
            SCOPED_TRACE(p.tool);
            ASSERT_TRUE(tabTo(w, button(p.tool)));
            pressKey(w, p.key);
            EXPECT_TRUE(waitFor([&] { return side->panel(p.tool)->isVisible(); }, 30000));
            EXPECT_TRUE(side->button(p.tool)->isChecked());
            EXPECT_EQ(UiStateMgr::instance()->modelEditMode(), p.mode);
            for (int b = View; b <= AutoLayout; ++b) {
                EXPECT_EQ(side->panel(Button(b))->isVisible(), b == p.tool) << b;
            }
            EXPECT_EQ(ringedOverView(w), button(p.tool)) << names({ringedOverView(w)});
        }
    }
}

// A click into where the view is empty takes the keyboard from the control
// over the view that had it, as its first press, and so does the second
// press of a double click there: Tab then starts again at the first control.
TEST(MainWindow, AClickOrADoubleClickIntoTheViewTakesTheKeyboardFromTheControls) {
    MainWindow* w = readyWindow();
    QWidget* first = w->overlayMenu()->modelButton()->button();
    QWidget* viewport = w->view()->viewport();
    const QPoint empty = emptyViewPoint(w);
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "double click" : "click");
        ASSERT_TRUE(tabTo(w, first));
        pressKey(w, Qt::Key_Tab);
        ASSERT_NE(ringedOverView(w), nullptr);
        ASSERT_NE(ringedOverView(w), first);
        if (twice) {
            // What the window gets of a double click's second press.
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, empty);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, empty);
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, empty);
        }
        EXPECT_TRUE(waitFor([&] { return !FocusRing::ringed(); })) << "the ring stayed";
        pressKey(w, Qt::Key_Tab);
        EXPECT_EQ(ringedOverView(w), first) << names({ringedOverView(w)});
    }
}
