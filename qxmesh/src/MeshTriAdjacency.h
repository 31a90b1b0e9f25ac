#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qxmesh {

class Mesh;

// Face adjacency: per face, the faces that share an edge with it, in the order in
// which they were found (not by edge); kNoFace marks an empty slot.
typedef std::vector<std::array<uint32_t, 3>> TriAdjacency;

class MeshTriAdjacency {
public:
    static constexpr uint32_t kNoFace = 0xFFFFFFFFu;

    // Pairs each half-edge with the earliest still-open half-edge running the other
    // way between the same two vertex indices, so only consistently wound faces
    // become neighbours and the faces of an over-shared edge pair off in face order.
    static TriAdjacency getTriAdjacencys(const Mesh& mesh);

    // Puts b into the first free slot of a's entry and a into the first free slot
    // of b's entry (slot 2 when none is free).
    static void makeAdjacencys(TriAdjacency& adjacency, uint32_t a, uint32_t b);
};

} // namespace qxmesh
