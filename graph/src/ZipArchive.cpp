/*
 * Lists the entries of a ZIP archive on disk, streams their contents out, and builds a new archive
 * in memory from new content and raw copies of existing entries. open resets all state and reads
 * the central directory, finding the end record at the file's tail and following a ZIP64 locator
 * when there is one; each entry is checked against the file size and gets its data offset from its
 * local header. find, read and readRaw then work from that list and the still-open file, so
 * originals given to write must be entries of this open archive. Any failure records a reason and
 * leaves the list empty.
 */
#include "graph/src/ZipArchive.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace graph {

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kZip64End = 0x06064b50;
constexpr uint32_t kZip64Locator = 0x07064b50;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kEndSize = 22;
constexpr size_t kZip64EndSize = 56;
constexpr size_t kZip64LocatorSize = 20;
constexpr size_t kMaxComment = 0xFFFF;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kEncrypted = 1;
constexpr size_t kChunk = 1 << 16;

// Little-endian, as ZIP stores every field; get32 and get64 build on get16 from the low half up.
uint16_t get16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t get32(const unsigned char* p) {
    return static_cast<uint32_t>(get16(p)) | static_cast<uint32_t>(get16(p + 2)) << 16;
}
uint64_t get64(const unsigned char* p) {
    return static_cast<uint64_t>(get32(p)) | static_cast<uint64_t>(get32(p + 4)) << 32;
}

// Appends the low two bytes of v, low byte first; put32 writes its low half, then its high half.
void put16(QByteArray& out, uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Byte-wise equality ignoring case; the cast to unsigned char keeps bytes above 127 a valid
// argument for tolower.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

struct ZipArchive::File {
    QFile file;
};

ZipArchive::ZipArchive() : m_file(new File) {}

ZipArchive::~ZipArchive() {
    delete m_file;
}

// Clearing the entries means an archive that failed lists nothing, even when some entries were
// read before the error; returning false lets callers write return fail(...).
bool ZipArchive::fail(const std::string& why) {
    m_error = why;
    m_entries.clear();
    return false;
}

// Bounds are checked without overflow: in a 100-byte file, offset 90 and size 20 give 20 > 100 -
// 90, so the read is refused before any seek. A short read also fails.
bool ZipArchive::readAt(uint64_t offset, void* out, size_t size) const {
    if (offset > m_fileSize || size > m_fileSize - offset) {
        return false;
    }
    return m_file->file.seek(static_cast<qint64>(offset)) &&
           m_file->file.read(static_cast<char*>(out), static_cast<qint64>(size)) ==
               static_cast<qint64>(size);
}

// Closing first lets one object open archives in turn; the file stays open afterwards because
// read, readRaw and write take entry data from it.
bool ZipArchive::open(const QString& path) {
    m_entries.clear();
    m_error.clear();
    m_file->file.close();
    m_file->file.setFileName(path);
    if (!m_file->file.open(QIODevice::ReadOnly)) {
        return fail("cannot be opened");
    }
    m_fileSize = static_cast<uint64_t>(m_file->file.size());
    return readDirectory();
}

bool ZipArchive::readDirectory() {
    // The end record lies in the last 22 bytes plus at most a comment's length.
    const size_t tail = static_cast<size_t>(std::min<uint64_t>(m_fileSize, kEndSize + kMaxComment));
    // Fewer than 22 bytes cannot hold an end record.
    if (tail < kEndSize) {
        return fail("is no ZIP archive");
    }
    std::vector<unsigned char> end(tail);
    if (!readAt(m_fileSize - tail, end.data(), tail)) {
        return fail("cannot be read");
    }
    // The scan starts where the last whole 22-byte record fits and walks back, so the match
    // nearest the end of the file is taken; in a 22-byte file tail is 22 and the only place
    // checked is 0.
    size_t at = tail - kEndSize + 1;
    do {
        --at;
    } while (at > 0 && get32(&end[at]) != kEndOfDirectory);
    // The loop also stops at 0 without a match, so the signature is tested once more here.
    if (get32(&end[at]) != kEndOfDirectory) {
        // An archive cut short keeps its first entry's header but loses the
        // directory at its end.
        unsigned char head[4];
        if (readAt(0, head, sizeof head) && get32(head) == kLocalHeader) {
            return fail("is cut short: its ZIP directory is missing");
        }
        return fail("is no ZIP archive");
    }
    const unsigned char* e = &end[at];
    const uint32_t disk = get16(e + 4);
    const uint32_t directoryDisk = get16(e + 6);
    const uint64_t diskCount = get16(e + 8);
    uint64_t count = get16(e + 10);
    uint64_t directorySize = get32(e + 12);
    uint64_t directoryOffset = get32(e + 16);
    // The end record's position in the file, needed to look for the ZIP64 locator just before it.
    const uint64_t endOffset = m_fileSize - tail + at;
    // A ZIP64 archive keeps the real numbers in its own end record, found
    // through the locator right before this one; the fields here then hold
    // 0xFFFF or 0xFFFFFFFF (some writers saturate the disk numbers too).
    unsigned char locator[kZip64LocatorSize];
    const bool hasLocator = endOffset >= kZip64LocatorSize &&
                            readAt(endOffset - kZip64LocatorSize, locator, sizeof locator) &&
                            get32(locator) == kZip64Locator;
    const bool saturated = disk == 0xFFFF || directoryDisk == 0xFFFF || diskCount == 0xFFFF ||
                           count == 0xFFFF || directorySize == 0xFFFFFFFF ||
                           directoryOffset == 0xFFFFFFFF;
    // Saturated fields cannot be resolved without a locator, so the archive is refused rather than
    // trusting those placeholder values.
    if (saturated && !hasLocator) {
        return fail("has a damaged ZIP64 directory");
    }
    // Without ZIP64 the archive counts as one disk.
    uint64_t disks = 1;
    uint64_t diskNumber = disk;
    uint64_t directoryDiskNumber = directoryDisk;
    if (hasLocator) {
        unsigned char zip64[kZip64EndSize];
        // The locator holds the 64-bit offset of the ZIP64 end record, whose 64-bit count, size
        // and offset replace the narrower ones.
        if (!readAt(get64(locator + 8), zip64, sizeof zip64) || get32(zip64) != kZip64End) {
            return fail("has a damaged ZIP64 directory");
        }
        disks = get32(locator + 16);
        // The larger of the two disk numbers is taken, so a non-zero value in either marks the
        // archive as split.
        diskNumber = std::max<uint64_t>(get32(zip64 + 16), get32(locator + 4));
        directoryDiskNumber = get32(zip64 + 20);
        count = get64(zip64 + 32);
        directorySize = get64(zip64 + 40);
        directoryOffset = get64(zip64 + 48);
    }
    if (diskNumber != 0 || directoryDiskNumber != 0 || disks > 1) {
        return fail("is split over several disks");
    }
    // Each central header takes at least 46 bytes, so a 460-byte directory can list at most 10
    // entries; a larger count is refused before reserve would allocate for it.
    if (directoryOffset > m_fileSize || directorySize > m_fileSize - directoryOffset ||
        count > directorySize / kCentralHeaderSize) {
        return fail("has a directory outside the file");
    }
    std::vector<unsigned char> directory(static_cast<size_t>(directorySize));
    if (!readAt(directoryOffset, directory.data(), directory.size())) {
        return fail("cannot be read");
    }
    m_entries.reserve(static_cast<size_t>(count));
    size_t pos = 0;
    for (uint64_t i = 0; i < count; ++i) {
        // Each header is bounds-checked before its fixed fields are read, so a count that
        // overstates the headers present ends in failure, not in a read past the buffer.
        if (directory.size() - pos < kCentralHeaderSize ||
            get32(&directory[pos]) != kCentralHeader) {
            return fail("has a damaged directory");
        }
        const unsigned char* h = &directory[pos];
        Entry entry;
        const uint16_t flags = get16(h + 8);
        entry.method = get16(h + 10);
        entry.crc = get32(h + 16);
        entry.compressedSize = get32(h + 20);
        entry.size = get32(h + 24);
        const size_t nameLength = get16(h + 28);
        const size_t extraLength = get16(h + 30);
        const size_t commentLength = get16(h + 32);
        uint64_t localOffset = get32(h + 42);
        uint64_t entryDisk = get16(h + 34);
        // The name, extra block and comment that follow must also lie inside the directory before
        // any of them is read.
        if (directory.size() - pos - kCentralHeaderSize <
            nameLength + extraLength + commentLength) {
            return fail("has a damaged directory");
        }
        entry.name.assign(reinterpret_cast<const char*>(h + kCentralHeaderSize), nameLength);
        // ZIP64 sizes and offset, in this order, for each field that overflowed.
        const unsigned char* extra = h + kCentralHeaderSize + nameLength;
        // Extra records are walked as id, length, data; one whose length runs past the block stops
        // the walk, keeping the values read so far.
        for (size_t x = 0; x + 4 <= extraLength;) {
            const uint16_t id = get16(extra + x);
            const size_t length = get16(extra + x + 2);
            if (x + 4 + length > extraLength) {
                break;
            }
            if (id == 0x0001) {
                const unsigned char* field = extra + x + 4;
                size_t left = length;
                // A value is replaced only while its 32-bit field holds 0xFFFFFFFF and 8 bytes
                // remain; the 4-byte disk number comes last.
                for (uint64_t* value : {&entry.size, &entry.compressedSize, &localOffset}) {
                    if (*value == 0xFFFFFFFF && left >= 8) {
                        *value = get64(field);
                        field += 8;
                        left -= 8;
                    }
                }
                if (entryDisk == 0xFFFF && left >= 4) {
                    entryDisk = get32(field);
                }
            }
            x += 4 + length;
        }
        if (entryDisk != 0) {
            return fail("is split over several disks");
        }
        if (flags & kEncrypted) {
            return fail("has an encrypted entry");
        }
        if (entry.method != kStored && entry.method != kDeflated) {
            return fail("uses a compression method other than deflate");
        }
        // The local header is read because its name and extra lengths may differ from the
        // directory's, and the data begins after them.
        unsigned char local[kLocalHeaderSize];
        if (!readAt(localOffset, local, sizeof local) || get32(local) != kLocalHeader) {
            return fail("has an entry outside the file");
        }
        // For a local header at offset 0 with an 8-byte name and no extra field, the data starts
        // at 30 + 8 + 0 = 38.
        entry.dataOffset = localOffset + kLocalHeaderSize + get16(local + 26) + get16(local + 28);
        // Stored data must be exactly as long as declared, since read copies compressedSize bytes
        // for it.
        if (entry.dataOffset > m_fileSize || entry.compressedSize > m_fileSize - entry.dataOffset ||
            (entry.method == kStored && entry.size != entry.compressedSize)) {
            return fail("has an entry outside the file");
        }
        // Leading slashes are dropped here and in find, so "/a.txt" and "a.txt" name the same
        // entry.
        while (!entry.name.empty() && entry.name[0] == '/') {
            entry.name.erase(0, 1);
        }
        m_entries.push_back(std::move(entry));
        pos += kCentralHeaderSize + nameLength + extraLength + commentLength;
    }
    return true;
}

// Returns the first entry whose name matches ignoring case, so of duplicate names only the
// earliest is reachable; nullptr when none matches.
const ZipArchive::Entry* ZipArchive::find(const std::string& name) const {
    std::string wanted = name;
    while (!wanted.empty() && wanted[0] == '/') {
        wanted.erase(0, 1);
    }
    for (const Entry& entry : m_entries) {
        if (sameName(entry.name, wanted)) {
            return &entry;
        }
    }
    return nullptr;
}

// Hands the uncompressed bytes to sink in chunks of at most 64 KiB; a false from sink or a failed
// read stops it and returns false.
bool ZipArchive::read(const Entry& entry, const Sink& sink) const {
    std::vector<char> in(kChunk);
    uint64_t offset = entry.dataOffset;
    uint64_t left = entry.compressedSize;
    if (entry.method == kStored) {
        while (left > 0) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
            if (!readAt(offset, in.data(), n) || !sink(in.data(), n)) {
                return false;
            }
            offset += n;
            left -= n;
        }
        return true;
    }
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header, as ZIP stores it.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        return false;
    }
    // Ends the inflate state on every return path, including the early failures below.
    struct End {
        z_stream& z;
        ~End() { inflateEnd(&z); }
    } end{z};
    std::vector<char> out(kChunk);
    uint64_t produced = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // Input is refilled only once zlib has consumed the previous chunk.
        if (z.avail_in == 0) {
            if (left == 0) {
                return false; // the data ends before the stream does
            }
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
            if (!readAt(offset, in.data(), n)) {
                return false;
            }
            offset += n;
            left -= n;
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = static_cast<uInt>(n);
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            return false;
        }
        const size_t n = out.size() - z.avail_out;
        produced += n;
        // A deflate stream can expand a thousandfold: never past what the
        // directory declares.
        if (produced > entry.size || (n > 0 && !sink(out.data(), n))) {
            return false;
        }
    }
    // An inflated stream shorter than the declared size fails as well.
    return produced == entry.size;
}

bool ZipArchive::readRaw(const Entry& entry, QByteArray& out) const {
    // QByteArray sizes are int, so larger entries are refused.
    if (entry.compressedSize > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    out.resize(static_cast<int>(entry.compressedSize));
    return readAt(entry.dataOffset, out.data(), static_cast<size_t>(out.size()));
}

// Builds the whole archive in memory: each part becomes a local header, name and data in out, and
// a central header in directory, appended once all parts are in. An empty result means a raw copy
// could not be read or a value exceeds what this layout without ZIP64 fields can hold.
QByteArray ZipArchive::write(const std::vector<Part>& parts) const {
    QByteArray out;
    QByteArray directory;
    for (const Part& part : parts) {
        Entry entry;
        QByteArray data;
        // A part with an original copies that entry's compressed bytes, method, CRC and sizes
        // unchanged; other parts are stored uncompressed with their CRC computed here.
        if (part.original) {
            entry = *part.original;
            if (!readRaw(entry, data)) {
                return {};
            }
        } else {
            entry.name = part.name;
            entry.method = kStored;
            data = part.content;
            entry.size = entry.compressedSize = static_cast<uint64_t>(data.size());
            entry.crc =
                static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.constData()),
                                            static_cast<uInt>(data.size())));
        }
        const uint64_t offset = static_cast<uint64_t>(out.size());
        // Checking offset plus data keeps the next entry's offset and the directory offset below
        // 0xFFFFFFFF, which would otherwise read as a ZIP64 marker.
        if (entry.size >= 0xFFFFFFFF || entry.compressedSize >= 0xFFFFFFFF ||
            offset + static_cast<uint64_t>(data.size()) >= 0xFFFFFFFF ||
            entry.name.size() > 0xFFFF) {
            return {};
        }
        // The fields shared by local and central headers, in the order both use; the name written
        // after them must have the length given here.
        auto common = [&](QByteArray& s) {
            put16(s, 20); // version needed
            put16(s, 0);  // flags
            put16(s, entry.method);
            put16(s, 0);  // time
            put16(s, 33); // 1980-01-01
            put32(s, entry.crc);
            put32(s, static_cast<uint32_t>(entry.compressedSize));
            put32(s, static_cast<uint32_t>(entry.size));
            put16(s, static_cast<uint32_t>(entry.name.size()));
            put16(s, 0); // extra
        };
        put32(out, kLocalHeader);
        common(out);
        out.append(entry.name.data(), static_cast<int>(entry.name.size()));
        out.append(data);

        put32(directory, kCentralHeader);
        put16(directory, 20); // made by
        common(directory);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        // Where this entry's local header starts in out, for readers to find its data.
        put32(directory, static_cast<uint32_t>(offset));
        directory.append(entry.name.data(), static_cast<int>(entry.name.size()));
    }
    // The end record's 16-bit entry counts cannot hold more, and 0xFFFF itself would read as a
    // ZIP64 marker.
    if (parts.size() >= 0xFFFF) {
        return {};
    }
    const auto directoryOffset = static_cast<uint32_t>(out.size());
    out.append(directory);
    // This disk and the directory's disk are both 0, the entry count appears twice (this disk and
    // total), then come the directory's size and offset and an empty comment.
    put32(out, kEndOfDirectory);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<uint32_t>(parts.size()));
    put16(out, static_cast<uint32_t>(parts.size()));
    put32(out, static_cast<uint32_t>(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

} // namespace graph
