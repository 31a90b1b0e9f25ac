/*
 * Turns the settings a job's header lists as not honoured into the user's message. readNotHonoured
 * takes them from readSliceJobNotes. notHonouredMessage names each one by the expert dialog row
 * that edits one of its profile keys, else by kOtherLabels, else by the header's own words, and
 * joins them as bulleted lines into the MsgSettingsNotHonoured text.
 */
#include "src/ui/slice/SliceNotHonoured.h"

#include "src/back/EngineProfileBuilder.h"
#include "src/back/TextMgr.h"
#include "src/ui/slice/SliceCfgRowDef.h"
#include "src/ui/slice/SliceJobNotes.h"

#include <QStringList>

namespace {

// The expert dialog's label of the row that edits a profile key.
QString rowLabel(const QString& key) {
    // Scans every page's rows and returns the first row whose key equals `key`; rows without a key
    // are skipped.
    for (int page = 0; page < kCfgPageCount; ++page) {
        for (const SliceCfgRowDef& def : sliceCfgRows(CfgPage(page))) {
            if (def.key && key == QLatin1String(def.key)) {
                return TextMgr::get(def.label);
            }
        }
    }
    // Empty means no row edits this key, so the caller tries the path's next key and then
    // otherLabel.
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
    return readSliceJobNotes(jobPath).notHonoured;
}

QString notHonouredMessage(const std::vector<NotHonouredSetting>& settings) {
    QStringList lines;
    for (const NotHonouredSetting& s : settings) {
        QString label;
        // Only the first profile key that some row edits names the setting; later keys are not
        // tried.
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
            // The text starts with the path, so its first s.path.size() characters are swapped:
            // "infill.solidCombineCnt = 3 (reason)" becomes "<row label> = 3 (reason)".
            text.replace(0, s.path.size(), label);
        }
        lines << QStringLiteral("\u2022 ") + text;
    }
    return TextMgr::get(TextId::MsgSettingsNotHonoured).arg(lines.join(QLatin1Char('\n')));
}
