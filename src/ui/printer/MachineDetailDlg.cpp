#include "src/ui/printer/MachineDetailDlg.h"

QString MachineDetailDlg::getMachineIcon(unsigned short) {
    return QStringLiteral(":/mac-pellomar7x");
}
