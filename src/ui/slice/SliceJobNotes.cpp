#include "src/ui/slice/SliceJobNotes.h"

#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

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
            const QStringList heights = valueOf(line, stretch).split(QLatin1Char(','));
            bool low = false;
            bool high = false;
            const SliceJobNotes::Stretch s{heights.value(0).toDouble(&low),
                                           heights.value(1).toDouble(&high)};
            if (heights.size() == 2 && low && high) {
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

QString sliceJobMessage(const SliceJobNotes& notes) {
    QStringList paragraphs;
    for (const SliceJobNotes::Stretch& s : notes.emptyStretches) {
        paragraphs << TextMgr::get(TextId::MsgNothingPrintedBetween)
                          .arg(Utils::toString(static_cast<float>(s.below), 2),
                               Utils::toString(static_cast<float>(s.above), 2));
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
