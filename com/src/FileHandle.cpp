/*
 * Wraps one POSIX file descriptor: the constructor only records the path and mode, open maps the
 * mode to open(2) flags, and reads and writes loop until the whole count is moved, retrying calls
 * interrupted by a signal. On a handle that is not open, reads and writes return false, while
 * get_file_size falls back to stat on the path.
 */
#include "com/src/FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace com {

FileHandle::FileHandle(const std::string& path, bool read, bool write, bool append)
    : m_path(path), m_read(read), m_write(write), m_append(append) {
    if (!read && !write)
        throw std::runtime_error("Invalid file mode");
}

FileHandle::~FileHandle() {
    close();
}

bool FileHandle::open() {
    if (m_fd >= 0)
        return true;
    // O_CLOEXEC keeps the descriptor out of any program started by exec; O_TRUNC is never set, so
    // existing contents stay.
    int flags = O_CLOEXEC;
    if (m_read && m_write)
        flags |= O_RDWR | O_CREAT;
    else if (m_write)
        flags |= O_WRONLY | O_CREAT;
    else
        flags |= O_RDONLY;
    if (m_write && m_append)
        flags |= O_APPEND;
    // A signal arriving during the open makes it fail with EINTR; retrying keeps that from looking
    // like a missing or unreadable file.
    do {
        m_fd = ::open(m_path.c_str(), flags, 0644);
    } while (m_fd < 0 && errno == EINTR);
    return m_fd >= 0;
}

void FileHandle::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool FileHandle::is_regular() const {
    struct stat st;
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
}

long long FileHandle::get_file_size() const {
    struct stat st;
    const int rc = m_fd >= 0 ? ::fstat(m_fd, &st) : ::stat(m_path.c_str(), &st);
    if (rc != 0)
        return -1;
    return static_cast<long long>(st.st_size);
}

bool FileHandle::read_data(char* buffer, int length, int& bytes_read) {
    bytes_read = 0;
    if (m_fd < 0)
        return false;
    while (bytes_read < length) {
        const ssize_t n =
            ::read(m_fd, buffer + bytes_read, static_cast<size_t>(length - bytes_read));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // End of file stops the loop with success, so bytes_read below length means a short file,
        // not an error.
        if (n == 0)
            break;
        bytes_read += static_cast<int>(n);
    }
    return true;
}

bool FileHandle::write_data(const char* data, int length, int& bytes_written) {
    bytes_written = 0;
    if (m_fd < 0)
        return false;
    while (bytes_written < length) {
        const ssize_t n =
            ::write(m_fd, data + bytes_written, static_cast<size_t>(length - bytes_written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        bytes_written += static_cast<int>(n);
    }
    return true;
}

void FileHandle::get_filename(const std::string& path, std::string& name) {
    const size_t slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace com
