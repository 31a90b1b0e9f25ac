#include "qxmesh/src/MeshFileHelpers.h"

#include "qxmesh/src/base/Matrix4.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <istream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace qxmesh {
namespace meshfile {

bool nextLine(std::istream& stream, char* buffer, bool& bad, bool keepHead) {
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
        // Too long for the buffer, which holds its head.
        stream.clear();
        stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (keepHead)
            return true;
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

void transformVertices(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                       const Matrix4& matrix) {
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        out[i] = matrix * vertices[i];
}

void appendNumber(std::string& out, float value) {
    char buf[32];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::general, 6);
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
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = folder + ".qxsave" + std::to_string(::getpid()) + "_" +
                                 std::to_string(counter.fetch_add(1)) + ".tmp";
        // 0666 lets the umask decide, as for any new file.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            // A folder that takes no new file may still hold a file the user
            // can write: replace its contents in place then.
            if (m_keepMode && ::access(m_path.c_str(), W_OK) == 0) {
                m_inPlace = true;
                m_writePath = m_path;
                return true;
            }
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
