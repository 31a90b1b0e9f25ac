#pragma once

class ComCmd;
class QWidget;

// A command the user gave a printer from a window: queued on the printer's
// connection, or, when the printer has no open link any more (its connection
// ended or is ending), the user is told over `parent` instead of the click
// doing nothing. Either way the command is taken over.
namespace PrinterCmd {

bool send(QWidget* parent, int id, ComCmd* cmd);
// The same for the current printer.
bool sendCurrent(QWidget* parent, ComCmd* cmd);

} // namespace PrinterCmd
