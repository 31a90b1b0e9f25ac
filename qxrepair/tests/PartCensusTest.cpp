#include "qxrepair/src/core/PartCensus.h"

#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/CorpusMeshes.h"
#include "support/DefectCensus.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qxrepair {
namespace {

// A cone of `sides` faces around one apex, open at its base: a fan far wider
// than a vertex usually has.
_s_mesh_data cone(int sides) {
    std::vector<float> xyz = {0, 0, 5};
    std::vector<uint32_t> idx;
    for (int i = 0; i < sides; ++i) {
        const float t = 6.2831853f * float(i) / float(sides);
        xyz.insert(xyz.end(), {3.0f * std::cos(t), 3.0f * std::sin(t), 0.0f});
        idx.insert(idx.end(), {0, uint32_t(1 + i), uint32_t(1 + (i + 1) % sides)});
    }
    return test::makeMesh(xyz, idx);
}

void expectSame(const PartDefects& got, const test::PartDefects& want) {
    EXPECT_EQ(got.open, want.open);
    EXPECT_EQ(got.overShared, want.overShared);
    EXPECT_EQ(got.wronglyWound, want.wronglyWound);
}

// The census of the repair data, part by part, is what a plain count over the
// live faces finds, whether it pairs the faces by their sides or by the edge
// records; its windings as given are those of the record, which the repair
// data's construction has wound alike by then.
TEST(PartCensusCounts, AgreeWithAPlainCountPartByPart) {
    _s_mesh_data mixed = test::makeGridCube(10, true);
    test::punchHoles(mixed, 4, 8, 1, 10);
    test::reversePatches(mixed, 4, 4, 5, 40);
    _s_mesh_data doubled = test::makeGridCube(8, true);
    test::duplicateFaces(doubled, 5, 15);
    _s_mesh_data scan = test::makeHeightField(20, 2.0f);
    test::addBridges(scan, 20, 3, 4);
    test::punchHoles(scan, 3, 6, 1, 5);
    _s_mesh_data band = test::makeTwistedBand(30, 3, 0.0f);
    test::reverseFaces(band, 2, 0.2f);
    _s_mesh_data unwelded = test::makeGridCube(6, true);
    test::separateVertices(unwelded);
    test::nudgeCoordinates(unwelded, 1, 29, 1e-4f);
    struct Case {
        const char* name;
        _s_mesh_data mesh;
    };
    const std::vector<Case> cases = {
        {"cube sphere with holes and reversed patches", mixed},
        {"duplicated faces", doubled},
        {"scan with ribbons merged on", scan},
        {"band with a half twist, faces reversed", band},
        {"unwelded, a few vertices apart", unwelded},
        {"fan of 300 faces beside a cube", test::joined(cone(300), test::makeGridCube(3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = test::buildQuietly(c.mesh);
        // A few faces go, as the repair steps delete them.
        for (size_t f = 3; f < data->faces.size(); f += 41)
            data->faces[f]->flag |= FLAG_DELETED;
        PartCensus census;
        census.take(*data);
        const test::DefectCensus live = test::defectCensus(test::liveFaces(*data));
        // As built, one edge record per vertex pair: counting by the records
        // finds the same.
        PartCensus byEdges;
        byEdges.takeByEdges(*data);
        ASSERT_EQ(byEdges.parts().size(), census.parts().size());
        for (size_t p = 0; p < census.parts().size(); ++p) {
            EXPECT_EQ(byEdges.parts()[p].open, census.parts()[p].open);
            EXPECT_EQ(byEdges.parts()[p].overShared, census.parts()[p].overShared);
            EXPECT_EQ(byEdges.parts()[p].wronglyWound, census.parts()[p].wronglyWound);
            EXPECT_EQ(byEdges.parts()[p].wronglyWoundAsGiven,
                      census.parts()[p].wronglyWoundAsGiven);
        }
        for (size_t f = 0; f < data->faces.size(); ++f)
            EXPECT_EQ(byEdges.partOf(f), census.partOf(f));
        ASSERT_EQ(census.parts().size(), live.parts.size());
        // Both number the parts in the order of their first live face.
        for (size_t p = 0; p < live.parts.size(); ++p)
            expectSame(census.parts()[p], live.parts[p]);
        // The plain count lists the live faces only, in id order.
        size_t liveIndex = 0;
        for (size_t f = 0; f < data->faces.size(); ++f) {
            if (data->faces[f]->isDeleted())
                EXPECT_EQ(census.partOf(f), PartCensus::kNoPart);
            else
                EXPECT_EQ(census.partOf(f), live.partOfFace[liveIndex++]) << "face " << f;
        }
        // Turned back to the record's windings, the live faces disagree
        // where the census says they did as given.
        for (Face* f : data->faces)
            if (f->flag & FACE_TURNED)
                flipFace(data->coordinates, *f);
        EXPECT_EQ(census.total().wronglyWoundAsGiven,
                  test::defectCensus(test::liveFaces(*data)).total().wronglyWound);
    }
}

// Every defective pair lists its faces, and its kinds are those the counts
// add up.
TEST(PartCensusCounts, DefectivePairsListTheirFaces) {
    _s_mesh_data mesh = test::makeGridCube(4, true);
    test::duplicateFaces(mesh, 1, 3);
    test::punchHoles(mesh, 1, 2, 2, 4);
    auto data = test::buildQuietly(mesh);
    PartCensus census;
    census.take(*data);
    PartDefects summed;
    for (const DefectPair& pair : census.defects()) {
        const uint32_t* faces = census.facesOf(pair);
        const uint32_t expected = (pair.kinds & DEFECT_OPEN)         ? 1u
                                  : (pair.kinds & DEFECT_OVERSHARED) ? std::max(pair.count, 3u)
                                                                     : 2u;
        EXPECT_EQ(pair.count, expected);
        // The faces of one pair share its two corners.
        for (uint32_t i = 1; i < pair.count; ++i) {
            int shared = 0;
            for (const int a : data->faces[faces[0]]->v)
                for (const int b : data->faces[faces[i]]->v)
                    shared += a == b;
            EXPECT_GE(shared, 2); // three for a duplicated face
        }
        summed.open += (pair.kinds & DEFECT_OPEN) != 0;
        summed.overShared += (pair.kinds & DEFECT_OVERSHARED) != 0;
    }
    EXPECT_EQ(summed.open, census.total().open);
    EXPECT_EQ(summed.overShared, census.total().overShared);
    EXPECT_GT(summed.open, 0u);
    EXPECT_GT(summed.overShared, 0u);
}

} // namespace
} // namespace qxrepair
