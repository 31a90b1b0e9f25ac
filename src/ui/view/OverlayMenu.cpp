#include "src/ui/view/OverlayMenu.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/view/GCtrlWgt.h"
#include "src/ui/view/GInfoWgt.h"
#include "src/ui/view/GPreviewLegendWgt.h"
#include "src/ui/view/GPreviewWgt.h"
#include "src/ui/view/GTextWgt.h"
#include "src/ui/view/HideHeightWgt.h"
#include "src/ui/view/MainSideMenu.h"
#include "src/ui/view/ModelBtnWgt.h"
#include "src/ui/view/PrimeTowerDlg.h"
#include "src/ui/view/PrintModeWgt.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SideMenuDlg.h"
#include "src/ui/view/SliceBtn.h"
#include "src/ui/view/StatusBar.h"
#include "src/ui/view/SupportDlg.h"

#include <QEvent>
#include <QPushButton>

#include <initializer_list>
#include <iterator>
#include <typeinfo>

using namespace overlay;

namespace {

// The panels placed by their rule whenever they show or resize and, while
// shown, when the view resizes, in the order of the placement table. The
// others keep the fixed place they get once.
const Panel kPlaced[] = {SliceButton, SideMenu,   GPreview, GInfo,     GTextToggle,
                         GText,       ClipSlider, GCtrl,    PrintMode, StatusBarPanel};

// The panels in the order Tab visits them: as the user reads the view, from
// the top left to the bottom; within a panel, in the panel's own order.
const Panel kTabOrder[] = {ModelButton, SupportsPanel, PrimeTowerPanel, GLegend,       SliceButton,
                           GCtrl,       GInfo,         GTextToggle,     GText,         ClipSlider,
                           SideMenu,    GPreview,      PrintMode,       StatusBarPanel};
static_assert(std::size(kTabOrder) == PanelCount, "every panel has its turn");

// A control Tab may stop at: not one that hands its focus to another (a
// spin box's text).
bool tabbable(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// One Tab stops at now: the user can act on it and see it.
bool takesTab(const QWidget* w, const QWidget* overlay) {
    return tabbable(w) && w->isEnabled() && w->isVisibleTo(overlay);
}

} // namespace

OverlayMenu::OverlayMenu()
    : m_sliceBtn(new SliceBtn(this, true)), m_sideMenu(new MainSideMenu(this)),
      m_gPreview(new GPreviewWgt(this)), m_gLegend(new GPreviewLegendWgt(this)),
      m_gInfo(new GInfoWgt(this)), m_gTextToggle(new QPushButton(QStringLiteral("G-code"), this)),
      m_gText(new GTextWgt(this)), m_clip(new HideHeightWgt(this)), m_gCtrl(new GCtrlWgt(this)),
      m_modelBtn(new ModelBtnWgt(this)), m_printMode(new PrintModeWgt(this)),
      m_statusBar(new StatusBar(this)), m_primeTowerDlg(new PrimeTowerDlg(this)),
      m_supportDlg(new SupportDlg(this)) {
    m_panels = {m_sliceBtn,    m_sideMenu, m_gPreview,      m_gLegend,    m_gInfo,
                m_gTextToggle, m_gText,    m_primeTowerDlg, m_supportDlg, m_clip,
                m_gCtrl,       m_modelBtn, m_printMode,     m_statusBar};
    initialize();
    connectEvent();
    setupShowGTextStyleSheet();
    onUiModeChanged(UiStateMgr::instance()->uiMode());
    Utils::removeMacFocusRectRecursively(this);
    orderFocusChain();
}

void OverlayMenu::initialize() {
    setAttribute(Qt::WA_TranslucentBackground);
    m_sliceBtn->setEnabled(false);
    // Stacking by the order of the panels, later ones on top.
    for (QWidget* w : m_panels) {
        w->raise();
    }
    m_gTextToggle->lower();
    for (Panel p : {GLegend, PrimeTowerPanel, SupportsPanel, ModelButton}) {
        if (QWidget* w = m_panels[p]) {
            w->move(placement(p, size(), w->size()));
        }
    }
    for (Panel p : kPlaced) {
        if (QWidget* w = m_panels[p]) {
            w->installEventFilter(this);
        }
    }
}

void OverlayMenu::connectEvent() {
    connect(m_gInfo, &GInfoWgt::detailShown, m_gText, &QWidget::hide);
    connect(m_gTextToggle, &QPushButton::clicked, m_gText, &QWidget::show);

    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::gcodeLoaded, this, &OverlayMenu::resetGTextState);
    connect(graph, &GraphMgr::projStateUpdated, this, &OverlayMenu::onProjStateUpdated);
    SliceDlgAid* slice = SliceDlgAid::instance();
    connect(slice, &SliceDlgAid::sliceProcFinished, this, &OverlayMenu::resetSliceGCtrlState);
    connect(slice, &SliceDlgAid::tmpGcodeRemoved, this, &OverlayMenu::resetSliceGCtrlState);

    TaskMgr* tasks = TaskMgr::instance();
    connect(tasks, &TaskMgr::taskStarted, this, &OverlayMenu::onTaskStarted);
    connect(tasks, &TaskMgr::taskStoped, this, &OverlayMenu::onTaskStoped);
    connect(tasks, &TaskMgr::taskFinished, this, &OverlayMenu::onTaskFinished);

    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, &OverlayMenu::onFontSizeChanged);
    connect(ui, &UiStateMgr::uiModeChanged, this,
            [this](int mode, int, QObject*) { onUiModeChanged(mode); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this, &OverlayMenu::setupShowGTextStyleSheet);
}

Neighbours OverlayMenu::neighbours() const {
    Neighbours n;
    n.infoBottom = m_gInfo->mainPartBottom();
    n.infoWidth = m_gInfo->isVisible() ? m_gInfo->width() : 0;
    n.printModeWidth = m_printMode->isVisible() ? m_printMode->width() : 0;
    n.modelButtonWidth = m_modelBtn->isVisible() ? m_modelBtn->width() : 0;
    return n;
}

void OverlayMenu::place(Panel p) {
    QWidget* w = m_panels[p];
    if (!w) {
        return;
    }
    const Neighbours n = neighbours();
    if (p == GText) {
        // Ends above the preview panel where the view is too low for all
        // its lines; the preview panel's size counts while a task hides it.
        m_gText->setHeightLimit(gcodeTextMaxHeight(size(), w->size(), m_gPreview->size(), n));
    }
    w->move(placement(p, size(), w->size(), n));
}

void OverlayMenu::setShown(Panel p, bool shown) {
    if (QWidget* w = m_panels[p]) {
        w->setVisible(shown);
        w->setEnabled(shown);
    }
}

void OverlayMenu::onUiModeChanged(int mode) {
    setShown(SideMenu, shownInMode(SideMenu, mode));
    m_modelBtn->setVisible(shownInMode(ModelButton, mode));
    m_modelBtn->setEnabled(mode == UiModeModel);
    for (Panel p :
         {GPreview, GLegend, GInfo, SupportsPanel, ClipSlider, PrimeTowerPanel, PrintMode}) {
        setShown(p, shownInMode(p, mode));
    }
    resetGTextState();
    resetSliceGCtrlState();
}

void OverlayMenu::resetGTextState() {
    GraphMgr* graph = GraphMgr::instance();
    const int mode = UiStateMgr::instance()->uiMode();
    const QString file = graph->getGcodeFileName();
    const QStringList x3g = graph->getX3gExtList();
    setShown(GTextToggle, gcodeTextToggleShown(mode, file, x3g));
    setShown(GText, gcodeTextShown(mode, file, x3g, m_gInfo->isDetailShown()));
}

SliceFacts OverlayMenu::sliceFacts() const {
    GraphMgr* graph = GraphMgr::instance();
    SliceFacts f;
    f.mode = UiStateMgr::instance()->uiMode();
    f.tmpGcodeValid = SliceDlgAid::instance()->tmpGcodeValid();
    f.models = graph->getModelCnt();
    f.supportType = graph->getCurrentSupportType();
    f.supports = graph->getModelSupportCnt();
    return f;
}

void OverlayMenu::resetSliceGCtrlState() {
    const SliceFacts f = sliceFacts();
    m_sliceBtn->setVisible(sliceButtonShown(f));
    m_sliceBtn->setEnabled(sliceButtonEnabled(f));
    setShown(GCtrl, gcodeBarShown(f));
}

void OverlayMenu::onProjStateUpdated() {
    m_sliceBtn->setEnabled(sliceButtonEnabled(sliceFacts()));
}

void OverlayMenu::onTaskStarted(TaskBase*) {
    // The status bar takes the bottom centre while a task runs.
    if (m_gPreview->isVisible()) {
        m_gPreview->hide();
    }
}

void OverlayMenu::onTaskStoped(TaskBase*) {
    if (UiStateMgr::instance()->uiMode() == UiModeGcode) {
        m_gPreview->show();
    }
}

void OverlayMenu::onTaskFinished(TaskBase* task) {
    if (!task || typeid(*task) != typeid(TaskLoadFile)) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    if (loadEntersPreview(static_cast<TaskLoadFile*>(task)->files(), graph->getGcodeExtList(),
                          graph->getXGcodeExtList(), graph->getX3gExtList())) {
        UiStateMgr::instance()->setUiMode(UiModeGcode, this);
    }
}

void OverlayMenu::onFontSizeChanged() {
    setupShowGTextStyleSheet();
    m_gTextToggle->adjustSize();
}

void OverlayMenu::setupShowGTextStyleSheet() {
    UiStateMgr* ui = UiStateMgr::instance();
    m_gTextToggle->setStyleSheet(gcodeTextToggleStyle(ui->uiThemeType(), ui->fontSize()));
}

void OverlayMenu::resizeEvent(QResizeEvent* event) {
    for (Panel p : kPlaced) {
        QWidget* w = m_panels[p];
        if (!w || !w->isVisible()) {
            continue;
        }
        place(p);
        if (p == ClipSlider) {
            w->resize(w->width(), height() - 2 * kEdge);
        }
    }
    QWidget::resizeEvent(event);
}

QList<QWidget*> OverlayMenu::tabOrder() const {
    return controlsInTabOrder(true);
}

QList<QWidget*> OverlayMenu::controlsInTabOrder(bool shownOnly) const {
    std::array<QList<QWidget*>, PanelCount> byPanel;
    QList<QWidget*> modelList;
    // The side menu's tool panels float beside the column, outside it: the
    // controls of each take their turn right after the button that opens it.
    constexpr int kTools = sidemenu::AutoLayout + 1;
    std::array<QList<QWidget*>, kTools> toolControls;
    const auto toolOf = [this](const QWidget* w) {
        for (int b = 0; b < kTools; ++b) {
            const QWidget* tool = m_sideMenu->panel(sidemenu::Button(b));
            if (tool && tool->isAncestorOf(w)) {
                return b;
            }
        }
        return -1;
    };
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (shownOnly ? !takesTab(w, this) : !tabbable(w)) {
            continue;
        }
        // The model list floats below its button, outside the button's
        // panel: its controls take their turn right after the button.
        if (m_modelBtn->listWidget() && m_modelBtn->listWidget()->isAncestorOf(w)) {
            modelList << w;
            continue;
        }
        if (const int tool = toolOf(w); tool >= 0) {
            toolControls[tool] << w;
            continue;
        }
        for (int p = 0; p < PanelCount; ++p) {
            if (m_panels[p] && (m_panels[p] == w || m_panels[p]->isAncestorOf(w))) {
                byPanel[p] << w;
                break;
            }
        }
    }
    QList<QWidget*> order;
    for (Panel p : kTabOrder) {
        if (p != SideMenu) {
            order += byPanel[p];
        }
        if (p == ModelButton) {
            order += modelList;
        }
        if (p != SideMenu) {
            continue;
        }
        // Down the column, whatever order the chain has come to, each
        // button's panel after it.
        QList<QWidget*> rest = byPanel[p];
        for (int b = 0; b < sidemenu::ButtonCount; ++b) {
            QWidget* button = m_sideMenu->button(sidemenu::Button(b));
            if (rest.removeOne(button)) {
                order << button;
                if (b < kTools) {
                    order += toolControls[b];
                }
            }
        }
        order += rest;
    }
    return order;
}

// The overlay is the window of its panels' controls inside the view's
// scene, where the toolkit's own Tab stays on the last control once the
// scene has no other item to go to. Tab and Shift+Tab go round the panels
// shown here, in reading order, and come back to the first.
// The toolkit's own focus chain in the same order, for the first Tab into
// the overlay from the view, which the scene hands to the chain's first
// control. Controls made later (the rows of a list) join at the chain's end
// until the next Tab puts them in their panel's place.
void OverlayMenu::orderFocusChain() {
    const QList<QWidget*> order = controlsInTabOrder(false);
    for (int i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

bool OverlayMenu::enterFromView(bool next) {
    const QWidget* now = focusWidget();
    if (now && now->hasFocus()) {
        return false;
    }
    orderFocusChain();
    const QList<QWidget*> order = tabOrder();
    if (order.isEmpty()) {
        return false;
    }
    order[next ? 0 : order.size() - 1]->setFocus(next ? Qt::TabFocusReason
                                                      : Qt::BacktabFocusReason);
    return true;
}

bool OverlayMenu::focusNextPrevChild(bool next) {
    orderFocusChain();
    const QList<QWidget*> order = tabOrder();
    if (order.isEmpty()) {
        return false;
    }
    const QWidget* now = focusWidget();
    int at = -1;
    for (int i = 0; i < order.size() && at < 0; ++i) {
        if (now && (order[i] == now || order[i]->isAncestorOf(now))) {
            at = i;
        }
    }
    const int n = int(order.size());
    const int to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool OverlayMenu::eventFilter(QObject* obj, QEvent* event) {
    // The panels whose place follows another's size.
    static const struct {
        Panel panel;
        std::initializer_list<Panel> followers;
    } kFollowers[] = {
        {GInfo, {GTextToggle, GText, GCtrl}},
        {GPreview, {GText}},
        {PrintMode, {GPreview, GText}},
    };
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Resize) {
        for (Panel p : kPlaced) {
            if (obj != m_panels[p]) {
                continue;
            }
            place(p);
            for (const auto& f : kFollowers) {
                if (f.panel == p) {
                    for (Panel follower : f.followers) {
                        place(follower);
                    }
                }
            }
            if (p == ClipSlider && type == QEvent::Show) {
                m_clip->resize(m_clip->width(), height() - 2 * kEdge);
            }
        }
    }
    return QWidget::eventFilter(obj, event);
}
