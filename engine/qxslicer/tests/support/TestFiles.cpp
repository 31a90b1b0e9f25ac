/*
 * A file that lives in memory for tests that read or write through VirtualFile, a temporary folder
 * that is deleted with its content, and helpers that read or write a whole file as bytes.
 * MemoryFile keeps content, position and an open flag; open rewinds, and read, write and seek work
 * only between open and close. A capacity limit turns writes short, and an open count lets tests
 * check how often the file was opened.
 */
#include "TestFiles.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qxtest {

// Opening for anything but reading empties the content, so each write pass starts from nothing.
// Every open rewinds to 0 and adds one to the count that opens() reports.
void MemoryFile::open(open_mode_t mode) {
    if (mode != mode_read) {
        m_content.clear();
    }
    m_pos = 0;
    m_open = true;
    ++m_opens;
}

void MemoryFile::close() {
    discardBuffered();
    m_open = false;
}

int MemoryFile::read(void* buf, int len) {
    if (!m_open) {
        return -1;
    }
    // Copies at most what is left after the position: at the end it returns 0, and while closed it
    // returns -1.
    const std::size_t n = std::min<std::size_t>(len, m_content.size() - m_pos);
    std::memcpy(buf, m_content.data() + m_pos, n);
    m_pos += n;
    return static_cast<int>(n);
}

int MemoryFile::write(const void* buf, int len) {
    if (!m_open) {
        return -1;
    }
    // Room is what is left below the capacity, or 0 once the position is past it. With a capacity
    // of 10 and the position at 8, a write of 5 stores 2 bytes and returns 2, a short write like a
    // full disk's. replace overwrites bytes at the position and appends past the end.
    const std::size_t room = m_capacity > m_pos ? m_capacity - m_pos : 0;
    const std::size_t n = std::min<std::size_t>(len, room);
    m_content.replace(m_pos, n, static_cast<const char*>(buf), n);
    m_pos += n;
    return static_cast<int>(n);
}

int MemoryFile::seek(long long off, seek_dir_t dir) {
    if (!m_open) {
        return -1;
    }
    long long base = 0;
    if (dir == seek_cur) {
        base = static_cast<long long>(m_pos);
    } else if (dir == seek_end) {
        base = static_cast<long long>(m_content.size());
    } else if (dir != seek_beg) {
        return -1;
    }
    // A target before 0 or past the content's end gives -1 and leaves the position as it was, so a
    // seek never opens a gap.
    if (base + off < 0 || base + off > static_cast<long long>(m_content.size())) {
        return -1;
    }
    m_pos = static_cast<std::size_t>(base + off);
    return 0;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qxslicer-XXXXXX").string();
    // mkdtemp writes the made name over the XXXXXX inside the buffer, so pattern holds the
    // folder's path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

TempDir::~TempDir() {
    // The error_code form reports failures instead of throwing, so a destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is written and closed by the end of this statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace qxtest
