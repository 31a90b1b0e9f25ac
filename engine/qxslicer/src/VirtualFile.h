#pragma once

#include "engine/qxslicer/src/IVirtualFile.h"

#include <memory>

namespace qxslicer {

class QXStreamBuf;

// A file that owns its stream buffer and can be positioned.
class VirtualFile : public IVirtualFile {
public:
    // Counted from the beginning, the current position or the end; the values
    // are those of std::ios_base::seekdir, so a stream buffer passes its
    // direction on unchanged.
    enum seek_dir_t { seek_beg = 0, seek_cur = 1, seek_end = 2 };

    VirtualFile();
    ~VirtualFile() override;
    VirtualFile(const VirtualFile&) = delete;
    VirtualFile& operator=(const VirtualFile&) = delete;

    std::streambuf* rdbuf() const override;
    // 0 when the position was set, -1 when the file is closed, the direction
    // is unknown or the position cannot be reached.
    virtual int seek(long long off, seek_dir_t dir) = 0;
    // The current position, or -1 when the file is closed.
    virtual long long tell() = 0;

protected:
    // Drops what the stream buffer holds of the file's earlier content.
    void discardBuffered();

private:
    std::unique_ptr<QXStreamBuf> m_buf;
};

} // namespace qxslicer
