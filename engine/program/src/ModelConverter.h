#pragma once

#include "engine/program/src/MeshLayers.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstddef>
#include <string>
#include <vector>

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
    std::string warning;                       // what was mended, empty when nothing was
    std::size_t openEdgesLeft = 0;             // open edges the mend could not close
    std::vector<double> layerAreas;            // when asked for: mm² at each layer's middle
    std::vector<std::vector<Loop>> layerLoops; // when asked for: the outlines of each layer
};

// How a model becomes the engine's: moved by `shift` (the plate's
// coordinates to the engine's), after being scaled about a point of the
// plate (and the plate's height 0); what it is to tell of its layers.
struct ModelConversion {
    qxmesh::Vector3 shift{0, 0, 0};
    float scale[3] = {1, 1, 1};
    float scaleCentre[2] = {0, 0};
    LayerHeights layers;
    bool areas = false;
    bool loops = false;
};

// What is wrong with a mesh's surface once equal positions are one vertex.
struct SurfaceDefects {
    std::size_t openEdges = 0;     // used by an odd number of faces: borders of holes
    std::size_t reversedEdges = 0; // run the same way by two faces: one of them is turned
};

// Turns the application's model files into closed triangle meshes in binary
// STL files, the form every engine reads. Contour (SLC) models become stacks
// of prisms, one slab per layer. Every vertex is moved by `shift` on the way
// (the plate's coordinates to the engine's).
//
// A model with holes or reversed faces is mended with the repair library and
// says so in `warning`; what the mend leaves open is in `openEdgesLeft`. Throws std::runtime_error
// with a one-line reason for a missing, damaged or empty model, and for one that encloses no
// volume.
ConvertedModel convertModel(const JobModel& model, const std::string& meshPath,
                            const ModelConversion& how);
ConvertedModel convertModel(const JobModel& model, const std::string& meshPath,
                            const qxmesh::Vector3& shift);
// The box of a model file in the plate's coordinates, as convertModel reads it.
qxmesh::AABB modelBox(const JobModel& model);

// The steps of convertModel, for its callers and tests.
void loadQxmModel(const std::string& path, qxmesh::Mesh& mesh);
void loadSlcModel(const std::string& path, qxmesh::Mesh& mesh);
void slcToPrisms(const qxmesh::slc_data_t& slc, qxmesh::Mesh& mesh);
// O(n log n) in the faces.
SurfaceDefects findSurfaceDefects(const qxmesh::Mesh& mesh);

// A closed box from `box`'s corners, written as a binary STL file; false when
// the file cannot be written.
bool writeBoxMesh(const std::string& path, const qxmesh::AABB& box);
bool writeBoxesMesh(const std::string& path, const std::vector<qxmesh::AABB>& boxes);
// A prime tower as the window draws it, written as a binary STL file: a
// square tube of side `size` and wall `wall` standing at (x, y) from the
// plate up to `height`, on a foot that flares out to side `baseSize` at the
// plate over `footHeight`. False when the file cannot be written.
bool writeTowerMesh(const std::string& path, float x, float y, float size, float baseSize,
                    float footHeight, float height, float wall);
// Outlines of layers as one closed mesh of slabs, each as thick as its
// layer (from `layers`), written as a binary STL file; false when the file
// cannot be written. Loops may overlap within a layer: the slabs of a layer
// hold what an odd number of its loops surround.
bool writeLayerSlabs(const std::string& path, const std::vector<std::vector<Loop>>& loops,
                     const LayerHeights& layers, int firstLayer);

} // namespace qxslicer
