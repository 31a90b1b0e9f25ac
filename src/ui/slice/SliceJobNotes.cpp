#include "src/ui/slice/SliceJobNotes.h"

#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include "engine/src/GXFileHeader.h"

#include "qxmesh/src/base/Vector2.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {

// The job's own header is far shorter; a file without ";start" this early
// is read no further.
constexpr qint64 kLongestHeader = 1 << 20;

QString valueOf(const QByteArray& line, const QByteArray& key) {
    return QString::fromUtf8(line.mid(key.size())).trimmed();
}

// "<below>,<above>", then the box of the part it belongs to, then whether
// supports hold what lies above.
bool readStretch(const QStringList& fields, SliceJobNotes::Stretch& s) {
    const int n = fields.size();
    if (n != 2 && n != 6 && !(n == 7 && fields[6] == QLatin1String("supports"))) {
        return false;
    }
    double values[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < std::min(n, 6); ++i) {
        bool ok = false;
        values[i] = fields[i].toDouble(&ok);
        if (!ok) {
            return false;
        }
    }
    s.below = values[0];
    s.above = values[1];
    s.hasBox = n >= 6;
    std::copy(values + 2, values + 6, s.box);
    s.onSupports = n == 7;
    return true;
}

} // namespace

SliceJobNotes readSliceJobNotes(const QString& jobPath) {
    SliceJobNotes notes;
    QFile file(jobPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return notes;
    }
    using engine::GXFileHeader;
    const QByteArray head = file.peek(GXFileHeader::kSize);
    if (head.startsWith("xgcode") && head.size() == GXFileHeader::kSize) {
        const quint32 offset =
            qFromLittleEndian<quint32>(head.constData() + GXFileHeader::kGcodeOffsetAt);
        if (!file.seek(offset)) {
            return notes;
        }
    }
    static const QByteArray notHonoured = ";not_honoured:";
    static const QByteArray stretch = ";empty_stretch:";
    static const QByteArray pauses = ";pause_beyond:";
    static const QByteArray layers = ";layer_count:";
    static const QByteArray height = ";layer_height:";
    static const QByteArray base = ";models_base:";
    static const QByteArray purge = ";purge_under_print:";
    while (file.pos() < kLongestHeader) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.isEmpty() && file.atEnd()) {
            break;
        }
        if (line == ";start" || (!line.isEmpty() && !line.startsWith(';'))) {
            break;
        }
        if (line.startsWith(notHonoured)) {
            const QString text = valueOf(line, notHonoured);
            notes.notHonoured.push_back({text.section(QStringLiteral(" = "), 0, 0), text});
        } else if (line.startsWith(stretch)) {
            SliceJobNotes::Stretch s;
            if (readStretch(valueOf(line, stretch).split(QLatin1Char(',')), s)) {
                notes.emptyStretches.push_back(s);
            }
        } else if (line.startsWith(pauses)) {
            for (const QString& layer : valueOf(line, pauses).split(QLatin1Char(','))) {
                bool ok = false;
                const int n = layer.toInt(&ok);
                if (ok) {
                    notes.pausesBeyond.push_back(n);
                }
            }
        } else if (line.startsWith(layers)) {
            notes.layerCount = valueOf(line, layers).toInt();
        } else if (line.startsWith(purge)) {
            const QStringList values = valueOf(line, purge).split(QLatin1Char(','));
            double at[3] = {0, 0, 0};
            bool ok = values.size() == 3;
            for (int k = 0; ok && k < 3; ++k) {
                at[k] = values[k].toDouble(&ok);
            }
            if (ok) {
                notes.purgeUnderPrint = true;
                std::copy(at, at + 3, notes.purgeLine);
            }
        } else if (line.startsWith(height)) {
            bool ok = false;
            const double value = valueOf(line, height).toDouble(&ok);
            notes.layerHeight = ok && value > 0 ? value : 0;
        } else if (line.startsWith(base)) {
            bool ok = false;
            const double value = valueOf(line, base).toDouble(&ok);
            notes.modelBase = ok ? value : 0;
        }
    }
    return notes;
}

namespace {

// How far a model's outline may lie from the edge of the box of a part's
// lines it prints: half a path of the widest nozzle, and the rounding.
constexpr double kOutlineSlack = 0.6;
// Where the layer height is not known, the outline is taken this far under
// the part's top.
constexpr double kUnknownHalfLayer = 0.05;
// Heights closer than this are one.
constexpr double kSameHeight = 1e-3;

// The vertices of the plate's models placed on the plate, each model's made
// once when first asked for: a job tells several parts, and a large model's
// vertices are many.
class PlacedVertices {
public:
    explicit PlacedVertices(const std::vector<PlateModel>& models)
        : m_models(models), m_of(models.size()) {}
    const std::vector<qxmesh::Vector3>& of(std::size_t m) {
        std::vector<qxmesh::Vector3>& placed = m_of[m];
        const qxmesh::Mesh& mesh = *m_models[m].mesh;
        if (placed.empty() && !mesh.vertices.empty()) {
            placed.reserve(mesh.vertices.size());
            for (const qxmesh::Vector3& v : mesh.vertices) {
                placed.push_back(m_models[m].toPlate * v);
            }
        }
        return placed;
    }

private:
    const std::vector<PlateModel>& m_models;
    std::vector<std::vector<qxmesh::Vector3>> m_of;
};

// The edges of `box` (bits 1, 2, 4, 8: min x, min y, max x, max y) the
// model's outline at height `z` comes to, counting only the pieces of the
// outline that lie within the box grown by the slack: the outline of a part
// keeps to its box there, while a model beside the part that reaches across
// the box (a column standing in a corner the round part leaves empty) runs
// out of it. A model of outlines alone comes to them all when its box keeps
// to the part's, and to none otherwise.
int edgesReached(const PlateModel& model, std::size_t m, PlacedVertices& vertices, double z,
                 const double box[4]) {
    constexpr int kAllEdges = 15;
    const double lo[2] = {box[0] - kOutlineSlack, box[1] - kOutlineSlack};
    const double hi[2] = {box[2] + kOutlineSlack, box[3] + kOutlineSlack};
    if (model.box[2] > z || model.box[5] < z || model.box[0] > hi[0] || model.box[3] < lo[0] ||
        model.box[1] > hi[1] || model.box[4] < lo[1]) {
        return 0;
    }
    if (!model.mesh) {
        return model.box[0] >= lo[0] && model.box[1] >= lo[1] && model.box[3] <= hi[0] &&
                       model.box[4] <= hi[1]
                   ? kAllEdges
                   : 0;
    }
    const qxmesh::Mesh& mesh = *model.mesh;
    const std::vector<qxmesh::Vector3>& placed = vertices.of(m);
    const auto inside = [&](const qxmesh::Vector2& p) {
        return p.x >= lo[0] && p.x <= hi[0] && p.y >= lo[1] && p.y <= hi[1];
    };
    const auto reached = [&](const qxmesh::Vector2& a, const qxmesh::Vector2& b) {
        const double minX = std::min(a.x, b.x);
        const double maxX = std::max(a.x, b.x);
        const double minY = std::min(a.y, b.y);
        const double maxY = std::max(a.y, b.y);
        return (minX <= box[0] + kOutlineSlack ? 1 : 0) | (minY <= box[1] + kOutlineSlack ? 2 : 0) |
               (maxX >= box[2] - kOutlineSlack ? 4 : 0) | (maxY >= box[3] - kOutlineSlack ? 8 : 0);
    };
    int edges = 0;
    const std::size_t faces = mesh.faceCount();
    for (std::size_t f = 0; f < faces && edges != kAllEdges; ++f) {
        if (!mesh.faceInRange(f)) {
            continue;
        }
        const uint32_t* i = &mesh.indices[3 * f];
        const qxmesh::Vector3* v[3] = {&placed[i[0]], &placed[i[1]], &placed[i[2]]};
        // Where the face's edges cross the height: two points, or none.
        qxmesh::Vector2 cut[2];
        int found = 0;
        for (int e = 0; e < 3 && found < 2; ++e) {
            const qxmesh::Vector3& a = *v[e];
            const qxmesh::Vector3& b = *v[(e + 1) % 3];
            if ((a.z < z) == (b.z < z)) {
                continue;
            }
            const double t = (z - a.z) / (double(b.z) - a.z);
            cut[found++] = qxmesh::Vector2(float(a.x + t * (double(b.x) - a.x)),
                                           float(a.y + t * (double(b.y) - a.y)));
        }
        if (found == 2 && inside(cut[0]) && inside(cut[1])) {
            edges |= reached(cut[0], cut[1]);
        }
    }
    return edges;
}

} // namespace

namespace {

QString modelNames(const SliceJobNotes::Stretch& stretch, double layerHeight, double modelBase,
                   const std::vector<PlateModel>& models, PlacedVertices& vertices) {
    if (!stretch.hasBox) {
        return {};
    }
    const double z =
        stretch.above - modelBase - (layerHeight > 0 ? layerHeight / 2.0 : kUnknownHalfLayer);
    // The part's own model comes to all four edges of the box of its lines.
    // Where none does, the part is printed by several models side by side,
    // each coming to some of the edges.
    std::vector<int> edges;
    edges.reserve(models.size());
    bool whole = false;
    for (std::size_t m = 0; m < models.size(); ++m) {
        edges.push_back(edgesReached(models[m], m, vertices, z, stretch.box));
        whole = whole || edges.back() == 15;
    }
    QStringList names;
    for (std::size_t m = 0; m < models.size(); ++m) {
        if (whole ? edges[m] == 15 : edges[m] != 0) {
            names << models[m].name;
        }
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QString stretchModelNames(const SliceJobNotes::Stretch& stretch, double layerHeight,
                          const std::vector<PlateModel>& models, double modelBase) {
    PlacedVertices vertices(models);
    return modelNames(stretch, layerHeight, modelBase, models, vertices);
}

QString sliceJobMessage(const SliceJobNotes& notes, const std::vector<PlateModel>& models) {
    // One sentence per model and stretch: parts of one model that start
    // alike are told once, with the box that holds them all.
    struct Told {
        TextId sentence;
        QString below, above, names;
        bool hasBox;
        double box[4];
    };
    std::vector<Told> told;
    PlacedVertices vertices(models);
    for (const SliceJobNotes::Stretch& s : notes.emptyStretches) {
        const QString names = modelNames(s, notes.layerHeight, notes.modelBase, models, vertices);
        // Under a part on supports the models print nothing when what lies
        // under it is no higher than their base: the plate or the raft.
        const bool alone = s.onSupports && s.below <= notes.modelBase + kSameHeight;
        const TextId sentence = names.isEmpty()
                                    ? (!s.onSupports ? TextId::MsgNothingPrintedBetween
                                       : alone       ? TextId::MsgNothingPrintedOnSupportsAlone
                                                     : TextId::MsgNothingPrintedOnSupports)
                                    : (!s.onSupports ? TextId::MsgNothingOfModelPrintedBetween
                                       : alone       ? TextId::MsgNothingOfModelOnSupportsAlone
                                                     : TextId::MsgNothingOfModelOnSupports);
        const QString below = Utils::toString(static_cast<float>(s.below), 2);
        const QString above = Utils::toString(static_cast<float>(s.above), 2);
        auto same = std::find_if(told.begin(), told.end(), [&](const Told& t) {
            return t.sentence == sentence && t.below == below && t.above == above &&
                   t.names == names;
        });
        if (same == told.end()) {
            told.push_back({sentence,
                            below,
                            above,
                            names,
                            s.hasBox,
                            {s.box[0], s.box[1], s.box[2], s.box[3]}});
        } else if (s.hasBox && same->hasBox) {
            for (int k = 0; k < 2; ++k) {
                same->box[k] = std::min(same->box[k], s.box[k]);
                same->box[k + 2] = std::max(same->box[k + 2], s.box[k + 2]);
            }
        }
    }
    QStringList paragraphs;
    for (const Told& t : told) {
        QString text = TextMgr::get(t.sentence).arg(t.below, t.above);
        if (!t.names.isEmpty()) {
            // The model prints elsewhere in those heights (a post through a
            // ring round it): the sentence is of the part where it stands.
            QString where = t.names;
            if (t.hasBox) {
                const auto mm = [](double v) { return Utils::toString(static_cast<float>(v), 1); };
                where += QLatin1Char(' ') +
                         TextMgr::get(TextId::MsgPartAtBox)
                             .arg(mm(t.box[0]), mm(t.box[2]), mm(t.box[1]), mm(t.box[3]));
            }
            text = text.arg(where);
        }
        paragraphs << text;
    }
    if (notes.purgeUnderPrint) {
        const auto mm = [](double v) { return Utils::toString(static_cast<float>(v), 1); };
        paragraphs << TextMgr::get(TextId::MsgPurgeLineUnderPrint)
                          .arg(mm(notes.purgeLine[2]), mm(notes.purgeLine[0]),
                               mm(notes.purgeLine[1]));
    }
    if (!notes.pausesBeyond.empty()) {
        QStringList layers;
        for (int layer : notes.pausesBeyond) {
            layers << QString::number(layer);
        }
        paragraphs << TextMgr::get(TextId::MsgPausesBeyondJob)
                          .arg(QString::number(notes.layerCount),
                               layers.join(QStringLiteral(", ")));
    }
    if (!notes.notHonoured.empty()) {
        paragraphs << notHonouredMessage(notes.notHonoured);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
