#pragma once

#include "src/back/CfgPrimeTower.h"
#include "src/back/CfgSupport.h"
#include "src/back/DatMachine.h"
#include "src/back/Singleton.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <utility>
#include <vector>

class ProfileDatLoader;
namespace graph {
struct GTimeParam;
}

struct DatLanguage {
    QString name;        // locale code, also the suffix of "language_%1.qm"
    QString displayName; // the language's name in itself
    bool noColon = false;
};

struct DatMaterial {
    int id = -1;
    QString name; // the key profiles, projects and the slicer use
    QString displayName;
    QStringList aliases; // further names that identify the material
    float density = 0;   // g/cm³
};

// Everything the program knows without the user's files: default support and
// prime-tower settings, languages, machines, materials and the built-in slicing
// profiles. Built once at start-up and read-only afterwards, so any thread may
// read it without a lock.
//
// Lookups throw std::runtime_error ("invalid language", "invalid machine id",
// "invalid material id"); only getMaterialId answers absence with -1.
class DataMgr : public Singleton<DataMgr> {
    friend class Singleton<DataMgr>;

public:
    const CfgSupport& supportCfg() const { return m_supportCfg; }
    const CfgPrimeTower& primeTowerCfg() const { return m_primeTowerCfg; }
    const std::vector<DatLanguage>& languages() const { return m_languages; }
    const std::vector<DatMachine>& machines() const { return m_machines; }
    const std::vector<DatMaterial>& materials() const { return m_materials; }
    // What could not be loaded from the profile database, one sentence each;
    // empty when every built-in profile loaded. The affected nozzles offer no
    // or fewer profiles, and start-up tells the user.
    const QStringList& profileErrors() const { return m_profileErrors; }

    static const DatLanguage& language(const QString& code);
    static const DatMachine& machine(int id);
    static const DatMaterial& material(int id);
    // The first material whose name, or else one of whose aliases, is exactly
    // `name`; -1 when there is none.
    static int getMaterialId(const QString& name);

    // Overwrites all of `out` with the machine's limits for the print-time
    // estimate.
    static void getTimeParam(int machineId, graph::GTimeParam& out);

    static const DatProfile& getDatProfile(int machineId, float nozzle, int materialId,
                                           float filamentSize);
    // The group for the two materials in either order; the group's own order
    // tells which extruder holds which.
    static const DatProfile2& getDatProfile2(int machineId, float nozzle, const int materialIds[2],
                                             const float filamentSizes[2]);
    // What may go on the other extruder while one holds (materialId,
    // filamentSize); may hold duplicates.
    static std::vector<std::pair<int, float>> getMixableMaterialFilamentSizes(int machineId,
                                                                              float nozzle,
                                                                              int materialId,
                                                                              float filamentSize);

    // For tests only: appends a machine record to the built-in list, so that
    // paths of machines this build's data lacks (two extruders, one at a
    // time) can be run. The list may move: call it before anything holds a
    // machine record (the interface state does once it is first used).
    static void addTestMachine(const DatMachine& m);

    static void initMachineBase(DatMachine& m);

    // Parses JSON into maps and lists; a parse error throws std::runtime_error
    // with the parser's text.
    static void readJsonFile(const QByteArray& data, QVariant& out);

    // The profile database folder of a machine and nozzle, "%1-%2".
    static QString solutionFolder(const DatMachine& m, float nozzle);

    // Fills the machines' solutions from the database at `path`. Every nozzle
    // gets its solution, empty when its profiles cannot be read; the returned
    // list says what was left out and why.
    static QStringList loadSliceProfiles(std::vector<DatMachine>& machines, const QString& path);

    static void insertSliceProfile(DatSolution& s, const QString& materialName, float filamentSize,
                                   const QString& profileName, const SliceProfile& profile);
    static void insertSliceProfile2(DatSolution& s, const QString& materialName0,
                                    const QString& materialName1, float filamentSize0,
                                    float filamentSize1, const QString& profileName,
                                    const SliceProfile& profile);

private:
    DataMgr();

    CfgSupport m_supportCfg;
    CfgPrimeTower m_primeTowerCfg;
    std::vector<DatLanguage> m_languages;
    std::vector<DatMachine> m_machines;
    std::vector<DatMaterial> m_materials;
    QStringList m_profileErrors;

    void initSupportCfg();
    void initPrimeTowerCfg();
    void initLanguages();
    void initMachines();
    void initMaterials();
    void loadSliceProfiles();

    static void loadSliceProfileDatMaterials(DatSolution& s, const ProfileDatLoader& db,
                                             const QVariantMap& info);
    static void loadSliceProfileDatProfiles(DatSolution& s, const QString& folder,
                                            const ProfileDatLoader& db, const QVariantMap& info,
                                            QStringList& errors);
    static void loadSliceProfileDatProfile2s(DatSolution& s, const QString& folder,
                                             const ProfileDatLoader& db, const QVariantMap& info,
                                             QStringList& errors);
};
