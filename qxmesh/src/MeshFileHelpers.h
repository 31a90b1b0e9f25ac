#pragma once

#include "qxmesh/src/ProgressTicker.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Helpers shared by the mesh file readers and writers; not part of the
// library's public face.

namespace qxmesh {

class Matrix4;

namespace meshfile {

// White space of the plain ASCII locale; a byte with the high bit set is none.
inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first byte at or after p that is not white space.
inline const char* skipSpace(const char* p) {
    while (isSpace(*p))
        ++p;
    return p;
}

// The end of the word that starts at p: its first white space or the terminator.
inline const char* skipWord(const char* p) {
    while (*p != '\0' && !isSpace(*p))
        ++p;
    return p;
}

// Text lines are read into a buffer of this size.
const size_t kLineBuffer = 1024;

// Lines of any length, read a block at a time: a face of a hundred corners is
// one line of a few kilobytes. Each line is handed out without its line end
// (a carriage return before it stays) and NUL-terminated; it stays valid
// until the next call. A file whose lines end in a carriage return alone, as
// old Macintosh programs write them (carriage returns and no line feed in
// its first block), is split at those; the byte-order mark
// that some Windows editors put before UTF-8 text is no part of the first line.
class LineReader {
public:
    explicit LineReader(std::istream& stream);
    // False at the end of the file or on a read error (then bad() is true).
    bool next(const char*& line, size_t& length);
    bool bad() const { return m_bad; }
    // Back to the start of the file.
    void rewind();

private:
    bool fill();
    // Settles the file's line end from its first block, reading on as needed.
    void findLineEnd();

    std::istream& m_stream;
    std::vector<char> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_eof = false;
    bool m_bad = false;
    bool m_atStart = true;
    char m_lineEnd = 0; // '\n' or '\r' once known
};

// Reads the next line of at most kLineBuffer - 1 characters into `buffer`.
// A longer line is passed over whole. False at the end of the file or on a
// read error, which sets `bad`.
bool nextLine(std::istream& stream, char* buffer, bool& bad);

// True when every index names one of `vertexCount` vertices.
bool indicesInRange(const std::vector<uint32_t>& indices, size_t vertexCount);

// True when every coordinate is a finite number: a NaN or infinite vertex
// would poison boxes, placement and slicing of the whole model.
bool verticesFinite(const std::vector<Vector3>& vertices);

// Farther out than this, in millimetres, a point belongs to no printable
// model: it is a damaged number, and one such point would stretch the model's
// box over a kilometre.
constexpr float kMaxCoordinate = 1.0e6f;

// Whether a point read from a file can stand in a mesh: finite and within
// kMaxCoordinate on every axis.
bool usablePoint(const Vector3& v);

// Leaves out every complete face that names a vertex that is no usable point
// or that does not exist, then removes the unusable vertices (no face uses
// them any more) and renumbers the rest. Indices after the last complete face
// stay, unless they name such a vertex. Points are judged after scaling by
// `millimetres`, the size of the file's unit. Returns the number of faces left
// out; without any, nothing is touched. O(vertices + indices).
uint64_t dropUnusableFaces(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices,
                           float millimetres = 1.0f);

// Reads the number at p as a 32-bit float, correctly rounded, in the C
// locale's notation whatever the process's locale (a desktop toolkit may have
// switched it to a decimal comma): an optional sign, digits with an optional
// point, an optional exponent; "inf" and "nan" too. The number ends where
// these end; one beyond a float's range reads as an infinity, one below its
// smallest as zero. Returns the end of the number, or null when p holds none.
const char* parseFloat(const char* p, float& value);

// Each vertex p becomes (M p) divided by its fourth component, one reciprocal
// per vertex. The identity gives every finite value back exactly, except -0,
// which comes out as 0 like any sum with the matrix's zero terms.
void transformVertices(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                       const Matrix4& matrix);

// The shortest text that reads back as exactly this float (nine significant
// digits at most), fixed or exponent form whichever is shorter, as printf's
// %e or %f would write it in the C locale: 0, -1, 12.5, 0.33333334, 1e-07.
// Independent of the process locale. Appends to `out`.
void appendNumber(std::string& out, float value);
// The prefix, x, y and z separated by single spaces, and a line feed.
void appendPoint(std::string& out, const char* prefix, const Vector3& point);

} // namespace meshfile

// An existing regular file that may not be written: no one has write
// permission on it (root included), or this process has none.
bool readOnlyFile(const std::string& path);

// Replaces a file whole or not at all: the writer fills a temporary file
// beside the target, and commit() renames it over the target only after
// every byte reached the disk. A failed or killed save therefore leaves the
// old file as it was. A target that is not a regular file (a device, a
// pipe) is written in place; a file in a folder where no new file can be
// made is not saved at all (open() fails and the log says why), since
// writing over it in place would risk the only copy. The temporary's name is
// short whatever the target's (".qxsave<pid>_<n>.tmp"), so that a target
// whose name is as long as the folder allows can be saved too; open()
// removes the temporaries that processes no longer running left in the
// folder. A read-only file is never replaced (open() fails).
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; false when the folder cannot take it.
    bool open();
    // The path the writer opens once open() succeeded.
    const std::string& writePath() const { return m_writePath; }
    // Call after the writer's stream is closed without error.
    bool commit();

private:
    std::string m_path;
    std::string m_target;
    std::string m_writePath;
    bool m_inPlace = false;
    bool m_pending = false;
    unsigned m_mode = 0;
    bool m_keepMode = false;
};

} // namespace qxmesh
