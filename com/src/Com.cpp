/*
 * Client side of a printer link: an eventfd wakes every blocking wait, a receive buffer is cut
 * into lines, a timestamped log file records traffic, and upload cancel tokens sit under m_shared.
 * Requests go out through write_request; replies come back through read_line, which takes whole
 * lines from com_readline, and com_readline fills the buffer through receive_transfer. A reply
 * given up on after a time-out is dropped by the next write_request, and read_line then skips
 * lines until that request's acknowledgement. expect_line, read_control_replies and
 * release_control check the fixed three-line replies.
 */
#include "com/src/Com.h"

#include "com/src/ComText.h"
#include "com/src/Crc.h"
#include "com/src/FileHandle.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace com {

namespace {

// One day in seconds: libcom logs older than this are deleted by the constructor.
constexpr int kLogMaxAge = 86400;
constexpr int kLogLineStart = 8192;
// Milliseconds allowed for the request and for each reply line of release_control.
constexpr int kControlWait = 1000;

std::string localTime(const char* format) {
    char text[64];
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    // strftime returns 0 when the text does not fit 64 bytes, which gives an empty string.
    const size_t n = strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

// Waits until fd has the events or `wake` is readable, for at most `timeout`
// ms (less than 0: without limit), resuming after signals: 0, 9 after the
// time-out, 10 when woken, 1 on error (errno kept).
int waitWithWake(int fd, short events, int wake, int timeout) {
    struct pollfd pfd[2] = {{fd, events, 0}, {wake, POLLIN, 0}};
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        int wait = -1;
        if (timeout >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            // A deadline already passed becomes 0, so poll checks once instead of waiting without
            // limit.
            wait = static_cast<int>(std::max<long long>(left.count(), 0));
        }
        const int n = ::poll(pfd, 2, wait);
        // The wake-up has priority: when both descriptors are ready, the link's readiness is not
        // reported.
        if (n > 0)
            return pfd[1].revents != 0 ? COM_DISCONNECTED : COM_OK;
        if (n == 0)
            return COM_TIMEOUT;
        if (errno != EINTR)
            return COM_UNKNOWN_ERROR;
    }
}

} // namespace

Com::Com(const std::string& log_folder, bool log_flag)
    : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_buf(new char[4096]),
      m_logFolder(log_folder), m_logFlag(log_flag) {
    if (m_wake < 0)
        throw std::runtime_error("create wake-up descriptor failure");
    // Old logs are removed even when this object does not log itself.
    clear_log(m_logFolder, kLogMaxAge);
    if (m_logFlag) {
        m_logLine.resize(kLogLineStart);
        // The name has a resolution of one second, for example "libcom-<date>_<hh-mm-ss>.log".
        m_logPath = m_logFolder + "/libcom-" + localTime("%F_%H-%M-%S") + ".log";
        // Appending: connections opened in the same second share the name and
        // must not overwrite each other's lines.
        m_log.reset(new FileHandle(m_logPath, false, true, true));
        if (!m_log->open())
            throw std::runtime_error("open log file failure");
    }
}

Com::~Com() {
    ::close(m_wake);
}

void Com::interrupt() {
    // The eventfd counter only grows, so it stays readable and every later wait through
    // waitWithWake returns COM_DISCONNECTED until clear_interrupt reads it.
    const uint64_t one = 1;
    // Only a counter at its maximum refuses the write, and then it is readable already.
    while (::write(m_wake, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Com::clear_interrupt() {
    uint64_t count = 0;
    // The descriptor is non-blocking, so reading a counter of zero fails with EAGAIN instead of
    // blocking, and the call returns.
    while (::read(m_wake, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

int Com::wait_ready(int fd, bool write, int timeout) {
    observe_io(write ? LinkIo::write : LinkIo::read);
    // A timeout of 0 or less waits without limit here.
    return waitWithWake(fd, write ? POLLOUT : POLLIN, m_wake, timeout > 0 ? timeout : -1);
}

bool Com::pause(int ms) {
    // A descriptor of -1 is skipped by poll: only the wake-up ends the wait early.
    return waitWithWake(-1, 0, m_wake, std::max(ms, 0)) != COM_DISCONNECTED;
}

const char* Com::error_str(int code) {
    // Only codes 0 to 16 index com_error_str; any other code gives nullptr.
    if (code < 0 || code > 16)
        return nullptr;
    return com_error_str[code];
}

void Com::get_proto_version(std::string& version) const {
    std::lock_guard<std::mutex> lock(m_shared);
    version = m_version;
}

void Com::set_proto_version(const std::string& version) {
    std::lock_guard<std::mutex> lock(m_shared);
    m_version = version;
}

int Com::abort_start_print() {
    std::lock_guard<std::mutex> lock(m_shared);
    // A cancel while no upload runs goes to the token the next begin_upload adopts, so it is not
    // lost between calls.
    if (m_uploading)
        m_activeToken.cancel();
    else
        m_nextToken.cancel();
    return 0;
}

void Com::set_cancel_token(const CancelToken& token) {
    std::lock_guard<std::mutex> lock(m_shared);
    m_nextToken = token;
}

CancelToken Com::begin_upload() {
    std::lock_guard<std::mutex> lock(m_shared);
    m_activeToken = m_nextToken;
    // A fresh pending token means a cancel aimed at this upload cannot reach the next one.
    m_nextToken = CancelToken();
    m_uploading = true;
    return m_activeToken;
}

bool Com::upload_cancelled() const {
    std::lock_guard<std::mutex> lock(m_shared);
    // A token cancelled after end_upload is not reported.
    return m_uploading && m_activeToken.cancelled();
}

void Com::end_upload() {
    std::lock_guard<std::mutex> lock(m_shared);
    m_uploading = false;
}

// --- log ---

void Com::com_log(const char* text) {
    if (m_log && text)
        write_log_line(text, strlen(text));
}

void Com::log_bytes(const char* prefix, const char* data, int length) {
    if (!m_log)
        return;
    std::string text(prefix);
    if (data && length > 0)
        text.append(data, static_cast<size_t>(length));
    write_log_line(text.data(), text.size());
}

void Com::log_message(const char* format, ...) {
    if (!m_log)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length it wanted, so longer messages are cut to 1023 characters.
    const int n = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n > 0)
        write_log_line(text, std::min(static_cast<size_t>(n), sizeof text - 1));
}

void Com::write_log_line(const char* text, size_t length) {
    const std::string stamp = localTime("%F_%T");
    // Room for the stamp, ": ", the text and the newline, with slack.
    const size_t need = stamp.size() + length + 8;
    if (need > m_logLine.size())
        m_logLine.resize((length + stamp.size() + 4104) / 4096 * 4096);
    char* line = m_logLine.data();
    size_t n = 0;
    memcpy(line, stamp.data(), stamp.size());
    n += stamp.size();
    line[n++] = ':';
    line[n++] = ' ';
    memcpy(line + n, text, length);
    n += length;
    line[n++] = '\n';
    int written = 0;
    // Any failed or short write throws out of the logging call, whatever the actual cause.
    if (!m_log->write_data(line, static_cast<int>(n), written) || written != static_cast<int>(n))
        throw std::runtime_error("It's not enough disk space");
}

int Com::clear_log(const std::string& folder, int max_age_seconds) {
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    const time_t oldest = time(nullptr) - max_age_seconds;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const size_t ext = name.find(".log");
        // The first ".log" found must end the name, and the name must start with "libcom".
        if (name.compare(0, 6, "libcom") != 0 || ext == std::string::npos || ext + 4 != name.size())
            continue;
        const std::string path = folder + "/" + name;
        struct stat st;
        // lstat: a link named like a log is not ours to follow.
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Only regular files last modified before now minus the maximum age are unlinked.
        if (st.st_mtime < oldest)
            unlink(path.c_str());
    }
    closedir(dir);
    return 0;
}

// --- CRC ---

unsigned int Com::crc32(const char* data, int length) const {
    // Null data or a length of 0 or less gives 0 without hashing.
    if (!data || length <= 0)
        return 0;
    return com::crc32(data, static_cast<size_t>(length));
}

bool Com::check_crc32(const std::string& path, unsigned int& crc) const {
    // Reads in 4096-byte blocks chained through crc32_update from 0; crc is written only when the
    // whole file was read.
    FileHandle file(path, true, false);
    if (!file.open())
        return false;
    char block[4096];
    uint32_t value = 0;
    for (;;) {
        int n = 0;
        if (!file.read_data(block, sizeof block, n))
            return false;
        if (n == 0)
            break;
        value = crc32_update(value, block, static_cast<size_t>(n));
    }
    crc = value;
    return true;
}

// --- receive buffer and line reader ---

void Com::reset_receive_buffer() {
    m_pos = m_count = 0;
}

int Com::take_buffered(char* dst, int length) {
    // Returns the count copied, 0 when length is 0 or less or nothing is buffered; emptying the
    // buffer resets both indexes.
    const unsigned int avail = m_count - m_pos;
    const unsigned int n = length > 0 ? std::min(avail, static_cast<unsigned int>(length)) : 0;
    if (n > 0) {
        memcpy(dst, m_buf.get() + m_pos, n);
        m_pos += n;
        if (m_pos == m_count)
            reset_receive_buffer();
    }
    return static_cast<int>(n);
}

int Com::com_readline(char* buffer, int size, int& length, int timeout) {
    static const char prefix[] = "com_readline: ";
    length = 0;
    // Returns one line without its LF or a CR just before it. length is set even when the line
    // does not fit.
    if (!buffer || size <= 0)
        return COM_INVALID_ARGS;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    if (m_count == 0) {
        int got = 0;
        const int rc =
            receive_transfer(m_buf.get(), static_cast<int>(m_bufCap), got, timeout, prefix);
        if (rc != COM_OK)
            return rc;
        // A first read of no bytes yields an empty line with COM_OK, while a read of no bytes
        // inside a line below is an error.
        if (got == 0) {
            buffer[0] = '\0';
            return COM_OK;
        }
        log_bytes(prefix, m_buf.get(), got);
        m_pos = 0;
        m_count = static_cast<unsigned int>(got);
    }
    for (;;) {
        char* start = m_buf.get() + m_pos;
        const unsigned int avail = m_count - m_pos;
        const char* lf = static_cast<const char*>(memchr(start, '\n', avail));
        if (lf) {
            const int k = static_cast<int>(lf - start);
            int len = k;
            // For "ok\r\n" k is 3 and len is 2.
            if (len > 0 && start[len - 1] == '\r')
                --len;
            length = len;
            // The line needs room for its terminator. m_pos is not advanced, so the overlong line
            // stays at the front of the buffer.
            if (len >= size) {
                log_message("%s: receive buf too small", prefix);
                return COM_BUFFER_TOO_SMALL;
            }
            memcpy(buffer, start, static_cast<size_t>(len));
            buffer[len] = '\0';
            m_pos += static_cast<unsigned int>(k) + 1;
            if (m_pos == m_count)
                reset_receive_buffer();
            return COM_OK;
        }
        // No line end yet: keep the partial line at the front and read after it.
        if (m_pos > 0) {
            memmove(m_buf.get(), start, avail);
            m_pos = 0;
            m_count = avail;
        }
        if (m_count == m_bufCap) {
            // A line that cannot end inside the buffer can never be returned.
            log_message("%s: line longer than the receive buffer", prefix);
            reset_receive_buffer();
            return COM_BUFFER_TOO_SMALL;
        }
        // The time-out bounds the line as a whole: a printer trickling a byte now
        // and then must not hold a command for longer than it allows.
        int wait = timeout;
        // A timeout of 0 or less is passed unchanged to every read of the line.
        if (timeout > 0) {
            wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        deadline - std::chrono::steady_clock::now())
                                        .count());
            if (wait <= 0) {
                log_message("%s: timeout", prefix);
                return COM_TIMEOUT;
            }
        }
        int got = 0;
        const int rc = receive_transfer(m_buf.get() + m_count, static_cast<int>(m_bufCap - m_count),
                                        got, wait, prefix);
        if (rc != COM_OK)
            return rc;
        if (got == 0) {
            log_message("%s: link ended inside a line", prefix);
            reset_receive_buffer();
            return COM_UNKNOWN_ERROR;
        }
        log_bytes(prefix, m_buf.get() + m_count, got);
        m_count += static_cast<unsigned int>(got);
    }
}

// --- text protocol helpers ---

namespace {

// A test's observer of the links: set and removed from any thread. While none
// is set a call costs one atomic load; the observer runs under the slot's
// lock, so once the call that removes it returns it runs nowhere.
template <class Observer>
class ObserverSlot {
public:
    void set(Observer observer, void* user) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observer = observer;
        m_user = user;
        // The flag is published after the observer and user are stored; call rechecks the observer
        // under the lock.
        m_set.store(observer != nullptr, std::memory_order_release);
    }

    template <class Arg>
    void call(Arg arg) {
        // The fast path when no observer is set: no lock is taken.
        if (!m_set.load(std::memory_order_acquire))
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_observer)
            m_observer(arg, m_user);
    }

private:
    std::atomic<bool> m_set{false};
    std::mutex m_mutex;
    Observer m_observer = nullptr;
    void* m_user = nullptr;
};

// One slot per kind, shared by every Com object.
ObserverSlot<Com::request_observer> g_requestObserver;
ObserverSlot<Com::io_observer> g_ioObserver;

} // namespace

void Com::set_request_observer(request_observer observer, void* user) {
    g_requestObserver.set(observer, user);
}

void Com::set_io_observer(io_observer observer, void* user) {
    g_ioObserver.set(observer, user);
}

void Com::observe_io(LinkIo io) {
    g_ioObserver.call(io);
}

void Com::discard_late_reply() {
    static const char prefix[] = "late reply: ";
    m_lateReply = false;
    // A printer that keeps talking is not waited for beyond a few rounds.
    constexpr int kRounds = 10;
    // The drain is bounded as a whole: with a drain_ms of 200, lines stop being dropped after 2 s.
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<long long>(m_timing.drain_ms) * kRounds);
    char line[reply_line_size];
    for (;;) {
        int length = 0;
        const int rc = com_readline(line, reply_line_size, length, m_timing.drain_ms);
        if (rc == COM_OK)
            log_message("%s: dropped \"%s\"", prefix, line);
        else if (rc != COM_BUFFER_TOO_SMALL)
            return; // quiet, or the link failed (the request then says so)
        if (std::chrono::steady_clock::now() >= end) {
            log_message("%s: the printer keeps sending", prefix);
            return;
        }
    }
}

int Com::write_request(const char* request, int timeout) {
    // The printer answers requests in turn: what is left of a reply given up
    // on comes before this request's and would be taken for it.
    if (m_lateReply) {
        discard_late_reply();
        // What comes of it later still comes before this request's
        // acknowledgement: the lines up to it are skipped.
        m_lateAcknowledgement = ComText::acknowledgement(request);
    }
    // The observer sees each request before it is written, including requests that then fail to
    // send.
    g_requestObserver.call(request);
    int written = 0;
    return com_write(request, static_cast<int>(strlen(request)), written, timeout);
}

int Com::read_line(char* line, int& length, int timeout) {
    static const char prefix[] = "read_line: ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        int wait = timeout;
        if (timeout > 0) {
            wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        deadline - std::chrono::steady_clock::now())
                                        .count());
            // Keeps each wait at 1 ms or more, so a deadline just reached never becomes a timeout
            // of 0.
            wait = std::max(wait, 1);
        }
        const int rc = com_readline(line, reply_line_size, length, wait);
        // Overlong lines are drained only when no late acknowledgement is awaited; otherwise they
        // are skipped below.
        if (rc == COM_BUFFER_TOO_SMALL && m_lateAcknowledgement.empty())
            drain();
        else if (rc == COM_TIMEOUT)
            note_late_reply();
        // While an acknowledgement is awaited, other lines and overlong lines are dropped. The
        // acknowledgement itself, errors and time-outs are returned.
        const bool skipping =
            !m_lateAcknowledgement.empty() &&
            (rc == COM_BUFFER_TOO_SMALL || (rc == COM_OK && m_lateAcknowledgement != line));
        if (!skipping) {
            if (rc == COM_OK)
                m_lateAcknowledgement.clear();
            return rc;
        }
        if (rc == COM_OK)
            log_message("%s: dropped \"%s\" of a late reply", prefix, line);
        // The caller's deadline bounds the skipping too; with a timeout of 0 or less, skipping
        // goes on as long as lines keep arriving.
        if (timeout > 0 && std::chrono::steady_clock::now() >= deadline) {
            note_late_reply();
            return COM_TIMEOUT;
        }
    }
}

int Com::expect_line(const char* expected, int timeout) {
    char line[reply_line_size];
    int length = 0;
    const int rc = read_line(line, length, timeout);
    if (rc != COM_OK)
        return rc;
    // A wrong line drains what follows it, so the rest of that reply is not read as the next
    // reply.
    if (strcmp(line, expected) != 0) {
        drain();
        return COM_COMMAND_FAILURE;
    }
    return COM_OK;
}

int Com::read_control_replies(bool accept_version, bool drain_wrong, int timeout) {
    static const char prefix[] = "connect: ";
    // For "Control Success V2.0" the group captures "2.0", which becomes the protocol version.
    static const boost::regex versioned("^Control Success V(\\d+.\\d+)");
    char line[reply_line_size];
    int length = 0;
    auto wrong = [&](int code) {
        if (drain_wrong)
            drain();
        return code;
    };

    int rc = read_line(line, length, timeout);
    if (rc != COM_OK) {
        log_message("%s: recv 'CMD M601 Received' failed", prefix);
        return rc;
    }
    if (strcmp(line, "CMD M601 Received.") != 0)
        return wrong(COM_COMMAND_FAILURE);

    rc = read_line(line, length, timeout);
    if (rc != COM_OK) {
        log_message("%s: recv 'Control Success' failed", prefix);
        return rc;
    }
    boost::cmatch match;
    // A plain "Control Success." leaves the stored version as it was.
    if (strcmp(line, "Control Success.") == 0) {
    } else if (accept_version && boost::regex_search(line, match, versioned)) {
        set_proto_version(match[1].str());
    } else if (strcmp(line, "Control failed.") == 0) {
        // "Control failed." means another client holds control.
        return wrong(COM_OCCUPIED);
    } else {
        return wrong(COM_COMMAND_FAILURE);
    }

    rc = read_line(line, length, timeout);
    if (rc != COM_OK) {
        log_message("%s: recv 'ok' failed", prefix);
        return rc;
    }
    if (strcmp(line, "ok") != 0)
        return wrong(COM_COMMAND_FAILURE);
    return COM_OK;
}

int Com::release_control(bool drain_wrong) {
    // Sends "~M602" and expects "CMD M602 Received.", "Control Release." and "ok" in that order.
    int rc = write_request("~M602\r\n", kControlWait);
    if (rc != COM_OK)
        return rc;
    static const char* const replies[] = {"CMD M602 Received.", "Control Release.", "ok"};
    char line[reply_line_size];
    for (const char* expected : replies) {
        int length = 0;
        rc = read_line(line, length, kControlWait);
        if (rc != COM_OK)
            return rc;
        if (strcmp(line, expected) != 0) {
            if (drain_wrong)
                drain();
            return COM_COMMAND_FAILURE;
        }
    }
    return COM_OK;
}

} // namespace com
