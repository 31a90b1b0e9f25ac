#include "engine/program/src/ModelConverter.h"

#include "engine/program/src/SliceJob.h"
#include "qxmesh/src/GluPoly2Tri.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/SlcParser.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/RepairModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <ios>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace qxslicer {

namespace {

// GLU_TESS_WINDING_ODD: a point is inside when an odd number of contours
// surround it, so holes of SLC layers stay holes whatever their direction.
constexpr unsigned int kWindingOdd = 100130;
// Faces this close to a model's lowest point lie on the plate.
constexpr float kBaseTolerance = 0.05f;
constexpr float kBaseNormal = -0.9f; // and face down
// A model enclosing less than this (mm³) is a sheet or a line: nothing to print.
constexpr double kLeastVolume = 1e-3;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

long long fileSize(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return static_cast<long long>(info.st_size);
}

// The first 24 bytes of a ".qxm" file tell an empty model from a damaged one.
bool qxmHeaderCounts(const std::string& path, uint32_t& vertices, uint32_t& indices) {
    std::ifstream in(path, std::ios::binary);
    qxmesh::QXMHeader header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof(header))) {
        return false;
    }
    vertices = header.vertexCount;
    indices = header.indexCount;
    return std::memcmp(header.magic, "#Quillmarch", 11) == 0;
}

// Consecutive repeats and a closing point equal to the first are dropped.
qxmesh::slc_data_t::contour_t cleanContour(const qxmesh::slc_data_t::contour_t& contour) {
    qxmesh::slc_data_t::contour_t clean;
    clean.reserve(contour.size());
    for (const qxmesh::Vector2& p : contour) {
        if (clean.empty() || p.x != clean.back().x || p.y != clean.back().y) {
            clean.push_back(p);
        }
    }
    while (clean.size() > 1 && clean.front().x == clean.back().x &&
           clean.front().y == clean.back().y) {
        clean.pop_back();
    }
    return clean;
}

// Appends one slab: walls along every contour and both caps.
void appendSlab(const std::vector<qxmesh::slc_data_t::contour_t>& contours, float z0, float z1,
                qxmesh::GluPoly2Tri& tessellator, qxmesh::Mesh& mesh) {
    std::vector<double> points;
    std::vector<int> ends;
    for (const auto& contour : contours) {
        for (const qxmesh::Vector2& p : contour) {
            points.insert(points.end(), {p.x, p.y, 0.0});
        }
        ends.push_back(static_cast<int>(points.size() / 3));
    }
    const unsigned long count = static_cast<unsigned long>(points.size() / 3);
    std::vector<double> added;
    std::vector<int> triangles;
    tessellator.getIndex(points.data(), count, ends, added, triangles);
    points.insert(points.end(), added.begin(), added.end());

    // The layer's points twice: at the bottom, then at the top.
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    const uint32_t layerPoints = static_cast<uint32_t>(points.size() / 3);
    for (float z : {z0, z1}) {
        for (std::size_t i = 0; i < points.size(); i += 3) {
            mesh.vertices.emplace_back(static_cast<float>(points[i]),
                                       static_cast<float>(points[i + 1]), z);
        }
    }
    const auto face = [&](uint32_t a, uint32_t b, uint32_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = static_cast<uint32_t>(triangles[t]);
        uint32_t b = static_cast<uint32_t>(triangles[t + 1]);
        uint32_t c = static_cast<uint32_t>(triangles[t + 2]);
        if (a >= layerPoints || b >= layerPoints || c >= layerPoints) {
            continue;
        }
        const double cross =
            (points[3 * b] - points[3 * a]) * (points[3 * c + 1] - points[3 * a + 1]) -
            (points[3 * b + 1] - points[3 * a + 1]) * (points[3 * c] - points[3 * a]);
        if (cross < 0) {
            std::swap(b, c);
        }
        face(base + layerPoints + a, base + layerPoints + b, base + layerPoints + c); // up
        face(base + a, base + c, base + b);                                           // down
    }
    uint32_t first = 0;
    for (int end : ends) {
        const uint32_t last = static_cast<uint32_t>(end);
        for (uint32_t i = first; i < last; ++i) {
            const uint32_t j = i + 1 < last ? i + 1 : first;
            face(base + i, base + j, base + layerPoints + j);
            face(base + i, base + layerPoints + j, base + layerPoints + i);
        }
        first = last;
    }
}

void finishMesh(qxmesh::Mesh& mesh) {
    if (mesh.indices.empty()) {
        return;
    }
    mesh.generateNormal();
    mesh.updateBoundingBox();
}

double baseArea(const qxmesh::Mesh& mesh) {
    double area = 0.0;
    const float bottom = mesh.box.min.z + kBaseTolerance;
    for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        if (a.z > bottom || b.z > bottom || c.z > bottom || mesh.normals[f].z > kBaseNormal) {
            continue;
        }
        area +=
            0.5 *
            std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)));
    }
    return area;
}

bool scales(const ModelConversion& how) {
    return how.scale[0] != 1.0f || how.scale[1] != 1.0f || how.scale[2] != 1.0f;
}

} // namespace

void loadQxmModel(const std::string& path, qxmesh::Mesh& mesh) {
    if (fileSize(path) < 0) {
        fail("model file not found: " + path);
    }
    uint32_t vertices = 0;
    uint32_t indices = 0;
    const bool header = qxmHeaderCounts(path, vertices, indices);
    if (header && (vertices == 0 || indices == 0)) {
        fail("model has no triangles: " + path);
    }
    if (!header || indices % 3 != 0) {
        fail("model file is damaged: " + path);
    }
    qxmesh::QXMParser parser;
    if (parser.load(mesh, path, nullptr, nullptr) != 0) {
        fail("model file is damaged or cut short: " + path);
    }
}

void loadSlcModel(const std::string& path, qxmesh::Mesh& mesh) {
    if (fileSize(path) < 0) {
        fail("model file not found: " + path);
    }
    qxmesh::slc_data_t slc;
    int result = -1;
    try {
        result = qxmesh::SlcParser::loadSlc(slc, path, nullptr, nullptr);
    } catch (const std::ios_base::failure&) {
        fail("contour file is cut short: " + path);
    }
    if (result != 0) {
        fail("contour file is damaged: " + path);
    }
    if (!(slc.layerThickness > 0.0f) || !std::isfinite(slc.minZ)) {
        fail("contour file has no layer thickness: " + path);
    }
    slcToPrisms(slc, mesh);
}

void slcToPrisms(const qxmesh::slc_data_t& slc, qxmesh::Mesh& mesh) {
    mesh.clear();
    qxmesh::GluPoly2Tri tessellator(kWindingOdd);
    for (std::size_t k = 0; k < slc.layers.size(); ++k) {
        std::vector<qxmesh::slc_data_t::contour_t> contours;
        for (const auto& contour : slc.layers[k]) {
            auto clean = cleanContour(contour);
            const bool finite = std::all_of(clean.begin(), clean.end(), [](const auto& p) {
                return std::isfinite(p.x) && std::isfinite(p.y);
            });
            if (clean.size() >= 3 && finite) {
                contours.push_back(std::move(clean));
            }
        }
        if (contours.empty()) {
            continue;
        }
        const float z0 = slc.minZ + static_cast<float>(k) * slc.layerThickness;
        appendSlab(contours, z0, z0 + slc.layerThickness, tessellator, mesh);
    }
    finishMesh(mesh);
}

namespace {

// The bits of a coordinate, its two zeros alike: equal coordinates give equal keys.
uint32_t coordinateKey(float value) {
    value += 0.0f; // -0 becomes +0
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Vertices with equal positions get the smallest index among them. A table
// of twice as many slots as vertices, open addressing: O(n).
std::vector<uint32_t> weldByPosition(const qxmesh::Mesh& mesh) {
    constexpr uint32_t kFree = UINT32_MAX; // no vertex has this index
    const std::vector<qxmesh::Vector3>& vertices = mesh.vertices;
    const std::size_t n = vertices.size();
    std::size_t slots = 16;
    while (slots < 2 * n) {
        slots *= 2;
    }
    const std::size_t mask = slots - 1;
    std::vector<uint32_t> table(slots, kFree);
    std::vector<uint32_t> weld(n);
    for (std::size_t i = 0; i < n; ++i) {
        const qxmesh::Vector3& v = vertices[i];
        uint64_t h = coordinateKey(v.x) * 0x9E3779B97F4A7C15ull;
        h = (h ^ coordinateKey(v.y)) * 0xC2B2AE3D27D4EB4Full;
        h = (h ^ coordinateKey(v.z)) * 0x165667B19E3779F9ull;
        std::size_t slot = static_cast<std::size_t>(h >> 32) & mask;
        for (;;) {
            const uint32_t other = table[slot];
            if (other == kFree) {
                table[slot] = static_cast<uint32_t>(i);
                weld[i] = static_cast<uint32_t>(i);
                break;
            }
            const qxmesh::Vector3& w = vertices[other];
            if (w.x == v.x && w.y == v.y && w.z == v.z) {
                weld[i] = other; // the first of them, the smallest index
                break;
            }
            slot = (slot + 1) & mask;
        }
    }
    return weld;
}

// Six times the volume the faces enclose, positive when they face outwards.
double sixfoldVolume(const qxmesh::Mesh& mesh) {
    double sum = 0.0;
    for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 p, q, r;
        mesh.getTriangle(f, p, q, r);
        const double a[3] = {p.x, p.y, p.z}, b[3] = {q.x, q.y, q.z}, c[3] = {r.x, r.y, r.z};
        sum += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return sum;
}

// Closes the holes and turns the reversed faces of `mesh` with the repair
// library. The vertices stay as they are; the faces are the repair's.
void mendSurface(qxmesh::Mesh& mesh, const std::string& path) {
    const std::vector<uint32_t> weld = weldByPosition(mesh);
    qxrepair::_s_mesh_data in;
    in.vertices.reserve(mesh.vertices.size() * 3);
    for (const qxmesh::Vector3& v : mesh.vertices) {
        in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
    }
    in.normals.reserve(mesh.normals.size() * 3);
    for (const qxmesh::Vector3& n : mesh.normals) {
        in.normals.insert(in.normals.end(), {n.x, n.y, n.z});
    }
    in.indices.reserve(mesh.indices.size());
    for (uint32_t i : mesh.indices) {
        in.indices.push_back(weld[i]);
    }
    qxrepair::_s_mesh_data out;
    {
        qxrepair::RepairModel repair(in);
        in = {}; // the repair keeps its own copy: release this one before it grows
        if (repair.repairAuto(out, nullptr, nullptr) != 0) {
            fail("model cannot be mended: " + path);
        }
    }
    if (out.indices.empty()) {
        fail("model encloses no volume: " + path);
    }
    mesh.vertices.resize(out.vertices.size() / 3);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i] =
            qxmesh::Vector3(out.vertices[3 * i], out.vertices[3 * i + 1], out.vertices[3 * i + 2]);
    }
    mesh.indices = std::move(out.indices);
    finishMesh(mesh);
}

} // namespace

namespace {

// The open and reversed edges of the faces `indices` over the welded vertices
// `weld`. Each edge is filed once per face that uses it under its lower end:
// its higher end, and in the lowest bit whether the face runs it downwards.
// Two passes over the faces and a sort of each vertex's few edges instead of
// a sort of all edges: O(faces). `Slot` holds twice the highest vertex index
// and the count of edges.
template <typename Slot>
SurfaceDefects countDefects(const std::vector<uint32_t>& indices,
                            const std::vector<uint32_t>& weld) {
    // Calls f(from, to) for each edge of each face with an area.
    const auto forEachEdge = [&](auto f) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t v[3] = {weld[indices[i]], weld[indices[i + 1]], weld[indices[i + 2]]};
            if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) {
                continue; // a face without area closes nothing and opens nothing
            }
            f(v[0], v[1]);
            f(v[1], v[2]);
            f(v[2], v[0]);
        }
    };
    const std::size_t n = weld.size();
    std::vector<Slot> first(n + 1, 0);
    forEachEdge([&](uint32_t from, uint32_t to) { ++first[std::min(from, to) + 1]; });
    std::partial_sum(first.begin(), first.end(), first.begin());
    // Every slot is written below: no need to clear them first.
    const std::unique_ptr<Slot[]> edges(new Slot[first[n]]);
    forEachEdge([&](uint32_t from, uint32_t to) {
        const Slot high = std::max(from, to);
        edges[first[std::min(from, to)]++] = static_cast<Slot>(high << 1 | (from > to ? 1u : 0u));
    });
    // Filling moved each start to the next vertex's: vertex a's edges now
    // end at first[a] and begin where the vertex before it ended.
    SurfaceDefects defects;
    std::size_t begin = 0;
    for (std::size_t a = 0; a < n; ++a) {
        const std::size_t end = first[a];
        std::sort(edges.get() + begin, edges.get() + end);
        for (std::size_t i = begin; i < end;) {
            std::size_t j = i;
            std::size_t backward = 0;
            while (j < end && edges[j] >> 1 == edges[i] >> 1) {
                backward += edges[j] & 1u;
                ++j;
            }
            const std::size_t uses = j - i;
            const std::size_t forward = uses - backward;
            if (uses % 2 != 0) {
                ++defects.openEdges;
            } else if (forward != backward) {
                ++defects.reversedEdges; // two faces run it the same way: one of them is turned
            }
            i = j;
        }
        begin = end;
    }
    return defects;
}

} // namespace

SurfaceDefects findSurfaceDefects(const qxmesh::Mesh& mesh) {
    const std::vector<uint32_t> weld = weldByPosition(mesh);
    constexpr std::size_t kHalf = std::size_t(1) << 31;
    if (weld.size() < kHalf && mesh.indices.size() < kHalf) {
        return countDefects<uint32_t>(mesh.indices, weld);
    }
    return countDefects<uint64_t>(mesh.indices, weld);
}

namespace {

void loadModel(const JobModel& model, qxmesh::Mesh& mesh) {
    if (model.format == JobModel::Slc) {
        loadSlcModel(model.path, mesh);
    } else {
        loadQxmModel(model.path, mesh);
    }
    if (mesh.faceCount() == 0) {
        fail("model has no triangles: " + model.path);
    }
    mesh.updateBoundingBox();
}

// The engine's model file: `mesh` moved by `move`, as binary STL with the
// same bytes as the mesh library's writer puts in a user's file. This one
// lies in the run's own folder and goes with it: it is written straight,
// without the temporary copy and the wait for the disk that keep a user's
// file whole. False when it cannot be written.
bool writeEngineMesh(const std::string& path, const qxmesh::Mesh& mesh,
                     const qxmesh::Matrix4& move) {
    constexpr std::size_t kHeaderBytes = 84;
    constexpr std::size_t kFacetBytes = 50;
    constexpr std::size_t kBlockFacets = 1 << 14;
    static_assert(sizeof(qxmesh::Vector3) == 12, "a facet's normal and corners take 48 bytes");
    const std::vector<uint32_t>& indices = mesh.indices;
    if (indices.size() / 3 > UINT32_MAX ||
        !qxmesh::meshfile::indicesInRange(indices, mesh.vertices.size())) {
        return false;
    }
    const bool flip = move.determinant() < 0.0f; // faces stay outward
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         std::fclose);
    if (!file) {
        return false;
    }
    char header[kHeaderBytes] = {};
    const std::string title = "kestrovane stl export: %1" + qxmesh::MeshUtils::getTimeString();
    std::memcpy(header, title.data(), std::min<std::size_t>(title.size(), 80));
    const uint32_t count = static_cast<uint32_t>(indices.size() / 3);
    std::memcpy(header + 80, &count, sizeof(count));
    bool ok = std::fwrite(header, 1, kHeaderBytes, file.get()) == kHeaderBytes;
    std::vector<char> block(kBlockFacets * kFacetBytes, 0); // attribute bytes stay 0
    std::size_t filled = 0;
    for (std::size_t i = 0; ok && i + 2 < indices.size(); i += 3) {
        qxmesh::Vector3 corners[4];
        corners[1] = move * mesh.vertices[indices[i]];
        corners[2] = move * mesh.vertices[indices[flip ? i + 2 : i + 1]];
        corners[3] = move * mesh.vertices[indices[flip ? i + 1 : i + 2]];
        corners[0] =
            (corners[2] - corners[1]).crossProduct(corners[3] - corners[1]).normalisedCopy();
        std::memcpy(block.data() + filled, corners, sizeof(corners));
        filled += kFacetBytes;
        if (filled == block.size()) {
            ok = std::fwrite(block.data(), 1, filled, file.get()) == filled;
            filled = 0;
        }
    }
    ok = ok && std::fwrite(block.data(), 1, filled, file.get()) == filled;
    return std::fclose(file.release()) == 0 && ok;
}

} // namespace

qxmesh::AABB modelBox(const JobModel& model) {
    qxmesh::Mesh mesh;
    loadModel(model, mesh);
    return mesh.box;
}

ConvertedModel convertModel(const JobModel& model, const std::string& meshPath,
                            const qxmesh::Vector3& shift) {
    ModelConversion how;
    how.shift = shift;
    return convertModel(model, meshPath, how);
}

namespace {

// What a model's surface gives the engine and the plan, or why it gives nothing.
struct Conversion {
    ConvertedModel model;
    bool noVolume = false;
    bool written = false;
};

// The rest of a model's conversion once its surface is whole. Only reads
// `mesh` unless the conversion scales it.
Conversion convertSurface(qxmesh::Mesh& mesh, const std::string& meshPath,
                          const ModelConversion& how) {
    Conversion done;
    if (std::fabs(sixfoldVolume(mesh)) / 6.0 < kLeastVolume) {
        done.noVolume = true;
        return done;
    }
    // Shrinkage compensation: the plate's height stays where it is, the
    // rest grows or shrinks about the given point of the plate.
    if (scales(how)) {
        for (qxmesh::Vector3& v : mesh.vertices) {
            v.x = how.scaleCentre[0] + (v.x - how.scaleCentre[0]) * how.scale[0];
            v.y = how.scaleCentre[1] + (v.y - how.scaleCentre[1]) * how.scale[1];
            v.z *= how.scale[2];
        }
        finishMesh(mesh);
    }
    ConvertedModel& converted = done.model;
    converted.meshPath = meshPath;
    converted.box = mesh.box;
    converted.faces = mesh.faceCount();
    converted.baseArea = baseArea(mesh);
    if (how.areas) {
        converted.layerAreas = crossSectionAreas(mesh, how.layers);
    }
    if (how.loops) {
        converted.layerLoops = crossSections(mesh, how.layers);
    }
    qxmesh::Matrix4 move = qxmesh::Matrix4::identity;
    move.m[0][3] = how.shift.x;
    move.m[1][3] = how.shift.y;
    move.m[2][3] = how.shift.z;
    done.written = writeEngineMesh(meshPath, mesh, move);
    return done;
}

} // namespace

ConvertedModel convertModel(const JobModel& model, const std::string& meshPath,
                            const ModelConversion& how) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    loadModel(model, *mesh);
    // The surface check runs beside the rest of the conversion, which only
    // reads the mesh: a closed surface, the usual case, keeps what the rest
    // made of it; a surface with defects is mended first and converted again.
    // A model that is scaled is checked first.
    std::future<SurfaceDefects> checking = std::async(
        std::launch::async, [&mesh] { return findSurfaceDefects(std::as_const(*mesh)); });
    Conversion done;
    bool converted = false;
    if (!scales(how)) {
        done = convertSurface(*mesh, meshPath, how);
        converted = true;
    }
    const SurfaceDefects defects = checking.get();
    std::string warning;
    std::size_t openEdgesLeft = 0;
    if (defects.openEdges > 0 || defects.reversedEdges > 0) {
        // Small defects are common in downloaded models and every printer
        // prints them: mend them here rather than refuse the job.
        mendSurface(*mesh, model.path);
        warning = "model " + model.path + " had " + std::to_string(defects.openEdges) +
                  " open edges and " + std::to_string(defects.reversedEdges) +
                  " edges of reversed faces: mended before slicing";
        // A scan torn too badly gives parts back unmended.
        openEdgesLeft = findSurfaceDefects(*mesh).openEdges;
        if (openEdgesLeft > 0) {
            warning += "; " + std::to_string(openEdgesLeft) + " open edges are left";
        }
        converted = false;
    }
    if (!converted) {
        done = convertSurface(*mesh, meshPath, how);
    }
    if (done.noVolume) {
        fail("model encloses no volume: " + model.path);
    }
    if (!done.written) {
        fail("cannot write the engine's model file " + meshPath);
    }
    done.model.warning = std::move(warning);
    done.model.openEdgesLeft = openEdgesLeft;
    return std::move(done.model);
}

bool writeLayerSlabs(const std::string& path, const std::vector<std::vector<Loop>>& loops,
                     const LayerHeights& layers, int firstLayer) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    qxmesh::GluPoly2Tri tessellator(kWindingOdd);
    for (std::size_t k = 0; k < loops.size(); ++k) {
        std::vector<qxmesh::slc_data_t::contour_t> contours;
        for (const Loop& loop : loops[k]) {
            auto clean = cleanContour(loop);
            if (clean.size() >= 3) {
                contours.push_back(std::move(clean));
            }
        }
        if (contours.empty()) {
            continue;
        }
        const int layer = firstLayer + static_cast<int>(k);
        appendSlab(contours, layers.bottom(layer), layers.bottom(layer + 1), tessellator, *mesh);
    }
    if (mesh->indices.empty()) {
        return false;
    }
    finishMesh(*mesh);
    qxmesh::STLParser writer;
    return writer.saveMesh(path, {{mesh, qxmesh::Matrix4::identity}}, true, nullptr) == 0;
}

bool writeBoxMesh(const std::string& path, const qxmesh::AABB& box) {
    return writeBoxesMesh(path, {box});
}

bool writeBoxesMesh(const std::string& path, const std::vector<qxmesh::AABB>& boxes) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    // Two outward triangles per side of each box.
    static const uint32_t sides[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    for (const qxmesh::AABB& box : boxes) {
        const uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        const qxmesh::Vector3& lo = box.min;
        const qxmesh::Vector3& hi = box.max;
        for (int i = 0; i < 8; ++i) {
            mesh->vertices.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y,
                                        i & 4 ? hi.z : lo.z);
        }
        for (uint32_t corner : sides) {
            mesh->indices.push_back(base + corner);
        }
    }
    finishMesh(*mesh);
    qxmesh::STLParser writer;
    return writer.saveMesh(path, {{mesh, qxmesh::Matrix4::identity}}, true, nullptr) == 0;
}

bool writeTowerMesh(const std::string& path, float x, float y, float size, float baseSize,
                    float footHeight, float height, float wall) {
    qxmesh::Matrix4 placed = qxmesh::Matrix4::identity;
    placed[0][3] = x;
    placed[1][3] = y;
    const auto mesh =
        qxmesh::Simple3DObject::makeHollowCuboidWithBase(size, baseSize, height, footHeight, wall);
    qxmesh::STLParser writer;
    return writer.saveMesh(path, {{mesh, placed}}, true, nullptr) == 0;
}

} // namespace qxslicer
