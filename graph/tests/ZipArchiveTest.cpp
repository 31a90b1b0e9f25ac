/*
 * Checks ZipArchive against archives the threemf fixtures build in memory. Entries are listed and
 * looked up by name without case or a leading slash, read through a chunk callback, and written
 * back in a chosen order from kept and new parts. deflate() makes a raw deflate stream, and
 * withDeflated() patches a stored entry of a fixture archive into a deflated one with any declared
 * size. The later tests give the reader cut, bit-flipped and overstated archives. Each must be
 * refused with an error or read without leaving its data.
 */
#include "graph/src/ZipArchive.h"

#include "ThreeMfFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

using graph::ZipArchive;

namespace {

class ZipArchiveTest : public ::testing::Test {
protected:
    // Writes the bytes to a file in the test's temporary folder and returns its path. QFile's
    // WriteOnly truncates, so cases that reuse one name never see the tail of a longer earlier
    // write.
    QString write(const char* name, const std::string& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Gathers an entry's bytes chunk by chunk into out, which is cleared first so it holds only
    // this read. The callback returns true for every chunk, and the result is read()'s own.
    static bool readAll(const ZipArchive& zip, const ZipArchive::Entry& entry, std::string& out) {
        out.clear();
        return zip.read(entry, [&](const char* data, size_t size) {
            out.append(data, size);
            return true;
        });
    }

    // Removed with the fixture, so each file written by write() lasts for one test only.
    QTemporaryDir m_dir;
};

// Raw deflate data of `text`, as a ZIP entry holds it.
std::string deflate(const std::string& text) {
    z_stream z{};
    // Negative window bits make zlib emit a raw stream with no zlib header or checksum, the form a
    // ZIP entry stores.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the whole output, so one call with Z_FINISH completes the
    // stream; the resize below then cuts off the unused tail.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

// Turns the stored entry `name` of an archive of the test fixtures into a
// deflated one of the given data and declared size.
std::string withDeflated(std::string zip, const std::string& name, const std::string& data,
                         uint32_t declaredSize, size_t storedSize) {
    // Patches both the local header and the central directory record of the entry, since a reader
    // may go by either. The name check skips signature bytes that merely occur inside data.
    for (const uint32_t signature : {0x04034b50u, 0x02014b50u}) {
        std::string sig;
        threemf::put32(sig, signature);
        for (size_t at = zip.find(sig); at != std::string::npos; at = zip.find(sig, at + 1)) {
            const size_t header = signature == 0x04034b50u ? 4 : 6; // up to the version needed
            // 30 and 46 are the fixed lengths of the local and central headers, after which each
            // stores the entry name.
            const size_t nameAt = signature == 0x04034b50u ? 30 : 46;
            if (zip.compare(at + nameAt, name.size(), name) != 0) {
                continue;
            }
            std::string fields;
            threemf::put16(fields, 8); // deflated
            // header + 4 lands on the compression method field in either header kind.
            zip.replace(at + header + 4, 2, fields);
            fields.clear();
            threemf::put32(fields, static_cast<uint32_t>(data.size()));
            threemf::put32(fields, declaredSize);
            // header + 14 covers the compressed and uncompressed sizes: the real packed length,
            // then the declared size under test.
            zip.replace(at + header + 14, 8, fields);
            if (signature == 0x04034b50u) {
                // Same length, so that every later offset still holds.
                std::string padded = data + std::string(storedSize - data.size(), '\0');
                // The data is taken to begin right after the name, so the archive's local header
                // must carry no extra field. storedSize must not be less than data.size().
                zip.replace(at + nameAt + name.size(), storedSize, padded);
            }
        }
    }
    return zip;
}

} // namespace

TEST_F(ZipArchiveTest, WrittenArchiveReadsBackEntryForEntry) {
    ZipArchive source;
    const std::string original =
        threemf::zip({{"a.txt", "first"}, {"Folder/B.bin", std::string("\0\1\2", 3)}});
    ASSERT_TRUE(source.open(write("source.zip", original)));
    ASSERT_EQ(source.entries().size(), 2u);
    // Part names are compared without case, a leading '/' or not.
    ASSERT_NE(source.find("/folder/b.BIN"), nullptr);
    EXPECT_EQ(source.find("c.txt"), nullptr);

    // Parts are written in vector order. One with original copies that entry under its stored
    // name, and one without takes name and content. So the copy lists Folder/B.bin, new.xml,
    // a.txt, and the first keeps its case although it was found in lower case.
    std::vector<ZipArchive::Part> parts(3);
    parts[0].original = source.find("folder/b.bin");
    parts[1].name = "new.xml";
    parts[1].content = "<x/>";
    parts[2].original = source.find("a.txt");
    const QByteArray written = source.write(parts);
    ASSERT_FALSE(written.isEmpty());

    ZipArchive copy;
    ASSERT_TRUE(copy.open(write("copy.zip", written.toStdString())));
    ASSERT_EQ(copy.entries().size(), 3u);
    const std::pair<const char*, std::string> expected[] = {
        {"Folder/B.bin", std::string("\0\1\2", 3)}, {"new.xml", "<x/>"}, {"a.txt", "first"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.entries()[i].name, expected[i].first);
        std::string data;
        ASSERT_TRUE(readAll(copy, copy.entries()[i], data));
        EXPECT_EQ(data, expected[i].second);
    }
}

TEST_F(ZipArchiveTest, DeflatedEntryNeverInflatesPastItsDeclaredSize) {
    const std::string text(200000, 'x'); // deflates a thousandfold
    const std::string packed = deflate(text);
    // A placeholder of spaces the length of the packed stream gives the entry its room, so
    // withDeflated swaps in the stream without moving any later offset.
    const std::string base = threemf::zip({{"big", std::string(packed.size(), ' ')}});
    struct Case {
        const char* what;
        uint32_t declared;
        bool read;
    };
    // Only the exact size reads. With 1000 declared, inflation must stop early; with one byte more
    // than the real size, the stream ends short. In every case the data handed out stays within
    // the declared size.
    const Case cases[] = {
        {"declared as it is", static_cast<uint32_t>(text.size()), true},
        {"declared smaller", 1000, false},
        {"declared larger", static_cast<uint32_t>(text.size()) + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZipArchive zip;
        ASSERT_TRUE(zip.open(
            write("deflated.zip", withDeflated(base, "big", packed, c.declared, packed.size()))));
        std::string data;
        EXPECT_EQ(readAll(zip, zip.entries()[0], data), c.read);
        EXPECT_LE(data.size(), c.declared);
        if (c.read) {
            EXPECT_EQ(data, text);
        }
    }
}

// Every cut of a sound archive, and every byte of its directory changed, is
// refused or read within the file; the sanitizers see any read outside it.
TEST_F(ZipArchiveTest, DamagedArchivesAreRefusedNotOverrun) {
    const std::string sound =
        threemf::zip({{"_rels/.rels", "<Relationships/>"}, {"3D/3dmodel.model", "<model/>"}});
    // Each prefix, from empty to one byte short of whole, must either open and have every entry
    // read, or fail with a message.
    for (size_t length = 0; length < sound.size(); ++length) {
        ZipArchive zip;
        if (zip.open(write("cut.zip", sound.substr(0, length)))) {
            for (const auto& entry : zip.entries()) {
                std::string data;
                readAll(zip, entry, data);
            }
        } else {
            EXPECT_FALSE(zip.error().empty());
        }
    }
    const size_t directory = sound.find("PK\x01\x02");
    // Flipping all bits of each byte from the directory signature to the end damages only the
    // directory. No outcome is required but staying inside the file.
    for (size_t at = directory; at < sound.size(); ++at) {
        std::string damaged = sound;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        ZipArchive zip;
        if (zip.open(write("damaged.zip", damaged))) {
            for (const auto& entry : zip.entries()) {
                std::string data;
                readAll(zip, entry, data);
            }
        }
    }
    ZipArchive text;
    EXPECT_FALSE(text.open(write("text.zip", "not an archive at all")));
    EXPECT_EQ(text.error(), "is no ZIP archive");
    // Cut before its directory, an archive still begins as one.
    ZipArchive cut;
    EXPECT_FALSE(cut.open(write("cut.zip", sound.substr(0, directory))));
    EXPECT_EQ(cut.error(), "is cut short: its ZIP directory is missing");
}
