/*
 * Imports STEP files through a separately loaded wrapper library. It picks a text encoding for the
 * file, asks the library to read and mesh it, and turns each returned solid into a MeshModel. The
 * library is looked up once per process across several places, and its result is handed back to it
 * on every way out of loadModels. Progress goes to 5 after the encoding guess, runs 85–95 through
 * the library's stage callback, then reaches 95 and 100. Each solid's triangle soup becomes an
 * indexed mesh: triangles with unusable corners are dropped and counted, and equal corners are
 * welded by an open-addressing table.
 */
#include "graph/src/STEPParser.h"

#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"

#include "graph/src/MeshModel.h"
#include "occtw/src/OCCTWrapper.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/base/HashMix.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

namespace graph {

namespace {

// The records as this side reads them.
static_assert(sizeof(occtw_coord3f_t) == 12, "three floats");
// The library's records are read in place, so their layout must match: a 24-byte solid with the
// count at 8 and the corner pointer at 16.
static_assert(sizeof(occtw_step_solid_t) == 24 && offsetof(occtw_step_solid_t, corner_count) == 8 &&
                  offsetof(occtw_step_solid_t, corners) == 16,
              "name, corner count, corners");
static_assert(sizeof(occtw_step_load_stage_t) == sizeof(int), "an int-sized stage");

// The meshing settings handed to the library: the deflection relative to the
// size of each meshed edge, and the angle between neighbouring triangles in radians.
constexpr float kDeflection = 0.005f;
constexpr float kAngle = 1.0f;

// The resolved entry points and the last load error; load and free are either both set or both
// null.
struct Wrapper {
    occtw_load_step_fn load = nullptr;
    occtw_free_step_fn free = nullptr;
    occtw_last_error_fn lastError = nullptr; // may be absent
    QString error;
};

// Resolved once for the process; a library once loaded stays loaded.
const Wrapper& wrapper() {
    // Initialised once, on the first call, which C++ makes thread-safe; later calls reuse the
    // result.
    static const Wrapper w = [] {
        Wrapper found;
        QStringList places;
        // The application's directory is tried only when a Qt application object exists; the bare
        // name comes last, left to the system's search.
        if (QCoreApplication::instance()) {
            places << QCoreApplication::applicationDirPath() + QStringLiteral("/OCCTWrapper");
        }
#ifdef QX_OCCTW_DIR
        places << QStringLiteral(QX_OCCTW_DIR "/OCCTWrapper");
#endif
        places << QStringLiteral("OCCTWrapper");
        for (const QString& place : places) {
            QLibrary library(place);
            // A failed place records its error and the next is tried, so the error kept is the
            // last one.
            if (!library.load()) {
                found.error = library.errorString();
                continue;
            }
            found.load = reinterpret_cast<occtw_load_step_fn>(library.resolve("occtwLoadStep"));
            found.free = reinterpret_cast<occtw_free_step_fn>(library.resolve("occtwFreeStep"));
            found.lastError =
                reinterpret_cast<occtw_last_error_fn>(library.resolve("occtwLastError"));
            // A library missing either required symbol is passed over even though it loaded.
            if (found.load && found.free) {
                return found;
            }
            found.error = library.errorString();
        }
        // Clears any pointer a half-usable library left, so callers need to test only load.
        found.load = nullptr;
        found.free = nullptr;
        found.lastError = nullptr;
        return found;
    }();
    return w;
}

void loadStageCallback(occtw_step_load_stage_t stage, float fraction, void* user) {
    static_cast<STEPParser*>(user)->reportStage(stage, fraction);
}

// The encodings a file's texts may be in, tried in this order.
std::vector<std::pair<QTextCodec*, const char*>> getAvailableCodes() {
    std::vector<std::pair<QTextCodec*, const char*>> codes;
    // UTF-8 is tried first, so a file that decodes in both is read as UTF-8.
    if (QTextCodec* utf8 = QTextCodec::codecForName("UTF-8")) {
        codes.emplace_back(utf8, "UTF8");
    }
    // The system's encoding: Qt names no codec "System" here, so ask for the locale's.
    QTextCodec* system = QTextCodec::codecForName("System");
    if (!system) {
        system = QTextCodec::codecForLocale();
    }
    if (system) {
        codes.emplace_back(system, "SystemLocale");
    }
    return codes;
}

bool isPlainText(const QByteArray& line) {
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        // Printable ASCII plus tab, newline and carriage return; any other byte puts the line into
        // the encoding test.
        if (b > 126 || (b < 32 && b != '\t' && b != '\n' && b != '\r')) {
            return false;
        }
    }
    return true;
}

bool decodesCleanly(QTextCodec* codec, const QByteArray& line) {
    QTextCodec::ConverterState state;
    codec->toUnicode(line.constData(), line.size(), &state);
    // remainingChars catches a multi-byte sequence cut off at the end of the line.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Open-addressing table from a point's exact coordinates to its vertex number.
class WeldTable {
public:
    explicit WeldTable(size_t expected) {
        // Capacity becomes the smallest power of two, at least 16, that reaches twice the expected
        // count, so masking with size - 1 replaces a modulo; 100 expected gives 256.
        size_t capacity = 16;
        while (capacity < expected * 2) {
            capacity *= 2;
        }
        m_slots.assign(capacity, kEmpty);
    }

    // The number of an equal point seen before, else `next`, which the point then gets.
    uint32_t find(const std::vector<qxmesh::Vector3>& points, const qxmesh::Vector3& p,
                  uint32_t next) {
        // Growth keeps the table at most half full, so probing always finds an empty slot; with 16
        // slots, next 8 grows it to 32.
        if (2 * (static_cast<size_t>(next) + 1) > m_slots.size()) {
            grow(points);
        }
        size_t slot = hash(p) & (m_slots.size() - 1);
        // Linear probing: equal coordinates end the search with the earlier number, and an empty
        // slot takes the new one.
        while (m_slots[slot] != kEmpty) {
            if (points[m_slots[slot]] == p) {
                return m_slots[slot];
            }
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        m_slots[slot] = next;
        return next;
    }

private:
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    static uint64_t bits(float f) {
        f += 0.0f; // -0 equals +0, so both must land in one slot
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    }
    static uint64_t hash(const qxmesh::Vector3& p) {
        // x and y fill the two halves of a 64-bit key, which is combined with the mixed z bits.
        return qxmesh::mixBits((bits(p.x) << 32 | bits(p.y)) ^ qxmesh::mixBits(bits(p.z)));
    }
    void grow(const std::vector<qxmesh::Vector3>& points) {
        // Doubles the size and reinserts every stored number, rehashed from its point, because
        // slots depend on the size.
        std::vector<uint32_t> old(m_slots.size() * 2, kEmpty);
        old.swap(m_slots);
        for (uint32_t n : old) {
            if (n != kEmpty) {
                size_t slot = hash(points[n]) & (m_slots.size() - 1);
                while (m_slots[slot] != kEmpty) {
                    slot = (slot + 1) & (m_slots.size() - 1);
                }
                m_slots[slot] = n;
            }
        }
    }

    std::vector<uint32_t> m_slots;
};

} // namespace

void STEPParser::report(int percent) {
    if (m_progress) {
        m_progress(percent, m_user);
    }
}

void STEPParser::reportStage(int stage, float fraction) {
    // Fractions outside 0..1 are clamped, and NaN or infinite ones count as 0.
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    switch (stage) {
    case OCCTW_STAGE_READ:
        report(85);
        break;
    case OCCTW_STAGE_TRANSFER:
        report(86);
        break;
    case OCCTW_STAGE_MESH:
        // The mesh stage maps 0..1 onto 86..95; a fraction of 0.5 gives 90 after truncation.
        report(static_cast<int>(fraction * 9.0f + 86.0f));
        break;
    default:
        break;
    }
}

int STEPParser::loadModels(std::vector<std::shared_ptr<MeshModel>>& models,
                           std::vector<std::string>& names, const QString& path,
                           qxmesh::ProgressCallback progress, void* user) {
    m_progress = progress;
    m_user = user;
    report(0);
    const std::string codePage = getCodePage(path);
    report(5);

    const Wrapper& library = wrapper();
    if (!library.load) {
        qxmesh::logFailure("the STEP import library is not available: %s\n",
                           library.error.toUtf8().constData());
        // Returns 1 on failure and 0 on success, even when no solid yields a model.
        return 1;
    }
    occtw_step_load_result_t* loaded = library.load(path.toUtf8().constData(), codePage.c_str(),
                                                    loadStageCallback, this, kDeflection, kAngle);
    if (!loaded) {
        // The library's own message, when present, is logged and noted as the failure reason;
        // otherwise "no result" is logged.
        const char* why = library.lastError ? library.lastError() : nullptr;
        qxmesh::logAt(qxmesh::LogLevel::Error, "STEP import failed: %s\n",
                      why && *why ? why : "no result");
        if (why && *why) {
            qxmesh::FailureReason::note(why);
        }
        return 1;
    }
    // The library owns the result until it is handed back, on every way out.
    struct Release {
        occtw_free_step_fn free;
        occtw_step_load_result_t* result;
        ~Release() { free(result); }
    } release{library.free, loaded};
    report(95);

    const std::string stem = QFileInfo(path).fileName().toUtf8().toStdString();
    const int count = loaded->solids ? loaded->solid_count : 0;
    for (int i = 0; i < count; ++i) {
        const occtw_step_solid_t& solid = loaded->solids[i];
        const char* name = solid.name ? solid.name : "";
        auto mesh = std::make_shared<qxmesh::Mesh>();
        uint64_t dropped = 0;
        // Solids with no usable triangle are skipped, so there may be fewer models than solids;
        // names stays parallel to models.
        if (!convertMesh(solid, *mesh, &dropped)) {
            qxmesh::logAt(qxmesh::LogLevel::Warning, "STEP solid %s has no usable triangles\n",
                          name);
            continue;
        }
        auto model = std::make_shared<MeshModel>(mesh);
        if (dropped > 0) {
            qxmesh::logAt(qxmesh::LogLevel::Warning,
                          "STEP solid %s: %llu triangles with a corner that is not a number or "
                          "lies beyond %g mm were left out\n",
                          name, static_cast<unsigned long long>(dropped),
                          double(qxmesh::meshfile::kMaxCoordinate));
            qxmesh::MeshLoadReport report;
            report.droppedFaces = dropped;
            model->setLoadReport(report);
        }
        models.push_back(std::move(model));
        // Example: file part.step with solid Body gives part.step-Body; an unnamed solid gives
        // part.step-.
        names.push_back(stem + "-" + name);
    }
    report(100);
    return 0;
}

bool STEPParser::convertMesh(const occtw_step_solid_t& solid, qxmesh::Mesh& mesh,
                             uint64_t* dropped) {
    // A trailing corner that makes no whole triangle is dropped.
    const size_t corners = solid.corners && solid.corner_count > 0
                               ? static_cast<size_t>(solid.corner_count) / 3 * 3
                               : 0;
    // Example: 10 corners yield 9, which is three triangles; a null corner array or a non-positive
    // count yields none.
    mesh.indices.clear();
    mesh.vertices.clear();
    mesh.indices.reserve(corners);
    // A fifth of the corner count is only an estimate of distinct vertices; the weld table grows
    // past it when needed.
    mesh.vertices.reserve(corners / 5);
    WeldTable table(corners / 5);
    uint64_t leftOut = 0;
    for (size_t t = 0; t < corners; t += 3) {
        const occtw_coord3f_t* c = solid.corners + t;
        qxmesh::Vector3 p[3];
        bool usable = true;
        for (int k = 0; k < 3; ++k) {
            p[k] = qxmesh::Vector3(c[k].x, c[k].y, c[k].z);
            usable = usable && qxmesh::meshfile::usablePoint(p[k]);
        }
        // One unusable corner drops the whole triangle, and none of its corners is welded.
        if (!usable) {
            ++leftOut;
            continue;
        }
        for (const qxmesh::Vector3& point : p) {
            const auto next = static_cast<uint32_t>(mesh.vertices.size());
            const uint32_t n = table.find(mesh.vertices, point, next);
            // A result equal to next means a new point, so it is appended and vertex numbers stay
            // equal to positions in vertices.
            if (n == next) {
                mesh.vertices.push_back(point);
            }
            mesh.indices.push_back(n);
        }
    }
    if (dropped) {
        *dropped = leftOut;
    }
    // With nothing usable the mesh is left empty and no normals or box are computed.
    if (mesh.indices.empty()) {
        mesh.vertices.clear();
        return false;
    }
    mesh.generateNormal();
    mesh.updateBoundingBox();
    return true;
}

std::string STEPParser::getCodePage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "UTF8";
    }
    std::vector<QByteArray> lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // Only lines with bytes outside plain text decide the encoding, so a pure-ASCII file gives
        // UTF8.
        if (!isPlainText(line)) {
            lines.push_back(line);
        }
    }
    if (lines.empty()) {
        return "UTF8";
    }
    // The first encoding that decodes every such line without error wins; if none does, UTF8 is
    // used.
    for (const auto& code : getAvailableCodes()) {
        bool all = true;
        for (const QByteArray& line : lines) {
            if (!decodesCleanly(code.first, line)) {
                all = false;
                break;
            }
        }
        if (all) {
            return code.second;
        }
    }
    return "UTF8";
}

} // namespace graph
