#include "src/ui/frame/MainWindow.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/ModelGalleryThd.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/UrlMgr.h"
#include "src/printer/FirmwareMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/dialogs/AboutDlg.h"
#include "src/ui/dialogs/AdDlg.h"
#include "src/ui/dialogs/AdMgr.h"
#include "src/ui/dialogs/CheckUpdateDlg.h"
#include "src/ui/dialogs/FeedbackDlg.h"
#include "src/ui/dialogs/Img2StlDlg.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/MSelectDlg.h"
#include "src/ui/dialogs/ModelGalleryDlg.h"
#include "src/ui/dialogs/OverhangPrefDlg.h"
#include "src/ui/dialogs/PrefDlg.h"
#include "src/ui/dialogs/RecentFileMenu.h"
#include "src/ui/dialogs/TaskAbortMgr.h"
#include "src/ui/dialogs/UiStateAid.h"
#include "src/ui/frame/FileSaveDlg.h"
#include "src/ui/frame/MenuRules.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/BoardPrefDlg.h"
#include "src/ui/printer/ConnectMenus.h"
#include "src/ui/printer/CtrlPanelDlg.h"
#include "src/ui/printer/FirmwareDlg.h"
#include "src/ui/printer/MInfoDlg.h"
#include "src/ui/printer/MultiCtrlProDlg.h"
#include "src/ui/printer/ResetPrinterDlg.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SliceDlgExpert.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/view/CommandRefusal.h"
#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/OverlayMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

#include <utility>

namespace {

// How long the close waits for the worker thread to end once it is idle. A
// thread left running when the program returns from main crashes the exit.
const int kThreadEndMs = 5000;
// The threads that wait on the network are told to stop and given this long.
const int kNetThreadEndMs = 50;
// How long the close gives the printers, all together, to let go with the
// release exchange, and then, cut off, to end. A thread still running after
// both is left to end on its own.
const int kPrintersLetGoMs = 2500;
const int kPrintersCutOffMs = 2500;

} // namespace

MainWindow::MainWindow() : QMainWindow(nullptr) {
    m_aid = MainWndAid::instance();
    m_aid->mainWnd = this;
    m_view = createView();
    m_overlay = new OverlayMenu;

    createMenus();
    // One feedback form for the whole run: it keeps what the user entered.
    m_feedbackDlg = new FeedbackDlg(this);
    m_closer = new WindowCloser(this);
    // Queued: the dialog runs modally once the open logic has returned.
    m_img2StlDlg = new Img2StlDlg(this);
    connect(LoadDlgMgr::instance(), &LoadDlgMgr::imageSelected, m_img2StlDlg,
            &Img2StlDlg::onImageSelected, Qt::QueuedConnection);
    m_galleryDlg = new ModelGalleryDlg(this);
    m_aboutDlg = new AboutDlg(this);
    m_prefDlg = new PrefDlg(this);
    // Built at once: it hands the stored overhang angle to the scene.
    m_overhangDlg = new OverhangPrefDlg(this);
    m_ctrlPanelDlg = new CtrlPanelDlg;
    // The printer dialogs of the Tools menu; the firmware dialog's timer
    // keeps the firmware manager told of USB printers for the whole run.
    m_firmwareDlg = new FirmwareDlg(this);
    m_resetBoardDlg = new ResetPrinterDlg(this);
    m_boardPrefDlg = new BoardPrefDlg(this);
    m_machineInfoDlg = new MInfoDlg(this);
    // Its thread starts with it and waits for a request.
    m_checkUpdateDlg = new CheckUpdateDlg(this);
    m_mSelectDlg = new MSelectDlg(this);
    // A loaded project's supports reach the user's support settings, or the
    // user hears that pillar supports are not served here.
    m_uiStateAid = new UiStateAid(this);
    initialize();
    translate();
    connectEvent();
    loadConfig();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    onPickedModelChanged();
    onProjStateUpdated();
    onUiModeChanged(UiStateMgr::instance()->uiMode());
    onMachineIdChanged(UiStateMgr::instance()->machineId());
    createSliceDlgs();
}

MainWindow::~MainWindow() {
    // The window may go without its close (the event loop ended another way,
    // or start-up failed): the threads still end before the program does.
    stopThreads();
    delete m_ctrlPanelDlg;
    if (m_aid->mainWnd == this) {
        m_aid->mainWnd = nullptr;
    }
}

QWidget* MainWindow::overlay() const {
    return m_overlay;
}

// The 3-D view makes the OpenGL context the task thread shares and the scene
// is first used with.
QGraphicsView* MainWindow::createView() {
    auto* view = new GraphicsView;
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

void MainWindow::createMenus() {
    m_fileMenu = new QMenu(this);
    m_editMenu = new QMenu(this);
    m_printMenu = new QMenu(this);
    m_viewMenu = new QMenu(this);
    m_toolsMenu = new QMenu(this);
    m_helpMenu = new QMenu(this);

    auto make = [this](const char* icon = nullptr) {
        auto* act = new QAction(this);
        if (icon) {
            act->setIcon(QIcon(QLatin1String(icon)));
        }
        return act;
    };
    m_newProjAct = make(":/file-new");
    m_saveProjAct = make(":/file-save");
    m_loadFileAct = make(":/file-load");
    m_saveAsAct = make();
    m_examplesMenu = new FileTreeMenu(PathMgr::instance()->exampleDir,
                                      GraphMgr::instance()->getModelExtList(), this);
    m_galleryAct = make();
    m_recentFilesMenu = new RecentFileMenu(this);
    m_prefAct = make(":/file-pref");
    m_prefAct->setMenuRole(QAction::NoRole);
    m_quitAct = make(":/file-quit");
    m_quitAct->setMenuRole(QAction::NoRole);

    m_undoAct = make(":/edit-undo");
    m_redoAct = make(":/edit-redo");
    m_clearUndoAct = make();
    m_selectAllAct = make();
    m_duplicateAct = make();
    m_deleteAct = make();
    m_alignAct = make();
    m_mirrorMenu = new QMenu(this);
    m_mirrorXAct = make();
    m_mirrorYAct = make();
    m_mirrorZAct = make();
    m_repairAct = make();
    m_supportsAct = make();
    m_wipingTowerAct = make();

    m_connectAct = make(":/print-connect");
    m_disconnectAllAct = make(":/print-disconnect");
    m_disconnectAllAct->setEnabled(false);
    m_recentConnAct = make();

    m_perspectiveAct = make();
    m_perspectiveAct->setCheckable(true);
    m_orthographicAct = make();
    m_orthographicAct->setCheckable(true);
    m_projectionGroup = new QActionGroup(this);
    m_projectionGroup->setExclusive(true);
    m_projectionGroup->addAction(m_perspectiveAct);
    m_projectionGroup->addAction(m_orthographicAct);
    m_homeViewAct = make();
    m_topViewAct = make();
    m_bottomViewAct = make();
    m_leftViewAct = make();
    m_rightViewAct = make();
    m_frontViewAct = make();
    m_backViewAct = make();
    m_showOutlineAct = make();
    m_showOutlineAct->setCheckable(true);
    m_showSliceOutlineAct = make();
    m_showSliceOutlineAct->setCheckable(true);
    m_showSliceOutlineAct->setVisible(false);
    m_overhangMenu = new QMenu(this);
    m_overhangAct = make();
    m_overhangAct->setCheckable(true);
    m_overhangThresholdAct = make();
    m_zoomInAct = make();
    m_zoomOutAct = make();

    m_multiCtrlAct = make(":/tools-multiCtrl");
    m_ctrlPanelAct = make(":/tools-ctrlPanel");
    m_firmwareAct = make(":/tools-updateFirmware");
    m_resetBoardAct = make();
    m_boardPrefAct = make(":/tools-onBoardPref");
    m_machineInfoAct = make();

    m_contactUsAct = make();
    m_feedbackAct = make();
    m_aboutAct = make();
    m_aboutAct->setMenuRole(QAction::NoRole);
    m_checkUpdateAct = make();
}

void MainWindow::setupMenuBar() {
    setupFileMenu();
    setupEditMenu();
    setupPrintMenu();
    setupViewMenu();
    setupToolsMenu();
    setupHelpMenu();
}

void MainWindow::setupFileMenu() {
    menuBar()->addMenu(m_fileMenu);
    LoadDlgMgr* loader = LoadDlgMgr::instance();
    m_newProjAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_N));
    m_saveProjAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_S));
    m_loadFileAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_O));
    m_fileMenu->addAction(m_newProjAct);
    m_fileMenu->addAction(m_saveProjAct);
    m_fileMenu->addAction(m_loadFileAct);
    m_fileMenu->addAction(m_saveAsAct);
    m_fileMenu->addMenu(m_examplesMenu);
    m_fileMenu->addAction(m_galleryAct);
    m_fileMenu->addMenu(m_recentFilesMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_prefAct);
    m_fileMenu->addAction(m_quitAct);
    addAction(m_newProjAct);
    addAction(m_saveProjAct);
    addAction(m_loadFileAct);

    connect(m_newProjAct, &QAction::triggered, this, &MainWindow::onNewProj);
    connect(m_saveProjAct, &QAction::triggered, loader, [loader] { loader->saveProj(); });
    connect(m_loadFileAct, &QAction::triggered, loader, [loader] { loader->loadFile(); });
    connect(m_saveAsAct, &QAction::triggered, loader, &LoadDlgMgr::saveFileAs);
    connect(static_cast<FileTreeMenu*>(m_examplesMenu), &FileTreeMenu::triggered, loader,
            [loader](const QString& fileName) { loader->loadFile(fileName); });
    connect(m_galleryAct, &QAction::triggered, this, [this] { m_galleryDlg->exec(); });
    connect(m_prefAct, &QAction::triggered, this, [this] { m_prefDlg->exec(); });
    connect(m_quitAct, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::setupEditMenu() {
    menuBar()->addMenu(m_editMenu);
    GraphMgr* graph = GraphMgr::instance();
    m_undoAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Z));
    m_redoAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Y));
    m_selectAllAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_A));
    m_duplicateAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_V));
    m_deleteAct->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Backspace));
    m_editMenu->addAction(m_undoAct);
    m_editMenu->addAction(m_redoAct);
    m_editMenu->addAction(m_clearUndoAct);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_selectAllAct);
    m_editMenu->addAction(m_duplicateAct);
    m_editMenu->addAction(m_deleteAct);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_alignAct);
    m_mirrorMenu->addAction(m_mirrorXAct);
    m_mirrorMenu->addAction(m_mirrorYAct);
    m_mirrorMenu->addAction(m_mirrorZAct);
    m_editMenu->addMenu(m_mirrorMenu);
    m_editMenu->addAction(m_repairAct);
    m_editMenu->addAction(m_supportsAct);
    m_editMenu->addAction(m_wipingTowerAct);
    for (QAction* act :
         {m_undoAct, m_redoAct, m_clearUndoAct, m_selectAllAct, m_duplicateAct, m_deleteAct}) {
        addAction(act);
    }

    connect(m_undoAct, &QAction::triggered, this, &MainWindow::onUndoRedo);
    connect(m_redoAct, &QAction::triggered, this, &MainWindow::onUndoRedo);
    connect(m_clearUndoAct, &QAction::triggered, this, &MainWindow::onClearUndoStack);
    connect(m_selectAllAct, &QAction::triggered, graph, [graph] { graph->pickAll(); });
    connect(m_duplicateAct, &QAction::triggered, this, [this, graph] {
        if (!CommandRefusal::refuseWhileBusy(this)) {
            graph->duplicatePickedModel();
        }
    });
    connect(m_deleteAct, &QAction::triggered, this, &MainWindow::onDelete);
    connect(m_alignAct, &QAction::triggered, this, &MainWindow::onAlignDualModels);
    const QAction* mirrors[] = {m_mirrorXAct, m_mirrorYAct, m_mirrorZAct};
    for (int axis = 0; axis < 3; ++axis) {
        connect(mirrors[axis], &QAction::triggered, this, [this, graph, axis] {
            if (!CommandRefusal::refuseWhileBusy(this)) {
                graph->mirrorPickedModel(graph::AxisType(axis));
            }
        });
    }
    connect(m_repairAct, &QAction::triggered, this, &MainWindow::onRepairModels);
    connect(m_supportsAct, &QAction::triggered, this,
            [this] { UiStateMgr::instance()->setUiMode(UiModeSupport, this); });
    connect(m_wipingTowerAct, &QAction::triggered, this, &MainWindow::onEditPrimeTower);
}

void MainWindow::setupPrintMenu() {
    menuBar()->addMenu(m_printMenu);
    m_printMenu->addAction(m_connectAct);
    m_printMenu->addAction(m_disconnectAllAct);
    m_printMenu->addAction(m_recentConnAct);
    m_multiCtrlDlg =
        ConnectMenus::setup(this, m_connectAct, m_disconnectAllAct, m_recentConnAct, m_multiCtrlAct)
            .multiCtrl;
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::connectStateChanged, this, &MainWindow::updateConnectEnabled);
    connect(com, &MultiComMgr::disconnectFinished, this, &MainWindow::updateConnectEnabled);
    connect(com, &MultiComMgr::connectFinished, this, &MainWindow::updateConnectEnabled);
    MultiSendMgr* send = MultiSendMgr::instance();
    connect(send, &MultiSendMgr::sendMultiGcodeStart, this, &MainWindow::updateConnectEnabled);
    connect(send, &MultiSendMgr::sendMultiGcodeDone, this, &MainWindow::updateConnectEnabled);
}

void MainWindow::setupViewMenu() {
    menuBar()->addMenu(m_viewMenu);
    GraphMgr* graph = GraphMgr::instance();
    m_viewMenu->addAction(m_perspectiveAct);
    m_viewMenu->addAction(m_orthographicAct);
    m_viewMenu->addSeparator();
    for (QAction* act : {m_homeViewAct, m_topViewAct, m_bottomViewAct, m_leftViewAct,
                         m_rightViewAct, m_frontViewAct, m_backViewAct}) {
        m_viewMenu->addAction(act);
    }
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_showOutlineAct);
    m_viewMenu->addAction(m_showSliceOutlineAct);
    m_overhangMenu->addAction(m_overhangAct);
    m_overhangMenu->addAction(m_overhangThresholdAct);
    m_viewMenu->addMenu(m_overhangMenu);

    connect(m_perspectiveAct, &QAction::triggered, graph,
            [graph] { graph->setProjectionMode(graph::ProjectionMode(0)); });
    connect(m_orthographicAct, &QAction::triggered, graph,
            [graph] { graph->setProjectionMode(graph::ProjectionMode(1)); });
    connect(m_homeViewAct, &QAction::triggered, graph, &GraphMgr::setHomeView);
    connect(m_topViewAct, &QAction::triggered, graph, &GraphMgr::setTopView);
    connect(m_bottomViewAct, &QAction::triggered, graph, &GraphMgr::setBottomView);
    connect(m_leftViewAct, &QAction::triggered, graph, &GraphMgr::setLeftView);
    connect(m_rightViewAct, &QAction::triggered, graph, &GraphMgr::setRightView);
    connect(m_frontViewAct, &QAction::triggered, graph, &GraphMgr::setFrontView);
    connect(m_backViewAct, &QAction::triggered, graph, &GraphMgr::setBackView);
    connect(m_showOutlineAct, &QAction::toggled, graph, &GraphMgr::setShowOutline);
    connect(m_showSliceOutlineAct, &QAction::toggled, graph, &GraphMgr::setVisualSlice);
    connect(m_overhangAct, &QAction::toggled, graph, &GraphMgr::setShowOverhang);
    connect(m_overhangThresholdAct, &QAction::triggered, this, [this] { m_overhangDlg->exec(); });

    // Zoom keys without a menu entry, about the window's centre.
    m_zoomInAct->setShortcut(QKeySequence(Qt::Key_Equal));
    m_zoomOutAct->setShortcut(QKeySequence(Qt::Key_Minus));
    addAction(m_zoomInAct);
    addAction(m_zoomOutAct);
    connect(m_zoomInAct, &QAction::triggered, this,
            [this, graph] { graph->mouseScale(width() / 2, height() / 2, 1.1f); });
    connect(m_zoomOutAct, &QAction::triggered, this,
            [this, graph] { graph->mouseScale(width() / 2, height() / 2, 0.9f); });
}

void MainWindow::setupToolsMenu() {
    menuBar()->addMenu(m_toolsMenu);
    m_toolsMenu->addAction(m_multiCtrlAct);
    m_toolsMenu->addAction(m_ctrlPanelAct);
    m_toolsMenu->addAction(m_firmwareAct);
    m_toolsMenu->addAction(m_resetBoardAct);
    m_toolsMenu->addAction(m_boardPrefAct);
    m_toolsMenu->addAction(m_machineInfoAct);
    connect(m_ctrlPanelAct, &QAction::triggered, this, &MainWindow::onCtrlPanel);
    connect(m_firmwareAct, &QAction::triggered, this, [this] { m_firmwareDlg->exec(); });
    connect(m_resetBoardAct, &QAction::triggered, this, [this] { m_resetBoardDlg->exec(); });
    connect(m_boardPrefAct, &QAction::triggered, this, [this] {
        // The multi-printer window's pages lend their own instances; this
        // one is a dialog window of the main window again.
        m_boardPrefDlg->setParent(this, Qt::Dialog | Qt::WindowCloseButtonHint |
                                            Qt::MSWindowsFixedSizeDialogHint);
        m_boardPrefDlg->exec(-1);
    });
    connect(m_machineInfoAct, &QAction::triggered, this, [this] { m_machineInfoDlg->exec(); });
}

void MainWindow::onCtrlPanel() {
    if (m_ctrlPanelDlg->isMinimized()) {
        m_ctrlPanelDlg->showNormal();
    } else if (m_ctrlPanelDlg->isVisible()) {
        m_ctrlPanelDlg->activateWindow();
    } else {
        m_ctrlPanelDlg->show();
    }
}

void MainWindow::setupHelpMenu() {
    menuBar()->addMenu(m_helpMenu);
    m_helpMenu->addAction(m_contactUsAct);
    m_helpMenu->addAction(m_feedbackAct);
    m_helpMenu->addAction(m_checkUpdateAct);
    m_helpMenu->addAction(m_aboutAct);
    connect(m_contactUsAct, &QAction::triggered, this, &MainWindow::onContactUs);
    connect(m_feedbackAct, &QAction::triggered, this, [this] { m_feedbackDlg->exec(); });
    connect(m_aboutAct, &QAction::triggered, this, [this] { m_aboutDlg->exec(); });
    connect(m_checkUpdateAct, &QAction::triggered, this, [this] {
        m_checkUpdateDlg->startCheck(false);
        m_checkUpdateDlg->exec();
    });
}

void MainWindow::initialize() {
    setupMenuBar();
    setWindowIcon(QIcon(QStringLiteral(":/logo")));
    setCentralWidget(m_view);
    m_view->scene()->addWidget(m_overlay);
    m_view->installEventFilter(this);
}

void MainWindow::translate() {
    auto set = [](QAction* act, TextId id) { act->setText(TextMgr::get(id)); };
    m_fileMenu->setTitle(TextMgr::get(TextId::MenuFile));
    m_editMenu->setTitle(TextMgr::get(TextId::MenuEdit));
    m_printMenu->setTitle(TextMgr::get(TextId::MenuPrint));
    m_viewMenu->setTitle(TextMgr::get(TextId::MenuView));
    m_toolsMenu->setTitle(TextMgr::get(TextId::MenuTools));
    m_helpMenu->setTitle(TextMgr::get(TextId::MenuHelp));

    set(m_newProjAct, TextId::MenuNewProject);
    set(m_saveProjAct, TextId::MenuSaveProject);
    set(m_loadFileAct, TextId::MenuLoadFile);
    set(m_saveAsAct, TextId::MenuSaveAs);
    m_examplesMenu->setTitle(TextMgr::get(TextId::MenuExamples));
    set(m_galleryAct, TextId::TitleModelGallery);
    m_recentFilesMenu->setTitle(TextMgr::get(TextId::MenuRecentFiles));
    set(m_prefAct, TextId::TitlePreferences);
    set(m_quitAct, TextId::MenuQuit);

    set(m_undoAct, TextId::MenuUndo);
    set(m_redoAct, TextId::MenuRedo);
    set(m_clearUndoAct, TextId::MenuEmptyUndoStack);
    set(m_selectAllAct, TextId::MenuSelectAll);
    set(m_duplicateAct, TextId::MenuDuplicate);
    set(m_deleteAct, TextId::MenuDelete);
    set(m_alignAct, TextId::MenuAlignModels);
    m_mirrorMenu->setTitle(TextMgr::get(TextId::MenuMirrorModels));
    set(m_mirrorXAct, TextId::MenuMirrorX);
    set(m_mirrorYAct, TextId::MenuMirrorY);
    set(m_mirrorZAct, TextId::MenuMirrorZ);
    set(m_repairAct, TextId::MenuRepairModels);
    set(m_supportsAct, TextId::MenuSupports);
    set(m_wipingTowerAct, TextId::MenuWipingTower);

    set(m_connectAct, TextId::TitleConnectMachine);
    set(m_disconnectAllAct, TextId::MenuDisconnectAllConnection);
    set(m_recentConnAct, TextId::MenuRecentConnections);

    set(m_perspectiveAct, TextId::MenuPerspective);
    set(m_orthographicAct, TextId::MenuOrthographic);
    set(m_homeViewAct, TextId::MenuHomeView);
    set(m_topViewAct, TextId::MenuTopView);
    set(m_bottomViewAct, TextId::MenuBottomView);
    set(m_leftViewAct, TextId::MenuLeftView);
    set(m_rightViewAct, TextId::MenuRightView);
    set(m_frontViewAct, TextId::MenuFrontView);
    set(m_backViewAct, TextId::MenuBackView);
    set(m_showOutlineAct, TextId::MenuShowModelOutline);
    set(m_showSliceOutlineAct, TextId::MenuShowModelSliceOutline);
    m_overhangMenu->setTitle(TextMgr::get(TextId::MenuShowSteepOverhang));
    set(m_overhangAct, TextId::MenuEnableDisable);
    set(m_overhangThresholdAct, TextId::MenuSetOverhangThreshold);

    set(m_multiCtrlAct, TextId::TitleMultiMachineControl);
    set(m_ctrlPanelAct, TextId::TitleControlPanel);
    set(m_firmwareAct, TextId::TitleUpdateFirmware);
    set(m_resetBoardAct, TextId::TitleResetMotherboardCompletely);
    set(m_boardPrefAct, TextId::TitleOnBoardPreferences);
    set(m_machineInfoAct, TextId::TitleMachineInformation);

    set(m_contactUsAct, TextId::MenuContactUs);
    set(m_feedbackAct, TextId::TitleFeedback);
    set(m_aboutAct, TextId::TitleAbout);
    set(m_checkUpdateAct, TextId::TitleCheckForUpdates);
    // The support page serves no Chinese readers.
    m_contactUsAct->setVisible(ConfigMgr::instance()->language != QLatin1String("zh_CN"));
    updateTitle();
}

void MainWindow::connectEvent() {
    connect(m_aid, &MainWndAid::editPrimeTower, this, &MainWindow::onEditPrimeTower);
    connect(m_aid, &MainWndAid::execSlice, this, &MainWindow::onExecSlice);

    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::pickedModelChanged, this, &MainWindow::onPickedModelChanged);
    connect(graph, &GraphMgr::projStateUpdated, this, &MainWindow::onProjStateUpdated);
    connect(graph, &GraphMgr::pickedSupportChanged, this, &MainWindow::updateDelEnabled);

    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::supportEditModeChanged, this,
            [this](int, QObject*) { onSupportEditModeChanged(); });
    connect(ui, &UiStateMgr::uiModeChanged, this,
            [this](int mode, int, QObject*) { onUiModeChanged(mode); });
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this](int id, int, QObject*) { onMachineIdChanged(id); });

    // Queued: the rules read the worker's busy flag when the call runs.
    connect(TaskMgr::instance(), &TaskMgr::taskStarted, this, &MainWindow::onTaskStarted,
            Qt::QueuedConnection);
    connect(TaskMgr::instance(), &TaskMgr::taskStoped, this, &MainWindow::onTaskStoped,
            Qt::QueuedConnection);

    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });

    // Emitted on the firmware thread: it arrives queued.
    connect(FirmwareMgr::instance(), &FirmwareMgr::machineDetectFinished, this,
            &MainWindow::onMachineDetectFinished);
}

void MainWindow::loadConfig() {
    ConfigMgr* cfg = ConfigMgr::instance();
    GraphMgr* graph = GraphMgr::instance();
    (cfg->orthographicView ? m_orthographicAct : m_perspectiveAct)->setChecked(true);
    graph->setProjectionMode(graph::ProjectionMode(cfg->orthographicView ? 1 : 0));
    m_showOutlineAct->setChecked(cfg->showOutline);
    m_showSliceOutlineAct->setChecked(cfg->showSliceOutline);
    m_overhangAct->setChecked(cfg->showSteepOverhang);
    // The configuration has already moved a rectangle stored on another
    // monitor set-up onto the screen.
    setGeometry(cfg->windowRect);
}

QSize MainWindow::minimumSizeFor(int fontSize) {
    switch (fontSize) {
    case 0:
        return QSize(1080, 690);
    case 1:
        return QSize(1200, 800);
    default:
        return QSize(1680, 960);
    }
}

void MainWindow::onFontSizeChanged(int size) {
    setMinimumSize(minimumSizeFor(size));
}

void MainWindow::updateTitle() {
    GraphMgr* graph = GraphMgr::instance();
    setWindowTitle(QStringLiteral("%1 - %2%3")
                       .arg(TextMgr::get(TextId::TitleAppName), graph->getProjectName(),
                            graph->isDirty() ? QStringLiteral("*") : QString()));
}

namespace {

// The picked models the repair entry works on.
graph::ModelPtrs pickedBrokenModels() {
    GraphMgr* graph = GraphMgr::instance();
    GraphMgr::Models picked;
    graph->getPickedModelList(picked);
    graph::ModelPtrs broken;
    for (const auto& model : picked) {
        if (graph->isModelError(model)) {
            broken.push_back(model);
        }
    }
    return broken;
}

// What the rules read, as it stands when a rule runs.
menurules::Terms currentTerms() {
    GraphMgr* graph = GraphMgr::instance();
    UiStateMgr* ui = UiStateMgr::instance();
    TaskMgr* tasks = TaskMgr::instance();
    menurules::Terms t;
    t.mode = ui->uiMode();
    t.supportEdit = ui->supportEditMode();
    TaskBase* running = tasks->runningTask();
    t.busy = running != nullptr;
    t.slicing = dynamic_cast<TaskSlice*>(running) != nullptr;
    t.picked = graph->getPickedModelCnt();
    t.pickedError = !pickedBrokenModels().empty();
    t.pickedSupports = graph->getPickedModelSupportCnt();
    t.supportPicked = graph->hasSupportPicked();
    t.models = graph->getModelCnt();
    t.supports = graph->getModelSupportCnt();
    t.supportType = graph->getCurrentSupportType();
    t.canUndo = graph->canUndoEdit();
    t.canRedo = graph->canRedoEdit();
    t.sending = MultiSendMgr::instance()->isBusy();
    t.connections = MultiComMgr::instance()->getConnectionCnt();
    return t;
}

} // namespace

void MainWindow::updateDelEnabled() {
    m_deleteAct->setEnabled(menurules::deleteEnabled(currentTerms()));
}

void MainWindow::updateSelAllEnabled() {
    m_selectAllAct->setEnabled(menurules::selectAllEnabled(currentTerms()));
}

void MainWindow::onPickedModelChanged() {
    const menurules::PickStates s = menurules::onPicked(currentTerms());
    m_duplicateAct->setEnabled(s.duplicateMirror);
    m_mirrorMenu->setEnabled(s.duplicateMirror);
    m_alignAct->setEnabled(s.align);
    m_repairAct->setEnabled(s.repair);
    m_mirrorZAct->setEnabled(s.mirrorZ);
    updateDelEnabled();
}

void MainWindow::updateModelEditEnabled() {
    const menurules::EditStates s = menurules::modelEdit(currentTerms());
    m_undoAct->setEnabled(s.undo);
    m_redoAct->setEnabled(s.redo);
    m_clearUndoAct->setEnabled(s.clearUndo);
    m_duplicateAct->setEnabled(s.duplicateMirror);
    m_mirrorMenu->setEnabled(s.duplicateMirror);
    m_alignAct->setEnabled(s.align);
    m_repairAct->setEnabled(s.repair);
    m_supportsAct->setEnabled(s.supports);
    m_wipingTowerAct->setEnabled(s.wipingTower);
    updateDelEnabled();
}

void MainWindow::onProjStateUpdated() {
    const menurules::ProjStates s = menurules::onProjState(currentTerms());
    m_editMenu->setEnabled(s.editMenu);
    m_undoAct->setEnabled(s.undo);
    m_redoAct->setEnabled(s.redo);
    m_clearUndoAct->setEnabled(s.clearUndo);
    m_supportsAct->setEnabled(s.supports);
    m_wipingTowerAct->setEnabled(s.wipingTower);
    updateSelAllEnabled();
    updateTitle();
}

void MainWindow::onSupportEditModeChanged() {
    updateSelAllEnabled();
    updateDelEnabled();
}

void MainWindow::updateConnectEnabled() {
    const menurules::ConnectStates s = menurules::connect(currentTerms());
    m_connectAct->setEnabled(s.connect);
    m_recentConnAct->setEnabled(s.recentConnections);
    m_disconnectAllAct->setEnabled(s.disconnectAll);
}

void MainWindow::onUiModeChanged(int mode) {
    menurules::Terms t = currentTerms();
    t.mode = mode;
    const menurules::ModeStates s = menurules::onUiMode(t, GraphMgr::instance()->getGcodeFileName(),
                                                        UiStateMgr::instance()->machineId());
    m_editMenu->setEnabled(s.editMenu);
    m_toolsMenu->setEnabled(s.toolsMenu);
    m_printMenu->setEnabled(s.printMenu);
    m_newProjAct->setEnabled(s.newProj);
    m_saveProjAct->setEnabled(s.saveProj);
    m_loadFileAct->setEnabled(s.loadFile);
    m_saveAsAct->setEnabled(s.saveAs);
    m_examplesMenu->setEnabled(s.examples);
    m_galleryAct->setEnabled(s.gallery);
    m_recentFilesMenu->setEnabled(s.recentFiles);
    m_mirrorZAct->setEnabled(s.mirrorZ);
    m_showOutlineAct->setVisible(s.showOutline);
    m_showSliceOutlineAct->setVisible(s.showSliceOutline);
    m_overhangMenu->menuAction()->setVisible(s.overhangMenu);
    updateConnectEnabled();
    updateSelAllEnabled();
    updateModelEditEnabled();
}

// The start arrives queued while the task is normally still held by the
// task thread (its owner keeps it until the stop), so its type can be read.
void MainWindow::onTaskStarted(TaskBase* task) {
    // Every task reads the document on the worker, so a new project waits for
    // all of them, whether or not the task itself blocks one.
    m_newProjAct->setEnabled(false);
    updateModelEditEnabled();
    if (dynamic_cast<TaskGenSupport*>(task)) {
        m_genSupportTask = task;
        m_undoAct->setEnabled(false);
        m_redoAct->setEnabled(false);
        m_clearUndoAct->setEnabled(false);
    }
}

void MainWindow::onTaskStoped(TaskBase* task) {
    const menurules::Terms t = currentTerms();
    m_newProjAct->setEnabled(menurules::newProjAfterTask(t));
    // Compared, not read: the stop may arrive after the task has gone.
    if (task != nullptr && task == m_genSupportTask) {
        m_genSupportTask = nullptr;
        const menurules::UndoStates s = menurules::afterGenSupport(t);
        m_undoAct->setEnabled(s.undo);
        m_redoAct->setEnabled(s.redo);
        m_clearUndoAct->setEnabled(s.clearUndo);
    } else {
        updateModelEditEnabled();
    }
}

void MainWindow::onMachineIdChanged(int id) {
    const DatMachine& machine = DataMgr::machine(id);
    menurules::MachineFlags flags;
    flags.id = id;
    flags.dualExtruder = machine.dualExtruder;
    flags.netConnect0 = machine.netConnect0;
    flags.netConnect1 = machine.netConnect1;
    flags.firmwareUpdate = machine.firmwareUpdate;
    const menurules::MachineStates s = menurules::onMachine(flags, currentTerms().slicing);
    m_alignAct->setVisible(s.align);
    m_connectAct->setVisible(s.connect);
    m_disconnectAllAct->setVisible(s.disconnectAll);
    m_multiCtrlAct->setVisible(s.multiCtrl);
    m_boardPrefAct->setVisible(s.boardPref);
    m_machineInfoAct->setVisible(s.machineInfo);
    m_recentConnAct->setVisible(s.recentConnections);
    m_ctrlPanelAct->setVisible(s.controlPanel);
    m_firmwareAct->setVisible(s.updateFirmware);
    m_resetBoardAct->setVisible(s.resetBoard);
    m_printMenu->setEnabled(s.printMenu);
}

void MainWindow::onMachineDetectFinished(int machineId, bool isDetected) {
    if (machineId != UiStateMgr::instance()->machineId()) {
        return;
    }
    m_firmwareAct->setVisible(isDetected);
    // The printer it would update has gone.
    if (!isDetected && m_firmwareDlg->isVisible()) {
        m_firmwareDlg->reject();
    }
}

void MainWindow::onNewProj() {
    // The entries that edit the document go grey only when the task's start
    // reaches the window: a shortcut may come first.
    if (!CommandRefusal::askWhileIdle(
            this, [] { return LoadDlgMgr::instance()->questionSaveAndWait(QString()); })) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    graph->newProj();
    if (!DataMgr::machine(UiStateMgr::instance()->machineId()).independentX) {
        graph->setFrameMode(graph::FrameMode(0));
    }
}

void MainWindow::onUndoRedo() {
    if (CommandRefusal::refuseWhileBusy(this)) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    if (sender() == m_undoAct) {
        graph->undoEdit();
    } else {
        graph->redoEdit();
    }
}

void MainWindow::onClearUndoStack() {
    if (!CommandRefusal::askWhileIdle(this, [this] {
            return MsgBox::question(this, TextMgr::get(TextId::TitleWarning),
                                    TextMgr::get(TextId::MsgOnceClearedCannotUndo)) ==
                   QMessageBox::Yes;
        })) {
        return;
    }
    GraphMgr::instance()->clearUndoStack();
    m_undoAct->setEnabled(false);
    m_redoAct->setEnabled(false);
    m_clearUndoAct->setEnabled(false);
}

void MainWindow::onDelete() {
    if (CommandRefusal::refuseWhileBusy(this)) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    switch (UiStateMgr::instance()->uiMode()) {
    case UiModeModel:
        graph->deletePickedModel();
        break;
    case UiModeSupport:
        graph->deletePickedSupport();
        break;
    default:
        break;
    }
}

void MainWindow::onAlignDualModels() {
    if (CommandRefusal::refuseWhileBusy(this)) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    graph->showPickedFacet(false);
    graph->alignDualPickedModels();
}

void MainWindow::onRepairModels() {
    LoadDlgMgr::instance()->repairModels(pickedBrokenModels());
}

void MainWindow::onExecSlice() {
    // A job being sent to printers holds the slice back as a task does.
    if (CommandRefusal::refuseWhileBusy(this, MultiSendMgr::instance()->isBusy())) {
        return;
    }
    if (ConfigMgr::instance()->expertSliceMode) {
        m_sliceDlgExpert->exec();
    } else {
        m_sliceDlgSimple->exec();
    }
}

void MainWindow::onSetSliceMode(bool expert) {
    // Stored with the history group, at the latest when the window closes.
    ConfigMgr::instance()->expertSliceMode = expert;
    QDialog* asking = expert ? static_cast<QDialog*>(m_sliceDlgSimple) : m_sliceDlgExpert;
    QDialog* other = expert ? static_cast<QDialog*>(m_sliceDlgExpert) : m_sliceDlgSimple;
    asking->accept();
    QMetaObject::invokeMethod(other, "exec", Qt::QueuedConnection);
}

void MainWindow::createSliceDlgs() {
    m_sliceDlgSimple = new SliceDlgSimple(this);
    m_sliceDlgExpert = new SliceDlgExpert(this);
    connect(m_sliceDlgSimple, &SliceDlgSimple::setExpertMode, this,
            [this] { onSetSliceMode(true); });
    connect(m_sliceDlgExpert, &SliceDlgExpert::setSimpleMode, this,
            [this] { onSetSliceMode(false); });
}

void MainWindow::onEditPrimeTower() {
    if (CommandRefusal::refuseWhileBusy(this)) {
        return;
    }
    UiStateMgr* ui = UiStateMgr::instance();
    GraphMgr* graph = GraphMgr::instance();
    const bool dual = ui->machine() && ui->machine()->dualExtruder;
    if (!dual && graph->isDoublePrimeTower() && graph->getPrimeTowerCnt() > 0) {
        if (MsgBox::question(this, TextMgr::get(TextId::TitleWarning),
                             TextMgr::get(TextId::MsgDeleteWipingTowerSingleExtruder)) !=
            QMessageBox::Yes) {
            return;
        }
        graph->clearPrimeTower(true);
    }
    CfgPrimeTower& tower = ConfigMgr::instance()->primeTowerCfg;
    if (graph->getPrimeTowerCnt() == 0) {
        graph->setDoublePrimeTower(dual && tower.number == 2);
    } else if (dual) {
        tower.number = graph->isDoublePrimeTower() ? 2 : 1;
        // Logged when the file cannot be written; the setting holds for this run.
        static_cast<void>(ConfigMgr::syncPrimeTower());
    }
    ui->setUiMode(UiModePrimeTower, this);
}

void MainWindow::onContactUs() {
    QDesktopServices::openUrl(QUrl(ConfigMgr::instance()->supportPage));
}

bool MainWindow::eventFilter(QObject* obj, QEvent* event) {
    if (obj == m_view && event->type() == QEvent::Resize) {
        m_overlay->setFixedSize(m_view->rect().size());
    }
    return QMainWindow::eventFilter(obj, event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::loadArgFile() {
    loadArgFile(QCoreApplication::arguments());
}

void MainWindow::loadArgFile(QStringList arguments) {
    // On a first run the machine is chosen first: the files come onto its
    // plate, and no question of theirs (a defective model's repair) stands
    // beside the choice as a second modal box.
    if (m_machineChoicePending) {
        m_pendingArguments = arguments;
        return;
    }
    if (!arguments.isEmpty()) {
        arguments.removeFirst(); // the program itself
    }
    LoadDlgMgr* loader = LoadDlgMgr::instance();
    const QStringList accepted = loader->getAcceptedFileList(arguments);
    if (!accepted.isEmpty()) {
        loader->loadFile(accepted);
    }
}

bool MainWindow::stopThreads() {
    if (m_threadsStopped) {
        return true;
    }
    TaskMgr* tasks = TaskMgr::instance();
    // A load, a save or a repair cannot be aborted; stopping the thread or
    // destroying the OpenGL contexts under it would cut a save short. The
    // wait lets the task's result reach the document (user input excluded).
    while (tasks->isBusy()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        tasks->waitTask(20);
    }
    // A file in work on the gallery's thread is finished too: the thread
    // reads it with a context shared with the view's.
    ModelGalleryThd* gallery = ModelGalleryThd::instance();
    while (gallery->isBusy()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        gallery->waitIdle(20);
    }
    // Each printer's thread gives its printer back before the program ends.
    MultiComMgr::instance()->exit(kThreadEndMs);
    const bool galleryStopped = gallery->exit(kThreadEndMs);
    m_threadsStopped = tasks->exit(kThreadEndMs) && galleryStopped;
    // The network threads end within their wait, whatever a server does.
    if (m_firmwareStarted) {
        FirmwareMgr::instance()->exit(kNetThreadEndMs);
    }
    m_checkUpdateDlg->exitThread(kNetThreadEndMs);
    if (m_adStarted) {
        AdMgr::instance()->exit(kNetThreadEndMs);
    }
    UrlMgr::exitIfMade(kNetThreadEndMs);
    return m_threadsStopped;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_firstShow) {
        return;
    }
    m_firstShow = false;
    // The command line's files wait from here, also through the warning below.
    m_machineChoicePending = ConfigMgr::instance()->configReset;
    if (DataMgr::instance()->profileErrors().isEmpty()) {
        afterFirstShow();
        return;
    }
    // A damaged or missing profile database leaves the slicing dialogs with
    // fewer profiles or none: the user hears why once the window is on
    // screen, before anything else asks.
    QMetaObject::invokeMethod(
        this,
        [this] {
            MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                            profileErrorsText(DataMgr::instance()->profileErrors()));
            afterFirstShow();
        },
        Qt::QueuedConnection);
}

QString MainWindow::profileErrorsText(const QStringList& errors) {
    // A database that is damaged all through fails for every profile: the
    // first few say it.
    constexpr int kMostShown = 8;
    QStringList lines = errors.mid(0, kMostShown);
    if (errors.size() > kMostShown) {
        lines << QStringLiteral("(%1 more)").arg(errors.size() - kMostShown);
    }
    return TextMgr::get(TextId::MsgProfilesNotLoaded) + QLatin1Char('\n') +
           lines.join(QLatin1Char('\n'));
}

void MainWindow::afterFirstShow() {
    if (ConfigMgr::instance()->configReset) {
        // A first run: the window is on screen before the question, and the
        // rest waits for the answer, whatever it is.
        m_machineChoicePending = true;
        connect(m_mSelectDlg, &QDialog::finished, this, [this] {
            if (!m_machineChoicePending) {
                return;
            }
            m_machineChoicePending = false;
            startBackground();
            if (!m_pendingArguments.isEmpty()) {
                loadArgFile(std::exchange(m_pendingArguments, QStringList()));
            }
        });
        QMetaObject::invokeMethod(m_mSelectDlg, "exec", Qt::QueuedConnection);
    } else {
        startBackground();
    }
}

void MainWindow::startBackground() {
    if (m_firmwareStarted || m_threadsStopped) {
        return;
    }
    m_firmwareStarted = true;
    FirmwareMgr::instance()->start();
    if (ConfigMgr::instance()->autoCheckUpdate) {
        m_checkUpdateDlg->startCheck(true);
    }
    // The advertisement of this start, and its hourly refresh.
    m_adStarted = true;
    m_adDlg = new AdDlg(this);
    QMetaObject::invokeMethod(AdMgr::instance(), "doProcess", Qt::QueuedConnection,
                              Q_ARG(AdDlg*, m_adDlg));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closeDone) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The window closes once the threads have ended: this event only starts
    // that, and the last step closes the window again.
    event->ignore();
    if (m_closer->isRunning()) {
        return;
    }
    // Each question may keep the window open, with every thread running.
    if (!TaskAbortMgr::instance()->abortAll() || !m_multiCtrlDlg->abortMultiSend() ||
        !LoadDlgMgr::instance()->questionSaveAndWait(QString())) {
        return;
    }
    // The panel is a window of its own and would keep the program running.
    m_ctrlPanelDlg->close();
    // A window of its own would keep the program running.
    m_multiCtrlDlg->hide();
    m_closer->run(closeSteps(), [this] { finishClose(); });
}

std::vector<WindowCloser::Step> MainWindow::closeSteps() {
    TaskMgr* tasks = TaskMgr::instance();
    ModelGalleryThd* gallery = ModelGalleryThd::instance();
    MultiComMgr* printers = MultiComMgr::instance();
    std::vector<WindowCloser::Step> steps;
    // Every printer is asked at once and each thread gives its printer back
    // on its own. A printer still busy after its time (an upload the
    // questions cancelled waits for the printer to close it) is cut off: its
    // link closes, which gives it back as well.
    steps.push_back({"printers", [printers] { printers->closeAllConnection(); },
                     [printers] { return printers->allEnded(); }, kPrintersLetGoMs});
    steps.push_back({"printers cut off", [printers] { printers->cutOffAll(); },
                     [printers] { return printers->allEnded(); }, kPrintersCutOffMs});
    // A load, a save or a repair cannot be aborted: stopping the thread or
    // destroying the OpenGL contexts under it would cut a save short. The
    // task's result still reaches the document. The gallery's thread reads a
    // file with a context shared with the view's.
    steps.push_back(
        {"work", nullptr, [tasks, gallery] { return !tasks->isBusy() && !gallery->isBusy(); }, 0});
    steps.push_back({"task thread", [tasks] { tasks->exit(0); },
                     [tasks] { return !tasks->isRunning(); }, kThreadEndMs});
    // The network threads end within their wait, whatever a server does;
    // each step blocks for at most that wait.
    steps.push_back({"firmware",
                     [this] {
                         if (m_firmwareStarted) {
                             FirmwareMgr::instance()->exit(kNetThreadEndMs);
                         }
                     },
                     nullptr, 0});
    steps.push_back({"advertisements",
                     [this] {
                         if (m_adStarted) {
                             AdMgr::instance()->exit(kNetThreadEndMs);
                         }
                     },
                     nullptr, 0});
    steps.push_back({"gallery", [gallery] { gallery->exit(0); },
                     [gallery] { return !gallery->isRunning(); }, kThreadEndMs});
    steps.push_back(
        {"update check", [this] { m_checkUpdateDlg->exitThread(kNetThreadEndMs); }, nullptr, 0});
    steps.push_back({"service addresses", [] { UrlMgr::exitIfMade(kNetThreadEndMs); }, nullptr, 0});
    return steps;
}

void MainWindow::finishClose() {
    m_threadsStopped =
        !TaskMgr::instance()->isRunning() && !ModelGalleryThd::instance()->isRunning();
    // The last slicing result lives in the temporary folder only while the
    // program runs; with the task thread stopped nothing reads it any more.
    SliceDlgAid::instance()->cleanTmpGcode();
    // Logged when the file cannot be written; the setting holds for this run.
    static_cast<void>(ConfigMgr::syncPrimeTower());
    // Logged when the file cannot be written; the setting holds for this run.
    static_cast<void>(ConfigMgr::syncSupport());
    saveHistory();
    m_closeDone = true;
    close();
}

void MainWindow::saveHistory() {
    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->windowRect = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    cfg->orthographicView = m_orthographicAct->isChecked();
    cfg->showOutline = m_showOutlineAct->isChecked();
    cfg->showSliceOutline = m_showSliceOutlineAct->isChecked();
    cfg->showSteepOverhang = m_overhangAct->isChecked();
    // Logged when the file cannot be written; the setting holds for this run.
    static_cast<void>(ConfigMgr::syncHistory());
}
