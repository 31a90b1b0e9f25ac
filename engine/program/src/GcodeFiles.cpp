/*
 * Buffered line reading and writing for G-code files through C stdio. LineReader keeps a block
 * plus the unfinished line before it, and hands out views into that buffer. It can follow a file
 * that another process is still appending to, polling until a completion callback says the writer
 * has finished. OutputFile collects text in a string, writes it out a block at a time, and can go
 * back to overwrite bytes already written. Both turn any I/O failure into std::runtime_error.
 */
#include "engine/program/src/GcodeFiles.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>

namespace qxslicer {

namespace {

constexpr std::size_t kBlock = 1 << 20;
// How long a reader that has caught up with the writer waits before it
// looks again: short beside the engine's seconds, long beside a read.
constexpr std::chrono::milliseconds kWriterPause(5);

} // namespace

LineReader::LineReader(const std::string& path, std::string what, std::function<bool()> writerDone)
    : m_what(std::move(what)), m_writerDone(std::move(writerDone)),
      m_file(std::fopen(path.c_str(), "rb")), m_capacity(2 * kBlock + 1),
      m_data(new char[m_capacity]) {
    if (!m_file) {
        throw std::runtime_error("cannot read " + m_what + ": " + std::strerror(errno));
    }
    struct stat info;
    // The size is taken once, at opening. For a file still being written, fraction() is measured
    // against what existed then.
    m_size = fstat(fileno(m_file), &info) == 0 ? info.st_size : 0;
}

LineReader::~LineReader() {
    std::fclose(m_file);
}

bool LineReader::next(std::string_view& line) {
    for (;;) {
        const char* begin = m_data.get() + m_pos;
        // Returned views point into m_data. That is why the next call may move or reallocate the
        // buffer only after the previous line has been used.
        const char* end = static_cast<const char*>(std::memchr(begin, '\n', m_filled - m_pos));
        if (end) {
            line = std::string_view(begin, static_cast<std::size_t>(end - begin));
            m_pos = static_cast<std::size_t>(end - m_data.get()) + 1;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            return true;
        }
        // Keep the unfinished line, then read behind it.
        const std::size_t rest = m_filled - m_pos;
        std::memmove(m_data.get(), m_data.get() + m_pos, rest);
        m_filled = rest;
        m_pos = 0;
        if (m_eof) {
            if (rest == 0) {
                return false;
            }
            // The +1 in the capacity keeps room for this added line end, since the last read left
            // at least one byte free.
            m_data[m_filled++] = '\n'; // the last line had no line end
            continue;
        }
        // A line longer than the free room doubles the buffer. For example, a 2 MiB line leaves 1
        // byte free after two reads, so 2 MiB + 1 becomes 4 MiB + 2.
        if (m_capacity - m_filled < kBlock + 1) { // a line longer than a block
            m_capacity *= 2;
            std::unique_ptr<char[]> larger(new char[m_capacity]);
            std::memcpy(larger.get(), m_data.get(), m_filled);
            m_data = std::move(larger);
        }
        // Asked before the read: once the writer has finished, this read
        // reaches the file's true end.
        const bool complete = !m_writerDone || m_writerDone();
        const std::size_t got = std::fread(m_data.get() + m_filled, 1, kBlock, m_file);
        m_filled += got;
        m_read += static_cast<long long>(got);
        if (got < kBlock) {
            if (std::ferror(m_file)) {
                throw std::runtime_error("cannot read " + m_what);
            }
            if (complete) {
                m_eof = true;
            } else {
                // stdio keeps its end-of-file flag once it is set, so clearing it lets the next
                // fread see newly appended bytes. Only an empty read pauses, while a partial read
                // loops straight back.
                std::clearerr(m_file); // the writer appends more
                if (got == 0) {
                    std::this_thread::sleep_for(kWriterPause);
                }
            }
        }
    }
}

double LineReader::fraction() const {
    // An empty file, or one whose size could not be read, counts as fully read.
    return m_size > 0 ? static_cast<double>(m_read) / static_cast<double>(m_size) : 1.0;
}

OutputFile::OutputFile(const std::string& path, std::string what)
    : m_what(std::move(what)), m_file(std::fopen(path.c_str(), "wb")) {
    if (!m_file) {
        fail();
    }
    // The extra room holds the line that takes the buffer past a block, before spill() writes it
    // out.
    m_buffer.reserve(kBlock + 4096);
}

OutputFile::~OutputFile() {
    if (m_file) {
        std::fclose(m_file);
    }
}

void OutputFile::patch(long long offset, const std::string& text) {
    // The bytes at `offset` may still lie in the buffer, so everything is flushed before seeking.
    // The text replaces exactly its own length, and the seek back to the end lets later writes
    // append.
    flush();
    if (std::fseek(m_file, offset, SEEK_SET) != 0 ||
        std::fwrite(text.data(), 1, text.size(), m_file) != text.size() ||
        std::fseek(m_file, 0, SEEK_END) != 0) {
        fail();
    }
}

void OutputFile::spill() {
    if (m_buffer.size() >= kBlock) {
        flush();
    }
}

void OutputFile::close() {
    flush();
    const int result = std::fclose(m_file);
    // Clearing the handle first keeps the destructor from closing it a second time, even when
    // fail() throws.
    m_file = nullptr;
    if (result != 0) {
        fail();
    }
}

void OutputFile::flush() {
    if (!m_buffer.empty() &&
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size()) {
        fail();
    }
    // Counting flushed bytes lets position() give offsets in the file for patch() without asking
    // stdio.
    m_flushed += static_cast<long long>(m_buffer.size());
    m_buffer.clear();
}

void OutputFile::fail() const {
    throw std::runtime_error("cannot write " + m_what + ": " + std::strerror(errno));
}

} // namespace qxslicer
