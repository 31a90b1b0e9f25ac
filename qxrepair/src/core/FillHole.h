#pragma once

#include "qxrepair/src/core/DList.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/PairCounts.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace qxrepair {

class ModelRepairData;
struct Face;
struct Vertex;

// One hole vertex, carried by a node of a hole list in loop order: the
// boundary edge from this vertex to the next one and the face that borders
// the hole along it, with the cached ear measure of this vertex.
struct HoleEdge {
    int vertex = 0;
    int edge = 0;
    int face = 0;
    float measure = 0.0f;
    uint8_t measureValid = 0;
    // Position in the loop when the hole was listed; cutting ears never
    // reorders the loop, so it ranks equal ears by list position.
    int order = 0;
    // Set when the faces around the hole run the loop's way: its ears are then
    // made against the loop order.
    uint8_t againstLoop = 0;
    // Bumped whenever the measure changes; older queue entries are stale.
    uint32_t version = 0;
    // The ear holds another hole vertex (its measure carries a penalty), and
    // whether that was checked since the ear was last rated.
    uint8_t blocked = 0;
    uint8_t blockChecked = 0;
    // The vertex's angle-weighted normal and Laplacian vector, computed once
    // per hole before any ear is cut.
    Vector3 normal;
    Vector3 laplacian;
};

// Closes holes by cutting ears: the ear at a hole vertex is the triangle with
// its two hole neighbours, rated by its inner angle plus penalties for ears
// that would overlap or fold over the surface. The best-rated ear becomes a
// face and its tip leaves the hole, until the last face closes it. One object
// serves one filling pass; the faces it adds belong to the repair data.
class FillHole {
public:
    FillHole(ModelRepairData* data, std::vector<std::vector<uint32_t>> holes);
    ~FillHole();
    FillHole(const FillHole&) = delete;
    FillHole& operator=(const FillHole&) = delete;

    // One list per hole whose consecutive vertices are all joined by one-face
    // edges; other holes are left for a later pass.
    void createHoleEdgeDoubleList(std::vector<std::vector<uint32_t>> holes);
    int fillAllHole(bool unused);
    // Cuts the ears of every list; returns the number of holes closed.
    int triangulateHole(bool unused);
    // Mean position of the vertex's edge neighbours minus its own.
    Vector3 getLapacianCoord(Vertex* vertex);
    // The ear measure at n with predecessor p and successor q.
    float getAngleForTriangulation(DList* list, Node* n, Node* p, Node* q);
    // Whether the ear at n can be cut without giving a vertex pair more than
    // two faces (those of the topology and those this pass made so far).
    bool earAllowed(const DList* list, const Node* n, const Node* p, const Node* q) const;
    // Adds the ear face (p, n, q), oriented; returns its id.
    int addNewFace(Node* n, Node* p, Node* q);
    // Kept for the filler's interface; the added faces are not refined.
    void refineNewAddFace();

    const std::vector<DList*>& holeLists() const { return m_lists; }
    const std::vector<Face*>& addedFaces() const { return m_added; }

private:
    void markWinding(DList* list) const;
    // Per hole list: 1 when none of its vertices is in another list (nor twice
    // in its own).
    std::vector<uint8_t> holesAlone() const;
    void triangulateOne(DList* list);

    // The nodes of the hole lists and the records they carry: a pass over a
    // large mesh makes one of each per hole vertex.
    BlockArena<Node> m_nodes;
    BlockArena<HoleEdge> m_records;
    std::vector<DList*> m_lists;
    ModelRepairData* m_data;
    std::vector<Face*> m_added;
    // The new sides (hole diagonals) of the ears cut in this pass, as
    // unordered vertex pairs; they are not in the topology until the end.
    // The holes that share vertices with others keep theirs together; a hole
    // alone keeps its own (a small set stays in the cache).
    PairCounts m_madeSides;
    PairCounts m_holeSides;
    PairCounts* m_sides = &m_madeSides;
    // The faces made and not yet joined to the topology, side by side.
    PairCounts m_pending;
};

} // namespace qxrepair
