#pragma once

#include "src/back/Singleton.h"
#include "src/back/SliceProfile.h"

#include <QString>

#include <map>

// The user's custom profiles: named slicing profiles of their own for one
// machine and nozzle size, each kept in a file "<machine>_<nozzle>_<name>.cfg"
// of the folder "slice_profile" (the characters file systems refuse written
// as their decimal codes). The folder is read once, on first use; from then
// on memory is authoritative and each operation writes the one file it
// concerns at once. Everything runs on the GUI thread; the manager shows no
// message.
//
// Two names can share one file name ("Fine/Fast" and a typed "Fine47Fast"),
// and a file put into the folder by hand may hold another profile than its
// name says. A name whose file belongs to another profile is refused, so no
// operation overwrites or deletes another profile's file.
class CustomProfileMgr : public Singleton<CustomProfileMgr> {
    friend class Singleton<CustomProfileMgr>;

public:
    // By name, in ascending order of UTF-16 code units, case-sensitive.
    using ProfileMap = std::map<QString, CustomSliceProfile>;

    enum class Result {
        Done,
        NameTaken,  // another profile of the machine and nozzle has the new name; nothing changed
        FileTaken,  // the name's file belongs to another profile; nothing changed
        NotWritten, // memory holds the new state, but the file could not be written
    };

    // The profiles of a machine and nozzle (nozzle sizes compared exactly),
    // an empty map when there are none. The dialogs read them, or change one
    // profile's settings in place and then call saveProfile.
    static ProfileMap& profileMap(int machineId, float nozzleSize);

    // True when the built-in data has the machine, the machine offers exactly
    // this nozzle size, and the name is not empty (blanks are the caller's).
    static bool checkValid(int machineId, float nozzleSize, const QString& name);

    // True when `name` may be given to a profile: no other profile of the
    // machine and nozzle holds it, and its file belongs to no other profile.
    // `own` is the name of the profile being renamed (empty for a new one):
    // its own name and its own file count as free.
    static bool nameFree(int machineId, float nozzleSize, const QString& name,
                         const QString& own = QString());

    // The path a profile of this name is written to.
    static QString getProfileFileName(int machineId, float nozzleSize, const QString& name);

    // Files a copy of the profile under the name and writes its file. A
    // profile of that name is replaced; choosing the name is the caller's.
    static Result saveNewProfile(int machineId, float nozzleSize, const QString& name,
                                 const CustomSliceProfile& profile);
    // Writes the profile's file from memory, always under the file name of
    // its name; a file it was read from under another name stays.
    static Result saveProfile(int machineId, float nozzleSize, const QString& name);
    // Takes the material names and densities of `info` into the profile and
    // its file; the settings of `info` are not used.
    static Result saveProfileInfo(int machineId, float nozzleSize, const QString& name,
                                  const CustomSliceProfile& info);
    // Moves the profile and its file to the new name. Equal names do
    // nothing. Throws std::runtime_error("QFile::rename failed.") when the
    // file cannot be moved, with nothing changed.
    static Result renameProfile(int machineId, float nozzleSize, const QString& oldName,
                                const QString& newName);
    // Forgets the profile and deletes its file. A file that cannot be deleted
    // would bring the profile back at the next start: then nothing changes and
    // the answer is false. A name that is not there changes nothing.
    static bool removeProfile(int machineId, float nozzleSize, const QString& name);

    // A profile that must exist and does not, or removeProfile for a machine
    // or nozzle without profile files, throws std::out_of_range before
    // anything has changed.

private:
    CustomProfileMgr();

    // Reads every "*.cfg" entry of the folder (case ignored, hidden ones left
    // out) in name order; of two files of one machine, nozzle and name the
    // later wins. Unreadable files and those of no valid machine, nozzle and
    // name stay on disk, unread.
    void scan(const QString& folder);

    // Whether the file at `path` belongs to a profile other than `name` (and
    // `renamed`, the profile being given that name): filed under another
    // entry, or a file there naming another profile.
    bool heldByOther(int machineId, float nozzleSize, const QString& name, const QString& path,
                     const QString* renamed = nullptr) const;
    // Whether the profile `own`, filed at `ownPath`, may take `path` as the
    // file of its new name `name`: its own file may stay where it is; a file
    // in the way, or one another profile holds, refuses the name.
    bool fileFreeForRename(int machineId, float nozzleSize, const QString& name,
                           const QString& path, const QString& own, const QString& ownPath) const;

    // Files the name's path and writes `profile` there, unless that file
    // belongs to another profile.
    Result writeFile(int machineId, float nozzleSize, const QString& name,
                     const CustomSliceProfile& profile);

    template <class T>
    using Filed = std::map<int, std::map<float, std::map<QString, T>>>;
    Filed<QString> m_filePaths;
    Filed<CustomSliceProfile> m_profiles;
};
