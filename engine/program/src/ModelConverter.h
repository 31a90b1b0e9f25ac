#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstddef>
#include <string>

namespace qxmesh {
class Mesh;
struct slc_data_t;
} // namespace qxmesh

namespace qxslicer {

struct JobModel;

// What the conversion learnt of one model file.
struct ConvertedModel {
    std::string meshPath;  // the binary STL file an engine reads
    qxmesh::AABB box;      // in the plate's coordinates
    double baseArea = 0.0; // mm², faces lying on the model's bottom
    std::size_t faces = 0;
};

// Turns the application's model files into closed triangle meshes in binary
// STL files, the form every engine reads. Contour (SLC) models become stacks
// of prisms, one slab per layer. Every vertex is moved by `shift` on the way
// (the plate's coordinates to the engine's).
//
// Throws std::runtime_error with a one-line reason for a missing, damaged,
// empty or open model.
ConvertedModel convertModel(const JobModel& model, const std::string& meshPath,
                            const qxmesh::Vector3& shift);

// The steps of convertModel, for its callers and tests.
void loadQxmModel(const std::string& path, qxmesh::Mesh& mesh);
void loadSlcModel(const std::string& path, qxmesh::Mesh& mesh);
void slcToPrisms(const qxmesh::slc_data_t& slc, qxmesh::Mesh& mesh);
// Edges of the mesh that an odd number of faces use once equal positions are
// taken as one vertex: each is the border of a hole. O(n log n) in the faces.
std::size_t countOpenEdges(const qxmesh::Mesh& mesh);

// A closed box from `box`'s corners, written as a binary STL file; false when
// the file cannot be written.
bool writeBoxMesh(const std::string& path, const qxmesh::AABB& box);

} // namespace qxslicer
