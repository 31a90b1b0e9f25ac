// Whole-process jobs on mesh files, to be timed from outside next to another
// program on the same file (for example with /usr/bin/time -v):
//
//   MeshTool torus FILE.stl         writes a closed torus of 2,000,000 facets
//   MeshTool holes FILE.stl         writes a torus of about 1,000,000 faces
//                                   with 1,000 holes and 300 over-shared edges
//   MeshTool cylinder FILE.stl N    writes an open cylinder whose rim is one
//                                   hole of N edges
//   MeshTool load FILE              reads a mesh file (read, weld, normals, box)
//   MeshTool repair FILE            reads a mesh file and repairs it
//                                   automatically, as the model manager does
//   MeshTool check FILE             reads a mesh file and prints what the
//                                   model check finds (holes, error edges by
//                                   kind, pieces) and how many faces cross
//                                   another face of their own piece
//
// Generated files are binary STL. Run on an optimised build.
#include "bench/GeneratedMeshes.h"
#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Intersect.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/RepairModel.h"
#include "qxrepair/src/core/SpatialHash.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

int usage() {
    std::fprintf(stderr, "usage: MeshTool torus|holes FILE.stl | cylinder FILE.stl N | "
                         "load FILE | repair FILE | check FILE\n");
    return 2;
}

int writeStl(const std::string& path, const bench::FlatMesh& flat) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    mesh->vertices.reserve(flat.vertices.size() / 3);
    for (size_t i = 0; i + 2 < flat.vertices.size(); i += 3)
        mesh->vertices.emplace_back(flat.vertices[i], flat.vertices[i + 1], flat.vertices[i + 2]);
    mesh->indices = flat.indices;
    const qxmesh::MeshList list = {{mesh, qxmesh::Matrix4::identity}};
    const int result = qxmesh::MeshLoader::saveMesh(path, list, true, nullptr, nullptr);
    std::fprintf(stderr, "%s: %zu faces, %zu vertices\n", path.c_str(), mesh->faceCount(),
                 mesh->vertices.size());
    return result == 0 ? 0 : 1;
}

int load(const std::string& path) {
    // The libraries' progress and count lines stay out of a timed job.
    bench::QuietStdout quiet;
    const std::shared_ptr<qxmesh::Mesh> mesh = qxmesh::MeshLoader::loadMesh(path, nullptr, nullptr);
    if (!mesh)
        return 1;
    std::fprintf(stderr, "%zu faces, %zu vertices\n", mesh->faceCount(), mesh->vertices.size());
    return 0;
}

// The repair record of a mesh file; false when the file cannot be read.
bool readRecord(const std::string& path, qxrepair::_s_mesh_data& record) {
    const std::shared_ptr<qxmesh::Mesh> mesh = qxmesh::MeshLoader::loadMesh(path, nullptr, nullptr);
    if (!mesh)
        return false;
    // The arrays get large pages, as the reader's own do.
    auto flatten = [](const std::vector<qxmesh::Vector3>& from, std::vector<float>& to) {
        qxmesh::reserveLarge(to, from.size() * 3);
        for (const qxmesh::Vector3& v : from) {
            to.push_back(v.x);
            to.push_back(v.y);
            to.push_back(v.z);
        }
    };
    flatten(mesh->vertices, record.vertices);
    flatten(mesh->normals, record.normals);
    // The mesh is not needed again: its indices move over as they are.
    record.indices = std::move(mesh->indices);
    return true;
}

int repair(const std::string& path) {
    // The libraries' progress and count lines stay out of a timed job.
    bench::QuietStdout quiet;
    qxrepair::_s_mesh_data record;
    if (!readRecord(path, record))
        return 1;
    const size_t facesIn = record.indices.size() / 3;
    // The repair uses the record up as it builds; the record then receives
    // the result.
    qxrepair::RepairModel model(std::move(record));
    record = qxrepair::_s_mesh_data();
    const int result = model.repairAuto(record, nullptr, nullptr);
    std::fprintf(stderr, "%zu faces in, %zu faces out, %d parts given back\n", facesIn,
                 record.indices.size() / 3, model.partsGivenBack());
    return result == 0 ? 0 : 1;
}

// Faces that cross another face of their own piece (numbered by subModel),
// found as the self-intersection removal finds them, without deleting any.
size_t crossingFaces(qxrepair::ModelRepairData& data) {
    using qxrepair::Face;
    qxrepair::SpatialHash<Face> grid(data.coordinates);
    grid.build(data.faces, qxrepair::Box3());
    for (Face* f : data.faces)
        f->flag &= ~(qxrepair::FACE_EXAMINED | qxrepair::FLAG_VISITED);
    const qxrepair::Intersect intersect(data.coordinates);
    std::vector<uint8_t> crosses(data.faces.size(), 0);
    std::vector<Face*> near;
    for (Face* f : data.faces) {
        if (f->isDeleted())
            continue;
        f->flag |= qxrepair::FACE_EXAMINED;
        if (!qxrepair::hasFiniteCorners(*f, data.coordinates))
            continue;
        grid.queryBox(qxrepair::faceBox(*f, data.coordinates), near);
        for (Face* g : near) {
            g->flag &= ~qxrepair::FLAG_VISITED;
            if (g->group == f->group && !f->adjFaces.contains(static_cast<uint32_t>(g->id)) &&
                qxrepair::hasFiniteCorners(*g, data.coordinates) &&
                intersect.testFaceFaceIntersection(f, g))
                crosses[size_t(f->id)] = crosses[size_t(g->id)] = 1;
        }
    }
    for (Face* f : data.faces)
        f->flag &= ~qxrepair::FACE_EXAMINED;
    size_t count = 0;
    for (const uint8_t c : crosses)
        count += c;
    return count;
}

int check(const std::string& path) {
    std::unique_ptr<qxrepair::RepairModel> model;
    {
        bench::QuietStdout quiet;
        qxrepair::_s_mesh_data record;
        if (!readRecord(path, record))
            return 1;
        model = std::make_unique<qxrepair::RepairModel>(record);
    }
    qxrepair::ModelRepairData* data = model->data();
    if (!data)
        return 1;
    std::vector<float> segments;
    const bool holes = model->checkModel(segments);
    data->detectErrEdge();
    data->subModel();
    int pieces = 0;
    for (const qxrepair::Face* f : data->faces)
        if (!f->isDeleted())
            pieces = std::max(pieces, f->group + 1);
    std::printf("faces: %zu\n", data->faces.size());
    std::printf("holes: %s (%zu boundary segments)\n", holes ? "yes" : "no", segments.size() / 6);
    std::printf("error edges: %zu boundary, %zu folded, %zu three-face, %zu over-shared\n",
                data->boundaryEdges.size(), data->foldedEdges.size(), data->threeFaceEdges.size(),
                data->overSharedEdges.size());
    std::printf("pieces: %d\n", pieces);
    std::printf("faces crossing another of their piece: %zu\n", crossingFaces(*data));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    const std::string job = argv[1];
    const std::string path = argv[2];
    if (job == "torus")
        return writeStl(path, bench::makeClosedTorus(1000, 1000, 50.0f, 20.0f));
    if (job == "holes")
        return writeStl(path, bench::makeHoledTorus(1));
    if (job == "cylinder" && argc > 3)
        return writeStl(path, bench::makeOpenCylinder(std::atoi(argv[3])));
    if (job == "load")
        return load(path);
    if (job == "repair")
        return repair(path);
    if (job == "check")
        return check(path);
    return usage();
}
