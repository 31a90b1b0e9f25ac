#include "gcode/src/GcodeReadHelpers.h"

#include <sys/stat.h>

namespace graph {

GcodeFile::~GcodeFile() {
    if (m_file)
        std::fclose(m_file);
}

bool GcodeFile::open(const std::string& path) {
    m_file = std::fopen(path.c_str(), "rb");
    struct stat info {};
    if (!m_file || fstat(fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    m_size = static_cast<long long>(info.st_size);
    return true;
}

bool GcodeFile::read(long long offset, void* buffer, size_t length, size_t& got) {
    got = 0;
    if (fseeko(m_file, offset, SEEK_SET) != 0)
        return false;
    got = std::fread(buffer, 1, length, m_file);
    return got == length || !std::ferror(m_file);
}

} // namespace graph
