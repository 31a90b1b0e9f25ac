// Files on the printer: uploads, printing and installing stored files, and the
// binary replies of the stored-file queries.
#include "com/src/Com.h"

#include "com/src/ComText.h"
#include "com/src/FileHandle.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace com {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlockSize = 4096;
constexpr int kMaxNameLength = 127;
const unsigned char kListMagic[4] = {0x44, 0xAA, 0xAA, 0x44};
const unsigned char kNameMagic[4] = {0x3A, 0x3A, 0xA3, 0xA3};
const unsigned char kImageMagic[4] = {0x2A, 0x2A, 0xA2, 0xA2};

long long elapsedMs(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

const char* errorText(int code) {
    const char* text = Com::error_str(code);
    return text ? text : "";
}

bool startsWith(const char* text, const char* prefix) {
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

} // namespace

// --- uploads ---

// The progress reports of one upload. What counts is what the printer has
// taken: a socket takes a small job whole at once, and a printer that reads
// slowly then still has most of it to read.
class Com::UploadProgress {
public:
    UploadProgress(progress_callback callback, void* user, int percent_range, long long size,
                   int interval_ms)
        : m_callback(callback), m_user(user), m_range(percent_range), m_size(size),
          m_interval(interval_ms), m_time(Clock::now()) {}

    // The printer has taken `taken` bytes of the file. Reported at most once
    // per interval, only when it took more since the last report, never at
    // the end: the caller reports the end itself.
    void taken(long long taken) {
        const long long elapsed = elapsedMs(m_time);
        if (taken <= m_mark || taken >= m_size || elapsed < m_interval)
            return;
        const float seconds = static_cast<float>(std::max<long long>(elapsed, 1)) / 1000.0f;
        const float kbps = static_cast<float>(taken - m_mark) / 1024.0f / seconds;
        if (m_callback)
            m_callback(static_cast<int>(m_range * taken / m_size), kbps, m_user);
        m_time = Clock::now();
        m_mark = taken;
    }

    long long size() const { return m_size; }

private:
    const progress_callback m_callback;
    void* const m_user;
    const int m_range;
    const long long m_size;
    const int m_interval;
    Clock::time_point m_time;
    long long m_mark = 0;
};

int Com::upload(const UploadRules& rules, UploadChannel& channel, const std::string& local_path,
                const std::string& printer_name, progress_callback callback, void* user,
                int percent_range, const std::string& m29_argument, int timeout) {
    const char* prefix = rules.log_prefix;
    m_uploadStalledMs = 0;
    // Each upload takes the cancel request meant for it, so a cancel that arrived
    // while it waited in a queue is not lost.
    const CancelToken token = begin_upload();
    struct UploadEnd {
        Com* com;
        ~UploadEnd() { com->end_upload(); }
    } uploadEnd{this};
    if (token.cancelled()) {
        log_message("%s: be canceled", prefix);
        return COM_CANCELED;
    }
    if (printer_name.empty() || !ComText::is_safe(printer_name) || !ComText::is_safe(m29_argument))
        return COM_INVALID_ARGS;

    FileHandle file(local_path, true, false);
    // A folder or a device opens too, but has no size to announce.
    if (!file.open() || !file.is_regular()) {
        log_message("%s: open file failed", prefix);
        return COM_FILE_FAILURE;
    }
    const long long size = file.get_file_size();
    if (size < 0) {
        log_message("%s: get file size failed", prefix);
        return COM_FILE_FAILURE;
    }

    const std::string request = "~M28 " + std::to_string(size) + " " + printer_name + "\r\n";
    int rc = write_request(request.c_str(), timeout);
    if (rc != COM_OK) {
        log_message("%s: send M28 failed", prefix);
        return rc;
    }
    char line[reply_line_size];
    int length = 0;
    rc = read_line(line, length, timeout);
    if (rc != COM_OK) {
        log_message("%s: recv M28 failed", prefix);
        return rc;
    }
    if (strcmp(line, "CMD M28 Received.") != 0) {
        log_message("%s: recv invalid M28 response", prefix);
        drain();
        return COM_COMMAND_FAILURE;
    }
    rc = read_line(line, length, timeout);
    if (rc != COM_OK) {
        log_message("%s: recv 'Writing to file' or 'open failed' failed", prefix);
        return rc;
    }
    if (strcmp(line, "out of space") == 0) {
        log_message("%s: out of space", prefix);
        if (read_line(line, length, timeout) != COM_OK || strcmp(line, "ok") != 0)
            drain();
        return COM_OUT_OF_SPACE;
    }
    if (!startsWith(line, "Writing to file:")) {
        log_message("%s: cmd failure", prefix);
        drain();
        return COM_COMMAND_FAILURE;
    }
    rc = expect_line("ok", timeout);
    if (rc != COM_OK) {
        log_message("%s: cmd failure", prefix);
        return rc;
    }

    UploadProgress progress(callback, user, percent_range, size, m_timing.progress_ms);
    bool closeFile = true;
    const int phase =
        send_data_phase(rules, channel, file, size, token, progress, timeout, closeFile);
    file.close();
    if (!closeFile)
        return phase;
    bool early = false;
    const int closing =
        close_upload(rules, channel, progress, m29_argument, phase == COM_CANCELED, timeout, early);
    if (phase == COM_OK)
        return closing;
    if (closing != COM_OK && early && rules.closing_failure_first)
        return closing;
    return phase;
}

int Com::send_data_phase(const UploadRules& rules, UploadChannel& channel, FileHandle& file,
                         long long size, const CancelToken& token, UploadProgress& progress,
                         int timeout, bool& close_file) {
    const char* prefix = rules.log_prefix;
    char block[kBlockSize];
    long long confirmed = 0;
    for (;;) {
        if (token.cancelled()) {
            log_message("%s: be canceled", prefix);
            return COM_CANCELED;
        }
        // Never more than announced: bytes beyond it would reach the printer as
        // commands. A file that shrank since it was sized cannot be sent whole.
        const int want = static_cast<int>(std::min<long long>(kBlockSize, size - confirmed));
        if (want == 0)
            return COM_OK;
        int n = 0;
        if (!file.read_data(block, want, n) || n != want) {
            log_message("%s: read file failed", prefix);
            return COM_FILE_FAILURE;
        }
        const int rc = channel.send_block(block, n, timeout, close_file);
        if (rc != COM_OK)
            return rc;
        confirmed += n;
        progress.taken(confirmed - std::min(channel.untaken(), confirmed));
    }
}

int Com::await_close_reply(const UploadRules& rules, UploadChannel& channel,
                           UploadProgress& progress, long long request_bytes, int wait, int& left) {
    // The printer answers the close only once it has read the data before it.
    // While it still reads, its reply cannot come yet: the wait begins anew
    // with every byte its end takes, and with every opening of its receive
    // window once its end has taken everything (what it took then sits in
    // its buffer until it reads it); the progress goes on meanwhile.
    const int slice = std::max(m_timing.progress_ms, 50);
    Clock::time_point lastTaken = Clock::now();
    long long untaken = channel.untaken();
    long long room = channel.room();
    while ((untaken > 0 || room >= 0) && !has_buffered_input()) {
        const long long quiet = elapsedMs(lastTaken);
        if (quiet >= wait) {
            if (untaken == 0)
                break; // all read as far as the link tells: the reply is late
            log_message("%s: the printer took nothing for %d s", rules.log_prefix, wait / 1000);
            m_uploadStalledMs = wait;
            note_late_reply(); // the close's reply, should the printer read on
            return COM_TIMEOUT;
        }
        const int rc =
            channel.wait_reply(static_cast<int>(std::min<long long>(slice, wait - quiet)));
        if (rc == COM_OK)
            break;
        if (rc != COM_TIMEOUT)
            return rc;
        const long long now = channel.untaken();
        const long long opened = channel.room();
        if (now < untaken || (untaken == 0 && opened > room))
            lastTaken = Clock::now();
        untaken = std::min(untaken, now);
        room = opened;
        progress.taken(progress.size() - std::max<long long>(untaken - request_bytes, 0));
    }
    left = static_cast<int>(std::max<long long>(wait - elapsedMs(lastTaken), 1));
    return COM_OK;
}

int Com::close_upload(const UploadRules& rules, UploadChannel& channel, UploadProgress& progress,
                      const std::string& m29_argument, bool cancelled, int timeout, bool& early) {
    const char* prefix = rules.log_prefix;
    early = true;
    // An interrupt cuts the pause short; the request after it then fails at once.
    pause(m_timing.close_delay_ms);
    const std::string request = rules.send_m29_argument && !m29_argument.empty()
                                    ? "~M29 " + m29_argument + "\r\n"
                                    : std::string("~M29\r\n");
    int rc = write_request(request.c_str(), timeout);
    if (rc != COM_OK) {
        log_message("%s: send M29 failed", prefix);
        return rc;
    }
    char line[reply_line_size];
    int length = 0;
    int left = cancelled ? rules.m29_wait_cancelled : rules.m29_wait;
    rc = await_close_reply(rules, channel, progress, static_cast<long long>(request.size()), left,
                           left);
    if (rc == COM_OK)
        rc = read_line(line, length, left);
    if (rc != COM_OK) {
        log_message("%s: recv M29 failed", prefix);
        return rc;
    }
    early = false;
    if (strcmp(line, "CMD M29 Received.") != 0) {
        log_message("%s: recv invalid M29 response", prefix);
        drain();
        return COM_COMMAND_FAILURE;
    }
    rc = expect_line("Done saving file.", timeout);
    if (rc != COM_OK)
        return rc;
    return expect_line("ok", timeout);
}

// Reads the replies of "~M23": the acknowledgement, "File opened:...",
// "File selected..." and "ok".
int Com::start_remote_print(const std::string& printer_name, int timeout) {
    if (printer_name.empty() || !ComText::is_safe(printer_name))
        return COM_INVALID_ARGS;
    const std::string request = "~M23 " + printer_name + "\r\n";
    int rc = write_request(request.c_str(), timeout);
    if (rc != COM_OK)
        return rc;
    rc = expect_line("CMD M23 Received.", timeout);
    if (rc != COM_OK)
        return rc;
    static const char* const starts[] = {"File opened:", "File selected"};
    char line[reply_line_size];
    for (const char* start : starts) {
        int length = 0;
        rc = read_line(line, length, timeout);
        if (rc != COM_OK)
            return rc;
        if (!startsWith(line, start)) {
            drain();
            return COM_COMMAND_FAILURE;
        }
    }
    return expect_line("ok", timeout);
}

int Com::start_print(const std::string& local_path, const std::string& printer_name,
                     progress_callback callback, void* user, const std::string& m29_argument,
                     int timeout) {
    const int rc =
        com_send_file(local_path, printer_name, callback, user, 99, m29_argument, timeout);
    if (rc != COM_OK)
        return rc;
    if (callback)
        callback(100, 0.0f, user);
    return start_remote_print(printer_name, timeout);
}

int Com::update_firmware(const std::string& local_path, const std::string& printer_name,
                         progress_callback callback, void* user, const std::string& m29_argument,
                         int timeout) {
    int rc = com_send_file(local_path, printer_name, callback, user, 99, m29_argument, timeout);
    if (rc != COM_OK)
        return rc;
    rc = write_request("~M600\r\n", timeout);
    if (rc != COM_OK)
        return rc;
    static const char* const replies[] = {"CMD M600 Received.", "succeed", "ok"};
    for (const char* expected : replies) {
        rc = expect_line(expected, timeout);
        if (rc != COM_OK)
            return rc;
    }
    if (callback)
        callback(100, 0.0f, user);
    return COM_OK;
}

// --- stored-file queries ---

// Reads one 8-byte header of a binary reply: the magic and a big-endian length.
int Com::read_binary_header(const unsigned char* magic, uint32_t& value, const char* prefix,
                            const char* what, int timeout) {
    unsigned char header[8];
    int got = 0;
    const int rc = com_read(reinterpret_cast<char*>(header), 8, got, timeout);
    if (rc == COM_TIMEOUT)
        note_late_reply();
    if (rc != COM_OK) {
        log_message("%s: read %s failed: %s", prefix, what, errorText(rc));
        return COM_UNKNOWN_ERROR;
    }
    if (memcmp(header, magic, 4) != 0) {
        log_message("%s: read %s failed: invalid magic 0X%X", prefix, what, bigEndian32(header));
        return COM_UNKNOWN_ERROR;
    }
    value = bigEndian32(header + 4);
    return COM_OK;
}

// The text part of a stored-file query: the request, its acknowledgement and "ok";
// the binary reply follows.
int Com::binary_query_head(const char* request, const char* code, const char* prefix, int timeout) {
    int rc = write_request(request, timeout);
    if (rc != COM_OK) {
        log_message("%s: send %s failed", prefix, code);
        return rc;
    }
    const std::string replies[] = {"CMD " + std::string(code) + " Received.", "ok"};
    char line[reply_line_size];
    for (const std::string& expected : replies) {
        int length = 0;
        rc = read_line(line, length, timeout);
        if (rc != COM_OK) {
            log_message("%s: recv %s failed", prefix, code);
            return rc;
        }
        if (expected != line) {
            log_message("%s: recv invalid %s response", prefix, code);
            drain();
            return COM_COMMAND_FAILURE;
        }
    }
    return COM_OK;
}

int Com::read_file_list(std::vector<std::string>& names, int timeout) {
    static const char prefix[] = "get_file_list: ";
    int rc = binary_query_head("~M661\r\n", "M661", prefix, timeout);
    if (rc != COM_OK)
        return rc;
    // A malformed list leaves unread bytes behind: drain them so that the next
    // command starts on fresh input.
    auto malformed = [&] {
        drain();
        return COM_UNKNOWN_ERROR;
    };
    uint32_t count = 0;
    if (read_binary_header(kListMagic, count, prefix, "file list", timeout) != COM_OK)
        return malformed();
    // The count is not trusted: names are read one by one as they arrive, and an
    // empty list is a valid answer.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength = 0;
        if (read_binary_header(kNameMagic, nameLength, prefix, "file name header", timeout) !=
            COM_OK)
            return malformed();
        if (nameLength > static_cast<uint32_t>(kMaxNameLength)) {
            log_message("%s: read file name failed: invalid name len %u", prefix, nameLength);
            return malformed();
        }
        char name[kMaxNameLength + 1];
        int got = 0;
        rc = com_read(name, static_cast<int>(nameLength), got, timeout);
        if (rc == COM_TIMEOUT)
            note_late_reply();
        if (rc != COM_OK) {
            log_message("%s: read file name failed: %s", prefix, errorText(rc));
            return malformed();
        }
        name[nameLength] = '\0';
        names.emplace_back(name);
    }
    return COM_OK;
}

int Com::read_file_info(const std::string& name, std::vector<unsigned char>& image, int timeout) {
    static const char prefix[] = "get_file_info: ";
    image.clear();
    ComText request("~M662 ");
    if (name.empty() || !ComText::is_safe(name) || !request.add(name).finish())
        return COM_INVALID_ARGS;
    int rc = binary_query_head(request.c_str(), "M662", prefix, timeout);
    if (rc != COM_OK)
        return rc;
    uint32_t imageLength = 0;
    if (read_binary_header(kImageMagic, imageLength, prefix, "file info header", timeout) !=
        COM_OK) {
        drain();
        return COM_UNKNOWN_ERROR;
    }
    // The printer's length decides nothing before it is checked: a thumbnail is
    // small, and a length of 0 means there is none.
    if (imageLength == 0 || imageLength > max_thumbnail_size) {
        log_message("%s: read file info failed: invalid image len %u", prefix, imageLength);
        drain();
        return COM_UNKNOWN_ERROR;
    }
    image.resize(imageLength);
    int got = 0;
    rc = com_read(reinterpret_cast<char*>(image.data()), static_cast<int>(imageLength), got,
                  timeout);
    if (rc == COM_TIMEOUT)
        note_late_reply();
    if (rc != COM_OK) {
        log_message("%s: read file image failed: %s", prefix, errorText(rc));
        image.clear();
        drain();
        return COM_UNKNOWN_ERROR;
    }
    return COM_OK;
}

} // namespace com
