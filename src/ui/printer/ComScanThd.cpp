#include "src/ui/printer/ComScanThd.h"

#include "src/printer/ComUtils.h"

#include <atomic>

namespace {

std::atomic<int> g_alive{0};

} // namespace

ComScanThd::ComScanThd(QObject* parent) : QThread(parent) {
    ++g_alive;
}

ComScanThd::~ComScanThd() {
    // Only an ended thread is ever deleted; asserted by QThread itself.
    --g_alive;
}

int ComScanThd::alive() {
    return g_alive.load();
}

void ComScanThd::run() {
    ComUtils* utils = ComUtils::instance();
    utils->listDev(usbDevs);
    utils->listDev(wifiDevs);
}
