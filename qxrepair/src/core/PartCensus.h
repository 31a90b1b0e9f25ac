#pragma once

#include "qxrepair/src/core/LargePages.h"

#include <cstdint>
#include <vector>

namespace qxrepair {

class ModelRepairData;
struct Face;

// The defects a slicer finds along the edges of one part of a mesh, where an
// edge is a vertex pair, whatever edge records the repair keeps for it.
struct PartDefects {
    uint32_t open = 0;         // pairs of one face
    uint32_t overShared = 0;   // pairs of more than two faces
    uint32_t wronglyWound = 0; // pairs of two faces that run them the same way
    // The same as the faces' corners came in, before any face was turned.
    uint32_t wronglyWoundAsGiven = 0;

    PartDefects& operator+=(const PartDefects& other) {
        open += other.open;
        overShared += other.overShared;
        wronglyWound += other.wronglyWound;
        wronglyWoundAsGiven += other.wronglyWoundAsGiven;
        return *this;
    }
};

// Kinds of a defective vertex pair, as bits.
enum DefectKind : uint8_t {
    DEFECT_OPEN = 0x01,
    DEFECT_OVERSHARED = 0x02,
    DEFECT_WRONG = 0x04,
    DEFECT_WRONG_AS_GIVEN = 0x08,
};

// A defective vertex pair: its kinds and its faces (`count` of them in the
// census's defect faces from `first` on).
struct DefectPair {
    uint32_t first = 0;
    uint32_t count = 0;
    uint8_t kinds = 0;
};

// The live faces of repair data counted part by part: a part is the faces
// joined across shared vertex pairs (over-shared ones included), and each
// defective pair counts in the part of its faces. Faces with a repeated
// corner name no pair and belong to no part. O(faces): the sides are
// bucketed by their larger vertex, and each bucket (a vertex's fan) is
// sorted by the smaller one.
class PartCensus {
public:
    static constexpr uint32_t kNoPart = UINT32_MAX;

    // Counts the faces as they are now, pairing them by the vertices of
    // their sides (whatever edge records the data keep); the working arrays
    // are borrowed from the data's scratch, the results are kept here.
    void take(ModelRepairData& data);
    // The same through the edge records, which must hold each vertex pair on
    // one record with all its faces, as the repair data are built (deleted
    // faces are passed over): a walk over the edges, without bucketing and
    // sorting the sides.
    void takeByEdges(ModelRepairData& data);

    // The part of a face of the last count; kNoPart for a deleted face or
    // one with a repeated corner.
    uint32_t partOf(size_t face) const { return m_partOf[face]; }
    const std::vector<PartDefects>& parts() const { return m_parts; }
    const std::vector<DefectPair>& defects() const { return m_defects; }
    const uint32_t* facesOf(const DefectPair& pair) const {
        return m_defectFaces.data() + pair.first;
    }
    // Every part's defects summed.
    PartDefects total() const;

private:
    // One face on the pair being counted: whether it runs the pair from the
    // smaller vertex to the larger, now and as its corners came in.
    struct Side {
        uint32_t face;
        bool up;
        bool ranUp;
    };
    static Side sideOf(const Face& face, bool up);
    void start(ModelRepairData& data);
    // Joins the faces of m_pair and notes the pair's defects.
    void notePair();
    // Numbers the parts and adds up their defects.
    void finish(ModelRepairData& data);

    uint32_t* m_parent = nullptr; // union-find over the faces, in the scratch
    std::vector<Side> m_pair;
    LargeVector<uint32_t> m_partOf;
    std::vector<PartDefects> m_parts;
    std::vector<DefectPair> m_defects;
    std::vector<uint32_t> m_defectFaces;
    std::vector<uint64_t> m_fan;
};

} // namespace qxrepair
