// Tree and line supports on models of real shape and size: every overhang
// is reached, every support touches the model where it should, and no
// support runs through a model.
#include "support/src/ModelSliceData.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include "SupportChecks.h"
#include "SupportModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

namespace {

using support::SupportStructure;
using support::SupportStructurePtr;
using supportmodels::forEachStructure;
using supportmodels::ModelSurface;
using Model = supportmodels::NamedModel;

const Model kModels[] = {
    {"torus", supportmodels::standingTorus},
    {"disc", supportmodels::discOnStem},
    {"arch", supportmodels::arch},
    {"sphere", supportmodels::bumpySphere},
};

class SupportCoverageTest : public ::testing::TestWithParam<Model> {
protected:
    static void TearDownTestSuite() {
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
    }
};

struct Sample {
    float x, y, z;
};

// Overhang points more than 1 mm above the plate, on a 2 mm grid, in
// patches at least 2 `half` across: the points `half` away on each side are
// overhang at about the same height.
std::vector<Sample> overhangSamples(const ModelSurface& rays, const qxmesh::AABB& box,
                                    float overhangAngle, float half) {
    const float limit = std::cos((90.0f - overhangAngle) * supportmodels::kPi / 180.0f);
    auto overhangAt = [&](float x, float y, float nearZ, float tolerance) {
        for (const auto& h : rays.hits(x, y))
            if (-h.normal.z >= limit && std::fabs(h.z - nearZ) <= tolerance)
                return true;
        return false;
    };
    std::vector<Sample> out;
    for (float x = box.min.x + 1; x < box.max.x; x += 2.0f) {
        for (float y = box.min.y + 1; y < box.max.y; y += 2.0f) {
            for (const auto& h : rays.hits(x, y)) {
                if (-h.normal.z < limit || h.z <= 1.0f)
                    continue;
                const float dz = half * 1.5f;
                if (overhangAt(x + half, y, h.z, dz) && overhangAt(x - half, y, h.z, dz) &&
                    overhangAt(x, y + half, h.z, dz) && overhangAt(x, y - half, h.z, dz))
                    out.push_back({x, y, h.z});
            }
        }
    }
    return out;
}

TEST_P(SupportCoverageTest, SupportsReachEveryOverhangAndTouchTheModelOnly) {
    const Model& model = GetParam();
    const support::ModelInfo models = model.make();
    ASSERT_GT(models.meshes[0].mesh->faceCount(), 180000u);
    const ModelSurface rays(models.meshes[0]);
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        SCOPED_TRACE(type == support::ST_TREE   ? "tree"
                     : type == support::ST_LINE ? "line"
                                                : "pillar");
        support::SupportParam param;
        param.type = type;
        param.touchPlateOnly = false;
        std::vector<std::vector<SupportStructurePtr>> out;
        ASSERT_EQ(0, support::SupportGenerator().generateSupport(out, {0}, models, param, nullptr,
                                                                 nullptr));
        ASSERT_EQ(1u, out.size());
        ASSERT_FALSE(out[0].empty());

        std::vector<qxmesh::Vector3> tops;
        forEachStructure(out[0], [&](const SupportStructure& s) {
            if (type == support::ST_LINE || s.hasTip)
                tops.push_back(s.points.front());
        });

        // (a) Every overhang sample has a support top nearby that touches
        // the same surface: within 1 mm of it at the top's own x and y (a
        // tip touches with its whole radius, a column with the square that
        // found the area), and no farther in height than an overhang can rise
        // over the distance.
        const bool tree = type != support::ST_LINE; // trees and pillars end in tips
        const float pitch = param.spacing + param.postSize;
        const float reach = tree ? 4.0f : pitch;
        const float probe = tree ? param.tipSize / 2 : param.postSize / 4;
        const float rise = std::tan((90.0f - param.overhangAngle) * supportmodels::kPi / 180.0f);
        std::vector<bool> touching(tops.size(), false);
        size_t badTops = 0;
        for (size_t k = 0; k < tops.size(); ++k) {
            const qxmesh::Vector3& t = tops[k];
            const float offsets[5][2] = {{0, 0}, {probe, 0}, {-probe, 0}, {0, probe}, {0, -probe}};
            for (const auto& o : offsets)
                for (const auto& h : rays.hits(t.x + o[0], t.y + o[1]))
                    touching[k] = touching[k] || std::fabs(h.z - t.z) <= 1.0f;
            if (!touching[k] && ++badTops <= 5)
                ADD_FAILURE() << model.name << ": a support top off the model at (" << t.x << ", "
                              << t.y << ", " << t.z << ")";
        }
        // Stations stand on a fixed grid: a patch narrower than a pitch less
        // the square can fall between them.
        const float half = tree ? 1.0f : (pitch - param.postSize / 2) / 2;
        const auto samples = overhangSamples(rays, models.meshes[0].box, param.overhangAngle, half);
        ASSERT_FALSE(samples.empty());
        size_t missed = 0;
        for (const Sample& s : samples) {
            bool covered = false;
            for (size_t k = 0; k < tops.size() && !covered; ++k) {
                const float d = std::hypot(tops[k].x - s.x, tops[k].y - s.y);
                covered =
                    touching[k] && d <= reach && std::fabs(tops[k].z - s.z) <= d * rise + 1.0f;
            }
            if (!covered && ++missed <= 5)
                ADD_FAILURE() << model.name << ": no support near (" << s.x << ", " << s.y << ", "
                              << s.z << ")";
        }
        EXPECT_EQ(0u, missed) << "of " << samples.size() << " samples";

        // (b) Feet stand on the plate or on a face. A foot on a model is
        // drawn half a layer below the layer it stands on, whose section is
        // taken mid-layer: it may sink into the surface by up to two layers.
        const float h = param.layerHeight;
        size_t badFeet = 0;
        for (const SupportStructurePtr& trunk : out[0]) {
            const qxmesh::Vector3 foot = trunk->points.back();
            bool stands = foot.z <= 0.001f;
            for (const auto& hit : rays.hits(foot.x, foot.y))
                stands = stands || (foot.z - hit.z >= -2 * h - 0.01f && foot.z - hit.z <= 1.0f);
            if (!stands && ++badFeet <= 5)
                ADD_FAILURE() << model.name << ": a foot in the air at (" << foot.x << ", "
                              << foot.y << ", " << foot.z << ")";
        }
        EXPECT_EQ(0u, badTops) << "of " << tops.size();
        EXPECT_EQ(0u, badFeet) << "of " << out[0].size();

        // Pillars: the top steps from the tip along the surface normal by at
        // most a post size, and the post runs vertically below it; only its
        // end on a model may step aside, by at most the tip radius.
        if (type == support::ST_PILLAR) {
            for (const SupportStructurePtr& post : out[0]) {
                const auto& p = post->points;
                ASSERT_GE(p.size(), 2u);
                EXPECT_LE(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), param.postSize + 0.002f);
                for (size_t k = 2; k < p.size(); ++k) {
                    const float aside = std::hypot(p[k].x - p[1].x, p[k].y - p[1].y);
                    const bool lastOnModel = k + 1 == p.size() && p[k].z > 0.001f;
                    EXPECT_LE(aside, lastOnModel ? param.tipSize / 2 + 0.002f : 0.002f)
                        << model.name << " post point " << k;
                }
            }
        }

        // (c) Away from its ends no axis point lies inside the model.
        const float tipRun = float(param.tipLayers) * h;
        size_t inside = 0, tested = 0;
        forEachStructure(out[0], [&](const SupportStructure& s) {
            // A column's ends lie in the layer they touch, like a tip's.
            const float top = s.points.front().z - tipRun;
            const float bottom = s.points.back().z + std::max(tipRun, float(param.baseLayers) * h);
            for (size_t k = 0; k + 1 < s.points.size(); ++k) {
                const auto& a = s.points[k];
                const auto& b = s.points[k + 1];
                for (float z = std::floor(b.z / h) * h + h / 2; z <= a.z; z += h) {
                    if (z > top || z < bottom || a.z == b.z)
                        continue;
                    const float t = (a.z - z) / (a.z - b.z);
                    const qxmesh::Vector3 p = a + (b - a) * t;
                    ++tested;
                    if (rays.inside(p) && ++inside <= 5)
                        ADD_FAILURE() << model.name << ": axis inside the model at (" << p.x << ", "
                                      << p.y << ", " << p.z << ")";
                }
            }
        });
        EXPECT_EQ(0u, inside) << "of " << tested;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SupportCoverageTest, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<Model>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
