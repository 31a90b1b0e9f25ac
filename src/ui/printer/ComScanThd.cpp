#include "src/ui/printer/ComScanThd.h"

#include "src/printer/ComUtils.h"

void ComScanThd::run() {
    ComUtils* utils = ComUtils::instance();
    utils->listDev(usbDevs);
    utils->listDev(wifiDevs);
}
