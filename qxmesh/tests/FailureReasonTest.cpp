// The reason a failure is told with: the first noted on the thread, for every
// scope open around it, and never another thread's.

#include "qxmesh/src/FailureReason.h"

#include "qxmesh/src/MeshLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace qxmesh {
namespace {

TEST(FailureReason, TheFirstReasonReachesEveryOpenScopeOfItsThreadOnly) {
    FailureReason outer;
    std::string other;
    {
        FailureReason inner;
        FailureReason::note("the file is empty\n");
        FailureReason::note("a later, vaguer reason");
        EXPECT_EQ(inner.text(), "the file is empty");
        std::thread([&other] {
            FailureReason own;
            FailureReason::note("elsewhere");
            other = own.text();
        }).join();
    }
    EXPECT_EQ(outer.text(), "the file is empty");
    EXPECT_EQ(other, "elsewhere");
    FailureReason after; // opened after the note: it has seen nothing
    EXPECT_EQ(after.text(), "");
    FailureReason::note("\n"); // nothing to tell
    EXPECT_EQ(after.text(), "");
}

// A reader that gives up says why; the loader adds its own reason only for
// what no reader explained. A file read ahead that failed is not read again:
// its load tells the same reason, which the log holds once.
TEST(FailureReason, TheMeshLoaderSaysWhyAFileIsNoMesh) {
    const std::string dir = ::testing::TempDir();
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty.stl", "", "the file is empty"},
        {"zip.stl", std::string("PK\x03\x04", 4) + std::string(200, 'x'),
         "the file is a ZIP archive (a 3MF file?), not an STL file"},
        {"points.obj", "v 0 0 0\nv 1 0 0\n",
         "the file holds 2 points but no faces: a point cloud "
         "is no model"},
        {"nothing.obj", "# only a remark\n", "no triangle could be read from the file"},
        {"missing.obj", "-", "the file cannot be opened: No such file or directory"},
    };
    for (const bool ahead : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (ahead ? ", read ahead" : ""));
            const std::string path = dir + "/" + c.name;
            std::remove(path.c_str());
            if (c.bytes != "-") {
                std::FILE* f = std::fopen(path.c_str(), "wb");
                ASSERT_NE(f, nullptr);
                std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
                std::fclose(f);
            }
            testing::internal::CaptureStdout();
            if (ahead)
                MeshLoader::readAhead(path);
            FailureReason why;
            EXPECT_EQ(MeshLoader::loadMesh(path, nullptr, nullptr), nullptr);
            const std::string log = testing::internal::GetCapturedStdout();
            EXPECT_EQ(why.text(), c.reason);
            size_t logged = 0;
            for (size_t at = log.find(c.reason); at != std::string::npos;
                 at = log.find(c.reason, at + 1))
                ++logged;
            EXPECT_EQ(logged, 1u) << log;
        }
    }
}

} // namespace
} // namespace qxmesh
