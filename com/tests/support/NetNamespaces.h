#pragma once

#include "com/sim/PrinterSim.h"

#include <functional>
#include <string>

// Network namespaces for tests of discovery, so that no datagram ever leaves
// this machine's own interfaces. Making them needs root and iproute2.
namespace comtest {

// Runs a shell command quietly; true when it succeeded.
bool run(const std::string& command);

// Runs the function on a thread inside the named namespace: sockets it makes
// belong to that namespace for their whole life. Throws when the namespace
// cannot be entered.
void inNamespace(const std::string& name, const std::function<void()>& function);

// Printer namespaces A and C, client namespace B. A reaches B on 10.9.10.0/24,
// C on 10.9.9.0/24: in text "10.9.10.0" sorts before "10.9.9.0", unlike in
// number. B also holds a second address and a second interface (qxb3, its
// peer qxa2 in A) on A's subnet. B's interfaces are qxb1, qxb2 and qxb3.
// Named after the process, so test programs running at once do not meet.
class Namespaces {
public:
    Namespaces();
    ~Namespaces();
    bool ok() const { return m_ok; }
    std::string a, b, c;

private:
    // Namespaces left by a test process that crashed (its pid is gone).
    static void removeStale();
    // Deleting a namespace deletes the veth ends in it, and with them their peers.
    void remove();
    bool m_ok = false;
};

// A simulated printer answering discovery and control in a namespace.
struct NsPrinter {
    NsPrinter(const std::string& ns, const std::string& address, const std::string& name);
    comsim::PrinterSim sim;
    unsigned short port = 0;
};

} // namespace comtest
