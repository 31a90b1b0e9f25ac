#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/GraphicsScene.h"

#include "support/SceneRender.h"
#include "support/TaskRecorder.h"
#include "support/TestFolders.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include "src/back/GraphMgr.h"
#include "src/back/MissingFeatures.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"

#include <QApplication>
#include <QDir>
#include <QGLWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <atomic>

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

// The window as the X server shows it.
QImage grabWindow(const QString& name) {
    settle();
    viewport()->repaint();
    settle();
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(window().top->winId()).toImage();
    saveTestImage(image, name);
    return image.convertToFormat(QImage::Format_RGB32);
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

[[maybe_unused]] void click(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier,
                            Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, pos, button, button, mods);
    mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

[[maybe_unused]] void drag(QPoint from, QPoint to, Qt::MouseButton button,
                           Qt::KeyboardModifiers mods = Qt::NoModifier, int steps = 4) {
    mouse(QEvent::MouseButtonPress, from, button, button, mods);
    for (int i = 1; i <= steps; ++i) {
        mouse(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button, mods);
    }
    mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
}

[[maybe_unused]] void wheel(QPoint pos, QPoint angle) {
    QWheelEvent e(pos, viewport()->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &e);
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
