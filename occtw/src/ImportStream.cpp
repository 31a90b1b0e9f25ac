#include "occtw/src/ImportStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace occtw::stream {

namespace {

constexpr size_t kBufferBytes = 1u << 16;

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

} // namespace

bool Writer::put(const void* data, size_t size) {
    if (m_failed) {
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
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

bool Writer::stage(int stage, float fraction) {
    const auto record = kStage;
    const int32_t s = stage;
    // Progress is worth sending at once: the reader reports it while waiting.
    return put(&record, 1) && put(&s, sizeof s) && put(&fraction, sizeof fraction) && flush();
}

bool Writer::body(const std::string& name, const std::vector<occtw_coord3f_t>& corners) {
    if (corners.size() > static_cast<size_t>(INT_MAX)) {
        return false;
    }
    const auto record = kBody;
    const auto length = static_cast<uint32_t>(std::min<size_t>(name.size(), kMaxNameBytes));
    const auto count = static_cast<uint32_t>(corners.size());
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
