/*
 * Keeps each custom profile in memory under machine, nozzle and name, with a parallel map from the
 * same three keys to the file it lives in. The constructor fills both maps from the folder, and
 * every static entry point works on the single instance. New profiles and saves go through
 * writeFile, which files the path and writes unless heldByOther finds that the target file belongs
 * to another entry or to a foreign profile on disk. Renames ask fileFreeForRename instead, so the
 * profile's own file does not block its new name. profileMap and nameFree create empty groups in
 * m_profiles only.
 */
#include "src/back/CustomProfileMgr.h"

#include "src/back/ConfigRules.h"
#include "src/back/DataMgr.h"
#include "src/back/MapAt.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/Utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

// Absolute, cleaned paths are compared as strings, which works for files not yet written.
bool samePath(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

CustomProfileMgr::CustomProfileMgr() {
    scan(PathMgr::instance()->sliceProfileDir);
}

void CustomProfileMgr::scan(const QString& folder) {
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {QStringLiteral("*.cfg")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        CustomSliceProfile profile;
        int machineId = -1;
        float nozzleSize = 0;
        QString name;
        if (!SliceProfileLoader::loadCustomProfile(path, profile, machineId, nozzleSize, name) ||
            !checkValid(machineId, nozzleSize, name)) {
            continue;
        }
        // Both maps get the entry together, so every scanned profile has its path.
        m_filePaths[machineId][nozzleSize][name] = path;
        m_profiles[machineId][nozzleSize][name] = std::move(profile);
    }
}

CustomProfileMgr::ProfileMap& CustomProfileMgr::profileMap(int machineId, float nozzleSize) {
    // operator[] inserts empty maps for an unknown machine or nozzle into m_profiles, never into
    // m_filePaths.
    return instance()->m_profiles[machineId][nozzleSize];
}

bool CustomProfileMgr::checkValid(int machineId, float nozzleSize, const QString& name) {
    const std::vector<DatMachine>& machines = DataMgr::instance()->machines();
    const auto machine = std::find_if(machines.begin(), machines.end(),
                                      [&](const DatMachine& m) { return m.id == machineId; });
    if (machine == machines.end() || name.isEmpty()) {
        return false;
    }
    const std::vector<float>& sizes = machine->nozzleDiameters;
    // Exact float equality: a stored 0.4f matches only a diameter stored as 0.4f.
    return std::find(sizes.begin(), sizes.end(), nozzleSize) != sizes.end();
}

bool CustomProfileMgr::nameFree(int machineId, float nozzleSize, const QString& name,
                                const QString& own) {
    const CustomProfileMgr* self = instance();
    const ProfileMap& profiles = profileMap(machineId, nozzleSize);
    // A name already in memory is taken unless it is the renamed profile's own.
    if (name != own && profiles.count(name)) {
        return false;
    }
    const QString path = getProfileFileName(machineId, nozzleSize, name);
    // For a new profile or an unchanged name only the file is left to check, with no second name
    // counted as this profile's.
    if (own.isEmpty() || name == own) {
        return !self->heldByOther(machineId, nozzleSize, name, path);
    }
    QString ownPath;
    // find rather than mapAt or operator[], so a profile without a filed path leaves ownPath empty
    // and nothing is inserted.
    if (const auto m = self->m_filePaths.find(machineId); m != self->m_filePaths.end()) {
        if (const auto n = m->second.find(nozzleSize); n != m->second.end()) {
            if (const auto o = n->second.find(own); o != n->second.end()) {
                ownPath = o->second;
            }
        }
    }
    return self->fileFreeForRename(machineId, nozzleSize, name, path, own, ownPath);
}

bool CustomProfileMgr::fileFreeForRename(int machineId, float nozzleSize, const QString& name,
                                         const QString& path, const QString& own,
                                         const QString& ownPath) const {
    // Example: renaming "Fine/Fast" to "Fine47Fast" targets its own file, so the first test
    // passes. Otherwise the file must not exist yet, and no entry other than this name or `own`
    // may be filed at it.
    return (!ownPath.isEmpty() && samePath(ownPath, path)) ||
           (!QFileInfo::exists(path) && !heldByOther(machineId, nozzleSize, name, path, &own));
}

QString CustomProfileMgr::getProfileFileName(int machineId, float nozzleSize, const QString& name) {
    return Utils::joinPath(PathMgr::instance()->sliceProfileDir,
                           ConfigRules::profileFileName(machineId, nozzleSize, name) + ".cfg");
}

bool CustomProfileMgr::heldByOther(int machineId, float nozzleSize, const QString& name,
                                   const QString& path, const QString* renamed) const {
    const auto isThis = [&](int m, float n, const QString& entry) {
        return m == machineId && n == nozzleSize &&
               (entry == name || (renamed && entry == *renamed));
    };
    bool filedHere = false;
    // Every machine and nozzle is searched, since a scanned file can be filed under keys its file
    // name does not spell.
    for (const auto& [m, byNozzle] : m_filePaths) {
        for (const auto& [n, byName] : byNozzle) {
            for (const auto& [entry, entryPath] : byName) {
                if (samePath(entryPath, path)) {
                    if (!isThis(m, n, entry)) {
                        return true;
                    }
                    // Found under this profile or the renamed one; the search goes on, as another
                    // entry elsewhere may share the path.
                    filedHere = true;
                }
            }
        }
    }
    if (filedHere || !QFileInfo::exists(path)) {
        return false;
    }
    // A file that no profile in memory came from: put there by hand, or one
    // the scan left out. Only a file of this very profile may be replaced.
    CustomSliceProfile held;
    int heldMachine = -1;
    float heldNozzle = 0;
    QString heldName;
    // A file that cannot be read counts as held, so it is never overwritten.
    return !SliceProfileLoader::loadCustomProfile(path, held, heldMachine, heldNozzle, heldName) ||
           !(heldMachine == machineId && heldNozzle == nozzleSize && heldName == name);
}

CustomProfileMgr::Result CustomProfileMgr::writeFile(int machineId, float nozzleSize,
                                                     const QString& name,
                                                     const CustomSliceProfile& profile) {
    const QString path = getProfileFileName(machineId, nozzleSize, name);
    // Checked first, so a refused name neither files a path nor writes anything.
    if (heldByOther(machineId, nozzleSize, name, path)) {
        return Result::FileTaken;
    }
    // Filed before writing, so a failed write still leaves the path filed for the profile that
    // saveNewProfile keeps.
    m_filePaths[machineId][nozzleSize][name] = path;
    return SliceProfileLoader::saveCustomProfile(path, profile, machineId, nozzleSize, name)
               ? Result::Done
               : Result::NotWritten;
}

CustomProfileMgr::Result CustomProfileMgr::saveNewProfile(int machineId, float nozzleSize,
                                                          const QString& name,
                                                          const CustomSliceProfile& profile) {
    CustomProfileMgr* self = instance();
    const Result result = self->writeFile(machineId, nozzleSize, name, profile);
    // NotWritten still keeps the profile in memory; only FileTaken leaves it out.
    if (result != Result::FileTaken) {
        self->m_profiles[machineId][nozzleSize][name] = profile;
    }
    return result;
}

CustomProfileMgr::Result CustomProfileMgr::saveProfile(int machineId, float nozzleSize,
                                                       const QString& name) {
    CustomProfileMgr* self = instance();
    // Writes to the path the name spells, not the filed path, and writeFile files that path anew.
    return self->writeFile(machineId, nozzleSize, name,
                           mapAt(mapAt(mapAt(self->m_profiles, machineId), nozzleSize), name));
}

CustomProfileMgr::Result CustomProfileMgr::saveProfileInfo(int machineId, float nozzleSize,
                                                           const QString& name,
                                                           const CustomSliceProfile& info) {
    CustomProfileMgr* self = instance();
    CustomSliceProfile& profile =
        mapAt(mapAt(mapAt(self->m_profiles, machineId), nozzleSize), name);
    // Unlike saveProfile, this uses the filed path, so a profile read from a file of another name
    // updates that file.
    const QString& path = mapAt(mapAt(mapAt(self->m_filePaths, machineId), nozzleSize), name);
    profile.materialName0 = info.materialName0;
    profile.materialDensity0 = info.materialDensity0;
    profile.materialName1 = info.materialName1;
    profile.materialDensity1 = info.materialDensity1;
    return SliceProfileLoader::saveCustomProfielInfo(path, profile) ? Result::Done
                                                                    : Result::NotWritten;
}

CustomProfileMgr::Result CustomProfileMgr::renameProfile(int machineId, float nozzleSize,
                                                         const QString& oldName,
                                                         const QString& newName) {
    if (oldName == newName) {
        return Result::Done;
    }
    CustomProfileMgr* self = instance();
    // Both names are checked before anything changes.
    std::map<QString, QString>& paths = mapAt(mapAt(self->m_filePaths, machineId), nozzleSize);
    ProfileMap& profiles = mapAt(mapAt(self->m_profiles, machineId), nozzleSize);
    // A copy, since paths.erase(oldName) below destroys the string the map holds.
    const QString oldPath = mapAt(paths, oldName);
    // Called only for its look-up, as the check that the old profile exists.
    mapAt(profiles, oldName);
    if (paths.count(newName) || profiles.count(newName)) {
        return Result::NameTaken;
    }
    const QString newPath = getProfileFileName(machineId, nozzleSize, newName);
    if (!self->fileFreeForRename(machineId, nozzleSize, newName, newPath, oldName, oldPath)) {
        return Result::FileTaken;
    }
    // "Fine/Fast" renamed to "Fine47Fast" keeps its file.
    const bool move = !samePath(oldPath, newPath);
    // A profile whose file has gone (deleted by hand, or never written) is
    // written whole under its new name rather than lost.
    const bool hadFile = QFileInfo(oldPath).isFile();
    if (move && hadFile && !QFile::rename(oldPath, newPath)) {
        throw std::runtime_error("QFile::rename failed.");
    }
    paths.erase(oldName);
    paths[newName] = newPath;
    // Extracting and reinserting the node changes the key without copying the profile.
    auto node = profiles.extract(oldName);
    node.key() = newName;
    profiles.insert(std::move(node));
    // A moved or kept file only needs the name inside it rewritten.
    const bool written =
        hadFile ? SliceProfileLoader::saveCustomProfielName(newPath, newName)
                : SliceProfileLoader::saveCustomProfile(newPath, profiles.at(newName), machineId,
                                                        nozzleSize, newName);
    return written ? Result::Done : Result::NotWritten;
}

bool CustomProfileMgr::removeProfile(int machineId, float nozzleSize, const QString& name) {
    CustomProfileMgr* self = instance();
    std::map<QString, QString>& paths = mapAt(mapAt(self->m_filePaths, machineId), nozzleSize);
    ProfileMap& profiles = mapAt(mapAt(self->m_profiles, machineId), nozzleSize);
    if (auto it = paths.find(name); it != paths.end()) {
        // A failed remove of a file that is already gone still counts as deleted.
        if (!QFile::remove(it->second) && QFileInfo::exists(it->second)) {
            return false;
        }
        paths.erase(it);
    }
    // Erased even when no path was filed, so a profile held only in memory is forgotten too.
    profiles.erase(name);
    return true;
}
