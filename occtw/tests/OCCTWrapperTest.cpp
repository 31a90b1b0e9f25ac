#include "occtw/src/OCCTWrapper.h"
#include "occtw/fixtures/StepFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using occtw::fixtures::Body;

namespace {

struct ResultDeleter {
    void operator()(occtw_step_load_result_t* r) const { occtwFreeStep(r); }
};
using Result = std::unique_ptr<occtw_step_load_result_t, ResultDeleter>;

struct Stage {
    int stage;
    float fraction;
};

void recordStage(occtw_step_load_stage_t stage, float fraction, void* user) {
    static_cast<std::vector<Stage>*>(user)->push_back({stage, fraction});
}

class OCCTWrapperTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const {
        return ::testing::TempDir() + "occtw_" + std::to_string(getpid()) + "_" + name;
    }
    void TearDown() override {
        for (const auto& p : m_written) {
            std::remove(p.c_str());
        }
    }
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
    for (int i = 0; i + 2 < s.corner_count; i += 3) {
        const occtw_coord3f_t& a = s.corners[i];
        const occtw_coord3f_t& b = s.corners[i + 1];
        const occtw_coord3f_t& c = s.corners[i + 2];
        v += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
              double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
              double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
             6.0;
    }
    return v;
}

Body box(const std::string& name, float x, float y, float z) {
    Body b;
    b.name = name;
    b.size[0] = x;
    b.size[1] = y;
    b.size[2] = z;
    return b;
}

} // namespace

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
    ASSERT_GT(s.corner_count, 3 * 24);
    for (int i = 0; i < s.corner_count; ++i) {
        const occtw_coord3f_t& p = s.corners[i];
        EXPECT_LE(p.x * p.x + p.y * p.y, 25.0f + 1e-3f);
        EXPECT_TRUE(p.z >= 0 && p.z <= 10);
    }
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
    ASSERT_NE(r->solids[2].name, nullptr);
    EXPECT_STRNE(r->solids[2].name, "");
}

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
        EXPECT_TRUE(stages.empty() || stages.back().stage < 2) << c.what;
    }
    EXPECT_EQ(occtwLoadStep(nullptr, "UTF8", nullptr, nullptr, 0.005f, 1.0f), nullptr);
    occtwFreeStep(nullptr);
}
