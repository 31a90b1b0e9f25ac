#pragma once

// Small meshes, files and temporary folders shared by the mesh file tests.

#include "qxmesh/src/Mesh.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace qxtest {

// A folder of its own for one test, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qxmesh-files-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot create a temporary folder";
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }
    // Names of the files in the folder, to show that no temporary is left.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_path))
            names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::string m_path;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `work` and returns what it printed on standard output. The capture
// ends however `work` ends, so an assertion failing inside it cannot leave
// standard output caught for the tests after it.
template <class Work>
std::string printed(Work&& work) {
    ::testing::internal::CaptureStdout();
    work();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

// A load's result and what it printed.
struct Loaded {
    int result = -1;
    std::string out;
};

// Writes `bytes` to `path`, then loads it with `load(path)`, which returns the
// reader's result.
template <class Load>
Loaded loadWritten(const std::string& path, const std::string& bytes, Load&& load) {
    writeFile(path, bytes);
    Loaded loaded;
    loaded.out = printed([&] { loaded.result = load(path); });
    return loaded;
}

template <typename T>
void appendRaw(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename T>
T rawAt(const std::string& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Unit cube from the origin, 8 vertices, 12 faces wound counter-clockwise
// seen from outside.
inline std::shared_ptr<qxmesh::Mesh> makeCube(float size = 1.0f) {
    auto mesh = std::make_shared<qxmesh::Mesh>("cube");
    const float s = size;
    mesh->vertices = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0},
                      {0, 0, s}, {s, 0, s}, {s, s, s}, {0, s, s}};
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                     1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->generateNormal();
    return mesh;
}

inline std::shared_ptr<qxmesh::Mesh> makeTriangle(qxmesh::Vector3 a, qxmesh::Vector3 b,
                                                  qxmesh::Vector3 c) {
    auto mesh = std::make_shared<qxmesh::Mesh>("triangle");
    mesh->vertices = {a, b, c};
    mesh->indices = {0, 1, 2};
    mesh->generateNormal();
    return mesh;
}

inline qxmesh::MeshList single(const std::shared_ptr<qxmesh::Mesh>& mesh,
                               const qxmesh::Matrix4& matrix = qxmesh::Matrix4::identity) {
    return {{mesh, matrix}};
}

inline qxmesh::Matrix4 scaling(float x, float y, float z) {
    return qxmesh::Matrix4(x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1);
}

// The faces of a mesh as corner positions, to compare meshes whose vertex
// numbering may differ.
inline std::vector<std::vector<qxmesh::Vector3>> facePositions(const qxmesh::Mesh& mesh) {
    std::vector<std::vector<qxmesh::Vector3>> faces;
    for (size_t f = 0; f < mesh.faceCount(); ++f)
        faces.push_back({mesh.vertices[mesh.indices[3 * f]], mesh.vertices[mesh.indices[3 * f + 1]],
                         mesh.vertices[mesh.indices[3 * f + 2]]});
    return faces;
}

// The invariants every loaded mesh keeps, whatever file it came from.
inline void expectSound(const qxmesh::Mesh& mesh) {
    EXPECT_FALSE(mesh.vertices.empty());
    EXPECT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.normals.size(), mesh.indices.size() / 3);
    for (uint32_t i : mesh.indices)
        ASSERT_LT(i, mesh.vertices.size());
}

// Records every progress report.
struct ProgressLog {
    std::vector<int> values;
    static void record(int percent, void* user) {
        static_cast<ProgressLog*>(user)->values.push_back(percent);
    }
    // Strictly rising and ending at 100.
    void expectRisingTo100() const {
        ASSERT_FALSE(values.empty());
        for (size_t i = 1; i < values.size(); ++i)
            EXPECT_LT(values[i - 1], values[i]);
        EXPECT_EQ(values.back(), 100);
    }
};

inline bool isOutward(const qxmesh::Vector3& normal, const qxmesh::Vector3& faceCentre,
                      const qxmesh::Vector3& bodyCentre) {
    return normal.dotProduct(faceCentre - bodyCentre) > 0.0f;
}

} // namespace qxtest
