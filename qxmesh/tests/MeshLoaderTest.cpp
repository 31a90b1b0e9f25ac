#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLevel.h"
#include "qxmesh/src/MeshTriAdjacency.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <ios>
#include <sys/stat.h>
#include <unistd.h>

using namespace qxmesh;
using namespace qxtest;

namespace {

std::shared_ptr<Mesh> load(const std::string& path) {
    return MeshLoader::loadMesh(path, nullptr, nullptr);
}

int save(const std::string& path, const MeshList& meshes, bool binary = true) {
    return MeshLoader::saveMesh(path, meshes, binary, nullptr, nullptr);
}

// Threads of this process, the read-ahead threads among them.
size_t threadCount() {
    size_t count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

// A binary STL of `facets` facets, all at the origin: seconds to read, yet a
// sparse file that takes no room on the disk.
void writeSparseStl(const std::string& path, uint32_t facets) {
    std::string head(80, '\0');
    head.append(reinterpret_cast<const char*>(&facets), 4);
    writeFile(path, head);
    ASSERT_EQ(truncate(path.c_str(), off_t(84) + off_t(50) * facets), 0);
}

std::shared_ptr<slc_data_t> contours() {
    auto model = std::make_shared<slc_data_t>();
    model->minZ = 0.2f;
    model->layerThickness = 0.1f;
    model->layers = {{{{0, 0}, {1, 0}, {0, 1}}}, {{{0, 0}, {2, 0}, {0, 2}}}};
    return model;
}

} // namespace

TEST(MeshLoader, RoundTripsEveryMeshFormat) {
    auto cube = makeCube(2.0f);
    const Matrix4 move(1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1);
    Mesh placed;
    for (const Vector3& v : cube->vertices)
        placed.vertices.push_back(move * v);
    placed.indices = cube->indices;
    struct Case {
        const char* name;
        bool binary;
    };
    const std::vector<Case> cases = {{"Bracket.STL", true}, {"bracket.Stl", false},
                                     {"bracket.obj", true}, {"bracket.OBJ", false},
                                     {"bracket.qxm", true}, {"a.b.qxm", false}};
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        testing::internal::CaptureStdout();
        ASSERT_EQ(save(path, single(cube, move), c.binary), 0) << c.name;
        auto mesh = load(path);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(mesh) << c.name;
        EXPECT_EQ(mesh->name, path);
        EXPECT_EQ(mesh->vertices.size(), 8u) << c.name;
        EXPECT_EQ(facePositions(*mesh), facePositions(placed)) << c.name;
        EXPECT_EQ(mesh->box.min, Vector3(5, 0, 1)) << c.name;
        EXPECT_EQ(mesh->box.max, Vector3(7, 2, 3)) << c.name;
    }
}

TEST(MeshLoader, BinaryFlagMattersOnlyForStl) {
    auto cube = makeCube();
    TempDir dir;
    for (const char* name : {"a.obj", "a.qxm", "a.stl"}) {
        testing::internal::CaptureStdout();
        ASSERT_EQ(save(dir.file(name), single(cube), true), 0);
        const std::string binary = readFile(dir.file(name));
        ASSERT_EQ(save(dir.file(name), single(cube), false), 0);
        testing::internal::GetCapturedStdout();
        if (std::string(name) == "a.stl")
            EXPECT_NE(readFile(dir.file(name)).size(), binary.size());
        else
            EXPECT_EQ(readFile(dir.file(name)), binary) << name;
    }
}

TEST(MeshLoader, RefusesOtherExtensionsWithItsMessages) {
    TempDir dir;
    auto cube = makeCube();
    const std::string slc = dir.file("bracket.slc");
    ASSERT_EQ(MeshLoader::saveSlcModel(contours(), slc, Matrix4::identity, nullptr, nullptr), 0);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(load(slc));
    EXPECT_FALSE(load(dir.file("bracket")));
    EXPECT_FALSE(load(dir.file("bracket.stl.bak")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "loadMesh refuses silently";
    // The mesh files it reads and writes, in any case, and no other file.
    for (const char* name : {"a.stl", "A.STL", "b.Obj", "c.qxm", "d.tar.QXM"})
        EXPECT_TRUE(MeshLoader::isMeshFile(name)) << name;
    for (const char* name : {"a.slc", "a.3mf", "a.step", "stl", "a.stl.bak", ""})
        EXPECT_FALSE(MeshLoader::isMeshFile(name)) << name;

    struct Case {
        std::string path;
        std::string message;
    };
    const std::string plain = dir.file("bracket");
    const std::vector<Case> saves = {
        {plain, "File(" + plain + ") Is Not STL/OBJ File!"},
        {slc, "File(" + slc + ") Is Not STL/OBJ File!"},
    };
    for (const Case& c : saves) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(save(c.path, single(cube)), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    }
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadSlcModel(plain, nullptr, nullptr));
    EXPECT_FALSE(MeshLoader::loadSlcModel(dir.file("bracket.stl"), nullptr, nullptr));
    EXPECT_EQ(MeshLoader::saveSlcModel(contours(), dir.file("x.obj"), Matrix4::identity, nullptr,
                                       nullptr),
              -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupport slc file ext ()\n"
                                                      "Unsupport slc file ext (stl)\n"
                                                      "Unsupport slc file ext (obj)\n");
}

// Nothing to save, or nowhere to save it, is refused: a caller told "saved"
// would look for a file that is not there.
TEST(MeshLoader, EmptySaveIsRefusedAndWritesNothing) {
    TempDir dir;
    const std::string path = dir.file("kept.stl");
    writeFile(path, "old");
    testing::internal::CaptureStdout();
    EXPECT_EQ(save(path, {}), -1);
    EXPECT_EQ(save("", single(makeCube())), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "No mesh to save to file(" + path + ")!\nNo file named to save the meshes to!\n");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(dir.entries().size(), 1u);
}

// Text exports write every coordinate so that it reads back as the very
// float it was: a saved model welds and slices as the one in the program.
TEST(MeshLoader, TextExportsReadBackBitForBit) {
    auto mesh = std::make_shared<Mesh>("grid");
    // Coordinates across a build plate of 220 mm, each a float that needs
    // most of its digits, and a few that need few.
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    const int n = 40;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            mesh->vertices.emplace_back(220.0f * next(), 220.0f * next(),
                                        i == 0 ? 0.1f * j : 220.0f * next() - 10.0f);
    mesh->vertices.front() = Vector3(219.99998f, 1e-7f, 0.0f);
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const uint32_t a = i * n + j, b = a + 1, c = a + n, d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, b, d, a, d, c});
        }
    mesh->generateNormal();
    TempDir dir;
    for (const char* name : {"grid.stl", "grid.obj"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        int saved = -1;
        std::shared_ptr<Mesh> back;
        printed([&] {
            saved = save(path, single(mesh), false);
            back = load(path);
        });
        ASSERT_EQ(saved, 0);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->faceCount(), mesh->faceCount());
        const auto written = facePositions(*mesh);
        const auto read = facePositions(*back);
        for (size_t f = 0; f < written.size(); ++f)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(std::memcmp(&read[f][k], &written[f][k], sizeof(Vector3)), 0)
                    << "face " << f << " corner " << k << ": " << read[f][k].x << " "
                    << read[f][k].y << " " << read[f][k].z;
    }
}

TEST(MeshLoader, ReleasesWhatFailedToLoad) {
    TempDir dir;
    writeFile(dir.file("bad.qxm"), std::string(30, '\0'));
    writeFile(dir.file("bad.obj"), "v 1 2 3\nf 1 2 3\n");
    writeFile(dir.file("bad.stl"), "solid x\n facet normal 0 0 1\nendsolid x\n");
    writeFile(dir.file("bad.slc"), "-SLCVER 3.0 \r\n\x1a");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(load(dir.file("bad.qxm")));
    EXPECT_FALSE(load(dir.file("bad.obj")));
    EXPECT_FALSE(load(dir.file("bad.stl")));
    EXPECT_FALSE(load(dir.file("missing.stl")));
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadSlcModel(dir.file("bad.slc"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load slc model fail!\n");
}

TEST(MeshLoader, RoundTripsContours) {
    TempDir dir;
    const std::string path = dir.file("part.SLC");
    auto model = contours();
    ProgressLog log;
    ASSERT_EQ(MeshLoader::saveSlcModel(model, path, Matrix4::identity, &ProgressLog::record, &log),
              0);
    log.expectRisingTo100();
    auto back = MeshLoader::loadSlcModel(path, nullptr, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->layers, model->layers);
    EXPECT_EQ(back->minZ, model->minZ);
    EXPECT_EQ(back->layerThickness, model->layerThickness);
    EXPECT_EQ(back->name, "");
}

TEST(MeshLoader, SaveReplacesTheFileKeepingItsModeAndLinks) {
    TempDir dir;
    const std::string target = dir.file("model.qxm");
    const std::string link = dir.file("link.qxm");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(save(link, single(makeCube())), 0);
    EXPECT_EQ(readFile(target).size(), 264u);
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dir.entries().size(), 2u);
}

TEST(MeshLoader, PathsThatAreNoOrdinaryNewFile) {
    // Per format: the longest name a folder takes saves and loads like any
    // other, and a folder given as the path is refused without leaving a file.
    TempDir dir;
    auto cube = makeCube();
    for (const char* ext : {"stl", "obj", "qxm", "slc"}) {
        const std::string longest = dir.file(std::string(255 - 4, 'n') + "." + ext);
        const std::string folder = dir.file(std::string("folder.") + ext);
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        const bool slc = std::string(ext) == "slc";
        testing::internal::CaptureStdout();
        const int savedLong =
            slc ? MeshLoader::saveSlcModel(contours(), longest, Matrix4::identity, nullptr, nullptr)
                : save(longest, single(cube));
        const bool loadedLong =
            slc ? MeshLoader::loadSlcModel(longest, nullptr, nullptr) != nullptr : !!load(longest);
        const int savedFolder =
            slc ? MeshLoader::saveSlcModel(contours(), folder, Matrix4::identity, nullptr, nullptr)
                : save(folder, single(cube));
        bool loadedFolder = false;
        try {
            loadedFolder = slc ? MeshLoader::loadSlcModel(folder, nullptr, nullptr) != nullptr
                               : !!load(folder);
        } catch (const std::ios_base::failure&) {
            // the contour reader's documented failure for a file it cannot read
        }
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(savedLong, 0) << ext;
        EXPECT_TRUE(loadedLong) << ext;
        EXPECT_EQ(savedFolder, -1) << ext;
        EXPECT_FALSE(loadedFolder) << ext;
    }
    EXPECT_EQ(dir.entries().size(), 8u) << "no temporary left behind";
}

// Every mesh writer, through the dispatcher: a save that cannot be done
// (the disk is full, the folder is missing, a mesh names a vertex it does
// not have after another was written) reports -1 and leaves the file that
// was there as it was, with no temporary beside it; a save that succeeds
// replaces the file whole.
TEST(MeshLoader, FailedSavesKeepTheOldFile) {
    struct Writer {
        const char* name;
        const char* ext;
        bool binary;
    };
    const Writer writers[] = {{"binary STL", ".stl", true},
                              {"ASCII STL", ".stl", false},
                              {"OBJ", ".obj", false},
                              {"qxm", ".qxm", false}};
    auto cube = makeCube();
    auto broken = makeCube();
    broken->indices.back() = 99;
    const MeshList partly = {{cube, Matrix4::identity}, {broken, Matrix4::identity}};
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        TempDir dir;
        const std::string full = dir.file(std::string("full") + w.ext);
        ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
        const std::string kept = dir.file(std::string("kept") + w.ext);
        writeFile(kept, "old contents");
        testing::internal::CaptureStdout();
        EXPECT_EQ(save(full, single(cube), w.binary), -1) << "disk full";
        EXPECT_EQ(save(dir.file(std::string("no/folder") + w.ext), single(cube), w.binary), -1);
        EXPECT_EQ(save(kept, partly, w.binary), -1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(readFile(kept), "old contents");
        EXPECT_EQ(dir.entries().size(), 2u) << "no temporary left behind";

        ASSERT_EQ(save(kept, single(cube), w.binary), 0);
        testing::internal::CaptureStdout();
        const std::shared_ptr<Mesh> loaded = load(kept);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->faceCount(), cube->faceCount());
        EXPECT_EQ(dir.entries().size(), 2u);
    }
}

// A file read ahead is taken over by the load of the same file, spelt
// another way too, once; a file rewritten since is read again, and a read
// ahead dropped or of a file that is not a mesh is never used.
TEST(MeshLoader, LoadTakesOverTheReadAheadOfAnUnchangedFile) {
    TempDir dir;
    const std::string path = dir.file("ahead.stl");
    auto cube = makeCube(2.0f);
    auto larger = makeCube(4.0f);
    testing::internal::CaptureStdout();
    ASSERT_EQ(save(path, single(cube, Matrix4::identity)), 0);

    MeshLoader::readAhead(path);
    MeshLoader::readAhead(dir.file("missing.stl"));
    MeshLoader::readAhead(dir.file("notes.txt"));
    const auto first = load(dir.file("./ahead.stl"));
    const auto second = load(path);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // the read ahead went to the first load only
    EXPECT_EQ(first->name, dir.file("./ahead.stl"));
    EXPECT_EQ(facePositions(*first), facePositions(*second));

    // Rewritten after the read ahead: its new content counts.
    MeshLoader::readAhead(path);
    usleep(20000); // a later modification time, also on a coarse clock
    ASSERT_EQ(save(path, single(larger, Matrix4::identity)), 0);
    const auto rewritten = load(path);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->box.max, Vector3(4, 4, 4));

    // Dropped: the next load reads the file as it is then, even one
    // rewritten to the same size and modification time.
    MeshLoader::readAhead(path);
    MeshLoader::keepReadAhead({dir.file("other.stl")});
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_EQ(save(path, single(cube, Matrix4::identity)), 0);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(load(path)->box.max, Vector3(2, 2, 2));
}

// A read ahead also searches the level plane, which the load then finds in
// its report, equal to a search of the loaded mesh; a load without a read
// ahead says it did not search.
TEST(MeshLoader, ReadAheadSearchesTheLevelPlane) {
    TempDir dir;
    const std::string path = dir.file("level.stl");
    testing::internal::CaptureStdout();
    ASSERT_EQ(save(path, single(makeCube(3.0f), scaling(1.0f, 2.0f, 0.5f))), 0);
    MeshLoader::readAhead(path);
    MeshLoadReport ahead;
    const auto mesh = MeshLoader::loadMesh(path, nullptr, nullptr, &ahead);
    MeshLoadReport plain;
    ASSERT_TRUE(MeshLoader::loadMesh(path, nullptr, nullptr, &plain));
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(plain.levelSearched);
    ASSERT_TRUE(ahead.levelSearched);
    Plane plane;
    const bool found =
        MeshLevel::getLevelPlane(*mesh, MeshTriAdjacency::getTriAdjacencys(*mesh), plane);
    EXPECT_TRUE(found);
    EXPECT_EQ(ahead.levelFound, found);
    EXPECT_EQ(ahead.levelPlane.normal, plane.normal);
    EXPECT_EQ(ahead.levelPlane.d, plane.d);
}

// A read ahead that no load takes, dropped by the window or never asked
// for, is stopped where it is and waited for by the end of the program,
// which leaves no thread of it behind.
TEST(MeshLoader, EndOfProgramStopsAndJoinsTheReadsAhead) {
    TempDir dir;
    const std::string path = dir.file("large.stl");
    writeSparseStl(path, 2000000);
    const LogLevel level = logLevel();
    setLogLevel(LogLevel::Debug);
    ASSERT_TRUE(MeshLoader::endReadAhead(std::chrono::seconds(60))); // earlier tests' reads
    const size_t before = threadCount();
    for (const bool dropped : {true, false}) {
        testing::internal::CaptureStdout();
        MeshLoader::readAhead(path);
        EXPECT_GT(threadCount(), before) << "the read runs";
        if (dropped)
            MeshLoader::keepReadAhead({dir.file("other.stl")});
        const bool ended = MeshLoader::endReadAhead(std::chrono::seconds(60));
        const size_t after = threadCount();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ended) << dropped;
        EXPECT_EQ(after, before) << dropped;
        EXPECT_NE(log.find("Mesh read ahead stopped: " + path), std::string::npos)
            << dropped << ": " << log;
        EXPECT_EQ(log.find("Mesh read ahead in"), std::string::npos) << dropped << ": " << log;
    }
    setLogLevel(level);

    // The loader reads ahead as before once the reads have ended.
    const std::string cube = dir.file("cube.stl");
    testing::internal::CaptureStdout();
    ASSERT_EQ(save(cube, single(makeCube(2.0f), Matrix4::identity)), 0);
    MeshLoader::readAhead(cube);
    MeshLoadReport report;
    const auto mesh = MeshLoader::loadMesh(cube, nullptr, nullptr, &report);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(report.levelSearched);
}
