// Hostile input for every reader: each truncation of a small fixture, random
// byte changes with a fixed seed, and counts far beyond the file. A reader
// must answer with a failure or a sound mesh, and never touch memory it does
// not own (the sanitizers watch) or allocate what the file cannot fill.

#include "qxmesh/src/MeshLoader.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <ios>
#include <random>

using namespace qxmesh;
using namespace qxtest;

namespace {

std::shared_ptr<Mesh> makeTetrahedron() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh->indices = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
    mesh->generateNormal();
    return mesh;
}

class MeshFileFuzz : public testing::Test {
protected:
    // Writes the bytes under `name` and reads them with the loader of its
    // extension. True when something was loaded.
    bool tryLoad(const std::string& name, const std::string& bytes) {
        const std::string path = m_dir.file(name);
        writeFile(path, bytes);
        // The readers' diagnostics would flood the test log.
        testing::internal::CaptureStdout();
        if (MeshUtilsExt(name) == "slc") {
            bool loaded = false;
            try {
                loaded = MeshLoader::loadSlcModel(path, nullptr, nullptr) != nullptr;
            } catch (const std::ios_base::failure&) {
                // a file that ends early: the documented failure
            }
            testing::internal::GetCapturedStdout();
            return loaded;
        }
        auto mesh = MeshLoader::loadMesh(path, nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        if (mesh) {
            expectSound(*mesh);
            EXPECT_EQ(mesh->name, path);
        }
        return mesh != nullptr;
    }

    static std::string MeshUtilsExt(const std::string& name) {
        return name.substr(name.rfind('.') + 1);
    }

    // The fixture of each format, as the writers produce it.
    std::string fixture(const std::string& name, bool binary = true) {
        const std::string path = m_dir.file("fixture-" + name);
        testing::internal::CaptureStdout();
        if (MeshUtilsExt(name) == "slc") {
            auto model = std::make_shared<slc_data_t>();
            model->minZ = 0.1f;
            model->layerThickness = 0.2f;
            model->layers = {{{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {3, 3}}},
                             {},
                             {{{0, 0}, {1, 1}, {0, 1}, {-1, 0}}}};
            EXPECT_EQ(MeshLoader::saveSlcModel(model, path, Matrix4::identity, nullptr, nullptr),
                      0);
        } else {
            EXPECT_EQ(
                MeshLoader::saveMesh(path, single(makeTetrahedron()), binary, nullptr, nullptr), 0);
        }
        testing::internal::GetCapturedStdout();
        return readFile(path);
    }

    void everyTruncation(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(tryLoad(name, bytes)) << name << " fixture must load whole";
        for (size_t length = 0; length < bytes.size(); ++length)
            tryLoad(name, bytes.substr(0, length));
    }

    void randomChanges(const std::string& name, const std::string& bytes, unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<size_t> where(0, bytes.size() - 1);
        std::uniform_int_distribution<int> value(0, 255);
        std::uniform_int_distribution<int> howMany(1, 6);
        for (int round = 0; round < 400; ++round) {
            std::string changed = bytes;
            for (int k = howMany(random); k > 0; --k)
                changed[where(random)] = static_cast<char>(value(random));
            tryLoad(name, changed);
        }
    }

    // Puts each huge value into the 32-bit field at `offset`.
    void hugeCounts(const std::string& name, const std::string& bytes, size_t offset) {
        for (uint32_t huge : {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, 0x7FFFFFFFu, 0x15555556u,
                              0x10000000u, 0x01000000u}) {
            std::string changed = bytes;
            changed.replace(offset, 4, reinterpret_cast<const char*>(&huge), 4);
            tryLoad(name, changed);
        }
    }

    TempDir m_dir;
};

} // namespace

TEST_F(MeshFileFuzz, BinaryStl) {
    const std::string bytes = fixture("b.stl");
    ASSERT_EQ(bytes.size(), 84u + 4u * 50u);
    everyTruncation("b.stl", bytes);
    randomChanges("b.stl", bytes, 1);
    hugeCounts("b.stl", bytes, 80);
    // A header that claims to be ASCII in front of binary facets.
    std::string solid = bytes;
    solid.replace(0, 12, "solid \n facet");
    tryLoad("b.stl", solid);
}

TEST_F(MeshFileFuzz, AsciiStl) {
    const std::string bytes = fixture("a.stl", false);
    everyTruncation("a.stl", bytes);
    randomChanges("a.stl", bytes, 2);
    for (const char* line : {"vertex 1e99999 0 0", "vertex nan inf -inf", "vertex - + .",
                             "vertex 1e-99999 0 0 0 0 0", "endsolid x y z"}) {
        std::string changed = bytes;
        changed.replace(changed.find("vertex"), 6, line);
        tryLoad("a.stl", changed);
    }
    tryLoad("a.stl", "solid x\nfacet\n" + std::string(100000, 'x') + "\n");
}

TEST_F(MeshFileFuzz, Qxm) {
    const std::string bytes = fixture("m.qxm");
    ASSERT_EQ(bytes.size(), 24u + 4u * 12u + 12u * 4u);
    everyTruncation("m.qxm", bytes);
    randomChanges("m.qxm", bytes, 3);
    hugeCounts("m.qxm", bytes, 16);
    hugeCounts("m.qxm", bytes, 20);
    // Indices at and beyond the vertex count.
    for (uint32_t index : {4u, 5u, 0xFFFFFFFFu}) {
        std::string changed = bytes;
        changed.replace(24 + 48 + 4 * 7, 4, reinterpret_cast<const char*>(&index), 4);
        EXPECT_FALSE(tryLoad("m.qxm", changed)) << index;
    }
}

TEST_F(MeshFileFuzz, Obj) {
    const std::string bytes = fixture("o.obj");
    everyTruncation("o.obj", bytes);
    randomChanges("o.obj", bytes, 4);
    const std::string vertices = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    for (const char* face :
         {"f 1 2 4294967297", "f 1 2 -4294967295", "f 1 2 99999999999999999999999999",
          "f -1 -2 -3 -4", "f 1/2/3 //4 5", "f 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
          "f ///", "f - + -", "f 3 2 1\nf 1 2", "f\t1 2 3"}) {
        tryLoad("o.obj", vertices + face + "\n");
        tryLoad("o.obj", std::string(face) + "\n" + vertices);
    }
    tryLoad("o.obj", "v 1e999 -1e999 nan\nv 1 1 1\nv 2 2 2\nf 1 2 3\n");
    tryLoad("o.obj", vertices + "f 1 2 " + std::string(5000, '3') + "\n");
}

TEST_F(MeshFileFuzz, Slc) {
    const std::string bytes = fixture("c.slc");
    everyTruncation("c.slc", bytes);
    randomChanges("c.slc", bytes, 5);
    const size_t table = 35 + 256;
    const size_t layer = table + 1 + 16;
    hugeCounts("c.slc", bytes, layer + 4);  // contours of the first layer
    hugeCounts("c.slc", bytes, layer + 8);  // points of its first contour
    hugeCounts("c.slc", bytes, layer + 12); // gaps
    for (char tables : {'\0', '\x02', '\xFF'}) {
        std::string changed = bytes;
        changed[table] = tables;
        EXPECT_FALSE(tryLoad("c.slc", changed));
    }
}
