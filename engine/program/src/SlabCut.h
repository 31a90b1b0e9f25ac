#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qxslicer {

// The faces of a binary STL file as it holds them: twelve floats a face (the
// normal, then the three corners), and the heights the faces span.
struct StlFaces {
    std::vector<float> values;
    float bottom = 0;
    float top = 0;

    std::size_t count() const { return values.size() / 12; }
};

// Reads a binary STL file the program wrote. Throws std::runtime_error with a
// reason when it cannot be read or its size does not match its face count.
StlFaces readStlFaces(const std::string& path);

// Writes the part of `faces` between the heights `bottom` and `top` (mm) as a
// binary STL file: each face cut by the two planes, what lies between them
// kept as a fan of triangles. The cut surface stays open at the planes on
// purpose: the engine slices a mesh only at the middles of its layers, where
// every loop of the part stays closed, and a cap would be a skin where the
// model goes on. Where an edge crosses a plane, the point is computed from
// the edge's ends in one order, so the two faces of an edge meet in the same
// point. Returns the faces written; 0 when nothing lies between the planes,
// and then no file is written. Throws std::runtime_error when the file cannot
// be written. Linear in the faces.
std::size_t writeSlab(const StlFaces& faces, float bottom, float top, const std::string& path);

} // namespace qxslicer
