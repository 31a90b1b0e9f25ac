#include "src/ui/app/MainWindow.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLoader.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/ModelGalleryThd.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskCut.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskLoadAnaglyph.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/TaskSlice.h"
#include "src/back/TaskSplitModel.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/UrlMgr.h"
#include "src/printer/FirmwareMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/MenuRules.h"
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
#include "src/ui/dialogs/TaskAbortMgr.h"
#include "src/ui/dialogs/UiStateAid.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/WindowFit.h"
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
#include "src/ui/view/CutDlgAid.h"
#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/OverlayRules.h"
#include "src/ui/view/PlacementAid.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// Whether the task thread works on a result that changes the document: a
// load of files or of a relief picture, a cut, a split, a repair or a support
// generation. Every other task either is asked about (a save, an export, a
// slice, a firmware update) or leaves the document as it is.
bool documentTaskRuns() {
    const TaskBase* running = TaskMgr::instance()->runningTask();
    return qobject_cast<const TaskLoadFile*>(running) ||
           qobject_cast<const TaskLoadAnaglyph*>(running) ||
           qobject_cast<const TaskCut*>(running) || qobject_cast<const TaskSplitModel*>(running) ||
           qobject_cast<const TaskRepairModel*>(running) ||
           qobject_cast<const TaskGenSupport*>(running);
}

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
    // The cut tool's helper tells what became of a cut's parts, whoever
    // started the cut.
    CutDlgAid::instance();
    // And what found no room on the plate, whichever panel or menu placed it.
    PlacementAid::instance();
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
    // Every failed write of the settings file reports here, whichever piece
    // of the window made it; once the window is gone, only the log has it.
    ConfigMgr::instance()->setWriteFailedHandler(
        [window = QPointer<MainWindow>(this)](const QString& file) {
            if (window) {
                window->onSettingsNotSaved(file);
            }
        });
}

MainWindow::~MainWindow() {
    // The window may go without its close (the event loop ended another way,
    // or start-up failed): the threads still end before the program does.
    stopThreads();
    delete m_ctrlPanelDlg;
    if (m_aid->mainWnd == this) {
        m_aid->mainWnd = nullptr;
        m_aid->sliceProfileNow = nullptr;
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

void MainWindow::setupPrintMenu() {
    m_multiCtrlDlg = ConnectMenus::setup(this, m_menus.action(TextId::TitleConnectMachine),
                                         m_menus.action(TextId::MenuDisconnectAllConnection),
                                         m_menus.action(TextId::MenuRecentConnections),
                                         m_menus.action(TextId::TitleMultiMachineControl))
                         .multiCtrl;
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::connectStateChanged, this, &MainWindow::updateConnectEnabled);
    connect(com, &MultiComMgr::disconnectFinished, this, &MainWindow::updateConnectEnabled);
    connect(com, &MultiComMgr::connectFinished, this, &MainWindow::updateConnectEnabled);
    MultiSendMgr* send = MultiSendMgr::instance();
    connect(send, &MultiSendMgr::sendMultiGcodeStart, this, &MainWindow::updateConnectEnabled);
    connect(send, &MultiSendMgr::sendMultiGcodeDone, this, &MainWindow::updateConnectEnabled);
}

void MainWindow::initialize() {
    setupPrintMenu();
    setWindowIcon(QIcon(QStringLiteral(":/logo")));
    setCentralWidget(m_view);
    m_view->scene()->addWidget(m_overlay);
    m_view->installEventFilter(this);
}

void MainWindow::translate() {
    m_menus.translate();
    // The support page serves no Chinese readers.
    m_menus.setVisible(TextId::MenuContactUs,
                       ConfigMgr::instance()->language != QLatin1String("zh_CN"));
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
    m_menus.action(cfg->orthographicView ? TextId::MenuOrthographic : TextId::MenuPerspective)
        ->setChecked(true);
    graph->setProjectionMode(graph::ProjectionMode(cfg->orthographicView ? 1 : 0));
    m_menus.action(TextId::MenuShowModelOutline)->setChecked(cfg->showOutline);
    m_menus.action(TextId::MenuShowModelSliceOutline)->setChecked(cfg->showSliceOutline);
    m_menus.action(TextId::MenuEnableDisable)->setChecked(cfg->showSteepOverhang);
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
    const QRect area = screen()->availableGeometry();
    const QSize frame = windowfit::frameExtra(this);
    // Never more than the screen holds.
    const QSize minimum = minimumSizeFor(size).boundedTo(area.size() - frame);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The window comes back at its normal size, grown to this minimum:
        // that growth is the font's too, and a smaller font gives it back.
        const QSize normal = normalGeometry().size();
        if (normal.isValid()) {
            const QSize restored =
                m_sizeBeforeGrowth.isValid() && normal == m_grownSize ? m_sizeBeforeGrowth : normal;
            const QSize grown = restored.expandedTo(minimum);
            m_sizeBeforeGrowth = grown != restored ? restored : QSize();
            m_grownSize = grown != restored ? grown : QSize();
        }
        setMinimumSize(minimum);
        return;
    }
    const QSize before = this->size();
    if (before != m_grownSize) {
        // Sized by the user since a font grew it: that size stands.
        m_sizeBeforeGrowth = m_grownSize = QSize();
    }
    setMinimumSize(minimum);
    // Grown by a font: the user's size again, as far as this font allows.
    if (m_sizeBeforeGrowth.isValid()) {
        resize(m_sizeBeforeGrowth.expandedTo(minimum));
    }
    // A window grows from its top left corner: bring it back onto its screen.
    const QRect kept = windowfit::keptInside(frameGeometry(), area);
    if (kept != frameGeometry()) {
        resize(kept.size() - frame);
        move(kept.topLeft());
    }
    const QSize after = this->size();
    if (!m_sizeBeforeGrowth.isValid() &&
        (after.width() > before.width() || after.height() > before.height())) {
        m_sizeBeforeGrowth = before;
    }
    m_grownSize = m_sizeBeforeGrowth.isValid() && after != m_sizeBeforeGrowth ? after : QSize();
    if (!m_grownSize.isValid()) {
        m_sizeBeforeGrowth = QSize();
    }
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
    m_menus.setEnabled(TextId::MenuDelete, menurules::deleteEnabled(currentTerms()));
}

void MainWindow::updateSelAllEnabled() {
    m_menus.setEnabled(TextId::MenuSelectAll, menurules::selectAllEnabled(currentTerms()));
}

void MainWindow::onPickedModelChanged() {
    m_menus.enable(menurules::onPicked(currentTerms()));
    updateDelEnabled();
}

void MainWindow::updateModelEditEnabled() {
    m_menus.enable(menurules::modelEdit(currentTerms()));
    updateDelEnabled();
}

void MainWindow::onProjStateUpdated() {
    m_menus.enable(menurules::onProjState(currentTerms()));
    updateSelAllEnabled();
    updateTitle();
}

void MainWindow::onSupportEditModeChanged() {
    updateSelAllEnabled();
    updateDelEnabled();
}

void MainWindow::updateConnectEnabled() {
    m_menus.enable(menurules::connect(currentTerms()));
}

void MainWindow::onUiModeChanged(int mode) {
    menurules::Terms t = currentTerms();
    t.mode = mode;
    const menurules::ModeStates s = menurules::onUiMode(t, GraphMgr::instance()->getGcodeFileName(),
                                                        UiStateMgr::instance()->machineId());
    m_menus.enable(s);
    m_menus.show(s);
    updateConnectEnabled();
    updateSelAllEnabled();
    updateModelEditEnabled();
}

void MainWindow::setUndoEnabled(bool undo, bool redo, bool clearUndo) {
    m_menus.setEnabled(TextId::MenuUndo, undo);
    m_menus.setEnabled(TextId::MenuRedo, redo);
    m_menus.setEnabled(TextId::MenuEmptyUndoStack, clearUndo);
}

// The start arrives queued while the task is normally still held by the
// task thread (its owner keeps it until the stop), so its type can be read.
void MainWindow::updateTaskBoundEnabled() {
    const menurules::Terms t = currentTerms();
    m_menus.enable(menurules::onUiMode(t, GraphMgr::instance()->getGcodeFileName(),
                                       UiStateMgr::instance()->machineId()));
}

void MainWindow::onTaskStarted(TaskBase* task) {
    // Every task reads the document on the worker, so a new project waits for
    // all of them, whether or not the task itself blocks one.
    m_menus.setEnabled(TextId::MenuNewProject, false);
    updateTaskBoundEnabled();
    updateModelEditEnabled();
    if (dynamic_cast<TaskGenSupport*>(task)) {
        m_genSupportTask = task;
        setUndoEnabled(false, false, false);
    }
}

void MainWindow::onTaskStoped(TaskBase* task) {
    const menurules::Terms t = currentTerms();
    updateTaskBoundEnabled();
    m_menus.setEnabled(TextId::MenuNewProject, menurules::newProjAfterTask(t));
    // Compared, not read: the stop may arrive after the task has gone.
    if (task != nullptr && task == m_genSupportTask) {
        m_genSupportTask = nullptr;
        m_menus.enable(menurules::afterGenSupport(t));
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
    m_menus.show(s);
    m_menus.enable(s);
    // A machine without a network link has no printers to show in it.
    if (s.closeMultiCtrl && m_multiCtrlDlg && m_multiCtrlDlg->isVisible()) {
        m_multiCtrlDlg->close();
    }
}

void MainWindow::onMachineDetectFinished(int machineId, bool isDetected) {
    if (machineId != UiStateMgr::instance()->machineId()) {
        return;
    }
    m_menus.setVisible(TextId::TitleUpdateFirmware, isDetected);
    // The printer it would update has gone.
    if (!isDetected && m_firmwareDlg->isVisible()) {
        m_firmwareDlg->reject();
    }
}

void MainWindow::onNewProj() {
    // The entries that edit the document go grey only when the task's start
    // reaches the window: a shortcut that comes first is carried out once
    // the task has ended, on the plate the user saw. When what ran meanwhile
    // brought models (a load, perhaps of a project, which leaves nothing to
    // save) or changed them, it is given up and said so.
    CommandRefusal::runWhenIdle(
        this, "new project", CommandRefusal::plate(TextId::MenuNewProject), [this] {
            LoadDlgMgr::instance()->questionSaveAndWait(QString(), [this](bool goOn) {
                if (!goOn) {
                    return;
                }
                // The answer may come after a task has started: the plate is the
                // one the answer was given for.
                CommandRefusal::runWhenIdle(
                    this, "new project", CommandRefusal::plate(TextId::MenuNewProject), [] {
                        GraphMgr* graph = GraphMgr::instance();
                        graph->newProj();
                        if (!DataMgr::machine(UiStateMgr::instance()->machineId()).independentX) {
                            graph->setFrameMode(graph::FrameMode(0));
                        }
                    });
            });
        });
}

void MainWindow::onUndoRedo() {
    const bool undo = sender() == m_menus.action(TextId::MenuUndo);
    // The step the user takes back (or brings back) is the one the history
    // has on top now. Held for a task whose result became a step of its own
    // (supports made, a load, a cut), it would take back that result, which
    // the user never saw when pressing: it is given up, and said so. A step
    // left by a command the user chose before it, held too, is the one it
    // takes back, as it would without the task.
    const auto history = [] {
        GraphMgr* graph = GraphMgr::instance();
        const graph::Command* top = graph->undoStep(0);
        const bool couldRedo = graph->canRedoEdit();
        return std::function<bool()>([top, couldRedo] {
            GraphMgr* now = GraphMgr::instance();
            return now->undoStep(0) == top && now->canRedoEdit() == couldRedo;
        });
    };
    CommandRefusal::runWhenIdle(
        this, undo ? "undo" : "redo",
        CommandRefusal::asLongAsTaken(undo ? TextId::MenuUndo : TextId::MenuRedo, history), [undo] {
            if (undo) {
                GraphMgr::instance()->undoEdit();
            } else {
                GraphMgr::instance()->redoEdit();
            }
        });
}

void MainWindow::onClearUndoStack() {
    CommandRefusal::askWhenIdle(
        this, "clear undo",
        [this] {
            return MsgBox::question(this, TextMgr::get(TextId::TitleWarning),
                                    TextMgr::get(TextId::MsgOnceClearedCannotUndo)) ==
                   QMessageBox::Yes;
        },
        [this] {
            GraphMgr::instance()->clearUndoStack();
            setUndoEnabled(false, false, false);
        });
}

void MainWindow::onDelete() {
    // Held while a task runs, it deletes the models picked now; in support
    // editing, the supports picked when it runs, only while the plate is as
    // it was at the press (a generation replaces the supports, a load picks
    // its own models): otherwise it is given up aloud.
    const UiMode mode = UiStateMgr::instance()->uiMode();
    CommandRefusal::Chosen chosen = CommandRefusal::picked(TextId::MenuDelete);
    if (mode == UiModeModel && chosen.models.empty()) {
        return; // nothing to delete (the key of a grey entry comes here too)
    }
    if (mode != UiModeModel) {
        chosen = CommandRefusal::plate(TextId::MenuDelete);
    }
    CommandRefusal::runWhenIdle(this, "delete", chosen, [mode, models = chosen.models] {
        GraphMgr* graph = GraphMgr::instance();
        switch (mode) {
        case UiModeModel: {
            const GraphMgr::PickScope shown(models);
            if (!shown.empty()) {
                graph->deletePickedModel();
            }
            break;
        }
        case UiModeSupport:
            graph->deletePickedSupport();
            break;
        default:
            break;
        }
    });
}

void MainWindow::onAlignDualModels() {
    const CommandRefusal::Chosen chosen = CommandRefusal::picked(TextId::MenuAlignModels);
    CommandRefusal::runWhenIdle(this, "align", chosen, [models = chosen.models] {
        GraphMgr* graph = GraphMgr::instance();
        const GraphMgr::PickScope shown(models);
        graph->showPickedFacet(false);
        graph->alignDualPickedModels();
    });
}

void MainWindow::onRepairModels() {
    LoadDlgMgr::instance()->repairModels(pickedBrokenModels());
}

void MainWindow::onExecSlice() {
    // A job being sent to printers holds the slice back as a task does; the
    // slicing dialog opens once both have ended.
    CommandRefusal::runWhenIdle(
        this, "slice",
        [this] {
            if (ConfigMgr::instance()->expertSliceMode) {
                m_sliceDlgExpert->exec();
            } else {
                m_sliceDlgSimple->exec();
            }
        },
        [] { return MultiSendMgr::instance()->isBusy(); });
}

QRect MainWindow::roomBesideSideMenu() const {
    // Where the side menu stands by its rule, shown or not, with 10 px to
    // spare.
    const QWidget* side = m_overlay->panel(overlay::SideMenu);
    const int sideLeft = overlay::placement(overlay::SideMenu, m_overlay->size(), side->size()).x();
    QRect room = screen()->availableGeometry();
    room.setRight(std::min(room.right(), m_view->mapToGlobal(QPoint(sideLeft - 11, 0)).x()));
    return room;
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
    m_sliceDlgExpert->setRoom([this] { return roomBesideSideMenu(); });
    connect(m_sliceDlgSimple, &SliceDlgSimple::setExpertMode, this,
            [this] { onSetSliceMode(true); });
    connect(m_sliceDlgExpert, &SliceDlgExpert::setSimpleMode, this,
            [this] { onSetSliceMode(false); });
    // The tower spot counts what the next slice lays round a tower.
    m_aid->sliceProfileNow = [this](SliceProfile& profile) {
        if (ConfigMgr::instance()->expertSliceMode) {
            m_sliceDlgExpert->getSliceProfile(profile);
            return true;
        }
        return m_sliceDlgSimple->getProfile(profile);
    };
}

void MainWindow::onEditPrimeTower() {
    CommandRefusal::runWhenIdle(this, "wiping tower", [this] {
        UiStateMgr* ui = UiStateMgr::instance();
        GraphMgr* graph = GraphMgr::instance();
        const bool dual = ui->machine() && ui->machine()->dualExtruder;
        if (!dual && graph->isDoublePrimeTower() && graph->getPrimeTowerCnt() > 0) {
            CommandRefusal::askWhenIdle(
                this, "wiping tower",
                [this] {
                    return MsgBox::question(
                               this, TextMgr::get(TextId::TitleWarning),
                               TextMgr::get(TextId::MsgDeleteWipingTowerSingleExtruder)) ==
                           QMessageBox::Yes;
                },
                [this] {
                    GraphMgr::instance()->clearPrimeTower(true);
                    openPrimeTowerEditor();
                });
            return;
        }
        openPrimeTowerEditor();
    });
}

void MainWindow::openPrimeTowerEditor() {
    UiStateMgr* ui = UiStateMgr::instance();
    GraphMgr* graph = GraphMgr::instance();
    const bool dual = ui->machine() && ui->machine()->dualExtruder;
    CfgPrimeTower& tower = ConfigMgr::instance()->primeTowerCfg;
    if (graph->getPrimeTowerCnt() == 0) {
        graph->setDoublePrimeTower(dual && tower.number == 2);
    } else if (dual) {
        tower.number = graph->isDoublePrimeTower() ? 2 : 1;
        ConfigMgr::syncPrimeTower();
    }
    ui->setUiMode(UiModePrimeTower, this);
}

void MainWindow::onContactUs() {
    // A desktop without a web browser to start says nothing of its own.
    const QString page = ConfigMgr::instance()->supportPage;
    if (!QDesktopServices::openUrl(QUrl(page))) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgWebPageNotOpened).arg(page));
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The window's key of an entry a running task greys (the start greyed it
    // a moment before the key) is not dropped: its command is held for the
    // task, with the busy box, as a key pressed a moment earlier would be.
    // A grey entry's key reaches the window as a plain key press. A task
    // that has ended on its thread, whose end has not reached the window yet,
    // still runs for the window: its entries are still grey.
    const bool busy = TaskMgr::instance()->isBusy() || CommandRefusal::resultOnItsWay() ||
                      MultiSendMgr::instance()->isBusy();
    const int keys = int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                               Qt::AltModifier | Qt::MetaModifier)) |
                     event->key();
    if (busy && !event->isAutoRepeat()) {
        if (QAction* entry = m_menus.greyedWindowKey(keys)) {
            qxmesh::logAt(qxmesh::LogLevel::Info, "window: \"%s\" pressed while a task runs\n",
                          qPrintable(QKeySequence(keys).toString(QKeySequence::PortableText)));
            entry->activate(QAction::Trigger);
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* obj, QEvent* event) {
    if (obj == m_view && event->type() == QEvent::Resize) {
        m_overlay->setFixedSize(m_view->rect().size());
    }
    if (obj == m_view && event->type() == QEvent::KeyPress) {
        // Tab from the view itself goes to the controls over it; the scene
        // would hand it to whatever item last had its focus, which may be
        // none of theirs.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            m_overlay->enterFromView(key->key() == Qt::Key_Tab &&
                                     !(key->modifiers() & Qt::ShiftModifier))) {
            return true;
        }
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
    // What was read ahead of the refused files is not wanted.
    std::vector<std::string> kept;
    for (const QString& file : accepted) {
        kept.push_back(file.toUtf8().toStdString());
    }
    qxmesh::MeshLoader::keepReadAhead(kept);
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

bool MainWindow::closing() const {
    return m_closeAsking || m_closer->isRunning() || m_closeDone;
}

void MainWindow::onSettingsNotSaved(const QString& file) {
    // The window writes its history often: one box a run says it. During the
    // close nobody is left to read one.
    if (m_toldSettingsNotSaved || closing()) {
        return;
    }
    // Queued, and shown without waiting: the write may come from a dialog's
    // handler, a task's end or the close's questions, none of which waits
    // for the user's answer.
    QMetaObject::invokeMethod(
        this,
        [this, file] {
            if (m_toldSettingsNotSaved || closing()) {
                return;
            }
            m_toldSettingsNotSaved = true;
            MsgBox::showWarning(
                this, TextMgr::get(TextId::TitleWarning),
                TextMgr::get(TextId::MsgSettingsNotSaved).arg(QDir::toNativeSeparators(file)));
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closeDone) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The window closes once the threads have ended: this event only starts
    // that, and the last step closes the window again.
    event->ignore();
    askToClose();
}

void MainWindow::askToClose() {
    if (m_closer->isRunning() || m_closeAsking) {
        return;
    }
    // Each question may keep the window open, with every thread running. The
    // uploads stop only once every question has been answered: a Cancel to a
    // later one leaves them running.
    if (!TaskAbortMgr::instance()->abortAll()) {
        return;
    }
    // What a load, a cut, a split or a repair brings changes the document,
    // and none of them can be stopped: the close goes on once their result is
    // in, after what the user chose before it (a save pressed meanwhile), and
    // asks about saving as for any change. A support generation could be
    // stopped, but only the user may drop what they started: it is waited for
    // the same way, and its cancel stays in the task line. Held, the close
    // asks here: the close event that held it may still be on its way out
    // (the busy box's loop runs in it), and a close called meanwhile would do
    // nothing. A task that has just ended on its thread hands its result to
    // the window before its stop, and both may still be on their way (Quit
    // chosen as a cut ended, handled late by a busy window): the close waits
    // for them the same way, without a box, so that its questions see the
    // document with the result in.
    if (documentTaskRuns() || CommandRefusal::resultOnItsWay()) {
        CommandRefusal::runWhenIdle(this, "close", [this] { askToClose(); });
        return;
    }
    if (!m_multiCtrlDlg->askAbortMultiSend()) {
        return;
    }
    m_closeAsking = true;
    LoadDlgMgr::instance()->questionSaveAndWait(QString(), [this](bool goOn) {
        if (!goOn || m_closer->isRunning()) {
            m_closeAsking = false;
            return;
        }
        // Expert slicing edits not saved yet would go with the program: they
        // are asked about as the project is.
        m_sliceDlgExpert->settleEdits(this, [this](bool editsSettled) {
            m_closeAsking = false;
            if (!editsSettled || m_closer->isRunning()) {
                return;
            }
            // The panel is a window of its own and would keep the program running.
            m_ctrlPanelDlg->close();
            // A window of its own would keep the program running.
            m_multiCtrlDlg->hide();
            m_multiCtrlDlg->stopUploadsForClose();
            // What waited for a task is not begun as the program closes.
            CommandRefusal::dropWaiting();
            m_closer->run(closeSteps(), [this] { finishClose(); });
        });
    });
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
    // A save cannot be aborted: stopping the thread or destroying the OpenGL
    // contexts under it would cut it short. A task whose result changes the
    // document held the close until it ended. A task that can stop is
    // stopped: every question has been answered. The gallery's thread reads
    // a file with a context shared with the view's.
    steps.push_back({"work", [tasks] { tasks->abortTask(); },
                     [tasks, gallery] { return !tasks->isBusy() && !gallery->isBusy(); }, 0});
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
    ConfigMgr::syncPrimeTower();
    ConfigMgr::syncSupport();
    saveHistory();
    m_closeDone = true;
    close();
}

void MainWindow::saveHistory() {
    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->windowRect = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    cfg->orthographicView = m_menus.isChecked(TextId::MenuOrthographic);
    cfg->showOutline = m_menus.isChecked(TextId::MenuShowModelOutline);
    cfg->showSliceOutline = m_menus.isChecked(TextId::MenuShowModelSliceOutline);
    cfg->showSteepOverhang = m_menus.isChecked(TextId::MenuEnableDisable);
    ConfigMgr::syncHistory();
}
