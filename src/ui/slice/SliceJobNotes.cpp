#include "src/ui/slice/SliceJobNotes.h"

#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {

// The gx header's size and the place of its G-code offset.
constexpr int kGxHeader = 58;
constexpr int kGcodeOffsetAt = 24;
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
    const QByteArray head = file.peek(kGxHeader);
    if (head.startsWith("xgcode") && head.size() == kGxHeader) {
        const quint32 offset = qFromLittleEndian<quint32>(head.constData() + kGcodeOffsetAt);
        if (!file.seek(offset)) {
            return notes;
        }
    }
    static const QByteArray notHonoured = ";not_honoured:";
    static const QByteArray stretch = ";empty_stretch:";
    static const QByteArray pauses = ";pause_beyond:";
    static const QByteArray layers = ";layer_count:";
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
        }
    }
    return notes;
}

QString stretchModelNames(const SliceJobNotes::Stretch& stretch,
                          const std::vector<NamedBox>& models) {
    if (!stretch.hasBox) {
        return {};
    }
    // The part's lines lie within its box; the box given is rounded to 0.001 mm.
    constexpr double kSlack = 0.01;
    const double* b = stretch.box;
    QStringList names;
    for (const NamedBox& model : models) {
        const double* m = model.box;
        if (m[0] <= b[2] + kSlack && b[0] <= m[2] + kSlack && m[1] <= b[3] + kSlack &&
            b[1] <= m[3] + kSlack) {
            names << model.name;
        }
    }
    return names.join(QStringLiteral(", "));
}

QString sliceJobMessage(const SliceJobNotes& notes, const std::vector<NamedBox>& models) {
    QStringList paragraphs;
    for (const SliceJobNotes::Stretch& s : notes.emptyStretches) {
        const QString names = stretchModelNames(s, models);
        const TextId sentence = names.isEmpty()
                                    ? (s.onSupports ? TextId::MsgNothingPrintedOnSupports
                                                    : TextId::MsgNothingPrintedBetween)
                                    : (s.onSupports ? TextId::MsgNothingOfModelOnSupports
                                                    : TextId::MsgNothingOfModelPrintedBetween);
        QString text = TextMgr::get(sentence).arg(Utils::toString(static_cast<float>(s.below), 2),
                                                  Utils::toString(static_cast<float>(s.above), 2));
        if (!names.isEmpty()) {
            text = text.arg(names);
        }
        paragraphs << text;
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
