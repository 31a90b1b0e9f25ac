/*
 * Derives a release date and a version from a firmware file name and compares names by them: the
 * date string decides, and only equal dates fall to the dotted version comparison. extractDate and
 * extractVersion find the date with the same pattern, newer combines the two, and
 * addStoredFirmware folds names into the record that the one-argument isNewVersion compares
 * against.
 */
#include "src/printer/FirmwareVerCmp.h"

#include "src/back/Utils.h"

#include <QRegularExpression>

namespace {

const QString kNoDate = QStringLiteral("00000000");
const QString kNoVersion = QStringLiteral("0.0.0");
constexpr int kDateLength = 8;

// The position of the name's date, or -1.
int datePos(const QString& name) {
    static const QRegularExpression date(
        QStringLiteral("20\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])($|\\D)"));
    // lastIndexOf takes the last match, and "($|\D)" rejects eight digits followed by a ninth. In
    // "fw_v2.0_20231130.bin" the date starts at 8.
    return name.lastIndexOf(date);
}

} // namespace

QString FirmwareVerCmp::extractDate(const QString& name) {
    const int pos = datePos(name);
    return pos < 0 ? kNoDate : name.mid(pos, kDateLength);
}

QString FirmwareVerCmp::extractVersion(const QString& name) {
    const int date = datePos(name);
    if (date < 0) {
        return kNoVersion;
    }
    int start;
    const int v = name.lastIndexOf(QLatin1String("_v"));
    if (v >= 0) {
        start = v + 2;
    } else {
        const int u = name.lastIndexOf(QLatin1Char('_'));
        if (u < 0) {
            return kNoVersion;
        }
        start = u + 1;
        // "fw_1.2.4_20240101": the "_" that separates the date is not the
        // version's marker; the one before it is. Without it, names of one
        // date would all carry the date as their version and never differ.
        const int before = u > 0 ? name.lastIndexOf(QLatin1Char('_'), u - 1) : -1;
        if (start == date && before >= 0) {
            start = before + 1;
        }
    }
    // The version ends one character before the date. In "fw_v2.0_20231130" it starts at 4, after
    // "_v", and runs 8 - 4 - 1 = 3 characters: "2.0". When the marker lies after the date, the
    // length is negative and the rest of the name is taken.
    const int length = date - start - 1;
    return length < 0 ? name.mid(start) : name.mid(start, length);
}

bool FirmwareVerCmp::versionCompare(const QString& a, const QString& b) {
    return Utils::isNewVersion(a, b);
}

bool FirmwareVerCmp::newer(const QString& date, const QString& version, const QString& thanDate,
                           const QString& thanVersion) {
    // Dates are eight digits or "00000000", so string order is date order. An empty record sorts
    // below both, so any name enters it.
    if (thanDate < date) {
        return true;
    }
    return thanDate == date && versionCompare(version, thanVersion);
}

void FirmwareVerCmp::addStoredFirmware(const QString& name) {
    const QString date = extractDate(name);
    const QString version = extractVersion(name);
    if (newer(date, version, m_date, m_version)) {
        m_date = date;
        m_version = version;
    }
}

bool FirmwareVerCmp::isNewVersion(const QString& name) const {
    return newer(extractDate(name), extractVersion(name), m_date, m_version);
}

bool FirmwareVerCmp::isNewVersion(const QString& a, const QString& b) {
    return newer(extractDate(a), extractVersion(a), extractDate(b), extractVersion(b));
}
