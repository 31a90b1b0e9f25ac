#pragma once

#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/PartCensus.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxrepair {

class ModelRepairData;

// Keeps the automatic repair from handing back any part of a mesh with more
// open, over-shared or wrongly wound edges than it came in with. Made before
// the first repair step, it counts the input part by part; after the last
// pass, settle() unifies the windings where edges still disagree, compares
// every part with the input, handles a worse part again (winds its input
// faces as they came in with the filling faces following them, then takes
// out the filling faces on its edges of a kind it has more of) and, failing
// that, gives it back as it came in, with its holes.
//
// A part of the result is compared together with every input part whose
// faces it keeps, and the input parts one of them joins count as one. The
// input's wrongly wound edges are those of its own windings or, where fewer,
// of its shells wound alike as the repair data were built; a part given back
// takes whichever of the two had fewer.
//
// Where the build joined vertices at one position that the input kept apart
// (a file that writes a vertex per face corner or per side), an input part is
// the pieces that joining merged, compared as one: with the sum of those
// pieces as they came in, unless joining them left no kind of defect more
// than the pieces had (then with the joined part, as above). A part compared
// with its pieces is given back as they came in, on their own vertices.
//
// Cost: a count is linear in the faces; settle() counts once when nothing got
// worse, and a few times more for every round of handling.
class PartGuard {
public:
    explicit PartGuard(ModelRepairData& data);
    PartGuard(const PartGuard&) = delete;
    PartGuard& operator=(const PartGuard&) = delete;

    // Returns the number of input parts given back as they came in.
    int settle();

private:
    // Worse groups of the present count: for each group root (input parts
    // first, then result parts), the defect kinds it has more of than its
    // input parts had; empty when no group got worse.
    struct Verdict {
        std::vector<uint32_t> root; // per node: the root of its group
        std::vector<uint8_t> risen; // per root: DefectKind bits that rose
        bool any = false;
        uint8_t risenOfResultPart(uint32_t part) const { return risen[root[inputParts + part]]; }
        uint8_t risenOfInputPart(uint32_t part) const { return risen[root[part]]; }
        uint32_t inputParts = 0;
    };
    Verdict judge() const;
    // Turns the smooth surface around each disagreeing edge to agree with one
    // of its faces, and the faces a hole filling added with the faces around
    // them whatever the fold; kept in the parts where fewer edges disagree.
    void unify();
    // Gives the input faces of the parts with more wrongly wound edges their
    // windings as they came in, and turns the filling faces to agree with the
    // input faces around them; whether there were any.
    bool rewind(const Verdict& verdict);
    // Takes out the filling faces on the edges of a kind a worse part has
    // more of; whether any went.
    bool takeOutFilling(const Verdict& verdict);
    // Counts the input on the vertex ids it came in with, before the build
    // joined them, and compares every part with its pieces where the joining
    // added a defect.
    void weighJoinedPieces();
    // Gives every worse part (or every part) back as it came in.
    void giveBack(const Verdict& verdict, bool everything);

    ModelRepairData& m_data;
    size_t m_firstAdded;
    PartCensus m_census;
    LargeVector<uint32_t> m_inputPart;      // per input face
    std::vector<PartDefects> m_input;       // per input part
    std::vector<uint8_t> m_giveBackAsBuilt; // per input part
    std::vector<uint8_t> m_giveBackAsGiven; // per input part: on the vertices it came in on
    std::vector<uint8_t> m_givenBack;       // per input part
};

} // namespace qxrepair
