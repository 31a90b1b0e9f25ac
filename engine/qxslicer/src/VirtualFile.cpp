/*
 * Gives VirtualFile a QXStreamBuf built on the file itself, which rdbuf hands out and
 * discardBuffered empties.
 */
#include "engine/qxslicer/src/VirtualFile.h"

#include "engine/qxslicer/src/QXStreamBuf.h"

namespace qxslicer {

VirtualFile::VirtualFile() : m_buf(std::make_unique<QXStreamBuf>(this)) {}

VirtualFile::~VirtualFile() = default;

std::streambuf* VirtualFile::rdbuf() const {
    return m_buf.get();
}

} // namespace qxslicer

namespace qxslicer {

void VirtualFile::discardBuffered() {
    m_buf->discard();
}

} // namespace qxslicer
