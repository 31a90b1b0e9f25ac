/*
 * Tests STEP loading end to end. Most tests write fixture files to the test's temp directory and
 * load them through occtwLoadStep, with fixed deflection and angle. They check the names, the
 * corners, outward winding by signed volume, closedness by edge uses, the stage reports and how
 * failures are handled. Later tests drive ImportServer directly, with shell scripts in place of
 * the import program, to check crashes, timeouts and leftover processes. Helpers read /proc to
 * find the import program's processes and to see whether a process has gone. Every written path
 * goes into m_written, and TearDown removes those files.
 */
#include "occtw/src/OCCTWrapper.h"
#include "occtw/fixtures/StepFixtures.h"
#include "occtw/src/ImportProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

using occtw::fixtures::Body;

namespace {

// Frees a load result through occtwFreeStep when a Result leaves scope, so an ASSERT that returns
// early still frees it.
struct ResultDeleter {
    void operator()(occtw_step_load_result_t* r) const { occtwFreeStep(r); }
};
using Result = std::unique_ptr<occtw_step_load_result_t, ResultDeleter>;

struct Stage {
    int stage;
    float fraction;
};

// C callback for occtwLoadStep; `user` is the std::vector<Stage> that load passes as user data.
void recordStage(occtw_step_load_stage_t stage, float fraction, void* user) {
    static_cast<std::vector<Stage>*>(user)->push_back({stage, fraction});
}

class OCCTWrapperTest : public ::testing::Test {
protected:
    // The process number in the name keeps test processes that run at once from writing the same
    // files.
    std::string path(const std::string& name) const {
        return ::testing::TempDir() + "occtw_" + std::to_string(getpid()) + "_" + name;
    }
    void TearDown() override {
        for (const auto& p : m_written) {
            std::remove(p.c_str());
        }
    }
    // The path is recorded before writing, so TearDown also removes a file whose write failed
    // halfway.
    std::string writeStep(const std::string& name, const std::vector<Body>& bodies) {
        const std::string p = path(name);
        m_written.push_back(p);
        EXPECT_TRUE(occtw::fixtures::writeStep(p, bodies));
        return p;
    }
    std::string writeText(const std::string& name, const std::string& text) {
        const std::string p = path(name);
        m_written.push_back(p);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Registers recordStage only when `stages` is given; deflection 0.005 and angle 1.0 radian
    // hold for every load here.
    static Result load(const std::string& p, std::vector<Stage>* stages = nullptr) {
        return Result(
            occtwLoadStep(p.c_str(), "UTF8", stages ? recordStage : nullptr, stages, 0.005f, 1.0f));
    }

    std::vector<std::string> m_written;
};

// Signed volume of a triangle soup: positive exactly when it is closed and
// wound counter-clockwise seen from outside.
double signedVolume(const occtw_step_solid_t& s) {
    double v = 0;
    // `i + 2 < corner_count` leaves out a trailing incomplete triple.
    for (int i = 0; i + 2 < s.corner_count; i += 3) {
        const occtw_coord3f_t& a = s.corners[i];
        const occtw_coord3f_t& b = s.corners[i + 1];
        const occtw_coord3f_t& c = s.corners[i + 2];
        // Each triangle adds a·(b×c)/6, the signed volume of its tetrahedron with the origin; for
        // a=(1,0,0), b=(0,1,0), c=(0,0,1) that is 1/6.
        v += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
              double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
              double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
             6.0;
    }
    return v;
}

// How often each edge of the welded triangles is used, keyed by its two
// corners' numbers; corners weld by exact equality, as the program's do.
std::map<std::pair<int, int>, int> edgeUses(const occtw_step_solid_t& s) {
    std::map<std::tuple<float, float, float>, int> numbers;
    // The size is read before emplace inserts, so a new corner gets the next number; emplace keeps
    // an existing entry, so a repeated corner gets its first number back. For example, corners p,
    // q, p give 0, 1, 0.
    auto number = [&](const occtw_coord3f_t& c) {
        return numbers.emplace(std::make_tuple(c.x, c.y, c.z), static_cast<int>(numbers.size()))
            .first->second;
    };
    std::map<std::pair<int, int>, int> uses;
    for (int i = 0; i + 2 < s.corner_count; i += 3) {
        const int v[3] = {number(s.corners[i]), number(s.corners[i + 1]), number(s.corners[i + 2])};
        for (int k = 0; k < 3; ++k) {
            // minmax makes the key independent of direction. In a closed, consistently wound mesh
            // each key is then used exactly twice.
            ++uses[std::minmax(v[k], v[(k + 1) % 3])];
        }
    }
    return uses;
}

std::string readText(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Whether the process has gone, given the moment a kill takes to land. One
// whose parent died stays a zombie until the machine's first process reaps
// it, which a container's may never do; it runs no more.
bool processGone(pid_t pid) {
    // 200 tries 10 ms apart allow about two seconds.
    for (int tries = 0; tries < 200; ++tries) {
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            return true;
        }
        const std::string stat = readText("/proc/" + std::to_string(pid) + "/stat");
        // The process name in parentheses may itself hold ')' or spaces, so the last ')' is
        // sought; the state letter is two characters after it.
        const size_t name = stat.rfind(')');
        if (name != std::string::npos && name + 2 < stat.size() && stat[name + 2] == 'Z') {
            return true;
        }
        ::usleep(10000);
    }
    return false;
}

// Sets only the name and the three sizes; every other field keeps Body's default.
Body box(const std::string& name, float x, float y, float z) {
    Body b;
    b.name = name;
    b.size[0] = x;
    b.size[1] = y;
    b.size[2] = z;
    return b;
}

} // namespace

// The box spans 10×20×30, so a closed mesh wound outward has a volume of exactly 6000. Capturing
// stdout checks that the load prints nothing.
TEST_F(OCCTWrapperTest, BoxComesBackAsTwelveOutwardTrianglesOnItsCorners) {
    const std::string file = writeStep("box.step", {box("Block", 10, 20, 30)});
    ::testing::internal::CaptureStdout();
    const Result r = load(file);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->solid_count, 1);
    const occtw_step_solid_t& s = r->solids[0];
    EXPECT_STREQ(s.name, "Block");
    ASSERT_EQ(s.corner_count, 36);
    for (int i = 0; i < s.corner_count; ++i) {
        const occtw_coord3f_t& c = s.corners[i];
        EXPECT_TRUE((c.x == 0 || c.x == 10) && (c.y == 0 || c.y == 20) && (c.z == 0 || c.z == 30))
            << i << ": " << c.x << " " << c.y << " " << c.z;
    }
    // Reversed faces keep their outward winding only when two corners are swapped.
    EXPECT_NEAR(signedVolume(s), 6000.0, 1e-3);
}

// Size 2 at offset (100, 0, -5) puts every x at 100 or 102 and every z at -5 or -3, with volume 8.
TEST_F(OCCTWrapperTest, PlacedPartIsMovedByItsLocation) {
    Body b = box("Moved", 2, 2, 2);
    b.offset[0] = 100;
    b.offset[2] = -5;
    const Result r = load(writeStep("moved.step", {b}));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->solid_count, 1);
    const occtw_step_solid_t& s = r->solids[0];
    EXPECT_STREQ(s.name, "Moved");
    for (int i = 0; i < s.corner_count; ++i) {
        EXPECT_TRUE(s.corners[i].x == 100 || s.corners[i].x == 102) << s.corners[i].x;
        EXPECT_TRUE(s.corners[i].z == -5 || s.corners[i].z == -3) << s.corners[i].z;
    }
    EXPECT_NEAR(signedVolume(s), 8.0, 1e-4);
}

TEST_F(OCCTWrapperTest, CylinderIsMeshedCloseToItsSurfaceWithItsName) {
    Body c;
    c.kind = Body::Cylinder;
    c.name = "Zylinder";
    c.size[0] = 5;
    c.size[1] = 10;
    const Result r = load(writeStep("cylinder.stp", {c}));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->solid_count, 1);
    const occtw_step_solid_t& s = r->solids[0];
    EXPECT_STREQ(s.name, "Zylinder");
    // More than 24 triangles.
    ASSERT_GT(s.corner_count, 3 * 24);
    for (int i = 0; i < s.corner_count; ++i) {
        const occtw_coord3f_t& p = s.corners[i];
        EXPECT_LE(p.x * p.x + p.y * p.y, 25.0f + 1e-3f);
        EXPECT_TRUE(p.z >= 0 && p.z <= 10);
    }
    // π·5²·10 ≈ 785.4. The mesh's corners lie on the circle, so its volume cannot exceed this and
    // must reach 98 % of it.
    const double exact = 3.14159265358979 * 25 * 10;
    EXPECT_GT(signedVolume(s), 0.98 * exact);
    EXPECT_LE(signedVolume(s), exact);
}

TEST_F(OCCTWrapperTest, PartsKeepFileOrderAndNamesOutsideAscii) {
    Body c;
    c.kind = Body::Cylinder;
    c.name = "B";
    const Result r = load(writeStep("names.step", {box("Würfel ✓", 1, 1, 1), c, box("", 1, 1, 1)}));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->solid_count, 3);
    EXPECT_STREQ(r->solids[0].name, "Würfel ✓");
    EXPECT_STREQ(r->solids[1].name, "B");
    // The third box has an empty name; only a non-null, non-empty replacement is required.
    ASSERT_NE(r->solids[2].name, nullptr);
    EXPECT_STRNE(r->solids[2].name, "");
}

// An edge has neither solid nor shell, so the load succeeds with no solids; beside a box, only the
// box comes back.
TEST_F(OCCTWrapperTest, ShapesWithoutVolumeGiveNoSolids) {
    Body edge;
    edge.kind = Body::Edge;
    edge.name = "Line";
    const Result none = load(writeStep("edge.step", {edge}));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->solid_count, 0);

    const Result one = load(writeStep("mixed.step", {edge, box("Box", 1, 1, 1)}));
    ASSERT_TRUE(one);
    ASSERT_EQ(one->solid_count, 1);
    EXPECT_STREQ(one->solids[0].name, "Box");
}

TEST_F(OCCTWrapperTest, StagesRunReadTransferThenMeshUpToOne) {
    std::vector<Stage> stages;
    const Result r =
        load(writeStep("stages.step", {box("A", 1, 1, 1), box("B", 1, 1, 1)}), &stages);
    ASSERT_TRUE(r);
    ASSERT_EQ(stages.size(), 5u);
    // Read (0) and transfer (1) each report 1.0 once; meshing (2) reports 0 and then once per
    // solid, giving 0.5 and 1.0 for two solids.
    const Stage expected[] = {{0, 1.0f}, {1, 1.0f}, {2, 0.0f}, {2, 0.5f}, {2, 1.0f}};
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i].stage, expected[i].stage) << i;
        EXPECT_FLOAT_EQ(stages[i].fraction, expected[i].fraction) << i;
    }
}

TEST_F(OCCTWrapperTest, UnreadableFilesGiveNullQuietly) {
    const std::string good = writeStep("good.step", {box("A", 1, 1, 1)});
    std::ifstream in(good, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* what;
        std::string path;
    };
    // "truncated" keeps the first half of a sound file; "header only" stops just before "DATA;".
    const Case cases[] = {
        {"missing", path("missing.step")},
        {"empty", writeText("empty.step", "")},
        {"garbage", writeText("garbage.step", "this is not a STEP file\n\x01\x02\xff")},
        {"truncated", writeText("truncated.step", text.substr(0, text.size() / 2))},
        {"header only", writeText("header.step", text.substr(0, text.find("DATA;")))},
    };
    for (const Case& c : cases) {
        std::vector<Stage> stages;
        ::testing::internal::CaptureStdout();
        const Result r = load(c.path, &stages);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(out, "") << c.what;
        // A bad file may report the parsing stage but must never reach meshing.
        EXPECT_TRUE(stages.empty() || stages.back().stage < 2) << c.what;
    }
    // A null path gives null, and occtwFreeStep is called with null to check that it accepts it.
    EXPECT_EQ(occtwLoadStep(nullptr, "UTF8", nullptr, nullptr, 0.005f, 1.0f), nullptr);
    occtwFreeStep(nullptr);
}

// Solids that touch share faces and edges, and spheres and cones end in
// points; welded, each must still be closed.
TEST_F(OCCTWrapperTest, TouchingClosedSolidsComeBackClosed) {
    const std::string file = path("touching.step");
    m_written.push_back(file);
    // Returns how many solids it wrote.
    const int solids = occtw::fixtures::writeTouchingSolids(file);
    ASSERT_GE(solids, 4);
    const Result r = load(file);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->solid_count, solids);
    for (int i = 0; i < r->solid_count; ++i) {
        const occtw_step_solid_t& s = r->solids[i];
        int open = 0;
        for (const auto& [edge, uses] : edgeUses(s)) {
            // An edge is open unless it is used exactly twice; equal ends mean a triangle with two
            // welded corners.
            open += uses != 2 || edge.first == edge.second;
        }
        EXPECT_EQ(open, 0) << "solid " << i << " of " << s.corner_count / 3 << " triangles";
        EXPECT_GT(signedVolume(s), 0.0) << "solid " << i;
    }
}

// OpenCASCADE's translation dereferences a placement's point without checking
// it; such a file must cost the load only.
TEST_F(OCCTWrapperTest, FilesThatCrashTheReaderFailWithAMessage) {
    const std::string good = writeStep("sound.step", {box("A", 1, 2, 3)});
    const std::string text = readText(good);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"point refers to nothing",
         occtw::fixtures::damagePlacement(text, occtw::fixtures::Damage::PointAtNothing)},
        {"point refers to a direction",
         occtw::fixtures::damagePlacement(text, occtw::fixtures::Damage::PointAtDirection)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.text.empty());
        const Result r = load(writeText("damaged.step", c.text));
        EXPECT_FALSE(r);
        EXPECT_NE(std::string(occtwLastError()).find("damaged STEP file"), std::string::npos)
            << occtwLastError();
        // The caller goes on and loads the next file.
        const Result next = load(good);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->solid_count, 1);
        EXPECT_STREQ(occtwLastError(), "");
    }
}

// The numbers of this process's children that run the import program.
std::vector<pid_t> importPrograms() {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only all-digit entries of /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string stat = readText("/proc/" + name + "/stat");
        const size_t end = stat.rfind(')');
        // Zombies are skipped, so a program that has died is no longer counted.
        if (end == std::string::npos || end + 2 >= stat.size() || stat[end + 2] == 'Z') {
            continue;
        }
        // After ')', the stat line has a space, the state letter and another space before the
        // parent's number.
        std::istringstream rest(stat.substr(end + 4)); // past the state
        pid_t parent = 0;
        rest >> parent;
        if (parent == ::getpid() &&
            stat.find("(OCCTWrapperImp") /* the name as the kernel cuts it */ !=
                std::string::npos) {
            found.push_back(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return found;
}

// One import program serves the loads one after another; a file that crashes
// it costs its own load, and a program set up anew serves the next one.
TEST_F(OCCTWrapperTest, OneProgramServesLoadsUntilAFileCrashesIt) {
    const std::string good = writeStep("served.step", {box("A", 1, 2, 3)});
    const std::string other = writeStep("other.step", {box("B", 4, 5, 6)});
    const std::string damaged = writeText(
        "crash.step",
        occtw::fixtures::damagePlacement(readText(good), occtw::fixtures::Damage::PointAtNothing));

    ASSERT_TRUE(load(good));
    const std::vector<pid_t> first = importPrograms();
    ASSERT_EQ(first.size(), 1u);
    // A missing file is a failed load, not a crash, so the same program goes on serving.
    for (const std::string& file : {other, good, path("missing.step"), other}) {
        load(file);
        EXPECT_EQ(importPrograms(), first) << file;
    }

    EXPECT_FALSE(load(damaged));
    // The damaged file ends the program that served every earlier load.
    EXPECT_TRUE(processGone(first[0]));
    // Its successor is running before the failed load returns.
    const std::vector<pid_t> second = importPrograms();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);
    const Result after = load(other);
    ASSERT_TRUE(after);
    EXPECT_STREQ(after->solids[0].name, "B");
    EXPECT_EQ(importPrograms(), second);

    // Ends the running program; the next load starts a new one.
    occtwEndImport();
    EXPECT_TRUE(processGone(second[0]));
    EXPECT_TRUE(importPrograms().empty());
    ASSERT_TRUE(load(good));
    EXPECT_EQ(importPrograms().size(), 1u) << "the next load starts one again";
}

// The import program's end, told from how it stopped. Shell scripts stand in
// for it; each writes the numbers of its processes, so that the test sees that
// none outlives the load, not even one the program started.
TEST_F(OCCTWrapperTest, ImportThatDiesOrHangsLeavesNoProcessBehind) {
    struct Case {
        const char* what;
        const char* script;
        occtw::ImportEnd end;
        int signal;
    };
    // Each script writes its own process number and that of a `sleep 30` it started into $PIDS.
    // Scripts talk to the library through descriptor 3. "hangs after a partial result" writes the
    // start of a result and then waits.
    const Case cases[] = {
        {"killed by a signal",
         "sleep 30 & echo $! > \"$PIDS\"; echo $$ >> \"$PIDS\"; kill -SEGV $$",
         occtw::ImportEnd::Crashed, SIGSEGV},
        {"hangs past the limit", "sleep 30 & echo $! > \"$PIDS\"; echo $$ >> \"$PIDS\"; wait",
         occtw::ImportEnd::TimedOut, 0},
        {"hangs after a partial result",
         "sleep 30 & echo $! > \"$PIDS\"; echo $$ >> \"$PIDS\"; printf 'B\\003\\000\\000\\000ab' "
         ">&3; "
         "wait",
         occtw::ImportEnd::TimedOut, 0},
        {"exits without a result", "echo $$ > \"$PIDS\"; exit 7", occtw::ImportEnd::Failed, 0},
        {"garbage on the stream", "echo $$ > \"$PIDS\"; printf 'Zzz' >&3", occtw::ImportEnd::Failed,
         0},
    };
    const std::string pids = path("pids");
    m_written.push_back(pids);
    ::setenv("PIDS", pids.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(pids.c_str());
        const std::string program = writeText("import.sh", std::string("#!/bin/sh\n") + c.script);
        ASSERT_EQ(::chmod(program.c_str(), 0700), 0);
        occtw::ImportServer server(program);
        ASSERT_TRUE(server.start());
        occtw::ImportRequest request;
        request.path = "file.step";
        request.codePage = "UTF8";
        // The 1500 ms limit is far below the scripts' 30-second sleep, so the hanging cases must
        // end by timeout.
        const occtw::ImportOutcome outcome =
            server.load(request, std::chrono::milliseconds(1500), nullptr, nullptr);
        EXPECT_EQ(static_cast<int>(outcome.end), static_cast<int>(c.end));
        EXPECT_EQ(outcome.signal, c.signal);
        EXPECT_TRUE(outcome.solids.empty());
        EXPECT_FALSE(server.usable()) << "a program that failed a load serves no more";
        std::ifstream in(pids);
        int count = 0;
        // Every recorded process, the script's child included, must be gone after the load.
        for (pid_t pid; in >> pid; ++count) {
            EXPECT_TRUE(processGone(pid)) << "process " << pid;
        }
        EXPECT_GT(count, 0);
    }
    ::unsetenv("PIDS");

    // A program that does not exist cannot start, and a load through it ends as NotStarted.
    occtw::ImportServer missing(path("no-such-program"));
    EXPECT_FALSE(missing.start());
    EXPECT_EQ(
        static_cast<int>(missing.load({}, std::chrono::milliseconds(1000), nullptr, nullptr).end),
        static_cast<int>(occtw::ImportEnd::NotStarted));
}

// A program that sets itself up and answers every request whole serves one
// request after another; one that says nothing is not waited for past the limit.
TEST_F(OCCTWrapperTest, ProgramServesRequestsInTurn) {
    // The script writes 'R' once. It then reads 18 bytes per request and goes on while their first
    // byte is 'L', answering each request with 'E' and four zero bytes. It stops when the library
    // closes the stream.
    const std::string program = writeText(
        // A request for path "a" without a code page is 18 bytes.
        "serve.sh", "#!/bin/sh\nprintf 'R' >&3\n"
                    "while [ \"$(head -c 18 <&3 | head -c 1)\" = L ]; do\n"
                    "  printf 'E\\000\\000\\000\\000' >&3\ndone\n");
    ASSERT_EQ(::chmod(program.c_str(), 0700), 0);
    occtw::ImportServer server(program);
    ASSERT_TRUE(server.start());
    // Succeeds only after the program has written its ready byte.
    ASSERT_TRUE(server.waitReady(std::chrono::milliseconds(5000)));
    const pid_t pid = server.pid();
    for (int i = 0; i < 3; ++i) {
        occtw::ImportRequest request;
        request.path = "a";
        const occtw::ImportOutcome outcome =
            server.load(request, std::chrono::milliseconds(5000), nullptr, nullptr);
        EXPECT_EQ(static_cast<int>(outcome.end), static_cast<int>(occtw::ImportEnd::Done)) << i;
        EXPECT_TRUE(server.usable());
        // All three requests go to the one process.
        EXPECT_EQ(server.pid(), pid);
    }

    const std::string silent = writeText("silent.sh", "#!/bin/sh\nexec sleep 30\n");
    ASSERT_EQ(::chmod(silent.c_str(), 0700), 0);
    occtw::ImportServer mute(silent);
    ASSERT_TRUE(mute.start());
    const pid_t mutePid = mute.pid();
    // A program that sends nothing within the limit is unusable and has been ended.
    EXPECT_FALSE(mute.waitReady(std::chrono::milliseconds(300)));
    EXPECT_FALSE(mute.usable());
    EXPECT_TRUE(processGone(mutePid));
}
