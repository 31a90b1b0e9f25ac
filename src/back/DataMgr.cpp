/*
 * Builds the program's fixed data once, in the singleton's constructor: default support and
 * prime-tower settings, languages and materials from the row tables, the one machine record from
 * its defaults plus the machine table's values, then the built-in slicing profiles from the
 * profile database. Profiles are loaded per machine and nozzle: that folder's .info names
 * materials, one-material profile folders and two-material profile folders, and each profile
 * folder's own .info lists the profiles it holds. Load failures are collected as sentences rather
 * than thrown, so one bad entry leaves out only what it covers. The static lookups search the
 * singleton's vectors in order and throw on a miss.
 */
#include "src/back/DataMgr.h"

#include "qxmesh/src/Log.h"

#include "gcode/src/GTimeParam.h"
#include "src/back/DataTables.h"
#include "src/back/PathMgr.h"
#include "src/back/ProfileDatLoader.h"
#include "src/back/SliceProfileLoader.h"

#include <QJsonDocument>
#include <QVariantList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// Marked noreturn so the lookups below can end with fail() after their loop and need no return
// value.
[[noreturn]] void fail(const char* text) {
    throw std::runtime_error(text);
}

// Reads the exception's text as UTF-8 for the error sentences.
QString what(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// An entry the folder descriptions name; its absence is a fault of the
// database, reported with the name that was asked for.
const QByteArray& entry(const ProfileDatLoader& db, const QString& name) {
    // The lookup's std::out_of_range becomes a std::runtime_error carrying the path, so the
    // callers' std::exception handlers report which entry was missing.
    try {
        return db.getProfileDat(name);
    } catch (const std::out_of_range&) {
        throw std::runtime_error(
            QStringLiteral("profile.dat has no entry \"%1\"").arg(name).toUtf8().toStdString());
    }
}

// Reads the profile folder D of folder F: its list of names, then each named
// profile over the defaults. A profile that is missing is reported and left
// out; the others still load.
template <class Insert>
void loadProfileFolder(const ProfileDatLoader& db, const QString& folder, const QString& dir,
                       QStringList& errors, Insert insert) {
    // For folder "M-0.4" and directory "PLA" this reads "M-0.4/PLA/.info", then "M-0.4/PLA/<name>"
    // for each name that file lists.
    const QString dirPath = folder + '/' + dir;
    QVariant names;
    try {
        // A missing or unparsable name list drops the whole folder with a single error.
        DataMgr::readJsonFile(entry(db, dirPath + QStringLiteral("/.info")), names);
    } catch (const std::exception& e) {
        errors << QStringLiteral("Built-in profiles of %1 not loaded: %2").arg(dirPath, what(e));
        return;
    }
    // toList() is empty when the .info is not a JSON array, so such a folder loads nothing and
    // reports nothing.
    for (const QVariant& name : names.toList()) {
        const QString profileName = name.toString();
        const QString path = dirPath + '/' + profileName;
        try {
            // A fresh profile for each name, so no values carry over from the previous one.
            SliceProfile profile;
            SliceProfileLoader::loadStdProfile(entry(db, path), profile);
            // insert runs only after a successful load, so a profile that fails to parse never
            // reaches a group.
            insert(profileName, profile);
        } catch (const std::exception& e) {
            // The error covers this one profile; the loop goes on with the next name.
            errors << QStringLiteral("Built-in profile %1 not loaded: %2").arg(path, what(e));
        }
    }
}

} // namespace

DataMgr::DataMgr() {
    initSupportCfg();
    initPrimeTowerCfg();
    initLanguages();
    // loadSliceProfiles walks the machines' nozzle lists, so the machines must exist before it
    // runs as well.
    initMachines();
    initMaterials();
    loadSliceProfiles(); // needs the materials
}

void DataMgr::initSupportCfg() {
    CfgSupport& s = m_supportCfg;
    s.type = 1;
    s.overhagThresh = 55.0;
    s.treePostSize = 3.0;
    s.treeBaseSize = 6.0;
    s.treeBaseHeight = 6.0;
    s.linePillarSize = 1.5;
    s.lineSpacing = 0.2;
    s.touchPlatOnly = false;
}

void DataMgr::initPrimeTowerCfg() {
    CfgPrimeTower& p = m_primeTowerCfg;
    p.number = 2;
    p.size = 15.0;
    p.baseSize = 25.0;
    p.thickness = 2.5;
}

void DataMgr::initLanguages() {
    for (std::size_t i = 0; i < DataTables::kLanguageCount; ++i) {
        const DataTables::LanguageRow& row = DataTables::kLanguages[i];
        // Rows keep the table's order; noColon starts false for every language.
        m_languages.push_back(
            {QString::fromUtf8(row.name), QString::fromUtf8(row.displayName), false});
    }
}

// Expects a fresh record: the nozzle and filament lists are appended to, so a second call on the
// same record would give nozzles {0.4, 0.4}.
void DataMgr::initMachineBase(DatMachine& m) {
    m.id = -1;
    m.name = QStringLiteral("Invalid");
    m.machineType.clear();
    m.pid = -1;
    m.dualExtruder = false;
    m.fixedExtruder = 0;
    m.independentX = false;
    m.bigThumbnail = false;
    m.heatedPlatform = false;
    m.heatedChamber = false;
    m.filamentDetect = false;
    m.servo = false;
    m.coolingFanCtrl = false;
    m.fanSpeedCtrl = false;
    m.separatedFan = false;
    m.extraFan = false;
    m.auxFan = false;
    m.limitSwitches = false;
    m.zMinSwitch = false;
    m.netConnect0 = false;
    m.netConnect1 = false;
    m.cameraSnapshot = true;
    m.voltage = false;
    m.linearAdvance = false;
    m.accelerationCtrl = false;
    m.layerPause = true;
    m.idleExtruderTemp = false;
    m.retractCrossOutlineOnly = false;
    m.wipeExtrude = false;
    m.lineNumber = false;
    m.lineNumberMod = 0;
    m.seqPrint = true;
    m.ledType = 2;
    m.overTempWarn = false;
    m.firmwareUpdate = false;
    m.noUsbDetect = false;
    m.maxPlatformTemp = 0;
    m.maxExtruderTemp = 0;
    m.nozzleTempLimit = 0;
    m.maxChamberTemp = 0;
    m.maxSpeed = 0;
    m.maxTravelSpeed = 0;
    m.maxOuterShellSpeed = 80;
    m.maxInnerShellSpeed = 200;
    m.travelZSpeed = 7;
    m.sizeX = m.sizeY = m.sizeZ = 0;
    m.dualExtraX = 0;
    m.extruderSideSpace = 0;
    m.dittoMidSpace = 0;
    m.seqMarginX[0] = m.seqMarginX[1] = 50;
    m.seqMarginY[0] = m.seqMarginY[1] = 50;
    m.gantryHeight = 10;
    // Fourteen values in the order listed at DatMachine::timeParams; e.g. index 1, maximum feed
    // rate X, is 18000 and index 6, acceleration, is 2000.
    const float timeParams[14] = {2,   18000, 18000, 800,  1600, 2,  2000,
                                  800, 800,   100,   4000, 20,   20, 60};
    std::copy(std::begin(timeParams), std::end(timeParams), m.timeParams);
    m.gcodeFlavor = 0;
    m.startEndFlavor = 0;
    m.nozzleDiameters.push_back(0.4f);
    m.filamentDiameters.push_back(1.75f);
}

void DataMgr::initMachines() {
    // The single machine this build knows; further records come only through addTestMachine.
    DatMachine& m = m_machines.emplace_back();
    initMachineBase(m);
    DataTables::applyVK240(m);
}

void DataMgr::addTestMachine(const DatMachine& m) {
    // Goes through instance(), so the first call builds the singleton; profiles were loaded in the
    // constructor for the built-in machines only, so the test record keeps whatever solutions it
    // was given.
    instance()->m_machines.push_back(m);
}

void DataMgr::initMaterials() {
    for (std::size_t i = 0; i < DataTables::kMaterialCount; ++i) {
        const DataTables::MaterialRow& row = DataTables::kMaterials[i];
        DatMaterial mat;
        mat.id = row.id;
        mat.name = QString::fromUtf8(row.name);
        // displayName starts equal to the name; nothing here translates it.
        mat.displayName = mat.name;
        // Unused slots of the three-place alias array are null and skipped, e.g. the "PA6/66" row
        // adds only "PA".
        for (const char* alias : row.aliases) {
            if (alias) {
                mat.aliases << QString::fromUtf8(alias);
            }
        }
        mat.density = row.density;
        m_materials.push_back(std::move(mat));
    }
}

const DatLanguage& DataMgr::language(const QString& code) {
    for (const DatLanguage& l : instance()->m_languages) {
        if (l.name == code) {
            return l;
        }
    }
    fail("invalid language");
}

const DatMachine& DataMgr::machine(int id) {
    // Linear search in list order; the first record with the id is returned.
    for (const DatMachine& m : instance()->m_machines) {
        if (m.id == id) {
            return m;
        }
    }
    fail("invalid machine id");
}

const DatMaterial& DataMgr::material(int id) {
    for (const DatMaterial& m : instance()->m_materials) {
        if (m.id == id) {
            return m;
        }
    }
    fail("invalid material id");
}

int DataMgr::getMaterialId(const QString& name) {
    // Name and aliases are checked together for each material in table order, so an earlier row's
    // alias wins over a later row's name; e.g. "PA" gives 6 and "PACF" gives 11.
    for (const DatMaterial& m : instance()->m_materials) {
        if (m.name == name || m.aliases.contains(name)) {
            return m.id;
        }
    }
    return -1;
}

void DataMgr::getTimeParam(int machineId, graph::GTimeParam& out) {
    // The record keeps the limits in the order of the machine's own table.
    const float* p = machine(machineId).timeParams;
    out.minPlannerSpeed = p[0];
    out.minFeedRate = p[5];
    // p[1] to p[4] are the X, Y, Z and E feed rates; p[5], the minimum feed rate, lies between
    // them and the acceleration, which is why the copy ranges skip it.
    std::copy(p + 1, p + 5, out.maxFeedRate);
    out.acceleration = p[6];
    // p[7] to p[10] are the X, Y, Z and E acceleration limits.
    std::copy(p + 7, p + 11, out.maxAcceleration);
    out.jerkXY = p[11];
    out.jerkZ = p[12];
    out.jerkE = p[13];
}

const DatProfile& DataMgr::getDatProfile(int machineId, float nozzle, int materialId,
                                         float filamentSize) {
    // The nozzle must be a key of solutions with the exact float value; otherwise map::at throws
    // std::out_of_range before the material is looked at.
    const DatProfile* p =
        machine(machineId).solutions.at(nozzle).findProfile(materialId, filamentSize);
    if (!p) {
        fail("invalid material id");
    }
    return *p;
}

const DatProfile2& DataMgr::getDatProfile2(int machineId, float nozzle, const int materialIds[2],
                                           const float filamentSizes[2]) {
    const DatProfile2* p =
        machine(machineId).solutions.at(nozzle).findProfile2(materialIds, filamentSizes);
    if (!p) {
        fail("invalid material id");
    }
    return *p;
}

std::vector<std::pair<int, float>> DataMgr::getMixableMaterialFilamentSizes(int machineId,
                                                                            float nozzle,
                                                                            int materialId,
                                                                            float filamentSize) {
    // As in getDatProfile, map::at throws std::out_of_range for a nozzle not in the machine's
    // list.
    return machine(machineId).solutions.at(nozzle).mixable(materialId, filamentSize);
}

void DataMgr::readJsonFile(const QByteArray& data, QVariant& out) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        throw std::runtime_error(error.errorString().toUtf8().toStdString());
    }
    // JSON objects become QVariantMap and arrays QVariantList, which the loaders' toMap() and
    // toList() calls expect.
    out = doc.toVariant();
}

QString DataMgr::solutionFolder(const DatMachine& m, float nozzle) {
    // 'g' with 6 significant digits prints the float without its binary tail: for a machine named
    // M, nozzle 0.4f gives "M-0.4" and 0.25f gives "M-0.25".
    return QStringLiteral("%1-%2").arg(m.name, QString::number(double(nozzle), 'g', 6));
}

void DataMgr::loadSliceProfiles() {
    // The errors are kept for profileErrors() as well as logged, one warning each.
    m_profileErrors = loadSliceProfiles(m_machines, PathMgr::instance()->profileDatFile);
    for (const QString& e : m_profileErrors) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "%s\n", e.toUtf8().constData());
    }
    std::fflush(stdout);
}

QStringList DataMgr::loadSliceProfiles(std::vector<DatMachine>& machines, const QString& path) {
    QStringList errors;
    // Every nozzle gets its set first: a database that cannot be read leaves
    // empty choices, not missing ones.
    for (DatMachine& m : machines) {
        for (float nozzle : m.nozzleDiameters) {
            // operator[] default-constructs an empty solution for each listed nozzle, so later
            // at(nozzle) lookups find one.
            m.solutions[nozzle];
        }
    }
    std::unique_ptr<ProfileDatLoader> db;
    try {
        // The database is opened once for all machines; if that fails every solution stays empty
        // and this one error is returned.
        db = std::make_unique<ProfileDatLoader>(path);
    } catch (const std::exception& e) {
        errors << QStringLiteral("Built-in profiles not loaded: %1").arg(what(e));
        return errors;
    }
    for (DatMachine& m : machines) {
        for (float nozzle : m.nozzleDiameters) {
            DatSolution& s = m.solutions[nozzle];
            const QString folder = solutionFolder(m, nozzle);
            QVariantMap info;
            try {
                QVariant json;
                // A missing or broken .info skips this nozzle with one error; a .info that is not
                // a JSON object gives an empty map, so nothing loads and nothing is reported.
                readJsonFile(entry(*db, folder + QStringLiteral("/.info")), json);
                info = json.toMap();
            } catch (const std::exception& e) {
                errors << QStringLiteral("Built-in profiles of %1 not loaded: %2")
                              .arg(folder, what(e));
                continue;
            }
            // Material entries and profile groups are independent: each group resolves its own
            // material names.
            loadSliceProfileDatMaterials(s, *db, info);
            loadSliceProfileDatProfiles(s, folder, *db, info, errors);
            loadSliceProfileDatProfile2s(s, folder, *db, info, errors);
        }
    }
    return errors;
}

void DataMgr::loadSliceProfileDatMaterials(DatSolution& s, const ProfileDatLoader&,
                                           const QVariantMap& info) {
    for (const QVariant& v : info.value(QStringLiteral("materials")).toList()) {
        const QVariantMap e = v.toMap();
        // Resolved through getMaterialId, so an alias in the database maps to the same id as the
        // name.
        const int id = getMaterialId(e.value(QStringLiteral("name")).toString());
        if (id == -1) {
            continue; // a material this build does not know
        }
        DatSolutionMaterial mat;
        mat.materialId = id;
        for (const QVariant& size : e.value(QStringLiteral("filamentSizes")).toList()) {
            // A size that cannot be converted reads as 0 through toFloat.
            mat.filamentSizes.push_back(size.toFloat());
        }
        s.materials.push_back(std::move(mat));
    }
}

void DataMgr::loadSliceProfileDatProfiles(DatSolution& s, const QString& folder,
                                          const ProfileDatLoader& db, const QVariantMap& info,
                                          QStringList& errors) {
    for (const QVariant& v : info.value(QStringLiteral("datProfiles")).toList()) {
        const QVariantMap e = v.toMap();
        const QString name = e.value(QStringLiteral("name")).toString();
        // A missing filamentSize reads as 0, which puts those profiles in a group of size 0.
        const float size = e.value(QStringLiteral("filamentSize")).toFloat();
        // The lambda captures name and size by reference; that holds because loadProfileFolder
        // calls it before returning, within this iteration.
        loadProfileFolder(db, folder, e.value(QStringLiteral("directory")).toString(), errors,
                          [&](const QString& profileName, const SliceProfile& profile) {
                              insertSliceProfile(s, name, size, profileName, profile);
                          });
    }
}

void DataMgr::loadSliceProfileDatProfile2s(DatSolution& s, const QString& folder,
                                           const ProfileDatLoader& db, const QVariantMap& info,
                                           QStringList& errors) {
    for (const QVariant& v : info.value(QStringLiteral("datProfile2s")).toList()) {
        const QVariantMap e = v.toMap();
        const QString name0 = e.value(QStringLiteral("name0")).toString();
        const QString name1 = e.value(QStringLiteral("name1")).toString();
        const float size0 = e.value(QStringLiteral("filamentSize0")).toFloat();
        const float size1 = e.value(QStringLiteral("filamentSize1")).toFloat();
        loadProfileFolder(db, folder, e.value(QStringLiteral("directory")).toString(), errors,
                          [&](const QString& profileName, const SliceProfile& profile) {
                              insertSliceProfile2(s, name0, name1, size0, size1, profileName,
                                                  profile);
                          });
    }
}

void DataMgr::insertSliceProfile(DatSolution& s, const QString& materialName, float filamentSize,
                                 const QString& profileName, const SliceProfile& profile) {
    // A material this build does not know drops the profile without an error entry, unlike a
    // missing database entry.
    const int id = getMaterialId(materialName);
    if (id == -1) {
        return;
    }
    for (DatProfile& p : s.profiles) {
        // Groups are keyed by material id and exact float size, so every "PLA" profile at 1.75
        // lands in one group, in load order, even when several folders supply them.
        if (p.materialId == id && p.filamentSize == filamentSize) {
            p.profiles.emplace_back(profileName, profile);
            return;
        }
    }
    DatProfile& p = s.profiles.emplace_back();
    p.materialId = id;
    p.filamentSize = filamentSize;
    p.profiles.emplace_back(profileName, profile);
}

void DataMgr::insertSliceProfile2(DatSolution& s, const QString& materialName0,
                                  const QString& materialName1, float filamentSize0,
                                  float filamentSize1, const QString& profileName,
                                  const SliceProfile& profile) {
    const int id0 = getMaterialId(materialName0);
    const int id1 = getMaterialId(materialName1);
    if (id0 == -1 || id1 == -1) {
        return;
    }
    for (DatProfile2& p : s.profile2s) {
        // The order of the two materials is part of the key: (A, B) and (B, A) form separate
        // groups, while findProfile2 accepts either order when reading.
        if (p.materialIds[0] == id0 && p.materialIds[1] == id1 &&
            p.filamentSizes[0] == filamentSize0 && p.filamentSizes[1] == filamentSize1) {
            p.profiles.emplace_back(profileName, profile);
            return;
        }
    }
    DatProfile2& p = s.profile2s.emplace_back();
    p.materialIds[0] = id0;
    p.materialIds[1] = id1;
    p.filamentSizes[0] = filamentSize0;
    p.filamentSizes[1] = filamentSize1;
    p.profiles.emplace_back(profileName, profile);
}
