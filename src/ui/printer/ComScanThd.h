#pragma once

#include "com/src/ComFact.h"

#include <QThread>

#include <vector>

// One scan for printers on USB and on the local networks, on a short-lived
// thread. The owner reads the lists once `finished` has come; they are not
// touched between a start and that signal. A listing cannot be cut short, so
// an owner that goes away first leaves the thread to end on its own (and to
// delete itself, when it was made to).
class ComScanThd : public QThread {
    Q_OBJECT

public:
    explicit ComScanThd(QObject* parent = nullptr);
    ~ComScanThd() override;

    // Scan threads that exist now, ended or not.
    static int alive();

    std::vector<com::usb_dev> usbDevs;
    std::vector<com::wifi_dev> wifiDevs;

protected:
    void run() override;
};
