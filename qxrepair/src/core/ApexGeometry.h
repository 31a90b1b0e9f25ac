#pragma once

#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace qxrepair {

// Small face measurements shared by the error-edge steps, face insertion and
// hole filling. The apex of a face at one of its edges is the face vertex off
// that edge: edge slot k joins vertex slots k and k+1, so its apex is slot k+2.

// The edge slot holding `edgeId`, or -1 when the face does not use that edge.
inline int edgeSlotOf(const Face& face, uint32_t edgeId) {
    for (int k = 0; k < 3; ++k)
        if (static_cast<uint32_t>(face.e[k]) == edgeId)
            return k;
    return -1;
}

// The vertex slot of the apex at `edgeId`, or -1.
inline int apexSlotOf(const Face& face, uint32_t edgeId) {
    const int k = edgeSlotOf(face, edgeId);
    return k < 0 ? -1 : (k + 2) % 3;
}

// Position of the apex at `edgeId`; the origin when the face lacks the edge.
inline Vector3 getOppositeVertexPos(const std::vector<Vector3>& coords, const Face& face,
                                    uint32_t edgeId) {
    const int apex = apexSlotOf(face, edgeId);
    return apex < 0 ? Vector3() : coords[static_cast<size_t>(face.v[apex])];
}

// Cosine of the face's angle at the apex of `edgeId`; 0 when the face lacks
// the edge. Near 1 is a needle, near -1 a sliver whose apex lies on the edge.
inline float getOppositeAngleCos(const std::vector<Vector3>& coords, const Face& face,
                                 uint32_t edgeId) {
    const int k = edgeSlotOf(face, edgeId);
    if (k < 0)
        return 0.0f;
    const Vector3& apex = coords[static_cast<size_t>(face.v[(k + 2) % 3])];
    Vector3 toFirst = coords[static_cast<size_t>(face.v[k])] - apex;
    Vector3 toSecond = coords[static_cast<size_t>(face.v[(k + 1) % 3])] - apex;
    toFirst.normalise();
    toSecond.normalise();
    return toFirst.dotProduct(toSecond);
}

// +1 when the face runs from vertex a to vertex b, -1 when from b to a, 0 when
// it has no side between them.
inline int runsFromTo(const Face& face, int a, int b) {
    for (int k = 0; k < 3; ++k) {
        if (face.v[k] == a && face.v[(k + 1) % 3] == b)
            return 1;
        if (face.v[k] == b && face.v[(k + 1) % 3] == a)
            return -1;
    }
    return 0;
}

// Reverses the winding; edge slots follow their vertex pairs.
inline void flipFace(const std::vector<Vector3>& coords, Face& face) {
    std::swap(face.v[1], face.v[2]);
    face.calNormal(coords);
    std::swap(face.e[0], face.e[2]);
    face.flag ^= FACE_TURNED;
}

} // namespace qxrepair
