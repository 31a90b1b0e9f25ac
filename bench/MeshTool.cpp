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
//   MeshTool corpus DIR             writes scans, exports and bad boxes of the
//                                   kinds users repair (bench/RepairCorpus.h)
//   MeshTool defects FILE           reads a mesh file as the program does,
//                                   repairs it and prints the open edges,
//                                   edges of more than two faces, disagreeing
//                                   windings and parts before and after, on
//                                   the file's own vertices and on positions,
//                                   with the groups of parts (those the repair
//                                   merged compared as one) that got worse
//
// Generated files are binary STL unless named otherwise. Run on an optimised
// build.
#include "bench/GeneratedMeshes.h"
#include "bench/RepairCorpus.h"
#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Intersect.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/RepairModel.h"
#include "qxrepair/src/core/SpatialHash.h"
#include "qxrepair/tests/support/MeshCensus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

int usage() {
    std::fprintf(stderr, "usage: MeshTool torus|holes FILE.stl | cylinder FILE.stl N | "
                         "load FILE | repair FILE | check FILE | corpus DIR | defects FILE\n");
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

// A text mesh file, coordinates as exporters write them (six decimals):
// OBJ, or ASCII STL when the name ends in ".stl".
int writeText(const std::string& path, const bench::FlatMesh& flat) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return 1;
    const bool stl = path.size() > 4 && path.compare(path.size() - 4, 4, ".stl") == 0;
    auto corner = [&](uint32_t v) { return &flat.vertices[3 * size_t(v)]; };
    if (stl) {
        std::fprintf(file, "solid corpus\n");
        for (size_t f = 0; f + 2 < flat.indices.size(); f += 3) {
            std::fprintf(file, "facet normal 0 0 0\nouter loop\n");
            for (size_t k = 0; k < 3; ++k) {
                const float* p = corner(flat.indices[f + k]);
                std::fprintf(file, "vertex %.6f %.6f %.6f\n", double(p[0]), double(p[1]),
                             double(p[2]));
            }
            std::fprintf(file, "endloop\nendfacet\n");
        }
        std::fprintf(file, "endsolid corpus\n");
    } else {
        for (size_t v = 0; v < flat.vertices.size() / 3; ++v) {
            const float* p = corner(uint32_t(v));
            std::fprintf(file, "v %.6f %.6f %.6f\n", double(p[0]), double(p[1]), double(p[2]));
        }
        for (size_t f = 0; f + 2 < flat.indices.size(); f += 3)
            std::fprintf(file, "f %u %u %u\n", flat.indices[f] + 1, flat.indices[f + 1] + 1,
                         flat.indices[f + 2] + 1);
    }
    const bool ok = std::ferror(file) == 0;
    std::fprintf(stderr, "%s: %zu faces, %zu vertices\n", path.c_str(), flat.indices.size() / 3,
                 flat.vertices.size() / 3);
    return std::fclose(file) == 0 && ok ? 0 : 1;
}

int corpus(const std::string& dir) {
    using namespace bench::corpus;
    using bench::FlatMesh;
    int failed = 0;
    auto at = [&](const char* name) { return dir + "/" + name; };

    // A head scan of 120,000 faces: open at the neck, holes, patches wound
    // the wrong way, a vertex pulled 12 mm out of place.
    Sheet head = makeHead(240, 250, 7);
    turnFaces(head.mesh, patches(head, 11, 12, 5));
    dropFaces(head, patches(head, 12, 40, 3));
    head.mesh.vertices[3 * (120 * 250 + 60) + 1] += 12.0f;
    failed += writeText(at("head-charts.obj"), byCharts(head, 30, 3, 1e-3f));
    // Doubled faces, an ear that crosses the head, and a lump hung from the
    // rim of the neck at a single vertex, its own top open.
    FlatMesh scan = head.mesh;
    doubleFaces(scan, 13, 30);
    append(scan, makeBall(16, 20, 14.0f, {0.0f, 72.0f, 0.0f}, 14).mesh);
    Sheet lump = makeBall(16, 20, 14.0f, {57.0f, 0.0f, -84.0f}, 15);
    dropFaces(lump, std::vector<uint8_t>{1});
    const uint32_t neck = uint32_t(1 + 239 * 250); // the neck's first rim vertex
    append(scan, lump.mesh, 0, neck);
    failed += writeStl(at("head-scan.stl"), scan);
    failed += writeText(at("head-corners.obj"), byCorners(scan, 16, 50, 1e-3f));

    // A CAD part written side by side, with and without an inner wall.
    failed += writeText(at("part-sides.obj"), makePartBySides(40, false, 21, 6));
    failed += writeText(at("part-wall-sides.obj"), makePartBySides(40, true, 21, 6));

    // A ball of 100,000 faces with holes, turned patches and doubled faces,
    // and two balls whose open caps touch at one vertex.
    Sheet ball = makeBall(200, 250, 50.0f, {0.0f, 0.0f, 0.0f}, 31);
    turnFaces(ball.mesh, patches(ball, 32, 10, 6));
    dropFaces(ball, patches(ball, 33, 30, 3));
    doubleFaces(ball.mesh, 34, 40);
    failed += writeStl(at("ball-turned-doubled.stl"), ball.mesh);
    FlatMesh pair = makeBall(100, 120, 30.0f, {0.0f, 0.0f, 0.0f}, 41).mesh;
    Sheet second = makeBall(100, 120, 30.0f, {0.0f, 0.0f, -60.0f}, 42);
    dropFaces(second, std::vector<uint8_t>{1, 1});
    append(pair, second.mesh, 0, uint32_t(pair.vertices.size() / 3 - 1));
    failed += writeStl(at("balls-touching.stl"), pair);

    // Cubes with one bad vertex: a corner typed as another corner of the
    // cube, a corner moved 0.3 mm, a corner that is no number.
    FlatMesh stray = makeCube();
    stray.indices[0] = 4;
    failed += writeText(at("box-stray-corner.stl"), stray);
    FlatMesh moved = byCorners(makeCube(), 1, 1000000, 0.0f);
    moved.vertices[0] += 0.3f;
    failed += writeText(at("box-moved-corner.stl"), moved);
    FlatMesh notANumber = byCorners(makeCube(), 1, 1000000, 0.0f);
    notANumber.vertices[0] = std::numeric_limits<float>::quiet_NaN();
    failed += writeText(at("box-nan-corner.stl"), notANumber);
    return failed == 0 ? 0 : 1;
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

int defects(const std::string& path) {
    qxrepair::_s_mesh_data record;
    size_t facesIn = 0;
    {
        bench::QuietStdout quiet;
        if (!readRecord(path, record))
            return 1;
    }
    facesIn = record.indices.size() / 3;
    const std::vector<float> xyz = record.vertices;
    const std::vector<uint32_t> given = record.indices;
    qxrepair::_s_mesh_data out;
    int partsGivenBack = 0;
    {
        bench::QuietStdout quiet;
        qxrepair::RepairModel model(std::move(record));
        if (model.repairAuto(out, nullptr, nullptr) != 0)
            return 1;
        partsGivenBack = model.partsGivenBack();
    }
    std::printf("%s: %zu faces in, %zu out, %d part(s) given back\n", path.c_str(), facesIn,
                out.indices.size() / 3, partsGivenBack);
    using qxrepair::test::Vertices;
    const struct {
        const char* name;
        Vertices vertices;
    } views[] = {{"the file's own vertices", Vertices::ByIndex},
                 {"positions", Vertices::AtPosition}};
    for (const auto& view : views) {
        const qxrepair::test::RepairComparison c =
            qxrepair::test::compareRepair(xyz, given, out.vertices, out.indices, view.vertices);
        size_t worse = 0, merged = 0;
        for (const qxrepair::test::PartGroup& group : c.groups) {
            worse += group.worse();
            merged += group.inputParts > 1;
        }
        const qxrepair::test::PartDefects before = c.before.total(), after = c.after.total();
        std::printf("  on %s: open %zu -> %zu, more than two faces %zu -> %zu, "
                    "disagreeing %zu -> %zu, parts %zu -> %zu; %zu group(s) worse, %zu "
                    "merged\n",
                    view.name, before.open, after.open, before.overShared, after.overShared,
                    before.wronglyWound, after.wronglyWound, c.before.parts.size(),
                    c.after.parts.size(), worse, merged);
    }
    return 0;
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
    if (job == "corpus")
        return corpus(path);
    if (job == "defects")
        return defects(path);
    return usage();
}
