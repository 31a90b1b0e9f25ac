#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/GraphicsScene.h"

#include "support/TaskRecorder.h"
#include "support/TestFolders.h"
#include "support/UiTestApp.h"
#include "support/ViewPicture.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The window of the test: a fixed-size top level holding the view, with a
// cube loaded through the task thread. Made once: the view starts the task
// thread, which happens once per process.
struct Window {
    QWidget* top = nullptr;
    GraphicsView* view = nullptr;
    QObject requester;
};

Window& window() {
    static Window* w = [] {
        ensureUiApp();
        auto* win = new Window;
        win->top = new QWidget;
        win->top->setFixedSize(kWidth, kHeight);
        auto* layout = new QVBoxLayout(win->top);
        layout->setContentsMargins(0, 0, 0, 0);
        win->view = new GraphicsView;
        win->view->setFrameShape(QFrame::NoFrame);
        layout->addWidget(win->view);
        UiStateMgr::instance()->updateGraphColor(UiStateMgr::instance()->uiThemeType());
        win->top->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win->top));
        return win;
    }();
    return *w;
}

QWidget* viewport() {
    return window().view->viewport();
}

GraphMgr* facade() {
    return GraphMgr::instance();
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The window's picture, as the view paints it for the screen.
QImage grabWindow(const QString& name) {
    settle();
    const QImage image = renderView(window().view);
    saveTestImage(image, name);
    return image;
}

// Pixels of the picked-model colour (a lit pale yellow): red and green high
// and equal, blue clearly lower but present. An unpicked model is a gold with
// less green and no blue; the background and the frame are grey.
bool pickedColour(QRgb px) {
    return qRed(px) > 120 && std::abs(qRed(px) - qGreen(px)) <= 8 && qBlue(px) < qRed(px) - 50 &&
           qBlue(px) > qRed(px) * 3 / 10;
}

struct Blob {
    int count = 0;
    QPointF centre;
};

Blob pickedBlob(const QImage& image) {
    Blob b;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pickedColour(image.pixel(x, y))) {
                ++b.count;
                sx += x;
                sy += y;
            }
        }
    }
    if (b.count) {
        b.centre = QPointF(sx / b.count, sy / b.count);
    }
    return b;
}

void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, pos, viewport()->mapToGlobal(pos), button, buttons, mods);
    QApplication::sendEvent(viewport(), &e);
}

void click(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, pos, button, button, mods);
    mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

void drag(QPoint from, QPoint to, Qt::MouseButton button,
          Qt::KeyboardModifiers mods = Qt::NoModifier, int steps = 4) {
    mouse(QEvent::MouseButtonPress, from, button, button, mods);
    for (int i = 1; i <= steps; ++i) {
        mouse(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button, mods);
    }
    mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
}

void wheel(QPoint pos, QPoint angle) {
    QWheelEvent e(pos, viewport()->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &e);
}

// Every modal box that shows up while it lives, closed at once, with its
// title and text.
class BoxWatcher {
public:
    BoxWatcher() {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                boxes.append(box->windowTitle() + QStringLiteral(" / ") + box->text());
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }
    QStringList boxes;

private:
    QTimer m_timer;
};

QString expectedBox(TextId title, const QString& text) {
    return TextMgr::get(title) + QStringLiteral(" / ") + text;
}

const QPoint kEmpty(12, 12); // the upper left corner shows only the background

class GraphicsViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window();
        const QString path = QDir(testHomeDir()).filePath(QStringLiteral("cube.stl"));
        ASSERT_TRUE(qxtest::writeCubeStl(path, 40));
        static TaskLoadFile load;
        load.setArgs({path}, graph::GTimeParam(), graph::ET_NONE, false);
        qxtest::TaskRecorder recorder;
        ASSERT_TRUE(TaskMgr::instance()->doTask(&load));
        ASSERT_TRUE(recorder.waitStoped(load));
        settle();
        ASSERT_EQ(facade()->getModelCnt(), 1);
    }

    void SetUp() override {
        UiStateMgr* ui = UiStateMgr::instance();
        ui->setUiMode(UiModeModel, &window().requester);
        ui->setModelEditMode(EditView, &window().requester);
        facade()->setHomeView();
        facade()->pickAll();
        settle();
    }

    // The view's centre, where the home view shows the cube.
    QPoint cubePoint() const {
        const Blob b = pickedBlob(grabWindow(QStringLiteral("view-find-cube")));
        EXPECT_GT(b.count, 100);
        return b.centre.toPoint();
    }
};

} // namespace

TEST_F(GraphicsViewTest, WindowShowsThePickedCubeOverTheThemeBackground) {
    const QImage image = grabWindow(QStringLiteral("view-window"));
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    const Blob cube = pickedBlob(image);
    EXPECT_GT(cube.count, 400);
    // The home view looks at the plate's centre, where the loaded cube stands.
    EXPECT_NEAR(cube.centre.x(), kWidth / 2.0, kWidth / 6.0);
    EXPECT_NEAR(cube.centre.y(), kHeight / 2.0, kHeight / 4.0);

    const uistate::ThemeColors& theme = uistate::themeColors(UiStateMgr::instance()->uiThemeType());
    const QRgb top = qRgb(qRound(theme.background1[0] * 255), qRound(theme.background1[1] * 255),
                          qRound(theme.background1[2] * 255));
    for (int x : {0, kWidth / 2, kWidth - 1}) {
        const QRgb px = image.pixel(x, 0);
        EXPECT_NEAR(qRed(px), qRed(top), 1) << "x " << x;
        EXPECT_NEAR(qGreen(px), qGreen(top), 1) << "x " << x;
        EXPECT_NEAR(qBlue(px), qBlue(top), 1) << "x " << x;
    }

    facade()->clearPickedModel();
    EXPECT_EQ(pickedBlob(grabWindow(QStringLiteral("view-unpicked"))).count, 0);
}

TEST_F(GraphicsViewTest, ResizeKeepsTheGraphViewportAndSceneRectOnTheView) {
    window().top->setFixedSize(401, 203);
    settle();
    EXPECT_EQ(window().view->size(), QSize(401, 203));
    EXPECT_EQ(window().view->sceneRect(), QRectF(0, 0, 401, 203));
    // A stale viewport would leave the cube where the old size put it, and
    // squeezed.
    const Blob wide = pickedBlob(grabWindow(QStringLiteral("view-resized")));
    EXPECT_GT(wide.count, 100);
    EXPECT_NEAR(wide.centre.x(), 401 / 2.0, 401 / 8.0);

    window().top->setFixedSize(kWidth, kHeight);
    settle();
    EXPECT_EQ(window().view->sceneRect(), QRectF(0, 0, kWidth, kHeight));
}

TEST_F(GraphicsViewTest, ClicksPickAndClear) {
    const QPoint cube = cubePoint();
    facade()->clearPickedModel();
    click(cube);
    EXPECT_EQ(facade()->getPickedModelCnt(), 1);
    click(kEmpty);
    EXPECT_EQ(facade()->getPickedModelCnt(), 0);
    click(cube);
    click(kEmpty, Qt::ControlModifier);
    EXPECT_EQ(facade()->getPickedModelCnt(), 1) << "a Control-click keeps the picks";
    click(cube, Qt::ControlModifier);
    EXPECT_EQ(facade()->getPickedModelCnt(), 0) << "a Control-click toggles";
}

TEST_F(GraphicsViewTest, ControlDragPicksByRectangle) {
    const QPoint cube = cubePoint();
    facade()->clearPickedModel();
    drag(QPoint(4, 4), QPoint(40, 40), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(facade()->getPickedModelCnt(), 0);
    // Drawn from lower right to upper left around the cube.
    drag(cube + QPoint(50, 50), cube - QPoint(50, 50), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(facade()->getPickedModelCnt(), 1);
}

TEST_F(GraphicsViewTest, RightDragOrbitsMiddleDragPansWheelZooms) {
    const QPoint cube = cubePoint();
    const QImage home = grabWindow(QStringLiteral("camera-home"));
    const Blob before = pickedBlob(home);

    drag(cube, cube + QPoint(60, 0), Qt::RightButton);
    const QImage orbited = grabWindow(QStringLiteral("camera-orbited"));
    EXPECT_FALSE(sameImage(orbited, home));
    EXPECT_EQ(facade()->getPickedModelCnt(), 1);

    facade()->setHomeView();
    drag(cube, cube + QPoint(40, 0), Qt::MiddleButton, Qt::ControlModifier | Qt::ShiftModifier);
    const Blob panned = pickedBlob(grabWindow(QStringLiteral("camera-panned")));
    EXPECT_NEAR(panned.centre.x() - before.centre.x(), 40, 10);
    EXPECT_NEAR(panned.centre.y(), before.centre.y(), 6);

    facade()->setHomeView();
    wheel(cube, QPoint(0, 120));
    const Blob nearer = pickedBlob(grabWindow(QStringLiteral("camera-zoom-in")));
    EXPECT_GT(nearer.count, before.count * 11 / 10);
    wheel(cube, QPoint(0, -240));
    const Blob farther = pickedBlob(grabWindow(QStringLiteral("camera-zoom-out")));
    EXPECT_LT(farther.count, before.count * 95 / 100);

    // A horizontal wheel is taken without zooming or scrolling.
    const QImage still = grabWindow(QStringLiteral("camera-still"));
    QWheelEvent sideways(cube, viewport()->mapToGlobal(cube), QPoint(), QPoint(120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &sideways);
    EXPECT_TRUE(sideways.isAccepted());
    EXPECT_TRUE(sameImage(grabWindow(QStringLiteral("camera-sideways")), still));
}

TEST_F(GraphicsViewTest, RightClickOpensTheModelMenuAndRightDragNone) {
    const QPoint cube = cubePoint();
    drag(cube, cube + QPoint(30, 0), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a right drag turns the camera";

    click(cube, Qt::NoModifier, Qt::RightButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->inherits("MainContextMenu"));
    popup->close();
    settle();
}

TEST_F(GraphicsViewTest, DoubleClickOnTheFrameTurnsToThatSidesView) {
    const QPoint cube = cubePoint();
    auto doubleClick = [](QPoint pos) {
        mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    };
    const QImage home = grabWindow(QStringLiteral("dbl-home"));
    doubleClick(cube);
    EXPECT_TRUE(sameImage(grabWindow(QStringLiteral("dbl-on-cube")), home))
        << "a double click on a model keeps the camera";

    // The plate in front of the cube.
    doubleClick(QPoint(cube.x(), cube.y() + 50));
    const QImage turned = grabWindow(QStringLiteral("dbl-turned"));
    EXPECT_FALSE(sameImage(turned, home));
    int matches = 0;
    for (void (GraphMgr::*preset)() :
         {&GraphMgr::setTopView, &GraphMgr::setBottomView, &GraphMgr::setFrontView,
          &GraphMgr::setBackView, &GraphMgr::setLeftView, &GraphMgr::setRightView}) {
        (facade()->*preset)();
        matches += sameImage(grabWindow(QStringLiteral("dbl-preset")), turned);
    }
    EXPECT_EQ(matches, 1) << "the view is one of the frame's preset views";
}

TEST_F(GraphicsViewTest, LeftDragMovesThePickedModelsInThePlateOrUpwardsWithShift) {
    const QPoint cube = cubePoint();
    UiStateMgr::instance()->setModelEditMode(EditMove, &window().requester);
    BoxWatcher watcher;
    float x0 = 0, y0 = 0, z0 = 0;
    facade()->getPickedModelPos(x0, y0, z0);
    drag(cube, cube + QPoint(40, 0), Qt::LeftButton);
    float x1 = 0, y1 = 0, z1 = 0;
    facade()->getPickedModelPos(x1, y1, z1);
    EXPECT_GT(std::abs(x1 - x0) + std::abs(y1 - y0), 5.0f);
    EXPECT_FLOAT_EQ(z1, z0) << "a plain drag stays on the plate";

    const QPoint moved = cubePoint();
    drag(moved, moved - QPoint(0, 30), Qt::LeftButton, Qt::ShiftModifier);
    float x2 = 0, y2 = 0, z2 = 0;
    facade()->getPickedModelPos(x2, y2, z2);
    EXPECT_GT(z2, z1 + 1.0f) << "Shift lifts a model without supports";
    EXPECT_FLOAT_EQ(x2, x1);
    EXPECT_FLOAT_EQ(y2, y1);
    EXPECT_TRUE(watcher.boxes.isEmpty());

    // Losing focus ends the drag: a later move with another button turns the
    // camera instead of going on with it.
    const QPoint lifted = cubePoint();
    mouse(QEvent::MouseButtonPress, lifted, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, lifted + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window().view->scene(), &focusOut);
    float x3 = 0, y3 = 0, z3 = 0;
    facade()->getPickedModelPos(x3, y3, z3);
    EXPECT_NE(x3, x2);
    mouse(QEvent::MouseMove, lifted + QPoint(60, 0), Qt::NoButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, lifted + QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    facade()->setHomeView();
    float x4 = 0, y4 = 0, z4 = 0;
    facade()->getPickedModelPos(x4, y4, z4);
    EXPECT_EQ(x4, x3);
    EXPECT_EQ(y4, y3);

    for (int i = 0; i < 3; ++i) {
        facade()->undoEdit();
    }
    UiStateMgr::instance()->setModelEditMode(EditView, &window().requester);
}

TEST_F(GraphicsViewTest, WhileATaskRunsNoGestureEditsTheDocument) {
    const QPoint cube = cubePoint();
    BlockingTask busy; // released when the test ends, however it ends
    ASSERT_TRUE(busy.start());
    int edits = 0;
    QObject guard;
    QObject::connect(facade(), &GraphMgr::projEdited, &guard, [&]() { ++edits; });
    BoxWatcher watcher;
    float x0 = 0, y0 = 0, z0 = 0;
    facade()->getPickedModelPos(x0, y0, z0);

    UiStateMgr* ui = UiStateMgr::instance();
    for (ModelEditMode mode : {EditMove, EditScale, EditRotate}) {
        ui->setModelEditMode(mode, &window().requester);
        drag(cube, cube + QPoint(30, 20), Qt::LeftButton);
        drag(cube, cube + QPoint(30, 20), Qt::LeftButton, Qt::ShiftModifier);
    }
    ui->setUiMode(UiModePrimeTower, &window().requester);
    for (PrimeTowerEditMode mode : {TowerAddAny, TowerAddRight, TowerAddLeft}) {
        ui->setPrimeTowerEditMode(mode, &window().requester);
        mouse(QEvent::MouseMove, QPoint(60, 180), Qt::NoButton, Qt::NoButton);
        click(QPoint(60, 180));
    }
    EXPECT_EQ(facade()->getPrimeTowerCnt(), 0);
    ui->setUiMode(UiModeModel, &window().requester);
    ui->setModelEditMode(EditView, &window().requester);

    // Picking and the camera stay available.
    click(kEmpty);
    EXPECT_EQ(facade()->getPickedModelCnt(), 0);
    click(cube);
    EXPECT_EQ(facade()->getPickedModelCnt(), 1);
    const QImage home = grabWindow(QStringLiteral("busy-home"));
    drag(cube, cube + QPoint(30, 0), Qt::MiddleButton);
    EXPECT_FALSE(sameImage(grabWindow(QStringLiteral("busy-panned")), home));

    float x1 = 0, y1 = 0, z1 = 0;
    facade()->getPickedModelPos(x1, y1, z1);
    EXPECT_EQ(x1, x0);
    EXPECT_EQ(y1, y0);
    EXPECT_EQ(z1, z0);
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(watcher.boxes.isEmpty()) << watcher.boxes.join('\n').toStdString();
}

namespace {

void sendDrag(QEvent* e) {
    QApplication::sendEvent(viewport(), e);
}

// One drag over the view: enter, move, then a drop or a leave; whether the
// enter and the move were accepted.
struct DragOver {
    bool entered = false;
    bool moved = false;
};

DragOver dragOver(const QList<QUrl>& urls, bool drop) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at(100, 100);
    DragOver result;
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    sendDrag(&enter);
    result.entered = enter.isAccepted();
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    sendDrag(&move);
    result.moved = move.isAccepted();
    if (drop) {
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        sendDrag(&event);
    } else {
        QDragLeaveEvent leave;
        sendDrag(&leave);
    }
    return result;
}

} // namespace

TEST_F(GraphicsViewTest, DropsTheOpenLogicRefusesLoadNothing) {
    const QDir home(testHomeDir());
    const QString cube = home.filePath(QStringLiteral("cube.stl"));
    const QString gcode = home.filePath(QStringLiteral("job.gcode"));
    ASSERT_TRUE(qxtest::writeGcode(gcode, 3));
    struct Case {
        const char* name;
        QList<QUrl> urls;
    };
    const Case cases[] = {
        {"not local files", {QUrl("http://example.com/part.stl"), QUrl("ftp://host/part.stl")}},
        {"nothing", {}},
        {"a mesh beside a G-code file", {QUrl::fromLocalFile(cube), QUrl::fromLocalFile(gcode)}},
        {"unknown suffix", {QUrl::fromLocalFile(home.filePath(QStringLiteral("notes.txt")))}},
    };
    for (const Case& c : cases) {
        const DragOver d = dragOver(c.urls, true);
        EXPECT_FALSE(d.entered) << c.name;
        EXPECT_FALSE(d.moved) << c.name;
    }
    // Entered with a file the open logic takes, left, then dropped without a
    // new enter.
    EXPECT_TRUE(dragOver({QUrl::fromLocalFile(cube)}, false).entered);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(cube)});
    QDropEvent drop(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    sendDrag(&drop);
    settle();
    EXPECT_FALSE(TaskMgr::instance()->isBusy());
    EXPECT_EQ(facade()->getModelCnt(), 1);
}

TEST_F(GraphicsViewTest, AnAcceptedDropLoads) {
    const QString second = QDir(testHomeDir()).filePath(QStringLiteral("second.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(second, 10));
    GraphMgr::Models before;
    facade()->getModelList(before);

    qxtest::TaskRecorder recorder;
    const DragOver d = dragOver({QUrl::fromLocalFile(second)}, true);
    EXPECT_TRUE(d.entered);
    EXPECT_TRUE(d.moved);
    ASSERT_TRUE(recorder.waitStoped(LoadDlgMgr::loadTask()));
    settle();
    GraphMgr::Models after;
    facade()->getModelList(after);
    ASSERT_EQ(after.size(), before.size() + 1);

    // Back to the one cube for the other tests of this process.
    GraphMgr::Models added;
    for (const auto& m : after) {
        if (std::find(before.begin(), before.end(), m) == before.end()) {
            added.push_back(m);
        }
    }
    EXPECT_TRUE(facade()->deleteModelList(added));
}

namespace {

// A scene whose drawing runs out of memory on request.
class FailingScene : public GraphicsScene {
public:
    bool failing = false;
    int frames = 0;

    void frame() {
        QImage image(8, 8, QImage::Format_ARGB32);
        QPainter painter(&image);
        drawBackground(&painter, QRectF(0, 0, 8, 8));
    }

protected:
    void renderDocument() override {
        if (failing) {
            throw std::bad_alloc();
        }
        ++frames;
        GraphicsScene::renderDocument();
    }
};

} // namespace

TEST_F(GraphicsViewTest, RunningOutOfMemoryWhileDrawingShowsOneBoxAndDrawsAgain) {
    static_cast<QGLWidget*>(viewport())->makeCurrent();
    FailingScene scene;
    BoxWatcher watcher;
    scene.failing = true;
    for (int i = 0; i < 3; ++i) {
        scene.frame();
    }
    EXPECT_TRUE(watcher.boxes.isEmpty()) << "never from inside the paint";
    settle();
    QTest::qWait(100);
    EXPECT_EQ(watcher.boxes,
              QStringList{expectedBox(TextId::TitleError, TextMgr::get(TextId::MsgOutOfMemory))});
    // The cube draws; only what could not be drawn goes.
    EXPECT_EQ(facade()->getModelCnt(), 1);

    scene.failing = false;
    static_cast<QGLWidget*>(viewport())->makeCurrent();
    scene.frame();
    EXPECT_EQ(scene.frames, 1);
    // A later failure is told again.
    scene.failing = true;
    scene.frame();
    settle();
    QTest::qWait(100);
    EXPECT_EQ(watcher.boxes.size(), 2);
}

namespace {

// Counts the paints of a widget while it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { m_widget->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

private:
    QWidget* m_widget;
};

// Counts the paints of a widget that the program asks for and, for each,
// names the events the application handled just before it: what asked for
// the paint (a timer, a queued scene update, a focus or activation change).
// Paints the window system demands are counted apart: the view's OpenGL
// window keeps no copy of its picture, so each part of it that another
// window uncovers (the windows of other programs on the same display,
// mapped, moved and closed at any time) comes as an expose and is drawn again.
class PaintWitness : public QObject {
public:
    explicit PaintWitness(QWidget* widget) : m_widget(widget) {
        qApp->installEventFilter(this);
        m_clock.start();
    }
    ~PaintWitness() override { qApp->removeEventFilter(this); }
    int paints = 0;
    int exposedPaints = 0;
    QString report;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !m_inExpose && watched == m_widget->windowHandle()) {
            // Delivered here, so that the paints it brings are known; the
            // outer delivery then stops.
            note(watched, event);
            m_inExpose = true;
            QCoreApplication::sendEvent(watched, event);
            m_inExpose = false;
            return true;
        }
        if (watched == m_widget && event->type() == QEvent::Paint) {
            if (m_inExpose) {
                ++exposedPaints;
            } else {
                ++paints;
                report += QStringLiteral("paint %1 after:\n  %2\n")
                              .arg(paints)
                              .arg(m_recent.join(QStringLiteral("\n  ")));
            }
        }
        note(watched, event);
        return false;
    }

private:
    void note(QObject* watched, QEvent* event) {
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        QString line = QStringLiteral("%1 ms %2 to %3")
                           .arg(m_clock.elapsed())
                           .arg(type ? QString::fromLatin1(type) : QString::number(event->type()),
                                QString::fromLatin1(watched->metaObject()->className()));
        if (!watched->objectName().isEmpty()) {
            line += QLatin1Char(' ') + watched->objectName();
        }
        m_recent.append(line);
        if (m_recent.size() > kRecent) {
            m_recent.removeFirst();
        }
    }

    static constexpr int kRecent = 12;
    QWidget* m_widget;
    QElapsedTimer m_clock;
    QStringList m_recent;
    bool m_inExpose = false;
};

// Waits until the widget has gone 200 ms without a paint, at most 5 s.
void waitUntilUnpainted(QWidget* widget) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        PaintCounter counter(widget);
        QTest::qWait(200);
        if (counter.paints == 0 || clock.elapsed() > 5000) {
            return;
        }
    }
}

} // namespace

// A panel's editor with the focus repaints nothing while the user rests: each
// repaint over the view would draw the whole 3-D picture again. An editor
// elsewhere keeps the system's blinking cursor.
TEST_F(GraphicsViewTest, AnEditorOverTheViewRestsWithoutRepaintingIt) {
    auto* spin = new QSpinBox;
    QGraphicsProxyWidget* panel = window().view->scene()->addWidget(spin);
    panel->setPos(kWidth - 100, 10);
    QLineEdit elsewhere;
    elsewhere.show();
    const int systemFlashTime = QApplication::cursorFlashTime();
    ASSERT_GT(systemFlashTime, 0);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QApplication::setActiveWindow(window().top);
        window().view->setFocus();
        spin->setFocus();
        settle();
        ASSERT_TRUE(spin->hasFocus());
        // The focus change's own repaints end first: a loaded machine draws
        // them late.
        waitUntilUnpainted(viewport());
        {
            PaintWitness witness(viewport());
            QTest::qWait(systemFlashTime + 300); // two blinks at the system's period
            EXPECT_EQ(witness.paints, 0)
                << witness.report.toStdString() << "and " << witness.exposedPaints
                << " paints the window system asked for";
        }
        QApplication::setActiveWindow(&elsewhere);
        elsewhere.setFocus();
        settle();
        ASSERT_TRUE(elsewhere.hasFocus());
        QTest::qWait(100);
        PaintCounter blinks(&elsewhere);
        EXPECT_TRUE(QTest::qWaitFor([&] { return blinks.paints >= 2; }, 20000))
            << "the cursor blinked " << blinks.paints << " times";
    }
    delete panel;
    settle();
}
