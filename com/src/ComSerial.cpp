/*
 * Drives a controller board over a serial device as a Com transport. connect opens and configures
 * the line and can optionally run a control handshake. com_write, com_read, receive_transfer and
 * com_clear_buffer then share the one descriptor m_fd, each waiting for readiness through
 * wait_device before touching it. close_device is the single teardown, used by disconnect, the
 * destructor and failed handshakes, and it also resets the receive buffer. File operations have no
 * meaning on this link and return success with empty results.
 */
#include "com/src/ComSerial.h"

#include "qxmesh/src/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace com {

namespace {

using Clock = std::chrono::steady_clock;

// The board's line: 8 data bits, no parity, one stop bit, hardware flow control,
// modem lines ignored, and raw input and output so that neither the CR of a
// reply nor a binary packet is changed, echoed or taken as flow control.
bool configure(int fd, const char* path) {
    struct termios settings;
    if (tcgetattr(fd, &settings) != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "get com dev: %s attr failed: %s\n", path,
                      strerror(errno));
        return false;
    }
    cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
    settings.c_cflag |= CS8 | CREAD | HUPCL | CLOCAL | CRTSCTS;
    // The read waits for the first byte, then returns once the line is quiet for one second (VTIME
    // counts tenths).
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 10;
    if (cfsetispeed(&settings, B115200) != 0 || cfsetospeed(&settings, B115200) != 0 ||
        tcsetattr(fd, TCSANOW, &settings) != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "set com dev: %s attr failed: %s\n", path,
                      strerror(errno));
        return false;
    }
    return true;
}

} // namespace

ComSerial::ComSerial(const std::string& device_path, const std::string& log_folder, bool log_flag)
    : Com(log_folder, log_flag), m_path(device_path) {}

ComSerial::~ComSerial() {
    close_device();
}

void ComSerial::close_device() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    reset_receive_buffer();
}

int ComSerial::connect(int timeout, bool handshake, bool /*reconnect_check*/) {
    // An open device is reused as it is, without a new handshake.
    if (m_fd >= 0)
        return COM_OK;
    clear_interrupt();
    const char* path = m_path.c_str();
    qxmesh::logText("com dev: %s\n", path);
    observe_io(LinkIo::open);
    // Opened non-blocking so that opening does not wait on modem lines. Blocking mode is restored
    // after CLOCAL is set, and both com_read and the VMIN/VTIME setting rely on it.
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "open com dev: %s failed: %s\n", path,
                      strerror(errno));
        return COM_CONNECT_FAILURE;
    }
    qxmesh::logText("open com: %s success\n", path);
    if (!configure(fd, path)) {
        ::close(fd);
        return COM_CONNECT_FAILURE;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "fcntl F_GETFL failed: %s\n", strerror(errno));
        ::close(fd);
        return COM_CONNECT_FAILURE;
    }
    if (fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "fcntl F_SETFL failed: %s\n", strerror(errno));
        ::close(fd);
        return COM_CONNECT_FAILURE;
    }
    m_fd = fd;
    // Drops any bytes buffered from an earlier connection before the handshake reads replies.
    reset_receive_buffer();
    if (!handshake)
        return COM_OK;

    if (write_request("~M601 S0\r\n", timeout) != COM_OK) {
        close_device();
        return COM_CONNECT_FAILURE;
    }
    const int rc = read_control_replies(false, false, timeout);
    if (rc != COM_OK) {
        close_device();
        // Occupation by another client is passed through. Every other reply failure becomes a
        // command failure, and the device is closed either way.
        return rc == COM_OCCUPIED ? COM_OCCUPIED : COM_COMMAND_FAILURE;
    }
    return COM_OK;
}

int ComSerial::disconnect() {
    close_device();
    return COM_OK;
}

int ComSerial::get_com_stat() {
    // 0 while the device is open, 1 otherwise.
    return m_fd < 0 ? 1 : 0;
}

int ComSerial::wait_device(bool write, int timeout, const char* prefix) {
    const int rc = wait_ready(m_fd, write, timeout);
    if (rc == COM_DISCONNECTED)
        log_message("%s: interrupted", prefix);
    else if (rc == COM_TIMEOUT)
        log_message("%s: timeout", prefix);
    else if (rc != COM_OK)
        log_message("%s: selecet com failed: %s", prefix, strerror(errno));
    return rc;
}

int ComSerial::com_write(const char* data, int length, int& bytes_written, int timeout) {
    static const char prefix[] = "com_write: ";
    bytes_written = 0;
    if (m_fd < 0) {
        log_message("%s: com is not opened", prefix);
        return COM_UNKNOWN_ERROR;
    }
    int sent = 0;
    // Each chunk waits with the full timeout, so a slow device can take several timeouts in total.
    // On failure bytes_written stays 0 even if some bytes went out.
    while (sent < length) {
        const int rc = wait_device(true, timeout, prefix);
        if (rc != COM_OK)
            return rc;
        const ssize_t n = ::write(m_fd, data + sent, static_cast<size_t>(length - sent));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            log_message("%s: write com failed: %s", prefix, strerror(errno));
            return COM_UNKNOWN_ERROR;
        }
        log_bytes(prefix, data + sent, static_cast<int>(n));
        sent += static_cast<int>(n);
    }
    bytes_written = sent;
    return COM_OK;
}

int ComSerial::receive_transfer(char* dst, int capacity, int& received, int timeout,
                                const char* prefix) {
    received = 0;
    if (m_fd < 0) {
        log_message("%s: invalid socket", prefix);
        return COM_UNKNOWN_ERROR;
    }
    for (;;) {
        const int rc = wait_device(false, timeout, prefix);
        if (rc != COM_OK)
            return rc;
        // Returns whatever the first successful read delivers, which may be fewer than capacity,
        // unlike com_read.
        const ssize_t n = ::read(m_fd, dst, static_cast<size_t>(capacity));
        if (n > 0) {
            received = static_cast<int>(n);
            return COM_OK;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A device that went away reads as an error or as its end.
        log_message("%s: recv failure", prefix);
        return COM_UNKNOWN_ERROR;
    }
}

int ComSerial::com_read(char* buffer, int length, int& bytes_read, int timeout) {
    static const char prefix[] = "com_read: ";
    bytes_read = 0;
    if (m_fd < 0) {
        log_message("%s: com is not opened", prefix);
        return COM_UNKNOWN_ERROR;
    }
    if (length <= 0)
        return COM_OK;
    // Without a timeout the blocking read waits for the first byte itself, governed by VMIN and
    // VTIME.
    if (timeout > 0) {
        const int rc = wait_device(false, timeout, prefix);
        if (rc != COM_OK)
            return rc;
    } else {
        observe_io(LinkIo::read); // the read below is the wait
    }
    ssize_t n;
    do {
        n = ::read(m_fd, buffer, static_cast<size_t>(length));
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        log_message("%s: read com failed: %s", prefix, strerror(errno));
        return COM_UNKNOWN_ERROR;
    }
    if (n == 0) {
        log_message("%s: timeout", prefix);
        return COM_TIMEOUT;
    }
    bytes_read = static_cast<int>(n);
    log_bytes(prefix, buffer, bytes_read);
    // The contract of com_read: success only when every byte asked for came.
    return bytes_read == length ? COM_OK : COM_TIMEOUT;
}

int ComSerial::com_clear_buffer(int timeout) {
    static const char prefix[] = "com_clear_buffer: ";
    reset_receive_buffer();
    if (m_fd < 0)
        return COM_UNKNOWN_ERROR;
    // A board that never stops talking must not hold the caller forever.
    const Clock::time_point end =
        Clock::now() + std::chrono::milliseconds(static_cast<long long>(timeout) * clear_rounds);
    char junk[4096];
    // The loop ends only through a non-OK result. A line that goes quiet returns wait_device's
    // result, and one that keeps sending past the deadline returns COM_TIMEOUT.
    for (;;) {
        const int rc = wait_device(false, timeout, prefix);
        if (rc != COM_OK)
            return rc;
        const ssize_t n = ::read(m_fd, junk, sizeof junk);
        if (n < 0 && errno != EINTR && errno != EAGAIN) {
            log_message("%s: read failure", prefix);
            return COM_UNKNOWN_ERROR;
        }
        if (n == 0) {
            log_message("%s: read failure", prefix);
            return COM_UNKNOWN_ERROR;
        }
        if (timeout > 0 && Clock::now() >= end) {
            log_message("%s: device keeps sending", prefix);
            return COM_TIMEOUT;
        }
    }
}

int ComSerial::com_send_file(const std::string&, const std::string&, progress_callback, void*, int,
                             const std::string&, int) {
    // The serial link has no file store, so these three report success and change nothing beyond
    // emptying the outputs.
    return COM_OK;
}

int ComSerial::get_file_list(std::vector<std::string>& names, int) {
    names.clear();
    return COM_OK;
}

int ComSerial::get_file_info(const std::string&, std::vector<unsigned char>& image, int) {
    image.clear();
    return COM_OK;
}

} // namespace com
