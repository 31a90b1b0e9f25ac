#pragma once

#include "engine/qxslicer/src/VirtualFile.h"

#include <string>
#include <vector>

namespace qxtest {

// A settings file held in memory. It can be told to take only so many bytes,
// as a full disk would, and it remembers how it was used.
class MemoryFile : public qxslicer::VirtualFile {
public:
    explicit MemoryFile(std::string content = {}) : m_content(std::move(content)) {}

    void open(open_mode_t mode) override;
    void close() override;
    void flush() override {}
    int read(void* buf, int len) override;
    int write(const void* buf, int len) override;
    int seek(long long off, seek_dir_t dir) override;
    long long tell() override { return m_open ? m_pos : -1; }

    const std::string& content() const { return m_content; }
    bool isOpen() const { return m_open; }
    int opens() const { return m_opens; }
    // Writes stop taking bytes once the content has this size.
    void setCapacity(std::size_t capacity) { m_capacity = capacity; }

private:
    std::string m_content;
    std::size_t m_pos = 0;
    std::size_t m_capacity = std::string::npos;
    bool m_open = false;
    int m_opens = 0;
};

// A fresh folder below the system's temporary folder, removed with its content.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

} // namespace qxtest
