/*
 * Finds a menu entry by its text through nested submenus, depth first in menu order, and adds two
 * test machines, each a DatMachine taken from DataMgr's record of machine 34 with its own id and
 * name.
 */
#include "support/MenuRoad.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"

#include <QAction>
#include <QMenu>

bool chooseEntry(QMenu* menu, const QString& text) {
    if (!menu->isEnabled()) {
        return false;
    }
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            // The first entry with that text decides: if it is hidden or disabled the search ends
            // with false, even if a later submenu holds a usable entry of the same text.
            if (!a->isVisible() || !a->isEnabled()) {
                return false;
            }
            a->trigger();
            return true;
        }
        // A hidden or disabled submenu is passed over without being searched.
        if (a->menu() && a->isVisible() && a->isEnabled() && chooseEntry(a->menu(), text)) {
            return true;
        }
    }
    return false;
}

namespace testmachines {

void add() {
    DatMachine usb = DataMgr::machine(34);
    usb.id = kUsbFirmware;
    usb.name = usb.machineType = QStringLiteral("Test960");
    usb.firmwareUpdate = true;
    usb.extraPids = {kUsbFirmwarePid};
    DataMgr::addTestMachine(usb);
    DatMachine reset = DataMgr::machine(34);
    reset.id = kBoardReset;
    reset.name = reset.machineType = QStringLiteral("Test5");
    DataMgr::addTestMachine(reset);
}

} // namespace testmachines
