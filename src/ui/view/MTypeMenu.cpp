/*
 * Shows the machines as exclusive checkable entries in an inner menu wrapped in a scroll area,
 * which the outer shadowed popup carries as its one widget action. Checking an entry sets the
 * machine id in the UI state with this menu as the source, so the echoed change is ignored; a
 * change from elsewhere checks the matching entry. A current printer connection checks its machine
 * and disables every entry. The font size sets the item height, and the scroll area is one item
 * high.
 */
#include "src/ui/view/MTypeMenu.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include "qxmesh/src/Log.h"

#include <QActionGroup>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidgetAction>

MTypeMenu::MTypeMenu(QWidget* parent)
    : DropShadowWgt<QMenu>(parent), m_group(new QActionGroup(this)), m_inner(new QMenu),
      m_scroll(new QScrollArea) {
    initialize();
    connectEvent();
    onFontSizeChanged();
}

void MTypeMenu::initialize() {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    const int current = UiStateMgr::instance()->machineId();
    for (const DatMachine& m : DataMgr::instance()->machines()) {
        QAction* action = m_inner->addAction(m.name);
        action->setData(m.id);
        action->setCheckable(true);
        // Checked before the toggle handler is connected, so building the list changes no machine.
        action->setChecked(m.id == current);
        connect(action, &QAction::toggled, this, &MTypeMenu::onActionToggled);
        m_group->addAction(action);
    }
    // The filter sees releases between the entries and size changes of the inner menu.
    m_inner->installEventFilter(this);
    m_scroll->setStyleSheet("QScrollArea{ background-color: white;margin:0px 1px 1px 0px;}");
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_inner);
    m_scroll->verticalScrollBar()->installEventFilter(this);
    auto* entry = new QWidgetAction(this);
    entry->setDefaultWidget(m_scroll);
    addAction(entry);
}

void MTypeMenu::connectEvent() {
    connect(MultiComMgr::instance(), &MultiComMgr::currentConnectionChanged, this,
            &MTypeMenu::onCurrentConnectionChanged);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, &MTypeMenu::onFontSizeChanged);
    connect(ui, &UiStateMgr::machineIdChanged, this, &MTypeMenu::onMachineIdChanged);
}

// One entry shows at a time; the wheel scrolls through the others.
void MTypeMenu::onFontSizeChanged() {
    const int h = StyleSheetMgr::baseWgtHeight();
    m_inner->setStyleSheet(QStringLiteral("QMenu{background-color:white;padding:0px;margin:0px;}"
                                          "QMenu::item{height:%1px;padding:0px 36px 0px 24px;"
                                          "margin:0px;}")
                               .arg(h));
    // Resized first, so the width measured below follows the new item style.
    m_inner->adjustSize();
    m_scroll->setFixedWidth(m_inner->width() + 2);
    m_scroll->setFixedHeight(h + 2);
    const int r = m_shadowRadius;
    // With an item height of 30, a shadow radius of 8 and an inner width of 150, the scroll area
    // is 152×32 and the popup 170×50.
    setFixedSize(2 * r + m_scroll->width() + 2, 2 * r + m_scroll->height() + 2);
}

void MTypeMenu::hidePopupMenus() {
    hide();
    // The parent widget is closed together with this popup.
    if (QWidget* menu = parentWidget()) {
        menu->hide();
    }
}

// While a printer is current, its machine is the only one to slice for.
void MTypeMenu::onCurrentConnectionChanged(int connectionId) {
    const int printerMachine = MultiComMgr::instance()->datCurrent().info.machineId;
    for (QAction* action : m_group->actions()) {
        // Checking the printer's entry emits toggled, so onActionToggled sets the machine id and
        // closes the menus; with no connection every entry is enabled again and the checked one
        // stays.
        if (connectionId != -1 && action->data().toInt() == printerMachine) {
            action->setChecked(true);
        }
        action->setEnabled(connectionId == -1);
    }
}

void MTypeMenu::onMachineIdChanged(int id, int, QObject* source) {
    // The echo of this menu's own setMachineId call.
    if (source == this) {
        return;
    }
    for (QAction* action : m_group->actions()) {
        if (action->data().toInt() == id) {
            action->setChecked(true);
            return;
        }
    }
}

void MTypeMenu::onActionToggled(bool checked) {
    if (!checked) {
        // The exclusive group sends false to the entry losing its check; only the newly checked
        // one acts.
        return; // the entry the group unchecks
    }
    auto* action = qobject_cast<QAction*>(sender());
    QX_ASSERT(action, return);
    const int id = action->data().toInt();
    UiStateMgr* ui = UiStateMgr::instance();
    // Choosing the machine already set only closes the menus.
    if (id != ui->machineId()) {
        ui->setMachineId(id, this);
        // Kept by a guard (the user kept unsaved slicing edits): the entry of
        // the machine that stays is checked again.
        if (id != ui->machineId()) {
            // A null source, so the own-source test in onMachineIdChanged does not skip the
            // re-check.
            onMachineIdChanged(ui->machineId(), id, nullptr);
        }
    }
    hidePopupMenus();
}

bool MTypeMenu::eventFilter(QObject* obj, QEvent* event) {
    if (obj == m_inner) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!m_inner->actionAt(mouse->pos())) {
                // A release beside the entries keeps the menu open when it
                // lies on it, and closes both menus otherwise.
                if (!rect().contains(mapFromGlobal(mouse->globalPos()))) {
                    hidePopupMenus();
                }
                return true;
            }
        } else if (event->type() == QEvent::Resize) {
            // Only the width follows the inner menu; the height stays one entry.
            m_scroll->setFixedWidth(m_inner->width() + 2);
            setFixedWidth(m_scroll->width() + 2 * m_shadowRadius + 2);
        }
    }
    return DropShadowWgt<QMenu>::eventFilter(obj, event);
}
