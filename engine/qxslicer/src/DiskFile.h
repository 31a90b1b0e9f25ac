#pragma once

#include "engine/qxslicer/src/VirtualFile.h"

#include <cstdio>
#include <string>

namespace qxslicer {

// A file on disk by path. Making one opens nothing; the destructor closes it.
class DiskFile : public VirtualFile {
public:
    // The path's bytes are handed to the C library as they are.
    explicit DiskFile(const std::string& path);
    ~DiskFile() override;

    // Binary mode: "rb" for mode_read, "wb" for anything else. Throws
    // std::runtime_error "fail to open file <path>".
    void open(open_mode_t mode) override;
    void close() override;
    void flush() override;
    int read(void* buf, int len) override;
    int write(const void* buf, int len) override;
    int seek(long long off, seek_dir_t dir) override;
    long long tell() override;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
};

} // namespace qxslicer
