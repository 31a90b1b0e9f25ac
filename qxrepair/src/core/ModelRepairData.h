#pragma once

#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/Matrix4.h"
#include "qxrepair/src/core/ModelData.h"
#include "qxrepair/src/core/RecordArray.h"
#include "qxrepair/src/core/Vector2.h"
#include "qxrepair/src/core/Vertex.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qxrepair {

struct _s_mesh_data;
class BoundaryGraph;

// The topology the repair works on: one record per vertex, edge and face, each
// identified by its index in its array. Records are deleted by flag only, so
// ids stay valid for a whole repair.
class ModelRepairData : public ModelData {
public:
    ModelRepairData();
    // Copies the record's arrays and builds the topology; throws (after
    // clearing) when the record cannot be built.
    explicit ModelRepairData(const _s_mesh_data& mesh);
    // The same, using the record up: its arrays are released as soon as they
    // are read, whether or not the data can be built.
    explicit ModelRepairData(_s_mesh_data&& mesh);
    explicit ModelRepairData(ModelData* other);
    ~ModelRepairData() override;
    ModelRepairData(const ModelRepairData&) = delete;
    ModelRepairData& operator=(const ModelRepairData&) = delete;

    // The repair steps call this after their changes; it does nothing here.
    bool formNormalDisplayLists() override { return true; }

    void init();
    void createTopology();

    // Records made on their own, for a caller that appends them to their
    // array (which takes a copy and deletes them) or deletes them. The
    // coordinates argument is not used: records read positions from the
    // repair data's coordinates.
    Vertex* newVertex(std::vector<Vector3>* coords, uint32_t coordIndex);
    Edge* newEdge(std::vector<Vector3>* coords, int a, int b);
    Edge* newEdge(const Edge& modelEdge, int a, int b);
    Face* newFace(std::vector<Vector3>* coords, int a, int b, int c);
    void deleteVertex(Vertex* v);
    void deleteEdge(Edge* e);
    void deleteFace(Face* f);

    // Bounds-checked access by id (std::out_of_range), for callers outside
    // the library; the steps index the arrays directly.
    Vertex* vertexAt(uint32_t id) const;
    Edge* edgeAt(uint32_t id) const;
    Face* faceAt(uint32_t id) const;
    // Position of a vertex id; ids are checked when records are made.
    const Vector3& pos(int vertexId) const {
        assert(static_cast<size_t>(vertexId) < coordinates.size());
        return coordinates[static_cast<size_t>(vertexId)];
    }

    int getFacesCount() const;
    void clearFaceVisitFlag();
    void clearEdgeVisitFlag();
    void clearVertexVisitFlag();
    // Bookkeeping after the listed faces were flagged deleted.
    void updateAdjFaceForDelFace(const std::vector<uint32_t>& deletedFaces);
    void clear();
    // Gives back the working arrays the steps share (they come back when a
    // step needs them again).
    void releaseScratch();
    // Those working arrays, for a pass that is not a step of its own (the
    // automatic repair's counts): borrowed in turn, never across a step.
    ScratchArrays& scratch() { return m_scratch; }
    // Winds every shell consistently, and every closed shell that lies in
    // no other one outward.
    void checkFaceNormal();

    // Deletes connected face groups of fewer than `threshold` faces, except
    // closed, consistently wound ones; returns the number of faces deleted.
    int removeIsolateFace(int threshold);
    // Deletes faces that cut through other faces of their own piece: those
    // crossing two or more first (most crossings, then the larger perimeter,
    // first), then of each pair still crossing the one with the larger
    // perimeter. Runs removeIsolateFace(10) first; returns the number of
    // faces the crossings cost. O(n) grid work plus the face tests of nearby
    // pairs.
    unsigned int removeSelfInterSectFace();

    // The topology steps of init, in order.
    void createFaceVertexTopology();
    void createFaceEdgeTopology();
    void createFace2FaceTopology();
    void createVertexToEdge();

    // Error edges. Each detector refills its edge list in edge order; each
    // removal step returns the number of faces it deleted.
    void detectErrEdge4();
    void detectErrEdge3();
    void detectErrEdge2();
    void detectBoundaryEdge();
    // True when the apexes of f1 and f2 lie on the same side of the edge; `out`
    // is then the one of the two with the sharper apex.
    bool is2FaceOnSamePlaneAndEdgeIntersect(const Edge& edge, Face* f1, Face* f2, Face*& out) const;
    // True when the face touches no other face across its other two edges.
    bool isHangUpFace(const Face& face, uint32_t edgeId) const;
    void removeHangUpFaceForErrEdge(std::vector<uint32_t>& edgeIds, std::vector<uint32_t>& deleted);
    void removeNarrowFaceErrEdge(std::vector<uint32_t>& edgeIds, float threshold,
                                 std::vector<uint32_t>& deleted);
    int removeEdgeErr4Face();
    int removeEdgeErr3Face();
    int removeEdgeErr2Face();
    int removeHangUpFace();

    // The model check: reports defects, deletes and adds nothing.
    // Whether the mesh has a hole that is not degenerate (a straight slit
    // is none); `segments` then holds every boundary edge, edges of three
    // faces included, as six floats each (smaller vertex id first).
    bool checkHole(std::vector<float>& segments);
    // Marks and lists the boundary, folded, three-face and over-shared edges
    // in one pass (earlier marks stay); returns the four lists' total.
    int detectErrEdge();
    // Writes every edge that is not a sound two-face edge as a segment;
    // returns the floats written over two.
    int detectErrEdge(std::vector<float>& segments);
    // Numbers the edge-connected pieces 0, 1, ... in face order into the
    // faces' group numbers.
    void subModel();

    // Normal unification: turns the picked face over and every face reached
    // from it over edges of two faces that then disagrees with it, except
    // across folds sharper than about 95 degrees. Nothing without a picked face.
    void antiFaceNormal();
    // Gives each group of faces at a vertex but the largest a vertex of its
    // own (a face joins a group across an edge with a member up to a crease,
    // else only when parallel to one): pinched vertices and creases come
    // apart. Quadratic in each vertex's valence. Returns 0.
    int removeNonManiflofVertex();
    // Moves each group after the first (largest first) to a new vertex 1e-8
    // along the group's mean normal, with its faces and edges at the vertex.
    void separateVertexFaceLoop(int id, std::vector<std::vector<unsigned int>>& groups);
    // Exchanges v1 and v2, recomputes the normal and exchanges e0 and e2.
    void turnFace(Face& face);

    // Face picking and edits by hand.
    // As ModelData::pickFace over the live, shown faces from either side; the
    // nearest becomes the picked face (a miss keeps the one before).
    bool pickFace(const Ray& ray, float& distance, Vector3& point, Vector3& normal);
    // The nearest vertex drawn within 10 x 10 pixels of the window point
    // (origin bottom left) through OpenGL's selection mode, in a 45 degree
    // perspective of the given aspect and planes after `modelView`; its id
    // joins the picked points once. False when none, or when more than 256
    // vertices lie under the cursor. Needs a current context with
    // fixed-function matrices; both matrices and the point size are as they
    // were afterwards.
    bool pickFacePnt(Vector2 windowPoint, Vector3& position, float aspect, float nearPlane,
                     float farPlane, const Matrix4& modelView);
    // "no picked", or the picked face's id, vertex ids and edge ids.
    std::string getPickedFaceInfo() const;
    // Deletes the picked face (once) with the topology update.
    bool delSelFace();
    // A face through the three picked points in picking order, unless two
    // are the same; the points are used up either way. Needs exactly three.
    void addFace();
    // Hides the picked face and its neighbours from picking; showAll shows
    // every live face again.
    bool hideFace();
    bool showAll();

    // Face insertion. A filler creates faces with addFilledFace (created,
    // registered and oriented at once) and wires the batch in at the end.
    int getExistEdge(const IdList<6>& edgeList, int a, int b) const;
    // Live faces on the vertex pair, over every edge record that joins the
    // two (a fin split off an over-shared edge keeps the pair on a record of
    // its own); O(edges at the end with fewer).
    int facesOnPair(int a, int b) const;
    int getExistFace(const IdList<6>& faceList, int a, int b, int c) const;
    Face* addFilledFace(int a, int b, int c, std::vector<Face*>& added);
    void orientNewFace(Face& face);
    void updateTopologyForAddFace(const std::vector<Face*>& added);
    // The same for the `count` faces from `batch` on.
    void updateTopologyForAddFace(Face* const* batch, size_t count);

    // Holes: boundary loops and triangular gaps, then their filling.
    std::unique_ptr<BoundaryGraph> createGraph();
    // Closes the triangular gaps of the boundary, winds the shells again and
    // lists the boundary loops left in `holes`; returns how many.
    int findHole();
    void fillTriAnleHole();
    int fillHole();
    // The vertex's live face normals weighted by their corner angles there,
    // normalised.
    Vector3 calVertexNormalAngleAverage(int vertexId);

    Face* pickedFace = nullptr;
    RecordArray<Vertex> vertices;
    RecordArray<Face> faces;
    RecordArray<Edge> edges;

    std::vector<uint32_t> boundaryEdges;
    std::vector<uint32_t> foldedEdges;
    std::vector<uint32_t> threeFaceEdges;
    std::vector<uint32_t> overSharedEdges;
    std::vector<std::vector<uint32_t>> holes;
    std::vector<uint32_t> pickedPoints;
    // The vertex ids of the faces as they came in (three a face, for the
    // faces the build made, in their order), kept only when the build joined
    // vertices at one position that the input kept apart; empty otherwise.
    LargeVector<int> givenCorners;

private:
    void copyCoordinates(const std::vector<float>& xyz);
    // Returns the heap's free pages to the system.
    static void giveBackFreedHeap();
    // Builds the faces from `count` index triples, then the topology; the
    // indices are released (when given) once the faces are made.
    void build(const uint32_t* indices, size_t count, std::vector<uint32_t>* releaseIndices);
    // A new edge (a, b) or face (a, b, c), given the next id and appended to
    // its array.
    Edge* appendEdge(int a, int b);
    Face* appendFace(int a, int b, int c);
    // Stages of the error-edge steps: the hanging and the narrow faces of the
    // listed edges (returns how many went), overlapping coplanar faces,
    // thinning to three faces, and, on one three-face edge, a coplanar pair
    // losing a face (whether one went) or the odd face moved to a new edge.
    // Closes the triangular gaps the graph shows, in up to five rounds;
    // whether it closed any.
    bool closeTriangularGaps(BoundaryGraph& graph);
    int dropHangingAndNarrowFaces(std::vector<uint32_t>& edgeIds, float narrowCos);
    int dropOverlappingCoplanarFaces(const std::vector<uint32_t>& edgeIds);
    int thinToThreeFaces(const std::vector<uint32_t>& edgeIds);
    bool dropOverlappingFaceOfThree(uint32_t edgeId);
    void detachFin(uint32_t edgeId);
    // Takes a deleted face out of its edges' face lists (flagging emptied
    // edges deleted) and out of its vertices' lists.
    void detachFace(uint32_t fid);
    // Takes the face off the edge; an emptied edge is flagged deleted.
    void dropFaceFromEdge(Edge& edge, uint32_t fid);
    // Runs the orientation pass unless nothing it looks at changed since the
    // last one (no face was added and no edge came down to two faces);
    // whether any face turned.
    bool orientIfChanged();
    // The orientation pass; returns the number of faces turned.
    size_t orientShells();

    bool m_windingsStale = true;
    size_t m_orientedFaces = 0;
    ScratchArrays m_scratch;
    // All-zero between uses: marks for updateTopologyForAddFace.
    LargeVector<uint8_t> m_vertexMarks;
    LargeVector<uint8_t> m_edgeMarks;
};

} // namespace qxrepair
