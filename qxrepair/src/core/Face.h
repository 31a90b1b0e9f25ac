#pragma once

#include "qxrepair/src/core/IdList.h"
#include "qxrepair/src/core/RecordFlags.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace qxrepair {

// Face flag bits beyond visited (0x01) and deleted (0x02).
enum FaceFlag : int {
    FACE_HIDDEN = 0x08,
    FACE_ISOLATED = 0x40, // removed with a small isolated group (always with deleted)
    FACE_EXAMINED = 0x80, // already examined by the self-intersection pass
    // Wound against the order its corners came in: every turn of the face
    // toggles it, so the input's own winding can be told and given back.
    FACE_TURNED = 0x100,
    // What FACE_TURNED was once the repair data were built (their shells wound
    // alike), kept by the automatic repair for a part it gives back.
    FACE_TURNED_BUILT = 0x200,
    // Turned by the closing normal unification, which may take it back.
    FACE_UNIFIED = 0x400,
};

// One triangle. Edge slot 0 joins vertex slots 0 and 1, slot 1 joins 1 and 2,
// slot 2 joins 2 and 0. Positions are read from the repair data's
// coordinates, whose size every vertex id was checked against when the
// face was made.
struct Face {
    int id = 0;
    int v[3] = {0, 0, 0};
    int e[3] = {0, 0, 0};
    int flag = 0;
    Vector3 normal; // unit normal of the winding order
    float perimeter = 0.0f;
    int group = 0;      // number of the connected face group
    IdList<3> adjFaces; // other faces on its three edges, no repeats

    Face(int a, int b, int c) : v{a, b, c} {}

    // normal = normalise((P1 - P0) x (P2 - P0)); throws std::out_of_range for a
    // vertex id not below the coordinate count.
    void calNormal(const std::vector<Vector3>& coords);
    // Sum of the three edge lengths, with the same bounds check.
    void calPerimeter(const std::vector<Vector3>& coords);
    void addAdjFace(uint32_t faceId) { adjFaces.addUnique(faceId); }
    bool isDeleted() const { return (flag & FLAG_DELETED) != 0; }
};

} // namespace qxrepair
