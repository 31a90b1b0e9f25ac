#include "engine/qxslicer/src/QXStreamBuf.h"

#include "engine/qxslicer/src/VirtualFile.h"

#include <algorithm>
#include <climits>
#include <ios>

namespace qxslicer {

QXStreamBuf::QXStreamBuf(VirtualFile* file) : m_file(file) {
    discard();
}

QXStreamBuf::int_type QXStreamBuf::underflow() {
    const int got = m_file->read(m_buffer, kBufferSize);
    if (got < 0) {
        // A failed read is not the end of the file: the stream turns this
        // into its bad state, so a reader never takes half a file for all of it.
        throw std::ios_base::failure("read error");
    }
    if (got == 0) {
        return traits_type::eof();
    }
    setg(m_buffer, m_buffer, m_buffer + got);
    return traits_type::to_int_type(m_buffer[0]);
}

std::streamsize QXStreamBuf::xsputn(const char_type* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        const int len = static_cast<int>(std::min<std::streamsize>(n - done, INT_MAX));
        const int wrote = m_file->write(s + done, len);
        if (wrote <= 0) {
            break;
        }
        done += wrote;
        if (wrote < len) {
            break;
        }
    }
    return done;
}

QXStreamBuf::int_type QXStreamBuf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return m_file->write(&byte, 1) == 1 ? c : traits_type::eof();
}

QXStreamBuf::pos_type QXStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                           std::ios_base::openmode) {
    if (dir == std::ios_base::cur) {
        // The file stands past the bytes still buffered; the stream's position
        // is where its next byte comes from.
        off -= egptr() - gptr();
    }
    discard();
    if (m_file->seek(off, static_cast<VirtualFile::seek_dir_t>(dir)) != 0) {
        return pos_type(off_type(-1));
    }
    return pos_type(off_type(m_file->tell()));
}

QXStreamBuf::pos_type QXStreamBuf::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

} // namespace qxslicer
