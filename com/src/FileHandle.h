#pragma once

#include <string>

namespace com {

// A local file opened with POSIX calls: the transport log and the files of uploads.
// The file is never truncated; the destructor closes it.
class FileHandle {
public:
    // Neither read nor write throws std::runtime_error "Invalid file mode". With
    // append every write goes to the end of the file, so that two writers of one
    // file never overwrite each other.
    FileHandle(const std::string& path, bool read, bool write, bool append = false);
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // True when open (also when it already was). Writing creates a missing file
    // with permissions 0644.
    bool open();
    void close();
    bool is_open() const { return m_fd >= 0; }

    // True for an open regular file (not a folder or a device).
    bool is_regular() const;
    // Size from the file system; -1 on failure.
    long long get_file_size() const;
    // Reads until `length` bytes or the end of the file; false on a read error.
    bool read_data(char* buffer, int length, int& bytes_read);
    // Writes all bytes; false on a write error.
    bool write_data(const char* data, int length, int& bytes_written);

    // The text after the last "/" of the path, or the whole path without one.
    static void get_filename(const std::string& path, std::string& name);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_read;
    bool m_write;
    bool m_append;
    int m_fd = -1;
};

} // namespace com
