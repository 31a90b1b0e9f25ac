/*
 * Connects to a printer over TCP and uploads files in one of two ways, chosen by the printer's
 * protocol version. open_link makes a non-blocking connect bounded by the time-out and records in
 * m_linkOpen why it failed or that it opened. It then hands back a blocking socket with Nagle's
 * algorithm off and an 8192-byte send buffer. Versions below 2.0 use the shared upload logic with
 * PacketChannel, which wraps each block in a header with index, length and CRC-32 and waits for a
 * numbered acknowledgement, resting, resending and reconnecting within fixed limits. Newer
 * versions use the base class's upload unchanged.
 */
#include "com/src/ComWifi.h"

#include "com/src/Atof.h"
#include "com/src/Crc.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace com {

namespace {

using Clock = std::chrono::steady_clock;

// Send buffer size requested for every opened socket.
constexpr int kSendBuffer = 8192;
// Resends and stalls a packet survives before the upload gives up.
constexpr int kMaxRetries = 2;

// Most significant byte first: 0x01020304 is written as 01 02 03 04.
void putBigEndian32(char* out, uint32_t value) {
    out[0] = static_cast<char>(value >> 24);
    out[1] = static_cast<char>(value >> 16);
    out[2] = static_cast<char>(value >> 8);
    out[3] = static_cast<char>(value);
}

// Changes only O_NONBLOCK and keeps the other status flags; returns false when either fcntl call
// fails.
bool setBlocking(int fd, bool blocking) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0)
        return false;
    const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(fd, F_SETFL, wanted) == 0;
}

} // namespace

// Fills one packet of packet_size bytes: a 16-byte header of four big-endian words (marker, index,
// length, CRC-32 of the data alone), then the data, then zeros up to packet_data_size. length must
// not exceed packet_data_size. Example: block 3 of 100 bytes has 3 in bytes 4 to 7, 100 in bytes 8
// to 11, and zeros from byte 116 on.
void ComWifi::build_packet(unsigned int index, const char* data, int length, char* packet) {
    putBigEndian32(packet, 0x5A5AA5A5u);
    putBigEndian32(packet + 4, index);
    putBigEndian32(packet + 8, static_cast<uint32_t>(length));
    putBigEndian32(packet + 12, com::crc32(data, static_cast<size_t>(length)));
    memcpy(packet + 16, data, static_cast<size_t>(length));
    memset(packet + 16 + length, 0, static_cast<size_t>(packet_data_size - length));
}

// Uploads in checked packets: each packet waits for "N<index> ok" before the
// next one goes. A link that stalls is rested and opened again, a packet the
// printer refuses is sent again; both a bounded number of times.
class ComWifi::PacketChannel : public Com::UploadChannel {
public:
    PacketChannel(ComWifi& link, const char* prefix) : m_link(link), m_prefix(prefix) {}

    // Each attempt waits until the socket is writable, sends the whole packet, waits until it is
    // readable, reads one reply line and compares it with the expected acknowledgement. resends
    // counts only this block's resends. m_stalls carries across blocks and is reset by any
    // successful send or acknowledgement.
    int send_block(const char* data, int length, int timeout, bool& close_file) override {
        // Example: for index 3, "N3 ok" is accepted, while "N3 error" or "N2 ok" makes the packet
        // go again.
        static const boost::regex ack("N(\\d+)\\s+(ok|error)");
        const ComTiming& timing = m_link.timing();
        ComWifi::build_packet(m_index, data, length, m_packet);
        int resends = 0;
        // Every early end below skips the closing request: the link is not fit for it.
        close_file = false;
        for (;;) {
            int rc = m_link.wait_socket(true, timing.upload_wait_ms, nullptr);
            if (rc == COM_DISCONNECTED)
                return rc;
            if (rc != COM_OK) {
                m_link.log_message(rc == COM_TIMEOUT ? "%s: wait send data timeout"
                                                     : "%s: select failed",
                                   m_prefix);
                // m_stalls values 0 to 2 each allow a rest and reconnect; the fourth stall since
                // the last success ends the upload.
                if (m_stalls > kMaxRetries)
                    return rc == COM_TIMEOUT ? COM_TIMEOUT : COM_UNKNOWN_ERROR;
                rc = rest_and_reconnect(timing.stall_pause_ms);
                if (rc != COM_OK)
                    return rc;
                ++m_stalls;
                continue;
            }

            if (!send_packet()) {
                const int error = errno;
                m_link.log_message("%s: %s, send size: %lld", m_prefix, strerror(error),
                                   m_delivered);
                // A reset or broken pipe reopens the link before any resend, and the new link
                // counts as one stall. A send that timed out only rests and resends on the same
                // link.
                if (error == ECONNRESET || error == EPIPE) {
                    m_link.note_link_closed();
                    rc = reconnect();
                    if (rc != COM_OK)
                        return rc;
                    m_stalls = 1;
                }
                if (resends <= kMaxRetries) {
                    rc = rest(timing.resend_pause_ms);
                    if (rc != COM_OK)
                        return rc;
                    send_again(resends);
                    continue;
                }
            } else {
                m_stalls = 0;
            }

            rc = m_link.wait_socket(false, timing.upload_wait_ms, nullptr);
            if (rc == COM_DISCONNECTED)
                return rc;
            if (rc == COM_TIMEOUT) {
                m_link.log_message("%s: wait for ack timeout", m_prefix);
                // resends is shared by every resend path. Counts 0 to 2 allow another send, so a
                // block goes out at most four times before this gives up.
                if (resends > kMaxRetries)
                    return COM_TIMEOUT;
                send_again(resends);
                continue;
            }
            // Any other wait failure rests, reopens the link and sends the packet again; this path
            // does not use up a resend.
            if (rc != COM_OK) {
                m_link.log_message("%s: select failed", m_prefix);
                rc = rest_and_reconnect(timing.stall_pause_ms);
                if (rc != COM_OK)
                    return rc;
                ++m_stalls;
                m_link.log_message("%s: send %d again", m_prefix, static_cast<int>(m_index));
                continue;
            }

            char line[reply_line_size];
            int n = 0;
            rc = m_link.read_line(line, n, timeout);
            if (rc == COM_UNKNOWN_ERROR && resends <= kMaxRetries) {
                // The printer reset or closed the link while the packet was on its
                // way: the same packet goes again on a new link.
                m_link.log_message("%s: recv data send ack failed", m_prefix);
                rc = reconnect();
                if (rc != COM_OK)
                    return rc;
                m_stalls = 1;
                rc = rest(timing.resend_pause_ms);
                if (rc != COM_OK)
                    return rc;
                send_again(resends);
                continue;
            }
            // Any other read failure, or an unknown error after the resends ran out, ends the
            // block with that code.
            if (rc != COM_OK) {
                m_link.log_message("%s: recv data send ack failed", m_prefix);
                return rc;
            }
            boost::cmatch match;
            // The index is compared as decimal text, so a reply for an earlier packet is never
            // taken for this one.
            if (boost::regex_search(line, match, ack) && match[2] == "ok" &&
                match[1].str() == std::to_string(m_index)) {
                m_stalls = 0;
                // Only an acknowledged packet advances the index and the delivered count and
                // allows the closing request.
                ++m_index;
                m_delivered += length;
                close_file = true;
                return COM_OK;
            }
            // An unmatched or error reply sends the packet again until the resends run out.
            if (resends > kMaxRetries)
                return COM_UNKNOWN_ERROR;
            send_again(resends);
        }
    }

private:
    // Logs that the packet goes again and uses up one resend; the caller's loop does the actual
    // sending.
    void send_again(int& resends) {
        m_link.log_message("%s: send %d again", m_prefix, static_cast<int>(m_index));
        ++resends;
    }

    // The whole packet in order, or false with errno set. A packet is never left
    // half sent: the printer would read the rest of it as a new header.
    bool send_packet() {
        Com::observe_io(LinkIo::write); // the first send goes before any wait
        int sent = 0;
        const Clock::time_point end =
            Clock::now() + std::chrono::milliseconds(m_link.timing().upload_wait_ms);
        // Keeps sending from the first unsent byte. The whole packet shares one upload_wait_ms
        // deadline, not one per call.
        while (sent < packet_size) {
            // MSG_NOSIGNAL turns a closed peer into EPIPE instead of a signal, and MSG_DONTWAIT
            // keeps each call from blocking on the otherwise blocking socket.
            const ssize_t n =
                ::send(m_link.socket_fd(), m_packet + sent, static_cast<size_t>(packet_size - sent),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0) {
                sent += static_cast<int>(n);
                continue;
            }
            // Only would-block and interrupted calls are waited out; any other error returns with
            // errno as send left it.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false;
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
            if (left <= 0 || m_link.wait_socket(true, left, nullptr) != COM_OK) {
                // ETIMEDOUT is not one of the errors that make send_block reopen the link.
                errno = ETIMEDOUT;
                return false;
            }
        }
        return true;
    }

    // Waits the time unless the upload is cancelled (15) or the link interrupted (10).
    int rest(int ms) {
        // Sleeps through pause in steps of at most 50 ms and checks for a cancel before each step,
        // so a cancel is noticed within one step.
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            if (m_link.upload_cancelled()) {
                m_link.log_message("%s: be canceled", m_prefix);
                return COM_CANCELED;
            }
            const long long left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0)
                return COM_OK;
            if (!m_link.pause(static_cast<int>(std::min<long long>(left, 50))))
                return COM_DISCONNECTED;
        }
    }

    // Reopens the link with the configured reconnect time; every failure becomes
    // COM_UNKNOWN_ERROR.
    int reconnect() {
        if (m_link.reconnect(m_link.timing().reconnect_ms) != COM_OK)
            return COM_UNKNOWN_ERROR;
        return COM_OK;
    }

    // The reconnect runs only after the full rest; a cancel or interrupt during the rest is
    // returned instead.
    int rest_and_reconnect(int ms) {
        const int rc = rest(ms);
        return rc != COM_OK ? rc : reconnect();
    }

    ComWifi& m_link;
    const char* m_prefix;
    // Index of the next packet; it starts at 0 for each upload because com_send_file_v1 makes a
    // new channel each time.
    unsigned int m_index = 0;
    int m_stalls = 0;
    // Bytes acknowledged so far, used only in log lines.
    long long m_delivered = 0;
    // One packet buffer, reused for every block and every resend of it.
    char m_packet[packet_size];
};

// Only stores the address and port; no socket is opened here.
ComWifi::ComWifi(const std::string& address, unsigned short port, const std::string& log_folder,
                 bool log_flag)
    : ComSocket(log_folder, log_flag), m_address(address), m_port(port) {}

ComWifi::~ComWifi() = default;

namespace {

// What a failed connect's error number tells the user.
ComWifi::LinkOpen link_open_of(int error) {
    // Example: ECONNREFUSED gives refused, ENETUNREACH gives no_answer, and any other number,
    // including 0, gives failed.
    switch (error) {
    case ECONNREFUSED:
        return ComWifi::LinkOpen::refused;
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case EHOSTDOWN:
    case ENETDOWN:
        return ComWifi::LinkOpen::no_answer;
    default:
        return ComWifi::LinkOpen::failed;
    }
}

} // namespace

// m_linkOpen starts as failed so every early return leaves a reason. fd is set only on full
// success, and every failure after the socket exists closes it through fail.
int ComWifi::open_link(int timeout, int& fd) {
    const char* prefix = "connect: ";
    fd = -1;
    m_linkOpen = LinkOpen::failed;
    struct sockaddr_in peer;
    memset(&peer, 0, sizeof peer);
    peer.sin_family = AF_INET;
    peer.sin_port = htons(m_port);
    // Only a dotted IPv4 literal is accepted; a host name is not resolved and ends as bad_address.
    if (inet_pton(AF_INET, m_address.c_str(), &peer.sin_addr) != 1) {
        log_message("%s: connect failed", prefix);
        m_linkOpen = LinkOpen::bad_address;
        return COM_UNKNOWN_ERROR;
    }
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return COM_CONNECT_FAILURE;
    auto fail = [&](int code) {
        ::close(s);
        return code;
    };
    // Non-blocking, so wait_ready can bound the connect by the time-out and notice an interrupt.
    if (!setBlocking(s, false))
        return fail(COM_CONNECT_FAILURE);
    // An immediate success skips the wait; EINPROGRESS means the connect goes on in the
    // background.
    if (::connect(s, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        if (errno != EINPROGRESS) {
            m_linkOpen = link_open_of(errno);
            log_message("%s: connect failed", prefix);
            return fail(COM_UNKNOWN_ERROR);
        }
        const int rc = wait_ready(s, true, timeout);
        if (rc == COM_TIMEOUT) {
            m_linkOpen = LinkOpen::no_answer;
            log_message("%s: connect timeout", prefix);
            return fail(COM_TIMEOUT);
        }
        if (rc == COM_DISCONNECTED) {
            log_message("%s: interrupted", prefix);
            return fail(COM_DISCONNECTED);
        }
        if (rc != COM_OK) {
            log_message("%s: connect failed", prefix);
            return fail(COM_UNKNOWN_ERROR);
        }
        int error = 0;
        socklen_t size = sizeof error;
        // Writability only says the connect ended, while SO_ERROR tells whether it worked. Any
        // error here, even a refusal, returns COM_TIMEOUT, while m_linkOpen keeps the real reason.
        if (getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            m_linkOpen = link_open_of(error);
            log_message("%s: getsockopt get error: %d", prefix, error);
            return fail(COM_TIMEOUT);
        }
    }
    const int one = 1;
    const int buffer = kSendBuffer;
    // Back to blocking for the rest of the link, with small writes sent at once and an 8192-byte
    // send buffer; any failure closes the socket.
    if (!setBlocking(s, true) || setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0 ||
        setsockopt(s, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer) != 0)
        return fail(COM_CONNECT_FAILURE);
    fd = s;
    m_linkOpen = LinkOpen::opened;
    return COM_OK;
}

int ComWifi::com_send_file(const std::string& local_path, const std::string& printer_name,
                           progress_callback callback, void* user, int percent_range,
                           const std::string& m29_argument, int timeout) {
    std::string version;
    get_proto_version(version);
    // A version whose Atof value is below 2.0 takes the packet upload; any other takes the
    // base-class upload.
    if (Atof(version.c_str()) < 2.0f)
        return com_send_file_v1(local_path, printer_name, callback, user, percent_range,
                                m29_argument, timeout);
    return com_send_file_v2(local_path, printer_name, callback, user, percent_range, timeout);
}

int ComWifi::com_send_file_v1(const std::string& local_path, const std::string& printer_name,
                              progress_callback callback, void* user, int percent_range,
                              const std::string& m29_argument, int timeout) {
    static const char prefix[] = "com_send_file v1.0: ";
    PacketChannel channel(*this, prefix);
    UploadRules rules;
    rules.log_prefix = prefix;
    // Example: a 5000 ms time-out waits 5000 ms after M29, or 9000 ms when the upload was
    // cancelled.
    rules.m29_wait = timeout;
    rules.m29_wait_cancelled = timeout + 4000;
    rules.send_m29_argument = true;
    rules.closing_failure_first = false;
    return upload(rules, channel, local_path, printer_name, callback, user, percent_range,
                  m29_argument, timeout);
}

int ComWifi::com_send_file_v2(const std::string& local_path, const std::string& printer_name,
                              progress_callback callback, void* user, int percent_range,
                              int timeout) {
    // The caller's M29 argument is not passed on; this path always hands the base class an empty
    // one.
    return ComSocket::com_send_file(local_path, printer_name, callback, user, percent_range,
                                    std::string(), timeout);
}

} // namespace com
