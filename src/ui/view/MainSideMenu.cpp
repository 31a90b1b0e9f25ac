/*
 * Drives the vertical tool strip over the 3-D view and the panels opened from it. The buttons from
 * View to Cut are radio buttons that choose the edit mode and expand their panels; Duplicate and
 * AutoLayout are checkable and open theirs; Supports, PrimeTower, MultiCtrl and Connect trigger an
 * action when clicked. m_pairs ties each button from View to AutoLayout to its panel, and opening
 * a panel closes panels of the other kind. Enabled states come from the sidemenu rules over facts
 * read from the graph facade, the task manager, the UI state and the upload flag, and are
 * recomputed on every signal that can change those facts. Panels sit beside their button by an
 * arrow tip and follow the strip's moves and font changes.
 */
#include "src/ui/view/MainSideMenu.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/view/AutoLayoutDlg.h"
#include "src/ui/view/CutDlg.h"
#include "src/ui/view/DuplicateDlg.h"
#include "src/ui/view/MoveDlg.h"
#include "src/ui/view/RotateDlg.h"
#include "src/ui/view/ScaleDlg.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SideMenuRadioBtn.h"
#include "src/ui/view/ViewDlg.h"

#include <QEvent>
#include <QVBoxLayout>

#include <typeinfo>

using namespace sidemenu;

namespace {

QString icon(Button b, const char* state) {
    // A base name N gives ":/N", ":/NPress" and ":/NDisable".
    return QStringLiteral(":/") + QLatin1String(info(b).icon) + QLatin1String(state);
}

template <typename Btn>
Btn* makeButton(Button b) {
    return new Btn(icon(b, ""), icon(b, "Press"), icon(b, "Disable"));
}

// A slice, told by its exact type as the task manager runs it.
bool isSlice(const TaskBase* task) {
    // Exact type, so a subclass of TaskSlice does not count; a null task is not a slice.
    return task && typeid(*task) == typeid(TaskSlice);
}

bool slicing() {
    TaskMgr* tasks = TaskMgr::instance();
    return tasks->isBusy() && isSlice(tasks->runningTask());
}

} // namespace

MainSideMenu::MainSideMenu(QWidget* parent)
    : OverlayBaseWgt(parent, QColor("#393e4d"), false), m_separators{new QWidget, new QWidget} {
    for (int b = View; b <= Cut; ++b) {
        m_buttons[b] = makeButton<SideMenuRadioBtn>(Button(b));
    }
    for (int b = Duplicate; b < ButtonCount; ++b) {
        m_buttons[b] = makeButton<SideMenuBtn>(Button(b));
    }
    // Parented to the strip's parent, not the strip, so a panel can lie beside it in the parent's
    // coordinates.
    m_panels[View] = new ViewDlg(parent);
    m_panels[Move] = new MoveDlg(parent);
    m_panels[Rotate] = new RotateDlg(parent);
    m_panels[Scale] = new ScaleDlg(parent);
    m_panels[Cut] = new CutDlg(parent);
    m_panels[Duplicate] = new DuplicateDlg(parent);
    m_panels[AutoLayout] = new AutoLayoutDlg(parent);

    initialize();
    translate();
    setupLayout();
    connectEvent();
    // The first update also fills m_ruleEnabled, which later updates compare against.
    updateModelRelatedEnable();
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

MainSideMenu::~MainSideMenu() {
    // The panels are the overlay's children: the overlay may have deleted
    // them before the menu (a raise reorders its children), else the menu
    // takes them with it.
    for (auto& panel : m_panels) {
        delete panel.data();
    }
}

SideMenuDlg* MainSideMenu::panel(Button b) const {
    // A button past the end of the panel table gets null.
    return b < Button(m_panels.size()) ? m_panels[b].data() : nullptr;
}

void MainSideMenu::initialize() {
    for (QWidget* separator : m_separators) {
        separator->setFixedSize(30, 1);
    }
    m_buttons[View]->setChecked(true);
    // Only the two panel buttons can hold a check; the other push buttons stay plain clicks.
    m_buttons[Duplicate]->setCheckable(true);
    m_buttons[AutoLayout]->setCheckable(true);
    for (int b = View; b <= AutoLayout; ++b) {
        // Pairs in button order from View to AutoLayout; both the layout of the panels and the
        // hiding logic walk this list.
        m_pairs.emplace_back(m_buttons[b], m_panels[b].data());
    }
}

void MainSideMenu::translate() {
    for (int b = 0; b < ButtonCount; ++b) {
        m_buttons[b]->setToolTip(TextMgr::get(info(Button(b)).toolTip));
    }
}

void MainSideMenu::setupLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto addButtons = [&](int from, int to) {
        for (int b = from; b <= to; ++b) {
            layout->addWidget(m_buttons[b]);
        }
    };
    addButtons(View, Cut);
    layout->addWidget(m_separators[0], 0, Qt::AlignCenter);
    addButtons(Duplicate, PrimeTower);
    layout->addWidget(m_separators[1], 0, Qt::AlignCenter);
    addButtons(MultiCtrl, Connect);
}

void MainSideMenu::connectEvent() {
    for (int b = View; b <= Cut; ++b) {
        // The buttons in this range were made as SideMenuRadioBtn in the constructor.
        auto* radio = static_cast<SideMenuRadioBtn*>(m_buttons[b]);
        connect(radio, &SideMenuRadioBtn::expandChanged, this,
                [this, radio](bool expand) { onEditModeExpandChanged(radio, expand); });
        connect(radio, &QPushButton::toggled, this,
                [this](bool checked) { onEditModeCheckedChanged(checked); });
    }
    for (int b : {Duplicate, AutoLayout}) {
        SideMenuBtn* button = m_buttons[b];
        connect(button, &QPushButton::toggled, this,
                [this, button](bool checked) { onPanelButtonToggled(button, checked); });
        connect(button, &SideMenuBtn::enabledChanged, this,
                [this, button](bool) { onBtnEnabledChanged(button); });
    }
    for (int b : {Supports, PrimeTower, MultiCtrl, Connect}) {
        connect(m_buttons[b], &QPushButton::clicked, this, [this, b] { onClicked(Button(b)); });
    }

    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::modelCntChanged, this, &MainSideMenu::updateModelRelatedEnable);
    connect(graph, &GraphMgr::pickedModelChanged, this, &MainSideMenu::updateModelRelatedEnable);

    MultiSendMgr* send = MultiSendMgr::instance();
    connect(send, &MultiSendMgr::sendMultiGcodeStart, this, &MainSideMenu::onUploadStarted);
    connect(send, &MultiSendMgr::sendMultiGcodeDone, this,
            [this](const MultiCmdExecInfo&) { onUploadDone(); });

    // Queued: the rules read the worker's busy flag when the call runs.
    TaskMgr* tasks = TaskMgr::instance();
    connect(tasks, &TaskMgr::taskStarted, this, &MainSideMenu::onTaskStarted, Qt::QueuedConnection);
    connect(tasks, &TaskMgr::taskStoped, this, &MainSideMenu::onTaskStoped, Qt::QueuedConnection);

    UiStateMgr* ui = UiStateMgr::instance();
    // A new font size changes the panels' sizes, so their arrow positions are computed again.
    connect(ui, &UiStateMgr::fontSizeChanged, this, &MainSideMenu::updateMenuDlgPos);
    connect(ui, &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode, QObject*) { onUiModeChanged(mode, lastMode); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme, QObject*) { onUiThemeTypeChanged(theme); });
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this](int id, int, QObject*) { onMachineIdChanged(id); });
}

Facts MainSideMenu::facts() const {
    GraphMgr* graph = GraphMgr::instance();
    Facts f;
    f.models = graph->getModelCnt();
    f.busy = TaskMgr::instance()->isBusy();
    f.pickedSupports = graph->getPickedModelSupportCnt();
    f.pickedSlc = graph->getPickedSlcCnt();
    f.supportType = graph->getCurrentSupportType();
    f.supports = graph->getModelSupportCnt();
    f.machineId = UiStateMgr::instance()->machineId();
    f.uploading = m_uploading;
    return f;
}

void MainSideMenu::updateModelRelatedEnable() {
    Facts now = facts();
    // Any task holds the buttons off; only a slice closes their panels.
    const auto held = enabled(now);
    now.busy = slicing();
    const auto rule = enabled(now);
    const auto lastRule = m_ruleEnabled;
    m_ruleEnabled = rule;

    // While the flag is set, onBtnEnabledChanged leaves the panels as they are; the rule
    // comparison below decides which ones close.
    m_updating = true;
    for (int b = 0; b < ButtonCount; ++b) {
        m_buttons[b]->setEnabled(held[b]);
    }
    m_updating = false;
    // A panel button whose rule changed closes its panel, whichever way.
    for (int b : {Duplicate, AutoLayout}) {
        // Either direction closes the panel: for example, models going from one to none, or from
        // none to one.
        if (rule[b] != lastRule[b]) {
            m_buttons[b]->setChecked(false);
        }
    }
    for (int b = Move; b <= Cut; ++b) {
        if (m_buttons[b]->isChecked() && !rule[b]) {
            // A checked edit tool whose rule now fails falls back to View; one such tool is
            // enough.
            m_buttons[View]->setChecked(true);
            break;
        }
    }
}

void MainSideMenu::onUploadStarted() {
    m_uploading = true;
    updateModelRelatedEnable();
}

void MainSideMenu::onUploadDone() {
    m_uploading = false;
    updateModelRelatedEnable();
}

void MainSideMenu::moveMenuDlg(SideMenuBtn* button, SideMenuDlg* panel) {
    const QRect r = button->geometry();
    // The tip lies 4 px left of the button, at its vertical middle: a button at (0, 40) 40 px high
    // gives (-4, 60), mapped to the parent where the panels live.
    const QPoint tip(r.x() - 4, r.y() + r.height() / 2);
    panel->moveByArrowPos(mapToParent(tip));
}

void MainSideMenu::showBeside(SideMenuBtn* button, SideMenuDlg* panel) {
    // Placed once shown: a panel shown for the first time lays out its title
    // then, and its width decides where the arrow's tip lies.
    panel->show();
    moveMenuDlg(button, panel);
}

void MainSideMenu::updateMenuDlgPos() {
    for (const auto& pair : m_pairs) {
        // Hidden panels are placed again when they are shown.
        if (pair.second->isVisible()) {
            moveMenuDlg(pair.first, pair.second);
        }
    }
}

void MainSideMenu::hideOtherMenuDlg(SideMenuBtn* button) {
    const bool radio = qobject_cast<SideMenuRadioBtn*>(button) != nullptr;
    for (const auto& pair : m_pairs) {
        auto* other = qobject_cast<SideMenuRadioBtn*>(pair.first);
        // Opening a push-button panel collapses the radio panels; opening any panel unchecks the
        // other push buttons.
        if (other && !radio) {
            other->setExpand(false);
        } else if (!other && pair.first != button) {
            pair.first->setChecked(false);
        }
    }
}

void MainSideMenu::onEditModeExpandChanged(SideMenuRadioBtn* button, bool expand) {
    SideMenuDlg* dlg = nullptr;
    for (const auto& pair : m_pairs) {
        if (pair.first == button) {
            dlg = pair.second;
        }
    }
    if (!expand) {
        dlg->hide();
        return;
    }
    showBeside(button, dlg);
    hideOtherMenuDlg(button);
}

void MainSideMenu::onEditModeCheckedChanged(bool checked) {
    // The unchecked half of a radio switch does nothing; the newly checked button is found by
    // scanning.
    if (!checked) {
        return;
    }
    // The table follows the button order from View to Cut.
    static const ModelEditMode modes[] = {EditView, EditMove, EditRotate, EditScale, EditCut};
    for (int b = View; b <= Cut; ++b) {
        if (m_buttons[b]->isChecked()) {
            UiStateMgr::instance()->setModelEditMode(modes[b], this);
            return;
        }
    }
}

void MainSideMenu::onPanelButtonToggled(SideMenuBtn* button, bool checked) {
    // The button is always one of the two panel buttons.
    SideMenuDlg* dlg = m_panels[button == m_buttons[Duplicate] ? Duplicate : AutoLayout].data();
    if (!checked) {
        dlg->hide();
    } else {
        showBeside(button, dlg);
        hideOtherMenuDlg(button);
        // Checking View sends the edit mode back to the view tool through its toggled handler,
        // unless View was checked already.
        m_buttons[View]->setChecked(true);
    }
    // The view tool stays checked under duplicate and auto layout, but the
    // button that opened the panel is the one that looks chosen.
    const bool panelOpen = m_buttons[Duplicate]->isChecked() || m_buttons[AutoLayout]->isChecked();
    for (int b = View; b <= Cut; ++b) {
        m_buttons[b]->setCheckedShown(!panelOpen);
    }
}

void MainSideMenu::onBtnEnabledChanged(SideMenuBtn* button) {
    // The rule update closes the panels itself; a task's hold leaves them.
    if (!m_updating) {
        button->setChecked(false);
    }
}

void MainSideMenu::onTaskStarted(TaskBase* task) {
    // A slice closes every panel, through the buttons' own handlers, whatever the rules then say.
    if (isSlice(task)) {
        for (const auto& pair : m_pairs) {
            if (auto* radio = qobject_cast<SideMenuRadioBtn*>(pair.first)) {
                radio->setExpand(false);
            } else {
                pair.first->setChecked(false);
            }
        }
    }
    updateModelRelatedEnable();
}

void MainSideMenu::onTaskStoped(TaskBase*) {
    updateModelRelatedEnable();
}

void MainSideMenu::onUiModeChanged(int mode, int lastMode) {
    // Entering model mode or leaving support mode can change the support facts the rules read.
    if (mode == UiModeModel || lastMode == UiModeSupport) {
        updateModelRelatedEnable();
    }
}

void MainSideMenu::onMachineIdChanged(int) {
    updateModelRelatedEnable();
}

void MainSideMenu::onUiThemeTypeChanged(int themeType) {
    const bool dark = themeType != ThemeLight;
    // The strip's own background is repainted at once in the new colour.
    m_backgroundColor = QColor(dark ? "#393e4d" : "#595959");
    const QString sheet = dark ? QStringLiteral("background-color: #20242f;")
                               : QStringLiteral("background-color: #4d4d4d;");
    for (QWidget* separator : m_separators) {
        separator->setStyleSheet(sheet);
    }
    repaint();
}

void MainSideMenu::onClicked(Button b) {
    // A connection opened from here has the main window as parent.
    QWidget* parent = MainWndAid::instance()->mainWnd;
    switch (b) {
    case Supports:
        // Tagged with the strip as source of the mode change.
        UiStateMgr::instance()->setUiMode(UiModeSupport, this);
        break;
    case PrimeTower:
        emit MainWndAid::instance()->editPrimeTower();
        break;
    case MultiCtrl:
        emit MainWndAid::instance()->execMultiCtrl();
        break;
    case Connect:
        ConnectMgr::instance()->connectNew(parent);
        break;
    default:
        break;
    }
}

void MainSideMenu::moveEvent(QMoveEvent* event) {
    // Panels are placed in the parent's coordinates, so they follow the strip when it moves.
    updateMenuDlgPos();
    OverlayBaseWgt::moveEvent(event);
}

void MainSideMenu::showEvent(QShowEvent* event) {
    for (const auto& pair : m_pairs) {
        auto* radio = qobject_cast<SideMenuRadioBtn*>(pair.first);
        // When the strip is shown again, each panel whose button is still expanded or checked
        // reopens beside it.
        if (radio ? radio->isExpand() : pair.first->isChecked()) {
            showBeside(pair.first, pair.second);
        }
    }
    OverlayBaseWgt::showEvent(event);
}

void MainSideMenu::hideEvent(QHideEvent* event) {
    for (const auto& pair : m_pairs) {
        // Only the panels hide; the buttons keep their states, so showing the strip restores them.
        pair.second->hide();
    }
    OverlayBaseWgt::hideEvent(event);
}

void MainSideMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Tooltips take the new language's texts.
        translate();
    }
    OverlayBaseWgt::changeEvent(event);
}
