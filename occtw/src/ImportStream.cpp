/*
 * Encodes load requests on the library side, decodes them in the import program, and buffers the
 * program's answer records onto a descriptor. Requests are built whole as a string and read field
 * by field with blocking reads. Writer's put only appends to a buffer; ready, stage, end and
 * unreadable flush at once, while body waits for overflow or a later flush.
 */
#include "occtw/src/ImportStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace occtw::stream {

namespace {

// The buffer fills to 64 KiB before put flushes, so several small records go out in one write.
constexpr size_t kBufferBytes = 1u << 16;

// write may take only part of the data, so the loop continues from where it stopped; EINTR is
// retried and any other error gives false.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A zero return, meaning the other end closed, fails like an error, so a request cut short never
// reads as whole.
bool readAll(int fd, void* out, size_t size) {
    char* to = static_cast<char*>(out);
    while (size > 0) {
        const ssize_t n = ::read(fd, to, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        to += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void putText(std::string& out, const std::string& text) {
    const auto length = static_cast<uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&length), sizeof length);
    out += text;
}

// The length is checked before resize, so a bad length prefix cannot make the program allocate up
// to 4 GiB.
bool readText(int fd, std::string& text) {
    uint32_t length = 0;
    if (!readAll(fd, &length, sizeof length) || length > kMaxRequestText) {
        return false;
    }
    text.resize(length);
    return readAll(fd, text.data(), length);
}

} // namespace

std::string encodeRequest(const LoadRequest& request) {
    std::string out(1, static_cast<char>(kLoad));
    // Truncating keeps the length within what readText accepts; load rejects longer paths before
    // they get here.
    putText(out, request.path.substr(0, kMaxRequestText));
    putText(out, request.codePage.substr(0, kMaxRequestText));
    out.append(reinterpret_cast<const char*>(&request.deflection), sizeof request.deflection);
    out.append(reinterpret_cast<const char*>(&request.angle), sizeof request.angle);
    return out;
}

bool readRequest(int fd, LoadRequest& request) {
    uint8_t record = 0;
    return readAll(fd, &record, 1) && record == kLoad && readText(fd, request.path) &&
           readText(fd, request.codePage) &&
           readAll(fd, &request.deflection, sizeof request.deflection) &&
           readAll(fd, &request.angle, sizeof request.angle);
}

bool Writer::put(const void* data, size_t size) {
    if (m_failed) {
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    // Example: with 60000 bytes buffered, a 10000-byte put flushes the 60000 and then buffers the
    // 10000; a put over 64 KiB is written directly after the flush, which keeps the byte order.
    if (m_buffer.size() + size > kBufferBytes) {
        // Large blocks (a solid's corners) go out directly instead of through the buffer.
        if (!flush() || (size > kBufferBytes && !writeAll(m_fd, bytes, size))) {
            m_failed = true;
            return false;
        }
        if (size > kBufferBytes) {
            return true;
        }
    }
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    return true;
}

bool Writer::flush() {
    if (m_failed) {
        return false;
    }
    if (!writeAll(m_fd, m_buffer.data(), m_buffer.size())) {
        m_failed = true;
        return false;
    }
    m_buffer.clear();
    return true;
}

bool Writer::ready() {
    const auto record = kReady;
    return put(&record, 1) && flush();
}

bool Writer::stage(int stage, float fraction) {
    const auto record = kStage;
    const int32_t s = stage;
    // Progress is worth sending at once: the reader reports it while waiting.
    return put(&record, 1) && put(&s, sizeof s) && put(&fraction, sizeof fraction) && flush();
}

bool Writer::body(const std::string& name, const std::vector<occtw_coord3f_t>& corners) {
    // The bound keeps the count within the int corner_count of the library's result.
    if (corners.size() > static_cast<size_t>(INT_MAX)) {
        return false;
    }
    const auto record = kBody;
    // A longer name is cut to kMaxNameBytes, and the length written matches the bytes that follow.
    const auto length = static_cast<uint32_t>(std::min<size_t>(name.size(), kMaxNameBytes));
    const auto count = static_cast<uint32_t>(corners.size());
    // There is no flush here, because end flushes the bodies still buffered.
    return put(&record, 1) && put(&length, sizeof length) && put(name.data(), length) &&
           put(&count, sizeof count) &&
           put(corners.data(), corners.size() * sizeof(occtw_coord3f_t));
}

bool Writer::end(uint32_t bodies) {
    const auto record = kEnd;
    return put(&record, 1) && put(&bodies, sizeof bodies) && flush();
}

bool Writer::unreadable() {
    const auto record = kUnreadable;
    return put(&record, 1) && flush();
}

} // namespace occtw::stream
