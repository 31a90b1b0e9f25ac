#include "src/ui/slice/SliceNotHonoured.h"

#include "src/back/EngineProfileBuilder.h"
#include "src/back/TextMgr.h"
#include "src/ui/slice/SliceCfgRowDef.h"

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

// The expert dialog's label of the row that edits a profile key.
QString rowLabel(const QString& key) {
    for (int page = 0; page < kCfgPageCount; ++page) {
        for (const SliceCfgRowDef& def : sliceCfgRows(CfgPage(page))) {
            if (def.key && key == QLatin1String(def.key)) {
                return TextMgr::get(def.label);
            }
        }
    }
    return {};
}

// Settings no row of the expert dialog edits, by the name the user knows
// them under.
const struct {
    const char* path;
    TextId label;
} kOtherLabels[] = {
    {"primeTower.enable", TextId::SetWipingTower}, // placed in the 3-D view
};

QString otherLabel(const QString& path) {
    for (const auto& other : kOtherLabels) {
        if (path == QLatin1String(other.path)) {
            return TextMgr::get(other.label);
        }
    }
    return {};
}

} // namespace

std::vector<NotHonouredSetting> readNotHonoured(const QString& jobPath) {
    std::vector<NotHonouredSetting> found;
    QFile file(jobPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    const QByteArray head = file.peek(kGxHeader);
    if (head.startsWith("xgcode") && head.size() == kGxHeader) {
        const quint32 offset = qFromLittleEndian<quint32>(head.constData() + kGcodeOffsetAt);
        if (!file.seek(offset)) {
            return found;
        }
    }
    static const QByteArray key = ";not_honoured:";
    while (file.pos() < kLongestHeader) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.isEmpty() && file.atEnd()) {
            break;
        }
        if (line == ";start" || (!line.isEmpty() && !line.startsWith(';'))) {
            break;
        }
        if (line.startsWith(key)) {
            const QString text = QString::fromUtf8(line.mid(key.size()));
            found.push_back({text.section(QStringLiteral(" = "), 0, 0), text});
        }
    }
    return found;
}

QString notHonouredMessage(const std::vector<NotHonouredSetting>& settings) {
    QStringList lines;
    for (const NotHonouredSetting& s : settings) {
        QString label;
        for (const QString& key : EngineProfileBuilder::profileKeysOf(s.path)) {
            label = rowLabel(key);
            if (!label.isEmpty()) {
                break;
            }
        }
        if (label.isEmpty()) {
            label = otherLabel(s.path);
        }
        QString text = s.text;
        if (!label.isEmpty()) {
            text.replace(0, s.path.size(), label);
        }
        lines << QStringLiteral("\u2022 ") + text;
    }
    return TextMgr::get(TextId::MsgSettingsNotHonoured).arg(lines.join(QLatin1Char('\n')));
}
