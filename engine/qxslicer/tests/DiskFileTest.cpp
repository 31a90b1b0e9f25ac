// The settings file on disk and the stream buffer through which the parser
// reads and writes it.

#include "engine/qxslicer/src/DiskFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <vector>

using namespace qxslicer;
using namespace qxtest;

namespace {

// Remembers what every read handed to the stream buffer.
class CountingDiskFile : public DiskFile {
public:
    using DiskFile::DiskFile;
    // Passes the call straight to DiskFile::read and appends what it returned, so the test sees
    // the size of every block the stream buffer asked for, including the 0 that reports the end.
    int read(void* buf, int len) override {
        const int got = DiskFile::read(buf, len);
        reads.push_back(got);
        return got;
    }
    std::vector<int> reads;
};

// Fills the bytes with 'a' to 'z' over and over, so a block delivered twice or out of place breaks
// the comparison; for example, byte 27 is 'a' + 27 % 26 = 'b'.
std::string numbered(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return bytes;
}

class DiskFileTest : public testing::Test {
protected:
    TempDir m_dir;
};

// A failed open must throw std::runtime_error whose message ends with the path, and must leave the
// object closed, not half open.
TEST_F(DiskFileTest, MissingFileFailsToOpenWithItsPathAndStaysClosed) {
    const std::string path = m_dir.file("missing.cfg");
    DiskFile file(path);
    try {
        file.open(IVirtualFile::mode_read);
        FAIL() << "opened a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "fail to open file " + path);
    }
    char c;
    // On a file that never opened, read, write and seek each answer -1, while flush and close must
    // simply return.
    EXPECT_EQ(file.read(&c, 1), -1);
    EXPECT_EQ(file.write(&c, 1), -1);
    EXPECT_EQ(file.seek(0, VirtualFile::seek_beg), -1);
    file.flush();
    file.close();
}

TEST_F(DiskFileTest, OpeningForWritingEmptiesTheFile) {
    const std::string path = m_dir.file("old.cfg");
    writeFile(path, "old content");
    {
        DiskFile file(path);
        file.open(IVirtualFile::mode_write);
        EXPECT_EQ(file.write("new", 3), 3);
    } // the destructor closes it
    // The file is read only after the scope ends, so the destructor must have pushed the 3 bytes
    // to disk, and the 11 old bytes must be gone.
    EXPECT_EQ(readFile(path), "new");
}

TEST_F(DiskFileTest, StreamReceivesTheFileInBlocksOfTheBufferSize) {
    struct Case {
        std::size_t size;
        std::vector<int> reads;
    };
    // The blocks are 4096 bytes: 10000 bytes arrive as 4096 + 4096 + 1808, then one read of 0
    // marks the end. An empty file costs a single read of 0, and exactly 4096 bytes need no short
    // block before the 0.
    const Case cases[] = {
        {0, {0}},
        {10000, {4096, 4096, 1808, 0}},
        {4096, {4096, 0}},
    };
    for (const Case& c : cases) {
        // Every case uses the same path, so writeFile must replace whatever the previous case left
        // there.
        const std::string path = m_dir.file("blocks.bin");
        const std::string bytes = numbered(c.size);
        writeFile(path, bytes);
        CountingDiskFile file(path);
        file.open(IVirtualFile::mode_read);
        std::istream in(file.rdbuf());
        // The iterators pull until the buffer reports the end, which is why each expected list
        // ends with the read of 0.
        const std::string got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(got, bytes) << c.size;
        EXPECT_EQ(file.reads, c.reads) << c.size;
    }
}

TEST_F(DiskFileTest, SeekMovesWithinTheFileAndRefusesUnknownDirections) {
    const std::string path = m_dir.file("seek.bin");
    writeFile(path, "0123456789");
    DiskFile file(path);
    file.open(IVirtualFile::mode_read);
    char c = 0;

    // Seeking to the end of the 10-byte file succeeds, and reading there gives 0 bytes rather than
    // -1.
    EXPECT_EQ(file.seek(0, VirtualFile::seek_end), 0);
    EXPECT_EQ(file.read(&c, 1), 0);

    EXPECT_EQ(file.seek(4, VirtualFile::seek_beg), 0);
    // A direction value outside the named ones is refused. So is any target before the start: -1
    // from the beginning, or -20 from the end, which is -10.
    EXPECT_EQ(file.seek(5, static_cast<VirtualFile::seek_dir_t>(3)), -1);
    EXPECT_EQ(file.seek(-1, VirtualFile::seek_beg), -1);
    EXPECT_EQ(file.seek(-20, VirtualFile::seek_end), -1);
    // None of the refused moves changed the position.
    EXPECT_EQ(file.tell(), 4);

    // From 4, moving 2 gives 6 and the byte '6'. The read leaves the position at 7, and -2 from
    // the end is 8, the byte '8'.
    EXPECT_EQ(file.seek(2, VirtualFile::seek_cur), 0);
    EXPECT_EQ(file.read(&c, 1), 1);
    EXPECT_EQ(c, '6');
    EXPECT_EQ(file.seek(-2, VirtualFile::seek_end), 0);
    EXPECT_EQ(file.read(&c, 1), 1);
    EXPECT_EQ(c, '8');
}

// A stream's position is where its next byte comes from, whatever the buffer
// has read ahead; after a seek nothing buffered before it is delivered.
TEST_F(DiskFileTest, StreamPositionsAreThoseOfTheStreamNotOfTheReadAhead) {
    const std::string path = m_dir.file("stream.bin");
    const std::string bytes = numbered(10000);
    writeFile(path, bytes);
    DiskFile file(path);
    file.open(IVirtualFile::mode_read);
    std::istream in(file.rdbuf());

    char head[10];
    in.read(head, sizeof head);
    // After 10 bytes the buffer has already read a 4096-byte block, yet tellg must say 10, not
    // 4096.
    EXPECT_EQ(in.tellg(), std::streampos(10));

    struct Case {
        std::streamoff off;
        std::ios_base::seekdir dir;
        std::streamoff expected;
    };
    // The cases chain from 10: 10 + 5 = 15, then 10000 - 3 = 9997, then 9997 - 9000 = 997. The
    // -9000 move lands far before the block that is buffered, so that block must be dropped.
    const Case cases[] = {
        {5, std::ios_base::cur, 15},
        {-3, std::ios_base::end, 9997},
        {-9000, std::ios_base::cur, 997},
        {5000, std::ios_base::beg, 5000},
    };
    for (const Case& c : cases) {
        in.seekg(c.off, c.dir);
        EXPECT_EQ(in.tellg(), std::streampos(c.expected)) << c.off;
        // peek returns the byte as an unsigned value, hence the cast of the expected char.
        EXPECT_EQ(in.peek(), static_cast<unsigned char>(bytes[c.expected])) << c.off;
    }

    // From 5000, moving -20000 would reach -15000, before the start, so the seek fails.
    in.seekg(-20000, std::ios_base::cur);
    EXPECT_TRUE(in.fail());
}

TEST_F(DiskFileTest, ShortWritesSetTheStreamsBadState) {
    // /dev/full opens for writing but refuses every write, so the flush cannot hand over the line.
    DiskFile full("/dev/full");
    full.open(IVirtualFile::mode_write);
    std::ostream out(full.rdbuf());
    out << "key = value\n";
    out.flush();
    EXPECT_TRUE(out.bad());
}

TEST_F(DiskFileTest, AFailedReadIsNotTheEndOfTheFile) {
    // A folder opens for reading, but no byte can be read from it.
    DiskFile folder(m_dir.path());
    folder.open(IVirtualFile::mode_read);
    std::istream in(folder.rdbuf());
    std::string line;
    std::getline(in, line);
    // Reading a folder must leave the stream bad and not merely at its end. A -1 from read must
    // not pass for the 0 that means end of file.
    EXPECT_TRUE(in.bad());
}

} // namespace
