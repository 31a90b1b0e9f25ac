#pragma once

#include "qxrepair/src/core/MeshData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxrepair {
class ModelRepairData;
}

namespace qxrepair::test {

// Closed cube of side 2 around the origin, each side split into n x n
// quads of two triangles, wound outwards, vertices shared. With `sphere`
// every vertex is pushed out onto the sphere of radius 10 (a cube sphere).
_s_mesh_data makeGridCube(int n, bool sphere = false);

// The same record without the listed faces (indices into its face list).
_s_mesh_data withoutFaces(const _s_mesh_data& mesh, const std::vector<size_t>& faces);

// Removes `count` patches of `minFaces` to `maxFaces` edge-connected faces,
// grown breadth-first from random faces (fixed seed); returns the number
// of faces removed.
size_t punchHoles(_s_mesh_data& mesh, uint32_t seed, int count, int minFaces, int maxFaces);

// Removes `count` discs: the faces whose centroids lie within a random
// radius (between the two bounds) of a random face's centroid (fixed seed).
size_t punchDiscs(_s_mesh_data& mesh, uint32_t seed, int count, float minRadius, float maxRadius);

// Reverses the winding of about `fraction` of the faces, chosen at random
// (fixed seed); returns the number reversed.
size_t reverseFaces(_s_mesh_data& mesh, uint32_t seed, float fraction);

// Gives every face three vertices of its own, at the same positions, as an
// exporter that writes a vertex per face corner does.
void separateVertices(_s_mesh_data& mesh);

// Gives the faces of every plane vertices of their own, shared within the
// plane, as a CAD exporter writes each face of a part: flat sides meet only
// at their positions.
void separatePlanes(_s_mesh_data& mesh);

// Six times the volume enclosed by the faces, positive when they are wound
// outward (counter-clockwise seen from outside).
double signedVolume(const _s_mesh_data& mesh);

// How the faces of a record meet along their vertex pairs.
struct EdgeStats {
    size_t edges = 0;         // distinct vertex pairs used by faces
    size_t notTwoFaces = 0;   // pairs used by one face or by more than two
    size_t sameDirection = 0; // pairs run the same way by two of their faces
};
EdgeStats edgeStats(const _s_mesh_data& mesh);

// Success when every vertex pair of the record is used by exactly two faces
// running it in opposite directions (closed and consistently wound); the
// failure message gives both counts.
::testing::AssertionResult closedAndConsistent(const _s_mesh_data& mesh);

// The live faces of repair data as a record (coordinates and windings).
_s_mesh_data liveFaces(const ModelRepairData& data);

} // namespace qxrepair::test
