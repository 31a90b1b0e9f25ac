#pragma once

#include <QString>

class QMenu;

// Triggers the entry with `text` in `menu` or its submenus as a user can:
// only while the entry and every menu on its way are shown and enabled.
// False, with nothing triggered, otherwise.
bool chooseEntry(QMenu* menu, const QString& text);

// Machines the built-in data lacks, added before anything holds a machine
// record: 960, whose firmware is updated once a printer of it (USB product
// id 9) is found on USB, and 5, whose controller board can be reset.
namespace testmachines {
const int kUsbFirmware = 960;
const unsigned short kUsbFirmwarePid = 9;
const int kBoardReset = 5;
void add();
} // namespace testmachines
