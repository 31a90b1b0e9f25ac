// Discovery between network namespaces made for the test: the printers live in
// namespaces of their own, the search runs in a third one joined to each by a
// veth pair, so no datagram ever leaves this machine's own interfaces. Needs
// root and iproute2; skipped otherwise.
#include "com/src/NetDiscovery.h"
#include "com/src/ComFact.h"
#include "com/src/ComWifi.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs the function on a thread inside the named namespace: sockets it makes
// belong to that namespace for their whole life.
void inNamespace(const std::string& name, const std::function<void()>& function) {
    std::string error;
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

// Printer namespaces A and C, client namespace B. A reaches B on 10.9.10.0/24,
// C on 10.9.9.0/24: in text "10.9.10.0" sorts before "10.9.9.0", unlike in
// number. B also holds a second address and a second interface (qxb3, its
// peer qxa2 in A) on A's subnet.
class Namespaces {
public:
    Namespaces() {
        const std::string tag = "qxdisc-" + std::to_string(getpid());
        a = tag + "-a";
        b = tag + "-b";
        c = tag + "-c";
        removeStale();
        remove();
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
    ~Namespaces() { remove(); }
    bool ok() const { return m_ok; }
    std::string a, b, c;

private:
    // Namespaces left by a test process that crashed (its pid is gone).
    static void removeStale() {
        FILE* list = popen("ip netns list 2>/dev/null", "r");
        if (!list)
            return;
        char line[256];
        while (fgets(line, sizeof line, list)) {
            int pid = 0;
            char side = 0;
            if (sscanf(line, "qxdisc-%d-%c", &pid, &side) == 2 && pid > 0 && kill(pid, 0) != 0 &&
                errno == ESRCH)
                run("ip netns del qxdisc-" + std::to_string(pid) + "-" + side);
        }
        pclose(list);
    }
    // Deleting a namespace deletes the veth ends in it, and with them their peers.
    void remove() {
        for (const std::string& name : {a, b, c})
            run("ip netns del " + name);
    }
    bool m_ok = false;
};

// A simulated printer answering discovery and control in a namespace.
struct NsPrinter {
    NsPrinter(const std::string& ns, const std::string& address, const std::string& name)
        : sim(comtest::stillOptions()) {
        sim.update([&](comsim::PrinterState& s) { s.name = name; });
        std::string error;
        inNamespace(ns, [&] {
            port = sim.listen_tcp(address, 0, error);
            if (port != 0 && !sim.answer_discovery(address, port, error))
                port = 0;
        });
        if (port == 0)
            throw std::runtime_error(error);
    }
    comsim::PrinterSim sim;
    unsigned short port = 0;
};

class NetDiscovery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (geteuid() != 0 || !run("ip -V"))
            return;
        s_spaces = new Namespaces();
    }
    static void TearDownTestSuite() {
        delete s_spaces;
        s_spaces = nullptr;
    }
    void SetUp() override {
        if (!s_spaces)
            GTEST_SKIP() << "needs root and iproute2";
        ASSERT_TRUE(s_spaces->ok()) << "namespaces not made";
        // Searches never leave the test's own veth interfaces.
        setenv(com::discovery_interfaces_env, "qxb1,qxb2,qxb3", 1);
    }
    void TearDown() override { unsetenv(com::discovery_interfaces_env); }

    // One search from namespace B: its result, records and duration.
    int search(std::vector<com::wifi_dev>& found, long long& ms) {
        int rc = -1;
        inNamespace(s_spaces->b, [&] {
            const Clock::time_point start = Clock::now();
            com::ComFact factory;
            rc = factory.list_dev(found);
            ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        });
        return rc;
    }
    static const com::wifi_dev* byIp(const std::vector<com::wifi_dev>& found, const char* ip) {
        for (const com::wifi_dev& d : found)
            if (std::string(d.ip) == ip)
                return &d;
        return nullptr;
    }

    static Namespaces* s_spaces;
};

Namespaces* NetDiscovery::s_spaces = nullptr;

TEST_F(NetDiscovery, FindsEveryPrinterOncePerSubnetInSubnetTextOrder) {
    NsPrinter first(s_spaces->a, "10.9.10.1", "Left VK240");
    NsPrinter second(s_spaces->c, "10.9.9.1", "Right VK240");
    second.sim.set_faults([] {
        comsim::Faults f;
        f.occupied = true;
        f.discovery_reply = comsim::DiscoveryReply::Twice;
        return f;
    }());

    std::vector<com::wifi_dev> found;
    long long ms = 0;
    ASSERT_EQ(search(found, ms), 0);
    EXPECT_GE(ms, 500);
    EXPECT_LT(ms, 1500);
    ASSERT_EQ(found.size(), 2u);
    const struct {
        NsPrinter* printer;
        const char* ip;
        const char* name;
        int occupied;
        const char* client; // the client address the search came from
        unsigned short from;
    } cases[] = {
        {&first, "10.9.10.1", "Left VK240", 0, "10.9.10.2", 18000},
        {&second, "10.9.9.1", "Right VK240", 1, "10.9.9.2", 18001},
    };
    for (const auto& c : cases) {
        const com::wifi_dev* d = byIp(found, c.ip);
        ASSERT_NE(d, nullptr) << c.ip;
        EXPECT_STREQ(d->name, c.name);
        EXPECT_EQ(d->port, c.printer->port);
        EXPECT_EQ(d->pid, comsim::PrinterSim::product_id);
        EXPECT_EQ(d->reserved, 0);
        EXPECT_EQ(d->occupied, c.occupied);

        // One datagram per subnet, though B has three addresses on A's subnet.
        const auto requests = c.printer->sim.discovery_requests();
        ASSERT_EQ(requests.size(), 1u) << c.ip;
        EXPECT_EQ(requests[0].sender, c.client);
        EXPECT_EQ(requests[0].sender_port, c.from);
        in_addr client;
        inet_pton(AF_INET, c.client, &client);
        std::string expected(reinterpret_cast<const char*>(&client.s_addr), 4);
        expected += static_cast<char>(c.from >> 8);
        expected += static_cast<char>(c.from & 0xFF);
        ASSERT_EQ(requests[0].bytes.size(), com::discovery_request_size);
        EXPECT_EQ(requests[0].bytes.substr(0, 6), expected);
    }

    // The printer found is reached at the address and port it gave.
    const com::wifi_dev* left = byIp(found, "10.9.10.1");
    inNamespace(s_spaces->b, [&] {
        com::ComFact factory;
        std::unique_ptr<com::Com> link(factory.create_com(left->ip, left->port, "", false));
        link->set_timing(comtest::fastTiming());
        EXPECT_EQ(link->connect(comtest::kTimeout, true, false), 0);
        EXPECT_EQ(link->disconnect(), 0);
    });
}

TEST_F(NetDiscovery, SearchesOnlyTheNamedInterfaces) {
    NsPrinter first(s_spaces->a, "10.9.10.1", "Left VK240");
    NsPrinter second(s_spaces->c, "10.9.9.1", "Right VK240");
    setenv(com::discovery_interfaces_env, "qxb2", 1);
    std::vector<com::wifi_dev> found;
    long long ms = 0;
    ASSERT_EQ(search(found, ms), 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].ip, "10.9.9.1");
    EXPECT_TRUE(first.sim.discovery_requests().empty());
    EXPECT_EQ(second.sim.discovery_requests().at(0).sender_port, 18000);
}

TEST_F(NetDiscovery, BoundsWhatHostileRepliesYield) {
    NsPrinter first(s_spaces->a, "10.9.10.1", "Left VK240");
    NsPrinter second(s_spaces->c, "10.9.9.1", "Right VK240");
    const struct {
        comsim::DiscoveryReply reply;
        size_t records; // from the misbehaving printer in C
        const char* name;
    } cases[] = {
        {comsim::DiscoveryReply::Short, 0, nullptr},
        {comsim::DiscoveryReply::NoNul, 1, nullptr},
        {comsim::DiscoveryReply::Flood, 1, "Right VK240"},
    };
    for (const auto& c : cases) {
        comsim::Faults faults;
        faults.discovery_reply = c.reply;
        second.sim.set_faults(faults);
        std::vector<com::wifi_dev> found;
        long long ms = 0;
        ASSERT_EQ(search(found, ms), 0);
        EXPECT_LT(ms, 1500);
        ASSERT_NE(byIp(found, "10.9.10.1"), nullptr) << "the sound printer is still found";
        const com::wifi_dev* bad = byIp(found, "10.9.9.1");
        EXPECT_EQ(found.size(), 1 + c.records);
        if (c.reply == comsim::DiscoveryReply::NoNul) {
            ASSERT_NE(bad, nullptr);
            EXPECT_EQ(std::string(bad->name), std::string(127, 'N'));
        } else if (c.name) {
            ASSERT_NE(bad, nullptr);
            EXPECT_STREQ(bad->name, c.name);
        }
    }
}

TEST_F(NetDiscovery, SkipsAnInterfaceWhosePortIsTaken) {
    NsPrinter first(s_spaces->a, "10.9.10.1", "Left VK240");
    NsPrinter second(s_spaces->c, "10.9.9.1", "Right VK240");
    // Another search holds 18000 on A's subnet.
    int holder = -1;
    inNamespace(s_spaces->b, [&] {
        holder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(18000);
        inet_pton(AF_INET, "10.9.10.2", &addr.sin_addr);
        ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    });
    std::vector<com::wifi_dev> found;
    long long ms = 0;
    EXPECT_EQ(search(found, ms), 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].ip, "10.9.9.1");

    // With only that interface in use nothing can be sent: 1 and nothing found.
    setenv(com::discovery_interfaces_env, "qxb1", 1);
    EXPECT_EQ(search(found, ms), 1);
    EXPECT_TRUE(found.empty());
    ::close(holder);
}

} // namespace
