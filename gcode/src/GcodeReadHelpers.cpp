#include "gcode/src/GcodeReadHelpers.h"

#include "gcode/src/ParallelParts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace graph {

namespace {

// Reads of this size and more are shared out, in parts of this size.
const size_t kReadPart = size_t(8) << 20;

// Reads up to `length` bytes at `offset`; what was read, or -1 on an error.
long long readAt(int fd, long long offset, char* buffer, size_t length) {
    size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, buffer + done, length - done, offset + (long long)done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        done += size_t(got);
    }
    return (long long)done;
}

} // namespace

GcodeFile::~GcodeFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool GcodeFile::open(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (m_fd < 0 || fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    m_size = static_cast<long long>(info.st_size);
    return true;
}

bool GcodeFile::read(long long offset, void* buffer, size_t length, size_t& got) {
    got = 0;
    if (m_fd < 0 || offset < 0)
        return false;
    char* const bytes = static_cast<char*>(buffer);
    const size_t parts = std::max<size_t>(1, length / kReadPart);
    std::vector<long long> partGot(parts, 0);
    std::atomic<bool> failed{false};
    auto partStart = [&](size_t part) { return length / parts * part; };
    runParts(parts, [&](size_t part) {
        const size_t from = partStart(part);
        const size_t to = part + 1 == parts ? length : partStart(part + 1);
        partGot[part] = readAt(m_fd, offset + (long long)from, bytes + from, to - from);
        if (partGot[part] < 0)
            failed = true;
    });
    if (failed)
        return false;
    // A file that became shorter meanwhile: what was read up to the first
    // part that came short is the file.
    for (size_t part = 0; part < parts; ++part) {
        got += size_t(partGot[part]);
        const size_t to = part + 1 == parts ? length : partStart(part + 1);
        if (partStart(part) + size_t(partGot[part]) < to)
            break;
    }
    return true;
}

} // namespace graph
