#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace graph {

// Reads a ZIP archive (stored and deflated entries, ZIP64 sizes) without
// trusting it: every offset and size of its directory is checked against the
// file before it is used, and an entry streams out in pieces, never more bytes
// than its directory declares. Holds the open file; one reader per thread.
class ZipArchive {
public:
    struct Entry {
        std::string name; // as stored, without a leading '/'
        uint16_t method = 0;
        uint32_t crc = 0;
        uint64_t compressedSize = 0;
        uint64_t size = 0;
        uint64_t dataOffset = 0; // where the entry's (compressed) bytes start
    };
    // Takes a piece of an entry's bytes; false stops the reading.
    using Sink = std::function<bool(const char* data, size_t size)>;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens the file and reads its directory; false with error() set when it
    // is no ZIP archive this reader can read (encrypted, split over disks,
    // another compression method, a directory pointing outside the file).
    bool open(const QString& path);
    const std::string& error() const { return m_error; }
    const std::vector<Entry>& entries() const { return m_entries; }
    // The entry of that name, compared without case as package names are;
    // null when there is none.
    const Entry* find(const std::string& name) const;
    // Streams the entry's uncompressed bytes to the sink. False when the data
    // is damaged, would exceed the declared size, or the sink stopped.
    bool read(const Entry& entry, const Sink& sink) const;
    // The entry's bytes as stored in the archive (still compressed).
    bool readRaw(const Entry& entry, QByteArray& out) const;

    // Makes an archive of the given entries in memory: each either copied as
    // stored in `from` (raw) or given as new content, written stored. Empty
    // when the result would need ZIP64.
    struct Part {
        const Entry* original = nullptr; // copied as it is stored, when set
        std::string name;                // for new content
        QByteArray content;
    };
    QByteArray write(const std::vector<Part>& parts) const;

private:
    bool fail(const std::string& why);
    bool readAt(uint64_t offset, void* out, size_t size) const;
    bool readDirectory();

    struct File;
    File* m_file;
    uint64_t m_fileSize = 0;
    std::vector<Entry> m_entries;
    std::string m_error;
};

} // namespace graph
