#pragma once

class QSettings;
class QString;
struct SliceProfile;

// Imports profiles of the older ".qprofile" format: INI files whose keys lie
// at the top level under older names, with ratios in per cent, the extruders
// and the brim numbered differently, and possibly one fan mode for both
// extruders. One table maps every older key onto the profile; the importer
// writes nothing and keeps no state.
class SliceProfileLoaderOld {
public:
    SliceProfileLoaderOld() = delete;

    // Reads the file over `profile`, which holds what absent keys keep, and
    // sets the machine id (-1 when the file names none), the nozzle size (0.4)
    // and the name (the file's name without folder and last extension). A
    // missing file reads as an empty one. False, with everything unchanged,
    // when the file cannot be read as settings (as ProfileFile::check says).
    static bool loadProfile(const QString& path, SliceProfile& profile, int& machineId,
                            float& nozzleSize, QString& profileName);

    // "machineId", or `def` when absent; the older ids 13, 18 and 22 became 9.
    static int getMachineId(const QSettings& settings, int def);
    // Older extruder numbers: 0 the right extruder (1), 1 the left one (2),
    // anything else automatic (0).
    static int convertExtruderType(int oldExtruder);
    // A brim switched on is mode 0 ("Fully Enable"), off mode 1 ("Disable").
    static int convertBrimMode(bool enabled);
    // The fan mode of one extruder: the shared "fanMode" when the file has
    // it, else "fanMode<index>". The older mode 4 is today's 3; -1, an absent
    // key, 3 and modes above 4 give `def`; other values pass as they are.
    static int getFanMode(const QSettings& settings, int index, int def);
};
