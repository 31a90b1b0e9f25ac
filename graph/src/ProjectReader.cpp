/*
 * Reads the body of a project file into a Project once the version has been taken from the header.
 * readProjectBody builds a Reader that starts just past the 64-byte header, and its run method
 * picks one parser by version range. Each parser reads, in that version's layout, the thumbnails,
 * the information record, the data or mesh bodies, the groups and the model records with their
 * supports. Every model then has its placement checked. All reads go through bounded primitives
 * that keep the byte position against the file size and throw ProjectFileDamage at the first
 * count, read or value that cannot fit, so a damaged file fails before anything large is
 * allocated.
 */
#include "graph/src/ProjectReader.h"

#include "graph/src/BindModel.h"
#include "graph/src/ErrorFlag.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Project.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "support/src/RequestCheck.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportStructure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <iterator>
#include <map>
#include <vector>

namespace graph {

namespace {

// A header prefix and the version number it stands for; run compares versions by range, so the
// numbers must rise with the layouts.
struct VersionPrefix {
    const char* prefix;
    int version;
};

// Tested in this order: "#Quillmarch3 " must come after every
// "#Quillmarch3x " it is not a prefix of, and the bare "#Quillmarch " last.
const VersionPrefix kVersions[] = {
    {"#Quillmarch45 ", 4500}, {"#Quillmarch44 ", 4400}, {"#Quillmarch43 ", 4300},
    {"#Quillmarch42 ", 4200}, {"#Quillmarch41 ", 4100}, {"#Quillmarch40 ", 4000},
    {"#Quillmarch39 ", 3900}, {"#Quillmarch38 ", 3800}, {"#Quillmarch37 ", 3700},
    {"#Quillmarch36 ", 3600}, {"#Quillmarch35 ", 3500}, {"#Quillmarch34 ", 3400},
    {"#Quillmarch33 ", 3300}, {"#Quillmarch32 ", 3200}, {"#Quillmarch31 ", 3100},
    {"#Quillmarch3 ", 3000},  {"#Quillmarch ", 2000},
};

// Smallest size of each repeated record, to check a count against the bytes
// left before anything is reserved for it.
const uint64_t kVertexBytes = 12;
const uint64_t kIndexBytes = 4;
const uint64_t kPointBytes = 8;
const uint64_t kMatrixBytes = 64;
const uint64_t kFixedNameBytes = 16;
const uint64_t kMinDataRecord = 20;  // kind, empty name, two counts, flag / unit
const uint64_t kMinGroupRecord = 8;  // sequence, empty name
const uint64_t kMinModelRecord = 92; // 88 bytes of fields, empty name
// A 4300 model record: five 32-bit fields and a 64-byte matrix, as getModelRecord_430 reads them.
const uint64_t kModelRecord430 = 84;
// The fixed model record of 3600 to 4100: a 16-byte name, kind, extruder and support count, the
// 64-byte matrix, then 16 bytes whose meaning depends on the kind.
const uint64_t kModelRecord410 = 108;
// The four 32-bit numbers that open each group in modelGroups.
const uint64_t kModelGroupHead = 16;
const uint64_t kModelGroupExtra = 16;
// Each unused block skipped after a group head.
const uint64_t kModelGroupBlock = 96;
// The contour header of 3500; parserProject_350 uses its bytes from offset 16 on.
const uint64_t kSlcHeader350 = 48;

// Vertices and indices are read in chunks of this many, with a report after each.
const uint32_t kChunk = 500;

// Contour points stored in inches are scaled by this: a point at x 2.0 becomes 50.8 mm.
const float kInch = 25.4f;

// Contour data and meshes are the two kinds of data record.
const int kMeshData = 0;
const int kSlcData = 1;

// raw copies the file's bytes straight into vector storage; with padding in these types every
// coordinate after the first would land in the wrong place.
static_assert(sizeof(qxmesh::Vector3) == kVertexBytes, "vertices are read in place");
static_assert(sizeof(qxmesh::Vector2) == kPointBytes, "contour points are read in place");

// Any stored value other than the two known extruders becomes ET_NONE.
ExtruderType extruderOf(int32_t value) {
    return value == ET_LEFT || value == ET_RIGHT ? ExtruderType(value) : ET_NONE;
}

// Unknown stored values read as untested.
ErrorFlag errorFlagOf(int32_t value) {
    return value == EF_ERROR || value == EF_NO_ERROR ? ErrorFlag(value) : EF_UNTESTED;
}

// The text after the last "/" or "\": data names may carry a path written on
// either kind of system.
std::string baseName(const std::string& name) {
    // Both separators are searched: "C:\parts\a.stl" and "parts/a.stl" both give "a.stl", and a
    // name with neither is returned whole.
    const size_t cut = name.find_last_of("/\\");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// A model is named after its data: the base name, with the kind's extension
// when it has none.
std::string nameFromData(const std::string& dataName, const char* extension) {
    // For example "dir/part" with ".stl" gives "part.stl", while "dir/part.obj" stays "part.obj".
    std::string name = baseName(dataName);
    if (PublicFunc::getFileExt(name).empty()) {
        name += extension;
    }
    return name;
}

// One parse of one file. It keeps the stream and the absolute byte position, and collects the data
// records, groups and model records that later records refer to by number.
class Reader {
public:
    // m_pos starts at 64 because the caller has already read the header.
    Reader(Project& project, std::istream& in, uint64_t size, int version, const std::string& path,
           qxmesh::ProgressCallback progress, void* user)
        : m_project(project), m_in(in), m_size(size), m_pos(64), m_version(version), m_path(path),
          m_progress(progress), m_user(user) {}

    // Versions map to parsers by range: for example 3700 goes to parserProject_380, 4000 to
    // parserProject_410 and 4500 to parserProject. Placement is checked only after the whole
    // parse, over the top-level models; groups are walked by checkPlacement itself.
    void run() {
        if (m_version <= 3500) {
            parserProject_350();
        } else if (m_version <= 3800) {
            parserProject_380();
        } else if (m_version <= 4100) {
            parserProject_410();
        } else if (m_version <= 4300) {
            parserProject_430();
        } else {
            parserProject();
        }
        for (const auto& model : m_project.models) {
            checkPlacement(*model);
        }
    }

    // The last report, 100, unless it was made already.
    void finish() { report(100); }

private:
    // Version readers.
    void parserProject();
    void parserProject_430();
    void parserProject_410();
    void parserProject_380();
    void parserProject_350();

    // Record readers.
    void skipThumbnails();
    void getProjectInfo();
    void getModelData(int32_t count);
    void getBindInfo(int32_t count);
    std::shared_ptr<Model> getModelRecord();
    void getPoses();
    std::shared_ptr<Model> getModelRecord_430();
    std::shared_ptr<Model> getModelRecord_410();
    void getMesh(qxmesh::Mesh& mesh, uint32_t vertexCount, uint32_t indexCount);
    void getSlcLayers(qxmesh::slc_data_t& data, uint32_t layerCount, bool millimetres);
    std::shared_ptr<Model> makeSlcModel(const std::shared_ptr<qxmesh::slc_data_t>& data);
    void getSupportParamInfo();
    void getTower(ProjectTowerInfo& tower);
    void getSupportStructure(int32_t count, const std::shared_ptr<Model>& model);
    void getSupportStructure_300(int32_t count, const std::shared_ptr<Model>& model);
    support::SupportStructure buildSupport(const support::SupportData& data,
                                           const support::SupportParam& param);
    // The model groups of 3900 to 4300: a head, unused blocks, then the
    // group's model records of at least `recordBytes` each.
    template <class ReadModel>
    void modelGroups(int32_t groups, uint64_t recordBytes, ReadModel readModel) {
        // Each group head holds four numbers: one unused, a flag for the extra 16 bytes, the block
        // count and the model count. Both counts are checked against the bytes left before
        // anything is skipped or read.
        for (int32_t g = 0; g < groups; ++g) {
            i32("model group");
            const int32_t extra = i32("model group");
            const int32_t blocks = count("model group block count", kModelGroupBlock);
            const int32_t models = count("model count", recordBytes);
            if (extra > 0) {
                skip(kModelGroupExtra, "model group");
            }
            // blocks is a non-negative 32-bit count, so its product with 96 cannot overflow 64
            // bits, and count has already checked that it fits.
            skip(static_cast<uint64_t>(blocks) * kModelGroupBlock, "model group");
            for (int32_t i = 0; i < models; ++i) {
                readModel();
            }
        }
    }
    void finishLegacyModel(const std::shared_ptr<Model>& model);
    void checkPlacement(const Model& model) const;

    // Bounded primitives.
    [[noreturn]] void damaged(const std::string& what) const {
        // Every primitive ends here on a fault, so parsing stops at the first one, and the
        // exception carries the file's path.
        throw ProjectFileDamage::damaged(m_path, what);
    }
    // Never underflows: every advance of m_pos is preceded by need, so m_pos stays at or below
    // m_size.
    uint64_t left() const { return m_size - m_pos; }
    void need(uint64_t bytes, const char* what) const {
        // Comparing with the bytes left rather than adding to m_pos keeps a huge claimed size from
        // overflowing the sum.
        if (bytes > left()) {
            damaged(std::string(what) + " beyond the end of the file");
        }
    }
    // need checks the size taken from the file length; gcount then catches a stream that still
    // delivers fewer bytes than that.
    void raw(void* out, uint64_t bytes, const char* what) {
        need(bytes, what);
        m_in.read(static_cast<char*>(out), static_cast<std::streamsize>(bytes));
        if (static_cast<uint64_t>(m_in.gcount()) != bytes) {
            damaged(std::string(what) + " cannot be read");
        }
        m_pos += bytes;
    }
    void skip(uint64_t bytes, const char* what) {
        need(bytes, what);
        // A seek past the end may not fail on its own, so the preceding need is what bounds a
        // skip.
        m_in.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
        if (!m_in) {
            damaged(std::string(what) + " cannot be read");
        }
        m_pos += bytes;
    }
    // Numbers are copied in the machine's own byte order.
    int32_t i32(const char* what) {
        int32_t v;
        raw(&v, 4, what);
        return v;
    }
    uint32_t u32(const char* what) {
        uint32_t v;
        raw(&v, 4, what);
        return v;
    }
    uint8_t u8(const char* what) {
        uint8_t v;
        raw(&v, 1, what);
        return v;
    }
    // Returns its argument, so a read can be checked and assigned in one step.
    float finite(float v, const char* what) const {
        if (!std::isfinite(v)) {
            damaged(std::string("non-finite ") + what);
        }
        return v;
    }
    float f32(const char* what) {
        float v;
        raw(&v, 4, what);
        return finite(v, what);
    }
    // A signed count of records of at least `minBytes` each.
    int32_t count(const char* what, uint64_t minBytes) {
        const int32_t n = i32(what);
        if (n < 0) {
            damaged(std::string("negative ") + what);
        }
        need(static_cast<uint64_t>(n) * minBytes, what);
        return n;
    }
    // An unsigned count of items of `bytes` each, that must all follow.
    void fits(uint32_t n, uint64_t bytes, const char* what) const {
        need(static_cast<uint64_t>(n) * bytes, what);
    }
    // A 32-bit length, then that many bytes. The length is checked before the string is sized, so
    // a damaged length cannot cause a huge allocation. The text is cut at its first zero byte:
    // stored bytes "part" followed by three zeros give "part". A length of 0 reads nothing and
    // gives an empty string.
    std::string text(const char* what) {
        const uint32_t n = u32(what);
        fits(n, 1, what);
        std::string s(n, '\0');
        raw(&s[0], n, what);
        s.resize(std::strlen(s.c_str()));
        return s;
    }
    // The extra zero byte ends the name even when all 16 stored bytes are non-zero.
    std::string fixedName() {
        char name[kFixedNameBytes + 1] = {};
        raw(name, kFixedNameBytes, "model name");
        return std::string(name);
    }
    // The sixteen numbers are row-major: values[3] goes to m[0][3], the x translation, where
    // parserProject_350 also puts it. A bottom row other than 0 0 0 1 would not be an affine
    // placement.
    qxmesh::Matrix4 checkedMatrix(const float* values) const {
        qxmesh::Matrix4 m;
        for (int i = 0; i < 16; ++i) {
            m[i / 4][i % 4] = finite(values[i], "number in a matrix");
        }
        if (m[3][0] != 0.0f || m[3][1] != 0.0f || m[3][2] != 0.0f || m[3][3] != 1.0f) {
            damaged("matrix whose bottom row is not 0 0 0 1");
        }
        return m;
    }
    qxmesh::Matrix4 matrix() {
        float values[16];
        raw(values, kMatrixBytes, "matrix");
        return checkedMatrix(values);
    }
    // The share of the file's bytes read so far: 5000 of 20000 reports 25.
    void progress() {
        if (m_size > 0) {
            report(
                static_cast<int>(static_cast<float>(m_pos) / static_cast<float>(m_size) * 100.0f));
        }
    }
    // m_lastPercent starts at -1, so a first 0 is passed on. After that only higher values reach
    // the callback, so it sees each percentage at most once and in rising order, and finish's 100
    // is dropped when it was already sent.
    void report(int percent) {
        if (m_progress && percent > m_lastPercent) {
            m_lastPercent = percent;
            m_progress(percent, m_user);
        }
    }
    // Counts per name in file order: "a.stl", "b.stl", "a.stl" get 0, 0 and 1.
    int nextSequence(const std::string& name) {
        const auto it = m_sequences.find(name);
        if (it == m_sequences.end()) {
            m_sequences.emplace(name, 0);
            return 0;
        }
        return ++it->second;
    }

    Project& m_project;
    std::istream& m_in;
    // The file's length, the bound for every read.
    const uint64_t m_size;
    // An absolute offset in the file, kept in step with the stream by raw and skip.
    uint64_t m_pos;
    const int m_version;
    const std::string m_path;
    qxmesh::ProgressCallback m_progress;
    void* m_user;
    int m_lastPercent = -1;
    // Data records by number (4200 and later), with their kinds.
    std::vector<std::shared_ptr<Model>> m_data;
    std::vector<int> m_dataKinds;
    // Indexed by the group number a model record names.
    std::vector<std::shared_ptr<BindModel>> m_groups;
    // Every model record read, members of groups too, in file order.
    std::vector<std::shared_ptr<Model>> m_records;
    // Old versions store no sequences: models of one name are numbered in
    // file order from 0.
    std::map<std::string, int> m_sequences;
    // Rebuilds the render meshes of supports in buildSupport.
    support::SupportGenerator m_generator;
};

// Each length is checked alone before their sum is skipped: 3000 and 4000 bytes skip 7000, and
// skip checks that sum again.
void Reader::skipThumbnails() {
    const int32_t first = count("thumbnail", 1);
    const int32_t second = count("thumbnail", 1);
    skip(static_cast<uint64_t>(first) + static_cast<uint64_t>(second), "thumbnail");
}

// 25 bytes: a flag byte, the extruder as a raw number (applyProject maps it), then five floats.
void Reader::getTower(ProjectTowerInfo& tower) {
    tower.visible = u8("prime tower") != 0;
    tower.extruder = i32("prime tower");
    tower.size = f32("prime tower size");
    tower.baseSize = f32("prime tower size");
    tower.thickness = f32("prime tower thickness");
    tower.x = f32("prime tower position");
    tower.y = f32("prime tower position");
}

// Each count is checked alone and then all three together: three counts may each fit the bytes
// left while their records together do not.
void Reader::getProjectInfo() {
    ProjectInfo& info = m_project.info;
    if (m_version >= 4400) {
        info.dataCount = count("data count", kMinDataRecord);
        info.modelCount = count("model count", kMinModelRecord);
        info.groupCount = count("group count", kMinGroupRecord);
        need(static_cast<uint64_t>(info.dataCount) * kMinDataRecord +
                 static_cast<uint64_t>(info.modelCount) * kMinModelRecord +
                 static_cast<uint64_t>(info.groupCount) * kMinGroupRecord,
             "record count");
        info.frameMode = i32("frame mode");
        getTower(info.rightTower);
        getTower(info.leftTower);
    } else if (m_version == 4300) {
        info.dataCount = count("data count", kMinDataRecord);
        info.modelCount = count("model group count", kModelGroupHead);
        info.frameMode = i32("frame mode");
        getTower(info.rightTower);
        getTower(info.leftTower);
    } else if (m_version == 4200) {
        info.dataCount = count("data count", kMinDataRecord);
        info.modelCount = count("model group count", kModelGroupHead);
        info.frameMode = i32("frame mode");
        // 4200 holds a single tower with three padding bytes after its flag and one size for both
        // top and foot. It becomes the right tower, and a hidden copy becomes the left one.
        ProjectTowerInfo& tower = info.rightTower;
        tower.visible = u8("prime tower") != 0;
        skip(3, "prime tower");
        tower.extruder = 0;
        tower.size = f32("prime tower size");
        tower.baseSize = tower.size;
        tower.thickness = f32("prime tower thickness");
        tower.x = f32("prime tower position");
        tower.y = f32("prime tower position");
        info.leftTower = tower;
        info.leftTower.visible = false;
    } else {
        // No towers before 4200; only 4000 keeps its frame mode.
        m_project.towersStored = false;
        if (m_version == 4000) {
            info.frameMode = i32("frame mode");
        }
    }
}

// All counts are checked before anything is resized, so a damaged count cannot cause a huge
// allocation. Data is read in chunks with a report after each: 1200 vertices come as 500, 500 and
// 200. Vertices are checked to be finite and every index to be below the vertex count before
// normals and the box are built from them.
void Reader::getMesh(qxmesh::Mesh& mesh, uint32_t vertexCount, uint32_t indexCount) {
    fits(vertexCount, kVertexBytes, "vertex count");
    if (indexCount == 0 || indexCount % 3 != 0) {
        damaged(indexCount == 0 ? "mesh without triangles" : "index count not a multiple of three");
    }
    need(static_cast<uint64_t>(vertexCount) * kVertexBytes +
             static_cast<uint64_t>(indexCount) * kIndexBytes,
         "index count");
    mesh.vertices.resize(vertexCount);
    for (uint32_t done = 0; done < vertexCount;) {
        const uint32_t n = std::min(kChunk, vertexCount - done);
        raw(&mesh.vertices[done], uint64_t(n) * kVertexBytes, "vertices");
        done += n;
        progress();
    }
    if (!qxmesh::meshfile::verticesFinite(mesh.vertices)) {
        damaged("non-finite vertex");
    }
    mesh.indices.resize(indexCount);
    for (uint32_t done = 0; done < indexCount;) {
        const uint32_t n = std::min(kChunk, indexCount - done);
        raw(&mesh.indices[done], uint64_t(n) * kIndexBytes, "indices");
        done += n;
        progress();
    }
    if (!qxmesh::meshfile::indicesInRange(mesh.indices, vertexCount)) {
        damaged("triangle index beyond the vertices");
    }
    mesh.generateNormal();
    mesh.updateBoundingBox();
}

// Every layer needs at least its 4-byte contour count and every contour its 4-byte point count,
// which bounds each count before its resize. Points are checked to be finite before any inch
// scaling.
void Reader::getSlcLayers(qxmesh::slc_data_t& data, uint32_t layerCount, bool millimetres) {
    if (layerCount == 0) {
        damaged("contour data without layers");
    }
    fits(layerCount, 4, "layer count");
    data.layers.resize(layerCount);
    for (auto& layer : data.layers) {
        const uint32_t contours = u32("contour count");
        fits(contours, 4, "contour count");
        layer.resize(contours);
        for (auto& contour : layer) {
            const uint32_t points = u32("point count");
            fits(points, kPointBytes, "point count");
            contour.resize(points);
            if (points > 0) {
                raw(contour.data(), uint64_t(points) * kPointBytes, "contour points");
            }
            for (auto& p : contour) {
                finite(p.x, "contour point");
                finite(p.y, "contour point");
                if (!millimetres) {
                    p.x *= kInch;
                    p.y *= kInch;
                }
            }
        }
        progress();
    }
}

std::shared_ptr<Model> Reader::makeSlcModel(const std::shared_ptr<qxmesh::slc_data_t>& data) {
    auto model = std::make_shared<SlcModel>();
    model->setData(std::make_shared<RenderSlcData>(data));
    return model;
}

// Reserving is bounded because count was checked against the bytes left. A record's number is its
// position in m_data. Kinds are kept beside the data so model records can be checked against them.
void Reader::getModelData(int32_t count) {
    m_data.reserve(count);
    m_dataKinds.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t kind = i32("data kind");
        std::shared_ptr<Model> model;
        if (kind == kMeshData) {
            // A mesh record stores its name, vertex count, index count and error flag, then the
            // mesh itself.
            auto mesh = std::make_shared<qxmesh::Mesh>(text("data name"));
            const uint32_t vertices = u32("vertex count");
            const uint32_t indices = u32("index count");
            const int32_t error = i32("error flag");
            getMesh(*mesh, vertices, indices);
            model = std::make_shared<MeshModel>(mesh);
            model->setError(errorFlagOf(error));
            model->setName(nameFromData(mesh->name, ".stl"));
        } else if (kind == kSlcData) {
            auto data = std::make_shared<qxmesh::slc_data_t>();
            data->name = text("data name");
            const uint32_t layers = u32("layer count");
            const bool millimetres = i32("unit flag") != 0;
            data->layerThickness = f32("layer thickness");
            data->minZ = f32("minimum z");
            getSlcLayers(*data, layers, millimetres);
            model = makeSlcModel(data);
            model->setName(nameFromData(data->name, ".slc"));
        } else {
            // Its length is unknown, so nothing after it can be found.
            damaged("unknown data kind " + std::to_string(kind));
        }
        m_data.push_back(model);
        m_dataKinds.push_back(kind);
    }
}

// A group's number is its position in m_groups, the number model records refer to.
void Reader::getBindInfo(int32_t count) {
    m_groups.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        auto group = std::make_shared<BindModel>();
        group->setSequence(i32("group sequence"));
        group->setName(text("group name"));
        m_groups.push_back(group);
    }
}

// The generator's settings for a support stored with its own five values.
support::SupportParam widened(const Support::Param& stored) {
    return support::SupportParam::fromStored(stored.type, stored.postSize, stored.tipSize,
                                             stored.baseSize, stored.optionalSize);
}

// The structure of a stored support with its render meshes, which files
// never hold: the generator rebuilds them from the path and the settings.
support::SupportStructure Reader::buildSupport(const support::SupportData& data,
                                               const support::SupportParam& param) {
    // The settings are checked before the generator builds meshes from their sizes. Only the
    // SupportData part of the structure is copied from the file; the meshes are generated.
    std::string reason;
    if (!support::checkSupportParam(param, reason)) {
        damaged("support settings out of range: " + reason);
    }
    support::SupportStructure structure;
    static_cast<support::SupportData&>(structure) = data;
    structure.meshes = m_generator.getSupportMeshInfo(data, param);
    return structure;
}

// The support records of one model, flattened depth-first: each record
// before its children. A parent number must name an earlier record of the
// model; any other number (itself, a later record, out of range) hangs the
// support on the model, so that no file can tie supports into a cycle.
void Reader::getSupportStructure(int32_t count, const std::shared_ptr<Model>& model) {
    // A count of zero or less means no supports. 3000 has its own geometric layout.
    if (count <= 0) {
        return;
    }
    if (m_version == 3000) {
        getSupportStructure_300(count, model);
        progress();
        return;
    }
    const bool withParam = m_version >= 3800;
    const bool withExtruder = m_version >= 4500;
    const bool withMatrix = m_version >= 3400;
    const uint32_t minPoints = m_version >= 3200 ? 2 : 0;
    // The smallest record for this version: for 4500 it is 2 + 20 + 4 + 4 + 4 + 64 = 98 bytes plus
    // two 12-byte points, 122 in all; for 3100 it is 2 + 4 + 4 = 10 bytes with no points required.
    const uint64_t fixedBytes =
        2 + (withParam ? 20 : 0) + 4 + (withExtruder ? 4 : 0) + 4 + (withMatrix ? kMatrixBytes : 0);
    need(static_cast<uint64_t>(count) * (fixedBytes + minPoints * kVertexBytes), "support count");

    // Every support object exists before any record is read, so a record can hang on an earlier
    // one by number. dropped marks records that make no support.
    std::vector<std::shared_ptr<Support>> supports(count);
    std::vector<bool> dropped(count, false);
    for (auto& support : supports) {
        support = std::make_shared<Support>();
        support->setParentModel(model, false);
    }
    for (int32_t k = 0; k < count; ++k) {
        support::SupportData data;
        data.hasTip = u8("support flag") != 0;
        data.hasFoot = u8("support flag") != 0;
        Support::Param param;
        if (withParam) {
            param.type = i32("support type");
            param.postSize = f32("support size");
            param.tipSize = f32("support size");
            param.baseSize = f32("support size");
            param.optionalSize = f32("support size");
        }
        const int32_t parent = i32("support parent");
        const int32_t extruder = withExtruder ? i32("support extruder") : 0;
        const uint32_t points = u32("support point count");
        if (points < minPoints) {
            damaged("support with fewer than two points");
        }
        fits(points, kVertexBytes, "support point count");
        const qxmesh::Matrix4 m = withMatrix ? matrix() : qxmesh::Matrix4::identity;
        data.points.resize(points);
        if (points > 0) {
            raw(data.points.data(), uint64_t(points) * kVertexBytes, "support points");
        }
        if (!qxmesh::meshfile::verticesFinite(data.points)) {
            damaged("non-finite support point");
        }
        // Only a parent numbered below k counts, so links always point backward and no cycle is
        // possible: record 2 naming parent 5 hangs on the model.
        const bool parentValid = parent >= 0 && parent < k;
        // A 3100 record without points makes no support, nor do the
        // supports hanging on it.
        if (points == 0 || (parentValid && dropped[parent])) {
            dropped[k] = true;
            continue;
        }
        const std::shared_ptr<Support>& support = supports[k];
        if (withParam) {
            // Records without their own settings are built with the project's settings, which
            // getSupportParamInfo has filled by then in the versions that store them.
            support->setData(buildSupport(data, widened(param)), param);
        } else {
            support->setData(buildSupport(data, m_project.supportParam), m_project.supportParam);
        }
        if (withExtruder) {
            // 0 is kept: such a support follows its model wherever it goes.
            support->setExtruder(extruder == ET_NONE || extruder == ET_LEFT ? ExtruderType(extruder)
                                                                            : ET_RIGHT,
                                 false);
        } else if (withParam) {
            // From 3800 up to 4500 a support takes its model's side: left with a left model, right
            // otherwise.
            support->setExtruder(model->extruder() == ET_LEFT ? ET_LEFT : ET_RIGHT, false);
        }
        if (parentValid) {
            supports[parent]->addChild(support);
            support->setParentSupport(supports[parent]);
        } else {
            model->addSupport(support);
        }
        // No children yet: the stored matrix becomes the support's own.
        support->translate(m);
    }
    if (withParam) {
        // The scene's support settings become those of the first support.
        const Support::Param& first = supports[0]->param();
        m_project.supportParam = widened(first);
        // A positive optional size turns ball tips on.
        m_project.supportParam.useBall = first.optionalSize > 0.0f;
        m_project.hasSupportParam = true;
    }
    progress();
}

// Version 3000 keeps each support as a 68-byte geometric record: a top and a
// bottom point with a direction and segment length each, made into a path
// of two or four points. The sizes of the model's first record serve all.
void Reader::getSupportStructure_300(int32_t count, const std::shared_ptr<Model>& model) {
    // The 17 floats: post size, top point, top direction, top length, tip size, bottom point,
    // bottom direction, bottom length, base size.
    const uint64_t kRecord = 68;
    need(static_cast<uint64_t>(count) * kRecord, "support count");
    support::SupportParam param;
    for (int32_t k = 0; k < count; ++k) {
        float r[17];
        raw(r, kRecord, "support record");
        for (float v : r) {
            finite(v, "support value");
        }
        const float post = r[0];
        const qxmesh::Vector3 top(r[1], r[2], r[3]);
        qxmesh::Vector3 topDir(r[4], r[5], r[6]);
        const float topLength = r[7];
        const qxmesh::Vector3 bottom(r[9], r[10], r[11]);
        qxmesh::Vector3 bottomDir(r[12], r[13], r[14]);
        const float bottomLength = r[15];
        if (k == 0) {
            param.type = support::ST_TREE;
            param.postSize = post;
            param.tipSize = r[8];
            param.baseSize = r[16];
        }
        support::SupportData data;
        data.hasTip = true;
        data.hasFoot = true;
        // A top below twice the post size cannot fit a bend: with post 1 and top at z 1.5, 1.5 - 2
        // = -0.5 and the path goes straight down.
        if (top.z - 2.0f * post < -0.001f) {
            // Too low for a bent path: straight down to the plate.
            data.points = {top, qxmesh::Vector3(top.x, top.y, 0.0f)};
        } else {
            // A zero direction is left as it is rather than divided by zero.
            if (topDir.length() > 0.0f) {
                topDir = topDir / topDir.length();
            }
            if (bottomDir.length() > 0.0f) {
                bottomDir = bottomDir / bottomDir.length();
            }
            float a = topLength;
            // A bottom above the plate, standing on the model, uses the top length at both ends.
            float b = bottom.z > 0.001f ? topLength : bottomLength;
            const float height = top.z - bottom.z;
            // Segments longer than the height are scaled to fit it exactly: height 4 with a = b =
            // 3 gives a factor of 4/6, so a = b = 2.
            if (height - (a + b) < -0.001f) {
                const float shrink = height / (a + b);
                a *= shrink;
                b *= shrink;
            }
            data.points = {top, top - topDir * a, bottom - bottomDir * b, bottom};
        }
        // param was filled at k == 0, before the first use.
        auto support = std::make_shared<Support>(buildSupport(data, param), param);
        model->addSupport(support);
        support->setParentModel(model, false);
        support->setExtruder(model->extruder(), false);
    }
}

// Six 32-bit fields, a matrix and a length-prefixed name: 88 bytes plus the 4-byte length make the
// 92 of kMinModelRecord. The data record is duplicated, so several model records may share one
// data record. Each record, grouped or not, goes into m_records for getPoses. A member of a group
// returns null so only loose models reach the caller's list; a negative or unknown group number
// leaves the model loose.
std::shared_ptr<Model> Reader::getModelRecord() {
    const int32_t kind = i32("model kind");
    const int32_t sequence = i32("model sequence");
    const int32_t data = i32("data number");
    const int32_t extruder = i32("extruder");
    const int32_t supportCount = i32("support count");
    const int32_t group = i32("group number");
    const qxmesh::Matrix4 m = matrix();
    const std::string name = text("model name");
    if (data < 0 || static_cast<size_t>(data) >= m_data.size()) {
        damaged("model refers to a missing data record");
    }
    // m_dataKinds is needed here because m_data alone does not say which kind a record is.
    if (kind != m_dataKinds[data]) {
        damaged("model kind differs from its data record");
    }
    std::shared_ptr<Model> model = m_data[data]->duplicate();
    model->setName(name);
    model->setSequence(sequence);
    model->setInitMatrix(m);
    model->setExtruder(extruderOf(extruder));
    getSupportStructure(supportCount, model);
    m_records.push_back(model);
    if (group >= 0 && static_cast<size_t>(group) < m_groups.size()) {
        m_groups[group]->addModel(model);
        model->setParentModel(m_groups[group]);
        return nullptr;
    }
    return model;
}

// The placing block, when the file has one for its model records. The
// stored matrix stays what places a model: a placing that does not make it
// exactly, or holds a number that is none, is left unused, as is a block
// that does not fit the records.
void Reader::getPoses() {
    // The tag and a 32-bit count, 12 bytes. With fewer than 12 bytes left the block is absent.
    const uint64_t head = sizeof kProjectPoseTag + 4;
    if (m_records.empty() || left() < head) {
        return;
    }
    char tag[sizeof kProjectPoseTag];
    raw(tag, sizeof tag, "placing block");
    const uint32_t count = u32("placing count");
    // Any mismatch leaves every pose unused. The tag and count are consumed, but nothing after
    // them is read. kProjectPoseRecordBytes is 188 bytes, 47 floats per record.
    if (std::memcmp(tag, kProjectPoseTag, sizeof tag) != 0 || count != m_records.size() ||
        left() < count * kProjectPoseRecordBytes) {
        return;
    }
    for (const auto& model : m_records) {
        float v[kProjectPoseRecordBytes / 4];
        raw(v, sizeof v, "placing");
        // A record with a non-finite number is skipped after its bytes are read, so the following
        // records stay aligned.
        if (!std::all_of(std::begin(v), std::end(v), [](float x) { return std::isfinite(x); })) {
            continue;
        }
        qxmesh::Matrix4 init;
        qxmesh::Matrix4 transformed;
        qxmesh::Matrix3 rotation;
        for (int i = 0; i < 16; ++i) {
            init[i / 4][i % 4] = v[i];
            transformed[i / 4][i % 4] = v[16 + i];
        }
        for (int i = 0; i < 9; ++i) {
            rotation[i / 3][i % 3] = v[32 + i];
        }
        const qxmesh::Vector3 translation(v[41], v[42], v[43]);
        const qxmesh::Vector3 scale(v[44], v[45], v[46]);
        // The saved pose is used only when the transform times the loading matrix gives exactly
        // the matrix already read; otherwise the model keeps that matrix as its loading matrix.
        if (!(transformed * init == model->initMatrix())) {
            continue;
        }
        model->setInitMatrix(init);
        model->setPose(
            Model::Pose{transformed, rotation, translation, scale, qxmesh::AABB(), true});
    }
}

// Order: thumbnails, information record, data records, groups, model records, then the placing
// block. With no models the rest is never read and the project stays empty.
void Reader::parserProject() {
    skipThumbnails();
    getProjectInfo();
    const ProjectInfo& info = m_project.info;
    if (info.modelCount == 0) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "no scaffold in project\n");
        return;
    }
    progress();
    getModelData(info.dataCount);
    getBindInfo(info.groupCount);
    std::vector<std::shared_ptr<Model>> loose;
    for (int32_t i = 0; i < info.modelCount; ++i) {
        if (auto model = getModelRecord()) {
            loose.push_back(model);
        }
    }
    getPoses();
    // Groups first, then the models of no group. A group no model names
    // would enter the scene empty: it is dropped.
    auto& models = m_project.models;
    models.reserve(m_groups.size() + loose.size());
    for (const auto& group : m_groups) {
        if (!group->models().empty()) {
            models.push_back(group);
        }
    }
    models.insert(models.end(), loose.begin(), loose.end());
}

// No name is stored: the model keeps the name its data record gave.
std::shared_ptr<Model> Reader::getModelRecord_430() {
    i32("model kind"); // the data record says which kind it is
    const int32_t sequence = i32("model sequence");
    const int32_t data = i32("data number");
    const int32_t extruder = i32("extruder");
    const int32_t supportCount = i32("support count");
    const qxmesh::Matrix4 m = matrix();
    if (data < 0 || static_cast<size_t>(data) >= m_data.size()) {
        damaged("model refers to a missing data record");
    }
    std::shared_ptr<Model> model = m_data[data]->duplicate();
    model->setSequence(sequence);
    model->setInitMatrix(m);
    model->setExtruder(extruderOf(extruder));
    getSupportStructure(supportCount, model);
    return model;
}

// The group layout is read only to reach its records: every model becomes a loose model of the
// project.
void Reader::parserProject_430() {
    skipThumbnails();
    getProjectInfo();
    const int32_t groups = m_project.info.modelCount;
    if (groups == 0) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "no scaffold in project\n");
        return;
    }
    progress();
    getModelData(m_project.info.dataCount);
    modelGroups(groups, kModelRecord430,
                [this] { m_project.models.push_back(getModelRecord_430()); });
}

// Every number of a placement is finite, yet their product may not be: the
// placed box of each model (each member of a group, which holds its own full
// placement) and the points of its supports must lie within reach of a plate,
// as any point read from a mesh file does: a model placed beyond it, or whose
// placement overflows, comes from a damaged file. A mesh's placed box lies
// within the placed corners of its own box.
void Reader::checkPlacement(const Model& model) const {
    using qxmesh::meshfile::usablePoint;
    // A group holds no geometry of its own; each member is checked with its own full placement.
    if (const auto* group = dynamic_cast<const BindModel*>(&model)) {
        for (const auto& member : group->models()) {
            checkPlacement(*member);
        }
        return;
    }
    bool placed = true;
    if (const auto* mesh = dynamic_cast<const MeshModel*>(&model)) {
        const qxmesh::Matrix4 m = model.fullTransformedMatrix();
        const qxmesh::AABB& b = mesh->mesh()->box;
        // The corner's bits choose the max or min side: corner 5, binary 101, is (max.x, min.y,
        // max.z). All eight are tried until one fails.
        for (int corner = 0; corner < 8 && placed; ++corner) {
            placed = usablePoint(m * qxmesh::Vector3(corner & 1 ? b.max.x : b.min.x,
                                                     corner & 2 ? b.max.y : b.min.y,
                                                     corner & 4 ? b.max.z : b.min.z));
        }
    } else if (const auto* slc = dynamic_cast<const SlcModel*>(&model)) {
        const qxmesh::AABB b = slc->calcAABB();
        // Only the two extremes of the contour model's box are tested.
        placed = usablePoint(b.min) && usablePoint(b.max);
    }
    for (const auto& support : model.allSupports()) {
        for (const qxmesh::Vector3& p : support->points()) {
            // Support points are placed by each support's own matrix.
            placed = placed && usablePoint(support->matrix() * p);
        }
    }
    if (!placed) {
        damaged("model placed beyond any plate");
    }
}

// Legacy files store no sequence: one is numbered per name in file order.
void Reader::finishLegacyModel(const std::shared_ptr<Model>& model) {
    model->setSequence(nextSequence(model->name()));
    m_project.models.push_back(model);
}

// The 108-byte record of 3600 to 4100, its data and its supports.
std::shared_ptr<Model> Reader::getModelRecord_410() {
    // Offsets: 0 name, 16 kind, 20 extruder, 24 support count, 28 matrix, 92 the kind's four
    // fields. Any kind other than a mesh is read as contour data, which gets neither a name nor an
    // extruder here. A mesh is named by the base of its stored name without an added extension.
    unsigned char record[kModelRecord410];
    raw(record, kModelRecord410, "model record");
    // Copying each field out of the byte buffer avoids unaligned reads.
    auto field = [&](size_t offset, auto& out) { std::memcpy(&out, record + offset, sizeof(out)); };
    char name[kFixedNameBytes + 1] = {};
    std::memcpy(name, record, kFixedNameBytes);
    int32_t kind, extruder, supportCount;
    field(16, kind);
    field(20, extruder);
    field(24, supportCount);
    float values[16];
    std::memcpy(values, record + 28, kMatrixBytes);
    const qxmesh::Matrix4 m = checkedMatrix(values);
    std::shared_ptr<Model> model;
    if (kind == kMeshData) {
        uint32_t vertices, indices;
        int32_t error;
        field(92, vertices);
        field(96, indices);
        field(100, error);
        auto mesh = std::make_shared<qxmesh::Mesh>(std::string(name));
        getMesh(*mesh, vertices, indices);
        model = std::make_shared<MeshModel>(mesh);
        model->setName(baseName(mesh->name));
        model->setExtruder(extruderOf(extruder));
        model->setError(errorFlagOf(error));
    } else {
        int32_t unit;
        float minZ, thickness;
        uint32_t layers;
        field(92, unit);
        field(96, minZ);
        field(100, thickness);
        field(104, layers);
        auto data = std::make_shared<qxmesh::slc_data_t>();
        data->minZ = finite(minZ, "minimum z");
        data->layerThickness = finite(thickness, "layer thickness");
        getSlcLayers(*data, layers, unit != 0);
        model = makeSlcModel(data);
    }
    model->setInitMatrix(m);
    getSupportStructure(supportCount, model);
    return model;
}

// The file stores radii and the settings hold diameters: a tip radius of 0.3 gives a tip size of
// 0.6. A line-type support takes its post from the line pillar radius. Before 3200 the type is
// tree and there is no line pillar value.
void Reader::getSupportParamInfo() {
    support::SupportParam& param = m_project.supportParam;
    param = support::SupportParam();
    int32_t type = support::ST_TREE;
    float linePillarRadius = 0.0f;
    if (m_version >= 3200) {
        type = i32("support type");
    }
    const int32_t segments = i32("support segment count");
    const float postRadius = f32("support size");
    const float tipRadius = f32("support size");
    const float baseRadius = f32("support size");
    if (m_version >= 3200) {
        linePillarRadius = f32("support size");
    }
    // A round shape needs a few sides, and its meshes grow with their number.
    if (segments < 3 || segments > 1000) {
        damaged("support segment count out of range");
    }
    param.type = type;
    param.segments = segments;
    param.postSize = 2.0f * (type == support::ST_LINE ? linePillarRadius : postRadius);
    param.tipSize = 2.0f * tipRadius;
    param.baseSize = 2.0f * baseRadius;
    param.useBall = false;
    param.ballSize = 0.0f;
}

// In this layout the group count comes before the thumbnails, so a project with no groups returns
// before reading them. hasSupportParam starts with the default settings; supports that carry their
// own replace them.
void Reader::parserProject_410() {
    m_project.towersStored = false;
    m_project.hasSupportParam = true; // the defaults
    const int32_t groups = count("model group count", kModelGroupHead);
    if (groups == 0) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "no scaffold in project\n");
        return;
    }
    skipThumbnails();
    getProjectInfo();
    progress();
    modelGroups(groups, kModelRecord410, [this] { finishLegacyModel(getModelRecord_410()); });
}

// Covers 3600 to 3800: thumbnails from 3700 on, shared support settings up to 3700, and from 3800
// each support carries its own.
void Reader::parserProject_380() {
    m_project.towersStored = false;
    m_project.hasSupportParam = true;
    const int32_t models = count("model count", kModelRecord410);
    if (m_version >= 3700) {
        skipThumbnails();
    }
    if (m_version <= 3700) {
        getSupportParamInfo();
    }
    progress();
    for (int32_t i = 0; i < models; ++i) {
        finishLegacyModel(getModelRecord_410());
    }
}

// Covers 2000 to 3500. Only 3500 stores a kind; before it every project is meshes.
void Reader::parserProject_350() {
    m_project.towersStored = false;
    m_project.hasSupportParam = true;
    const int32_t kind = m_version == 3500 ? i32("model kind") : kMeshData;
    if (kind != kMeshData && kind != kSlcData) {
        throw ProjectFileDamage("Invalid model type (" + std::to_string(kind) + ")!\n",
                                "the project file holds a model of an unknown kind (" +
                                    std::to_string(kind) + ")");
    }
    // Per mesh header: a 16-byte name, two counts and a 64-byte matrix make 88; the extruder and
    // support count from 3000 make 96; the error flag from 3300 makes 100.
    const uint64_t headerBytes = m_version == 2000 ? 88 : (m_version <= 3200 ? 96 : 100);
    // A contour project holds a single model, so its count is read but not bounded or used.
    const int32_t models = count("model count", kind == kMeshData ? headerBytes : 0);
    if (kind == kSlcData) {
        // Bytes 16 to 47 hold unit, minimum z, layer thickness, layer count, support count and a
        // translation of three floats; the first 16 are not used.
        unsigned char header[kSlcHeader350];
        raw(header, kSlcHeader350, "contour header");
        int32_t unit, supportCount;
        float minZ, thickness, t[3];
        uint32_t layers;
        std::memcpy(&unit, header + 16, 4);
        std::memcpy(&minZ, header + 20, 4);
        std::memcpy(&thickness, header + 24, 4);
        std::memcpy(&layers, header + 28, 4);
        std::memcpy(&supportCount, header + 32, 4);
        std::memcpy(t, header + 36, 12);
        progress();
        getSupportParamInfo();
        auto data = std::make_shared<qxmesh::slc_data_t>();
        data->minZ = finite(minZ, "minimum z");
        data->layerThickness = finite(thickness, "layer thickness");
        getSlcLayers(*data, layers, unit != 0);
        std::shared_ptr<Model> model = makeSlcModel(data);
        qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
        m[0][3] = finite(t[0], "translation");
        m[1][3] = finite(t[1], "translation");
        m[2][3] = finite(t[2], "translation");
        model->setInitMatrix(m);
        getSupportStructure(supportCount, model);
        finishLegacyModel(model);
        return;
    }
    struct Header {
        std::string name;
        uint32_t vertices = 0;
        uint32_t indices = 0;
        qxmesh::Matrix4 matrix;
        int32_t extruderFlag = 0;
        int32_t supportCount = 0;
        int32_t error = 0;
    };
    // This layout stores every header first, then the support settings, then the mesh bodies in
    // header order, so all headers are read before any mesh.
    std::vector<Header> headers(models);
    for (Header& h : headers) {
        h.name = fixedName();
        h.vertices = u32("vertex count");
        h.indices = u32("index count");
        h.matrix = matrix();
        if (m_version >= 3000) {
            h.extruderFlag = i32("extruder");
            h.supportCount = i32("support count");
        }
        if (m_version >= 3300) {
            h.error = i32("error flag");
        }
    }
    progress();
    if (m_version >= 3100) {
        getSupportParamInfo();
    }
    for (const Header& h : headers) {
        auto mesh = std::make_shared<qxmesh::Mesh>(h.name);
        getMesh(*mesh, h.vertices, h.indices);
        auto model = std::make_shared<MeshModel>(mesh);
        model->setName(baseName(h.name));
        model->setInitMatrix(h.matrix);
        // A stored flag of 0 means the right extruder; any other value means the left.
        model->setExtruder(h.extruderFlag == 0 ? ET_RIGHT : ET_LEFT);
        model->setError(errorFlagOf(h.error));
        getSupportStructure(h.supportCount, model);
        finishLegacyModel(model);
    }
}

} // namespace

// The header is at most 64 bytes and need not end in a zero byte, so strnlen bounds it. The first
// prefix in table order that matches decides; no match gives 0, which the caller treats as an
// unknown version.
int projectFileVersion(const char* header) {
    const std::string text(header, strnlen(header, 64));
    for (const VersionPrefix& v : kVersions) {
        if (text.compare(0, std::strlen(v.prefix), v.prefix) == 0) {
            return v.version;
        }
    }
    return 0;
}

// The stream must stand just past the 64-byte header. Damage propagates as ProjectFileDamage, so
// the 100 report from finish is made only after a full parse.
void readProjectBody(Project& project, std::istream& in, uint64_t fileSize, int version,
                     const std::string& path, qxmesh::ProgressCallback progress, void* user) {
    Reader reader(project, in, fileSize, version, path, progress, user);
    reader.run();
    reader.finish();
}

} // namespace graph
