#include "graph/src/_3mfParser.h"

#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshClosure.h"
#include "qxmesh/src/MeshFileHelpers.h"

#include "graph/src/ErrorFlag.h"
#include "graph/src/MeshModel.h"
#include "graph/src/NMRAutoPtr.h"
#include "graph/src/_3mfPackage.h"

#include "Model/COM/NMR_DLLInterfaces.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace graph {

namespace {

using NMR::MODELMESHTRIANGLE;
using NMR::MODELMESHVERTEX;
using NMR::MODELTRANSFORM;

// Our vertex and index arrays are handed to lib3mf as they are.
static_assert(sizeof(qxmesh::Vector3) == sizeof(MODELMESHVERTEX) &&
                  std::is_standard_layout<qxmesh::Vector3>::value,
              "a vertex must be three packed floats");
static_assert(sizeof(MODELMESHTRIANGLE) == 3 * sizeof(uint32_t), "a triangle is three indices");
static_assert(std::is_same<DWORD, uint32_t>::value, "lib3mf counts in 32 bits");

// Takes lib3mf's package as lib3mf writes it, at the positions it seeks to
// (it goes back to complete each part's header). lib3mf must never see a
// write fail: its package writer then throws again while being destroyed,
// which ends the program (a full disk did). A failed write is only noted,
// the rest is dropped, and the caller checks `failed` once lib3mf is done.
// The callbacks answer 0, lib3mf's "no error".
struct PackageSink {
    int fd = -1;
    uint64_t position = 0;
    bool failed = false;

    static uint32_t write(BYTE* data, uint32_t size, void* user) {
        auto* self = static_cast<PackageSink*>(user);
        while (size > 0 && !self->failed) {
            const ssize_t n = ::pwrite(self->fd, data, size, static_cast<off_t>(self->position));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                self->failed = true;
                break;
            }
            data += n;
            size -= static_cast<uint32_t>(n);
            self->position += static_cast<uint64_t>(n);
        }
        return 0;
    }
    static uint32_t seek(uint64_t position, void* user) {
        static_cast<PackageSink*>(user)->position = position;
        return 0;
    }
};

// The lib3mf generation this parser is written for.
constexpr DWORD kInterfaceMajor = 1;
// Coordinates farther out than this lib3mf refuses, and no printer reaches.
constexpr float kMaxCoordinate = 1e9f;
// What a coordinate lib3mf would refuse is written as before lib3mf reads the
// file again: within its range, beyond any printer's, and no number a file
// holds by chance.
constexpr const char* kMarker = "987654321";
const float kMarkerValue = 987654321.0f;

bool isUsable(const qxmesh::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
           std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate &&
           std::fabs(v.z) <= kMaxCoordinate;
}

// Millimetres per unit of lib3mf's unit codes; 0 for millimetres and unknown codes.
float unitFactor(uint32_t unit) {
    switch (unit) {
    case 0:
        return 0.001f; // micrometre
    case 2:
        return 10.0f; // centimetre
    case 3:
        return 25.4f; // inch
    case 4:
        return 304.8f; // foot
    case 5:
        return 1000.0f; // metre
    default:
        return 0.0f;
    }
}

// Three rows of four, the translation last; the fourth row of an affine matrix added.
qxmesh::Matrix4 toMatrix(const float f[3][4]) {
    return {f[0][0], f[0][1], f[0][2], f[0][3], f[1][0], f[1][1], f[1][2], f[1][3],
            f[2][0], f[2][1], f[2][2], f[2][3], 0,       0,       0,       1};
}

MODELTRANSFORM toTransform(const qxmesh::Matrix4& m) {
    MODELTRANSFORM t;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            t.m_fFields[r][c] = m[r][c];
        }
    }
    return t;
}

// Whether the placement keeps every corner of the box usable: lib3mf reads a
// transform of "nan" or one that carries a mesh far beyond its coordinate
// limit, and nested components multiply finite transforms into infinite ones.
bool isUsablePlacement(const qxmesh::AABB& box, const qxmesh::Matrix4& matrix) {
    for (int corner = 0; corner < 8; ++corner) {
        const qxmesh::Vector3 p(corner & 1 ? box.max.x : box.min.x,
                                corner & 2 ? box.max.y : box.min.y,
                                corner & 4 ? box.max.z : box.min.z);
        if (!isUsable(matrix * p)) {
            return false;
        }
    }
    return true;
}

// Whether a triangle names three different vertices that exist.
bool isUsableTriangle(const uint32_t* f, size_t vertexCount) {
    return f[0] < vertexCount && f[1] < vertexCount && f[2] < vertexCount && f[0] != f[1] &&
           f[1] != f[2] && f[0] != f[2];
}

} // namespace

bool _3mfParser::checkInterface() {
    DWORD major = 0, minor = 0, micro = 0;
    const auto result = NMR::lib3mf_getinterfaceversion(&major, &minor, &micro);
    if (result != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not get 3MF Library version: %x\n",
                      static_cast<unsigned>(result));
        return false;
    }
    if (major != kInterfaceMajor) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "invalid 3MF Library version: %d\n",
                      static_cast<int>(major));
        return false;
    }
    return true;
}

// Loading

int _3mfParser::loadModels(std::vector<std::shared_ptr<MeshModel>>& models, const QString& path) {
    if (!checkInterface()) {
        return 1;
    }
    struct CacheClearer {
        std::unordered_map<uint32_t, CachedMesh>& cache;
        std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>>& notPrinted;
        ~CacheClearer() {
            cache.clear();
            notPrinted.clear();
        }
    } clearer{m_meshCache, m_notPrinted};
    m_placements = 0;
    m_tooMany = false;
    m_marked = false;
    m_leftOut.clear();

    // lib3mf expands shared components while it reads, so a file that places
    // too much is refused before lib3mf sees it.
    _3mfPackage package;
    switch (package.inspect(path, kMaxPlacements, kMaxNesting)) {
    case _3mfPackage::Unreadable:
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not parse file: 3MF package %s\n",
                      package.problem().c_str());
        qxmesh::FailureReason::note("the 3MF package " + package.problem());
        return 2;
    case _3mfPackage::TooMany:
        logTooMany();
        return 3;
    case _3mfPackage::Readable:
        break;
    }
    m_notPrinted = package.volumesNotPrinted();
    NMRAutoPtr model;
    int read = 0;
    if (package.missingParts().empty()) {
        read = readModel(model, path, nullptr);
    } else {
        // lib3mf refuses a package that names a part it does not hold, though
        // the models need nothing of it (a thumbnail, mostly).
        for (const std::string& part : package.missingParts()) {
            qxmesh::logAt(qxmesh::LogLevel::Warning,
                          "3MF package names %s, which it does not hold: read without it\n",
                          part.c_str());
        }
        const QByteArray repaired = package.withoutMissingParts();
        read = repaired.isEmpty() ? 2 : readModel(model, path, &repaired);
    }
    if (read != 0) {
        // lib3mf refuses the whole file for one coordinate that is no number
        // or lies beyond its range; marked, that vertex costs only the
        // triangles on it.
        uint64_t marked = 0;
        const QByteArray repaired = package.repaired(true, kMaxCoordinate, kMarker, marked);
        if (marked == 0 || repaired.isEmpty()) {
            return 2;
        }
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "3MF file has %llu coordinates that are not numbers or lie out of range: "
                      "read without the triangles on them\n",
                      static_cast<unsigned long long>(marked));
        if (readModel(model, path, &repaired) != 0) {
            return 2;
        }
        m_marked = true;
    }
    return convertModel(model.get(), models);
}

void _3mfParser::logTooMany() {
    const std::string what = "3MF file places more than " + std::to_string(kMaxPlacements) +
                             " objects or nests them deeper than " + std::to_string(kMaxNesting) +
                             " levels";
    qxmesh::logAt(qxmesh::LogLevel::Warning, "%s\n", what.c_str());
    qxmesh::FailureReason::note("the " + what);
}

int _3mfParser::readModel(NMRAutoPtr& model, const QString& path, const QByteArray* package) {
    if (NMR::lib3mf_createmodel(model.out()) != 0) {
        return 2;
    }
    NMRAutoPtr reader;
    if (NMR::lib3mf_model_queryreader(model.get(), "3mf", reader.out()) != 0) {
        return 2;
    }
    // lib3mf takes the buffer as writable but only reads it.
    const auto result =
        package
            ? NMR::lib3mf_reader_readfrombuffer(
                  reader.get(), reinterpret_cast<BYTE*>(const_cast<char*>(package->constData())),
                  static_cast<ULONG64>(package->size()))
            : NMR::lib3mf_reader_readfromfileutf8(reader.get(), path.toUtf8().constData());
    if (result != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not parse file: %x\n",
                      static_cast<unsigned>(result));
        DWORD code = 0;
        LPCSTR text = nullptr;
        if (NMR::lib3mf_getlasterror(reader.get(), &code, &text) == 0 && text && *text) {
            qxmesh::FailureReason::note(std::string("the 3MF model cannot be read: ") + text);
        }
        return 2;
    }
    return 0;
}

int _3mfParser::convertModel(Lib3mfHandle model, std::vector<std::shared_ptr<MeshModel>>& models) {
    DWORD unit = 1;
    if (NMR::lib3mf_model_getunit(model, &unit) != 0) {
        unit = 1;
    }
    m_unitScale = unitFactor(unit) == 0.0f ? 1.0f : unitFactor(unit);
    NMRAutoPtr items;
    if (NMR::lib3mf_model_getbuilditems(model, items.out()) != 0) {
        return 3;
    }
    const size_t before = models.size();
    BOOL hasNext = 0;
    while (NMR::lib3mf_builditemiterator_movenext(items.get(), &hasNext) == 0 && hasNext) {
        NMRAutoPtr item;
        NMRAutoPtr object;
        if (NMR::lib3mf_builditemiterator_getcurrent(items.get(), item.out()) != 0 ||
            NMR::lib3mf_builditem_getobjectresource(item.get(), object.out()) != 0) {
            return 3;
        }
        MODELTRANSFORM transform;
        if (NMR::lib3mf_builditem_getobjecttransform(item.get(), &transform) != 0) {
            transform = toTransform(qxmesh::Matrix4::identity);
        }
        // A build item that fails contributes what it made before; the next one is read.
        convertObject(object.get(), convertMatrix(transform.m_fFields, unit), models, 0);
        if (m_tooMany) {
            logTooMany();
            models.resize(before);
            return 3;
        }
    }
    if (models.size() > before) {
        return 0;
    }
    // Read, but nothing in it to place: the user is told why.
    qxmesh::FailureReason::note(m_leftOut.empty() ? "the 3MF file places no object on its plate"
                                                  : m_leftOut);
    return 3;
}

void _3mfParser::leaveOut(const std::string& why) {
    qxmesh::logAt(qxmesh::LogLevel::Warning, "%s\n", why.c_str());
    if (m_leftOut.empty()) {
        m_leftOut = why;
    }
}

qxmesh::Matrix4 _3mfParser::convertMatrix(const float transform[3][4], uint32_t unit) {
    const qxmesh::Matrix4 matrix = toMatrix(transform);
    const float f = unitFactor(unit);
    if (f == 0.0f) {
        return matrix;
    }
    // Scaling after the transform brings the translation into millimetres too.
    const qxmesh::Matrix4 scale{f, 0, 0, 0, 0, f, 0, 0, 0, 0, f, 0, 0, 0, 0, 1};
    return scale * matrix;
}

bool _3mfParser::convertObject(Lib3mfHandle object, const qxmesh::Matrix4& matrix,
                               std::vector<std::shared_ptr<MeshModel>>& models, int depth) {
    if (++m_placements > kMaxPlacements || depth > kMaxNesting) {
        m_tooMany = true;
        return false;
    }
    BOOL isComponents = 0;
    BOOL isMesh = 0;
    NMR::lib3mf_object_iscomponentsobject(object, &isComponents);
    NMR::lib3mf_object_ismeshobject(object, &isMesh);

    if (isComponents) {
        DWORD count = 0;
        NMR::lib3mf_componentsobject_getcomponentcount(object, &count);
        for (DWORD i = 0; i < count; ++i) {
            NMRAutoPtr component;
            NMRAutoPtr child;
            if (NMR::lib3mf_componentsobject_getcomponent(object, i, component.out()) != 0) {
                return false;
            }
            MODELTRANSFORM transform;
            if (NMR::lib3mf_component_gettransform(component.get(), &transform) != 0) {
                transform = toTransform(qxmesh::Matrix4::identity);
            }
            if (NMR::lib3mf_component_getobjectresource(component.get(), child.out()) != 0 ||
                !convertObject(child.get(), matrix * toMatrix(transform.m_fFields), models,
                               depth + 1)) {
                return false;
            }
        }
        return true;
    }
    if (isMesh) {
        const CachedMesh& cached = convertMesh(object);
        if (!cached.mesh) {
            return true; // nothing printable in it; the others are still read
        }
        // A placement of NaN or beyond any printer would carry a box of NaN
        // or infinity into every later step, as a bad vertex would.
        if (!isUsablePlacement(cached.mesh->box, matrix)) {
            leaveOut("the 3MF file places an object out of range");
            return false;
        }
        auto model = std::make_shared<MeshModel>(cached.mesh);
        model->setLoadReport(cached.report);
        models.push_back(model);
        model->setError(cached.manifold ? EF_NO_ERROR : EF_ERROR);
        model->setInitMatrix(matrix);
    }
    return true;
}

const _3mfParser::CachedMesh& _3mfParser::convertMesh(Lib3mfHandle meshObject) {
    DWORD id = 0;
    NMR::lib3mf_resource_getresourceid(meshObject, &id);
    const auto found = m_meshCache.find(id);
    if (found != m_meshCache.end()) {
        return found->second;
    }
    CachedMesh& cached = m_meshCache[id];

    DWORD vertexCount = 0;
    DWORD triangleCount = 0;
    NMR::lib3mf_meshobject_getvertexcount(meshObject, &vertexCount);
    NMR::lib3mf_meshobject_gettrianglecount(meshObject, &triangleCount);
    if (vertexCount == 0 || triangleCount == 0) {
        // A beam lattice is a shape of rods, not of faces: nothing here
        // builds faces from it.
        DWORD beams = 0;
        NMR::lib3mf_meshobject_getbeamcount(meshObject, &beams);
        leaveOut(std::string("a 3MF object holds no triangles") +
                 (beams > 0 ? " (only a beam lattice, which is not read)" : ""));
        return cached;
    }
    auto mesh = std::make_shared<qxmesh::Mesh>();
    mesh->vertices.resize(vertexCount);
    mesh->indices.resize(3 * static_cast<size_t>(triangleCount));
    DWORD got = 0;
    if (NMR::lib3mf_meshobject_getvertices(
            meshObject, reinterpret_cast<MODELMESHVERTEX*>(mesh->vertices.data()), vertexCount,
            &got) != 0 ||
        got != vertexCount ||
        NMR::lib3mf_meshobject_gettriangleindices(
            meshObject, reinterpret_cast<MODELMESHTRIANGLE*>(mesh->indices.data()), triangleCount,
            &got) != 0 ||
        got != triangleCount) {
        leaveOut("a 3MF object could not be read");
        return cached;
    }
    // lib3mf refuses numbers that are no numbers while reading; what it lets
    // through may still lie farther out than any printer reaches, and a
    // triangle may name a vertex twice or one that is not there. Such faces
    // are left out and counted, and the rest of the object loads.
    if (m_marked) {
        for (qxmesh::Vector3& v : mesh->vertices) {
            if (v.x == kMarkerValue || v.y == kMarkerValue || v.z == kMarkerValue) {
                v.x = std::numeric_limits<float>::quiet_NaN(); // left out below
            }
        }
    }
    // A PrusaSlicer project keeps its modifiers and negative volumes in the
    // object's mesh: they shape or set up the print, and are no part of it.
    const bool trimmed = leaveOutVolumesNotPrinted(id, *mesh);
    if (trimmed) {
        triangleCount = static_cast<DWORD>(mesh->indices.size() / 3);
        vertexCount = static_cast<DWORD>(mesh->vertices.size());
    }
    uint64_t dropped = 0;
    size_t kept = 0;
    for (size_t f = 0; f < triangleCount; ++f) {
        const uint32_t* t = &mesh->indices[3 * f];
        if (isUsableTriangle(t, vertexCount)) {
            std::copy(t, t + 3, &mesh->indices[3 * kept++]);
        } else {
            ++dropped;
        }
    }
    mesh->indices.resize(3 * kept);
    dropped += qxmesh::meshfile::dropUnusableFaces(mesh->vertices, mesh->indices, m_unitScale);
    cached.report.droppedFaces = dropped;
    if (dropped > 0) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "3MF object %u: %llu triangles on a vertex that is out of range or named "
                      "twice were left out\n",
                      static_cast<unsigned>(id), static_cast<unsigned long long>(dropped));
    }
    if (mesh->indices.empty()) {
        leaveOut("a 3MF object holds no usable triangles");
        return cached;
    }
    mesh->generateNormal();
    mesh->updateBoundingBox();

    // Tested once per mesh object, however many build items reach it. A test
    // that cannot run leaves the mesh marked defective.
    BOOL manifold = 0;
    // lib3mf tests the object as the file has it; one with faces left out is
    // tested as it now is.
    if (dropped == 0 && !trimmed) {
        cached.manifold =
            NMR::lib3mf_meshobject_ismanifoldandoriented(meshObject, &manifold) == 0 && manifold;
    } else {
        isManifoldAndOriented(mesh, cached.manifold);
    }
    // lib3mf asks only that the faces agree with each other; a body wound
    // inside out agrees too, but its normals point inwards.
    if (cached.manifold && qxmesh::MeshClosure::hasInsideOutPart(*mesh)) {
        cached.manifold = false;
    }
    cached.mesh = mesh;
    return cached;
}

bool _3mfParser::leaveOutVolumesNotPrinted(uint32_t id, qxmesh::Mesh& mesh) const {
    const auto found = m_notPrinted.find(id);
    if (found == m_notPrinted.end()) {
        return false;
    }
    const size_t triangles = mesh.indices.size() / 3;
    std::vector<bool> leave(triangles, false);
    uint64_t left = 0;
    for (const auto& [first, last] : found->second) {
        for (size_t f = first; f <= last && f < triangles; ++f) {
            left += leave[f] ? 0 : 1;
            leave[f] = true;
        }
    }
    if (left == 0) {
        return false;
    }
    // The faces that stay, and only the vertices they use, renumbered in order.
    const uint32_t unused = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> renumber(mesh.vertices.size(), unused);
    std::vector<qxmesh::Vector3> vertices;
    size_t kept = 0;
    for (size_t f = 0; f < triangles; ++f) {
        if (leave[f]) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = mesh.indices[3 * f + k];
            if (v < renumber.size() && renumber[v] == unused) {
                renumber[v] = static_cast<uint32_t>(vertices.size());
                vertices.push_back(mesh.vertices[v]);
            }
            // A vertex that does not exist keeps a number no vertex has, and
            // its face is left out with the other unusable ones.
            mesh.indices[3 * kept + k] =
                v < renumber.size() ? renumber[v] : static_cast<uint32_t>(-1);
        }
        ++kept;
    }
    mesh.indices.resize(3 * kept);
    mesh.vertices.swap(vertices);
    qxmesh::logAt(qxmesh::LogLevel::Info,
                  "3MF object %u: %llu triangles of modifiers and negative volumes left out\n",
                  static_cast<unsigned>(id), static_cast<unsigned long long>(left));
    return true;
}

// Saving

int _3mfParser::saveModels(const qxmesh::MeshList& meshes, const QString& path) {
    if (!checkInterface()) {
        return 1;
    }
    NMRAutoPtr model;
    if (convertModel(meshes, model) != 0) {
        return 2;
    }
    return writeModel(model.get(), path);
}

int _3mfParser::convertModel(const qxmesh::MeshList& meshes, NMRAutoPtr& model) {
    if (NMR::lib3mf_createmodel(model.out()) != 0) {
        return 2;
    }
    std::unordered_map<const qxmesh::Mesh*, NMRAutoPtr> objects; // by the mesh's identity
    for (const auto& pair : meshes) {
        if (!pair.first) {
            return 2;
        }
        auto found = objects.find(pair.first.get());
        if (found == objects.end()) {
            NMRAutoPtr object;
            if (convertObject(model.get(), *pair.first, true, object) != 0) {
                return 2;
            }
            found = objects.emplace(pair.first.get(), std::move(object)).first;
        }
        MODELTRANSFORM transform = toTransform(pair.second);
        NMRAutoPtr item;
        if (NMR::lib3mf_model_addbuilditem(model.get(), found->second.get(), &transform,
                                           item.out()) != 0) {
            return 2;
        }
    }
    return 0;
}

int _3mfParser::writeModel(Lib3mfHandle model, const QString& path) {
    NMRAutoPtr writer;
    if (NMR::lib3mf_model_querywriter(model, "3mf", writer.out()) != 0) {
        return 3;
    }
    // Into a new file beside the target, which replaces it only once whole.
    const std::string target = path.toUtf8().toStdString();
    qxmesh::AtomicFile file(target);
    PackageSink sink;
    if (file.open()) {
        sink.fd = ::open(file.writePath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    }
    if (sink.fd < 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not write file: %s\n", target.c_str());
        return 3;
    }
    const auto result = NMR::lib3mf_writer_writetocallback(
        writer.get(), reinterpret_cast<void*>(&PackageSink::write),
        reinterpret_cast<void*>(&PackageSink::seek), &sink);
    const bool closed = ::close(sink.fd) == 0;
    if (result != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not write file: %x\n",
                      static_cast<unsigned>(result));
        return 3;
    }
    if (sink.failed || !closed || !file.commit()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not write file: %s\n", target.c_str());
        return 3;
    }
    return 0;
}

int _3mfParser::convertObject(Lib3mfHandle model, const qxmesh::Mesh& mesh, bool clean,
                              NMRAutoPtr& meshObject) {
    const auto added = NMR::lib3mf_model_addmeshobject(model, meshObject.out());
    if (added != 0) {
        return static_cast<int>(added);
    }
    if (mesh.vertices.size() > std::numeric_limits<DWORD>::max() ||
        mesh.indices.size() / 3 > std::numeric_limits<DWORD>::max()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not set mesh geometry: too large\n");
        return 3;
    }
    const qxmesh::Vector3* vertices = convertVertex(mesh, clean);
    uint32_t triangleCount = 0;
    const uint32_t* indices = convertIndex(mesh, clean, triangleCount);
    // lib3mf takes the arrays as writable but only reads them.
    const auto result = NMR::lib3mf_meshobject_setgeometry(
        meshObject.get(),
        reinterpret_cast<MODELMESHVERTEX*>(const_cast<qxmesh::Vector3*>(vertices)),
        static_cast<DWORD>(mesh.vertices.size()),
        reinterpret_cast<MODELMESHTRIANGLE*>(const_cast<uint32_t*>(indices)), triangleCount);
    if (result != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "could not set mesh geometry: %x\n",
                      static_cast<unsigned>(result));
        return static_cast<int>(result);
    }
    return 0;
}

const qxmesh::Vector3* _3mfParser::convertVertex(const qxmesh::Mesh& mesh, bool clean) {
    if (!clean) {
        return mesh.vertices.data();
    }
    m_invalidVertices.clear();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (!isUsable(mesh.vertices[i])) {
            m_invalidVertices.insert(static_cast<uint32_t>(i));
        }
    }
    if (m_invalidVertices.empty()) {
        return mesh.vertices.data();
    }
    m_writeVertices = mesh.vertices;
    for (uint32_t i : m_invalidVertices) {
        m_writeVertices[i] = qxmesh::Vector3::zero;
    }
    return m_writeVertices.data();
}

const uint32_t* _3mfParser::convertIndex(const qxmesh::Mesh& mesh, bool clean,
                                         uint32_t& triangleCount) {
    const size_t faces = mesh.indices.size() / 3;
    auto usable = [&](size_t f) {
        const uint32_t* t = &mesh.indices[3 * f];
        return isUsableTriangle(t, mesh.vertices.size()) &&
               (m_invalidVertices.empty() ||
                (!m_invalidVertices.count(t[0]) && !m_invalidVertices.count(t[1]) &&
                 !m_invalidVertices.count(t[2])));
    };
    size_t firstBad = faces;
    if (clean) {
        for (size_t f = 0; f < faces; ++f) {
            if (!usable(f)) {
                firstBad = f;
                break;
            }
        }
    }
    if (firstBad == faces) {
        triangleCount = static_cast<uint32_t>(faces);
        return mesh.indices.data();
    }
    m_writeIndices.assign(mesh.indices.begin(), mesh.indices.begin() + 3 * firstBad);
    for (size_t f = firstBad + 1; f < faces; ++f) {
        if (usable(f)) {
            m_writeIndices.insert(m_writeIndices.end(), &mesh.indices[3 * f],
                                  &mesh.indices[3 * f] + 3);
        }
    }
    triangleCount = static_cast<uint32_t>(m_writeIndices.size() / 3);
    return m_writeIndices.data();
}

// The manifold test

int _3mfParser::isManifoldAndOriented(const std::shared_ptr<qxmesh::Mesh>& mesh, bool& answer) {
    // Only a test that runs to its end may call a mesh sound.
    answer = false;
    if (!checkInterface()) {
        return 1;
    }
    NMRAutoPtr model;
    if (NMR::lib3mf_createmodel(model.out()) != 0) {
        return 2;
    }
    // lib3mf takes coordinates that are not numbers and would call such a mesh sound.
    if (!mesh || mesh->vertices.empty() || mesh->indices.size() < 3 ||
        std::find_if_not(mesh->vertices.begin(), mesh->vertices.end(), [](const auto& v) {
            return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        }) != mesh->vertices.end()) {
        return 3;
    }
    NMRAutoPtr object;
    if (convertObject(model.get(), *mesh, false, object) != 0) {
        return 3;
    }
    BOOL manifold = 1;
    if (NMR::lib3mf_meshobject_ismanifoldandoriented(object.get(), &manifold) != 0) {
        return 3;
    }
    answer = manifold == 1;
    return 0;
}

} // namespace graph
