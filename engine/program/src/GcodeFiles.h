#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qxslicer {

// A G-code file, line by line, read in large blocks. Every failure is a
// std::runtime_error that names the file as `what` says ("the engine's G-code").
//
// Given `writerDone`, the file is read while another process still writes
// it: at its current end the reader waits for more until `writerDone` says
// the writer has finished, then reads what remains. The writer only appends.
class LineReader {
public:
    LineReader(const std::string& path, std::string what,
               std::function<bool()> writerDone = nullptr);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end; valid until the next call. False
    // at the end of the file.
    bool next(std::string_view& line);

    // The share of the file read so far.
    double fraction() const;

private:
    std::string m_what;
    std::function<bool()> m_writerDone;
    std::FILE* m_file;
    long long m_size = 0;
    long long m_read = 0;
    // Room for a block and the unfinished line before it, plus a line end.
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_data;
    std::size_t m_filled = 0;
    std::size_t m_pos = 0;
    bool m_eof = false;
};

// A file written through a large buffer; every failure is a std::runtime_error.
class OutputFile {
public:
    OutputFile(const std::string& path, std::string what);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // What is not written yet; spill() after appending to it.
    std::string& buffer() { return m_buffer; }
    void write(std::string_view text) {
        m_buffer.append(text.data(), text.size());
        spill();
    }
    void line(std::string_view text) {
        m_buffer.append(text.data(), text.size());
        m_buffer += '\n';
        spill();
    }
    // Bytes written so far, the buffer's included.
    long long position() const { return m_flushed + static_cast<long long>(m_buffer.size()); }
    // Writes `text` over what lies at `offset`.
    void patch(long long offset, const std::string& text);
    void spill();
    void close();

private:
    void flush();
    [[noreturn]] void fail() const;

    std::string m_what;
    std::FILE* m_file;
    std::string m_buffer;
    long long m_flushed = 0;
};

} // namespace qxslicer
