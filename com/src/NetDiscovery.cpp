/*
 * Finds printers by multicast: one bound UDP socket per usable subnet sends an 8-byte request
 * naming its own address and port, the search sleeps for the wait, then drains every socket
 * without blocking. Replies become wifi_dev records, each sender address once, up to the cap.
 */
#include "com/src/NetDiscovery.h"

#include "com/src/ComFact.h"

#include "qxmesh/src/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <map>
#include <net/if.h>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace com {

namespace {

struct Interface {
    std::string name;
    in_addr address;
    std::string ip, netmask, subnet, broadcast;
};

std::string dotted(in_addr a) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

// Takes the first byte as the high byte, so 0x01 0x2C gives 300.
uint16_t bigEndian16(const unsigned char* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

void printInterface(const Interface& i) {
    qxmesh::logAt(qxmesh::LogLevel::Debug,
                  "name: %s\nip: %s\nbroadcast: %s\nsubnet: %s\nnetmask: %s\n\n", i.name.c_str(),
                  i.ip.c_str(), i.broadcast.c_str(), i.subnet.c_str(), i.netmask.c_str());
}

std::set<std::string> allowedInterfaces() {
    std::set<std::string> names;
    // Commas become blanks before splitting on whitespace, so "eth1, veth-a" gives {eth1, veth-a};
    // an unset value or one of separators only gives an empty set, meaning no filter.
    const char* value = getenv(discovery_interfaces_env);
    if (!value)
        return names;
    std::string text(value);
    for (char& c : text)
        if (c == ',')
            c = ' ';
    std::istringstream words(text);
    std::string word;
    while (words >> word)
        names.insert(word);
    return names;
}

// The first usable interface of each subnet, keyed (and so ordered) by the
// subnet's text.
std::map<std::string, Interface> usableInterfaces() {
    std::map<std::string, Interface> bySubnet;
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "getifaddrs failed: %s\n", strerror(errno));
        return bySubnet;
    }
    const std::set<std::string> allowed = allowedInterfaces();
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || !a->ifa_netmask || a->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & (IFF_LOOPBACK | IFF_POINTOPOINT)))
            continue;
        if (!allowed.empty() && !allowed.count(a->ifa_name))
            continue;
        Interface i;
        i.name = a->ifa_name;
        i.address = reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr;
        const in_addr mask = reinterpret_cast<const sockaddr_in*>(a->ifa_netmask)->sin_addr;
        in_addr subnet, broadcast;
        subnet.s_addr = i.address.s_addr & mask.s_addr;
        broadcast.s_addr = i.address.s_addr | ~mask.s_addr;
        i.ip = dotted(i.address);
        i.netmask = dotted(mask);
        i.subnet = dotted(subnet);
        i.broadcast = dotted(broadcast);
        printInterface(i);
        // emplace leaves an existing key alone, so a later interface on an already seen subnet is
        // dropped.
        bySubnet.emplace(i.subnet, i);
    }
    freeifaddrs(list);
    return bySubnet;
}

// A non-blocking UDP socket bound to the interface's address and the port, that
// sends its multicast out of that interface; -1 when any step fails.
int openSearchSocket(const Interface& i, unsigned short port) {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "discovery: socket on %s failed: %s\n",
                      i.name.c_str(), strerror(errno));
        return -1;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr = i.address;
    local.sin_port = htons(port);
    // Binding to the address and port that the request names lets replies sent there arrive on
    // this socket; IP_MULTICAST_IF sends the request out of this interface instead of the routing
    // default.
    if (::bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        setsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, &i.address, sizeof i.address) != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "discovery: bind %s:%u on %s failed: %s\n",
                      i.ip.c_str(), port, i.name.c_str(), strerror(errno));
        ::close(s);
        return -1;
    }
    return s;
}

} // namespace

bool parse_discovery_reply(const unsigned char* data, size_t length, wifi_dev& device) {
    if (length < discovery_reply_size)
        return false;
    memset(&device, 0, sizeof device);
    // A name without its NUL is cut to what the record holds.
    const size_t n = strnlen(reinterpret_cast<const char*>(data), sizeof device.name - 1);
    memcpy(device.name, data, n);
    // Offsets 132 to 139 lie inside the 140 bytes checked above.
    device.port = bigEndian16(data + 132);
    device.reserved = bigEndian16(data + 134);
    device.pid = bigEndian16(data + 136);
    device.occupied = bigEndian16(data + 138);
    return true;
}

int discover_printers(std::vector<wifi_dev>& devices, const DiscoveryOptions& options) {
    devices.clear();
    in_addr group;
    if (inet_pton(AF_INET, options.group.c_str(), &group) != 1)
        return 1;
    const std::map<std::string, Interface> interfaces = usableInterfaces();

    std::vector<int> sockets;
    unsigned int k = 0;
    for (const auto& entry : interfaces) {
        const Interface& i = entry.second;
        printInterface(i);
        // k counts every interface tried, failed ones too, so with the default 18000 the third
        // interface gets 18002 regardless.
        const unsigned short port = static_cast<unsigned short>(options.first_local_port + k++);
        const int s = openSearchSocket(i, port);
        if (s < 0)
            continue;
        unsigned char request[discovery_request_size] = {};
        // The address is copied as stored, already in network order, then the port high byte
        // first; bytes 6 and 7 stay zero.
        memcpy(request, &i.address.s_addr, 4);
        request[4] = static_cast<unsigned char>(port >> 8);
        request[5] = static_cast<unsigned char>(port);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr = group;
        to.sin_port = htons(options.printer_port);
        // A failed send is only logged; the socket is still drained and closed below.
        if (::sendto(s, request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to),
                     sizeof to) < 0)
            qxmesh::logAt(qxmesh::LogLevel::Error, "discovery: send on %s failed: %s\n",
                          i.name.c_str(), strerror(errno));
        sockets.push_back(s);
    }
    // No interfaces at all still returns 0, with an empty list.
    if (!interfaces.empty() && sockets.empty())
        return 1;

    std::this_thread::sleep_for(std::chrono::milliseconds(options.wait_ms));

    std::set<uint32_t> seen;
    for (const int s : sockets) {
        for (int d = 0; d < options.max_datagrams_per_socket; ++d) {
            unsigned char reply[discovery_reply_size];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            // With MSG_TRUNC n is the whole datagram's length, so an oversized one parses from its
            // first 140 bytes and a short one is rejected; any negative n, such as nothing queued
            // on this non-blocking socket, ends this socket.
            const ssize_t n = ::recvfrom(s, reply, sizeof reply, MSG_TRUNC,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n < 0)
                break;
            wifi_dev device;
            if (!parse_discovery_reply(reply, static_cast<size_t>(n), device))
                continue;
            // Keyed across all sockets, so a printer answering on two subnets appears once.
            if (!seen.insert(from.sin_addr.s_addr).second)
                continue;
            // Beyond the cap datagrams are still read and dropped, bounded by the per-socket
            // limit.
            if (static_cast<int>(devices.size()) >= options.max_printers)
                continue;
            snprintf(device.ip, sizeof device.ip, "%s", dotted(from.sin_addr).c_str());
            devices.push_back(device);
        }
        ::close(s);
    }
    return 0;
}

} // namespace com
