#pragma once

#include "src/printer/ComConnection.h"

class MultiComMgr;

#include "com/sim/PrinterSim.h"
#include "com/src/ComSocket.h"

namespace comsim {
struct FakeUsbDevice;
}

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every test program of the printer library runs with its own home and
// temporary folders (the back end's test folders, made before main), so
// connection logs and settings never reach the real ones, and with one
// QCoreApplication.
namespace printertest {

void ensureCoreApp();

// Waits that keep failing paths short; the poll keeps its second.
ComConnectionTiming fastTiming();

// Processes events until the condition holds or the time is up; the condition's
// last value.
bool waitFor(const std::function<bool()>& done, int ms);

// A simulated printer listening on a free loopback port.
struct NetSim {
    explicit NetSim(const comsim::SimOptions& options = stillOptions());
    static comsim::SimOptions stillOptions();
    // The text requests received so far, without their line ends.
    QStringList requests() const;
    int count(const QString& request) const;
    void setSilent(bool silent);
    // This simulator as a VK240 on a fake USB bus (serial QV240A000001).
    comsim::FakeUsbDevice usbDevice();

    comsim::PrinterSim sim;
    unsigned short port = 0;
};

// A transport linked to a simulated printer that stands still, over a socket
// pair in this process; connect it before use.
struct SimClient {
    SimClient();
    comsim::PrinterSim sim;
    com::ComSocket com;
};

// A fresh connection manager whose connections poll every pollMs and give
// each command a second; endConnections closes them all and restores the
// default waits.
void useFastConnections(int pollMs);
void endConnections();

// Opens a network connection through the manager and waits until the printer
// is connected and its information has come; the connection's id.
int openReady(const QString& ip, unsigned short port, int ms = 8000);

// The signals of one connection as they reach the GUI thread, one text each:
// "connectFinished(1,0)", "statusUpdated", "connectionError(Network error!)".
class ConnectionLog : public QObject {
public:
    explicit ConnectionLog(ComConnection& connection);
    QStringList events;
    bool has(const QString& event) const { return events.contains(event); }
    int count(const QString& event) const { return events.count(event); }
    // The events from the first connectFinished on that are not updates.
    QStringList ends() const;
};

// The manager's signals, one text each: "connectStateChanged(0,1)",
// "datStatusUpdated(2)", "datStatusUpdatedCurrent", "sendGcodeDone(1,15)".
class ManagerLog : public QObject {
public:
    explicit ManagerLog(MultiComMgr& mgr);
    QStringList events;
    bool has(const QString& event) const { return events.contains(event); }
};

} // namespace printertest
