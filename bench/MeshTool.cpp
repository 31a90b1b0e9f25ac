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
//
// Generated files are binary STL. Run on an optimised build.
#include "bench/GeneratedMeshes.h"
#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/RepairModel.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

int usage() {
    std::fprintf(stderr, "usage: MeshTool torus|holes FILE.stl | cylinder FILE.stl N | "
                         "load FILE | repair FILE\n");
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

int repair(const std::string& path) {
    // The libraries' progress and count lines stay out of a timed job.
    bench::QuietStdout quiet;
    qxrepair::_s_mesh_data record;
    {
        const std::shared_ptr<qxmesh::Mesh> mesh =
            qxmesh::MeshLoader::loadMesh(path, nullptr, nullptr);
        if (!mesh)
            return 1;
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
    }
    const size_t facesIn = record.indices.size() / 3;
    // The repair takes what it needs when it is built; the record then
    // receives the result.
    qxrepair::RepairModel model(record);
    record = qxrepair::_s_mesh_data();
    const int result = model.repairAuto(record, nullptr, nullptr);
    std::fprintf(stderr, "%zu faces in, %zu faces out\n", facesIn, record.indices.size() / 3);
    return result == 0 ? 0 : 1;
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
    return usage();
}
