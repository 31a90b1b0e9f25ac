#pragma once

#include <streambuf>

namespace qxslicer {

// A file the settings reader and writer open, stream through and close
// without knowing where its bytes live.
class IVirtualFile {
public:
    // A file opened for writing is created or emptied.
    enum open_mode_t { mode_read = 0, mode_write = 1 };

    virtual ~IVirtualFile() = default;
    // Throws std::runtime_error when the file cannot be opened.
    virtual void open(open_mode_t mode) = 0;
    virtual void close() = 0;
    virtual void flush() = 0;
    // The stream buffer through which a standard stream reads or writes the
    // file; it lives as long as the file object.
    virtual std::streambuf* rdbuf() const = 0;
    // Bytes read (0 at the end of the file) or written; -1 when the file is
    // closed or the operation failed.
    virtual int read(void* buf, int len) = 0;
    virtual int write(const void* buf, int len) = 0;
};

} // namespace qxslicer
