#include "engine/qxslicer/src/DiskFile.h"

#include <stdexcept>

namespace qxslicer {

DiskFile::DiskFile(const std::string& path) : m_path(path) {}

DiskFile::~DiskFile() {
    close();
}

void DiskFile::open(open_mode_t mode) {
    close();
    const bool reading = mode == mode_read;
    m_file = std::fopen(m_path.c_str(), reading ? "rb" : "wb");
    if (!m_file) {
        throw std::runtime_error("fail to open file " + m_path);
    }
    if (!reading) {
        // Without a library buffer every write reaches the system at once, so
        // its count tells whether the bytes were taken (a full disk shows here,
        // not as a silent loss at close).
        std::setvbuf(m_file, nullptr, _IONBF, 0);
    }
}

void DiskFile::close() {
    discardBuffered();
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void DiskFile::flush() {
    if (m_file) {
        std::fflush(m_file);
    }
}

int DiskFile::read(void* buf, int len) {
    if (!m_file || len < 0) {
        return -1;
    }
    const std::size_t got = std::fread(buf, 1, static_cast<std::size_t>(len), m_file);
    if (got == 0 && std::ferror(m_file)) {
        return -1;
    }
    return static_cast<int>(got);
}

int DiskFile::write(const void* buf, int len) {
    if (!m_file || len < 0) {
        return -1;
    }
    return static_cast<int>(std::fwrite(buf, 1, static_cast<std::size_t>(len), m_file));
}

int DiskFile::seek(long long off, seek_dir_t dir) {
    if (!m_file) {
        return -1;
    }
    const long long start = tell();
    long long base = 0;
    switch (dir) {
    case seek_beg:
        break;
    case seek_cur:
        base = start;
        break;
    case seek_end:
        if (fseeko(m_file, 0, SEEK_END) != 0) {
            return -1;
        }
        base = tell();
        break;
    default:
        return -1;
    }
    if (start >= 0 && base >= 0 && off >= -base &&
        fseeko(m_file, static_cast<off_t>(base + off), SEEK_SET) == 0) {
        return 0;
    }
    // A position that cannot be reached leaves the file where it was.
    if (start >= 0) {
        fseeko(m_file, static_cast<off_t>(start), SEEK_SET);
    }
    return -1;
}

long long DiskFile::tell() {
    return m_file ? static_cast<long long>(ftello(m_file)) : -1;
}

} // namespace qxslicer
