#include "qxmesh/src/MeshFileHelpers.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/base/Matrix4.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <istream>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qxmesh {
namespace meshfile {

bool nextLine(std::istream& stream, char* buffer, bool& bad) {
    for (;;) {
        buffer[0] = '\0';
        stream.getline(buffer, kLineBuffer);
        if (stream.bad()) {
            bad = true;
            return false;
        }
        if (!stream.fail())
            return true;
        if (stream.eof())
            return false; // nothing left
        // Too long for the buffer: passed over whole.
        stream.clear();
        stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}

namespace {

// A text file is read this many bytes at a time.
constexpr size_t kReadBlock = 1 << 20;

} // namespace

LineReader::LineReader(std::istream& stream) : m_stream(stream), m_buffer(kReadBlock + 1) {}

void LineReader::rewind() {
    m_stream.clear();
    m_stream.seekg(0, std::ios::beg);
    m_begin = m_end = 0;
    m_eof = m_bad = false;
    m_atStart = true;
    m_lineEnd = 0;
}

bool LineReader::fill() {
    // The unread tail moves to the front; a line longer than the buffer grows it.
    const size_t left = m_end - m_begin;
    if (m_begin > 0 && left > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, left);
    m_begin = 0;
    m_end = left;
    if (m_buffer.size() < m_end + kReadBlock + 1)
        m_buffer.resize(m_end + kReadBlock + 1);
    m_stream.read(m_buffer.data() + m_end, static_cast<std::streamsize>(kReadBlock));
    const auto got = static_cast<size_t>(m_stream.gcount());
    if (m_stream.bad())
        m_bad = true;
    if (got < kReadBlock || m_bad)
        m_eof = true;
    m_end += got;
    return got > 0;
}

void LineReader::findLineEnd() {
    // A file with a line feed anywhere in what has been read splits at line
    // feeds, so a stray carriage return inside a line changes nothing; one
    // that holds carriage returns and no line feed splits at those.
    for (;;) {
        const char* begin = m_buffer.data() + m_begin;
        const size_t size = m_end - m_begin;
        if (std::memchr(begin, '\n', size)) {
            m_lineEnd = '\n';
            return;
        }
        // A carriage return that ends the block read may start a CR LF.
        const bool open = !m_eof && size > 0 && begin[size - 1] == '\r';
        if (!open && std::memchr(begin, '\r', size)) {
            m_lineEnd = '\r';
            return;
        }
        if (m_eof) {
            m_lineEnd = '\n';
            return;
        }
        fill();
    }
}

bool LineReader::next(const char*& line, size_t& length) {
    if (m_atStart) {
        m_atStart = false;
        while (m_end - m_begin < 3 && !m_eof)
            fill();
        static const char kByteOrderMark[] = "\xEF\xBB\xBF";
        if (m_end - m_begin >= 3 && std::memcmp(m_buffer.data() + m_begin, kByteOrderMark, 3) == 0)
            m_begin += 3;
    }
    if (m_lineEnd == 0)
        findLineEnd();
    size_t scanned = 0; // bytes after m_begin known to hold no line end
    for (;;) {
        char* begin = m_buffer.data() + m_begin;
        if (void* found = std::memchr(begin + scanned, m_lineEnd, m_end - m_begin - scanned)) {
            char* end = static_cast<char*>(found);
            *end = '\0';
            line = begin;
            length = static_cast<size_t>(end - begin);
            m_begin += length + 1;
            return true;
        }
        scanned = m_end - m_begin;
        if (m_eof) {
            if (scanned == 0)
                return false;
            // The last line has no line end; the buffer keeps a byte for its terminator.
            m_buffer[m_end] = '\0';
            line = begin;
            length = scanned;
            m_begin = m_end;
            return true;
        }
        fill();
    }
}

bool indicesInRange(const std::vector<uint32_t>& indices, size_t vertexCount) {
    for (uint32_t i : indices)
        if (i >= vertexCount)
            return false;
    return true;
}

bool verticesFinite(const std::vector<Vector3>& vertices) {
    for (const Vector3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return false;
    return true;
}

bool usablePoint(const Vector3& v) {
    // A NaN fails every comparison, an infinity this one.
    return std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate &&
           std::fabs(v.z) <= kMaxCoordinate;
}

uint64_t dropUnusableFaces(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices,
                           float millimetres) {
    const size_t count = vertices.size();
    auto usable = [millimetres](const Vector3& v) { return usablePoint(v * millimetres); };
    size_t unusable = 0;
    for (const Vector3& v : vertices)
        unusable += usable(v) ? 0 : 1;
    if (unusable == 0 && indicesInRange(indices, count))
        return 0;
    constexpr uint32_t kGone = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> renumber(count);
    uint32_t next = 0;
    for (size_t i = 0; i < count; ++i)
        renumber[i] = usable(vertices[i]) ? next++ : kGone;
    auto kept = [&](uint32_t i) { return i < count && renumber[i] != kGone; };

    const size_t complete = indices.size() / 3 * 3;
    size_t out = 0;
    uint64_t dropped = 0;
    for (size_t i = 0; i < complete; i += 3) {
        if (kept(indices[i]) && kept(indices[i + 1]) && kept(indices[i + 2])) {
            for (size_t k = 0; k < 3; ++k)
                indices[out++] = renumber[indices[i + k]];
        } else {
            ++dropped;
        }
    }
    bool tailKept = true;
    for (size_t i = complete; i < indices.size(); ++i)
        tailKept = tailKept && kept(indices[i]);
    for (size_t i = complete; tailKept && i < indices.size(); ++i)
        indices[out++] = renumber[indices[i]];
    indices.resize(out);

    for (size_t i = 0; i < count; ++i)
        if (renumber[i] != kGone)
            vertices[renumber[i]] = vertices[i];
    vertices.resize(next);
    return dropped;
}

const char* parseFloat(const char* p, float& value) {
    // from_chars reads no plus sign and stops at the first character that
    // continues no number, as strtod does.
    if (*p == '+') {
        ++p;
        if (*p == '-' || *p == '+')
            return nullptr;
    }
    const char* end = p;
    while (*end != '\0' && !isSpace(*end))
        ++end;
    float parsed = 0.0f;
    const std::from_chars_result r = std::from_chars(p, end, parsed);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond a float's range the number is still read: as an infinity
        // (which no mesh takes) or, below its smallest, as zero.
        const char* e = std::find_if(p, r.ptr, [](char c) { return c == 'e' || c == 'E'; });
        const bool tiny = e != r.ptr && e + 1 != r.ptr && e[1] == '-';
        const float magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        value = *p == '-' ? -magnitude : magnitude;
        return r.ptr;
    }
    if (r.ec != std::errc())
        return nullptr;
    value = parsed;
    return r.ptr;
}

void transformVertices(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                       const Matrix4& matrix) {
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        out[i] = matrix * vertices[i];
}

void appendNumber(std::string& out, float value) {
    char buf[32];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), value);
    out.append(buf, r.ptr);
}

void appendPoint(std::string& out, const char* prefix, const Vector3& point) {
    out += prefix;
    appendNumber(out, point.x);
    out += ' ';
    appendNumber(out, point.y);
    out += ' ';
    appendNumber(out, point.z);
    out += '\n';
}

} // namespace meshfile

namespace {

const char kTempPrefix[] = ".qxsave";
const char kTempSuffix[] = ".tmp";

// The process id in a temporary's name ".qxsave<pid>_<n>.tmp"; 0 for any
// other name.
pid_t temporaryOwner(const char* name) {
    const size_t prefix = sizeof(kTempPrefix) - 1;
    const size_t suffix = sizeof(kTempSuffix) - 1;
    const size_t length = std::strlen(name);
    if (length <= prefix + suffix || std::strncmp(name, kTempPrefix, prefix) != 0 ||
        std::strcmp(name + length - suffix, kTempSuffix) != 0)
        return 0;
    const char* p = name + prefix;
    const char* end = name + length - suffix;
    long long pid = 0;
    const std::from_chars_result owner = std::from_chars(p, end, pid);
    if (owner.ptr == p || owner.ptr == end || *owner.ptr != '_' || pid <= 0 ||
        pid != static_cast<pid_t>(pid))
        return 0;
    unsigned long long count = 0;
    const std::from_chars_result n = std::from_chars(owner.ptr + 1, end, count);
    return n.ptr != owner.ptr + 1 && n.ptr == end ? static_cast<pid_t>(pid) : 0;
}

// A process of that id runs (perhaps under another user).
bool processRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A save killed part-way leaves its temporary, as large as the file it was
// to replace, behind for good: those of processes that no longer run are
// removed whenever their folder is written again. This process's own, and
// those of any process still running, stay (they may be written right now).
void removeDeadTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = temporaryOwner(entry->d_name);
        if (owner != 0 && owner != self && !processRuns(owner))
            (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace

bool readOnlyFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

AtomicFile::AtomicFile(const std::string& path) : m_path(path), m_target(path) {}

AtomicFile::~AtomicFile() {
    if (m_pending)
        ::unlink(m_writePath.c_str());
}

bool AtomicFile::open() {
    // An empty path names no file; without this the temporary would be made
    // in the working folder and then fail to be renamed.
    if (m_path.empty())
        return false;
    struct stat st;
    if (::stat(m_path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            m_inPlace = true;
            m_writePath = m_path;
            return true;
        }
        // Marked read-only by the user: replacing it through a new file would
        // get past the mark, and as root even writing in place would.
        if (readOnlyFile(m_path)) {
            logAt(LogLevel::Error, "%s not saved: the file is read-only\n", m_path.c_str());
            return false;
        }
        m_keepMode = true;
        m_mode = st.st_mode & 07777;
    }
    // Replace the file a link points to, not the link itself.
    struct stat lst;
    if (::lstat(m_path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(m_path.c_str(), nullptr)) {
            m_target = real;
            std::free(real);
        }
    }
    // In the target's folder, so that the rename stays on one file system.
    const size_t slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    removeDeadTemporaries(folder);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = folder + kTempPrefix + std::to_string(::getpid()) + "_" +
                                 std::to_string(counter.fetch_add(1)) + kTempSuffix;
        // 0666 lets the umask decide, as for any new file.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            // Writing over the file in place would lose the only copy if the
            // save failed or were killed part-way: refused.
            if (m_keepMode && (errno == EACCES || errno == EPERM || errno == EROFS))
                logAt(LogLevel::Error,
                      "%s not saved: its folder takes no new file, and the file is never "
                      "written over in place\n",
                      m_path.c_str());
            return false;
        }
        if (m_keepMode)
            (void)::fchmod(fd, m_mode);
        ::close(fd);
        m_writePath = temp;
        m_pending = true;
        return true;
    }
    return false;
}

bool AtomicFile::commit() {
    if (m_inPlace)
        return true;
    if (!m_pending)
        return false;
    const int fd = ::open(m_writePath.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(m_writePath.c_str(), m_target.c_str()) == 0;
    if (!ok)
        return false; // the destructor removes the temporary
    m_pending = false;
    return true;
}

} // namespace qxmesh
