#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/PrimeTowerDlg.h"
#include "src/ui/view/StatusBar.h"
#include "src/ui/view/SupportDlg.h"

#include "support/BoxScript.h"
#include "support/GuiWatchdog.h"
#include "support/NumberFields.h"
#include "support/SecondPress.h"
#include "support/TStl.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"

#include "graph/src/ExtruderType.h"
#include "graph/src/FrameMode.h"
#include "graph/src/Model.h"
#include "graph/src/PrimeTowerParam.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/slice/SliceRequest.h"
#include "src/ui/slice/SliceStateDlgAid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGLWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using scenetest::facade;

// Writes the mesh, its normals made, as a binary STL file.
void saveStl(const QString& path, const std::shared_ptr<qxmesh::Mesh>& mesh) {
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    mesh->updateBoundingBox();
    qxmesh::MeshList meshes;
    meshes.emplace_back(mesh, qxmesh::Matrix4::identity);
    qxmesh::STLParser writer;
    EXPECT_EQ(writer.saveMesh(QFile::encodeName(path).toStdString(), meshes, true, nullptr), 0);
}

// The T of writeTStl, written once per process.
const QString& tFile() {
    static QTemporaryDir* dir = new QTemporaryDir; // lives as long as the process
    static const QString path = [] {
        const QString p = dir->filePath(QStringLiteral("t.stl"));
        EXPECT_TRUE(writeTStl(p));
        return p;
    }();
    return path;
}

std::shared_ptr<graph::Model> addT() {
    GraphMgr* graph = facade();
    graph::ModelPtrs before;
    graph->getModelList(before);
    EXPECT_EQ(graph->loadModel(tFile(), graph::ET_RIGHT, nullptr, nullptr), 0);
    graph::ModelPtrs after;
    graph->getModelList(after);
    return after.empty() || after.size() == before.size() ? nullptr : after.back();
}

// A ball of kBallRadius mm of many small quads, loaded onto the plate: its
// whole lower half overhangs, so tree supports for it take seconds to grow.
constexpr float kBallRadius = 40.0f;
std::shared_ptr<graph::Model> addBall() {
    static QTemporaryDir* dir = new QTemporaryDir; // lives as long as the process
    static const QString path = [] {
        const QString p = dir->filePath(QStringLiteral("ball.stl"));
        auto mesh = std::make_shared<qxmesh::Mesh>();
        const int sides = 240, stacks = 120;
        const float r = kBallRadius, pi = 3.14159265f;
        // Standing on the plate: its centre r above it.
        mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
        for (int k = 1; k < stacks; ++k) {
            const float a = -pi / 2 + pi * float(k) / float(stacks);
            for (int i = 0; i < sides; ++i) {
                const float b = 2 * pi * float(i) / float(sides);
                mesh->vertices.emplace_back(r * std::cos(a) * std::cos(b),
                                            r * std::cos(a) * std::sin(b), r + r * std::sin(a));
            }
        }
        mesh->vertices.emplace_back(0.0f, 0.0f, 2 * r);
        const auto at = [](int k, int i) { return uint32_t(1 + (k - 1) * sides + i % sides); };
        const auto top = uint32_t(mesh->vertices.size() - 1);
        for (int i = 0; i < sides; ++i) {
            mesh->indices.insert(mesh->indices.end(), {0, at(1, i + 1), at(1, i)});
            mesh->indices.insert(mesh->indices.end(),
                                 {top, at(stacks - 1, i), at(stacks - 1, i + 1)});
            for (int k = 1; k + 1 < stacks; ++k) {
                mesh->indices.insert(mesh->indices.end(),
                                     {at(k, i), at(k, i + 1), at(k + 1, i + 1), at(k, i),
                                      at(k + 1, i + 1), at(k + 1, i)});
            }
        }
        saveStl(p, mesh);
        return p;
    }();
    GraphMgr* graph = facade();
    graph::ModelPtrs before;
    graph->getModelList(before);
    EXPECT_EQ(graph->loadModel(path, graph::ET_RIGHT, nullptr, nullptr), 0);
    graph::ModelPtrs after;
    graph->getModelList(after);
    return after.size() == before.size() + 1 ? after.back() : nullptr;
}

// Answers the next message box with `button`; what it said.
struct Answer {
    bool shown = false;
    QString text;
};
Answer answered(QMessageBox::StandardButton button, const std::function<void()>& action) {
    Answer a;
    QPointer<QTimer> timer = answerNextModal(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            a.shown = true;
            a.text = box ? box->text() : QString();
            if (box) {
                box->button(button) ? box->button(button)->click() : box->accept();
            }
        },
        nullptr, 5000, "QMessageBox");
    action();
    QTest::qWait(50);
    // A box would have come inside the action.
    delete timer.data();
    return a;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The stored file as a fresh reader sees it.
QVariant stored(const QString& key) {
    QSettings s(PathMgr::instance()->userDir + "/config", QSettings::IniFormat);
    return s.value(key);
}

// The program's 3-D view with the overlay and its panels over it, as the
// main window holds them. The fixture's facade was made first, so the view's
// context takes over the GUI thread while it lives and hands it back after.
struct OverlaidView {
    OverlaidView() {
        top.setFixedSize(800, 600);
        auto* layout = new QVBoxLayout(&top);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new GraphicsView;
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(view);
        overlay = new OverlayMenu;
        view->scene()->addWidget(overlay);
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
        overlay->setFixedSize(view->viewport()->size());
        settle();
    }
    ~OverlaidView() {
        delete view;
        qxtest::startTaskThread()->makeCurrent();
    }

    // Where a point of the scene shows on the viewport, in Qt's coordinates.
    QPoint onViewport(const qxmesh::Vector3& p) const {
        const qxmesh::Vector3 at = graph::Singleton<graph::Scene>::instance()->sceneToViewport(p);
        return QPoint(int(std::lround(at.x)), view->viewport()->height() - int(std::lround(at.y)));
    }

    void click(QPoint at) const {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    QWidget top;
    GraphicsView* view = nullptr;
    OverlayMenu* overlay = nullptr;
};

class SupportPanelsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        facade();
        qxtest::startTaskThread();
        // The models stay where a load puts them, upright, even once the
        // overlay's model list has brought in the program's handling of
        // loads, which would lay each one flat on its largest face.
        ConfigMgr::instance()->autoLayout = false;
    }

    void SetUp() override {
        scenetest::freshDocument();
        ui = UiStateMgr::instance();
        ui->setUiMode(UiModeModel, nullptr);
        m_machine = ui->machineId();
        host.resize(600, 800);
        host.show();
    }

    void TearDown() override {
        ui->setUiMode(UiModeModel, nullptr);
        ui->setMachineId(m_machine, nullptr);
        facade()->setFrameMode(graph::FM_NORMAL);
        settle();
    }

    SupportDlg* supportPanel() {
        auto* dlg = new SupportDlg(&host);
        dlg->show();
        settle();
        return dlg;
    }

    int supportsOf(const std::shared_ptr<graph::Model>& m) {
        return m ? int(m->supports().size()) : 0;
    }

    // Two T-shaped models side by side, the second picked alone as after its
    // load, in support editing.
    std::pair<std::shared_ptr<graph::Model>, std::shared_ptr<graph::Model>>
    twoTsInSupportEditing() {
        const auto first = addT();
        const auto second = addT();
        EXPECT_TRUE(facade()->movePickedModel(45.0f, 0.0f, 0.0f));
        ui->setUiMode(UiModeSupport, nullptr);
        return {first, second};
    }

    // Runs "Auto Supports" and waits for the generation.
    void autoSupports(SupportDlg* dlg) {
        qxtest::TaskRecorder rec;
        QTest::mouseClick(dlg->autoButton(), Qt::LeftButton);
        ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
        settle();
    }

    // The tower panel of `win`, adding towers over the plate seen from the
    // top, with a 20 mm cube in the plate's middle; null where it is not so.
    PrimeTowerDlg* towerPanelOverCube(OverlaidView& win) {
        if (!scenetest::addCube()) {
            ADD_FAILURE() << "no cube";
            return nullptr;
        }
        ui->setUiMode(UiModePrimeTower, nullptr);
        facade()->setTopView();
        settle();
        PrimeTowerDlg* dlg = win.overlay->primeTowerDlg();
        const bool ready = dlg->isVisible() && ui->primeTowerEditMode() == TowerAddAny;
        EXPECT_TRUE(ready);
        return ready ? dlg : nullptr;
    }

    QWidget host;
    UiStateMgr* ui = nullptr;
    int m_machine = 0;
};

// First in the file: the configuration is still the fresh one.
TEST_F(SupportPanelsTest, AFreshConfigurationOpensLinearAndTreeShowsItsSizes) {
    SupportDlg* dlg = supportPanel();
    EXPECT_TRUE(dlg->linearButton()->isChecked());
    EXPECT_EQ(dlg->box(SupportDlg::Overhang)->value(), 55);
    EXPECT_EQ(dlg->box(SupportDlg::PillarSize)->value(), 1.5);
    EXPECT_FALSE(dlg->touchPlatformBox()->isChecked());
    EXPECT_FALSE(dlg->box(SupportDlg::PostDiameter)->isVisible());
    QTest::mouseClick(dlg->treeButton(), Qt::LeftButton);
    EXPECT_TRUE(dlg->treeButton()->isChecked());
    EXPECT_EQ(ConfigMgr::instance()->supportCfg.type, 0);
    struct Row {
        SupportDlg::Row row;
        double value;
    };
    for (const Row& r : {Row{SupportDlg::PostDiameter, 3.0}, Row{SupportDlg::BaseDiameter, 6.0},
                         Row{SupportDlg::BaseHeight, 6.0}}) {
        EXPECT_TRUE(dlg->box(r.row)->isVisible()) << r.row;
        EXPECT_EQ(dlg->box(r.row)->value(), r.value) << r.row;
    }
    EXPECT_FALSE(dlg->box(SupportDlg::PillarSize)->isVisible());

    // A typed 18 becomes 20; the arrows step by 5 up to 85.
    QDoubleSpinBox* overhang = dlg->box(SupportDlg::Overhang);
    overhang->setFocus();
    overhang->selectAll();
    QTest::keyClicks(overhang, "18");
    QTest::keyClick(overhang, Qt::Key_Return);
    overhang->clearFocus();
    settle();
    EXPECT_EQ(overhang->value(), 20);
    overhang->setValue(75);
    overhang->stepUp();
    EXPECT_EQ(overhang->value(), 80);
    overhang->stepUp();
    overhang->stepUp();
    EXPECT_EQ(overhang->value(), 85);
    EXPECT_EQ(ConfigMgr::instance()->supportCfg.overhagThresh, 85);
    QTest::mouseClick(dlg->linearButton(), Qt::LeftButton);
}

// The panel fits what it shows after each change of the type: the rows the
// other type showed leave no room behind, which the separator lines would
// take up as thick grey bars.
TEST_F(SupportPanelsTest, ThePanelFitsItsRowsAfterEachChangeOfTheType) {
    SupportDlg* dlg = supportPanel();
    std::vector<QWidget*> lines;
    for (QWidget* w : dlg->findChildren<QWidget*>()) {
        if (w->styleSheet().contains("#e1e2e6")) {
            lines.push_back(w);
        }
    }
    ASSERT_EQ(lines.size(), 2u);
    for (QPushButton* type :
         {dlg->treeButton(), dlg->linearButton(), dlg->treeButton(), dlg->linearButton()}) {
        QTest::mouseClick(type, Qt::LeftButton);
        settle();
        const char* name = type == dlg->treeButton() ? "tree" : "line";
        EXPECT_EQ(dlg->height(), dlg->sizeHint().height()) << name;
        for (QWidget* line : lines) {
            EXPECT_EQ(line->height(), 1) << name;
        }
    }
}

// The question before a change of the type while supports of the other type
// are in the scene, by mouse and by keyboard.
TEST_F(SupportPanelsTest, ChangingTheTypeOverOtherSupportsAsks) {
    SupportDlg* dlg = supportPanel();
    struct Case {
        const char* name;
        bool supports;
        bool keyboard;
        QMessageBox::StandardButton answer;
        bool asked, switched;
    };
    const Case cases[] = {
        {"no supports", false, false, QMessageBox::No, false, true},
        {"click, No", true, false, QMessageBox::No, true, false},
        {"click, Yes", true, false, QMessageBox::Yes, true, true},
        {"space, No", true, true, QMessageBox::No, true, false},
        {"space, Yes", true, true, QMessageBox::Yes, true, true},
    };
    for (const Case& c : cases) {
        ui->setUiMode(UiModeModel, nullptr);
        scenetest::freshDocument();
        dlg->linearButton()->setChecked(true);
        ASSERT_TRUE(addT());
        ui->setUiMode(UiModeSupport, nullptr);
        if (c.supports) {
            autoSupports(dlg); // real linear supports
        }
        ASSERT_EQ(facade()->getModelSupportCnt() > 0, c.supports) << c.name;
        const Answer a = answered(c.answer, [&] {
            if (c.keyboard) {
                dlg->treeButton()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(dlg->treeButton(), Qt::Key_Space);
            } else {
                QTest::mouseClick(dlg->treeButton(), Qt::LeftButton);
            }
        });
        EXPECT_EQ(a.shown, c.asked) << c.name;
        if (c.asked) {
            EXPECT_EQ(a.text, "Different types of supports cannot exist at the same time, do you "
                              "want to delete existing supports then change supports type?")
                << c.name;
        }
        EXPECT_EQ(dlg->treeButton()->isChecked(), c.switched) << c.name;
        EXPECT_EQ(ConfigMgr::instance()->supportCfg.type, c.switched ? 0 : 1) << c.name;
        EXPECT_EQ(facade()->getModelSupportCnt() > 0, c.supports && !c.switched) << c.name;
    }
    dlg->linearButton()->setChecked(true);
}

TEST_F(SupportPanelsTest, EditButtonsKeepAtMostOneModeAndTheExtruderNeedsTwo) {
    SupportDlg* dlg = supportPanel();
    QTest::mouseClick(dlg->addButton(), Qt::LeftButton);
    EXPECT_EQ(ui->supportEditMode(), SupportAdd);
    QTest::mouseClick(dlg->deleteButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg->addButton()->isChecked());
    EXPECT_EQ(ui->supportEditMode(), SupportDelete);
    QTest::mouseClick(dlg->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(ui->supportEditMode(), SupportNone);

    // The built-in machine has one extruder: no extruder button.
    EXPECT_FALSE(dlg->extruderButton()->isVisible());
    ui->setMachineId(scenetest::kTwoExtruderMachine, nullptr);
    EXPECT_TRUE(dlg->extruderButton()->isVisible());
    QTest::mouseClick(dlg->extruderButton(), Qt::LeftButton);
    EXPECT_EQ(ui->supportEditMode(), SupportPick);
    facade()->setFrameMode(graph::FM_DUPLICATE);
    settle();
    EXPECT_FALSE(dlg->extruderButton()->isChecked());
    EXPECT_FALSE(dlg->extruderButton()->isVisible());
    EXPECT_EQ(ui->supportEditMode(), SupportNone);
}

// Clicks on the view seen from below, with the overlay's own panel: add puts
// one line support under the arm clicked, as an edit undo takes back; delete
// takes the support under the click away.
TEST_F(SupportPanelsTest, ClicksOnTheViewAddAndDeleteASupport) {
    OverlaidView win;
    SupportDlg* dlg = win.overlay->supportDlg();
    const auto t = addT();
    ASSERT_TRUE(t);
    // Off the plate's middle row, where a point mirrored top to bottom
    // misses the model.
    ASSERT_TRUE(facade()->movePickedModel(0.0f, 40.0f, 0.0f));
    ui->setUiMode(UiModeSupport, nullptr);
    dlg->linearButton()->setChecked(true); // a click places line supports; trees are dragged
    facade()->setBottomView();
    settle();
    ASSERT_TRUE(dlg->isVisible());

    // The middle of the underside of the bar's right arm.
    const qxmesh::AABB box = t->allAABB();
    const qxmesh::Vector3 under(box.max.x - 5.0f, (box.min.y + box.max.y) / 2, box.min.z + 10.0f);
    const QPoint arm = win.onViewport(under);
    ASSERT_TRUE(win.view->viewport()->rect().contains(arm));
    ASSERT_EQ(win.overlay->childAt(arm), nullptr) << "a panel covers the arm";

    QTest::mouseClick(dlg->addButton(), Qt::LeftButton);
    ASSERT_EQ(ui->supportEditMode(), SupportAdd);
    win.click(arm);
    EXPECT_EQ(facade()->getModelSupportCnt(), 1);
    ASSERT_EQ(supportsOf(t), 1);
    // A column from the arm down to the plate.
    const qxmesh::AABB column = t->supports().front()->getAABB();
    EXPECT_NEAR((column.min.x + column.max.x) / 2, under.x, 2.0f);
    EXPECT_NEAR((column.min.y + column.max.y) / 2, under.y, 2.0f);
    EXPECT_NEAR(column.min.z, 0.0f, 0.5f);
    EXPECT_NEAR(column.max.z, under.z, 1.0f);
    facade()->undoEdit();
    settle();
    EXPECT_EQ(supportsOf(t), 0);
    EXPECT_EQ(facade()->getModelCnt(), 1);
    win.click(arm);
    ASSERT_EQ(supportsOf(t), 1);

    QTest::mouseClick(dlg->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(ui->supportEditMode(), SupportDelete);
    win.click(arm);
    EXPECT_EQ(facade()->getModelSupportCnt(), 0);
    EXPECT_EQ(facade()->getModelCnt(), 1);
}

// The real generation on the task thread: for the picked model only, or for
// all when none is picked; existing supports ask first.
TEST_F(SupportPanelsTest, AutoSupportsGeneratesForThePickedOrAllModels) {
    SupportDlg* dlg = supportPanel();
    const auto models = twoTsInSupportEditing();
    const std::shared_ptr<graph::Model> first = models.first, second = models.second;
    ASSERT_TRUE(first && second);
    ASSERT_EQ(facade()->getPickedModelCnt(), 1);
    autoSupports(dlg);
    EXPECT_EQ(supportsOf(first), 0);
    EXPECT_GT(supportsOf(second), 0);

    // "Clear Supports" removes the picked model's; undo brings them back.
    const int generated = supportsOf(second);
    QTest::mouseClick(dlg->clearButton(), Qt::LeftButton);
    EXPECT_EQ(supportsOf(second), 0);
    facade()->undoEdit();
    settle();
    EXPECT_EQ(supportsOf(second), generated);

    // Nothing picked: both; the supports there ask, and No keeps them.
    facade()->clearPickedModel();
    const Answer no = answered(QMessageBox::No, [&] { dlg->autoButton()->click(); });
    EXPECT_TRUE(no.shown);
    EXPECT_EQ(no.text, "Auto Supports will delete current supports, sure to continue?");
    EXPECT_EQ(supportsOf(second), generated);
    EXPECT_FALSE(TaskMgr::instance()->isBusy());
    qxtest::TaskRecorder rec;
    const Answer yes = answered(QMessageBox::Yes, [&] { dlg->autoButton()->click(); });
    EXPECT_TRUE(yes.shown);
    ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
    settle();
    EXPECT_GT(supportsOf(first), 0);
    EXPECT_GT(supportsOf(second), 0);
}

// The panel is disabled, and looks it, from the start of any task to its
// stop: the manual tools cannot be switched meanwhile. "Auto Supports" that
// came all the same (before the start reached the panel) is told to wait and
// generates once the task has ended.
TEST_F(SupportPanelsTest, ATaskInProgressGreysThePanelAndAutoSupportsWaitsForIt) {
    SupportDlg* dlg = supportPanel();
    const auto model = addT();
    ASSERT_TRUE(model);
    ui->setUiMode(UiModeSupport, nullptr);
    const QImage usable = dlg->deleteButton()->grab().toImage();
    const int mode = ui->supportEditMode();
    qxtest::TaskRecorder rec;
    {
        BlockingTask blocking;
        ASSERT_TRUE(blocking.start());
        ASSERT_TRUE(qxtest::waitFor([dlg] { return !dlg->isEnabled(); }));
        const QImage greyed = dlg->deleteButton()->grab().toImage();
        greyed.save(QStringLiteral("support-delete-greyed.png"));
        EXPECT_FALSE(sameImage(usable, greyed)) << "a greyed tool looks as if it could act";
        QTest::mouseClick(dlg->deleteButton(), Qt::LeftButton);
        QTest::mouseClick(dlg->addButton(), Qt::LeftButton);
        EXPECT_EQ(ui->supportEditMode(), mode);
        const Answer a = answered(QMessageBox::Ok, [&] { dlg->onAutoSupport(); });
        EXPECT_TRUE(a.shown);
        EXPECT_EQ(a.text, "Last task is in progress, pending...");
        EXPECT_EQ(supportsOf(model), 0);
        blocking.release();
    }
    ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
    settle();
    EXPECT_GT(supportsOf(model), 0);
    ASSERT_TRUE(qxtest::waitFor([dlg] { return dlg->isEnabled(); }));
}

// A double click on "Auto Supports" generates once: the second press is the
// first one again, neither held for the generation nor asking whether to
// replace the supports the first one made.
TEST_F(SupportPanelsTest, ADoubleClickOnAutoSupportsGeneratesOnce) {
    SupportDlg* dlg = supportPanel();
    const auto model = addT();
    ASSERT_TRUE(model);
    ui->setUiMode(UiModeSupport, nullptr);
    qxtest::TaskRecorder rec;
    BoxScript script({BoxScript::click("OK"), BoxScript::click("No")});
    // Both before the start reaches the panel, as the clicks of a double
    // click are handled.
    dlg->autoButton()->click();
    dlg->autoButton()->click();
    ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
    settle();
    EXPECT_GT(supportsOf(model), 0);
    const auto events = rec.of(SupportDlg::supportTask());
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("started", 0) == 0; }),
              1);
    EXPECT_TRUE(script.seen.empty()) << script.seen[0].text.toStdString();
}

// A double click on "Auto Supports" or "Clear Supports", the second click
// coming at each moment a busy machine may hand it to the panel: the
// command is carried out once, one step of the undo history takes it back,
// and nothing is asked (least of all whether to replace the supports the
// first click has just made). A click of its own after the generation is
// the user's: it asks.
TEST_F(SupportPanelsTest, ADoubleClickOnASupportButtonActsOnceAndAsksNothing) {
    struct Case {
        const char* what;
        bool clear; // "Clear Supports", else "Auto Supports"
        SecondPress second;
        bool heard;        // the window has heard the end, the panel is usable again
        bool doubled;      // the second click doubles the first, else one of its own
        const char* asked; // the question the second press asks, answered No
    };
    const char* const replace = "Auto Supports will delete current supports, sure to continue?";
    const Case cases[] = {
        {"auto, back to back", false, SecondPress::BackToBack, false, true, nullptr},
        {"auto, after the start", false, SecondPress::AfterStart, false, true, nullptr},
        {"auto, after the end", false, SecondPress::AfterItsEnd, false, true, nullptr},
        {"auto, after the end is heard", false, SecondPress::AfterItsEnd, true, true, nullptr},
        {"auto, clicked again once done", false, SecondPress::AfterItsEnd, true, false, replace},
        {"clear, back to back", true, SecondPress::BackToBack, false, true, nullptr},
    };
    SupportDlg* dlg = supportPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->setUiMode(UiModeModel, nullptr);
        scenetest::freshDocument();
        const auto model = addT();
        ASSERT_TRUE(model);
        ui->setUiMode(UiModeSupport, nullptr);
        settle();
        if (c.clear) {
            autoSupports(dlg);
            ASSERT_GT(supportsOf(model), 0);
        }
        const int supportsBefore = supportsOf(model);
        const graph::Command* topBefore = facade()->undoStep(0);
        // Any box fails the case but the question expected; "No" keeps what
        // is there.
        BoxScript script({BoxScript::click("No"), BoxScript::click("OK")});
        const TaskRuns runs(SupportDlg::supportTask());
        qxtest::TaskRecorder rec;
        QPushButton* button = c.clear ? dlg->clearButton() : dlg->autoButton();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(runs.reach(c.second));
        if (c.heard) {
            ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
            ASSERT_TRUE(qxtest::waitFor([dlg] { return dlg->isEnabled(); }));
        }
        if (c.doubled) {
            secondClick(button);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        if (!c.clear) {
            ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
        }
        ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        settle();
        // A held second press would start its own generation now.
        QCoreApplication::processEvents();
        ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        EXPECT_EQ(runs.starts.load(), c.clear ? 0 : 1);
        if (c.asked) {
            ASSERT_EQ(script.seen.size(), 1u);
            EXPECT_EQ(script.seen[0].text, c.asked);
        } else {
            EXPECT_TRUE(script.seen.empty()) << script.seen[0].text.toStdString();
        }
        if (c.clear) {
            EXPECT_EQ(supportsOf(model), 0);
        } else {
            EXPECT_GT(supportsOf(model), 0);
        }
        EXPECT_EQ(facade()->undoStep(1), topBefore) << "not one new step of the undo history";
        facade()->undoEdit();
        settle();
        EXPECT_EQ(supportsOf(model), supportsBefore) << "one undo does not take it back";
    }
}

// "Auto Supports" pressed while a task runs generates, once the task has
// ended, for the model picked at the press, whatever was picked meanwhile
// (a load picks its own models).
TEST_F(SupportPanelsTest, AHeldAutoSupportsKeepsThePickOfItsPress) {
    SupportDlg* dlg = supportPanel();
    const auto models = twoTsInSupportEditing();
    const std::shared_ptr<graph::Model> first = models.first, second = models.second;
    ASSERT_TRUE(first && second);
    facade()->setModelSelected({first});
    settle();
    ASSERT_EQ(facade()->getPickedModelCnt(), 1);
    qxtest::TaskRecorder rec;
    {
        BlockingTask blocking;
        ASSERT_TRUE(blocking.start());
        const Answer a = answered(QMessageBox::Ok, [&] { dlg->onAutoSupport(); });
        EXPECT_EQ(a.text, "Last task is in progress, pending...");
        facade()->setModelSelected({second});
    }
    ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
    settle();
    EXPECT_GT(supportsOf(first), 0);
    EXPECT_EQ(supportsOf(second), 0) << "generated for the pick of the task's end";
}

// The question lets events in: a task that starts while it is open keeps the
// supports; the new generation replaces them once the task has ended.
TEST_F(SupportPanelsTest, AnAnswerGivenAsATaskStartsReplacesTheSupportsOnceItEnds) {
    SupportDlg* dlg = supportPanel();
    const auto model = addT();
    ASSERT_TRUE(model);
    ui->setUiMode(UiModeSupport, nullptr);
    facade()->clearPickedModel();
    autoSupports(dlg);
    const int generated = supportsOf(model);
    ASSERT_GT(generated, 0);

    qxtest::TaskRecorder rec;
    BlockingTask blocking;
    BoxScript script({[&](QWidget* box) {
                          EXPECT_TRUE(blocking.start());
                          BoxScript::click("Yes")(box);
                      },
                      BoxScript::click("OK")});
    dlg->onAutoSupport();
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text, "Auto Supports will delete current supports, sure to continue?");
    EXPECT_EQ(script.seen[1].text, "Last task is in progress, pending...");
    QCoreApplication::processEvents();
    EXPECT_EQ(supportsOf(model), generated) << "removed while the task ran";
    EXPECT_TRUE(rec.of(SupportDlg::supportTask()).empty());
    blocking.release();
    ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask()));
    settle();
    EXPECT_EQ(supportsOf(model), generated) << "generated anew in their place";
}

// A long generation is stopped by the cancel beside its progress, pressed
// through the 3-D view as a user does: it ends aborted, asks nothing, adds
// nothing, the panel is usable again (the next generation runs whole) and
// the window answered throughout.
TEST_F(SupportPanelsTest, TheCancelBesideTheProgressStopsALongGenerationAndAddsNothing) {
    OverlaidView win;
    SupportDlg* dlg = win.overlay->supportDlg();
    StatusBar* bar = win.overlay->statusBar();
    // Any box is a fault here: it is recorded and closed, so nothing waits.
    BoxScript boxes({BoxScript::reject(), BoxScript::reject(), BoxScript::reject()});
    const auto ball = addBall();
    ASSERT_TRUE(ball);
    const auto t = addT();
    ASSERT_TRUE(t);
    ASSERT_TRUE(facade()->movePickedModel(kBallRadius + 30.0f, 0.0f, 0.0f));
    ui->setUiMode(UiModeSupport, nullptr);
    settle();
    ASSERT_TRUE(dlg->isVisible());
    QTest::mouseClick(dlg->treeButton(), Qt::LeftButton);
    facade()->clearPickedModel();
    facade()->clearUndoStack();

    GuiWatchdog dog;
    dog.leaveOutPaintsOf(win.view->viewport());
    dog.start();
    dog.mark("generation");
    qxtest::TaskRecorder rec;
    QTest::mouseClick(dlg->autoButton(), Qt::LeftButton);
    // Under way: the panel greyed, the progress past its start.
    QPushButton* cancel = bar->cancelButton();
    ASSERT_TRUE(qxtest::waitFor([&] {
        return bar->isVisible() && cancel->isVisible() && bar->progressBar()->isVisible() &&
               bar->progressBar()->value() > 0;
    })) << rec.of(SupportDlg::supportTask()).size()
        << " events";
    EXPECT_FALSE(dlg->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(cancel->text(), "Cancel");

    // Where the button shows in the view: the overlay lies on the view's
    // scene at its origin, unscaled.
    dog.mark("cancel");
    const QPoint at = cancel->mapTo(win.overlay, cancel->rect().center());
    QTest::mouseClick(win.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(cancel->isEnabled()) << "the press did not reach the button";
    ASSERT_TRUE(rec.waitStoped(SupportDlg::supportTask(), 1, 30000));
    settle();
    dog.stop();

    const std::vector<std::string> events = rec.of(SupportDlg::supportTask());
    const auto told = [&events](const char* kind) {
        return std::count_if(events.begin(), events.end(),
                             [kind](const std::string& e) { return e.rfind(kind, 0) == 0; });
    };
    EXPECT_EQ(told("aborted"), 1);
    EXPECT_EQ(told("errored"), 0);
    EXPECT_EQ(told("finished"), 0);
    EXPECT_TRUE(boxes.seen.empty()) << boxes.seen[0].text.toStdString();
    EXPECT_EQ(facade()->getModelSupportCnt(), 0);
    EXPECT_EQ(facade()->getModelCnt(), 2);
    EXPECT_FALSE(facade()->canUndoEdit());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();

    // Usable again: the next press generates whole, here for the T alone.
    ASSERT_TRUE(qxtest::waitFor([dlg] { return dlg->isEnabled(); }));
    {
        GraphMgr::PickScope pick({t});
        autoSupports(dlg);
    }
    EXPECT_GT(supportsOf(t), 0);
    EXPECT_EQ(supportsOf(ball), 0);
    EXPECT_TRUE(dlg->isEnabled());
}

// "Back" leaves support editing; only then the file holds the new values.
// One undo afterwards takes back what the stay added.
TEST_F(SupportPanelsTest, BackWritesTheSettingsAndTheStayIsOneUndoStep) {
    SupportDlg* dlg = supportPanel();
    const auto t = addT();
    facade()->clearUndoStack();
    ui->setUiMode(UiModeSupport, nullptr);
    dlg->box(SupportDlg::PillarSize)->setValue(4);
    EXPECT_NE(stored("support/linePillarSize").toDouble(), 4.0);
    autoSupports(dlg);
    ASSERT_GT(supportsOf(t), 0);
    QTest::mouseClick(dlg->backButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(ui->uiMode(), UiModeModel);
    EXPECT_EQ(stored("support/linePillarSize").toDouble(), 4.0);
    facade()->undoEdit();
    settle();
    EXPECT_EQ(supportsOf(t), 0);
    EXPECT_EQ(facade()->getModelCnt(), 1);
}

TEST_F(SupportPanelsTest, TowerPanelOnOneExtruder) {
    auto* dlg = new PrimeTowerDlg(&host);
    dlg->show();
    settle();
    EXPECT_FALSE(dlg->box(PrimeTowerDlg::Number)->isVisible());
    EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::Add)->isVisible());
    EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::Add)->isChecked());
    EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::Delete)->isVisible());
    EXPECT_FALSE(dlg->editButton(PrimeTowerDlg::AddRight)->isVisible());
    EXPECT_FALSE(dlg->editButton(PrimeTowerDlg::AddLeft)->isVisible());
    EXPECT_EQ(ui->primeTowerEditMode(), TowerAddAny);

    CfgPrimeTower& cfg = ConfigMgr::instance()->primeTowerCfg;
    cfg.number = 1;
    dlg->restoreButton()->click();
    EXPECT_EQ(cfg.number, 1);
    EXPECT_EQ(dlg->box(PrimeTowerDlg::Size)->value(), 15);

    // The linked ranges.
    QDoubleSpinBox* base = dlg->box(PrimeTowerDlg::BaseSize);
    QDoubleSpinBox* shell = dlg->box(PrimeTowerDlg::Thickness);
    base->setValue(25);
    dlg->box(PrimeTowerDlg::Size)->setValue(30);
    EXPECT_EQ(base->value(), 30);
    EXPECT_EQ(cfg.baseSize, 30);
    EXPECT_EQ(shell->maximum(), 15);
    shell->setValue(7);
    dlg->box(PrimeTowerDlg::Size)->setValue(12);
    EXPECT_EQ(shell->value(), 6);
    EXPECT_EQ(cfg.thickness, 6);

    // "Back" writes the group when tower editing ends.
    ui->setUiMode(UiModePrimeTower, nullptr);
    EXPECT_NE(stored("primeTower/size").toDouble(), 12.0);
    QTest::mouseClick(dlg->backButton(), Qt::LeftButton);
    EXPECT_EQ(ui->uiMode(), UiModeModel);
    EXPECT_EQ(stored("primeTower/size").toDouble(), 12.0);
    dlg->restoreButton()->click();
}

TEST_F(SupportPanelsTest, TowerPanelOnTwoExtruders) {
    CfgPrimeTower& cfg = ConfigMgr::instance()->primeTowerCfg;
    cfg.number = 1;
    ui->setMachineId(scenetest::kTwoExtruderMachine, nullptr);
    auto* dlg = new PrimeTowerDlg(&host);
    dlg->show();
    settle();
    QDoubleSpinBox* number = dlg->box(PrimeTowerDlg::Number);
    EXPECT_TRUE(number->isVisible());
    EXPECT_EQ(number->value(), 1);
    EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::Add)->isChecked());

    // 1 -> 2 removes the placed tower and offers right and left, right
    // checked; unless delete was.
    scenetest::addCube();
    GraphMgr* graph = facade();
    graph->setDoublePrimeTower(false);
    struct Case {
        bool deleteFirst;
        PrimeTowerDlg::Edit checked;
    };
    for (const Case& c :
         {Case{false, PrimeTowerDlg::AddRight}, Case{true, PrimeTowerDlg::Delete}}) {
        number->setValue(1);
        dlg->editButton(c.deleteFirst ? PrimeTowerDlg::Delete : PrimeTowerDlg::Add)->click();
        number->setValue(2);
        EXPECT_EQ(cfg.number, 2);
        EXPECT_TRUE(graph->isDoublePrimeTower());
        EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::AddRight)->isVisible());
        EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::AddLeft)->isVisible());
        EXPECT_FALSE(dlg->editButton(PrimeTowerDlg::Add)->isVisible());
        EXPECT_TRUE(dlg->editButton(c.checked)->isChecked()) << c.deleteFirst;
    }
    number->setValue(1);
    EXPECT_TRUE(dlg->editButton(PrimeTowerDlg::Add)->isVisible());
    EXPECT_FALSE(dlg->editButton(PrimeTowerDlg::AddRight)->isVisible());
}

// Clicks on the plate in tower editing, seen from above, with the overlay's
// own panel: where the preview shows the error colour the click places
// nothing and says why; on free plate it places the tower without a word;
// and a drag that starts on such a spot turns the view, with no box.
TEST_F(SupportPanelsTest, AClickWhereNoTowerMayStandSaysWhy) {
    OverlaidView win;
    PrimeTowerDlg* dlg = towerPanelOverCube(win);
    ASSERT_TRUE(dlg);
    // The default tower: a 25 mm base that keeps 1 mm to the models, on a
    // plate 220 mm wide.
    struct Case {
        const char* what;
        float x, y;
        const char* said; // null: placed without a word
    };
    const Case cases[] = {
        {"against the model", 20, 0,
         "The wiping tower cannot stand here: it would stand on a model or its supports. "
         "Click on free platform space."},
        {"over the plate's edge", 0, 100,
         "The wiping tower cannot stand here: its base would reach beyond the platform. Click "
         "further inside the platform."},
        {"free plate", 50, -50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = win.onViewport(qxmesh::Vector3(c.x, c.y, 0));
        ASSERT_TRUE(win.view->viewport()->rect().contains(at));
        ASSERT_EQ(win.overlay->childAt(at), nullptr) << "a panel covers the spot";
        const scenetest::Box box = scenetest::boxOf([&] { win.click(at); });
        EXPECT_EQ(box.shown, c.said != nullptr) << box.text.toStdString();
        if (c.said) {
            EXPECT_EQ(box.title, "Warning");
            EXPECT_EQ(box.text.toStdString(), c.said);
        }
        EXPECT_EQ(facade()->getPrimeTowerCnt(), c.said ? 0 : 1);
    }

    // A press on the model's spot that turns into a drag pans the view.
    facade()->clearPrimeTower(false);
    const QPoint from = win.onViewport(qxmesh::Vector3(20, 0, 0));
    const scenetest::Box box = scenetest::boxOf([&] {
        QWidget* viewport = win.view->viewport();
        auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                        Qt::MouseButtons held) {
            QMouseEvent e(type, pos, viewport->mapToGlobal(pos), button, held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i) {
            send(QEvent::MouseMove, from + QPoint(10, 8) * i, Qt::NoButton, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, from + QPoint(40, 32), Qt::LeftButton, Qt::NoButton);
        settle();
    });
    EXPECT_FALSE(box.shown) << box.text.toStdString();
    EXPECT_NE(win.onViewport(qxmesh::Vector3(20, 0, 0)), from) << "the view moved";
    EXPECT_EQ(facade()->getPrimeTowerCnt(), 0);
}

// A size typed in the tower panel and not yet ended is the size of the tower
// the next click on the plate places: the click ends the edit first. A text
// the box refuses or limits places no tower: the note shows, and the next
// click places the tower the box shows.
TEST_F(SupportPanelsTest, AClickOnThePlateEndsTheTowerPanelsEditFirst) {
    OverlaidView win;
    PrimeTowerDlg* dlg = towerPanelOverCube(win);
    ASSERT_TRUE(dlg);
    QDoubleSpinBox* size = dlg->box(PrimeTowerDlg::Size);
    // The next tests' tower.
    double before[PrimeTowerDlg::BoxCount];
    for (int b = 0; b < PrimeTowerDlg::BoxCount; ++b) {
        before[b] = dlg->box(PrimeTowerDlg::Box(b))->value();
    }
    const QPoint free = win.onViewport(qxmesh::Vector3(50, -50, 0));
    ASSERT_EQ(win.overlay->childAt(free), nullptr) << "a panel covers the spot";
    const auto placedSize = [] {
        graph::PrimeTowerParam param;
        for (auto e : {graph::ET_RIGHT, graph::ET_LEFT}) {
            if (facade()->getPrimeTowerParam(e, param)) {
                return double(param.size);
            }
        }
        return 0.0;
    };
    struct Case {
        const char* typed;
        numberfields::Note note;
        double shown;
    };
    for (const Case& c :
         {Case{"50", numberfields::Note::None, 50}, Case{"4e1", numberfields::Note::Refused, 30},
          Case{"5", numberfields::Note::Limited, 10},
          Case{"40.55", numberfields::Note::Rounded, 40.6}}) {
        SCOPED_TRACE(c.typed);
        facade()->clearPrimeTower(false);
        size->setValue(30);
        settle();
        numberfields::type(size, QString::fromLatin1(c.typed));
        win.click(free);
        EXPECT_EQ(size->value(), c.shown);
        EXPECT_EQ(numberfields::noteOf(size), c.note);
        if (c.note != numberfields::Note::None) {
            EXPECT_EQ(facade()->getPrimeTowerCnt(), 0) << "placed before the note was seen";
            win.click(free);
        }
        ASSERT_EQ(facade()->getPrimeTowerCnt(), 1);
        EXPECT_NEAR(placedSize(), c.shown, 1e-4);
    }
    for (int b = 0; b < PrimeTowerDlg::BoxCount; ++b) {
        dlg->box(PrimeTowerDlg::Box(b))->setValue(before[b]);
    }
    facade()->clearPrimeTower(false);
}

// Every number field of every panel over the view (supports, wiping tower,
// move, rotate, scale, cut, duplicate, auto layout, G-code preview, clip
// height, found without a list) ends its edit before a click on the plate
// reaches the scene: a taken text is in force there; a refused or limited
// one keeps the click from the scene, and the next click gets through.
TEST_F(SupportPanelsTest, EveryPanelFieldEndsItsEditBeforeAClickOnThePlate) {
    OverlaidView win;
    settle();
    const QPoint free(win.view->viewport()->width() / 2, win.view->viewport()->height() / 2);
    ASSERT_EQ(win.overlay->childAt(free), nullptr) << "a panel covers the spot";
    struct SceneClicks : QObject {
        QWidget* field = nullptr;
        int count = 0;
        QString held;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::GraphicsSceneMousePress) {
                ++count;
                held = numberfields::heldBy(field);
            }
            return false;
        }
    } clicks;
    win.view->scene()->installEventFilter(&clicks);
    const std::vector<QWidget*> fields = numberfields::fieldsOf(win.overlay);
    EXPECT_GE(fields.size(), 20u);
    for (QWidget* field : fields) {
        if (!field->isEnabled()) {
            continue;
        }
        const QString name = field->parentWidget()->metaObject()->className();
        clicks.field = field;
        const QString inside = numberfields::setTopAndGetInside(field);
        const QString top = numberfields::heldBy(field);
        struct Case {
            QString typed;
            numberfields::Note note;
            QString shown;
        };
        for (const Case& c : {Case{inside, numberfields::Note::None,
                                   numberfields::heldAs(field, inside.toDouble())},
                              Case{QStringLiteral("1e3"), numberfields::Note::Refused, top},
                              Case{QStringLiteral("1") + QString(30, QLatin1Char('0')),
                                   numberfields::Note::Limited, top}}) {
            SCOPED_TRACE(name.toStdString() + " '" + c.typed.toStdString() + "'");
            numberfields::setTopAndGetInside(field);
            numberfields::type(field, c.typed);
            clicks.count = 0;
            QTest::mouseClick(win.view->viewport(), Qt::LeftButton, Qt::NoModifier, free);
            EXPECT_EQ(numberfields::noteOf(field), c.note);
            if (c.note != numberfields::Note::None) {
                EXPECT_EQ(clicks.count, 0);
                EXPECT_EQ(numberfields::heldBy(field), c.shown);
                QTest::mouseClick(win.view->viewport(), Qt::LeftButton, Qt::NoModifier, free);
            }
            EXPECT_EQ(clicks.count, 1);
            EXPECT_EQ(clicks.held, c.shown);
        }
    }
    win.view->scene()->removeEventFilter(&clicks);
}

// What the next slice lays round a tower (the raft or the brim the slicing
// dialog holds) must stand on the plate too. Near each edge a click places
// the tower where the slicer program prints it, and a little further out,
// where the tower alone would fit, it is refused saying why. A tower that
// stands there all the same (placed before the raft was switched on) is
// refused before slicing, in the window's words, naming what is laid round
// it; and the slicer program, asked anyway, refuses it at once for the same
// reason, which the window says in its own words too.
TEST_F(SupportPanelsTest, ATowerStandsOnlyWhereWhatTheSliceLaysRoundItFits) {
    OverlaidView win;
    ASSERT_TRUE(scenetest::addCube()); // 20 mm, in the plate's middle
    ui->setUiMode(UiModePrimeTower, nullptr);
    facade()->setTopView();
    settle();
    ASSERT_EQ(ui->primeTowerEditMode(), TowerAddAny);
    // The slicing dialog's choice, as the main window hands it on.
    SliceProfile chosen;
    MainWndAid::instance()->sliceProfileNow = [&chosen](SliceProfile& p) {
        p = chosen;
        return true;
    };
    struct Surround {
        const char* what;
        std::function<void(SliceProfile&)> set;
        const char* said;
    };
    const Surround surrounds[] = {
        {"a raft", [](SliceProfile& p) { p.raftEnable = true; },
         "The raft around the wiping tower reaches beyond the plate."},
        {"a brim", [](SliceProfile& p) { p.brimMode = 0; },
         "The brim around the wiping tower reaches beyond the plate."},
    };
    struct Edge {
        const char* name;
        qxmesh::Vector3 out;   // the way out of the plate
        qxmesh::Vector3 along; // and along its edge, clear of the panels
    };
    const Edge edges[] = {{"left", {-1, 0, 0}, {0, -80, 0}},
                          {"right", {1, 0, 0}, {0, -80, 0}},
                          {"front", {0, -1, 0}, {-40, 0, 0}},
                          {"back", {0, 1, 0}, {-40, 0, 0}}};
    // The default tower's 25 mm base on a plate 220 mm wide: alone it may
    // stand 97.5 mm out; a raft of 5 mm or a brim of 5.1 mm (13 lines of
    // 0.4 mm from 0.1 mm) leave 92.5 or 92.4 mm.
    const float inside = 91;
    const float over = 94;
    graph::PrimeTowerParam bare;
    bare.size = 15;
    bare.baseSize = 25;
    bare.thickness = 2.5f;
    std::vector<std::shared_ptr<graph::Model>> models;
    facade()->getModelList(models);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.gcode"));
    TaskSlice task;
    task.setObjectName(QStringLiteral("slice"));
    // Slices the document with the dialog's choice: the task's end events,
    // and the box the window shows for a failure (answered).
    const auto slice = [&](const engine::SliceProfile& engine, scenetest::Box& box) {
        qxtest::TaskRecorder rec;
        box = scenetest::Box();
        QPointer<QTimer> answer = answerNextModal(
            [&box](QWidget* modal) {
                box.shown = true;
                box.title = modal->windowTitle();
                if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                    box.text = message->text();
                    message->accept();
                }
            },
            nullptr, 180000, "QMessageBox");
        QFile::remove(out); // a result is never written over
        task.setArgs(models, engine, graph::GTimeParam(), out, nullptr, nullptr);
        EXPECT_TRUE(TaskMgr::instance()->doTask(&task));
        EXPECT_TRUE(rec.waitStoped(task, 1, 180000));
        delete answer.data();
        std::string ends;
        for (const std::string& e : rec.of(task)) {
            if (e.rfind("updated", 0) != 0 && e.rfind("started", 0) != 0) {
                ends += e + "|";
            }
        }
        return ends;
    };
    for (const Surround& surround : surrounds) {
        for (const Edge& edge : edges) {
            SCOPED_TRACE(std::string(surround.what) + " at the " + edge.name + " edge");
            chosen = SliceProfile();
            surround.set(chosen);
            facade()->clearPrimeTower(false);
            const QPoint near = win.onViewport(edge.out * inside + edge.along);
            const QPoint far = win.onViewport(edge.out * over + edge.along);
            for (const QPoint& at : {near, far}) {
                ASSERT_TRUE(win.view->viewport()->rect().contains(at));
                ASSERT_EQ(win.overlay->childAt(at), nullptr) << "a panel covers the spot";
            }
            scenetest::Box box = scenetest::boxOf([&] { win.click(far); });
            EXPECT_EQ(box.text.toStdString(),
                      "The wiping tower cannot stand here: the raft, brim or skirt the slice "
                      "lays around it would reach beyond the platform. Click further inside the "
                      "platform.");
            EXPECT_EQ(facade()->getPrimeTowerCnt(), 0);
            box = scenetest::boxOf([&] { win.click(near); });
            EXPECT_FALSE(box.shown) << box.text.toStdString();
            ASSERT_EQ(facade()->getPrimeTowerCnt(), 1);

            // Where the click placed it, the check before slicing and the
            // slicer program take it.
            engine::SliceProfile engine;
            ASSERT_TRUE(SliceRequest::engineProfileNow(chosen, engine));
            box = scenetest::boxOf([&] {
                EXPECT_TRUE(SliceStateDlgAid::instance()->confirmModelsFitMachine(&host, engine));
            });
            EXPECT_FALSE(box.shown) << box.text.toStdString();
            EXPECT_EQ(slice(engine, box), "finished slice|stoped slice|");
            EXPECT_FALSE(box.shown) << box.text.toStdString();

            // Further out, as if placed before the slicing choice.
            facade()->clearPrimeTower(false);
            ASSERT_TRUE(facade()->addPrimeTower(
                graph::ET_NONE, far.x(), win.view->viewport()->height() - far.y(), bare, false));
            ASSERT_EQ(facade()->getPrimeTowerCnt(), 1);
            ASSERT_TRUE(SliceRequest::engineProfileNow(chosen, engine));
            box = scenetest::boxOf([&] {
                EXPECT_FALSE(SliceStateDlgAid::instance()->confirmModelsFitMachine(&host, engine));
            });
            EXPECT_EQ(box.title, "Warning");
            const QStringList lines = box.text.split('\n');
            ASSERT_EQ(lines.size(), 3) << box.text.toStdString();
            EXPECT_EQ(lines[0].toStdString(), "The slicer cannot slice this print: it reaches "
                                              "beyond what the machine can print.");
            EXPECT_EQ(lines[1].toStdString(), surround.said);
            const QString axis = edge.out.x != 0 ? "X: " : "Y: ";
            EXPECT_TRUE(lines[2].startsWith(axis)) << lines[2].toStdString();
            EXPECT_TRUE(lines[2].endsWith(" mm, beyond the plate's -110 to 110 mm"))
                << lines[2].toStdString();
            // The window's box on the failed slice says the same.
            const QString checked = box.text;
            const std::string refused = slice(engine, box);
            EXPECT_EQ(refused.rfind("errored slice 8 ", 0), 0u) << refused;
            EXPECT_EQ(box.title, "Error");
            EXPECT_EQ(box.text.toStdString(),
                      "Something went wrong during slicing!\nReason: " + checked.toStdString());
        }
    }
    MainWndAid::instance()->sliceProfileNow = nullptr;
    facade()->clearPrimeTower(false);
}

// Undoing a generation of the other type brings its type back to the
// buttons, and asks nothing.
TEST_F(SupportPanelsTest, UndoFollowsTheSceneTypeWithoutAQuestion) {
    SupportDlg* dlg = supportPanel();
    dlg->linearButton()->setChecked(true);
    ASSERT_TRUE(addT());
    ui->setUiMode(UiModeSupport, nullptr);
    autoSupports(dlg); // linear
    answered(QMessageBox::Yes, [&] { QTest::mouseClick(dlg->treeButton(), Qt::LeftButton); });
    ASSERT_TRUE(dlg->treeButton()->isChecked());
    autoSupports(dlg); // tree
    ASSERT_GT(facade()->getModelSupportCnt(), 0);
    ASSERT_EQ(facade()->getCurrentSupportType(), 0);
    Answer a;
    while (facade()->getCurrentSupportType() == 0 && facade()->canUndoEdit()) {
        a = answered(QMessageBox::No, [] { facade()->undoEdit(); });
        EXPECT_FALSE(a.shown) << a.text.toStdString();
        settle();
    }
    EXPECT_EQ(facade()->getCurrentSupportType(), 1);
    EXPECT_TRUE(dlg->linearButton()->isChecked());
    EXPECT_EQ(ConfigMgr::instance()->supportCfg.type, 1);
}

} // namespace
