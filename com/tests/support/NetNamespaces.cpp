/*
 * Builds three network namespaces joined by veth pairs with ip commands, runs code inside one of
 * them on a thread of its own, and starts simulated printers there. Namespaces first deletes
 * namespaces left by dead test processes and its own names, then creates everything in one chain
 * of commands whose success is ok(). NsPrinter sets the printer's name, then opens both its
 * control and discovery sockets inside the namespace, so those sockets live there.
 */
#include "support/NetNamespaces.h"

#include "ComTestSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace comtest {

bool run(const std::string& command) {
    // Output and errors are discarded; true only when the shell reports exit status 0.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void inNamespace(const std::string& name, const std::function<void()>& function) {
    std::string error;
    // setns changes only the calling thread's namespace, so a fresh thread enters it and the
    // caller's thread stays where it was; the failure text is passed back and thrown after join.
    std::thread thread([&] {
        const int fd = ::open(("/var/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) {
            error = "cannot enter namespace " + name;
            if (fd >= 0)
                ::close(fd);
            return;
        }
        ::close(fd);
        function();
    });
    thread.join();
    if (!error.empty())
        throw std::runtime_error(error);
}

Namespaces::Namespaces() {
    // The pid in the name keeps test programs running at the same time apart and lets
    // removeStale() tell whose namespaces are left over.
    const std::string tag = "qxdisc-" + std::to_string(getpid());
    a = tag + "-a";
    b = tag + "-b";
    c = tag + "-c";
    removeStale();
    remove();
    // The && chain stops at the first failing command and leaves m_ok false; whatever was made is
    // still deleted by the destructor.
    m_ok = run("ip netns add " + a) && run("ip netns add " + b) && run("ip netns add " + c) &&
           run("ip -n " + b + " link add qxb1 type veth peer name qxa netns " + a) &&
           run("ip -n " + b + " link add qxb2 type veth peer name qxc netns " + c) &&
           run("ip -n " + b + " link add qxb3 type veth peer name qxa2 netns " + a) &&
           run("ip -n " + a + " addr add 10.9.10.1/24 dev qxa") &&
           run("ip -n " + b + " addr add 10.9.10.2/24 dev qxb1") &&
           run("ip -n " + b + " addr add 10.9.10.3/24 dev qxb1") &&
           run("ip -n " + b + " addr add 10.9.10.4/24 dev qxb3") &&
           run("ip -n " + c + " addr add 10.9.9.1/24 dev qxc") &&
           run("ip -n " + b + " addr add 10.9.9.2/24 dev qxb2") &&
           run("ip -n " + a + " link set qxa up") && run("ip -n " + c + " link set qxc up") &&
           run("ip -n " + b + " link set qxb1 up") && run("ip -n " + b + " link set qxb2 up") &&
           run("ip -n " + b + " link set qxb3 up") && run("ip -n " + a + " link set qxa2 up");
}

Namespaces::~Namespaces() {
    remove();
}

void Namespaces::removeStale() {
    FILE* list = popen("ip netns list 2>/dev/null", "r");
    if (!list)
        return;
    char line[256];
    while (fgets(line, sizeof line, list)) {
        int pid = 0;
        char side = 0;
        // kill with signal 0 only probes: ESRCH means no such process, so the namespace is
        // deleted; a process that exists but cannot be signalled keeps its namespaces.
        if (sscanf(line, "qxdisc-%d-%c", &pid, &side) == 2 && pid > 0 && kill(pid, 0) != 0 &&
            errno == ESRCH)
            run("ip netns del qxdisc-" + std::to_string(pid) + "-" + side);
    }
    pclose(list);
}

void Namespaces::remove() {
    // Deleting a name that does not exist just fails quietly, so this is also used before
    // creation.
    for (const std::string& name : {a, b, c})
        run("ip netns del " + name);
}

NsPrinter::NsPrinter(const std::string& ns, const std::string& address, const std::string& name)
    : sim(stillOptions()) {
    sim.update([&](comsim::PrinterState& s) { s.name = name; });
    std::string error;
    inNamespace(ns, [&] {
        // Port 0 asks for any free port; a result of 0 means failure, with the reason in error,
        // and is also used when discovery cannot be answered.
        port = sim.listen_tcp(address, 0, error);
        if (port != 0 && !sim.answer_discovery(address, port, error))
            port = 0;
    });
    if (port == 0)
        throw std::runtime_error(error);
}

} // namespace comtest
