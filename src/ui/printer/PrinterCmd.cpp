/*
 * Queues a command on a printer's connection; when putCmd refuses it, tells the user over the
 * parent and returns false.
 */
#include "src/ui/printer/PrinterCmd.h"

#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/MsgBox.h"

namespace PrinterCmd {

bool send(QWidget* parent, int id, ComCmd* cmd) {
    if (MultiComMgr::instance()->putCmd(id, cmd)) {
        return true;
    }
    MsgBox::tellNotSent(parent);
    return false;
}

bool sendCurrent(QWidget* parent, ComCmd* cmd) {
    return send(parent, MultiComMgr::instance()->getCurrentConnection(), cmd);
}

} // namespace PrinterCmd
