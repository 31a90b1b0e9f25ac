#pragma once

namespace qxmesh {

class Mesh;

// Whether a mesh encloses a volume with every face wound the same way: each
// edge is run exactly once in each direction by its faces (so it has exactly
// two faces, wound against each other). It also asks for at least three
// vertices and three faces, every index naming a vertex, no face that repeats
// a vertex, and coordinates that are finite numbers of at most 1e9 in size.
// These are the conditions under which a mesh counts as printable and needs
// no repair; the 3MF library's manifold test gives the same answer.
//
// O(faces) time; its working memory is one index per face corner and one per
// vertex, allocated at once (no per-edge map).
class MeshClosure {
public:
    static bool isClosedAndOriented(const Mesh& mesh);

    // Whether a closed, consistently wound mesh has a body turned inside out:
    // a part (faces joined through shared vertices) whose enclosed volume is
    // negative, so that its normals point inwards, and that is not a cavity.
    // A part counts as a cavity when its box lies inside the box of a part of
    // positive volume larger than its own (a hollow body's inner wall is wound
    // inwards on purpose). Volumes within rounding of zero count as neither.
    // Meant for meshes that pass isClosedAndOriented; indices must name
    // vertices.
    //
    // O(faces + vertices) time, plus, for each inside-out part, a look at the
    // outward parts from the largest down until one holds it.
    static bool hasInsideOutPart(const Mesh& mesh);
};

} // namespace qxmesh
