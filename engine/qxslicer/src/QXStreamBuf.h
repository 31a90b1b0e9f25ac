#pragma once

#include <streambuf>

namespace qxslicer {

class VirtualFile;

// Moves bytes between a standard stream and a VirtualFile. Input is read in
// blocks of kBufferSize; output is not buffered: every write reaches the file
// at once, so a short write shows as the stream's bad state right away.
class QXStreamBuf : public std::streambuf {
public:
    static constexpr int kBufferSize = 4096;

    explicit QXStreamBuf(VirtualFile* file);

    // Forgets buffered input, so that bytes of an earlier opening of the file
    // never reach a later reader.
    void discard() { setg(m_buffer, m_buffer, m_buffer); }

protected:
    int_type underflow() override;
    std::streamsize xsputn(const char_type* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    VirtualFile* m_file; // not owned: the file owns this buffer
    char m_buffer[kBufferSize];
};

} // namespace qxslicer
