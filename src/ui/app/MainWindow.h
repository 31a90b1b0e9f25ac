#pragma once

#include "src/ui/app/MenuTable.h"
#include "src/ui/app/WindowCloser.h"

#include <QMainWindow>
#include <QStringList>

#include <vector>

class AboutDlg;
class CtrlPanelDlg;
class BoardPrefDlg;
class FirmwareDlg;
class MInfoDlg;
class ResetPrinterDlg;
class AdDlg;
class CheckUpdateDlg;
class MSelectDlg;
class FeedbackDlg;
class Img2StlDlg;
class ModelGalleryDlg;
class OverhangPrefDlg;
class PrefDlg;
class MainWndAid;
class MultiCtrlProDlg;
class OverlayMenu;
class QAction;
class QGraphicsView;
class QKeyEvent;
class QMenu;
class SliceDlgExpert;
class SliceDlgSimple;
class TaskBase;
class UiStateAid;

// The application's one top-level window: the 3-D view as its central widget,
// the overlay over it and the menu bar. It serves the requests other widgets
// send through MainWndAid and owns the shutdown: questions first, then the
// worker threads stopped, then the settings stored. GUI thread only.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The warning for what the profile database lacked at start: the message,
    // then the reasons, a line each (the first few of a long list).
    static QString profileErrorsText(const QStringList& errors);

    // Opens the files the command line names that the open logic accepts; on
    // a first run once the machine choice has been answered.
    void loadArgFile();
    // The same for `arguments` as the program got them (its own path first).
    void loadArgFile(QStringList arguments);

    // The smallest window each font-size step allows.
    static QSize minimumSizeFor(int fontSize);

    QGraphicsView* view() const { return m_view; }
    QWidget* overlay() const;
    OverlayMenu* overlayMenu() const { return m_overlay; }
    SliceDlgSimple* sliceDlgSimple() const { return m_sliceDlgSimple; }
    SliceDlgExpert* sliceDlgExpert() const { return m_sliceDlgExpert; }
    // The menus, for tests and the window's requests.
    QMenu* fileMenu() const;
    QMenu* editMenu() const;
    QMenu* printMenu() const;
    QMenu* viewMenu() const;
    QMenu* toolsMenu() const;
    QMenu* helpMenu() const;
    // The menu entry with the text `id` (a menu's own action for a menu).
    QAction* menuEntry(TextId id) const;
    CtrlPanelDlg* ctrlPanelDlg() const { return m_ctrlPanelDlg; }
    CheckUpdateDlg* checkUpdateDlg() const { return m_checkUpdateDlg; }
    MSelectDlg* machineChoiceDlg() const { return m_mSelectDlg; }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void onNewProj();
    void onUndoRedo();
    void onClearUndoStack();
    void onDelete();
    void onAlignDualModels();
    void onRepairModels();
    void onExecSlice();
    // One slicing dialog asks for the other: the flag follows, the asking
    // dialog closes and the other opens once its loop has ended.
    void onSetSliceMode(bool expert);
    void onEditPrimeTower();
    void onContactUs();
    void onFontSizeChanged(int size);
    void onPickedModelChanged();
    void onProjStateUpdated();
    void onSupportEditModeChanged();
    void onUiModeChanged(int mode);
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);
    void onMachineIdChanged(int id);
    void onMachineDetectFinished(int machineId, bool isDetected);
    void updateDelEnabled();
    void updateSelAllEnabled();
    void updateModelEditEnabled();
    void updateConnectEnabled();

private:
    static QGraphicsView* createView();
    void createSliceDlgs();
    // Every menu, entry and window key, one row each, in the order shown.
    static const std::vector<MenuEntry>& menuEntries();
    void createMenus();
    void setupPrintMenu();
    void setUndoEnabled(bool undo, bool redo, bool clearUndo);
    // Enters the wiping-tower editor with the towers the machine can have.
    void openPrimeTowerEditor();
    // The entries that need the task thread idle, greyed while a task runs.
    void updateTaskBoundEnabled();
    // The entries' handlers that are no slots of their own.
    void onSaveProject();
    void onLoadFile();
    void onSaveAs();
    void onModelGallery();
    void onPreferences();
    void onQuit();
    void onSelectAll();
    void onDuplicate();
    void mirror(int axis);
    void onMirrorX();
    void onMirrorY();
    void onMirrorZ();
    void onSupports();
    void onPerspective();
    void onOrthographic();
    void onHomeView();
    void onTopView();
    void onBottomView();
    void onLeftView();
    void onRightView();
    void onFrontView();
    void onBackView();
    void onShowOutline();
    void onShowSliceOutline();
    void onShowOverhang();
    void onOverhangThreshold();
    void onZoomIn();
    void onZoomOut();
    void onCtrlPanel();
    void onUpdateFirmware();
    void onResetBoard();
    void onBoardPref();
    void onMachineInfo();
    void onFeedback();
    void onCheckUpdate();
    void onAbout();
    void initialize();
    void translate();
    void connectEvent();
    void loadConfig();
    void updateTitle();
    // The part of the screen left of the side menu at the window's right
    // edge, where a slicing dialog keeps it in sight.
    QRect roomBesideSideMenu() const;
    void saveHistory();
    // Ends every worker thread this window started, waiting for each; true
    // once all have ended. For a window that goes without its close.
    bool stopThreads();
    // The close's questions, then its steps once they are answered, and its
    // end.
    void askToClose();
    std::vector<WindowCloser::Step> closeSteps();
    void finishClose();
    // The work of the first show that waits for the first run's machine
    // choice: the firmware thread and the quiet update check.
    void startBackground();
    // The first show's questions and threads, once the window is on screen:
    // what the profile database lacks, the first run's machine choice, then
    // the work in the background.
    void afterFirstShow();
    // A settings write that failed: the user hears of the first one of the
    // run, which file and that the changes hold only until the program
    // closes. The close's own writes are only logged.
    void onSettingsNotSaved(const QString& file);
    bool closing() const;

    MainWndAid* m_aid = nullptr;
    QGraphicsView* m_view = nullptr;
    OverlayMenu* m_overlay = nullptr;
    SliceDlgSimple* m_sliceDlgSimple = nullptr;
    SliceDlgExpert* m_sliceDlgExpert = nullptr;

    MenuTable m_menus;
    FeedbackDlg* m_feedbackDlg = nullptr;
    Img2StlDlg* m_img2StlDlg = nullptr;
    ModelGalleryDlg* m_galleryDlg = nullptr;
    AboutDlg* m_aboutDlg = nullptr;
    OverhangPrefDlg* m_overhangDlg = nullptr;
    PrefDlg* m_prefDlg = nullptr;
    // A window of its own, without parent; deleted with the main window.
    CtrlPanelDlg* m_ctrlPanelDlg = nullptr;
    // The multi-printer window, a window of its own.
    MultiCtrlProDlg* m_multiCtrlDlg = nullptr;
    FirmwareDlg* m_firmwareDlg = nullptr;
    ResetPrinterDlg* m_resetBoardDlg = nullptr;
    BoardPrefDlg* m_boardPrefDlg = nullptr;
    MInfoDlg* m_machineInfoDlg = nullptr;
    CheckUpdateDlg* m_checkUpdateDlg = nullptr;
    MSelectDlg* m_mSelectDlg = nullptr;
    UiStateAid* m_uiStateAid = nullptr;

    // The support generation whose stop gives the undo stack back.
    const TaskBase* m_genSupportTask = nullptr;
    bool m_threadsStopped = false;
    // Runs the close's steps; the window closes once they are over.
    WindowCloser* m_closer = nullptr;
    bool m_closeDone = false;
    // The save question of a close is open: a second close waits for it.
    bool m_closeAsking = false;
    bool m_toldSettingsNotSaved = false;
    bool m_firstShow = true;
    // The size the user had given the window before a larger font's minimum
    // grew it, and the size it grew to; empty while the font has not grown
    // it. A smaller font gives that size back unless the user has sized the
    // window since.
    QSize m_sizeBeforeGrowth;
    QSize m_grownSize;
    // A first run's machine choice has not been answered yet; the files the
    // command line named wait for it.
    bool m_machineChoicePending = false;
    QStringList m_pendingArguments;
    bool m_firmwareStarted = false;
    bool m_adStarted = false;
    AdDlg* m_adDlg = nullptr;
};
