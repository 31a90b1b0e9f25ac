/*
 * Serialises a scene into one binary project stream in a fixed order. The stream holds a 64-byte
 * text header with the two thumbnail sizes, then the thumbnails as BMP files, then the counts and
 * prime towers. After those come the shared mesh or contour records, the groups, one record per
 * model with its supports, and a pose block. splitModels first flattens groups and numbers each
 * distinct mesh or contour set by first use; model records then point back into those numbers and
 * into the group list by index. Writer holds the stream, the running byte count and an estimated
 * total, so every write through bytes() is checked and feeds the progress percentage.
 */
#include "graph/src/ProjectWriter.h"

#include "graph/src/BindModel.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/Project.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Scene.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "qxmesh/src/Mesh.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <vector>

namespace graph {

namespace {

const char* const kHeaderText = "#Quillmarch45 Project File: ";
// The header text is copied into this many bytes, zero-padded when shorter, so the record after it
// always starts at byte 64.
const size_t kHeaderBytes = 64;
// A 14-byte BMP file header plus a 40-byte info header; it is also the pixel offset that
// writeImage writes.
const uint32_t kBmpHeaderBytes = 54;
// With 1200 vertices, a mesh's vertex data goes out as 500, 500 and 200, with a progress report
// after each chunk.
const uint32_t kChunk = 500; // vertices or indices between progress reports
// Feeds only the progress estimate; calcWriteSize adds each model's name length to it.
const uint64_t kModelRecordEstimate = 112;
// The fixed part of one record from writeSupportInfo: two flag bytes, type, four sizes, parent,
// extruder, point count and a 64-byte matrix, so 2 + 4 + 16 + 4 + 4 + 4 + 64 = 98.
const uint64_t kSupportRecordBytes = 98;

// Kind codes written at the head of each data record and again in each model record.
const int32_t kMeshData = 0;
const int32_t kSlcData = 1;

// One data record: the mesh or contour set shared by the models that use it.
struct DataEntry {
    // Says which of the two pointers below is set.
    int32_t kind = kMeshData;
    std::shared_ptr<MeshModel> mesh;
    std::shared_ptr<qxmesh::slc_data_t> slc;
};

// What the file holds, in file order.
struct Layout {
    std::vector<std::shared_ptr<Model>> models; // groups replaced by their members
    // Bind models in scene order; a model's group number is its position here.
    std::vector<std::shared_ptr<Model>> groups;
    std::vector<DataEntry> data;
    std::vector<int32_t> modelData; // data number of each model
    // Parallel to models: the kind code of each model's data record, written first in its model
    // record.
    std::vector<int32_t> modelKind;
};

// Fills entry with the model's mesh or contour set and returns that set's address as a sharing
// key, so models whose data are the same object get the same key. Returns null for a model that is
// neither a mesh model nor an SLC model with contours.
const void* dataOf(const std::shared_ptr<Model>& model, DataEntry& entry) {
    if (PublicFunc::isMeshModel(model)) {
        entry.kind = kMeshData;
        entry.mesh = PublicFunc::modelToMeshModel(model);
        return entry.mesh->mesh().get();
    }
    if (PublicFunc::isSlcModel(model)) {
        const auto slc = PublicFunc::modelToSlcModel(model);
        if (slc->data() && slc->data()->data()) {
            entry.kind = kSlcData;
            entry.slc = slc->data()->data();
            return entry.slc.get();
        }
    }
    return nullptr;
}

// The flat model list, the group list and the data records by first use.
// A model with no mesh or contours has nothing a file could hold: the
// document has none, and one would leave a data record of unknown length.
void splitModels(Layout& layout, const std::vector<std::shared_ptr<Model>>& sceneModels) {
    // Maps a data address to its record number. emplace keeps the first number, so a repeat reuses
    // the existing record: models A and B on mesh X and C on mesh Y give data [X, Y] and modelData
    // [0, 0, 1].
    std::map<const void*, int32_t> numbers;
    auto addModel = [&](const std::shared_ptr<Model>& model) {
        DataEntry entry;
        const void* data = dataOf(model, entry);
        if (!data) {
            return;
        }
        const auto found = numbers.emplace(data, static_cast<int32_t>(layout.data.size()));
        if (found.second) {
            layout.data.push_back(entry);
        }
        layout.models.push_back(model);
        layout.modelData.push_back(found.first->second);
        layout.modelKind.push_back(entry.kind);
    };
    for (const auto& model : sceneModels) {
        // A group goes to the group list, and its members take its place in the flat list, in
        // member order.
        if (PublicFunc::isBindModel(model)) {
            layout.groups.push_back(model);
            for (const auto& member : PublicFunc::modelToBindModel(model)->models()) {
                addModel(member);
            }
        } else {
            addModel(model);
        }
    }
}

// Returns the BMP block length (pixel bytes plus the 54-byte header), or 0, meaning no picture; a
// 100 by 100 32-bit image has 40000 pixel bytes and gives 40054. An empty image has 0 bytes and
// also gives 0.
uint32_t thumbnailSize(const QImage& image) {
    const qsizetype bytes = image.sizeInBytes();
    // A picture too large for the block's size field is left out.
    if (bytes < 1 || static_cast<uint64_t>(bytes) > INT32_MAX - kBmpHeaderBytes) {
        return 0;
    }
    return static_cast<uint32_t>(bytes) + kBmpHeaderBytes;
}

class Writer {
public:
    Writer(std::ostream& out, qxmesh::ProgressCallback progress, void* user)
        : m_out(out), m_progress(progress), m_user(user) {}

    void write(const Scene& scene, const QImage& thumbnail, const QImage& thumbnail2) {
        Layout layout;
        splitModels(layout, scene.getModels());
        const uint32_t size1 = thumbnailSize(thumbnail);
        const uint32_t size2 = thumbnailSize(thumbnail2);
        // The total must be known before the first progress report, so layout and sizes are worked
        // out before anything is written.
        m_expected = calcWriteSize(layout, size1, size2);
        writeHeaderInfo(size1, size2);
        if (size1 > 0) {
            writeImage(thumbnail);
        }
        if (size2 > 0) {
            writeImage(thumbnail2);
        }
        writeProjectInfo(scene, layout);
        // First report, after the fixed-size front part.
        progress();
        writeModelData(layout);
        writeBindInfo(layout);
        writeModelInfo(layout);
        writePoses(layout);
        // Flushing before the last check makes a failure in buffered bytes throw instead of
        // reaching report(100).
        m_out.flush();
        check();
        report(100);
    }

private:
    // Mirrors the writers field by field. 72 is the 64-byte header plus two size fields; 66 is
    // four counts (16 bytes) plus two prime towers of 25 bytes each.
    static uint64_t calcWriteSize(const Layout& layout, uint32_t size1, uint32_t size2) {
        uint64_t total = 72 + uint64_t(size1) + size2 + 66;
        for (const DataEntry& d : layout.data) {
            if (d.kind == kMeshData) {
                const qxmesh::Mesh& mesh = *d.mesh->mesh();
                // Kind, name length, two counts and the error code make 20 bytes; the writer sends
                // 12 bytes per vertex and 4 per index.
                total += 20 + mesh.name.size() + 12 * uint64_t(mesh.vertices.size()) +
                         4 * uint64_t(mesh.indices.size());
            } else {
                // Kind, name length, layer count, unit, thickness and minimum z make 24 bytes;
                // each layer adds its contour count, and each contour adds its point count plus 8
                // bytes per point.
                total += 24 + d.slc->name.size();
                for (const auto& layer : d.slc->layers) {
                    total += 4;
                    for (const auto& contour : layer) {
                        total += 4 + 8 * uint64_t(contour.size());
                    }
                }
            }
        }
        for (const auto& model : layout.models) {
            total += kModelRecordEstimate + model->name().size();
            for (const auto& support : model->allSupports()) {
                total += kSupportRecordBytes + 12 * uint64_t(support->points().size());
            }
        }
        for (const auto& group : layout.groups) {
            total += 8 + group->name().size();
        }
        // Matches writePoses, which writes nothing at all when there are no models.
        if (!layout.models.empty()) {
            total += sizeof kProjectPoseTag + 4 + kProjectPoseRecordBytes * layout.models.size();
        }
        return total;
    }

    // Called after every write, so the first failure stops the file there.
    void check() {
        if (!m_out) {
            throw ProjectWriteFailure();
        }
    }
    // Bytes are counted only after the write passes the check, so m_written is what actually
    // reached the stream.
    void bytes(const void* data, uint64_t n) {
        m_out.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
        check();
        m_written += n;
    }
    // Writes the value's bytes as they sit in memory, so multi-byte fields take the host's byte
    // order.
    template <class T>
    void value(T v) {
        bytes(&v, sizeof(v));
    }
    void i32(int32_t v) { value(v); }
    void u32(uint32_t v) { value(v); }
    void f32(float v) { value(v); }
    void u8(uint8_t v) { value(v); }
    // A 4-byte length followed by the bytes with no terminator, so an empty name takes 4 bytes.
    void text(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        bytes(s.data(), s.size());
    }
    // Row by row: element [r][c] goes to position 4 * r + c, 64 bytes in all.
    void matrix(const qxmesh::Matrix4& m) {
        float values[16];
        for (int i = 0; i < 16; ++i) {
            values[i] = m[i / 4][i % 4];
        }
        bytes(values, sizeof(values));
    }
    // Calls back only when the percentage rises, so repeats are dropped; m_lastPercent starts at
    // -1 so that 0 can be reported.
    void report(int percent) {
        if (m_progress && percent > m_lastPercent) {
            m_lastPercent = percent;
            m_progress(percent, m_user);
        }
    }
    // Written over expected, in whole percent: 500 of 2000 bytes gives 25.
    void progress() {
        if (m_expected > 0) {
            const int percent = static_cast<int>(static_cast<float>(m_written) /
                                                 static_cast<float>(m_expected) * 100.0f);
            // The estimate counts names loosely: 100 only once all is written.
            report(std::min(percent, 99));
        }
    }

    void writeHeaderInfo(uint32_t size1, uint32_t size2) {
        char header[kHeaderBytes] = {};
        const std::string text = kHeaderText + PublicFunc::getTimeString();
        // A longer text is cut at 64 bytes with no terminator.
        std::memcpy(header, text.data(), std::min(text.size(), kHeaderBytes));
        bytes(header, kHeaderBytes);
        // Signed 32-bit fields, which is why thumbnailSize keeps sizes within INT32_MAX.
        i32(static_cast<int32_t>(size1));
        i32(static_cast<int32_t>(size2));
    }

    // A complete BMP file of the picture as held, bottom line first.
    void writeImage(const QImage& image) {
        // BMP rows with a positive height run bottom to top, so the picture is flipped before its
        // bits are copied.
        const QImage flipped = image.mirrored(false, true);
        // QImage pads each line to a 4-byte multiple, as BMP pads its rows, so the buffer can be
        // copied as is.
        const uint32_t pixels = static_cast<uint32_t>(flipped.sizeInBytes());
        bytes("BM", 2);
        // File size; then the reserved field, the pixel offset 54 and the info header size 40.
        u32(pixels + kBmpHeaderBytes);
        u32(0);
        u32(kBmpHeaderBytes);
        u32(40);
        i32(flipped.width());
        i32(flipped.height());
        // Plane count.
        value(uint16_t(1));
        // The real bits per pixel: a count of only the colour and alpha bits
        // would not describe the bytes that follow.
        value(static_cast<uint16_t>(flipped.depth()));
        // No compression; then the pixel data size and the resolution. The two final zeros are the
        // palette counts.
        u32(0);
        u32(pixels);
        i32(flipped.dotsPerMeterX());
        i32(flipped.dotsPerMeterY());
        u32(0);
        u32(0);
        bytes(flipped.constBits(), pixels);
    }

    // 25 bytes: a visibility flag, the extruder and five floats.
    void writeTower(const PrimeTower& tower) {
        u8(tower.isVisible() ? 1 : 0);
        i32(tower.extruder());
        f32(tower.size());
        f32(tower.baseSize());
        f32(tower.thickness());
        f32(tower.position().x);
        f32(tower.position().y);
    }

    // The counts come first so a reader knows how many data, model and group records follow; the
    // right tower precedes the left.
    void writeProjectInfo(const Scene& scene, const Layout& layout) {
        i32(static_cast<int32_t>(layout.data.size()));
        i32(static_cast<int32_t>(layout.models.size()));
        i32(static_cast<int32_t>(layout.groups.size()));
        i32(scene.frameMode());
        writeTower(*scene.primeTower(ET_RIGHT));
        writeTower(*scene.primeTower(ET_LEFT));
    }

    void writeMeshInfo(const MeshModel& model) {
        const qxmesh::Mesh& mesh = *model.mesh();
        i32(kMeshData);
        text(mesh.name);
        u32(static_cast<uint32_t>(mesh.vertices.size()));
        u32(static_cast<uint32_t>(mesh.indices.size()));
        // The error code belongs to the model that first used this mesh, since a shared mesh is
        // written only once.
        i32(model.getError());
        // Count / 500 + 1 chunks, the last one possibly empty.
        for (size_t done = 0; done <= mesh.vertices.size(); done += kChunk) {
            const size_t n = std::min<size_t>(kChunk, mesh.vertices.size() - done);
            bytes(mesh.vertices.data() + done, 12 * uint64_t(n));
            progress();
        }
        for (size_t done = 0; done <= mesh.indices.size(); done += kChunk) {
            const size_t n = std::min<size_t>(kChunk, mesh.indices.size() - done);
            bytes(mesh.indices.data() + done, 4 * uint64_t(n));
            progress();
        }
    }

    void writeSlcInfo(const qxmesh::slc_data_t& data) {
        i32(kSlcData);
        text(data.name);
        u32(static_cast<uint32_t>(data.layers.size()));
        i32(1); // millimetres
        f32(data.layerThickness);
        f32(data.minZ);
        for (const auto& layer : data.layers) {
            u32(static_cast<uint32_t>(layer.size()));
            for (const auto& contour : layer) {
                u32(static_cast<uint32_t>(contour.size()));
                // Each contour point takes 8 bytes.
                bytes(contour.data(), 8 * uint64_t(contour.size()));
            }
            progress();
        }
    }

    void writeModelData(const Layout& layout) {
        for (const DataEntry& d : layout.data) {
            if (d.kind == kMeshData) {
                writeMeshInfo(*d.mesh);
            } else {
                writeSlcInfo(*d.slc);
            }
        }
    }

    // Each record holds the group's sequence and name; model records refer to groups by their
    // position here.
    void writeBindInfo(const Layout& layout) {
        for (const auto& group : layout.groups) {
            i32(group->sequence());
            text(group->name());
        }
    }

    // Depth-first: each support before its children, children in order.
    static void initSupportInfo(std::vector<std::shared_ptr<Support>>& list,
                                std::map<const Support*, int32_t>& numbers,
                                const std::shared_ptr<Support>& support) {
        list.push_back(support);
        // The number is the support's place in this model's list. Depth-first order puts every
        // parent before its children, so a parent's number is always smaller than its child's.
        numbers[support.get()] = static_cast<int32_t>(list.size() - 1);
        for (const auto& child : support->children()) {
            initSupportInfo(list, numbers, child);
        }
    }

    void writeSupportInfo(const Support& support,
                          const std::map<const Support*, int32_t>& numbers) {
        u8(support.topOnModel() ? 1 : 0);
        u8(support.bottomOnModel() ? 1 : 0);
        const Support::Param& param = support.param();
        i32(param.type);
        f32(param.postSize);
        f32(param.tipSize);
        f32(param.baseSize);
        f32(param.optionalSize);
        // Root supports, and any parent outside this model's supports, write -1.
        const auto parent = numbers.find(support.getParentSupport().get());
        i32(parent == numbers.end() ? -1 : parent->second);
        i32(support.extruder());
        u32(static_cast<uint32_t>(support.points().size()));
        matrix(support.matrix());
        bytes(support.points().data(), 12 * uint64_t(support.points().size()));
    }

    void writeModelInfo(const Layout& layout) {
        for (size_t i = 0; i < layout.models.size(); ++i) {
            const Model& model = *layout.models[i];
            // Supports are numbered per model, starting from 0 for each model.
            std::vector<std::shared_ptr<Support>> supports;
            std::map<const Support*, int32_t> numbers;
            for (const auto& support : model.supports()) {
                initSupportInfo(supports, numbers, support);
            }
            const auto parent = model.parentModel();
            // The group number is the parent's position among the written groups; a model whose
            // parent is not one of them gets -1.
            const auto group = std::find(layout.groups.begin(), layout.groups.end(), parent);
            i32(layout.modelKind[i]);
            i32(model.sequence());
            i32(layout.modelData[i]);
            i32(model.extruder());
            i32(static_cast<int32_t>(supports.size()));
            i32(parent && group != layout.groups.end()
                    ? static_cast<int32_t>(group - layout.groups.begin())
                    : -1);
            matrix(model.fullTransformedMatrix());
            text(model.name());
            for (const auto& support : supports) {
                writeSupportInfo(*support, numbers);
            }
            // Models without supports make no progress report.
            if (!supports.empty()) {
                progress();
            }
        }
    }

    void vector(const qxmesh::Vector3& v) {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }

    // In the order of the model records: the matrix from loading, the
    // transform on it, and the turn, place and size that make the transform.
    void writePoses(const Layout& layout) {
        // With no models, the whole pose block, tag included, is left out.
        if (layout.models.empty()) {
            return;
        }
        bytes(kProjectPoseTag, sizeof kProjectPoseTag);
        u32(static_cast<uint32_t>(layout.models.size()));
        for (const auto& model : layout.models) {
            matrix(model->initMatrix());
            matrix(model->transformedMatrix());
            // Nine floats, row by row; one pose record is 64 + 64 + 36 + 12 + 12 = 188 bytes.
            const qxmesh::Matrix3 rotation = model->rotation();
            for (int i = 0; i < 9; ++i) {
                f32(rotation[i / 3][i % 3]);
            }
            vector(model->translation());
            vector(model->scaleFactor());
        }
    }

    std::ostream& m_out;
    qxmesh::ProgressCallback m_progress;
    void* m_user;
    // Estimated total from calcWriteSize; while it is 0, progress() reports nothing.
    uint64_t m_expected = 0;
    uint64_t m_written = 0;
    int m_lastPercent = -1;
};

} // namespace

// A fresh Writer for each call, so progress state never carries over between files.
void writeProjectFile(std::ostream& out, const Scene& scene, const QImage& thumbnail,
                      const QImage& thumbnail2, qxmesh::ProgressCallback progress, void* user) {
    Writer(out, progress, user).write(scene, thumbnail, thumbnail2);
}

} // namespace graph
