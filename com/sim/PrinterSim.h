#pragma once

#include "com/sim/PrinterState.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace comsim {

// How the printer answers a discovery search.
enum class DiscoveryReply {
    Normal, // one 140-byte reply
    Twice,  // the same reply two times
    Short,  // a reply of 100 bytes
    NoNul,  // a name filling all 132 bytes of its field, without NUL
    Flood,  // thousands of replies at once
};

// Misbehaviour on request. Faults hold until they are cleared, except the drop of
// an upload, which happens once.
struct Faults {
    bool silent = false;           // requests are read and never answered
    bool garbage = false;          // every reply is replaced by a line of noise
    std::string garble_code;       // replies to text requests of this code ("G1") are noise
    bool split_lines = false;      // each reply line arrives in two pieces
    bool merge_lines = false;      // a whole reply arrives in one transfer
    int reply_delay_ms = 0;        // pause before each reply line
    long long drop_upload_at = -1; // close the link once this many upload bytes came
    // Stop reading the link once this many upload bytes came, and keep it
    // open: the client's data backs up in the socket, as with a printer that
    // hung while it stored a job.
    long long stop_reading_at = -1;
    bool occupied = false;         // another controller holds the printer
    int eeprom_failures = 0;       // parameter writes answered with a failure status
    int packet_errors = 0;         // upload packets answered "error"
    int wrong_ack_index = 0;       // upload packets acknowledged with the index before theirs
    int silent_after_packets = -1; // upload packets answered before silence; -1 never silent
    int reset_at_packet = -1;      // the link is reset when this packet arrives (once)
    DiscoveryReply discovery_reply = DiscoveryReply::Normal;
};

// One discovery datagram the printer received.
struct DiscoveryRequest {
    std::string bytes;
    std::string sender; // dotted IPv4 address
    unsigned short sender_port = 0;
};

// Pace of the simulated machine.
struct SimOptions {
    int temp_rate = 5;            // degrees per second towards the targets; 0 holds
    long long print_rate = 20000; // bytes of a print per second; 0 holds
    int close_gap_ms = 250;       // a pause in upload data after which "~M29" closes it
    int data_idle_ms = 10000;     // an upload without data for this long is dropped
    long long upload_rate = 0;    // bytes of upload data taken per second; 0 no limit
};

// A printer of the one model the application drives, simulated byte for byte:
// text requests and their replies, uploads in both framings, stored files with
// their thumbnails, the parameter packets and the printer's state. It serves any
// number of links at once, each on a thread of its own; one of them at a time may
// hold control. Links come from open_link (a socket pair in the same process) or
// from a loopback TCP listener.
class PrinterSim {
public:
    explicit PrinterSim(const SimOptions& options = SimOptions());
    ~PrinterSim();
    PrinterSim(const PrinterSim&) = delete;
    PrinterSim& operator=(const PrinterSim&) = delete;

    // Opens a link served by this printer; the other end is returned in fd. Has the
    // form of com::ComSocket::LinkOpener with the simulator as user pointer.
    static int link_opener(int timeout, int& fd, void* sim);
    int open_link(int& fd);
    // Serves TCP connections on the address; port 0 picks a free one. Returns the
    // bound port, or 0 with the reason in error.
    unsigned short listen_tcp(const std::string& address, unsigned short port, std::string& error);
    // Serves a pseudo-terminal's master as the printer's serial link and returns
    // the path of its other end for the client, or "" with the reason in error.
    std::string open_pty(std::string& error);
    // Answers discovery searches (UDP port 19000, group 225.0.0.9 joined on the
    // interface with this address), naming the TCP port as the control port.
    bool answer_discovery(const std::string& interface_address, unsigned short tcp_port,
                          std::string& error);
    // Appends every request received, as received, to the file, and after
    // each upload it stores the line "# stored <name>: <size> bytes, CRC-32
    // <8 hex digits>".
    bool set_request_log(const std::string& path, std::string& error);
    // Closes the listener and every link, and waits for their threads.
    void stop();

    PrinterState state() const;
    void update(const std::function<void(PrinterState&)>& change);
    Faults faults() const;
    void set_faults(const Faults& faults);
    // What the printer received, one entry per request: a text line with its line
    // end, or a whole parameter packet. Upload data is not kept here.
    std::vector<std::string> requests() const;
    void clear_requests();
    // Links opened so far.
    int links() const;
    // Upload packets refused, each with the reason ("packet 3: bad CRC-32").
    std::vector<std::string> refusals() const;
    std::vector<DiscoveryRequest> discovery_requests() const;

    // Product id of the simulated model, its model code in discovery replies
    // unless the state names another.
    static constexpr unsigned short product_id = 0xBD;

private:
    friend class SimSession;
    struct Upload {
        bool open = false;
        bool packets = false;
        std::string name;
        long long size = 0;
        std::string data;
        unsigned int next_index = 0;
        const void* owner = nullptr;
    };
    struct Link;

    void serve(int fd);
    void accept_loop(int listener, int wake);
    void discovery_loop(int socket, int wake, unsigned short tcp_port);
    void stop_discovery();
    void reap();
    // Moves temperatures and the print on to the present.
    void advance();

    SimOptions m_options;
    mutable std::mutex m_mutex;
    PrinterState m_state;
    Faults m_faults;
    Upload m_upload;
    const void* m_controller = nullptr;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_refusals;
    std::vector<DiscoveryRequest> m_discoveryRequests;
    FILE* m_requestLog = nullptr;
    long long m_lastAdvanceMs = 0;
    int m_links = 0;

    std::mutex m_linksMutex;
    std::list<std::unique_ptr<Link>> m_active;
    std::atomic<bool> m_stopping{false};
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_acceptor;
    std::vector<int> m_ptyHolds; // the client ends, kept open so a master never hangs up
    int m_discovery = -1;
    int m_discoveryWake[2] = {-1, -1};
    std::thread m_discoveryThread;
};

} // namespace comsim
