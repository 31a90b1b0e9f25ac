#pragma once

#include "com/src/ComFact.h"

#include <QThread>

#include <vector>

// One scan for printers on USB and on the local networks, on a short-lived
// thread. The owner reads the lists once `finished` has come; they are not
// touched between a start and that signal.
class ComScanThd : public QThread {
    Q_OBJECT

public:
    using QThread::QThread;

    std::vector<com::usb_dev> usbDevs;
    std::vector<com::wifi_dev> wifiDevs;

protected:
    void run() override;
};
