// Supports stand clear of the model they hold. With the supports panel's
// defaults, on a T (trunks beside its stem), a mushroom (columns and posts
// beside its stem), a propeller (branches down its hub and past its blades)
// and a torus on edge, the surface of every support piece is sampled (its
// vertices and points every millimetre along its edges): no tree piece
// reaches into the model deeper than a contact does, and no line column or
// pillar runs inside it along its side, though their ends may cut into a
// sloped face. Tree and line supports still reach nearly all of each
// overhang.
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
#include <set>
#include <utility>

namespace {

using qxmesh::Vector3;
using support::SupportStructure;
using support::SupportStructurePtr;
using supportmodels::ModelSurface;
using Shape = supportmodels::NamedModel;

// How deep a piece may lie in the model: a tip touching a sloped face from
// below, a foot resting on one half a layer deep.
const float kContactDepth = 0.3f;
// How far from its ends a column or a pillar may cut into a face: a flat end
// across a slope, a foot in a rising face, a post leaning on the model's
// side for the six layers before it ends.
const float kEndZone = 2.0f;

const Shape kShapes[] = {
    {"torus", supportmodels::standingTorus},
    {"mushroom", supportmodels::mushroom},
    {"propeller", supportmodels::propeller},
    {"tshape", supportmodels::tShape},
};

// The supports panel's defaults as the settings hand them to the generator:
// overhang 55 degrees; trees with a 3 mm post and a base 6 mm across and
// 6 mm high (30 layers), 4 tip layers; line columns 1.5 mm wide, 0.2 mm
// apart. Pillars, which the panel does not offer, take the trees' sizes.
support::SupportParam panelDefaults(int type) {
    support::SupportParam p;
    p.type = type;
    p.overhangAngle = 55.0f;
    p.touchPlateOnly = false;
    if (type == support::ST_LINE) {
        p.postSize = 1.5f;
        p.spacing = 0.2f;
        p.tipLayers = 3;
        p.baseLayers = 2;
        p.baseSize = 3.6f;
    } else {
        p.postSize = 3.0f;
        p.baseSize = 6.0f;
        p.tipLayers = 4;
        p.baseLayers = 30;
    }
    return p;
}

// The vertices of one placed piece and points every millimetre along its
// edges.
std::vector<Vector3> surfaceSamples(const qxmesh::Mesh& mesh, const qxmesh::Matrix4& matrix) {
    std::vector<Vector3> placed;
    placed.reserve(mesh.vertices.size());
    for (const Vector3& v : mesh.vertices)
        placed.push_back(matrix * v);
    std::vector<Vector3> out = placed;
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = mesh.indices[3 * f + size_t(k)];
            const uint32_t b = mesh.indices[3 * f + size_t((k + 1) % 3)];
            if (!edges.insert({std::min(a, b), std::max(a, b)}).second)
                continue;
            const Vector3 p = placed[a], q = placed[b];
            const int steps = int(std::ceil((q - p).length()));
            for (int i = 1; i < steps; ++i)
                out.push_back(p + (q - p) * (float(i) / float(steps)));
        }
    }
    return out;
}

// The share of the overhang (faces above 1 mm turned down beyond the
// overhang angle, on a 1 mm grid) with a support top within 4 mm beside it,
// at a height the overhang can reach from there.
double coverage(const ModelSurface& surface, const qxmesh::AABB& box,
                const std::vector<Vector3>& tops, float overhangAngle) {
    const float limit = std::cos((90.0f - overhangAngle) * supportmodels::kPi / 180.0f);
    const float rise = std::tan((90.0f - overhangAngle) * supportmodels::kPi / 180.0f);
    size_t overhang = 0, covered = 0;
    for (float x = box.min.x + 0.5f; x < box.max.x; x += 1.0f) {
        for (float y = box.min.y + 0.5f; y < box.max.y; y += 1.0f) {
            for (const ModelSurface::Hit& h : surface.hits(x, y)) {
                if (-h.normal.z < limit || h.z <= 1.0f)
                    continue;
                ++overhang;
                for (const Vector3& t : tops) {
                    const float d = std::hypot(t.x - x, t.y - y);
                    if (d <= 4.0f && std::fabs(t.z - h.z) <= d * rise + 1.0f) {
                        ++covered;
                        break;
                    }
                }
            }
        }
    }
    return overhang ? double(covered) / double(overhang) : 0.0;
}

class SupportClearanceTest : public ::testing::TestWithParam<Shape> {
protected:
    static void TearDownTestSuite() {
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
    }
};

TEST_P(SupportClearanceTest, NoSupportGrowsIntoTheModelItHolds) {
    const Shape& shape = GetParam();
    const support::ModelInfo models = shape.make();
    const ModelSurface surface(models.meshes[0]);
    for (int type : {support::ST_TREE, support::ST_LINE, support::ST_PILLAR}) {
        const bool tree = type == support::ST_TREE;
        SCOPED_TRACE(tree ? "tree" : type == support::ST_LINE ? "line" : "pillar");
        const support::SupportParam param = panelDefaults(type);
        std::vector<std::vector<SupportStructurePtr>> out;
        ASSERT_EQ(0, support::SupportGenerator().generateSupport(out, {0}, models, param, nullptr,
                                                                 nullptr));
        ASSERT_EQ(1u, out.size());
        ASSERT_FALSE(out[0].empty());

        std::vector<Vector3> tops;
        size_t samples = 0, faults = 0;
        supportmodels::forEachStructure(out[0], [&](const SupportStructure& s) {
            if (type == support::ST_LINE || s.hasTip)
                tops.push_back(s.points.front());
            const float top = s.points.front().z, bottom = s.points.back().z;
            for (const auto& piece : s.meshes) {
                for (const Vector3& p : surfaceSamples(*piece.first, piece.second)) {
                    ++samples;
                    const float depth = surface.depth(p, 1.0f);
                    if (depth <= kContactDepth)
                        continue;
                    if (!tree && std::min(p.z - bottom, top - p.z) <= kEndZone)
                        continue;
                    if (++faults <= 5)
                        ADD_FAILURE() << shape.name << ": " << piece.first->name << " " << depth
                                      << " mm inside the model at (" << p.x << ", " << p.y << ", "
                                      << p.z << ")";
                }
            }
        });
        EXPECT_EQ(0u, faults) << "of " << samples << " samples";
        if (type != support::ST_PILLAR) {
            EXPECT_GE(coverage(surface, models.meshes[0].box, tops, param.overhangAngle), 0.95);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SupportClearanceTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
