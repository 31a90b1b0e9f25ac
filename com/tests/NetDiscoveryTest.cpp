// Discovery between network namespaces made for the test: the printers live in
// namespaces of their own, the search runs in a third one joined to each by a
// veth pair, so no datagram ever leaves this machine's own interfaces. Needs
// root and iproute2; skipped otherwise.
#include "com/src/NetDiscovery.h"
#include "com/src/ComFact.h"
#include "com/src/ComWifi.h"

#include "support/ComTestSupport.h"
#include "support/NetNamespaces.h"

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

using comtest::inNamespace;
using comtest::Namespaces;
using comtest::NsPrinter;
using comtest::run;

// The namespaces are built once for the whole suite. Every test skips when they could not be made.
class NetDiscovery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without root or a working ip command s_spaces stays null, which SetUp turns into a skip
        // rather than a failure.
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
    // Unsetting after each test stops one test's narrowed interface list from reaching the next.
    void TearDown() override { unsetenv(com::discovery_interfaces_env); }

    // One search from namespace B: its result, records and duration.
    int search(std::vector<com::wifi_dev>& found, long long& ms) {
        int rc = -1;
        // The search runs inside namespace B, whose veth links reach the printers in A and C. The
        // timing covers creating the factory and the whole list_dev call.
        inNamespace(s_spaces->b, [&] {
            const Clock::time_point start = Clock::now();
            com::ComFact factory;
            rc = factory.list_dev(found);
            ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        });
        return rc;
    }
    // This is a linear search by address text and returns null when no record has that IP.
    static const com::wifi_dev* byIp(const std::vector<com::wifi_dev>& found, const char* ip) {
        for (const com::wifi_dev& d : found)
            if (std::string(d.ip) == ip)
                return &d;
        return nullptr;
    }

    static Namespaces* s_spaces;
};

// This stays null until SetUpTestSuite has built the namespaces.
Namespaces* NetDiscovery::s_spaces = nullptr;

TEST_F(NetDiscovery, FindsEveryPrinterOncePerSubnetInSubnetTextOrder) {
    NsPrinter first(s_spaces->a, "10.9.10.1", "Left VK240");
    NsPrinter second(s_spaces->c, "10.9.9.1", "Right VK240");
    // The printer in C reports itself occupied and answers each discovery datagram twice. The
    // search must still yield one record for it.
    second.sim.set_faults([] {
        comsim::Faults f;
        f.occupied = true;
        f.discovery_reply = comsim::DiscoveryReply::Twice;
        return f;
    }());

    std::vector<com::wifi_dev> found;
    long long ms = 0;
    ASSERT_EQ(search(found, ms), 0);
    // The test holds list_dev to at least 500 ms and under 1500 ms.
    EXPECT_GE(ms, 500);
    EXPECT_LT(ms, 1500);
    ASSERT_EQ(found.size(), 2u);
    const struct {
        NsPrinter* printer;
        const char* ip;
        const char* name;
        int occupied;
        const char* client; // the client address the search came from
        // The local UDP port the request left from. Subnets are taken in text order, and "10.9.10"
        // sorts before "10.9.9" because '1' < '9'. So A's subnet gets 18000 and C's gets 18001.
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
        // Each printer sees exactly one request, whatever number of B's addresses share its
        // subnet.
        ASSERT_EQ(requests.size(), 1u) << c.ip;
        EXPECT_EQ(requests[0].sender, c.client);
        EXPECT_EQ(requests[0].sender_port, c.from);
        in_addr client;
        inet_pton(AF_INET, c.client, &client);
        // The request starts with the client IPv4 address in network order, then the sender port
        // high byte first. For example, 18001 = 0x4651 gives bytes 0x46 and 0x51.
        std::string expected(reinterpret_cast<const char*>(&client.s_addr), 4);
        expected += static_cast<char>(c.from >> 8);
        expected += static_cast<char>(c.from & 0xFF);
        // Every request has the fixed length discovery_request_size.
        ASSERT_EQ(requests[0].bytes.size(), com::discovery_request_size);
        EXPECT_EQ(requests[0].bytes.substr(0, 6), expected);
    }

    // The printer found is reached at the address and port it gave.
    const com::wifi_dev* left = byIp(found, "10.9.10.1");
    inNamespace(s_spaces->b, [&] {
        com::ComFact factory;
        // The connection uses the ip and port taken from the discovery record, made from namespace
        // B with fast timing.
        std::unique_ptr<com::Com> link(factory.create_com(left->ip, left->port, "", false));
        link->set_timing(comtest::fastTiming());
        EXPECT_EQ(link->connect(comtest::kTimeout, true, false), 0);
        EXPECT_EQ(link->disconnect(), 0);
    });
}

TEST_F(NetDiscovery, SearchesOnlyTheNamedInterfaces) {
    NsPrinter first(s_spaces->a, "10.9.10.1", "Left VK240");
    NsPrinter second(s_spaces->c, "10.9.9.1", "Right VK240");
    // Naming only qxb2 leaves A's printer without any request. C's subnet, now the first and only
    // one searched, is sent from 18000.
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
    // records counts what the printer in C contributes. Short yields none, NoNul yields one with a
    // 127-character name, and Flood yields one with its real name.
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
        // Even hostile replies keep the search under 1500 ms.
        EXPECT_LT(ms, 1500);
        ASSERT_NE(byIp(found, "10.9.10.1"), nullptr) << "the sound printer is still found";
        const com::wifi_dev* bad = byIp(found, "10.9.9.1");
        EXPECT_EQ(found.size(), 1 + c.records);
        if (c.reply == comsim::DiscoveryReply::NoNul) {
            ASSERT_NE(bad, nullptr);
            // An unterminated name comes back as exactly 127 characters, so the record's name
            // stays terminated.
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
        // A socket in B takes UDP port 18000 on A's subnet address before the search starts.
        holder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(18000);
        inet_pton(AF_INET, "10.9.10.2", &addr.sin_addr);
        ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    });
    std::vector<com::wifi_dev> found;
    long long ms = 0;
    // The taken port makes the search skip A's interface without failing, so only C's printer is
    // found.
    EXPECT_EQ(search(found, ms), 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].ip, "10.9.9.1");

    // With only that interface in use nothing can be sent: 1 and nothing found.
    setenv(com::discovery_interfaces_env, "qxb1", 1);
    // With no interface able to send, list_dev returns 1. found held one record from the previous
    // call and is now empty, so list_dev clears it.
    EXPECT_EQ(search(found, ms), 1);
    EXPECT_TRUE(found.empty());
    ::close(holder);
}

} // namespace
