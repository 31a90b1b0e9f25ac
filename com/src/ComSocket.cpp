#include "com/src/ComSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace com {

namespace {

// MSG_NOSIGNAL: a printer that went away yields an error, never SIGPIPE.
constexpr int kSendFlags = MSG_NOSIGNAL;
constexpr int kControlWait = 1000;

// Waits for room to send in a row, each of the link's upload wait, in which
// the printer took nothing before a stream upload gives up on it. A printer
// that reads slowly lets its receive window open only now and then, seconds
// apart, so the socket may stay full for a whole wait while it still reads.
constexpr int kIdleWaits = 3;

bool isClosedError(int error) {
    return error == EPIPE || error == ECONNRESET || error == ENOTCONN;
}

// Whether the socket is a network one, whose send queue tells what the peer
// has acknowledged. A local socket pair counts its queue otherwise.
bool isNetworkSocket(int fd) {
    int domain = 0;
    socklen_t size = sizeof domain;
    return getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) == 0 &&
           (domain == AF_INET || domain == AF_INET6);
}

} // namespace

// Uploads as a plain stream: a block counts as sent once the socket took it,
// and the printer has taken what its end acknowledged.
class ComSocket::StreamChannel : public Com::UploadChannel {
public:
    StreamChannel(ComSocket& link, const char* prefix)
        : m_link(link), m_prefix(prefix), m_measured(isNetworkSocket(link.m_socket)) {}

    int send_block(const char* data, int length, int /*timeout*/, bool& close_file) override {
        const int wait = m_link.timing().upload_wait_ms;
        int sent = 0;
        int idle = 0;
        while (sent < length) {
            const long long before = untaken();
            const int rc = m_link.wait_socket(true, wait, nullptr);
            if (rc == COM_TIMEOUT) {
                if (untaken() < before) {
                    idle = 0;
                    continue;
                }
                if (++idle < kIdleWaits)
                    continue;
                m_link.log_message("%s: select timeout", m_prefix);
                m_link.log_message("%s: the printer took nothing for %d s", m_prefix,
                                   idle * wait / 1000);
                m_link.note_upload_stalled(idle * wait);
                close_file = false;
                return rc;
            }
            if (rc != COM_OK) {
                m_link.log_message("%s: select failed", m_prefix);
                close_file = false;
                return rc;
            }
            const ssize_t n = ::send(m_link.m_socket, data + sent,
                                     static_cast<size_t>(length - sent), kSendFlags | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                    continue;
                if (isClosedError(errno))
                    m_link.note_link_closed();
                m_link.log_message("%s: %s, send size: %lld", m_prefix, strerror(errno),
                                   m_delivered);
                close_file = false;
                return COM_UNKNOWN_ERROR;
            }
            sent += static_cast<int>(n);
            idle = 0;
        }
        m_delivered += length;
        return COM_OK;
    }

    // The bytes still in the send queue: not yet acknowledged by the printer.
    long long untaken() override {
        int queued = 0;
        if (!m_measured || ioctl(m_link.m_socket, SIOCOUTQ, &queued) != 0)
            return 0;
        return std::max(queued, 0);
    }

    // The printer's advertised receive window. Its end takes a small job
    // whole into its buffer and then reads it at its own pace; the window
    // opening again is then the only sign that it still reads.
    long long room() override {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (!m_measured || getsockopt(m_link.m_socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
            size < offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd)
            return -1;
        return info.tcpi_snd_wnd;
    }

    int wait_reply(int timeout) override { return m_link.wait_socket(false, timeout, nullptr); }

private:
    ComSocket& m_link;
    const char* m_prefix;
    const bool m_measured;
    long long m_delivered = 0;
};

ComSocket::ComSocket(LinkOpener opener, void* user, const std::string& log_folder, bool log_flag)
    : Com(log_folder, log_flag), m_opener(opener), m_user(user) {}

ComSocket::ComSocket(const std::string& log_folder, bool log_flag) : Com(log_folder, log_flag) {}

ComSocket::~ComSocket() {
    // Giving control back logs; a log that can no longer be written must not end
    // the program from a destructor.
    try {
        disconnect();
    } catch (...) {
        close_socket();
    }
}

int ComSocket::open_link(int timeout, int& fd) {
    if (!m_opener)
        return COM_CONNECT_FAILURE;
    return m_opener(timeout, fd, m_user);
}

int ComSocket::open_socket(int timeout) {
    int fd = -1;
    observe_io(LinkIo::open);
    const int rc = open_link(timeout, fd);
    if (rc != COM_OK)
        return rc;
    if (fd < 0)
        return COM_CONNECT_FAILURE;
    m_socket = fd;
    reset_receive_buffer();
    note_link_opened();
    return COM_OK;
}

void ComSocket::close_socket() {
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    reset_receive_buffer();
}

int ComSocket::connect(int timeout, bool handshake, bool reconnect_check) {
    static const char prefix[] = "connect: ";
    log_message("%s: start connect", prefix);
    // A second connect must not leak the first link.
    if (m_socket >= 0)
        disconnect();
    clear_interrupt();
    int rc = open_socket(timeout);
    if (rc != COM_OK)
        return rc;

    if (handshake) {
        static const char request[] = "~M601 S1\r\n";
        if (write_request(request, kControlWait) != COM_OK)
            log_message("%s: send %s failed", prefix, request);
        rc = read_control_replies(true, false, kControlWait);
        if (rc != COM_OK) {
            close_socket();
            return rc == COM_OCCUPIED ? COM_OCCUPIED : COM_COMMAND_FAILURE;
        }
    }

    std::string type, name, firmware, serial, mac;
    float x = 0, y = 0, z = 0;
    int tools = 0;
    rc = get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, timeout);
    if (rc != COM_OK) {
        log_message("%s: recv machine info failed", prefix);
        close_socket();
        return rc;
    }
    if (reconnect_check &&
        (type != m_machineType || serial != m_serialNumber || mac != m_macAddress)) {
        log_message("%s: reconnectCheck failed", prefix);
        close_socket();
        return COM_UNKNOWN_ERROR;
    }
    m_machineType = type;
    m_serialNumber = serial;
    m_macAddress = mac;
    return COM_OK;
}

int ComSocket::reconnect(int timeout) {
    log_message("%s: connect again", "reconnect: ");
    close_socket();
    clear_interrupt();
    return open_socket(timeout);
}

int ComSocket::disconnect() {
    if (m_socket < 0)
        return COM_OK;
    const int rc = release_control(false);
    close_socket();
    return rc;
}

int ComSocket::get_com_stat() {
    return m_socket < 0 ? 1 : 0;
}

int ComSocket::wait_socket(bool write, int timeout, const char* prefix) {
    const int rc = wait_ready(m_socket, write, timeout);
    if (prefix && rc == COM_DISCONNECTED)
        log_message("%s: interrupted", prefix);
    else if (prefix && rc == COM_TIMEOUT)
        log_message("%s: timeout", prefix);
    else if (prefix && rc != COM_OK)
        log_message("%s: selecet socket failure", prefix);
    return rc;
}

int ComSocket::com_write(const char* data, int length, int& bytes_written, int timeout) {
    static const char prefix[] = "com_write: ";
    bytes_written = 0;
    if (m_socket < 0) {
        log_message("%s: invalid socket", prefix);
        return COM_UNKNOWN_ERROR;
    }
    int sent = 0;
    while (sent < length) {
        const int rc = wait_socket(true, timeout, prefix);
        if (rc != COM_OK)
            return rc;
        const ssize_t n = ::send(m_socket, data + sent, static_cast<size_t>(length - sent),
                                 kSendFlags | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            if (isClosedError(errno))
                note_link_closed();
            log_message("%s: send failure", prefix);
            return COM_UNKNOWN_ERROR;
        }
        log_bytes(prefix, data + sent, static_cast<int>(n));
        sent += static_cast<int>(n);
    }
    bytes_written = sent;
    return COM_OK;
}

int ComSocket::receive_transfer(char* dst, int capacity, int& received, int timeout,
                                const char* prefix) {
    received = 0;
    if (m_socket < 0) {
        log_message("%s: invalid socket", prefix);
        return COM_UNKNOWN_ERROR;
    }
    for (;;) {
        const int rc = wait_socket(false, timeout, prefix);
        if (rc != COM_OK)
            return rc;
        const ssize_t n = ::recv(m_socket, dst, static_cast<size_t>(capacity), MSG_DONTWAIT);
        if (n > 0) {
            received = static_cast<int>(n);
            return COM_OK;
        }
        if (n == 0) {
            // The printer closed the link: a failure, not an empty reply.
            note_link_closed();
            log_message("%s: connection closed by printer", prefix);
            return COM_UNKNOWN_ERROR;
        }
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            if (isClosedError(errno))
                note_link_closed();
            log_message("%s: recv failure", prefix);
            return COM_UNKNOWN_ERROR;
        }
    }
}

int ComSocket::com_read(char* buffer, int length, int& bytes_read, int timeout) {
    static const char prefix[] = "com_read: ";
    bytes_read = 0;
    if (m_socket < 0) {
        log_message("%s: invalid socket", prefix);
        return COM_UNKNOWN_ERROR;
    }
    if (length <= 0)
        return COM_OK;
    // Binary data that came with the last reply line is already buffered.
    bytes_read = take_buffered(buffer, length);
    while (bytes_read < length) {
        int got = 0;
        const int rc =
            receive_transfer(buffer + bytes_read, length - bytes_read, got, timeout, prefix);
        if (rc != COM_OK) {
            if (rc != COM_TIMEOUT)
                bytes_read = 0;
            return rc;
        }
        bytes_read += got;
    }
    return COM_OK;
}

int ComSocket::com_clear_buffer(int timeout) {
    static const char prefix[] = "com_clear_buffer: ";
    reset_receive_buffer();
    if (m_socket < 0)
        return COM_UNKNOWN_ERROR;
    const int rc = wait_socket(false, timeout, prefix);
    if (rc != COM_OK)
        return rc;
    char junk[4096];
    const ssize_t n = ::recv(m_socket, junk, sizeof junk, MSG_DONTWAIT);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return COM_OK;
        log_message("%s: recv failure", prefix);
        return COM_UNKNOWN_ERROR;
    }
    log_bytes(prefix, junk, static_cast<int>(n));
    return COM_OK;
}

int ComSocket::com_send_file(const std::string& local_path, const std::string& printer_name,
                             progress_callback callback, void* user, int percent_range,
                             const std::string& m29_argument, int timeout) {
    static const char prefix[] = "com_send_file v2: ";
    StreamChannel channel(*this, prefix);
    UploadRules rules;
    rules.log_prefix = prefix;
    rules.m29_wait = timeout;
    rules.m29_wait_cancelled = timeout + 4000;
    rules.send_m29_argument = false;
    rules.closing_failure_first = false;
    return upload(rules, channel, local_path, printer_name, callback, user, percent_range,
                  m29_argument, timeout);
}

int ComSocket::get_file_list(std::vector<std::string>& names, int timeout) {
    return read_file_list(names, timeout);
}

int ComSocket::get_file_info(const std::string& name, std::vector<unsigned char>& image,
                             int timeout) {
    return read_file_info(name, image, timeout);
}

} // namespace com
