// The main window's menus: one row per entry, and the entries' handlers.

#include "src/ui/app/MainWindow.h"

#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/AboutDlg.h"
#include "src/ui/dialogs/CheckUpdateDlg.h"
#include "src/ui/dialogs/FeedbackDlg.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/ModelGalleryDlg.h"
#include "src/ui/dialogs/OverhangPrefDlg.h"
#include "src/ui/dialogs/PrefDlg.h"
#include "src/ui/dialogs/RecentFileMenu.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/FileSaveDlg.h"
#include "src/ui/printer/BoardPrefDlg.h"
#include "src/ui/printer/CtrlPanelDlg.h"
#include "src/ui/printer/FirmwareDlg.h"
#include "src/ui/printer/MInfoDlg.h"
#include "src/ui/printer/ResetPrinterDlg.h"

#include <QMenuBar>

namespace {

using W = MainWindow;
using namespace menurules;
using namespace menuflag;

// The example models, opened as a single file from the open dialog would be.
QMenu* makeExamplesMenu(QWidget* window) {
    // Lists the example directory, filtered by the model extensions GraphMgr reports. This
    // function is the Examples row's maker, so MenuTable::build adds this FileTreeMenu under File
    // in place of a plain QMenu.
    auto* menu = new FileTreeMenu(PathMgr::instance()->exampleDir,
                                  GraphMgr::instance()->getModelExtList(), window);
    LoadDlgMgr* loader = LoadDlgMgr::instance();
    // The loader is the context object, so Qt drops this connection if the loader is destroyed
    // first. The lambda hands the chosen path straight to loadFile, with no runWhenIdle step. The
    // Examples row is instead greyed while any task is queued or running, by the examples rule of
    // onUiMode.
    QObject::connect(menu, &FileTreeMenu::triggered, loader,
                     [loader](const QString& fileName) { loader->loadFile(fileName); });
    return menu;
}

// Maker of the Recent Files row. build calls it with the main window and then stores and places
// the returned menu like any other submenu.
QMenu* makeRecentFilesMenu(QWidget* window) {
    return new RecentFileMenu(window);
}

} // namespace

// "Connect Machine", "Disconnect All Connection", "Recent Connections" and
// "Multi-Machine Control" get their handlers from ConnectMenus, with the
// dialogs behind them.
const std::vector<MenuEntry>& MainWindow::menuEntries() {
    // Built once, on the first call, and returned by reference after that. Order matters:
    // MenuTable::build resolves each row's parent among rows already added, so a menu row must
    // come before its entries, as Mirror Models comes before Mirror X, Y and Z. Each text may
    // appear only once, because lookups go by text. Exclusive rows under one parent share one
    // QActionGroup. StaysInMenu gives the action Qt's NoRole, so Qt leaves Preferences, Quit and
    // About where they are instead of moving them to an application menu.
    static const std::vector<MenuEntry> rows = {
        menuRow(TextId::MenuFile),
        entryRow(TextId::MenuFile, TextId::MenuNewProject, &W::onNewProj)
            .withIcon(":/file-new")
            .withKey(Qt::CTRL + Qt::Key_N)
            .withFlags(WindowKey)
            .enabledBy(&ModeStates::newProj),
        entryRow(TextId::MenuFile, TextId::MenuSaveProject, &W::onSaveProject)
            .withIcon(":/file-save")
            .withKey(Qt::CTRL + Qt::Key_S)
            .withFlags(WindowKey)
            .enabledBy(&ModeStates::saveProj),
        entryRow(TextId::MenuFile, TextId::MenuLoadFile, &W::onLoadFile)
            .withIcon(":/file-load")
            .withKey(Qt::CTRL + Qt::Key_O)
            .withFlags(WindowKey)
            .enabledBy(&ModeStates::loadFile),
        entryRow(TextId::MenuFile, TextId::MenuSaveAs, &W::onSaveAs).enabledBy(&ModeStates::saveAs),
        submenuRow(TextId::MenuFile, TextId::MenuExamples)
            .madeBy(makeExamplesMenu)
            .enabledBy(&ModeStates::examples),
        entryRow(TextId::MenuFile, TextId::TitleModelGallery, &W::onModelGallery)
            .enabledBy(&ModeStates::gallery),
        submenuRow(TextId::MenuFile, TextId::MenuRecentFiles)
            .madeBy(makeRecentFilesMenu)
            .enabledBy(&ModeStates::recentFiles),
        entryRow(TextId::MenuFile, TextId::TitlePreferences, &W::onPreferences)
            .withIcon(":/file-pref")
            .withFlags(SeparatorBefore | StaysInMenu),
        entryRow(TextId::MenuFile, TextId::MenuQuit, &W::onQuit)
            .withIcon(":/file-quit")
            .withFlags(StaysInMenu),

        menuRow(TextId::MenuEdit).enabledBy(&ProjStates::editMenu, &ModeStates::editMenu),
        entryRow(TextId::MenuEdit, TextId::MenuUndo, &W::onUndoRedo)
            .withIcon(":/edit-undo")
            .withKey(Qt::CTRL + Qt::Key_Z)
            .withFlags(WindowKey)
            .enabledBy(&EditStates::undo, &ProjStates::undo, &UndoStates::undo),
        entryRow(TextId::MenuEdit, TextId::MenuRedo, &W::onUndoRedo)
            .withIcon(":/edit-redo")
            .withKey(Qt::CTRL + Qt::Key_Y)
            .withFlags(WindowKey)
            .enabledBy(&EditStates::redo, &ProjStates::redo, &UndoStates::redo),
        entryRow(TextId::MenuEdit, TextId::MenuEmptyUndoStack, &W::onClearUndoStack)
            .withFlags(WindowKey)
            .enabledBy(&EditStates::clearUndo, &ProjStates::clearUndo, &UndoStates::clearUndo),
        // Select All and Delete follow rules of their own (updateSelAllEnabled,
        // updateDelEnabled).
        entryRow(TextId::MenuEdit, TextId::MenuSelectAll, &W::onSelectAll)
            .withKey(Qt::CTRL + Qt::Key_A)
            .withFlags(SeparatorBefore | WindowKey),
        entryRow(TextId::MenuEdit, TextId::MenuDuplicate, &W::onDuplicate)
            .withKey(Qt::CTRL + Qt::Key_V)
            .withFlags(WindowKey)
            .enabledBy(&PickStates::duplicateMirror, &EditStates::duplicateMirror),
        entryRow(TextId::MenuEdit, TextId::MenuDelete, &W::onDelete)
            .withKey(Qt::CTRL + Qt::Key_Backspace)
            .withFlags(WindowKey),
        entryRow(TextId::MenuEdit, TextId::MenuAlignModels, &W::onAlignDualModels)
            .withFlags(SeparatorBefore)
            .enabledBy(&PickStates::align, &EditStates::align)
            .shownBy(&MachineStates::align),
        submenuRow(TextId::MenuEdit, TextId::MenuMirrorModels)
            .enabledBy(&PickStates::duplicateMirror, &EditStates::duplicateMirror),
        entryRow(TextId::MenuMirrorModels, TextId::MenuMirrorX, &W::onMirrorX),
        entryRow(TextId::MenuMirrorModels, TextId::MenuMirrorY, &W::onMirrorY),
        entryRow(TextId::MenuMirrorModels, TextId::MenuMirrorZ, &W::onMirrorZ)
            .enabledBy(&PickStates::mirrorZ, &ModeStates::mirrorZ),
        entryRow(TextId::MenuEdit, TextId::MenuRepairModels, &W::onRepairModels)
            .enabledBy(&PickStates::repair, &EditStates::repair),
        entryRow(TextId::MenuEdit, TextId::MenuSupports, &W::onSupports)
            .enabledBy(&EditStates::supports, &ProjStates::supports),
        entryRow(TextId::MenuEdit, TextId::MenuWipingTower, &W::onEditPrimeTower)
            .enabledBy(&EditStates::wipingTower, &ProjStates::wipingTower),

        menuRow(TextId::MenuPrintMenu).enabledBy(&ModeStates::printMenu, &MachineStates::printMenu),
        entryRow(TextId::MenuPrintMenu, TextId::TitleConnectMachine, nullptr)
            .withIcon(":/print-connect")
            .enabledBy(&ConnectStates::connect)
            .shownBy(&MachineStates::connect),
        entryRow(TextId::MenuPrintMenu, TextId::MenuDisconnectAllConnection, nullptr)
            .withIcon(":/print-disconnect")
            .withFlags(StartsDisabled)
            .enabledBy(&ConnectStates::disconnectAll)
            .shownBy(&MachineStates::disconnectAll),
        entryRow(TextId::MenuPrintMenu, TextId::MenuRecentConnections, nullptr)
            .enabledBy(&ConnectStates::recentConnections)
            .shownBy(&MachineStates::recentConnections),

        menuRow(TextId::MenuView),
        entryRow(TextId::MenuView, TextId::MenuPerspective, &W::onPerspective)
            .withFlags(Checkable | Exclusive),
        entryRow(TextId::MenuView, TextId::MenuOrthographic, &W::onOrthographic)
            .withFlags(Checkable | Exclusive),
        entryRow(TextId::MenuView, TextId::MenuHomeView, &W::onHomeView).withFlags(SeparatorBefore),
        entryRow(TextId::MenuView, TextId::MenuTopView, &W::onTopView),
        entryRow(TextId::MenuView, TextId::MenuBottomView, &W::onBottomView),
        entryRow(TextId::MenuView, TextId::MenuLeftView, &W::onLeftView),
        entryRow(TextId::MenuView, TextId::MenuRightView, &W::onRightView),
        entryRow(TextId::MenuView, TextId::MenuFrontView, &W::onFrontView),
        entryRow(TextId::MenuView, TextId::MenuBackView, &W::onBackView),
        entryRow(TextId::MenuView, TextId::MenuShowModelOutline, &W::onShowOutline)
            .withFlags(SeparatorBefore | Checkable | OnToggle)
            .shownBy(&ModeStates::showOutline),
        entryRow(TextId::MenuView, TextId::MenuShowModelSliceOutline, &W::onShowSliceOutline)
            .withFlags(Checkable | OnToggle | StartsHidden)
            .shownBy(&ModeStates::showSliceOutline),
        submenuRow(TextId::MenuView, TextId::MenuShowSteepOverhang)
            .shownBy(&ModeStates::overhangMenu),
        entryRow(TextId::MenuShowSteepOverhang, TextId::MenuEnableDisable, &W::onShowOverhang)
            .withFlags(Checkable | OnToggle),
        entryRow(TextId::MenuShowSteepOverhang, TextId::MenuSetOverhangThreshold,
                 &W::onOverhangThreshold),
        // Zoom about the window's centre, without a menu entry.
        keyRow(Qt::Key_Equal, &W::onZoomIn),
        keyRow(Qt::Key_Minus, &W::onZoomOut),

        menuRow(TextId::MenuTools).enabledBy(&ModeStates::toolsMenu),
        entryRow(TextId::MenuTools, TextId::TitleMultiMachineControl, nullptr)
            .withIcon(":/tools-multiCtrl")
            .shownBy(&MachineStates::multiCtrl),
        entryRow(TextId::MenuTools, TextId::TitleControlPanel, &W::onCtrlPanel)
            .withIcon(":/tools-ctrlPanel")
            .shownBy(&MachineStates::controlPanel),
        entryRow(TextId::MenuTools, TextId::TitleUpdateFirmware, &W::onUpdateFirmware)
            .withIcon(":/tools-updateFirmware")
            .shownBy(&MachineStates::updateFirmware),
        entryRow(TextId::MenuTools, TextId::TitleResetMotherboardCompletely, &W::onResetBoard)
            .shownBy(&MachineStates::resetBoard),
        entryRow(TextId::MenuTools, TextId::TitleOnBoardPreferences, &W::onBoardPref)
            .withIcon(":/tools-onBoardPref")
            .shownBy(&MachineStates::boardPref),
        entryRow(TextId::MenuTools, TextId::TitleMachineInformation, &W::onMachineInfo)
            .shownBy(&MachineStates::machineInfo),

        menuRow(TextId::MenuHelp),
        // Hidden in Chinese by translate().
        entryRow(TextId::MenuHelp, TextId::MenuContactUs, &W::onContactUs),
        entryRow(TextId::MenuHelp, TextId::TitleFeedback, &W::onFeedback),
        entryRow(TextId::MenuHelp, TextId::TitleCheckForUpdates, &W::onCheckUpdate),
        entryRow(TextId::MenuHelp, TextId::TitleAbout, &W::onAbout).withFlags(StaysInMenu),
    };
    return rows;
}

// Must run before any accessor below; until then the table is empty and each accessor returns
// null. The menu bar receives the top-level menus in row order, File first and Help last.
void MainWindow::createMenus() {
    m_menus.build(menuEntries(), this, menuBar());
}

// Looks the row up by its text. For a menu or submenu row the result is the menu's own menuAction;
// an id not in the table gives null.
QAction* MainWindow::menuEntry(TextId id) const {
    return m_menus.action(id);
}

// Each menu accessor resolves its row by text on every call, with a linear scan of the rows.
QMenu* MainWindow::fileMenu() const {
    return m_menus.menu(TextId::MenuFile);
}

QMenu* MainWindow::editMenu() const {
    return m_menus.menu(TextId::MenuEdit);
}

QMenu* MainWindow::printMenu() const {
    return m_menus.menu(TextId::MenuPrintMenu);
}

QMenu* MainWindow::viewMenu() const {
    return m_menus.menu(TextId::MenuView);
}

QMenu* MainWindow::toolsMenu() const {
    return m_menus.menu(TextId::MenuTools);
}

QMenu* MainWindow::helpMenu() const {
    return m_menus.menu(TextId::MenuHelp);
}

void MainWindow::onSaveProject() {
    // Pressed while a task runs, the save follows once it has ended.
    CommandRefusal::runWhenIdle(this, "save", [] { LoadDlgMgr::instance()->saveProj(); });
}

// Called directly, not through runWhenIdle. The Load File entry is greyed while a task is busy by
// the loadFile rule of onUiMode, which also requires a UI mode below 2.
void MainWindow::onLoadFile() {
    LoadDlgMgr::instance()->loadFile();
}

// Deferred under its own key, which is not the key Save Project uses.
void MainWindow::onSaveAs() {
    CommandRefusal::runWhenIdle(this, "save as", [] { LoadDlgMgr::instance()->saveFileAs(); });
}

void MainWindow::onModelGallery() {
    // A model chosen there is loaded through the task thread.
    CommandRefusal::runWhenIdle(this, "gallery", [this] { m_galleryDlg->exec(); });
}

// Opens modally at once, even while a task runs; the Preferences row has no enable rule.
void MainWindow::onPreferences() {
    m_prefDlg->exec();
}

// close() sends the window the same close event it gets when closed from its frame.
void MainWindow::onQuit() {
    close();
}

// Runs at once, not through runWhenIdle, and checks nothing itself. selectAllEnabled is true in UI
// mode 0 only when the document holds models, and in mode 2 only when supports exist and the
// support edit mode is 2 or 3.
void MainWindow::onSelectAll() {
    GraphMgr::instance()->pickAll();
}

void MainWindow::onDuplicate() {
    // Held while a task runs, it duplicates the models picked now.
    const CommandRefusal::Chosen chosen = CommandRefusal::picked(TextId::MenuDuplicate);
    // The picked models are copied into the lambda when the entry is pressed, so picks that change
    // before the task ends do not change what is duplicated. PickScope is built from that copy and
    // lasts until the lambda returns.
    CommandRefusal::runWhenIdle(this, "duplicate", chosen, [models = chosen.models] {
        const GraphMgr::PickScope shown(models);
        GraphMgr::instance()->duplicatePickedModel();
    });
}

// The axis indexes two parallel tables and graph::AxisType, so it must be 0, 1 or 2. For example,
// mirror(1) defers under the key "mirror y", passes MenuMirrorY to CommandRefusal::picked and
// mirrors along AxisType(1). As with duplicate, the models picked at press time are captured by
// value.
void MainWindow::mirror(int axis) {
    const char* keys[] = {"mirror x", "mirror y", "mirror z"};
    const TextId names[] = {TextId::MenuMirrorX, TextId::MenuMirrorY, TextId::MenuMirrorZ};
    const CommandRefusal::Chosen chosen = CommandRefusal::picked(names[axis]);
    CommandRefusal::runWhenIdle(this, keys[axis], chosen, [axis, models = chosen.models] {
        const GraphMgr::PickScope shown(models);
        GraphMgr::instance()->mirrorPickedModel(graph::AxisType(axis));
    });
}

// The three mirror entries differ only in the axis index they pass to mirror.
void MainWindow::onMirrorX() {
    mirror(0);
}

void MainWindow::onMirrorY() {
    mirror(1);
}

void MainWindow::onMirrorZ() {
    mirror(2);
}

// Switches the whole UI to support mode through UiStateMgr. The Supports entry is off while
// slicing, outside mode 0, with no models, or with support type 2 when supports already exist.
void MainWindow::onSupports() {
    UiStateMgr::instance()->setUiMode(UiModeSupport, this);
}

// Perspective and Orthographic are Exclusive rows that share the View menu's action group, so Qt
// keeps at most one of them checked.
void MainWindow::onPerspective() {
    GraphMgr::instance()->setProjectionMode(graph::ProjectionMode(0));
}

void MainWindow::onOrthographic() {
    GraphMgr::instance()->setProjectionMode(graph::ProjectionMode(1));
}

// Each preset view is a single GraphMgr call; nothing is kept here.
void MainWindow::onHomeView() {
    GraphMgr::instance()->setHomeView();
}

void MainWindow::onTopView() {
    GraphMgr::instance()->setTopView();
}

void MainWindow::onBottomView() {
    GraphMgr::instance()->setBottomView();
}

void MainWindow::onLeftView() {
    GraphMgr::instance()->setLeftView();
}

void MainWindow::onRightView() {
    GraphMgr::instance()->setRightView();
}

void MainWindow::onFrontView() {
    GraphMgr::instance()->setFrontView();
}

void MainWindow::onBackView() {
    GraphMgr::instance()->setBackView();
}

// Connected to toggled rather than triggered (OnToggle), so it also runs when setChecked changes
// the state. By then the action already holds the new checked state, which is what isChecked
// reads.
void MainWindow::onShowOutline() {
    GraphMgr::instance()->setShowOutline(m_menus.isChecked(TextId::MenuShowModelOutline));
}

void MainWindow::onShowSliceOutline() {
    GraphMgr::instance()->setVisualSlice(m_menus.isChecked(TextId::MenuShowModelSliceOutline));
}

// This row sits under the Show Steep Overhang submenu, which is hidden in UI mode 1. Its check
// state alone drives the overhang display.
void MainWindow::onShowOverhang() {
    GraphMgr::instance()->setShowOverhang(m_menus.isChecked(TextId::MenuEnableDisable));
}

void MainWindow::onOverhangThreshold() {
    m_overhangDlg->exec();
}

// Scales about the main window's centre in its own pixels, using integer halves: a 1280 by 801
// window gives the point (640, 400). The factor is 1.1 here and 0.9 for zoom out.
void MainWindow::onZoomIn() {
    GraphMgr::instance()->mouseScale(width() / 2, height() / 2, 1.1f);
}

void MainWindow::onZoomOut() {
    GraphMgr::instance()->mouseScale(width() / 2, height() / 2, 0.9f);
}

// The control panel is modeless, unlike the other printer dialogs. A minimized panel is restored,
// an open one is brought to the front, and a hidden one is shown.
void MainWindow::onCtrlPanel() {
    if (m_ctrlPanelDlg->isMinimized()) {
        m_ctrlPanelDlg->showNormal();
    } else if (m_ctrlPanelDlg->isVisible()) {
        m_ctrlPanelDlg->activateWindow();
    } else {
        m_ctrlPanelDlg->show();
    }
}

void MainWindow::onUpdateFirmware() {
    m_firmwareDlg->exec();
}

void MainWindow::onResetBoard() {
    m_resetBoardDlg->exec();
}

void MainWindow::onBoardPref() {
    // The multi-printer window's pages lend their own instances; this one is
    // a dialog window of the main window again.
    m_boardPrefDlg->setParent(this, Qt::Dialog | Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint);
    m_boardPrefDlg->exec(-1);
}

void MainWindow::onMachineInfo() {
    m_machineInfoDlg->exec();
}

void MainWindow::onFeedback() {
    m_feedbackDlg->exec();
}

// The check is started before exec, so it is already under way when the modal dialog opens.
void MainWindow::onCheckUpdate() {
    m_checkUpdateDlg->startCheck(false);
    m_checkUpdateDlg->exec();
}

void MainWindow::onAbout() {
    m_aboutDlg->exec();
}
