#pragma once

#include <string>
#include <vector>

namespace com {

struct wifi_dev;

// Where a search is sent and how long it listens.
struct DiscoveryOptions {
    std::string group = "225.0.0.9";
    unsigned short printer_port = 19000;
    unsigned short first_local_port = 18000; // + k for the k-th interface used
    int wait_ms = 500;
    // Bounds that keep a flood of replies from growing the result or the search.
    int max_datagrams_per_socket = 256;
    int max_printers = 256;
};

// Environment setting naming the only interfaces a search may use, separated by
// commas or blanks (for example "eth1,veth-a"). Unset or empty: every interface.
constexpr const char* discovery_interfaces_env = "QX_DISCOVERY_INTERFACES";

// Sends one search datagram per subnet (from the first up, non-loopback,
// non-point-to-point IPv4 interface of each subnet, in ascending order of the
// subnet's text), listens for the wait and appends one record per answering
// address. An interface whose socket cannot be made or bound is skipped; the
// result is 1 only when interfaces existed and none could be used, else 0.
int discover_printers(std::vector<wifi_dev>& devices, const DiscoveryOptions& options);

// The 140-byte reply of a printer; false for a datagram too short to be one.
bool parse_discovery_reply(const unsigned char* data, size_t length, wifi_dev& device);

constexpr size_t discovery_reply_size = 140;
constexpr size_t discovery_request_size = 8;

} // namespace com
