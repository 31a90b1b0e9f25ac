#include "qxrepair/src/core/PartGuard.h"

#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/CorpusMeshes.h"
#include "support/DefectCensus.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qxrepair {
namespace {

// The repair's hole filling, its progress lines kept off the output.
void fillQuietly(ModelRepairData& data) {
    testing::internal::CaptureStdout();
    data.findHole();
    data.fillHole();
    testing::internal::GetCapturedStdout();
}

int settleQuietly(PartGuard& guard) {
    testing::internal::CaptureStdout();
    const int givenBack = guard.settle();
    testing::internal::GetCapturedStdout();
    return givenBack;
}

// Deletes the face the way the repair steps do.
void deleteFace(ModelRepairData& data, uint32_t id) {
    data.faces[id]->flag |= FLAG_DELETED;
    data.updateAdjFaceForDelFace({id});
}

// A cube sphere and, beside it, a torus, each with a hole.
_s_mesh_data twoHoledParts() {
    _s_mesh_data sphere = test::makeGridCube(6, true);
    test::punchHoles(sphere, 2, 1, 4, 4);
    _s_mesh_data torus;
    test::appendTorus(torus, 20, 10, 40.0f);
    test::punchHoles(torus, 3, 1, 4, 4);
    return test::joined(sphere, torus);
}

// The open edges of the live faces that lie left of x = 25 (the sphere) and
// right of it (the torus).
struct OpenBySide {
    size_t sphere = 0;
    size_t torus = 0;
};
OpenBySide openBySide(const ModelRepairData& data) {
    const _s_mesh_data live = test::liveFaces(data);
    const test::DefectCensus census = test::defectCensus(live);
    OpenBySide open;
    std::vector<bool> counted(census.parts.size(), false);
    for (size_t f = 0; f < census.partOfFace.size(); ++f) {
        const uint32_t part = census.partOfFace[f];
        if (part == test::DefectCensus::kNoPart || counted[part])
            continue;
        counted[part] = true;
        const bool sphere = live.vertices[3 * live.indices[3 * f]] < 25.0f;
        (sphere ? open.sphere : open.torus) += census.parts[part].open;
    }
    return open;
}

// A part the repair left with more open edges than it came in with (here
// faces deleted after its hole was closed) comes back as it came in:
// every input face in its input winding, its hole open again; the other part
// keeps its repair.
TEST(PartGuardRounds, GivesBackOnlyThePartMadeWorse) {
    const _s_mesh_data mesh = twoHoledParts();
    auto data = test::buildQuietly(mesh);
    const OpenBySide before = openBySide(*data);
    ASSERT_GT(before.sphere, 0u);
    ASSERT_GT(before.torus, 0u);
    PartGuard guard(*data);
    const size_t inputFaces = data->faces.size();
    fillQuietly(*data);
    ASSERT_EQ(openBySide(*data).sphere, 0u);
    ASSERT_EQ(openBySide(*data).torus, 0u);
    // Four input faces of the sphere, apart from each other, go: twelve open
    // edges where it came with the few of its hole.
    int gone = 0;
    for (uint32_t f = 0; f < inputFaces && gone < 4; f += 50) {
        if (data->pos(data->faces[f]->v[0]).x < 25.0f) {
            deleteFace(*data, f);
            ++gone;
        }
    }
    ASSERT_GT(openBySide(*data).sphere, before.sphere);

    EXPECT_EQ(settleQuietly(guard), 1);
    const OpenBySide after = openBySide(*data);
    EXPECT_EQ(after.sphere, before.sphere);
    EXPECT_EQ(after.torus, 0u);
    EXPECT_TRUE(test::noPartWorse(mesh, test::liveFaces(*data)));
    // The sphere's input faces are all there again, and none of its filling.
    for (size_t f = 0; f < data->faces.size(); ++f) {
        const Face& face = *data->faces[f];
        if (data->pos(face.v[0]).x < 25.0f) {
            EXPECT_EQ(face.isDeleted(), f >= inputFaces) << "face " << f;
        }
    }
}

// A filling face that gives an edge a third face is taken out again, and the
// part keeps the rest of its repair.
TEST(PartGuardRounds, TakesOutAFillingFaceOnAThirdFace) {
    _s_mesh_data mesh = test::makeGridCube(6, true);
    test::punchHoles(mesh, 5, 3, 2, 6);
    auto data = test::buildQuietly(mesh);
    PartGuard guard(*data);
    fillQuietly(*data);
    ASSERT_TRUE(test::closedAndConsistent(test::liveFaces(*data)));
    // A face over an edge of two faces, out to a vertex of neither.
    const Edge& edge = *data->edges[0];
    ASSERT_EQ(edge.faceCount(), 2);
    int far = 0;
    while (far == edge.v[0] || far == edge.v[1] || data->facesOnPair(edge.v[0], far) > 0 ||
           data->facesOnPair(edge.v[1], far) > 0)
        ++far;
    std::vector<Face*> added;
    Face* extra = data->addFilledFace(edge.v[0], edge.v[1], far, added);
    data->updateTopologyForAddFace(added);

    EXPECT_EQ(settleQuietly(guard), 0);
    EXPECT_TRUE(extra->isDeleted());
    EXPECT_TRUE(test::closedAndConsistent(test::liveFaces(*data)));
}

// Faces that came out turned against their neighbours across sharp folds,
// where the unification of a smooth surface would not turn them back: the
// faces that closed a hole turn with the faces around the hole whatever the
// fold, and input faces are wound as they came in again, the filling
// following them. Nothing is given back and the hole stays closed.
TEST(PartGuardRounds, FacesTurnedAcrossSharpFoldsComeBackAgreeing) {
    // A box without its top: every face meets the faces of other sides at a
    // right angle, and so does the cap that closes the top.
    _s_mesh_data box = test::makeGridCube(3);
    std::vector<size_t> top;
    for (size_t f = 0; f + 2 < box.indices.size(); f += 3) {
        bool onTop = true;
        for (size_t k = 0; k < 3; ++k)
            onTop = onTop && box.vertices[3 * box.indices[f + k] + 2] == 1.0f;
        if (onTop)
            top.push_back(f / 3);
    }
    ASSERT_EQ(top.size(), 18u);
    box = test::withoutFaces(box, top);
    struct Case {
        const char* name;
        bool filling; // turn the cap, else the input faces of the side at +x
    };
    for (const Case& c :
         {Case{"the cap that closed the top", true}, Case{"the input faces of a side", false}}) {
        SCOPED_TRACE(c.name);
        auto data = test::buildQuietly(box);
        PartGuard guard(*data);
        const size_t inputFaces = data->faces.size();
        fillQuietly(*data);
        ASSERT_GT(data->faces.size(), inputFaces);
        ASSERT_TRUE(test::closedAndConsistent(test::liveFaces(*data)));
        for (size_t f = 0; f < data->faces.size(); ++f) {
            Face& face = *data->faces[f];
            const bool turn = c.filling ? f >= inputFaces : face.normal.x > 0.99f;
            if (!face.isDeleted() && turn)
                flipFace(data->coordinates, face);
        }
        ASSERT_FALSE(test::closedAndConsistent(test::liveFaces(*data)));

        EXPECT_EQ(settleQuietly(guard), 0);
        const _s_mesh_data out = test::liveFaces(*data);
        EXPECT_TRUE(test::closedAndConsistent(out));
        EXPECT_GT(test::signedVolume(out), 0.0);
    }
}

} // namespace
} // namespace qxrepair
