#pragma once

#include "src/ui/view/OverlayRules.h"

#include <QList>
#include <QWidget>

#include <array>

class GCtrlWgt;
class GInfoWgt;
class GPreviewLegendWgt;
class GPreviewWgt;
class GTextWgt;
class HideHeightWgt;
class MainSideMenu;
class ModelBtnWgt;
class PrimeTowerDlg;
class PrintModeWgt;
class QPushButton;
class SliceBtn;
class StatusBar;
class SupportDlg;
class TaskBase;

// The transparent layer over the whole 3-D view that carries every panel
// floating over the scene. It places the panels along the view's edges
// (each 20 px from them, measured to the visible panel, not its shadow),
// shows them by the UI mode, the task and the slicing result, and switches
// to the G-code preview once a G-code file has been loaded.
// GUI thread only.
class OverlayMenu : public QWidget {
public:
    OverlayMenu();

    // The panel of a row.
    QWidget* panel(overlay::Panel p) const { return m_panels[p]; }
    SliceBtn* sliceButton() const { return m_sliceBtn; }
    GInfoWgt* gcodeInfo() const { return m_gInfo; }
    QPushButton* gcodeTextToggle() const { return m_gTextToggle; }
    GCtrlWgt* gcodeBar() const { return m_gCtrl; }
    ModelBtnWgt* modelButton() const { return m_modelBtn; }
    PrintModeWgt* printMode() const { return m_printMode; }
    SupportDlg* supportDlg() const { return m_supportDlg; }
    PrimeTowerDlg* primeTowerDlg() const { return m_primeTowerDlg; }
    StatusBar* statusBar() const { return m_statusBar; }

    void onUiModeChanged(int mode);
    void resetGTextState();
    void resetSliceGCtrlState();
    void onProjStateUpdated();
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);
    void onTaskFinished(TaskBase* task);
    void onFontSizeChanged();
    void setupShowGTextStyleSheet();
    // The controls Tab visits, in its order: the panels' enabled and shown
    // controls, panel by panel as the user reads the view; the model list's
    // right after its button.
    QList<QWidget*> tabOrder() const;
    // Tab (`next`) or Shift+Tab pressed on the view while no control here
    // holds the focus: the first or last control of the order takes it.
    // Whether one did.
    bool enterFromView(bool next);

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    // The panels' controls in Tab's order; all that may take the focus, or
    // only those Tab stops at now.
    QList<QWidget*> controlsInTabOrder(bool shownOnly) const;
    void orderFocusChain();
    void initialize();
    void connectEvent();
    overlay::Neighbours neighbours() const;
    void place(overlay::Panel p);
    overlay::SliceFacts sliceFacts() const;
    void setShown(overlay::Panel p, bool shown);

    SliceBtn* m_sliceBtn;
    MainSideMenu* m_sideMenu;
    GPreviewWgt* m_gPreview;
    GPreviewLegendWgt* m_gLegend;
    GInfoWgt* m_gInfo;
    QPushButton* m_gTextToggle;
    GTextWgt* m_gText;
    HideHeightWgt* m_clip;
    GCtrlWgt* m_gCtrl;
    ModelBtnWgt* m_modelBtn;
    PrintModeWgt* m_printMode;
    StatusBar* m_statusBar;
    PrimeTowerDlg* m_primeTowerDlg;
    SupportDlg* m_supportDlg;
    std::array<QWidget*, overlay::PanelCount> m_panels{};
};
