/*
 * ProjectBytes appends values to a byte string in the order they are called, so a test writes a
 * file's fields in file order and then saves or inspects the result. movedTo gives matrices to
 * feed it, and valueAt and fileBytes read a written file back for checking.
 */
#pragma once

#include "qxmesh/src/base/Matrix4.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Builds project files byte by byte, for the layouts nothing in the program
// writes any more and for damaged files.
namespace graph::test {

class ProjectBytes {
public:
    // The 64-byte text header: `prefix` and NUL padding.
    static ProjectBytes header(const std::string& prefix) {
        ProjectBytes b;
        std::string text = prefix + "Project File: 20260101 01:02:03";
        // Pads with NUL bytes or cuts a long prefix off, so the header is always exactly 64 bytes.
        text.resize(64, '\0');
        b.m_data = text;
        return b;
    }

    // Numbers are copied in the host's byte order, the same order valueAt reads them back in.
    ProjectBytes& i32(int32_t v) { return raw(&v, 4); }
    ProjectBytes& u32(uint32_t v) { return raw(&v, 4); }
    ProjectBytes& f32(float v) { return raw(&v, 4); }
    ProjectBytes& u8(uint8_t v) { return raw(&v, 1); }
    ProjectBytes& zeros(size_t n) {
        m_data.append(n, '\0');
        return *this;
    }
    ProjectBytes& raw(const void* p, size_t n) {
        m_data.append(static_cast<const char*>(p), n);
        return *this;
    }
    ProjectBytes& text(const std::string& s) {
        // A 4-byte length, then the bytes with no terminator: "abc" adds 7 bytes.
        u32(static_cast<uint32_t>(s.size()));
        return raw(s.data(), s.size());
    }
    ProjectBytes& fixedName(const std::string& s) {
        std::string name = s;
        name.resize(16, '\0');
        return raw(name.data(), 16);
    }
    ProjectBytes& matrix(const qxmesh::Matrix4& m) {
        // Row by row: element i is row i / 4, column i % 4, so i = 7 writes m[1][3].
        for (int i = 0; i < 16; ++i) {
            f32(m[i / 4][i % 4]);
        }
        return *this;
    }
    ProjectBytes& vertices(const std::vector<float>& xyz) {
        for (float v : xyz) {
            f32(v);
        }
        return *this;
    }
    ProjectBytes& indices(const std::vector<uint32_t>& list) {
        for (uint32_t i : list) {
            u32(i);
        }
        return *this;
    }

    const std::string& data() const { return m_data; }
    size_t size() const { return m_data.size(); }

    void save(const std::string& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(m_data.data(), static_cast<std::streamsize>(m_data.size()));
    }

private:
    std::string m_data;
};

// The identity moved by (x, y, z).
inline qxmesh::Matrix4 movedTo(float x, float y, float z) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    // The move sits in the last column, which matrix() writes as the 4th, 8th and 12th floats.
    m[0][3] = x;
    m[1][3] = y;
    m[2][3] = z;
    return m;
}

// Little-endian values out of a file image, for checking what was written.
template <class T>
T valueAt(const std::string& bytes, size_t offset) {
    T v{};
    // An offset whose value would run past the end yields a zero-initialised T and reads nothing.
    if (offset + sizeof(T) <= bytes.size()) {
        std::memcpy(&v, bytes.data() + offset, sizeof(T));
    }
    return v;
}

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace graph::test
