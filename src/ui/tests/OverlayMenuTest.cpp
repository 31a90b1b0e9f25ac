#include "src/ui/view/OverlayMenu.h"

#include "support/TaskRecorder.h"
#include "support/TestFolders.h"
#include "support/UiTestApp.h"
#include "support/ViewPicture.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/DataCache.h"
#include "graph/src/Model.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SliceRequest.h"
#include "src/ui/view/GCtrlWgt.h"
#include "src/ui/view/GInfoWgt.h"
#include "src/ui/view/GTextWgt.h"
#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/MainSideMenu.h"
#include "src/ui/view/ModelBtnWgt.h"
#include "src/ui/view/PrimeTowerDlg.h"
#include "src/ui/view/SliceBtn.h"
#include "src/ui/view/SupportDlg.h"
#include "support/src/SupportStructure.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>

using namespace overlay;

namespace {

constexpr int m = kShadowMargin;

// The program's arrangement: a real 3-D view with the overlay in its scene,
// sized as the main window sizes it. Made once: the view starts the task
// thread, which happens once per process.
struct Window {
    QWidget* top = nullptr;
    GraphicsView* view = nullptr;
    OverlayMenu* overlay = nullptr;
};

Window& window() {
    static Window* w = [] {
        ensureUiApp();
        auto* win = new Window;
        win->top = new QWidget;
        win->top->setFixedSize(1280, 800);
        auto* layout = new QVBoxLayout(win->top);
        layout->setContentsMargins(0, 0, 0, 0);
        win->view = new GraphicsView;
        win->view->setFrameShape(QFrame::NoFrame);
        win->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        win->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(win->view);
        UiStateMgr::instance()->updateGraphColor(UiStateMgr::instance()->uiThemeType());
        win->overlay = new OverlayMenu;
        win->view->scene()->addWidget(win->overlay);
        win->top->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win->top));
        return win;
    }();
    return *w;
}

OverlayMenu& ov() {
    return *window().overlay;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The window at a size, with the overlay following the view as the main
// window makes it.
void resizeTo(QSize size) {
    window().top->setFixedSize(size);
    settle();
    ov().setFixedSize(window().view->rect().size());
    settle();
}

// The view with the overlay over the scene, as the screen shows it.
QImage grabView(const QString& name) {
    settle();
    const QImage image = renderView(window().view);
    saveTestImage(image, name);
    return image;
}

bool near(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) <= 3 && std::abs(qGreen(a) - b.green()) <= 3 &&
           std::abs(qBlue(a) - b.blue()) <= 3;
}

// A panel's visible part: shadowed panels draw their shadow in a margin
// around it.
QRect visible(Panel p) {
    QWidget* w = ov().panel(p);
    const bool shadowed = p == GPreview || p == GLegend || p == GInfo || p == GText;
    return shadowed ? w->geometry().adjusted(m, m, -m, -m) : w->geometry();
}

// Gaps between a rectangle and the overlay's edges.
struct Gaps {
    int left, top, right, bottom;
};
Gaps gaps(const QRect& r) {
    return {r.left(), r.top(), ov().width() - 1 - r.right(), ov().height() - 1 - r.bottom()};
}

// The slice button's and the G-code bar's place: centred, 20 px down.
void expectTopCentre(Panel p, const std::string& at) {
    const Gaps g = gaps(visible(p));
    EXPECT_EQ(g.top, 20) << at;
    EXPECT_LE(std::abs(g.left - g.right), 1) << at;
}

void loadFile(const QString& path) {
    static TaskLoadFile load;
    load.setArgs({path}, graph::GTimeParam(), graph::ET_NONE, false);
    qxtest::TaskRecorder recorder;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&load));
    ASSERT_TRUE(recorder.waitStoped(load));
    settle();
}

QString writeJob(const QString& name) {
    const QString path = QDir(testHomeDir()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    if (name.endsWith(QLatin1String("x3g"), Qt::CaseInsensitive)) {
        // X3G queued moves: command 155 with five axes, a dda and no flags.
        for (int i = 0; i < 20; ++i) {
            QByteArray move(1, char(155));
            for (quint32 v : {quint32(i * 94), 200u, 80u, quint32(-10 * (i + 1)), 0u, 1000u}) {
                for (int b = 0; b < 4; ++b) {
                    move.append(char((v >> (8 * b)) & 0xff));
                }
            }
            move.append(char(0));
            move.append(QByteArray(4, '\0'));
            move.append("\x80\x0c", 2);
            f.write(move);
        }
    } else {
        // A header the info panel's details show.
        f.write(";machine_type:VK240\n;layer_height:0.2\nM118 X100 Y75 Z150\n;layer:0.2\nG1 X0 Y0 "
                "Z0.2 F3000\nG1 X20 Y0 E1\n"
                ";layer:0.2\nG1 X0 Y0 Z0.4 F3000\nG1 X20 Y20 E2\n");
    }
    return path;
}

void setMode(UiMode mode) {
    UiStateMgr::instance()->setUiMode(mode, nullptr);
    settle();
}

class OverlayMenuTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        window();
        GraphMgr::instance()->newProj();
        const QString cube = QDir(testHomeDir()).filePath(QStringLiteral("cube.stl"));
        ASSERT_TRUE(qxtest::writeCubeStl(cube, 30.0f));
        loadFile(cube);
        ASSERT_EQ(GraphMgr::instance()->getModelCnt(), 1);
    }
    void SetUp() override {
        UiStateMgr::instance()->setUiThemeType(ThemeLight, nullptr);
        setMode(UiModeModel);
        resizeTo({1280, 800});
    }
    void TearDown() override { setMode(UiModeModel); }
};

// Every shown panel keeps its visible part 20 px from the edges it sits at,
// at both sizes and in both modes a new user meets (the view of the default
// window and of the smallest one).
TEST_F(OverlayMenuTest, PanelsKeepTwentyPixelsFromTheEdgesAtEverySize) {
    for (QSize size : {QSize(1280, 800), QSize(1080, 668)}) {
        resizeTo(size);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());

        setMode(UiModeModel);
        const QImage model = grabView(QString::fromStdString("overlay-" + at + "-mode0"));
        ASSERT_EQ(model.size(), size);
        ASSERT_TRUE(ov().sliceButton()->isVisible());
        expectTopCentre(SliceButton, at);
        const Gaps menu = gaps(visible(SideMenu));
        EXPECT_EQ(menu.right, 20) << at;
        EXPECT_LE(std::abs(menu.top - menu.bottom), 1) << at;
        EXPECT_EQ(visible(ModelButton).topLeft(), QPoint(20, 20)) << at;
        // The column's light-theme grey beside its first button, the view
        // just left of it.
        const QRect column = visible(SideMenu);
        const QPoint inside(column.left() + 1, column.top() + 25);
        EXPECT_TRUE(near(model.pixel(inside), QColor("#595959"))) << at;
        EXPECT_FALSE(near(model.pixel(inside - QPoint(3, 0)), QColor("#595959"))) << at;

        setMode(UiModeGcode);
        const QImage gcode = grabView(QString::fromStdString("overlay-" + at + "-mode1"));
        ASSERT_TRUE(ov().gcodeBar()->isVisible());
        EXPECT_FALSE(ov().sliceButton()->isVisible());
        // Centred where that leaves 20 px to its neighbours, else 20 px from
        // them: the bar left of the info panel, the preview panel right of
        // the print-mode button.
        const Gaps bar = gaps(visible(GCtrl));
        EXPECT_EQ(bar.top, 20) << at;
        const int barToInfo = visible(GInfo).left() - visible(GCtrl).right() - 1;
        EXPECT_GE(barToInfo, 20) << at;
        EXPECT_TRUE(std::abs(bar.left - bar.right) <= 1 || barToInfo == 20) << at;
        const Gaps preview = gaps(visible(GPreview));
        EXPECT_EQ(preview.bottom, 20) << at;
        const int modeToPreview = visible(GPreview).left() - visible(PrintMode).right() - 1;
        EXPECT_GE(modeToPreview, 20) << at;
        EXPECT_TRUE(std::abs(preview.left - preview.right) <= 1 || modeToPreview == 20) << at;
        const Gaps info = gaps(visible(GInfo));
        EXPECT_EQ(info.top, 20) << at;
        EXPECT_EQ(info.right, 20) << at;
        EXPECT_EQ(gaps(visible(GTextToggle)).right, 20) << at;
        EXPECT_EQ(visible(GTextToggle).top(), ov().gcodeInfo()->mainPartBottom() + 40) << at;
        EXPECT_EQ(gaps(visible(GText)).right, 20) << at;
        EXPECT_EQ(ov().panel(GLegend)->pos(), QPoint(10, 106)) << at;
        EXPECT_EQ(visible(ModelButton).topLeft(), QPoint(20, 20)) << at;
        // The info panel is white up to its visible edge; its shadow, not
        // the panel, lies in the 20 px beyond.
        const QRect card = visible(GInfo);
        const int y = card.top() + 15;
        EXPECT_TRUE(near(gcode.pixel(card.right() - 2, y), Qt::white)) << at;
        EXPECT_FALSE(near(gcode.pixel(card.right() + 3, y), Qt::white)) << at;
    }
}

// Where the view is too low for all the text panel's lines above the preview
// panel beside it, the text panel keeps 10 px above it with fewer lines; a
// view with room brings them back.
TEST_F(OverlayMenuTest, TheTextPanelEndsAboveThePreviewPanel) {
    loadFile(writeJob(QStringLiteral("low.gcode")));
    setMode(UiModeGcode);
    auto* text = static_cast<GTextWgt*>(ov().panel(GText));
    ASSERT_TRUE(text->isVisible());
    for (QSize size : {QSize(1080, 560), QSize(1080, 480), QSize(1080, 900)}) {
        resizeTo(size);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        const QRect panel = visible(GText), preview = visible(GPreview);
        ASSERT_TRUE(panel.left() <= preview.right()) << at << ": the two stand one above the other";
        EXPECT_LE(panel.bottom() + 10, preview.top() - 1) << at;
        EXPECT_EQ(text->rowsShown() < GTextWgt::kRows, size.height() < 900) << at;
        EXPECT_EQ(gaps(panel).right, 20) << at;
    }
}

TEST_F(OverlayMenuTest, AHiddenPanelKeepsItsPlaceUntilItShows) {
    QWidget* preview = ov().panel(GPreview);
    ASSERT_FALSE(preview->isVisible());
    const QPoint before = preview->pos();
    resizeTo({800, 600});
    EXPECT_EQ(preview->pos(), before);
    setMode(UiModeGcode);
    EXPECT_EQ(gaps(visible(GPreview)).bottom, 20);
    EXPECT_EQ(visible(GPreview).bottom(), 600 - 21);
}

TEST_F(OverlayMenuTest, AWindowNarrowerThanACentredPanelGivesATruncatedNegativeX) {
    setMode(UiModeGcode);
    QWidget* bar = ov().panel(GCtrl);
    QWidget* preview = ov().panel(GPreview);
    // 41 px too narrow: half of -41 truncates to -20, not -21.
    ov().setFixedSize(bar->width() - 41, 600);
    settle();
    EXPECT_EQ(bar->x(), -20);
    ov().setFixedSize(preview->width() - 2 * m - 41, 600);
    settle();
    EXPECT_EQ(preview->x(), -20 - m);
    resizeTo({1280, 800});
}

// One row per panel: shown and enabled in UI modes 0 to 3, with a model in
// the scene, no slicing result and a G-code job loaded.
TEST_F(OverlayMenuTest, VisibilityAndEnabledStateFollowTheUiMode) {
    loadFile(writeJob(QStringLiteral("table.gcode")));
    struct Row {
        const char* name;
        Panel panel;
        const char* modes[4]; // "SE": shown and enabled, "--": neither
    };
    const Row rows[] = {
        {"slice button", SliceButton, {"SE", "--", "--", "--"}},
        {"side menu", SideMenu, {"SE", "--", "--", "--"}},
        {"preview", GPreview, {"--", "SE", "--", "--"}},
        {"legend", GLegend, {"--", "SE", "--", "--"}},
        {"info", GInfo, {"--", "SE", "--", "--"}},
        {"text toggle", GTextToggle, {"--", "SE", "--", "--"}},
        {"text panel", GText, {"--", "SE", "--", "--"}},
        {"clip slider", ClipSlider, {"--", "--", "SE", "--"}},
        {"G-code bar", GCtrl, {"--", "SE", "--", "--"}},
        // The button's panel stays enabled; its button follows the mode.
        {"model list", ModelButton, {"SE", "S-", "--", "--"}},
        {"status bar", StatusBarPanel, {"--", "--", "--", "--"}},
        {"print mode", PrintMode, {"SE", "SE", "--", "--"}},
        {"supports panel", SupportsPanel, {"--", "--", "SE", "--"}},
        {"tower panel", PrimeTowerPanel, {"--", "--", "--", "SE"}},
    };
    for (int mode : {1, 2, 3, 0}) {
        setMode(UiMode(mode));
        for (const Row& row : rows) {
            QWidget* w = ov().panel(row.panel);
            const bool enabled = row.panel == ModelButton
                                     ? ov().modelButton()->button()->isEnabled()
                                     : w->isEnabled();
            const std::string state =
                std::string(w->isVisible() ? "S" : "-") + (w->isVisible() && enabled ? "E" : "-");
            EXPECT_EQ(state, row.modes[mode]) << row.name << " in mode " << mode;
        }
    }
}

// The white box of the top-left panel starts 20 px from the view's corner;
// in mode 2 the supports panel, in mode 3 only the tower panel, in mode 0
// neither. The checked half of the type control is the accent green.
TEST_F(OverlayMenuTest, SupportAndTowerPanelsShowAtTheTopLeftInTheirModes) {
    resizeTo({1280, 800});
    SupportDlg* support = ov().supportDlg();
    PrimeTowerDlg* tower = ov().primeTowerDlg();
    struct Case {
        UiMode mode;
        const char* picture;
        bool support, tower;
    };
    const Case cases[] = {{UiModeModel, "overlay-mode0.png", false, false},
                          {UiModeSupport, "overlay-mode2.png", true, false},
                          {UiModePrimeTower, "overlay-mode3.png", false, true}};
    for (const Case& c : cases) {
        setMode(c.mode);
        const QImage image = grabView(c.picture);
        EXPECT_EQ(support->isVisible(), c.support) << c.picture;
        EXPECT_EQ(tower->isVisible(), c.tower) << c.picture;
        // The panel's white starts at (20, 20) inside its shadow.
        const QRgb inside = image.pixel(20 + 40, 20 + 4);
        EXPECT_EQ(near(inside, Qt::white), c.support || c.tower) << c.picture;
        EXPECT_FALSE(near(image.pixel(20 + 40, 20 - 4), Qt::white)) << c.picture;
        EXPECT_FALSE(near(image.pixel(20 - 4, 20 + 40), Qt::white)) << c.picture;
        if (c.support) {
            EXPECT_EQ(support->geometry().topLeft(), QPoint(20 - m, 20 - m));
            QPushButton* checked = support->linearButton()->isChecked() ? support->linearButton()
                                                                        : support->treeButton();
            const QPoint at = checked->mapTo(&ov(), QPoint(3, 3));
            EXPECT_TRUE(near(image.pixel(at), QColor("#0cd89c")))
                << QColor(image.pixel(at)).name().toStdString();
        }
        if (c.tower) {
            EXPECT_EQ(tower->geometry().topLeft(), QPoint(20 - m, 20 - m));
        }
    }
    // Three rows of sizes for linear supports, five for tree supports.
    setMode(UiModeSupport);
    auto shownRows = [support] {
        int n = 0;
        for (int r = 0; r < SupportDlg::RowCount; ++r) {
            n += support->box(SupportDlg::Row(r))->isVisible() ? 1 : 0;
        }
        return n + (support->touchPlatformBox()->isVisible() ? 1 : 0);
    };
    support->linearButton()->setChecked(true);
    EXPECT_EQ(shownRows(), 3);
    support->treeButton()->setChecked(true);
    EXPECT_EQ(shownRows(), 5);
    grabView("overlay-mode2-tree.png");
    support->linearButton()->setChecked(true);
    setMode(UiModeModel);
}

TEST_F(OverlayMenuTest, GcodeLoadsEnterThePreviewAndX3gShowsNoText) {
    // A model load leaves model editing.
    const QString cube = QDir(testHomeDir()).filePath(QStringLiteral("second.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(cube, 10.0f));
    loadFile(cube);
    EXPECT_EQ(UiStateMgr::instance()->uiMode(), UiModeModel);
    GraphMgr::instance()->undoEdit();
    // A load that names no file switches nothing (and reads no first name),
    // nor does a project's.
    TaskLoadFile nothing;
    emit TaskMgr::instance()->taskFinished(&nothing);
    EXPECT_EQ(UiStateMgr::instance()->uiMode(), UiModeModel);
    TaskLoadFile project;
    project.setArgs({QDir(testHomeDir()).filePath("plate.qmp")}, graph::GTimeParam(),
                    graph::ET_NONE, false);
    emit TaskMgr::instance()->taskFinished(&project);
    EXPECT_EQ(UiStateMgr::instance()->uiMode(), UiModeModel);
    settle();

    struct Case {
        const char* file;
        bool text; // the toggle and the text panel show
    };
    const Case cases[] = {
        {"JOB.GCODE", true}, {"b.x3g", false}, {"A.X3G", false}, {"c.gcode", true}};
    for (const Case& c : cases) {
        setMode(UiModeModel);
        loadFile(writeJob(QString::fromLatin1(c.file)));
        EXPECT_EQ(UiStateMgr::instance()->uiMode(), UiModeGcode) << c.file;
        EXPECT_TRUE(GraphMgr::instance()->getGcodeFileName().endsWith(c.file)) << c.file;
        EXPECT_EQ(ov().gcodeTextToggle()->isVisible(), c.text) << c.file;
        EXPECT_EQ(ov().panel(GText)->isVisible(), c.text) << c.file;
    }

    // The info panel's details take the text panel's place; the toggle
    // brings it back.
    GInfoWgt* info = ov().gcodeInfo();
    info->moreButton()->click();
    settle();
    ASSERT_TRUE(info->isDetailShown());
    EXPECT_FALSE(ov().panel(GText)->isVisible());
    ov().gcodeTextToggle()->click();
    settle();
    EXPECT_TRUE(ov().panel(GText)->isVisible());
    EXPECT_EQ(gaps(visible(GText)).right, 20);
    info->moreButton()->click();
    settle();
}

TEST_F(OverlayMenuTest, ATaskInThePreviewHidesThePreviewPanelUntilItStops) {
    setMode(UiModeGcode);
    QWidget* preview = ov().panel(GPreview);
    ASSERT_TRUE(preview->isVisible());
    {
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        EXPECT_TRUE(qxtest::waitFor([&] { return !preview->isVisible(); }));
        blocker.release();
    }
    EXPECT_TRUE(qxtest::waitFor([&] { return preview->isVisible(); }));

    // A task that stops in model editing leaves the panel hidden.
    {
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        EXPECT_TRUE(qxtest::waitFor([&] { return !preview->isVisible(); }));
        setMode(UiModeModel);
        blocker.release();
    }
    settle();
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(OverlayMenuTest, TheSliceButtonWaitsForAModelAndGivesWayToTheGcodeBar) {
    GraphMgr* graph = GraphMgr::instance();
    SliceBtn* slice = ov().sliceButton();
    ASSERT_TRUE(slice->isEnabled());

    // Pillar supports cannot be sliced: the button waits until they go or
    // another support type is in use.
    auto* cache = graph::Singleton<graph::DataCache>::instance();
    const support::SupportParam saved = cache->supportParam();
    support::SupportParam pillars = saved;
    pillars.type = 2;
    cache->setSupportParam(pillars);
    graph::ModelPtrs models;
    graph->getModelList(models);
    ASSERT_FALSE(models.empty());
    support::SupportStructure structure;
    models.front()->addSupport(std::make_shared<graph::Support>(
        structure, graph::Support::Param(2, 1.0f, 0.5f, 2.0f, -1.0f)));
    ASSERT_EQ(graph->getCurrentSupportType(), 2);
    ASSERT_EQ(graph->getModelSupportCnt(), 1);
    emit graph->projStateUpdated();
    EXPECT_FALSE(slice->isEnabled());
    cache->setSupportParam(saved);
    emit graph->projStateUpdated();
    EXPECT_TRUE(slice->isEnabled());
    models.front()->clearSupport();
    emit graph->projStateUpdated();

    // A slice's result replaces the button by the bar at the same place.
    const QRect buttonPlace = visible(SliceButton);
    const int pla = DataMgr::getMaterialId("PLA");
    UiStateMgr* ui = UiStateMgr::instance();
    SliceProfile profile;
    bool found = false;
    for (const auto& named :
         DataMgr::getDatProfile(ui->machineId(), ui->nozzleSize(), pla, 1.75f).profiles) {
        if (named.first == "Standard") {
            profile = named.second;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    SliceMaterialChoice materials;
    materials.materialId[0] = pla;
    materials.filamentSize[0] = 1.75f;
    SliceDlgAid* aid = SliceDlgAid::instance();
    QSignalSpy finished(aid, &SliceDlgAid::sliceProcFinished);
    QDialog dialog;
    ASSERT_TRUE(SliceRequest::run(&dialog, profile, materials));
    ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 180000));
    settle();
    ASSERT_TRUE(aid->tmpGcodeValid());
    EXPECT_FALSE(slice->isVisible());
    ASSERT_TRUE(ov().gcodeBar()->isVisible());
    EXPECT_EQ(visible(GCtrl).top(), buttonPlace.top());
    expectTopCentre(GCtrl, "after a slice");
    grabView(QStringLiteral("overlay-sliced"));

    aid->removeTmpGcode();
    settle();
    EXPECT_TRUE(slice->isVisible());
    EXPECT_TRUE(slice->isEnabled());
    EXPECT_FALSE(ov().gcodeBar()->isVisible());

    // Without models the button stays, greyed.
    graph->newProj();
    settle();
    EXPECT_TRUE(slice->isVisible());
    EXPECT_FALSE(slice->isEnabled());
    const QString cube = QDir(testHomeDir()).filePath(QStringLiteral("cube.stl"));
    loadFile(cube);
    EXPECT_TRUE(slice->isEnabled());
}

} // namespace
