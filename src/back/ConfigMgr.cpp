/*
 * Loads the user's settings from an INI file into ConfigMgr's public members, repairs them, and
 * writes each group back on request. Tables of Field entries bind each key of a group to a member
 * by pointer-to-member, so one pair of templates reads and writes the general group, the history
 * flags, support, prime tower, relief, feedback and the slicing choice groups alike. The
 * constructor runs its steps in a fixed order: values are read, repaired by checkValid, the file
 * is rewritten when its version differs, and only then are the remaining groups read from what is
 * left. Every write goes through flush, which reopens the settings object after an error and tells
 * the write-failure handler.
 */
#include "src/back/ConfigMgr.h"

#include "src/back/DataMgr.h"
#include "src/back/MapAt.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/Utils.h"

#include "qxmesh/src/Log.h"

#include <QLocale>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

namespace {

// Lists read from the file are cut to these lengths, so that a damaged or
// hand-made file cannot fill menus or memory. The recent lists keep their
// newest entries (the end), the others their first.
constexpr int kMaxRecentEntries = 100;
// Caps machineInfos, the ad map and the disabled list; for each, entries beyond the cap are
// dropped silently.
constexpr int kMaxListEntries = 1000;

// One key of a group: its name and the member of the record it fills.
template <class Owner>
struct Field {
    // The INI key under the current group, a literal that outlives the table.
    const char* key;
    // The variant's alternative picks which readInto overload fills the member and which QVariant
    // constructor writes it, so a table entry needs no conversion code of its own.
    std::variant<int Owner::*, bool Owner::*, float Owner::*, double Owner::*, QString Owner::*,
                 QStringList Owner::*>
        member;
};

// Group "general_", in the order it is read and written.
const Field<ConfigMgr> kGeneral[] = {
    {"imaginaryVer", &ConfigMgr::imaginaryVer},
    {"language", &ConfigMgr::language},
    {"fontSize", &ConfigMgr::fontSize},
    {"uiThemeType", &ConfigMgr::uiThemeType},
    {"autoLayout", &ConfigMgr::autoLayout},
    {"defExtruder", &ConfigMgr::defExtruder},
    {"autoCheckUpdate", &ConfigMgr::autoCheckUpdate},
    {"overhangThresh", &ConfigMgr::overhangThresh},
    {"showOpenGLExcept", &ConfigMgr::showOpenGLExcept},
    {"hideScanTip", &ConfigMgr::hideScanTip},
    {"hideBoardTip", &ConfigMgr::hideBoardTip},
    {"supportPage", &ConfigMgr::supportPage},
    {"serverUrls", &ConfigMgr::serverUrls},
    {"usageUrl", &ConfigMgr::usageUrl},
};

// The plain keys of group "history" between "recentIpPort" and
// "machineInfos".
const Field<ConfigMgr> kHistoryFlags[] = {
    {"machineId", &ConfigMgr::machineId},
    {"expertSliceMode", &ConfigMgr::expertSliceMode},
    {"orthographicView", &ConfigMgr::orthographicView},
    {"showOutline", &ConfigMgr::showOutline},
    {"showSliceOutline", &ConfigMgr::showSliceOutline},
    {"showSteepOverhang", &ConfigMgr::showSteepOverhang},
};

// CfgSupport::lineSpacing has no entry, so it is neither read nor written and keeps whatever the
// defaults from Sources gave it.
const Field<CfgSupport> kSupport[] = {
    {"type", &CfgSupport::type},
    {"overhagThresh", &CfgSupport::overhagThresh},
    {"treePostSize", &CfgSupport::treePostSize},
    {"treeBaseSize", &CfgSupport::treeBaseSize},
    {"treeBaseHeight", &CfgSupport::treeBaseHeight},
    {"linePillarSize", &CfgSupport::linePillarSize},
    {"touchPlatOnly", &CfgSupport::touchPlatOnly},
};

// Read at start over a default-constructed CfgFeedback; this file has no write operation for this
// group.
const Field<CfgFeedback> kFeedback[] = {
    {"host", &CfgFeedback::host},         {"port", &CfgFeedback::port},
    {"mailbox", &CfgFeedback::mailbox},   {"user", &CfgFeedback::user},
    {"password", &CfgFeedback::password}, {"timeoutMs", &CfgFeedback::timeoutMs},
    {"caFile", &CfgFeedback::caFile},
};

// Read over Sources::primeTowerDefaults, so keys missing from the file keep the built-in tower
// values.
const Field<CfgPrimeTower> kPrimeTower[] = {
    {"number", &CfgPrimeTower::number},
    {"size", &CfgPrimeTower::size},
    {"baseSize", &CfgPrimeTower::baseSize},
    {"thickness", &CfgPrimeTower::thickness},
};

const Field<CfgImg2Stl> kImg2Stl[] = {
    {"shape", &CfgImg2Stl::shape},
    {"baseThickness", &CfgImg2Stl::baseThickness},
    {"maxThickness", &CfgImg2Stl::maxThickness},
    {"patternThickness", &CfgImg2Stl::patternThickness},
    {"topThickness", &CfgImg2Stl::topThickness},
    {"bottomThickness", &CfgImg2Stl::bottomThickness},
    {"darkBulge", &CfgImg2Stl::darkBulge},
    {"enableEllipsoid", &CfgImg2Stl::enableEllipsoid},
};

// The relief defaults, used when the file has no "img2stl" group or lacks some of its keys.
CfgImg2Stl img2StlDefaults() {
    CfgImg2Stl c;
    c.shape = 0;
    c.baseThickness = 0.6;
    c.maxThickness = 4;
    c.patternThickness = 1.5;
    c.topThickness = 2;
    c.bottomThickness = 2;
    c.darkBulge = true;
    c.enableEllipsoid = false;
    return c;
}

// Unlike kSliceExpert this table has "supportExtruder", so the simple groups store it and the
// expert groups do not.
const Field<CfgSliceSimple> kSliceSimple[] = {
    {"material0", &CfgSliceSimple::material0},
    {"material1", &CfgSliceSimple::material1},
    {"filamentSize0", &CfgSliceSimple::filamentSize0},
    {"filamentSize1", &CfgSliceSimple::filamentSize1},
    {"supportExtruder", &CfgSliceSimple::supportExtruder},
    {"qualityName", &CfgSliceSimple::qualityName},
};

const Field<CfgSliceExpert> kSliceExpert[] = {
    {"material0", &CfgSliceExpert::material0},
    {"material1", &CfgSliceExpert::material1},
    {"filamentSize0", &CfgSliceExpert::filamentSize0},
    {"filamentSize1", &CfgSliceExpert::filamentSize1},
    {"qualityName", &CfgSliceExpert::qualityName},
};

// Aggregate order follows CfgSliceSimple's members: material 1 on both extruders, 1.75 filament on
// both, support extruder 0, quality "Standard".
CfgSliceSimple sliceSimpleDefaults() {
    return {1, 1, 1.75f, 1.75f, 0, QStringLiteral("Standard")};
}

// The same defaults without supportExtruder, which CfgSliceExpert lacks.
CfgSliceExpert sliceExpertDefaults() {
    return {1, 1, 1.75f, 1.75f, QStringLiteral("Standard")};
}

// Stored values converted to a key's type. A text that is not a number reads
// as 0, as the settings class converts it; a number that is not finite (a
// hand-edited "nan" or "inf") keeps the default instead, since no setting can
// use it.
void readInto(const QVariant& v, int& out) {
    // A value that does not convert gives 0, which then passes the later range repairs such as
    // checkValid's.
    out = v.toInt();
}
void readInto(const QVariant& v, bool& out) {
    out = v.toBool();
}
void readInto(const QVariant& v, float& out) {
    const float f = v.toFloat();
    // Example: a hand-edited "nan" converts to NaN, fails this test, and the default set before
    // the read stays.
    if (std::isfinite(f)) {
        out = f;
    }
}
void readInto(const QVariant& v, double& out) {
    const double d = v.toDouble();
    if (std::isfinite(d)) {
        out = d;
    }
}
void readInto(const QVariant& v, QString& out) {
    out = v.toString();
}
QStringList textsOf(const QVariantList& list);
QVariantList listOf(const QVariant& v);
void readInto(const QVariant& v, QStringList& out) {
    // A single stored text becomes a list of one through listOf, so a one-entry list written by
    // the settings class reads back intact.
    out = textsOf(listOf(v));
    // Drops empty entries, so a blank line or a trailing separator adds no empty item to a list.
    out.removeAll(QString());
}

// Reads the keys of a table in the current group into `target`, whose members
// hold the defaults: a missing key keeps its member's value.
template <class Owner, std::size_t N>
void readFields(const QSettings& s, const Field<Owner> (&fields)[N], Owner& target) {
    // Keys are visited in table order; readers of one group see the same order as writers.
    for (const Field<Owner>& f : fields) {
        const QVariant v = s.value(QLatin1String(f.key));
        // A missing key gives an invalid QVariant, which is skipped so the member's default
        // survives.
        if (v.isValid()) {
            // The generic lambda is instantiated once per pointer type, and target.*member picks
            // the overload of readInto for that member's type.
            std::visit([&](auto member) { readInto(v, target.*member); }, f.member);
        }
    }
}

// Writes the keys of a table into the current group; floats as
// single-precision values.
template <class Owner, std::size_t N>
void writeFields(QSettings& s, const Field<Owner> (&fields)[N], const Owner& source) {
    for (const Field<Owner>& f : fields) {
        // QVariant(float) keeps the single-precision value, so a float member is stored with float
        // digits rather than widened to double.
        std::visit([&](auto member) { s.setValue(QLatin1String(f.key), QVariant(source.*member)); },
                   f.member);
    }
}

// The same for a table that is a group of its own.
template <class Owner, std::size_t N>
void readGroup(QSettings& s, const QString& group, const Field<Owner> (&fields)[N], Owner& target) {
    // beginGroup/endGroup must pair: a group left open would prefix every later key of the shared
    // settings object.
    s.beginGroup(group);
    readFields(s, fields, target);
    s.endGroup();
}

template <class Owner, std::size_t N>
void writeGroup(QSettings& s, const QString& group, const Field<Owner> (&fields)[N],
                const Owner& source) {
    s.beginGroup(group);
    writeFields(s, fields, source);
    s.endGroup();
}

// The elements of a stored list: a list gives its elements, a single text is
// a list of one (the settings class writes a list of one text as that text).
QVariantList listOf(const QVariant& v) {
    // A missing key yields an empty list, never a list of one invalid entry.
    if (!v.isValid()) {
        return {};
    }
    // A byte array counts as text too, since the INI reader can hand back raw bytes for a plain
    // value.
    if (v.userType() == QMetaType::QString || v.userType() == QMetaType::QByteArray) {
        return {v};
    }
    // Any other type goes through QVariant::toList, which gives an empty list for a type it cannot
    // convert.
    return v.toList();
}

QStringList textsOf(const QVariantList& list) {
    QStringList texts;
    // Reserving avoids reallocations while every element is converted; non-text elements become
    // whatever toString gives.
    texts.reserve(list.size());
    for (const QVariant& e : list) {
        texts << e.toString();
    }
    return texts;
}

// The newest entries of a recent list, which ends with the newest.
QStringList recentOf(const QVariant& v) {
    QStringList texts = textsOf(listOf(v));
    // Example: a stored list of 150 entries loses its first 50, leaving the 100 newest at the end.
    if (texts.size() > kMaxRecentEntries) {
        texts.erase(texts.begin(), texts.end() - kMaxRecentEntries);
    }
    return texts;
}

int clampToInt(long long v) {
    // Bounds a parsed 64-bit number to int, so a huge value becomes INT_MAX instead of wrapping.
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A rectangle from the settings class's own form, or from four plain numbers
// (left, top, width, height) separated by spaces or commas, as a person
// writes it. Anything else gives the fallback.
QRect rectOf(const QVariant& v, const QRect& fallback) {
    if (!v.isValid()) {
        return fallback;
    }
    // A rectangle written by the settings class itself reads back as a QRect without text parsing.
    if (v.userType() == QMetaType::QRect) {
        return v.toRect();
    }
    QString text;
    // An unquoted "10, 20, 300, 200" in the INI file reads as a string list, so its parts are
    // joined back into one text before splitting.
    if (v.userType() == QMetaType::QStringList) {
        text = v.toStringList().join(' ');
    } else if (v.userType() == QMetaType::QString) {
        text = v.toString();
    } else {
        return fallback;
    }
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // Example: "10, 20 300,200" splits into four parts; "10 20 300" gives three and returns the
    // fallback.
    const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 4) {
        return fallback;
    }
    long long n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Parsed as 64-bit so that out-of-range numbers are clamped below rather than rejected.
        n[i] = parts[i].toLongLong(&ok);
        if (!ok) {
            return fallback;
        }
    }
    // Built from its corners: the width form would overflow for extreme
    // values.
    const long long left = clampToInt(n[0]), top = clampToInt(n[1]);
    // Width and height are clamped to int, so left + width - 1 stays well inside long long before
    // the final clamp.
    const long long width = clampToInt(n[2]), height = clampToInt(n[3]);
    // Example: "10 20 300 200" gives corners (10,20) and (309,219), a 300 by 200 rectangle; a
    // width of 0 puts the right edge at left - 1, an empty rectangle.
    return QRect(QPoint(int(left), int(top)),
                 QPoint(clampToInt(left + width - 1), clampToInt(top + height - 1)));
}

} // namespace

// --- Construction ----------------------------------------------------------

ConfigMgr::Sources ConfigMgr::Sources::fromSystem() {
    // Gathers everything from the running program once, so the rest of the object reads only m_src
    // and can be built over other sources.
    const PathMgr* paths = PathMgr::instance();
    const DataMgr* data = DataMgr::instance();
    Sources s;
    s.configFile = Utils::joinPath(paths->userDir, QStringLiteral("config"));
    s.sliceProfileDefDir = paths->sliceProfileDefDir;
    s.documentDir = paths->documentDir;
    s.screen = ConfigRules::ScreenInfo::fromSystem();
    s.systemLocale = QLocale::system().name();
    for (const DatLanguage& l : data->languages()) {
        s.languages << l.name;
    }
    // Only a pointer is kept: DataMgr's machine table must outlive this object.
    s.machines = &data->machines();
    s.supportDefaults = data->supportCfg();
    s.primeTowerDefaults = data->primeTowerCfg();
    return s;
}

// The program's instance, built over the running program's sources through the Singleton.
ConfigMgr::ConfigMgr() : ConfigMgr(Sources::fromSystem()) {}

ConfigMgr::ConfigMgr(const Sources& sources) : m_src(sources) {
    // Every init and write step dereferences m_src.machines, so a Sources without a machine table
    // is rejected here in debug builds.
    Q_ASSERT(m_src.machines);
    version = QString::fromLatin1(kVersion);
    // Kept open for the object's life; all groups are read and written through this one object.
    settings = std::make_unique<QSettings>(m_src.configFile, QSettings::IniFormat);
    // A format error still leaves the keys parsed before it, while an access error leaves none;
    // both go on with defaults for what is missing.
    if (settings->status() == QSettings::FormatError) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "Configuration %s is damaged: read as far as it goes\n",
                      qUtf8Printable(m_src.configFile));
    } else if (settings->status() == QSettings::AccessError) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "Configuration %s cannot be read: the defaults apply\n",
                      qUtf8Printable(m_src.configFile));
    }
    // A file without a "version" key reads as an empty text, which differs from version, so a new
    // or emptied file also counts as reset.
    configReset = settings->value(QStringLiteral("version")).toString() != version;

    initGeneral();
    initHistory();
    initAd();
    // Must follow initGeneral and initHistory, whose members it repairs, and precede
    // checkResetConfig, which writes the repaired values.
    checkValid();
    checkResetConfig();
    // These groups are read after checkResetConfig: when the file was reset they find it empty and
    // keep their defaults.
    initSupport();
    initPrimeTower();
    initImg2Stl();
    initFeedback();
    initSliceSimple();
    initSliceExpert();
    initSliceExpertProfile();
    // Fills the shared copies once at start, so other threads see the file's values before any
    // syncGeneral.
    publishShared();
}

ConfigMgr::~ConfigMgr() = default;

void ConfigMgr::initGeneral() {
    // Every member of the group gets its default first; readGroup then overwrites only the keys
    // present in the file.
    imaginaryVer = QStringLiteral("5.8.3");
    language = ConfigRules::languageFor(m_src.languages, m_src.systemLocale);
    fontSize = ConfigRules::fontSizeForDpi(m_src.screen.dpi);
    uiThemeType = 0;
    autoLayout = true;
    defExtruder = 0;
    autoCheckUpdate = true;
    overhangThresh = 45;
    showOpenGLExcept = true;
    hideScanTip = false;
    hideBoardTip = false;
    supportPage = QStringLiteral("https://www.quovin3d.example");
    serverUrls = QStringList{QStringLiteral("https://service.quovin3d.example/")};
    usageUrl = QStringLiteral("http://usage.quovin3d.example:10445/upload");
    // Keys read here are checked later by checkValid; this step does no range checks itself.
    readGroup(*settings, QStringLiteral("general_"), kGeneral, *this);
}

void ConfigMgr::initHistory() {
    settings->beginGroup(QStringLiteral("history"));
    // The fallback rectangle depends on the screen in m_src and is later passed through
    // repairWindowRect as well.
    windowRect = rectOf(settings->value(QStringLiteral("windowRect")),
                        ConfigRules::defaultWindowRect(m_src.screen));
    loadFileDir = settings->value(QStringLiteral("loadFileDir"), m_src.documentDir).toString();
    recentFile = recentOf(settings->value(QStringLiteral("recentFile")));
    recentIpPort = recentOf(settings->value(QStringLiteral("recentIpPort")));
    // The default machine id, replaced by checkValid if the stored id is not a built-in machine.
    machineId = 34;
    // Resets the flags before readFields so that a key missing from the file reads as false.
    expertSliceMode = orthographicView = showOutline = showSliceOutline = showSteepOverhang = false;
    readFields(*settings, kHistoryFlags, *this);
    machineInfos.clear();
    const QVariantList infos = listOf(settings->value(QStringLiteral("machineInfos")));
    // A set merges duplicate names, and only the first kMaxListEntries stored elements are
    // considered.
    for (int i = 0; i < infos.size() && i < kMaxListEntries; ++i) {
        machineInfos.insert(infos[i].toString());
    }
    nozzleSizes.clear();
    // Fills one entry per built-in machine; checkValid and writeHistory rely on it through
    // nozzleSizes.at, which would throw for a missing machine.
    for (const DatMachine& m : *m_src.machines) {
        float size = 0.4f;
        // The default is passed to value, so a missing key returns 0.4 as a valid QVariant; a
        // non-finite stored size also keeps 0.4.
        readInto(settings->value(QStringLiteral("nozzleSize%1").arg(m.id), size), size);
        nozzleSizes[m.id] = size;
    }
    settings->endGroup();
}

void ConfigMgr::initAd() {
    settings->beginGroup(QStringLiteral("ad"));
    // The map in the settings class's own form or, written by hand, as keys
    // of a sub-group "lastShowTimeMap". Either way in ascending text order, so
    // that of two names of one id ("7", "07") the first in that order stays.
    std::map<QString, QVariant> shown;
    const QVariant map = settings->value(QStringLiteral("lastShowTimeMap"));
    // A map written by writeAd reads back as a QVariantMap; anything else is taken to be the
    // hand-written sub-group form.
    if (map.userType() == QMetaType::QVariantMap) {
        const QVariantMap m = map.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            shown.emplace(it.key(), it.value());
        }
    } else {
        settings->beginGroup(QStringLiteral("lastShowTimeMap"));
        for (const QString& key : settings->childKeys()) {
            shown.emplace(key, settings->value(key));
        }
        settings->endGroup();
    }
    lastShowTimeMap.clear();
    // std::map iterates in ascending key text, and emplace below never overwrites an id already
    // present.
    for (const auto& [name, when] : shown) {
        // The cap counts distinct ids kept, not stored names.
        if (int(lastShowTimeMap.size()) >= kMaxListEntries) {
            break;
        }
        // A name that is not a decimal number converts to id 0; a value that is not a date gives
        // an invalid QDateTime.
        lastShowTimeMap.emplace(name.toInt(nullptr, 10), when.toDateTime());
    }
    disabledList.clear();
    const QVariantList disabled = listOf(settings->value(QStringLiteral("disabledList")));
    for (int i = 0; i < disabled.size() && i < kMaxListEntries; ++i) {
        // Non-numeric elements become 0 and are kept, like any other id.
        disabledList << disabled[i].toInt();
    }
    settings->endGroup();
}

void ConfigMgr::checkValid() {
    // A stored language code that is not among the built-in codes is replaced by the best match
    // for the system locale.
    if (!m_src.languages.contains(language)) {
        language = ConfigRules::languageFor(m_src.languages, m_src.systemLocale);
    }
    fontSize = ConfigRules::stepOr(fontSize, 3, 1);
    uiThemeType = ConfigRules::stepOr(uiThemeType, 2, 0);
    defExtruder = ConfigRules::stepOr(defExtruder, 2, 0);
    overhangThresh = ConfigRules::repairOverhangThresh(overhangThresh);
    // Checked against the screen, so a window stored on a screen that is no longer present is
    // brought back into view.
    windowRect = ConfigRules::repairWindowRect(windowRect, m_src.screen);
    const auto& machines = *m_src.machines;
    auto known = [&](int id) {
        return std::any_of(machines.begin(), machines.end(),
                           [id](const DatMachine& m) { return m.id == id; });
    };
    // An unknown machine id falls back to the default id.
    if (!known(machineId)) {
        machineId = 34;
    }
    for (const DatMachine& m : machines) {
        // Every built-in machine has an entry from initHistory, so at() does not throw here.
        float& size = nozzleSizes.at(m.id);
        // A size that is not among the machine's nozzle diameters is repaired so that later
        // lookups by machine and nozzle find an entry.
        size = ConfigRules::repairNozzleSize(size, m.nozzleDiameters);
    }
}

void ConfigMgr::checkResetConfig() {
    // configReset was set in the constructor from the stored version; nothing else here sets it.
    if (!configReset) {
        return;
    }
    // Forces these two back to their defaults on a reset while keeping the other general and
    // history values just read and repaired.
    showOpenGLExcept = true;
    windowRect = ConfigRules::defaultWindowRect(m_src.screen);
    // Erases every group, including support, prime tower, relief, feedback and all slicing
    // choices; the init steps that follow therefore read defaults.
    settings->clear();
    // Written first so that the next start finds the current version and does not reset again.
    settings->setValue(QStringLiteral("version"), version);
    writeGeneral();
    writeHistory();
    writeAd();
}

void ConfigMgr::initSupport() {
    // Starts from the built-in defaults in Sources; keys in the file then overwrite them one by
    // one.
    supportCfg = m_src.supportDefaults;
    readGroup(*settings, QStringLiteral("support"), kSupport, supportCfg);
}

void ConfigMgr::initPrimeTower() {
    primeTowerCfg = m_src.primeTowerDefaults;
    readGroup(*settings, QStringLiteral("primeTower"), kPrimeTower, primeTowerCfg);
}

void ConfigMgr::initImg2Stl() {
    img2stlCfg = img2StlDefaults();
    readGroup(*settings, QStringLiteral("img2stl"), kImg2Stl, img2stlCfg);
}

void ConfigMgr::initFeedback() {
    // A default-constructed record, so absent keys leave CfgFeedback's member initialisers.
    feedbackCfg = CfgFeedback();
    readGroup(*settings, QStringLiteral("feedback"), kFeedback, feedbackCfg);
}

// --- Writing -----------------------------------------------------------------

bool ConfigMgr::flush(const char* what) {
    // The settings class keeps its first error for good. After one, a fresh
    // object over the same file shares the unsaved values (one cache per
    // file) and tries them again as it opens, so each flush reports its own
    // outcome.
    if (settings->status() != QSettings::NoError) {
        // The replacement is built before sync, so the new object's own first sync reports this
        // attempt rather than an earlier one.
        settings = std::make_unique<QSettings>(m_src.configFile, QSettings::IniFormat);
    }
    settings->sync();
    if (settings->status() == QSettings::NoError) {
        return true;
    }
    // The group name goes into the log line; the handler receives only the file path.
    qxmesh::logAt(qxmesh::LogLevel::Error, "Settings (%s) not saved: %s cannot be written\n", what,
                  qUtf8Printable(m_src.configFile));
    reportWriteFailed(m_src.configFile);
    return false;
}

void ConfigMgr::reportWriteFailed(const QString& file) {
    // An unset handler is an empty std::function, which must not be called.
    if (m_writeFailed) {
        m_writeFailed(file);
    }
}

void ConfigMgr::setWriteFailedHandler(WriteFailedHandler handler) {
    m_writeFailed = std::move(handler);
}

bool ConfigMgr::writeGeneral() {
    writeGroup(*settings, QStringLiteral("general_"), kGeneral, *this);
    // Done before flushing, so other threads see the new values even when the file cannot be
    // written.
    publishShared();
    return flush("general_");
}

bool ConfigMgr::writeHistory() {
    settings->beginGroup(QStringLiteral("history"));
    settings->setValue(QStringLiteral("windowRect"), windowRect);
    settings->setValue(QStringLiteral("loadFileDir"), loadFileDir);
    // Written as string lists; a list of one text lands as that text, which recentOf reads back
    // through listOf.
    settings->setValue(QStringLiteral("recentFile"), recentFile);
    settings->setValue(QStringLiteral("recentIpPort"), recentIpPort);
    writeFields(*settings, kHistoryFlags, *this);
    // The set is written in its sorted order, not in the order names were added.
    settings->setValue(QStringLiteral("machineInfos"),
                       QStringList(machineInfos.begin(), machineInfos.end()));
    for (const DatMachine& m : *m_src.machines) {
        // at() relies on the one-entry-per-machine rule kept since initHistory.
        settings->setValue(QStringLiteral("nozzleSize%1").arg(m.id), nozzleSizes.at(m.id));
    }
    settings->endGroup();
    return flush("history");
}

bool ConfigMgr::writeAd() {
    QVariantMap shown;
    // Ids become decimal key names, which initAd turns back into ints.
    for (const auto& [id, when] : lastShowTimeMap) {
        shown.insert(QString::number(id), when);
    }
    QVariantList disabled;
    for (int id : disabledList) {
        disabled << id;
    }
    settings->beginGroup(QStringLiteral("ad"));
    // A hand-written sub-group would shadow nothing, but would be read again
    // in place of the map: the map replaces it.
    settings->remove(QStringLiteral("lastShowTimeMap"));
    settings->setValue(QStringLiteral("lastShowTimeMap"), shown);
    settings->setValue(QStringLiteral("disabledList"), disabled);
    settings->endGroup();
    return flush("ad");
}

bool ConfigMgr::writeSupport() {
    writeGroup(*settings, QStringLiteral("support"), kSupport, supportCfg);
    return flush("support");
}

bool ConfigMgr::writePrimeTower() {
    writeGroup(*settings, QStringLiteral("primeTower"), kPrimeTower, primeTowerCfg);
    return flush("primeTower");
}

bool ConfigMgr::writeImg2Stl() {
    writeGroup(*settings, QStringLiteral("img2stl"), kImg2Stl, img2stlCfg);
    return flush("img2stl");
}

bool ConfigMgr::syncGeneral() {
    // These statics act on the program's one instance; a ConfigMgr built over other Sources is
    // reached through the write methods instead.
    return instance()->writeGeneral();
}
bool ConfigMgr::syncHistory() {
    return instance()->writeHistory();
}
bool ConfigMgr::syncAd() {
    return instance()->writeAd();
}
bool ConfigMgr::syncSupport() {
    return instance()->writeSupport();
}
bool ConfigMgr::syncPrimeTower() {
    return instance()->writePrimeTower();
}
bool ConfigMgr::syncImg2Stl() {
    return instance()->writeImg2Stl();
}

// --- Defaults and shared copies ------------------------------------------------

QString ConfigMgr::defaultLanguage() {
    // Reads DataMgr and the system locale directly, not the Sources this object was built over.
    QStringList codes;
    for (const DatLanguage& l : DataMgr::instance()->languages()) {
        codes << l.name;
    }
    return ConfigRules::languageFor(codes, QLocale::system().name());
}

QRect ConfigMgr::defaultWindowRect() {
    // Measures the primary screen at each call, so the result can differ from the rectangle chosen
    // at start.
    return ConfigRules::defaultWindowRect(ConfigRules::ScreenInfo::fromSystem());
}

int ConfigMgr::defaultFontSize() {
    return ConfigRules::fontSizeForDpi(ConfigRules::ScreenInfo::fromSystem().dpi);
}

void ConfigMgr::publishShared() {
    // Writers and the readers below take the same mutex, so a reader never sees a half-copied
    // list.
    QMutexLocker lock(&m_sharedMutex);
    m_sharedLanguage = language;
    m_sharedImaginaryVer = imaginaryVer;
    m_sharedServerUrls = serverUrls;
}

QString ConfigMgr::sharedLanguage() {
    ConfigMgr* self = instance();
    QMutexLocker lock(&self->m_sharedMutex);
    // Returns a copy taken while the lock is held, so the caller's value stays valid after
    // unlocking.
    return self->m_sharedLanguage;
}

QString ConfigMgr::sharedImaginaryVer() {
    ConfigMgr* self = instance();
    QMutexLocker lock(&self->m_sharedMutex);
    return self->m_sharedImaginaryVer;
}

QStringList ConfigMgr::sharedServerUrls() {
    ConfigMgr* self = instance();
    QMutexLocker lock(&self->m_sharedMutex);
    return self->m_sharedServerUrls;
}

// --- Slicing choices and edited expert profiles --------------------------------

namespace {

QString sliceGroup(const char* kind, int machineId, float nozzleSize) {
    // Example: kind "sliceSimple", machine 34 and the nozzle's text from ConfigRules::numberText,
    // joined by underscores; the same text must come out for a nozzle at read and write, or the
    // group is not found.
    return QStringLiteral("%1_%2_%3")
        .arg(QLatin1String(kind))
        .arg(machineId)
        .arg(ConfigRules::numberText(nozzleSize));
}

// Reads a choice group of each machine and nozzle into `out` over the
// defaults.
template <class Cfg, std::size_t N>
void readChoiceGroups(QSettings& s, const char* kind, const std::vector<DatMachine>& machines,
                      const Field<Cfg> (&fields)[N], const Cfg& defaults,
                      std::map<int, std::map<float, Cfg>>& out) {
    for (const DatMachine& m : machines) {
        for (float nozzle : m.nozzleDiameters) {
            // operator[] creates the entry, so each nozzle of each built-in machine gets a choice
            // record even when the file has no group for it.
            Cfg& cfg = out[m.id][nozzle];
            // Reset to the defaults first because readGroup fills only the keys that are present.
            cfg = defaults;
            readGroup(s, sliceGroup(kind, m.id, nozzle), fields, cfg);
        }
    }
}

} // namespace

void ConfigMgr::initSliceSimple() {
    readChoiceGroups(*settings, "sliceSimple", *m_src.machines, kSliceSimple, sliceSimpleDefaults(),
                     sliceSimpleCfgs);
}

void ConfigMgr::initSliceExpert() {
    readChoiceGroups(*settings, "sliceExpert", *m_src.machines, kSliceExpert, sliceExpertDefaults(),
                     sliceExpertCfgs);
}

void ConfigMgr::initSliceExpertProfile() {
    for (const DatMachine& m : *m_src.machines) {
        for (float nozzle : m.nozzleDiameters) {
            // Created before the test below, so a nozzle without built-in profiles still has an
            // empty map and lookups for it fail on the key.
            std::map<QString, SliceProfile>& profiles = sliceExpertProfiles[m.id][nozzle];
            // A nozzle whose profiles the database could not give (the data
            // layer reports it at start) offers none here either.
            const auto solution = m.solutions.find(nozzle);
            if (solution == m.solutions.end()) {
                continue;
            }
            auto add = [&](const QString& key, const SliceProfile& builtIn) {
                // A later built-in profile with the same key replaces the earlier one together
                // with its loaded edits.
                SliceProfile& entry = profiles[key];
                entry = builtIn;
                // Without a file (or with one that cannot be read) the entry
                // stays the built-in profile.
                SliceProfileLoader::loadStdProfile(profileFilePath(m.id, nozzle, key), entry);
            };
            // Single-extruder profiles, keyed by one material, one filament size and the quality
            // name.
            for (const DatProfile& p : solution->second.profiles) {
                for (const DatNamedProfile& named : p.profiles) {
                    add(sliceProfileKey(p.materialId, p.filamentSize, named.first), named.second);
                }
            }
            // Two-extruder profiles, keyed by both materials and both filament sizes.
            for (const DatProfile2& p : solution->second.profile2s) {
                for (const DatNamedProfile& named : p.profiles) {
                    add(sliceProfileKey(p.materialIds, p.filamentSizes, named.first), named.second);
                }
            }
        }
    }
}

CfgSliceSimple& ConfigMgr::cfgSliceSimple(int machineId, float nozzleSize) {
    // Two-level lookup by machine id and exact nozzle size; a reference into the instance's map,
    // changed in place and stored with syncSliceSimple.
    return mapAt(mapAt(instance()->sliceSimpleCfgs, machineId), nozzleSize);
}

CfgSliceExpert& ConfigMgr::cfgSliceExpert(int machineId, float nozzleSize) {
    return mapAt(mapAt(instance()->sliceExpertCfgs, machineId), nozzleSize);
}

SliceProfile& ConfigMgr::cfgSliceExpertProfile(int machineId, float nozzleSize, int materialId,
                                               float filamentSize, const QString& qualityName) {
    // The key must be built exactly as in initSliceExpertProfile, since sliceProfileKey is the
    // only way entries are named.
    return mapAt(mapAt(mapAt(instance()->sliceExpertProfiles, machineId), nozzleSize),
                 sliceProfileKey(materialId, filamentSize, qualityName));
}

SliceProfile& ConfigMgr::cfgSliceExpertProfile2(int machineId, float nozzleSize,
                                                const int materialIds[2],
                                                const float filamentSizes[2],
                                                const QString& qualityName) {
    return mapAt(mapAt(mapAt(instance()->sliceExpertProfiles, machineId), nozzleSize),
                 sliceProfileKey(materialIds, filamentSizes, qualityName));
}

bool ConfigMgr::writeSliceSimple(int machineId, float nozzleSize) {
    // Looked up before anything is written, so a missing entry leaves the file untouched.
    const CfgSliceSimple& cfg = mapAt(mapAt(sliceSimpleCfgs, machineId), nozzleSize);
    const QString group = sliceGroup("sliceSimple", machineId, nozzleSize);
    writeGroup(*settings, group, kSliceSimple, cfg);
    // qPrintable's buffer lives until the end of this full expression, which covers the whole
    // flush call.
    return flush(qPrintable(group));
}

bool ConfigMgr::writeSliceExpert(int machineId, float nozzleSize) {
    const CfgSliceExpert& cfg = mapAt(mapAt(sliceExpertCfgs, machineId), nozzleSize);
    const QString group = sliceGroup("sliceExpert", machineId, nozzleSize);
    writeGroup(*settings, group, kSliceExpert, cfg);
    return flush(qPrintable(group));
}

bool ConfigMgr::writeSliceExpertProfile(int machineId, float nozzleSize, const QString& key) {
    const SliceProfile& profile =
        mapAt(mapAt(mapAt(sliceExpertProfiles, machineId), nozzleSize), key);
    // Writes a separate file rather than the INI settings, so it does not go through flush or the
    // write-failure handler.
    return SliceProfileLoader::saveStdProfile(profileFilePath(machineId, nozzleSize, key), profile);
}

bool ConfigMgr::syncSliceSimple(int machineId, float nozzleSize) {
    return instance()->writeSliceSimple(machineId, nozzleSize);
}

bool ConfigMgr::syncSliceExpert(int machineId, float nozzleSize) {
    return instance()->writeSliceExpert(machineId, nozzleSize);
}

bool ConfigMgr::syncSliceExpertProfile(int machineId, float nozzleSize, int materialId,
                                       float filamentSize, const QString& qualityName) {
    // Builds the same key as cfgSliceExpertProfile so the edited entry and its file match.
    return instance()->writeSliceExpertProfile(
        machineId, nozzleSize, sliceProfileKey(materialId, filamentSize, qualityName));
}

bool ConfigMgr::syncSliceExpertProfile2(int machineId, float nozzleSize, const int materialIds[2],
                                        const float filamentSizes[2], const QString& qualityName) {
    return instance()->writeSliceExpertProfile(
        machineId, nozzleSize, sliceProfileKey(materialIds, filamentSizes, qualityName));
}

QString ConfigMgr::sliceProfileKey(int materialId, float filamentSize, const QString& qualityName) {
    // Both overloads defer to ConfigRules, so the key format lives in one place.
    return ConfigRules::profileKey(materialId, filamentSize, qualityName);
}

QString ConfigMgr::sliceProfileKey(const int materialIds[2], const float filamentSizes[2],
                                   const QString& qualityName) {
    return ConfigRules::profileKey(materialIds, filamentSizes, qualityName);
}

QString ConfigMgr::sliceProfileFileName(int machineId, float nozzleSize, const QString& key) {
    // Uses PathMgr's folder, whereas profileFilePath below uses the folder from this object's
    // Sources.
    return Utils::joinPath(PathMgr::instance()->sliceProfileDefDir,
                           ConfigRules::profileFileName(machineId, nozzleSize, key));
}

QString ConfigMgr::profileFilePath(int machineId, float nozzleSize, const QString& key) const {
    // The file name encodes machine, nozzle and key, so each edited profile has a file of its own
    // in the folder from Sources.
    return Utils::joinPath(m_src.sliceProfileDefDir,
                           ConfigRules::profileFileName(machineId, nozzleSize, key));
}
