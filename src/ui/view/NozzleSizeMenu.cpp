/*
 * Builds the nozzle size popup from the current machine's nozzle diameters and keeps its checked
 * entry in step with UiStateMgr's nozzle size. Each machine change replaces the entries in an
 * exclusive action group and chooses the size stored in ConfigMgr for that machine id, falling
 * back to the current size. It then writes that size back with this menu as the source. Changes
 * from other sources check the matching entry, and the menu skips its own changes by their source.
 */
#include "src/ui/view/NozzleSizeMenu.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/UiStateMgr.h"

#include "qxmesh/src/Log.h"

#include <QActionGroup>

NozzleSizeMenu::NozzleSizeMenu(QWidget* parent)
    : DropShadowWgt<QMenu>(parent), m_group(new QActionGroup(this)) {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    connectEvent();
    // Builds the entries for the machine set at construction; the signal only reports later
    // changes.
    onMachineIdChanged(UiStateMgr::instance()->machineId());
}

void NozzleSizeMenu::connectEvent() {
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this](int id, int, QObject*) { onMachineIdChanged(id); });
    connect(ui, &UiStateMgr::nozzleSizeChanged, this, &NozzleSizeMenu::onNozzleSizeChanged);
}

void NozzleSizeMenu::onMachineIdChanged(int id) {
    for (QAction* action : m_group->actions()) {
        removeAction(action);
        delete action;
    }
    UiStateMgr* ui = UiStateMgr::instance();
    const std::map<int, float>& sizes = ConfigMgr::instance()->nozzleSizes;
    const auto stored = sizes.find(id);
    // With sizes {3: 0.6}, machine 3 gets 0.6; a machine id with no stored entry keeps
    // UiStateMgr's current size.
    const float current = stored != sizes.end() ? stored->second : ui->nozzleSize();
    // Without a machine the menu stays empty, but the size is still written below.
    if (const DatMachine* machine = ui->machine()) {
        for (float size : machine->nozzleDiameters) {
            QAction* action = addAction(QStringLiteral("%1 mm").arg(size));
            action->setData(size);
            action->setCheckable(true);
            // Exact float comparison: if no diameter equals `current`, no entry is checked.
            action->setChecked(size == current);
            connect(action, &QAction::toggled, this, &NozzleSizeMenu::onActionToggled);
            m_group->addAction(action);
        }
    }
    // Sent with this menu as source, so onNozzleSizeChanged skips it.
    ui->setNozzleSize(current, this);
}

void NozzleSizeMenu::onNozzleSizeChanged(float size, QObject* source) {
    if (source == this) {
        return;
    }
    for (QAction* action : m_group->actions()) {
        // Exact comparison; a size with no matching entry leaves the check as it was.
        if (action->data().toFloat() == size) {
            action->setChecked(true);
            return;
        }
    }
}

void NozzleSizeMenu::onActionToggled(bool checked) {
    if (!checked) {
        return; // the entry the group unchecks
    }
    auto* action = qobject_cast<QAction*>(sender());
    QX_ASSERT(action, return);
    UiStateMgr* ui = UiStateMgr::instance();
    ui->setNozzleSize(action->data().toFloat(), this);
    // Kept by a guard (the user kept unsaved slicing edits): the entry of the
    // nozzle that stays is checked again.
    if (ui->nozzleSize() != action->data().toFloat()) {
        // Passing null as the source keeps onNozzleSizeChanged from skipping the call, so the kept
        // size's entry is checked again.
        onNozzleSizeChanged(ui->nozzleSize(), nullptr);
    }
}
